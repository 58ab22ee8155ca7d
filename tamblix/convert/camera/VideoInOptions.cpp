#include "convert/camera/VideoInOptions.h"

#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "protocol/LenientJson.h"

using namespace tamblix::frame;

const char* const CalibrateModeNames[9] = {"",       "Original", "Config",
                                           "Panorama", "DoublePanorama", "OriginalPlusThreeEPtzRegion",
                                           "Single", "FourEPtzRegion", "Normal"};

namespace {

const char* const kVideoStandardNames[] = {"Inside", "BT656", "720p", "1080p", "1080i", "1080sF"};
const char* const kWhiteBalanceNames[] = {"Disable", "Auto",   "Custom", "Sunny",
                                          "Cloudy",  "Home",   "Office", "Night",
                                          "HighColorTemperature", "LowColorTemperature",
                                          "AutoColorTemperature", "CustomColorTemperature"};
constexpr int kVideoStandardCount = 6;
constexpr int kWhiteBalanceCount = 12;

uint8_t Byte(const Json::Value& v, const char* name) { return static_cast<uint8_t>(AsInt(JsonMember(v, name))); }
uint8_t Flag(const Json::Value& v, const char* name) { return AsTruth(JsonMember(v, name)) ? 1 : 0; }
float Real(const Json::Value& v, const char* name) { return tamblix::LenientFloat(JsonMember(v, name)); }
uint8_t WhiteBalance(const Json::Value& v) {
  return EnumIndex(JsonMember(v, "WhiteBalance"), kWhiteBalanceNames, kWhiteBalanceCount);
}
const char* WhiteBalanceText(uint8_t i) { return EnumText(i, kWhiteBalanceNames, kWhiteBalanceCount, "Disable"); }

// Gains, exposure and white balance: every option set carries them.
template <typename T>
void ParseGains(const Json::Value& v, T* r) {
  r->byGainRed = Byte(v, "GainRed");
  r->byGainBlue = Byte(v, "GainBlue");
  r->byGainGreen = Byte(v, "GainGreen");
  r->byExposureSpeed = Byte(v, "ExposureSpeed");
  r->fExposureValue1 = Real(v, "ExposureValue1");
  r->fExposureValue2 = Real(v, "ExposureValue2");
  r->byWhiteBalance = WhiteBalance(v);
  r->byGain = Byte(v, "Gain");
  r->bGainAuto = Flag(v, "GainAuto");
}

template <typename T>
void PackGains(const T* r, Json::Value& v) {
  v["GainRed"] = r->byGainRed;
  v["GainBlue"] = r->byGainBlue;
  v["GainGreen"] = r->byGainGreen;
  v["ExposureSpeed"] = r->byExposureSpeed;
  v["ExposureValue1"] = r->fExposureValue1;
  v["ExposureValue2"] = r->fExposureValue2;
  v["WhiteBalance"] = WhiteBalanceText(r->byWhiteBalance);
  v["Gain"] = r->byGain;
  v["GainAuto"] = r->bGainAuto != 0;
}

// The image members that the element, the night set and the normal set share
// under the same names.
template <typename T>
void ParseImageSet(const Json::Value& v, T* r) {
  ParseGains(v, r);
  r->bIrisAuto = Flag(v, "IrisAuto");
  r->fExternalSyncPhase = Real(v, "ExternalSyncPhase");
  r->byGainMin = Byte(v, "GainMin");
  r->byGainMax = Byte(v, "GainMax");
  r->byBacklight = Byte(v, "Backlight");
  r->byAntiFlicker = Byte(v, "AntiFlicker");
  r->byDayNightColor = Byte(v, "DayNightColor");
  r->byExposureMode = Byte(v, "ExposureMode");
  r->byRotate90 = Byte(v, "Rotate90");
  r->bMirror = Flag(v, "Mirror");
  r->byWideDynamicRange = Byte(v, "WideDynamicRange");
  r->byGlareInhibition = Byte(v, "GlareInhibition");
  ReadRegion4(JsonMember(v, "BacklightRegion"), r->nBacklightRegion);
  r->byFocusMode = Byte(v, "FocusMode");
  r->bFlip = Flag(v, "Flip");
}

template <typename T>
void PackImageSet(const T* r, Json::Value& v) {
  PackGains(r, v);
  v["IrisAuto"] = r->bIrisAuto != 0;
  v["ExternalSyncPhase"] = r->fExternalSyncPhase;
  v["GainMin"] = r->byGainMin;
  v["GainMax"] = r->byGainMax;
  v["Backlight"] = r->byBacklight;
  v["AntiFlicker"] = r->byAntiFlicker;
  v["DayNightColor"] = r->byDayNightColor;
  v["ExposureMode"] = r->byExposureMode;
  v["Rotate90"] = r->byRotate90;
  v["Mirror"] = r->bMirror != 0;
  v["WideDynamicRange"] = r->byWideDynamicRange;
  v["GlareInhibition"] = r->byGlareInhibition;
  v["BacklightRegion"] = Region4(r->nBacklightRegion);
  v["FocusMode"] = r->byFocusMode;
  v["Flip"] = r->bFlip != 0;
}

void ParseNight(const Json::Value& v, tagCFG_VIDEO_IN_NIGHT_OPTIONS* r) {
  r->bySwitchMode = Byte(v, "SwitchMode");
  r->byProfile = Byte(v, "Profile");
  r->byBrightnessThreshold = Byte(v, "BrightnessThreshold");
  r->bySunriseHour = Byte(v, "SunriseHour");
  r->bySunriseMinute = Byte(v, "SunriseMinute");
  r->bySunriseSecond = Byte(v, "SunriseSecond");
  r->bySunsetHour = Byte(v, "SunsetHour");
  r->bySunsetMinute = Byte(v, "SunsetMinute");
  r->bySunsetSecond = Byte(v, "SunsetSecond");
  ParseImageSet(v, r);
}

void PackNight(const tagCFG_VIDEO_IN_NIGHT_OPTIONS* r, uint8_t switchMode, Json::Value& v) {
  v["SwitchMode"] = switchMode;
  v["Profile"] = r->byProfile;
  v["BrightnessThreshold"] = r->byBrightnessThreshold;
  v["SunriseHour"] = r->bySunriseHour;
  v["SunriseMinute"] = r->bySunriseMinute;
  v["SunriseSecond"] = r->bySunriseSecond;
  v["SunsetHour"] = r->bySunsetHour;
  v["SunsetMinute"] = r->bySunsetMinute;
  v["SunsetSecond"] = r->bySunsetSecond;
  PackImageSet(r, v);
}

void ParseSnapshot(const Json::Value& v, tagCFG_VIDEO_IN_SNAPSHOT_OPTIONS* r) {
  ParseGains(v, r);
  r->byColorTemperatureLevel = Byte(v, "ColorTemperatureLevel");
}

void PackSnapshot(const tagCFG_VIDEO_IN_SNAPSHOT_OPTIONS* r, Json::Value& v) {
  PackGains(r, v);
  v["ColorTemperatureLevel"] = r->byColorTemperatureLevel;
}

const char* const kFlashMembers[] = {"Mode", "Value", "Pole", "PreValue", "DutyCycle", "FrequencyMultiple"};

void ParseFlash(const Json::Value& v, tagCFG_VIDEO_IN_FLASH_CONTROL* r) {
  auto* bytes = reinterpret_cast<uint8_t*>(r);
  for (int i = 0; i < 6; ++i) bytes[i] = Byte(v, kFlashMembers[i]);
}

void PackFlash(const tagCFG_VIDEO_IN_FLASH_CONTROL* r, Json::Value& v) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(r);
  for (int i = 0; i < 6; ++i) v[kFlashMembers[i]] = bytes[i];
}

void ParseFishEye(const Json::Value& v, tagCFG_VIDEO_IN_FISH_EYE* r) {
  if (!v.isObject()) return;
  const Json::Value& center = JsonMember(v, "Center");
  if (center.isArray()) {
    if (!Item(center, 0).isNull()) r->nCenterX = AsInt(center[0]);
    if (!Item(center, 1).isNull()) r->nCenterY = AsInt(center[1]);
  }
  if (!JsonMember(v, "Radius").isNull()) r->nRadius = AsUInt(v["Radius"]);
  if (!JsonMember(v, "Direction").isNull()) r->fDirection = tamblix::LenientFloat(v["Direction"]);
  if (!JsonMember(v, "PlaceHolder").isNull()) r->byPlaceHolder = static_cast<uint8_t>(AsUInt(v["PlaceHolder"]));
  if (!JsonMember(v, "CalibrateMode").isNull())
    r->byCalibrateMode = EnumIndex(v["CalibrateMode"], CalibrateModeNames, kCalibrateModeCount);
}

void PackFishEye(const tagCFG_VIDEO_IN_FISH_EYE* r, Json::Value& v) {
  Json::Value center(Json::arrayValue);
  center.append(r->nCenterX);
  center.append(r->nCenterY);
  v["Center"] = center;
  v["Radius"] = r->nRadius;
  v["Direction"] = r->fDirection;
  v["PlaceHolder"] = static_cast<Json::UInt>(r->byPlaceHolder);
  v["CalibrateMode"] = EnumText(r->byCalibrateMode, CalibrateModeNames, kCalibrateModeCount, "");
}

}  // namespace

void ParseVideoInOptions(const Json::Value& e, tagCFG_VIDEO_IN_OPTIONS* r) {
  if (e.isNull()) return;
  ParseImageSet(e, r);
  r->byColorTemperatureLevel = Byte(e, "ColorTemperatureLevel");
  r->bInfraRed = Flag(e, "InfraRed");
  r->bySignalFormat = EnumIndex(JsonMember(e, "SignalFormat"), kVideoStandardNames, kVideoStandardCount);
  r->byExternalSync = Byte(e, "ExternalSync");
  r->byDoubleExposure = Byte(e, "DoubleExposure");
  const Json::Value& night = JsonMember(e, "NightOptions");
  ParseNight(night, &r->stuNightOptions);
  r->bySwitchMode = r->stuNightOptions.bySwitchMode;
  ParseSnapshot(JsonMember(e, "Snapshot"), &r->stuSnapshot);
  ParseFlash(JsonMember(e, "FlashControl"), &r->stuFlashControl);
  ParseFishEye(JsonMember(e, "FishEye"), &r->stuFishEye);
  ParseImageSet(JsonMember(e, "NormalOptions"), &r->stuNormalOptions);
}

void PackVideoInOptions(const tagCFG_VIDEO_IN_OPTIONS* r, Json::Value& e) {
  PackImageSet(r, e);
  e["ColorTemperatureLevel"] = r->byColorTemperatureLevel;
  e["InfraRed"] = r->bInfraRed != 0;
  e["SignalFormat"] = EnumText(r->bySignalFormat, kVideoStandardNames, kVideoStandardCount, "Inside");
  e["ExternalSync"] = r->byExternalSync;
  e["DoubleExposure"] = r->byDoubleExposure;
  PackNight(&r->stuNightOptions, r->bySwitchMode, e["NightOptions"]);
  if (r->stuFlashControl.byMode <= 2) PackFlash(&r->stuFlashControl, e["FlashControl"]);
  PackSnapshot(&r->stuSnapshot, e["Snapshot"]);
  PackFishEye(&r->stuFishEye, e["FishEye"]);
  PackImageSet(&r->stuNormalOptions, e["NormalOptions"]);
}

int VideoIn_VideoInOptions_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                 int* pRetLen) {
  // A reply that is not JSON or whose table is missing or of an odd kind fails:
  // an all-zero record reported as success would be written back by callers
  // and reset the camera's image settings.
  static const ParseOptions kOptions = {sizeof(tagCFG_VIDEO_IN_OPTIONS), true, ResultCheck::None, false, true};
  return ParseTableFrame(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, kOptions,
                         ParseAs<tagCFG_VIDEO_IN_OPTIONS, ParseVideoInOptions>);
}

int VideoIn_VideoInOptions_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                  uint32_t dwOutBufferSize) {
  return PackRecords(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, sizeof(tagCFG_VIDEO_IN_OPTIONS),
                     PackAs<tagCFG_VIDEO_IN_OPTIONS, PackVideoInOptions>);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"VideoInOptions", VideoIn_VideoInOptions_Parse, VideoIn_VideoInOptions_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
