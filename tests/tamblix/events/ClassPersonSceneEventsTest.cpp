// Class-text analysis records, person behaviour records and the scene,
// inspection and sensor records: the class header and its variants, the
// object lists cut to their arrays, the region readings of each record, the
// range reads and their defaults. Pointer-free records by offset, the others
// by field.
#include <gtest/gtest.h>

#include <string>

#include "AnalysisEventTestKit.h"
#include "protocol/events/ClassTextEvents.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/SceneSensorEvents.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Parsed;
using evtest::TextAt;
using evtest::ZeroAt;

// n copies of `element`; an "ObjectID" counts up from the element's own, so
// the slot each copy lands in shows.
Json::Value Repeat(const std::string& element, int n) {
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < n; ++i) {
    Json::Value e = J(element);
    if (e.isObject() && e.isMember("ObjectID")) e["ObjectID"] = e["ObjectID"].asInt() + i;
    list.append(e);
  }
  return list;
}

// Class-text records.

TEST(ClassHeader, NameClassGroupNumbersAndTimesByOffset) {
  Parsed<DEV_EVENT_GREEN_BELT_INFO> r("GreenBelt", J(R"({"Name":"belt 1","Class":"ObjectDetectLongerThan16",
      "GroupID":-3,"CountInGroup":2,"IndexInGroup":1,"UTCMS":250,"Ratio":35})"));
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 0), 3);
  EXPECT_EQ(At<int32_t>(p, 4), 1);
  EXPECT_EQ(TextAt(p, 8, 128), "belt 1");
  EXPECT_EQ(TextAt(p, 136, 16), "ObjectDetectLon");  // 15 characters
  EXPECT_EQ(At<int32_t>(p, 152), -3);
  EXPECT_EQ(At<int32_t>(p, 156), 2);
  EXPECT_EQ(At<uint32_t>(p, 164), 250u);
  EXPECT_EQ(At<double>(p, 168), 1.5);
  EXPECT_EQ(At<int32_t>(p, 176), 2024);
  EXPECT_EQ(At<int32_t>(p, 212), 77);
  EXPECT_EQ(At<uint32_t>(p, 216), 35u);

  Parsed<DEV_EVENT_REGION_DEFENSE_DETECTION_INFO> defense("RegionDefenseDetection", J(R"({"UTCMS":250})"));
  EXPECT_EQ(At<uint32_t>(defense.get(), 164), 0u);
  EXPECT_EQ(At<uint32_t>(defense.get(), 212), 250u);
  EXPECT_EQ(At<int32_t>(defense.get(), 216), 77);

  Parsed<DEV_EVENT_ROAD_DAMAGE_INFO> damage("RoadDamage", J(R"({"Name":"hole"})"));
  EXPECT_EQ(TextAt(damage.get(), 8, 128), "hole");
  EXPECT_TRUE(ZeroAt(damage.get(), 216, 1024));
}

TEST(PersonTrans, TenViolationsOfThirtyOneCharacters) {
  Json::Value data(Json::objectValue);
  for (int i = 0; i < 12; ++i) data["Violation"].append("violation-" + std::to_string(i) + "-abcdefghijklmnopqrstuvwxyz");
  Parsed<DEV_EVENT_PERSON_TRANS_DETECTION_INFO> r("PersonTransDetection", data);
  EXPECT_EQ(At<int32_t>(r.get(), 216), 10);
  EXPECT_EQ(TextAt(r.get(), 220 + 32 * 9, 32), "violation-9-abcdefghijklmnopqrs");
}

TEST(SprayGestureBlindBareland, HeadersOfTheirOwn) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_SPRAY_DETECT_INFO> spray("SprayDetect", J(R"({"Name":"s","Class":"Normal","RuleId":7,
      "RuleID":9,"UTCMS":5,"GroupID":1,"EventType":2,"FluidType":3,"PresetID":4})"), in);
  EXPECT_EQ(TextAt(spray.get(), 184, 16), "Normal");
  EXPECT_EQ(At<uint32_t>(spray.get(), 200), 7u);  // "RuleId", spelled so
  EXPECT_EQ(At<int32_t>(spray.get(), 220), 2);
  EXPECT_EQ(At<uint32_t>(spray.get(), 228), 4u);

  Parsed<DEV_EVENT_GESTURE_DETECTION_INFO> gesture("GestureDetection", J(R"({"GestureInfo":{"Type":"Victory",
      "Count":2},"UTCMS":9,"GroupID":8,"IndexInGroup":2})"), in);
  EXPECT_EQ(At<double>(gesture.get(), 152), 1.5);
  EXPECT_EQ(At<uint32_t>(gesture.get(), 196), 9u);
  EXPECT_EQ(TextAt(gesture.get(), 204, 32), "Victory");
  EXPECT_EQ(At<uint32_t>(gesture.get(), 236), 2u);
  EXPECT_EQ(At<int32_t>(gesture.get(), 496), 8);
  EXPECT_EQ(At<int32_t>(gesture.get(), 504), 2);

  Parsed<DEV_EVENT_BLIND_ALARM_INFO> blind("BlindAlarm", J(R"({"Name":"lens","GPS":{"Longitude":120}})"), in);
  EXPECT_EQ(At<int32_t>(blind.get(), 156), 77);
  EXPECT_EQ(At<double>(blind.get(), 160), 1.5);
  EXPECT_EQ(TextAt(blind.get(), 984, 256), "/video/a.dav");

  Parsed<DEV_EVENT_BARELAND_DETECTION_INFO> bare("BarelandDetection", J(R"({"Class":"Normal","UTC":1700000000,
      "UTCMS":3,"Ratio":40,"SceneImage":{"Offset":5,"Length":6}})"), in);
  EXPECT_EQ(TextAt(bare.get(), 0, 128), "rule one");
  EXPECT_EQ(At<uint32_t>(bare.get(), 156), 1700000000u);
  EXPECT_EQ(At<uint32_t>(bare.get(), 176), 40u);
  EXPECT_EQ(At<uint32_t>(bare.get(), 184), 6u);
  EXPECT_EQ(At<int32_t>(bare.get(), 252), 3);
  EXPECT_EQ(At<int32_t>(bare.get(), 256), 1);
  EXPECT_EQ(At<int32_t>(bare.get(), 260), 2024);
}

TEST(ClassTextObjects, ListsCutToTheirArrays) {
  Json::Value data(Json::objectValue);
  data["Objects"] = Repeat(R"({"ObjectID":7,"Image":{"FilePath":"/x.jpg"}})", 130);
  data["Object"] = data["Objects"];
  Parsed<DEV_EVENT_FISHING_DETECTION_INFO> fishing("FishingDetection", data);
  EXPECT_EQ(fishing->nObjectNum, 100);
  EXPECT_STREQ(fishing->stuObjects[99].image.filePath, "/x.jpg");
  EXPECT_EQ(fishing->stuObjects[99].objectId, 106);
  Parsed<DEV_EVENT_DRAINING_DETECTION_INFO> draining("DrainingDetection", data);
  EXPECT_EQ(draining->nObjectNum, 100);
  Parsed<DEV_EVENT_RIDING_MOTOR_CYCLE_INFO> riding("RidingMotorCycle", data);
  EXPECT_EQ(riding->nObjectNum, 64);
  EXPECT_EQ(riding->stuObjects[63].objectId, 70);
  Parsed<DEV_EVENT_DUSTBIN_DETECTION_INFO> dustbin("DustbinDetection", data);
  EXPECT_EQ(dustbin->nObjectNum, 64);
  Parsed<DEV_EVENT_SILICON_FIRE_DETECTION_INFO> silicon("SiliconFireDetection", data);
  EXPECT_EQ(silicon->nObjectNum, 128);  // from the array "Object"
  Parsed<DEV_EVENT_LADLE_NO_DETECTION_INFO> ladle("LadleNoDetection", data);
  EXPECT_EQ(ladle->nObjectNum, 128);
  data["Objects"] = Repeat(R"({"ObjectID":7})", 200);
  Parsed<DEV_EVENT_CASH_BOX_STATE_INFO> cash("CashBoxState", data);
  EXPECT_EQ(cash->nObjectNum, 128);
  EXPECT_EQ(cash->stuObjects[127].objectId, 134);
  Parsed<DEV_EVENT_PERSONNEL_COEXISTENCE_INFO> personnel("PersonnelCoexistence", data);
  EXPECT_EQ(personnel->nObjectNum, 128);
  // Read even when absent: index in data -1.
  EXPECT_EQ(personnel->stuSceneImage.stuImage.indexInData, 0xFFFFFFFFu);
  EXPECT_EQ(personnel->stuSceneImage.stuImage.offset, 0u);
}

TEST(ClassTextRegions, SceneDoubleAndPositionRules) {
  Parsed<DEV_EVENT_SILICON_FIRE_DETECTION_INFO> silicon("SiliconFireDetection",
                                                        J(R"({"DetectRegion":[[10,20,30],[-5,7],[1]]})"));
  EXPECT_EQ(silicon->nDetectRegionNum, 3);
  EXPECT_EQ(silicon->stuDetectRegion[0].x, 10);  // the unsigned reading stands in for the failed pair
  EXPECT_EQ(silicon->stuDetectRegion[0].y, 20);
  EXPECT_EQ(silicon->stuDetectRegion[1].x, 0);  // a negative coordinate reads 0
  EXPECT_EQ(silicon->stuDetectRegion[1].y, 7);
  EXPECT_EQ(silicon->stuDetectRegion[2].x, 0);

  Parsed<DEV_EVENT_DRAINING_DETECTION_INFO> draining("DrainingDetection", J(R"({"DetectRegion":[[1,2],[3],[5,6]],
      "PresetID":-4})"));
  EXPECT_EQ(draining->nDetectRegionNum, 2);
  EXPECT_EQ(draining->stuDetectRegion[1].x, 0);
  EXPECT_EQ(draining->stuDetectRegion[2].x, 5);
  EXPECT_EQ(draining->nPresetID, -4);

  Parsed<DEV_EVENT_LADLE_NO_DETECTION_INFO> ladle("LadleNoDetection", J(R"({"DetectRegion":[[1,2],[3],[5,6]],
      "RuleID":4,"PresetID":5,"SceneImage":{"FilePath":"/l.jpg"}})"));
  EXPECT_EQ(ladle->nDetectRegionNum, 3);
  EXPECT_EQ(ladle->nRuleID, 4u);
  EXPECT_STREQ(ladle->stuSceneImage.filePath, "/l.jpg");
}

// Person behaviour records.

TEST(ManStand, SixtyFourPeopleAndBoxesOnlyWhenGiven) {
  Json::Value data = J(R"({"Class":"Normal"})");
  data["ManList"] = Repeat(R"({"Center":[100,70000],"SerialUUID":"0123456789abcdefghijklmnop",
                              "BoundingBox":[1,2,3,4]})", 70);
  data["ManList"][1u].removeMember("BoundingBox");
  Parsed<DEV_EVENT_MANSTAND_DETECTION_INFO> r("ManStandDetection", data);
  const void* p = r.get();
  EXPECT_EQ(TextAt(p, 4, 128), "rule one");
  EXPECT_EQ(At<int32_t>(p, 184), 1);
  EXPECT_EQ(At<int32_t>(p, 188), 64);
  EXPECT_EQ(At<int16_t>(p, 192), 100);
  EXPECT_EQ(At<int16_t>(p, 194), static_cast<int16_t>(70000));
  EXPECT_EQ(TextAt(p, 196, 22), "0123456789abcdefghijk");
  EXPECT_EQ(At<int32_t>(p, 192 + 28 + 12), 4);
  EXPECT_TRUE(ZeroAt(p, 192 + 136 + 28, 16));  // the second person sent no box
  EXPECT_EQ(At<int32_t>(p, 8896), 7);
}

TEST(ViolentThrow, GroupAndTheWholeSceneImage) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_VIOLENT_THROW_DETECTION_INFO> r(
      "ViolentThrowDetection", J(R"({"FrameSequence":12,"RegionName":"stairs","SceneImage":{},"GroupID":5})"), in);
  const void* p = r.get();
  EXPECT_EQ(At<uint32_t>(p, 184 + 40), 5u);
  EXPECT_EQ(At<uint8_t>(p, 184), 0);  // absent keys write 0
  EXPECT_EQ(in.group.nGroupID, 5u);
  EXPECT_EQ(At<int32_t>(p, 228), 12);
  EXPECT_EQ(TextAt(p, 232, 64), "stairs");
  EXPECT_TRUE(ZeroAt(p, 296, 280));
}

TEST(TouchOxygenAttitude, NameFromDataLinesAndBoxes) {
  Parsed<DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO> touch("TouchElectrostaticBall", J(R"({"Name":"ball",
      "Object":{"ObjectID":3,"Image":{"FilePath":"/t.jpg"}},"SceneImage":{"Offset":9},
      "DetectRegion":[[1,2],[2,3]],"UpstairsLine":[[1,2],[3]],"DownstairsLine":[[4,5]]})"));
  EXPECT_STREQ(touch->stuHead.szName, "ball");
  EXPECT_EQ(touch->nAction, 1);
  EXPECT_STREQ(touch->stuObject.image.filePath, "/t.jpg");
  EXPECT_EQ(touch->stuSceneImage.stuImage.offset, 9u);
  EXPECT_EQ(touch->stuSceneImage.stuImage.indexInData, 0xFFFFFFFFu);
  EXPECT_EQ(touch->nUpstairsLineNum, 2);
  EXPECT_EQ(touch->stuUpstairsLine[1].x, 0);
  EXPECT_EQ(touch->nDownstairsLineNum, 1);

  Parsed<DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO> oxygen("OxygenCylinderDetection", J(R"({"Name":"o2"})"));
  EXPECT_STREQ(oxygen->stuHead.szName, "o2");
  EXPECT_EQ(oxygen->stuSceneImage.stuImage.indexInData, 0u);  // no "SceneImage": untouched

  Parsed<DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO> attitude("GeneralAttitudeDetection", J(R"({"Name":"pose",
      "Object":{"ObjectID":8,"ObjectType":"Human","AttitudeType":"Squat","BoundingBox":[1,2,3],
      "SerialUUID":"su-1"},"SceneImage":{"Offset":4,"Length":5}})"));
  const void* p = attitude.get();
  EXPECT_EQ(At<int32_t>(p, 184), 8);
  EXPECT_EQ(TextAt(p, 188, 16), "Human");
  EXPECT_EQ(TextAt(p, 204, 16), "Squat");
  EXPECT_TRUE(ZeroAt(p, 220, 16));  // three elements are no box
  EXPECT_EQ(TextAt(p, 236, 22), "su-1");
  EXPECT_EQ(At<uint32_t>(p, 1284), 5u);
}

// Scene, inspection and sensor records.

TEST(CityMotorParking, StatusPtzPreAlarmRegionAndImages) {
  Json::Value data = J(R"({"Status":0,"PtzPosition":[1.5,2.5,3.5],"PreAlarm":1,"DetectRegion":[[1,2],[3],[5,6]],
      "ParkingDuration":600,"SourceID":"s-1","Objects":[{"ObjectID":1}]})");
  Parsed<DEV_EVENT_CITY_MOTOR_PARKING_INFO> r("CityMotorParking", data);
  EXPECT_EQ(r->nStatus, 1u);
  EXPECT_EQ(r->bPtzPosition, 1);
  EXPECT_EQ(r->dbPtzPosition[2], 3.5);
  EXPECT_EQ(r->nPreAlarm, 1);
  EXPECT_EQ(r->nDetectRegionNum, 2);
  EXPECT_EQ(r->stuDetectRegion[1].x, 5);
  EXPECT_EQ(r->nParkingDuration, 600u);
  EXPECT_EQ(r->nImageInfoNum, 3);
  ASSERT_NE(r->pstuImageInfo, nullptr);

  struct Case {
    const char* data;
    uint32_t status;
    int32_t ptz;
    int32_t preAlarm;
  };
  for (const Case& c : {Case{"{}", 1, 0, 0}, Case{R"({"PtzPosition":[1,2],"PreAlarm":2})", 1, 0, -1},
                        Case{R"({"Status":3,"PreAlarm":"1"})", 4, 0, -1}}) {
    Parsed<DEV_EVENT_CITY_MOTOR_PARKING_INFO> e("CityMotorParking", J(c.data));
    EXPECT_EQ(e->nStatus, c.status) << c.data;
    EXPECT_EQ(e->bPtzPosition, c.ptz) << c.data;
    EXPECT_EQ(e->dbPtzPosition[0], 0.0) << c.data;
    EXPECT_EQ(e->nPreAlarm, c.preAlarm) << c.data;
  }
}

TEST(DepositAndParkingSpace, ByOffset) {
  Parsed<DEV_EVENT_DEPOSIT_DETECTION_INFO> deposit("DepositDetection", J(R"({"DetectRegion":[[1,2],[3],[5,6]],
      "RegionName":"hall","StackThreshold":3,"GridState":1,"ImageInfo":{"Offset":7},"MaskInfo":{"Offset":8,
      "Length":9},"SceneType":1})"));
  const void* p = deposit.get();
  EXPECT_EQ(At<int32_t>(p, 4), 1);
  EXPECT_EQ(At<uint32_t>(p, 180 + 40), 0u);  // the group keys of Data: none
  EXPECT_EQ(At<int32_t>(p, 224), 77);
  EXPECT_EQ(At<int32_t>(p, 228), 3);
  EXPECT_EQ(At<int16_t>(p, 232 + 4), 0);
  EXPECT_EQ(At<int16_t>(p, 232 + 8), 5);
  EXPECT_EQ(TextAt(p, 312, 64), "hall");
  EXPECT_EQ(At<uint32_t>(p, 384), 7u);
  EXPECT_EQ(At<uint32_t>(p, 1540), 9u);
  EXPECT_EQ(At<int32_t>(p, 2560), 1);
  Parsed<DEV_EVENT_DEPOSIT_DETECTION_INFO> noScene("DepositDetection", J(R"({"SceneType":2})"));
  EXPECT_EQ(At<int32_t>(noScene.get(), 2560), -1);

  Parsed<DEV_EVENT_PARKING_SPACE_STATUS_INFO> space("ParkingSpaceStatus", J(R"({"ParkingSpaceStatus":0,
      "ParkingNum":"P-1","CarDoorState":3,"BoxcarDetectRegion":[[1,2],[3,4],[5,6],[7,8],[9,10]],
      "PersonIntrudeStatus":1,"LoadingRate":80})"));
  p = space.get();
  EXPECT_EQ(At<int32_t>(p, 4), 77);
  EXPECT_EQ(At<int32_t>(p, 236), 1);
  EXPECT_EQ(TextAt(p, 240, 32), "P-1");
  EXPECT_EQ(At<int32_t>(p, 304), 0);
  EXPECT_EQ(At<int32_t>(p, 308), -1);  // no "WorkerNum"
  EXPECT_EQ(At<int16_t>(p, 312 + 12), 7);
  EXPECT_EQ(At<int32_t>(p, 328), 4);
  EXPECT_EQ(At<int32_t>(p, 332), 80);
  EXPECT_EQ(At<int32_t>(p, 340), 1);
  Parsed<DEV_EVENT_PARKING_SPACE_STATUS_INFO> workers("ParkingSpaceStatus", J(R"({"WorkerNum":0})"));
  EXPECT_EQ(At<int32_t>(workers.get(), 308), 0);
}

TEST(ManNum, BoxSpellingsRangesAndTheFramesImages) {
  Parsed<DEV_EVENT_MANNUM_DETECTION_INFO> r("ManNumDetection", J(R"({"ManList":[{"BoudingBox":[1,2,3,4],"Stature":160},
      {"BoundingBox":[5,6,7,8],"BoudingBox":[9,10,11,12]}],"DetectType":9,"AreaID":2,"RuleName":"lobby",
      "AlertNum":5,"AlarmType":1})"));
  EXPECT_EQ(r->nManListCount, 2);
  EXPECT_EQ(r->stuManList[0].stuBoundingBox.v[3], 4);
  EXPECT_EQ(r->stuManList[0].nStature, 160);
  EXPECT_EQ(r->stuManList[1].stuBoundingBox.v[0], 5);
  EXPECT_EQ(r->nDetectType, -1);
  EXPECT_EQ(r->nAreaID, 2u);
  EXPECT_STREQ(r->szRuleName, "lobby");
  EXPECT_EQ(r->nAction, 1);
}

TEST(SecurityInspectorAndOcr, UtcOnlyWhenSentAndRanges) {
  for (const char* name : {"SecurityInspectorLookAround", "SecurityInspectorLowerHead", "SecurityInspectorTired",
                           "SecurityInspectorYawn"}) {
    Parsed<DEV_EVENT_SECURITY_INSPECTOR_INFO> r(name, J(R"({"Name":"desk","UserName":"guard",
        "ImageInfo":[{"Type":1,"Offset":5},{"Type":2,"Length":6}]})"));
    const void* p = r.get();
    EXPECT_EQ(TextAt(p, 8, 128), "desk") << name;
    EXPECT_EQ(At<double>(p, 136), 0.0);  // no "PTS" in Data
    EXPECT_TRUE(ZeroAt(p, 144, 36));     // no "UTC" in Data
    EXPECT_EQ(TextAt(p, 180, 32), "guard");
    EXPECT_EQ(At<int32_t>(p, 2516), 2);
    EXPECT_EQ(At<int32_t>(p, 212), 1);
    EXPECT_EQ(At<int32_t>(p, 212 + 72), -1);
  }
  Parsed<DEV_EVENT_SECURITY_INSPECTOR_INFO> timed("SecurityInspectorYawn", J(R"({"UTC":1,"PTS":2.5})"));
  EXPECT_EQ(At<int32_t>(timed.get(), 144), 2024);
  EXPECT_EQ(At<double>(timed.get(), 136), 2.5);
  EXPECT_EQ(At<int32_t>(timed.get(), 2516), 0);

  Parsed<DEV_EVENT_OCR_DETECTION_INFO> ocr("OCRDetection", J(R"({"Class":"OCR","RuleId":3,"GroupID":4,
      "Content":"ABC-123","Alarm":{"DetectType":3,"TriggerType":2},"SceneImage":{"IndexInData":6}})"));
  const void* p = ocr.get();
  EXPECT_EQ(TextAt(p, 136, 16), "OCR");
  EXPECT_EQ(At<uint32_t>(p, 152), 3u);
  EXPECT_EQ(At<int32_t>(p, 156), 4);
  EXPECT_EQ(At<int32_t>(p, 168), 2024);
  EXPECT_EQ(At<double>(p, 208), 1.5);
  EXPECT_EQ(TextAt(p, 224, 256), "ABC-123");
  EXPECT_EQ(At<int32_t>(p, 480), 0);
  EXPECT_EQ(At<int32_t>(p, 484), 2);
  EXPECT_EQ(At<uint32_t>(p, 504), 6u);
}

TEST(Leave, TriggerModeStateAndRegionByPosition) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_LEAVE_DETECTION_INFO> r("LeaveDetection", J(R"({"TriggerMode":"Leave","State":0,
      "DetectRegion":[[1,2],null,[5,6]],"SceneImage":{"FilePath":"/l.jpg"},"UserName":"clerk","GroupID":-2})"), in);
  EXPECT_EQ(r->emTriggerMode, 2);
  EXPECT_EQ(r->nState, 1u);
  EXPECT_EQ(r->nDetectRegionNum, 2);
  EXPECT_EQ(r->stuDetectRegion[2].y, 6);
  EXPECT_EQ(r->bSceneImage, 1);
  EXPECT_STREQ(r->stuSceneImage.filePath, "/l.jpg");
  EXPECT_STREQ(r->szUserName, "clerk");
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 0xFFFFFFFEu);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 2);  // absent: the reply's value stays
  Parsed<DEV_EVENT_LEAVE_DETECTION_INFO> lower("LeaveDetection", J(R"({"TriggerMode":"leave"})"));
  EXPECT_EQ(lower->emTriggerMode, 0);
  EXPECT_EQ(lower->nState, 0u);
}

TEST(WeighingAndAnalog, CandidatesTypesStatusAndSensor) {
  Json::Value data = J(R"({"Class":"IntelliRetail","PresetID":2,"ImageInfo":{"Offset":1,"FilePath":"/w.jpg"}})");
  data["Candidates"] = Repeat(R"({"Similarity":90,"Type":27})", 101);
  data["Candidates"][1u]["Type"] = 28;
  Parsed<DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO> r("WeighingPlatformDetection", data);
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 184), 50);
  EXPECT_EQ(At<int32_t>(p, 316), 100);
  EXPECT_EQ(At<int32_t>(p, 320 + 4), 27);
  EXPECT_EQ(At<int32_t>(p, 320 + 1032 + 4), 0);
  EXPECT_EQ(TextAt(p, 103520 + 16, 260), "/w.jpg");
  EXPECT_TRUE(ZeroAt(p, 104308, 276));

  struct Case {
    const char* data;
    int32_t sense;
    int32_t status;
  };
  for (const Case& c : {Case{R"({"status":"UPPER2","SenseMethod":"GasSensor"})", 2, 3},
                        Case{R"({"status":"upper5","SenseMethod":"Toaster"})", -1, -1},
                        Case{R"({"status":"normal"})", 0, 0}, Case{"{}", 0, -1}}) {
    Parsed<DEV_EVENT_ANALOG_ALARM_INFO> a("AnalogAlarm", J(c.data));
    EXPECT_EQ(At<int32_t>(a.get(), 232), c.sense) << c.data;
    EXPECT_EQ(At<int32_t>(a.get(), 236), c.status) << c.data;
  }
  Parsed<DEV_EVENT_ANALOG_ALARM_INFO> a("AnalogAlarm", J(R"({"value":-3.5,"time":86400})"));
  EXPECT_FLOAT_EQ(At<float>(a.get(), 240), -3.5f);
  EXPECT_EQ(At<int32_t>(a.get(), 244 + 8), 2);
}

TEST(FireSmokePhone, ArgumentsRangesAndSerialNumbers) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Parsed<DEV_EVENT_FIRE_DETECTION_INFO> fire("FireDetection", J(R"({"TriggerType":3,"Sequence":1,
      "DetectRegion":[[1,2]],"Vehicle":{"ObjectID":2},"TrafficCar":{"PlateNumber":"A1","DeviceAddress":"road"},
      "CommInfo":{"Country":"CN"}})"), in);
  EXPECT_EQ(fire->stuHead.nChannelID, 3);
  EXPECT_EQ(fire->nTriggerType, -1);
  EXPECT_EQ(fire->nSequence, 1);
  EXPECT_EQ(fire->nDetectRegionNum, 1);
  EXPECT_EQ(fire->nCount, 3u);
  EXPECT_EQ(fire->nSourceIndex, 2);
  EXPECT_STREQ(fire->szSourceDevice, "cam-2");
  EXPECT_STREQ(fire->stuTrafficCar.deviceAddress, "road");
  EXPECT_STREQ(fire->stuCommInfo.country, "CN");

  Parsed<DEV_EVENT_SMOKE_DETECTION_INFO> smoke("SmokeDetection", J(R"({"RuleID":5,"Position":[1,2,3],
      "Sequence":2})"), in);
  EXPECT_EQ(smoke->stuHead.nRuleID, 5u);
  EXPECT_EQ(smoke->nPosition[2], 3);
  EXPECT_EQ(smoke->nSequence, -1);

  Parsed<DEV_EVENT_PHONE_CALL_DETECT_INFO> single("PhoneCallDetect", J(R"({"Object":{"SerialUUID":"one"}})"), in);
  EXPECT_EQ(single->nSerialUUIDCount, 1);
  EXPECT_STREQ(single->szSerialUUID[0], "one");
  Json::Value data(Json::objectValue);
  data["Objects"] = Repeat(R"({"SerialUUID":"0123456789abcdefghijklmn"})", 130);
  Parsed<DEV_EVENT_PHONE_CALL_DETECT_INFO> many("PhoneCallDetect", data, in);
  EXPECT_EQ(many->nObjectNum, 128);
  EXPECT_EQ(many->nSerialUUIDCount, 128);
  EXPECT_STREQ(many->szSerialUUID[127], "0123456789abcdefghijk");
}

}  // namespace
