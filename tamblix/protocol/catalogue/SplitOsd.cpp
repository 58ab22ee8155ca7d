#include "protocol/catalogue/SplitOsd.h"

#include <cstddef>
#include <cstring>
#include <new>
#include <string>

#include "protocol/PointArrays.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

unsigned ArraySize(const Json::Value& v) { return v.isArray() ? v.size() : 0u; }

const char* const kTypes[] = {"Text", "Icon", "Time", "Week", "Date", "DateWeek", "DateTime", "WeekTime", "DateWeekTime"};
const char* const kAligns[] = {"Left", "Center", "Right"};
const char* const kRolls[] = {"L2R", "R2L", "T2B", "B2T"};
const char* const kAudioModes[] = {"Auto", "DisableAll", "ForceOne", "EnableOne", "DisableOne", "Multi"};

template <size_t N>
int32_t FromName(const Json::Value& v, const char* const (&names)[N]) {
  const std::string text = ReadText(v);
  for (size_t i = 0; i < N; ++i)
    if (text == names[i]) return static_cast<int32_t>(i);
  return 0;
}
template <size_t N>
const char* ToName(int32_t value, const char* const (&names)[N]) {
  return value >= 0 && static_cast<size_t>(value) < N ? names[value] : names[0];
}

void ReadColor(const Json::Value& v, int32_t* color) {
  for (unsigned i = 0; i < 4; ++i) color[i] = ReadInt(JsonItem(v, i));
}
void WriteInts(Json::Value& v, const int32_t* values) {
  for (Json::ArrayIndex i = 0; i < 4; ++i) v[i] = values[i];
}

const VMember kEntryMembers[] = {
    V_INT(WallOsdEntry, enable),          V_BLOCK(WallOsdEntry, frontColor),     V_BLOCK(WallOsdEntry, backColor),
    V_BLOCK(WallOsdEntry, foregroundRect), V_BLOCK(WallOsdEntry, backgroundRect), V_INT(WallOsdEntry, isRoll),
    V_INT(WallOsdEntry, rollMode),        V_INT(WallOsdEntry, rollSpeed),        V_INT(WallOsdEntry, font),
    V_INT(WallOsdEntry, textAlign),       V_INT(WallOsdEntry, type),             V_BLOCK(WallOsdEntry, reserved),
    V_CHARS(WallOsdEntry, content),       V_INT(WallOsdEntry, pitch),            V_CHARS(WallOsdEntry, fontType)};
const VLayout kEntry = VLAYOUT(WallOsdEntry, kEntryMembers);
const VMember kRecordMembers[] = {V_INT(SplitOsdRecord, count),
                                  V_ARRAY(VKind::ArrayFull, SplitOsdRecord, entries, kEntry)};
const VLayout kRecord = VLAYOUT(SplitOsdRecord, kRecordMembers);
const VMember kSettingMembers[] = {V_INT(SplitOsdSetting, channel), V_INT(SplitOsdSetting, window),
                                   V_INT(SplitOsdSetting, count),
                                   V_ARRAY(VKind::ArrayFull, SplitOsdSetting, entries, kEntry)};
const VLayout kSetting = VLAYOUT(SplitOsdSetting, kSettingMembers);
const VMember kAudioMembers[] = {V_INT(SplitAudioOutput, mode), V_INT(SplitAudioOutput, window),
                                 V_POINTER_ARRAY_PLAIN(VKind::PointerArray, SplitAudioOutput, windows, capacity, count)};
const VLayout kAudio = VLAYOUT(SplitAudioOutput, kAudioMembers);
using SA = SplitSourceAttribute;
const VMember kAttributeMembers[] = {V_BLOCK(SA, reserved),   V_INT(SA, window),     V_INT(SA, brightness),
                                     V_INT(SA, contrast),     V_INT(SA, saturation), V_INT(SA, equaliser),
                                     V_INT(SA, reserved2),    V_BLOCK(SA, margins),  V_BLOCK(SA, reserved3)};
const VLayout kAttribute = VLAYOUT(SA, kAttributeMembers);

}  // namespace

void SizedCopyWallOsdEntry(const WallOsdEntry* s, WallOsdEntry* d) { VersionedCopy(kEntry, s, d); }
void SizedCopySplitAudioOutput(const SplitAudioOutput* s, SplitAudioOutput* d) { VersionedCopy(kAudio, s, d); }
void SizedCopySplitSourceAttribute(const SplitSourceAttribute* s, SplitSourceAttribute* d) {
  VersionedCopy(kAttribute, s, d);
}
void SizedCopySplitOsdRecord(const SplitOsdRecord* s, SplitOsdRecord* d) { VersionedCopy(kRecord, s, d); }
void SizedCopySplitOsdSetting(const SplitOsdSetting* s, SplitOsdSetting* d) { VersionedCopy(kSetting, s, d); }

// ---- OSD ----

CReqSplitGetOSD::CReqSplitGetOSD() : SplitReq("split.getOSD") { osd = RequestAllocOf<SplitOsdRecord>(); }
CReqSplitGetOSD::~CReqSplitGetOSD() { RequestFree(osd); }

void CReqSplitGetOSD::SetRequestInfo(const ReqPublicParam* h, int32_t w, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
  window = w;
}

bool CReqSplitGetOSD::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window"] = window;
  return true;
}

bool CReqSplitGetOSD::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply) || osd == nullptr) return false;
  std::memset(osd, 0, sizeof *osd);
  osd->dwSize = sizeof *osd;
  const Json::Value& list = JsonParams(reply, "OSD");
  const unsigned n = ArraySize(list) < 256 ? ArraySize(list) : 256;
  osd->count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) {
    WallOsdEntry& e = osd->entries[i];
    e.dwSize = sizeof e;
    const Json::Value& v = list[i];
    if (v.isNull()) continue;
    e.enable = ReadInt(JsonMember(v, "Enable"));
    ReadColor(JsonMember(v, "FrontColor"), e.frontColor);
    ReadColor(JsonMember(v, "BackColor"), e.backColor);
    ParseIntArray4(JsonMember(v, "ForegroundRect"), e.foregroundRect);
    ParseIntArray4(JsonMember(v, "BackgroundRect"), e.backgroundRect);
    e.type = static_cast<uint8_t>(FromName(JsonMember(v, "Type"), kTypes));
    GetText(JsonMember(v, "Content"), e.content);
    e.font = static_cast<uint8_t>(ReadUInt(JsonMember(v, "Font")));
    e.textAlign = static_cast<uint8_t>(FromName(JsonMember(v, "TextAlign"), kAligns));
    e.isRoll = ReadInt(JsonMember(v, "IsRoll"));
    e.rollMode = static_cast<uint8_t>(FromName(JsonMember(v, "RollMode"), kRolls));
    e.rollSpeed = static_cast<uint8_t>(ReadInt(JsonMember(v, "RollSpeed")));
    e.pitch = tamblix::LenientFloat(JsonMember(v, "Pitch"));
    GetText(JsonMember(v, "FontType"), e.fontType);
  }
  return true;
}

CReqSplitSetOSD::CReqSplitSetOSD() : IREQ("split.setOSD") { setting = RequestAllocOf<SplitOsdSetting>(); }
CReqSplitSetOSD::~CReqSplitSetOSD() { RequestFree(setting); }

void CReqSplitSetOSD::SetRequestInfo(const ReqPublicParam* h, const SplitOsdSetting* r, const char* cid) {
  SetHeader(h);
  if (r != nullptr && setting != nullptr) std::memcpy(setting, r, sizeof *setting);
  CopyCompositeID(compositeID, cid);
}

bool CReqSplitSetOSD::PackParams(Json::Value& root) {
  if (setting == nullptr) return false;
  WriteSelector(root, object, static_cast<uint32_t>(setting->channel), compositeID, true);
  Json::Value& p = root["params"];
  p["window"] = setting->window;
  const int32_t n = setting->count < 0 ? 0 : setting->count > 256 ? 256 : setting->count;
  for (int32_t i = 0; i < n; ++i) {
    const WallOsdEntry& e = setting->entries[i];
    Json::Value& o = p["OSD"][static_cast<Json::ArrayIndex>(i)];
    o["Enable"] = e.enable != 0;
    WriteInts(o["FrontColor"], e.frontColor);
    WriteInts(o["BackColor"], e.backColor);
    WriteInts(o["ForegroundRect"], e.foregroundRect);
    WriteInts(o["BackgroundRect"], e.backgroundRect);
    o["Type"] = ToName(e.type, kTypes);
    SetText(o["Content"], e.content);
    o["Font"] = e.font;
    o["TextAlign"] = ToName(e.textAlign, kAligns);
    o["IsRoll"] = e.isRoll != 0;
    o["RollMode"] = ToName(e.rollMode, kRolls);
    o["RollSpeed"] = e.rollSpeed;
    o["Pitch"] = static_cast<double>(e.pitch);
    SetText(o["FontType"], e.fontType);
  }
  return true;
}

// ---- audio output ----

void CReqSplitGetAudioOutput::Release() {
  delete[] audio.windows;
  audio.windows = nullptr;
  audio.capacity = 0;
  audio.count = 0;
}

void CReqSplitGetAudioOutput::SetRequestInfo(const ReqPublicParam* h, uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
}

bool CReqSplitGetAudioOutput::PackParams(Json::Value& root) {
  Select(root);
  return true;
}

bool CReqSplitGetAudioOutput::ParseParams(Json::Value& reply) {
  Release();
  audio.dwSize = sizeof audio;
  audio.window = ReadInt(JsonParams(reply, "window"));
  audio.mode = FromName(JsonParams(reply, "mode"), kAudioModes);
  return true;
}

bool CReqSplitGetAudioOutputEx::ParseParams(Json::Value& reply) {
  Release();
  audio.dwSize = sizeof audio;
  audio.mode = FromName(JsonParams(reply, "mode"), kAudioModes);
  const Json::Value& list = JsonParams(reply, "window");
  const unsigned n = ArraySize(list);
  if (n == 0) return true;
  audio.windows = new (std::nothrow) int32_t[n];
  // Without the array no window is counted.
  if (audio.windows == nullptr) return false;
  audio.capacity = audio.count = static_cast<int32_t>(n);
  for (unsigned i = 0; i < n; ++i) audio.windows[i] = ReadInt(list[i]);
  if (audio.mode == 2) audio.window = audio.windows[0];
  return true;
}

void CReqSplitSetAudioOutput::SetRequestInfo(const ReqPublicParam* h, const SplitAudioOutputSetting* r,
                                             uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
  if (r != nullptr) setting = *r;
}

bool CReqSplitSetAudioOutput::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window"] = setting.window;
  root["params"]["mode"] = ToName(setting.mode, kAudioModes);
  return true;
}

// ---- source attribute ----

void CReqSplitSetSourceAttribute::SetRequestInfo(const ReqPublicParam* h, const SplitSourceAttribute* r,
                                                 uint32_t channel, const char* cid) {
  SetInfo(h, channel, cid);
  if (r != nullptr) attribute = *r;
}

bool CReqSplitSetSourceAttribute::PackParams(Json::Value& root) {
  Select(root);
  root["params"]["window"] = attribute.window;
  Json::Value& a = root["params"]["Attribute"];
  a["Brightness"] = attribute.brightness;
  a["Contrast"] = attribute.contrast;
  a["Saturation"] = attribute.saturation;
  a["EQ"] = attribute.equaliser;
  WriteInts(a["Margin"], attribute.margins);
  return true;
}

bool CReqSplitSetSourceAttribute::ParseParams(Json::Value& reply) { return ResultTrue(reply); }
