// Rule records of the industry, farm, city, retail, airport and finance rules.
#pragma once

#include "convert/analyse/CrowdRuleRecords.h"

namespace tamblix {
namespace analyse {

// Industry and farm records: preset-first placement, 32-bit enable.
#define TAMBLIX_PRESET_FIRST_COMMON \
  char szName[128];                 \
  int32_t bEnable;                  \
  RuleObjectTypes stuObjectTypes;   \
  int32_t nPtzPresetId;             \
  RuleLinkage stuLinkage;

struct SpilledMaterialDetectionRuleInfo {  // 584
  TAMBLIX_PRESET_FIRST_COMMON
  RegionInfo stuDetectLine;
  int32_t emDirection;  // 1 LeftToRight, 2 RightToLeft, 3 Both
  SizeFilterInfo stuSizeFilter;
  uint8_t byReserved[4096];
};

struct AnimalDetectionRuleInfo {  // 646
  TAMBLIX_PRESET_FIRST_COMMON
  RegionInfo stuDetectRegion;
  uint32_t nReportInterval;
  int32_t emDetectionSceneType;  // 1 AnimalScene, 2 BirdScene
  uint8_t byReserved[1020];
};

struct BreedRegionInfo {
  int32_t nPointNum;
  PointInfo stuPoints[20];
  uint8_t byReserved[252];
};

struct BreedDetectionRuleInfo {  // 649
  TAMBLIX_PRESET_FIRST_COMMON
  uint32_t nSensitivity;
  uint32_t nMinDuration;
  float fCameraHeight;
  float fHeightMultiple;
  int32_t nDetectRegionCount;
  BreedRegionInfo stuDetectRegions[8];
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  uint8_t byReserved[4096];
};

struct PigTempDetectionRuleInfo {  // 651
  TAMBLIX_PRESET_FIRST_COMMON
  uint32_t nSensitivity;
  uint32_t nMaxTempNum;
  RegionInfo stuDetectRegion;
  int32_t nReserved;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  uint8_t byReserved[4096];
};

struct AnatomyTempDetectRuleInfo {  // 771
  TAMBLIX_PRESET_FIRST_COMMON
  int32_t nReserved;
  RegionInfo stuDetectRegion;
  int32_t bHighEnable;
  int32_t bLowEnable;
  int32_t nHighThresholdTemp;
  int32_t nLowThresholdTemp;
  int32_t bIsAutoStudy;
  int32_t nHighAutoOffset;
  int32_t nLowAutoOffset;
  int32_t nSensitivity;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t bIsCaptureNormal;
  int32_t nTempPickTime;
  uint8_t byReserved[1024];
};

#undef TAMBLIX_PRESET_FIRST_COMMON

static_assert(sizeof(BreedRegionInfo) == 416, "BreedRegionInfo layout");
static_assert(sizeof(SpilledMaterialDetectionRuleInfo) == 346048 && sizeof(AnimalDetectionRuleInfo) == 342492 &&
                  sizeof(BreedDetectionRuleInfo) == 349232 && sizeof(PigTempDetectionRuleInfo) == 346056 &&
                  sizeof(AnatomyTempDetectRuleInfo) == 343016,
              "industry and farm rule records");

// City, retail, airport and finance records (32-bit enable).
#define TAMBLIX_STANDARD_COMMON32   \
  char szName[128];                 \
  int32_t bEnable;                  \
  RuleObjectTypes stuObjectTypes;   \
  RuleLinkage stuLinkage;           \
  int32_t nPtzPresetId;
#define TAMBLIX_PRESET_FIRST_COMMON32 \
  char szName[128];                   \
  int32_t bEnable;                    \
  RuleObjectTypes stuObjectTypes;     \
  int32_t nPtzPresetId;               \
  RuleLinkage stuLinkage;

struct BannerDetectionRuleInfo {  // 571
  TAMBLIX_STANDARD_COMMON32
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nSensitivity;
  uint8_t byReserved[512];
};

struct AirplaneDetectRuleInfo {  // 601
  TAMBLIX_PRESET_FIRST_COMMON32
  PointInfo stuGuideLine[2];
  PointInfo stuStopLines[10][2];
  int32_t nStopLineCount;  // after its lines
  uint8_t byReserved[4096];
};

struct FloatingObjectDetectionRuleInfo {  // 599
  TAMBLIX_PRESET_FIRST_COMMON32
  RegionInfo stuDetectRegion;
  float fAlarmThreshold;
  uint32_t nAlarmInterval;
  int32_t bDataUpload;
  uint32_t nUpdateInterval;
  uint8_t byReserved[4096];
};

struct WaterLevelDetectionRuleInfo {  // 605
  TAMBLIX_PRESET_FIRST_COMMON32
  int32_t nBaseLinePointNum;
  PointInfo stuBaseLine[16];
  float fBaseLevel;
  float fHighLevel;
  float fLowLevel;
  uint32_t nAlarmInterval;
  int32_t bDataUpload;
  uint32_t nUploadInterval;
  uint8_t byReserved[4096];
};

struct GenerateGraphDetectionRuleInfo {  // 612
  TAMBLIX_PRESET_FIRST_COMMON32
  uint32_t nPlanId;
};

struct HelmetDetectionRuleInfo {  // 614
  TAMBLIX_PRESET_FIRST_COMMON32
  RegionInfo stuDetectRegion;
  int32_t nDectRegionNumber;
  uint8_t byReserved[4096];
};

struct SceneRegionDurationRuleInfo {  // 606, 607, 608
  TAMBLIX_PRESET_FIRST_COMMON32
  RegionInfo stuDetectRegion;
  int32_t nSensitivity;
  int32_t nMinDuration;
  int32_t nTrackDuration;
  uint32_t nDetectRegionNumber;
  uint8_t byReserved[4096];
};

struct DoorFrontDirtyRuleInfo {  // 609
  TAMBLIX_PRESET_FIRST_COMMON32
  RegionInfo stuDetectRegion;
  int32_t nSensitivity;
  int32_t nMinDuration;
  int32_t nTrackDuration;
  char szShopAddress[256];
  uint32_t nDetectRegionNumber;
  uint8_t byReserved[4096];
};

struct IntelliShelfRuleInfo {  // 631
  TAMBLIX_PRESET_FIRST_COMMON32
  RegionInfo stuDetectRegion;
  uint16_t nThreshold;
  uint16_t nAreaID;
  uint8_t byReserved[4096];
};

struct ShopSignRuleInfo {  // 647, 648
  TAMBLIX_PRESET_FIRST_COMMON32
  RegionInfo stuDetectRegion;
  uint16_t nMinDuration;
  uint16_t nTrackDuration;
  int32_t nSensitivity;
  uint32_t nDetectRegionNumber;
  char szShopAddress[256];
  uint8_t byReserved[1024];
};

struct DregsUncoveredDetectionRuleInfo {  // 665
  TAMBLIX_STANDARD_COMMON32
  RegionInfo stuDetectRegion;
  uint8_t byReserved[1020];
};

struct FinanceRuleInfo {  // 769, 770
  TAMBLIX_STANDARD_COMMON32
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  RegionInfo stuDetectRegion;
  RegionInfo stuHumanDetectRegion;
  uint8_t byReserved[4096];
};

struct StreetSceneRuleInfo {  // 839, 840, 841
  TAMBLIX_STANDARD_COMMON32
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  uint32_t nTrackDuration;
  uint32_t nDetectRegionNumber;
  uint32_t nSensitivity;
  uint32_t nReportInterval;
  uint8_t byReserved[4092];
};

#undef TAMBLIX_STANDARD_COMMON32
#undef TAMBLIX_PRESET_FIRST_COMMON32

static_assert(sizeof(BannerDetectionRuleInfo) == 341988 && sizeof(AirplaneDetectRuleInfo) == 345576 &&
                  sizeof(FloatingObjectDetectionRuleInfo) == 345576 && sizeof(WaterLevelDetectionRuleInfo) == 345552 &&
                  sizeof(GenerateGraphDetectionRuleInfo) == 341304 && sizeof(HelmetDetectionRuleInfo) == 345564 &&
                  sizeof(SceneRegionDurationRuleInfo) == 345576 && sizeof(DoorFrontDirtyRuleInfo) == 345832 &&
                  sizeof(IntelliShelfRuleInfo) == 345564 && sizeof(ShopSignRuleInfo) == 342756 &&
                  sizeof(DregsUncoveredDetectionRuleInfo) == 342484 && sizeof(FinanceRuleInfo) == 345732 &&
                  sizeof(StreetSceneRuleInfo) == 345576,
              "city, retail, airport and finance rule records");

}  // namespace analyse
}  // namespace tamblix
