// Reading named encode values of a virtual two-channel camera, with options
// from its capabilities; devices without capabilities, off line or with
// unexpected texts; indexes the device did not report.
#include "ConfigDeviceImpl.h"
#include "EncodeFixture.h"

using namespace quendreltest;

namespace {

struct NamedValue {
  const char* name;
  const char* expected;
};

// Channel 0, main and extra format 0, PAL, shown compressions H.264H / H.265.
const NamedValue kChannel0[] = {
    {"EncodeMode", R"({"EncodeMode":{"Select":{"value":"H.264H","key":8},"Enable":1,"Size":5,
        "0":{"value":"H.265","key":10},"1":{"value":"H.264B","key":9},"2":{"value":"H.264","key":7},
        "3":{"value":"H.264H","key":8},"4":{"value":"MJPG","key":5}}})"},
    {"Resolution", R"({"Resolution":{"Select":{"value":"1080P","key":27},"Enable":1,"Size":5,
        "0":{"key":27,"value":"1080P"},"1":{"key":26,"value":"720P"},"2":{"key":2,"value":"BCIF"},
        "3":{"key":-1,"value":"4K"},"4":{"key":0,"value":"D1"}}})"},
    {"Frame", R"({"Frame":{"nFrameRate":25,"abFrameRate":1,"Max":30}})"},
    {"BitRate", R"({"BitRate":{"nBitRate":4096,"abBitRate":1,"nMinBitRate":1024,"nMaxBitRate":8192}})"},
    {"BitRateControl", R"({"BitRateControl":{"emBitRateControl":1,"abBitRateControl":1}})"},
    {"ImageQuality", R"({"ImageQuality":{"emImageQuality":4,"abImageQuality":1,"nQualityRange":6}})"},
    {"GOP", R"({"IFrameInterval":{"nIFrameInterval":50}})"},
    {"SVCTLayer", R"({"SVCTLayer":{"nSVCTLayer":1}})"},
    {"Sub1Ability", R"({"Sub1Ability":{"ability":1}})"},
    {"Sub1VideoEnable", R"({"Sub1Stream":{"bVideoEnable":true}})"},
    {"Sub1EncodeMode", R"({"Sub1EncodeMode":{"Select":{"value":"H.265","key":10},"Enable":1,"Size":4,
        "0":{"value":"H.265","key":10},"1":{"value":"H.264","key":7},"2":{"value":"H.264B","key":9},
        "3":{"value":"MJPG","key":5}}})"},
    {"Sub1Resolution", R"({"Sub1Resolution":{"Select":{"value":"D1","key":0},"Enable":1,"Size":3,
        "0":{"key":0,"value":"D1"},"1":{"key":3,"value":"CIF"},"2":{"key":4,"value":"QCIF"}}})"},
    {"Sub1Frame", R"({"Sub1Frame":{"nFrameRate":15,"abFrameRate":1,"Max":25}})"},
    {"Sub1BitRate", R"({"Sub1BitRate":{"nBitRate":512,"abBitRate":1,"nMinBitRate":32,"nMaxBitRate":1024}})"},
    {"Sub1BitRateControl", R"({"Sub1BitRateControl":{"emBitRateControl":0,"abBitRateControl":1}})"},
    {"Sub1ImageQuality", R"({"Sub1ImageQuality":{"emImageQuality":3,"abImageQuality":1,"nQualityRange":6}})"},
    {"Sub1GOP", R"({"Sub1IFrameInterval":{"nSub1IFrameInterval":30}})"},
    {"Sub1SVCTLayer", R"({"Sub1SVCTLayer":{"nSub1SVCTLayer":2}})"},
    {"Sub1AudioEnable", R"({"Sub1Stream":{"Sub1AudioEnable":false}})"},
    {"AudioEnable", R"({"MainStream":{"AudioEnable":true}})"},
    {"Sub1AudioEncode", R"({"Sub1AudioEncode":{"Select":{"value":"AAC","key":8},"Size":2,
        "0":{"key":8,"value":"AAC"},"1":{"key":2,"value":"G.711A"}},"Sub1AudioFrequency":{"Select":{"value":16000}}})"},
    {"AudioEncode", R"({"AudioEncode":{"Select":{"value":"G.711A","key":2},"Size":3,
        "0":{"key":2,"value":"G.711A"},"1":{"key":3,"value":"G.711Mu"},"2":{"key":8,"value":"AAC"}},
        "AudioFrequency":{"Select":{"value":8000}}})"},
};

} // namespace

TEST_F(EncodeTest, EveryNameOfTheCameraReadsWithItsOptions) {
  CSFConfigDevice dev(Login(kCamera));
  for (const NamedValue& v : kChannel0) EXPECT_EQ(Query(dev, 0, v.name), Parse(v.expected)) << v.name;
  // The second channel: a size in no table, a real frame rate, resolutions per compression.
  EXPECT_EQ(Query(dev, 1, "Resolution", 0, 0, "H.264B"), Parse(R"({"Resolution":{
      "Select":{"value":"1920x1088","key":-1},"Enable":1,"Size":3,
      "0":{"key":27,"value":"1080P"},"1":{"key":26,"value":"720P"},"2":{"key":0,"value":"D1"}}})"));
  EXPECT_EQ(Query(dev, 1, "Resolution", 0, 0, "H.265")["Resolution"]["1"], Parse(R"({"key":-1,"value":"1920x1088"})"));
  EXPECT_EQ(Query(dev, 1, "Frame"), Parse(R"({"Frame":{"nFrameRate":20,"abFrameRate":1,"Max":30}})"));
  // NTSC sizes: 704x576 is no NTSC size.
  EXPECT_EQ(Query(dev, 0, "Sub1Resolution", 0, 0, "H.264H", "H.265", 1)["Sub1Resolution"]["Select"],
            Parse(R"({"value":"704x576","key":-1})"));
  // Other formats of the streams.
  EXPECT_EQ(Query(dev, 0, "EncodeMode", 1)["EncodeMode"]["Select"], Parse(R"({"value":"H.265","key":10})"));
  EXPECT_EQ(Query(dev, 0, "Sub1VideoEnable", 0, 2), Parse(R"({"Sub1Stream":{"bVideoEnable":false}})"));
}

TEST_F(EncodeTest, ReadsLoadTheChannelOnceAndCapabilitiesEveryTime) {
  CSFConfigDevice dev(Login(kCamera));
  Query(dev, 0, "EncodeMode");
  Query(dev, 0, "BitRate");
  EXPECT_EQ(CountRequests("configManager.getConfig"), 1);
  EXPECT_EQ(CountRequests("encode.getConfigCaps"), 2);
  EXPECT_EQ(CountCalls("NetIsMethodSupported"), 2);
  Query(dev, 0, "GOP");           // no options: no capability read
  Query(dev, 0, "AudioEncode");   // reloads
  Query(dev, 0, "Sub1AudioEncode");
  EXPECT_EQ(CountRequests("configManager.getConfig"), 3);
  EXPECT_EQ(CountRequests("encode.getConfigCaps"), 4);
}

TEST_F(EncodeTest, UnknownNamesLeaveTheAnswerAlone) {
  CSFConfigDevice dev(Login(kCamera));
  for (const char* name : {"AudioSF", "encodemode", "", "Bogus"}) {
    Json::Value out = Parse(R"({"keep":1})");
    std::string n = name;
    EXPECT_TRUE(dev.QueryConfig(0, 0, "H.264", 0, 0, 0, "H.264", 0, n, out));
    EXPECT_EQ(out, Parse(R"({"keep":1})")) << name;
  }
  // Sub1Ability adds to what the caller had; every other reader empties first.
  Json::Value out = Parse(R"({"keep":1})");
  std::string name = "Sub1Ability";
  dev.QueryConfig(0, 0, "", 0, 0, 0, "", 0, name, out);
  EXPECT_EQ(out, Parse(R"({"keep":1,"Sub1Ability":{"ability":1}})"));
  name = "GOP";
  dev.QueryConfig(0, 0, "", 0, 0, 0, "", 0, name, out);
  EXPECT_EQ(out, Parse(R"({"IFrameInterval":{"nIFrameInterval":50}})"));
  EXPECT_EQ(CountCalls("NetSendJsonRequest"), 1);
}

TEST_F(EncodeTest, DeviceWithoutCapabilitiesGivesCurrentValuesOnly) {
  CSFConfigDevice dev(Login(kNoCaps));
  EXPECT_EQ(Query(dev, 0, "EncodeMode"), Parse(R"({"EncodeMode":{"Select":{"value":"H.264H","key":8},"Enable":1}})"));
  EXPECT_EQ(Query(dev, 0, "Frame"), Parse(R"({"Frame":{"nFrameRate":25,"abFrameRate":1}})"));
  EXPECT_EQ(Query(dev, 0, "Resolution"), Parse(R"({"Resolution":{"Select":{"value":"1080P","key":27},"Enable":1}})"));
  EXPECT_EQ(Query(dev, 0, "AudioEncode"),
            Parse(R"({"AudioEncode":{"Select":{"value":"G.711A","key":2}},"AudioFrequency":{"Select":{"value":8000}}})"));
  EXPECT_EQ(CountCalls("NetIsMethodSupported"), 4);
  EXPECT_EQ(CountRequests("encode.getConfigCaps"), 0);
}

TEST_F(EncodeTest, OffLineDeviceReadsNothingAndKeepsEdits) {
  CSFConfigDevice dev(Login(kCamera));
  Query(dev, 0, "Frame");
  Set(dev, 0, "Frame", R"({"Frame":{"nFrameRate":10}})");
  ASSERT_EQ(CorvaSetDeviceOnline(kCameraMac, 0), 1);
  EXPECT_EQ(Query(dev, 0, "EncodeMode"), Json::Value(Json::objectValue)); // reload fails
  EXPECT_EQ(Query(dev, 1, "Frame"), Json::Value(Json::objectValue));      // never loaded
  // The pending text of channel 0 survives, without options.
  EXPECT_EQ(Query(dev, 0, "Frame"), Parse(R"({"Frame":{"nFrameRate":10,"abFrameRate":1}})"));
  ASSERT_EQ(CorvaSetDeviceOnline(kCameraMac, 1), 1);
  EXPECT_EQ(Query(dev, 0, "Frame")["Frame"]["Max"], 30);
  // A reload after coming back replaces the edit with the device's value.
  Query(dev, 0, "EncodeMode");
  EXPECT_EQ(Query(dev, 0, "Frame")["Frame"]["nFrameRate"], 25);
}

TEST_F(EncodeTest, IndexesTheDeviceDidNotReportReadNothing) {
  CSFConfigDevice dev(Login(kCamera));
  EXPECT_EQ(Query(dev, 2, "Frame"), Json::Value(Json::objectValue));  // two channels only
  EXPECT_EQ(Query(dev, -1, "EncodeMode"), Json::Value(Json::objectValue));
  EXPECT_EQ(CountRequests("configManager.getConfig"), 1); // the negative channel is never asked for
  EXPECT_EQ(Query(dev, 0, "Frame", 3), Json::Value(Json::objectValue));  // three main formats
  EXPECT_EQ(Query(dev, 0, "Frame", -1), Json::Value(Json::objectValue));
  EXPECT_EQ(Query(dev, 0, "Sub1Frame", 0, 3), Json::Value(Json::objectValue));
  // Each format reads its own element and its own capabilities.
  EXPECT_EQ(Query(dev, 0, "Frame", 2), Parse(R"({"Frame":{"nFrameRate":12,"abFrameRate":1,"Max":20}})"));
}

TEST_F(EncodeTest, UnexpectedDeviceTextsReadAsLittleAsTheyHold) {
  CSFConfigDevice dev(Login(kOdd));
  for (const NamedValue& v : kChannel0) {
    Json::Value out = Query(dev, 0, v.name);
    EXPECT_TRUE(out.isObject()) << v.name;
  }
  // Main formats are not an array: nothing of the main stream.
  EXPECT_EQ(Query(dev, 0, "Frame"), Json::Value(Json::objectValue));
  // Extra format 0 is there, its members are not what they should be.
  EXPECT_EQ(Query(dev, 0, "Sub1Frame"), Parse(R"({"Sub1Frame":{"nFrameRate":0,"abFrameRate":1,"Max":0}})"));
  EXPECT_EQ(Query(dev, 0, "Sub1AudioEnable"), Parse(R"({"Sub1Stream":{"Sub1AudioEnable":false}})"));
  // 2^64 - 1 is a number that is not zero: on.
  EXPECT_EQ(Query(dev, 0, "Sub1VideoEnable"), Parse(R"({"Sub1Stream":{"bVideoEnable":true}})"));
  EXPECT_EQ(Query(dev, 0, "Sub1EncodeMode"), Parse(R"({"Sub1EncodeMode":{"Select":{"value":""},"Enable":1,"Size":0}})"));
  EXPECT_EQ(Query(dev, 0, "Sub1Frame", 0, 1), Json::Value(Json::objectValue)); // element 1 is a number
}

TEST_F(EncodeTest, DefaultConfigurationRead) {
  long handle = Login(kNoCaps);
  CConfigDeviceImpl impl(handle);
  Json::Value result;
  ASSERT_TRUE(impl.FetchDefaultConfig(0, "Encode", result));
  EXPECT_EQ(result["params"]["table"]["MainFormat"][0]["Video"]["FPS"], 25);
  EXPECT_EQ(CountRequests("configManager.getDefault"), 1);
  ASSERT_EQ(CorvaSetDeviceOnline("02:00:00:00:21:02", 0), 1);
  EXPECT_FALSE(impl.FetchDefaultConfig(0, "Encode", result));
}
