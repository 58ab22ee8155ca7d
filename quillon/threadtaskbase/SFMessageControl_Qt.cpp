#include "threadtaskbase/SFMessageControl_Qt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QTimerEvent>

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
}

CSFMessageControl_Qt::~CSFMessageControl_Qt()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(&m_msgObject);
    m_timer->stop();
    m_msgObject.m_timer = nullptr;
    delete m_timer;
}

void CSFMessageControl_Qt::Run()
{
    if (m_stopped.load())
        return;
    std::shared_ptr<CDelegate> loop = m_delegate.lock();
    if (!loop)
        return;
    if (!loop->RunOneTask() && !loop->RunOneTaskOfSecondQueue())
        m_timer->stop();
}

void CSFMessageControl_Qt::Notify()
{
    // Qt's posting is the only thread-safe step; the timer is touched on the
    // interface thread when the event arrives.
    std::lock_guard<std::mutex> lock(m_postMutex);
    QCoreApplication::postEvent(&m_msgObject, new QEvent(static_cast<QEvent::Type>(WakeEventType)));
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
    {
        // The posting thread has let go of the event: it is ours to read.
        std::lock_guard<std::mutex> handedOver(m_owner->m_postMutex);
    }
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
