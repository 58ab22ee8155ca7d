/*
 * Holds the process-wide trace settings, the clock and the part of a task that tracing needs. The
 * constructor stamps the creation time, from which the queue cost is later computed. IsTraced
 * decides whether a task is reported, and finished lines go through WriteTaskTrace to one
 * replaceable output function.
 */
#include "threadtaskbase/TaskBase.h"

#include "base/SFStreamConvert.h"

#include <chrono>
#include <cstdio>

namespace TrivaneBase {

std::atomic<int> TaskTraceSwitch{0};
std::atomic<int> TaskTraceLevel{1};

namespace {

// The lines are code page 936 text, as the debugger output took them; the
// terminal reads UTF-8.
void WriteToStderr(const char *line)
{
    std::fputs(SF_SOFT_BASE::WideToUtf8(SF_SOFT_BASE::CSFStreamConvert::ToWide(line, 0)).c_str(), stderr);
}

std::atomic<TaskTraceOutput> g_output{&WriteToStderr};

} // namespace

void SetTaskTraceLevel(int level)
{
    TaskTraceLevel = level;
}

void SetTaskTraceOutput(TaskTraceOutput output)
{
    // Null restores stderr, so the pointer that WriteTaskTrace loads and calls is never null.
    g_output = output ? output : &WriteToStderr;
}

void WriteTaskTrace(const char *line)
{
    g_output.load()(line);
}

int64_t GetPerfCounter()
{
    // A steady clock, so setting the system time cannot distort a cost. The unit is nanoseconds
    // and has to match the 1e9 of GetPerfFrequency.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double GetPerfFrequency()
{
    return 1e9;
}

const char *LoopNameOf(int loopId)
{
    // Repeats the numbers of the enum in SFMessageLoopManager.h, so a new named loop needs a case
    // here too; 4 to 7 print as UNKNOWN.
    switch (loopId) {
    case 1:
        return "ML_MAIN";
    case 2:
        return "ML_HELPER";
    case 3:
        return "ML_SDK";
    case 8:
        return "ML_LOG";
    default:
        return "UNKNOWN";
    }
}

CTaskBase::CTaskBase() : m_createTime(GetPerfCounter()) {}

CTaskBase::~CTaskBase() = default;

bool CTaskBase::IsTraced() const
{
    // With the switch off, this stops after one relaxed load. Otherwise a task of trace level 2 is
    // skipped while the global level is 1.
    return TaskTraceSwitch.load(std::memory_order_relaxed) != 0 && m_traceLevel <= TaskTraceLevel.load();
}

void CTaskBase::TracePost()
{
    // At level 0 a task whose own trace level is 0 still passes IsTraced; the second test keeps it
    // silent.
    if (!IsTraced() || TaskTraceLevel.load() < 1)
        return;
    // A long source path is cut at the end of the buffer.
    char line[256];
    std::snprintf(line, sizeof line,
                  "[TaskInfo--%p]--|\xA1\xBE%-15.15s\xA1\xBF|\xA1\xBE%-15.15s\xA1\xBF|             |<%s> called by "
                  "<%s> at file %s, line %d.\n",
                  static_cast<const void *>(this), GetLoopName(), "PostMessage", m_taskName.c_str(), m_caller.c_str(),
                  m_file.c_str(), m_line);
    WriteTaskTrace(line);
}

} // namespace TrivaneBase
