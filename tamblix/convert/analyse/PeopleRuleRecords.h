// Rule records of the kitchen, article, belt, parking-lot, face, human, driving and
// work-clothes rules.
#pragma once

#include "convert/analyse/PlaceRuleRecords.h"

namespace tamblix {
namespace analyse {

#define TAMBLIX_STANDARD_COMMON_OF(EnableType) \
  char szName[128];                            \
  EnableType bEnable;                          \
  RuleObjectTypes stuObjectTypes;              \
  RuleLinkage stuLinkage;                      \
  int32_t nPtzPresetId;

struct SmartKitchenClothesDetectionRuleInfo {  // 669
  TAMBLIX_STANDARD_COMMON_OF(int32_t)
  int32_t bMaskEnable;
  int32_t bChefHatEnable;
  int32_t bChefClothesEnable;
  int32_t emChefClothesColors[8];  // 1 Black, 2 White, 3 Red
  int32_t nChefClothesColorCount;  // after its codes
  uint32_t nReportInterval;
  RegionInfo stuDetectRegion;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t nSensitivity;
  int32_t nMinDuration;
  uint8_t byReserved[3448];
};

struct ArticleDetectionRuleInfo {  // 837
  TAMBLIX_STANDARD_COMMON_OF(int32_t)
  RegionInfo stuDetectRegion;
  int32_t nActionCount;
  int32_t emActions[8];  // 1 Left, 2 TakenAway
  TriggerPositionList stuTriggerPosition;
  uint32_t nMinDuration;
  uint32_t nTrackDuration;
  SizeFilterInfo stuSizeFilter;
  int32_t bSizeFilter;
  uint32_t nReportInterval;
  int32_t nSensitivity;
  uint8_t byReserved[4096];
};

struct ElectricBeltCondInfo {
  int32_t bExist;
  int32_t emWearType;  // 1 Normal, 2 MissMain, 3 MissBackup, 4 LowHanging
};

struct ElectricBeltDetectionRuleInfo {  // 659, 8-bit enable
  TAMBLIX_STANDARD_COMMON_OF(uint8_t)
  ElectricBeltCondInfo stuDetectConds[32];
  int32_t nDetectCondCount;  // after its entries
  RegionInfo stuDetectRegion;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};

struct CoalRatioLevelInfo {
  float fCoalLevelMin;
  float fCoalLevelMax;
  int32_t emAlarmOutMode;  // 0..2, -1 unset
};

struct ConveyerBeltDetectionRuleInfo {  // 848
  TAMBLIX_STANDARD_COMMON_OF(int32_t)
  RegionInfo stuDetectRegion;
  int32_t emRuleType;  // 1 FullLoad .. 6 CoalRatio
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  uint32_t nSensitivity;
  PointInfo stuComparetLine[2];
  uint32_t nSizeFilterThreshold;
  uint32_t nWarningThreshold;
  uint32_t nDowntimeThreshold;
  CoalRatioLevelInfo stuCoalRatioLevels[3];
  int32_t nCoalRatioLevelCount;  // after its entries
  uint32_t nClogThreshold;
  uint32_t nIsMoveAlarm;
  uint8_t byReserved[4048];
};

static_assert(sizeof(SmartKitchenClothesDetectionRuleInfo) == 345456 && sizeof(ArticleDetectionRuleInfo) == 346112 &&
                  sizeof(ElectricBeltDetectionRuleInfo) == 342208 && sizeof(ConveyerBeltDetectionRuleInfo) == 345604,
              "kitchen, article and belt rule records");

// ---- parking-lot, gas-station and PRMA records (standard placement, 32-bit enable) ----

#define TAMBLIX_STANDARD_COMMON32 TAMBLIX_STANDARD_COMMON_OF(int32_t)

struct ParkingLotSpaceInfo {
  int32_t nID;
  char szName[32];
  RegionInfo stuRegion;
  uint8_t byReserved[512];
};
struct ParkingLotGroupInfo {
  int32_t emDirection;  // 1 Horizontal, 2 Vertical
  int32_t nParkingCount;
  ParkingLotSpaceInfo stuParkings[100];
  uint8_t byReserved[512];
};
static_assert(sizeof(ParkingLotSpaceInfo) == 712 && sizeof(ParkingLotGroupInfo) == 71720, "parking-lot entries");

struct ParkingLotStatusDetectionBody {  // 663
  TAMBLIX_STANDARD_COMMON32
  int32_t nReportInterval;
  int32_t nConfirmTime;
  int32_t bSubscribePicture;
  int32_t nParkingGroupCount;
  ParkingLotGroupInfo stuParkingGroups[100];
};
using ParkingLotStatusDetectionRuleInfo = Padded<ParkingLotStatusDetectionBody, 7514340>;

struct GasStationLinkGroupInfo {
  int32_t bEnable;
  uint8_t byReserved1[4];
  char szGroupID[64];
  char szColor[32];
  int32_t bShowTitle;
  int32_t bShowPlate;
  EventHandlerConfig stuEventHandler;
  uint8_t byReserved[1024];
};
struct GasPumpNozzleInfo {
  int32_t nSurfaceNumber;
  int32_t nNodeNumber;
  char szOilType[8];
  uint8_t byReserved[512];
};
struct GasStationRegionInfo {
  int32_t nDetectRegionCount;
  uint8_t byReserved1[4];
  PointInfo stuDetectRegion[4];
  uint32_t nMinDuration;
  uint8_t byReserved2[4];
  char szRegionName[256];
  int32_t nNozzleCount;
  uint8_t byReserved3[4];
  GasPumpNozzleInfo stuNozzles[8];
  uint8_t byReserved[1024];
};
static_assert(sizeof(GasStationLinkGroupInfo) == 338288 && sizeof(GasPumpNozzleInfo) == 528 &&
                  sizeof(GasStationRegionInfo) == 5560,
              "gas-station entries");

struct GasStationVehicleDetectionBody {  // 643
  TAMBLIX_STANDARD_COMMON32
  int32_t nLinkGroupCount;
  GasStationLinkGroupInfo stuLinkGroups[20];
  int32_t nRegionCount;
  uint8_t byReserved1[4];
  GasStationRegionInfo stuRegions[4];
  int32_t bEmptyPlaceEnable;
  uint32_t nEmptyPlaceMinDuration;
  uint8_t byReserved2[512];
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using GasStationVehicleDetectionRuleInfo = Padded<GasStationVehicleDetectionBody, 7130832>;

struct ParkingDetectionForPRMABody {  // 805
  TAMBLIX_STANDARD_COMMON32
  RegionInfo stuDetectRegion;
  uint8_t bMinDurationSet;
  uint8_t bMaxVehicleNumsSet;
  uint8_t bAlarmIntervalSet;
  uint32_t nMinDuration;
  uint32_t nMaxVehicleNums;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  uint32_t nAlarmInterval;
};
using ParkingDetectionForPRMARuleInfo = Padded<ParkingDetectionForPRMABody, 346056>;

struct TrafficJamForPRMABody {  // 806
  TAMBLIX_STANDARD_COMMON32
  RegionInfo stuDetectRegion;
  PointInfo stuDetectLine[20];
  int32_t nDetectLinePointNum;  // after its points
  uint8_t bMinVehicleNumsSet;
  uint8_t bBySpeedSet;
  uint8_t bByTimeAndNumsSet;
  uint8_t bAlarmIntervalSet;
  uint32_t nMinVehicleNums;
  uint32_t nSpeed;
  uint32_t nNums;
  uint32_t nTime;
  uint32_t nAlarmInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using TrafficJamForPRMARuleInfo = Padded<TrafficJamForPRMABody, 346232>;

struct TrafficAccidentForPRMABody {  // 807
  TAMBLIX_STANDARD_COMMON32
  RegionInfo stuDetectRegion;
  uint8_t bMinDurationSet;
  uint8_t bAlarmIntervalSet;
  uint32_t nMinDuration;
  SizeFilterInfo stuSizeFilter;
  int32_t bSizeFilter;
  uint32_t nAlarmInterval;
};
using TrafficAccidentForPRMARuleInfo = Padded<TrafficAccidentForPRMABody, 346056>;

struct TrafficFlowForPRMABody {  // 825
  TAMBLIX_STANDARD_COMMON32
  PointInfo stuDetectLine[2];
  int32_t nLane;
  int32_t nPeriod;
  int32_t emDirection;  // 1 LeftToRight, 2 RightToLeft
  int32_t nMaxVehicleNums;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using TrafficFlowForPRMARuleInfo = Padded<TrafficFlowForPRMABody, 345912>;

// 826 keeps "CleanTime", 827 "AlarmInterval" in the same place.
struct TruckNotCleanForPRMABody {  // 826, 827
  TAMBLIX_STANDARD_COMMON32
  PointInfo stuDetectRegion[20];
  int32_t nDetectRegionPointNum;  // after its points
  int32_t nCleanTimeOrAlarmInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using TruckNotCleanForPRMARuleInfo = Padded<TruckNotCleanForPRMABody, 346048>;

static_assert(sizeof(ParkingLotStatusDetectionRuleInfo) == 7514340 &&
                  sizeof(GasStationVehicleDetectionRuleInfo) == 7130832 &&
                  sizeof(ParkingDetectionForPRMARuleInfo) == 346056 && sizeof(TrafficJamForPRMARuleInfo) == 346232 &&
                  sizeof(TrafficAccidentForPRMARuleInfo) == 346056 && sizeof(TrafficFlowForPRMARuleInfo) == 345912 &&
                  sizeof(TruckNotCleanForPRMARuleInfo) == 346048,
              "parking-lot, gas-station and PRMA records");
static_assert(offsetof(TrafficJamForPRMABody, stuSizeFilter) == 341656 &&
                  offsetof(TrafficAccidentForPRMABody, nAlarmInterval) == 341956,
              "PRMA layout");

// ---- face and human records ----

struct FaceLinkGroupInfo {
  int32_t bEnable;
  char szGroupID[64];
  uint8_t bySimilarity;
  char szColor[32];
  int32_t bShowTitle;
  int32_t bShowPlate;
  uint8_t byReserved[512];
  EventHandlerConfig stuEventHandler;
};
struct FaceStrangerModeInfo {
  int32_t bEnable;
  char szColor[8];
  int32_t bShowTitle;
  int32_t bShowPlate;
  uint8_t byReserved[512];
  EventHandlerConfig stuEventHandler;
};
static_assert(sizeof(FaceLinkGroupInfo) == 337776 && sizeof(FaceStrangerModeInfo) == 337684, "face link entries");

constexpr int kMaxFaceFeatures = 32;
constexpr int kMaxFaceLinkGroups = 20;

struct FaceRecognitionRuleInfo {  // 279
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  uint8_t bySimilarity;
  uint8_t byAccuracy;
  uint8_t byMode;  // 0 Normal, 1 Area, 2 Auto
  uint8_t byImportant;
  int32_t nAreaNum;
  uint8_t byAreas[8];  // 0 Eyebrow, 1 Eye, 2 Nose, 3 Mouth, 4 Cheek
  int32_t nMaxCandidate;
  RuleLinkage stuLinkage;
};

struct FaceDetectionRuleInfo {  // 26
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RegionInfo stuDetectRegion;
  int32_t nHumanFaceTypeCount;
  char szHumanFaceTypes[8][128];
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nMinDuration;
  int32_t nSensitivity;
  int32_t nReportInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t bFeatureEnable;
  int32_t nFeatureListCount;
  int32_t emFeatureList[kMaxFaceFeatures];
};

struct FaceAnalysisRuleInfo {  // 535
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nSensitivity;
  int32_t nLinkGroupCount;
  FaceLinkGroupInfo stuLinkGroups[kMaxFaceLinkGroups];
  FaceStrangerModeInfo stuStrangerMode;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t bFeatureEnable;
  int32_t nFeatureListCount;
  int32_t emFeatureList[kMaxFaceFeatures];
  int32_t bFeatureFilter;
  uint32_t nMinQuality;
};

struct FaceAttributeBody {  // 579
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nMinDuration;
  int32_t nTriggerTargets;
  int32_t nSensitivity;
  uint32_t nReportInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t nFeatureListCount;
  int32_t emFeatureList[kMaxFaceFeatures];
};
using FaceAttributeRuleInfo = Padded<FaceAttributeBody, 342112>;

struct FaceCompareRuleInfo {  // 580
  TAMBLIX_STANDARD_COMMON_OF(uint8_t)
  int32_t nLinkGroupCount;
  FaceLinkGroupInfo stuLinkGroups[kMaxFaceLinkGroups];
  FaceStrangerModeInfo stuStrangerMode;
};

struct HumanTraitRuleInfo {  // 533
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nHumanFaceTypeCount;
  int32_t emHumanFaceTypes[8];  // 1 Normal .. 7 HelmetFace
  int32_t nMinDuration;
  int32_t nTriggerTargets;
  uint32_t nSensitivity;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t bFeatureEnable;
  int32_t bFeatureFilter;
  uint32_t nMinQuality;
  int32_t nFeatureListCount;
  int32_t emFeatureList[kMaxFaceFeatures];
  uint8_t byReserved[512];
};

struct PortraitTargetInfo {
  int32_t bSnapEnable;
  uint32_t nSensitivity;
  uint32_t nMinQuality;
  int32_t bFeatureEnable;
  SizeFilterInfo stuSizeFilter;
  int32_t bSizeFilter;
  int32_t nFeatureListCount;
  int32_t emFeatureList[kMaxFaceFeatures];
  int32_t bFeatureFilter;
  int32_t bTargetEnable;  // "FaceEnable" or "BodyEnable"
  uint8_t byReserved[256];
};
static_assert(sizeof(PortraitTargetInfo) == 896, "PortraitTargetInfo layout");

struct PortraitDetectionRuleInfo {  // 818
  TAMBLIX_STANDARD_COMMON32
  PortraitTargetInfo stuFace;
  PortraitTargetInfo stuBody;
  int32_t nMinDuration;
  int32_t nTriggerTargets;
  uint32_t nReportInterval;
  int32_t bFilterUnAliveEnable;
  uint32_t nSnapThreshold;
  uint32_t nLiveSensitivity;
  uint8_t byReserved[4096];
};

struct VehicleCompareRuleInfo {  // 664
  TAMBLIX_STANDARD_COMMON32
  int32_t nLinkGroupCount;
  FaceLinkGroupInfo stuLinkGroups[kMaxFaceLinkGroups];
  uint8_t byReserved[1024];
};

static_assert(sizeof(FaceRecognitionRuleInfo) == 341320 && sizeof(FaceDetectionRuleInfo) == 343128 &&
                  sizeof(FaceAnalysisRuleInfo) == 7435304 && sizeof(FaceAttributeRuleInfo) == 342112 &&
                  sizeof(FaceCompareRuleInfo) == 7434508 && sizeof(HumanTraitRuleInfo) == 342488 &&
                  sizeof(PortraitDetectionRuleInfo) == 347216 && sizeof(VehicleCompareRuleInfo) == 7097848,
              "face and human records");

// ---- driving records (standard placement, 32-bit enable) ----

struct DriveAssistAlarmConfig {
  int32_t bEnable;
  int32_t bVoiceBroadcastEnable;
  int32_t nSensitivity;
  int32_t nAlarmInterval;
  int32_t nAlarmSpeed;
  int32_t nAlarmReportSpeed;
  uint8_t byReserved[1024];
};
struct DriveAssistCollideConfig {
  int32_t bEnable;
  int32_t bVoiceBroadcastEnable;
  float fSensitivity;
  int32_t nAlarmInterval;
  int32_t nAlarmSpeed;
  int32_t nAlarmReportSpeed;
  uint8_t byReserved[1024];
};
struct DriveAssistSceneConfig {
  int32_t bEnable;
  float fSensitivity;
  uint32_t nAlarmInterval;
  uint8_t byReserved[1024];
};
// Fatigue, distraction, calling (its time word 0 has no key) and the four timed items.
struct DriverTimedConfig {
  int32_t bEnable;
  int32_t bVoiceBroadcastEnable;
  int32_t nTime;
  int32_t nAlarmInterval;
  int32_t nAlarmSpeed;
  int32_t nAlarmReportSpeed;
  uint8_t byReserved[1024];
};
struct DriverTwoTimeConfig {
  int32_t bEnable;
  int32_t bVoiceBroadcastEnable;
  int32_t nTime0;
  int32_t nTime1;
  int32_t nAlarmInterval;
  int32_t nAlarmSpeed;
  int32_t nAlarmReportSpeed;
  uint8_t byReserved[1024];
};
struct DriverSwitchConfig {
  int32_t bEnable;
  int32_t bVoiceBroadcastEnable;
  uint8_t byReserved[1024];
};
struct DriverNobeltConfig {
  int32_t bEnable;
  int32_t nNobeltTime;
  int32_t nAlarmInterval;
  int32_t nAlarmSpeed;
  int32_t nAlarmReportSpeed;
  uint8_t byReserved[1024];
};
static_assert(sizeof(DriveAssistAlarmConfig) == 1048 && sizeof(DriveAssistCollideConfig) == 1048 &&
                  sizeof(DriveAssistSceneConfig) == 1036 && sizeof(DriverTimedConfig) == 1048 &&
                  sizeof(DriverTwoTimeConfig) == 1052 && sizeof(DriverSwitchConfig) == 1032 &&
                  sizeof(DriverNobeltConfig) == 1044,
              "driving items");

struct DriveAssistantRuleInfo {  // 833
  TAMBLIX_STANDARD_COMMON32
  int32_t nWorkMode;
  DriveAssistAlarmConfig stuPressLine;
  DriveAssistCollideConfig stuForwardCollide;
  DriveAssistCollideConfig stuTooClose;
  int32_t nPicNums;
  int32_t nPicInterval;
  DriveAssistSceneConfig stuScenes[5];  // in the order of kDriveSceneKeys
  uint8_t byReserved[4092];
};

struct DriveActionAnalyseRuleInfo {  // 834
  TAMBLIX_STANDARD_COMMON32
  int32_t nSensitivity;
  int32_t nWorkMode;
  int32_t nAlarmSpeed;
  int32_t nGradeSpeed;
  DriverTwoTimeConfig stuFatigue;   // EyesClosedTime, YawningTime
  DriverTwoTimeConfig stuDistract;  // BowDownTime, GlanceRightAndLeftTime
  DriverTwoTimeConfig stuCalling;   // (no key), CallingTime
  DriverTimedConfig stuTimed[4];    // Leave, InfraredBlocking, Smoking, CameraOcclusion
  DriverSwitchConfig stuIdentityAnomaly;
  DriverSwitchConfig stuSubstitutionDriving;
  DriverNobeltConfig stuNobelt;
  int32_t nPicNums;
  int32_t nPicInterval;
  uint8_t byReserved[4092];
};

struct HandsOffSteeringWheelDetectionRuleInfo {  // 835
  TAMBLIX_STANDARD_COMMON32
  int32_t nSensitivity;
  int32_t nWorkMode;
  int32_t nPostion;
  int32_t nAlarmSpeed;
  int32_t nAlarmReportSpeed;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nPicNums;
  int32_t nPicInterval;
  RegionInfo stuDetectRegion;
  uint8_t byReserved[4092];
};

struct BlindSpotDetectionRuleInfo {  // 836
  TAMBLIX_STANDARD_COMMON32
  int32_t nSensitivity;
  int32_t nWorkMode;
  int32_t nPostion;
  int32_t nAlarmLineCount;
  RegionInfo stuAlarmLines[5];
  RegionInfo stuDetectRegion;
  uint8_t byReserved[4092];
};

static_assert(sizeof(DriveAssistantRuleInfo) == 353728 && sizeof(DriveActionAnalyseRuleInfo) == 355872 &&
                  sizeof(HandsOffSteeringWheelDetectionRuleInfo) == 345592 &&
                  sizeof(BlindSpotDetectionRuleInfo) == 346392,
              "driving records");

// ---- work-clothes and work-station records ----

struct WorkWearItemInfo {
  int32_t bEnable;
  int32_t bWeared;
  int32_t bDetectColor;
  int32_t emColor;  // 1 White .. 11 Brown
  uint8_t byReserved[64];
};
struct WorkClothesDescriptionInfo {
  WorkWearItemInfo stuItems[4];  // Helmet, WorkClothes, WorkVest, WorkPants
  uint32_t nAlarmTime;
  uint32_t nAlarmRepeatTime;
  uint32_t nSensitivity;
  uint8_t byReserved[420];
};
struct WorkStatDescriptionInfo {
  WorkClothesDescriptionInfo stuWorkClothes;
  uint32_t nTriggerNum;
  int32_t nConditionExpr;  // 1..3, 0 unset
  uint32_t nStatInterval;
  uint32_t nAlarmTime;
  uint32_t nAlarmRepeatTime;
  uint32_t nSensitivity;
};
static_assert(sizeof(WorkWearItemInfo) == 80 && sizeof(WorkClothesDescriptionInfo) == 752 &&
                  sizeof(WorkStatDescriptionInfo) == 776,
              "work-wear entries");

struct WorkClothesDetectionRuleInfo {  // 622
  TAMBLIX_STANDARD_COMMON32
  RegionInfo stuDetectRegion;
  int32_t nWorkClothesCount;
  WorkClothesDescriptionInfo stuWorkClothes[64];
  uint8_t byReserved[1028];
};

struct WorkStatDetectionRuleInfo {  // 628, 8-bit enable
  TAMBLIX_STANDARD_COMMON_OF(uint8_t)
  uint32_t nDectRegionNumber;
  PointInfo stuDetectRegion[20];
  int32_t nDetectRegionPointNum;  // after its points
  int32_t nRuleTypeCount;
  int32_t emRuleTypes[32];  // 1 NoWorker, 2 SingleWorker, 3 NoWorkLeader
  WorkStatDescriptionInfo stuWorkStats[64];
  int32_t nWorkStatCount;  // after its entries
  uint8_t byReserved[4092];
};

static_assert(sizeof(WorkClothesDetectionRuleInfo) == 390624 && sizeof(WorkStatDetectionRuleInfo) == 395360,
              "work-wear records");

#undef TAMBLIX_STANDARD_COMMON32
#undef TAMBLIX_STANDARD_COMMON_OF

}  // namespace analyse
}  // namespace tamblix
