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
  g->stuTimeLimit[2].nMaxRingingTime = 99;
  g->stuDisableRingStartTime.hour = 7;
  ASSERT_EQ(ParseOne("VideoTalkPhoneGeneral", Reply(R"({"RingFile":"ring.wav","RingVolume":80,
      "DisableRingStartTime":"2024-01-02","DisableRingEndTime":"2024-01-02 06:30:00",
      "TimeLimit":[{"MaxRingingTime":30,"MaxLeaveWordTime":-5},{"MaxConnectingTime":60}],"SnapEnable":true,
      "ZdhRingVolume":3,"PublishInfoOverlayingEnable":true})"), g.get()), 1);
  EXPECT_STREQ(g->szRingFile, "ring.wav");
  EXPECT_EQ(g->stuDisableRingStartTime.dwSize, 28);
  EXPECT_EQ(g->stuDisableRingStartTime.day, 2);
  EXPECT_EQ(g->stuDisableRingStartTime.hour, 7);  // the text held no time
  EXPECT_EQ(g->stuDisableRingEndTime.minute, 30);
  EXPECT_EQ(g->stuTimeLimit[0].nMaxLeaveWordTime, 0u);
  EXPECT_EQ(g->stuTimeLimit[1].nMaxConnectingTime, 60);
  EXPECT_EQ(g->stuTimeLimit[2].nMaxRingingTime, 99);
  Json::Value out = ToJson(PackOne("VideoTalkPhoneGeneral", *g));
  EXPECT_EQ(out["TimeLimit"].size(), 3u);
  EXPECT_EQ(out["DisableRingEndTime"].asString(), "2024-01-02 06:30:00");
  auto again = ParsedAs<General>("VideoTalkPhoneGeneral", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), g.get(), sizeof(General)), 0);
  g->stuDisableRingEndTime.dwSize = 0;
  out = ToJson(PackOne("VideoTalkPhoneGeneral", *g));
  EXPECT_TRUE(out.isMember("DisableRingEndTime") && out["DisableRingEndTime"].isNull());

  int retLen = 5;
  ASSERT_EQ(ParseOne("VideoTalkPhoneGeneral", Reply("null"), g.get(), &retLen), 1);
  EXPECT_EQ(retLen, 5);
  EXPECT_EQ(ParseOne("VideoTalkPhoneGeneral", Reply("{}", "false"), g.get()), 0);
}

TEST(VideoTalkPhoneBasic, SwitchesSurviveReadThenWrite) {
  using Basic = tagCFG_VIDEOTALKPHONEBASIC_INFO;
  std::string numbers = "[";
  for (int i = 0; i < 20; ++i) numbers += std::string(i ? "," : "") + "\"80" + std::to_string(i) + "\"";
  numbers += "]";
  // Both spellings of the three switches read.
  for (const char* blank : {"", " "}) {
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
    EXPECT_TRUE(out["AlarmOutputEnable "].asBool());
    EXPECT_TRUE(out["EachCallEnable"].asBool());
    auto again = ParsedAs<Basic>("VideoTalkPhoneBasic", JsonWriteText(out));
    EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof(Basic)), 0);
    r->nInviteNumberCount = 20;
    EXPECT_EQ(ToJson(PackOne("VideoTalkPhoneBasic", *r))["AutoAnswer"]["InviteNumberList"].size(), 16u);
  }
  std::vector<unsigned char> small(100, 0);
  EXPECT_EQ(Pack("VideoTalkPhoneBasic", small.data(), 100), "null\n");
  EXPECT_EQ(Pack("VideoTalkPhoneBasic", small.data(), 100, 6), "null\n");
  EXPECT_EQ(Pack("VideoTalkPhoneBasic", small.data(), 100, 5), "<fail>");
}
