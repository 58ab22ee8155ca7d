#pragma once
// Lines written to Qt's debug output while a capture lives, in order.
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class DebugOutputCapture
{
public:
    DebugOutputCapture()
    {
        Lines().clear();
        m_previous = qInstallMessageHandler(&DebugOutputCapture::Collect);
    }
    ~DebugOutputCapture() { qInstallMessageHandler(m_previous); }
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

    QStringList Take()
    {
        QMutexLocker lock(&Mutex());
        QStringList lines = Lines();
        Lines().clear();
        return lines;
    }
    // The captured lines that start with the prefix.
    QStringList Starting(const QString& prefix)
    {
        QStringList out;
        for (const QString& line : Take())
            if (line.startsWith(prefix))
                out << line;
        return out;
    }

private:
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type != QtDebugMsg)
            return;
        QMutexLocker lock(&Mutex());
        Lines() << text;
    }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }
    static QMutex& Mutex()
    {
        static QMutex mutex;
        return mutex;
    }
    QtMessageHandler m_previous = nullptr;
};
