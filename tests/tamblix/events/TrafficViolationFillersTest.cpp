// The event list's traffic violation and scene fillers: what every violation
// takes (group, objects, the car's plate, CommInfo paths, entry values, GPS,
// non-motor vehicle, region), each code's own keys, the scene records' lists
// and bounds, and the smoke record's additions.
#include <gtest/gtest.h>

#include <string>

#include "EventListFixture.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficMeasureEvents.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"
#include "protocol/events/TrafficStandaloneEvents.h"
#include "protocol/events/TrafficViolationRecords.h"

namespace {

using Violations = evtest::EventListFixture;

const char kCar[] = R"("TrafficCar":{"PlateNumber":"A12345","PlateColor":"Yellow","PlateType":"Normal",
    "VehicleColor":"Red","GroupID":77,"CountInGroup":3,"MachineName":"gate-1","RoadwayNo":"R9"})";

TEST_F(Violations, TheCommonStepsFollowTheRecordsFields) {
  std::string common = R"("Object":{"ObjectID":1,"Text":"x"},"Vehicle":{"ObjectID":2},"Lane":4,"Sequence":5,
      "Speed":60,"CommInfo":{},"Custom":{"GPS":{"Longitude":[120,30,0]}},)";
  auto events = Parse(R"([{"Code":"TrafficOverLine","Action":"Start","Data":{)" + common + kCar + R"(}},
      {"Code":"TrafficCrossLane","Data":{)" + common + kCar + R"(,"Class":"Traffic"}},
      {"Code":"TrafficRetrograde","Data":{"RuleID":12,"NonMotor":null,"IsExistAlarmRecord":true,
        "AlarmRecordSize":7,"AlarmRecordPath":"/r.dav","DetectRegion":[[1,2],[3],[5,6]]}},
      {"Code":"TrafficTurnLeft","Data":{"NonMotor":{"ObjectID":8}}},
      {"Code":"TrafficTurnRight","Data":{"NonMotor":{"ObjectID":9}}},
      {"Code":"TrafficPedestrainPriority","Data":{"InitialUTC":1.5,"Lane":2,"Speed":9}},
      {"Code":"TrafficDrivingOnShoulder","Data":{"Custom":{"GPS":{"Longitude":[1,0,0]}}}}])");
  ASSERT_EQ(events.size(), 7u);
  const auto& over = As<DEV_EVENT_TRAFFIC_OVERLINE_INFO>(events[0]);
  EXPECT_EQ(events[0]->nEventCode, 257);
  EXPECT_EQ(over.stuHead.nChannelID, 3);
  EXPECT_EQ(over.nLane, 4);
  EXPECT_EQ(over.nSequence, 5);
  EXPECT_EQ(over.nSpeed, 60);
  EXPECT_EQ(over.stuVehicle.objectId, 2);
  EXPECT_STREQ(over.stuObject.text, "A12345");  // the plate replaces the object's text
  EXPECT_EQ(over.stuObject.mainColor, 0xFFFF0000u);
  EXPECT_EQ(over.stuObject.mainColorValid, 1);
  EXPECT_STREQ(over.stuObject.category, "Normal");
  EXPECT_EQ(over.stuVehicle.mainColor, 0xFF000000u);
  EXPECT_EQ(over.stuGroupInfo.nGroupID, 77u);  // the car's group goes to the record only
  EXPECT_EQ(over.stuGroupInfo.nCountInGroup, 3);
  EXPECT_EQ(over.bEventAction, 1);
  EXPECT_EQ(over.byRepeat, 2);
  EXPECT_EQ(over.dwSnapFlags, 0x10u);
  EXPECT_EQ(over.stuResolution.nWidth, 1920);
  EXPECT_EQ(over.stuResolution.nHeight, 1080);
  EXPECT_EQ(over.stuGPS.longitude, 120500000);
  ASSERT_NE(over.stuCommInfo.filePath, nullptr);
  EXPECT_STREQ(over.stuCommInfo.filePath, "/f.jpg");
  EXPECT_STREQ(over.stuCommInfo.ftpPath, "ftp://h/p");
  EXPECT_STREQ(over.stuTrafficCar.plateNumber, "A12345");
  const auto& cross = As<DEV_EVENT_TRAFFIC_CROSS_LANE_INFO>(events[1]);
  EXPECT_STREQ(cross.stuObject.text, "x");  // no plate copy for this code
  EXPECT_EQ(cross.stuGroupInfo.nGroupID, 9u);
  EXPECT_EQ(cross.emClass, 6);  // "Traffic" in the class table
  EXPECT_EQ(cross.byRepeat, 2);
  const auto& retro = As<DEV_EVENT_TRAFFIC_RETROGRADE_INFO>(events[2]);
  EXPECT_EQ(retro.stuHead.nRuleID, 12u);
  EXPECT_EQ(retro.bNonMotor, 0);
  EXPECT_EQ(retro.stuNonMotor.objectId, 0);
  EXPECT_EQ(retro.bIsExistAlarmRecord, 1);
  EXPECT_EQ(retro.nAlarmRecordSize, 7u);
  EXPECT_STREQ(retro.szAlarmRecordPath, "/r.dav");
  ASSERT_EQ(retro.nDetectRegionNum, 2);
  EXPECT_EQ(retro.stuDetectRegion[1].x, 5);
  EXPECT_EQ(retro.stuDetectRegion[1].y, 6);
  EXPECT_EQ(retro.stuGPS.longitude, 0);  // absent "Custom" gives the defaults
  const auto& left = As<DEV_EVENT_TRAFFIC_TURN_LEFT_INFO>(events[3]);
  EXPECT_EQ(left.bNonMotor, 1);
  EXPECT_EQ(left.stuNonMotor.objectId, 8);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_TURN_RIGHT_INFO>(events[4]).stuNonMotor.objectId, 9);
  const auto& priority = As<DEV_EVENT_TRAFFIC_PEDESTRAIN_PRIORITY_INFO>(events[5]);
  EXPECT_EQ(priority.dInitialUTC, 1.5);
  EXPECT_EQ(priority.nLane, 2);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_DRIVING_ON_SHOULDER_INFO>(events[6]).nSpeed, 0);
}

TEST_F(Violations, GroupKeysStayWithTheListAndTakeTheirSign) {
  auto events = Parse(R"([{"Code":"TrafficOverLine","Data":{"GroupID":7,"CountInGroup":258}},
      {"Code":"TrafficWrongRoute","Data":{}},{"Code":"TrafficYellowPlateInLane","Data":{"GroupID":-1}},
      {"Code":"TrafficYellowPlateInLane","Data":{"GroupID":4294967295}}])");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_OVERLINE_INFO>(events[0]).stuGroupInfo.nCountInGroup, 2);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_WRONG_ROUTE_INFO>(events[1]).stuGroupInfo.nGroupID, 7u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_YELLOW_PLATE_IN_LANE_INFO>(events[2]).stuGroupInfo.nGroupID, 0xFFFFFFFFu);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_YELLOW_PLATE_IN_LANE_INFO>(events[3]).stuGroupInfo.nGroupID, 0xFFFFFFFFu);
}

TEST_F(Violations, EachCodesOwnKeys) {
  std::string region;
  for (int i = 0; i < 25; ++i) region += std::string(i ? "," : "") + "[" + std::to_string(i) + ",1]";
  auto events = Parse(R"([{"Code":"TrafficRunRedLight","Data":{"RedLightUTC":0,"RedLightUTCMS":500,
        "RedLightMargin":300,"LightState":2,"RedLightPeriod":30,"NonMotor":{}}},
      {"Code":"TrafficOverSpeed","Data":{"SpeedLimit":[40,80],"SpeedingPercentage":25,
        "Custom":{"RegionInfo":{"DriveInTime":"2024-05-06 07:08:09","DriveOutTime":null}}}},
      {"Code":"TrafficUnderSpeed","Data":{"SpeedLimit":[40],"UnderSpeedingPercentage":10}},
      {"Code":"TrafficParkingManual","Data":{"StartParking":60,"ParkingAllowedTime":5,"PreAlarm":1,
        "ParkingDuration":99,"RuleID":3,"DetectRegion":[)" + region + R"(],
        "TrafficCar":{"LaneType":"TidalLane"}}},
      {"Code":"TrafficNoPassing","Data":{"PTS":12.9,"TriggerType":2,"Mark":3,"UTCMS":4,"Lane":5}},
      {"Code":"TrafficNoPassing","Data":{"PTS":-0.5}},
      {"Code":"TrafficManualSnap","Data":{"SerialNo":")" + std::string(100, 's') + R"(","OpenStrobeState":"auto",
        "Custom":{"WeighInfo":{"Rough":10,"Tare":3,"Net":7}}}}])");
  ASSERT_EQ(events.size(), 7u);
  const auto& red = As<DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO>(events[0]);
  EXPECT_EQ(red.stuRedLightUTC.year, 1970);
  EXPECT_EQ(red.stuRedLightUTC.millisecond, 500);
  EXPECT_EQ(red.byRedLightMargin, 300 & 0xFF);
  EXPECT_EQ(red.nLightState, 2);
  EXPECT_EQ(red.nRedLightPeriod, 30);
  EXPECT_EQ(red.bNonMotor, 1);
  const auto& fast = As<DEV_EVENT_TRAFFIC_OVER_SPEED_INFO>(events[1]);
  EXPECT_EQ(fast.nSpeedLowerLimit, 40);
  EXPECT_EQ(fast.nSpeedUpperLimit, 80);
  EXPECT_EQ(fast.nSpeedingPercentage, 25);
  EXPECT_EQ(fast.stuDriveInTime.year, 2024);
  EXPECT_EQ(fast.stuDriveInTime.second, 9);
  EXPECT_EQ(fast.stuDriveOutTime.year, 0);
  const auto& slow = As<DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO>(events[2]);
  EXPECT_EQ(slow.nSpeedLowerLimit, 0);  // fewer than two limits: neither
  EXPECT_EQ(slow.nUnderSpeedingPercentage, 10);
  EXPECT_EQ(events[3]->nEventCode, 613);
  const auto& park = As<DEV_EVENT_TRAFFIC_PARKING_INFO>(events[3]);
  EXPECT_EQ(park.stuStartParking.minute, 1);
  EXPECT_EQ(park.nParkingAllowedTime, 5);
  EXPECT_EQ(park.byPreAlarm, 1);
  EXPECT_EQ(park.nParkingDuration, 99u);
  EXPECT_EQ(park.stuHead.nRuleID, 3u);
  EXPECT_EQ(park.nDetectRegionNum, 20);
  EXPECT_EQ(park.stuDetectRegion[19].x, 19);
  EXPECT_EQ(park.stuTrafficCar.laneType, 7);
  EXPECT_STREQ(park.szFTPPath, "ftp://h/p");
  ASSERT_EQ(park.nImageInfoNum, 2);
  EXPECT_STREQ(park.pstuImageInfo[1].szPath, "/b.jpg");
  const auto& pass = As<DEV_EVENT_TRAFFIC_NO_PASSING_INFO>(events[4]);
  EXPECT_EQ(pass.nChannelID, 3);
  EXPECT_EQ(pass.nPTS, 12);
  EXPECT_EQ(pass.nTriggerType, 2);
  EXPECT_EQ(pass.nMark, 3);
  EXPECT_EQ(pass.nUTCMS, 4);
  EXPECT_EQ(pass.nLane, 5);
  EXPECT_EQ(pass.stuResolution.nWidth, 1920);
  EXPECT_EQ(pass.byRepeat, 2);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_NO_PASSING_INFO>(events[5]).nPTS, 0);
  const auto& snap = As<DEV_EVENT_TRAFFIC_MANUAL_SNAP_INFO>(events[6]);
  EXPECT_EQ(std::string(snap.szSerialNo), std::string(63, 's'));
  EXPECT_EQ(snap.byOpenStrobeState, 2);
  EXPECT_EQ(snap.nRough, 10u);
  EXPECT_EQ(snap.nNet, 7u);
}

TEST_F(Violations, GateKeysAndTheirBounds) {
  std::string cards;
  for (int i = 0; i < 20; ++i) cards += std::string(i ? "," : "") + R"({"CardNumber":"C)" + std::to_string(i) + R"("})";
  auto events = Parse(R"([{"Code":"TrafficGate","Data":{"Breaking":["overline","Underpeed","Passing","Nope",null],
        "SnapTimes":3,"OpenStrobeState":"Manual","SpeedLimit":[20,70],"ManualSnap":{"SerialNo":"m-1"},
        "Vehicle":{"Category":"Sedan"},"CardInfo":[)" + cards + R"(],"RedLightUTCMS":5,
        "TrafficCar":{"CountInGroup":2,"PlateNumber":"P-9","DeviceAddress":"Main street 1","Redundance":[1,2,3],
          "DrivingDirection":["N","S","E","W"],"Direction":3},"VehicleDirection":"Tail"}},
      {"Code":"TrafficGate","Data":{"CardInfo":{"CardNumber":"x"},"TrafficCar":{"VehicleSize":"Big"}}}])");
  ASSERT_EQ(events.size(), 2u);
  const auto& gate = As<DEV_EVENT_TRAFFIC_GATE_INFO>(events[0]);
  EXPECT_EQ(gate.dwBreakingRule, 0x2Au);
  EXPECT_EQ(gate.stuGroupInfo.nCountInGroup, 2);  // the car's value is read last
  EXPECT_EQ(gate.stuHead.nRuleID & 0xFF, 3u);
  EXPECT_EQ(gate.nSpeedUpperLimit, 70);
  EXPECT_STREQ(gate.szManualSnapNo, "m-1");
  EXPECT_STREQ(gate.szVehicleSize, "Sedan");
  EXPECT_EQ(gate.byCardNum, 16);
  EXPECT_STREQ(gate.stuCardInfo[15].szCardNumber, "C15");
  EXPECT_EQ(gate.stuRedLightUTC.millisecond, 5);
  EXPECT_STREQ(gate.stuObject.text, "P-9");
  ASSERT_NE(gate.pszDeviceAddress, nullptr);
  EXPECT_STREQ(gate.pszDeviceAddress, "Main street 1");
  EXPECT_EQ(gate.byRedundance[2], 3);
  EXPECT_STREQ(gate.szDrivingDirection[0], "N");
  EXPECT_STREQ(gate.szDrivingDirection[2], "E");
  EXPECT_EQ(gate.byDirection, 3);
  EXPECT_EQ(gate.emVehicleDirection, 2);
  EXPECT_STREQ(gate.szFilePath, "/f.jpg");
  EXPECT_EQ(gate.byRepeat, 2);
  const auto& other = As<DEV_EVENT_TRAFFIC_GATE_INFO>(events[1]);
  EXPECT_EQ(other.byCardNum, 0);  // an object is no card list
  EXPECT_STREQ(other.szVehicleSize, "Big");
  EXPECT_EQ(other.byDirection, 8);
  EXPECT_EQ(other.pszDeviceAddress, nullptr);
}

TEST_F(Violations, SceneRecordsKeepTheirLimits) {
  std::string objects;
  for (int i = 0; i < 20; ++i) objects += std::string(i ? "," : "") + R"({"ObjectID":)" + std::to_string(i) + "}";
  auto events = Parse(R"([{"Code":"TrafficSnapshot","Data":{"GroupID":5,"CarWayInfo":[{"SigInfo":[]},
        {"SigInfo":[null,{"Speed":30,"SnapFlag":")" + std::string(40, 'f') + R"(","RedTime":1.5,"Type":4,
          "CapTime":2.5,"CarLength":7,"SigSequence":8,"Direction":9,"LightColor":3}]},
        {"SigInfo":[{"Speed":60},{},{},{},{}]},{}]}},
      {"Code":"TrafficAccident","Data":{"Objects":[)" + objects + R"(],)" + kCar + R"(,"Lane":6}},
      {"Code":"TrafficJam","Data":{"JamLenght":12,"Lane":1}},
      {"Code":"TrafficJam","Data":{"Extension":{"EventLongID":"jam-1"}}},
      {"Code":"TrafficControl","Data":{"Object":{"ObjectID":4},"Custom":{"GPS":{"Altitude":9.5}}}}])");
  ASSERT_EQ(events.size(), 5u);
  const auto& snap = As<DEV_EVENT_TRAFFIC_SNAPSHOT_INFO>(events[0]);
  EXPECT_EQ(snap.stuGroupInfo.nGroupID, 5u);
  ASSERT_EQ(snap.byCarWayNum, 2);
  EXPECT_EQ(snap.stuCarWayInfo[0].byCarWayID, 1);
  EXPECT_EQ(snap.stuCarWayInfo[0].bySigNum, 1);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[0].nSpeed, 0);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].nSpeed, 30);
  EXPECT_EQ(std::string(snap.stuCarWayInfo[0].stuSigInfo[1].szSnapFlag), std::string(15, 'f'));
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].fRedTime, 1.5f);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].byType, 4);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].fCapTime, 2.5f);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].nCarLength, 7);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].bySigSequence, 8);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].byDirection, 9);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[1].byLightColor, 3);
  EXPECT_EQ(snap.stuCarWayInfo[1].byCarWayID, 2);
  EXPECT_EQ(snap.stuCarWayInfo[1].bySigNum, 3);
  EXPECT_STREQ(snap.stuCommInfo.filePath, "/f.jpg");
  const auto& accident = As<DEV_EVENT_TRAFFIC_ACCIDENT_INFO>(events[1]);
  EXPECT_EQ(accident.nObjectNum, 16);
  EXPECT_EQ(accident.stuObjects[15].objectId, 15);
  EXPECT_STREQ(accident.szMachineName, "gate-1");
  EXPECT_STREQ(accident.szRoadwayNo, "R9");
  EXPECT_STREQ(accident.szPlateNumber, "");
  EXPECT_EQ(accident.nLane, 6);
  EXPECT_EQ(accident.byRepeat, 2);
  const auto& jam = As<DEV_EVENT_TRAFFIC_JAM_INFO>(events[2]);
  EXPECT_EQ(jam.byJamLength, 12);
  EXPECT_STREQ(jam.szEventLongID, "");
  EXPECT_EQ(jam.byRepeat, 2);
  EXPECT_EQ(jam.stuResolution.nHeight, 1080);
  EXPECT_STREQ(jam.stuCommInfo.videoPath, "/v.dav");
  EXPECT_STREQ(As<DEV_EVENT_TRAFFIC_JAM_INFO>(events[3]).szEventLongID, "jam-1");
  const auto& control = As<DEV_EVENT_TRAFFIC_CONTROL_INFO>(events[4]);
  EXPECT_EQ(control.stuObject.objectId, 4);
  EXPECT_EQ(control.stuGPS.altitude, 9.5);
  EXPECT_EQ(control.byRepeat, 2);
}

TEST_F(Violations, SmokeTakesPositionColoursObjectsAndItsGps) {
  std::string objects;
  for (int i = 0; i < 20; ++i) objects += std::string(i ? "," : "") + R"({"ObjectID":)" + std::to_string(i) + "}";
  auto events = Parse(R"([{"Code":"SmokeDetection","Data":{"Position":[1,2],"Postion":[4,5,6],
        "SmokeColor":["Red","Blue"],"CurChannelHFOV":30,"GPS":{"Longitude":7,"Altitude":2.5},"Objects":[)" +
                      objects + R"(]}},
      {"Code":"SmokeDetection","Data":{"Postion":[4,5,6],"Objects":"many","SmokeColor":{}}}])");
  ASSERT_EQ(events.size(), 2u);
  const auto& smoke = As<DEV_EVENT_SMOKE_DETECTION_INFO>(events[0]);
  EXPECT_EQ(smoke.nPosition[0], 0);
  EXPECT_EQ(smoke.nSmokeColorNum, 2);
  EXPECT_EQ(smoke.emSmokeColor[0], 3);
  EXPECT_EQ(smoke.emSmokeColor[1], 0);
  EXPECT_EQ(smoke.nCurChannelHFOV, 30u);
  EXPECT_EQ(smoke.stuGPSPosition.longitude, 7);
  EXPECT_EQ(smoke.stuGPSPosition.altitude, 2.5);
  EXPECT_EQ(smoke.nObjectNum, 16);
  EXPECT_EQ(smoke.stuObjects[15].objectId, 15);
  EXPECT_EQ(smoke.byRepeat, 2);
  EXPECT_EQ(smoke.dwSnapFlags, 0x10u);
  EXPECT_EQ(smoke.nImageInfoNum, 2);
  const auto& other = As<DEV_EVENT_SMOKE_DETECTION_INFO>(events[1]);
  EXPECT_EQ(other.nPosition[2], 6);
  EXPECT_EQ(other.nObjectNum, 0);
  EXPECT_EQ(other.nSmokeColorNum, 0);
}

// Wrong kinds and over-long texts leave fields empty or cut; nothing leaks.
TEST_F(Violations, WrongKindsAndLongTexts) {
  const std::string longText(5000, 'L');
  auto events = Parse(R"([{"Code":"TrafficGate","Data":{"Breaking":"Overline","CardInfo":[1,"x",null],
        "SnapFlag":")" + longText + R"(","TrafficCar":{"DeviceAddress":")" + longText + R"(","MachineName":7,
        "Redundance":{"a":1},"DrivingDirection":")" + longText + R"("}}},
      {"Code":"TrafficRunRedLight","Data":{"Object":"o","Lane":"4","TrafficCar":[],"DetectRegion":5,
        "Custom":{"GPS":[1,2]},"NonMotor":7}},
      {"Code":"TrafficSnapshot","Data":{"CarWayInfo":[{"SigInfo":[{"Speed":70000}]}]}},
      {"Code":"TrafficSnapshot","Data":{"CarWayInfo":{"a":{"SigInfo":[{"Speed":1}]}}}}])");
  ASSERT_EQ(events.size(), 4u);
  const auto& gate = As<DEV_EVENT_TRAFFIC_GATE_INFO>(events[0]);
  EXPECT_EQ(gate.dwBreakingRule, 0u);
  EXPECT_EQ(gate.byCardNum, 3);
  EXPECT_EQ(std::string(gate.szSnapFlag), std::string(15, 'L'));
  ASSERT_NE(gate.pszDeviceAddress, nullptr);
  EXPECT_EQ(std::string(gate.pszDeviceAddress).size(), longText.size());
  EXPECT_STREQ(gate.szMachineName, "");
  const auto& red = As<DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO>(events[1]);
  EXPECT_EQ(red.nLane, 0);
  EXPECT_EQ(red.bNonMotor, 1);
  const auto& snap = As<DEV_EVENT_TRAFFIC_SNAPSHOT_INFO>(events[2]);
  EXPECT_EQ(snap.byCarWayNum, 1);
  EXPECT_EQ(snap.stuCarWayInfo[0].stuSigInfo[0].nSpeed, static_cast<int16_t>(70000 & 0xFFFF));
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_SNAPSHOT_INFO>(events[3]).byCarWayNum, 0);  // an object has no positions
}

// A refused record drops its event; a refused buffer leaves its pointer null
// and no count behind it.
TEST_F(Violations, RefusedBlocks) {
  hook.FailAbove(sizeof(DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO) - 1);
  auto events = Parse(R"([{"Code":"TrafficRunRedLight","Data":{}},{"Code":"TrafficOverLine","Data":{}}])");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]->nEventCode, 257);
  Clear();
  hook.FailAbove(0);
  hook.FailNth(4);  // transfer, entry, record, then the device address
  events = Parse(R"([{"Code":"TrafficGate","Data":{"TrafficCar":{"DeviceAddress":"a"}}}])");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_GATE_INFO>(events[0]).pszDeviceAddress, nullptr);
  EXPECT_NE(As<DEV_EVENT_TRAFFIC_GATE_INFO>(events[0]).stuCommInfo.filePath, nullptr);
  Clear();
  hook.FailNth(7);  // transfer, entry, record, three CommInfo paths, then the image array
  events = Parse(R"([{"Code":"TrafficParking","Data":{}}])");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_PARKING_INFO>(events[0]).pstuImageInfo, nullptr);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_PARKING_INFO>(events[0]).nImageInfoNum, 0);
}

}  // namespace
