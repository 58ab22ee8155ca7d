#include "safefile/SFSafeFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SF_SOFT_BASE {

namespace {

std::atomic<ReplaceStepHook> g_stepHook{nullptr};

void Step(ReplaceStep step, uint64_t bytes, const std::string &target)
{
    if (ReplaceStepHook hook = g_stepHook.load())
        hook(step, bytes, target);
}

// Ours alone: a clean-up in a folder the user chose must never take a file
// of the user's that merely ends in ".tmp<digits>_<digits>".
const char kTempMark[] = ".quillon-tmp";
const size_t kTempMarkLength = sizeof kTempMark - 1;

// The process id in a temporary file's name "<base>.quillon-tmp<pid>_<n>", 0
// when the name is none of base's (any base when base is empty).
long TempOwner(const std::string &name, const std::string &base)
{
    size_t at;
    if (base.empty()) {
        at = name.rfind(kTempMark);
        if (at == std::string::npos || at == 0)
            return 0;
    } else {
        if (name.size() <= base.size() + kTempMarkLength || name.compare(0, base.size(), base) != 0 ||
            name.compare(base.size(), kTempMarkLength, kTempMark) != 0)
            return 0;
        at = base.size();
    }
    const char *p = name.c_str() + at + kTempMarkLength;
    long pid = 0;
    const char *digits = p;
    while (*p >= '0' && *p <= '9' && pid < 100000000)
        pid = pid * 10 + (*p++ - '0');
    if (p == digits || *p++ != '_' || !(*p >= '0' && *p <= '9'))
        return 0;
    while (*p >= '0' && *p <= '9')
        ++p;
    return *p ? 0 : pid;
}

bool OwnerGone(long pid)
{
    return pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

std::string Folder(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (the path itself when it is none).
std::string FollowLinks(const std::string &path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(current.c_str(), &link[0], link.size());
        if (n <= 0)
            return current;
        link.resize(static_cast<size_t>(n));
        current = link[0] == '/' ? link : Folder(current) + "/" + link;
    }
    return current;
}

// Makes the rename itself survive a power loss; a failure here changes nothing
// about the file's contents, so it is not reported.
void SyncFolder(const std::string &path)
{
    const int fd = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The replacement takes the old file's owner and group where the process may
// (another user's file keeps at least its group), then its permissions: a
// change of owner clears the set-id bits, so the mode comes last.
void KeepOwnerAndMode(int fd, uid_t uid, gid_t gid, unsigned mode)
{
    if (::fchown(fd, uid, gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), gid);
    ::fchmod(fd, mode);
}

} // namespace

CSFReplaceFile::CSFReplaceFile(std::string path, unsigned mode) : m_target(FollowLinks(path)), m_mode(mode) {}

CSFReplaceFile::~CSFReplaceFile()
{
    Discard();
}

bool CSFReplaceFile::Fail(int error)
{
    if (!m_failed)
        m_error = error ? error : EIO;
    m_failed = true;
    return false;
}

bool CSFReplaceFile::Open()
{
    Discard();
    m_failed = false;
    m_error = 0;
    if (m_target.empty() || m_target.back() == '/')
        return Fail(EINVAL);
    static std::atomic<unsigned> counter{0};
    RemoveStaleTemporaries(m_target);
    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return Fail(EISDIR);
    // The rename would replace a file its owner made read-only, or one this
    // process may not write (another user's): refused as a write into it
    // would be, before anything is made beside it. Root passes the access
    // check, never the owner's own write bit.
    if (exists && !(old.st_mode & S_IWUSR))
        return Fail(EACCES);
    if (exists && ::access(m_target.c_str(), W_OK) != 0)
        return Fail(errno);
    m_existed = exists;
    m_oldMode = exists ? old.st_mode & 07777 : 0;
    m_oldUid = old.st_uid;
    m_oldGid = old.st_gid;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = m_target + kTempMark + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, m_mode);
        if (fd >= 0) {
            m_fd = fd;
            m_written = 0;
            m_appendAt = 0;
            m_tempPath = std::move(name);
            if (exists)
                KeepOwnerAndMode(m_fd, m_oldUid, m_oldGid, m_oldMode);
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
    return Fail(EEXIST);
}

bool CSFReplaceFile::OpenForOutsideWriter()
{
    if (!Open())
        return false;
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_tempPath.c_str());
    m_outside = true;
    return true;
}

bool CSFReplaceFile::Write(const void *data, size_t size)
{
    if (!WriteAt(m_appendAt, data, size))
        return false;
    m_appendAt += size;
    return true;
}

bool CSFReplaceFile::WriteAt(uint64_t offset, const void *data, size_t size)
{
    if (m_fd < 0 || m_failed)
        return Fail(m_fd < 0 ? EBADF : m_error);
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(m_fd, p, size, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        if (n == 0)
            return Fail(ENOSPC);
        p += n;
        offset += static_cast<uint64_t>(n);
        size -= static_cast<size_t>(n);
        m_written += static_cast<uint64_t>(n);
        Step(ReplaceStep::Written, m_written, m_target);
    }
    return true;
}

bool CSFReplaceFile::Commit()
{
    if (m_outside && m_fd < 0 && !m_tempPath.empty()) {
        // What the other program wrote is taken as written here.
        m_outside = false;
        const int fd = ::open(m_tempPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            Fail(fd < 0 ? errno : EINVAL);
            if (fd >= 0)
                ::close(fd);
            ::unlink(m_tempPath.c_str());
            m_tempPath.clear();
            return false;
        }
        m_fd = fd;
        m_written = static_cast<uint64_t>(st.st_size);
        if (m_existed)
            KeepOwnerAndMode(m_fd, m_oldUid, m_oldGid, m_oldMode);
        Step(ReplaceStep::Written, m_written, m_target);
    }
    if (m_fd < 0)
        return Fail(EBADF);
    if (!m_failed)
        Step(ReplaceStep::BeforeSync, m_written, m_target);
    if (!m_failed && ::fsync(m_fd) != 0)
        Fail(errno);
    if (::close(m_fd) != 0)
        Fail(errno);
    m_fd = -1;
    if (!m_failed)
        Step(ReplaceStep::BeforeRename, m_written, m_target);
    if (!m_failed && std::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
        Fail(errno);
    if (m_failed) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
        return false;
    }
    m_tempPath.clear();
    SyncFolder(m_target);
    Step(ReplaceStep::Renamed, m_written, m_target);
    return true;
}

void CSFReplaceFile::Discard()
{
    m_outside = false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempPath.empty()) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
    }
}

bool ReplaceFileContents(const std::string &path, const std::string &bytes, unsigned mode)
{
    CSFReplaceFile file(path, mode);
    return file.Open() && file.Write(bytes) && file.Commit();
}

bool CopyFileReplacing(const std::string &source, const std::string &target, const std::function<bool()> &stopped,
                       int *errorOut)
{
    int error = 0;
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = in < 0 ? errno : EINVAL;
        if (in >= 0)
            ::close(in);
        if (errorOut)
            *errorOut = error;
        return false;
    }
    CSFReplaceFile out(target);
    bool ok = out.Open();
    std::vector<char> block(1 << 20);
    while (ok) {
        if (stopped && stopped()) {
            error = ECANCELED;
            ok = false;
            break;
        }
        const ssize_t n = ::read(in, block.data(), block.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            ok = false;
        } else if (n == 0) {
            break;
        } else {
            ok = out.Write(block.data(), static_cast<size_t>(n));
        }
    }
    ::close(in);
    if (ok)
        ok = out.Commit();
    else
        out.Discard();
    if (!ok && error == 0)
        error = out.Error() ? out.Error() : EIO;
    if (errorOut)
        *errorOut = ok ? 0 : error;
    return ok;
}

size_t RemoveStaleTemporaries(const std::string &target)
{
    struct stat st {};
    const bool folder = ::stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    const std::string dir = folder ? target : Folder(target);
    const size_t slash = target.rfind('/');
    const std::string base = folder ? std::string() : (slash == std::string::npos ? target : target.substr(slash + 1));
    if (!folder && base.empty())
        return 0;
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return 0;
    size_t removed = 0;
    while (struct dirent *e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!OwnerGone(TempOwner(name, base)))
            continue;
        struct stat entry {};
        const std::string path = dir + "/" + name;
        // Only a plain file of this user is a temporary of ours: never a link
        // (nor what it points at), a folder or another user's file.
        if (::lstat(path.c_str(), &entry) == 0 && S_ISREG(entry.st_mode) && entry.st_uid == ::getuid() &&
            ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(d);
    return removed;
}

void SetReplaceStepHook(ReplaceStepHook hook)
{
    g_stepHook.store(hook);
}

} // namespace SF_SOFT_BASE
