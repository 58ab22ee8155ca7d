// What dropped and returning connections mean for the upgrade, cloud upgrade
// and session records of the module that owns the login handle.
#include "main/DeviceConnectionRules.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct UpgradeTask {
    int32_t nLoginHandle = 0;
    int nFirstLevel = 0, nSecondLevel = 0, nLevel = 0;
    int bUpgraded = 0, nRunState = 1, nRebootWait = 1, nFailMode = 0;
    int nTryCount = 0, nWaitCount = 5, bSending = 1, nRow = 0;
    bool android = false;
};

struct CloudTask {
    int32_t nCloudLoginHandle = 0;
    int bCloudFailed = 0, nCloudState = 1, nWaitFor = -1, bReconnected = 0, nNextCount = 0;
};

struct Session {
    int32_t nSessionLoginHandle = 0;
    int nDevKind = 0;
};

using Upgrades = std::vector<std::shared_ptr<UpgradeTask>>;
using Clouds = std::vector<std::shared_ptr<CloudTask>>;

bool Android(const UpgradeTask& t)
{
    return t.android;
}

std::vector<int> Kinds(const std::vector<ConnectionStep>& steps)
{
    std::vector<int> kinds;
    for (const ConnectionStep& s : steps)
        kinds.push_back(s.kind);
    return kinds;
}

Upgrades OneTask(UpgradeTask t)
{
    return {std::make_shared<UpgradeTask>(t)};
}

TEST(UpgradeDisconnect, FirstRebootWaitByLevels)
{
    // One level: the retry waits and nothing later is looked at.
    UpgradeTask one;
    one.nLoginHandle = 7;
    one.nRow = 4;
    Upgrades tasks = {std::make_shared<UpgradeTask>(one), std::make_shared<UpgradeTask>(one)};
    auto steps = DecideUpgradeDisconnect(tasks, 7, Android);
    ASSERT_EQ(std::vector<int>{STEP_WAIT_FOR_RETRY}, Kinds(steps));
    EXPECT_EQ(4, steps[0].row);
    EXPECT_EQ(2, tasks[0]->nFailMode);
    EXPECT_EQ(0, tasks[0]->nRunState + tasks[0]->nWaitCount + tasks[0]->nRebootWait + tasks[0]->bSending);
    EXPECT_EQ(0, tasks[1]->nFailMode);

    // Two different levels: the other level, restarted at once.
    UpgradeTask two = one;
    two.nFirstLevel = 1;
    two.nSecondLevel = 2;
    Upgrades twoLevel = OneTask(two);
    EXPECT_EQ(std::vector<int>{STEP_RESTART}, Kinds(DecideUpgradeDisconnect(twoLevel, 7, Android)));
    EXPECT_EQ(2, twoLevel[0]->nFailMode);
    EXPECT_EQ(1, twoLevel[0]->nLevel);
    EXPECT_EQ(0, twoLevel[0]->nRebootWait);
}

TEST(UpgradeDisconnect, CasesThatEndWithoutARetry)
{
    struct Case {
        const char* what;
        UpgradeTask task;
        std::vector<int> kinds;
        int failMode;
    };
    UpgradeTask base;
    base.nLoginHandle = 7;
    std::vector<Case> cases;
    UpgradeTask t = base;
    t.nTryCount = 3;
    cases.push_back({"third try", t, {STEP_OFFLINE, STEP_DISCONNECT}, 1});
    t.nRunState = 2;
    cases.push_back({"third try, already finished", t, {STEP_OFFLINE}, 1});
    t = base;
    t.nFailMode = 2;
    cases.push_back({"second drop of a one-level device", t, {STEP_OFFLINE, STEP_DISCONNECT}, 1});
    t = base;
    t.bUpgraded = 1;
    cases.push_back({"package accepted", t, {}, 0});
    t = base;
    t.nRebootWait = 0;
    cases.push_back({"not waiting for a reboot", t, {}, 0});
    t = base;
    t.android = true;
    cases.push_back({"Android panel", t, {}, 0});
    t = base;
    t.nLoginHandle = 8;
    cases.push_back({"another device", t, {}, 0});
    for (Case& c : cases) {
        Upgrades tasks = OneTask(c.task);
        EXPECT_EQ(c.kinds, Kinds(DecideUpgradeDisconnect(tasks, 7, Android))) << c.what;
        EXPECT_EQ(c.failMode, tasks[0]->nFailMode) << c.what;
    }
}

// Every record of the list is traced, whether it holds the handle or not,
// until the rules stop.
TEST(UpgradeDisconnect, EveryRecordIsTracedUntilTheRulesStop)
{
    UpgradeTask other;
    other.nLoginHandle = 8;
    UpgradeTask stops; // not waiting for a reboot: the rules stop at it
    stops.nLoginHandle = 7;
    stops.nRebootWait = 0;
    UpgradeTask done = stops; // upgraded already: the rules go on past it
    done.bUpgraded = 1;
    const struct
    {
        const char* what;
        std::vector<UpgradeTask> list;
        size_t traced;
    } cases[] = {
        {"none holds the handle", {other, other, other}, 3},
        {"stops at the third", {other, done, stops, other, other}, 3},
        {"goes past an upgraded one", {other, done, other, other}, 4},
    };
    for (const auto& c : cases) {
        Upgrades tasks;
        for (const UpgradeTask& t : c.list)
            tasks.push_back(std::make_shared<UpgradeTask>(t));
        sectest::TraceCapture trace;
        DecideUpgradeDisconnect(tasks, 7, Android);
        const std::string text = trace.Text();
        const std::string size = ",size:" + std::to_string(c.list.size());
        size_t lines = 0;
        for (size_t at = 0; (at = text.find("Disconnet1:", at)) != std::string::npos; ++at, ++lines)
            EXPECT_EQ(0, text.compare(text.find(",size:", at), size.size(), size)) << text;
        EXPECT_EQ(c.traced, lines) << c.what << "\n" << text;
        EXPECT_NE(std::string::npos, text.find("Disconnet1:1, 0, 8, 7,0,size:")) << c.what;
    }
}

TEST(UpgradeReconnect, OnlyTwoLevelDevicesWaitingForARetryRestart)
{
    UpgradeTask base;
    base.nLoginHandle = 7;
    base.nFirstLevel = 1;
    base.nSecondLevel = 2;
    base.nFailMode = 2;
    struct Case {
        const char* what;
        void (*change)(UpgradeTask&);
        std::vector<int> kinds;
    } cases[] = {
        {"retry", [](UpgradeTask&) {}, {STEP_RESTART}},
        {"retry mode 3", [](UpgradeTask& t) { t.nFailMode = 3; }, {STEP_RESTART}},
        {"not waiting", [](UpgradeTask& t) { t.nFailMode = 0; }, {}},
        {"finished", [](UpgradeTask& t) { t.nRunState = 2; }, {}},
        {"one level", [](UpgradeTask& t) { t.nSecondLevel = 1; }, {}},
        {"Android", [](UpgradeTask& t) { t.android = true; }, {}},
    };
    for (const Case& c : cases) {
        UpgradeTask t = base;
        c.change(t);
        Upgrades tasks = OneTask(t);
        EXPECT_EQ(c.kinds, Kinds(DecideUpgradeReconnect(tasks, 7, Android))) << c.what;
    }
}

TEST(CloudConnection, DropReportedUnlessFailed)
{
    Clouds tasks = {std::make_shared<CloudTask>(), std::make_shared<CloudTask>()};
    tasks[1]->nCloudLoginHandle = 9;
    auto steps = DecideCloudDisconnect(tasks, 9);
    EXPECT_EQ((std::vector<int>{STEP_OFFLINE_ADDRESS, STEP_DISCONNECT}), Kinds(steps));
    EXPECT_EQ(1, steps[1].index);
    tasks[1]->nCloudState = 2;
    EXPECT_EQ(std::vector<int>{STEP_OFFLINE_ADDRESS}, Kinds(DecideCloudDisconnect(tasks, 9)));
    tasks[1]->bCloudFailed = 1;
    EXPECT_TRUE(DecideCloudDisconnect(tasks, 9).empty());
    EXPECT_TRUE(DecideCloudDisconnect(tasks, 5).empty());
}

TEST(CloudConnection, ReturnGoesOnWithTheChain)
{
    Clouds tasks = {std::make_shared<CloudTask>(), std::make_shared<CloudTask>()};
    tasks[0]->nCloudLoginHandle = 9;
    tasks[0]->nCloudState = 2;
    EXPECT_TRUE(DecideCloudReconnect(tasks, 9).empty());
    EXPECT_EQ(1, tasks[0]->bReconnected);
    // A later task waits for it.
    tasks[1]->nCloudState = 0;
    tasks[1]->nWaitFor = 0;
    EXPECT_EQ(std::vector<int>{STEP_UPGRADE_NEXT}, Kinds(DecideCloudReconnect(tasks, 9)));
    // Further upgrades of its own.
    tasks[1]->nWaitFor = -1;
    tasks[0]->nNextCount = -1;
    EXPECT_EQ(std::vector<int>{STEP_UPGRADE_NEXT}, Kinds(DecideCloudReconnect(tasks, 9)));
    // A failed upgrade does nothing.
    tasks[0]->bCloudFailed = 1;
    tasks[0]->bReconnected = 0;
    EXPECT_TRUE(DecideCloudReconnect(tasks, 9).empty());
    EXPECT_EQ(0, tasks[0]->bReconnected);
}

TEST(SessionConnection, LoginGoneAndToldForKindsOneAndThree)
{
    for (int kind : {0, 1, 2, 3}) {
        Session session{42, kind};
        const auto steps = DecideSessionDisconnect(session);
        EXPECT_EQ(0, session.nSessionLoginHandle);
        EXPECT_EQ(kind == 1 || kind == 3, !steps.empty()) << kind;
    }
}

} // namespace
