#include "base/SFEvent.h"
#include "base/SFThread.h"
#include "base/SFToolAutoMutexLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <sys/syscall.h>
#include <unistd.h>
#include <thread>

using namespace SF_SOFT_BASE;

namespace {

unsigned int KernelThreadId() { return static_cast<unsigned int>(::syscall(SYS_gettid)); }

TEST(SFEvent, OperationsOnAnEventNeverCreated)
{
    CSFEvent event;
    EXPECT_EQ(SF_WAIT_FAILED, event.Wait(0));
    EXPECT_EQ(SF_WAIT_FAILED, event.Wait(SF_INFINITE)); // returns at once
    EXPECT_EQ(0, event.Set());
    EXPECT_EQ(0, event.Reset());
    EXPECT_EQ(1, event.Close());
}

TEST(SFEvent, ManualResetStaysSignalledAutoResetReleasesOneWait)
{
    CSFEvent manual;
    ASSERT_EQ(1, manual.Create(1, 1));
    EXPECT_EQ(SF_WAIT_OBJECT_0, manual.Wait(0));
    EXPECT_EQ(SF_WAIT_OBJECT_0, manual.Wait(0));
    manual.Reset();
    EXPECT_EQ(SF_WAIT_TIMEOUT, manual.Wait(1));

    CSFEvent automatic;
    ASSERT_EQ(1, automatic.Create(1, 0));
    EXPECT_EQ(SF_WAIT_OBJECT_0, automatic.Wait(0));
    EXPECT_EQ(SF_WAIT_TIMEOUT, automatic.Wait(1));
    automatic.Set();
    EXPECT_EQ(SF_WAIT_OBJECT_0, automatic.Wait(0));
    EXPECT_EQ(1, automatic.Close());
    EXPECT_EQ(SF_WAIT_FAILED, automatic.Wait(0));
}

TEST(SFEvent, SetFromAnotherThreadWakesAWaiter)
{
    CSFEvent event;
    ASSERT_EQ(1, event.Create(0, 0));
    std::thread setter([&] { event.Set(); });
    EXPECT_EQ(SF_WAIT_OBJECT_0, event.Wait(10000));
    setter.join();
}

TEST(SFToolMutex, IsReentrantAndAnEarlyUnlockIsNotRepeated)
{
    CSFToolMutex mutex;
    {
        CSFToolAutoMutexLock outer(&mutex);
        CSFToolAutoMutexLock inner(&mutex); // same thread takes it again
        EXPECT_EQ(1, inner.IsLocked());
        inner.Unlock();
        EXPECT_EQ(0, inner.IsLocked());
    } // inner's destructor must not leave the mutex again
    std::atomic<bool> taken{false};
    std::thread other([&] {
        CSFToolAutoMutexLock lock(&mutex);
        taken = true;
    });
    other.join();
    EXPECT_TRUE(taken);
}

unsigned int CountAndRecord(void *arg)
{
    auto *state = static_cast<std::pair<std::atomic<int>, std::atomic<unsigned int>> *>(arg);
    ++state->first;
    state->second = KernelThreadId();
    return 0;
}

TEST(SFThread, StartsOnceReportsItsIdAndCanBeWaitedFor)
{
    std::pair<std::atomic<int>, std::atomic<unsigned int>> state{0, 0};
    CSFThread thread;
    unsigned int id = 0;
    ASSERT_EQ(1, thread.BeginThread(0, &CountAndRecord, &state, 0, &id));
    EXPECT_EQ(1, thread.GetThreadRecord()->started);
    EXPECT_EQ(1, thread.BeginThread(0, &CountAndRecord, &state, 0, nullptr)); // starts nothing
    EXPECT_EQ(SF_WAIT_OBJECT_0, thread.Wait(SF_INFINITE));
    EXPECT_EQ(SF_WAIT_OBJECT_0, thread.Wait(0)); // already reaped
    EXPECT_EQ(1, state.first.load());
    EXPECT_EQ(id, state.second.load());
    EXPECT_NE(KernelThreadId(), id);
}

unsigned int WaitForEvent(void *arg)
{
    static_cast<CSFEvent *>(arg)->Wait(SF_INFINITE);
    return 0;
}

TEST(SFThread, WaitTimesOutWhileTheThreadRunsAndANullHandleFails)
{
    CSFEvent release;
    release.Create(0, 1);
    CSFThread thread;
    ASSERT_EQ(1, thread.BeginThread(64 * 1024, &WaitForEvent, &release, 0));
    EXPECT_EQ(SF_WAIT_TIMEOUT, thread.Wait(5));
    release.Set();
    EXPECT_EQ(SF_WAIT_OBJECT_0, thread.Wait(SF_INFINITE));
    EXPECT_EQ(SF_WAIT_FAILED, SFWaitForThread(nullptr, 0));
    CSFThread never;
    EXPECT_EQ(SF_WAIT_FAILED, never.Wait(0));
}

TEST(SFThread, ObjectDestroyedWhileItsThreadRunsLeavesTheThreadAlone)
{
    CSFEvent release;
    release.Create(0, 1);
    SF_THREAD_HANDLE handle;
    {
        CSFThread thread;
        ASSERT_EQ(1, thread.BeginThread(0, &WaitForEvent, &release, 0));
        handle = thread.GetThreadRecord()->handle;
    }
    release.Set();
    EXPECT_EQ(SF_WAIT_OBJECT_0, SFWaitForThread(handle, SF_INFINITE));
}

} // namespace
