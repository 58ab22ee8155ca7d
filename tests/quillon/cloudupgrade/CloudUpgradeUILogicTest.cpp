// The cloud upgrade's interface logic and worker against the virtual devices:
// version checks through the loopback service, and upgrade runs with five
// slots, the minute timer, stops, disconnections and restarts.
#include "cloudservice/CloudPackage.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "support/CloudTestSupport.h"
#include "support/FileTestSupport.h"
#include "threadtaskbase/TaskBase.h"

#include "CloudLogicTestSupport.h"

#include <gtest/gtest.h>

#include <json/json.h>

#include <atomic>
#include <cstring>
#include <string>

namespace {

using namespace cloudtest;

class CloudLogic : public ::testing::Test
{
protected:
    void Make(int devices, int firstOther = 1000, const std::string& faults = "")
    {
        cloud.reset(new CloudService(devices, firstOther, faults));
        ASSERT_TRUE(cloud->Ready());
        page = std::make_shared<RecordingPage>();
        timer = std::make_shared<FakeTimer>();
        logic = CCloudUpgradeUILogic::Create(page, timer);
        logic->SetSettingsSource([this] {
            CCloudUpgradeUILogic::Settings s;
            s.timeoutMinutes = timeoutMinutes;
            s.checkWaitMs = checkWaitMs;
            return s;
        });
        package = cloud->Dir() / "fw-cam.bin";
        sectest::WriteFile(package, cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", cloud->Firmware()));
        CorvaSetUpgradeManual(1);
    }
    void TearDown() override
    {
        // Faults set by a test are the library's until taken back.
        for (int i = 0; i < 8; ++i)
            CorvaSetUpgradeFaults(Mac(i).c_str(), "");
        CorvaSetUpgradeManual(0);
        logic.reset();
        loops.RunLoops();
    }
    // The device's own copy of the package, so that it needs no other device's restart.
    std::string Own(int device)
    {
        const std::string path = cloud->Dir() / ("fw-" + std::to_string(device) + ".bin");
        sectest::WriteFile(path, sectest::ReadFile(package));
        return path;
    }
    void Add(int device, const std::string& file = "")
    {
        logic->AddUpgradeTask(37777, Ip(device).c_str(), kUser, kPassword, Mac(device).c_str(),
                              ("SN46" + std::to_string(device)).c_str(), device, file.empty() ? package : file,
                              nullptr);
    }
    void Run()
    {
        logic->GroupUpgradeTasks();
        logic->StartUpgrade(0, 0);
    }
    std::string Version(int device)
    {
        char buffer[8192] = {};
        CorvaGetDeviceState(Mac(device).c_str(), buffer, sizeof buffer);
        Json::Value state;
        Json::Reader().parse(buffer, state);
        return state["version"].asString();
    }
    int Running() const
    {
        int n = 0;
        for (const auto& t : logic->UpgradeTasks())
            n += t->nState == 1;
        return n;
    }

    Loops loops;
    std::unique_ptr<CloudService> cloud;
    std::shared_ptr<RecordingPage> page;
    std::shared_ptr<FakeTimer> timer;
    std::shared_ptr<CCloudUpgradeUILogic> logic;
    std::string package;
    int timeoutMinutes = 20;
    // Long enough for a loaded machine; a test of the time-out shortens it.
    int checkWaitMs = 15000;
};

TEST_F(CloudLogic, ChecksEndAnsweredFailedTimedOutOrCanceled)
{
    Make(3, 1);
    logic->CloudUpgradeCheck(Ip(0), 37777, kUser, kPassword, Mac(0), nullptr, "SN460", 0);
    logic->CloudUpgradeCheck(Ip(1), 37777, kUser, kPassword, Mac(1), nullptr, "SN461", 0);
    logic->CloudUpgradeCheck(Ip(2), 37777, kUser, "wrong", Mac(2), nullptr, "SN462", 0);
    loops.RunAll();
    ASSERT_EQ(page->checks.size(), 3u);
    std::map<std::string, CloudCheckResult> by;
    for (const auto& c : page->checks)
        by[c.strMac] = c;
    EXPECT_EQ(by[Mac(0)].nStatus, CLOUD_CHECK_ANSWERED);
    EXPECT_EQ(by[Mac(0)].stCheck.stuOut.HasNewVersion, 1);
    EXPECT_STREQ(by[Mac(0)].stCheck.stuOut.NewVersion, "V2.0.0");
    EXPECT_EQ(by[Mac(1)].nStatus, CLOUD_CHECK_ANSWERED);
    EXPECT_EQ(by[Mac(1)].stCheck.stuOut.HasNewVersion, 0);
    EXPECT_EQ(by[Mac(2)].nStatus, CLOUD_CHECK_LOGIN_FAILED);
    EXPECT_EQ(logic->PendingChecks(), 0);

    // A service that errs, then one that never answers within the wait.
    cloudservice::Fault fault;
    fault.status = 500;
    cloud->Service().SetFault("check", fault);
    page->checks.clear();
    logic->CloudUpgradeCheck(Ip(0), 37777, kUser, kPassword, Mac(0), nullptr, "SN460", 0);
    loops.RunAll();
    ASSERT_EQ(page->checks.size(), 1u);
    EXPECT_EQ(page->checks[0].nStatus, CLOUD_CHECK_FAILED);
    fault = cloudservice::Fault();
    fault.stall = true;
    cloud->Service().SetFault("check", fault);
    checkWaitMs = 1500;
    page->checks.clear();
    logic->CloudUpgradeCheck(Ip(0), 37777, kUser, kPassword, Mac(0), nullptr, "SN460", 0);
    loops.RunAll();
    ASSERT_EQ(page->checks.size(), 1u);
    EXPECT_EQ(page->checks[0].nStatus, CLOUD_CHECK_TIMEOUT);
    cloud->Service().ClearFaults();
}

TEST_F(CloudLogic, StopEndsEveryCheckAtOnceAndDropsLateAnswers)
{
    Make(2);
    logic->CloudUpgradeCheck(Ip(0), 37777, kUser, kPassword, Mac(0), nullptr, "SN460", 0);
    logic->CloudUpgradeCheck(Ip(1), 37777, kUser, kPassword, Mac(1), nullptr, "SN461", 0);
    logic->SetStopCheck(1);
    ASSERT_EQ(page->checks.size(), 2u);
    for (const auto& c : page->checks)
        EXPECT_EQ(c.nStatus, CLOUD_CHECK_CANCELED);
    loops.RunAll();
    EXPECT_EQ(page->checks.size(), 2u);
    EXPECT_EQ(logic->PendingChecks(), 0);
}

TEST_F(CloudLogic, FiveUpgradeAtOnceAndEveryDeviceRestartsWithTheNewVersion)
{
    Make(7);
    for (int i = 0; i < 7; ++i)
        Add(i, Own(i));
    Run();
    EXPECT_EQ(Running(), 5);
    EXPECT_EQ(logic->IsUpgrading(), 1);
    loops.RunLoops();
    EXPECT_EQ(CorvaGetUpgradeCount(), 5);
    loops.RunAll();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(page->rows[i].upgradeResult, UPGRADE_ERR_SUCCESS) << i;
        EXPECT_EQ(page->maxUpgradeProgress[i], 100) << i;
        EXPECT_EQ(Version(i), "V2.0.0") << i;
    }
    EXPECT_EQ(logic->IsUpgrading(), 0);
    EXPECT_TRUE(page->upgradeButton);
    EXPECT_FALSE(timer->running);
}

TEST_F(CloudLogic, RefusedPackageAndFailedLoginEndTheirRowsAndFreeTheSlot)
{
    Make(3, 1);
    Add(0, Own(0));
    Add(1, Own(1)); // a package for another model
    logic->AddUpgradeTask(37777, Ip(2).c_str(), kUser, "bad", Mac(2).c_str(), "SN462", 2, Own(2), nullptr);
    Run();
    loops.RunAll();
    EXPECT_EQ(page->rows[0].upgradeResult, UPGRADE_ERR_SUCCESS);
    EXPECT_EQ(page->rows[1].upgradeResult, UPGRADE_ERR_START_FAILED);
    EXPECT_GT(page->rows[2].upgradeResult, UPGRADE_ERR_LOGIN_BASE - 1);
    EXPECT_EQ(Version(1), "V1.0.0");
    EXPECT_EQ(logic->IsUpgrading(), 0);
    for (const auto& t : logic->UpgradeTasks()) {
        if (t->bSucceeded == 0) {
            EXPECT_EQ(t->lLoginID, 0) << t->nIndex;
        }
    }
}

// How many upgrades the device library was told to stop, and how many it had
// been told when the failed send's result was posted.
int StopCalls()
{
    int stops = 0;
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry e{};
        if (CorvaGetCallLogEntry(i, &e) && std::string(e.entry) == "NetStopUpgrade")
            ++stops;
    }
    return stops;
}
std::atomic<int> g_stopsAtSendResult{-1};
void NoteSendResult(const char* line)
{
    // The post's line comes first; the task's run writes its own later.
    int unset = -1;
    if (std::strstr(line, "&CCloudUpgradeUILogic::Task_SendFile_Ret"))
        g_stopsAtSendResult.compare_exchange_strong(unset, StopCalls());
}

// A send the device refuses: its result is posted first, then the upgrade is stopped.
TEST_F(CloudLogic, AFailedSendIsReportedBeforeItsUpgradeIsStopped)
{
    Make(1);
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(0).c_str(), R"({"refuseSend":true})"), 1);
    CorvaClearCallLog();
    g_stopsAtSendResult = -1;
    const int traced = TrivaneBase::TaskTraceSwitch.exchange(1);
    TrivaneBase::SetTaskTraceOutput(&NoteSendResult);
    Add(0);
    Run();
    loops.RunAll();
    TrivaneBase::SetTaskTraceOutput(nullptr);
    TrivaneBase::TaskTraceSwitch = traced;
    EXPECT_EQ(g_stopsAtSendResult, 0);
    EXPECT_EQ(StopCalls(), 1);

    EXPECT_NE(page->rows[0].upgradeResult, UPGRADE_ERR_SUCCESS);
    EXPECT_EQ(Version(0), "V1.0.0");
    EXPECT_EQ(logic->IsUpgrading(), 0);
}

// A failure reported once the whole package was sent: the row fails, the
// device keeps its version and is not taken for upgraded.
TEST_F(CloudLogic, FailureAtTheEndOfTheTransferFailsTheRowAndKeepsTheVersion)
{
    for (const char* fault : {R"({"failAtPercent":100,"faultTimes":0})", R"({"finalFailure":-3})", R"({"finalFailure":-4})"}) {
        SCOPED_TRACE(fault);
        Make(1);
        ASSERT_EQ(CorvaSetUpgradeFaults(Mac(0).c_str(), fault), 1);
        Add(0);
        Run();
        loops.RunAll();
        EXPECT_EQ(page->rows[0].upgradeResult, UPGRADE_ERR_UPGRADE_FAILED);
        EXPECT_EQ(Version(0), "V1.0.0");
        EXPECT_TRUE(page->upgraded.empty());
        EXPECT_EQ(logic->UpgradeTasks()[0]->bSucceeded, 0);
        EXPECT_EQ(logic->IsUpgrading(), 0);
        TearDown();
    }
}

// Only some rows ticked: each task's results go to its own row, not to the
// row of its place in the run.
TEST_F(CloudLogic, ResultsLandOnTheDevicesOwnRows)
{
    Make(2);
    ASSERT_EQ(CorvaSetUpgradeFaults(Mac(0).c_str(), R"({"failAtPercent":30,"faultTimes":0})"), 1);
    logic->AddUpgradeTask(37777, Ip(0).c_str(), kUser, kPassword, Mac(0).c_str(), "SN460", 3, Own(0), nullptr);
    logic->AddUpgradeTask(37777, Ip(1).c_str(), kUser, kPassword, Mac(1).c_str(), "SN461", 7, Own(1), nullptr);
    Run();
    loops.RunAll();
    EXPECT_EQ(page->rows[3].upgradeResult, UPGRADE_ERR_UPGRADE_FAILED);
    EXPECT_EQ(page->rows[7].upgradeResult, UPGRADE_ERR_SUCCESS);
    EXPECT_EQ(page->maxUpgradeProgress[7], 100);
    EXPECT_LT(page->maxUpgradeProgress[3], 50);
    for (int row : {0, 1}) {
        EXPECT_EQ(page->rows.count(row), 0u) << row;
        EXPECT_EQ(page->maxUpgradeProgress.count(row), 0u) << row;
    }
    EXPECT_EQ(Version(0), "V1.0.0");
    EXPECT_EQ(Version(1), "V2.0.0");
    EXPECT_EQ(page->upgraded, std::vector<std::string>{Ip(1)});
}

TEST_F(CloudLogic, TimeOutStopsTheStalledUpgradeAtItsMinute)
{
    Make(1, 1000, R"("faults":{"upgrade":{"stallAtPercent":40}})");
    timeoutMinutes = 3;
    Add(0);
    Run();
    loops.RunAll();
    EXPECT_EQ(page->rows[0].upgradeResult, -1);
    for (int i = 0; i < 2; ++i) {
        timer->Tick();
        loops.RunAll();
    }
    EXPECT_EQ(page->rows[0].upgradeResult, -1);
    timer->Tick();
    loops.RunAll();
    EXPECT_EQ(page->rows[0].upgradeResult, UPGRADE_ERR_TIMEOUT);
    EXPECT_EQ(logic->IsUpgrading(), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
}

TEST_F(CloudLogic, StopOfAllAndOfOneRowCancelAndEndTheRun)
{
    Make(7, 1000, R"("faults":{"upgrade":{"stallAtPercent":40}})");
    for (int i = 0; i < 7; ++i)
        Add(i, Own(i));
    Run();
    loops.RunAll();
    logic->StopUpgradeSingle(1);
    loops.RunAll();
    EXPECT_EQ(page->rows[1].upgradeResult, UPGRADE_ERR_CANCELED);
    logic->StopUpgrade();
    // A second stop while the first is on its way is refused by the page; the run ends once answered.
    loops.RunAll();
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(page->rows[i].upgradeResult, UPGRADE_ERR_CANCELED) << i;
    EXPECT_EQ(logic->IsUpgrading(), 0);
    EXPECT_EQ(logic->IsStopPending(), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
}

TEST_F(CloudLogic, StopWhileTheStartIsQueuedEndsTheRowAndReleasesTheLateLogin)
{
    Make(1);
    Add(0);
    Run();
    logic->StopUpgrade(); // the start still waits on loop 3
    EXPECT_EQ(page->rows[0].upgradeResult, UPGRADE_ERR_CANCELED);
    EXPECT_EQ(logic->IsUpgrading(), 0);
    loops.RunAll();
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    EXPECT_EQ(Version(0), "V1.0.0");
}

TEST_F(CloudLogic, DisconnectMidTransferFailsTheRowAndReleasesTheSameFileFollower)
{
    Make(2, 1000, R"("faults":{"upgrade":{"stallAtPercent":40}})");
    Add(0);
    Add(1);
    Run();
    loops.RunAll();
    ASSERT_EQ(logic->UpgradeTasks()[1]->nSameFileLeader, 0);
    EXPECT_EQ(logic->UpgradeTasks()[1]->nState, 0);
    logic->OnDeviceDisconnected(logic->UpgradeTasks()[0]->lLoginID);
    EXPECT_EQ(page->rows[0].upgradeResult, UPGRADE_ERR_OFFLINE);
    // Before the transfer ended: the follower starts in the same step.
    EXPECT_EQ(logic->UpgradeTasks()[1]->nState, 1);
    loops.RunAll();
    CorvaSetUpgradeFaults(Mac(1).c_str(), "{}");
    EXPECT_EQ(logic->IsUpgrading(), 1);
    logic->StopUpgrade();
    loops.RunAll();
    EXPECT_EQ(logic->IsUpgrading(), 0);
}

TEST_F(CloudLogic, TheRestartAfterAReportedSuccessIsNoLostConnection)
{
    Make(1);
    Add(0);
    Run();
    loops.RunLoops();
    const CloudTaskPtr task = logic->UpgradeTasks()[0];
    for (int i = 0; i < 40 && task->nPhase != 1; ++i) {
        CorvaUpgradeStepAll();
        loops.RunLoops();
    }
    ASSERT_EQ(task->nPhase, 1);
    // The success report, then the restart's disconnect before the stop's answer is back.
    logic->Task_UpgradeCallBack_Ret(task->lLoginID, task->lUpgradeID, 0, -1);
    logic->OnDeviceDisconnected(task->lLoginID);
    EXPECT_NE(page->rows[0].upgradeResult, UPGRADE_ERR_OFFLINE);
    loops.RunAll();
    EXPECT_EQ(page->rows[0].upgradeResult, UPGRADE_ERR_SUCCESS);
    EXPECT_EQ(logic->IsUpgrading(), 0);
}

// Also when the leader reports its success before its transfer reached 100
// percent: it keeps the login by which its restart is known.
TEST_F(CloudLogic, SameFileFollowerWaitsForTheLeadersRestartThenRuns)
{
    for (const char* faults : {"", R"("faults":{"upgrade":{"successAtPercent":50}})"}) {
        SCOPED_TRACE(faults);
        Make(2, 1000, faults);
        Add(0);
        Add(1);
        Run();
        loops.RunAll();
        EXPECT_EQ(page->rows[0].upgradeResult, UPGRADE_ERR_SUCCESS);
        // Success before the transfer's half of the bar was full, or after the writing.
        EXPECT_EQ(page->maxUpgradeProgress[0] < 50, *faults != '\0') << page->maxUpgradeProgress[0];
        EXPECT_EQ(logic->UpgradeTasks()[1]->nState, 0);
        const int32_t login = logic->UpgradeTasks()[0]->lLoginID;
        ASSERT_GT(login, 0);
        logic->OnDeviceReconnected(login, Ip(0));
        loops.RunAll();
        EXPECT_EQ(page->rows[1].upgradeResult, UPGRADE_ERR_SUCCESS);
        EXPECT_EQ(logic->IsUpgrading(), 0);
        EXPECT_EQ(Version(1), "V2.0.0");
    }
}

TEST_F(CloudLogic, FollowerOfADeviceThatNeverComesBackTimesOut)
{
    Make(2);
    timeoutMinutes = 2;
    Add(0);
    Add(1);
    Run();
    loops.RunAll();
    EXPECT_EQ(logic->UpgradeTasks()[1]->nState, 0);
    for (int i = 0; i < 2; ++i) {
        timer->Tick();
        loops.RunAll();
    }
    EXPECT_EQ(page->rows[1].upgradeResult, UPGRADE_ERR_TIMEOUT);
    EXPECT_EQ(logic->IsUpgrading(), 0);
}

TEST_F(CloudLogic, LateResultsOfAClearedRunChangeNothingAndLeaveNoLogin)
{
    Make(2);
    Add(0);
    Run();
    logic->ClearGroups(); // the start still waits on loop 3
    Add(1);
    logic->UpgradeTasks()[0]->nRow = 1;
    loops.RunAll();
    EXPECT_EQ(page->rows[1].upgradeResult, -1);
    EXPECT_EQ(logic->UpgradeTasks()[0]->nState, 0);
    EXPECT_EQ(logic->UpgradeTasks()[0]->lLoginID, 0) << "another device's login";
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
}

} // namespace
