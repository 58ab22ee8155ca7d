/*
 * Checks the task object: the trace lines it prints during its life and the order in which it lets
 * go of what it holds. The trace tests swap the output for a collector, describe a task as a
 * posting site would, and look for labels in the captured lines. The trace switch, level and
 * output are global, so a fixture puts them back after each test. The remaining tests use small
 * types that log their own destruction.
 */
#include "threadtaskbase/SFConcreteTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace TrivaneBase;

namespace {

// Guards the append in Collect. The tests read g_lines without it, which holds because they trace
// on the thread that reads.
std::mutex g_linesMutex;
std::vector<std::string> g_lines;

void Collect(const char *line)
{
    std::lock_guard<std::mutex> lock(g_linesMutex);
    g_lines.emplace_back(line);
}

// Runs with the trace output captured and the trace globals restored after.
class TaskTraceTest : public ::testing::Test {
protected:
    // Sets only the output; each test chooses the switch and level itself before it creates a
    // task.
    void SetUp() override
    {
        g_lines.clear();
        SetTaskTraceOutput(&Collect);
    }
    // A null output selects the default, the standard error stream, so later tests do not write
    // into g_lines.
    void TearDown() override
    {
        TaskTraceSwitch = 0;
        SetTaskTraceLevel(1);
        SetTaskTraceOutput(nullptr);
    }
    // Reduces the captured lines to their kinds in printing order, so the tests can compare
    // sequences without the times in the lines.
    static std::vector<std::string> Labels()
    {
        std::vector<std::string> labels;
        for (const auto &line : g_lines) {
            for (const char *label : {"PostMessage", "Queue Cost", "Execute Cost", "Destroy"})
                if (line.find(label) != std::string::npos)
                    labels.emplace_back(label);
        }
        return labels;
    }
};

// What a posting site does: describe the task when the trace is on.
void Describe(CTaskBase &task, int loopId, int level)
{
    if (TaskTraceSwitch == 0)
        return;
    task.SetLoopId(loopId);
    task.SetFile("Poster.cpp");
    task.SetLine(42);
    task.SetTaskName("&CPoster::Task_Do");
    task.SetCaller("CPoster::Do");
    // The level has to be set before TracePost, because the post line is already filtered by it.
    task.SetTraceLevel(level);
    task.TracePost();
}

// The task's only reference ends with this function, so a destroy line, if the levels allow one,
// is captured before the caller looks.
void RunAndDestroy(int taskLevel, int loopId = 3)
{
    auto task = std::make_shared<CSFConcreteTask<int>>([] {});
    Describe(*task, loopId, taskLevel);
    EXPECT_EQ(1, task->Run());
}

TEST_F(TaskTraceTest, TraceOffLeavesDefaultsAndPrintsNothing)
{
    TaskTraceSwitch = 0;
    SetTaskTraceLevel(0);
    auto task = std::make_shared<CSFConcreteTask<int>>([] {});
    Describe(*task, 3, 1);
    EXPECT_EQ("", task->GetFile());
    EXPECT_EQ("", task->GetTaskName());
    EXPECT_EQ("", task->GetCaller());
    EXPECT_EQ(0, task->GetLine());
    EXPECT_EQ(0, task->GetLoopId());
    EXPECT_EQ(1, task->GetTraceLevel());
    EXPECT_GT(task->GetCreateTime(), 0);
    EXPECT_EQ(1, task->Run());
    task.reset();
    EXPECT_TRUE(g_lines.empty());
}

TEST_F(TaskTraceTest, LevelsSelectTheLines)
{
    // The global level is compared with the task's: 1 against 1 prints the post and execute lines,
    // 2 against 1 adds the queue and destroy lines, and 1 against 2 prints nothing. A pair of
    // zeros is silent too, although the levels are equal.
    struct Case {
        int globalLevel;
        int taskLevel;
        std::vector<std::string> labels;
    } cases[] = {
        {1, 1, {"PostMessage", "Execute Cost"}},
        {2, 1, {"PostMessage", "Queue Cost", "Execute Cost", "Destroy"}},
        {1, 2, {}},
        {0, 0, {}},
    };
    TaskTraceSwitch = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.globalLevel) + "/" + std::to_string(c.taskLevel));
        g_lines.clear();
        SetTaskTraceLevel(c.globalLevel);
        RunAndDestroy(c.taskLevel);
        EXPECT_EQ(c.labels, Labels());
    }
}

TEST_F(TaskTraceTest, PostLineCarriesTheDescriptionAndLongPathsAreCut)
{
    TaskTraceSwitch = 1;
    SetTaskTraceLevel(1);
    auto task = std::make_shared<CSFConcreteTask<int>>([] {});
    Describe(*task, 3, 1);
    ASSERT_EQ(1u, g_lines.size());
    // The brackets are expected here as double-byte characters, the form a custom output receives;
    // names are padded to 15 characters within them.
    EXPECT_NE(std::string::npos, g_lines[0].find("\xA1\xBE"
                                                 "ML_SDK         \xA1\xBF|\xA1\xBE"
                                                 "PostMessage    \xA1\xBF|             |<&CPoster::Task_Do> "
                                                 "called by <CPoster::Do> at file Poster.cpp, line 42.\n"));

    g_lines.clear();
    // The name alone is longer than a line may be, so the whole line is cut to 255 bytes.
    task->SetFile(std::string(400, 'x'));
    task->TracePost();
    ASSERT_EQ(1u, g_lines.size());
    EXPECT_EQ(255u, g_lines[0].size());

    // The terminal, where the lines go by default, reads them as UTF-8.
    SetTaskTraceOutput(nullptr);
    // The short name comes back so that the line shown on the terminal is complete again.
    task->SetFile("Poster.cpp");
    ::testing::internal::CaptureStderr();
    task->TracePost();
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, shown.find("\u3010ML_SDK         \u3011|\u3010PostMessage    \u3011")) << shown;
}

TEST_F(TaskTraceTest, LoopNames)
{
    // Only 1, 2, 3 and 8 have names; the gaps between them and 0 fall back to UNKNOWN instead of
    // failing.
    const std::pair<int, const char *> names[] = {{0, "UNKNOWN"}, {1, "ML_MAIN"}, {2, "ML_HELPER"},
                                                  {3, "ML_SDK"},  {4, "UNKNOWN"}, {7, "UNKNOWN"},
                                                  {8, "ML_LOG"}};
    for (const auto &n : names) {
        CSFConcreteTask<int> task([] {});
        task.SetLoopId(n.first);
        EXPECT_STREQ(n.second, task.GetLoopName());
    }
    TaskTraceSwitch = 1;
    SetTaskTraceLevel(1);
    RunAndDestroy(1, 5);
    ASSERT_FALSE(g_lines.empty());
    EXPECT_NE(std::string::npos, g_lines[0].find("\xA1\xBE"
                                                 "UNKNOWN        \xA1\xBF"));
}

// Logs its call and its end through a reference, so the log must be declared before, and outlive,
// each target.
struct Target {
    explicit Target(std::vector<std::string> &log) : log(log) {}
    ~Target() { log.push_back("owner"); }
    void Task_Do(int value) { log.push_back("ran " + std::to_string(value)); }
    std::vector<std::string> &log;
};

// Stands for a bound argument: its destructor shows when the stored call is destroyed.
struct Marker {
    explicit Marker(std::vector<std::string> &log) : log(&log) {}
    Marker(const Marker &) = default;
    ~Marker()
    {
        if (log && last)
            log->push_back("arguments");
    }
    std::vector<std::string> *log;
    bool last = true;
};

TEST(SFConcreteTask, RunsTheBoundCallAndReleasesOwnerBeforeArguments)
{
    std::vector<std::string> log;
    auto target = std::make_shared<Target>(log);
    auto marker = std::make_shared<Marker>(log); // shared so copies inside std::function do not log
    // Binding the raw pointer keeps the call from owning the target, so only the owner handed to
    // the task can keep it alive.
    std::function<void()> call = std::bind(&Target::Task_Do, target.get(), 7);
    std::function<void()> withMarker = [call, marker] { call(); };
    marker.reset();
    auto task = std::make_shared<CSFConcreteTask<Target>>(withMarker, target);
    // This local function holds the marker as well; unless it is emptied, destroying the task
    // would not log "arguments".
    withMarker = nullptr;
    target.reset(); // the task keeps the target alive
    EXPECT_EQ(1, task->Run());
    EXPECT_EQ((std::vector<std::string>{"ran 7"}), log);
    task.reset();
    EXPECT_EQ((std::vector<std::string>{"ran 7", "owner", "arguments"}), log);
}

TEST(SFConcreteTask, EmptyCallThrowsBadFunctionCall)
{
    // An empty call is accepted at construction and throws only when run. The braces matter: with
    // parentheses the line would declare a function.
    CSFConcreteTask<int> task{std::function<void()>()};
    EXPECT_THROW(task.Run(), std::bad_function_call);
}

} // namespace
