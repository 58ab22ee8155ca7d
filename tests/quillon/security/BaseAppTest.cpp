// Picture conversion, random source and timer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "support/FileTestSupport.h"
#include "security/BaseApp/CryptRandom.h"
#include "security/BaseApp/SFTimer.h"
#include "security/BaseApp/YuvToRgb.h"

namespace {

std::string Pixel(const uint8_t* p)
{
    return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," + std::to_string(p[3]);
}

TEST(YuvToRgb, KnownColours)
{
    InitYuvToRgbTables();
    const struct {
        uint8_t y, u, v;
        const char* rgba;
    } cases[] = {{16, 128, 128, "0,0,0,255"},
                 {235, 128, 128, "254,254,254,255"},
                 {81, 90, 240, "254,0,0,255"},
                 {145, 54, 34, "0,255,0,255"}};
    for (const auto& c : cases) {
        uint8_t luma[4] = {c.y, c.y, c.y, c.y};
        uint8_t cr[1] = {c.v};
        uint8_t cb[1] = {c.u};
        uint8_t out[16] = {0};
        ConvertYuv420ToRgb32(out, 2, luma, cr, cb, 2, 1, 2, 2);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Pixel(out + 4 * i), c.rgba) << int(c.y) << " pixel " << i;
    }
}

TEST(YuvToRgb, NegativeHeightTurnsThePictureUpsideDown)
{
    InitYuvToRgbTables();
    const int w = 4, h = 4;
    std::vector<uint8_t> frame(w * h + 2 * (w / 2) * (h / 2));
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(20 + i * 9);
    const uint8_t* luma = frame.data();
    const uint8_t* cr = luma + w * h;
    const uint8_t* cb = cr + (w / 2) * (h / 2);
    std::vector<uint8_t> up(w * h * 4), down(w * h * 4);
    ConvertYuv420ToRgb32(up.data(), w, luma, cr, cb, w, w / 2, w, h);
    ConvertYuv420ToRgb32(down.data(), w, luma, cr, cb, w, w / 2, w, -h);
    for (int row = 0; row < h; ++row)
        EXPECT_EQ(std::memcmp(&up[row * w * 4], &down[(h - 1 - row) * w * 4], w * 4), 0) << row;
}

TEST(CryptRandom, FillsTheBuffer)
{
    CCryptRandom random;
    unsigned char a[32] = {0}, b[32] = {0};
    ASSERT_NE(random.GenRandom(a, sizeof(a)), 0);
    ASSERT_NE(random.GenRandom(b, sizeof(b)), 0);
    EXPECT_NE(std::memcmp(a, b, sizeof(a)), 0);

    struct Unavailable : CCryptRandom {
        Unavailable() { m_hProv = 0; }
    } none;
    unsigned char c[4] = {1, 2, 3, 4};
    EXPECT_EQ(none.GenRandom(c, sizeof(c)), 0);
    EXPECT_EQ(c[0], 1);
}

struct Ticks {
    std::vector<int> ids;
};

void OnTick(int id, void* ctx)
{
    static_cast<Ticks*>(ctx)->ids.push_back(id);
}

// Runs the event loop until pred holds or ten seconds pass.
template <class Pred>
void SpinUntil(Pred pred)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred() && std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class SFTimerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) app_ = new QCoreApplication(argc, argv);
    }
    static QCoreApplication* app_;
};
QCoreApplication* SFTimerTest::app_ = nullptr;

TEST_F(SFTimerTest, RestartStopsTheOldTimer)
{
    CSFTimer timer;
    Ticks ticks;
    timer.Stop();  // nothing running: nothing happens
    EXPECT_EQ(timer.GetTimerId(), 0);
    int first = timer.Start(5, OnTick, &ticks);
    ASSERT_NE(first, 0);
    int second = timer.Start(5, OnTick, &ticks);
    ASSERT_NE(second, 0);
    EXPECT_EQ(timer.GetTimerId(), second);
    ticks.ids.clear();
    SpinUntil([&] { return ticks.ids.size() >= 3; });
    ASSERT_GE(ticks.ids.size(), 3u);
    for (int id : ticks.ids) EXPECT_EQ(id, second);
    timer.Stop();
    EXPECT_EQ(timer.GetTimerId(), 0);
    ticks.ids.clear();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 30);
    EXPECT_TRUE(ticks.ids.empty());
}

TEST_F(SFTimerTest, NullContextNeverCallsBack)
{
    CSFTimer timer;
    Ticks probe;
    CSFTimer watch;
    timer.Start(2, OnTick, nullptr);
    watch.Start(20, OnTick, &probe);
    SpinUntil([&] { return !probe.ids.empty(); });
    // OnTick would dereference the null context: reaching here means it was never called.
    EXPECT_FALSE(probe.ids.empty());
}

}  // namespace
