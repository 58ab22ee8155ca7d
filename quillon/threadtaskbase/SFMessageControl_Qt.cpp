#include "threadtaskbase/SFMessageControl_Qt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QTimer>
#include <QTimerEvent>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <sys/eventfd.h>
#include <unistd.h>

namespace TrivaneBase {

CSFMessageControl_Qt::CSFMessageControl_Qt(const std::weak_ptr<CDelegate> &delegate)
    : m_delegate(delegate), m_msgObject(this)
{
    m_timer = new QTimer(&m_msgObject);
    m_timer->setInterval(0);
    m_msgObject.m_timer = m_timer;
    m_timer->start();
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(&m_msgObject);
    m_wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        std::perror("interface loop: eventfd");
        return;
    }
    m_wakeNotifier = new QSocketNotifier(m_wakeFd, QSocketNotifier::Read, &m_msgObject);
    QObject::connect(m_wakeNotifier, &QSocketNotifier::activated, &m_msgObject, [this] { OnWakeFd(); });
}

CSFMessageControl_Qt::~CSFMessageControl_Qt()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(&m_msgObject);
    m_timer->stop();
    m_msgObject.m_timer = nullptr;
    delete m_timer;
    delete m_wakeNotifier;
    if (m_wakeFd >= 0)
        close(m_wakeFd);
}

void CSFMessageControl_Qt::Run()
{
    if (m_stopped.load())
        return;
    std::shared_ptr<CDelegate> loop = m_delegate.lock();
    if (!loop)
        return;
    // After other work of the thread (a click's page build and show held the
    // window 45 ms together with an arrival batch).
    if (m_pass.WaitsForNextPass()) {
        m_timer->start();
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    const bool ran = loop->RunOneTask() || loop->RunOneTaskOfSecondQueue();
    m_pass.StepEnded();
    if (!ran) {
        m_timer->stop();
        return;
    }
    // A zero timer that fired in a pass over the due timers is due again in
    // the same pass: after a long task the next one would follow at once,
    // ahead of the other due timers, the drawing and the input (an arrival
    // batch and a page's catch-up turn and another batch held the window
    // 50 ms). Started anew, the timer waits for the loop's next pass.
    if (!m_stopped.load() && m_timer->isActive() &&
        std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(kLongTaskMs))
        m_timer->start();
}

void CSFMessageControl_Qt::Notify()
{
    if (m_wakeFd < 0)
        return;
    // The counter only needs to be non-zero; a full counter (EAGAIN) is
    // already a pending wake.
    const uint64_t one = 1;
    ssize_t written;
    do {
        written = write(m_wakeFd, &one, sizeof one);
    } while (written < 0 && errno == EINTR);
}

void CSFMessageControl_Qt::OnWakeFd()
{
    uint64_t count = 0;
    ssize_t got;
    do {
        got = read(m_wakeFd, &count, sizeof count);
    } while (got < 0 && errno == EINTR);
    // Tasks posted after this read write again, so none is missed.
    QEvent wake(static_cast<QEvent::Type>(WakeEventType));
    QCoreApplication::sendEvent(&m_msgObject, &wake);
}

void CSFMessageControl_Qt::Stop()
{
    m_stopped = true;
    m_timer->stop();
}

bool CSFMessageControl_Qt::IsTimerActive() const
{
    return m_timer->isActive();
}

bool CSFMessageControl_Qt::MsgQObject::event(QEvent *e)
{
    if (e->type() == WakeEventType && m_timer && !m_timer->isActive() && !m_owner->m_stopped.load())
        m_timer->start(0);
    return false;
}

bool CSFMessageControl_Qt::MsgQObject::eventFilter(QObject *watched, QEvent *e)
{
    // Only this driver's timer's events are read: the filter sees every
    // event of the thread, also those other threads posted.
    if (!m_timer || watched != m_timer)
        return false;
    if (e->type() == QEvent::Timer &&
        static_cast<QTimerEvent *>(e)->timerId() == m_timer->timerId()) {
        // This driver's own loop runs on its own timer.
        m_owner->Run();
        return true;
    }
    return false;
}

} // namespace TrivaneBase
