/*
 * Converts tables that hold lists: picture-in-picture plans, encryption entries, NVR addresses,
 * lamps and a few status replies. Some records point to arrays that the caller owns, so the test
 * must link the arrays and state their room before parsing; others hold a fixed number of entries
 * inside. Parse and Pack take a byte size that says how many records are passed, and the returned
 * length tells how much was filled. The tests pin what happens to surplus entries, null tables and
 * short buffers, where the converters do not agree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/encode/EncodeRecords.h"

using namespace tamblixtest;

TEST(PicInPic, CallerArraysBothWays) {
  tagCFG_PICINPIC_SMALLPIC pics[2][2] = {};
  tagCFG_PICINPIC_WINDOW windows[2][2] = {};
  tagCFG_PICINPIC_PLAN plans[2][2] = {};
  tagCFG_PICINPIC_INFO r[2] = {};
  for (int i = 0; i < 2; ++i) {
    // Each plan array has room for two and starts with a count of 0. The count must be set before
    // parsing because the converter continues from it.
    r[i] = {2, 0, plans[i]};
    for (int p = 0; p < 2; ++p) {
      plans[i][p].nMaxWindow = 2;
      // Both plans of a record point to the same two windows, and both windows share one picture
      // array. A second plan parsed into the same record would overwrite the first one's windows.
      plans[i][p].pstuWindows = windows[i];
    }
    for (int w = 0; w < 2; ++w) {
      windows[i][w].nMaxSmallPic = 2;
      windows[i][w].pstuSmallPic = pics[i];
    }
  }
  const std::string table = R"({"Extend":[{"Split4":[{"Enable":true,"Channel":3,"DeviceID":"x"}]}],
    "PIP1":[{"Enable":true,"Channel":1,"DeviceID":"dev","SmallPic":[{"DeviceID":"s","Channel":2,"Audio":true,
     "Position":[0,1,100,101]}]},{"Enable":false,"Channel":2,"DeviceID":"d2"}]})";
  int retLen = -1;
  ASSERT_EQ(Parse("PicInPic", Reply(table), r, sizeof r, &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof r));
  ASSERT_EQ(r[0].nPlanNum, 1);  // "Extend" sorts first and uses up one of the two
  // The plan name decides the split mode: "PIP1" gives 1001 and "Split4" gives 4.
  EXPECT_EQ(plans[0][0].nSplitMode, 1001);
  EXPECT_EQ(plans[0][0].nWindowNum, 2);
  EXPECT_EQ(windows[0][0].nSmallPicNum, 1);
  EXPECT_EQ(pics[0][0].nPosition[2], 100);
  EXPECT_EQ(r[1].nPlanNum, 1);
  // The plan inside "Extend" goes to the second record, not to the first.
  EXPECT_EQ(plans[1][0].nSplitMode, 4);

  windows[0][1].nMaxSmallPic = 2;
  Json::Value packed = ToJson(Pack("PicInPic", r, sizeof r));
  EXPECT_EQ(packed["PIP1"][0]["SmallPic"][0]["Position"], ToJson("[0,1,100,101]"));
  EXPECT_EQ(packed["Extend"][0]["Split4"][0]["Channel"], 3);

  // A window without its small-picture array ends that record's text there.
  windows[0][0].pstuSmallPic = nullptr;
  // The size covers one record, so the "Extend" part from r[1] is not packed.
  packed = ToJson(Pack("PicInPic", r, sizeof(tagCFG_PICINPIC_INFO)));
  EXPECT_EQ(packed["PIP1"].size(), 1u);
  EXPECT_FALSE(packed["PIP1"][0].isMember("SmallPic"));

  // Plan counts grow from the caller's value but never past the array.
  r[0].nPlanNum = 2;
  // The count already equals the room of two, so the plan in this reply cannot raise it.
  ASSERT_EQ(Parse("PicInPic", Reply(R"({"PIP1":[]})"), r, sizeof(tagCFG_PICINPIC_INFO), &retLen), 1);
  EXPECT_EQ(r[0].nPlanNum, 2);
  EXPECT_EQ(Parse("PicInPic", "", r, sizeof r), 0);
}

TEST(EncodeEncrypt, EntriesInCallerArray) {
  tagCFG_ENCODEENCRYPT_ENTRY entries[4] = {};
  // The time structure needs its size word filled in by the caller; 28 is the value the converter
  // works with.
  for (auto& e : entries) e.stuTime.dwSize = 28;
  std::strcpy(entries[1].szKey, "keep");
  tagCFG_ENCODEENCRYPT_INFO r{};
  r.pstuEntries = entries;
  // The array has four entries, but the declared room is two. The third entry of the table is
  // dropped.
  r.nMaxEntries = 2;
  const std::string text = R"({"params":{"channel":4,"table":[
    {"EncryptEnable":true,"Type":"AES","Mode":"CBC","Length":128,"Key":"0123456789abcdef","Time":"2024-05-06 07:08:09"},
    {"Type":"SM4","Mode":"XTS","Key":"secret"},{"Type":"AES"}]}})";
  int retLen = 0;
  ASSERT_EQ(ParseOne("EncodeEncrypt", text, &r, &retLen), 1);
  EXPECT_EQ(r.nChannel, 4);
  EXPECT_EQ(r.nEntryNum, 2);
  EXPECT_EQ(entries[0].emMode, 1);
  EXPECT_EQ(entries[0].stuTime.year, 2024);
  // The second entry's Key "secret" does not replace the text put there beforehand, although its
  // Mode is stored.
  EXPECT_STREQ(entries[1].szKey, "keep");
  EXPECT_EQ(entries[1].emMode, 4);
  EXPECT_EQ(ToJson(PackOne("EncodeEncrypt", r))[0],
            ToJson(R"({"EncryptEnable":true,"Key":"0123456789abcdef","Length":128,"Mode":"CBC",)"
                   R"("Time":"2024-05-06 07:08:09","Type":"AES"})"));

  // One object for each entry of the caller's array, whatever the count.
  for (const uint8_t capacity : {3, 4}) {
    r.nMaxEntries = capacity;
    for (const uint8_t count : {0, 1, 4}) {
      r.nEntryNum = count;
      // A count of 4 with a capacity of 3 still gives three objects. The cast makes the failure
      // message print a number, since a uint8_t would be streamed as a character.
      EXPECT_EQ(ToJson(PackOne("EncodeEncrypt", r)).size(), capacity) << int(count);
    }
  }
  // A key time whose size word is not 28 writes no "Time" (never null).
  entries[1].stuTime.dwSize = 0;
  r.nMaxEntries = 2;
  const Json::Value two = ToJson(PackOne("EncodeEncrypt", r));
  EXPECT_EQ(NullMembers(two), std::vector<std::string>{});
  EXPECT_TRUE(two[0].isMember("Time"));
  EXPECT_FALSE(two[1].isMember("Time"));
  r.nMaxEntries = 0;
  EXPECT_EQ(PackOne("EncodeEncrypt", r), "null\n");

  // The channel is reset so that the 6 below proves it is stored even though the missing table
  // makes the parse fail.
  r.nChannel = 0;
  EXPECT_EQ(ParseOne("EncodeEncrypt", R"({"params":{"channel":6}})", &r), 0);
  EXPECT_EQ(r.nChannel, 6);
  // A table that is an object instead of an array is accepted, unlike a missing one.
  EXPECT_EQ(ParseOne("EncodeEncrypt", R"({"params":{"table":{}}})", &r, &retLen), 1);
}

TEST(NvrEncrypt, ChannelFormsAndSizes) {
  tagCFG_NVRENCRYPT_INFO r[2] = {};
  int retLen = 0;
  const std::string two = R"([[{"Enable":true,"NvrAddress":"10.1.1.1","MatchPort":1,"TalkPort":2,"DevID":"A"}],[]])";
  // One record takes 264 bytes, so two channels need 528. The smaller buffer is refused outright,
  // not filled with the first channel alone.
  EXPECT_EQ(Parse("NvrEncrypt", Reply(two), r, 264, &retLen), 0);
  ASSERT_EQ(Parse("NvrEncrypt", Reply(two), r, 528, &retLen), 1);
  EXPECT_EQ(retLen, 528);
  EXPECT_STREQ(r[0].stuEntries[0].szNvrAddress, "10.1.1.1");
  std::string six = "[";
  for (int i = 0; i < 6; ++i) six += std::string(i ? "," : "") + "{\"TalkPort\":" + std::to_string(i) + "}";
  six += "]";
  // A flat list of objects is read as the entries of a single channel. Four of the six fit, and
  // the returned length covers one record although two were offered.
  ASSERT_EQ(Parse("NvrEncrypt", Reply(six), r, 528, &retLen), 1);
  EXPECT_EQ(retLen, 264);
  EXPECT_EQ(r[0].nEntryNum, 4);

  // With channel -1 a single record is packed as a list of channels, with its four entries one
  // level down. With channel 0 the entries themselves form the outer list.
  r[0].nChannel = -1;
  EXPECT_EQ(ToJson(Pack("NvrEncrypt", r, 264))[0].size(), 4u);
  r[0].nChannel = 0;
  EXPECT_EQ(ToJson(Pack("NvrEncrypt", r, 264)).size(), 4u);
  EXPECT_TRUE(ToJson(Pack("NvrEncrypt", r, 264))[0].isObject());
  EXPECT_EQ(ToJson(Pack("NvrEncrypt", r, 528)).size(), 2u);
  retLen = 9;
  // A null table succeeds without touching the returned length, which keeps its 9.
  EXPECT_EQ(Parse("NvrEncrypt", Reply("null"), r, 264, &retLen), 1);
  EXPECT_EQ(retLen, 9);
}

TEST(StroboscopicLamp, BytesAndCounts) {
  tagCFG_STROBOSCOPICLAMP_INFO r{};
  std::string lamps = "[";
  // Ten lamps with nine ports each exceed both limits, and eight of each are kept. Mode 300 does
  // not fit in a byte and becomes 300 - 256 = 44.
  for (int i = 0; i < 10; ++i)
    lamps += std::string(i ? "," : "") + R"({"Mode":300,"Port":[200,1,2,3,4,5,6,7,8],"Frequency":)" + std::to_string(i) + "}";
  lamps += "]";
  ASSERT_EQ(ParseOne("StroboscopicLamp", Reply(lamps), &r), 1);
  EXPECT_EQ(r.nLampNum, 8u);
  EXPECT_EQ(r.stuLamps[0].byMode, 44);
  EXPECT_EQ(r.stuLamps[0].nPortNum, 8u);
  Json::Value packed = ToJson(PackOne("StroboscopicLamp", r));
  EXPECT_EQ(packed.size(), 8u);
  // Ports are stored as signed bytes, so 200 comes back as 200 - 256 = -56.
  EXPECT_EQ(packed[0]["Port"][0], -56);
  EXPECT_EQ(packed[0]["Mode"], 44);
  r.nLampNum = 0;
  EXPECT_EQ(PackOne("StroboscopicLamp", r), "null\n");
  int retLen = 5;
  r.nLampNum = 3;
  // Success does not mean the record was filled: with a null table the old lamp count and the
  // returned length both stay.
  ASSERT_EQ(ParseOne("StroboscopicLamp", Reply("null"), &r, &retLen), 1);
  EXPECT_EQ(retLen, 5);
  EXPECT_EQ(r.nLampNum, 3u);
}

TEST(StatusReplies, DeviceStatusNetCollectionAlarmSlot) {
  tagCFG_DEVICESTATUS_INFO s{};
  ASSERT_EQ(ParseOne("DeviceStatus",
                     R"({"result":false,"DeviceStatus":{"Power":[{"Status":1},{},{"Status":2}],"FAN":[{"RotatoSpeed":900}]}})",
                     &s),
            1);
  // The count covers the entries that have a Status, but each value keeps its own position. The 2
  // sits in slot 2, so the count is not a limit for walking the array.
  EXPECT_EQ(s.nPowerNum, 2);
  EXPECT_EQ(s.byPowerStatus[1], 0);
  EXPECT_EQ(s.byPowerStatus[2], 2);
  EXPECT_EQ(s.nFanNum, 1);

  tagCFG_NETCOLLECTION_INFO n[3] = {};
  int retLen = -1;
  // Here a null table is an error, and the returned length is cleared to 0.
  EXPECT_EQ(Parse("NetCollection", Reply("null"), n, sizeof n, &retLen), 0);
  EXPECT_EQ(retLen, 0);
  // 600 bytes hold two whole records of 260, so the third entry is dropped and 520 is returned.
  ASSERT_EQ(Parse("NetCollection", Reply(R"([{"IP":"1.1.1.1","Port":1},{"IP":"2.2.2.2"},{}])"), n, 600, &retLen), 1);
  EXPECT_EQ(retLen, 520);
  EXPECT_EQ(Pack("NetCollection", n, 260), "{\"IP\":\"1.1.1.1\",\"Port\":1}\n");

  tagCFG_ALARMSLOTBOND_INFO a{};
  ASSERT_EQ(ParseOne("AlarmSlotBond", Reply(R"({"Type":"comm","Channel":2})"), &a), 1);
  EXPECT_EQ(a.emType, 1);
  // An unknown type name gives 0, which is packed as null. The channel is missing from this reply
  // and keeps the 2 from the one before.
  ASSERT_EQ(ParseOne("AlarmSlotBond", Reply(R"({"Type":"Serial"})"), &a), 1);
  EXPECT_EQ(a.emType, 0);
  EXPECT_EQ(PackOne("AlarmSlotBond", a), "{\"Channel\":2,\"Type\":null}\n");
}
