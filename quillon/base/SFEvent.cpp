#include "base/SFEvent.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

namespace SF_SOFT_BASE {

struct CSFEvent::Record {
    std::mutex mutex;
    std::condition_variable cv;
    bool created = false;
    bool manual = false;
    bool signalled = false;
    unsigned long generation = 0; // bumped by Close, so waiters notice it
};

CSFEvent::CSFEvent() : m_record(new (std::nothrow) Record) {}

CSFEvent::~CSFEvent()
{
    Close();
    delete m_record;
}

int CSFEvent::Create(int initialState, int manualReset)
{
    if (!m_record)
        return 0;
    std::lock_guard<std::mutex> lock(m_record->mutex);
    m_record->created = true;
    m_record->manual = manualReset != 0;
    m_record->signalled = initialState != 0;
    return 1;
}

int CSFEvent::Set()
{
    if (!m_record)
        return 0;
    // Notified under the lock: a waiter that wakes may destroy the event at
    // once, so nothing here may touch it after the lock is released.
    std::lock_guard<std::mutex> lock(m_record->mutex);
    if (!m_record->created)
        return 0;
    m_record->signalled = true;
    if (m_record->manual)
        m_record->cv.notify_all();
    else
        m_record->cv.notify_one();
    return 1;
}

int CSFEvent::Reset()
{
    if (!m_record)
        return 0;
    std::lock_guard<std::mutex> lock(m_record->mutex);
    if (!m_record->created)
        return 0;
    m_record->signalled = false;
    return 1;
}

unsigned int CSFEvent::Wait(unsigned int timeoutMs)
{
    if (!m_record)
        return SF_WAIT_FAILED;
    Record &r = *m_record;
    std::unique_lock<std::mutex> lock(r.mutex);
    if (!r.created)
        return SF_WAIT_FAILED;
    const unsigned long generation = r.generation;
    auto ready = [&] { return r.signalled || r.generation != generation; };
    if (timeoutMs == SF_INFINITE) {
        r.cv.wait(lock, ready);
    } else if (!r.cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) {
        return SF_WAIT_TIMEOUT;
    }
    if (r.generation != generation)
        return SF_WAIT_FAILED;
    if (!r.manual)
        r.signalled = false;
    return SF_WAIT_OBJECT_0;
}

int CSFEvent::Close()
{
    if (!m_record)
        return 1;
    std::lock_guard<std::mutex> lock(m_record->mutex);
    if (!m_record->created)
        return 1;
    m_record->created = false;
    m_record->signalled = false;
    ++m_record->generation;
    m_record->cv.notify_all();
    return 1;
}

} // namespace SF_SOFT_BASE
