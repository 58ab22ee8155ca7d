#include "main/MainFrameEventImp.h"
#include "base/SFFixedText.h"

#include "base/SFTraceLog.h"
#include "config/UIConfigStore.h"
#include "corvalink/corvalink.h"
#include "helper/BatchBusyFlag.h"
#include "helper/LangText.h"
#include "helper/UserFolders.h"
#include "helper/ui/MessageBox.h"
#include "main/AboutDlgEventImp.h"
#include "main/BlankPageEventImp.h"
#include "main/DeviceCertificateQuestion.h"
#include "main/NoticeDlgEventImp.h"
#include "main/ToolBarEventImp.h"
#include "main/ToolNavigationBarEventImp.h"
#include "main/UserDocument.h"
#include "security/CertificateFile.h"
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFLoopPass.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "widgets/SFCustomEvent.h"
#include "widgets/SFQTFileDialog.h"
#include "widgets/SFQTStyleHelper.h"

#include <QDir>
#include <QTimer>

#include <cstring>
#include <unordered_map>
#include <vector>

using TrivaneBase::CSFConcreteTask;
using TrivaneBase::CSFMessageLoopManager;

namespace {

// The main window that the device library's callbacks reach. The callbacks
// run on the library's threads, so they never touch the controller itself.
std::mutex g_callbackMutex;
std::weak_ptr<CMainFrameEventImp> g_callbackFrame;

enum { CONNECTION_LOST = 0, CONNECTION_BACK = 1 };

// The notices not yet delivered, merged per login: a device that drops and
// comes back faster than the interface takes its notices (or a library that
// reports endlessly) leaves its first and its last kind, not a task for each.
// Under g_callbackMutex.
struct PendingConnection
{
    int32_t loginHandle = 0;
    int first = CONNECTION_LOST;
    int last = CONNECTION_LOST;
    std::string address; // the last notice's
};
std::vector<PendingConnection> g_pendingConnections; // in order of their first notice
std::unordered_map<int32_t, size_t> g_pendingByHandle;
bool g_connectionTaskPosted = false;

// A window that starts the library anew starts without notices (a task
// posted to a loop that has gone never ran). Under g_callbackMutex.
void ForgetConnectionEvents()
{
    g_pendingConnections.clear();
    g_pendingByHandle.clear();
    g_connectionTaskPosted = false;
}

// On the interface loop, to the window the callbacks reach now.
void DeliverConnectionEvents()
{
    std::vector<PendingConnection> pending;
    std::weak_ptr<CMainFrameEventImp> frame;
    {
        std::lock_guard<std::mutex> lock(g_callbackMutex);
        frame = g_callbackFrame;
        pending.swap(g_pendingConnections);
        ForgetConnectionEvents();
    }
    auto target = frame.lock();
    if (!target)
        return;
    for (const PendingConnection& p : pending) {
        target->Task_DeviceConnectionEvent(p.loginHandle, p.address, p.first);
        if (p.last != p.first)
            target->Task_DeviceConnectionEvent(p.loginHandle, p.address, p.last);
    }
}

void PostConnectionEvent(int32_t loginHandle, const char* address, int kind)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    {
        std::lock_guard<std::mutex> lock(g_callbackMutex);
        if (!loop || g_callbackFrame.expired())
            return;
        const std::string text = address ? address : "";
        auto known = g_pendingByHandle.find(loginHandle);
        if (known != g_pendingByHandle.end()) {
            PendingConnection& p = g_pendingConnections[known->second];
            p.last = kind;
            p.address = text;
            return; // the posted task delivers it
        }
        g_pendingByHandle.emplace(loginHandle, g_pendingConnections.size());
        g_pendingConnections.push_back(PendingConnection{loginHandle, kind, kind, text});
        if (g_connectionTaskPosted)
            return;
        g_connectionTaskPosted = true;
    }
    loop->PostTask(std::make_shared<CSFConcreteTask<CMainFrameEventImp>>([]() { DeliverConnectionEvents(); }));
}

// Built-in parts of the window among the registered pages, by creation step.
enum { STEP_TOOL_BAR = 2, STEP_NAVIGATION = 17 };

// Pages that a navigation button selects: a blank page holds their place
// until the page itself is built.
const int kNavigationPages[] = {PAGE_DEVICE_LIST, PAGE_UPGRADE,     PAGE_SYS_CONFIG,
                                PAGE_DEVICE_CONFIG, PAGE_PWD_RESET, PAGE_SEARCH_SETTING};

// Order in which pages are placed on a resize.
const int kPlacementOrder[] = {PAGE_DEVICE_LIST, PAGE_DEVICE_CONFIG, PAGE_SYS_CONFIG,    PAGE_PWD_RESET,
                               PAGE_SEARCH_SETTING, PAGE_UPGRADE,  PAGE_CLOUD_UPGRADE, PAGE_TEMPLATE,
                               PAGE_OTHER_TOOL,  PAGE_VDP_CONFIG,  PAGE_CGI_COMMANDS};

// Building pages ahead: the first try once the window stands and its first
// drawing is done; the next after a wait that lets the loop serve its timers
// and drawing; and the work the loop may have done in the last kAheadQuietForMs
// for a page's build (or part of one) to start: a build is about a pass's
// share of work by itself, and a quiet stretch is likely to go on past it.
// The stretch is shorter than the wait after a part, so that the part before
// does not count as work that keeps the next from starting (at 8 ms the
// parts of the pages took half a second and the first clicks came before).
constexpr int kAheadFirstMs = 30;
constexpr int kAheadNextMs = TrivaneBase::CSFLoopPass::kIdleBetweenMs + 1;
constexpr int kAheadQuietForMs = kAheadNextMs - 1;
constexpr double kAheadQuietWorkMs = 1.5;
// A long fill keeps the loop from ever being quiet, and the pages were still
// to build when the first clicks came (a click that builds a page's parts
// held the window 10-18 ms). Busy for this long, a part takes a pass that has
// room for it (a part is about kAheadPartMs of work).
constexpr int kAheadBusyForMs = 50;
constexpr double kAheadPartMs = 6;

} // namespace

CMainFrameEventImp::CMainFrameEventImp() = default;

CMainFrameEventImp::~CMainFrameEventImp()
{
    NetCloseLog();
    TraceLogClose();
    {
        std::lock_guard<std::mutex> lock(g_callbackMutex);
        if (g_callbackFrame.expired())
            g_callbackFrame.reset();
    }
    if (m_exitTimer)
        m_exitTimer->stop();
    CSFDialog* window = m_pMainWindow;
    m_pMainWindow = nullptr;
    // Pages and dialogs go from the last made to the first, each with its own view.
    m_noticeDlg.reset();
    while (!m_pages.empty())
        m_pages.erase(std::prev(m_pages.end()));
    m_searchControl.reset();
    m_aboutDlg.reset();
    m_navigationBar.reset();
    m_toolBar.reset();
    if (m_pMenu)
        delete m_pMenu; // a top-level menu: no parent deletes it
    m_pMenu = nullptr;
    m_exitMap.clear();
    if (window && m_pMainWnd)
        delete window;
}

void CMainFrameEventImp::InitFrameStyle(DialogStyle& s)
{
    s.frameImage = u"FrameMain.png";
    s.backgroundImage = u"bgColorMain.png";
    s.backgroundMode = u"tile";
    s.backgroundColor = u"000000";
    s.frameTopLeft = u"0,0,10,1";
    s.frameTop = u"30,0,1,1";
    s.frameTopMode = u"tile";
    s.frameTopRight = u"138,0,10,1";
    s.frameTopRightMode = u"stretch";
    s.frameLeftTop = u"0,65,1,1";
    s.frameLeft = u"0,65,1,1";
    s.frameLeftBottom = u"0,65,1,1";
    s.frameBottomLeft = u"0,139,10,1";
    s.frameBottom = u"10,139,30,1";
    s.frameBottomRight = u"138,139,10,1";
    s.frameRightBottom = u"147,65,1,1";
    s.frameRight = u"147,65,1,1";
    s.frameRightTop = u"147,65,1,1";
    s.titleFontFace = u"Tahoma";
    s.titleFontSize = u"11";
    s.titleColor = u"333333";
    s.titleColor2 = u"999999";
    s.titleAlign = u"left";
    s.titleRect = u"0,0,1000,60";
    s.dialogFrame = false;
    s.windowSize = u"1100,740";
}

namespace {

// A chosen path that does not fit the page's field, in the program's own message box.
void TellPathTooLong(QWidget* parent, int length, int limit)
{
    std::u16string text = GetLangTextString(u"PathTooLongForField");
    const std::u16string values[] = {QString::number(length).toStdU16String(),
                                     QString::number(limit).toStdU16String()};
    const char16_t* marks[] = {u"%1", u"%2"};
    for (int i = 0; i < 2; ++i) {
        const size_t at = text.find(marks[i]);
        if (at != std::u16string::npos)
            text.replace(at, 2, values[i]);
    }
    ShowMessageBox(text.c_str(), GetLangText(u"Attention"), parent, 0, 0);
}

} // namespace

int CMainFrameEventImp::CreateMainWindow()
{
    DialogStyle style;
    InitFrameStyle(style);
    m_pMainWindow = CreateSFMainWindow(this, nullptr);
    if (!m_pMainWindow)
        return 0;
    m_pMainWindow->SetSkin(&style);
    m_pMainWindow->Create(u"", nullptr);
    m_pMainWindow->ModifyDlgStyleEx(0, 16, 16);
    // The tool bar shows the product name: the window takes it as its title
    // only, without a drawn title of its own that the bar would lie over.
    if (auto* window = dynamic_cast<QWidget*>(m_pMainWindow))
        window->setWindowTitle(QString::fromStdU16String(GetLangText(u"ProductName")));
    m_pMainWindow->SetDlgIcon(u"main.ico");
    m_pMainWindow->MoveWindow(0, 0, 1100, 740);
    m_pMainWindow->CenterWindow(nullptr);
    m_pMainWindow->ShowWindow(1);
    return 0;
}

void CMainFrameEventImp::BuildPagesAhead() { BuildPagesAheadAfter(kAheadFirstMs); }

void CMainFrameEventImp::BuildPagesAheadAfter(int ms)
{
    if (!m_pMainWnd)
        return;
    std::weak_ptr<CMainFrameEventImp> self = weak_from_this();
    QTimer::singleShot(ms, m_pMainWnd.data(), [self] {
        if (auto frame = self.lock())
            frame->BuildNextPageAhead();
    });
}

void CMainFrameEventImp::BuildNextPageAhead()
{
    if (m_bExitRequested || m_bInBeginExit)
        return;
    using TrivaneBase::CSFLoopPass;
    // The first try starts the loop's pass clock: it knows no passes before it yet.
    const bool first = !m_bAheadTried;
    m_bAheadTried = true;
    const bool busy = CSFLoopPass::WorkWithinMs(kAheadQuietForMs) > kAheadQuietWorkMs;
    if (!busy || !m_aheadWaiting.isValid())
        m_aheadWaiting.start();
    const bool waitedEnough = m_aheadWaiting.elapsed() >= kAheadBusyForMs && CSFLoopPass::PassLeftMs() >= kAheadPartMs;
    if (first || (busy && !waitedEnough)) {
        BuildPagesAheadAfter(kAheadNextMs);
        return;
    }
    m_aheadWaiting.start();
    for (int index : kPlacementOrder) {
        auto page = index == m_nCurrentPage ? nullptr : GetPage(index);
        if (page && page->BuildAhead()) {
            BuildPagesAheadAfter(kAheadNextMs);
            return;
        }
    }
}

int CMainFrameEventImp::OnInitDialog(int first)
{
    if (first == 1) {
        m_pMainWnd = static_cast<QWidget*>(GetUIWnd());
        m_pMenu = CreateSFMenu(this);
        if (m_pMenu) {
            m_pMenu->AddAction(GetLangText(u"Help"), MENU_HELP);
            m_pMenu->AddSeparator();
            m_pMenu->AddAction(GetLangText(u"QA"), MENU_QA);
            m_pMenu->AddSeparator();
            m_pMenu->AddAction(GetLangText(u"Version Information"), MENU_VERSION);
            m_pMenu->AddSeparator();
            m_pMenu->AddAction(GetLangText(u"Setting"), MENU_SETTING);
        }
        CreatePages();
        StartDeviceLibrary();
        InstallDeviceCertificateQuestion(weak_from_this());
        CSFQTFileDialog::SetPathTooLongNotice(&TellPathTooLong);
        if (CUIConfigStore::Instance().GetValues().bPrintLog) {
            // Both logs go to the user's cache folder, never beside the program.
            QDir().mkpath(QString::fromStdString(UserCacheFolder() + "/sdk_log"));
            NetLogOpenParam param;
            std::memset(&param, 0, sizeof(param));
            param.dwSize = sizeof(param);
            CopyFixedUtf8(param.logFile, DeviceLibraryLogFile());
            NetOpenLog(&param);
            TRACE_LOG_PARAM logParam;
            std::memset(&logParam, 0, sizeof(logParam));
            CopyFixedUtf8(logParam.szLogFile, TraceLogFile());
            TraceLogOpen(&logParam);
        }
        if (m_searchControl)
            m_searchControl->StartSearch();
    }
    const int rootCert = LoadTrustRootCert(ProgramRootCertFile().c_str());
    SF_TRACE_LOG(2, "SetTrustRootCA:%d", rootCert);
    return 1;
}

void CMainFrameEventImp::CreatePages()
{
    std::weak_ptr<CMainFrameEventImp> self = weak_from_this();
    std::multimap<int, std::function<void()>> steps;
    steps.emplace(STEP_TOOL_BAR, [this]() { m_toolBar = CreateToolBar(shared_from_this()); });
    steps.emplace(STEP_NAVIGATION,
                  [this]() { m_navigationBar = CreateToolNavigationBar(shared_from_this()); });
    for (const auto& entry : GetRegisteredMainFramePages()) {
        const MainFramePageEntry page = entry.second;
        steps.emplace(entry.first, [this, self, page]() {
            if (auto created = page.factory(self))
                m_pages[page.index] = created;
        });
    }
    for (auto& step : steps)
        step.second();
    for (int index : kNavigationPages) {
        if (!m_pages.count(index))
            m_pages[index] = CreateBlankPage(m_pMainWnd.data(), index == m_nCurrentPage);
    }
}

void CMainFrameEventImp::StartDeviceLibrary()
{
    {
        std::lock_guard<std::mutex> lock(g_callbackMutex);
        g_callbackFrame = weak_from_this();
        ForgetConnectionEvents();
    }
    NetInit(&CMainFrameEventImp::OnDeviceDisconnect, this);
    NetStartupOptionIn in;
    in.dwSize = sizeof(in);
    in.value = 3;
    NetStartupOptionOut out;
    out.dwSize = sizeof(out);
    if (NetSetInitParam(&in, &out) == 0)
        NetGetLastError();
    NetSetReconnectCallback(&CMainFrameEventImp::OnDeviceReconnect, this);
}

RECT CMainFrameEventImp::GetWindowRect() const
{
    RECT rc{0, 0, 0, 0};
    if (m_pMainWindow)
        m_pMainWindow->GetDlgWindowRect(&rc);
    return rc;
}

std::shared_ptr<IMainFramePage> CMainFrameEventImp::GetPage(int index) const
{
    auto it = m_pages.find(index);
    return it == m_pages.end() ? nullptr : it->second;
}

void CMainFrameEventImp::OnDlgSize(unsigned int, int& width, int& height)
{
    if (!m_toolBar)
        return;
    const int cx = width;
    const int cy = height;
    RECT bar = RectLTRB(1, 1, cx - 2, 57);
    if (CSFView* view = m_toolBar->GetSFView())
        view->MoveWindow(&bar);
    RECT nav = RectLTRB(1, 57, cx - 2, 156);
    if (m_navigationBar && m_navigationBar->GetSFView())
        m_navigationBar->GetSFView()->MoveWindow(&nav);
    RECT page = RectLTRB(1, 156, cx - 2, cy - 2);
    for (int index : kPlacementOrder) {
        if (auto p = GetPage(index)) {
            RECT r = page;
            p->MovePage(&r);
        }
    }
    m_rcPage = page;
}

int CMainFrameEventImp::SwitchPage(int index)
{
    if (index == m_nCurrentPage)
        return 1;
    if (m_nCurrentPage >= 0 && m_nCurrentPage <= PAGE_LAST) {
        if (auto current = GetPage(m_nCurrentPage))
            current->ShowPage(0);
    }
    if (index >= 0 && index <= PAGE_LAST) {
        if (auto next = GetPage(index))
            next->ShowPage(1);
    }
    m_nCurrentPage = index;
    // The new page draws the window whole: the loop's steps leave it the pass.
    TrivaneBase::CSFLoopPass::DrawingDue();
    return 1;
}

void CMainFrameEventImp::PopupMainMenu(int x, int y)
{
    if (m_pMenu)
        m_pMenu->Popup(x, y);
}

void CMainFrameEventImp::ShowMainWindow(int show)
{
    if (m_pMainWindow)
        m_pMainWindow->ShowWindow(show);
}

void CMainFrameEventImp::OpenManual()
{
    OpenUserDocument(GetLangText(u"Operation Manual.pdf"));
}

void CMainFrameEventImp::OpenQuestions()
{
    OpenUserDocument(GetLangText(u"QA.pdf"));
}

std::shared_ptr<CAboutDlgEventImp> CMainFrameEventImp::GetAboutDlg()
{
    if (!m_aboutDlg && m_pMainWnd)
        m_aboutDlg = CreateAboutDlgEventImp(shared_from_this());
    return m_aboutDlg;
}

void CMainFrameEventImp::Menu_OnAction(int id)
{
    switch (id) {
    case MENU_VERSION:
        if (auto about = GetAboutDlg(); about && about->GetDialog()) {
            about->GetDialog()->CenterWindow(nullptr);
            about->GetDialog()->DoModalDlg();
        }
        break;
    case MENU_HELP:
        OpenManual();
        break;
    case MENU_QA:
        OpenQuestions();
        break;
    default: {
        auto it = m_menuCommands.find(id);
        if (it != m_menuCommands.end() && it->second)
            it->second();
        break;
    }
    }
}

void CMainFrameEventImp::OnMacMenu(unsigned int id)
{
    Menu_OnAction(static_cast<int>(id));
}

void CMainFrameEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 112)
        OpenManual();
    else if (key == 27 && m_escape)
        m_escape();
}

void CMainFrameEventImp::SetDeviceSearchControl(const std::shared_ptr<IDeviceSearchControl>& control)
{
    m_searchControl = control;
}

void CMainFrameEventImp::AddConnectionHandler(const std::weak_ptr<IDeviceConnectionHandler>& handler)
{
    m_connectionHandlers.push_back(handler);
}

void CMainFrameEventImp::SetCloseGuards(std::function<bool()> isTransferring, std::function<bool()> isLoading)
{
    m_isTransferring = std::move(isTransferring);
    m_isLoading = std::move(isLoading);
}

bool CMainFrameEventImp::IsTransferringFirmware() const
{
    return m_isTransferring && m_isTransferring();
}

bool CMainFrameEventImp::IsLoadingDevice() const
{
    return m_isLoading && m_isLoading();
}

void CMainFrameEventImp::AddCloseQuestion(std::function<bool()> busy, const char16_t* text)
{
    m_closeQuestions.emplace_back(std::move(busy), text);
}

const char16_t* CMainFrameEventImp::PendingCloseQuestion() const
{
    for (const auto& question : m_closeQuestions)
        if (question.first && question.first())
            return question.second;
    return nullptr;
}

void CMainFrameEventImp::OnShowMessageRequest(uintptr_t record, uintptr_t)
{
    std::unique_ptr<PendingMessageBox> request(reinterpret_cast<PendingMessageBox*>(record));
    if (!request || !request->bShow)
        return;
    const std::u16string text = GetLangTextString(request->strText.c_str());
    const std::u16string title = GetLangTextString(request->strTitle.c_str());
    ShowMessageBox(text.c_str(), title.c_str(), m_pMainWnd.data(), 0, 0);
}

void CMainFrameEventImp::PostMessageRequest(const std::weak_ptr<CMainFrameEventImp>& frame,
                                            const std::u16string& text, const std::u16string& title)
{
    auto loop = CSFMessageLoopManager::Instance()->GetLoop(TrivaneBase::ML_MAIN);
    if (!loop)
        return;
    loop->PostTask(std::make_shared<CSFConcreteTask<CMainFrameEventImp>>([frame, text, title]() {
        auto target = frame.lock();
        if (!target || !target->GetMainWnd())
            return;
        // Shown after this task, as a posted window message is: a box open
        // inside the task would hold every later task of the loop (the
        // results of all pages) until it is closed.
        QTimer::singleShot(0, target->GetMainWnd(), [frame, text, title]() {
            auto shown = frame.lock();
            if (!shown)
                return;
            auto* record = new PendingMessageBox;
            record->bShow = true;
            record->strText = text;
            record->strTitle = title;
            shown->OnShowMessageRequest(reinterpret_cast<uintptr_t>(record), 0);
        });
    }));
}

std::shared_ptr<CNoticeDlgEventImp> CMainFrameEventImp::GetNoticeDlg()
{
    if (!m_noticeDlg && m_pMainWnd)
        m_noticeDlg = CreateNoticeDlg(weak_from_this());
    return m_noticeDlg;
}

int CMainFrameEventImp::ShowNoticeDlg(const char16_t* text, int kind)
{
    if (kind < 0 || kind > 2)
        return 1;
    if (!CUIConfigStore::Instance().GetValues().bShowNotice[kind])
        return 1;
    // Callers pass a translation buffer, which building the dialog's own
    // texts on its first use would overwrite: keep the text first.
    const std::u16string body = text ? text : u"";
    if (!GetNoticeDlg() || !m_noticeDlg->GetDialog())
        return 1;
    m_noticeDlg->SetNoticeText(body.c_str());
    m_noticeDlg->SetNoticeKind(kind == 2 ? 2 : 1);
    m_noticeDlg->GetDialog()->CenterWindow(nullptr);
    if (m_noticeDlg->GetDialog()->DoModalDlg() != 1)
        return 0;
    if (m_noticeDlg->IsNeverNotify()) {
        CUIConfigStore::Instance().Update([kind](UIConfigValues& v) { v.bShowNotice[kind] = false; });
        if (!CUIConfigStore::Instance().Save()) {
            const std::u16string text = GetLangTextString(u"Failed to save the settings.");
            const std::u16string title = GetLangTextString(u"Attention");
            ShowMessageBox(text.c_str(), title.c_str(), m_pMainWnd.data(), 0, 0);
        }
    }
    return 1;
}

// ---- Orderly exit ----

int CMainFrameEventImp::Dlg_Close()
{
    if (m_bExitRequested == 0) {
        BeginExit();
        return 1;
    }
    // While modules still stop on the worker loops the device library stays up.
    if (!AllModulesStopped() && !m_bExitTimedOut)
        return 1;
    if (m_exitTimer)
        m_exitTimer->stop();
    if (!m_bLibraryCleaned) {
        m_bLibraryCleaned = true;
        {
            std::lock_guard<std::mutex> lock(g_callbackMutex);
            g_callbackFrame.reset();
        }
        // A batch row still in a device call loses it now: it says so, not a device fault.
        CutBatchForExit();
        NetCleanup();
        const auto closed = m_closed;
        for (const auto& handler : closed) {
            if (handler)
                handler();
        }
    }
    return 0;
}

void CMainFrameEventImp::SetModuleStopper(int key, std::function<void()> stop)
{
    m_moduleStoppers[key] = std::move(stop);
}

void CMainFrameEventImp::BeginExit()
{
    if (m_pMainWindow)
        m_pMainWindow->ShowWindow(0);
    m_bExitRequested = 1;
    const auto started = m_exitStarted;
    for (const auto& handler : started) {
        if (handler)
            handler();
    }
    // Every module that will be asked is marked first, so that one that reports
    // at once cannot end the exit before the others were asked.
    static const int kStopOrder[] = {MODULE_SEARCH,  MODULE_MODIFY, MODULE_SESSION,       MODULE_UPGRADE,
                                     MODULE_PROJECT, MODULE_CGI,    MODULE_CLOUD_UPGRADE, MODULE_BATCH};
    std::vector<std::function<void()>> stops;
    for (int key : kStopOrder) {
        auto it = m_moduleStoppers.find(key);
        if (it == m_moduleStoppers.end() || !it->second)
            continue;
        m_exitMap[key] = 0;
        stops.push_back(it->second);
    }
    m_bInBeginExit = true;
    for (auto& stop : stops)
        stop();
    m_bInBeginExit = false;

    if (AllModulesStopped()) {
        FinishExit();
        return;
    }
    if (!m_exitTimer) {
        m_exitTimer.reset(new QTimer);
        m_exitTimer->setSingleShot(true);
        std::weak_ptr<CMainFrameEventImp> self = weak_from_this();
        QObject::connect(m_exitTimer.get(), &QTimer::timeout, [self]() {
            if (auto frame = self.lock())
                frame->OnExitTimeLimit();
        });
    }
    m_exitTimer->start(m_nExitTimeLimitMs);
}

void CMainFrameEventImp::NotifyModuleStopped(int key)
{
    m_exitMap[key] = 1;
    if (!m_bInBeginExit && m_bExitRequested == 1 && AllModulesStopped())
        FinishExit();
}

bool CMainFrameEventImp::AllModulesStopped() const
{
    for (const auto& entry : m_exitMap) {
        if (entry.second != 1)
            return false;
    }
    return true;
}

void CMainFrameEventImp::OnExitTimeLimit()
{
    if (m_bExitRequested != 1 || AllModulesStopped())
        return;
    for (const auto& entry : m_exitMap) {
        if (entry.second != 1)
            SF_TRACE_LOG(2, "Exit goes on without the stop report of module %d", entry.first);
    }
    m_bExitTimedOut = true;
    FinishExit();
}

void CMainFrameEventImp::FinishExit()
{
    if (m_exitTimer)
        m_exitTimer->stop();
    if (m_pMainWindow)
        m_pMainWindow->SendDlgMessage(16, 0, 0);
}

// ---- Device connection events ----

void CMainFrameEventImp::OnDeviceDisconnect(int32_t loginHandle, const char* address, int32_t, void*)
{
    PostConnectionEvent(loginHandle, address, CONNECTION_LOST);
}

void CMainFrameEventImp::OnDeviceReconnect(int32_t loginHandle, const char* address, int32_t, void*)
{
    PostConnectionEvent(loginHandle, address, CONNECTION_BACK);
}

void CMainFrameEventImp::Task_DeviceConnectionEvent(int32_t loginHandle, const std::string& address, int kind)
{
    // A copy: a handler may add or drop handlers while it runs.
    const auto handlers = m_connectionHandlers;
    int owners = 0;
    for (const auto& weak : handlers) {
        auto handler = weak.lock();
        if (!handler || !handler->OwnsLoginHandle(loginHandle))
            continue;
        ++owners;
        if (kind == CONNECTION_LOST)
            handler->OnDeviceDisconnect(loginHandle, address);
        else
            handler->OnDeviceReconnect(loginHandle, address);
    }
    SF_TRACE_LOG(2, "Connection event %d, loginID:%d, owners:%d", kind, loginHandle, owners);
}

std::shared_ptr<CMainFrameEventImp> CreateMainFrame()
{
    auto frame = std::make_shared<CMainFrameEventImp>();
    frame->CreateMainWindow();
    return frame;
}

QStringList FirstWindowPictures()
{
    // Frame and background first: the window's skin asks for them before any page.
    // Pictures loaded more than once are left out: their later loads share the first.
    static const char16_t* const names[] = {
        u"bgColorMain.png",   u"FrameMain.png",   u"device_list_empty.png", u"btn_ip_change.png",
        u"upgrade.png",       u"maintenance.png", u"device_config.png",     u"search_setting.png",
        u"btn_ip_changecheck.png"};
    QStringList paths;
    for (const char16_t* name : names)
        paths.append(SFResourceFile(name));
    return paths;
}
