// Event-type registry: both code sets, the names that repeat, the alternative
// names and buffer cutting; built once however many threads ask first.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "Utils/EventTypeRegistry.h"

namespace {

std::string Name(int32_t code, bool alt, int size = 128) {
  std::vector<char> buf(static_cast<size_t>(size), 'x');
  EventTypeRegistry::GetInstance()->GetEventName(code, buf.data(), size, alt);
  return std::string(buf.data());
}

TEST(EventTypeRegistry, EventSetNamesAndAlternatives) {
  struct Case {
    int32_t code;
    bool alt;
    const char* name;
  } cases[] = {{1, false, "All"},         {2000, false, "All"},
               {27, false, "TrafficJam"}, {270, true, "TrafficYellowInRoute"},
               {270, false, "TrafficYellowPlateInLane"}, {572, false, "All"},
               {572, true, "NormalFightDetection"},      {556, false, "CrowdDetection"},
               {881, true, "IntelliDial"}, {882, true, "DefectDetection"},
               {802, false, "TrafficReaRendAccident"},   {16777221, false, "ManLeavingDetection"},
               {290, false, "VideoDiagnosieResult"},     {1040, false, "PersonTransDetection"}};
  for (const Case& c : cases) EXPECT_EQ(Name(c.code, c.alt), c.name) << c.code;
}

TEST(EventTypeRegistry, NamesToCodesAreExact) {
  struct Case {
    const char* name;
    int32_t code;
  } cases[] = {{"TrafficJam", 27}, {"trafficjam", 0}, {"", 0}, {"CrowdDistriMap", 556},
               {"TrafficYellowInRoute", 270}, {"HYFireDetection", 16777217}, {"PassChange", 562},
               {"Traffic*", 0}, {"TrafficRearendAccident", 802},
               // both spellings of an event that the protocol names two ways
               {"TrafficReaRendAccident", 802}, {"ZRFireDetection", 16777217}, {"ZRSmogDetection", 16777218},
               {"HYSmogDetection", 16777218}, {"VNQTrafficCarWeight", 360}, {"ZEZTrafficCarWeight", 360},
               {"CrossLineDetection", 2}, {"TrafficNoPassing", 273}};
  for (const Case& c : cases) EXPECT_EQ(EventTypeFromName(c.name), c.code) << c.name;
  EXPECT_EQ(EventTypeFromName(nullptr), 0);
}

TEST(EventTypeRegistry, AlarmSet) {
  EventTypeRegistry* r = EventTypeRegistry::GetInstance();
  EXPECT_EQ(r->GetAlarmCode("GPSStatus"), 8515);
  EXPECT_EQ(r->GetAlarmCode("GPS"), 8515);
  EXPECT_EQ(r->GetAlarmCode("AlarmCutLine"), 13451);
  EXPECT_EQ(r->GetAlarmCode("IPConflict"), 0);
  EXPECT_EQ(r->GetAlarmCode("TrafficPictureAnalyse"), 12759);
  EXPECT_EQ(r->GetAlarmCode("XRaySourceAbnormity"), 28681);
  char buf[32] = "keep";
  r->GetAlarmName(12759, buf, sizeof buf);
  EXPECT_STREQ(buf, "keep");
  for (int32_t code : {12811, 13451}) {
    r->GetAlarmName(code, buf, sizeof buf);
    EXPECT_STREQ(buf, "AlarmCutLine");
  }
  r->GetAlarmName(8515, buf, sizeof buf);
  EXPECT_STREQ(buf, "GPS");
  r->GetAlarmName(12656, buf, sizeof buf);
  EXPECT_STREQ(buf, "IPConflict");
}

TEST(EventTypeRegistry, ShortBuffersAreCutAndTerminated) {
  EXPECT_EQ(Name(2000, false, 4), "All");
  EXPECT_EQ(Name(2000, false, 3), "Al");
  char buf[8];
  std::memset(buf, 'x', sizeof buf);
  EventTypeRegistry::GetInstance()->LookupName(27, buf, sizeof buf);
  EXPECT_STREQ(buf, "Traffic");
  std::memset(buf, 'x', sizeof buf);
  EventTypeName(1, buf, sizeof buf, true);
  EXPECT_EQ(std::string(buf, 8), std::string("All\0\0\0\0\0", 8));
}

TEST(EventTypeRegistry, FirstUseFromManyThreadsBuildsOneRegistry) {
  std::vector<EventTypeRegistry*> seen(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i)
    threads.emplace_back([&seen, i] { seen[i] = EventTypeRegistry::GetInstance(); });
  for (auto& t : threads) t.join();
  for (EventTypeRegistry* r : seen) EXPECT_EQ(r, seen[0]);
  EXPECT_NE(seen[0], nullptr);
}

}  // namespace
