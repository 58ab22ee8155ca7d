// The manual add dialog: field checks, port normalising, login failures and a
// whole manual add against a virtual device.
#include "PageFixture.h"
#include "devicelist/LoginDevEventImp.h"
#include "devicesearch/LoginDevLogic.h"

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
    dialog->GetAddressCtrl()->SetAddress(192, 168, 1, 30);
    Fill(u"admin", u"wrong", u"37777");
    dialog->OnBtnOK();
    EXPECT_TRUE(host->list->IsManualAdding());
    Pump();
    EXPECT_EQ(std::vector<std::string>{"Login Failed: Incorrect username or password."}, g_messages);
    EXPECT_FALSE(host->list->IsManualAdding());
    EXPECT_TRUE(host->list->GetDeviceList().empty());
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
    std::string user, password;
    int port = 0;
    dialog->GetLoginInfo(user, password, port);
    EXPECT_EQ("admin", user);
    EXPECT_EQ(37777, port);
}
