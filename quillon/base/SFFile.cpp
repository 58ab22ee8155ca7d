#include "base/SFFile.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace SF_SOFT_BASE {

namespace {
constexpr int32_t kInvalidHandle = -1;
}

CSFFile::CSFFile() : m_record(new (std::nothrow) Record{kInvalidHandle}) {}

CSFFile::~CSFFile()
{
    Close();
    delete m_record;
}

bool CSFFile::IsOpen() const
{
    return m_record && m_record->handle != kInvalidHandle;
}

bool CSFFile::Open(const char *path, uint32_t desiredAccess, uint32_t shareMode, uint32_t creationDisposition,
                   uint32_t flagsAndAttributes)
{
    (void)shareMode;
    (void)flagsAndAttributes;
    if (!m_record || !path || !*path)
        return false;

    const bool read = desiredAccess & SF_GENERIC_READ;
    const bool write = desiredAccess & SF_GENERIC_WRITE;
    int flags = O_CLOEXEC;
    flags |= write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY;
    switch (creationDisposition) {
    case SF_CREATE_NEW:
        flags |= O_CREAT | O_EXCL;
        break;
    case SF_CREATE_ALWAYS:
        flags |= O_CREAT | O_TRUNC;
        break;
    case SF_OPEN_EXISTING:
        break;
    case SF_OPEN_ALWAYS:
        flags |= O_CREAT;
        break;
    case SF_TRUNCATE_EXISTING:
        flags |= O_TRUNC;
        break;
    default:
        return false;
    }

    int fd;
    do {
        fd = ::open(path, flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) { // a folder is no file to read
        ::close(fd);
        return false;
    }
    Close();
    m_record->handle = fd;
    return true;
}

uint32_t CSFFile::Read(void *buffer, uint32_t count)
{
    if (!IsOpen() || !buffer)
        return 0;
    uint32_t total = 0;
    auto *out = static_cast<char *>(buffer);
    while (total < count) {
        const ssize_t n = ::read(m_record->handle, out + total, count - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += static_cast<uint32_t>(n);
    }
    return total;
}

bool CSFFile::Seek(int64_t offset, int origin)
{
    if (!IsOpen())
        return false;
    int whence;
    switch (origin) {
    case SF_SEEK_BEGIN:
        whence = SEEK_SET;
        break;
    case SF_SEEK_CURRENT:
        whence = SEEK_CUR;
        break;
    case SF_SEEK_END:
        whence = SEEK_END;
        offset = -offset;
        break;
    default:
        return false;
    }
    return ::lseek(m_record->handle, static_cast<off_t>(offset), whence) != static_cast<off_t>(-1);
}

bool CSFFile::GetFileSize(int64_t *size)
{
    if (size)
        *size = 0;
    if (!IsOpen() || !size)
        return false;
    struct stat st {};
    if (::fstat(m_record->handle, &st) != 0)
        return false;
    *size = static_cast<int64_t>(st.st_size);
    return true;
}

void CSFFile::Close()
{
    if (!IsOpen())
        return;
    ::close(m_record->handle);
    m_record->handle = kInvalidHandle;
}

} // namespace SF_SOFT_BASE
