// Traffic I/O, constant lamps, strobe, voice broadcast, entrance controller,
// guide screen, start-up delay and thermal denoise.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "convert/traffic/TrafficRecords.h"

using namespace tamblixtest;

namespace {


TEST(TrafficControl, TrafficIORangesAndLimits) {
  auto r = Filled<tagCFG_TRAFFICIO_INFO>();
  r->stuLanes[0].stuCoils[0].emTriggerMode = 2;
  std::string coils, lanes;
  for (int j = 0; j < 40; ++j) coils += std::string(j ? "," : "") + R"({"CoilID":)" + std::to_string(j) + "}";
  lanes = R"({"LaneNumber":1,"WorkMode":2,"Coils":[{"CoilID":7,"TriggerMode":5,"RedDirection":6,"Type":1},)" + coils + "]}";
  for (int i = 1; i < 20; ++i) lanes += R"(,{"WorkMode":3})";
  int ret = -1;
  ASSERT_EQ(ParseOne("TrafficIO", Reply(R"({"Enable":true,"Lanes":[)" + lanes + "]}"), r.get(), &ret), 1);
  EXPECT_EQ(ret, 4);
  EXPECT_EQ(r->nLaneNum, 16);
  EXPECT_EQ(r->stuLanes[0].nCoilNum, 32);
  EXPECT_EQ(r->stuLanes[0].stuCoils[0].emTriggerMode, 2);  // 5 is out of range
  EXPECT_EQ(r->stuLanes[0].stuCoils[0].emRedDirection, 6);
  r->stuLanes[0].stuCoils[1].emRedDirection = 9;
  const std::string text = Pack("TrafficIO", r.get(), sizeof *r, 1 << 20);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["Lanes"][0]["Coils"][0]["RedDirection"], 6);
  EXPECT_FALSE(v["Lanes"][0]["Coils"][1].isMember("RedDirection"));
  EXPECT_EQ(v["Lanes"][1]["WorkMode"], 0);  // 3 was never stored
  auto back = Filled<tagCFG_TRAFFICIO_INFO>();
  back->stuLanes[0].stuCoils[1].emRedDirection = 9;
  ASSERT_EQ(ParseOne("TrafficIO", Reply(text), back.get()), 1);
  // The 9 was not packed: the member is missing and reads back as 0.
  EXPECT_EQ(back->stuLanes[0].stuCoils[1].emRedDirection, 0);
  back->stuLanes[0].stuCoils[1].emRedDirection = 9;
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);
  EXPECT_EQ(ParseOne("TrafficIO", Reply("null"), r.get()), 0);
}

// A coil's ranged members read 0 when missing or null, which is in range and
// stored over what the caller's record held.
TEST(TrafficControl, TrafficIOMissingRangedMembersStoreZero) {
  for (const char* coil : {R"({"CoilID":1})", R"({"TriggerMode":null,"Type":null,"RedDirection":null,"SnapTriggerMode":null})"}) {
    SCOPED_TRACE(coil);
    auto r = Filled<tagCFG_TRAFFICIO_INFO>(0x2);
    ASSERT_EQ(ParseOne("TrafficIO", Reply(std::string(R"({"Lanes":[{"Coils":[)") + coil + "]}]}"), r.get()), 1);
    const tagCFG_TRAFFICIO_COIL& c = r->stuLanes[0].stuCoils[0];
    EXPECT_EQ(c.emTriggerMode, 0);
    EXPECT_EQ(c.emType, 0);
    EXPECT_EQ(c.emRedDirection, 0);
    EXPECT_EQ(c.emSnapTriggerMode, 0);
  }
}

TEST(TrafficControl, ConstantLamp) {
  auto r = Filled<tagCFG_CONSTANTLAMP_INFO>();
  const char* table = R"([{"Brightness":80,"Mode":3,"AutoMode":"ICRCut",
      "TimeSchedule":[["1 00:00:00-12:00:00"],[],[],[],[],[],[]]},{"Mode":"1","AutoMode":"Other"},{"Mode":2}])";
  int ret = -1;
  ASSERT_EQ(ParseOne("ConstantLamp", Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(ret, 4);
  EXPECT_EQ(r->nLampNum, 3);
  EXPECT_EQ(r->stuLamps[0].emMode, -1);
  EXPECT_EQ(r->stuLamps[0].emAutoMode, 4);
  EXPECT_EQ(r->stuLamps[0].stuTimeSchedule.sections[0][0].endHour, 12);
  EXPECT_EQ(r->stuLamps[1].emMode, -1);
  EXPECT_EQ(r->stuLamps[1].emAutoMode, 0);
  const std::string text = Pack("ConstantLamp", r.get(), sizeof *r, 1 << 20);
  Json::Value v = ParseJson(text);
  EXPECT_FALSE(v[0].isMember("Mode"));
  EXPECT_EQ(v[1]["AutoMode"], "");
  EXPECT_EQ(v[2]["Mode"], 2);
  auto back = Filled<tagCFG_CONSTANTLAMP_INFO>();
  ASSERT_EQ(ParseOne("ConstantLamp", Reply(text), back.get()), 1);
  EXPECT_EQ(back->stuLamps[2].emMode, 2);
  EXPECT_EQ(std::memcmp(&back->stuLamps[0].stuTimeSchedule, &r->stuLamps[0].stuTimeSchedule, 1348), 0);
  EXPECT_EQ(ParseOne("ConstantLamp", Reply("{}"), r.get()), 0);
  r->nLampNum = 0;
  EXPECT_EQ(Pack("ConstantLamp", r.get(), sizeof *r), "null\n");
}

TEST(TrafficControl, StrobeAndVoiceBroadcast) {
  const uint32_t R = sizeof(tagCFG_TRAFFICSTROBE_INFO);
  std::vector<unsigned char> buf(2 * R, 0);
  int ret = -1;
  EXPECT_EQ(Parse("TrafficStrobe", Reply("{}"), buf.data(), R - 1, &ret), 0);
  const char* three = R"([{"Enable":true,"ControlType":["order","x"],"AllSnapCar":["plate","NoPlate"],
      "EventHandler":{"RecordEnable":true},"FlowCarEnable":true},{},{}])";
  ASSERT_EQ(Parse("TrafficStrobe", Reply(three), buf.data(), 2 * R, &ret), 1);
  EXPECT_EQ(ret, static_cast<int>(2 * R));
  auto* s = reinterpret_cast<tagCFG_TRAFFICSTROBE_INFO*>(buf.data());
  EXPECT_EQ(s->nControlTypeNum, 2);
  EXPECT_EQ(s->emControlType[0], 3);
  EXPECT_EQ(s->emControlType[1], 0);
  EXPECT_EQ(s->emAllSnapCar[0], 0);  // exact comparison
  EXPECT_EQ(s->emAllSnapCar[1], 2);
  Json::Value v = ParseJson(Pack("TrafficStrobe", s, R, 1 << 20));
  EXPECT_EQ(v["ControlType"], ParseJson(R"(["Order",""])"));
  EXPECT_EQ(v["EventHandler"]["RecordEnable"], true);
  s->bEnable = 2;
  EXPECT_EQ(ParseJson(Pack("TrafficStrobe", s, R, 1 << 20))["Enable"], false);
  EXPECT_EQ(ParseJson(Pack("TrafficStrobe", s, 2 * R, 1 << 20)).size(), 2u);

  auto b = Filled<tagCFG_TRAFFICVOICEBROADCAST_INFO>();
  std::string settings;
  for (int i = 0; i < 10; ++i) settings += std::string(i ? "," : "") + R"({"Enable":["TIPS","Plate",3],"TrustCar":"welcome"})";
  ASSERT_EQ(ParseOne("TrafficVoiceBroadcast", Reply("[" + settings + "]"), b.get()), 1);
  EXPECT_EQ(b->nCount, 8);
  EXPECT_EQ(b->stuEntries[0].emEnable[0], 1);
  EXPECT_EQ(b->stuEntries[0].emEnable[2], 0);
  b->stuEntries[1].nEnableNum = 0;
  v = ParseJson(Pack("TrafficVoiceBroadcast", b.get(), sizeof *b));
  EXPECT_TRUE(v[1]["Enable"].isNull());
  EXPECT_EQ(v[0]["TrustCar"], "welcome");
  EXPECT_EQ(ParseOne("TrafficVoiceBroadcast", Reply("{}"), b.get()), 0);
}

TEST(TrafficControl, EntranceGuideAndStartup) {
  tagCFG_ECKCONFIG_INFO e{};
  e.emWorkMode = 1;
  int ret = -1;
  ASSERT_EQ(ParseOne("ECKConfig", Reply(R"({"WorkMode":"other","StrobeMode":"AUTO","ForceOffline":1,"LoopSense":true,
      "LED":{"Speed":"fast","CustomData":"hello"}})"), &e), 1);
  EXPECT_EQ(e.emWorkMode, 1);  // unknown text: kept
  EXPECT_EQ(e.emStrobeMode, 3);
  EXPECT_EQ(e.bForceOffline, 0);
  EXPECT_EQ(e.emLEDSpeed, 3);
  const std::string text = PackOne("ECKConfig", e);
  tagCFG_ECKCONFIG_INFO back{};
  ASSERT_EQ(ParseOne("ECKConfig", Reply(text), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &e, sizeof e), 0);
  e.emWorkMode = 5;
  EXPECT_FALSE(ParseJson(PackOne("ECKConfig", e)).isMember("WorkMode"));
  e.emWorkMode = 0;
  EXPECT_EQ(ParseJson(PackOne("ECKConfig", e))["WorkMode"], "");
  ret = -1;
  EXPECT_EQ(ParseOne("ECKConfig", Reply("null"), &e, &ret), 0);
  EXPECT_EQ(ret, 0);

  tagCFG_GUIDESCREEN_INFO g{};
  std::string arrows;
  for (int i = 0; i < 10; ++i) arrows += std::string(i ? "," : "") + R"({"Direction":"downleft","Position":"Right"})";
  ASSERT_EQ(ParseOne("GuideScreen", Reply(R"({"Text":"P1","Arrow":[)" + arrows + "]}"), &g), 1);
  EXPECT_EQ(g.nArrowNum, 8);
  EXPECT_EQ(g.stuArrows[0].emDirection, 8);
  EXPECT_EQ(g.stuArrows[0].emRoll, 0);
  g.stuArrows[1].emDirection = 42;  // no text: the empty one
  Json::Value v = ParseJson(PackOne("GuideScreen", g));
  EXPECT_EQ(v["Arrow"][0]["Direction"], "DownLeft");
  EXPECT_EQ(v["Arrow"][1]["Direction"], "");

  tagCFG_AUTOSTARTUPDELAY_INFO a{};
  ASSERT_EQ(ParseOne("AutoStartupDelay", Reply(R"({"Enable":true,"Delay":30})", "false"), &a, &ret), 1);
  EXPECT_EQ(ret, 4);
  const std::string delay = PackOne("AutoStartupDelay", a);
  EXPECT_EQ(delay, "{\"Delay\":30,\"Enable\":true}\n");
  EXPECT_EQ(PackOne("AutoStartupDelay", a, static_cast<uint32_t>(delay.size())), "<fail>");
  EXPECT_EQ(PackOne("AutoStartupDelay", a, static_cast<uint32_t>(delay.size() + 1)), delay);
}

TEST(TrafficControl, ThermDenoiseShapes) {
  tagCFG_THERMDENOISE_INFO r[2] = {};
  r[0].stuEntries[1].bEnable = 1;
  r[0].stuEntries[1].nDenoiseValue = 40;
  r[1].stuEntries[2].nDenoiseValue = 7;
  const std::string one = Pack("ThermDenoise", r, sizeof r[0]);
  EXPECT_EQ(ParseJson(one).size(), 3u);
  tagCFG_THERMDENOISE_INFO back[2] = {};
  int ret = -1;
  ASSERT_EQ(Parse("ThermDenoise", Reply(one), back, sizeof back[0], &ret), 1);
  EXPECT_EQ(ret, 1432);
  EXPECT_EQ(back[0].stuEntries[1].nDenoiseValue, 40u);
  const std::string two = Pack("ThermDenoise", r, sizeof r);
  ASSERT_TRUE(ParseJson(two)[1].isArray());
  EXPECT_EQ(Parse("ThermDenoise", Reply(two), back, sizeof back[0], &ret), 0);
  ASSERT_EQ(Parse("ThermDenoise", Reply(two), back, sizeof back, &ret), 1);
  EXPECT_EQ(ret, 2864);
  EXPECT_EQ(std::memcmp(back, r, sizeof r), 0);
  EXPECT_EQ(Parse("ThermDenoise", Reply("{}"), back, sizeof back, &ret), 0);
}

}  // namespace
