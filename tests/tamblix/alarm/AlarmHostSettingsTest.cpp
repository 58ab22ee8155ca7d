/*
 * Drives the conversion between JSON replies and fixed-layout C records for wireless, subsystem,
 * small host, capability and temperature or fan settings. A test wraps a table with Reply, or
 * writes a whole reply by hand, gives it to Parse or ParseOne under a configuration name, and
 * checks the fields and the reported length. Most records then go back through Pack or PackOne,
 * and the text is read with ToJson. Records are often reused from one parse to the next, so the
 * order of steps matters: later checks tell cleared fields from kept ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/alarm/HostRecords.h"

using namespace alarmtest;

namespace {
// Builds a JSON array of 0 to n-1, so Numbers(3) gives [0,1,2] and Numbers(0) gives []. The comma
// goes before each element but the first, which leaves no trailing comma to break the JSON.
std::string Numbers(int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(i);
  return s + "]";
}
}  // namespace

TEST(Wireless, MobileLinkBothWays) {
  auto r = Zeroed<tagCFG_WIRELESS_INFO>();
  std::strcpy(r->szDailNumber, "*99#");
  // Starts away from the expected value, so the 1 checked after the parse can only come from
  // "CMNET" in the reply.
  r->emAPN = 2;
  ASSERT_EQ(ParseOne("Wireless", Reply(R"({"3G":{"Enable":true,"APN":"CMNET","UserName":"u","Day3GFluxTactic":"ByTime",
      "AuthMode":"pap","3GFluxTactic":2,"WorkMode":"FDD-LTE","DailNumber":"#777","TimeSection":[["1 00:00:00-08:00:00"]]}})"),
                     r.get()),
            1);
  EXPECT_EQ(r->emAPN, 1);
  EXPECT_EQ(r->emDay3GFluxTactic, 1);
  EXPECT_EQ(r->emAuthMode, 0);  // lower case leaves the value
  // The reply gives this tactic as the number 2 where a text is looked up. That yields -1, and the
  // packer then leaves the member out instead of writing a wrong name.
  EXPECT_EQ(r->em3GFluxTactic, -1);
  EXPECT_EQ(r->emWorkMode, 7);
  EXPECT_EQ(r->stuTimeSection[0][0].endHour, 8);
  Json::Value out = ToJson(PackOne("Wireless", *r))["3G"];
  EXPECT_EQ(out["APN"].asString(), "CMNET");
  EXPECT_FALSE(out.isMember("3GFluxTactic"));
  EXPECT_EQ(out["WorkMode"].asString(), "FDD-LTE");
  // The unmatched "pap" left the zero of the fresh record in place, and code 0 packs as "No".
  EXPECT_EQ(out["AuthMode"].asString(), "No");
  int retLen = 0;
  // A table without "3G" is still a success and reports the full record length. The two checks
  // after it show a mixed result: the dial number is emptied, while the APN text from the first
  // parse stays.
  ASSERT_EQ(ParseOne("Wireless", Reply(R"({"Other":1})"), r.get(), &retLen), 1);
  EXPECT_EQ(retLen, 1420);
  EXPECT_STREQ(r->szDailNumber, "");
  EXPECT_STREQ(r->szAPN, "CMNET");
}

// The buffer length decides how many records are filled: three tables with room for 2 * 4264 bytes
// fill two and report 8528, and with room for three report 12792.
TEST(AlarmSubSystem, PartitionsAndReportedLength) {
  std::vector<tagCFG_ALARMSUBSYSTEM_INFO> three(3);
  std::memset(three.data(), 0, 3 * sizeof three[0]);
  // 300 zones are more than the record's zone array takes, so the parse must stop at 256.
  const std::string one = R"({"Name":"Ground floor","Enable":true,"Zone":)" + Numbers(300) +
                          R"(,"IsPublic":false,"PublicSubSystem":[1,2],"EventHandler":{"AlarmOutEnable":true,"AlarmOutChannels":[0,2]}})";
  const std::string table = "[" + one + "," + one + "," + one + "]";
  int retLen = 0;
  ASSERT_EQ(Parse("AlarmSubSystem", Reply(table), three.data(), 2 * 4264, &retLen), 1);
  EXPECT_EQ(retLen, 2 * 4264);  // the records filled
  ASSERT_EQ(Parse("AlarmSubSystem", Reply(table), three.data(), 3 * 4264, &retLen), 1);
  EXPECT_EQ(retLen, 12792);
  EXPECT_EQ(three[0].nZoneNum, 256);
  EXPECT_EQ(three[0].nExZoneNum, 0);
  EXPECT_EQ(three[2].stuEventHandler.channelCount, 2);
  // Two records go in, yet the result is a single object and not a list.
  Json::Value out = ToJson(Pack("AlarmSubSystem", three.data(), 2 * 4264));
  ASSERT_TRUE(out.isObject());
  EXPECT_EQ(out["Zone"].size(), 256u);
  // An empty ExZone list is left out, and so is PublicSubSystem, because the reply said "IsPublic"
  // is false even though it listed [1,2].
  EXPECT_FALSE(out.isMember("ExZone") || out.isMember("PublicSubSystem"));
  EXPECT_EQ(out["EventHandler"]["AlarmOutChannels"].size(), 2u);
  tagCFG_ALARMSUBSYSTEM_INFO again{};
  ASSERT_EQ(ParseOne("AlarmSubSystem", Reply(JsonWriteText(out)), &again), 1);
  three[0].nPublicSubSystemNum = 0;  // not packed while the subsystem is not public
  // The values must go as well as the count, since the comparison below covers every byte of the
  // record and the repacked text never carried them.
  std::memset(three[0].anPublicSubSystem, 0, sizeof three[0].anPublicSubSystem);
  EXPECT_EQ(std::memcmp(&again, &three[0], sizeof again), 0);
  // The preset 3 shows that a scalar table counts as success but does not write the length. A null
  // table, by contrast, fails.
  retLen = 3;
  ASSERT_EQ(Parse("AlarmSubSystem", Reply("9"), three.data(), 4264, &retLen), 1);
  EXPECT_EQ(retLen, 3);
  EXPECT_EQ(Parse("AlarmSubSystem", Reply("null"), three.data(), 4264), 0);
}

// The three small records treat missing data differently: SensorSampling keeps what the caller
// had, while DefenceAreaDelay and AlarmShieldRule reset the missing members to 0.
TEST(SmallHostSettings, ThreeRecords) {
  tagCFG_SENSORSAMPLING_INFO s{4, 5};
  int retLen = 0;
  ASSERT_EQ(ParseOne("SensorSampling", Reply("null"), &s, &retLen), 1);
  EXPECT_EQ(retLen, 8);
  EXPECT_EQ(s.nStorageItem, 5);
  // Only one member is given, so the caller's DetectionPeriod of 4 must survive, as the packed
  // text below shows. Packed members come out in name order, because jsoncpp stores them sorted.
  ASSERT_EQ(ParseOne("SensorSampling", Reply(R"({"StorageItem":9})"), &s), 1);
  EXPECT_EQ(PackOne("SensorSampling", s), "{\"DetectionPeriod\":4,\"StorageItem\":9}\n");

  tagCFG_DEFENCEAREADELAY_INFO d{1, 2, 3};
  // The refused reply still parses, but the length is left alone, which the preset 77 makes
  // visible.
  retLen = 77;
  ASSERT_EQ(ParseOne("DefenceAreaDelay", Reply(R"({"EnterDelay1":10,"ExitDelay":30})", "false"), &d, &retLen), 1);
  EXPECT_EQ(retLen, 77);
  EXPECT_EQ(d.nEnterDelay2, 0);
  const std::string text = PackOne("DefenceAreaDelay", d);
  // The packed text ends in a line feed. A limit equal to its length is accepted and costs just
  // that last character; a limit one smaller fails.
  EXPECT_EQ(PackOne("DefenceAreaDelay", d, static_cast<uint32_t>(text.size())), text.substr(0, text.size() - 1));
  EXPECT_EQ(PackOne("DefenceAreaDelay", d, static_cast<uint32_t>(text.size() - 1)), "<fail>");
  d.nExitDelay = 5;
  // A null table fails here, yet the record is cleared before the failure is returned, so the 5
  // set above becomes 0. Callers can't count on their old values after a 0 result.
  EXPECT_EQ(ParseOne("DefenceAreaDelay", Reply("null"), &d), 0);
  EXPECT_EQ(d.nExitDelay, 0);

  // Both fields start at 7 so that an empty object visibly resets them.
  tagCFG_ALARMSHIELDRULE_INFO a{7, 7};
  ASSERT_EQ(ParseOne("AlarmShieldRule", Reply("{}"), &a), 1);
  EXPECT_EQ(a.nPeriod, 0);
  ASSERT_EQ(ParseOne("AlarmShieldRule", Reply(R"({"HighFrequency":{"Period":60,"MaxCount":3}})"), &a), 1);
  EXPECT_EQ(PackOne("AlarmShieldRule", a), "{\"HighFrequency\":{\"MaxCount\":3,\"Period\":60}}\n");
}

// Capability replies carry "params" and "caps" in place of a table, so their text is written out
// by hand. The test covers lists longer than their arrays, unknown names, and how strictly each
// method reads "result".
TEST(AlarmCaps, FourReplies) {
  auto caps = Zeroed<tagCFG_ALARMGETALARMCAPS_INFO>();
  // Makes 40 sets: one with names, one null and 38 empty. The record holds 32, so the last eight
  // are dropped.
  std::string sets = "[[\"DoorMagnetism\",\"Unknown\"],null";
  for (int i = 0; i < 38; ++i) sets += ",[]";
  sets += "]";
  ASSERT_EQ(ParseOne("alarm.getAlarmCaps", std::string(R"({"result":"TRUE","params":{"caps":{"AlarmPir":true,
      "DefenceAreaTypes":["Delay","Fire","Panic"],"SupportSenseMethod":)") + sets + "}}}", caps.get()), 1);
  EXPECT_EQ(caps->bAlarmPir, 1);
  EXPECT_EQ(caps->nDefenceAreaTypeNum, 3);
  // "Fire" reads as 0 in this list but still takes its slot, so the count stays 3 and "Panic"
  // lands at index 2.
  EXPECT_EQ(caps->anDefenceAreaType[1], 0);
  EXPECT_EQ(caps->anDefenceAreaType[2], 6);
  EXPECT_EQ(caps->nSupportSenseMethodNum, 32);
  // An unknown sensing method is stored as -1, not 0, because 0 is itself a valid method.
  EXPECT_EQ(caps->stuSupportSenseMethod[0].anSense[1], -1);
  // A null set keeps its place with a count of 0, so the sets after it don't shift.
  EXPECT_EQ(caps->stuSupportSenseMethod[1].nCount, 0);

  auto ex = Zeroed<tagCFG_ALARMGETEXALARMCAPS_INFO>();
  // No "result" member is present, and the parse still succeeds. The unknown protocol "Other" is
  // stored as 0 and counted.
  ASSERT_EQ(ParseOne("alarm.getExAlarmCaps", std::string(R"({"params":{"caps":{"ProtocolList":["NET_AlarmBox","Other"]}}})"), ex.get()), 1);
  EXPECT_EQ(ex->nProtocolNum, 2);
  EXPECT_EQ(ex->anProtocol[0], 1);
  EXPECT_EQ(ex->anProtocol[1], 0);

  tagCFG_ALARMGETEXALARMBOXCAPS_INFO box{};
  tagCFG_ANALOGALARMGETCAPS_INFO* analog = new tagCFG_ANALOGALARMGETCAPS_INFO();
  // One "result" value with the return expected from each of the four methods. The text "no"
  // separates them: AnalogAlarm.getCaps accepts it and turns down only the boolean false here,
  // while the other three refuse both. The text "true" passes everywhere.
  struct Case {
    const char* result;
    int alarm, exAlarm, box, analogCaps;
  } cases[] = {{"false", 0, 0, 0, 0}, {"\"no\"", 0, 0, 0, 1}, {"\"true\"", 1, 1, 1, 1}};
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"result":)") + c.result + R"(,"params":{"caps":{}}})";
    EXPECT_EQ(ParseOne("alarm.getAlarmCaps", text, caps.get()), c.alarm) << c.result;
    EXPECT_EQ(ParseOne("alarm.getExAlarmCaps", text, ex.get()), c.exAlarm) << c.result;
    EXPECT_EQ(ParseOne("alarm.getExAlarmBoxCaps", text, &box), c.box) << c.result;
    EXPECT_EQ(ParseOne("AnalogAlarm.getCaps", text, analog), c.analogCaps) << c.result;
  }
  int retLen = 0;
  // An empty object, with neither "result" nor "params", is enough for this method, and the full
  // record length is reported.
  ASSERT_EQ(ParseOne("AnalogAlarm.getCaps", std::string("{}"), analog, &retLen), 1);
  EXPECT_EQ(retLen, 17420);
  delete analog;
}

TEST(TemperatureAlarm, SizedRecordsAsList) {
  using Temp = tagCFG_TEMPERATUREALARM_INFO;
  auto t = Zeroed<Temp>();
  // The caller states its record size in dwSize before parsing; the size is input to the
  // conversion, not something it fills in.
  t->dwSize = sizeof(Temp);
  InitSizedEventHandler(&t->stuEventHandler);  // the caller sets every nested size
  const std::string table = R"([{"Name":"CPU","Enable":true,"Normal":[20.5,60],"EventHandler":{"RecordEnable":true}}])";
  int retLen = 0;
  ASSERT_EQ(ParseOne("TemperatureAlarm", Reply(table), t.get(), &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof(Temp)));
  EXPECT_FLOAT_EQ(t->fNormalTempMin, 20.5f);
  EXPECT_EQ(t->stuEventHandler.recordEnable, 1);
  // These configurations are lists only: the same kind of data as a bare object is refused, and
  // packing one record still gives an array.
  EXPECT_EQ(ParseOne("TemperatureAlarm", Reply(R"({"Name":"CPU"})"), t.get()), 0);
  Json::Value out = ToJson(PackOne("TemperatureAlarm", *t));
  ASSERT_TRUE(out.isArray());
  EXPECT_DOUBLE_EQ(out[0]["Normal"][0].asDouble(), 20.5);
  EXPECT_TRUE(out[0]["EventHandler"]["RecordEnable"].asBool());

  // An older caller of 200 bytes: its fields, no linkage, 200 bytes apart.
  std::vector<unsigned char> older(400, 0);
  const uint32_t size = 200;
  // Writes the size into the first four bytes of both records. The second starts at byte 200,
  // because records are spaced by the caller's size and not by this build's sizeof.
  std::memcpy(older.data(), &size, 4);
  std::memcpy(older.data() + 200, &size, 4);
  const std::string two = R"([{"Name":"a","Normal":[1,2]},{"Name":"b","Enable":true,"Normal":[3,4,5]}])";
  ASSERT_EQ(Parse("FanSpeedAlarm", Reply(two), older.data(), 400, &retLen), 1);
  EXPECT_EQ(retLen, 400);
  const auto* first = reinterpret_cast<const tagCFG_FANSPEEDALARM_INFO*>(older.data());
  EXPECT_EQ(first->nNormalSpeedMax, 2u);
  EXPECT_STREQ(reinterpret_cast<const char*>(older.data() + 200 + 8), "b");
  // Reads the lowest byte of the little-endian size; 200 fits in that one byte.
  EXPECT_EQ(older[200], 200);  // each element keeps its own dwSize
  out = ToJson(Pack("FanSpeedAlarm", older.data(), 200));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["Normal"][1].asUInt(), 2u);
  // The linkage lies beyond the 200 bytes. jsoncpp reads a missing member as false, so this holds
  // whether the member is absent or written as false.
  EXPECT_FALSE(out[0]["EventHandler"]["RecordEnable"].asBool());
}

TEST(TemperatureAlarm, ShorterCallersKeepTheLinkageTheirVersionHolds) {
  // A caller's version ending after the linkage's alarm-out latch: the
  // linkage moves by its own size, as far as both versions reach.
  const uint32_t linkage = offsetof(SizedEventHandlerConfig, exAlarmOutEnable);
  // The caller's record ends exactly where exAlarmOutEnable would begin. The same offsets serve
  // both names in the loop below, so the two records must agree on where the linkage starts.
  const uint32_t size = offsetof(tagCFG_TEMPERATUREALARM_INFO, stuEventHandler) + linkage;
  // The buffer holds the whole linkage, so that the test reads its fields as
  // such; past the caller's version it is noise that must stay.
  const uint32_t whole = offsetof(tagCFG_TEMPERATUREALARM_INFO, stuEventHandler) + sizeof(SizedEventHandlerConfig);
  const std::string table = R"([{"Name":"CPU","EventHandler":{"RecordEnable":true,"RecordChannels":[3],
      "AlarmOutEnable":true,"AlarmOutLatch":9,"ExAlarmOutEnable":true,"TimeSection":[["1 01:02:03-04:05:06"]]}}])";
  for (const char* name : {"TemperatureAlarm", "FanSpeedAlarm"}) {
    SCOPED_TRACE(name);
    // Fills everything with 0xEE and then zeroes only the caller's part, so that a single byte
    // written past its end shows up in the all_of check.
    std::vector<unsigned char> older(whole, 0xEE);
    std::memset(older.data(), 0, size);
    std::memcpy(older.data(), &size, 4);
    auto* handler = reinterpret_cast<SizedEventHandlerConfig*>(
        older.data() + offsetof(tagCFG_TEMPERATUREALARM_INFO, stuEventHandler));
    // The nested size must match the shortened linkage; the time sections inside it carry sizes of
    // their own and need them set too.
    std::memcpy(&handler->dwSize, &linkage, 4);
    for (auto& day : handler->timeSection)
      for (SizedTimeSection& s : day) s.dwSize = sizeof s;
    ASSERT_EQ(Parse(name, Reply(table), older.data(), size), 1);
    EXPECT_EQ(handler->recordEnable, 1);
    // Channels are stored as flags by index, so the list [3] sets element 3, and packing turns the
    // flag back into [3].
    EXPECT_EQ(handler->recordChannels[3], 1);
    EXPECT_EQ(handler->alarmOutEnable, 1);
    EXPECT_EQ(handler->alarmOutLatch, 9);
    EXPECT_EQ(handler->timeSection[0][0].section.beginHour, 1);
    // Nothing past the caller's version.
    EXPECT_TRUE(std::all_of(older.begin() + size, older.end(), [](unsigned char b) { return b == 0xEE; }));
    const Json::Value link = ToJson(Pack(name, older.data(), size))[0]["EventHandler"];
    EXPECT_TRUE(link["RecordEnable"].asBool());
    EXPECT_EQ(JsonWriteText(link["RecordChannels"]), "[3]");
    EXPECT_EQ(link["AlarmOutLatch"].asInt(), 9);
    EXPECT_FALSE(link["ExAlarmOutEnable"].asBool());  // beyond the caller's version
    EXPECT_EQ(link["TimeSection"][0][0].asString(), "1 01:02:03-04:05:06");
  }
}
