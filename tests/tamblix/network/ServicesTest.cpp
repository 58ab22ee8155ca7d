// Panel address, RTSP, STP, low-rate wireless capabilities, mail and mobile
// messaging: both directions, round trips and the variants each one takes.
#include <gtest/gtest.h>

#include <memory>

#include "ConverterKit.h"
#include "convert/network/ServiceRecords.h"

using namespace tamblixtest;

namespace {


// Runs one address record through a parse that cuts, a parse of a null table and a round trip. The
// reported length is 16, the size of the whole record, however short the text is.
TEST(NetworkServices, AioAppConfigCutsAndRoundTrips) {
  tagCFG_AIOAPPCONFIG_INFO r;
  int ret = -1;
  ASSERT_EQ(ParseOne("AIOAppConfig", Reply(R"({"Address":"192.168.100.200.abcde"})"), &r, &ret), 1);
  EXPECT_STREQ(r.szAddress, "192.168.100.200");  // 15 of 20
  EXPECT_EQ(ret, 16);
  // Reset so that the 16 below must come from this call. A null table counts as success here and
  // empties the address left by the first parse.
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
  // One byte under the 16-byte record. This converter answers with a JSON null, where STP and
  // Email below give "<fail>" for a short buffer.
  EXPECT_EQ(Pack("AIOAppConfig", &r, 15), "null\n");
  // An empty reply text fails, unlike a proper reply whose table is null.
  EXPECT_EQ(ParseOne("AIOAppConfig", "", &r), 0);
}

// Uses a raw 28-byte buffer so that the size word and the buffer length passed to the parse can
// disagree. The parse checks the length, fills the fields and leaves the size word as it found it.
TEST(NetworkServices, RtspKeepsCallerSizeAndIgnoresResult) {
  unsigned char buf[28];
  // A field the parse skipped would read 0x77777777, so each value checked below must have been
  // written.
  std::memset(buf, 0x77, sizeof buf);
  // A size of 8 covers only dwSize and bEnable, yet the fields behind them are still expected to
  // be filled. In this direction the size word does not limit the writing.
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
  // The nested Enable arrives as the number 1 and the outer one as true; both read as 1.
  EXPECT_EQ(r.bHttpEnable, 1);
  EXPECT_EQ(r.nHttpPort, 8554);
  EXPECT_EQ(ret, 28);
  // Not JSON: the fields are cleared and the parse fails.
  ret = -1;
  EXPECT_EQ(Parse("RTSP", "nope", buf, sizeof buf, &ret), 0);
  std::memcpy(&r, buf, sizeof r);
  // The port was 554 after the parse above, so 0 shows that a failing parse has already changed
  // the record. The reported length, in contrast, stays untouched.
  EXPECT_EQ(r.nPort, 0);
  EXPECT_EQ(ret, -1);
  // One byte below the 28 needed, so even a well-formed empty table is refused.
  EXPECT_EQ(Parse("RTSP", Reply("{}"), buf, 27, &ret), 0);

  // An older, shorter record packs its missing fields as 0.
  tagCFG_RTSP_INFO old{12, 1, 554, 7, 8, 1, 9};
  // A size of 12 ends after dwSize, bEnable and nPort, three words of 4 bytes. The start port
  // holds 7 in memory but lies past that end, so the text shows 0.
  Json::Value v = ParseJson(PackOne("RTSP", old));
  EXPECT_EQ(v["Enable"], true);
  EXPECT_EQ(v["Port"], 554);
  EXPECT_EQ(v["RTP"]["StartPort"], 0);
  EXPECT_EQ(v["RtspOverHttp"]["Port"], 0);
  tagCFG_RTSP_INFO full{28, 1, 554, 7, 8, 1, 9};
  // The parse never sets dwSize, as seen above with 8, so this record needs its 28 beforehand for
  // the byte comparison to match in the first word.
  tagCFG_RTSP_INFO back = Sized<tagCFG_RTSP_INFO>();
  ASSERT_EQ(ParseOne("RTSP", Reply(PackOne("RTSP", full)), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &full, sizeof full), 0);
}

TEST(NetworkServices, StpAndLowRateCaps) {
  // 5 is neither off nor on, so finding it again after an empty table shows that the field was
  // left alone and not rewritten.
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
  // The numbers sit under params.caps, so the reply is spelled out here. The record is two 4-byte
  // numbers, which makes the 7 bytes offered first one too few.
  const std::string reply = R"({"result":true,"params":{"caps":{"MaxPageSize":64,"433GatewayCount":3}}})";
  EXPECT_EQ(Parse("LowRateWPAN.getCaps", reply, &caps, 7, &ret), 0);
  ASSERT_EQ(ParseOne("LowRateWPAN.getCaps", reply, &caps, &ret), 1);
  EXPECT_EQ(caps.nMaxPageSize, 64u);
  EXPECT_EQ(caps.n433GatewayCount, 3u);
  EXPECT_EQ(ret, 8);
  EXPECT_EQ(Pack("LowRateWPAN.getCaps", &caps, sizeof caps), "<fail>");  // parse only
}

// Starts with more receivers than the record holds, then checks how each switch packs, and ends
// with a byte-for-byte round trip of an adjusted record.
TEST(NetworkServices, EmailBothDirections) {
  auto r = Filled<tagCFG_EMAIL_INFO>(0x44);
  std::string receivers;
  // Every item but the first brings its own comma, giving "r0@x","r1@x" and so on up to r119, 20
  // more than the 100 places.
  for (int i = 0; i < 120; ++i) receivers += (i ? ",\"r" : "\"r") + std::to_string(i) + "@x\"";
  const std::string table = R"({"Enable":true,"SslEnable":false,"Address":"mail.example","Port":465,
      "UserName":"u","Password":"p","Anonymous":0,"SendAddress":"cam@x","Title":"Alarm",
      "Receivers":[)" + receivers + R"(],"AttachEnable":true,"SendInterv":30,"Authentication":true})";
  int ret = -1;
  ASSERT_EQ(ParseOne("Email", Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(ret, 26548);
  // The count tells how many were stored, not the 120 sent; the last place, 99, holds r99@x.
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
  // With abHealthReport at 0 the whole block is left out, not written as null or as zeros.
  EXPECT_FALSE(v.isMember("HealthReport"));

  r->nRetReciversNum = 0;
  std::memset(r->szReceivers, 0, sizeof r->szReceivers);  // not packed without a count
  r->abHealthReport = 1;
  r->bHealthReportEnable = 1;
  r->nHealthReportInterval = 60;
  // Both switches held 2, which a round trip cannot return: one would pack as false, the other as
  // true and read back as 1. Setting them to 1 lets the comparison at the end succeed.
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

// Every number and text its own in each read, the eight switches coded in
// binary over four reads so that any two differ in one and each is on in one:
// each member lands in its own place in the record and is written back where
// it was read from.
TEST(NetworkServices, EmailEveryMemberKeepsItsOwnPlace) {
  for (int bit = 0; bit < 4; ++bit) {
    const int k = bit + 1;
    int code = 0;
    // Counts its own calls and returns bit number `bit` of that count. The count starts at 1
    // because a switch coded 0 would be off in all reads.
    auto next = [&] { return ((++code >> bit) & 1) != 0; };
    const std::string n = std::to_string(k);
    Json::Value t(Json::objectValue);
    // The order of these calls assigns the codes: Enable is 1, HealthReport is 8. The switches
    // array below must list the fields in the same order.
    t["Enable"] = next();
    t["SslEnable"] = next();
    t["TlsEnable"] = next();
    t["Anonymous"] = next();
    t["OnlyAttachment"] = next();
    t["AttachEnable"] = next();
    t["Authentication"] = next();
    t["HealthReport"]["Enable"] = next();
    ASSERT_LT(code, 16) << "four reads code 15 members";
    t["Address"] = "smtp" + n + ".example";
    t["Port"] = 460 + k;
    t["SendInterv"] = 30 + k;
    t["HealthReport"]["Interval"] = 600 + k;
    t["UserName"] = "user" + n;
    t["Password"] = "secret" + n;
    t["SendAddress"] = "cam" + n + "@example";
    t["Title"] = "Alarm " + n;
    // Read 1 sends only to10, read 4 sends to40 to to43, so the count and the texts both change
    // between reads.
    for (int i = 0; i < k; ++i) t["Receivers"][i] = "to" + std::to_string(10 * k + i) + "@example";

    auto r = Filled<tagCFG_EMAIL_INFO>(0x5a);
    ASSERT_EQ(ParseOne("Email", Reply(JsonWriteText(t)), r.get()), 1) << k;
    const int32_t switches[] = {r->bEnable,        r->bSslEnable,      r->bTlsEnable,      r->bAnonymous,
                                r->bOnlyAttachment, r->bAttachEnable,  r->bAuthentication, r->bHealthReportEnable};
    const char* const names[] = {"Enable",         "SslEnable",    "TlsEnable",      "Anonymous",
                                 "OnlyAttachment", "AttachEnable", "Authentication", "HealthReport"};
    // Index i has code i + 1. OnlyAttachment, index 4, has code 5, binary 0101, and is therefore
    // on in reads 1 and 3 only.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(switches[i], ((i + 1) >> bit) & 1) << names[i] << " in read " << k;
    EXPECT_STREQ(r->szAddress, t["Address"].asCString()) << k;
    EXPECT_EQ(r->nPort, 460 + k);
    EXPECT_EQ(r->nSendInterv, 30 + k);
    EXPECT_EQ(r->abHealthReport, 1);
    EXPECT_EQ(r->nHealthReportInterval, 600 + k);
    EXPECT_STREQ(r->szUserName, t["UserName"].asCString()) << k;
    EXPECT_STREQ(r->szPassword, t["Password"].asCString()) << k;
    EXPECT_STREQ(r->szSendAddress, t["SendAddress"].asCString()) << k;
    EXPECT_STREQ(r->szTitle, t["Title"].asCString()) << k;
    ASSERT_EQ(r->nRetReciversNum, k);
    for (int i = 0; i < k; ++i) EXPECT_STREQ(r->szReceivers[i], t["Receivers"][i].asCString()) << k << ":" << i;

    // Compares parsed values, so member order and spacing do not matter, while a missing, extra or
    // misplaced member does.
    EXPECT_EQ(ToJson(PackOne("Email", *r)), t) << JsonWriteText(t);
  }
}

// RTSP and mobile messaging over three reads: the two switches of each and
// the three two-way choices differ from one another in some read, every
// number, text and list its own.
TEST(NetworkServices, RtspAndMobileEveryMemberKeepsItsOwnPlace) {
  // Choices are numbered from 1 and indexed by read. Send type and rule, for example, agree in
  // read 1 but differ in reads 2 and 3, so mixing them up would show.
  const int sendTypes[] = {1, 2, 1};
  const int modes[] = {2, 1, 1};
  const int rules[] = {1, 1, 2};
  // Names stand in the order of their numbers, hence the - 1 at each lookup: type 2 takes index 1,
  // "MMS".
  const char* const sendNames[] = {"SMS", "MMS"};
  const char* const modeNames[] = {"Normal", "AllTime"};
  const char* const ruleNames[] = {"Once", "All"};
  for (int k = 1; k <= 3; ++k) {
    Json::Value t(Json::objectValue);
    t["Enable"] = k == 1;
    t["Port"] = 550 + k;
    t["RTP"]["StartPort"] = 20000 + k;
    t["RTP"]["EndPort"] = 40000 + k;
    t["RtspOverHttp"]["Enable"] = k == 2;
    t["RtspOverHttp"]["Port"] = 8550 + k;
    tagCFG_RTSP_INFO r{};
    r.dwSize = sizeof r;
    ASSERT_EQ(ParseOne("RTSP", Reply(JsonWriteText(t)), &r), 1);
    // Seven 4-byte members make up the 28 bytes with no padding, so comparing raw bytes is exact
    // and catches a value stored in a neighbouring field.
    const tagCFG_RTSP_INFO expected{sizeof r, k == 1, 550 + k, 20000 + k, 40000 + k, k == 2, 8550 + k};
    EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0) << k;
    EXPECT_EQ(ToJson(PackOne("RTSP", r)), t) << k;

    Json::Value m(Json::objectValue);
    Json::Value& send = m["EventMessageSending"];
    send["Enable"] = k == 1;
    send["Type"] = sendNames[sendTypes[k - 1] - 1];
    send["Title"] = "title" + std::to_string(k);
    // Receivers number 2, 3, 4 over the reads and callers 3, 2, 1. The two counts differ in each
    // read, so exchanged lists cannot pass.
    for (int i = 0; i < k + 1; ++i) send["Receivers"][i] = std::to_string(1300 + 10 * k + i);
    Json::Value& dial = m["DialInActivation"];
    dial["Enable"] = k == 2;
    dial["ActivationMode"] = modeNames[modes[k - 1] - 1];
    dial["Rule"] = ruleNames[rules[k - 1] - 1];
    for (int i = 0; i < 4 - k; ++i) dial["Callers"][i] = std::to_string(5500 + 10 * k + i);
    auto mobile = Filled<tagCFG_MOBILE_INFO>();
    ASSERT_EQ(ParseOne("Mobile", Reply(JsonWriteText(m)), mobile.get()), 1);
    EXPECT_EQ(mobile->bSendEnable, k == 1 ? 1 : 0);
    EXPECT_EQ(mobile->emSendType, sendTypes[k - 1]);
    EXPECT_STREQ(mobile->szTitle, send["Title"].asCString());
    ASSERT_EQ(mobile->nReceiverNum, k + 1);
    for (int i = 0; i < k + 1; ++i) EXPECT_STREQ(mobile->szReceivers[i], send["Receivers"][i].asCString());
    EXPECT_EQ(mobile->bActivationEnable, k == 2 ? 1 : 0);
    EXPECT_EQ(mobile->emActivationMode, modes[k - 1]);
    EXPECT_EQ(mobile->emRule, rules[k - 1]);
    ASSERT_EQ(mobile->nCallerNum, 4 - k);
    for (int i = 0; i < 4 - k; ++i) EXPECT_STREQ(mobile->szCallers[i], dial["Callers"][i].asCString());
    EXPECT_EQ(ToJson(PackOne("Mobile", *mobile)), m) << k;
  }
}

TEST(NetworkServices, MobileKeepsAbsentBlocksAndPacksNulls) {
  auto r = Filled<tagCFG_MOBILE_INFO>();
  // Set before the parse, since the table below has no dial-in block and these values must survive
  // it.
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
  // An unset choice stays in the text as null instead of being dropped.
  EXPECT_TRUE(v["EventMessageSending"]["Type"].isNull());
  EXPECT_EQ(v["DialInActivation"]["Callers"], ParseJson(R"(["555"])"));

  auto empty = Filled<tagCFG_MOBILE_INFO>();
  // Real choices are needed here because 0 would pack as null; with names in the text, all three
  // numbers can be compared after reading it back.
  empty->emSendType = 2;
  empty->emActivationMode = 2;
  empty->emRule = 1;
  const std::string text = PackOne("Mobile", *empty);
  v = ParseJson(text);
  // A zero count gives an empty array here, where Email leaves its Receivers out altogether.
  EXPECT_EQ(v["EventMessageSending"]["Receivers"], Json::Value(Json::arrayValue));
  EXPECT_EQ(v["DialInActivation"]["Callers"], Json::Value(Json::arrayValue));
  auto back = Filled<tagCFG_MOBILE_INFO>();
  ASSERT_EQ(ParseOne("Mobile", Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), empty.get(), sizeof *empty), 0);
}

}  // namespace
