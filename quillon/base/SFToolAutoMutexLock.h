// Scoped lock of a CSFToolMutex; Unlock releases it early (before a blocking
// wait) and the destructor then leaves it alone.
#pragma once

#include "base/SFToolMutex.h"

namespace SF_SOFT_BASE {

class CSFToolAutoMutexLock {
public:
    explicit CSFToolAutoMutexLock(CSFToolMutex *mutex);
    virtual ~CSFToolAutoMutexLock();

    CSFToolAutoMutexLock(const CSFToolAutoMutexLock &) = delete;
    CSFToolAutoMutexLock &operator=(const CSFToolAutoMutexLock &) = delete;

    void Unlock();
    int IsLocked() const { return m_locked; }

private:
    CSFToolMutex *m_mutex;
    int m_locked = 0;
};

} // namespace SF_SOFT_BASE
