// Calibration areas and "VideoAnalyseCalibrate": camera positions both ways,
// what the area reader keeps, and the handler's failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

namespace {

struct CalibrateList {
  std::vector<AnalyseCalibrateInfo> entries;
  AnalyseCalibrateListInfo list{};
  explicit CalibrateList(uint32_t n) : entries(n) {
    std::memset(static_cast<void*>(entries.data()), 0, n * sizeof(AnalyseCalibrateInfo));
    list.nMaxEntries = n;
    list.pEntries = entries.data();
  }
};

const char* kEntry = R"({"SceneID":3,"PtzPresetID":7,"Position":[0.5,0.5,1],
  "CalibrateArea":[{"Line":[[1,2],[3,4]],"Length":2.5,"Method":"Lane","Area":[[0,1],[9,0],[9,10]],
  "Staffs":[{"Start":[1,2],"End":[1,9],"Length":1.75,"Type":"Vertical"}],"Type":"Horizontal"}]})";

}  // namespace

TEST(AnalyseCalibrate, PositionsParseAndPackAsFractions) {
  struct Case {
    const char* position;
    int32_t pan, tilt, zoom;
  } cases[] = {{"[0.5,0.5,1]", 900, -900, 128}, {"[-0.5,-0.25,0]", 2700, 450, 0}, {"[1.5,2,-1]", 0, 0, 0}};
  for (const Case& c : cases) {
    CalibrateList l(1);
    std::string reply = Reply(std::string("[{\"Position\":") + c.position + "}]");
    ASSERT_TRUE(ParseOne("VideoAnalyseCalibrate", reply, &l.list)) << c.position;
    EXPECT_EQ(l.entries[0].nPan, c.pan) << c.position;
    EXPECT_EQ(l.entries[0].nTilt, c.tilt) << c.position;
    EXPECT_EQ(l.entries[0].nZoom, c.zoom) << c.position;
  }
  CalibrateList two(1);
  two.entries[0].nPan = 11;
  ASSERT_TRUE(ParseOne("VideoAnalyseCalibrate", Reply(R"([{"Position":[0.5,0.5]}])"), &two.list));
  EXPECT_EQ(two.entries[0].nPan, 11);

  CalibrateList p(3);
  p.list.nEntryNum = 3;
  p.entries[0].nPan = 900, p.entries[0].nTilt = -900, p.entries[0].nZoom = 128;
  p.entries[1].nPan = 2700;
  p.entries[2].nPan = 3601, p.entries[2].nTilt = 1801, p.entries[2].nZoom = 0;
  Json::Value out = ParseJson(PackOne("VideoAnalyseCalibrate", p.list));
  EXPECT_EQ(Text(out[0]["Position"]), "[0.5,0.5,1.0]");
  EXPECT_EQ(out[1]["Position"][0].asDouble(), -0.5);
  EXPECT_EQ(Text(out[2]["Position"]), "[0,0,0]");
}

TEST(AnalyseCalibrate, EntriesRoundTripAndCounts) {
  CalibrateList l(2);
  std::string table = std::string("[") + kEntry + "," + kEntry + "," + kEntry + "]";
  ASSERT_TRUE(ParseOne("VideoAnalyseCalibrate", Reply(table), &l.list));
  EXPECT_EQ(l.list.nEntryNum, 2);
  const CalibrateAreaInfo& a = l.entries[0].stuCalibrateArea[0];
  EXPECT_EQ(l.entries[1].bCalibrateAreaPresent, 1);
  EXPECT_EQ(l.entries[1].nCalibrateAreaNum, 1);
  EXPECT_EQ(a.nLinePoint, 2);
  EXPECT_EQ(a.emMethod, 2);
  EXPECT_EQ(a.nAreaPoint, 3);
  EXPECT_EQ(a.stuStaffs[0].emType, 2);
  EXPECT_EQ(a.emType, 2);

  std::string packed = PackOne("VideoAnalyseCalibrate", l.list);
  CalibrateList back(2);
  ASSERT_TRUE(ParseOne("VideoAnalyseCalibrate", AsReply(packed), &back.list));
  EXPECT_EQ(setuptest::FirstDifference(back.entries.data(), l.entries.data(), 2 * sizeof(AnalyseCalibrateInfo)), -1);
  EXPECT_EQ(PackOne("VideoAnalyseCalibrate", back.list), packed);

  l.list.nEntryNum = 5;
  ASSERT_TRUE(ParseOne("VideoAnalyseCalibrate", Reply("[]"), &l.list));
  EXPECT_EQ(l.list.nEntryNum, 5);
  l.list.nEntryNum = 0;
  EXPECT_EQ(PackOne("VideoAnalyseCalibrate", l.list), "null\n");
}

TEST(AnalyseCalibrate, HandlerFailures) {
  CalibrateList l(2);
  EXPECT_FALSE(ParseOne("VideoAnalyseCalibrate", "{not json", &l.list));
  EXPECT_FALSE(ParseOne("VideoAnalyseCalibrate", Reply("{}"), &l.list));
  EXPECT_FALSE(Parse("VideoAnalyseCalibrate", Reply("[]"), &l.list, sizeof l.list - 1));
  EXPECT_FALSE(ParseOne("VideoAnalyseCalibrate", Reply(R"([{"SceneID":1},[1]])"), &l.list));
  EXPECT_EQ(l.entries[0].nSceneID, 1);  // entries before the bad one stay filled
  AnalyseCalibrateListInfo none{2, 0, nullptr};
  EXPECT_FALSE(ParseOne("VideoAnalyseCalibrate", Reply("[{}]"), &none));
  none.nEntryNum = 1;
  EXPECT_EQ(PackOne("VideoAnalyseCalibrate", none), "<fail>");
  l.list.nEntryNum = 1;
  EXPECT_EQ(PackOne("VideoAnalyseCalibrate", l.list, 8), "<fail>");
  // A count beyond the caller's array packs the entries the array holds.
  l.list.nEntryNum = 5;
  EXPECT_EQ(ParseJson(PackOne("VideoAnalyseCalibrate", l.list)).size(), 2u);
  // A caller that sets only the count gets that many entries packed.
  CalibrateList three(3);
  three.entries[2].nSceneID = 9;
  three.list.nMaxEntries = 0;
  three.list.nEntryNum = 3;
  Json::Value countOnly = ParseJson(PackOne("VideoAnalyseCalibrate", three.list));
  ASSERT_EQ(countOnly.size(), 3u);
  EXPECT_EQ(countOnly[2]["SceneID"], 9);
  EXPECT_EQ(Pack("VideoAnalyseCalibrate", &l.list, sizeof l.list - 1), "<fail>");
}

TEST(AnalyseCalibrate, AreaReaderKeepsAndClears) {
  std::vector<CalibrateAreaInfo> areas(3);
  std::memset(static_cast<void*>(areas.data()), 0x7f, 3 * sizeof(CalibrateAreaInfo));
  int count = -1;
  Json::Value line(Json::arrayValue);
  for (int i = 0; i < 25; ++i) line.append(J("[1,1]"));
  Json::Value list(Json::arrayValue);
  list.append(Json::Value(Json::objectValue));
  list[0]["Line"] = line;
  list[0]["Area"] = J("[[1,2],null,[3,4]]");
  list[0]["Staffs"] = J(R"([{"Type":"cRoSs"},null])");
  list[0]["Method"] = "scene";
  list[0]["Type"] = "groud";
  list.append(Json::Value());
  ParseCalibrateAreas(list, areas.data(), 3, &count);
  EXPECT_EQ(count, 2);
  const CalibrateAreaInfo& a = areas[0];
  EXPECT_EQ(a.nLinePoint, 20);
  ASSERT_EQ(a.nAreaPoint, 2);
  EXPECT_EQ(a.stuArea[1].x, 3);
  EXPECT_EQ(a.nStaffNum, 2);
  EXPECT_EQ(a.stuStaffs[0].emType, 4);  // staff types ignore case
  EXPECT_EQ(a.emMethod, 0);             // methods do not
  EXPECT_EQ(a.emType, 1);
  EXPECT_EQ(a.stuStaffs[1].emType, 0);  // a slot is cleared before it is read
  EXPECT_EQ(areas[1].fLength, 0.0f);
  EXPECT_EQ(areas[2].nLinePoint, 0x7f7f7f7f);  // beyond the list: untouched

  count = 9;
  ParseCalibrateAreas(J("{}"), areas.data(), 3, &count);
  ParseCalibrateAreas(list, areas.data(), 0, &count);
  EXPECT_EQ(count, 9);
}

TEST(AnalyseCalibrate, AreaWriterNamesAndClamps) {
  std::vector<CalibrateAreaInfo> areas(kMaxCalibrateAreas);
  std::memset(static_cast<void*>(areas.data()), 0, areas.size() * sizeof(CalibrateAreaInfo));
  areas[0].nLinePoint = 50;
  areas[0].nStaffNum = 21;
  areas[0].emType = 9;
  Json::Value target;
  PackCalibrateAreas(target, areas.data(), 50, 3);
  ASSERT_TRUE(target.isMember("CalibrateArea3"));
  const Json::Value& list = target["CalibrateArea3"];
  EXPECT_EQ(list.size(), 10u);
  EXPECT_EQ(list[0]["Line"].size(), 20u);
  EXPECT_EQ(list[0]["Staffs"].size(), 20u);
  EXPECT_FALSE(list[0].isMember("Type"));
  EXPECT_EQ(Text(list[1]["Area"]), "[]");
  EXPECT_FALSE(list[1].isMember("Line"));
}
