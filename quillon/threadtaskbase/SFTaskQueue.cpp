#include "threadtaskbase/SFTaskQueue.h"

#include "base/SFToolAutoMutexLock.h"
#include "base/SFTraceLog.h"
#include "threadtaskbase/SFTaskEnd.h"

namespace TrivaneBase {

using SF_SOFT_BASE::CSFToolAutoMutexLock;

CSFTaskQueue::~CSFTaskQueue()
{
    Clear();
}

void CSFTaskQueue::Push(const std::shared_ptr<CSFTask> &task)
{
    CSFToolAutoMutexLock lock(&m_mutex);
    m_incoming.push_back(task);
}

bool CSFTaskQueue::IsEmpty()
{
    CSFToolAutoMutexLock lock(&m_mutex);
    return m_incoming.empty();
}

int CSFTaskQueue::RunOne()
{
    if (m_working.empty()) {
        CSFToolAutoMutexLock lock(&m_mutex);
        if (m_incoming.empty())
            return 0;
        m_working.swap(m_incoming);
    }

    // No lock while the task runs: it may post to any loop, this one included.
    {
        std::shared_ptr<CSFTask> task = m_working.front();
        m_working.pop_front();
        CSFTaskRunMark mark;
        task->Run();
    }

    if (m_working.size() >= kBacklogWarning)
        SF_TRACE_LOG(2, "task_num %d", static_cast<int>(m_working.size()));
    return 1;
}

void CSFTaskQueue::Clear()
{
    std::deque<std::shared_ptr<CSFTask>> incoming;
    std::deque<std::shared_ptr<CSFTask>> working;
    {
        CSFToolAutoMutexLock lock(&m_mutex);
        incoming.swap(m_incoming);
        working.swap(m_working);
    }
    // Released outside the lock: a task's owner may post while it dies.
}

} // namespace TrivaneBase
