// The main window: pages and their switching, message and notice requests,
// the orderly exit, connection events, the close guard, and screenshots.
#include "support/DesktopOpenerTestSupport.h"
#include "support/LayoutTestSupport.h"
#include "support/ShellTestSupport.h"

#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "helper/BatchBusyFlag.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "main/AboutDlgEventImp.h"
#include "widgets/SFQTStatic.h"
#include "main/BlankPageEventImp.h"
#include "main/DetialsResDlgEventImp.h"
#include "main/DeviceCertificateQuestion.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePageBase.h"
#include "main/MainFramePageMaker.h"
#include "main/NoticeDlgEventImp.h"
#include "main/ResultDetailsEntries.h"
#include "main/SingleInstanceGuard.h"
#include "main/ToolBarEventImp.h"
#include "main/ToolNavigationBarEventImp.h"
#include "main/UserConfigSettingEventImp.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFSystem.h"
#include "vdpproject/ui/ProjectConfigEventImp.h"
#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTControlHelper.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QRegion>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// A page that records what the main window asks of it.
struct RecordingPage : IMainFramePage {
    void MovePage(RECT* rect) override { moved = *rect; }
    void ShowPage(int show) override { shows.push_back(show); }
    RECT moved{0, 0, 0, 0};
    std::vector<int> shows;
    std::weak_ptr<CMainFrameEventImp> frame;
};

std::shared_ptr<RecordingPage> g_otherToolPage;
QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_OTHER_TOOL, 11, [](const std::weak_ptr<CMainFrameEventImp>& frame) {
    g_otherToolPage = std::make_shared<RecordingPage>();
    g_otherToolPage->frame = frame;
    return g_otherToolPage;
});

// Windows beside the main window are made at their step, without a page.
std::vector<const CMainFrameEventImp*> g_besideWindowsMade;
QUILLON_REGISTER_MAIN_FRAME_PAGE(-1, 5, [](const std::weak_ptr<CMainFrameEventImp>& frame) {
    g_besideWindowsMade.push_back(frame.lock().get());
    return std::shared_ptr<IMainFramePage>();
});
QUILLON_REGISTER_MAIN_FRAME_PAGE(-1, 6, [](const std::weak_ptr<CMainFrameEventImp>& frame) {
    g_besideWindowsMade.push_back(frame.lock().get());
    return std::shared_ptr<IMainFramePage>();
});

QWidget* Widget(CSFView* view)
{
    return dynamic_cast<QWidget*>(view);
}

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureMainLoop();
        EnsureWorkerLoop();
        g_besideWindowsMade.clear();
        frame = CreateMainFrame();
        ASSERT_TRUE(frame->GetMainWnd());
        PumpUntil([this]() { return frame->GetMainWnd()->isVisible(); });
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.reset();
        QApplication::processEvents();
    }
    // Loop 3 runs too: the IP change reports its stop from there.
    bool PumpUntilClosed()
    {
        return PumpWithWorkerUntil([this]() { return frame->IsClosed(); });
    }
    bool PageVisible(int index)
    {
        if (index == PAGE_OTHER_TOOL)
            return !g_otherToolPage->shows.empty() && g_otherToolPage->shows.back() == 1;
        auto page = frame->GetPage(index);
        auto* blank = dynamic_cast<ISFViewEvent*>(page.get());
        return blank && static_cast<QWidget*>(blank->GetUIWnd())->isVisible();
    }
    std::shared_ptr<CMainFrameEventImp> frame;
};

TEST_F(MainFrameTest, BarsAndPagesArePlaced)
{
    QWidget* window = frame->GetMainWnd();
    EXPECT_EQ(QSize(1100, 740), window->size());
    ASSERT_TRUE(frame->GetToolBar());
    ASSERT_TRUE(frame->GetToolNavigationBar());
    const int cx = window->width();
    const int cy = window->height();
    EXPECT_EQ(QRect(1, 1, cx - 2, 57), Widget(frame->GetToolBar()->GetSFView())->geometry());
    EXPECT_EQ(QRect(1, 57, cx - 2, 100), Widget(frame->GetToolNavigationBar()->GetSFView())->geometry());
    const RECT page = frame->GetPageRect();
    EXPECT_EQ(156, page.top);
    EXPECT_EQ(cy - 2, page.bottom);
    EXPECT_EQ(156, g_otherToolPage->moved.top);
    EXPECT_FALSE(g_otherToolPage->frame.expired());
    EXPECT_EQ(2, std::count(g_besideWindowsMade.begin(), g_besideWindowsMade.end(), frame.get()));
    EXPECT_FALSE(frame->GetPage(-1));
    for (int index : {0, 2, 3, 5, 6, 12})
        EXPECT_TRUE(frame->GetPage(index)) << index;
    EXPECT_TRUE(PageVisible(0));
    for (int index : {2, 3, 5, 6, 12})
        EXPECT_FALSE(PageVisible(index)) << index;
    // The pages that place their own view all lie where the device list's
    // does, (8, 172, cx - 8, cy + 149) of the page's cx x cy: no jump between them.
    const QRect own(8, 172, page.right - page.left + 1 - 16, page.bottom - page.top + 1 - 23);
    for (int index : {PAGE_DEVICE_LIST, PAGE_DEVICE_CONFIG, PAGE_SYS_CONFIG, PAGE_PWD_RESET, PAGE_UPGRADE,
                      PAGE_SEARCH_SETTING}) {
        frame->SwitchPage(index);
        QApplication::processEvents();
        auto* view = dynamic_cast<ISFViewEvent*>(frame->GetPage(index).get());
        ASSERT_TRUE(view) << index;
        EXPECT_EQ(own, static_cast<QWidget*>(view->GetUIWnd())->geometry()) << index;
    }
    frame->SwitchPage(PAGE_DEVICE_LIST);
}

// The trust question of a device certificate names the device, why it is
// asked and the certificate's whole fingerprint, in the program's own text; in
// the message box every line of it fits the box (none is cut at an edge).
TEST_F(MainFrameTest, CertificateQuestionNamesTheDeviceAndItsWholeFingerprint)
{
    std::string fingerprint;
    for (int i = 0; i < 32; ++i) {
        char byte[4];
        std::snprintf(byte, sizeof byte, i ? ":%02X" : "%02X", (i * 37 + 11) & 0xFF);
        fingerprint += byte;
    }
    ASSERT_EQ(95u, fingerprint.size());
    const std::string lines = fingerprint.substr(0, 24) + "\n" + fingerprint.substr(24, 24) + "\n" +
                              fingerprint.substr(48, 24) + "\n" + fingerprint.substr(72) + "\n";
    const struct {
        CertificateDoubt doubt;
        const char* starts;
        const char* fingerprintLine;
        const char* decline; // what a decline does
        const char* shot;
    } cases[] = {
        {CertificateDoubt::Untrusted, "The device 127.0.0.9:8443 shows a certificate that is not issued by a trusted",
         "SHA-256 fingerprint:\n", "asked again next time", "certificate-question.png"},
        {CertificateDoubt::OtherAddress,
         "The device 127.0.0.9:8443 shows a certificate that a trusted authority issued for another address",
         "SHA-256 fingerprint:\n", "asked again next time", "certificate-other-address.png"},
        {CertificateDoubt::Changed, "The certificate of the device 127.0.0.9:8443 has changed since it was trusted.",
         "SHA-256 fingerprint of the new certificate:\n", "the old certificate stays trusted",
         "certificate-changed.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        const std::u16string question = DeviceCertificateQuestionText("127.0.0.9:8443", fingerprint, c.doubt);
        const QString text = QString::fromStdU16String(question);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.starts))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString(c.fingerprintLine + lines))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Check the fingerprint against the device first"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.decline))) << text.toStdString();

        CMsgDlgEventImp sink(question.c_str(), u"Attention", 1, 0);
        DialogStyle style;
        SetDialogFrameStyle(&style);
        std::unique_ptr<CSFDialog> dialog(CreateSFDialog(&sink, nullptr, 0));
        sink.SetSFDialog(dialog.get());
        dialog->SetSkin(&style);
        dialog->Create(u"", nullptr);
        auto* label = dynamic_cast<QLabel*>(sink.GetMessageControl());
        ASSERT_NE(nullptr, label);
        for (const QString& line : text.split('\n'))
            if (line.contains(':') && !line.contains(' ')) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
            }
        const QByteArray shots = qgetenv("QUILLON_CERT_SHOTS");
        if (!shots.isEmpty()) {
            auto* box = dynamic_cast<QWidget*>(dialog.get());
            box->show();
            QApplication::processEvents();
            box->grab().save(QString::fromUtf8(shots) + "/" + c.shot);
        }
    }
}

TEST_F(MainFrameTest, PagesNotBuiltYetSaySoAcrossThePage)
{
    // Whichever navigation page no feature has built yet; every one is built
    // now, so the page the frame would put in such a place.
    std::shared_ptr<CBlankPageEventImp> blank;
    for (int index = 0; index <= PAGE_LAST && !blank; ++index)
        blank = std::dynamic_pointer_cast<CBlankPageEventImp>(frame->GetPage(index));
    if (!blank) {
        blank = CreateBlankPage(frame->GetMainWnd(), true);
        RECT rect = frame->GetPageRect();
        blank->MovePage(&rect);
    }
    ASSERT_TRUE(blank);
    auto* notice = dynamic_cast<QLabel*>(blank->GetNotice());
    ASSERT_NE(nullptr, notice);
    EXPECT_FALSE(notice->text().isEmpty());
    const QWidget* view = static_cast<QWidget*>(blank->GetUIWnd());
    EXPECT_EQ(view->rect(), notice->geometry());
}

// A long fill keeps the loop busy (a step of 2 ms every 3 ms here): the
// pages are still built ahead meanwhile, a part now and then, so that the
// first clicks do not build them.
TEST_F(MainFrameTest, PagesAreBuiltAheadWhileTheLoopStaysBusy)
{
    auto built = [this] {
        int count = 0;
        for (int index = 0; index <= PAGE_LAST; ++index)
            if (auto page = std::dynamic_pointer_cast<CMainFramePageBase>(frame->GetPage(index)))
                count += page->IsContentsBuilt() ? 1 : 0;
        return count;
    };
    const int before = built();
    QTimer busy;
    busy.setInterval(3);
    QObject::connect(&busy, &QTimer::timeout, [] {
        QElapsedTimer spin;
        spin.start();
        while (spin.nsecsElapsed() < 2000000) {
        }
    });
    busy.start();
    frame->BuildPagesAhead();
    // In a running loop, which is what tells the builds it is busy.
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (built() >= before + 2)
            loop.quit();
    });
    check.start(10);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    busy.stop();
    EXPECT_GE(built(), before + 2) << "built ahead while busy: " << built() - before;
}

TEST_F(MainFrameTest, NavigationButtonsSwitchPages)
{
    auto bar = frame->GetToolNavigationBar();
    struct Case {
        int button;
        int page;
    } cases[] = {{1003, 6}, {1002, 3}, {1001, 2}, {1006, 5}, {1513, 12}, {1000, 0}};
    int previous = 0;
    for (const Case& c : cases) {
        dynamic_cast<QAbstractButton*>(bar->GetPageButton(c.button))->click();
        EXPECT_EQ(c.page, frame->GetCurrentPage());
        EXPECT_TRUE(PageVisible(c.page)) << c.page;
        EXPECT_FALSE(PageVisible(previous)) << previous;
        previous = c.page;
    }
}

// Each page as shown in the main window, with the bars above it: no control
// overlaps another or reaches out of its parent.
TEST_F(MainFrameTest, PageControlsNeitherOverlapNorLeaveTheirParents)
{
    QWidget* window = frame->GetMainWnd();
    for (int index = 0; index <= PAGE_LAST; ++index) {
        if (!frame->GetPage(index) || index == PAGE_OTHER_TOOL)
            continue;
        frame->SwitchPage(index);
        QApplication::processEvents();
        // The system page's tab page is the tree's rectangle moved 2 pixels down: its foot runs past the page's.
        const auto systemTab = [](const QWidget* w, const QWidget* parent) {
            return w->geometry() == QRect(220, 2, parent->width() - 220, parent->height());
        };
        const std::vector<std::string> faults = layouttest::LayoutFaults(window, systemTab);
        EXPECT_TRUE(faults.empty()) << "page " << index << ":\n" << layouttest::Lines(faults);
    }
}

TEST_F(MainFrameTest, SwitchingToTheSamePageOrAnEmptyIndex)
{
    g_otherToolPage->shows.clear();
    frame->SwitchPage(PAGE_OTHER_TOOL);
    frame->SwitchPage(PAGE_OTHER_TOOL);
    EXPECT_EQ(std::vector<int>{1}, g_otherToolPage->shows);
    EXPECT_FALSE(PageVisible(0));
    // Index 1 has no page: the current one hides and nothing shows.
    frame->SwitchPage(1);
    EXPECT_EQ((std::vector<int>{1, 0}), g_otherToolPage->shows);
    EXPECT_EQ(1, frame->GetCurrentPage());
    frame->SwitchPage(PAGE_OTHER_TOOL);
    EXPECT_TRUE(PageVisible(PAGE_OTHER_TOOL));
}

TEST_F(MainFrameTest, MessageRequestsShowOnlyWithTheirFlag)
{
    auto* hidden = new PendingMessageBox;
    hidden->strText = u"not shown";
    PostSFUIMessage(frame->GetMainWnd(), UIMSG_SHOW_MESSAGE_BOX, reinterpret_cast<uintptr_t>(hidden));
    EXPECT_FALSE(PumpUntil([]() { return QApplication::activeModalWidget() != nullptr; }, 200));

    auto* request = new PendingMessageBox;
    request->bShow = true;
    request->strText = u"Device is offline:10.0.0.7";
    request->strTitle = u"Attention";
    QString text;
    OnNextModal([&](QWidget* w) {
        for (QLabel* label : w->findChildren<QLabel*>())
            text += label->text() + "|";
        PressKey(w, Qt::Key_Return);
    });
    PostSFUIMessage(frame->GetMainWnd(), UIMSG_SHOW_MESSAGE_BOX, reinterpret_cast<uintptr_t>(request));
    EXPECT_TRUE(PumpUntil([&]() { return !text.isEmpty(); }));
    EXPECT_TRUE(text.contains("Device is offline:10.0.0.7")) << text.toStdString();
}

TEST_F(MainFrameTest, MessageRequestFromAWorkerThread)
{
    QString text;
    OnNextModal([&](QWidget* w) {
        for (QLabel* label : w->findChildren<QLabel*>())
            text += label->text() + "|";
        PressKey(w, Qt::Key_Return);
    });
    std::weak_ptr<CMainFrameEventImp> weak = frame;
    std::thread worker([weak]() { CMainFrameEventImp::PostMessageRequest(weak, u"Upgrade finished", u"Attention"); });
    worker.join();
    EXPECT_TRUE(PumpUntil([&]() { return !text.isEmpty(); }));
    EXPECT_TRUE(text.contains("Upgrade finished"));
}

TEST_F(MainFrameTest, ARequestedMessageHoldsNoLaterTaskWhileItIsOpen)
{
    // A device's "offline" box stays open while the user reads it; the
    // results that arrive meanwhile (an upgraded device's new version) go on.
    bool laterRan = false;
    bool ranWhileOpen = false;
    OnNextModal([&](QWidget* w) {
        auto loop = TrivaneBase::CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
        loop->PostTask(std::make_shared<TrivaneBase::CSFConcreteTask<CMainFrameEventImp>>([&]() { laterRan = true; }));
        ranWhileOpen = PumpUntil([&]() { return laterRan; }, 10000);
        PressKey(w, Qt::Key_Return);
    });
    CMainFrameEventImp::PostMessageRequest(frame, u"Device is offline:10.0.0.9", u"Attention");
    EXPECT_TRUE(PumpUntil([&]() { return laterRan; }));
    EXPECT_TRUE(ranWhileOpen);
}

TEST_F(MainFrameTest, NoticesCanBeSilencedForTheRun)
{
    auto& settings = CUIConfigStore::Instance();
    const UIConfigValues saved = settings.GetValues();
    auto answer = [this](bool agree, bool never) {
        OnNextModal([this, agree, never](QWidget* w) {
            if (never)
                QTest::mouseClick(dynamic_cast<QWidget*>(frame->GetNoticeDlg()->GetNeverNotifyCheck()),
                                  Qt::LeftButton);
            PressKey(w, agree ? Qt::Key_Return : Qt::Key_Escape);
        });
    };
    EXPECT_EQ(1, frame->ShowNoticeDlg(u"x", 3));

    answer(false, true);
    EXPECT_EQ(0, frame->ShowNoticeDlg(u"Reset the password?", 0));
    EXPECT_TRUE(settings.GetValues().bShowNotice[0]);

    answer(true, true);
    EXPECT_EQ(1, frame->ShowNoticeDlg(u"Reset the password?", 0));
    EXPECT_FALSE(settings.GetValues().bShowNotice[0]);
    // Silenced: no dialog, go on.
    EXPECT_EQ(1, frame->ShowNoticeDlg(u"Reset the password?", 0));

    // Another kind still asks; OK layout for kind 2.
    answer(true, false);
    EXPECT_EQ(1, frame->ShowNoticeDlg(u"Reset by file", 2));
    EXPECT_EQ(2, frame->GetNoticeDlg()->GetNoticeKind());
    EXPECT_TRUE(settings.GetValues().bShowNotice[2]);
    settings.SetValues(saved);
}

TEST_F(MainFrameTest, ExitWaitsForEveryAskedModule)
{
    std::vector<int> asked;
    frame->NotifyModuleStopped(MODULE_SEARCH);
    frame->NotifyModuleStopped(MODULE_CLOUD_UPGRADE);
    frame->SetModuleStopper(MODULE_SEARCH, [&]() { asked.push_back(MODULE_SEARCH); });
    frame->SetModuleStopper(MODULE_SESSION, [&]() { asked.push_back(MODULE_SESSION); });
    // The upgrade reports at once, while the exit is still asking.
    frame->SetModuleStopper(MODULE_UPGRADE, [&]() {
        asked.push_back(MODULE_UPGRADE);
        frame->NotifyModuleStopped(MODULE_UPGRADE);
    });
    frame->SetModuleStopper(MODULE_PROJECT, [&]() { asked.push_back(MODULE_PROJECT); });

    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_FALSE(frame->GetMainWnd()->isVisible());
    EXPECT_EQ((std::vector<int>{MODULE_SEARCH, MODULE_SESSION, MODULE_UPGRADE, MODULE_PROJECT}), asked);
    // The device list page's IP change is asked too; it, the CGI page and the
    // system page's batch, all idle, report at once.
    EXPECT_EQ((std::map<int, int>{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 1}, {5, 0}, {6, 1}, {7, 1}}),
              frame->GetExitMap());

    // A close request while modules stop leaves the device library alone.
    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_FALSE(frame->IsClosed());

    frame->NotifyModuleStopped(MODULE_SEARCH);
    frame->NotifyModuleStopped(MODULE_SESSION);
    PumpUntil([]() { return false; }, 100);
    EXPECT_FALSE(frame->IsClosed());
    frame->NotifyModuleStopped(MODULE_PROJECT);
    EXPECT_TRUE(PumpUntilClosed());
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_MODIFY));
}

TEST_F(MainFrameTest, ExitWithNothingToStopClosesAtOnce)
{
    int closed = 0;
    frame->AddClosedHandler([&]() { ++closed; });
    frame->SetModuleStopper(MODULE_MODIFY, nullptr);
    frame->SetModuleStopper(MODULE_PROJECT, nullptr);
    frame->NotifyModuleStopped(MODULE_CGI);
    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_EQ(0, closed);
    EXPECT_TRUE(PumpUntil([this]() { return frame->IsClosed(); }));
    EXPECT_EQ(1, closed);
}

// A page that stops its module on the exit: the exit waits for the page's own
// report when the page says it will report; it goes on at once when the page
// has nothing to stop or has gone.
TEST_F(MainFrameTest, ExitStopsAModuleThroughItsPageAndWaitsOnlyForAPageThatWillReport)
{
    struct Page {
        bool reports;
        int stops = 0;
    };
    const struct {
        const char* name;
        bool pageLives;
        bool pageReports;
        bool closedBeforeReport;
    } cases[] = {
        {"busy page", true, true, false},
        {"idle page", true, false, true},
        {"page gone", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->SetModuleStopper(MODULE_MODIFY, nullptr);
        frame->SetModuleStopper(MODULE_PROJECT, nullptr);
        frame->NotifyModuleStopped(MODULE_CGI);
        // Long enough that only a report, never the time limit, ends the wait.
        frame->SetExitTimeLimit(60000);
        CMainFramePageMaker maker(frame, frame, PAGE_UPGRADE);
        auto page = std::make_shared<Page>(Page{c.pageReports});
        maker.StopModuleThrough(MODULE_UPGRADE, page, [](Page& p) {
            ++p.stops;
            return p.reports;
        });
        std::shared_ptr<Page> kept = c.pageLives ? page : nullptr;
        page.reset();

        EXPECT_EQ(1, frame->Dlg_Close());
        if (kept) {
            EXPECT_EQ(1, kept->stops);
        }
        // Closing may take a while on a loaded machine; not closing is seen
        // in a short wait, since only the report (or a minute) ends it.
        EXPECT_EQ(c.closedBeforeReport,
                  PumpWithWorkerUntil([this]() { return frame->IsClosed(); }, c.closedBeforeReport ? 30000 : 300));
        if (!c.closedBeforeReport) {
            EXPECT_EQ(0, frame->GetExitMap().at(MODULE_UPGRADE));
            maker.ModuleStopped(MODULE_UPGRADE)();
            EXPECT_TRUE(PumpUntilClosed());
        }
        EXPECT_EQ(1, frame->GetExitMap().at(MODULE_UPGRADE));

        frame.reset();
        QApplication::processEvents();
        frame = CreateMainFrame();
        ASSERT_TRUE(PumpUntil([this]() { return frame->GetMainWnd()->isVisible(); }));
    }
}

// The project configuration page is never shown, yet the exit asks it to
// stop and hears its report as module 5: at once, with no search of its open.
TEST_F(MainFrameTest, ExitHearsTheProjectPagesStopReport)
{
    frame->SetModuleStopper(MODULE_MODIFY, nullptr);
    frame->NotifyModuleStopped(MODULE_CGI);
    EXPECT_EQ(1, frame->Dlg_Close());
    ASSERT_EQ(1u, frame->GetExitMap().count(MODULE_PROJECT));
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_PROJECT));
    EXPECT_TRUE(PumpUntilClosed());
}

// The project configuration page holds no controls after start-up; shown
// for the first time it builds them, laid out as on a page built at once in
// the same place, and the exit still stops it.
TEST_F(MainFrameTest, ProjectPageBuildsItsControlsWhenFirstShown)
{
    QWidget* view = nullptr;
    for (QWidget* w : frame->GetMainWnd()->findChildren<QWidget*>())
        if (w->windowTitle() == QLatin1String("ProjectConfig"))
            view = w;
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->isVisible());
    EXPECT_TRUE(view->findChildren<QWidget*>().isEmpty());

    ProjectPageHost host;
    host.parentWindow = frame->GetMainWnd();
    auto direct = CProjectConfigEventImp::CreateInstance(host);
    QWidget* directView = static_cast<QWidget*>(direct->GetUIWnd());
    const QRect place(201, 62, 899, 600);
    for (QWidget* w : {view, directView}) {
        w->setGeometry(place);
        w->show();
    }
    QApplication::processEvents();
    // Every control with its class, place and visibility, in creation order.
    auto controls = [](QWidget* root) {
        std::vector<std::string> out;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            const QRect g = w->geometry();
            out.push_back(std::string(w->metaObject()->className()) + " " + std::to_string(g.x()) + "," +
                          std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
                          std::to_string(g.height()) + (w->isVisible() ? "" : " hidden"));
        }
        return out;
    };
    EXPECT_GT(controls(view).size(), 5u);
    EXPECT_EQ(controls(directView), controls(view));
    EXPECT_EQ(directView->grab().toImage(), view->grab().toImage());
    direct.reset();

    frame->SetModuleStopper(MODULE_MODIFY, nullptr);
    frame->NotifyModuleStopped(MODULE_CGI);
    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_TRUE(PumpUntilClosed());
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_PROJECT));
}

TEST_F(MainFrameTest, MenuCommandsAndKeysOfOtherFiles)
{
    std::vector<std::string> calls;
    frame->SetMenuCommand(MENU_SETTING, [&]() { calls.push_back("setting"); });
    frame->SetEscapeHandler([&]() { calls.push_back("escape"); });
    frame->Menu_OnAction(MENU_SETTING);
    frame->OnMacMenu(MENU_SETTING);
    frame->Menu_OnAction(4242);
    PressKey(frame->GetMainWnd(), Qt::Key_Escape);
    EXPECT_EQ((std::vector<std::string>{"setting", "setting", "escape"}), calls);
}

TEST_F(MainFrameTest, DocumentThatNothingCanOpenIsNamedToTheUser)
{
    std::vector<std::string> urls;
    bool opens = true;
    SF_SOFT_BASE::CSFSystem::SetShellOpener([&](const std::string& url) {
        urls.push_back(url);
        return opens;
    });
    frame->Menu_OnAction(MENU_QA);
    ASSERT_EQ(1u, urls.size());
    EXPECT_NE(std::string::npos, urls[0].find("/User/QA.")) << urls[0];
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());

    // Nothing opened it: with the desktop's opener on the path the box names
    // the document, without it the box says what is missing.
    opens = false;
    const struct
    {
        bool opener;
        const char* shown;
        const char* notShown;
    } cases[] = {{true, "Could not open:", "xdg-utils"},
                 {false, "xdg-open (Debian package xdg-utils) is missing", "Could not open:"}};
    for (const auto& c : cases) {
        QString text;
        {
            DesktopOpenerOnPath path(c.opener);
            OnNextModal([&](QWidget* w) {
                for (QLabel* label : w->findChildren<QLabel*>())
                    text += label->text() + "|";
                PressKey(w, Qt::Key_Return);
            });
            frame->Menu_OnAction(MENU_QA);
        }
        EXPECT_TRUE(text.contains(c.shown)) << text.toStdString();
        EXPECT_FALSE(text.contains(c.notShown)) << text.toStdString();
        EXPECT_TRUE(text.contains("/User/QA.")) << text.toStdString();
    }
    SF_SOFT_BASE::CSFSystem::SetShellOpener(nullptr);

    // The desktop's opener itself: one that ends at once having found nothing
    // to open the document with is told, once it has ended; one that opened
    // it, or ran the browser it found until the user closed it, is not.
    const struct
    {
        int code, runSeconds;
        bool told;
    } openers[] = {{4, 0, true}, {0, 0, false}, {1, 6, false}};
    for (const auto& o : openers) {
        QString text;
        {
            DesktopOpenerOnPath path(true, o.code, o.runSeconds);
            const auto read = [&]() {
                OnNextModal([&](QWidget* w) {
                    for (QLabel* label : w->findChildren<QLabel*>())
                        text += label->text() + "|";
                    PressKey(w, Qt::Key_Return);
                });
            };
            // The wait for a box gives up after two seconds: it is set shortly before the opener ends.
            if (o.runSeconds == 0)
                read();
            frame->Menu_OnAction(MENU_QA);
            if (o.runSeconds > 0) {
                QElapsedTimer ran;
                ran.start();
                PumpUntil([&]() { return ran.elapsed() > o.runSeconds * 1000 - 500; }, 20000);
                read();
            }
            PumpUntil([&]() { return !text.isEmpty(); }, o.told ? 20000 : 2500);
        }
        if (o.told) {
            EXPECT_TRUE(text.contains("Could not open:")) << text.toStdString();
            EXPECT_TRUE(text.contains("/User/QA.")) << text.toStdString();
            EXPECT_TRUE(text.contains("found no program")) << text.toStdString();
        } else {
            EXPECT_TRUE(text.isEmpty()) << text.toStdString();
        }
    }
}

// A batch still running when the wait runs out is told that the device
// library ends under it, so its row says the exit cut it off.
TEST_F(MainFrameTest, ModuleThatNeverReportsMeetsTheTimeLimit)
{
    ASSERT_TRUE(TryBeginBatch());
    frame->SetExitTimeLimit(50);
    frame->SetModuleStopper(MODULE_MODIFY, []() {});
    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_FALSE(frame->IsClosed());
    EXPECT_FALSE(BatchCutByExit());
    EXPECT_TRUE(PumpUntil([this]() { return frame->IsClosed(); }));
    EXPECT_EQ(0, frame->GetExitMap().at(MODULE_MODIFY));
    EXPECT_TRUE(BatchCutByExit());
    EndBatch();
}

// The window goes at once; while modules still stop, the program that is
// ending refuses no new start (it would say "Application is already running"
// with no window to be seen).
TEST_F(MainFrameTest, EndingProgramLetsANewStartRunWhileModulesStop)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/Quillon.lock";
    CSingleInstanceGuard guard(path);
    ASSERT_EQ(CSingleInstanceGuard::ACQUIRED, guard.Acquire());
    frame->AddExitStartedHandler([&guard]() { guard.Release(); });
    frame->SetExitTimeLimit(60000);
    frame->SetModuleStopper(MODULE_MODIFY, []() {});
    EXPECT_EQ(1, frame->Dlg_Close());
    EXPECT_FALSE(frame->GetMainWnd()->isVisible());
    EXPECT_FALSE(frame->IsClosed());
    CSingleInstanceGuard next(path);
    EXPECT_EQ(CSingleInstanceGuard::ACQUIRED, next.Acquire());
    frame->NotifyModuleStopped(MODULE_MODIFY);
    EXPECT_TRUE(PumpUntilClosed());
}

std::vector<std::string> LibraryCalls()
{
    std::vector<std::string> calls;
    for (int i = 0; i < CorvaGetCallLogCount(); ++i) {
        CorvaCallLogEntry entry{};
        CorvaGetCallLogEntry(i, &entry);
        const std::string name = entry.entry;
        if (name == "NetSetStartupOption")
            calls.push_back(name + " " + std::to_string(entry.size) + "," + std::to_string(entry.command));
        else
            calls.push_back(name);
    }
    return calls;
}

TEST_F(MainFrameTest, DeviceLibraryStartsWithTheWindowAndIsCleanedUpLast)
{
    frame.reset();
    CorvaClearCallLog();
    frame = CreateMainFrame();
    EXPECT_EQ((std::vector<std::string>{"NetInit", "NetSetStartupOption 8,3", "NetSetReconnectCallback"}),
              LibraryCalls());

    CorvaClearCallLog();
    frame->SetModuleStopper(MODULE_SESSION, []() {});
    frame->Dlg_Close();
    frame->Dlg_Close();
    EXPECT_TRUE(LibraryCalls().empty());
    frame->NotifyModuleStopped(MODULE_SESSION);
    ASSERT_TRUE(PumpUntilClosed());
    EXPECT_EQ(std::vector<std::string>{"NetCleanup"}, LibraryCalls());
    frame.reset();
    EXPECT_EQ((std::vector<std::string>{"NetCleanup", "NetCloseLog"}), LibraryCalls());
}

struct OwnerOf : IDeviceConnectionHandler {
    explicit OwnerOf(int32_t handle) : handle(handle) {}
    bool OwnsLoginHandle(int32_t h) override { return h == handle; }
    void OnDeviceDisconnect(int32_t h, const std::string& address) override
    {
        events.push_back("lost " + std::to_string(h) + " " + address);
        onInterfaceThread = QThread::currentThread() == qApp->thread();
    }
    void OnDeviceReconnect(int32_t h, const std::string& address) override
    {
        events.push_back("back " + std::to_string(h) + " " + address);
    }
    int32_t handle;
    std::vector<std::string> events;
    bool onInterfaceThread = false;
};

TEST_F(MainFrameTest, ConnectionEventsReachTheOwnerOnTheInterfaceThread)
{
    auto upgrade = std::make_shared<OwnerOf>(7);
    auto session = std::make_shared<OwnerOf>(9);
    frame->AddConnectionHandler(upgrade);
    frame->AddConnectionHandler(session);
    std::thread library([]() {
        CMainFrameEventImp::OnDeviceDisconnect(7, "10.0.0.7", 37777, nullptr);
        CMainFrameEventImp::OnDeviceDisconnect(8, "10.0.0.8", 37777, nullptr);
        CMainFrameEventImp::OnDeviceReconnect(7, "10.0.0.7", 37777, nullptr);
    });
    library.join();
    EXPECT_TRUE(PumpUntil([&]() { return upgrade->events.size() == 2; }));
    EXPECT_EQ((std::vector<std::string>{"lost 7 10.0.0.7", "back 7 10.0.0.7"}), upgrade->events);
    EXPECT_TRUE(upgrade->onInterfaceThread);
    EXPECT_TRUE(session->events.empty());
}

// Notices that come faster than the interface takes them are merged per
// login: its first and its last, however many pairs came between.
TEST_F(MainFrameTest, ConnectionEventsOfOneDeviceAreMergedUntilDelivered)
{
    auto upgrade = std::make_shared<OwnerOf>(7);
    auto session = std::make_shared<OwnerOf>(9);
    frame->AddConnectionHandler(upgrade);
    frame->AddConnectionHandler(session);
    std::thread library([]() {
        for (int i = 0; i < 100000; ++i) {
            CMainFrameEventImp::OnDeviceDisconnect(7, "10.0.0.7", 37777, nullptr);
            CMainFrameEventImp::OnDeviceReconnect(7, "10.0.0.7", 37777, nullptr);
            CMainFrameEventImp::OnDeviceReconnect(9, "10.0.0.9", 37777, nullptr);
            CMainFrameEventImp::OnDeviceDisconnect(9, i % 2 ? "10.0.0.19" : "10.0.0.9", 37777, nullptr);
        }
    });
    library.join();
    EXPECT_TRUE(PumpUntil([&]() { return upgrade->events.size() >= 2 && !session->events.empty(); }));
    PumpUntil([]() { return false; }, 200);
    EXPECT_EQ((std::vector<std::string>{"lost 7 10.0.0.7", "back 7 10.0.0.7"}), upgrade->events);
    EXPECT_EQ((std::vector<std::string>{"back 9 10.0.0.19", "lost 9 10.0.0.19"}), session->events);

    // Delivered, the next notice is told on its own.
    upgrade->events.clear();
    std::thread later([]() { CMainFrameEventImp::OnDeviceDisconnect(7, "10.0.0.7", 37777, nullptr); });
    later.join();
    EXPECT_TRUE(PumpUntil([&]() { return !upgrade->events.empty(); }));
    EXPECT_EQ(std::vector<std::string>{"lost 7 10.0.0.7"}, upgrade->events);
}

TEST_F(MainFrameTest, CloseButtonIsGuarded)
{
    bool transferring = true;
    bool loading = false;
    frame->SetCloseGuards([&]() { return transferring; }, [&]() { return loading; });
    auto close = [this]() { frame->GetToolBar()->OnCloseClicked(); };

    OnNextModal([](QWidget* w) { PressKey(w, Qt::Key_Escape); });
    close();
    EXPECT_FALSE(frame->IsExitRequested());

    loading = true;
    int boxes = 0;
    std::function<void(QWidget*)> confirm = [&](QWidget* w) {
        ++boxes;
        PressKey(w, Qt::Key_Return);
        if (boxes == 1)
            OnNextModal(confirm);
    };
    OnNextModal(confirm);
    close();
    EXPECT_EQ(2, boxes);
    EXPECT_FALSE(frame->IsExitRequested());

    transferring = false;
    loading = false;
    close();
    PumpUntil([this]() { return frame->IsExitRequested(); });
    EXPECT_TRUE(frame->IsExitRequested());
    EXPECT_TRUE(PumpUntilClosed());
}

// A window's icon is "main.ico" of the working folder, which is the program
// folder: the icon ships at its top.
TEST_F(MainFrameTest, WindowIconIsMainIcoOfTheWorkingFolder)
{
    const QString before = QDir::currentPath();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    for (const QString& folder : {QStringLiteral(QUILLON_RUNTIME), empty.path()}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir::setCurrent(folder));
        CSFDialog* dialog = CreateSFDialog(nullptr, nullptr, 0);
        ASSERT_TRUE(dialog);
        dialog->SetDlgIcon(u"main.ico");
        auto* window = dynamic_cast<QWidget*>(dialog);
        ASSERT_TRUE(window);
        EXPECT_EQ(folder != empty.path(), !window->windowIcon().availableSizes().isEmpty());
        DestroySFDialog(dialog);
    }
    QDir::setCurrent(before);
}

TEST_F(MainFrameTest, AboutDialogLinksAndKeys)
{
    auto about = frame->GetAboutDlg();
    ASSERT_EQ(3, about->GetLinkCount());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QRect(30 + 110 * i, 157, 100, 30), dynamic_cast<QWidget*>(about->GetLink(i))->geometry()) << i;
    EXPECT_EQ(QRect(1, 27, 356, 50), dynamic_cast<QWidget*>(about->GetPicture())->geometry());
    EXPECT_EQ(QRect(20, 77, 330, 30), dynamic_cast<QWidget*>(about->GetVersionText())->geometry());
    EXPECT_EQ(QRect(20, 117, 330, 30), dynamic_cast<QWidget*>(about->GetCopyrightText())->geometry());
    // Both lines in the plain text style: as a static made with no colour or size of its own.
    std::unique_ptr<CSFStatic> plain(CreateSFStatic(nullptr));
    plain->Create(u"plain", 0, RectLTRB(0, 0, 10, 10), about->GetDialog()->GetUIWnd(), 0);
    for (CSFStatic* line : {about->GetVersionText(), about->GetCopyrightText()}) {
        auto* label = dynamic_cast<CSFQTStatic*>(line);
        ASSERT_TRUE(label);
        EXPECT_EQ(dynamic_cast<CSFQTStatic*>(plain.get())->styleSheet(), label->styleSheet());
        EXPECT_EQ(dynamic_cast<CSFQTStatic*>(plain.get())->TextPixelSize(), label->TextPixelSize());
    }
    // The picture reaches into the caption, unmasked: the title band looks as
    // it does without the picture, and below it the picture shows whole.
    QWidget* dialog = dynamic_cast<QWidget*>(about->GetDialog());
    auto* title = dialog->findChild<QLabel*>(QStringLiteral("SFDialogTitle"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(QStringLiteral("Version"), title->text());
    QWidget* picture = dynamic_cast<QWidget*>(about->GetPicture());
    EXPECT_TRUE(picture->geometry().intersects(title->geometry()));
    EXPECT_TRUE(picture->mask().isEmpty());
    const int band = 46; // the frame's title band
    const QRect over(picture->x(), picture->y(), picture->width(), band - picture->y());
    ASSERT_GT(over.height(), 0);
    const QImage with = dialog->grab(over).toImage();
    picture->hide();
    const QImage without = dialog->grab(over).toImage();
    picture->show();
    EXPECT_EQ(without, with) << "the picture marks the title band";
    const QImage banner = dialog->grab(QRect(picture->x(), band, picture->width(), picture->geometry().bottom() + 1 - band)).toImage();
    EXPECT_EQ(QColor(0xF3, 0xF5, 0xF9), banner.pixelColor(banner.width() - 3, 2));
    EXPECT_EQ(QColor(0xF3, 0xF5, 0xF9), banner.pixelColor(2, banner.height() - 2));
    for (int key : {Qt::Key_Escape, Qt::Key_Return}) {
        OnNextModal([key](QWidget* w) { PressKey(w, key); });
        frame->Menu_OnAction(MENU_VERSION);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    }
    EXPECT_EQ(nullptr, CAboutDlgEventImp::LinkDocument(3));
}

// Clicks on a dialog's own buttons close it; Escape stands in when a click is
// lost, so a fault fails the test instead of hanging it.
// The about dialog is made when the menu first opens it and the same one
// opens the next time; it shows as one made at once.
TEST_F(MainFrameTest, AboutDialogIsMadeWhenTheMenuFirstOpensIt)
{
    EXPECT_FALSE(frame->HasAboutDlg());
    std::vector<QWidget*> opened;
    QImage picture;
    for (int i = 0; i < 2; ++i) {
        OnNextModal([&](QWidget* w) {
            opened.push_back(w);
            picture = w->grab().toImage();
            PressKey(w, Qt::Key_Escape);
        });
        frame->Menu_OnAction(MENU_VERSION);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
    }
    ASSERT_EQ(2u, opened.size());
    EXPECT_EQ(opened[0], opened[1]);
    ASSERT_TRUE(frame->HasAboutDlg());
    EXPECT_EQ(opened[0], dynamic_cast<QWidget*>(frame->GetAboutDlg()->GetDialog()));

    auto direct = CreateAboutDlgEventImp(frame);
    QWidget* directDialog = dynamic_cast<QWidget*>(direct->GetDialog());
    directDialog->move(opened[0]->pos());
    directDialog->show();
    QApplication::processEvents();
    EXPECT_EQ(opened[0]->geometry(), directDialog->geometry());
    EXPECT_EQ(picture, directDialog->grab().toImage());
    directDialog->hide();
}

// The settings window is made when the menu first runs the dialog; every
// run shows the stored values, as a dialog made at once does, in the same window.
TEST_F(MainFrameTest, SettingsWindowIsMadeWhenTheMenuFirstRunsIt)
{
    auto settings = GetUserConfigSettingDlg(frame);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->IsDialogMade());
    const UIConfigValues atStart = CUIConfigStore::Instance().GetValues();
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.nUpdateTimeout_Minute = 17;
        v.nUpdateWaittime_Sec = 9;
        v.bUpgradeMode = !v.bUpgradeMode;
    });
    auto field = [](CSFEditCtrl* edit) {
        char16_t buffer[16] = {};
        edit->GetWindowTextW(buffer, 16);
        return QString::fromStdU16String(buffer).toStdString();
    };
    // What a run shows: the window, its picture, the fields and the checked mode.
    struct Shown {
        QWidget* window = nullptr;
        QImage picture;
        std::string update, network;
        int oneKb = -1;
    };
    auto run = [&](const std::shared_ptr<CUserConfigSettingEventImp>& dialog, const std::function<void()>& start) {
        Shown shown;
        OnNextModal([&](QWidget* w) {
            shown.window = w;
            shown.picture = w->grab().toImage();
            shown.update = field(dialog->GetUpdateTimeoutEdit());
            shown.network = field(dialog->GetNetworkTimeoutEdit());
            shown.oneKb = dialog->GetModeRadio(true)->GetCheck();
            PressKey(w, Qt::Key_Return); // OK: stores what it shows
        });
        start();
        return shown;
    };
    const Shown first = run(settings, [this]() { frame->Menu_OnAction(MENU_SETTING); });
    const Shown second = run(settings, [this]() { frame->Menu_OnAction(MENU_SETTING); });
    auto direct = CreateUserConfigSettingDlg(frame);
    const Shown atOnce = run(direct, [&]() { direct->RunModal(); });
    const bool oneKb = CUIConfigStore::Instance().GetValues().bUpgradeMode;
    CUIConfigStore::Instance().Update([&](UIConfigValues& v) { v = atStart; });

    ASSERT_TRUE(first.window);
    EXPECT_EQ(first.window, second.window);
    EXPECT_EQ(dynamic_cast<QWidget*>(settings->GetDialog()), first.window);
    EXPECT_EQ("17", first.update);
    EXPECT_EQ("9", first.network);
    EXPECT_EQ(oneKb ? 1 : 0, first.oneKb);
    ASSERT_TRUE(atOnce.window);
    EXPECT_EQ(atOnce.window->geometry(), first.window->geometry());
    EXPECT_EQ(atOnce.picture, first.picture);
    EXPECT_EQ(atOnce.picture, second.picture);
}

// The result details window is made when a result is first shown; the next
// result opens in the same window, which shows as one made at once.
TEST_F(MainFrameTest, ResultDetailsWindowIsMadeWhenFirstShown)
{
    auto details = GetResultDetailsDlg(frame);
    ASSERT_TRUE(details);
    EXPECT_FALSE(details->IsDialogMade());
    struct Shown {
        QWidget* window = nullptr;
        QImage picture;
        std::u16string address, result;
    };
    auto capture = [](CDetialsResDlgEventImp& dialog, Shown& shown) {
        OnNextModal([&](QWidget* w) {
            shown.window = w;
            shown.picture = w->grab().toImage();
            shown.address = dialog.GetAddressText();
            shown.result = dialog.GetResultText();
            PressKey(w, Qt::Key_Escape);
        });
    };
    Shown first, second, atOnce;
    capture(*details, first);
    ShowBuildingResultDetails(frame, "10.1.1.1", 34, 7);
    capture(*details, second);
    ShowBuildingResultDetails(frame, "10.1.1.2", 34, 0);
    auto direct = CreateDetialsResDlgEventImp(frame);
    direct->SetBuildingResultDetails("10.1.1.1", 34, 7);
    capture(*direct, atOnce);
    direct->GetDialog()->CenterWindow(nullptr);
    direct->GetDialog()->DoModalDlg();

    ASSERT_TRUE(first.window);
    EXPECT_EQ(first.window, second.window);
    EXPECT_EQ(u"10.1.1.1", first.address);
    EXPECT_EQ(u"10.1.1.2", second.address);
    EXPECT_EQ(u"Login Failed![UserName or Password error]", first.result);
    ASSERT_TRUE(atOnce.window);
    EXPECT_EQ(atOnce.window->geometry(), first.window->geometry());
    EXPECT_EQ(atOnce.picture, first.picture);
}

// The notice dialog is made when a notice is first shown and the same one
// shows the next; it looks as one made at once, and shows the text the page
// passed (a translation, as the pages pass it), not a text of its own making.
TEST_F(MainFrameTest, NoticeDialogIsMadeWhenANoticeIsFirstShown)
{
    EXPECT_FALSE(frame->HasNoticeDlg());
    auto& settings = CUIConfigStore::Instance();
    const UIConfigValues saved = settings.GetValues();
    settings.Update([](UIConfigValues& v) { v.bShowNotice[1] = true; });
    std::vector<QWidget*> opened;
    std::vector<QString> bodies;
    QImage picture;
    auto capture = [&]() {
        OnNextModal([&](QWidget* w) {
            opened.push_back(w);
            for (QLabel* label : w->findChildren<QLabel*>())
                if (label->wordWrap())
                    bodies.push_back(label->text());
            picture = w->grab().toImage();
            PressKey(w, Qt::Key_Return);
        });
    };
    for (int i = 0; i < 2; ++i) {
        capture();
        EXPECT_EQ(1, frame->ShowNoticeDlg(GetLangText(u"Reset the password?"), 1));
    }
    EXPECT_EQ((std::vector<QString>{"Reset the password?", "Reset the password?"}), bodies);
    ASSERT_EQ(2u, opened.size());
    EXPECT_EQ(opened[0], opened[1]);
    ASSERT_TRUE(frame->HasNoticeDlg());
    EXPECT_EQ(opened[0], dynamic_cast<QWidget*>(frame->GetNoticeDlg()->GetDialog()));

    auto direct = CreateNoticeDlg(frame);
    direct->SetNoticeText(u"Reset the password?");
    direct->SetNoticeKind(1);
    const QImage shown = picture;
    capture();
    direct->GetDialog()->CenterWindow(nullptr);
    direct->GetDialog()->DoModalDlg();
    settings.SetValues(saved);
    ASSERT_EQ(3u, opened.size());
    EXPECT_EQ(opened[0]->geometry(), opened[2]->geometry());
    EXPECT_EQ(shown, picture);
}

TEST_F(MainFrameTest, DialogButtonsCloseTheirDialogs)
{
    bool stillOpen = false;
    auto clickThen = [&stillOpen](std::function<QWidget*(QWidget*)> button) {
        OnNextModal([&stillOpen, button](QWidget* w) {
            dynamic_cast<QAbstractButton*>(button(w))->click();
            QTimer::singleShot(300, [&stillOpen]() {
                if (QWidget* open = QApplication::activeModalWidget()) {
                    stillOpen = true;
                    PressKey(open, Qt::Key_Escape);
                }
            });
        });
    };
    auto closeButton = [](QWidget* w) -> QWidget* {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->size() == QSize(24, 24) && b->y() == 15)
                return b;
        return nullptr;
    };
    clickThen(closeButton);
    frame->Menu_OnAction(MENU_VERSION);
    EXPECT_FALSE(stillOpen) << "about dialog";

    auto notice = frame->GetNoticeDlg();
    clickThen([notice](QWidget*) { return dynamic_cast<QWidget*>(notice->GetSecondButton()); });
    EXPECT_EQ(0, frame->ShowNoticeDlg(u"Reset the password?", 1));
    EXPECT_FALSE(stillOpen) << "notice, second button";
    clickThen([notice](QWidget*) { return dynamic_cast<QWidget*>(notice->GetFirstButton()); });
    EXPECT_EQ(1, frame->ShowNoticeDlg(u"Reset the password?", 1));
    EXPECT_FALSE(stillOpen) << "notice, first button";
}

TEST_F(MainFrameTest, Screenshots)
{
    QWidget* window = frame->GetMainWnd();
    window->grab().save(QStringLiteral(SHOT_DIR "/main_window.png"));
    frame->SwitchPage(PAGE_UPGRADE);
    dynamic_cast<QAbstractButton*>(frame->GetToolNavigationBar()->GetPageButton(1003))->setChecked(true);
    frame->GetToolBar()->SetCountBadge(128);
    window->grab().save(QStringLiteral(SHOT_DIR "/main_window_upgrade.png"));

    QWidget* about = dynamic_cast<QWidget*>(frame->GetAboutDlg()->GetDialog());
    about->show();
    QApplication::processEvents();
    about->grab().save(QStringLiteral(SHOT_DIR "/about_dialog.png"));
    about->hide();

    frame->GetNoticeDlg()->SetNoticeText(u"Resetting the password sends the device's serial number to the reset "
                                         u"service. Go on?");
    frame->GetNoticeDlg()->SetNoticeKind(1);
    QWidget* notice = dynamic_cast<QWidget*>(frame->GetNoticeDlg()->GetDialog());
    notice->show();
    QApplication::processEvents();
    notice->grab().save(QStringLiteral(SHOT_DIR "/notice_dialog.png"));
    notice->hide();

    OnNextModal([](QWidget* w) {
        w->grab().save(QStringLiteral(SHOT_DIR "/message_box.png"));
        PressKey(w, Qt::Key_Escape);
    });
    ShowMessageBox(u"Program is sending file, Are you sure to close software ?", u"Attention", frame->GetMainWnd(), 1, 0);
    SUCCEED();
}

} // namespace

// Every picture a start reads ahead is one the first window asks for: a name
// left in the list after the window stops using it shows here.
TEST_F(MainFrameTest, FirstWindowTakesEveryPictureReadAhead)
{
    frame.reset();
    QApplication::processEvents();
    const QStringList pictures = FirstWindowPictures();
    for (const QString& path : pictures)
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    CSFImagePreload preload(pictures);
    frame = CreateMainFrame();
    PumpUntil([this]() { return frame->GetMainWnd()->isVisible(); });
    QApplication::processEvents();
    EXPECT_EQ(0, CSFImagePreload::Untaken());
}
