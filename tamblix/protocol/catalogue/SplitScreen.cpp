#include "protocol/catalogue/SplitScreen.h"

#include <cstddef>
#include <cstring>

#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"
#include "protocol/SplitStreamNames.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

unsigned ArraySize(const Json::Value& v) { return v.isArray() ? v.size() : 0u; }

int SplitMode(const Json::Value& v) {
  int mode = 0;
  SplitModeFromName(ReadText(v).c_str(), &mode);
  return mode;
}

// Up to `limit` split modes of an array into `modes`; the count is the
// array's size (at most `limit`).
void ReadModes(const Json::Value& list, int32_t* count, int32_t* modes, unsigned limit) {
  const unsigned n = ArraySize(list) < limit ? ArraySize(list) : limit;
  *count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) modes[i] = SplitMode(list[i]);
}

void WriteRectUnsigned(Json::Value& v, const int32_t* rect) {
  for (Json::ArrayIndex i = 0; i < 4; ++i) v[i] = static_cast<uint32_t>(rect[i]);
}

const VMember kCapsMembers[] = {
    V_INT(SplitCapsRecord, modeCount),       V_BLOCK(SplitCapsRecord, modes),
    V_INT(SplitCapsRecord, displaySources),  V_INT(SplitCapsRecord, freeWindowCount),
    V_INT(SplitCapsRecord, monitorCollection), V_INT(SplitCapsRecord, displayTypeMask),
    V_INT(SplitCapsRecord, pipModeCount),    V_BLOCK(SplitCapsRecord, pipModes),
    V_BLOCK(SplitCapsRecord, inputChannels), V_INT(SplitCapsRecord, inputChannelCount),
    V_INT(SplitCapsRecord, bootModeCount),   V_BLOCK(SplitCapsRecord, bootModes)};
const VLayout kCaps = VLAYOUT(SplitCapsRecord, kCapsMembers);
const VMember kOpenMembers[] = {V_INT(SplitOpenWindowRecord, channel), V_BLOCK(SplitOpenWindowRecord, rect),
                                V_INT(SplitOpenWindowRecord, directable)};
const VLayout kOpen = VLAYOUT(SplitOpenWindowRecord, kOpenMembers);
const VMember kSetRectMembers[] = {V_INT(SplitSetRectRecord, channel), V_INT(SplitSetRectRecord, window),
                                   V_BLOCK(SplitSetRectRecord, rect), V_INT(SplitSetRectRecord, directable)};
const VLayout kSetRect = VLAYOUT(SplitSetRectRecord, kSetRectMembers);
const VMember kHighLightMembers[] = {V_INT(SplitHighLightRecord, reserved), V_INT(SplitHighLightRecord, window),
                                     V_INT(SplitHighLightRecord, enable), V_BLOCK(SplitHighLightRecord, color),
                                     V_INT(SplitHighLightRecord, blinkTimes),
                                     V_INT(SplitHighLightRecord, blinkInterval)};
const VLayout kHighLight = VLAYOUT(SplitHighLightRecord, kHighLightMembers);
const VMember kRectMembers[] = {V_BLOCK(SplitRectRecord, rect)};
const VLayout kRect = VLAYOUT(SplitRectRecord, kRectMembers);
// Two values a field each, before the ones the requests read.
#define TWO_RESERVED(R) VInt(offsetof(R, reserved)), VInt(offsetof(R, reserved) + 4)
const VMember kConfigMembers[] = {TWO_RESERVED(SplitConfigRecord), V_INT(SplitConfigRecord, workMode)};
const VLayout kConfig = VLAYOUT(SplitConfigRecord, kConfigMembers);
const VMember kDockMembers[] = {V_BLOCK(SplitDockRecord, reserved), V_INT(SplitDockRecord, window),
                                V_INT(SplitDockRecord, dock)};
const VLayout kDock = VLAYOUT(SplitDockRecord, kDockMembers);
const VMember kBackgroundMembers[] = {V_INT(SplitBackgroundRecord, enable), V_CHARS(SplitBackgroundRecord, name)};
const VLayout kBackground = VLAYOUT(SplitBackgroundRecord, kBackgroundMembers);
const VMember kBackgroundSettingMembers[] = {V_INT(SplitBackgroundSetting, reserved),
                                             V_INT(SplitBackgroundSetting, enable), V_INT(SplitBackgroundSetting, name)};
const VLayout kBackgroundSetting = VLAYOUT(SplitBackgroundSetting, kBackgroundSettingMembers);
const VMember kPlayerQueryMembers[] = {TWO_RESERVED(SplitPlayerQuery), V_INT(SplitPlayerQuery, type),
                                       V_INT(SplitPlayerQuery, window)};
const VLayout kPlayerQuery = VLAYOUT(SplitPlayerQuery, kPlayerQueryMembers);
const VMember kPlayerMembers[] = {V_INT(SplitPlayerRecord, player)};
const VLayout kPlayer = VLAYOUT(SplitPlayerRecord, kPlayerMembers);
const VMember kZOrderMembers[] = {V_INT(ZOrderEntry, window), V_INT(ZOrderEntry, zorder)};
const VLayout kZOrder = VLAYOUT(ZOrderEntry, kZOrderMembers);
const VMember kOpenedMembers[] = {V_INT(OpenedWindowInfo, window), V_INT(OpenedWindowInfo, zorder),
                                  V_CHARS(OpenedWindowInfo, controlID)};
const VLayout kOpened = VLAYOUT(OpenedWindowInfo, kOpenedMembers);
const VMember kOpenWindowsMembers[] = {TWO_RESERVED(SplitOpenWindowsInput), V_INT(SplitOpenWindowsInput, rectCount),
                                       V_INT(SplitOpenWindowsInput, rects), V_INT(SplitOpenWindowsInput, directable)};
const VLayout kOpenWindows = VLAYOUT(SplitOpenWindowsInput, kOpenWindowsMembers);
#undef TWO_RESERVED
const VMember kWindowRectMembers[] = {V_INT(SplitWindowRectRecord, unused), V_INT(SplitWindowRectRecord, window),
                                      V_BLOCK(SplitWindowRectRecord, rect)};
const VLayout kWindowRect = VLAYOUT(SplitWindowRectRecord, kWindowRectMembers);

}  // namespace

void SizedCopySplitCaps(const SplitCapsRecord* s, SplitCapsRecord* d) { VersionedCopy(kCaps, s, d); }
void SizedCopySplitOpenWindow(const SplitOpenWindowRecord* s, SplitOpenWindowRecord* d) {
  VersionedCopy(kOpen, s, d);
}
void SizedCopySplitSetRect(const SplitSetRectRecord* s, SplitSetRectRecord* d) { VersionedCopy(kSetRect, s, d); }
void SizedCopySplitHighLight(const SplitHighLightRecord* s, SplitHighLightRecord* d) {
  VersionedCopy(kHighLight, s, d);
}
void SizedCopySplitRect(const SplitRectRecord* s, SplitRectRecord* d) { VersionedCopy(kRect, s, d); }
void SizedCopySplitConfig(const SplitConfigRecord* s, SplitConfigRecord* d) { VersionedCopy(kConfig, s, d); }
void SizedCopySplitDock(const SplitDockRecord* s, SplitDockRecord* d) { VersionedCopy(kDock, s, d); }
void SizedCopySplitBackground(const SplitBackgroundRecord* s, SplitBackgroundRecord* d) {
  VersionedCopy(kBackground, s, d);
}
void SizedCopySplitBackgroundSetting(const SplitBackgroundSetting* s, SplitBackgroundSetting* d) {
  VersionedCopy(kBackgroundSetting, s, d);
}
void SizedCopySplitPlayerQuery(const SplitPlayerQuery* s, SplitPlayerQuery* d) { VersionedCopy(kPlayerQuery, s, d); }
void SizedCopySplitPlayer(const SplitPlayerRecord* s, SplitPlayerRecord* d) { VersionedCopy(kPlayer, s, d); }
void SizedCopyZOrderEntry(const ZOrderEntry* s, ZOrderEntry* d) { VersionedCopy(kZOrder, s, d); }
void SizedCopyOpenedWindowInfo(const OpenedWindowInfo* s, OpenedWindowInfo* d) { VersionedCopy(kOpened, s, d); }
void SizedCopySplitOpenWindowsInput(const SplitOpenWindowsInput* s, SplitOpenWindowsInput* d) {
  VersionedCopy(kOpenWindows, s, d);
}
void SizedCopySplitWindowRect(const SplitWindowRectRecord* s, SplitWindowRectRecord* d) {
  VersionedCopy(kWindowRect, s, d);
}

void SplitPdu::SetIds(const ReqPublicParam* header) {
  if (header == nullptr) return;
  session = header->nSessionId;
  id = header->nRequestId;
  object = header->nObjectId;
}

// ---- destroy, caps, modes ----

void CReqSplitDestroy::SetRequestInfo(uint32_t s, uint32_t i, uint32_t o) {
  session = s;
  id = i;
  object = o;
}

char* CReqSplitDestroy::Serialize(int* length) {
  Json::Value root;
  root["method"] = "split.destroy";
  root["session"] = session;
  root["id"] = id;
  root["object"] = object;  // also when 0
  root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqSplitDestroy::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code, &result);
  return code;
}

void CReqSplitGetCaps::SetRequestInfo(uint32_t s, uint32_t i, uint32_t o, uint32_t channel, const char* cid) {
  session = s;
  id = i;
  object = o;
  selector.Set(channel, cid);
}

char* CReqSplitGetCaps::Serialize(int* length) {
  Json::Value root = SplitEnvelope("split.getCaps", session, id, object, selector.channel, selector.compositeID);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqSplitGetCaps::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadSplitReply(text, root, &code)) return code;
  std::memset(&caps, 0, sizeof caps);
  caps.dwSize = sizeof caps;
  const Json::Value& c = JsonParams(root, "caps");
  caps.displaySources = ReadInt(JsonMember(c, "DisplaySources"));
  const Json::Value& modes = JsonMember(c, "Modes");
  const unsigned n = ArraySize(modes) < 64 ? ArraySize(modes) : 64;
  caps.modeCount = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n && Has(modes[i]); ++i) caps.modes[i] = SplitMode(modes[i]);
  caps.freeWindowCount = ReadInt(JsonMember(c, "FreeWindowCount"));
  caps.monitorCollection = ReadInt(JsonMember(c, "SupportedMonitorCollection"));
  const Json::Value& types = JsonMember(c, "DisplayTypes");
  for (unsigned i = 0; i < ArraySize(types); ++i) {
    const std::string t = ReadText(types[i]);
    if (t == "PIP") caps.displayTypeMask |= 2u;
    if (t == "General") caps.displayTypeMask |= 1u;
  }
  ReadModes(JsonMember(c, "PIPModes"), &caps.pipModeCount, caps.pipModes, 64);
  ReadModes(JsonMember(c, "BootModes"), &caps.bootModeCount, caps.bootModes, 64);
  const Json::Value& inputs = JsonMember(c, "InputChannels");
  const unsigned k = ArraySize(inputs) < 256 ? ArraySize(inputs) : 256;
  caps.inputChannelCount = static_cast<int32_t>(k);
  for (unsigned i = 0; i < k; ++i) caps.inputChannels[i] = ReadInt(inputs[i]);
  return 0;
}

void CReqSplitGetMode::SetRequestInfo(uint32_t s, uint32_t i, uint32_t o, uint32_t channel, const char* cid) {
  session = s;
  id = i;
  object = o;
  selector.Set(channel, cid);
}

char* CReqSplitGetMode::Serialize(int* length) {
  Json::Value root = SplitEnvelope("split.getMode", session, id, object, selector.channel, selector.compositeID);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqSplitGetMode::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadSplitReply(text, root, &code)) return code;
  const Json::Value& p = JsonMember(root, "params");
  if (!p.isObject()) return ErrorCodeFromReply(root);
  group = ReadInt(JsonMember(p, "group"));
  mode = SplitMode(JsonMember(p, "mode"));
  const Json::Value& type = JsonMember(p, "displayType");
  if (type.isString()) {
    const std::string t = type.asString();
    if (t == "PIP") displayType = 2;
    if (t == "General") displayType = 1;
    if (t == "Custom") displayType = 3;
  }
  return 0;
}

void CReqSplitSetMode::SetRequestInfo(uint32_t s, uint32_t i, uint32_t o, int32_t m, int32_t g, int32_t type,
                                      uint32_t channel, const char* cid) {
  session = s;
  id = i;
  object = o;
  mode = m;
  group = g;
  displayType = type;
  selector.Set(channel, cid);
}

char* CReqSplitSetMode::Serialize(int* length) {
  Json::Value root = SplitEnvelope("split.setMode", session, id, object, selector.channel, selector.compositeID);
  root["params"]["mode"] = SplitModeName(mode);
  root["params"]["group"] = group;
  if (displayType == 2) root["params"]["displayType"] = "PIP";
  if (displayType == 3) root["params"]["displayType"] = "Custom";
  return NewRequestText(root, length);
}

int CReqSplitSetMode::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code, &result);
  return code;
}

void CReqSplitGroupCount::SetRequestInfo(const ReqPublicParam* h, int32_t m, uint32_t channel, const char* cid) {
  SetIds(h);
  mode = m;
  selector.Set(channel, cid);
}

char* CReqSplitGroupCount::Serialize(int* length) {
  Json::Value root =
      SplitEnvelope("split.getGroupCount", session, id, object, selector.channel, selector.compositeID);
  root["params"]["mode"] = SplitModeName(mode);
  return NewRequestText(root, length);
}

int CReqSplitGroupCount::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadSplitReply(text, root, &code)) return code;
  count = ReadInt(JsonParams(root, "count"));
  return 0;
}

// ---- windows ----

void CReqSplitOpenWindow::SetRequestInfo(const ReqPublicParam* h, const SplitOpenWindowRecord* r, const char* cid) {
  SetIds(h);
  if (r != nullptr) open = *r;
  CopyCompositeID(compositeID, cid);
}

char* CReqSplitOpenWindow::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, static_cast<uint32_t>(open.channel),
                                   compositeID, true);
  WriteRectUnsigned(root["params"]["rect"], open.rect);
  root["params"]["directable"] = open.directable != 0;
  return NewRequestText(root, length);
}

int CReqSplitOpenWindow::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadSplitReply(text, root, &code)) return code;
  window = ReadUInt(JsonParams(root, "window"));
  zorder = ReadUInt(JsonParams(root, "zorder"));
  return 0;
}

void CReqSplitGetRect::SetRequestInfo(const ReqPublicParam* h, int32_t w, uint32_t channel, const char* cid) {
  SetIds(h);
  window = w;
  selector.Set(channel, cid);
}

char* CReqSplitGetRect::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, selector.channel, selector.compositeID);
  root["params"]["window"] = static_cast<uint32_t>(window);
  return NewRequestText(root, length);
}

int CReqSplitGetRect::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadSplitReply(text, root, &code)) return code;
  rect.dwSize = sizeof rect;
  ParseIntArray4(JsonParams(root, "rect"), rect.rect);
  return 0;
}

void CReqSplitSetRect::SetRequestInfo(const ReqPublicParam* h, const SplitSetRectRecord* r, const char* cid) {
  SetIds(h);
  if (r != nullptr) set = *r;
  CopyCompositeID(compositeID, cid);
}

char* CReqSplitSetRect::Serialize(int* length) {
  Json::Value root =
      SplitEnvelope(GetMethodName(), session, id, object, static_cast<uint32_t>(set.channel), compositeID, true);
  root["params"]["window"] = static_cast<uint32_t>(set.window);
  WriteRectUnsigned(root["params"]["rect"], set.rect);
  root["params"]["directable"] = set.directable != 0;
  return NewRequestText(root, length);
}

int CReqSplitSetRect::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code);
  return code;
}

void CReqSplitSetTopWindow::SetRequestInfo(const ReqPublicParam* h, int32_t r, int32_t c, int32_t w,
                                           const char* cid) {
  SetIds(h);
  reserved = r;
  channel = c;
  window = w;
  CopyCompositeID(compositeID, cid);
}

char* CReqSplitSetTopWindow::Serialize(int* length) {
  Json::Value root =
      SplitEnvelope(GetMethodName(), session, id, object, static_cast<uint32_t>(channel), compositeID, true);
  root["params"]["window"] = window;
  return NewRequestText(root, length);
}

int CReqSplitSetTopWindow::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  if (!ReadSplitReply(text, root, &code)) return code;
  zorders.clear();
  const Json::Value& list = JsonParams(root, "zorders");
  for (unsigned i = 0; i < ArraySize(list); ++i)
    zorders.push_back(ZOrderEntry{sizeof(ZOrderEntry), ReadUInt(JsonMember(list[i], "window")), ReadUInt(JsonMember(list[i], "zorder"))});
  return 0;
}

// ---- collections ----

void CReqSplitSaveCollection::SetRequestInfo(const ReqPublicParam* h, const char* n, uint32_t channel,
                                             const char* cid) {
  SetIds(h);
  name = n;
  selector.Set(channel, cid);
}

char* CReqSplitSaveCollection::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, selector.channel, selector.compositeID);
  SetJsonString(root["params"]["name"], name != nullptr ? name : "", true);
  return NewRequestText(root, length);
}

int CReqSplitSaveCollection::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code);
  return code;
}

char* CReqSplitLoadCollection::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, selector.channel, selector.compositeID);
  root["object"] = object;
  SetJsonString(root["params"]["name"], name != nullptr ? name : "", true);
  return NewRequestText(root, length);
}

void CReqSplitDeleteCollection::SetRequestInfo(const ReqPublicParam* h, const char* const* list, int32_t count,
                                               uint32_t channel, const char* cid) {
  SetIds(h);
  if (list != nullptr) {
    names.clear();
    for (int32_t i = 0; i < count; ++i) names.emplace_back(list[i] != nullptr ? list[i] : "");
  }
  selector.Set(channel, cid);
}

char* CReqSplitDeleteCollection::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, selector.channel, selector.compositeID);
  Json::Value& list = root["params"]["names"];
  Json::ArrayIndex i = 0;
  for (const std::string& n : names) SetJsonString(list[i++], n.c_str(), true);
  return NewRequestText(root, length);
}

int CReqSplitDeleteCollection::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code);
  return code;
}

void CReqSplitGetCollectionNames::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetIds(h);
  selector.Set(channel, cid);
}

char* CReqSplitGetCollectionNames::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, selector.channel, selector.compositeID);
  if (object != 0) root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqSplitGetCollectionNames::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  names.clear();
  if (!ResultTrue(root)) return ErrorCodeFromReply(root);
  const Json::Value& list = JsonParams(root, "names");
  // Names are read back whole: the list holds its own strings, with no
  // field to cut them to.
  for (unsigned i = 0; i < ArraySize(list); ++i)
    names.push_back(list[i].isString() ? Utf8ToAnsiString(list[i].asCString()) : std::string());
  return 0;
}

void CReqSplitSetCollectionName::SetRequestInfo(const ReqPublicParam* h, const char* o, const char* n,
                                                uint32_t channel, const char* cid) {
  SetIds(h);
  oldName = o;
  newName = n;
  selector.Set(channel, cid);
}

char* CReqSplitSetCollectionName::Serialize(int* length) {
  Json::Value root = SplitEnvelope(GetMethodName(), session, id, object, selector.channel, selector.compositeID);
  SetJsonString(root["params"]["oldName"], oldName != nullptr ? oldName : "", true);
  SetJsonString(root["params"]["newName"], newName != nullptr ? newName : "", true);
  return NewRequestText(root, length);
}

int CReqSplitSetCollectionName::Deserialize(const char* text, int) {
  Json::Value root;
  int code = 0;
  ReadSplitReply(text, root, &code);
  return code;
}

// ---- hooked requests ----

CReqSplitInstance::CReqSplitInstance(int32_t ch) : IREQ("split.factory.instance"), channel(ch) {}
CReqSplitInstance::CReqSplitInstance(const char* cid)
    : IREQ("split.factory.instanceByCompositeID"), compositeID(cid) {}

bool CReqSplitInstance::PackParams(Json::Value& root) {
  if (compositeID != nullptr)
    SetJsonString(root["params"]["compositeID"], compositeID, true);
  else
    root["params"]["channel"] = channel;
  return true;
}

bool CReqSplitInstance::ParseParams(Json::Value& reply) {
  object = ReadUInt(JsonMember(reply, "result"));
  return object != 0;
}

void CReqSplitConfig::SetRequestInfo(const ReqPublicParam* h, const SplitConfigRecord* r, uint32_t channel,
                                     const char* cid) {
  SetInfo(h, channel, cid);
  if (r != nullptr) config = *r;
}

bool CReqSplitConfig::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["config"]["WorkMode"] = config.workMode == 1 ? "Local" : config.workMode == 2 ? "Replay" : "";
  return true;
}

void CReqSplitCloseWindow::SetRequestInfo(const ReqPublicParam* h, int32_t w, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
  window = w;
}

bool CReqSplitCloseWindow::PackParams(Json::Value& root) {
  root["params"]["window"] = window;
  Select(root);
  return true;
}

bool CReqSplitCloseWindow::ParseParams(Json::Value& reply) {
  result = ResultTrue(reply);
  return result;
}

void CReqSplitDockControl::SetRequestInfo(const ReqPublicParam* h, const SplitDockRecord* r, uint32_t channel,
                                          const char* cid) {
  SetInfo(h, channel, cid);
  if (r != nullptr) dock = *r;
}

bool CReqSplitDockControl::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window"] = dock.window;
  root["params"]["dock"] = dock.dock == 1;
  return true;
}

bool CReqSplitDockControl::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

void CReqSplitExchangeSource::SetRequestInfo(const ReqPublicParam* h, int32_t w1, int32_t w2, uint32_t channel,
                                             const char* cid) {
  SetInfo(h, channel, cid);
  window1 = w1;
  window2 = w2;
}

bool CReqSplitExchangeSource::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window1"] = window1;
  root["params"]["window2"] = window2;
  return true;
}

bool CReqSplitExchangeSource::ParseParams(Json::Value& reply) {
  result = ResultTrue(reply);
  return result;
}

void CReqSplitSetHighLight::SetRequestInfo(const ReqPublicParam* h, const SplitHighLightRecord* r, uint32_t channel,
                                           const char* cid) {
  SetInfo(h, channel, cid);
  if (r != nullptr) highLight = *r;
}

bool CReqSplitSetHighLight::PackParams(Json::Value& root) {
  Select(root);
  Json::Value& p = root["params"];
  p["window"] = highLight.window;
  p["enable"] = highLight.enable == 1;
  for (Json::ArrayIndex i = 0; i < 4; ++i) p["color"][i] = highLight.color[i];
  p["blinkTimes"] = highLight.blinkTimes;
  p["blinkInterval"] = highLight.blinkInterval;
  return true;
}

bool CReqSplitSetHighLight::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

void CReqSplitGetDecoderPolicy::SetRequestInfo(const ReqPublicParam* h, int32_t w, uint32_t channel,
                                               const char* cid) {
  SetInfo(h, channel, cid);
  window = w;
}

bool CReqSplitGetDecoderPolicy::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window"] = window;
  return true;
}

bool CReqSplitGetDecoderPolicy::ParseParams(Json::Value& reply) {
  policy = ReadInt(JsonParams(reply, "policy"));
  return true;
}

void CReqSplitSetDecoderPolicy::SetRequestInfo(const ReqPublicParam* h, int32_t w, int32_t p, uint32_t channel,
                                               const char* cid) {
  SetInfo(h, channel, cid);
  window = w;
  policy = p;
}

bool CReqSplitSetDecoderPolicy::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window"] = window;
  root["params"]["policy"] = policy;
  return true;
}

void CReqSplitGetPushInfo::SetRequestInfo(const ReqPublicParam* h, int32_t w) {
  SetHeader(h);
  window = w;
}

bool CReqSplitGetPushInfo::PackParams(Json::Value& root) {
  root["params"]["window"] = window;
  return true;
}

bool CReqSplitGetPushInfo::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  port = ReadInt(JsonMember(JsonParams(reply, "info"), "port"));
  return true;
}

void CReqSplitGetPlayer::SetRequestInfo(const ReqPublicParam* h, const SplitPlayerQuery* r, uint32_t channel,
                                        const char* cid) {
  SetInfo(h, channel, cid);
  if (r != nullptr) query = *r;
}

bool CReqSplitGetPlayer::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["type"] = query.type == 1 ? "fileListPlayer" : query.type == 2 ? "filePlayer" : "";
  root["params"]["window"] = query.window;
  return true;
}

bool CReqSplitGetPlayer::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  player.player = ReadUInt(JsonParams(reply, "player"));
  return true;
}

void CReqSplitGetBackground::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
}

bool CReqSplitGetBackground::PackParams(Json::Value& root) {
  Select(root);
  return true;
}

bool CReqSplitGetBackground::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  std::memset(&background, 0, sizeof background);
  background.dwSize = sizeof background;
  background.enable = ReadInt(JsonParams(reply, "enable"));
  GetText(JsonParams(reply, "name"), background.name);
  return true;
}

void CReqSplitSetBackground::SetRequestInfo(const ReqPublicParam* h, const SplitBackgroundSetting* r,
                                            uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
  if (r != nullptr) setting = *r;
}

bool CReqSplitSetBackground::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["enable"] = setting.enable != 0;
  root["params"]["name"] = Json::Value();
  SetTextPtr(root["params"]["name"], setting.name);
  return true;
}

void CReqSplitOpenWindows::SetRequestInfo(const ReqPublicParam* h, const SplitOpenWindowsInput* in,
                                          uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
  if (in == nullptr || in->rects == nullptr || in->rectCount <= 0) return;
  rects.clear();
  for (int32_t i = 0; i < in->rectCount; ++i)
    rects.push_back({in->rects[i][0], in->rects[i][1], in->rects[i][2], in->rects[i][3]});
  directable = in->directable != 0;
}

bool CReqSplitOpenWindows::PackParams(Json::Value& root) {
  if (rects.empty()) return false;
  Select(root);
  root["params"]["directable"] = directable;
  Json::Value& list = root["params"]["rects"];
  for (Json::ArrayIndex i = 0; i < rects.size(); ++i) PackRectInts(list[i], rects[i].data());
  return true;
}

bool CReqSplitOpenWindows::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  windows.clear();
  const Json::Value& list = JsonParams(reply, "windows");
  for (unsigned i = 0; i < ArraySize(list); ++i) {
    OpenedWindowInfo w{};
    w.dwSize = sizeof w;
    w.window = ReadInt(JsonMember(list[i], "window"));
    w.zorder = ReadInt(JsonMember(list[i], "zorder"));
    GetText(JsonMember(list[i], "ControlID"), w.controlID);
    windows.push_back(w);
  }
  return true;
}

// ---- tours ----

void CReqSplitEnableTour::SetRequestInfo(const ReqPublicParam* h, bool e, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
  enable = e;
}

bool CReqSplitEnableTour::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["enable"] = enable;
  return true;
}

void CReqSplitIsTourEnabled::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
}

bool CReqSplitIsTourEnabled::PackParams(Json::Value& root) {
  Select(root);
  return true;
}

bool CReqSplitIsTourEnabled::ParseParams(Json::Value& reply) {
  enable = ReadBool(JsonParams(reply, "enable"));
  return ResultTrue(reply);
}

void CReqSplitIsTourStarted::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
}

bool CReqSplitIsTourStarted::PackParams(Json::Value& root) {
  Select(root);
  return true;
}

bool CReqSplitIsTourStarted::ParseParams(Json::Value& reply) {
  started = ReadBool(JsonParams(reply, "started"));
  return ResultTrue(reply);
}

void CReqSplitAttachTour::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
}

bool CReqSplitAttachTour::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["proc"] = session;
  return true;
}

bool PackSplitWindowRect(Json::Value& object, const SplitWindowRectRecord* record) {
  if (record == nullptr) return false;
  object["window"] = record->window;
  PackRectInts(object["rect"], record->rect);
  return true;
}
