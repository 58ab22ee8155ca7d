// A fatal signal leaves a private crash report and ends the process with the handler's code.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/stat.h>

#include "support/FileTestSupport.h"
#include "security/BaseApp/CrashHandler.h"

namespace {

int* volatile g_null = nullptr;
volatile int g_zero = 0;

// Real faults, not the sanitizer's reports of them: the handler is what is tested.
__attribute__((no_sanitize_undefined)) int WriteNull(void*, void*)
{
    *g_null = 1;
    return 0;
}

__attribute__((no_sanitize_undefined)) int Divide(void*, void*)
{
    return 7 / g_zero;
}

int Add(void* a, void* b)
{
    return *static_cast<int*>(a) + *static_cast<int*>(b);
}

class CrashHandlerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCrashDumpFolder(dir_ / "dumps");
    }
    void TearDown() override { SetCrashDumpFolder(""); }
    sectest::TempDir dir_;
};

TEST_F(CrashHandlerTest, UnhandledFaultWritesPrivateReport)
{
    EXPECT_EXIT(
        {
            InstallCrashHandler(true);
            WriteNull(nullptr, nullptr);
        },
        ::testing::ExitedWithCode(1), "");
    const std::string path = GetCrashDumpPath();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), std::filesystem::path(dir_ / "dumps"));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((dir_ / "dumps").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    std::string report = sectest::ReadFile(path);
    EXPECT_NE(report.find("signal: 11 (SIGSEGV)"), std::string::npos) << report;
    EXPECT_NE(report.find("backtrace:"), std::string::npos);
}

// What lies at the report's name and is no file of this user's own with one
// name is not written: a link's or second name's file keeps its bytes, and a
// pipe does not hold the dying program.
TEST_F(CrashHandlerTest, AReportNameThatIsNoFileOfThisUsersOwnIsNotWritten)
{
    const std::string victim = dir_ / "victim.txt";
    for (const sectest::ForeignName& name : sectest::ForeignNames()) {
        SCOPED_TRACE(name.what);
        if (name.needsRoot && ::geteuid() != 0)
            continue;
        std::filesystem::remove_all(dir_ / "dumps");
        std::filesystem::create_directories(dir_ / "dumps");
        sectest::WriteFile(victim, "kept");
        const std::string path = GetCrashDumpPath();
        ASSERT_TRUE(name.make(path, victim));
        struct stat before {};
        ASSERT_EQ(lstat(path.c_str(), &before), 0);
        EXPECT_EXIT(
            {
                InstallCrashHandler(true);
                WriteNull(nullptr, nullptr);
            },
            ::testing::ExitedWithCode(1), "");
        EXPECT_EQ("kept", sectest::ReadFile(victim));
        struct stat after {};
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(before.st_size, after.st_size);
    }
}

TEST_F(CrashHandlerTest, GuardedRunEndsWithCodeTwo)
{
    EXPECT_EXIT(RunWithCrashVectored(Divide, nullptr, nullptr), ::testing::ExitedWithCode(2), "");
    EXPECT_NE(sectest::ReadFile(GetCrashDumpPath()).find("SIGFPE"), std::string::npos);
}

TEST_F(CrashHandlerTest, GuardedRunReturnsAndRemovesItsHandler)
{
    struct sigaction before {};
    sigaction(SIGSEGV, nullptr, &before);
    int a = 2, b = 3;
    EXPECT_EQ(RunWithCrashVectored(Add, &a, &b), 5);
    EXPECT_EQ(RunWithCrashHandler(nullptr, &a, &b, false), 1);
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
    EXPECT_EQ(InstallCrashHandler(false), 0);
}

}  // namespace
