// Reply buffers that cannot be had: each job takes its own failure path (a
// trace entry, a failed result) and asks the device nothing, where a throw
// would end the worker.
#include "SessionFixture.h"

#include "../devicereplies/AllocationCap.h"
#include "support/FileTestSupport.h"

namespace {

constexpr size_t kModeBuffer = 10240;
constexpr size_t kLargeBuffer = 1048576;

class BufferFailureTest : public SessionTest {
};

TEST_F(BufferFailureTest, TheTemporarySwitchLogsAndReturns)
{
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    CorvaClearCallLog();
    sectest::TraceCapture trace;
    {
        alloccap::RefuseSize refuse(kModeBuffer);
        session->GetVedioChannelParams(0, 1);
        RunAll();
        EXPECT_EQ(1u, refuse.Refused());
    }
    EXPECT_EQ(1, host->pictureOk); // the reads before it stand
    EXPECT_EQ(0, Count("NetSendJsonRequest"));
    EXPECT_NE(std::string::npos, trace.Text().find("CLoginLogic::Task_SetTempConfig  error: new char"))
        << trace.Text();
}

TEST_F(BufferFailureTest, TheFocusSwitchFails)
{
    Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
    CorvaClearCallLog();
    {
        alloccap::RefuseSize refuse(kLargeBuffer);
        session->StartRealPlay(1, 0x4343);
        ASSERT_TRUE(RunUntil([&] { return host->focusOk >= 0; }));
        EXPECT_LE(1u, refuse.Refused());
    }
    EXPECT_EQ(0, host->focusOk);
    EXPECT_EQ(0, Count("NetGetNamedConfig"));
    session->StopRealPlay(1);
    session->CancelVideoInFocus();
    RunAll();
}

// The access controller's two 1 MiB reads post their failed results: the
// load ends, the user is told, and the device was asked nothing for them.
TEST_F(BufferFailureTest, TheControllersReadsPostFailures)
{
    {
        alloccap::RefuseSize refuse(kLargeBuffer);
        Login("192.168.1.20", DEVSGROUP_ACS, 0x20);
        RunAll();
        EXPECT_EQ(2u, refuse.Refused());
    }
    EXPECT_EQ(0, host->outstanding);
    EXPECT_TRUE(std::count(host->messages.begin(), host->messages.end(), "Attention: Failed to get parameters.") >= 1)
        << ::testing::PrintToString(host->messages);
    ASSERT_TRUE(session->GetDVRIPInfo());
    EXPECT_EQ(0, session->GetDVRIPInfo()->nTcpPort); // the zeroed record
}

} // namespace
