#include "threadtaskbase/SFMessageControl_Default.h"

#include "threadtaskbase/SFSystem.h"
#include "base/SFToolAutoMutexLock.h"

namespace TrivaneBase {

using SF_SOFT_BASE::CSFToolAutoMutexLock;

CSFMessageControl_Default::CSFMessageControl_Default(const std::weak_ptr<CDelegate> &delegate)
    : m_delegate(delegate)
{
    m_wakeEvent.Create(1, 1);
    m_stopEvent.Create(0, 1);
}

CSFMessageControl_Default::~CSFMessageControl_Default()
{
    if (m_running.load()) {
        m_running = 0;
        CSFToolAutoMutexLock lock(&m_controlMutex);
        m_wakeEvent.Set();
        m_stopEvent.Set();
    }
    m_wakeEvent.Close();
    m_stopEvent.Close();
}

void CSFMessageControl_Default::Run()
{
    if (m_delegate.expired() || !m_running.load())
        return;
    while (m_running.load()) {
        std::shared_ptr<CDelegate> loop = m_delegate.lock();
        if (!loop)
            return;
        m_inTask = 1;
        if (!m_running.load()) {
            m_inTask = 0;
            return;
        }
        const bool ran = loop->RunOneTask() || loop->RunOneTaskOfSecondQueue();
        m_inTask = 0;
        if (ran) {
            loop.reset();
            // A stop ends the pause: the orderly end joins this thread.
            if (m_stopEvent.Wait(kPauseAfterTaskMs) == SF_SOFT_BASE::SF_WAIT_FAILED && m_running.load())
                SF_SOFT_BASE::CSFSystem::Sleep(kPauseAfterTaskMs);
            continue;
        }
        // The idle test and the reset share the mutex with every Set, so a
        // post landing right here still leaves the event signalled.
        CSFToolAutoMutexLock lock(&m_controlMutex);
        if (loop->IsIdle() && m_running.load()) {
            m_wakeEvent.Reset();
            lock.Unlock();
            loop.reset(); // do not keep the loop alive while blocked
            m_wakeEvent.Wait(SF_SOFT_BASE::SF_INFINITE);
        }
    }
}

void CSFMessageControl_Default::Notify()
{
    CSFToolAutoMutexLock lock(&m_controlMutex);
    m_wakeEvent.Set();
}

void CSFMessageControl_Default::Stop()
{
    m_running = 0;
    m_stopEvent.Set();
    CSFToolAutoMutexLock lock(&m_controlMutex);
    m_wakeEvent.Set();
}

} // namespace TrivaneBase
