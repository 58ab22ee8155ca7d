// Adding devices by hand: the login worker and its five reads against a
// virtual device, and the device list's side (search by address, duplicates,
// platform placeholder, failure message).
#include "support/DeviceListTestSupport.h"
#include "corvalink/CorvaControl.h"
#include "devicelist/LoginDevLogic.h"
#include "devicelist/SearchDevLogic.h"

namespace {

const char* kFleet = R"({"devices":[
  {"mac":"02:51:4c:00:00:01","ip":"10.5.0.7","port":37777,"deviceType":"IPC","deviceClass":"IPC-X",
   "model":"IPC-A240","version":"2.800.7","buildDate":"2023-11-20",
   "accounts":[{"user":"admin","password":"Admin123456"}],
   "configs":{"AOL":{"Enable":true,"TCPPort":9500},
              "Network":{"Hostname":"cam","eth0":{"IPAddress":"192.168.0.7"},
                         "eth1":{"IPAddress":"10.5.0.7","SubnetMask":"255.255.0.0"}},
              "DVRIP":{"TCPPort":37777,"SSLPort":37778}}},
  {"mac":"02:51:4c:00:00:02","ip":"10.5.0.8","deviceType":"NVR","model":"NVR-N16",
   "accounts":[{"user":"admin","password":"Admin123456"}],
   "configs":{"AOL":{"Enable":false,"TCPPort":9500}}}
]})";

struct RecordingSink : ILoginDevResultSink
{
    int handle = -100, error = -100, port = -100;
    int netOk = -1, netIndex = -100, dvripOk = -1, aolPort = -1, httpsOk = -1, sysOk = -1, vesOk = -1;
    bool classFound = false;
    std::shared_ptr<NETDEV_VERSION_INFO> version;
    std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG> sys;
    std::shared_ptr<tagCFG_NETWORK_INFO> network;
    std::shared_ptr<tagCFG_DVRIP_INFO> dvrip;
    int arrived = 0;
    void Task_LoginDev_Ret(int h, int e, int p) override { handle = h; error = e; port = p; }
    void Task_QueryNetworkInfo_Ret(std::shared_ptr<tagCFG_NETWORK_INFO> r, int ok, int index) override
    {
        network = r; netOk = ok; netIndex = index; ++arrived;
    }
    void Task_QueryDVRIPInfo_Ret(std::shared_ptr<tagCFG_DVRIP_INFO> r, int aol, int ok) override
    {
        dvrip = r; aolPort = aol; dvripOk = ok; ++arrived;
    }
    void Task_QueryHttpsInfo_Ret(std::shared_ptr<tagCFG_HTTPS_INFO>, int ok) override { httpsOk = ok; ++arrived; }
    void Task_QuerySysInfo_Ret(std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG> r, int ok) override
    {
        sys = r; sysOk = ok; ++arrived;
    }
    void Task_QueryVesInfo_Ret(std::shared_ptr<NETDEV_VERSION_INFO> r, int ok, bool found) override
    {
        version = r; vesOk = ok; classFound = found; ++arrived;
    }
};

class ManualAddTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(CorvaLoadFleetText(kFleet), 1);
        SetSearchAccount(u"admin", u"Admin123456");
        SetLocalAddressSource([] { return std::vector<std::string>{}; });
        list = CreateDeviceListUILogic(host);
        host->Follow(*list);
        // The dialog hands its account over once its login succeeded.
        list->SetManualAddLogin("admin", "Admin123456", 37777);
    }
    void TearDown() override
    {
        SetLocalAddressSource(nullptr);
        CorvaResetFleet();
    }
    // The dialog's OK: pending flag, then the search of the one address.
    void AddByAddress(const std::string& address)
    {
        list->SetManualAddPending(1);
        ASSERT_TRUE(list->StartSearch_ManulAdd(2, 1, address));
        EXPECT_TRUE(list->IsManualAdding());
        loops.RunAll();
        EXPECT_FALSE(list->IsManualAdding());
    }

    TestLoops loops;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<CDeviceListUILogic> list;
};

TEST(ManualAddParseTest, RepliesAndInterfaces)
{
    struct AolCase
    {
        const char* reply;
        int port;
    };
    const AolCase aol[] = {
        {R"({"params":{"table":{"Enable":true,"TCPPort":9500}}})", 9500},
        {R"({"params":{"table":{"Enable":false,"TCPPort":9500}}})", 0},
        {R"({"params":{"table":{"Enable":true}}})", 0},
        {R"({"params":{"table":{"Enable":true,"TCPPort":65535}}})", 65535},
        {R"({"params":{"table":{"Enable":true,"TCPPort":65536}}})", 0},
        {R"({"params":{"table":{"Enable":true,"TCPPort":"80"}}})", 0},
        {R"({"params":{"table":[1]}})", 0},
        {"not json", 0},
    };
    for (const AolCase& c : aol)
        EXPECT_EQ(ParseAolPort(c.reply), c.port) << c.reply;

    EXPECT_EQ(ParseDeviceClass(R"({"params":{"type":"VTO"}})"), "VTO");
    EXPECT_EQ(ParseDeviceClass(R"({"params":{"type":5}})"), "");
    EXPECT_EQ(ParseDeviceClass(R"({"params":{"type":""}})"), "");
    EXPECT_EQ(ParseDeviceClass(R"([1,2])"), "");
    // A reply nested deeper than the JSON reader allows is refused, not thrown.
    const std::string deep = "{\"params\":" + std::string(2000, '[');
    EXPECT_EQ(ParseDeviceClass(deep.c_str()), "");
    EXPECT_EQ(ParseAolPort(deep.c_str()), 0);

    auto network = std::make_shared<tagCFG_NETWORK_INFO>();
    std::memset(network.get(), 0, sizeof(*network));
    EXPECT_EQ(FindLoginInterface(*network, "10.0.0.2"), 0); // none counted
    network->nInterfaceNum = 3;
    CopyFixedUtf8(network->stuInterfaces[0].szIP, "192.168.0.2");
    CopyFixedUtf8(network->stuInterfaces[1].szIP, "10.0.0.2");
    CopyFixedUtf8(network->stuInterfaces[2].szIP, "10.0.0.3");
    EXPECT_EQ(FindLoginInterface(*network, "10.0.0.2"), 1);
    EXPECT_EQ(FindLoginInterface(*network, "10.0.0.9"), -1);
    network->nInterfaceNum = 1000; // a bad count reads no further than the entries
    EXPECT_EQ(FindLoginInterface(*network, "10.0.0.9"), -1);
}

TEST_F(ManualAddTest, LoginAndEveryReadPostTheirResults)
{
    auto sink = std::make_shared<RecordingSink>();
    CLoginDevLogic logic(sink);

    logic.Task_StartLoginDev("10.5.0.7", 0, "admin", "wrong");
    loops.RunMain();
    EXPECT_EQ(sink->handle, 0);
    EXPECT_EQ(sink->error, 1); // wrong password
    EXPECT_EQ(sink->port, 0);  // the port as given, although the library took 80
    EXPECT_EQ(logic.GetLastLoginAddress(), "10.5.0.7");

    logic.Task_StartLoginDev("10.5.0.7", 37777, "admin", "Admin123456");
    loops.RunMain();
    ASSERT_GT(sink->handle, 0);
    EXPECT_EQ(sink->port, 37777);

    const int handle = sink->handle;
    logic.Task_QueryNetworkInfo(handle, 0);
    logic.Task_QueryDVRIPInfo(handle, 37777, 0);
    logic.Task_QueryHttpsInfo(handle);
    logic.Task_QueryVesInfo(handle);
    logic.Task_QuerySysInfo(handle);
    logic.Task_LogoutDev(handle);
    loops.RunMain();
    EXPECT_EQ(sink->arrived, 5); // every read answers, also one that failed
    EXPECT_EQ(sink->aolPort, 9500);
    EXPECT_EQ(sink->vesOk, 1);
    EXPECT_TRUE(sink->classFound);
    EXPECT_EQ(FixedText(sink->version->szDevType), "IPC-X");
    EXPECT_EQ(FixedText(sink->version->szSoftWareVersion), "2.800.7");
    EXPECT_EQ(sink->sysOk, 1);
    EXPECT_EQ(sink->sys->dwSize, 212u);
    // The device's own configurations, converted by the configuration library.
    EXPECT_EQ(sink->netOk, 1);
    EXPECT_EQ(sink->netIndex, 1); // the interface of the login address
    EXPECT_EQ(sink->network->nInterfaceNum, 2);
    EXPECT_EQ(FixedText(sink->network->szHostName), "cam");
    EXPECT_EQ(FixedText(sink->network->stuInterfaces[1].szSubnetMask), "255.255.0.0");
    EXPECT_EQ(sink->dvripOk, 1);
    EXPECT_EQ(sink->dvrip->nTcpPort, 37777);
    EXPECT_EQ(sink->dvrip->nSSLPort, 37778);

    // A read on a closed login still posts, with ok 0.
    logic.Task_QueryVesInfo(handle);
    logic.Task_QuerySysInfo(handle);
    loops.RunMain();
    EXPECT_EQ(sink->vesOk, 0);
    EXPECT_EQ(sink->sysOk, 0);

    logic.Task_StartLoginDev("10.5.0.7.long-text-here", 1, "a", "b");
    EXPECT_EQ(logic.GetLastLoginAddress(), "10.5.0.7.long-t");
    loops.RunMain();
}

TEST_F(ManualAddTest, AnsweringAddressIsListedFirstWithTheDialogAccount)
{
    list->Task_InsertDevice(MakeAnswer("aa:bb:cc:00:00:09", "10.5.0.99", 0, "IPC", "IPC-B", 2, 0));
    list->SetManualAddLogin("installer", "Admin123456", 8000);
    AddByAddress("10.5.0.7");
    ASSERT_EQ(list->GetDeviceList().size(), 2u);
    EXPECT_EQ(FixedText(list->GetDeviceList()[1]->searchRecord.ip), "10.5.0.99");
    const DeviceInfoPtr added = list->GetDeviceList()[0];
    EXPECT_EQ(FixedText(added->searchRecord.ip), "10.5.0.7");
    EXPECT_EQ(added->addedByHand, 1);
    EXPECT_EQ(FixedText(added->userName), "installer");
    EXPECT_EQ(added->searchRecord.port, 8000);
    EXPECT_EQ(added->alternatePort, 37777);
    EXPECT_TRUE(host->messages.empty());

    // The same address again: refused, the list keeps one entry.
    AddByAddress("10.5.0.7");
    EXPECT_EQ(list->GetDeviceList().size(), 2u);
    EXPECT_EQ(host->messages, std::vector<std::string>{"Error: IP address has existed."});

    // A second device goes to the top, the first follows.
    AddByAddress("10.5.0.8");
    ASSERT_EQ(list->GetDeviceList().size(), 3u);
    EXPECT_EQ(FixedText(list->GetDeviceList()[0]->searchRecord.ip), "10.5.0.8");
    EXPECT_EQ(list->GetDeviceList()[1], added);
}

TEST_F(ManualAddTest, SilentAddressGivesMessageOrPlatformPlaceholder)
{
    list->SetManualAddPlatform(0);
    AddByAddress("10.5.0.50");
    EXPECT_TRUE(list->GetDeviceList().empty());
    EXPECT_EQ(host->messages, std::vector<std::string>{"Attention: Failed to add device:10.5.0.50"});

    list->SetManualAddLogin("admin", "Admin123456", 3800);
    list->SetManualAddPlatform(1);
    AddByAddress("10.5.0.51");
    ASSERT_EQ(list->GetDeviceList().size(), 1u);
    const DeviceInfoPtr placeholder = list->GetDeviceList()[0];
    EXPECT_EQ(FixedText(placeholder->searchRecord.deviceType), "PlatForm");
    EXPECT_EQ(FixedText(placeholder->searchRecord.detailType), "None");
    EXPECT_EQ(placeholder->searchRecord.port, 3800);
    EXPECT_EQ(placeholder->searchRecord.initStatus, 2);
    EXPECT_EQ(FixedText(placeholder->password), "Admin123456");

    // It survives the next manual add and the next search.
    list->SetManualAddPlatform(0);
    AddByAddress("10.5.0.7");
    ASSERT_EQ(list->GetDeviceList().size(), 2u);
    EXPECT_EQ(list->GetDeviceList()[1], placeholder);
    ASSERT_TRUE(list->StartSearch(2, 2, "10.5.0.7"));
    loops.RunAll();
    ASSERT_EQ(list->GetDeviceList().size(), 3u);
    EXPECT_EQ(list->GetDeviceList()[0]->addedByHand, 1);
    EXPECT_EQ(list->GetDeviceList()[1], placeholder);
}

TEST_F(ManualAddTest, SecondManualAddWhileOneRunsIsRefused)
{
    ASSERT_TRUE(list->StartSearch_ManulAdd(2, 1, "10.5.0.7"));
    EXPECT_FALSE(list->StartSearch_ManulAdd(2, 1, "10.5.0.8"));
    loops.RunAll();
    EXPECT_EQ(list->GetDeviceList().size(), 1u);
    EXPECT_TRUE(list->StartSearch_ManulAdd(2, 1, "10.5.0.8"));
    loops.RunAll();
}

} // namespace
