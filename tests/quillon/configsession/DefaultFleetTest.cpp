// The fleet shipped with the program serves every kind of session.
#include "SessionFixture.h"

namespace {

class DefaultFleetTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
    }
};

TEST_F(DefaultFleetTest, EachKindLogsInAndReads)
{
    Login("192.168.1.101", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    EXPECT_TRUE(host->Has("FillEncodePage"));
    Login("192.168.2.150", DEVSGROUP_ACS, 0x20);
    EXPECT_EQ(0, host->outstanding);
    EXPECT_TRUE(host->Has("Comm osdp 5"));
    Login("192.168.2.160", DEVSGROUP_ZAL, 0x40);
    EXPECT_TRUE(host->Has("ZALCaps 2/16 1/4"));
    Login("192.168.2.170", DEVSGROUP_ANDROID, 0x100);
    Login("192.168.2.130", DEVSGROUP_VDP, 0x82);
    EXPECT_NE(0, session->GetVDPLogic()->GetLoginHandle());
}

} // namespace
