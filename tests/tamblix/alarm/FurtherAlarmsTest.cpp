/*
 * Feeds JSON replies to the parse side of six converters, checks the filled record, then packs it
 * and checks the text that comes back. A parse answers 1 for success and 0 for refusal; retLen
 * receives the length it reports. The tests share no state, but steps inside a test often reuse
 * the record left by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/alarm/LinkageRecords.h"

using namespace alarmtest;

// Forty entries go in and 32 are kept, and a 200-character BurnDisk is cut to 127. Entry 0 and the
// others carry opposite Enable and ChangeDisk values and limits of 5 and 6, so a value stored in
// the wrong entry or flag shows.
TEST(BurnFull, EntriesBothWays) {
  std::string entries = "[";
  for (int i = 0; i < 40; ++i)
    entries += std::string(i ? "," : "") +
               (i ? R"({"Enable":false,"ChangeDisk":true,"BurnStop":true,"lowerLimit":6,"BurnDisk":")"
                  : R"({"Enable":true,"ChangeDisk":false,"BurnStop":true,"lowerLimit":5,"BurnDisk":")") +
               std::string(200, 'd') + R"(","EventHandler":{"TimeSection":[["1 02:00:00-03:00:00",5]]}})";
  entries += "]";
  auto b = Zeroed<tagCFG_BURNFULL_INFO>();
  int retLen = 0;
  ASSERT_EQ(ParseOne("BurnFull", Reply(entries), b.get(), &retLen), 1);
  EXPECT_EQ(retLen, 10831108);
  EXPECT_EQ(b->nCount, 32);
  EXPECT_EQ(std::strlen(b->stuEntries[31].szBurnDisk), 127u);
  EXPECT_EQ(b->stuEntries[0].stuEventHandler.sections[0][0].beginHour, 2);
  EXPECT_EQ(b->stuEntries[0].bEnable, 1);
  EXPECT_EQ(b->stuEntries[0].bChangeDisk, 0);
  EXPECT_EQ(b->stuEntries[0].bBurnStop, 1);
  EXPECT_EQ(b->stuEntries[0].nLowerLimit, 5u);
  EXPECT_EQ(b->stuEntries[1].bEnable, 0);
  EXPECT_EQ(b->stuEntries[1].bChangeDisk, 1);
  EXPECT_EQ(b->stuEntries[1].bBurnStop, 1);
  EXPECT_EQ(b->stuEntries[1].nLowerLimit, 6u);
  Json::Value out = ToJson(PackOne("BurnFull", *b, 64 << 20));
  ASSERT_EQ(out.size(), 32u);
  EXPECT_TRUE(out[0]["Enable"].asBool());
  EXPECT_FALSE(out[0]["ChangeDisk"].asBool());
  EXPECT_TRUE(out[0]["BurnStop"].asBool());
  EXPECT_EQ(out[0]["lowerLimit"].asUInt(), 5u);
  EXPECT_FALSE(out[1]["Enable"].asBool());
  EXPECT_TRUE(out[1]["ChangeDisk"].asBool());
  EXPECT_FALSE(out[1]["BurnStop"].asBool());  // a disk change stops no burn
  EXPECT_EQ(out[1]["lowerLimit"].asUInt(), 6u);
  EXPECT_EQ(out[0]["EventHandler"]["TimeSection"][0][0].asString(), "1 02:00:00-03:00:00");
  // An object in place of the list is refused, and the length is reset to 0 instead of keeping its
  // earlier value.
  EXPECT_EQ(ParseOne("BurnFull", Reply("{}"), b.get(), &retLen), 0);
  EXPECT_EQ(retLen, 0);
}

TEST(FlashLight, ScheduleTexts) {
  tagCFG_FLASHLIGHT_INFO f{};
  ASSERT_EQ(ParseOne("FlashLight", Reply(R"({"Enable":true,"Brightness":50,"TimeSection":[[7,"1 01:00:00-02:00:00"]]})", "false"), &f), 1);
  EXPECT_EQ(f.bEnable, 1);
  // The number 7 is no schedule text, so section 0 stays disabled but keeps its place: the text
  // after it lands in section 1.
  EXPECT_EQ(f.stuTimeSection[0][0].enable, 0);
  EXPECT_EQ(f.stuTimeSection[0][1].endHour, 2);
  Json::Value out = ToJson(PackOne("FlashLight", f));
  EXPECT_EQ(out["TimeSection"].size(), 7u);
  EXPECT_EQ(out["TimeSection"][0][1].asString(), "1 01:00:00-02:00:00");
}

TEST(SnapLinkage, RecordsAndShapes) {
  std::vector<tagCFG_SNAPLINKAGE_INFO> two(2);
  std::memset(two.data(), 0, sizeof(tagCFG_SNAPLINKAGE_INFO) * 2);
  int retLen = 0;
  // One record takes 1028 bytes, so 2056 hold two. The second element has no AnalogAlarm, and that
  // fails the whole parse.
  EXPECT_EQ(Parse("SnapLinkage", Reply(R"([{"AnalogAlarm":[1,2]},{}])"), two.data(), 2056, &retLen), 0);
  EXPECT_EQ(two[0].nCount, 2);  // filled before the failure
  ASSERT_EQ(Parse("SnapLinkage", Reply(R"([{"AnalogAlarm":[1,2]},{"AnalogAlarm":[3]}])"), two.data(), 2056, &retLen), 1);
  EXPECT_EQ(retLen, 2056);
  EXPECT_EQ(ToJson(Pack("SnapLinkage", two.data(), 2056)).size(), 2u);
  EXPECT_EQ(ToJson(Pack("SnapLinkage", two.data(), 1028))["AnalogAlarm"].size(), 2u);
}

TEST(SCADADev, RecordsBothWays) {
  std::vector<unsigned char> two(2 * sizeof(tagCFG_SCADADEV_INFO), 0);
  int retLen = 0;
  // With room for two records, the third element is dropped without failing the call.
  ASSERT_EQ(Parse("SCADADev", Reply(R"([{"DevName":"a","Slot":1},{"DevName":"b"},{"DevName":"c"}])"), two.data(),
                  two.size(), &retLen),
            1);
  EXPECT_EQ(retLen, 674584);
  auto* r = reinterpret_cast<tagCFG_SCADADEV_INFO*>(two.data());
  EXPECT_STREQ(r[1].szDevName, "b");
  Json::Value out = ToJson(Pack("SCADADev", two.data(), two.size()));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["Slot"].asInt(), 1);
  EXPECT_EQ(Parse("SCADADev", Reply("3"), two.data(), two.size()), 0);
}

TEST(FetchMoneyOverTime, WholeTextObject) {
  tagCFG_FETCHMONEYOVERTIME_INFO t{7};
  int retLen = 0;
  // The text goes in without the Reply wrapper: the converter finds its table under its own name
  // and packing writes that name back around it.
  ASSERT_EQ(ParseOne("FetchMoneyOverTime", std::string(R"({"FetchMoneyOverTime":{"TimeLimit":30}})"), &t, &retLen), 1);
  EXPECT_EQ(t.nTimeLimit, 30);
  EXPECT_EQ(PackOne("FetchMoneyOverTime", t), "{\"FetchMoneyOverTime\":{\"TimeLimit\":30}}\n");
  // A text that is not JSON is no time limit.
  EXPECT_EQ(ParseOne("FetchMoneyOverTime", std::string("{oops"), &t), 0);
}

TEST(CQDTSet, WeightsBothWays) {
  auto c = ParsedAs<tagCFG_CQDTSET_INFO>("CQDTSet", R"({"MaxGoodsWeight":100,"AlarmWeight":90,"CheckTime":5})");
  EXPECT_EQ(c->nMaxGoodsWeight, 100u);
  EXPECT_EQ(c->nSelfWeight, 0u);
  const std::string text = PackOne("CQDTSet", *c);
  auto again = ParsedAs<tagCFG_CQDTSET_INFO>("CQDTSet", JsonWriteText(ToJson(text)));
  // Both records started zeroed, so the comparison can cover padding and members the text left
  // out.
  EXPECT_EQ(std::memcmp(again.get(), c.get(), sizeof *c), 0);
  // The capacity must leave room for one byte after the text, so text.size() is refused and
  // text.size() + 1 just fits.
  EXPECT_EQ(PackOne("CQDTSet", *c, static_cast<uint32_t>(text.size())), "<fail>");
  EXPECT_EQ(PackOne("CQDTSet", *c, static_cast<uint32_t>(text.size() + 1)), text);
}
