#pragma once
// The "Setting" dialog: the update and network time-outs (5 to 30, stored in
// the settings file) and the firmware upgrade mode of this run ("1kb/s" or
// "16kb/s"). A change of mode is refused while an operation runs that it
// could disturb, and takes effect only with OK: closing the dialog undoes it.
// One dialog for the whole run, made with the main window (its window when
// first run) and run from the main menu's "Setting". Interface thread only.
#include "main/MainFramePage.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>

class CMainFrameEventImp;

enum {
    USERCFG_ID_MODE_1KB = 1313,
    USERCFG_ID_MODE_16KB = 1314,
    USERCFG_ID_OK = 505,
};

class CUserConfigSettingEventImp : public ISFDialogEvent,
                                   public ISFButtonEvent,
                                   public ISFEditCtrlEvent,
                                   public ISFRadioBoxEvent,
                                   public IMainFramePage,
                                   public std::enable_shared_from_this<CUserConfigSettingEventImp> {
public:
    SF_BEGIN_MSG_MAP(CUserConfigSettingEventImp)
    SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // (text, title) -> 1 or 2; the settings dialog's own box by default.
    typedef std::function<int(const char16_t*, const char16_t*)> MessageBoxFn;

    explicit CUserConfigSettingEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame);
    ~CUserConfigSettingEventImp() override;
    CUserConfigSettingEventImp(const CUserConfigSettingEventImp&) = delete;
    CUserConfigSettingEventImp& operator=(const CUserConfigSettingEventImp&) = delete;

    void CreateDlg();
    // Makes the window unless it was made already.
    void EnsureDialog();
    // The window and its fields; each makes the window first.
    CSFDialog* GetDialog()
    {
        EnsureDialog();
        return m_dialogWidget ? m_pDialog : nullptr;
    }
    bool IsDialogMade() const { return m_pDialog != nullptr; }
    // Selects the radio of the stored mode (before each run).
    void UpdateUpgradeMode(bool fromStore);
    // Runs the dialog as the "Setting" menu entry does.
    int RunModal();

    // An operation that refuses a change of mode while it runs; checked in
    // the order of their numbers, the first that holds shows its message.
    void AddBusyCheck(int order, std::function<bool()> isBusy, const char16_t* messageKey);
    void SetMessageBox(MessageBoxFn messageBox) { m_messageBox = std::move(messageBox); }

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override;
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void OnBtnOK();

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    CSFEditCtrl* GetUpdateTimeoutEdit()
    {
        EnsureDialog();
        return m_pUpdateTimeout;
    }
    CSFEditCtrl* GetNetworkTimeoutEdit()
    {
        EnsureDialog();
        return m_pNetworkTimeout;
    }
    CSFRadioBox* GetModeRadio(bool oneKb)
    {
        EnsureDialog();
        return oneKb ? m_pMode1Kb : m_pMode16Kb;
    }

    // Not a page: the main window keeps it with its pages and never shows it there.
    void MovePage(RECT*) override {}
    void ShowPage(int) override {}

private:
    void ShowMode(bool oneKb);
    void ShowStoredTimeouts();
    int Message(const char16_t* key);

    CSFDialog* m_pDialog = nullptr;
    QPointer<QWidget> m_dialogWidget;
    std::weak_ptr<CMainFrameEventImp> m_mainFrame;
    CSFEditCtrl* m_pUpdateTimeout = nullptr;
    CSFEditCtrl* m_pNetworkTimeout = nullptr;
    CSFRadioBox* m_pMode1Kb = nullptr;
    CSFRadioBox* m_pMode16Kb = nullptr;
    CSFButton* m_pOk = nullptr;
    CSFButton* m_pClose = nullptr;
    bool m_bPendingMode = true; // the mode the radios show, stored by OK
    int m_nWidth = 465;
    int m_nHeight = 300;
    std::multimap<int, std::pair<std::function<bool()>, std::u16string>> m_busyChecks;
    MessageBoxFn m_messageBox;
};

// With deferDialog its window is made when first run (or OK is asked for);
// each run shows the stored values, so nothing it shows depends on when.
std::shared_ptr<CUserConfigSettingEventImp> CreateUserConfigSettingDlg(const std::weak_ptr<CMainFrameEventImp>& mainFrame,
                                                                      bool deferDialog = false);
// The main window's settings dialog, to which modules add their busy checks.
std::shared_ptr<CUserConfigSettingEventImp> GetUserConfigSettingDlg(const std::weak_ptr<CMainFrameEventImp>& frame);
