// Locks, events, serial counters and the diagnostic log's entry points.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "Utils/Log.h"
#include "Utils/OSWrappers.h"

namespace {

TEST(OSWrappers, RecursiveLocksAndScopedHolders) {
  COSMutex m;
  ASSERT_TRUE(m.Valid());
  {
    COSMutexLock hold(m);
    m.Lock();  // recursive
    m.Unlock();
    // The second release must not unlock again, and the relock leaves one hold for the destructor
    // to give back.
    hold.Release();
    hold.Release();  // only once
    hold.Relock();
  }
  // The lock is recursive, so this thread could take it again even if a hold were left over; only
  // another thread shows that the count is back to zero, and it would hang in the join if not.
  std::thread other([&m] {
    m.Lock();
    m.Unlock();
  });
  other.join();
  CCriticalSection cs;
  EXPECT_EQ(cs.Lock(), 0);
  EXPECT_EQ(cs.Lock(), 0);
  EXPECT_EQ(cs.Unlock(), 0);
  EXPECT_EQ(cs.Unlock(), 0);
}

TEST(OSWrappers, ReadHoldsShareAndExcludeWriters) {
  QXTools::CReadWriteMutex rw;
  std::atomic<int> written{0};
  {
    QXTools::CReadWriteMutexLock r1(&rw, false, true, true);
    QXTools::CReadWriteMutexLock r2(&rw, false, true, true);
    std::thread writer([&] {
      QXTools::CReadWriteMutexLock w(&rw, true, true, false);
      written = 1;
    });
    // The pause gives a writer that is wrongly let in time to show itself; one that merely starts
    // late cannot fail the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(written.load(), 0);
    // Both read holds have to go before the join, since the writer waits for the last of them and
    // the join waits for the writer.
    r1.Unlock();
    r2.Unlock();
    writer.join();
  }
  EXPECT_EQ(written.load(), 1);
}

// One thread may hold a read and a write hold at once, in either order;
// other threads stay out until both are released.
TEST(OSWrappers, OneThreadReadsAndWrites) {
  QXTools::CReadWriteMutex rw;
  {
    QXTools::CReadWriteMutexLock r(&rw, false, true, true);
    QXTools::CReadWriteMutexLock w(&rw, true, true, false);
  }
  std::atomic<int> read{0};
  // The holds nest as write, read, write. Releasing the inner two must leave the outer write hold
  // in force, so the reader stays blocked until w is released.
  QXTools::CReadWriteMutexLock w(&rw, true, true, false);
  QXTools::CReadWriteMutexLock r(&rw, false, true, true);
  QXTools::CReadWriteMutexLock again(&rw, true, true, false);
  std::thread other([&] {
    QXTools::CReadWriteMutexLock r2(&rw, false, true, true);
    read = 1;
  });
  again.Unlock();
  r.Unlock();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(read.load(), 0);  // the write hold is still there
  w.Unlock();
  other.join();
  EXPECT_EQ(read.load(), 1);
}

// A read hold that one thread took and another releases is the taker's: the
// releasing thread's own read hold stays, so its later write is not refused.
TEST(OSWrappers, AReadHoldReleasedElsewhereIsTheTakersOwn) {
  auto* rw = new QXTools::CReadWriteMutex;  // left to a thread that hangs, should one
  // The promise is shared because a hung thread is detached and outlives this function; the
  // lambda's own copy keeps the promise alive for it.
  auto wrote = std::make_shared<std::promise<void>>();
  std::future<void> written = wrote->get_future();
  std::thread y([rw, wrote] {
    QXTools::CReadWriteMutexLock own(rw, false, true, true);
    QXTools::CReadWriteMutexLock* taken = nullptr;
    std::thread x([&] { taken = new QXTools::CReadWriteMutexLock(rw, false, true, true); });
    // Joining here makes sure the hold exists before it is released, and that the thread which
    // took it has already ended.
    x.join();
    taken->Unlock();  // on this thread: the hold x took goes
    delete taken;
    // This thread's read is the only one left, so it may write.
    QXTools::CReadWriteMutexLock write(rw, true, true, false);
    wrote->set_value();
  });
  // The time limit turns a deadlock into a failed test. The thread must be detached before FAIL
  // returns, because destroying a joinable std::thread ends the whole process.
  if (written.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    y.detach();
    FAIL() << "the write waited for a read hold that was released";
  }
  y.join();
  delete rw;
}

TEST(OSWrappers, EventsAndThreads) {
  // An event that was never created answers -1, which differs from 258, the answer when the time
  // runs out.
  COSEvent never;
  EXPECT_EQ(never.Wait(0), -1);
  COSEvent e;
  ASSERT_EQ(e.Create(true, false), 0);
  EXPECT_EQ(e.Wait(1), 258);
  e.Set();
  EXPECT_EQ(e.Wait(0), 0);
  EXPECT_EQ(e.Wait(0), 0);  // manual reset stays signalled
  COSThread t;
  // Being static, the flag can be used by the lambda without a capture, and a lambda without
  // captures converts to a plain function pointer.
  static std::atomic<int> ran{0};
  ASSERT_EQ(t.Create([](void*) -> unsigned { ran = 1; return 0; }, nullptr), 0);
  EXPECT_EQ(t.Wait(0xFFFFFFFFu), 0);
  EXPECT_EQ(ran.load(), 1);
}

TEST(OSWrappers, SerialsAndWideTexts) {
  uint32_t a = NextShortSerial();
  // The step of exactly one holds only while no other thread takes a serial between the two calls.
  EXPECT_EQ(NextShortSerial(), a + 1);
  int size = 0;
  // A null output asks for the size alone. The three GBK bytes make two UTF-16 units, so the count
  // leaves out a terminator, and the array below has no room for one.
  AnsiToWide("\xD6\xD0" "a", nullptr, &size);  // GBK "中a"
  EXPECT_EQ(size, 2);
  char16_t wide[2] = {};
  AnsiToWide("\xD6\xD0" "a", wide, &size);
  EXPECT_EQ(wide[0], u'\u4e2d');
  char back[8] = {};
  const char16_t text[] = u"\u4e2da";
  size = sizeof back;
  WideToAnsi(text, back, &size);
  EXPECT_STREQ(back, "\xD6\xD0" "a");
}

TEST(Log, CallsWithoutALoggerDoNothing) {
  LogSetSource("x.cpp", 1, 0);
  LogPrintf("%s", "nothing happens");
  // The null data comes with a length of 3, so the dump must return before reading any of it.
  LogHexDump(nullptr, 3);
  EXPECT_EQ(LogInit(nullptr), -1);
}

std::mutex g_recordsLock;
std::vector<std::string> g_records;
void Collect(uint32_t, const char* text, uint32_t length, void*) {
  // The lock guards the list against log calls from several threads, and the text is copied by its
  // given length, not up to a terminator.
  std::lock_guard<std::mutex> l(g_recordsLock);
  g_records.emplace_back(text, length);
}

TEST(Log, AnOpenedLoggerWritesLevelsToItsFileAndCallback) {
  auto dir = std::filesystem::temp_directory_path() / "tamblix_log_test";
  // Leftovers of an earlier run would be found by the searches below; clearing them also means
  // that the logger itself has to create "sub".
  std::filesystem::remove_all(dir);
  LogSettings s{};
  std::snprintf(s.path, sizeof s.path, "%s/sub/t.log", dir.c_str());
  s.level = 1;
  s.callback = Collect;
  ASSERT_EQ(LogInit(&s), 0);
  // The source call sets file, line and level for the print that follows. With the logger at level
  // 1, a message of level 0 is written and one of level 2 is dropped.
  LogSetSource("/src/Conv.cpp", 42, 0);
  LogPrintf("bad value %d", 7);
  LogSetSource("/src/Conv.cpp", 43, 2);
  LogPrintf("dropped at level 1");
  // The logger is closed before the file is read, so that what it wrote can be found there.
  LogUninit();
  std::ifstream in(dir / "sub" / "t.log");
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_NE(content.str().find("Begin Time:"), std::string::npos);
  EXPECT_NE(content.str().find("Conv.cpp:42]bad value 7\r\n"), std::string::npos) << content.str();
  EXPECT_EQ(content.str().find("dropped"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

TEST(OSWrappers, LibrariesLoadAndResolveByName) {
  void* libc = OSLoadLibrary("libc.so.6");
  ASSERT_NE(libc, nullptr);
  auto length = reinterpret_cast<size_t (*)(const char*)>(OSGetProcAddress(libc, "strlen"));
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("four"), 4u);
  EXPECT_EQ(OSGetProcAddress(libc, "no_such_function_here"), nullptr);
  EXPECT_TRUE(OSFreeLibrary(libc));
  EXPECT_EQ(OSLoadLibrary("/nonexistent/libnothing.so"), nullptr);
  // Null arguments get the ordinary failure answers, null or false, so callers need no check of
  // their own first.
  EXPECT_EQ(OSLoadLibrary(nullptr), nullptr);
  EXPECT_EQ(OSGetProcAddress(nullptr, "strlen"), nullptr);
  EXPECT_FALSE(OSFreeLibrary(nullptr));
}

TEST(OSWrappers, AtomicsTimeAndCharacterSearch) {
  volatile int32_t v = 5;
  // Increment and decrement return the new value, but exchange returns the one it replaced.
  EXPECT_EQ(OSInterlockedIncrement(&v), 6);
  EXPECT_EQ(OSInterlockedDecrement(&v), 5);
  EXPECT_EQ(OSInterlockedExchange(&v, 9), 5);
  EXPECT_EQ(v, 9);

  time_t stored = 0;
  time_t now = OSTime(&stored);
  EXPECT_EQ(now, stored);
  struct tm local {};
  // 365 days after the epoch is midnight UTC on 1 January 1971. West of UTC it is still December
  // 1970, where tm_mon is 11 and the expected year becomes 71 - 1 = 70.
  time_t fixed = 86400 * 365;
  ASSERT_EQ(OSLocalTime(&fixed, &local), &local);
  EXPECT_EQ(local.tm_year, 71 - (local.tm_mon == 11 ? 1 : 0));  // 1971-01-01 UTC, in any zone
  EXPECT_EQ(OSLocalTime(nullptr, &local), nullptr);

  const char* text = "a/b/c";
  EXPECT_EQ(OSStrChr(text, '/'), text + 1);
  EXPECT_EQ(OSStrRChr(text, '/'), text + 3);
  EXPECT_EQ(OSStrChr(text, 'x'), nullptr);
  EXPECT_EQ(OSStrRChr(nullptr, 'x'), nullptr);

  char16_t wide[16];
  // The limit counts char16_t units, and the result 4 is the length of "id:7" without its
  // terminator. Here %s takes a char16_t text.
  EXPECT_EQ(OSSwprintf(wide, 16, u"%s:%d", u"id", 7), 4u);
  EXPECT_EQ(std::u16string(wide), u"id:7");
}

}  // namespace
