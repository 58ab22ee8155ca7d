// A worker thread that owns a message loop and runs its driver.
#pragma once

#include "base/SFEvent.h"
#include "threadtaskbase/SFMessageLoop.h"
#include "base/SFThread.h"
#include "threadtaskbase/SFThreadEx.h"

#include <memory>

namespace TrivaneBase {

struct ThreadParams {
    int loopKind = LOOP_KIND_DEFAULT;
    int reserved = 0;
};

// The handle of the started thread (null before).
class CThreadHandle {
public:
    SF_SOFT_BASE::SF_THREAD_HANDLE GetHandle() const { return m_handle; }
    void SetHandle(const SF_SOFT_BASE::SF_THREAD_HANDLE &handle) { m_handle = handle; }

private:
    SF_SOFT_BASE::SF_THREAD_HANDLE m_handle;
};

struct CSFThreadData {
    SF_SOFT_BASE::CSFEvent startEvent;
    ThreadParams params;
};

class CSFThreadEx_Qt : public CSFThreadEx::CDelegate, public std::enable_shared_from_this<CSFThreadEx_Qt> {
public:
    static std::shared_ptr<CSFThreadEx_Qt> Create(const ThreadParams &params);
    static void Create(std::shared_ptr<CSFThreadEx_Qt> &thread, const ThreadParams &params)
    {
        thread = Create(params);
    }

    ~CSFThreadEx_Qt() override;

    // Starts the thread and returns 0 once it runs its loop; -1 (and a
    // trace-log entry) when no thread could be started.
    int Start();
    std::shared_ptr<CSFMessageLoop> GetMessageLoop() const { return m_loop; }
    std::shared_ptr<CThreadHandle> GetThreadHandle() const { return m_handle; }

    void ThreadProc() override;

    CSFThreadEx_Qt() = default; // use Create

private:
    static unsigned int ThreadEntry(void *arg);

    std::shared_ptr<CThreadHandle> m_handle;
    std::shared_ptr<CSFThreadData> m_data;
    std::shared_ptr<CSFMessageLoop> m_loop;
    SF_SOFT_BASE::CSFThread m_thread;
};

} // namespace TrivaneBase
