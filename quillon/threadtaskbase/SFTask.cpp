/*
 * Writes the trace lines for the later part of a task's life: its queue and execute times, and its
 * destruction. The lines share the column layout of TracePost and leave through WriteTaskTrace.
 */
#include "threadtaskbase/SFTask.h"

#include <cstdio>

namespace TrivaneBase {

CSFTask::~CSFTask()
{
    // Needs level 2 on top of IsTraced, so at level 1 a task's end leaves no line.
    if (!IsTraced() || TaskTraceLevel.load() < 2)
        return;
    char line[512];
    std::snprintf(line, sizeof line,
                  "[TaskInfo--%p]--|\xA1\xBE%-15.15s\xA1\xBF|\xA1\xBE%-15.15s\xA1\xBF|             |<%s>.\n",
                  static_cast<const void *>(this), GetLoopName(), "Destroy", GetTaskName().c_str());
    WriteTaskTrace(line);
}

} // namespace TrivaneBase

#include "threadtaskbase/SFConcreteTask.h"

namespace TrivaneBase {

void TraceTaskCost(const CTaskBase &task, const void *address, int64_t start, int64_t end)
{
    const double freq = GetPerfFrequency();
    char queueCost[32];
    char executeCost[32];
    // Dividing by the double frequency keeps the fraction: 2500000 ticks at 1e9 per second give
    // "2.50 ms".
    std::snprintf(queueCost, sizeof queueCost, "%-.2f ms", (start - task.GetCreateTime()) / freq * 1000);
    std::snprintf(executeCost, sizeof executeCost, "%-.2f ms", (end - start) / freq * 1000);
    // Read once, so both checks below use the same level even if another thread changes it: 1
    // prints the execute cost only, 2 prints both.
    const int level = TaskTraceLevel.load();
    const std::string name = task.GetTaskName();
    auto print = [&](const char *label, const char *cost) {
        char line[512];
        std::snprintf(line, sizeof line,
                      "[TaskInfo--%p]--|\xA1\xBE%-15.15s\xA1\xBF|\xA1\xBE%-15.15s\xA1\xBF|%13.13s|<%s>.\n", address,
                      task.GetLoopName(), label, cost, name.c_str());
        WriteTaskTrace(line);
    };
    if (level >= 2)
        print("Queue Cost", queueCost);
    if (level >= 1)
        print("Execute Cost", executeCost);
}

} // namespace TrivaneBase
