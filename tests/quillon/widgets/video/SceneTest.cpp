// Focus-assist display and the two scale scenes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "support/VideoTestSupport.h"
#include "widgets/SFQTHorizontalScene.h"
#include "widgets/SFQTSimulationScene.h"
#include "widgets/SFQTVideoInFocus.h"

namespace {
// Compares exactly, without tolerance, but masks out alpha, since qRgb sets it to 255 and the
// image format may not.
int CountPixels(const QImage& image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) ++count;
    return count;
}

// Creates a widget through its factory and returns it as its concrete type, so tests can reach
// accessors beyond the interface. T must be the class the factory really builds, because the
// static_cast is unchecked. Create treats the right and bottom edges as inclusive, hence the - 1:
// 399 gives a width of 400.
template <typename T, typename F>
std::unique_ptr<T> Made(F factory, int width, int height)
{
    std::unique_ptr<T> widget(static_cast<T*>(factory()));
    RECT rect{0, 0, width - 1, height - 1};
    widget->Create(u"Scene", WS_VISIBLE, rect, nullptr, 1111);
    return widget;
}
}  // namespace

TEST(VideoInFocus, GathersDistinctValuesWhileFocusing)
{
    auto focus = Made<CSFQTVideoInFocus>(CreateSFVideoInFocus, 400, 250);
    EXPECT_EQ(focus->size(), QSize(400, 250));
    // Only Create places it: both moves leave it where it is.
    const QRect created = focus->geometry();
    RECT elsewhere{30, 40, 99, 99};
    focus->MoveWindow(&elsewhere);
    focus->MoveWindow(5, 6, 70, 80);
    EXPECT_EQ(focus->geometry(), created);
    focus->SetMode(1);
    // The repeated 5 is dropped from the list, yet the call still returns 1, so the result does
    // not tell whether a point was added.
    for (int v : {5, 5, 7}) EXPECT_EQ(focus->AddPointY(v), 1);
    EXPECT_EQ(focus->Points(), QVector<int>({5, 7}));
    EXPECT_EQ(focus->MaxValue(), 7);
    EXPECT_EQ(focus->MaxIndex(), 1);
    // Rising values are all distinct, so each call adds a point and the loop ends. The last one is
    // the largest and sits at index 1000.
    for (int v = 8; focus->Points().size() < 1001; ++v) ASSERT_EQ(focus->AddPointY(v), 1);
    EXPECT_EQ(focus->AddPointY(-3), 0);
    EXPECT_EQ(focus->Points().size(), 1001);

    focus->SetMode(2);
    // In mode 2 a value becomes the result and leaves the gathered curve alone.
    EXPECT_EQ(focus->AddPointY(40), 1);
    EXPECT_EQ(focus->ResultValue(), 40);
    EXPECT_EQ(focus->Points().size(), 1001);

    focus->ClearPointY();
    EXPECT_TRUE(focus->Points().isEmpty());
    // Clearing empties the list but keeps the old peak index, so MaxIndex must not be used to
    // index Points without checking the size. Switching to mode 0 is what brings the peak value
    // back to 0.
    EXPECT_EQ(focus->MaxIndex(), 1000);
    focus->SetMode(0);
    EXPECT_EQ(focus->MaxValue(), 0);

    focus->SetString(u"Focus failed", 1);
    focus->SetString(u"Result", 0);
    EXPECT_EQ(focus->MessageText(), "Focus failed");
    EXPECT_EQ(focus->CaptionText(), "Result");
}

TEST(VideoInFocus, ResultCurveWindowEndsAtTheLastValue)
{
    // The window is 100 points wide. In mode 2 it starts 50 before the given index, held between 0
    // and count - 100: 120 gives 70, cut to 50; 20 gives -30, raised to 0; 75 gives 25. Mode 1
    // ignores the index and shows the last 100, and with fewer than 100 points the start is 0.
    EXPECT_EQ(CSFQTVideoInFocus::CurveStart(150, 2, 120), 50);
    EXPECT_EQ(CSFQTVideoInFocus::CurveStart(150, 2, 20), 0);
    EXPECT_EQ(CSFQTVideoInFocus::CurveStart(150, 2, 75), 25);
    EXPECT_EQ(CSFQTVideoInFocus::CurveStart(150, 1, 20), 50);
    EXPECT_EQ(CSFQTVideoInFocus::CurveStart(99, 2, 90), 0);
}

TEST(VideoInFocus, DrawsNothingUntilAValueAboveZeroArrives)
{
    auto focus = Made<CSFQTVideoInFocus>(CreateSFVideoInFocus, 400, 250);
    focus->SetMode(1);
    // None of these values is above zero, so there is no peak to scale the curve by. The result
    // line below needs that same peak, which is why it stays away too.
    for (int v : {0, -5, -2}) focus->AddPointY(v);
    EXPECT_EQ(CountPixels(focus->grab().toImage(), qRgb(0, 255, 0)), 0);
    focus->SetMode(2);
    focus->AddPointY(10);
    EXPECT_EQ(CountPixels(focus->grab().toImage(), qRgb(255, 0, 0)), 0);

    focus->SetMode(1);
    // A sawtooth from 1 to 40: v = 39 gives 40 and v = 40 gives 1. The peak of 40 fixes the scale
    // at 200 / 40 = 5 pixels per unit.
    for (int v = 1; v <= 120; ++v) focus->AddPointY(v % 40 + 1);
    EXPECT_GT(CountPixels(focus->grab().toImage(), qRgb(0, 255, 0)), 100);
    focus->SetMode(2);
    focus->AddPointY(20);
    const QImage result = focus->grab().toImage();
    // The level line of 20 on a scale of (250 - 50) / 40.
    EXPECT_EQ(result.pixel(200, 249 - 20 * 5) & 0xffffff, 0xff0000u);
    // The peak reaches up to 249 - 200 = 49, so y 10 is above the curve and shows the background.
    EXPECT_EQ(result.pixel(200, 10) & 0xffffff, 0x808080u);
}

TEST(HorizontalScene, DistancesChangeOnlyWhatIsGiven)
{
    auto scene = Made<CSFQTHorizontalScene>(CreateSFHorizontalScene, 600, 300);
    const double nearWidth = scene->NearWidth(), farWidth = scene->FarWidth();
    // Width is twice the slant times the tangent of half the angle. The default slant squared is
    // 98.
    EXPECT_NEAR(nearWidth, 2 * std::sqrt(98.0) * std::tan(23.149 / 2 * 3.1415926535 / 180), 1e-9);
    // -1 means leave this value as it is, so a call made up of -1 must not shift either width.
    scene->ChangeDis(-1, -1, -1, -1, 1);
    EXPECT_EQ(scene->NearWidth(), nearWidth);
    EXPECT_EQ(scene->FarWidth(), farWidth);
    scene->ChangeDis(30, -1, -1, -1, 0);
    EXPECT_EQ(scene->Angle(), 30);
    EXPECT_GT(scene->NearWidth(), nearWidth);
    scene->ChangeDis(-1, 10, 20, -1, 0);
    // The new distances are squared and added to a shared 49: 100 + 49 and 400 + 49.
    EXPECT_NEAR(scene->NearSlant(), std::sqrt(149.0), 1e-9);
    EXPECT_NEAR(scene->FarSlant(), std::sqrt(449.0), 1e-9);
    scene->ChangeDis(-1, -1, -1, 2, 0);
    // The fourth value replaces that 49 by 2 * 2 for the near slant, 100 + 4, while the far slant
    // keeps its 449.
    EXPECT_NEAR(scene->NearSlant(), std::sqrt(104.0), 1e-9);
    EXPECT_NEAR(scene->FarSlant(), std::sqrt(449.0), 1e-9);
    // A height that would leave a negative square keeps the slant a number.
    scene->ChangeDis(-1, 0, -1, -1, 0);
    scene->ChangeDis(-1, -1, -1, 50, 0);
    EXPECT_FALSE(std::isnan(scene->NearSlant()));
    scene->grab();
}

TEST(HorizontalScene, HandleIsTakenOnlyNearTheSlider)
{
    auto scene = Made<CSFQTHorizontalScene>(CreateSFHorizontalScene, 600, 300);
    scene->grab();  // painting sets the slider's limits
    Press(scene.get(), QPoint(277, 275));
    EXPECT_FALSE(scene->Dragging());
    Press(scene.get(), QPoint(278, 284));
    EXPECT_TRUE(scene->Dragging());
    Move(scene.get(), QPoint(400, 284), Qt::LeftButton);
    EXPECT_EQ(scene->SliderX(), 400);
    // The far line is at 300 + 260 = 560. A move beyond it is ignored rather than clamped, so the
    // slider stays at 400 instead of jumping to 560.
    Move(scene.get(), QPoint(590, 284), Qt::LeftButton);  // past the far line
    EXPECT_EQ(scene->SliderX(), 400);
    Release(scene.get(), QPoint(400, 284));
    EXPECT_FALSE(scene->Dragging());
    scene->grab();
    // The span from the middle, x 300, to 40 pixels before the right edge is 260 pixels and runs
    // linearly from the near width to the far width.
    EXPECT_NEAR(scene->SliderWidth(), (400 - 300) * (scene->FarWidth() - scene->NearWidth()) / 260 + scene->NearWidth(), 1e-9);
    // Resizing keeps the slider on the same width.
    scene->MoveWindow(0, 0, 800, 300);
    // At 800 pixels the span is 400 - 40 = 360 and starts at 400, so the slider moves to about
    // 538.5 to stand for the same width.
    EXPECT_NEAR(scene->SliderX(), (400 - 300) * 360.0 / 260 + 360 + 40, 1e-9);
}

TEST(HorizontalScene, TooNarrowToHaveASpanStillPaints)
{
    // Half of 60 less the 40 pixel margin is -10, so there is no span to convert slider positions
    // with, and the slider width stays 0.
    auto scene = Made<CSFQTHorizontalScene>(CreateSFHorizontalScene, 60, 40);
    const QImage image = scene->grab().toImage();
    EXPECT_EQ(image.size(), QSize(60, 40));
    EXPECT_EQ(scene->SliderWidth(), 0);
}

TEST(SimulationScene, PictureStandsOnTheBottomEdge)
{
    // Declared before the scene, so the directory and the picture in it are removed after the
    // scene is gone.
    QTemporaryDir dir;
    QPixmap person(10, 20);
    person.fill(Qt::red);
    const QString path = dir.filePath("person.png");
    ASSERT_TRUE(person.save(path));
    auto scene = Made<CSFQTSimulationScene>(CreateSFSimulationScene, 200, 100);
    EXPECT_EQ(scene->SetSkin(nullptr), 0);
    ImageSimulationlStyle skin;
    skin.secondImage = path.toStdU16String();
    EXPECT_EQ(scene->SetSkin(&skin), 1);
    scene->ChangeScale(1, 1, 0.5, 1);
    const QImage image = scene->grab().toImage();
    // Row 99 is the last one, so red there shows that the picture touches the bottom edge. The two
    // probes after it, higher up and far to the left, must still show the background.
    EXPECT_EQ(image.pixel(100, 99) & 0xffffff, 0xff0000u);
    EXPECT_EQ(image.pixel(100, 40) & 0xffffff, qRgb(157, 194, 255) & 0xffffffu);
    EXPECT_EQ(image.pixel(20, 99) & 0xffffff, qRgb(157, 194, 255) & 0xffffffu);
}
