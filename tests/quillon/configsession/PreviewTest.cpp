// Live preview of a virtual device and focus assistance: the picture reaches
// the window painter, the device's focus reports reach the page.
#include "SessionFixture.h"

#include "play/play.h"

#include <atomic>

namespace {

std::atomic<int> g_frames{0};
std::atomic<uintptr_t> g_window{0};
std::atomic<uint32_t> g_topLeft{0};

void CountFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void*)
{
    g_window = window;
    if (width == 352 && height == 288)
        g_topLeft = pixels[0];
    ++g_frames;
}

class PreviewTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        g_frames = 0;
        PlaySetWindowPainter(&CountFrame, nullptr);
        Login("192.168.1.10", DEVSGROUP_CONFIG, 1, "Admin123456", true);
        CorvaClearCallLog();
    }
    void TearDown() override
    {
        session->StopRealPlay(1);
        session->CancelVideoInFocus();
        RunAll();
        PlaySetWindowPainter(nullptr, nullptr);
        SessionTest::TearDown();
    }
};

TEST_F(PreviewTest, PreviewPaintsAndFocusReportsArrive)
{
    session->StartRealPlay(1, 0x4242);
    ASSERT_TRUE(RunUntil([&] { return host->peaks.size() >= 2 && g_frames.load() >= 2; }));
    EXPECT_GT(host->previewHandle, 0);
    EXPECT_EQ(1, host->focusOk);
    EXPECT_TRUE(session->IsPlaying());
    EXPECT_EQ(0x4242u, g_window.load());
    EXPECT_NE(0u, g_topLeft.load());
    // The device cycles 37, 41; the first report can come before the player listens.
    EXPECT_EQ(78, host->peaks[0] + host->peaks[1]);
    EXPECT_TRUE(host->peaks[0] == 37 || host->peaks[0] == 41);
    // Channel 1 is already in focus mode: nothing is written.
    EXPECT_EQ(0, Count("NetSetNamedConfig"));

    session->StopRealPlay(host->previewHandle);
    RunAll();
    EXPECT_EQ(1, Count("NetStopRealPlay"));
}

TEST_F(PreviewTest, FocusAssistanceSwitchesTheChannelIntoFocusMode)
{
    session->StartRealPlay(0, 0x1);
    RunAll();
    EXPECT_EQ(1, host->focusOk);
    EXPECT_EQ(1, Count("NetSetNamedConfig"));
    EXPECT_EQ(1, DeviceState("02:51:4c:10:00:01")["configs"]["VideoInOptions"][0]["FocusMode"].asInt());
}

TEST_F(PreviewTest, ASessionDroppedDuringAPreviewStopsIt)
{
    session->StartRealPlay(1, 0x4242);
    ASSERT_TRUE(RunUntil([&] { return host->previewHandle > 0 && g_frames.load() >= 1; }));
    session.reset();
    RunAll();
    EXPECT_EQ(1, Count("NetStopRealPlay"));
    const int frames = g_frames.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(frames, g_frames.load());
    session = CreateLoginUILogic(host);
}

TEST_F(PreviewTest, ASessionGoneWithFocusOnLeavesNoReportSinkBehind)
{
    // Focus assistance on, the preview stopped, but focus never cancelled.
    session->StartRealPlay(1, 0x4242);
    ASSERT_TRUE(RunUntil([&] { return !host->peaks.empty(); }));
    session->StopRealPlay(host->previewHandle);
    RunAll();
    ASSERT_EQ(1, PlayGetInfoCallback(0, nullptr, nullptr));
    // Another session's preview of a channel in focus mode would report into freed memory.
    session.reset();
    RunAll();
    EXPECT_EQ(0, PlayGetInfoCallback(0, nullptr, nullptr));
    session = CreateLoginUILogic(host);
}

TEST_F(PreviewTest, StopWithoutARunningPreviewCallsNothing)
{
    session->StopRealPlay(0);
    session->StopRealPlay(-5);
    RunAll();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(PreviewTest, ReportsThatAreNotFocusStatusPostNothing)
{
    auto worker = session->GetLoginLogic();
    for (const char* report : {"not json", "{}", "{\"Other\":1}", "{\"bad\x01\":\"\x7f\"}"})
        CLoginLogic::FocusInfoCallBack(report, 0, nullptr, 0, 0, worker.get());
    CLoginLogic::FocusInfoCallBack(nullptr, 0, nullptr, 0, 0, worker.get());
    RunAll();
    EXPECT_TRUE(host->peaks.empty());
    CLoginLogic::FocusInfoCallBack("{\"FocusStatus\":{}}", 0, nullptr, 0, 0, worker.get());
    RunAll();
    EXPECT_EQ(std::vector<int>{0}, host->peaks);
}

} // namespace
