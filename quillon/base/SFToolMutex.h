// Re-entrant mutex: the thread that holds it may take it again.
#pragma once

namespace SF_SOFT_BASE {

class CSFToolMutex {
public:
    CSFToolMutex();
    virtual ~CSFToolMutex();

    CSFToolMutex(const CSFToolMutex &) = delete;
    CSFToolMutex &operator=(const CSFToolMutex &) = delete;

    // Return false only when the mutex could not be made.
    bool Lock();
    bool Unlock();

private:
    struct Record;
    Record *m_record;
};

} // namespace SF_SOFT_BASE
