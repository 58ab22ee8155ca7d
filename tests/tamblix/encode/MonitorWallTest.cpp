#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/output/OutputRecords.h"

using namespace tamblixtest;

namespace {
std::unique_ptr<tagCFG_MONITORWALL_INFO> SizedWall() {
  auto w = std::make_unique<tagCFG_MONITORWALL_INFO>();
  std::memset(w.get(), 0, sizeof *w);
  w->dwSize = sizeof *w;
  for (auto& b : w->stuBlocks) {
    b.dwSize = sizeof b;
    b.stuRect.dwSize = 20;
    for (auto& o : b.stuVideoOutputs) o.dwSize = sizeof o;
  }
  return w;
}
}  // namespace

TEST(MonitorWall, RoundTripAndCounts) {
  auto w = SizedWall();
  const std::string wall = R"({"Name":"Hall","GridLine":2,"GridColumn":3,"Enable":true,"Desc":"d","Blocks":[
    {"Line":1,"Column":2,"Rect":[0,1,4096,4097],"Name":"B1","CompositeID":"c1","BlockType":"t","Delay":3,
     "VideoOutputs":[{"Device":"dec","Name":"o1","Channel":4,"Virtual":false,"Address":"a","Mode":{"Width":1920,"Height":1080}}],
     "PowerSchedule":[["1 08:00:00-20:00:00"]]}]})";
  int retLen = 0;
  ASSERT_EQ(ParseOne("MonitorWall", Reply("[" + wall + "]"), w.get(), &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof *w));
  EXPECT_EQ(w->nBlockNum, 1);
  EXPECT_EQ(w->bDisable, 0);
  EXPECT_EQ(w->stuBlocks[0].stuVideoOutputs[0].nWidth, 1920);
  EXPECT_EQ(w->stuBlocks[0].stuPowerSchedule[0][0].endHour, 20);
  Json::Value packed = ToJson(PackOne("MonitorWall", *w));
  ASSERT_EQ(packed.size(), 1u);
  const Json::Value& b = packed[0]["Blocks"][0];
  EXPECT_EQ(b["PowerSchedule"].size(), 7u);
  EXPECT_EQ(b["PowerSchedule"][0][0], "1 08:00:00-20:00:00");
  EXPECT_EQ(b["PowerSchedule"][6][5], "0 00:00:00-00:00:00");
  EXPECT_EQ(b["VideoOutputs"][0]["Mode"]["Height"], 1080);
  EXPECT_EQ(packed[0]["Enable"], true);

  std::string blocks = "[";
  for (int i = 0; i < 130; ++i) blocks += std::string(i ? "," : "") + R"({"VideoOutputs":[]})";
  blocks += "]";
  ASSERT_EQ(ParseOne("MonitorWall", Reply(R"({"Blocks":)" + blocks + "}"), w.get()), 1);
  EXPECT_EQ(w->nBlockNum, 128);
  EXPECT_EQ(w->bDisable, 1);
  packed = ToJson(PackOne("MonitorWall", *w));
  EXPECT_EQ(packed[0]["Enable"], false);
  EXPECT_TRUE(packed[0]["Blocks"][0]["VideoOutputs"].isNull());
  w->nBlockNum = 1000;
  w->stuBlocks[0].nVideoOutputNum = 1000;
  packed = ToJson(PackOne("MonitorWall", *w));
  EXPECT_EQ(packed[0]["Blocks"].size(), 128u);
  EXPECT_EQ(packed[0]["Blocks"][0]["VideoOutputs"].size(), 128u);

  // A wall without "Blocks" is not taken.
  std::strcpy(w->szName, "kept");
  ASSERT_EQ(ParseOne("MonitorWall", Reply(R"({"Name":"other"})"), w.get(), &retLen), 1);
  EXPECT_STREQ(w->szName, "kept");
  EXPECT_EQ(retLen, static_cast<int>(sizeof *w));
  w->dwSize = 0;
  EXPECT_EQ(PackOne("MonitorWall", *w), "null\n");
}
