// The traffic junction record: rules broken, the plate and vehicle colours
// taken from the car, the car's group keys, plates and cards, the custom
// block, the object array and the weight event that wraps the record.
#include <gtest/gtest.h>

#include <string>

#include "EventParserTable.h"
#include "EventTestKit.h"
#include "protocol/events/TrafficJunctionEvent.h"

namespace {

using evtest::EventFrameInputs;
using evtest::Record;

const char kJunction[] = R"({
  "GroupID": 501, "CountInGroup": 2, "IndexInGroup": 1, "LightState": 258, "Lane": 3, "Sequence": 1, "Speed": 72,
  "Object": {"ObjectID": 1, "Text": "OLD-PLATE-TEXT-LONGER-THAN-THIRTY-TWO", "Category": "x"},
  "Vehicle": {"ObjectID": 2, "Image": {"FilePath": "/veh.jpg"}},
  "Breaking": ["RunRedLight", "overline", "Speeding", "U-Turn", null],
  "RedLightUTC": 1700000000, "RedLightUTCMS": 40,
  "TrafficCar": {"PlateNumber": "ZA1234", "PlateColor": "Yellow", "PlateType": "Normal", "VehicleColor": "Red",
                 "CountInGroup": 3, "GroupID": 9, "DeviceAddress": "junction 4"},
  "PlateInfo": {"FrontPlateNumber": "ZA1234", "FrontPlateColor": "blue", "BackPlateNumber": "ZB9",
                "BackPlateColor": "Yellow"},
  "CardInfo": [{"CardNumber": "card-1"}, {}, {"CardNumber": "card-3"}],
  "JunctionDirection": "reverse", "OpenStrobeState": "auto", "VehicleDirection": "tail", "MainSeat": "WithSafeBelt",
  "SlaveSeat": "withoutsafebelt",
  "CommInfo": {"Country": "CN", "Drivers": [{"ObjectID": 7}]},
  "Custom": {"WeighInfo": {"Rough": 10, "Tare": 3, "Net": 7}, "RadarFreeStream": {"ABSTime": 1.7e12, "VehicleID": 4},
             "MeasureTemper": {"LeftTemperature": 36.5, "TemperatureUnit": "Fahrenheit"}, "AvailableSpaceNum": 12,
             "GPS": {"Altitude": 5}},
  "TriggerType": 4, "TextSource": 1,
  "NonMotorFeature": {"Bag": 1, "Sex": "Female", "Age": 30, "UpperBodyColor": [1, 2, 3, 4]},
  "CbirFeature": {"Offset": 11, "Length": 22}, "VehicleHeadDirection": 1,
  "NonMotor": {"ObjectID": 6},
  "SceneImage": {"Length": 99},
  "Objects": [{"ObjectID": 10, "Image": {"FilePath": "/o1.jpg"}}, {"ObjectID": 11}],
  "VehiclePosture": 2, "VehicleSignConfidence": 80, "CategoryConfidence": 70, "CarDrivingDirection": -1,
  "SerialNo": "SN-42"
})";

TEST(TrafficJunction, FillsTheRecord) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Record<DEV_EVENT_TRAFFIC_JUNCTION_INFO> r(23);
  ASSERT_EQ(ParseTrafficJunctionInfo(J(kJunction), r.get(), &in.group, &in.header, &in.transfer, &in.size,
                                     &in.snapFlags, &in.action),
            1);
  EXPECT_EQ(r->nChannelID, 3);
  EXPECT_STREQ(r->szName, "rule one");
  EXPECT_EQ(r->nEventID, 77);
  EXPECT_EQ(r->byLightState, 2);
  EXPECT_EQ(r->nLane, 3);
  EXPECT_EQ(r->nSpeed, 72);
  EXPECT_EQ(r->dwBreakingRule, 0x41u);
  EXPECT_EQ(r->RedLightUTC.year, 2023);
  EXPECT_EQ(r->RedLightUTC.millisecond, 40);
  // The plate object's text, colour and type come from the car.
  EXPECT_STREQ(r->stuObject.text, "ZA1234");
  EXPECT_EQ(r->stuObject.mainColor, 0xFFFF0000u);
  EXPECT_EQ(r->stuObject.mainColorValid, 1);
  EXPECT_STREQ(r->stuObject.category, "Normal");
  EXPECT_EQ(r->stuVehicle.mainColor, 0xFF000000u);
  // The car's group keys mark the record, the reply's group keeps its own.
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 3);
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 9u);
  EXPECT_EQ(r->stuGroupInfo.nIndexInGroup, 1);
  EXPECT_EQ(in.group.nCountInGroup, 2);
  EXPECT_EQ(in.group.nGroupID, 501u);
  EXPECT_EQ(r->emFrontPlateColor, 0);  // exact names only
  EXPECT_EQ(r->emBackPlateColor, 3);
  EXPECT_STREQ(r->szBackPlateNumber, "ZB9");
  EXPECT_EQ(r->nCardNum, 3);
  EXPECT_STREQ(r->stuCards[2].szCardNumber, "card-3");
  EXPECT_STREQ(r->stuCards[1].szCardNumber, "");
  EXPECT_EQ(r->byDirection, 2);
  EXPECT_EQ(r->byOpenStrobeState, 2);
  EXPECT_EQ(r->byVehicleDirection, 2);
  EXPECT_EQ(r->byMainSeatBelt, 1);
  EXPECT_EQ(r->bySlaveSeatBelt, 2);
  EXPECT_STREQ(r->stuCommInfo.country, "CN");
  EXPECT_EQ(r->stuCommInfo.driverCount, 1);
  EXPECT_STREQ(r->stuCommInfo.filePath, "/pic/a.jpg");
  EXPECT_EQ(r->stuCustomInfo.nNet, 7u);
  EXPECT_EQ(r->stuCustomInfo.nABSTime, 1700000000000);
  EXPECT_EQ(r->stuCustomInfo.emTemperatureUnit, 1);
  EXPECT_EQ(r->stuCustomInfo.nAvailableSpaceNum, 12u);
  EXPECT_EQ(r->stuCustomInfo.nCbirFeatureLength, 22u);
  EXPECT_EQ(r->stuCustomInfo.nVehicleHeadDirection, 1u);
  EXPECT_EQ(r->stuGPS.altitude, 5.0);
  EXPECT_EQ(r->nTriggerType, 4);
  EXPECT_EQ(r->byTextSource, 1);
  EXPECT_EQ(r->byRepeat, 5);
  EXPECT_EQ(r->dwSnapFlags, 0x11u);
  EXPECT_EQ(r->stuResolution.nWidth, 1920);
  EXPECT_STREQ(r->szRecordFile, "/record/a.dav");
  EXPECT_EQ(r->bEventAction, 1);
  EXPECT_EQ(r->bNonMotorFeature, 1);
  EXPECT_EQ(r->bySex, 2);
  EXPECT_EQ(r->byAge, 30);
  EXPECT_EQ(r->nUpperBodyColor[3], 4);
  EXPECT_EQ(r->bNonMotor, 1);
  EXPECT_EQ(r->stuNonMotor.objectId, 6);
  EXPECT_EQ(r->emClass, 6);  // absent
  EXPECT_EQ(r->bSceneImage, 1);
  EXPECT_EQ(r->stuSceneImage.length, 99u);
  ASSERT_EQ(r->nObjectNum, 2);
  EXPECT_STREQ(r->pstObjects[0].image.filePath, "/o1.jpg");
  EXPECT_EQ(r->emVehiclePosture, 2);
  EXPECT_EQ(r->nVehicleSignConfidence, 80u);
  EXPECT_EQ(r->emCarDrivingDirection, 0);
  EXPECT_EQ(r->nImageInfoNum, 3);
  EXPECT_EQ(r->stuImageInfo[2].nOffset, 2000u);
  EXPECT_STREQ(r->szSerialNo, "SN-42");
  EXPECT_STREQ(r->szEventLongID, "");  // the event-list frame's
}

TEST(TrafficJunction, EdgeValues) {
  struct Case {
    const char* data;
    int32_t posture, drivingDirection, cardCount, eventClass;
  } cases[] = {
      {R"({"VehiclePosture":4,"Class":"Nope"})", 0, 0, 0, 6},
      {R"({"VehiclePosture":"2","CarDrivingDirection":2,"Class":"City"})", 0, 2, 0, 25},
      {R"({"CardInfo":[{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}]})", 0, 0, 16, 6},
      {R"({"CardInfo":{"CardNumber":"x"}})", 0, 0, 0, 6},
  };
  for (const Case& c : cases) {
    EventFrameInputs in = EventFrameInputs::Typical();
    Record<DEV_EVENT_TRAFFIC_JUNCTION_INFO> r(23);
    ParseTrafficJunctionInfo(J(c.data), r.get(), &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags,
                             &in.action);
    EXPECT_EQ(r->emVehiclePosture, c.posture) << c.data;
    EXPECT_EQ(r->emCarDrivingDirection, c.drivingDirection) << c.data;
    EXPECT_EQ(r->nCardNum, c.cardCount) << c.data;
    EXPECT_EQ(r->emClass, c.eventClass) << c.data;
    EXPECT_EQ(r->pstObjects, nullptr);
  }
}

TEST(TrafficJunction, FailedObjectArrayLeavesNoCount) {
  Json::Value data = J(R"({"Objects":[{},{},{}],"SerialNo":"late"})");
  EventFrameInputs in = EventFrameInputs::Typical();
  in.transfer.szFilePath[0] = in.transfer.szFTPPath[0] = in.transfer.szVideoPath[0] = '\0';
  tamblix::HeapBlockHook hook;
  Record<DEV_EVENT_TRAFFIC_JUNCTION_INFO> r(23);
  hook.FailNth(1);
  EXPECT_EQ(ParseTrafficJunctionInfo(data, r.get(), &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags,
                                     &in.action),
            0);
  EXPECT_EQ(r->pstObjects, nullptr);
  EXPECT_EQ(r->nObjectNum, 0);
  EXPECT_STREQ(r->szSerialNo, "");
}

TEST(TrafficJunction, HugeObjectListIsClamped) {
  Json::Value data(Json::objectValue);
  for (int i = 0; i < 3000; ++i) data["Objects"].append(Json::Value(Json::objectValue));
  EventFrameInputs in = EventFrameInputs::Typical();
  Record<DEV_EVENT_TRAFFIC_JUNCTION_INFO> r(23);
  ParseTrafficJunctionInfo(data, r.get(), &in.group, &in.header, &in.transfer, &in.size, &in.snapFlags, &in.action);
  EXPECT_EQ(r->nObjectNum, static_cast<int32_t>(kJunctionObjectLimit));
}

TEST(VnqTrafficCarWeight, JunctionPartFollowsTheWeightBlock) {
  const evtest::EventParserCase* c = evtest::FindEventParserCase("VNQTrafficCarWeight");
  ASSERT_NE(c, nullptr);
  EventFrameInputs in = EventFrameInputs::Typical();
  tamblix::HeapBlockHook hook;
  auto* r = static_cast<DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO*>(
      c->run(J(R"({"Lane":4,"Extension":{"EventLongID":"x"},"Objects":[{}]})"), in));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(offsetof(DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO, stuJunction), 584u);
  EXPECT_EQ(r->stuJunction.nLane, 4);
  EXPECT_STREQ(r->stuJunction.szEventLongID, "");
  EXPECT_EQ(r->stuWeight.axleCount, 0u);
  ReleaseEventRecordOfCode(360, r);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

}  // namespace
