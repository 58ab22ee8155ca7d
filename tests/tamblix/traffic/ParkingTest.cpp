// Parking screens and cells, work state, lane reports and rain brush.
#include <gtest/gtest.h>

#include "ConverterKit.h"
#include "convert/traffic/TrafficRecords.h"

using namespace tamblixtest;

namespace {

TEST(Parking, ScreenAndCells) {
  tagCFG_PARKINGSPACESCREEN_INFO s[2];
  std::memset(s, 0x5A, sizeof s);
  int ret = -1;
  EXPECT_EQ(Parse("ParkingSpaceScreen", Reply("null"), s, sizeof s, &ret), 0);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(s[0].nPort, 0);  // cleared before the failure
  ASSERT_EQ(Parse("ParkingSpaceScreen", Reply(R"([{"ipAddr":"10.1.1.1","port":80,"authorization":"key","enable":1},
      {"deviceNo":"7","enable":true}])"), s, sizeof s, &ret), 1);
  EXPECT_EQ(ret, 2 * 788);
  EXPECT_STREQ(s[0].szAuthorization, "key");
  EXPECT_EQ(s[0].bEnable, 0);  // only a boolean is read
  EXPECT_EQ(s[1].bEnable, 1);
  const std::string text = Pack("ParkingSpaceScreen", s, sizeof s);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v[0]["authorization"], "key");
  tagCFG_PARKINGSPACESCREEN_INFO back[2];
  ASSERT_EQ(Parse("ParkingSpaceScreen", Reply(text), back, sizeof back, &ret), 1);
  EXPECT_EQ(std::memcmp(back, s, sizeof s), 0);
  EXPECT_EQ(Pack("ParkingSpaceScreen", s, 789), "<fail>");
  EXPECT_EQ(ParseJson(Pack("ParkingSpaceScreen", s, 788)).size(), 1u);

  tagCFG_PARKINGSPACECELLSTATUS_INFO c{};
  ASSERT_EQ(ParseOne("ParkingSpaceCellStatus", Reply(R"({"cellNumber":12,"cellType":2})"), &c), 1);
  EXPECT_EQ(PackOne("ParkingSpaceCellStatus", c), "[{\"cellNumber\":12,\"cellType\":2}]\n");
}

TEST(Parking, WorkStateLanesAndRainBrush) {
  tagCFG_WORKSTATE_INFO w[2];
  int ret = -1;
  ASSERT_EQ(Parse("WorkState", Reply(R"([null,{"State":2}])"), w, sizeof w, &ret), 1);
  EXPECT_EQ(ret, 12);
  EXPECT_EQ(w[0].nState, 2);
  EXPECT_EQ(PackOne("WorkState", w[0]), "{\"MatchMode\":0,\"State\":2}\n");
  EXPECT_EQ(Pack("WorkState", w, sizeof w), "<fail>");

  tagCFG_LANESSTATEREPORT_INFO l{9, 9};
  ASSERT_EQ(ParseOne("LanesStateReport", Reply(R"({"Enable":5,"Period":30})"), &l), 1);
  EXPECT_EQ(l.bEnable, 5);
  EXPECT_EQ(PackOne("LanesStateReport", l), "{\"Enable\":false,\"Period\":30}\n");
  EXPECT_EQ(ParseOne("LanesStateReport", Reply("null"), &l), 0);

  tagCFG_RAINBRUSHMODE_INFO b[2];
  ASSERT_EQ(Parse("RainBrushMode", Reply(R"([{"Mode":"auto","EnableMode":1,"Sensitivity":4},{"Mode":2,"Port":3}])"), b,
                  sizeof b, &ret), 1);
  EXPECT_EQ(b[0].emMode, 3);
  EXPECT_EQ(b[0].emEnableMode, 2);
  EXPECT_EQ(b[0].nPort, -2);
  EXPECT_EQ(b[1].emMode, 0);
  Json::Value v = ParseJson(Pack("RainBrushMode", b, sizeof b));
  EXPECT_EQ(v[0]["EnableMode"], 1);
  EXPECT_FALSE(v[0].isMember("Port"));
  EXPECT_EQ(v[1]["Mode"], "Unknown");
  EXPECT_EQ(v[1]["Port"], 3);
  tagCFG_RAINBRUSHMODE_INFO back;
  ASSERT_EQ(ParseOne("RainBrushMode", Reply(PackOne("RainBrushMode", b[0])), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &b[0], sizeof back), 0);

  // "EnableMode" and "Port" take integers only: a whole real is none.
  const struct {
    const char* table;
    int32_t enableMode;
    int32_t port;
  } kNumbers[] = {{R"({"EnableMode":0,"Port":554})", 1, 554},
                  {R"({"EnableMode":1,"Port":0})", 2, 0},
                  {R"({"EnableMode":2.0,"Port":554.0})", 0, -2},
                  {R"({"EnableMode":0.0,"Port":"554"})", 0, -2}};
  for (const auto& n : kNumbers) {
    SCOPED_TRACE(n.table);
    ASSERT_EQ(ParseOne("RainBrushMode", Reply(n.table), &back), 1);
    EXPECT_EQ(back.emEnableMode, n.enableMode);
    EXPECT_EQ(back.nPort, n.port);
  }
}

}  // namespace
