// A task over a target class T: a bound call and, optionally, a shared
// pointer that keeps the target alive until the task is destroyed.
#pragma once

#include "threadtaskbase/SFTask.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace TrivaneBase {

// Prints the Queue Cost and Execute Cost lines of a traced task.
void TraceTaskCost(const CTaskBase &task, const void *address, int64_t start, int64_t end);

template <class T>
class CSFConcreteTask : public CSFTask {
public:
    explicit CSFConcreteTask(std::function<void()> call) : m_call(std::move(call)) {}
    CSFConcreteTask(std::function<void()> call, const std::shared_ptr<T> &owner)
        : m_call(std::move(call)), m_owner(owner)
    {
    }

    int Run() override
    {
        const int64_t start = GetPerfCounter();
        m_call(); // an empty call throws std::bad_function_call
        if (IsTraced())
            TraceTaskCost(*this, this, start, GetPerfCounter());
        return 1;
    }

private:
    // Declared in this order so that the owner is released before the call.
    std::function<void()> m_call;
    std::shared_ptr<T> m_owner;
};

} // namespace TrivaneBase
