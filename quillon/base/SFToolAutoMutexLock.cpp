#include "base/SFToolAutoMutexLock.h"

namespace SF_SOFT_BASE {

CSFToolAutoMutexLock::CSFToolAutoMutexLock(CSFToolMutex *mutex) : m_mutex(mutex)
{
    if (m_mutex && m_mutex->Lock())
        m_locked = 1;
}

CSFToolAutoMutexLock::~CSFToolAutoMutexLock()
{
    if (m_locked == 1)
        m_mutex->Unlock();
    m_locked = 0;
}

void CSFToolAutoMutexLock::Unlock()
{
    if (m_locked == 1)
        m_mutex->Unlock();
    m_locked = 0;
}

} // namespace SF_SOFT_BASE
