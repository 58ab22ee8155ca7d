// Element converters of the picture, privacy-mask, on-screen display and
// audio feature configurations.
#include "convert/feature/FeatureKit.h"
#include "convert/feature/FeatureRecords.h"
#include "protocol/PointArrays.h"
#include "protocol/SplitStreamNames.h"
#include "protocol/LenientJson.h"

using namespace tamblix::feature;

namespace {

const char* const kShapes[] = {"", "Rect", "Polygon"};
const int32_t kMosaicValues[] = {0, 8, 16, 24, 32};  // codes 1..5
const int32_t kAlignValues[] = {0, 1, 16, 17, 2, 32, 64, 128, 256};  // codes 1..9
const char* const kDayNightTypes[] = {"", "Electron", "Mechanism"};
const char* const kDayNightModes[] = {"", "Color", "Brightness", "BlackWhite", "Photoresistor", "Gain", "AlarmInput", "IO"};

template <size_t N>
int32_t CodeOf(const Json::Value& v, const int32_t (&values)[N]) {
  int64_t x = 0;
  if (!tamblix::IntegerIn(v, INT64_MIN, INT64_MAX, &x)) return 0;
  for (size_t i = 0; i < N; ++i)
    if (values[i] == x) return static_cast<int32_t>(i + 1);
  return 0;
}

// Points [x, y]; elements with fewer than two members are skipped.
void ParsePointList(const Json::Value& v, uint32_t max, Point* points, int32_t* count) {
  uint32_t n = 0;
  for (unsigned i = 0; i < Size(v) && n < max; ++i) {
    const Json::Value& p = Item(v, i);
    if (Size(p) < 2) continue;
    points[n].x = AsInt(Item(p, 0));
    points[n].y = AsInt(Item(p, 1));
    ++n;
  }
  *count = static_cast<int32_t>(n);
}
void PackPointList(const Point* points, int32_t count, uint32_t max, Json::Value& v) {
  const uint32_t n = ClampCount(count, max);
  for (uint32_t i = 0; i < n; ++i) {
    v[i][0] = points[i].x;
    v[i][1] = points[i].y;
  }
}

}  // namespace

bool ParsePrivacyMaskingElement(const Json::Value& e, tagCFG_PRIVACY_MASKING_INFO* r) {
  if (!e.isArray() || e.size() > 64) return false;
  r->nMaskNum = static_cast<int32_t>(e.size());
  for (unsigned i = 0; i < e.size(); ++i) {
    const Json::Value& m = e[i];
    tagCFG_PRIVACY_MASK& x = r->stuMasks[i];
    const Json::Value& enable = JsonMember(m, "Enable");
    x.bEnable = enable.isBool() && enable.asBool() ? 1 : 0;
    const Json::Value& position = JsonMember(m, "Position");
    if (position.isArray() && position.size() == 3)
      for (unsigned k = 0; k < 3; ++k) x.fPosition[k] = tamblix::LenientFloat(position[k]);
    x.emShapeType = Enum(JsonMember(m, "ShapeType"), kShapes);
    ParseRect(JsonMember(m, "Rect"), x.nRect);
    const Json::Value& polygon = JsonMember(m, "Polygon");
    if (!polygon.isNull()) ParsePointList(polygon, 20, x.stuPolygon, &x.nPolygonNum);
    x.stuColor.dwSize = sizeof x.stuColor;
    ParseColor(JsonMember(m, "Color"), &x.stuColor);
    const Json::Value& mosaic = JsonMember(m, "Mosaic");
    if (!mosaic.isNull()) x.emMosaic = CodeOf(mosaic, kMosaicValues);
  }
  return true;
}
bool PackPrivacyMaskingElement(const tagCFG_PRIVACY_MASKING_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nMaskNum, 64);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_PRIVACY_MASK& x = r->stuMasks[i];
    Json::Value& m = e[i];
    m["Enable"] = x.bEnable != 0;
    for (unsigned k = 0; k < 3; ++k) m["Position"][k] = x.fPosition[k];
    if (x.emShapeType == 1 || x.emShapeType == 2) m["ShapeType"] = kShapes[x.emShapeType];
    PackRect(m["Rect"], x.nRect);
    tamblix::PackMember(m, "Polygon", [&](Json::Value& v) { PackPointList(x.stuPolygon, x.nPolygonNum, 20, v); });
    SizedColor color = x.stuColor;
    color.dwSize = sizeof color;
    PackColor(m["Color"], &color);
    if (x.emMosaic >= 1 && x.emMosaic <= 5) m["Mosaic"] = kMosaicValues[x.emMosaic - 1];
  }
  return true;
}

bool ParseVideoWidget2Element(const Json::Value& e, tagCFG_VIDEO_WIDGET2_INFO* r) {
  r->nOSDLineSpacing = AsInt(JsonMember(e, "OSDLineSpacing"));
  return true;
}
bool PackVideoWidget2Element(const tagCFG_VIDEO_WIDGET2_INFO* r, Json::Value& e) {
  e["OSDLineSpacing"] = r->nOSDLineSpacing;
  return true;
}

bool ParseVideoWidgetNumberStatElement(const Json::Value& e, tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO* r) {
  r->bEncodeBlend = AsBool01(JsonMember(e, "EncodeBlend"));
  r->bShowEnterNum = AsBool01(JsonMember(e, "ShowEnterNum"));
  r->bShowExitNum = AsBool01(JsonMember(e, "ShowExitNum"));
  r->stuFrontColor.dwSize = sizeof r->stuFrontColor;
  r->stuBackColor.dwSize = sizeof r->stuBackColor;
  r->stuRect.dwSize = sizeof r->stuRect;
  ParseColor(JsonMember(e, "FrontColor"), &r->stuFrontColor);
  ParseColor(JsonMember(e, "BackColor"), &r->stuBackColor);
  ParseSizedRect(JsonMember(e, "Rect"), &r->stuRect);
  const Json::Value& align = JsonMember(e, "TextAlign");
  if (!align.isNull()) r->emTextAlign = CodeOf(align, kAlignValues);
  return true;
}
bool PackVideoWidgetNumberStatElement(const tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO* r, Json::Value& e) {
  e["EncodeBlend"] = r->bEncodeBlend != 0;
  e["ShowEnterNum"] = r->bShowEnterNum != 0;
  e["ShowExitNum"] = r->bShowExitNum != 0;
  tamblix::PackMember(e, "FrontColor", [&](Json::Value& v) { PackColor(v, &r->stuFrontColor); });
  tamblix::PackMember(e, "BackColor", [&](Json::Value& v) { PackColor(v, &r->stuBackColor); });
  tamblix::PackMember(e, "Rect", [&](Json::Value& v) { PackSizedRect(v, &r->stuRect); });
  if (r->emTextAlign >= 1 && r->emTextAlign <= 9) e["TextAlign"] = kAlignValues[r->emTextAlign - 1];
  return true;
}

bool ParseVideoInDayNightElement(const Json::Value& e, tagCFG_VIDEO_IN_DAY_NIGHT_INFO* r) {
  if (!e.isArray() || e.size() != 3) return false;
  for (unsigned i = 0; i < 3; ++i) {
    r->stuSections[i].emType = Enum(JsonMember(e[i], "Type"), kDayNightTypes);
    r->stuSections[i].emMode = Enum(JsonMember(e[i], "Mode"), kDayNightModes);
    r->stuSections[i].nSensitivity = AsInt(JsonMember(e[i], "Sensitivity"));
    r->stuSections[i].nDelay = AsInt(JsonMember(e[i], "Delay"));
  }
  return true;
}
bool PackVideoInDayNightElement(const tagCFG_VIDEO_IN_DAY_NIGHT_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  for (unsigned i = 0; i < 3; ++i) {
    e[i]["Type"] = EnumName(r->stuSections[i].emType, kDayNightTypes);
    e[i]["Mode"] = EnumName(r->stuSections[i].emMode, kDayNightModes);
    e[i]["Sensitivity"] = r->stuSections[i].nSensitivity;
    e[i]["Delay"] = r->stuSections[i].nDelay;
  }
  return true;
}

bool ParseVideoMosaicElement(const Json::Value& e, tagCFG_VIDEO_MOSAIC_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  if (!e.isObject() || !e.isMember("Regions")) return true;
  const Json::Value& regions = e["Regions"];
  if (regions.isArray()) {
    const uint32_t n = ClampCount(regions.size(), 4);
    r->nRegionNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i)
      for (unsigned k = 0; k < 4; ++k) r->nRegions[i][k] = AsInt(Item(regions[i], k));
  }
  r->nMosaic = AsInt(JsonMember(e, "Mosaic"));
  return true;
}
bool PackVideoMosaicElement(const tagCFG_VIDEO_MOSAIC_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  const uint32_t n = ClampCount(r->nRegionNum, 4);
  for (uint32_t i = 0; i < n; ++i)
    for (unsigned k = 0; k < 4; ++k) e["Regions"][i][k] = r->nRegions[i][k];
  e["Mosaic"] = r->nMosaic;
  return true;
}

bool ParseAtmosphereOSDElement(const Json::Value& e, tagCFG_ATMOSPHERE_OSD_INFO* r) {
  r->bEncodeBlend = AsBool01(JsonMember(e, "EncodeBlend"));
  r->nMask = AsUInt(JsonMember(e, "Mask"));
  return true;
}
bool PackAtmosphereOSDElement(const tagCFG_ATMOSPHERE_OSD_INFO* r, Json::Value& e) {
  e["EncodeBlend"] = r->bEncodeBlend;
  e["Mask"] = r->nMask;
  return true;
}

namespace {
struct NamedFlag {
  const char* name;
  int32_t tagCFG_OSD_SYSABNORMAL_INFO::*field;
};
const NamedFlag kAbnormalFlags[] = {
    {"NetAbort", &tagCFG_OSD_SYSABNORMAL_INFO::bNetAbort},
    {"IPConflict", &tagCFG_OSD_SYSABNORMAL_INFO::bIPConflict},
    {"VoltageStatus", &tagCFG_OSD_SYSABNORMAL_INFO::bVoltageStatus},
    {"OutputCurrentStatus", &tagCFG_OSD_SYSABNORMAL_INFO::bOutputCurrentStatus},
    {"SDHotPlug", &tagCFG_OSD_SYSABNORMAL_INFO::bSDHotPlug},
    {"SDLowSpace", &tagCFG_OSD_SYSABNORMAL_INFO::bSDLowSpace},
    {"SDFailure", &tagCFG_OSD_SYSABNORMAL_INFO::bSDFailure},
    {"Destroy", &tagCFG_OSD_SYSABNORMAL_INFO::bDestroy},
    {"EncodeBlend", &tagCFG_OSD_SYSABNORMAL_INFO::bEncodeBlend},
    {"PreviewBlend", &tagCFG_OSD_SYSABNORMAL_INFO::bPreviewBlend},
};
}  // namespace

// The colours and the rectangle travel only when the caller set their sizes.
bool ParseOSDSysAbnormalElement(const Json::Value& e, tagCFG_OSD_SYSABNORMAL_INFO* r) {
  ParseColor(JsonMember(e, "BackColor"), &r->stuBackColor);
  ParseColor(JsonMember(e, "FrontColor"), &r->stuFrontColor);
  ParseSizedRect(JsonMember(e, "Rect"), &r->stuRect);
  r->nDisplayTime = AsInt(JsonMember(e, "DisplayTime"));
  for (const NamedFlag& f : kAbnormalFlags) r->*f.field = AsBool01(JsonMember(e, f.name));
  return true;
}
bool PackOSDSysAbnormalElement(const tagCFG_OSD_SYSABNORMAL_INFO* r, Json::Value& e) {
  tamblix::PackMember(e, "BackColor", [&](Json::Value& v) { PackColor(v, &r->stuBackColor); });
  tamblix::PackMember(e, "FrontColor", [&](Json::Value& v) { PackColor(v, &r->stuFrontColor); });
  tamblix::PackMember(e, "Rect", [&](Json::Value& v) { PackSizedRect(v, &r->stuRect); });
  e["DisplayTime"] = r->nDisplayTime;
  for (const NamedFlag& f : kAbnormalFlags) e[f.name] = r->*f.field;
  return true;
}

bool ParseNetAutoAdaptEncodeElement(const Json::Value& e, tagCFG_NET_AUTO_ADAPT_ENCODE_INFO* r) {
  r->nMainIPSmooth = AsInt(JsonMember(Item(JsonMember(e, "MainFormat"), 0), "IPSmooth"));
  for (unsigned i = 0; i < 4; ++i) {
    const Json::Value& x = Item(JsonMember(e, "ExtraFormat"), i);
    r->stuExtra[i].nIPSmooth = AsInt(JsonMember(x, "IPSmooth"));
    r->stuExtra[i].nAdaptEnable = AsInt(JsonMember(x, "AdaptEnable"));
  }
  return true;
}
bool PackNetAutoAdaptEncodeElement(const tagCFG_NET_AUTO_ADAPT_ENCODE_INFO* r, Json::Value& e) {
  e["MainFormat"][0]["IPSmooth"] = r->nMainIPSmooth;
  for (unsigned i = 0; i < 4; ++i) {
    e["ExtraFormat"][i]["IPSmooth"] = r->stuExtra[i].nIPSmooth;
    e["ExtraFormat"][i]["AdaptEnable"] = r->stuExtra[i].nAdaptEnable != 0 ? 1 : 0;
  }
  return true;
}

// The caller's arrays are written within their stated capacities only.
bool ParseFreeCombinationElement(const Json::Value& e, tagCFG_FREECOMBINATION_INFO* r) {
  if (r->nMaxMode == 0 || r->pstuModes == nullptr || !e.isObject()) return false;
  const std::vector<std::string> names = e.getMemberNames();
  const uint32_t modes = std::min<uint32_t>(static_cast<uint32_t>(names.size()), r->nMaxMode);
  r->nRetMode = static_cast<int32_t>(modes);
  for (uint32_t i = 0; i < modes; ++i) {
    tagCFG_FREECOMBINATION_MODE& m = r->pstuModes[i];
    int split = 1;
    if (!SplitModeFromName(names[i].c_str(), &split)) split = 1;
    m.nSplitMode = split;
    const Json::Value& windows = e[names[i]];
    const uint32_t w = std::min(Size(windows), ClampCount(m.nMaxWindow, 0x7FFFFFFF));
    m.nRetWindow = static_cast<int32_t>(w);
    if (m.pstuWindows == nullptr || !windows.isArray()) continue;
    for (uint32_t k = 0; k < w; ++k) {
      tagCFG_FREECOMBINATION_WINDOW& win = m.pstuWindows[k];
      const Json::Value& combination = JsonMember(windows[k], "Combination");
      if (!combination.isArray()) continue;
      const uint32_t c = std::min(combination.size(), ClampCount(win.nMaxCount, 0x7FFFFFFF));
      win.nRetCount = static_cast<int32_t>(c);
      if (win.pnCombination == nullptr) continue;
      for (uint32_t j = 0; j < c; ++j) win.pnCombination[j] = AsInt(combination[j]);
    }
  }
  return true;
}
bool PackFreeCombinationElement(const tagCFG_FREECOMBINATION_INFO* r, Json::Value& e) {
  if (r->pstuModes == nullptr) return false;
  const uint32_t modes = std::min(ClampCount(r->nRetMode, 0x7FFFFFFF), r->nMaxMode);
  for (uint32_t i = 0; i < modes; ++i) {
    const tagCFG_FREECOMBINATION_MODE& m = r->pstuModes[i];
    std::string name;
    if (!SplitModeToName(m.nSplitMode, name)) return false;
    Json::Value& windows = e[name];
    if (m.pstuWindows == nullptr) continue;
    const uint32_t w = std::min(ClampCount(m.nRetWindow, 0x7FFFFFFF), ClampCount(m.nMaxWindow, 0x7FFFFFFF));
    for (uint32_t k = 0; k < w; ++k) {
      const tagCFG_FREECOMBINATION_WINDOW& win = m.pstuWindows[k];
      // A window without integers keeps its place, with no "Combination".
      Json::Value& window = windows[k];
      if (!window.isObject()) window = Json::Value(Json::objectValue);
      if (win.pnCombination == nullptr) continue;
      const uint32_t c = std::min(ClampCount(win.nRetCount, 0x7FFFFFFF), ClampCount(win.nMaxCount, 0x7FFFFFFF));
      for (uint32_t j = 0; j < c; ++j) window["Combination"][j] = win.pnCombination[j];
    }
  }
  return true;
}

bool ParseDeviceInfoElement(const Json::Value& e, tagCFG_DEVICE_INFO_INFO* r) {
  Text(JsonMember(e, "Serial"), r->szSerial);
  Text(JsonMember(e, "Mode"), r->szMode);
  Text(JsonMember(e, "Resolution"), r->szResolution);
  Text(JsonMember(e, "CameraID"), r->szCameraID);
  return true;
}
bool PackDeviceInfoElement(const tagCFG_DEVICE_INFO_INFO*, Json::Value&) { return false; }

bool ParseAudioMixChannelElement(const Json::Value& e, tagCFG_AUDIO_MIX_CHANNEL_INFO* r) {
  const uint32_t n = ClampCount(Size(e), 16);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& c = JsonMember(Item(e, i), "Combination");
    if (c.isArray()) r->stuChannels[i].nCount = ReadInts(c, r->stuChannels[i].nCombination, 32);
  }
  return true;
}
bool PackAudioMixChannelElement(const tagCFG_AUDIO_MIX_CHANNEL_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nCount, 16);
  // An entry keeps its place as an object; its list only when it has values.
  for (uint32_t i = 0; i < n; ++i) {
    e[i] = Json::Value(Json::objectValue);
    WriteIntsMember(e[i], "Combination", r->stuChannels[i].nCombination, r->stuChannels[i].nCount, 32);
  }
  return true;
}

bool ParseAudioTouchElement(const Json::Value& e, tagCFG_AUDIO_TOUCH_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  const Json::Value& info = JsonMember(e, "Info");
  if (!info.isArray()) return true;
  const uint32_t n = ClampCount(info.size(), 64);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) r->nPitch[i] = info[i].isNull() ? -999 : AsInt(JsonMember(info[i], "Pitch"));
  return true;
}
bool PackAudioTouchElement(const tagCFG_AUDIO_TOUCH_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  const uint32_t n = ClampCount(r->nCount, 64);
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t p = r->nPitch[i];
    e["Info"][i] = Json::Value();
    if (p >= -50 && p <= 50) e["Info"][i]["Pitch"] = p;
  }
  return true;
}

namespace {
FEATURE_TABLE(kPrivacy, "PrivacyMasking", tagCFG_PRIVACY_MASKING_INFO, ParsePrivacyMaskingElement,
              PackPrivacyMaskingElement);
FEATURE_TABLE(kWidget2, "VideoWidget2", tagCFG_VIDEO_WIDGET2_INFO, ParseVideoWidget2Element, PackVideoWidget2Element);
FEATURE_TABLE(kNumberStat, "VideoWidgetNumberStat", tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO,
              ParseVideoWidgetNumberStatElement, PackVideoWidgetNumberStatElement);
FEATURE_TABLE(kDayNight, "VideoInDayNight", tagCFG_VIDEO_IN_DAY_NIGHT_INFO, ParseVideoInDayNightElement,
              PackVideoInDayNightElement);
FEATURE_TABLE(kVideoMosaic, "VideoMosaic", tagCFG_VIDEO_MOSAIC_INFO, ParseVideoMosaicElement, PackVideoMosaicElement);
FEATURE_TABLE(kAtmosphere, "AtmosphereOSD", tagCFG_ATMOSPHERE_OSD_INFO, ParseAtmosphereOSDElement,
              PackAtmosphereOSDElement);
FEATURE_TABLE(kAbnormal, "OSDSysAbnormal", tagCFG_OSD_SYSABNORMAL_INFO, ParseOSDSysAbnormalElement,
              PackOSDSysAbnormalElement);
FEATURE_TABLE(kAdapt, "NetAutoAdaptEncode", tagCFG_NET_AUTO_ADAPT_ENCODE_INFO, ParseNetAutoAdaptEncodeElement,
              PackNetAutoAdaptEncodeElement);
FEATURE_TABLE(kFree, "FreeCombination", tagCFG_FREECOMBINATION_INFO, ParseFreeCombinationElement,
              PackFreeCombinationElement);
FEATURE_TABLE(kDeviceInfo, "DeviceInfo", tagCFG_DEVICE_INFO_INFO, ParseDeviceInfoElement, PackDeviceInfoElement);
FEATURE_TABLE(kMix, "AudioMixChannel", tagCFG_AUDIO_MIX_CHANNEL_INFO, ParseAudioMixChannelElement,
              PackAudioMixChannelElement);
FEATURE_TABLE(kTouch, "AudioTouch", tagCFG_AUDIO_TOUCH_INFO, ParseAudioTouchElement, PackAudioTouchElement);
const tamblix::ConverterEntry kEntries[] = {
    {"PrivacyMasking", nullptr, nullptr, &kPrivacy},       {"VideoWidget2", nullptr, nullptr, &kWidget2},
    {"VideoWidgetNumberStat", nullptr, nullptr, &kNumberStat}, {"VideoInDayNight", nullptr, nullptr, &kDayNight},
    {"VideoMosaic", nullptr, nullptr, &kVideoMosaic},      {"AtmosphereOSD", nullptr, nullptr, &kAtmosphere},
    {"OSDSysAbnormal", nullptr, nullptr, &kAbnormal},      {"NetAutoAdaptEncode", nullptr, nullptr, &kAdapt},
    {"FreeCombination", nullptr, nullptr, &kFree},         {"DeviceInfo", nullptr, nullptr, &kDeviceInfo},
    {"AudioMixChannel", nullptr, nullptr, &kMix},          {"AudioTouch", nullptr, nullptr, &kTouch},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
