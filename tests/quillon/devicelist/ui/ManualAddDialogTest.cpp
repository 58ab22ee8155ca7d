// The manual add dialog: field checks, port normalising, login failures and a
// whole manual add against a virtual device.
#include "devicelist/LoginDevLogic.h"
#include "devicelist/ui/LoginDevEventImp.h"
#include "support/DeviceListPageTestSupport.h"
#include "support/LoopTestSupport.h"
#include <cstring>

class ManualAddDialogTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        host->login = CreateLoginDevEventImp(std::weak_ptr<ISearchDevHost>(host), [this]() { return host->page; });
        dialog = host->login.get();
    }
    void TearDown() override
    {
        Pump();
        host->login.reset();
        PageTest::TearDown();
    }
    void Fill(const char16_t* user, const char16_t* password, const char16_t* port)
    {
        dialog->GetUserEdit()->SetWindowTextW(user);
        dialog->GetPasswordEdit()->SetWindowTextW(password);
        dialog->GetPortEdit()->SetWindowTextW(port);
    }
    CLoginDevEventImp* dialog = nullptr;
};

TEST(ManualAddFields, PortNormalisingAndTypeFromModel)
{
    struct Port
    {
        std::u16string typed, shown;
    } ports[] = {{u"070000", u"65535"}, {u"0080", u"80"}, {u"8a", u"0"}, {u"", u""}, {u"65536", u"65535"}, {u"0", u"0"}};
    for (const Port& p : ports)
        EXPECT_EQ(p.shown, CLoginDevEventImp::NormalisePort(p.typed)) << Narrow(p.typed);
    struct Type
    {
        std::string model, type;
    } types[] = {{"ab-1234", "AB"}, {"XX SD DVR", "SD"}, {"CAMERA ONE", ""}, {"nvr-5216", "NVR"}, {"ZDO2202", "ZDO"}};
    for (const Type& t : types)
        EXPECT_EQ(t.type, CLoginDevEventImp::TypeFromDetailType(t.model)) << t.model;
}

TEST_F(ManualAddDialogTest, FieldChecksComeInTheirOrder)
{
    Fill(u"admin", u"", u"37777");
    dialog->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Error: Invalid IP address."}, g_messages);

    g_messages.clear();
    dialog->GetAddressCtrl()->SetAddress(192, 168, 1, 11);
    dialog->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Error: User pwd port is empty."}, g_messages);

    g_messages.clear();
    Insert("02:00:00:00:00:01", "192.168.1.11");
    Fill(u"admin", u"Admin123456", u"37777");
    host->list->SetManualAddPending(1);
    dialog->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Error: IP address has existed."}, g_messages);

    g_messages.clear();
    dialog->GetAddressCtrl()->SetAddress(192, 168, 1, 12);
    dialog->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Attention: Manual add,please wait..."}, g_messages);
    host->list->SetManualAddPending(0);
}

TEST_F(ManualAddDialogTest, FailedLoginSaysWhyAndEndsTheManualAdd)
{
    ASSERT_EQ(1, CorvaLoadFleetText(MakeFleet(1, 30).c_str()));
    // A wrong password and an unknown user: the device refused the account, which the message names.
    const struct {
        const char16_t* user;
        const char16_t* password;
        const char* said;
    } cases[] = {
        {u"admin", u"wrong", "Login Failed: Incorrect username or password.\nAccount tried: \"admin\"."},
        // An unknown user (error 2) is told as a plain failed login.
        {u"nobody", u"Admin123456", "Login Failed: Login Failed.\nAccount tried: \"nobody\"."},
    };
    for (const auto& c : cases) {
        g_messages.clear();
        dialog->GetAddressCtrl()->SetAddress(192, 168, 1, 30);
        Fill(c.user, c.password, u"37777");
        dialog->OnBtnOK();
        EXPECT_TRUE(host->list->IsManualAdding());
        Pump();
        EXPECT_EQ(std::vector<std::string>{c.said}, g_messages);
        EXPECT_FALSE(host->list->IsManualAdding());
        EXPECT_TRUE(host->list->GetDeviceList().empty());
    }
}

TEST_F(ManualAddDialogTest, ManualAddByAddressLogsInAndListsTheDevice)
{
    ASSERT_EQ(1, CorvaLoadFleetText(MakeFleet(1, 30).c_str()));
    dialog->GetAddressCtrl()->SetAddress(192, 168, 1, 30);
    Fill(u"admin", u"Admin123456", u"37777");
    dialog->OnBtnOK();
    ASSERT_TRUE(PumpUntilListed(1));
    for (int i = 0; i < 100 && host->list->IsManualAdding(); ++i) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(host->list->IsManualAdding());
    EXPECT_TRUE(g_messages.empty()) << g_messages.front();
    ASSERT_EQ(1u, host->list->GetDeviceList().size());
    const DEVICE_INFO& device = *host->list->GetDeviceList()[0];
    EXPECT_EQ("192.168.1.30", FixedText(device.searchRecord.ip));
    EXPECT_EQ(1, device.addedByHand);
    EXPECT_EQ(std::vector<std::string>{"192.168.1.30 02:51:4c:00:00:1e"}, Rows());
    // The account the dialog logged in with went over to the list with the port that answered.
    EXPECT_EQ("admin", FixedText(device.userName));
    EXPECT_EQ("Admin123456", FixedText(device.password));
    EXPECT_EQ(37777, device.searchRecord.port);
}

namespace {
// The five reads of a device as the worker delivers them.
struct Reads
{
    std::shared_ptr<tagCFG_NETWORK_INFO> network = std::make_shared<tagCFG_NETWORK_INFO>();
    std::shared_ptr<tagCFG_DVRIP_INFO> dvrip = std::make_shared<tagCFG_DVRIP_INFO>();
    std::shared_ptr<tagCFG_HTTPS_INFO> https = std::make_shared<tagCFG_HTTPS_INFO>();
    std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG> sys = std::make_shared<NETDEV_SYSTEM_ATTR_CFG>();
    std::shared_ptr<NETDEV_VERSION_INFO> version = std::make_shared<NETDEV_VERSION_INFO>();
    Reads(const char* ip, const char* mac, const char* detailType)
    {
        std::memset(network.get(), 0, sizeof(*network));
        std::memset(dvrip.get(), 0, sizeof(*dvrip));
        std::memset(https.get(), 0, sizeof(*https));
        std::memset(sys.get(), 0, sizeof(*sys));
        std::memset(version.get(), 0, sizeof(*version));
        network->nInterfaceNum = 1;
        CFG_NETWORK_INTERFACE& entry = network->stuInterfaces[0];
        std::strcpy(entry.szName, "eth0");
        std::strcpy(entry.szIP, ip);
        std::strcpy(entry.szSubnetMask, "255.255.255.0");
        std::strcpy(entry.szDefGateway, "10.9.0.1");
        std::strcpy(entry.szMacAddress, mac);
        dvrip->nTcpPort = 37777;
        https->nPort = 8443;
        sys->dwSize = 212;
        sys->byVideoCaptureNum = 4;
        std::strcpy(version->szDevSerialNo, "SERIAL-77");
        std::strcpy(version->szSoftWareVersion, "2.900.1");
        std::strcpy(version->szDetailType, detailType);
    }
    void Deliver(CLoginDevEventImp& dialog, int versionOk = 1)
    {
        dialog.Task_QueryNetworkInfo_Ret(network, 1, 0);
        dialog.Task_QueryDVRIPInfo_Ret(dvrip, 9500, 1);
        dialog.Task_QueryHttpsInfo_Ret(https, 1);
        dialog.Task_QueryVesInfo_Ret(version, versionOk, false);
        dialog.Task_QuerySysInfo_Ret(sys, 1); // the fifth result builds the record
    }
};
} // namespace

TEST_F(ManualAddDialogTest, TheFifthReadBuildsTheDeviceRecord)
{
    dialog->Task_LoginDev_Ret(0, 9, 37777);
    EXPECT_EQ(std::vector<std::string>{"Login Failed: Connection failed."}, g_messages);
    g_messages.clear();

    dialog->GetAddressCtrl()->SetAddress(10, 9, 0, 7);
    Fill(u"installer", u"Secret1", u"37777");
    dialog->OnBtnOK(); // keeps the typed account and address; the posted login is not run here
    sdkLoop->ClearTasks();
    Reads reads("10.9.0.7", "02:aa:00:00:00:07", "IPC-A240");
    reads.Deliver(*dialog);
    Pump();
    ASSERT_EQ(1u, host->list->GetDeviceList().size());
    const DEVICE_INFO& device = *host->list->GetDeviceList()[0];
    EXPECT_EQ("10.9.0.7", FixedText(device.searchRecord.ip));
    EXPECT_EQ("IPC", FixedText(device.searchRecord.deviceType));
    EXPECT_EQ("IPC-A240", FixedText(device.searchRecord.detailTypeLong));
    EXPECT_EQ(37777, device.searchRecord.port);
    EXPECT_EQ(8443, device.searchRecord.webPort);
    EXPECT_EQ(4, device.searchRecord.videoInputs);
    EXPECT_EQ("SERIAL-77", FixedText(device.searchRecord.serialNumber));
    EXPECT_EQ("installer", FixedText(device.userName));
    EXPECT_EQ(9500, device.alternatePort);
    EXPECT_EQ(1, device.addedByHand);
    EXPECT_FALSE(host->list->IsManualAdding());
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(ManualAddDialogTest, BadReadsEndInAMessageOrTheAddressSearch)
{
    dialog->GetAddressCtrl()->SetAddress(10, 9, 0, 8);
    Fill(u"installer", u"Secret1", u"37777");
    dialog->OnBtnOK();
    sdkLoop->ClearTasks();
    Reads badMac("10.9.0.8", "not-a-mac", "IPC-A240");
    badMac.Deliver(*dialog);
    EXPECT_EQ(std::vector<std::string>{"Error: MAC Error"}, g_messages);
    EXPECT_FALSE(host->list->IsManualAdding());

    // A failed version read hands the add to the search of the typed address.
    g_messages.clear();
    host->list->SetManualAddPending(1);
    dialog->Task_LoginDev_Ret(5, 0, 37777);
    sdkLoop->ClearTasks();
    Reads noVersion("10.9.0.8", "02:aa:00:00:00:08", "IPC-A240");
    noVersion.Deliver(*dialog, 0);
    EXPECT_TRUE(g_messages.empty()) << g_messages.front();
    EXPECT_TRUE(host->list->IsManualAdding()); // the address search now runs
    Pump();
    EXPECT_TRUE(host->list->GetDeviceList().empty());

    // A repeated result after the record was dealt with builds nothing more.
    noVersion.Deliver(*dialog, 1);
    dialog->Task_QuerySysInfo_Ret(noVersion.sys, 1);
    EXPECT_LE(host->list->GetDeviceList().size(), 1u);
}

// Each post to the worker carries its origin and target in the task trace.
TEST_F(ManualAddDialogTest, WorkerPostsCarryTheirTraceTexts)
{
    TaskTraceCapture trace;
    dialog->GetAddressCtrl()->SetAddress(10, 9, 0, 9);
    Fill(u"installer", u"Secret1", u"37777");
    dialog->OnBtnOK();
    sdkLoop->ClearTasks();
    EXPECT_TRUE(trace.Has("&CLoginDevLogic::Task_StartLoginDev", "CLoginDevEventImp::OnBtnOK"));

    host->list->SetManualAddPending(1);
    dialog->Task_LoginDev_Ret(6, 0, 37777);
    sdkLoop->ClearTasks();
    for (const char* target : {"&CLoginDevLogic::Task_QueryNetworkInfo", "&CLoginDevLogic::Task_QueryDVRIPInfo",
                               "&CLoginDevLogic::Task_QueryHttpsInfo", "&CLoginDevLogic::Task_QueryVesInfo",
                               "&CLoginDevLogic::Task_QuerySysInfo", "&CLoginDevLogic::Task_LogoutDev"})
        EXPECT_TRUE(trace.Has(target, "CLoginDevEventImp::Task_LoginDev_Ret")) << target;
    EXPECT_FALSE(trace.Has("&CLoginDevLogic::Task_QueryNetworkInfo", "CLoginDevEventImp::OnBtnOK"));
}
