#include "main/SingleInstanceGuard.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Larger than any lock the program writes (number, name, host, two ids).
constexpr off_t kLockBytes = 4096;

// The file name of a process's program ("" when it cannot be read).
std::string ProgramName(const std::string& process)
{
    char target[PATH_MAX];
    const ssize_t n = readlink(("/proc/" + process + "/exe").c_str(), target, sizeof target - 1);
    if (n <= 0)
        return std::string();
    std::string path(target, static_cast<size_t>(n));
    const std::string deleted = " (deleted)"; // replaced while it runs
    if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0)
        path.resize(path.size() - deleted.size());
    return path.substr(path.rfind('/') + 1);
}

// The process number the lock names, read with a small bound and without
// following a link or waiting on a pipe; 0 when it names none.
long LockOwner(const QString& lockPath)
{
    const int fd = open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    struct stat st;
    char text[kLockBytes + 1];
    ssize_t got = -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLockBytes)
        got = read(fd, text, kLockBytes);
    close(fd);
    if (got <= 0)
        return 0;
    text[got] = '\0';
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\n' || pid <= 0 || text[0] < '0' || text[0] > '9')
        return 0;
    return pid;
}

// A lock holds only while it names a running copy of this program of this
// user; anything else (unreadable, empty, oversized, a dead or foreign
// process) would refuse every start for ever.
bool NamesRunningInstance(const QString& lockPath)
{
    const long pid = LockOwner(lockPath);
    if (pid <= 0 || pid > INT_MAX)
        return false;
    if (kill(static_cast<pid_t>(pid), 0) != 0)
        return false; // gone, or another user's
    const std::string process = std::to_string(pid);
    struct stat st;
    if (stat(("/proc/" + process).c_str(), &st) != 0 || st.st_uid != getuid())
        return false;
    const std::string name = ProgramName(process);
    return !name.empty() && name == ProgramName("self");
}

// Removes a stale lock as the lock itself does: only while no live lock
// holds the file, so a lock just taken by a program starting beside us stays.
void RemoveStaleLock(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const int fd = open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Not a file we can open (a link, or no access): unlinked if we may.
        struct stat st;
        if (lstat(name.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && st.st_uid == getuid())
            unlink(name.constData());
        return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0)
        unlink(name.constData());
    close(fd);
}

// "<tmp>/Quillon-<uid>", a folder only this user can reach; empty when that
// name is taken by anything else.
QString PrivateTempFolder()
{
    const QByteArray folder =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/Quillon-%1").arg(static_cast<qulonglong>(getuid())));
    if (mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat st;
    if (lstat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        return QString();
    if ((st.st_mode & 0777) != 0700 && chmod(folder.constData(), 0700) != 0)
        return QString();
    return QFile::decodeName(folder);
}

} // namespace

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
    // A shared temporary folder would let another user hold our lock.
    QString folder = PrivateTempFolder();
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir().mkpath(folder);
    }
    return folder + QStringLiteral("/Quillon.lock");
}

void CSingleInstanceGuard::Release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

CSingleInstanceGuard::Result CSingleInstanceGuard::Acquire()
{
    if (QFileInfo(m_strPath).exists() || QFileInfo(m_strPath).isSymLink()) {
        if (!NamesRunningInstance(m_strPath))
            RemoveStaleLock(m_strPath);
    }
    m_lock.reset(new QLockFile(m_strPath));
    // Never stale by age: a lock that names a running copy was checked above.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return ACQUIRED;
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? ALREADY_RUNNING : FAILED;
}
