// Caption dragging and title buttons of the dialog and the main window;
// centring; child and frame windows; the application style sheet.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <vector>

#include "support/MouseTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "widgets/SFQTChildWnd.h"
#include "widgets/SFQTDialog.h"
#include "widgets/SFQTFrame.h"
#include "widgets/SFQTMainWindow.h"

namespace {

// Stands in for the controller of both the dialog and the main window, counting close requests and
// hovers.
struct Sink : ISFDialogEvent {
    int OnInitDialog(int) override { return 1; }
    int Dlg_Close() override { ++closeRequests; return 1; }  // keep it open
    void OnDlgMouseHover() override { ++hovers; }
    int closeRequests = 0;
    int hovers = 0;
};

// Rectangles are given as x, y, width, height. A negative x counts from the right edge, so -40 in
// a window 400 wide puts the button at 360. The title is made 1000 wide to reach across both
// windows used here, and its height of 46 limits where a drag can begin.
DialogStyle SkinWithCloseButton()
{
    DialogStyle style;
    style.frameImage = u"frame.png";
    style.frameTopLeft = u"0,0,10,46";
    style.frameTop = u"10,0,1,46";
    style.closeButtonRect = u"-40,8,30,30";
    style.closeButtonNormal = u"0,0,30,30";
    style.closeButtonHover = u"0,0,30,30";
    style.closeButtonPressed = u"0,0,30,30";
    style.titleRect = u"0,0,1000,46";
    return style;
}

TEST(WindowMouse, DialogDragsByItsTitleAndClosesByItsButton)
{
    TestResources res;
    // The skin names this picture, so it has to be in the resource folder before SetSkin.
    res.Picture("frame.png", 160, 160);
    Sink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    auto* q = static_cast<CSFQTDialog*>(dlg);
    DialogStyle style = SkinWithCloseButton();
    dlg->SetSkin(&style);
    dlg->MoveWindow(100, 100, 400, 300);
    dlg->ShowWindow(1);
    QApplication::processEvents();

    QPoint start = q->pos();
    SendMouse(q, QEvent::MouseButtonPress, QPoint(50, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseMove, QPoint(80, 40), Qt::NoButton, Qt::LeftButton);
    // The window follows the pointer by the distance from the press: (80, 40) - (50, 20) = (30,
    // 20).
    EXPECT_EQ(start + QPoint(30, 20), q->pos());
    SendMouse(q, QEvent::MouseButtonRelease, QPoint(80, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_GT(sink.hovers, 0);

    // A press below the title does not drag.
    QPoint here = q->pos();
    // At y = 120 the press is below the 46 pixels of the title, so the move that follows must
    // leave the window where it is.
    SendMouse(q, QEvent::MouseButtonPress, QPoint(50, 120), Qt::LeftButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseMove, QPoint(90, 160), Qt::NoButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseButtonRelease, QPoint(90, 160), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(here, q->pos());

    QPoint close = q->GetTitleButtonRect(1).center();
    EXPECT_EQ(QRect(360, 8, 30, 30), q->GetTitleButtonRect(1));
    SendMouse(q, QEvent::MouseButtonPress, close, Qt::LeftButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseButtonRelease, close, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(0, sink.closeRequests);  // the close is queued
    // The close request waits in the event queue, so the sink hears of it only when events are
    // handled. This lets the mouse handler finish before the dialog might go away.
    QApplication::processEvents();
    EXPECT_EQ(1, sink.closeRequests);
    EXPECT_TRUE(q->isVisible());  // refused by the controller
    DestroySFDialog(dlg);
}

TEST(WindowMouse, MaximisedMainWindowDoesNotDrag)
{
    TestResources res;
    res.Picture("frame.png", 160, 160);
    Sink sink;
    // Declared after the sink and so destroyed before it, which keeps the sink valid for the
    // window's whole life.
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    auto* q = static_cast<CSFQTMainWindow*>(win.get());
    DialogStyle style = SkinWithCloseButton();
    win->SetSkin(&style);
    win->MoveWindow(50, 60, 500, 400);
    win->ShowWindow(1);
    QApplication::processEvents();
    win->MacShowMaximize(true);
    // Read after maximising, because that may itself move the window.
    QPoint maxPos = q->pos();
    SendMouse(q, QEvent::MouseButtonPress, QPoint(50, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseMove, QPoint(90, 50), Qt::NoButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseButtonRelease, QPoint(90, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(maxPos, q->pos());
    win->MacShowMaximize(false);
    QPoint restored = q->pos();
    SendMouse(q, QEvent::MouseButtonPress, QPoint(50, 20), Qt::LeftButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseMove, QPoint(90, 50), Qt::NoButton, Qt::LeftButton);
    SendMouse(q, QEvent::MouseButtonRelease, QPoint(90, 50), Qt::LeftButton, Qt::NoButton);
    // The same press and move as before now shift the window by (90, 50) - (50, 20) = (40, 30), so
    // it was the maximised state that held it.
    EXPECT_EQ(restored + QPoint(40, 30), q->pos());
}

TEST(WindowMouse, CentringUsesTheAvailableArea)
{
    Sink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    auto* q = static_cast<CSFQTDialog*>(dlg);
    dlg->MoveWindow(0, 0, 300, 200);
    dlg->CenterWindow(nullptr);
    QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    // The area's own left and top are added, since a panel or menu bar may push it away from the
    // origin. For an area of 1920 x 1040 at (0, 0) this gives ((1920 - 300) / 2, (1040 - 200) / 2)
    // = (810, 420).
    EXPECT_EQ(QPoint(a.left() + (a.width() - 300) / 2, a.top() + (a.height() - 200) / 2), q->pos());
    // With the last argument at 1 the zero width and height are ignored and only the position
    // changes.
    EXPECT_EQ(1, dlg->SetDlgWindowPos(nullptr, 5, 6, 0, 0, 1));  // keep the size
    EXPECT_EQ(QRect(5, 6, 300, 200), q->geometry());
    dlg->ModifyDlgStyleEx(0, Qt::WindowStaysOnTopHint, 0);
    EXPECT_TRUE(q->windowFlags() & Qt::WindowStaysOnTopHint);
    DestroySFDialog(dlg);
}

struct ChildSink : ISFChildWndEvent {};
struct FrameSink : ISFFrameEvent {
    void OnFrameCreate() override {}
};

TEST(WindowMouse, ChildAndFrameWindowsAreMinimal)
{
    ChildSink childSink;
    CSFChildWnd* child = CreateSFChildWnd(&childSink);
    EXPECT_EQ(child, childSink.GetUIWnd());  // the facade, not the widget
    EXPECT_EQ(1, child->Create(0, "Gerät", 0));
    // The title comes in as UTF-8 bytes, so the check uses a letter outside ASCII, which a wrong
    // decoding would garble.
    EXPECT_EQ(QString::fromUtf8("Gerät"), static_cast<CSFQTChildWnd*>(child)->windowTitle());
    // This window was given no parent, so the test deletes it. The frame below is created under a
    // parent that deletes it.
    delete static_cast<CSFQTChildWnd*>(child);

    QWidget parent;
    FrameSink frameSink;
    CSFFrameWnd* frame = CreateSFFrameWnd(&frameSink);
    EXPECT_EQ(frame, frameSink.GetUIWnd());
    frame->Create(nullptr, u"Frame", 0, RECT{10, 10, 109, 59}, &parent, nullptr, 0, nullptr);
    // The size is right minus left: 109 - 10 = 99 by 59 - 10 = 49.
    EXPECT_EQ(QSize(99, 49), static_cast<CSFQTFrame*>(frame)->size());
    EXPECT_EQ(nullptr, frame->CreateChildWnd(nullptr));
}

TEST(WindowMouse, StyleSheetIsReadWhenTheApplicationIsSet)
{
    QTemporaryDir dir;
    QString css = dir.path() + QStringLiteral("/StyleSheet.css");
    QFile f(css);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("QLabel#probe { color: #123456; }");
    // Closing writes the buffered text out, so that the file is complete when the style sheet is
    // read.
    f.close();
    // The application object is shared by the tests of this program, so its style sheet is kept
    // here and put back at the end.
    QString before = qApp->styleSheet();
    SetSFStyleSheet(css.toStdU16String().c_str());  // no application yet: only stored
    EXPECT_EQ(before, qApp->styleSheet());
    // Before the application is handed over: no folder, no screen.
    EXPECT_TRUE(GetAppDirPath().empty());
    EXPECT_EQ(0, GetSFScreenRect().right);
    // Handing over the application changes the current folder to the program's own, so the old one
    // is kept and restored last.
    QString cwd = QDir::currentPath();
    SetSFApplication(qApp);
    EXPECT_EQ(QCoreApplication::applicationDirPath(), QDir::currentPath());
    EXPECT_FALSE(GetAppDirPath().empty());
    RECT screen = GetSFScreenRect();
    EXPECT_GT(screen.right, 0);
    SetSFStyleSheet(css.toStdU16String().c_str());
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#123456")));
    // A file that cannot be read must leave the earlier style sheet in force instead of clearing
    // it.
    SetSFStyleSheet(u"/nonexistent/StyleSheet.css");  // unchanged
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#123456")));
    qApp->setStyleSheet(before);
    // Goes back to the state the test began in, where the folder was empty and the screen
    // rectangle zero.
    SetSFApplication(nullptr);
    QDir::setCurrent(cwd);
}

}  // namespace
