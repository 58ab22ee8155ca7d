#include "log/Log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Never destroyed: threads may still write while static objects die at exit.
struct LogState {
    std::mutex mutex;
    int fd = -1;
};

LogState &State()
{
    static LogState *state = new LogState;
    return *state;
}

// Each thread keeps its own location, so concurrent writers never mix them up.
struct Location {
    char file[260];
    int line;
    int level;
    bool set;
};
thread_local Location t_location = {{0}, 0, 0, false};

void MakeParentFolders(const char *path)
{
    std::string dir(path);
    const auto slash = dir.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return;
    dir.resize(slash);
    for (size_t i = 1; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            const std::string part = dir.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
                return;
        }
    }
}

void AppendTimeStamp(std::string &out)
{
    timeval tv{};
    gettimeofday(&tv, nullptr);
    std::tm tm{};
    const time_t secs = tv.tv_sec;
    localtime_r(&secs, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  static_cast<int>(tv.tv_usec / 1000));
    out += buf;
}

bool WriteAll(int fd, const std::string &text)
{
    const char *p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

extern "C" int TraceLogOpen(const void *param)
{
    if (param == nullptr)
        return 0;
    const auto *block = static_cast<const TRACE_LOG_PARAM *>(param);
    char path[sizeof block->szLogFile];
    std::memcpy(path, block->szLogFile, sizeof path);
    path[sizeof path - 1] = '\0';
    if (path[0] == '\0')
        return 0;

    MakeParentFolders(path);
    // Only a file of this user's own is appended to: never through a link at
    // the name, into a pipe, another user's file or a second name of a file.
    int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 ||
                    ::fcntl(fd, F_SETFL, O_APPEND) != 0)) {
        ::close(fd);
        fd = -1;
    }

    LogState &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.fd >= 0)
        ::close(state.fd);
    state.fd = fd;
    return fd >= 0 ? 1 : 0;
}

extern "C" int TraceLogClose(void)
{
    LogState &state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.fd >= 0)
        ::close(state.fd);
    state.fd = -1;
    return 1;
}

extern "C" int TraceLogLocation(const char *file, int line, int level)
{
    Location &loc = t_location;
    // A build folder inside the tree names sources from there (../quillon/…);
    // the log names them from the repository's root.
    while (file && std::strncmp(file, "../", 3) == 0)
        file += 3;
    std::snprintf(loc.file, sizeof loc.file, "%s", file ? file : "");
    loc.line = line;
    loc.level = level;
    loc.set = true;
    return 1;
}

extern "C" int TraceLogPrint(int reserved, const char *format, ...)
{
    (void)reserved;
    Location loc = t_location;
    t_location.set = false; // one print per location call

    LogState &state = State();
    {
        // Cheap check first: most programs run with the log closed.
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.fd < 0)
            return 0;
    }
    if (format == nullptr)
        format = "";

    char small[1024];
    std::string message;
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (needed < 0) {
        message = "(bad format)";
    } else if (static_cast<size_t>(needed) < sizeof small) {
        message.assign(small, static_cast<size_t>(needed));
    } else {
        message.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(&message[0], message.size(), format, copy);
        message.resize(static_cast<size_t>(needed));
    }
    va_end(copy);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r'))
        message.pop_back();

    std::string entry;
    entry.reserve(message.size() + 128);
    AppendTimeStamp(entry);
    char head[64];
    std::snprintf(head, sizeof head, " [%ld] [%d] ", static_cast<long>(::syscall(SYS_gettid)),
                  loc.set ? loc.level : 0);
    entry += head;
    if (loc.set) {
        entry += loc.file;
        entry += ':';
        entry += std::to_string(loc.line);
    } else {
        entry += '-';
    }
    entry += ' ';
    entry += message;
    entry += '\n';

    // One write per entry under the lock: entries never interleave.
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.fd < 0)
        return 0;
    return WriteAll(state.fd, entry) ? 1 : 0;
}
