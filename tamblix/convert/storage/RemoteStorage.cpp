// "RemoteStorageLimit" (schedules in caller-owned arrays),
// "SpecialDirectoryDefine", "FileManager.getCaps" and "log.getCaps".
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/SharedJson.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/storage/StorageRecords.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::Item;
using rec::GetText;
using rec::SetText;

namespace {

// The section flag's three low bits: record bit 0 is text bit 1, record bit 1
// text bit 2, record bit 2 text bit 0; higher bits are dropped.
int32_t FlagFromText(int32_t t) { return ((t >> 1) & 1) | (((t >> 2) & 1) << 1) | ((t & 1) << 2); }
int32_t FlagToText(int32_t r) { return ((r & 1) << 1) | (((r >> 1) & 1) << 2) | ((r >> 2) & 1); }

}  // namespace

int Storage_RemoteStorageLimit_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_REMOTESTORAGELIMIT_INFO)) return 0;
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  auto* r = static_cast<tagCFG_REMOTESTORAGELIMIT_INFO*>(out);
  const Json::Value& table = frame::Params(root, "table");
  const uint32_t n = ClampCount(frame::Size(table), 16);
  r->nEntryNum = static_cast<int32_t>(n);
  for (uint32_t e = 0; e < n; ++e) {
    const Json::Value& element = ElementAt(table, e);
    tagCFG_REMOTESTORAGELIMIT_ENTRY& entry = r->stuEntries[e];
    const Json::Value& name = JsonMember(element, "Name");
    if (!name.isNull()) GetJsonStringAnsi(name, entry.szName, sizeof entry.szName);
    const Json::Value& length = JsonMember(element, "FileLength");
    // Integers and booleans only: jsoncpp counts a real such as 5.0 as integral.
    if (IsInteger(length) || length.isBool()) entry.nFileLength = AsInt(length);
    const Json::Value& interval = JsonMember(element, "Interval");
    if (IsInteger(interval) || interval.isBool()) entry.nInterval = AsInt(interval);
    const Json::Value& channels = JsonMember(element, "Channels");
    const uint32_t count = std::min(frame::Size(channels), ClampCount(entry.nMaxChannel, 0x7FFFFFFF));
    entry.nChannelNum = static_cast<int32_t>(count);
    if (entry.pstuTimeSection == nullptr) return 1;  // no schedule array: the rest is not read
    for (uint32_t c = 0; c < count; ++c) {
      const Json::Value& days = JsonMember(ElementAt(channels, c), "TimeSchedule");
      const unsigned nDays = std::min(frame::Size(days), 7u);
      for (unsigned d = 0; d < nDays; ++d) {
        const Json::Value& day = ElementAt(days, d);
        const unsigned nSections = std::min(frame::Size(day), 2u);
        for (unsigned k = 0; k < nSections; ++k) {
          TimeSectionRecord& s = entry.pstuTimeSection[(size_t{c} * 7 + d) * 2 + k];
          const Json::Value& text = ElementAt(day, k);
          if (text.isString()) ParseTimeSectionText(&s, text.asCString());
          s.enable = FlagFromText(s.enable);
        }
      }
    }
  }
  if (retLen) *retLen = sizeof(tagCFG_REMOTESTORAGELIMIT_INFO);
  return 1;
}

int Storage_RemoteStorageLimit_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || outSize == 0) return 0;
  // The record is read whole: a shorter input holds no entry count.
  if (inSize < sizeof(tagCFG_REMOTESTORAGELIMIT_INFO)) return 0;
  const auto* r = static_cast<const tagCFG_REMOTESTORAGELIMIT_INFO*>(in);
  Json::Value root(Json::arrayValue);
  const uint32_t n = ClampCount(r->nEntryNum, 16);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_REMOTESTORAGELIMIT_ENTRY& entry = r->stuEntries[i];
    Json::Value& e = root[i];
    SetText(e["Name"], entry.szName);
    // The count says how many channels to write (at most 256); a capacity
    // the caller set as well bounds it, so nothing past that array is read.
    uint32_t channels = ClampCount(entry.nChannelNum, 256);
    if (entry.nMaxChannel > 0) channels = std::min(channels, ClampCount(entry.nMaxChannel, 256));
    for (uint32_t c = 0; c < channels; ++c) {
      if (entry.pstuTimeSection == nullptr) return 0;
      Json::Value& days = e["Channels"][c]["TimeSchedule"];
      for (unsigned d = 0; d < 7; ++d)
        for (unsigned k = 0; k < 2; ++k) {
          TimeSectionRecord s = entry.pstuTimeSection[(size_t{c} * 7 + d) * 2 + k];
          s.enable = FlagToText(s.enable);
          PackTimeSection(days[d][k], &s);
        }
    }
    e["FileLength"] = entry.nFileLength;
    e["Interval"] = entry.nInterval;
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Storage_SpecialDirectoryDefine_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_SPECIALDIRECTORYDEFINE_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  auto* r = static_cast<tagCFG_SPECIALDIRECTORYDEFINE_INFO*>(out);
  const Json::Value& t = frame::Params(root, "table");
  GetText(JsonMember(t, "BackgroudImageDirectory"), r->szBackgroudImageDirectory);
  GetText(JsonMember(t, "WindowIconDirectory"), r->szWindowIconDirectory);
  GetText(JsonMember(t, "EventVoiceDirectory"), r->szEventVoiceDirectory);
  if (retLen) *retLen = sizeof *r;
  return 1;
}
int Storage_SpecialDirectoryDefine_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_SPECIALDIRECTORYDEFINE_INFO) || outSize == 0) return 0;
  const auto* r = static_cast<const tagCFG_SPECIALDIRECTORYDEFINE_INFO*>(in);
  Json::Value root(Json::objectValue);
  SetText(root["BackgroudImageDirectory"], r->szBackgroudImageDirectory);
  SetText(root["WindowIconDirectory"], r->szWindowIconDirectory);
  SetText(root["EventVoiceDirectory"], r->szEventVoiceDirectory);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Storage_FileManager_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_FILEMANAGER_CAPS)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& size = JsonMember(frame::Params(root, "caps"), "MaxUploadFileSize");
  if (size.isNull()) return 0;
  static_cast<tagCFG_FILEMANAGER_CAPS*>(out)->nMaxUploadFileSize = AsInt(size);
  if (retLen) *retLen = sizeof(tagCFG_FILEMANAGER_CAPS);
  return 1;
}

int Storage_log_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_LOG_CAPS)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  auto* r = static_cast<tagCFG_LOG_CAPS*>(out);
  const Json::Value& caps = frame::Params(root, "caps");
  ReadIfPresent(caps, "MaxSize", r->nMaxSize, AsInt);
  ReadIfPresent(caps, "MaxPageSize", r->nMaxPageSize, AsInt);
  ReadIfPresent(caps, "SupportStartNo", r->bSupportStartNo, AsBool01);
  ReadIfPresent(caps, "SupportTypeFilter", r->bSupportTypeFilter, AsBool01);
  ReadIfPresent(caps, "SupportTimeFilter", r->bSupportTimeFilter, AsBool01);
  if (retLen) *retLen = sizeof *r;
  return 1;
}

namespace {
const ConverterEntry kEntries[] = {
    {"RemoteStorageLimit", Storage_RemoteStorageLimit_Parse, Storage_RemoteStorageLimit_Packet},
    {"SpecialDirectoryDefine", Storage_SpecialDirectoryDefine_Parse, Storage_SpecialDirectoryDefine_Packet},
    {"FileManager.getCaps", Storage_FileManager_getCaps_Parse, nullptr},
    {"log.getCaps", Storage_log_getCaps_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
