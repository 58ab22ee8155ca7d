// A fresh device library on the encode test fleet: a two-channel camera with
// capabilities, one without them, one whose texts have unexpected shapes and a
// second two-channel camera.
#ifndef TESTS_QUENDREL_ENCODEFIXTURE_H
#define TESTS_QUENDREL_ENCODEFIXTURE_H

#include "platform/corvalink/CorvalinkFixture.h"
#include "quendrel/CSFConfigDevice.h"

namespace quendreltest {

constexpr const char* kCamera = "10.2.0.21";
constexpr const char* kCameraMac = "02:00:00:00:21:01";
constexpr const char* kNoCaps = "10.2.0.22";
constexpr const char* kOdd = "10.2.0.24";
constexpr const char* kOther = "10.2.0.25";
constexpr const char* kOtherMac = "02:00:00:00:21:05";

using corvatest::Parse;

inline long Login(const char* ip) {
  int32_t err = 0;
  int32_t handle = NetLogin(ip, 37777, "admin", "test-pass", nullptr, &err);
  EXPECT_NE(handle, 0) << ip;
  return handle;
}

// The "Encode" configuration the device now holds for a channel.
inline Json::Value StoredEncode(const char* mac, int channel) {
  return corvatest::DeviceState(mac)["configs"]["Encode"][channel];
}

// Calls of an entry point in the call log, of one method when given.
inline int CountCalls(const std::string& entry, const std::string& method = std::string()) {
  int n = 0;
  for (int32_t i = 0; i < CorvaGetCallLogCount(); ++i) {
    CorvaCallLogEntry e{};
    CorvaGetCallLogEntry(i, &e);
    if (entry == e.entry && (method.empty() || method == e.name)) ++n;
  }
  return n;
}
// JSON requests of one method.
inline int CountRequests(const std::string& method) { return CountCalls("NetSendJsonRequest", method); }

class EncodeTest : public ::testing::Test {
protected:
  void SetUp() override {
    NetCleanup();
    ASSERT_EQ(CorvaLoadFleet(QUENDREL_TEST_FIXTURES "/EncodeFleet.json"), 1);
    CorvaClearCallLog();
  }
  void TearDown() override { NetCleanup(); }

  // QueryConfig with PAL sizes, the given formats and compressions.
  static Json::Value Query(CSFConfigDevice& dev, int channel, std::string name, int mainFormat = 0,
                           int extraFormat = 0, const std::string& mainCompression = "H.264H",
                           const std::string& extraCompression = "H.265", int ntsc = 0) {
    Json::Value out;
    EXPECT_TRUE(dev.QueryConfig(channel, mainFormat, mainCompression, ntsc, 0, extraFormat, extraCompression, 0,
                                name, out));
    return out;
  }
  static void Set(CSFConfigDevice& dev, int channel, std::string name, const std::string& value,
                  int mainFormat = 0, int extraFormat = 0, int copyToFormats12 = 0, int ntsc = 0) {
    EXPECT_TRUE(dev.SetConfig(channel, mainFormat, ntsc, extraFormat, copyToFormats12, name, Parse(value)));
  }
};

} // namespace quendreltest

#endif // TESTS_QUENDREL_ENCODEFIXTURE_H
