#include "base/SFTraceLog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

std::string ReadFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SFTraceLog, MacroWritesLocationAndMessage)
{
    const std::string path = "trace_macro_" + std::to_string(getpid()) + ".log";
    std::remove(path.c_str());
    TRACE_LOG_PARAM param{};
    std::snprintf(param.szLogFile, sizeof param.szLogFile, "%s", path.c_str());
    ASSERT_EQ(1, TraceLogOpen(&param));

    const int line = __LINE__ + 1;
    SF_TRACE_LOG(2, "task_num %d", 1000);
    const char *outside = "100%s %n";
    SF_TRACE_LOG(2, "%s", outside);
    SF_TRACE_LOG(0, "no arguments");
    TraceLogClose();

    const std::string text = ReadFile(path);
    // Sources are named relative to the repository, wherever it and the build lie.
    EXPECT_NE(std::string::npos, text.find(std::string("] tests/quillon/base/SFTraceLogTest.cpp:") + std::to_string(line) +
                                           " task_num 1000\n"))
        << text;
    EXPECT_NE(std::string::npos, text.find(" 100%s %n\n"));
    EXPECT_NE(std::string::npos, text.find("] [0] "));
    EXPECT_NE(std::string::npos, text.find(" no arguments\n"));
    std::remove(path.c_str());
}

} // namespace
