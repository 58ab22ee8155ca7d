// The alarm linkage record and its converters, and the rule pack helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "JsonHelpers.h"
#include "protocol/EventHandler.h"
#include "protocol/RulePack.h"

namespace {

// The record is 337,152 bytes: keep it off the stack.
std::unique_ptr<EventHandlerConfig> Cleared() {
  std::unique_ptr<EventHandlerConfig> c(new EventHandlerConfig);
  std::memset(c.get(), 0, sizeof *c);
  return c;
}

std::unique_ptr<EventHandlerConfig> Parsed(const char* json) {
  auto c = Cleared();
  EXPECT_TRUE(ParseEventHandler(J(json), c.get()));
  return c;
}

TEST(EventHandlerConfig, ChannelBits) {
  auto c = Cleared();
  SetLinkageChannel(c->recordMask, 0);
  SetLinkageChannel(c->recordMask, 511);
  SetLinkageChannel(c->recordMask, 512);
  EXPECT_EQ(c->recordMask[0], 1u);
  EXPECT_EQ(c->recordMask[15], 0x80000000u);
  EXPECT_TRUE(LinkageChannelSet(c->recordMask, 511));
  EXPECT_FALSE(LinkageChannelSet(c->recordMask, 512));
}

TEST(ParseEventHandler, ChannelListsAndAlwaysSetEnables) {
  auto c = Parsed(R"({"RecordChannels":[3,3,700,-1],"TourChannels":[-1]})");
  EXPECT_EQ(c->recordMask[0], 8u);
  for (int w = 1; w < 16; ++w) EXPECT_EQ(c->recordMask[w], 0u);
  EXPECT_EQ(c->hasTourChannels, 1);
  EXPECT_EQ(c->tourMask[0], 0u);
  EXPECT_EQ(c->hasRecordEnable, 1);
  EXPECT_EQ(c->recordEnable, 0);
  EXPECT_EQ(c->hasAlarmOutEnable, 1);
  Json::Value out;
  PackEventHandler(c.get(), out);
  EXPECT_FALSE(out["RecordEnable"].asBool());
  EXPECT_TRUE(out.isMember("RecordEnable"));
  EXPECT_EQ(Text(out["RecordChannels"]), "[3]");
  EXPECT_FALSE(ParseEventHandler(J("{}"), nullptr));
}

// An integer above 2^63 - 1 is no channel: every channel list skips it, as
// it skips 700, where the frame's reading (0) would set channel 0. The
// destinations keep the number's low 8 bits.
TEST(ParseEventHandler, IntegersAboveTheSignedRangeSetNoChannel)
{
    const char* const kLists[] = {"RecordChannels",   "AlarmOutChannels", "ExAlarmOutChannels",
                                  "SnapshotChannels", "TourChannels",     "MatrixChannels"};
    const struct
    {
        const char* number;
        uint8_t destination;
    } kBig[] = {{"9223372036854775808", 0},
                {"9223372036854775815", 7},
                {"18446744071562067968", 0},
                {"18446744073709551615", 255}};
    for (const auto& big : kBig) {
        for (size_t l = 0; l < std::size(kLists); ++l) {
            const std::string list = kLists[l];
            SCOPED_TRACE(list + " " + big.number);
            auto c = Parsed(("{\"" + list + "\":[" + big.number + ",5]}").c_str());
            const uint32_t* masks[] = {c->recordMask,   c->alarmOutMask, c->exAlarmOutMask,
                                       c->snapshotMask, c->tourMask,     c->matrixMask};
            for (size_t m = 0; m < std::size(masks); ++m)
                EXPECT_EQ(masks[m][0], m == l ? 1u << 5 : 0u) << m;
        }
        auto c = Parsed((std::string(R"({"PSTNAlarmServer":{"Destination":[6,)") + big.number + "]}}").c_str());
        EXPECT_EQ(c->pstnDestinationCount, 2) << big.number;
        EXPECT_EQ(c->pstnDestinations[0], 6) << big.number;
        EXPECT_EQ(c->pstnDestinations[1], big.destination) << big.number;
    }
}

TEST(ParseEventHandler, NullValueMarksTheTwoEnables) {
  auto c = Cleared();
  EXPECT_TRUE(ParseEventHandler(Json::Value(), c.get()));
  EXPECT_EQ(c->hasRecordEnable, 1);
  EXPECT_EQ(c->hasAlarmOutEnable, 1);
  EXPECT_EQ(c->hasRecordChannels, 0);
}

TEST(ParseEventHandler, PtzLinksClampedAndShapeChecked) {
  Json::Value v(Json::objectValue);
  for (int i = 0; i < 300; ++i) v["PtzLink"][i] = J(R"(["Preset",1,2,3,4])");
  v["PtzLink"][1] = J(R"(["Tour",9])");
  v["PtzLink"][2] = J(R"(["preset",5,0,1,2])");
  v["PtzLink"][3] = J(R"(["Home",5,0,1,2])");
  auto c = Cleared();
  c->ptzLinks[1].kind = 77;
  ParseEventHandler(v, c.get());
  EXPECT_EQ(c->ptzLinkCount, 256);
  EXPECT_EQ(c->ptzLinks[0].kind, 1);
  EXPECT_EQ(c->ptzLinks[0].value[3], 4);
  EXPECT_EQ(c->ptzLinks[1].kind, 77);  // wrong shape: untouched but counted
  EXPECT_EQ(c->ptzLinks[2].kind, 1);
  EXPECT_EQ(c->ptzLinks[3].kind, 0);
  Json::Value out;
  PackEventHandler(c.get(), out);
  EXPECT_EQ(out["PtzLink"].size(), 256u);
  EXPECT_EQ(out["PtzLink"][3][0].asString(), "None");
  EXPECT_TRUE(out["PtzLink"][1].isNull());  // kind 77 writes nothing at its place
}

TEST(PackEventHandler, CountsBeyondTheArraysAreClamped) {
  auto c = Cleared();
  c->hasPtzLink = c->hasSnapshotTitle = c->hasVideoTitle = c->hasMonitorTour = c->hasDB = 1;
  c->hasAccessControls = c->hasPstnAlarmServer = 1;
  c->ptzLinkCount = 100000;
  c->snapshotTitleCount = 999;
  c->videoTitleCount = -5;
  c->monitorTourCount = 257;
  c->monitorTours[0].channelCount = 1000;
  c->dbCount = 65;
  c->accessControlCount = 9;
  c->pstnDestinationCount = 1 << 30;
  std::memset(c->db, 'x', sizeof c->db);  // texts without terminators
  Json::Value out;
  EXPECT_TRUE(PackEventHandler(c.get(), out));
  EXPECT_EQ(out["PtzLink"].size(), 256u);
  EXPECT_EQ(out["SnapshotTitle"].size(), 256u);
  EXPECT_FALSE(out.isMember("VideoTitle"));
  EXPECT_EQ(out["MonitorTour"].size(), 256u);
  EXPECT_EQ(out["MonitorTour"][0]["Channels"].size(), 256u);
  EXPECT_EQ(out["DB"].size(), 64u);
  EXPECT_EQ(out["DB"][0].asString(), std::string(64, 'x'));
  EXPECT_EQ(out["AccessControls"].size(), 8u);
  EXPECT_EQ(out["PSTNAlarmServer"]["Destination"].size(), 8u);
}

TEST(PackEventHandler, FlagsDecideWhatIsWritten) {
  auto c = Cleared();
  Json::Value only;
  PackEventHandler(c.get(), only);
  EXPECT_EQ(only.getMemberNames(), std::vector<std::string>{"TimeSection"});
  EXPECT_EQ(only["TimeSection"].size(), 7u);

  c->hasTourChannels = 1;
  Json::Value tour;
  PackEventHandler(c.get(), tour);
  EXPECT_FALSE(tour.isMember("TourChannels"));
  c->hasRecordChannels = 1;
  Json::Value record;
  PackEventHandler(c.get(), record);
  EXPECT_EQ(Text(record["RecordChannels"]), "[]");

  c->hasMatrixEnable = c->hasTourEnable = c->hasMessageToNetEnable = c->hasFlashEnable = 1;
  c->matrixEnable = 2;
  c->tourEnable = 1;
  Json::Value ones;
  PackEventHandler(c.get(), ones);
  EXPECT_FALSE(ones["MatrixEnable"].asBool());
  EXPECT_TRUE(ones["TourEnable"].asBool());
}

TEST(ParseEventHandler, TextsAndSmallEnumerations) {
  auto c = Parsed(R"({"TourSplit":"split8","MailDetail":{"AttachmentType":"Video","MaxSize":5},
      "AccessControls":[null,{"Operation":"open"},{"Operation":"Open"}],
      "Talkback":{"CallEnable":true,"Caller":"device","CallProtocol":"Cellular"},
      "DB":{"a":"x","b":"y"},"JpegSummary":"summary",
      "Voice":{"AudioFileName":"bell.wav","PlayTimes":-3,"LinkTime":7},
      "PSTNAlarmServer":{"NeedReport":1,"Destination":[1,257,3]},
      "MonitorTour":[{"Enable":true,"Split":"PIP2","Channels":[1,2]},{"Split":3}],
      "MatrixEnable":2,"SnapshotTitle":[{"Text":"Gate","Point":[1,2],"Size":[3,4],"FrontColor":[1,2,3,4]}]})");
  EXPECT_EQ(c->tourSplit, 1);
  EXPECT_EQ(c->mailAttachmentType, 1);
  EXPECT_EQ(c->mailMaxSize, 5);
  EXPECT_EQ(c->accessControlCount, 3);
  EXPECT_EQ(c->accessControlOperations[0], 0);
  EXPECT_EQ(c->accessControlOperations[1], 0);  // unchanged
  EXPECT_EQ(c->accessControlOperations[2], 2);
  EXPECT_EQ(c->callEnable, 1);
  auto preset = Cleared();
  preset->caller = 5;
  ParseEventHandler(J(R"({"Talkback":{"Caller":"device"}})"), preset.get());
  EXPECT_EQ(preset->caller, 5);  // lower case is no match
  ParseEventHandler(J(R"({"Talkback":{"Caller":"Device"}})"), preset.get());
  EXPECT_EQ(preset->caller, 0);
  c->caller = 5;
  EXPECT_EQ(c->dbCount, 2);
  EXPECT_STREQ(c->db[0], "");
  EXPECT_STREQ(c->jpegSummary, "summary");
  EXPECT_STREQ(c->voiceFileName, "bell.wav");
  EXPECT_EQ(c->voicePlayTimes, 0u);
  EXPECT_EQ(c->voiceLinkTime, 7u);
  EXPECT_EQ(c->pstnDestinations[1], 1);  // cut to the low byte
  EXPECT_EQ(c->monitorTours[0].split, 1002);
  EXPECT_EQ(c->monitorTours[0].channelCount, 2);
  EXPECT_EQ(c->monitorTours[1].split, 0);  // a number leaves the split
  EXPECT_EQ(c->matrixEnable, 2);
  EXPECT_STREQ(c->snapshotTitles[0].text, "Gate");
  EXPECT_FLOAT_EQ(c->snapshotTitles[0].size.height, 4.0f);

  Json::Value out;
  PackEventHandler(c.get(), out);
  EXPECT_TRUE(out["Talkback"]["Caller"].isNull());
  EXPECT_EQ(out["Talkback"]["CallProtocol"].asString(), "Cellular");
  EXPECT_TRUE(out["AccessControls"][0]["Operation"].isNull());
  EXPECT_EQ(out["AccessControls"][2]["Operation"].asString(), "Open");
  EXPECT_EQ(out["MonitorTour"][0]["Split"].asString(), "PIP2");
  EXPECT_FALSE(out.isMember("TourSplit"));
  EXPECT_EQ(Text(out["SnapshotTitle"][0]["Size"]), "[3.0,4.0]");
  EXPECT_EQ(out["Voice"]["LinkTime"].asUInt(), 7u);
  EXPECT_EQ(Text(out["PSTNAlarmServer"]["Destination"]), "[1,1,3]");
}

// A target that already holds members of other kinds is overwritten, never
// indexed as it is (jsoncpp would throw).
TEST(PackEventHandler, TargetMembersOfOtherKinds) {
  auto c = Cleared();
  c->hasVoiceFileName = c->hasPtzLink = c->hasMonitorTour = c->hasTalkback = c->hasTourChannels = 1;
  c->hasPstnAlarmServer = c->hasSnapshotTitle = 1;
  c->ptzLinkCount = c->monitorTourCount = c->snapshotTitleCount = c->pstnDestinationCount = 1;
  c->monitorTours[0].channelCount = 1;
  SetLinkageChannel(c->tourMask, 3);
  Json::Value v = J(R"({"Voice":"x","PtzLink":5,"TimeSection":"t","MonitorTour":{"a":1},"Talkback":[1],
                        "TourChannels":"c","PSTNAlarmServer":{"Destination":7},"SnapshotTitle":["s"]})");
  EXPECT_NO_THROW(PackEventHandler(c.get(), v));
  EXPECT_TRUE(v["Voice"]["AudioFileName"].isString());
  EXPECT_EQ(v["TimeSection"].size(), 7u);
  EXPECT_EQ(Text(v["TourChannels"]), "[3]");
  Json::Value text("not an array");
  TimeSectionRecord one{};
  EXPECT_NO_THROW(PackTimeSectionList(text, &one, 1));
  EXPECT_TRUE(text.isArray());
  Json::Value scalar(5);
  const uint8_t codes[] = {0};
  EXPECT_NO_THROW(PackTriggerPosition(codes, 1, scalar));
  AlarmOutLink link{};
  link.channelCount = 1;
  Json::Value list = J("[1]");
  EXPECT_NO_THROW(PackAlarmOutLink(&link, list));
  EXPECT_EQ(list["AlarmOutChannels"].size(), 1u);
}

TEST(ParseEventHandler, OverLongTextsAreCut) {
  std::string longText(2000, 'a');
  Json::Value v(Json::objectValue);
  v["JpegSummary"] = longText;
  v["Voice"]["AudioFileName"] = longText;
  v["DB"][0] = longText;
  auto c = Cleared();
  ParseEventHandler(v, c.get());
  EXPECT_EQ(std::strlen(c->jpegSummary), 1023u);
  EXPECT_EQ(std::strlen(c->voiceFileName), 259u);
  EXPECT_EQ(std::strlen(c->db[0]), 63u);
}

TEST(ParseEventHandler, RoundTripOfSchedule) {
  auto c = Parsed(R"({"TimeSection":[["1 08:00:00-18:00:00"],[],[],[],[],[],[],["1 00:00:00-01:00:00"]]})");
  EXPECT_EQ(c->timeSection.holidayPresent, 1);
  Json::Value out;
  PackEventHandler(c.get(), out);
  EXPECT_EQ(out["TimeSection"][7][0].asString(), "1 00:00:00-01:00:00");
  EXPECT_EQ(out["TimeSection"][0][0].asString(), "1 08:00:00-18:00:00");
}

TEST(RulePack, TriggerPositions) {
  const uint8_t a[] = {0, 4, 2};
  Json::Value out;
  EXPECT_TRUE(PackTriggerPosition(a, 3, out));
  EXPECT_EQ(Text(out), R"(["Center","BottomCenter","TopCenter"])");
  const uint8_t b[] = {1, 9, 3};
  Json::Value gap;
  PackTriggerPosition(b, 3, gap);
  EXPECT_EQ(Text(gap), R"(["LeftCenter",null,"RightCenter"])");
  Json::Value shorter;
  PackTriggerPosition(b, 2, shorter);
  EXPECT_EQ(Text(shorter), R"(["LeftCenter"])");
  Json::Value keep("x");
  EXPECT_FALSE(PackTriggerPosition(nullptr, 2, keep));
  EXPECT_EQ(keep.asString(), "x");
}

TEST(RulePack, AlarmOutLink) {
  AlarmOutLink link{};
  link.alarmOutEnable = 5;
  Json::Value out;
  PackAlarmOutLink(&link, out);
  EXPECT_TRUE(out["AlarmOutEnable"].asBool());
  EXPECT_FALSE(out.isMember("AlarmOutChannels"));
  link.channelCount = 300;
  Json::Value many;
  PackAlarmOutLink(&link, many);
  EXPECT_EQ(many["AlarmOutChannels"].size(), 256u);
}

}  // namespace
