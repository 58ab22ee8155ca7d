#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFMessageControl_Qt.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFSystem.h"
#include "threadtaskbase/SFThreadEx_Qt.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace TrivaneBase;
using SF_SOFT_BASE::CSFEvent;
using SF_SOFT_BASE::CSFSystem;

namespace {

// One application object for the whole program, as in Quillon.
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "quillon_messageloop_tests";
        static char *argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { app.reset(); }
    std::unique_ptr<QGuiApplication> app;
};
const auto *g_env = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

std::shared_ptr<CSFTask> MakeTask(std::function<void()> call)
{
    return std::make_shared<CSFConcreteTask<int>>(std::move(call));
}

// Runs the interface thread's events until the condition holds.
bool PumpUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

std::shared_ptr<CSFThreadEx_Qt> StartWorker()
{
    auto worker = CSFThreadEx_Qt::Create(ThreadParams{LOOP_KIND_DEFAULT, 0});
    EXPECT_EQ(0, worker->Start());
    return worker;
}

TEST(SFMessageLoop, TasksFromManyThreadsRunOnTheWorkerInTheirPostingOrder)
{
    auto worker = StartWorker();
    auto loop = worker->GetMessageLoop();
    EXPECT_TRUE(PumpUntil([&] { return loop->GetThreadId() != 0; }));

    constexpr int kPosters = 4, kTasks = 5;
    std::mutex mutex;
    std::map<int, std::vector<int>> seen;
    std::atomic<int> wrongThread{0}, ran{0};
    CSFEvent allRan;
    allRan.Create(0, 1);
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p) {
        posters.emplace_back([&, p] {
            for (int i = 0; i < kTasks; ++i) {
                loop->PostTask(MakeTask([&, p, i] {
                    if (CSFSystem::GetCurrentThreadId() != loop->GetThreadId())
                        ++wrongThread;
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        seen[p].push_back(i);
                    }
                    if (++ran == kPosters * kTasks)
                        allRan.Set();
                }));
            }
        });
    }
    for (auto &t : posters)
        t.join();
    ASSERT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, allRan.Wait(10000));
    EXPECT_EQ(0, wrongThread.load());
    for (int p = 0; p < kPosters; ++p)
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), seen[p]);

    loop->Stop();
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(loop->GetThreadHandle(), 10000));
}

TEST(SFMessageLoop, IdleWorkerWakesForAPostAndEmptyTasksAreIgnored)
{
    auto worker = StartWorker();
    auto loop = worker->GetMessageLoop();
    loop->PostTask(nullptr);
    EXPECT_EQ(1, loop->IsIdle());
    for (int round = 0; round < 3; ++round) {
        CSFSystem::Sleep(10); // let the worker block on its event
        CSFEvent ran;
        ran.Create(0, 1);
        loop->PostTask(MakeTask([&] { ran.Set(); }));
        EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, ran.Wait(10000));
    }
    loop->Stop();
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(loop->GetThreadHandle(), 10000));
}

TEST(SFMessageLoop, InterfaceLoopRunsOneTaskPerStepAndSleepsWhenIdle)
{
    auto loop = CSFMessageLoop::Create(LOOP_KIND_QT);
    auto control = std::dynamic_pointer_cast<CSFMessageControl_Qt>(loop->GetControl());
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->IsTimerActive());
    EXPECT_TRUE(PumpUntil([&] { return !control->IsTimerActive(); })); // first idle tick stops it

    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        loop->PostTask(MakeTask([&order, i] { order.push_back(i); }));
    control->Run();
    EXPECT_EQ(std::vector<int>{0}, order);
    EXPECT_TRUE(PumpUntil([&] { return order.size() == 3 && !control->IsTimerActive(); }));
    EXPECT_EQ((std::vector<int>{0, 1, 2}), order);

    // An empty task posts no wake event.
    loop->PostTask(nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(control->IsTimerActive());
}

// A long task lets the interface's other due timers (its drawing, its input)
// come before the next task.
TEST(SFMessageLoop, InterfaceLoopLetsDueTimersGoAfterALongTask)
{
    auto loop = CSFMessageLoop::Create(LOOP_KIND_QT);
    auto control = std::dynamic_pointer_cast<CSFMessageControl_Qt>(loop->GetControl());
    ASSERT_TRUE(control);
    ASSERT_TRUE(PumpUntil([&] { return !control->IsTimerActive(); }));
    std::vector<char> order;
    QTimer due; // a zero timer as the pages' turns use, due from its start on
    due.setSingleShot(true);
    due.setInterval(0);
    QObject::connect(&due, &QTimer::timeout, [&order] { order.push_back('t'); });
    loop->PostTask(MakeTask([&order, &due] {
        order.push_back('a');
        due.start();
        std::this_thread::sleep_for(std::chrono::milliseconds(CSFMessageControl_Qt::kLongTaskMs + 2));
    }));
    loop->PostTask(MakeTask([&order] { order.push_back('b'); }));
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ((std::vector<char>{'a', 't', 'b'}), order);
}

TEST(SFMessageLoop, InterfaceLoopKeepsRunningWhileAModalLoopIsOpen)
{
    // As while a modal dialog opened from a click is open: the dialog's
    // nested event loop waits for a task of loop 1.
    auto loop = CSFMessageLoop::Create(LOOP_KIND_QT);
    std::vector<std::string> order;
    bool finished = false;
    QTimer::singleShot(0, [&] {
        QEventLoop modal;
        loop->PostTask(MakeTask([&] {
            order.push_back("task");
            modal.quit();
        }));
        modal.exec();
        order.push_back("dialog closed");
        finished = true;
    });
    ASSERT_TRUE(PumpUntil([&] { return finished; }));
    EXPECT_EQ((std::vector<std::string>{"task", "dialog closed"}), order);
}

TEST(SFMessageLoop, WorkerResultPostedToLoopOneRunsOnTheInterfaceThread)
{
    CSFMessageLoopManager registry;
    auto main = CSFMessageLoop::Create(LOOP_KIND_QT);
    main->SetThreadId(CSFSystem::GetCurrentThreadId());
    registry.RegisterLoop(main, ML_MAIN);
    std::vector<std::shared_ptr<CSFThreadEx_Qt>> workers;
    for (int id = 2; id <= 8; ++id) {
        workers.push_back(StartWorker());
        registry.RegisterLoop(workers.back()->GetMessageLoop(), id);
    }
    EXPECT_FALSE(registry.GetLoop(0));
    EXPECT_FALSE(registry.GetLoop(9));
    for (int id = 1; id <= 8; ++id)
        EXPECT_TRUE(registry.GetLoop(id)) << id;

    auto control = std::dynamic_pointer_cast<CSFMessageControl_Qt>(main->GetControl());
    EXPECT_TRUE(PumpUntil([&] { return !control->IsTimerActive(); }));

    const unsigned int uiThread = CSFSystem::GetCurrentThreadId();
    unsigned int workerThread = 0, resultThread = 0;
    registry.GetLoop(ML_SDK)->PostTask(MakeTask([&] {
        const unsigned int here = CSFSystem::GetCurrentThreadId();
        registry.GetLoop(ML_MAIN)->PostTask(MakeTask([&, here] {
            workerThread = here;
            resultThread = CSFSystem::GetCurrentThreadId();
        }));
    }));
    ASSERT_TRUE(PumpUntil([&] { return resultThread != 0; }));
    EXPECT_EQ(uiThread, resultThread);
    EXPECT_EQ(registry.GetLoop(ML_SDK)->GetThreadId(), workerThread);
    EXPECT_NE(uiThread, workerThread);

    // Orderly exit: every worker ends, nothing runs afterwards.
    EXPECT_TRUE(registry.StopAll(10000));
    for (auto &w : workers)
        EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(w->GetMessageLoop()->GetThreadHandle(), 0));
    bool ranLate = false;
    registry.GetLoop(ML_MAIN)->PostTask(MakeTask([&] { ranLate = true; }));
    registry.GetLoop(ML_SDK)->PostTask(MakeTask([&] { ranLate = true; }));
    QCoreApplication::processEvents();
    CSFSystem::Sleep(10);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ranLate);
    EXPECT_FALSE(control->IsTimerActive());
}

TEST(SFMessageLoopManager, RegisteringAgainReplacesTheLoopButDoesNotStopTheOld)
{
    CSFMessageLoopManager registry;
    auto first = StartWorker();
    auto second = StartWorker();
    registry.RegisterLoop(first->GetMessageLoop(), ML_HELPER);
    registry.RegisterLoop(second->GetMessageLoop(), ML_HELPER);
    EXPECT_EQ(second->GetMessageLoop(), registry.GetLoop(ML_HELPER));

    CSFEvent ran;
    ran.Create(0, 1);
    first->GetMessageLoop()->PostTask(MakeTask([&] { ran.Set(); }));
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, ran.Wait(10000));
    EXPECT_TRUE(registry.StopAll(10000));
    first->GetMessageLoop()->Stop();
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(first->GetMessageLoop()->GetThreadHandle(), 10000));
}

TEST(SFMessageLoopManager, StopAllLetsTheRunningTaskFinishAndDropsTheRest)
{
    CSFMessageLoopManager registry;
    auto worker = StartWorker();
    auto loop = worker->GetMessageLoop();
    registry.RegisterLoop(loop, ML_SDK);

    CSFEvent started, go;
    started.Create(0, 1);
    go.Create(0, 1);
    std::atomic<int> ran{0};
    loop->PostTask(MakeTask([&] {
        started.Set();
        go.Wait(SF_SOFT_BASE::SF_INFINITE);
        ++ran;
    }));
    ASSERT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, started.Wait(10000));
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owner;
    for (int i = 0; i < 3; ++i)
        loop->PostTask(std::make_shared<CSFConcreteTask<int>>([&] { ++ran; }, owner));
    owner.reset();

    std::thread release([&] {
        CSFSystem::Sleep(20);
        go.Set();
    });
    EXPECT_TRUE(registry.StopAll(10000));
    release.join();
    EXPECT_EQ(1, ran.load());
    EXPECT_TRUE(watch.expired()); // the tasks that never ran let go of their targets
}

// At the process's end only a worker in a task is waited for: it finishes
// that task and nothing after it; an idle worker holds nothing up.
TEST(SFMessageLoopManager, StopAllForEndWaitsForTheWorkerInATaskAndDropsTheRest)
{
    CSFMessageLoopManager registry;
    auto busy = StartWorker();
    auto idle = StartWorker();
    registry.RegisterLoop(busy->GetMessageLoop(), ML_SDK);
    registry.RegisterLoop(idle->GetMessageLoop(), ML_HELPER);

    CSFEvent started, go;
    started.Create(0, 1);
    go.Create(0, 1);
    std::atomic<int> finished{0}, later{0};
    busy->GetMessageLoop()->PostTask(MakeTask([&] {
        started.Set();
        go.Wait(SF_SOFT_BASE::SF_INFINITE);
        ++finished;
    }));
    busy->GetMessageLoop()->PostTask(MakeTask([&] { ++later; }));
    ASSERT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, started.Wait(10000));
    std::thread release([&] {
        CSFSystem::Sleep(20);
        go.Set();
    });
    EXPECT_TRUE(registry.StopAllForEnd(10000));
    EXPECT_EQ(1, finished.load()); // not cut off half-way
    release.join();
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(busy->GetMessageLoop()->GetThreadHandle(), 10000));
    EXPECT_EQ(0, later.load());
    // The idle one ends by itself.
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(idle->GetMessageLoop()->GetThreadHandle(), 10000));
}

// An end that does not come through the window's close waits for idle
// workers too: each is joined and what is still queued on it is dropped, so
// that no task holds its target past the end.
TEST(SFMessageLoopManager, StopAllJoinsIdleWorkersAndDropsTheirQueuedTasks)
{
    CSFMessageLoopManager registry;
    auto idle = StartWorker();
    auto ended = StartWorker();
    registry.RegisterLoop(idle->GetMessageLoop(), ML_HELPER);
    registry.RegisterLoop(ended->GetMessageLoop(), ML_LOG);
    // A worker whose thread ended between tasks with a task still queued.
    ended->GetMessageLoop()->Stop();
    ASSERT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(ended->GetMessageLoop()->GetThreadHandle(), 10000));
    auto owner = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owner;
    bool ran = false;
    ended->GetMessageLoop()->PostTask(std::make_shared<CSFConcreteTask<int>>([&] { ran = true; }, owner));
    owner.reset();
    ASSERT_FALSE(watch.expired());

    EXPECT_TRUE(registry.StopAll(10000));
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(idle->GetMessageLoop()->GetThreadHandle(), 0));
    EXPECT_TRUE(watch.expired())
        << "a task queued on a worker stopped between tasks still holds its target after StopAll";
    EXPECT_FALSE(ran);
}

TEST(SFMessageLoopManager, StopAllGivesUpOnAWorkerThatOverrunsTheLimit)
{
    CSFMessageLoopManager registry;
    auto worker = StartWorker();
    auto loop = worker->GetMessageLoop();
    registry.RegisterLoop(loop, ML_LOG);

    CSFEvent started, go;
    started.Create(0, 1);
    go.Create(0, 1);
    bool laterRan = false;
    loop->PostTask(MakeTask([&] {
        started.Set();
        go.Wait(SF_SOFT_BASE::SF_INFINITE);
    }));
    loop->PostTask(MakeTask([&] { laterRan = true; }));
    ASSERT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, started.Wait(10000));
    EXPECT_FALSE(registry.StopAll(20));
    go.Set();
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(loop->GetThreadHandle(), 10000));
    EXPECT_FALSE(laterRan);
}

TEST(SFMessageLoopManager, ARegistryNeverStoppedStopsItsWorkersWhenDestroyed)
{
    auto worker = StartWorker();
    const auto thread = worker->GetMessageLoop()->GetThreadHandle();
    {
        CSFMessageLoopManager registry;
        registry.RegisterLoop(worker->GetMessageLoop(), ML_SDK);
    }
    EXPECT_EQ(SF_SOFT_BASE::SF_WAIT_OBJECT_0, SFWaitForThread(thread, 0));
}

} // namespace

// A step after other work of the thread (a click that built a page) waits
// for the loop's next pass, once; a step right after a step does not.
TEST(SFLoopPass, AStepAfterOtherWorkWaitsForTheNextPassOnce)
{
    auto busy = [](int ms) { // processor time of this thread, whatever the load
        const long long until = CSFLoopPass::ThreadCpuNs() + ms * 1000000LL;
        while (CSFLoopPass::ThreadCpuNs() < until) {
        }
    };
    CSFLoopPass pass;
    EXPECT_FALSE(pass.WaitsForNextPass()) << "the first step has nothing before it";
    pass.StepEnded();
    EXPECT_FALSE(pass.WaitsForNextPass());
    busy(CSFLoopPass::kOtherWorkMs + 1);
    EXPECT_TRUE(pass.WaitsForNextPass());
    EXPECT_FALSE(pass.WaitsForNextPass()) << "it waits once only";
    pass.StepEnded();
    busy(CSFLoopPass::kOtherWorkMs / 2);
    EXPECT_FALSE(pass.WaitsForNextPass()) << "less other work than the bound";
}

// The steps of one pass of the event loop share its work: a step after
// others sees less of the pass left, waits while the pass is spent (for a
// few passes in a row at most, so that it never waits for good), and a pass
// right after a spent one has only what is left of kTwoPassesMs with it; a
// pass after a wait has the whole share again.
TEST(SFLoopPass, StepsShareThePassAndASpentPassHoldsThemForAFewPassesOnly)
{
    auto busy = [](int ms) {
        const long long until = CSFLoopPass::ThreadCpuNs() + ms * 1000000LL;
        while (CSFLoopPass::ThreadCpuNs() < until) {
        }
    };
    EXPECT_DOUBLE_EQ(CSFLoopPass::kPassMs, CSFLoopPass::PassLeftMs()) << "outside a loop nothing shares a pass";
    EXPECT_EQ(0.0, CSFLoopPass::WorkBeforeMs());
    QEventLoop loop;
    double leftAtStart = 0, leftAfterWork = 0, leftNextPass = 0, lastWork = 0, leftAfterWait = 0, lastAfterWait = 0;
    std::vector<bool> waits;
    CSFLoopPass pass;
    const int spent = CSFLoopPass::kPassMs / 2 + CSFLoopPass::kPassMs;
    // After a wait: what the test did before the loop ran is no pass before this one.
    QTimer::singleShot(CSFLoopPass::kIdleBetweenMs * 3, [&] {
        leftAtStart = CSFLoopPass::PassLeftMs();
        busy(CSFLoopPass::kPassMs / 2);
        leftAfterWork = CSFLoopPass::PassLeftMs();
        busy(CSFLoopPass::kPassMs);
        // Spent: the step waits, pass after pass, up to kMostWaits; then it runs.
        for (int i = 0; i < 6; ++i)
            waits.push_back(pass.WaitsForNextPass());
        QTimer::singleShot(0, [&] {
            leftNextPass = CSFLoopPass::PassLeftMs();
            lastWork = CSFLoopPass::WorkBeforeMs();
            QTimer::singleShot(CSFLoopPass::kIdleBetweenMs * 3, [&] {
                leftAfterWait = CSFLoopPass::PassLeftMs();
                lastAfterWait = CSFLoopPass::WorkBeforeMs();
                loop.quit();
            });
        });
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(leftAtStart, CSFLoopPass::kPassMs - CSFLoopPass::kOtherWorkMs);
    EXPECT_LT(leftAfterWork, leftAtStart - CSFLoopPass::kPassMs / 2 + 1);
    EXPECT_EQ((std::vector<bool>{true, true, true, false, true, true}), waits);
    EXPECT_GE(lastWork, spent) << "the pass this one followed at once";
    EXPECT_LT(leftNextPass, CSFLoopPass::kTwoPassesMs - spent + 0.5) << "the two passes share a frame";
    EXPECT_EQ(0.0, lastAfterWait);
    EXPECT_GT(leftAfterWait, CSFLoopPass::kPassMs - CSFLoopPass::kOtherWorkMs) << "after a wait, the whole share";
}

// A change whose drawing is due (a page shown in place of another) holds the
// steps of its pass and of the next one, where the drawing comes, beside the
// waits for a spent pass; the pass after runs them again.
TEST(SFLoopPass, AStepWaitsForTheDrawingOfAShownPage)
{
    auto busy = [](int ms) {
        const long long until = CSFLoopPass::ThreadCpuNs() + ms * 1000000LL;
        while (CSFLoopPass::ThreadCpuNs() < until) {
        }
    };
    CSFLoopPass::DrawingDue(); // outside a loop: nothing to hold
    QEventLoop loop;
    std::vector<bool> waits, otherWaits;
    CSFLoopPass pass;
    QTimer::singleShot(CSFLoopPass::kIdleBetweenMs * 3, [&] {
        waits.push_back(pass.WaitsForNextPass());
        pass.StepEnded();
        CSFLoopPass::DrawingDue();
        waits.push_back(pass.WaitsForNextPass());
        // A drawing that does not come holds a step for two passes' calls only.
        CSFLoopPass other;
        for (int i = 0; i < 3; ++i)
            otherWaits.push_back(other.WaitsForNextPass());
        busy(1);
        QTimer::singleShot(0, [&] {
            waits.push_back(pass.WaitsForNextPass()); // the pass that draws
            busy(1);
            QTimer::singleShot(0, [&] {
                waits.push_back(pass.WaitsForNextPass());
                loop.quit();
            });
        });
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ((std::vector<bool>{false, true, true, false}), waits);
    EXPECT_EQ((std::vector<bool>{true, true, false}), otherWaits);
}

// A pass ends on the clock too: on a loaded machine a step held off the
// processor for kPassWallMs (a sleep spends no processor time) leaves the
// pass spent, and the next step waits for the next pass, so the window's
// timers and drawing come in between.
TEST(SFLoopPass, APassHeldOffTheProcessorEndsOnTheClock)
{
    QEventLoop loop;
    double leftAfterSleep = 0;
    bool waited = false;
    CSFLoopPass pass;
    // After a wait: the work of whatever ran before the loop shares no pass with this one.
    QTimer::singleShot(CSFLoopPass::kIdleBetweenMs * 3, [&] {
        const long long cpuBefore = CSFLoopPass::ThreadCpuNs();
        ASSERT_GT(CSFLoopPass::PassLeftMs(), CSFLoopPass::kOtherWorkMs) << "the step starts with room";
        std::this_thread::sleep_for(std::chrono::milliseconds(CSFLoopPass::kPassWallMs));
        leftAfterSleep = CSFLoopPass::PassLeftMs();
        pass.StepEnded();
        waited = pass.WaitsForNextPass();
        // Held off, not busy: the processor's share alone would leave room.
        EXPECT_LT(CSFLoopPass::ThreadCpuNs() - cpuBefore, CSFLoopPass::kOtherWorkMs * 1000000LL);
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_LE(leftAfterSleep, 0.0);
    EXPECT_TRUE(waited) << "the next step waits for the next pass";
}
