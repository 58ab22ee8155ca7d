/*
 * Drives the task queue from a single thread and checks the order in which posted work runs.
 * Posted tasks collect in one list, and a run moves them to a working list that is used up before
 * newer posts are looked at. Calls held back with RunAtTaskEnd go through the same runs, after the
 * task that held them. The tests record names or numbers in a vector and compare the whole
 * sequence.
 */
#include "threadtaskbase/SFTaskQueue.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFTaskEnd.h"

#include "log/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace TrivaneBase;

namespace {

// The owner type is only a placeholder here: no owner is passed, so the task holds nothing but the
// call.
std::shared_ptr<CSFTask> MakeTask(std::function<void()> call)
{
    return std::make_shared<CSFConcreteTask<int>>(std::move(call));
}

TEST(SFTaskQueue, RunsOneTaskAtATimeInPostingOrder)
{
    CSFTaskQueue queue;
    // Running an empty queue is allowed and returns 0, which is what ends the while loops in these
    // tests.
    EXPECT_EQ(0, queue.RunOne());
    EXPECT_TRUE(queue.IsEmpty());

    std::vector<int> order;
    for (int i = 0; i < 3; ++i)
        queue.Push(MakeTask([&order, i] { order.push_back(i); }));
    EXPECT_FALSE(queue.IsEmpty());
    EXPECT_EQ(1, queue.RunOne());
    EXPECT_EQ(std::vector<int>{0}, order);
    EXPECT_TRUE(queue.IsEmpty()); // the rest moved to the working list
    // Tasks 1 and 2 still wait on the working list when 3 is posted, so the final 0, 1, 2, 3 shows
    // that new posts do not overtake them.
    queue.Push(MakeTask([&order] { order.push_back(3); }));
    while (queue.RunOne()) {
    }
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), order);
}

TEST(SFTaskQueue, TaskPostedByARunningTaskRunsAfterTheWorkingList)
{
    CSFTaskQueue queue;
    std::vector<std::string> order;
    queue.Push(MakeTask([&] {
        order.push_back("a");
        // The post comes from inside a running task, when b and c are already on the working list,
        // so the new task lands behind both.
        queue.Push(MakeTask([&] { order.push_back("posted by a"); }));
    }));
    queue.Push(MakeTask([&] { order.push_back("b"); }));
    queue.Push(MakeTask([&] { order.push_back("c"); }));
    while (queue.RunOne()) {
    }
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "posted by a"}), order);
}

TEST(SFTaskQueue, ReleasesATaskRightAfterItRanAndClearDropsTheRest)
{
    CSFTaskQueue queue;
    auto owner = std::make_shared<int>(0);
    // Both tasks share this owner, so the weak pointer expires only when neither is left: one run
    // must not be enough, and Clear must let go of the other.
    std::weak_ptr<int> watch = owner;
    queue.Push(std::make_shared<CSFConcreteTask<int>>([] {}, owner));
    queue.Push(std::make_shared<CSFConcreteTask<int>>([] {}, owner));
    owner.reset();
    queue.RunOne();
    EXPECT_FALSE(watch.expired());
    queue.Clear();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(0, queue.RunOne());
}

TEST(SFTaskQueue, BacklogOfAThousandIsReportedToTheTraceLog)
{
    const std::string path = "backlog_" + std::to_string(getpid()) + ".log";
    // Process ids are used again, so a file left by an earlier run is removed before its lines
    // could be counted.
    std::remove(path.c_str());
    TRACE_LOG_PARAM param{};
    std::snprintf(param.szLogFile, sizeof param.szLogFile, "%s", path.c_str());
    ASSERT_EQ(1, TraceLogOpen(&param));

    CSFTaskQueue queue;
    int ran = 0;
    // With a threshold of 1000 this posts 1002 tasks, so the three runs leave 1001, 1000 and 999
    // and the limit is crossed exactly once.
    for (size_t i = 0; i < CSFTaskQueue::kBacklogWarning + 2; ++i)
        queue.Push(MakeTask([&ran] { ++ran; }));
    queue.RunOne(); // 1001 left
    queue.RunOne(); // 1000 left
    queue.RunOne(); // 999 left: no entry
    // The log is closed before the file is read, so that the entries counted below are all
    // written.
    TraceLogClose();
    EXPECT_EQ(3, ran);

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("SFTaskQueue.cpp:"));
    EXPECT_NE(std::string::npos, lines[0].find("] [2] "));
    EXPECT_NE(std::string::npos, lines[0].find(" task_num 1001"));
    EXPECT_NE(std::string::npos, lines[1].find(" task_num 1000"));
    std::remove(path.c_str());
}

// What a task holds back for its end runs once the task is done, in order;
// outside a task it runs at once.
TEST(SFTaskQueue, CallsHeldForTheTaskEndRunAfterTheTask)
{
    std::vector<std::string> order;
    RunAtTaskEnd([&order] { order.push_back("outside"); });
    EXPECT_EQ(std::vector<std::string>{"outside"}, order);
    EXPECT_FALSE(IsRunningTask());

    CSFTaskQueue queue;
    queue.Push(MakeTask([&order] {
        EXPECT_TRUE(IsRunningTask());
        RunAtTaskEnd([&order] { order.push_back("end 1"); });
        RunAtTaskEnd([&order] {
            order.push_back("end 2");
            RunAtTaskEnd([&order] { order.push_back("end 3"); }); // held while ending: runs in the same end
        });
        order.push_back("task");
    }));
    queue.Push(MakeTask([&order] { order.push_back("next"); }));
    // One run covers the task and everything it held back, including a call held by another held
    // call; "next" has to wait for the second run.
    EXPECT_EQ(1, queue.RunOne());
    EXPECT_EQ((std::vector<std::string>{"outside", "task", "end 1", "end 2", "end 3"}), order);
    EXPECT_FALSE(IsRunningTask());
    EXPECT_EQ(1, queue.RunOne());
    EXPECT_EQ("next", order.back());
}

// A task that runs the queue again (a modal dialog's loop) is not run a
// second time; what it held back is handed over when the inner task ends.
TEST(SFTaskQueue, TaskRunningTheQueueAgainRunsTheNextTask)
{
    CSFTaskQueue queue;
    std::vector<std::string> order;
    queue.Push(MakeTask([&] {
        order.push_back("outer");
        RunAtTaskEnd([&order] { order.push_back("outer held"); });
        // The outer task is already off the list, so this loop runs only "inner" and then gets 0.
        // Held calls are not kept apart by nesting level, which is why "outer held" comes before
        // "outer done".
        while (queue.RunOne()) {
        }
        order.push_back("outer done");
    }));
    queue.Push(MakeTask([&order] { order.push_back("inner"); }));
    EXPECT_EQ(1, queue.RunOne());
    EXPECT_EQ((std::vector<std::string>{"outer", "inner", "outer held", "outer done"}), order);
    EXPECT_EQ(0, queue.RunOne());
}

} // namespace
