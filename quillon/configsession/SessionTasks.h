#pragma once
// Posting of the session's tasks: a bound call on a shared object, traced with
// its origin and target, posted to a loop by number.
#include "helper/TaskTrace.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <functional>
#include <memory>
#include <string>

template <class T>
void PostSessionTask(int loopId, const std::shared_ptr<T>& owner, std::function<void()> call, const char* file,
                     const std::string& origin, const std::string& target)
{
    auto task = std::make_shared<TrivaneBase::CSFConcreteTask<T>>(std::move(call), owner);
    SetTaskTraceInfo(task, loopId, file, __LINE__, target, origin, 1);
    if (auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(loopId))
        loop->PostTask(task);
}
