/*
 * Opens outside files without blocking and reads them into memory under a size limit. Both file
 * functions go through one helper, which checks the type on the open descriptor, so the file that
 * was checked is the one that is read. The bounded reader tests the reported size first and then
 * the bytes that really arrive, since the file can change in between. Faults come back as values,
 * which a separate function turns into message text. The tag count works on text already in memory
 * and touches no file.
 */
#include "safefile/SFBoundedRead.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SF_SOFT_BASE {

namespace {

// Opens path for reading without waiting: opening a pipe must not wait for a
// writer. -1, with the fault, when it does not open or is no regular file.
int OpenRegularFile(const std::string &path, struct stat &st, ReadFault &fault)
{
    fault = ReadFault::None;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // ENOTDIR means that a folder in the path is really a file, so nothing exists at that path
        // either.
        fault = errno == ENOENT || errno == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable;
        return -1;
    }
    if (::fstat(fd, &st) != 0)
        fault = ReadFault::Unreadable;
    else if (!S_ISREG(st.st_mode))
        fault = ReadFault::NotRegular;
    // On success the descriptor passes to the caller, who must close it.
    if (fault == ReadFault::None)
        return fd;
    ::close(fd);
    return -1;
}

} // namespace

ReadFault RegularFileFault(const std::string &path)
{
    struct stat st {};
    ReadFault fault = ReadFault::None;
    const int fd = OpenRegularFile(path, st, fault);
    if (fd >= 0)
        ::close(fd);
    return fault;
}

ReadFault ReadBoundedFile(const std::string &path, size_t maxBytes, std::string &out)
{
    out.clear();
    struct stat st {};
    ReadFault fault = ReadFault::None;
    const int fd = OpenRegularFile(path, st, fault);
    if (fd < 0)
        return fault;
    // Refused before any memory is reserved for the contents.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        fault = ReadFault::TooLarge;
    if (fault == ReadFault::None) {
        // Room for the probe byte past the end, so that it moves nothing.
        out.reserve(static_cast<size_t>(st.st_size) + 1);
        out.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        // A file that grows meanwhile is read up to one byte past the bound.
        while (fault == ReadFault::None) {
            // A full buffer does not prove the end of the file, so one more byte is asked for.
            // With a bound of 10 and a 10-byte file, the buffer grows to 11 and read returns 0; if
            // an eleventh byte does arrive, the next round reports TooLarge.
            if (got == out.size()) {
                if (out.size() > maxBytes) {
                    fault = ReadFault::TooLarge;
                    break;
                }
                out.resize(out.size() + 1);
            }
            const ssize_t n = ::read(fd, &out[got], out.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                fault = ReadFault::Unreadable;
            else if (n == 0)
                break;
            else
                got += static_cast<size_t>(n);
        }
        // Drops the unused probe byte, and the unfilled tail when the file shrank while being
        // read.
        out.resize(got);
        if (got > maxBytes)
            fault = ReadFault::TooLarge;
    }
    ::close(fd);
    // Swapping releases the buffer, whereas clear() could keep its capacity.
    if (fault != ReadFault::None)
        std::string().swap(out);
    return fault;
}

std::string ReadFaultText(ReadFault fault, size_t maxBytes)
{
    switch (fault) {
    case ReadFault::None:
        return std::string();
    case ReadFault::Missing:
        return "does not exist";
    case ReadFault::NotRegular:
        return "is not a file";
    case ReadFault::TooLarge: {
        const size_t kb = 1024, mb = kb * kb;
        // Whole units, rounded down: a bound of 1572864 bytes reads as "1 MB".
        return "is larger than " +
               (maxBytes >= mb ? std::to_string(maxBytes / mb) + " MB" : std::to_string(maxBytes / kb) + " KB");
    }
    default:
        return "cannot be read";
    }
}

// Counts every '<', so "<a></a>" is two tags. It stops at the first one over the limit, and the
// text needs no terminating zero.
bool TagsWithin(const char *text, size_t size, size_t maxTags)
{
    size_t tags = 0;
    const char *end = text + size;
    for (const char *p = text; (p = static_cast<const char *>(std::memchr(p, '<', static_cast<size_t>(end - p))));
         ++p)
        if (++tags > maxTags)
            return false;
    return true;
}

} // namespace SF_SOFT_BASE
