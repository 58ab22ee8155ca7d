// Task origin fields are written only while the task trace is on.
#include "helper/TaskTrace.h"

#include "threadtaskbase/TaskBase.h"

#include <gtest/gtest.h>

namespace {
// Checks that SetTaskTraceInfo fills in a task's origin fields and emits a trace line only when
// the global switch is on. The switch, level and output function are global state shared by both
// tests, so each test sets the switch itself before making its task.
struct NopTask : TrivaneBase::CSFTask
{
    int Run() override { return 1; }
};
std::string g_lastLine;
// Copies the line, so the test can still read it after the call has returned.
void Capture(const char* line) { g_lastLine = line; }
} // namespace

TEST(TaskTrace, OffLeavesTaskAsConstructed)
{
    TrivaneBase::TaskTraceSwitch = 0;
    auto task = std::make_shared<NopTask>();
    SetTaskTraceInfo(task, 3, "a.cpp", 12, "&CX::Task_Y_Ret", "CX::Y", 1);
    EXPECT_EQ(0, task->GetLoopId());
    EXPECT_EQ("", task->GetFile());
    EXPECT_EQ(0, task->GetLine());
    EXPECT_EQ("", task->GetTaskName());
    EXPECT_EQ("", task->GetCaller());
    EXPECT_EQ(1, task->GetTraceLevel());
}

TEST(TaskTrace, OnWritesFieldsAndTraces)
{
    TrivaneBase::SetTaskTraceOutput(&Capture);
    TrivaneBase::TaskTraceSwitch = 1;
    TrivaneBase::SetTaskTraceLevel(1);
    auto task = std::make_shared<NopTask>();
    SetTaskTraceInfo(task, 3, "a.cpp", 12, "&CX::Task_Y_Ret", "CX::Y", 1);
    // The switch and the output are reset before the checks, so a failed check cannot leave
    // tracing on for later tests.
    TrivaneBase::TaskTraceSwitch = 0;
    TrivaneBase::SetTaskTraceOutput(nullptr);
    EXPECT_EQ(3, task->GetLoopId());
    EXPECT_EQ("a.cpp", task->GetFile());
    EXPECT_EQ(12, task->GetLine());
    EXPECT_EQ("&CX::Task_Y_Ret", task->GetTaskName());
    EXPECT_EQ("CX::Y", task->GetCaller());
    EXPECT_NE(std::string::npos, g_lastLine.find("PostMessage")) << g_lastLine;
}
