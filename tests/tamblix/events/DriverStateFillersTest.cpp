// The driver-monitoring and vehicle-state records the event list fills
// itself: which values of the entry and of "Data" land where, the GPS status
// read with or without its member, cut texts, and the common information.
#include <gtest/gtest.h>

#include <string>

#include "EventTestKit.h"
#include "FramedFillersKit.h"
#include "protocol/events/DriverStateEvents.h"
#include "protocol/events/TrafficDetectionEvents.h"

namespace {

using evtest::FramedEvents;

// Each record type is checked for where its values come from: the event's own "Data", the frame
// around the list, or an earlier event. The 200-character name and 40-character driver ID are
// longer than their fields, so the expected texts are the longest that still leave room for the
// terminator.
TEST_F(FramedEvents, DriverRecordsTakeNameGpsDriverAndVideoPath) {
  const std::string name(200, 'n');
  const std::string driver(40, 'x');
  auto events = Parse(R"([{"Code":"TrafficDriverLeavePost","Action":"Start","Data":{"Name":")" + name +
                      R"(","DriverID":"d-123456","PTS":2.5,"EventID":8}},
      {"Code":"TrafficDriverYawn","Data":{"DriverID":")" + driver + R"(","GPS":{"Longitude":1}}},
      {"Code":"LaneDepartureWarnning","Data":{"Name":")" + name + R"("}},
      {"Code":"ForwardCollisionWarnning","Action":"Stop","Data":{"GPS":{}}}])");
  // Fatal on a mismatch, because the lines below index the vector and would read past its end if
  // an event had been dropped.
  ASSERT_EQ(events.size(), 4u);
  const auto& leave = As<DEV_EVENT_TRAFFIC_DRIVER_LEAVE_POST_INFO>(events[0]);
  // Neither the channel nor the video path stands in any "Data" above; both are taken from the
  // frame that the fixture puts around the events.
  EXPECT_EQ(leave.nChannelID, 3);
  EXPECT_EQ(std::string(leave.szName), std::string(127, 'n'));
  EXPECT_EQ(leave.dPTS, 2.5);
  EXPECT_EQ(leave.nEventID, 8);
  EXPECT_STREQ(leave.szDriverID, "d-123456");
  EXPECT_STREQ(leave.szVideoPath, "/v.dav");
  EXPECT_EQ(leave.stuGPSStatus.antennaState, 2);  // read without "GPS": its defaults
  const auto& yawn = As<DEV_EVENT_TRAFFIC_DRIVER_YAWN_INFO>(events[1]);
  EXPECT_EQ(std::string(yawn.szDriverID), std::string(31, 'x'));
  EXPECT_STREQ(yawn.szName, "");  // no "Name" in Data
  const auto& lane = As<DEV_EVENT_LANE_DEPARTURE_WARNNING_INFO>(events[2]);
  EXPECT_EQ(std::string(lane.szName), std::string(127, 'n'));  // the header's name
  // The lane event has no "Action". Its 1 comes from "Start" on the first event, since the frame
  // keeps the last recognised action for the events after it.
  EXPECT_EQ(lane.nAction, 1);
  EXPECT_TRUE(evtest::ZeroAt(&lane.stuGPSStatus, 0, sizeof lane.stuGPSStatus));  // no "GPS": untouched
  const auto& ahead = As<DEV_EVENT_FORWARD_COLLISION_WARNNING_INFO>(events[3]);
  EXPECT_EQ(ahead.nAction, 2);
  // An empty "GPS" object gives the same default of 2 as the missing one in the leave-post record.
  // The two collision records differ from it only when the member is absent: then their status
  // keeps its zero bytes.
  EXPECT_EQ(ahead.stuGPSStatus.antennaState, 2);
}

TEST_F(FramedEvents, VehicleStateRecordsTakeTheEntrysPictureValues) {
  // "CommInfo" is tried as null and as a filled object. The second argument is a bare member with
  // a trailing comma, a fragment meant to be set among other members of a JSON object.
  auto events = Parse(R"([{"Code":"SOSAlert","Action":"Start","Data":{"CommInfo":null}},
      {"Code":"OverLoad","Data":{"CommInfo":{"Country":"NL","Drivers":[{"ObjectID":1},{"ObjectID":2}]}}}])",
                      R"("Resolution":[1920,1080],)");
  ASSERT_EQ(events.size(), 2u);
  const auto& sos = As<DEV_EVENT_SOS_ALERT_INFO>(events[0]);
  EXPECT_EQ(sos.nChannelID, 3);
  // "Start" becomes 1 here as well, although this record stores it as an event action and not as
  // nAction.
  EXPECT_EQ(sos.bEventAction, 1);
  EXPECT_EQ(sos.byRepeat, 2);  // low byte of 258
  EXPECT_EQ(sos.dwSnapFlags, 0x10u);
  EXPECT_EQ(sos.stuResolution.nWidth, 1920);
  EXPECT_EQ(sos.stuResolution.nHeight, 1080);
  // A null "CommInfo" must give no drivers, so that the release of the record finds nothing to
  // free.
  EXPECT_EQ(sos.stuCommInfo.driverCount, 0);
  const auto& load = As<DEV_EVENT_OVER_LOAD_INFO>(events[1]);
  EXPECT_STREQ(load.stuCommInfo.country, "NL");
  EXPECT_EQ(load.stuCommInfo.driverCount, 2);  // freed with the record
}

TEST_F(FramedEvents, SpeedHeadCardFocusAndDistanceRecords) {
  // The position in this list is the index used below, so a new event belongs at the end. "Action"
  // is given once, by the first event, and the later ones inherit it.
  auto events = Parse(R"([{"Code":"HighSpeed","Action":"Start","Data":{"SpeedLimit":80,"CurSpeed":95,"MaxSpeed":-1,
        "StartTime":"2024-02-03 04:05:06.700","GPS":{"Longitude":1}}},
      {"Code":"HighSpeed","Data":{"StartTime":1700000000}},
      {"Code":"RadarSpeedLimitAlarm","Data":{"Address":"A1 north","Speed":120,"GroupID":5,"IndexInGroup":2}},
      {"Code":"LeHeadDetection","Data":{"Name":"head"}},{"Code":"InstallCardReader","Data":{"Name":"reader"}},
      {"Code":"DrivingWithoutCard","Data":{}},{"Code":"VideoUnFocus"},
      {"Code":"VehicleDistanceNear","Data":{"DriverID":"d1"}},{"Code":"TrafficDriverAbnormal","Data":{}},
      {"Code":"TrafficDriverChange","Data":{"PrevDriverID":"old","CurDriverID":"new"}}])");
  ASSERT_EQ(events.size(), 10u);
  const auto& speed = As<DEV_EVENT_HIGH_SPEED_INFO>(events[0]);
  EXPECT_EQ(speed.nAction, 1);
  EXPECT_EQ(speed.nSpeedLimit, 80);
  EXPECT_EQ(speed.nCurSpeed, 95);
  // A negative speed passes through unchanged; it is neither clamped to 0 nor taken as absent.
  EXPECT_EQ(speed.nMaxSpeed, -1);
  EXPECT_EQ(speed.stuStartTime.year, 2024);
  EXPECT_EQ(speed.stuStartTime.second, 6);
  EXPECT_EQ(speed.stuGPSStatus.antennaState, 2);
  const auto& number = As<DEV_EVENT_HIGH_SPEED_INFO>(events[1]);
  EXPECT_EQ(number.stuStartTime.year, 0);  // a number is no start time
  // This record reads the GPS status only when "GPS" is present: the first event has it and gets
  // 2, the second lacks it and stays all zero.
  EXPECT_TRUE(evtest::ZeroAt(&number.stuGPSStatus, 0, sizeof number.stuGPSStatus));
  const auto& radar = As<DEV_EVENT_RADAR_SPEED_LIMIT_ALARM_INFO>(events[2]);
  EXPECT_STREQ(radar.szAddress, "A1 north");
  EXPECT_EQ(radar.nSpeed, 120);
  EXPECT_EQ(radar.nGroupID, 5);
  // "CountInGroup" is missing between two members that are present, so it stays 0 without shifting
  // its neighbours.
  EXPECT_EQ(radar.nCountInGroup, 0);
  EXPECT_EQ(radar.nIndexInGroup, 2);
  EXPECT_STREQ(As<DEV_EVENT_LE_HEAD_DETECTION_INFO>(events[3]).szName, "head");
  // Still the "Start" of the first event, three events earlier; the record for driving without a
  // card below shows the same.
  EXPECT_EQ(As<DEV_EVENT_LE_HEAD_DETECTION_INFO>(events[3]).nAction, 1);
  EXPECT_STREQ(As<DEV_EVENT_INSTALL_CARD_READER_INFO>(events[4]).szName, "reader");
  EXPECT_EQ(As<DEV_EVENT_DRIVING_WITHOUT_CARD_INFO>(events[5]).bEventAction, 1);
  // This event has no "Data" at all and still yields a record, because its code is one of those
  // that need none.
  EXPECT_EQ(As<DEV_EVENT_VIDEO_UN_FOCUS_INFO>(events[6]).nChannelID, 3);
  const auto& near = As<DEV_EVENT_VEHICLE_DISTANCE_NEAR_INFO>(events[7]);
  EXPECT_STREQ(near.szDriverID, "d1");
  EXPECT_STREQ(near.szVideoPath, "/v.dav");
  EXPECT_STREQ(As<DEV_EVENT_TRAFFIC_DRIVER_ABNORMAL_INFO>(events[8]).szVideoPath, "/v.dav");
  const auto& change = As<DEV_EVENT_TRAFFIC_DRIVER_CHANGE_INFO>(events[9]);
  EXPECT_STREQ(change.szPrevDriverID, "old");
  EXPECT_STREQ(change.szCurDriverID, "new");
  // "Data" has no "GPS" here, yet the defaults are filled in, as in the leave-post record and
  // unlike in the high-speed one.
  EXPECT_EQ(change.stuGPSStatus.antennaState, 2);
}

TEST_F(FramedEvents, RoadConditionsTakeTheVideoPath) {
  auto events = Parse(R"([{"Code":"RoadConditionsDetection","Data":{"RoadLevel":3,"Class":"Road"}}])");
  ASSERT_EQ(events.size(), 1u);
  const auto& road = As<DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO>(events[0]);
  EXPECT_STREQ(road.szVideoPath, "/v.dav");
  // The level is stored as the number sent, with no table of names in between.
  EXPECT_EQ(road.emRoadLevel, 3);
  EXPECT_STREQ(road.szClass, "Road");
}

}  // namespace
