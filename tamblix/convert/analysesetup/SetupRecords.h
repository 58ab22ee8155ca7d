// Records of the per-channel analyse set-up: calibration areas, traffic
// scenes, scene details, scene elements and the channel's global record.
// Pointer-free records keep their fixed sizes; the records that carry caller
// pointers take the natural 64-bit layout (sizes pinned by the tests).
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/analyse/RuleElements.h"
#include "convert/device/RemoteDevice.h"
#include "convert/feature/FeatureRecords.h"
#include "protocol/DateTimeText.h"
#include "protocol/EventHandler.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analysesetup {

using analyse::PointInfo;
using analyse::RegionInfo;

// Plain records that set-up converters fill from JSON and turn back into JSON. The limits size the
// arrays, and small records nest into larger ones: points, lanes and light groups make up a
// traffic scene, scenes sit in scene elements, and those sit in a channel's global record, which a
// template element holds beside its modules and rule groups. Many fixed arrays have a count next
// to them that must stay within the array's limit. Lists of open length hang off pointers to
// memory the caller supplies. The size assertions stop the build when a changed limit or field
// shifts a pinned layout.
constexpr int kMaxLinePoints = 20;
constexpr int kMaxStaffs = 20;
constexpr int kMaxCalibrateAreas = 10;
constexpr int kMaxLanes = 8;
constexpr int kMaxPlateHints = 8;
constexpr int kMaxLightGroups = 8;
constexpr int kMaxLights = 8;
constexpr int kMaxLightTexts = 8;
constexpr int kMaxLaneDirections = 8;
constexpr int kMaxParkingSpaces = 6;
constexpr int kMaxShieldAreas = 16;
constexpr int kMaxMainDirections = 20;
constexpr int kMaxScenes = 32;
constexpr int kMaxShortTypes = 8;
constexpr int kMaxLongTypes = 32;
constexpr int kMaxNumbered = 32;  // numbered time periods and calibration groups
constexpr int kMaxCustomData = 1024;

struct CalibrateStaffInfo {
  PointInfo stuStartPoint;
  PointInfo stuEndPoint;
  float fLength;
  int32_t emType;  // 0 none, 1 Horizontal, 2 Vertical, 3 Any, 4 Cross
};
// Two points, a float and an int32_t: 8 + 8 + 4 + 4 = 24, so PointInfo takes 8 bytes. The larger
// sums below rest on that.
static_assert(sizeof(CalibrateStaffInfo) == 24, "CalibrateStaffInfo layout");

// Three separate lists share this record: the points of a line, the points of an area, and the
// staffs. Each list has its own count with room for 20 entries, so the counts are checked one by
// one and never added together.
struct CalibrateAreaInfo {
  int32_t nLinePoint;
  PointInfo stuLine[kMaxLinePoints];
  float fLength;
  int32_t nAreaPoint;
  PointInfo stuArea[kMaxLinePoints];
  int32_t nStaffNum;
  CalibrateStaffInfo stuStaffs[kMaxStaffs];
  int32_t emType;    // 0 none, 1 Groud, 2 Horizontal, 3 Vertical, 4 Any
  int32_t emMethod;  // 0 none, 1 Scene, 2 Lane, 3 Plate, 4 Stereo
};
// 4 + 160 + 4 + 4 + 160 + 4 + 480 + 4 + 4 = 824. kMaxLinePoints sizes two arrays here: raising it
// to 21 adds 16 bytes, gives 840 and fails this assertion.
static_assert(sizeof(CalibrateAreaInfo) == 824, "CalibrateAreaInfo layout");

// bCalibrateAreaPresent stands apart from the count, so a list that is there but empty can be told
// from a list that is not there at all. nCalibrateAreaNum may not pass the ten areas the array
// holds.
struct AnalyseCalibrateInfo {
  int32_t nSceneID;
  int32_t nPtzPresetID;
  int32_t bCalibrateAreaPresent;
  int32_t nCalibrateAreaNum;
  CalibrateAreaInfo stuCalibrateArea[kMaxCalibrateAreas];
  // Being tenths, 1800 means 180.0 degrees and the upper end 3600 means a full turn.
  int32_t nPan;   // tenths of a degree, 0..3600
  int32_t nTilt;  // -1800..1800
  int32_t nZoom;  // 0..128
};
static_assert(sizeof(AnalyseCalibrateInfo) == 8268, "AnalyseCalibrateInfo layout");

// The entries live outside this record. nMaxEntries is the room behind pEntries and nEntryNum the
// number in use; with nMaxEntries at 4 the caller supplies 4 * 8268 = 33072 bytes. Copying the
// record copies the pointer alone, so both copies then refer to the same entries, and clearing the
// record loses the caller's pointer.
struct AnalyseCalibrateListInfo {
  uint32_t nMaxEntries;
  int32_t nEntryNum;
  AnalyseCalibrateInfo* pEntries;  // caller-owned
};

// ---- traffic scene ----
struct TrafficLaneInfo {
  int32_t nNumber;
  int32_t nDirection;
  PointInfo stuLeftLine[kMaxLinePoints];
  int32_t nLeftLinePoint;
  PointInfo stuRightLine[kMaxLinePoints];
  int32_t nRightLinePoint;
  int32_t emLeftLineType;  // 0 none, 1 WhiteSolid, 2 WhiteDotted, 3 Yellow
  int32_t emRightLineType;
  int32_t bDirectionList;
  int32_t nDirectionNum;
  char szDirections[kMaxLaneDirections][128];
  int32_t nStopLinePoint;
  PointInfo stuStopLine[kMaxLinePoints];
  int32_t nTrafficLightNumber;
  // A zeroed region looks the same as one with no points, so each of the three regions below has
  // its own presence flag. The three bytes are followed by one byte of padding before
  // stuDetectLine.
  uint8_t abDetectLine;
  uint8_t abPreLine;
  uint8_t abPostLine;
  RegionInfo stuDetectLine;
  RegionInfo stuPreLine;
  RegionInfo stuPostLine;
  // There is no value for "none" here, unlike the line types and emRank: a lane that was just
  // zeroed already reads as Approach.
  int32_t emDrivingDirection;  // 0 Approach, 1 Leave
  char szDrivingDirection1[16];
  char szDrivingDirection2[16];
  int32_t emRank;  // 0 none, 1 Rapid, 2 Trunk, 3 SubTrunk, 4 Branch
  uint32_t nRoadwayNumber;
};
// The fields before the three flags take 1544 bytes, flags and padding bring that to 1548, three
// regions of 164 bytes to 2040, and the rest to 2084.
static_assert(sizeof(TrafficLaneInfo) == 2084, "TrafficLaneInfo layout");

// Types and directions are two independent lists of up to eight texts. Each text slot has 128
// bytes, which leaves 127 characters when the text is terminated.
struct TrafficLightInfo {
  int32_t bEnable;
  int32_t nTypeNum;
  char szTypes[kMaxLightTexts][128];
  int32_t nDirectionNum;
  char szDirections[kMaxLightTexts][128];
  int32_t nYellowTime;
};
static_assert(sizeof(TrafficLightInfo) == 2064, "TrafficLightInfo layout");

// The nine leading integers take 36 bytes and the eight lights 8 * 2064 = 16512, which gives
// 16548. The lights are stored in place, so the record keeps its full size even when nLightNum is
// 0.
struct TrafficLightGroupInfo {
  int32_t nGroupNum;
  int32_t nArea[4];
  int32_t emDirection;  // 0 none, 1 Horizontal, 2 Vertical
  int32_t bExternalDetection;
  int32_t bSwingDetection;
  int32_t nLightNum;
  TrafficLightInfo stuLights[kMaxLights];
};
static_assert(sizeof(TrafficLightGroupInfo) == 16548, "TrafficLightGroupInfo layout");

struct TrafficParkingSpaceInfo {
  int32_t nNumber;
  RegionInfo stuArea;
  int32_t nShieldAreaNum;
  RegionInfo stuShieldArea[kMaxShieldAreas];
  char szCustomParkNo[32];
};
// 4 + 164 + 4 + 16 * 164 + 32 = 2828. RegionInfo is declared in another header, so growing it
// there changes this sum 17 times over.
static_assert(sizeof(TrafficParkingSpaceInfo) == 2828, "TrafficParkingSpaceInfo layout");

struct TrafficSceneInfo {
  // Tells whether nCompatibleMode was given. That field cannot show it alone, because its 0 is a
  // real choice, OldTrafficRule, and is also what a cleared record holds.
  int32_t abCompatibleMode;
  int32_t nCompatibleMode;  // 1 NewTrafficRule, 0 OldTrafficRule, -1 other
  float fCameraHeight;
  float fCameraDistance;
  char szSubType[128];
  PointInfo stuNearDetectPoint;
  PointInfo stuFarDetectPoint;
  int32_t nNearDistance;
  int32_t nFarDistance;
  int32_t nPlateHintsNum;
  char szPlateHints[kMaxPlateHints][128];
  int32_t nLaneNum;
  TrafficLaneInfo stuLanes[kMaxLanes];
  int32_t nLightGroupNum;
  TrafficLightGroupInfo stuLightGroups[kMaxLightGroups];
  int32_t bHangingWordPlate;
  int32_t bNonStdPolicePlate;
  int32_t bYellowPlateLetter;
  int32_t emReportMode;  // 0 none, 1 all, 2 plate
  int32_t nPlateMatch;
  int32_t emJudgment;  // 0 none, 1 Lane, 2 Direction, 3 Both
  RegionInfo stuLeftDivisionLine;
  RegionInfo stuRightDivisionLine;
  LevelSeparateConfig stuAdjustLightColor;
  int32_t nParkingSpaceNum;
  TrafficParkingSpaceInfo stuParkingSpaces[kMaxParkingSpaces];
};
// Eight lanes (16672 bytes) and eight light groups (132384 bytes) make up most of the size. Since
// this is the largest member of SceneDetailInfo, each scene element pays for it whatever its scene
// type is.
static_assert(sizeof(TrafficSceneInfo) == 167648, "TrafficSceneInfo layout");

// Carries the sub type, plate hints and lanes of a traffic scene without the rest of it: 128 + 4 +
// 1024 + 4 + 8 * 2084 = 17832 bytes instead of 167648.
struct TrafficLaneListInfo {
  char szSubType[128];
  int32_t nPlateHintsNum;
  char szPlateHints[kMaxPlateHints][128];
  int32_t nLaneNum;
  TrafficLaneInfo stuLanes[kMaxLanes];
};
static_assert(sizeof(TrafficLaneListInfo) == 17832, "TrafficLaneListInfo layout");

// ---- scene details ----
struct FaceSceneInfo {
  double dCameraHeight;
  double dCameraDistance;
  int32_t nMainDirection;
  PointInfo stuMainDirection[kMaxMainDirections];
  // Signed bytes, so the four angles can hold -128 to 127; a wider JSON number has to be narrowed
  // before it is stored.
  int8_t nFaceAngleDown;
  int8_t nFaceAngleUp;
  int8_t nFaceAngleLeft;
  int8_t nFaceAngleRight;
  int32_t emDetectType;  // 0 none, 1 SmallFace, 2 LargeFace, 3 Both
};
// The fields end at byte 188. The doubles ask for 8-byte alignment, so four bytes of padding
// follow to make 192.
static_assert(sizeof(FaceSceneInfo) == 192, "FaceSceneInfo layout");

struct NormalSceneInfo {
  float fCameraHeight;
  float fCameraAngle;
  float fCameraDistance;
  PointInfo stuLandLineStart;
  PointInfo stuLandLineEnd;
};

struct AnatomyTempSceneInfo {
  int32_t emFaceDetectType;  // 0 none, 1 Visual, 2 Thermal, 3 SwitchByTime
  uint32_t nFaceAngleUp;
  uint32_t nFaceAngleRight;
  uint32_t nFaceRollRight;
  int32_t bTempOptimization;
  int32_t bEyesWidthDetection;
  // Keeps the record at 24 + 1016 + 28 = 1068 bytes. A new field placed in front of stuTimeSection
  // has to come out of this array: one more int32_t leaves 1012 here.
  uint8_t reserved[1016];
  TimeSectionRecord stuTimeSection;
};
static_assert(sizeof(AnatomyTempSceneInfo) == 1068, "AnatomyTempSceneInfo layout");

struct VehicleCameraInfo {
  int32_t bValid;
  uint32_t nVehicleWidth;
  uint32_t nCamHeight;
  uint32_t nCamToCarhead;
  uint32_t nCenterPointX;
  uint32_t nCenterPointY;
};

struct PlateHintsInfo {
  int32_t nPlateHintsNum;
  char szPlateHints[kMaxPlateHints][128];
};

// The details of the element's own scene type, all at one place.
union SceneDetailInfo {
  // The members overlap from the first byte, so filling one overwrites the others, and reading a
  // member other than the one last written is undefined in C++. The scene type stored next to the
  // union has to be settled first and decides which member may be touched.
  TrafficSceneInfo stuTraffic;
  FaceSceneInfo stuFace;
  PlateHintsInfo stuPatrol;
  NormalSceneInfo stuNormal;
  float fCrowdCameraHeight;
  AnatomyTempSceneInfo stuAnatomyTemp;
};
// The size comes from stuTraffic and the 8-byte alignment from the doubles in stuFace. Removing
// those doubles would alter the alignment of the records that embed this union.
static_assert(sizeof(SceneDetailInfo) == 167648 && alignof(SceneDetailInfo) == 8, "SceneDetailInfo layout");

// One scene element ("Scene%d", a template's "Scene").
struct AnalyseSceneInfo {
  // Selects the valid member of stuDetail. Changing this text without refilling the union leaves
  // details that belong to the former type.
  char szSceneType[128];
  SceneDetailInfo stuDetail;
  int32_t emDepth;  // 0 none, 1 Normal, 2 Far, 3 Middle, 4 Near
  int32_t nPtzPresetId;
  int32_t nSceneTypeNum;
  char szSceneTypes[kMaxShortTypes][16];
  // Lies outside the union, so lanes kept here survive whichever detail member is written.
  TrafficLaneListInfo stuLaneList;
  int32_t abSceneTypeListEx;
  int32_t nSceneTypeListExNum;
  // The same kind of list as szSceneTypes but with 32 slots of 128 bytes instead of 8 slots of 16.
  // A name of 16 characters or more fits with its terminator only here.
  char szSceneTypeListEx[kMaxLongTypes][128];
  // Points to nDetectRegionCapacity integers owned by the caller; nDetectRegionNum counts the ones
  // in use. The pointer must be kept when the rest of the element is cleared.
  int32_t* pDetectRegionEnables;  // caller-owned
  int32_t nDetectRegionCapacity;
  int32_t nDetectRegionNum;
};
// 128 bytes of scene type, 167648 of details and 4 of emDepth place this field at 167780. The
// check sits in front of the pointer, so it holds whatever the pointer size.
static_assert(offsetof(AnalyseSceneInfo, nPtzPresetId) == 167780, "scene element layout");

struct AnalyseTimePeriodInfo {
  TimeOfDay stuDayBegin, stuDayEnd, stuNightBegin, stuNightEnd;
  int32_t emSwitchMode;  // 0 none, 1 ByColor, 2 ByBrightness, 3 ByPos
  int32_t nLongitude;
  int32_t nLatitude;
};

// A group stores its ten areas in place, about 8 KB, so a caller's array of 32 groups needs
// roughly 264 KB.
struct CalibrateAreaGroupInfo {
  int32_t nAreaNum;
  CalibrateAreaInfo stuAreas[kMaxCalibrateAreas];
};

// One channel of "VideoAnalyseGlobal".
struct AnalyseGlobalInfo {
  char szSceneType[128];
  double dCameraHeight;
  double dCameraDistance;
  PointInfo stuNearDetectPoint;
  PointInfo stuFarDetectPoint;
  int32_t nNearDistance;
  int32_t nFarDistance;
  char szSubType[128];
  int32_t nLaneNum;
  TrafficLaneInfo stuLanes[kMaxLanes];
  int32_t nPlateHintsNum;
  char szPlateHints[kMaxPlateHints][128];
  int32_t nLightGroupNum;
  TrafficLightGroupInfo stuLightGroups[kMaxLightGroups];
  int32_t bHangingWordPlate;
  int32_t bNonStdPolicePlate;
  int32_t bYellowPlateLetter;
  int32_t emReportMode;
  int32_t nPlateMatch;
  int32_t emJudgment;
  RegionInfo stuLeftDivisionLine;
  RegionInfo stuRightDivisionLine;
  LevelSeparateConfig stuAdjustLightColor;
  int32_t nParkingSpaceNum;
  TrafficParkingSpaceInfo stuParkingSpaces[kMaxParkingSpaces];
  int32_t nStaffNum;
  CalibrateStaffInfo stuStaffs[kMaxStaffs];
  int32_t nCalibrateAreaNum;
  CalibrateAreaInfo stuCalibrateArea[kMaxCalibrateAreas];
  int32_t bFaceRecognition;
  FaceSceneInfo stuFaceRecognitionScene;
  uint8_t abJitter;
  uint8_t abDejitter;
  int32_t nJitter;
  int32_t bDejitter;
  int32_t abCompatibleMode;
  int32_t nCompatibleMode;
  // Gives the number of valid bytes in byCustomData, up to 1024. The data is raw and may contain
  // zero bytes, so string functions cannot find its end.
  int32_t nCustomDataLen;
  uint8_t byCustomData[kMaxCustomData];
  double dCameraAngle;
  PointInfo stuLandLineStart;
  PointInfo stuLandLineEnd;
  int32_t bFaceDetection;
  FaceSceneInfo stuFaceDetectionScene;
  TimeOfDay stuDayBegin, stuDayEnd, stuNightBegin, stuNightEnd;
  // Capacity, count and pointer belong together, here and in the calibration groups below. The
  // capacity and the pointer come from the caller and have to survive any clearing of the record;
  // filling stops at the capacity.
  uint32_t nTimePeriodCapacity;
  int32_t nTimePeriodNum;
  AnalyseTimePeriodInfo* pTimePeriods;  // caller-owned
  uint32_t nCalibrateGroupCapacity;
  int32_t nCalibrateGroupNum;
  CalibrateAreaGroupInfo* pCalibrateGroups;  // caller-owned
  int32_t emSwitchMode;
  int32_t nSceneNum;
  // By far the largest part: with 64-bit pointers one element takes 189872 bytes, so 32 of them
  // take about 6 MB. A local variable of this record can exhaust a thread's stack; allocate it on
  // the heap.
  AnalyseSceneInfo stuScenes[kMaxScenes];
  int32_t nSceneTypeNum;
  char szSceneTypes[kMaxShortTypes][16];
  int32_t emDepth;
  int32_t nPtzPresetId;
  int32_t nLongitude;
  int32_t nLatitude;
  int32_t abSceneTypeListEx;
  int32_t nSceneTypeListExNum;
  char szSceneTypeListEx[kMaxLongTypes][128];
  AnatomyTempSceneInfo stuAnatomyTemp;
  uint8_t reserved1[1024];
  int32_t* pDetectRegionEnables;  // caller-owned
  int32_t nDetectRegionCapacity;
  int32_t nDetectRegionNum;
  VehicleCameraInfo stuVehicleCamera;
  uint8_t reserved2[48];
  int32_t bParkingSpaceChangeEnable;
  int32_t emSceneClass;
  int32_t nClassListNum;
  int32_t emClassList[kMaxLongTypes];
};

// ---- analyse modules ----
constexpr int kMaxModules = 16;
constexpr int kMaxExcludeRegions = 10;
constexpr int kMaxModuleObjectFilters = 16;
constexpr int kMaxSpecialRegions = 10;
constexpr int kMaxRegionProperties = 4;
constexpr int kMaxAttributes = 16;
constexpr int kMaxCategories = 128;

struct ModuleObjectFilterInfo {
  char szObjectType[128];
  analyse::SizeFilterInfo stuSizeFilter;
};
static_assert(sizeof(ModuleObjectFilterInfo) == 608, "ModuleObjectFilterInfo layout");

struct SpecialDetectRegionInfo {
  RegionInfo stuRegion;
  int32_t nPropertyNum;
  int32_t emProperties[kMaxRegionProperties];  // 1 Highlight, 2 RegularBlink, 3 IrregularBlink
};
// 164 + 4 + 4 * 4 = 184. The properties are small codes starting at 1, so an unused slot of 0
// cannot be taken for Highlight.
static_assert(sizeof(SpecialDetectRegionInfo) == 184, "SpecialDetectRegionInfo layout");

struct AnalyseModuleInfo {
  char szObjectType[128];
  uint8_t bSnapShot;
  uint8_t bySensitivity;
  uint8_t bMeasureModeEnable;
  // 0 is the real value Pixel, so bMeasureModeEnable has to be looked at first. byFilterType and
  // byBackgroud follow the same pattern with the flag in front of each.
  uint8_t bMeasureMode;  // 0 Pixel, 1 Metric, 2 CalibratedPixel
  RegionInfo stuDetectRegion;
  RegionInfo stuTrackRegion;
  uint8_t bFilterTypeEnable;
  uint8_t byFilterType;  // 0 ByLength, 1 ByArea, 2 ByWidthHeight, 3 ByRatio
  uint8_t bBackgroudEnable;
  uint8_t byBackgroud;  // 0 Normal, 1 Highlight
  uint8_t abBySize;
  uint8_t bBySize;
  uint8_t bFilterMinSizeEnable;
  uint8_t bFilterMaxSizeEnable;
  SizeF stuFilterMinSize;
  SizeF stuFilterMaxSize;
  int32_t nExcludeRegionNum;
  RegionInfo stuExcludeRegion[kMaxExcludeRegions];
  int32_t nCalibrateBoxNum;
  analyse::CalibrateCenterInfo stuCalibrateBoxs[analyse::kMaxCalibrateBoxes];
  uint8_t bAccuracy;
  uint8_t byAccuracy;
  uint8_t bMovingStep;
  uint8_t byMovingStep;
  uint8_t bScalingFactor;
  uint8_t byScalingFactor;
  uint8_t reserved1;
  uint8_t bDetectBalance;
  int32_t nDetectBalance;
  // Flags whose names start with "ab" say whether the matching value was given, and bByRatio is
  // such a value. A limit of 0 can therefore be told from no limit at all. The area group below
  // repeats the scheme.
  uint8_t abByRatio, abMinRatio, abMaxRatio, abMinAreaSize, abMaxAreaSize;
  uint8_t bByRatio;
  double dMinRatio;
  double dMaxRatio;
  SizeF stuMinAreaSize;
  SizeF stuMaxAreaSize;
  uint8_t abByArea, abMinArea, abMaxArea, abMinRatioSize, abMaxRatioSize;
  uint8_t bByArea;
  float fMinArea;
  float fMaxArea;
  SizeF stuMinRatioSize;
  SizeF stuMaxRatioSize;
  int32_t nAreaCalibrateBoxNum;
  analyse::CalibrateCenterInfo stuAreaCalibrateBoxs[analyse::kMaxCalibrateBoxes];
  int32_t nRatioCalibrateBoxNum;
  analyse::CalibrateCenterInfo stuRatioCalibrateBoxs[analyse::kMaxCalibrateBoxes];
  uint8_t bAntiDisturbance;
  uint8_t bBacklight;
  uint8_t bShadow;
  uint8_t bContourAssistantTrack;
  int32_t nPtzPresetId;
  int32_t nObjectFilterNum;
  ModuleObjectFilterInfo stuObjectFilter[kMaxModuleObjectFilters];
  int32_t bObjectImageSize;
  float fObjectImageWidth;
  float fObjectImageHeight;
  int32_t nSpecialDetectRegionNum;
  SpecialDetectRegionInfo stuSpecialDetectRegions[kMaxSpecialRegions];
  int32_t nAttributeNum;
  char szAttributes[kMaxAttributes][128];
  int32_t bPlateAnalyseMode;
  int32_t nPlateAnalyseMode;
  int32_t nCategoryNum;
  int32_t emCategories[kMaxCategories];
  // Has room for 15 characters and a terminator. szSceneTypeEx at the end holds 127, with
  // abSceneTypeEx as its flag.
  char szSceneType[16];
  int32_t emLengthMeasureMode;  // 1 Pixel, 2 Metric
  int32_t emLengthFilterType;   // 1 ByHeight
  int32_t nLengthDetectType;
  int32_t nMinLen;
  int32_t nMaxLen;
  int32_t abSceneTypeEx;
  char szSceneTypeEx[128];
};
static_assert(sizeof(AnalyseModuleInfo) == 16928 && alignof(AnalyseModuleInfo) == 8, "AnalyseModuleInfo layout");

struct AnalyseModulesInfo {
  int32_t nMoudlesNum;
  AnalyseModuleInfo stuModuleInfo[kMaxModules];
};
// The count takes 4 bytes and 4 bytes of padding follow, because the modules are aligned to 8: 8 +
// 16 * 16928 = 270856.
static_assert(sizeof(AnalyseModulesInfo) == 270856, "AnalyseModulesInfo layout");

// ---- traffic lane converters ----
constexpr int kMixModeSwitchCount = 70;
constexpr int kMaxMixModeLanes = 32;

// Keeps three states apart: nothing set, the value 0 and the value 1. The stored mode is the value
// plus one, so a JSON 0 becomes 1 and a cleared switch does not look like an explicit 0.
struct MixModeSwitch {
  int32_t bSet;
  int32_t emMode;  // 0 not set, 1 the value 0, 2 the value 1
};

struct MixModeLaneInfo {
  MixModeSwitch stuSwitches[kMixModeSwitchCount];
};

// Holds a set of switches per lane and one more, stuWhole, outside the lanes. Each set is 70
// switches of 8 bytes, 560 bytes, and an entry's meaning lies in its position, so the order must
// not change.
struct MixModeConfigInfo {
  int32_t bLaneDiffEnable;
  int32_t nLaneNum;
  MixModeLaneInfo stuLanes[kMaxMixModeLanes];
  MixModeLaneInfo stuWhole;
};

struct TrafficFlowAlarmInfo {
  uint8_t bEnable;
  int32_t nPeriod;
  int32_t nLimit;
  int32_t nRestore;
  int32_t nDelay;
  int32_t nInterval;
  int32_t nReportTimes;
  TimeSectionRecord stuTimeSection[7][10];
  EventHandlerConfig stuEventHandler;
};

struct TrafficFlowStatLaneInfo {
  uint8_t abEnable;  // 1 when "Enable" was read: only these lanes are written
  uint8_t bEnable;
  TrafficFlowAlarmInfo stuUpperAlarm;
  TrafficFlowAlarmInfo stuLowerAlarm;
  RegionInfo stuDetectRegion;
  char szStatName[128];
  int32_t nPresetID;
  int32_t bDetectLine;
  PointInfo stuDetectLine[2];
};
// The two alarms, with their schedules and event handlers, account for nearly all of this. The
// eight lanes inside TrafficFlowStatConfig reach 5428800 bytes, too much for many thread stacks.
static_assert(sizeof(TrafficFlowStatLaneInfo) == 678600, "TrafficFlowStatLaneInfo layout");

constexpr int kFlowStatLanes = 8;

struct TrafficFlowStatConfig {
  uint8_t bPeriod;
  int32_t nPeriod;
  int32_t nLaneNum;
  TrafficFlowStatLaneInfo stuLanes[kFlowStatLanes];
  // Room, in lanes, behind pstuExLanes; nRetExLanes is the number filled. Each further lane costs
  // the caller another 678600 bytes.
  uint32_t nMaxExLanes;
  uint32_t nRetExLanes;
  TrafficFlowStatLaneInfo* pstuExLanes;  // caller-owned
  int32_t nPeriodByMili;
  uint8_t reserved[260];
};

struct TrafficTransferOfflineInfo {
  int32_t bEnable;
  // 0 already means IPADDR, so a zeroed record is an address record with an empty list rather than
  // one without a type.
  int32_t emType;  // 0 IPADDR, 1 MAC
  int32_t nAddressNum;
  char szAddresses[10][256];
  int32_t nClientIDNum;
  char szClientIDs[10][256];
};
static_assert(sizeof(TrafficTransferOfflineInfo) == 5136, "TrafficTransferOfflineInfo layout");

// ---- small settings ----
struct RainBrushInfo {
  uint8_t bEnable;
  uint8_t bySpeedRate;
  // Indexed by day, then by section within the day. 4 + 42 * 28 + 20 = 1200, so a section takes 28
  // bytes.
  TimeSectionRecord stuTimeSchedule[7][6];
  uint32_t nInterval;
  int32_t bProtectEnable;
  uint32_t nProtectTime;
  int32_t nTourTimes;
  int32_t nTourPeriod;
};
static_assert(sizeof(RainBrushInfo) == 1200, "RainBrushInfo layout");

struct GeneralInfo {
  int32_t nLocalNo;
  char szMachineName[256];
  char szMachineAddress[256];
  char szMachineGroup[256];
  char szMachineID[64];
  int32_t nLockLoginTimes;
  int32_t nLoginFailLockTime;
  int32_t bLockLoginEnable;
  analyse::DateTimeInfo stuActivationTime;
  // Computes to 924 and fills the record up to 1796. The terms repeat the sizes of the fields
  // above, 24 being the date and time, so a new field needs its own term here.
  uint8_t reserved[1796 - 4 - 256 * 3 - 64 - 12 - 24];
};
static_assert(sizeof(GeneralInfo) == 1796, "GeneralInfo layout");

// This and the tracking records below begin with their own size in bytes, which the sized copy in
// SmallSettings.cpp works from. A nested record has its own dwSize, separate from that of the
// record around it.
struct TrackSingleSceneInfo {
  uint32_t dwSize;  // 12
  int32_t nAlarmDelay;
  int32_t nPresetID;
};
struct TrackTourPointInfo {
  uint32_t dwSize;  // 12
  int32_t nPresetID;
  int32_t nDuration;
};
struct TrackMultiSceneInfo {
  uint32_t dwSize;  // 136
  int32_t nAlarmDelay;
  int32_t nTourPathNum;
  TrackTourPointInfo stuTourPath[10];
  int32_t emPriorMode;  // 1 Detect, 2 Switch
};
struct TrackFullSceneInfo {
  uint32_t dwSize;  // 16
  int32_t nAlarmDelay;
  int32_t nPresetID;
  int32_t nDuration;
};
struct TrackPositionLimitInfo {
  uint32_t dwSize;  // 28
  int32_t bEnable;
  int32_t nType;
  int32_t nTop;
  int32_t nBottom;
  int32_t nLeft;
  int32_t nRight;
};
struct TrackSceneInfo {
  uint32_t dwSize;  // 192
  int32_t nPresetID;
  char szName[128];
  int32_t nDuration;
  double dMaxZoom;
  TrackPositionLimitInfo stuPositionLimit;
  int32_t nRegression;
  int32_t emDirection;  // 1 Approach .. 8 Other
};
// The fields before dMaxZoom end at 140 and the double moves to 144; the last field ends at 188
// and padding brings the record to 192. The copy tables in SmallSettings.cpp spell out these
// offsets as numbers and have to change along with the fields.
static_assert(sizeof(TrackSceneInfo) == 192, "TrackSceneInfo layout");

struct IntelliTrackSceneInfo {
  uint32_t dwSize;  // 2256
  int32_t bEnable;
  int32_t nType;
  double dMaxZoom;
  char szCategory[128];
  TrackSingleSceneInfo stuSingleScene;
  TrackMultiSceneInfo stuMultiScene;
  TrackFullSceneInfo stuFullScene;
  int32_t nSceneNum;
  TrackSceneInfo stuScenes[10];
  double dCameraHeight;
  int32_t nIdleDelay;
  int32_t emTrackMode;  // 1 InDoor, 2 OutDoor, 3 Classroom
};
static_assert(sizeof(IntelliTrackSceneInfo) == 2256, "IntelliTrackSceneInfo layout");

struct ParkingSpaceLightStateInfo {
  // Each state has eight bytes, indexed by colour. There are seven colour names, so the last byte
  // stays unused by the JSON conversion.
  uint8_t bySpaceFree[8];
  uint8_t bySpaceFull[8];
  uint8_t bySpaceOverLine[8];
  uint8_t bySpaceOrder[8];
  int32_t nNetPortAbortNum;
  uint8_t byNetPortAbort[4][8];
  uint8_t bySpaceSpecial[8];
};
static_assert(sizeof(ParkingSpaceLightStateInfo) == 76, "ParkingSpaceLightStateInfo layout");

struct RemoteDeviceStateInfo {
  char szDevice[32];
  uint8_t bOnline;
  uint8_t reserved[63];
};
struct RemoteDeviceStatusInfo {
  RemoteDeviceStateInfo stuDevices[256];
  // Comes after the device array, at byte 256 * 96 = 24576, so a reader has to go past the whole
  // array to find the count.
  int32_t nCount;
  uint8_t reserved[1024];
};
static_assert(sizeof(RemoteDeviceStatusInfo) == 25604, "RemoteDeviceStatusInfo layout");

// ---- further capability replies ----
struct AudioAnalyseCapsInfo {
  int32_t nRuleTypeNum;
  int32_t dwRuleTypes[128];
};
static_assert(sizeof(AudioAnalyseCapsInfo) == 516, "AudioAnalyseCapsInfo layout");

struct EventHandlerCapsInfo {
  int32_t bTimeSectionEnable, bRecordEnable, bAlarmOutEnable, bPtzLinkEnable, bSnapshotEnable, bMailEnable, bBeepEnable,
      bDejitterEnable, bTipEnable, bMonitorTourEnable;
};
static_assert(sizeof(EventHandlerCapsInfo) == 40, "EventHandlerCapsInfo layout");

struct ServiceListInfo {
  int32_t nServiceNum;
  char szServices[128][128];
};
static_assert(sizeof(ServiceListInfo) == 16388, "ServiceListInfo layout");

// ---- analyse and snapshot sources ----
struct VideoAnalyseSourceInfo {
  uint8_t bEnable;
  int32_t nChannel;
  int32_t emStream;  // 0 Snapshot, 1 Main, 2 Extra1, 3 Extra2, 4 Extra3, 5 Object
  char szDevice[128];
  int32_t bDeviceInfoEnable;
  // Embeds a pointer to caller memory, so this record cannot be cleared as a whole without losing
  // that pointer.
  tagCFG_REMOTE_DEVICE_INFO stuDeviceInfo;  // carries the caller's video-input array
  int32_t emSourceType;                     // 0 RealStream, 1 FileStream
  char szFilePath[260];
  int32_t emFileStreamType;  // 1 Record, 2 Picture
};

struct SnapSourceChannelInfo {
  uint8_t bEnable;
  char szDevice[64];
  int32_t nChannel;
  int32_t nLinkVideoChannel;
  uint8_t reserved[512];
};
static_assert(sizeof(SnapSourceChannelInfo) == 588, "SnapSourceChannelInfo layout");

struct SnapSourceInfo {
  int32_t nCount;
  SnapSourceChannelInfo stuEntries[256];
};
static_assert(sizeof(SnapSourceInfo) == 150532, "SnapSourceInfo layout");

// ---- video-input analyse templates ----
constexpr int kMaxTemplateElements = 3;
constexpr int kMaxRuleGroups = 8;

// One rule type's group: bare records of nRuleStructSize bytes each.
struct RuleGroupInfo {
  // pRuleBuf is untyped: rule n starts at n * nRuleStructSize, so with a size of 1000 the third
  // rule starts at byte 2000. nRuleType tells which record type to read there, and nRuleNum *
  // nRuleStructSize has to stay within nRuleBufLen.
  uint32_t nRuleType;
  int32_t nRuleStructSize;
  int32_t bEnable;
  int32_t bEventHandlerEnable;
  EventHandlerConfig stuEventHandler;
  WeekHolidaySchedule stuTimeSection;
  int32_t nRuleNum;
  char* pRuleBuf;  // caller-owned
  int32_t nRuleBufLen;
};

struct VideoInAnalyseRuleElement {
  AnalyseGlobalInfo stuGlobal;
  AnalyseModulesInfo stuModules;
  RuleGroupInfo stuRuleGroups[kMaxRuleGroups];
  int32_t nRuleGroupNum;
};

// Each of the three elements embeds a full global record, so the scenes alone take over 18 MB.
// Allocate it on the heap and pass it by pointer.
struct VideoInAnalyseRuleInfo {
  int32_t nElementNum;
  VideoInAnalyseRuleElement stuElements[kMaxTemplateElements];
};

}  // namespace analysesetup
}  // namespace tamblix
