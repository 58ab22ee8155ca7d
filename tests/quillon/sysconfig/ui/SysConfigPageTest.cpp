// The system configuration page offscreen: the tree by kind, search and
// count, the tab's operations on the checked devices, refusals and results.
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "excel/PackConfigCsvFile.h"
#include "excel/Gb28181Workbook.h"
#include "excel/SaveToExcel.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/DevTypeHelper.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include "support/ProgramAppTestSupport.h"
#include "support/SlicedPagesTestSupport.h"
#include "support/SpreadsheetTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include "sysconfig/ConfigUILogic.h"
#include "sysconfig/SysConfigTypes.h"
#include "sysconfig/ui/SysCertPanel.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "sysconfig/ui/SysTreeEventImp.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTreeCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QThread>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

void EnsureApp()
{
    ProgramStyledApp("quillon_sysconfig_ui_test");
}

std::string Narrow(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }

using ListHost = SilentDeviceListHost;

struct FleetDevice
{
    int n;
    const char* type;
};

} // namespace

class SysConfigPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApp();
        ASSERT_EQ(1, CorvaLoadFleet(SYSCONFIG_FLEET));
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        windowHolder.reset(new QWidget);
        QWidget& window = *windowHolder;
        window.resize(1100, 700);
        listHost = std::make_shared<ListHost>();
        list = CreateDeviceListUILogic(listHost);
        SysConfigHost host;
        host.parentWindow = &window;
        host.deviceList = [this]() { return list; };
        host.showResultDetails = [this](const std::string& ip, int op, const std::vector<int>& codes,
                                        const std::vector<uint32_t>& errors, const std::u16string& note) {
            char error[16] = "";
            if (!errors.empty())
                std::snprintf(error, sizeof error, " 0x%08X", errors.at(0));
            details.push_back(ip + " " + std::to_string(op) + " " + std::to_string(codes.at(0)) + error +
                              (note.empty() ? "" : " | " + Narrow(note)));
        };
        host.messageBox = [this](const std::u16string& text, const std::u16string&, int type) {
            messages.push_back(Narrow(text));
            if (type == 1 && !answers.empty()) {
                const int next = answers.front();
                answers.erase(answers.begin());
                return next;
            }
            return type == 1 ? answer : 1;
        };
        host.chooseFile = [this](bool, std::u16string* path) {
            *path = chosenFile;
            return !chosenFile.empty();
        };
        page = CreateSysConfigPage(host);
        RECT rc{0, 0, 1100, 700};
        page->MovePage(&rc);
        page->ShowPage(1);
        window.show();
    }
    void TearDown() override
    {
        page->ShowPage(0);
        page.reset();
        list.reset();
        windowHolder.reset();
        NetCleanup();
    }

    static std::string Ip(int n) { return "127.0.10." + std::to_string(n); }
    static std::string Mac(int n)
    {
        char mac[32];
        std::snprintf(mac, sizeof mac, "02:00:00:00:00:%02x", n);
        return mac;
    }
    // Lists fleet devices as a search would.
    void List(const std::vector<FleetDevice>& devices)
    {
        for (const auto& d : devices) {
            DeviceInfoPtr device = MakeDeviceInfo();
            SearchDeviceRecord& r = device->searchRecord;
            r.ipVersion = 4;
            CopyFixedUtf8(r.ip, Ip(d.n));
            r.port = 37777;
            CopyFixedUtf8(r.subnetMask, "255.255.255.0");
            CopyFixedUtf8(r.gateway, "127.0.10.254");
            CopyFixedUtf8(r.detailType, std::string(d.type) + "-M1");
            CopyFixedUtf8(r.detailTypeLong, std::string(d.type) + "-M1");
            CopyFixedUtf8(r.version, "2.800.0.1");
            CopyFixedUtf8(r.mac, Mac(d.n));
            CopyFixedUtf8(r.deviceType, d.type);
            CopyFixedUtf8(r.serialNumber, "SN" + std::to_string(d.n));
            r.initStatus = 2;
            device->foundBy = 1;
            device->searchSequence = list->GetSearchSequence();
            list->Task_InsertDevice(device);
        }
        for (const auto& device : list->GetDeviceList()) {
            CopyFixedUtf8(device->userName, "admin");
            CopyFixedUtf8(device->password, "Admin123456");
        }
        loops.RunAll();
    }
    CSFTreeCtrl* Tree() { return page->GetSysTree()->GetTreeCtrl(); }
    std::vector<std::string> Groups()
    {
        std::vector<std::string> names;
        for (void* g = Tree()->GetChildItem(SFTREE_ROOT); g; g = Tree()->GetNextSiblingItem(g)) {
            std::string name = Narrow(page->GetSysTree()->ItemText(g)) + ":";
            for (void* i = Tree()->GetChildItem(g); i; i = Tree()->GetNextSiblingItem(i))
                name += " " + Narrow(page->GetSysTree()->ItemText(i));
            names.push_back(name);
        }
        return names;
    }
    void* Item(int n)
    {
        for (void* g = Tree()->GetChildItem(SFTREE_ROOT); g; g = Tree()->GetNextSiblingItem(g))
            for (void* i = Tree()->GetChildItem(g); i; i = Tree()->GetNextSiblingItem(i))
                if (Narrow(page->GetSysTree()->ItemText(i)) == Ip(n))
                    return i;
        return nullptr;
    }
    void Check(std::initializer_list<int> devices)
    {
        for (int n : devices)
            Tree()->SetCheck(Item(n), 1);
        page->GetSysTree()->OnItemCheckStateChanged(nullptr, 1);
    }
    void Press(int id)
    {
        page->GetSysTab()->BTN_OnClicked(id);
        loops.RunAll();
        QApplication::processEvents();
    }
    int Result(int n)
    {
        const int id = page->GetSysTree()->IdOf(Item(n));
        return page->GetConfigUILogic()->GetDeviceResult(id);
    }
    Json::Value State(int n)
    {
        std::vector<char> buffer(1 << 16);
        CorvaGetDeviceState(Mac(n).c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
        Json::Value value;
        Json::Reader().parse(buffer.data(), value);
        return value;
    }

    TestLoops loops;
    std::unique_ptr<QWidget> windowHolder;
    std::shared_ptr<ListHost> listHost;
    std::shared_ptr<CDeviceListUILogic> list;
    std::shared_ptr<CSysConfigEventImp> page;
    std::vector<std::string> messages, details;
    std::u16string chosenFile;
    int answer = 1;
    std::vector<int> answers; // confirmations answered in turn before answer applies
};

TEST_F(SysConfigPage, TreeListsTheFleetByKindWithSearchAndCount)
{
    List({{13, "NVR"}, {1, "IPC"}, {14, "ACS"}, {2, "IPC"}, {15, "ZDO"}, {16, "ZAL"}, {20, "PLIM"}, {21, "XYZ"}});
    // Groups in the order of the device-type table, whatever order the devices came in.
    const std::vector<std::string> expected = {"IPC: 127.0.10.1 127.0.10.2", "NVR: 127.0.10.13", "Others: 127.0.10.21",
                                               "ACS: 127.0.10.14",           "ZAL: 127.0.10.16", "ZDO: 127.0.10.15"};
    EXPECT_EQ(expected, Groups()) << "the Android panel is not listed";
    // The tree's skin has its on and off icons: an item switched off shows the off icon.
    const unsigned long data = Tree()->GetItemData(Item(2));
    ASSERT_EQ(1, Tree()->SetItemIcon(data, 0));
    EXPECT_FALSE(static_cast<const QTreeWidgetItem*>(Item(2))->icon(0).isNull());

    Check({1, 13});
    EXPECT_EQ("You have select 2 device(s).", Narrow(page->GetSysTab()->GetSelectedCountText()));

    page->GetSysTree()->GetSearchEdit()->SetWindowTextW(u"ipc");
    page->GetSysTree()->OnSearch();
    loops.RunAll();
    EXPECT_EQ(std::vector<std::string>{"IPC: 127.0.10.1 127.0.10.2"}, Groups());
    page->GetSysTree()->GetSearchEdit()->SetWindowTextW(u"127.0.10.1");
    page->GetSysTree()->OnSearch();
    loops.RunAll();
    EXPECT_EQ(5u, Groups().size()) << "the address matches every device but .2 and .20";
}

// The tree at the left, the border beside it and the tab page the tree's
// rectangle moved right past the border and 2 pixels down, as high as the tree.
TEST_F(SysConfigPage, TabPageIsTheTreeRectangleMovedRightAndDown)
{
    auto* view = dynamic_cast<QWidget*>(page->GetView());
    auto* tree = dynamic_cast<QWidget*>(page->GetSysTree()->GetView());
    auto* tab = dynamic_cast<QWidget*>(page->GetSysTab()->GetView());
    ASSERT_TRUE(view && tree && tab);
    const int W = view->width(), H = view->height();
    EXPECT_EQ(QRect(0, 0, 210, H), tree->geometry());
    EXPECT_EQ(QRect(220, 2, W - 220, H), tab->geometry());
}

// The reset tab's buttons at their rectangles, of their rectangles' sizes.
TEST_F(SysConfigPage, ResetButtonsStandAtTheirRectangles)
{
    auto* view = dynamic_cast<QWidget*>(page->GetView());
    ASSERT_TRUE(view);
    const struct {
        const char* caption;
        QRect place;
    } buttons[] = {{"Default Except", QRect(246, 273, 158, 34)},
                   {"Factory Default", QRect(246, 319, 158, 34)},
                   {"Import", QRect(246, 402, 78, 34)},
                   {"Export", QRect(246, 452, 78, 34)}};
    for (const auto& b : buttons) {
        std::vector<QRect> found;
        for (QAbstractButton* button : view->findChildren<QAbstractButton*>())
            if (button->text() == QString::fromUtf8(b.caption))
                found.push_back(button->geometry());
        EXPECT_EQ(std::vector<QRect>{b.place}, found) << b.caption;
    }
}

// The device tree's own controls and the further tabs' edits, buttons and
// combo box at their rectangles' sizes (34 high, as the reset tab's buttons).
TEST_F(SysConfigPage, TreeAndFurtherTabsControlsTakeTheirRectanglesSizes)
{
    auto* view = dynamic_cast<QWidget*>(page->GetView());
    auto* treeView = dynamic_cast<QWidget*>(page->GetSysTree()->GetView());
    ASSERT_TRUE(view && treeView);
    const int H = treeView->height();
    EXPECT_EQ(QRect(2, 5, 203, 34), dynamic_cast<QWidget*>(page->GetSysTree()->GetSearchEdit())->geometry());
    EXPECT_EQ(QRect(0, 40, 208, H - 41), dynamic_cast<QWidget*>(page->GetSysTree()->GetTreeCtrl())->geometry());

    // The shown controls of the chosen tab with that caption (edits by an
    // empty one), top to bottom.
    auto shown = [&](const char* caption, bool edit) {
        std::vector<QRect> found;
        for (QWidget* w : view->findChildren<QWidget*>()) {
            auto* button = qobject_cast<QAbstractButton*>(w);
            const bool match = edit ? qobject_cast<QLineEdit*>(w) && w->x() > 220
                                    : button && button->text() == QString::fromUtf8(caption);
            if (match && w->isVisibleTo(view))
                found.push_back(w->geometry());
        }
        std::sort(found.begin(), found.end(), [](const QRect& a, const QRect& b) {
            return std::make_pair(a.y(), a.x()) < std::make_pair(b.y(), b.x());
        });
        return found;
    };
    const struct {
        int tab;
        const char* caption;  // null: the tab's edits
        std::vector<QRect> places;
    } rows[] = {
        {CSysTabEventImp::kFaceTab, nullptr, {QRect(366, 75, 400, 34), QRect(366, 124, 400, 34)}},
        {CSysTabEventImp::kFaceTab, "Browse", {QRect(778, 75, 88, 34), QRect(778, 124, 88, 34)}},
        {CSysTabEventImp::kFaceTab, "Export Template", {QRect(878, 75, 158, 34)}},
        {CSysTabEventImp::kFaceTab, "Import", {QRect(366, 178, 88, 34)}},
        {CSysTabEventImp::kPasswordTab, "Reset Password", {QRect(246, 124, 158, 34)}},
        {CSysTabEventImp::kPasswordTab, "Import Result.xml", {QRect(416, 124, 158, 34)}},
        {CSysTabEventImp::kBatchTab, "Batch Modify IP", {QRect(246, 150, 230, 34)}},
        {CSysTabEventImp::kBatchTab, "Batch Create Password", {QRect(506, 150, 230, 34)}},
        {CSysTabEventImp::kBatchTab, "Batch Common Config", {QRect(506, 300, 230, 34)}},
        {CSysTabEventImp::kGB28181Tab, nullptr, {QRect(400, 75, 420, 34)}},
        {CSysTabEventImp::kGB28181Tab, "...", {QRect(828, 75, 48, 34)}},
        {CSysTabEventImp::kGB28181Tab, "GB28181 Configure", {QRect(246, 135, 158, 34)}},
        {CSysTabEventImp::kGB28181Tab, "Download Template", {QRect(416, 135, 158, 34)}},
        {CSysTabEventImp::kCertificateTab, "Export", {QRect(928, 75, 88, 34)}},
    };
    for (const auto& row : rows) {
        page->GetSysTab()->SelectTab(row.tab);
        EXPECT_EQ(row.places, shown(row.caption, row.caption == nullptr)) << row.tab << " " << (row.caption ? row.caption : "edits");
    }
    // The certificate rows: the request row's folder after its choice, the
    // others 14 lower from the CA row on.
    page->GetSysTab()->SelectTab(CSysTabEventImp::kCertificateTab);
    CSysCertPanel* cert = page->GetSysTab()->GetCertPanel();
    ASSERT_TRUE(cert);
    EXPECT_EQ(QRect(440, 79, 100, 26), dynamic_cast<QWidget*>(cert->GetRequestKindCombo())->geometry());
    EXPECT_EQ(QRect(548, 75, 272, 34), dynamic_cast<QWidget*>(cert->GetRowEdit(CSysCertPanel::ROW_REQUEST))->geometry());
    EXPECT_EQ(QRect(440, 135, 380, 34), dynamic_cast<QWidget*>(cert->GetRowEdit(CSysCertPanel::ROW_CA))->geometry());
}

// Devices that join the tree later come unchecked: the checked ones and
// their count stay as the user left them, and a later check counts with them.
TEST_F(SysConfigPage, LaterDevicesJoinUncheckedAndKeepTheCount)
{
    List({{1, "IPC"}, {13, "NVR"}, {2, "IPC"}});
    Check({1, 13});
    List({{3, "IPC"}, {14, "NVR"}, {15, "ZDO"}});
    EXPECT_EQ("You have select 2 device(s).", Narrow(page->GetSysTab()->GetSelectedCountText()));
    EXPECT_EQ(2, page->GetSysTree()->CountCheckedDevices());
    for (int n : {3, 14, 15}) {
        ASSERT_NE(Item(n), nullptr) << n;
        EXPECT_EQ(Tree()->GetCheck(Item(n)), 0) << n;
    }
    Check({14});
    EXPECT_EQ("You have select 3 device(s).", Narrow(page->GetSysTab()->GetSelectedCountText()));
}

// Device items and their ids answer each other. Ids are never handed out
// twice, so an id from before the tree was emptied names nothing after it.
TEST_F(SysConfigPage, DeviceItemsAndIdsAnswerEachOtherThroughClearing)
{
    const std::shared_ptr<CSysTreeEventImp> tree = page->GetSysTree();
    std::vector<int> gone;
    int last = 0;
    for (int round : {40, 0, 7}) {
        SCOPED_TRACE(round);
        tree->DeleteAllItems();
        std::vector<std::pair<int, std::string>> made;
        for (int n = 0; n < round; ++n) {
            const std::string ip = "127.0." + std::to_string(round) + "." + std::to_string(n);
            const int id = tree->AddDeviceItem(n % 3 ? u"IPC" : u"NVR", QString::fromStdString(ip), static_cast<unsigned long>(n));
            ASSERT_GT(id, last) << "ids only grow";
            last = id;
            made.emplace_back(id, ip);
        }
        for (const auto& device : made) {
            void* item = tree->ItemOf(device.first);
            ASSERT_NE(item, nullptr) << device.second;
            EXPECT_EQ(Narrow(tree->ItemText(item)), device.second);
            EXPECT_EQ(tree->IdOf(item), device.first) << device.second;
        }
        for (int id : gone)
            EXPECT_EQ(tree->ItemOf(id), nullptr) << id;
        for (int id : {0, -1, last + 1})
            EXPECT_EQ(tree->ItemOf(id), nullptr) << id;
        EXPECT_EQ(tree->IdOf(nullptr), 0);
        for (const auto& device : made)
            gone.push_back(device.first);
    }
}

TEST_F(SysConfigPage, RefusalsStartNothing)
{
    List({{1, "IPC"}, {14, "ACS"}, {16, "ZAL"}, {15, "ZDO"}});
    Press(CSysTabEventImp::ID_AUTO_REBOOT_OK);
    EXPECT_EQ(std::vector<std::string>{"Please select one device."}, messages);

    messages.clear();
    Check({1, 14});
    Press(CSysTabEventImp::ID_AUTO_REBOOT_OK);
    EXPECT_EQ(std::vector<std::string>{"ACS DevicesNot Support Yet."}, messages);
    EXPECT_EQ(0, page->GetConfigStatus());

    messages.clear();
    Tree()->SetCheck(Item(14), 0);
    Check({16});
    page->GetSysTab()->SelectTab(2);
    page->GetSysTab()->GetServerAddressEdit()->SetWindowTextW(u"127.0.0.9");
    Press(CSysTabEventImp::ID_SERVER_OK);
    EXPECT_EQ(std::vector<std::string>{"ZAL DevicesNot Support Yet."}, messages);

    messages.clear();
    Tree()->SetCheck(Item(16), 0);
    Check({15});
    Press(CSysTabEventImp::ID_FACTORY_DEFAULT);
    EXPECT_EQ((std::vector<std::string>{"Are you sure to factory default?", "Please select same type of devices."}),
              messages);

    messages.clear();
    answer = 2;
    Press(CSysTabEventImp::ID_REBOOT_NOW);
    EXPECT_EQ(std::vector<std::string>{"Are you sure to Restart Now?"}, messages);
    EXPECT_EQ(0, State(1)["reboots"].asInt());
}

// After a refused run the recorders stay the user's to tick, and the next
// run reaches them.
TEST_F(SysConfigPage, AfterARefusedRunARecorderIsTickedAndRuns)
{
    struct Refusal {
        const char* name;
        std::vector<int> ticked; // ticked before the refused press, unticked after
        int button;
        std::string message;
    } refusals[] = {
        {"nothing ticked", {}, CSysTabEventImp::ID_REBOOT_NOW, "Please select one device."},
        {"an access controller", {14}, CSysTabEventImp::ID_AUTO_REBOOT_OK, "ACS DevicesNot Support Yet."},
    };
    List({{1, "IPC"}, {13, "NVR"}, {14, "ACS"}});
    int reboots = 0;
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        messages.clear();
        for (int n : r.ticked)
            Tree()->SetCheck(Item(n), 1);
        page->GetSysTree()->OnItemCheckStateChanged(nullptr, 1);
        Press(r.button);
        ASSERT_EQ(std::vector<std::string>{r.message}, messages);
        for (int n : r.ticked)
            Tree()->SetCheck(Item(n), 0);
        page->GetSysTree()->OnItemCheckStateChanged(nullptr, 0);

        // Enabled and checkable, as the tree's click ticks it, and drawn as
        // the camera is.
        const auto* recorder = static_cast<const QTreeWidgetItem*>(Item(13));
        const QColor normal = static_cast<const QTreeWidgetItem*>(Item(1))->foreground(0).color();
        for (const QTreeWidgetItem* item : {recorder, static_cast<const QTreeWidgetItem*>(recorder->parent())}) {
            EXPECT_FALSE(item->isDisabled()) << item->text(0).toStdString();
            EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable) << item->text(0).toStdString();
            EXPECT_EQ(item->foreground(0).color(), normal) << item->text(0).toStdString();
        }
        Check({13});
        EXPECT_EQ("You have select 1 device(s).", Narrow(page->GetSysTab()->GetSelectedCountText()));

        messages.clear();
        Press(CSysTabEventImp::ID_REBOOT_NOW);
        EXPECT_EQ(std::vector<std::string>{"Are you sure to Restart Now?"}, messages);
        EXPECT_EQ(1, Result(13));
        EXPECT_EQ(++reboots, State(13)["reboots"].asInt());
        EXPECT_EQ(0, State(1)["reboots"].asInt());
        Tree()->SetCheck(Item(13), 0);
        page->GetSysTree()->OnItemCheckStateChanged(nullptr, 0);
    }
}

// Details show the result code's own text: a refused clock write of an access
// controller is "Fail" (code 3), not the device library's error text.
TEST_F(SysConfigPage, DetailsShowTheResultTextNotTheLibrarysError)
{
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[
        {"mac":"02:00:00:00:00:0e","ip":"127.0.10.14","deviceType":"ACS",
         "accounts":[{"user":"admin","password":"Admin123456"}],"faults":{"refuseWrites":["8"]}}]})"));
    List({{14, "ACS"}});
    Check({14});
    page->GetSysTab()->SelectTab(1);
    Press(CSysTabEventImp::ID_SYNC_PC);
    EXPECT_EQ(3, Result(14));
    page->ShowDeviceResult(page->GetSysTree()->IdOf(Item(14)), u"127.0.10.14");
    EXPECT_EQ(std::vector<std::string>{"127.0.10.14 0 3"}, details);
}

TEST_F(SysConfigPage, OperationsMarkEachDeviceAndShowDetails)
{
    List({{1, "IPC"}, {13, "NVR"}, {14, "ACS"}, {15, "ZDO"}, {17, "IPC"}, {18, "IPC"}});
    for (const auto& device : list->GetDeviceList())
        if (FixedText(device->searchRecord.ip) == Ip(18))
            CopyFixedUtf8(device->password, "Wrong000000");
    Check({1, 13, 14, 15, 17, 18});
    Press(CSysTabEventImp::ID_REBOOT_NOW);
    EXPECT_EQ(std::vector<std::string>{"Are you sure to Restart Now?"}, messages);
    for (int n : {1, 13, 14, 15})
        EXPECT_EQ(1, Result(n)) << n;
    EXPECT_EQ(59, Result(17));
    EXPECT_EQ(113, Result(18));
    for (int n : {1, 13, 14, 15})
        EXPECT_EQ(1, State(n)["reboots"].asInt()) << n;
    EXPECT_EQ(0, page->GetConfigStatus());

    // The refused account is named, never its password; an unreachable device names none.
    page->ShowDeviceResult(page->GetSysTree()->IdOf(Item(18)), u"127.0.10.18");
    page->ShowDeviceResult(page->GetSysTree()->IdOf(Item(17)), u"127.0.10.17");
    EXPECT_EQ((std::vector<std::string>{"127.0.10.18 3 113 | Account tried: \"admin\".", "127.0.10.17 3 59"}),
              details);

    // The plan of the same devices but the access controller.
    messages.clear();
    Tree()->SetCheck(Item(14), 0);
    page->GetSysTab()->GetAutoRebootCheck()->SetCheck(0);
    Press(CSysTabEventImp::ID_AUTO_REBOOT_OK);
    EXPECT_EQ(std::vector<std::string>{"Are you sure to Restart?"}, messages);
    EXPECT_EQ(-1, State(1)["configs"]["AutoMaintain"]["AutoRebootDay"].asInt());
    EXPECT_FALSE(State(15)["configs"]["AutoMaintain"]["AutoRebootEnable"].asBool());
    // The day choices: Sunday 0 to Everyday 7, and the ninth, 8, no day at all.
    CSFComboBox* day = page->GetSysTab()->GetDayCombo();
    EXPECT_EQ(9, day->GetCount());
    for (const auto& choice : std::vector<std::pair<int, int>>{{0, 0}, {7, 7}, {8, -1}}) {
        day->SetCurSel(choice.first);
        int32_t plan[4] = {};
        page->GetSysTab()->GetAutoRebootParam(plan);
        EXPECT_EQ(choice.second, plan[1]) << choice.first;
    }
    day->SetCurSel(0);

    // Time and server address from their tabs.
    page->GetSysTab()->SelectTab(1);
    Press(CSysTabEventImp::ID_SYNC_PC);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(15));
    // Door stations take no server address.
    page->GetSysTab()->SelectTab(2);
    page->GetSysTab()->GetServerAddressEdit()->SetWindowTextW(u"127.0.0.9");
    page->GetSysTab()->GetServerPortEdit()->SetWindowTextW(u"5060");
    messages.clear();
    Press(CSysTabEventImp::ID_SERVER_OK);
    EXPECT_EQ(std::vector<std::string>{"Not Support Yet."}, messages);
    Tree()->SetCheck(Item(15), 0);
    page->GetSysTab()->GetServerPortEdit()->SetWindowTextW(u"99999");
    messages.clear();
    Press(CSysTabEventImp::ID_SERVER_OK);
    EXPECT_EQ(std::vector<std::string>{"Invalid IP address or port."}, messages);
    page->GetSysTab()->GetServerPortEdit()->SetWindowTextW(u"5060");
    Press(CSysTabEventImp::ID_SERVER_OK);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(13));
}

TEST_F(SysConfigPage, TwelveCamerasAndAFactoryDefault)
{
    std::vector<FleetDevice> cameras;
    for (int n = 1; n <= 12; ++n)
        cameras.push_back({n, "IPC"});
    List(cameras);
    for (int n = 1; n <= 12; ++n)
        Tree()->SetCheck(Item(n), 1);
    Press(CSysTabEventImp::ID_FACTORY_DEFAULT);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(1, Result(n)) << n;
        EXPECT_EQ(1, State(n)["restores"].asInt()) << n;
    }
    EXPECT_EQ(0, page->GetConfigStatus());
}

TEST_F(SysConfigPage, ExportAndImportPackages)
{
    QTemporaryDir dir;
    List({{1, "IPC"}, {13, "NVR"}});
    Check({1, 13});
    chosenFile = QDir(dir.path()).filePath("packages").toStdU16String();
    Press(CSysTabEventImp::ID_EXPORT);
    const std::string listPath = QDir(dir.path()).filePath("packages.csv").toStdString();
    std::vector<PackConfigItemPtr> rows;
    ASSERT_TRUE(CPackConfigCsvFile(listPath).ReadPackConfigList(rows));
    EXPECT_EQ(2u, rows.size());

    chosenFile = QString::fromStdString(listPath).toStdU16String();
    messages.clear();
    Press(CSysTabEventImp::ID_IMPORT);
    EXPECT_EQ(std::vector<std::string>{"Are you sure to apply package config?"}, messages);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(13));
    EXPECT_EQ(1, State(13)["reboots"].asInt()) << "recorders restart after an import";

    chosenFile = QDir(dir.path()).filePath("none.csv").toStdU16String();
    messages.clear();
    Press(CSysTabEventImp::ID_IMPORT);
    EXPECT_EQ((std::vector<std::string>{"Are you sure to apply package config?",
                                        "Import packconfig failed,maybe template error."}),
              messages);
}

// The user exports over an earlier list: on a full disk or under a kill the
// earlier list stays, or the whole new one is there.
TEST_F(SysConfigPage, ExportOverAnEarlierListKeepsItOrWritesAWholeNewOne)
{
    QTemporaryDir dir;
    List({{1, "IPC"}, {13, "NVR"}});
    Check({1, 13});
    const std::string listPath = QDir(dir.path()).filePath("packages.csv").toStdString();
    chosenFile = QString::fromStdString(listPath).toStdU16String();
    Press(CSysTabEventImp::ID_EXPORT);
    const std::string exported = sectest::ReadFile(listPath);
    ASSERT_NE(std::string::npos, exported.find("NVR")) << exported;
    auto write = [&]() {
        messages.clear();
        Press(CSysTabEventImp::ID_EXPORT);
        return messages.empty() && Result(1) == 1 && Result(13) == 1;
    };
    writerfault::ExpectOldOrNew(listPath, "the user's earlier list\r\n", exported.size(), write,
                                [&](const std::string& text) { return text == exported; });
}

// Each entry of the tab strip, clicked, is the tab shown and shows its own
// fields only.
TEST_F(SysConfigPage, EachTabEntryShowsItsOwnFields)
{
    const std::shared_ptr<CSysTabEventImp> tab = page->GetSysTab();
    // A control not made yet is not shown.
    auto shown = [](auto* control) {
        QWidget* widget = dynamic_cast<QWidget*>(control);
        return widget && widget->isVisible();
    };
    const struct
    {
        int radio, tab;
        bool reboot, server, face;
    } entries[] = {{CSysTabEventImp::ID_TAB_SERVER, CSysTabEventImp::kServerTab, false, true, false},
                   {CSysTabEventImp::ID_TAB_FACE, CSysTabEventImp::kFaceTab, false, false, true},
                   {CSysTabEventImp::ID_TAB_TIME, CSysTabEventImp::kTimeTab, false, false, false},
                   {CSysTabEventImp::ID_TAB_PASSWORD, CSysTabEventImp::kPasswordTab, false, false, false},
                   {CSysTabEventImp::ID_TAB_REBOOT, CSysTabEventImp::kRebootTab, true, false, false}};
    for (const auto& e : entries) {
        tab->GetTabRadio(e.tab)->SetCheck(1);
        tab->RADIO_OnClicked(1, e.radio, POINT{0, 0});
        QApplication::processEvents();
        EXPECT_EQ(e.tab, tab->GetCurrentTab()) << e.radio;
        EXPECT_EQ(e.reboot, shown(tab->GetAutoRebootCheck())) << e.radio;
        EXPECT_EQ(e.server, shown(tab->GetServerAddressEdit())) << e.radio;
        EXPECT_EQ(e.face, shown(tab->GetFaceListEdit())) << e.radio;
    }
}

// The reboot time's field shows up and down arrows beside its text (two
// dashes in their place told the user nothing).
TEST_F(SysConfigPage, RebootTimeShowsItsSpinArrows)
{
    auto* time = dynamic_cast<QDateTimeEdit*>(page->GetSysTab()->GetTimeCtrl());
    ASSERT_TRUE(time);
    ASSERT_TRUE(time->isVisible());
    const QImage shot = time->grab().toImage();
    // The rows of the right-hand buttons that carry ink, in each half.
    auto inkRows = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y) {
            bool ink = false;
            for (int x = shot.width() - 20; x < shot.width() - 2 && !ink; ++x)
                ink = qGray(shot.pixel(x, y)) < 128;
            rows += ink ? 1 : 0;
        }
        return rows;
    };
    const int h = shot.height();
    EXPECT_GE(inkRows(2, h / 2), 3) << "no up arrow";
    EXPECT_GE(inkRows(h / 2, h - 2), 3) << "no down arrow";
    EXPECT_TRUE(shot.save(QStringLiteral(SHOT_DIR "/sysconfig_reboot_time.png")));
}

// The reboot time wears the time fields' frame, a white field with nothing
// drawn across it between the text and the arrows.
TEST_F(SysConfigPage, RebootTimeWearsTheTimeFieldsFrame)
{
    auto* time = dynamic_cast<QDateTimeEdit*>(page->GetSysTab()->GetTimeCtrl());
    ASSERT_TRUE(time);
    EXPECT_TRUE(time->styleSheet().startsWith(QStringLiteral("QDateTimeEdit { padding: 0 8px; border-image: url(")));
    EXPECT_TRUE(time->styleSheet().contains(QStringLiteral("/bg_time_noal.png);}QDateTimeEdit::up-button {")));
    const QImage shot = time->grab().toImage();
    const int w = shot.width(), h = shot.height();
    ASSERT_GT(w, 100);
    auto near = [](QRgb a, int r, int g, int b) {
        return std::abs(qRed(a) - r) < 24 && std::abs(qGreen(a) - g) < 24 && std::abs(qBlue(a) - b) < 24;
    };
    for (int y = 3; y < h - 3; ++y)
        for (int x = w / 2; x < w - 30; ++x)
            ASSERT_TRUE(near(shot.pixel(x, y), 0xFF, 0xFF, 0xFF)) << x << "," << y;
    // The Auto Reboot row around it, for a look at the page.
    QWidget* around = time->parentWidget();
    ASSERT_TRUE(around);
    const QRect row = time->geometry().adjusted(-200, -40, 120, 40).intersected(around->rect());
    EXPECT_TRUE(around->grab(row).save(QStringLiteral(SHOT_DIR "/sysconfig_reboot_row.png")));
}

TEST_F(SysConfigPage, Screenshot)
{
    List({{1, "IPC"}, {2, "IPC"}, {13, "NVR"}, {14, "ACS"}, {15, "ZDO"}, {16, "ZAL"}, {17, "IPC"}});
    page->ExpandDeviceTree();
    Check({1, 2, 13, 17});
    Press(CSysTabEventImp::ID_REBOOT_NOW);
    QApplication::processEvents();
    // The checked devices each carry their result (the off-line one a failure); the others none.
    for (int n : {1, 2, 13})
        EXPECT_EQ(1, Result(n)) << n;
    EXPECT_EQ(59, Result(17));
    for (int n : {14, 15, 16})
        EXPECT_EQ(0, State(n)["reboots"].asInt()) << n;
    EXPECT_EQ(0, page->GetConfigStatus());
    EXPECT_TRUE(windowHolder->grab().save(QStringLiteral(SHOT_DIR "/sysconfig_page.png")));
    page->GetSysTab()->SelectTab(2);
    QApplication::processEvents();
    // The server tab shows its own fields.
    EXPECT_EQ(2, page->GetSysTab()->GetCurrentTab());
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->GetSysTab()->GetServerAddressEdit())->isVisible());
    EXPECT_FALSE(dynamic_cast<QWidget*>(page->GetSysTab()->GetAutoRebootCheck())->isVisible());
    EXPECT_TRUE(windowHolder->grab().save(QStringLiteral(SHOT_DIR "/sysconfig_server.png")));
}

// ---------------------------------------------------------------------------
// GB28181 and certificates, over the certificate fleet.

class SysCertPage : public SysConfigPage
{
protected:
    void SetUp() override
    {
        SysConfigPage::SetUp();
        ASSERT_EQ(1, CorvaLoadFleet(SYSCERT_FLEET));
        CorvaClearCallLog();
    }
    CSysCertPanel* Panel() { return page->GetSysTab()->GetCertPanel(); }
    void PressPanel(int id)
    {
        Panel()->BTN_OnClicked(id);
        loops.RunAll();
        QApplication::processEvents();
    }
    static int Calls(const char* entry)
    {
        int count = 0;
        for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
            CorvaCallLogEntry e;
            if (CorvaGetCallLogEntry(i, &e) && std::string(entry) == e.entry)
                ++count;
        }
        return count;
    }
    // The page's program sets the working folder to its own: the test's files go to a folder of their own.
    std::string Here(const char* name)
    {
        QDir(work.path()).mkpath(name);
        return QDir(work.path()).absoluteFilePath(name).toStdString();
    }
    static void SetText(CSFEditCtrl* edit, const std::string& text)
    {
        edit->SetWindowTextW(QString::fromStdString(text).toStdU16String().c_str());
    }

    QTemporaryDir work;
};

// The certificate entries, and the face and batch entries' controls, are made
// after the page (its first show holds the window less), or at once when
// their tab is chosen first; made either way, they show with their tab only.
TEST_F(SysCertPage, CertificateEntriesFollowThePageAndShowWithTheirTabOnly)
{
    auto edits = [this] { return windowHolder->findChildren<QLineEdit*>().size(); };
    auto shown = [](CSFEditCtrl* edit) { return dynamic_cast<QWidget*>(edit)->isVisible(); };
    const int withoutEntries = edits();
    // The face entry's two edits and the batch entry's password options dialog's one.
    const int tabEdits = 3;
    const int certEdits = 1 + CSysCertPanel::ROW_COUNT;
    const int withEntries = withoutEntries + tabEdits + certEdits;
    // Turns of the loop for up to 5 s (or 50 ms), until done holds.
    auto turns = [](const std::function<bool()>& done, int limitMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < limitMs)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return done();
    };
    // A part per turn of the loop (no turn makes them all), each hidden until
    // the whole panel is laid out.
    auto visibleEdits = [this] {
        int n = 0;
        for (QWidget* control : windowHolder->findChildren<QWidget*>())
            n += control->isVisible() ? 1 : 0;
        return n;
    };
    const int visibleBefore = visibleEdits();
    bool seenPartly = false;
    QElapsedTimer clock;
    clock.start();
    while (edits() != withEntries && clock.elapsed() < 30000) {
        QApplication::processEvents(); // one pass: the timers due now
        seenPartly = seenPartly || (edits() > withoutEntries && edits() < withEntries);
        EXPECT_EQ(visibleBefore, visibleEdits()) << "a part showed before the panel was whole";
        QThread::msleep(1);
    }
    EXPECT_EQ(withEntries, edits());
    EXPECT_TRUE(seenPartly) << "the panel was made in one turn";
    EXPECT_FALSE(shown(Panel()->GetRowEdit(CSysCertPanel::ROW_CA)));
    EXPECT_FALSE(shown(Panel()->GetGB28181PathEdit()));
    page->GetSysTab()->SelectTab(CSysTabEventImp::kCertificateTab);
    EXPECT_TRUE(shown(Panel()->GetRowEdit(CSysCertPanel::ROW_CA)));
    EXPECT_FALSE(shown(Panel()->GetGB28181PathEdit()));

    // Chosen before that: made then, once.
    TearDown();
    SetUp();
    page->GetSysTab()->SelectTab(CSysTabEventImp::kGB28181Tab);
    EXPECT_EQ(withoutEntries + certEdits, edits());
    EXPECT_TRUE(shown(Panel()->GetGB28181PathEdit()));
    EXPECT_FALSE(shown(Panel()->GetRowEdit(CSysCertPanel::ROW_CA)));
    // The rest may take many turns on a loaded machine; then a few more show nothing is made twice.
    turns([&] { return edits() >= withEntries; }, 5000);
    turns([] { return false; }, 50);
    EXPECT_EQ(withEntries, edits()) << "the other entries' parts follow, the certificate entries are not made again";
    // The face entry chosen before its controls were made: made then, and shown.
    TearDown();
    SetUp();
    page->GetSysTab()->SelectTab(3);
    EXPECT_EQ(withoutEntries + tabEdits, edits());
    ASSERT_TRUE(page->GetSysTab()->GetFaceListEdit());
    EXPECT_TRUE(shown(page->GetSysTab()->GetFaceListEdit()));
    page->GetSysTab()->SelectTab(0);
    EXPECT_FALSE(shown(Panel()->GetGB28181PathEdit()));
}

TEST_F(SysCertPage, CertificateControlsLookFinishedAndOperation21RunsFromItsOwnBox)
{
    List({{1, "IPC"}, {2, "IPC"}, {3, "IPC"}});
    page->ExpandDeviceTree();
    Check({1, 2});
    page->GetSysTab()->SelectTab(CSysTabEventImp::kCertificateTab);
    // Operations 21 and 22 read their own boxes: empty, or with no file named, they start nothing.
    const std::vector<std::string> emptyBox{"Path is null.", "Read file data failed."};
    const std::vector<std::string> noFile{"Read file data failed."};
    const struct
    {
        int row, other;
        const char* text;
        const std::vector<std::string>& shown;
    } refused[] = {
        {CSysCertPanel::ROW_CERT_LIST, CSysCertPanel::ROW_REMOTE, "", emptyBox},
        {CSysCertPanel::ROW_CERT_LIST, CSysCertPanel::ROW_REMOTE, " ; ;", noFile},
        {CSysCertPanel::ROW_REMOTE, CSysCertPanel::ROW_CERT_LIST, "", emptyBox},
        {CSysCertPanel::ROW_REMOTE, CSysCertPanel::ROW_CERT_LIST, ";", noFile},
    };
    for (const auto& c : refused) {
        messages.clear();
        SetText(Panel()->GetRowEdit(c.other), "/srv/certs/r.pem");
        SetText(Panel()->GetRowEdit(c.row), c.text);
        PressPanel(Panel()->ActionId(c.row));
        loops.RunAll();
        EXPECT_EQ(c.shown, messages) << c.row << " \"" << c.text << "\"";
        EXPECT_EQ(0, Calls("NetLoginHighSecurity"));
    }
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_REMOTE), "");
    // With files it runs: each device logs in and out and no member reports, so "Fail".
    messages.clear();
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_CERT_LIST), "/srv/certs/list-a.pem;;/srv/certs/list-b.pem");
    PressPanel(Panel()->ActionId(CSysCertPanel::ROW_CERT_LIST));
    loops.RunAll();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(2, Calls("NetLoginHighSecurity"));
    EXPECT_EQ(2, Calls("NetLogout"));
    EXPECT_EQ(0, Calls("NetImportCertificate"));
    EXPECT_EQ(0, Result(1));
    EXPECT_EQ(0, Result(2));
    EXPECT_EQ(0, page->GetConfigStatus());

    page->GetSysTab()->SelectTab(CSysTabEventImp::kCertificateTab);
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_REQUEST), "/srv/requests");
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_CA), "/srv/certs/root-ca.pem");
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_REMOTE), "/srv/certs/a.pem;/srv/certs/b.pem");
    QApplication::processEvents();
    EXPECT_TRUE(windowHolder->grab().save(QStringLiteral(SHOT_DIR "/sysconfig_certificate.png")));
    page->GetSysTab()->SelectTab(CSysTabEventImp::kGB28181Tab);
    SetText(Panel()->GetGB28181PathEdit(), "/srv/GB28181_Templet.xlsx");
    QApplication::processEvents();
    EXPECT_TRUE(windowHolder->grab().save(QStringLiteral(SHOT_DIR "/sysconfig_gb28181.png")));
}

TEST_F(SysCertPage, RequestsAndCertificatesFromTheTab)
{
    List({{1, "IPC"}, {2, "IPC"}, {3, "IPC"}});
    Check({1, 2, 3});
    page->GetSysTab()->SelectTab(CSysTabEventImp::kCertificateTab);
    const std::string folder = Here("requests");
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_REQUEST), folder);
    PressPanel(Panel()->ActionId(CSysCertPanel::ROW_REQUEST));
    ASSERT_EQ(1u, messages.size());
    EXPECT_EQ(0u, messages[0].find("Please confirm whether the checked devices"));
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ(26, Result(3)) << "a hostile device ID names no file";
    const QStringList files = QDir(QString::fromStdString(folder)).entryList(QDir::Files);
    EXPECT_EQ((QStringList{"34020000001320000001_Public_Encryption.csr", "34020000001320000002_Public_Encryption.csr"}),
              files);

    // Files are there now: replacing them needs the user's word.
    messages.clear();
    answers = {1, 2};
    const int requests = Calls("NetExportCertRequest");
    PressPanel(Panel()->ActionId(CSysCertPanel::ROW_REQUEST));
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ("Request files of the same name in this folder will be replaced. Continue?", messages[1]);
    EXPECT_EQ(requests, Calls("NetExportCertRequest"));

    // The private kind chosen in the list: private requests, named so.
    Panel()->GetRequestKindCombo()->SetCurSel(1);
    const std::string privateFolder = Here("private");
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_REQUEST), privateFolder);
    messages.clear();
    PressPanel(Panel()->ActionId(CSysCertPanel::ROW_REQUEST));
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(
        (QStringList{"34020000001320000001_Private_Encryption.csr", "34020000001320000002_Private_Encryption.csr"}),
        QDir(QString::fromStdString(privateFolder)).entryList(QDir::Files));
    EXPECT_NE(std::string::npos,
              sectest::ReadFile(privateFolder + "/34020000001320000001_Private_Encryption.csr").find("/private"));

    // Encryption certificates from a folder, named by their devices.
    const std::string certs = Here("certs");
    for (const char* id : {"34020000001320000001", "34020000001320000002"})
        ASSERT_EQ(
            0, sectest::RunTool({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                 "-nodes", "-keyout", certs + "/" + id + ".key", "-out", certs + "/" + id + ".crt",
                                 "-subj", std::string("/CN=") + id + "_encryption", "-days", "2"}));
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_ENCRYPTION), certs);
    PressPanel(Panel()->ActionId(CSysCertPanel::ROW_ENCRYPTION));
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ(33, Result(3));
    EXPECT_EQ(4, State(2)["certificates"][0]["kind"].asInt());

    // A revocation list reaches every checked device.
    sectest::WriteFile(certs + "/list.crl", "revocation list");
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_CRL), certs + "/list.crl");
    PressPanel(Panel()->ActionId(CSysCertPanel::ROW_CRL));
    for (int n : {1, 2, 3}) {
        EXPECT_EQ(1, Result(n)) << n;
        EXPECT_EQ(15, State(n)["certificates"][n == 3 ? 0 : 1]["size"].asInt()) << n;
    }

    messages.clear();
    SetText(Panel()->GetRowEdit(CSysCertPanel::ROW_ENCRYPTION), certs + "/missing");
    PressPanel(Panel()->ActionId(CSysCertPanel::ROW_ENCRYPTION));
    EXPECT_EQ(std::vector<std::string>{"Analyze Certificate failed."}, messages);
}

TEST_F(SysCertPage, GB28181TemplateIsDownloadedWhereTheUserChooses)
{
    page->GetSysTab()->SelectTab(CSysTabEventImp::kGB28181Tab);
    const std::string dir = Here("templates");
    std::string offered;
    Panel()->SetChooser([&](CSysCertPanel::ChooseKind kind, std::u16string* path) {
        EXPECT_EQ(CSysCertPanel::CHOOSE_TEMPLATE_SAVE, kind);
        *path = QString::fromStdString(offered).toStdU16String();
        return true;
    });
    // The control is on the tab; the name typed without ".xlsx" gets it.
    offered = dir + "/GB28181_Templet";
    messages.clear();
    PressPanel(Panel()->TemplateDownloadId());
    EXPECT_EQ(std::vector<std::string>{"Templet download succeed."}, messages);
    const std::string saved = dir + "/GB28181_Templet.xlsx";
    ASSERT_TRUE(QFile::exists(QString::fromStdString(saved)));
    // It is the template the GB28181 operation reads: its sample row comes back.
    CSaveToExcel book(false);
    ASSERT_TRUE(book.OpenExcel(saved));
    Gb28181TemplateMap rows;
    CGb28181Sheet(book).ReadGB28181Template(rows, true);
    book.CloseExcel();
    EXPECT_EQ(1u, rows.size());

    offered = dir + "/no such folder/GB28181_Templet.xlsx";
    messages.clear();
    PressPanel(Panel()->TemplateDownloadId());
    EXPECT_EQ(std::vector<std::string>{"Templet download failed."}, messages);
}

TEST_F(SysCertPage, GB28181SettingsFromAWorkbookReachBothRecordVersions)
{
    List({{1, "IPC"}, {2, "IPC"}, {3, "IPC"}});
    Check({1, 2, 3});
    page->GetSysTab()->SelectTab(CSysTabEventImp::kGB28181Tab);
    messages.clear();
    PressPanel(Panel()->GB28181ActionId());
    EXPECT_EQ((std::vector<std::string>{"Path is null.", "Read file data failed."}), messages);

    const std::string dir = Here("book");
    sectest::WriteFile(dir + "/not-a-book.xlsx", "plain text");
    SetText(Panel()->GetGB28181PathEdit(), dir + "/not-a-book.xlsx");
    messages.clear();
    PressPanel(Panel()->GB28181ActionId());
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ(0u, messages[0].find("Open Excel failed.")) << messages[0];
    EXPECT_EQ("Read file data failed.", messages[1]);
    EXPECT_EQ(0, Calls("NetLoginHighSecurity"));

    // Columns: A IP, B AllEnable, C.. server 1 (C Enable, D SipSvrId, G DeviceId, H Password), V.. server 2.
    // The third row leaves the second server's device ID empty: it is left out.
    ASSERT_EQ("ok\n", sheettest::RunOpenpyxl(
                          dir, "wb = openpyxl.Workbook()\nws = wb.active\nws.append(['IP'] + ['h'] * 39)\n"
                               "for n in (1, 2, 3):\n"
                               "    r = ws.max_row + 1\n"
                               "    ws.cell(r, 1, '127.0.10.%d' % n)\n"
                               "    ws.cell(r, 2, 'true')\n"
                               "    for col, v in {3: 1, 4: 'SVR1', 7: 'DEV%d' % n, 8: 'Gb-Pass-One', 22: 2,"
                               " 23: 'SVR2', 26: 'DEV%dB' % n if n < 3 else None, 27: 'Gb-Pass-Two'}.items():"
                               " ws.cell(r, col, v)\n"
                               "wb.save('" +
                                   dir + "/book.xlsx')\nprint('ok')\n"));
    SetText(Panel()->GetGB28181PathEdit(), dir + "/book.xlsx");
    sectest::TraceCapture trace;
    messages.clear();
    PressPanel(Panel()->GB28181ActionId());
    EXPECT_TRUE(messages.empty()) << messages.at(0);
    EXPECT_EQ(1, Result(1));
    EXPECT_EQ(1, Result(2));
    EXPECT_EQ("DEV1", State(1)["configs"]["VSP_GAYS"]["deviceId"].asString());
    EXPECT_TRUE(State(1)["configs"]["VSP_GAYS"]["Enable"].asBool());
    const Json::Value servers = State(2)["gb28181Ex"]["servers"];
    EXPECT_EQ("DEV2", servers[0]["deviceId"].asString());
    EXPECT_EQ(2, servers[0]["enable"].asInt());
    EXPECT_EQ("DEV2B", servers[1]["deviceId"].asString());
    EXPECT_EQ(3, servers[1]["enable"].asInt());
    EXPECT_NE(1, Result(3));
    EXPECT_NE("DEV3", State(3)["configs"]["VSP_GAYS"]["deviceId"].asString());
    EXPECT_EQ(0u, page->GetConfigUILogic()->GetGB28181RowCount());
    const std::string log = trace.Text();
    EXPECT_NE(std::string::npos, log.find("127.0.10.1")) << log;
    for (const char* secret : {"Gb-Pass-One", "Gb-Pass-Two"})
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
}

// Opened late on a long list, the tree fills over turns of the loop and ends
// as a tree that took the list in one step: the same devices under the same
// kinds, in the same order, with the checks the user made meanwhile.
TEST_F(SysConfigPage, TreeOpenedLateFillsInPartsAndEndsAsInOneStep)
{
    SysConfigHost host;
    host.parentWindow = windowHolder.get();
    host.deviceList = [this]() { return list; };
    host.messageBox = [](const std::u16string&, const std::u16string&, int) { return 1; };
    std::shared_ptr<CSysConfigEventImp> pages[2] = {CreateSysConfigPage(host, true), CreateSysConfigPage(host, true)};
    slicedpages::PagePair pair;
    pair.rewritesChanges = false; // an item keeps the address it came with
    pair.show = [&](int p, bool shown) { pages[p]->ShowPage(shown ? 1 : 0); };
    pair.rows = [&](int p) { return slicedpages::Rows(dynamic_cast<QWidget*>(pages[p]->GetSysTree()->GetTreeCtrl())); };
    pair.userStep = [&](int p) {
        CSFTreeCtrl* tree = pages[p]->GetSysTree()->GetTreeCtrl();
        void* group = tree->GetChildItem(SFTREE_ROOT);
        ASSERT_NE(group, nullptr);
        tree->SetCheck(tree->GetChildItem(group), 1);
        pages[p]->GetSysTree()->OnItemCheckStateChanged(nullptr, 1);
    };
    slicedpages::ExpectPartsEndAsOneStep(*list, pair);
    EXPECT_EQ(pages[0]->GetSysTab()->GetSelectedCountText(), pages[1]->GetSysTab()->GetSelectedCountText());
    for (auto& p : pages)
        p->ShowPage(0);
}
