#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ConverterKit.h"
#include "convert/encode/EncodeRecords.h"

using namespace tamblixtest;

namespace {

// A two-channel camera: main and sub streams with video and audio, one
// snapshot format, as a device answers for all channels.
const char* const kTwoChannelTable = R"([
 {"MainFormat":[{"AudioEnable":true,
   "Audio":{"Compression":"AAC","Depth":16,"Frequency":16000,"Mode":2,"Pack":"QXAV","PacketPeriod":40,
            "Channels":[0],"Mix":false},
   "VideoEnable":true,
   "Video":{"BitRate":4096,"BitRateControl":"VBR","Compression":"H.265","FPS":25,"GOP":50,"Height":1440,
            "Width":2560,"Quality":4,"Pack":"PS","Profile":"Main","MaxBitrate":8192},
   "SnapEnable":false}],
  "ExtraFormat":[{"AudioEnable":false,
   "Audio":{"Compression":"G.711A","Depth":16,"Frequency":8000,"Mode":0,"PacketPeriod":40,"Channels":[0,1]},
   "VideoEnable":true,
   "Video":{"BitRate":512,"BitRateControl":"CBR","Compression":"H.264","FPS":15,"GOP":30,"Height":480,
            "Width":704,"Quality":4,"Profile":"High","MaxBitrate":1024}},
   {"VideoEnable":false,"Video":{"Compression":"MJPG","FPS":1.5,"Width":352,"Height":288,"MaxBitrate":0}}],
  "SnapFormat":[{"SnapEnable":true,"Video":{"Compression":"MJPG","Width":2560,"Height":1440,"Quality":6,
   "FPS":1,"MaxBitrate":0}}]},
 {"MainFormat":[{"AudioEnable":true,"Audio":{"Compression":"G.711Mu","Frequency":8000},"VideoEnable":true,
   "Video":{"BitRate":2048,"Compression":"H.264","FPS":30,"Height":1080,"Width":1920,"Profile":"Baseline",
            "MaxBitrate":4096}}],
  "ExtraFormat":[{"VideoEnable":true,"Video":{"BitRate":256,"Compression":"H.264","FPS":10,"Height":240,
   "Width":352,"MaxBitrate":512}}]}
])";

std::vector<tagCFG_ENCODE_INFO> ParseChannels(const std::string& reply, unsigned capacity, int* retLen, int* ok) {
  std::vector<tagCFG_ENCODE_INFO> r(capacity);
  std::memset(r.data(), 0, r.size() * sizeof(tagCFG_ENCODE_INFO));
  *ok = Parse("Encode", reply, r.data(), static_cast<uint32_t>(r.size() * sizeof(tagCFG_ENCODE_INFO)), retLen);
  return r;
}

}  // namespace

TEST(Encode, TwoChannelReplyRoundTripsUnchanged) {
  int retLen = -1, ok = 0;
  auto r = ParseChannels(Reply(kTwoChannelTable), 2, &retLen, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_EQ(retLen, 2 * 2832);
  EXPECT_EQ(r[0].nChannelID, 0);
  EXPECT_EQ(r[1].nChannelID, 1);
  EXPECT_EQ(r[0].nRecordMark, 3);
  EXPECT_EQ(r[0].nValidCountExtraStream, 2);
  EXPECT_EQ(r[1].nValidCountSnapFormat, 0);
  const tagCFG_ENCODE_STREAM_INFO& main0 = r[0].stuMainStream[0];
  EXPECT_EQ(main0.stuVideoFormat.emCompression, 8);
  EXPECT_EQ(main0.stuVideoFormat.emBitRateControl, 1);
  EXPECT_EQ(main0.stuVideoFormat.emProfile, 2);
  EXPECT_EQ(main0.stuVideoFormat.emPack, 1);
  EXPECT_FLOAT_EQ(main0.stuVideoFormat.nFPS, 25.0f);
  EXPECT_EQ(main0.stuVideoFormat.nBitRate, 4096);
  EXPECT_EQ(main0.stuVideoFormat.nGOP, 50);
  EXPECT_EQ(main0.stuVideoFormat.nWidth, 2560);
  EXPECT_EQ(main0.stuVideoFormat.nHeight, 1440);
  EXPECT_EQ(main0.stuVideoFormat.nQuality, 4);
  EXPECT_EQ(main0.stuVideoFormat.nMaxBitrate, 8192);
  EXPECT_EQ(main0.stuAudioFormat.emCompression, 4);
  EXPECT_EQ(main0.stuAudioFormat.emPack, 0);
  EXPECT_EQ(main0.stuAudioFormat.nDepth, 16);
  EXPECT_EQ(main0.stuAudioFormat.nFrequency, 16000);
  EXPECT_EQ(main0.stuAudioFormat.nMode, 2);
  EXPECT_EQ(main0.stuAudioFormat.nPacketPeriod, 40);
  EXPECT_EQ(main0.bAudioEnable, 1);
  EXPECT_EQ(main0.bVideoEnable, 1);
  EXPECT_EQ(main0.bSnapEnable, 0);
  EXPECT_EQ(main0.abSnapEnable, 1);
  EXPECT_EQ(r[0].stuExtraStream[0].stuAudioFormat.nChannelsNum, 2);
  EXPECT_FLOAT_EQ(r[0].stuExtraStream[1].stuVideoFormat.nFPS, 1.5f);

  std::string packed = Pack("Encode", r.data(), 2 * 2832);
  ASSERT_NE(packed, "<fail>");
  EXPECT_TRUE(SameJson(ToJson(packed), ToJson(kTwoChannelTable))) << packed;

  // And the packed text parses back to the same records.
  auto again = ParseChannels(AsReply(packed), 2, &retLen, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_EQ(std::memcmp(again.data(), r.data(), 2 * 2832), 0);
}

TEST(Encode, StreamMembers) {
  struct Case {
    const char* stream;
    void (*check)(const tagCFG_ENCODE_STREAM_INFO&);
    const char* packed;  // the stream as packed again
  };
  const Case cases[] = {
      {R"({"VideoEn":true})",
       [](const tagCFG_ENCODE_STREAM_INFO& s) {
         EXPECT_EQ(s.abVideoEnable, 1);
         EXPECT_EQ(s.bVideoEnable, 1);
       },
       R"({"Video":{"MaxBitrate":0},"VideoEnable":true})"},
      {R"({"Video":{"Compression":"h.265"}})",
       [](const tagCFG_ENCODE_STREAM_INFO& s) { EXPECT_EQ(s.stuVideoFormat.emCompression, 10); },
       R"({"Video":{"Compression":"","MaxBitrate":0}})"},
      {R"({"Video":{"BitRateControl":"vbr"}})",
       [](const tagCFG_ENCODE_STREAM_INFO& s) { EXPECT_EQ(s.stuVideoFormat.emBitRateControl, 1); },
       R"({"Video":{"BitRateControl":"VBR","MaxBitrate":0}})"},
      {R"({"Video":{"Pack":"Other","Profile":"Unknown"}})",
       [](const tagCFG_ENCODE_STREAM_INFO& s) {
         EXPECT_EQ(s.stuVideoFormat.emPack, 0);
         EXPECT_EQ(s.stuVideoFormat.emProfile, 1);
       },
       R"({"Video":{"MaxBitrate":0,"Pack":"QXAV","Profile":"Baseline"}})"},
      {R"({"Audio":{"Channels":[1,2,3,4,5,6,7,8,9,10],"Compression":"OPUS"}})",
       [](const tagCFG_ENCODE_STREAM_INFO& s) {
         EXPECT_EQ(s.stuAudioFormat.nChannelsNum, 8);
         EXPECT_EQ(s.stuAudioFormat.arrChannels[7], 8u);
         EXPECT_EQ(s.stuAudioFormat.emCompression, 0);
       },
       R"({"Audio":{"Channels":[1,2,3,4,5,6,7,8],"Compression":"G.711A"},"Video":{"MaxBitrate":0}})"},
      {R"({})", [](const tagCFG_ENCODE_STREAM_INFO& s) { EXPECT_EQ(s.abVideoEnable, 0); },
       R"({"Video":{"MaxBitrate":0}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stream);
    tagCFG_ENCODE_INFO r{};
    int retLen = 0;
    ASSERT_EQ(ParseOne("Encode", Reply(std::string(R"({"MainFormat":[)") + c.stream + "]}"), &r, &retLen), 1);
    EXPECT_EQ(retLen, 2832);
    EXPECT_EQ(r.nValidCountMainStream, 1);
    c.check(r.stuMainStream[0]);
    EXPECT_EQ(PackOne("Encode", r), std::string(R"({"MainFormat":[)") + c.packed + "]}\n");
  }
}

namespace {

// The main stream of a one-stream reply.
tagCFG_ENCODE_STREAM_INFO ParsedStream(const std::string& stream) {
  tagCFG_ENCODE_INFO r{};
  EXPECT_EQ(ParseOne("Encode", Reply(R"({"MainFormat":[)" + stream + "]}"), &r), 1) << stream;
  return r.stuMainStream[0];
}

// The stream packed alone.
Json::Value PackedStream(const tagCFG_ENCODE_STREAM_INFO& s) {
  tagCFG_ENCODE_INFO r{};
  r.nValidCountMainStream = 1;
  r.stuMainStream[0] = s;
  return ToJson(PackOne("Encode", r))["MainFormat"][0];
}

}  // namespace

// Every video and audio compression, profile and rate control by its own
// number both ways, and what an unknown text and a number past each table
// become.
TEST(Encode, FormatNamesAtEveryIndex) {
  const char* const video[] = {"MPEG4", "MS-MPEG4", "MPEG2", "MPEG1", "H.263",
                               "MJPG",  "FCC-MPEG4", "H.264", "H.265", "SVAC"};
  const char* const audio[] = {"G.711A", "PCM", "G.711Mu", "AMR", "AAC"};
  const char* const profiles[] = {"Baseline", "Main", "Extended", "High"};
  const char* const controls[] = {"CBR", "VBR"};
  const auto member = [](const char* part, const char* name, const char* text) {
    return std::string("{\"") + part + R"(":{")" + name + R"(":")" + text + "\"}}";
  };
  tagCFG_ENCODE_STREAM_INFO s{};
  s.stuVideoFormat.abCompression = 1;
  s.abAudio = 1;
  s.stuAudioFormat.abCompression = 1;
  s.stuVideoFormat.abProfile = 1;
  s.stuVideoFormat.abBitRateControl = 1;
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(video[i]);
    EXPECT_EQ(ParsedStream(member("Video", "Compression", video[i])).stuVideoFormat.emCompression, i);
    s.stuVideoFormat.emCompression = i;
    EXPECT_EQ(PackedStream(s)["Video"]["Compression"].asString(), video[i]);
  }
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(audio[i]);
    EXPECT_EQ(ParsedStream(member("Audio", "Compression", audio[i])).stuAudioFormat.emCompression, i);
    s.stuAudioFormat.emCompression = i;
    EXPECT_EQ(PackedStream(s)["Audio"]["Compression"].asString(), audio[i]);
  }
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(profiles[i]);
    EXPECT_EQ(ParsedStream(member("Video", "Profile", profiles[i])).stuVideoFormat.emProfile, i + 1);
    s.stuVideoFormat.emProfile = i + 1;
    EXPECT_EQ(PackedStream(s)["Video"]["Profile"].asString(), profiles[i]);
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(controls[i]);
    EXPECT_EQ(ParsedStream(member("Video", "BitRateControl", controls[i])).stuVideoFormat.emBitRateControl, i);
    s.stuVideoFormat.emBitRateControl = i;
    EXPECT_EQ(PackedStream(s)["Video"]["BitRateControl"].asString(), controls[i]);
  }

  // Unknown texts: video 10 (no compression), audio G.711A, profile Baseline, CBR.
  tagCFG_ENCODE_STREAM_INFO unknown = ParsedStream(
      R"({"Video":{"Compression":"AV1","Profile":"Ultra","BitRateControl":"ABR"},"Audio":{"Compression":"OPUS"}})");
  EXPECT_EQ(unknown.stuVideoFormat.emCompression, 10);
  EXPECT_EQ(unknown.stuVideoFormat.emProfile, 1);
  EXPECT_EQ(unknown.stuVideoFormat.emBitRateControl, 0);
  EXPECT_EQ(unknown.stuAudioFormat.emCompression, 0);
  // One past each table (and below it) packs the same fallbacks.
  for (int below : {0, 1}) {
    s.stuVideoFormat.emCompression = below ? -1 : 10;
    s.stuAudioFormat.emCompression = below ? -1 : 5;
    s.stuVideoFormat.emProfile = below ? 0 : 5;
    s.stuVideoFormat.emBitRateControl = below ? -1 : 2;
    Json::Value v = PackedStream(s);
    SCOPED_TRACE(below ? "below" : "past");
    EXPECT_EQ(v["Video"]["Compression"].asString(), "");
    EXPECT_EQ(v["Audio"]["Compression"].asString(), "G.711A");
    EXPECT_EQ(v["Video"]["Profile"].asString(), "Baseline");
    EXPECT_EQ(v["Video"]["BitRateControl"].asString(), "CBR");
  }
}

TEST(Encode, ListCountsAndChannel) {
  tagCFG_ENCODE_INFO r{};
  ASSERT_EQ(ParseOne("Encode",
                     R"({"result":true,"channel":3,"params":{"table":{"MainFormat":[{},{},{},{},{"VideoEnable":true}],
                         "ExtraFormat":7}}})",
                     &r),
            1);
  EXPECT_EQ(r.nChannelID, 3);
  EXPECT_EQ(r.nRecordMark, 3);
  EXPECT_EQ(r.nValidCountMainStream, 5);
  Json::Value packed = ToJson(PackOne("Encode", r));
  EXPECT_EQ(packed["MainFormat"].size(), 4u);
  EXPECT_FALSE(packed.isMember("ExtraFormat"));

  // A count the caller set out of range never reads past the array.
  r.nValidCountExtraStream = 1000;
  r.nValidCountSnapFormat = -5;
  packed = ToJson(PackOne("Encode", r));
  EXPECT_EQ(packed["ExtraFormat"].size(), 4u);
  EXPECT_FALSE(packed.isMember("SnapFormat"));
}

TEST(Encode, FrameShapes) {
  std::vector<tagCFG_ENCODE_INFO> recs(3);
  std::memset(recs.data(), 0, 3 * sizeof(tagCFG_ENCODE_INFO));
  EXPECT_EQ(Pack("Encode", recs.data(), 2832), "{}\n");
  EXPECT_EQ(Pack("Encode", recs.data(), 5664), "[{},{}]\n");
  EXPECT_EQ(Pack("Encode", recs.data(), 2833), "[{}]\n");
  EXPECT_EQ(Pack("Encode", recs.data(), 100), "null\n");
  EXPECT_EQ(Pack("Encode", recs.data(), 0), "<fail>");
  // Lenient length test: a text of exactly the buffer's size loses its "\n".
  EXPECT_EQ(Pack("Encode", recs.data(), 2832, 3), "{}");
  EXPECT_EQ(Pack("Encode", recs.data(), 2832, 2), "<fail>");

  int retLen = -1;
  const std::string five = Reply("[{},{},{},{},{}]");
  EXPECT_EQ(Parse("Encode", five, recs.data(), 3 * 2832, &retLen), 1);
  EXPECT_EQ(retLen, 3 * 2832);
  EXPECT_EQ(recs[2].nChannelID, 2);
  EXPECT_EQ(Parse("Encode", five, recs.data(), 2831, &retLen), 0);

  const struct {
    std::string text;
    int ok;
    int retLen;
  } replies[] = {
      {Reply("null"), 1, 0},
      {R"({"result":true})", 1, 0},
      {Reply("{}", "\"false\""), 1, 2832},
      {Reply("{}", "1"), 1, 2832},
      {Reply("{}", "0"), 0, -1},
      {Reply("{}", "\"\""), 0, -1},
      {Reply("{}", "false"), 0, -1},
      {Reply("{}", nullptr), 0, -1},
      {Reply("5"), 0, -1},
      {"not json", 0, -1},
      {"", 0, -1},
  };
  for (const auto& c : replies) {
    SCOPED_TRACE(c.text);
    retLen = -1;
    EXPECT_EQ(Parse("Encode", c.text, recs.data(), 2832, &retLen), c.ok);
    EXPECT_EQ(retLen, c.retLen);
  }
  EXPECT_EQ(Parse("Encode", Reply("{}"), recs.data(), 2832, nullptr), 1);
}
