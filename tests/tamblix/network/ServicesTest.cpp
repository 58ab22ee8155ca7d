// Panel address, RTSP, STP, low-rate wireless capabilities, mail and mobile
// messaging: both directions, round trips and the variants each one takes.
#include <gtest/gtest.h>

#include <memory>

#include "ConverterKit.h"
#include "convert/network/ServiceRecords.h"

using namespace tamblixtest;

namespace {


TEST(NetworkServices, AioAppConfigCutsAndRoundTrips) {
  tagCFG_AIOAPPCONFIG_INFO r;
  int ret = -1;
  ASSERT_EQ(ParseOne("AIOAppConfig", Reply(R"({"Address":"192.168.100.200.abcde"})"), &r, &ret), 1);
  EXPECT_STREQ(r.szAddress, "192.168.100.200");  // 15 of 20
  EXPECT_EQ(ret, 16);
  ret = -1;
  ASSERT_EQ(ParseOne("AIOAppConfig", Reply("null"), &r, &ret), 1);
  EXPECT_EQ(ret, 16);
  EXPECT_STREQ(r.szAddress, "");
  std::strcpy(r.szAddress, "10.0.0.9");
  const std::string text = PackOne("AIOAppConfig", r);
  EXPECT_EQ(text, "{\"Address\":\"10.0.0.9\"}\n");
  tagCFG_AIOAPPCONFIG_INFO back;
  ASSERT_EQ(ParseOne("AIOAppConfig", Reply(text), &back), 1);
  EXPECT_STREQ(back.szAddress, "10.0.0.9");
  EXPECT_EQ(Pack("AIOAppConfig", &r, 15), "null\n");
  EXPECT_EQ(ParseOne("AIOAppConfig", "", &r), 0);
}

TEST(NetworkServices, RtspKeepsCallerSizeAndIgnoresResult) {
  unsigned char buf[28];
  std::memset(buf, 0x77, sizeof buf);
  uint32_t small = 8;
  std::memcpy(buf, &small, 4);
  int ret = -1;
  const char* table = R"({"Enable":true,"Port":554,"RTP":{"StartPort":20000,"EndPort":40000},
                          "RtspOverHttp":{"Enable":1,"Port":8554}})";
  ASSERT_EQ(Parse("RTSP", Reply(table, "false"), buf, sizeof buf, &ret), 1);
  tagCFG_RTSP_INFO r;
  std::memcpy(&r, buf, sizeof r);
  EXPECT_EQ(r.dwSize, 8u);
  EXPECT_EQ(r.bEnable, 1);
  EXPECT_EQ(r.nPort, 554);
  EXPECT_EQ(r.nRtpStartPort, 20000);
  EXPECT_EQ(r.nRtpEndPort, 40000);
  EXPECT_EQ(r.bHttpEnable, 1);
  EXPECT_EQ(r.nHttpPort, 8554);
  EXPECT_EQ(ret, 28);
  // Not JSON: the fields are cleared and the parse fails.
  ret = -1;
  EXPECT_EQ(Parse("RTSP", "nope", buf, sizeof buf, &ret), 0);
  std::memcpy(&r, buf, sizeof r);
  EXPECT_EQ(r.nPort, 0);
  EXPECT_EQ(ret, -1);
  EXPECT_EQ(Parse("RTSP", Reply("{}"), buf, 27, &ret), 0);

  // An older, shorter record packs its missing fields as 0.
  tagCFG_RTSP_INFO old{12, 1, 554, 7, 8, 1, 9};
  Json::Value v = ParseJson(PackOne("RTSP", old));
  EXPECT_EQ(v["Enable"], true);
  EXPECT_EQ(v["Port"], 554);
  EXPECT_EQ(v["RTP"]["StartPort"], 0);
  EXPECT_EQ(v["RtspOverHttp"]["Port"], 0);
  tagCFG_RTSP_INFO full{28, 1, 554, 7, 8, 1, 9};
  tagCFG_RTSP_INFO back{28};
  ASSERT_EQ(ParseOne("RTSP", Reply(PackOne("RTSP", full)), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &full, sizeof full), 0);
}

TEST(NetworkServices, StpAndLowRateCaps) {
  tagCFG_STP_INFO stp{5};
  int ret = -1;
  ASSERT_EQ(ParseOne("STP", Reply("{}"), &stp, &ret), 1);
  EXPECT_EQ(stp.bEnable, 5);  // absent: kept
  EXPECT_EQ(ret, 4);
  ASSERT_EQ(ParseOne("STP", Reply(R"({"Enable":true})"), &stp), 1);
  EXPECT_EQ(stp.bEnable, 1);
  EXPECT_EQ(PackOne("STP", stp), "{\"Enable\":true}\n");
  EXPECT_EQ(Pack("STP", &stp, 3), "<fail>");

  tagCFG_LOWRATEWPANGETCAPS_INFO caps{};
  const std::string reply = R"({"result":true,"params":{"caps":{"MaxPageSize":64,"433GatewayCount":3}}})";
  EXPECT_EQ(Parse("LowRateWPAN.getCaps", reply, &caps, 7, &ret), 0);
  ASSERT_EQ(ParseOne("LowRateWPAN.getCaps", reply, &caps, &ret), 1);
  EXPECT_EQ(caps.nMaxPageSize, 64u);
  EXPECT_EQ(caps.n433GatewayCount, 3u);
  EXPECT_EQ(ret, 8);
  EXPECT_EQ(Pack("LowRateWPAN.getCaps", &caps, sizeof caps), "<fail>");  // parse only
}

TEST(NetworkServices, EmailBothDirections) {
  auto r = Filled<tagCFG_EMAIL_INFO>(0x44);
  std::string receivers;
  for (int i = 0; i < 120; ++i) receivers += (i ? ",\"r" : "\"r") + std::to_string(i) + "@x\"";
  const std::string table = R"({"Enable":true,"SslEnable":false,"Address":"mail.example","Port":465,
      "UserName":"u","Password":"p","Anonymous":0,"SendAddress":"cam@x","Title":"Alarm",
      "Receivers":[)" + receivers + R"(],"AttachEnable":true,"SendInterv":30,"Authentication":true})";
  int ret = -1;
  ASSERT_EQ(ParseOne("Email", Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(ret, 26548);
  EXPECT_EQ(r->nRetReciversNum, 100);
  EXPECT_STREQ(r->szReceivers[99], "r99@x");
  EXPECT_EQ(r->abHealthReport, 0);  // absent
  EXPECT_EQ(r->bOnlyAttachment, 0);  // the buffer is cleared
  EXPECT_EQ(r->nPort, 465);

  r->bSslEnable = 2;       // only exactly 1 is on
  r->bAuthentication = 2;  // any non-zero is on
  Json::Value v = ParseJson(PackOne("Email", *r));
  EXPECT_EQ(v["SslEnable"], false);
  EXPECT_EQ(v["Authentication"], true);
  EXPECT_EQ(v["Receivers"].size(), 100u);
  EXPECT_FALSE(v.isMember("HealthReport"));

  r->nRetReciversNum = 0;
  std::memset(r->szReceivers, 0, sizeof r->szReceivers);  // not packed without a count
  r->abHealthReport = 1;
  r->bHealthReportEnable = 1;
  r->nHealthReportInterval = 60;
  r->bSslEnable = 1;
  r->bAuthentication = 1;
  const std::string text = PackOne("Email", *r);
  v = ParseJson(text);
  EXPECT_FALSE(v.isMember("Receivers"));
  EXPECT_EQ(v["HealthReport"]["Interval"], 60);
  auto back = Filled<tagCFG_EMAIL_INFO>();
  ASSERT_EQ(ParseOne("Email", Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);
  EXPECT_EQ(Pack("Email", r.get(), sizeof *r - 1), "<fail>");
}

TEST(NetworkServices, MobileKeepsAbsentBlocksAndPacksNulls) {
  auto r = Filled<tagCFG_MOBILE_INFO>();
  r->bActivationEnable = 1;
  r->nCallerNum = 1;
  std::strcpy(r->szCallers[0], "555");
  const char* table = R"({"EventMessageSending":{"Enable":true,"Type":"sms","Title":"t","Receivers":["1","2"]}})";
  int ret = -1;
  ASSERT_EQ(ParseOne("Mobile", Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(ret, 5212);
  EXPECT_EQ(r->emSendType, 0);  // lower case is no type
  EXPECT_EQ(r->nReceiverNum, 2);
  EXPECT_EQ(r->bActivationEnable, 1);  // no "DialInActivation": kept
  EXPECT_STREQ(r->szCallers[0], "555");

  Json::Value v = ParseJson(PackOne("Mobile", *r));
  EXPECT_TRUE(v["EventMessageSending"]["Type"].isNull());
  EXPECT_EQ(v["DialInActivation"]["Callers"], ParseJson(R"(["555"])"));

  auto empty = Filled<tagCFG_MOBILE_INFO>();
  empty->emSendType = 2;
  empty->emActivationMode = 2;
  empty->emRule = 1;
  const std::string text = PackOne("Mobile", *empty);
  v = ParseJson(text);
  EXPECT_EQ(v["EventMessageSending"]["Receivers"], Json::Value(Json::arrayValue));
  EXPECT_EQ(v["DialInActivation"]["Callers"], Json::Value(Json::arrayValue));
  auto back = Filled<tagCFG_MOBILE_INFO>();
  ASSERT_EQ(ParseOne("Mobile", Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), empty.get(), sizeof *empty), 0);
}

}  // namespace
