// Work spread over turns of the interface loop: every step once and in order,
// the turn's end after each slice, the end once, nothing after a cancel.
#include "helper/SlicedRun.h"

#include "threadtaskbase/SFMessageLoop.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <gtest/gtest.h>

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

} // namespace
