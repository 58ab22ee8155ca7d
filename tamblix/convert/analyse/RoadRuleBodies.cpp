// Body converters of the parking, jam and road-event rules.
#include "convert/analyse/RuleBodies.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleBodyShared.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analyse {

using namespace body;

// ---- parking, jam and road-event rules ----

namespace {

// Converts the "Config" part of each rule between JSON and a fixed record struct, in both
// directions. Simple rules are described by a table with one row per member, giving the JSON name,
// the record field and, where needed, flags for reading and writing. Rules with shared or
// conditional steps have a Read and a Write function instead, and the two must use the same member
// names. The macros after each anonymous namespace tie a record type to its table or function
// pair. The tracking rule has no body and is handled by two plain functions.
const FieldOf<TrafficAccidentRuleInfo> kAccidentFields[] = {
    RegionField("DetectRegion", &TrafficAccidentRuleInfo::stuDetectRegion, When::Always,
                                         Writes::PointByPoint),
    UIntField("MinDuration", &TrafficAccidentRuleInfo::nMinDuration, When::Present,
                                       Writes::Int),
    IntField("LaneNumber", &TrafficAccidentRuleInfo::nLaneNumber, When::Present),
    FlagField("ZoomEnable", &TrafficAccidentRuleInfo::bZoomEnable, When::Present),
    UIntField("ZoomStayTime", &TrafficAccidentRuleInfo::nZoomStayTime, When::Present,
                                       Writes::Int),
    UIntField("VehicleDelayTime", &TrafficAccidentRuleInfo::nVehicleDelayTime, When::Present,
                                       Writes::Int),
    UIntField("PersonDelayTime", &TrafficAccidentRuleInfo::nPersonDelayTime, When::Present,
                                       Writes::Int),
    UIntField("MaxDelayTime", &TrafficAccidentRuleInfo::nMaxDelayTime, When::Present,
                                       Writes::Int),
    UIntField("VehicleNumberThreshold", &TrafficAccidentRuleInfo::nVehicleNumberThreshold,
                                       When::Present, Writes::Int),
};

// All members but the region are taken only when the JSON has them, so a field missing there keeps
// what the record held before the call. Nothing ties this list to the one in WriteJam, so the
// eight names must be kept equal by hand; a name changed on one side alone would no longer survive
// a round trip.
void ReadJam(const Json::Value& c, TrafficJamRuleInfo& r) {
  IntIfPresent(c, "JamLineMargin", r.byJamLineMargin);
  UIntIfPresent(c, "Sensitivity", r.bySensitivity);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  IntIfPresent(c, "Delay", r.nDelay);
  IntIfPresent(c, "Interval", r.nInterval);
  IntIfPresent(c, "ReportTimes", r.nReportTimes);
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  UIntIfPresent(c, "DiscontinuousTimeThreshold", r.nDiscontinuousTimeThreshold);
}
void WriteJam(Json::Value& c, const TrafficJamRuleInfo& r) {
  // JsonCpp accepts a member name only on a null or object value, so c is brought to object form
  // before the first assignment. The plain numbers below are then written even when zero.
  AsObject(c);
  c["JamLineMargin"] = r.byJamLineMargin;
  c["Sensitivity"] = r.bySensitivity;
  c["LaneNumber"] = r.nLaneNumber;
  c["Delay"] = r.nDelay;
  c["Interval"] = r.nInterval;
  c["ReportTimes"] = r.nReportTimes;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["DiscontinuousTimeThreshold"] = r.nDiscontinuousTimeThreshold;
}

// Lane, delay, allowed time and report count of the parking rules.
template <typename R>
void ReadParkingTimes(const Json::Value& c, R& r) {
  // The template reaches the fields by name, so a record type used with it must have all five of
  // them, and a missing one shows up as a compile error.
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  IntIfPresent(c, "Delay", r.nDelay);
  IntIfPresent(c, "ParkingAllowedTime", r.nParkingAllowedTime);
  IntIfPresent(c, "ReportTimes", r.nReportTimes);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
}
// Covers two members more than ReadParkingTimes: TrackEnable and Sensitivity are read by the
// callers themselves, since the track flag also needs the common rule data. c must already be an
// object, which both callers ensure with AsObject.
template <typename R>
void WriteParkingTimes(Json::Value& c, const R& r) {
  // The comparison makes the member a JSON boolean, and any nonzero flag, say 2, goes out as true.
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["Sensitivity"] = r.bySensitivity;
  c["LaneNumber"] = r.nLaneNumber;
  c["Delay"] = r.nDelay;
  c["ParkingAllowedTime"] = r.nParkingAllowedTime;
  c["ReportTimes"] = r.nReportTimes;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
}

// Takes the common rule data besides the config because TrafficTrack is given both to settle the
// track flag. That extra parameter is why this reader is bound with TAMBLIX_TRAFFIC_BODY and not
// with TAMBLIX_RULE_BODY.
void ReadParking(const Json::Value& c, TrafficParkingRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  // Assigned without a presence check, unlike the members in ReadParkingTimes, so an earlier field
  // value is not kept. The cast keeps the low eight bits: 80 stays 80, while 300 becomes 44.
  r.bySensitivity = static_cast<uint8_t>(Int(c, "Sensitivity"));
  UIntIfPresent(c, "ParkingNumThreshold", r.byParkingNumThreshold);
  ReadParkingTimes(c, r);
  r.nControlMoreAlerts = UInt(c, "ControlMoreAlerts");
  r.nReduceUnderreporting = UInt(c, "ReduceUnderreporting");
}
void WriteParking(Json::Value& c, const TrafficParkingRuleInfo& r) {
  AsObject(c);
  WriteParkingTimes(c, r);
  c["ParkingNumThreshold"] = r.byParkingNumThreshold;
  c["ControlMoreAlerts"] = r.nControlMoreAlerts;
  c["ReduceUnderreporting"] = r.nReduceUnderreporting;
}

// Reads the same shared set as ReadParking but not its parking-number threshold or its two alert
// settings, so those members are ignored if a config for this rule has them.
void ReadParkingSpaceDetection(const Json::Value& c, TrafficParkingSpaceDetectionRuleInfo& r,
                               const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  r.bySensitivity = static_cast<uint8_t>(Int(c, "Sensitivity"));
  ReadParkingTimes(c, r);
}
void WriteParkingSpaceDetection(Json::Value& c, const TrafficParkingSpaceDetectionRuleInfo& r) {
  AsObject(c);
  WriteParkingTimes(c, r);
}

// One row serves both reading and writing, so a new member needs a record field and a single row.
// The When::Present mark plays the part that IntIfPresent plays in the hand-written readers.
const FieldOf<TrafficParkingOnYellowBoxRuleInfo> kYellowBoxFields[] = {
    IntField("LaneNumber", &TrafficParkingOnYellowBoxRuleInfo::nLaneNumber,
                                                When::Present),
    IntField("Interval1", &TrafficParkingOnYellowBoxRuleInfo::nInterval1,
                                                When::Present),
    IntField("Interval2", &TrafficParkingOnYellowBoxRuleInfo::nInterval2,
                                                When::Present),
    IntField("FollowTime", &TrafficParkingOnYellowBoxRuleInfo::nFollowTime,
                                                When::Present),
};

// Shared by the SpaceParking and SpaceNoParking records. Lane, delay and region are taken only
// when present, whereas the four sensitivities are assigned on each call and so do not keep an
// earlier value.
template <typename R>
void ReadSpaceParking(const Json::Value& c, R& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  IntIfPresent(c, "Delay", r.nDelay);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  r.nPlateSensitivity = Int(c, "PlateSensitivity");
  r.nNoPlateSensitivity = Int(c, "NoPlateSensitivity");
  r.nLightPlateSensitivity = Int(c, "LightPlateSensitivity");
  r.nLightNoPlateSensitivity = Int(c, "LightNoPlateSensitivity");
}
// Brings c to object form itself, so WriteSpaceParkingForbid can call it first and then add its
// own member. The SpaceNoParking rule binds this template directly, without a wrapper.
template <typename R>
void WriteSpaceParking(Json::Value& c, const R& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  c["Delay"] = r.nDelay;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["PlateSensitivity"] = r.nPlateSensitivity;
  c["NoPlateSensitivity"] = r.nNoPlateSensitivity;
  c["LightPlateSensitivity"] = r.nLightPlateSensitivity;
  c["LightNoPlateSensitivity"] = r.nLightNoPlateSensitivity;
}
void ReadSpaceParkingForbid(const Json::Value& c, TrafficParkingSpaceParkingRuleInfo& r) {
  ReadSpaceParking(c, r);
  r.bForbidParkingEnable = Flag(c, "ForbidParkingEnable");
}
void WriteSpaceParkingForbid(Json::Value& c, const TrafficParkingSpaceParkingRuleInfo& r) {
  WriteSpaceParking(c, r);
  c["ForbidParkingEnable"] = r.bForbidParkingEnable != 0;
}

void ReadSpaceOverLine(const Json::Value& c, TrafficParkingSpaceOverLineRuleInfo& r) {
  // The conversion function squeezes the JSON value to exactly 1 or 0 before it is stored. It is
  // needed because LenientTruth accepts a JSON value and the field is a number-like flag.
  ReadIfPresent(c, "AllowParkingSpaceParkingSnap", r.bAllowParkingSpaceParkingSnap,
                [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
}
void WriteSpaceOverLine(Json::Value& c, const TrafficParkingSpaceOverLineRuleInfo& r) {
  AsObject(c);
  c["AllowParkingSpaceParkingSnap"] = r.bAllowParkingSpaceParkingSnap != 0;
  c["LaneNumber"] = r.nLaneNumber;
}

// RepeatAlarmTime names no flags and so follows the defaults of UIntField, unlike the two IntField
// rows, which are marked When::Present. When adding a row, choose the mark with care, since it
// decides what a missing member does to the record.
const FieldOf<TrafficPedestrainRuleInfo> kPedestrainFields[] = {
    IntField("LaneNumber", &TrafficPedestrainRuleInfo::nLaneNumber, When::Present),
    RegionField("DetectRegion", &TrafficPedestrainRuleInfo::stuDetectRegion, When::Always,
                                           Writes::PointByPoint),
    IntField("MinDuration", &TrafficPedestrainRuleInfo::nMinDuration, When::Present),
    UIntField("RepeatAlarmTime", &TrafficPedestrainRuleInfo::nRepeatAlarmTime),
};

const FieldOf<RoadConstructionRuleInfo> kRoadWorkFields[] = {
    RegionField("DetectRegion", &RoadConstructionRuleInfo::stuDetectRegion, When::Always,
                                          Writes::PointByPoint),
    IntField("MinDuration", &RoadConstructionRuleInfo::nMinDuration, When::Present),
    IntField("Sensitivity", &RoadConstructionRuleInfo::nSensitivity, When::Present),
};

// The integers are assigned whether or not their member exists. JamForbidIntoLine is a list of
// points like a detect region, which is why the region helper reads it.
void ReadJamForbidInto(const Json::Value& c, TrafficJamForbidIntoRuleInfo& r) {
  r.nLaneNumber = Int(c, "LaneNumber");
  r.nTriggerTime = Int(c, "TriggerTime");
  r.nFollowTime = Int(c, "FollowTime");
  r.nDelayTime = Int(c, "DelayTime");
  int32_t origin = Int(c, "EventOrigin");
  // Only 0 and 1 are kept as origins; any other number is folded into -1, which WriteJamForbidInto
  // takes as unknown. An incoming 5 is thus stored as -1 and left out when the rule is written
  // again.
  r.emEventOrigin = origin == 0 || origin == 1 ? origin : -1;
  RegionAlways(c, "JamForbidIntoLine", r.stuJamForbidIntoLine);
}
void WriteJamForbidInto(Json::Value& c, const TrafficJamForbidIntoRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  c["TriggerTime"] = r.nTriggerTime;
  c["FollowTime"] = r.nFollowTime;
  c["DelayTime"] = r.nDelayTime;
  // An unknown origin costs only its own member: it is logged and left out, and the line below is
  // still written. The test is for -1 alone, so a record filled with another number sends that
  // number as it stands.
  if (r.emEventOrigin != -1) {
    c["EventOrigin"] = r.emEventOrigin;
  } else {
    // The two log calls belong together and in this order, as the first names the source and line
    // for the message that follows.
    LogSetSource("VideoAnalyseConfig", __LINE__, 0);
    LogPrintf("emEventOrigin is unknown!");
  }
  PointsMember(r.stuJamForbidIntoLine, c, "JamForbidIntoLine");
}

// Only SnapMotorcycle spells out its flags, since it is written with Writes::BoolIs1; the other
// rows take the defaults of their field helpers.
const FieldOf<TrafficJamStopOnZebraCrossingRuleInfo> kStopOnZebraFields[] = {
    IntField("LaneNumber", &TrafficJamStopOnZebraCrossingRuleInfo::nLaneNumber),
    IntField("JamStopDelay",
                                                    &TrafficJamStopOnZebraCrossingRuleInfo::nJamStopDelay),
    IntField("SnapInterval",
                                                    &TrafficJamStopOnZebraCrossingRuleInfo::nSnapInterval),
    FlagField(
        "SnapMotorcycle", &TrafficJamStopOnZebraCrossingRuleInfo::bSnapMotorcycle, When::Always, Writes::BoolIs1),
    RegionField("DetectRegion",
                                                       &TrafficJamStopOnZebraCrossingRuleInfo::stuDetectRegion),
};

// Fills the reader slot that ParseRule takes as a template argument. The record has no body
// members of its own to read, so nothing is done here with the config.
void ReadNothing(const Json::Value&, LeTrackRuleInfo&) {}

}  // namespace

// The macro must fit the converter: a table goes with TAMBLIX_TABLE_BODY, a reader of config and
// record with TAMBLIX_RULE_BODY, and a reader that also wants the common data with
// TAMBLIX_TRAFFIC_BODY. ReadSpaceParking and WriteSpaceParking are templates passed by bare name,
// and the record type given beside them settles which instantiation is used.
TAMBLIX_TABLE_BODY(TrafficAccident, TrafficAccidentRuleInfo, kAccidentFields)
TAMBLIX_RULE_BODY(TrafficJam, TrafficJamRuleInfo, ReadJam, WriteJam)
TAMBLIX_TRAFFIC_BODY(TrafficParking, TrafficParkingRuleInfo, ReadParking, WriteParking)
TAMBLIX_TRAFFIC_BODY(TrafficParkingSpaceDetection, TrafficParkingSpaceDetectionRuleInfo, ReadParkingSpaceDetection,
                     WriteParkingSpaceDetection)
TAMBLIX_TABLE_BODY(TrafficParkingOnYellowBox, TrafficParkingOnYellowBoxRuleInfo, kYellowBoxFields)
TAMBLIX_RULE_BODY(TrafficParkingSpaceParking, TrafficParkingSpaceParkingRuleInfo, ReadSpaceParkingForbid,
                  WriteSpaceParkingForbid)
TAMBLIX_RULE_BODY(TrafficParkingSpaceNoParking, TrafficParkingSpaceNoParkingRuleInfo, ReadSpaceParking,
                  WriteSpaceParking)
TAMBLIX_RULE_BODY(TrafficParkingSpaceOverLine, TrafficParkingSpaceOverLineRuleInfo, ReadSpaceOverLine,
                  WriteSpaceOverLine)
TAMBLIX_TABLE_BODY(TrafficPedestrain, TrafficPedestrainRuleInfo, kPedestrainFields)
TAMBLIX_TABLE_BODY(RoadConstruction, RoadConstructionRuleInfo, kRoadWorkFields)
TAMBLIX_RULE_BODY(TrafficJamForbidInto, TrafficJamForbidIntoRuleInfo, ReadJamForbidInto, WriteJamForbidInto)
TAMBLIX_TABLE_BODY(TrafficJamStopOnZebraCrossing, TrafficJamStopOnZebraCrossingRuleInfo, kStopOnZebraFields)

// A tracking rule carries only the common part and writes no "Config".
int ParseLeTrackConfig(const Json::Value& config, void* record, const RuleCommonInfo& c) {
  return ParseRule<LeTrackRuleInfo, ReadNothing>(config, record, c);
}
int PackLeTrackRule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record,
                    int32_t packLinkage) {
  // A null record gives 0 and leaves the rule untouched; 1 means the common part was packed.
  if (record == nullptr) return 0;
  // The cast below reads the caller's buffer in place, so the struct may not need stricter
  // alignment than int32_t. Adding a member that aligns to eight bytes would stop the build here
  // instead of causing misaligned reads at run time.
  static_assert(alignof(LeTrackRuleInfo) <= alignof(int32_t), "used in place in a rule buffer");
  PackRuleCommon(code, info, AsObject(rule), *static_cast<const LeTrackRuleInfo*>(record), packLinkage);
  return 1;
}

// ---- city parking, congestion and road-event detection rules ----

namespace {

// Region32Info has room for 32 points, so a list of 40 is parsed with a limit of 32.
// ParsePointList also receives the address of nPointNum, which keeps the count next to the points
// it belongs to.
void ReadRegion32(const Json::Value& c, Region32Info& region) {
  const Json::Value& v = JsonMember(c, "DetectRegion");
  ParsePointList(v, Clamp(ElementCount(v), 32), region.stuPoints, &region.nPointNum);
}
// The whole region the record holds goes back out, so a reply reads back as it came.
void WriteRegion32(const Region32Info& region, Json::Value& c) {
  // The stored count is capped again, because the record may have been filled by a caller and not
  // by ReadRegion32; a count of 100 would otherwise reach past stuPoints. Naming c["DetectRegion"]
  // creates the member even for an empty region.
  PackPointList(region.stuPoints, Clamp(static_cast<uint32_t>(region.nPointNum), 32), c["DetectRegion"]);
}

void ReadCongestion(const Json::Value& c, CongestionDetectionRuleInfo& r) {
  ReadRegion32(c, r.stuDetectRegion);
  r.bCongestionAlarmEnable = Flag(c, "CongestionAlarmEnable");
  r.bQueueAlarmEnable = Flag(c, "QueueAlarmEnable");
  r.nCongestionThreshold = UInt(c, "CongestionThreshold");
  r.nQueueLengthThreshold = UInt(c, "QueueLengthThreshold");
  r.nCongestionDuration = UInt(c, "CongestionDuration");
  r.nAlarmInterval = UInt(c, "AlarmInterval");
}
void WriteCongestion(Json::Value& c, const CongestionDetectionRuleInfo& r) {
  AsObject(c);
  WriteRegion32(r.stuDetectRegion, c);
  // Only exactly 1 counts as on here, unlike the != 0 test in the parking writers: a flag of 2
  // goes out as false.
  c["CongestionAlarmEnable"] = r.bCongestionAlarmEnable == 1;
  c["QueueAlarmEnable"] = r.bQueueAlarmEnable == 1;
  c["CongestionThreshold"] = r.nCongestionThreshold;
  c["QueueLengthThreshold"] = r.nQueueLengthThreshold;
  c["CongestionDuration"] = r.nCongestionDuration;
  c["AlarmInterval"] = r.nAlarmInterval;
}

// Uses the same 32-point region helpers as the congestion rule, so a change to them or to their
// limit affects both record types.
void ReadVehicleLimit(const Json::Value& c, VehicleLimitDetectionRuleInfo& r) {
  ReadRegion32(c, r.stuDetectRegion);
  r.bLimitAlarmEnable = Flag(c, "LimitAlarmEnable");
  r.nVehicleThreshold = UInt(c, "VehicleThreshold");
  r.nAlarmInterval = UInt(c, "AlarmInterval");
}
void WriteVehicleLimit(Json::Value& c, const VehicleLimitDetectionRuleInfo& r) {
  AsObject(c);
  WriteRegion32(r.stuDetectRegion, c);
  c["LimitAlarmEnable"] = r.bLimitAlarmEnable == 1;
  c["VehicleThreshold"] = r.nVehicleThreshold;
  c["AlarmInterval"] = r.nAlarmInterval;
}

const FieldOf<AirportVehicleDetectRuleInfo> kAirportFields[] = {
    RegionField("DetectRegion", &AirportVehicleDetectRuleInfo::stuDetectRegion),
};

// The helper follows the type of the record field, UIntField for an unsigned one, while
// Writes::Int concerns the JSON side alone. MinDuration is the only row here that asks for it.
const FieldOf<TrafficRoadBlockRuleInfo> kRoadBlockFields[] = {
    RegionField("DetectRegion", &TrafficRoadBlockRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &TrafficRoadBlockRuleInfo::nMinDuration, When::Always,
                                        Writes::Int),
    IntField("Sensitivity", &TrafficRoadBlockRuleInfo::nSensitivity),
    UIntField("LaneNumber", &TrafficRoadBlockRuleInfo::nLaneNumber),
    FlagField("ZoomEnable", &TrafficRoadBlockRuleInfo::bZoomEnable),
    UIntField("RepeatAlarmTime", &TrafficRoadBlockRuleInfo::nRepeatAlarmTime),
};

const FieldOf<TrafficNonmotorDetectRuleInfo> kNonmotorDetectFields[] = {
    RegionField("DetectRegion", &TrafficNonmotorDetectRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &TrafficNonmotorDetectRuleInfo::nMinDuration,
                                             When::Present),
    UIntField("Sensitivity", &TrafficNonmotorDetectRuleInfo::nSensitivity, When::Present,
                                             Writes::Int),
};

// Shared by the FireLaneDetection and NonMotorEntrying records. The three numbers are assigned on
// each call, but the size filter is taken only when present, and bSizeFilter tells WriteEntrying
// whether there is one to send.
template <typename R>
void ReadEntrying(const Json::Value& c, R& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = UInt(c, "MinDuration");
  r.nReportInterval = UInt(c, "ReportInterval");
  r.nSensitivity = Int(c, "Sensitivity");
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
template <typename R>
void WriteEntrying(Json::Value& c, const R& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
  // The member is indexed only for an enabled filter, because c["SizeFilter"] would by itself
  // leave a null member in the output.
  if (r.bSizeFilter) PackSizeFilter(&r.stuSizeFilter, c["SizeFilter"], 1);
}

const FieldOf<CityMotorParkingRuleInfo> kCityMotorFields[] = {
    RegionField("DetectRegion", &CityMotorParkingRuleInfo::stuDetectRegion),
    IntField("MinDuration", &CityMotorParkingRuleInfo::nMinDuration),
    IntField("TrackDuration", &CityMotorParkingRuleInfo::nTrackDuration),
    UIntField("Sensitivity", &CityMotorParkingRuleInfo::nSensitivity, When::Always,
                                        Writes::Int),
};
// Differs from the motor table only by the AlarmNum row. The tables cannot be merged, because each
// row holds a pointer to a member of one particular record type.
const FieldOf<CityNonMotorParkingRuleInfo> kCityNonMotorFields[] = {
    RegionField("DetectRegion", &CityNonMotorParkingRuleInfo::stuDetectRegion),
    IntField("AlarmNum", &CityNonMotorParkingRuleInfo::nAlarmNum),
    IntField("MinDuration", &CityNonMotorParkingRuleInfo::nMinDuration),
    IntField("TrackDuration", &CityNonMotorParkingRuleInfo::nTrackDuration),
    UIntField("Sensitivity", &CityNonMotorParkingRuleInfo::nSensitivity, When::Always,
                                           Writes::Int),
};

}  // namespace

// The Entrying pair is bound twice, once for each record type, so an edit to those templates
// changes both the fire-lane and the non-motor rule.
TAMBLIX_RULE_BODY(CongestionDetection, CongestionDetectionRuleInfo, ReadCongestion, WriteCongestion)
TAMBLIX_RULE_BODY(VehicleLimitDetection, VehicleLimitDetectionRuleInfo, ReadVehicleLimit, WriteVehicleLimit)
TAMBLIX_TABLE_BODY(AirportVehicleDetect, AirportVehicleDetectRuleInfo, kAirportFields)
TAMBLIX_TABLE_BODY(TrafficRoadBlock, TrafficRoadBlockRuleInfo, kRoadBlockFields)
TAMBLIX_TABLE_BODY(TrafficNonmotorDetect, TrafficNonmotorDetectRuleInfo, kNonmotorDetectFields)
TAMBLIX_RULE_BODY(FireLaneDetection, FireLaneDetectionRuleInfo, ReadEntrying<FireLaneDetectionRuleInfo>,
                  WriteEntrying<FireLaneDetectionRuleInfo>)
TAMBLIX_RULE_BODY(NonMotorEntrying, NonMotorEntryingRuleInfo, ReadEntrying<NonMotorEntryingRuleInfo>,
                  WriteEntrying<NonMotorEntryingRuleInfo>)
TAMBLIX_TABLE_BODY(CityMotorParking, CityMotorParkingRuleInfo, kCityMotorFields)
TAMBLIX_TABLE_BODY(CityNonMotorParking, CityNonMotorParkingRuleInfo, kCityNonMotorFields)

}  // namespace analyse
}  // namespace tamblix
