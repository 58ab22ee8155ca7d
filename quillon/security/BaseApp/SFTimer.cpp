/*
 * Passes the ticks of a Qt timer on to a plain function, with at most one timer running per
 * object.
 */
#include "security/BaseApp/SFTimer.h"

#include <QTimerEvent>

CSFTimer::CSFTimer(QObject* parent) : QObject(parent), m_pCallback(nullptr), m_pContext(nullptr), m_nTimerId(0)
{
}

CSFTimer::~CSFTimer() = default;

int CSFTimer::Start(int intervalMs, SFTimerCallback callback, void* context)
{
    Stop();  // one running timer per object: the old one would tick on unseen
    m_pCallback = callback;
    m_pContext = context;
    m_nTimerId = startTimer(intervalMs, Qt::CoarseTimer);
    return m_nTimerId;
}

void CSFTimer::Stop()
{
    if (m_nTimerId != 0) {
        killTimer(m_nTimerId);
        m_nTimerId = 0;
    }
}

void CSFTimer::timerEvent(QTimerEvent* event)
{
    // A null context suppresses the tick, so a callback that needs no context must still be given
    // a non-null pointer.
    if (event && m_pCallback && m_pContext) m_pCallback(event->timerId(), m_pContext);
}
