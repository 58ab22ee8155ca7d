// The event list's fillers of the line and region rules and of the storage
// link: which record a cross-line event takes, and what the frame adds around
// the behaviour parsers (group, repeat, flags, the reply's images, the
// entry's values).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utils/HeapBlock.h"
#include "protocol/events/CountingFaceEvents.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/FaceEvents.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/LineRegionEvents.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/StorageLinkEvents.h"
#include "protocol/events/TrafficJunctionEvent.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"

namespace {

// A notification around the events: two reply images, repeat 2, flags
// "Event", channel 3, group 9 of the reply.
std::string Notification(const std::string& events) {
  return R"({"method":"client.notifyEventStream","params":{"info":{"Channel":3,"GroupID":9,"Repeat":2,
      "Flags":["Event"],"VideoPath":"/v.dav","CameraID":"cam-7","Image":[{"Type":"SceneImage","Offset":1,"Length":2,"Path":"/a.jpg"},
      {"Type":"FaceImage","Offset":3,"Length":4,"Path":"/b.jpg"}],"Events":)" +
         events + "}}}";
}

class LineRegion : public ::testing::Test {
 protected:
  LineRegion() { reply.operationCode = kEventReplySubType; }
  ~LineRegion() override {
    for (EventListEntry* e : reply.GetEventList()) {
      CReqRealPicture::ReleaseEventRecord(e);
      tamblix::FreeBlock(e);
    }
    reply.GetEventList().clear();
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  std::vector<EventListEntry*> Parse(const std::string& events) {
    EXPECT_EQ(reply.Deserialize(Notification(events).c_str(), 0), 1);
    return {reply.GetEventList().begin(), reply.GetEventList().end()};
  }
  template <typename R>
  static const R& As(const EventListEntry* e) {
    EXPECT_EQ(e->nRecordSize, sizeof(R));
    return *static_cast<const R*>(e->pRecord);
  }

  tamblix::HeapBlockHook hook;
  CReqRealPicture reply;
};

TEST_F(LineRegion, ACrossLineTakesTheExtendedRecordForObjectsOrAPerson) {
  auto events = Parse(R"([{"Code":"CrossLineDetection","Action":"Start","Data":{"Objects":[]}},
      {"Code":"CrossLineDetection","Data":{"Object":{"Person":{}}}},
      {"Code":"CrossLineDetection","Data":{"Object":{"ObjectID":5},"SourceIndex":4,"Count":6}}])");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]->nEventCode, 337);
  EXPECT_EQ(events[1]->nEventCode, 337);
  EXPECT_EQ(events[2]->nEventCode, 2);
  const auto& ex = As<DEV_EVENT_CROSSLINE_EX_INFO>(events[0]);
  EXPECT_EQ(ex.dwSize, sizeof ex);
  EXPECT_EQ(ex.byRepeat, 2);
  EXPECT_EQ(ex.dwSnapFlags, 0x10u);
  EXPECT_EQ(ex.stuGroupInfo.nGroupID, 9u);
  EXPECT_EQ(ex.bEventAction, 1);
  ASSERT_EQ(ex.nImageInfoNum, 2);
  EXPECT_STREQ(ex.pstuImageInfo[1].szPath, "/b.jpg");
  const auto& line = As<DEV_EVENT_CROSSLINE_INFO>(events[2]);
  EXPECT_EQ(line.stuHead.nChannelID, 3);
  EXPECT_EQ(line.stuObject.objectId, 5);
  EXPECT_EQ(line.nSourceIndex, 4);
  EXPECT_EQ(line.nCount, 6u);
  EXPECT_EQ(line.bEventAction, 1);  // carried over from the first event
  ASSERT_EQ(line.nImageInfoNum, 2);
  EXPECT_EQ(line.pstuImageInfo[0].emType, 1);
}

TEST_F(LineRegion, TheParsedRecordsGetTheEntrysValues) {
  auto events = Parse(R"([{"Code":"LeftDetection","Action":"Stop","Data":{"SourceIndex":1,"SourceDevice":"d1","Count":2}},
      {"Code":"CrossRegionDetection","Data":{}},{"Code":"WanderDetection","Data":{"Count":3}},
      {"Code":"MoveDetection","Data":{}},{"Code":"RioterDetection","Data":{}},{"Code":"ParkingDetection","Data":{}}])");
  ASSERT_EQ(events.size(), 6u);
  const auto& left = As<DEV_EVENT_LEFT_DETECTION_INFO>(events[0]);
  EXPECT_EQ(left.bEventAction, 2);
  EXPECT_EQ(left.byRepeat, 2);
  EXPECT_EQ(left.dwSnapFlags, 0x10u);
  EXPECT_EQ(left.nSourceIndex, 1);
  EXPECT_STREQ(left.szSourceDevice, "d1");
  EXPECT_EQ(left.nCount, 2u);
  EXPECT_STREQ(left.szVideoPath, "/v.dav");
  EXPECT_EQ(left.nImageInfoNum, 2);
  EXPECT_STREQ(left.stuImageInfo[0].szPath, "/a.jpg");
  EXPECT_EQ(left.stuGroupInfo.nGroupID, 9u);
  EXPECT_EQ(As<DEV_EVENT_CROSSREGION_INFO>(events[1]).nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_CROSSREGION_INFO>(events[1]).byRepeat, 2);
  const auto& wander = As<DEV_EVENT_WANDER_DETECTION_INFO>(events[2]);
  EXPECT_EQ(wander.nCount, 3u);
  EXPECT_EQ(wander.nSourceIndex, -1);
  EXPECT_EQ(wander.nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_MOVE_DETECTION_INFO>(events[3]).nImageInfoNum, 2);
  EXPECT_NE(As<DEV_EVENT_MOVE_DETECTION_INFO>(events[3]).pstuImageInfo, nullptr);
  EXPECT_EQ(As<DEV_EVENT_RIOTER_DETECTION_INFO>(events[4]).nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_RIOTER_DETECTION_INFO>(events[4]).stuHead.nChannelID, 3);
  EXPECT_EQ(As<DEV_EVENT_PARKING_DETECTION_INFO>(events[5]).stuImageInfo[1].emType, 5);
}

TEST_F(LineRegion, StayKeepsAtMost32ObjectsAndItsSceneImage) {
  std::string objects;
  for (int i = 0; i < 40; ++i) objects += std::string(i ? "," : "") + R"({"ObjectID":)" + std::to_string(i) + "}";
  auto events = Parse(R"([{"Code":"StayDetection","Data":{"Objects":[)" + objects +
                      R"(],"DetectRegion":[[1,2],[3],[5,6]],"AreaID":4,"IsCompliant":true,"Position":[7,8,9],
      "CurChannelHFOV":10,"SceneImage":{"Offset":11}}},{"Code":"StayDetection","Data":{}}])");
  ASSERT_EQ(events.size(), 2u);
  const auto& stay = As<DEV_EVENT_STAY_INFO>(events[0]);
  EXPECT_EQ(stay.nObjectNum, 32);
  EXPECT_EQ(stay.stuObjects[31].objectId, 31);
  EXPECT_EQ(stay.nDetectRegionNum, 2);
  EXPECT_EQ(stay.stuDetectRegion[1].x, 5);
  EXPECT_EQ(stay.nAreaID, 4u);
  EXPECT_EQ(stay.bIsCompliant, 1);
  EXPECT_EQ(stay.nPosition[2], 9);
  EXPECT_EQ(stay.nCurChannelHFOV, 10u);
  EXPECT_EQ(stay.stuSceneImage.offset, 11u);
  EXPECT_EQ(stay.stuSceneImage.indexInData, 0xFFFFFFFFu);
  EXPECT_EQ(stay.nImageInfoNum, 2);
  const auto& empty = As<DEV_EVENT_STAY_INFO>(events[1]);
  EXPECT_EQ(empty.stuSceneImage.indexInData, 0u);
  EXPECT_EQ(empty.nObjectNum, 0);
}

TEST_F(LineRegion, TheRecordsFilledByTheListItself) {
  std::string objects;
  for (int i = 0; i < 130; ++i) objects += std::string(i ? "," : "") + R"({"ObjectID":)" + std::to_string(i) + "}";
  auto events = Parse(R"([{"Code":"PasteDetection","Action":"Start","Data":{"SpecialRegion":"highlight","Count":3}},
      {"Code":"PasteDetection","Data":{"SpecialRegion":"IrregularBlink","DetectRegion":[[1,2]]}},
      {"Code":"Preservation","Data":{"Objects":[)" + objects + R"(],"SceneImage":{"IndexInData":5}}},
      {"Code":"TailDetection","Data":{"Object":{"ObjectID":8},"SourceIndex":2}},
      {"Code":"ElectroSparkDetection","Action":"Stop","Data":{"Object":{"ObjectID":9}}},
      {"Code":"RunDetection","Data":{"Type":"ABRUPTSLOWDOWN","Speed":2.5,"TriggerSpeed":1.5,"GroupID":12,
        "Track":[[1,1],[2,2],[3]]}},
      {"Code":"RetrogradeDetection","Data":{"Direction":[[4,4],[5,5]]}},
      {"Code":"InRegionDetection","Data":{"Tracks":[null,[[1,1],[2,2]]],"Objects":[{"ObjectID":1},{"ObjectID":2}]}},
      {"Code":"TakenAwayDetection","Data":{"Extension":{"EventLongID":"long-1"}}},
      {"Code":"TakenAwayDetection","Data":{"PresetID":7,"PresetName":"door"}}])");
  ASSERT_EQ(events.size(), 10u);
  const auto& paste = As<DEV_EVENT_PASTE_DETECTION_INFO>(events[0]);
  EXPECT_EQ(paste.emSpecialRegion, 0);  // matched exactly
  EXPECT_EQ(paste.nCount, 3u);
  EXPECT_EQ(paste.bEventAction, 1);
  EXPECT_EQ(paste.byRepeat, 2);
  EXPECT_EQ(As<DEV_EVENT_PASTE_DETECTION_INFO>(events[1]).emSpecialRegion, 3);
  EXPECT_EQ(As<DEV_EVENT_PASTE_DETECTION_INFO>(events[1]).nDetectRegionNum, 1);
  const auto& kept = As<DEV_EVENT_PRESERVATION_INFO>(events[2]);
  EXPECT_EQ(kept.nObjectNum, 128);
  EXPECT_EQ(kept.stuObjects[127].objectId, 127);
  EXPECT_EQ(kept.nSceneImageIndex, 5u);
  const auto& tail = As<DEV_EVENT_TAIL_DETECTION_INFO>(events[3]);
  EXPECT_EQ(tail.stuObject.objectId, 8);
  EXPECT_EQ(tail.nSourceIndex, 2);
  const auto& spark = As<DEV_EVENT_ELECTRO_SPARK_DETECTION_INFO>(events[4]);
  EXPECT_EQ(spark.stuObject.objectId, 9);
  EXPECT_EQ(spark.bEventAction, 2);
  EXPECT_EQ(spark.dwSnapFlags, 0x10u);
  const auto& run = As<DEV_EVENT_RUN_DETECTION_INFO>(events[5]);
  EXPECT_EQ(run.byRunType, 2);
  EXPECT_EQ(run.dSpeed, 2.5);
  EXPECT_EQ(run.dTriggerSpeed, 1.5);
  EXPECT_EQ(run.stuGroupInfo.nGroupID, 12u);
  EXPECT_EQ(run.nTrackNum, 2);
  EXPECT_EQ(run.nImageInfoNum, 2);
  const auto& retro = As<DEV_EVENT_RETROGRADE_DETECTION_INFO>(events[6]);
  EXPECT_EQ(retro.nDirectionNum, 2);
  EXPECT_EQ(retro.stuDirection[1].y, 5);
  EXPECT_EQ(retro.stuGroupInfo.nGroupID, 12u);  // the group stays with the list
  const auto& in = As<DEV_EVENT_IN_REGION_DETECTION_INFO>(events[7]);
  EXPECT_EQ(in.nTrackNum, 2);  // reaches the last filled track, so a walk of nTrackNum sees it
  EXPECT_EQ(in.stuTracks[0].nPointNum, 0);
  EXPECT_EQ(in.stuTracks[1].nPointNum, 2);
  EXPECT_EQ(in.stuTracks[1].stuPoints[1].x, 2);
  EXPECT_EQ(in.nObjectNum, 2);
  const auto& away = As<DEV_EVENT_TAKEN_AWAY_DETECTION_INFO>(events[8]);
  EXPECT_EQ(away.nPresetID, 0);
  EXPECT_STREQ(away.szPresetName, "");
  EXPECT_STREQ(away.szEventLongID, "long-1");
  EXPECT_EQ(away.nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_TAKEN_AWAY_DETECTION_INFO>(events[9]).nPresetID, 7);
  EXPECT_STREQ(As<DEV_EVENT_TAKEN_AWAY_DETECTION_INFO>(events[9]).szPresetName, "door");
}

TEST_F(LineRegion, StorageLinkTakesTheHeaderAndItsSource) {
  const std::string name(200, 'n');
  auto events = Parse(R"([{"Code":"LinkSD","Data":{"Name":")" + name + R"(","PTS":1234.99,"EventID":5,"PresetID":3,
      "SrcInfo":{"SrcEvent":"VideoMotion","SrcTime":"2024-01-02 03:04:06.7","SrcChannel":2},"StartTime":"2024-01-02 03:04:05.678"}},
      {"Code":"LinkSD","Data":{"PTS":-0.5}},{"Code":"LinkSD","Data":{"SrcInfo":{}}}])");
  ASSERT_EQ(events.size(), 3u);
  const auto& link = As<DEV_EVENT_LINK_SD_INFO>(events[0]);
  EXPECT_EQ(link.nChannelID, 3);
  EXPECT_EQ(std::string(link.szName), std::string(127, 'n'));
  EXPECT_EQ(link.nPTS, 1234);
  EXPECT_EQ(link.nEventID, 5);
  EXPECT_EQ(link.nPresetID, 3);
  ASSERT_NE(link.pstuSrcInfo, nullptr);
  EXPECT_STREQ(link.pstuSrcInfo->szSrcEvent, "VideoMotion");
  EXPECT_EQ(link.pstuSrcInfo->nSrcChannel, 2);
  EXPECT_EQ(link.pstuSrcInfo->stuSrcTime.second, 6);
  EXPECT_EQ(link.pstuSrcInfo->stuSrcTime.millisecond, 7);
  EXPECT_EQ(link.stuStartTime.year, 2024);
  EXPECT_EQ(link.stuStartTime.second, 5);
  EXPECT_EQ(link.stuStartTime.millisecond, 678);
  EXPECT_EQ(link.stuEndTime.year, 0);
  EXPECT_EQ(As<DEV_EVENT_LINK_SD_INFO>(events[1]).nPTS, 0);
  EXPECT_EQ(As<DEV_EVENT_LINK_SD_INFO>(events[1]).pstuSrcInfo, nullptr);
  ASSERT_NE(As<DEV_EVENT_LINK_SD_INFO>(events[2]).pstuSrcInfo, nullptr);
  EXPECT_EQ(As<DEV_EVENT_LINK_SD_INFO>(events[2]).pstuSrcInfo->nSrcChannel, 0);  // zeroed, not garbage
}

TEST_F(LineRegion, CountingAbnormalityAndFaceRecordsGetTheEntrysValues) {
  auto events = Parse(R"([{"Code":"FireDetection","Action":"Start","Data":{"TriggerType":7,"Count":2,
        "DetectRegion":[[1,2],[3],[5,6]]}},
      {"Code":"FightDetection","Data":{"ActionType":"MultiFight","SceneImage":{"Offset":5},
        "DetectRegion":[[1,2],[3],[5,6]]}},
      {"Code":"FlowStat","Data":{"Left":3,"Right":4,"UpperLimit":9,"Count":11}},
      {"Code":"NumberStat","Data":{"Number":6,"Type":"ExitOver"}},
      {"Code":"VideoAbnormalDetection","Data":{"SourceIndex":5,"Count":8,"GroupID":44}},
      {"Code":"FaceDetection","Data":{}},{"Code":"FaceRecognition","Data":{}},
      {"Code":"NumberStat","Data":{}}])");
  ASSERT_EQ(events.size(), 8u);
  const auto& fire = As<DEV_EVENT_FIRE_DETECTION_INFO>(events[0]);
  EXPECT_EQ(fire.nTriggerType, -1);
  EXPECT_EQ(fire.nCount, 2u);
  EXPECT_EQ(fire.byRepeat, 2);
  EXPECT_EQ(fire.dwSnapFlags, 0x10u);
  EXPECT_EQ(fire.nImageInfoNum, 2);
  EXPECT_EQ(fire.stuGroupInfo.nGroupID, 9u);
  const auto& fight = As<DEV_EVENT_FIGHT_DETECTION_INFO>(events[1]);
  // Fire packs its region as fights do: (1,2), (5,6), the short element skipped.
  for (const auto* region : {fire.stuDetectRegion, fight.stuDetectRegion}) {
    EXPECT_EQ(region[0].x, 1);
    EXPECT_EQ(region[0].y, 2);
    EXPECT_EQ(region[1].x, 5);
    EXPECT_EQ(region[1].y, 6);
    EXPECT_EQ(region[2].x, 0);
  }
  EXPECT_EQ(fire.nDetectRegionNum, 2);
  EXPECT_EQ(fight.nDetectRegionNum, 2);
  EXPECT_EQ(fight.emActionType, 3);
  EXPECT_EQ(fight.stuSceneImage.offset, 5u);
  EXPECT_EQ(fight.byRepeat, 2);
  EXPECT_EQ(fight.bEventAction, 1);
  EXPECT_EQ(fight.nImageInfoNum, 2);
  const auto& flow = As<DEV_EVENT_FLOW_STAT_INFO>(events[2]);
  EXPECT_EQ(flow.nNumberLeft, 3);
  EXPECT_EQ(flow.nNumberRight, 4);
  EXPECT_EQ(flow.nUpperLimit, 9);
  EXPECT_EQ(flow.nCount, 11u);
  EXPECT_EQ(flow.stuHead.nChannelID, 3);
  EXPECT_EQ(flow.dwSnapFlags, 0x10u);
  const auto& number = As<DEV_EVENT_NUMBER_STAT_INFO>(events[3]);
  EXPECT_EQ(number.nNumber, 6);
  EXPECT_EQ(number.emType, 2);
  EXPECT_EQ(number.nImageInfoNum, 2);
  EXPECT_EQ(As<DEV_EVENT_NUMBER_STAT_INFO>(events[7]).emType, 0);
  const auto& abnormal = As<DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO>(events[4]);
  EXPECT_EQ(abnormal.nSourceIndex, 5);
  EXPECT_EQ(abnormal.nCount, 8u);
  EXPECT_EQ(abnormal.byRepeat, 2);
  EXPECT_EQ(abnormal.nImageInfoNum, 2);
  EXPECT_EQ(abnormal.stuGroupInfo.nGroupID, 44u);
  const auto& face = As<DEV_EVENT_FACE_DETECTION_INFO>(events[5]);
  EXPECT_EQ(face.byRepeat, 2);
  EXPECT_EQ(face.dwSnapFlags, 0x10u);
  EXPECT_STREQ(face.szCameraID, "cam-7");
  const auto& recognition = As<DEV_EVENT_FACE_RECOGNITION_INFO>(events[6]);
  EXPECT_EQ(recognition.nImageInfoNum, 2);
  EXPECT_STREQ(recognition.stuImages[1].szPath, "/b.jpg");
  EXPECT_STREQ(recognition.szVideoPath, "/v.dav");
  EXPECT_STREQ(recognition.szCameraID, "cam-7");
  EXPECT_EQ(recognition.byRepeat, 2);
}

TEST_F(LineRegion, JunctionAndNonMotorInMotorRouteTakeTheirParsers) {
  auto events = Parse(R"([{"Code":"TrafficJunction","Action":"Start","Data":{"Lane":3,"GroupID":21,
      "Extension":{"EventLongID":"junction-1"}}},{"Code":"TrafficNonMotorInMotorRoute","Data":{}}])");
  ASSERT_EQ(events.size(), 2u);
  const auto& junction = As<DEV_EVENT_TRAFFIC_JUNCTION_INFO>(events[0]);
  EXPECT_EQ(junction.nLane, 3);
  EXPECT_EQ(junction.stuGroupInfo.nGroupID, 21u);
  EXPECT_STREQ(junction.szEventLongID, "junction-1");
  const auto& route = As<DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO>(events[1]);
  EXPECT_EQ(route.nChannelID, 3);
  EXPECT_EQ(route.bEventAction, 1);
  EXPECT_EQ(route.stuGroupInfo.nGroupID, 21u);  // the list's group, as the junction left it
  EXPECT_EQ(route.dwSnapFlags, 0x10u);
}

// A refused record drops its event; a refused image array leaves no count
// behind a null pointer.
TEST_F(LineRegion, RefusedBlocks) {
  hook.FailAbove(sizeof(DEV_EVENT_CROSSREGION_INFO) - 1);
  auto events = Parse(R"([{"Code":"CrossRegionDetection","Data":{}},{"Code":"MoveDetection","Data":{}}])");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]->nEventCode, 9);
  hook.FailAbove(0);
  hook.FailNth(4);  // transfer, entry, record, then the image array of the stay record
  events = Parse(R"([{"Code":"StayDetection","Data":{}}])");
  ASSERT_EQ(events.size(), 2u);
  const auto& stay = As<DEV_EVENT_STAY_INFO>(events[1]);
  EXPECT_EQ(stay.pstuImageInfo, nullptr);
  EXPECT_EQ(stay.nImageInfoNum, 0);
  // A storage-link event whose source cannot be had is dropped whole.
  hook.FailNth(4);
  events = Parse(R"([{"Code":"LinkSD","Data":{"SrcInfo":{}}}])");
  EXPECT_EQ(events.size(), 2u);
}

}  // namespace
