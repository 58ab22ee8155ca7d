// A repeating Qt timer that reports each tick to a plain callback with a context pointer.
#pragma once

#include <QObject>

typedef void (*SFTimerCallback)(int timerId, void* context);

class CSFTimer : public QObject {
    Q_OBJECT
public:
    explicit CSFTimer(QObject* parent = nullptr);
    ~CSFTimer() override;

    // Starts a coarse repeating timer; a timer already running is stopped first. Returns
    // the new timer id (0 when Qt could not start one).
    int Start(int intervalMs, SFTimerCallback callback, void* context);
    void Stop();
    int GetTimerId() const { return m_nTimerId; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    SFTimerCallback m_pCallback;
    void* m_pContext;
    int m_nTimerId;
};
