// The main window: timers, keys, maximise, cancel route, menus, frame.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "support/WidgetTestSupport.h"
#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTMainWindow.h"

namespace {

// Stands in for the controller: the window calls these handlers and they append what they were
// given, so a test drives the window and then reads the lists. The calls list keeps the order of
// the lifecycle calls.
struct FrameSink : ISFDialogEvent {
    SF_BEGIN_MSG_MAP(FrameSink)
    SF_ON_UIMESSAGE(1117, OnDeviceNotice)
    SF_END_MSG_MAP()

    int OnInitDialog(int fromCreate) override { calls.push_back("init"); return 1; }
    void Dlg_OnOK() override { calls.push_back("ok"); }
    void Dlg_OnCancel() override { calls.push_back("cancel"); }
    // The answer decides whether the window closes: nonzero keeps it open, zero lets it go.
    int Dlg_Close() override { calls.push_back("close?"); return refuse; }
    void Dlg_Destroy() override { calls.push_back("destroy"); }
    void OnDlgSize(unsigned int, int& w, int& h) override { sizes.push_back(QSize(w, h)); }
    void OnDlgTimer(unsigned int id) override { timers.push_back(id); }
    void OnDlgKeyDown(unsigned int m, unsigned int k) override { keys.push_back({m, k}); }
    void OnMacMenu(unsigned int id) override { menus.push_back(id); }
    void OnDeviceNotice(uintptr_t value, uintptr_t id) { notices.push_back(value); }

    int refuse = 0;
    std::vector<std::string> calls;
    std::vector<QSize> sizes;
    std::vector<unsigned int> timers, menus;
    std::vector<std::pair<unsigned int, unsigned int>> keys;
    std::vector<uintptr_t> notices;
};

// The cast is unchecked, so d must come from CreateSFMainWindow, as it does throughout these
// tests. Names such as Qt::Key_F1 still find the toolkit's namespace, since lookup before ::
// ignores functions.
CSFQTMainWindow* Qt(CSFDialog* d)
{
    return static_cast<CSFQTMainWindow*>(d);
}

TEST(MainWindow, TimerStartsAgainAfterKill)
{
    // Declared before the window in these tests, so it is destroyed after the window that reports
    // to it.
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    unsigned int first = win->SetDlgTimer(3, 50);
    EXPECT_NE(0u, first);
    // Setting a timer that is already running returns the same number; after the kill, a second
    // kill finds nothing and returns 0.
    EXPECT_EQ(first, win->SetDlgTimer(3, 50));
    EXPECT_EQ(1, win->KillDlgTimer(3));
    EXPECT_EQ(0, win->KillDlgTimer(3));
    unsigned int again = win->SetDlgTimer(3, 50);
    EXPECT_NE(0u, again);
    // The tick is made by hand, so the test need not wait 50 ms. It carries the number SetDlgTimer
    // returned, and the window must turn that back into the caller's id 3.
    QTimerEvent tick(static_cast<int>(again));
    QApplication::sendEvent(Qt(win.get()), &tick);
    EXPECT_EQ(std::vector<unsigned int>{3}, sink.timers);
}

TEST(MainWindow, KeysPassWithTheirOwnCodes)
{
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    // m is the modifier reported with the key: 18 for Alt, 17 for Control, 16 for Shift, 0 for
    // none. Control with Shift gives 17, so Control takes precedence.
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        unsigned int m, k;
    } cases[] = {{Qt::Key_F1, Qt::NoModifier, 0, 112},
                 {Qt::Key_Escape, Qt::NoModifier, 0, 27},
                 {Qt::Key_F4, Qt::AltModifier, 18, 115},
                 {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 17, static_cast<unsigned int>(Qt::Key_A)},
                 {Qt::Key_B, Qt::ShiftModifier, 16, static_cast<unsigned int>(Qt::Key_B)}};
    for (const Case& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(Qt(win.get()), &e);
        EXPECT_EQ(c.m, sink.keys.back().first);
        EXPECT_EQ(c.k, sink.keys.back().second);
    }
}

TEST(MainWindow, MaximiseTwiceRestores)
{
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    win->MoveWindow(10, 20, 300, 200);
    QRect before = Qt(win.get())->geometry();
    // The argument is true both times: the second call on a maximised window restores the earlier
    // geometry instead of leaving it maximised.
    win->MacShowMaximize(true);
    EXPECT_EQ(1, win->IsDlgZoomed());
    EXPECT_NE(before, Qt(win.get())->geometry());
    win->MacShowMaximize(true);
    EXPECT_EQ(0, win->IsDlgZoomed());
    EXPECT_EQ(before, Qt(win.get())->geometry());
}

TEST(MainWindow, CancelRouteClosesThroughTheController)
{
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    win->Create(u"Quillon", nullptr);
    EXPECT_EQ("init", sink.calls.back());
    win->ShowWindow(1);
    sink.refuse = 1;
    // Message 16 reaches Dlg_OnCancel at once, while Dlg_Close is asked later from the event
    // queue. That is why the last call is still "cancel" here and becomes "close?" after
    // processEvents.
    win->SendDlgMessage(16, 0, 0);
    EXPECT_EQ(nullptr, sink.GetUIWnd());
    EXPECT_EQ("cancel", sink.calls.back());
    QApplication::processEvents();  // the queued close
    EXPECT_EQ("close?", sink.calls.back());
    EXPECT_TRUE(Qt(win.get())->isVisible());
    sink.refuse = 0;
    win->MFCCancel();
    QApplication::processEvents();
    EXPECT_FALSE(Qt(win.get())->isVisible());
    EXPECT_EQ(-1, win->DoModalDlg());
}

TEST(MainWindow, UIMessagesAndCommandsReachTheController)
{
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    int record = 0;
    // Posting just queues the message; sendPostedEvents delivers it, and the sink's message map
    // then routes 1117 to OnDeviceNotice with the address of record intact.
    PostSFUIMessage(Qt(win.get()), 1117, reinterpret_cast<uintptr_t>(&record));
    QApplication::sendPostedEvents(nullptr, 0);
    ASSERT_EQ(1u, sink.notices.size());
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&record), sink.notices[0]);
    // Message 273 with a last argument of 1 ends in Dlg_OnOK. It is sent directly, so no event
    // processing is needed before the check.
    CSFCustomEvent ok(273, 0, 0, 1);
    QApplication::sendEvent(Qt(win.get()), &ok);
    EXPECT_EQ("ok", sink.calls.back());
}

TEST(MainWindow, MenuActionsReportTheirIds)
{
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    // The last argument ties an action to its menu: About joins menu 1, while 99 was never added,
    // which leaves one menu with one action.
    win->AddMenuMac(u"Help", 1);
    win->AddMenuAction(u"About", 1093, 1);
    win->AddMenuAction(u"Lost", 5, 99);  // unregistered menu: ignored
    QList<QMenu*> menus = Qt(win.get())->menuBar()->findChildren<QMenu*>();
    ASSERT_EQ(1, menus.size());
    ASSERT_EQ(1, menus[0]->actions().size());
    menus[0]->actions()[0]->trigger();
    EXPECT_EQ(std::vector<unsigned int>{1093}, sink.menus);
}

TEST(MainWindow, FrameIsCutOrComposedAndReported)
{
    TestResources res;
    res.Picture("main_frame.png", 200, 150);
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    DialogStyle style;
    style.frameImage = u"main_frame.png";
    style.backgroundColor = u"F4F6FA";
    style.frameTopLeft = u"0,0,10,60";
    style.frameTop = u"10,0,1,60";
    style.frameTopRight = u"190,0,10,60";
    // A negative x counts from the right edge of the window: at a width of 500 the close button
    // starts at 500 - 40 = 460, the value checked at the end.
    style.closeButtonRect = u"-40,10,30,30";
    style.closeButtonNormal = u"0,0,30,30";
    style.titleRect = u"0,0,1000,60";
    win->SetSkin(&style);
    // 150x100 is smaller than the 200x150 picture and 500x300 is larger, so both ways of making
    // the frame are used. The back buffer must have the window's size in either case.
    win->MoveWindow(0, 0, 150, 100);
    win->ShowWindow(1);
    QApplication::processEvents();
    EXPECT_EQ(QSize(150, 100), Qt(win.get())->GetBackBuffer().size());
    // No events are processed after this move, so the new buffer and the size report must be ready
    // when MoveWindow returns.
    win->MoveWindow(0, 0, 500, 300);
    EXPECT_EQ(QSize(500, 300), Qt(win.get())->GetBackBuffer().size());
    EXPECT_EQ(QSize(500, 300), sink.sizes.back());
    EXPECT_EQ(460, Qt(win.get())->GetTitleButtonRect(1).x());
}

TEST(MainWindow, WithoutFrameNothingIsReportedOnResize)
{
    // SetSkin is not called here, so there is no frame picture: resizing, before or after showing,
    // builds no back buffer and sends no OnDlgSize.
    FrameSink sink;
    std::unique_ptr<CSFDialog> win(CreateSFMainWindow(&sink, nullptr));
    win->MoveWindow(0, 0, 400, 300);
    win->ShowWindow(1);
    win->MoveWindow(0, 0, 420, 320);
    EXPECT_TRUE(sink.sizes.empty());
    EXPECT_TRUE(Qt(win.get())->GetBackBuffer().isNull());
}

}  // namespace
