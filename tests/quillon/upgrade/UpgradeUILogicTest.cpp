// The upgrade coordinator driving the camera worker against the device
// library's virtual devices: loops 1 and 3 to 7 are pumped by the test, the
// upgrades report step by step, the clock and the timer are the test's.
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "helper/DevTypeHelper.h"
#include "threadtaskbase/TaskBase.h"
#include "support/FileTestSupport.h"
#include "support/UpgradeTestSupport.h"
#include "upgrade/UpgradeClock.h"
#include "upgrade/UpgradeUILogic.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Mac(int i)
{
    char text[32];
    std::snprintf(text, sizeof(text), "02:00:00:00:32:%02x", i);
    return text;
}

std::string Ip(int i)
{
    return "10.32.0." + std::to_string(i + 1);
}

// A fleet of n cameras, all with the password "good-pass".
std::string Fleet(int n)
{
    std::ostringstream out;
    out << R"({"devices":[)";
    for (int i = 0; i < n; ++i)
        out << (i ? "," : "") << R"({"mac":")" << Mac(i) << R"(","ip":")" << Ip(i)
            << R"(","port":37777,"deviceType":"IPC","version":"1.0",)"
            << R"("accounts":[{"user":"admin","password":"good-pass"}],"maxLoginAttempts":3})";
    out << "]}";
    return out.str();
}

class FakeTimer : public IUpgradeTimer
{
public:
    void Start(int, UpgradeTimerCallback cb, void* ctx) override
    {
        callback = cb;
        context = ctx;
        running = true;
        ++starts;
    }
    void Stop() override { running = false; }
    bool IsRunning() const override { return running; }
    bool running = false;
    int starts = 0;
    UpgradeTimerCallback callback = nullptr;
    void* context = nullptr;
};

struct Row {
    int code = -1;
    bool success = false;
    std::u16string note;
    std::u16string progressText;
    int progress = 0;
    bool idle = true;
    int resets = 0;
};

class RecordingPage : public IUpgradeUIPage
{
public:
    bool IsDeviceRow(int row, const std::string&, const std::string&) override { return !gone.count(row); }
    void SetBtnState(int row, bool idle) override { rows[row].idle = idle; }
    void SetStartState(bool enable) override { startState = enable; }
    void SetStopState(bool stopped) override
    {
        stopState = stopped;
        if (stopped)
            ++stopReports;
    }
    void ResetUpgradeButtonText() override { ++buttonResets; }
    void SetListSortEnable(bool enable) override { sortEnabled = enable; }
    void MarkDeviceUpgraded(const std::string& ip, const std::string&) override { upgraded.insert(ip); }
    void SetRowProgress(int row, int percent) override { rows[row].progress = percent; }
    void SetProgressText(int row, int, int, const std::u16string& text) override { rows[row].progressText = text; }
    void SetNoteText(int row, const std::u16string& text) override { rows[row].note = text; }
    void ShowResult(int row, bool success, int code) override
    {
        rows[row].success = success;
        rows[row].code = code;
    }
    void ResetUpgradeResult(int row) override { ++rows[row].resets; }

    std::map<int, Row> rows;
    std::set<int> gone;
    std::set<std::string> upgraded;
    bool startState = false;
    bool stopState = false;
    int stopReports = 0;
    int buttonResets = 0;
    bool sortEnabled = false;
};

class UpgradeUILogicTest : public ::testing::Test, public UpgradeLoops
{
protected:
    void SetUp() override
    {
        NetCleanup();
        CorvaSetUpgradeManual(1);
        std::ofstream("fw.bin") << std::string(1000, 'x');
        now = 1000;
        SetUpgradeClock([this]() { return now; });
        page = std::make_shared<RecordingPage>();
        timer = std::make_shared<FakeTimer>();
        logic = CUpgradeUILogic::Create(page, timer);
        logic->SetSettingsSource([]() { return CUpgradeUILogic::Settings{20, 2}; });
    }
    void TearDown() override
    {
        logic.reset();
        NetCleanup();
        SetUpgradeClock(nullptr);
    }

    void Load(int n, const std::string& faults = "")
    {
        ASSERT_EQ(CorvaLoadFleetText(Fleet(n).c_str()), 1);
        if (!faults.empty()) {
            ASSERT_EQ(CorvaSetUpgradeFaults(Mac(0).c_str(), faults.c_str()), 1);
        }
    }
    UpgradeTaskPtr Add(int i, const char* password = "good-pass", int32_t aolPort = 0, int32_t largeFile = 0,
                       const char* type = "IPC")
    {
        SearchDeviceRecord d{};
        d.ipVersion = 4;
        std::strcpy(d.ip, Ip(i).c_str());
        std::strcpy(d.mac, Mac(i).c_str());
        std::strcpy(d.deviceType, type);
        d.port = 37777;
        return logic->AddTask(d, aolPort, "admin", password, firstRow + i, "fw.bin", 0, largeFile);
    }
    void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            CUpgradeUILogic::OnTimer(0, timer->context);
            RunLoops();
        }
    }

    uint32_t now = 0;
    int firstRow = 0; // device i lies on row firstRow + i
    std::shared_ptr<RecordingPage> page;
    std::shared_ptr<FakeTimer> timer;
    std::shared_ptr<CUpgradeUILogic> logic;
};

TEST_F(UpgradeUILogicTest, TwelveDevicesRunFiveAtATimeOnLoopsThreeToSeven)
{
    Load(12);
    for (int i = 0; i < 12; ++i)
        Add(i);
    logic->StartUpgrade(0, 0);
    EXPECT_TRUE(timer->running);
    EXPECT_EQ(logic->GetUpgradeStatus(), 1);
    EXPECT_EQ(logic->RunningCount(), 5);
    for (int id = 3; id <= 7; ++id)
        EXPECT_EQ(RunLoop(id), 1) << "loop " << id;

    int most = 0;
    for (int i = 0; i < 1000; ++i) {
        RunLoops();
        most = std::max(most, CorvaGetUpgradeCount());
        if (CorvaUpgradeStepAll() == 0) {
            RunLoops();
            if (CorvaUpgradeStepAll() == 0)
                break;
        }
    }
    EXPECT_LE(most, 5);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(page->rows[i].code, 0) << i;
        EXPECT_TRUE(page->rows[i].success);
        EXPECT_EQ(page->rows[i].note, u"Upgrading");
        EXPECT_EQ(CorvaGetUpgradesDone(Mac(i).c_str()), 1);
    }
    EXPECT_EQ(page->upgraded.size(), 12u);
    EXPECT_FALSE(timer->running);
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
    EXPECT_EQ(page->buttonResets, 1);
    EXPECT_TRUE(page->stopState); // the last stop answer reported the module stopped
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    for (const auto& task : logic->Tasks().Snapshot())
        EXPECT_EQ(task->password[0], 0); // no password outlives the batch

    // A second start begins behind the last record started: nothing is left.
    logic->StartUpgrade(0, 0);
    RunLoops();
    EXPECT_EQ(logic->RunningCount(), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(CorvaGetUpgradesDone(Mac(i).c_str()), 1);
}

TEST_F(UpgradeUILogicTest, EachDeviceEndsWithItsOwnOutcome)
{
    Load(6);
    firstRow = 3; // the results go to the devices' rows, not to their places in the run
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(1).c_str(), R"({"refuseStart":true})"), 1);
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(2).c_str(), R"({"refuseSend":true})"), 1);
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(3).c_str(), R"({"finalFailure":-3})"), 1);
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(4).c_str(), R"({"stallAtPercent":50})"), 1);
    Add(0, "bad-pass");
    Add(1);
    Add(2);
    Add(3, "good-pass", 0, 1);
    Add(4);
    Add(5);
    logic->StartUpgrade(0, 0);
    RunAll();
    EXPECT_EQ(page->rows[3].code, 7 + CORVA_LOGIN_ERR_PASSWORD);
    EXPECT_EQ(page->rows[4].code, 1);
    EXPECT_EQ(page->rows[5].code, 2);
    EXPECT_EQ(page->rows[6].code, 3);
    EXPECT_EQ(page->rows[7].code, -1); // stalled, still in flight
    EXPECT_EQ(page->rows[8].code, 0);   // started when the first one ended
    EXPECT_EQ(logic->GetUpgradeStatus(), 1);
    for (int row : {0, 1, 2})
        EXPECT_EQ(page->rows.count(row), 0u) << row;

    // The stalled device times out (its clock runs from its start).
    now += 20 * 60000 - 1;
    Tick();
    EXPECT_EQ(page->rows[7].code, -1);
    now += 1;
    Tick();
    EXPECT_EQ(page->rows[7].code, 4);
    EXPECT_EQ(page->rows[7].note, u"Upgrade timeout");
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
    EXPECT_FALSE(timer->running);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    for (int i = 0; i < 6; ++i) {
        std::vector<char> buf(65536);
        CorvaGetDeviceState(Mac(i).c_str(), buf.data(), uint32_t(buf.size()));
        EXPECT_NE(std::string(buf.data()).find("\"logins\":0"), std::string::npos) << i;
    }
}

TEST_F(UpgradeUILogicTest, FailureMidTransferWaitsForTheDeviceThenSucceeds)
{
    Load(1, R"({"failAtPercent":40,"faultTimes":1})");
    Add(0);
    logic->StartUpgrade(0, 0);
    RunAll();
    const Row& row = page->rows[0];
    EXPECT_EQ(row.code, -1);
    EXPECT_EQ(row.progressText, u"Wait for retry.");
    EXPECT_EQ(logic->RunningCount(), 1); // keeps its place
    UpgradeTaskPtr task = logic->Tasks().At(0);
    EXPECT_EQ(task->failMode, FAIL_MODE_WAIT);

    // Probed on the first tick of each minute; two sightings restart it.
    Tick();
    EXPECT_EQ(task->onlineCount, 1u);
    Tick(59);
    EXPECT_EQ(task->onlineCount, 1u);
    Tick();
    RunAll();
    EXPECT_EQ(page->rows[0].resets, 1);
    EXPECT_EQ(page->rows[0].code, 0);
    EXPECT_EQ(CorvaGetUpgradesDone(Mac(0).c_str()), 1);
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
}

TEST_F(UpgradeUILogicTest, AProbeRefusedForItsAccountEndsTheDeviceWithThatRefusal)
{
    Load(1, R"({"failAtPercent":40,"faultTimes":1})");
    Add(0);
    logic->StartUpgrade(0, 0);
    RunAll();
    UpgradeTaskPtr task = logic->Tasks().At(0);
    ASSERT_EQ(task->failMode, FAIL_MODE_WAIT);
    // The device's password was changed meanwhile: the first probe is refused,
    // and the device ends with that refusal, not after the time-out (nor with
    // its account locked by more tries).
    std::strcpy(task->password, "changed-pass");
    auto logins = []() {
        int n = 0;
        CorvaCallLogEntry e{};
        for (int i = 0; i < CorvaGetCallLogCount(); ++i)
            if (CorvaGetCallLogEntry(i, &e) && std::strcmp(e.entry, "NetLoginHighSecurity") == 0)
                ++n;
        return n;
    };
    CorvaClearCallLog();
    Tick();
    RunAll();
    EXPECT_EQ(logins(), 1);
    EXPECT_EQ(page->rows[0].code, 8); // 7 + login error 1: "Incorrect username or password."
    EXPECT_FALSE(page->rows[0].success);
    EXPECT_TRUE(page->rows[0].idle);
    EXPECT_EQ(task->state, UPGRADE_STATE_ENDED);
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0); // the failed attempt's upgrade is closed
    Tick(180);
    EXPECT_EQ(logins(), 1);
}

TEST_F(UpgradeUILogicTest, UserStopEndsEveryUploadAndCompletesOnce)
{
    Load(7);
    for (int i = 0; i < 7; ++i)
        Add(i);
    logic->StartUpgrade(0, 0);
    RunLoops();              // five log in, start and send
    CorvaUpgradeStepAll();   // first part of each package
    RunLoops();
    ASSERT_EQ(CorvaGetUpgradeCount(), 5);
    // One of them fails to send meanwhile: its answer must still count down.
    logic->StopUpgrade();
    EXPECT_EQ(logic->PendingStops(), 5);
    EXPECT_FALSE(page->stopState);
    EXPECT_FALSE(timer->running);
    EXPECT_EQ(page->rows[0].note, u"Stop upgrading");
    EXPECT_EQ(page->rows[5].note, u"Cancel Operation");
    EXPECT_EQ(page->rows[5].code, 6);
    EXPECT_EQ(page->rows[0].code, 6);
    logic->Tasks().At(2)->state = UPGRADE_STATE_ENDED; // as a send failure would have
    RunAll();
    EXPECT_EQ(logic->PendingStops(), 0);
    EXPECT_EQ(page->stopReports, 1);
    EXPECT_TRUE(page->stopState);
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    EXPECT_FALSE(logic->IsAnyTaskSending());
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(CorvaGetUpgradesDone(Mac(i).c_str()), 0);

    // Nothing holding an upgrade handle: the stop completes at once.
    logic->ClearTasks();
    Add(0);
    logic->StopUpgrade();
    EXPECT_EQ(page->stopReports, 2);
}

TEST_F(UpgradeUILogicTest, TheExitsStopEndsEveryUploadWithoutDrawingARow)
{
    Load(7);
    for (int i = 0; i < 7; ++i)
        Add(i);
    logic->StartUpgrade(0, 0);
    RunLoops();
    CorvaUpgradeStepAll();
    RunLoops();
    ASSERT_EQ(CorvaGetUpgradeCount(), 5);
    const std::map<int, Row> before = page->rows;
    logic->StopForExit();
    EXPECT_EQ(logic->PendingStops(), 5);
    EXPECT_FALSE(timer->running);
    RunAll();
    // The exit waits for this report, and the library for the uploads' end.
    EXPECT_EQ(page->stopReports, 1);
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(CorvaGetUpgradesDone(Mac(i).c_str()), 0) << i;
        const Row now = page->rows[i];
        const Row was = before.count(i) ? before.at(i) : Row{};
        EXPECT_EQ(now.code, was.code) << i;
        EXPECT_EQ(now.note, was.note) << i;
        EXPECT_EQ(now.idle, was.idle) << i;
    }
}

TEST_F(UpgradeUILogicTest, ProgressChecksReportOnlyAMovedPercent)
{
    Load(1);
    UpgradeTaskPtr task = Add(0);
    task->loginHandle = 77;
    logic->OnLoginRet(task, 77, 0); // binds the handle at once
    struct Case {
        int32_t total, sent;
        bool reported;
        int shown;
    } cases[] = {
        {1000, 500, true, 25},          {1000, 500, false, 25},        {1000, 501, false, 25},
        {1000, 1000, true, 50},         {100000000, 50000000, true, 25}, {-1, 0, true, 50},
        {-1, 37, true, 68},             {-1, 100, true, 100},          {0, -1, true, 100},
        {0, -2, true, 100},             {0, -3, false, 100},           {0, 5, false, 100},
        {1000, -1, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.sent));
        UpgradeTaskPtr found;
        EXPECT_EQ(logic->CheckUpgradeProgress32(77, c.total, c.sent, found), c.reported);
        EXPECT_EQ(found, task);
        EXPECT_EQ(task->percent, c.shown);
    }
    UpgradeTaskPtr found;
    EXPECT_TRUE(logic->CheckUpgradeProgress64(77, 0, -4, found));
    EXPECT_TRUE(logic->CheckUpgradeProgress64(77, 4LL << 31, 2LL << 31, found));
    EXPECT_EQ(task->percent, 25);
    EXPECT_FALSE(logic->CheckUpgradeProgress32(78, 1000, 900, found)); // no such login
    task->state = UPGRADE_STATE_ENDED;
    EXPECT_FALSE(logic->CheckUpgradeProgress32(77, 1000, 900, found));
    task->state = UPGRADE_STATE_RUNNING;
    logic->StopUpgrade();
    EXPECT_FALSE(logic->CheckUpgradeProgress32(77, 1000, 900, found));
    RunLoops();
}

TEST_F(UpgradeUILogicTest, RowProgressHasTwoHalvesAndTheFullSendCannotBeStopped)
{
    Load(1);
    UpgradeTaskPtr task = Add(0);
    logic->StartUpgrade(0, 0); // its start stays queued
    logic->Task_UpgradeCallBackAfterCheck_Ret(task, 1000, 500);
    EXPECT_EQ(page->rows[0].progress, 25);
    EXPECT_EQ(task->state, UPGRADE_STATE_RUNNING);
    logic->Task_UpgradeCallBackAfterCheck_Ret(task, 1000, 1000);
    EXPECT_EQ(page->rows[0].progress, 50);
    EXPECT_EQ(task->transferState, 2);
    EXPECT_EQ(task->portSwitch, 1);
    logic->Task_UpgradeCallBackAfterCheck_Ret(task, -1, 37);
    EXPECT_EQ(page->rows[0].progress, 68);
    logic->Task_UpgradeCallBackAfterCheck64_Ret(task, -1, 37);
    EXPECT_EQ(page->rows[0].progress, 68);

    // A row the page no longer shows is left alone, the record still moves.
    page->gone.insert(0);
    logic->Task_SendFile_Ret(task, 0);
    EXPECT_EQ(task->row, -1);
    EXPECT_EQ(task->state, UPGRADE_STATE_ENDED);
    EXPECT_EQ(page->rows[0].code, -1);
    RunLoops();
}

namespace {
std::vector<std::string> g_debugLines;
void KeepUpgradeDebug(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg && context.category && std::strcmp(context.category, "quillon.upgrade") == 0)
        g_debugLines.push_back(text.toStdString());
}
} // namespace

// The progress results' debug lines, and the trace of a failure's state change:
// the 64-bit results name it only for a device with two ports.
TEST_F(UpgradeUILogicTest, ProgressResultsWriteTheirDebugAndStateLines)
{
    Load(1);
    UpgradeTaskPtr task = Add(0);
    task->row = 3;
    logic->StartUpgrade(0, 0); // its start stays queued
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.upgrade.debug=true"));
    QtMessageHandler before = qInstallMessageHandler(&KeepUpgradeDebug);
    const struct {
        bool wide;
        int64_t total, sent;
        std::vector<std::string> lines;
    } cases[] = {
        {false, 1000, 500, {"upgrading ...", "percent_upgrade 3, 25, 500"}},
        {false, -1, 37, {"upgrading ...", "percent_upgrade row 3, 68,  37"}},
        {true, 1000, 600, {"percent_upgrade 30, 600, 1000"}},
        {true, -1, 37, {"percent_upgrade 68,  37"}},
        {false, 0, -1, {"upgrading ...", "percent_upgrade upgrade success"}},
    };
    for (const auto& c : cases) {
        g_debugLines.clear();
        if (c.wide)
            logic->Task_UpgradeCallBackAfterCheck64_Ret(task, c.total, c.sent);
        else
            logic->Task_UpgradeCallBackAfterCheck_Ret(task, int32_t(c.total), int32_t(c.sent));
        EXPECT_EQ(c.lines, g_debugLines) << c.total << " " << c.sent;
    }
    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules(QString());
    RunLoops();
    logic->ClearTasks();

    const struct {
        bool wide;
        int32_t aolPort;
        bool traced;
    } failures[] = {{false, 0, true}, {true, 0, false}, {true, 80, true}, {false, 80, true}};
    for (const auto& f : failures) {
        UpgradeTaskPtr failing = Add(0, "good-pass", f.aolPort);
        failing->upgradeHandle = 5;
        failing->state = UPGRADE_STATE_RUNNING;
        failing->loginTries = 1;
        logic->StartUpgrade(0, 0);
        sectest::TraceCapture trace;
        if (f.wide)
            logic->Task_UpgradeCallBackAfterCheck64_Ret(failing, 0, -2);
        else
            logic->Task_UpgradeCallBackAfterCheck_Ret(failing, 0, -2);
        EXPECT_EQ(f.traced, trace.Text().find("upgrade  State! 0:") != std::string::npos)
            << f.wide << " " << f.aolPort;
        RunLoops();
        logic->ClearTasks();
    }
}

TEST_F(UpgradeUILogicTest, UpgradeFailureChoosesRetryByPorts)
{
    Load(1);
    struct Case {
        int32_t aolPort, portSwitch, failMode, tries;
        int32_t wantMode, wantLevel;
        bool restarted, waiting, ended;
    } cases[] = {
        {80, 1, FAIL_MODE_NONE, 1, FAIL_MODE_OTHER_PORT, 1, true, false, false},
        {80, 0, FAIL_MODE_NONE, 1, FAIL_MODE_WAIT, 1, true, false, false},
        {0, 0, FAIL_MODE_NONE, 1, FAIL_MODE_WAIT, 0, false, true, false},
        {0, 1, FAIL_MODE_NONE, 1, FAIL_MODE_OTHER_PORT, 0, false, true, false},
        {0, 1, FAIL_MODE_OTHER_PORT, 1, FAIL_MODE_NONE, 0, false, false, true},
        // Two ports: the failure on the other port, after the switch, is final.
        {80, 1, FAIL_MODE_OTHER_PORT, 1, FAIL_MODE_NONE, 0, false, false, true},
        {80, 0, FAIL_MODE_NONE, 3, FAIL_MODE_NONE, 0, false, false, true},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row);
        UpgradeTaskPtr task = Add(0, "good-pass", c.aolPort);
        task->row = row;
        task->upgradeHandle = 5;
        task->state = UPGRADE_STATE_RUNNING;
        task->portSwitch = c.portSwitch;
        task->failMode = c.failMode;
        task->loginTries = c.tries;
        logic->StartUpgrade(0, 0); // its start stays queued
        logic->Task_UpgradeCallBackAfterCheck_Ret(task, 0, -2);
        EXPECT_EQ(task->failMode, c.wantMode);
        EXPECT_EQ(task->level, c.wantLevel);
        EXPECT_EQ(page->rows[row].progressText, c.waiting ? u"Wait for retry." : u"");
        EXPECT_EQ(page->rows[row].code, c.ended ? 3 : -1);
        EXPECT_EQ(task->state, c.ended ? UPGRADE_STATE_ENDED : UPGRADE_STATE_WAITING);
        RunLoop(1);
        EXPECT_EQ(page->rows[row].resets, c.restarted ? 1 : 0);
        ++row;
        RunLoops();
        logic->ClearTasks();
    }
    // A failure for a record that ended or holds no upgrade only leaves a trace.
    UpgradeTaskPtr task = Add(0);
    task->state = UPGRADE_STATE_ENDED;
    task->upgradeHandle = 5;
    logic->Task_UpgradeCallBackAfterCheck_Ret(task, 0, -2);
    EXPECT_EQ(task->failMode, FAIL_MODE_NONE);
}

// A device started again closes its old upgrade and login on its worker
// loop, ahead of its new login there: loop 1 makes no device call.
TEST_F(UpgradeUILogicTest, ARestartClosesTheOldHandlesOnTheDevicesWorkerLoop)
{
    Load(1);
    UpgradeTaskPtr task = Add(0, "good-pass", 80);
    logic->StartUpgrade(0, 0);
    RunLoops(); // logs in, starts and sends
    const int32_t oldLogin = task->loginHandle, oldUpgrade = task->upgradeHandle;
    ASSERT_NE(oldLogin, 0);
    ASSERT_NE(oldUpgrade, 0);
    ASSERT_GE(task->loop, 3);
    // Failed on the first port: restarted on the other.
    task->portSwitch = 1;
    task->loginTries = 1;
    auto calls = []() {
        std::vector<std::pair<std::string, int32_t>> made;
        CorvaCallLogEntry e{};
        for (int i = 0; i < CorvaGetCallLogCount(); ++i)
            if (CorvaGetCallLogEntry(i, &e))
                made.emplace_back(e.entry, e.handle);
        return made;
    };
    CorvaClearCallLog();
    logic->Task_UpgradeCallBackAfterCheck_Ret(task, 0, -2);
    ASSERT_EQ(task->failMode, FAIL_MODE_OTHER_PORT);
    EXPECT_TRUE(calls().empty());
    for (int id : {1, 3, 4, 5, 6, 7})
        if (id != task->loop)
            RunLoop(id);
    EXPECT_TRUE(calls().empty());
    RunLoop(task->loop);
    const auto made = calls();
    ASSERT_GE(made.size(), 3u);
    EXPECT_EQ(made[0], std::make_pair(std::string("NetStopUpgrade"), oldUpgrade));
    EXPECT_EQ(made[1], std::make_pair(std::string("NetLogout"), oldLogin));
    const auto login = std::find_if(made.begin(), made.end(),
                                    [](const std::pair<std::string, int32_t>& call) {
                                        return call.first == "NetLoginHighSecurity";
                                    });
    EXPECT_NE(login, made.end()); // the new start, after them
    EXPECT_EQ(CorvaGetUpgradeCount(), 1); // the old upgrade closed, the new one open
}

TEST_F(UpgradeUILogicTest, RecordsNotStartedNeitherTimeOutNorFreeAPlace)
{
    Load(7);
    for (int i = 0; i < 7; ++i)
        Add(i);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(CorvaSetUpgradeFaults(Mac(i).c_str(), R"({"stallAtPercent":10})"), 1);
    now = 0xFFFFFF00u; // the time-outs cross the wrap of the clock
    logic->StartUpgrade(0, 0);
    RunAll();
    EXPECT_EQ(logic->LastStarted(), 4);
    now += 20 * 60000 - 1;
    Tick();
    EXPECT_EQ(page->rows[0].code, -1);
    now += 1;
    Tick();
    // The five in flight time out; the two that waited start now, with
    // clocks of their own, and are not timed out in the same scan.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(page->rows[i].code, 4) << i;
    EXPECT_EQ(logic->LastStarted(), 6);
    EXPECT_EQ(logic->RunningCount(), 2);
    RunAll();
    EXPECT_EQ(page->rows[5].code, 0);
    EXPECT_EQ(page->rows[6].code, 0);
    EXPECT_EQ(logic->RunningCount(), 0);
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
}

TEST_F(UpgradeUILogicTest, RemoveTaskKeepsStartedRecordsStarted)
{
    Load(3);
    Add(0);
    Add(1);
    Add(2);
    logic->StartUpgrade(0, 0);
    EXPECT_EQ(logic->LastStarted(), 2);
    logic->RemoveTask(Ip(2), "02:00:00:00:32:02");
    EXPECT_EQ(logic->LastStarted(), 1);
    logic->RemoveTask(Ip(0), "02:00:00:00:32:00");
    EXPECT_EQ(logic->LastStarted(), 0);
    EXPECT_EQ(logic->FindTask(Ip(1), Mac(1), 0), 0);
    RunAll();
}

TEST_F(UpgradeUILogicTest, OfflineDeviceEndsAndTheNextStarts)
{
    Load(6);
    for (int i = 0; i < 6; ++i)
        Add(i);
    logic->StartUpgrade(0, 0);
    RunLoops();
    logic->MarkDeviceOffline(0);
    EXPECT_EQ(page->rows[0].code, 5);
    EXPECT_EQ(page->rows[0].note, u"Device is offline");
    EXPECT_EQ(logic->LastStarted(), 5);
    EXPECT_EQ(logic->RunningCount(), 5);
    logic->MarkDeviceOffline(0); // a second report frees no second place
    EXPECT_EQ(logic->RunningCount(), 5);
    RunAll();
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
}

TEST_F(UpgradeUILogicTest, AndroidSuccessNeedsSomethingSent)
{
    Load(1);
    UpgradeTaskPtr task = Add(0);
    logic->OnLoginRet(task, 91, 0);
    EXPECT_TRUE(logic->CheckAndroidProgress(91, 0, 0));
    EXPECT_TRUE(logic->CheckAndroidProgress(91, 200, 100));
    EXPECT_FALSE(logic->CheckAndroidProgress(91, 200, 100));
    logic->StartUpgrade(0, 0); // its start stays queued
    logic->Task_UpgradeAndroidCallBackEx_Ret(91, 200, 100);
    EXPECT_EQ(page->rows[0].progress, 50);
    logic->Task_UpgradeAndroidCallBackEx_Ret(91, 0, 0);
    EXPECT_EQ(page->rows[0].code, 3);
    EXPECT_FALSE(page->rows[0].success);
    RunLoops();
}

TEST_F(UpgradeUILogicTest, EachKindGoesToItsWorker)
{
    std::ofstream("DevType.xml") << "<DevType><ACSCONFIG><Type Name=\"ACS\"/></ACSCONFIG>"
                                    "<VDPCONFIG><Type Name=\"ZDO\"/></VDPCONFIG>"
                                    "<ANDROID><Type Name=\"ANDROID\"/></ANDROID></DevType>";
    ASSERT_TRUE(LoadDevTypeConfigFrom("DevType.xml"));
    Load(3);
    logic->SetVdpOption({0, true, VDP_UPGRADE_MAIN_PROGRAM}); // not a door-phone setting: ignored
    EXPECT_FALSE(logic->GetVdpOption().clearConfig);
    logic->SetVdpOption({2, false, VDP_UPGRADE_SCM_PROGRAM});
    EXPECT_EQ(logic->GetVdpOption().upgradeType, VDP_UPGRADE_SCM_PROGRAM);
    Add(0, "good-pass", 0, 1, "ACS");
    Add(1, "good-pass", 0, 0, "ZDO");
    Add(2, "good-pass", 0, 0, "ANDROID");
    logic->StartUpgrade(0, 0);
    RunAll();
    EXPECT_EQ(page->rows[0].code, 0);
    EXPECT_EQ(page->rows[1].code, 0);
    EXPECT_EQ(page->rows[2].code, 0);
    EXPECT_EQ(page->rows[2].progress, 100);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CorvaGetUpgradesDone(Mac(i).c_str()), 1) << i;
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    LoadDevTypeConfigFrom("missing.xml");
}

std::mutex g_traceMutex;
std::vector<std::string> g_traced;
void KeepTrace(const char* line)
{
    std::lock_guard<std::mutex> lock(g_traceMutex);
    g_traced.emplace_back(line);
}

// The results of each kind of device are traced as coming from its own
// worker; camera, access controller and door phone on separate rows.
TEST_F(UpgradeUILogicTest, EachWorkersResultsAreTracedWithItsName)
{
    std::ofstream("DevType.xml") << "<DevType><ACSCONFIG><Type Name=\"ACS\"/></ACSCONFIG>"
                                    "<VDPCONFIG><Type Name=\"ZDO\"/></VDPCONFIG></DevType>";
    ASSERT_TRUE(LoadDevTypeConfigFrom("DevType.xml"));
    Load(3);
    Add(0, "good-pass", 0, 0, "ZDO");
    Add(1, "good-pass", 0, 0, "IPC");
    Add(2, "good-pass", 0, 0, "ACS");
    g_traced.clear();
    TrivaneBase::SetTaskTraceOutput(&KeepTrace);
    TrivaneBase::SetTaskTraceLevel(1);
    TrivaneBase::TaskTraceSwitch = 1;
    logic->StartUpgrade(0, 0);
    RunAll();
    TrivaneBase::TaskTraceSwitch = 0;
    TrivaneBase::SetTaskTraceOutput(nullptr);
    LoadDevTypeConfigFrom("missing.xml");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->rows[i].code, 0) << i;
    auto traced = [](const std::string& target, const std::string& origin) {
        const std::string text = "<" + target + "> called by <" + origin + ">";
        return std::count_if(g_traced.begin(), g_traced.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    for (const char* worker : {"CVDPUpgradeLogic", "CUpgradeLogic", "CACSUpgradeLogic"}) {
        const std::string origin = std::string(worker) + "::Task_StartUpgrade";
        for (const char* result : {"Task_Login_Ret", "Task_StartUpgrade_Ret", "Task_SendFile_Ret"})
            EXPECT_EQ(traced(std::string("&CUpgradeUILogic::") + result, origin), 1) << origin << " " << result;
    }
}

TEST_F(UpgradeUILogicTest, AndroidPanelsInstallOrFailWithoutRetry)
{
    std::ofstream("DevType.xml") << "<DevType><ANDROID><Type Name=\"ANDROID\"/></ANDROID></DevType>";
    ASSERT_TRUE(LoadDevTypeConfigFrom("DevType.xml"));
    Load(4);
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(1).c_str(), R"({"failAtPercent":30,"faultTimes":0})"), 1);
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(2).c_str(), R"({"refuseStart":true})"), 1);
    logic->SetAppZipPackage(true);
    Add(0, "good-pass", 0, 0, "ANDROID");
    Add(1, "good-pass", 0, 0, "ANDROID");
    Add(2, "good-pass", 0, 0, "ANDROID");
    Add(3, "bad-pass", 0, 0, "ANDROID");
    CorvaClearCallLog();
    logic->StartUpgrade(0, 0);
    EXPECT_EQ(RunLoop(3), 4); // every panel goes to loop 3
    RunAll();
    EXPECT_EQ(page->rows[0].code, 0);
    EXPECT_EQ(page->rows[1].code, 3);
    EXPECT_EQ(page->rows[2].code, 1);
    EXPECT_EQ(page->rows[3].code, 7 + CORVA_LOGIN_ERR_PASSWORD);
    int uploads = 0;
    CorvaCallLogEntry e{};
    for (int i = 0; i < CorvaGetCallLogCount(); ++i)
        if (CorvaGetCallLogEntry(i, &e) && std::strcmp(e.entry, "NetStartUploadAIOFile") == 0) {
            ++uploads;
            EXPECT_EQ(e.command, 1); // the all-in-one package type
        }
    EXPECT_EQ(uploads, 3);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    for (int i = 0; i < 4; ++i) {
        std::vector<char> buf(65536);
        CorvaGetDeviceState(Mac(i).c_str(), buf.data(), uint32_t(buf.size()));
        EXPECT_NE(std::string(buf.data()).find("\"logins\":0"), std::string::npos) << i;
        EXPECT_EQ(logic->Tasks().At(i)->upgradeHandle, 0);
    }
    EXPECT_EQ(logic->GetUpgradeStatus(), 0);
    LoadDevTypeConfigFrom("missing.xml");
}

} // namespace
