// Texts the device library wrote, read within their buffers: one that fills
// its buffer to the last byte parses as one that left room for a terminator.
#include "session/DeviceText.h"

#include "tamblix/NetworkRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

const std::string kReply = R"({"result":true,"params":{"table":{"TCPPort":37001}}})";

TEST(DeviceText, ATextIsReadUpToItsTerminatorOrItsBuffersEnd)
{
    const struct
    {
        const char* what;
        std::string bytes; // the buffer as the library left it
        size_t length;
        int32_t port; // 0: not parsed
    } cases[] = {
        {"terminated", kReply + std::string(8, '\0'), kReply.size(), 37001},
        {"filled to the last byte", kReply, kReply.size(), 37001},
        {"filled with trailing spaces", kReply + "   ", kReply.size() + 3, 37001},
        {"cut by its buffer", kReply.substr(0, kReply.size() - 2), kReply.size() - 2, 0},
    };
    for (const auto& c : cases) {
        // The buffer on the heap, at its exact size: a read past it would leave it.
        std::unique_ptr<char[]> buffer(new char[c.bytes.size()]);
        std::memcpy(buffer.get(), c.bytes.data(), c.bytes.size());
        EXPECT_EQ(c.length, DeviceTextLength(buffer.get(), c.bytes.size())) << c.what;
        tagCFG_DVRIP_INFO record{};
        const int parsed = ParseDeviceText("DVRIP", buffer.get(), c.bytes.size(), &record, sizeof record, nullptr);
        EXPECT_EQ(c.port != 0, parsed == 1) << c.what;
        EXPECT_EQ(c.port, record.nTcpPort) << c.what;
        // The caller's buffer is left as it was.
        EXPECT_EQ(0, std::memcmp(buffer.get(), c.bytes.data(), c.bytes.size())) << c.what;
    }
    EXPECT_EQ(0u, DeviceTextLength(nullptr, 8));
    tagCFG_DVRIP_INFO record{};
    EXPECT_EQ(0, ParseDeviceText("DVRIP", kReply.c_str(), 0, &record, sizeof record, nullptr));
}

} // namespace
