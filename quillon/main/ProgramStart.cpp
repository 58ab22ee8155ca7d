#include "main/ProgramStart.h"

#include "safefile/SFSafeFile.h"
#include "base/SFStreamConvert.h"
#include "base/SFTraceLog.h"
#include "config/ConfigXMLPersistImp.h"
#include "config/UIConfigStore.h"
#include "corvalink/corvalink.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/ResolutionHelper.h"
#include "helper/UserFolders.h"
#include "helper/ui/MessageBox.h"
#include "main/MainFrameEventImp.h"
#include "main/UserAgreement.h"
#include "security/BaseApp/CrashHandler.h"
#include "security/BaseApp/YuvToRgb.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFSystem.h"
#include "threadtaskbase/SFThreadEx_Qt.h"
#include "threadtaskbase/TaskBase.h"
#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTFileDialog.h"
#include "widgets/SFQTStyleHelper.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

using TrivaneBase::CSFMessageLoop;
using TrivaneBase::CSFMessageLoopManager;
using TrivaneBase::CSFThreadEx_Qt;

namespace {

// A termination request from the session (SIGTERM, SIGINT, SIGHUP) becomes a
// close request of the main window, so that the orderly exit runs. It is
// handled from the very start: before the window exists it ends the start.
int g_closeSignalPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_closeRequested = 0;
std::weak_ptr<CMainFrameEventImp> g_closeTarget;

void OnCloseSignal(int)
{
    g_closeRequested = 1;
    const char byte = 1;
    if (g_closeSignalPipe[0] >= 0) {
        ssize_t written = write(g_closeSignalPipe[0], &byte, 1);
        (void)written;
    }
}

void InstallCloseSignals()
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_closeSignalPipe) != 0)
        g_closeSignalPipe[0] = g_closeSignalPipe[1] = -1;
    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &action, nullptr);
}

// Closes the main window, or before it exists the dialog the start waits in.
void CloseOnRequest()
{
    auto target = g_closeTarget.lock();
    if (target && target->GetMainWnd())
        target->GetMainWnd()->close();
    else if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

std::unique_ptr<QSocketNotifier> WatchCloseSignals()
{
    if (g_closeSignalPipe[1] < 0)
        return nullptr;
    std::unique_ptr<QSocketNotifier> notifier(new QSocketNotifier(g_closeSignalPipe[1], QSocketNotifier::Read));
    QObject::connect(notifier.get(), &QSocketNotifier::activated, []() {
        char byte = 0;
        ssize_t got = read(g_closeSignalPipe[1], &byte, 1);
        (void)got;
        CloseOnRequest();
    });
    return notifier;
}

void StopWatchingCloseSignals()
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        std::signal(sig, SIG_DFL);
    for (int& fd : g_closeSignalPipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

// Diagnostics of the widget layer go to the trace log (open only when the
// "print log" setting is on), not to the user's terminal; warnings still do.
QtMessageHandler g_defaultMessageHandler = nullptr;

void RouteDebugOutput(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        TraceLogLocation(context.file ? context.file : __FILE__, context.line, 4);
        TraceLogPrint(0, "%s", message.toUtf8().constData());
        return;
    }
    if (g_defaultMessageHandler)
        g_defaultMessageHandler(type, context, message);
}

// How long the end waits for a worker to finish the step it is in.
const unsigned int kQuickStopMs = 500;

// Ends the process at once: what is written is flushed, nothing is released.
[[noreturn]] void EndProcess(int result)
{
    NetCloseLog();
    TraceLogClose();
    std::fflush(nullptr);
    std::_Exit(result);
}

// A start message with the file it is about in place of its %1.
std::u16string FillPlace(const char16_t* key, const std::string& path)
{
    std::u16string text = GetLangTextString(key);
    const size_t at = text.find(u"%1");
    if (at != std::u16string::npos)
        text.replace(at, 2, QString::fromStdString(path).toStdU16String());
    return text;
}

} // namespace

UI_LANGUAGE g_nUILanguage = UI_LANGUAGE_ENGLISH;

std::u16string LoadProgramSettings(CUIConfigStore& settings)
{
    const bool user = PrepareUserSettings();
    const std::string file = user ? UserSettingsFile() : ShippedSettingsFile();
    // Only the user's own file is set aside: the shipped one is the program's.
    auto* store = new CConfigXMLPersistImp(file.c_str(), user ? BrokenSettingsFile::SetAside : BrokenSettingsFile::Keep);
    const std::string setAside = store->GetSetAsidePath();
    if (!setAside.empty() && PrepareUserSettings()) {
        delete store;
        store = new CConfigXMLPersistImp(UserSettingsFile().c_str());
    }
    settings.SetConfigStore(store);
    settings.SetFilePath(UserSettingsFile());
    settings.Load();
    // Told once at the start: every save of this run would fail.
    if (!user)
        return FillPlace(u"SettingsNotKept", UserSettingsFile());
    if (setAside.empty())
        return std::u16string();
    return FillPlace(u"SettingsFileSetAside", setAside);
}

UI_LANGUAGE ReadInterfaceLanguage(IConfigPersistent* store)
{
    return store ? static_cast<UI_LANGUAGE>(store->GetIntValue(u"UIConfig", u"nLanguage", UI_LANGUAGE_ENGLISH))
                 : UI_LANGUAGE_ENGLISH;
}

std::u16string LockBlockedText(const QStringList& blocked)
{
    std::u16string text = GetLangTextString(u"LockPlaceBlocked");
    const std::u16string places = blocked.join(QLatin1Char('\n')).toStdU16String();
    const size_t at = text.find(u"%1");
    if (at != std::u16string::npos)
        text.replace(at, 2, places);
    return text;
}

std::u16string UnusableHomeText()
{
    const std::string folder = UnusableUserFolder();
    if (folder.empty())
        return std::u16string();
    std::u16string text = GetLangTextString(u"HomeFolderUnusable");
    if (text.find(u"%1") == std::u16string::npos)
        text = u"The program cannot use this folder of yours, as its name is not text in the system's encoding "
               u"(set HOME or the XDG folders to another one):\n%1";
    text.replace(text.find(u"%1"), 2, QString::fromUtf8(VisibleFolderName(folder).c_str()).toStdU16String());
    return text;
}

void IgnoreFileSizeLimitSignal()
{
    // A write past the user's file-size limit then fails with EFBIG, as on a
    // full disk, where the signal would end the whole program.
    std::signal(SIGXFSZ, SIG_IGN);
}

InstanceStart StartInstance(CSingleInstanceGuard& guard, CUIConfigStore& settings)
{
    InstanceStart start;
    start.instance = guard.Acquire();
    if (start.instance != CSingleInstanceGuard::ACQUIRED) {
        // The running program's file is read as it is, never copied in or set aside.
        const std::string user = UserSettingsFile();
        const std::string file = QFileInfo::exists(QFile::decodeName(user.c_str())) ? user : ShippedSettingsFile();
        CConfigXMLPersistImp look(file.c_str(), BrokenSettingsFile::Keep);
        start.language = ReadInterfaceLanguage(&look);
        return start;
    }
    start.settingsNotice = LoadProgramSettings(settings);
    // What a save killed in an earlier run left beside the settings.
    SF_SOFT_BASE::RemoveStaleTemporaries(settings.GetFilePath());
    start.language = ReadInterfaceLanguage(settings.GetConfigStore());
    return start;
}

int InstallQtTranslators(QCoreApplication* app, const QString& folder, int language,
                         std::vector<std::unique_ptr<QTranslator>>& keep)
{
    if (language != UI_LANGUAGE_CHINESE || !app)
        return 0;
    int installed = 0;
    for (const char* name : {"/qt_zh_CN.qm", "/Qt_Lang_1.qm"}) {
        std::unique_ptr<QTranslator> translator(new QTranslator);
        if (translator->load(folder + QString::fromLatin1(name), QString(), QString(), QString())) {
            app->installTranslator(translator.get());
            ++installed;
        }
        keep.push_back(std::move(translator));
    }
    return installed;
}

bool SkipWindowSystemGl()
{
    if (!qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        return false;
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    return true;
}

void ForgetWindowSystemGlChoice(bool skipped)
{
    if (skipped)
        qunsetenv("QT_XCB_GL_INTEGRATION");
}

int QuillonMain(int argc, char** argv)
{
    // Before the widget layer moves the working folder to the program's.
    SettleUserFolderVariables();
    InstallCloseSignals();
    IgnoreFileSizeLimitSignal();
    const bool glSkipped = SkipWindowSystemGl();
    g_defaultMessageHandler = qInstallMessageHandler(RouteDebugOutput);
    std::unique_ptr<QApplication> app(new QApplication(argc, argv));
    // The window's first texts would otherwise wait for the table to be read.
    CLangTextPreload languageTable;
    std::unique_ptr<QSocketNotifier> closeSignals = WatchCloseSignals();
    // The main window ends the run itself, at the end of the orderly exit.
    app->setQuitOnLastWindowClosed(false);
    SetSFApplication(app.get());
    const std::u16string folder = GetAppDirPath();
    const std::string folderUtf8 = SF_SOFT_BASE::WideToUtf8(folder);
    SetSFStyleSheet((folder + u"/Config/StyleSheet.css").c_str());
    SetSFResourcePath((folder + u"/Resource/").c_str());
    // Every path the program makes passes through QString: a folder whose name
    // is no text would have it write its files into another one.
    const std::u16string unusableHome = UnusableHomeText();
    if (!unusableHome.empty()) {
        std::fprintf(stderr, "Quillon: %s\n", QString::fromStdU16String(unusableHome).toLocal8Bit().constData());
        const std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(unusableHome.c_str(), title.c_str(), nullptr, 0, 0);
        return 1;
    }
    // What the program writes goes to the user's folders; it reads what ships beside it.
    SetCrashDumpFolder(CrashDumpFolder());
    InstallCrashHandler(true);
    TrivaneBase::TaskTraceSwitch = 0;
    TrivaneBase::SetTaskTraceLevel(0);
    // Decoded beside the main thread while it makes the window.
    CSFImagePreload firstPictures(FirstWindowPictures());

    CUIConfigStore& settings = CUIConfigStore::Instance();
    CConfigXMLPersistImp::SetProblemLogFile(TraceLogFile());
    CSingleInstanceGuard guard;
    const InstanceStart start = StartInstance(guard, settings);
    const UI_LANGUAGE language = start.language;
    g_nUILanguage = language;

    std::vector<std::unique_ptr<QTranslator>> translators;
    InstallQtTranslators(app.get(), QString::fromStdString(folderUtf8), language, translators);

    if (start.instance == CSingleInstanceGuard::FAILED) {
        const std::u16string text = LockBlockedText(guard.GetBlockedPaths());
        const std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), nullptr, 0, 0);
        return 1;
    }
    if (start.instance == CSingleInstanceGuard::ALREADY_RUNNING) {
        const std::u16string text = GetLangTextString(u"Application is already running");
        const std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), nullptr, 0, 0);
        return 0;
    }
    settings.Update([language](UIConfigValues& v) { v.nLanguage = language; });
    CSFQTFileDialog::SetRememberedFolder(QString::fromStdString(DefaultExportFolder()));
    if (!start.settingsNotice.empty()) {
        const std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(start.settingsNotice.c_str(), title.c_str(), nullptr, 0, 0);
    }

    auto manager = CSFMessageLoopManager::Instance();
    std::shared_ptr<CSFMessageLoop> mainLoop = CSFMessageLoop::Create(TrivaneBase::LOOP_KIND_QT);
    mainLoop->SetThreadId(SF_SOFT_BASE::CSFSystem::GetCurrentThreadId());
    manager->RegisterLoop(mainLoop, TrivaneBase::ML_MAIN);
    std::vector<std::shared_ptr<CSFThreadEx_Qt>> workers;
    for (int id = 2; id <= 8; ++id) {
        TrivaneBase::ThreadParams params;
        params.loopKind = TrivaneBase::LOOP_KIND_DEFAULT;
        std::shared_ptr<CSFThreadEx_Qt> worker = CSFThreadEx_Qt::Create(params);
        worker->Start();
        manager->RegisterLoop(worker->GetMessageLoop(), id);
        workers.push_back(worker);
    }

    InitYuvToRgbTables();
    LoadResolutionConfig();
    LoadDevTypeConfig();

    int result = 0;
    std::unique_ptr<UserAgreement> agreement(new UserAgreement(QString::fromStdString(AgreementFile())));
    std::shared_ptr<CMainFrameEventImp> frame;
    if (!g_closeRequested && agreement->CheckAgreement() && !g_closeRequested) {
        frame = CreateMainFrame();
        frame->BuildPagesAhead();
        ForgetWindowSystemGlChoice(glSkipped);
        g_closeTarget = frame;
        frame->AddClosedHandler([]() { QCoreApplication::quit(); });
        // Once the window is gone a new start must not be refused.
        frame->AddExitStartedHandler([&guard]() { guard.Release(); });
        // A request that came while the window was being made closes it once the loop runs.
        if (g_closeRequested)
            QTimer::singleShot(0, CloseOnRequest);
        app->exec();
    } else if (!g_closeRequested) {
        result = -1;
    }
    closeSignals.reset();
    StopWatchingCloseSignals();
    guard.Release();
    if (frame && frame->IsClosed()) {
        // The device library is cleaned up and the modules have stopped or
        // were abandoned. The workers in a task get a moment to finish it
        // (idle ones are not waited for); then the process ends without
        // releasing the pages one row at a time (tens of thousands of rows
        // take seconds to free).
        manager->StopAllForEnd(kQuickStopMs);
        EndProcess(result);
    }

    manager->StopAll();
    frame.reset();
    agreement.reset();
    // Results posted while the window closed hold logic that still calls the
    // device library when it dies: drop them now, not after the library is gone.
    manager->StopAll();
    while (!workers.empty())
        workers.pop_back();
    mainLoop.reset();
    translators.clear();
    app.reset();
    return result;
}
