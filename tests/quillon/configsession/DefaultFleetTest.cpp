// The fleet shipped with the program serves every kind of session.
#include "SessionFixture.h"

#include "session/DeviceLogin.h"

namespace {

class DefaultFleetTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
    }
};

// The fleet's devices hold the program's default account "vader".
const char kUser[] = "vader";
const char kPassword[] = "Vader123456";

TEST_F(DefaultFleetTest, EachKindLogsInAndReads)
{
    Login("192.168.1.101", DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
    EXPECT_TRUE(host->Has("FillEncodePage"));
    Login("192.168.2.150", DEVSGROUP_ACS, 0x20, kPassword, false, kUser);
    EXPECT_EQ(0, host->outstanding);
    EXPECT_TRUE(host->Has("Comm osdp 5"));
    Login("192.168.2.160", DEVSGROUP_ZAL, 0x40, kPassword, false, kUser);
    EXPECT_TRUE(host->Has("ZALCaps 2/16 1/4"));
    Login("192.168.2.170", DEVSGROUP_ANDROID, 0x100, kPassword, false, kUser);
    Login("192.168.2.130", DEVSGROUP_VDP, 0x82, kPassword, false, kUser);
    EXPECT_NE(0, session->GetVDPLogic()->GetLoginHandle());
}

// One camera still holds the devices' initial password, so that the
// program's warning to change it can be met; the account "admin" is no
// account of the fleet.
TEST_F(DefaultFleetTest, TheAccountsAreTheProgramsDefaultOnes)
{
    struct Case
    {
        const char* ip;
        const char* user;
        const char* password;
        bool takes;
    } cases[] = {
        {"192.168.1.101", "vader", "Vader123456", true},  {"192.168.1.101", "admin", "Admin123456", false},
        {"192.168.1.101", "vader", "vader", false},       {"192.168.2.105", "vader", "vader", true},
        {"192.168.2.105", "vader", "Vader123456", false}, {"192.168.1.120", "vader", "Vader123456", true},
    };
    for (const Case& c : cases) {
        const DeviceLoginReply reply = LoginAccount(DeviceAccount{c.ip, 37777, c.user, c.password}, false);
        EXPECT_EQ(c.takes, reply.handle != 0) << c.ip << " " << c.user << " " << c.password;
        if (reply.handle)
            LogoutDevice(reply.handle);
    }
}

// The picture of every camera and recorder starts at the devices' default 50.
TEST_F(DefaultFleetTest, PicturesStartAtTheDefaults)
{
    for (const char* ip : {"192.168.1.101", "192.168.1.110", "192.168.1.120", "192.168.1.121"}) {
        SCOPED_TRACE(ip);
        Login(ip, DEVSGROUP_CONFIG, 1, kPassword, true, kUser);
        host->color.reset();
        session->GetVedioChannelParams(0, 0);
        RunAll();
        ASSERT_TRUE(host->color);
        EXPECT_EQ(50, host->color->nBrightness);
        EXPECT_EQ(50, host->color->nContrast);
        EXPECT_EQ(50, host->color->nSaturation);
        EXPECT_EQ(50, host->color->nGamma);
    }
}

} // namespace
