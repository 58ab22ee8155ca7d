/*
 * Exercises the motion detection converter in its two layouts: detection regions, packed as
 * "V3.0", and the older single grid with windows, packed as "V1.0". The members found in the reply
 * set flags and counts in the record, and packing chooses the layout from the record, so the tests
 * parse first and then alter the record to reach the edge cases. Row masks deserve care, since the
 * two layouts number their bits in opposite directions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/alarm/AlarmRecords.h"

using namespace alarmtest;

namespace {
using Motion = tagCFG_MOTIONDETECT_INFO;
// Repeats one row mask n times as a JSON array: Rows(2, "5") gives [5,5].
std::string Rows(int n, const char* mask) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += std::string(i ? "," : "") + mask;
  return s + "]";
}
}  // namespace

// Offers more than the record holds: of 12 windows 10 are kept, and of 40 rows 32. The mask
// 2097152 is 1 << 21, the highest bit of a row of 22 columns.
TEST(MotionDetect, RegionsVersionThree) {
  std::string windows = "[";
  for (int i = 0; i < 12; ++i)
    windows += std::string(i ? "," : "") + R"({"Id":)" + std::to_string(i) + R"(,"Name":"r","Threshold":5,"Sensitive":3,"Region":)" +
               Rows(40, "2097152") + "}";
  windows += "]";
  auto m = ParsedAs<Motion>("MotionDetect", R"({"Enable":true,"MotionDetectWindow":)" + windows +
                                               R"(,"EventHandler":{"RecordEnable":true,"TimeSection":[["1 00:00:00-23:59:59"]]}})");
  EXPECT_EQ(m->bReplyValid, 1);
  EXPECT_EQ(m->abDetectRegion, 1);
  EXPECT_EQ(m->nRegionCount, 10);
  EXPECT_EQ(m->abWindow, 0);
  const tagCFG_MOTIONDETECT_REGION& g = m->stuRegion[9];
  EXPECT_EQ(g.nMotionRow, 32);
  EXPECT_EQ(g.nMotionCol, 22);
  EXPECT_EQ(g.byRegion[31][0], 1);  // bit 21 is the first column
  EXPECT_EQ(g.byRegion[31][1], 0);
  EXPECT_EQ(m->stuEventHandler.sections[0][0].endHour, 23);
  // The local event handler in the reply must not leak into the remote one.
  EXPECT_EQ(m->stuRemoteEventHandler.linkage.recordEnable, 0);

  Json::Value out = ToJson(PackOne("MotionDetect", *m));
  EXPECT_EQ(out["DetectVersion"].asString(), "V3.0");
  EXPECT_EQ(out["MotionDetectWindow"].size(), 10u);
  EXPECT_EQ(out["MotionDetectWindow"][0]["Region"][0].asUInt(), 2097152u);
  auto again = ParsedAs<Motion>("MotionDetect", JsonWriteText(out));
  // Regions and event handler are compared separately, not the record as a whole.
  EXPECT_EQ(std::memcmp(&again->stuRegion, &m->stuRegion, sizeof m->stuRegion), 0);
  EXPECT_EQ(std::memcmp(&again->stuEventHandler, &m->stuEventHandler, sizeof m->stuEventHandler), 0);

  // With 32 columns the first one moves from bit 21 to bit 31. Column 1 would be bit 30, but its
  // value of 2 is ignored, which leaves 1 << 31.
  m->stuRegion[0].nMotionCol = 32;
  m->stuRegion[0].byRegion[0][1] = 2;  // only 1 counts as selected
  out = ToJson(PackOne("MotionDetect", *m));
  EXPECT_EQ(out["MotionDetectWindow"][0]["Region"][0].asUInt(), 1u << 31);
}

// In the grid, bit 0 is the first column: mask 1 selects column 0, and mask 3 selects columns 0
// and 1. A window entry with "Window" corners, even only three, marks the older layout.
TEST(MotionDetect, GridVersionOneAndWindows) {
  auto m = ParsedAs<Motion>("MotionDetect", R"({"Level":3,"Region":[1,3],"Row":18,"Col":22,"VolumeRatio":4,
      "MotionDetectWindow":[{"Threshold":1,"Window":[0,0,100]}]})");
  EXPECT_EQ(m->abLevel, 1);
  EXPECT_EQ(m->byRegion[0][0], 1);
  EXPECT_EQ(m->byRegion[0][1], 0);
  EXPECT_EQ(m->byRegion[1][1], 1);
  EXPECT_EQ(m->nMotionRow, 18);
  EXPECT_EQ(m->abWindow, 1);
  EXPECT_EQ(m->stuWindows[0].anWindow[2], 100);
  Json::Value out = ToJson(PackOne("MotionDetect", *m));
  EXPECT_EQ(out["DetectVersion"].asString(), "V1.0");
  // Two rows were given, but Row decides how many are written.
  EXPECT_EQ(out["Region"].size(), 18u);
  EXPECT_EQ(out["Region"][1].asUInt(), 3u);
  EXPECT_EQ(out["VolumeRatio"].asInt(), 4);
  // A ratio missing from the reply is also missing from the packed text, while VolumeRatio, which
  // was given, is written.
  EXPECT_FALSE(out.isMember("SubRatio"));
  // An empty window list must stay an empty array and not turn into null.
  m->nWindowCount = 0;
  EXPECT_TRUE(ToJson(PackOne("MotionDetect", *m))["MotionDetectWindow"].isArray());
  EXPECT_EQ(ToJson(PackOne("MotionDetect", *m))["MotionDetectWindow"].size(), 0u);
}

// Each detection region and each window with an id, name, threshold,
// sensitivity, rows and corners of its own: read into its own place and
// written back from it.
TEST(MotionDetect, EveryRegionAndWindowKeepsItsOwnMembers) {
  Json::Value t(Json::objectValue);
  t["Enable"] = true;
  t["VolumeRatio"] = 4;
  t["SubRatio"] = 6;
  // Values start at 7, 20 and 40, so a mix-up of members or regions shows. In region 2 the last
  // row is r = 3: its column is 5 * 2 + 3 = 13, stored as bit 21 - 13 = 8. Bit 0 adds column 21,
  // so the mask is 256 + 1 = 257.
  for (int i = 0; i < 3; ++i) {
    Json::Value& w = t["MotionDetectWindow"][i];
    w["Id"] = 7 + i;
    w["Name"] = "zone" + std::to_string(i);
    w["Threshold"] = 20 + i;
    w["Sensitive"] = 40 + i;
    // Row r of region i: its own column and the last one.
    for (int r = 0; r < 2 + i; ++r) w["Region"][r] = (1u << (21 - (5 * i + r))) | 1u;
  }
  auto m = ParsedAs<Motion>("MotionDetect", JsonWriteText(t));
  EXPECT_EQ(m->bEnable, 1);
  EXPECT_EQ(m->nVolumeRatio, 4);
  EXPECT_EQ(m->nSubRatio, 6);
  ASSERT_EQ(m->nRegionCount, 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const tagCFG_MOTIONDETECT_REGION& g = m->stuRegion[i];
    EXPECT_EQ(g.nRegionID, 7 + i);
    EXPECT_STREQ(g.szRegionName, ("zone" + std::to_string(i)).c_str());
    EXPECT_EQ(g.nThreshold, 20 + i);
    EXPECT_EQ(g.nSensitive, 40 + i);
    // Regions have 2, 3 and 4 rows, so a row count shared between them would fail here.
    ASSERT_EQ(g.nMotionRow, 2 + i);
    for (int r = 0; r < 2 + i; ++r)
      for (int c = 0; c < 22; ++c) EXPECT_EQ(g.byRegion[r][c], c == 5 * i + r || c == 21 ? 1 : 0) << r << ":" << c;
  }
  Json::Value out = ToJson(PackOne("MotionDetect", *m));
  EXPECT_EQ(out["VolumeRatio"].asInt(), 4);
  EXPECT_EQ(out["SubRatio"].asInt(), 6);
  ASSERT_EQ(out["MotionDetectWindow"].size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Json::Value& w = out["MotionDetectWindow"][i];
    const Json::Value& in = t["MotionDetectWindow"][i];
    EXPECT_EQ(w["Id"].asInt(), in["Id"].asInt());
    EXPECT_EQ(w["Name"].asString(), in["Name"].asString());
    EXPECT_EQ(w["Threshold"].asInt(), in["Threshold"].asInt());
    EXPECT_EQ(w["Sensitive"].asInt(), in["Sensitive"].asInt());
    ASSERT_EQ(w["Region"].size(), in["Region"].size());
    for (Json::ArrayIndex r = 0; r < in["Region"].size(); ++r)
      EXPECT_EQ(w["Region"][r].asUInt(), in["Region"][r].asUInt()) << r;
  }

  // The older windows: each with its own threshold, sensitivity and corners.
  Json::Value v(Json::objectValue);
  v["Level"] = 5;
  for (int i = 0; i < 2; ++i) {
    Json::Value& w = v["MotionDetectWindow"][i];
    w["Threshold"] = 60 + i;
    w["Sensitive"] = 70 + i;
    // Corners run from 100 to 103 in window 0 and from 200 to 203 in window 1, so no two are
    // alike.
    for (int k = 0; k < 4; ++k) w["Window"][k] = 100 * (i + 1) + k;
  }
  auto old = ParsedAs<Motion>("MotionDetect", JsonWriteText(v));
  EXPECT_EQ(old->nLevel, 5);
  ASSERT_EQ(old->nWindowCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(old->stuWindows[i].nThreshold, 60 + i);
    EXPECT_EQ(old->stuWindows[i].nSensitive, 70 + i);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(old->stuWindows[i].anWindow[k], 100 * (i + 1) + k) << i << ":" << k;
  }
  out = ToJson(PackOne("MotionDetect", *old));
  EXPECT_EQ(out["Level"].asInt(), 5);
  ASSERT_EQ(out["MotionDetectWindow"].size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Json::Value& w = out["MotionDetectWindow"][i];
    EXPECT_EQ(w["Threshold"].asInt(), 60 + i);
    EXPECT_EQ(w["Sensitive"].asInt(), 70 + i);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(w["Window"][k].asInt(), 100 * (i + 1) + k) << i << ":" << k;
  }
}

TEST(MotionDetect, FrameAndFailures) {
  std::vector<unsigned char> two(2 * sizeof(Motion), 0xAB);
  // The parse is refused, yet it has already written bReplyValid into a buffer that held only
  // 0xAB.
  EXPECT_EQ(Parse("MotionDetect", Reply("{}", "false"), two.data(), sizeof(Motion)), 0);
  EXPECT_EQ(reinterpret_cast<Motion*>(two.data())->bReplyValid, 1);
  int retLen = 9;
  // A table that is a bare number succeeds but leaves the length unwritten, so the 9 survives.
  ASSERT_EQ(Parse("MotionDetect", Reply("7"), two.data(), sizeof(Motion), &retLen), 1);
  EXPECT_EQ(retLen, 9);
  // Three elements meet room for two records: the third is dropped, and the length covers the
  // whole buffer.
  ASSERT_EQ(Parse("MotionDetect", Reply("[{},{},{}]"), two.data(), two.size(), &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(two.size()));
  EXPECT_EQ(ToJson(Pack("MotionDetect", two.data(), two.size())).size(), 2u);
  EXPECT_EQ(Pack("MotionDetect", two.data(), sizeof(Motion) - 1), "<fail>");
}
