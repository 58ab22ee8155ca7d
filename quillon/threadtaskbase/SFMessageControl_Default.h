// Worker-thread driver: runs a task, pauses 5 ms, runs the next; blocks on
// its event while the loop is idle. A stop also ends the pause.
#pragma once

#include "base/SFEvent.h"
#include "threadtaskbase/SFMessageControl.h"
#include "base/SFToolMutex.h"

#include <atomic>
#include <memory>

namespace TrivaneBase {

class CSFMessageControl_Default : public CSFMessageControl {
public:
    static constexpr unsigned int kPauseAfterTaskMs = 5;

    explicit CSFMessageControl_Default(const std::weak_ptr<CDelegate> &delegate);
    ~CSFMessageControl_Default() override;

    void Run() override;
    void Notify() override;
    void Stop() override;
    void Wake() override { Notify(); }

    bool IsRunning() const { return m_running.load(); }
    bool MayBeInTask() const override { return m_inTask.load() != 0; }

private:
    std::weak_ptr<CDelegate> m_delegate;
    std::atomic<int> m_running{1};
    // Set before the stop is looked at and a task taken, cleared after it
    // ran: a stop that then finds it clear has no task to wait for.
    std::atomic<int> m_inTask{0};
    SF_SOFT_BASE::CSFEvent m_wakeEvent;
    // Set once by the stop: posts do not shorten the pause, a stop does.
    SF_SOFT_BASE::CSFEvent m_stopEvent;
    SF_SOFT_BASE::CSFToolMutex m_controlMutex;
};

} // namespace TrivaneBase
