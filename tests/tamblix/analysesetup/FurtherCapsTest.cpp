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

// Every analyse mode by its own number (any case); an unknown one reads 0.
TEST(AnalyseFurtherCaps, AnalyseModeNamesAtEveryIndex) {
  const struct {
    const char* text;
    int32_t mode;
  } cases[] = {{"RealStream", 0},    {"RecordFileStream", 1}, {"PicFileStream", 2},
               {"RECORDFILESTREAM", 1}, {"PictureStream", 0}, {"", 0}};
  for (const auto& c : cases) {
    int32_t mode = 9;
    ASSERT_TRUE(ParseOne("intelli.getCaps.AnalyseMode",
                         std::string(R"({"params":{"caps":{"AnalyseMode":")") + c.text + "\"}}}", &mode))
        << c.text;
    EXPECT_EQ(mode, c.mode) << c.text;
  }
}

// Each linkage flag alone lands in its own field and no other.
TEST(AnalyseFurtherCaps, HandlerFlagNamesAtEveryIndex) {
  const char* const names[] = {"TimeSectionEnable", "RecordEnable", "AlarmOutEnable", "PtzLinkEnable",
                               "SnapshotEnable",    "MailEnable",   "BeepEnable",     "DejitterEnable",
                               "TipEnable",         "MonitorTourEnable"};
  static_assert(sizeof(EventHandlerCapsInfo) == sizeof names / sizeof names[0] * sizeof(int32_t), "one flag a name");
  for (int i = 0; i < 10; ++i) {
    EventHandlerCapsInfo flags;
    std::memset(&flags, 0x7f, sizeof flags);
    ASSERT_TRUE(ParseOne("capsManager.get&EventManagerEventHandler",
                         std::string(R"({"result":true,"params":{"caps":{")") + names[i] + R"(":true}}})", &flags));
    const int32_t* field = &flags.bTimeSectionEnable;
    for (int k = 0; k < 10; ++k) EXPECT_EQ(field[k], k == i ? 1 : 0) << names[i] << " field " << k;
  }
}
