#include "base/SFThread.h"

#include "base/SFEvent.h"

#include <chrono>
#include <condition_variable>
#include <limits.h>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace SF_SOFT_BASE {

class CSFThreadState {
public:
    ~CSFThreadState()
    {
        if (!joined)
            pthread_detach(thread);
    }

    pthread_t thread{};
    std::mutex mutex;
    std::condition_variable cv;
    unsigned int osId = 0;
    bool running = false;
    bool done = false;
    bool joined = false;
};

namespace {

struct StartBlock {
    SF_THREAD_PROC proc;
    void *arg;
    SF_THREAD_HANDLE state;
};

void *ThreadMain(void *p)
{
    StartBlock *block = static_cast<StartBlock *>(p);
    SF_THREAD_HANDLE state = std::move(block->state);
    const SF_THREAD_PROC proc = block->proc;
    void *const arg = block->arg;
    delete block;
    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->osId = static_cast<unsigned int>(::syscall(SYS_gettid));
        state->running = true;
    }
    state->cv.notify_all();

    proc(arg);

    {
        std::lock_guard<std::mutex> lock(state->mutex);
        state->done = true;
    }
    state->cv.notify_all();
    return nullptr; // dropping `state` may detach this very thread, which is fine
}

} // namespace

unsigned int SFWaitForThread(const SF_THREAD_HANDLE &handle, unsigned int timeoutMs)
{
    if (!handle || pthread_equal(handle->thread, pthread_self()))
        return SF_WAIT_FAILED;
    std::unique_lock<std::mutex> lock(handle->mutex);
    auto ended = [&] { return handle->done; };
    if (timeoutMs == SF_INFINITE)
        handle->cv.wait(lock, ended);
    else if (!handle->cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ended))
        return SF_WAIT_TIMEOUT;
    if (!handle->joined) {
        // The procedure has returned; the thread is only leaving ThreadMain.
        pthread_join(handle->thread, nullptr);
        handle->joined = true;
    }
    return SF_WAIT_OBJECT_0;
}

unsigned int SFGetThreadId(const SF_THREAD_HANDLE &handle)
{
    if (!handle)
        return 0;
    std::lock_guard<std::mutex> lock(handle->mutex);
    return handle->osId;
}

CSFThread::CSFThread() : m_record(new (std::nothrow) SF_THREAD_RECORD) {}

CSFThread::~CSFThread()
{
    // Neither waits for nor ends the thread; the shared handle detaches it
    // when nobody else holds it.
    delete m_record;
}

int CSFThread::BeginThread(unsigned int stackSize, SF_THREAD_PROC proc, void *arg, unsigned int creationFlags,
                           unsigned int *threadId)
{
    (void)creationFlags;
    if (!m_record || !proc)
        return 0;
    if (m_record->started)
        return 1;

    SF_THREAD_HANDLE state = std::make_shared<CSFThreadState>();
    state->joined = true; // nothing to detach until the thread exists
    auto *block = new StartBlock{proc, arg, state};

    pthread_attr_t attr;
    pthread_attr_init(&attr);
    if (stackSize >= PTHREAD_STACK_MIN)
        pthread_attr_setstacksize(&attr, stackSize);
    const int rc = pthread_create(&state->thread, &attr, ThreadMain, block);
    pthread_attr_destroy(&attr);
    if (rc != 0) {
        delete block;
        m_record->started = 0;
        return 0;
    }
    {
        std::unique_lock<std::mutex> lock(state->mutex);
        state->joined = false;
        if (threadId) {
            state->cv.wait(lock, [&] { return state->running || state->done; });
            *threadId = state->osId;
        }
    }
    m_record->handle = state;
    m_record->started = 1;
    return 1;
}

unsigned int CSFThread::Wait(unsigned int timeoutMs)
{
    if (!m_record)
        return SF_WAIT_FAILED;
    return SFWaitForThread(m_record->handle, timeoutMs);
}

} // namespace SF_SOFT_BASE
