// Start-up of the program against a bare main window: each iteration starts
// the program (quillon_startup_probe: the program as built, every page
// registered) and a bare QApplication + QMainWindow of the program's size
// (quillon_startup_bare), one after the other, the order alternating. Each
// time is taken from just before the child is spawned until the child reports
// its main window shown and painted and its event loop idle; the child then
// ends at once (StartUpWatch.cpp).
//
// Each child runs from the program's folder on the default fleet, with a HOME
// and XDG folders of its own, made by the bench (the policies accepted, so no
// first-start dialog holds the window) and removed at the end. One untimed
// start of each comes first, so every timed one is a later start (settings
// already copied, files in the page cache). Qt's platform is the one in
// QT_QPA_PLATFORM. Without one the children run on an X server of the bench's
// own (Xvfb, local socket only), as a user's program runs on X11; offscreen
// when Xvfb is not installed.
//
// Counters (per iteration):
//   ms_program        the program, spawn until shown and idle
//   ms_bare           the bare window, the same
//   ratio             ms_program / ms_bare
//   ms_program_shown  the program, spawn until its main window is shown
//   ms_bare_shown     the bare window, the same
// Run with --benchmark_repetitions=7 --benchmark_report_aggregates_only=true
// for the medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const int kReportFd = 3;
const int kTimeoutMs = 60000;

long long MonotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A HOME with the XDG folders inside, removed with the object. The runtime
// folder is on tmpfs when /dev/shm is there, as a session's is, and is emptied
// before each start: a child ends without its orderly exit, and a lock it
// leaves behind would send the next start down the stale-lock path.
class ChildHome {
public:
    ChildHome()
    {
        const char* tmp = std::getenv("TMPDIR");
        m_path = MakeFolder(std::string(tmp && *tmp ? tmp : "/tmp"));
        if (m_path.empty())
            return;
        m_runtime = MakeFolder(access("/dev/shm", W_OK) == 0 ? "/dev/shm" : m_path);
        std::error_code error;
        for (const char* sub : {"/.config/Quillon", "/.local/share", "/.cache"})
            std::filesystem::create_directories(m_path + sub, error);
        std::ofstream(m_path + "/.config/Quillon/Agreement.ini") << "[General]\nPrivateKey=true\nLicenseeKey=true\n";
    }
    ~ChildHome()
    {
        std::error_code error;
        for (const std::string& path : {m_runtime, m_path})
            if (!path.empty())
                std::filesystem::remove_all(path, error);
    }
    ChildHome(const ChildHome&) = delete;
    ChildHome& operator=(const ChildHome&) = delete;

    bool Ok() const { return !m_path.empty() && !m_runtime.empty(); }
    const std::string& Path() const { return m_path; }
    const std::string& Runtime() const { return m_runtime; }
    std::string Log() const { return m_path + "/child.log"; }

    void EmptyRuntime() const
    {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(m_runtime, error))
            std::filesystem::remove_all(entry.path(), error);
    }

private:
    // A new folder of mode 0700 in parent; empty when none could be made.
    static std::string MakeFolder(const std::string& parent)
    {
        std::string pattern = parent + "/quillon-startup-XXXXXX";
        return mkdtemp(pattern.data()) ? pattern : std::string();
    }

    std::string m_path;
    std::string m_runtime;
};

// Reaps the child, killing it when it has not ended within limitMs.
void Reap(pid_t pid, int limitMs)
{
    const long long end = MonotonicNs() + limitMs * 1000000LL;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (MonotonicNs() > end) {
            kill(pid, SIGKILL);
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return;
        }
        usleep(1000);
    }
}

// An Xvfb for the children, started on first use and ended with the bench.
class OwnXServer {
public:
    // The display (":N"), or empty when no server could be started.
    static const std::string& Display()
    {
        static OwnXServer server;
        return server.m_display;
    }

private:
    OwnXServer()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        const int writeFd = fcntl(fds[1], F_DUPFD, 10);  // inherited: Xvfb writes its display number there
        close(fds[1]);
        const std::string fd = std::to_string(writeFd);
        char* argv[] = {const_cast<char*>("Xvfb"),       const_cast<char*>("-displayfd"), const_cast<char*>(fd.c_str()),
                        const_cast<char*>("-screen"),    const_cast<char*>("0"),          const_cast<char*>("1600x1000x24"),
                        const_cast<char*>("-nolisten"),  const_cast<char*>("tcp"),        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(writeFd);
        if (spawned != 0) {
            m_pid = -1;
            close(fds[0]);
            return;
        }
        std::string number;
        pollfd wait {fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos)
            m_display = ":" + number;
        else
            Stop();
    }
    ~OwnXServer() { Stop(); }

    void Stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        Reap(m_pid, 5000);
        m_pid = -1;
    }

    pid_t m_pid = -1;
    std::string m_display;
};

// The bench's environment, less what would point the child elsewhere, plus its own folders.
std::vector<std::string> ChildEnvironment(const ChildHome& home)
{
    std::vector<std::string> env;
    bool platform = false;
    for (char** entry = environ; *entry; ++entry) {
        const std::string item = *entry;
        const std::string name = item.substr(0, item.find('='));
        if (name == "HOME" || name.rfind("XDG_", 0) == 0 || name.rfind("CORVALINK_", 0) == 0 ||
            name == "QUILLON_STARTUP_FD")
            continue;
        if (name == "QT_QPA_PLATFORM")
            platform = item.size() > name.size() + 1;
        if (name != "QT_QPA_PLATFORM" || platform)
            env.push_back(item);
    }
    if (!platform) {
        const std::string& display = OwnXServer::Display();
        if (display.empty()) {
            env.push_back("QT_QPA_PLATFORM=offscreen");
        } else {
            env.erase(std::remove_if(env.begin(), env.end(),
                                     [](const std::string& item) { return item.rfind("DISPLAY=", 0) == 0; }),
                      env.end());
            env.push_back("QT_QPA_PLATFORM=xcb");
            env.push_back("DISPLAY=" + display);
        }
    }
    const std::string& h = home.Path();
    env.push_back("HOME=" + h);
    env.push_back("XDG_CONFIG_HOME=" + h + "/.config");
    env.push_back("XDG_DATA_HOME=" + h + "/.local/share");
    env.push_back("XDG_CACHE_HOME=" + h + "/.cache");
    env.push_back("XDG_RUNTIME_DIR=" + home.Runtime());
    env.push_back("QUILLON_STARTUP_FD=" + std::to_string(kReportFd));
    return env;
}

std::string LogTail(const std::string& path)
{
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 400 ? text.substr(text.size() - 400) : text;
}

struct Start {
    double msShown = 0;
    double msIdle = 0;
    std::string error;
};

// Starts one child from the program's folder and waits for its report.
Start StartChild(const char* program, const ChildHome& home)
{
    Start result;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        result.error = std::string("pipe: ") + std::strerror(errno);
        return result;
    }
    // Above the descriptor the child gets, so the dup2 below always clears close-on-exec.
    const int readFd = fcntl(fds[0], F_DUPFD_CLOEXEC, 10);
    const int writeFd = fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
    close(fds[0]);
    close(fds[1]);

    home.EmptyRuntime();
    const std::vector<std::string> env = ChildEnvironment(home);
    std::vector<char*> envp;
    for (const std::string& item : env)
        envp.push_back(const_cast<char*>(item.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, QUILLON_RUNTIME_DIR);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, home.Log().c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writeFd, kReportFd);

    pid_t pid = -1;
    const long long startNs = MonotonicNs();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(writeFd);
    if (spawned != 0) {
        close(readFd);
        result.error = std::string("spawn ") + program + ": " + std::strerror(spawned);
        return result;
    }

    std::string line;
    const long long deadline = startNs + kTimeoutMs * 1000000LL;
    for (;;) {
        const long long left = (deadline - MonotonicNs()) / 1000000;
        pollfd wait {readFd, POLLIN, 0};
        const int ready = left > 0 ? poll(&wait, 1, static_cast<int>(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            result.error = "no report within " + std::to_string(kTimeoutMs / 1000) + " s";
            break;
        }
        char buffer[128];
        const ssize_t got = read(readFd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            result.error = "ended without a report";
            break;
        }
        line.append(buffer, static_cast<size_t>(got));
        if (line.find('\n') != std::string::npos)
            break;
    }
    close(readFd);
    // It ends at once after its report; otherwise it is killed.
    Reap(pid, result.error.empty() ? 10000 : 0);

    long long shownNs = 0, idleNs = 0;
    if (result.error.empty() && std::sscanf(line.c_str(), "%lld %lld", &shownNs, &idleNs) != 2)
        result.error = "bad report \"" + line + "\"";
    if (!result.error.empty()) {
        result.error = std::string(program) + ": " + result.error + "; its output ends: " + LogTail(home.Log());
        return result;
    }
    result.msShown = (shownNs - startNs) / 1e6;
    result.msIdle = (idleNs - startNs) / 1e6;
    return result;
}

// A failure is reported only after the loop has run its iterations, doing
// nothing once failed: a repetition that stopped short (or never started)
// would trip the library's check that all repetitions ran as many.
void BM_StartUp(benchmark::State& state)
{
    ChildHome programHome, bareHome;
    std::string error;
    if (!programHome.Ok() || !bareHome.Ok())
        error = "no temporary folder for the children";
    for (const auto& [program, home] : {std::make_pair(QUILLON_STARTUP_PROBE, &programHome),
                                        std::make_pair(QUILLON_STARTUP_BARE, &bareHome)})
        if (error.empty())
            error = StartChild(program, *home).error;

    double program = 0, bare = 0, programShown = 0, bareShown = 0;
    long long turn = 0;
    for (auto _ : state) {
        if (!error.empty())
            continue;
        Start p, b;
        if (turn++ % 2 == 0) {
            p = StartChild(QUILLON_STARTUP_PROBE, programHome);
            b = StartChild(QUILLON_STARTUP_BARE, bareHome);
        } else {
            b = StartChild(QUILLON_STARTUP_BARE, bareHome);
            p = StartChild(QUILLON_STARTUP_PROBE, programHome);
        }
        error = !p.error.empty() ? p.error : b.error;
        state.SetIterationTime(p.msIdle / 1e3);
        program += p.msIdle;
        bare += b.msIdle;
        programShown += p.msShown;
        bareShown += b.msShown;
    }
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    const double n = static_cast<double>(turn);
    state.counters["ms_program"] = program / n;
    state.counters["ms_bare"] = bare / n;
    state.counters["ratio"] = program / bare;
    state.counters["ms_program_shown"] = programShown / n;
    state.counters["ms_bare_shown"] = bareShown / n;
}
// The benchmark's time is the program's start-up.
BENCHMARK(BM_StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
