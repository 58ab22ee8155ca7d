/*
 * Checks how AccessControl door records are read from a device's JSON reply into a fixed C struct
 * and packed back into JSON. Parsed builds a zeroed record from one object, PackOne and ToJson
 * turn it back into a tree, and the tests compare single values, whole trees or raw bytes. Between
 * them they pin the place of the members, the fallbacks for odd input, and the buffer sizes that
 * one or several records need.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/access/AccessRecords.h"

using namespace alarmtest;

namespace {
using Door = tagCFG_ACCESS_EVENT_INFO;

Door Parsed(const std::string& object) {
  Door d;
  // Clears the padding too, which the raw byte comparison of two parsed records relies on.
  std::memset(&d, 0, sizeof d);
  // The check is an EXPECT, so a failed parse is reported with its text and the record is still
  // returned.
  EXPECT_EQ(ParseOne("AccessControl", Reply(object), &d), 1) << object;
  return d;
}
}  // namespace

TEST(AccessControl, DeviceReplyBothWays) {
  const std::string table = R"({"Name":"Front door","State":"OpenAlways","Mode":"saferoom","EnableMode":3,
    "SnapshotEnable":true,"Method":44,"UnlockHoldInterval":3000,"CloseTimeout":60,"BreakInAlarmEnable":true,
    "TimeSchedule":[[{"TimeSection":"08:00:00-18:30:00","Method":2}],[],[],[],[],[],[],[],[]],
    "FirstEnter":{"Enable":true,"Status":"KeepOpen","Time":2},"RemoteDetail":{"TimeOut":30,"TimeOutDoorStatus":"OPEN"},
    "Handicap":{"UnlockHoldInterval":9,"CloseTimeout":8},"AutoRemoteCheck":{"Enable":true,"Time":4},
    "SensorDetect":{"SensorDelay":1,"HumanStatusSensitivity":2,"DetectSensitivity":3},"Enable":true,"SN":"AB12",
    "CloseDuration":5,"AccessProtocol":"Remote","ProtocolType":2,"AccessControlUDP":{"Address":"10.0.0.9","Port":58},
    "SnapshotUpload":true,"ReadCardState":1,"HelmetEnable":true})";
  Door d = Parsed(table);
  EXPECT_STREQ(d.szName, "Front door");
  EXPECT_EQ(d.emState, 2);
  // The reply says "saferoom" and the packed text below is "SafeRoom": Mode is read without regard
  // to case, unlike State, where "closealways" falls back.
  EXPECT_EQ(d.emMode, 1);
  // The record holds the method one above the number in the text, 44 becoming 45, which leaves 0
  // for a method outside the range. The sections of the schedule use the same shift, 2 becoming 3.
  EXPECT_EQ(d.emDoorOpenMethod, 45);
  // The ab members mark what the reply contained; the packer uses them to decide whether a member
  // is written, as the missing OpenAlwaysTime shows below.
  EXPECT_TRUE(d.abMethod && d.abCloseTimeout && d.abTimeSchedule && d.abFirstEnter && d.abRemoteDetail);
  EXPECT_FALSE(d.abOpenAlwaysTime || d.abSensorEnable || d.abRemoteCheck);
  EXPECT_EQ(d.stuDoorTimeSection[0][0].nEndHour, 18);
  EXPECT_EQ(d.stuDoorTimeSection[0][0].nEndMin, 30);
  EXPECT_EQ(d.stuDoorTimeSection[0][0].nMethod, 3);
  EXPECT_EQ(d.emFirstEnterStatus, 1);
  EXPECT_EQ(d.bRemoteTimeOutDoorOpen, 1);
  EXPECT_EQ(d.nHandicapCloseTimeout, 8);
  EXPECT_EQ(d.emAccessProtocol, 3);
  EXPECT_EQ(d.emProtocolType, 2);
  EXPECT_STREQ(d.szUDPAddress, "10.0.0.9");
  EXPECT_EQ(d.emReadCardState, 1);

  Json::Value out = ToJson(PackOne("AccessControl", d));
  EXPECT_EQ(out["Method"].asInt(), 44);
  EXPECT_EQ(out["State"].asString(), "OpenAlways");
  EXPECT_EQ(out["Mode"].asString(), "SafeRoom");
  EXPECT_FALSE(out.isMember("OpenAlwaysTime"));
  // The whole grid of seven days with four sections is packed, however many came in. A section the
  // reply did not fill holds method 0 and so goes out as 0 - 1 = -1.
  ASSERT_EQ(out["TimeSchedule"].size(), 7u);
  EXPECT_EQ(out["TimeSchedule"][6].size(), 4u);
  EXPECT_EQ(out["TimeSchedule"][0][0]["TimeSection"].asString(), "08:00:00-18:30:00");
  EXPECT_EQ(out["TimeSchedule"][0][0]["Method"].asInt(), 2);
  EXPECT_EQ(out["TimeSchedule"][1][0]["Method"].asInt(), -1);
  EXPECT_EQ(out["RemoteDetail"]["TimeOutDoorStatus"].asString(), "Open");
  EXPECT_EQ(out["AccessProtocol"].asString(), "Remote");

  // Read back, the packed text gives the same record.
  Door again = Parsed(JsonWriteText(out));
  // Compares raw bytes, so a member lost or changed on the way out and back shows even if no line
  // above names it.
  EXPECT_EQ(std::memcmp(&again, &d, sizeof d), 0);
}

// Every number its own (and its own in each read), the switches and two-way
// texts coded in binary over five reads so that any two of them differ in one:
// read and written back, each member comes out where it went in.
TEST(AccessControl, EveryMemberKeepsItsOwnPlace) {
  const char* const switches[] = {
      "SnapshotEnable", "BreakInAlarmEnable", "RepeatEnterAlarm", "DoorNotClosedAlarmEnable", "DuressAlarmEnable",
      "SensorEnable", "RemoteCheck", "CloseCheckSensor", "LocalControlEnable", "RemoteControlEnable",
      "LockTongueEnable", "Enable", "SnapshotUpload", "CustomPasswordEnable", "MaliciousAccessControlEnable",
      "FakeLockedAlarmEnable", "HelmetEnable"};
  const char* const numbers[] = {"EnableMode", "UnlockHoldInterval", "CloseTimeout", "OpenAlwaysTime",
                                 "CloseAlwaysTime", "HolidayTime", "ABLockRoute", "DoorNotClosedReaderAlarmTime",
                                 "CloseDuration", "UnlockReloadInterval", "EntranceLockChannel", "SnapUploadPos",
                                 "RepeatEnterTime", "CardNoConvert"};
  // Indexed by k % 5 with k from 1 to 5, so the five reads go through the five states once.
  const char* const states[] = {"Normal", "CloseAlways", "OpenAlways", "NoPersonNC", "NoPersonNO"};
  for (int bit = 0; bit < 5; ++bit) {
    const int k = bit + 1;
    int code = 0;  // 1, 2, 3, ... for the switches in turn
    // Gives bit number `bit` of the member's running code. RepeatEnterAlarm is third, code 3 or
    // binary 00011, so it is true in the first two reads and false in the other three. The code
    // follows the order of the calls, so two members can share one only if a call is left out.
    auto next = [&] { return ((++code >> bit) & 1) != 0; };
    Json::Value t(Json::objectValue);
    t["Name"] = "Door " + std::to_string(k);
    t["State"] = states[k % 5];
    t["Mode"] = k % 3 == 0 ? "HandProtected" : k % 3 == 1 ? "SafeRoom" : "Other";
    t["Method"] = 10 + k;
    // In the second read these are 201 to 214. The nested numbers start at 251, so the two groups
    // do not meet.
    for (int i = 0; i < 14; ++i) t[numbers[i]] = 100 * k + i + 1;
    for (const char* s : switches) t[s] = next();
    for (int d = 0; d < 7; ++d)
      for (int s = 0; s < 4; ++s) {
        // Hours, minutes and seconds stay valid and differ by day, section and read: the first
        // section of the first read is 01:10:01-12:20:31.
        char text[80];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d-%02d:%02d:%02d", d + 1, s + 10, k, d + 12, s + 20, k + 30);
        t["TimeSchedule"][d][s]["TimeSection"] = text;
        // The largest value is 6 * 4 + 3 + 5 = 32, within the 0 to 44 that a method may have, so
        // no fallback hides a misplaced section.
        t["TimeSchedule"][d][s]["Method"] = (d * 4 + s + k) % 45;
      }
    t["FirstEnter"]["Enable"] = next();
    t["FirstEnter"]["Status"] = next() ? "KeepOpen" : "Normal";
    t["FirstEnter"]["Time"] = 100 * k + 51;
    t["RemoteDetail"]["TimeOut"] = 100 * k + 52;
    t["RemoteDetail"]["TimeOutDoorStatus"] = next() ? "Open" : "Close";
    t["Handicap"]["UnlockHoldInterval"] = 100 * k + 53;
    t["Handicap"]["CloseTimeout"] = 100 * k + 54;
    t["AutoRemoteCheck"]["Enable"] = next();
    t["AutoRemoteCheck"]["Time"] = 100 * k + 55;
    t["SensorDetect"]["SensorDelay"] = 100 * k + 56;
    t["SensorDetect"]["HumanStatusSensitivity"] = 100 * k + 57;
    t["SensorDetect"]["DetectSensitivity"] = 100 * k + 58;
    t["SN"] = "SN-" + std::to_string(k);
    t["AccessProtocol"] = k % 2 ? "Remote" : "Local";
    t["ProtocolType"] = k % 4;
    t["AccessControlUDP"]["Address"] = "10.0.0." + std::to_string(k);
    t["AccessControlUDP"]["Port"] = 100 * k + 59;
    t["ReadCardState"] = next() ? 1 : 0;
    // Placed after the last next() call, when code is the number of members coded, 22 here. A
    // member with code 32 would have its bit beyond the five reads and be false in each of them.
    ASSERT_LT(code, 32) << "five reads code 31 members";
    Door d = Parsed(JsonWriteText(t));
    // Comparing whole trees also catches a member the packer adds or drops, not just a wrong
    // value.
    EXPECT_EQ(ToJson(PackOne("AccessControl", d)), t) << JsonWriteText(t);
  }
}

TEST(AccessControl, FallbacksAndMarks) {
  // Each row is the inside of a one-member object, the field it should reach and the value
  // expected there; the member pointer lets one loop check different fields.
  struct Case {
    const char* member;
    int32_t Door::*field;
    int32_t want;
  } cases[] = {
      {R"("State":"closealways")", &Door::emState, 5},
      {R"("State":7)", &Door::emState, 5},
      {R"("Mode":"Open")", &Door::emMode, -1},
      {R"("Method":45)", &Door::emDoorOpenMethod, 0},
      {R"("Method":-1)", &Door::emDoorOpenMethod, 0},
      {R"("ProtocolType":7)", &Door::emProtocolType, -1},
      {R"("ReadCardState":2)", &Door::emReadCardState, -1},
      {R"("ReadCardState":"1")", &Door::emReadCardState, -1},
      {R"("AccessProtocol":"local")", &Door::emAccessProtocol, 0},
      {R"("RemoteDetail":{"TimeOutDoorStatus":"Closed"})", &Door::bRemoteTimeOutDoorOpen, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(Parsed(std::string("{") + c.member + "}").*c.field, c.want) << c.member;

  // A status text of the wrong case leaves the caller's value.
  Door d;
  std::memset(&d, 0, sizeof d);
  // 9 is a value the reader does not produce here, so finding it again proves the field was not
  // written. It has no text either, so the packer leaves Status out.
  d.emFirstEnterStatus = 9;
  ASSERT_EQ(ParseOne("AccessControl", Reply(R"({"FirstEnter":{"Status":"keepopen"}})"), &d), 1);
  EXPECT_EQ(d.emFirstEnterStatus, 9);
  EXPECT_FALSE(ToJson(PackOne("AccessControl", d))["FirstEnter"].isMember("Status"));

  // A schedule of a day with six sections reads four; rows beyond seven are ignored.
  std::string six = "[";
  for (int i = 0; i < 6; ++i) six += std::string(i ? "," : "") + R"({"TimeSection":"01:02:03-04:05:06","Method":1})";
  six += "]";
  d = Parsed(R"({"TimeSchedule":[)" + six + "]}");
  // Index 3 is the last section of the first day. The check of the next day's first section, which
  // follows it in the array, shows that the fifth did not spill over.
  EXPECT_EQ(d.stuDoorTimeSection[0][3].nEndSec, 6);
  EXPECT_EQ(d.stuDoorTimeSection[1][0].nMethod, 0);

  // The unset sentinels and exact-one booleans on the way out.
  std::memset(&d, 0, sizeof d);
  d.emState = 5;
  d.emProtocolType = -1;
  d.emReadCardState = -1;
  // With the value 2 the two switches part: SnapshotEnable is true just for exactly 1, while
  // BreakInAlarmEnable, sent because its mark is set, takes 2 as true.
  d.bSnapshotEnable = 2;
  d.abBreakInAlarmEnable = true;
  d.bBreakInAlarmEnable = 2;
  Json::Value out = ToJson(PackOne("AccessControl", d));
  // An unknown state is still packed, as an empty text, while the -1 of the other two leaves their
  // members out. TimeSchedule is absent because its mark is zero.
  EXPECT_EQ(out["State"].asString(), "");
  EXPECT_FALSE(out.isMember("ProtocolType") || out.isMember("ReadCardState") || out.isMember("TimeSchedule"));
  EXPECT_FALSE(out["SnapshotEnable"].asBool());
  EXPECT_TRUE(out["BreakInAlarmEnable"].asBool());
}

TEST(AccessControl, FrameShapesAndFailures) {
  std::vector<Door> doors(3);
  std::memset(doors.data(), 0, doors.size() * sizeof(Door));
  int retLen = 0;
  // A record takes 1228 bytes, so 2500 bytes hold two, with 44 left over. The third reply entry is
  // dropped, and retLen reports the 2456 bytes filled.
  ASSERT_EQ(Parse("AccessControl", Reply(R"([{"Name":"a"},{"Name":"b"},{"Name":"c"}])"), doors.data(), 2500, &retLen), 1);
  EXPECT_EQ(retLen, 2456);
  EXPECT_STREQ(doors[1].szName, "b");
  EXPECT_STREQ(doors[2].szName, "");
  // One byte short of a record fails, as do a refused reply and text that is not JSON.
  EXPECT_EQ(Parse("AccessControl", Reply("{}"), doors.data(), 1227), 0);
  EXPECT_EQ(Parse("AccessControl", Reply("{}", "false"), doors.data(), 1228), 0);
  EXPECT_EQ(Parse("AccessControl", "not json", doors.data(), 1228), 0);
  retLen = 77;
  EXPECT_EQ(Parse("AccessControl", Reply("5"), doors.data(), 1228, &retLen), 1);  // other kinds: nothing read
  EXPECT_EQ(retLen, 77);

  // Exactly one record packs as an object. Another size gives an array of the whole records in it,
  // so 1300 bytes give an array of one.
  EXPECT_EQ(ToJson(Pack("AccessControl", doors.data(), 1228)).type(), Json::objectValue);
  EXPECT_EQ(ToJson(Pack("AccessControl", doors.data(), 2456)).size(), 2u);
  Json::Value one = ToJson(Pack("AccessControl", doors.data(), 1300));
  EXPECT_TRUE(one.isArray() && one.size() == 1);
  EXPECT_EQ(Pack("AccessControl", doors.data(), 0), "null\n");
  const std::string full = Pack("AccessControl", doors.data(), 1228);
  // The last argument is the room for the output, which must exceed the text's length by at least
  // one byte.
  EXPECT_EQ(Pack("AccessControl", doors.data(), 1228, static_cast<uint32_t>(full.size())), "<fail>");
  EXPECT_EQ(Pack("AccessControl", doors.data(), 1228, static_cast<uint32_t>(full.size() + 1)), full);
}
