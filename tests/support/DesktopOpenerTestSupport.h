// The desktop's opener (xdg-open) on the search path, or missing from it, for
// the life of the object, whatever the machine has installed; present, it
// ends with exitCode, at once as one that found nothing to open with does, or
// after runSeconds as one that ran the browser it found until it was closed.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class DesktopOpenerOnPath
{
public:
    explicit DesktopOpenerOnPath(bool present, int exitCode = 3, int runSeconds = 0) : m_path(qgetenv("PATH"))
    {
        if (present) {
            QFile opener(m_bin.path() + "/xdg-open");
            if (opener.open(QIODevice::WriteOnly))
                opener.write("#!/bin/sh\n/bin/sleep " + QByteArray::number(runSeconds) + "\nexit " +
                             QByteArray::number(exitCode) + "\n");
            opener.close();
            opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", m_bin.path().toLocal8Bit());
    }
    ~DesktopOpenerOnPath() { qputenv("PATH", m_path); }
    DesktopOpenerOnPath(const DesktopOpenerOnPath&) = delete;
    DesktopOpenerOnPath& operator=(const DesktopOpenerOnPath&) = delete;

private:
    QByteArray m_path;
    QTemporaryDir m_bin;
};
