// Tracker global settings (floats, enumerations, scene lists), calibration
// matrices in both record forms, capabilities and the channel collection.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "convert/tracker/TrackerRecords.h"

using namespace tamblixtest;

namespace {

std::unique_ptr<tagCFG_MASTERSLAVETRACKERGLOBAL_INFO> NewGlobal() {
  std::unique_ptr<tagCFG_MASTERSLAVETRACKERGLOBAL_INFO> r(new tagCFG_MASTERSLAVETRACKERGLOBAL_INFO());
  r->dwSize = sizeof *r;
  return r;
}

TEST(Tracker, GlobalBothWays) {
  auto r = NewGlobal();
  std::string cameras;
  // Each camera its own type, so the slot of each and the last one kept show.
  for (int i = 0; i < 70; ++i)
    cameras += std::string(i ? "," : "") + R"({"Type":"Gun)" + std::to_string(i) + R"(","SceneType":"Road"})";
  const std::string table = R"({"MaxZoom":12,"PollTrackTime":2.5,"TargetFaceSize":[40,60],"ZoomType":"Other",
      "TrackingMode":"MixTrack","CameraInfo":{"Camera":[)" + cameras + R"(],"Dome":[{"Type":"Dome"}]},
      "TrackZoomLevel":3,"ReturnPtzPreset":true})";
  int ret = -1;
  ASSERT_EQ(ParseOne("MasterSlaveTrackerGlobal", Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(ret, 16460);
  EXPECT_FLOAT_EQ(r->fMaxZoom, 12.0f);
  EXPECT_FLOAT_EQ(r->fPollTrackTime, 2.5f);
  EXPECT_FLOAT_EQ(r->fTargetFaceSize[1], 60.0f);
  EXPECT_EQ(r->emZoomType, -1);
  EXPECT_EQ(r->emTrackingMode, 4);
  EXPECT_EQ(r->stuCamera.nCount, 64);
  EXPECT_STREQ(r->stuCamera.stuScenes[0].szType, "Gun0");
  EXPECT_STREQ(r->stuCamera.stuScenes[63].szType, "Gun63");
  EXPECT_STREQ(r->stuDome.stuScenes[0].szType, "Dome");

  r->fMaxZoom = 7.9f;
  Json::Value v = ParseJson(PackOne("MasterSlaveTrackerGlobal", *r));
  EXPECT_EQ(v["MaxZoom"], 7);
  EXPECT_EQ(v["PollTrackTime"], 2.5);
  EXPECT_FALSE(v.isMember("ZoomType"));
  EXPECT_EQ(v["TrackingMode"], "MixTrack");
  EXPECT_EQ(v["CameraInfo"]["Camera"].size(), 64u);
  EXPECT_EQ(v["CameraInfo"]["Camera"][63]["Type"], "Gun63");

  r->fMaxZoom = 7;
  r->emZoomType = 1;
  auto back = NewGlobal();
  ASSERT_EQ(ParseOne("MasterSlaveTrackerGlobal", Reply(PackOne("MasterSlaveTrackerGlobal", *r)), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);
  // An older caller record takes what it reaches and reports its own size.
  auto old = NewGlobal();
  old->dwSize = 60;
  ASSERT_EQ(ParseOne("MasterSlaveTrackerGlobal", Reply(table), old.get(), &ret), 1);
  EXPECT_EQ(ret, 60);
  EXPECT_EQ(old->stuCamera.nCount, 0);
  EXPECT_EQ(ParseOne("MasterSlaveTrackerGlobal", Reply("null"), old.get()), 0);
}

TEST(Tracker, CalibrateMatrixForms) {
  std::vector<tagCFG_CALIBRATEMATRIX_ENTRY_INFO> entries(3);
  tagCFG_CALIBRATEMATRIX_LIST list{3, 0, entries.data()};
  std::string matrix;
  for (int i = 0; i < 40; ++i) matrix += std::string(i ? "," : "") + std::to_string(i);
  const std::string element = R"({"MasterSN":"m","SlaveSN":"s","Matrix":[)" + matrix +
                              R"(],"pointPair":[null,{"mainPoint":[1,2],"slavePoint":[0.5,1.5,2.5]}],"ExpectRatio":[1.5,2]})";
  std::string five = "[";
  for (int i = 0; i < 5; ++i) five += std::string(i ? "," : "") + element;
  five += "]";
  int ret = -1;
  ASSERT_EQ(Parse("CalibrateMatrix", Reply(five), &list, sizeof list, &ret), 1);
  EXPECT_EQ(list.nRetCount, 3);
  EXPECT_EQ(entries[2].nMatrixNum, 32);
  EXPECT_EQ(entries[0].nPointPairNum, 2);
  EXPECT_FLOAT_EQ(entries[0].stuPointPairs[1].fSlavePoint[2], 2.5f);
  EXPECT_EQ(entries[0].bExpectRatio, 1);
  const std::string text = Pack("CalibrateMatrix", &list, sizeof list);
  EXPECT_EQ(ParseJson(text).size(), 3u);
  std::vector<tagCFG_CALIBRATEMATRIX_ENTRY_INFO> again(3);
  tagCFG_CALIBRATEMATRIX_LIST back{3, 0, again.data()};
  ASSERT_EQ(Parse("CalibrateMatrix", Reply(text), &back, sizeof back, &ret), 1);
  EXPECT_EQ(std::memcmp(again.data(), entries.data(), 3 * sizeof entries[0]), 0);
  tagCFG_CALIBRATEMATRIX_LIST none{2, 0, nullptr};
  EXPECT_EQ(Parse("CalibrateMatrix", Reply(five), &none, sizeof none, &ret), 0);

  tagCFG_CALIBRATEMATRIX_INFO m[2] = {};
  ASSERT_EQ(Parse("CalibrateMatrix", Reply(five), m, sizeof m, &ret), 1);
  EXPECT_EQ(m[1].nMatrixNum, 8);
  EXPECT_EQ(ParseJson(Pack("CalibrateMatrix", m, sizeof m[0]))["Matrix"].size(), 8u);
  EXPECT_EQ(ParseJson(Pack("CalibrateMatrix", m, sizeof m)).size(), 2u);
  EXPECT_EQ(Parse("CalibrateMatrix", Reply("null"), m, sizeof m, &ret), 0);
}

TEST(Tracker, CapsAndCollect) {
  std::unique_ptr<tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO> c(new tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO());
  c->dwSize = sizeof *c;
  const char* reply = R"({"params":{"caps":{"SupportedTrackingMode":["MixTrack","Nope"],
      "SupportedCameraInfo":{"Camera":[{"Type":"Gun","SceneType":["A","B"]},{"Type":"Box","SceneType":null}]}}}})";
  ASSERT_EQ(ParseOne("capsManager.get&MasterSlaveTracker", reply, c.get()), 1);
  EXPECT_EQ(c->bySupportedMode[4], 1);
  EXPECT_EQ(c->bySupportedMode[0], 0);
  EXPECT_EQ(c->stuCamera.nCount, 3);
  EXPECT_STREQ(c->stuCamera.stuScenes[1].szSceneType, "B");
  EXPECT_STREQ(c->stuCamera.stuScenes[2].szType, "Box");
  EXPECT_EQ(ParseOne("capsManager.get&MasterSlaveTracker", R"({"result":false})", c.get()), 0);

  tagCFG_MASTERSLAVETRACKERFACTORYGETCOLLECT_INFO k{8, 0};
  int ret = -1;
  ASSERT_EQ(ParseOne("masterSlaveTracker.factory.getCollect", R"({"params":{"channels":4}})", &k, &ret), 1);
  EXPECT_EQ(k.nChannels, 4);
  EXPECT_EQ(ret, 8);
  EXPECT_EQ(ParseOne("masterSlaveTracker.factory.getCollect", R"({"result":false,"params":{"channels":5}})", &k), 0);
  EXPECT_EQ(k.nChannels, 4);
}

}  // namespace
