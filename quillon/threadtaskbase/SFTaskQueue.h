// First-in, first-out task queue. Posters append to the incoming list; the
// loop's thread swaps the whole list into its working list and runs from it,
// so it takes the mutex once per batch rather than once per task.
#pragma once

#include "threadtaskbase/SFTask.h"
#include "base/SFToolMutex.h"

#include <deque>
#include <memory>

namespace TrivaneBase {

class CSFTaskQueue {
public:
    // A working list this long after a run is reported to the trace log.
    static constexpr size_t kBacklogWarning = 1000;

    CSFTaskQueue() = default;
    virtual ~CSFTaskQueue();

    CSFTaskQueue(const CSFTaskQueue &) = delete;
    CSFTaskQueue &operator=(const CSFTaskQueue &) = delete;

    // From any thread.
    void Push(const std::shared_ptr<CSFTask> &task);
    bool IsEmpty();

    // On the loop's thread: runs at most one task; 1 when one ran.
    virtual int RunOne();

    // Drops every task not yet run (used once the loop's thread has ended).
    void Clear();

private:
    std::deque<std::shared_ptr<CSFTask>> m_incoming;
    std::deque<std::shared_ptr<CSFTask>> m_working;
    SF_SOFT_BASE::CSFToolMutex m_mutex;
};

} // namespace TrivaneBase
