// Rule records of the crossing, fence, fire, movement and object rules. The
// callers lay out their rule buffers with these sizes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/analyse/AnalyseRule.h"
#include "convert/analyse/RuleElements.h"
#include "protocol/PointArrays.h"

namespace tamblix {
namespace analyse {

constexpr int kMaxVehicleTypes = 128;

struct CrossLineDetectionRuleInfo {  // 2
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t emDirection;  // 0 LeftToRight, 1 RightToLeft, 2 Both
  RegionInfo stuDetectLine;
  RuleLinkage stuLinkage;
  int32_t bDisableTimeSection;
  int32_t nPtzPresetId;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  TriggerPositionList stuTriggerPosition;
  int32_t nTrackDuration;
  uint32_t nVehicleTypeNum;
  int32_t emVehicleTypes[kMaxVehicleTypes];
  int32_t bFeatureEnable;
  RuleLinkage stuRemoteLinkage;
  int32_t bDisableRemoteTimeSection;
  int32_t bObjectFilter;
  ObjectTypeList stuObjectFilter;
  uint8_t byObjectFilterReserved[1024];
};

struct CrossRegionDetectionRuleInfo {  // 3
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t emDirection;  // 0 Enter, 1 Leave, 2 Both
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t bDisableTimeSection;
  int32_t nPtzPresetId;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  uint32_t nActionNum;
  uint8_t emActions[4];  // 0 Appear, 1 Disappear, 2 Inside, 3 Cross
  int32_t nMinTargets;
  int32_t nMaxTargets;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nTrackDuration;
  uint32_t nVehicleTypeNum;
  int32_t emVehicleTypes[kMaxVehicleTypes];
  int32_t bFeatureEnable;
  RuleLinkage stuRemoteLinkage;
  int32_t bDisableRemoteTimeSection;
  int32_t bObjectFilter;
  ObjectTypeList stuObjectFilter;
  uint8_t byObjectFilterReserved[1024];
  uint32_t nSensitivity;
  int32_t emAlarmType;  // 0 none, 1 Alarm, 2 Warning, 3 Shield
};

struct CrossFenceDetectionRuleInfo {  // 287
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t emDirection;  // 0 LeftToRight, 1 RightToLeft, 2 Both
  RegionInfo stuUpstairsLine;
  RegionInfo stuDownstairsLine;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  TriggerPositionList stuTriggerPosition;
  RuleLinkage stuLinkage;
  int32_t nTrackDuration;
};

struct FireDetectionRuleInfo {  // 12, 13
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nSensitivity;
  uint32_t nRepeatAlarmTime;
  int32_t bRepeatAlarmEnable;
  uint32_t nOverlapThreshold;
};

struct PasteDetectionRuleInfo {  // 4
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nSensitivity;
};

struct PreservationRuleInfo {  // 8, 272
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
};

struct TailDetectionRuleInfo {  // 10
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nDistance;
  int32_t nSensitivity;
  uint8_t byReserved[512];
};

struct FightDetectionRuleInfo {  // 14
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nSensitivity;
  int32_t emDetectMode;  // 0 unset, 1 ByVideo, 2 ByAudio, 3 Both, 255 unknown
};

struct MoveDetectionRuleInfo {  // 9
  char szName[128];
  uint8_t bEnable;
  uint8_t bySensitivity;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nTriggerSpeed;
  TriggerPositionList stuTriggerPosition;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t nDetectTypeNum;
  uint8_t emDetectTypes[4];  // 0 FastMove, 1 AbruptSpeedup, 2 AbruptSlowdown
  int32_t nTrackDuration;
};

struct StayDetectionRuleInfo {  // 6, 7
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  TriggerPositionList stuTriggerPosition;
  int32_t nTriggerTargetsNumber;
  int32_t nReportInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t nTrackDuration;
};

struct LeftDetectionRuleInfo {  // 5, 277, 278
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  TriggerPositionList stuTriggerPosition;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  int32_t nTrackDuration;
  uint32_t nReportInterval;
};

struct RioterDetectionRuleInfo {  // 11
  char szName[128];
  uint8_t bEnable;
  uint8_t byAreaPercent;
  uint8_t bySensitivity;
  RuleObjectTypes stuObjectTypes;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  uint32_t nReportInterval;
  PointU stuMinDetectRect[2];
  int32_t nTrackDuration;
  uint8_t bTrackEnable;
  int32_t nRioterThreshold;
};

static_assert(sizeof(CrossLineDetectionRuleInfo) == 682712, "CrossLineDetection record");
static_assert(sizeof(CrossRegionDetectionRuleInfo) == 682728, "CrossRegionDetection record");
static_assert(sizeof(CrossFenceDetectionRuleInfo) == 342136, "CrossFenceDetection record");
static_assert(sizeof(FireDetectionRuleInfo) == 341484, "FireDetection record");
static_assert(sizeof(PasteDetectionRuleInfo) == 341472, "PasteDetection record");
static_assert(sizeof(PreservationRuleInfo) == 341468, "Preservation record");
static_assert(sizeof(TailDetectionRuleInfo) == 341988, "TailDetection record");
static_assert(sizeof(FightDetectionRuleInfo) == 341476, "FightDetection record");
static_assert(sizeof(MoveDetectionRuleInfo) == 341984, "MoveDetection record");
static_assert(sizeof(StayDetectionRuleInfo) == 341984, "StayDetection record");
static_assert(sizeof(LeftDetectionRuleInfo) == 341976, "LeftDetection record");
static_assert(sizeof(RioterDetectionRuleInfo) == 341500, "RioterDetection record");

// Preset-first records: name, enable, object types, preset, linkage, then the body.
struct RetrogradeDetectionRuleInfo {  // 275
  char szName[128];
  uint8_t bEnable;
  uint8_t bySensitivity;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  RegionInfo stuDirection;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  TriggerPositionList stuTriggerPosition;
  RuleLinkage stuLinkage;
};

struct RunDetectionRuleInfo {  // 274
  char szName[128];
  uint8_t bEnable;
  uint8_t bySensitivity;
  uint8_t bTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  TriggerPositionList stuTriggerPosition;
  int32_t nDetectTypeNum;
  uint8_t emDetectTypes[4];  // 0 FastRun, 1 AbruptSpeedup, 2 AbruptSlowdown
  int32_t nTriggerSpeed;
  int32_t nMinDuration;
  RuleLinkage stuLinkage;
};

struct VideoAbnormalDetectionRuleInfo {  // 19
  char szName[128];
  uint8_t bEnable;
  uint8_t bySensitivity;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nDetectTypeNum;
  uint8_t emDetectTypes[32];
  int32_t nMinDuration;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nThresholdNum;
  int32_t nThresholds[32];
};

struct PrisonerRiseDetectionRuleInfo {  // 286
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nDetectRegionPoint;
  PointInfo stuDetectRegion[10];
  PointInfo stuDirection[2];
  PointInfo stuBedMiddleLine[2];
  int32_t nBedSide;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  RuleLinkage stuLinkage;
};

struct ClimbDetectionRuleInfo {  // 296
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectLine;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  uint32_t nMinDuration;
};

struct LeaveDetectionRuleInfo {  // 297
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t emMode;  // 0 unset, 1 ByPatrol, 2 BySentry, 255 unknown
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
  RegionInfo stuDetectRegion;
  int32_t nTriggerModeCount;
  int32_t emTriggerModes[64];  // 1 NoPerson, 2 Leave, 3 Static, 4 OutPersonLimit
  int32_t nPersonLimit[2];
};

struct GetOutBedDetectionRuleInfo {  // 341
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nReportInterval;
  RegionInfo stuAssisDectLine;
};

struct PatrolDetectionRuleInfo {  // 342
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nPatrolTime;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};

struct OnDutyDetectionRuleInfo {  // 343
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nTemplateRegionNum;
  PointU stuTemplateRegion[32][2];
};

struct StandUpDetectionRuleInfo {  // 359
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  RegionInfo stuDirection;
  Rect stuRegionMax;
  Rect stuRegionMin;
};

struct ShootingScoreRecognitionRuleInfo {  // 362
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nRound;
  int32_t nSensitivity;
  int32_t nCaliber;
};

static_assert(sizeof(RetrogradeDetectionRuleInfo) == 342128, "RetrogradeDetection record");
static_assert(sizeof(RunDetectionRuleInfo) == 341984, "RunDetection record");
static_assert(sizeof(VideoAbnormalDetectionRuleInfo) == 341636, "VideoAbnormalDetection record");
static_assert(sizeof(PrisonerRiseDetectionRuleInfo) == 341912, "PrisonerRiseDetection record");
static_assert(sizeof(ClimbDetectionRuleInfo) == 341960, "ClimbDetection record");
static_assert(sizeof(LeaveDetectionRuleInfo) == 342232, "LeaveDetection record");
static_assert(sizeof(GetOutBedDetectionRuleInfo) == 341636, "GetOutBedDetection record");
static_assert(sizeof(PatrolDetectionRuleInfo) == 341960, "PatrolDetection record");
static_assert(sizeof(OnDutyDetectionRuleInfo) == 341988, "OnDutyDetection record");
static_assert(sizeof(StandUpDetectionRuleInfo) == 341660, "StandUpDetection record");
static_assert(sizeof(ShootingScoreRecognitionRuleInfo) == 341476, "ShootingScoreRecognition record");

// Records that end in reserved bytes up to their table size.
template <typename Body, size_t Size>
struct Padded : Body {
  static_assert(Size > sizeof(Body), "record body larger than its size");
  uint8_t byReservedTail[Size - sizeof(Body)];
};

struct NormalFightDetectionBody {  // 572, standard placement, 8-bit enable
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nMinDuration;
  RegionInfo stuDetectRegion;
  int32_t nTrackDuration;
  int32_t nSensitivity;
  int32_t emDetectMode;
};
using NormalFightDetectionRuleInfo = Padded<NormalFightDetectionBody, 341992>;

struct ElevatorAbnormalBody {  // 573
  char szName[128];
  int32_t bEnable;
  uint8_t bTrackEnable;
  RegionInfo stuDetectRegion;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nSensitivity;
  PointInfo stuDirection[2];
};
using ElevatorAbnormalRuleInfo = Padded<ElevatorAbnormalBody, 342008>;

struct TumbleDetectionBody {  // 375
  char szName[128];
  int32_t bEnable;
  uint8_t byReserved[4];
  RegionInfo stuDetectRegion;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nMinDuration;
  int32_t nReportInterval;
  int32_t nMinHeight;
  int32_t nMaxHeight;
  int32_t nSensitivity;
};
using TumbleDetectionRuleInfo = Padded<TumbleDetectionBody, 342000>;

// Preset-first, 32-bit enable.
struct PhoneCallDetectBody {  // 602
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nSensitivity;
  int32_t nReportInterval;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using PhoneCallDetectRuleInfo = Padded<PhoneCallDetectBody, 345576>;

struct SmokingDetectBody {  // 603
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nSensitivity;
  int32_t nReportInterval;
};
using SmokingDetectRuleInfo = Padded<SmokingDetectBody, 345572>;

struct HighTossDetectionBody {  // 653
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  SizeFilterInfo stuSizeFilter;
  int32_t bSizeFilter;
  uint32_t nSensitivity;
  int32_t bConfigTrackEnable;  // "Config"."TrackEnable", not the rule's
  uint32_t nTrackPointNum;
  uint32_t nTrackLineLevel;
  int32_t emColor;  // 1 Red .. 6 White
};
using HighTossDetectionRuleInfo = Padded<HighTossDetectionBody, 345560>;

// Standard placement, 32-bit enable.
struct WalkDetectionBody {  // 666, 667
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  uint32_t nSensitivity;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  uint32_t nReportInterval;
};
using WalkDetectionRuleInfo = Padded<WalkDetectionBody, 345580>;

struct WriteOnTheBoardDetectionBody {  // 668
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  uint32_t nSensitivity;
  int32_t nMaxHeight;
  int32_t nMinHeight;
  int32_t nCloseUpMode;  // the device's value plus 1
  int32_t nCloseUpChannel;
  int32_t emCloseUpStreamType;  // 1 Main .. 4 Extra3
  int32_t nDesignedRegionNum;
  PointInfo stuDesignedRegion[2];
};
using WriteOnTheBoardDetectionRuleInfo = Padded<WriteOnTheBoardDetectionBody, 345608>;

struct SleepDetectBody {  // 670
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  RegionInfo stuDetectRegion;
};
using SleepDetectRuleInfo = Padded<SleepDetectBody, 345564>;

struct WalkAroundDetectBody {  // 671
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  uint32_t nSensitivity;
  RegionInfo stuDetectRegion;
};
using WalkAroundDetectRuleInfo = Padded<WalkAroundDetectBody, 345572>;

struct PlayMobilephoneBody {  // 768
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  RegionInfo stuDetectRegion;
  uint32_t nSensitivity;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using PlayMobilephoneRuleInfo = Padded<PlayMobilephoneBody, 345568>;

struct ViolentThrowRegionInfo {
  char szRegionName[64];
  PointInfo stuDetectRegion[4];
  int32_t nDetectRegionNum;
  uint8_t byReserved[252];
};
static_assert(sizeof(ViolentThrowRegionInfo) == 352, "ViolentThrowRegionInfo layout");

struct ViolentThrowDetectionBody {  // 637
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nRegionNum;
  ViolentThrowRegionInfo stuRegions[4];
  int32_t nSensitivity;
};
using ViolentThrowDetectionRuleInfo = Padded<ViolentThrowDetectionBody, 344760>;

struct DistressDetectionBody {  // 844
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  uint32_t nReportInterval;
  SizeFilterInfo stuSizeFilter;
  int32_t bSizeFilter;
  int32_t nSensitivity;
};
using DistressDetectionRuleInfo = Padded<DistressDetectionBody, 346056>;

static_assert(sizeof(NormalFightDetectionRuleInfo) == 341992 && sizeof(ElevatorAbnormalRuleInfo) == 342008 &&
                  sizeof(TumbleDetectionRuleInfo) == 342000 && sizeof(PhoneCallDetectRuleInfo) == 345576 &&
                  sizeof(SmokingDetectRuleInfo) == 345572 && sizeof(HighTossDetectionRuleInfo) == 345560 &&
                  sizeof(WalkDetectionRuleInfo) == 345580 && sizeof(WriteOnTheBoardDetectionRuleInfo) == 345608 &&
                  sizeof(SleepDetectRuleInfo) == 345564 && sizeof(WalkAroundDetectRuleInfo) == 345572 &&
                  sizeof(PlayMobilephoneRuleInfo) == 345568 && sizeof(ViolentThrowDetectionRuleInfo) == 344760 &&
                  sizeof(DistressDetectionRuleInfo) == 346056,
              "behaviour rule records");
static_assert(offsetof(ElevatorAbnormalBody, stuDirection) == 341480 &&
                  offsetof(HighTossDetectionBody, emColor) == 341964 &&
                  offsetof(DistressDetectionBody, nSensitivity) == 341956 &&
                  offsetof(WriteOnTheBoardDetectionBody, stuDesignedRegion) == 341496,
              "behaviour rule layouts");

struct AudioAbnormalDetectionRuleInfo {  // 294: its own short common part
  char szName[128];
  uint8_t bEnable;
  int32_t nDecibel;
  int32_t nFrequency;
  int32_t nMinDuration;
  RuleLinkage stuLinkage;
};
static_assert(sizeof(AudioAbnormalDetectionRuleInfo) == 339256, "AudioAbnormalDetection record");

struct RadarLineDetectionBody {  // 660, standard placement, 32-bit enable
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectLine;
  ObjectFilterInfo stuObjectFilter;
  uint8_t byReserved[992];
  int32_t emDirection;  // 1 LeftToRight, 2 RightToLeft, 3 Both
  SizeFilterInfo stuSizeFilter;
  int32_t bSizeFilter;
};
using RadarLineDetectionRuleInfo = Padded<RadarLineDetectionBody, 347616>;

struct RadarRegionDetectionBody {  // 661
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  ObjectFilterInfo stuObjectFilter;
  uint8_t byReserved[992];
  int32_t emDirection;  // 1 Enter, 2 Leave, 3 Both
  int32_t emAlarmType;  // 1 Alarm, 2 Warning, 3 Shield
  int32_t emActions[16];  // 1 Appear .. 4 Cross; the count follows the codes
  int32_t nActionNum;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};
using RadarRegionDetectionRuleInfo = Padded<RadarRegionDetectionBody, 347696>;
static_assert(sizeof(RadarLineDetectionRuleInfo) == 347616 && sizeof(RadarRegionDetectionRuleInfo) == 347696,
              "radar rule records");

// Road-traffic records: their "TrackEnable" travels inside "Config".
struct TrafficNonMotorInMotorRouteRuleInfo {  // 28
  char szName[128];
  uint8_t bEnable;
  uint8_t bSnapMotorcycle;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  PointInfo stuDirection[2];
  RuleLinkage stuLinkage;
};

struct TrafficRunRedLightRuleInfo {  // 256, 315
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t nDirection;
  RegionInfo stuPreLine;
  RegionInfo stuMiddleLine;
  RegionInfo stuPostLine;
  RuleLinkage stuLinkage;
};

struct TrafficWrongRouteRuleInfo {  // 265, 266, 257, 259, 260, 270, 283, 293
  char szName[128];
  uint8_t bEnable;
  uint8_t bySensitivity;
  uint8_t bTrafficTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  RegionInfo stuDirection;
  uint32_t nDelayTime;
  uint32_t nSnapWhiteSolidLine;
  uint32_t nBackCarDisplacement;
};

struct TrafficVehicleInBusRouteRuleInfo {  // 292
  char szName[128];
  uint8_t bEnable;
  uint8_t byCarTypeInBusLane;
  uint8_t bySensitivity;
  uint8_t byEnclosure;
  uint8_t bTrafficTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
};

struct TrafficOverYellowLineRuleInfo {  // 267
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  uint32_t nSensitivity;
  int32_t bOverWhiteLine;
  uint32_t nDelayTime;
};

struct TrafficUTurnRuleInfo {  // 261
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrafficTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nTriggerAngle;
  int32_t bSizeFilter;
  SizeFilterInfo stuSizeFilter;
};

struct TrafficOverSpeedRuleInfo {  // 262, 263
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  uint32_t nSpeedLimit[2];  // "SpeedLimit" elements 1 and 0
  int32_t nMinDuration;
  RuleLinkage stuLinkage;
};

struct TrafficTollGateRuleInfo {  // 288
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  uint32_t nLaneNumber;
  RegionInfo stuDetectLine;
  RuleLinkage stuLinkage;
};

struct TrafficRetrogradeRuleInfo {  // 258
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrafficTrackEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  uint32_t nLaneNumber;
  int32_t bLegal;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  RegionInfo stuDirection;
  int32_t nMinDuration;
  uint32_t nReverseDisplacement;
};

struct TrafficWithoutSafeBeltRuleInfo {  // 312
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nSeatNum;
  int32_t emSeats[8];  // 1 MainSeat, 2 SlaveSeat
};

struct TrafficDriverSmokingRuleInfo {  // 313, 314
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
};

struct TrafficPassNotInOrderRuleInfo {  // 316
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nFollowTime;
};

struct TrafficNonMotorHoldUmbrellaRuleInfo {  // 596
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nSnapInterval;
  int32_t bSnapMotorcycle;
};

struct TrafficMotorOverloadBody {  // 778, standard placement, 32-bit enable
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t nSnapTruckByPlateColor;
  int32_t nSnapNoPlateMotor;
  int32_t nTruckTypeNum;
  int32_t emTruckTypes[32];
};
using TrafficMotorOverloadRuleInfo = Padded<TrafficMotorOverloadBody, 345540>;

struct TrafficPlateOcclusionBody {  // 779
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t bSnapMotorcycle;
};
using TrafficPlateOcclusionRuleInfo = Padded<TrafficPlateOcclusionBody, 345404>;

struct TrafficSpecialVehicleDetectBody {  // 819
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  RegionInfo stuDetectRegion;
  uint32_t nMinDuration;
  uint32_t nSensitivity;
  int32_t emVehicleTypes[64];
  int32_t nVehicleTypeNum;  // after its codes
};
using TrafficSpecialVehicleDetectRuleInfo = Padded<TrafficSpecialVehicleDetectBody, 345824>;

struct TrafficSpeedChangeDetectionBody {  // 846
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t nMinDuration;
  int32_t nSpeedThreshold;
};
using TrafficSpeedChangeDetectionRuleInfo = Padded<TrafficSpeedChangeDetectionBody, 345408>;

static_assert(sizeof(TrafficNonMotorInMotorRouteRuleInfo) == 341320 && sizeof(TrafficRunRedLightRuleInfo) == 341800 &&
                  sizeof(TrafficWrongRouteRuleInfo) == 341644 && sizeof(TrafficVehicleInBusRouteRuleInfo) == 341472 &&
                  sizeof(TrafficOverYellowLineRuleInfo) == 341480 && sizeof(TrafficUTurnRuleInfo) == 341960 &&
                  sizeof(TrafficOverSpeedRuleInfo) == 341316 && sizeof(TrafficTollGateRuleInfo) == 341468 &&
                  sizeof(TrafficRetrogradeRuleInfo) == 341644 && sizeof(TrafficWithoutSafeBeltRuleInfo) == 341340 &&
                  sizeof(TrafficDriverSmokingRuleInfo) == 341304 && sizeof(TrafficPassNotInOrderRuleInfo) == 341308 &&
                  sizeof(TrafficNonMotorHoldUmbrellaRuleInfo) == 341312 &&
                  sizeof(TrafficMotorOverloadRuleInfo) == 345540 && sizeof(TrafficPlateOcclusionRuleInfo) == 345404 &&
                  sizeof(TrafficSpecialVehicleDetectRuleInfo) == 345824 &&
                  sizeof(TrafficSpeedChangeDetectionRuleInfo) == 345408,
              "road-traffic rule records");

struct TrafficControlRuleInfo {  // 21
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RegionInfo stuDetectLine;
  TimeSectionRecord stuTimeSchedule[7][6];
  int32_t nVehicleSizeNum;
  char szVehicleSizes[4][128];
  int32_t nPlateTypeNum;
  char szPlateTypes[32][128];
  int32_t emPlateNumber;  // 0 Odd, 1 Even, 2 Both
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
};

struct TrafficJunctionBody {  // 23
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nLane;
  int32_t nDirection;
  RegionInfo stuPreLine;
  RegionInfo stuMiddleLine;
  RegionInfo stuPostLine;
  int32_t nFlowLimit;
  int32_t nSpeedLimit[2];  // "SpeedLimit" elements 0 and 1
  int32_t nTriggerModeNum;
  char szTriggerModes[32][128];
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
};
using TrafficJunctionRuleInfo = Padded<TrafficJunctionBody, 345916>;

struct TrafficGateRuleInfo {  // 24
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nLane;
  RegionInfo stuDetectLine1;
  RegionInfo stuDetectLine2;
  RegionInfo stuLeftLine;
  RegionInfo stuRightLine;
  int32_t nSpeedWeight;
  double dMetricDistance;
  int32_t nSpeedLimit[2];  // "SpeedLimit" elements 1 and 0
  RuleLinkage stuLinkage;
  int32_t nDirection;
  int32_t nTriggerModeNum;
  char szTriggerModes[32][128];
  int32_t nPtzPresetId;
};

struct PedestrianAreaInfo {
  int32_t nPeopleTargets;
  uint32_t nPeopleDirectionMask;  // bit 0 Left, bit 1 Right
  uint8_t byReserved[1024];
};

struct TrafficPedestrainPriorityRuleInfo {  // 271
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  RuleLinkage stuLinkage;
  int32_t nAreaConfigNum;
  PedestrianAreaInfo stuAreaConfig[8];
  int32_t nSpeedLimit;
  int32_t nFollowTime;
  int32_t bSnapMotorcycle;
  int32_t nAlarmDistanceRate;
  uint32_t nSnapPicHavePriCategory;
  int32_t nMinDuration;
  uint32_t nSensitivity;
};

static_assert(sizeof(TrafficControlRuleInfo) == 347260 && sizeof(TrafficJunctionRuleInfo) == 345916 &&
                  sizeof(TrafficGateRuleInfo) == 346088 && sizeof(TrafficPedestrainPriorityRuleInfo) == 349592,
              "junction and gate rule records");

struct TrafficAccidentRuleInfo {  // 22
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RegionInfo stuDetectRegion;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  uint32_t nMinDuration;
  int32_t nLaneNumber;
  int32_t bZoomEnable;
  uint32_t nZoomStayTime;
  uint32_t nVehicleDelayTime;
  uint32_t nPersonDelayTime;
  uint32_t nMaxDelayTime;
  uint32_t nVehicleNumberThreshold;
};

struct TrafficJamRuleInfo {  // 27, 303
  char szName[128];
  uint8_t bEnable;
  uint8_t byJamLineMargin;
  uint8_t bySensitivity;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t nDelay;
  int32_t nInterval;
  int32_t nReportTimes;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  uint32_t nDiscontinuousTimeThreshold;
};

struct TrafficParkingRuleInfo {  // 264, 576, 577, 578, 613
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrafficTrackEnable;
  uint8_t bySensitivity;
  uint8_t byParkingNumThreshold;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t nDelay;
  int32_t nParkingAllowedTime;
  int32_t nReportTimes;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  uint32_t nControlMoreAlerts;
  uint32_t nReduceUnderreporting;
};

struct TrafficParkingOnYellowBoxRuleInfo {  // 298
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nInterval1;
  int32_t nInterval2;
  int32_t nFollowTime;
};

struct TrafficParkingSpaceParkingRuleInfo {  // 299; 300 ends before ForbidParkingEnable
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nDelay;
  RegionInfo stuDetectRegion;
  int32_t nPlateSensitivity;
  int32_t nNoPlateSensitivity;
  int32_t nLightPlateSensitivity;
  int32_t nLightNoPlateSensitivity;
  int32_t bForbidParkingEnable;
};

struct TrafficParkingSpaceNoParkingRuleInfo {  // 300
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nDelay;
  RegionInfo stuDetectRegion;
  int32_t nPlateSensitivity;
  int32_t nNoPlateSensitivity;
  int32_t nLightPlateSensitivity;
  int32_t nLightNoPlateSensitivity;
};

struct TrafficParkingSpaceOverLineRuleInfo {  // 308
  char szName[128];
  uint8_t bEnable;
  uint8_t bAllowParkingSpaceParkingSnap;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
};

struct TrafficPedestrainRuleInfo {  // 301, 302
  char szName[128];
  uint8_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  uint32_t nRepeatAlarmTime;
};

struct LeTrackBody {  // 366: the common part only
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
};
using LeTrackRuleInfo = Padded<LeTrackBody, 341812>;

struct RoadConstructionRuleInfo {  // 538, 539
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
  int32_t nMinDuration;
  int32_t nSensitivity;
};

struct TrafficParkingSpaceDetectionRuleInfo {  // 563
  char szName[128];
  uint8_t bEnable;
  uint8_t bTrafficTrackEnable;
  uint8_t bySensitivity;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t nDelay;
  int32_t nParkingAllowedTime;
  int32_t nReportTimes;
  RuleLinkage stuLinkage;
  RegionInfo stuDetectRegion;
};

struct TrafficJamForbidIntoRuleInfo {  // 355
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nTriggerTime;
  int32_t nFollowTime;
  int32_t nDelayTime;
  int32_t emEventOrigin;  // 0, 1 or -1 (unknown)
  RegionInfo stuJamForbidIntoLine;
};

struct TrafficJamStopOnZebraCrossingRuleInfo {  // 589
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
  int32_t nLaneNumber;
  int32_t nJamStopDelay;
  int32_t nSnapInterval;
  int32_t bSnapMotorcycle;
  RegionInfo stuDetectRegion;
};

static_assert(sizeof(TrafficAccidentRuleInfo) == 341496 && sizeof(TrafficJamRuleInfo) == 341484 &&
                  sizeof(TrafficParkingRuleInfo) == 341488 && sizeof(TrafficParkingOnYellowBoxRuleInfo) == 341316 &&
                  sizeof(TrafficParkingSpaceParkingRuleInfo) == 341492 &&
                  sizeof(TrafficParkingSpaceNoParkingRuleInfo) == 341488 &&
                  sizeof(TrafficParkingSpaceOverLineRuleInfo) == 341304 &&
                  sizeof(TrafficPedestrainRuleInfo) == 341476 && sizeof(LeTrackRuleInfo) == 341812 &&
                  sizeof(RoadConstructionRuleInfo) == 341472 &&
                  sizeof(TrafficParkingSpaceDetectionRuleInfo) == 341480 &&
                  sizeof(TrafficJamForbidIntoRuleInfo) == 341484 &&
                  sizeof(TrafficJamStopOnZebraCrossingRuleInfo) == 341480,
              "parking, jam and road-event rule records");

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
