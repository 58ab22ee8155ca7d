// Interface-thread driver: an event of type 9393 starts a 0 ms timer, each
// tick runs one task, and the timer stops once the loop is idle, so tasks
// interleave with the interface's own events. Other threads wake it through
// an eventfd that the interface thread watches, which turns into that event
// there: no other thread touches Qt's own posted-event list.
#pragma once

#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFMessageControl.h"

#include <QObject>

#include <atomic>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace TrivaneBase {

class CSFMessageControl_Qt : public CSFMessageControl {
public:
    static constexpr int WakeEventType = 9393;

    // Made on the interface thread once the application object exists.
    explicit CSFMessageControl_Qt(const std::weak_ptr<CDelegate> &delegate);
    ~CSFMessageControl_Qt() override;

    void Run() override;
    void Notify() override;
    void Stop() override;
    void Wake() override { Notify(); }

    bool IsTimerActive() const;

    // A task this long, or other work of the thread this long since the last
    // task, lets the loop's next pass come before the next task.
    static constexpr int kLongTaskMs = CSFLoopPass::kOtherWorkMs;

private:
    class MsgQObject : public QObject {
    public:
        explicit MsgQObject(CSFMessageControl_Qt *owner) : m_owner(owner) {}
        bool event(QEvent *e) override;
        bool eventFilter(QObject *watched, QEvent *e) override;

        QTimer *m_timer = nullptr;

    private:
        CSFMessageControl_Qt *m_owner;
    };

    // On the interface thread, when the eventfd is readable.
    void OnWakeFd();

    std::weak_ptr<CDelegate> m_delegate;
    MsgQObject m_msgObject;
    QTimer *m_timer = nullptr;
    QSocketNotifier *m_wakeNotifier = nullptr;
    // The wake: a write here is a release the thread checker sees, and the
    // interface thread's read of it the matching acquire.
    int m_wakeFd = -1;
    std::atomic<bool> m_stopped{false};
    CSFLoopPass m_pass;
};

} // namespace TrivaneBase
