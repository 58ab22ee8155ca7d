// The common login and the configuration query against a small virtual fleet.
#include "session/DeviceLogin.h"

#include "corvalink/CorvaControl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const char kFleet[] = R"({"devices":[{
  "mac":"3a:7c:5e:00:00:01","ip":"10.9.8.7","deviceType":"IPC","videoInputs":4,
  "accounts":[{"user":"admin","password":"Admin123!"}],
  "configs":{"GPSLocationVersion":{"Version":3}}
}]})";

class DeviceLoginTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CorvaLoadFleetText(kFleet));
        CorvaClearCallLog();
    }
    void TearDown() override { CorvaResetFleet(); }

    static DevLoginParam Record(const char* ip, const char* password, int port = 0)
    {
        DevLoginParam r;
        std::memset(&r, 0, sizeof(r));
        r.dwSize = sizeof(r);
        std::strncpy(r.ip, ip, 63);
        std::strncpy(r.userName, "admin", 63);
        std::strncpy(r.password, password, 63);
        r.port = port;
        return r;
    }
    static CorvaCallLogEntry LastCall(const char* entry)
    {
        CorvaCallLogEntry e{};
        for (int i = CorvaGetCallLogCount() - 1; i >= 0; --i) {
            CorvaGetCallLogEntry(i, &e);
            if (std::strcmp(e.entry, entry) == 0)
                return e;
        }
        return CorvaCallLogEntry{};
    }
};

} // namespace

TEST_F(DeviceLoginTest, LoginFillsResultAndKeepsPort80)
{
    DevLoginParam r = Record("10.9.8.7", "Admin123!");
    int32_t result[3] = {0, 0, 0};
    int32_t handle = LoginDeviceHighSecurity(&r, result, 1, false);
    ASSERT_NE(0, handle);
    EXPECT_EQ(80, r.port);
    EXPECT_EQ(LOGIN_CAP_DIRECT, r.loginMode);
    EXPECT_EQ(0, result[0]);
    EXPECT_EQ(4, result[1]);
    EXPECT_EQ(4, result[2]); // the class number of an IPC
    EXPECT_STREQ("10.9.8.7", LastCall("NetLoginHighSecurity").name);

    struct Version { uint32_t nVersion; } v{0};
    EXPECT_EQ(1, QueryDevConfig(handle, "GPSLocationVersion", &v, sizeof(v)));
    EXPECT_EQ(3u, v.nVersion);
    CorvaCallLogEntry get = LastCall("NetGetNamedConfig");
    EXPECT_EQ(-1, get.channel);
    EXPECT_EQ(32767u, get.size);
    EXPECT_EQ(0, QueryDevConfig(handle, "NoSuchConfig", &v, sizeof(v)));
    NetLogout(handle);
}

TEST_F(DeviceLoginTest, FailedLoginReportsErrorOnly)
{
    DevLoginParam r = Record("10.9.8.7", "wrong", 37777);
    int32_t result[3] = {0, 0, 0};
    EXPECT_EQ(0, LoginDeviceHighSecurity(&r, result, 0, false));
    EXPECT_NE(0, result[0]);
    EXPECT_EQ(0, result[1]);
    EXPECT_EQ(0, result[2]);
    EXPECT_EQ(37777, r.port);
}

TEST_F(DeviceLoginTest, PeerToPeerGoesToLoopback)
{
    DevLoginParam r = Record("10.9.8.7", "Admin123!");
    int32_t result[3] = {0, 0, 0};
    LoginDeviceHighSecurity(&r, result, 0, true);
    EXPECT_STREQ("127.0.0.1", r.ip);
    EXPECT_EQ(LOGIN_CAP_P2P, r.loginMode);
    EXPECT_STREQ("127.0.0.1", LastCall("NetLoginHighSecurity").name);
}
