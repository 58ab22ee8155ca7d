// Maintenance entry points: reboots end logins and take the device off line
// for its reboot time, restores bring back the fleet's configurations, and
// packages only go back to a device of the same model.
#include "CorvalinkFixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace corvatest;

namespace {

const char* kFleet = R"({"devices":[
  {"mac":"02:00:00:00:30:01","ip":"10.3.0.1","deviceType":"IPC","model":"IPC-A","videoInputs":1,
   "accounts":[{"user":"admin","password":"good-pass"}],
   "configs":{"Network":{"Hostname":"cam"},"General":{"MachineName":"factory"}},
   "faults":{"rebootMs":80}},
  {"mac":"02:00:00:00:30:02","ip":"10.3.0.2","deviceType":"IPC","model":"IPC-B","videoStandards":1,
   "accounts":[{"user":"admin","password":"good-pass"}],
   "configs":{"Network":{"Hostname":"cam2"},"General":{"MachineName":"factory2"}},
   "faults":{"rebootMs":0,"restoreTimeout":true}}]})";

std::atomic<int> g_disconnects{0};
void OnDisconnect(int32_t, const char*, int32_t, void*) { ++g_disconnects; }

void SetNamed(int32_t login, const char* name, const std::string& json) {
  int32_t restart = 0, error = 0;
  ASSERT_EQ(1, NetSetNamedConfig(login, name, -1, json.c_str(), static_cast<uint32_t>(json.size() + 1), &error,
                                 &restart, 1000));
}

class Maintain : public ::testing::Test {
protected:
  void SetUp() override {
    NetCleanup();
    ASSERT_EQ(1, CorvaLoadFleetText(kFleet));
    g_disconnects = 0;
    NetInit(&OnDisconnect, nullptr);
  }
  void TearDown() override { NetCleanup(); }
};

} // namespace

TEST_F(Maintain, RebootEndsEveryLoginAndComesBackAfterItsTime) {
  LoginResult a = Login("10.3.0.1"), b = Login("10.3.0.1");
  ASSERT_NE(0, a.handle);
  ASSERT_EQ(1, NetReboot(a.handle));
  CorvaFlushCallbacks();
  EXPECT_EQ(2, g_disconnects.load());
  char buffer[256];
  int32_t error = 0;
  EXPECT_EQ(0, NetGetNamedConfig(b.handle, "General", -1, buffer, sizeof buffer, &error, 500));
  EXPECT_EQ(1, CorvaGetRebootCount("02:00:00:00:30:01"));
  EXPECT_EQ(0, Login("10.3.0.1").handle) << "off line while it reboots";
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  LoginResult c = Login("10.3.0.1");
  EXPECT_NE(0, c.handle);
  EXPECT_EQ(1, NetControlDevice(c.handle, CORVA_CONTROL_REBOOT, nullptr, 3000));
  EXPECT_EQ(2, CorvaGetRebootCount("02:00:00:00:30:01"));
}

TEST_F(Maintain, RestoresKeepOnlyWhatTheyAreAskedToKeep) {
  LoginResult a = Login("10.3.0.1");
  SetNamed(a.handle, "General", R"({"MachineName":"changed"})");
  SetNamed(a.handle, "Network", R"({"Hostname":"changed"})");
  NET_IN_RESET_SYSTEM in{sizeof(NET_IN_RESET_SYSTEM), 1};
  NET_OUT_RESET_SYSTEM out{sizeof(NET_OUT_RESET_SYSTEM)};
  ASSERT_EQ(1, NetResetDevice(a.handle, &in, &out, 1000));
  Json::Value state = DeviceState("02:00:00:00:30:01");
  EXPECT_EQ("factory", state["configs"]["General"]["MachineName"].asString());
  EXPECT_EQ("changed", state["configs"]["Network"]["Hostname"].asString());

  const std::string request =
      R"({"method":"configManager.restoreExcept","params":{"names":["General"]},"id":3})";
  char reply[512] = {};
  SetNamed(a.handle, "General", R"({"MachineName":"again"})");
  ASSERT_EQ(1, NetSendJsonRequest(a.handle, request.c_str(), static_cast<uint32_t>(request.size()), reply,
                                  sizeof reply, 0, 1000));
  EXPECT_TRUE(Parse(reply)["result"].asBool());
  state = DeviceState("02:00:00:00:30:01");
  EXPECT_EQ("again", state["configs"]["General"]["MachineName"].asString());
  EXPECT_EQ("cam", state["configs"]["Network"]["Hostname"].asString());
  EXPECT_EQ(2, state["restores"].asInt());

  // A device whose restore drops its link: restored, off line, the time-out code.
  LoginResult b = Login("10.3.0.2");
  SetNamed(b.handle, "General", R"({"MachineName":"changed"})");
  NET_IN_RESTORE_DEFAULT rin{sizeof(NET_IN_RESTORE_DEFAULT)};
  NET_OUT_RESTORE_DEFAULT rout{sizeof(NET_OUT_RESTORE_DEFAULT)};
  EXPECT_EQ(0, NetRestoreDefaultsEx(b.handle, &rin, &rout, 1000));
  EXPECT_EQ(CORVA_ERR_TIMEOUT, NetGetLastError());
  EXPECT_EQ("factory2", DeviceState("02:00:00:00:30:02")["configs"]["General"]["MachineName"].asString());
  EXPECT_EQ(1, CorvaGetRebootCount("02:00:00:00:30:02"));
}

TEST_F(Maintain, PackagesGoBackOnlyToTheSameModel) {
  LoginResult a = Login("10.3.0.1"), b = Login("10.3.0.2");
  std::vector<char> pack(65536);
  uint32_t size = 0;
  EXPECT_EQ(0, NetExportPackConfig(a.handle, pack.data(), 16, &size, 0, 1000));
  EXPECT_EQ(CORVA_ERR_BUFFER_TOO_SMALL, NetGetLastError());
  ASSERT_EQ(1, NetExportPackConfig(a.handle, pack.data(), static_cast<uint32_t>(pack.size()), &size, 0, 1000));
  SetNamed(a.handle, "General", R"({"MachineName":"changed"})");
  ASSERT_EQ(1, NetImportPackConfig(a.handle, pack.data(), size, 0, 1000));
  EXPECT_EQ("factory", DeviceState("02:00:00:00:30:01")["configs"]["General"]["MachineName"].asString());
  EXPECT_EQ(0, NetImportPackConfig(b.handle, pack.data(), size, 0, 1000));
  EXPECT_EQ(CORVA_ERR_ILLEGAL_PARAM, NetGetLastError());
  EXPECT_EQ(0, NetImportPackConfig(b.handle, "not a package", 13, 0, 1000));
  EXPECT_EQ(CORVA_ERR_DESERIALIZE, NetGetLastError());
}

TEST_F(Maintain, TimeServerAndVideoStandardRecords) {
  LoginResult a = Login("10.3.0.1");
  NET_DEVICE_TIME bad{2030, 13, 1, 0, 0, 0};
  EXPECT_EQ(0, NetSetDeviceTime(a.handle, &bad));
  NET_DEVICE_TIME time{2030, 2, 3, 4, 5, 6};
  ASSERT_EQ(1, NetSetDeviceTime(a.handle, &time));
  NET_DEVICE_TIME read{};
  int32_t length = 0;
  ASSERT_EQ(1, NetGetDevConfig(a.handle, 8, -1, &read, sizeof read, &length, 1000));
  EXPECT_EQ(2030, read.year);
  EXPECT_EQ(6, read.second);

  NET_VIDEO_STANDARD_CFG standard{sizeof(NET_VIDEO_STANDARD_CFG), 2};
  ASSERT_EQ(1, NetSetConfigByCommand(a.handle, CORVA_COMMAND_VIDEO_STANDARD, -1, &standard, sizeof standard, 1000,
                                     nullptr, nullptr));
  NETDEV_SYSTEM_ATTR_CFG attr{};
  attr.dwSize = sizeof attr;
  ASSERT_EQ(1, NetGetDevConfig(a.handle, CORVA_COMMAND_SYSTEM_ATTR, -1, &attr, sizeof attr, &length, 1000));
  EXPECT_EQ(1, attr.byVideoStandard) << "NTSC";

  tagNET_PRODUCTION_DEFNITION definition{};
  definition.dwSize = sizeof definition;
  LoginResult b = Login("10.3.0.2");
  ASSERT_EQ(1, NetGetProductionDefinition(b.handle, &definition, 1000));
  EXPECT_EQ(1, definition.byVideoStandards);
}
