// The project configuration page offscreen over the door-phone fleet on two
// network segments: a project workbook imports into the building tree, the
// template opens from the user's copy, Execute searches on both local
// addresses for ten ticks and configures the ticked devices, each ending
// with its own status, and the exit stops the page's search as module 5.
#include "config/UIConfigStore.h"
#include "devicestore/SearchAccount.h"
#include "excel/WorkbookTemplates.h"
#include "fakes/RecordingMessageBox.h"
#include "helper/DevTypeHelper.h"
#include "quillon/vdpproject/ProjectConfigFixture.h"
#include "spreadsheet/Spreadsheet.h"
#include "support/DesktopOpenerTestSupport.h"
#include "support/LoopTestSupport.h"
#include "support/ProgramAppTestSupport.h"
#include "vdpproject/ui/ProjectConfigEventImp.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace projtest;

namespace {

std::string MacOf(const std::string& ip)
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
    CorvaGetDeviceState(MacOf(ip).c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
    Json::Value v;
    Json::Reader().parse(buffer.data(), v);
    return v;
}

// Item texts of the tree, each indented by its depth.
std::vector<std::string> Outline(QTreeWidget* tree)
{
    std::vector<std::string> lines;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        lines.push_back(std::string(depth * 2, ' ') + (*it)->text(0).toStdString());
    }
    return lines;
}

} // namespace

class ProjectConfigPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramStyledApp("quillon_vdpproject_ui_test");
        NetCleanup();
        ASSERT_EQ(CorvaLoadFleetText(TwoSegmentFleet(VDP_PROJECT_FLEET).c_str()), 1);
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
        SetLocalAddressSource([]() { return std::vector<std::string>{kLocalA, kLocalB}; });
        g_messages.clear();
        window.reset(new QWidget);
        window->resize(1000, 700);
        ProjectPageHost host;
        host.parentWindow = window.get();
        host.stopDeviceSearch = [this]() { ++deviceSearchStops; };
        host.showResultDetails = [this](const std::string& text, int op, int code, const std::u16string& note) {
            details.push_back(text + " " + std::to_string(op) + " " + std::to_string(code) +
                              (note.empty() ? "" : " | " + QString::fromStdU16String(note).toStdString()));
        };
        host.moduleStopped = [this]() { ++moduleStops; };
        host.chooseFile = [this](QString* path) {
            *path = chosen;
            return !chosen.isEmpty();
        };
        host.openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return openWorks;
        };
        host.programDir = QStringLiteral(QUILLON_RUNTIME);
        host.userDataDir = QString::fromStdString(userData.path());
        page = CProjectConfigEventImp::CreateInstance(host);
        page->GetProjectConfigLogic()->SetWaitMs(2000);
        page->GetProjectConfigLogic()->SetSleeper([this](int) {
            // The monitor that goes off line right after taking its new address.
            if (State("127.43.2.12")["ip"].asString() == "127.44.2.12")
                CorvaSetDeviceOnline(MacOf("127.43.2.12").c_str(), 0);
        });
        tree = dynamic_cast<QTreeWidget*>(page->GetProjectTree()->GetTreeCtrl());
        tree->setAnimated(false);
        // The main window never shows the page; the test does.
        RECT rc{0, 0, 1000, 700};
        page->GetWnd()->MoveWindow(&rc);
        page->GetWnd()->ShowWindow(1);
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        page.reset();
        window.reset();
        SetLocalAddressSource(nullptr);
        NetCleanup();
    }
    // The workbook is read on loop 3 behind the wait box.
    void Import()
    {
        chosen = QString::fromStdString(MakeProjectWorkbook(dir, "plan.xlsx"));
        page->BTN_OnClicked(PROJECT_ID_IMPORT);
        EXPECT_TRUE(page->IsWaitShown());
        EXPECT_EQ(page->WaitText(), u"Start Importing, Please Wait!");
        loops.RunAll();
        QApplication::processEvents();
        EXPECT_FALSE(page->IsWaitShown());
    }
    // Runs the search until every device of both segments answered.
    void Search()
    {
        loops.RunSdk();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (page->UILogic().SearchedDevices().size() < 16 && std::chrono::steady_clock::now() < end) {
            loops.RunMain();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::string Status(const char* serial)
    {
        for (const PROJECT_DEVICE_INFO_EX& d : page->UILogic().Devices())
            if (serial == std::string(d.szSN))
                return ProjectDeviceFinished(d) ? std::to_string(d.nConfigResult) : "-";
        return "?";
    }

    TestLoops loops;
    sectest::TempDir dir, userData;
    std::unique_ptr<QWidget> window;
    std::shared_ptr<CProjectConfigEventImp> page;
    QTreeWidget* tree = nullptr;
    QString chosen;
    std::vector<QUrl> opened;
    bool openWorks = true;
    std::vector<std::string> details;
    int deviceSearchStops = 0, moduleStops = 0;
};

// The page and its tree panel place each control at its rectangle's size:
// right and bottom one past the control.
TEST_F(ProjectConfigPage, ControlsTakeTheirRectanglesSizes)
{
    auto q = [](auto* control) { return dynamic_cast<QWidget*>(control); };
    QWidget* view = q(page->GetWnd());
    ASSERT_NE(view, nullptr);
    const int H = view->height() - 20;
    const int bw = CUIConfigStore::Instance().GetValues().nLanguage == 0 ? 108 : 78;
    const int treeW = 400 - 18, treeH = H - 125 - 65;
    const struct
    {
        const char* name;
        QWidget* control;
        QRect place;
    } rows[] = {
        {"tree view", q(page->GetProjectTree()->GetWnd()), QRect(18, 65, treeW, treeH)},
        {"Open Template", q(page->Button(PROJECT_ID_OPEN_TEMPLATE)), QRect(420, 65, bw, 34)},
        {"Import", q(page->Button(PROJECT_ID_IMPORT)), QRect(18, H - 105, bw, 34)},
        {"Execute", q(page->Button(PROJECT_ID_EXECUTE)), QRect(146, H - 105, bw, 34)},
        {"search box", q(page->GetProjectTree()->GetSearchEdit()), QRect(1, 6, treeW - 23, 20)},
        {"tree", q(page->GetProjectTree()->GetTreeCtrl()), QRect(0, 34, treeW - 1, treeH - 35)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(row.control->geometry(), row.place) << row.name;
    }
}

TEST_F(ProjectConfigPage, TemplateOpensFromTheUsersCopy)
{
    page->BTN_OnClicked(PROJECT_ID_OPEN_TEMPLATE);
    const QString copy = QString::fromStdString(userData / (std::string("template/") + kProjectTemplateName));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(copy));
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    // What the user filled in is kept by the next click.
    {
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("filled");
    }
    page->BTN_OnClicked(PROJECT_ID_OPEN_TEMPLATE);
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("filled"));
    EXPECT_TRUE(g_messages.empty());

    // Without a program for it, the message says where the copy is, and that
    // the desktop's opener is missing when it is.
    openWorks = false;
    for (bool opener : {true, false}) {
        g_messages.clear();
        DesktopOpenerOnPath path(opener);
        page->BTN_OnClicked(PROJECT_ID_OPEN_TEMPLATE);
        ASSERT_EQ(g_messages.size(), 1u);
        const std::string missing = opener ? "" : "Nothing on this computer opens files and web pages: the desktop's "
                                                  "opener xdg-open (Debian package xdg-utils) is missing. Install it "
                                                  "and try again: ";
        EXPECT_EQ(g_messages[0], "Attention: Open Template Failed! " + missing + "The template's copy is " +
                                     copy.toStdString() + ": open it with a spreadsheet program.");
    }
    // No folder for the copy (a file stands in its place): it says where the copy was to go.
    g_messages.clear();
    const QString folder = QFileInfo(copy).absolutePath();
    QDir(folder).removeRecursively();
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    page->BTN_OnClicked(PROJECT_ID_OPEN_TEMPLATE);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("Open Template Failed! The template " QUILLON_RUNTIME "/template/" +
                                 std::string(kProjectTemplateName) + " could not be copied to " + copy.toStdString()),
              std::string::npos)
        << g_messages[0];
}

// A page whose controls wait for its first show still imports when asked
// before that: the tree it shows later holds the workbook's devices.
TEST_F(ProjectConfigPage, PageNotYetShownImportsAndShowsTheTreeWhenShown)
{
    ProjectPageHost host;
    host.parentWindow = window.get();
    host.chooseFile = [this](QString* path) {
        *path = chosen;
        return true;
    };
    host.programDir = QStringLiteral(QUILLON_RUNTIME);
    host.userDataDir = QString::fromStdString(userData.path());
    auto later = CProjectConfigEventImp::CreateInstance(host, true);
    QWidget* view = static_cast<QWidget*>(later->GetUIWnd());
    EXPECT_FALSE(later->IsContentsBuilt());
    EXPECT_TRUE(view->findChildren<QWidget*>().isEmpty());

    chosen = QString::fromStdString(MakeProjectWorkbook(dir, "plan.xlsx"));
    later->BTN_OnClicked(PROJECT_ID_IMPORT);
    loops.RunAll();
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("Import device list completed."), std::string::npos);
    EXPECT_EQ(later->UILogic().Devices().size(), Plan().size());

    RECT rc{0, 0, 1000, 700};
    later->GetWnd()->MoveWindow(&rc);
    later->GetWnd()->ShowWindow(1);
    QApplication::processEvents();
    auto* shown = dynamic_cast<QTreeWidget*>(later->GetProjectTree()->GetTreeCtrl());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(Outline(shown).size(), 18u);
    EXPECT_EQ(shown->geometry(), tree->geometry());
    later.reset();
}

// A unit of more door stations than a door station calls is refused with
// the reason and the row, and nothing of the workbook is taken.
TEST_F(ProjectConfigPage, AWorkbookWhoseUnitHoldsTooManyStationsIsRefusedWithItsReason)
{
    const std::string path = dir / "crowded.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(
                  dir.path(),
                  "wb = openpyxl.Workbook()\nws = wb.create_sheet('Project')\nws['A1'] = 'Project'\n"
                  "ws['C3'] = 'Y'\nws['C4'] = 'Y'\nws['C11'] = 'Fence Station'\n"
                  "for i in range(34):\n"
                  "    ws.append([None, None, None, 'ZDO-U', None, None, 'addr', 'U%d' % i, '10.1.0.%d' % (i + 1),"
                  " '255.255.0.0', '10.0.0.1', 80, 'admin', 'pw', '1', '1', str(8001 + i), '/', '/', 'N', '10.9.9.9',"
                  " 'a', 5060, 'b', 'c', 'ZDO', 'd', '', ''])\n"
                  "wb.save('" +
                      path + "')\nprint('ok')\n"),
              "ok\n");
    chosen = QString::fromStdString(path);
    page->BTN_OnClicked(PROJECT_ID_IMPORT);
    loops.RunAll();
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages[0], "Attention: Import device list Failed.  location:row 45 column 16 Row 45: building 1, "
                             "unit 1 holds 34 door stations, but a door station calls at most 32 others. Put the door "
                             "stations into more units.");
    EXPECT_TRUE(page->UILogic().Devices().empty());
    EXPECT_TRUE(Outline(tree).empty());
    EXPECT_FALSE(page->IsOperating());
}

// A workbook of another kind, or the template with no device filled in, is
// refused with the reason and leaves the imported project as it was.
TEST_F(ProjectConfigPage, AWorkbookOfAnotherKindOrWithoutDevicesIsRefusedAndChangesNothing)
{
    Import();
    ASSERT_EQ(page->UILogic().Devices().size(), Plan().size());
    const std::vector<std::string> before = Outline(tree);
    std::string error;
    const std::string single = dir / "single.xlsx", batch = dir / "batch.xlsx", empty = dir / "empty.xlsx";
    {
        spreadsheet::Workbook book;
        book.NewWorkbook("Devices");
        book.Sheet(1)->SetText(1, 1, "IP");
        book.Sheet(1)->SetText(2, 1, "10.0.0.1");
        ASSERT_TRUE(book.SaveAs(single));
    }
    ASSERT_TRUE(WriteBatchModeTemplate(batch, &error)) << error;
    ASSERT_TRUE(WriteProjectTemplate(empty, false, &error)) << error;
    const struct
    {
        std::string path;
        const char* shown;
    } cases[] = {
        {single, "Attention: Import device list Failed. The workbook has no second sheet (\"Project\"): it is not a "
                 "door-phone project workbook."},
        {batch, "Attention: Import device list Failed. The second sheet of the workbook has no header row (row 11, "
                "the titles of the device columns): it is not a door-phone project workbook."},
        {empty, "Attention: Import device list Failed. The workbook holds no device rows: fill in one device per row "
                "below the header (from row 12)."},
    };
    for (const auto& c : cases) {
        g_messages.clear();
        chosen = QString::fromStdString(c.path);
        page->BTN_OnClicked(PROJECT_ID_IMPORT);
        loops.RunAll();
        QApplication::processEvents();
        ASSERT_EQ(g_messages.size(), 1u) << c.path;
        EXPECT_EQ(g_messages[0], c.shown);
        EXPECT_EQ(page->UILogic().Devices().size(), Plan().size()) << c.path;
        EXPECT_EQ(Outline(tree), before) << c.path;
        EXPECT_FALSE(page->IsOperating());
    }
}

// A small workbook whose cells name one long shared text many times is
// refused at its opening, and the message says why.
TEST_F(ProjectConfigPage, AWorkbookWhoseCellsComeToTooMuchTextIsRefusedWithItsReason)
{
    const std::string path = dir / "amplified.xlsx";
    ASSERT_EQ(sheettest::RunOpenpyxl(dir.path(), sheettest::SharedTextWorkbookScript(path, 1 << 20, 257) +
                                                     "print('ok')\n"),
              "ok\n");
    chosen = QString::fromStdString(path);
    page->BTN_OnClicked(PROJECT_ID_IMPORT);
    loops.RunAll();
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("FileName invalid"), std::string::npos) << g_messages[0];
    EXPECT_NE(g_messages[0].find("has cells whose texts come to more than can be opened safely"), std::string::npos)
        << g_messages[0];
    EXPECT_TRUE(page->UILogic().Devices().empty());
    EXPECT_FALSE(page->IsOperating());
}

TEST_F(ProjectConfigPage, ImportBuildsTheTreeAndExecuteConfiguresTheTickedDevices)
{
    page->BTN_OnClicked(PROJECT_ID_EXECUTE);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_NE(g_messages[0].find("Please select one device."), std::string::npos);
    EXPECT_FALSE(page->IsOperating());

    Import();
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_NE(g_messages[1].find("Import device list completed."), std::string::npos);
    // The fence station stands under its project, the others by building,
    // unit and kind.
    EXPECT_EQ(Outline(tree), (std::vector<std::string>{"plan", "  127.44.0.1", "  Building 1", "    Unit 1",
                                                       "      ZDO", "        127.44.0.2", "      ZDH",
                                                       "        127.44.1.10", "        127.44.1.11", "  Building 2",
                                                       "    Unit 1", "      ZDO", "        127.44.0.3", "      ZDH",
                                                       "        127.44.2.10", "        127.44.2.11",
                                                       "        127.44.2.12", "        127.44.9.9"}));
    // A second import of the same workbook keeps one set of its devices.
    Import();
    EXPECT_EQ(page->UILogic().Devices().size(), Plan().size());

    // A filter rebuilds the tree with the matching devices.
    page->FilterProjectTree("127.44.2.");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
    page->FilterProjectTree("");
    EXPECT_EQ(Outline(tree).size(), 18u);

    CSFTreeCtrl* ctrl = page->GetProjectTree()->GetTreeCtrl();
    const std::vector<void*> devices = page->GetProjectTree()->DeviceItems(0);
    ASSERT_EQ(devices.size(), Plan().size());
    for (void* item : devices)
        ctrl->SetCheck(item, 1);
    g_messages.clear();
    page->BTN_OnClicked(PROJECT_ID_EXECUTE);
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(deviceSearchStops, 1);
    EXPECT_TRUE(page->SearchTimer()->isActive());
    EXPECT_EQ(page->SearchTimer()->interval(), 1000);
    // The search shows from its first moment, with the time it takes.
    EXPECT_TRUE(page->IsWaitShown());
    EXPECT_EQ(page->WaitText(), u"Searching for the ticked devices on every local network, please wait... (10 s)");
    Search();
    ASSERT_EQ(page->UILogic().SearchedDevices().size(), 16u);

    // While it runs, the page refuses another import, run or filter.
    page->BTN_OnClicked(PROJECT_ID_IMPORT);
    page->FilterProjectTree("1");
    ASSERT_EQ(g_messages.size(), 2u);
    EXPECT_NE(g_messages[0].find("Operating..."), std::string::npos);
    EXPECT_EQ(Outline(tree).size(), 18u);

    // Nine ticks search on; the tenth ends the search and configures.
    for (int tick = 1; tick < CProjectConfigEventImp::kSearchTicks; ++tick)
        page->SetTime();
    EXPECT_EQ(loops.RunSdk(), 0);
    EXPECT_EQ(page->WaitText(), u"Searching for the ticked devices on every local network, please wait... (1 s)");
    page->SetTime();
    EXPECT_FALSE(page->SearchTimer()->isActive());
    EXPECT_EQ(Status("ZDH-GHOST"), "4");
    EXPECT_EQ(page->WaitText(), u"Configuring the ticked devices, please wait... (0 of 8 done)");
    // This one answered the search but is gone before its turn.
    CorvaSetDeviceOnline(MacOf("127.43.2.11").c_str(), 0);
    loops.RunAll();
    QApplication::processEvents();

    EXPECT_EQ(Status("ZDO-FENCE"), "0");
    EXPECT_EQ(Status("ZDO-UNIT1"), "0");
    EXPECT_EQ(Status("ZDO-UNIT2"), "3"); // wrong password
    EXPECT_EQ(Status("ZDH-B1-01"), "0");
    EXPECT_EQ(Status("ZDH-B1-02"), "0");
    EXPECT_EQ(Status("ZDH-B2-01"), "0");
    EXPECT_EQ(Status("ZDH-B2-02"), "2"); // multicast time-out
    EXPECT_EQ(Status("ZDH-B2-03"), "6"); // off line after the change
    EXPECT_FALSE(page->IsOperating());
    // The end is told, and the wait box goes.
    EXPECT_FALSE(page->IsWaitShown());
    ASSERT_EQ(g_messages.size(), 3u);
    EXPECT_EQ(g_messages[2], "Attention: The configuration has finished: 5 of 9 devices configured, 4 failed. "
                             "Double-click a device to see its result.");
    // Each monitor learned its door stations: its unit's station and the fence station.
    std::vector<std::string> stations;
    const Json::Value list = State("127.43.1.10")["configs"]["ZDOInfo"];
    for (const std::string& name : list.getMemberNames())
        if (list[name]["Enable"].asBool())
            stations.push_back(list[name]["Address"].asString());
    std::sort(stations.begin(), stations.end());
    EXPECT_EQ(stations, (std::vector<std::string>{"127.44.0.1", "127.44.0.2"}));
    // The configured devices moved, the monitor of the second segment among them, and restarted.
    for (const char* ip : {"127.43.0.1", "127.43.0.2", "127.43.1.10", "127.43.2.10"}) {
        const Json::Value s = State(ip);
        EXPECT_EQ(s["ip"].asString().substr(0, 7), "127.44.") << ip;
        EXPECT_EQ(s["reboots"].asInt(), 1) << ip;
    }
    EXPECT_EQ(State("127.43.0.3")["ip"].asString(), "127.43.0.3");

    // A double-click shows the status of a finished device, nothing for a group.
    auto find = [this](const char* text) {
        return static_cast<void*>(tree->findItems(QString::fromLatin1(text), Qt::MatchExactly | Qt::MatchRecursive)
                                      .value(0));
    };
    POINT point{0, 0};
    page->GetProjectTree()->OnItemDbClick(find("127.44.0.3"), point);
    page->GetProjectTree()->OnItemDbClick(find("Building 1"), point);
    // The refused address change names the row's account and where it is typed, never its password.
    EXPECT_EQ(details, std::vector<std::string>{"127.44.0.3 34 3 | Account tried: \"admin\". This is the account "
                                                "of the device's row in the imported project workbook."});
    // Another failure names no account.
    page->GetProjectTree()->OnItemDbClick(find("127.44.2.12"), point);
    EXPECT_EQ(details.back(), "127.44.2.12 34 6");

    window->grab().save(QStringLiteral(SHOT_DIR "/project_config_run.png"));

    // The exit stops the search on loop 3 and reports module 5.
    page->GetProjectConfigLogic()->Stop();
    loops.RunAll();
    EXPECT_EQ(moduleStops, 1);
}
