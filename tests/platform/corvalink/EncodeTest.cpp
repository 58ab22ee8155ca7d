// Encode capabilities of virtual devices and the range check of "Encode" writes.
#include "CorvalinkFixture.h"

#include <fstream>
#include <iterator>

using namespace corvatest;

namespace {

// Serialises the request and returns the reply text. A return of 1 means only that an answer came
// back: a request the device refuses also passes here, and the refusal is read from "result" or
// "error" in the reply. The buffer is filled with 'x' instead of zeros, so the null that ends the
// returned string has to be written by the call.
std::string Send(int32_t handle, const Json::Value& request) {
  Json::StreamWriterBuilder b;
  std::string text = Json::writeString(b, request);
  std::vector<char> reply(65536, 'x');
  EXPECT_EQ(NetSendJsonRequest(handle, text.c_str(), static_cast<uint32_t>(text.size()), reply.data(),
                               static_cast<uint32_t>(reply.size()), 0, 1000), 1);
  return reply.data();
}

// Builds reads and writes alike: a null table, the default, is left out of "params", so a request
// without one carries just the channel and the name.
Json::Value Request(const char* method, int channel, const Json::Value& table = Json::Value()) {
  Json::Value r;
  r["method"] = method;
  r["params"]["channel"] = channel;
  r["params"]["name"] = "Encode";
  if (!table.isNull()) r["params"]["table"] = table;
  return r;
}

// Starts from -1, so an output the call never wrote shows up as neither 0 nor 1. The call itself
// must return 1 even for a method the device lacks.
int32_t Supported(int32_t handle, const char* method) {
  int32_t supported = -1;
  EXPECT_EQ(NetIsMethodSupported(handle, method, &supported, 1000), 1);
  return supported;
}

// The first camera has two channels with different forms of capabilities: channel 0 has one list
// of sizes for all compressions, channel 1 a list per compression. The second camera has no
// "encodeCaps", and its frame rate of 99 loads all the same.
const char* kEncodeFleet = R"({"devices":[
  {"mac":"02:00:00:00:30:01","ip":"10.3.0.1","deviceType":"IPC","videoInputs":2,
   "accounts":[{"user":"admin","password":"p"}],
   "channelConfigs":{"Encode":[
     {"MainFormat":[{"Video":{"Compression":"H.264","Profile":"Main","Width":1280,"Height":720,"FPS":25,"BitRate":2048},
                     "Audio":{"Compression":"G.711A"}}],"ExtraFormat":[]},
     {"MainFormat":[{"Video":{"Compression":"H.265","Width":704,"Height":576,"FPS":12,"BitRate":512}}]}]},
   "encodeCaps":[
     {"MainFormat":[{"Video":{"CompressionTypes":["H.264","H.265"],"H264Profile":["Main"],"FPSMax":25,
                              "BitRateOptions":[1024,4096],"ResolutionTypes":["720P","1920x1080"]},
                     "Audio":{"CompressionTypes":["G.711A"]}}]},
     {"MainFormat":[{"Video":{"FPSMax":15,"IndividualResolution":{"H.265":["D1"],"H.264":["CIF"]}}}]}]},
  {"mac":"02:00:00:00:30:02","ip":"10.3.0.2","deviceType":"IPC","videoInputs":1,
   "accounts":[{"user":"admin","password":"p"}],
   "channelConfigs":{"Encode":[{"MainFormat":[{"Video":{"FPS":99}}]}]}}]})";

int32_t LoginTo(const char* ip) {
  int32_t err = 0;
  return NetLogin(ip, 37777, "admin", "p", nullptr, &err);
}

} // namespace

TEST_F(CorvalinkTest, EncodeCapabilitiesPerChannelAndTheirRangeCheck) {
  ASSERT_EQ(CorvaLoadFleetText(kEncodeFleet), 1);
  int32_t cam = LoginTo("10.3.0.1");
  int32_t plain = LoginTo("10.3.0.2");
  ASSERT_TRUE(cam && plain);
  EXPECT_EQ(Supported(cam, "encode.getConfigCaps"), 1);
  EXPECT_EQ(Supported(cam, "configManager.setConfig"), 1);
  EXPECT_EQ(Supported(cam, "encode.unknown"), 0);
  // Without "encodeCaps" the method is not merely empty but absent: it is reported as unsupported,
  // and calling it gives -32601, the JSON-RPC code for an unknown method.
  EXPECT_EQ(Supported(plain, "encode.getConfigCaps"), 0);
  EXPECT_EQ(Parse(Send(plain, Request("encode.getConfigCaps", 0)))["error"]["code"], -32601);

  // FPSMax is 15 on channel 1 and 25 on channel 0, so the value shows that the channel picks the
  // entry. Channel 2 is one past the last of the two inputs and is refused.
  Json::Value caps = Parse(Send(cam, Request("encode.getConfigCaps", 1)));
  EXPECT_EQ(caps["params"]["caps"][0]["MainFormat"][0]["Video"]["FPSMax"], 15);
  EXPECT_FALSE(Parse(Send(cam, Request("encode.getConfigCaps", 2)))["result"].asBool());

  Json::Value table = Parse(Send(cam, Request("configManager.getConfig", 0)))["params"]["table"];
  // The table as served must be accepted first; otherwise the refusals below could come from
  // something other than the edited member.
  EXPECT_TRUE(Parse(Send(cam, Request("configManager.setConfig", 0, table)))["result"].asBool());
  // Each member outside the channel's capabilities is refused and nothing is stored.
  const std::pair<const char*, Json::Value> bad[] = {
      {"Compression", "MJPG"}, {"Profile", "High"}, {"FPS", 30}, {"FPS", 0}, {"BitRate", 8192}, {"Width", 704}};
  // Every round edits a fresh copy, so one member alone is at fault. 30 is above FPSMax 25 and
  // 8192 above the upper bit rate 4096, while a Width of 704 beside the unchanged Height of 720
  // gives 704x720, a size not in the list.
  for (const auto& b : bad) {
    Json::Value edited = table;
    edited["MainFormat"][0]["Video"][b.first] = b.second;
    Json::Value reply = Parse(Send(cam, Request("configManager.setConfig", 0, edited)));
    EXPECT_FALSE(reply["result"].asBool()) << b.first;
    // The message has to carry the full path of the member, for example MainFormat[0].Video.FPS.
    EXPECT_NE(reply["error"]["message"].asString().find(std::string("MainFormat[0].Video.") + b.first),
              std::string::npos) << reply;
  }
  Json::Value edited = table;
  edited["MainFormat"][0]["Audio"]["Compression"] = "AAC";
  EXPECT_FALSE(Parse(Send(cam, Request("configManager.setConfig", 0, edited)))["result"].asBool());
  // Read from the device's state after all seven refusals: an edit stored in spite of its refusal
  // would show here.
  EXPECT_EQ(DeviceState("02:00:00:00:30:01")["configs"]["Encode"][0], table);

  // Within range: stored. Channel 1 lists sizes per compression.
  edited = table;
  // Width and Height change together because they are checked as a pair. The list names this size
  // by its digits, 1920x1080, and the former 1280x720 as 720P.
  edited["MainFormat"][0]["Video"]["Width"] = 1920;
  edited["MainFormat"][0]["Video"]["Height"] = 1080;
  EXPECT_TRUE(Parse(Send(cam, Request("configManager.setConfig", 0, edited)))["result"].asBool());
  Json::Value ch1 = Parse(Send(cam, Request("configManager.getConfig", 1)))["params"]["table"];
  // The channel holds 704x576, which is D1 and listed for H.265 alone. Changing just the
  // compression therefore leaves a size that H.264 does not allow.
  ch1["MainFormat"][0]["Video"]["Compression"] = "H.264";
  EXPECT_FALSE(Parse(Send(cam, Request("configManager.setConfig", 1, ch1)))["result"].asBool());
  // 352x288 is CIF, the one size listed for H.264, so the same compression is now accepted.
  ch1["MainFormat"][0]["Video"]["Width"] = 352;
  ch1["MainFormat"][0]["Video"]["Height"] = 288;
  EXPECT_TRUE(Parse(Send(cam, Request("configManager.setConfig", 1, ch1)))["result"].asBool());
  // Without capabilities anything is taken.
  Json::Value any = Parse(R"({"MainFormat":[{"Video":{"FPS":500}}]})");
  EXPECT_TRUE(Parse(Send(plain, Request("configManager.setConfig", 0, any)))["result"].asBool());
}

TEST_F(CorvalinkTest, EncodeCapabilitiesOfTheWrongShapeAreRefused) {
  EXPECT_EQ(CorvaLoadFleetText(R"({"devices":[{"mac":"02:00:00:00:30:03","ip":"10.3.0.3","deviceType":"IPC",
      "encodeCaps":5}]})"), 0);
  char error[256] = {};
  CorvaGetFleetError(error, sizeof error);
  EXPECT_NE(std::string(error).find("devices[0].encodeCaps"), std::string::npos) << error;
  // Here the outer value is an array, but its second element is a number, so the elements' shape
  // is checked as well.
  EXPECT_EQ(CorvaLoadFleetText(R"({"devices":[{"mac":"02:00:00:00:30:03","ip":"10.3.0.3","deviceType":"IPC",
      "encodeCaps":[{}, 7]}]})"), 0);
}

// Every camera and recorder of the default fleet serves realistic encode
// settings that its own capabilities allow.
TEST_F(CorvalinkTest, DefaultFleetEncodeSettingsFitTheirCapabilities) {
  ASSERT_EQ(CorvaLoadFleet(CORVALINK_DEFAULT_FLEET), 1);
  // The file is parsed a second time, apart from the library, to give the device list, passwords
  // and channel counts that the library's answers are compared with.
  std::ifstream in(CORVALINK_DEFAULT_FLEET);
  Json::Value fleet = Parse(std::string(std::istreambuf_iterator<char>(in), {}));
  int checked = 0;
  for (const Json::Value& d : fleet["devices"]) {
    std::string type = d["deviceType"].asString();
    bool video = type == "IPC" || type == "SD" || type == "NVR" || type == "VANTREL";
    // Checked in both directions: a video kind must have capabilities and any other kind must not.
    EXPECT_EQ(d.isMember("encodeCaps"), video) << d["ip"];
    // A device without the "initialized" member counts as initialised.
    if (!video || !d.get("initialized", true).asBool()) continue;
    int32_t err = 0;
    std::string password;
    for (const Json::Value& a : d["accounts"])
      if (a["user"].asString() == "vader") password = a["password"].asString();
    int32_t h = NetLogin(d["ip"].asCString(), 37777, "vader", password.c_str(), nullptr, &err);
    ASSERT_NE(h, 0) << d["ip"];
    EXPECT_EQ(Supported(h, "encode.getConfigCaps"), 1);
    for (int ch = 0; ch < d["videoInputs"].asInt(); ++ch) {
      SCOPED_TRACE(d["ip"].asString() + " channel " + std::to_string(ch));
      Json::Value table = Parse(Send(h, Request("configManager.getConfig", ch)))["params"]["table"];
      ASSERT_EQ(table["MainFormat"].size(), 3u);
      ASSERT_EQ(table["ExtraFormat"].size(), 3u);
      Json::Value caps = Parse(Send(h, Request("encode.getConfigCaps", ch)))["params"]["caps"][0];
      for (const char* stream : {"MainFormat", "ExtraFormat"}) {
        const Json::Value& v = caps[stream][0]["Video"];
        EXPECT_GE(v["CompressionTypes"].size(), 2u);
        // Sizes come in one of two forms, as in the fleet above; where they are listed per
        // compression, the H.264 list stands for the stream.
        const Json::Value& sizes = v.isMember("IndividualResolution") ? v["IndividualResolution"]["H.264"]
                                                                       : v["ResolutionTypes"];
        EXPECT_GE(sizes.size(), 2u) << stream;
        EXPECT_GT(v["FPSMax"].asInt(), 0);
        // The two entries are the lower and upper bound of the bit rate, so they must ascend.
        EXPECT_LT(v["BitRateOptions"][0].asInt(), v["BitRateOptions"][1].asInt());
      }
      // Writing back the served table lets the device's own range check decide whether the
      // settings fit, so the rules are not repeated here.
      EXPECT_TRUE(Parse(Send(h, Request("configManager.setConfig", ch, table)))["result"].asBool());
    }
    ++checked;
  }
  // Keeps the test from passing because the loop skipped devices; a change to the number of
  // initialised video devices in the default fleet must be matched here.
  EXPECT_EQ(checked, 9);
}
