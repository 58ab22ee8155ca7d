#pragma once
// Process-wide holder of framework dialogs that are deleted when the program
// ends. They are deleted while the application object still exists (at the
// start of its destruction), never after it.
#include <QObjectCleanupHandler>

class CAutoCleanupHandler {
public:
    virtual ~CAutoCleanupHandler();

    // The instance, created on first use; null once the program's statics are gone.
    static CAutoCleanupHandler* Instance();

    void add(QObject* object);
    void remove(QObject* object);
    void clear();
    bool isEmpty() const;

private:
    CAutoCleanupHandler();
    void HookApplicationExit();

    QObjectCleanupHandler m_handler;
    bool m_bHooked = false;
};
