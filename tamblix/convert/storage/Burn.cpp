// Disc burning: "BurnRecordFormat", "MultiBurn", "BurnPlan" and
// "BurnManager.getCaps".
#include <algorithm>
#include <cstring>
#include <string>

#include "protocol/SharedJson.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/storage/StorageRecords.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using frame::AsInt;

namespace {

const char* const kRecordPacks[] = {"UNKNOWN", "QXAV", "PS", "ASF", "MP4", "TS"};
const char* const kModes[] = {"Unknown", "Sync", "Turn", "Cycle"};

// Bytes of a text member as they stand, cut to the field.
template <size_t N>
void RawText(const Json::Value& v, char (&field)[N]) {
  const std::string s = v.asString();
  const size_t n = std::min(s.size(), N - 1);
  std::memcpy(field, s.data(), n);
  field[n] = '\0';
}

template <size_t N>
int32_t IndexNoCase(const Json::Value& v, const char* const (&table)[N]) {
  if (!v.isString()) return 0;
  const int i = IndexOfNoCase(v.asString(), table);
  return i > 0 && i < static_cast<int>(N) ? i : 0;
}

void ReadInts(const Json::Value& v, int32_t (&values)[32], int32_t& count) {
  const uint32_t n = v.isArray() ? ClampCount(v.size(), 32) : 0;
  count = static_cast<int32_t>(n);
  for (uint32_t j = 0; j < n; ++j) values[j] = AsInt(v[j]);
}

}  // namespace

int Storage_BurnRecordFormat_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize != sizeof(tagCFG_BURNRECORDFORMAT_INFO)) return 0;
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& pack = JsonMember(frame::Params(root, "table"), "RecordPack");
  if (pack.isString()) RawText(pack, static_cast<tagCFG_BURNRECORDFORMAT_INFO*>(out)->szRecordPack);
  if (retLen) *retLen = sizeof(tagCFG_BURNRECORDFORMAT_INFO);
  return 1;
}
int Storage_BurnRecordFormat_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize != sizeof(tagCFG_BURNRECORDFORMAT_INFO) || outSize == 0) return 0;
  Json::Value root;
  root["RecordPack"] = FieldText(static_cast<const tagCFG_BURNRECORDFORMAT_INFO*>(in)->szRecordPack);
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Storage_MultiBurn_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_MULTIBURN_INFO);
  if (in == nullptr || out == nullptr || outSize < R) return 0;
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  const uint32_t n = std::min<uint32_t>(frame::Size(table), outSize / R);
  // Only an array's elements are read; an object counts but fills nothing.
  for (uint32_t i = 0; i < n && table.isArray(); ++i) {
    auto* r = frame::RecordAt<tagCFG_MULTIBURN_INFO>(out, i);
    const Json::Value& e = table[i];
    if (JsonMember(e, "Enable").isBool()) r->bEnable = e["Enable"].asBool() ? 1 : 0;
    if (JsonMember(e, "DataCheck").isBool()) r->bDataCheck = e["DataCheck"].asBool() ? 1 : 0;
    if (JsonMember(e, "DataCheckSpeed").isString()) RawText(e["DataCheckSpeed"], r->szDataCheckSpeed);
  }
  if (retLen) *retLen = static_cast<int>(n * R);
  return 1;
}
int Storage_MultiBurn_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_MULTIBURN_INFO);
  if (in == nullptr || out == nullptr || inSize < R || outSize == 0) return 0;
  Json::Value root(Json::arrayValue);
  for (uint32_t i = 0; i < inSize / R; ++i) {
    const auto* r = frame::RecordAt<tagCFG_MULTIBURN_INFO>(in, i);
    root[i]["Enable"] = r->bEnable != 0;
    root[i]["DataCheck"] = r->bDataCheck != 0;
    root[i]["DataCheckSpeed"] = FieldText(r->szDataCheckSpeed);
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Storage_BurnManager_getCaps_Parse(const char* in, void* out, uint32_t outSize, int*) {
  if (in == nullptr || out == nullptr || outSize != sizeof(tagCFG_BURNMANAGER_CAPS)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::FalseFails)) return 0;
  auto* r = static_cast<tagCFG_BURNMANAGER_CAPS*>(out);
  const Json::Value& caps = frame::Params(root, "caps");
  if (JsonMember(caps, "SupportMultiBurn").isBool()) r->bSupportMultiBurn = caps["SupportMultiBurn"].asBool() ? 1 : 0;
  ReadIfPresent(caps, "MultiBurnGroups", r->nMultiBurnGroups, AsInt);
  return 1;
}

int Storage_BurnPlan_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize != sizeof(tagCFG_BURNPLAN_INFO)) return 0;
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  auto* r = static_cast<tagCFG_BURNPLAN_INFO*>(out);
  const Json::Value& table = frame::Params(root, "table");
  const uint32_t n = ClampCount(frame::Size(table), 32);
  r->nBurnPlanNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(table, i);
    tagCFG_BURNPLAN_ENTRY& p = r->stuBurnPlans[i];
    p.nSessionId = AsInt(JsonMember(e, "SessionId"));
    ReadInts(JsonMember(e, "Devices"), p.nDevices, p.nDevicesNum);
    ReadInts(JsonMember(e, "Channels"), p.nChannels, p.nChannelsNum);
    p.emRecordPack = IndexNoCase(JsonMember(e, "Recordpack"), kRecordPacks);
    p.emMode = IndexNoCase(JsonMember(e, "Mode"), kModes);
    ParseDateTime(JsonMember(e, "Starttime"), &p.stuStartTime);
  }
  if (retLen) *retLen = sizeof(tagCFG_BURNPLAN_INFO);
  return 1;
}
int Storage_BurnPlan_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize != sizeof(tagCFG_BURNPLAN_INFO) || outSize == 0) return 0;
  const auto* r = static_cast<const tagCFG_BURNPLAN_INFO*>(in);
  Json::Value root(Json::arrayValue);
  const uint32_t n = ClampCount(r->nBurnPlanNum, 32);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_BURNPLAN_ENTRY& p = r->stuBurnPlans[i];
    Json::Value& e = root[i];
    e["SessionId"] = p.nSessionId;
    for (uint32_t j = 0; j < ClampCount(p.nDevicesNum, 32); ++j) e["Devices"][j] = p.nDevices[j];
    for (uint32_t j = 0; j < ClampCount(p.nChannelsNum, 32); ++j) e["Channels"][j] = p.nChannels[j];
    e["Recordpack"] = p.emRecordPack >= 0 && p.emRecordPack < 6 ? kRecordPacks[p.emRecordPack] : "UNKNOWN";
    e["Mode"] = p.emMode >= 0 && p.emMode < 4 ? kModes[p.emMode] : "Unknown";
    if (p.stuStartTime.dwSize == 28) PackDateTime(e["Starttime"], &p.stuStartTime);
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"BurnRecordFormat", Storage_BurnRecordFormat_Parse, Storage_BurnRecordFormat_Packet},
    {"MultiBurn", Storage_MultiBurn_Parse, Storage_MultiBurn_Packet},
    {"BurnPlan", Storage_BurnPlan_Parse, Storage_BurnPlan_Packet},
    {"BurnManager.getCaps", Storage_BurnManager_getCaps_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
