#pragma once
// One running program per user: a lock file named after the product in the
// user's runtime folder. A lock left by a program that died is taken over.
// Where the lock cannot be made (a folder that cannot be written, a folder or
// another user's file in its place), the next folder of the list is used.
// The default places add a second lock beside the data it guards, in the
// user's configuration folder: two starts on one home folder meet there
// whatever their runtime folder (a start from su, ssh or cron has none).
#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

class CSingleInstanceGuard {
public:
    // lockPath: empty selects the default places (DefaultLockPath first).
    explicit CSingleInstanceGuard(const QString& lockPath = QString());
    // The lock is taken at the first of these that can hold it.
    explicit CSingleInstanceGuard(const QStringList& lockPaths);
    ~CSingleInstanceGuard();
    CSingleInstanceGuard(const CSingleInstanceGuard&) = delete;
    CSingleInstanceGuard& operator=(const CSingleInstanceGuard&) = delete;

    enum Result { ACQUIRED, ALREADY_RUNNING, FAILED };
    // Takes the lock; ALREADY_RUNNING when another live instance holds it,
    // FAILED when no place can hold the lock file (GetBlockedPaths names them).
    Result Acquire();
    // Gives the lock up (a program whose window has gone is no instance to
    // refuse a new start for, however long it still takes to end).
    void Release();
    // The lock taken or found held; before Acquire, the first place.
    QString GetLockPath() const { return m_strPath; }
    // After Acquire: for each place passed over, the folder that cannot be
    // written or the file in the lock's way.
    QStringList GetBlockedPaths() const { return m_blocked; }

    // "<runtime folder>/Quillon.lock", or a per-user name in the temporary folder.
    static QString DefaultLockPath();
    // "<user configuration folder>/Quillon.lock", the lock beside the settings.
    static QString HomeLockPath();

private:
    enum Outcome { TAKEN, HELD, PASSED };
    Outcome TryAt(const QString& path, std::unique_ptr<QLockFile>& lock);
    Result AcquireAtPlaces();

    QStringList m_paths; // empty: the default places, found as they are needed
    QString m_strPath;
    QStringList m_blocked;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLockFile> m_homeLock; // the default places only
};
