#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/output/OutputRecords.h"

using namespace tamblixtest;

TEST(MonitorWallCollection, EntriesScenesAndWindowsInPlace) {
  std::vector<tagCFG_SCENE_WINDOW_INFO> windows(2);
  std::memset(windows.data(), 0, windows.size() * sizeof windows[0]);
  std::vector<tagCFG_COMPOSITE_SCENE_INFO> scenes(2);
  std::memset(scenes.data(), 0, scenes.size() * sizeof scenes[0]);
  for (auto& s : scenes) {
    s.pstuWindows = windows.data();
    s.nMaxWindows = 2;
  }
  std::strcpy(scenes[1].szName, "kept");
  auto entries = std::unique_ptr<tagCFG_MONITORWALLCOLLECTION_ENTRY[]>(new tagCFG_MONITORWALLCOLLECTION_ENTRY[2]);
  std::memset(entries.get(), 0, 2 * sizeof(tagCFG_MONITORWALLCOLLECTION_ENTRY));
  entries[0].pstuBlocks = scenes.data();
  entries[0].nMaxBlocks = 2;
  tagCFG_MONITORWALLCOLLECTION_INFO h[2] = {{entries.get(), 2, 0}, {nullptr, 3, 7}};
  const std::string window = R"({"Enable":1,"WindowID":3,"ControlID":"w","FreePosition":{"Rect":[0,1,10,11],"Directable":1,"Zorder":2},
    "Source":{"Enable":1,"Device":"dev","ControlID":"s","VideoChannel":1,"VideoStream":"Extra1","AudioChannel":0,"AudioStream":"Main"}})";
  const std::string table = R"([{"C":{},"B":{"Type":"Video","ControlID":"cb","Blocks":{"blk1":{"CompositeScene":{"Mode":"Split4",
    "Windows":[)" + window + R"(,{"Enable":0}]}},"blk2":{"CompositeScene":null}},"MonitorWall":{"Name":"W","Blocks":[{}]}},
    "A":{"Type":"Other"}},{}])";
  int retLen = -1;
  ASSERT_EQ(Parse("MonitorWallCollection", Reply(table), h, sizeof h, &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof h));
  EXPECT_EQ(h[0].nRetEntries, 2);
  EXPECT_EQ(h[1].nRetEntries, 7);  // no array: left alone
  EXPECT_STREQ(entries[0].szName, "A");
  EXPECT_EQ(entries[0].emType, 0);
  EXPECT_EQ(entries[0].nRetBlocks, 0);  // "A" has no blocks
  EXPECT_STREQ(entries[1].szName, "B");

  // Entry B in the slot that has scenes.
  entries[1].pstuBlocks = scenes.data();
  entries[1].nMaxBlocks = 2;
  h[1] = {nullptr, 0, 0};
  ASSERT_EQ(Parse("MonitorWallCollection", Reply(table), h, sizeof(h[0]), &retLen), 1);
  EXPECT_EQ(entries[1].emType, 1);
  EXPECT_EQ(entries[1].nRetBlocks, 2);
  EXPECT_STREQ(scenes[0].szName, "blk1");
  EXPECT_EQ(scenes[0].nSplitMode, 4);
  EXPECT_EQ(scenes[0].nRetWindows, 2);
  EXPECT_STREQ(scenes[1].szName, "kept");  // null scene: counted, not written
  EXPECT_EQ(windows[0].stuSource.nVideoStream, 1);
  EXPECT_EQ(entries[1].stuMonitorWall.nBlockNum, 1);

  h[0].nMaxEntries = 2;
  entries[0].nMaxBlocks = 0;
  entries[1].nMaxBlocks = 1;
  scenes[0].nMaxWindows = 2;
  Json::Value packed = ToJson(Pack("MonitorWallCollection", h, sizeof h));
  ASSERT_EQ(packed.size(), 2u);
  EXPECT_TRUE(packed[1].isNull());
  const Json::Value& b = packed[0]["B"];
  EXPECT_EQ(b["Type"], "Video");
  EXPECT_EQ(b["MonitorWall"]["Name"], "W");
  EXPECT_TRUE(packed[0]["A"]["Blocks"].isNull());
  const Json::Value& scene = b["Blocks"]["blk1"]["CompositeScene"];
  EXPECT_EQ(scene["Mode"], "Split4");
  EXPECT_EQ(scene["Windows"][0]["Source"]["VideoStream"], "Extra1");
  EXPECT_FALSE(scene["Windows"][1].isMember("Source"));
  entries[1].emType = 3;
  EXPECT_EQ(ToJson(Pack("MonitorWallCollection", h, sizeof(h[0])))[0]["B"]["Type"], "");
  for (const char* t : {"null", "{}"}) {
    EXPECT_EQ(Parse("MonitorWallCollection", Reply(t), h, sizeof h, &retLen), 1);
    EXPECT_EQ(retLen, 0);
  }
}

// A window source's "DeviceInfo" is present when the member exists, a null
// one included; a present device record is whole (its own size word).
TEST(MonitorWallCollection, DeviceInfoPresentWhenTheMemberExists) {
  std::vector<tagCFG_SCENE_WINDOW_INFO> windows(3);
  std::memset(windows.data(), 0, windows.size() * sizeof windows[0]);
  tagCFG_COMPOSITE_SCENE_INFO scene;
  std::memset(&scene, 0, sizeof scene);
  scene.pstuWindows = windows.data();
  scene.nMaxWindows = 3;
  auto entry = std::unique_ptr<tagCFG_MONITORWALLCOLLECTION_ENTRY>(new tagCFG_MONITORWALLCOLLECTION_ENTRY);
  std::memset(entry.get(), 0, sizeof *entry);
  entry->pstuBlocks = &scene;
  entry->nMaxBlocks = 1;
  tagCFG_MONITORWALLCOLLECTION_INFO h = {entry.get(), 1, 0};
  const std::string table = R"([{"E":{"Type":"Video","Blocks":{"s":{"CompositeScene":{"Windows":[
      {"Source":{"Device":"absent"}},{"Source":{"DeviceInfo":null}},{"Source":{"DeviceInfo":{"Port":37}}}]}}}}}])";
  ASSERT_EQ(Parse("MonitorWallCollection", Reply(table), &h, sizeof h), 1);
  ASSERT_EQ(scene.nRetWindows, 3);
  const int32_t present[] = {0, 1, 1};
  const int32_t sizes[] = {0, static_cast<int32_t>(sizeof(tagCFG_REMOTE_DEVICE_INFO)),
                           static_cast<int32_t>(sizeof(tagCFG_REMOTE_DEVICE_INFO))};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(windows[i].stuSource.abDeviceInfo, present[i]);
    EXPECT_EQ(windows[i].stuSource.stuDeviceInfo.dwSize, sizes[i]);
  }
  EXPECT_EQ(windows[2].stuSource.stuDeviceInfo.nPort, 37);
}

TEST(MonitorWallCollectionMap, MapsBothWays) {
  auto r = std::make_unique<tagCFG_MONITORWALLCOLLECTIONMAP_INFO>();
  std::memset(r.get(), 0, sizeof *r);
  EXPECT_EQ(ParseOne("MonitorWallCollectionMap", Reply("null"), r.get()), 0);
  const std::string map = R"({"c1":{"AdditionalName":"a","ControlID":"x","VideoName":"v"}})";
  ASSERT_EQ(ParseOne("MonitorWallCollectionMap", Reply(map), r.get()), 1);
  EXPECT_EQ(r->nMapNum, 1);
  EXPECT_EQ(PackOne("MonitorWallCollectionMap", *r), map + "\n");
  r->bArray = 1;
  EXPECT_EQ(PackOne("MonitorWallCollectionMap", *r), "[" + map + "]\n");
  std::string many = "[";
  for (int i = 0; i < 20; ++i) many += std::string(i ? "," : "") + map;
  many += "]";
  ASSERT_EQ(ParseOne("MonitorWallCollectionMap", Reply(many), r.get()), 1);
  EXPECT_EQ(r->nMapNum, 16);
  std::string forty = "{";
  for (int i = 0; i < 40; ++i) forty += std::string(i ? "," : "") + "\"k" + std::to_string(100 + i) + "\":{}";
  forty += "}";
  ASSERT_EQ(ParseOne("MonitorWallCollectionMap", Reply(forty), r.get()), 1);
  EXPECT_EQ(r->stuMaps[0].nEntryNum, 32);
  EXPECT_EQ(Pack("MonitorWallCollectionMap", r.get(), sizeof *r - 1), "<fail>");
  EXPECT_EQ(Pack("MonitorWallCollectionMap", r.get(), sizeof *r + 1), "<fail>");
}
