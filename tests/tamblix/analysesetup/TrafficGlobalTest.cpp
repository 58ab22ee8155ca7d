// "TrafficGlobal": violation entries, speeding ranges, the optional blocks
// with their "set" flags, schedules and the handlers' failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::FirstDifference;
using setuptest::Zeroed;

namespace {

// Drives the global traffic record through parse and pack and checks what is kept, clamped,
// converted or left out. ParsedGlobal() wraps a table in a reply and returns a freshly parsed
// record, and Packed() turns a record back into a JSON tree, so most tests are one trip in and one
// trip out. Optional blocks depend on their "set" flags, which parsing raises and packing
// consults. Lists are cut to fixed arrays when read, and counts a caller may have changed are
// bounded again when written.
std::unique_ptr<TrafficGlobalInfo> ParsedGlobal(const std::string& table) {
  auto info = Zeroed<TrafficGlobalInfo>();
  EXPECT_TRUE(ParseOne("TrafficGlobal", Reply(table), info.get()));
  return info;
}

// Parsing the packed text again lets the tests look members up by name, whatever order they were
// written in.
Json::Value Packed(const TrafficGlobalInfo& info) { return ParseJson(PackOne("TrafficGlobal", info)); }

// One reply that touches plain entries, speeding ranges and the optional blocks together. The last
// range of each list has -1 as its upper bound, meaning no limit, as "over 50%" shows.
const char kGlobal[] = R"({
  "ViolationCode":{"Retrograde":"1301","RetrogradeDesc":"Wrong way","RetrogradeShowName":"Retrograde",
    "OverSpeedConfig":[{"SpeedingPercentage":[10,20],"Code":"1303","Description":"10-20%"},
                       {"SpeedingPercentage":[20,50],"Code":"1603","Description":"20-50%"},
                       {"SpeedingPercentage":[50,-1],"Code":"1604","Description":"over 50%"}],
    "OverSpeedHighwayConfig":[{"SpeedingPercentage":[20,50]},{"SpeedingPercentage":[50,-1]}],
    "UnderSpeedConfig":[{"SpeedingPercentage":[50,-1],"Code":"1301","Description":"slow"}],
    "OverSpeed":"1303","WithoutSafeBelt":"6011","WithoutSafeBeltShowName":"Belt","WithoutSafeBeltDesc":"No belt",
    "ParkingSpaceParking":"1039","ParkingSpaceParkingDesc":"Parked",
    "BigCarOverSpeedConfig":[{"SpeedingPercentage":[10,30],"Code":"1305","Description":"big"},
                             {"SpeedingPercentage":[30,-1],"Code":"1306","Description":"bigger"}]},
  "EnableRedList":true,"EnableBlackList":false,"Priority":["Blue","Yellow"],
  "NamingFormat":{"Format":"%y%M%d"},"VideoNamingFormat":{"Format":"%c"},
  "Calibration":{"Unit":"Metrology office","Certificate":"C-42",
                 "PeriodOfValidity":["2024-01-01 00:00:00","2030-12-31 23:59:59"]},
  "Address":"North gate","TransferPolicy":"SequencePriority",
  "SupportModeMaskConfig":{"TrafficGate":3,"VehicleOnSchoolBus":1},
  "ViolationTimeSchedule":{"TrafficGate":{"Enable":true,"TimeSchedule":[["1 08:00:00-18:00:00"]]},
                           "TrafficNonMotorHoldUmbrella":{"Enable":false,"TimeSchedule":[[],["1 01:00:00-02:00:00"]]}},
  "IsEnableLightState":{"Enable":true},
  "MixModeConfig":{"LaneDiffEnable":true,"Lane":[{"TrafficGate":1},{"TrafficJam":0}],"TrafficRetrograde":1}})";

}  // namespace

TEST(AnalyseTrafficGlobal, RealisticReplyAndRoundTrip) {
  // Ties the size of the name table to its order: this last name is the one found at index 68 of
  // the mask below.
  EXPECT_STREQ(kMixModeNames[kModeMaskCount - 1], "VehicleOnSchoolBus");
  // This record starts from a different Zeroed() argument than the one named back. The bytewise
  // comparison at the end can hold only if parsing leaves no trace of what was in the buffer.
  auto info = Zeroed<TrafficGlobalInfo>(0x7f);
  ASSERT_TRUE(ParseOne("TrafficGlobal", Reply(kGlobal), info.get()));
  EXPECT_STREQ(info->stuRetrograde.szShowName, "Retrograde");
  EXPECT_STREQ(info->stuOverSpeed.stuRanges[2].szDescription, "over 50%");
  EXPECT_EQ(info->stuOverSpeed.stuRanges[2].nUpperPercentage, -1);
  EXPECT_STREQ(info->stuWithoutSafeBelt.szShowName, "Belt");
  EXPECT_STREQ(info->stuParkingSpaceParking.szCode, "1039");  // written, so also read
  EXPECT_EQ(info->nBigCarOverSpeedRangeCount, 2);
  // The flag separates an explicit false from an absent member: here it is 1 while the value is 0.
  EXPECT_EQ(info->bEnableBlackListSet, 1);
  EXPECT_EQ(info->bEnableBlackList, 0);
  EXPECT_EQ(info->nPriorityCount, 2);
  EXPECT_EQ(info->stuPeriodOfValidity[1].year, 2030);
  EXPECT_EQ(info->emTransferPolicy, 2);
  EXPECT_EQ(info->stuModeMask.stuEntries[0].nValue, 3);
  EXPECT_EQ(info->stuModeMask.stuEntries[68].bSet, 1);
  EXPECT_EQ(info->stuModeMask.stuEntries[1].bSet, 0);
  const ViolationScheduleInfo& gate = info->stuViolationTimeSchedules[0];
  // Both flags have to be 1 for the sum to reach 2.
  EXPECT_EQ(gate.bSet + gate.bEnable, 2);
  EXPECT_EQ(gate.stuTimeSections[0][0].endHour, 18);
  // Schedules are indexed by a name table of their own, which reaches past the mask's last index,
  // 68. An entry with "Enable" false still counts as set.
  const ViolationScheduleInfo& umbrella = info->stuViolationTimeSchedules[69];
  EXPECT_EQ(umbrella.bSet, 1);
  // The first day's list is empty but still takes index 0, so the section given second lands in
  // day 1.
  EXPECT_EQ(umbrella.stuTimeSections[1][0].beginHour, 1);
  EXPECT_EQ(info->bLightStateEnable, 1);
  EXPECT_EQ(info->stuMixMode.nLaneNum, 2);

  std::string packed = PackOne("TrafficGlobal", *info);
  ASSERT_NE(packed, "<fail>");
  auto back = Zeroed<TrafficGlobalInfo>();
  ASSERT_TRUE(ParseOne("TrafficGlobal", AsReply(packed), back.get()));
  // Covers the whole record, padding and unused slots included, so a field that is parsed but not
  // packed shows up here if the reply filled it.
  EXPECT_EQ(FirstDifference(info.get(), back.get(), sizeof(TrafficGlobalInfo)), -1);
  EXPECT_EQ(PackOne("TrafficGlobal", *back), packed);
}

TEST(AnalyseTrafficGlobal, ViolationEntries) {
  // A violation is spread over sibling members: the bare name is the code, and the suffixes "Desc"
  // and "ShowName" fill the other texts of the same entry. Some values have the wrong kind on
  // purpose, to show which entries accept them.
  auto info = ParsedGlobal(R"({"ViolationCode":{"Retrograde":"1301","RetrogradeDesc":"Wrong way",
      "RetrogradeShowName":"Back","CrossLane":"12345678901234567890","Jam":true,"DriverSmoking":true,
      "DriverCallingDesc":7}})");
  EXPECT_STREQ(info->stuRetrograde.szCode, "1301");
  EXPECT_STREQ(info->stuRetrograde.szDescription, "Wrong way");
  EXPECT_STREQ(info->stuCrossLane.szCode, "123456789012345");  // cut to 15
  EXPECT_STREQ(info->stuJam.szCode, "true");                    // travels as is: any kind as its text
  EXPECT_STREQ(info->stuDriverSmoking.szCode, "");              // converted: strings only
  // The number 7 is not a string, so this converted text stays empty and the parse still succeeds.
  EXPECT_STREQ(info->stuDriverCalling.szDescription, "");

  // An all-zero record shows what packing writes unconditionally and what depends on a flag or a
  // value.
  auto cleared = Zeroed<TrafficGlobalInfo>();
  Json::Value out = Packed(*cleared);
  const Json::Value& codes = out["ViolationCode"];
  // Violations differ in which texts they write. RetrogradeShowName appears even when empty,
  // whereas RetrogradeHighwayShowName does not appear for the same empty record.
  struct Member {
    const char* name;
    bool written;
  } members[] = {{"RetrogradeShowName", true}, {"RetrogradeHighwayShowName", false},
                 {"ParkingSpaceParking", true}, {"ParkingSpaceNoParkingDesc", true},
                 {"TrafficBanShowName", true},  {"NonMotorHoldUmbrellaShowName", true},
                 {"OverSpeedShowName", false}};
  for (const Member& m : members) {
    EXPECT_EQ(codes.isMember(m.name), m.written) << m.name;
    if (m.written) {
      EXPECT_EQ(codes[m.name], "") << m.name;
    }
  }
  // The red list switch is written even when false; the black list switch, which has a set flag,
  // is among the absent members below.
  EXPECT_EQ(out["EnableRedList"], false);
  for (const char* absent : {"Priority", "NamingFormat", "Calibration", "Address", "TransferPolicy",
                             "EnableBlackList", "MixModeConfig", "SupportModeMaskConfig", "ViolationTimeSchedule",
                             "IsEnableLightState"})
    EXPECT_FALSE(out.isMember(absent)) << absent;

  Json::Value entry1 = Packed(*info)["ViolationCode"];
  EXPECT_EQ(entry1["Retrograde"], "1301");
  EXPECT_EQ(entry1["RetrogradeDesc"], "Wrong way");
  EXPECT_EQ(entry1["RetrogradeShowName"], "Back");
}

TEST(AnalyseTrafficGlobal, SpeedingRanges) {
  // Seven ranges are given and five are kept, so the one with code "x" is lost. The first has a
  // one-element percentage list, which fills just the lower bound.
  auto info = ParsedGlobal(R"({"ViolationCode":{
      "BigCarOverSpeedConfig":[{"SpeedingPercentage":[1]},{},{},{},{},{},{"Code":"x"}],
      "OverSpeedConfig":[{"SpeedingPercentage":[10,20]},{"SpeedingPercentage":[20,30]}]}})");
  EXPECT_EQ(info->nBigCarOverSpeedRangeCount, 5);
  EXPECT_EQ(info->stuBigCarOverSpeedRanges[0].nLowerPercentage, 1);
  EXPECT_EQ(info->stuOverSpeed.stuRanges[1].nUpperPercentage, 30);

  // Only lower bounds are stored, because packing takes each upper bound from the next slot's
  // lower one. With 10, 20, 50, 0, 0 the 50 is followed by an unused slot and gets -1. With a
  // count of 2 the second range still ends at 30, read from the slot after the count. Counts of 99
  // and -3 both give the full five.
  struct Case {
    int lower[5];
    int count;
    const char* percentages;
  } cases[] = {
      {{10, 20, 50, 0, 0}, 5, "[[10,20],[20,50],[50,-1]]"},
      {{10, 20, 30, 40, 50}, 5, "[[10,20],[20,30],[30,40],[40,50],[50,-1]]"},
      {{10, 20, 30, 40, 50}, 2, "[[10,20],[20,30]]"},
      {{10, 20, 30, 40, 50}, 99, "[[10,20],[20,30],[30,40],[40,50],[50,-1]]"},
      {{10, 20, 30, 40, 50}, 0, "null"},
      {{10, 20, 30, 40, 50}, -3, "[[10,20],[20,30],[30,40],[40,50],[50,-1]]"},  // taken as unsigned
  };
  for (const Case& c : cases) {
    auto record = Zeroed<TrafficGlobalInfo>();
    for (int i = 0; i < 5; ++i) record->stuBigCarOverSpeedRanges[i].nLowerPercentage = c.lower[i];
    record->nBigCarOverSpeedRangeCount = c.count;
    const Json::Value ranges = Packed(*record)["ViolationCode"]["BigCarOverSpeedConfig"];
    Json::Value percentages;
    // A count of 0 packs as null, not as an array; the loop is then skipped and percentages stays
    // null, matching the expected text.
    for (Json::ArrayIndex i = 0; ranges.isArray() && i < ranges.size(); ++i)
      percentages[i] = ranges[i]["SpeedingPercentage"];
    EXPECT_EQ(Text(percentages), c.percentages) << c.count;
  }
  // A range code is read converted to the records' code page and written back
  // converted: a read-then-write keeps a code that is not plain ASCII.
  {
    auto coded = ParsedGlobal(R"({"ViolationCode":{"OverSpeedConfig":[
        {"SpeedingPercentage":[10,20],"Code":"\u8d85\u901f","Description":"\u8d85"}]}})");
    // The two characters take four bytes in the record and six in the JSON text, so a conversion
    // missed in either direction fails one of these comparisons.
    EXPECT_STREQ(coded->stuOverSpeed.stuRanges[0].szCode, "\xb3\xac\xcb\xd9");
    const Json::Value back = Packed(*coded)["ViolationCode"]["OverSpeedConfig"][0];
    EXPECT_EQ(back["Code"].asString(), "\xe8\xb6\x85\xe9\x80\x9f");
    EXPECT_EQ(back["Description"].asString(), "\xe8\xb6\x85");
  }
  // The fixed ranges always pack five slots' worth, stopping at the first unused one.
  auto record = Zeroed<TrafficGlobalInfo>();
  // One used slot followed by zeros gives a single open-ended range, and its empty code and
  // description are still written.
  record->stuUnderSpeed.stuRanges[0].nLowerPercentage = 5;
  EXPECT_EQ(Text(Packed(*record)["ViolationCode"]["UnderSpeedConfig"]),
            R"([{"Code":"","Description":"","SpeedingPercentage":[5,-1]}])");
}

TEST(AnalyseTrafficGlobal, OptionalBlocks) {
  Json::Value table(Json::objectValue);
  // Supplies 300 priorities for 256 slots, so parsing must cut the list.
  for (int i = 0; i < 300; ++i) table["Priority"][i] = "p" + std::to_string(i);
  table["VideoNamingFormat"]["Format"] = "%c";
  auto info = ParsedGlobal(Text(table));
  EXPECT_EQ(info->nPriorityCount, 256);
  // The two naming formats have separate flags: giving the video one must not mark the other as
  // set.
  EXPECT_EQ(info->bNamingFormatSet, 0);
  EXPECT_STREQ(info->szVideoNamingFormat, "%c");
  // A count raised after parsing is bounded again when packing, so the array is not read past its
  // 256 entries.
  info->nPriorityCount = 1000;
  EXPECT_EQ(Packed(*info)["Priority"].size(), 256u);

  // Policy texts match in any case and are packed in one spelling. An unknown text still raises
  // the set flag but stores 0, and packing then leaves the member out.
  struct Policy {
    const char* text;
    int32_t value;
    const char* packed;
  } policies[] = {{"realtimepriority", 1, "RealtimePriority"}, {"SEQUENCEPRIORITY", 2, "SequencePriority"},
                  {"Other", 0, nullptr}};
  for (const Policy& p : policies) {
    auto record = ParsedGlobal(std::string(R"({"TransferPolicy":")") + p.text + "\"}");
    EXPECT_EQ(record->bTransferPolicySet, 1);
    EXPECT_EQ(record->emTransferPolicy, p.value) << p.text;
    Json::Value out = Packed(*record);
    EXPECT_EQ(out.isMember("TransferPolicy"), p.packed != nullptr) << p.text;
    if (p.packed) {
      EXPECT_EQ(out["TransferPolicy"], p.packed);
    }
  }

  // The period is taken only as a pair. One time or three leave dwSize at 0, while "Calibration"
  // itself is still marked as set.
  struct Period {
    const char* list;
    int32_t size;
  } periods[] = {{R"(["2024-01-01 00:00:00","2030-12-31 23:59:59"])", 28},
                 {R"(["2024-01-01 00:00:00"])", 0},
                 {R"(["2024-01-01 00:00:00","2025-01-01 00:00:00","2026-01-01 00:00:00"])", 0}};
  for (const Period& p : periods) {
    auto record = ParsedGlobal(std::string(R"({"Calibration":{"Unit":"u","PeriodOfValidity":)") + p.list + "}}");
    EXPECT_EQ(record->bCalibrationSet, 1);
    EXPECT_EQ(record->stuPeriodOfValidity[0].dwSize, p.size) << p.list;
    Json::Value period = Packed(*record)["Calibration"]["PeriodOfValidity"];
    // Indexing a non-const Json::Value that is null or too short yields a null element, so this
    // check needs no size test first.
    EXPECT_EQ(period[1].isString(), p.size == 28) << p.list;
    if (p.size == 28) {
      EXPECT_EQ(period[1], "2030-12-31 23:59:59");
    }
  }
}

TEST(AnalyseTrafficGlobal, ViolationSchedules) {
  auto info = ParsedGlobal(
      R"({"ViolationTimeSchedule":{"TrafficGate":{"Enable":true,"TimeSchedule":[["1 08:00:00-18:00:00"]]}}})");
  const ViolationScheduleInfo& gate = info->stuViolationTimeSchedules[0];
  EXPECT_EQ(gate.bSet, 1);
  EXPECT_EQ(gate.bEnable, 1);
  EXPECT_EQ(gate.stuTimeSections[0][0].beginHour, 8);
  EXPECT_EQ(info->stuViolationTimeSchedules[1].bSet, 0);
  Json::Value out = Packed(*info)["ViolationTimeSchedule"];
  // Only schedules with bSet are packed, so the other names must not appear even as empty objects.
  ASSERT_EQ(out.getMemberNames(), std::vector<std::string>{"TrafficGate"});
  const Json::Value& days = out["TrafficGate"]["TimeSchedule"];
  // One section was given, yet the full 7 by 6 grid is written, filled up with zero times.
  ASSERT_EQ(days.size(), 7u);
  EXPECT_EQ(days[6].size(), 6u);
  EXPECT_EQ(days[0][0], "1 08:00:00-18:00:00");
  EXPECT_EQ(days[6][5], "0 00:00:00-00:00:00");
  EXPECT_EQ(out["TrafficGate"]["Enable"], true);

  // More days and sections than the record holds, and sections of the wrong kind.
  Json::Value table(Json::objectValue);
  Json::Value& s = table["ViolationTimeSchedule"]["TrafficJam"]["TimeSchedule"];
  // Nine days of eight sections exceed the 7 by 6 grid. The start hour equals the section index,
  // so hour 5 in slot [6][5] shows that the tail was dropped and nothing shifted.
  for (int d = 0; d < 9; ++d)
    for (int k = 0; k < 8; ++k) s[d][k] = "1 0" + std::to_string(k) + ":00:00-09:00:00";
  // A number where a text belongs leaves just that slot cleared; its neighbours keep their places.
  s[0][1] = 5;
  // The assignment frees the earlier record, so gate, a reference into it, must not be used from
  // here on.
  info = ParsedGlobal(Text(table));
  const ViolationScheduleInfo& jam = info->stuViolationTimeSchedules[13];
  EXPECT_EQ(jam.stuTimeSections[6][5].beginHour, 5);
  EXPECT_EQ(jam.stuTimeSections[0][1].enable, 0);
  EXPECT_FALSE(ParseViolationSchedule(Json::Value(), &info->stuViolationTimeSchedules[0]));
}

TEST(AnalyseTrafficGlobal, HandlerFailures) {
  auto info = Zeroed<TrafficGlobalInfo>();
  const uint32_t size = sizeof(TrafficGlobalInfo);
  // The cases share one record and run in order, so the flags checked after the loop come from the
  // last one, "wrong kinds". Unlike the source and flow-statistics configurations, this one parses
  // a reply whose result is false.
  struct Case {
    const char* name;
    std::string text;
    uint32_t size;
    int expected;
  } cases[] = {
      {"not JSON", "[", size, 0},
      {"no table", R"({"params":{"x":1}})", size, 0},
      {"short buffer", Reply("{}"), size - 1, 0},
      {"result false is not consulted", Reply(R"({"EnableRedList":true})", "false"), size, 1},
      {"wrong kinds", Reply(R"({"ViolationCode":[1],"Priority":{"a":1},"Calibration":5,"MixModeConfig":"x"})"), size,
       1},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse("TrafficGlobal", c.text, info.get(), c.size), c.expected) << c.name;
  // An object is not accepted as a priority list, whereas any "Calibration" member, even the
  // number 5, marks that block as set.
  EXPECT_EQ(info->bPrioritySet, 0);
  EXPECT_EQ(info->bCalibrationSet, 1);
  EXPECT_EQ(Pack("TrafficGlobal", info.get(), size - 1), "<fail>");
  std::string whole = PackOne("TrafficGlobal", *info);
  // One byte less than the text itself needs. The 'x' filling makes the terminator at index 0
  // proof that the failing call leaves an empty string instead of partial text.
  std::vector<char> small(whole.size() - 1, 'x');
  EXPECT_EQ(CORVA_PacketData("TrafficGlobal", info.get(), size, small.data(), small.size()), 0);
  EXPECT_EQ(small[0], '\0');
}
