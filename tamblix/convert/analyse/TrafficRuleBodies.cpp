// Body converters of the junction, gate, lane-violation and traffic-control rules.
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

// ---- junction, gate and lane-violation rules ----

namespace {

// Moves the rule-specific settings of traffic rules between a JSON object and fixed-layout
// records. Where a setting needs its own logic, a Read function fills the record and a Write
// function builds the JSON; elsewhere a field table takes the place of that pair. The TAMBLIX
// macros after each group bind a rule name to its record type and to the pair or table. Many
// members are stored only when present, so the record must hold defined values before a read.
// Name, enable flag, object types, linkage and preset id are not touched by the functions here.
const char* const kSeats[] = {"", "MainSeat", "SlaveSeat"};


void ReadNonMotorInMotor(const Json::Value& c, TrafficNonMotorInMotorRouteRuleInfo& r) {
  // A flag: any true value (256, 0.5, "x") is 1, not its low byte.
  const Json::Value& snap = JsonMember(c, "SnapMotorcycle");
  if (Present(snap)) r.bSnapMotorcycle = LenientTruth(snap) ? 1 : 0;
  // Runs even when the member is absent: a nonzero byte already in the record, such as 7, then
  // becomes 1, so the field ends a read as 0 or 1.
  r.bSnapMotorcycle = r.bSnapMotorcycle ? 1 : 0;
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& direction = JsonMember(c, "Direction");
  // A line needs its two end points; a "Direction" of another shape leaves stuDirection as it was.
  if (IsArrayOf(direction, 2)) ReadLine(direction, r.stuDirection);
}
void WriteNonMotorInMotor(Json::Value& c, const TrafficNonMotorInMotorRouteRuleInfo& r) {
  AsObject(c);
  c["SnapMotorcycle"] = r.bSnapMotorcycle != 0;
  c["LaneNumber"] = r.nLaneNumber;
  c["Direction"] = Line(r.stuDirection);
}

// Each entry ties one JSON member to one record field and serves both directions, so a new setting
// needs one line here instead of matching edits in a reader and a writer.
const FieldOf<TrafficRunRedLightRuleInfo> kRunRedLightFields[] = {
    IntField("LaneNumber", &TrafficRunRedLightRuleInfo::nLaneNumber, When::Present),
    IntField("Direction", &TrafficRunRedLightRuleInfo::nDirection, When::Present),
    RegionField("PreLine", &TrafficRunRedLightRuleInfo::stuPreLine, When::Present),
    RegionField("MiddleLine", &TrafficRunRedLightRuleInfo::stuMiddleLine, When::Present),
    RegionField("PostLine", &TrafficRunRedLightRuleInfo::stuPostLine, When::Present),
};

// Takes the common rule information as a third argument because TrafficTrack needs it besides the
// body. That signature is why the rule is bound with TAMBLIX_TRAFFIC_BODY further down and not
// with TAMBLIX_RULE_BODY.
void ReadWrongRoute(const Json::Value& c, TrafficWrongRouteRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  RegionIfPresent(c, "Direction", r.stuDirection);
  // These three are assigned on every read, unlike the members above: a value the record held
  // before is replaced even if the JSON does not name the setting.
  r.nDelayTime = UInt(c, "DelayTime");
  r.nSnapWhiteSolidLine = UInt(c, "SnapWhiteSolidLine");
  r.nBackCarDisplacement = UInt(c, "BackCarDisplacement");
}
// Mirrors ReadWrongRoute member for member. The track flag is a byte in the record but goes out as
// a JSON boolean, so any nonzero value becomes true.
void WriteWrongRoute(Json::Value& c, const TrafficWrongRouteRuleInfo& r) {
  AsObject(c);
  c["Sensitivity"] = r.bySensitivity;
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = r.nLaneNumber;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  PointsMember(r.stuDirection, c, "Direction");
  c["DelayTime"] = r.nDelayTime;
  c["SnapWhiteSolidLine"] = r.nSnapWhiteSolidLine;
  c["BackCarDisplacement"] = r.nBackCarDisplacement;
}

// The three settings after the track flag land in byte fields of the record, while the lane number
// has a full 32-bit field.
void ReadBusRoute(const Json::Value& c, TrafficVehicleInBusRouteRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  IntIfPresent(c, "CarTypeInBusLane", r.byCarTypeInBusLane);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  IntIfPresent(c, "Enclosure", r.byEnclosure);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
}
void WriteBusRoute(Json::Value& c, const TrafficVehicleInBusRouteRuleInfo& r) {
  AsObject(c);
  c["CarTypeInBusLane"] = r.byCarTypeInBusLane;
  c["Sensitivity"] = r.bySensitivity;
  c["Enclosure"] = r.byEnclosure;
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = r.nLaneNumber;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
}

// The table also covers the flag and the unsigned settings, so this rule needs no code of its own.
// The entries take their types from the member pointers, so changing a field's type in the record
// means choosing the matching helper here.
const FieldOf<TrafficOverYellowLineRuleInfo> kOverYellowFields[] = {
    IntField("LaneNumber", &TrafficOverYellowLineRuleInfo::nLaneNumber, When::Present),
    RegionField("DetectRegion", &TrafficOverYellowLineRuleInfo::stuDetectRegion,
                                               When::Present),
    UIntField("Sensitivity", &TrafficOverYellowLineRuleInfo::nSensitivity,
                                             When::Present),
    FlagField("OverWhiteLine", &TrafficOverYellowLineRuleInfo::bOverWhiteLine,
                                             When::Present),
    UIntField("DelayTime", &TrafficOverYellowLineRuleInfo::nDelayTime, When::Present),
};

void ReadUTurn(const Json::Value& c, TrafficUTurnRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "TriggerAngle", r.nTriggerAngle);
  // The filter and the flag that tells whether it is in use are handed over together, and
  // WriteUTurn passes the same two back. Keep them paired, or a filter could be stored without its
  // flag.
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteUTurn(Json::Value& c, const TrafficUTurnRuleInfo& r) {
  AsObject(c);
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = r.nLaneNumber;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["TriggerAngle"] = r.nTriggerAngle;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

void ReadOverSpeed(const Json::Value& c, TrafficOverSpeedRuleInfo& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& limit = JsonMember(c, "SpeedLimit");
  // Both limits are taken or neither: with fewer than two elements the record keeps its old pair
  // instead of mixing one new value with one old one.
  if (Present(limit) && ElementCount(limit) >= 2) {
    // The record holds the pair in reverse order. "SpeedLimit": [60, 120] gives nSpeedLimit[0] =
    // 120 and nSpeedLimit[1] = 60.
    r.nSpeedLimit[0] = LenientUInt(JsonItem(limit, 1));
    r.nSpeedLimit[1] = LenientUInt(JsonItem(limit, 0));
  }
  IntIfPresent(c, "MinDuration", r.nMinDuration);
}
void WriteOverSpeed(Json::Value& c, const TrafficOverSpeedRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  // Undoes the swap made on reading: a record holding {120, 60} is written as [60, 120]. Changing
  // the order on one side alone would flip the limits on each round trip. The casts make the
  // elements signed JSON integers.
  Json::Value limit(Json::arrayValue);
  limit.append(static_cast<int32_t>(r.nSpeedLimit[1]));
  limit.append(static_cast<int32_t>(r.nSpeedLimit[0]));
  c["SpeedLimit"] = limit;
  c["MinDuration"] = r.nMinDuration;
}

// The lane number is unsigned in this record while most others hold it signed, hence UIntField;
// Writes::Int selects the form used on output, where WriteTrafficRetrograde uses a cast.
const FieldOf<TrafficTollGateRuleInfo> kTollGateFields[] = {
    UIntField("LaneNumber", &TrafficTollGateRuleInfo::nLaneNumber, When::Present, Writes::Int),
    RegionField("DetectLine", &TrafficTollGateRuleInfo::stuDetectLine, When::Present,
                                         Writes::PointByPoint),
};

void ReadTrafficRetrograde(const Json::Value& c, TrafficRetrogradeRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  UIntIfPresent(c, "LaneNumber", r.nLaneNumber);
  // The lambda reduces the value to 1 or 0 before it is stored, so "Legal": 256 is kept as 1.
  // Without the member bLegal stays as it was.
  ReadIfPresent(c, "Legal", r.bLegal, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  RegionIfPresent(c, "Direction", r.stuDirection);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  r.nReverseDisplacement = UInt(c, "ReverseDisplacement");
}
void WriteTrafficRetrograde(Json::Value& c, const TrafficRetrogradeRuleInfo& r) {
  AsObject(c);
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = static_cast<int32_t>(r.nLaneNumber);
  c["Legal"] = r.bLegal != 0;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  PointsMember(r.stuDirection, c, "Direction");
  c["MinDuration"] = r.nMinDuration;
  c["ReverseDisplacement"] = r.nReverseDisplacement;
}

void ReadSafeBelt(const Json::Value& c, TrafficWithoutSafeBeltRuleInfo& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& seats = JsonMember(c, "Seats");
  // Anything but an array ends the read here, with the seat count and codes left as they were. An
  // empty array goes on and sets the count to 0.
  if (!seats.isArray()) return;
  // emSeats has 8 slots, so ten listed seats are read as the first 8. The count is stored first
  // because it bounds the loop below.
  r.nSeatNum = static_cast<int32_t>(Clamp(seats.size(), 8));
  for (int32_t i = 0; i < r.nSeatNum; ++i) {
    const Json::Value& e = JsonItem(seats, i);
    // The position in kSeats is the seat code, matched without regard to case: "mainseat" gives 1
    // and "SlaveSeat" gives 2.
    int code = e.isString() ? IndexOfNoCase(e.asString(), kSeats) : -1;
    // An unknown name or a non-string gives -1 and an empty string matches slot 0; all of them are
    // stored as 0. The element still takes up its slot, so later seats keep their positions.
    r.emSeats[i] = code > 0 ? code : 0;
  }
}
void WriteSafeBelt(Json::Value& c, const TrafficWithoutSafeBeltRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  uint32_t n = Clamp(r.nSeatNum, 8);
  // Codes other than 1 and 2 are skipped but keep their index: codes 1, 0, 2 assign elements 0 and
  // 2 and leave element 1 null. The test also keeps the lookup inside kSeats. "Seats" is touched
  // only when a valid code is found, so a record without one adds no such member.
  for (uint32_t i = 0; i < n; ++i)
    if (r.emSeats[i] == 1 || r.emSeats[i] == 2) AsArray(c["Seats"])[i] = kSeats[r.emSeats[i]];
}

// Two rules share this record and WriteLane but differ in reading: this one goes through
// IntIfInteger, which can leave the lane number alone, while ReadLaneAlways assigns it on every
// read. Merging the readers would change one of the rules.
void ReadDriverSmoking(const Json::Value& c, TrafficDriverSmokingRuleInfo& r) {
  IntIfInteger(c, "LaneNumber", r.nLaneNumber);
}
void ReadLaneAlways(const Json::Value& c, TrafficDriverSmokingRuleInfo& r) { r.nLaneNumber = Int(c, "LaneNumber"); }
void WriteLane(Json::Value& c, const TrafficDriverSmokingRuleInfo& r) { AsObject(c)["LaneNumber"] = r.nLaneNumber; }

const FieldOf<TrafficPassNotInOrderRuleInfo> kPassNotInOrderFields[] = {
    IntField("LaneNumber", &TrafficPassNotInOrderRuleInfo::nLaneNumber, When::Present),
    IntField("FollowTime", &TrafficPassNotInOrderRuleInfo::nFollowTime, When::Present),
};

// The flag entry has to spell out When::Always because the Writes argument comes after it in the
// parameter list. Writes::BoolIs1 chooses how the flag is put out.
const FieldOf<TrafficNonMotorHoldUmbrellaRuleInfo> kUmbrellaFields[] = {
    IntField("LaneNumber", &TrafficNonMotorHoldUmbrellaRuleInfo::nLaneNumber),
    IntField("SnapInterval", &TrafficNonMotorHoldUmbrellaRuleInfo::nSnapInterval),
    FlagField(
        "SnapMotorcycle", &TrafficNonMotorHoldUmbrellaRuleInfo::bSnapMotorcycle, When::Always, Writes::BoolIs1),
};

void ReadMotorOverload(const Json::Value& c, TrafficMotorOverloadRuleInfo& r) {
  r.nLaneNumber = Int(c, "LaneNumber");
  r.nSnapTruckByPlateColor = Int(c, "SnapTruckByPlateColor");
  r.nSnapNoPlateMotor = Int(c, "SnapNoPlateMotor");
  // 32 is the length of emTruckTypes and must change with it, here and in WriteMotorOverload. Both
  // directions use kVehicleTypes, so names and codes stay matched.
  ReadCodeList(JsonMember(c, "TruckType"), 32, kVehicleTypes, r.emTruckTypes, r.nTruckTypeNum);
}
void WriteMotorOverload(Json::Value& c, const TrafficMotorOverloadRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  c["SnapTruckByPlateColor"] = r.nSnapTruckByPlateColor;
  c["SnapNoPlateMotor"] = r.nSnapNoPlateMotor;
  WriteCodeList(r.emTruckTypes, r.nTruckTypeNum, 32, kVehicleTypes, c, "TruckType");
}

const FieldOf<TrafficPlateOcclusionRuleInfo> kPlateOcclusionFields[] = {
    IntField("LaneNumber", &TrafficPlateOcclusionRuleInfo::nLaneNumber),
    FlagField("SnapMotorcycle", &TrafficPlateOcclusionRuleInfo::bSnapMotorcycle,
                                             When::Always, Writes::BoolIs1),
};

void ReadSpecialVehicle(const Json::Value& c, TrafficSpecialVehicleDetectRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = UInt(c, "MinDuration");
  r.nSensitivity = UInt(c, "Sensitivity");
  const Json::Value& types = JsonMember(c, "VehicleType");
  // Unlike the truck types above, the list is read only from an array; any other value leaves the
  // stored codes and their count alone. The limit 64 is the length of emVehicleTypes.
  if (types.isArray()) ReadCodeList(types, 64, kVehicleTypes, r.emVehicleTypes, r.nVehicleTypeNum);
}
void WriteSpecialVehicle(Json::Value& c, const TrafficSpecialVehicleDetectRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["Sensitivity"] = r.nSensitivity;
  WriteCodeList(r.emVehicleTypes, r.nVehicleTypeNum, 64, kVehicleTypes, c, "VehicleType");
}

const FieldOf<TrafficSpeedChangeDetectionRuleInfo> kSpeedChangeFields[] = {
    IntField("LaneNumber", &TrafficSpeedChangeDetectionRuleInfo::nLaneNumber),
    IntField("MinDuration", &TrafficSpeedChangeDetectionRuleInfo::nMinDuration),
    IntField("SpeedThreshold",
                                                  &TrafficSpeedChangeDetectionRuleInfo::nSpeedThreshold),
};

}  // namespace

// TAMBLIX_RULE_BODY goes with readers that take the body and the record, TAMBLIX_TRAFFIC_BODY with
// those that also take the common rule information, and TAMBLIX_TABLE_BODY with a field table. The
// lines follow the functions and tables because those must be declared before they are named.
TAMBLIX_RULE_BODY(TrafficNonMotorInMotorRoute, TrafficNonMotorInMotorRouteRuleInfo, ReadNonMotorInMotor,
                  WriteNonMotorInMotor)
TAMBLIX_TABLE_BODY(TrafficRunRedLight, TrafficRunRedLightRuleInfo, kRunRedLightFields)
TAMBLIX_TRAFFIC_BODY(TrafficWrongRoute, TrafficWrongRouteRuleInfo, ReadWrongRoute, WriteWrongRoute)
TAMBLIX_TRAFFIC_BODY(TrafficVehicleInBusRoute, TrafficVehicleInBusRouteRuleInfo, ReadBusRoute, WriteBusRoute)
TAMBLIX_TABLE_BODY(TrafficOverYellowLine, TrafficOverYellowLineRuleInfo, kOverYellowFields)
TAMBLIX_TRAFFIC_BODY(TrafficUTurn, TrafficUTurnRuleInfo, ReadUTurn, WriteUTurn)
TAMBLIX_RULE_BODY(TrafficOverSpeed, TrafficOverSpeedRuleInfo, ReadOverSpeed, WriteOverSpeed)
TAMBLIX_TABLE_BODY(TrafficTollGate, TrafficTollGateRuleInfo, kTollGateFields)
TAMBLIX_TRAFFIC_BODY(TrafficRetrograde, TrafficRetrogradeRuleInfo, ReadTrafficRetrograde, WriteTrafficRetrograde)
TAMBLIX_RULE_BODY(TrafficWithoutSafeBelt, TrafficWithoutSafeBeltRuleInfo, ReadSafeBelt, WriteSafeBelt)
TAMBLIX_RULE_BODY(TrafficDriverSmoking, TrafficDriverSmokingRuleInfo, ReadDriverSmoking, WriteLane)
TAMBLIX_RULE_BODY(TrafficNonMotorOverload, TrafficDriverSmokingRuleInfo, ReadLaneAlways, WriteLane)
TAMBLIX_TABLE_BODY(TrafficPassNotInOrder, TrafficPassNotInOrderRuleInfo, kPassNotInOrderFields)
TAMBLIX_TABLE_BODY(TrafficNonMotorHoldUmbrella, TrafficNonMotorHoldUmbrellaRuleInfo, kUmbrellaFields)
TAMBLIX_RULE_BODY(TrafficMotorOverload, TrafficMotorOverloadRuleInfo, ReadMotorOverload, WriteMotorOverload)
TAMBLIX_TABLE_BODY(TrafficPlateOcclusion, TrafficPlateOcclusionRuleInfo, kPlateOcclusionFields)
TAMBLIX_RULE_BODY(TrafficSpecialVehicleDetect, TrafficSpecialVehicleDetectRuleInfo, ReadSpecialVehicle,
                  WriteSpecialVehicle)
TAMBLIX_TABLE_BODY(TrafficSpeedChangeDetection, TrafficSpeedChangeDetectionRuleInfo, kSpeedChangeFields)

// ---- traffic control, junction, gate and pedestrian-priority rules ----

namespace {

// The position is the stored code. There is no empty first entry as in kSeats, so code 0 is a real
// choice, "Odd".
const char* const kPlateNumbers[] = {"Odd", "Even", "Both"};

// Tells ReadTexts and WriteTexts whether to change the encoding. A member must use the same choice
// in both directions, or its text would be converted one way only.
enum class TextCopy { Converted, Unchanged };

// Non-null elements into the next free slots: converted to the records' code
// page (at most 192 bytes of the text), or byte for byte.
void ReadTexts(const Json::Value& v, uint32_t capacity, char (*slots)[128], int32_t& count,
               TextCopy copy = TextCopy::Converted) {
  // Cleared first, so a list without usable elements ends with a count of 0 and not with the
  // previous one.
  count = 0;
  // The limit counts source elements, nulls included. With capacity 4, ["a", null, "b", "c", "d"]
  // fills three slots with a, b and c; the fifth element is not looked at.
  uint32_t n = Clamp(ElementCount(v), capacity);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(v, i);
    // Nulls take no slot: ["A", null, "B"] puts A in slot 0 and B in slot 1 and ends with a count
    // of 2.
    if (e.isNull()) continue;
    char* slot = slots[count++];
    if (copy == TextCopy::Converted) {
      CutTextToAnsi(e, 192, slot, 128);
      continue;
    }
    const std::string text = LenientText(e);
    // Measured up to the first zero byte, because readers of the slot would stop there anyway, and
    // limited to 127 to leave room for the terminator. A text of 200 bytes keeps its first 127.
    const size_t length = std::min<size_t>(std::strlen(text.c_str()), 127);
    std::memcpy(slot, text.data(), length);
    slot[length] = '\0';
  }
}
void WriteTexts(const char (*slots)[128], int32_t count, uint32_t capacity, Json::Value& parent, const char* member,
                TextCopy copy = TextCopy::Converted) {
  // The stored count is limited to the slots that exist before it is used as a bound. With a count
  // of 0 the loop does not run, and the member is neither created nor changed.
  uint32_t n = Clamp(count, capacity);
  for (uint32_t i = 0; i < n; ++i)
    SetJsonString(AsArray(parent[member])[i], FieldText(slots[i]).c_str(), copy == TextCopy::Converted);
}

void ReadControl(const Json::Value& c, TrafficControlRuleInfo& r) {
  RegionAlways(c, "DetectLine", r.stuDetectLine);
  const Json::Value& schedule = JsonMember(c, "TimeSchedule");
  // Rows and sections are cut to the record's 7 by 6 table. Slots the JSON does not reach keep
  // their contents: a schedule of two rows touches only days 0 and 1.
  uint32_t days = Clamp(ElementCount(schedule), 7);
  for (uint32_t d = 0; d < days; ++d) {
    const Json::Value& row = JsonItem(schedule, d);
    uint32_t sections = Clamp(ElementCount(row), 6);
    for (uint32_t k = 0; k < sections; ++k) {
      const Json::Value& text = JsonItem(row, k);
      // An element that is not a string is skipped and its section stays as it was, but it still
      // uses up index k, so later sections do not move.
      if (text.isString()) ParseTimeSectionText(&r.stuTimeSchedule[d][k], text.asCString());
    }
  }
  // No Present check here, unlike the trigger modes of ReadJunction: ReadTexts resets the count on
  // every read, so texts from an earlier config are not carried over. The limits 4 and 32 are the
  // row counts of the two arrays.
  ReadTexts(JsonMember(c, "VehicleSizes"), 4, r.szVehicleSizes, r.nVehicleSizeNum);
  ReadTexts(JsonMember(c, "PlateTypes"), 32, r.szPlateTypes, r.nPlateTypeNum);
  EnumNoCaseIfPresent(c, "PlateNumber", kPlateNumbers, r.emPlateNumber);
}
void WriteControl(Json::Value& c, const TrafficControlRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectLine, c, "DetectLine");
  // The table is passed as a flat pointer with its two dimensions. Rows lie one after another, so
  // day 2, section 3 is element 2 * 6 + 3 = 15 of 42.
  PackTimeSchedule(c["TimeSchedule"], &r.stuTimeSchedule[0][0], 7, 6);
  WriteTexts(r.szVehicleSizes, r.nVehicleSizeNum, 4, c, "VehicleSizes");
  WriteTexts(r.szPlateTypes, r.nPlateTypeNum, 32, c, "PlateTypes");
  // A code outside 0 to 2 writes no "PlateNumber", and the test keeps the index inside the name
  // table.
  if (r.emPlateNumber >= 0 && r.emPlateNumber < 3) c["PlateNumber"] = kPlateNumbers[r.emPlateNumber];
}

void ReadJunction(const Json::Value& c, TrafficJunctionRuleInfo& r) {
  IntIfPresent(c, "Lane", r.nLane);
  IntIfPresent(c, "Direction", r.nDirection);
  RegionAlways(c, "PreLine", r.stuPreLine);
  RegionAlways(c, "MiddleLine", r.stuMiddleLine);
  RegionAlways(c, "PostLine", r.stuPostLine);
  IntIfPresent(c, "FlowLimit", r.nFlowLimit);
  const Json::Value& limit = JsonMember(c, "SpeedLimit");
  // Taken in JSON order: [40, 80] gives nSpeedLimit[0] = 40 and [1] = 80. ReadGate stores its pair
  // the other way round, so the two blocks must not be merged.
  if (ElementCount(limit) >= 2) {
    r.nSpeedLimit[0] = LenientInt(JsonItem(limit, 0));
    r.nSpeedLimit[1] = LenientInt(JsonItem(limit, 1));
  }
  const Json::Value& modes = JsonMember(c, "TriggerMode");
  // The check matters because ReadTexts clears the count at once; without it, a config lacking
  // "TriggerMode" would drop the modes already stored.
  if (Present(modes)) ReadTexts(modes, 32, r.szTriggerModes, r.nTriggerModeNum);
}
void WriteJunction(Json::Value& c, const TrafficJunctionRuleInfo& r) {
  AsObject(c);
  c["Lane"] = r.nLane;
  c["Direction"] = r.nDirection;
  PackRegionPoints(r.stuPreLine, c, "PreLine");
  PackRegionPoints(r.stuMiddleLine, c, "MiddleLine");
  PackRegionPoints(r.stuPostLine, c, "PostLine");
  c["FlowLimit"] = r.nFlowLimit;
  c["SpeedLimit"][0] = r.nSpeedLimit[0];
  c["SpeedLimit"][1] = r.nSpeedLimit[1];
  WriteTexts(r.szTriggerModes, r.nTriggerModeNum, 32, c, "TriggerMode");
}

void ReadGate(const Json::Value& c, TrafficGateRuleInfo& r) {
  IntIfPresent(c, "Lane", r.nLane);
  RegionAlways(c, "DetectLine1", r.stuDetectLine1);
  RegionAlways(c, "DetectLine2", r.stuDetectLine2);
  RegionAlways(c, "LeftLine", r.stuLeftLine);
  RegionAlways(c, "RightLine", r.stuRightLine);
  IntIfPresent(c, "SpeedWeight", r.nSpeedWeight);
  ReadIfPresent(c, "MetricDistance", r.dMetricDistance, LenientDouble);
  const Json::Value& limit = JsonMember(c, "SpeedLimit");
  // Reversed against the JSON: [40, 80] gives nSpeedLimit[0] = 80 and [1] = 40. WriteGate swaps
  // back, so the output is [40, 80] again.
  if (ElementCount(limit) >= 2) {
    r.nSpeedLimit[0] = LenientInt(JsonItem(limit, 1));
    r.nSpeedLimit[1] = LenientInt(JsonItem(limit, 0));
  }
  IntIfPresent(c, "Direction", r.nDirection);
  const Json::Value& modes = JsonMember(c, "TriggerMode");
  if (Present(modes)) ReadTexts(modes, 32, r.szTriggerModes, r.nTriggerModeNum, TextCopy::Unchanged);
}
void WriteGate(Json::Value& c, const TrafficGateRuleInfo& r) {
  AsObject(c);
  c["Lane"] = r.nLane;
  PackRegionPoints(r.stuDetectLine1, c, "DetectLine1");
  PackRegionPoints(r.stuDetectLine2, c, "DetectLine2");
  PackRegionPoints(r.stuLeftLine, c, "LeftLine");
  PackRegionPoints(r.stuRightLine, c, "RightLine");
  c["SpeedWeight"] = r.nSpeedWeight;
  c["MetricDistance"] = r.dMetricDistance;
  c["SpeedLimit"][0] = r.nSpeedLimit[1];
  c["SpeedLimit"][1] = r.nSpeedLimit[0];
  c["Direction"] = r.nDirection;
  // Read unchanged, so written unchanged: a read-then-write keeps the text.
  WriteTexts(r.szTriggerModes, r.nTriggerModeNum, 32, c, "TriggerMode", TextCopy::Unchanged);
}

void ReadPedestrainPriority(const Json::Value& c, TrafficPedestrainPriorityRuleInfo& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& areas = JsonMember(c, "AreaConfig");
  // Assigned on every read, so the areas in use are those of this config. Slots past the count
  // keep old contents, which WritePedestrainPriority does not reach.
  r.nAreaConfigNum = static_cast<int32_t>(Clamp(ElementCount(areas), 8));
  for (int32_t i = 0; i < r.nAreaConfigNum; ++i) {
    const Json::Value& e = JsonItem(areas, i);
    PedestrianAreaInfo& area = r.stuAreaConfig[i];
    // Cleared for each area because the loop only adds bits; a bit from an earlier read would
    // otherwise stay set.
    area.nPeopleDirectionMask = 0;
    const Json::Value& directions = JsonMember(e, "PeopleDirection");
    for (unsigned k = 0; k < ElementCount(directions); ++k) {
      char text[32] = {};
      CutTextToAnsi(JsonItem(directions, k), 31, text, sizeof text);
      // The names are compared case-sensitively, unlike the seat names. ["Right", "Left"] gives 2
      // | 1 = 3, a repeated name changes nothing, and other texts set no bit. The order of the
      // list is not kept.
      if (std::strcmp(text, "Left") == 0) area.nPeopleDirectionMask |= 1u;
      if (std::strcmp(text, "Right") == 0) area.nPeopleDirectionMask |= 2u;
    }
    area.nPeopleTargets = LenientInt(JsonMember(e, "PeopleTargets"));
  }
  r.nSpeedLimit = Int(c, "SpeedLimit");
  r.nFollowTime = Int(c, "FollowTime");
  r.bSnapMotorcycle = Flag(c, "SnapMotorcycle");
  r.nAlarmDistanceRate = Int(c, "AlarmDistanceRate");
  r.nSnapPicHavePriCategory = UInt(c, "SnapPicHavePriCategory");
  r.nMinDuration = Int(c, "MinDuration");
  r.nSensitivity = UInt(c, "Sensitivity");
}
void WritePedestrainPriority(Json::Value& c, const TrafficPedestrainPriorityRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  uint32_t n = Clamp(r.nAreaConfigNum, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const PedestrianAreaInfo& area = r.stuAreaConfig[i];
    Json::Value& e = AsArray(c["AreaConfig"])[i];
    Json::Value& directions = e["PeopleDirection"];
    // Makes "PeopleDirection" an array even when no bit is set. Mask 0 is written as [null], 1 as
    // ["Left"], 2 as ["Right"] and 3 as ["Left", "Right"]; "Right" moves to index 0 when "Left" is
    // absent.
    directions[0] = Json::Value();
    bool left = (area.nPeopleDirectionMask & 1u) != 0;
    if (left) directions[0] = "Left";
    if (area.nPeopleDirectionMask & 2u) directions[left ? 1 : 0] = "Right";
    e["PeopleTargets"] = area.nPeopleTargets;
  }
  c["SpeedLimit"] = r.nSpeedLimit;
  c["FollowTime"] = r.nFollowTime;
  // Only the value 1 is written as true, while the byte flags of other rules count any nonzero
  // value as true.
  c["SnapMotorcycle"] = r.bSnapMotorcycle == 1;
  c["AlarmDistanceRate"] = r.nAlarmDistanceRate;
  c["SnapPicHavePriCategory"] = static_cast<int32_t>(r.nSnapPicHavePriCategory);
  c["MinDuration"] = r.nMinDuration;
  c["Sensitivity"] = static_cast<int32_t>(r.nSensitivity);
}

}  // namespace

// The readers of this group all take just the body and the record, so each rule uses the plain
// binding.
TAMBLIX_RULE_BODY(TrafficControl, TrafficControlRuleInfo, ReadControl, WriteControl)
TAMBLIX_RULE_BODY(TrafficJunction, TrafficJunctionRuleInfo, ReadJunction, WriteJunction)
TAMBLIX_RULE_BODY(TrafficGate, TrafficGateRuleInfo, ReadGate, WriteGate)
TAMBLIX_RULE_BODY(TrafficPedestrainPriority, TrafficPedestrainPriorityRuleInfo, ReadPedestrainPriority,
                  WritePedestrainPriority)

}  // namespace analyse
}  // namespace tamblix
