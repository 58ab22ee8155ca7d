// The batch runs with the device work on its own worker thread and the
// results on the interface thread, as the program runs them: the workbook IP
// and password changes, the batch firmware upgrade, the password change of
// the password page, a system configuration run and a template run. Built
// with ThreadSanitizer by the tsan check, which fails on any race.
#include "../../devinit/FleetTestSupport.h"
#include "../../template/TemplateTestRecords.h"
#include "batchmode/BatchModeUILogic.h"
#include "corvalink/CorvaUpgrade.h"
#include "excel/SaveBatchToExcel.h"
#include "excel/WorkbookTemplates.h"
#include "helper/BatchBusyFlag.h"
#include "helper/DevTypeHelper.h"
#include "pwdconfig/ModifyPwdUILogic.h"
#include "support/BatchSheetTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/ProgramLoopsTestSupport.h"
#include "sysconfig/ConfigUILogic.h"
#include "template/TemplateConfigUILogic.h"
#include "template/TemplateXmlFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <fstream>
#include <mutex>

namespace {

// The default fleet's account; the system configuration's own fleet keeps another.
const char* const kUser = "vader";
const char* const kPw = "Vader123456";
const char* const kFixtureUser = "admin";
const char* const kFixturePw = "Admin123456";

struct App : ::testing::Environment
{
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "program_threads_test";
        static char* argv[] = {name, nullptr};
        app.reset(new QCoreApplication(argc, argv));
    }
    void TearDown() override { app.reset(); }
    std::unique_ptr<QCoreApplication> app;
};
const auto* g_app = ::testing::AddGlobalTestEnvironment(new App);

struct View : IBatchModeView
{
    std::mutex m;
    std::vector<std::u16string> messages;
    void ShowBatchMessage(const std::u16string& text, const std::u16string&) override
    {
        std::lock_guard<std::mutex> lock(m);
        messages.push_back(text);
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> lock(m);
        return messages.size();
    }
};

class ProgramThreadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NetCleanup();
        ASSERT_EQ(CorvaLoadFleet(QUILLON_DEFAULT_FLEET), 1);
        NetInit(nullptr, nullptr);
        EndBatch();
    }
    void TearDown() override
    {
        loops.reset();
        EndBatch();
        NetCleanup();
        CorvaResetFleet();
    }
    std::unique_ptr<ProgramLoops> loops = std::make_unique<ProgramLoops>();
    sectest::TempDir dir;
};

TEST_F(ProgramThreadsTest, WorkbookIpAndPasswordChangesRunOnTheDeviceWorker)
{
    const std::string path = dir / "batch.xlsx";
    std::string error;
    ASSERT_TRUE(WriteBatchModeTemplate(path, &error)) << error;
    batchtest::FillSheet(
        path, 4,
        {{"192.168.1.101", "#37777", kUser, kPw, "192.168.1.201", "255.255.255.0", "192.168.1.1"},
         {"192.168.1.102", "#37777", kUser, "wrong", "192.168.1.202", "255.255.255.0", "192.168.1.1"}});
    batchtest::FillSheet(path, 5,
                         {{"192.168.1.110", "#37777", kUser, kPw, "TRUE", "NewAdmin#1", "FALSE"},
                          {"192.168.1.120", "#37777", kUser, kPw, "TRUE", "NewAdmin#2", "FALSE"}});
    auto view = std::make_shared<View>();
    auto controller = CreateBatchModeUILogic(view);
    // As the batch tab does: the sheet is read on the worker and the run goes on there.
    ASSERT_TRUE(TryBeginBatch());
    loops->Post(TrivaneBase::ML_SDK, [controller, path]() {
        ModifyIpRows rows;
        CSaveBatchToExcel book(false);
        if (book.OpenExcel(path))
            book.ReadModifyIPSheet(rows);
        book.CloseExcel();
        controller->StartModifyIP(rows);
    });
    ASSERT_TRUE(loops->PumpUntil([&] { return view->Count() == 1; }));
    ASSERT_TRUE(loops->PumpUntil([] { return !IsBatchRunning(); }));
    EXPECT_EQ(batchtest::SheetCell(path, 4, 2, 8), "Setting Success");
    EXPECT_NE(batchtest::SheetCell(path, 4, 3, 8), "Setting Success");

    ASSERT_TRUE(TryBeginBatch());
    loops->Post(TrivaneBase::ML_SDK, [controller, path]() {
        PasswordRows rows;
        CSaveBatchToExcel book(false);
        if (book.OpenExcel(path))
            book.ReadPasswordSheet(rows);
        book.CloseExcel();
        controller->StartModifyPwd(rows);
    });
    ASSERT_TRUE(loops->PumpUntil([&] { return view->Count() == 2; }));
    ASSERT_TRUE(loops->PumpUntil([] { return !IsBatchRunning(); }));
    EXPECT_EQ(batchtest::SheetCell(path, 5, 2, 11), "Setting Success");
    EXPECT_EQ(batchtest::SheetCell(path, 5, 3, 11), "Setting Success");
}

TEST_F(ProgramThreadsTest, BatchUpgradeReportsFromTheLibrarysThreads)
{
    const std::string path = dir / "batch.xlsx";
    std::string error;
    ASSERT_TRUE(WriteBatchModeTemplate(path, &error)) << error;
    const std::string package = dir / "fw.bin";
    std::ofstream(package) << "PK" << std::string(4000, 'x');
    const std::vector<std::string> ips = {"192.168.1.101", "192.168.1.102", "192.168.1.110", "192.168.1.120"};
    std::vector<batchtest::Row> sheet;
    for (const auto& ip : ips)
        sheet.push_back({ip, "#37777", kUser, kPw, package});
    batchtest::FillSheet(path, 1, sheet);
    UpgradeRows rows;
    {
        CSaveBatchToExcel book(false);
        ASSERT_TRUE(book.OpenExcel(path));
        book.ReadUpgradeSheet(rows);
    }
    ASSERT_EQ(rows.size(), ips.size());
    auto view = std::make_shared<View>();
    auto controller = CreateBatchModeUILogic(view);
    ASSERT_TRUE(TryBeginBatch());
    ASSERT_TRUE(controller->StartUpgrade(rows)); // from loop 1, as the batch tab starts it
    ASSERT_TRUE(loops->PumpUntil([&] { return view->Count() == 1; }));
    EXPECT_EQ(view->messages[0], u"upgrade done,please check excel.");
    for (size_t i = 0; i < ips.size(); ++i)
        EXPECT_EQ(batchtest::SheetCell(path, 1, int(i) + 2, 6), "Success") << ips[i];
}

struct PwdList : IModifyPwdListView
{
    std::map<int, bool> results;
    bool MatchRow(int, const std::string&, const std::string&) override { return true; }
    void SetHeaderSortEnable(bool) override {}
    void ShowLoginFailed(int) override {}
    void ShowResult(int row, bool ok, unsigned long) override { results[row] = ok; }
    void ReportStopped() override {}
};

TEST_F(ProgramThreadsTest, PasswordPageChangeRunsFiveDevicesAtATimeOnTheWorker)
{
    auto list = std::make_shared<PwdList>();
    auto logic = CreateModifyPwdUILogic(list);
    logic->SetPasswords(kPw, "Fresh#Pass2024");
    logic->SetLoginUser(kUser);
    logic->ClearDevices();
    const std::vector<std::string> ips = {"192.168.1.101", "192.168.1.102", "192.168.1.110", "192.168.1.120",
                                          "192.168.1.121", "192.168.2.105", "192.168.2.150"};
    const std::vector<IpSearchDeviceRecord> found = SearchAddresses(ips);
    ASSERT_EQ(found.size(), ips.size());
    for (size_t i = 0; i < found.size(); ++i) {
        DeviceInfoPtr d = MakeDeviceInfo();
        CopyFixedUtf8(d->searchRecord.ip, found[i].ip);
        CopyFixedUtf8(d->searchRecord.mac, found[i].mac);
        CopyFixedUtf8(d->searchRecord.deviceType, found[i].deviceType);
        CopyFixedUtf8(d->userName, kUser);
        CopyFixedUtf8(d->password, kPw);
        d->searchRecord.initStatus = 2;
        logic->AddDevice(d, static_cast<int>(i));
    }
    ASSERT_TRUE(logic->StartPwdConfig());
    ASSERT_TRUE(loops->PumpUntil([&] { return !logic->IsRunning(); }));
    ASSERT_EQ(list->results.size(), ips.size());
    // The camera that keeps the initial password refuses the fleet's one.
    for (const auto& r : list->results)
        EXPECT_EQ(r.second, ips[r.first] != "192.168.2.105") << ips[r.first];
}

struct SysView : ISysConfigView
{
    std::map<int, int> icons;
    int notices = 0;
    void SetItemResultIcon(int item, int result) override { icons[item] = result; }
    void SetFaceImportTip(const std::u16string&) override {}
    void ShowImportResult(int, bool, bool) override { ++notices; }
    void ShowMessage(const std::u16string&, const std::u16string&) override {}
};

TEST_F(ProgramThreadsTest, SystemConfigurationRunsItsWindowOnTheWorker)
{
    ASSERT_EQ(1, CorvaLoadFleet(SYSCONFIG_FLEET));
    ASSERT_TRUE(LoadDevTypeConfigFrom(DEVTYPE_XML));
    auto view = std::make_shared<SysView>();
    auto ui = CreateConfigUILogic(view);
    for (int n = 1; n <= 8; ++n) {
        char mac[32];
        std::snprintf(mac, sizeof mac, "02:00:00:00:00:%02x", n);
        ui->AddConfigDevice(37777, ("127.0.10." + std::to_string(n)).c_str(), kFixtureUser, kFixturePw, mac, 0, "IPC",
                            n, "", "SN" + std::to_string(n));
    }
    ui->SetConfigType(SYSCONFIG_SYNC_PC);
    ASSERT_EQ(1, ui->StartConfig(1, SYSCONFIG_SYNC_PC));
    ASSERT_TRUE(loops->PumpUntil([&] { return ui->GetConfigStatus() == 0; }));
    EXPECT_EQ(view->notices, 1);
    for (const auto& d : ui->GetConfigList())
        EXPECT_EQ(d->nConfigResult, 1) << d->hTreeItem;
}

struct TemplateHost : ITemplateApplyHost
{
    std::atomic<int> finished{0};
    int results = 0;
    void SetDeviceResult(intptr_t, TemplateResultMask) override { ++results; }
    void OnApplyFinished() override { ++finished; }
    void SetApplyProgress(int) override {}
    void CloseApplyDialog() override {}
};

TEST_F(ProgramThreadsTest, TemplateRunAppliesOnTheWorker)
{
    const std::string path = dir / "run.xml";
    ASSERT_EQ(WriteTemplateFile(path, TemplateTestRecord()), TEMPLATE_SAVE_OK);
    auto host = std::make_shared<TemplateHost>();
    auto run = CTemplateConfigUILogic::Create(host);
    run->SetTemplatePath(path);
    const std::vector<IpSearchDeviceRecord> found = SearchAddresses({"192.168.1.101", "192.168.1.102", "192.168.1.110"});
    ASSERT_EQ(found.size(), 3u);
    for (size_t i = 0; i < found.size(); ++i)
        run->AddDevice(37777, found[i].ip, kUser, kPw, found[i].mac, 100 + static_cast<intptr_t>(i), 0);
    ASSERT_EQ(run->StartConfig(), 1);
    ASSERT_TRUE(loops->PumpUntil([&] { return host->finished.load() == 1; }));
    EXPECT_EQ(run->IsRunning(), 0);
    EXPECT_GE(host->results, 3);
}

} // namespace
