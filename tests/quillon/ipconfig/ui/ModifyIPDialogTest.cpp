// The modify-IP dialog's checks, and Batch Modify IP and Edit on the device
// list page: the virtual devices move and a later search lists them there.
#include "helper/SlicedRun.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "ipconfig/ui/ModifyIPFileDlg.h"
#include "helper/DevTypeHelper.h"
#include "support/DeviceListPageTestSupport.h"

#include <QDialog>

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace {

// Pumps until done() or about limitMs have passed.
template <class Pumping, class Done>
bool PumpFor(Pumping pump, Done done, int limitMs)
{
    for (int waited = 0; waited < limitMs; waited += 10) {
        pump();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void SetStatic(CModifyIPFileDlg& dlg, const std::vector<int>& ip, const std::vector<int>& mask,
               const std::vector<int>& gw)
{
    dlg.GetStaticRadio()->SetCheck(1);
    dlg.RADIO_OnClicked(1, 1129, POINT{0, 0});
    dlg.GetIPCtrl()->SetAddress(ip[0], ip[1], ip[2], ip[3]);
    dlg.GetMaskCtrl()->SetAddress(mask[0], mask[1], mask[2], mask[3]);
    dlg.GetGatewayCtrl()->SetAddress(gw[0], gw[1], gw[2], gw[3]);
}

class ModifyIPDialogTest : public PageTest
{
protected:
    int RowOf(const std::string& ip)
    {
        for (int row = 0; row < host->page->GetRowCount(); ++row)
            if (Cell(row, 5) == ip)
                return row;
        return -1;
    }
    bool RunEnded()
    {
        return PumpFor([this]() { Pump(); }, [this]() { return !host->page->GetModifyIPUILogic()->IsRunning(); }, 30000);
    }
};

TEST_F(ModifyIPDialogTest, WrongSettingsAreRefusedBeforeAnythingIsSent)
{
    std::vector<std::string> started;
    CModifyIPFileDlg dlg(&host->window, [&](std::string ip, std::string, std::string, int, int dhcp) {
        started.push_back(dhcp ? "dhcp" : ip);
    });
    dlg.Initialize();
    dlg.InitDialog(7);
    struct Case
    {
        std::vector<int> ip, mask, gw;
        const char* message;
    } cases[] = {
        {{192, 168, 2, 10},
         {255, 255, 255, 0},
         {192, 168, 1, 1},
         "Error: The IP address, the gateway or the mask is not match!"},
        {{192, 168, 1, 1},
         {255, 255, 255, 0},
         {192, 168, 1, 1},
         "Error: The IP address, the gateway or the mask is not match!"},
        {{192, 168, 1, 10},
         {255, 255, 255, 255},
         {192, 168, 1, 1},
         "Error: The IP address, the gateway or the mask is not match!"},
        {{192, 168, 1, 250},
         {255, 255, 255, 0},
         {192, 168, 1, 1},
         "Error: This network segment can only set up 5 device(s)"},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        SetStatic(dlg, c.ip, c.mask, c.gw);
        dlg.OnBtnOK();
        EXPECT_EQ(std::vector<std::string>{c.message}, g_messages);
    }
    g_messages.clear();
    dlg.GetGatewayCtrl()->ClearAddress();
    dlg.OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Error: The IP address, the gateway or the mask is not valid!"}, g_messages);
    EXPECT_TRUE(started.empty());

    // A door station forces static addressing; DHCP is hidden.
    dlg.SetStaticOnly(true);
    dlg.RADIO_OnClicked(1, 1130, POINT{0, 0});
    EXPECT_EQ(1, dlg.GetStaticRadio()->GetCheck());
    EXPECT_EQ(0, dlg.GetDhcpRadio()->GetCheck());
    // Cancel clears the addresses.
    dlg.Dlg_OnCancel();
    dlg.OnBtnOK();
    EXPECT_TRUE(started.empty());
}

TEST_F(ModifyIPDialogTest, BatchModifyMovesTheCheckedDevicesAndEachRowShowsItsResult)
{
    SearchFleet(MakeFleet(3, 10), 3);
    CorvaSetDeviceOnline("02:51:4c:00:00:0b", 0); // 192.168.1.11 stops answering
    for (int row = 0; row < host->page->GetRowCount(); ++row)
        host->page->GetListCtrl()->SetCheck(row, 1);
    std::string title;
    WhenModalShown([&](QWidget* modal) {
        title = modal->windowTitle().toStdString();
        auto dlg = host->page->GetModifyIPDlg();
        SetStatic(*dlg, {192, 168, 1, 100}, {255, 255, 255, 0}, {192, 168, 1, 1});
        dlg->OnBtnOK();
    });
    host->page->OnBtnBatchModifyIP();
    ASSERT_TRUE(RunEnded());
    EXPECT_TRUE(host->page->IsModifyIPRunning() == false);
    // Addresses are given in row order; the off-line device keeps its place in the numbering.
    std::map<std::string, uint32_t> codes;
    for (const auto& d : host->page->GetModifyIPUILogic()->GetDevices())
        codes[d->strIP + ">" + d->strNewIP] = d->bSucceeded ? 0 : 1;
    EXPECT_EQ(3u, codes.size());
    const int offline = RowOf("192.168.1.11");
    ASSERT_GE(offline, 0);
    EXPECT_EQ(CORVA_ERR_TIMEOUT, host->page->GetListCtrl()->GetItemData(offline, 0));

    // A new search lists the moved devices at their new addresses.
    CorvaSetDeviceOnline("02:51:4c:00:00:0b", 1);
    host->list->ReinsertAllDevices();
    host->page->SetSearchSetting(1, 0, "");
    host->page->StartSearch();
    ASSERT_TRUE(PumpFor(
        [this]() { Pump(); },
        [this]() {
            int moved = 0;
            for (const auto& r : Rows())
                moved += (r == "192.168.1.100 02:51:4c:00:00:0a" || r == "192.168.1.102 02:51:4c:00:00:0c") ? 1 : 0;
            return moved >= 2;
        },
        5000));
}

// Ticked rows join the run a turn at a time (here one row a turn): the run
// counts as running from the OK on, every row still gets its own result in
// row order, and a stop while rows join ends the run with no device changed.
TEST_F(ModifyIPDialogTest, TickedRowsJoinInTurnsAndAStopWhileTheyJoinChangesNothing)
{
    struct OneRowATurn {
        OneRowATurn() { CSlicedRun::SetDefaultSliceMs(0); }
        ~OneRowATurn() { CSlicedRun::SetDefaultSliceMs(-1); }
    } oneRowATurn;
    SearchFleet(MakeFleet(4, 40), 4);
    auto tickAllAndOk = [this](int lastOctet) {
        for (int row = 0; row < host->page->GetRowCount(); ++row)
            host->page->GetListCtrl()->SetCheck(row, 1);
        auto dlg = host->page->GetModifyIPDlg();
        SetStatic(*dlg, {192, 168, 1, lastOctet}, {255, 255, 255, 0}, {192, 168, 1, 1});
        dlg->OnBtnOK();
    };
    auto run = host->page->GetModifyIPUILogic();

    tickAllAndOk(160);
    EXPECT_TRUE(run->IsRunning());
    EXPECT_EQ(1u, run->GetDevices().size()) << "the rest join at later turns";
    host->page->StopModifyIP();
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(1u, run->GetDevices().size());
    for (const auto& d : run->GetDevices())
        EXPECT_FALSE(d->bFinished);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(RowOf("192.168.1." + std::to_string(40 + i)), 0) << "no device moved";

    tickAllAndOk(170);
    EXPECT_TRUE(run->IsRunning());
    ASSERT_TRUE(RunEnded());
    ASSERT_EQ(4u, run->GetDevices().size());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const auto& d = run->GetDevices()[size_t(i)];
        EXPECT_EQ("192.168.1." + std::to_string(40 + i), d->strIP);
        EXPECT_EQ("192.168.1." + std::to_string(170 + i), d->strNewIP);
        EXPECT_TRUE(d->bSucceeded);
        const int row = RowOf(d->strNewIP);
        ASSERT_GE(row, 0);
        EXPECT_EQ(0u, host->page->GetListCtrl()->GetItemData(row, 0));
    }
}

// A successful change shows at once where each device is now: its row and its
// listed record hold the new address, without a new search; a device that
// failed keeps its address.
TEST_F(ModifyIPDialogTest, RowsShowTheNewAddressesOnceTheChangeSucceeds)
{
    SearchFleet(MakeFleet(3, 30), 3);
    CorvaSetDeviceOnline("02:51:4c:00:00:1f", 0); // 192.168.1.31 stops answering
    for (int row = 0; row < host->page->GetRowCount(); ++row)
        host->page->GetListCtrl()->SetCheck(row, 1);
    WhenModalShown([&](QWidget*) {
        auto dlg = host->page->GetModifyIPDlg();
        SetStatic(*dlg, {192, 168, 1, 150}, {255, 255, 255, 0}, {192, 168, 1, 1});
        dlg->OnBtnOK();
    });
    host->page->OnBtnBatchModifyIP();
    ASSERT_TRUE(RunEnded());
    Pump();
    std::vector<std::string> rows = Rows();
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ((std::vector<std::string>{"192.168.1.150 02:51:4c:00:00:1e", "192.168.1.152 02:51:4c:00:00:20",
                                        "192.168.1.31 02:51:4c:00:00:1f"}),
              rows);
    std::map<std::string, std::string> listed;
    for (const DeviceInfoPtr& d : host->list->GetDeviceList())
        listed[FixedText(d->searchRecord.mac)] = FixedText(d->searchRecord.ip);
    EXPECT_EQ("192.168.1.150", listed["02:51:4c:00:00:1e"]);
    EXPECT_EQ("192.168.1.31", listed["02:51:4c:00:00:1f"]);
    // The moved row is the device's row: its details and its next change find it there.
    const int moved = RowOf("192.168.1.150");
    ASSERT_GE(moved, 0);
    EXPECT_TRUE(host->page->MatchRow(moved, "02:51:4c:00:00:1e", "192.168.1.150"));
    EXPECT_EQ(host->list->GetDeviceList()[0], host->list->GetDeviceList()[host->page->GetDeviceIndexByRow(moved)]);
}

// Only a door station is offered static addresses alone, from "Batch Modify
// IP" and from its row's "Edit"; access controllers and Android panels may
// take DHCP as every other device. A row whose device has left the list
// opens the dialog in its ordinary layout.
TEST_F(ModifyIPDialogTest, OnlyADoorStationIsOfferedStaticAddressesAlone)
{
    ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
    const struct {
        const char* type;
        bool staticOnly;
    } cases[] = {{"ZDO", true}, {"ACS", false}, {"ANDROID", false}, {"ZDH", false}, {"IPC", false}};
    int octet = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        char mac[32];
        std::snprintf(mac, sizeof(mac), "02:51:4c:00:01:%02x", octet);
        const std::string ip = "192.168.1." + std::to_string(octet++);
        DeviceInfoPtr device = Insert(mac, ip);
        CopyFixedUtf8(device->searchRecord.deviceType, c.type);
        const int row = RowOf(ip);
        ASSERT_GE(row, 0);
        for (int r = 0; r < host->page->GetRowCount(); ++r)
            host->page->GetListCtrl()->SetCheck(r, r == row ? 1 : 0);
        ClickRow(row);
        for (bool edit : {false, true}) {
            int dhcpShown = -1;
            WhenModalShown([&](QWidget* modal) {
                dhcpShown = dynamic_cast<QWidget*>(host->page->GetModifyIPDlg()->GetDhcpRadio())->isVisible();
                static_cast<QDialog*>(modal)->reject();
            });
            if (edit)
                host->page->OnRowBtnEdit();
            else
                host->page->OnBtnBatchModifyIP();
            EXPECT_EQ(c.staticOnly ? 0 : 1, dhcpShown) << (edit ? "Edit" : "Batch Modify IP");
        }
    }
    // The door station leaves the list; its row, still shown, opens the ordinary dialog.
    const int row = RowOf("192.168.1.40");
    host->list->RemoveDevicesByMac(u"02:51:4c:00:01:28");
    ASSERT_EQ(row, RowOf("192.168.1.40"));
    ClickRow(row);
    int dhcpShown = -1;
    WhenModalShown([&](QWidget* modal) {
        dhcpShown = dynamic_cast<QWidget*>(host->page->GetModifyIPDlg()->GetDhcpRadio())->isVisible();
        static_cast<QDialog*>(modal)->reject();
    });
    host->page->OnRowBtnEdit();
    EXPECT_EQ(1, dhcpShown);
}

TEST_F(ModifyIPDialogTest, EditGivesOneDeviceItsTargetAddress)
{
    SearchFleet(MakeFleet(2, 20), 2);
    const int row = RowOf("192.168.1.21");
    ASSERT_GE(row, 0);
    ClickRow(row);
    std::u16string label;
    WhenModalShown([&](QWidget*) {
        auto dlg = host->page->GetModifyIPDlg();
        label = dlg->GetIPLabelText();
        SetStatic(*dlg, {192, 168, 1, 77}, {255, 255, 255, 0}, {192, 168, 1, 1});
        dlg->OnBtnOK();
    });
    host->page->OnRowBtnEdit();
    ASSERT_TRUE(RunEnded());
    EXPECT_EQ(u"Target IP", label);
    ASSERT_EQ(1u, host->page->GetModifyIPUILogic()->GetDevices().size());
    EXPECT_EQ(0u, host->page->GetListCtrl()->GetItemData(row, 0));
    std::vector<char> buf(1 << 16);
    CorvaGetDeviceState("02:51:4c:00:00:15", buf.data(), static_cast<uint32_t>(buf.size()));
    EXPECT_NE(std::string::npos, std::string(buf.data()).find("\"ip\":\"192.168.1.77\""));
}

} // namespace
