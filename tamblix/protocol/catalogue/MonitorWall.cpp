#include "protocol/catalogue/MonitorWall.h"

#include <strings.h>

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "protocol/SplitStreamNames.h"
#include "protocol/TimeSchedule.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

unsigned ArraySize(const Json::Value& v) { return v.isArray() ? v.size() : 0u; }

int32_t Exact(const char* text, std::initializer_list<const char*> names) {
  if (text == nullptr) return 0;
  int32_t i = 0;
  for (const char* n : names) {
    if (std::strcmp(text, n) == 0) return i;
    ++i;
  }
  return 0;
}

const VMember kScheduleMembers[] = {V_INT(WallPowerScheduleIn, channel), V_INT(WallPowerScheduleIn, compositeID),
                                    V_BLOCK(WallPowerScheduleIn, schedule)};
const VLayout kSchedule = VLAYOUT(WallPowerScheduleIn, kScheduleMembers);
const VMember kEnableInMembers[] = {V_INT(WallGetEnableIn, nameCount), V_CHARS_ARRAY(WallGetEnableIn, names)};
const VLayout kEnableIn = VLAYOUT(WallGetEnableIn, kEnableInMembers);
const VMember kEntryMembers[] = {V_INT(WallEnableEntry, enable), V_CHARS(WallEnableEntry, name)};
const VLayout kEntry = VLAYOUT(WallEnableEntry, kEntryMembers);
const VMember kEnableOutMembers[] = {V_INT(WallGetEnableOut, count),
                                     V_ARRAY(VKind::ArrayFull, WallGetEnableOut, entries, kEntry)};
const VLayout kEnableOut = VLAYOUT(WallGetEnableOut, kEnableOutMembers);
const VMember kCompositeInMembers[] = {V_INT(WallCompositeCapsIn, channelCount), V_BLOCK(WallCompositeCapsIn, channels),
                                       V_INT(WallCompositeCapsIn, layoutRows), V_INT(WallCompositeCapsIn, layoutColumns)};
const VLayout kCompositeIn = VLAYOUT(WallCompositeCapsIn, kCompositeInMembers);
const VMember kCompositeOutMembers[] = {V_INT(WallCompositeCapsOut, modeCount), V_BLOCK(WallCompositeCapsOut, modes),
                                        V_INT(WallCompositeCapsOut, maxFreeWindows)};
const VLayout kCompositeOut = VLAYOUT(WallCompositeCapsOut, kCompositeOutMembers);
const VMember kPowerMembers[] = {V_INT(WallPowerIn, channel), V_INT(WallPowerIn, compositeID), V_INT(WallPowerIn, output)};
const VLayout kPower = VLAYOUT(WallPowerIn, kPowerMembers);
const VMember kLockStatusMembers[] = {V_INT(WallLockStatusOut, locked)};
const VLayout kLockStatus = VLAYOUT(WallLockStatusOut, kLockStatusMembers);
const VMember kLockMembers[] = {V_INT(WallLockIn, channel), V_INT(WallLockIn, lock), V_INT(WallLockIn, reserved)};
const VLayout kLock = VLAYOUT(WallLockIn, kLockMembers);
const VMember kSetEnableMembers[] = {V_INT(WallSetEnableIn, count),
                                     V_ARRAY(VKind::ArrayFull, WallSetEnableIn, entries, kEntry)};
const VLayout kSetEnable = VLAYOUT(WallSetEnableIn, kSetEnableMembers);
const VMember kCapsMembers[] = {V_INT(WallManagerCaps, wallCount), V_INT(WallManagerCaps, supportPostil),
                                V_INT(WallManagerCaps, supportMeetingMode), V_INT(WallManagerCaps, supportCrossDevice)};
const VLayout kCaps = VLAYOUT(WallManagerCaps, kCapsMembers);
const VMember kScheduleEntryMembers[] = {V_CHARS(CollectionScheduleEntry, name),
                                         V_BLOCK(CollectionScheduleEntry, schedule)};
const VLayout kScheduleEntry = VLAYOUT(CollectionScheduleEntry, kScheduleEntryMembers);
const VMember kScheduleSetInMembers[] = {V_INT(CollectionScheduleSetIn, count),
                                         V_ARRAY(VKind::ArrayFull, CollectionScheduleSetIn, entries, kScheduleEntry),
                                         V_INT(CollectionScheduleSetIn, channel)};
const VLayout kScheduleSetIn = VLAYOUT(CollectionScheduleSetIn, kScheduleSetInMembers);
const VMember kScheduleGetInMembers[] = {V_INT(CollectionScheduleGetIn, all), V_INT(CollectionScheduleGetIn, count),
                                         V_CHARS_ARRAY(CollectionScheduleGetIn, names),
                                         V_INT(CollectionScheduleGetIn, channel)};
const VLayout kScheduleGetIn = VLAYOUT(CollectionScheduleGetIn, kScheduleGetInMembers);
const VMember kScheduleGetOutMembers[] = {V_INT(CollectionScheduleGetOut, count),
                                          V_ARRAY(VKind::ArrayFull, CollectionScheduleGetOut, entries, kScheduleEntry)};
const VLayout kScheduleGetOut = VLAYOUT(CollectionScheduleGetOut, kScheduleGetOutMembers);
const VMember kPowerScheduleOutMembers[] = {V_BLOCK(WallPowerScheduleOut, schedule)};
const VLayout kPowerScheduleOut = VLAYOUT(WallPowerScheduleOut, kPowerScheduleOutMembers);

}  // namespace

void SizedCopyWallPowerSchedule(const WallPowerScheduleIn* s, WallPowerScheduleIn* d) { VersionedCopy(kSchedule, s, d); }
void SizedCopyWallGetEnableIn(const WallGetEnableIn* s, WallGetEnableIn* d) { VersionedCopy(kEnableIn, s, d); }
void SizedCopyWallGetEnableOut(const WallGetEnableOut* s, WallGetEnableOut* d) { VersionedCopy(kEnableOut, s, d); }
void SizedCopyWallCompositeCapsIn(const WallCompositeCapsIn* s, WallCompositeCapsIn* d) {
  VersionedCopy(kCompositeIn, s, d);
}
void SizedCopyWallCompositeCapsOut(const WallCompositeCapsOut* s, WallCompositeCapsOut* d) {
  VersionedCopy(kCompositeOut, s, d);
}
void SizedCopyWallPower(const WallPowerIn* s, WallPowerIn* d) { VersionedCopy(kPower, s, d); }
void SizedCopyWallLockStatus(const WallLockStatusOut* s, WallLockStatusOut* d) { VersionedCopy(kLockStatus, s, d); }
void SizedCopyWallLock(const WallLockIn* s, WallLockIn* d) { VersionedCopy(kLock, s, d); }
void SizedCopyWallSetEnableIn(const WallSetEnableIn* s, WallSetEnableIn* d) { VersionedCopy(kSetEnable, s, d); }
void SizedCopyWallManagerCaps(const WallManagerCaps* s, WallManagerCaps* d) { VersionedCopy(kCaps, s, d); }
void SizedCopyCollectionScheduleEntry(const CollectionScheduleEntry* s, CollectionScheduleEntry* d) {
  VersionedCopy(kScheduleEntry, s, d);
}
void SizedCopyCollectionScheduleSetIn(const CollectionScheduleSetIn* s, CollectionScheduleSetIn* d) {
  VersionedCopy(kScheduleSetIn, s, d);
}
void SizedCopyCollectionScheduleGetIn(const CollectionScheduleGetIn* s, CollectionScheduleGetIn* d) {
  VersionedCopy(kScheduleGetIn, s, d);
}
void SizedCopyCollectionScheduleGetOut(const CollectionScheduleGetOut* s, CollectionScheduleGetOut* d) {
  VersionedCopy(kScheduleGetOut, s, d);
}
void SizedCopyWallPowerScheduleOut(const WallPowerScheduleOut* s, WallPowerScheduleOut* d) {
  VersionedCopy(kPowerScheduleOut, s, d);
}

void WriteWallSelector(Json::Value& root, uint32_t object, int32_t channel) {
  if (object == 0) root["params"]["channel"] = channel;
}

void ParseTourState(const Json::Value& value, int32_t* state) {
  if (state == nullptr || value.isNull()) return;
  const std::string t = ReadText(value);
  *state = strcasecmp(t.c_str(), "tour") == 0 ? 1 : strcasecmp(t.c_str(), "normal") == 0 ? 2 : 0;
}

int32_t TourActionIndex(const char* text) {
  if (text == nullptr) return 0;
  return strcasecmp(text, "Start") == 0 ? 1 : strcasecmp(text, "Stop") == 0 ? 2 : 0;
}
int32_t TextAlignIndex(const char* text) { return Exact(text, {"Left", "Center", "Right"}); }
int32_t TitleContentIndex(const char* text) { return Exact(text, {"Text", "Icon", "Time"}); }
int32_t RollDirectionIndex(const char* text) { return Exact(text, {"L2R", "R2L", "T2B", "B2T"}); }
int32_t SignalTypeIndex(const char* text) { return Exact(text, {"Video", "YPbPr", "VGA", "DVI", "MENU"}); }
int32_t DisplayModeIndex(const char* text) { return Exact(text, {"Standard", "Highlight", "Saving"}); }

const char* SignalTypeName(int32_t index) {
  static const char* const names[] = {"Video", "YPbPr", "VGA", "DVI", "MENU"};
  return index >= 0 && index <= 4 ? names[index] : "Video";
}

int32_t BitIndexOf(uint32_t mask) {
  if (mask == 0 || (mask & (mask - 1)) != 0) return -1;
  int32_t i = 0;
  while ((mask >>= 1) != 0) ++i;
  return i;
}

bool PackUrlPairs(Json::Value& object, const UrlPairList* list) {
  if (list == nullptr || list->pairs == nullptr || list->count <= 0) return false;
  for (int32_t i = 0; i < list->count; ++i) {
    Json::Value& pair = object["Urls"][static_cast<Json::ArrayIndex>(i)];
    SetText(pair["OldUrl"], list->pairs[i].oldUrl);
    SetText(pair["NewUrl"], list->pairs[i].newUrl);
  }
  return true;
}

// ---- instance, power and locks ----

void CReqMonitorWallIntance::SetRequestInfo(const ReqPublicParam* header, int32_t ch) {
  SetHeader(header);
  channel = ch;
}

bool CReqMonitorWallIntance::PackParams(Json::Value& root) {
  root["params"]["channel"] = static_cast<uint32_t>(channel);
  return true;
}

bool CReqMonitorWallIntance::ParseParams(Json::Value& reply) {
  object = ReadUInt(JsonMember(reply, "result"));
  return object != 0;
}

void CReqMonitorWallPowerOn::SetRequestInfo(const ReqPublicParam* h, const char* cid, int32_t out, int32_t ch) {
  if (h != nullptr) {
    session = h->nSessionId;
    id = h->nRequestId;
    object = h->nObjectId;
  }
  compositeID = cid;
  output = out;
  channel = ch;
}

void CReqMonitorWallPowerOn::SetRequestInfo(const ReqPublicParam* h, const WallPowerIn* record) {
  WallPowerIn in{sizeof(WallPowerIn), channel, compositeID, output};
  SizedCopyWallPower(record, &in);
  SetRequestInfo(h, in.compositeID, in.output, in.channel);
}

char* CReqMonitorWallPowerOn::Serialize(int* length) {
  Json::Value root;
  root["method"] = method;
  root["session"] = session;
  root["id"] = id;
  if (object != 0) root["object"] = object;
  WriteWallSelector(root, object, channel);
  root["params"]["compositeID"] = compositeID != nullptr ? compositeID : "";
  root["params"]["output"] = output;
  return NewRequestText(root, length);
}

int CReqMonitorWallPowerOn::Deserialize(const char* text, int) { return ReadResultReply(text); }

void CReqMonitorWallSetPowerSchedule::SetRequestInfo(const ReqPublicParam* header, const WallPowerScheduleIn* r) {
  SetHeader(header);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallSetPowerSchedule::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  SetJsonString(root["params"]["compositeID"], in.compositeID != nullptr ? in.compositeID : "", true);
  PackTimeSchedule(root["params"]["powerSchedule"], &in.schedule[0][0], 8, 6);
  return true;
}

bool CReqMonitorWallGetLockStatus::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  return true;
}

bool CReqMonitorWallGetLockStatus::ParseParams(Json::Value& reply) {
  const Json::Value& params = JsonMember(reply, "params");
  if (!ResultTrue(reply) || params.isNull()) return false;
  out.locked = ReadBool01(JsonMember(params, "lock"));
  return true;
}

bool CReqMonitorWallLock::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  root["params"]["lock"] = in.lock != 0;
  return true;
}

bool CReqMonitorWallLock::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

// ---- the wall manager ----

void CReqMonitorWallManagerGetEnable::SetRequestInfo(const ReqPublicParam* header, const WallGetEnableIn* r) {
  SetHeader(header);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallManagerGetEnable::PackParams(Json::Value& root) {
  if (in.nameCount < 0) {
    root["params"]["names"] = Json::Value();
    return true;
  }
  if (in.nameCount == 0) return false;
  const int32_t n = in.nameCount < 32 ? in.nameCount : 32;
  for (int32_t i = 0; i < n; ++i) SetText(root["params"]["names"][static_cast<Json::ArrayIndex>(i)], in.names[i]);
  return true;
}

bool CReqMonitorWallManagerGetEnable::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  std::memset(&out, 0, sizeof out);
  out.dwSize = sizeof out;
  const Json::Value& names = JsonParams(reply, "names");
  const Json::Value& enable = JsonParams(reply, "enable");
  if (ArraySize(names) != ArraySize(enable)) return true;
  const unsigned n = ArraySize(names) < 32 ? ArraySize(names) : 32;
  out.count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    out.entries[i].dwSize = sizeof out.entries[i];
    out.entries[i].enable = ReadInt(enable[i]);
    GetText(names[i], out.entries[i].name);
  }
  return true;
}

void CReqMonitorWallManagerSetEnable::SetRequestInfo(const ReqPublicParam* header, const WallSetEnableIn* r) {
  SetHeader(header);
  entries.clear();
  if (r == nullptr) return;
  const int32_t n = r->count < 0 ? 0 : r->count > 32 ? 32 : r->count;
  entries.assign(r->entries, r->entries + n);
}

bool CReqMonitorWallManagerSetEnable::PackParams(Json::Value& root) {
  if (entries.empty()) return false;
  for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
    SetText(root["params"]["names"][i], entries[i].name);
    root["params"]["enable"][i] = entries[i].enable != 0;
  }
  return true;
}

void CReqMonitorWallManagerGetCompositeCaps::SetRequestInfo(const ReqPublicParam* header,
                                                            const WallCompositeCapsIn* r) {
  SetHeader(header);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallManagerGetCompositeCaps::PackParams(Json::Value& root) {
  if (in.channelCount < 1 || in.layoutRows < 1 || in.layoutColumns < 1) return false;
  const int32_t n = in.channelCount < 256 ? in.channelCount : 256;
  for (int32_t i = 0; i < n; ++i) root["params"]["channels"][static_cast<Json::ArrayIndex>(i)] = in.channels[i];
  char layout[128];
  std::snprintf(layout, sizeof layout, "%dx%d", in.layoutRows, in.layoutColumns);
  root["params"]["layout"] = layout;
  return true;
}

bool CReqMonitorWallManagerGetCompositeCaps::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  std::memset(&out, 0, sizeof out);
  out.dwSize = sizeof out;
  const Json::Value& caps = JsonParams(reply, "caps");
  if (caps.isNull()) return true;
  out.maxFreeWindows = ReadInt(JsonMember(caps, "MaxFreeWindow"));
  const Json::Value& modes = JsonMember(caps, "Modes");
  const unsigned n = ArraySize(modes) < 64 ? ArraySize(modes) : 64;
  out.modeCount = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    int mode = 0;
    SplitModeFromName(ReadText(modes[i]).c_str(), &mode);
    out.modes[i] = mode;
  }
  return true;
}

void CReqMonitorWallManagerGetCaps::SetRequestInfo(const ReqPublicParam* header, const uint32_t* size) {
  SetHeader(header);
  if (size != nullptr) inputSize = *size;
}

bool CReqMonitorWallManagerGetCaps::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  const Json::Value& caps = JsonParams(reply, "caps");
  if (caps.isNull()) return true;
  this->caps.wallCount = ReadInt(JsonMember(caps, "MonitorWallCount"));
  this->caps.supportPostil = ReadBool01(JsonMember(caps, "SupportPostil"));
  this->caps.supportMeetingMode = ReadBool01(JsonMember(caps, "SupportMeetingMode"));
  this->caps.supportCrossDevice = ReadBool01(JsonMember(caps, "SupportCrossDevice"));
  return true;
}

void CReqMonitorWallIsNameExist::SetRequestInfo(const ReqPublicParam* header, const char* n) {
  SetHeader(header);
  name = n != nullptr ? n : "";
}

bool CReqMonitorWallIsNameExist::PackParams(Json::Value& root) {
  if (name.empty()) return false;
  SetJsonString(root["params"]["name"], name.c_str(), true);
  return true;
}

bool CReqMonitorWallIsNameExist::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  exists = ReadBool01(JsonParams(reply, "exist"));
  return true;
}

void CReqMonitorWallReName::SetRequestInfo(const ReqPublicParam* header, const char* n, uint32_t ch) {
  SetHeader(header);
  newName = n != nullptr ? n : "";
  channel = ch;
}

bool CReqMonitorWallReName::PackParams(Json::Value& root) {
  if (newName.empty()) return false;
  SetJsonString(root["params"]["newName"], newName.c_str(), true);
  root["params"]["channel"] = channel;
  return true;
}

// ---- schedules ----

namespace {

void WriteScheduleTarget(Json::Value& root, uint32_t object, int32_t channel) {
  if (object != 0)
    root["params"]["object"] = object;
  else
    root["params"]["channel"] = channel;
}

}  // namespace

void CReqMonitorWallCollectionSetSchedule::SetRequestInfo(const ReqPublicParam* header,
                                                          const CollectionScheduleSetIn* r) {
  SetHeader(header);
  entries.clear();
  if (r == nullptr) return;
  channel = r->channel;
  const int32_t n = r->count < 0 ? 0 : r->count > 64 ? 64 : r->count;
  entries.assign(r->entries, r->entries + n);
}

bool CReqMonitorWallCollectionSetSchedule::PackParams(Json::Value& root) {
  WriteScheduleTarget(root, object, channel);
  for (const CollectionScheduleEntry& e : entries) {
    Json::Value key;
    SetText(key, e.name);
    PackTimeSchedule(root["params"]["info"][key.asString()]["schedule"], &e.schedule[0][0], 8, 6);
  }
  return true;
}

void CReqMonitorWallCollectionGetSchedule::SetRequestInfo(const ReqPublicParam* header,
                                                          const CollectionScheduleGetIn* r) {
  SetHeader(header);
  entries.clear();
  if (r == nullptr) return;
  channel = r->channel;
  all = r->all;
  const int32_t n = r->count < 0 ? 0 : r->count > 64 ? 64 : r->count;
  for (int32_t i = 0; i < n; ++i) {
    CollectionScheduleEntry e{};
    e.dwSize = sizeof e;
    CopyText(e.name, r->names[i]);
    entries.push_back(e);
  }
}

bool CReqMonitorWallCollectionGetSchedule::PackParams(Json::Value& root) {
  WriteScheduleTarget(root, object, channel);
  if (all != 0) {
    root["params"]["name"][0] = "All";
    return true;
  }
  for (Json::ArrayIndex i = 0; i < entries.size(); ++i) SetText(root["params"]["name"][i], entries[i].name);
  return true;
}

bool CReqMonitorWallCollectionGetSchedule::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  entries.clear();
  const Json::Value& info = JsonParams(reply, "info");
  if (!info.isObject()) return true;
  for (const std::string& name : info.getMemberNames()) {
    CollectionScheduleEntry e{};
    e.dwSize = sizeof e;
    GetText(Json::Value(name), e.name);
    int rows = 0;
    ParseTimeSchedule(JsonMember(info[name], "schedule"), &e.schedule[0][0], 8, 6, &rows);
    entries.push_back(e);
  }
  return true;
}

void CReqMonitorWallCollectionGetSchedule::CopyOutParam(CollectionScheduleGetOut* out) const {
  if (out == nullptr) return;
  out->dwSize = sizeof *out;
  const size_t n = entries.size() < 64 ? entries.size() : 64;
  out->count = static_cast<int32_t>(n);
  for (size_t i = 0; i < n; ++i) out->entries[i] = entries[i];
}

void CReqMonitorWallGetPowerSchedule::SetRequestInfo(const ReqPublicParam* header, const char* cid, int32_t ch) {
  SetHeader(header);
  compositeID = cid != nullptr ? cid : "";
  channel = ch;
}

bool CReqMonitorWallGetPowerSchedule::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  SetJsonString(root["params"]["compositeID"], compositeID.c_str(), true);
  return true;
}

bool CReqMonitorWallGetPowerSchedule::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  std::memset(&schedule, 0, sizeof schedule);
  schedule.dwSize = sizeof schedule;
  int rows = 0;
  ParseTimeSchedule(JsonParams(reply, "powerSchedule"), &schedule.schedule[0][0], 8, 6, &rows);
  return true;
}
