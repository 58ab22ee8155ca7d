#include "main/SingleInstanceGuard.h"

#include "helper/UserFolders.h"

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

enum StaleLock { LOCK_REMOVED, LOCK_HELD, LOCK_STUCK };

// Removes a stale lock as the lock itself does: only while no live lock
// holds the file, so a lock just taken by a program starting beside us stays
// (held before it names its holder). LOCK_STUCK: it cannot be removed.
StaleLock RemoveStaleLock(const QString& lockPath)
{
    const QByteArray name = QFile::encodeName(lockPath);
    const int fd = open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Not a file we can open (a link, a pipe, or no access): unlinked if we may.
        return unlink(name.constData()) == 0 ? LOCK_REMOVED : LOCK_STUCK;
    }
    StaleLock result = LOCK_HELD;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        result = unlink(name.constData()) == 0 ? LOCK_REMOVED : LOCK_STUCK;
    close(fd);
    return result;
}

// Longest wait for another start of ours to finish its look at the folder.
constexpr int kTurnWaitMs = 5000;

// One start at a time looks at a folder's lock: the lock library makes the
// file before it locks it and names its holder last, so a start looking in
// between would take a lock being made for stale. Held on the folder itself
// (no file of its own that could be in the way); where it cannot be had,
// the start goes on without it.
class FolderTurn {
public:
    explicit FolderTurn(const QString& folder)
        : m_fd(open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        for (int waited = 0; m_fd >= 0 && flock(m_fd, LOCK_EX | LOCK_NB) != 0; waited += 2) {
            if (errno != EWOULDBLOCK || waited >= kTurnWaitMs) {
                close(m_fd);
                m_fd = -1;
                break;
            }
            usleep(2000);
        }
    }
    ~FolderTurn()
    {
        if (m_fd >= 0)
            close(m_fd); // gives the turn up
    }
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

private:
    int m_fd;
};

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

QString CacheFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(folder);
    return folder;
}

const QLatin1String kLockName("/Quillon.lock");

// The default places in order: the runtime folder, our folder in the
// temporary one, the cache folder. Empty for a place that is missing; then
// the second text names what could not be made, if anything.
QStringList DefaultPlace(int step)
{
    switch (step) {
    case 0: {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return {!runtime.isEmpty() && QDir(runtime).exists() ? runtime + kLockName : QString()};
    }
    case 1: {
        const QString folder = PrivateTempFolder();
        if (folder.isEmpty())
            return {QString(), QDir::tempPath() + QStringLiteral("/Quillon-%1").arg(static_cast<qulonglong>(getuid()))};
        return {folder + kLockName};
    }
    case 2:
        return {CacheFolder() + kLockName};
    default:
        return {};
    }
}

} // namespace

CSingleInstanceGuard::CSingleInstanceGuard(const QString& lockPath)
    : m_paths(lockPath.isEmpty() ? QStringList() : QStringList{lockPath}),
      m_strPath(lockPath.isEmpty() ? DefaultLockPath() : lockPath)
{
}

CSingleInstanceGuard::CSingleInstanceGuard(const QStringList& lockPaths)
    : m_paths(lockPaths), m_strPath(lockPaths.value(0))
{
}

CSingleInstanceGuard::~CSingleInstanceGuard() = default;

QString CSingleInstanceGuard::DefaultLockPath()
{
    for (int step = 0;; ++step) {
        const QStringList place = DefaultPlace(step);
        if (place.isEmpty() || !place[0].isEmpty())
            return place.value(0);
    }
}

QString CSingleInstanceGuard::HomeLockPath()
{
    return QFile::decodeName(QByteArray::fromStdString(UserConfigFolder())) + kLockName;
}

void CSingleInstanceGuard::Release()
{
    // The home lock last: a start that takes it next finds the other free.
    for (std::unique_ptr<QLockFile>* lock : {&m_lock, &m_homeLock}) {
        if (*lock)
            (*lock)->unlock();
        lock->reset();
    }
}

CSingleInstanceGuard::Result CSingleInstanceGuard::Acquire()
{
    Release();
    m_blocked.clear();
    if (!m_paths.isEmpty())
        return AcquireAtPlaces();
    // Always the home lock first, then the runtime one: starts that meet at
    // either wait on each other in one order.
    const QString home = HomeLockPath();
    QDir().mkpath(QFileInfo(home).absolutePath());
    switch (TryAt(home, m_homeLock)) {
    case HELD:
        m_strPath = home;
        return ALREADY_RUNNING;
    case PASSED: // a home folder that cannot hold it: the runtime lock alone, as before
        return AcquireAtPlaces();
    case TAKEN:
        break;
    }
    const Result result = AcquireAtPlaces();
    if (result == ALREADY_RUNNING) {
        Release();
        return ALREADY_RUNNING;
    }
    // No runtime place: the home lock still keeps a second start on this home out.
    if (result == FAILED)
        m_strPath = home;
    return ACQUIRED;
}

CSingleInstanceGuard::Result CSingleInstanceGuard::AcquireAtPlaces()
{
    for (int step = 0;; ++step) {
        QString path;
        if (m_paths.isEmpty()) {
            const QStringList place = DefaultPlace(step);
            if (place.isEmpty())
                break;
            path = place[0];
            if (path.isEmpty() && place.size() > 1)
                m_blocked << place[1];
        } else if (step < m_paths.size()) {
            path = m_paths[step];
        } else {
            break;
        }
        if (path.isEmpty())
            continue;
        switch (TryAt(path, m_lock)) {
        case TAKEN:
            m_strPath = path;
            return ACQUIRED;
        case HELD:
            m_strPath = path;
            return ALREADY_RUNNING;
        case PASSED:
            break;
        }
    }
    return FAILED;
}

CSingleInstanceGuard::Outcome CSingleInstanceGuard::TryAt(const QString& path, std::unique_ptr<QLockFile>& lock)
{
    const QByteArray name = QFile::encodeName(path);
    const QString folder = QFileInfo(path).absolutePath();
    FolderTurn turn(folder);
    struct stat st;
    if (lstat(name.constData(), &st) == 0) {
        // A folder, or a file another user made (a start with other rights):
        // no lock of ours, and not ours to remove.
        if (S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
            m_blocked << path;
            return PASSED;
        }
        if (NamesRunningInstance(path))
            return HELD;
        switch (RemoveStaleLock(path)) {
        case LOCK_HELD:
            return HELD;
        case LOCK_STUCK:
            m_blocked << folder;
            return PASSED;
        case LOCK_REMOVED:
            break;
        }
    }
    lock.reset(new QLockFile(path));
    // Never stale by age: a lock that names a running copy was checked above.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return TAKEN;
    const QLockFile::LockError error = lock->error();
    lock.reset();
    if (error == QLockFile::LockFailedError)
        return HELD;
    m_blocked << folder;
    return PASSED;
}
