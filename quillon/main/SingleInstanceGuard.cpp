#include "main/SingleInstanceGuard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

CSingleInstanceGuard::CSingleInstanceGuard(const QString& lockPath)
    : m_strPath(lockPath.isEmpty() ? DefaultLockPath() : lockPath)
{
}

CSingleInstanceGuard::~CSingleInstanceGuard() = default;

QString CSingleInstanceGuard::DefaultLockPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime + QStringLiteral("/Quillon.lock");
    return QDir::tempPath() + QStringLiteral("/Quillon-%1.lock").arg(static_cast<qulonglong>(getuid()));
}

void CSingleInstanceGuard::Release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

CSingleInstanceGuard::Result CSingleInstanceGuard::Acquire()
{
    m_lock.reset(new QLockFile(m_strPath));
    // Never stale by age: only a lock whose owner died is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return ACQUIRED;
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? ALREADY_RUNNING : FAILED;
}
