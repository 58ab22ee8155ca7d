#include "CorvalinkFixture.h"

#include <atomic>
#include <thread>

using namespace corvatest;

namespace {

using LoginTest = CorvalinkTest;

TEST_F(LoginTest, SucceedsAndFillsTheDeviceInformation) {
  LoginResult r = Login(kNvr);
  ASSERT_GT(r.handle, 0);
  EXPECT_EQ(r.out.channelCount, 4);       // offset 68
  EXPECT_EQ(r.out.deviceTypeCode, 13);    // offset 52: the NVR class number
  EXPECT_EQ(r.out.errorCode, 0);

  LoginResult ipc = Login(kIpc);
  ASSERT_GT(ipc.handle, 0);
  EXPECT_NE(ipc.handle, r.handle);
  EXPECT_STREQ(ipc.out.serialNumber, "SN-IPC-11");
  EXPECT_EQ(ipc.out.alarmInputs, 1);

  // Port 0 is the web port 80, which the devices accept too.
  EXPECT_GT(Login(kIpc, "admin", "good-pass", 0).handle, 0);

  int32_t error = -5;
  int32_t handle = NetLogin(kIpc, 37777, "admin", "good-pass", nullptr, &error);
  EXPECT_GT(handle, 0);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(NetLogin(kIpc, 37777, "admin", "bad", nullptr, &error), 0);
  EXPECT_EQ(error, CORVA_LOGIN_ERR_PASSWORD);
}

struct LoginFailure {
  const char* ip;
  const char* user;
  const char* password;
  int32_t port;
  int32_t loginError;
  uint32_t lastError;
};

class LoginFailureTest : public CorvalinkTest, public ::testing::WithParamInterface<LoginFailure> {};

TEST_P(LoginFailureTest, GivesTheLibraryCodes) {
  const LoginFailure& f = GetParam();
  LoginResult r = Login(f.ip, f.user, f.password, f.port);
  EXPECT_EQ(r.handle, 0);
  EXPECT_EQ(r.loginError, f.loginError);
  EXPECT_EQ(r.lastError, f.lastError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoginFailureTest,
    ::testing::Values(LoginFailure{kIpc, "admin", "wrong", 37777, CORVA_LOGIN_ERR_PASSWORD, 0x80000064u},
                      LoginFailure{kIpc, "nobody", "good-pass", 37777, CORVA_LOGIN_ERR_USER, 0x80000065u},
                      LoginFailure{kUninit, "admin", "", 37777, CORVA_LOGIN_ERR_USER, 0x80000065u},
                      LoginFailure{kOffline, "admin", "good-pass", 37777, CORVA_LOGIN_ERR_CONNECT, 0x80000002u},
                      LoginFailure{"10.1.1.99", "admin", "good-pass", 37777, CORVA_LOGIN_ERR_CONNECT, 0x80000002u},
                      LoginFailure{kIpc, "admin", "good-pass", 554, CORVA_LOGIN_ERR_CONNECT, 0x8000006Cu},
                      LoginFailure{kBlocked, "admin", "good-pass", 37777, CORVA_LOGIN_ERR_BLOCKLISTED, 0x80000069u}));

TEST_F(LoginTest, WrongPasswordsLockTheAccount) {
  // The test device allows three tries.
  EXPECT_EQ(Login(kIpc, "admin", "wrong").lastError, CORVA_ERR_PASSWORD);
  EXPECT_GT(Login(kIpc).handle, 0); // a good login starts the count afresh
  EXPECT_EQ(Login(kIpc, "admin", "wrong").lastError, CORVA_ERR_PASSWORD);
  EXPECT_EQ(Login(kIpc, "admin", "wrong").lastError, CORVA_ERR_PASSWORD);
  LoginResult third = Login(kIpc, "admin", "wrong");
  EXPECT_EQ(third.lastError, 0x80000056u);
  EXPECT_EQ(third.loginError, CORVA_LOGIN_ERR_LOCKED);
  LoginResult locked = Login(kIpc);
  EXPECT_EQ(locked.handle, 0);
  EXPECT_EQ(locked.lastError, 0x80000068u);
  EXPECT_EQ(locked.loginError, CORVA_LOGIN_ERR_LOCKED);
  Json::Value state = DeviceState(kIpcMac);
  ASSERT_EQ(state["lockedUsers"].size(), 1u);
  EXPECT_EQ(state["lockedUsers"][0].asString(), "admin");
  // Another device is not affected.
  EXPECT_GT(Login(kNvr).handle, 0);
}

TEST_F(LoginTest, LogoutEndsTheHandle) {
  LoginResult r = Login(kIpc);
  ASSERT_GT(r.handle, 0);
  EXPECT_EQ(DeviceState(kIpcMac)["logins"].asInt(), 1);
  EXPECT_EQ(NetLogout(r.handle), 1);
  EXPECT_EQ(DeviceState(kIpcMac)["logins"].asInt(), 0);
  char buf[4096];
  int32_t err = 0;
  EXPECT_EQ(NetGetNamedConfig(r.handle, "Network", -1, buf, sizeof(buf), &err, 1000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_INVALID_HANDLE);
  EXPECT_EQ(static_cast<uint32_t>(err), CORVA_ERR_INVALID_HANDLE);
  EXPECT_EQ(NetLogout(r.handle), 0);
  EXPECT_EQ(NetLogout(0), 0);
}

TEST_F(LoginTest, LastErrorBelongsToTheCallingThread) {
  EXPECT_EQ(Login(kIpc, "nobody").lastError, CORVA_ERR_USER_NOT_EXIST);
  uint32_t other = 0;
  std::thread([&] {
    Login(kIpc, "admin", "wrong");
    other = NetGetLastError();
  }).join();
  EXPECT_EQ(other, CORVA_ERR_PASSWORD);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_USER_NOT_EXIST);
}

TEST_F(LoginTest, RefusesBadRecords) {
  DevLoginParam in{};
  DevLoginOutput out{};
  out.dwSize = sizeof(out);
  EXPECT_EQ(NetLoginHighSecurity(&in, &out), 0); // size 0
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
  EXPECT_EQ(NetLoginHighSecurity(nullptr, &out), 0);
  in.dwSize = sizeof(in);
  EXPECT_EQ(NetLoginHighSecurity(&in, nullptr), 0);
  // Texts that fill their fields without a terminator are cut, not overrun.
  std::memset(in.ip, '1', sizeof(in.ip));
  std::memset(in.userName, 'u', sizeof(in.userName));
  EXPECT_EQ(NetLoginHighSecurity(&in, &out), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
}

// Eight threads log in, read and write configurations and log out at once.
TEST_F(LoginTest, EightThreadsAtOnce) {
  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t, &failures] {
      const char* ip = t % 2 ? kNvr : kIpc;
      std::vector<char> buf(8192);
      for (int i = 0; i < 25; ++i) {
        LoginResult r = Login(ip);
        if (r.handle <= 0) {
          ++failures;
          continue;
        }
        int32_t err = 0;
        if (!NetGetNamedConfig(r.handle, "ChannelTitle", -1, buf.data(), 8192, &err, 1000)) ++failures;
        if (t % 2) {
          std::string title = "{\"Name\":\"T" + std::to_string(t) + "-" + std::to_string(i) + "\"}";
          int32_t restart = 0;
          if (!NetSetNamedConfig(r.handle, "ChannelTitle", t / 2, title.c_str(), title.size() + 1, &err, &restart,
                                 1000))
            ++failures;
        }
        NETDEV_VERSION_INFO info{};
        int32_t len = 0;
        if (!NetQueryDevState(r.handle, 15, &info, sizeof(info), &len, 1000)) ++failures;
        if (!NetLogout(r.handle)) ++failures;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 0);
  // Each writing thread's last title stands in its own channel.
  Json::Value state = DeviceState("02:00:00:00:0a:0c");
  for (int t = 1; t < 8; t += 2)
    EXPECT_EQ(state["configs"]["ChannelTitle"][t / 2]["Name"].asString(), "T" + std::to_string(t) + "-24");
  EXPECT_EQ(state["logins"].asInt(), 0);
}

} // namespace
