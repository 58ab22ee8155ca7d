/*
 * Maps ids to shared loops under one mutex and shuts them down together. Both public stops go
 * through Stop, which signals every driver first, then waits for the threads one after another and
 * empties the queues of those that ended. The map itself is left as it is.
 */
#include "threadtaskbase/SFMessageLoopManager.h"

#include "base/SFTraceLog.h"
#include "base/SFEvent.h"
#include "base/SFToolAutoMutexLock.h"

#include <chrono>
#include <vector>

namespace TrivaneBase {

using SF_SOFT_BASE::CSFToolAutoMutexLock;

std::shared_ptr<CSFMessageLoopManager> CSFMessageLoopManager::Instance()
{
    // Function-local static: made once, also if two threads race to it.
    static std::shared_ptr<CSFMessageLoopManager> instance = std::make_shared<CSFMessageLoopManager>();
    return instance;
}

void CSFMessageLoopManager::RegisterLoop(const std::shared_ptr<CSFMessageLoop> &loop, int id)
{
    // Declared ahead of the locked block so that it outlives the lock: dropping the last reference
    // destroys the loop with its queued tasks, and their destructors may call the registry.
    std::shared_ptr<CSFMessageLoop> old;
    {
        CSFToolAutoMutexLock lock(&m_mutex);
        auto it = m_loops.find(id);
        if (it != m_loops.end()) {
            old = std::move(it->second);
            m_loops.erase(it);
        }
        m_loops[id] = loop;
    }
    // `old` is released outside the lock.
}

std::shared_ptr<CSFMessageLoop> CSFMessageLoopManager::GetLoop(int id)
{
    CSFToolAutoMutexLock lock(&m_mutex);
    auto it = m_loops.find(id);
    return it == m_loops.end() ? nullptr : it->second;
}

CSFMessageLoopManager::~CSFMessageLoopManager()
{
    if (!m_stopped.load())
        StopAll();
}

bool CSFMessageLoopManager::StopAll(unsigned int timeoutMs) { return Stop(timeoutMs, true); }

bool CSFMessageLoopManager::StopAllForEnd(unsigned int timeoutMs) { return Stop(timeoutMs, false); }

bool CSFMessageLoopManager::Stop(unsigned int timeoutMs, bool waitForIdle)
{
    m_stopped = true;
    std::vector<std::pair<int, std::shared_ptr<CSFMessageLoop>>> loops;
    {
        CSFToolAutoMutexLock lock(&m_mutex);
        // Works on a copy so that the mutex is free during the waits: a task that calls GetLoop
        // can then finish instead of using up the time limit.
        loops.assign(m_loops.begin(), m_loops.end());
    }
    for (auto &entry : loops)
        entry.second->Stop();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool allEnded = true;
    for (auto &entry : loops) {
        const SF_SOFT_BASE::SF_THREAD_HANDLE thread = entry.second->GetThreadHandle();
        const std::shared_ptr<CSFMessageControl> control = entry.second->GetControl();
        // Must come after the Stop calls above: before them, a clear answer would not keep the
        // driver from taking another task.
        if (thread && !waitForIdle && control && !control->MayBeInTask())
            continue; // stopped between tasks: nothing to finish
        if (thread) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // With a limit of 5000 ms, a first worker that takes 1200 leaves 3800 for the next.
            // Past the deadline the count is negative and has to become 0, since -20 cast to
            // unsigned would be a wait of 4294967276 ms.
            const unsigned int waitMs = left.count() > 0 ? static_cast<unsigned int>(left.count()) : 0;
            if (SF_SOFT_BASE::SFWaitForThread(thread, waitMs) != SF_SOFT_BASE::SF_WAIT_OBJECT_0) {
                SF_TRACE_LOG(2, "loop %d did not stop within %u ms", entry.first, timeoutMs);
                allEnded = false;
                continue; // its thread may still be in a task: leave its queues alone
            }
        }
        entry.second->ClearTasks();
    }
    return allEnded;
}

} // namespace TrivaneBase
