// Road scenes: the lane reader's stopping and closing-up rules, the light
// lists, what is always set, and the writer's bounds in both layouts.
#include <gtest/gtest.h>

#include <string>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using setuptest::Zeroed;

namespace {

const char* kRoad = R"({"Type":"Crossroad","NearDetectPoint":[10,20],"FarDetectPoint":[30,40],"NearDistance":12,
 "FarDistance":80,"PlateHints":["A","B"],"YellowPlateLetter":true,"HangingWordPlate":false,"NonStdPolicePlate":true,
 "Judgment":"Both","ReportMode":"plate","PlateMatch":3,"LeftDivisionLine":[[1,2],[2,3]],"RightDivisionLine":[[5,6]],
 "AdjustLightColor":{"Enable":true,"VideoEnable":false,"Level":2,"Mode":1},
 "Lanes":[{"Number":1,"RoadwayNumber":4,"Direction":["Straight","Left"],"LeftLine":[[0,1],[0,9]],
   "LeftLineType":"Yellow","RightLine":[[9,0],[9,10]],"RightLineType":"WhiteDotted","StopLine":[[0,5],[9,5]],
   "TrafficLightNumber":2,"DetectLine":[[1,2],[2,3]],"PreLine":[[3,4]],"DrivingDirection":["Leave","North","South"],
   "Rank":"Trunk"},
  {"Number":2,"Direction":3,"DrivingDirection":["Approach","",""],"Rank":""}],
 "LightGroups":[{"Number":1,"Area":[1,2,3,4],"Direction":"Vertical","ExternalDetection":true,"SwingDetection":false,
   "LightAttribute":[{"Enable":true,"YellowTime":3,"Types":["Straight","Left"],"Direction":["East"]}]}],
 "ParkingSpace":[{"Number":5,"Area":[[1,2],[4,5],[1,4]],"ShieldArea":[[[2,3],[3,4]]],"CustomParkNo":"P-5"}]})";

}  // namespace

TEST(AnalyseTrafficScene, CompatibilityModeAndDistances) {
  struct Case {
    const char* detail;
    int32_t present, mode, nearDistance;
  } cases[] = {{R"({"CompatibleModeOfTrafficRule":"NewTrafficRule","NearDistance":12.9})", 1, 1, 12},
               {R"({"CompatibleModeOfTrafficRule":"OldTrafficRule","NearDistance":-3.7})", 1, 0, -3},
               {R"({"CompatibleModeOfTrafficRule":"newtrafficrule"})", 1, -1, 77},
               {R"({})", 5, 6, 77}};
  for (const Case& c : cases) {
    auto s = Zeroed<TrafficSceneInfo>();
    s->abCompatibleMode = 5, s->nCompatibleMode = 6, s->nNearDistance = 77;
    ParseTrafficScene(J(c.detail), s.get());
    EXPECT_EQ(s->abCompatibleMode, c.present) << c.detail;
    EXPECT_EQ(s->nCompatibleMode, c.mode) << c.detail;
    EXPECT_EQ(s->nNearDistance, c.nearDistance) << c.detail;
  }
}

TEST(AnalyseTrafficScene, LaneReader) {
  auto s = Zeroed<TrafficSceneInfo>();
  s->stuLanes[0].nNumber = 9;
  s->stuParkingSpaces[0].nNumber = 9;
  s->emJudgment = 2, s->nParkingSpaceNum = 4, s->stuLeftDivisionLine.nPointNum = 3;
  Json::Value d = J(R"({"Lanes":[{"DrivingDirection":["Leave"],"Number":4},
    {"Direction":3,"LeftLine":[[1,2],[3],[5,6]],"LeftLineType":"whitesolid"},
    {"Direction":["Straight",null,"Left"]}]})");
  for (int i = 0; i < 7; ++i) d["Lanes"].append(Json::Value(Json::objectValue));
  ParseTrafficScene(d, s.get());
  EXPECT_EQ(s->nLaneNum, 8);
  EXPECT_EQ(s->stuLanes[0].emDrivingDirection, 1);
  EXPECT_EQ(s->stuLanes[0].nNumber, 9);  // reading stopped at the missing element 1
  const TrafficLaneInfo& l1 = s->stuLanes[1];
  EXPECT_EQ(l1.nDirection, 3);
  EXPECT_EQ(l1.bDirectionList, 0);
  ASSERT_EQ(l1.nLeftLinePoint, 2);
  EXPECT_EQ(l1.stuLeftLine[1].x, 5);
  EXPECT_EQ(l1.emLeftLineType, 0);
  const TrafficLaneInfo& l2 = s->stuLanes[2];
  EXPECT_EQ(l2.bDirectionList, 1);
  ASSERT_EQ(l2.nDirectionNum, 2);
  EXPECT_STREQ(l2.szDirections[1], "Left");
  // Always set, present or not.
  EXPECT_EQ(s->nParkingSpaceNum, 0);
  EXPECT_EQ(s->emJudgment, 0);
  EXPECT_EQ(s->stuLeftDivisionLine.nPointNum, 0);

  Json::Value shields(Json::arrayValue);
  for (int i = 0; i < 20; ++i) shields.append(J("[[1,1]]"));
  Json::Value p = J(R"({"ParkingSpace":[{"Number":1}]})");
  p["ParkingSpace"][0]["ShieldArea"] = shields;
  ParseTrafficScene(p, s.get());
  EXPECT_EQ(s->stuParkingSpaces[0].nShieldAreaNum, 16);
}

TEST(AnalyseTrafficScene, LightListsDoNotPileUpOnASecondRead) {
  auto s = Zeroed<TrafficSceneInfo>();
  Json::Value d = J(kRoad);
  ParseTrafficScene(d, s.get());
  ParseTrafficScene(d, s.get());
  const TrafficLightInfo& light = s->stuLightGroups[0].stuLights[0];
  EXPECT_EQ(light.nTypeNum, 2);
  EXPECT_EQ(light.nDirectionNum, 1);
  EXPECT_STREQ(light.szTypes[1], "Left");
}

TEST(AnalyseTrafficScene, RoundTripInBothLayouts) {
  auto s = Zeroed<TrafficSceneInfo>();
  ParseTrafficScene(J(kRoad), s.get());
  EXPECT_EQ(s->stuLanes[0].nRoadwayNumber, 4u);
  EXPECT_EQ(s->stuLanes[0].abDetectLine, 1);
  EXPECT_EQ(s->stuLanes[0].abPreLine, 1);
  EXPECT_EQ(s->stuLanes[0].abPostLine, 0);
  EXPECT_EQ(s->stuLanes[0].emRank, 2);
  EXPECT_EQ(s->stuAdjustLightColor.nLevel, 2);
  Json::Value out;
  PackTrafficScene(s.get(), out);
  EXPECT_FALSE(out.isMember("CompatibleModeOfTrafficRule"));
  EXPECT_FALSE(out["Lanes"][0].isMember("PostLine"));
  EXPECT_EQ(out["Lanes"][1]["Direction"], 3);
  EXPECT_EQ(out["Lanes"][1]["Rank"], "");
  EXPECT_EQ(out["Judgment"], "Both");
  EXPECT_EQ(out["ReportMode"], "plate");

  auto back = Zeroed<TrafficSceneInfo>();
  ParseTrafficScene(out, back.get());
  EXPECT_EQ(setuptest::FirstDifference(back.get(), s.get(), sizeof(TrafficSceneInfo)), -1);

  auto g = Zeroed<AnalyseGlobalInfo>();
  ParseGlobalTrafficScene(J(kRoad), g.get());
  Json::Value fromGlobal;
  PackGlobalTrafficScene(g.get(), fromGlobal);
  EXPECT_EQ(Text(fromGlobal), Text(out));
}

TEST(AnalyseTrafficScene, WriterBoundsEveryCount) {
  auto s = Zeroed<TrafficSceneInfo>();
  s->nPlateHintsNum = 12, s->nLightGroupNum = 9, s->nParkingSpaceNum = 7, s->nLaneNum = 50;
  s->stuParkingSpaces[0].nShieldAreaNum = 20;
  s->stuParkingSpaces[0].stuArea.nPointNum = 99;
  s->stuLightGroups[0].nLightNum = 30;
  s->stuLightGroups[0].stuLights[0].nTypeNum = 30;
  TrafficLaneInfo& lane = s->stuLanes[0];
  lane.emDrivingDirection = 2;
  lane.bDirectionList = 1, lane.nDirectionNum = 50;
  lane.nLeftLinePoint = 50, lane.nStopLinePoint = -1;
  lane.abDetectLine = 1, lane.stuDetectLine.nPointNum = 60;
  lane.abPreLine = 1;
  s->stuLanes[1].nDirection = 4;
  s->stuLanes[1].nDirectionNum = 2;  // a number while the list flag is clear
  Json::Value d;
  PackTrafficScene(s.get(), d);
  EXPECT_EQ(d["PlateHints"].size(), 8u);
  EXPECT_EQ(d["LightGroups"].size(), 8u);
  EXPECT_EQ(d["LightGroups"][0]["LightAttribute"].size(), 8u);
  EXPECT_EQ(d["LightGroups"][0]["LightAttribute"][0]["Types"].size(), 8u);
  EXPECT_EQ(d["ParkingSpace"].size(), 6u);
  EXPECT_EQ(d["ParkingSpace"][0]["ShieldArea"].size(), 16u);
  EXPECT_EQ(d["ParkingSpace"][0]["Area"].size(), 20u);
  EXPECT_EQ(d["Lanes"].size(), 8u);
  const Json::Value& l = d["Lanes"][0];
  EXPECT_TRUE(l["DrivingDirection"][0].isNull());
  EXPECT_EQ(l["DrivingDirection"].size(), 3u);
  EXPECT_EQ(l["Direction"].size(), 8u);
  EXPECT_EQ(l["LeftLine"].size(), 20u);
  EXPECT_FALSE(l.isMember("StopLine"));
  EXPECT_EQ(l["DetectLine"].size(), 20u);
  EXPECT_TRUE(l.isMember("PreLine") && l["PreLine"].isNull());
  EXPECT_EQ(d["Lanes"][1]["Direction"], 4);
  EXPECT_TRUE(d["LeftDivisionLine"].isNull());
}

TEST(AnalyseTrafficScene, LaneList) {
  auto list = Zeroed<TrafficLaneListInfo>();
  ParseTrafficLaneList(J(R"({"Type":"Road","PlateHints":["X"],"Lanes":[{"Number":2,"RoadwayNumber":7}]})"), list.get());
  EXPECT_STREQ(list->szSubType, "Road");
  EXPECT_EQ(list->nLaneNum, 1);
  EXPECT_EQ(list->stuLanes[0].nNumber, 2);
  EXPECT_EQ(list->stuLanes[0].nRoadwayNumber, 0u);  // not read here
  list->stuLanes[0].emDrivingDirection = 5;
  Json::Value d;
  PackTrafficLaneList(d, list.get());
  EXPECT_EQ(d["Lanes"][0]["Direction"], 0);
  EXPECT_TRUE(d["Lanes"][0]["DrivingDirection"][0].isNull());
  EXPECT_FALSE(d["Lanes"][0].isMember("RoadwayNumber"));
  EXPECT_EQ(d["PlateHints"][0], "X");
}
