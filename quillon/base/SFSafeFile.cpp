/*
 * Writes new contents to a temporary file in the target's own folder, then syncs it and renames it
 * over the target. Open, Write and Commit run in that order on one object. The first error is kept
 * and blocks the rename, so Commit after a failed Write removes the temporary file and returns
 * false. A further Open drops an unfinished file and clears the error.
 */
#include "base/SFSafeFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SF_SOFT_BASE {

namespace {

std::string Folder(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // A slash at the start is itself the folder: /a gives /, while x/a gives x.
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
        // A relative link counts from the folder of the link: /etc/a naming b leads to /etc/b.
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

} // namespace

CSFReplaceFile::CSFReplaceFile(std::string path, unsigned mode) : m_target(FollowLinks(path)), m_mode(mode) {}

CSFReplaceFile::~CSFReplaceFile()
{
    Discard();
}

bool CSFReplaceFile::Fail(int error)
{
    // Later errors, such as a failed close after a full disk, do not hide the first one.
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
    struct stat old {};
    const bool exists = ::stat(m_target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return Fail(EISDIR);
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id and the counter keep the names of parallel writers apart; O_EXCL refuses
        // a name that already exists, and the next round tries another.
        std::string name = m_target + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, m_mode);
        if (fd >= 0) {
            m_fd = fd;
            m_tempPath = std::move(name);
            // The replacement keeps the old file's permissions.
            if (exists)
                ::fchmod(m_fd, old.st_mode & 07777);
            return true;
        }
        if (errno != EEXIST)
            return Fail(errno);
    }
    return Fail(EEXIST);
}

bool CSFReplaceFile::Write(const void *data, size_t size)
{
    if (m_fd < 0 || m_failed)
        return Fail(m_fd < 0 ? EBADF : m_error);
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        // write may take only part of the data, so the rest goes in another round.
        const ssize_t n = ::write(m_fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(errno);
        }
        if (n == 0)
            return Fail(ENOSPC);
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool CSFReplaceFile::Commit()
{
    if (m_fd < 0)
        return Fail(EBADF);
    // Renaming before the sync could leave the target empty or cut after a power loss.
    if (!m_failed && ::fsync(m_fd) != 0)
        Fail(errno);
    // close can still report a failed write, so it comes before the rename.
    if (::close(m_fd) != 0)
        Fail(errno);
    m_fd = -1;
    if (!m_failed && std::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
        Fail(errno);
    if (m_failed) {
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
        return false;
    }
    m_tempPath.clear();
    SyncFolder(m_target);
    return true;
}

void CSFReplaceFile::Discard()
{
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
    // A failed step skips the rest, and the destructor removes what is left of the temporary file.
    CSFReplaceFile file(path, mode);
    return file.Open() && file.Write(bytes) && file.Commit();
}

} // namespace SF_SOFT_BASE
