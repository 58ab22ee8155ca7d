// Line and region crossing records, the radar records (by offset: they hold
// no pointer), and the open-intelligence record with its nested payloads.
#include <gtest/gtest.h>

#include <string>

#include "EventParserTable.h"
#include "EventTestKit.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/OpenIntelliEvent.h"

namespace {

using evtest::At;
using evtest::EventFrameInputs;
using evtest::Record;
using evtest::TextAt;

TEST(CrossLine, BodyPointsDirectionHumansLevelAndExtension) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"Object":{"ObjectID":4},"DetectLine":[[1,2],[3],[5,6]],"Track":[[9,10]],
      "Direction":"righttoleft","Class":"Normal","SceneImage":{"Width":640},"RuleID":12,
      "Level":3,"Position":[1,2,3],"VisibleHFOV":60,"CurChannelVFOV":30,"Extension":{"EventLongID":"X-1"}})");
  for (int i = 0; i < 120; ++i) data["Humans"].append(i == 1 ? Json::Value() : J(R"({"ObjectID":7,"UniformStyle":2})"));
  data["Humans"][2]["UniformStyle"] = 1;
  Record<DEV_EVENT_CROSSLINE_INFO> r(2);
  ParseCrossLineDetectionInfo(data, 2, 5, 9, "dev-a", &in.header, r.get());
  EXPECT_EQ(r->stuHead.nChannelID, 3);
  EXPECT_STREQ(r->stuHead.szName, "rule one");
  EXPECT_EQ(r->stuHead.UTC.millisecond, 250);
  EXPECT_EQ(r->stuObject.objectId, 4);
  EXPECT_EQ(r->nDetectLineNum, 2);
  EXPECT_EQ(r->stuDetectLine[1].x, 0);
  EXPECT_EQ(r->stuDetectLine[2].x, 5);
  EXPECT_EQ(r->nTrackNum, 1);
  EXPECT_EQ(r->stuTrack[0].y, 10);
  EXPECT_EQ(r->bDirection, 1);
  EXPECT_EQ(r->emClass, 7);
  EXPECT_EQ(r->stuSceneImage.width, 640u);
  EXPECT_EQ(r->nRuleID, 12u);
  EXPECT_EQ(r->bEventAction, 2);
  EXPECT_EQ(r->nSourceIndex, 5);
  EXPECT_EQ(r->nCount, 9u);
  EXPECT_STREQ(r->szSourceDevice, "dev-a");
  EXPECT_EQ(r->nHumanNum, 100);
  EXPECT_EQ(r->stuHumans[0].nObjectID, 7u);
  EXPECT_EQ(r->stuHumans[0].emUniformStyle, 0);
  EXPECT_EQ(r->stuHumans[1].nObjectID, 0u);
  EXPECT_EQ(r->stuHumans[2].emUniformStyle, 1);
  EXPECT_EQ(r->nLevel, 3u);
  EXPECT_EQ(r->nPosition[2], 3);
  EXPECT_EQ(r->nVisibleHFOV, 60u);
  EXPECT_EQ(r->nCurChannelVFOV, 30u);
  EXPECT_STREQ(r->szEventLongID, "X-1");

  Record<DEV_EVENT_CROSSLINE_INFO> bare(2);
  ParseCrossLineDetectionInfo(J(R"({"Direction":"Up"})"), 0, -1, 0, nullptr, &in.header, bare.get());
  EXPECT_EQ(bare->nLevel, 0xFFFFFFFFu);
  EXPECT_EQ(bare->bDirection, 0);
  EXPECT_STREQ(bare->szSourceDevice, "");
}

TEST(CrossLineEx, FloatPtsObjectsAndFailure) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Record<DEV_EVENT_CROSSLINE_EX_INFO> r(337);
  EXPECT_TRUE(ParseCrossLineDetectionExInfo(J(R"({"Object":{"ObjectID":1,"Person":{"Stature":180}},
      "Objects":[{"ObjectID":2,"Image":{"FilePath":"/p.jpg"}},{"ObjectID":3}],"Extension":{"EventLongID":"no"}})"),
                                            1, 0, 0, nullptr, &in.header, r.get()));
  EXPECT_FLOAT_EQ(r->fPTS, 1.5f);
  EXPECT_EQ(r->stuObject.stature, 180);
  ASSERT_EQ(r->nObjectNum, 2);
  EXPECT_STREQ(r->pstuObjects[0].image.filePath, "/p.jpg");
  EXPECT_EQ(r->pstuObjects[1].objectId, 3);

  Record<DEV_EVENT_CROSSLINE_EX_INFO> empty(337);
  EXPECT_TRUE(ParseCrossLineDetectionExInfo(J(R"({"Objects":[]})"), 1, 0, 0, nullptr, &in.header, empty.get()));
  EXPECT_EQ(empty->nObjectNum, 0);
  EXPECT_EQ(empty->pstuObjects, nullptr);

  tamblix::HeapBlockHook hook;
  Record<DEV_EVENT_CROSSLINE_EX_INFO> failed(337);
  hook.FailNth(1);
  EXPECT_FALSE(ParseCrossLineDetectionExInfo(J(R"({"Objects":[{},{}]})"), 1, 0, 0, nullptr, &in.header,
                                             failed.get()));
  EXPECT_EQ(failed->nObjectNum, 0);
  EXPECT_EQ(failed->pstuObjects, nullptr);
}

TEST(OpenCrossLine, HeaderGroupAndImagesFromThePayload) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Record<DEV_EVENT_CROSSLINE_INFO> r(2);
  ParseOpenCrossLineInfo(J(R"({"Name":"open line","EventID":4,"GroupID":7,"CountInGroup":2,"SourceDevice":"s",
      "Count":5,"Extension":{"EventLongID":"E"}})"),
                         r.get(), &in.transfer, &in.snapFlags);
  EXPECT_STREQ(r->stuHead.szName, "open line");
  EXPECT_EQ(r->stuHead.nChannelID, 0);
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 7u);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 2);
  EXPECT_EQ(r->byRepeat, 5);
  EXPECT_EQ(r->dwSnapFlags, 0x11u);
  EXPECT_EQ(r->bEventAction, 0);
  EXPECT_EQ(r->nSourceIndex, -1);
  EXPECT_EQ(r->nCount, 5u);
  EXPECT_STREQ(r->szSourceDevice, "s");
  EXPECT_STREQ(r->szEventLongID, "E");
  ASSERT_EQ(r->nImageInfoNum, 3);
  EXPECT_EQ(r->pstuImageInfo[2].nOffset, 2000u);
}

TEST(CrossRegion, PackedPointsTablesTracksBoatsAndVehicle) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"RuleID":3,"Track":[[1,2],null,[3,4]],"DetectRegion":[[5,6],[7]],
      "Direction":"LEAVE","Action":"Inside","Objects":[{"ObjectID":1},{"ObjectID":2}],
      "Tracks":[null,[[1,2],[2,3]]],"Class":"ATM","PresetID":5,"Custom":{"CargoChannelInfo":[1.5,2.5]},
      "Humans":[null,{"ObjectID":3}],"Vehicle":{"ObjectID":8},"TriggerType":4,"Mark":2,"Sequence":1,
      "TrafficCar":{"PlateNumber":"P1","DetailedAddress":"far"},"CommInfo":{"Country":"DE"},"AbsPosition":[1,2],
      "FocusPosition":2.25,"HFovValue":45,"RealEventType":"CrossRegion","Extension":{"EventLongID":"L"}})");
  for (int i = 0; i < 120; ++i) data["BoatObjects"].append(J(R"({"ObjectID":9,"Boat":{"Distance":-4},"Action":"Stay"})"));
  Record<DEV_EVENT_CROSSREGION_INFO> r(3);
  ParseCrossRegionInfo(data, 1, 2, 3, "dev", &in.header, r.get());
  EXPECT_EQ(r->stuHead.nEventID, 77);
  EXPECT_EQ(r->nRuleID, 3u);
  EXPECT_EQ(r->nTrackNum, 2);
  EXPECT_EQ(r->stuTrack[1].x, 3);  // packed
  EXPECT_EQ(r->nDetectRegionNum, 1);
  EXPECT_EQ(r->bDirection, 1);
  EXPECT_EQ(r->bActionType, 2);
  EXPECT_EQ(r->nObjectNum, 2);
  EXPECT_EQ(r->nTrackListNum, 1);  // the first present track is track 0
  EXPECT_EQ(r->stuTracks[0].nPointNum, 2);
  EXPECT_EQ(r->emClass, 9);
  EXPECT_EQ(r->nPresetID, 5);
  EXPECT_EQ(r->nCargoChannelNum, 2);
  EXPECT_FLOAT_EQ(r->fCargoChannelInfo[1], 2.5f);
  EXPECT_EQ(r->nHumanNum, 2);
  EXPECT_EQ(r->stuHumans[0].nObjectID, 0u);
  EXPECT_EQ(r->stuHumans[1].nObjectID, 3u);
  EXPECT_EQ(r->stuVehicle.objectId, 8);
  EXPECT_EQ(r->nTriggerType, -1);
  EXPECT_EQ(r->nMark, 2);
  EXPECT_EQ(r->nSequence, 1);
  EXPECT_STREQ(r->stuTrafficCar.plateNumber, "P1");
  EXPECT_STREQ(r->stuTrafficCar.detailedAddress, "far");
  EXPECT_STREQ(r->stuCommInfo.country, "DE");
  EXPECT_EQ(r->nAbsPosition[1], 2);
  EXPECT_EQ(r->nAbsPosition[2], 0);
  EXPECT_EQ(r->dFocusPosition, 2.25);
  EXPECT_EQ(r->nHFovValue, 45);
  EXPECT_STREQ(r->szRealEventType, "CrossRegion");
  EXPECT_STREQ(r->szEventLongID, "L");
  EXPECT_EQ(r->nBoatNum, 100);
  EXPECT_EQ(r->stuBoats[99].nDistance, -4);
  EXPECT_EQ(r->stuBoats[99].emAction, 3);
  EXPECT_STREQ(r->szSourceDevice, "dev");
  EXPECT_EQ(r->bEventAction, 1);

  Record<DEV_EVENT_CROSSREGION_INFO> unknown(3);
  ParseCrossRegionInfo(J(R"({"Direction":"Sideways","Sequence":2})"), 0, -1, 0, nullptr, &in.header, unknown.get());
  EXPECT_EQ(unknown->bDirection, 0);
  EXPECT_EQ(unknown->nSequence, -1);
  EXPECT_EQ(unknown->nTriggerType, -1);
}

TEST(RadarEvents, ByOffset) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"RuleID":4,"Class":"RadarDetect","GroupID":8,"PresetID":2,"DetectRegion":[[1,2],[2,3]],
      "SceneImage":{"Offset":5,"FilePath":"/r.jpg"},"Objects":[{"ObjectID":1,"ObjectType":"Vehicle"}],
      "AlarmLevel":"high","AlarmChannel":3,"AlarmType":"Warning","Speed":50,"TrackID":7,"AlarmFlag":1})");
  for (int i = 0; i < 12; ++i) data["SceneImageEx"].append(J(R"({"Length":10})"));
  for (int i = 0; i < 300; ++i) data["RFIDCardInfo"].append(J(R"({"CardId":"card"})"));
  Record<DEV_EVENT_RADAR_LINE_DETECTION_INFO> line(660);
  EventAction stop = 2;
  ASSERT_TRUE(ParseRadarLineDetectionInfo(data, line.get(), &in.group, &in.header, &stop));
  const void* p = line.get();
  EXPECT_EQ(At<int32_t>(p, 0), 3);
  EXPECT_EQ(At<int32_t>(p, 4), 2);
  EXPECT_EQ(TextAt(p, 8, 128), "rule one");
  EXPECT_EQ(At<double>(p, 136), 1.5);
  EXPECT_EQ(At<int32_t>(p, 180), 77);
  EXPECT_EQ(At<uint32_t>(p, 184), 4u);
  EXPECT_EQ(At<int32_t>(p, 188), 59);
  EXPECT_EQ(At<uint32_t>(p, 192 + 40), 8u);
  EXPECT_EQ(At<uint8_t>(p, 192), 0);  // absent keys write 0
  EXPECT_EQ(in.group.nGroupID, 8u);
  EXPECT_EQ(At<int32_t>(p, 236), 1);
  EXPECT_EQ(At<int32_t>(p, 240 + 4), 2);
  EXPECT_EQ(At<uint32_t>(p, 103440), 2u);
  EXPECT_EQ(At<int32_t>(p, 103444), 2);
  EXPECT_EQ(At<int16_t>(p, 103448 + 4), 2);
  EXPECT_EQ(At<uint32_t>(p, 103528), 5u);
  EXPECT_EQ(TextAt(p, 103528 + 16, 260), "/r.jpg");
  EXPECT_EQ(TextAt(p, 104316, 16), "high");
  EXPECT_EQ(At<int32_t>(p, 104332), 3);
  EXPECT_EQ(At<uint32_t>(p, 104336 + 788 * 9 + 4), 10u);
  EXPECT_EQ(At<int32_t>(p, 112216), 10);
  EXPECT_EQ(At<int32_t>(p, 112220), 2);

  Record<DEV_EVENT_RADAR_REGION_DETECTION_INFO> region(661);
  ASSERT_TRUE(ParseRadarRegionDetectionInfo(data, region.get(), &in.group, &in.header, &stop));
  const void* q = region.get();
  EXPECT_EQ(At<int32_t>(q, 104316), 2);
  EXPECT_EQ(TextAt(q, 104320, 16), "high");
  EXPECT_EQ(At<int32_t>(q, 104336), 3);
  EXPECT_EQ(At<int32_t>(q, 104340), 256);
  EXPECT_EQ(TextAt(q, 104344 + 152 * 255, 24), "card");
  EXPECT_EQ(At<int32_t>(q, 151136), 10);
  EXPECT_EQ(At<int32_t>(q, 151140), 50);
  EXPECT_EQ(At<int32_t>(q, 151144), 7);
  EXPECT_EQ(At<int32_t>(q, 151152), 1);
  EXPECT_FALSE(ParseRadarLineDetectionInfo(data, nullptr, &in.group, &in.header, &stop));
}

TEST(UnreachedRegionReaders, RegionObjectsAndSceneMark) {
  EventFrameInputs in = EventFrameInputs::Typical();
  DEV_EVENT_REGION_OBJECTS_INFO* objects = tamblix::AllocRecord<DEV_EVENT_REGION_OBJECTS_INFO>();
  ParseRegionObjectsInfo(J(R"({"Class":7,"IndexInGroup":3,"Objects":[{"ObjectID":2,"Image":{"FilePath":"/x"}}],
      "DetectRegion":[[1,2],[3],[4,5]],"Count":2.5,"PresetID":6})"),
                         1, &in.header, objects);
  EXPECT_EQ(objects->nChannelID, 3);
  EXPECT_EQ(objects->nEventID, 77);
  EXPECT_EQ(objects->nAction, 1);
  EXPECT_EQ(objects->emClass, 0);
  EXPECT_EQ(objects->nCountInGroup, 1);
  EXPECT_EQ(objects->nIndexInGroup, 3);
  EXPECT_EQ(objects->nObjectNum, 1);
  EXPECT_EQ(objects->nDetectRegionNum, 3);
  EXPECT_EQ(objects->stuDetectRegion[2].y, 5);
  EXPECT_EQ(objects->nCount, 0);
  EXPECT_EQ(objects->nPresetID, 6);
  ReleaseRegionObjectsInfo(objects);
  tamblix::FreeBlock(objects);

  DEV_EVENT_SCENE_MARK_INFO mark{};
  ParseSceneMarkInfo(J(R"({"Name":"m","RuleID":1,"Class":"City","SceneType":5,"Mark":0.5,"CrossPoint":[3,4],
      "Mask":{"ColNum":2,"Offset":3,"Length":4}})"),
                     2, &in.header, &mark);
  EXPECT_EQ(TextAt(&mark, 8, 128), "m");
  EXPECT_EQ(At<int32_t>(&mark, 4), 2);
  EXPECT_EQ(At<int32_t>(&mark, 188), 25);
  EXPECT_EQ(At<int32_t>(&mark, 192), 0);
  EXPECT_EQ(At<double>(&mark, 200), 0.5);
  EXPECT_EQ(At<int16_t>(&mark, 210), 4);
  EXPECT_EQ(At<int32_t>(&mark, 220), 4);
}

TEST(OpenIntelli, NestedRecordByRuleType) {
  EventFrameInputs in = EventFrameInputs::Typical();
  tamblix::HeapBlockHook hook;
  {
    Record<DEV_EVENT_OPEN_INTELLI_INFO> r(925);
    ParseOpenIntelliInfo(J(R"({"OpenCode":"c1","OpenName":"crossing","RuleType":"CrossRegionDetection",
        "OpenData":{"Name":"inner","PTS":4.5,"UTC":3600,"EventID":12,"CountInGroup":3,"IndexInGroup":1,"GroupID":44,
                    "Object":{"Image":{"FilePath":"/i.jpg"}}},
        "UserData":{"AlarmId":7}})"),
                         r.get(), &in.header, &in.transfer, &in.snapFlags, &in.action);
    EXPECT_EQ(r->nChannelID, 3);
    EXPECT_EQ(r->nAction, 1);
    EXPECT_STREQ(r->szOpenCode, "c1");
    EXPECT_EQ(r->nAlarmId, 7);
    auto* region = static_cast<DEV_EVENT_CROSSREGION_INFO*>(r->pstuOpenData);
    ASSERT_NE(region, nullptr);
    EXPECT_STREQ(region->stuHead.szName, "inner");
    EXPECT_EQ(region->stuHead.nEventID, 12);
    EXPECT_EQ(region->stuHead.UTC.hour, 1);
    EXPECT_EQ(region->bEventAction, 0);
    EXPECT_EQ(region->stuGroupInfo.nCountInGroup, 3);
    EXPECT_EQ(region->stuGroupInfo.nGroupID, 44u);
    EXPECT_EQ(region->byRepeat, 5);
    EXPECT_EQ(region->dwSnapFlags, 0x11u);
    EXPECT_EQ(region->nImageInfoNum, 3);
    EXPECT_STREQ(region->stuObject.image.filePath, "/i.jpg");
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);

  struct Case {
    const char* ruleType;
    bool nested;
  } cases[] = {{"CrossLineDetection", true}, {"StayDetection", true}, {"ObjectNumDetection", true},
               {"FaceDetection", false},     {"", false},             {"crosslinedetection", false}};
  for (const Case& c : cases) {
    Json::Value data = J(R"({"OpenData":{"Object":{"Image":{"FilePath":"/o.jpg"}},"Number":3}})");
    if (c.ruleType[0] != '\0') data["RuleType"] = c.ruleType;
    Record<DEV_EVENT_OPEN_INTELLI_INFO> r(925);
    ParseOpenIntelliInfo(data, r.get(), &in.header, &in.transfer, &in.snapFlags, &in.action);
    EXPECT_EQ(r->pstuOpenData != nullptr, c.nested) << c.ruleType;
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(OpenIntelli, ObjectsAttributesAndFailedNestedRecord) {
  EventFrameInputs in = EventFrameInputs::Typical();
  Json::Value data = J(R"({"RuleType":"StayDetection"})");
  for (int i = 0; i < 150; ++i) data["Objects"].append(J(R"({"ObjectId":5,"BoundingBox":[1,2,3,4],"ObjectTypeName":"cup"})"));
  for (int j = 0; j < 200; ++j) data["Objects"][0]["ObjectAttribute"].append(J(R"({"AttrTypeName":"colour","AttrValueName":"red"})"));
  tamblix::HeapBlockHook hook;
  Record<DEV_EVENT_OPEN_INTELLI_INFO> r(925);
  hook.FailNth(1);  // the nested record
  ParseOpenIntelliInfo(data, r.get(), &in.header, &in.transfer, &in.snapFlags, &in.action);
  EXPECT_EQ(r->pstuOpenData, nullptr);
  EXPECT_EQ(r->nObjectNum, 100);
  EXPECT_EQ(r->stuObjects[99].stuBoundingBox.v[3], 4);
  EXPECT_STREQ(r->stuObjects[0].szObjectTypeName, "cup");
  EXPECT_EQ(r->stuObjects[0].nAttributeNum, 128);
  EXPECT_STREQ(r->stuObjects[0].stuAttributes[127].szTypeName, "colour");
  EXPECT_STREQ(r->stuObjects[0].stuAttributes[127].szValueName, "colour");  // kept as the devices' readers take it
  EXPECT_EQ(r->nAlarmId, 0);
}

TEST(OpenCrossRegion, FailedImageCopyLeavesNoCount) {
  EventFrameInputs in = EventFrameInputs::Typical();
  tamblix::HeapBlockHook hook;
  Record<DEV_EVENT_CROSSREGION_INFO> r(3);
  hook.FailNth(1);
  ParseOpenCrossRegionInfo(J(R"({"Count":true})"), r.get(), &in.transfer, &in.snapFlags);
  EXPECT_EQ(r->pstuImageInfo, nullptr);
  EXPECT_EQ(r->nImageInfoNum, 0);
  EXPECT_EQ(r->nCount, 1u);
}

}  // namespace
