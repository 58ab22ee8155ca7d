/*
 * Checks converters whose records combine an enable flag, an event handler and sometimes a few
 * members of their own. A table of names, record sizes and parse forms drives one loop that
 * parses, packs, parses again and then provokes failures; the expected failure results follow from
 * the form alone. The remaining tests cover what the loop can't: limits on lists, missing members,
 * text values, and the differing rules by which an enable flag becomes true or false. Those tests
 * often parse into a record that is already filled, because what a parse leaves untouched is part
 * of the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/alarm/LinkageRecords.h"

using namespace alarmtest;

namespace {

// How a parse treats its buffer and its failures. P1 accepts a reply whose "result" is false and
// clears the whole buffer, while the others refuse such a reply. P2 and P3 clear the first record
// even then, and the two P4 forms leave the buffer alone. On a null table P3 and P4 set the length
// to 0, whereas P1 and P2 leave it as it was. P4False turns a missing Enable into 0 and P4Keep
// retains the old value. The order matters: the loop tests for both P4 forms with >= P4False.
enum Form { P1, P2, P3, P4False, P4Keep };
// One row of the loop's input. The size is both the buffer length handed over and the length the
// parse must report.
struct Config {
  const char* name;
  uint32_t size;
  Form form;
  const char* own;  // an own member of the configuration, "" for none
};
// Sizes are written as numbers rather than sizeof, so a change of a record's layout fails the
// loop. The commonest size is 337156; StorageLowSpace, with its LowerLimit, takes 4 bytes more.
// The own member must be one that reads and writes back the plain number 7.
const Config kConfigs[] = {
    {"IPConflict", 337156, P1, ""},
    {"NetAbort", 337156, P1, ""},
    {"StorageNotExist", 337156, P1, ""},
    {"StorageFailure", 337156, P1, ""},
    {"StorageLowSpace", 337160, P1, "LowerLimit"},
    {"MacConflict", 337156, P1, ""},
    {"PSTNBreakLine", 337156, P1, ""},
    {"ParkingCard", 337156, P1, ""},
    {"ChassisIntrusion", 337156, P4False, ""},
    {"Emergency", 337156, P4False, ""},
    {"RCEmergencyCall", 337164, P1, ""},
    {"BatteryLowPowerAlarm", 337208, P4Keep, "Pressure"},
    {"MCSGeneralCapacityLow", 337156, P2, ""},
    {"MCSDataNodeOffline", 337156, P2, ""},
    {"MCSDiskOffline", 337156, P2, ""},
    {"MCSDiskSlow", 337156, P2, ""},
    {"MCSDiskBroken", 337156, P2, ""},
    {"MCSDiskUnknowError", 337156, P2, ""},
    {"MCSMetadataServerAbnormal", 337156, P2, ""},
    {"MCSCatalogServerAbnormal", 337156, P2, ""},
    {"MCSGeneralCapacityResume", 337156, P2, ""},
    {"MCSDataNodeOnline", 337156, P2, ""},
    {"MCSDiskOnline", 337156, P2, ""},
    {"MCSMetadataSlaveOnline", 337156, P2, ""},
    {"MCSCatalogServerOnline", 337156, P2, ""},
    {"DoorNotClosed", 337156, P3, ""},
    {"BreakIn", 337156, P3, ""},
    {"AntiPassback", 337156, P3, ""},
    {"Duress", 337160, P3, "DelayLinkTime"},
    {"MaliciousAccessControl", 337160, P3, "LimitedTimes"},
    {"RegulatorDetect", 337160, P3, "Senstivity"},
    {"LoginFailureAlarm", 337160, P2, "TryLoginTimes"},
    {"HighSpeed", 337172, P1, "AlertSpeed"},
    {"LowSpeed", 337168, P1, "SpeedMotion"},
    {"GpsNotAligned", 337160, P2, "NotifyTimes"},
    {"WireLessNotConnected", 337160, P2, "NotifyTimes"},
    {"NetAlarm", 338404, P1, ""},
    {"LossDetect", 338336, P1, ""},
    {"BlindDetect", 338340, P1, "Level"},
    {"UnFocusDetect", 338336, P1, "Sensitivity"},
};

// Builds the table for one row. For StorageLowSpace the text ends in ,"LowerLimit":7} and for a
// row without an own member it closes right after the event handler.
std::string Table(const Config& c) {
  std::string t = R"({"Enable":true,"EventHandler":{"RecordEnable":true,"Dejitter":4})";
  if (*c.own) t += std::string(",\"") + c.own + "\":7";
  return t + "}";
}

}  // namespace

TEST(LinkageAlarms, EveryConfigurationBothWays) {
  for (const Config& c : kConfigs) {
    SCOPED_TRACE(c.name);
    // Twice the record size, because later steps pack two records and look at what a parse does to
    // the bytes behind the first.
    std::vector<unsigned char> buffer(2 * c.size, 0);
    int retLen = 0;
    ASSERT_EQ(Parse(c.name, Reply(Table(c)), buffer.data(), c.size, &retLen), 1);
    EXPECT_EQ(retLen, static_cast<int>(c.size));
    Json::Value out = ToJson(Pack(c.name, buffer.data(), c.size));
    ASSERT_TRUE(out.isObject());
    EXPECT_TRUE(out["Enable"].asBool());
    EXPECT_TRUE(out["EventHandler"]["RecordEnable"].asBool());
    EXPECT_EQ(out["EventHandler"]["Dejitter"].asInt(), 4);
    if (*c.own) {
      EXPECT_EQ(out[c.own].asInt(), 7);
    }
    std::vector<unsigned char> again(c.size, 0);
    ASSERT_EQ(Parse(c.name, Reply(JsonWriteText(out)), again.data(), c.size), 1);
    // Equal bytes show that packing lost nothing the parse had read, including members this loop
    // doesn't check by name.
    EXPECT_EQ(std::memcmp(again.data(), buffer.data(), c.size), 0);

    // Two records pack the first alone; fewer bytes than a record fail.
    EXPECT_TRUE(ToJson(Pack(c.name, buffer.data(), 2 * c.size)).isObject());
    EXPECT_EQ(Pack(c.name, buffer.data(), c.size - 1), "<fail>");
    // One byte short of a record is refused by every form, P1 included.
    EXPECT_EQ(Parse(c.name, Reply(Table(c)), buffer.data(), c.size - 1), 0);

    // "result" false: read by the scratch form, refused by the others.
    std::fill(buffer.begin(), buffer.end(), 0xAB);
    const int want = c.form == P1 ? 1 : 0;
    // The whole double buffer is offered here, so the form decides how far the clearing reaches.
    // The 0xAB filling makes untouched bytes differ from cleared ones.
    EXPECT_EQ(Parse(c.name, Reply(Table(c), "false"), buffer.data(), 2 * c.size), want);
    // What each form clears: all, the first record, or nothing.
    const unsigned char second = buffer[c.size + 10];
    EXPECT_EQ(second, c.form == P1 ? 0 : 0xAB);
    if (c.form == P2 || c.form == P3) {
      EXPECT_EQ(buffer[10], 0);
    }
    if (c.form >= P4False) {
      EXPECT_EQ(buffer[10], 0xAB);
    }

    // A null table fails; the forms that report 0 do so.
    retLen = 55;
    // The 55 set beforehand is a marker: finding it afterwards means the parse didn't write the
    // length at all.
    EXPECT_EQ(Parse(c.name, Reply("null"), buffer.data(), c.size, &retLen), 0);
    EXPECT_EQ(retLen, (c.form == P3 || c.form >= P4False) ? 0 : 55);
  }
}

TEST(LinkageAlarms, MissingEnableAndArrayTables) {
  std::vector<unsigned char> buffer(337208, 0);
  auto* battery = reinterpret_cast<tagCFG_BATTERYLOWPOWERALARM_INFO*>(buffer.data());
  // Set before a parse whose table has no Enable: the battery record keeps the 1, unlike the
  // chassis record below, which falls to 0.
  battery->bEnable = 1;
  ASSERT_EQ(ParseOne("BatteryLowPowerAlarm", Reply(R"({"LowSet":[1,2,3,4,5,6,7,8,9,10]})"), battery), 1);
  EXPECT_EQ(battery->bEnable, 1);
  EXPECT_EQ(battery->nMode, 0);
  // Ten values arrive and eight are kept.
  EXPECT_EQ(battery->nLowSetCount, 8);
  // A mode of -1 is left out of the text. The count of 12 is beyond the eight values, and packing
  // limits it for its own use only.
  battery->nMode = -1;
  battery->nLowSetCount = 12;
  Json::Value out = ToJson(PackOne("BatteryLowPowerAlarm", *battery));
  EXPECT_FALSE(out.isMember("Mode"));
  EXPECT_EQ(out["LowSet"].size(), 8u);
  EXPECT_EQ(battery->nLowSetCount, 12);  // the caller's record is left as it was

  // The same buffer now serves as a smaller record: 337156 bytes fit within its 337208.
  auto* chassis = reinterpret_cast<tagCFG_CHASSISINTRUSION_INFO*>(buffer.data());
  chassis->bEnable = 1;
  ASSERT_EQ(ParseOne("ChassisIntrusion", Reply("{}"), chassis), 1);
  EXPECT_EQ(chassis->bEnable, 0);
  EXPECT_EQ(Parse("ChassisIntrusion", "", chassis, 337156), 0);

  // An array table has no named members: the record stays empty.
  ASSERT_EQ(Parse("MCSDiskSlow", Reply("[{\"Enable\":true}]"), buffer.data(), 337156), 1);
  EXPECT_EQ(reinterpret_cast<tagCFG_LINKAGE_ALARM_L1*>(buffer.data())->bEnable, 0);
  // The lower-case name reaches the same converter, so the lookup ignores case here.
  ASSERT_EQ(Parse("mcsdiskslow", Reply("{\"Enable\":true}"), buffer.data(), 337156), 1);
  EXPECT_EQ(reinterpret_cast<tagCFG_LINKAGE_ALARM_L1*>(buffer.data())->bEnable, 1);
}

TEST(LinkageAlarms, OwnTextsAndEnableRules) {
  auto rc = ParsedAs<tagCFG_RCEMERGENCYCALL_INFO>("RCEmergencyCall", R"({"Mode":"keyboard","AlarmType":"Flood"})");
  EXPECT_EQ(rc->emMode, 1);
  EXPECT_EQ(rc->emAlarmType, 0);
  rc->emMode = 3;
  rc->emAlarmType = 4;
  Json::Value out = ToJson(PackOne("RCEmergencyCall", *rc));
  // JsonCpp's isNull holds both for a member written as null and for one that is absent, so this
  // accepts either form for mode 3.
  EXPECT_TRUE(out["Mode"].isNull());
  EXPECT_EQ(out["AlarmType"].asString(), "Medical");

  auto net = ParsedAs<tagCFG_NETALARM_INFO>("NetAlarm", R"({"Name":"Gate","SensorType":"nc",
      "EventHandler":{"TimeSection":[["1 01:00:00-02:00:00"]]}})");
  EXPECT_EQ(net->nSensorType, 0);
  EXPECT_STREQ(net->szName, "Gate");
  EXPECT_EQ(net->stuEventHandler.sections[0][0].endHour, 2);
  EXPECT_EQ(net->stuEventHandler.sections[0][1].enable, 0);
  net->nSensorType = 5;
  // An enable value of 2 separates two packing rules: NetAlarm writes true for it, while
  // LossDetect below writes false, although the loop above shows that LossDetect writes true for
  // 1.
  net->bEnable = 2;
  out = ToJson(PackOne("NetAlarm", *net));
  EXPECT_EQ(out["SensorType"].asString(), "NO");
  EXPECT_TRUE(out["Enable"].asBool());
  EXPECT_EQ(out["EventHandler"]["TimeSection"][0][0].asString(), "1 01:00:00-02:00:00");
  auto loss = Zeroed<tagCFG_LOSSDETECT_INFO>();
  loss->bEnable = 2;
  EXPECT_FALSE(ToJson(PackOne("LossDetect", *loss))["Enable"].asBool());

  // Two of four corners are given. The missing ones stay 0 from the zeroed record, and packing
  // still writes four.
  auto flow = ParsedAs<tagCFG_VIDEOWIDGET4GFLOW_INFO>("VideoWidget4GFlow", R"({"EncodeBlend":true,"Rect":[1,2]})");
  EXPECT_EQ(flow->anRect[1], 2);
  EXPECT_EQ(flow->anRect[2], 0);
  EXPECT_EQ(ToJson(PackOne("VideoWidget4GFlow", *flow))["Rect"].size(), 4u);
  auto oil = ParsedAs<tagCFG_OIL4GFLOW_INFO>("Oil4GFlow", R"({"FlowRateMax":9})");
  EXPECT_EQ(oil->nFlowRateMax, 9);
  EXPECT_EQ(PackOne("Oil4GFlow", *oil), "{\"FlowRateMax\":9,\"FlowRateMode\":0}\n");
}

// Three elements go into a buffer of two records, even with "result" false; the third is dropped
// and the length covers both records, 2 * 337156 = 674312.
TEST(NetMonitorAbort, RecordsAndEnableRule) {
  std::vector<tagCFG_NETMONITORABORT_INFO> two(2);
  std::memset(two.data(), 0, 2 * sizeof two[0]);
  int retLen = 0;
  ASSERT_EQ(Parse("NetMonitorAbort", Reply(R"([{"Enable":true},{"Enable":true},{}])", "false"), two.data(),
                  2 * sizeof two[0], &retLen),
            1);
  EXPECT_EQ(retLen, 674312);
  EXPECT_EQ(two[1].bEnable, 1);
  two[0].bEnable = 2;
  Json::Value out = ToJson(Pack("NetMonitorAbort", two.data(), 2 * sizeof two[0]));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_FALSE(out[0]["Enable"].asBool());
  EXPECT_TRUE(out[1]["Enable"].asBool());
  // A single record is packed as an object, and there the value 2 counts as enabled. In the array
  // above the same record gave false.
  EXPECT_TRUE(ToJson(Pack("NetMonitorAbort", two.data(), sizeof two[0]))["Enable"].asBool());
}

// Both names work on the same record type, so one body serves them.
TEST(FluxAlarm, NormalRangeAndSchedule) {
  for (const char* name : {"DiskFluxAlarm", "NetFluxAlarm"}) {
    auto f = ParsedAs<tagCFG_DISKFLUXALARM_INFO>(name, R"({"Enable":true,"Normal":[10,90],
        "EventHandler":{"TimeSection":[["1 00:00:00-06:00:00"]]}})");
    EXPECT_EQ(f->bEnable, 1);
    EXPECT_EQ(f->anNormal[1], 90u);
    EXPECT_EQ(f->stuEventHandler.sections[0][0].endHour, 6);
    // One number is not enough for the pair, so the 10 and 90 from the first parse remain.
    ASSERT_EQ(ParseOne(name, Reply(R"({"Normal":[1]})"), f.get()), 1);
    EXPECT_EQ(f->anNormal[0], 10u);
    Json::Value out = ToJson(PackOne(name, *f));
    EXPECT_EQ(out["Normal"][1].asUInt(), 90u);
    EXPECT_EQ(out["EventHandler"]["TimeSection"][0][0].asString(), "1 00:00:00-06:00:00");
    EXPECT_EQ(Pack(name, nullptr, 0), "<fail>");  // the entry point refuses a missing record
    // A record that is present but too short packs as "null" and isn't refused, in contrast to the
    // missing record above.
    EXPECT_EQ(Pack(name, f.get(), 100), "null\n");
    const std::string full = PackOne(name, *f);
    EXPECT_EQ(PackOne(name, *f, static_cast<uint32_t>(full.size())), "<fail>");
    EXPECT_EQ(PackOne(name, *f, static_cast<uint32_t>(full.size() + 1)), full);
  }
}

// The list keeps 100 of 120 entries, and a password of 300 characters is cut to 263. A count of 0
// packs as "null", not as an empty array.
TEST(KbuserPassword, WholePasswordsAndCount) {
  auto k = Zeroed<tagCFG_KBUSERPASSWORD_INFO>();
  std::string servers = "[";
  for (int i = 0; i < 120; ++i) servers += std::string(i ? "," : "") + R"({"UserCode":)" + std::to_string(i) + R"(,"Password":"pass-word-12"})";
  servers += "]";
  ASSERT_EQ(ParseOne("KbuserPassword", Reply(R"({"Servers":)" + servers + "}"), k.get()), 1);
  EXPECT_EQ(k->nServerCount, 100);
  EXPECT_STREQ(k->stuServers[99].szPassword, "pass-word-12");
  const std::string longest(300, 'p');
  ASSERT_EQ(ParseOne("KbuserPassword", Reply(R"({"Servers":[{"Password":")" + longest + R"("}]})"), k.get()), 1);
  EXPECT_EQ(std::strlen(k->stuServers[0].szPassword), 263u);
  Json::Value out = ToJson(PackOne("KbuserPassword", *k));
  EXPECT_EQ(out["Servers"].size(), 1u);
  EXPECT_EQ(out["Servers"][0]["Password"].asString(), std::string(263, 'p'));
  k->nServerCount = 0;
  EXPECT_EQ(PackOne("KbuserPassword", *k), "null\n");
  EXPECT_EQ(ParseOne("KbuserPassword", Reply("null"), k.get()), 0);
}

TEST(VehicleLists, SpeedLimitsVoiceAlertsPowerFaults) {
  auto s = Zeroed<tagCFG_TIMESPEEDLIMIT_INFO>();
  std::string limits = "[";
  for (int i = 0; i < 20; ++i)
    limits += std::string(i ? "," : "") + R"({"Enable":true,"BeginDay":{"Month":3,"Day":1},"DaySpeedLimit":80,"DayTime":"1 06:00:00-18:00:00"})";
  limits += "]";
  ASSERT_EQ(ParseOne("TimeSpeedLimit", Reply(limits), s.get()), 1);
  EXPECT_EQ(s->nCount, 16);
  EXPECT_EQ(s->stuEntries[15].nBeginMonth, 3);
  EXPECT_EQ(s->stuEntries[0].stuDayTime.endHour, 18);
  auto again = ParsedAs<tagCFG_TIMESPEEDLIMIT_INFO>("TimeSpeedLimit", JsonWriteText(ToJson(PackOne("TimeSpeedLimit", *s))));
  EXPECT_EQ(std::memcmp(again.get(), s.get(), sizeof *s), 0);
  int retLen = 0;
  // A reply without any table still succeeds: it empties the list and reports the full length.
  ASSERT_EQ(ParseOne("TimeSpeedLimit", std::string(R"({"result":true})"), s.get(), &retLen), 1);
  EXPECT_EQ(s->nCount, 0);
  EXPECT_EQ(retLen, 900);

  // Hours and minutes may come without leading zeros, but "7:5" is written back as "07:05".
  auto v = ParsedAs<tagCFG_VOICEALERT_INFO>("VoiceAlert", R"([{"Time":"7:5","Interval":30,"Text":"Slow down"}])");
  EXPECT_EQ(v->stuEntries[0].nHour, 7);
  EXPECT_EQ(v->stuEntries[0].nMinute, 5);
  EXPECT_EQ(ToJson(PackOne("VoiceAlert", *v))[0]["Time"].asString(), "07:05");

  auto p = Zeroed<tagCFG_POWERFAULT_INFO>();
  // A marker for the next parse: a Rect of three numbers is incomplete and must leave the corners
  // as they are.
  p->stuEntries[0].anRect[0] = 99;
  // A lone object is taken as a list of one entry, and it is packed back as an array of one.
  ASSERT_EQ(ParseOne("PowerFault", Reply(R"({"Enable":true,"Rect":[1,2,3],"CheckInterval":5})"), p.get()), 1);
  EXPECT_EQ(p->nCount, 1);
  EXPECT_EQ(p->stuEntries[0].anRect[0], 99);
  // The refused string leaves the earlier entry in place, which is why the pack below still finds
  // it.
  EXPECT_EQ(ParseOne("PowerFault", Reply("\"x\""), p.get()), 0);
  Json::Value out = ToJson(PackOne("PowerFault", *p));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["CheckInterval"].asInt(), 5);
  p->nCount = 0;
  EXPECT_EQ(PackOne("PowerFault", *p), "null\n");
}
