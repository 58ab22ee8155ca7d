// Views, group boxes, child and frame windows, layouts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <vector>

#include "support/WidgetTestSupport.h"

#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTGridLayout.h"
#include "widgets/SFQTGroupBox.h"
#include "widgets/SFQTHBoxLayout.h"
#include "widgets/SFQTVBoxLayout.h"
#include "widgets/SFQTView.h"

namespace {

// Records the calls of a view in order, so tests can ask what came first or last. Commands come in
// through the message map, which sends 1001 to OnSearch, and the other reports come in through the
// overridden methods. The view still reports while it is being destroyed, so a sink must live
// longer than its view.
struct PageSink : ISFViewEvent {
    SF_BEGIN_MSG_MAP(PageSink)
    SF_ON_COMMAND(1001, OnSearch)
    SF_END_MSG_MAP()

    int OnCreate() override { calls.push_back("create"); return 0; }
    void OnDestroy() override { calls.push_back("destroy"); }
    void OnSize(unsigned int, int w, int h) override { calls.push_back("size"); width = w; height = h; }
    void OnLButtonDown(unsigned int, POINT p) override { calls.push_back("down"); press = p; }
    void OnLButtonDblClk(unsigned int, POINT) override { calls.push_back("dblclk"); }
    void OnSearch() { calls.push_back("map:1001"); }

    std::vector<std::string> calls;
    int width = 0, height = 0;
    POINT press{};
};

// The facade and the widget are two bases of CSFQTView, so the way from one to the other leads
// through that class. The address may change in the cast, and only the converted pointer can be
// compared with what GetUIWnd returns.
QWidget* QtOf(CSFView* view)
{
    return static_cast<CSFQTView*>(view);
}

TEST(View, CreatePlacesShowsAndReports)
{
    PageSink sink;  // outlives the view
    QWidget parent;
    CSFView* view = CreateSFView(&sink);
    ASSERT_NE(nullptr, view);
    // The sink knows its widget as soon as the view is made, before Create is called.
    EXPECT_EQ(QtOf(view), sink.GetUIWnd());
    EXPECT_EQ(QtOf(view), view->GetUIWnd());
    EXPECT_EQ(1, view->Create(nullptr, u"page", WS_VISIBLE, RECT{10, 10, 109, 59}, &parent, 77));
    // Both edges belong to the rectangle: 109 - 10 + 1 = 100 wide and 59 - 10 + 1 = 50 high.
    EXPECT_EQ(QRect(10, 10, 100, 50), QtOf(view)->geometry());
    EXPECT_EQ(&parent, QtOf(view)->parentWidget());
    // The create report has to come before any size report that placing the view may cause.
    EXPECT_EQ("create", sink.calls.front());
    // A child counts as visible only once its parent is shown, so isShow is asked after this.
    parent.show();
    EXPECT_EQ(1, view->isShow());

    RECT client{};
    view->GetViewClientRect(&client);
    // The client rectangle names the last pixel, so a width of 100 gives a right edge of 99.
    EXPECT_EQ(99, client.right);
    EXPECT_EQ(49, client.bottom);

    // This form takes a width and a height, not edges, so nothing is added: 200 x 80.
    view->MoveWindow(0, 0, 200, 80);
    EXPECT_EQ(QSize(200, 80), QtOf(view)->size());
    EXPECT_EQ(200, sink.width);
    EXPECT_TRUE(QtOf(view)->isVisible());
}

TEST(View, HiddenWithoutTheVisibleBitAndGoneWithItsParent)
{
    PageSink sink;
    {
        // The inner scope destroys the parent, and the view with it, while the sink is still there
        // to hear of it.
        QWidget parent;
        CSFView* view = CreateSFView(&sink);
        // The style has no WS_VISIBLE, so showing the parent later must not bring the view up.
        view->Create(nullptr, u"", 0, RECT{0, 0, 9, 9}, &parent, 1);
        parent.show();
        EXPECT_EQ(0, view->isShow());
        DestroySFView(view);  // stays until the parent goes
        EXPECT_EQ(0, std::count(sink.calls.begin(), sink.calls.end(), "destroy"));
    }
    EXPECT_EQ("destroy", sink.calls.back());
    // The sink is cut loose when the view dies, so it does not keep a pointer to a deleted widget.
    EXPECT_EQ(nullptr, sink.GetUIWnd());
}

TEST(View, MouseReportsGoToTheSink)
{
    PageSink sink;  // outlives the view
    QWidget parent;
    CSFView* view = CreateSFView(&sink);
    view->Create(nullptr, u"", WS_VISIBLE, RECT{20, 30, 119, 129}, &parent, 1);
    QWidget* w = QtOf(view);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The view's corner is at (20, 30), so a press at (5, 6) inside it is reported as (25, 36).
    EXPECT_EQ(25, sink.press.x);  // parent coordinates
    EXPECT_EQ(36, sink.press.y);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 6), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dbl);
    EXPECT_EQ("dblclk", sink.calls.back());
}

TEST(View, CommandsReachTheMapButNeverCloseAnything)
{
    PageSink sink;  // outlives the view
    QWidget parent;
    CSFView* view = CreateSFView(&sink);
    view->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 99, 99}, &parent, 1);
    QPushButton child(QtOf(view));
    // The command is sent on behalf of the button, and it is the button's parent, the view, that
    // looks it up in the sink's map.
    SendSFCommandToParent(&child, 1001);
    EXPECT_EQ("map:1001", sink.calls.back());
    size_t before = sink.calls.size();
    // 1 and 2 have no entry in the map and must cause no other call either, so the number of
    // recorded calls stays the same.
    SendSFCommandToParent(&child, 1);
    SendSFCommandToParent(&child, 2);
    EXPECT_EQ(before, sink.calls.size());
    CSFCustomEvent stray(273, 0, 0, 1001);
    QApplication::sendEvent(QtOf(view), &stray);
    EXPECT_EQ("map:1001", sink.calls.back());
}

TEST(View, ColoursFramesAndCorners)
{
    QWidget parent;
    CSFView* view = CreateSFView(nullptr);
    auto* qv = static_cast<CSFQTView*>(view);
    view->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 39, 39}, &parent, 1);
    view->SetBGClr(-1);
    EXPECT_EQ(0, qv->GetBackgroundColor().alpha());
    view->SetBGClr(0x00FF0000);
    // The lowest byte is red and the third is blue, the reverse of QColor's order, so 0x00FF0000
    // is pure blue.
    EXPECT_EQ(QColor(0, 0, 255, 255), qv->GetBackgroundColor());
    view->SetFrameClr(0x0000FF, 5);
    view->SetRoundCornerRadius(8);
    // The view is resized after the radius is set, so the mask checked below has to fit the new 60
    // x 60 size.
    view->MoveWindow(0, 0, 60, 60);
    parent.show();
    QImage shot = qv->grab().toImage();
    // Row 30 is half way down, clear of the rounded corners. At x = 0 the frame's red shows and at
    // x = 2 already the background, although 5 was passed along with the frame colour.
    EXPECT_EQ(QColor(255, 0, 0), QColor(shot.pixel(0, 30)));  // one-pixel frame on the edge
    EXPECT_EQ(QColor(0, 0, 255), QColor(shot.pixel(2, 30)));
    EXPECT_FALSE(qv->mask().isEmpty());
    EXPECT_FALSE(qv->mask().contains(QPoint(0, 0)));  // rounded corner cut away
}

// A parent that paints green and keeps what it was asked to paint.
struct PaintedParent : QWidget {
    void paintEvent(QPaintEvent* e) override
    {
        // Regions add up over several paint events until a test clears them.
        painted += e->region();
        QPainter(this).fillRect(rect(), QColor(0, 200, 0));
    }
    QRegion painted;
};

TEST(View, WhatAViewCoversIsNotPaintedUnderIt)
{
    TestResources res;
    res.Picture(QStringLiteral("plain.png"), 4, 4);
    // Opaque but for one see-through pixel, away from the middle.
    QImage holed(4, 4, QImage::Format_ARGB32);
    holed.fill(QColor(40, 90, 200));
    holed.setPixel(0, 0, qRgba(0, 0, 0, 0));
    holed.save(res.Path() + QStringLiteral("/holed.png"), "PNG");

    struct Case {
        const char* name;
        int colour;             // as SetBGClr takes it; the top byte is transparency
        const char16_t* image;  // background picture, or none
        bool coversParent;
        QColor seen;            // at the view's middle
    };
    // A colour of 0x00204080 reads as red 0x80, green 0x40, blue 0x20. With 0x80 in the top byte
    // about half of the parent's green shows through: red 128 x 127 / 255 is about 64 (0x40), and
    // green 64 x 127 / 255 + 200 x 128 / 255 is about 132 (0x84). One see-through pixel is enough
    // for a picture not to count as covering the parent.
    const Case cases[] = {
        {"opaque colour", 0x00204080, nullptr, true, QColor(0x80, 0x40, 0x20)},
        {"half transparent colour", static_cast<int>(0x80204080u), nullptr, false, QColor(0x40, 0x84, 0x10)},
        {"transparent", -1, nullptr, false, QColor(0, 200, 0)},
        {"picture without alpha", 0x00204080, u"plain.png", true, QColor(40, 90, 200)},
        {"picture with a see-through pixel", 0x00204080, u"holed.png", false, QColor(40, 90, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PaintedParent parent;
        parent.resize(80, 60);
        CSFView* view = CreateSFView(nullptr);
        auto* qv = static_cast<CSFQTView*>(view);
        view->Create(nullptr, u"", WS_VISIBLE, RECT{10, 10, 49, 39}, &parent, 1);
        view->SetBGClr(c.colour);
        if (c.image)
            view->SetBackground(c.image);
        parent.show();
        QApplication::processEvents();
        // Cleared after the first showing, which paints everything, so that only the repaint asked
        // for by update() is counted.
        parent.painted = QRegion();
        qv->update();
        QApplication::processEvents();
        // Qt leaves out the parent under a child that declares itself opaque. A view that claimed
        // this while partly transparent would show stale pixels, and one that never claimed it
        // would cost a parent repaint each time.
        EXPECT_EQ(!c.coversParent, parent.painted.intersects(qv->geometry()));
        const QImage shot = parent.grab().toImage();
        // The view covers (10, 10) to (49, 39), so (30, 25) is its middle.
        const QColor mid(shot.pixel(30, 25));
        // Blending rounds, so a difference of up to 2 in a channel is accepted.
        EXPECT_NEAR(c.seen.red(), mid.red(), 2);
        EXPECT_NEAR(c.seen.green(), mid.green(), 2);
        EXPECT_NEAR(c.seen.blue(), mid.blue(), 2);
    }
}

// A view draws the same with and without the focus: the focus passing
// through it (a hidden field hands it on) redraws nothing, unless a style
// sheet draws the view.
TEST(View, TheFocusPassingThroughRedrawsNothing)
{
    struct Case {
        const char* name;
        QString sheet;
        bool redrawn;
    };
    const Case cases[] = {
        {"drawn by the view", QString(), false},
        {"drawn by a style sheet", QStringLiteral("CSFQTView{background:#102030}CSFQTView:focus{background:#405060}"),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        parent.resize(120, 60);
        CSFView* view = CreateSFView(nullptr);
        auto* qv = static_cast<CSFQTView*>(view);
        view->Create(nullptr, u"", WS_VISIBLE, RECT{0, 0, 59, 39}, &parent, 1);
        view->SetBGClr(0x00204080);
        qv->setStyleSheet(c.sheet);
        // A subclass of QWidget draws a style sheet's background only with this attribute set, so
        // it is switched on just for the case that has a sheet.
        qv->setAttribute(Qt::WA_StyledBackground, !c.sheet.isEmpty());
        auto* other = new QLineEdit(&parent);
        other->setGeometry(70, 0, 40, 20);
        parent.show();
        // Only widgets in the active window get the keyboard focus, so without this the moves
        // below would have no effect.
        QApplication::setActiveWindow(&parent);
        other->setFocus();
        QApplication::processEvents();
        PaintCounter count;
        // Taking the picture paints the view, so it is done before the counter is installed, and
        // the second picture only after the counter is removed.
        const QImage before = qv->grab().toImage();
        qv->installEventFilter(&count);
        qv->setFocus();
        QApplication::processEvents();
        // Shows that the focus really arrived. Otherwise a count of zero paints would prove
        // nothing.
        ASSERT_TRUE(qv->hasFocus());
        other->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(other->hasFocus());
        EXPECT_EQ(c.redrawn, count.paints > 0);
        qv->removeEventFilter(&count);
        EXPECT_EQ(before, qv->grab().toImage());
    }
}

TEST(View, CellPlacementRows)
{
    CSFQTView view;
    // The widgets are made without a parent. The view takes them over when they are added, as the
    // last check shows, and deletes them with itself.
    auto make = [](int w) {
        auto* x = new QWidget;
        x->resize(w, 20);
        return x;
    };
    view.SetNextTop(7);
    QWidget* e1 = make(50);
    view.AddEdit(e1);
    EXPECT_EQ(QPoint(5, 7), e1->pos());
    QWidget* c1 = make(100);
    QWidget* c2 = make(100);
    view.AddCombo(c1);
    view.AddCombo(c2);
    // The combo's width is set to 120 whatever it was before. The next one starts at 124, four
    // pixels after the first ends.
    EXPECT_EQ(QRect(0, 7, 120, 20), c1->geometry());
    EXPECT_EQ(124, c2->x());
    QWidget* e2 = make(50);
    view.AddEdit(e2);
    // 130 lies within the width of the second combo, so an edit's x does not run on from the
    // combos placed before it.
    EXPECT_EQ(130, e2->x());
    QWidget* b1 = make(30);
    QWidget* b2 = make(30);
    view.AddButton(b1);
    view.AddButton(b2);
    EXPECT_EQ(10, b1->x());
    // The first button covers 10 to 39, its last pixel being 10 + 29. The gap of 10 is counted
    // from that pixel, which gives 49.
    EXPECT_EQ(10 + 29 + 10, b2->x());
    view.SetFixedButtonLeft(40);
    QWidget* b3 = make(30);
    view.AddButton(b3);
    // With a fixed left edge the button ignores the ones before it; in a row it would have come to
    // 49 + 29 + 10 = 88.
    EXPECT_EQ(40, b3->x());
    EXPECT_EQ(&view, b3->parentWidget());
}

TEST(GroupBox, GeometryAndInertOperations)
{
    QWidget parent;
    CSFGroupBox* box = CreateSFGroupBox(nullptr);
    auto* q = static_cast<CSFQTGroupBox*>(box);
    box->Create(u"Zones", WS_VISIBLE, RECT{10, 10, 109, 59}, &parent, 3);
    // The group box reads the rectangle the opposite way round from the picture control: Create
    // takes right minus left, and MoveWindow adds the one for the last pixel.
    EXPECT_EQ(QSize(99, 49), q->size());
    EXPECT_EQ(QStringLiteral("Zones"), q->title());
    RECT r{10, 10, 109, 59};
    box->MoveWindow(&r);
    EXPECT_EQ(QSize(100, 50), q->size());
    box->SetWindowTextW(u"Other");
    EXPECT_EQ(QStringLiteral("Zones"), q->title());
    // Filled with a value of its own, so that a write into the buffer would be noticed although
    // the call answers -1.
    char16_t buf[4] = {7, 7, 7, 7};
    EXPECT_EQ(-1, box->GetWindowTextW(buf, 4));
    EXPECT_EQ(7, buf[0]);
}

TEST(Layouts, ViewTakesTheQtLayoutBehindTheFacade)
{
    CSFQTView view;
    CSFVBoxLayout* vbox = CreateSFVBoxLayout(nullptr);
    CSFHBoxLayout* hbox = CreateSFHBoxLayout(nullptr);
    CSFGridLayout* grid = CreateSFGridLayout(nullptr);
    vbox->Create(nullptr, 1);
    grid->SetHorizontalSpacing(3);
    vbox->AddHBoxLayout(hbox, 1);
    vbox->AddGridLayout(grid, 2);
    vbox->AddButton(nullptr, 0, Qt::AlignLeft);  // null widget: nothing added
    view.SetVBoxLayout(nullptr);
    EXPECT_EQ(nullptr, view.layout());
    view.SetVBoxLayout(vbox);
    // The facade pointer is first cast to the class that is also a Qt layout, then to QLayout, so
    // that the addresses can be compared.
    EXPECT_EQ(static_cast<QLayout*>(static_cast<CSFQTVBoxLayout*>(vbox)), view.layout());
    // Only the row and the grid are counted, since the null button left no empty item behind.
    EXPECT_EQ(2, view.layout()->count());
    EXPECT_EQ(3, static_cast<CSFQTGridLayout*>(grid)->horizontalSpacing());
}

}  // namespace
