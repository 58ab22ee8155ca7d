/*
 * Feeds device replies to the parsers for building, dialling, call-forwarding and contact-list
 * tables, then packs the filled records back to JSON and checks both directions. ParsedAs and
 * ParseOne fill a record from JSON, PackOne and Pack turn it back into text, and ToJson makes that
 * text comparable. The tests pin the edge rules: which members survive when a key is absent, how
 * overlong texts and counts are cut, and which inputs are refused. Several tests reuse one record
 * over successive parses on purpose, so the order of their statements matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/videotalk/VideoTalkRecords.h"
#include "protocol/TimeSchedule.h"

using namespace alarmtest;

// The record goes through read, write and read again, and the two records are then compared byte
// for byte. That also covers the members with no assertion of their own, such as nUnitFloorNumber.
TEST(Building, OneObjectBothWays) {
  auto b = ParsedAs<tagCFG_BUILDING_INFO>(
      "Building", R"({"IssueNumber":"1","BuildingNumber":"12","UnitFloorNumber":30,"FloorPerRoomNumber":4,
      "CreateRoom":false,"SystemType":2,"EnableSection":true,"BuildingNumBit":3,"TotalRoomNumber":120,
      "BuildingName":"North tower"})");
  EXPECT_STREQ(b->szBuildingNumber, "12");
  EXPECT_EQ(b->emSystemType, 2);
  EXPECT_STREQ(b->szBuildingName, "North tower");
  Json::Value out = ToJson(PackOne("Building", *b));
  EXPECT_EQ(out["SystemType"].asInt(), 2);
  auto again = ParsedAs<tagCFG_BUILDING_INFO>("Building", JsonWriteText(out));
  // memcmp sees padding as well as members, so this holds only while both records start from the
  // same bytes.
  EXPECT_EQ(std::memcmp(again.get(), b.get(), sizeof *b), 0);

  // An array table reads as an object without members: the "always" fields reset.
  int retLen = 0;
  // This parse runs over the record filled above, which tells reset members from kept ones.
  // bEnableSection drops from 1 to 0 and the name is emptied, while szBuildingNumber keeps "12"
  // because its key is absent.
  ASSERT_EQ(ParseOne("Building", Reply("[1,2]"), b.get(), &retLen), 1);
  EXPECT_EQ(retLen, 172);
  EXPECT_EQ(b->bEnableSection, 0);
  EXPECT_STREQ(b->szBuildingName, "");
  EXPECT_STREQ(b->szBuildingNumber, "12");
  // 3 is not an accepted SystemType and reads as 0. On the way out 0 has no value to write, so the
  // key is left out altogether.
  b = ParsedAs<tagCFG_BUILDING_INFO>("Building", R"({"SystemType":3})");
  EXPECT_EQ(b->emSystemType, 0);
  EXPECT_FALSE(ToJson(PackOne("Building", *b)).isMember("SystemType"));

  // Two records pack only the first; the buffer must leave room for the terminator.
  std::vector<tagCFG_BUILDING_INFO> two(2);
  std::memset(two.data(), 0, 2 * sizeof(tagCFG_BUILDING_INFO));
  // 172 is the size of one record, the same number the parser returned in retLen above. Twice that
  // size, 344, gives the same text as one record, and one byte less is refused.
  const std::string one = Pack("Building", two.data(), 172);
  EXPECT_EQ(Pack("Building", two.data(), 344), one);
  EXPECT_EQ(Pack("Building", two.data(), 171), "<fail>");
  // A buffer of exactly the text's length fails because the closing zero byte needs room too; one
  // more byte is enough.
  EXPECT_EQ(Pack("Building", two.data(), 172, static_cast<uint32_t>(one.size())), "<fail>");
  EXPECT_EQ(Pack("Building", two.data(), 172, static_cast<uint32_t>(one.size() + 1)), one);
  // Two refusals on the reading side: a null table, and a record one byte too small even though
  // the table itself is acceptable.
  EXPECT_EQ(Parse("Building", Reply("null"), two.data(), 172), 0);
  EXPECT_EQ(Parse("Building", Reply("{}"), two.data(), 171), 0);
}

TEST(BuildingExternal, DecimalTextsAndBeginNumbers) {
  // Builds 130 texts, "101" to "230", two more than the record takes. The last one kept, at index
  // 127, is therefore 101 + 127 = "228".
  std::string begins = "[";
  for (int i = 0; i < 130; ++i) begins += (i ? ",\"" : "\"") + std::to_string(101 + i) + "\"";
  begins += "]";
  auto b = ParsedAs<tagCFG_BUILDINGEXTERNAL_INFO>(
      "BuildingExternal", R"({"FloorCount":" 12x","RoomCount":4,"TotalBuildingNumber":"-3","BeginNumber":)" + begins + "}");
  // The text is read as a leading decimal number: the space in " 12x" is skipped and reading stops
  // at the x, which gives 12.
  EXPECT_EQ(b->nFloorCount, 12);
  EXPECT_EQ(b->nRoomCount, 0);  // a number is no decimal text
  EXPECT_EQ(b->nTotalBuildingNumber, -3);
  EXPECT_EQ(b->nBeginNumberCount, 128);
  EXPECT_STREQ(b->szBeginNumber[127], "228");
  // The packer must not trust the count in the record: 200 is brought down to the 128 texts the
  // array holds. A count of 0 drops the key instead of writing an empty array.
  b->nBeginNumberCount = 200;
  Json::Value out = ToJson(PackOne("BuildingExternal", *b));
  EXPECT_EQ(out["FloorCount"].asString(), "12");
  EXPECT_EQ(out["BeginNumber"].size(), 128u);
  b->nBeginNumberCount = 0;
  EXPECT_FALSE(ToJson(PackOne("BuildingExternal", *b)).isMember("BeginNumber"));
}

TEST(DialRule, SeparatorByte) {
  // The separator is a single byte, so "#*" keeps just its first character. A value that is not
  // text, such as 5, gives a zero byte, and that is written back as an empty text.
  auto d = ParsedAs<tagCFG_DIALRULE_INFO>("DialRule", R"({"BuildingModeEnable":true,"Seperator":"#*"})");
  EXPECT_EQ(d->bBuildingModeEnable, 1);
  EXPECT_EQ(d->cSeperator, '#');
  EXPECT_EQ(ToJson(PackOne("DialRule", *d))["Seperator"].asString(), "#");
  d = ParsedAs<tagCFG_DIALRULE_INFO>("DialRule", R"({"Seperator":5})");
  EXPECT_EQ(d->cSeperator, 0);
  EXPECT_EQ(ToJson(PackOne("DialRule", *d))["Seperator"].asString(), "");
}

// Every member with a value no other member has, each flag set alone: read
// and written back, each member comes out where it went in.
TEST(VideoTalkRecords, EveryMemberKeepsItsOwnPlace) {
  // The checks after the loop pick rows by index (0, 4 and 6), so a row inserted before those
  // shifts them. Flags that share a record are true in separate rows, which exposes two flags that
  // have been swapped.
  const struct {
    const char* name;
    uint32_t size;
    const char* table;
  } cases[] = {
      {"Building", sizeof(tagCFG_BUILDING_INFO),
       R"({"IssueNumber":"1","SectionNumber":"2","BuildingNumber":"12","BuildingUnitNumber":"3",
       "SectionUnitNumber":"4","UnitFloorNumber":30,"FloorPerRoomNumber":5,"CreateRoom":true,"SystemType":2,
       "EnableSection":false,"BuildingNumBit":6,"TotalRoomNumber":120,"BuildingName":"North tower"})"},
      {"Building", sizeof(tagCFG_BUILDING_INFO),
       R"({"IssueNumber":"","SectionNumber":"","BuildingNumber":"","BuildingUnitNumber":"","SectionUnitNumber":"",
       "UnitFloorNumber":0,"FloorPerRoomNumber":0,"CreateRoom":false,"SystemType":1,"EnableSection":true,
       "BuildingNumBit":0,"TotalRoomNumber":0,"BuildingName":""})"},
      {"BuildingExternal", sizeof(tagCFG_BUILDINGEXTERNAL_INFO),
       R"({"FloorCount":"7","RoomCount":"8","BeginNumber":["101","202"],"TotalBuildingNumber":"9",
       "BuildingPerUintNumber":"10"})"},
      {"DialRule", sizeof(tagCFG_DIALRULE_INFO),
       R"({"BuildingModeEnable":true,"UnitModeEnable":false,"ExtentionModeEnable":false,"Seperator":"#"})"},
      {"DialRule", sizeof(tagCFG_DIALRULE_INFO),
       R"({"BuildingModeEnable":false,"UnitModeEnable":true,"ExtentionModeEnable":false,"Seperator":"-"})"},
      {"DialRule", sizeof(tagCFG_DIALRULE_INFO),
       R"({"BuildingModeEnable":false,"UnitModeEnable":false,"ExtentionModeEnable":true,"Seperator":"*"})"},
      {"ZDOCall", sizeof(tagCFG_ZDOCALL_INFO),
       R"({"AreaEnable":true,"AreaNumber":"11","MiddleNumberCallEnable":false,"ZDHMiddleNumberPrefix":"22",
       "ZDHLongNumberPrefix":"33","ZDOShortNumber":"44","ZDOMiddleNumberPrefix":"55","ZDOLongNumbrPrefix":"66",
       "ZDSLongNumber":"77","VillaCallZDHNum":"88"})"},
      {"ZDOCall", sizeof(tagCFG_ZDOCALL_INFO),
       R"({"AreaEnable":false,"AreaNumber":"","MiddleNumberCallEnable":true,"ZDHMiddleNumberPrefix":"",
       "ZDHLongNumberPrefix":"","ZDOShortNumber":"","ZDOMiddleNumberPrefix":"","ZDOLongNumbrPrefix":"",
       "ZDSLongNumber":"","VillaCallZDHNum":""})"},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> record(c.size, 0);
    ASSERT_EQ(Parse(c.name, Reply(c.table), record.data(), c.size), 1) << c.name;
    // Whole tables are compared, so a key the packer adds, drops or renames fails here as surely
    // as a wrong value. A new member in a packer therefore needs adding to its rows above.
    EXPECT_EQ(ToJson(Pack(c.name, record.data(), c.size)), ToJson(c.table)) << c.name << ": " << c.table;
  }
  // The record side of the flags and numbers that sit next to each other.
  auto b = ParsedAs<tagCFG_BUILDING_INFO>("Building", cases[0].table);
  EXPECT_STREQ(b->szSectionNumber, "2");
  EXPECT_STREQ(b->szBuildingUnitNumber, "3");
  EXPECT_STREQ(b->szSectionUnitNumber, "4");
  EXPECT_EQ(b->nUnitFloorNumber, 30);
  EXPECT_EQ(b->nFloorPerRoomNumber, 5);
  EXPECT_EQ(b->bCreateRoom, 1);
  EXPECT_EQ(b->bEnableSection, 0);
  EXPECT_EQ(b->nBuildingNumBit, 6);
  auto d = ParsedAs<tagCFG_DIALRULE_INFO>("DialRule", cases[4].table);
  EXPECT_EQ(d->bBuildingModeEnable, 0);
  EXPECT_EQ(d->bUnitModeEnable, 1);
  EXPECT_EQ(d->bExtentionModeEnable, 0);
  auto z = ParsedAs<tagCFG_ZDOCALL_INFO>("ZDOCall", cases[6].table);
  EXPECT_EQ(z->bAreaEnable, 1);
  EXPECT_EQ(z->bMiddleNumberCallEnable, 0);
  EXPECT_STREQ(z->szZDHMiddleNumberPrefix, "22");
  EXPECT_STREQ(z->szZDOMiddleNumberPrefix, "55");
  EXPECT_STREQ(z->szZDSLongNumber, "77");
  EXPECT_STREQ(z->szVillaCallZDHNum, "88");
}

TEST(ZDOCall, TextsCutAndKept) {
  // The record starts with "888" in a member the reply does not mention, to show that an absent
  // key leaves its text alone.
  auto z = Zeroed<tagCFG_ZDOCALL_INFO>();
  std::strcpy(z->szZDSLongNumber, "888");
  ASSERT_EQ(ParseOne("ZDOCall", Reply(R"({"AreaEnable":true,"ZDOShortNumber":"0123456789abcdefXYZ"})"), z.get()), 1);
  // The 19 characters sent are cut to 15, which leaves the sixteenth byte for the terminator.
  EXPECT_STREQ(z->szZDOShortNumber, "0123456789abcde");
  EXPECT_STREQ(z->szZDSLongNumber, "888");
  Json::Value out = ToJson(PackOne("ZDOCall", *z));
  // The reply named two keys, but the packer writes all ten, empty texts included. That is why the
  // second read can rebuild the record byte for byte, "888" included.
  EXPECT_EQ(out.size(), 10u);
  EXPECT_TRUE(out["AreaEnable"].asBool());
  auto again = ParsedAs<tagCFG_ZDOCALL_INFO>("ZDOCall", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), z.get(), sizeof *z), 0);
}

TEST(ZDSCallInfo, TimeSectionText) {
  TimeSectionRecord t{};
  int retLen = -1;
  ASSERT_EQ(ParseOne("ZDSCallInfo", Reply(R"({"CalledEnable":"1 08:00:00-20:30:00"})"), &t, &retLen), 1);
  EXPECT_EQ(retLen, 28);
  EXPECT_EQ(ToJson(PackOne("ZDSCallInfo", t))["CalledEnable"].asString(), "1 08:00:00-20:30:00");
  // For this table null counts as a successful read of nothing: the result is 1 and the length
  // becomes 0. Building, by contrast, refuses null.
  ASSERT_EQ(ParseOne("ZDSCallInfo", Reply("null"), &t, &retLen), 1);
  EXPECT_EQ(retLen, 0);
  EXPECT_EQ(Pack("ZDSCallInfo", &t, 0), "<fail>");  // nothing to send is no success
}

// The two levels count differently. nGroupsCount keeps the 40 groups the reply held, although the
// packer writes 32, so code that walks stuGroups by that count has to bound it first.
// nForwardNumbersCount is cut to the 8 numbers stored.
TEST(VTNoAnswerForward, GroupsAndNumbersBounded) {
  std::string groups = "[";
  for (int i = 0; i < 40; ++i) {
    groups += i ? "," : "";
    groups += R"({"RoomNumber":"R)" + std::to_string(i) + R"(","ForwardNumbers":["1","2","3","4","5","6","7","8","9","10"]})";
  }
  groups += "]";
  auto f = ParsedAs<tagCFG_VTNOANSWERFORWARD_INFO>("VTNoAnswerForward", R"({"Enable":true,"Groups":)" + groups + "}");
  EXPECT_EQ(f->nGroupsCount, 40);
  EXPECT_STREQ(f->stuGroups[31].szRoomNumber, "R31");
  EXPECT_EQ(f->stuGroups[0].nForwardNumbersCount, 8);
  EXPECT_STREQ(f->stuGroups[0].szForwardNumbers[7], "8");
  EXPECT_STREQ(f->stuGroups[0].szForwardNumbers[8], "");
  Json::Value out = ToJson(PackOne("VTNoAnswerForward", *f));
  EXPECT_EQ(out["Groups"].size(), 32u);
  EXPECT_EQ(out["Groups"][3]["ForwardNumbers"].size(), 8u);
  // Counts the record cannot hold are cut to its arrays.
  f->stuGroups[0].nForwardNumbersCount = 1000;
  EXPECT_EQ(ToJson(PackOne("VTNoAnswerForward", *f))["Groups"][0]["ForwardNumbers"].size(), 8u);
}

// Each group with a room and forward numbers of its own, and a count of its
// own: read and written back, no group takes another's members.
TEST(VTNoAnswerForward, EveryGroupKeepsItsOwnMembers) {
  for (const bool enable : {false, true}) {
    Json::Value t(Json::objectValue);
    t["Enable"] = enable;
    for (int i = 0; i < 3; ++i) {
      t["Groups"][i]["RoomNumber"] = "room" + std::to_string(101 + i);
      // Group i gets i + 2 numbers starting at 9000 + 10 * i: group 0 has 9000 and 9001, group 2
      // has 9020 to 9023. Both the values and the counts differ between groups, so a wrong index
      // shows at once.
      for (int j = 0; j <= i + 1; ++j) t["Groups"][i]["ForwardNumbers"][j] = std::to_string(9000 + 10 * i + j);
    }
    auto f = ParsedAs<tagCFG_VTNOANSWERFORWARD_INFO>("VTNoAnswerForward", JsonWriteText(t));
    EXPECT_EQ(f->bEnable, enable ? 1 : 0);
    ASSERT_EQ(f->nGroupsCount, 3);
    for (int i = 0; i < 3; ++i) {
      const tagCFG_NOANSWERFORWARD_GROUP& g = f->stuGroups[i];
      EXPECT_STREQ(g.szRoomNumber, t["Groups"][i]["RoomNumber"].asCString());
      ASSERT_EQ(g.nForwardNumbersCount, i + 2);
      for (int j = 0; j <= i + 1; ++j)
        EXPECT_STREQ(g.szForwardNumbers[j], t["Groups"][i]["ForwardNumbers"][j].asCString()) << i << ":" << j;
    }
    // Comparing with the table that was read also proves that three groups come out as three, with
    // no empty ones added up to the array's capacity.
    EXPECT_EQ(ToJson(PackOne("VTNoAnswerForward", *f)), t) << JsonWriteText(t);
  }
}

TEST(DevList, CallerArray) {
  std::vector<tagCFG_DEVLIST_ENTRY> entries(4);
  // The entries belong to the caller: the record carries a pointer, the capacity 4 and a count to
  // be filled in. The vector has to outlive each parse and pack that uses the list.
  tagCFG_DEVLIST_INFO list{entries.data(), 4, 0};
  std::string table = "[";
  for (int i = 0; i < 10; ++i) table += std::string(i ? "," : "") + R"({"DevName":"d)" + std::to_string(i) + R"(","Port":37777})";
  table += "]";
  int retLen = 0;
  ASSERT_EQ(ParseOne("DevList", Reply(table), &list, &retLen), 1);
  // The count tells how many devices the reply held, 10, not how many fitted into the 4 entries.
  // The returned length covers the list record alone and not the entries it points to.
  EXPECT_EQ(list.nRetCount, 10);
  EXPECT_EQ(retLen, static_cast<int>(sizeof list));
  EXPECT_STREQ(entries[3].szDevName, "d3");
  // A bare object is taken as a list of one. Its entry is replaced as a whole, so the "d0" left by
  // the previous parse does not survive.
  ASSERT_EQ(ParseOne("DevList", Reply(R"({"IP":"10.1.1.1"})"), &list), 1);
  EXPECT_EQ(list.nRetCount, 1);
  EXPECT_STREQ(entries[0].szIP, "10.1.1.1");
  EXPECT_STREQ(entries[0].szDevName, "");  // read whole

  // Capacity and count are both 1 now, so one element is written, and it is inside an array
  // although it was read from a bare object.
  list.nMaxCount = 1;
  Json::Value out = ToJson(PackOne("DevList", list));
  ASSERT_TRUE(out.isArray());
  EXPECT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]["IP"].asString(), "10.1.1.1");

  // A list without an array is refused in both directions even though it claims room for 4. A
  // capacity of 0 is refused on reading even though the array is there.
  tagCFG_DEVLIST_INFO none{nullptr, 4, 0};
  EXPECT_EQ(ParseOne("DevList", Reply(table), &none), 0);
  EXPECT_EQ(PackOne("DevList", none), "<fail>");
  list.nMaxCount = 0;
  EXPECT_EQ(ParseOne("DevList", Reply(table), &list), 0);
}

TEST(DevList, EveryMemberOfEveryEntryBothWays) {
  // Each member has a value no other member or entry has, so a swap shows.
  const std::string table =
      R"([{"DevType":"VTO","DevName":"Gate east","IP":"127.0.0.21","Port":37777,"UserName":"alice",)"
      R"("PassWord":"pw-one","DevID":"dev-0101","ParentID":"par-0100"},)"
      R"({"DevType":"VTH","DevName":"Flat 12","IP":"127.0.0.22","Port":37778,"UserName":"bob",)"
      R"("PassWord":"pw-two","DevID":"dev-0202","ParentID":"par-0200"}])";
  std::vector<tagCFG_DEVLIST_ENTRY> entries(2);
  tagCFG_DEVLIST_INFO list{entries.data(), 2, 0};
  ASSERT_EQ(ParseOne("DevList", Reply(table), &list), 1);
  ASSERT_EQ(list.nRetCount, 2);
  // The expected values are spelled out a second time instead of being taken from the table, so
  // the record side is checked independently of the round trip at the end.
  const struct {
    const char* type;
    const char* name;
    const char* ip;
    int port;
    const char* user;
    const char* password;
    const char* id;
    const char* parent;
  } expected[] = {{"VTO", "Gate east", "127.0.0.21", 37777, "alice", "pw-one", "dev-0101", "par-0100"},
                  {"VTH", "Flat 12", "127.0.0.22", 37778, "bob", "pw-two", "dev-0202", "par-0200"}};
  for (int i = 0; i < 2; ++i) {
    const tagCFG_DEVLIST_ENTRY& d = entries[i];
    EXPECT_STREQ(d.szDevType, expected[i].type) << i;
    EXPECT_STREQ(d.szDevName, expected[i].name) << i;
    EXPECT_STREQ(d.szIP, expected[i].ip) << i;
    EXPECT_EQ(d.nPort, expected[i].port) << i;
    EXPECT_STREQ(d.szUserName, expected[i].user) << i;
    EXPECT_STREQ(d.szPassWord, expected[i].password) << i;
    EXPECT_STREQ(d.szDevID, expected[i].id) << i;
    EXPECT_STREQ(d.szParentID, expected[i].parent) << i;
  }
  // Written back, every member is where it was read from.
  EXPECT_EQ(ToJson(PackOne("DevList", list)), ToJson(table));
}

TEST(ShortcutCall, PlacesAndCapacity) {
  std::vector<tagCFG_SHORTCUTCALL_ENTRY> entries(2);
  // The member order differs from the device list: here the capacity comes before the pointer.
  tagCFG_SHORTCUTCALL_INFO list{2, entries.data(), 0};
  ASSERT_EQ(ParseOne("ShortcutCall", Reply(R"([{"CallNumber":"9001","PositionType":"Hospital"},
      {"CallNumber":"9002","PositionType":"hospital"},{"CallNumber":"9003"}])"), &list), 1);
  // Three entries arrive and the count is cut to the capacity of 2, whereas DevList reports the
  // full number.
  EXPECT_EQ(list.nRetNum, 2);
  EXPECT_EQ(entries[0].emPositionType, 3);
  // Place names match by exact case: "Hospital" gives 3 and "hospital" gives 0, which is written
  // back as an empty text.
  EXPECT_EQ(entries[1].emPositionType, 0);
  Json::Value out = ToJson(PackOne("ShortcutCall", list));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0]["PositionType"].asString(), "Hospital");
  EXPECT_EQ(out[1]["PositionType"].asString(), "");
  // A count above the capacity is not cut on writing. The whole table becomes null, and the call
  // still yields text instead of failing.
  list.nRetNum = 3;
  EXPECT_EQ(PackOne("ShortcutCall", list), "null\n");
}
