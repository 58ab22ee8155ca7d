#pragma once
// The program's one main window: the title tool bar, the navigation bar and
// the pages below them, the main menu, the small dialogs it owns, the device
// library's start and connection callbacks and the orderly exit.
#include "main/MainFramePage.h"
#include "main/ShellHooks.h"
#include "widgets/SFWidgetFacade.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QTimer;
class CToolBarEventImp;
class CToolNavigationBarEventImp;
class CAboutDlgEventImp;
class CNoticeDlgEventImp;

// A message box asked for from any thread (UI message 1117). The poster
// allocates it with new; the main window's handler always frees it.
struct PendingMessageBox {
    bool bShow = false;
    std::u16string strText;
    std::u16string strTitle;
};

enum { UIMSG_SHOW_MESSAGE_BOX = 1117 };

// Modules that the orderly exit waits for.
enum EXIT_MODULE {
    MODULE_SEARCH = 0,
    MODULE_UPGRADE = 1,
    MODULE_SESSION = 2,
    MODULE_MODIFY = 3,
    MODULE_CLOUD_UPGRADE = 4,
    MODULE_PROJECT = 5,
    MODULE_CGI = 6,
    MODULE_BATCH = 7,
};

// Main menu commands.
enum MAIN_MENU_ID {
    MENU_HELP = 1093,
    MENU_QA = 1225,
    MENU_VERSION = 1092,
    MENU_SETTING = 1112,
};

class CMainFrameEventImp : public ISFDialogEvent,
                           public ISFMenuEvent,
                           public std::enable_shared_from_this<CMainFrameEventImp> {
public:
    SF_BEGIN_MSG_MAP(CMainFrameEventImp)
    SF_ON_UIMESSAGE(1117, OnShowMessageRequest)
    SF_END_MSG_MAP()

    CMainFrameEventImp();
    ~CMainFrameEventImp() override;
    CMainFrameEventImp(const CMainFrameEventImp&) = delete;
    CMainFrameEventImp& operator=(const CMainFrameEventImp&) = delete;

    // Builds, fills and shows the window. Returns 0.
    int CreateMainWindow();

    int OnInitDialog(int first) override;
    void OnDlgSize(unsigned int type, int& width, int& height) override;
    int Dlg_Close() override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int id) override;
    void Menu_OnAction(int id) override;

    // Shows the page of that index and hides the current one. Returns 1.
    int SwitchPage(int index);
    // From the window's first drawing on, the pages not shown yet build their
    // controls, hidden, one at a time once the interface loop has been quiet
    // for a few milliseconds, so that a click only shows them.
    void BuildPagesAhead();
    int GetCurrentPage() const { return m_nCurrentPage; }
    void PopupMainMenu(int x, int y);
    void ShowMainWindow(int show);
    void OpenManual();
    void OpenQuestions();

    CSFDialog* GetSFDialog() const { return m_pMainWindow; }
    // The main window's widget: parent of pages and dialogs, target of UI messages.
    QWidget* GetMainWnd() const { return m_pMainWnd.data(); }
    RECT GetPageRect() const { return m_rcPage; }
    // The main window's rectangle on the screen.
    RECT GetWindowRect() const;
    std::shared_ptr<CToolBarEventImp> GetToolBar() const { return m_toolBar; }
    std::shared_ptr<CToolNavigationBarEventImp> GetToolNavigationBar() const { return m_navigationBar; }
    // The about dialog, made the first time it is asked for (nothing of it
    // shows before the menu opens it) and kept.
    std::shared_ptr<CAboutDlgEventImp> GetAboutDlg();
    bool HasAboutDlg() const { return m_aboutDlg != nullptr; }
    // The notice dialog, made the first time it is asked for, then kept.
    std::shared_ptr<CNoticeDlgEventImp> GetNoticeDlg();
    bool HasNoticeDlg() const { return m_noticeDlg != nullptr; }
    // The page of an index; empty when none was created for it.
    std::shared_ptr<IMainFramePage> GetPage(int index) const;

    // Modules hand over what the shell asks of them (ShellHooks.h).
    void SetDeviceSearchControl(const std::shared_ptr<IDeviceSearchControl>& control);
    std::shared_ptr<IDeviceSearchControl> GetDeviceSearchControl() const { return m_searchControl; }
    void AddConnectionHandler(const std::weak_ptr<IDeviceConnectionHandler>& handler);
    // Whether a firmware transfer runs, and whether the configuration window loads a device.
    void SetCloseGuards(std::function<bool()> isTransferring, std::function<bool()> isLoading);
    // The loading guard alone, for the configuration window (keeps the transfer guard).
    void SetLoadingGuard(std::function<bool()> isLoading) { m_isLoading = std::move(isLoading); }
    // The firmware transfer question alone (the upgrade page asks its tasks).
    void SetTransferGuard(std::function<bool()> isTransferring) { m_isTransferring = std::move(isTransferring); }
    bool IsTransferringFirmware() const;
    bool IsLoadingDevice() const;
    // A question the close button asks while busy() holds (text is a key); Cancel keeps the program open.
    void AddCloseQuestion(std::function<bool()> busy, const char16_t* text);
    // The first question whose work is under way, or null.
    const char16_t* PendingCloseQuestion() const;

    // Message boxes from other threads.
    void OnShowMessageRequest(uintptr_t record, uintptr_t unused);
    // Shows a message box on the interface thread from any thread; the record
    // is freed also when the main window is gone before it runs.
    static void PostMessageRequest(const std::weak_ptr<CMainFrameEventImp>& frame, const std::u16string& text,
                                   const std::u16string& title);

    // Notices before sensitive operations: 1 to go on, 0 to stop.
    int ShowNoticeDlg(const char16_t* text, int kind);

    // Orderly exit.
    void BeginExit();
    void NotifyModuleStopped(int key);
    bool AllModulesStopped() const;
    bool IsExitRequested() const { return m_bExitRequested != 0; }
    // The stop operation of a module the exit must wait for.
    void SetModuleStopper(int key, std::function<void()> stop);
    // How long the exit waits for modules that do not report (milliseconds).
    void SetExitTimeLimit(int milliseconds) { m_nExitTimeLimitMs = milliseconds; }
    const std::map<int, int>& GetExitMap() const { return m_exitMap; }
    // Called in order at the final close (main ends its event loop there;
    // windows beside the main window close with it).
    void AddClosedHandler(std::function<void()> closed) { m_closed.push_back(std::move(closed)); }
    // Called in order when the exit starts and the window has gone from the screen.
    void AddExitStartedHandler(std::function<void()> started) { m_exitStarted.push_back(std::move(started)); }
    // A main menu command served by a dialog of another file (such as "Setting").
    void SetMenuCommand(int id, std::function<void()> command) { m_menuCommands[id] = std::move(command); }
    // Escape on the main window (the live preview's full screen).
    void SetEscapeHandler(std::function<void()> handler) { m_escape = std::move(handler); }
    // True once the final close cleaned up the device library.
    bool IsClosed() const { return m_bLibraryCleaned; }

    // Device library callbacks: they only post to loop 1.
    static void OnDeviceDisconnect(int32_t loginHandle, const char* address, int32_t port, void* userData);
    static void OnDeviceReconnect(int32_t loginHandle, const char* address, int32_t port, void* userData);
    // Loop 1: hands the event to the modules that own the login handle.
    void Task_DeviceConnectionEvent(int32_t loginHandle, const std::string& address, int kind);

private:
    void InitFrameStyle(DialogStyle& style);
    void CreatePages();
    void BuildPagesAheadAfter(int ms);
    void BuildNextPageAhead();
    void StartDeviceLibrary();
    void FinishExit();
    void OnExitTimeLimit();

    CSFDialog* m_pMainWindow = nullptr;
    QPointer<QWidget> m_pMainWnd;
    RECT m_rcPage{0, 0, 0, 0};
    std::map<int, int> m_exitMap;
    int m_bExitRequested = 0;
    bool m_bInBeginExit = false;
    bool m_bExitTimedOut = false;
    bool m_bLibraryCleaned = false;
    // Modules that have not stopped by then are abandoned: the device library's
    // clean-up ends their calls, and the program ends within two seconds.
    int m_nExitTimeLimitMs = 1000;
    std::unique_ptr<QTimer> m_exitTimer;
    CSFMenu* m_pMenu = nullptr;
    std::shared_ptr<CToolBarEventImp> m_toolBar;
    std::shared_ptr<CToolNavigationBarEventImp> m_navigationBar;
    std::shared_ptr<CAboutDlgEventImp> m_aboutDlg;
    std::shared_ptr<CNoticeDlgEventImp> m_noticeDlg;
    std::map<int, std::shared_ptr<IMainFramePage>> m_pages;
    std::shared_ptr<IDeviceSearchControl> m_searchControl;
    std::vector<std::weak_ptr<IDeviceConnectionHandler>> m_connectionHandlers;
    std::map<int, std::function<void()>> m_moduleStoppers;
    std::function<bool()> m_isTransferring;
    std::function<bool()> m_isLoading;
    std::vector<std::pair<std::function<bool()>, const char16_t*>> m_closeQuestions;
    std::vector<std::function<void()>> m_closed;
    std::vector<std::function<void()>> m_exitStarted;
    std::map<int, std::function<void()>> m_menuCommands;
    std::function<void()> m_escape;
    int m_nCurrentPage = 0;
    bool m_bAheadTried = false;
    QElapsedTimer m_aheadWaiting; // since the builds ahead last found the loop quiet or built a part
};

// Makes the main window controller and builds its window.
std::shared_ptr<CMainFrameEventImp> CreateMainFrame();

// The larger pictures the first window decodes once each, in the order it
// asks for them, as paths in the resource folder: what a start reads ahead.
QStringList FirstWindowPictures();
