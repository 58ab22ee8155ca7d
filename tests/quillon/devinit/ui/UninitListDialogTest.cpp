// The list of uninitialised devices: what it lists, the choice it hands on,
// its keys and IP sort, and how it turns the devices' password rules into the
// activation dialog's rule.
#include "devinit/ui/DevInitDialogs.h"
#include "devinit/ui/InitDevCloudDlg.h"
#include "devinit/ui/UninitListDlg.h"
#include "helper/DevTypeHelper.h"
#include "support/DeviceListPageTestSupport.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <cstring>

namespace {

class UninitListDialogTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(LoadDevTypeConfigFrom(QUILLON_DEVTYPE_FILE));
        dialogs = host->page->GetDevInitDialogs();
        dialogs->uninit->Reset();
        dialogs->logic->SetDeviceGroup(1);
    }
    void TearDown() override
    {
        dialogs.reset();
        LoadDevTypeConfigFrom(nullptr);
        PageTest::TearDown();
    }
    // A listed uninitialised device, added to the dialog too.
    DeviceInfoPtr Listed(const std::string& mac, const std::string& ip)
    {
        DeviceInfoPtr device = Insert(mac, ip, 1);
        dialogs->uninit->AddDevice(device->searchRecord);
        return device;
    }
    std::string ListCell(int row, int column)
    {
        char16_t text[130] = {0};
        dialogs->uninit->GetListCtrl()->GetItemText(row, column, text, 129);
        return Narrow(text);
    }
    static std::u16string TitleOf(CSFDialog* dialog)
    {
        auto* title = dynamic_cast<QWidget*>(dialog)->findChild<QLabel*>(QStringLiteral("SFDialogTitle"));
        return title ? title->text().toStdU16String() : std::u16string();
    }
    std::u16string Title() const { return TitleOf(dialogs->uninit->GetDialog()); }
    std::shared_ptr<DevInitDialogs> dialogs;
};

TEST_F(UninitListDialogTest, ListsNamedIPv4DevicesAndCountsThem)
{
    Listed("02:51:4c:00:00:01", "192.168.1.11");
    SearchDeviceRecord r = Listed("02:51:4c:00:00:02", "192.168.1.12")->searchRecord;
    CopyFixedUtf8(r.version, "v1.0");
    CopyFixedUtf8(r.ip, "192.168.1.13");
    dialogs->uninit->AddDevice(r);
    CopyFixedUtf8(r.version, "");
    CopyFixedUtf8(r.ip, "192.168.1.14");
    dialogs->uninit->AddDevice(r);
    SearchDeviceRecord v6 = r;
    v6.ipVersion = 6;
    dialogs->uninit->AddDevice(v6);
    SearchDeviceRecord nameless = r;
    CopyFixedUtf8(nameless.deviceType, "");
    CopyFixedUtf8(nameless.detailType, "FOO-1");
    dialogs->uninit->AddDevice(nameless);

    ASSERT_EQ(4, dialogs->uninit->GetListCtrl()->GetItemCount());
    EXPECT_EQ(u"4", dialogs->uninit->GetCountText());
    EXPECT_NE(std::u16string::npos, Title().find(u":4 )"));
    EXPECT_EQ("IPC", ListCell(0, 2));
    EXPECT_EQ("IPC-A120", ListCell(0, 3));
    EXPECT_EQ("192.168.1.11", ListCell(0, 4));
    EXPECT_EQ("02:51:4c:00:00:01", ListCell(0, 5));
    EXPECT_EQ("V2.800.0.1", ListCell(0, 6));
    EXPECT_EQ("v1.0", ListCell(2, 6));
    EXPECT_EQ("", ListCell(3, 6));
    EXPECT_TRUE(dialogs->uninit->GetListCtrl()->IsCheck(3));

    dialogs->uninit->Reset();
    EXPECT_EQ(0, dialogs->uninit->GetListCtrl()->GetItemCount());
    EXPECT_EQ(u"0", dialogs->uninit->GetCountText());
    EXPECT_NE(std::u16string::npos, Title().find(u":0 )"));
}

// The checked rows that still show a listed device are the run; the count
// handed on is that of every row.
TEST_F(UninitListDialogTest, InitializeHandsOnTheCheckedDevicesThatAreStillListed)
{
    Listed("02:51:4c:00:00:01", "192.168.1.11");
    Listed("02:51:4c:00:00:02", "192.168.1.12");
    Listed("02:51:4C:00:00:03", "192.168.1.13");
    SearchDeviceRecord gone = host->list->GetDeviceList()[0]->searchRecord;
    CopyFixedUtf8(gone.mac, "02:51:4c:00:00:09");
    CopyFixedUtf8(gone.ip, "192.168.1.19");
    dialogs->uninit->AddDevice(gone); // not in the device list
    dialogs->uninit->GetListCtrl()->SetCheck(1, 0);

    dialogs->uninit->OnBtnOK();
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ((std::vector<std::string>{"02:51:4c:00:00:01", "02:51:4c:00:00:03"}), dialogs->logic->GetSelection());
    EXPECT_EQ((std::vector<int>{0, 2}), dialogs->uninit->GetSelectedIndexes());
    EXPECT_NE(std::u16string::npos, TitleOf(dialogs->activation->GetDialog()).find(u":4 )"));
    EXPECT_EQ(u"Email Address", dialogs->activation->GetContactLabel());
}

TEST_F(UninitListDialogTest, EnterInitializesAndEscapeEmptiesTheList)
{
    Listed("02:51:4c:00:00:01", "192.168.1.11");
    dialogs->uninit->GetListCtrl()->SetCheck(0, 0);
    dialogs->uninit->OnDlgKeyDown(0, 13);
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select one device at least."}, g_messages);

    dialogs->uninit->GetListCtrl()->SetCheck(0, 1);
    dialogs->uninit->OnDlgKeyDown(0, 27);
    EXPECT_EQ(0, dialogs->uninit->GetListCtrl()->GetItemCount());
    EXPECT_FALSE(dialogs->logic->IsCollecting());
    g_messages.clear();
    dialogs->uninit->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select one device at least."}, g_messages);
}

TEST_F(UninitListDialogTest, IpHeaderSortsAddressesByNumberAndChecksEveryRow)
{
    Listed("02:51:4c:00:00:01", "192.168.1.10");
    Listed("02:51:4c:00:00:02", "192.168.1.9");
    Listed("02:51:4c:00:00:03", "192.168.1.100");
    dialogs->uninit->GetListCtrl()->SetCheck(0, 0);
    auto ips = [&]() {
        std::vector<std::string> out;
        for (int row = 0; row < dialogs->uninit->GetListCtrl()->GetItemCount(); ++row)
            out.push_back(ListCell(row, 4));
        return out;
    };
    int column = 4;
    dialogs->uninit->OnListHeaderClick(reinterpret_cast<uintptr_t>(&column), 0);
    const std::vector<std::string> first = ips();
    dialogs->uninit->OnListHeaderClick(reinterpret_cast<uintptr_t>(&column), 0);
    const std::vector<std::string> second = ips();
    const std::vector<std::string> up{"192.168.1.9", "192.168.1.10", "192.168.1.100"};
    const std::vector<std::string> down{"192.168.1.100", "192.168.1.10", "192.168.1.9"};
    EXPECT_TRUE((first == down && second == up) || (first == up && second == down)) << first[0] << second[0];
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(dialogs->uninit->GetListCtrl()->IsCheck(row));
        EXPECT_EQ(std::to_string(row + 1), ListCell(row, 1));
    }
    EXPECT_EQ(u"3", dialogs->uninit->GetCountText());
}

tagNET_OUT_PWD_SPECI Spec(int min, int max, const char* kinds)
{
    tagNET_OUT_PWD_SPECI s{};
    s.dwSize = sizeof(s);
    s.nMinPwdLen = min;
    s.nMaxPwdLen = max;
    std::strncpy(s.szCombine, kinds, sizeof(s.szCombine) - 1);
    return s;
}

TEST_F(UninitListDialogTest, DoorPhonesWithoutRulesGetTheirKindsDefault)
{
    dialogs->logic->SetDeviceGroup(2);
    std::vector<tagNET_OUT_PWD_SPECI> failed{Spec(0, 0, ""), Spec(0, 0, "")};
    dialogs->uninit->Task_GetPwdSpecificationUninit_Ret(failed, DEV_GROUP_ZDH);
    EXPECT_EQ(6, failed[0].nMaxPwdLen); // the run checks against the completed record
    EXPECT_EQ(0, failed[0].nMinPwdLen);
    EXPECT_TRUE(dialogs->activation->GetRules().digitsOnly);
    EXPECT_EQ(6, dialogs->activation->GetRules().maxLength);
    EXPECT_EQ(u"Please input 6 bytes from numbers.", dialogs->activation->GetRuleText());

    std::vector<tagNET_OUT_PWD_SPECI> outdoor{Spec(0, 0, "")};
    dialogs->uninit->Task_GetPwdSpecificationUninit_Ret(outdoor, 0x80);
    EXPECT_FALSE(dialogs->activation->GetRules().digitsOnly);
    EXPECT_EQ(u"Please input 8~32 bytes from letters or numbers or symbols.", dialogs->activation->GetRuleText());

    // The first door phone that reports rules stands for the run.
    std::vector<tagNET_OUT_PWD_SPECI> mixed{Spec(0, 0, ""), Spec(6, 6, "Number")};
    dialogs->uninit->Task_GetPwdSpecificationUninit_Ret(mixed, DEV_GROUP_ZDH);
    EXPECT_EQ(0, mixed[0].nMaxPwdLen);
    EXPECT_EQ(6, dialogs->activation->GetRules().minLength);
}

TEST_F(UninitListDialogTest, AccessControllersWithDifferentLengthsEndTheRun)
{
    Listed("02:51:4c:00:00:01", "192.168.1.11");
    dialogs->logic->SetDeviceGroup(3);
    std::vector<tagNET_OUT_PWD_SPECI> specs{Spec(4, 8, "Number"), Spec(4, 6, "Number"), Spec(4, 12, "Number"),
                                            Spec(4, 8, "Number")};
    dialogs->uninit->Task_GetPwdSpecificationUninit_Ret(specs, 0);
    EXPECT_EQ(std::vector<std::string>(2, "Attention: Reset password mode not match"), g_messages);
    EXPECT_EQ(0, dialogs->uninit->GetListCtrl()->GetItemCount()); // cancelled: the list is emptied

    g_messages.clear();
    std::vector<tagNET_OUT_PWD_SPECI> same{Spec(4, 8, "Number"), Spec(4, 8, "Number")};
    dialogs->uninit->Task_GetPwdSpecificationUninit_Ret(same, 0);
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(u"Please input 4~8 bytes from numbers.", dialogs->activation->GetRuleText());
    EXPECT_EQ(8, dialogs->activation->GetRules().maxLength);
}

} // namespace

namespace {

// The cloud step is kept ready beside the run's dialogs.
TEST_F(UninitListDialogTest, CloudStepFitsDoorPhonesAndStartsOnePerConfirmation)
{
    auto cloud = dialogs->cloud;
    auto visible = [](QWidget* control) { return !control->isHidden(); };
    dialogs->logic->SetDeviceGroup(2);
    cloud->UpdateView();
    EXPECT_FALSE(visible(dynamic_cast<QWidget*>(cloud->GetP2PBox())));
    EXPECT_FALSE(visible(dynamic_cast<QWidget*>(cloud->GetP2PNote())));
    EXPECT_TRUE(visible(dynamic_cast<QWidget*>(cloud->GetAutoCheckBox())));
    bool p2p = false, autoCheck = false;
    cloud->GetCloudSettings(p2p, autoCheck);
    EXPECT_TRUE(autoCheck);
    dialogs->logic->SetDeviceGroup(1);
    cloud->UpdateView();
    EXPECT_TRUE(visible(dynamic_cast<QWidget*>(cloud->GetP2PBox())));

    Insert("02:51:4c:00:00:01", "192.168.1.11", 1);
    dialogs->logic->SetSelection({"02:51:4c:00:00:01"});
    dialogs->result->Reset();
    auto* window = dynamic_cast<QWidget*>(cloud->GetDialog());
    cloud->GetDialog()->ShowWindow(1);
    cloud->OnDlgKeyDown(0, 27);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(0, dialogs->result->GetListCtrl()->GetItemCount());
    cloud->OnDlgKeyDown(0, 13);
    EXPECT_EQ(1, dialogs->result->GetListCtrl()->GetItemCount());
    EXPECT_FALSE(window->isVisible());
    cloud->GetDialog()->ShowWindow(1);
    cloud->OnBtnOK();
    EXPECT_EQ(2, dialogs->result->GetListCtrl()->GetItemCount());
    EXPECT_FALSE(window->isVisible());
}

} // namespace

namespace {

// The Version column shows a whole version, also one an upgrade lengthened,
// with its width taken from the other columns.
TEST_F(UninitListDialogTest, TheVersionColumnShowsAWholeVersion)
{
    auto* table = dynamic_cast<QTableWidget*>(dialogs->uninit->GetListCtrl());
    ASSERT_TRUE(table);
    const int needed = QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("V2.840.0000000.12.R.1"));
    EXPECT_LE(needed + 16, table->columnWidth(6));
    int total = 0;
    for (int column = 0; column < 7; ++column)
        total += table->columnWidth(column);
    EXPECT_LE(total, 662 - 18);
}

} // namespace
