// Writing named values into the pending configuration and committing it: the
// virtual device's stored "Encode" must then hold the new values.
#include "EncodeFixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

using namespace quendreltest;

namespace {

// Member at a path such as "MainFormat/0/Video/FPS".
Json::Value At(const Json::Value& root, const std::string& path) {
  Json::Value v = root;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (!part.empty() && isdigit(static_cast<unsigned char>(part[0]))) v = v[std::stoi(part)];
    else v = v[part];
  }
  return v;
}

struct WriterCase {
  const char* name;
  const char* value;
  int mainFormat, extraFormat, copyToFormats12;
  // Path -> value after the commit, as JSON text.
  std::vector<std::pair<const char*, const char*>> after;
};

const WriterCase kWriters[] = {
    {"EncodeMode", R"({"EncodeMode":{"Select":{"key":9}}})", 0, 0, 0,
     {{"MainFormat/0/Video/Compression", R"("H.264")"}, {"MainFormat/0/Video/Profile", R"("Baseline")"},
      {"MainFormat/1/Video/Compression", R"("H.265")"}}},
    {"EncodeMode", R"({"EncodeMode":{"Select":{"key":10}}})", 0, 0, 0,
     {{"MainFormat/0/Video/Compression", R"("H.265")"}, {"MainFormat/0/Video/Profile", R"("High")"}}},
    {"EncodeMode", R"({"EncodeMode":{"Select":{"key":8}}})", 0, 0, 1,
     {{"MainFormat/1/Video/Compression", R"("H.264")"}, {"MainFormat/1/Video/Profile", R"("High")"},
      {"MainFormat/2/Video/Compression", R"("H.264")"}, {"MainFormat/2/Video/Profile", R"("High")"}}},
    {"EncodeMode", R"({"EncodeMode":{"Select":{"key":8}}})", 1, 0, 1,
     {{"MainFormat/1/Video/Profile", R"("High")"}, {"MainFormat/2/Video/Compression", R"("H.265")"}}},
    {"EncodeMode", R"({"EncodeMode":{"Select":{"key":-1}}})", 0, 0, 0,
     {{"MainFormat/0/Video/Compression", R"("H.264")"}, {"MainFormat/0/Video/Profile", R"("High")"}}},
    {"EncodeMode", R"({"EncodeMode":{"Select":{"key":13}}})", 0, 0, 0,
     {{"MainFormat/0/Video/Compression", R"("H.264")"}}},
    {"Resolution", R"({"Resolution":{"Select":{"key":-1,"value":"1280x720"}}})", 0, 0, 0,
     {{"MainFormat/0/Video/Width", "1280"}, {"MainFormat/0/Video/Height", "720"}, {"MainFormat/1/Video/Width", "1920"}}},
    {"Resolution", R"({"Resolution":{"Select":{"key":26,"value":"720P"}}})", 0, 0, 1,
     {{"MainFormat/0/Video/Height", "720"}, {"MainFormat/2/Video/Width", "1280"}, {"MainFormat/2/Video/Height", "720"}}},
    {"Resolution", R"({"Resolution":{"Select":{"key":-1,"value":"720P"}}})", 0, 0, 0,
     {{"MainFormat/0/Video/Width", "1920"}}},
    {"Resolution", R"({"Resolution":{"Select":{"key":44}}})", 0, 0, 0, {{"MainFormat/0/Video/Width", "1920"}}},
    {"Sub1Resolution", R"({"Sub1Resolution":{"Select":{"key":3,"value":"CIF"}}})", 0, 0, 0,
     {{"ExtraFormat/0/Video/Width", "352"}, {"ExtraFormat/0/Video/Height", "288"},
      {"ExtraFormat/0/Video/CustomResolutionName", R"("CIF")"}}},
    {"Frame", R"({"Frame":{"nFrameRate":20}})", 0, 0, 0,
     {{"MainFormat/0/Video/FPS", "20"}, {"MainFormat/0/Video/GOP", "40"}, {"MainFormat/0/Video/AiGOP", "40"}}},
    {"Frame", R"({"Frame":{"nFrameRate":12.9}})", 0, 0, 0,
     {{"MainFormat/0/Video/FPS", "12"}, {"MainFormat/0/Video/GOP", "24"}}},
    {"BitRate", R"({"BitRate":{"nBitRate":2048}})", 0, 0, 0, {{"MainFormat/0/Video/BitRate", "2048"}}},
    {"BitRateControl", R"({"BitRateControl":{"emBitRateControl":0}})", 0, 0, 0,
     {{"MainFormat/0/Video/BitRateControl", R"("CBR")"}}},
    {"ImageQuality", R"({"ImageQuality":{"emImageQuality":5}})", 0, 0, 0, {{"MainFormat/0/Video/Quality", "5"}}},
    {"ImageQuality", R"({"ImageQuality":{"emImageQuality":-1}})", 0, 0, 0, {{"MainFormat/0/Video/Quality", "4"}}},
    {"GOP", R"({"IFrameInterval":{"nIFrameInterval":60}})", 0, 0, 0, {{"MainFormat/0/Video/GOP", "60"}}},
    {"SVCTLayer", R"({"SVCTLayer":{"nSVCTLayer":2}})", 0, 0, 0, {{"MainFormat/0/Video/SVCTLayer", "2"}}},
    {"Sub1VideoEnable", R"({"Sub1Stream":{"bVideoEnable":false}})", 0, 0, 0, {{"ExtraFormat/0/VideoEnable", "false"}}},
    {"Sub1EncodeMode", R"({"Sub1EncodeMode":{"Select":{"key":5}}})", 0, 0, 0,
     {{"ExtraFormat/0/Video/Compression", R"("MJPG")"}, {"ExtraFormat/0/Video/Profile", R"("Main")"}}},
    {"Sub1Frame", R"({"Sub1Frame":{"nFrameRate":10}})", 0, 0, 0,
     {{"ExtraFormat/0/Video/FPS", "10"}, {"ExtraFormat/0/Video/GOP", "20"}, {"ExtraFormat/0/Video/AiGOP", "20"}}},
    {"Sub1BitRate", R"({"Sub1BitRate":{"nBitRate":384}})", 0, 1, 0,
     {{"ExtraFormat/1/Video/BitRate", "384"}, {"ExtraFormat/0/Video/BitRate", "512"}}},
    {"Sub1BitRateControl", R"({"Sub1BitRateControl":{"emBitRateControl":1}})", 0, 0, 0,
     {{"ExtraFormat/0/Video/BitRateControl", R"("VBR")"}}},
    {"Sub1ImageQuality", R"({"Sub1ImageQuality":{"emImageQuality":2}})", 0, 0, 0, {{"ExtraFormat/0/Video/Quality", "2"}}},
    {"Sub1GOP", R"({"Sub1IFrameInterval":{"nSub1IFrameInterval":45}})", 0, 0, 0, {{"ExtraFormat/0/Video/GOP", "45"}}},
    {"Sub1SVCTLayer", R"({"Sub1SVCTLayer":{"nSub1SVCTLayer":3}})", 0, 0, 0, {{"ExtraFormat/0/Video/SVCTLayer", "3"}}},
    {"AudioEnable", R"({"MainStream":{"AudioEnable":false}})", 1, 0, 0,
     {{"MainFormat/0/AudioEnable", "false"}, {"MainFormat/1/AudioEnable", "false"}, {"MainFormat/2/AudioEnable", "false"}}},
    {"Sub1AudioEnable", R"({"Sub1Stream":{"Sub1AudioEnable":true}})", 0, 0, 0, {{"ExtraFormat/0/AudioEnable", "true"}}},
    {"AudioEncode", R"({"AudioEncode":{"Select":{"key":8}}})", 0, 0, 0,
     {{"MainFormat/0/Audio/Compression", R"("AAC")"}, {"MainFormat/2/Audio/Compression", R"("AAC")"}}},
    {"Sub1AudioEncode", R"({"Sub1AudioEncode":{"Select":{"key":2}}})", 0, 0, 0,
     {{"ExtraFormat/0/Audio/Compression", R"("G.711A")"}}},
    {"AudioSF", R"({"AudioFrequency":{"Select":{"value":16000}},"Sub1AudioFrequency":{"Select":{"value":8000}}})", 0, 0, 0,
     {{"MainFormat/0/Audio/Frequency", "16000"}, {"MainFormat/2/Audio/Frequency", "16000"},
      {"ExtraFormat/0/Audio/Frequency", "8000"}, {"ExtraFormat/1/Audio/Frequency", "16000"}}},
};

} // namespace

TEST_F(EncodeTest, EveryWriterReachesTheDeviceOnCommit) {
  for (const WriterCase& c : kWriters) {
    SCOPED_TRACE(std::string(c.name) + " " + c.value);
    ASSERT_EQ(CorvaLoadFleet(QUENDREL_TEST_FIXTURES "/EncodeFleet.json"), 1);
    CSFConfigDevice dev(Login(kCamera));
    Query(dev, 0, "SVCTLayer");
    Set(dev, 0, c.name, c.value, c.mainFormat, c.extraFormat, c.copyToFormats12);
    ASSERT_TRUE(dev.CommitConfig());
    Json::Value stored = StoredEncode(kCameraMac, 0);
    for (const auto& a : c.after) EXPECT_EQ(At(stored, a.first), Parse(a.second)) << a.first;
    // The commit sent what the pending text holds.
    EXPECT_EQ(Query(dev, 0, "Frame")["Frame"]["nFrameRate"], At(stored, "MainFormat/0/Video/FPS").asInt());
  }
}

TEST_F(EncodeTest, ResolutionTextWithoutSizeChangesNothing) {
  CSFConfigDevice dev(Login(kCamera));
  Query(dev, 0, "Resolution");
  Set(dev, 0, "Resolution", R"({"Resolution":{"Select":{"key":-1,"value":"big"}}})");
  Set(dev, 0, "Sub1Resolution", R"({"Sub1Resolution":{"Select":{"key":-1,"value":"352x288"}}})");
  ASSERT_TRUE(dev.CommitConfig());
  Json::Value stored = StoredEncode(kCameraMac, 0);
  EXPECT_EQ(At(stored, "MainFormat/0/Video/Width"), 1920);
  EXPECT_EQ(At(stored, "ExtraFormat/0/Video/Width"), 352);
  EXPECT_EQ(At(stored, "ExtraFormat/0/Video/CustomResolutionName"), "352x288");
}

TEST_F(EncodeTest, CommitSendsEachPendingChannelOnceAndKeepsThem) {
  CSFConfigDevice dev(Login(kCamera));
  ASSERT_TRUE(dev.CommitConfig()); // nothing pending: nothing sent
  Set(dev, 1, "BitRate", R"({"BitRate":{"nBitRate":2000}})"); // never queried: nothing changes
  ASSERT_TRUE(dev.CommitConfig());
  EXPECT_EQ(CountCalls("NetSendJsonRequest"), 0);

  Query(dev, 1, "BitRate");
  Query(dev, 0, "BitRate");
  Set(dev, 1, "BitRate", R"({"BitRate":{"nBitRate":2000}})");
  Set(dev, 0, "BitRate", R"({"BitRate":{"nBitRate":3000}})");
  CorvaClearCallLog();
  ASSERT_TRUE(dev.CommitConfig());
  EXPECT_EQ(CountRequests("configManager.setConfig"), 2);
  EXPECT_EQ(At(StoredEncode(kCameraMac, 0), "MainFormat/0/Video/BitRate"), 3000);
  EXPECT_EQ(At(StoredEncode(kCameraMac, 1), "MainFormat/0/Video/BitRate"), 2000);
  EXPECT_EQ(At(StoredEncode(kCameraMac, 1), "MainFormat/0/Video/FPS"), 20.7); // the rest as it was
  // Still pending: later sets build on the edits, a second commit sends both again.
  Set(dev, 0, "Frame", R"({"Frame":{"nFrameRate":5}})");
  ASSERT_TRUE(dev.CommitConfig());
  EXPECT_EQ(CountRequests("configManager.setConfig"), 4);
  EXPECT_EQ(At(StoredEncode(kCameraMac, 0), "MainFormat/0/Video/BitRate"), 3000);
  EXPECT_EQ(At(StoredEncode(kCameraMac, 0), "MainFormat/0/Video/FPS"), 5);
}

TEST_F(EncodeTest, CommitToAnotherLogin) {
  CSFConfigDevice dev(Login(kCamera));
  long other = Login(kOther);
  Query(dev, 1, "EncodeMode");
  Set(dev, 1, "BitRate", R"({"BitRate":{"nBitRate":5000}})");
  ASSERT_TRUE(dev.CommitConfigByLoginID(other));
  // The other camera's channel 1 now holds the first camera's channel 1 with the edit.
  Json::Value copied = StoredEncode(kOtherMac, 1);
  EXPECT_EQ(At(copied, "MainFormat/0/Video/BitRate"), 5000);
  EXPECT_EQ(At(copied, "MainFormat/0/Video/Height"), 1088);
  EXPECT_EQ(At(StoredEncode(kCameraMac, 1), "MainFormat/0/Video/BitRate"), 3072);
  EXPECT_EQ(At(StoredEncode(kOtherMac, 0), "MainFormat/0/Video/Height"), 1080);
  // The device refuses a size its channel does not offer for the compression.
  Set(dev, 1, "EncodeMode", R"({"EncodeMode":{"Select":{"key":7}}})");
  testing::internal::CaptureStdout();
  bool committed = dev.CommitConfigByLoginID(other);
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(committed);
}

TEST_F(EncodeTest, CommitFailuresComeBackAsFalse) {
  CSFConfigDevice dev(Login(kCamera));
  Query(dev, 0, "Frame");
  Query(dev, 1, "Frame");
  // Channel 0 beyond the device's frame rate; channel 1 fits and is still sent.
  Set(dev, 0, "Frame", R"({"Frame":{"nFrameRate":60}})");
  Set(dev, 1, "Frame", R"({"Frame":{"nFrameRate":30}})");
  testing::internal::CaptureStdout();
  bool committed = dev.CommitConfig();
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(committed);
  EXPECT_EQ(printed, "-32602");
  EXPECT_EQ(At(StoredEncode(kCameraMac, 0), "MainFormat/0/Video/FPS"), 25);
  EXPECT_EQ(At(StoredEncode(kCameraMac, 1), "MainFormat/0/Video/FPS"), 30);

  // Resolution, bit rate and compression outside what the device offers.
  for (const char* bad : {R"({"Resolution":{"Select":{"key":6}}})", R"({"BitRate":{"nBitRate":99999}})",
                          R"({"AudioEncode":{"Select":{"key":0}}})"}) {
    CSFConfigDevice fresh(Login(kCamera));
    Query(fresh, 0, "Frame");
    Set(fresh, 0, Parse(bad).getMemberNames()[0], bad);
    testing::internal::CaptureStdout();
    committed = fresh.CommitConfig();
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(committed) << bad;
  }

  // Off line: every channel is tried, each failure prints the library's code.
  Set(dev, 0, "Frame", R"({"Frame":{"nFrameRate":24}})");
  ASSERT_EQ(CorvaSetDeviceOnline(kCameraMac, 0), 1);
  CorvaClearCallLog();
  testing::internal::CaptureStdout();
  committed = dev.CommitConfig();
  printed = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(committed);
  std::string code = std::to_string(static_cast<int>(0x80000002u));
  EXPECT_EQ(printed, code + code);
  EXPECT_EQ(CountCalls("NetSendJsonRequest"), 2);
  // Back on line the kept texts go through.
  ASSERT_EQ(CorvaSetDeviceOnline(kCameraMac, 1), 1);
  EXPECT_TRUE(dev.CommitConfig());
  EXPECT_EQ(At(StoredEncode(kCameraMac, 0), "MainFormat/0/Video/FPS"), 24);
}

TEST_F(EncodeTest, FormatsTheDeviceDidNotReportAreNeverWritten) {
  CSFConfigDevice dev(Login(kCamera));
  Query(dev, 0, "Frame");
  Json::Value before = StoredEncode(kCameraMac, 0);
  Set(dev, 0, "Frame", R"({"Frame":{"nFrameRate":5}})", 3);
  Set(dev, 0, "Frame", R"({"Frame":{"nFrameRate":5}})", -1);
  Set(dev, 0, "Sub1BitRate", R"({"Sub1BitRate":{"nBitRate":64}})", 0, 7);
  Set(dev, 0, "Resolution", R"({"Resolution":{"Select":{"key":26}}})", 0, 0, 1); // copied to formats 1 and 2
  Set(dev, -1, "Frame", R"({"Frame":{"nFrameRate":5}})");
  ASSERT_TRUE(dev.CommitConfig());
  Json::Value after = StoredEncode(kCameraMac, 0);
  EXPECT_EQ(after["MainFormat"].size(), 3u);
  EXPECT_EQ(after["ExtraFormat"].size(), 3u);
  for (Json::Value& format : before["MainFormat"]) {
    format["Video"]["Width"] = 1280;
    format["Video"]["Height"] = 720;
  }
  EXPECT_EQ(after, before);
}

namespace {

// Loads the fleet with the camera's channel 0 padded by a "Remark" so that
// its reply text is `length` bytes long; the padded configuration.
Json::Value LoadCameraWithReplyOf(size_t length) {
  std::ifstream in(QUENDREL_TEST_FIXTURES "/EncodeFleet.json");
  Json::Value fleet = Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  Json::Value& encode = fleet["devices"][0]["channelConfigs"]["Encode"][0];
  auto replyLength = [&] {
    Json::Value reply;
    reply["result"] = true;
    reply["params"]["table"] = encode;
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, reply).size();
  };
  encode["Remark"] = "";
  encode["Remark"] = std::string(length - replyLength(), 'r');
  EXPECT_EQ(replyLength(), length);
  EXPECT_EQ(CorvaLoadFleetText(Json::writeString(Json::StreamWriterBuilder(), fleet).c_str()), 1);
  return encode;
}

} // namespace

TEST_F(EncodeTest, ReplyFillingTheBufferIsReadAndOneByteMoreReadsNothing) {
  // The buffer holds 10240 bytes with the terminator.
  for (size_t length : {size_t(10239), size_t(10240)}) {
    SCOPED_TRACE(length);
    LoadCameraWithReplyOf(length);
    CSFConfigDevice dev(Login(kCamera));
    Json::Value out = Query(dev, 0, "Sub1Resolution");
    if (length == 10239) EXPECT_EQ(out["Sub1Resolution"]["Select"]["value"], "D1");
    else EXPECT_EQ(out, Json::Value(Json::objectValue));
    NetCleanup();
  }
}

TEST_F(EncodeTest, TextLongerThanTheReplyBufferIsKeptWhole) {
  // A configuration whose reply nearly fills the 10240-byte buffer.
  Json::Value encode = LoadCameraWithReplyOf(10229);

  CSFConfigDevice dev(Login(kCamera));
  ASSERT_EQ(Query(dev, 0, "Sub1Resolution")["Sub1Resolution"]["Select"]["value"], "D1");
  std::string name = "352x288 " + std::string(300, 'n');
  Set(dev, 0, "Sub1Resolution", R"({"Sub1Resolution":{"Select":{"key":-1,"value":")" + name + R"("}}})");
  Set(dev, 0, "Sub1BitRate", R"({"Sub1BitRate":{"nBitRate":100}})");
  ASSERT_TRUE(dev.CommitConfig());
  Json::Value stored = StoredEncode(kCameraMac, 0);
  EXPECT_EQ(At(stored, "ExtraFormat/0/Video/CustomResolutionName"), name);
  EXPECT_EQ(At(stored, "ExtraFormat/0/Video/BitRate"), 100);
  EXPECT_EQ(At(stored, "Remark").asString().size(), encode["Remark"].asString().size());
}

TEST_F(EncodeTest, WritersLeaveUnexpectedTextsIntact) {
  CSFConfigDevice dev(Login(kOdd));
  Query(dev, 0, "Sub1Frame");
  Json::Value before = StoredEncode("02:00:00:00:21:04", 0);
  for (const WriterCase& c : kWriters) Set(dev, 0, c.name, c.value, c.mainFormat, 1, c.copyToFormats12);
  for (const char* value : {"null", "[1,2]", R"({"Frame":"fast","BitRate":[]})"})
    for (const WriterCase& c : kWriters) Set(dev, 0, c.name, value, 0, 1);
  ASSERT_TRUE(dev.CommitConfig());
  EXPECT_EQ(StoredEncode("02:00:00:00:21:04", 0), before);
}
