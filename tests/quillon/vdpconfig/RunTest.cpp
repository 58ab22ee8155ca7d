// Configuration runs over several door phones: each device ends with a
// result of its own, and the run leaves the library's parameters as it found them.
#include "VDPFixture.h"
#include "support/VDPFleetTestSupport.h"

#include <map>

class RunTest : public VDPTest {
protected:
    // Runs one batch kind over the given addresses (the session logged in to the first).
    std::map<std::string, std::shared_ptr<_CONFIG_INFO>> Run(int kind, const std::vector<std::string>& ips, int group,
                                                             std::function<void()> afterLogin = nullptr)
    {
        LoginVDP(ips.front(), group);
        if (afterLogin)
            afterLogin(); // the login's read has set what it reads
        session->CommitConfigList();
        for (const std::string& ip : ips)
            session->AddConfigDevice(37777, ip.c_str(), "admin", "Admin123456", "", 0, "ZD", 0, "", "");
        NetNetworkParam mine{};
        mine.waitTime = 4321;
        NetSetNetworkParams(&mine);
        session->StartBatchConfig(kind);
        EXPECT_TRUE(RunUntil([this]() {
            auto list = session->GetCurrentConfigList();
            return std::all_of(list.begin(), list.end(), [](const ConfigInfoPtr& e) { return e->bFinished != 0; });
        }));
        NetNetworkParam now{};
        NetGetNetworkParams(&now);
        EXPECT_EQ(4321, now.waitTime);
        std::map<std::string, std::shared_ptr<_CONFIG_INFO>> byIp;
        for (const auto& e : session->GetCurrentConfigList())
            byIp[e->strIP] = e;
        return byIp;
    }
};

TEST_F(RunTest, KeepAliveRunEndsWithAResultForEveryDoorStation)
{
    VDPSipSettings sip;
    sip.serverIp = "192.168.4.31";
    sip.serverPort = 5060;
    ops->SetSipSettings(sip);
    ops->SetZDOSection(ZDO_TITLE_SIP_KEEPALIVE);
    ops->SetRestartAfterConfig(true);
    auto results = Run(8, {"192.168.4.20", "192.168.4.21", "192.168.4.22"}, 0x82, []() {
        SipKeepAlive().keepAliveTime = 90;
        SipKeepAlive().failTimes = 2;
    });
    ASSERT_EQ(3u, results.size());
    EXPECT_EQ(1, results["192.168.4.20"]->nState);
    // The villa station has no keep-alive settings: the device refuses them.
    EXPECT_EQ(17, results["192.168.4.21"]->nState);
    EXPECT_EQ(static_cast<int32_t>(CORVA_ERR_RETURN_DATA), results["192.168.4.21"]->nErrorCode);
    // The station off line fails at its login.
    EXPECT_NE(1, results["192.168.4.22"]->nState);
    EXPECT_EQ(0, results["192.168.4.22"]->nLoginHandle);
    EXPECT_EQ(90, DeviceState(vdpfleet::kStation)["configs"]["SIPKeepAlive"]["KeepAliveTime"].asInt());
    // Only the station that took the settings restarts to apply them.
    EXPECT_EQ(1, DeviceState(vdpfleet::kStation)["reboots"].asInt());
    EXPECT_EQ(0, DeviceState(vdpfleet::kOtherStation)["reboots"].asInt());
}

TEST_F(RunTest, IndoorMonitorRunAppliesTheChosenSection)
{
    PROJECT_POINT_INFO_EX point;
    std::memset(&point, 0, sizeof(point));
    CopyFixedUtf8(point.reservedContact, "4930123456");
    ops->SetPointInfo(point);
    ops->SetInterfaceLanguage(1);
    ops->SetZDHSection(ZDH_TITLE_RESERVED_INFO);
    auto results = Run(9, {"192.168.4.10", "192.168.4.12"}, 0x81);
    for (const char* ip : {"192.168.4.10", "192.168.4.12"})
        EXPECT_EQ(1, results[ip]->nState) << ip;
    EXPECT_EQ("4930123456", DeviceState(vdpfleet::kMonitor)["reservedPhone"].asString());
    EXPECT_EQ("4930123456", DeviceState(vdpfleet::kSmallMonitor)["reservedPhone"].asString());

    // Disarming: the armed monitor with the right password, the other not armed.
    ops->SetDisarmPassword("123456");
    ops->SetZDHSection(ZDH_TITLE_DISARM);
    results = Run(9, {"192.168.4.10", "192.168.4.12"}, 0x81);
    EXPECT_EQ(1, results["192.168.4.10"]->nState);
    EXPECT_EQ(1, results["192.168.4.12"]->nState);
    EXPECT_FALSE(DeviceState(vdpfleet::kSmallMonitor)["configs"]["CommGlobal"]["AlarmEnable"].asBool());
    // A wrong password fails the device with its check.
    ops->SetArmInfo("000000", 0);
    ops->SetZDHSection(ZDH_TITLE_ARM);
    results = Run(9, {"192.168.4.10"}, 0x81);
    EXPECT_EQ(16, results["192.168.4.10"]->nState);
    EXPECT_EQ(COMM_ERR_CHECK, results["192.168.4.10"]->nCommErr);
}
