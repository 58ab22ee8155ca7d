#include "bastrelmd/Bastrelmd.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "log/Log.h"

namespace {

TEST(Base64, Rfc4648Vectors)
{
    const struct {
        const char* plain;
        const char* text;
    } cases[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},
                 {"foo", "Zm9v"},    {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"}};
    for (const auto& c : cases) {
        EXPECT_EQ(General::Utils::base64Encode(std::string(c.plain)), c.text) << c.plain;
        std::string back;
        EXPECT_TRUE(General::Utils::base64Decode(std::string(c.text), back)) << c.text;
        EXPECT_EQ(back, c.plain);
    }
}

TEST(Base64, BinaryRoundTripAndBufferSizes)
{
    std::string data;
    for (int i = 0; i < 256; ++i) data.push_back(static_cast<char>(i));
    for (size_t len = 0; len <= data.size(); len += 37) {
        std::string part = data.substr(0, len);
        int need = General::Utils::base64EncodeLen(static_cast<int>(len));
        std::string out(static_cast<size_t>(need) + 1, 'X');
        int n = General::Utils::base64Encode(reinterpret_cast<const unsigned char*>(part.data()),
                                             static_cast<int>(len), &out[0]);
        ASSERT_EQ(n, need);
        EXPECT_EQ(out[static_cast<size_t>(n)], '\0');
        int cap = General::Utils::base64DecodeLen(out.c_str());
        EXPECT_GE(cap, static_cast<int>(len));
        std::string back(static_cast<size_t>(cap), '\0');
        int m = General::Utils::base64Decode(out.c_str(), reinterpret_cast<unsigned char*>(&back[0]), cap);
        ASSERT_EQ(m, static_cast<int>(len));
        EXPECT_EQ(back.substr(0, len), part);
    }
}

TEST(Base64, RefusesBadTextAndShortBuffer)
{
    std::string out;
    for (const char* bad : {"Zm9v!", "Z", "Zg=a", "Zg==="}) {
        EXPECT_FALSE(General::Utils::base64Decode(std::string(bad), out)) << bad;
        EXPECT_TRUE(out.empty());
    }
    unsigned char small[2];
    EXPECT_EQ(General::Utils::base64Decode("Zm9v", small, sizeof(small)), -1);
    // Line breaks inside the text are tolerated.
    EXPECT_TRUE(General::Utils::base64Decode(std::string("Zm9v\nYmFy\n"), out));
    EXPECT_EQ(out, "foobar");
}

TEST(LogFilter, WritesModuleFunctionAndMessageToTraceLog)
{
    char path[] = "/tmp/bastrel_logXXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    TRACE_LOG_PARAM param;
    std::memset(&param, 0, sizeof(param));
    std::snprintf(param.szLogFile, sizeof(param.szLogFile), "%s", path);
    ASSERT_EQ(TraceLogOpen(&param), 1);
    Bastrel_logFilter("SecurityUnit", "/src/Kdf.cpp", "isInvalidArg", 42, "Unknown", 3,
                      "the factor is invalid, the count:%d.\n", 7);
    TraceLogClose();
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    std::remove(path);
    EXPECT_NE(text.find("SecurityUnit"), std::string::npos) << text;
    EXPECT_NE(text.find("isInvalidArg"), std::string::npos) << text;
    EXPECT_NE(text.find("the factor is invalid, the count:7."), std::string::npos) << text;
    EXPECT_NE(text.find("Kdf.cpp"), std::string::npos) << text;
}

}  // namespace
