#pragma once
// Origin fields of a task, written just before it is posted; the trace is off
// unless TrivaneBase::TaskTraceSwitch is set.
#include "threadtaskbase/SFTask.h"

#include <memory>
#include <string>

void SetTaskTraceInfo(const std::shared_ptr<TrivaneBase::CSFTask>& task, int loopId, const std::string& file,
                      int line, const std::string& target, const std::string& caller, int level);
