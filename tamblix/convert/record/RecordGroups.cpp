// Replies of recording servers: "VideoInDevGroup", "DevRecordGroup",
// "IpsServer" and "recordManager.getCaps".
#include <strings.h>

#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/record/RecordRecords.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsUInt;
using frame::Item;
using frame::Member;

namespace {

template <size_t N>
bool TextIfPresent(const Json::Value& obj, const char* name, char (&field)[N]) {
  const Json::Value& v = Member(obj, name);
  if (v.isNull()) return false;
  GetJsonStringAnsi(v, field, static_cast<int>(N));
  return true;
}

void FillVideoInDevGroup(const Json::Value& root, void* out) {
  auto* r = static_cast<tagCFG_VIDEOINDEVGROUP_INFO*>(out);
  const Json::Value& list = Member(root, "VideoInDevGroup");
  for (unsigned i = 0; i < 256; ++i) {
    const Json::Value& d = Member(Item(list, i), "VideoInDev");
    tagCFG_VIDEOINDEV_INFO& e = r->stuVideoInDev[i];
    if (TextIfPresent(d, "Name", e.szName)) ++r->nVideoInDevNum;
    TextIfPresent(d, "ID", e.szID);
    TextIfPresent(d, "Type", e.szType);
    TextIfPresent(d, "IP", e.szIP);
    ReadIfPresent(d, "TotalChan", e.nTotalChan, AsInt);
    ReadIfPresent(d, "TotalAlarmChan", e.nTotalAlarmChan, AsInt);
    ReadIfPresent(d, "Status", e.byStatus, AsInt);
  }
}

void FillDevRecordGroup(const Json::Value& root, void* out) {
  auto* r = static_cast<tagCFG_DEVRECORDGROUP_INFO*>(out);
  const Json::Value& list = Member(root, "DevRecordGroup");
  for (unsigned i = 0; i < 256; ++i) {
    const Json::Value& d = Member(Item(list, i), "DevRecord");
    tagCFG_DEVRECORD_INFO& e = r->stuDevRecord[i];
    if (TextIfPresent(d, "DevName", e.szDevName)) ++r->nDevRecordNum;
    TextIfPresent(d, "DevIP", e.szDevIP);
    TextIfPresent(d, "ChanID", e.szChanID);
    TextIfPresent(d, "ChanName", e.szChanName);
    TextIfPresent(d, "StoragePosition", e.szStoragePosition);
    ReadIfPresent(d, "Status", e.nStatus, AsInt);
  }
}

// The servers whose states the reply reports, in the record's order.
const char* const kServerStates[IPSSERVER_STATES][2] = {
    {"Svr", "CMS"}, {"Svr", "DMS"}, {"Svr", "MTS"}, {"Svr", "SS"}, {"Svr", "RMS"}, {"Svr", "DBR"},
    {"Svrd", nullptr}, {"DataBase", nullptr}, {"DataBased", nullptr}, {"NtpServer", nullptr},
    {"NtpServerd", nullptr}, {"Vms", nullptr}, {"Vmsd", nullptr}, {"Samba", nullptr}, {"Nfs", nullptr},
    {"Ftp", nullptr}, {"iScsi", nullptr}};

// Up to 16 texts kept at their positions, unconverted; the count counts those present.
void ReadServerNames(const Json::Value& v, char (&names)[16][128], int32_t& count) {
  for (unsigned i = 0; i < 16; ++i) {
    const Json::Value& e = Item(v, i);
    if (e.isNull()) continue;
    GetJsonString(e, names[i], 128, false);
    ++count;
  }
}

void FillIpsServer(const Json::Value& root, void* out) {
  auto* r = static_cast<tagCFG_IPSSERVER_INFO*>(out);
  const Json::Value& ips = Member(root, "IpsServer");
  ReadServerNames(Member(ips, "SupportServer"), r->szSupportServer, r->nSupportServerNum);
  ReadServerNames(Member(ips, "SvrSuppSubServer"), r->szSubServer, r->nSubServerNum);
  for (int i = 0; i < IPSSERVER_STATES; ++i) {
    const Json::Value* v = &Member(ips, kServerStates[i][0]);
    if (kServerStates[i][1]) v = &Member(*v, kServerStates[i][1]);
    ReadIfPresent(*v, "Status", r->byStatus[i], AsInt);
  }
}

// Reads the record from top-level members into a cleared local copy.
int ParseGroup(const char* in, void* out, uint32_t outSize, int* retLen, uint32_t size,
               void (*fill)(const Json::Value&, void*)) {
  if (in == nullptr || out == nullptr || outSize < size) return 0;
  std::memset(out, 0, outSize);
  std::unique_ptr<unsigned char[]> local(new unsigned char[size]());
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  fill(root, local.get());
  std::memcpy(out, local.get(), size);
  if (retLen) *retLen = static_cast<int>(size);
  return 1;
}

}  // namespace

int Record_VideoInDevGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseGroup(in, out, outSize, retLen, sizeof(tagCFG_VIDEOINDEVGROUP_INFO), FillVideoInDevGroup);
}
int Record_DevRecordGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseGroup(in, out, outSize, retLen, sizeof(tagCFG_DEVRECORDGROUP_INFO), FillDevRecordGroup);
}
int Record_IpsServer_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseGroup(in, out, outSize, retLen, sizeof(tagCFG_IPSSERVER_INFO), FillIpsServer);
}

int Record_recordManager_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize != sizeof(tagCFG_RECORDMANAGERGETCAPS_INFO)) return 0;
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& result = Member(root, "result");
  const bool ok = result.isNull() || strcasecmp(frame::AsText(result).c_str(), "true") == 0;
  const Json::Value& caps = frame::Params(root, "caps");
  if (!caps.isNull()) {
    tagCFG_RECORDMANAGERGETCAPS_INFO r{};
    ReadIfPresent(caps, "SupportHoliday", r.bSupportHoliday, AsBool01);
    ReadIfPresent(caps, "SupportExtraRecordMode", r.bSupportExtraRecordMode, AsBool01);
    ReadIfPresent(caps, "SupportRecordConfig", r.bSupportRecordConfig, AsBool01);
    ReadIfPresent(caps, "MaxPreRecordTime", r.nMaxPreRecordTime, AsUInt);
    ReadIfPresent(caps, "MaxRemoteBitrate", r.nMaxRemoteBitrate, AsUInt);
    ReadIfPresent(caps, "MaxRemoteRawBitrate", r.nMaxRemoteRawBitrate, AsUInt);
    ReadIfPresent(caps, "MaxStreams", r.nMaxStreams, AsUInt);
    std::memcpy(out, &r, sizeof r);
    if (retLen) *retLen = sizeof r;
  }
  return ok ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"VideoInDevGroup", Record_VideoInDevGroup_Parse, nullptr},
    {"DevRecordGroup", Record_DevRecordGroup_Parse, nullptr},
    {"IpsServer", Record_IpsServer_Parse, nullptr},
    {"recordManager.getCaps", Record_recordManager_getCaps_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
