// The door-phone project page offscreen over the door-phone fleet: the
// parameters gate the operations, a plan builds the tree, devices found by
// the search appear and bind singly and from a workbook, a run configures
// them with one result per row, and the dialogs check their input.
#include "base/SFFixedText.h"
#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "doorphone/DoorPhoneLookups.h"
#include "excel/WorkbookTemplates.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/DevTypeHelper.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include "support/ProgramAppTestSupport.h"
#include "support/SpreadsheetTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "vdpconfig/VDPTypes.h"
#include "vdpproject/ui/VDPConfigEventImp.h"
#include "widgets/SFQTListCtrl.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using ListHost = SilentDeviceListHost;

struct FleetDevice {
    const char* ip;
    const char* type;
    const char* serial;
    const char* model;
};
const FleetDevice kFleet[] = {
    {"127.43.0.1", "ZDO", "ZDO-FENCE", "ZDO-F10"},   {"127.43.0.2", "ZDO", "ZDO-UNIT1", "ZDO-U20"},
    {"127.43.0.3", "ZDO", "ZDO-UNIT2", "ZDO-U20"},   {"127.43.0.4", "ZDO", "ZDO-VILLA", "ZDO-V30"},
    {"127.43.1.10", "ZDH", "ZDH-B1-01", "ZDH-M70"}, {"127.43.1.11", "ZDH", "ZDH-B1-02", "ZDH-M70"},
    {"127.43.2.10", "ZDH", "ZDH-B2-01", "ZDH-M70"}, {"127.43.2.15", "ZDH", "ZDH-B2-06", "ZDH-M70"},
};

std::string Mac(const std::string& ip)
{
    static const char* const ips[] = {"127.43.0.1",  "127.43.0.2",  "127.43.0.3",  "127.43.0.4",
                                      "127.43.1.10", "127.43.1.11", "127.43.1.12", "127.43.1.13",
                                      "127.43.1.14", "127.43.1.15", "127.43.2.10", "127.43.2.11",
                                      "127.43.2.12", "127.43.2.13", "127.43.2.14", "127.43.2.15"};
    for (int i = 0; i < 16; ++i)
        if (ip == ips[i]) {
            char mac[32];
            std::snprintf(mac, sizeof mac, "02:51:4c:43:00:%02x", i + 1);
            return mac;
        }
    return std::string();
}

Json::Value State(const std::string& ip)
{
    std::vector<char> buffer(1 << 20);
    CorvaGetDeviceState(Mac(ip).c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
    Json::Value v;
    Json::Reader().parse(buffer.data(), v);
    return v;
}

QString Text(CSFEditCtrl* edit)
{
    char16_t buffer[128] = {};
    edit->GetWindowTextW(buffer, 128);
    return QString::fromStdU16String(buffer);
}
void Type(CSFEditCtrl* edit, const char* text) { edit->SetWindowTextW(QString(text).toStdU16String().c_str()); }
QWidget* Widget(void* window) { return static_cast<QWidget*>(window); }

// The contrast of two colours as the accessibility rules count it (1 to 21).
double Contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A user's click: on an item's box, or on its text.
void ClickBox(QTreeWidget* tree, void* item)
{
    tree->scrollToItem(static_cast<QTreeWidgetItem*>(item));
    const QRect rect = tree->visualItemRect(static_cast<QTreeWidgetItem*>(item));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.topLeft() + QPoint(8, rect.height() / 2));
}
void ClickText(QTreeWidget* tree, void* item)
{
    tree->scrollToItem(static_cast<QTreeWidgetItem*>(item));
    const QRect rect = tree->visualItemRect(static_cast<QTreeWidgetItem*>(item));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.topLeft() + QPoint(40, rect.height() / 2));
}
void ClickButton(CSFButton* button) { QTest::mouseClick(dynamic_cast<QPushButton*>(button), Qt::LeftButton); }

} // namespace

class VDPProjectPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramStyledApp("quillon_vdpproject_ui_test");
        NetCleanup();
        ASSERT_EQ(1, CorvaLoadFleet(VDP_PROJECT_FLEET));
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        g_messages.clear();
        g_messageAnswer = 1;
        window.reset(new QWidget);
        window->resize(1300, 760);
        listHost = std::make_shared<ListHost>();
        list = CreateDeviceListUILogic(listHost);
        VDPPageHost host;
        host.parentWindow = window.get();
        host.deviceList = [this]() { return list; };
        host.showResultDetails = [this](const std::string& ip, int op, int code, const std::u16string& note) {
            details.push_back(ip + " " + std::to_string(op) + " " + std::to_string(code) +
                              (note.empty() ? "" : " | " + QString::fromStdU16String(note).toStdString()));
        };
        host.chooseFile = [this](bool, const char16_t*, const char16_t*, QString* path) {
            *path = chosen;
            return !chosen.isEmpty();
        };
        host.runModal = [this](CSFDialog* dialog) {
            Widget(dialog == page->GetParameterDlg()->GetDialog() ? page->GetParameterDlg()->GetUIWnd()
                   : dialog == page->GetFastAddDlg()->GetSFDialog() ? page->GetFastAddDlg()->GetUIWnd()
                                                                     : page->GetModifyRoomDlg()->GetUIWnd())
                ->show();
            QApplication::processEvents();
            const int result = modal ? modal(dialog) : 2;
            return result;
        };
        host.programDir = QStringLiteral(QUILLON_RUNTIME);
        page = CVDPConfigEventImp::CreateInstance(host);
        page->MirrorDeviceList(list, false);
        // No expanding animations: the test's event loop runs no timers.
        dynamic_cast<QTreeWidget*>(page->GetNodeTree()->GetTreeCtrl())->setAnimated(false);
        dynamic_cast<QTreeWidget*>(page->GetDevTree()->GetTreeCtrl())->setAnimated(false);
        RECT rc{0, 0, 1300, 760};
        page->MovePage(&rc);
        page->ShowPage(1);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        page->ShowPage(0);
        page.reset();
        list.reset();
        window.reset();
        NetCleanup();
    }

    // Found by a search, as the device list hands them on.
    void Find(size_t count = sizeof kFleet / sizeof kFleet[0])
    {
        for (size_t i = 0; i < count; ++i)
            FindDevice(kFleet[i], Mac(kFleet[i].ip));
        Pump();
    }
    void FindDevice(const FleetDevice& f, const std::string& mac, int initStatus = 2, int ipVersion = 4)
    {
        {
            DeviceInfoPtr device = MakeDeviceInfo();
            SearchDeviceRecord& r = device->searchRecord;
            r.ipVersion = ipVersion;
            CopyFixedUtf8(r.ip, f.ip);
            r.port = 37777;
            r.webPort = 80;
            CopyFixedUtf8(r.mac, mac);
            CopyFixedUtf8(r.deviceType, f.type);
            CopyFixedUtf8(r.serialNumber, f.serial);
            CopyFixedUtf8(r.detailType, f.model);
            CopyFixedUtf8(r.detailTypeLong, f.model);
            CopyFixedUtf8(r.localAddress, "127.0.0.1");
            r.initStatus = initStatus;
            device->foundBy = 1;
            device->searchSequence = list->GetSearchSequence();
            list->Task_InsertDevice(device);
        }
    }
    void Pump()
    {
        loops.RunAll();
        QApplication::processEvents();
    }
    void ConfirmParameters()
    {
        modal = [this](CSFDialog*) {
            CVDPParameterFileDlg& d = *page->GetParameterDlg();
            Type(d.Edit(VDP_PARAM_ZDO_USER), "admin");
            Type(d.Edit(VDP_PARAM_ZDO_PASSWORD), "Door1234");
            Type(d.Edit(VDP_PARAM_ZDH_USER), "admin");
            Type(d.Edit(VDP_PARAM_ZDH_PASSWORD), "246810");
            d.OnBtnOK();
            return 1;
        };
        page->BTN_OnClicked(VDP_ID_GLOBAL_PARAMETERS);
        modal = nullptr;
    }
    // A plan of two buildings, one unit each, one floor of six rooms, with
    // a fence station, a main unit station per unit and villa stations.
    void BuildTree()
    {
        modal = [this](CSFDialog*) {
            CVDFastAddNodeFileDlg& d = *page->GetFastAddDlg();
            Type(d.Edit(VDP_FAST_BUILDING_COUNT), "2");
            Type(d.Edit(VDP_FAST_ROOM_COUNT), "6");
            d.Box(VDP_FAST_FENCE)->SetCheck(1);
            d.Box(VDP_FAST_UNIT_MAIN)->SetCheck(1);
            d.Box(VDP_FAST_VILLA)->SetCheck(1);
            d.OnBtnOK();
            return 1;
        };
        // The toolbar button as the user clicks it, on the empty tree.
        ClickButton(page->Button(VDP_ID_FAST_ADD));
        modal = nullptr;
        Pump();
    }
    CVDPNodeTree& Tree() { return page->GetNodeTree()->Logic(); }
    IVDPTreeModel& Model() { return page->GetNodeTree()->Model(); }
    VdpItem Node(const QStringList& path)
    {
        VdpItem item = Tree().Root();
        for (const QString& label : path) {
            VdpItem next = nullptr;
            for (int i = 0; i < Model().ChildCount(item) && !next; ++i)
                if (Model().Label(Model().Child(item, i)) == label)
                    next = Model().Child(item, i);
            item = next;
            if (!item)
                return nullptr;
        }
        return item;
    }
    QTreeWidgetItem* DeviceItem(const QString& serial)
    {
        auto* tree = dynamic_cast<QTreeWidget*>(page->GetDevTree()->GetTreeCtrl());
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == serial)
                return *it;
        return nullptr;
    }
    void Bind(const QString& serial, VdpItem node)
    {
        Tree().SetAllNodesCheck(false);
        Model().SetChecked(node, true);
        // A click ticks the device and leaves no other ticked.
        page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem(serial), 1);
        page->GetDevTree()->OnItemClick(DeviceItem(serial), 0);
        page->BTN_OnClicked(VDP_ID_ADD_BIND);
        Pump();
    }
    // The parameters confirmed, the tree planned, the fleet found, and the
    // first unit station, room 1 of building 1 and room 6 of building 2
    // bound; no node left ticked.
    void BindUnitStationAndTwoRooms()
    {
        ConfirmParameters();
        BuildTree();
        Find();
        Bind("ZDO-UNIT1", Node({"Building 1", "Unit 1", "Unit Main Station"}));
        Bind("ZDH-B1-01", Node({"Building 1", "Unit 1", "Floor 1", "Room 1"}));
        Bind("ZDH-B2-06", Node({"Building 2", "Unit 1", "Floor 1", "Room 6"}));
        Tree().SetAllNodesCheck(false);
    }
    int Row(const QString& serial)
    {
        CVDPListCtrlView& l = *page->GetListView();
        for (int row = 0; row < l.GetListCtrl()->GetItemCount(); ++row)
            if (l.Cell(row, VDP_LIST_COLUMN_SERIAL) == serial)
                return row;
        return -1;
    }
    std::string LastMessage() const { return g_messages.empty() ? std::string() : g_messages.back(); }

    TestLoops loops;
    std::unique_ptr<QWidget> window;
    std::shared_ptr<ListHost> listHost;
    std::shared_ptr<CDeviceListUILogic> list;
    std::shared_ptr<CVDPConfigEventImp> page;
    std::function<int(CSFDialog*)> modal;
    std::vector<std::string> details;
    QString chosen;
};

TEST_F(VDPProjectPage, TheParametersGateTheOperationsAndTheDialogChecksItsFields)
{
    // Greyed, the toolbar's buttons say why.
    const int gated[] = {VDP_ID_FAST_ADD,     VDP_ID_ADD_BIND,      VDP_ID_DELETE_NODE,       VDP_ID_BATCH_BIND,
                         VDP_ID_BIND_TEMPLATE, VDP_ID_ALL_BIND_TEMPLATE, VDP_ID_START, VDP_ID_EXPORT};
    for (int id : gated) {
        const QWidget* button = dynamic_cast<QWidget*>(page->Button(id));
        EXPECT_FALSE(button->isEnabled()) << id;
        EXPECT_EQ(button->toolTip(), QStringLiteral("The door-phone global parameters are not set yet.")) << id;
    }
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->Button(VDP_ID_GLOBAL_PARAMETERS))->isEnabled());
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->Button(VDP_ID_GLOBAL_PARAMETERS))->toolTip().isEmpty());
    // The menu still reaches the fast add, which refuses.
    page->GetNodeTree()->Menu_OnAction(VDP_MENU_FAST_ADD);
    EXPECT_EQ(LastMessage(), "Attention: The door-phone global parameters are not set yet.");

    modal = [this](CSFDialog*) {
        CVDPParameterFileDlg& d = *page->GetParameterDlg();
        EXPECT_EQ(Text(d.Edit(VDP_PARAM_CENTER)), QStringLiteral("888888"));
        EXPECT_EQ(Text(d.Edit(VDP_PARAM_PORT)), QStringLiteral("5080"));
        EXPECT_EQ(d.KindBox()->GetCurSel(), 2);
        // Each server kind carries its value (the language's table) as item data.
        const int language = CUIConfigStore::Instance().GetValues().nLanguage;
        EXPECT_EQ(d.KindBox()->GetCount(), GetTextValueTableSize(language));
        for (int k = 0; k < d.KindBox()->GetCount(); ++k)
            EXPECT_EQ(d.KindBox()->GetItemData(k), unsigned(GetTextValueTable(language)[k].value)) << k;
        // 700 wide: two columns of a 120-wide label and a 160 x 30 field, OK centred below.
        EXPECT_EQ(Widget(d.GetUIWnd())->width(), 700);
        auto placed = [](int left, int top, int width, int height) { return QRect(left, top, width, height); };
        const struct {
            QWidget* field;
            QRect place;
        } fields[] = {
            {dynamic_cast<QWidget*>(d.Edit(VDP_PARAM_CENTER)), placed(140, 57, 160, 30)},
            {dynamic_cast<QWidget*>(d.KindBox()), placed(450, 57, 160, 30)},
            {dynamic_cast<QWidget*>(d.Edit(VDP_PARAM_PORT)), placed(450, 97, 160, 30)},
            {dynamic_cast<QWidget*>(d.Edit(VDP_PARAM_ADDRESS)), placed(140, 97, 160, 30)},
        };
        for (const auto& f : fields)
            EXPECT_EQ(f.field->geometry(), f.place) << f.place.x() << "," << f.place.y();
        bool okPlaced = false;
        for (QWidget* child : Widget(d.GetUIWnd())->findChildren<QWidget*>())
            okPlaced = okPlaced || child->geometry() == QRect(310, 330, 78, 34); // its own size
        EXPECT_TRUE(okPlaced);
        // Every label shows its whole text, on two lines where one is too short.
        int labels = 0;
        for (QLabel* label : Widget(d.GetUIWnd())->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->geometry().left() > 330)
                continue;
            ++labels;
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1000),
                                                                  Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
            EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
        }
        EXPECT_GE(labels, 12);
        Widget(d.GetUIWnd())->grab().save(QStringLiteral(SHOT_DIR "/vdp_parameters.png"));
        Type(d.Edit(VDP_PARAM_ADDRESS), "127.43.0.256");
        d.OnBtnOK();
        Type(d.Edit(VDP_PARAM_ADDRESS), "127.43.0.2");
        d.SelectChanged(VDP_PARAM_KIND, 1);
        EXPECT_EQ(Text(d.Edit(VDP_PARAM_PORT)), QStringLiteral("5060"));
        d.KindBox()->SetCurSel(1);
        d.OnBtnOK();
        return 1;
    };
    page->BTN_OnClicked(VDP_ID_GLOBAL_PARAMETERS);
    EXPECT_EQ(g_messages.at(1), "Attention: Invalid server address.");
    EXPECT_TRUE(page->GetParameterDlg()->IsParameterReady());
    EXPECT_EQ(page->GetParameterDlg()->GetParameters().sipServerKind, 1);
    for (int id : gated) {
        const QWidget* button = dynamic_cast<QWidget*>(page->Button(id));
        EXPECT_TRUE(button->isEnabled()) << id;
        EXPECT_TRUE(button->toolTip().isEmpty()) << id;
    }
    // A door station as SIP server: a run needs the fast add's server mode first.
    page->BTN_OnClicked(VDP_ID_START);
    EXPECT_EQ(LastMessage(), "Attention: A door station acts as SIP server: add the nodes without buildings and units.");
}

// The page, its two tree panels, its list and its dialogs place each control
// at its rectangle's size: right and bottom one past the control.
TEST_F(VDPProjectPage, ControlsTakeTheirRectanglesSizes)
{
    auto q = [](auto* control) { return dynamic_cast<QWidget*>(control); };
    QWidget* view = q(page->GetWnd());
    ASSERT_NE(view, nullptr);
    const int W = view->width() - 20, H = view->height() - 20;
    ASSERT_GT(W, 700);
    const int devW = 300, devH = H - 50, nodeW = W - 8 - 308;
    CVDFastAddNodeFileDlg& fast = *page->GetFastAddDlg();
    ASSERT_NE(fast.GetSFDialog(), nullptr);
    CVDPModifyRoomFileDlg& room = *page->GetModifyRoomDlg();
    ASSERT_NE(room.GetSFDialog(), nullptr);
    // The list lays itself out once its tab shows it.
    page->ShowTabPage(1);
    QApplication::processEvents();
    const struct
    {
        const char* name;
        QWidget* control;
        QRect place;
    } rows[] = {
        {"device tree view", q(page->GetDevTree()->GetWnd()), QRect(0, 50, devW, devH)},
        {"node tree view", q(page->GetNodeTree()->GetWnd()), QRect(308, 50, nodeW, H - 50)},
        {"list view", q(page->GetListView()->GetWnd()), QRect(0, 50, W, H - 50)},
        {"VDPFastConfig", q(page->Button(VDP_ID_START)), QRect(W - 83, 8, 75, 30)},
        {"VDPInfoExportExcel", q(page->Button(VDP_ID_EXPORT)), QRect(264, 10, 75, 30)},
        {"list filter", q(page->FilterBox()), QRect(347, 10, 120, 30)},
        {"list search box", q(page->SearchEdit()), QRect(475, 10, 150, 30)},
        {"list search button", q(page->Button(VDP_ID_SEARCH)), QRect(625, 15, 20, 20)},
        {"device tree search box", q(page->GetDevTree()->GetSearchEdit()), QRect(2, 10, devW - 24, 20)},
        {"device tree", q(page->GetDevTree()->GetTreeCtrl()), QRect(0, 40, devW - 1, devH - 41)},
        {"node tree", q(page->GetNodeTree()->GetTreeCtrl()), QRect(0, 40, nodeW - 1, H - 50 - 41)},
        {"list", q(page->GetListView()->GetListCtrl()), QRect(0, 0, W, H - 50)},
        {"fast add: building box", q(fast.Box(VDP_FAST_BUILDING_BOX)), QRect(10, 57, 150, 30)},
        {"fast add: unit box", q(fast.Box(VDP_FAST_UNIT_BOX)), QRect(170, 57, 150, 30)},
        {"fast add: first building", q(fast.Edit(VDP_FAST_BUILDING_START)), QRect(250, 97, 70, 30)},
        {"fast add: rooms", q(fast.Edit(VDP_FAST_ROOM_COUNT)), QRect(385, 217, 60, 30)},
        {"fast add: villa station", q(fast.Box(VDP_FAST_VILLA)), QRect(620, 217, 150, 30)},
        {"modify room: building", q(room.Edit(VDP_ROOM_BUILDING)), QRect(140, 68, 140, 30)},
        {"modify room: room extension", q(room.Edit(VDP_ROOM_EXTENSION)), QRect(140, 188, 140, 30)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(row.control->geometry(), row.place) << row.name;
    }
    // The node buttons: 30 high from (4, 4), at least their widths, 8 apart.
    int x = 4;
    for (int id : {VDP_ID_FAST_ADD, VDP_ID_ADD_BIND, VDP_ID_DELETE_NODE}) {
        const QRect placed = q(page->Button(id))->geometry();
        EXPECT_EQ(QPoint(x, 4), placed.topLeft()) << id;
        EXPECT_EQ(30, placed.height()) << id;
        EXPECT_GE(placed.width(), 75) << id;
        x += placed.width() + 8;
    }
}

// Check All and Uncheck All on a tree with no node say that no node is selected.
TEST_F(VDPProjectPage, CheckAllOnAnEmptyTreeSaysNoNodeIsSelected)
{
    ASSERT_EQ(page->GetNodeTree()->GetNodeCount(nullptr), 0);
    for (int action : {VDP_MENU_SELECT_ALL, VDP_MENU_SELECT_NONE}) {
        g_messages.clear();
        page->GetNodeTree()->Menu_OnAction(action);
        EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: No node is selected."}) << action;
    }
}

// Found devices come through the device list's notice: a hidden page holds
// them and takes them in one step when shown; the list makes no per-device
// call to a page that mirrors it.
TEST_F(VDPProjectPage, FoundDevicesArriveThroughTheListsNotice)
{
    ASSERT_NE(page->GetDeviceIntake(), nullptr);
    page->ShowPage(0);
    const DeviceInfoList before = page->GetDeviceList();
    Find();
    EXPECT_EQ(page->GetDeviceList().size(), before.size());
    EXPECT_TRUE(page->GetDeviceIntake()->HasPending());
    page->ShowPage(1);
    EXPECT_FALSE(page->GetDeviceIntake()->HasPending());
    EXPECT_EQ(page->GetDeviceList().size(), 8u);
    ASSERT_NE(DeviceItem("ZDH-B2-06"), nullptr);

    // A device that leaves the list leaves the page.
    list->RemoveDevicesByMac(QString::fromStdString(Mac("127.43.2.15")).toStdU16String());
    Pump();
    EXPECT_EQ(page->GetDeviceList().size(), 7u);
    EXPECT_EQ(DeviceItem("ZDH-B2-06"), nullptr);

    // Every searched IPv4 door phone comes in, one not initialised too.
    FindDevice({"127.43.1.12", "ZDH", "ZDH-NEW-1", "ZDH-M70"}, Mac("127.43.1.12"), 1);
    FindDevice({"127.43.1.13", "ZDH", "ZDH-SIX-1", "ZDH-M70"}, Mac("127.43.1.13"), 2, 6);
    Pump();
    EXPECT_EQ(page->GetDeviceList().size(), 8u);
    EXPECT_NE(DeviceItem("ZDH-NEW-1"), nullptr);
    EXPECT_EQ(DeviceItem("ZDH-SIX-1"), nullptr);
}

TEST_F(VDPProjectPage, DoorStationRowsCarryATextWebButtonThatOpensTheirPage)
{
    page->ShowPage(0);
    Find();
    page->ShowPage(1);
    // The list shows every device, bound or not.
    page->FilterBox()->SetCurSel(2);
    page->SelectChanged(VDP_ID_EXPORT, 2);
    Pump();
    auto* table = dynamic_cast<QTableWidget*>(page->GetListView()->GetListCtrl());
    ASSERT_NE(table, nullptr);
    std::vector<QUrl> opened;
    CVDPListCtrlView::SetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    // A door station is told by its device kind, also when a re-fill or a
    // re-sort lists it again (here with its type in small letters).
    int stations = 0, monitors = 0;
    auto check = [&]() {
        stations = monitors = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString serial = page->GetListView()->Cell(row, VDP_LIST_COLUMN_SERIAL);
            SCOPED_TRACE(serial.toStdString());
            QWidget* cell = table->cellWidget(row, VDP_LIST_COLUMN_OPERATE);
            const QList<QAbstractButton*> buttons =
                cell ? cell->findChildren<QAbstractButton*>() : QList<QAbstractButton*>();
            if (!serial.startsWith(QStringLiteral("ZDO"))) {
                ++monitors;
                EXPECT_TRUE(buttons.isEmpty());
                continue;
            }
            ++stations;
            ASSERT_EQ(buttons.size(), 1);
            QAbstractButton* web = buttons.front();
            EXPECT_EQ(web->text(), QStringLiteral("Web"));
            EXPECT_EQ(web->size(), QSize(76, 23));
            EXPECT_TRUE(web->icon().isNull());
            opened.clear();
            web->click();
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened.front().host(), page->GetListView()->Cell(row, VDP_LIST_COLUMN_IP));
        }
        EXPECT_EQ(stations, 4);
        EXPECT_EQ(monitors, 4);
    };
    check();
    for (const DeviceInfoPtr& d : page->GetDeviceList())
        if (FixedText(d->searchRecord.deviceType) == "ZDO")
            CopyFixedUtf8(d->searchRecord.deviceType, std::string("zdo"));
    for (int column : {VDP_LIST_COLUMN_IP, VDP_LIST_COLUMN_SERIAL}) {
        SCOPED_TRACE(column);
        page->GetListView()->OnHeaderSort(reinterpret_cast<uintptr_t>(&column), 0);
        Pump();
        check();
    }
    CVDPListCtrlView::SetUrlOpener({});
    EXPECT_GT(stations, 0);
    EXPECT_GT(monitors, 0);
}

TEST_F(VDPProjectPage, FoundDevicesBindSinglyWithTheBindingRules)
{
    ConfirmParameters();
    BuildTree();
    ASSERT_NE(Tree().Root(), nullptr);
    EXPECT_NE(Node({"Fence Station"}), nullptr);
    ASSERT_NE(Node({"Building 2", "Unit 1", "Floor 1", "Room 6", "Villa Station"}), nullptr);
    Find();
    EXPECT_EQ(page->GetDeviceList().size(), 8u);
    ASSERT_NE(DeviceItem("ZDO-FENCE"), nullptr);
    EXPECT_EQ(DeviceItem("ZDO-FENCE")->parent()->parent()->text(0), QStringLiteral("Not bound"));
    EXPECT_EQ(DeviceItem("ZDO-FENCE")->parent()->parent()->parent()->text(0), QStringLiteral("ZDO"));
    // The list shows bound devices: none yet.
    EXPECT_EQ(page->GetListView()->GetListCtrl()->GetItemCount(), 0);

    // A monitor for the fence station is refused: a node of another kind.
    Bind("ZDH-B1-01", Node({"Fence Station"}));
    EXPECT_EQ(LastMessage(), "Attention: This kind of device cannot be bound to the selected node.");
    Bind("ZDO-FENCE", Node({"Fence Station"}));
    Bind("ZDO-UNIT1", Node({"Building 1", "Unit 1", "Unit Main Station"}));
    Bind("ZDO-UNIT2", Node({"Building 2", "Unit 1", "Unit Main Station"}));
    Bind("ZDO-VILLA", Node({"Building 1", "Unit 1", "Floor 1", "Room 1", "Villa Station"}));
    Bind("ZDH-B1-01", Node({"Building 1", "Unit 1", "Floor 1", "Room 1"}));
    // A second monitor for the same room is refused.
    Bind("ZDH-B1-02", Node({"Building 1", "Unit 1", "Floor 1", "Room 1"}));
    EXPECT_EQ(LastMessage(), "Attention: The node already holds a device.");
    // A node only highlighted by a click on its text is no choice: the
    // message says to tick it; a ticked room with a villa station takes the
    // monitor itself.
    Tree().SetAllNodesCheck(false);
    auto* nodes = dynamic_cast<QTreeWidget*>(page->GetNodeTree()->GetTreeCtrl());
    nodes->expandAll();
    QApplication::processEvents();
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B1-02"), 1);
    ClickText(nodes, Node({"Building 1", "Unit 1", "Floor 1", "Room 2"}));
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    EXPECT_EQ(LastMessage(), "Attention: No node that can take the device is ticked: tick the box of one room, room "
                             "extension or door-station node.");
    ClickBox(nodes, Node({"Building 1", "Unit 1", "Floor 1", "Room 2"}));
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B1-02"), 1);
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    Pump();
    EXPECT_EQ(DeviceItem("ZDH-B1-02")->parent()->parent()->text(0), QStringLiteral("Bound"));
    EXPECT_EQ(Model().CheckState(Node({"Building 1", "Unit 1", "Floor 1", "Room 2", "Villa Station"})), 0);
    EXPECT_EQ(DeviceItem("ZDO-FENCE")->parent()->parent()->text(0), QStringLiteral("Bound"));
    // Bound devices read clearly on the white tree; they stay enabled, with
    // no box to tick.
    for (const char* serial : {"ZDO-FENCE", "ZDH-B1-02"}) {
        EXPECT_GE(Contrast(DeviceItem(serial)->foreground(0).color(), Qt::white), 4.5) << serial;
        EXPECT_FALSE(DeviceItem(serial)->isDisabled()) << serial;
        EXPECT_FALSE(DeviceItem(serial)->parent()->isDisabled()) << serial;
        EXPECT_FALSE(DeviceItem(serial)->flags() & Qt::ItemIsUserCheckable) << serial;
    }
    EXPECT_EQ(page->GetListView()->GetListCtrl()->GetItemCount(), 6);
    const int row = Row("ZDH-B1-02");
    ASSERT_GE(row, 0);
    EXPECT_EQ(page->GetListView()->Cell(row, VDP_LIST_COLUMN_NODE), QStringLiteral("1-1-1-2"));
    EXPECT_EQ(page->GetListView()->Cell(Row("ZDO-VILLA"), VDP_LIST_COLUMN_NODE), QStringLiteral("1-1-8021#101"));

    // The association list tab, and a resize that keeps it.
    page->Tab(VDP_ID_TAB_LIST)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_LIST, POINT{0, 0});
    window->resize(1320, 780);
    page->OnSize(0, 1300, 760);
    EXPECT_EQ(page->CurrentTab(), 1);
    EXPECT_TRUE(Widget(page->GetListView()->GetUIWnd())->isVisible());
    QApplication::processEvents();
    window->grab().save(QStringLiteral(SHOT_DIR "/vdp_page_list.png"));
    page->Tab(VDP_ID_TAB_TREE)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_TREE, POINT{0, 0});
    dynamic_cast<QTreeWidget*>(page->GetNodeTree()->GetTreeCtrl())->expandAll();
    QApplication::processEvents();
    window->grab().save(QStringLiteral(SHOT_DIR "/vdp_page_tree.png"));

    // Unbinding by deleting the node: the device is unbound, its node forgotten.
    g_messageAnswer = 1;
    page->OnMenuDeleteNode(Node({"Building 1", "Unit 1", "Floor 1", "Room 2"}));
    Pump();
    EXPECT_EQ(DeviceItem("ZDH-B1-02")->parent()->parent()->text(0), QStringLiteral("Not bound"));
    EXPECT_EQ(page->UILogic().FindDevice("ZDH-B1-02")->doorPhone.node.Get().szRoom[0], 0);
}

// Ticking a node ticks its branch: Bind takes the one node of the ticked
// branch that takes the device, at any level, and refuses two separate
// branches or a branch with several such nodes.
TEST_F(VDPProjectPage, BindTakesTheTopOfTheTickedBranchAndRefusesTwoBranches)
{
    ConfirmParameters();
    BuildTree();
    Find();
    auto* nodes = dynamic_cast<QTreeWidget*>(page->GetNodeTree()->GetTreeCtrl());
    nodes->expandAll();
    QApplication::processEvents();
    const QStringList room3 = {"Building 1", "Unit 1", "Floor 1", "Room 3"};
    const QStringList room5 = {"Building 1", "Unit 1", "Floor 1", "Room 5"};
    const QStringList floor2 = {"Building 2", "Unit 1", "Floor 1"};
    struct Refused {
        const char* name;
        std::vector<QStringList> branches; // each ticked by a click on its box
        std::vector<QStringList> alone;    // ticked without their branch
    } refused[] = {
        {"two rooms", {room3, room5}, {}},
        {"a room and a floor", {room3}, {floor2}},
        {"a room and the station below another", {room3}, {room5 + QStringList{"Villa Station"}}},
    };
    const std::string twoBranches = "Attention: Please select only one node to bind to.";
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.name);
        Tree().SetAllNodesCheck(false);
        for (const QStringList& path : r.branches)
            ClickBox(nodes, Node(path));
        for (const QStringList& path : r.alone)
            Model().SetChecked(Node(path), true);
        page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B1-01"), 1);
        g_messages.clear();
        ClickButton(page->Button(VDP_ID_ADD_BIND));
        Pump();
        EXPECT_EQ(LastMessage(), twoBranches);
        EXPECT_EQ(DeviceItem("ZDH-B1-01")->parent()->parent()->text(0), QStringLiteral("Not bound"));
    }

    // One branch: the room with its villa station ticked by one click takes
    // the monitor; the station below it stays free for a door station.
    Tree().SetAllNodesCheck(false);
    ClickBox(nodes, Node(room3));
    ASSERT_EQ(Model().CheckState(Node(room3 + QStringList{"Villa Station"})), 2);
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B1-01"), 1);
    g_messages.clear();
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    Pump();
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(DeviceItem("ZDH-B1-01")->parent()->parent()->text(0), QStringLiteral("Bound"));
    EXPECT_EQ(page->GetListView()->Cell(Row("ZDH-B1-01"), VDP_LIST_COLUMN_NODE), QStringLiteral("1-1-1-3"));
    Bind("ZDO-VILLA", Node(room3 + QStringList{"Villa Station"}));
    EXPECT_EQ(DeviceItem("ZDO-VILLA")->parent()->parent()->text(0), QStringLiteral("Bound"));

    // A branch whose top takes no device (a floor of six rooms) offers six
    // nodes for a monitor: more than one node, whether or not a device is ticked.
    for (int ticked : {1, 0}) {
        SCOPED_TRACE(ticked);
        Tree().SetAllNodesCheck(false);
        ClickBox(nodes, Node(floor2));
        page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B2-01"), ticked);
        g_messages.clear();
        ClickButton(page->Button(VDP_ID_ADD_BIND));
        Pump();
        EXPECT_EQ(LastMessage(), twoBranches);
        EXPECT_EQ(DeviceItem("ZDH-B2-01")->parent()->parent()->text(0), QStringLiteral("Not bound"));
    }

    // A room ticked, its villa station unticked again: a door station is no
    // device for the room, and the station is not chosen behind the user's back.
    const QStringList villa5 = room5 + QStringList{"Villa Station"};
    Tree().SetAllNodesCheck(false);
    ClickBox(nodes, Node(room5));
    ClickBox(nodes, Node(villa5));
    ASSERT_EQ(Model().CheckState(Node(villa5)), 0);
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B2-01"), 0);
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDO-FENCE"), 1);
    g_messages.clear();
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    Pump();
    EXPECT_EQ(LastMessage(), "Attention: This kind of device cannot be bound to the selected node.");
    EXPECT_EQ(DeviceItem("ZDO-FENCE")->parent()->parent()->text(0), QStringLiteral("Not bound"));
    EXPECT_EQ(Model().ChildCount(Node(villa5)), 0);
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDO-FENCE"), 0);

    // The project, a building or a unit ticked with a unit door station: the
    // fence, the unit stations and the villa stations below are as many
    // choices, whatever level they are on, and nothing is bound.
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B2-01"), 0);
    for (const QStringList& branch : {QStringList{}, QStringList{"Building 2"}, QStringList{"Building 2", "Unit 1"}}) {
        SCOPED_TRACE(branch.join('/').toStdString());
        Tree().SetAllNodesCheck(false);
        ClickBox(nodes, Node(branch));
        page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDO-UNIT2"), 1);
        g_messages.clear();
        ClickButton(page->Button(VDP_ID_ADD_BIND));
        Pump();
        EXPECT_EQ(LastMessage(), twoBranches);
        EXPECT_EQ(DeviceItem("ZDO-UNIT2")->parent()->parent()->text(0), QStringLiteral("Not bound"));
        EXPECT_EQ(Model().ChildCount(Node({"Fence Station"})), 0);
        EXPECT_EQ(Model().ChildCount(Node({"Building 2", "Unit 1", "Unit Main Station"})), 0);
    }

    // The building ticked, its floor unticked again: the unit's main station,
    // two levels down, is the one node left for the door station.
    Tree().SetAllNodesCheck(false);
    ClickBox(nodes, Node({"Building 2"}));
    ClickBox(nodes, Node(floor2));
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDO-UNIT2"), 1);
    g_messages.clear();
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    Pump();
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(DeviceItem("ZDO-UNIT2")->parent()->parent()->text(0), QStringLiteral("Bound"));
    EXPECT_EQ(Model().ChildCount(Node({"Building 2", "Unit 1", "Unit Main Station"})), 1);
    EXPECT_EQ(Model().ChildCount(Node({"Fence Station"})), 0);
}

// A room split into extensions: its box ticks its extensions too, and Bind
// gives a monitor the room's main extension; a door station, which no node
// of the room takes, finds no node that can take it.
TEST_F(VDPProjectPage, ATickedSplitRoomBindsAMonitorToItsMainExtension)
{
    ConfirmParameters();
    modal = [this](CSFDialog*) {
        CVDFastAddNodeFileDlg& d = *page->GetFastAddDlg();
        Type(d.Edit(VDP_FAST_ROOM_COUNT), "2");
        Type(d.Edit(VDP_FAST_ROOMEX_COUNT), "2");
        d.OnBtnOK();
        return 1;
    };
    ClickButton(page->Button(VDP_ID_FAST_ADD));
    modal = nullptr;
    Pump();
    Find();
    auto* nodes = dynamic_cast<QTreeWidget*>(page->GetNodeTree()->GetTreeCtrl());
    nodes->expandAll();
    QApplication::processEvents();
    const QStringList room1 = {"Building 1", "Unit 1", "Floor 1", "Room 1"};
    VdpItem room = Node(room1);
    ASSERT_TRUE(room);
    QStringList extensions;
    for (int i = 0; i < Model().ChildCount(room); ++i)
        extensions << Model().Label(Model().Child(room, i));
    ASSERT_EQ(extensions.size(), 2) << extensions.join(',').toStdString();

    Tree().SetAllNodesCheck(false);
    ClickBox(nodes, room);
    for (int i = 0; i < Model().ChildCount(room); ++i)
        ASSERT_EQ(Model().CheckState(Model().Child(room, i)), 2);
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B1-01"), 1);
    g_messages.clear();
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    Pump();
    EXPECT_EQ(LastMessage(), "");
    EXPECT_EQ(DeviceItem("ZDH-B1-01")->parent()->parent()->text(0), QStringLiteral("Bound"));
    // the first extension is the main one; the other stays free
    EXPECT_EQ(Model().ChildCount(Model().Child(room, 0)), 1);
    EXPECT_EQ(Model().ChildCount(Model().Child(room, 1)), 0);

    const QStringList room2 = {"Building 1", "Unit 1", "Floor 1", "Room 2"};
    Tree().SetAllNodesCheck(false);
    ClickBox(nodes, Node(room2));
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDH-B1-01"), 0);
    page->GetDevTree()->GetTreeCtrl()->SetCheck(DeviceItem("ZDO-VILLA"), 1);
    g_messages.clear();
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    Pump();
    EXPECT_EQ(LastMessage(), "Attention: No node that can take the device is ticked: tick the box of one room, room "
                             "extension or door-station node.");
    EXPECT_EQ(DeviceItem("ZDO-VILLA")->parent()->parent()->text(0), QStringLiteral("Not bound"));

    // A node that takes devices, but not this kind, ticked alone: a node of the wrong kind.
    Tree().SetAllNodesCheck(false);
    VdpItem free = Model().Child(room, 1);
    Model().SetChecked(free, true);
    g_messages.clear();
    ClickButton(page->Button(VDP_ID_ADD_BIND));
    Pump();
    EXPECT_EQ(LastMessage(), "Attention: This kind of device cannot be bound to the selected node.");
    EXPECT_EQ(DeviceItem("ZDO-VILLA")->parent()->parent()->text(0), QStringLiteral("Not bound"));
}

// Batch AddBind refuses a workbook of another kind and the binding template
// without rows, saying so, instead of reporting that nothing is bound.
TEST_F(VDPProjectPage, BatchBindRefusesAnotherKindOfWorkbookAndTheEmptyTemplate)
{
    ConfirmParameters();
    BuildTree();
    Find();
    sectest::TempDir dir;
    const std::string batch = dir / "batch.xlsx", bind = dir / "bind.xlsx";
    ASSERT_TRUE(WriteBatchModeTemplate(batch, nullptr));
    ASSERT_TRUE(WriteBatchBindingTemplate(bind, nullptr));
    const struct
    {
        std::string path;
        const char* message;
    } cases[] = {
        {batch, "Attention: Import device list Failed. The first sheet of the workbook does not start with the titles "
                "of a binding workbook (\"Serial No.\", \"Door Station Kind\", ...): it is not a binding workbook."},
        {bind, "Attention: Import device list Failed. The workbook holds no device rows: fill in one device per row "
               "below the titles, each with its serial number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        chosen = QString::fromStdString(c.path);
        g_messages.clear();
        page->BTN_OnClicked(VDP_ID_BATCH_BIND);
        Pump();
        EXPECT_EQ(g_messages, std::vector<std::string>{c.message});
    }
}

TEST_F(VDPProjectPage, ARunConfiguresTheCheckedBoundDevicesWithOneResultPerRow)
{
    ConfirmParameters();
    BuildTree();
    Find();
    Bind("ZDO-UNIT1", Node({"Building 1", "Unit 1", "Unit Main Station"}));
    Bind("ZDO-VILLA", Node({"Building 1", "Unit 1", "Floor 1", "Room 1", "Villa Station"}));
    Bind("ZDH-B1-01", Node({"Building 1", "Unit 1", "Floor 1", "Room 1"}));
    Bind("ZDH-B2-06", Node({"Building 2", "Unit 1", "Floor 1", "Room 6"})); // another password
    Bind("ZDO-UNIT2", Node({"Building 2", "Unit 1", "Unit Main Station"}));
    CorvaSetDeviceOnline(Mac("127.43.0.3").c_str(), 0); // unit 2 off line
    // The rows are ticked in the association list.
    page->Tab(VDP_ID_TAB_LIST)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_LIST, POINT{0, 0});
    CSFListCtrl* rows = page->GetListView()->GetListCtrl();
    for (int r = 0; r < rows->GetItemCount(); ++r)
        rows->SetCheck(r, 1);
    page->BTN_OnClicked(VDP_ID_START);
    EXPECT_TRUE(page->IsConfiguring());
    Pump();
    EXPECT_FALSE(page->IsConfiguring());
    EXPECT_EQ(LastMessage(),
              "Attention: The door-phone configuration has finished: the Device List shows each device's result.");
    struct Expect {
        const char* serial;
        int code;
    } expected[] = {{"ZDO-UNIT1", 0}, {"ZDO-VILLA", 0}, {"ZDH-B1-01", 0}, {"ZDH-B2-06", 7}, {"ZDO-UNIT2", 6}};
    for (const Expect& e : expected) {
        const int row = Row(e.serial);
        ASSERT_GE(row, 0) << e.serial;
        EXPECT_EQ(static_cast<int>(rows->GetItemData(row, 0)), e.code) << e.serial;
        page->GetListView()->OnButton(VDP_LIST_BUTTON_RESULT, row);
    }
    // The refused login names the account tried and where it is typed, never the password.
    EXPECT_EQ(details.at(3), "127.43.2.15 34 7 | Account tried: \"admin\". This is the account of the Global "
                             "Parameters: type the devices' user name and password there.");
    EXPECT_EQ(details.at(4), "127.43.0.3 34 6"); // off line: no account named
    // An export of the ticked rows leaves the run's results in sight.
    auto* shown = dynamic_cast<CSFQTListCtrl*>(rows);
    ASSERT_NE(shown, nullptr);
    sectest::TempDir dir;
    chosen = QString::fromStdString(dir / "devices.xlsx");
    page->BTN_OnClicked(VDP_ID_EXPORT);
    Pump();
    EXPECT_EQ(LastMessage(), "Attention: Export device list succeed!");
    for (const Expect& e : expected)
        EXPECT_NE(shown->OperateButton(Row(e.serial), VDP_LIST_BUTTON_RESULT), nullptr) << e.serial;
    page->Tab(VDP_ID_TAB_LIST)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_LIST, POINT{0, 0});
    QApplication::processEvents();
    window->grab().save(QStringLiteral(SHOT_DIR "/vdp_page_results.png"));
    EXPECT_EQ(State("127.43.1.10")["configs"]["ZDHNumberInfo"]["ShortNumber"].asString(), "101");
    EXPECT_EQ(State("127.43.0.2")["reboots"].asInt(), 1);
    EXPECT_EQ(State("127.43.0.4")["configs"]["ZDOCall"]["VillaCallZDHNum"].asString(), "101");
}

// The user ticks a node's box: every node and bound device below it is
// ticked (the nodes above stay as they were), and Configure on the building
// tree runs the bound devices ticked there.
TEST_F(VDPProjectPage, ATickedNodeTicksItsBranchAndConfigureRunsTheBoundDevicesBelowIt)
{
    BindUnitStationAndTwoRooms();
    auto* nodes = dynamic_cast<QTreeWidget*>(page->GetNodeTree()->GetTreeCtrl());
    nodes->expandAll();
    QApplication::processEvents();

    ClickBox(nodes, Node({"Building 1"}));
    EXPECT_EQ(Model().CheckState(Node({"Building 1"})), 2);
    EXPECT_EQ(Model().CheckState(Node({"Building 1", "Unit 1", "Floor 1", "Room 3", "Villa Station"})), 2);
    EXPECT_EQ(Model().CheckState(Node({"Building 1", "Unit 1", "Floor 1", "Room 1", "ZDH-B1-01"})), 2);
    EXPECT_EQ(Model().CheckState(Tree().Root()), 0);
    EXPECT_EQ(Model().CheckState(Node({"Building 2", "Unit 1", "Floor 1", "Room 6"})), 0);

    ClickButton(page->Button(VDP_ID_START));
    EXPECT_TRUE(page->IsConfiguring());
    Pump();
    EXPECT_EQ(LastMessage(),
              "Attention: The door-phone configuration has finished: the Device List shows each device's result.");
    CSFListCtrl* rows = page->GetListView()->GetListCtrl();
    for (const char* serial : {"ZDO-UNIT1", "ZDH-B1-01"}) {
        ASSERT_GE(Row(serial), 0) << serial;
        EXPECT_TRUE(rows->IsCheck(Row(serial))) << serial;
        EXPECT_EQ(static_cast<int>(rows->GetItemData(Row(serial), 0)), 0) << serial;
    }
    EXPECT_FALSE(rows->IsCheck(Row("ZDH-B2-06")));
    EXPECT_EQ(State("127.43.1.10")["reboots"].asInt(), 1);
    EXPECT_EQ(State("127.43.2.15")["reboots"].asInt(), 0);
    window->grab().save(QStringLiteral(SHOT_DIR "/vdp_tree_configured.png"));

    // Unticking the building unticks its branch; with nothing ticked there,
    // Configure says what to tick.
    ClickBox(nodes, Node({"Building 1"}));
    EXPECT_EQ(Model().CheckState(Node({"Building 1", "Unit 1", "Floor 1", "Room 1", "ZDH-B1-01"})), 0);
    ClickButton(page->Button(VDP_ID_START));
    EXPECT_EQ(LastMessage(), "Attention: No bound device is ticked: tick the devices (or their nodes) in the tree of "
                             "buildings, or their rows in the Device List.");
}

// A "VDPFastConfig" press that is refused changes nothing: while a run goes
// on, or while the door-station server waits for a plan made for it, the
// rows keep their ticks and the devices of the last run their results, on
// the list tab and on the building-tree tab.
TEST_F(VDPProjectPage, ARefusedConfigurePressKeepsTheTicksAndTheResults)
{
    BindUnitStationAndTwoRooms();
    page->Tab(VDP_ID_TAB_LIST)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_LIST, POINT{0, 0});
    CSFListCtrl* rows = page->GetListView()->GetListCtrl();
    auto* shown = dynamic_cast<CSFQTListCtrl*>(rows);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(rows->GetItemCount(), 3);
    auto tick = [&](const QStringList& serials) {
        for (int r = 0; r < rows->GetItemCount(); ++r)
            rows->SetCheck(r, serials.contains(page->GetListView()->Cell(r, VDP_LIST_COLUMN_SERIAL)) ? 1 : 0);
    };
    auto ticked = [&] {
        QStringList t;
        for (int r = 0; r < rows->GetItemCount(); ++r)
            if (rows->IsCheck(r))
                t << page->GetListView()->Cell(r, VDP_LIST_COLUMN_SERIAL);
        t.sort();
        return t.join(',').toStdString();
    };
    auto results = [&] {
        QStringList t;
        for (int r = 0; r < rows->GetItemCount(); ++r)
            if (shown->OperateButton(r, VDP_LIST_BUTTON_RESULT))
                t << page->GetListView()->Cell(r, VDP_LIST_COLUMN_SERIAL);
        t.sort();
        return t.join(',').toStdString();
    };
    const QStringList all = {"ZDH-B1-01", "ZDH-B2-06", "ZDO-UNIT1"};
    const std::string allRows = "ZDH-B1-01,ZDH-B2-06,ZDO-UNIT1", lastRun = "ZDH-B1-01,ZDO-UNIT1";
    tick({"ZDO-UNIT1", "ZDH-B1-01"});
    page->BTN_OnClicked(VDP_ID_START);
    Pump();
    ASSERT_EQ(results(), lastRun);

    // A second run, of the third row, goes on.
    tick({"ZDH-B2-06"});
    page->BTN_OnClicked(VDP_ID_START);
    ASSERT_TRUE(page->IsConfiguring());
    tick(all);
    g_messages.clear();
    page->BTN_OnClicked(VDP_ID_START);
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Now operating,please wait..."});
    EXPECT_EQ(ticked(), allRows);
    EXPECT_EQ(results(), lastRun);
    // On the building tree: the list keeps its ticks, none of them, too.
    tick({});
    page->Tab(VDP_ID_TAB_TREE)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_TREE, POINT{0, 0});
    auto* nodes = dynamic_cast<QTreeWidget*>(page->GetNodeTree()->GetTreeCtrl());
    nodes->expandAll();
    QApplication::processEvents();
    ClickBox(nodes, Node({"Building 1"}));
    g_messages.clear();
    ClickButton(page->Button(VDP_ID_START));
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Now operating,please wait..."});
    EXPECT_EQ(ticked(), "");
    EXPECT_EQ(results(), lastRun);
    Pump();
    EXPECT_FALSE(page->IsConfiguring());
    EXPECT_EQ(results(), allRows);

    // A door station is now the SIP server, and the tree was planned without it.
    modal = [this](CSFDialog*) {
        CVDPParameterFileDlg& d = *page->GetParameterDlg();
        d.KindBox()->SetCurSel(SIP_SERVER_DOOR_STATION);
        d.OnBtnOK();
        return 1;
    };
    page->BTN_OnClicked(VDP_ID_GLOBAL_PARAMETERS);
    modal = nullptr;
    ASSERT_EQ(page->GetParameterDlg()->GetParameters().sipServerKind, SIP_SERVER_DOOR_STATION);
    for (int tab : {VDP_ID_TAB_TREE, VDP_ID_TAB_LIST}) {
        SCOPED_TRACE(tab);
        page->Tab(tab)->SetCheck(1);
        page->RADIO_OnClicked(1, tab, POINT{0, 0});
        tick({"ZDH-B2-06"});
        g_messages.clear();
        page->BTN_OnClicked(VDP_ID_START);
        EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: A door station acts as SIP server: add the nodes "
                                                       "without buildings and units."});
        EXPECT_FALSE(page->IsConfiguring());
        EXPECT_EQ(ticked(), "ZDH-B2-06");
        EXPECT_EQ(results(), allRows);
    }
}

// The shipped fleet's door phones hold the accounts that the global
// parameters propose: a run with the parameters as first shown logs in.
TEST_F(VDPProjectPage, TheDefaultFleetsDoorPhonesTakeTheProposedAccounts)
{
    ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
    modal = [this](CSFDialog*) {
        page->GetParameterDlg()->OnBtnOK();
        return 1;
    };
    page->BTN_OnClicked(VDP_ID_GLOBAL_PARAMETERS);
    modal = nullptr;
    ASSERT_TRUE(page->GetParameterDlg()->IsParameterReady());
    BuildTree();
    FindDevice({"192.168.2.130", "ZDO", "QV08ZDO1008", "ZDO-O22"}, "02:51:4c:00:02:08");
    FindDevice({"192.168.2.140", "ZDH", "QV10ZDH1010", "ZDH-H54"}, "02:51:4c:00:02:0a");
    Pump();
    Bind("QV08ZDO1008", Node({"Building 1", "Unit 1", "Unit Main Station"}));
    Bind("QV10ZDH1010", Node({"Building 1", "Unit 1", "Floor 1", "Room 1"}));
    CSFListCtrl* rows = page->GetListView()->GetListCtrl();
    ASSERT_EQ(rows->GetItemCount(), 2);
    page->Tab(VDP_ID_TAB_LIST)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_LIST, POINT{0, 0});
    for (int r = 0; r < rows->GetItemCount(); ++r)
        rows->SetCheck(r, 1);
    page->BTN_OnClicked(VDP_ID_START);
    Pump();
    EXPECT_EQ(LastMessage(),
              "Attention: The door-phone configuration has finished: the Device List shows each device's result.");
    for (const char* serial : {"QV08ZDO1008", "QV10ZDH1010"})
        EXPECT_EQ(static_cast<int>(rows->GetItemData(Row(serial), 0)), 0) << serial;
}

TEST_F(VDPProjectPage, BindingTemplateRoundTripBindsInBatch)
{
    ConfirmParameters();
    BuildTree();
    Find();
    sectest::TempDir dir;
    chosen = QString::fromStdString(dir / "binding");
    page->BTN_OnClicked(VDP_ID_BIND_TEMPLATE);
    EXPECT_EQ(LastMessage(), "Attention: The device node in the organization tree is not currently selected");
    page->BTN_OnClicked(VDP_ID_ALL_BIND_TEMPLATE);
    EXPECT_TRUE(page->IsBusy());
    Pump();
    EXPECT_FALSE(page->IsBusy());
    EXPECT_EQ(LastMessage(), "Attention: Export binding info succeed.");
    const std::string path = dir / "binding.xlsx";
    // The user puts serial numbers against the fence station, the first unit
    // station, room 3 of building 2, and room 1 of building 1 with its villa
    // station.
    const std::string script = "import openpyxl\nwb = openpyxl.load_workbook('" + path +
                               "')\nws = wb.worksheets[0]\nfor r in range(2, ws.max_row + 1):\n"
                               "    k, b, room = ws.cell(r, 2).value, ws.cell(r, 4).value, ws.cell(r, 7).value\n"
                               "    if k == 'Fence Station': ws.cell(r, 1).value = 'ZDO-FENCE'\n"
                               "    if k == 'Unit ZDO(Main)' and b == '1': ws.cell(r, 1).value = 'ZDO-UNIT1'\n"
                               "    if k == 'ZDH' and b == '2' and room == '3': ws.cell(r, 1).value = 'ZDH-B2-01'\n"
                               "    if k == 'ZDH' and b == '1' and room == '1': ws.cell(r, 1).value = 'ZDH-B1-01'\n"
                               "    if k == 'Villa Station' and b == '1' and room.endswith('#1'):\n"
                               "        ws.cell(r, 1).value = 'ZDO-VILLA'\n"
                               "print(ws.max_row)\nwb.save('" +
                               path + "')\n";
    // 27 nodes take a device: the fence, two unit stations, twelve rooms and
    // their villa stations; and the header.
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), script), "28\n");
    chosen = QString::fromStdString(path);
    page->BTN_OnClicked(VDP_ID_BATCH_BIND);
    EXPECT_EQ(LastMessage(), "Attention: Batch binding finished.");
    EXPECT_EQ(DeviceItem("ZDO-FENCE")->parent()->parent()->text(0), QStringLiteral("Bound"));
    EXPECT_EQ(page->GetListView()->Cell(Row("ZDH-B2-01"), VDP_LIST_COLUMN_NODE), QStringLiteral("2-1-1-3"));
    EXPECT_EQ(Model().ChildCount(Node({"Building 2", "Unit 1", "Floor 1", "Room 3"})), 2);
    // The villa station keeps its floor: room 1 on floor 1 is its extension 101.
    EXPECT_EQ(page->GetListView()->Cell(Row("ZDO-VILLA"), VDP_LIST_COLUMN_NODE), QStringLiteral("1-1-8021#101"));

    // The project device workbook of the bound devices.
    CSFListCtrl* rows = page->GetListView()->GetListCtrl();
    for (int r = 0; r < rows->GetItemCount(); ++r)
        rows->SetCheck(r, 1);
    chosen = QString::fromStdString(dir / "devices.xlsx");
    page->BTN_OnClicked(VDP_ID_EXPORT);
    Pump();
    EXPECT_EQ(LastMessage(), "Attention: Export device list succeed!");
    EXPECT_EQ(sheettest::RunOpenpyxl(dir.path(), "import openpyxl\nwb = openpyxl.load_workbook('" + (dir / "devices.xlsx") +
                                                     "')\nws = wb.worksheets[1]\nprint(sorted(str(ws.cell(r, 8).value)"
                                                     " for r in range(12, ws.max_row + 1)))\n"),
              "['ZDH-B1-01', 'ZDH-B2-01', 'ZDO-FENCE', 'ZDO-UNIT1', 'ZDO-VILLA']\n");

    // A run calls the room from the villa station, and the room's monitor
    // lists the villa station beside its unit station and the fence.
    page->Tab(VDP_ID_TAB_LIST)->SetCheck(1);
    page->RADIO_OnClicked(1, VDP_ID_TAB_LIST, POINT{0, 0});
    page->BTN_OnClicked(VDP_ID_START);
    Pump();
    EXPECT_EQ(LastMessage(),
              "Attention: The door-phone configuration has finished: the Device List shows each device's result.");
    EXPECT_EQ(State("127.43.0.4")["configs"]["ZDOCall"]["VillaCallZDHNum"].asString(), "101");
    std::vector<std::string> stations;
    const Json::Value list = State("127.43.1.10")["configs"]["ZDOInfo"];
    for (const std::string& name : list.getMemberNames())
        if (list[name]["Enable"].asBool())
            stations.push_back(list[name]["Address"].asString());
    EXPECT_EQ(stations, (std::vector<std::string>{"127.43.0.2", "127.43.0.4", "127.43.0.1"}));
}

TEST_F(VDPProjectPage, TheFastAddAndModifyRoomDialogsCheckTheirInput)
{
    ConfirmParameters();
    modal = [this](CSFDialog*) {
        CVDFastAddNodeFileDlg& d = *page->GetFastAddDlg();
        Widget(d.GetUIWnd())->grab().save(QStringLiteral(SHOT_DIR "/vdp_fast_add.png"));
        Type(d.Edit(VDP_FAST_BUILDING_START), "998");
        Type(d.Edit(VDP_FAST_BUILDING_COUNT), "3");
        d.OnBtnOK();
        Type(d.Edit(VDP_FAST_BUILDING_COUNT), "2");
        Type(d.Edit(VDP_FAST_FLOOR_COUNT), "10");
        Type(d.Edit(VDP_FAST_ROOM_START), "1");
        Type(d.Edit(VDP_FAST_ROOM_COUNT), "999");
        g_messageAnswer = 2; // the length warning dismissed: the dialog stays
        d.OnBtnOK();
        g_messageAnswer = 1;
        Type(d.Edit(VDP_FAST_FLOOR_COUNT), "1");
        Type(d.Edit(VDP_FAST_ROOM_COUNT), "2");
        d.Box(VDP_FAST_UNIT_SUB)->SetCheck(1);
        d.OnBtnOK();
        return 1;
    };
    page->BTN_OnClicked(VDP_ID_FAST_ADD);
    Pump();
    ASSERT_GE(g_messages.size(), 2u);
    EXPECT_EQ(g_messages[g_messages.size() - 2], "Attention: Too many buildings.");
    EXPECT_EQ(g_messages.back(), "Attention: The room number is too long.");
    ASSERT_NE(Node({"Building 998", "Unit 1", "Unit Sub Station"}), nullptr);

    Find();
    VdpItem sub = Node({"Building 999", "Unit 1", "Unit Sub Station"});
    Bind("ZDO-UNIT1", sub);
    Bind("ZDO-UNIT2", sub);
    VdpItem device = Model().Child(sub, 1);
    EXPECT_EQ(Model().Key(device), QStringLiteral("7_ZDO-UNIT2+3_2_8003+3_1+2_999"));
    // The second station's number: typed over, checked, stored in its node.
    modal = [this](CSFDialog*) {
        CVDPModifyRoomFileDlg& d = *page->GetModifyRoomDlg();
        EXPECT_EQ(Text(d.Edit(VDP_ROOM_NUMBER)), QStringLiteral("8003"));
        Widget(d.GetUIWnd())->grab().save(QStringLiteral(SHOT_DIR "/vdp_modify_room.png"));
        Type(d.Edit(VDP_ROOM_NUMBER), "8100");
        d.OnBtnOK();
        Type(d.Edit(VDP_ROOM_NUMBER), "8003");
        d.OnBtnOK();
        Type(d.Edit(VDP_ROOM_NUMBER), "8050");
        d.OnBtnOK();
        return 1;
    };
    page->OnMenuModifyRoom(device);
    EXPECT_EQ(g_messages[g_messages.size() - 2], "Attention: The room number must be 8001 to 8099.");
    EXPECT_EQ(g_messages.back(), "Attention: The room number is unchanged.");
    EXPECT_EQ(Model().Key(device), QStringLiteral("7_ZDO-UNIT2+3_2_8050+3_1+2_999"));
    EXPECT_STREQ(page->UILogic().FindDevice("ZDO-UNIT2")->doorPhone.node.Get().szRoom, "8050");
}

namespace {

using DialogLook = WindowLook;
DialogLook Look(void* window) { return LookOfWindow(Widget(window)); }

// Builds a dialog at once or leaves it to the first call that needs it,
// gives it the case's state, and returns its look.
template <class Dlg, class Page>
DialogLook LookOf(QWidget* parent, bool buildFirst, const std::function<void(Dlg&)>& give,
                  const std::function<CSFDialog*(Dlg&)>& window)
{
    auto dlg = Dlg::CreateInstance(std::weak_ptr<Page>(), parent);
    EXPECT_FALSE(dlg->IsBuilt());
    if (buildFirst) {
        EXPECT_NE(window(*dlg), nullptr);
    }
    give(*dlg);
    EXPECT_NE(window(*dlg), nullptr);
    return Look(dlg->GetUIWnd());
}

template <class Dlg, class Page>
void ExpectLateEqualsEarly(QWidget* parent, const char* name, const std::function<void(Dlg&)>& give,
                           const std::function<CSFDialog*(Dlg&)>& window)
{
    SCOPED_TRACE(name);
    const DialogLook early = LookOf<Dlg, Page>(parent, true, give, window);
    const DialogLook late = LookOf<Dlg, Page>(parent, false, give, window);
    EXPECT_EQ(late.controls, early.controls);
    EXPECT_FALSE(early.picture.isNull());
    EXPECT_TRUE(late.picture == early.picture);
}

} // namespace

// The page's hidden dialogs are built by the first call that needs them; what
// was given before shows in the window exactly as in one built at once.
TEST_F(VDPProjectPage, HiddenDialogsAreBuiltOnFirstNeedAndShowWhatCameBefore)
{
    EXPECT_FALSE(page->GetParameterDlg()->IsBuilt());
    EXPECT_FALSE(page->GetFastAddDlg()->IsBuilt());
    EXPECT_FALSE(page->GetModifyRoomDlg()->IsBuilt());

    using Param = CVDPParameterFileDlg;
    const std::function<CSFDialog*(Param&)> paramWindow = [](Param& d) { return d.GetDialog(); };
    const struct {
        const char* name;
        std::function<void(Param&)> give;
    } paramCases[] = {
        {"nothing", [](Param&) {}},
        {"loaded", [](Param& d) { d.LoadParameters(); }},
        {"kind chosen", [](Param& d) { d.SelectChanged(VDP_PARAM_KIND, 0); }},
        {"port clamped",
         [](Param& d) {
             char16_t port[] = u"99999";
             d.EDIT_OnEnterPressed(VDP_PARAM_PORT, port);
         }},
    };
    for (const auto& c : paramCases)
        ExpectLateEqualsEarly<Param, IVDPParameterPage>(window.get(), c.name, c.give, paramWindow);

    using Fast = CVDFastAddNodeFileDlg;
    const std::function<CSFDialog*(Fast&)> fastWindow = [](Fast& d) { return d.GetSFDialog(); };
    const struct {
        const char* name;
        std::function<void(Fast&)> give;
    } fastCases[] = {
        {"nothing", [](Fast&) {}},
        {"empty tree", [](Fast& d) { d.SetNodeContext(-1, true, false); }},
        {"area level, room extensions locked", [](Fast& d) { d.SetNodeContext(0, false, true); }},
        {"unit level", [](Fast& d) { d.SetNodeContext(2, false, false); }},
        {"floor level", [](Fast& d) { d.SetNodeContext(4, false, false); }},
        {"room level", [](Fast& d) { d.SetNodeContext(5, false, true); }},
        {"station as server",
         [](Fast& d) {
             d.SetNodeContext(-1, true, false);
             d.SetZdoServerMode(true);
             d.SetHasNum(12);
         }},
        {"server mode alone", [](Fast& d) { d.SetZdoServerMode(true); }},
        {"server mode off", [](Fast& d) { d.SetZdoServerMode(false); }},
        {"building box cleared", [](Fast& d) { d.RADIO_OnClicked(0, VDP_FAST_BUILDING_BOX, POINT{}); }},
    };
    for (const auto& c : fastCases)
        ExpectLateEqualsEarly<Fast, IVDPFastAddPage>(window.get(), c.name, c.give, fastWindow);

    using Room = CVDPModifyRoomFileDlg;
    const std::function<CSFDialog*(Room&)> roomWindow = [](Room& d) { return d.GetSFDialog(); };
    const struct {
        const char* name;
        std::function<void(Room&)> give;
    } roomCases[] = {
        {"nothing", [](Room&) {}},
        {"unit sub station", [](Room& d) { d.SetNode(nullptr, "7_ZDO-UNIT2+3_2_8003+3_1+2_999"); }},
        {"villa station", [](Room& d) { d.SetNode(nullptr, "7_ZDO-VILLA+3_4_8004+5_0101+3_1+2_1"); }},
        {"confirm station", [](Room& d) { d.SetNode(nullptr, "7_ZDO-C+3_3_8001+6_201+3_2+2_4"); }},
        {"extension out of range",
         [](Room& d) {
             d.SetNode(nullptr, "7_ZDO-C+3_3_8001+6_201+3_2+2_4");
             char16_t text[] = u"300";
             d.EDIT_OnEnterPressed(VDP_ROOM_EXTENSION, text);
         }},
    };
    for (const auto& c : roomCases)
        ExpectLateEqualsEarly<Room, IVDPModifyRoomPage>(window.get(), c.name, c.give, roomWindow);
}
