/*
 * Exercises the converters for focus, zoom, lighting, serial links, presets, tours, automatic
 * movements and protocol replies, parsing a JSON reply into a record and packing records back to
 * text. The configurations follow different rules for letter case, missing tables, counts that are
 * too large and the space a text needs, so each test states those of its own. Some records hold
 * their arrays inline; others point to arrays of the test, whose capacity must be set before the
 * call. Where two records are compared byte by byte, the second one comes from parsing the first
 * one's packed text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/ptz/PtzRecords.h"

using namespace tamblixtest;

namespace {

// Gives a record on the heap with every byte cleared, padding included, so that the memcmp checks
// never compare undetermined bytes. Use it only for plain records: the memset would ruin a member
// that has a constructor.
template <typename R>
std::unique_ptr<R> Zeroed() {
  auto r = std::make_unique<R>();
  std::memset(r.get(), 0, sizeof(R));
  return r;
}

// ---- focus, zoom, lighting ----

TEST(VideoInFocus, ParseShapesAndModes) {
  // The record starts without values on purpose. The first parse has to set the channel and a
  // count of 0 although the reply carries no table.
  tagCFG_VIDEOIN_FOCUS_TABLE t;
  int ret = -1;
  ASSERT_EQ(ParseOne("VideoInFocus", std::string(R"({"result":true,"channel":2})"), &t, &ret), 1);
  // Without a table the parse succeeds but does not touch ret. An empty array, further down,
  // reports the full 648 bytes.
  EXPECT_EQ(ret, -1);
  EXPECT_EQ(t.nChannel, 2);
  EXPECT_EQ(t.nCount, 0);
  EXPECT_EQ(ParseOne("VideoInFocus", Reply("{}"), &t), 0);
  EXPECT_EQ(ParseOne("VideoInFocus", Reply("[]", nullptr), &t), 0);
  ASSERT_EQ(ParseOne("VideoInFocus", Reply("[]"), &t, &ret), 1);
  EXPECT_EQ(ret, 648);
  ASSERT_EQ(ParseOne("VideoInFocus",
                     Reply(R"([{"Mode":2,"FocusLimitSelectMode":"auto"},{"FocusLimitSelectMode":"Auto"},
                               {"FocusLimitSelectMode":"Manual","FocusLimit":5}])"),
                     &t),
            1);
  EXPECT_EQ(t.nCount, 3);
  EXPECT_EQ(t.stuUnits[0].nMode, 2);
  // Names are compared with their case: "Auto" is 1 and "Manual" is 0, while "auto" matches
  // neither and becomes 2.
  EXPECT_EQ(t.stuUnits[0].emFocusLimitSelectMode, 2);
  EXPECT_EQ(t.stuUnits[1].emFocusLimitSelectMode, 1);
  EXPECT_EQ(t.stuUnits[2].emFocusLimitSelectMode, 0);

  std::string text = PackOne("VideoInFocus", t);
  Json::Value v = ParseJson(text);
  ASSERT_EQ(v.size(), 3u);
  // The number 2 has no name, so the member is left out instead of being written as an empty
  // string.
  EXPECT_FALSE(v[0].isMember("FocusLimitSelectMode"));
  EXPECT_EQ(v[1]["FocusLimitSelectMode"].asString(), "Auto");
  EXPECT_EQ(v[2]["FocusLimitSelectMode"].asString(), "Manual");
  // One more than the 32 units. This pack fails on too large a count, where several others below
  // cut it.
  t.nCount = 33;
  EXPECT_EQ(PackOne("VideoInFocus", t), "<fail>");
  t.nCount = 0;
  EXPECT_EQ(PackOne("VideoInFocus", t), "null\n");
}

TEST(VideoInZoom, ParseLimitsAndPackRules) {
  std::string units = "[";
  for (int i = 0; i < 40; ++i) units += std::string(i ? "," : "") + R"({"Speed":1,"Name":"Night"})";
  units += "]";
  tagCFG_VIDEOIN_ZOOM_TABLE t;
  ASSERT_EQ(ParseOne("VideoInZoom", Reply(units), &t), 1);
  // Forty units arrive and 32 are kept; the last kept one must still carry its name.
  EXPECT_EQ(t.nCount, 32);
  EXPECT_EQ(t.stuUnits[31].emName, 2);
  ASSERT_EQ(ParseOne("VideoInZoom", Reply(R"([{"Name":"Dusk","Speed":-1,"DigitalZoom":true}])"), &t), 1);
  EXPECT_EQ(t.stuUnits[0].emName, 0);
  Json::Value v = ParseJson(PackOne("VideoInZoom", t));
  // An unknown scene is stored as 0 and comes back as an empty name, not as a missing member. A
  // negative speed is left out altogether.
  EXPECT_EQ(v[0]["Name"].asString(), "");
  EXPECT_FALSE(v[0].isMember("Speed"));
  EXPECT_TRUE(v[0]["DigitalZoom"].asBool());
  // The text must leave room for the terminator and one more byte.
  std::string text = PackOne("VideoInZoom", t);
  EXPECT_EQ(PackOne("VideoInZoom", t, static_cast<uint32_t>(text.size() + 1)), "<fail>");
  EXPECT_EQ(PackOne("VideoInZoom", t, static_cast<uint32_t>(text.size() + 2)), text);
}

// Every zoom scene by its own number both ways; 0 is the unset slot.
TEST(VideoInZoom, SceneNamesAtEveryIndex) {
  const char* const scenes[] = {"Day", "Night", "Normal", "FrontLight", "BackLight", "StrongLight", "LowLight",
                                "Custom"};
  Json::Value units(Json::arrayValue);
  for (const char* name : scenes) units.append(Json::Value(Json::objectValue))["Name"] = name;
  // A ninth name that is in no table, to show it lands on 0.
  units.append(Json::Value(Json::objectValue))["Name"] = "Dusk";
  auto t = Zeroed<tagCFG_VIDEOIN_ZOOM_TABLE>();
  ASSERT_EQ(ParseOne("VideoInZoom", Reply(JsonWriteText(units)), t.get()), 1);
  ASSERT_EQ(t->nCount, 9);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(t->stuUnits[i].emName, i + 1) << scenes[i];
  EXPECT_EQ(t->stuUnits[8].emName, 0);

  // Adds numbers just outside the table on both sides. Together with the 0 from "Dusk" they must
  // give empty names, not read past the list.
  t->nCount = 11;
  t->stuUnits[9].emName = 9;  // one past the table
  t->stuUnits[10].emName = -1;
  Json::Value v = ParseJson(PackOne("VideoInZoom", *t));
  ASSERT_EQ(v.size(), 11u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(v[i]["Name"].asString(), scenes[i]) << i;
  // Index 8 is the unset scene, 9 and 10 are the two numbers outside the table.
  for (int i = 8; i < 11; ++i) EXPECT_EQ(v[i]["Name"].asString(), "") << i;
}

TEST(LightingV2, ParseChannelsRowsAndLights) {
  auto t = Zeroed<tagCFG_LIGHTING_V2_TABLE>();
  int ret = -1;
  ASSERT_EQ(ParseOne("Lighting_V2",
                     Reply(R"([[{"LightType":"WhiteLight","Mode":"ForceOn","NearLight":[{"Light":1,"Angle":2},{},{},{},{},{}]},
                                {},{},{},{}]])"),
                     t.get(), &ret),
            1);
  EXPECT_EQ(ret, 6184);
  EXPECT_EQ(t->nChannel, 0);
  EXPECT_EQ(t->nRowCount, 1);
  // Five lights arrive and a row holds three; below, six near lights are cut to four.
  EXPECT_EQ(t->stuRows[0].nLightCount, 3);
  EXPECT_EQ(t->stuRows[0].stuLights[0].emLightType, 2);
  EXPECT_EQ(t->stuRows[0].stuLights[0].emMode, 10);
  EXPECT_EQ(t->stuRows[0].stuLights[0].nNearLightCount, 4);
  EXPECT_EQ(t->stuRows[0].stuLights[0].stuNearLights[0].nAngle, 2);

  tagCFG_LIGHTING_V2_TABLE* two = new tagCFG_LIGHTING_V2_TABLE[2];
  // With a channel of -1 the table has one more level: channel, row, light. Three channels arrive
  // for two records, so the last is dropped and ret is 2 * 6184 = 12368. Each record gets its
  // position as channel number.
  std::string three = R"({"result":true,"channel":-1,"params":{"table":[[[{}]],[[{},{}]],[]]}})";
  ASSERT_EQ(Parse("Lighting_V2", three, two, 2 * 6184, &ret), 1);
  EXPECT_EQ(ret, 12368);
  EXPECT_EQ(two[1].nChannel, 1);
  EXPECT_EQ(two[1].stuRows[0].nLightCount, 2);
  // The arguments are the same as before except for the missing ret, and that alone makes the call
  // fail.
  EXPECT_EQ(Parse("Lighting_V2", three, two, 2 * 6184, nullptr), 0);

  // One record packs rows of lights, two records an array of those.
  Json::Value one = ParseJson(Pack("Lighting_V2", t.get(), 6184));
  ASSERT_TRUE(one.isArray());
  EXPECT_EQ(one[0][0]["Mode"].asString(), "ForceOn");
  EXPECT_EQ(one[0][0]["NearLight"].size(), 4u);
  two[0] = *t;
  two[1].nRowCount = 99;  // cut to the eight rows
  Json::Value both = ParseJson(Pack("Lighting_V2", two, 2 * 6184, 1 << 20));
  ASSERT_EQ(both.size(), 2u);
  EXPECT_TRUE(both[0][0].isArray());
  delete[] two;

  auto back = Zeroed<tagCFG_LIGHTING_V2_TABLE>();
  ASSERT_EQ(ParseOne("Lighting_V2", Reply(JsonWriteText(one)), back.get(), &ret), 1);
  // The limits already applied by the first parse do not change again, so the whole record must
  // match.
  EXPECT_EQ(std::memcmp(back.get(), t.get(), sizeof *t), 0);
}

// Every light type and light mode by its own number both ways; 0 is the unset
// slot of both. Each light carries a type and a mode of different numbers, so
// the two fields cannot pass for each other.
TEST(LightingV2, TypeAndModeNamesAtEveryIndex) {
  const char* const types[] = {"InfraredLight", "WhiteLight", "LaserLight", "AIMixLight", "PilotLight"};
  const char* const modes[] = {"Manual",     "ZoomPrio", "Timing",  "Auto",       "Off",
                               "ExclusiveManual", "SmartLight", "Linking", "DuskToDawn", "ForceOn"};
  Json::Value rows(Json::arrayValue);
  // Spreads ten lights over rows of three, so light 9 stands alone in row 3. The type runs two
  // steps ahead of the mode: light 0 has mode number 1 and type number 3. The numeric members use
  // the ranges 10 to 19, 20 to 29 and 40 to 49, so no two of them can be confused.
  for (int i = 0; i < 10; ++i) {
    Json::Value light(Json::objectValue);
    light["Mode"] = modes[i];
    light["LightType"] = types[(i + 2) % 5];
    light["Correction"] = 10 + i;
    light["Sensitive"] = 20 + i;
    light["LightSwitchDelay"] = 40 + i;
    rows[i / 3][i % 3] = light;
  }
  rows[0][0]["NearLight"] = ToJson(R"([{"Light":1,"Angle":2}])");
  rows[0][0]["MiddleLight"] = ToJson(R"([{"Light":3,"Angle":4}])");
  // The three distance lists carry different numbers, and this one has two entries, so a list
  // stored under the wrong distance shows up.
  rows[0][0]["FarLight"] = ToJson(R"([{"Light":5,"Angle":6},{"Light":7,"Angle":8}])");
  // A second light in row 3 whose names are in neither table; both must read as 0.
  rows[3][1]["Mode"] = "Flash";
  rows[3][1]["LightType"] = "Torch";
  auto t = Zeroed<tagCFG_LIGHTING_V2_TABLE>();
  int ret = -1;
  ASSERT_EQ(ParseOne("Lighting_V2", Reply(JsonWriteText(rows)), t.get(), &ret), 1);
  ASSERT_EQ(t->nRowCount, 4);
  for (int i = 0; i < 10; ++i) {
    const tagCFG_LIGHTING_V2_LIGHT& l = t->stuRows[i / 3].stuLights[i % 3];
    EXPECT_EQ(l.emMode, i + 1) << modes[i];
    EXPECT_EQ(l.emLightType, (i + 2) % 5 + 1) << modes[i];
    EXPECT_EQ(l.nCorrection, 10 + i) << modes[i];
    EXPECT_EQ(l.nSensitive, 20 + i) << modes[i];
    EXPECT_EQ(l.nLightSwitchDelay, 40 + i) << modes[i];
  }
  const tagCFG_LIGHTING_V2_LIGHT& first = t->stuRows[0].stuLights[0];
  ASSERT_EQ(first.nNearLightCount, 1);
  ASSERT_EQ(first.nMiddleLightCount, 1);
  ASSERT_EQ(first.nFarLightCount, 2);
  EXPECT_EQ(first.stuNearLights[0].nLight, 1);
  EXPECT_EQ(first.stuNearLights[0].nAngle, 2);
  EXPECT_EQ(first.stuMiddleLights[0].nLight, 3);
  EXPECT_EQ(first.stuMiddleLights[0].nAngle, 4);
  EXPECT_EQ(first.stuFarLights[1].nLight, 7);
  EXPECT_EQ(first.stuFarLights[1].nAngle, 8);
  EXPECT_EQ(t->stuRows[3].stuLights[1].emMode, 0);
  EXPECT_EQ(t->stuRows[3].stuLights[1].emLightType, 0);

  t->stuRows[3].nLightCount = 3;
  // Clears the light with the unknown names, so its mode and type are plainly 0 when packed.
  t->stuRows[3].stuLights[1] = {};
  t->stuRows[3].stuLights[2] = {};
  t->stuRows[3].stuLights[2].emMode = 11;  // one past each table
  t->stuRows[3].stuLights[2].emLightType = 6;
  Json::Value v = ParseJson(Pack("Lighting_V2", t.get(), sizeof *t));
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(v[i / 3][i % 3]["Mode"].asString(), modes[i]) << i;
    EXPECT_EQ(v[i / 3][i % 3]["LightType"].asString(), types[(i + 2) % 5]) << i;
    EXPECT_EQ(v[i / 3][i % 3]["Correction"].asInt(), 10 + i) << i;
    EXPECT_EQ(v[i / 3][i % 3]["Sensitive"].asInt(), 20 + i) << i;
    EXPECT_EQ(v[i / 3][i % 3]["LightSwitchDelay"].asInt(), 40 + i) << i;
  }
  // The text is compared as a whole, so the order matters: Angle comes before Light because
  // members are written in name order.
  EXPECT_EQ(JsonWriteText(v[0][0]["NearLight"]), R"([{"Angle":2,"Light":1}])");
  EXPECT_EQ(JsonWriteText(v[0][0]["MiddleLight"]), R"([{"Angle":4,"Light":3}])");
  EXPECT_EQ(JsonWriteText(v[0][0]["FarLight"]), R"([{"Angle":6,"Light":5},{"Angle":8,"Light":7}])");
  for (int k = 1; k < 3; ++k) {
    EXPECT_EQ(v[3][k]["Mode"].asString(), "") << k;
    EXPECT_EQ(v[3][k]["LightType"].asString(), "") << k;
  }
}

// ---- infrared boards ----

TEST(InfraredBoard, ParsePackAndLimits) {
  std::string boards = "[";
  // Twenty boards with their index as ID. The record keeps 16, and the ID of 15 in the last one
  // shows they stayed in order.
  for (int i = 0; i < 20; ++i)
    boards += std::string(i ? "," : "") + R"({"ID":)" + std::to_string(i) + R"(,"Category":"tv","CommPort":3})";
  boards += "]";
  tagCFG_INFRARED_BOARD_LIST b;
  int ret = -1;
  ASSERT_EQ(ParseOne("InfraredBoard", Reply(boards), &b, &ret), 1);
  EXPECT_EQ(ret, 1284);
  EXPECT_EQ(b.nCount, 16);
  EXPECT_EQ(b.stuBoards[15].nID, 15u);
  // "tv" in small letters is not recognised and gives 0; the template test below uses "TV" and
  // gets 1.
  EXPECT_EQ(b.stuBoards[0].emCategory, 0);
  EXPECT_EQ(ParseOne("InfraredBoard", Reply("[]", "false"), &b), 0);
  b.nCount = 1;
  // A number without a name is written as an empty string.
  b.stuBoards[0].emCategory = 5;
  EXPECT_EQ(ParseJson(PackOne("InfraredBoard", b))[0]["Category"].asString(), "");
  b.nCount = 0;
  EXPECT_EQ(PackOne("InfraredBoard", b), "null\n");
  char out[16];
  EXPECT_EQ(CORVA_PacketData("InfraredBoard", nullptr, 0, out, sizeof out), 0);  // the dispatch refuses null

  auto t = Zeroed<tagCFG_INFRARED_TEMPLATE_LIST>();
  ASSERT_EQ(ParseOne("InfraredBoardTemplate",
                     Reply(R"([{"ID":7,"Name":"tv","Category":"TV","Keys":[{"Name":"power","Text":")" +
                           std::string(80, 'k') + R"("}]}])"),
                     t.get()),
            1);
  EXPECT_EQ(t->stuTemplates[0].emCategory, 1);
  EXPECT_EQ(std::strlen(t->stuTemplates[0].stuKeys[0].szText), 63u);
  std::string text = PackOne("InfraredBoardTemplate", *t);
  auto back = Zeroed<tagCFG_INFRARED_TEMPLATE_LIST>();
  ASSERT_EQ(ParseOne("InfraredBoardTemplate", Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), t.get(), sizeof *t), 0);
}

// ---- serial links ----

TEST(PtzControl, ParseAndPack) {
  tagCFG_PTZ_CONTROL_INFO r;
  int ret = -1;
  // This reply has no result member and is still accepted; an explicit false, further down, is
  // refused.
  ASSERT_EQ(ParseOne("Ptz", std::string(R"({"params":{"table":{"ProtocolName":"PELCOD","Address":3,
      "Attribute":[9600,8,"Odd","2"],"ControlMode":"COAXIAL","PTZType":7}}})"),
                     &r, &ret),
            1);
  EXPECT_EQ(ret, 176);
  EXPECT_STREQ(r.szProtocolName, "PELCOD");
  // Without a Homing member the first value is set to -1 and the second to 0.
  EXPECT_EQ(r.nHoming[0], -1);
  EXPECT_EQ(r.nHoming[1], 0);
  EXPECT_EQ(r.emControlMode, 1);
  EXPECT_EQ(r.bHasPtzType, 1);
  // The 7 is stored as 1, with a flag beside it that says the member was there.
  EXPECT_EQ(r.nPtzType, 1);
  EXPECT_EQ(r.bHasNumberInMatrixs, 0);
  // The four attributes are stored as numbers of their own, not as the values sent: 9600 becomes 5
  // and 8 becomes 3. The pack has to turn them back into the very same list.
  EXPECT_EQ(r.stuAttribute.byBaudRate, 5);
  EXPECT_EQ(r.stuAttribute.byDataBit, 3);
  EXPECT_EQ(r.stuAttribute.byParity, 1);
  EXPECT_EQ(r.stuAttribute.byStopBit, 2);
  EXPECT_EQ(JsonWriteText(ParseJson(PackOne("Ptz", r))["Attribute"]), R"([9600,8,"Odd","2"])");
  EXPECT_EQ(ParseOne("Ptz", Reply("{}", "false"), &r), 0);
  EXPECT_EQ(ParseOne("Ptz", std::string(R"({"params":{}})"), &r), 0);

  ASSERT_EQ(ParseOne("Ptz", Reply(R"({"ControlMode":"RS485","Homing":[4,5]})"), &r), 1);
  EXPECT_EQ(r.emControlMode, 0);
  // A negative homing value is written as -1.
  r.nHoming[0] = -5;
  // The flag decides whether PTZType is written, even though the value itself is set.
  r.bHasPtzType = 0;
  r.nPtzType = 1;
  Json::Value v = ParseJson(PackOne("Ptz", r));
  EXPECT_EQ(v["Homing"][0].asInt(), -1);
  EXPECT_FALSE(v.isMember("PTZType"));
  EXPECT_EQ(v["ControlMode"].asString(), "RS485");
  // A mode without a name drops the member; 0, by contrast, is a real mode and is written as
  // RS485.
  r.emControlMode = 4;
  EXPECT_FALSE(ParseJson(PackOne("Ptz", r)).isMember("ControlMode"));
}

TEST(Comm, AttributesAndCounts) {
  tagCFG_COMM_PORT_LIST l;
  int ret = -1;
  ASSERT_EQ(ParseOne("Comm", Reply(R"([{"ProtocolName":"Console","Attribute":[9600,8,"Even","1.5"],"Address":1},
      {"Attribute":[1234,9,"none","3"]},{"Attribute":[115200]}])"),
                     &l, &ret),
            1);
  EXPECT_EQ(ret, 644);
  EXPECT_EQ(l.nCount, 3);
  const tagCFG_COMM_ATTRIBUTE a0 = l.stuPorts[0].stuAttribute;
  EXPECT_EQ(a0.byBaudRate, 5);
  EXPECT_EQ(a0.byDataBit, 3);
  EXPECT_EQ(a0.byParity, 2);
  EXPECT_EQ(a0.byStopBit, 1);
  EXPECT_EQ(JsonWriteText(ParseJson(PackOne("Comm", l))[0]["Attribute"]), R"([9600,8,"Even","1.5"])");
  // None of the four values is in its table, and each one falls back to 0 without failing the
  // parse.
  const tagCFG_COMM_ATTRIBUTE a1 = l.stuPorts[1].stuAttribute;
  EXPECT_EQ(a1.byBaudRate + a1.byDataBit + a1.byParity + a1.byStopBit, 0);
  EXPECT_EQ(l.stuPorts[2].stuAttribute.byBaudRate, 9);  // a short array is accepted here
  EXPECT_EQ(ParseOne("Comm", Reply("{}"), &l), 0);
  // A reply with a result but no table is taken as an empty list, whereas an object in place of
  // the array, one line up, fails.
  ASSERT_EQ(ParseOne("Comm", std::string(R"({"result":true})"), &l, &ret), 1);
  EXPECT_EQ(l.nCount, 0);
  // 100 bytes are too few for the 644-byte list, which gives null and not a failure.
  EXPECT_EQ(Pack("Comm", &l, 100), "null\n");
  l.nCount = 40;  // cut to the sixteen ports
  EXPECT_EQ(ParseJson(PackOne("Comm", l)).size(), 16u);
}

TEST(CanFilter, ParseIntoCallerArraysAndPack) {
  // The list only points to its ID arrays, so their memory and their capacity of three each come
  // from here.
  int32_t pids[2][3] = {};
  tagCFG_CAN_FILTER_LIST l{};
  l.nCount = 2;
  l.stuFilters[0].pPids = pids[0];
  l.stuFilters[0].nPidCount = 3;
  l.stuFilters[1].pPids = pids[1];
  l.stuFilters[1].nPidCount = 3;
  // The reply has no request timeout for this filter, so the 99 must survive the parse.
  l.stuFilters[1].nRequestTimeout = 99;
  int ret = -1;
  ASSERT_EQ(ParseOne("CANFilter", Reply(R"([{"ResponseTimeout":5,"Filter":{"PID":[1,2,3,4,5],"Policy":"White"}},
      {"Filter":{"Policy":"white"}},{}])"),
                     &l, &ret),
            1);
  EXPECT_EQ(ret, static_cast<int>(sizeof l));
  // The returned counts report what the reply holds, not what was stored: three filters for a
  // capacity of two, and five IDs for room for three. Only the first three IDs are written.
  EXPECT_EQ(l.nRetCount, 3);
  EXPECT_EQ(l.stuFilters[0].nPidRetCount, 5);
  EXPECT_EQ(pids[0][2], 3);
  EXPECT_EQ(l.stuFilters[0].emPolicy, 2);
  // The policy name has to match in case, so "white" gives 0 where "White" gives 2.
  EXPECT_EQ(l.stuFilters[1].emPolicy, 0);
  EXPECT_EQ(l.stuFilters[1].nRequestTimeout, 99);

  // A policy without a name is written as null. The pack goes by the capacities and not by the
  // returned counts: two filters, and three IDs in the first.
  l.stuFilters[1].emPolicy = 7;
  Json::Value v = ParseJson(PackOne("CANFilter", l));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0]["Filter"]["PID"].size(), 3u);
  EXPECT_TRUE(v[1]["Filter"]["Policy"].isNull());
  // A filter with a count but no array fails in both directions. The parse also sets ret to 0.
  l.stuFilters[1].pPids = nullptr;
  EXPECT_EQ(PackOne("CANFilter", l), "<fail>");
  EXPECT_EQ(ParseOne("CANFilter", Reply("[{},{}]"), &l, &ret), 0);
  EXPECT_EQ(ret, 0);
}

// ---- presets and tours ----

TEST(PtzPreset, PositionConversions) {
  tagCFG_PTZ_PRESET presets[3];
  // The first number is the room in the array, the second the count returned. Three presets
  // arrive, and here the returned count is held at 2.
  tagCFG_PTZ_PRESET_LIST l{2, 0, presets};
  ASSERT_EQ(ParseOne("PtzPreset", Reply(R"([{"Enable":true,"Name":"gate","Position":[0.5,0.25,1]},
      {"Position":[-0.5,-1,0]},{"Position":[0.1,0.1,0.1]}])"),
                     &l),
            1);
  EXPECT_EQ(l.nRetCount, 2);
  // Pan is the fraction times 1800, tilt the fraction times -1800 and zoom the fraction times 128:
  // 0.5 gives 900, 0.25 gives -450 and 1 gives 128.
  EXPECT_EQ(presets[0].nPan, 900);
  EXPECT_EQ(presets[0].nTilt, -450);
  EXPECT_EQ(presets[0].nZoom, 128);
  EXPECT_STREQ(presets[0].szName, "gate");
  // A negative pan is moved into the positive range by a full turn: -0.5 * 1800 = -900, and 3600 -
  // 900 = 2700.
  EXPECT_EQ(presets[1].nPan, 2700);
  EXPECT_EQ(presets[1].nTilt, 1800);
  EXPECT_EQ(presets[1].nZoom, 0);
  ASSERT_EQ(ParseOne("PtzPreset", Reply(R"([{"Position":[0.5,0.5]},{"Position":[0.5,1.5,0]}])"), &l), 1);
  // A position with two values instead of three is ignored as a whole. A single value out of range
  // costs only its own axis: in the second preset the tilt of 1.5 gives 0 but the pan still reads
  // 900.
  EXPECT_EQ(presets[0].nPan, 0);
  EXPECT_EQ(presets[1].nPan, 900);
  EXPECT_EQ(presets[1].nTilt, 0);

  // The way back: 2700 lies past the half turn, so (2700 - 3600) / 1800 = -0.5; the tilt is 900 /
  // -1800 = -0.5 and the zoom 64 / 128 = 0.5.
  presets[0] = {1, "p", 2700, 900, 64};
  presets[1] = {0, "q", 4000, -2000, 0};
  l.nRetCount = 2;
  Json::Value v = ParseJson(PackOne("PtzPreset", l));
  EXPECT_EQ(v[0]["Position"], ParseJson("[-0.5,-0.5,0.5]"));
  // Pan 4000 and tilt -2000 are outside the range and come out as whole numbers, not as quotients
  // such as 4000 / 1800 = 2.22.
  EXPECT_TRUE(v[1]["Position"][0].isInt());
  EXPECT_TRUE(v[1]["Position"][1].isInt());
  EXPECT_FALSE(v[1]["Enable"].asBool());
}

TEST(PtzPreset, FailuresAreReported) {
  tagCFG_PTZ_PRESET presets[2] = {};
  // The 5 is only a mark: the failing parses must not change it.
  tagCFG_PTZ_PRESET_LIST l{2, 5, presets};
  // A text that is not JSON or a table of the wrong kind fails and keeps the list.
  EXPECT_EQ(ParseOne("PtzPreset", std::string("nope"), &l), 0);
  EXPECT_EQ(ParseOne("PtzPreset", Reply("{}"), &l), 0);
  EXPECT_EQ(ParseOne("PtzPreset", Reply("3"), &l), 0);
  EXPECT_EQ(l.nRetCount, 5);
  EXPECT_EQ(ParseOne("PtzPreset", Reply("[]", nullptr), &l), 0);
  // A missing table is accepted and empties the list, unlike an object or a number in its place.
  ASSERT_EQ(ParseOne("PtzPreset", std::string(R"({"result":true,"params":{}})"), &l), 1);
  EXPECT_EQ(l.nRetCount, 0);
  l.pPresets = nullptr;
  EXPECT_EQ(ParseOne("PtzPreset", Reply("[]"), &l), 0);

  // Three different outcomes: no room and no presets gives an empty text, a count of 5 above the
  // room of 4 fails, and room for two without any preset gives null.
  l = {0, 0, presets};
  EXPECT_EQ(PackOne("PtzPreset", l), "");
  l = {4, 5, presets};
  EXPECT_EQ(PackOne("PtzPreset", l), "<fail>");
  l = {2, 0, presets};
  EXPECT_EQ(PackOne("PtzPreset", l), "null\n");
}

TEST(PtzTour, LimitsAndRoundTrip) {
  std::string points = "[";
  // Each point carries its index as third value, so the last one kept, 63, can be recognised. Both
  // the 80 points and the 70 tours exceed their limit of 64.
  for (int i = 0; i < 80; ++i) points += std::string(i ? "," : "") + "[1,2," + std::to_string(i) + ",true]";
  points += "]";
  std::string tours = "[";
  for (int i = 0; i < 70; ++i) tours += std::string(i ? "," : "") + R"({"Name":"t","Presets":)" + points + "}";
  tours += "]";
  auto l = Zeroed<tagCFG_PTZ_TOUR_LIST>();
  int ret = -1;
  ASSERT_EQ(ParseOne("PtzTour", Reply(tours), l.get(), &ret), 1);
  EXPECT_EQ(ret, 70148);
  EXPECT_EQ(l->nCount, 64);
  EXPECT_EQ(l->stuTours[63].nPresetCount, 64);
  EXPECT_EQ(l->stuTours[0].stuPresets[63].nValue[2], 63);
  EXPECT_EQ(l->stuTours[0].stuPresets[63].bFlag, 1);
  l->nCount = 1;
  std::string text = PackOne("PtzTour", *l);
  auto back = Zeroed<tagCFG_PTZ_TOUR_LIST>();
  ASSERT_EQ(ParseOne("PtzTour", Reply(text), back.get()), 1);
  // Compares only the first tour, because l still holds the other 63 that were not packed.
  EXPECT_EQ(std::memcmp(&back->stuTours[0], &l->stuTours[0], sizeof l->stuTours[0]), 0);
  l->nCount = 0;
  EXPECT_EQ(PackOne("PtzTour", *l), "null\n");
  EXPECT_EQ(Pack("PtzTour", l.get(), 100), "null\n");  // too short to read
  EXPECT_EQ(ParseOne("PtzTour", Reply("[]", "false"), l.get()), 0);
}

TEST(SplitTour, EntriesStoredByPositionPackByPosition) {
  tagCFG_SPLIT_TOUR_INFO r;
  int ret = -1;
  const std::string reply = R"({"SplitTour":{"SupportSplit":[1,null,4],"SplitTourInfo":[
      {"Enable":true,"TourPeriod ":30,"SplitTourQueue":[{"ViewMode":1,"ViewParam":2},null,{"ViewMode":3}]},
      null,{"TourPeriod":9}]}})";
  ASSERT_EQ(ParseOne("SplitTour", reply, &r, &ret), 1);
  EXPECT_EQ(ret, 584);
  EXPECT_EQ(r.nSupportCount, 2);
  // The counts give the entries that are not null, while the entries keep their position: 1 and 4
  // count as two, yet 4 is at index 2. A loop that stopped at nSupportCount would miss it.
  EXPECT_EQ(r.bySupport[2], 4);
  EXPECT_EQ(r.nGroupCount, 2);
  // The period is read from the member with a blank at the end of its name as well as from the one
  // without; the third group uses the latter.
  EXPECT_EQ(r.stuGroups[0].nTourPeriod, 30);
  EXPECT_EQ(r.stuGroups[0].nViewCount, 2);
  EXPECT_EQ(r.stuGroups[0].stuViews[2].nViewMode, 3);
  EXPECT_EQ(r.stuGroups[2].nTourPeriod, 9);

  std::string text = PackOne("SplitTour", r);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["SplitTour"]["SupportSplit"], ParseJson("[1,null,4]"));
  // Both spellings of the period are written, each with the same value.
  EXPECT_EQ(v["SplitTour"]["SplitTourInfo"][0]["TourPeriod "].asInt(), 30);
  EXPECT_EQ(v["SplitTour"]["SplitTourInfo"][0]["TourPeriod"].asInt(), 30);
  // The gap between groups 0 and 2 is written as null, which keeps the later group in its place
  // when the text is parsed again.
  EXPECT_TRUE(v["SplitTour"]["SplitTourInfo"][1].isNull());
  tagCFG_SPLIT_TOUR_INFO back;
  // The text already has its SplitTour member on top, so it is parsed as it is, without a reply
  // around it.
  ASSERT_EQ(ParseOne("SplitTour", text, &back), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);

  // More groups than the record holds: the first four positions are read.
  ASSERT_EQ(ParseOne("SplitTour", std::string(R"({"SplitTour":{"SplitTourInfo":[{},{},{},{},{},{}]}})"), &r), 1);
  EXPECT_EQ(r.nGroupCount, 4);

  tagCFG_SPLIT_TOUR_INFO empty{};
  EXPECT_EQ(PackOne("SplitTour", empty), "null\n");
  // A count too large is cut to the 16 entries, and a negative group count must not break the
  // pack.
  empty.nSupportCount = 99;  // cut to the array
  empty.nGroupCount = -3;
  Json::Value cut = ParseJson(PackOne("SplitTour", empty));
  EXPECT_EQ(cut["SplitTour"]["SupportSplit"].size(), 16u);
  EXPECT_EQ(ParseOne("SplitTour", std::string("{"), &r), 0);
}

// A group without views writes no queue member (never "SplitTourQueue": null).
TEST(SplitTour, GroupWithoutViewsHasNoQueue) {
  for (const char* name : {"SplitTour", "SpotMatrix"}) {
    SCOPED_TRACE(name);
    const bool split = std::string(name) == "SplitTour";
    tagCFG_SPLIT_TOUR_INFO r{};
    r.nGroupCount = 2;
    // Gives the group some content of its own, so it is present in the text and only the queue is
    // missing.
    r.stuGroups[0].nTourPeriod = 9;
    r.stuGroups[1].nViewCount = 1;
    r.stuGroups[1].stuViews[0].nViewMode = 6;
    Json::Value v = ParseJson(PackOne(name, r));
    const Json::Value& groups = v[name][split ? "SplitTourInfo" : "SpotMatrixInfo"];
    const char* queue = split ? "SplitTourQueue" : "TourQueue";
    // Searches the whole text for members that are null; the comparison prints their names if
    // there are any.
    EXPECT_EQ(NullMembers(v), std::vector<std::string>{});
    EXPECT_FALSE(groups[0].isMember(queue));
    EXPECT_EQ(groups[1][queue][0]["ViewMode"], 6);
  }
}

// A text exactly as long as the buffer is taken: the terminator replaces its
// final line feed. One byte less fails.
TEST(PtzTexts, TextThatFillsTheBufferExactly) {
  auto lights = Zeroed<tagCFG_LIGHTING_V2_TABLE>();
  lights->nRowCount = 1;
  lights->stuRows[0].nLightCount = 1;
  tagCFG_PTZ_CONTROL_INFO ptz{};
  ptz.nAddress = 7;
  tagCFG_SPLIT_TOUR_INFO tour{};
  tour.nSupportCount = 1;
  tour.bySupport[0] = 3;
  const struct {
    const char* name;
    const void* record;
    uint32_t size;
  } cases[] = {{"Lighting_V2", lights.get(), sizeof *lights},
               {"Ptz", &ptz, sizeof ptz},
               {"SplitTour", &tour, sizeof tour},
               {"SpotMatrix", &tour, sizeof tour}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string whole = Pack(c.name, c.record, c.size);
    ASSERT_GT(whole.size(), 2u);
    ASSERT_EQ(whole.back(), '\n');
    const uint32_t n = static_cast<uint32_t>(whole.size());
    // One byte more than the converter is told about, to catch a write past the end.
    std::vector<char> out(n + 1, 'x');
    EXPECT_EQ(CORVA_PacketData(c.name, c.record, c.size, out.data(), n), 1);
    EXPECT_EQ(std::string(out.data(), n), whole.substr(0, n - 1) + '\0');
    EXPECT_EQ(out[n], 'x');  // nothing past the buffer
    std::fill(out.begin(), out.end(), 'x');
    EXPECT_EQ(CORVA_PacketData(c.name, c.record, c.size, out.data(), n - 1), 0);
  }
}

TEST(SpotMatrix, UsesItsOwnNames) {
  tagCFG_SPLIT_TOUR_INFO r;
  // The two entries under SplitTourInfo are a decoy: that name belongs to the other configuration,
  // and the group count must stay 1.
  ASSERT_EQ(ParseOne("SpotMatrix", std::string(R"({"SpotMatrix":{"SpotSupportMatrix":[2],
      "SpotMatrixInfo":[{"TourQueue":[{"ViewMode":5}]}],"SplitTourInfo":[{},{}]}})"),
                     &r),
            1);
  EXPECT_EQ(r.nSupportCount, 1);
  EXPECT_EQ(r.nGroupCount, 1);
  EXPECT_EQ(r.stuGroups[0].stuViews[0].nViewMode, 5);
  Json::Value v = ParseJson(PackOne("SpotMatrix", r));
  EXPECT_EQ(v["SpotMatrix"]["SpotMatrixInfo"][0]["TourQueue"][0]["ViewMode"].asInt(), 5);
}

// ---- automatic movements ----

TEST(PtzAutoMovement, ChannelsFunctionsAndPack) {
  std::vector<tagCFG_PTZ_AUTO_MOVE_CHANNEL> channels(3);
  std::memset(channels.data(), 0, channels.size() * sizeof channels[0]);
  // The list is told of two channels although the vector has three. The spare one shows that
  // nothing is written beyond the stated room.
  tagCFG_PTZ_AUTO_MOVE_LIST l{channels.data(), 2, 0};
  ASSERT_EQ(ParseOne("PtzAutoMovement",
                     std::string(R"({"params":{"table":[[{"Function":"preset","Enable":true,"AutoHoming":{"Time":30},
                        "TimeSection":[["1 00:00:00-23:59:59"]]}],[{"Function":"None"},{}],[{}]]}})"),
                     &l),
            1);
  // The count covers all three channels of the reply, so it can exceed the room; the third one's
  // moves were not stored.
  EXPECT_EQ(l.nRetChannels, 3);
  EXPECT_EQ(channels[0].nCount, 1);
  EXPECT_EQ(channels[0].stuMoves[0].emFunction, 2);
  EXPECT_EQ(channels[0].stuMoves[0].nAutoHomingTime, 30);
  EXPECT_EQ(channels[0].stuMoves[0].stuTimeSection.sections[0][0].enable, 1);
  EXPECT_EQ(channels[1].nCount, 2);
  EXPECT_EQ(channels[1].stuMoves[0].emFunction, 4);
  EXPECT_EQ(channels[2].nCount, 0);
  // An empty table fails here, where other configurations take it as an empty list.
  EXPECT_EQ(ParseOne("PtzAutoMovement", Reply("[]"), &l), 0);
  EXPECT_EQ(ParseOne("PtzAutoMovement", Reply("[]", "false"), &l), 0);

  // One channel is written as its own array of moves, without a channel level around it. Enable is
  // written as a number, not as a boolean.
  l = {channels.data(), 3, 1};
  Json::Value one = ParseJson(PackOne("PtzAutoMovement", l));
  ASSERT_TRUE(one.isArray());
  EXPECT_TRUE(one[0]["Enable"].isInt());
  EXPECT_EQ(one[0]["Function"].asString(), "Preset");
  channels[1].nCount = 0;
  l.nRetChannels = 3;
  channels[2].nCount = 1;
  Json::Value three = ParseJson(PackOne("PtzAutoMovement", l));
  // Among several channels, one without moves is written as the word none. When it is the only
  // channel, as at the end of this test, the pack fails instead.
  EXPECT_EQ(three[1].asString(), "none");
  // Four channels are more than the three the list has room for.
  l.nRetChannels = 4;
  EXPECT_EQ(PackOne("PtzAutoMovement", l), "<fail>");
  l = {channels.data(), 3, 1};
  channels[0].nCount = 0;
  EXPECT_EQ(PackOne("PtzAutoMovement", l), "<fail>");
}

TEST(IdleMotionAndStandingTime, RecordsFillWhatFits) {
  tagCFG_IDLE_MOTION_INFO idle[2] = {};
  int ret = -1;
  ASSERT_EQ(Parse("IdleMotion", Reply(R"([{"Function":"PATTERN","Timer":5},{"Function":"Scan"},{}])"), idle,
                  sizeof idle, &ret),
            1);
  // Two records of 32 bytes are filled; the third entry of the reply finds no room. The function
  // name "PATTERN" shows that case does not matter here.
  EXPECT_EQ(ret, 64);
  EXPECT_EQ(idle[0].emFunction, 4);
  EXPECT_EQ(idle[1].emFunction, 2);
  idle[0].emFunction = 9;
  EXPECT_EQ(ParseJson(PackOne("IdleMotion", idle[0]))["Function"].asString(), "");
  EXPECT_EQ(ParseOne("IdleMotion", std::string(R"({"result":true,"params":{}})"), &idle[0]), 0);

  tagCFG_STANDING_TIME_INFO st[3] = {};
  ASSERT_EQ(Parse("StandingTime", Reply(R"([{"Enable":true,"Upperlimit":4},{},{"Interval":7}])"), st, 36, &ret), 1);
  EXPECT_EQ(ret, 36);
  EXPECT_EQ(st[2].nInterval, 7);
  // One 12-byte record gives an object, two give an array.
  EXPECT_TRUE(ParseJson(Pack("StandingTime", st, 12)).isObject());
  EXPECT_EQ(ParseJson(Pack("StandingTime", st, 24)).size(), 2u);
}

TEST(EnclosureTimeSchedule, CountsAndPack) {
  auto l = Zeroed<tagCFG_ENCLOSURE_SCHEDULE_LIST>();
  // Enclosure is a single object here, not an array, and is taken as a list of one.
  ASSERT_EQ(ParseOne("EnclosureTimeSchedule",
                     Reply(R"({"Enclosure":{"EnclosureID":3,"TimeSchedule":[["1 08:00:00-18:00:00"]]},"Version":"v2"})"),
                     l.get()),
            1);
  EXPECT_EQ(l->nCount, 1);
  EXPECT_EQ(l->stuEnclosures[0].nEnclosureID, 3);
  EXPECT_EQ(l->stuEnclosures[0].stuSchedule[0][0].beginHour, 8);
  EXPECT_STREQ(l->szVersion, "v2");
  std::string text = PackOne("EnclosureTimeSchedule", *l, 1 << 20);
  auto back = Zeroed<tagCFG_ENCLOSURE_SCHEDULE_LIST>();
  ASSERT_EQ(ParseOne("EnclosureTimeSchedule", Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), l.get(), sizeof *l), 0);
  // A count of 200 is cut to the 128 enclosures of the record. Their schedules make a long text,
  // hence the output size of 4 MiB.
  l->nCount = 200;
  EXPECT_EQ(ParseJson(PackOne("EnclosureTimeSchedule", *l, 1 << 22))["Enclosure"].size(), 128u);
  l->nCount = 0;
  EXPECT_EQ(PackOne("EnclosureTimeSchedule", *l), "null\n");
}

// ---- protocol replies ----

TEST(PtzProtocolCaps, MembersListsAndDefaults) {
  auto c = Zeroed<tagCFG_PTZ_PROTOCOL_CAPS>();
  int ret = -1;
  ASSERT_EQ(ParseOne("ptz.getCurrentProtocolCaps",
                     std::string(R"({"result":true,"params":{"caps":{"Tile":true,"PanSpeedMax":70000,
      "PtzMotionRange":{"HorizontalAngle":[0,360,5],"VerticalAngle":[0,355]},"Auxs":["a",null,"b"],
      "PrivacyMasking":{"SupportType":["Rect","Circle","Polygon"],"SupportMosaicType":[2,4]},
      "UnSupportDirections":["up","DOWN","LEFT","LEFT","LEFT","LEFT","LEFT","LEFT","LEFT","LEFT","LEFT","LEFT"],
      "SDMeasureDistance":{},"MoveAbsolutely":{"PTZ":["Zoom"],"Type":["Real"]},"Name":"PELCOD",
      "SupportFocusMode":["Plate","Face"]}}})"),
                     c.get(), &ret),
            1);
  EXPECT_EQ(ret, 3792);
  EXPECT_EQ(c->bTile, 1);
  // Kept in 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(c->wPanSpeedMax, 4464);
  // An angle range must have exactly the two values: the list of three is ignored, the list of two
  // beside it is read.
  EXPECT_EQ(c->nHorizontalAngle[1], 0);
  EXPECT_EQ(c->nVerticalAngle[1], 355);
  EXPECT_STREQ(c->szAuxs[0], "a");
  // The reply has "b" at this position, after a null, yet the slot stays empty.
  EXPECT_EQ(c->szAuxs[2][0], 0);
  EXPECT_EQ(c->nSupportTypeCount, 3);
  // The unknown "Circle" is stored as 0 but still counted, so "Polygon" keeps its place behind it.
  EXPECT_EQ(c->emSupportTypes[1], 0);
  EXPECT_EQ(c->emSupportTypes[2], 2);
  EXPECT_EQ(c->nMosaicTypes[1], 4);
  // Twelve directions arrive and ten are kept. Case matters: "up" gives 0 while "DOWN" gives 2.
  EXPECT_EQ(c->nUnSupportDirectionCount, 10);
  EXPECT_EQ(c->emUnSupportDirections[0], 0);
  EXPECT_EQ(c->emUnSupportDirections[1], 2);
  // An empty object is enough to switch on both measuring flags.
  EXPECT_EQ(c->bMeasureDistance, 1);
  EXPECT_EQ(c->bMeasureDistanceOsd, 1);
  // The reply has no Move list, which counts as support for all three kinds. An empty list, in the
  // next reply, means none, and a list with one name means that one alone.
  EXPECT_EQ(c->bMoveRelatively + c->bMoveAbsolutely + c->bMoveDirectly, 3);
  EXPECT_EQ(c->bAbsolutelyZoom, 1);
  EXPECT_EQ(c->bAbsolutelyReal, 1);
  EXPECT_EQ(c->bAbsolutelyPan, 0);
  // The modes are bits of one number: the two names give 2 and 8, together 10.
  EXPECT_EQ(c->nSupportFocusMode, 2 | 8);
  EXPECT_STREQ(c->szName, "PELCOD");

  ASSERT_EQ(ParseOne("ptz.getCurrentProtocolCaps", std::string(R"({"result":true,"params":{"caps":{"Move":[]}}})"),
                     c.get()),
            1);
  EXPECT_EQ(c->bMoveRelatively + c->bMoveAbsolutely + c->bMoveDirectly, 0);
  ASSERT_EQ(ParseOne("ptz.getCurrentProtocolCaps",
                     std::string(R"({"result":true,"params":{"caps":{"Move":["Absolutely"]}}})"), c.get()),
            1);
  EXPECT_EQ(c->bMoveAbsolutely, 1);
  EXPECT_EQ(c->bMoveRelatively, 0);
  EXPECT_EQ(ParseOne("ptz.getCurrentProtocolCaps", std::string(R"({"params":{"caps":{}}})"), c.get()), 0);
}

TEST(PtzProtocolList, NamesAndInstance) {
  std::string rs = "[";
  for (int i = 0; i < 40; ++i) rs += std::string(i ? "," : "") + "\"P" + std::to_string(i) + "\"";
  rs += "]";
  tagCFG_PTZ_PROTOCOL_LIST l;
  int ret = -1;
  ASSERT_EQ(ParseOne("ptz.getProtocol", std::string(R"({"result":true,"params":{"info":{"RS":)") + rs +
                                            R"(,"Coaxial":[null,"C"]}}})",
                     &l, &ret),
            1);
  EXPECT_EQ(ret, 2060);
  // The count is that of the reply; the names themselves are checked up to index 31.
  EXPECT_EQ(l.nRSCount, 40);
  EXPECT_STREQ(l.szRS[31], "P31");
  // A null name counts and keeps its position, so "C" is found at index 1.
  EXPECT_EQ(l.nCoaxialCount, 2);
  EXPECT_STREQ(l.szCoaxial[1], "C");
  EXPECT_EQ(ParseOne("ptz.getProtocol", std::string(R"({"result":1,"params":{}})"), &l, &ret), 0);
  EXPECT_EQ(ret, 0);

  tagCFG_PTZ_INSTANCE_RESULT r;
  // Here the result is the answer itself: false is a successful parse that stores 0, and a number
  // other than 0 is stored as 1.
  ASSERT_EQ(ParseOne("ptz.factory.instance", std::string(R"({"result":false})"), &r), 1);
  EXPECT_EQ(r.bResult, 0);
  ASSERT_EQ(ParseOne("ptz.factory.instance", std::string(R"({"result":7})"), &r), 1);
  EXPECT_EQ(r.bResult, 1);
}

}  // namespace
