// Work spread over turns of the interface loop: every step once and in order,
// the turn's end after each slice, the end once, nothing after a cancel.
#include "helper/SlicedRun.h"

#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFMessageLoop.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <string>
#include <vector>

namespace {

struct Trace
{
    std::string events;
    std::shared_ptr<CSlicedRun> Start(size_t count, int sliceMs)
    {
        return CSlicedRun::Start(
            count, [this](size_t i) { events += std::to_string(i); }, [this] { events += "|"; },
            [this] { events += "end"; }, sliceMs);
    }
};

TEST(SlicedRunTest, WithoutTheInterfaceLoopEveryStepRunsAtOnce)
{
    if (TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN))
        GTEST_SKIP() << "an earlier test made the interface loop";
    Trace trace;
    auto run = trace.Start(4, 0);
    EXPECT_EQ(trace.events, "0123|end");
    EXPECT_FALSE(run->IsRunning());
    EXPECT_EQ(run->Done(), 4u);
}

TEST(SlicedRunTest, SlicesTakeTurnsOfTheInterfaceLoopAndACancelEndsThem)
{
    auto loop = TrivaneBase::CSFMessageLoop::Create(9);
    TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(loop, TrivaneBase::ML_MAIN);

    Trace whole;
    auto run = whole.Start(3, 0); // a slice of 0 ms: one step a turn
    EXPECT_EQ(whole.events, "0|");
    EXPECT_TRUE(run->IsRunning());
    EXPECT_TRUE(loop->RunOneTask());
    EXPECT_EQ(whole.events, "0|1|");
    while (loop->RunOneTask()) {
    }
    EXPECT_EQ(whole.events, "0|1|2|end");
    EXPECT_FALSE(run->IsRunning());

    Trace cancelled;
    run = cancelled.Start(5, 0);
    EXPECT_TRUE(loop->RunOneTask());
    run->Cancel();
    while (loop->RunOneTask()) {
    }
    EXPECT_EQ(cancelled.events, "0|1|");
    EXPECT_EQ(run->Done(), 2u);

    Trace roomy;
    roomy.Start(3, 10000); // fits one slice: done before Start returns
    EXPECT_EQ(roomy.events, "012|end");
    EXPECT_FALSE(loop->RunOneTask());
}

// In a running event loop a slice takes no more than the loop's pass has
// left: started after a pass's worth of other work, its first slice is short.
TEST(SlicedRunTest, ASliceStartedInASpentPassIsShort)
{
    auto loop = TrivaneBase::CSFMessageLoop::Create(9);
    TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(loop, TrivaneBase::ML_MAIN);
    int argc = 1;
    char name[] = "sliced_run";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    auto busyMs = [](double ms) {
        const long long until = TrivaneBase::CSFLoopPass::ThreadCpuNs() + static_cast<long long>(ms * 1e6);
        while (TrivaneBase::CSFLoopPass::ThreadCpuNs() < until) {
        }
    };
    size_t firstSlice = 0;
    std::shared_ptr<CSlicedRun> run;
    QEventLoop events;
    QTimer::singleShot(0, [&] {
        TrivaneBase::CSFLoopPass::PassLeftMs(); // the pass is counted from here on
        busyMs(TrivaneBase::CSFLoopPass::kPassMs);
        run = CSlicedRun::Start(
            200, [&](size_t) { busyMs(0.5); }, nullptr, nullptr, CSlicedRun::kSliceMs);
        firstSlice = run->Done();
        run->Cancel();
        events.quit();
    });
    QTimer::singleShot(10000, &events, &QEventLoop::quit);
    events.exec();
    while (loop->RunOneTask()) {
    }
    // 40 ms of half-millisecond steps would be 80; the spent pass leaves the least slice.
    EXPECT_GE(firstSlice, 1u);
    EXPECT_LE(firstSlice, 20u);
}

} // namespace
