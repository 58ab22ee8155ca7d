// Shared set-up of the device library tests: a fresh library on the test fleet.
#ifndef TESTS_CORVALINK_FIXTURE_H
#define TESTS_CORVALINK_FIXTURE_H

#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <string>
#include <vector>

namespace corvatest {

constexpr const char* kIpc = "10.1.1.11";
constexpr const char* kNvr = "10.1.1.12";
constexpr const char* kSlow = "10.1.1.13";
constexpr const char* kUninit = "10.1.2.14";
constexpr const char* kOffline = "10.1.2.15";
constexpr const char* kBlocked = "10.1.2.16";
constexpr const char* kDropper = "10.1.2.17";
constexpr const char* kIpcMac = "02:00:00:00:0A:0B"; // upper case on purpose: MACs match case-blind
constexpr const char* kDropperMac = "02:00:00:00:14:11";
constexpr int kFleetSize = 7;

struct LoginResult {
  int32_t handle = 0;
  int32_t loginError = 0;
  uint32_t lastError = 0;
  DevLoginOutput out{};
};

inline LoginResult Login(const std::string& ip, const std::string& user = "admin",
                         const std::string& password = "good-pass", int32_t port = 37777) {
  DevLoginParam in{};
  in.dwSize = sizeof(in);
  std::strncpy(in.ip, ip.c_str(), 63);
  in.port = port;
  std::strncpy(in.userName, user.c_str(), 63);
  std::strncpy(in.password, password.c_str(), 63);
  in.loginMode = LOGIN_CAP_DIRECT;
  LoginResult r;
  r.out.dwSize = sizeof(r.out);
  r.handle = NetLoginHighSecurity(&in, &r.out);
  r.loginError = r.out.errorCode;
  r.lastError = r.handle ? 0 : NetGetLastError();
  return r;
}

inline Json::Value Parse(const std::string& text) {
  Json::Value v;
  Json::CharReaderBuilder b;
  std::string errs;
  std::unique_ptr<Json::CharReader> r(b.newCharReader());
  EXPECT_TRUE(r->parse(text.data(), text.data() + text.size(), &v, &errs)) << text;
  return v;
}

inline Json::Value DeviceState(const char* mac) {
  std::vector<char> buf(65536);
  EXPECT_GT(CorvaGetDeviceState(mac, buf.data(), static_cast<uint32_t>(buf.size())), 0u);
  return Parse(buf.data());
}

class CorvalinkTest : public ::testing::Test {
protected:
  void SetUp() override {
    NetCleanup();
    ASSERT_EQ(CorvaLoadFleet(CORVALINK_TEST_FIXTURES "/TestFleet.json"), 1);
    ASSERT_EQ(CorvaGetDeviceCount(), kFleetSize);
    CorvaClearCallLog();
  }
  void TearDown() override { NetCleanup(); }
};

} // namespace corvatest

#endif // TESTS_CORVALINK_FIXTURE_H
