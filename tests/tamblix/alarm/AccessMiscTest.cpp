/*
 * Covers five small access configurations, which look alike but differ in how they treat absent
 * members, null replies and buffer sizes. The tests parse a reply into a record filled beforehand
 * with known values, so that what the reader leaves alone can be told from what it writes, and
 * then pack the record and compare the text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/access/AccessRecords.h"

using namespace alarmtest;

TEST(AccessWorkMode, ModesBothWays) {
  int32_t modes[3] = {9, 9, 9};
  int retLen = 0;
  // Eight bytes hold two modes, so the third entry is not read and modes[2] keeps its 9. The text
  // "clean" is not recognised and gives 0.
  ASSERT_EQ(Parse("AccessWorkMode", Reply(R"([{"Mode":"Decoration"},{"Mode":"clean"},{"Mode":"Normal"}])"), modes, 8, &retLen), 1);
  EXPECT_EQ(retLen, 8);
  EXPECT_EQ(modes[0], 3);
  EXPECT_EQ(modes[1], 0);
  EXPECT_EQ(modes[2], 9);
  ASSERT_EQ(Parse("AccessWorkMode", Reply(R"({"Mode":"Outstanding"})"), modes, 4, &retLen), 1);
  EXPECT_EQ(modes[0], 5);
  EXPECT_EQ(Pack("AccessWorkMode", modes, 4), "{\"Mode\":\"Outstanding\"}\n");
  // Six bytes hold one whole mode and still pack as an object, where AccessControl would switch to
  // an array.
  EXPECT_EQ(Pack("AccessWorkMode", modes, 6), "{\"Mode\":\"Outstanding\"}\n");
  // A mode without a text packs as an empty string; the entry itself stays, so positions in the
  // array do not shift.
  modes[1] = 6;
  EXPECT_EQ(Pack("AccessWorkMode", modes, 8), "[{\"Mode\":\"Outstanding\"},{\"Mode\":\"\"}]\n");
  EXPECT_EQ(Pack("AccessWorkMode", modes, 3), "<fail>");
  EXPECT_EQ(Parse("AccessWorkMode", Reply("null"), modes, 4), 0);
}

TEST(AccessControlTextDisplay, TextsKeptWhenAbsent) {
  tagCFG_ACCESSCONTROLTEXTDISPLAY_INFO t{};
  std::strcpy(t.szOpenFailed, "Denied");
  int retLen = 0;
  ASSERT_EQ(ParseOne("AccessControlTextDisplay", Reply(R"({"OpenSucceed":"Welcome"})"), &t, &retLen), 1);
  EXPECT_EQ(retLen, 64);
  EXPECT_STREQ(t.szOpenSucceed, "Welcome");
  EXPECT_STREQ(t.szOpenFailed, "Denied");
  // A null reply succeeds here and changes neither text, while AccessWorkMode refuses it.
  ASSERT_EQ(ParseOne("AccessControlTextDisplay", Reply("null"), &t, &retLen), 1);
  EXPECT_EQ(PackOne("AccessControlTextDisplay", t), "{\"OpenFailed\":\"Denied\",\"OpenSucceed\":\"Welcome\"}\n");
  EXPECT_EQ(Pack("AccessControlTextDisplay", &t, 63), "<fail>");
}

TEST(SmartHomeSceneList, ArrayAlways) {
  std::vector<tagCFG_SMARTHOMESCENE_INFO> scenes(2);
  int retLen = 0;
  ASSERT_EQ(Parse("SmartHomeSceneList", Reply(R"([{"SceneID":"s1","Name":"Night"},{"SceneID":"s2"},{"SceneID":"s3"}])"),
                  scenes.data(), 2 * 164, &retLen),
            1);
  EXPECT_EQ(retLen, 328);
  EXPECT_STREQ(scenes[1].szSceneID, "s2");
  // A single scene still packs as an array, unlike the other records of these tests.
  const std::string one = Pack("SmartHomeSceneList", scenes.data(), 164);
  EXPECT_EQ(one, "[{\"Name\":\"Night\",\"SceneID\":\"s1\"}]\n");
  // With room for exactly the text's length the final newline is dropped; with one byte less the
  // call fails.
  EXPECT_EQ(Pack("SmartHomeSceneList", scenes.data(), 164, static_cast<uint32_t>(one.size())),
            one.substr(0, one.size() - 1));
  EXPECT_EQ(Pack("SmartHomeSceneList", scenes.data(), 164, static_cast<uint32_t>(one.size() - 1)), "<fail>");
  // Too small for a scene gives null, but a size of zero fails, the reverse of what a reader of
  // the AccessControl tests might expect for zero.
  EXPECT_EQ(Pack("SmartHomeSceneList", scenes.data(), 100), "null\n");
  EXPECT_EQ(Pack("SmartHomeSceneList", scenes.data(), 0), "<fail>");
}

TEST(AccessOEMSettings, IntegratorBlock) {
  tagCFG_ACCESSOEMSETTINGS_INFO r;
  // Filling with 0x5A instead of zero shows which bytes the reader sets: an absent goldService
  // becomes 0, while byReserved2 keeps the pattern.
  std::memset(&r, 0x5A, sizeof r);
  ASSERT_EQ(ParseOne("AccessOEMSettings", Reply(R"({"Corporation":"ACME","SuiteNumber":12,"OEMData":{"zoneno":"1234567",
      "eGuardArea":"7","eGuardType":"3","corpId":"C-1","lstModTime":"2024-01-02 03:04:05"}})"), &r), 1);
  // Seven digits came in and five are kept. The guard type "3" is outside what is accepted and
  // reads 0, as does the area "17" further down.
  EXPECT_STREQ(r.szZoneNo, "12345");
  EXPECT_EQ(r.emGuardArea, 7);
  EXPECT_EQ(r.emGuardType, 0);
  EXPECT_EQ(r.nGoldService, 0);
  EXPECT_EQ(r.byReserved2, 0x5A);  // bytes between the fields are not touched
  Json::Value out = ToJson(PackOne("AccessOEMSettings", r));
  EXPECT_EQ(out["OEMData"]["eGuardArea"].asString(), "7");
  EXPECT_EQ(out["OEMData"]["goldService"].asInt(), 0);
  // Starts as a copy of r, so bytes the reader skips are equal from the outset and the comparison
  // tests just the fields it writes.
  tagCFG_ACCESSOEMSETTINGS_INFO again = r;
  ASSERT_EQ(ParseOne("AccessOEMSettings", Reply(JsonWriteText(out)), &again), 1);
  EXPECT_EQ(std::memcmp(&again, &r, sizeof r), 0);
  r.nGoldService = -1;
  EXPECT_FALSE(ToJson(PackOne("AccessOEMSettings", r))["OEMData"].isMember("goldService"));
  ASSERT_EQ(ParseOne("AccessOEMSettings", Reply(R"({"OEMData":{"eGuardArea":"17"}})"), &r), 1);
  EXPECT_EQ(r.emGuardArea, 0);
  EXPECT_EQ(ParseOne("AccessOEMSettings", Reply("null"), &r), 0);
}

TEST(RecordFinderCaps, PageSize) {
  int32_t size = 3;
  int retLen = 0;
  // Without "result":true the reply fails, though the value is there. With it, empty caps succeed
  // and leave the caller's 3.
  EXPECT_EQ(ParseOne("RecordFinder.getCaps", std::string(R"({"params":{"caps":{"MaxPageSize":100}}})"), &size), 0);
  ASSERT_EQ(ParseOne("RecordFinder.getCaps", std::string(R"({"result":true,"params":{"caps":{}}})"), &size, &retLen), 1);
  EXPECT_EQ(retLen, 4);
  EXPECT_EQ(size, 3);
  ASSERT_EQ(ParseOne("RecordFinder.getCaps", std::string(R"({"result":true,"params":{"caps":{"MaxPageSize":100}}})"), &size), 1);
  EXPECT_EQ(size, 100);
}
