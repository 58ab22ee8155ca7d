#include "base/SFToolMutex.h"

#include <mutex>
#include <new>

namespace SF_SOFT_BASE {

struct CSFToolMutex::Record {
    std::recursive_mutex mutex;
};

CSFToolMutex::CSFToolMutex() : m_record(new (std::nothrow) Record) {}

CSFToolMutex::~CSFToolMutex()
{
    delete m_record;
}

bool CSFToolMutex::Lock()
{
    if (!m_record)
        return false;
    m_record->mutex.lock();
    return true;
}

bool CSFToolMutex::Unlock()
{
    if (!m_record)
        return false;
    m_record->mutex.unlock();
    return true;
}

} // namespace SF_SOFT_BASE
