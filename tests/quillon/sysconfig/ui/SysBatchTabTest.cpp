// The Batch tab of the system configuration page in the whole main window,
// against the shipped fleet: a workbook written here drives the operations,
// each row's result lands in its column, the user's other cells stay, the done
// message shows, and the device search waits for the batch.
#include "support/ShellTestSupport.h"
#include "support/BatchSheetTestSupport.h"

#include "batchmode/BatchModeLogic.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "corvalink/corvalink.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicestore/DeviceListUILogic.h"
#include "excel/WorkbookTemplates.h"
#include "helper/BatchBusyFlag.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ToolNavigationBarEventImp.h"
#include "pwdconfig/ui/CreatPwdInfoDlg.h"
#include "security/ParamFileCipher.h"
#include "spreadsheet/Spreadsheet.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "base/SFFixedText.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFListCtrl.h"
#include "widgets/SFRadioBox.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <fstream>

namespace {

const char* const kPw = "Vader123456";
using Row = std::vector<std::string>;

Json::Value State(const char* mac)
{
    std::vector<char> buffer(1 << 18);
    CorvaGetDeviceState(mac, buffer.data(), static_cast<uint32_t>(buffer.size()));
    Json::Value value;
    Json::Reader().parse(buffer.data(), value);
    return value;
}

// The shipped fleet's MAC addresses by device address.
Json::Value ShippedMacs()
{
    std::ifstream file(SHIPPED_FLEET);
    Json::Value fleet, macs;
    Json::Reader().parse(file, fleet);
    for (const Json::Value& device : fleet["devices"])
        macs[device["ip"].asString()] = device["mac"];
    return macs;
}

// The key material as the program finds it in its folder: the first skin folder's.
std::string FindShippedSkinFile()
{
    const QStringList skins = QDir(QUILLON_RUNTIME "/Skin").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return skins.isEmpty() ? std::string() : (QUILLON_RUNTIME "/Skin/" + skins.front() + "/nullvalue.png").toStdString();
}

// The twelve initialised devices of the shipped fleet.
const char* const kFleet[12] = {"192.168.1.101", "192.168.1.102", "192.168.1.110", "192.168.1.120",
                                "192.168.1.121", "192.168.2.105", "192.168.2.130", "192.168.2.131",
                                "192.168.2.140", "192.168.2.150", "192.168.2.160", "192.168.2.170"};
const char* const kOffline = "02:51:4c:00:02:0e"; // 192.168.2.170
const int kWrongPassword = 10;                    // 192.168.2.160
const int kOfflineRow = 11;

class SysBatchTab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application makes the program's folder the working folder; the
        // test's files stay in its own.
        static const QString own = QDir::currentPath();
        TestApp();
        EnsureMainLoop();
        EnsureWorkerLoop();
        EndBatch();
        ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
        frame = CreateMainFrame();
        QDir::setCurrent(own);
        page = std::dynamic_pointer_cast<CSysConfigEventImp>(frame->GetPage(PAGE_SYS_CONFIG));
        ASSERT_TRUE(page);
        page->Host().messageBox = [this](const std::u16string& text, const std::u16string&, int type) {
            messages.push_back(QString::fromStdU16String(text).toStdString());
            return type == 1 ? answer : 1;
        };
        page->Host().chooseWorkbook = [this](std::u16string* chosen) {
            *chosen = QString::fromStdString(workbook).toStdU16String();
            return !workbook.empty();
        };
        tab = page->GetSysTab();
        tab->SelectTab(CSysTabEventImp::kBatchTab);
        list = GetProgramDeviceListModule()->GetDeviceListUILogic();
        // The window's first search ends before the batches start.
        PumpWithWorkerUntil([this]() { return !list->IsSearching(); }, 15000);
        workbook = QDir::current().filePath("batch.xlsx").toStdString();
        std::string error;
        ASSERT_TRUE(WriteBatchModeTemplate(workbook, &error)) << error;
    }
    void TearDown() override
    {
        tab.reset();
        page.reset();
        frame.reset();
        QApplication::processEvents();
        EndBatch();
        CorvaResetFleet();
    }
    // Rows from row 2 of a sheet ("#n" is a number), with a note of the user's in column 20.
    void Fill(int sheet, const std::vector<Row>& rows) { batchtest::FillSheet(workbook, sheet, rows); }
    std::string Cell(int sheet, int row, int column) { return batchtest::SheetCell(workbook, sheet, row, column); }
    void Press(int operation) { tab->BTN_OnClicked(CSysTabEventImp::ID_BATCH_FIRST + operation); }
    // Runs loops 1 and 3 until the batch has ended.
    bool Finish()
    {
        return PumpWithWorkerUntil([]() { return !IsBatchRunning(); }, 15000);
    }
    // The device search as its button starts it; the text of the box it shows, if any.
    std::string Search()
    {
        std::string shown;
        OnNextModal([&shown](QWidget* box) {
            for (QLabel* label : box->findChildren<QLabel*>())
                if (label->text().contains("wait"))
                    shown = label->text().toStdString();
            PressKey(box, Qt::Key_Return);
        });
        GetProgramDeviceListModule()->GetListPage()->StartSearch();
        QApplication::processEvents();
        return shown;
    }
    std::vector<Row> FleetRows(const std::function<Row(int, const std::string&)>& tail)
    {
        std::vector<Row> rows;
        for (int i = 0; i < 12; ++i) {
            // The camera at 192.168.2.105 keeps the initial password.
            const std::string password = i == kWrongPassword                         ? "Wrong999999"
                                         : std::string(kFleet[i]) == "192.168.2.105" ? "vader"
                                                                                     : kPw;
            Row row{kFleet[i], "#37777", "vader", password};
            const Row more = tail(i, kFleet[i]);
            row.insert(row.end(), more.begin(), more.end());
            rows.push_back(row);
        }
        return rows;
    }

    std::shared_ptr<CMainFrameEventImp> frame;
    std::shared_ptr<CSysConfigEventImp> page;
    std::shared_ptr<CSysTabEventImp> tab;
    std::shared_ptr<CDeviceListUILogic> list;
    std::vector<std::string> messages;
    std::string workbook;
    int answer = 1;
};

// The device list's password change marks this page when a device of the
// maker's own protocol takes part ("Private", or no vendor and no private
// mark), and only then.
TEST_F(SysBatchTab, PasswordChangeOnAnOwnProtocolDeviceMarksThisPage)
{
    auto listPage = GetProgramDeviceListModule()->GetListPage();
    ASSERT_TRUE(listPage);
    CSFListCtrl* rows = listPage->GetListCtrl();
    // A broadcast search lists the fleet.
    listPage->SetSearchSetting(1, 0, "");
    listPage->StartSearch();
    PumpWithWorkerUntil([&]() { return !list->IsSearching() && rows->GetItemCount() > 0; }, 15000);
    ASSERT_GT(rows->GetItemCount(), 0);
    ASSERT_TRUE(listPage->GetModifyPwdDlg());
    DeviceInfoPtr device = listPage->GetDeviceByRow(0);
    ASSERT_TRUE(device);
    const std::string vendor = FixedText(device->searchRecord.vendor);
    const uint8_t mark = device->searchRecord.privateMark;
    const struct
    {
        const char* vendor;
        uint8_t privateMark;
        bool own;
    } cases[] = {{"Quillon Virtual", 0, false}, {"Private", 3, true}, {"", 0, true}, {"", 1, false},
                 {"private", 0, false}};
    for (const auto& c : cases) {
        for (int r = 0; r < rows->GetItemCount(); ++r)
            rows->SetCheck(r, r == 0 ? 1 : 0);
        CopyFixedUtf8(device->searchRecord.vendor, c.vendor);
        device->searchRecord.privateMark = c.privateMark;
        page->SetOwnProtocolFlag(false);
        listPage->StartModifyPwd();
        EXPECT_EQ(c.own, page->GetOwnProtocolFlag()) << "\"" << c.vendor << "\" " << int(c.privateMark);
        PumpWithWorkerUntil([]() { return false; }, 300);
    }
    CopyFixedUtf8(device->searchRecord.vendor, vendor);
    device->searchRecord.privateMark = mark;
}

TEST_F(SysBatchTab, ModifyIPOverTheFleetWhileTheSearchWaits)
{
    Fill(4, FleetRows([](int i, const std::string&) {
             const std::string subnet = i < 5 ? "192.168.1." : "192.168.2.";
             return Row{subnet + std::to_string(200 + i), "255.255.255.0", subnet + "1"};
         }));
    CorvaSetDeviceOnline(kOffline, 0);
    ASSERT_EQ(0, chmod(workbook.c_str(), 0640));

    Press(BATCH_OP_MODIFY_IP);
    ASSERT_TRUE(IsBatchRunning()); // read and run wait on loop 3
    EXPECT_EQ("Batch Setting,please wait...", Search());
    EXPECT_FALSE(list->IsSearching());
    Press(BATCH_OP_CONFIG_ENCODE);
    EXPECT_EQ(std::vector<std::string>{"Batch Setting,please wait..."}, messages); // a second batch is refused
    messages.clear();

    ASSERT_TRUE(Finish());
    EXPECT_EQ(std::vector<std::string>{"Batch IP Modify done,please check excel."}, messages);
    for (int i = 0; i < 12; ++i) {
        const std::string result = Cell(4, i + 2, 8);
        if (i == kWrongPassword || i == kOfflineRow)
            EXPECT_NE("Setting Success", result) << kFleet[i];
        else
            EXPECT_EQ("Setting Success", result) << kFleet[i];
        EXPECT_FALSE(result.empty()) << kFleet[i];
        EXPECT_EQ("note " + std::to_string(i), Cell(4, i + 2, 20));
        EXPECT_EQ(kFleet[i], Cell(4, i + 2, 1));
    }
    EXPECT_EQ("192.168.1.200", State("02:51:4c:00:01:01")["ip"].asString());
    EXPECT_EQ("192.168.2.160", State("02:51:4c:00:02:0d")["ip"].asString());
    struct stat st
    {};
    ASSERT_EQ(0, stat(workbook.c_str(), &st));
    EXPECT_EQ(0640u, st.st_mode & 0777); // the user's workbook keeps its mode

    // Free again: the search starts.
    EXPECT_EQ("", Search());
    EXPECT_TRUE(list->IsSearching());
    PumpWithWorkerUntil([this]() { return !list->IsSearching(); }, 15000);
}

TEST_F(SysBatchTab, AllowListRowsWithoutRangesAskFirst)
{
    Fill(2, {{"192.168.1.101", "#37777", "vader", kPw, "10.0.0.1", "10.0.0.20"},
             {"192.168.1.102", "#37777", "vader", kPw}});
    answer = 2;
    Press(BATCH_OP_ADD_WHITE_LIST);
    ASSERT_TRUE(Finish());
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos, messages[0].find("switch the allow list"));
    EXPECT_EQ("", Cell(2, 2, 17)); // declined: nothing ran
    EXPECT_EQ(0, State("02:51:4c:00:01:01")["commandRecords"].size());

    messages.clear();
    answer = 1;
    Press(BATCH_OP_ADD_WHITE_LIST);
    ASSERT_TRUE(Finish());
    ASSERT_EQ(2u, messages.size());
    EXPECT_EQ("Add Allow List done,please check excel.", messages[1]);
    EXPECT_EQ("Setting Success", Cell(2, 2, 17));
    EXPECT_EQ("Setting Success", Cell(2, 3, 17));
}

TEST_F(SysBatchTab, CommonConfigurationIsCheckedBeforeItRuns)
{
    // The first case has no description: not one another test left.
    QDir("Config").removeRecursively();
    QDir().mkpath("Config");
    {
        std::ofstream key("key.png", std::ios::binary);
        key << "\x89PNG batch key material";
    }
    SetParamKeyMaterialPath(QDir::current().filePath("key.png").toStdString());
    auto describe = [](const std::string& text) {
        std::ofstream("Config/Transform_0.json") << text;
        ASSERT_TRUE(EncryptF6ConfigFile("Config/Transform.json"));
    };
    std::string error;
    ASSERT_TRUE(WriteBatchModeTemplate(workbook, &error, {"MachineName"})) << error;
    Fill(7, {{"192.168.1.101", "#37777", "vader", kPw, "Cam A"}, {"192.168.1.102", "#37777", "vader", kPw, "Cam B"}});

    struct Case
    {
        const char* description; // null: no file
        int answer;
        std::vector<std::string> shown;
        const char* name; // the first camera's name afterwards
    };
    const std::string fields = R"("keyArray":[{"key":"params#table#MachineName","type":"string"}]}})";
    const std::string head = R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",)"
                             R"("params":{"name":"General",)";
    const std::string plain = head + R"("applymode":false,)" + fields;
    const std::string apply = head + R"("applymode":true,)" + fields;
    const std::string tooMany = head + R"("applymode":false,"keyArray":[)" +
                                std::string(R"({"key":"a","type":"int"},)") + R"({"key":"a","type":"int"},)" +
                                R"({"key":"a","type":"int"},{"key":"a","type":"int"},{"key":"a","type":"int"},)" +
                                R"({"key":"a","type":"int"},{"key":"a","type":"int"},{"key":"a","type":"int"},)" +
                                R"({"key":"a","type":"int"}]}})";
    const std::string machineName = State("02:51:4c:00:01:01")["configs"]["General"]["MachineName"].asString();
    const Case cases[] = {
        {nullptr, 1, {"Failed to load configuration!"}, machineName.c_str()},
        {"[1,2", 1, {"Failed to load configuration!"}, machineName.c_str()},
        {tooMany.c_str(), 1, {"Invalid number of parameters(1-8)!"}, machineName.c_str()},
        {apply.c_str(), 2, {"?"}, machineName.c_str()},
        {plain.c_str(), 1, {"Batch config common F6 done,please check excel."}, "Cam A"},
    };
    for (const Case& c : cases) {
        if (c.description)
            describe(c.description);
        messages.clear();
        answer = c.answer;
        Press(BATCH_OP_COMMON_F6_CONFIG);
        ASSERT_TRUE(Finish());
        ASSERT_EQ(c.shown.size(), messages.size()) << (c.description ? c.description : "none");
        if (c.shown[0] == "?")
            EXPECT_NE(std::string::npos, messages[0].find("first device")) << messages[0];
        else
            EXPECT_EQ(c.shown, messages);
        EXPECT_EQ(c.name, State("02:51:4c:00:01:01")["configs"]["General"]["MachineName"].asString());
    }
    EXPECT_EQ("Cam B", State("02:51:4c:00:01:02")["configs"]["General"]["MachineName"].asString());
    EXPECT_EQ("Setting Success", Cell(7, 2, 6));
    EXPECT_EQ("note 1", Cell(7, 3, 20));
}

// What the program ships: its encrypted description with the key material
// beside it, and the batch template whose common configuration sheet names
// the description's parameters. Filled in, it sets the fleet's time servers;
// an empty cell keeps the device's value.
TEST_F(SysBatchTab, CommonConfigurationFromWhatShipsReachesTheFleet)
{
    QDir().mkpath("Config");
    QFile::remove("Config/Transform_1.json");
    ASSERT_TRUE(QFile::copy(QUILLON_RUNTIME "/Config/Transform_1.json", "Config/Transform_1.json"));
    SetParamKeyMaterialPath(FindShippedSkinFile());
    workbook = QDir::current().filePath("shipped.xlsx").toStdString();
    QFile::remove(QString::fromStdString(workbook));
    ASSERT_TRUE(QFile::copy(QUILLON_RUNTIME "/BatchModeTemplate.xlsx", QString::fromStdString(workbook)));
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(workbook), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    const Row header{"IP", "Port", "User Name", "Password", "Enable", "Address", "Port", "UpdatePeriod", "Result"};
    for (size_t c = 0; c < header.size(); ++c)
        EXPECT_EQ(header[c], Cell(7, 1, static_cast<int>(c) + 1)) << c;

    // Every other row leaves the update period empty.
    Fill(7, FleetRows([](int i, const std::string&) {
             return Row{i % 3 ? "true" : "false", "ntp" + std::to_string(i) + ".site.lan", std::to_string(1230 + i),
                        i % 2 ? "" : std::to_string(40 + i)};
         }));
    Press(BATCH_OP_COMMON_F6_CONFIG);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(std::vector<std::string>{"Batch config common F6 done,please check excel."}, messages);
    const Json::Value macs = ShippedMacs();
    for (int i = 0; i < 12; ++i) {
        const Json::Value ntp = State(macs[kFleet[i]].asCString())["configs"]["NTP"];
        const int period = i % 2 ? 10 : 40 + i; // 10: the fleet's own
        if (i == kWrongPassword) {
            EXPECT_NE("Setting Success", Cell(7, i + 2, 9));
            EXPECT_EQ("time.local", ntp["Address"].asString());
            continue;
        }
        EXPECT_EQ("Setting Success", Cell(7, i + 2, 9)) << kFleet[i];
        EXPECT_EQ(i % 3 != 0, ntp["Enable"].asBool()) << kFleet[i];
        EXPECT_EQ("ntp" + std::to_string(i) + ".site.lan", ntp["Address"].asString()) << kFleet[i];
        EXPECT_EQ(1230 + i, ntp["Port"].asInt()) << kFleet[i];
        EXPECT_EQ(period, ntp["UpdatePeriod"].asInt()) << kFleet[i];
    }
    SetParamKeyMaterialPath("");
}

// The shipped description with a sheet that does not match it: columns
// swapped, or a description that lost a key, refuse the workbook at the
// header cell before any device is touched; a cell its key cannot hold at all
// refuses its row, naming the cell, while the other rows run.
TEST_F(SysBatchTab, CommonConfigurationRefusesASheetThatDoesNotMatchItsKeys)
{
    QDir().mkpath("Config");
    QFile::remove("Config/Transform_1.json");
    ASSERT_TRUE(QFile::copy(QUILLON_RUNTIME "/Config/Transform_1.json", "Config/Transform_1.json"));
    SetParamKeyMaterialPath(FindShippedSkinFile());
    workbook = QDir::current().filePath("shipped.xlsx").toStdString();
    const Json::Value macs = ShippedMacs();
    auto ntp = [&macs](int i) { return State(macs[kFleet[i]].asCString())["configs"]["NTP"]; };
    auto fresh = [this]() {
        QFile::remove(QString::fromStdString(workbook));
        ASSERT_TRUE(QFile::copy(QUILLON_RUNTIME "/BatchModeTemplate.xlsx", QString::fromStdString(workbook)));
        ASSERT_TRUE(
            QFile::setPermissions(QString::fromStdString(workbook), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    };
    auto values = [](int i, const std::string&) {
        return Row{"true", "ntp" + std::to_string(i) + ".site.lan", std::to_string(1230 + i), std::to_string(40 + i)};
    };
    std::vector<Json::Value> before;
    for (int i = 0; i < 12; ++i)
        before.push_back(ntp(i));

    // The port and update period columns swapped, headers and values.
    fresh();
    {
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(workbook));
        book.Sheet(7)->SetText(1, 7, "UpdatePeriod");
        book.Sheet(7)->SetText(1, 8, "Port");
        ASSERT_TRUE(book.SaveAs(workbook));
    }
    Fill(7, FleetRows([&values](int i, const std::string& ip) {
             Row row = values(i, ip);
             std::swap(row[2], row[3]);
             return row;
         }));
    messages.clear();
    Press(BATCH_OP_COMMON_F6_CONFIG);
    ASSERT_TRUE(Finish());
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos,
              messages[0].find("The cell G1 of the sheet Common Config reads \"UpdatePeriod\" where the common "
                               "configuration's parameter \"Port\" belongs"))
        << messages[0];
    EXPECT_NE(std::string::npos, messages[0].find("Enable, Address, Port, UpdatePeriod")) << messages[0];
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(before[i], ntp(i)) << kFleet[i];
        EXPECT_EQ("", Cell(7, i + 2, 9)) << kFleet[i];
    }

    // A description that lost a key meets the template's columns: refused too.
    std::ofstream("key.png", std::ios::binary) << "\x89PNG batch key material";
    SetParamKeyMaterialPath(QDir::current().filePath("key.png").toStdString());
    std::ofstream("Config/Transform_0.json")
        << R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",)"
           R"("params":{"name":"NTP","applymode":false,"keyArray":[)"
           R"({"key":"params#table#Enable","type":"bool"},{"key":"params#table#Address","type":"string"},)"
           R"({"key":"params#table#UpdatePeriod","type":"int"}]}})";
    ASSERT_TRUE(EncryptF6ConfigFile("Config/Transform.json"));
    fresh();
    Fill(7, FleetRows(values));
    messages.clear();
    Press(BATCH_OP_COMMON_F6_CONFIG);
    ASSERT_TRUE(Finish());
    ASSERT_EQ(1u, messages.size());
    EXPECT_NE(std::string::npos,
              messages[0].find("The cell G1 of the sheet Common Config reads \"Port\" where the common "
                               "configuration's parameter \"UpdatePeriod\" belongs"))
        << messages[0];
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(before[i], ntp(i)) << kFleet[i];

    // The shipped sheet: cells their keys cannot hold refuse their rows only.
    QFile::remove("Config/Transform_1.json");
    ASSERT_TRUE(QFile::copy(QUILLON_RUNTIME "/Config/Transform_1.json", "Config/Transform_1.json"));
    SetParamKeyMaterialPath(FindShippedSkinFile());
    fresh();
    Fill(7, FleetRows([&values](int i, const std::string& ip) {
             Row row = values(i, ip);
             const char* const odd[] = {"abc", "x1", "-", "12abc"};
             if (i < 4)
                 row[2] = odd[i]; // port (G)
             if (i == 4 || i == 5)
                 row[0] = i == 4 ? "1" : "yes"; // switch (E)
             if (i == 6)
                 row[3] = "soon"; // update period (H)
             if (i == 7)
                 row[0] = "FALSE";
             return row;
         }));
    messages.clear();
    Press(BATCH_OP_COMMON_F6_CONFIG);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(std::vector<std::string>{"Batch config common F6 done,please check excel."}, messages);
    const struct
    {
        int index;
        const char* shown;
    } refused[] = {
        {0, "The cell G2 holds no number"},
        {1, "The cell G3 holds no number"},
        {2, "The cell G4 holds no number"},
        {4, "The cell E6 holds neither TRUE nor FALSE"},
        {5, "The cell E7 holds neither TRUE nor FALSE"},
        {6, "The cell H8 holds no number"},
    };
    for (const auto& r : refused) {
        EXPECT_EQ(0u, Cell(7, r.index + 2, 9).find(r.shown)) << kFleet[r.index] << ": " << Cell(7, r.index + 2, 9);
        EXPECT_EQ(before[r.index], ntp(r.index)) << kFleet[r.index];
    }
    // "12abc" reads as 12; "FALSE" switches off.
    EXPECT_EQ("Setting Success", Cell(7, 5, 9));
    EXPECT_EQ(12, ntp(3)["Port"].asInt());
    EXPECT_EQ("Setting Success", Cell(7, 9, 9));
    EXPECT_FALSE(ntp(7)["Enable"].asBool());
    EXPECT_EQ("ntp8.site.lan", ntp(8)["Address"].asString());
    SetParamKeyMaterialPath("");
}

// A workbook of another kind (a door-phone project workbook) or one without
// device rows is refused, saying why, by every operation, and nothing runs.
TEST_F(SysBatchTab, EveryOperationRefusesAWorkbookItCannotRun)
{
    // The common configuration reads its sheet only after its description loads.
    QDir().mkpath("Config");
    std::ofstream("key.png", std::ios::binary) << "\x89PNG batch key material";
    SetParamKeyMaterialPath(QDir::current().filePath("key.png").toStdString());
    std::ofstream("Config/Transform_0.json")
        << R"({"method_get":"configManager.getConfig","method_set":"configManager.setConfig",)"
           R"("params":{"name":"General","applymode":false,)"
           R"("keyArray":[{"key":"params#table#MachineName","type":"string"}]}})";
    ASSERT_TRUE(EncryptF6ConfigFile("Config/Transform.json"));

    const std::string project = QDir::current().filePath("project.xlsx").toStdString();
    std::string error;
    ASSERT_TRUE(WriteProjectTemplate(project, false, &error)) << error;
    ASSERT_EQ(0, chmod(project.c_str(), 0644));
    struct stat before
    {};
    ASSERT_EQ(0, stat(project.c_str(), &before));
    const std::string blank = workbook; // the batch template as shipped: headers only
    const struct
    {
        int operation;
        int sheet;
        const char* name;
    } operations[] = {
        {BATCH_OP_MODIFY_IP, 4, "Modify IP"},       {BATCH_OP_CREATE_PWD, 5, "Password"},
        {BATCH_OP_MODIFY_PWD, 5, "Password"},       {BATCH_OP_UPGRADE, 1, "Upgrade"},
        {BATCH_OP_ADD_WHITE_LIST, 2, "Allow List"}, {BATCH_OP_ADD_BLACK_LIST, 3, "Block List"},
        {BATCH_OP_CONFIG_ENCODE, 6, "Encode"},      {BATCH_OP_COMMON_F6_CONFIG, 7, "Common Config"},
    };
    for (const auto& op : operations) {
        const std::string number = std::to_string(op.sheet), quoted = std::string("\"") + op.name + "\"";
        // The project workbook holds two sheets: the first two are not batch sheets, the others are missing.
        const std::string refusal =
            op.sheet <= 2 ? "Sheet " + number + " of the workbook is not the sheet " + quoted + " of this operation"
                          : "The workbook has no sheet " + number + " (" + quoted + ")";
        const struct
        {
            const std::string& path;
            std::string shown;
        } books[] = {
            {project, refusal},
            {blank, "Sheet " + number + " (" + quoted + ") of the workbook holds no device rows"},
        };
        for (const auto& b : books) {
            workbook = b.path;
            messages.clear();
            Press(op.operation);
            ASSERT_TRUE(Finish()) << op.name;
            ASSERT_EQ(1u, messages.size()) << op.name << " " << b.path;
            EXPECT_EQ(0u, messages[0].find(b.shown)) << op.name << ": " << messages[0];
        }
    }
    // Read, never written into: a refused workbook is not saved (nor made owner-only).
    struct stat after
    {};
    ASSERT_EQ(0, stat(project.c_str(), &after));
    EXPECT_EQ(0644u, after.st_mode & 0777);
    EXPECT_EQ(before.st_mtim.tv_sec, after.st_mtim.tv_sec);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
}

TEST_F(SysBatchTab, GeneratedPasswordsThroughTheOptionsDialog)
{
    Fill(5, {{"192.168.1.101", "#37777", "vader", kPw}, {"192.168.1.102", "#37777", "vader", kPw}});
    // Cancel frees the batch; OK writes a password of the chosen length per row.
    for (bool ok : {false, true}) {
        messages.clear();
        OnNextModal([this, ok](QWidget*) {
            auto dlg = tab->GetCreatPwdDlg();
            ASSERT_TRUE(dlg);
            if (!ok)
                return dlg->OnBtnCancel();
            dlg->GetLengthEdit()->SetWindowTextW(u"12");
            for (int id : {1309, 1312}) {
                dlg->GetBox(id)->SetCheck(1);
                dlg->RADIO_OnClicked(1, id, POINT{0, 0});
            }
            dlg->OnBtnOK();
        });
        Press(BATCH_OP_CREATE_PWD);
        ASSERT_TRUE(Finish());
        if (!ok) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ("", Cell(5, 2, 6));
            continue;
        }
        EXPECT_EQ(std::vector<std::string>{"Batch Creat Password done,please check excel."}, messages);
        EXPECT_EQ(12u, Cell(5, 2, 6).size());
        EXPECT_EQ(12u, Cell(5, 3, 6).size());
        EXPECT_NE(Cell(5, 2, 6), Cell(5, 3, 6));
        EXPECT_EQ("note 1", Cell(5, 3, 20));
    }
    // The same dialog opens again with its boxes as they were left: OK at once runs.
    auto kept = tab->GetCreatPwdDlg();
    Fill(5, {{"192.168.1.101", "#37777", "vader", kPw}});
    messages.clear();
    OnNextModal([this, kept](QWidget*) {
        EXPECT_EQ(kept, tab->GetCreatPwdDlg());
        char16_t length[8] = {0};
        tab->GetCreatPwdDlg()->GetLengthEdit()->GetWindowTextW(length, 8);
        EXPECT_EQ(std::u16string(u"8"), length);
        for (int id : {1309, 1312})
            EXPECT_EQ(1, tab->GetCreatPwdDlg()->GetBox(id)->GetCheck()) << id;
        tab->GetCreatPwdDlg()->OnBtnOK();
    });
    Press(BATCH_OP_CREATE_PWD);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(std::vector<std::string>{"Batch Creat Password done,please check excel."}, messages);
    EXPECT_EQ(8u, Cell(5, 2, 6).size());
}

TEST_F(SysBatchTab, PasswordsBlockListAndEncodeFromTheTab)
{
    struct Case
    {
        int operation, sheet, column;
        std::vector<Row> rows;
        const char* done;
    } cases[] = {
        {BATCH_OP_MODIFY_PWD, 5, 11,
         {{"192.168.1.101", "#37777", "vader", kPw, "TRUE", "NewAdmin#123", "FALSE"},
          {"192.168.2.160", "#37777", "vader", "Wrong999999", "TRUE", "NewAdmin#123", "FALSE"}},
         "Batch Modify Password done,please check excel."},
        {BATCH_OP_ADD_BLACK_LIST, 3, 17,
         {{"192.168.1.102", "#37777", "vader", kPw, "10.9.0.1", "10.9.0.2"},
          {"192.168.2.160", "#37777", "vader", "Wrong999999", "10.9.0.1", "10.9.0.2"}},
         "Add Block List done,please check excel."},
        {BATCH_OP_CONFIG_ENCODE, 6, 8,
         {{"192.168.1.120", "#37777", "vader", kPw, "H.264", "true", "#2048"},
          {"192.168.2.160", "#37777", "vader", "Wrong999999", "H.264", "true", "#2048"}},
         "Batch configure encode done,please check excel."},
    };
    for (const Case& c : cases) {
        Fill(c.sheet, c.rows);
        messages.clear();
        Press(c.operation);
        ASSERT_TRUE(Finish());
        EXPECT_EQ(std::vector<std::string>{c.done}, messages);
        EXPECT_EQ("Setting Success", Cell(c.sheet, 2, c.column)) << c.operation;
        EXPECT_NE("Setting Success", Cell(c.sheet, 3, c.column)) << c.operation;
        EXPECT_FALSE(Cell(c.sheet, 3, c.column).empty()) << c.operation;
        EXPECT_EQ("note 1", Cell(c.sheet, 3, 20)) << c.operation;
    }
    int32_t error = 0;
    const int32_t login = NetLogin("192.168.1.101", 37777, "vader", "NewAdmin#123", nullptr, &error);
    EXPECT_NE(0, login);
    NetLogout(login);
    const Json::Value recorder = State("02:51:4c:00:01:05")["configs"];
    for (int ch = 0; ch < 8; ++ch) {
        EXPECT_EQ("H.264", recorder["Encode"][ch]["MainFormat"][0]["Video"]["Compression"].asString()) << ch;
        EXPECT_TRUE(recorder["SmartEncode"][ch]["Enable"].asBool()) << ch;
    }
    EXPECT_EQ(1, State("02:51:4c:00:01:05")["reboots"].asInt());
}

// Closing the program while a batch is under way: the exit waits for the
// batch to write its rows back (the rows it did not reach as not run), shows
// no message, and then closes.
TEST_F(SysBatchTab, QuittingDuringABatchWritesItsRowsBeforeTheProgramEnds)
{
    Fill(5, {{"192.168.1.101", "#37777", "vader", kPw, "TRUE", "NewAdmin#123", "FALSE"},
             {"192.168.1.102", "#37777", "vader", kPw, "TRUE", "NewAdmin#123", "FALSE"}});
    frame->SetExitTimeLimit(60000); // only the batch's report ends the wait
    Press(BATCH_OP_MODIFY_PWD);
    ASSERT_TRUE(IsBatchRunning());
    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_EQ(0, frame->GetExitMap().at(MODULE_BATCH));
    EXPECT_TRUE(PumpWithWorkerUntil([this]() { return frame->IsClosed(); }, 30000));
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_BATCH));
    EXPECT_FALSE(IsBatchRunning());
    EXPECT_TRUE(messages.empty());
    for (int row : {2, 3})
        EXPECT_EQ("Cancel Operation", Cell(5, row, 11)) << row;
    EXPECT_EQ("note 1", Cell(5, 3, 20));
    int32_t error = 0;
    const int32_t login = NetLogin("192.168.1.101", 37777, "vader", kPw, nullptr, &error);
    EXPECT_NE(0, login);
    NetLogout(login);
}

// With no batch running the exit does not wait for one.
TEST_F(SysBatchTab, QuittingWithoutABatchDoesNotWaitForOne)
{
    frame->SetExitTimeLimit(60000);
    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_BATCH));
    EXPECT_TRUE(PumpWithWorkerUntil([this]() { return frame->IsClosed(); }, 30000));
}

TEST_F(SysBatchTab, FirmwareUpgradeFromTheTab)
{
    const std::string package = QDir::current().filePath("fw.bin").toStdString();
    std::ofstream(package) << "PK" << std::string(998, 'x');
    Fill(1, {{"192.168.1.101", "#37777", "vader", kPw, package},
             {"192.168.2.160", "#37777", "vader", "Wrong999999", package}});
    Press(BATCH_OP_UPGRADE);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(std::vector<std::string>{"upgrade done,please check excel."}, messages);
    EXPECT_EQ("Success", Cell(1, 2, 6));
    EXPECT_NE("Success", Cell(1, 3, 6));
    EXPECT_FALSE(Cell(1, 3, 6).empty());
    EXPECT_EQ("note 1", Cell(1, 3, 20));
    EXPECT_EQ(1, CorvaGetUpgradesDone("02:51:4c:00:01:01"));
}

TEST_F(SysBatchTab, Screenshot)
{
    QWidget* window = frame->GetMainWnd();
    dynamic_cast<QAbstractButton*>(frame->GetToolNavigationBar()->GetPageButton(1002))->click();
    ASSERT_EQ(PAGE_SYS_CONFIG, frame->GetCurrentPage());
    tab->SelectTab(CSysTabEventImp::kBatchTab);
    QApplication::processEvents();
    // The batch tab offers each of its operations, and only its own controls.
    EXPECT_EQ(int(CSysTabEventImp::kBatchTab), tab->GetCurrentTab());
    for (int operation = BATCH_OP_MODIFY_IP; operation <= BATCH_OP_COMMON_F6_CONFIG; ++operation) {
        auto* button = dynamic_cast<QWidget*>(tab->GetBatchButton(operation));
        ASSERT_TRUE(button) << operation;
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << operation;
    }
    EXPECT_FALSE(dynamic_cast<QWidget*>(tab->GetAutoRebootCheck())->isVisible());
    EXPECT_TRUE(window->grab().save(QStringLiteral(SHOT_DIR "/sysconfig_batch.png")));
}

} // namespace
