// The tracker's shared pieces on their own: the two name tables, the scene
// lists and the calibration-matrix records with their bounds.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <memory>
#include <string>

#include "convert/tracker/TrackerNames.h"

namespace {

Json::Value J(const std::string& text) {
  Json::Value v;
  Json::Reader().parse(text, v);
  return v;
}

TEST(TrackerNames, BothTablesEachWay) {
  char name[64];
  std::strcpy(name, "kept");
  EXPECT_EQ(TrackModeToName(6, name, sizeof name), 0);
  EXPECT_EQ(TrackModeToName(-1, name, sizeof name), 0);
  EXPECT_STREQ(name, "kept");
  EXPECT_EQ(TrackModeToName(5, name, sizeof name), 1);
  EXPECT_STREQ(name, "SlaveCameraSelfControl");
  EXPECT_EQ(TrackModeToName(5, name, 6), 1);
  EXPECT_STREQ(name, "Slave");
  EXPECT_EQ(TrackerModeToName(2, name, sizeof name), 1);
  EXPECT_STREQ(name, "ExpectMultipleAdaptive");
  EXPECT_EQ(TrackerModeToName(3, name, sizeof name), 0);

  int32_t mode = 0;
  EXPECT_EQ(TrackerModeFromName("IVSAdaptive", &mode), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(TrackerModeFromName("Elsewhere", &mode), 1);
  EXPECT_EQ(mode, -1);
  EXPECT_EQ(TrackerModeToName(mode, name, sizeof name), 0);
  mode = 0;
  EXPECT_EQ(TrackerModeFromName("StationaryExpectMultiple", &mode), 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(TrackerModeFromName(nullptr, &mode), 0);

  mode = 9;
  EXPECT_EQ(ParseTrackingMode("mixtrack", &mode), 0);
  EXPECT_EQ(mode, 9);
  EXPECT_EQ(ParseTrackingMode("MixTrack", &mode), 1);
  EXPECT_EQ(mode, 4);
}

// Both name writers fail without a buffer to write into, at every index.
TEST(TrackerNames, NoBufferIsNoSuccess) {
  using Writer = int (*)(int, char*, int);
  const struct {
    const char* name;
    Writer write;
    int index;
  } writers[] = {{"zoom type", TrackerModeToName, 1}, {"tracking mode", TrackModeToName, 3}};
  for (const auto& w : writers) {
    SCOPED_TRACE(w.name);
    char name[8];
    std::strcpy(name, "kept");
    EXPECT_EQ(w.write(w.index, nullptr, 64), 0);
    EXPECT_EQ(w.write(w.index, name, 0), 0);
    EXPECT_EQ(w.write(w.index, name, -1), 0);
    EXPECT_STREQ(name, "kept");
    EXPECT_EQ(w.write(w.index, name, 1), 1);  // room for the terminator alone
    EXPECT_STREQ(name, "");
  }
}

TEST(TrackerNames, SceneListsStopAt64) {
  std::string cameras = "[";
  for (int c = 0; c < 2; ++c) {
    cameras += std::string(c ? "," : "") + R"({"Type":"cam)" + std::to_string(c) + R"(","SceneType":[)";
    for (int i = 0; i < 40; ++i) cameras += std::string(i ? "," : "") + "\"s" + std::to_string(i) + "\"";
    cameras += "]}";
  }
  cameras += "]";
  auto list = std::make_unique<tagCFG_MASTERSLAVE_SCENE_LIST>();
  EXPECT_EQ(ParseSceneTypeList(J(cameras), list.get()), 1);
  EXPECT_EQ(list->nCount, 64);
  EXPECT_STREQ(list->stuScenes[39].szType, "cam0");
  EXPECT_STREQ(list->stuScenes[40].szType, "cam1");
  EXPECT_STREQ(list->stuScenes[63].szSceneType, "s23");

  auto pairs = std::make_unique<tagCFG_MASTERSLAVE_SCENE_LIST>();
  ParseSceneTypeList(J(R"([{"Type":"bare"}])"), pairs.get());
  EXPECT_EQ(pairs->nCount, 1);
  EXPECT_STREQ(pairs->stuScenes[0].szType, "bare");
  Json::Value packed;
  PackScenePairList(packed, pairs.get());
  EXPECT_EQ(packed[0]["Type"].asString(), "bare");
  ParseScenePairList(J(R"([{"Type":"a","SceneType":"b"},{"Type":"c"}])"), pairs.get());
  EXPECT_EQ(pairs->nCount, 2);
  EXPECT_STREQ(pairs->stuScenes[0].szSceneType, "b");
  pairs->nCount = 65;
  Json::Value none;
  PackScenePairList(none, pairs.get());
  EXPECT_TRUE(none.isNull());
}

TEST(TrackerNames, MatricesKeepTheirBoundsBothWays) {
  std::string matrix = "[";
  for (int i = 0; i < 40; ++i) matrix += std::string(i ? "," : "") + std::to_string(i + 1);
  matrix += "]";
  auto entry = std::make_unique<tagCFG_CALIBRATEMATRIX_ENTRY_INFO>();
  ParseCalibrateMatrix(J(R"({"Matrix":)" + matrix + R"(,"MasterSN":"m","SlaveSN":"s",
      "pointPair":[{"mainPoint":[1,2],"slavePoint":[0.5,1.5,2.5]},null],"ExpectRatio":[1.25,2]})"),
                       entry.get());
  EXPECT_EQ(entry->nMatrixNum, 32);
  EXPECT_EQ(entry->nMatrix[31], 32u);
  EXPECT_STREQ(entry->szMasterSN, "m");
  EXPECT_EQ(entry->nPointPairNum, 2);
  EXPECT_EQ(entry->stuPointPairs[0].nMainPoint[1], 2);
  EXPECT_FLOAT_EQ(entry->stuPointPairs[0].fSlavePoint[2], 2.5f);
  EXPECT_EQ(entry->bExpectRatio, 1);
  Json::Value packed;
  PackCalibrateMatrix(packed, entry.get());
  EXPECT_EQ(packed["Matrix"].size(), 32u);
  EXPECT_EQ(packed["pointPair"][0]["slavePoint"][0].asFloat(), 0.5f);
  EXPECT_EQ(packed["ExpectRatio"][0].asFloat(), 1.25f);
  entry->bExpectRatio = 0;
  Json::Value noRatio;
  PackCalibrateMatrix(noRatio, entry.get());
  EXPECT_FALSE(noRatio.isMember("ExpectRatio"));

  auto slave = std::make_unique<tagCFG_CALIBRATEMATRIX_INFO>();
  ParseSlaveMatrix(J(R"({"Matrix":)" + matrix + R"(,"SlaveSN":"s2"})"), slave.get());
  EXPECT_EQ(slave->nMatrixNum, 8);
  EXPECT_STREQ(slave->szSlaveSN, "s2");
  Json::Value back;
  PackSlaveMatrix(slave.get(), back);
  EXPECT_EQ(back["Matrix"].size(), 8u);
  EXPECT_EQ(back["SlaveSN"].asString(), "s2");
}

}  // namespace
