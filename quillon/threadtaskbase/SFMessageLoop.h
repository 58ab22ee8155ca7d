// A message loop: two task queues and the driver that runs them on one
// thread. Any thread posts; the loop's thread runs tasks in posting order.
#pragma once

#include "threadtaskbase/SFMessageControl.h"
#include "threadtaskbase/SFTaskQueue.h"
#include "base/SFThread.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace TrivaneBase {

enum LoopKind {
    LOOP_KIND_QT = 0,      // runs on the interface thread inside the Qt event loop
    LOOP_KIND_DEFAULT = 1, // runs on a worker thread
};

class CSFMessageLoop : public CSFMessageControl::CDelegate {
public:
    // Kind 0 must be made on the interface thread after the application
    // object exists. Any other kind than 0 or 1 gives a loop without driver.
    static std::shared_ptr<CSFMessageLoop> Create(int kind);
    static void Create(std::shared_ptr<CSFMessageLoop> &loop, int kind) { loop = Create(kind); }

    CSFMessageLoop() = default;
    virtual ~CSFMessageLoop();

    CSFMessageLoop(const CSFMessageLoop &) = delete;
    CSFMessageLoop &operator=(const CSFMessageLoop &) = delete;

    // From any thread; an empty task is ignored and wakes nobody.
    void PostTask(const std::shared_ptr<CSFTask> &task);

    int RunOneTask() override;
    int RunOneNonNestableTask() override { return 0; }
    int RunOneTaskOfSecondQueue() override;
    int IsIdle() override;

    void SetThreadId(unsigned int threadId) { m_threadId = threadId; }
    unsigned int GetThreadId() const { return m_threadId.load(); }
    void SetThreadHandle(const SF_SOFT_BASE::SF_THREAD_HANDLE &handle);
    SF_SOFT_BASE::SF_THREAD_HANDLE GetThreadHandle() const;

    std::shared_ptr<CSFMessageControl> GetControl() const { return m_control; }

    // Stops the driver for good (see CSFMessageControl::Stop).
    void Stop();
    // Drops the tasks that have not run; only once the loop's thread is done.
    void ClearTasks();

private:
    CSFTaskQueue m_firstQueue;
    CSFTaskQueue m_secondQueue;
    std::shared_ptr<CSFMessageControl> m_control;
    std::atomic<unsigned int> m_threadId{0};
    mutable std::mutex m_handleMutex;
    SF_SOFT_BASE::SF_THREAD_HANDLE m_threadHandle;
};

} // namespace TrivaneBase
