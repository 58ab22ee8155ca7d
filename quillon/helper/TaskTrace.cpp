#include "helper/TaskTrace.h"

void SetTaskTraceInfo(const std::shared_ptr<TrivaneBase::CSFTask>& task, int loopId, const std::string& file,
                      int line, const std::string& target, const std::string& caller, int level)
{
    if (TrivaneBase::TaskTraceSwitch.load() == 0 || !task)
        return;
    task->SetLoopId(loopId);
    task->SetFile(file);
    task->SetLine(line);
    task->SetTaskName(target);
    task->SetCaller(caller);
    task->SetTraceLevel(level);
    task->TracePost();
}
