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

}  // namespace analyse
}  // namespace tamblix
