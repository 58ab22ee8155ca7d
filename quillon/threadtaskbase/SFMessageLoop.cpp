/*
 * Joins two task queues to the driver picked by kind. PostTask appends to the first queue and then
 * wakes the driver, which calls back through CDelegate to run one task at a time. Stop ends only
 * the driver; tasks still queued stay until ClearTasks or the loop's destruction drops them.
 */
#include "threadtaskbase/SFMessageLoop.h"

#include "threadtaskbase/SFMessageControl_Default.h"
#include "threadtaskbase/SFMessageControl_Qt.h"

namespace TrivaneBase {

std::shared_ptr<CSFMessageLoop> CSFMessageLoop::Create(int kind)
{
    auto loop = std::make_shared<CSFMessageLoop>();
    // The loop owns its driver, so the driver gets only a weak reference back; a shared one would
    // form a cycle that keeps both alive for good.
    std::weak_ptr<CSFMessageControl::CDelegate> delegate = loop;
    if (kind == LOOP_KIND_QT)
        loop->m_control = std::make_shared<CSFMessageControl_Qt>(delegate);
    else if (kind == LOOP_KIND_DEFAULT)
        loop->m_control = std::make_shared<CSFMessageControl_Default>(delegate);
    return loop;
}

CSFMessageLoop::~CSFMessageLoop() = default;

void CSFMessageLoop::PostTask(const std::shared_ptr<CSFTask> &task)
{
    if (!task)
        return;
    m_firstQueue.Push(task);
    // The queue mutex is released before the driver's, so the two never deadlock.
    if (m_control)
        m_control->Notify();
}

int CSFMessageLoop::RunOneTask()
{
    return m_firstQueue.RunOne();
}

int CSFMessageLoop::RunOneTaskOfSecondQueue()
{
    return m_secondQueue.RunOne();
}

int CSFMessageLoop::IsIdle()
{
    return m_firstQueue.IsEmpty() && m_secondQueue.IsEmpty() ? 1 : 0;
}

void CSFMessageLoop::SetThreadHandle(const SF_SOFT_BASE::SF_THREAD_HANDLE &handle)
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    m_threadHandle = handle;
}

SF_SOFT_BASE::SF_THREAD_HANDLE CSFMessageLoop::GetThreadHandle() const
{
    std::lock_guard<std::mutex> lock(m_handleMutex);
    return m_threadHandle;
}

void CSFMessageLoop::Stop()
{
    if (m_control)
        m_control->Stop();
}

void CSFMessageLoop::ClearTasks()
{
    m_firstQueue.Clear();
    m_secondQueue.Clear();
}

} // namespace TrivaneBase
