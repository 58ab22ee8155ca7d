// Package, goods, object and X-ray unpacking records; alarm accessories,
// wireless modules and terminals; people, crowd and video-quality records;
// the standalone traffic parse functions; and the single-event entry.
// Pointer-free records by offset, the others by field.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AnalysisEventTestKit.h"
#include "Utils/EventTypeRegistry.h"
#include "protocol/events/AccessoryTerminalEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/GoodsObjectEvents.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/SingleEventParser.h"
#include "protocol/events/TrafficStandaloneEvents.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Parsed;
using evtest::TextAt;
using evtest::ZeroAt;

Json::Value Repeat(const std::string& element, int n) {
  Json::Value list(Json::arrayValue);
  for (int i = 0; i < n; ++i) list.append(J(element));
  return list;
}

// Package, goods and objects.

TEST(Packages, PackedRegionGroupFromTheReplyAndSimpleObjects) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"Class":"Traffic","DetectRegion":[[1,2],[3],[5,6]],"PresetID":4,"CountInGroup":3})");
  data["Objects"] = Repeat(R"({"ObjectID":5,"BoundingBox":[1,2,3,4]})", 130);
  for (const char* name : {"PackBrokenDetection", "PackLandDetection", "PackOpenDetection"}) {
    Parsed<DEV_EVENT_PACK_BROKEN_DETECTION_INFO> r(name, data, in);
    const void* p = r.get();
    EXPECT_EQ(At<int32_t>(p, 4), 1) << name;
    EXPECT_EQ(TextAt(p, 8, 128), "rule one");
    EXPECT_EQ(At<int32_t>(p, 144), 6);
    EXPECT_EQ(At<int32_t>(p, 148), 2024);
    EXPECT_EQ(At<int32_t>(p, 184), 77);
    EXPECT_EQ(At<uint32_t>(p, 192 + 40), 900u);  // no "GroupID": the reply's stays
    EXPECT_EQ(At<uint8_t>(p, 192), 3);
    EXPECT_EQ(At<uint8_t>(p, 193), 0);  // absent index: 0
    EXPECT_EQ(At<int32_t>(p, 236), 2);
    EXPECT_EQ(At<int16_t>(p, 240 + 4), 5);
    EXPECT_EQ(At<int32_t>(p, 320), 128);
    EXPECT_EQ(At<uint32_t>(p, 324 + 127 * 1052), 5u);
    EXPECT_EQ(At<int32_t>(p, 324 + 127 * 1052 + 8 + 12), 4);
    EXPECT_EQ(At<int32_t>(p, 134980), 4);
  }
}

TEST(Goods, ObjectTypeAndSceneFlagByOffset) {
  Parsed<DEV_EVENT_GOODS_DETECTION_INFO> key("GoodsDetection", J(R"({"Name":"desk","RuleID":1,"PresetID":2,
      "GroupID":3,"ObjectType":"Key","SceneImage":{"Offset":4}})"));
  const void* p = key.get();
  EXPECT_EQ(TextAt(p, 8, 128), "desk");
  EXPECT_EQ(At<uint32_t>(p, 184), 1u);
  EXPECT_EQ(At<uint32_t>(p, 188), 2u);
  EXPECT_EQ(At<uint32_t>(p, 192 + 40), 3u);
  EXPECT_EQ(At<uint32_t>(p, 236), 4u);
  EXPECT_EQ(At<int32_t>(p, 1024), 1);
  EXPECT_EQ(At<int32_t>(p, 1028), 2);
  Parsed<DEV_EVENT_GOODS_DETECTION_INFO> bare("GoodsDetection", J("{}"));
  EXPECT_EQ(At<int32_t>(bare.get(), 1024), 0);
}

TEST(AnythingDetect, GeneralObjectsOnTheHeapCappedAndNoneForAnEmptyList) {
  Parsed<DEV_EVENT_ANYTHING_DETECT_INFO> none("AnythingDetect", J(R"({"Objects":[]})"));
  EXPECT_EQ(none->nObjectNum, 0);
  EXPECT_EQ(none->pstuObjects, nullptr);

  Parsed<DEV_EVENT_ANYTHING_DETECT_INFO> one("AnythingDetect", J(R"({"Class":"Traffic","RuleID":2,"Objects":[
      {"ObjectID":7,"GEObjectType":{"TypeIndex":3,"TypeName":"box"},"Action":"Rename","MainColor":[1,2,3,300],
       "Image":{"Offset":1,"Length":2,"Width":3,"Height":4,"FilePath":"/g.jpg"},
       "CurrentTimeStamp":{"UTC":1700000000,"UTCMS":5}}]})"));
  ASSERT_NE(one->pstuObjects, nullptr);
  EXPECT_EQ(one->emClass, 6);
  const GeObject& o = one->pstuObjects[0];
  EXPECT_EQ(o.objectId, 7u);
  EXPECT_EQ(o.typeIndex, 3u);
  EXPECT_STREQ(o.typeName, "box");
  EXPECT_EQ(o.action, 8);
  EXPECT_EQ(o.mainColorGiven, 1);
  EXPECT_EQ(o.mainColor[3], 300 & 0xFF);
  EXPECT_EQ(o.imageHeight, 4);
  EXPECT_EQ(o.imageWidth, 3);
  EXPECT_STREQ(o.imageFilePath, "/g.jpg");

  Json::Value data = J("{}");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 1500);
  Parsed<DEV_EVENT_ANYTHING_DETECT_INFO> huge("AnythingDetect", data);
  EXPECT_EQ(huge->nObjectNum, 1024);
}

TEST(AnythingDetect, AFailedArrayLeavesNoPointerAndCountZero) {
  evtest::SweepAllocationFailures<DEV_EVENT_ANYTHING_DETECT_INFO>(
      0x33f,
      [](DEV_EVENT_ANYTHING_DETECT_INFO* r) {
        EventFrameInputs in = EventFrameInputs::Typical();
        ParseAnythingDetectInfo(J(R"({"RuleID":2,"Objects":[{"ObjectID":1},{"ObjectID":2}]})"), r, &in.group,
                                &in.header, &in.action);
      },
      [](const DEV_EVENT_ANYTHING_DETECT_INFO& r) {
        EXPECT_EQ(r.pstuObjects == nullptr, r.nObjectNum == 0);
        if (r.pstuObjects != nullptr) {
          EXPECT_EQ(r.pstuObjects[1].objectId, 2u);
        }
        EXPECT_EQ(r.nRuleID, 2u);
      });
}

TEST(PlacementAndRemoval, TheTwoClassTablesSideBySideAndTheUtcOnlyWhenSent) {
  const char* text = R"({"Name":"shelf","Class":"ConveyorBlock","RuleID":2,"PreRecord":3,"Object":{"ObjectID":4},
      "SceneImage":{"IndexInData":5},"Objects":[{"ObjectID":6}]})";
  Parsed<DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO> placement("ObjectPlacementDetection", J(text));
  Parsed<DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO> removal("ObjectRemovalDetection", J(text));
  EXPECT_EQ(placement->emClass, 69);  // analysis class table
  EXPECT_EQ(removal->emClass, 66);    // secondary class table
  EXPECT_STREQ(placement->szName, "shelf");
  EXPECT_EQ(placement->nRuleID, 2u);
  EXPECT_EQ(placement->nPreRecord, 3u);
  EXPECT_EQ(placement->stuObject.objectId, 4);
  EXPECT_EQ(placement->stuSceneImage.indexInData, 5u);
  EXPECT_EQ(placement->nObjectNum, 1);
  EXPECT_EQ(placement->dwSnapFlags, 0x11u);
  EXPECT_EQ(placement->UTC.year, 0);  // no "UTC" in Data
  EXPECT_EQ(placement->PTS, 0.0);

  Parsed<DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO> timed("ObjectPlacementDetection", J(R"({"UTC":1,"PTS":2.5,
      "UTCMS":3,"EventID":4})"));
  EXPECT_EQ(timed->UTC.year, 2024);  // the frame's time
  EXPECT_DOUBLE_EQ(timed->PTS, 2.5);
  EXPECT_EQ(timed->nUTCMS, 3u);
  EXPECT_EQ(timed->nEventID, 4u);
}

TEST(TrashWithoutCover, SecondaryClassGroupMembersAndTheFramesImagesStay) {
  evtest::Record<DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO> r(0x373);
  EventFrameInputs in = EventFrameInputs::Typical();
  r->nImageInfoNum = 1;
  r->stuImageInfo[0].nOffset = 42;
  Json::Value data = J(R"({"Class":"Traffic","RuleID":1,"GroupID":2,"PresetID":3,"SceneImage":{"Offset":4}})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 130);
  ParseTrashWithoutCoverDetectionInfo(data, r.get(), &in.header, &in.action);
  EXPECT_EQ(r->emClass, 2);
  EXPECT_EQ(r->nGroupID, 2);
  EXPECT_EQ(r->nPresetID, 3);
  EXPECT_EQ(r->nObjectNum, 128);
  EXPECT_EQ(r->stuSceneImage.offset, 4u);
  EXPECT_EQ(r->nImageInfoNum, 1);
  EXPECT_EQ(r->stuImageInfo[0].nOffset, 42u);
  EXPECT_EQ(in.group.nGroupID, 900u);  // the reply's group is not touched
}

TEST(XRayUnpacking, CheckInfoContrabandNamesAndTheProcessModeRange) {
  Json::Value data = J(R"({"Name":"gate","Class":"XRay","CheckInfo":{"UTC":1700000000,"UTCMS":5,
      "PackageTag":"bag-1","RelatedImage":[{"ImageType":2,"Offset":3,"Length":4}],"AlarmTime":6,
      "IdentityInfo":{"CitizenName":"Li","Sex":"Female","CitizenIDNo":"110","Age":30},"ProcessMode":7,
      "Checker":"Wu","AlarmLocation":"hall"}})");
  Json::Value classes(Json::arrayValue);
  classes.append("Gun");
  classes.append("Trumpet");
  for (int i = 0; i < 68; ++i) classes.append("Knife");
  data["CheckInfo"]["ContrabandClass"] = classes;
  Parsed<DEV_EVENT_XRAY_UNPACKING_CHECK_INFO> r("XRayUnpackingCheck", data);
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 0), 3);
  EXPECT_EQ(At<int32_t>(p, 4), 1);
  EXPECT_EQ(TextAt(p, 8, 128), "gate");
  EXPECT_EQ(TextAt(p, 136, 16), "XRay");
  EXPECT_DOUBLE_EQ(At<double>(p, 152), 1.5);
  EXPECT_EQ(At<uint32_t>(p, 160), 1700000000u);
  EXPECT_EQ(At<uint32_t>(p, 164), 5u);
  EXPECT_EQ(TextAt(p, 168, 32), "bag-1");
  EXPECT_EQ(At<uint32_t>(p, 200), 2u);
  EXPECT_EQ(At<uint32_t>(p, 208), 4u);
  EXPECT_EQ(At<int32_t>(p, 9160), 1);
  EXPECT_EQ(At<uint32_t>(p, 9164), 6u);
  EXPECT_EQ(TextAt(p, 9168, 128), "Li");
  EXPECT_EQ(At<int32_t>(p, 9296), 2);
  EXPECT_EQ(TextAt(p, 9300, 20), "110");
  EXPECT_EQ(At<uint32_t>(p, 9320), 30u);
  EXPECT_EQ(At<int32_t>(p, 10348), 64);
  EXPECT_EQ(At<int32_t>(p, 10352), -1);  // 6 is out of range
  EXPECT_EQ(TextAt(p, 10356, 128), "Wu");
  EXPECT_EQ(TextAt(p, 10484, 256), "hall");
  EXPECT_EQ(At<int32_t>(p, 10740), 3);
  EXPECT_EQ(At<int32_t>(p, 10744), 0);
  EXPECT_EQ(TextAt(p, 11508, 32), "");         // a known class keeps no text
  EXPECT_EQ(TextAt(p, 11508 + 288, 32), "Trumpet");  // an unknown one keeps its name
  EXPECT_EQ(At<int32_t>(p, 10740 + 63 * 4), 1);
  EXPECT_EQ(At<int32_t>(p, 30196), 77);

  Parsed<DEV_EVENT_XRAY_UNPACKING_CHECK_INFO> bare("XRayUnpackingCheck", J(R"({"Name":"gate"})"));
  EXPECT_TRUE(ZeroAt(bare.get(), 160, 30196 - 160));
  Parsed<DEV_EVENT_XRAY_UNPACKING_CHECK_INFO> mode("XRayUnpackingCheck", J(R"({"CheckInfo":{"ProcessMode":5}})"));
  EXPECT_EQ(At<int32_t>(mode.get(), 10352), 5);
}

// Alarm accessories, wireless modules and terminals.

TEST(Accessories, HeaderStatusTablesAndSensingMethods) {
  Parsed<DEV_EVENT_ALARM_ACCESSORY_INFO> accessory("AlarmAccessory", J(R"({"Name":"box","Class":"Alarm",
      "SenseMethod":"GasSensor","Status":"ExtInputAlarm","SN":"sn-1"})"));
  const void* p = accessory.get();
  EXPECT_EQ(TextAt(p, 8, 128), "box");
  EXPECT_EQ(TextAt(p, 136, 16), "Alarm");
  EXPECT_DOUBLE_EQ(At<double>(p, 152), 1.5);
  EXPECT_EQ(At<int32_t>(p, 160 + 24), 250);  // milliseconds
  EXPECT_EQ(At<int32_t>(p, 196), 2);
  EXPECT_EQ(At<int32_t>(p, 200), 2);
  EXPECT_EQ(TextAt(p, 204, 32), "sn-1");

  Parsed<DEV_EVENT_WIRELESS_DEV_LOW_POWER_INFO> low("WireLessDevLowPower", J(R"({"LowPower":true,"Type":"AlarmBell",
      "Percent":12.5,"Status":"batabnormal"})"));
  p = low.get();
  EXPECT_EQ(At<int32_t>(p, 196), 1);
  EXPECT_EQ(At<int32_t>(p, 200), 5);
  EXPECT_EQ(At<int32_t>(p, 204), 0);  // absent sensing method leaves the field
  EXPECT_FLOAT_EQ(At<float>(p, 208), 12.5f);
  EXPECT_EQ(At<int32_t>(p, 244), 0);

  for (const auto& [method, expected] : std::vector<std::pair<const char*, int>>{
           {nullptr, -1}, {"GasSensor", 2}, {"gassensor", 2}, {"NoSuchSensor", -1}}) {
    Json::Value data = J(R"({"Status":"Fault"})");
    if (method != nullptr) data["SenseMethod"] = method;
    Parsed<DEV_EVENT_SENSOR_ABNORMAL_INFO> sensor("SensorAbnormal", data);
    EXPECT_EQ(At<int32_t>(sensor.get(), 232), expected) << (method ? method : "absent");
    EXPECT_EQ(At<int32_t>(sensor.get(), 228), 8);
  }

  Json::Value data = J(R"({"ACK":3,"Type":"RS-485","DevType":"Printer","Online":true,"SN":"m"})");
  data["Addr"] = Repeat("7", 40);
  Parsed<DEV_EVENT_MODULE_LOST_INFO> lost("ModuleLost", data);
  p = lost.get();
  EXPECT_EQ(At<int32_t>(p, 196), 77);
  EXPECT_EQ(At<uint32_t>(p, 200), 3u);
  EXPECT_EQ(At<int32_t>(p, 204), 2);
  EXPECT_EQ(At<int32_t>(p, 208), 12);
  EXPECT_EQ(At<int32_t>(p, 216 + 31 * 4), 7);
  EXPECT_EQ(At<int32_t>(p, 344), 32);
  EXPECT_EQ(At<int32_t>(p, 348), 1);
  EXPECT_EQ(TextAt(p, 352, 32), "m");
}

TEST(VehiclePeripheral, AlarmTypeRangeAndGpsOnlyWhenSent) {
  for (const auto& [type, expected] : std::vector<std::pair<int, int>>{{0, 0}, {7, 7}, {8, 0}}) {
    Json::Value data = J(R"({"Name":"bus","PeripheralType":"CAN","Speed":40.5,"Distance":3})");
    data["AlarmType"] = type;
    Parsed<DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO> r("VehiclePeripheralAlarm", data);
    const void* p = r.get();
    EXPECT_EQ(At<int32_t>(p, 956), expected) << type;
    EXPECT_EQ(TextAt(p, 8, 128), "bus");
    EXPECT_EQ(At<int32_t>(p, 136), 1);
    EXPECT_TRUE(ZeroAt(p, 176, 776));
    EXPECT_EQ(At<int32_t>(p, 952), 1);
    EXPECT_DOUBLE_EQ(At<double>(p, 960), 40.5);
    EXPECT_DOUBLE_EQ(At<double>(p, 968), 3.0);
  }
  Parsed<DEV_EVENT_VEHICLE_PERIPHERAL_ALARM_INFO> gps("VehiclePeripheralAlarm", J(R"({"GPS":{"Longitude":120.5}})"));
  EXPECT_FALSE(ZeroAt(gps.get(), 176, 776));
}

TEST(TalkAction, ActionFirstAndTheCallSourceBits) {
  for (const auto& [mask, expected] : std::vector<std::pair<int, int>>{{-1, 0}, {1, 1}, {6, 2}, {4, 3}, {8, 0}}) {
    Json::Value data = J(R"({"Name":"door","CallID":"c-1","Action":"Hangup","HangupReason":"HangupByZDO"})");
    if (mask >= 0) data["CallSrcMask"] = mask;
    Parsed<DEV_EVENT_DO_TALK_ACTION_INFO> r("_DoTalkAction_", data);
    const void* p = r.get();
    EXPECT_EQ(At<int32_t>(p, 252), expected) << mask;
    EXPECT_EQ(At<int32_t>(p, 0), 1);
    EXPECT_EQ(At<int32_t>(p, 4), 3);
    EXPECT_EQ(TextAt(p, 8, 128), "door");
    EXPECT_EQ(At<int32_t>(p, 180), 77);
    EXPECT_EQ(TextAt(p, 184, 64), "c-1");
    EXPECT_EQ(At<int32_t>(p, 248), 2);
    EXPECT_EQ(At<int32_t>(p, 256), 3);
  }
}

TEST(Consumption, RangesTextsAndSixImages) {
  Json::Value data = J(R"({"RealUTC":1700000000,"RecNo":2,"Type":"Exit","Status":1,"CardType":20,"UserType":8,
      "Method":48,"CardNo":"card","ReaderID":"r","UserID":"u","ErrorCode":-3,"SnapURL":"http://x","Similarity":9,
      "EventType":3,"ConsumptionAmount":100,"TransactionSerialNumber":"t","LastTransactionSerialNumber":"l"})");
  data["ImageInfo"] = Repeat(R"({"Type":6,"Offset":1,"Length":2,"Width":3,"Height":4})", 10);
  Parsed<DEV_EVENT_CONSUMPTION_EVENT_INFO> r("ConsumptionEvent", data);
  const void* p = r.get();
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");
  EXPECT_EQ(At<int32_t>(p, 184), 1);
  EXPECT_EQ(At<int32_t>(p, 188), 2023);
  EXPECT_EQ(At<uint32_t>(p, 224), 2u);
  EXPECT_EQ(At<int32_t>(p, 232), 2);
  EXPECT_EQ(At<int32_t>(p, 236), 1);
  EXPECT_EQ(At<int32_t>(p, 240), -1);
  EXPECT_EQ(At<int32_t>(p, 244), 8);
  EXPECT_EQ(At<int32_t>(p, 252), 48);
  EXPECT_EQ(TextAt(p, 256, 16), "card");
  EXPECT_EQ(TextAt(p, 304, 12), "u");
  EXPECT_EQ(At<int32_t>(p, 316), -3);
  EXPECT_EQ(At<int32_t>(p, 452), 3);
  EXPECT_EQ(At<uint32_t>(p, 456), 100u);
  EXPECT_EQ(At<int32_t>(p, 592), 6);
  EXPECT_EQ(At<int32_t>(p, 596 + 5 * 84), -1);
  EXPECT_EQ(At<uint32_t>(p, 596 + 5 * 84 + 16), 4u);
  EXPECT_EQ(TextAt(p, 1100, 128), "l");
  Parsed<DEV_EVENT_CONSUMPTION_EVENT_INFO> other("ConsumptionEvent", J(R"({"Method":49})"));
  EXPECT_EQ(At<int32_t>(other.get(), 252), 0);
  EXPECT_EQ(At<int32_t>(other.get(), 184), 0);
  EXPECT_EQ(At<int32_t>(other.get(), 236), -1);
}

// People, crowd and video quality.

TEST(BreakRuleBuilding, CameraAnglesWithoutAThreeElementPosition) {
  Parsed<DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO> two("BreakRuleBuildingDetection", J(R"({
      "CameraPtz":{"Position":[1,2],"AngelH":4,"AngelV":5},"BoundingBox":[1,2,3,4],"Class":"Traffic"})"));
  EXPECT_EQ(two->nPtzPosition[0], 0);
  EXPECT_EQ(two->nAngelH, 4u);
  EXPECT_EQ(two->nAngelV, 5u);
  EXPECT_EQ(two->stuBoundingBox.v[3], 4);
  EXPECT_EQ(two->nEventID, 77);
  EXPECT_EQ(two->emClass, 6);
  Json::Value data = J(R"({"CameraPtz":{"Position":[1,2,3]}})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 130);
  Parsed<DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO> three("BreakRuleBuildingDetection", data);
  EXPECT_EQ(three->nPtzPosition[2], 3);
  EXPECT_EQ(three->nObjectNum, 128);
}

TEST(NonMotorEntrying, EightNonMotorsAndTheFramesImagesStay) {
  evtest::Record<DEV_EVENT_NON_MOTOR_ENTRYING_INFO> r(0x30c);
  EventFrameInputs in = EventFrameInputs::Typical();
  r->nImageInfoNum = 2;
  Json::Value data = J(R"({"RuleID":3,"Sequence":4,"Class":"Traffic","SceneImage":{"Offset":5}})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 12);
  EXPECT_TRUE(ParseNonMotorEntryingInfo(data, r.get(), &in.group, &in.header, &in.action));
  const void* p = r.get();
  EXPECT_EQ(At<int32_t>(p, 184), 3);
  EXPECT_EQ(At<int32_t>(p, 188), 4);
  EXPECT_EQ(At<int32_t>(p, 192), 6);
  EXPECT_EQ(At<int32_t>(p, 196), 8);
  EXPECT_EQ(At<uint32_t>(p, 113544), 5u);
  EXPECT_EQ(At<int32_t>(p, 123036), 2);
  EXPECT_FALSE(ParseNonMotorEntryingInfo(data, nullptr, &in.group, &in.header, &in.action));
}

TEST(Scalper, GlobalSceneOnlyFromABooleanAndThePerson) {
  Parsed<DEV_EVENT_SCALPER_ALARM_INFO> number("ScalperAlarm", J(R"({"IsGlobalScene":1})"));
  EXPECT_EQ(number->bIsGlobalScene, 0);
  Parsed<DEV_EVENT_SCALPER_ALARM_INFO> r("ScalperAlarm", J(R"({"IsGlobalScene":true,"Sequence":2,"RuleID":3,
      "ImageInfo":{"Offset":1,"Width":4,"IsDetected":true,"FilePath":"/i.jpg"},"Object":{"ObjectID":5},
      "Person":{"Name":"Zhao","Sex":"female","ID":"id-1"},"Similarity":80,"Class":"Traffic","AppearTimes":4,
      "UID":"u","FeatureVersion":"f"})"));
  EXPECT_EQ(r->bIsGlobalScene, 1);
  EXPECT_STREQ(r->szName, "rule one");
  EXPECT_EQ(r->nAction, 1);
  EXPECT_EQ(r->nEventID, 77);
  EXPECT_EQ(r->nSequence, 2u);
  EXPECT_EQ(r->stuImageInfo.offset, 1);
  EXPECT_EQ(r->stuImageInfo.width, 4);
  EXPECT_EQ(r->stuImageInfo.detected, 1);
  EXPECT_STREQ(r->stuImageInfo.filePath, "/i.jpg");
  EXPECT_EQ(r->stuObject.objectId, 5);
  EXPECT_STREQ(r->stuPerson.name, "Zhao");
  EXPECT_EQ(r->stuPerson.sex, 2);
  EXPECT_STREQ(r->stuPerson.id, "id-1");
  EXPECT_EQ(r->nSimilarity, 80u);
  EXPECT_EQ(r->emClass, 6);
  EXPECT_EQ(r->nAppearTimes, 4u);
  EXPECT_STREQ(r->szFeatureVersion, "f");
}

TEST(ManLeavingAndCrowd, ListsCutAndTablesByOffset) {
  Json::Value data = J(R"({"Name":"exit","PresetID":1,"Class":"Traffic","AreaID":2,"DetectType":3,"PrevNumber":4,
      "CurrentNumber":5,"SourceID":"s"})");
  data["ManList"] = Repeat(R"({"BoundingBox":[1,2,3,4],"Stature":170})", 11);
  Parsed<DEV_EVENT_MAN_LEAVING_DETECTION_INFO> leave("ManLeavingDetection", data);
  const void* p = leave.get();
  EXPECT_EQ(TextAt(p, 8, 128), "exit");
  EXPECT_DOUBLE_EQ(At<double>(p, 136), 1.5);
  EXPECT_EQ(At<int32_t>(p, 148), 2024);
  EXPECT_EQ(At<int32_t>(p, 184), 77);
  EXPECT_EQ(At<int32_t>(p, 192), 6);
  EXPECT_EQ(At<uint32_t>(p, 208), 5u);
  EXPECT_EQ(At<int32_t>(p, 212), 10);
  EXPECT_EQ(At<int32_t>(p, 216 + 9 * 148 + 12), 4);
  EXPECT_EQ(At<int32_t>(p, 216 + 9 * 148 + 16), 170);
  EXPECT_EQ(TextAt(p, 1696, 32), "s");
  Parsed<DEV_EVENT_MAN_LEAVING_DETECTION_INFO> bad("ManLeavingDetection", J(R"({"ManList":[{"BoundingBox":[1,2,3]}]})"));
  EXPECT_TRUE(ZeroAt(bad.get(), 216, 16));  // only exactly four numbers

  Parsed<DEV_EVENT_CROWD_LEVEL_DETECTION_INFO> crowd("CrowdLevelDetection", J(R"({"Class":"Crowd","UTCMS":2,
      "DetectRegion":[[1,2],[3]],"PresetID":4,"TriggerMode":"Custom","CrowdDetectNum":5,"CrowdRankResult":6,
      "CrowdGroupName":"g"})"));
  p = crowd.get();
  EXPECT_EQ(TextAt(p, 136, 16), "Crowd");
  EXPECT_EQ(At<uint32_t>(p, 196), 2u);
  EXPECT_EQ(At<int32_t>(p, 200), 77);
  EXPECT_EQ(At<int16_t>(p, 204), 1);
  EXPECT_EQ(At<int32_t>(p, 284), 2);
  EXPECT_EQ(At<int32_t>(p, 292), 2);
  EXPECT_EQ(At<uint32_t>(p, 300), 6u);
  EXPECT_EQ(TextAt(p, 308, 128), "g");
}

TEST(AttitudeAndHeadLift, TypesAndTheSecondaryClass) {
  Json::Value data = J(R"({"Class":"Posture","UTCMS":3,"AttitudeType":"HitWall","RuleID":4})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 130);
  Parsed<DEV_EVENT_GENEAL_ATTITUDE_INFO> attitude("GenealAttitude", data);
  EXPECT_STREQ(attitude->szClass, "Posture");
  EXPECT_EQ(attitude->nObjectNum, 128);
  EXPECT_EQ(attitude->emAttitudeType, 5);
  EXPECT_EQ(attitude->nRuleID, 4u);
  EXPECT_EQ(attitude->stuSceneImage.stuImage.indexInData, 0xFFFFFFFFu);

  Parsed<DEV_EVENT_HEAD_LIFT_DETECTION_INFO> head("HeadLiftDetection", J(R"({"Class":"Traffic","UTCMS":1,
      "PresetID":2,"FaceCount":3,"HumanCount":4})"));
  const void* p = head.get();
  EXPECT_EQ(At<int32_t>(p, 136), 2);  // secondary table
  EXPECT_EQ(At<int32_t>(p, 144), 77);
  EXPECT_DOUBLE_EQ(At<double>(p, 152), 1.5);
  EXPECT_EQ(At<uint32_t>(p, 204), 4u);
}

TEST(VideoAbnormal, TypeCodesAndOnlyTheRecordsGroup) {
  for (const auto& [type, expected] : std::vector<std::pair<const char*, int>>{
           {"Cover", 2}, {"Blind", 2}, {"Loss", 0}, {"NoVideoData", 18}, {"Other", 0}, {nullptr, 255}}) {
    Json::Value data = J(R"({"GroupID":4000000000,"CountInGroup":258,"IndexInGroup":3,"Class":"Traffic",
        "SceneImage":{"Offset":9}})");
    if (type != nullptr) data["Type"] = type;
    Parsed<DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO> r("VideoAbnormalDetection", data);
    const void* p = r.get();
    EXPECT_EQ(At<uint8_t>(p, 229), expected) << (type ? type : "absent");
    EXPECT_EQ(At<uint32_t>(p, 184 + 40), 4000000000u);
    EXPECT_EQ(At<uint8_t>(p, 184), 2);
    EXPECT_EQ(At<uint8_t>(p, 185), 3);
    EXPECT_EQ(At<int32_t>(p, 504), 6);
    EXPECT_EQ(At<uint32_t>(p, 636), 9u);
  }
}

TEST(FightSmokingTumble, PackedRegionArgumentsAndImagesFromData) {
  Parsed<DEV_EVENT_FIGHT_DETECTION_INFO> fight("FightDetection", J(R"({"DetectRegion":[[1,2],[3],[5,6]],
      "Class":"Traffic","Extension":{"EventLongID":"long"},"SourceID":"s","ActionType":"MultiFight"})"));
  EXPECT_EQ(fight->nDetectRegionNum, 2);
  EXPECT_EQ(fight->stuDetectRegion[1].x, 5);
  EXPECT_EQ(fight->nSourceIndex, 2);
  EXPECT_STREQ(fight->szSourceDevice, "cam-2");
  EXPECT_EQ(fight->nCount, 3);
  EXPECT_EQ(fight->emClass, 6);
  EXPECT_STREQ(fight->szEventLongID, "long");
  EXPECT_EQ(fight->emActionType, 3);
  EXPECT_STREQ(fight->stuHead.szName, "rule one");

  Parsed<DEV_EVENT_SMOKING_DETECT_INFO> smoking("SmokingDetect", J(R"({"Name":"s","GroupID":2,"UTCMS":3,
      "Object":{"ObjectID":4,"SerialUUID":"uuid-1"},"DetectRegion":[[1,2]],"PresetID":5,"UserName":"u",
      "Image":[{"Type":"FaceImage","Offset":6,"Path":"/f.jpg"}]})"));
  EXPECT_EQ(smoking->nGroupID, 2);
  EXPECT_EQ(smoking->stuObject.objectId, 4);
  EXPECT_STREQ(smoking->szSerialUUID, "uuid-1");
  EXPECT_EQ(smoking->nDetectRegionNum, 1);
  EXPECT_EQ(smoking->nPresetID, 5u);
  EXPECT_STREQ(smoking->szUserName, "u");
  EXPECT_EQ(smoking->nImageInfoNum, 1);
  EXPECT_EQ(smoking->stuImageInfo[0].emType, 5);

  Parsed<DEV_EVENT_TUMBLE_DETECTION_INFO> tumble("TumbleDetection", J(R"({"Name":"t","UTCMS":1,"Class":"Traffic",
      "ObjectID":2,"Object":{"ObjectType":"Human","BoundingBox":[1,2,3,4],"SerialUUID":"u"}})"));
  EXPECT_STREQ(tumble->szName, "t");
  EXPECT_EQ(tumble->nAction, 1);
  EXPECT_EQ(tumble->emClass, 6);
  EXPECT_EQ(tumble->nObjectID, 2u);
  EXPECT_STREQ(tumble->szObjectType, "Human");
  EXPECT_EQ(tumble->stuBoundingBox.v[2], 3);
}

// The traffic functions that no dispatch case calls.

TEST(TrafficStandalone, AccidentGroupCarTextsAndLane) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"Name":"crash","GroupID":5,"CountInGroup":2,"Lane":3,
      "TrafficCar":{"MachineName":"m-1","RoadwayNo":"r-2","PlateNumber":"A123","Category":"Bus",
                    "Image":{"FilePath":"/c.jpg"}}})");
  data["Objects"] = Repeat(R"({"ObjectID":1})", 20);
  Parsed<DEV_EVENT_TRAFFIC_ACCIDENT_INFO> r("TrafficAccident", data, in);
  EXPECT_STREQ(r->stuHead.szName, "crash");
  EXPECT_EQ(r->nObjectNum, 16);
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 5u);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 2);
  EXPECT_EQ(r->stuGroupInfo.nIndexInGroup, 1);  // absent: the reply's stays
  EXPECT_EQ(in.group.nGroupID, 5u);
  EXPECT_EQ(r->bEventAction, 1);
  EXPECT_EQ(r->dwSnapFlags, 0x11u);
  EXPECT_STREQ(r->szMachineName, "m-1");
  EXPECT_STREQ(r->szRoadwayNo, "r-2");
  EXPECT_STREQ(r->szPlateNumber, "A123");
  EXPECT_STREQ(r->szCategory, "Bus");
  EXPECT_EQ(r->nLane, 3);
}

TEST(TrafficStandalone, ATemporaryCarThatCannotBeAllocatedSkipsTheTexts) {
  evtest::SweepAllocationFailures<DEV_EVENT_TRAFFIC_THROW_INFO>(
      0x12e,
      [](DEV_EVENT_TRAFFIC_THROW_INFO* r) {
        ParseTrafficThrowInfo(J(R"({"Lane":4,"TrafficCar":{"MachineName":"m","Image":{"FilePath":"/c.jpg"}}})"), r);
      },
      [](const DEV_EVENT_TRAFFIC_THROW_INFO& r) {
        EXPECT_EQ(r.nLane, 4);
        EXPECT_TRUE(r.szMachineName[0] == '\0' || std::strcmp(r.szMachineName, "m") == 0);
      });
}

TEST(TrafficStandalone, BackingCrossLaneJamPedestrianAndThrow) {
  EventFrameInputs in = EventFrameInputs::Typical();
  const char* text = R"({"Name":"n","Object":{"ObjectID":1},"Vehicle":{"ObjectID":2,"Category":"Truck"},"Lane":3,
      "Sequence":4,"Speed":50,"Class":"Traffic","Custom":{"GPS":{"Longitude":[120,30,0]}},"JamLenght":300,
      "StartJaming":1700000000,"AlarmInterval":6,"JamRealLength":7,"Extension":{"EventLongID":"long"},
      "TrafficCar":{"PlateNumber":"B1","CountInGroup":9,"IndexInGroup":8,"GroupID":77,"MachineName":"m",
                    "RoadwayNo":"r","Category":"Car"}})";
  Parsed<DEV_EVENT_TRAFFIC_BACKING_INFO> backing("TrafficBacking", J(text), in);
  EXPECT_EQ(backing->stuObject.objectId, 1);
  EXPECT_EQ(backing->stuVehicle.objectId, 2);
  EXPECT_EQ(backing->nLane, 3);
  EXPECT_EQ(backing->nSpeed, 50u);
  EXPECT_EQ(backing->stuResolution.nWidth, 1920);
  EXPECT_EQ(backing->emClass, 6);
  EXPECT_NE(backing->stuGPS.longitude, 0);
  EXPECT_STREQ(backing->stuTrafficCar.plateNumber, "B1");

  Parsed<DEV_EVENT_TRAFFIC_CROSS_LANE_INFO> cross("TrafficCrossLane", J(text), in);
  EXPECT_EQ(cross->stuHead.nChannelID, 3);
  EXPECT_EQ(cross->nLane, 3);
  EXPECT_EQ(cross->nSpeed, 50);
  EXPECT_EQ(cross->dwSnapFlags, 0x11u);
  EXPECT_EQ(cross->emClass, 6);

  Parsed<DEV_EVENT_TRAFFIC_JAM_INFO> jam("TrafficJam", J(text), in);
  EXPECT_EQ(jam->byJamLength, 300 & 0xFF);
  EXPECT_EQ(jam->stuStartJamingTime.year, 2023);
  EXPECT_EQ(jam->nAlarmInterval, 6);
  EXPECT_EQ(jam->nJamRealLength, 7);
  EXPECT_STREQ(jam->szEventLongID, "long");
  EXPECT_EQ(jam->stuGroupInfo.nCountInGroup, 9);  // the car's group members win
  EXPECT_EQ(jam->stuGroupInfo.nIndexInGroup, 8);
  EXPECT_EQ(jam->stuGroupInfo.nGroupID, 77u);

  Parsed<DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO> walker("TrafficPedestrain", J(text));
  EXPECT_EQ(walker->nLane, 3);
  EXPECT_STREQ(walker->szMachineName, "m");
  EXPECT_STREQ(walker->szPlateNumber, "");  // pedestrians keep two car texts only
  EXPECT_STREQ(walker->szVehicleCategory, "Truck");
  Parsed<DEV_EVENT_TRAFFIC_THROW_INFO> thrown("TrafficThrow", J(text));
  EXPECT_STREQ(thrown->szPlateNumber, "B1");
  EXPECT_STREQ(thrown->szCategory, "Car");
  EXPECT_NE(thrown->stuGPS.longitude, 0);
}

// The single-event entry.

Json::Value ManStandEvent(const char* action = "Start") {
  Json::Value event = J(R"({"Code":"ManStandDetection","Index":2,
      "Data":{"Name":"hall","PTS":3.5,"EventID":8,"ManList":[{"Center":[10,20],"Stature":170}]}})");
  if (action != nullptr) event["Action"] = action;
  return event;
}

TEST(SingleEvent, CopiesTheRecordIntoTheCallersBufferAndFreesTheRest) {
  tamblix::HeapBlockHook hook;
  std::vector<unsigned char> whole(sizeof(DEV_EVENT_MANSTAND_DETECTION_INFO), 0xEE);
  uint32_t length = 0;
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(ManStandEvent(), 525, whole.data(), whole.size(), &length),
            kSingleEventParsed);
  EXPECT_EQ(length, sizeof(DEV_EVENT_MANSTAND_DETECTION_INFO));
  EXPECT_EQ(At<int32_t>(whole.data(), 0), 2);  // channel from "Index"
  EXPECT_EQ(TextAt(whole.data(), 4, 128), "hall");  // the header from Data
  EXPECT_EQ(At<int32_t>(whole.data(), 180), 8);
  EXPECT_EQ(At<int32_t>(whole.data(), 184), 1);  // "Start"
  EXPECT_EQ(At<int32_t>(whole.data(), 188), 1);

  std::vector<unsigned char> part(200, 0xEE);
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(ManStandEvent(), 525, part.data(), 100, &length), kSingleEventParsed);
  EXPECT_EQ(length, 100u);
  EXPECT_EQ(0, std::memcmp(part.data(), whole.data(), 100));
  EXPECT_EQ(part[100], 0xEE);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(SingleEvent, EveryResult) {
  unsigned char buffer[16] = {};
  uint32_t length = 0;
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(ManStandEvent(), 525, nullptr, 10, &length), kSingleEventNoBuffer);
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(ManStandEvent(), 525, buffer, 0, &length), kSingleEventNoBuffer);

  Json::Value other = ManStandEvent();
  other["Code"] = "ManNumDetection";
  std::memset(buffer, 0xAB, sizeof buffer);
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(other, 525, buffer, sizeof buffer, &length), kSingleEventMismatch);
  EXPECT_EQ(buffer[0], 0xAB);  // untouched

  Json::Value noData = ManStandEvent();
  noData.removeMember("Data");
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(noData, 525, buffer, sizeof buffer, &length), kSingleEventMismatch);

  Json::Value cross = J(R"({"Code":"CrossLineDetection","Data":{}})");
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(cross, 2, buffer, sizeof buffer, &length), kSingleEventUnsupported);

  tamblix::HeapBlockHook hook;
  hook.FailNth(1);
  EXPECT_EQ(CReqRealPicture::ParseSingleEvent(ManStandEvent(), 525, buffer, sizeof buffer, &length),
            kSingleEventNoMemory);
}

TEST(SingleEvent, TheFiveCodesAndTheStrictActionText) {
  for (const auto& [name, code] : std::vector<std::pair<const char*, uint32_t>>{
           {"ManStandDetection", 525}, {"ManNumDetection", 526}, {"WriteOnTheBoardDetection", 668},
           {"ParkingLimitDetection", 879}, {"ParkingStatusChangeDetection", 880}}) {
    Json::Value event = J(R"({"Index":1,"Action":"Stop","Data":{"Name":"n"}})");
    event["Code"] = name;
    std::vector<unsigned char> buffer(200000);
    uint32_t length = 0;
    tamblix::HeapBlockHook hook;
    EXPECT_EQ(CReqRealPicture::ParseSingleEvent(event, code, buffer.data(), buffer.size(), &length),
              kSingleEventParsed)
        << name;
    EXPECT_GT(length, 1000u) << name;
    EXPECT_LT(length, buffer.size()) << name;
    EXPECT_EQ(hook.LiveBlocks(), 0) << name;
  }
  std::vector<unsigned char> buffer(sizeof(DEV_EVENT_MANSTAND_DETECTION_INFO));
  uint32_t length = 0;
  for (const auto& [action, expected] : std::vector<std::pair<const char*, int>>{
           {nullptr, 0}, {"Pulse", 0}, {"Stop", 2}, {"stop", 3}, {"Later", 3}}) {
    CReqRealPicture::ParseSingleEvent(ManStandEvent(action), 525, buffer.data(), buffer.size(), &length);
    EXPECT_EQ(At<int32_t>(buffer.data(), 184), expected) << (action ? action : "absent");
  }
}

}  // namespace
