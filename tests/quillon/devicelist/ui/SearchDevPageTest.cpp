// The device list page: search results, filters, sorting, deleting, busy refusals.
#include "devicelist/ui/DetialsDlgEventImp.h"
#include "helper/ui/ListItemText.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "main/FilterMainEventImp.h"
#include "support/DeviceListPageTestSupport.h"
#include "threadtaskbase/SFSystem.h"
#include "widgets/SFQTListCtrl.h"
#include <QDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

TEST_F(PageTest, StartsEmptyWithThePictureAndBothFiltersOn)
{
    CSearchDevEventImp& page = *host->page;
    EXPECT_TRUE(page.IsNoDevice());
    EXPECT_EQ(4, page.GetIPVersionFilter());
    EXPECT_EQ(3, page.GetInitFilter());
    EXPECT_EQ("", page.GetSearchText());
    EXPECT_EQ("You have select 0 device(s).", page.GetSelectCountLabel()->text().toStdString());
    EXPECT_EQ(nullptr, page.GetThisMessageIDs());
}

TEST_F(PageTest, SearchListsEveryDeviceOnceAndASecondSearchMerges)
{
    SearchFleet(MakeFleet(5), 5);
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(5u, rows.size());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows.end(), std::unique(rows.begin(), rows.end()));
    EXPECT_FALSE(host->page->IsNoDevice());
    EXPECT_EQ("Initialized", Cell(0, 2));
    EXPECT_EQ("IPC-A120", Cell(0, 4));
    EXPECT_EQ("V2.800.0.1", Cell(0, 7));
    EXPECT_NE(std::find(host->calls.begin(), host->calls.end(), "PrepareOtherPagesForSearch"), host->calls.end());

    host->page->StartSearch();
    ASSERT_TRUE(PumpUntilListed(5));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Pump();
    EXPECT_EQ(5u, Rows().size());
    EXPECT_EQ(5u, host->list->GetDeviceList().size());
    EXPECT_TRUE(g_messages.empty());
}

TEST_F(PageTest, FiltersByInitialisationStateTextAndAddressFamily)
{
    Insert("02:00:00:00:00:01", "192.168.1.11", 2, "ABCDEF01");
    Insert("02:00:00:00:00:02", "192.168.1.12", 1, "ZZZ02");
    Insert("02:00:00:00:00:03", "fe80::3", 2, "ZZZ03", 6);
    EXPECT_EQ(2, host->page->GetRowCount()); // the IPv6 device is hidden on the IPv4 tab
    EXPECT_EQ("Not initialized", Cell(1, 2));

    host->page->GetUnInitBox()->SetCheck(0);
    host->page->RADIO_OnClicked(0, 1169, POINT{0, 0});
    Pump();
    ASSERT_EQ(1, host->page->GetRowCount());
    EXPECT_EQ("192.168.1.11", Cell(0, 5));

    host->page->GetInitBox()->SetCheck(0);
    host->page->RADIO_OnClicked(0, 1170, POINT{0, 0});
    Pump();
    EXPECT_EQ(0, host->page->GetRowCount());
    EXPECT_TRUE(host->page->IsNoDevice());

    // Small letters find a serial number written in capitals; typing alone does not filter.
    host->page->GetUnInitBox()->SetCheck(1);
    host->page->GetInitBox()->SetCheck(1);
    host->page->GetSearchEdit()->SetWindowTextW(u"zzz");
    host->page->RefreshFilter();
    Pump();
    ASSERT_EQ(1, host->page->GetRowCount());
    EXPECT_EQ("192.168.1.12", Cell(0, 5));

    // The IPv6 tab shows only IPv6 devices and switches the operation buttons off.
    host->page->GetSearchEdit()->SetWindowTextW(u"");
    host->page->GetIPv6Tab()->SetCheck(1);
    host->page->BTN_OnClicked(1010);
    Pump();
    ASSERT_EQ(1, host->page->GetRowCount());
    EXPECT_EQ("fe80::3", Cell(0, 5));
    EXPECT_EQ(6, host->page->GetIPVersionFilter());
    EXPECT_FALSE(host->page->GetButton(1143)->IsEnabled());
    EXPECT_TRUE(host->page->GetButton(604)->IsEnabled());
}

TEST_F(PageTest, FilterClicksDuringASearchAreRefusedAndRestored)
{
    host->list->StartSearch(0, 0, "");
    host->page->GetUnInitBox()->SetCheck(0);
    host->page->RADIO_OnClicked(0, 1169, POINT{0, 0});
    EXPECT_EQ(1, host->page->GetUnInitBox()->GetCheck());
    host->page->GetIPv6Tab()->SetCheck(1);
    host->page->BTN_OnClicked(1010);
    EXPECT_EQ(1, host->page->GetIPv4Tab()->GetCheck());
    ASSERT_EQ(2u, g_messages.size());
    EXPECT_EQ("Attention: Searching,please wait...", g_messages[0]);

    // Enter in the search field empties it and says nothing.
    host->page->GetSearchEdit()->SetWindowTextW(u"abc");
    host->page->EDIT_OnEnterPressed(1062, nullptr);
    EXPECT_EQ("", host->page->GetSearchText());
    EXPECT_EQ(2u, g_messages.size());
    Pump();
}

TEST_F(PageTest, BusyQuestionsRefuseInTheirOrder)
{
    struct Case
    {
        std::set<BusyQuestion> busy;
        std::function<void(CSearchDevEventImp&)> command;
        std::string message;
    } cases[] = {
        {{BusyQuestion::FirmwareUpgrade}, [](CSearchDevEventImp& p) { p.OnBtnDelete(); }, "Upgrading,please wait..."},
        {{BusyQuestion::FirmwareUpgrade}, [](CSearchDevEventImp& p) { p.StartSearch(); },
         "Now upgrading,please wait..."},
        {{BusyQuestion::FirmwareUpgrade}, [](CSearchDevEventImp& p) { p.OnBtnBatchModifyIP(); },
         "Now upgrading,please wait..."},
        {{BusyQuestion::CloudDownload}, [](CSearchDevEventImp& p) { p.StartSearch(); },
         "Now operating,please wait..."},
        {{BusyQuestion::CloudDownload}, [](CSearchDevEventImp& p) { p.OnBtnManualAdd(); },
         "Downloading,please wait..."},
        {{BusyQuestion::ModifyIP}, [](CSearchDevEventImp& p) { p.OnBtnActivate(); }, "Modifying,please wait..."},
        {{BusyQuestion::DoorPhoneRun}, [](CSearchDevEventImp& p) { p.StartSearch(); }, "WaitVdpConfiging"},
        {{BusyQuestion::OtherListSorting, BusyQuestion::ModifyIP}, [](CSearchDevEventImp& p) { p.StartSearch(); },
         "Sorting,please wait..."},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        host->calls.clear();
        host->busy = c.busy;
        c.command(*host->page);
        ASSERT_EQ(1u, g_messages.size()) << c.message;
        EXPECT_EQ("Attention: " + c.message, g_messages[0]);
        EXPECT_FALSE(host->list->IsSearching());
    }
    // A search that passes the upgrade question drops that page's groups even when refused later.
    host->busy = {BusyQuestion::DeviceLoading};
    host->passed.clear();
    host->page->StartSearch();
    EXPECT_EQ((std::vector<BusyQuestion>{BusyQuestion::FirmwareUpgrade, BusyQuestion::CGIBatch}), host->passed);
}

TEST_F(PageTest, HeaderClickSortsAddressesAndFlipsTheDirection)
{
    Insert("02:00:00:00:00:01", "9.255.255.255");
    Insert("02:00:00:00:00:02", "10.1.20.3");
    Insert("02:00:00:00:00:03", "10.1.3.3");
    const bool ascending = CSearchDevEventImp::IsIPSortAscending();
    int column = 5;
    host->page->GetListCtrl()->SetCheck(0, 1);
    host->page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
    std::vector<std::string> ips;
    for (int row = 0; row < 3; ++row)
        ips.push_back(Cell(row, 5));
    if (ascending)
        EXPECT_EQ((std::vector<std::string>{"9.255.255.255", "10.1.3.3", "10.1.20.3"}), ips);
    else
        EXPECT_EQ((std::vector<std::string>{"10.1.20.3", "10.1.3.3", "9.255.255.255"}), ips);
    EXPECT_EQ(!ascending, CSearchDevEventImp::IsIPSortAscending());
    EXPECT_EQ("1", Cell(0, 1));
    EXPECT_EQ(0, host->page->GetListCtrl()->IsCheck(0));

    host->page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_EQ(ascending ? "10.1.20.3" : "9.255.255.255", Cell(0, 5));
}

// A sort stands for a new listing: an earlier address change forgets its
// devices, and no address cell keeps a result button of an earlier run.
TEST_F(PageTest, HeaderClickForgetsEarlierRunResults)
{
    DeviceInfoPtr first = Insert("02:00:00:00:01:01", "10.3.0.11");
    DeviceInfoPtr second = Insert("02:00:00:00:01:02", "10.3.0.12");
    auto* list = dynamic_cast<CSFQTListCtrl*>(host->page->GetListCtrl());
    ASSERT_NE(nullptr, list);
    ImageButtonStyle skin;
    skin.normalImage = u"error.png";
    auto run = host->page->GetModifyIPUILogic();
    run->AddDevice(first);
    run->AddDevice(second);
    ASSERT_EQ(2u, run->GetDevices().size());
    // An address change result (widget while in sight) and a password change result (drawn).
    list->AddOneOperateBtnDeferred(0, 5, 2138, u"Result", skin, 16, 16, 100);
    list->AddPaintedOperateBtn(1, 5, 2139, u"Result", skin, 16, 16, 100, true, false);
    list->SetItemData(0, 0x80000017, 0);
    list->SetItemData(1, 0x80000018, 0);
    ASSERT_TRUE(list->OperateButton(0, 2138) || list->PaintedButton(0, 2138).found);
    ASSERT_TRUE(list->PaintedButton(1, 2139).found);

    int column = 2;
    host->page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_TRUE(run->GetDevices().empty());
    for (int row = 0; row < 2; ++row) {
        for (int id : {2138, 2139}) {
            EXPECT_EQ(nullptr, list->OperateButton(row, id)) << row << " " << id;
            EXPECT_FALSE(list->PaintedButton(row, id).found) << row << " " << id;
        }
        EXPECT_EQ(0u, list->GetItemData(row, 0)) << row;
        EXPECT_EQ(row == 0 ? "10.3.0.11" : "10.3.0.12", Cell(row, 5));
    }
}

TEST_F(PageTest, RowsAreFoundByAddressAndMacWithoutRegardToCase)
{
    Insert("02:AB:00:00:00:01", "192.168.1.11");
    EXPECT_TRUE(host->page->MatchRow(0, "02:ab:00:00:00:01", "192.168.1.11"));
    EXPECT_FALSE(host->page->MatchRow(0, "02:ab:00:00:00:01", "192.168.1.12"));
    EXPECT_FALSE(host->page->MatchRow(0, "02:ab:00:00:00:01", "192.168.1.1"));
    // The address, too, without regard to case, as an IPv6 row may show it.
    host->page->GetListCtrl()->SetItemText(0, 5, u"FE80::A1");
    EXPECT_TRUE(host->page->MatchRow(0, "02:ab:00:00:00:01", "fe80::a1"));
    EXPECT_FALSE(host->page->MatchRow(0, "02:ab:00:00:00:01", "fe80::a2"));
    host->page->GetListCtrl()->SetItemText(0, 5, u"192.168.1.11");
    EXPECT_FALSE(host->page->MatchRow(1, "02:ab:00:00:00:01", "192.168.1.11"));
    EXPECT_EQ(0, host->page->GetDeviceIndexByRow(0));
    EXPECT_EQ(-1, host->page->GetDeviceIndexByRow(-1));

    // A changed answer rewrites the row that showed the device.
    DEVICE_INFO changed = *host->list->GetDeviceList()[0];
    CopyFixedUtf8(changed.searchRecord.ip, "192.168.1.99");
    CopyFixedUtf8(changed.searchRecord.version, "v3.0");
    host->page->RefreshDeviceRow("02:ab:00:00:00:01", "192.168.1.11", changed);
    EXPECT_EQ("192.168.1.99", Cell(0, 5));
    EXPECT_EQ("v3.0", Cell(0, 7));
}

// The row rule of the page's row lookups: the address exactly, the MAC without
// letter case, "NULL" for an empty MAC cell; the lookup answers the row's check mark.
TEST_F(PageTest, DeviceRowsByAddressMacAndTheNullRule)
{
    Insert("02:AB:00:00:00:01", "192.168.1.11");
    Insert("02:AB:00:00:00:02", "192.168.1.12");
    Insert("02:AB:00:00:00:03", "192.168.1.13");
    ASSERT_EQ(3, host->page->GetListCtrl()->GetItemCount());
    // A device that answered without a MAC shows an empty cell.
    SetListItemUtf8Text(host->page->GetListCtrl(), 1, 6, "", false);
    ASSERT_EQ("", Cell(1, 6));
    host->page->GetListCtrl()->SetCheck(2, 1);
    const struct {
        const char* ip;
        const char* mac;
        int row;
        bool checked;
    } cases[] = {
        {"192.168.1.11", "02:ab:00:00:00:01", 0, false}, {"192.168.1.13", "02:AB:00:00:00:03", 2, true},
        {"192.168.1.13", "02:ab:00:00:00:03", 2, true},  {"192.168.1.12", "NULL", 1, false},
        {"192.168.1.12", "", 1, false},                  {"192.168.1.11", "NULL", -7, false},
        {"192.168.1.14", "02:ab:00:00:00:01", -7, false}, {"192.168.1.13", "02:ab:00:00:00:01", -7, false},
    };
    for (const auto& c : cases) {
        int row = -7;
        EXPECT_EQ(c.checked, host->page->FindDeviceRow(c.ip, c.mac, row)) << c.ip << " " << c.mac;
        EXPECT_EQ(c.row, row) << c.ip << " " << c.mac;
    }
    ClickRow(2);
    EXPECT_TRUE(host->page->IsCurrentRowDevice("192.168.1.13", "02:ab:00:00:00:03"));
    EXPECT_FALSE(host->page->IsCurrentRowDevice("192.168.1.11", "02:ab:00:00:00:01"));
    ClickRow(1);
    EXPECT_TRUE(host->page->IsCurrentRowDevice("192.168.1.12", "NULL"));
    EXPECT_FALSE(host->page->IsCurrentRowDevice("192.168.1.12", "02:ab:00:00:00:03"));
}

// The Model cell shows the long model and stays empty without one.
TEST_F(PageTest, ModelCellShowsTheLongModelOnly)
{
    Insert("02:AB:00:00:00:01", "192.168.1.11");
    EXPECT_EQ("IPC-A120", Cell(0, 4));
    DEVICE_INFO changed = *host->list->GetDeviceList()[0];
    CopyFixedUtf8(changed.searchRecord.detailTypeLong, "");
    CopyFixedUtf8(changed.searchRecord.detailType, "IPC-B7");
    host->page->RefreshDeviceRow("02:ab:00:00:00:01", "192.168.1.11", changed);
    EXPECT_EQ("", Cell(0, 4));
}

TEST_F(PageTest, DeleteAsksAndRemovesEveryDeviceWithTheCheckedMac)
{
    host->page->OnBtnDelete();
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Please select one device to delete at least.", g_messages[0]);

    Insert("02:00:00:00:00:01", "192.168.1.11");
    Insert("02:00:00:00:00:02", "192.168.1.12");
    Insert("02:00:00:00:00:03", "192.168.1.13");
    host->page->GetListCtrl()->SetCheck(1, 1);
    host->page->OnSelectCountChanged();
    EXPECT_EQ("You have select 1 device(s).", host->page->GetSelectCountLabel()->text().toStdString());

    g_messages.clear();
    g_messageAnswer = 2;
    host->page->OnBtnDelete();
    EXPECT_EQ(3u, host->list->GetDeviceList().size());

    g_messageAnswer = 1;
    host->page->OnBtnDelete();
    Pump();
    ASSERT_EQ(2u, host->list->GetDeviceList().size());
    EXPECT_EQ((std::vector<std::string>{"192.168.1.11 02:00:00:00:00:01", "192.168.1.13 02:00:00:00:00:03"}), Rows());
    EXPECT_EQ("You have select 0 device(s).", host->page->GetSelectCountLabel()->text().toStdString());
}

TEST_F(PageTest, ManualAddStopsTheSearchAndOpensTheDialog)
{
    host->page->OnBtnManualAdd();
    EXPECT_EQ(std::vector<std::string>{"DoModalLoginDevDlg"}, host->calls);
    host->page->ManualAddByAddress("192.168.1.50");
    EXPECT_TRUE(g_messages.empty());
    host->page->ManualAddByAddress("192.168.1.51");
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Manual add,please wait...", g_messages[0]);
    Pump();
}

TEST_F(PageTest, WebButtonOpensTheRowsPage)
{
    std::vector<std::string> opened;
    CSearchDevEventImp::SetUrlOpener([&](const std::u16string& url) {
        opened.push_back(Narrow(url));
        return true;
    });
    SearchFleet(MakeFleet(1), 1);
    ClickRow(0);
    host->page->OnRowBtnWeb();
    CSearchDevEventImp::SetUrlOpener(nullptr);
    EXPECT_EQ(std::vector<std::string>{"http://192.168.1.10"}, opened);

    // No browser: the user is told which page could not be opened.
    SF_SOFT_BASE::CSFSystem::SetShellOpener([](const std::string&) { return false; });
    g_messages.clear();
    host->page->OnRowBtnWeb();
    SF_SOFT_BASE::CSFSystem::SetShellOpener(nullptr);
    EXPECT_EQ(std::vector<std::string>{"Attention: Could not open:\nhttp://192.168.1.10"}, g_messages);
}

TEST_F(PageTest, DetailsReadTheBuildDateOnceAndShowTheVersion)
{
    SearchFleet(MakeFleet(1), 1);
    ClickRow(0);
    ASSERT_EQ(0, host->page->GetCurDevIndex());
    // A device whose answer had no version: Details fills the record, not the row.
    host->list->GetDeviceList()[0]->searchRecord.version[0] = 0;
    host->page->GetListCtrl()->SetItemText(0, 7, u"");
    std::vector<std::u16string> shown;
    auto readAndClose = [&](QWidget* w) {
        for (int row = 0; row < 9; ++row)
            shown.push_back(host->page->GetDetailsDlg()->GetValueText(row));
        static_cast<QDialog*>(w)->reject();
    };
    WhenModalShown(readAndClose);
    host->page->OnRowBtnDetails();
    Pump(); // the read runs on loop 3, the dialog opens on loop 1 when it ends
    ASSERT_EQ(9u, shown.size());
    EXPECT_EQ("IPC-A120", Narrow(shown[1]));
    EXPECT_EQ("V2.800.0.1", Narrow(shown[7]));
    EXPECT_EQ("2020-12-31", Narrow(shown[8]));
    EXPECT_EQ((2020u << 16) | (12u << 8) | 31u, host->list->GetDeviceList()[0]->buildDate);
    EXPECT_EQ("2.800.0.1", FixedText(host->list->GetDeviceList()[0]->searchRecord.version));
    EXPECT_EQ("", Cell(0, 7));
}

TEST_F(PageTest, DetailsOfASlowDeviceLeaveTheInterfaceThreadFree)
{
    // A device that takes 3 s for every answer.
    const std::string slow = ",{\"mac\":\"02:51:4c:00:09:01\",\"ip\":\"192.168.1.90\",\"deviceType\":\"IPC\","
                             "\"model\":\"IPC-A120\",\"version\":\"2.800.0.1\",\"buildDate\":\"2020-12-31\","
                             "\"faults\":{\"delayMs\":3000},"
                             "\"accounts\":[{\"user\":\"admin\",\"password\":\"Admin123456\"}]}";
    ASSERT_EQ(1, CorvaLoadFleetText(MakeFleet(1, 10, slow).c_str()));
    DeviceInfoPtr device = Insert("02:51:4c:00:09:01", "192.168.1.90");
    CopyFixedUtf8(device->userName, "admin");
    CopyFixedUtf8(device->password, "Admin123456");
    ClickRow(0);
    bool shown = false;
    WhenModalShown([&](QWidget* w) {
        shown = true;
        static_cast<QDialog*>(w)->reject();
    });

    host->page->OnRowBtnDetails(); // queues the read and returns
    EXPECT_TRUE(host->list->IsQueryingDetails());
    std::atomic<bool> answered{false};
    std::thread worker([&] {
        while (sdkLoop->RunOneTask()) {
        }
        answered = true;
    });
    // Loop 1's thread goes on handling events while the device has not answered.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    int ticksWhileWaiting = 0;
    while (!answered) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!answered)
            ticksWhileWaiting = ticks;
    }
    worker.join();
    timer.stop();
    EXPECT_GE(ticksWhileWaiting, 5);
    EXPECT_FALSE(shown);
    Pump(); // the result arrives: the dialog opens
    EXPECT_TRUE(shown);
    EXPECT_FALSE(host->list->IsQueryingDetails());
}

TEST(DetailsDialog, BuildDateFormat)
{
    EXPECT_EQ("2020-12-31", CDetialsDlgEventImp::FormatBuildDate((2020u << 16) | (12u << 8) | 31u));
    EXPECT_EQ("2019-03-05", CDetialsDlgEventImp::FormatBuildDate((2019u << 16) | (3u << 8) | 5u));
    EXPECT_EQ("", CDetialsDlgEventImp::FormatBuildDate(0));
}

TEST_F(PageTest, LayoutFollowsThePageSizeAndItsOwnMoveDoesNotFeedBack)
{
    // Placed by the main window: the page insets its own view once and lays out for that size.
    QWidget* view = static_cast<QWidget*>(host->page->GetView()->GetUIWnd());
    host->page->GetView()->MoveWindow(0, 0, 1280, 800);
    host->window.show();
    QApplication::processEvents();
    const QRect placed = view->geometry();
    EXPECT_EQ(QPoint(8, 172), placed.topLeft());
    // W = 1264, H = 777: the list W wide and H - 125 high.
    EXPECT_EQ(QRect(0, 68, 1264, 652), dynamic_cast<QWidget*>(host->page->GetListCtrl())->geometry());
    EXPECT_EQ(QPoint(1049, 15), dynamic_cast<QWidget*>(host->page->GetSearchEdit())->pos());
    EXPECT_EQ(QPoint(1166, 736), dynamic_cast<QWidget*>(host->page->GetIPv6Tab())->pos());
    EXPECT_EQ(QPoint(1087, 736), dynamic_cast<QWidget*>(host->page->GetIPv4Tab())->pos());
    EXPECT_EQ(603, dynamic_cast<QWidget*>(host->page->GetButton(604))->pos().x());

    // The report of its own move and a second placement leave everything where it was.
    for (int i = 0; i < 3; ++i) {
        host->page->GetView()->MoveWindow(0, 0, 1280, 800);
        QApplication::processEvents();
    }
    EXPECT_EQ(placed, view->geometry());
    EXPECT_EQ(QPoint(1166, 736), dynamic_cast<QWidget*>(host->page->GetIPv6Tab())->pos());

    // The device type filter panel is made with the page and kept out of sight, at every size.
    CFilterMainEventImp* panel = host->page->GetFilterPanel();
    ASSERT_NE(nullptr, panel);
    auto* panelView = dynamic_cast<QWidget*>(panel->GetSFView());
    ASSERT_NE(nullptr, panelView);
    EXPECT_EQ(view, panelView->parentWidget());
    EXPECT_TRUE(panelView->isHidden());
    EXPECT_TRUE(panelView->geometry().isEmpty());
    // What it asks of the page reaches the page: IPv6 alone disables the operations;
    // the page's "All" checks every type item of the panel.
    panel->GetIPVersionBox()->SetCurSel(1);
    panel->SelectChanged(FILTER_ID_IP_VERSION, 1);
    EXPECT_FALSE(dynamic_cast<QWidget*>(host->page->GetButton(1168))->isEnabled());
    panel->GetIPVersionBox()->SetCurSel(0);
    panel->SelectChanged(FILTER_ID_IP_VERSION, 0);
    EXPECT_TRUE(dynamic_cast<QWidget*>(host->page->GetButton(1168))->isEnabled());
    panel->GetItem(FILTER_ID_NVR)->SetCheck(0);
    host->page->RADIO_OnClicked(1, FILTER_ID_ALL, POINT{0, 0});
    EXPECT_EQ(1, panel->GetItem(FILTER_ID_NVR)->GetCheck());
}

// The Version column shows a whole version, also one an upgrade lengthened,
// at the sizes a window takes (as the upgrade page's does).
TEST_F(PageTest, TheVersionColumnShowsAWholeVersion)
{
    host->window.show();
    auto* table = dynamic_cast<QTableWidget*>(host->page->GetListCtrl());
    ASSERT_TRUE(table);
    for (int width : {1024, 1280, 1600}) {
        host->page->GetView()->MoveWindow(0, 0, width, 800);
        QApplication::processEvents();
        const int needed = QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("V2.840.0000000.12.R.1"));
        EXPECT_LE(needed + 16, table->columnWidth(7)) << width;
        int total = 0;
        for (int column = 0; column < 9; ++column)
            total += table->columnWidth(column);
        EXPECT_LE(total, table->width()) << width; // taken from another column, not added
    }
}

TEST_F(PageTest, AThousandDeviceFleetIsListedOnceEach)
{
    SearchFleet(MakeFleet(1000, 1), 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Pump();
    std::vector<std::string> rows = Rows();
    ASSERT_EQ(1000u, rows.size());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows.end(), std::unique(rows.begin(), rows.end()));
}

TEST_F(PageTest, SearchTextFindsTheTypeAsStoredAndTheAddress)
{
    SearchFleet(MakeFleet(2, 10,
                          ",{\"mac\":\"02:51:4c:00:09:01\",\"ip\":\"192.168.7.1\",\"deviceType\":\"NVR\","
                          "\"model\":\"NVR-N8\"}"),
                3);
    struct Case
    {
        std::u16string text;
        std::vector<std::string> ips;
    } cases[] = {
        {u"NVR", {"192.168.7.1"}},
        {u"nvr", {"192.168.7.1"}}, // the model text matches without regard to case
        {u"192.168.1.11", {"192.168.1.11"}},
        {u"zzz", {}},
    };
    for (const Case& c : cases) {
        host->page->GetSearchEdit()->SetWindowTextW(c.text.c_str());
        host->page->EDIT_OnEnterPressed(1062, nullptr);
        Pump();
        std::vector<std::string> ips;
        for (int row = 0; row < host->page->GetRowCount(); ++row)
            ips.push_back(Cell(row, 5));
        EXPECT_EQ(c.ips, ips) << Narrow(c.text);
    }
}

TEST_F(PageTest, ClickOnAColumnHeaderReordersTheRows)
{
    Insert("02:00:00:00:00:02", "192.168.1.11");
    Insert("02:00:00:00:00:03", "192.168.1.12");
    Insert("02:00:00:00:00:01", "192.168.1.13");
    auto* table = dynamic_cast<QTableWidget*>(host->page->GetListCtrl());
    ASSERT_NE(nullptr, table);
    // What a mouse click on the "MAC" header sends; the direction alternates.
    std::vector<std::string> first, second;
    emit table->horizontalHeader()->sectionClicked(6);
    Pump();
    for (int row = 0; row < 3; ++row)
        first.push_back(Cell(row, 6).substr(15));
    emit table->horizontalHeader()->sectionClicked(6);
    Pump();
    for (int row = 0; row < 3; ++row)
        second.push_back(Cell(row, 6).substr(15));
    std::vector<std::string> down{"03", "02", "01"}, up{"01", "02", "03"};
    EXPECT_TRUE((first == down && second == up) || (first == up && second == down)) << first[0] << second[0];
    EXPECT_EQ("1", Cell(0, 1));
    // The arrow stands on the sorted column, also after the page has put its rows in order.
    EXPECT_TRUE(table->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(6, table->horizontalHeader()->sortIndicatorSection());
    emit table->horizontalHeader()->sectionClicked(5);
    Pump();
    EXPECT_EQ(5, table->horizontalHeader()->sortIndicatorSection());
}

// A header click gives every row its colour as a rebuilt row gets it: a row
// coloured when its device was found again is plain again; rows with an
// address conflict stay red, wherever the sort puts them.
TEST_F(PageTest, AHeaderClickColoursOnlyRowsWithAnAddressConflict)
{
    Insert("02:00:00:00:07:01", "192.168.7.31");
    Insert("02:00:00:00:07:02", "192.168.7.12");
    Insert("02:00:00:00:07:03", "192.168.7.12"); // the same address as the one before
    Insert("02:00:00:00:07:04", "192.168.7.4");
    auto* table = dynamic_cast<QTableWidget*>(host->page->GetListCtrl());
    ASSERT_NE(nullptr, table);
    const QColor red(252, 231, 231);
    const auto colourOf = [&](const std::string& mac) {
        for (int row = 0; row < table->rowCount(); ++row)
            if (Cell(row, 6) == mac)
                return table->model()->index(row, 3).data(Qt::BackgroundRole).value<QBrush>().color();
        return QColor();
    };
    host->page->HighlightDeviceRow("02:00:00:00:07:01", "192.168.7.31");
    ASSERT_EQ(red, colourOf("02:00:00:00:07:01"));
    ASSERT_EQ(red, colourOf("02:00:00:00:07:03"));
    for (int column : {5, 6, 5}) {
        SCOPED_TRACE(column);
        host->page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
        EXPECT_NE(red, colourOf("02:00:00:00:07:01"));
        EXPECT_NE(red, colourOf("02:00:00:00:07:04"));
        EXPECT_EQ(red, colourOf("02:00:00:00:07:02"));
        EXPECT_EQ(red, colourOf("02:00:00:00:07:03"));
    }
}

// After a header sort and a deletion, a changed answer still reaches the row
// of its device and only that row.
TEST_F(PageTest, ChangedAnswersFindTheirRowAfterSortsAndDeletes)
{
    for (int i = 0; i < 12; ++i)
        Insert("02:00:00:00:00:" + std::string(i < 10 ? "0" : "") + std::to_string(i), "192.168.1." + std::to_string(20 + i));
    int column = 6;
    host->page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
    auto* table = dynamic_cast<QTableWidget*>(host->page->GetListCtrl());
    table->sortItems(6, Qt::DescendingOrder);
    host->page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
    ASSERT_EQ("192.168.1.31", Cell(0, 5));
    EXPECT_EQ("1", Cell(0, 1));
    EXPECT_EQ("12", Cell(11, 1));

    DEVICE_INFO changed = *host->list->GetDeviceList()[4];
    CopyFixedUtf8(changed.searchRecord.version, "v9.9");
    host->page->RefreshDeviceRow("02:00:00:00:00:04", "192.168.1.24", changed);
    EXPECT_EQ("v9.9", Cell(7, 7));
    EXPECT_EQ("V2.800.0.1", Cell(6, 7)) << "the neighbours keep their texts";
    EXPECT_EQ("V2.800.0.1", Cell(8, 7));
    host->page->HighlightDeviceRow("02:00:00:00:00:04", "192.168.1.24");
    auto* list = dynamic_cast<CSFQTListCtrl*>(host->page->GetListCtrl());
    EXPECT_EQ(QColor(252, 231, 231), table->model()->index(7, 3).data(Qt::BackgroundRole).value<QBrush>().color());

    // A device gone from the list loses its row at the next header click.
    host->list->RemoveDevicesByMacs({u"02:00:00:00:00:11"});
    host->page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_EQ(11, host->page->GetRowCount());
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows.end(), std::find(rows.begin(), rows.end(), "192.168.1.31 02:00:00:00:00:11"));
    changed = *host->list->GetDeviceList()[4];
    CopyFixedUtf8(changed.searchRecord.ip, "192.168.1.99");
    host->page->RefreshDeviceRow("02:00:00:00:00:04", "192.168.1.24", changed);
    const int row = list->FindRowByKey(u"02:00:00:00:00:04\n192.168.1.99");
    ASSERT_GE(row, 0);
    EXPECT_EQ("192.168.1.99", Cell(row, 5));
    EXPECT_TRUE(host->page->MatchRow(row, "02:00:00:00:00:04", "192.168.1.99"));
}

namespace {

// Starting an address change empties the whole address cell of every ticked
// row (pictures and result buttons alike) and leaves the other rows alone.
TEST_F(PageTest, ModifyIPStartClearsTheAddressCellOfTickedRows)
{
    Insert("02:ab:00:00:00:01", "10.255.0.11");
    Insert("02:ab:00:00:00:02", "10.255.0.12");
    Insert("02:ab:00:00:00:03", "10.255.0.13");
    auto* table = dynamic_cast<QTableWidget*>(host->page->GetListCtrl());
    ASSERT_NE(nullptr, table);
    for (int row = 0; row < 3; ++row) {
        host->page->GetListCtrl()->SetItemPicture(row, 5, u"/error.png");
        host->page->GetListCtrl()->SetCheck(row, row != 1);
        ASSERT_NE(nullptr, table->cellWidget(row, 5));
    }
    host->page->StartModifyIP("10.255.0.50", "255.255.255.0", "10.255.0.1", 0, 0);
    for (int i = 0; i < 200 && (table->cellWidget(0, 5) || table->cellWidget(2, 5)); ++i)
        Pump();
    EXPECT_EQ(nullptr, table->cellWidget(0, 5));
    EXPECT_EQ(nullptr, table->cellWidget(2, 5));
    EXPECT_NE(nullptr, table->cellWidget(1, 5));
    EXPECT_EQ("10.255.0.13", Cell(2, 5));
    for (int i = 0; i < 500 && host->page->IsModifyIPRunning(); ++i) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace
