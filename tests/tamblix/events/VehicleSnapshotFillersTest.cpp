// The traffic vehicle-snapshot records: which group keys each code reads
// into the list's group (and so into the following events), the trigger,
// pre-alarm and event-type values, the GPS block, PTS cut toward zero, the
// non-motor block and the reply's paths in the common information.
#include <gtest/gtest.h>

#include <string>

#include "EventTestKit.h"
#include "FramedFillersKit.h"
#include "protocol/events/VehicleSnapshotEvents.h"

namespace {

using evtest::FramedEvents;

TEST_F(FramedEvents, GroupKeysReadByCodeStayWithTheList) {
  auto events = Parse(R"([{"Code":"TrafficTurnLeftAfterStraight","Action":"Start","Data":{"CountInGroup":3,
        "TrafficCar":{"PlateNumber":"A-1"},"Object":{"ObjectID":4},"Lane":2,"Custom":{"GPS":{"Altitude":12.5}}}},
      {"Code":"TrafficQueueJump","Data":{"EventType":7,"CommInfo":{"Country":"FR"}}},
      {"Code":"TrafficTruckforbid","Data":{"Lane":"x","UTCMS":5}},
      {"Code":"TrafficBigBendSmallTurn","Data":{}},
      {"Code":"TrafficCarDistanceShort","Data":{"EventType":3,"GroupID":8}},
      {"Code":"TrafficCarDistanceShort","Data":{"EventType":2,"GroupID":8}},
      {"Code":"TrafficWaitingArea","Data":{"GroupID":6,"Lane":1}}])",
                      R"("Resolution":[800,600],"FilePath":"/p.jpg",)");
  ASSERT_EQ(events.size(), 7u);
  const auto& left = As<DEV_EVENT_TRAFFIC_TURN_LEFT_AFTER_STRAIGHT_INFO>(events[0]);
  EXPECT_EQ(left.stuGroupInfo.nGroupID, 9u);  // only the keys given
  EXPECT_EQ(left.stuGroupInfo.nCountInGroup, 3);
  EXPECT_STREQ(left.stuTrafficCar.plateNumber, "A-1");
  EXPECT_EQ(left.stuObject.objectId, 4);
  EXPECT_EQ(left.nLane, 2);
  EXPECT_EQ(left.bEventAction, 1);
  EXPECT_EQ(left.byRepeat, 2);
  EXPECT_EQ(left.stuResolution.nWidth, 800);
  EXPECT_EQ(left.stuGPS.altitude, 12.5);
  const auto& jump = As<DEV_EVENT_TRAFFIC_QUEUE_JUMP_INFO>(events[1]);
  EXPECT_EQ(jump.nEventType, 7u);
  EXPECT_STREQ(jump.stuCommInfo.country, "FR");
  EXPECT_EQ(jump.stuGroupInfo.nCountInGroup, 3);  // carried over
  const auto& truck = As<DEV_EVENT_TRAFFIC_TRUCKFORBID_INFO>(events[2]);
  EXPECT_EQ(truck.nGroupID, 0);
  EXPECT_EQ(truck.stuGroupInfo.nGroupID, 0u);  // reset for the rest of the list
  EXPECT_EQ(truck.nLane, 0);
  EXPECT_EQ(truck.nUTCMS, 5u);
  ASSERT_NE(truck.stuCommInfo.filePath, nullptr);
  EXPECT_STREQ(truck.stuCommInfo.filePath, "/p.jpg");
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_BIG_BEND_SMALL_TURN_INFO>(events[3]).stuGroupInfo.nGroupID, 0u);
  const auto& both = As<DEV_EVENT_TRAFFIC_CAR_DISTANCE_SHORT_INFO>(events[4]);
  EXPECT_EQ(both.bEventTypeBit0, 1);
  EXPECT_EQ(both.bEventTypeBit1, 1);
  EXPECT_EQ(both.stuGroupInfo.nGroupID, 8u);
  EXPECT_EQ(both.stuGroupInfo.nCountInGroup, 0);  // every key read
  const auto& one = As<DEV_EVENT_TRAFFIC_CAR_DISTANCE_SHORT_INFO>(events[5]);
  EXPECT_EQ(one.bEventTypeBit0, 0);
  EXPECT_EQ(one.bEventTypeBit1, 1);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_WAITING_AREA_INFO>(events[6]).stuGroupInfo.nGroupID, 6u);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_WAITING_AREA_INFO>(events[6]).nLane, 1);
}

TEST_F(FramedEvents, BanGuideLineEmergencyLaneAndPedestrianValues) {
  auto events = Parse(R"([{"Code":"TrafficBan","Data":{"TriggerType":3,"PreAlarm":1,"StartParking":1700000000,
        "Custom":{"GPS":{"Altitude":12.5,"Speed":3}},"Mark":2}},
      {"Code":"TrafficBan","Data":{"TriggerType":1,"PreAlarm":2}},
      {"Code":"TrafficOverGuideLine","Data":{"TriggerType":0,"Speed":60,"Name":"guide"}},
      {"Code":"TrafficOverGuideLine","Data":{}},
      {"Code":"TrafficVehicleInEmergencyLane","Action":"Stop","Data":{"PTS":12.9,"NonMotor":{"ObjectID":3}}},
      {"Code":"PedestrianJunction","Data":{"GroupID":null,"IndexInGroup":2}},
      {"Code":"PedestrianJunction","Data":{"NonMotor":{}}},
      {"Code":"VehicleSuspiciousCar","Data":{"Sequence":4}},
      {"Code":"TrafficHighBeam","Data":{"Lane":3}},
      {"Code":"TrafficTurnRightAfterPeople","Data":{"Lane":5}}])");
  ASSERT_EQ(events.size(), 10u);
  const auto& ban = As<DEV_EVENT_TRAFFIC_BAN_INFO>(events[0]);
  EXPECT_EQ(ban.nTriggerType, -1);
  EXPECT_EQ(ban.nPreAlarm, 1);
  EXPECT_EQ(ban.stuStartParking.year, 2023);
  EXPECT_EQ(ban.dAltitude, 12.5);
  EXPECT_EQ(ban.dSpeed, 3.0);
  EXPECT_EQ(ban.nMark, 2);
  const auto& ban2 = As<DEV_EVENT_TRAFFIC_BAN_INFO>(events[1]);
  EXPECT_EQ(ban2.nTriggerType, 1);
  EXPECT_EQ(ban2.nPreAlarm, -1);
  EXPECT_EQ(ban2.dAltitude, 0.0);
  const auto& guide = As<DEV_EVENT_TRAFFIC_OVER_GUIDE_LINE_INFO>(events[2]);
  EXPECT_EQ(guide.nTriggerType, 1u);
  EXPECT_EQ(guide.nSpeed, 60u);
  EXPECT_STREQ(guide.szName, "guide");
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_OVER_GUIDE_LINE_INFO>(events[3]).nTriggerType, 0u);
  const auto& lane = As<DEV_EVENT_TRAFFIC_VEHICLE_IN_EMERGENCY_LANE_INFO>(events[4]);
  EXPECT_EQ(lane.nPTS, 12);
  EXPECT_EQ(lane.nAction, 2);
  EXPECT_EQ(lane.stuNonMotor.objectId, 3);
  const auto& walker = As<DEV_EVENT_PEDESTRIAN_JUNCTION_INFO>(events[5]);
  EXPECT_EQ(walker.bNonMotor, 0);
  EXPECT_TRUE(evtest::ZeroAt(&walker.stuNonMotor, 0, sizeof walker.stuNonMotor));
  EXPECT_EQ(walker.nIndexInGroup, 2);
  EXPECT_EQ(As<DEV_EVENT_PEDESTRIAN_JUNCTION_INFO>(events[6]).bNonMotor, 1);
  EXPECT_EQ(As<DEV_EVENT_VEHICLE_SUSPICIOUS_CAR_INFO>(events[7]).nSequence, 4);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_HIGH_BEAM_INFO>(events[8]).nLane, 3);
  EXPECT_EQ(As<DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_PEOPLE_INFO>(events[9]).nLane, 5);
}

}  // namespace
