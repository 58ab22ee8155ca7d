// Records of the camera image configurations besides the video-input options.
// The layouts belong to the library's binary interface; records that hold a
// pointer take the natural 64-bit layout.
#pragma once

#include <cstddef>
#include <cstdint>

struct tagCFG_VIDEO_IN_EXPOSURE {
  int32_t bSlowShutter;
  uint8_t byMode, byAntiFlicker, byCompensation, byAutoGainMax, byGain, bySlowAutoExposure;
  uint8_t reserved1[2];
  int32_t nSpeed;
  uint8_t bySlowSpeed, byIris, byBacklight, byWideDynamicRange, byWideDynamicRangeMode, byGlareInhibition,
      byDoubleExposure;
  uint8_t reserved2;
  int32_t nRecoveryTime;
  float fValue1, fValue2;
  int32_t nBacklightRegion[4];
  uint8_t byIrisMin, byIrisMax, byGainMin, byGainMax;
};
static_assert(sizeof(tagCFG_VIDEO_IN_EXPOSURE) == 56, "exposure layout");
static_assert(offsetof(tagCFG_VIDEO_IN_EXPOSURE, nBacklightRegion) == 36, "exposure layout");

struct tagCFG_VIDEO_IN_EXPOSURE_TABLE {
  uint32_t nMaxCount;
  uint32_t nCount;
  tagCFG_VIDEO_IN_EXPOSURE* pExposures;  // caller-owned, nMaxCount elements
};

struct tagCFG_VIDEO_IN_METERING {
  uint8_t bRegionsValid;
  uint8_t bModeValid;
  uint8_t reserved1[2];
  int32_t nRegionCount;
  uint32_t nRegions[8][4];
  uint8_t byMode;  // 0 "Average", 1 "Partial"
  uint8_t reserved2[35];
};
static_assert(sizeof(tagCFG_VIDEO_IN_METERING) == 172, "metering layout");

struct tagCFG_VIDEO_IN_METERING_TABLE {
  int32_t nCount;
  tagCFG_VIDEO_IN_METERING stuMetering[256];
};
static_assert(sizeof(tagCFG_VIDEO_IN_METERING_TABLE) == 44036, "metering table layout");

struct tagCFG_VIDEO_IN_BACKLIGHT_MODE {
  int32_t emMode;
  int32_t emBacklightMode;
  int32_t nBacklightRegion[4];
  int32_t nWideDynamicRange;
  int32_t nGlareInhibition;
  int32_t emIntensityMode;
  int32_t nIntensity;
};
static_assert(sizeof(tagCFG_VIDEO_IN_BACKLIGHT_MODE) == 40, "backlight mode layout");

struct tagCFG_VIDEO_IN_BACKLIGHT {
  tagCFG_VIDEO_IN_BACKLIGHT_MODE stuModes[3];
};
static_assert(sizeof(tagCFG_VIDEO_IN_BACKLIGHT) == 120, "backlight layout");

struct tagCFG_VIDEO_IN_DEFOG_MODE {
  int32_t emMode;
  int32_t nIntensity;
  int32_t emLightIntensityMode;
  int32_t nLightIntensityLevel;
  int32_t bCamDefogEnable;
};
static_assert(sizeof(tagCFG_VIDEO_IN_DEFOG_MODE) == 20, "defog mode layout");

struct tagCFG_VIDEO_IN_DEFOG {
  int32_t nCount;
  tagCFG_VIDEO_IN_DEFOG_MODE stuModes[3];
};
static_assert(sizeof(tagCFG_VIDEO_IN_DEFOG) == 64, "defog layout");

struct tagCFG_FISH_EYE_WINDOW {
  int32_t nWinID, nX, nY, nHorizontalAngle, nVerticalAngle;
};
struct tagCFG_FISH_EYE_MODE_POSITIONS {
  int32_t emCalibrateMode;
  int32_t nWindowCount;
  tagCFG_FISH_EYE_WINDOW stuWindows[8];
};
static_assert(sizeof(tagCFG_FISH_EYE_MODE_POSITIONS) == 168, "fish-eye mode layout");
struct tagCFG_FISH_EYE_POSITIONS {
  int32_t nCount;
  tagCFG_FISH_EYE_MODE_POSITIONS stuModes[8];
};
static_assert(sizeof(tagCFG_FISH_EYE_POSITIONS) == 1348, "fish-eye positions layout");

struct tagCFG_VIDEO_IN_CAPS {
  int32_t nMeteringRegionCount, bFishEye, bElectricFocus, nExposureMode, nWideDynamicRange, nGlareInhibition;
};
static_assert(sizeof(tagCFG_VIDEO_IN_CAPS) == 24, "caps layout");

struct tagCFG_VIDEO_IN_CAPS_EX {
  int32_t bDefog, bABFFunction, bImageStabilization, bKillShutLine;
  int32_t nMaxKillShutLine, nMinKillShutLine;
  int32_t bVideoInColor, bBrightness, bContrast, bSaturation, bHue;
  int32_t bVideoInFocus, bLightingControl;
  int32_t reserved;
};
static_assert(sizeof(tagCFG_VIDEO_IN_CAPS_EX) == 56, "caps-ex layout");

struct alignas(8) tagCFG_VIDEO_IN_FOCUS_STATUS {
  int32_t nAutofocusPeak;
  double dbFocus;
  double dbZoom;
  int32_t emStatus;  // 0 normal, 1 autofocus running
};
static_assert(sizeof(tagCFG_VIDEO_IN_FOCUS_STATUS) == 32, "focus status layout");
static_assert(offsetof(tagCFG_VIDEO_IN_FOCUS_STATUS, dbZoom) == 16, "focus status layout");
