// Interface-thread driver: a posted event of type 9393 starts a 0 ms timer,
// each tick runs one task, and the timer stops once the loop is idle, so
// tasks interleave with the interface's own events.
#pragma once

#include "threadtaskbase/SFMessageControl.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <mutex>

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

    std::weak_ptr<CDelegate> m_delegate;
    MsgQObject m_msgObject;
    QTimer *m_timer = nullptr;
    std::atomic<bool> m_stopped{false};
    // Held around Qt's posting and taken once by the event's arrival, so that
    // the hand-over is one the thread checker sees (Qt's own lock it cannot).
    std::mutex m_postMutex;
};

} // namespace TrivaneBase
