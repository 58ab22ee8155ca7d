/*
 * Checks the general and basic settings of a video-talk phone by reading JSON into a record,
 * packing it again and comparing both sides. The first two tests cover partial input, null tables,
 * key spellings and limits on counts and buffers. The last one gives numbers and switches
 * distinguishable values over four reads, so that a swapped pair of members shows up. Records are
 * seeded or reused between calls where a test has to prove that a member is kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/videotalk/VideoTalkRecords.h"

using namespace alarmtest;

TEST(VideoTalkPhoneGeneral, ReplyBothWays) {
  using General = tagCFG_VIDEOTALKPHONEGENERAL_INFO;
  auto g = Zeroed<General>();
  // These two values are planted before the parse to show that it merges into the record: the
  // reply has no third TimeLimit and no hour for the start time, so both must still be there
  // afterwards.
  g->stuTimeLimit[2].nMaxRingingTime = 99;
  g->stuDisableRingStartTime.hour = 7;
  ASSERT_EQ(ParseOne("VideoTalkPhoneGeneral", Reply(R"({"RingFile":"ring.wav","RingVolume":80,
      "DisableRingStartTime":"2024-01-02","DisableRingEndTime":"2024-01-02 06:30:00",
      "TimeLimit":[{"MaxRingingTime":30,"MaxLeaveWordTime":-5},{"MaxConnectingTime":60}],"SnapEnable":true,
      "ZdhRingVolume":3,"PublishInfoOverlayingEnable":true})"), g.get()), 1);
  EXPECT_STREQ(g->szRingFile, "ring.wav");
  // The parser fills dwSize itself when it reads a time. The packer depends on it, as the check
  // with dwSize 0 below shows.
  EXPECT_EQ(g->stuDisableRingStartTime.dwSize, 28);
  EXPECT_EQ(g->stuDisableRingStartTime.day, 2);
  EXPECT_EQ(g->stuDisableRingStartTime.hour, 7);  // the text held no time
  EXPECT_EQ(g->stuDisableRingEndTime.minute, 30);
  // The member is unsigned, so -5 is stored as 0 and does not wrap to a huge number.
  EXPECT_EQ(g->stuTimeLimit[0].nMaxLeaveWordTime, 0u);
  EXPECT_EQ(g->stuTimeLimit[1].nMaxConnectingTime, 60);
  EXPECT_EQ(g->stuTimeLimit[2].nMaxRingingTime, 99);
  Json::Value out = ToJson(PackOne("VideoTalkPhoneGeneral", *g));
  // All three TimeLimit slots are written although the reply held two. The planted 99 and hour 7
  // thus reach the JSON, which lets the second read match byte for byte.
  EXPECT_EQ(out["TimeLimit"].size(), 3u);
  EXPECT_EQ(out["DisableRingEndTime"].asString(), "2024-01-02 06:30:00");
  auto again = ParsedAs<General>("VideoTalkPhoneGeneral", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), g.get(), sizeof(General)), 0);
  // A time whose dwSize is 0 counts as unset: its key stays in the table with a null value and is
  // not dropped.
  g->stuDisableRingEndTime.dwSize = 0;
  out = ToJson(PackOne("VideoTalkPhoneGeneral", *g));
  EXPECT_TRUE(out.isMember("DisableRingEndTime") && out["DisableRingEndTime"].isNull());

  int retLen = 5;
  // A null table succeeds here without touching the length, so the caller's 5 remains. Callers
  // cannot take retLen as written just because the result is 1.
  ASSERT_EQ(ParseOne("VideoTalkPhoneGeneral", Reply("null"), g.get(), &retLen), 1);
  EXPECT_EQ(retLen, 5);
  EXPECT_EQ(ParseOne("VideoTalkPhoneGeneral", Reply("{}", "false"), g.get()), 0);
}

TEST(VideoTalkPhoneBasic, SwitchesSurviveReadThenWrite) {
  using Basic = tagCFG_VIDEOTALKPHONEBASIC_INFO;
  std::string numbers = "[";
  // Gives 20 numbers, "800" to "8019", which is four more than the record keeps.
  for (int i = 0; i < 20; ++i) numbers += std::string(i ? "," : "") + "\"80" + std::to_string(i) + "\"";
  numbers += "]";
  // Both spellings of the three switches read.
  for (const char* blank : {"", " "}) {
    // The blank goes after the names of three switches, so the first pass sends "EachCallEnable"
    // and the second "EachCallEnable ". "AlarmOutputEnable " has its trailing space in both
    // passes.
    const std::string b(blank);
    auto r = ParsedAs<Basic>("VideoTalkPhoneBasic", R"({"AlarmOutputEnable ":true,"NoAnswerTransferPlatformEnable)" + b +
                                                        R"(":true,"EachCallEnable)" + b + R"(":true,"AutoAnswer":{"Enable)" +
                                                        b + R"(":true,"InviteNumberList":)" + numbers +
                                                        R"(},"ZDOCallSound":"bell.wav","EnableCall":true})");
    EXPECT_EQ(r->bNoAnswerTransferPlatformEnable, 1) << '"' << blank << '"';
    EXPECT_EQ(r->bEachCallEnable, 1);
    EXPECT_EQ(r->bAutoAnswerEnable, 1);
    EXPECT_EQ(r->nInviteNumberCount, 16);
    Json::Value out = ToJson(PackOne("VideoTalkPhoneBasic", *r));
    // The packer uses one spelling per key whatever was read: this one with the trailing space,
    // EachCallEnable without it. Tidying the space away in either place would break this check.
    EXPECT_TRUE(out["AlarmOutputEnable "].asBool());
    EXPECT_TRUE(out["EachCallEnable"].asBool());
    auto again = ParsedAs<Basic>("VideoTalkPhoneBasic", JsonWriteText(out));
    EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof(Basic)), 0);
    r->nInviteNumberCount = 20;
    EXPECT_EQ(ToJson(PackOne("VideoTalkPhoneBasic", *r))["AutoAnswer"]["InviteNumberList"].size(), 16u);
  }
  std::vector<unsigned char> small(100, 0);
  // 100 bytes is no full record, and the packer answers with a null table instead of failing. That
  // text is five characters long, so with its terminator it needs a buffer of 6, and 5 fails.
  EXPECT_EQ(Pack("VideoTalkPhoneBasic", small.data(), 100), "null\n");
  EXPECT_EQ(Pack("VideoTalkPhoneBasic", small.data(), 100, 6), "null\n");
  EXPECT_EQ(Pack("VideoTalkPhoneBasic", small.data(), 100, 5), "<fail>");
}

// Every number its own, and the switches coded in binary over four reads so
// that any two of them differ in one: each member comes back where it went in.
TEST(VideoTalkPhone, EveryMemberKeepsItsOwnPlace) {
  // The position in this list is the switch's code, counted from 1. The checks below rely on it:
  // SilenceEnable is the fourth and LocalVideoEnable the ninth, so reordering the names means
  // changing those numbers.
  const char* const generalSwitches[] = {"SnapEnable", "RingSoundEnable", "LeaveMsgSoundEnable", "SilenceEnable",
                                         "TalkRecordUpload", "RemoteControl", "LeaveMessageEnable",
                                         "LeaveMessageUpload", "LocalVideoEnable", "PublishInfoOverlayingEnable"};
  const char* const basicSwitches[] = {"AlarmOutputEnable ", "NoAnswerTransferPlatformEnable", "EachCallEnable",
                                       "ZDOCallSoundEnable", "EnableCall"};
  for (int bit = 0; bit < 4; ++bit) {
    const int k = bit + 1;  // every number differs between reads too
    Json::Value g(Json::objectValue);
    g["RingFile"] = "ring" + std::to_string(k) + ".wav";
    // The single numbers run from 10 * k + 1 to 10 * k + 8 and the time limits start above 100, so
    // no two of them meet within a read. With k = 2 they are 21 to 28 and 211 to 233.
    g["RingVolume"] = 10 * k + 1;
    g["TalkVolume"] = 10 * k + 2;
    g["DisableRingStartTime"] = "2024-01-0" + std::to_string(k) + " 06:3" + std::to_string(k) + ":00";
    g["DisableRingEndTime"] = "2024-02-0" + std::to_string(k) + " 07:4" + std::to_string(k) + ":00";
    for (int i = 0; i < 3; ++i) {
      g["TimeLimit"][i]["MaxRingingTime"] = 100 * k + 10 * i + 1;
      g["TimeLimit"][i]["MaxConnectingTime"] = 100 * k + 10 * i + 2;
      g["TimeLimit"][i]["MaxLeaveWordTime"] = 100 * k + 10 * i + 3;
    }
    g["MaxMonitorTime"] = 10 * k + 3;
    g["MaxRecordTime"] = 10 * k + 4;
    g["ZdhRingFile"] = "zdh" + std::to_string(k) + ".wav";
    g["ZdhRingVolume"] = 10 * k + 5;
    g["MaxMonitorIPCTime"] = 10 * k + 6;
    g["ReviseTime"] = 10 * k + 7;
    g["SnapShotCount"] = 10 * k + 8;
    // Read number bit sends that bit of each code. Code 4 (binary 0100) is true in the third read
    // alone, code 9 (1001) in the first and the last. Codes start at 1 so that each switch is true
    // at least once; a code above 15 would need a fifth read.
    for (int i = 0; i < 10; ++i) g[generalSwitches[i]] = (((i + 1) >> bit) & 1) != 0;
    using General = tagCFG_VIDEOTALKPHONEGENERAL_INFO;
    auto general = ParsedAs<General>("VideoTalkPhoneGeneral", JsonWriteText(g));
    EXPECT_EQ(ToJson(PackOne("VideoTalkPhoneGeneral", *general)), g) << JsonWriteText(g);
    EXPECT_EQ(general->nTalkVolume, 10 * k + 2);
    EXPECT_EQ(general->stuTimeLimit[1].nMaxConnectingTime, 100 * k + 12);
    EXPECT_EQ(general->nReviseTime, static_cast<uint32_t>(10 * k + 7));
    EXPECT_EQ(general->bSilenceEnable, (4 >> bit) & 1);
    EXPECT_EQ(general->bLocalVideoEnable, (9 >> bit) & 1);

    Json::Value b(Json::objectValue);
    for (int i = 0; i < 5; ++i) b[basicSwitches[i]] = (((i + 1) >> bit) & 1) != 0;
    // The nested switch takes the next free code, 6, after the five in the list, so it too differs
    // from each of the others in some read.
    b["AutoAnswer"]["Enable"] = ((6 >> bit) & 1) != 0;
    b["AutoAnswer"]["InviteNumberList"][0] = "80" + std::to_string(k);
    b["AutoAnswer"]["InviteNumberList"][1] = "90" + std::to_string(k);
    b["ZDOCallSound"] = "bell" + std::to_string(k) + ".wav";
    using Basic = tagCFG_VIDEOTALKPHONEBASIC_INFO;
    auto basic = ParsedAs<Basic>("VideoTalkPhoneBasic", JsonWriteText(b));
    EXPECT_EQ(ToJson(PackOne("VideoTalkPhoneBasic", *basic)), b) << JsonWriteText(b);
    EXPECT_EQ(basic->bNoAnswerTransferPlatformEnable, (2 >> bit) & 1);
    EXPECT_EQ(basic->bEachCallEnable, (3 >> bit) & 1);
    EXPECT_EQ(basic->bAutoAnswerEnable, (6 >> bit) & 1);
  }
}
