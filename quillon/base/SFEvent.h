// Event object: signalled or not; a manual-reset event stays signalled until
// Reset, an auto-reset event releases one waiter and clears itself.
#pragma once

namespace SF_SOFT_BASE {

constexpr unsigned int SF_WAIT_OBJECT_0 = 0;
constexpr unsigned int SF_WAIT_TIMEOUT = 258;
constexpr unsigned int SF_WAIT_FAILED = 0xFFFFFFFF;
constexpr unsigned int SF_INFINITE = 0xFFFFFFFF;

class CSFEvent {
public:
    CSFEvent();
    virtual ~CSFEvent();

    CSFEvent(const CSFEvent &) = delete;
    CSFEvent &operator=(const CSFEvent &) = delete;

    // Returns 1 once the event exists.
    int Create(int initialState, int manualReset);
    // Return 1 on success, 0 when the event was not created.
    int Set();
    int Reset();
    // SF_WAIT_OBJECT_0 when signalled, SF_WAIT_TIMEOUT when the time ran
    // out, SF_WAIT_FAILED (-1) when the event was not created or got closed.
    unsigned int Wait(unsigned int timeoutMs = SF_INFINITE);
    // Always 1, also for an event that was never created.
    int Close();

private:
    struct Record;
    Record *m_record;
};

} // namespace SF_SOFT_BASE
