// The event list's fillers of traffic vehicle events, payload-parsed traffic
// records, video analysis, alarm inputs, vehicle-mounted recorders and video
// states: group rules, plate copies, heads of their own, tables, lists and
// their bounds, and what each record takes from the reply.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EventListFixture.h"
#include "protocol/events/AlarmStateRecords.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/DeviceAlarmEvents.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficFlowStatEvent.h"
#include "protocol/events/TrafficJunctionEvent.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"
#include "protocol/events/TrafficPayloadRecords.h"
#include "protocol/events/TrafficStandaloneEvents.h"
#include "protocol/events/TrafficVehicleRecords.h"
#include "protocol/events/TrafficViolationRecords.h"
#include "protocol/events/VideoAnalysisRecords.h"

namespace {

using Fillers = evtest::EventListFixture;

std::string Objects(int n) {
  std::string objects;
  for (int i = 0; i < n; ++i) objects += std::string(i ? "," : "") + R"({"ObjectID":)" + std::to_string(i) + "}";
  return "[" + objects + "]";
}

TEST_F(Fillers, VehicleEventsTakeTheirGroupRulesAndPlates) {
  auto events = Parse(R"([{"Code":"TrafficStay","Action":"Stop","Data":{"Lane":3,"Vehicle":{"ObjectID":4}}},
      {"Code":"TrafficPassNotInOrder","Data":{"GroupID":5,"TrafficCar":{"PlateNumber":"A12345","PlateColor":"Yellow",
        "PlateType":"\u9ec4","GroupID":9},"Custom":{"GPS":{"Latitude":[30,0,0]}}}},
      {"Code":"TrafficVehicleInBusRoute","Data":{"Speed":50}},
      {"Code":"TrafficPedestrianRunRedLight","Data":{"Object":{"ObjectID":6}}},
      {"Code":"TrafficParkingOnYellowBox","Data":{"Interval1":1,"Interval2":2,"FollowTime":3}},
      {"Code":"TrafficJamForbidInto","Data":{"PTS":99.7,"Mark":4,"Lane":2,"Vehicle":{"ObjectID":8}}},
      {"Code":"TrafficVehicleInRoute","Data":{"Class":"Normal","Speed":7}},
      {"Code":"TrafficOverLine","Data":{"TrafficCar":{"PlateType":"\u9ec4"}}}])");
  ASSERT_EQ(events.size(), 8u);
  const auto& stay = As<DEV_EVENT_TRAFFIC_STAY_INFO>(events[0]);
  EXPECT_EQ(stay.stuObject.objectId, 0);
  EXPECT_EQ(stay.stuVehicle.objectId, 4);
  EXPECT_EQ(stay.nLane, 3);
  EXPECT_EQ(stay.bEventAction, 2);
  EXPECT_EQ(stay.byRepeat, 2);
  EXPECT_EQ(stay.stuResolution.nWidth, 1920);
  EXPECT_STREQ(stay.stuCommInfo.filePath, "/f.jpg");
  const auto& pass = As<DEV_EVENT_TRAFFIC_PASS_NOT_IN_ORDER_INFO>(events[1]);
  EXPECT_STREQ(pass.stuObject.text, "A12345");
  EXPECT_EQ(pass.stuObject.mainColor, 0xFFFF0000u);
  EXPECT_EQ(pass.stuObject.mainColorValid, 1);
  EXPECT_EQ(pass.stuGroupInfo.nGroupID, 9u);
  // Pass-not-in-order keeps the plate type as sent; the violations convert theirs.
  EXPECT_STREQ(pass.stuObject.category, "\xe9\xbb\x84");
  EXPECT_STREQ(As<DEV_EVENT_TRAFFIC_OVERLINE_INFO>(events[7]).stuObject.category, "\xbb\xc6");
  EXPECT_EQ(pass.stuGPS.latitude, 30000000);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_VEHICLE_IN_BUS_ROUTE_INFO>(events[2]).stuGroupInfo.nGroupID, 5u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_VEHICLE_IN_BUS_ROUTE_INFO>(events[2]).nSpeed, 50);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_VEHICLE_IN_BUS_ROUTE_INFO>(events[2]).stuGPS.latitude, 0);
  const auto& red = As<DEV_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT_INFO>(events[3]);
  EXPECT_EQ(red.stuGroupInfo.nGroupID, 0u);  // read always: absent is 0
  EXPECT_EQ(red.stuGroupInfo.nCountInGroup, 0);
  EXPECT_EQ(red.stuObject.objectId, 6);
  const auto& box = As<DEV_EVENT_TRAFFIC_PARKING_ON_YELLOW_BOX_INFO>(events[4]);
  EXPECT_EQ(box.stuGroupInfo.nGroupID, 0u);  // and stays so for the list
  EXPECT_EQ(box.nInterval2, 2);
  EXPECT_EQ(box.nFollowTime, 3);
  const auto& jam = As<DEV_EVENT_TRAFFIC_JAM_FORBID_INTO_INFO>(events[5]);
  EXPECT_EQ(jam.nChannelID, 3);
  EXPECT_EQ(jam.nPTS, 99);
  EXPECT_EQ(jam.nMark, 4);
  EXPECT_EQ(jam.nLane, 2);
  EXPECT_EQ(jam.stuVehicle.objectId, 8);
  EXPECT_EQ(jam.byRepeat, 2);
  EXPECT_EQ(jam.stuResolution.nHeight, 1080);
  const auto& route = As<DEV_EVENT_TRAFFIC_VEHICLE_IN_ROUTE_INFO>(events[6]);
  EXPECT_EQ(route.emClass, 7);  // "Normal" in the class table
  EXPECT_EQ(route.nSpeed, 7);
}

TEST_F(Fillers, SnapshotRecordsWithTriggerMarkAndDriver) {
  const std::string machine(200, 'm');
  auto events = Parse(R"([{"Code":"TrafficPedestrain","Data":{"Lane":2,"TrafficCar":{"MachineName":")" + machine +
                      R"(","RoadwayNo":"R1"},"Vehicle":{"Category":"Bus"}}},
      {"Code":"TrafficThrow","Data":{"GroupID":4,"CountInGroup":2,"TrafficCar":{"PlateNumber":"T-1"}}},
      {"Code":"TrafficIdle","Data":{"Lane":8}},
      {"Code":"TrafficRestrictedPlate","Action":"Start","Data":{"PTS":7.99,"TriggerType":1,"Mark":2,"Sequence":3}},
      {"Code":"TrafficOverStopLine","Data":{"NonMotor":null,"Speed":40}},
      {"Code":"TrafficDriverSmoking","Data":{"DriverID":"D-77","Speed":30,"Source":5}},
      {"Code":"TrafficComparePlate","Data":{"TriggerType":6,"PTS":2.5,"CommInfo":{},
        "PlateInfo":{"FrontPlateNumber":"F1"},"SnapTimeInfo":{"FrontUTC":0,"FrontUTCMS":250}}}])");
  ASSERT_EQ(events.size(), 7u);
  const auto& walk = As<DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO>(events[0]);
  EXPECT_EQ(std::string(walk.szMachineName), std::string(127, 'm'));
  EXPECT_STREQ(walk.szRoadwayNo, "R1");
  EXPECT_STREQ(walk.szVehicleCategory, "Bus");
  EXPECT_EQ(walk.nLane, 2);
  EXPECT_EQ(walk.stuGroupInfo.nGroupID, 0u);  // read always
  EXPECT_EQ(walk.stuResolution.nWidth, 1920);
  EXPECT_EQ(walk.byRepeat, 2);
  const auto& thrown = As<DEV_EVENT_TRAFFIC_THROW_INFO>(events[1]);
  EXPECT_STREQ(thrown.szPlateNumber, "T-1");
  EXPECT_EQ(thrown.stuGroupInfo.nGroupID, 4u);
  EXPECT_EQ(thrown.stuGroupInfo.nIndexInGroup, 0);
  const auto& idle = As<DEV_EVENT_TRAFFIC_IDLE_INFO>(events[2]);
  EXPECT_EQ(idle.nLane, 8);
  EXPECT_EQ(idle.stuGroupInfo.nCountInGroup, 2);  // the throw's keys stay with the list
  const auto& plate = As<DEV_EVENT_TRAFFIC_RESTRICTED_PLATE_INFO>(events[3]);
  EXPECT_EQ(plate.nPTS, 7);
  EXPECT_EQ(plate.nTriggerType, 1);
  EXPECT_EQ(plate.nMark, 2);
  EXPECT_EQ(plate.nSequence, 3);
  EXPECT_EQ(plate.bEventAction, 1);
  EXPECT_EQ(plate.byRepeat, 2);
  const auto& stop = As<DEV_EVENT_TRAFFIC_OVER_STOP_LINE_INFO>(events[4]);
  EXPECT_EQ(stop.bNonMotor, 0);
  EXPECT_EQ(stop.nSpeed, 40);
  const auto& smoking = As<DEV_EVENT_TRAFFIC_DRIVER_SMOKING_INFO>(events[5]);
  EXPECT_STREQ(smoking.szDriverID, "D-77");
  EXPECT_EQ(smoking.nSource, 5);
  EXPECT_EQ(smoking.dwSnapFlags, 0x10u);
  const auto& compare = As<DEV_EVENT_TRAFFIC_COMPARE_PLATE_INFO>(events[6]);
  EXPECT_EQ(compare.nTriggerType, 6);
  EXPECT_EQ(compare.PTS, 2.5);
  EXPECT_STREQ(compare.stuPlateInfo.szFrontPlateNumber, "F1");
  EXPECT_EQ(compare.stuFrontSnapUTC.year, 1970);
  EXPECT_EQ(compare.stuFrontSnapUTC.millisecond, 250);
  EXPECT_EQ(compare.stuBackSnapUTC.millisecond, 0);
  EXPECT_EQ(compare.stuCommInfo.filePath, nullptr);  // no reply paths for this code
  EXPECT_EQ(compare.dwSnapFlags, 0x10u);
}

TEST_F(Fillers, PayloadParsedTrafficAndFuelRecords) {
  auto events = Parse(R"([{"Code":"TrafficFlowStat","Data":{"PTS":1234.9,"RuleID":12}},
      {"Code":"TrafficParkingSpaceParking","Data":{"TriggerType":2,"ParkingInfo":{"FeaturePicArea":[[1,2],[3,4]]}}},
      {"Code":"TrafficParkingSpaceNoParking","Data":{}},
      {"Code":"TrafficParkingSpaceOverLine","Data":{"PTS":5.5}},
      {"Code":"ZEZTrafficCarWeight","Data":{"Lane":3}},
      {"Code":"ZEZTrafficCarWeight","Data":{"CarWeightInfo":{"AxleNum":2}}},
      {"Code":"TrafficFcc","Data":{"Type":"95#","Text":")" + std::string(40, 't') + R"(","Object":{"Image":{"Width":640}}}},
      {"Code":"TrafficFcc","Data":{"Type":"95"}},{"Code":"TrafficFcc","Data":{"Type":"-35#"}},
      {"Code":"Transfinite","Data":{"Width":2.5,"Text":"over","Describe":7}},
      {"Code":"TrafficRunYellowLight","Data":{"SourceDevice":"cam-2"}}])");
  ASSERT_EQ(events.size(), 11u);
  const auto& flow = As<DEV_EVENT_TRAFFIC_FLOW_STAT_INFO>(events[0]);
  EXPECT_EQ(flow.nPTS, 1234);
  EXPECT_EQ(flow.nRuleID, 12u);
  EXPECT_EQ(flow.nChannelID, 3);
  const auto& parking = As<DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO>(events[1]);
  ASSERT_EQ(parking.nImageInfoNum, 2);
  EXPECT_STREQ(parking.pstuImageInfo[0].szPath, "/a.jpg");
  EXPECT_EQ(parking.nTriggerType, 2);
  EXPECT_EQ(parking.stuFeatureArea.stuArea.nPointNum, 2);
  EXPECT_EQ(parking.byRepeat, 2);
  EXPECT_STREQ(parking.stuCommInfo.ftpPath, "ftp://h/p");
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO>(events[2]).nTriggerType, -1);
  const auto& overLine = As<DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO>(events[3]);
  EXPECT_EQ(overLine.nPTS, 5);
  EXPECT_EQ(overLine.stuResolution.nWidth, 1920);
  const auto& weight = As<DEV_EVENT_ZEZ_TRAFFIC_CAR_WEIGHT_INFO>(events[4]);
  EXPECT_EQ(weight.stuJunction.nLane, 3);
  const char zero[sizeof weight.stuWeight] = {};
  EXPECT_EQ(std::memcmp(&weight.stuWeight, zero, sizeof zero), 0);
  EXPECT_EQ(As<DEV_EVENT_ZEZ_TRAFFIC_CAR_WEIGHT_INFO>(events[5]).stuWeight.axleCount, 2u);
  const auto& fuel = As<DEV_EVENT_TRAFFIC_FCC_INFO>(events[6]);
  EXPECT_EQ(fuel.emOilType, 3);
  EXPECT_EQ(std::string(fuel.szText), std::string(15, 't'));
  EXPECT_EQ(fuel.wImageWidth, 640);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_FCC_INFO>(events[7]).emOilType, 0);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_FCC_INFO>(events[8]).emOilType, 11);
  const auto& over = As<DEV_EVENT_TRANSFINITE_INFO>(events[9]);
  EXPECT_EQ(over.dLong, 0.0);
  EXPECT_EQ(over.dWidth, 2.5);
  EXPECT_STREQ(over.szText, "over");
  EXPECT_STREQ(over.szDescribe, "");
  EXPECT_EQ(over.byRepeat, 2);
  const auto& yellow = As<DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO>(events[10]);
  EXPECT_STREQ(yellow.szSourceDevice, "cam-2");
  EXPECT_EQ(yellow.stuResolution.nHeight, 1080);
}

TEST_F(Fillers, VideoAnalysisRegionsObjectsAndLines) {
  std::string region;
  for (int i = 0; i < 100; ++i) region += std::string(i ? "," : "") + "[" + std::to_string(i) + ",1]";
  auto events = Parse(R"([{"Code":"CrossFenceDetection","Data":{"Direction":"rightTOleft","Track":[[1,2],[3],[5,6]]}},
      {"Code":"CrossFenceDetection","Data":{"Direction":"Up","PresetID":4}},
      {"Code":"DensityDetection","Data":{"Objects":)" + Objects(20) + R"(,"Class":"Normal","DetectRegion":[)" +
                      region + R"(],"Unit":1,"Value":9}},
      {"Code":"QueueDetection","Data":{"DetectLine":[[1,2],[3,4],[5,6]]}},
      {"Code":"QueueDetection","Data":{"DetectLine":[[1,2],[3]]}},
      {"Code":"ObjectDetection","Data":{"Objects":{"a":1}}},
      {"Code":"ObjectDetection","Data":{"Objects":)" + Objects(3) + R"(}},
      {"Code":"TumbleDetection","Data":{"Class":"NoSuchClass","SceneImage":{"Offset":4}}},
      {"Code":"GetOutBedDetection","Data":{"GroupID":5}},{"Code":"PatrolDetection","Data":{"GroupID":"x"}},
      {"Code":"OnDutyDetection","Data":{}},
      {"Code":"PrisonerRiseDetection","Data":{"Object":{"SerialUUID":"u-1"},"InitialUTC":2.5}},
      {"Code":"AudioAbnormalDetection","Data":{"Decibel":80}},
      {"Code":"NearDistanceDetection","Action":"Stop","Data":{"Class":"Normal"}},
      {"Code":"ClimbDetection","Data":{"Count":4}},{"Code":"LeaveDetection","Data":{}}])");
  ASSERT_EQ(events.size(), 16u);
  const auto& fence = As<DEV_EVENT_CROSS_FENCE_DETECTION_INFO>(events[0]);
  EXPECT_EQ(fence.emDirection, 1);
  EXPECT_EQ(fence.nTrackLineNum, 2);
  EXPECT_EQ(fence.stuTrackLine[1].x, 5);
  EXPECT_EQ(fence.nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_CROSS_FENCE_DETECTION_INFO>(events[1]).emDirection, 0);
  EXPECT_EQ(As<DEV_EVENT_CROSS_FENCE_DETECTION_INFO>(events[1]).nPresetID, 4);
  const auto& density = As<DEV_EVENT_DENSITYDETECTION_INFO>(events[2]);
  EXPECT_EQ(density.nObjectNum, 16);
  EXPECT_EQ(density.stuObjects[15].objectId, 15);
  EXPECT_EQ(density.emClass, 7);
  EXPECT_EQ(density.nDetectRegionNum, 88);
  EXPECT_EQ(density.stuDetectRegion[87].x, 87);
  EXPECT_EQ(density.nValue, 9);
  EXPECT_EQ(As<DEV_EVENT_QUEUE_DETECTION_INFO>(events[3]).stuDetectLine[0].x, 0);
  const auto& queue = As<DEV_EVENT_QUEUE_DETECTION_INFO>(events[4]);
  EXPECT_EQ(queue.stuDetectLine[0].y, 2);
  EXPECT_EQ(queue.stuDetectLine[1].x, 3);
  EXPECT_EQ(queue.stuDetectLine[1].y, 0);
  const auto& none = As<DEV_EVENT_OBJECT_DETECTION_INFO>(events[5]);
  EXPECT_EQ(none.nObjectNum, 0);
  EXPECT_EQ(none.pstuObjects, nullptr);
  const auto& three = As<DEV_EVENT_OBJECT_DETECTION_INFO>(events[6]);
  ASSERT_EQ(three.nObjectNum, 3);
  EXPECT_EQ(three.pstuObjects[2].objectId, 2);
  const auto& tumble = As<DEV_EVENT_TUMBLE_DETECTION_INFO>(events[7]);
  EXPECT_EQ(tumble.emClass, 0);
  EXPECT_EQ(tumble.stuSceneImage.offset, 4u);
  EXPECT_EQ(tumble.nImageInfoNum, 2);
  for (size_t i = 8; i < 11; ++i)
    EXPECT_EQ(As<DEV_EVENT_GET_OUT_BED_DETECTION_INFO>(events[i]).stuGroupInfo.nGroupID, 5u) << i;
  const auto& rise = As<DEV_EVENT_PRISONER_RISE_DETECTION_INFO>(events[11]);
  EXPECT_STREQ(rise.szSerialUUID, "u-1");
  EXPECT_EQ(rise.dInitialUTC, 2.5);
  EXPECT_EQ(rise.nSourceIndex, -1);
  EXPECT_EQ(As<DEV_EVENT_AUDIO_ABNORMAL_DETECTION_INFO>(events[12]).nDecibel, 80);
  const auto& near = As<DEV_EVENT_NEAR_DISTANCE_DETECTION_INFO>(events[13]);
  EXPECT_EQ(near.nAction, 2);
  EXPECT_EQ(near.emClass, 7);
  EXPECT_EQ(As<DEV_EVENT_CLIMB_DETECTION_INFO>(events[14]).nCount, 4u);
  EXPECT_EQ(As<DEV_EVENT_CLIMB_DETECTION_INFO>(events[14]).byRepeat, 2);
  EXPECT_EQ(As<DEV_EVENT_LEAVE_DETECTION_INFO>(events[15]).nImageInfoNum, 2);
}

TEST_F(Fillers, AlarmInputsAndSensors) {
  auto events = Parse(R"([{"Code":"AlarmLocal","Data":{"DefenceAreaType":"Fire","UserID":"u","ExAlarmIn":true}},
      {"Code":"AlarmLocal","Data":{"DefenceAreaType":"fire"}},
      {"Code":"VideoMotion","Data":{}},{"Code":"VideoMotion","Data":{"SenseMethod":"NoSuchSensor"}},
      {"Code":"ProfileAlarmTransmit","Data":{"RealUTC":86400,"UTCMS":12,"AlarmType":"Duress","SenseMethod":5}},
      {"Code":"AnalogAlarm","Index":3,"Data":{"Index":9,"unit":"Fahrenheit"}},
      {"Code":"AlarmIPC","Action":"Start","Data":{}},{"Code":"AlarmIPC","Action":"Stop","Data":{}}])");
  ASSERT_EQ(events.size(), 8u);
  const auto& local = As<DEV_EVENT_ALARM_LOCAL_INFO>(events[0]);
  EXPECT_EQ(local.emDefenceAreaType, 7);
  EXPECT_STREQ(local.szUserID, "u");
  EXPECT_EQ(local.bExAlarmIn, 1);
  EXPECT_EQ(local.nImageInfoNum, 2);
  EXPECT_STREQ(local.stuCommInfo.filePath, "/f.jpg");
  EXPECT_EQ(As<DEV_EVENT_ALARM_LOCAL_INFO>(events[1]).emDefenceAreaType, 0);
  EXPECT_EQ(events[2]->nEventCode, 284);
  EXPECT_EQ(As<DEV_EVENT_ALARM_LOCAL_INFO>(events[2]).emSenseMethod, 0);
  EXPECT_EQ(As<DEV_EVENT_ALARM_LOCAL_INFO>(events[3]).emSenseMethod, -1);
  const auto& profile = As<DEV_EVENT_PROFILE_ALARM_TRANSMIT_INFO>(events[4]);
  EXPECT_EQ(profile.bRealUTC, 1);
  EXPECT_EQ(profile.stuRealUTC.day, 2);
  EXPECT_EQ(profile.stuRealUTC.millisecond, 12);
  EXPECT_EQ(profile.emAlarmType, 4);
  EXPECT_EQ(profile.emSenseMethod, 0);  // not a text
  EXPECT_EQ(profile.nChannelID, 3);
  const auto& analog = As<DEV_EVENT_ANALOG_ALARM_INFO>(events[5]);
  EXPECT_EQ(analog.nIndex, 3);
  EXPECT_EQ(analog.emUnit, 2);
  EXPECT_EQ(analog.dwSnapFlags, 0x10u);
  EXPECT_EQ(As<DEV_EVENT_ALARM_IPC_INFO>(events[6]).bNotStart, 0);
  EXPECT_EQ(As<DEV_EVENT_ALARM_IPC_INFO>(events[7]).bNotStart, 1);
}

TEST_F(Fillers, VehicleRecordersAndDriverStates) {
  std::string images;
  for (int i = 0; i < 8; ++i) images += std::string(i ? "," : "") + R"({"Offset":)" + std::to_string(i) + R"(,"Type":2})";
  auto events = Parse(R"([{"Code":"VehicleACC","Data":{"Status":"On","ConstantElectricStatus":"on"}},
      {"Code":"VehicleACC","Data":{"Status":"Off"}},{"Code":"VehicleACC","Data":{}},
      {"Code":"VideoBlind","Data":{"DriverID":"d-1","ImageInfo":[)" + images + R"(]}},
      {"Code":"VideoBlind"},
      {"Code":"VehicleCollision","Data":{"GPS":{}}},
      {"Code":"Oil4GFlowRate","Data":{"PTS":4.25,"FlowRate":300}},
      {"Code":"BusSharpTurn","Action":"Start","Data":{"DriverID":"x","Name":"turn"}},
      {"Code":"TiredPhysiological","Data":{"DriverID":"y"}},
      {"Code":"TrafficDriverLowerHead","Data":{"DriverID":"z"}}])");
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(As<DEV_EVENT_VEHICLE_ACC_INFO>(events[0]).nACCStatus, 1);
  EXPECT_EQ(As<DEV_EVENT_VEHICLE_ACC_INFO>(events[0]).byConstantElectricStatus, 2);
  EXPECT_EQ(As<DEV_EVENT_VEHICLE_ACC_INFO>(events[1]).nACCStatus, 2);
  EXPECT_EQ(As<DEV_EVENT_VEHICLE_ACC_INFO>(events[2]).nACCStatus, 0);
  const auto& blind = As<DEV_EVENT_VIDEO_BLIND_INFO>(events[3]);
  EXPECT_EQ(blind.nImageIndexNum, 6);
  EXPECT_EQ(blind.stuImageIndex[5].nOffset, 5u);
  EXPECT_EQ(blind.stuImageIndex[0].nType, -1);
  EXPECT_STREQ(blind.szDriverID, "d-1");
  EXPECT_STREQ(blind.szVideoPath, "/v.dav");
  EXPECT_EQ(blind.nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_VIDEO_BLIND_INFO>(events[4]).nImageIndexNum, 0);  // without "Data"
  EXPECT_EQ(events[5]->nEventCode, 306);
  EXPECT_EQ(events[5]->nRecordSize, 2040u);
  EXPECT_EQ(As<DEV_EVENT_VEHICLE_TURNOVER_INFO>(events[5]).byRepeat, 2);
  double pts = 0;
  std::memcpy(&pts, static_cast<const char*>(events[6]->pRecord) + 144, sizeof pts);
  EXPECT_EQ(pts, 4.25);
  EXPECT_EQ(As<DEV_EVENT_OIL_4G_FLOW_RATE_INFO>(events[6]).nFlowRate, 300u);
  const auto& turn = As<DEV_EVENT_BUS_SHARP_TURN_INFO>(events[7]);
  EXPECT_STREQ(turn.szDriverID, "");
  EXPECT_STREQ(turn.szVideoPath, "");
  EXPECT_STREQ(turn.szName, "turn");
  EXPECT_EQ(turn.nAction, 1);
  EXPECT_STREQ(As<DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO>(events[8]).szDriverID, "y");
  EXPECT_STREQ(As<DEV_EVENT_TIRED_PHYSIOLOGICAL_INFO>(events[8]).szVideoPath, "/v.dav");
  EXPECT_STREQ(As<DEV_EVENT_TRAFFIC_DRIVER_LOWER_HEAD_INFO>(events[9]).szDriverID, "z");
}

TEST_F(Fillers, VideoSceneAndSnapshotStates) {
  auto events = Parse(R"([{"Code":"VideoStatic","Data":{"Mode":"OUTDOOR"}},{"Code":"VideoStatic","Data":{"Mode":null}},
      {"Code":"VideoTiming","Data":{"PTS":3.5}},
      {"Code":"SceneChange","Action":"Stop","Data":{"PTS":1.25}},
      {"Code":"SnapManual"},{"Code":"MultiSceneSwitch","Action":"Start","Data":{}},
      {"Code":"PicInfo","Data":{"PTS":8.5}},{"Code":"NetPlayCheck","Data":{"NetBarName":"bar"}},
      {"Code":"SnapByTime"},{"Code":"PtzPreset","Data":{"PresetID":6}}])");
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(As<DEV_EVENT_VIDEO_STATIC_INFO>(events[0]).emMode, 2);
  EXPECT_EQ(As<DEV_EVENT_VIDEO_STATIC_INFO>(events[1]).emMode, 0);
  const auto* timing = static_cast<const unsigned char*>(events[2]->pRecord);
  int32_t pts = 0;
  std::memcpy(&pts, timing + 140, sizeof pts);
  EXPECT_EQ(pts, 3);
  for (int i = 132; i < 140; ++i) EXPECT_EQ(timing[i], 0) << i;
  int32_t action = 0;
  std::memcpy(&action, static_cast<const char*>(events[3]->pRecord) + 4, sizeof action);
  EXPECT_EQ(action, 2);
  EXPECT_EQ(As<DEV_EVENT_SCENE_CHANGE_INFO>(events[3]).dPTS, 1.25);
  EXPECT_EQ(As<DEV_EVENT_SCENE_CHANGE_INFO>(events[3]).stuGroupInfo.nGroupID, 9u);
  const auto& manual = As<DEV_EVENT_SNAP_MANUAL_INFO>(events[4]);
  EXPECT_EQ(manual.stuGroupInfo.nGroupID, 9u);
  EXPECT_EQ(manual.byRepeat, 2);
  EXPECT_EQ(events[5]->nRecordSize, 1216u);
  EXPECT_EQ(As<DEV_EVENT_MULTI_SCENE_SWITCH_INFO>(events[5]).bEventAction, 1);
  EXPECT_EQ(As<DEV_EVENT_PIC_INFO>(events[6]).nPTS, 8);
  EXPECT_STREQ(As<DEV_EVENT_NET_PLAY_CHECK_INFO>(events[7]).szNetBarName, "bar");
  EXPECT_EQ(As<DEV_EVENT_SNAP_BY_TIME_INFO>(events[8]).stuHead.nChannelID, 3);
  EXPECT_EQ(As<DEV_EVENT_PTZ_PRESET_INFO>(events[9]).nPresetID, 6);
}

// A device's object count sizes a heap array only up to its bound.
TEST_F(Fillers, ObjectDetectionBoundsItsHeapList) {
  auto events = Parse(R"([{"Code":"ObjectDetection","Data":{"Objects":)" + Objects(1100) + "}}]");
  ASSERT_EQ(events.size(), 1u);
  const auto& detection = As<DEV_EVENT_OBJECT_DETECTION_INFO>(events[0]);
  ASSERT_EQ(detection.nObjectNum, 1024);
  EXPECT_EQ(detection.pstuObjects[1023].objectId, 1023);
}

// Refused blocks: the object array of an object detection leaves count 0;
// refused records drop their events.
TEST_F(Fillers, RefusedBlocks) {
  hook.FailNth(4);  // transfer, entry, record, then the object array
  auto events = Parse(R"([{"Code":"ObjectDetection","Data":{"Objects":)" + Objects(3) + "}}]");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(As<DEV_EVENT_OBJECT_DETECTION_INFO>(events[0]).nObjectNum, 0);
  EXPECT_EQ(As<DEV_EVENT_OBJECT_DETECTION_INFO>(events[0]).pstuObjects, nullptr);
  Clear();
  hook.FailAbove(sizeof(EventTransferInfo));  // the reply's own block still fits
  events = Parse(R"([{"Code":"AlarmLocal","Data":{}},{"Code":"VehicleACC","Data":{}},
      {"Code":"DensityDetection","Data":{}},{"Code":"VideoBlind"}])");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]->nEventCode, 304);
}

}  // namespace
