// Image options of a camera's video inputs ("VideoInOptions") and their nested
// option sets. The layouts belong to the library's binary interface.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

struct tagCFG_VIDEO_IN_NIGHT_OPTIONS {
  uint8_t bySwitchMode;
  uint8_t byProfile;
  uint8_t byBrightnessThreshold;
  uint8_t bySunriseHour, bySunriseMinute, bySunriseSecond;
  uint8_t bySunsetHour, bySunsetMinute, bySunsetSecond;
  uint8_t byGainRed, byGainBlue, byGainGreen;
  uint8_t byExposureSpeed;
  uint8_t reserved1[3];
  float fExposureValue1;
  float fExposureValue2;
  uint8_t byWhiteBalance;
  uint8_t byGain;
  uint8_t bGainAuto;
  uint8_t bIrisAuto;
  float fExternalSyncPhase;
  uint8_t byGainMin, byGainMax;
  uint8_t byBacklight;
  uint8_t byAntiFlicker;
  uint8_t byDayNightColor;
  uint8_t byExposureMode;
  uint8_t byRotate90;
  uint8_t bMirror;
  uint8_t byWideDynamicRange;
  uint8_t byGlareInhibition;
  uint8_t reserved2[2];
  int32_t nBacklightRegion[4];
  uint8_t byFocusMode;
  uint8_t bFlip;
  uint8_t reserved3[2];
};
static_assert(sizeof(tagCFG_VIDEO_IN_NIGHT_OPTIONS) == 64, "night options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_NIGHT_OPTIONS, fExposureValue1) == 16, "night options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_NIGHT_OPTIONS, nBacklightRegion) == 44, "night options layout");

struct tagCFG_VIDEO_IN_NORMAL_OPTIONS {
  uint8_t byGainRed, byGainBlue, byGainGreen;
  uint8_t byExposureSpeed;
  float fExposureValue1;
  float fExposureValue2;
  uint8_t byWhiteBalance;
  uint8_t byGain;
  uint8_t bGainAuto;
  uint8_t bIrisAuto;
  float fExternalSyncPhase;
  uint8_t byGainMin, byGainMax;
  uint8_t byBacklight;
  uint8_t byAntiFlicker;
  uint8_t byDayNightColor;
  uint8_t byExposureMode;
  uint8_t byRotate90;
  uint8_t bMirror;
  uint8_t byWideDynamicRange;
  uint8_t byGlareInhibition;
  uint8_t reserved1[2];
  int32_t nBacklightRegion[4];
  uint8_t byFocusMode;
  uint8_t bFlip;
  uint8_t reserved2[2];
};
static_assert(sizeof(tagCFG_VIDEO_IN_NORMAL_OPTIONS) == 52, "normal options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_NORMAL_OPTIONS, nBacklightRegion) == 32, "normal options layout");

struct tagCFG_VIDEO_IN_SNAPSHOT_OPTIONS {
  uint8_t byGainRed, byGainBlue, byGainGreen;
  uint8_t byExposureSpeed;
  float fExposureValue1;
  float fExposureValue2;
  uint8_t byWhiteBalance;
  uint8_t byColorTemperatureLevel;
  uint8_t bGainAuto;
  uint8_t byGain;
};
static_assert(sizeof(tagCFG_VIDEO_IN_SNAPSHOT_OPTIONS) == 16, "snapshot options layout");

struct tagCFG_VIDEO_IN_FLASH_CONTROL {
  uint8_t byMode;
  uint8_t byValue;
  uint8_t byPole;
  uint8_t byPreValue;
  uint8_t byDutyCycle;
  uint8_t byFrequencyMultiple;
};
static_assert(sizeof(tagCFG_VIDEO_IN_FLASH_CONTROL) == 6, "flash control layout");

struct tagCFG_VIDEO_IN_FISH_EYE {
  int32_t nCenterX, nCenterY;
  uint32_t nRadius;
  float fDirection;
  uint8_t byPlaceHolder;
  uint8_t byCalibrateMode;
  uint8_t reserved[2];
};
static_assert(sizeof(tagCFG_VIDEO_IN_FISH_EYE) == 20, "fish-eye layout");

struct tagCFG_VIDEO_IN_OPTIONS {
  uint8_t byBacklight;
  uint8_t byDayNightColor;
  uint8_t byWhiteBalance;
  uint8_t byColorTemperatureLevel;
  uint8_t bMirror;
  uint8_t bFlip;
  uint8_t bIrisAuto;
  uint8_t bInfraRed;
  uint8_t byGainRed, byGainBlue, byGainGreen;
  uint8_t byExposureSpeed;
  float fExposureValue1;
  float fExposureValue2;
  uint8_t bGainAuto;
  uint8_t byGain;
  uint8_t bySignalFormat;
  uint8_t byRotate90;
  float fExternalSyncPhase;
  uint8_t byExternalSync;
  uint8_t bySwitchMode;
  uint8_t byDoubleExposure;
  uint8_t byWideDynamicRange;
  tagCFG_VIDEO_IN_NIGHT_OPTIONS stuNightOptions;
  uint8_t reserved1[72];
  tagCFG_VIDEO_IN_FLASH_CONTROL stuFlashControl;
  uint8_t reserved2[122];
  tagCFG_VIDEO_IN_SNAPSHOT_OPTIONS stuSnapshot;
  uint8_t reserved3[112];
  tagCFG_VIDEO_IN_FISH_EYE stuFishEye;
  uint8_t reserved4[32];
  uint8_t byFocusMode;
  uint8_t reserved5[28];
  uint8_t byGainMin, byGainMax;
  uint8_t byAntiFlicker;
  uint8_t byExposureMode;
  uint8_t byGlareInhibition;
  uint8_t reserved6[2];
  int32_t nBacklightRegion[4];
  tagCFG_VIDEO_IN_NORMAL_OPTIONS stuNormalOptions;
  uint8_t reserved7[72];
};
static_assert(sizeof(tagCFG_VIDEO_IN_OPTIONS) == 652, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, stuNightOptions) == 32, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, stuFlashControl) == 168, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, stuSnapshot) == 296, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, stuFishEye) == 424, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, byFocusMode) == 476, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, byGainMin) == 505, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, nBacklightRegion) == 512, "video-in options layout");
static_assert(offsetof(tagCFG_VIDEO_IN_OPTIONS, stuNormalOptions) == 528, "video-in options layout");

// Calibration (dewarping) modes of a fish-eye lens; index 0 is the empty text.
extern const char* const CalibrateModeNames[9];
constexpr int kCalibrateModeCount = 9;

void ParseVideoInOptions(const Json::Value& element, tagCFG_VIDEO_IN_OPTIONS* record);
void PackVideoInOptions(const tagCFG_VIDEO_IN_OPTIONS* record, Json::Value& element);

int VideoIn_VideoInOptions_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                 int* pRetLen);
int VideoIn_VideoInOptions_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                  uint32_t dwOutBufferSize);
