// "NAS" (older single store with upload times, or the current list of stores)
// and "MetaDataServer".
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/SharedJson.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/storage/RootListKit.h"
#include "convert/storage/StorageRecords.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsUInt;
using frame::Item;
using rec::GetText;
using rootlist::AnsiIfPresent;
using rec::SetText;

namespace {

const char* const kProtocols[] = {"FTP", "SMB", "ISCSI", "NFS"};
const char* const kEncodings[] = {"UTF-8", "GB2312"};
const char* const kClouds[] = {"", "BaiduCloud", "GoogleDrive", "Dropbox"};

template <size_t N>
int32_t ExactIndex(const Json::Value& v, const char* const (&table)[N], int32_t otherwise) {
  if (!v.isString()) return otherwise;
  for (size_t i = 0; i < N; ++i)
    if (std::strcmp(v.asCString(), table[i]) == 0) return static_cast<int32_t>(i);
  return otherwise;
}


void ReadLegacy(const Json::Value& nas, tagCFG_NAS_LEGACY_INFO& b) {
  ReadIfPresent(nas, "En", b.bEnable, AsInt);
  ReadIfPresent(nas, "Version", b.nVersion, AsInt);
  ReadIfPresent(nas, "Protocol", b.nProtocol, AsInt);
  ReadIfPresent(nas, "Port", b.nPort, AsInt);
  ReadIfPresent(nas, "FileLen", b.nFileLen, AsInt);
  ReadIfPresent(nas, "Interval", b.nInterval, AsInt);
  AnsiIfPresent(nas, "Address", b.szAddress);
  AnsiIfPresent(nas, "UserName", b.szUserName);
  AnsiIfPresent(nas, "Password", b.szPassword);
  AnsiIfPresent(nas, "Directory", b.szDirectory);
  const Json::Value& chn = JsonMember(nas, "ChnTime");
  int32_t sections = 0;
  for (unsigned c = 0; c < 256; ++c) {
    const Json::Value& channel = Item(chn, c);
    if (channel.isNull()) continue;
    for (unsigned d = 0; d < 7; ++d) {
      const Json::Value& day = Item(channel, d);
      for (unsigned k = 0; k < 2; ++k) {
        char en[16], time[16];
        std::snprintf(en, sizeof en, "En%u", k);
        std::snprintf(time, sizeof time, "Time%u", k);
        const Json::Value& flag = JsonMember(day, en);
        if (flag.isNull()) continue;
        TimeSectionRecord& s = b.stuChnTime[c][d][k];
        s.enable = AsInt(flag);
        const Json::Value& t = JsonMember(day, time);
        if (t.isString())
          std::sscanf(t.asCString(), "%02d:%02d:%02d-%02d:%02d:%02d", &s.beginHour, &s.beginMinute, &s.beginSecond,
                      &s.endHour, &s.endMinute, &s.endSecond);
        ++sections;
      }
    }
  }
  b.nChnTimeCount = sections;
}

void ReadStore(const Json::Value& e, tagCFG_NAS_ENTRY& s) {
  s.bEnable = AsInt(JsonMember(e, "Enable"));
  GetText(JsonMember(e, "Name"), s.szName);
  GetText(JsonMember(e, "Address"), s.szAddress);
  GetText(JsonMember(e, "UserName"), s.szUserName);
  GetText(JsonMember(e, "Password"), s.szPassword);
  GetText(JsonMember(e, "Directory"), s.szDirectory);
  s.emProtocol = ExactIndex(JsonMember(e, "Protocol"), kProtocols, 0);
  s.nPort = AsInt(JsonMember(e, "Port"));
  s.nTimeOut = AsUInt(JsonMember(e, "TimeOut"));
  s.nStreamID = AsUInt(JsonMember(e, "StreamID"));
  s.emCharEncoding = ExactIndex(JsonMember(e, "CharacterEncoding"), kEncodings, 0);
  // Every field the text holds is read, also when it ends before the
  // milliseconds.
  DateTimeMs t;
  std::memcpy(&t, s.stuUpdateTime, sizeof t);
  ParseDateTimeMs(JsonMember(e, "UpdateTime"), &t);
  std::memcpy(s.stuUpdateTime, &t, sizeof s.stuUpdateTime);
  const Json::Value& cloud = JsonMember(e, "CloudProtocol");
  if (!cloud.isNull()) s.emCloudProtocol = ExactIndex(cloud, kClouds, 0);
  const Json::Value& sub = JsonMember(e, "SubDirectory");
  if (!sub.isNull()) GetText(sub, s.szSubDirectory);
}

bool IsEmpty(const tagCFG_NAS_ENTRY& s) {
  static const tagCFG_NAS_ENTRY kZero{};
  return std::memcmp(&s, &kZero, sizeof s) == 0;
}

void WriteStore(const tagCFG_NAS_ENTRY& s, Json::Value& e) {
  e["Enable"] = s.bEnable != 0;
  SetText(e["Name"], s.szName);
  e["Protocol"] = s.emProtocol >= 1 && s.emProtocol <= 3 ? kProtocols[s.emProtocol] : "FTP";
  SetText(e["Address"], s.szAddress);
  SetText(e["UserName"], s.szUserName);
  SetText(e["Password"], s.szPassword);
  SetText(e["Directory"], s.szDirectory);
  SetText(e["SubDirectory"], s.szSubDirectory);
  e["Port"] = s.nPort;
  e["TimeOut"] = static_cast<int32_t>(s.nTimeOut);
  e["StreamID"] = s.nStreamID;
  e["CharacterEncoding"] = s.emCharEncoding == 1 ? "GB2312" : "UTF-8";
  DateTimeMs t;
  std::memcpy(&t, s.stuUpdateTime, sizeof t);
  PackDateTimeMs(e["UpdateTime"], &t);
  if (s.emCloudProtocol >= 1 && s.emCloudProtocol <= 3) e["CloudProtocol"] = kClouds[s.emCloudProtocol];
}

const rec::SizedType kMetaDataServer = {sizeof(tagCFG_METADATASERVER_INFO), SizedCopyMetaDataServer};

}  // namespace

int Storage_NAS_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_NAS_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  auto* r = static_cast<tagCFG_NAS_INFO*>(out);
  const Json::Value& nas = JsonMember(root, "NAS");
  if (!nas.isNull()) {
    r->nVersion = 0;
    std::unique_ptr<tagCFG_NAS_LEGACY_INFO> block(new tagCFG_NAS_LEGACY_INFO());
    ReadLegacy(nas, *block);
    r->stuNasOld = *block;
    if (retLen) *retLen = sizeof(tagCFG_NAS_INFO);
    return 1;
  }
  r->nVersion = 1;
  if (!frame::ResultOk(root, frame::ResultCheck::Required)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isArray()) {
    const unsigned n = std::min(table.size(), 16u);
    for (unsigned g = 0; g < n; ++g) {
      if (table[g].isNull()) continue;  // the slot stays empty but keeps its place
      ReadStore(table[g], r->stuNas[g]);
      r->nNasNum = static_cast<int32_t>(g + 1);
    }
  }
  if (retLen) *retLen = sizeof(tagCFG_NAS_INFO);
  return 1;
}

// Stores are packed by slot: an empty slot before a filled one packs as null,
// so the device sees every store at the position it reported it.
int Storage_NAS_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_NAS_INFO) || outSize == 0) return 0;
  const auto* r = static_cast<const tagCFG_NAS_INFO*>(in);
  Json::Value root;
  const uint32_t n = ClampCount(r->nNasNum, 16);
  for (uint32_t g = 0; g < n; ++g) {
    if (IsEmpty(r->stuNas[g]))
      root[g] = Json::Value();
    else
      WriteStore(r->stuNas[g], root[g]);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Storage_MetaDataServer_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_METADATASERVER_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (t.isNull()) return 0;
  tagCFG_METADATASERVER_INFO local{};
  local.dwSize = sizeof local;
  local.bEnable = AsBool01(JsonMember(t, "Enable"));
  GetText(JsonMember(t, "Address"), local.szAddress);
  GetText(JsonMember(t, "UserName"), local.szUserName);
  GetText(JsonMember(t, "Password"), local.szPassword);
  GetText(JsonMember(t, "DeviceID"), local.szDeviceID);
  local.nPort = AsInt(JsonMember(t, "Port"));
  rec::BoundedCopy(kMetaDataServer, &local, sizeof local, out, outSize);
  if (retLen) *retLen = sizeof local;
  return 1;
}

int Storage_MetaDataServer_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < 4) return 0;
  // A record of size 0 is no error here: nothing of it is copied and the
  // cleared record is packed.
  const uint32_t own = rec::ReadU32(in);
  if (static_cast<int32_t>(own) < 0 || own > inSize) return 0;
  tagCFG_METADATASERVER_INFO local{};
  local.dwSize = sizeof local;
  if (own > 0) rec::BoundedCopy(kMetaDataServer, in, own, &local, sizeof local);
  Json::Value root(Json::objectValue);
  root["Enable"] = local.bEnable == 1;
  SetText(root["Address"], local.szAddress);
  SetText(root["UserName"], local.szUserName);
  SetText(root["Password"], local.szPassword);
  SetText(root["DeviceID"], local.szDeviceID);
  root["Port"] = local.nPort;
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"NAS", Storage_NAS_Parse, Storage_NAS_Packet},
    {"MetaDataServer", Storage_MetaDataServer_Parse, Storage_MetaDataServer_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
