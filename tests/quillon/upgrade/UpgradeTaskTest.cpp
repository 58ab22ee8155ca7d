// The per-device records of a batch upgrade: creation, time-out, fail modes
// and the record list that loop 1 and the library's threads share.
#include "upgrade/UpgradeClock.h"
#include "upgrade/UpgradeTaskInfo.h"
#include "upgrade/UpgradeTaskList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

SearchDeviceRecord Device(const char* ip, const char* mac, const char* type = "IPC", int port = 37777)
{
    SearchDeviceRecord d{};
    std::strncpy(d.ip, ip, sizeof(d.ip) - 1);
    std::strncpy(d.mac, mac, sizeof(d.mac) - 1);
    std::strncpy(d.deviceType, type, sizeof(d.deviceType) - 1);
    d.port = port;
    return d;
}

UpgradeTaskPtr Task(const char* ip = "10.0.0.1", const char* mac = "aa:bb:cc:dd:ee:01", int aolPort = 0)
{
    return MakeUpgradeTask(Device(ip, mac), aolPort, "admin", "secret", 3, "/pkg/a.bin", 0, 0, 0, 1000);
}

TEST(UpgradeTaskTest, MadeFromTheSearchRecordWithTextsCutAndTerminated)
{
    SearchDeviceRecord d = Device("10.0.0.1", "aa:bb:cc:dd:ee:01");
    std::memset(d.deviceType, 'T', sizeof(d.deviceType)); // unterminated in the record
    auto a = MakeUpgradeTask(d, 9800, std::string(40, 'u'), std::string(80, 'p'), 7, "/pkg/a.bin", 1, 1, 0, 555);
    auto b = Task();
    EXPECT_NE(a->id, b->id);
    EXPECT_STREQ(a->ip, "10.0.0.1");
    EXPECT_EQ(std::string(a->deviceType), std::string(31, 'T'));
    EXPECT_EQ(std::string(a->userName), std::string(32, 'u'));
    EXPECT_EQ(std::string(a->password), std::string(63, 'p'));
    EXPECT_EQ(a->port, 37777);
    EXPECT_EQ(a->aolPort, 9800);
    EXPECT_EQ(a->row, 7);
    EXPECT_EQ(a->startTime, 555u);
    EXPECT_EQ(a->state, UPGRADE_STATE_WAITING);
    a->ClearSecret();
    EXPECT_EQ(std::string(a->password), "");
}

TEST(UpgradeTaskTest, TimeOutCountsAcrossTheClockWrap)
{
    auto t = Task();
    t->startTime = 0xFFFFFFFFu - 1000; // just before the wrap
    const uint32_t twenty = 20 * 60000;
    EXPECT_FALSE(IsUpgradeTimedOut(*t, twenty - 1002, 20));
    EXPECT_TRUE(IsUpgradeTimedOut(*t, twenty - 1001, 20));
    t->state = UPGRADE_STATE_ENDED;
    EXPECT_FALSE(IsUpgradeTimedOut(*t, twenty * 2, 20));

    uint32_t fake = 0xFFFFFFF0u;
    SetUpgradeClock([&] { return fake; });
    EXPECT_EQ(UpgradeTimeGetTime(), 0xFFFFFFF0u);
    fake += 0x20;
    EXPECT_EQ(UpgradeElapsed(UpgradeTimeGetTime(), 0xFFFFFFF0u), 0x20u);
    SetUpgradeClock(nullptr);
}

struct FailCase {
    const char* name;
    int32_t port, aolPort, portSwitch, failModeBefore, triesBefore;
    int32_t login, error, step;
    int32_t failMode, tries, level;
    UpgradeProgressText text;
};

class FailModeTest : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailModeTest, SortsTheOutcome)
{
    const FailCase& c = GetParam();
    auto t = Task("10.0.0.1", "aa:bb:cc:dd:ee:01", c.aolPort);
    t->port = c.port;
    t->portSwitch = c.portSwitch;
    t->failMode = c.failModeBefore;
    t->loginTries = c.triesBefore;
    t->state = UPGRADE_STATE_RUNNING;
    t->onlineCount = 1;
    t->transferState = 1;
    EXPECT_EQ(ChangeFailMode(*t, c.login, c.error, c.step, 4242), c.text);
    EXPECT_EQ(t->failMode, c.failMode);
    EXPECT_EQ(t->loginTries, c.tries);
    EXPECT_EQ(t->level, c.level);
    if (c.triesBefore == 0) {
        EXPECT_EQ(t->startTime, 4242u); // the clock runs from the first attempt
    }
    if (c.failMode != FAIL_MODE_GIVE_UP && (c.login == 0 || c.step != 0)) {
        EXPECT_EQ(t->state, UPGRADE_STATE_WAITING);
        EXPECT_EQ(t->onlineCount, 0u);
        EXPECT_EQ(t->transferState, 0);
    }
}

using T = UpgradeProgressText;
INSTANTIATE_TEST_SUITE_P(
    Cases, FailModeTest,
    ::testing::Values(
        FailCase{"FirstLoginFailsForGood", 37777, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, T::Empty},
        FailCase{"FirstGoodSend", 37777, 0, 0, 0, 0, 5, 0, 0, 0, 1, 0, T::DeviceUpgrading},
        FailCase{"LaterWrongPassword", 37777, 9800, 1, 0, 1, 0, 1, 0, 1, 0, 0, T::Empty},
        FailCase{"LaterTimeoutOtherPort", 37777, 9800, 1, 0, 1, 0, 3, 0, 2, 2, 1, T::WaitForRetry},
        FailCase{"LaterTimeoutWait", 37777, 9800, 0, 0, 1, 0, 9, 0, 3, 2, 0, T::WaitForRetry},
        FailCase{"SamePortsWaitEvenFromOtherPort", 37777, 37777, 1, 2, 1, 0, 3, 0, 3, 2, 0, T::WaitForRetry},
        FailCase{"ModeKeptOnTwoPorts", 37777, 9800, 1, 3, 1, 0, 3, 0, 3, 2, 0, T::WaitForRetry},
        FailCase{"ThirdAttemptGivesUp", 37777, 9800, 1, 0, 2, 0, 3, 0, 1, 3, 0, T::Empty},
        FailCase{"LaterSendFailed", 37777, 0, 0, 0, 1, 5, 0, 2, 3, 2, 0, T::DeviceUpgrading},
        FailCase{"LaterStartFailedThird", 37777, 0, 0, 0, 2, 5, 0, 1, 1, 3, 0, T::DeviceUpgrading}),
    [](const ::testing::TestParamInfo<FailCase>& i) { return std::string(i.param.name); });

TEST(UpgradeTaskListTest, FindsAndRemovesByRecordNotPosition)
{
    CUpgradeTaskList list;
    auto a = Task("10.0.0.1", "aa:bb:cc:dd:ee:01");
    auto b = Task("10.0.0.2", "aa:bb:cc:dd:ee:02");
    auto c = Task("10.0.0.1", "AA:BB:CC:DD:EE:01");
    list.Add(a);
    list.Add(b);
    list.Add(c);
    EXPECT_EQ(c->index, 2);
    a->state = UPGRADE_STATE_ENDED;
    a->loginHandle = 7;
    c->loginHandle = 7;
    b->upgradeHandle = 11;
    // Handle 0 finds by MAC and IP, ended or not; a handle only unfinished ones.
    EXPECT_EQ(list.Find("10.0.0.1", "aa:bb:cc:dd:ee:01", 0), a);
    EXPECT_EQ(list.Find("", "", 7), c);
    EXPECT_EQ(list.FindByLoginHandle(7), c);
    EXPECT_EQ(list.FindByLoginHandle(0), nullptr);
    EXPECT_EQ(list.FindByUpgradeHandle(11), b);
    EXPECT_EQ(list.ById(b->id), b);
    EXPECT_FALSE(list.IsAnyTaskSending());
    b->transferState = 1;
    EXPECT_TRUE(list.IsAnyTaskSending());

    // An upper-case MAC erases both records of that device.
    EXPECT_EQ(list.Remove("10.0.0.1", "AA:BB:CC:DD:EE:01"), 2);
    EXPECT_EQ(list.Size(), 1);
    EXPECT_EQ(list.At(0), b);
    EXPECT_EQ(list.ById(b->id), b);
    EXPECT_EQ(list.PositionOf(b), 0);
    EXPECT_EQ(list.PositionOf(a), -1);
    EXPECT_EQ(list.ById(a->id), nullptr);
    EXPECT_EQ(list.At(5), nullptr);
    EXPECT_EQ(std::string(c->mac), "aa:bb:cc:dd:ee:01"); // lower-cased in place
}

TEST(UpgradeTaskListTest, LookupsFromOtherThreadsWhileLoopOneChangesTheList)
{
    CUpgradeTaskList list;
    std::atomic<bool> done{false};
    std::atomic<int> hits{0};
    std::vector<std::thread> callbacks;
    for (int t = 0; t < 3; ++t)
        callbacks.emplace_back([&] {
            while (!done) {
                if (auto task = list.FindByLoginHandle(5)) {
                    task->percent = task->percent + 1; // the record outlives its removal
                    ++hits;
                }
            }
        });
    UpgradeTaskPtr last;
    for (int i = 0; i < 2000; ++i) {
        auto t = Task("10.0.0.9", "aa:bb:cc:dd:ee:09");
        t->loginHandle = 5;
        list.Add(t);
        last = t;
        if (i % 3 == 0)
            list.Remove("10.0.0.9", "aa:bb:cc:dd:ee:09");
        if (i % 100 == 0)
            list.Clear();
    }
    // The record the loop left in the list is found by the other threads.
    const int before = hits.load();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (hits.load() == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    done = true;
    for (auto& th : callbacks)
        th.join();
    EXPECT_GT(hits.load(), before);
    EXPECT_EQ(list.FindByLoginHandle(5), last);
    EXPECT_GT(last->percent, 0);
}

} // namespace
