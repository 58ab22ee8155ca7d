// Records of the alarm-host configurations. The layout is the byte-level
// interface with the program (natural 32-bit alignment); records that
// describe a caller's array hold a native pointer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/AlarmInputRecords.h"
#include "tamblix/DoorPhoneRecords.h"

#include "convert/alarm/SectionedLinkage.h"

// "MotionDetect": the older cell grid, or up to ten windows or named regions,
// and two linkages each with its own weekly schedule.
struct tagCFG_MOTIONDETECT_WINDOW {
  int32_t nThreshold;
  int32_t nSensitive;
  int32_t anWindow[4];
};
struct tagCFG_MOTIONDETECT_REGION {
  int32_t nRegionID;
  char szRegionName[64];
  int32_t nThreshold;
  int32_t nSensitive;
  int32_t nMotionRow;
  int32_t nMotionCol;
  uint8_t byRegion[32][32];
};
struct tagCFG_MOTIONDETECT_INFO {
  int32_t nReserved;
  int32_t bEnable;
  int32_t nLevel;
  int32_t nMotionRow;
  int32_t nMotionCol;
  uint8_t byRegion[32][32];
  SectionedLinkage stuEventHandler;
  int32_t bReplyValid;  // the reply was JSON (first record only)
  int32_t abLevel;
  int32_t abVolumeRatio;
  int32_t nVolumeRatio;
  int32_t abSubRatio;
  int32_t nSubRatio;
  int32_t abWindow;
  int32_t nWindowCount;
  tagCFG_MOTIONDETECT_WINDOW stuWindows[10];
  int32_t abDetectRegion;
  int32_t nRegionCount;
  tagCFG_MOTIONDETECT_REGION stuRegion[10];
  SectionedLinkage stuRemoteEventHandler;
};
static_assert(sizeof(tagCFG_MOTIONDETECT_REGION) == 1108, "motion region layout");
static_assert(offsetof(tagCFG_MOTIONDETECT_INFO, stuEventHandler) == 1044, "motion detect layout");
static_assert(offsetof(tagCFG_MOTIONDETECT_INFO, stuWindows) == 339404, "motion detect layout");
static_assert(offsetof(tagCFG_MOTIONDETECT_INFO, stuRemoteEventHandler) == 350732, "motion detect layout");
static_assert(sizeof(tagCFG_MOTIONDETECT_INFO) == 689060, "motion detect layout");
