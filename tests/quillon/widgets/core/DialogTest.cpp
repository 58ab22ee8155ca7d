// The skinned dialog: modal results, closing, timers, keys, skin layout.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>
#include <vector>

#include "support/WidgetTestSupport.h"
#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTDialog.h"

namespace {

struct DlgSink : ISFDialogEvent {
    SF_BEGIN_MSG_MAP(DlgSink)
    SF_ON_COMMAND(1500, OnApply)
    SF_END_MSG_MAP()

    int OnInitDialog(int fromCreate) override { calls.push_back(fromCreate ? "init:1" : "init:0"); return 1; }
    void Dlg_OnOK() override { calls.push_back("ok"); }
    void Dlg_OnCancel() override { calls.push_back("cancel"); }
    int Dlg_Close() override { calls.push_back("close?"); return refuseClose; }
    void Dlg_Destroy() override { calls.push_back("destroy"); }
    void OnDlgSize(unsigned int, int& w, int& h) override { sizes.push_back(QSize(w, h)); }
    void OnDlgTimer(unsigned int id) override { timerIds.push_back(id); }
    void OnDlgKeyDown(unsigned int m, unsigned int k) override { keys.push_back({m, k}); }
    void OnDlgFileDrop(const char16_t* path) override { drops.push_back(path); }
    void OnApply() { calls.push_back("map:1500"); }

    int refuseClose = 0;
    std::vector<std::string> calls;
    std::vector<QSize> sizes;
    std::vector<unsigned int> timerIds;
    std::vector<std::pair<unsigned int, unsigned int>> keys;
    std::vector<std::u16string> drops;
};

CSFQTDialog* Qt(CSFDialog* d)
{
    return static_cast<CSFQTDialog*>(d);
}

TEST(Dialog, ModalResults)
{
    struct Case {
        const char* name;
        std::function<void(CSFQTDialog*)> end;
        int expected;
    } cases[] = {
        {"accept", [](CSFQTDialog* d) { d->MFCOK(); }, 1},
        {"reject", [](CSFQTDialog* d) { d->MFCCancel(); }, 2},
        {"close slot", [](CSFQTDialog* d) { d->close(); }, 2},
        {"done 5", [](CSFQTDialog* d) { d->done(5); }, 5},
        {"message 16", [](CSFQTDialog* d) { d->SendDlgMessage(16, 0, 0); }, 2},
        {"command 1", [](CSFQTDialog* d) { CSFCustomEvent e(273, 0, 0, 1); QApplication::sendEvent(d, &e); }, 1},
        {"command 2", [](CSFQTDialog* d) { CSFCustomEvent e(273, 0, 0, 2); QApplication::sendEvent(d, &e); }, 2},
    };
    for (const Case& k : cases) {
        DlgSink sink;
        CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
        CSFQTDialog* q = Qt(dlg);
        WhenModalShown([&](QWidget*) { k.end(q); });
        EXPECT_EQ(k.expected, dlg->DoModalDlg()) << k.name;
        EXPECT_EQ("init:0", sink.calls.front()) << k.name;
        DestroySFDialog(dlg);
        EXPECT_EQ("destroy", sink.calls.back());
        EXPECT_EQ(nullptr, sink.GetUIWnd());
    }
}

TEST(Dialog, CloseIsRefusedByTheController)
{
    DlgSink sink;
    sink.refuseClose = 1;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    dlg->ShowWindow(1);
    Qt(dlg)->close();
    EXPECT_TRUE(Qt(dlg)->isVisible());
    sink.refuseClose = 0;
    Qt(dlg)->close();
    EXPECT_FALSE(Qt(dlg)->isVisible());
    // A close only hides: no cancel report.
    EXPECT_EQ(0, std::count(sink.calls.begin(), sink.calls.end(), "cancel"));
    DestroySFDialog(dlg);
}

TEST(Dialog, MapEntryThenAcceptForCommands)
{
    DlgSink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    dlg->ShowWindow(1);
    auto* child = new QPushButton(Qt(dlg));  // owned by the dialog
    SendSFCommandToParent(child, 1500);
    EXPECT_EQ("map:1500", sink.calls.back());
    EXPECT_TRUE(Qt(dlg)->isVisible());
    SendSFCommandToParent(child, 1);
    EXPECT_EQ("ok", sink.calls.back());
    EXPECT_FALSE(Qt(dlg)->isVisible());
    DestroySFDialog(dlg);
}

TEST(Dialog, TimersAreKeptByTheCallersId)
{
    DlgSink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    unsigned int first = dlg->SetDlgTimer(7, 10);
    EXPECT_NE(0u, first);
    EXPECT_EQ(first, dlg->SetDlgTimer(7, 5000));
    QTimerEvent tick(static_cast<int>(first));
    QApplication::sendEvent(Qt(dlg), &tick);
    QTimerEvent stray(999999);
    QApplication::sendEvent(Qt(dlg), &stray);
    EXPECT_EQ((std::vector<unsigned int>{7, 0}), sink.timerIds);
    EXPECT_EQ(1, dlg->KillDlgTimer(7));
    EXPECT_EQ(0, dlg->KillDlgTimer(7));
    EXPECT_NE(0u, dlg->SetDlgTimer(7, 10));  // a killed id starts again
    DestroySFDialog(dlg);
}

TEST(Dialog, KeysAreTranslatedAndNeverEndTheDialog)
{
    DlgSink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    dlg->ShowWindow(1);
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        unsigned int m, k;
    } cases[] = {{Qt::Key_Escape, Qt::NoModifier, 0, 27},
                 {Qt::Key_Return, Qt::NoModifier, 0, 13},
                 {Qt::Key_F1, Qt::NoModifier, 0, 112},
                 {Qt::Key_A, Qt::NoModifier, 0, 0},
                 {Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier, 17, 37},
                 {Qt::Key_Right, Qt::AltModifier | Qt::ControlModifier, 19, 39},
                 {Qt::Key_Space, Qt::ShiftModifier, 16, 32}};
    for (const Case& c : cases) {
        QKeyEvent e(QEvent::KeyPress, c.key, c.mods);
        QApplication::sendEvent(Qt(dlg), &e);
        ASSERT_FALSE(sink.keys.empty());
        EXPECT_EQ(c.m, sink.keys.back().first) << c.key;
        EXPECT_EQ(c.k, sink.keys.back().second) << c.key;
    }
    EXPECT_TRUE(Qt(dlg)->isVisible());
    DestroySFDialog(dlg);
}

TEST(Dialog, SkinLaysOutButtonsFromTheRightEdge)
{
    TestResources res;
    res.Picture("frame.png", 160, 160);
    DlgSink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    DialogStyle style;
    style.frameImage = u"frame.png";
    style.backgroundColor = u"FFFFFF";
    style.frameTopLeft = u"0,0,10,46";
    style.frameTop = u"10,0,1,46";
    style.closeButtonRect = u"-30,5,20,20";
    style.closeButtonNormal = u"0,0,20,20";
    style.titleRect = u"0,0,1000,46";
    style.titleAlign = u"center";
    EXPECT_EQ(1, dlg->SetSkin(&style));
    dlg->MoveWindow(0, 0, 400, 200);
    dlg->ShowWindow(1);
    QApplication::processEvents();
    EXPECT_EQ(370, Qt(dlg)->GetTitleButtonRect(1).x());
    dlg->MoveWindow(0, 0, 500, 200);
    EXPECT_EQ(470, Qt(dlg)->GetTitleButtonRect(1).x());
    ASSERT_FALSE(sink.sizes.empty());
    EXPECT_EQ(QSize(500, 200), sink.sizes.back());
    EXPECT_TRUE(Qt(dlg)->HasFramePicture());
    EXPECT_EQ(500, Qt(dlg)->GetTitleRect().width());

    dlg->SetWindowTextW(u"Login");
    QLabel* title = Qt(dlg)->GetTitleLabel();
    ASSERT_NE(nullptr, title);
    int tw = Qt(dlg)->fontMetrics().horizontalAdvance(QStringLiteral("Login")) + 1;
    EXPECT_EQ((500 - tw) / 2, title->x());
    EXPECT_NE(QStringLiteral("Login"), Qt(dlg)->windowTitle());
    DestroySFDialog(dlg);
}

TEST(Dialog, WithoutAFrameImageNoSizeReportsOrMask)
{
    DlgSink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    dlg->MoveWindow(0, 0, 300, 200);
    dlg->ShowWindow(1);
    dlg->MoveWindow(0, 0, 320, 220);
    EXPECT_TRUE(sink.sizes.empty());
    EXPECT_TRUE(Qt(dlg)->mask().isEmpty());
    RECT r{};
    dlg->GetDlgClientRect(&r);
    EXPECT_EQ(319, r.right);
    EXPECT_EQ(219, r.bottom);
    RECT move{0, 0, 299, 199};
    dlg->MoveWindow(&move);
    EXPECT_EQ(QSize(300, 200), Qt(dlg)->size());
    DestroySFDialog(dlg);
}

TEST(Dialog, DropReportsTheFirstLocalFileOnly)
{
    DlgSink sink;
    CSFDialog* dlg = CreateSFDialog(&sink, nullptr, 0);
    dlg->ShowWindow(1);
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile("/tmp/a.xlsx"), QUrl::fromLocalFile("/tmp/b.xlsx")});
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(Qt(dlg))->event(&drop);  // straight to the handler, no drag session
    QMimeData web;
    web.setUrls({QUrl("https://example.invalid/x")});
    QDropEvent drop2(QPointF(5, 5), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(Qt(dlg))->event(&drop2);
    ASSERT_EQ(1u, sink.drops.size());
    EXPECT_EQ(u"/tmp/a.xlsx", sink.drops[0]);
    DestroySFDialog(dlg);
}

}  // namespace
