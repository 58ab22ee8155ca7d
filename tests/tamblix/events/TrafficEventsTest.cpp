// Traffic event records: the plate copied from "TrafficCar" into the objects,
// group keys that go to the reply or stay in the record, range reads and
// tables, lists cut to their arrays, and the pointer-free records by offset.
#include <gtest/gtest.h>

#include <string>

#include "EventParserTable.h"
#include "EventTestKit.h"
#include "protocol/events/TrafficDetectionEvents.h"
#include "protocol/events/TrafficJunctionEvent.h"
#include "protocol/events/TrafficMeasureEvents.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"
#include "protocol/events/TrafficPlateEvents.h"
#include "protocol/events/TrafficViolationEvents.h"
#include "protocol/events/TrafficViolationParsers.h"
#include "protocol/events/VehicleSceneEvents.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Record;
using evtest::TextAt;

// Runs the table's parse function of `name` and hands its record over.
template <typename T>
struct Parsed {
  // Looks the event up by name and keeps the record its parse function returns. The cast is
  // unchecked, so T must be the record type that belongs to the name. The inputs are passed by
  // reference, and a parse may change their group for later events.
  Parsed(const char* name, const Json::Value& data, EventFrameInputs& in) : c(evtest::FindEventParserCase(name)) {
    // A fatal assertion cannot be used in a constructor, so an unknown name is only reported here
    // and the record pointer stays null.
    EXPECT_NE(c, nullptr) << name;
    if (c != nullptr) r = static_cast<T*>(c->run(data, in));
  }
  ~Parsed() {
    // The record is released by its event code, which also frees what it points to. Each Parsed
    // owns one record, so use it in place and do not copy it.
    if (c != nullptr) ReleaseEventRecordOfCode(c->code, r);
  }
  T* operator->() const { return r; }
  const evtest::EventParserCase* c;
  T* r = nullptr;
};

// The plate object's category after the car's "PlateType" of a yellow
// sign (UTF-8) and a text longer than the field.
template <typename T>
std::string PlateCategory(const char* name, const std::string& type) {
  EventFrameInputs in = EventFrameInputs::Typical();
  // The type is pasted into the JSON text unescaped, so it must hold no quote or backslash. The
  // object itself is empty, which leaves the car's "PlateType" as the only source of the category.
  Parsed<T> r(name, J(R"({"Object":{},"Vehicle":{},"TrafficCar":{"PlateType":")" + type + R"("}})"), in);
  // The return value is a string of its own, built before the record is released at the end of the
  // scope.
  return r->stuObject.category;
}

TEST(TrafficPlateCopies, PlateTypeByteForByteOrConverted) {
  const std::string yellow = "\xe9\xbb\x84";  // the sign's UTF-8 bytes
  const std::string yellowAnsi = "\xbb\xc6";    // the same in the records' code page
  // Three events keep the sign's three UTF-8 bytes as they came, while the parking event below
  // converts them to two. The choice belongs to each event, so a shared copy routine must keep
  // both ways.
  const std::string kept[] = {
      PlateCategory<DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO>("TrafficRunYellowLight", yellow),
      PlateCategory<DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO>("TrafficParkingSpaceParking", yellow),
      PlateCategory<DEV_EVENT_TRAFFIC_JUNCTION_INFO>("TrafficJunction", yellow)};
  for (const std::string& category : kept) EXPECT_EQ(category, yellow);
  EXPECT_EQ(PlateCategory<DEV_EVENT_TRAFFIC_PARKING_INFO>("TrafficParking", yellow), yellowAnsi);
  // At most 61 characters, either way.
  const std::string longType(80, 't');
  EXPECT_EQ(PlateCategory<DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO>("TrafficRunYellowLight", longType),
            std::string(61, 't'));
  EXPECT_EQ(PlateCategory<DEV_EVENT_TRAFFIC_PARKING_INFO>("TrafficParking", longType), std::string(61, 't'));
}

TEST(TrafficPlateCopies, YellowLightTakesPlateColourAndGroupOfTheCar) {
  EventFrameInputs in = EventFrameInputs::Typical();
  // The object brings its own text so that the test can show the car's plate number replacing it.
  Parsed<DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO> r(
      "TrafficRunYellowLight",
      J(R"({"Lane":2,"Object":{"Text":"OBJECT-TEXT"},"Vehicle":{},"LightState":1,"RedLightUTC":60,"RedLightUTCMS":7,
            "RedLightMargin":258,"TrafficCar":{"PlateNumber":"ZA1234","PlateColor":"Yellow","PlateType":"Normal",
            "VehicleColor":"yellow","GroupID":9,"CountInGroup":4}})"),
      in);
  EXPECT_STREQ(r->stuObject.text, "ZA1234");
  EXPECT_EQ(r->stuObject.mainColor, 0xFFFF0000u);
  EXPECT_EQ(r->stuObject.mainColorValid, 1);
  EXPECT_STREQ(r->stuObject.category, "Normal");
  EXPECT_EQ(r->stuVehicle.mainColorValid, 0);  // colour names are case-sensitive
  // The car's group keys end in the record alone. The reply's group is shared with later events
  // and must not pick them up here.
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 9u);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 4);
  EXPECT_EQ(in.group.nGroupID, 900u);  // the reply's group keeps its value
  // 60 seconds after the epoch is one minute past the hour, and the milliseconds come from their
  // own key.
  EXPECT_EQ(r->stuRedLightUTC.minute, 1);
  EXPECT_EQ(r->stuRedLightUTC.millisecond, 7);
  // The margin is held in one byte: 258 keeps its low eight bits, 258 - 256 = 2.
  EXPECT_EQ(r->byRedLightMargin, 2);
  EXPECT_EQ(r->nLane, 2);
}

// The group key `member` that the event `name` reads from `number`.
template <typename R>
int32_t GroupKey(const char* name, const std::string& member, const char* number) {
  Json::Value data(Json::objectValue);
  // The number is parsed from text, so the JSON reader itself picks the signed or unsigned kind,
  // just as it does for a device's data.
  data[member] = J(number);
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<R> r(name, data, in);
  // Any name other than the first two falls through to the index, so callers may pass only the
  // three group keys.
  return member == "GroupID" ? r->nGroupID : member == "CountInGroup" ? r->nCountInGroup : r->nIndexInGroup;
}

// Members read only from a signed 32-bit integer: one above 2^63 - 1 is
// none (field 0), also 2^64 - 1 and 2^64 - 2^31, whose low 32 bits would read
// -1 and INT32_MIN; the range's own ends are read.
TEST(TrafficGroupKeys, IntegersAboveTheSignedRangeLeaveTheField) {
  const struct {
    const char* number;
    int32_t field;
  } kValues[] = {{"9223372036854775808", 0},  {"18446744071562067968", 0}, {"18446744073709551615", 0},
                 {"9223372036854775807", 0},  {"2147483648", 0},           {"2147483647", INT32_MAX},
                 {"-2147483648", INT32_MIN}, {"-2147483649", 0}};
  for (const char* member : {"GroupID", "CountInGroup", "IndexInGroup"}) {
    for (const auto& v : kValues) {
      // Names the key and the number in a failure message, which the loops would otherwise hide.
      SCOPED_TRACE(std::string(member) + " " + v.number);
      EXPECT_EQ(GroupKey<DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO>("TrafficVehicleRacing", member, v.number), v.field);
      EXPECT_EQ(GroupKey<DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO>("TrafficRoadAlert", member, v.number), v.field);
    }
  }
}

TEST(TrafficParkingSpace, ParkingKeysListsAndVehicleRanges) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"ParkingFault":1,"TextSource":3,"ParkingNum":"P-7","ParkingImage":{"Offset":4},"Confidence":9,
      "Vehicle":{"AcrossParking":3,"ParkingDirection":2},"OccupiedWarning":{"ParkingNo":"X","PlateNumber":"single"},
      "ParkingSpaceType":1,"ParkingChangeInfo":{"PreParkingNo":"A","StrandTime":30}})");
  // Fifteen numbers go in and twelve are kept, so the last one stored is "N11".
  for (int i = 0; i < 15; ++i) data["AllParkingNo"].append("N" + std::to_string(i));
  Parsed<DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO> r("TrafficParkingSpaceParking", data, in);
  EXPECT_EQ(r->bParkingFault, 0);  // a number is no Boolean
  EXPECT_EQ(r->byTextSource, 3);
  EXPECT_STREQ(r->szParkingNum, "P-7");
  EXPECT_EQ(r->stuParkingImage.offset, 4u);
  EXPECT_EQ(r->nConfidence, 9u);
  // Each enumeration has its own range: 3 is outside this one and reads 0, while the direction
  // below accepts 2.
  EXPECT_EQ(r->emAcrossParking, 0);
  EXPECT_EQ(r->emParkingDirection, 2);
  EXPECT_STREQ(r->szOccupiedParkingNo, "X");
  // "PlateNumber" has to be a list here. A single text is not taken as a list of one.
  EXPECT_EQ(r->nOccupiedPlateNum, 0);
  EXPECT_EQ(r->nAllParkingNoNum, 12);
  EXPECT_STREQ(r->szAllParkingNo[11], "N11");
  EXPECT_EQ(r->emParkingSpaceType, 1);
  EXPECT_STREQ(r->szPreParkingNo, "A");
  EXPECT_EQ(r->nStrandTime, 30u);

  Parsed<DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO> none(
      "TrafficParkingSpaceNoParking",
      J(R"({"ParkingFault":true,"MatchParkingInfo":[{"ParkingNo":"M","PlateNum":"Q","Similarity":88},{},{},{},{},{}]})"),
      in);
  EXPECT_EQ(none->bParkingFault, 1);
  // Six matches are given and the record holds five; the empty ones count like the first.
  EXPECT_EQ(none->nMatchNum, 5);
  EXPECT_EQ(none->stuMatches[0].nSimilarity, 88u);

  // The over-line record keeps the group the frame gave it; the reply's group
  // takes the event's keys for the events after it.
  EventFrameInputs over = EventFrameInputs::Typical();
  // Uses inputs of its own, since this parse changes the reply's group and the checks need to know
  // its starting value.
  Parsed<DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO> line("TrafficParkingSpaceOverLine", J(R"({"GroupID":5})"),
                                                              over);
  EXPECT_EQ(line->stuGroupInfo.nGroupID, 0u);
  EXPECT_EQ(over.group.nGroupID, 5u);
  EXPECT_FALSE(ParseTrafficParkingSpaceOverLineInfo(J("{}"), nullptr, &over.group));
}

TEST(TrafficSpeed, LimitsClassRegionAndLongPlate) {
  EventFrameInputs in = EventFrameInputs::Typical();
  std::string longPlate(40, 'P');
  Parsed<DEV_EVENT_TRAFFIC_OVER_SPEED_INFO> over(
      "TrafficOverSpeed",
      J(R"({"SpeedLimit":[60,120],"Speed":130,"SpeedingPercentage":8,"Class":"Highway",
            "TrafficCar":{"PlateNumber":")" + longPlate + R"("},"Object":{}})"),
      in);
  // The list is ordered lower limit first, then upper: [60, 120].
  EXPECT_EQ(over->nSpeedUpperLimit, 120);
  EXPECT_EQ(over->nSpeedLowerLimit, 60);
  EXPECT_EQ(over->nSpeedingPercentage, 8);
  EXPECT_EQ(over->emClass, 24);
  EXPECT_EQ(std::string(over->stuObject.text).size(), 31u);  // the car's plate field holds 31
  // No path stands in Data, so this one was copied from the frame's inputs.
  EXPECT_STREQ(over->stuCommInfo.filePath, "/pic/a.jpg");

  Parsed<DEV_EVENT_TRAFFIC_RETROGRADE_INFO> retro(
      "TrafficRetrograde", J(R"({"RuleID":6,"DetectRegion":[[1,2],[2],[3,4]],"NonMotor":{"ObjectID":2}})"), in);
  EXPECT_EQ(retro->stuHead.nRuleID, 6u);
  // The count covers the two complete pairs, but a pair keeps its list position: [2] leaves slot 1
  // empty and [3, 4] lands in slot 2. The right-turn record further down packs its points instead.
  EXPECT_EQ(retro->nDetectRegionNum, 2);
  EXPECT_EQ(retro->stuDetectRegion[2].x, 3);  // by position
  EXPECT_EQ(retro->bNonMotor, 1);
}

TEST(TrafficNonMotor, GroupKeysWriteTheReplyAndFlagsFollowPresence) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO> overload("TrafficNonMotorOverload",
                                                             J(R"({"Lane":1,"NonMotor":{"ObjectID":3}})"), in);
  EXPECT_EQ(in.group.nGroupID, 0u);  // absent keys write 0 for the events after it
  EXPECT_EQ(overload->stuNonMotor.objectId, 3);
  EXPECT_STREQ(overload->stuCommInfo.ftpPath, "ftp://10.0.0.1/a.jpg");

  // A null "NonMotor" counts as absent, so the flag stays 0 even though the key exists.
  Parsed<DEV_EVENT_TRAFFIC_MOTORCYCLE_FORBID_INFO> forbid("TrafficMotorcycleForbid", J(R"({"NonMotor":null})"), in);
  EXPECT_EQ(forbid->bNonMotor, 0);

  Parsed<DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO> online("TrafficVehicleDriveOnLine", J(R"({"PTS":4})"), in);
  EXPECT_EQ(online->UTC.year, 0);  // no "UTC" in Data: no time
  EXPECT_EQ(online->PTS, 4.0);

  Json::Value manual = J(R"({"TrafficCar":{"CountInGroup":7},"SerialNo":"S"})");
  for (int i = 0; i < 40; ++i) manual["ParkingInfo"].append(J(R"({"Status":1,"PlateNumber":"p","ParkingNo":"n"})"));
  Parsed<DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO> snap("TrafficManualParkingSpaceSnap", manual, in);
  EXPECT_EQ(snap->nParkingNum, 32);
  // The count comes from "TrafficCar" and goes to the record only; the reply's group must not
  // become 7.
  EXPECT_EQ(snap->stuGroupInfo.nCountInGroup, 7);
  EXPECT_NE(in.group.nCountInGroup, 7);

  ParkingFeatureArea area{};
  Json::Value parking(Json::objectValue);
  // Twenty entries are given for sixteen slots, and the fourth is too short to be a point. It
  // keeps its slot as zeros and is counted, so the entry after it stays in slot 4.
  for (int i = 0; i < 20; ++i) parking["FeaturePicArea"].append(i == 3 ? J("[1]") : J("[1,2]"));
  EXPECT_TRUE(ParseParkingFeatureArea(parking, &area));
  EXPECT_EQ(area.nPointNum, 16);
  EXPECT_EQ(area.stuPoints[3].x, 0);
  EXPECT_EQ(area.stuPoints[4].y, 2);
}

TEST(TrafficViolationParsers, RangesPtsAndLists) {
  EventFrameInputs in = EventFrameInputs::Typical();
  // The header's time stamp has a fraction, and the record's integer field drops it without
  // rounding: 1234.9 gives 1234.
  in.header.PTS = 1234.9;
  Parsed<DEV_EVENT_TRAFFIC_TURN_RIGHT_NO_STOP_INFO> turn(
      "TrafficTurnRightNoStop", J(R"({"ViolationType":2,"StartTime":86400,"Lane":3,"Sequence":1})"), in);
  EXPECT_EQ(turn->nPTS, 1234);
  // Violation type 2 sets the person flag and leaves the stop flag at 0.
  EXPECT_EQ(turn->bViolationStop, 0);
  EXPECT_EQ(turn->bViolationPerson, 1);
  // 86400 seconds are exactly one day after the epoch, hence the second of January.
  EXPECT_EQ(turn->stuStartTime.day, 2);
  EXPECT_EQ(turn->nLane, 3);
  EXPECT_EQ(turn->stuGPS.antennaState, 2);  // the status converter's default for a missing "GPS"

  Parsed<DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO> presnap(
      "TrafficVideoAnalysePreSnap",
      J(R"({"ParkingInfo":{"FeaturePicArea":[[1,2],[2,3],[3,4],[4,5],[5,6],[6,7],[7,8],[8,9],[9,10],[0,1],[1,2],[2,3]]}})"),
      in);
  // No status is given, so 1 is what this record holds by default. Only ten of the twelve points
  // fit.
  EXPECT_EQ(presnap->emParkingSpaceStatus, 1);
  EXPECT_EQ(presnap->nFeaturePicAreaPointNum, 10);

  // Fresh inputs again: an empty Data overwrites the reply's group with zeros, which would disturb
  // the checks that share the other inputs.
  EventFrameInputs racingInputs = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO> racing("TrafficVehicleRacing", J("{}"), racingInputs);
  EXPECT_EQ(racingInputs.group.nGroupID, 0u);
  EXPECT_EQ(racingInputs.group.nCountInGroup, 0);

  Parsed<DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO> alert("TrafficRoadAlert", J(R"({"Sequence":4})"), in);
  EXPECT_EQ(alert->nSequence, 4);

  Json::Value blind(Json::objectValue);
  // Forty objects go in and 32 are kept. Reading the last slot shows that the list is filled up to
  // its end.
  for (int i = 0; i < 40; ++i) blind["ObjectInfo"].append(J(R"({"LateralDistance":1.25,"Object":{"ObjectID":4}})"));
  Parsed<DEV_EVENT_BLIND_SPOT_DETECTION_INFO> spot("BlindSpotDetection", blind, in);
  EXPECT_EQ(spot->nObjectNum, 32);
  EXPECT_FLOAT_EQ(spot->stuObjects[31].fLateralDistance, 1.25f);

  Parsed<DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO> nobelt("TrafficDriverNobelt", J(R"({"DriverID":"D-1","Name":"n"})"),
                                                      in);
  // This record is checked by byte offset and field length, so a change in its layout fails here
  // even when the parser is right.
  EXPECT_EQ(TextAt(nobelt.r, 180, 32), "D-1");
  EXPECT_EQ(TextAt(nobelt.r, 8, 128), "n");
  EXPECT_EQ(At<int32_t>(nobelt.r, 4), 1);
}

TEST(TrafficViolationEvents, ClampedTriggerAndSequenceAndTheLists) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_CAR_DRIVING_IN_INFO> in1("CarDrivingIn", J(R"({"TriggerType":3,"Sequence":5})"), in);
  // This event limits both numbers: a trigger of 3 and a sequence of 5 each become -1. The
  // parking-backing event keeps the same sequence, so the limits cannot be shared between parsers.
  EXPECT_EQ(in1->nTriggerType, -1);
  EXPECT_EQ(in1->nSequence, -1);
  Parsed<DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO> backing("TrafficParkingBacking", J(R"({"Sequence":5})"), in);
  EXPECT_EQ(backing->nSequence, 5);
  in.header.PTS = 12.9;
  Parsed<DEV_EVENT_TRAFFIC_WITHOUT_SAFE_BELT_INFO> belt(
      "TrafficWithoutSafeBelt", J(R"({"TriggerType":3,"MainSeat":"WithSafeBelt","SlaveSeat":"withsafebelt"})"), in);
  EXPECT_EQ(belt->nTriggerType, 3);
  EXPECT_EQ(belt->nPTS, 12);
  // The seat names must match in case: "withsafebelt" reads 0.
  EXPECT_EQ(belt->emMainSeat, 1);
  EXPECT_EQ(belt->emSlaveSeat, 0);
  // The video path is stored twice, in the record's own array and through the pointer in its
  // common part.
  EXPECT_STREQ(belt->szVideoPath, "/video/a.dav");
  EXPECT_STREQ(belt->stuCommInfo.videoPath, "/video/a.dav");

  Json::Value accident(Json::objectValue);
  for (int i = 0; i < 60; ++i) accident["Objects"].append(J(R"({"Image":{"FilePath":"/x"}})"));
  Parsed<DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO> rear("TrafficReaRendAccident", accident, in);
  EXPECT_EQ(rear->nObjectNum, 50);
  // "Objects" given as an object is not a list, even though it has a member, so nothing is
  // counted.
  Parsed<DEV_EVENT_TRAFFIC_REA_REND_ACCIDENT_INFO> single("TrafficReaRendAccident", J(R"({"Objects":{"a":1}})"), in);
  EXPECT_EQ(single->nObjectNum, 0);

  EventFrameInputs plates = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO> brigand("TrafficBrigandageCar", J(R"({"GroupID":7,"PTS":2})"), plates);
  // The key in Data fills the record's own field, while its group structure repeats the reply's
  // 900 and the reply stays unchanged.
  EXPECT_EQ(brigand->nGroupID, 7);
  EXPECT_EQ(brigand->stuGroupInfo.nGroupID, 900u);
  EXPECT_EQ(plates.group.nGroupID, 900u);
  EXPECT_EQ(brigand->PTS, 2.0);
  EXPECT_EQ(brigand->dwSnapFlags, 0x11u);

  // A missing trigger type is -1 in the plate-car and parking-backing records too; 2 is kept.
  for (const char* data : {"{}", R"({"TriggerType":2})"}) {
    SCOPED_TRACE(data);
    const int32_t want = std::string(data) == "{}" ? -1 : 2;
    // The temporary lives until the end of the full expression, so the field is read before its
    // record is released.
    EXPECT_EQ(Parsed<DEV_EVENT_TRAFFIC_BRIGANDAGE_CAR_INFO>("TrafficBrigandageCar", J(data), plates)->nTriggerType, want);
    EXPECT_EQ(Parsed<DEV_EVENT_TRAFFIC_COUNTERFEIT_PLATE_CAR_INFO>("TrafficCounterfeitPlateCar", J(data), plates)
                  ->nTriggerType,
              want);
    EXPECT_EQ(Parsed<DEV_EVENT_TRAFFIC_FAKE_PLATE_CAR_INFO>("TrafficFakePlateCar", J(data), plates)->nTriggerType, want);
    EXPECT_EQ(Parsed<DEV_EVENT_TRAFFIC_PARKING_BACKING_INFO>("TrafficParkingBacking", J(data), in)->nTriggerType, want);
  }

  // "Gps" as the devices spell it, "GPS" when that is absent.
  Parsed<DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO> sent("TrafficLargeCarTurnRightNoStop",
                                                                  J(R"({"Gps":{"Speed":3}})"), in);
  EXPECT_EQ(sent->stuGPS.speed, 3.0);
  Parsed<DEV_EVENT_TRAFFIC_LARGE_CAR_TURN_RIGHT_NO_STOP_INFO> usual("TrafficLargeCarTurnRightNoStop",
                                                                   J(R"({"GPS":{"Speed":4}})"), in);
  EXPECT_EQ(usual->stuGPS.speed, 4.0);
}

TEST(TrafficDetection, TriggerMasksListsAndRoadBlock) {
  EventFrameInputs in = EventFrameInputs::Typical();
  struct {
    const char* trigger;
    int32_t retrograde, detection;
  } triggers[] = {{R"({"TriggerType":2})", 3, 2}, {R"({"TriggerType":3})", 0, -1}, {"{}", 1, -1}};
  for (const auto& t : triggers) {
    Parsed<DEV_EVENT_TRAFFIC_NON_MOTOR_RETROGRADE_INFO> retro("TrafficNonMotorRetrograde", J(t.trigger), in);
    Parsed<DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO> special("TrafficSpecialVehicleDetect", J(t.trigger), in);
    EXPECT_EQ(retro->nTriggerType, t.retrograde) << t.trigger;
    EXPECT_EQ(special->nTriggerType, t.detection) << t.trigger;
  }
  Parsed<DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO> fault(
      "TrafficLightFault",
      J(R"({"FaultStates":{"StraightLightMask":5},"FaultType":{"StraightLightFaultType":10},"DetectSource":3})"), in);
  // Masks are spread over one integer per bit. 5 is binary 101, so offsets 184, 188 and 192 read
  // 1, 0, 1. The fault type 10 is binary 1010, so bit 1 at 748 and bit 3 at 756 are set and bit 0
  // at 744 is not.
  EXPECT_EQ(At<int32_t>(fault.r, 184), 1);
  EXPECT_EQ(At<int32_t>(fault.r, 188), 0);
  EXPECT_EQ(At<int32_t>(fault.r, 192), 1);
  EXPECT_EQ(At<int32_t>(fault.r, 744), 0);
  EXPECT_EQ(At<int32_t>(fault.r, 748), 1);
  EXPECT_EQ(At<int32_t>(fault.r, 756), 1);
  // The detect source 3 is out of range and reads 0.
  EXPECT_EQ(At<int32_t>(fault.r, 1320), 0);

  Json::Value lanes(Json::objectValue);
  for (int i = 0; i < 7; ++i) lanes["LaneIndicatorInfo"].append(J(R"({"LightDirection":6,"LightState":2,"FaultType":4})"));
  Parsed<DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO> indicator("TrafficLaneIndicatorFault", lanes, in);
  // Seven lanes go in and five are kept. In the first, the light state 2 arrives at 188, while 184
  // reads 0 because the direction 6 is not accepted.
  EXPECT_EQ(At<int32_t>(indicator.r, 2804), 5);
  EXPECT_EQ(At<int32_t>(indicator.r, 184), 0);
  EXPECT_EQ(At<int32_t>(indicator.r, 188), 2);

  Json::Value bus = J(R"({"Image":[]})");
  for (int i = 0; i < 10; ++i) bus["Image"].append(J(R"({"Offset":1,"Type":2})"));
  Parsed<DEV_EVENT_OCCUPY_BUS_LANE_INFO> lane("OccupyBusLane", bus, in);
  EXPECT_EQ(lane->nPictureNum, 8);
  // The picture type 2 is out of range and reads -1, but the picture is still counted.
  EXPECT_EQ(lane->stuPictures[7].emType, -1);
  EXPECT_EQ(lane->stuGPS.antennaState, 2);
  Parsed<DEV_EVENT_FOLLOW_CAR_ALARM_INFO> follow("FollowCarAlarm", J("{}"), in);
  // This record leaves the position untouched when "GPS" is missing, whereas the bus-lane record
  // above gets the converter's default of 2.
  EXPECT_EQ(follow->stuGPS.antennaState, 0);
  EXPECT_EQ(follow->nPictureNum, 0);

  Parsed<DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO> road("RoadConditionsDetection", J(R"({"RoadLevel":7})"), in);
  EXPECT_EQ(At<int32_t>(road.r, 200), -1);
  Parsed<DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO> block("TrafficRoadBlock",
                                                  J(R"({"Object":{"BoundingBox":[1,2,3]},"Lane":2})"), in);
  // Three numbers do not make a box, so none of them is stored; the rest of the event is still
  // read.
  EXPECT_EQ(block->stuBoundingBox.v[0], 0);
  EXPECT_EQ(block->nLane, 2);
  EXPECT_FALSE(ParseTrafficRoadBlockInfo(J("{}"), nullptr, &in.group, &in.header, &in.snapFlags, &in.action));
}

TEST(VehicleScene, PointerFreeRecordsByOffset) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_NON_MOTOR_DETECT_INFO> nonMotor(
      "NonMotorDetect", J(R"({"Mask":"Wear","Emotion":"Scream","UpperBodyColor":"Cyan","Category":"Motorcycle"})"), in);
  EXPECT_EQ(At<int32_t>(nonMotor.r, 392), 2);
  EXPECT_EQ(At<int32_t>(nonMotor.r, 396), 12);
  EXPECT_EQ(At<int32_t>(nonMotor.r, 408), 28);
  EXPECT_EQ(At<int32_t>(nonMotor.r, 416), 2);
  // The snap flags come from the inputs, not from Data.
  EXPECT_EQ(At<uint32_t>(nonMotor.r, 316), 0x11u);
  Parsed<DEV_EVENT_NON_MOTOR_DETECT_INFO> numberMask("NonMotorDetect", J(R"({"Mask":1})"), in);
  // The mask is looked up by text, so the number 1 is not taken as a ready value.
  EXPECT_EQ(At<int32_t>(numberMask.r, 392), 0);

  Json::Value congestion(Json::objectValue);
  for (int i = 0; i < 40; ++i) congestion["DetectRegion"].append(J("[1,2]"));
  congestion["PresetName"] = "north";
  Parsed<DEV_EVENT_CONGESTION_DETECTION_INFO> jam("CongestionDetection", congestion, in);
  EXPECT_EQ(At<int32_t>(jam.r, 316), 32);
  EXPECT_EQ(TextAt(jam.r, 240, 64), "north");
  // Data holds no such number: 77 is taken from the inputs.
  EXPECT_EQ(At<int32_t>(jam.r, 228), 77);

  Parsed<DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO> limit("VehicleLimitDetection", J(R"({"SpaceType":6})"), in);
  EXPECT_EQ(At<int32_t>(limit.r, 440), -1);
  EXPECT_EQ(At<int32_t>(limit.r, 444), 0);

  Json::Value airport(Json::objectValue);
  for (int i = 0; i < 40; ++i) airport["DetectRegion"].append(i == 0 ? Json::Value() : J("[3,4]"));
  Parsed<DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO> apron("AirportVehicleDetect", airport, in);
  EXPECT_EQ(At<int32_t>(apron.r, 196), 19);  // of the first 20, the null one is skipped
  // The null entry takes no slot, so the first [3, 4] moves up to slot 0. Coordinates are 16 bits
  // wide here.
  EXPECT_EQ(At<int16_t>(apron.r, 200), 3);

  Json::Value lot(Json::objectValue);
  for (int i = 0; i < 150; ++i) lot["ParkingStatus"].append(J(R"({"Name":"A","ChangeStatus":3})"));
  // Allocated by hand because the image count has to be set before the parse runs, which the
  // Parsed helper gives no chance to do.
  DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO* status = tamblix::AllocRecord<DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO>();
  status->nImageInfoNum = 3;  // placed by the frame before the parse
  ParseParkingLotStatusDetectionInfo(lot, status, &in.group, &in.header, &in.action);
  EXPECT_EQ(At<int32_t>(status, 196), 100);
  // The entries begin at 200 with their status 40 bytes in; a status of 3 is out of range and
  // reads -1.
  EXPECT_EQ(At<int32_t>(status, 200 + 40), -1);
  // The parser must not clear the record first, or the count placed by the frame would be lost.
  EXPECT_EQ(At<int32_t>(status, 39292), 3);
  tamblix::FreeBlock(status);
}

TEST(VehicleScene, GasStationAndCarCandidates) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"Vehicle":{"Action":"Stay","Category":"Crane","Text":"T"},"Plate":{"Color":"Blue","Text":"Z9"},
      "IsGlobalScene":false,"GlobalScene":{"Offset":4},"FuelDispenser":{"Money":30,"OilType":"95-octane"},
      "TrafficCar":{"DeviceAddress":"pump 2"}})");
  // The attribute list is read under the key exactly as spelled here.
  for (int i = 0; i < 60; ++i)
    data["CarCandidate"].append(J(R"({"Vehicle":{"Sex":"male","CertificateType":"IC","PlateNumber":"C"},
        "DifferentAttributres":["Brand","Wheel"]})"));
  Parsed<DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO> gas("GasStationVehicleDetection", data, in);
  EXPECT_EQ(gas->stuVehicle.emAction, 3);
  // This table is not the one behind "VehicleTypeByFunc", where "Crane" reads 18.
  EXPECT_EQ(gas->stuVehicle.emCategory, 52);
  EXPECT_NE(gas->stuPlate.stuPlate.emColor, 0);
  EXPECT_STREQ(gas->stuPlate.stuPlate.szText, "Z9");
  EXPECT_EQ(gas->bIsGlobalScene, 0);
  // The offset 4 is ignored because "IsGlobalScene" is false: the flag decides, not the presence
  // of the picture.
  EXPECT_EQ(gas->nGlobalSceneOffset, 0u);
  EXPECT_EQ(gas->nCarCandidateNum, 50);
  EXPECT_EQ(gas->stuCarCandidates[49].emSex, 3);
  EXPECT_EQ(gas->stuCarCandidates[49].emCertificateType, 1);
  EXPECT_EQ(gas->stuCarCandidates[0].nDifferentAttributeNum, 2);
  // "Wheel" is not in the table and reads 0, but it keeps its place and is counted.
  EXPECT_EQ(gas->stuCarCandidates[0].emDifferentAttributes[1], 0);
  EXPECT_EQ(gas->nMoney, 30u);
  // The text is cut to seven characters.
  EXPECT_STREQ(gas->szOilType, "95-octa");
  EXPECT_STREQ(gas->stuTrafficCar.deviceAddress, "pump 2");
}

TEST(TrafficMeasure, MeasurementStatisticsRightTurnAndParkingLimit) {
  EventFrameInputs in = EventFrameInputs::Typical();
  struct {
    int light;
    int32_t state;
  } lights[] = {{1, 3}, {3, 2}, {7, 0}, {0, 0}};
  for (const auto& l : lights) {
    Parsed<DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO> m(
        "TrafficCarMeasurement", J(R"({"LightState":)" + std::to_string(l.light) + R"(,"TriggerOccur":2,"TriggerType":"1"})"), in);
    EXPECT_EQ(m->emLightState, l.state);
    EXPECT_EQ(m->nTriggerOccur, -1);
    // The trigger type must be a number; the text "1" is not converted and reads -1.
    EXPECT_EQ(m->nTriggerType, -1);
    EXPECT_EQ(m->emFrontPlateColor, 0);
  }
  Parsed<DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO> full(
      "TrafficCarMeasurement",
      J(R"({"CardInfo":{"CardNumber":"K"},"VehicleDirection":"VehBodySide","PlateInfo":{"BackPlateColor":"BlackBottomWhiteText"},
            "CarWeightInfo":{"AxleNum":9},"RadarInfo":{"VehId":4},"Object":{},"Vehicle":{}})"),
      in);
  EXPECT_STREQ(full->szCardNumber, "K");
  EXPECT_EQ(full->emVehicleDirection, 3);
  EXPECT_EQ(full->emBackPlateColor, 12);
  // An axle count above the limit is lowered to it, 9 to 8, and not rejected.
  EXPECT_EQ(full->stuCarWeight.axleCount, 8u);
  EXPECT_EQ(full->stuRadar.vehicleId, 4u);
  EXPECT_EQ(full->nEventID, 77);

  Json::Value stats = J(R"({"StatisticsMode":"SpaceMode","UpdateInfo":[{"Type":2,"AfterUpdateType":5}]})");
  for (int i = 0; i < 120; ++i) stats["SpaceModeInfo"].append(J(R"({"ParkNo":"S","Used":true})"));
  for (int i = 0; i < 6; ++i) stats["AreaModeInfo"].append(J(R"({"Name":"A","SpaceType":5})"));
  Parsed<DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO> s("TrafficParkingStatistics", stats, in);
  // 120 spaces go in and 99 are kept; of the six areas, five are.
  EXPECT_EQ(s->nSpaceNum, 99);
  EXPECT_EQ(s->stuSpaces[98].bUsed, 1);
  EXPECT_EQ(s->nAreaNum, 5);
  EXPECT_EQ(s->emStatisticsMode, 2);
  // The two types of one update have separate ranges, so 2 is refused for the first and 5 is
  // accepted for the second.
  EXPECT_EQ(s->stuUpdates[0].emType, -1);
  EXPECT_EQ(s->stuUpdates[0].emAfterUpdateType, 5);

  EventFrameInputs reply = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO> first(
      "TrafficParkingOnRightTurnRoute",
      J(R"({"GroupID":3,"DetectRegion":[[1,2],[3],[5,6]],"TrafficCar":{"PlateColor":"Yellow","LaneType":"TidalLane"},
            "Object":{}})"),
      reply);
  EXPECT_EQ(first->nDetectRegionNum, 2);
  // Points are packed in this record: the short [3] is dropped and [5, 6] follows [1, 2] directly,
  // so the count can be used to walk the array.
  EXPECT_EQ(first->stuDetectRegion[1].x, 5);
  EXPECT_EQ(first->stuObject.mainColor, 0xFFFF0000u);
  EXPECT_EQ(first->stuTrafficCar.laneType, 7);
  EXPECT_EQ(first->stuGroupInfo.nGroupID, 3u);
  Parsed<DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO> second("TrafficParkingOnRightTurnRoute", J("{}"), reply);
  // The second event shares the reply's inputs with the first. Its missing key must give 0 and not
  // the 3 left behind by the event before it.
  EXPECT_EQ(second->stuGroupInfo.nGroupID, 0u);

  Parsed<DEV_EVENT_PARKING_LIMIT_DETECTION_INFO> limit(
      "ParkingLimitDetection", J(R"({"Class":"Energy","ParkingStatus":[{"ChangeStatus":3,"Name":"N"}]})"), in);
  EXPECT_EQ(At<int32_t>(limit.r, 188), 81);  // the secondary class table
  EXPECT_EQ(At<int32_t>(limit.r, 4600), 1);
  // The out-of-range status becomes -1, as in the parking-lot record, and the entry is still
  // counted at 4600.
  EXPECT_EQ(At<int32_t>(limit.r, 200 + 40), -1);
  EXPECT_FALSE(ParseParkingLimitDetectionInfo(J("{}"), nullptr, &in.group, &in.header, &in.action));

  Parsed<DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO> obstacle("RoadObstacleDetection", J(R"({"Class":"City","RuleID":8})"),
                                                          in);
  EXPECT_EQ(At<int32_t>(obstacle.r, 0), 1);
  EXPECT_EQ(At<int32_t>(obstacle.r, 4), 3);
  EXPECT_EQ(At<int32_t>(obstacle.r, 144), 25);
  EXPECT_EQ(At<uint32_t>(obstacle.r, 184), 8u);
  // This parser's result is not checked: with a null record the call only has to return.
  ParseRoadObstacleDetection(J("{}"), 0, &in.header, nullptr);
}

}  // namespace
