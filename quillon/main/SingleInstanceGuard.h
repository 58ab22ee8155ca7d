#pragma once
// One running program per user: a lock file named after the product in the
// user's runtime folder. A lock left by a program that died is taken over.
#include <QString>

#include <memory>

class QLockFile;

class CSingleInstanceGuard {
public:
    // lockPath: empty selects DefaultLockPath().
    explicit CSingleInstanceGuard(const QString& lockPath = QString());
    ~CSingleInstanceGuard();
    CSingleInstanceGuard(const CSingleInstanceGuard&) = delete;
    CSingleInstanceGuard& operator=(const CSingleInstanceGuard&) = delete;

    enum Result { ACQUIRED, ALREADY_RUNNING, FAILED };
    // Takes the lock; ALREADY_RUNNING when another live instance holds it,
    // FAILED when the lock file cannot be made at all.
    Result Acquire();
    // Gives the lock up (a program whose window has gone is no instance to
    // refuse a new start for, however long it still takes to end).
    void Release();
    QString GetLockPath() const { return m_strPath; }

    // "<runtime folder>/Quillon.lock", or a per-user name in the temporary folder.
    static QString DefaultLockPath();

private:
    QString m_strPath;
    std::unique_ptr<QLockFile> m_lock;
};
