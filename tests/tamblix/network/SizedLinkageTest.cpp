// The size-prefixed alarm linkage: channel flags, PTZ links, titles, tours,
// names, time sections, sizes after a parse, round trip and versioned copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/alarm/SizedEventHandler.h"

using namespace tamblixtest;

namespace {

// Allocates on the heap because the record takes over half a megabyte. The fill covers the size
// words too, so with any fill they are invalid until a parse or InitSizedEventHandler sets them.
std::unique_ptr<SizedEventHandlerConfig> NewLinkage(unsigned char fill = 0) {
  std::unique_ptr<SizedEventHandlerConfig> r(new SizedEventHandlerConfig);
  std::memset(r.get(), fill, sizeof *r);
  return r;
}

// Builds a JSON array of n equal items: "7" and 2 give [7,7], and a count of 0 gives [].
std::string Repeat(const std::string& item, int n) {
  std::string a = "[";
  for (int i = 0; i < n; ++i) a += (i ? "," : "") + item;
  return a + "]";
}

// Mixes usable entries with ones the parser must handle specially: channels 1024 and -1 outside
// the flags, channel 7 twice, a PTZ link of two items, a lower-case type, an unknown type and a
// Split that is a number. Several tests below depend on these exact entries.
const char* kLinkage = R"({
  "TimeSection":[["1 08:00:00-17:30:00","0 00:00:00-24:00:00"],["1 01:02:03-04:05:06"]],
  "RecordEnable":true,"RecordChannels":[0,5,1023,1024,-1],"RecordLatch":10,
  "AlarmOutEnable":1,"AlarmOutChannels":[2],"AlarmOutLatch":0,
  "ExAlarmOutEnable":false,"ExAlarmOutChannels":[7,7],
  "PtzLinkEnable":true,"PtzLink":[["Tour",1,2,0,3],["Preset",3],["preset",4,0,1,2],["Spin",1,1,1,1]],
  "SnapshotEnable":true,"SnapshotChannels":[1],"SnapshotPeriod":3,"SnapshotTitleEnable":true,
  "SnapshotTitle":[{"Text":"gate","Point":[10,20],"Size":[300,40],"FrontColor":[255,254,253,0],"BackColor":[0,1,2,128]}],
  "TipEnable":true,"MailEnable":false,"MessageEnable":true,"BeepEnable":true,"VoiceEnable":false,
  "Dejitter":5,"LogEnable":true,"Delay":2,"VideoTitleEnable":true,
  "VideoTitle":[{"Text":"t","Point":[1,2]}],"MMSEnable":true,
  "MonitorTour":[{"Enable":true,"Split":"Split4","Channels":[0,1,2,3]},{"Split":9}],
  "DB":["alpha","beta"],"JpegSummary":"summary"})";

// Parses the shared text over a record full of 0x6B, so a member that was neither cleared nor
// filled would show.
TEST(SizedLinkage, ParsesEveryMember) {
  auto r = NewLinkage(0x6B);
  ASSERT_EQ(ParseSizedEventHandler(ParseJson(kLinkage), r.get()), 1);
  const auto& s = r->timeSection;
  EXPECT_EQ(s[0][0].section.enable, 1);
  EXPECT_EQ(s[0][0].section.beginHour, 8);
  EXPECT_EQ(s[0][0].section.endHour, 17);
  EXPECT_EQ(s[0][0].section.endMinute, 30);
  EXPECT_EQ(s[1][0].section.endSecond, 6);
  EXPECT_EQ(s[2][0].section.beginHour, 0);  // no such day in the reply

  EXPECT_EQ(r->recordEnable, 1);
  int set = 0;
  // Sums all flags. Channels 0, 5 and 1023 give 3; if 1024 or -1 had set a flag, or a filler value
  // had remained, the sum would differ.
  for (int32_t f : r->recordChannels) set += f;
  EXPECT_EQ(set, 3);
  EXPECT_EQ(r->recordChannels[0] + r->recordChannels[5] + r->recordChannels[1023], 3);
  EXPECT_EQ(r->recordLatchPresent, 1);
  EXPECT_EQ(r->recordLatch, 10);
  EXPECT_EQ(r->alarmOutLatchPresent, 1);  // 0 is a given value
  EXPECT_EQ(r->exAlarmOutChannels[7], 1);

  // Counts the entries in the list, not the usable ones. Two of the four end with type 0 but keep
  // their places, so index 2 still matches the third entry.
  ASSERT_EQ(r->ptzLinkCount, 4);
  EXPECT_EQ(r->ptzLinks[0].type, 2);
  EXPECT_EQ(r->ptzLinks[0].value[0], 1);
  EXPECT_EQ(r->ptzLinks[0].value[1], 2);
  EXPECT_EQ(r->ptzLinks[1].type, 0);  // two items only: skipped
  EXPECT_EQ(r->ptzLinks[1].dwSize, 24);
  // Sent as "preset": the type name is matched whatever its case.
  EXPECT_EQ(r->ptzLinks[2].type, 1);
  EXPECT_EQ(r->ptzLinks[3].type, 0);

  ASSERT_EQ(r->snapshotTitleCount, 1);
  const SizedTitleEntry& t = r->snapshotTitles[0];
  EXPECT_STREQ(t.text, "gate");
  EXPECT_EQ(t.point.x, 10);
  EXPECT_EQ(t.size.width, 300u);
  EXPECT_EQ(t.frontColor.c[0], 255);
  EXPECT_EQ(t.backColor.c[3], 128);
  EXPECT_EQ(r->snapshotPeriodPresent, 1);
  EXPECT_EQ(r->dejitter, 5);
  EXPECT_EQ(r->delayPresent, 1);
  EXPECT_EQ(r->videoTitleCount, 1);
  EXPECT_EQ(r->mmsEnable, 1);

  ASSERT_EQ(r->monitorTourCount, 2);
  EXPECT_EQ(r->monitorTours[0].enable, 1);
  // The number comes from the text itself, "Split4" giving 4.
  EXPECT_EQ(r->monitorTours[0].split, 4);
  EXPECT_EQ(r->monitorTours[0].channelCount, 4);
  EXPECT_EQ(r->monitorTours[0].channels[3], 3);
  EXPECT_EQ(r->monitorTours[1].split, 0);  // not a text
  ASSERT_EQ(r->dbCount, 2);
  EXPECT_STREQ(r->db[1], "beta");
  EXPECT_STREQ(r->jpegSummary, "summary");
  EXPECT_EQ(r->reserved1[0], 0);  // the record was cleared first
}

// Each switch and number lands in its own field and nowhere else.
TEST(SizedLinkage, EachMemberFillsItsOwnField) {
  using F = int32_t SizedEventHandlerConfig::*;
  // Pairs each JSON name with a pointer to its field, so one loop can switch on a single member
  // and check all the fields. Fourteen switches give fourteen parses with fourteen checks each.
  const struct {
    const char* name;
    F field;
  } kSwitches[] = {{"RecordEnable", &SizedEventHandlerConfig::recordEnable},
                   {"AlarmOutEnable", &SizedEventHandlerConfig::alarmOutEnable},
                   {"ExAlarmOutEnable", &SizedEventHandlerConfig::exAlarmOutEnable},
                   {"PtzLinkEnable", &SizedEventHandlerConfig::ptzLinkEnable},
                   {"SnapshotEnable", &SizedEventHandlerConfig::snapshotEnable},
                   {"SnapshotTitleEnable", &SizedEventHandlerConfig::snapshotTitleEnable},
                   {"TipEnable", &SizedEventHandlerConfig::tipEnable},
                   {"MailEnable", &SizedEventHandlerConfig::mailEnable},
                   {"MessageEnable", &SizedEventHandlerConfig::messageEnable},
                   {"BeepEnable", &SizedEventHandlerConfig::beepEnable},
                   {"VoiceEnable", &SizedEventHandlerConfig::voiceEnable},
                   {"LogEnable", &SizedEventHandlerConfig::logEnable},
                   {"VideoTitleEnable", &SizedEventHandlerConfig::videoTitleEnable},
                   {"MMSEnable", &SizedEventHandlerConfig::mmsEnable}};
  for (const auto& on : kSwitches) {
    // A new filled record for each switch keeps results of the previous round from hiding a field
    // that was not cleared.
    auto r = NewLinkage(0x6B);
    ASSERT_EQ(ParseSizedEventHandler(ParseJson(std::string("{\"") + on.name + "\":true}"), r.get()), 1);
    for (const auto& k : kSwitches) EXPECT_EQ((*r).*(k.field), k.field == on.field ? 1 : 0) << on.name << " " << k.name;
  }
  // These members have a second field telling whether the reply gave them, since a value of 0
  // alone could mean either given or absent.
  const struct {
    const char* name;
    F present;
    F value;
  } kNumbers[] = {{"RecordLatch", &SizedEventHandlerConfig::recordLatchPresent, &SizedEventHandlerConfig::recordLatch},
                  {"AlarmOutLatch", &SizedEventHandlerConfig::alarmOutLatchPresent,
                   &SizedEventHandlerConfig::alarmOutLatch},
                  {"SnapshotPeriod", &SizedEventHandlerConfig::snapshotPeriodPresent,
                   &SizedEventHandlerConfig::snapshotPeriod},
                  {"Dejitter", &SizedEventHandlerConfig::dejitterPresent, &SizedEventHandlerConfig::dejitter},
                  {"Delay", &SizedEventHandlerConfig::delayPresent, &SizedEventHandlerConfig::delay}};
  for (size_t i = 0; i < sizeof kNumbers / sizeof kNumbers[0]; ++i) {
    auto r = NewLinkage(0x6B);
    // Each number gets its own value, 20 for RecordLatch up to 24 for Delay, so a value in the
    // wrong field is recognised.
    const std::string reply = std::string("{\"") + kNumbers[i].name + "\":" + std::to_string(20 + i) + "}";
    ASSERT_EQ(ParseSizedEventHandler(ParseJson(reply), r.get()), 1);
    for (size_t k = 0; k < sizeof kNumbers / sizeof kNumbers[0]; ++k) {
      // Only the member that was sent may have its flag set; the other four must read 0 in both
      // flag and value.
      EXPECT_EQ((*r).*(kNumbers[k].present), k == i ? 1 : 0) << reply << " " << kNumbers[k].name;
      EXPECT_EQ((*r).*(kNumbers[k].value), k == i ? static_cast<int32_t>(20 + i) : 0) << reply << " " << kNumbers[k].name;
    }
  }
}

TEST(SizedLinkage, ListsAreCutToTheirArrays) {
  // Sends 40 titles for 32 places, 200 tours for 128 and 70 names for 64. The other three lists
  // arrive as objects instead of arrays.
  const std::string text = "{\"SnapshotTitle\":" + Repeat("{\"Text\":\"x\"}", 40) +
                           ",\"MonitorTour\":" + Repeat("{\"Enable\":true}", 200) +
                           ",\"VideoTitle\":{\"a\":1},\"RecordChannels\":{\"a\":3},\"PtzLink\":{\"a\":[\"Tour\",1,1,1,1]}" +
                           ",\"DB\":" + Repeat("\"name-longer-than-thirty-one-bytes\"", 70) + "}";
  auto r = NewLinkage();
  ASSERT_EQ(ParseSizedEventHandler(ParseJson(text), r.get()), 1);
  EXPECT_EQ(r->snapshotTitleCount, 32);
  EXPECT_EQ(r->monitorTourCount, 128);
  EXPECT_EQ(r->dbCount, 64);
  // The name has 33 characters and 31 are kept. Building the string from the field reads up to the
  // zero, so equality also proves that the stored text is terminated.
  EXPECT_EQ(std::string(r->db[63]), std::string("name-longer-than-thirty-one-bytes", 31));
  // A title list sent as an object has its members' count of null entries;
  // channel and PTZ lists of the wrong kind are absent.
  EXPECT_EQ(r->videoTitleCount, 1);
  EXPECT_EQ(r->videoTitles[0].text[0], '\0');
  EXPECT_EQ(r->recordChannels[0], 0);
  EXPECT_EQ(r->ptzLinkCount, 0);

  // The channel list inside a tour has its own limit: 2000 entries are cut to 1024. Names were not
  // sent, so their count is 0.
  auto tour = NewLinkage();
  ASSERT_EQ(ParseSizedEventHandler(ParseJson("{\"MonitorTour\":[{\"Channels\":" + Repeat("7", 2000) + "}]}"),
                                   tour.get()),
            1);
  EXPECT_EQ(tour->monitorTours[0].channelCount, 1024);
  EXPECT_EQ(tour->dbCount, 0);

  // A null value or a value of another kind gives the initialised, empty record.
  for (const char* v : {"null", "5", "[1]"}) {
    auto e = NewLinkage(0x21);
    // Success is returned even for a value that is no object, so a caller cannot tell from the
    // result that nothing was read.
    ASSERT_EQ(ParseSizedEventHandler(ParseJson(v), e.get()), 1) << v;
    EXPECT_EQ(e->dwSize, 580292);
    EXPECT_EQ(e->recordEnable, 0);
  }
}

// Parses a null value, so the sizes can only come from initialisation and not from list entries.
// Packing depends on them: a section or title part with another size is not written.
TEST(SizedLinkage, EverySizeIsSetAfterAParse) {
  auto r = NewLinkage(0xEE);
  ASSERT_EQ(ParseSizedEventHandler(Json::Value(), r.get()), 1);
  EXPECT_EQ(r->dwSize, 580292);
  // The 32 bytes are the 4-byte size word and seven 4-byte numbers. ASSERT stops at the first
  // wrong entry instead of reporting each one.
  for (const auto& day : r->timeSection)
    for (const auto& s : day) ASSERT_EQ(s.dwSize, 32);
  // Covers all link slots, including those beyond ptzLinkCount, which is 0 here.
  for (const auto& p : r->ptzLinks) ASSERT_EQ(p.dwSize, 24);
  for (const auto* titles : {r->snapshotTitles, r->videoTitles})
    for (int i = 0; i < kSizedLinkageTitles; ++i) {
      ASSERT_EQ(titles[i].dwSize, 132);
      ASSERT_EQ(titles[i].point.dwSize, 12);
      ASSERT_EQ(titles[i].size.dwSize, 12);
      ASSERT_EQ(titles[i].frontColor.dwSize, 20);
      ASSERT_EQ(titles[i].backColor.dwSize, 20);
    }
  // Four words, for size, enable, split and channel count, plus 1024 channels of 4 bytes make
  // 4112.
  for (const auto& t : r->monitorTours) ASSERT_EQ(t.dwSize, 4112);
}

TEST(SizedLinkage, SizedTimeSections) {
  SizedTimeSection s{};
  // Below the full 32, so the text is refused before any part is stored and beginHour stays 0.
  s.dwSize = 28;
  EXPECT_FALSE(ParseSizedTimeSection(Json::Value("1 08:00:00-17:30:00"), &s));
  EXPECT_EQ(s.section.beginHour, 0);
  s.dwSize = 32;
  EXPECT_TRUE(ParseSizedTimeSection(Json::Value("1 08:00:00-17:30:00"), &s));
  const TimeSectionRecord full{1, 8, 0, 0, 17, 30, 0};
  EXPECT_EQ(std::memcmp(&s.section, &full, sizeof full), 0);
  SizedTimeSection partial{};
  partial.dwSize = 32;
  // False does not mean unchanged: the parts read before the text ran out are already in the
  // record.
  EXPECT_FALSE(ParseSizedTimeSection(Json::Value("1 09:15"), &partial));
  EXPECT_EQ(partial.section.enable, 1);
  EXPECT_EQ(partial.section.beginHour, 9);
  EXPECT_EQ(partial.section.beginMinute, 15);
  EXPECT_FALSE(ParseSizedTimeSection(Json::Value(5), &partial));
  EXPECT_FALSE(ParseSizedTimeSection(Json::Value(""), &partial));
}

// Packs the parsed record, checks the text and its round trip, then alters the record step by step
// and packs again. The steps build on one another, so their order matters.
TEST(SizedLinkage, PackWritesWhatTheRecordHolds) {
  auto r = NewLinkage();
  ASSERT_EQ(ParseSizedEventHandler(ParseJson(kLinkage), r.get()), 1);
  Json::Value v;
  ASSERT_EQ(PackSizedEventHandler(r.get(), v), 1);
  // Writes the positions of the set flags in rising order, so the out-of-range channels are gone
  // and the doubled 7 below appears once.
  EXPECT_EQ(JsonWriteText(v["RecordChannels"]), "[0,5,1023]");
  EXPECT_EQ(JsonWriteText(v["ExAlarmOutChannels"]), "[7]");
  // The record holds four links but three are written. The skipped one at index 1 becomes null to
  // keep the next in place, while the last, of type 0, is dropped. The type also regains its
  // capital letter.
  EXPECT_EQ(JsonWriteText(v["PtzLink"]), R"([["Tour",1,2,0,3],null,["Preset",4,0,1,2]])");
  // All seven days are written although the reply gave two.
  EXPECT_EQ(v["TimeSection"].size(), 7u);
  EXPECT_EQ(v["TimeSection"][0][0], "1 08:00:00-17:30:00");
  EXPECT_EQ(JsonWriteText(v["SnapshotTitle"][0]["Size"]), "[300,40]");
  EXPECT_EQ(v["MonitorTour"][0]["Split"], "Split4");
  EXPECT_EQ(v["MonitorTour"][1]["Split"], "Split");  // number 0
  EXPECT_EQ(JsonWriteText(v["DB"]), R"(["alpha","beta"])");
  EXPECT_EQ(v["JpegSummary"], "summary");
  EXPECT_EQ(v["RecordLatch"], 10);

  // Round trip.
  auto back = NewLinkage();
  ASSERT_EQ(ParseSizedEventHandler(v, back.get()), 1);
  Json::Value again;
  PackSizedEventHandler(back.get(), again);
  // Compares texts, not records: the first record counts four links while its text has three, so
  // only the packed form is stable.
  EXPECT_EQ(again, v);

  // Optional members left out; entries of other types and wrong sizes.
  r->recordLatchPresent = 0;
  r->dejitterPresent = 0;
  // Type 0 now comes first and a Preset second. Being followed by a usable link, the first must
  // appear as null.
  r->ptzLinks[0].type = 0;
  r->ptzLinks[1].type = 1;
  r->ptzLinkCount = 2;
  r->timeSection[0][1].dwSize = 28;
  PackSizedEventHandler(r.get(), v);
  // v still held RecordLatch from the first pack, so its absence shows that packing replaces the
  // old content instead of merging into it.
  EXPECT_FALSE(v.isMember("RecordLatch"));
  EXPECT_FALSE(v.isMember("Dejitter"));
  EXPECT_TRUE(v["PtzLink"][0].isNull());
  EXPECT_EQ(v["PtzLink"][1][0], "Preset");
  // A section of the wrong size leaves a null in its place, keeping the positions of the day's
  // other sections.
  EXPECT_TRUE(v["TimeSection"][0][1].isNull());
  // A title part whose size word is not its own is left out, never null.
  r->snapshotTitles[0].point.dwSize = 0;
  r->snapshotTitles[0].backColor.dwSize = 16;
  v = Json::Value();
  PackSizedEventHandler(r.get(), v);
  // Refers to a value inside v, so it must not be used after v is packed into again below.
  const Json::Value& title = v["SnapshotTitle"][0];
  EXPECT_FALSE(title.isMember("Point"));
  EXPECT_FALSE(title.isMember("BackColor"));
  EXPECT_EQ(JsonWriteText(title["Size"]), "[300,40]");
  EXPECT_EQ(JsonWriteText(title["FrontColor"]), "[255,254,253,0]");

  // Counts beyond the arrays pack no more than the arrays hold.
  r->ptzLinkCount = 5000;
  r->snapshotTitleCount = 99;
  r->monitorTourCount = -1;
  r->dbCount = 1000;
  r->monitorTours[0].channelCount = 5000;
  PackSizedEventHandler(r.get(), v);
  // Only an upper bound, because trailing links of type 0 are not written. Titles and names have
  // no such rule and reach exactly 32 and 64.
  EXPECT_LE(v["PtzLink"].size(), 1024u);
  EXPECT_EQ(v["SnapshotTitle"].size(), 32u);
  // A negative count leaves the member out.
  EXPECT_FALSE(v.isMember("MonitorTour"));
  EXPECT_EQ(v["DB"].size(), 64u);
}

TEST(SizedLinkage, VersionedCopyStopsAtTheShorterRecord) {
  auto full = NewLinkage();
  ASSERT_EQ(ParseSizedEventHandler(ParseJson(kLinkage), full.get()), 1);
  auto copy = NewLinkage(0x5C);
  // The target's size word tells the copy how far it may write, so it must be valid before the
  // call; after the fill it is not.
  InitSizedEventHandler(copy.get());
  SizedCopySizedEventHandler(full.get(), copy.get());
  EXPECT_EQ(std::memcmp(copy.get(), full.get(), sizeof *full), 0);

  // An older version that ends inside the record channels.
  auto old = NewLinkage(0x5C);
  InitSizedEventHandler(old.get());
  // Ends the target right where the channel flags begin, so recordEnable is still inside and
  // recordChannels[0] is the first field outside.
  old->dwSize = offsetof(SizedEventHandlerConfig, recordChannels);
  SizedCopySizedEventHandler(full.get(), old.get());
  // The target keeps its own smaller size and does not take over that of the source.
  EXPECT_EQ(old->dwSize, static_cast<int32_t>(offsetof(SizedEventHandlerConfig, recordChannels)));
  EXPECT_EQ(old->timeSection[0][0].section.endMinute, 30);
  EXPECT_EQ(old->recordEnable, 1);
  // The filler is still there, so neither the copy nor InitSizedEventHandler wrote to this field;
  // the latter sets sizes without clearing the flags.
  EXPECT_EQ(old->recordChannels[0], 0x5C5C5C5C);
}

}  // namespace
