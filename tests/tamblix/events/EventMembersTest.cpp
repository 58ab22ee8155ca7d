// Members that a caller reads from the event records and that the broader
// tests leave alone: each case sends the members with values of their own
// and checks that every one arrives in its field. The parse functions run
// from the parser table, the fillers through the event list.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EventListFixture.h"
#include "EventParserTable.h"
#include "EventTestKit.h"
#include "protocol/events/AlarmStateRecords.h"
#include "protocol/events/CityManagementEvents.h"
#include "protocol/events/ClassTextEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/DriverStateEvents.h"
#include "protocol/events/FaceEvents.h"
#include "protocol/events/TrafficViolationParsers.h"
#include "protocol/events/VehicleSceneEvents.h"
#include "protocol/events/VehicleSnapshotEvents.h"
#include "protocol/events/VideoAnalysisRecords.h"
#include "protocol/events/WaterHazardEvents.h"

namespace {

using evtest::EventFrameInputs;

struct ParsedCase {
  const char* name;  // the parser table's name of the parse function
  const char* data;
  std::function<void(const void* record)> check;
};

template <typename R>
std::function<void(const void*)> As(std::function<void(const R&)> check) {
  return [check](const void* record) { check(*static_cast<const R*>(record)); };
}

TEST(EventMembers, ParseFunctionsFillEveryMemberTheyRead) {
  const ParsedCase cases[] = {
      {"CarDrivingInOut", R"({"Sequence":5,"FrameSequence":6})",
       As<DEV_EVENT_CAR_DRIVING_IN_OUT_INFO>([](const auto& r) {
         EXPECT_EQ(r.nSequence, 5);
         EXPECT_EQ(r.nFrameSequence, 6);
       })},
      {"TrafficMotorStrictlyProhibitManned", R"({"Lane":3,"Sequence":1,"HumanNum":4})",
       As<DEV_EVENT_TRAFFIC_MOTOR_STRICTLY_PROHIBIT_MANNED_INFO>([](const auto& r) {
         EXPECT_EQ(r.nLane, 3);
         EXPECT_EQ(r.nSequence, 1);
         EXPECT_EQ(r.nHumanNum, 4);
       })},
      {"CongestionDetection", R"({"VehicleQuantity":12})",
       As<DEV_EVENT_CONGESTION_DETECTION_INFO>([](const auto& r) { EXPECT_EQ(r.nVehicleQuantity, 12u); })},
      {"ManLeavingDetection", R"({"DetectType":2,"PresetID":7})",
       As<DEV_EVENT_MAN_LEAVING_DETECTION_INFO>([](const auto& r) {
         EXPECT_EQ(r.nDetectType, 2);
         EXPECT_EQ(r.nPresetID, 7);
       })},
      {"HighTossDetection", R"({"RuleID":8})",
       As<DEV_EVENT_HIGH_TOSS_DETECTION_INFO>([](const auto& r) { EXPECT_EQ(r.nRuleID, 8u); })},
      {"FloatingObjectDetection", R"({"PresetID":9})",
       As<DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO>([](const auto& r) { EXPECT_EQ(r.nPresetID, 9); })},
      {"ShopPresence", R"({})",
       As<DEV_EVENT_SHOP_PRESENCE_INFO>([](const auto& r) { EXPECT_EQ(r.nChannelID, 3); })},
      {"FaceDetection", R"({"IsOverTemp":false,"IsUnderTemp":true})",
       As<DEV_EVENT_FACE_DETECTION_INFO>([](const auto& r) {
         EXPECT_EQ(r.bIsOverTemp, 0);
         EXPECT_EQ(r.bIsUnderTemp, 1);
       })},
      {"FishingDetection", R"({"PresetID":10})",
       As<DEV_EVENT_FISHING_DETECTION_INFO>([](const auto& r) { EXPECT_EQ(r.nPresetID, 10u); })},
  };
  for (const ParsedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const evtest::EventParserCase* parser = evtest::FindEventParserCase(c.name);
    ASSERT_NE(parser, nullptr);
    EventFrameInputs in = EventFrameInputs::Typical();
    void* record = parser->run(J(c.data), in);
    ASSERT_NE(record, nullptr);
    c.check(record);
    ReleaseEventRecordOfCode(parser->code, record);
  }
}

class FilledMembers : public evtest::EventListFixture {};

TEST_F(FilledMembers, FillersTakeTheEntrysValues) {
  auto events = Parse(R"([{"Code":"CrossFenceDetection","Data":{"GroupID":41}},
      {"Code":"DrivingWithoutCard","Action":"Start","Data":{"UTC":1700000000,"EventID":6}},
      {"Code":"SceneChange","Data":{}},
      {"Code":"VideoBlind","Data":{"ImageInfo":[{"IndexInData":1,"Offset":2,"Length":3,"Type":1}]}},
      {"Code":"TrafficOverGuideLine","Data":{"Mark":5,"Lane":2,"FrameSequence":7}}])");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(As<DEV_EVENT_CROSS_FENCE_DETECTION_INFO>(events[0]).stuGroupInfo.nGroupID, 41u);
  const auto& card = As<DEV_EVENT_DRIVING_WITHOUT_CARD_INFO>(events[1]);
  EXPECT_EQ(card.UTC.year, 2023);
  EXPECT_EQ(card.nEventID, 6);
  EXPECT_EQ(card.bEventAction, 1);
  const auto& scene = As<DEV_EVENT_SCENE_CHANGE_INFO>(events[2]);
  EXPECT_EQ(scene.byRepeat, 2);
  EXPECT_EQ(scene.stuGroupInfo.nGroupID, 41u);  // the reply's group, as the event before set it
  const auto& blind = As<DEV_EVENT_VIDEO_BLIND_INFO>(events[3]);
  ASSERT_EQ(blind.nImageIndexNum, 1);
  EXPECT_EQ(blind.stuImageIndex[0].nIndexInData, 1u);
  EXPECT_EQ(blind.stuImageIndex[0].nOffset, 2u);
  EXPECT_EQ(blind.stuImageIndex[0].nLength, 3u);
  EXPECT_EQ(blind.stuImageIndex[0].nType, 1);
  const auto& guide = As<DEV_EVENT_TRAFFIC_OVER_GUIDE_LINE_INFO>(events[4]);
  EXPECT_EQ(guide.nMark, 5u);
  EXPECT_EQ(guide.nLane, 2);
  EXPECT_EQ(guide.nFrameSequence, 7u);
}

}  // namespace
