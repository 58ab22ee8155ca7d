#include "connguard/ConnGuards.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using connguard::BrokenPipeBlock;
using connguard::Clock;
using connguard::Deadline;

struct SocketPair
{
    int fd[2] = {-1, -1};
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0); }
    ~SocketPair()
    {
        for (int f : fd)
            if (f >= 0)
                ::close(f);
    }
};

bool PipeBlocked()
{
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    return sigismember(&mask, SIGPIPE) == 1;
}

bool PipePending()
{
    sigset_t pending;
    sigpending(&pending);
    return sigismember(&pending, SIGPIPE) == 1;
}

// A write to a closed peer raises SIGPIPE, which by default ends the program.
void WriteToClosedPeer()
{
    SocketPair pair;
    ::close(pair.fd[1]);
    pair.fd[1] = -1;
    const char byte = 'x';
    EXPECT_EQ(::write(pair.fd[0], &byte, 1), -1);
    EXPECT_EQ(errno, EPIPE);
}

// Each case starts from a thread mask it sets itself (a runner may hand the
// program one that blocks SIGPIPE), and puts the runner's back after.
class BrokenPipeBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        ASSERT_EQ(pthread_sigmask(SIG_UNBLOCK, &m_pipe, &m_runner), 0);
    }
    void TearDown() override { pthread_sigmask(SIG_SETMASK, &m_runner, nullptr); }

    sigset_t m_pipe;
    sigset_t m_runner;
};

TEST_F(BrokenPipeBlockTest, TakesTheSignalRaisedMeanwhileAndRestoresTheMask)
{
    ASSERT_FALSE(PipeBlocked());
    {
        const BrokenPipeBlock block;
        EXPECT_TRUE(PipeBlocked());
        WriteToClosedPeer();
        EXPECT_TRUE(PipePending());
    }
    EXPECT_FALSE(PipePending());
    EXPECT_FALSE(PipeBlocked());
}

TEST_F(BrokenPipeBlockTest, LeavesACallerThatBlocksItAsItWas)
{
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &m_pipe, nullptr), 0);
    {
        const BrokenPipeBlock block;
        WriteToClosedPeer();
    }
    // The caller's own block stays, and so does the signal it is left to take.
    EXPECT_TRUE(PipeBlocked());
    EXPECT_TRUE(PipePending());
    const timespec now{0, 0};
    EXPECT_EQ(sigtimedwait(&m_pipe, nullptr, &now), SIGPIPE);
}

TEST(Deadline, ShutsTheWatchedConnectionDownWhenItPasses)
{
    SocketPair pair;
    Deadline deadline(Clock::now() + std::chrono::milliseconds(50));
    deadline.Watch(pair.fd[0]);
    char byte = 0;
    // Blocks until the watchdog shuts the connection down: end of stream.
    EXPECT_EQ(::recv(pair.fd[0], &byte, 1, 0), 0);
    EXPECT_TRUE(deadline.Passed());
    EXPECT_EQ(deadline.Remaining().totalMicroseconds(), 1000);
}

TEST(Deadline, AConnectionWatchedAfterItPassedIsShutAtOnce)
{
    SocketPair pair;
    Deadline deadline(Clock::now() - std::chrono::milliseconds(1));
    deadline.Watch(pair.fd[0]);
    char byte = 0;
    EXPECT_EQ(::recv(pair.fd[0], &byte, 1, MSG_DONTWAIT), 0);
}

TEST(Deadline, EndedBeforeItPassesLeavesTheConnectionOpen)
{
    SocketPair pair;
    {
        Deadline deadline(Clock::now() + std::chrono::hours(1));
        deadline.Watch(pair.fd[0]);
        EXPECT_FALSE(deadline.Passed());
        EXPECT_GT(deadline.Remaining().totalSeconds(), 3000);
    }
    const char sent = 'q';
    ASSERT_EQ(::write(pair.fd[1], &sent, 1), 1);
    char got = 0;
    EXPECT_EQ(::recv(pair.fd[0], &got, 1, 0), 1);
    EXPECT_EQ(got, 'q');
    ASSERT_EQ(::write(pair.fd[0], &sent, 1), 1);
}

TEST(Deadline, WatchesTheLatestConnectionOnly)
{
    SocketPair first;
    SocketPair second;
    Deadline deadline(Clock::now() + std::chrono::milliseconds(50));
    deadline.Watch(first.fd[0]);
    deadline.Watch(second.fd[0]);
    char byte = 0;
    EXPECT_EQ(::recv(second.fd[0], &byte, 1, 0), 0);
    // The first connection (a reconnect's predecessor) is not the watchdog's.
    const char sent = 'r';
    ASSERT_EQ(::write(first.fd[1], &sent, 1), 1);
    EXPECT_EQ(::recv(first.fd[0], &byte, 1, 0), 1);
}

} // namespace
