// Rule records of the road-traffic, parking, jam and road-event rules.
#pragma once

#include "convert/analyse/ObjectRuleRecords.h"

namespace tamblix {
namespace analyse {

// Road-traffic records: their "TrackEnable" travels inside "Config".
struct TrafficNonMotorInMotorRouteRuleInfo {  // 28
  // Lays out the fixed records that hold traffic, parking, jam and road-event rules. Each rule
  // record opens with a 128-byte name and an enable flag; object types, linkage and preset id
  // follow in an order that differs between records, mixed with the rule's own settings. Code must
  // therefore use the exact type of a rule and not reach one record through another. Some newer
  // layouts are declared as a Body and brought to a larger fixed size by Padded. The
  // static_asserts after each group pin the total sizes, which buffers elsewhere depend on.
  char szName[128];
  uint8_t bEnable;
  // One byte here but a 32-bit field in later records of this group, so the same setting cannot be
  // copied between them by size.
  uint8_t bSnapMotorcycle;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  // The two end points of a line, in place of the RegionInfo that other records use for
  // "Direction".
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

// Three byte fields follow the name. Along with the enable flag they fit in the space that one
// flag alone would take once padding is counted, so they add nothing to the total size.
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

// Five byte fields follow the name, one more than fits in four bytes. The other members are those
// of TrafficTollGateRuleInfo, and the total is 341472 against 341468: the fifth byte costs a whole
// 4-byte step.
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
  // A 32-bit flag that belongs to stuSizeFilter below; ReadUTurn and WriteUTurn pass the two
  // together.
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
  // How many entries of emSeats are in use, at most 8. An entry may be 0 for a seat whose name was
  // not recognised, and it still counts.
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

// Declared as a Body because the record is larger than its fields. Padded brings it to 345540
// bytes, and the converters use the fields directly through the alias. A new field should come out
// of the padding, leaving that total unchanged.
struct TrafficMotorOverloadBody {  // 778, standard placement, 32-bit enable
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
  int32_t nLaneNumber;
  int32_t nSnapTruckByPlateColor;
  int32_t nSnapNoPlateMotor;
  // Comes before its codes, while TrafficSpecialVehicleDetectBody has the count after them; the
  // order is part of the layout.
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

// Has no lane number, unlike the three other padded records of this group, so the detect region
// comes straight after the preset id.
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

// A size check catches an added or resized field, but not two fields of equal size that changed
// places, nor a byte that slips into existing padding. The order of members must be kept by hand.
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
  // Seven days of six sections each, 42 entries in a row. WriteControl passes it as a flat array,
  // so the two dimensions must stay in step with the 7 and 6 used there.
  TimeSectionRecord stuTimeSchedule[7][6];
  int32_t nVehicleSizeNum;
  // Texts are zero-terminated within 128 bytes, which leaves at most 127 for the text. The count
  // before the array tells how many rows are in use, filled from row 0 without gaps.
  char szVehicleSizes[4][128];
  int32_t nPlateTypeNum;
  char szPlateTypes[32][128];
  int32_t emPlateNumber;  // 0 Odd, 1 Even, 2 Both
  RuleLinkage stuLinkage;
  int32_t nPtzPresetId;
};

// Linkage and preset id close the record here instead of standing near the front. ReadJunction and
// WriteJunction treat 32 as the number of trigger modes, so that bound and the array length belong
// together.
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
  // The one double among these records. Where a double is aligned to 8 bytes, the whole record is
  // too, and its size has to be a multiple of 8: 346088 = 43261 * 8.
  double dMetricDistance;
  int32_t nSpeedLimit[2];  // "SpeedLimit" elements 1 and 0
  RuleLinkage stuLinkage;
  int32_t nDirection;
  int32_t nTriggerModeNum;
  char szTriggerModes[32][128];
  int32_t nPtzPresetId;
};

// One element of stuAreaConfig, 4 + 4 + 1024 = 1032 bytes. The reserved block is part of that
// step, so shrinking it would move the later areas and the settings behind them.
struct PedestrianAreaInfo {
  int32_t nPeopleTargets;
  // Bits combine: 3 means both directions and 0 means none is set.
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
  // Number of areas in use, limited to 8 on reading and again on writing. With 1032 bytes for each
  // element the array takes 8256 bytes, whatever the count is.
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

// Any change to PedestrianAreaInfo shows up here eightfold: four more bytes in it would raise
// 349592 by 32.
static_assert(sizeof(TrafficControlRuleInfo) == 347260 && sizeof(TrafficJunctionRuleInfo) == 345916 &&
                  sizeof(TrafficGateRuleInfo) == 346088 && sizeof(TrafficPedestrainPriorityRuleInfo) == 349592,
              "junction and gate rule records");

// The linkage and preset id stand after the detect region, and the lane number comes later still,
// so the offsets differ from those of the jam and parking records.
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

// Its four byte fields exactly fill the room before the next 4-byte boundary; one more byte field
// would enlarge the record and fail the assert below.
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

// The fields match TrafficParkingSpaceParkingRuleInfo up to the last one, which is left out here:
// 341488 against 341492 bytes. A field inserted into one must go into the other too if the common
// start is to stay the same.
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

// Only the fields shared by rule records are named; the rest of the 341812 bytes is filled by
// Padded.
struct LeTrackBody {  // 366: the common part only
  char szName[128];
  int32_t bEnable;
  RuleObjectTypes stuObjectTypes;
  int32_t nPtzPresetId;
  RuleLinkage stuLinkage;
};
using LeTrackRuleInfo = Padded<LeTrackBody, 341812>;

// The enable flag is 32 bits wide, as in the two jam records at the end. Reading just its low byte
// as other records do would miss a value such as 256.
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

// Close to TrafficParkingRuleInfo but not interchangeable: it has one byte field less and ends
// with the detect region, 8 bytes short of that record.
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
  // Signed because -1 is a value of its own, so a test for nonzero would take unknown for a known
  // origin.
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

// These totals depend on shared types such as RegionInfo and RuleLinkage as well, so a change to
// one of those breaks several checks at once, here and in the groups above.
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

}  // namespace analyse
}  // namespace tamblix
