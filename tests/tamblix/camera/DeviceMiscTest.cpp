/*
 * Checks the JSON conversion of audio, alarm, recording, notification, IoT, air-conditioning and
 * lighting settings in both directions. The record types differ in their rules, and the tests pin
 * each one down: whether a reply without a table is an error, how the returned length is formed,
 * whether an empty list packs as null or [], and whether names ignore case. Structs are often
 * filled by one call and then packed or parsed into again, so the order of statements within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "convert/device/AudioSettings.h"
#include "convert/device/SpecialDevices.h"

using namespace tamblixtest;

namespace {

// Builds a JSON array of 0 to n - 1, plain or wrapped in objects: Numbers(2, "ReadCycle") gives
// [{"ReadCycle":0},{"ReadCycle":1}]. Each value equals its index, which shows where a cut list
// ends.
std::string Numbers(int n, const char* member = nullptr) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) {
    std::string item = member ? std::string("{\"") + member + "\":" + std::to_string(i) + "}" : std::to_string(i);
    s += std::string(i ? "," : "") + item;
  }
  return s + "]";
}

// ---- AudioDetect ----

TEST(AudioDetect, ReportsOnlyTheRecordsFilled) {
  // A record takes 337188 bytes, so three of them live on the heap instead of the stack.
  std::vector<tagCFG_AUDIO_DETECT_INFO> r(3);
  std::memset(r.data(), 0, r.size() * sizeof r[0]);
  // The reply holds one record, so this value in the second one must stay untouched.
  r[1].nMinVolume = 42;
  int ret = -1;
  const uint32_t three = static_cast<uint32_t>(3 * sizeof r[0]);
  ASSERT_EQ(Parse("AudioDetect",
                  Reply(R"([{"Enable":true,"MinVolume":"10","MaxVolume":90,"IntensityDecibelGate":70,
                            "EventHandler":{"RecordEnable":true}}])"),
                  r.data(), three, &ret),
            1);
  // The length counts the one record filled, not the room for three.
  EXPECT_EQ(ret, 337188);
  EXPECT_EQ(r[0].bEnable, 1);
  // "10" is a string, not a number, so the minimum keeps its earlier 0.
  EXPECT_EQ(r[0].nMinVolume, 0);
  EXPECT_EQ(r[0].nMaxVolume, 90);
  EXPECT_EQ(r[0].nIntensityDecibelGate, 70u);
  EXPECT_EQ(r[1].nMinVolume, 42);
  ASSERT_EQ(Parse("AudioDetect", Reply(R"({"Enable":1})"), r.data(), three, &ret), 1);
  EXPECT_EQ(ret, 337188);
  EXPECT_EQ(r[0].bEnable, 1);  // a number is not a switch here
  // A table that is neither array nor object succeeds with length 0, while a reply with no table
  // at all is refused.
  ASSERT_EQ(Parse("AudioDetect", Reply("5"), r.data(), three, &ret), 1);
  EXPECT_EQ(ret, 0);
  EXPECT_EQ(Parse("AudioDetect", std::string(R"({"result":true})"), r.data(), three, &ret), 0);

  // A single record packs as a bare object and several pack as an array, so the buffer length
  // decides the JSON shape.
  std::string one = Pack("AudioDetect", r.data(), sizeof r[0], 1 << 20);
  Json::Value v = ParseJson(one);
  EXPECT_TRUE(v.isObject());
  EXPECT_EQ(v["MaxVolume"].asInt(), 90);
  EXPECT_TRUE(v.isMember("EventHandler"));
  EXPECT_EQ(ParseJson(Pack("AudioDetect", r.data(), three, 1 << 22)).size(), 3u);
}

TEST(AudioChannels, EntriesFollowTheirChannelNumbers) {
  tagCFG_AUDIO_OUT_SUPPRESSION_INFO s{};
  int ret = -1;
  ASSERT_EQ(ParseOne("AudioOutSuppression",
                     Reply(R"([null,{"AutoFrequencyControl":true},{"AutoEchoCancellation":true}])"), &s, &ret),
            1);
  EXPECT_EQ(ret, 196);
  // The null entry is skipped and takes no slot, so slots 0 and 1 hold channels 1 and 2. Packing
  // uses nChannel as the array index, which brings the leading null back.
  EXPECT_EQ(s.nChannelCount, 2);
  EXPECT_EQ(s.stuChannels[0].nChannel, 1);
  EXPECT_EQ(s.stuChannels[1].nChannel, 2);
  EXPECT_EQ(s.stuChannels[1].bAutoEchoCancellation, 1);
  EXPECT_EQ(PackOne("AudioOutSuppression", s),
            "[null,{\"AutoEchoCancellation\":false,\"AutoFrequencyControl\":true},"
            "{\"AutoEchoCancellation\":true,\"AutoFrequencyControl\":false}]\n");

  tagCFG_AUDIO_OUT_EQUALIZER_INFO e{};
  ASSERT_EQ(ParseOne("AudioOutEqualizer",
                     Reply(R"([{"EqualizerStep":[{"MinFrequency":20,"MaxFrequency":200,"Gain":3}]},{"EqualizerStep":5},{}])"),
                     &e),
            1);
  // The entry whose EqualizerStep is the number 5 is skipped, but the empty object is kept as
  // channel 2.
  EXPECT_EQ(e.nChannelCount, 2);
  EXPECT_EQ(e.stuChannels[1].nChannel, 2);
  EXPECT_EQ(e.stuChannels[0].stuSteps[0].nMaxFrequency, 200);
  // Moving the second entry to channel 3 stretches the array to four elements, with nulls at the
  // unused indexes 1 and 2. Having no steps, it packs EqualizerStep as null.
  e.stuChannels[1].nChannel = 3;
  Json::Value v = ParseJson(PackOne("AudioOutEqualizer", e));
  ASSERT_EQ(v.size(), 4u);
  EXPECT_TRUE(v[1].isNull());
  EXPECT_TRUE(v[3]["EqualizerStep"].isNull());

  tagCFG_AUDIO_IN_CONTROL_INFO c{};
  c.nChannelCount = 2;
  // Channel number 33 is left out on packing. The second entry has number 0 and therefore comes
  // first, with Power on and SquishSuppression off.
  c.stuChannels[0] = {33, 1, 1};
  c.stuChannels[1] = {0, 1, 0};
  EXPECT_EQ(PackOne("AudioInControl", c), "[{\"Power\":true,\"SquishSuppression\":false}]\n");
  c.nChannelCount = 0;
  EXPECT_EQ(PackOne("AudioInControl", c), "null\n");
  // A missing table counts as success here, unlike in AudioDetect.
  ASSERT_EQ(ParseOne("AudioInControl", std::string(R"({"result":true})"), &c), 1);
  EXPECT_EQ(c.nChannelCount, 0);
}

// ---- bells, emergency recording, notifications, serial subscription, fuel ----

TEST(AlarmBell, RecordsAndLength) {
  tagCFG_ALARM_BELL_INFO r[2] = {};
  // An array adds 8 a record to what the caller set; one object sets 8.
  int ret = 5;
  ASSERT_EQ(Parse("AlarmBell", Reply(R"([{"Delay":5,"Enable":true},{"Delay":6},{"Delay":7}])"), r, sizeof r, &ret), 1);
  // Two of the three records fit, so the length is 5 + 2 * 8 = 21.
  EXPECT_EQ(ret, 21);
  EXPECT_EQ(r[1].nDelay, 6);
  ret = 3;
  ASSERT_EQ(Parse("AlarmBell", Reply(R"({"Delay":9})"), r, sizeof r, &ret), 1);
  EXPECT_EQ(ret, 8);
  EXPECT_EQ(r[0].nDelay, 9);
  r[0].nDelay = 5;
  // Without a table the call succeeds and doesn't touch the length.
  ret = -1;
  ASSERT_EQ(ParseOne("AlarmBell", std::string(R"({"result":true})"), &r[0], &ret), 1);
  EXPECT_EQ(ret, -1);
  // A switch value other than 1 packs as false, as 2 shows.
  r[0].bEnable = 2;
  EXPECT_EQ(PackOne("AlarmBell", r[0]), "{\"Delay\":5,\"Enable\":false}\n");
  EXPECT_EQ(ParseJson(Pack("AlarmBell", r, sizeof r)).size(), 2u);
}

TEST(EmergencyRecordForPull, NamedEntries) {
  std::string table = "{";
  // Writes the names from s9 down to s0. JsonCpp sorts members by name, so parsing starts at s0,
  // and the cut to eight entries drops s8 and s9.
  for (int i = 9; i >= 0; --i) table += "\"s" + std::to_string(i) + "\":{\"Enable\":true,\"MaxTime\":" + std::to_string(i) + "}" + (i ? "," : "");
  table += "}";
  tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO r;
  ASSERT_EQ(ParseOne("EmergencyRecordForPull", Reply(table), &r), 1);
  EXPECT_EQ(r.nCount, 8);
  EXPECT_STREQ(r.stuEntries[0].szName, "s0");
  EXPECT_EQ(r.stuEntries[7].nMaxTime, 7);
  r.nCount = 2;
  EXPECT_EQ(PackOne("EmergencyRecordForPull", r),
            "{\"s0\":{\"Enable\":true,\"MaxTime\":0},\"s1\":{\"Enable\":true,\"MaxTime\":1}}\n");
  // The name becomes the JSON key, so an entry with an empty name makes the whole pack fail.
  r.stuEntries[1].szName[0] = '\0';
  EXPECT_EQ(PackOne("EmergencyRecordForPull", r), "<fail>");
}

TEST(PhoneCommOil, ParseAndPack) {
  std::string contacts = "[";
  for (int i = 0; i < 150; ++i) contacts += std::string(i ? "," : "") + "\"1380000" + std::to_string(i) + "\"";
  contacts += "]";
  auto p = std::make_unique<tagCFG_PHONE_EVENT_NOTIFY_INFO>();
  std::memset(p.get(), 0, sizeof *p);
  ASSERT_EQ(ParseOne("PhoneEventNotify", Reply(R"({"Enable":true,"Contacts":)" + contacts + "}"), p.get()), 1);
  // The 150 contacts are cut to 100.
  EXPECT_EQ(p->nContactCount, 100);
  EXPECT_EQ(ParseOne("PhoneEventNotify", std::string(R"({"result":true})"), p.get()), 0);
  // No contacts pack as an empty array, whereas CommSubscribe below packs a count of 0 as null.
  p->nContactCount = 0;
  EXPECT_EQ(PackOne("PhoneEventNotify", *p), "{\"Contacts\":[],\"Enable\":true}\n");

  tagCFG_COMM_SUBSCRIBE_INFO c{};
  ASSERT_EQ(ParseOne("CommSubscribe", Reply(Numbers(20, "ReadCycle")), &c), 1);
  // Twenty entries are cut to sixteen; the last one kept has the value 15, its own index.
  EXPECT_EQ(c.nCount, 16);
  EXPECT_EQ(c.nReadCycle[15], 15);
  c.nCount = 1;
  EXPECT_EQ(PackOne("CommSubscribe", c), "[{\"ReadCycle\":0}]\n");
  c.nCount = 0;
  EXPECT_EQ(PackOne("CommSubscribe", c), "null\n");

  // The four values are tank volume, notify interval, low oil and alarm interval. The reply
  // changes only the third, and this parser leaves the length at -7.
  tagCFG_OIL_MASS_INFO o{1, 2, 3, 4};
  int ret = -7;
  ASSERT_EQ(ParseOne("OilMassInfo", Reply(R"({"LowOil":5})"), &o, &ret), 1);
  EXPECT_EQ(o.nLowOil, 5);
  EXPECT_EQ(o.nTankVolume, 1);
  EXPECT_EQ(ret, -7);
  EXPECT_EQ(PackOne("OilMassInfo", o), "{\"AlarmInterval\":4,\"LowOil\":5,\"NotifyInterval\":2,\"TankVolume\":1}\n");
}

// ---- IoT, air conditioners, lighting ----

TEST(Iot, AnyBooleanResultAndRecords) {
  tagCFG_IOT_INFRARED_DETECT_INFO d{};
  // Switches start at 1 so that the ones beyond the three in the reply can be seen to keep their
  // value.
  for (int& z : d.bEnable) z = 1;
  ASSERT_EQ(ParseOne("IOT_InfraredDetect",
                     std::string(R"({"result":false,"params":{"table":{"Enable":[true,false,true],"DetectRadius":4}}})"),
                     &d),
            1);
  EXPECT_EQ(d.bEnable[1], 0);
  EXPECT_EQ(d.bEnable[3], 1);
  EXPECT_EQ(d.nDetectRadius, 4);
  // "result" must be a boolean, though false is accepted above; the number 1 is refused.
  EXPECT_EQ(ParseOne("IOT_InfraredDetect", std::string(R"({"result":1,"params":{"table":{}}})"), &d), 0);
  EXPECT_EQ(ParseJson(PackOne("IOT_InfraredDetect", d))["Enable"].size(), 8u);

  tagCFG_IOT_RECORD_HANDLE_INFO h[3] = {};
  int ret = -1;
  ASSERT_EQ(Parse("IOT_RecordHandle", Reply(Numbers(5, "RecordTime")), h, sizeof h, &ret), 1);
  // Three of the five records fit at 8 bytes each, so the length is 24.
  EXPECT_EQ(ret, 24);
  EXPECT_EQ(h[2].nRecordTime, 2);
  tagCFG_IOT_SNAP_HANDLE_INFO s{1, 3};
  EXPECT_EQ(PackOne("IOT_SnapHandle", s), "{\"Enable\":true,\"SnapNum\":3}\n");
}

TEST(AirCondition, ModesIgnoreCase) {
  tagCFG_AIR_CONDITION_INFO a{};
  ASSERT_EQ(ParseOne("AirCondition",
                     Reply(R"([{"Mode":"cold","State":"OPEN","WindMode":"low","Comm":{"Address":[1,2]},"Name":"hall"},
                               {"State":"Close","Mode":"Freeze"}])"),
                     &a),
            1);
  EXPECT_EQ(a.nCount, 2);
  // "cold", "OPEN" and "low" match despite their case, while the unknown "Freeze" in the second
  // unit gives 0.
  EXPECT_EQ(a.stuUnits[0].emMode, 3);
  EXPECT_EQ(a.stuUnits[0].emState, 1);
  EXPECT_EQ(a.stuUnits[0].emWindMode, 5);
  EXPECT_EQ(a.stuUnits[0].nAddressCount, 2);
  EXPECT_EQ(a.stuUnits[1].emState, 0);
  EXPECT_EQ(a.stuUnits[1].emMode, 0);
  // Mode 6 has no name and packs as an empty string. Packing the first unit yields "Cold", not the
  // "cold" that was read.
  a.stuUnits[1].emMode = 6;
  Json::Value v = ParseJson(PackOne("AirCondition", a));
  EXPECT_EQ(v[0]["Mode"].asString(), "Cold");
  EXPECT_EQ(v[1]["Mode"].asString(), "");
  // The second unit has no address, so Comm is omitted.
  EXPECT_FALSE(v[1].isMember("Comm"));
  EXPECT_EQ(ParseOne("AirCondition", std::string(R"({"result":true})"), &a), 0);
}

TEST(Lighting, RecordsAndLights) {
  std::vector<tagCFG_LIGHTING_INFO> r(3);
  std::memset(r.data(), 0, r.size() * sizeof r[0]);
  int ret = -1;
  const uint32_t three = static_cast<uint32_t>(3 * sizeof r[0]);
  // Nested arrays mean one record for each inner array. Names are case-sensitive here, unlike in
  // AirCondition: "Manual" gives 1 and "manual" gives 0.
  ASSERT_EQ(Parse("Lighting", Reply(R"([[{"Mode":"Manual"}],[{"Mode":"manual","NearLight":[{"Light":5}]}]])"),
                  r.data(), three, &ret),
            1);
  EXPECT_EQ(ret, 2 * 6468);
  EXPECT_EQ(r[0].stuLights[0].emMode, 1);
  EXPECT_EQ(r[1].stuLights[0].emMode, 0);
  EXPECT_EQ(r[1].stuLights[0].nNearLightCount, 1);
  // A flat array is one record with two lights, so the length drops to 6468. An empty array is
  // refused.
  ASSERT_EQ(Parse("Lighting", Reply(R"([{"Mode":"ForceOn"},{"Mode":"SmartLight"}])"), r.data(), three, &ret), 1);
  EXPECT_EQ(ret, 6468);
  EXPECT_EQ(r[0].nCount, 2);
  EXPECT_EQ(r[0].stuLights[1].emMode, 6);
  EXPECT_EQ(Parse("Lighting", Reply("[]"), r.data(), three, &ret), 0);

  // One record packs as a flat array of its lights, and a light with no near lights leaves
  // NearLight out. Three records pack as an array of three.
  Json::Value v = ParseJson(Pack("Lighting", r.data(), sizeof r[0]));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0]["Mode"].asString(), "ForceOn");
  EXPECT_FALSE(v[0].isMember("NearLight"));
  EXPECT_EQ(ParseJson(Pack("Lighting", r.data(), three, 1 << 20)).size(), 3u);
}

// Every light mode by its own number both ways (this table has "SmartLight"
// before "ExclusiveManual", unlike the one of "Lighting_V2"); 0 is the unset
// slot. The numbers and lamps around the mode carry values of their own.
TEST(Lighting, ModeNamesAtEveryIndex) {
  const char* const modes[] = {"Manual", "ZoomPrio", "Timing", "Auto", "Off", "SmartLight", "ExclusiveManual", "ForceOn"};
  Json::Value lights(Json::arrayValue);
  for (int i = 0; i < 8; ++i) {
    Json::Value& e = lights.append(Json::Value(Json::objectValue));
    e["Mode"] = modes[i];
    // Base values 10 and 30 keep the two numbers apart from each other and from the mode number at
    // each index.
    e["Correction"] = 10 + i;
    e["Sensitive"] = 30 + i;
  }
  // A ninth light with an unknown mode name; it must still be counted and get mode 0.
  lights.append(Json::Value(Json::objectValue))["Mode"] = "Strobe";
  // One near lamp against two far lamps with different values, so mixing up the two lists would
  // show.
  lights[0]["NearLight"] = ToJson(R"([{"Enable":true,"Light":5,"Angle":40}])");
  lights[0]["FarLight"] = ToJson(R"([{"Enable":false,"Light":7,"Angle":60},{"Enable":true,"Light":8,"Angle":61}])");
  auto r = std::make_unique<tagCFG_LIGHTING_INFO>();
  std::memset(r.get(), 0, sizeof *r);
  int ret = -1;
  ASSERT_EQ(ParseOne("Lighting", Reply(JsonWriteText(lights)), r.get(), &ret), 1);
  ASSERT_EQ(r->nCount, 9);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(r->stuLights[i].emMode, i + 1) << modes[i];
    EXPECT_EQ(r->stuLights[i].nCorrection, 10 + i) << modes[i];
    EXPECT_EQ(r->stuLights[i].nSensitive, 30 + i) << modes[i];
  }
  EXPECT_EQ(r->stuLights[8].emMode, 0);
  const tagCFG_LIGHTING_LIGHT& first = r->stuLights[0];
  ASSERT_EQ(first.nNearLightCount, 1);
  EXPECT_EQ(first.stuNearLights[0].bEnable, 1);
  EXPECT_EQ(first.stuNearLights[0].nLight, 5);
  EXPECT_EQ(first.stuNearLights[0].nAngle, 40);
  ASSERT_EQ(first.nFarLightCount, 2);
  EXPECT_EQ(first.stuFarLights[0].bEnable, 0);
  EXPECT_EQ(first.stuFarLights[0].nLight, 7);
  EXPECT_EQ(first.stuFarLights[1].nAngle, 61);

  // Adds two lights with modes outside the table, one above and one below. Together with the
  // unknown light at index 8, they must pack with an empty name instead of reading past the name
  // table.
  r->nCount = 11;
  r->stuLights[9].emMode = 9;  // one past the table
  r->stuLights[10].emMode = -1;
  Json::Value v = ParseJson(PackOne("Lighting", *r));
  ASSERT_EQ(v.size(), 11u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(v[i]["Mode"].asString(), modes[i]) << i;
    EXPECT_EQ(v[i]["Correction"].asInt(), 10 + i) << i;
    EXPECT_EQ(v[i]["Sensitive"].asInt(), 30 + i) << i;
  }
  for (int i = 8; i < 11; ++i) EXPECT_EQ(v[i]["Mode"].asString(), "") << i;
  EXPECT_EQ(JsonWriteText(v[0]["NearLight"]), R"([{"Angle":40,"Enable":true,"Light":5}])");
  EXPECT_EQ(JsonWriteText(v[0]["FarLight"]),
            R"([{"Angle":60,"Enable":false,"Light":7},{"Angle":61,"Enable":true,"Light":8}])");
}

}  // namespace
