/*
 * Joins a controller to its dialog: the sink receives what happens in the window, and the facade
 * offers the calls a page makes on it. The sink is also a CSFEventBase, so a message map can route
 * commands, notices and UI messages to its members. Both sides reach the same window pointer,
 * which is stored in the sink with SetUIWnd and read back through the facade. The base window
 * operations do nothing, and those with a result return 0, or -1 from DoModalDlg.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFEventBase.h"

class ISFDialogEvent : public CSFEventBase {
public:
    ISFDialogEvent() = default;
    // Copies the window pointer but not the message id list, which the base leaves null in the
    // copy until first asked for.
    ISFDialogEvent(const ISFDialogEvent&) = default;
    ISFDialogEvent& operator=(const ISFDialogEvent&) = default;
    ~ISFDialogEvent() override = default;
    // A null map is valid and means nothing is mapped: lookups find no entry and GetThisMessageIDs
    // gives null. SF_BEGIN_MSG_MAP in a subclass overrides this.
    const SF_MSGMAP* GetSFMessageMap() const override { return nullptr; }
    // The one handler without a default, so a concrete controller has to supply it.
    virtual int OnInitDialog(int fromCreate) = 0;
    virtual void Dlg_OnOK() {}
    virtual void Dlg_OnCancel() {}
    // Width and height are references, so what a handler assigns reaches the caller.
    virtual void OnDlgSize(unsigned int type, int& width, int& height) {}
    virtual int Dlg_Close() { return 0; }
    virtual void Dlg_Destroy() {}
    virtual void OnDlgNcActivate(int active) {}
    virtual void OnDlgFileDrop(const char16_t* path) {}
    virtual void OnDlgMouseLeave() {}
    virtual void OnDlgMouseHover() {}
    virtual void OnDlgShowWindow(int show, unsigned int status) {}
    virtual void OnDlgTimer(unsigned int id) {}
    virtual void OnDlgKeyDown(unsigned int modifiers, unsigned int key) {}
    virtual void OnDlgKeyUp(unsigned int modifiers, unsigned int key) {}
    virtual void OnMsgScreenLock(int locked) {}
    virtual void OnMacMenu(unsigned int id) {}
    virtual void SendUSBMessge(int removed) {}
    virtual void SendTimerMessge() {}

    // The Qt widget that shows this controller.
    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* window) { m_pUIWnd = window; }

protected:
    // Untyped and not owned; it stays null until SetUIWnd is called, so test it before use.
    void* m_pUIWnd = nullptr;
};

class CSFDialog {
public:
    // The sink may be null here, which is why the accessors that go through it test it first.
    explicit CSFDialog(ISFDialogEvent* sink = nullptr) : m_pEventSink(sink) {}
    CSFDialog(const CSFDialog&) = default;
    CSFDialog& operator=(const CSFDialog&) = default;
    virtual ~CSFDialog() = default;

    // The list belongs to the sink, which frees it in its destructor. Don't delete it or keep it
    // longer than the sink.
    virtual int* GetThisMessageIDs() { return m_pEventSink ? m_pEventSink->GetThisMessageIDs() : nullptr; }
    virtual int CreateDlg(void* parent) { return 0; }
    // Unlike the stubs that return 0, this -1 counts as true in a plain if, so compare the result
    // with a value.
    virtual int DoModalDlg() { return -1; }
    virtual int Create(const char16_t* text, void* parent) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void ShowModalWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void MFCOK() {}
    virtual void MFCCancel() {}
    virtual void CenterWindow(void* reference) {}
    virtual int SetSkin(DialogStyle* skin) { return 0; }
    virtual void Screen2Client(POINT* point) {}
    virtual void Screen2Client(RECT* rect) {}
    virtual void GetDlgClientRect(RECT* rect) {}
    virtual void GetDlgWindowRect(RECT* rect) {}
    virtual void SendDlgMessage(unsigned int message, unsigned int wParam, long lParam) {}
    virtual int IsDlgZoomed() { return 0; }
    virtual void SetDrawBackGround(int on) {}
    virtual int DlgIsWindow() { return 0; }
    virtual int SetDlgWindowPos(void* insertAfter, int x, int y, int cx, int cy, unsigned int flags) { return 0; }
    virtual int ModifyDlgStyleEx(unsigned long remove, unsigned long add, unsigned int flags) { return 0; }
    virtual void SetWindowTextW(const char16_t* text) {}
    // A literal 0 fits both overloads equally well and does not compile; 0u selects the id form.
    virtual void SetDlgIcon(unsigned int iconId) {}
    virtual void SetDlgIcon(const char16_t* path) {}
    virtual int IsDlgVisible() { return 0; }
    virtual void EnableNcLBtnDown(int enable) {}
    virtual unsigned int SetDlgTimer(unsigned int id, unsigned int milliseconds) { return 0; }
    virtual int KillDlgTimer(unsigned int id) { return 0; }
    virtual void SetSizeRoundCorner(const char16_t* text) {}
    virtual void MacShowFullScreen(bool on) {}
    virtual void MacShowMinimize(bool on) {}
    virtual void MacShowMaximize(bool on) {}
    virtual int HasFocus() { return 0; }
    virtual void SetFocus() {}
    virtual int IsActiveWindow() { return 0; }
    virtual void ActiveWindow() {}
    virtual void AddMenuMac(const char16_t* text, int menuId) {}
    virtual void AddMenuAction(const char16_t* text, int actionId, int menuId) {}

    // The sink's UI window, or null without a sink.
    void* GetUIWnd() const { return m_pEventSink ? m_pEventSink->GetUIWnd() : nullptr; }
    ISFDialogEvent* GetEventSink() const { return m_pEventSink; }

protected:
    // Not owned: destroying the facade leaves the controller alive, and copies share it.
    ISFDialogEvent* m_pEventSink = nullptr;
};

CSFDialog* CreateSFDialog(ISFDialogEvent* sink, void* parent, unsigned int windowFlags);
void DestroySFDialog(CSFDialog* facade);
// The program's top-level window, a frameless main window with the dialog facade.
CSFDialog* CreateSFMainWindow(ISFDialogEvent* sink, void* parent);
// Hands the Qt object behind a facade to the process-wide cleanup handler.
void AddToAutoCleanup(CSFDialog* facade);
