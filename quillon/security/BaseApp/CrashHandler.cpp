#include "security/BaseApp/CrashHandler.h"
#include "base/SFFixedText.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int kUnhandledSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
const int kVectoredSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

std::mutex g_mutex;
std::string g_folder;  // empty: default
char g_dumpPath[4096];
std::atomic<int> g_entries{0};
volatile sig_atomic_t g_exitCode = 1;

std::string ProgramPath()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("Quillon") : exe.string();
}

std::string FolderLocked()
{
    if (!g_folder.empty()) return g_folder;
    return std::filesystem::path(ProgramPath()).parent_path().string() + "/CrashDump";
}

// Makes the folder private and prepares the report path before any fault, so that the
// handler itself only opens, writes and closes.
void PrepareDumpPath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    std::string folder = FolderLocked();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    ::chmod(folder.c_str(), 0700);
    std::string path = folder + "/" + std::filesystem::path(ProgramPath()).filename().string() + ".dmp";
    CopyFixedUtf8(g_dumpPath, path);
    // The first backtrace may load libgcc; do it now rather than inside the handler.
    void* frames[4];
    backtrace(frames, 4);
}

void InstallAltStack()
{
    static bool done = false;
    if (done) return;
    static char stack[64 * 1024];
    stack_t ss {};
    ss.ss_sp = stack;
    ss.ss_size = sizeof(stack);
    if (sigaltstack(&ss, nullptr) == 0) done = true;
}

void WriteText(int fd, const char* s)
{
    size_t n = std::strlen(s);
    while (n > 0) {
        ssize_t w = ::write(fd, s, n);
        if (w <= 0) return;
        s += w;
        n -= static_cast<size_t>(w);
    }
}

void WriteNumber(int fd, long v)
{
    char buf[24];
    int i = sizeof(buf) - 1;
    buf[i] = '\0';
    bool neg = v < 0;
    unsigned long u = neg ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    do {
        buf[--i] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u && i > 1);
    if (neg) buf[--i] = '-';
    WriteText(fd, buf + i);
}

const char* SignalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void WriteCrashReport(int sig, const siginfo_t* info)
{
    if (g_dumpPath[0] == '\0') return;
    // Only a report file of this user's own is written: never through a link
    // at the name, into a pipe (which would hold the dying program), another
    // user's file or a second name of one. It is emptied once it passed.
    int fd = ::open(g_dumpPath, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 ||
        ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return;
    }
    WriteText(fd, "Quillon crash report\nsignal: ");
    WriteNumber(fd, sig);
    WriteText(fd, " (");
    WriteText(fd, SignalName(sig));
    WriteText(fd, ")\ncode: ");
    WriteNumber(fd, info ? info->si_code : 0);
    WriteText(fd, "\npid: ");
    WriteNumber(fd, static_cast<long>(::getpid()));
    WriteText(fd, "\nbacktrace:\n");
    void* frames[64];
    int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, fd);
    ::close(fd);
}

void OnFatalSignal(int sig, siginfo_t* info, void*)
{
    if (g_entries.fetch_add(1) + 1 >= 2) _exit(23);
    WriteCrashReport(sig, info);
    _exit(g_exitCode);
}

void SetHandlers(const int* sigs, size_t count, struct sigaction* previous)
{
    struct sigaction sa {};
    sa.sa_sigaction = OnFatalSignal;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < count; ++i) sigaction(sigs[i], &sa, previous ? &previous[i] : nullptr);
}

}  // namespace

void SetCrashDumpFolder(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_folder = folder;
}

std::string GetCrashDumpPath()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return FolderLocked() + "/" + std::filesystem::path(ProgramPath()).filename().string() + ".dmp";
}

int InstallCrashHandler(bool useUnhandledFilter)
{
    if (!useUnhandledFilter) return 0;
    PrepareDumpPath();
    InstallAltStack();
    g_exitCode = 1;
    SetHandlers(kUnhandledSignals, sizeof(kUnhandledSignals) / sizeof(kUnhandledSignals[0]), nullptr);
    return 0;
}

int RunWithCrashHandler(CrashGuardedFunc fn, void* a, void* b, bool useUnhandledFilter)
{
    if (!fn) return 1;
    if (useUnhandledFilter) {
        InstallCrashHandler(true);
        return fn(a, b);
    }
    PrepareDumpPath();
    InstallAltStack();
    const size_t count = sizeof(kVectoredSignals) / sizeof(kVectoredSignals[0]);
    struct sigaction previous[count];
    g_exitCode = 2;
    SetHandlers(kVectoredSignals, count, previous);
    int result = fn(a, b);
    for (size_t i = 0; i < count; ++i) sigaction(kVectoredSignals[i], &previous[i], nullptr);
    g_exitCode = 1;
    return result;
}

int RunWithCrashFilter(CrashGuardedFunc fn, void* a, void* b)
{
    return RunWithCrashHandler(fn, a, b, true);
}

int RunWithCrashVectored(CrashGuardedFunc fn, void* a, void* b)
{
    return RunWithCrashHandler(fn, a, b, false);
}
