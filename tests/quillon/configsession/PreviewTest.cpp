// Live preview of a virtual device and focus assistance: the picture reaches
// the window painter, the device's focus reports reach the page.
#include "SessionFixture.h"

#include "play/play.h"
#include "security/BaseApp/YuvToRgb.h"
#include "widgets/SFVideoWindow.h"

#include <atomic>
#include <thread>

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

// Focus results name the task that posts them, the library's callback too.
TEST_F(PreviewTest, FocusResultsAreTracedFromTheirTasks)
{
    TaskTraceCapture trace;
    session->StartRealPlay(1, 0x4343);
    ASSERT_TRUE(RunUntil([&] { return host->peaks.size() >= 2 && host->focusOk >= 0; }));
    RunAll();
    EXPECT_TRUE(trace.Has("&CLoginUILogic::Task_VideoInFocus_Ret", "CLoginLogic::Task_VideoInFocus"));
    EXPECT_TRUE(trace.Has("&CLoginUILogic::Task_FocusAF_Ret", "CLoginLogic::Task_FocusAF"));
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
        CSessionPreview::FocusInfoCallBack(report, 0, nullptr, 0, 0, &worker->Preview());
    CSessionPreview::FocusInfoCallBack(nullptr, 0, nullptr, 0, 0, &worker->Preview());
    RunAll();
    EXPECT_TRUE(host->peaks.empty());
    CSessionPreview::FocusInfoCallBack("{\"FocusStatus\":{}}", 0, nullptr, 0, 0, &worker->Preview());
    RunAll();
    EXPECT_EQ(std::vector<int>{0}, host->peaks);
}

// The video window as the session draws decoded frames into it.
struct RecordingVideoWindow : CSFVideoWindow
{
    RecordingVideoWindow() : CSFVideoWindow(nullptr) {}
    struct Frame
    {
        int pane, length, type, width, height;
        std::vector<uint8_t> pixels;
    };
    std::vector<Frame> frames;
    int GetSubWinID(int index) override { return index == 0 ? 7 : -1; }
    int RenderSubWin(int pane, BYTE* data, int length, RENDER_DATA_TYPE type, int width, int height) override
    {
        frames.push_back({pane, length, type, width, height, std::vector<uint8_t>(data, data + length)});
        return 1;
    }
};

// A 4:2:0 frame whose three planes differ, so that a swapped plane shows.
std::vector<uint8_t> YuvFrame(int width, int height, uint8_t seed)
{
    std::vector<uint8_t> frame(static_cast<size_t>(width) * height * 3 / 2);
    const size_t luma = static_cast<size_t>(width) * height;
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<uint8_t>(i < luma ? 40 + seed + 9 * i : (i < luma * 5 / 4 ? 200 - 7 * i : 60 + 5 * i));
    return frame;
}

std::vector<uint8_t> Expected(const std::vector<uint8_t>& frame, int width, int height)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 4);
    const size_t luma = static_cast<size_t>(width) * height;
    ConvertYuv420ToRgb32(rgb.data(), width, frame.data(), frame.data() + luma, frame.data() + luma * 5 / 4, width,
                         width / 2, width, height);
    return rgb;
}

class FramePathTest : public PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        InitYuvToRgbTables();
        session->SetVideoWindow(&window);
        worker = session->GetLoginLogic();
    }
    void TearDown() override
    {
        session->SetVideoWindow(nullptr);
        worker.reset();
        PreviewTest::TearDown();
    }
    static PLAY_FRAME_INFO Info(int width, int height, int type)
    {
        PLAY_FRAME_INFO info{};
        info.nWidth = width;
        info.nHeight = height;
        info.nType = type;
        return info;
    }
    RecordingVideoWindow window;
    std::shared_ptr<CLoginLogic> worker;
};

TEST_F(PreviewTest, StreamDataFirstEnablesOnceThenFeedsTheChannelsHeader)
{
    auto worker = session->GetLoginLogic();
    worker->Preview().Task_StartPlay(1, 0x1);
    RunMain(); // the start's result; its focus request waits on loop 3
    ASSERT_EQ(1, worker->Preview().GetHeaderSkipFlag());
    ASSERT_EQ(1, worker->Preview().GetEnableUpdateFlag());
    CorvaClearCallLog();

    CSessionPreview::RealDataCallBack(1, 0, nullptr, 0, 0, nullptr); // no worker: nothing
    EXPECT_EQ(1, worker->Preview().GetHeaderSkipFlag());
    EXPECT_EQ(0, RunMain());

    CSessionPreview::RealDataCallBack(1, 0, nullptr, 0, 0, &worker->Preview());
    EXPECT_EQ(0, worker->Preview().GetHeaderSkipFlag());
    EXPECT_EQ(0, worker->Preview().GetEnableUpdateFlag());
    EXPECT_EQ(1, RunMain()); // the one enable
    EXPECT_EQ(0, Count("NetGetChannelStreamInfo"));

    for (int round = 0; round < 2; ++round)
        CSessionPreview::RealDataCallBack(1, 0, nullptr, 0, 0, &worker->Preview());
    EXPECT_EQ(0, RunMain());
    EXPECT_EQ((std::vector<std::string>{"NetGetChannelStreamInfo::0:1", "NetGetChannelStreamInfo::0:1"}),
              Calls("NetGetChannelStreamInfo"));
    uint8_t block[64] = {};
    ASSERT_EQ(49, PlayGetLastInput(0, block, sizeof block));
    EXPECT_EQ(0x01, block[0]);
    EXPECT_EQ("QVSTREAMHEADER01", std::string(reinterpret_cast<char*>(block) + 1, 16));
    EXPECT_EQ(std::vector<uint8_t>(32, 0), std::vector<uint8_t>(block + 17, block + 49));
}

TEST_F(PreviewTest, StreamHeaderNeedsBothParts)
{
    auto worker = session->GetLoginLogic();
    const uint8_t first[] = {0xA1, 0xA2, 0xA3};
    const uint8_t second[] = {0xB1, 0xB2};
    EXPECT_EQ(0, worker->Preview().InputStreamHeader(nullptr, 3, second, 2));
    EXPECT_EQ(0, worker->Preview().InputStreamHeader(first, 3, nullptr, 2));
    EXPECT_EQ(0, worker->Preview().InputStreamHeader(first, 0, second, 2));
    EXPECT_EQ(0, worker->Preview().InputStreamHeader(first, 3, second, 0));
    EXPECT_EQ(1, worker->Preview().InputStreamHeader(first, 3, second, 2));
    uint8_t block[16] = {};
    ASSERT_EQ(6, PlayGetLastInput(0, block, sizeof block));
    EXPECT_EQ((std::vector<uint8_t>{0x01, 0xA1, 0xA2, 0xA3, 0xB1, 0xB2}), std::vector<uint8_t>(block, block + 6));
}

TEST_F(FramePathTest, DecodedPicturesReachPaneZeroAsRgb)
{
    const std::vector<uint8_t> frame = YuvFrame(4, 2, 0);
    PLAY_FRAME_INFO info = Info(4, 2, 3);
    CSessionPreview::DecodeCallBack(0, frame.data(), static_cast<int32_t>(frame.size()), &info, &worker->Preview(), 0);
    EXPECT_EQ(1, RunMain());
    ASSERT_EQ(1u, window.frames.size());
    const RecordingVideoWindow::Frame& f = window.frames[0];
    EXPECT_EQ(7, f.pane);
    EXPECT_EQ(RENDER_DATA_RGB32, f.type);
    EXPECT_EQ(4, f.width);
    EXPECT_EQ(2, f.height);
    EXPECT_EQ(32, f.length);
    EXPECT_EQ(Expected(frame, 4, 2), f.pixels);

    // Other frame kinds, no worker, and bad reports draw nothing and hold nothing up.
    PLAY_FRAME_INFO audio = Info(4, 2, 1);
    CSessionPreview::DecodeCallBack(0, frame.data(), static_cast<int32_t>(frame.size()), &audio, &worker->Preview(), 0);
    CSessionPreview::DecodeCallBack(0, frame.data(), static_cast<int32_t>(frame.size()), &info, nullptr, 0);
    CSessionPreview::DecodeCallBack(0, frame.data(), static_cast<int32_t>(frame.size()), nullptr, &worker->Preview(), 0);
    worker->Preview().OnVisibleDec(frame.data(), static_cast<int>(frame.size()) - 1, 4, 2); // short data
    worker->Preview().OnVisibleDec(frame.data(), static_cast<int>(frame.size()), 3, 2);     // odd width
    worker->Preview().OnVisibleDec(frame.data(), static_cast<int>(frame.size()), 4, 0);
    worker->Preview().OnVisibleDec(nullptr, 12, 4, 2);
    EXPECT_EQ(0, RunMain());

    // A new size gets a buffer of its own.
    const std::vector<uint8_t> larger = YuvFrame(6, 4, 3);
    worker->Preview().OnVisibleDec(larger.data(), static_cast<int>(larger.size()), 6, 4);
    EXPECT_EQ(1, RunMain());
    ASSERT_EQ(2u, window.frames.size());
    EXPECT_EQ(96, window.frames[1].length);
    EXPECT_EQ(6, window.frames[1].width);
    EXPECT_EQ(4, window.frames[1].height);
    EXPECT_EQ(Expected(larger, 6, 4), window.frames[1].pixels);
}

TEST_F(FramePathTest, ANextFrameWaitsUntilTheLastOneWasDrawn)
{
    const std::vector<uint8_t> first = YuvFrame(4, 2, 0);
    const std::vector<uint8_t> second = YuvFrame(4, 2, 17);
    worker->Preview().OnVisibleDec(first.data(), static_cast<int>(first.size()), 4, 2);
    std::atomic<bool> done{false};
    std::thread player([&] {
        worker->Preview().OnVisibleDec(second.data(), static_cast<int>(second.size()), 4, 2);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(done.load());                // the first frame is not drawn yet
    EXPECT_TRUE(loops->main->RunOneTask());   // drawn: its guard lets the second one go
    player.join();
    EXPECT_EQ(1, RunMain());
    ASSERT_EQ(2u, window.frames.size());
    EXPECT_EQ(Expected(first, 4, 2), window.frames[0].pixels);
    EXPECT_EQ(Expected(second, 4, 2), window.frames[1].pixels);
}

TEST_F(FramePathTest, WithoutAWindowOrASessionNothingIsDrawn)
{
    std::vector<uint8_t> pixels(32, 0x5A);
    session->SetVideoWindow(nullptr);
    EXPECT_EQ(0, session->OnQTRenderSubWin(pixels.data(), 4, 2, nullptr));
    session->SetVideoWindow(&window);
    EXPECT_EQ(1, session->OnQTRenderSubWin(pixels.data(), 4, 2, nullptr));
    ASSERT_EQ(1u, window.frames.size());
    EXPECT_EQ(pixels, window.frames[0].pixels);

    CLoginLogic orphan{std::weak_ptr<CLoginUILogic>()};
    const std::vector<uint8_t> frame = YuvFrame(4, 2, 0);
    orphan.Preview().OnVisibleDec(frame.data(), static_cast<int>(frame.size()), 4, 2);
    EXPECT_EQ(0, RunMain());
    EXPECT_EQ(1u, window.frames.size());
}

} // namespace
