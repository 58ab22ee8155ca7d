// Behaviour rule records: climb, left, parking, rioter, wander, move, the
// open stay and object-count payloads and the people count, by field (the
// object-count record, which holds no pointer, by offset).
#include <gtest/gtest.h>

#include <string>

#include "EventParserTable.h"
#include "EventTestKit.h"
#include "protocol/events/ObjectBehaviourEvents.h"

namespace {

using evtest::At;
using evtest::Record;
using evtest::TextAt;

// Line points keep their position: the null leaves slot 1 at zero and [5,6,7] lands in slot 2, yet
// the count is 2 because it tallies the points that parsed. A parser that packed the points would
// put 5 into slot 1 and fail here.
TEST(ClimbDetection, LineByPositionGroupKeysAndClass) {
  Record<DEV_EVENT_CLIMB_DETECTION_INFO> r(296);
  // Non-zero seeds let the test tell a key that was read from one that was left alone: GroupID
  // replaces the 1, while the 5 has no key to replace it.
  EventGroupInfo group{};
  group.nCountInGroup = 5;
  group.nGroupID = 1;
  ASSERT_TRUE(ParseClimbDetectionInfo(J(R"({"Object":{"ObjectID":12,"Image":{"FilePath":"/c.jpg"}},
                                           "DetectLine":[[1,2],null,[5,6,7]],"Class":"Normal","GroupID":4000000000,
                                           "IndexInGroup":258})"),
                                      r.get(), &group));
  EXPECT_EQ(r->stuObject.objectId, 12);
  EXPECT_STREQ(r->stuObject.image.filePath, "/c.jpg");
  EXPECT_EQ(r->nDetectLineNum, 2);
  EXPECT_EQ(r->stuDetectLine[0].y, 2);
  EXPECT_EQ(r->stuDetectLine[1].x, 0);
  EXPECT_EQ(r->stuDetectLine[2].x, 5);
  EXPECT_EQ(r->emClass, 7);
  EXPECT_EQ(group.nGroupID, 4000000000u);
  // 258 is 0x102, so 2 is what remains of it.
  EXPECT_EQ(group.nIndexInGroup, 2);  // low byte
  EXPECT_EQ(group.nCountInGroup, 5);  // absent: kept
  // The record's group carries the merged values, so it has to be filled after the keys have
  // updated the caller's group.
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 4000000000u);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 5);
  EXPECT_FALSE(ParseClimbDetectionInfo(J("{}"), nullptr, &group));
}

TEST(LeftAndParkingDetection, RegionPresetGpsSceneAndPosition) {
  Record<DEV_EVENT_LEFT_DETECTION_INFO> left(5);
  ASSERT_TRUE(ParseLeftDetectionInfo(J(R"({"DetectRegion":[[1,2],[2,3],[3,4]],"PresetID":70000,"PresetName":"gate",
      "Extension":{"EventLongID":"L-1"},"GPS":{"Altitude":12.5},"SceneImage":{"Length":33,"FilePath":"/s.jpg"},
      "Class":"ATM"})"),
                                     left.get()));
  EXPECT_EQ(left->nDetectRegionNum, 3);
  // 70000 does not fit in 16 bits; 70000 - 65536 = 4464 is the value on both sides.
  EXPECT_EQ(left->nPresetID, static_cast<int16_t>(70000));
  EXPECT_STREQ(left->szPresetName, "gate");
  // The long ID is sent inside "Extension", not at the top level.
  EXPECT_STREQ(left->szEventLongID, "L-1");
  EXPECT_EQ(left->stuGPS.altitude, 12.5);
  EXPECT_EQ(left->stuSceneImage.length, 33u);
  EXPECT_STREQ(left->stuSceneImage.filePath, "/s.jpg");
  EXPECT_EQ(left->emClass, 9);

  Record<DEV_EVENT_PARKING_DETECTION_INFO> parking(278);
  // The record's own group is passed as the group argument, so the parser reads and writes the
  // same storage and must not clear it after merging the keys.
  ASSERT_TRUE(ParseParkingDetectionInfo(J(R"({"CustomParkNo":"P-12","Position":[7,8],"CurChannelHFOV":90,
      "GroupID":-2,"CountInGroup":3})"),
                                        parking.get(), &parking->stuGroupInfo));
  EXPECT_STREQ(parking->szCustomParkNo, "P-12");
  EXPECT_EQ(parking->nPosition[1], 8);
  // Only two positions are sent, so the third slot keeps its zero.
  EXPECT_EQ(parking->nPosition[2], 0);
  EXPECT_EQ(parking->nCurChannelHFOV, 90u);
  // -2 wraps to 2^32 - 2 in the unsigned field.
  EXPECT_EQ(parking->stuGroupInfo.nGroupID, 0xFFFFFFFEu);
  EXPECT_EQ(parking->stuGroupInfo.nCountInGroup, 3);
}

TEST(RioterDetection, SixteenObjectsAtMost) {
  Json::Value data = J(R"({"SourceID":"src-9","Class":"City"})");
  // Each ID equals its index, so ID 15 in the last slot shows that the first sixteen of the twenty
  // were kept, in order.
  for (int i = 0; i < 20; ++i) data["Objects"].append(J(R"({"ObjectID":)" + std::to_string(i) + "}"));
  Record<DEV_EVENT_RIOTER_DETECTION_INFO> r(11);
  ASSERT_TRUE(ParseRioterDetectionInfo(data, r.get()));
  EXPECT_EQ(r->nObjectNum, 16);
  EXPECT_EQ(r->stuObjects[15].objectId, 15);
  EXPECT_STREQ(r->szSourceID, "src-9");
  EXPECT_EQ(r->emClass, 25);
}

TEST(WanderDetection, TracksKeepTheirPlaceAndTheCountReachesTheLast) {
  Record<DEV_EVENT_WANDER_DETECTION_INFO> r(7);
  // The null track still takes slot 0 and is counted. "Postion" has four elements here, so it is
  // rejected, and its mere presence also keeps the well-formed "Position" from being used.
  ASSERT_TRUE(ParseWanderDetectionInfo(J(R"({"Tracks":[null,[[1,2],[2,3]]],"Postion":[1,2,3,4],
      "Position":[5,6,7],"PresetID":3,"CurChannelVFOV":40})"),
                                       r.get()));
  EXPECT_EQ(r->nTrackNum, 2);
  EXPECT_EQ(r->stuTracks[0].nPointNum, 0);
  EXPECT_EQ(r->stuTracks[1].nPointNum, 2);
  EXPECT_EQ(r->stuTracks[1].stuPoints[1].x, 2);
  // "Postion" as sent wins, and is used only with exactly three elements.
  EXPECT_EQ(r->nPosition[0], 0);
  EXPECT_EQ(r->nPresetID, 3);
  EXPECT_EQ(r->nCurChannelVFOV, 40u);

  Record<DEV_EVENT_WANDER_DETECTION_INFO> usual(7);
  ASSERT_TRUE(ParseWanderDetectionInfo(J(R"({"Position":[5,6,7]})"), usual.get()));
  EXPECT_EQ(usual->nPosition[2], 7);
  // With exactly three elements the misspelt key is accepted on its own.
  Record<DEV_EVENT_WANDER_DETECTION_INFO> misspelt(7);
  ASSERT_TRUE(ParseWanderDetectionInfo(J(R"({"Postion":[1,2,3]})"), misspelt.get()));
  EXPECT_EQ(misspelt->nPosition[0], 1);
}

TEST(MoveDetection, HeapListsAreClampedAndTrackNeedsTwoPoints) {
  Json::Value data = J(R"({"Track":[[1,2],[2],[3,4]],"Animals":[{"ObjectID":5,"Category":"Cat"}]})");
  for (int i = 0; i < 1500; ++i) data["Objects"].append(J(R"({"ObjectID":)" + std::to_string(i) + "}"));
  // The hook is built before the record and the record's scope closes before the check below, so a
  // list that the record failed to release would still be counted as live.
  tamblix::HeapBlockHook hook;
  {
    Record<DEV_EVENT_MOVE_DETECTION_INFO> r(9);
    ASSERT_TRUE(ParseMoveDetectionInfo(data, r.get()));
    EXPECT_EQ(r->nTrackNum, 3);  // the slot of a bad point stays zero but counts
    EXPECT_EQ(r->stuTrack[1].x, 0);
    EXPECT_EQ(r->stuTrack[2].y, 4);
    // 1500 objects are sent and 1024 kept; the ID in slot 1023 confirms that the cut falls at the
    // tail.
    EXPECT_EQ(r->nObjectNum, 1024);
    ASSERT_NE(r->pstuObjects, nullptr);
    EXPECT_EQ(r->pstuObjects[1023].objectId, 1023);
    EXPECT_EQ(r->nAnimalNum, 1);
    EXPECT_EQ(r->pstuAnimals[0].objectId, 5u);
  }
  EXPECT_EQ(hook.LiveBlocks(), 0);

  // One point makes no track, so its count is 0, and empty arrays allocate nothing: the pointers
  // stay null with a zero count.
  Record<DEV_EVENT_MOVE_DETECTION_INFO> single(9);
  ASSERT_TRUE(ParseMoveDetectionInfo(J(R"({"Track":[[1,2]],"Animals":[],"Objects":[]})"), single.get()));
  EXPECT_EQ(single->nTrackNum, 0);
  EXPECT_EQ(single->pstuAnimals, nullptr);
  EXPECT_EQ(single->pstuObjects, nullptr);
  EXPECT_EQ(single->nObjectNum, 0);
}

TEST(MoveDetection, FailedArraysLeaveNoCount) {
  Json::Value data = J(R"({"Objects":[{},{}],"Animals":[{}]})");
  for (int64_t n : {1, 2}) {
    tamblix::HeapBlockHook hook;
    Record<DEV_EVENT_MOVE_DETECTION_INFO> r(9);
    // The failure is armed after the record is built, so the record's own allocation does not use
    // up the count. Failure 1 hits the animals and failure 2 the objects, which fixes the order in
    // which the parser allocates them.
    hook.FailNth(n);
    ParseMoveDetectionInfo(data, r.get());
    if (n == 1) {
      EXPECT_EQ(r->pstuAnimals, nullptr);
      EXPECT_EQ(r->nAnimalNum, 0);
      // A failed animal list does not stop the object list from being filled.
      EXPECT_EQ(r->nObjectNum, 2);
    } else {
      EXPECT_EQ(r->pstuObjects, nullptr);
      EXPECT_EQ(r->nObjectNum, 0);
    }
  }
}

TEST(OpenStay, HeaderGroupAndDefaultsFromThePayload) {
  evtest::EventFrameInputs in = evtest::EventFrameInputs::Typical();
  Record<DEV_EVENT_STAY_INFO> r(6);
  // The name and time come from the payload rather than from a frame header. 86400 seconds after
  // the epoch is the start of 2 January 1970, hence day 2 below.
  ParseOpenStayInfo(J(R"({"Name":"stay","PTS":3.5,"UTC":86400,"UTCMS":5,"EventID":8,"GroupID":-1,"CountInGroup":2,
      "Count":2.5,"Objects":[{"ObjectID":1},{"ObjectID":2}],"AreaID":6,"IsCompliant":true,"Position":[1,2,3],
      "SourceDevice":"dev"})"),
                    r.get(), &in.transfer, &in.snapFlags);
  EXPECT_STREQ(r->stuHead.szName, "stay");
  EXPECT_EQ(r->stuHead.nChannelID, 0);
  EXPECT_EQ(r->stuHead.UTC.day, 2);
  EXPECT_EQ(r->stuHead.UTC.millisecond, 5);
  EXPECT_EQ(r->stuGroupInfo.nGroupID, 0xFFFFFFFFu);
  EXPECT_EQ(r->stuGroupInfo.nCountInGroup, 2);
  EXPECT_EQ(r->byRepeat, 5);  // low byte of 0x105
  EXPECT_EQ(r->dwSnapFlags, 0x11u);
  // No source index is sent, so -1 is the default the parser has to write; a zeroed record would
  // show 0.
  EXPECT_EQ(r->nSourceIndex, -1);
  EXPECT_STREQ(r->szSourceDevice, "dev");
  EXPECT_EQ(r->nCount, 0u);  // 2.5 is no count
  EXPECT_EQ(r->nObjectNum, 2);
  EXPECT_EQ(r->nAreaID, 6u);
  EXPECT_EQ(r->bIsCompliant, 1);
  EXPECT_EQ(r->nPosition[2], 3);
}

// This record keeps its class as text, where the other records here store a number for it.
TEST(OpenObjectNum, ByOffset) {
  Record<DEV_EVENT_OBJECT_NUM_DETECTION_INFO> r(-1);
  ParseOpenObjectNumInfo(J(R"({"Name":"count","Class":"NumberStatistics","PTS":2.5,"UTC":60,"UTCMS":7,"EventID":9,
      "AreaID":3,"PresetID":4,"Number":-2,"Image":{"Offset":100,"Length":200,"FilePath":"/n.jpg"}})"),
                         r.get());
  const void* p = r.get();
  EXPECT_EQ(TextAt(p, 8, 128), "count");
  EXPECT_EQ(TextAt(p, 136, 16), "NumberStatistic");  // 15 characters in 16 bytes
  EXPECT_EQ(At<double>(p, 152), 2.5);
  EXPECT_EQ(At<int32_t>(p, 160), 1970);
  // The time starts at 160 with the year; four 32-bit fields later, at +16, comes the minute, and
  // 60 seconds make it 1.
  EXPECT_EQ(At<int32_t>(p, 160 + 16), 1);  // minute
  EXPECT_EQ(At<uint32_t>(p, 196), 7u);
  EXPECT_EQ(At<uint32_t>(p, 200), 9u);
  EXPECT_EQ(At<uint32_t>(p, 204), 3u);
  EXPECT_EQ(At<uint32_t>(p, 208), 4u);
  EXPECT_EQ(At<int32_t>(p, 212), -2);
  EXPECT_EQ(At<uint32_t>(p, 216), 100u);
  EXPECT_EQ(TextAt(p, 232, 260), "/n.jpg");
  EXPECT_TRUE(evtest::ZeroAt(p, 0, 8));
  // The bytes after the image path must stay zero, so a write that runs past the known fields
  // shows up here.
  EXPECT_TRUE(evtest::ZeroAt(p, 496, 2032 - 496));
}

TEST(NumberStat, MembersAndFrameValues) {
  evtest::EventFrameInputs in = evtest::EventFrameInputs::Typical();
  Record<DEV_EVENT_NUMBER_STAT_INFO> r(16);
  // The flags 0x3 and the count 6 are passed as arguments, and the event ID, action and repeat
  // come from the frame; the JSON supplies the numbers, class, area and compliance.
  ASSERT_TRUE(ParseNumberStatInfo(J(R"({"Number":20,"UpperLimit":30,"EnteredNumber":4,"ExitedNumber":1,
      "Class":"NumberStat","AreaID":2,"IsCompliant":false})"),
                                  r.get(), &in.header, &in.action, 0x3, 6, &in.transfer));
  EXPECT_EQ(r->stuHead.nEventID, 77);
  EXPECT_EQ(r->nNumber, 20);
  EXPECT_EQ(r->nUpperLimit, 30);
  EXPECT_EQ(r->nEnteredNumber, 4);
  EXPECT_EQ(r->bEventAction, 1);
  EXPECT_EQ(r->byRepeat, 5);
  EXPECT_EQ(r->dwSnapFlags, 3u);
  EXPECT_EQ(r->nCount, 6u);
  EXPECT_EQ(r->emClass, 13);
  EXPECT_EQ(r->nAreaID, 2u);
  EXPECT_EQ(r->bIsCompliant, 0);
}

}  // namespace
