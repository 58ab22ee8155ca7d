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

// The one login: what each call answers, which library call it makes and where
// the texts are cut.
TEST_F(DeviceLoginTest, AccountLoginAnswersAsTheLibraryDid)
{
    const std::string longAddress = "10.9.8.7" + std::string(70, 'x');
    struct Case {
        const char* what;
        std::string address;
        std::string password;
        LoginCall call;
        bool loggedIn;
        const char* entry;
        std::string loggedAddress;
    } cases[] = {
        {"right account", "10.9.8.7", "Admin123!", LoginCall::HighSecurity, true, "NetLoginHighSecurity", "10.9.8.7"},
        {"wrong password", "10.9.8.7", "wrong", LoginCall::HighSecurity, false, "NetLoginHighSecurity", "10.9.8.7"},
        {"address cut to 63 bytes", longAddress, "Admin123!", LoginCall::HighSecurity, false, "NetLoginHighSecurity",
         longAddress.substr(0, 63)},
        {"plain login", "10.9.8.7", "Admin123!", LoginCall::Plain, true, "NetLogin", "10.9.8.7"},
        {"plain login refused", "10.9.8.7", "wrong", LoginCall::Plain, false, "NetLogin", "10.9.8.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CorvaClearCallLog();
        DeviceAccount account;
        account.address = c.address;
        account.userName = "admin";
        account.password = c.password;
        const DeviceLoginReply reply = LoginAccount(account, false, c.call);
        const CorvaCallLogEntry call = LastCall(c.entry);
        EXPECT_STREQ(c.entry, call.entry);
        EXPECT_EQ(c.loggedAddress, call.name);
        if (c.loggedIn) {
            EXPECT_NE(0, reply.handle);
            EXPECT_EQ(0, reply.error);
            if (c.call == LoginCall::HighSecurity) {
                EXPECT_EQ(4, reply.channels);
                EXPECT_EQ(4, reply.deviceClass);
            }
            EXPECT_TRUE(LogoutDevice(reply.handle));
            EXPECT_STREQ("NetLogout", LastCall("NetLogout").entry);
        } else {
            EXPECT_EQ(0, reply.handle);
            EXPECT_NE(0, reply.error);
            EXPECT_EQ(0, reply.channels);
        }
    }
}

TEST_F(DeviceLoginTest, PlainTextLoginGoesThroughTheAccountLogin)
{
    int32_t result[3] = {-1, -1, -1};
    const int32_t handle = LoginDeviceWithAccount("10.9.8.7", 0, "admin", "Admin123!", false, result);
    ASSERT_NE(0, handle);
    EXPECT_EQ(-1, result[0]); // untouched on success, as before
    EXPECT_EQ(4, result[1]);
    EXPECT_EQ(4, result[2]);
    EXPECT_TRUE(LogoutDevice(handle));
    int32_t failed[3] = {0, -1, -1};
    EXPECT_EQ(0, LoginDeviceWithAccount("10.9.8.7", 0, "admin", "wrong", false, failed));
    EXPECT_NE(0, failed[0]);
    EXPECT_EQ(-1, failed[1]);
}
