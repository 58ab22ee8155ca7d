// Records of the traffic snapshot configuration: the picture overlay
// settings, the lane detectors, the radar and the configuration itself.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/EventHandler.h"
#include "protocol/ParamConvert.h"

namespace tamblix {
namespace analysesetup {

struct OSDSortElementInfo {
  int32_t nNameType;
  char szName[256];
  char szPrefix[32];
  char szPostfix[32];
  int32_t nSeperaterCount;
};
static_assert(sizeof(OSDSortElementInfo) == 328, "OSDSortElementInfo layout");

struct OSDSortItemInfo {
  OSDSortElementInfo stuElements[8];
  int32_t nElementCount;
};
static_assert(sizeof(OSDSortItemInfo) == 2628, "OSDSortItemInfo layout");

struct TrafficOSDInfo {
  int32_t nBlackHeight;
  int32_t emBlackPosition;  // 1 "TOP", 2 "BOTTOM"
  int32_t emAttrScheme;     // 1 "Whole", 2 "Every Item"
  int32_t bPositionAsBlackRegion;
  Rect stuPosition;
  int32_t bNewLine;
  int32_t bLoneVehicle;
  OSDSortItemInfo stuSortItems[8];
  int32_t nSortItemCount;
  int32_t emRedLightTimeDisplay;  // 1 "Last", 2 "All"
  char cSeperater;
  char reserved[3];
  char szOrder[256];
  int32_t emContentScheme;  // 1 "Mask", 2 "CustomizeSort"
  int32_t bGeneral[8];
  int32_t nGeneralCount;
};
static_assert(sizeof(TrafficOSDInfo) == 21372, "TrafficOSDInfo layout");


// ---- the snapshot configuration ----
constexpr int kBreakingSnapTimesCount = 33;
constexpr int kRadarValueCount = 13;
constexpr int kSnapshotDetectors = 6;
constexpr int kDetectorCoils = 3;
constexpr int kMaxCoilMaps = 16;
constexpr int kMaxSnapshots = 8;

// One count per member of "BreakingSnapTimes", in the order of kBreakingSnapNames.
struct BreakingSnapTimesInfo {
  int32_t nTimes[kBreakingSnapTimesCount];
};

// One value per member of "Radar"; "DetectBreaking" (index 5) is unsigned.
struct TrafficRadarInfo {
  int32_t nValues[kRadarValueCount];
};

struct TrafficCoilInfo {
  int32_t nDelayFlashID;
  int32_t nFlashSerialNum;
  int32_t nRedDirection;
  int32_t nTriggerMode;
  int32_t nFlashSerialNum2;
  int32_t nFlashSerialNum3;
};

struct CoilMapInfo {
  uint32_t nPhyCoilID;
  uint32_t nLogicCoilID;
};

struct TrafficDetectorInfo {
  int32_t nDetectBreaking;
  TrafficCoilInfo stuCoils[kDetectorCoils];
  int32_t nRoadwayNumber;
  int32_t nRoadwayDirection;
  int32_t nRedLightCardNum;
  int32_t nCoilsNumber;
  int32_t nOperationType;
  int32_t nCoilsDistance[3];
  int32_t nCoilsWidth;
  int32_t nSmallCarSpeedLimit[2];
  int32_t nBigCarSpeedLimit[2];
  int32_t nOverSpeedMargin;
  int32_t nBigCarOverSpeedMargin;
  int32_t nUnderSpeedMargin;
  int32_t nBigCarUnderSpeedMargin;
  uint8_t bSpeedLimitForSize;
  uint8_t bMaskRetrograde;
  uint8_t reserved[2];
  char szDrivingDirection[3][256];
  int32_t nOverPercentage;
  int32_t nCarScheme;
  int32_t nSigScheme;
  int32_t bEnable;
  int32_t nYellowSpeedLimit[2];
  int32_t nRoadType;
  int32_t nSnapMode;
  int32_t nDelayMode;
  int32_t nDelayTime;
  int32_t nTriggerMode;
  int32_t nErrorRange;
  double dSpeedCorrection;
  int32_t nDirection[2];  // obverse flag, reverse flag
  char szCustomParkNo[33];
  int32_t nCoilMapCount;
  CoilMapInfo stuCoilMap[kMaxCoilMaps];
};
static_assert(sizeof(TrafficDetectorInfo) == 1152, "TrafficDetectorInfo layout");

struct TrafficSnapshotInfo {
  char szDeviceAddress[256];
  uint32_t nVideoTitleMask;
  int32_t nRedLightMargin;
  float fLongVehicleLengthLevel;
  float arfLargeVehicleLengthLevel[2];
  float arfMediumVehicleLengthLevel[2];
  float arfSmallVehicleLengthLevel[2];
  float fMotoVehicleLengthLevel;
  BreakingSnapTimesInfo stuBreakingSnapTimes;
  TrafficDetectorInfo stuDetectors[kSnapshotDetectors];
  int32_t nCarType;
  int32_t nMaxSpeed;
  int32_t nFrameMode;
  int32_t arnAdaptiveSpeed[2];
  EventHandlerConfig stuEventHandler;
  int32_t bSchemesGlobal;  // 1: "CarScheme"/"SigScheme" hold for all detectors, kept in detector 0
  uint32_t nVideoTitleMask1;
  uint32_t nMergeVideoTitleMask;
  uint32_t nMergeVideoTitleMask1;
  int32_t nTriggerSource;
  int32_t nSnapMode;
  int32_t nWorkMode;
  int32_t nCarThreShold;
  int32_t nSnapType;
  int32_t nCustomFrameInterval[3];
  int32_t nKeepAlive;
  TrafficOSDInfo stuOSD;
  TrafficOSDInfo stuMergeOSD;
  SizedDateTime stuValidUntilTime;
  TrafficRadarInfo stuRadar;
  char szRoadwayCode[128];
  uint32_t nVideoTitleMask2;
  uint32_t nMergeVideoTitleMask2;
  int32_t nParkType;
  uint32_t nCoilSpeedAdjustDelayFrameTime;
  int32_t bCoilSpeedAdjustEnable;
  uint32_t nSnapSigMinConfidence;
  int32_t nMixSnapSpeedSource;
};
static_assert(sizeof(TrafficSnapshotInfo) == 387552, "TrafficSnapshotInfo layout");

struct TrafficSnapshotNewInfo {
  int32_t nCount;
  TrafficSnapshotInfo stuSnapshots[kMaxSnapshots];
};
static_assert(sizeof(TrafficSnapshotNewInfo) == 3100424, "TrafficSnapshotNewInfo layout");

// The list form of "TrafficSnapshotNew", told apart by its size.
struct TrafficSnapshotListInfo {
  TrafficSnapshotInfo* pstuSnapshots;  // caller-owned
  int32_t nCapacity;                   // reading: records the array holds; writing: records to write
  int32_t nCount;                      // reading: records filled
};

}  // namespace analysesetup
}  // namespace tamblix
