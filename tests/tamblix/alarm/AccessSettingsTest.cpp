/*
 * Exercises the larger access settings, whose records hold fixed grids and lists, by parsing
 * replies that carry more entries than fit and packing the result back. ParsedAs and Zeroed supply
 * cleared records, which lets a second parse of the packed text be compared byte by byte with the
 * first. Further parses into a record already in use show which values a reply leaves in place,
 * and the odd sizes show when packing yields an object, an array, null or a failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/access/AccessRecords.h"

using namespace alarmtest;

TEST(AccessControlGeneral, ReplyBothWays) {
  using General = tagCFG_ACCESSCONTROLGENERAL_INFO;
  // Ten doors in each of ten groups, two more than the record holds either way, so both counts are
  // cut to 8.
  const std::string tenDoors = Repeat("7", 10);
  auto g = ParsedAs<General>("AccessControlGeneral", R"({"AccessProperty":"UNIDIRECT","Sound":{"OpenDoor":"open.wav"},
      "ProjectPassword":"123456","ABLock":{"Enable":true,"Doors":)" + Repeat(tenDoors, 10) + R"(},
      "DuressEnable":true,"DuressPassword":"999","PublicFloor":[1,300],
      "AccessControlASG":{"PassMode":-3,"GateType":"5","ChannelWidth":9,"WorkMode":1,"WorkModeTimeSec":20},
      "AccessVoice":{"CurrentVoiceID":2,"VoiceList":[{"VoiceID":2,"VoiceName":"hi","AsgSetVoiceDirection":2},{"FileName":"x"}]},
      "SensorType":1})");
  EXPECT_EQ(g->emAccessProperty, 2);
  EXPECT_STREQ(g->szOpenDoorAudioPath, "open.wav");
  // The reply has no RemoteAuthTimeOut, so 5 is the reader's default and not a value sent by the
  // device.
  EXPECT_EQ(g->nRemoteAuthTimeOut, 5u);
  EXPECT_EQ(g->nABLockGroups, 8);
  EXPECT_EQ(g->stuABLockGroups[7].nDoor, 8);
  // The floor is stored in one byte: 300 - 256 = 44.
  EXPECT_EQ(g->byPublicFloor[1], 44);
  // PassMode is negative and GateType is a text instead of a number; both become -1, which the
  // packer then leaves out.
  EXPECT_EQ(g->emPassMode, -1);
  EXPECT_EQ(g->emGateType, -1);
  EXPECT_EQ(g->emChannelWidth, 9);
  // Stored one above the number in the text, 2 becoming 3, so that 0 can mean absent. The second
  // voice gives no direction and packs none.
  EXPECT_EQ(g->stuVoiceList[0].emAsgSetVoiceDirection, 3);
  EXPECT_EQ(g->stuVoiceList[1].nVoiceID, 0xFFFFFFFFu);
  EXPECT_EQ(g->emSensorType, 1);
  g->stuVoiceList[1].nVoiceID = 4;  // -1 packs as a negative number, which reads back 0

  Json::Value out = ToJson(PackOne("AccessControlGeneral", *g));
  EXPECT_EQ(out["AccessProperty"].asString(), "unidirect");
  EXPECT_EQ(out["ABLock"]["Doors"].size(), 8u);
  // DuressPassword goes out because DuressEnable is on, CommonPassword because
  // CustomPasswordEnable is off, even though it is empty.
  EXPECT_EQ(out["DuressPassword"].asString(), "999");
  EXPECT_EQ(out["CommonPassword"].asString(), "");
  const Json::Value& asg = out["AccessControlASG"];
  EXPECT_FALSE(asg.isMember("PassMode") || asg.isMember("GateType"));
  EXPECT_EQ(asg["WorkModeTimeSec"].asInt(), 20);
  EXPECT_EQ(out["AccessVoice"]["VoiceList"][0]["AsgSetVoiceDirection"].asInt(), 2);
  EXPECT_FALSE(out["AccessVoice"]["VoiceList"][1].isMember("AsgSetVoiceDirection"));
  auto again = ParsedAs<General>("AccessControlGeneral", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), g.get(), sizeof(General)), 0);

  // Unknown property texts keep the mark but pack nothing; a group given as a number keeps its doors.
  g->stuABLockGroups[1].anDoor[0] = 42;
  ASSERT_EQ(ParseOne("AccessControlGeneral", Reply(R"({"AccessProperty":"both","ABLock":{"Doors":[[1],5]},
      "CustomPasswordEnable":true,"AccessControlASG":{"WorkMode":4}})"), g.get()), 1);
  EXPECT_TRUE(g->abAccessProperty);
  EXPECT_EQ(g->emAccessProperty, 0);
  EXPECT_EQ(g->stuABLockGroups[1].anDoor[0], 42);
  // Without voices the whole AccessVoice object is left out.
  g->nVoiceCount = 0;
  out = ToJson(PackOne("AccessControlGeneral", *g));
  EXPECT_FALSE(out.isMember("AccessProperty") || out.isMember("AccessVoice") || out.isMember("CommonPassword"));
  // WorkMode 4 is not accepted, and WorkModeTimeSec goes with it: the time is written just beside
  // a valid mode.
  EXPECT_FALSE(out["AccessControlASG"].isMember("WorkMode") || out["AccessControlASG"].isMember("WorkModeTimeSec"));

  int retLen = 9;
  // A null reply counts as success but reports 0 bytes, in contrast to the buffer one byte too
  // small, which fails.
  ASSERT_EQ(ParseOne("AccessControlGeneral", Reply("null"), g.get(), &retLen), 1);
  EXPECT_EQ(retLen, 0);
  EXPECT_EQ(Parse("AccessControlGeneral", Reply("{}"), g.get(), sizeof(General) - 1), 0);
  EXPECT_EQ(Pack("AccessControlGeneral", g.get(), 100), "<fail>");  // less than a record: nothing read
}

// Every number and text its own (and its own in each read), the switches and
// two-way members coded in binary over four reads so that any two of them
// differ in one and each is set in one: read and written back, each member
// comes out where it went in.
TEST(AccessControlGeneral, EveryMemberKeepsItsOwnPlace) {
  using General = tagCFG_ACCESSCONTROLGENERAL_INFO;
  const char* const sounds[] = {"OpenDoor", "CloseDoor", "InUsed", "NotInUsed", "NotClosed", "Waiting"};
  const char* const gateNumbers[] = {"OpenDoorSpeed",     "PassTimeOut",       "CloseDelayTime",
                                     "SecurityLevel",     "SecondOpenTimeSec", "MemoryModeTimeSec",
                                     "VolumeLevel",       "WorkModeTimeSec",   "MasterWingAngleAdjust",
                                     "SlaveWingAngleAdjust"};
  for (int bit = 0; bit < 4; ++bit) {
    const int k = bit + 1;
    int code = 0;
    // Returns bit number `bit` of the running code. DuressEnable is second, code 2 or binary 0010,
    // so it is on in the second read alone; CustomPasswordEnable, code 3, is on in the first two.
    auto next = [&] { return ((++code >> bit) & 1) != 0; };
    const std::string n = std::to_string(k);
    Json::Value t(Json::objectValue);
    for (int i = 0; i < 6; ++i) t["Sound"][sounds[i]] = std::string(sounds[i]) + n + ".wav";
    t["UnlockReloadInterval"] = 100 * k + 1;
    t["UnlockHoldInterval"] = 100 * k + 2;
    t["ProjectPassword"] = "project" + n;
    t["AccessProperty"] = k % 2 ? "bidirect" : "unidirect";
    t["ABLock"]["Enable"] = next();
    t["ABLock"]["Doors"][0][0] = 10 * k + 1;
    t["ABLock"]["Doors"][0][1] = 10 * k + 2;
    t["ABLock"]["Doors"][1][0] = 10 * k + 3;
    t["DuressEnable"] = next();
    // The expected tree has to follow the packer's rule for passwords, or the final comparison
    // would fail in the reads where the switch stands the other way.
    if (t["DuressEnable"].asBool()) t["DuressPassword"] = "duress" + n;  // written only when on
    t["CustomPasswordEnable"] = next();
    if (!t["CustomPasswordEnable"].asBool()) t["CommonPassword"] = "common" + n;  // written only when off
    t["PeakTimeSection"] = 100 * k + 3;
    t["PeakState"] = next();
    t["RemoteAuthTimeOut"] = 100 * k + 4;
    // The floors reach 46 at most, so they fit the byte in which the record keeps them.
    t["PublicFloor"][0] = 10 * k + 5;
    t["PublicFloor"][1] = 10 * k + 6;
    Json::Value& a = t["AccessControlASG"];
    for (int i = 0; i < 10; ++i) a[gateNumbers[i]] = 100 * k + 10 + i;
    a["SecondOpenEnable"] = next();
    a["MemoryModeEnable"] = next();
    a["ClearPassNum"] = next();
    a["DirectionAfterPowerOff"] = next() ? 1 : 0;
    a["WorkMode"] = next() ? 1 : 0;
    a["PassMode"] = k + 3;
    // These two use the same three values, shifted by one, so they differ in every read and a swap
    // of them shows.
    a["CollisionMode"] = k % 3;
    a["StartUpMode"] = (k + 1) % 3;
    a["GateType"] = k + 10;
    a["ChannelWidth"] = k + 5;
    t["AccessVoice"]["CurrentVoiceID"] = 100 * k + 30;
    for (int i = 0; i < 2; ++i) {
      Json::Value& v = t["AccessVoice"]["VoiceList"][i];
      v["VoiceID"] = 100 * k + 31 + i;
      v["VoiceName"] = "voice" + std::to_string(10 * k + i);
      v["FileName"] = "file" + std::to_string(10 * k + i);
      // Neighbouring voices get different directions. The 0 that occurs in the second and third
      // reads must come back as 0 and not be taken for absent.
      v["AsgSetVoiceDirection"] = (k + i) % 3;
    }
    t["SensorType"] = next() ? 1 : 0;
    // Ten members are coded here. Code 16 would have no bit within four reads, so that member
    // would not be set in any of them.
    ASSERT_LT(code, 16) << "four reads code 15 members";
    auto g = ParsedAs<General>("AccessControlGeneral", JsonWriteText(t));
    EXPECT_EQ(ToJson(PackOne("AccessControlGeneral", *g)), t) << JsonWriteText(t);
  }
}

TEST(AccessTimeSchedule, GridsAndStrategies) {
  using Schedule = tagCFG_ACCESSTIMESCHEDULE_INFO;
  auto s = Zeroed<Schedule>();
  // Both presets lie in a day the reply does not mention. After the parse the section is still
  // there, but the count has been cleared.
  s->stuTime[5][0].endHour = 9;
  s->nConsumptionTimes[5][0] = 9;
  const std::string day = R"(["1 08:00:00-12:00:00","1 13:00:00-18:00:00"])";
  // Three days of two sections, two short rows of counts, and 50 strategies of 40 characters, of
  // which 42 with 33 characters each are kept.
  ASSERT_EQ(ParseOne("AccessTimeSchedule", Reply(R"({"Name":"Office","Enable":true,"TimeSchedule":)" +
                                                 Repeat(day, 3) + R"(,"TimeScheduleConsumptionTimes":[[3,4],[5]],
      "ConsumptionStrategy":)" + Repeat("\"" + std::string(40, 's') + "\"", 50) + "}"), s.get()), 1);
  EXPECT_EQ(s->stuTime[2][1].beginHour, 13);
  EXPECT_EQ(s->stuTime[5][0].endHour, 9);  // days beyond the reply keep their sections
  EXPECT_EQ(s->nConsumptionTimes[0][1], 4);
  EXPECT_EQ(s->nConsumptionTimes[5][0], 0);  // ... but not their counts
  EXPECT_EQ(s->nConsumptionStrategyNums, 42);
  EXPECT_EQ(std::strlen(s->szConsumptionStrategy[41]), 33u);
  Json::Value out = ToJson(PackOne("AccessTimeSchedule", *s));
  // The grid goes out in full, seven days with four sections, though the reply had three days of
  // two.
  EXPECT_EQ(out["TimeSchedule"].size(), 7u);
  EXPECT_EQ(out["TimeSchedule"][6].size(), 4u);
  EXPECT_EQ(out["ConsumptionStrategy"].size(), 42u);
  auto again = ParsedAs<Schedule>("AccessTimeSchedule", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), s.get(), sizeof(Schedule)), 0);

  // A reply that is not JSON, or is refused, fails instead of reporting an empty success.
  int retLen = 77;
  EXPECT_EQ(ParseOne("AccessTimeSchedule", Reply("{}", "false"), s.get(), &retLen), 0);
  EXPECT_EQ(ParseOne("AccessTimeSchedule", std::string("{oops"), s.get(), &retLen), 0);
  // A failed parse leaves retLen as the caller set it.
  EXPECT_EQ(retLen, 77);
  std::vector<Schedule> two(2);
  EXPECT_TRUE(ToJson(Pack("AccessTimeSchedule", two.data(), sizeof(Schedule))).isObject());
  EXPECT_EQ(ToJson(Pack("AccessTimeSchedule", two.data(), 2 * sizeof(Schedule))).size(), 2u);
  // Less than one record gives null here, where AccessControlGeneral fails.
  EXPECT_EQ(Pack("AccessTimeSchedule", two.data(), 1000), "null\n");
}

TEST(AccessDoorStatus, Grid) {
  tagCFG_ACCESSDOORSTATUS_INFO d{};
  d.nDoorStatus[0][0] = 5;
  int retLen = 0;
  // DoorStatus is a number instead of a grid: the parse succeeds, reports the full 7 * 4 * 4 = 112
  // bytes and keeps the old 5.
  ASSERT_EQ(ParseOne("AccessDoorStatus", Reply(R"({"DoorStatus":7})"), &d, &retLen), 1);
  EXPECT_EQ(retLen, 112);
  EXPECT_EQ(d.nDoorStatus[0][0], 5u);
  ASSERT_EQ(ParseOne("AccessDoorStatus", Reply(R"({"DoorStatus":[[1,-2],[3]]})"), &d), 1);
  // A negative status reads as 0 and does not wrap to a large unsigned number.
  EXPECT_EQ(d.nDoorStatus[0][1], 0u);
  EXPECT_EQ(d.nDoorStatus[1][0], 3u);
  d.nDoorStatus[6][3] = 0xFFFFFFFF;
  Json::Value out = ToJson(PackOne("AccessDoorStatus", d));
  // The unsigned field is packed as a signed number, so 0xFFFFFFFF comes out as -1.
  EXPECT_EQ(out["DoorStatus"][6][3].asInt(), -1);
  EXPECT_EQ(ParseOne("AccessDoorStatus", Reply("{}", "false"), &d), 0);
}

TEST(OpenDoorGroup, DetailsInRecordOrCallerArray) {
  using Groups = tagCFG_OPENDOORGROUP_INFO;
  auto r = Zeroed<Groups>();
  std::vector<tagCFG_OPENDOOR_DETAIL> external(100);
  // The second group sends its details to the caller's array, with room for 100; the first uses
  // the array inside the record, with room for 64. The caller's array must outlive the packing
  // below, which reads through the same pointer.
  r->stuGroup[1].bExternal = 1;
  r->stuGroup[1].nMaxExternal = 100;
  r->stuGroup[1].pstuExternal = external.data();
  r->stuGroup[2].bExternal = 1;  // no array given: no details
  r->stuGroup[2].nMaxExternal = 100;
  const std::string detail = R"({"UserID":"u1","Method":"Face","MethodEx":["Card","card","Password","Face","Card","Card"]})";
  const std::string group = R"({"Count":2,"Detail":)" + Repeat(detail, 150) + "}";
  // Five groups of 150 details are offered. Four groups are kept, and their details are cut to the
  // array they go to: 64, 100, or 0 where no array was given.
  ASSERT_EQ(ParseOne("OpenDoorGroup", Reply(R"({"Group":)" + Repeat(group, 5) + "}"), r.get()), 1);
  EXPECT_EQ(r->nGroup, 4);
  EXPECT_EQ(r->stuGroup[0].nDetailNum, 64);
  EXPECT_EQ(r->stuGroup[1].nDetailNum, 100);
  EXPECT_EQ(r->stuGroup[2].nDetailNum, 0);
  EXPECT_EQ(external[99].emMethod, 5);
  // Of six extra methods four are kept. The unrecognised "card" holds its place as 0 and later
  // packs as an empty text, so the entries after it do not move up.
  EXPECT_EQ(external[99].nMethodExNum, 4);
  EXPECT_EQ(external[99].emMethodEx[1], 0);

  Json::Value out = ToJson(PackOne("OpenDoorGroup", *r));
  ASSERT_EQ(out["Group"].size(), 4u);
  EXPECT_EQ(out["Group"][0]["Detail"].size(), 64u);
  EXPECT_EQ(out["Group"][1]["Detail"].size(), 100u);
  EXPECT_EQ(out["Group"][1]["Detail"][0]["MethodEx"][1].asString(), "");
  EXPECT_FALSE(out["Group"][2].isMember("Detail"));
  // A detail count beyond the array it names is cut to that array.
  r->stuGroup[1].nDetailNum = 5000;
  r->stuGroup[0].nDetailNum = 5000;
  out = ToJson(PackOne("OpenDoorGroup", *r));
  EXPECT_EQ(out["Group"][1]["Detail"].size(), 100u);
  EXPECT_EQ(out["Group"][0]["Detail"].size(), 64u);
  // One byte more than a record, in a buffer that really has that byte, turns the object into an
  // array of one.
  std::vector<unsigned char> bytes(sizeof(Groups) + 1);
  std::memcpy(bytes.data(), r.get(), sizeof(Groups));
  Json::Value one = ToJson(Pack("OpenDoorGroup", bytes.data(), sizeof(Groups) + 1));
  EXPECT_TRUE(one.isArray() && one.size() == 1);
  EXPECT_EQ(ParseOne("OpenDoorGroup", Reply("null"), r.get()), 0);
}

TEST(OpenDoorRoute, DoorsReadersAndResetTime) {
  using Route = tagCFG_OPENDOORROUTE_INFO;
  const std::string door = R"({"Doors":)" + Repeat(R"({"ReaderID":"r"})", 10) + R"(,"ResetTime":30})";
  std::vector<Route> routes(3);
  // The records are compared as raw bytes below, so they start from zero, padding included.
  std::memset(routes.data(), 0, 3 * sizeof(Route));
  const std::string route = R"({"DoorList":)" + Repeat(door, 20) + R"(,"TimeSections":4,"ResetTime":60})";
  int retLen = 0;
  // Three routes of 4236 bytes each fill the 12708 exactly. Of 20 doors 16 are kept, and of 10
  // readers 8.
  ASSERT_EQ(Parse("OpenDoorRoute", Reply(Repeat(route, 3)), routes.data(), 12708, &retLen), 1);
  EXPECT_EQ(retLen, 12708);
  EXPECT_EQ(routes[2].nDoorNum, 16);
  EXPECT_EQ(routes[2].stuDoors[15].nReaderNum, 8);
  EXPECT_EQ(routes[2].stuDoors[15].nResetTime, 30u);
  EXPECT_EQ(routes[0].nTimeSections, 4);
  EXPECT_EQ(routes[0].nResetTime, 60u);  // an ordinary integer reads
  Json::Value out = ToJson(PackOne("OpenDoorRoute", routes[0]));
  EXPECT_EQ(out["ResetTime"].asUInt(), 60u);
  Route again{};
  ASSERT_EQ(ParseOne("OpenDoorRoute", Reply(JsonWriteText(out)), &again), 1);
  EXPECT_EQ(std::memcmp(&again, &routes[0], sizeof(Route)), 0);

  // The negative time and the number sent as text are both ignored, so the caller's 7 and the 4
  // read earlier remain. AccessDoorStatus differs: there a negative number is stored as 0.
  routes[0].nResetTime = 7;
  ASSERT_EQ(ParseOne("OpenDoorRoute", Reply(R"({"ResetTime":-1,"TimeSections":"5"})"), &routes[0]), 1);
  EXPECT_EQ(routes[0].nResetTime, 7u);
  EXPECT_EQ(routes[0].nTimeSections, 4);
}
