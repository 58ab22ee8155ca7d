// Video window: creation, layouts and panes, pane controls, mouse
// interaction, frames handed to a pane, and the play widget's zooms.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <cstring>
#include <memory>
#include <vector>

#include "support/VideoTestSupport.h"
#include "widgets/SFQTButton.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTVideoWindow.h"
#include "widgets/SFQTVideoWindowPlayWnd.h"
#include "widgets/SFQTVideoWindowSubWnd.h"

namespace {
ImageVideoWindowStyle PageSkin()
{
    ImageVideoWindowStyle s;
    s.backgroundImage = u"NoVideo.png";
    s.closeNormalImage = s.closeHoverImage = u"btn_videoclose.png";
    s.closePressedImage = u"btn_videoclosedown.png";
    s.snapNormalImage = s.snapHoverImage = u"btn_videosnap.png";
    s.snapPressedImage = u"btn_videosnapdown.png";
    s.propertyNormalImage = s.propertyHoverImage = u"btn_propertynor.png";
    s.propertyPressedImage = u"btn_propertydown.png";
    s.recordCheckedImage = u"btn_videorecordcheck.png";
    s.recordImage = u"btn_videorecord.png";
    s.buttonSize = u"16,16";
    s.color1 = u"5c6576";
    s.color2 = u"353b48";
    s.color3 = u"fa0000";
    s.color4 = u"586f1b";
    s.color5 = u"00fa00";
    s.color6 = u"1269A2";
    s.number1 = u"2";
    s.number2 = u"2";
    s.value1 = 4000;
    s.value2 = 3000;
    return s;
}

struct WindowFixture : public ::testing::Test {
    RecordingVideoSink sink;
    std::unique_ptr<CSFQTVideoWindow> window;

    void SetUp() override { SetSFResourcePath(QStringLiteral(QUILLON_RESOURCE_DIR "/").toStdU16String().c_str()); }

    // A shown window of the given grid capacity and size (right, bottom inclusive).
    CSFQTVideoWindow* Make(int mode, int maxRows, int maxColumns, int right = 399, int bottom = 299, bool skin = true)
    {
        window.reset(static_cast<CSFQTVideoWindow*>(CreateSFVideoWindow(mode, &sink, maxRows, maxColumns)));
        if (skin) {
            ImageVideoWindowStyle s = PageSkin();
            window->SetSkin(&s);
        }
        RECT rect{0, 0, right, bottom};
        window->Create(u"VideoWindow", rect, nullptr, 1039);
        window->ShowWindow(1);
        QApplication::processEvents();
        sink.events.clear();
        return window.get();
    }

    QPoint CentreOf(int index) const { return window->PaneAt(index)->GetRect().center(); }
};

// An RGB32 frame of four coloured quarters.
std::vector<unsigned char> QuarterFrame(int width, int height)
{
    std::vector<unsigned char> data(static_cast<size_t>(width) * height * 4);
    const uint32_t colours[4] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffff00u};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = colours[(y >= height / 2) * 2 + (x >= width / 2)];
            std::memcpy(&data[(static_cast<size_t>(y) * width + x) * 4], &c, 4);
        }
    }
    return data;
}
}  // namespace

TEST_F(WindowFixture, CreateTakesTheRectangleInclusiveAndMoveWindowExclusive)
{
    Make(0, 1, 1, 400, 400);
    EXPECT_EQ(window->size(), QSize(401, 401));
    EXPECT_EQ(window->windowTitle(), "VideoWindow");
    EXPECT_EQ(window->ControlId(), 1039);
    RECT rect{0, 0, 400, 400};
    window->MoveWindow(&rect);
    EXPECT_EQ(window->size(), QSize(400, 400));
    QApplication::processEvents();
    EXPECT_EQ(window->Layout().size, QSize(400, 400));
}

TEST_F(WindowFixture, DefaultLayoutsPlaceAndHidePaneWidgets)
{
    Make(0, 6, 6, 639, 479);
    for (int value = 0; value <= 9; ++value) {
        ASSERT_EQ(window->SetDefaultLayout(static_cast<DEFAULT_LAYOUT>(value)), 1);
        const int count = window->GetCurrentSubWinCount();
        EXPECT_EQ(count, window->Layout().paneCount);
        for (int i = 0; i < 36; ++i) {
            CSFQTVideoWindowSubWnd* pane = window->PaneAt(i);
            ASSERT_NE(pane, nullptr);
            EXPECT_EQ(!pane->isHidden(), i < count) << value << " " << i;
            if (i < count) {
                EXPECT_EQ(pane->GetRect(), window->Layout().panes.value(i));
                EXPECT_EQ(pane->geometry(), pane->GetRect().adjusted(2, 2, -2, -2));
            }
        }
    }
    const int counts[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
    for (int value = 9; value >= 0; --value) {
        window->SetDefaultLayout(static_cast<DEFAULT_LAYOUT>(value));
        EXPECT_EQ(window->GetCurrentSubWinCount(), counts[value]);
    }
    EXPECT_EQ(window->SetDefaultLayout(static_cast<DEFAULT_LAYOUT>(10)), 0);
    EXPECT_EQ(window->GetCurrentSubWinCount(), 1);
}

TEST_F(WindowFixture, SmallWindowShowsOnlyItsOwnPanes)
{
    Make(0, 1, 1);
    ASSERT_EQ(window->SetDefaultLayout(DEFAULT_LAYOUT_4), 1);
    EXPECT_EQ(sink.events, QStringList({"layout"}));
    EXPECT_EQ(window->GetCurrentSubWinCount(), 4);
    EXPECT_EQ(window->PaneAt(0)->GetRect(), QRect(0, 0, 200, 150));
    EXPECT_EQ(window->PaneAt(1), nullptr);
    EXPECT_EQ(window->GetSubWinHandle(0), window->PaneAt(0)->GetPlayWnd());
    EXPECT_EQ(window->GetSubWinHandle(1), nullptr);
    EXPECT_EQ(window->GetSubWinID(1), -1);
}

TEST_F(WindowFixture, GetLayoutNeedsRoomForTheTerminator)
{
    Make(0, 1, 1);
    QString text;
    window->Layout().GetLayoutText(text);
    const int length = text.size();
    std::vector<char> buffer(length + 1, 'x');
    EXPECT_EQ(window->GetLayout(buffer.data(), length), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(window->GetLayout(buffer.data(), length + 1), 1);
    EXPECT_EQ(QString::fromLatin1(buffer.data()), text);
}

TEST_F(WindowFixture, RefusedLayoutTextKeepsTheLayout)
{
    Make(0, 2, 2);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    sink.events.clear();
    EXPECT_EQ(window->SetLayout("0/0/0/400:300//"), 1);
    EXPECT_EQ(window->SetLayout(nullptr), 1);
    EXPECT_EQ(window->GetCurrentSubWinCount(), 4);
    EXPECT_EQ(sink.events, QStringList({"layout", "layout"}));
}

TEST_F(WindowFixture, FocusFollowsSetFocusSubWinAndShrinkingLayouts)
{
    Make(0, 2, 2);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    sink.events.clear();
    EXPECT_EQ(window->SetFocusSubWin(0), 0);  // already focused
    EXPECT_EQ(window->SetFocusSubWin(3), 1);
    EXPECT_EQ(window->GetCurrentSubWinIndex(), 3);
    EXPECT_EQ(sink.events, QStringList({"focus(3,0)"}));
    sink.events.clear();
    window->SetDefaultLayout(DEFAULT_LAYOUT_1);
    EXPECT_EQ(window->GetCurrentSubWinIndex(), 0);
    EXPECT_EQ(sink.events, QStringList({"focus(0,3)", "layout"}));
}

TEST_F(WindowFixture, SkinOfTheLayoutEditorSetsNoControlImages)
{
    Make(1, 1, 1);
    EXPECT_EQ(window->BackgroundColor(), QColor(0x5c, 0x65, 0x76));
    EXPECT_EQ(window->BorderWidth(), 2);
    EXPECT_EQ(window->HiddenBorderWidth(), 2);
    EXPECT_EQ(window->ButtonSize(), QSize(-1, -1));
    EXPECT_EQ(window->CloseButton(), nullptr);
    EXPECT_EQ(window->GetSubWinID(0), -1);
}

// The button size drops empty parts of its text: a trailing comma still gives it.
TEST_F(WindowFixture, ButtonSizeOfASkinWithATrailingComma)
{
    window.reset(static_cast<CSFQTVideoWindow*>(CreateSFVideoWindow(0, &sink, 1, 1)));
    ImageVideoWindowStyle s = PageSkin();
    s.buttonSize = u"18,14,";
    window->SetSkin(&s);
    EXPECT_EQ(window->ButtonSize(), QSize(18, 14));
}

TEST_F(WindowFixture, RecordStatesFollowTheRecordBox)
{
    Make(0, 1, 1);
    window->SetSubWinRecordState(0, 0);
    EXPECT_TRUE(window->RecordStates().isEmpty());
    window->SetSubWinRecordState(0, 1);
    EXPECT_EQ(window->RecordStates().value(0), 1);
    window->RADIO_OnClicked(0, 1002, POINT{0, 0});  // the box sits over pane 0
    EXPECT_TRUE(window->RecordStates().isEmpty());
    EXPECT_EQ(sink.events, QStringList({"record(0,0,0)"}));
}

TEST_F(WindowFixture, ClickFocusesAndDragExchangesPanes)
{
    Make(0, 2, 2);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    sink.events.clear();

    Press(window.get(), CentreOf(2));
    Release(window.get(), CentreOf(2));
    EXPECT_EQ(sink.events, QStringList({"down(2,2)", "up(2,2)", "focus(2,0)"}));
    EXPECT_EQ(window->GetCurrentSubWinIndex(), 2);
    sink.events.clear();
    Press(window.get(), CentreOf(2));
    Release(window.get(), CentreOf(2));
    EXPECT_EQ(sink.events, QStringList({"down(2,2)", "up(2,2)"}));

    window->SetFocusSubWin(0);
    sink.events.clear();
    const QRect first = window->PaneAt(0)->GetRect(), last = window->PaneAt(3)->GetRect();
    Press(window.get(), CentreOf(0));
    Move(window.get(), CentreOf(3), Qt::LeftButton);
    Release(window.get(), last.center());
    EXPECT_EQ(sink.events, QStringList({"down(0,0)", "up(3,3)", "exchange(0,3)", "focus(3,0)"}));
    EXPECT_EQ(window->GetSubWinID(0), 3);
    EXPECT_EQ(window->GetSubWinIndexFromID(0), 3);
    EXPECT_EQ(window->PaneAt(0)->GetRect(), first);
    EXPECT_EQ(window->PaneAt(3)->GetRect(), last);
    EXPECT_EQ(window->GetCurrentSubWinIndex(), 0);

    // Outside every pane nothing changes.
    sink.events.clear();
    window->EableSubWinExchange(0);
    Press(window.get(), CentreOf(0));
    Release(window.get(), CentreOf(1));
    EXPECT_EQ(window->GetSubWinID(1), 1);
}

TEST_F(WindowFixture, WheelZoomsTheFocusedVideoPaneAndRightClickRestoresIt)
{
    Make(0, 2, 2, 799, 599);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    window->SetSubWinCtrlsVisible(0);
    window->SetSubWinVideo(0, 1);
    CSFQTVideoWindowPlayWnd* play = window->PaneAt(0)->GetPlayWnd();
    const QRect normal = play->geometry();
    ASSERT_EQ(normal, play->GetDisplayRect());

    Wheel(window.get(), CentreOf(1), 120);  // not the focused pane
    EXPECT_EQ(play->geometry(), normal);
    Wheel(window.get(), CentreOf(0), 120);
    Wheel(window.get(), CentreOf(0), 120);
    EXPECT_EQ(play->IsZoomed(), 1);
    EXPECT_GT(play->geometry().width(), normal.width());
    EXPECT_GT(play->geometry().height(), normal.height());
    EXPECT_FALSE(play->geometry().contains(normal) == false);  // still covers the pane's picture area

    Release(window.get(), CentreOf(0), Qt::RightButton);
    EXPECT_EQ(play->IsZoomed(), 0);
    EXPECT_EQ(play->geometry(), normal);
}

TEST_F(WindowFixture, FrameZoomZoomsIntoADraggedRectangle)
{
    Make(0, 1, 1, 399, 299);
    window->SetSubWinCtrlsVisible(0);
    window->SetFrameZoomMode(1);
    window->SetSubWinVideo(0, 1);
    CSFQTVideoWindowPlayWnd* play = window->PaneAt(0)->GetPlayWnd();
    const QRect normal = play->geometry();

    Press(window.get(), QPoint(100, 100));
    Move(window.get(), QPoint(105, 104), Qt::LeftButton);
    Release(window.get(), QPoint(105, 104));
    EXPECT_EQ(play->geometry(), normal);

    Press(window.get(), QPoint(100, 100));
    Move(window.get(), QPoint(180, 160), Qt::LeftButton);
    Release(window.get(), QPoint(180, 160));
    EXPECT_EQ(play->IsZoomed(), 1);
    EXPECT_GT(play->width(), normal.width() * 3);
    RECT osd;
    window->GetFrameOSDRect(osd);
    EXPECT_EQ(osd.left + osd.top + osd.right + osd.bottom, 0);
}

// At the width limit the excess is halved in whole pixels: an odd excess
// leaves the picture one pixel over the limit, an even one on it.
TEST_F(WindowFixture, FrameZoomAtTheWidthLimitHalvesTheExcessInWholePixels)
{
    const QRect selection(150, 110, 60, 40);
    auto zoomedWidth = [&](int maxW) {
        Make(0, 1, 1, 399, 299, false);
        ImageVideoWindowStyle skin = PageSkin();
        skin.value1 = maxW;
        skin.value2 = 30000;
        window->SetSkin(&skin);
        window->SetSubWinCtrlsVisible(0);
        CSFQTVideoWindowPlayWnd* play = window->PaneAt(0)->GetPlayWnd();
        play->ZoomToRect(selection);
        return play->width();
    };
    const int free = zoomedWidth(40000);
    ASSERT_GT(free, 1200);
    const struct
    {
        int excess;
        int over;
    } cases[] = {{501, 1}, {500, 0}, {3, 1}, {2, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(zoomedWidth(free - c.excess), free - c.excess + c.over) << c.excess;
}

TEST_F(WindowFixture, ActiveCheckOnlyRecordsTheRectangle)
{
    Make(0, 1, 1, 399, 299);
    window->SetSubWinCtrlsVisible(0);
    window->SetActiveCheckMode(1);
    window->SetSubWinVideo(0, 1);
    CSFQTVideoWindowPlayWnd* play = window->PaneAt(0)->GetPlayWnd();
    Press(window.get(), QPoint(50, 60));
    Move(window.get(), QPoint(150, 120), Qt::LeftButton);
    Release(window.get(), QPoint(150, 120));
    EXPECT_EQ(play->IsZoomed(), 0);
    RECT osd;
    window->GetFrameOSDRect(osd);
    const QPoint topLeft = play->mapFromParent(window->PaneAt(0)->mapFrom(window.get(), QPoint(50, 60)));
    EXPECT_EQ(osd.left, topLeft.x());
    EXPECT_EQ(osd.top, topLeft.y());
    EXPECT_EQ(osd.right, 150 - 2);  // pane coordinates: the pane is inset by 2
    EXPECT_EQ(osd.bottom, 120 - 2);
}

TEST_F(WindowFixture, HoverPlacesControlsAndMakesRoomForThem)
{
    Make(0, 2, 2);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    window->SetSubWinVideo(0, 1);
    window->SetSubWinVideo(1, 1);
    sink.events.clear();
    Move(window.get(), CentreOf(0));
    const QRect pane = window->PaneAt(0)->GetRect();
    EXPECT_TRUE(window->CloseButton()->isVisible());
    EXPECT_EQ(window->CloseButton()->geometry().topLeft(), QPoint(pane.right() - 5 - 16, pane.top() + 3));
    EXPECT_EQ(window->SnapButton()->geometry().left(), pane.right() - 5 - 16 - 18);
    EXPECT_EQ(window->PaneAt(0)->GetPlayWnd()->GetBaseRect().top(), 24);
    Move(window.get(), CentreOf(1));
    EXPECT_EQ(window->PaneAt(0)->GetPlayWnd()->GetBaseRect().top(), 0);
    EXPECT_EQ(sink.events, QStringList({"bound(0)", "bound(1)", "bound(0)"}));

    sink.events.clear();
    window->CloseButton()->click();
    window->SnapButton()->click();
    window->PropertyButton()->click();
    EXPECT_EQ(sink.events, QStringList({"close(1,1)", "snap(1,1)", "property(1,1)"}));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window.get(), &leave);
    EXPECT_FALSE(window->CloseButton()->isVisible());
    EXPECT_EQ(window->PaneAt(1)->GetPlayWnd()->GetBaseRect().top(), 0);
}

TEST_F(WindowFixture, LayoutEditorTogglesTheHoveredBorder)
{
    Make(1, 1, 1);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    sink.events.clear();
    Move(window.get(), QPoint(100, 150));
    EXPECT_EQ(window->Layout().selection.keys(), QList<int>({0}));
    EXPECT_EQ(QColor(window->grab().toImage().pixel(100, 150)), QColor(0xfa, 0, 0));
    Press(window.get(), QPoint(100, 150));
    Release(window.get(), QPoint(100, 150));
    EXPECT_EQ(sink.events, QStringList({"layout"}));
    EXPECT_EQ(window->GetCurrentSubWinCount(), 3);
    // The border is hidden now: drawn dashed, still selected.
    const QImage editor = window->grab().toImage();
    editor.save(QStringLiteral(VIDEO_TEST_OUTPUT_DIR "/layout_editor.png"));
    EXPECT_EQ(QColor(editor.pixel(100, 150)), QColor(0, 0xfa, 0));
    EXPECT_EQ(QColor(editor.pixel(107, 150)), window->BackgroundColor());
    Move(window.get(), QPoint(60, 60));
    Press(window.get(), QPoint(60, 60));
    Release(window.get(), QPoint(60, 60));
    EXPECT_EQ(window->GetCurrentSubWinCount(), 3);
}

TEST_F(WindowFixture, FramesHandedToAPaneAreShown)
{
    Make(0, 2, 2, 639, 479);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    window->SetSubWinCtrlsVisible(0);
    window->SetSubWinVideo(0, 1);
    window->SetSubWinVideo(3, 1);
    std::vector<unsigned char> frame = QuarterFrame(64, 48);
    const int length = static_cast<int>(frame.size());
    EXPECT_EQ(window->RenderSubWin(0, frame.data(), length, RENDER_DATA_RGB32, 64, 48), 1);
    EXPECT_EQ(window->RenderSubWin(3, frame.data(), length, RENDER_DATA_RGB32, 64, 48), 1);
    // Short or missing data, and panes that do not exist, are refused.
    EXPECT_EQ(window->RenderSubWin(0, frame.data(), length - 1, RENDER_DATA_RGB32, 64, 48), 0);
    EXPECT_EQ(window->RenderSubWin(0, nullptr, length, RENDER_DATA_RGB32, 64, 48), 0);
    EXPECT_EQ(window->RenderSubWin(0, frame.data(), length, RENDER_DATA_RGB32, 0, 48), 0);
    EXPECT_EQ(window->RenderSubWin(7, frame.data(), length, RENDER_DATA_RGB32, 64, 48), 0);

    const QImage shot = window->grab().toImage();
    shot.save(QStringLiteral(VIDEO_TEST_OUTPUT_DIR "/video_window.png"));
    const QRect pane0 = window->PaneAt(0)->GetPlayWnd()->geometry().translated(window->PaneAt(0)->pos());
    const QPoint q = pane0.topLeft() + QPoint(pane0.width() / 4, pane0.height() / 4);
    EXPECT_EQ(QColor(shot.pixel(q)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(q + QPoint(pane0.width() / 2, 0))), QColor(0, 255, 0));
    EXPECT_EQ(QColor(shot.pixel(q + QPoint(0, pane0.height() / 2))), QColor(0, 0, 255));
    EXPECT_EQ(QColor(shot.pixel(q + QPoint(pane0.width() / 2, pane0.height() / 2))), QColor(255, 255, 0));
    // A pane without video shows the pane background around the no-video picture.
    const QRect pane1 = window->PaneAt(1)->geometry();
    EXPECT_EQ(QColor(shot.pixel(pane1.topLeft())), window->BackgroundColor());
    EXPECT_EQ(QColor(shot.pixel(pane1.center())), QColor(0x14, 0x1c, 0x27));
}

TEST(PlayWidget, FitsRectanglesToTheProportion)
{
    const QSize p(4, 3);
    QRect r;
    r.setCoords(0, 0, 399, 300);
    EXPECT_EQ(CSFQTVideoWindowPlayWnd::FitByMultiples(QRect(0, 0, 400, 300), p), r);
    EXPECT_EQ(CSFQTVideoWindowPlayWnd::FitProportional(QRect(0, 0, 400, 300), p), r);
    const QRect a = CSFQTVideoWindowPlayWnd::FitByMultiples(QRect(0, 0, 403, 400), p);
    EXPECT_EQ(a.top(), 50);
    EXPECT_EQ(a.bottom(), 350);
    const QRect b = CSFQTVideoWindowPlayWnd::FitProportional(QRect(0, 0, 403, 400), p);
    EXPECT_EQ(b.top(), 49);
    EXPECT_EQ(b.bottom(), 351);
    const QRect c = CSFQTVideoWindowPlayWnd::FitProportional(QRect(0, 0, 500, 300), p);
    EXPECT_EQ(c, QRect(QPoint(50, 0), QPoint(450, 299)));
    EXPECT_EQ(CSFQTVideoWindowPlayWnd::FitProportional(QRect(0, 0, 500, 300), QSize(0, 0)), QRect(0, 0, 500, 300));
    EXPECT_EQ(CSFQTVideoWindowPlayWnd::FitProportional(QRect(0, 0, 500, 300), QSize(0, 3)), QRect(0, 0, 500, 300));
}

TEST(PlayWidget, FramesKeepTheirZoomUntilTheSizeChanges)
{
    QWidget holder;
    CSFQTVideoWindowPlayWnd play(QRect(0, 0, 400, 300), 4, 3);
    play.Create(u"", &holder, 200);
    play.SetVideoOn(1);
    std::vector<unsigned char> frame = QuarterFrame(400, 300);
    ASSERT_EQ(play.SetFrame(frame.data(), static_cast<int>(frame.size()), 1, 400, 300), 1);
    EXPECT_EQ(play.SourceRect(), QRect(0, 0, 400, 300));
    play.ZoomPicture(0, 200, 150);
    const QRect zoomed = play.SourceRect();
    EXPECT_LT(zoomed.width(), 400);
    play.SetFrame(frame.data(), static_cast<int>(frame.size()), 1, 400, 300);
    EXPECT_EQ(play.SourceRect(), zoomed);
    std::vector<unsigned char> small = QuarterFrame(200, 150);
    play.SetFrame(small.data(), static_cast<int>(small.size()), 2, 200, 150);
    EXPECT_EQ(play.SourceRect(), QRect(0, 0, 200, 150));
    EXPECT_EQ(play.RenderType(), 2);
    for (int i = 0; i < 40; ++i) play.ZoomPicture(1, 100, 75);
    EXPECT_EQ(play.SourceRect(), QRect(0, 0, 200, 150));
    EXPECT_EQ(play.IsZoomed(), 0);
}

TEST(PlayWidget, GeometryZoomStepsAndSmallSelectionsAreIgnored)
{
    QWidget holder;
    holder.resize(400, 301);
    CSFQTVideoWindowPlayWnd play(QRect(0, 0, 400, 301), 4, 3);
    play.Create(u"", &holder, 200);
    holder.show();
    const QRect before = play.geometry();
    play.ZoomToRect(QRect(10, 10, 9, 40));
    EXPECT_EQ(play.geometry(), before);
    // Without a video window there is no zoom limit to grow into.
    const QPoint centre = play.mapToGlobal(play.rect().center());
    play.ZoomStep(1, centre.x(), centre.y(), 20);
    EXPECT_EQ(play.geometry(), before);
    play.ZoomStep(0, centre.x(), centre.y(), 20);
    EXPECT_EQ(play.IsZoomed(), 0);
    EXPECT_EQ(play.geometry(), play.GetDisplayRect());
}

TEST_F(WindowFixture, DragModePansTheZoomedPictureWithoutExchange)
{
    // The page's settings: one pane, drag mode, no frame zoom, controls hidden.
    Make(0, 1, 1, 399, 299);
    window->SetSubWinCtrlsVisible(0);
    window->SetFrameZoomMode(0);
    window->SetDragMode(1);
    window->SetSubWinVideo(0, 1);
    CSFQTVideoWindowPlayWnd* play = window->PaneAt(0)->GetPlayWnd();
    for (int i = 0; i < 4; ++i) Wheel(window.get(), QPoint(200, 150), 120);
    ASSERT_EQ(play->IsZoomed(), 1);
    const QRect display = play->GetDisplayRect();
    const QPoint before = play->pos();
    sink.events.clear();
    Press(window.get(), QPoint(200, 150));
    Move(window.get(), QPoint(190, 140), Qt::LeftButton);
    Release(window.get(), QPoint(190, 140));
    EXPECT_NE(play->pos(), before);
    const QRect g = play->geometry();
    EXPECT_LE(g.left(), display.left());
    EXPECT_LE(g.top(), display.top());
    EXPECT_GE(g.right(), display.right() - 1);
    EXPECT_GE(g.bottom(), display.bottom() - 1);
    EXPECT_EQ(sink.events, QStringList({"down(0,0)", "up(0,0)"}));
}

TEST_F(WindowFixture, DoubleClickOnAPaneControlIsSwallowed)
{
    Make(0, 1, 1);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(static_cast<QObject*>(window.get())->eventFilter(window->CloseButton(), &doubleClick));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(static_cast<QObject*>(window.get())->eventFilter(window->CloseButton(), &press));
}

TEST_F(WindowFixture, OperationsByIdFollowExchangedPanes)
{
    Make(0, 2, 2);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    Press(window.get(), CentreOf(0));
    Release(window.get(), CentreOf(3));
    window->SetSubWinVideoByID(0, 1);
    EXPECT_EQ(window->PaneAt(3)->IsVideoOn(), 1);
    EXPECT_EQ(window->PaneAt(0)->IsVideoOn(), 0);
    std::vector<unsigned char> frame = QuarterFrame(8, 6);
    EXPECT_EQ(window->RenderSubWin(0, frame.data(), static_cast<int>(frame.size()), RENDER_DATA_RGB32, 8, 6), 1);
    EXPECT_FALSE(window->PaneAt(3)->GetPlayWnd()->FramePixmap().isNull());
    EXPECT_TRUE(window->PaneAt(0)->GetPlayWnd()->FramePixmap().isNull());
    window->SetSubWinProportion(16, 9);
    EXPECT_EQ(window->PaneAt(2)->GetProportion(), QSize(16, 9));
}

TEST_F(WindowFixture, ResizeReportsTheLayoutChangeLaterAndOnlyOnce)
{
    Make(0, 2, 2);
    window->SetDefaultLayout(DEFAULT_LAYOUT_4);
    sink.events.clear();
    window->MoveWindow(0, 0, 600, 400);
    EXPECT_TRUE(sink.events.isEmpty());  // queued: after the resize handling
    QApplication::processEvents();
    EXPECT_EQ(sink.events, QStringList({"layout"}));
    EXPECT_EQ(window->PaneAt(3)->GetRect(), QRect(300, 200, 300, 200));
    sink.events.clear();
    window->MoveWindow(0, 0, 600, 400);
    QApplication::processEvents();
    EXPECT_TRUE(sink.events.isEmpty());
}
