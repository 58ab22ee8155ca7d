// The device list page inside the real main window on the shipped fleet: what
// a user reaches from a row after changing its address.
#include "support/ShellTestSupport.h"

#include "CloudPageProbe.h"

#include "base/SFFixedText.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "devicelist/ui/DetialsDlgEventImp.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicelist/ui/LoginDevEventImp.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicelist/ui/UserSearchSettingEventImp.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "ipconfig/ui/ModifyIPFileDlg.h"
#include "main/DetialsResDlgEventImp.h"
#include "main/MainFrameEventImp.h"
#include "main/MessageNotifier.h"
#include "main/ResultDetailsEntries.h"
#include "othertool/ui/OtherToolEventImp.h"
#include "pwdconfig/ui/ModifyPwdFileDlg.h"
#include "pwdreset/ui/PwdResetEventImp.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "sysconfig/ui/SysTreeEventImp.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEventImp.h"
#include "upgrade/ui/UpgradeEventImp.h"
#include "threadtaskbase/SFLoopPass.h"
#include "vdpproject/VDPProjectTypes.h"
#include "vdpproject/ui/VDPConfigEventImp.h"
#include "widgets/SFQTButton.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QEventLoop>
#include <QTableWidget>
#include <functional>
#include <QTest>
#include <QTimer>

#include <set>

#include <gtest/gtest.h>

#include <set>

namespace {

// The items of a tree that hold no others (its devices, under their groups).
int CountLeaves(CSFTreeCtrl* tree, void* parent = SFTREE_ROOT)
{
    int leaves = 0;
    for (void* item = tree->GetChildItem(parent); item; item = tree->GetNextSiblingItem(item))
        leaves += tree->GetChildItem(item) ? CountLeaves(tree, item) : 1;
    return leaves;
}

std::string Narrow(const std::u16string& text)
{
    return QString::fromStdU16String(text).toStdString();
}

class DeviceListMainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
        // The shipped settings: the first search covers the local networks.
        CUIConfigStore::Instance().Update([](UIConfigValues& v) { v.Boadcast = 1; });
        EnsureMainLoop();
        EnsureWorkerLoop();
        frame = CreateMainFrame();
        module = std::dynamic_pointer_cast<CDeviceListModule>(frame->GetDeviceSearchControl());
        ASSERT_TRUE(module);
        page = module->GetListPage();
        ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !module->IsSearching() && page->GetRowCount() >= 15; },
                                        20000));
        table = dynamic_cast<QTableWidget*>(page->GetListCtrl());
        ASSERT_TRUE(table);
    }
    void TearDown() override
    {
        page.reset();
        module.reset();
        frame.reset();
        QApplication::processEvents();
        CorvaResetFleet();
    }
    int RowOf(const char* ip)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 5) && table->item(row, 5)->text() == QLatin1String(ip))
                return row;
        return -1;
    }
    // The button a user clicks in a cell of the row (the given command, or the only one).
    QAbstractButton* CellButton(int row, int column, int id = 0)
    {
        QWidget* cell = table->cellWidget(row, column);
        if (!cell)
            return nullptr;
        for (auto* button : cell->findChildren<QAbstractButton*>()) {
            auto* facade = dynamic_cast<CSFQTButton*>(button);
            if (id == 0 || (facade && facade->GetCtrlID() == id))
                return button;
        }
        return nullptr;
    }
    void ClickCellButton(int row, int column, int id = 0)
    {
        QAbstractButton* button = CellButton(row, column, id);
        ASSERT_TRUE(button);
        table->selectRow(row);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The icons of the "Operate" cell are drawn by the list: a click at the
    // icon's place (25 wide, the first at 2, each 34 after the one before).
    void ClickRowIcon(int row, int column, int icon)
    {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        const QPoint at = cell.topLeft() + QPoint(2 + 34 * icon + 12, cell.height() / 2);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    std::shared_ptr<CMainFrameEventImp> frame;
    std::shared_ptr<CDeviceListModule> module;
    std::shared_ptr<CSearchDevEventImp> page;
    QTableWidget* table = nullptr;
};

TEST_F(DeviceListMainFrameTest, ResultIconAfterAnIPChangeOpensItsDetails)
{
    const int row = RowOf("192.168.1.101");
    ASSERT_GE(row, 0);
    // Edit in the row: static address in the same subnet.
    bool asked = false;
    OnNextModal([&](QWidget*) {
        asked = true;
        auto dlg = page->GetModifyIPDlg();
        dlg->GetStaticRadio()->SetCheck(1);
        dlg->RADIO_OnClicked(1, 1129, POINT{0, 0});
        dlg->GetIPCtrl()->SetAddress(192, 168, 1, 201);
        dlg->GetMaskCtrl()->SetAddress(255, 255, 255, 0);
        dlg->GetGatewayCtrl()->SetAddress(192, 168, 1, 1);
        dlg->OnBtnOK();
    });
    ClickRowIcon(row, 8, 2); // the third icon of "Operate": edit the address
    ASSERT_TRUE(asked) << "Edit opened no dialog";
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !page->GetModifyIPUILogic()->IsRunning(); }, 10000));
    const int resultRow = RowOf("192.168.1.101") >= 0 ? RowOf("192.168.1.101") : RowOf("192.168.1.201");
    ASSERT_GE(resultRow, 0);
    ASSERT_TRUE(CellButton(resultRow, 5)) << "no result icon";

    // The icon opens the "Details" dialog with the device's outcome.
    auto details = GetResultDetailsDlg(frame);
    ASSERT_TRUE(details);
    bool shown = false;
    std::string text;
    OnNextModal([&](QWidget* modal) {
        shown = true;
        text = Narrow(details->GetAddressText()) + " | " + Narrow(details->GetOperationText()) + " | " +
               Narrow(details->GetResultText());
        modal->close();
    });
    ClickCellButton(resultRow, 5);
    PumpUntil([&]() { return shown; }, 30000);
    ASSERT_TRUE(shown) << "the result icon opened nothing";
    EXPECT_NE(std::string::npos, text.find("Modify IPs | Success")) << text;
    EXPECT_EQ(std::string::npos, text.find("Account tried")) << text;
}

// A device added by hand changes its address over a login with the account
// the list holds for it; refused, the details of its result say which account
// was tried, never the password.
TEST_F(DeviceListMainFrameTest, AnIPChangeRefusedForItsAccountNamesTheAccountTried)
{
    const int row = RowOf("192.168.1.102");
    ASSERT_GE(row, 0);
    for (const DeviceInfoPtr& device : module->GetDeviceListUILogic()->GetDeviceList())
        if (FixedText(device->searchRecord.ip) == "192.168.1.102") {
            device->foundBy = 0;
            CopyFixedUtf8(device->userName, "installer");
            CopyFixedUtf8(device->password, "NotTheOne77");
        }
    OnNextModal([&](QWidget*) {
        auto dlg = page->GetModifyIPDlg();
        dlg->GetStaticRadio()->SetCheck(1);
        dlg->RADIO_OnClicked(1, 1129, POINT{0, 0});
        dlg->GetIPCtrl()->SetAddress(192, 168, 1, 202);
        dlg->GetMaskCtrl()->SetAddress(255, 255, 255, 0);
        dlg->GetGatewayCtrl()->SetAddress(192, 168, 1, 1);
        dlg->OnBtnOK();
    });
    ClickRowIcon(row, 8, 2);
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !page->GetModifyIPUILogic()->IsRunning(); }, 10000));
    ASSERT_EQ(RowOf("192.168.1.102"), row);
    ASSERT_TRUE(CellButton(row, 5)) << "no result icon";
    auto details = GetResultDetailsDlg(frame);
    ASSERT_TRUE(details);
    std::string text;
    OnNextModal([&](QWidget* modal) {
        text = Narrow(details->GetResultText());
        modal->close();
    });
    ClickCellButton(row, 5);
    PumpUntil([&]() { return !text.empty(); }, 30000);
    EXPECT_NE(std::string::npos, text.find("Account tried: \"installer\".")) << text;
    EXPECT_EQ(std::string::npos, text.find("NotTheOne77")) << text;
}

// Pages behind the device list build their controls when first shown: until
// then their views exist (hidden, placed) and they take what the list hands
// them; shown, they hold it as a page built at start-up would.
TEST_F(DeviceListMainFrameTest, PagesNotYetShownTakeTheListAndShowItWhenFirstShown)
{
    auto config = std::dynamic_pointer_cast<CDevConfigEventImp>(frame->GetPage(PAGE_DEVICE_CONFIG));
    auto templates = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
    ASSERT_TRUE(config && templates);
    const RECT rc = frame->GetPageRect();
    const QRect pageRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)); // as the facade places a RECT
    // The configuration page places its own view, as the device list does.
    const QRect ownRect(8, 172, pageRect.width() - 16, pageRect.height() - 23);
    for (ISFViewEvent* view : {static_cast<ISFViewEvent*>(config.get()), static_cast<ISFViewEvent*>(templates.get())}) {
        QWidget* widget = static_cast<QWidget*>(view->GetUIWnd());
        ASSERT_TRUE(widget);
        EXPECT_TRUE(widget->isHidden());
        EXPECT_EQ(view == static_cast<ISFViewEvent*>(config.get()) ? ownRect : pageRect, widget->geometry());
    }
    EXPECT_FALSE(config->IsContentsBuilt());
    EXPECT_FALSE(config->Trees().GetDevTree());
    EXPECT_FALSE(templates->IsContentsBuilt());
    EXPECT_FALSE(templates->GetBuiltEditPage());

    // The initialised IPv4 devices the list found while the page was hidden.
    size_t expected = 0;
    for (const DeviceInfoPtr& device : module->GetDeviceListUILogic()->GetDeviceList())
        if (device->searchRecord.ipVersion == 4 && IsDeviceInitialized(device->searchRecord) &&
            !CDeviceListUILogic::IsPlatformPlaceholder(*device))
            ++expected;
    ASSERT_GT(expected, 0u);

    frame->SwitchPage(PAGE_DEVICE_CONFIG);
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return config->IsContentsBuilt(); }, 30000));
    QApplication::processEvents();
    ASSERT_TRUE(config->Trees().GetDevTree());
    QWidget* configView = static_cast<QWidget*>(config->GetUIWnd());
    EXPECT_TRUE(configView->isVisible());
    EXPECT_EQ(ownRect, configView->geometry());
    EXPECT_TRUE(dynamic_cast<QWidget*>(config->Trees().GetDevTree())->isVisible());
    // Every device in the tree, each group as the logic holds it.
    size_t shown = 0;
    const auto& groups = config->GetLogic()->DevTree();
    for (size_t g = 0; g < groups.size(); ++g) {
        const int count = static_cast<int>(groups[g].devices.size());
        EXPECT_TRUE(config->Trees().TreeItem(false, static_cast<int>(g), -1)) << g;
        if (count > 0) {
            EXPECT_TRUE(config->Trees().TreeItem(false, static_cast<int>(g), count - 1)) << g;
        }
        EXPECT_FALSE(config->Trees().TreeItem(false, static_cast<int>(g), count)) << g;
        shown += count;
    }
    EXPECT_EQ(expected, shown);

    frame->SwitchPage(PAGE_TEMPLATE);
    EXPECT_TRUE(templates->IsContentsBuilt());
    QWidget* templateView = static_cast<QWidget*>(templates->GetUIWnd());
    EXPECT_TRUE(templateView->isVisible());
    EXPECT_FALSE(configView->isVisible());
    // The mode buttons and the manager page laid out over the whole view.
    const QWidget* manager = dynamic_cast<QWidget*>(templates->GetManagerRadio());
    const QWidget* apply = dynamic_cast<QWidget*>(templates->GetApplyRadio());
    ASSERT_TRUE(manager && apply);
    EXPECT_EQ(QRect(QPoint(0, 0), QPoint(templateView->width() / 2 - 1, 59)), manager->geometry());
    EXPECT_EQ(templateView->width() / 2, apply->geometry().left());
    EXPECT_EQ(1, templates->GetManagerRadio()->GetCheck());
    QWidget* editView = dynamic_cast<QWidget*>(templates->GetBuiltEditPage()->GetView());
    ASSERT_TRUE(editView);
    EXPECT_TRUE(editView->isVisible());
    EXPECT_EQ(QRect(0, 60, templateView->width(), templateView->height() - 62), editView->geometry());
}

// Once asked to, the pages not shown yet build their controls ahead, hidden,
// one in each quiet pass of the loop: none while the loop is kept busy (a
// step of 8 ms in every pass), every one once it goes quiet; a click then
// only shows the page, which lists what the device list found.
TEST_F(DeviceListMainFrameTest, PagesBuildAheadHiddenInQuietPassesOnly)
{
    auto config = std::dynamic_pointer_cast<CDevConfigEventImp>(frame->GetPage(PAGE_DEVICE_CONFIG));
    auto system = std::dynamic_pointer_cast<CSysConfigEventImp>(frame->GetPage(PAGE_SYS_CONFIG));
    auto upgrade = std::dynamic_pointer_cast<CUpgradeEventImp>(frame->GetPage(PAGE_UPGRADE));
    auto templates = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
    auto project = std::dynamic_pointer_cast<CVDPConfigEventImp>(frame->GetPage(PAGE_VDP_CONFIG));
    ASSERT_TRUE(config && system && upgrade && templates && project);
    const std::vector<CMainFramePageBase*> pages = {config.get(), system.get(), upgrade.get(), templates.get(),
                                                    project.get()};
    auto built = [&] {
        int count = 0;
        for (CMainFramePageBase* page : pages)
            count += page->IsContentsBuilt() ? 1 : 0;
        return count;
    };
    ASSERT_EQ(0, built());
    // In a running event loop, as the program runs (the worker's tasks too).
    auto runUntil = [](const std::function<bool()>& done, int limitMs) {
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(1);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            PumpWithWorkerUntil([] { return true; }, 0);
            if (done())
                loop.quit();
        });
        QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
        poll.start();
        loop.exec();
        return done();
    };

    frame->BuildPagesAhead();
    auto work = [](int ms) {
        const long long until = TrivaneBase::CSFLoopPass::ThreadCpuNs() + ms * 1000000LL;
        while (TrivaneBase::CSFLoopPass::ThreadCpuNs() < until) {
        }
    };
    int steps = 0;
    std::function<void()> step = [&] {
        work(8);
        if (++steps < 40)
            QTimer::singleShot(0, step);
    };
    QTimer::singleShot(0, step);
    ASSERT_TRUE(runUntil([&]() { return steps >= 40; }, 30000));
    EXPECT_EQ(0, built()) << "a page built in a busy pass";

    ASSERT_TRUE(runUntil([&]() { return built() == static_cast<int>(pages.size()); }, 30000));
    for (CMainFramePageBase* page : pages)
        EXPECT_TRUE(static_cast<QWidget*>(static_cast<ISFViewEvent*>(page)->GetUIWnd())->isHidden());
    EXPECT_EQ(PAGE_DEVICE_LIST, frame->GetCurrentPage());

    frame->SwitchPage(PAGE_DEVICE_CONFIG);
    ASSERT_TRUE(runUntil(
        [&]() {
            const auto& groups = config->GetLogic()->DevTree();
            for (size_t g = 0; g < groups.size(); ++g)
                if (!groups[g].devices.empty() && config->Trees().TreeItem(false, static_cast<int>(g), 0))
                    return true;
            return false;
        },
        30000));
    EXPECT_TRUE(static_cast<QWidget*>(config->GetUIWnd())->isVisible());
}

// The list pages behind the device list (upgrade, CGI commands, cloud upgrade)
// and the other tools page hold no controls until first shown; shown, each
// lists what the device list found while it was hidden, laid out over the page.
TEST_F(DeviceListMainFrameTest, ListPagesAndToolsHoldNoControlsUntilFirstShown)
{
    auto upgrade = std::dynamic_pointer_cast<CUpgradeEventImp>(frame->GetPage(PAGE_UPGRADE));
    auto cgi = std::dynamic_pointer_cast<CCGICommandsEventImp>(frame->GetPage(PAGE_CGI_COMMANDS));
    const std::shared_ptr<IMainFramePage> cloudPage = frame->GetPage(PAGE_CLOUD_UPGRADE);
    CloudPageProbe cloud = ProbeCloudPage(cloudPage);
    auto tools = std::dynamic_pointer_cast<COtherToolEventImp>(frame->GetPage(PAGE_OTHER_TOOL));
    ASSERT_TRUE(upgrade && cgi && cloud.isCloudPage && tools);
    const RECT rc = frame->GetPageRect();
    const QRect pageRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)); // as the facade places a RECT
    const std::vector<std::pair<const char*, QWidget*>> views = {
        {"upgrade", dynamic_cast<QWidget*>(upgrade->GetView())},
        {"cgi", dynamic_cast<QWidget*>(cgi->GetView())},
        {"cloud", cloud.view},
        {"tools", dynamic_cast<QWidget*>(tools->GetSFView())}};
    // The upgrade page places its own view, as the device list does.
    const QRect ownRect(8, 172, pageRect.width() - 16, pageRect.height() - 23);
    auto placed = [&](QWidget* view) { return view == views[0].second ? ownRect : pageRect; };
    for (const auto& view : views) {
        ASSERT_TRUE(view.second) << view.first;
        EXPECT_TRUE(view.second->isHidden()) << view.first;
        EXPECT_EQ(placed(view.second), view.second->geometry()) << view.first;
        EXPECT_TRUE(view.second->findChildren<QWidget*>().isEmpty()) << view.first << " holds controls while hidden";
    }
    EXPECT_FALSE(upgrade->IsContentsBuilt());
    EXPECT_FALSE(cgi->IsContentsBuilt());
    EXPECT_FALSE(cloud.contentsBuilt);
    EXPECT_FALSE(cloud.list);
    EXPECT_FALSE(tools->IsContentsBuilt());
    // The coordinators the exit and the list ask run from start-up.
    EXPECT_TRUE(cgi->GetUILogic());
    EXPECT_TRUE(cloud.hasLogic);

    // What the pages list: the initialised IPv4 devices (upgrade, CGI), every IPv4 device (cloud).
    std::set<std::string> initialised, ipv4;
    for (const DeviceInfoPtr& device : module->GetDeviceListUILogic()->GetDeviceList()) {
        if (device->searchRecord.ipVersion != 4)
            continue;
        ipv4.insert(FixedText(device->searchRecord.ip));
        if (IsDeviceInitialized(device->searchRecord))
            initialised.insert(FixedText(device->searchRecord.ip));
    }
    ASSERT_FALSE(initialised.empty());
    ASSERT_GT(ipv4.size(), initialised.size());
    auto shownIps = [](CSFListCtrl* list, int column) {
        std::set<std::string> ips;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            char16_t buffer[64] = {};
            list->GetItemText(row, column, buffer, 63);
            ips.insert(QString::fromStdU16String(buffer).toStdString());
        }
        return ips;
    };
    auto showPage = [&](int index, QWidget* view) {
        frame->SwitchPage(index);
        PumpWithWorkerUntil([&]() { return false; }, 200); // the held notices are applied
        QApplication::processEvents();
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(placed(view), view->geometry());
    };
    // The list under the bar, laid out to the page's width.
    auto expectList = [&](const char* name, CSFListCtrl* list, const QRect& where) {
        ASSERT_TRUE(list) << name;
        QWidget* widget = dynamic_cast<QWidget*>(list);
        EXPECT_TRUE(widget->isVisible()) << name;
        EXPECT_EQ(where, widget->geometry()) << name;
    };
    const int w = pageRect.width();
    const int h = pageRect.height();

    showPage(PAGE_UPGRADE, views[0].second);
    EXPECT_TRUE(upgrade->IsContentsBuilt());
    expectList("upgrade", upgrade->GetBuiltListCtrl(), QRect(0, 68, ownRect.width(), ownRect.height() - 125));
    EXPECT_EQ(initialised, shownIps(upgrade->GetBuiltListCtrl(), 3));
    EXPECT_TRUE(dynamic_cast<QWidget*>(upgrade->GetUpgradeButton())->isVisible());
    EXPECT_EQ(QPoint(30, ownRect.height() - 38), upgrade->GetCountLabel()->pos());

    showPage(PAGE_CGI_COMMANDS, views[1].second);
    EXPECT_TRUE(cgi->IsContentsBuilt());
    expectList("cgi", cgi->GetBuiltListCtrl(), QRect(0, 68, w, h - 57 - 68));
    EXPECT_EQ(initialised, shownIps(cgi->GetBuiltListCtrl(), CCGICommandsEventImp::kColIp));
    EXPECT_TRUE(dynamic_cast<QWidget*>(cgi->GetBatchButton())->isVisible());
    EXPECT_FALSE(views[0].second->isVisible());

    showPage(PAGE_CLOUD_UPGRADE, views[2].second);
    cloud = ProbeCloudPage(cloudPage);
    EXPECT_TRUE(cloud.contentsBuilt);
    expectList("cloud", cloud.list, QRect(8, 80, w - 16, h - 140));
    EXPECT_EQ(ipv4, shownIps(cloud.list, cloud.ipColumn));
    EXPECT_TRUE(dynamic_cast<QWidget*>(CloudCheckButton(cloudPage))->isVisible());
    EXPECT_TRUE(CloudDialogsMade(cloudPage));

    // The other tools page: a tile for each listed tool, then the "Add" tile.
    showPage(PAGE_OTHER_TOOL, views[3].second);
    EXPECT_TRUE(tools->IsContentsBuilt());
    const int listed = static_cast<int>(tools->GetAppList().size());
    ASSERT_LT(listed, static_cast<int>(OTHERTOOL_SLOTS));
    QWidget* area = dynamic_cast<QWidget*>(tools->GetScrollArea());
    ASSERT_TRUE(area);
    EXPECT_EQ(QRect(8, 8, w - 16, h - 63), area->geometry());
    for (int slot = 0; slot <= listed; ++slot)
        EXPECT_TRUE(dynamic_cast<QWidget*>(tools->GetToolButton(slot))->isVisible()) << slot;
    EXPECT_FALSE(dynamic_cast<QWidget*>(tools->GetToolButton(listed + 1))->isVisible());
    char16_t name[32] = {};
    tools->GetNameLabel(listed)->GetStaticText(name, 32);
    EXPECT_EQ(GetLangTextString(u"Add"), std::u16string(name));
    EXPECT_TRUE(dynamic_cast<QWidget*>(tools->GetEditToggle())->isVisible());
}

// The notification window is made with its first entry, hidden unless asked
// to show.
TEST_F(DeviceListMainFrameTest, NotifierWindowIsMadeWithItsFirstEntry)
{
    auto notifier = CMessageNotifier::GetInstance();
    EXPECT_FALSE(notifier->GetDialog());
    notifier->AddMessage(u"first", 0);
    ASSERT_TRUE(notifier->GetDialog());
    QWidget* window = dynamic_cast<QWidget*>(notifier->GetDialog());
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(notifier->GetList());
    EXPECT_EQ(1, notifier->GetList()->GetItemCount());
    notifier->AddMessage(u"second", 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(2, notifier->GetList()->GetItemCount());
    notifier->Close();
    EXPECT_FALSE(window->isVisible());
}

// The door-phone project, system configuration and password-reset pages
// likewise: hidden they hold no controls, and first shown they list what the
// search found meanwhile.
TEST_F(DeviceListMainFrameTest, ProjectSystemAndResetPagesBuildNothingUntilShownThenListTheFoundDevices)
{
    auto vdp = std::dynamic_pointer_cast<CVDPConfigEventImp>(frame->GetPage(PAGE_VDP_CONFIG));
    auto sys = std::dynamic_pointer_cast<CSysConfigEventImp>(frame->GetPage(PAGE_SYS_CONFIG));
    auto reset = std::dynamic_pointer_cast<CPwdResetEventImp>(frame->GetPage(PAGE_PWD_RESET));
    ASSERT_TRUE(vdp && sys && reset);
    const RECT rc = frame->GetPageRect();
    const QRect pageRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)); // as the facade places a RECT
    QWidget* vdpView = static_cast<QWidget*>(vdp->GetUIWnd());
    QWidget* sysView = static_cast<QWidget*>(static_cast<ISFViewEvent*>(sys.get())->GetUIWnd());
    QWidget* resetView = static_cast<QWidget*>(static_cast<ISFViewEvent*>(reset.get())->GetUIWnd());
    // The system and reset pages place their own views, as the device list does.
    const QRect ownRect(8, 172, pageRect.width() - 16, pageRect.height() - 23);
    for (QWidget* view : {vdpView, sysView, resetView}) {
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->isHidden());
        EXPECT_EQ(view == vdpView ? pageRect : ownRect, view->geometry());
        EXPECT_TRUE(view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty())
            << view->objectName().toStdString();
    }
    EXPECT_FALSE(vdp->IsContentsBuilt());
    EXPECT_FALSE(vdp->GetDevTree());
    EXPECT_FALSE(vdp->GetParameterDlg());
    EXPECT_FALSE(sys->IsContentsBuilt());
    EXPECT_FALSE(reset->IsContentsBuilt());
    EXPECT_FALSE(reset->GetList());
    EXPECT_FALSE(reset->HasDialogs());
    // What the list asks of the pages meanwhile comes from their logic.
    EXPECT_FALSE(vdp->IsConfiguring());
    EXPECT_EQ(0, sys->GetConfigStatus());
    EXPECT_FALSE(reset->IsResetting());

    // What the search found while the pages were hidden, in the program's
    // device-type groups (the pages sort the devices when they take them).
    std::string types = SHIPPED_FLEET;
    types.replace(types.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(types.c_str()));
    const auto logic = module->GetDeviceListUILogic();
    std::set<std::string> doorPhones;
    size_t systemDevices = 0;
    for (const DeviceInfoPtr& device : logic->GetDeviceList()) {
        const SearchDeviceRecord& r = device->searchRecord;
        if (r.ipVersion != 4 || CDeviceListUILogic::IsPlatformPlaceholder(*device))
            continue;
        const int group = GetDeviceGroupType(FixedText(r.deviceType));
        // The door-phone page takes every door phone, one not initialised too.
        if (group == kVdpGroupStation || group == kVdpGroupMonitor)
            doorPhones.insert(FixedText(r.serialNumber));
        if (!IsDeviceInitialized(r))
            continue;
        if (group != 0x100)
            ++systemDevices;
    }
    size_t resettable = 0;
    for (const DeviceInfoPtr& device : logic->GetResetList())
        resettable += device->searchRecord.ipVersion == 4 ? 1 : 0;
    ASSERT_GT(doorPhones.size(), 0u);
    ASSERT_GT(systemDevices, 0u);
    ASSERT_GT(resettable, 0u);

    frame->SwitchPage(PAGE_VDP_CONFIG);
    QApplication::processEvents();
    ASSERT_TRUE(vdp->IsContentsBuilt());
    ASSERT_TRUE(vdp->GetDevTree() && vdp->GetNodeTree() && vdp->GetListView());
    EXPECT_TRUE(vdpView->isVisible());
    EXPECT_EQ(pageRect, vdpView->geometry());
    QWidget* devTree = dynamic_cast<QWidget*>(vdp->GetDevTree()->GetWnd());
    ASSERT_TRUE(devTree);
    EXPECT_TRUE(devTree->isVisible());
    // Laid out in the view: the device tree on the left, the node tree beside it.
    EXPECT_EQ(50, devTree->geometry().top());
    EXPECT_EQ(vdpView->height() - 20, devTree->geometry().bottom() + 1) << "to H, its rectangle's bottom";
    EXPECT_EQ(308, dynamic_cast<QWidget*>(vdp->GetNodeTree()->GetWnd())->geometry().left());
    EXPECT_EQ(static_cast<int>(doorPhones.size()), CountLeaves(vdp->GetDevTree()->GetTreeCtrl()));
    EXPECT_TRUE(vdp->GetParameterDlg() && vdp->GetFastAddDlg());

    frame->SwitchPage(PAGE_SYS_CONFIG);
    QApplication::processEvents();
    ASSERT_TRUE(sys->IsContentsBuilt());
    ASSERT_TRUE(sys->GetSysTree() && sys->GetSysTab());
    EXPECT_TRUE(sysView->isVisible());
    EXPECT_FALSE(vdpView->isVisible());
    EXPECT_EQ(ownRect, sysView->geometry());
    QWidget* sysTree = dynamic_cast<QWidget*>(sys->GetSysTree()->GetView());
    QWidget* sysTab = dynamic_cast<QWidget*>(sys->GetSysTab()->GetView());
    ASSERT_TRUE(sysTree && sysTab);
    EXPECT_TRUE(sysTree->isVisible());
    EXPECT_TRUE(sysTab->isVisible());
    EXPECT_EQ(QRect(QPoint(0, 0), QPoint(209, sysView->height() - 1)), sysTree->geometry());
    // The tab page: the tree's rectangle moved right past the border and 2 down.
    EXPECT_EQ(QRect(QPoint(220, 2), QPoint(sysView->width() - 1, sysView->height() + 1)), sysTab->geometry());
    EXPECT_EQ(static_cast<int>(systemDevices), CountLeaves(sys->GetSysTree()->GetTreeCtrl()));

    frame->SwitchPage(PAGE_PWD_RESET);
    QApplication::processEvents();
    ASSERT_TRUE(reset->IsContentsBuilt());
    ASSERT_TRUE(reset->GetList());
    EXPECT_TRUE(resetView->isVisible());
    EXPECT_EQ(ownRect, resetView->geometry());
    QWidget* list = dynamic_cast<QWidget*>(reset->GetList());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(QRect(0, 68, resetView->width(), resetView->height() - 57 - 68), list->geometry());
    EXPECT_EQ(static_cast<int>(resettable), reset->GetList()->GetItemCount());
    EXPECT_EQ(resettable, reset->Devices().size());
    // The dialogs wait for a reset.
    EXPECT_FALSE(reset->HasDialogs());
}

} // namespace

// The dialogs of the device list page (manual add, details, password change)
// are made when first opened: none exists after start-up; each opens as the
// same window every time, with its fields as before, and what was typed in the
// manual add stays for its next opening.
TEST_F(DeviceListMainFrameTest, ListDialogsAreMadeWhenFirstOpenedAndKeepTheirFields)
{
    EXPECT_FALSE(module->HasLoginDevDlg());
    EXPECT_FALSE(page->HasDetailsDlg());
    EXPECT_FALSE(page->HasModifyPwdDlg());
    auto text = [](CSFEditCtrl* edit) {
        char16_t buffer[128] = {};
        if (edit)
            edit->GetWindowTextW(buffer, 128);
        return Narrow(buffer);
    };
    auto button = [&](int id) { return dynamic_cast<QAbstractButton*>(page->GetButton(id)); };

    // Manual add, twice: the typed account stays, the window is the same.
    std::vector<QWidget*> manualAdd;
    std::vector<std::string> users;
    for (const char16_t* typed : {u"operator", u""}) {
        bool shown = false;
        OnNextModal([&, typed](QWidget* modal) {
            shown = true;
            auto login = module->GetLoginDevDlg();
            ASSERT_TRUE(login);
            manualAdd.push_back(modal);
            EXPECT_EQ(modal, dynamic_cast<QWidget*>(login->GetDialog()));
            EXPECT_EQ(QSize(520, 320), modal->size());
            // OK, 78 x 34, centred, its bottom 30 above the dialog's.
            auto* ok = dynamic_cast<QWidget*>(login->GetOKButton());
            ASSERT_TRUE(ok);
            EXPECT_EQ(QRect((520 - 78) / 2, 320 - 30 - 34, 78, 34), ok->geometry());
            for (CSFEditCtrl* edit : {login->GetUserEdit(), login->GetPasswordEdit(), login->GetPortEdit()})
                EXPECT_TRUE(edit && dynamic_cast<QWidget*>(edit)->isVisible());
            EXPECT_TRUE(dynamic_cast<QWidget*>(login->GetAddressCtrl())->isVisible());
            users.push_back(text(login->GetUserEdit()));
            if (*typed)
                login->GetUserEdit()->SetWindowTextW(typed);
            login->OnBtnClose();
        });
        ASSERT_TRUE(button(507));
        QTest::mouseClick(button(507), Qt::LeftButton);
        PumpUntil([&]() { return shown; }, 30000);
        ASSERT_TRUE(shown) << "Manual Add opened nothing";
    }
    ASSERT_EQ(2u, manualAdd.size());
    EXPECT_EQ(manualAdd[0], manualAdd[1]);
    EXPECT_EQ((std::vector<std::string>{"", "operator"}), users);

    // Details of a row: the facts of the row's device.
    const int row = RowOf("192.168.1.101");
    ASSERT_GE(row, 0);
    auto list = module->GetDeviceListUILogic();
    const int index = page->GetDeviceIndexByRow(row);
    ASSERT_GE(index, 0);
    const std::string mac = FixedText(list->GetDeviceList()[index]->searchRecord.mac);
    std::vector<std::string> facts;
    OnNextModal([&](QWidget* modal) {
        auto details = page->GetDetailsDlg();
        EXPECT_EQ(modal, dynamic_cast<QWidget*>(details->GetDialog()));
        for (int fact = 0; fact < 9; ++fact)
            facts.push_back(Narrow(details->GetValueText(fact)));
        modal->close();
    });
    table->selectRow(row);
    ClickRowIcon(row, 8, 1);
    PumpWithWorkerUntil([&]() { return !facts.empty(); }, 30000);
    ASSERT_EQ(9u, facts.size()) << "Details opened nothing";
    EXPECT_FALSE(facts[1].empty()); // the model
    EXPECT_EQ(mac, facts[3]);

    // The password change on the checked rows: its caption counts them, the
    // account is the default one.
    table->clearSelection();
    for (int r = 0; r < 2; ++r)
        page->GetListCtrl()->SetCheck(r, 1);
    std::string caption;
    std::string account;
    OnNextModal([&](QWidget* modal) {
        auto dlg = page->GetModifyPwdDlg();
        EXPECT_EQ(modal, dynamic_cast<QWidget*>(dlg->GetDialog()));
        caption = Narrow(dlg->GetCaption());
        account = text(dlg->GetEdit(1515));
        modal->close();
    });
    ASSERT_TRUE(button(1511));
    QTest::mouseClick(button(1511), Qt::LeftButton);
    PumpUntil([&]() { return !caption.empty(); }, 30000);
    EXPECT_NE(std::string::npos, caption.find(":2 )")) << caption;
    EXPECT_EQ(kDefaultMainAccount, account);
}

// The search settings page is built when first shown: until then its view
// holds no controls; shown, it shows the settings as they were at start-up,
// laid out as a page built at once.
TEST_F(DeviceListMainFrameTest, SearchSettingsPageIsBuiltWhenFirstShownWithTheSettingsOfStartUp)
{
    auto settings = std::dynamic_pointer_cast<CUserSearchSettingEventImp>(frame->GetPage(PAGE_SEARCH_SETTING));
    ASSERT_TRUE(settings);
    QWidget* view = static_cast<QWidget*>(static_cast<ISFViewEvent*>(settings.get())->GetUIWnd());
    ASSERT_TRUE(view);
    EXPECT_FALSE(settings->IsContentsBuilt());
    EXPECT_TRUE(view->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());

    // The store changes after start-up; the page shows what it read then.
    const UIConfigValues atStart = CUIConfigStore::Instance().GetValues();
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.User = u"later";
        v.Unicast = 1;
        v.UnicastAddS = u"10.1.1.1";
        v.UnicastAddE = u"10.1.1.9";
    });
    frame->SwitchPage(PAGE_SEARCH_SETTING);
    CUIConfigStore::Instance().Update([&](UIConfigValues& v) { v = atStart; });
    ASSERT_TRUE(settings->IsContentsBuilt());
    EXPECT_TRUE(view->isVisible());
    char16_t user[64] = {};
    settings->GetUserEdit()->GetWindowTextW(user, 64);
    EXPECT_EQ(Narrow(atStart.User), Narrow(user));
    EXPECT_EQ(atStart.Boadcast ? 1 : 0, settings->GetCurrentNetworkBox()->GetCheck());
    EXPECT_EQ(atStart.Unicast ? 1 : 0, settings->GetOtherNetworkBox()->GetCheck());
    DWORD start = 0;
    settings->GetStartField()->GetAddress(start);
    EXPECT_EQ(IpStringToUInt(Narrow(atStart.UnicastAddS)), static_cast<uint32_t>(start));

    // The same controls at the same places as on a page built at once in the same place.
    auto direct = CreateUserSearchSettingEventImp(std::weak_ptr<ISearchDevHost>(module), [this]() { return page; });
    RECT rc = frame->GetPageRect();
    direct->MovePage(&rc);
    direct->ShowPage(1);
    QWidget* directView = static_cast<QWidget*>(static_cast<ISFViewEvent*>(direct.get())->GetUIWnd());
    auto places = [](QWidget* w) {
        std::vector<std::string> out;
        for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect g = child->geometry();
            out.push_back(std::string(child->metaObject()->className()) + " " + std::to_string(g.x()) + "," +
                          std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
                          std::to_string(g.height()) + (child->isVisibleTo(w) ? "" : " hidden"));
        }
        return out;
    };
    EXPECT_EQ(directView->geometry(), view->geometry());
    EXPECT_FALSE(places(view).empty());
    EXPECT_EQ(places(directView), places(view));
    direct.reset();
}

// While an IP change runs (its worker held), every command that would compete
// with it says so, the new search too: the rows it is about to write stay.
TEST_F(DeviceListMainFrameTest, AnIPChangeRunningHoldsBackTheCommandsThatWouldCompeteWithIt)
{
    const int row = RowOf("192.168.1.101");
    ASSERT_GE(row, 0);
    OnNextModal([&](QWidget*) {
        auto dlg = page->GetModifyIPDlg();
        dlg->GetStaticRadio()->SetCheck(1);
        dlg->RADIO_OnClicked(1, 1129, POINT{0, 0});
        dlg->GetIPCtrl()->SetAddress(192, 168, 1, 203);
        dlg->GetMaskCtrl()->SetAddress(255, 255, 255, 0);
        dlg->GetGatewayCtrl()->SetAddress(192, 168, 1, 1);
        dlg->OnBtnOK();
    });
    ClickRowIcon(row, 8, 2);
    ASSERT_TRUE(page->GetModifyIPUILogic()->IsRunning());
    const int rows = page->GetRowCount();
    const struct {
        const char* command;
        std::function<void()> give;
    } commands[] = {
        {"Delete", [&] { QTest::mouseClick(dynamic_cast<QWidget*>(page->GetButton(604)), Qt::LeftButton); }},
        {"Manual Add", [&] { QTest::mouseClick(dynamic_cast<QWidget*>(page->GetButton(507)), Qt::LeftButton); }},
        {"Activate", [&] { QTest::mouseClick(dynamic_cast<QWidget*>(page->GetButton(1168)), Qt::LeftButton); }},
        {"Batch Modify IP", [&] { QTest::mouseClick(dynamic_cast<QWidget*>(page->GetButton(1019)), Qt::LeftButton); }},
        {"Modify Password", [&] { QTest::mouseClick(dynamic_cast<QWidget*>(page->GetButton(1511)), Qt::LeftButton); }},
        {"row Edit", [&] { ClickRowIcon(RowOf("192.168.1.102"), 8, 2); }},
        {"search", [&] { page->StartSearch(); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        // Every window the command opens is noted and closed: the first box
        // that says why, or what a command that went ahead opened instead.
        std::vector<std::string> opened;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            std::string text = modal->metaObject()->className();
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (label->text().contains("wait"))
                    text = label->text().toStdString();
            opened.push_back(text);
            PressKey(modal, Qt::Key_Escape);
            modal->close();
        });
        closer.start(20);
        c.give();
        PumpUntil([&] { return !opened.empty(); }, 5000);
        closer.stop();
        ASSERT_FALSE(opened.empty());
        EXPECT_EQ("Modifying,please wait...", opened.front());
        EXPECT_FALSE(module->IsSearching());
        EXPECT_EQ(rows, page->GetRowCount());
    }
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !page->GetModifyIPUILogic()->IsRunning(); }, 20000));
}

// The cloud upgrade list's header sort is one of the sorts a new search waits for.
TEST_F(DeviceListMainFrameTest, TheCloudListsSortIsABusyAnswerOfTheDeviceList)
{
    const std::shared_ptr<IMainFramePage> cloudPage = frame->GetPage(PAGE_CLOUD_UPGRADE);
    frame->SwitchPage(PAGE_CLOUD_UPGRADE);
    ASSERT_TRUE(PumpUntil([&] {
        CloudPageProbe probe = ProbeCloudPage(cloudPage);
        return probe.list && probe.list->GetItemCount() > 1;
    }));
    CloudPageProbe cloud = ProbeCloudPage(cloudPage);
    auto* list = dynamic_cast<QTableWidget*>(cloud.list);
    ASSERT_TRUE(list);
    std::vector<bool> answers;
    cloud.list->SetColumnSortKey(cloud.ipColumn, [&](const char16_t*, int) {
        answers.push_back(module->IsBusy(BusyQuestion::OtherListSorting));
        return std::string();
    });
    EXPECT_FALSE(module->IsBusy(BusyQuestion::OtherListSorting));
    const QHeaderView* header = list->horizontalHeader();
    const int x = header->sectionViewportPosition(cloud.ipColumn) + header->sectionSize(cloud.ipColumn) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    ASSERT_FALSE(answers.empty()) << "the header click sorted nothing";
    EXPECT_EQ(std::vector<bool>(answers.size(), true), answers);
    EXPECT_FALSE(module->IsBusy(BusyQuestion::OtherListSorting));
}
