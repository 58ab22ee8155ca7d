/*
 * Checks that whatever is to be opened, web address or local path, first becomes a single URL
 * string, and that the sleep call never returns early.
 */
#include "threadtaskbase/SFSystem.h"

#include <gtest/gtest.h>

#include <QDir>

#include <chrono>

using namespace SF_SOFT_BASE;

namespace {

TEST(SFSystem, ShellOpenHandsOverOneUrlNeverAShellLine)
{
    // In the local paths the space becomes %20 and the bar %7C, while the semicolon, dollar sign
    // and parentheses stay as plain characters of one file URL. Empty and null input both give an
    // empty string.
    struct Case {
        const char *input;
        std::string expected;
    } cases[] = {
        {"https://example.org/a?b=1", "https://example.org/a?b=1"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"/tmp/a b;rm -rf ~.txt", "file:///tmp/a%20b;rm%20-rf%20~.txt"},
        {"/tmp/$(reboot)|x", "file:///tmp/$(reboot)%7Cx"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.input ? c.input : "(null)");
        EXPECT_EQ(c.expected, CSFSystem::ShellOpenTarget(c.input));
    }
    const std::string relative = CSFSystem::ShellOpenTarget("sdk_log/x.log");
    EXPECT_EQ("file://" + QDir::currentPath().toStdString() + "/sdk_log/x.log", relative);
}

TEST(SFSystem, SleepWaitsAtLeastTheGivenTime)
{
    const auto start = std::chrono::steady_clock::now();
    CSFSystem::Sleep(2);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2));
}

} // namespace
