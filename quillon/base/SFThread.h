// Thread starter. The handle is shared: any holder may wait for the thread's
// end; a thread nobody waited for is detached when the last holder lets go.
#pragma once

#include <memory>

namespace SF_SOFT_BASE {

typedef unsigned int (*SF_THREAD_PROC)(void *arg);

class CSFThreadState; // the running thread, defined in SFThread.cpp
typedef std::shared_ptr<CSFThreadState> SF_THREAD_HANDLE;

struct SF_THREAD_RECORD {
    int started = 0;
    SF_THREAD_HANDLE handle;
};

// Waits until the thread's procedure has returned and reaps it.
// SF_WAIT_OBJECT_0 when it ended, SF_WAIT_TIMEOUT, or SF_WAIT_FAILED for a
// null handle or a thread waiting for itself.
unsigned int SFWaitForThread(const SF_THREAD_HANDLE &handle, unsigned int timeoutMs);

// The OS id of the started thread (0 for a null handle).
unsigned int SFGetThreadId(const SF_THREAD_HANDLE &handle);

class CSFThread {
public:
    CSFThread();
    virtual ~CSFThread();

    CSFThread(const CSFThread &) = delete;
    CSFThread &operator=(const CSFThread &) = delete;

    // Starts the thread once (stack size 0 = default; no creation flags are
    // known here). Returns 1 when it runs or already ran, 0 when it could
    // not be started. The thread id is written once the thread exists.
    int BeginThread(unsigned int stackSize, SF_THREAD_PROC proc, void *arg, unsigned int creationFlags,
                    unsigned int *threadId = nullptr);

    SF_THREAD_RECORD *GetThreadRecord() { return m_record; }

    // SFWaitForThread on this thread's handle.
    unsigned int Wait(unsigned int timeoutMs);

private:
    SF_THREAD_RECORD *m_record;
};

} // namespace SF_SOFT_BASE
