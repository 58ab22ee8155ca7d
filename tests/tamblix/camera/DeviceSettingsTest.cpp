/*
 * Runs JSON replies and records through the converters for maintenance times, locale, network
 * time, language and the VSP_GAYS platform, each picked by its configuration name. A parse goes
 * from a reply into a record the caller has prepared and can report the number of bytes filled; a
 * pack turns a record back into text. Records that begin with a size word need it set before the
 * parse. Several tests reuse one record across calls, so what an earlier parse left behind is part
 * of later expectations. Round trips wrap packed text in a new reply and compare the two records
 * byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ConverterKit.h"
#include "convert/device/Language.h"
#include "convert/device/TimeSettings.h"
#include "convert/device/VspGays.h"

using namespace tamblixtest;

namespace {

// ---- AutoMaintain ----

const std::string kMaintain =
    Reply(R"({"AutoRebootDay":2,"AutoRebootHour":3,"AutoRebootMinute":0,"AutoRebootEnable":true,
              "AutoShutdownDay":9})");

TEST(AutoMaintain, ParsesIntoTheCallersVersion) {
  tagCFG_AUTOMAINTAIN_INFO r{};
  r.dwSize = 44;
  int ret = -1;
  ASSERT_EQ(ParseOne("AutoMaintain", kMaintain, &r, &ret), 1);
  EXPECT_EQ(ret, 44);
  EXPECT_EQ(r.nAutoRebootDay, 2);
  EXPECT_EQ(r.nAutoRebootHour, 3);
  EXPECT_EQ(r.bAutoRebootEnable, 1);
  EXPECT_EQ(r.nAutoShutdownDay, 9);
  // The reply has no start-up members, so this field ends as 0.
  EXPECT_EQ(r.nAutoStartupMinute, 0);

  // An older caller with a 12-byte version gets only what it has room for.
  tagCFG_AUTOMAINTAIN_INFO old;
  // The 0x11 filling makes an untouched field recognisable. In a 12-byte record the size word
  // takes bytes 0 to 3, the day 4 to 7 and the hour 8 to 11. The minute starts at byte 12, so it
  // must still read 0x11111111.
  std::memset(&old, 0x11, sizeof old);
  old.dwSize = 12;
  ASSERT_EQ(ParseOne("AutoMaintain", kMaintain, &old, &ret), 1);
  EXPECT_EQ(ret, 12);
  EXPECT_EQ(old.nAutoRebootDay, 2);
  EXPECT_EQ(old.nAutoRebootHour, 3);
  EXPECT_EQ(old.nAutoRebootMinute, 0x11111111);
}

TEST(AutoMaintain, Failures) {
  // The size rows fail for different reasons: a size word of 0 or below, one larger than the
  // buffer (48 against 44), and a buffer of 3 bytes that cannot even hold the size word. A reply
  // without a table is no error and returns 1.
  tagCFG_AUTOMAINTAIN_INFO r{};
  r.dwSize = 44;
  int ret = -1;
  struct Case {
    std::string text;
    int32_t dwSize;
    uint32_t bufferSize;
    int expect;
  } cases[] = {
      {"not json", 44, 44, 0},
      {Reply("{}", "false"), 44, 44, 0},
      {Reply("{}", nullptr), 44, 44, 0},
      {Reply("[]"), 44, 44, 0},
      {Reply("5"), 44, 44, 0},
      {"", 44, 44, 0},
      {kMaintain, 0, 44, 0},
      {kMaintain, -4, 44, 0},
      {kMaintain, 48, 44, 0},
      {kMaintain, 44, 3, 0},
      {"{\"result\":true,\"params\":{}}", 44, 44, 1},
  };
  // The row without a table has to stay last, because ret is shared by the rows and checked once
  // after the loop. The size word is set again for each row, since the rows differ in it.
  for (const Case& c : cases) {
    r.dwSize = c.dwSize;
    EXPECT_EQ(Parse("AutoMaintain", c.text, &r, c.bufferSize, &ret), c.expect) << c.text;
  }
  EXPECT_EQ(ret, 0);  // the null table reports 0
}

TEST(AutoMaintain, PackAndRoundTrip) {
  // The values 1 to 9 are all different, so two swapped fields would show up in the text. Members
  // come out in name order, not record order: AutoRebootEnable is the last field but the second
  // member.
  tagCFG_AUTOMAINTAIN_INFO r{44, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
  std::string text = PackOne("AutoMaintain", r);
  EXPECT_EQ(text,
            "{\"AutoRebootDay\":1,\"AutoRebootEnable\":true,\"AutoRebootHour\":2,\"AutoRebootMinute\":3,"
            "\"AutoShutdownDay\":4,\"AutoShutdownHour\":5,\"AutoShutdownMinute\":6,\"AutoStartUpDay\":7,"
            "\"AutoStartUpHour\":8,\"AutoStartUpMinute\":9}\n");
  tagCFG_AUTOMAINTAIN_INFO back{};
  back.dwSize = 44;
  ASSERT_EQ(ParseOne("AutoMaintain", Reply(text), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  // With 43 bytes there is no whole 44-byte record to read. That counts as success with the text
  // null, not as a failure.
  EXPECT_EQ(Pack("AutoMaintain", &r, 43), "null\n");
  // No room for the terminator: fails; room for it: the whole text.
  EXPECT_EQ(PackOne("AutoMaintain", r, static_cast<uint32_t>(text.size())), "<fail>");
  EXPECT_EQ(PackOne("AutoMaintain", r, static_cast<uint32_t>(text.size() + 1)), text);
}

// ---- Locales and NTP ----

TEST(Locales, ParseAndPack) {
  tagCFG_LOCALES_INFO r{};
  r.dwSize = 104;
  // The two nested points carry size words of their own. They are set before the parse, and the
  // parse must leave them at 28 even when the reply lacks the point, as with the start here.
  r.stuDstStart.dwSize = r.stuDstEnd.dwSize = 28;
  int ret = -1;
  ASSERT_EQ(ParseOne("Locales", Reply(R"({"TimeFormat":"yyyy-MM-dd HH:mm:ss","WorkDay":318,"DSTEnable":true,
      "DSTEnd":{"Year":2026,"Month":10,"Week":-1,"Day":0,"Hour":3,"Minute":0}})"),
                     &r, &ret),
            1);
  EXPECT_EQ(ret, 104);
  EXPECT_STREQ(r.szTimeFormat, "yyyy-MM-dd HH:mm:ss");
  // The field is one byte wide: 318 = 256 + 62, so 62 remains.
  EXPECT_EQ(r.ucWorkDay, 62);
  EXPECT_EQ(r.bDSTEnable, 1);
  EXPECT_EQ(r.stuDstStart.nMonth, 0);
  EXPECT_EQ(r.stuDstStart.dwSize, 28);
  EXPECT_EQ(r.stuDstEnd.nYear, 2026);
  EXPECT_EQ(r.stuDstEnd.nWeek, -1);

  ASSERT_EQ(ParseOne("Locales", Reply(R"({"WorkDay":-3})"), &r), 1);
  // A negative number becomes 0; it does not wrap to 253.
  EXPECT_EQ(r.ucWorkDay, 0);

  r.ucWorkDay = 0x7F;
  // The reply just parsed had no DSTEnd, so the year is set here and the checks below do not
  // depend on what that parse left.
  r.stuDstEnd.nYear = 2026;
  std::string text = PackOne("Locales", r);
  Json::Value v;
  ASSERT_TRUE(Json::Reader().parse(text, v));
  EXPECT_EQ(v["WorkDay"].asInt(), 127);
  EXPECT_EQ(v["DSTEnd"]["Year"].asInt(), 2026);
  EXPECT_FALSE(v["DSTEnd"].isMember("dwSize"));
  tagCFG_LOCALES_INFO back{};
  back.dwSize = 104;
  // The comparison below covers the size words too, so they must equal those in r before the
  // parse.
  back.stuDstStart.dwSize = back.stuDstEnd.dwSize = 28;
  ASSERT_EQ(ParseOne("Locales", Reply(text), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
}

// The versioned copy goes by the record's layout: a field travels only when
// both versions hold it whole, so a short caller's record is never written
// past its end and every field lands at its own place.
TEST(Locales, VersionedCopyFollowsTheRecordLayout) {
  // Each field gets a value that neither zeros nor the 0xA5 filling could produce, so a field that
  // did not travel cannot pass for one that did.
  tagCFG_LOCALES_INFO full{};
  full.dwSize = 104;
  std::strcpy(full.szTimeFormat, "dd.MM.yyyy");
  full.bDSTEnable = 1;
  full.stuDstStart = {28, 2026, 3, 5, 0, 2, 0};
  full.stuDstEnd = {28, 2026, 10, 4, 0, 3, 30};
  full.bWeekEnable = 1;
  full.ucWorkDay = 0x3E;
  // The sizes sit on and just below the field ends. The format text ends at byte 36, the switch at
  // 40, the start point at 68, the end point at 96, the week switch at 100 and the work days at
  // 101. Size 67 therefore stops one byte short of the start point, which must stay behind, while
  // 68 takes it.
  const struct {
    int32_t size;
    bool format, dst, start, end, week, workDay;
  } cases[] = {
      {35, false, false, false, false, false, false}, {36, true, false, false, false, false, false},
      {40, true, true, false, false, false, false},   {53, true, true, false, false, false, false},
      {67, true, true, false, false, false, false},   {68, true, true, true, false, false, false},
      {96, true, true, true, true, false, false},     {100, true, true, true, true, true, false},
      {101, true, true, true, true, true, true},      {104, true, true, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    unsigned char buffer[sizeof(tagCFG_LOCALES_INFO)];
    std::memset(buffer, 0xA5, sizeof buffer);  // bytes past the caller's record must stay
    std::memcpy(buffer, &c.size, sizeof c.size);
    // The caller sets the size words of the points its version has.
    const int32_t point = 28;
    // A point's size word is written only when the caller's version reaches its end: 40 + 4 = 44
    // for the start and 68 + 4 = 72 for the end. Written for a smaller size, it would itself
    // disturb bytes past the record.
    if (c.size >= 44) std::memcpy(buffer + 40, &point, sizeof point);
    if (c.size >= 72) std::memcpy(buffer + 68, &point, sizeof point);
    SizedCopyLocales(&full, buffer);
    tagCFG_LOCALES_INFO got;
    std::memcpy(&got, buffer, sizeof got);
    // A format that was not copied has no terminator among its 0xA5 bytes, so the length is
    // limited to the 32 bytes of the field.
    EXPECT_EQ(std::string(got.szTimeFormat, strnlen(got.szTimeFormat, 32)) == "dd.MM.yyyy", c.format);
    EXPECT_EQ(got.bDSTEnable == 1, c.dst);
    EXPECT_EQ(got.stuDstStart.nMonth == 3 && got.stuDstStart.nWeek == 5, c.start);
    EXPECT_EQ(got.stuDstEnd.nMonth == 10 && got.stuDstEnd.nMinute == 30, c.end);
    EXPECT_EQ(got.bWeekEnable == 1, c.week);
    EXPECT_EQ(got.ucWorkDay == 0x3E, c.workDay);
    for (size_t i = static_cast<size_t>(std::max(c.size, 36)); i < sizeof buffer; ++i)
      if (buffer[i] != 0xA5) ADD_FAILURE() << "byte " << i << " written past the record";
  }
}

TEST(Ntp, ParseKeepsWhatTheReplyLacks) {
  tagCFG_NTP_INFO r{};
  // Set beforehand because the reply has no Port at its top level; the parse must leave 123 in
  // place.
  r.nPort = 123;
  int ret = -1;
  ASSERT_EQ(ParseOne("NTP", Reply(R"({"Enable":true,"Address":"pool.example","TimeZone":13,
      "ServerList":[{"Address":"a"},{"Address":"b","Port":5},{},{},{},{}]})"),
                     &r, &ret),
            1);
  EXPECT_EQ(ret, 1464);
  EXPECT_EQ(r.bEnable, 1);
  EXPECT_EQ(r.nPort, 123);
  EXPECT_STREQ(r.szAddress, "pool.example");
  EXPECT_EQ(r.nTimeZone, 13u);
  // Six servers arrive and the record holds four.
  EXPECT_EQ(r.nServerCount, 4);
  EXPECT_EQ(r.stuServers[1].nPort, 5);

  // An object where the server array belongs is skipped without failing the parse, so the four
  // servers of the first reply remain.
  ASSERT_EQ(ParseOne("NTP", Reply(R"({"Enable":false,"ServerList":{"a":1}})"), &r), 1);
  EXPECT_EQ(r.bEnable, 0);
  EXPECT_EQ(r.nServerCount, 4);
  EXPECT_STREQ(r.szAddress, "pool.example");
}

TEST(Ntp, Failures) {
  tagCFG_NTP_INFO r{};
  // Unlike AutoMaintain, this configuration refuses a reply that has no table.
  EXPECT_EQ(ParseOne("NTP", std::string("{\"result\":true,\"params\":{}}"), &r), 0);
  EXPECT_EQ(ParseOne("NTP", Reply("{}", "false"), &r), 0);
  EXPECT_EQ(ParseOne("NTP", std::string("not json"), &r), 0);
  // A buffer too small for the record is refused before anything is written.
  std::vector<char> small(1000, 'x');
  EXPECT_EQ(Parse("NTP", Reply(R"({"Address":"x"})"), small.data(), 1000, nullptr), 0);
  EXPECT_EQ(small[4], 'x');
}

TEST(Ntp, PackAndRoundTrip) {
  tagCFG_NTP_INFO r{};
  r.bEnable = 1;
  std::strcpy(r.szAddress, "time.example");
  r.nPort = 123;
  r.nUpdatePeriod = 10;
  // Larger than 2147483647, so the value survives only if both directions treat it as unsigned.
  r.nTimeZone = 4000000000u;
  std::strcpy(r.szTimeZoneDesc, "UTC");
  r.nTolerance = 2;
  Json::Value v;
  ASSERT_TRUE(Json::Reader().parse(PackOne("NTP", r), v));
  EXPECT_FALSE(v.isMember("ServerList"));
  EXPECT_EQ(v["TimeZone"].asUInt(), 4000000000u);
  // A count of 9 is beyond the four server slots and is cut to 4. The port goes into the last slot
  // to show that slot is still written.
  r.nServerCount = 9;
  r.stuServers[3].nPort = 77;
  std::string text = PackOne("NTP", r);
  ASSERT_TRUE(Json::Reader().parse(text, v));
  EXPECT_EQ(v["ServerList"].size(), 4u);
  tagCFG_NTP_INFO back{};
  ASSERT_EQ(ParseOne("NTP", Reply(text), &back), 1);
  EXPECT_EQ(back.nServerCount, 4);
  EXPECT_EQ(back.stuServers[3].nPort, 77);
  EXPECT_EQ(back.nTimeZone, 4000000000u);
  // One byte more than the 1464 of the record is refused.
  EXPECT_EQ(Pack("NTP", &r, 1465), "<fail>");
  // An unterminated text field is cut at its width.
  std::memset(r.szTimeZoneDesc, 'z', sizeof r.szTimeZoneDesc);
  ASSERT_TRUE(Json::Reader().parse(PackOne("NTP", r), v));
  EXPECT_EQ(v["TimeZoneDesc"].asString().size(), 128u);
}

// ---- Language ----

TEST(Language, MatchRulesDifferPerConfiguration) {
  tagCFG_LANGUAGE_INFO r{8, 0};
  int ret = -1;
  ASSERT_EQ(ParseOne("Language", Reply("\"german\""), &r, &ret), 1);
  // Language ignores case, so "german" gives the same number as "German".
  EXPECT_EQ(r.emLanguage, 8);
  EXPECT_EQ(ret, 8);
  // An unknown name is accepted and becomes 0, whereas a value that is no string fails the parse.
  ASSERT_EQ(ParseOne("Language", Reply("\"Klingon\""), &r), 1);
  EXPECT_EQ(r.emLanguage, 0);
  EXPECT_EQ(ParseOne("Language", Reply("5"), &r), 0);
  EXPECT_EQ(ParseOne("Language", Reply("{}"), &r), 0);

  tagCFG_APP_EVENT_LANGUAGE_INFO a{};
  ASSERT_EQ(ParseOne("AppEventLanguage",
                     Reply(R"({"CurrLanguage":"german","AllLanguages":["Bosnian","Thai","x"]})"), &a, &ret),
            1);
  EXPECT_EQ(ret, 136);
  // The same text that gave 8 above gives 0 here, because this configuration compares names with
  // their case.
  EXPECT_EQ(a.emCurrLanguage, 0);
  EXPECT_EQ(a.nLanguageCount, 3);
  EXPECT_EQ(a.emLanguages[0], 37);
  // An unknown name keeps its place in the list as 0 and is included in the count of 3.
  EXPECT_EQ(a.emLanguages[2], 0);
  EXPECT_EQ(ParseOne("AppEventLanguage", std::string("{\"result\":true,\"params\":{}}"), &a), 0);
}

TEST(Language, Pack) {
  tagCFG_LANGUAGE_INFO r{8, 8};
  EXPECT_EQ(PackOne("Language", r), "\"German\"\n");
  // No name belongs to 38, so the whole text becomes null.
  r.emLanguage = 38;
  EXPECT_EQ(PackOne("Language", r), "null\n");

  tagCFG_APP_EVENT_LANGUAGE_INFO a{};
  a.emCurrLanguage = 1;
  EXPECT_EQ(PackOne("AppEventLanguage", a), "{\"CurrLanguage\":\"SimpChinese\"}\n");
  // The count is cut to the 32 slots. A number without a name is written as an empty string, and a
  // slot left at 0 is written as English.
  a.nLanguageCount = 40;
  a.emLanguages[0] = 99;
  Json::Value v;
  std::string text = PackOne("AppEventLanguage", a);
  ASSERT_TRUE(Json::Reader().parse(text, v));
  EXPECT_EQ(v["AllLanguages"].size(), 32u);
  EXPECT_EQ(v["AllLanguages"][0].asString(), "");
  EXPECT_EQ(v["AllLanguages"][1].asString(), "English");
}

// ---- VSP_GAYS ----

TEST(VspGays, ParseTakesOnlyMembersOfTheRightKind) {
  auto r = std::make_unique<tagCFG_VSP_GAYS_PLATFORM>();
  std::memset(r.get(), 0, sizeof *r);
  // These starting values show what the parse leaves alone: a member of the wrong kind must not
  // replace them.
  r->nSipSvrPort = 1;
  r->bEnable = 7;
  std::strcpy(r->stuChannels[1].szID, "keep");
  r->stuChannels[1].nAlarmLevel = 4;
  int ret = -1;
  ASSERT_EQ(ParseOne("VSP_GAYS", Reply(R"({"Enable":1,"sipSvrPort":5060.0,"localSipPort":70000,
      "sipSvrId":"34020000002000000001","sipRegExpires":3600,"keepAliveCircle":"60","channelSum":7,
      "channelInfo":[{"id":"c0","alarmLevel":2},null,{"id":5,"alarmLevel":1.5}],"password":"secret"})"),
                     r.get(), &ret),
            1);
  EXPECT_EQ(ret, 20216);
  // Enable came as the number 1, not as a boolean, so the 7 stays. In the same way 5060.0 is not
  // an integer and the port below stays 1.
  EXPECT_EQ(r->bEnable, 7);
  EXPECT_EQ(r->nSipSvrPort, 1);
  // The port is kept in 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(r->nLocalSipPort, 4464);
  EXPECT_STREQ(r->szSipSvrId, "34020000002000000001");
  EXPECT_EQ(r->nSipRegExpires, 3600);
  EXPECT_EQ(r->nKeepAliveCircle, 0);
  // The count comes from the length of channelInfo; the channelSum of 7 in the reply is not used.
  EXPECT_EQ(r->nChannelSum, 3);
  EXPECT_STREQ(r->stuChannels[0].szID, "c0");
  // A null entry takes up its position but leaves the channel there as it was.
  EXPECT_STREQ(r->stuChannels[1].szID, "keep");
  EXPECT_EQ(r->stuChannels[1].nAlarmLevel, 4);
  EXPECT_EQ(r->stuChannels[2].szID[0], 0);
  EXPECT_EQ(r->nAlarmInSum, 0);
  EXPECT_STREQ(r->szPassword, "secret");
}

TEST(VspGays, CountsClampAndRoundTrip) {
  // Builds 300 entries whose id is their own index, more than either the 256 channels or the 32
  // alarms can take.
  std::string many = "[";
  for (int i = 0; i < 300; ++i) many += std::string(i ? "," : "") + "{\"id\":\"" + std::to_string(i) + "\"}";
  many += "]";
  auto r = std::make_unique<tagCFG_VSP_GAYS_PLATFORM>();
  std::memset(r.get(), 0, sizeof *r);
  ASSERT_EQ(ParseOne("VSP_GAYS", Reply("{\"channelInfo\":" + many + ",\"alarmInfo\":" + many + "}"), r.get()), 1);
  EXPECT_EQ(r->nChannelSum, 256);
  EXPECT_EQ(r->nAlarmInSum, 32);
  EXPECT_STREQ(r->stuChannels[255].szID, "255");
  EXPECT_EQ(ParseOne("VSP_GAYS", std::string("{\"result\":true,\"params\":{}}"), r.get()), 0);
  // One byte less than the 20216 of the record.
  EXPECT_EQ(Parse("VSP_GAYS", Reply("{}"), r.get(), 20215, nullptr), 0);

  r->bEnable = 1;
  std::strcpy(r->szDomain, "3402000000");
  r->nSipSvrPort = 5060;
  r->nAlarmInSum = 0;
  std::memset(r->stuAlarms, 0, sizeof r->stuAlarms);  // not packed with a count of 0
  std::string text = PackOne("VSP_GAYS", *r, 1 << 20);
  Json::Value v;
  ASSERT_TRUE(Json::Reader().parse(text, v));
  EXPECT_EQ(v["channelSum"].asUInt(), 256u);
  EXPECT_EQ(v["alarmInSum"].asUInt(), 0u);
  EXPECT_FALSE(v.isMember("alarmInfo"));
  auto back = std::make_unique<tagCFG_VSP_GAYS_PLATFORM>();
  std::memset(back.get(), 0, sizeof *back);
  ASSERT_EQ(ParseOne("VSP_GAYS", Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);
  // A channel count beyond the array is cut to it.
  r->nChannelSum = 60000;
  ASSERT_TRUE(Json::Reader().parse(PackOne("VSP_GAYS", *r, 1 << 20), v));
  EXPECT_EQ(v["channelInfo"].size(), 256u);
}

}  // namespace
