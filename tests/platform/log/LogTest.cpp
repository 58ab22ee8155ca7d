/*
 * Drives the log library through real files in a directory per process and checks what ends up in
 * them. The fixture's Open fills a parameter block with the log path, a test sets a location and
 * then prints, and Lines reads the file back after TraceLogClose. A location is set by one call
 * and used up by the next print, so the tests make the two calls in that order.
 */
#include "log/Log.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time apart; clearing the
        // directory first stops lines appended by an earlier run from being counted.
        m_dir = fs::temp_directory_path() / ("log_test_" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        m_path = (m_dir / "sdk_log" / "DeviceConfigLog.log").string();
    }
    void TearDown() override
    {
        // Closed first, so the log no longer holds the file when its directory goes; closing again
        // after a test did so is allowed and returns 1.
        TraceLogClose();
        fs::remove_all(m_dir);
    }
    int Open()
    {
        TRACE_LOG_PARAM param{};
        static_assert(sizeof(param) == 528, "parameter block is 528 bytes");
        std::snprintf(param.szLogFile, sizeof param.szLogFile, "%s", m_path.c_str());
        return TraceLogOpen(&param);
    }
    std::vector<std::string> Lines() const
    {
        // A missing file yields no lines, so it shows up as a wrong count in the test.
        std::ifstream in(m_path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    fs::path m_dir;
    std::string m_path;
};

TEST_F(LogTest, CallsBeforeOpenAndAfterCloseAreDroppedQuietly)
{
    TraceLogLocation("early.cpp", 1, 2);
    EXPECT_EQ(0, TraceLogPrint(0, "before open %d", 1));
    EXPECT_EQ(1, TraceLogClose());
    EXPECT_EQ(0, TraceLogOpen(nullptr));

    ASSERT_EQ(1, Open()); // creates the sdk_log folder
    TraceLogLocation("mid.cpp", 7, 2);
    EXPECT_EQ(1, TraceLogPrint(0, "while open %s", "x"));
    EXPECT_EQ(1, TraceLogClose());
    EXPECT_EQ(1, TraceLogClose());
    TraceLogLocation("late.cpp", 9, 2);
    EXPECT_EQ(0, TraceLogPrint(0, "after close"));

    // One line proves that the prints before opening and after closing left nothing, and its
    // location is the mid.cpp one, not early.cpp.
    const auto lines = Lines();
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("[2] mid.cpp:7 while open x"));
}

// A log name that holds no file of this user's own is not opened: nothing is
// written through a link, a second name, a pipe or into another user's file.
TEST_F(LogTest, ALogNameThatIsNoFileOfThisUsersOwnIsNotOpened)
{
    fs::create_directories(fs::path(m_path).parent_path());
    const std::string victim = (m_dir / "victim.txt").string();
    for (const sectest::ForeignName& name : sectest::ForeignNames()) {
        SCOPED_TRACE(name.what);
        if (name.needsRoot && geteuid() != 0)
            continue;
        fs::remove(m_path);
        sectest::WriteFile(victim, "kept");
        ASSERT_TRUE(name.make(m_path, victim));
        struct stat before
        {};
        // lstat looks at the name itself; stat would follow a link and report the victim instead.
        ASSERT_EQ(0, lstat(m_path.c_str(), &before));
        EXPECT_EQ(0, Open());
        TraceLogLocation("a.cpp", 1, 2);
        EXPECT_EQ(0, TraceLogPrint(0, "not written"));
        TraceLogClose();
        EXPECT_EQ("kept", sectest::ReadFile(victim));
        struct stat after
        {};
        ASSERT_EQ(0, lstat(m_path.c_str(), &after));
        EXPECT_EQ(before.st_size, after.st_size);
    }
    // With the foreign name gone the same path opens, so the refusals came from the name and not
    // from the folder.
    fs::remove(m_path);
    EXPECT_EQ(1, Open());
}

TEST_F(LogTest, ReopeningAppendsAndAPrintWithoutLocationIsMarked)
{
    ASSERT_EQ(1, Open());
    TraceLogLocation("a.cpp", 1, 2);
    // The text's own newline adds no empty line: two prints give two lines below.
    TraceLogPrint(0, "first\n");
    TraceLogClose();
    ASSERT_EQ(1, Open());
    TraceLogPrint(0, "second");
    TraceLogClose();

    const auto lines = Lines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("a.cpp:1 first"));
    EXPECT_NE(std::string::npos, lines[1].find("[0] - second")); // the location went with the first print
}

TEST_F(LogTest, EightThreadsLeaveWholeEntriesEachWithItsOwnLocation)
{
    ASSERT_EQ(1, Open());
    constexpr int kThreads = 8;
    constexpr int kEntries = 400;
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    const std::string padding(300, 'p'); // long entries make torn writes visible
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::string file = "thread" + std::to_string(t) + ".cpp";
            // Each thread spins until all eight have started, so that their writes overlap.
            ++ready;
            while (ready.load() < kThreads) {
            }
            for (int i = 0; i < kEntries; ++i) {
                // Line numbers are unique across threads because i stays below 1000: thread 3 at
                // entry 25 logs 3025, and a location taken from another thread would not match t
                // and i.
                TraceLogLocation(file.c_str(), 1000 * t + i, 2);
                TraceLogPrint(0, "t=%d i=%d %s end", t, i, padding.c_str());
            }
        });
    }
    for (auto &th : threads)
        th.join();
    TraceLogClose();

    const std::regex entry(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} \[\d+\] \[2\] thread(\d)\.cpp:(\d+) t=(\d) i=(\d+) p{300} end$)");
    std::map<int, int> nextIndex;
    const auto lines = Lines();
    ASSERT_EQ(size_t(kThreads * kEntries), lines.size());
    for (const auto &line : lines) {
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, entry)) << line.substr(0, 120);
        const int fileThread = std::stoi(m[1]);
        const int lineNo = std::stoi(m[2]);
        const int t = std::stoi(m[3]);
        const int i = std::stoi(m[4]);
        EXPECT_EQ(t, fileThread);
        EXPECT_EQ(1000 * t + i, lineNo);
        EXPECT_EQ(nextIndex[t]++, i); // each thread's entries keep their order
    }
}

} // namespace
