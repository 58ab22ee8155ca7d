/*
 * Runs a caller's writer in a forked child under an injected fault and turns the way the child
 * ended into an Outcome. A prepare step, run in the child before the writer, either arms KillHook
 * through the g_kill variables or lowers the file size limit, so the parent's own copies stay as
 * they were. ExpectOldOrNew drives both faults in turn: it puts the old file back, runs the
 * writer, then judges the file by its bytes and by the names left beside it.
 */
#include "support/WriterFaultTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace writerfault {

namespace {

// Set in the child by RunKilledAt before it installs the hook; KillHook reads them there.
SF_SOFT_BASE::ReplaceStep g_killStep;
uint64_t g_killBytes = 0;
std::string g_killName; // the replaced file's name; empty for any

std::string BaseName(const std::string& path);

void KillHook(SF_SOFT_BASE::ReplaceStep step, uint64_t bytes, const std::string& target)
{
    // The count is compared with >= because a report may step over the threshold: with 500 asked
    // for, reports of 400 and 800 kill at 800. SIGKILL cannot be caught, so no cleanup of the
    // writer runs.
    if (step == g_killStep && bytes >= g_killBytes && (g_killName.empty() || BaseName(target) == g_killName))
        ::raise(SIGKILL);
}

// A child forked from a process with threads may, rarely, block for ever on
// a lock one of them held at the fork: such a child is killed and forked again.
constexpr int kChildTries = 3;
constexpr int kChildLimitMs = 30000;

// The child's exit status, or false when it had not ended within the limit
// (it is then killed and reaped).
bool WaitForChild(pid_t pid, int* status)
{
    // waitpid with WNOHANG gives 0 while the child still runs, which leads to the sleep; EINTR is
    // polled again, and another error returns false at once.
    for (int waited = 0; waited < kChildLimitMs; ++waited) {
        const pid_t done = ::waitpid(pid, status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR))
            return done == pid;
        const struct timespec ms = {0, 1000000};
        ::nanosleep(&ms, nullptr);
    }
    ::kill(pid, SIGKILL);
    // Blocks until the killed child is reaped, so no zombie stays behind when RunChild forks
    // again.
    while (::waitpid(pid, status, 0) < 0 && errno == EINTR) {
    }
    return false;
}

Outcome RunChild(const std::function<void()>& prepare, const std::function<bool()>& write)
{
    int status = 0;
    for (int attempt = 0;; ++attempt) {
        // Pending stdio output would otherwise be copied into the child, which could print it a
        // second time.
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        // The child leaves by _exit, which skips the atexit handlers and static destructors
        // inherited from the test program; the writer's result travels as status 0 or 1.
        if (pid == 0) {
            prepare();
            ::_exit(write() ? 0 : 1);
        }
        if (pid < 0)
            return Outcome::Crashed;
        if (WaitForChild(pid, &status))
            break;
        if (attempt + 1 == kChildTries) {
            ADD_FAILURE() << "the writer's child process hung " << kChildTries << " times";
            return Outcome::Crashed;
        }
    }
    // A child killed at the time limit does not get here, since WaitForChild returned false for
    // it, so a hang is not mistaken for a planned kill.
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGKILL ? Outcome::Killed : Outcome::Crashed;
    if (!WIFEXITED(status))
        return Outcome::Crashed;
    return WEXITSTATUS(status) == 0 ? Outcome::Finished : WEXITSTATUS(status) == 1 ? Outcome::Failed : Outcome::Crashed;
}

std::string Read(const std::string& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string Folder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string BaseName(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* OutcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Finished:
        return "finished";
    case Outcome::Failed:
        return "failed";
    case Outcome::Killed:
        return "killed";
    default:
        return "crashed";
    }
}

} // namespace

std::string KillPoint::Name() const
{
    // Indexed by the step's numeric value, so the texts must stay in the order of ReplaceStep.
    static const char* const names[] = {"after writing", "before the sync", "before the rename", "after the rename"};
    return std::string(names[static_cast<int>(step)]) + " (" + std::to_string(bytes) + " bytes)";
}

std::vector<KillPoint> KillPoints(uint64_t size)
{
    using SF_SOFT_BASE::ReplaceStep;
    // A size of 1000 gives the thresholds 1 and 500; sizes 0 and 1 halve to 0 and use 1 instead.
    // The later steps take 0, which any byte count meets.
    return {{ReplaceStep::Written, 1},
            {ReplaceStep::Written, size / 2 ? size / 2 : 1},
            {ReplaceStep::BeforeSync, 0},
            {ReplaceStep::BeforeRename, 0},
            {ReplaceStep::Renamed, 0}};
}

Outcome RunKilledAt(const KillPoint& at, const std::function<bool()>& write, const std::string& path)
{
    return RunChild(
        [&]() {
            g_killStep = at.step;
            g_killBytes = at.bytes;
            g_killName = path.empty() ? std::string() : BaseName(path);
            SF_SOFT_BASE::SetReplaceStepHook(&KillHook);
        },
        write);
}

Outcome RunOnFullDisk(uint64_t bytes, const std::function<bool()>& write)
{
    return RunChild(
        [&]() {
            // By default SIGXFSZ ends the process at the limit; ignored, it lets the write fail
            // with an error the writer can report.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit;
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(bytes);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        },
        write);
}

std::vector<std::string> Leftovers(const std::string& path)
{
    const std::string base = BaseName(path);
    std::vector<std::string> left;
    if (DIR* d = ::opendir(Folder(path).c_str())) {
        while (struct dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            // For data.bin this lists data.bin.tmp but not data.bin itself; a folder that cannot
            // be opened gives an empty list.
            if (name != base && name.compare(0, base.size(), base) == 0)
                left.push_back(name);
        }
        ::closedir(d);
    }
    return left;
}

void ExpectOldOrNew(const std::string& path, const std::string& before, uint64_t newSize,
                    const std::function<bool()>& write, const std::function<bool(const std::string&)>& check)
{
    // Rewrites the path directly and leaves its neighbours alone, so temporary files of killed
    // runs stay until the save after the loop.
    auto reset = [&]() {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << before;
    };
    auto oldOrNew = [&](const std::string& when) {
        const std::string now = Read(path);
        EXPECT_TRUE(now == before || check(now)) << path << " " << when << ": neither the old file nor a whole new one ("
                                                 << now.size() << " bytes)";
    };
    for (const KillPoint& at : KillPoints(newSize)) {
        reset();
        const Outcome outcome = RunKilledAt(at, write, path);
        // A writer that bypasses the hooked replace would finish instead of being killed, and
        // fails here.
        EXPECT_EQ(outcome, Outcome::Killed) << "kill " << at.Name() << ": the writer " << OutcomeName(outcome)
                                            << " (does it write through the safe replace?)";
        oldOrNew("after a kill " + at.Name());
        if (at.step == SF_SOFT_BASE::ReplaceStep::Renamed) {
            EXPECT_TRUE(check(Read(path))) << "kill after the rename lost the new file";
        }
    }
    // The next save clears what the killed ones left.
    reset();
    // Runs in this process, not in a child, so the hook set by RunKilledAt is not in force.
    EXPECT_TRUE(write()) << "a save after the kills";
    EXPECT_TRUE(check(Read(path)));
    EXPECT_EQ(Leftovers(path), std::vector<std::string>()) << "left beside " << path;

    // With a newSize of 1000 the limits are 0, which stops the first byte, and 500, which stops
    // the file midway. The real file must be larger than newSize / 2, or the writer would finish.
    for (const uint64_t room : {uint64_t(0), newSize / 2}) {
        reset();
        const Outcome outcome = RunOnFullDisk(room, write);
        EXPECT_EQ(outcome, Outcome::Failed) << "full disk with room for " << room << " bytes: the writer "
                                            << OutcomeName(outcome);
        // Stricter than after a kill: a save that reported failure must leave the old bytes, so a
        // whole new file is not accepted.
        EXPECT_EQ(Read(path), before) << "full disk with room for " << room << " bytes";
        EXPECT_EQ(Leftovers(path), std::vector<std::string>()) << "full disk left beside " << path;
    }
}

} // namespace writerfault
