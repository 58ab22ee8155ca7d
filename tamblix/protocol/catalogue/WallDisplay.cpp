#include "protocol/catalogue/WallDisplay.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "Utils/HeapBlock.h"
#include "Utils/NameTables.h"
#include "protocol/ParamConvert.h"
#include "protocol/catalogue/MonitorWall.h"
#include "protocol/catalogue/WallCollection.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

unsigned ArraySize(const Json::Value& v) { return v.isArray() ? v.size() : 0u; }

const char* const kSignalNames[] = {"", "Video", "VGA", "YPbPr", "HDMI", "DVI", "SDI", "CVBS"};
const char* const kCapTypes[] = {"Video", "YPbPr", "VGA", "DVI", "MENU"};
const char* const kPictureNames[] = {"Brightness", "Contrast", "Saturation", "Shapeness", "Denoise", nullptr};
const char* const kPositionNames[] = {"Brightness", "Contrast", "HorPosition", "VerPosition", "Clock", nullptr};
const char* const kMenuNames[] = {"Menu", "Up", "Down", "Left", "Right", "FactoryMenu"};
const char* const* AttributeNames(int32_t type, int32_t* count) {
  switch (type) {
    case 0:
    case 1: *count = 5; return kPictureNames;
    case 2:
    case 3: *count = 5; return kPositionNames;
    case 4: *count = 6; return kMenuNames;
    default: *count = 0; return nullptr;
  }
}

// A composite ID pointer as "compositeID" (converted), "" for null.
void WriteComposite(Json::Value& root, const char* id) {
  SetJsonString(root["params"]["compositeID"], id != nullptr ? id : "", true);
}

int32_t Position(const std::string& text, std::initializer_list<const char*> names) {
  int32_t i = 1;
  for (const char* n : names) {
    if (text == n) return i;
    ++i;
  }
  return 0;
}

const VMember kColorOutMembers[] = {V_BLOCK(WallBackgroundColorOut, screen), V_BLOCK(WallBackgroundColorOut, window)};
const VLayout kColorOut = VLAYOUT(WallBackgroundColorOut, kColorOutMembers);
const VMember kColorInMembers[] = {V_INT(WallBackgroundColorIn, channel), V_BLOCK(WallBackgroundColorIn, screen),
                                   V_BLOCK(WallBackgroundColorIn, window)};
const VLayout kColorIn = VLAYOUT(WallBackgroundColorIn, kColorInMembers);
const VMember kCapsMembers[] = {VScalar(4, 4),  VScalar(8, 4),  VScalar(12, 4), VScalar(16, 4), VScalar(20, 4),
                                VScalar(24, 4), VScalar(28, 4), VScalar(32, 4), VScalar(36, 4), VScalar(40, 4)};
const VLayout kCaps = VLAYOUT(WallAttributeCaps, kCapsMembers);
const VMember kCapsOutMembers[] = {V_NESTED(WallAttributeCapsOut, caps, kCaps)};
const VLayout kCapsOut = VLAYOUT(WallAttributeCapsOut, kCapsOutMembers);
using SG = WallSignalInput;
const VMember kSignalMembers[] = {V_INT(SG, channel), V_INT(SG, compositeID), V_INT(SG, output),
                                  V_INT(SG, signalType), V_INT(SG, index)};
const VLayout kSignal = VLAYOUT(SG, kSignalMembers);
const VMember kVsyncMembers[] = {V_INT(WallVsyncIn, channel), V_CHARS(WallVsyncIn, compositeID)};
const VLayout kVsync = VLAYOUT(WallVsyncIn, kVsyncMembers);
using AA = WallAutoAdjustIn;
const VMember kAdjustMembers[] = {V_INT(AA, channel), V_INT(AA, compositeID), V_INT(AA, outputs),
                                  V_INT(AA, outputCount)};
const VLayout kAdjust = VLAYOUT(AA, kAdjustMembers);
using BL = WallBackLightIn;
const VMember kBackLightMembers[] = {V_INT(BL, channel), V_INT(BL, compositeID), V_INT(BL, output), V_INT(BL, mode)};
const VLayout kBackLight = VLAYOUT(BL, kBackLightMembers);
using AI = WallAttributeIn;
const VMember kAttributeMembers[] = {V_INT(AI, channel), V_INT(AI, compositeID), V_INT(AI, output),
                                     V_INT(AI, signalType), V_BLOCK(AI, pairs)};
const VLayout kAttribute = VLAYOUT(AI, kAttributeMembers);
const VMember kTVMembers[] = {V_INT(WallTVInfo, channel), V_INT(WallTVInfo, decodeChannel),
                              V_INT(WallTVInfo, controlID), V_INT(WallTVInfo, cameraID)};
const VLayout kTV = VLAYOUT(WallTVInfo, kTVMembers);
const VMember kWindowInfoMembers[] = {
    V_POINTER_ARRAY_PLAIN(VKind::PointerArrayByCount, WallWindowInfoOut, entries, capacity, count)};
const VLayout kWindowInfo = VLAYOUT(WallWindowInfoOut, kWindowInfoMembers);

}  // namespace

const char* WallAttributeName(int32_t type, uint32_t mask) {
  int32_t count = 0;
  const char* const* names = AttributeNames(type, &count);
  const int32_t bit = BitIndexOf(mask);
  if (names == nullptr || bit < 0 || bit >= count || names[bit] == nullptr) return "";
  return names[bit];
}

void SizedCopyWallBackgroundColorOut(const WallBackgroundColorOut* s, WallBackgroundColorOut* d) {
  VersionedCopy(kColorOut, s, d);
}
void SizedCopyWallBackgroundColorIn(const WallBackgroundColorIn* s, WallBackgroundColorIn* d) {
  VersionedCopy(kColorIn, s, d);
}
void SizedCopyWallAttributeCaps(const WallAttributeCaps* s, WallAttributeCaps* d) { VersionedCopy(kCaps, s, d); }
void SizedCopyWallAttributeCapsOut(const WallAttributeCapsOut* s, WallAttributeCapsOut* d) {
  VersionedCopy(kCapsOut, s, d);
}
void SizedCopyWallSignalInput(const WallSignalInput* s, WallSignalInput* d) { VersionedCopy(kSignal, s, d); }
void SizedCopyWallVsyncIn(const WallVsyncIn* s, WallVsyncIn* d) { VersionedCopy(kVsync, s, d); }
void SizedCopyWallAutoAdjustIn(const WallAutoAdjustIn* s, WallAutoAdjustIn* d) { VersionedCopy(kAdjust, s, d); }
void SizedCopyWallBackLightIn(const WallBackLightIn* s, WallBackLightIn* d) { VersionedCopy(kBackLight, s, d); }
void SizedCopyWallAttributeIn(const WallAttributeIn* s, WallAttributeIn* d) { VersionedCopy(kAttribute, s, d); }
void SizedCopyWallTVInfo(const WallTVInfo* s, WallTVInfo* d) { VersionedCopy(kTV, s, d); }
void SizedCopyWallWindowInfoOut(const WallWindowInfoOut* s, WallWindowInfoOut* d) { VersionedCopy(kWindowInfo, s, d); }

// ---- signal, vsync, adjustment ----

CReqMonitorWallSwitchDisplaySignal::CReqMonitorWallSwitchDisplaySignal()
    : IREQ("monitorWall.switchDisplaySignalType") {
  in = new (std::nothrow) WallSignalInput();
}

void CReqMonitorWallSwitchDisplaySignal::SetRequestInfo(const ReqPublicParam* h, const WallSignalInput* r) {
  SetHeader(h);
  if (r != nullptr && in != nullptr) *in = *r;
}

bool CReqMonitorWallSwitchDisplaySignal::PackParams(Json::Value& root) {
  if (in == nullptr) return false;
  WriteWallSelector(root, object, in->channel);
  WriteComposite(root, in->compositeID);
  root["params"]["output"] = in->output;
  root["params"]["signal"] = in->signalType >= 0 && in->signalType <= 7 ? kSignalNames[in->signalType] : "";
  root["params"]["index"] = in->index;
  return true;
}

void CReqMonitorWallSetVsync::SetRequestInfo(const ReqPublicParam* h, const WallVsyncIn* r) {
  SetHeader(h);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallSetVsync::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  SetText(root["params"]["CompositeID"], in.compositeID);
  return true;
}

void CReqMonitorWallAutoAdjust::SetRequestInfo(const ReqPublicParam* h, const WallAutoAdjustIn* r) {
  SetHeader(h);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallAutoAdjust::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  if (in.compositeID == nullptr || *in.compositeID == '\0' || in.outputs == nullptr || in.outputCount <= 0)
    return false;
  WriteComposite(root, in.compositeID);
  for (int32_t i = 0; i < in.outputCount; ++i) root["params"]["outputs"][static_cast<Json::ArrayIndex>(i)] = in.outputs[i];
  return true;
}

// ---- colours ----

void CReqMonitorWallGetBackgroundColor::SetRequestInfo(const ReqPublicParam* h, int32_t ch) {
  SetHeader(h);
  channel = ch;
}

bool CReqMonitorWallGetBackgroundColor::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  return true;
}

bool CReqMonitorWallGetBackgroundColor::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  out.dwSize = sizeof out;
  std::memset(out.screen, 0, sizeof out.screen);
  std::memset(out.window, 0, sizeof out.window);
  ParseRect(JsonParams(reply, "screen"), out.screen);
  ParseRect(JsonParams(reply, "window"), out.window);
  return true;
}

void CReqMonitorWallSetBackgroundColor::SetRequestInfo(const ReqPublicParam* h, const WallBackgroundColorIn* r) {
  SetHeader(h);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallSetBackgroundColor::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  PackRect(root["params"]["screen"], in.screen);
  PackRect(root["params"]["window"], in.window);
  return true;
}

// ---- attributes ----

void CReqMonitorWallGetAttrCaps::SetRequestInfo(const ReqPublicParam* h, const char* cid, int32_t out, int32_t ch) {
  SetHeader(h);
  compositeID = cid;
  output = out;
  channel = ch;
}

bool CReqMonitorWallGetAttrCaps::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  if (compositeID == nullptr || *compositeID == '\0') return false;
  root["params"]["compositeID"] = compositeID;  // as the bytes stand
  root["params"]["output"] = output;
  return true;
}

bool CReqMonitorWallGetAttrCaps::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  std::memset(&caps, 0, sizeof caps);
  caps.dwSize = sizeof caps;
  const Json::Value& all = JsonParams(reply, "attributeCaps");
  for (int32_t t = 0; t < 5; ++t) {
    if (!all.isObject() || !all.isMember(kCapTypes[t])) continue;
    caps.types[t].supported = 1;
    int32_t count = 0;
    const char* const* names = AttributeNames(t, &count);
    const Json::Value& list = all[kCapTypes[t]];
    for (unsigned i = 0; i < ArraySize(list); ++i) {
      const std::string name = ReadText(list[i]);
      for (int32_t b = 0; b < count; ++b)
        if (names[b] != nullptr && name == names[b]) caps.types[t].mask |= 1u << b;
    }
  }
  return true;
}

void CReqMonitorWallSetAttribute::SetRequestInfo(const ReqPublicParam* h, const WallAttributeIn* r) {
  SetHeader(h);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallSetAttribute::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  if (in.compositeID == nullptr || *in.compositeID == '\0') return false;
  WriteComposite(root, in.compositeID);
  root["params"]["output"] = in.output;
  root["params"]["type"] = SignalTypeName(in.signalType);
  for (const auto& pair : in.pairs) {
    const char* name = WallAttributeName(in.signalType, pair.mask);
    if (*name != '\0') root["params"]["attribute"][name] = pair.value;
  }
  return true;
}

void CReqMonitorWallSetBackLight::SetRequestInfo(const ReqPublicParam* h, const WallBackLightIn* r) {
  SetHeader(h);
  if (r != nullptr) in = *r;
}

bool CReqMonitorWallSetBackLight::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, in.channel);
  if (in.compositeID == nullptr || *in.compositeID == '\0') return false;
  WriteComposite(root, in.compositeID);
  root["params"]["output"] = in.output;
  root["params"]["mode"] = in.mode;
  return true;
}

// ---- TV information ----

void CReqMonitorWallSetTVInfo::SetRequestInfo(const ReqPublicParam* h, const WallTVInfo* r) {
  SetHeader(h);
  if (r != nullptr) info = *r;
}

bool CReqMonitorWallSetTVInfo::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, info.channel);
  Json::Value& i = root["params"]["info"];
  i["decodeChannel"] = info.decodeChannel != 0 ? "On" : "Off";
  i["controlID"] = info.controlID != 0 ? "On" : "Off";
  i["cameraID"] = info.cameraID != 0 ? "On" : "Off";
  return true;
}

void CReqMonitorWallGetTVInfo::SetRequestInfo(const ReqPublicParam* h, int32_t ch) {
  SetHeader(h);
  channel = ch;
  info.channel = ch;
}

bool CReqMonitorWallGetTVInfo::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  return true;
}

bool CReqMonitorWallGetTVInfo::ParseParams(Json::Value& reply) {
  const Json::Value& i = JsonParams(reply, "info");
  info.decodeChannel = ReadText(JsonMember(i, "decodeChannel")) == "On" ? 1 : 0;
  info.controlID = ReadText(JsonMember(i, "controlID")) == "On" ? 1 : 0;
  info.cameraID = ReadText(JsonMember(i, "cameraID")) == "On" ? 1 : 0;
  return true;
}

// ---- window information ----

void CReqMonitorWallGetWindowInfo::SetRequestInfo(const ReqPublicParam* h, const char* cid, int32_t ch) {
  SetHeader(h);
  compositeID = cid;
  channel = ch;
}

void CReqMonitorWallGetWindowInfo::SetOutParam(const WallWindowInfoOut* o) {
  if (o != nullptr) out = *o;
}

bool CReqMonitorWallGetWindowInfo::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  if (compositeID == nullptr) return false;
  SetJsonString(root["params"]["compositeID"], compositeID, true);
  return true;
}

bool CReqMonitorWallGetWindowInfo::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  const Json::Value& params = JsonMember(reply, "params");
  if (params.isNull() || out.entries == nullptr) return false;
  const Json::Value& list = JsonMember(params, "info");
  const unsigned capacity = out.capacity > 0 ? static_cast<unsigned>(out.capacity) : 0u;
  const unsigned n = ArraySize(list) < capacity ? ArraySize(list) : capacity;
  out.count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& e = list[i];
    WallWindowInfoEntry& w = out.entries[i];
    w.enable = ReadBool01(JsonMember(e, "Enable"));
    w.state = Position(ReadText(JsonMember(e, "State")), {"Idle", "Play", "Monitor", "Tour"});
    w.netflow = ReadUInt(JsonMember(e, "Netflow"));
    w.bitrate = ReadUInt(JsonMember(e, "Bitrate"));
    w.frame = ReadUInt(JsonMember(e, "Frame"));
    w.resolution = ResolutionFromName(ReadText(JsonMember(e, "Resolution")).c_str());
    w.realTimeFrame = ReadUInt(JsonMember(e, "RealTimeFrame"));
    w.compression =
        Position(ReadText(JsonMember(e, "Compression")), {"H.264", "MPEG4", "MJPEG", "SVAC", "HIK", "H.265"});
  }
  return true;
}

// ---- display modes ----

const char* DisplayModeName(int32_t mode) {
  static const char* const names[] = {"Standard", "Highlight", "Saving"};
  return mode >= 0 && mode <= 2 ? names[mode] : names[0];
}

void FreeDisplayModeList(WallDisplayModeList* list) {
  if (list == nullptr || list->rows == nullptr) return;
  for (int32_t i = 0; i < list->capacity; ++i) {
    WallDisplayModeRow& row = list->rows[i];
    FreeAndClear(row.modes);
    row.capacity = row.count = 0;
  }
  FreeAndClear(list->rows);
  list->capacity = list->count = 0;
}

void CReqMonitorWallGetDispMode::SetRequestInfo(const ReqPublicParam* h, const WallDisplayModeGetIn* r) {
  if (h != nullptr) {
    session = h->nSessionId;
    id = h->nRequestId;
    object = h->nObjectId;
  }
  if (r != nullptr) in = *r;
}

char* CReqMonitorWallGetDispMode::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, in.channel);
  root["params"]["compositeID"] = in.compositeID != nullptr ? in.compositeID : "";
  root["params"]["output"] = in.output;
  return NewRequestText(root, length);
}

int CReqMonitorWallGetDispMode::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  FreeDisplayModeList(&list);
  list.dwSize = sizeof list;
  const Json::Value& modes = JsonParams(root, "Mode");
  if (!modes.isArray() || modes.empty()) return 0;
  const int32_t n = static_cast<int32_t>(modes.size());
  list.rows = RequestAllocOf<WallDisplayModeRow>(static_cast<size_t>(n));
  if (list.rows == nullptr) return ErrorCodeFromReply(root);
  list.capacity = list.count = n;
  for (int32_t k = 0; k < n; ++k) {
    const Json::Value& names = modes[k];
    if (!names.isArray() || names.empty()) continue;
    WallDisplayModeRow& row = list.rows[k];
    const int32_t m = static_cast<int32_t>(names.size());
    row.dwSize = sizeof row;
    row.modes = RequestAllocOf<int32_t>(static_cast<size_t>(m));
    if (row.modes == nullptr) {
      FreeDisplayModeList(&list);
      return ErrorCodeFromReply(root);
    }
    row.capacity = row.count = m;
    for (int32_t i = 0; i < m; ++i) row.modes[i] = DisplayModeIndex(ReadText(names[i]).c_str());
  }
  return 0;
}

void CReqMonitorWallGetDispMode::CopyOutParam(WallDisplayModeList* out) const {
  if (out == nullptr) return;
  if (out->rows == nullptr || out->capacity <= 0 || list.rows == nullptr) {
    out->count = 0;
    return;
  }
  out->count = std::min(out->capacity, list.count);
  for (int32_t k = 0; k < out->count; ++k) {
    WallDisplayModeRow& to = out->rows[k];
    const WallDisplayModeRow& from = list.rows[k];
    if (to.modes == nullptr || to.capacity <= 0 || from.modes == nullptr) {
      to.count = 0;
      continue;
    }
    to.count = std::min(to.capacity, from.count);
    std::memcpy(to.modes, from.modes, static_cast<size_t>(to.count) * sizeof(int32_t));
  }
}

void CReqMonitorWallSetDispMode::SetRequestInfo(const ReqPublicParam* h, const WallDisplayModeSetIn* r) {
  if (h != nullptr) {
    session = h->nSessionId;
    id = h->nRequestId;
    object = h->nObjectId;
  }
  if (r != nullptr) in = *r;
}

char* CReqMonitorWallSetDispMode::Serialize(int* length) {
  Json::Value root = WallEnvelope(GetMethodName(), session, id, object, in.channel);
  root["params"]["compositeID"] = in.compositeID != nullptr ? in.compositeID : "";
  root["params"]["output"] = in.output;
  root["params"]["Mode"] = DisplayModeName(in.mode);
  return NewRequestText(root, length);
}

int CReqMonitorWallSetDispMode::Deserialize(const char* text, int) { return ReadResultReply(text); }

// ---- screen control parameters ----

namespace {

using PE = ScreenInPortEntry;
const VMember kPortEntryMembers[] = {V_CHARS(PE, type), V_CHARS(PE, address), V_CHARS(PE, device),
                                     V_INT(PE, outputChannel)};
const VLayout kPortEntry = VLAYOUT(PE, kPortEntryMembers);
using P = ScreenInPort;
const VMember kPortMembers[] = {V_INT(P, entryCount), V_ARRAY(VKind::ArrayFull, P, entries, kPortEntry)};
const VLayout kPort = VLAYOUT(P, kPortMembers);
using SC = ScreenControlRecord;
const VMember kScreenMembers[] = {V_INT(SC, portIndex),       V_BLOCK(SC, attribute),   V_CHARS(SC, protocol),
                                  V_INT(SC, resolutionCount), V_BLOCK(SC, resolutions), V_INT(SC, screenCodeCount),
                                  V_CHARS_ARRAY(SC, screenCodes), V_INT(SC, inPortCount),
                                  V_ARRAY(VKind::ArrayFull, SC, inPorts, kPort)};
const VLayout kScreen = VLAYOUT(SC, kScreenMembers);
using SO = ScreenControlOut;
const VMember kScreenOutMembers[] = {V_NESTED(SO, params, kScreen)};
const VLayout kScreenOut = VLAYOUT(SO, kScreenOutMembers);
using SI = ScreenControlSetIn;
const VMember kScreenInMembers[] = {V_INT(SI, channel), V_INT(SI, compositeID), V_NESTED(SI, params, kScreen)};
const VLayout kScreenIn = VLAYOUT(SI, kScreenInMembers);
using DM = WallDisplayModeSetIn;
const VMember kModeInMembers[] = {V_INT(DM, channel), V_INT(DM, compositeID), V_INT(DM, output), V_INT(DM, mode)};
const VLayout kModeIn = VLAYOUT(DM, kModeInMembers);
using DG = WallDisplayModeGetIn;
const VMember kModeGetMembers[] = {V_INT(DG, channel), V_INT(DG, compositeID), V_INT(DG, output)};
const VLayout kModeGet = VLAYOUT(DG, kModeGetMembers);

int32_t Clamp(int32_t count, int32_t capacity) { return count < 0 ? 0 : count > capacity ? capacity : count; }

}  // namespace

void SizedCopyScreenControl(const ScreenControlRecord* s, ScreenControlRecord* d) { VersionedCopy(kScreen, s, d); }
void SizedCopyScreenControlOut(const ScreenControlOut* s, ScreenControlOut* d) { VersionedCopy(kScreenOut, s, d); }
void SizedCopyScreenControlIn(const ScreenControlSetIn* s, ScreenControlSetIn* d) { VersionedCopy(kScreenIn, s, d); }
void SizedCopyWallDisplayModeSetIn(const WallDisplayModeSetIn* s, WallDisplayModeSetIn* d) {
  VersionedCopy(kModeIn, s, d);
}
void SizedCopyWallDisplayModeGetIn(const WallDisplayModeGetIn* s, WallDisplayModeGetIn* d) {
  VersionedCopy(kModeGet, s, d);
}

CReqMonitorWallSetScreenControlParams::CReqMonitorWallSetScreenControlParams()
    : IREQ("monitorWall.setScreenControlParams") {
  in = RequestAllocOf<ScreenControlSetIn>();
}

CReqMonitorWallSetScreenControlParams::~CReqMonitorWallSetScreenControlParams() { FreeAndClear(in); }

void CReqMonitorWallSetScreenControlParams::SetRequestInfo(const ReqPublicParam* header, const ScreenControlSetIn* r) {
  SetHeader(header);
  if (in != nullptr && r != nullptr) std::memcpy(in, r, sizeof *in);
}

bool CReqMonitorWallSetScreenControlParams::PackParams(Json::Value& root) {
  if (in == nullptr) return false;
  WriteWallSelector(root, object, in->channel);
  Json::Value& params = root["params"];
  params["compositeID"] = "";
  SetTextPtr(params["compositeID"], in->compositeID);
  const ScreenControlRecord& r = in->params;
  Json::Value& screen = params["screenParams"];
  Json::Value& port = screen["CommPort"];
  port["PortIndex"] = r.portIndex;
  PackCommAttribute(&r.attribute, port["Attribute"]);
  SetText(port["Protocol"], r.protocol);
  // Counts past their arrays are cut to the arrays.
  const int32_t codes = Clamp(r.screenCodeCount, 256);
  for (int32_t i = 0; i < codes; ++i) SetText(port["ScreenCode"][static_cast<Json::ArrayIndex>(i)], r.screenCodes[i]);
  const int32_t resolutions = Clamp(r.resolutionCount, 64);
  for (int32_t i = 0; i < resolutions; ++i)
    screen["VideoOutputResolution"][static_cast<Json::ArrayIndex>(i)] = ResolutionToName(r.resolutions[i]);
  const int32_t ports = Clamp(r.inPortCount, 256);
  for (int32_t i = 0; i < ports; ++i) {
    const ScreenInPort& p = r.inPorts[i];
    const int32_t entries = Clamp(p.entryCount, 16);
    for (int32_t j = 0; j < entries; ++j) {
      const ScreenInPortEntry& e = p.entries[j];
      Json::Value& x = screen["ScreenInPorts"][static_cast<Json::ArrayIndex>(i)][static_cast<Json::ArrayIndex>(j)];
      SetText(x["Type"], e.type);
      SetText(x["Address"], e.address);
      SetText(x["Connection"]["Device"], e.device);
      x["Connection"]["OutputChannel"] = e.outputChannel;
    }
  }
  return true;
}

CReqMonitorWallGetScreenControlParams::CReqMonitorWallGetScreenControlParams()
    : IREQ("monitorWall.getScreenControlParams") {
  out = RequestAllocOf<ScreenControlOut>();
}

CReqMonitorWallGetScreenControlParams::~CReqMonitorWallGetScreenControlParams() { FreeAndClear(out); }

void CReqMonitorWallGetScreenControlParams::SetRequestInfo(const ReqPublicParam* header, const char* cid,
                                                            int32_t ch) {
  SetHeader(header);
  compositeID = cid != nullptr ? cid : "";
  channel = ch;
}

bool CReqMonitorWallGetScreenControlParams::PackParams(Json::Value& root) {
  WriteWallSelector(root, object, channel);
  SetJsonString(root["params"]["compositeID"], compositeID.c_str(), true);
  return true;
}

bool CReqMonitorWallGetScreenControlParams::ParseParams(Json::Value& reply) {
  const bool result = ResultTrue(reply);
  if (!result || out == nullptr) return result;
  std::memset(static_cast<void*>(out), 0, sizeof *out);
  out->dwSize = sizeof *out;
  ScreenControlRecord& r = out->params;
  r.dwSize = sizeof r;
  const Json::Value& screen = JsonParams(reply, "screenParams");
  const Json::Value& port = JsonMember(screen, "CommPort");
  if (Has(port)) {
    r.portIndex = ReadInt(JsonMember(port, "PortIndex"));
    ParseCommAttribute(JsonMember(port, "Attribute"), &r.attribute);
    GetText(JsonMember(port, "Protocol"), r.protocol);
    const Json::Value& codes = JsonMember(port, "ScreenCode");
    if (codes.isArray()) {
      r.screenCodeCount = Clamp(static_cast<int32_t>(codes.size()), 256);
      for (int32_t i = 0; i < r.screenCodeCount; ++i) GetText(codes[i], r.screenCodes[i]);
    }
  }
  const Json::Value& resolutions = JsonMember(screen, "VideoOutputResolution");
  if (resolutions.isArray()) {
    r.resolutionCount = Clamp(static_cast<int32_t>(resolutions.size()), 64);
    for (int32_t i = 0; i < r.resolutionCount; ++i)
      r.resolutions[i] = ResolutionFromName(ReadText(resolutions[i]).c_str());
  }
  const Json::Value& ports = JsonMember(screen, "ScreenInPorts");
  if (ports.isArray()) {
    r.inPortCount = Clamp(static_cast<int32_t>(ports.size()), 256);
    for (int32_t i = 0; i < r.inPortCount; ++i) {
      ScreenInPort& p = r.inPorts[i];
      p.dwSize = sizeof p;
      const Json::Value& entries = ports[i];
      p.entryCount = Clamp(entries.isArray() ? static_cast<int32_t>(entries.size()) : 0, 16);
      for (int32_t j = 0; j < p.entryCount; ++j) {
        ScreenInPortEntry& e = p.entries[j];
        e.dwSize = sizeof e;
        const Json::Value& x = entries[j];
        if (x.isNull()) continue;
        GetText(JsonMember(x, "Type"), e.type);
        GetText(JsonMember(x, "Address"), e.address);
        const Json::Value& connection = JsonMember(x, "Connection");
        if (Has(connection)) {
          GetText(JsonMember(connection, "Device"), e.device);
          e.outputChannel = ReadInt(JsonMember(connection, "OutputChannel"));
        }
      }
    }
  }
  return true;
}
