// Animated picture, menu, scroll area and text browser.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QApplication>
#include <QMouseEvent>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QMovie>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <QScrollBar>
#include <QWheelEvent>
#include <vector>

#include "support/ResGenTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "widgets/SFQTMenu.h"
#include "widgets/SFQTPictureEx.h"
#include "widgets/SFQTScrollArea.h"
#include "widgets/SFQTTextBrowser.h"

namespace {

TEST(PictureEx, GeometryAndAnimation)
{
    QWidget parent;
    CSFPictureEx* pic = CreateSFPictureEx(nullptr);
    auto* q = static_cast<CSFQTPictureEx*>(pic);
    // Create counts the right and bottom edges as part of the rectangle, so 0..99 by 0..49 gives
    // 99 - 0 + 1 = 100 by 50.
    EXPECT_EQ(1, pic->Create(u"", WS_VISIBLE, RECT{0, 0, 99, 49}, &parent, 5));
    EXPECT_EQ(QSize(100, 50), q->size());
    RECT r{0, 0, 99, 49};
    // MoveWindow takes the same rectangle as right minus left, so the very same numbers now give
    // 99 x 49. The two readings differ on purpose here, and a shared conversion would break one of
    // the two checks.
    pic->MoveWindow(&r);
    EXPECT_EQ(QSize(99, 49), q->size());
    // Load answers 1 even for a file that is not there. The failure shows only in the next call,
    // where SetAnimation answers 0.
    EXPECT_EQ(1, pic->Load(u"missing.gif", 0));
    EXPECT_EQ(0, pic->SetAnimation(1));  // the file did not load

    // The folder behind TestResources is where Load finds a bare file name, so the picture has to
    // be saved there before it is loaded.
    TestResources res;
    QImage frame(8, 8, QImage::Format_ARGB32);
    frame.fill(Qt::red);
    frame.save(res.Path() + QStringLiteral("/dot.png"), "PNG");
    EXPECT_EQ(1, pic->Load(u"dot.png", 0));
    EXPECT_EQ(1, pic->SetAnimation(0));
    EXPECT_EQ(QMovie::NotRunning, q->GetMovie()->state());
}

// The animation is drawn at its own size, centred: only that part of its area
// is the widget's, so showing or hiding it redraws no more under it.
TEST(PictureEx, OnlyTheCentredFrameIsRedrawnUnderIt)
{
    TestResources res;
    QImage dot(8, 6, QImage::Format_ARGB32);
    dot.fill(Qt::red);
    dot.save(res.Path() + QStringLiteral("/dot.png"), "PNG");
    QWidget parent;
    parent.resize(300, 200);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    PaintCounter spy;
    // The filter sits on the parent, not on the picture, because the question is how much of the
    // parent is redrawn when the picture comes or goes.
    parent.installEventFilter(&spy);
    parent.show();
    auto* pic = static_cast<CSFQTPictureEx*>(CreateSFPictureEx(nullptr));
    pic->Create(u"", 0, RECT{10, 20, 109, 79}, &parent, 0); // 100 x 60
    pic->ShowWindow(0);
    // Events still pending from earlier steps are handled before the region is cleared, and those
    // caused by the change are handled before it is read. Without the first round, older repaints
    // would be counted as belonging to the change.
    auto painted = [&](auto change) {
        QApplication::processEvents();
        spy.painted = QRegion();
        change();
        QApplication::processEvents();
        return spy.painted;
    };
    ASSERT_EQ(1, pic->Load(u"dot.png", 0));
    // The 8 x 6 frame is centred in 100 x 60: (100 - 8) / 2 = 46 across and (60 - 6) / 2 = 27
    // down. The widget's own corner, 10 and 20, is added because the parent reports in its own
    // coordinates.
    EXPECT_EQ(QRegion(QRect(10 + 46, 20 + 27, 8, 6)), painted([&] { pic->ShowWindow(1); }));
    const QImage shown = parent.grab().toImage();
    // The four pixels test the frame's edges. Its first pixel is (56, 47) and its last (56 + 7, 47
    // + 5) = (63, 52), both red. One step left of the first and one step below the last row the
    // parent's white must show.
    EXPECT_EQ(QColor(Qt::red), shown.pixelColor(10 + 46, 20 + 27));
    EXPECT_EQ(QColor(Qt::red), shown.pixelColor(10 + 53, 20 + 32));
    EXPECT_EQ(QColor(Qt::white), shown.pixelColor(10 + 45, 20 + 27));
    EXPECT_EQ(QColor(Qt::white), shown.pixelColor(10 + 46, 20 + 33));
    EXPECT_EQ(QRegion(QRect(10 + 46, 20 + 27, 8, 6)), painted([&] { pic->ShowWindow(0); }));

    // Moved and resized while hidden, the frame's rectangle follows its centre.
    RECT wider{0, 0, 201, 81}; // 201 x 81
    // The spare space is odd in both directions, so the halves are cut down: (201 - 8) / 2 gives
    // 96 and (81 - 6) / 2 gives 37.
    pic->MoveWindow(&wider);
    EXPECT_EQ(QRegion(QRect(96, 37, 8, 6)), painted([&] { pic->ShowWindow(1); }));
    // The widget now lies at the parent's origin, so the mask, which is in widget coordinates, has
    // the same numbers as the region painted in the parent.
    EXPECT_EQ(QRegion(QRect(96, 37, 8, 6)), pic->mask());
    // Nothing loaded: nothing known of where it draws, the whole area is the widget's.
    pic->Load(u"missing.gif", 0);
    // Qt reports an empty region for a widget without a mask, so empty means not clipped at all
    // rather than nothing visible.
    EXPECT_TRUE(pic->mask().isEmpty());
}

// Animations written by the resource generator into the test's resource folder.
void WriteAnimations(const TestResources& res, const QByteArray& list)
{
    const ResGenRun run = RunResGen(res.Path(), res.Path() + QStringLiteral("/anim.list"), list);
    // A fatal assertion can only be used in a function that returns void, which is why this helper
    // hands nothing back.
    ASSERT_EQ(0, run.exitCode) << run.errors.toStdString();
}

TEST(PictureEx, ASmallAnimationKeepsItsFramesAcrossShows)
{
    TestResources res;
    // 4 MiB of frames at most: 1024 x 512 x 4 bytes, twice, and one row more.
    WriteAnimations(res, "@anim small.gif 24 24 6 20 <rect width=\"4\" height=\"${ANGLE}\" fill=\"#2F6FED\"/>\n"
                         "@anim edge.gif 1024 512 2 20 <rect width=\"8\" height=\"8\" fill=\"#2F6FED\"/>\n"
                         "@anim over.gif 1024 513 2 20 <rect width=\"8\" height=\"8\" fill=\"#2F6FED\"/>\n");
    QWidget parent;
    parent.show();
    // Makes a 24 x 24 picture under the parent, which then owns it, and leaves it hidden so that a
    // test can attach to the movie before showing it.
    auto load = [&](const char16_t* name) {
        auto* pic = static_cast<CSFQTPictureEx*>(CreateSFPictureEx(nullptr));
        pic->Create(u"", 0, RECT{0, 0, 23, 23}, &parent, 0);
        pic->Load(name, 0);
        pic->ShowWindow(0);
        return pic;
    };
    // Exactly 4,194,304 bytes of frames still count as small enough to keep. One more row makes
    // 1024 x 513 x 4 x 2 = 4,202,496 bytes, and the frames are no longer cached.
    EXPECT_EQ(QMovie::CacheAll, load(u"edge.gif")->GetMovie()->cacheMode());
    EXPECT_EQ(QMovie::CacheNone, load(u"over.gif")->GetMovie()->cacheMode());

    CSFQTPictureEx* pic = load(u"small.gif");
    QMovie* movie = pic->GetMovie();
    EXPECT_EQ(QMovie::CacheAll, movie->cacheMode());
    // Shown again once its file is gone, it still plays every frame, round after round.
    ASSERT_TRUE(QFile::remove(res.Path() + QStringLiteral("/small.gif")));
    std::vector<int> seen;
    // Connected before the picture is shown, so that frame 0 of the first round is recorded too.
    QObject::connect(movie, &QMovie::frameChanged, [&](int frame) { seen.push_back(frame); });
    pic->ShowWindow(1);
    // Each turn runs an event loop for about 5 ms, which lets the movie's timer fire. The loop
    // ends at 14 frames, two rounds of six and two more, or after 400 turns, so a movie that has
    // stopped fails the test instead of hanging it.
    for (int i = 0; i < 400 && seen.size() < 14; ++i) {
        QEventLoop wait;
        QTimer::singleShot(5, &wait, &QEventLoop::quit);
        wait.exec();
    }
    EXPECT_EQ(QMovie::Running, movie->state());
    ASSERT_GE(seen.size(), 14u);
    // The first eight numbers cover one whole round and the start of the next. A movie that had to
    // read its file again could not get past the wrap from 5 to 0.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1}), std::vector<int>(seen.begin(), seen.begin() + 8));
    EXPECT_FALSE(movie->currentPixmap().isNull());
}

struct MenuSink : ISFMenuEvent {
    void Menu_OnAction(int id) override { ids.push_back(id); }
    std::vector<int> ids;
};

TEST(Menu, LeftReleaseOnAnActionReportsItsId)
{
    MenuSink sink;
    CSFMenu* menu = CreateSFMenu(&sink);
    auto* q = static_cast<CSFQTMenu*>(menu);
    auto* action = static_cast<QAction*>(menu->AddAction(u"Properties", 1093));
    menu->AddSeparator();
    EXPECT_NE(nullptr, menu->AddMenu(u"More"));
    // The id travels as the action's data, and that is what the sink is expected to receive on a
    // click.
    EXPECT_EQ(1093, action->data().toInt());
    // An "&" in a text shows as written, not as a shortcut marker.
    auto* qa = static_cast<QAction*>(menu->AddAction(u"Q&A", 7));
    auto* sub = static_cast<QMenu*>(menu->AddMenu(u"R&D"));
    // Qt derives the icon text by removing shortcut markers and turning a doubled ampersand into
    // one. A raw "Q&A" would come out as "QA", so getting it back whole shows that the ampersand
    // was escaped in the action's text.
    EXPECT_EQ(QString("Q&A"), qa->iconText());
    EXPECT_EQ(QString("R&D"), sub->menuAction()->iconText());
    EXPECT_TRUE(QKeySequence::mnemonic(qa->text()).isEmpty());
    // The menu is shown and its events are handled first, because actionGeometry needs the items
    // to be laid out.
    menu->Popup(10, 10);
    QApplication::processEvents();
    QPoint inside = q->actionGeometry(action).center();
    QMouseEvent release(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(q, &release);
    EXPECT_EQ(std::vector<int>{1093}, sink.ids);
    // The same place with the right button must add nothing, so the list still has the one entry
    // from the left release.
    QMouseEvent right(QEvent::MouseButtonRelease, inside, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(q, &right);
    EXPECT_EQ(1u, sink.ids.size());
    // The menu has no parent that would delete it, so the test does, while the sink it was made
    // with still exists.
    delete q;
}

// Entry i of both lists comes from the same report, so they must always be filled together.
struct ScrollSink : ISFScrollAreaEvent {
    void OnChange(int id, unsigned int pos, unsigned int max) override { changes.push_back({pos, max}); ids.push_back(id); }
    std::vector<std::pair<unsigned int, unsigned int>> changes;
    std::vector<int> ids;
};

// Placed by Create: made alone, under its parent already, or under another.
class ScrollAreaMade : public ::testing::TestWithParam<int> {};

TEST_P(ScrollAreaMade, StepsReportsAndAnimation)
{
    QWidget parent, other;
    ScrollSink sink;
    // The test parameter is an index into this table: 0 for no parent, 1 for the final parent, 2
    // for another widget that Create has to take the area away from.
    QWidget* madeUnder[] = {nullptr, &parent, &other};
    CSFScrollArea* area = CreateSFScrollArea(&sink, madeUnder[GetParam()]);
    auto* q = static_cast<CSFQTScrollArea*>(area);
    // The size is right minus left here, 200 x 100. The next two numbers are the size of the
    // content, which GetUIWnd hands out as a widget.
    area->Create(WS_VISIBLE, RECT{0, 0, 200, 100}, 200, 1300, &parent, 44);
    EXPECT_EQ(QSize(200, 100), q->size());
    // A frameless part of its parent's window, not a window of its own.
    EXPECT_EQ(&parent, q->parentWidget());
    EXPECT_TRUE(other.children().isEmpty());
    EXPECT_FALSE(q->isWindow());
    EXPECT_FALSE(q->isHidden());
    EXPECT_EQ(Qt::WindowFlags(Qt::FramelessWindowHint), q->windowFlags());
    EXPECT_NE(nullptr, area->GetUIWnd());
    EXPECT_EQ(QSize(200, 1300), static_cast<QWidget*>(area->GetUIWnd())->minimumSize());
    area->SetRange(0, 1200, 30);
    // The content grows to 1400, yet the maximum reported below is still the 1200 given to
    // SetRange.
    area->ResizeScrollArea(200, 1400);
    area->SetEnableScrollBar(1);
    area->SetUPNextValue();  // at 0: nothing
    EXPECT_TRUE(sink.changes.empty());
    area->SetDownNextValue();
    ASSERT_EQ(1u, sink.changes.size());
    EXPECT_EQ(30u, sink.changes[0].first);
    // Every report carries the position and the maximum together, along with the id passed to
    // Create.
    EXPECT_EQ(1200u, sink.changes[0].second);
    EXPECT_EQ(44, sink.ids[0]);
    EXPECT_EQ(88, q->verticalScrollBar()->singleStep());  // kept step stays 30
    area->SetDownNextValue();
    EXPECT_EQ(60, q->verticalScrollBar()->value());
    area->SetValue(1200, false);
    area->SetDownNextValue();  // at the maximum: nothing
    EXPECT_EQ(1200, q->verticalScrollBar()->value());

    area->SrollToTop(0);
    area->SetValue(5000, true);
    ASSERT_NE(nullptr, q->GetAnimation());
    EXPECT_EQ(1000, q->GetAnimation()->duration());
    // The target of 5000 is cut to the maximum, so the animation ends at 1200 and not beyond the
    // range.
    EXPECT_EQ(1200, q->GetAnimation()->keyValueAt(1.0).toInt());
    q->GetAnimation()->stop();
    area->SetValue(1000, false);
    area->SetValue(5000, true);
    // The duration depends on the way to go: 1000 ms from the top, 800 ms for the last 200 units
    // from 1000 to 1200.
    EXPECT_EQ(800, q->GetAnimation()->duration());
    // Jumping to the end time applies the last value at once, so the test need not wait for the
    // animation.
    q->GetAnimation()->setCurrentTime(800);
    EXPECT_EQ(1200, q->verticalScrollBar()->value());
}

// Each value needs an entry in the madeUnder table of the test.
INSTANTIATE_TEST_SUITE_P(ScrollArea, ScrollAreaMade, ::testing::Values(0, 1, 2));

TEST(ScrollArea, WheelIsSwallowedWhenDisabled)
{
    QWidget parent;
    CSFScrollArea* area = CreateSFScrollArea(nullptr);
    auto* q = static_cast<CSFQTScrollArea*>(area);
    area->Create(WS_VISIBLE, RECT{0, 0, 200, 100}, 200, 1300, &parent, 1);
    // The range leaves room to scroll, so a bar still at 0 means that the wheel was ignored, not
    // that there was nowhere to go.
    area->SetRange(0, 1200, 30);
    area->SetEnableWheel(0);
    // An angle of -120 is one notch downwards. The event goes to the viewport, the widget through
    // which a Qt scroll area gets its wheel events.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(q->viewport(), &wheel);
    EXPECT_EQ(0, q->verticalScrollBar()->value());
}

TEST(TextBrowser, CreateTextAndState)
{
    QWidget parent;
    CSFStatic* browser = CreateSFTextBrowser(nullptr);
    auto* q = static_cast<CSFQTTextBrowser*>(browser);
    // Until Create assigns an id, the control reports -1 read as an unsigned number.
    EXPECT_EQ(0xFFFFFFFFu, q->GetControlID());
    browser->Create(u"<b>Privacy</b> policy", WS_VISIBLE, RECT{0, 0, 300, 200}, &parent, 9);
    EXPECT_EQ(9u, q->GetControlID());
    EXPECT_EQ(QSize(300, 200), q->size());
    // The text is taken as rich text, so the tags become formatting and do not appear in the plain
    // text.
    EXPECT_EQ(QStringLiteral("Privacy policy"), q->toPlainText());
    browser->SetStaticText(u"Agreement");
    EXPECT_EQ(QStringLiteral("Agreement"), q->toPlainText());
    browser->EnableWindow(0);
    EXPECT_FALSE(q->isEnabled());
    browser->SetContextMenu(0);
    EXPECT_EQ(Qt::NoContextMenu, q->contextMenuPolicy());
    EXPECT_EQ(1, browser->SetSkin());
}

}  // namespace
