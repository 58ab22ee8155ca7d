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
#include <vector>

class CMainFrameEventImp;

enum {
    USERCFG_ID_MODE_1KB = 1313,
    USERCFG_ID_MODE_16KB = 1314,
    USERCFG_ID_OK = 505,
    // The "Print log" switch, made hidden and never shown.
    USERCFG_ID_PRINT_LOG = 1677,
    // The cloud rows, made hidden and never shown.
    USERCFG_ID_CLOUD_ENABLE = 1190,
    USERCFG_ID_CLEAR_UPGRADE_FILE = 1191,
    USERCFG_ID_CLOUD_URL_DEFAULT = 1192,
    USERCFG_ID_CLOUD_URL = 1193,
    USERCFG_ID_DOWNLOAD_PATH = 1194,
    USERCFG_ID_DOWNLOAD_PATH_OPEN = 1195,
};

// The order in which the operations that refuse a change of mode are asked.
enum USERCFG_BUSY_ORDER {
    USERCFG_BUSY_SEARCH = 0,
    USERCFG_BUSY_MODIFY_IP = 1,
    USERCFG_BUSY_FIRMWARE_UPGRADE = 2,
    USERCFG_BUSY_CLOUD_OPERATING = 3,
    USERCFG_BUSY_CLOUD_STOPPING = 4,
    USERCFG_BUSY_CLOUD_CHECKING = 5,
    USERCFG_BUSY_SYSTEM_CONFIG = 6,
    USERCFG_BUSY_BATCH = 7,
    USERCFG_BUSY_DEVICE_LOADING = 8,
    USERCFG_BUSY_MANUAL_ADD = 9,
    USERCFG_BUSY_CGI = 10,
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
    SF_ON_COMMAND(1191, OnBtnDelete)
    SF_ON_COMMAND(1192, OnBtnDefault)
    SF_ON_COMMAND(1195, OnBtnOpen)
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
    // The messages of the checks, in the order they are asked.
    std::vector<std::u16string> BusyMessages() const;
    void SetMessageBox(MessageBoxFn messageBox) { m_messageBox = std::move(messageBox); }

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override;
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void OnBtnOK();
    // The hidden cloud rows: shown or hidden together by the cloud-rows flag,
    // which nothing sets; their handlers act on those rows alone.
    void ShowCloudSettings(bool show);
    bool AreCloudSettingsShown() const { return m_bCloudShown; }
    // "Delete" empties the download folder field, "Default" puts the cloud
    // address field back to its default (empty: no address is kept), "Open"
    // lets the user pick the download folder.
    void OnBtnDelete();
    void OnBtnDefault();
    void OnBtnOpen();
    CSFRadioBox* GetPrintLogSwitch()
    {
        EnsureDialog();
        return m_pPrintLog;
    }
    CSFEditCtrl* GetCloudEdit(int id)
    {
        EnsureDialog();
        return id == USERCFG_ID_CLOUD_URL ? m_pCloudUrl : id == USERCFG_ID_DOWNLOAD_PATH ? m_pDownloadPath : nullptr;
    }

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
    bool m_bCloudRows = false;  // the cloud rows are wanted: never set
    bool m_bCloudShown = false;
    std::vector<std::function<void(int)>> m_cloudShow;
    CSFRadioBox* m_pPrintLog = nullptr;
    CSFRadioBox* m_pCloudEnable = nullptr;
    CSFEditCtrl* m_pCloudUrl = nullptr;
    CSFEditCtrl* m_pDownloadPath = nullptr;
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
