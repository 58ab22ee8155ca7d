// "TrafficFlowStat" with its extension buffer, and the lane blocks of the
// traffic configurations ("MixModeConfig" switches, flow-statistics lanes).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

namespace {

// Builds replies with a chosen number of numbered lanes and checks how they spread over the
// record's eight fixed lanes and the caller's extension buffer. Config() joins the lanes made by
// Lane(), and the tests parse that text, pack the record and parse it again. The caller sets
// pstuExLanes and nMaxExLanes before parsing, and the buffer must stay alive until the last pack.
// The final test calls the mixed-mode functions directly on JSON values, without a configuration
// name or reply around them.
std::string Lane(int n) {
  return R"({"Enable":true,"PresetID":)" + std::to_string(n) + R"(,"StatName":"lane )" + std::to_string(n) +
         R"(","DetectRegion":[[0,0],[10,0],[10,10]],"DetectLine":[[1,2],[3,4]],
    "FlowUpperAlarm":{"Enable":true,"Period":5,"Limit":100,"Restore":80,"Delay":2,"Interval":30,"ReportTimes":3,
      "EventHandler":{"RecordEnable":true,"TimeSection":[["1 08:00:00-18:00:00"]]}},
    "FlowLowerAlarm":{"Enable":false,"Limit":1}})";
}

// Puts a comma before each lane but the first; Config(12) therefore holds PresetID 0 to 11 in
// order.
std::string Config(int lanes) {
  std::string c = R"({"Period":60,"PeriodByMili":500,"Config":[)";
  for (int i = 0; i < lanes; ++i) c += (i ? "," : "") + Lane(i);
  return c + "]}";
}

}  // namespace

TEST(AnalyseTrafficFlowStat, ExtensionLanes) {
  // Twelve lanes leave four after the eight fixed ones. Room for 10 returns 4 and room for 2
  // returns 2; a null buffer with capacity 2 still reports 2, and capacity 0 leaves the count as
  // it was.
  struct Case {
    uint32_t capacity;
    bool buffer;
    uint32_t count;
  } cases[] = {{10, true, 4}, {2, true, 2}, {2, false, 2}, {0, true, 77}};
  for (const Case& c : cases) {
    auto config = Zeroed<TrafficFlowStatConfig>();
    std::vector<TrafficFlowStatLaneInfo> extra(10);
    std::memset(static_cast<void*>(extra.data()), 0, extra.size() * sizeof(TrafficFlowStatLaneInfo));
    config->nMaxExLanes = c.capacity;
    // A marker value: finding 77 afterwards shows that parsing did not write the count.
    config->nRetExLanes = 77;
    config->pstuExLanes = c.buffer ? extra.data() : nullptr;
    ASSERT_TRUE(ParseOne("TrafficFlowStat", Reply(Config(12)), config.get())) << c.capacity;
    EXPECT_EQ(config->nLaneNum, 8);
    EXPECT_EQ(config->nRetExLanes, c.count) << c.capacity;
    if (c.buffer && c.capacity != 0) {
      // Extension slot 1 is the reply's lane 8 + 1, hence PresetID 9.
      EXPECT_EQ(extra[1].nPresetID, 9);
    }
    EXPECT_EQ(config->pstuExLanes, c.buffer ? extra.data() : nullptr);
  }
}

TEST(AnalyseTrafficFlowStat, RoundTripAndLaneRules) {
  auto config = Zeroed<TrafficFlowStatConfig>();
  std::vector<TrafficFlowStatLaneInfo> extra(4);
  std::memset(static_cast<void*>(extra.data()), 0, extra.size() * sizeof(TrafficFlowStatLaneInfo));
  config->nMaxExLanes = 4;
  config->pstuExLanes = extra.data();
  ASSERT_TRUE(ParseOne("TrafficFlowStat", Reply(Config(10)), config.get()));
  const TrafficFlowStatLaneInfo& l = config->stuLanes[1];
  EXPECT_EQ(l.abEnable, 1);
  EXPECT_STREQ(l.szStatName, "lane 1");
  EXPECT_EQ(l.bDetectLine, 1);
  EXPECT_EQ(l.stuDetectLine[1].y, 4);
  EXPECT_EQ(l.stuUpperAlarm.nRestore, 80);
  EXPECT_EQ(l.stuUpperAlarm.stuTimeSection[0][0].beginHour, 8);
  EXPECT_EQ(config->nPeriodByMili, 500);

  // The third argument gives the packer 8 MiB of room, since each lane is written with complete
  // weekly schedules for both alarms.
  std::string packed = PackOne("TrafficFlowStat", *config, 8 << 20);
  ASSERT_NE(packed, "<fail>");
  Json::Value out = ParseJson(packed);
  EXPECT_EQ(out["Config"].size(), 10u);
  // The reply gave FlowLowerAlarm no EventHandler, yet packing writes the whole 7 by 10 schedule,
  // with unused slots as zero times.
  EXPECT_EQ(out["Config"][0]["FlowLowerAlarm"]["EventHandler"]["TimeSection"][6][9], "0 00:00:00-00:00:00");
  auto back = Zeroed<TrafficFlowStatConfig>();
  std::vector<TrafficFlowStatLaneInfo> extraBack(4);
  std::memset(static_cast<void*>(extraBack.data()), 0, extraBack.size() * sizeof(TrafficFlowStatLaneInfo));
  back->nMaxExLanes = 4;
  back->pstuExLanes = extraBack.data();
  ASSERT_TRUE(ParseOne("TrafficFlowStat", AsReply(packed), back.get()));
  EXPECT_EQ(PackOne("TrafficFlowStat", *back, 8 << 20), packed);
  // Ten lanes put two in the extension buffer, so only the first two entries are compared.
  EXPECT_EQ(setuptest::FirstDifference(extra.data(), extraBack.data(), 2 * sizeof(TrafficFlowStatLaneInfo)), -1);

  // Lanes 0 and 2 valid, 1 not.
  config->nLaneNum = 3;
  // A disabled lane packs as null instead of being skipped, so lane 2 keeps its index and the
  // array still has three elements.
  config->stuLanes[1].abEnable = 0;
  // A point count beyond the region's array is held to its 20 points when packing.
  config->stuLanes[0].stuDetectRegion.nPointNum = 30;
  config->stuLanes[2].bDetectLine = 0;
  config->stuLanes[0].stuUpperAlarm.stuTimeSection[0][0].enable = 1;
  out = ParseJson(PackOne("TrafficFlowStat", *config, 8 << 20));
  ASSERT_EQ(out["Config"].size(), 3u);
  EXPECT_TRUE(out["Config"][1].isNull());
  EXPECT_EQ(out["Config"][0]["DetectRegion"].size(), 20u);
  EXPECT_FALSE(out["Config"][2].isMember("DetectLine"));
  config->nLaneNum = 50;  // a count past the record's lanes packs eight, and no extension lane
  // nRetExLanes still holds the 2 from the parse, so a size of 8 rather than 10 shows that those
  // lanes were left out.
  EXPECT_EQ(ParseJson(PackOne("TrafficFlowStat", *config, 8 << 20))["Config"].size(), 8u);
}

TEST(AnalyseTrafficFlowStat, ReadingEdgesAndFailures) {
  auto config = Zeroed<TrafficFlowStatConfig>();
  // The reply below has no "Period", so this 9 must survive parsing, and it is packed again
  // because bPeriod becomes 1.
  config->nPeriod = 9;
  // An empty "DetectLine" still counts as present and sets bDetectLine.
  Json::Value lane = J(R"({"DetectLine":[]})");
  // Each list is longer than its array: 25 points for 20, then 9 days of 12 sections for 7 days of
  // 10. The last slot, [6][9], must be filled and the rest dropped.
  for (int i = 0; i < 25; ++i) lane["DetectRegion"].append(J("[1,1]"));
  for (int d = 0; d < 9; ++d)
    for (int s = 0; s < 12; ++s) lane["FlowUpperAlarm"]["EventHandler"]["TimeSection"][d][s] = "1 01:00:00-02:00:00";
  Json::Value table(Json::objectValue);
  table["PeriodByMili"] = 500;
  table["Config"].append(lane);
  ASSERT_TRUE(ParseOne("TrafficFlowStat", Reply(Text(table)), config.get()));
  EXPECT_EQ(config->bPeriod, 1);
  EXPECT_EQ(config->nPeriod, 9);
  const TrafficFlowStatLaneInfo& l = config->stuLanes[0];
  EXPECT_EQ(l.bDetectLine, 1);
  EXPECT_EQ(l.stuDetectRegion.nPointNum, 20);
  EXPECT_EQ(l.stuUpperAlarm.stuTimeSection[6][9].beginHour, 1);
  EXPECT_EQ(l.abEnable, 0);
  Json::Value out = ParseJson(PackOne("TrafficFlowStat", *config, 8 << 20));
  EXPECT_EQ(out["Period"], 9);
  EXPECT_EQ(out["PeriodByMili"], 500);

  // A failed reply, or one without a table, is a failure; the record stays.
  config->nPeriod = 4;
  // This reply carries Period 1, so the 4 checked below would change if parsing wrote to the
  // record before looking at the result.
  EXPECT_FALSE(ParseOne("TrafficFlowStat", Reply(R"({"Period":1})", "false"), config.get()));
  EXPECT_FALSE(ParseOne("TrafficFlowStat", R"({"result":true,"params":{}})", config.get()));
  EXPECT_FALSE(ParseOne("TrafficFlowStat", "x", config.get()));
  EXPECT_EQ(config->nPeriod, 4);
  // A buffer one byte smaller than the record is refused in both directions.
  EXPECT_FALSE(Parse("TrafficFlowStat", Reply("{}"), config.get(), sizeof(TrafficFlowStatConfig) - 1));
  EXPECT_EQ(Pack("TrafficFlowStat", config.get(), sizeof(TrafficFlowStatConfig) - 1), "<fail>");
  EXPECT_EQ(PackOne("TrafficFlowStat", *config, 8), "<fail>");
}

TEST(AnalyseMixMode, SwitchesAndLanes) {
  auto mix = Zeroed<MixModeConfigInfo>();
  // A switch stores its JSON number plus one: 1 becomes 2 and 0 becomes 1. The 7 is neither, so
  // its mode is 0 although bSet is 1.
  Json::Value v = J(R"({"TrafficGate":1,"TrafficJunction":0,"TrafficTollGate":7,"LaneDiffEnable":1})");
  for (int i = 0; i < 40; ++i) v["Lane"].append(J(R"({"StandUpDetection":1})"));
  ASSERT_TRUE(ParseMixModeConfig(v, mix.get()));
  EXPECT_EQ(mix->stuWhole.stuSwitches[0].emMode, 2);
  EXPECT_EQ(mix->stuWhole.stuSwitches[1].emMode, 1);
  EXPECT_EQ(mix->stuWhole.stuSwitches[2].bSet, 1);
  EXPECT_EQ(mix->stuWhole.stuSwitches[2].emMode, 0);
  // Of 40 lanes the record keeps 32, and index 31 is the last one filled.
  EXPECT_EQ(mix->nLaneNum, 32);
  EXPECT_EQ(mix->stuLanes[31].stuSwitches[69].emMode, 2);
  EXPECT_EQ(mix->bLaneDiffEnable, 1);
  Json::Value out;
  PackMixModeConfig(out, mix.get());
  EXPECT_EQ(out["TrafficGate"], 1);
  EXPECT_EQ(out["TrafficJunction"], 0);
  // Mode 0 has no JSON form, so packing omits the switch even though bSet is 1.
  EXPECT_FALSE(out.isMember("TrafficTollGate"));
  EXPECT_EQ(out["LaneDiffEnable"], true);
  EXPECT_EQ(out["Lane"].size(), 32u);
  mix->nLaneNum = 0;
  Json::Value none;
  PackMixModeConfig(none, mix.get());
  // Without lanes the member is left out altogether, not written as an empty list.
  EXPECT_FALSE(none.isMember("Lane"));
  EXPECT_FALSE(ParseMixModeConfig(Json::Value(), mix.get()));
}
