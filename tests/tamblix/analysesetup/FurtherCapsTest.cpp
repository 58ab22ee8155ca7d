// Audio-analyse rule types, analyse mode, event-manager linkage flags and the
// service list.
#include <gtest/gtest.h>

#include <string>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

TEST(AnalyseFurtherCaps, AudioRulesAndMode) {
  AudioAnalyseCapsInfo caps{};
  int len = 0;
  ASSERT_TRUE(ParseOne(
      "devAudioAnalyse.getCaps",
      R"({"params":{"caps":{"SupportedRules":{"CrossRegionDetection":{},"Unknown":{},"CrossLineDetection":{}}}}})",
      &caps, &len));
  EXPECT_EQ(len, 516);
  ASSERT_EQ(caps.nRuleTypeNum, 3);
  EXPECT_EQ(caps.dwRuleTypes[0], 2);
  EXPECT_EQ(caps.dwRuleTypes[1], 3);
  EXPECT_EQ(caps.dwRuleTypes[2], 0);
  ASSERT_TRUE(ParseOne("devAudioAnalyse.getCaps", R"({"params":{"caps":{"SupportedRules":["a"]}}})", &caps));
  EXPECT_EQ(caps.nRuleTypeNum, 0);
  EXPECT_FALSE(ParseOne("devAudioAnalyse.getCaps", R"({"result":true,"params":{}})", &caps));
  EXPECT_FALSE(ParseOne("devAudioAnalyse.getCaps", R"({"result":false,"params":{"caps":{}}})", &caps));

  int32_t mode = 9;
  ASSERT_TRUE(ParseOne("intelli.getCaps.AnalyseMode", R"({"params":{"caps":{"AnalyseMode":"picFILEstream"}}})", &mode));
  EXPECT_EQ(mode, 2);
  ASSERT_TRUE(ParseOne("intelli.getCaps.AnalyseMode", R"({"params":{"caps":{"AnalyseMode":2}}})", &mode));
  EXPECT_EQ(mode, 0);
}

TEST(AnalyseFurtherCaps, HandlerFlagsAndServices) {
  EventHandlerCapsInfo flags;
  std::memset(&flags, 0x7f, sizeof flags);
  ASSERT_TRUE(ParseOne("capsManager.get&EventManagerEventHandler",
                       R"({"result":true,"params":{"caps":{"MailEnable":1,"BeepEnable":false}}})", &flags));
  EXPECT_EQ(flags.bMailEnable, 1);
  EXPECT_EQ(flags.bBeepEnable, 0);
  EXPECT_EQ(flags.bRecordEnable, 0);
  std::memset(&flags, 0x7f, sizeof flags);
  EXPECT_FALSE(ParseOne("capsManager.get&EventManagerEventHandler", R"({"result":false})", &flags));
  EXPECT_EQ(flags.bMailEnable, 0x7f7f7f7f);

  auto list = Zeroed<ServiceListInfo>(0x41);
  ASSERT_TRUE(ParseOne("system.listService", R"({"params":{}})", list.get()));
  EXPECT_EQ(list->nServiceNum, 0x41414141);  // untouched
  Json::Value reply = J(R"({"params":{"service":["a",null]}})");
  reply["params"]["service"].append(std::string(200, 'b'));
  for (int i = 0; i < 130; ++i) reply["params"]["service"].append("s");
  ASSERT_TRUE(ParseOne("system.listService", Text(reply), list.get()));
  EXPECT_EQ(list->nServiceNum, 127);  // 128 examined, one of them null
  EXPECT_STREQ(list->szServices[0], "a");
  EXPECT_EQ(std::string(list->szServices[1]).size(), 127u);
  EXPECT_FALSE(Parse("system.listService", "{}", list.get(), sizeof(ServiceListInfo) - 1));
}
