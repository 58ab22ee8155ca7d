#include "protocol/catalogue/WallDisplay.h"

#include <cstring>
#include <new>
#include <string>

#include "Utils/NameTables.h"
#include "protocol/ParamConvert.h"
#include "protocol/catalogue/MonitorWall.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

const Json::Value& M(const Json::Value& v, const char* name) { return JsonMember(v, name); }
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
  info.decodeChannel = ReadText(M(i, "decodeChannel")) == "On" ? 1 : 0;
  info.controlID = ReadText(M(i, "controlID")) == "On" ? 1 : 0;
  info.cameraID = ReadText(M(i, "cameraID")) == "On" ? 1 : 0;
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
  const Json::Value& params = M(reply, "params");
  if (params.isNull() || out.entries == nullptr) return false;
  const Json::Value& list = M(params, "info");
  const unsigned capacity = out.capacity > 0 ? static_cast<unsigned>(out.capacity) : 0u;
  const unsigned n = ArraySize(list) < capacity ? ArraySize(list) : capacity;
  out.count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& e = list[i];
    WallWindowInfoEntry& w = out.entries[i];
    w.enable = ReadBool01(M(e, "Enable"));
    w.state = Position(ReadText(M(e, "State")), {"Idle", "Play", "Monitor", "Tour"});
    w.netflow = ReadUInt(M(e, "Netflow"));
    w.bitrate = ReadUInt(M(e, "Bitrate"));
    w.frame = ReadUInt(M(e, "Frame"));
    w.resolution = ResolutionFromName(ReadText(M(e, "Resolution")).c_str());
    w.realTimeFrame = ReadUInt(M(e, "RealTimeFrame"));
    w.compression =
        Position(ReadText(M(e, "Compression")), {"H.264", "MPEG4", "MJPEG", "SVAC", "HIK", "H.265"});
  }
  return true;
}
