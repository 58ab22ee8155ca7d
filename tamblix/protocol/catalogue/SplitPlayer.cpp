#include "protocol/catalogue/SplitPlayer.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Utils/EventTypeRegistry.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

unsigned ArraySize(const Json::Value& v) { return v.isArray() ? v.size() : 0u; }

const char* StreamName(int32_t type) {
  static const char* const names[] = {"", "Main", "Extra1", "Extra2", "Extra3"};
  return type >= 1 && type <= 4 ? names[type] : "";
}
const char* PushStreamName(int32_t stream) {
  static const char* const names[] = {"Auto", "HIKVISION", "PS", "TS", "SVAC"};
  return stream >= 0 && stream <= 4 ? names[stream] : "";
}

int32_t Named(const std::string& text, const char* const* names, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (text == names[i]) return i + 1;
  return 0;
}

bool MethodIs(const Json::Value& reply, const std::string& method) {
  const Json::Value& m = JsonMember(reply, "method");
  return m.isString() && m.asString() == method;
}

const VMember kSeekMembers[] = {V_INT(PlayerSeekIn, value), V_BLOCK(PlayerSeekIn, time)};
const VLayout kSeek = VLAYOUT(PlayerSeekIn, kSeekMembers);
const VMember kTimeMembers[] = {V_BLOCK(PlayerTimeOut, time)};
const VLayout kTime = VLAYOUT(PlayerTimeOut, kTimeMembers);
const VMember kPlayListInMembers[] = {V_INT(PlayerPlayListIn, value), V_BLOCK(PlayerPlayListIn, start),
                                      V_BLOCK(PlayerPlayListIn, end), V_INT(PlayerPlayListIn, limit)};
const VLayout kPlayListIn = VLAYOUT(PlayerPlayListIn, kPlayListInMembers);
const VMember kPlayListOutMembers[] = {V_INT(PlayerPlayListOut, entries), V_INT(PlayerPlayListOut, capacity),
                                       V_INT(PlayerPlayListOut, count)};
const VLayout kPlayListOut = VLAYOUT(PlayerPlayListOut, kPlayListOutMembers);
const VMember kSectionEntryMembers[] = {V_INT(PlayerTimeSectionEntry, eventType),
                                        V_INT(PlayerTimeSectionEntry, sections),
                                        V_INT(PlayerTimeSectionEntry, capacity), V_INT(PlayerTimeSectionEntry, count)};
const VLayout kSectionEntry = VLAYOUT(PlayerTimeSectionEntry, kSectionEntryMembers);
const VMember kSectionListMembers[] = {V_INT(PlayerTimeSectionList, count),
                                       V_ARRAY(VKind::ArrayFull, PlayerTimeSectionList, entries, kSectionEntry)};
const VLayout kSectionList = VLAYOUT(PlayerTimeSectionList, kSectionListMembers);
const VMember kConditionMembers[] = {
    V_CHARS(PlayerFileCondition, searchDevice), V_INT(PlayerFileCondition, searchChannel),
    V_BLOCK(PlayerFileCondition, startTime),    V_BLOCK(PlayerFileCondition, endTime),
    V_INT(PlayerFileCondition, streamType),     V_INT(PlayerFileCondition, eventCount),
    V_BLOCK(PlayerFileCondition, eventCodes)};
const VLayout kCondition = VLAYOUT(PlayerFileCondition, kConditionMembers);
const VMember kOpenMembers[] = {V_INT(PlayerOpenRecord, reserved),
                                V_INT(PlayerOpenRecord, deviceId),
                                V_NESTED(PlayerOpenRecord, condition, kCondition),
                                V_INT(PlayerOpenRecord, hasDeviceInfo),
                                V_NESTED(PlayerOpenRecord, remoteDevice, kNetRemoteDeviceLayout),
                                V_INT(PlayerOpenRecord, connectType),
                                V_INT(PlayerOpenRecord, pushMethod),
                                V_INT(PlayerOpenRecord, pushStream)};
const VLayout kOpen = VLAYOUT(PlayerOpenRecord, kOpenMembers);
const VMember kValueInMembers[] = {V_INT(PlayerValueIn, value)};
const VLayout kValueIn = VLAYOUT(PlayerValueIn, kValueInMembers);
const VMember kPairInMembers[] = {V_INT(PlayerPairIn, value), V_INT(PlayerPairIn, second)};
const VLayout kPairIn = VLAYOUT(PlayerPairIn, kPairInMembers);
const VMember kSpeedInMembers[] = {V_INT(PlayerSpeedIn, value), V_INT(PlayerSpeedIn, speed)};
const VLayout kSpeedIn = VLAYOUT(PlayerSpeedIn, kSpeedInMembers);
const VMember kStateOutMembers[] = {V_INT(PlayerStateOut, state)};
const VLayout kStateOut = VLAYOUT(PlayerStateOut, kStateOutMembers);
const VMember kSpeedOutMembers[] = {V_INT(PlayerSpeedOut, speed)};
const VLayout kSpeedOut = VLAYOUT(PlayerSpeedOut, kSpeedOutMembers);
const VMember kVolumeOutMembers[] = {V_INT(PlayerVolumeOut, volume)};
const VLayout kVolumeOut = VLAYOUT(PlayerVolumeOut, kVolumeOutMembers);

}  // namespace

void SizedCopyPlayerSeekIn(const PlayerSeekIn* s, PlayerSeekIn* d) { VersionedCopy(kSeek, s, d); }
void SizedCopyPlayerTimeOut(const PlayerTimeOut* s, PlayerTimeOut* d) { VersionedCopy(kTime, s, d); }
void SizedCopyPlayerPlayListIn(const PlayerPlayListIn* s, PlayerPlayListIn* d) { VersionedCopy(kPlayListIn, s, d); }
void SizedCopyPlayerPlayListOut(const PlayerPlayListOut* s, PlayerPlayListOut* d) {
  VersionedCopy(kPlayListOut, s, d);
}
void SizedCopyPlayerTimeSections(const PlayerTimeSectionList* s, PlayerTimeSectionList* d) {
  VersionedCopy(kSectionList, s, d);
}
void SizedCopyPlayerOpen(const PlayerOpenRecord* s, PlayerOpenRecord* d) { VersionedCopy(kOpen, s, d); }
void SizedCopyPlayerValueIn(const PlayerValueIn* s, PlayerValueIn* d) { VersionedCopy(kValueIn, s, d); }
void SizedCopyPlayerPairIn(const PlayerPairIn* s, PlayerPairIn* d) { VersionedCopy(kPairIn, s, d); }
void SizedCopyPlayerSpeedIn(const PlayerSpeedIn* s, PlayerSpeedIn* d) { VersionedCopy(kSpeedIn, s, d); }
void SizedCopyPlayerStateOut(const PlayerStateOut* s, PlayerStateOut* d) { VersionedCopy(kStateOut, s, d); }
void SizedCopyPlayerSpeedOut(const PlayerSpeedOut* s, PlayerSpeedOut* d) { VersionedCopy(kSpeedOut, s, d); }
void SizedCopyPlayerVolumeOut(const PlayerVolumeOut* s, PlayerVolumeOut* d) { VersionedCopy(kVolumeOut, s, d); }

bool ReadPlayerTimeSection(const char* text, TimeSectionRecord* section) {
  if (text == nullptr || *text == '\0' || section == nullptr) return false;
  TimeSectionRecord r{};
  if (std::sscanf(text, "%d %02d:%02d:%02d-%02d:%02d:%02d", &r.enable, &r.beginHour, &r.beginMinute, &r.beginSecond,
                  &r.endHour, &r.endMinute, &r.endSecond) != 7)
    return false;
  *section = r;
  return true;
}

// ---- open ----

CReqSplitPlayerOperateOpen::CReqSplitPlayerOperateOpen() : IREQ("player.open") {
  open.dwSize = sizeof open;
  open.condition.dwSize = sizeof open.condition;
  open.remoteDevice.dwSize = sizeof open.remoteDevice;
}

void CReqSplitPlayerOperateOpen::SetRequestInfo(const ReqPublicParam* header, const PlayerOpenRecord* record) {
  SetHeader(header);
  if (record != nullptr) open = *record;
}

bool CReqSplitPlayerOperateOpen::PackParams(Json::Value& root) {
  Json::Value& c = root["params"]["condition"];
  if (open.connectType == 1 && (open.pushMethod == 0 || open.pushMethod == 1)) {
    c["ConnectingMethod"] = open.pushMethod == 0 ? "TCP-Push" : "UDP-Push";
    c["PushStream"] = PushStreamName(open.pushStream);
  } else if (open.connectType == 0) {
    c["ConnectingMethod"] = "Pull";
  }
  if (open.hasDeviceInfo == 1) {
    REMOTE_DEVICE_INFO info;
    ConvertRemoteDeviceToInfo(&open.remoteDevice, &info);
    PackRemoteDeviceInfo(c["DeviceInfo"], &info);
  } else if (open.deviceId != nullptr) {
    SetJsonString(c["Device"], open.deviceId, true);
  } else {
    c["Device"] = Json::Value();
  }
  const PlayerFileCondition& f = open.condition;
  Json::Value& s = c["SearchCondition"];
  s["Channel"] = f.searchChannel;
  SetText(s["Device"], f.searchDevice);
  PackPlainDateTime(s["StartTime"], &f.startTime);
  PackPlainDateTime(s["EndTime"], &f.endTime);
  s["VideoStream"] = StreamName(f.streamType);
  const int32_t events = f.eventCount < 0 ? 0 : f.eventCount > 256 ? 256 : f.eventCount;
  for (int32_t i = 0; i < events; ++i) {
    char name[128] = {};
    EventTypeName(f.eventCodes[i], name, sizeof name, false);
    SetJsonString(s["Events"][static_cast<Json::ArrayIndex>(i)], name, true);
  }
  return true;
}

bool CReqSplitPlayerOperateOpen::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

// ---- operations ----

template <typename In>
bool PlayerOperation<In>::PackParams(Json::Value& root) {
  root["params"] = Json::Value();
  return true;
}

template <typename In>
bool PlayerOperation<In>::ParseParams(Json::Value& reply) {
  return ResultTrue(reply);
}

template class PlayerOperation<PlayerValueIn>;
template class PlayerOperation<PlayerPairIn>;
template class PlayerOperation<PlayerSpeedIn>;
template class PlayerOperation<PlayerSeekIn>;
template class PlayerOperation<PlayerPlayListIn>;

bool CReqSplitPlayerOperateSeekTime::PackParams(Json::Value& root) {
  PackPlainDateTime(root["params"]["time"], &in.time);
  return true;
}

bool CReqSplitPlayerOperateStepFrame::PackParams(Json::Value& root) {
  root["params"]["forward"] = in.second != 0;
  return true;
}

bool CReqSplitPlayerOperateSetSpeed::PackParams(Json::Value& root) {
  root["params"]["speed"] = static_cast<double>(in.speed);
  return true;
}

bool CReqSplitPlayerOperateSetVolume::PackParams(Json::Value& root) {
  root["params"]["volume"] = in.second;
  return true;
}

bool CReqSplitPlayerOperateGetState::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  static const char* const names[] = {"Error", "Reading", "Standby", "Running", "Paused", "Closed"};
  out.state = Named(ReadText(JsonParams(reply, "state")), names, 6);
  return true;
}

bool CReqSplitPlayerOperateGetTime::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  ParsePlainDateTime(JsonParams(reply, "time"), &out.time);
  return true;
}

bool CReqSplitPlayerOperateGetSpeed::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  out.speed = tamblix::LenientFloat(JsonParams(reply, "speed"));
  return true;
}

bool CReqSplitPlayerOperateGetVolume::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  out.volume = ReadInt(JsonParams(reply, "volume"));
  return true;
}

void CReqSplitPlayerOperateGetPlayList::SetRequestInfo(const ReqPublicParam* header, const PlayerPlayListIn* record,
                                                       const PlayerPlayListOut* result) {
  PlayerOperation::SetRequestInfo(header, record);
  if (result != nullptr) out = *result;
}

bool CReqSplitPlayerOperateGetPlayList::PackParams(Json::Value& root) {
  PackPlainDateTime(root["params"]["start"], &in.start);
  PackPlainDateTime(root["params"]["end"], &in.end);
  root["params"]["limit"] = in.limit;
  return true;
}

bool CReqSplitPlayerOperateGetPlayList::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  const Json::Value& list = JsonParams(reply, "playlist");
  const unsigned capacity = out.entries != nullptr && out.capacity > 0 ? static_cast<unsigned>(out.capacity) : 0u;
  const unsigned n = ArraySize(list) < capacity ? ArraySize(list) : capacity;
  out.count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& e = list[i];
    PlayListEntry& entry = out.entries[i];
    if (Has(JsonMember(e, "FilePath"))) GetText(JsonMember(e, "FilePath"), entry.filePath);
    if (Has(JsonMember(e, "Url"))) GetText(JsonMember(e, "Url"), entry.url);
    const std::string protocol = ReadText(JsonMember(e, "UrlProtocol"));
    entry.urlProtocol = protocol == "Private" ? 100 : protocol == "Onvif" ? 2 : 148;
    ParsePlainDateTime(JsonMember(e, "StartTime"), &entry.startTime);
    ParsePlainDateTime(JsonMember(e, "EndTime"), &entry.endTime);
  }
  return true;
}

CReqSplitPlayerOperateGetPlayListTS::CReqSplitPlayerOperateGetPlayListTS() : IREQ("player.getPlaylistTimeSection") {
  list.dwSize = sizeof list;
  for (PlayerTimeSectionEntry& e : list.entries) e.dwSize = sizeof e;
}

void CReqSplitPlayerOperateGetPlayListTS::SetRequestInfo(const ReqPublicParam* header,
                                                         const PlayerTimeSectionList* record) {
  SetHeader(header);
  if (record != nullptr) list = *record;
}

bool CReqSplitPlayerOperateGetPlayListTS::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  const Json::Value& sections = JsonParams(reply, "timeSection");
  const unsigned n = ArraySize(sections) < 256 ? ArraySize(sections) : 256;
  list.count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& e = sections[i];
    PlayerTimeSectionEntry& entry = list.entries[i];
    entry.eventType = EventTypeFromName(ReadText(JsonMember(e, "Event")).c_str());
    const Json::Value& texts = JsonMember(e, "TimeSections");
    const unsigned capacity =
        entry.sections != nullptr && entry.capacity > 0 ? static_cast<unsigned>(entry.capacity) : 0u;
    const unsigned k = ArraySize(texts) < capacity ? ArraySize(texts) : capacity;
    entry.count = static_cast<int32_t>(k);
    for (unsigned j = 0; j < k; ++j) ReadPlayerTimeSection(ReadText(texts[j]).c_str(), &entry.sections[j]);
  }
  return true;
}

// ---- subscriptions ----

bool CReqSplitPlayerProcessAttach::PackParams(Json::Value& root) {
  proc = id;
  root["params"]["proc"] = proc;
  return true;
}

bool CReqSplitPlayerProcessAttach::ParseParams(Json::Value& reply) {
  const Json::Value& sid = JsonParams(reply, "SID");
  if (Has(sid)) SID = ReadUInt(sid);
  return true;
}

bool CReqSplitPlayerProcessDetach::PackParams(Json::Value& root) {
  if (proc != 0) root["proc"] = proc;
  if (SID != 0) root["SID"] = SID;
  return true;
}

// ---- notices ----

CReqSplitPlayerProcessNotify::CReqSplitPlayerProcessNotify() : IREQ("client.notifyPlayerProcess") {
  process = new (std::nothrow) PlayerProcessRecord();
}

CReqSplitPlayerProcessNotify::~CReqSplitPlayerProcessNotify() {
  delete process;
  process = nullptr;
}

bool CReqSplitPlayerProcessNotify::ParseParams(Json::Value& reply) {
  if (process == nullptr || !MethodIs(reply, method)) return false;
  std::memset(static_cast<void*>(process), 0, sizeof *process);
  const Json::Value& info = JsonParams(reply, "info");
  process->progress = LenientDouble(JsonMember(info, "process"));
  ParsePlainDateTime(JsonMember(info, "time"), &process->time);
  return true;
}

CReqSplitPlayerStateNotify::CReqSplitPlayerStateNotify() : IREQ("player.notify") {
  state = new (std::nothrow) PlayerStateRecord();
}

CReqSplitPlayerStateNotify::~CReqSplitPlayerStateNotify() {
  delete state;
  state = nullptr;
}

bool CReqSplitPlayerStateNotify::ParseParams(Json::Value& reply) {
  if (state == nullptr || !MethodIs(reply, method)) return false;
  std::memset(static_cast<void*>(state), 0, sizeof *state);
  static const char* const names[] = {"FileChanged", "StateChanged", "FileListChanged"};
  state->changeKind = Named(ReadText(JsonParams(reply, "status")), names, 3);
  return true;
}
