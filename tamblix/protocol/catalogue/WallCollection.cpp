#include "protocol/catalogue/WallCollection.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/SplitStreamNames.h"
#include "protocol/catalogue/MonitorWall.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

int32_t ArraySize(const Json::Value& v) { return v.isArray() ? static_cast<int32_t>(v.size()) : 0; }

int32_t StreamType(const Json::Value& v) {
  int n = 0;
  StreamTypeFromName(ReadText(v).c_str(), &n);
  return n;
}

// A caller's text pointer as a JSON text: "" for null.
void SetName(Json::Value& target, const char* text, bool convert = true) {
  SetJsonString(target, text != nullptr ? text : "", convert);
}

// Parses a reply with "result" true; otherwise *code is the answer.
bool ReadTrueReply(const char* text, Json::Value& root, int* code) {
  if (!ReadReply(text, root)) {
    *code = static_cast<int>(TAMBLIX_ERROR_DATA);
    return false;
  }
  if (!ResultTrue(root)) {
    *code = ErrorCodeFromReply(root);
    return false;
  }
  return true;
}

using T = WallTourStatusInfo;
const VMember kTourInfoMembers[] = {V_INT(T, interval), V_INT(T, groupCount), V_BLOCK(T, groups), V_CHARS(T, name)};
const VLayout kTourInfo = VLAYOUT(T, kTourInfoMembers);
using TS = WallTourStatusRecord;
const VMember kTourMembers[] = {V_INT(TS, state), V_NESTED(TS, info, kTourInfo)};
const VLayout kTour = VLAYOUT(TS, kTourMembers);
using C = WallCollectionControlIDIn;
const VMember kControlMembers[] = {V_INT(C, channel), V_BLOCK(C, unsent), V_CHARS(C, name), V_CHARS(C, controlID)};
const VLayout kControl = VLAYOUT(C, kControlMembers);

using CW = WallCollectionWindowRecord;
const VMember kWindowMembers[] = {
    V_INT(CW, windowId),     V_INT(CW, enable),       V_BLOCK(CW, rect),         V_INT(CW, directable),
    V_INT(CW, zorder),       V_INT(CW, sourceEnable), V_CHARS(CW, device),       V_INT(CW, videoChannel),
    V_INT(CW, videoStream),  V_INT(CW, audioChannel), V_INT(CW, audioStream),    V_INT(CW, uniqueChannel),
    V_CHARS(CW, deviceName), V_CHARS(CW, password),   V_CHARS(CW, userName),     V_INT(CW, port),
    V_INT(CW, interval)};
const VLayout kWindow = VLAYOUT(CW, kWindowMembers);
using E = WallOsdEntry;
const VMember kTitleMembers[] = {V_INT(E, enable),    V_BLOCK(E, frontColor),     V_BLOCK(E, backColor),
                                 V_BLOCK(E, foregroundRect), V_BLOCK(E, backgroundRect), V_INT(E, isRoll),
                                 V_INT(E, rollMode),  V_INT(E, rollSpeed),        V_INT(E, font),
                                 V_INT(E, textAlign), V_INT(E, type),             V_CHARS(E, content),
                                 V_INT(E, pitch),     V_CHARS(E, fontType)};
const VLayout kTitle = VLAYOUT(E, kTitleMembers);
using CB = WallCollectionBlockRecord;
#define COLLECTION_BLOCK_HEAD                                                                            \
  V_INT(CB, splitMode), V_ARRAY(VKind::ArrayFull, CB, windows, kWindow), V_INT(CB, windowCount), \
      V_BLOCK(CB, reserved), V_INT(CB, screen), V_CHARS(CB, name)
#define COLLECTION_BLOCK_TAIL                                                                               \
  V_INT(CB, titleCount), V_ARRAY(VKind::ArrayFull, CB, titles, kTitle), V_INT(CB, backgroundEnable), \
      V_CHARS(CB, backgroundName), V_BLOCK(CB, reserved2)
const VMember kBlockMembers[] = {COLLECTION_BLOCK_HEAD, V_INT(CB, allWindows), V_INT(CB, allWindowCapacity),
                                 V_INT(CB, allWindowCount), COLLECTION_BLOCK_TAIL};
const VLayout kBlock = VLAYOUT(CB, kBlockMembers);
// The window array into the destination's own, its pointer, capacity and
// count found behind each side's inline windows at that side's stride.
const VMember kBlockDeepMembers[] = {
    COLLECTION_BLOCK_HEAD,
    V_POINTER_ARRAY(VKind::PointerArrayByCount, CB, allWindows, allWindowCapacity, allWindowCount, kWindow),
    COLLECTION_BLOCK_TAIL};
const VLayout kBlockDeep = VLAYOUT(CB, kBlockDeepMembers);
using CR = WallCollectionRecord;
const VMember kCollectionMembers[] = {V_CHARS(CR, name), V_ARRAY(VKind::ArrayFull, CR, blocks, kBlock),
                                      V_INT(CR, blockCount), V_CHARS(CR, text)};
const VLayout kCollection = VLAYOUT(CR, kCollectionMembers);
using SV = WallSaveCollectionIn;
const VMember kSaveMembers[] = {V_INT(SV, channel), V_INT(SV, name), V_INT(SV, controlID), V_INT(SV, reserved),
                                V_INT(SV, type)};
const VLayout kSave = VLAYOUT(SV, kSaveMembers);
const VMember kChannelMembers[] = {V_INT(WallChannelIn, channel)};
const VLayout kChannel = VLAYOUT(WallChannelIn, kChannelMembers);
const VMember kTourControlMembers[] = {V_INT(WallTourControlIn, channel), V_INT(WallTourControlIn, action)};
const VLayout kTourControl = VLAYOUT(WallTourControlIn, kTourControlMembers);
const VMember kCollectionInMembers[] = {V_INT(WallCollectionIn, channel), V_INT(WallCollectionIn, name)};
const VLayout kCollectionIn = VLAYOUT(WallCollectionIn, kCollectionInMembers);
const VMember kCollectionSaveMembers[] = {V_INT(WallCollectionSaveIn, channel), V_INT(WallCollectionSaveIn, name),
                                          V_INT(WallCollectionSaveIn, controlID)};
const VLayout kCollectionSave = VLAYOUT(WallCollectionSaveIn, kCollectionSaveMembers);
const VMember kCollectionRenameMembers[] = {V_INT(WallCollectionRenameIn, channel),
                                            V_INT(WallCollectionRenameIn, oldName),
                                            V_INT(WallCollectionRenameIn, newName)};
const VLayout kCollectionRename = VLAYOUT(WallCollectionRenameIn, kCollectionRenameMembers);
const VMember kInstanceMembers[] = {V_INT(WallInstanceOut, object)};
const VLayout kInstance = VLAYOUT(WallInstanceOut, kInstanceMembers);

}  // namespace

void SizedCopyWallCollectionWindow(const WallCollectionWindowRecord* s, WallCollectionWindowRecord* d) {
  VersionedCopy(kWindow, s, d);
}
void SizedCopyWallCollectionBlock(const WallCollectionBlockRecord* s, WallCollectionBlockRecord* d) {
  VersionedCopy(kBlock, s, d);
}

void SizedCopyWallCollectionBlockDeep(const WallCollectionBlockRecord* s, WallCollectionBlockRecord* d) {
  VersionedCopy(kBlockDeep, s, d);
}

void SizedCopyWallCollection(const WallCollectionRecord* s, WallCollectionRecord* d) {
  if (s == nullptr || d == nullptr || s->dwSize == 0 || d->dwSize == 0) return;
  const auto* sb = reinterpret_cast<const unsigned char*>(s);
  auto* db = reinterpret_cast<unsigned char*>(d);
  const uint32_t sSize = s->dwSize, dSize = d->dwSize;
  // The wall lies behind each side's blocks at that side's stride, the type
  // behind each side's wall at its own size (its full size when 0).
  const VMoved moved = VersionedCopyReach(kCollection, sb, sSize, db, dSize);
  const int64_t sAt64 = static_cast<int64_t>(offsetof(CR, wall)) + moved.source;
  const int64_t dAt64 = static_cast<int64_t>(offsetof(CR, wall)) + moved.destination;
  if (sAt64 < 0 || dAt64 < 0) return;
  const uint64_t sAt = static_cast<uint64_t>(sAt64), dAt = static_cast<uint64_t>(dAt64);
  // A wall whose size word is 0 counts at its full size for what follows it,
  // and is not copied: its own copy does nothing for a size of 0.
  const auto wallSize = [](const unsigned char* record, uint64_t at, uint32_t reach) -> uint32_t {
    uint32_t size = 0;
    if (at + 4 <= reach) std::memcpy(&size, record + at, sizeof size);
    return size;
  };
  const uint32_t sWallSize = wallSize(sb, sAt, sSize), dWallSize = wallSize(db, dAt, dSize);
  const uint64_t sWall = sWallSize != 0 ? sWallSize : sizeof(MonitorWallRecord);
  const uint64_t dWall = dWallSize != 0 ? dWallSize : sizeof(MonitorWallRecord);
  if (sWallSize != 0 && dWallSize != 0 && sAt + sWall <= sSize && dAt + dWall <= dSize) {
    // The wall by way of aligned records: a caller's older blocks may leave it
    // at any byte. What either side holds of it beyond the full record stays.
    MonitorWallRecord from{}, into{};
    const size_t sTake = static_cast<size_t>(std::min<uint64_t>(sWall, sizeof(MonitorWallRecord)));
    const size_t dTake = static_cast<size_t>(std::min<uint64_t>(dWall, sizeof(MonitorWallRecord)));
    std::memcpy(static_cast<void*>(&from), sb + sAt, sTake);
    std::memcpy(static_cast<void*>(&into), db + dAt, dTake);
    from.dwSize = static_cast<uint32_t>(sTake);
    into.dwSize = static_cast<uint32_t>(dTake);
    SizedCopyMonitorWallRecordDeep(&from, &into);
    into.dwSize = static_cast<uint32_t>(dWall);
    std::memcpy(db + dAt, static_cast<const void*>(&into), dTake);
  }
  const size_t gap = offsetof(CR, type) - offsetof(CR, wall) - sizeof(MonitorWallRecord);
  const uint64_t sType = sAt + sWall + gap, dType = dAt + dWall + gap;
  if (sType + sizeof(int32_t) > sSize || dType + sizeof(int32_t) > dSize) return;
  std::memmove(db + dType, sb + sType, sizeof(int32_t));
}

void SizedCopyWallSaveCollectionIn(const WallSaveCollectionIn* s, WallSaveCollectionIn* d) { VersionedCopy(kSave, s, d); }
void SizedCopyWallChannelIn(const WallChannelIn* s, WallChannelIn* d) { VersionedCopy(kChannel, s, d); }
void SizedCopyWallTourControlIn(const WallTourControlIn* s, WallTourControlIn* d) { VersionedCopy(kTourControl, s, d); }
void SizedCopyWallCollectionIn(const WallCollectionIn* s, WallCollectionIn* d) { VersionedCopy(kCollectionIn, s, d); }
void SizedCopyWallCollectionSaveIn(const WallCollectionSaveIn* s, WallCollectionSaveIn* d) {
  VersionedCopy(kCollectionSave, s, d);
}
void SizedCopyWallCollectionRenameIn(const WallCollectionRenameIn* s, WallCollectionRenameIn* d) {
  VersionedCopy(kCollectionRename, s, d);
}
void SizedCopyWallInstanceOut(const WallInstanceOut* s, WallInstanceOut* d) { VersionedCopy(kInstance, s, d); }

void SizedCopyWallTourStatus(const WallTourStatusRecord* s, WallTourStatusRecord* d) { VersionedCopy(kTour, s, d); }
void SizedCopyWallCollectionControlID(const WallCollectionControlIDIn* s, WallCollectionControlIDIn* d) {
  VersionedCopy(kControl, s, d);
}

Json::Value WallEnvelope(const char* method, uint32_t session, uint32_t id, uint32_t object, int32_t channel) {
  Json::Value root;
  root["method"] = method;
  root["session"] = session;
  root["id"] = id;
  if (object != 0)
    root["object"] = object;
  else
    root["params"]["channel"] = channel;
  return root;
}

int WallPdu::Deserialize(const char* text, int) { return ReadResultReply(text); }

bool ParseWallCollectionWindow(const Json::Value& v, WallCollectionWindowRecord* w) {
  if (w == nullptr) return false;
  std::memset(static_cast<void*>(w), 0, sizeof *w);
  w->dwSize = sizeof *w;
  w->enable = ReadInt(JsonMember(v, "Enable"));
  w->windowId = ReadInt(JsonMember(v, "WindowID"));
  const Json::Value& position = JsonMember(v, "FreePosition");
  if (Has(position)) {
    w->zorder = ReadInt(JsonMember(position, "Zorder"));
    w->directable = ReadInt(JsonMember(position, "Directable"));
    const Json::Value& rect = JsonMember(position, "Rect");
    if (ArraySize(rect) > 3)
      for (unsigned i = 0; i < 4; ++i) w->rect[i] = ReadInt(rect[i]);
  }
  const Json::Value& source = JsonMember(v, "Source");
  if (!Has(source)) return true;
  w->sourceEnable = ReadInt(JsonMember(source, "Enable"));
  GetText(JsonMember(source, "Device"), w->device);
  w->videoChannel = ReadInt(JsonMember(source, "VideoChannel"));
  w->videoStream = StreamType(JsonMember(source, "VideoStream"));
  w->audioChannel = ReadInt(JsonMember(source, "AudioChannel"));
  w->audioStream = StreamType(JsonMember(source, "AudioStream"));
  w->uniqueChannel = ReadInt(JsonMember(source, "UniqueChannel"));
  const Json::Value& device = JsonMember(source, "DeviceInfo");
  GetText(JsonMember(device, "Name"), w->deviceName);
  GetText(JsonMember(device, "Password"), w->password);
  GetText(JsonMember(device, "UserName"), w->userName);
  w->port = ReadUInt(JsonMember(device, "Port"));
  w->interval = ReadInt(JsonMember(source, "Interval"));
  return true;
}

void FreeWallCollection(WallCollectionRecord* record) {
  if (record == nullptr) return;
  FreeMonitorWallBlocks(&record->wall);
  // Every block, in use or not: an unused one holds no array.
  for (WallCollectionBlockRecord& b : record->blocks) FreeAndClear(b.allWindows);
  FreeBlock(record);
}

// ---- tours and status ----

void CReqMonitorWallGetStatus::FreeAndClearStatus() { FreeAndClear(status); }

char* CReqMonitorWallGetStatus::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, channel);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqMonitorWallGetStatus::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadTrueReply(text, root, &code)) return code;
  FreeAndClearStatus();
  status = RequestAllocOf<WallTourStatusRecord>();
  if (status == nullptr) return ErrorCodeFromReply(root);
  status->dwSize = sizeof *status;
  status->info.dwSize = sizeof status->info;
  const Json::Value& state = JsonParams(root, "status");
  if (Has(state)) ParseTourState(state, &status->state);
  const Json::Value& info = JsonParams(root, "info");
  if (Has(info)) {
    status->info.interval = ReadInt(JsonMember(info, "interval"));
    GetText(JsonMember(info, "name"), status->info.name);
    const Json::Value& groups = JsonMember(info, "group");
    if (groups.isArray()) {
      status->info.groupCount = std::min(ArraySize(groups), 64);
      for (int32_t i = 0; i < status->info.groupCount; ++i) GetText(groups[i], status->info.groups[i]);
    }
  }
  return 0;
}

char* CReqMonitorWallCtrlCollectionTour::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, channel);
  root["params"]["action"] = action == 0 ? "stop" : action == 1 ? "start" : "";
  return NewRequestText(root, length);
}

int CReqMonitorWallCtrlCollectionTour::Deserialize(const char* text, int) { return ReadResultReply(text); }

bool CReqMonitorWallCollectionInstance::PackParams(Json::Value& root) {
  root["params"]["channel"] = channel;
  return true;
}

// ---- collections ----

char* CReqMonitorWallGetCollection::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, channel);
  SetName(root["params"]["name"], name);
  return NewRequestText(root, length);
}

int CReqMonitorWallGetCollection::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadTrueReply(text, root, &code)) return code;
  FreeWallCollection(record);
  record = RequestAllocOf<WallCollectionRecord>();
  if (record == nullptr) return ErrorCodeFromReply(root);
  record->dwSize = sizeof *record;
  for (WallCollectionBlockRecord& b : record->blocks) {
    b.dwSize = sizeof b;
    for (WallCollectionWindowRecord& w : b.windows) w.dwSize = sizeof w;
  }
  record->wall.dwSize = sizeof record->wall;
  const Json::Value& collection = JsonParams(root, "collection");
  const std::string type = ReadText(JsonMember(collection, "Type"));
  record->type = type == "Video" ? 1 : type == "Additional" ? 2 : 0;
  ParseMonitorWall(JsonMember(collection, "MonitorWall"), &record->wall);
  const Json::Value& blocks = JsonMember(collection, "Blocks");
  if (!blocks.isObject()) return 0;
  const Json::Value::Members names = blocks.getMemberNames();
  record->blockCount = static_cast<int32_t>(std::min<size_t>(names.size(), 32));
  for (int32_t i = 0; i < record->blockCount; ++i) {
    WallCollectionBlockRecord& r = record->blocks[i];
    const Json::Value& b = JsonMember(blocks, names[i].c_str());
    const Json::Value& scene = JsonMember(b, "CompositeScene");
    int mode = 0;
    SplitModeFromName(ReadText(JsonMember(scene, "Mode")).c_str(), &mode);
    r.splitMode = mode;
    r.screen = ReadInt(JsonMember(scene, "Screen"));
    GetJsonString(Json::Value(names[i]), r.name, static_cast<int>(sizeof r.name), true);
    const Json::Value& windows = JsonMember(scene, "Windows");
    const int32_t n = ArraySize(windows);
    if (n > 0) {
      r.windowCount = std::min(n, 128);
      for (int32_t j = 0; j < r.windowCount; ++j) ParseWallCollectionWindow(windows[j], &r.windows[j]);
      r.allWindows = RequestAllocOf<WallCollectionWindowRecord>(static_cast<size_t>(n));
      if (r.allWindows == nullptr) return static_cast<int>(TAMBLIX_ERROR_ALLOCATION);
      r.allWindowCapacity = r.allWindowCount = n;
      for (int32_t j = 0; j < n; ++j) ParseWallCollectionWindow(windows[j], &r.allWindows[j]);
    }
    const Json::Value& titles = JsonMember(b, "DisplayTitle");
    r.titleCount = std::min(ArraySize(titles), 20);
    for (int32_t k = 0; k < r.titleCount; ++k) ParseWallOsdEntry(titles[k], &r.titles[k], true);
    const Json::Value& background = JsonMember(b, "ScreenBackground");
    r.backgroundEnable = ReadBool01(JsonMember(background, "Enable"));
    GetText(JsonMember(background, "Name"), r.backgroundName);
  }
  return 0;
}

char* CReqMonitorWallLoadCollection::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, channel);
  SetName(root["params"]["name"], name);
  return NewRequestText(root, length);
}

char* CReqMonitorWallSaveCollection::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, channel);
  SetName(root["params"]["name"], name);
  if (controlID != nullptr) SetJsonString(root["params"]["controlID"], controlID, true);
  return NewRequestText(root, length);
}

bool CReqMonitorWallSaveCollectioneEx::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  Json::Value& params = root["params"];
  SetName(params["name"], in.name);
  params["type"] = in.type == 1 ? "Video" : in.type == 2 ? "Additional" : "";
  if (in.controlID != nullptr) SetJsonString(params["controlID"], in.controlID, true);
  return true;
}

bool CReqMonitorWallSaveCollectioneEx::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

char* CReqMonitorWallSetCollectionName::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, channel);
  SetName(root["params"]["oldName"], oldName);
  SetName(root["params"]["newName"], newName);
  return NewRequestText(root, length);
}

bool CReqWindowSetCollectionControlID::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  SetText(root["params"]["name"], in.name);
  SetText(root["params"]["controlID"], in.controlID);
  return true;
}

bool CReqWindowSetCollectionControlID::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

char* CReqMonitorWallGetCollectionNames::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, channel);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqMonitorWallGetCollectionNames::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  names.clear();
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  const Json::Value& list = JsonParams(root, "names");
  const Json::Value& controls = JsonParams(root, "controlIDs");
  if (ArraySize(list) < 1 || !controls.isArray()) return 0;
  names.resize(list.size());
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    std::memset(&names[i], 0, sizeof names[i]);
    if (list[i].isString()) GetText(list[i], names[i].name);
    if (i < controls.size() && controls[i].isString()) GetText(controls[i], names[i].controlID);
  }
  return 0;
}
