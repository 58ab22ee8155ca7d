// Rule records of the counting, flow, crowd and stereo rules.
#pragma once

#include "convert/analyse/TrafficRuleRecords.h"

namespace tamblix {
namespace analyse {

// A detection region of up to 32 points.
struct Region32Info {
  int32_t nPointNum;
  PointInfo stuPoints[32];
};

#define TAMBLIX_STANDARD_COMMON \
  char szName[128];             \
  int32_t bEnable;              \
  RuleObjectTypes stuObjectTypes; \
  RuleLinkage stuLinkage;       \
  int32_t nPtzPresetId;

struct CongestionDetectionBody {  // 644
  TAMBLIX_STANDARD_COMMON
  Region32Info stuDetectRegion;
  int32_t bCongestionAlarmEnable;
  int32_t bQueueAlarmEnable;
  uint32_t nCongestionThreshold;
  uint32_t nQueueLengthThreshold;
  uint32_t nCongestionDuration;
  uint32_t nAlarmInterval;
};
using CongestionDetectionRuleInfo = Padded<CongestionDetectionBody, 345680>;

struct VehicleLimitDetectionBody {  // 645
  TAMBLIX_STANDARD_COMMON
  Region32Info stuDetectRegion;
  int32_t bLimitAlarmEnable;
  uint32_t nVehicleThreshold;
  uint32_t nAlarmInterval;
};
using VehicleLimitDetectionRuleInfo = Padded<VehicleLimitDetectionBody, 345668>;

struct AirportVehicleDetectBody {  // 650
  TAMBLIX_STANDARD_COMMON
  RegionInfo stuDetectRegion;
};
using AirportVehicleDetectRuleInfo = Padded<AirportVehicleDetectBody, 345560>;

struct TrafficRoadBlockBody {  // 625, 626
  TAMBLIX_STANDARD_COMMON
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  int32_t nSensitivity;
  uint32_t nLaneNumber;
  int32_t bZoomEnable;
  uint32_t nRepeatAlarmTime;
};
using TrafficRoadBlockRuleInfo = Padded<TrafficRoadBlockBody, 345580>;

struct TrafficNonmotorDetectBody {  // 821, 822, 823, 824
  TAMBLIX_STANDARD_COMMON
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  uint32_t nSensitivity;
};
using TrafficNonmotorDetectRuleInfo = Padded<TrafficNonmotorDetectBody, 345568>;

template <size_t Gap>
struct NonMotorEntryingBody {  // 804 (68-byte gap), 780 (132-byte gap)
  TAMBLIX_STANDARD_COMMON
  RegionInfo stuDetectRegion;
  uint8_t byReserved[Gap];
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  int32_t nSensitivity;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using FireLaneDetectionRuleInfo = Padded<NonMotorEntryingBody<68>, 346128>;
using NonMotorEntryingRuleInfo = Padded<NonMotorEntryingBody<132>, 346192>;

#undef TAMBLIX_STANDARD_COMMON

struct CityMotorParkingRuleInfo {  // 591
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nTrackDuration;
  uint32_t nSensitivity;
};

struct CityNonMotorParkingRuleInfo {  // 592
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nAlarmNum;
  int32_t nMinDuration;
  int32_t nTrackDuration;
  uint32_t nSensitivity;
};

static_assert(sizeof(CongestionDetectionRuleInfo) == 345680 && sizeof(VehicleLimitDetectionRuleInfo) == 345668 &&
                  sizeof(AirportVehicleDetectRuleInfo) == 345560 && sizeof(TrafficRoadBlockRuleInfo) == 345580 &&
                  sizeof(TrafficNonmotorDetectRuleInfo) == 345568 && sizeof(FireLaneDetectionRuleInfo) == 346128 &&
                  sizeof(NonMotorEntryingRuleInfo) == 346192 && sizeof(CityMotorParkingRuleInfo) == 341476 &&
                  sizeof(CityNonMotorParkingRuleInfo) == 341480,
              "city and road-event rule records");
static_assert(offsetof(NonMotorEntryingBody<68>, stuSizeFilter) == 341552, "fire-lane layout");

struct FlowStatRuleInfo {  // 15
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nUpperLimit;
  int32_t nPeriod;
  RegionInfo stuDetectLine;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
};

struct NumberStatRuleInfo {  // 16, 529
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nUpperLimit;
  int32_t nReportInterval;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t emType;  // 0 Region, 1 Entrance, 2 the empty text
  PointInfo stuDirection[2];
  int32_t nRecordInterval;
  int32_t nEnterThreshold;
  int32_t nExitThreshold;
  int32_t nInsideThreshold;
  uint32_t nPlanId;
  uint32_t nAreaID;
  RegionInfo stuDetectLine;
  uint32_t nStayMinDuration;
  RuleLinkage stuRemoteLinkage;
};

struct DensityDetectionRuleInfo {  // 289
  char szName[128];
  uint8_t bEnable;
  uint8_t byUnit;
  uint8_t bySensitivity;
  uint8_t byMinAlarmDensity;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
};

struct QueueDetectionRuleInfo {  // 291
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  PointInfo stuDetectLine[2];
  int32_t nOccupyLineMargin;
  int32_t nTriggerTime;
  RegionInfo stuDetectRegion;
  int32_t nThreshold;
  int32_t nDetectType;
  int32_t nPlanId;
  int32_t nAreaID;
  int32_t bStayDetectEnable;
  int32_t nStayMinDuration;
  int32_t bManNumAlarmEnable;
};

struct HeatMapRuleInfo {  // 351, 530
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  uint32_t nPlanId;
};

struct CrowdStatRegionInfo {
  PointInfo stuPoints[20];
  int32_t nPointCount;  // after its points
  uint32_t nPeopleNumLimit;
  char szName[32];
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  uint32_t nSensitivity;
  uint8_t byReserved[336];
};
static_assert(sizeof(CrowdStatRegionInfo) == 548, "CrowdStatRegionInfo layout");

struct CrowdDetectionRuleInfo {  // 556
  char szName[128];
  int32_t bEnable;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t bGeneralAlarmEnable;
  uint32_t nCrowdDensity;
  int32_t bRegionAlarmEnable;
  int32_t nPeopleStatRegionCount;
  CrowdStatRegionInfo stuPeopleStatRegions[8];
  int32_t bSlaveTrackEnable;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  uint32_t nSensitivity;
  uint8_t byReserved[500];
};

struct FlowBusinessRuleInfo {  // 590; 582 adds the shop address
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nSensitivity;
  int32_t nMinDuration;
  int32_t nTrackDuration;
};
struct ShopPresenceRuleInfo : FlowBusinessRuleInfo {  // 582
  char szShopAddress[256];
};

struct StayAloneDetectionRuleInfo {  // 624
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  uint8_t byReserved[4096];
};

struct ActivityAnalyseBody {  // 772, standard placement
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
};
using ActivityAnalyseRuleInfo = Padded<ActivityAnalyseBody, 345560>;

static_assert(sizeof(FlowStatRuleInfo) == 341472 && sizeof(NumberStatRuleInfo) == 680796 &&
                  sizeof(DensityDetectionRuleInfo) == 341468 && sizeof(QueueDetectionRuleInfo) == 341516 &&
                  sizeof(HeatMapRuleInfo) == 341960 && sizeof(CrowdDetectionRuleInfo) == 346220 &&
                  sizeof(FlowBusinessRuleInfo) == 341476 && sizeof(ShopPresenceRuleInfo) == 341732 &&
                  sizeof(StayAloneDetectionRuleInfo) == 346056 && sizeof(ActivityAnalyseRuleInfo) == 345560,
              "counting, flow and crowd rule records");

// Stereo records: 32-bit enable, then an 8-bit track switch, then the common part.
#define TAMBLIX_STEREO_COMMON     \
  char szName[128];               \
  int32_t bEnable;                \
  uint8_t bTrackEnable;           \
  RuleObjectTypes stuObjectTypes; \
  RuleLinkage stuLinkage;         \
  int32_t nPtzPresetId;

struct ManStandDetectionRuleInfo {  // 525, 372
  TAMBLIX_STEREO_COMMON
  RegionInfo stuDetectLine;
  RegionInfo stuDetectRegion;
  int32_t nThreshold;
  int32_t nDetectType;
  int32_t nSensitivity;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  int32_t nMinDuration;
  int32_t nReportInterval;
  uint8_t byReserved[504];
};

struct ManNumDetectionRuleInfo {  // 526
  TAMBLIX_STEREO_COMMON
  RegionInfo stuDetectRegion;
  int32_t nThreshold;
  int32_t nDetectType;
  int32_t nSensitivity;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  int32_t bStayDetectEnable;
  int32_t nStayMinDuration;
  int32_t bManNumAlarmEnable;
  uint32_t nAreaID;
  uint32_t nPlanId;
  uint8_t byReserved[504];
};

struct StereoNumberStatRuleInfo {  // 527
  TAMBLIX_STEREO_COMMON
  RegionInfo stuDetectLine;
  RegionInfo stuDetectRegion;
  int32_t nSensitivity;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  int32_t nEnterThreshold;
  int32_t nExitThreshold;
  int32_t nInsideThreshold;
  char szDirection[8];
  uint8_t byReserved[512];
};

struct StereoFightDetectionRuleInfo {  // 567
  TAMBLIX_STEREO_COMMON
  RegionInfo stuDetectRegion;
  int32_t nSensitivity;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  int32_t emActionType;  // 1 DrasticMotion, 2 SingleFight, 3 MultiFight
  uint8_t byReserved[508];
};

struct StereoFallDetectionRuleInfo {  // 569, 570
  TAMBLIX_STEREO_COMMON
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nSensitivity;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  uint8_t byReserved[512];
};

struct StereoDistanceDetectionRuleInfo {  // 568 ("Distance"), 585 ("Threshold")
  TAMBLIX_STEREO_COMMON
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nSensitivity;
  int32_t nMinHeight;
  int32_t nMaxHeight;
  int32_t nDetectType;
  int32_t nDistanceOrThreshold;
  uint8_t byReserved[512];
};

#undef TAMBLIX_STEREO_COMMON

struct StereoPramDetectionRuleInfo {  // 787, 789; standard placement, 8-bit enable
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  uint32_t nSensitivity;
  uint8_t byReserved[4092];
};

struct StereoTicketEvadeDetectionRuleInfo {  // 791
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  uint32_t nSensitivity;
  int32_t nActionTypeCount;
  int32_t emActionTypes[8];  // 1 Follow, 2 Squat, 3 Climb
  uint8_t byReserved[4096];
};

static_assert(sizeof(ManStandDetectionRuleInfo) == 342164 && sizeof(ManNumDetectionRuleInfo) == 342012 &&
                  sizeof(StereoNumberStatRuleInfo) == 342176 && sizeof(StereoFightDetectionRuleInfo) == 341992 &&
                  sizeof(StereoFallDetectionRuleInfo) == 342000 && sizeof(StereoDistanceDetectionRuleInfo) == 342008 &&
                  sizeof(StereoPramDetectionRuleInfo) == 345576 && sizeof(StereoTicketEvadeDetectionRuleInfo) == 345616,
              "stereo rule records");

struct VehicleAnalyseRuleInfo {  // 514
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};

struct NonMotorDetectRuleInfo {  // 574
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nFeatureListCount;
  int32_t emFeatureList[32];
  uint8_t byReserved[512];
};

struct VehicleDetectRuleInfo {  // 575
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  uint32_t nSnapThreshold;
  uint8_t byReserved[512];
};

struct AnythingDetectRuleInfo {  // 831, standard placement
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  SizeFilterInfo stuSizeFilter;
  int32_t bSizeFilter;
  int32_t nSensitivity;
  int32_t bSnapObjRectEnable;
  uint8_t byReserved[4096];
};

static_assert(sizeof(VehicleAnalyseRuleInfo) == 341952 && sizeof(NonMotorDetectRuleInfo) == 341944 &&
                  sizeof(VehicleDetectRuleInfo) == 341816 && sizeof(AnythingDetectRuleInfo) == 345896,
              "vehicle and object rule records");

}  // namespace analyse
}  // namespace tamblix
