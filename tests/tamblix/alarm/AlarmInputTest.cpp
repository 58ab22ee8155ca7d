/*
 * Checks alarm input zones under their two configuration names, Alarm and ExAlarm, together with
 * the linkage block they contain and the CommGlobal arming profiles. The two names share one
 * record but differ in text matching, defaults for absent members and the shape of the packed
 * result, so many cases run under both. Zones are mostly parsed through ParsedInput, compared
 * field by field, then packed and read again. The profile test differs in that the caller supplies
 * the memory for the channel lists, and the parser must stay within it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/alarm/AlarmTables.h"

using namespace alarmtest;

namespace {
using Input = tagCFG_ALARMIN_INFO;

// Wraps a table in a reply and parses it into a zeroed record. The extra text goes directly before
// "table" and so must end with its own comma, as in "channel":5, for example. The check inside
// doesn't stop the test, so a record comes back even after a failed parse.
std::unique_ptr<Input> ParsedInput(const char* name, const std::string& table, const char* extra = "") {
  auto r = Zeroed<Input>();
  const std::string text = std::string(R"({"params":{)") + extra + R"("table":)" + table + "}}";
  EXPECT_EQ(Parse(name, text, r.get(), sizeof(Input)), 1) << table;
  return r;
}
}  // namespace

// The block keeps two schedules: its own sections for the first seven rows, and the one inside the
// linkage, from which the holiday row is taken. Packing merges them into one "TimeSection", and
// parsing splits them again.
TEST(SectionedLinkage, OwnScheduleBesideTheLinkage) {
  auto block = Zeroed<SectionedLinkage>();
  // Without this flag the linkage doesn't claim a holiday row; with it, eight rows are expected in
  // the packed schedule.
  block->linkage.timeSection.holidayPresent = 1;
  // The values are the enable flag, then begin and end as hour, minute, second, so this is "1
  // 01:00:00-02:00:00".
  block->linkage.timeSection.sections[7][0] = {1, 1, 0, 0, 2, 0, 0};
  block->sections[6][5] = {1, 10, 0, 0, 11, 0, 0};
  Json::Value v;
  PackEventHandlerWithSections(block.get(), v);
  ASSERT_EQ(v["TimeSection"].size(), 8u);
  EXPECT_EQ(v["TimeSection"][6][5].asString(), "1 10:00:00-11:00:00");
  EXPECT_EQ(v["TimeSection"][7][0].asString(), "1 01:00:00-02:00:00");

  auto back = Zeroed<SectionedLinkage>();
  EXPECT_TRUE(ParseEventHandlerWithSections(v, back.get()));
  EXPECT_EQ(back->sections[6][5].endHour, 11);
  block->sections[0][0].enable = 1;  // cleared by a parse without "TimeSection"
  EXPECT_TRUE(ParseEventHandlerWithSections(Json::Value(Json::objectValue), block.get()));
  EXPECT_EQ(block->sections[0][0].enable, 0);
}

// Follows one zone through parse, pack and a second parse. Several names are sent in lower case to
// show that they match anyway and are packed in their standard spelling.
TEST(Alarm, ZoneReplyBothWays) {
  auto r = ParsedInput("Alarm", R"({"Enable":true,"Name":"Hall","SensorType":"nc","ID":"z1","EnableControl":"disableonce",
      "SenseMethod":"passiveinfrared","DefenceAreaType":"Delay","Level2":3,"DoorNotClosedTimeout":30,"Pole":1,
      "EventHandler":{"RecordEnable":true,"TimeSection":[["1 08:00:00-18:00:00"]]}})", R"("channel":5,)");
  // The channel is read from beside the table, not from inside it, and isn't part of the packed
  // text.
  EXPECT_EQ(r->nChannelID, 5);
  EXPECT_EQ(r->bEnable, 1);
  EXPECT_STREQ(r->szChnName, "Hall");
  EXPECT_EQ(r->nAlarmType, 0);
  EXPECT_EQ(r->abDevID, 1);
  EXPECT_EQ(r->emCtrl, 2);
  EXPECT_EQ(r->emSense, 1);
  EXPECT_EQ(r->emDefenceAreaType, 2);
  // Absent Slot and Level1 become -1, and the packer treats -1 as not given and omits both. Level2
  // uses a separate presence flag instead.
  EXPECT_EQ(r->nSlot, -1);
  EXPECT_EQ(r->nLevel1, -1);
  EXPECT_TRUE(r->abLevel2);
  EXPECT_EQ(r->nLevel2, 3);
  EXPECT_EQ(r->stuEventHandler.linkage.recordEnable, 1);
  // The schedule from the reply ends up in the block's own sections, not only in the linkage.
  EXPECT_EQ(r->stuEventHandler.sections[0][0].endHour, 18);

  Json::Value out = ToJson(PackOne("Alarm", *r));
  EXPECT_FALSE(out.isMember("channel") || out.isMember("Slot") || out.isMember("Level1"));
  EXPECT_EQ(out["SensorType"].asString(), "NC");
  EXPECT_EQ(out["EnableControl"].asString(), "DisableOnce");
  EXPECT_EQ(out["SenseMethod"].asString(), "PassiveInfrared");
  EXPECT_EQ(out["DefenceAreaType"].asString(), "Delay");
  EXPECT_EQ(out["EventHandler"]["TimeSection"][0][0].asString(), "1 08:00:00-18:00:00");
  // The channel has to be supplied again because packing dropped it; otherwise nChannelID would
  // lose its 5 and the byte comparison would fail.
  auto again = ParsedInput("Alarm", JsonWriteText(out), R"("channel":5,)");
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof(Input)), 0);
}

// Every sensing method, control and zone type by its own number, and every
// number and text in its own place, in both configurations.
TEST(Alarm, EveryChoiceAndNumberKeepsItsOwnPlace) {
  // The position in each of these lists is the number stored in the record, so a name inserted in
  // the middle would shift all that follow.
  const char* const senses[] = {
      "DoorMagnetism", "PassiveInfrared", "GasSensor",     "SmokingSensor", "WaterSensor",    "ActiveInfrared",
      "GlassSensor",   "EmergencySwitch", "ShockSensor",   "DoubleMethod",  "ThreeMethod",    "TempSensor",
      "HumiditySensor", "WindSensor",     "CallButton",    "GasPressure",   "GasConcentration", "GasFlow",
      "Oil",           "MileageSensor",   "OtherSensor",   "CO2",           "Sound",          "PM25",
      "SF6",           "O3",              "AmbientLight",  "Infrared",      "Temp1500",       "TempDS18B20",
      "Humidity1500",  "UrgencyButton",   "Steal",         "Perimeter",     "PreventRemove",  "DoorBell",
      "AlterVolt",     "DirectVolt",      "AlterCur",      "DirectCur",     "RSUGeneral",     "RSUDoor",
      "RSUPowerOff",   "CurtainSensor",   "MobileSensor",  "FireAlarm",     "LockTongue"};
  const char* const controls[] = {"Normal", "EnableAlways", "DisableOnce", "DisableAlways"};
  // Number 0 is the empty text for no type, which is why the loop starts its zone numbers at 1.
  const char* const zones[] = {"",          "Intime",    "Delay",  "Fullday", "Follow",       "Medical", "Panic", "Fire",
                               "FulldaySound", "FulldaySlient", "Entrance1", "Entrance2", "Inside", "Outside",
                               "PeopleDetect"};
  for (const char* name : {"Alarm", "ExAlarm"}) {
    for (int i = 0; i < 47; ++i) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(i));
      // Cycles through all 4 controls and 14 zone types within the 47 rounds. For i = 15 the
      // control is 3, "DisableAlways", and the zone is 2, "Delay".
      const int control = i % 4, zone = 1 + i % 14;
      Json::Value t(Json::objectValue);
      t["Name"] = "zone" + std::to_string(i);
      t["ID"] = "id" + std::to_string(i);
      t["SenseMethod"] = senses[i];
      t["EnableControl"] = controls[control];
      t["DefenceAreaType"] = zones[zone];
      // The three numbers use separate ranges, 100 to 146, 200 to 246 and 300 to 346, so two
      // swapped fields can't pass by having equal values.
      t["DisableDelay"] = 100 + i;
      t["EnableDelay"] = 200 + i;
      t["Pole"] = 300 + i;
      auto r = ParsedInput(name, JsonWriteText(t));
      EXPECT_EQ(r->emSense, i);
      EXPECT_EQ(r->emCtrl, control);
      EXPECT_EQ(r->emDefenceAreaType, zone);
      EXPECT_EQ(r->nDisDelay, 100 + i);
      EXPECT_EQ(r->nEnableDelay, 200 + i);
      EXPECT_EQ(r->nPole, 300 + i);
      EXPECT_STREQ(r->szChnName, t["Name"].asCString());
      EXPECT_STREQ(r->szDevID, t["ID"].asCString());
      const Json::Value out = ToJson(PackOne(name, *r));
      EXPECT_EQ(out["SenseMethod"].asString(), senses[i]);
      EXPECT_EQ(out["EnableControl"].asString(), controls[control]);
      EXPECT_EQ(out["DefenceAreaType"].asString(), zones[zone]);
      EXPECT_EQ(out["DisableDelay"].asInt(), 100 + i);
      EXPECT_EQ(out["EnableDelay"].asInt(), 200 + i);
      EXPECT_EQ(out["Pole"].asInt(), 300 + i);
      EXPECT_EQ(out["Name"].asString(), t["Name"].asString());
      EXPECT_EQ(out["ID"].asString(), t["ID"].asString());
    }
  }
}

TEST(Alarm, TextTablesPerConfiguration) {
  // One table member, the field it affects, and the number expected under each name. Alarm finds
  // "fire" and "Robbery" where ExAlarm gives 0; "delay" is found by neither. An absent sensing
  // method is -1 in Alarm but 0 in ExAlarm, while an unknown one is -1 in both.
  struct Case {
    const char* member;
    int32_t Input::*field;
    int alarm, exAlarm;
  } cases[] = {
      {R"("SensorType":"")", &Input::nAlarmType, 1, 1},
      {R"("DefenceAreaType":"delay")", &Input::emDefenceAreaType, 0, 0},
      {R"("DefenceAreaType":"fire")", &Input::emDefenceAreaType, 7, 0},
      {R"("DefenceAreaType":"Fire")", &Input::emDefenceAreaType, 7, 7},
      {R"("DefenceAreaType":"Robbery")", &Input::emDefenceAreaType, 15, 0},
      {R"("DefenceAreaType":"Inside                          x")", &Input::emDefenceAreaType, 0, 0},
      {R"("EnableControl":3)", &Input::emCtrl, 0, 0},
      {R"("SenseMethod":"LockTongue")", &Input::emSense, 46, 46},
      {R"("SenseMethod":"Nothing")", &Input::emSense, -1, -1},
      {R"("Pole":2)", &Input::emSense, -1, 0},  // absent
  };
  for (const Case& c : cases) {
    const std::string t = std::string("{") + c.member + "}";
    // The pointer to member needs the raw pointer from get(), as unique_ptr has no such operator.
    // The temporary record lives until the comparison is done.
    EXPECT_EQ(ParsedInput("Alarm", t).get()->*c.field, c.alarm) << c.member;
    EXPECT_EQ(ParsedInput("ExAlarm", t).get()->*c.field, c.exAlarm) << c.member;
  }
  // Exactly large enough for "Passive", seven characters, and its terminator.
  char text[8];
  EXPECT_EQ(SensorTypeName(-1, text, sizeof text), 0);
  ASSERT_EQ(SensorTypeName(1, text, sizeof text), 1);
  EXPECT_STREQ(text, "Passive");
}

TEST(Alarm, BuffersAndShapes) {
  // Eight records: the first is filled, the rest cleared; "result" is not read.
  std::vector<unsigned char> eight(8 * sizeof(Input), 0xAB);
  int retLen = 0;
  ASSERT_EQ(Parse("Alarm", Reply(R"({"Name":"x"})", "false"), eight.data(), eight.size(), &retLen), 1);
  // Room for eight records doesn't change the length: Alarm reports just the one it filled.
  EXPECT_EQ(retLen, static_cast<int>(sizeof(Input)));
  EXPECT_EQ(eight.back(), 0);
  // Refilled so that the next check can show that a null table clears the buffer even though the
  // parse fails.
  std::fill(eight.begin(), eight.end(), 0xAB);
  EXPECT_EQ(Parse("Alarm", Reply("null"), eight.data(), eight.size()), 0);
  EXPECT_EQ(eight[0], 0);
  EXPECT_EQ(Parse("Alarm", Reply("{}"), eight.data(), sizeof(Input) - 1), 0);

  auto* two = reinterpret_cast<Input*>(eight.data());
  std::memset(two, 0, 2 * sizeof(Input));
  std::strcpy(two[1].szChnName, "second");
  // Alarm packs a single object however many records are passed, while ExAlarm packs a list with
  // one element for each.
  EXPECT_TRUE(ToJson(Pack("Alarm", two, 2 * sizeof(Input))).isObject());
  Json::Value ex = ToJson(Pack("ExAlarm", two, 2 * sizeof(Input)));
  ASSERT_EQ(ex.size(), 2u);
  EXPECT_EQ(ex[1]["Name"].asString(), "second");
  EXPECT_EQ(ex[0]["DefenceAreaType"].asString(), "");
  EXPECT_EQ(Pack("ExAlarm", two, sizeof(Input) - 1), "<fail>");

  // Three tables into two records, each with the reply's channel.
  const std::string text = R"({"params":{"channel":3,"table":[{"Name":"a"},{"Name":"b"},{"Name":"c"}]}})";
  // The buffer holds two records, so the third table is dropped. The channel beside the table is
  // copied into each record, not only the first.
  ASSERT_EQ(Parse("ExAlarm", text, two, 2 * sizeof(Input), &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(2 * sizeof(Input)));
  EXPECT_EQ(two[1].nChannelID, 3);
  EXPECT_STREQ(two[1].szChnName, "b");

  // The lenient length test accepts a text without its final line feed.
  const std::string full = PackOne("Alarm", two[0]);
  EXPECT_EQ(PackOne("Alarm", two[0], static_cast<uint32_t>(full.size())), full.substr(0, full.size() - 1));
  EXPECT_EQ(PackOne("Alarm", two[0], static_cast<uint32_t>(full.size() - 1)), "<fail>");
}

// The channel lists live in memory the caller owns, and the record holds only pointers and
// capacities. The profiles cover a normal list, a null pointer and a capacity of 0, with more
// profiles and channels sent than fit.
TEST(CommGlobal, ProfilesWithCallerChannels) {
  std::vector<int32_t> channels[8];
  tagCFG_COMMGLOBAL_INFO r{};
  for (int i = 0; i < 8; ++i) {
    // The marker -7 appears in no reply, so an element still holding it was not written. The
    // vector is sized before its address is taken, because resizing later could move the data.
    channels[i].assign(8, -7);
    r.stuProfiles[i].pnAlarmInChannels = channels[i].data();
    r.stuProfiles[i].nAlarmInChannels = 8;
  }
  r.stuProfiles[2].pnAlarmInChannels = nullptr;
  r.stuProfiles[3].nAlarmInChannels = 0;
  const std::string twelve = "[1,2,3,4,5,6,7,8,9,10,11,12]";
  std::string profiles = "[";
  const char* names[] = {"Outdoor", "Whole", "AtHome", "Force", "RightNow", "Auto", "sleeping", "Custom", "Custom", "x"};
  for (int i = 0; i < 10; ++i)
    profiles += std::string(i ? "," : "") + R"({"Name":")" + names[i] + R"(","AlarmInChannels":)" + twelve + "}";
  profiles += "]";
  int retLen = 0;
  ASSERT_EQ(ParseOne("CommGlobal", Reply(R"({"AlarmEnable":true,"CurrentProfile":"force","Profiles":)" + profiles + "}"), &r,
                     &retLen),
            1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof r));
  // The current profile is matched without regard to case, so "force" gives 6. Profile names are
  // matched strictly, and "sleeping" therefore becomes 0.
  EXPECT_EQ(r.emCurrentProfile, 6);
  EXPECT_EQ(r.nProfileCount, 8);
  // All eight names read back; the match keeps letter case.
  EXPECT_EQ(r.stuProfiles[1].emName, 3);
  EXPECT_EQ(r.stuProfiles[4].emName, 4);
  EXPECT_EQ(r.stuProfiles[6].emName, 0);
  EXPECT_EQ(r.stuProfiles[0].nAlarmInChannels, 8);
  // The reply lists 12 channels for a capacity of 8. Eight are stored, the capacity is left as it
  // was, and the returned count gives the full 12, so a caller can see that its buffer was too
  // short.
  EXPECT_EQ(r.stuProfiles[0].nRetAlarmInChannels, 12);
  EXPECT_EQ(channels[0][7], 8);
  // With a null pointer the stated capacity of 8 is ignored: nothing is written and the returned
  // count is 0.
  EXPECT_EQ(r.stuProfiles[2].nRetAlarmInChannels, 0);
  EXPECT_EQ(channels[2][0], -7);
  EXPECT_EQ(r.stuProfiles[3].nAlarmInChannels, 0);
  EXPECT_EQ(channels[3][0], -7);

  // Arming and writing back keeps every profile's name.
  Json::Value out = ToJson(PackOne("CommGlobal", r));
  EXPECT_EQ(out["CurrentProfile"].asString(), "Force");
  EXPECT_EQ(out["Profiles"][4]["Name"].asString(), "RightNow");
  // Packing is bounded by the capacity, not by the returned count of 12, which would read past the
  // caller's eight elements.
  EXPECT_EQ(out["Profiles"][0]["AlarmInChannels"].size(), 8u);
  EXPECT_TRUE(out["Profiles"][3]["AlarmInChannels"].isNull());
  // The copy shares the channel pointers with the original, so the parse below writes into the
  // same vectors.
  tagCFG_COMMGLOBAL_INFO again = r;
  ASSERT_EQ(ParseOne("CommGlobal", Reply(JsonWriteText(out)), &again), 1);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(again.stuProfiles[i].emName, r.stuProfiles[i].emName) << i;

  r.emCurrentProfile = 0;
  EXPECT_EQ(ToJson(PackOne("CommGlobal", r))["CurrentProfile"].asString(), "");
  // No profile has the number 9, so the name reads back as null, unlike 0, which gives an empty
  // text. The count of 100 is cut to the eight profiles the record has.
  r.emCurrentProfile = 9;
  r.nProfileCount = 100;
  out = ToJson(PackOne("CommGlobal", r));
  EXPECT_TRUE(out["CurrentProfile"].isNull());
  EXPECT_EQ(out["Profiles"].size(), 8u);
  // A null table succeeds without touching the record, so even the out-of-range values set above
  // must still be there.
  tagCFG_COMMGLOBAL_INFO kept = r;
  ASSERT_EQ(ParseOne("CommGlobal", Reply("null"), &r), 1);
  EXPECT_EQ(std::memcmp(&kept, &r, sizeof r), 0);
}
