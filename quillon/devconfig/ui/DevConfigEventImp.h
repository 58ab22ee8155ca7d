#pragma once
// The device configuration window (page 2 of the main window): the device
// tree and the multi-system tree on the left, the configuration page with its
// frame, Encode and IMAGE tabs on the right. The widgets only draw the state
// of CDevConfigWindowLogic and hand user actions to it.
#include "devconfig/DevConfigWindowLogic.h"
#include "devconfig/ui/DevConfigControls.h"
#include "devconfig/ui/DevConfigIds.h"
#include "devconfig/ui/DevConfigImageControls.h"
#include "devconfig/ui/DevConfigPeriodControls.h"
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceMap.h"
#include "main/MainFramePageBase.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

class CLoginUILogic;
class CDeviceListUILogic;
class QFrame;
#include "devconfig/ui/AcountDlg.h"
#include "devconfig/ui/VideoInfocusDlg.h"
#include "pwdconfig/ui/ModifyPasswordDlg.h"
#include "vdpconfig/ui/VDPConfigTabEventImp.h"

class CLoginVDPLogic;

class CDevConfigEventImp : public CMainFramePageBase,
                           public ISFTreeCtrlEvent,
                           public ISFButtonEvent,
                           public ISFComboBoxEvent,
                           public ISFSliderCtrlEvent,
                           public ISFRadioBoxEvent,
                           public ISFEditCtrlEvent,
                           public ISFRangeSliderCtrlEvent,
                           public IDevConfigView,
                           public IVDPTabHost,
                           public std::enable_shared_from_this<CDevConfigEventImp> {
public:
    // (text, title, type) -> 1 confirmed, 2 closed.
    typedef std::function<int(const std::u16string&, const std::u16string&, int)> MessageBoxFn;
    // Picks a folder; false when cancelled.
    typedef std::function<bool(std::string*)> ChooseFolderFn;

    explicit CDevConfigEventImp(void* parentWindow);
    ~CDevConfigEventImp() override;
    CDevConfigEventImp(const CDevConfigEventImp&) = delete;
    CDevConfigEventImp& operator=(const CDevConfigEventImp&) = delete;

    // Joins the session and makes the page's view. With deferContents the
    // controls in it are built when the page is first shown: until then the
    // logic keeps the state they will draw.
    int CreateView(const std::shared_ptr<CLoginUILogic>& session, bool deferContents = false);
    // The settings panel (the device's tabs, the preview, the dialogs): on a
    // page built when first shown each tab waits until it shows, and the
    // whole panel until one of its controls is asked for. True once a tab is built.
    bool IsSettingsBuilt() const { return m_settingsBuilt; }
    std::shared_ptr<CDevConfigWindowLogic> GetLogic() const { return m_logic; }
    CSFView* GetSFView() const { return m_pView; }
    QWidget* GetWidget() const { return static_cast<QWidget*>(GetUIWnd()); }
    void SetMessageBox(MessageBoxFn box) { m_messageBox = std::move(box); }
    // The self-closing warning (text, title, ms); by default the program's timed message box.
    using TimedWarningFn = std::function<void(const std::u16string&, const std::u16string&, int)>;
    void SetTimedWarning(TimedWarningFn warning) { m_timedWarning = std::move(warning); }
    void SetChooseFolder(ChooseFolderFn choose) { m_chooseFolder = std::move(choose); }

    // ISFViewEvent
    int OnCreate() override;
    void OnDestroy() override { m_pView = nullptr; }
    void OnSize(unsigned int type, int width, int height) override;

    // Controls.
    void OnItemDbClick(void* item, POINT& point) override;
    void OnItemCheckStateChanged(void* item, int checked) override;
    void BTN_OnClicked(int id) override;
    void SelectChanged(int id, int index) override;
    void SF_OnSliderPos(int id, int pos) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;

    // IDevConfigView
    void ShowMessage(const std::u16string& text, const std::u16string& title) override;
    bool Ask(const std::u16string& text, const std::u16string& title) override;
    void ShowTimedWarning(const std::u16string& text, const std::u16string& title, int ms) override;
    bool AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                    std::string* password) override;
    // The modify-password dialog in single-device mode.
    bool AskNewPassword(std::string* oldPassword, std::string* newPassword) override;
    CModifyPasswordDlg* GetModifyPasswordDialog()
    {
        BuildSettingsNow();
        return m_pwdDlg.get();
    }
    uintptr_t PreviewWindow() override
    {
        BuildTab(kImageTab);
        return reinterpret_cast<uintptr_t>(m_imageControls->Video());
    }
    QWidget* GetVideoPane()
    {
        BuildSettingsNow();
        return m_imageControls->Video();
    }
    // Frames arrive on the player's thread and are drawn on the interface thread.
    static void PaintFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void* user);
    typedef std::function<bool(const std::u16string&, const std::u16string&, std::string*, std::string*)>
        AccountDialogFn;
    void SetAccountDialog(AccountDialogFn dialog) { m_accountDialog = std::move(dialog); }
    void RefreshFrame() override;
    void RefreshTrees() override;
    void RefreshEncode() override;
    void RefreshImage() override;
    void RefreshAndroid() override;
    void RefreshAcs() override;
    void RefreshZal() override;
    void OnFocusValue(int value) override;
    void ShowVDPTab(int deviceGroup, bool show) override;
    bool CheckExportFolder(const std::string& folder) override;
    bool CheckVDPInput() override;
    void PrepareVDPTab() override;
    void EnableVDPControls(bool enable) override;
    bool PrepareVDPRun(int kind) override;
    int VDPRunSection(int kind) override;

    // IVDPTabHost (the door-phone tab)
    void* GetVDPTabParent() override { return m_pView ? m_pView->GetUIWnd() : m_parent; }
    std::shared_ptr<CLoginUILogic> GetLoginUILogic() override { return m_logic->Session(); }
    std::shared_ptr<CVDPOperations> GetVDPOperations() override;
    bool IsVDPBusy() override { return m_logic->IsVDPBusy(); }
    void SetVDPBusy(bool busy) override { m_logic->SetVDPBusy(busy); }
    void ReloadDevice() override { m_logic->SelectDevice(); }
    void HideConfigButton() override;
    int ShowTabMessage(const std::u16string& text, const std::u16string& title) override
    {
        return m_messageBox ? m_messageBox(text, title, 0) : 1;
    }
    int ShowTabQuestion(const std::u16string& text, const std::u16string& title) override
    {
        return m_messageBox ? m_messageBox(text, title, 1) : 2;
    }
    void ShowApplyButton(bool show) override;
    void ResetZDHTab(int kind) override;
    void ResetZDHFields() override;
    // The door-phone tab, made when first asked for; GetBuiltVDPTab makes nothing.
    CVDPConfigTabEventImp* GetVDPTab() { BuildVDPTab(); return m_vdpTab.get(); }
    CVDPConfigTabEventImp* GetBuiltVDPTab() const { return m_vdpTab.get(); }
    // "Easy Focus": starts the focus reports and runs the focus assistant modally.
    // Full screen of the live preview. The page registration gives the main
    // window's part: its geometry (centred when not full screen) and its bars.
    struct MainWindowHooks {
        std::function<void(int x, int y, int width, int height, bool fullScreen)> move;
        std::function<void(bool show)> showBars;
    };
    void SetMainWindowHooks(MainWindowHooks hooks) { m_mainHooks = std::move(hooks); }
    // The main window's result-details dialog (address, apply-to kind, result
    // code, a note such as the account a device refused).
    typedef std::function<void(const std::string&, int, int, const std::u16string&)> ResultDetailsFn;
    void SetResultDetailsHandler(ResultDetailsFn handler) { m_resultDetails = std::move(handler); }
    void ShowResultDetails(const std::string& address, int kind, int code, const std::u16string& note) override
    {
        if (m_resultDetails)
            m_resultDetails(address, kind, code, note);
    }
    // A door phone's result: the indoor monitor's (kind 9) or door station's
    // (kind 8) section, the failure kind, the library error, the result code and a note.
    typedef std::function<void(const std::string&, int, int, int, uint32_t, int, const std::u16string&)>
        VDPResultDetailsFn;
    void SetVDPResultDetailsHandler(VDPResultDetailsFn handler) { m_vdpResultDetails = std::move(handler); }
    void ShowVDPResultDetails(const std::string& address, int kind, int section, int failDetail,
                              uint32_t deviceError, int code, const std::u16string& note) override
    {
        if (m_vdpResultDetails)
            m_vdpResultDetails(address, kind, section, failDetail, deviceError, code, note);
    }
    void OnBtnFullScreen();
    // Enter in a tree's search edit, or the multi-system tree's search button.
    void SearchTree(bool multi);
    // Does nothing when not in full screen (Esc in the main window).
    void LeaveFullScreen();
    bool IsFullScreen() const { return m_fullScreen; }
    CVideoInfocus* GetFocusDialog()
    {
        BuildSettingsNow();
        return m_imageControls->FocusDialog();
    }

    // The device list's rebuild and events: a new search or a merge again logs the device out.
    void ClearDeviceTree() { m_logic->ClearMultiTree(); }
    void LogoutDevice() { m_logic->LogoutDevice(); }
    void RebuildTrees(const DeviceListNotice& notice);
    void OnDeviceListEvent(DeviceListEvent event);
    // The listed device at position joins the device tree.
    void UpdateDevicesInTrees(const DeviceInfoPtr& device, bool conflict, int position);
    void AddDevicesToTrees(const SearchDeviceRecord& record, bool conflict, int position);
    bool MatchSearchFilter(const std::string& ip, int ipVersion, const std::string& type);
    // Follows the device list through its notice: each initialised IPv4 device
    // joins both trees, appended; while the page is hidden the notices wait.
    void MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);

    // The page rectangle; in full screen the view fills the main window instead.
    void MovePage(RECT* rect) override;


    // Controls by id (tests drive them); asking for one of the settings panel builds the panel.
    CSFTreeCtrl* GetDevTree() const { return m_devTree; }
    CSFTreeCtrl* GetMultiTree() const { return m_multiTree; }
    void* TreeItem(bool multi, int group, int device) const;
    CSFComboBox* Combo(int id);
    CSFSliderCtrl* Slider(int id);
    CSFStatic* Label(int id);
    CSFButton* Button(int id);
    CSFRadioBox* Radio(int id);
    CSFEditCtrl* Edit(int id);
    CSFRadioBox* Check(int id); // square check boxes

    // The controls by id; a tab's controls are there once the tab is built.
    CDevConfigControls& Controls() { return m_ui; }

private:
    void FillTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi);
    // What a tree widget shows of the logic's groups: rebuilt when the groups
    // changed otherwise than by appended devices, else the new items appended.
    struct TreeShown
    {
        bool built = false;
        uint64_t revision = 0;
        std::vector<std::string> labels;
        std::vector<void*> groups;
        std::vector<std::vector<void*>> items;
    };
    void SyncTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi);
    void AddTreeItem(CSFTreeCtrl* tree, void* group, int g, const TreeDeviceItem& device, bool multi);
    void FlushTrees();
    void ApplyDeviceNotice(const DeviceListNotice& notice);
    void Layout();
    void LayoutSettings();
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    // The tabs of the settings panel, each made when it first shows.
    enum SettingsTab { kEncodeTab, kImageTab, kAndroidTab, kAcsTab, kZalTab, kSettingsTabs };
    // Makes every tab's controls and the password dialog (a page built at once).
    void AddSettings();
    void AddTab(SettingsTab tab);
    void LayoutTab(SettingsTab tab);
    // Builds every tab not built yet and draws the logic's state on it.
    void BuildSettingsNow();
    // Builds one tab now, laid out and drawn; true once it is there.
    bool BuildTab(SettingsTab tab);
    bool AllTabsBuilt() const;
    bool TabShown(SettingsTab tab) const;
    // True once the tab is there; builds it when the state shows it.
    bool TabReady(SettingsTab tab);
    void RefreshTab(SettingsTab tab);
    // Hands a user's action to the period's controls, then to each tab's, until one takes it.
    template <class Call>
    bool ToTabs(Call call);
    void BuildPasswordDialog();
    template <class T>
    T* FindOrBuild(const std::map<int, T*>& controls, int id);
    int PageWidth() const { return m_width - 220; }

    void* m_parent = nullptr;
    bool m_settingsBuilt = false; // some tab is built
    bool m_tabBuilt[kSettingsTabs] = {};
    std::shared_ptr<CDevConfigWindowLogic> m_logic;
    MessageBoxFn m_messageBox;
    TimedWarningFn m_timedWarning;
    ChooseFolderFn m_chooseFolder;
    AccountDialogFn m_accountDialog;
    std::unique_ptr<CAcountDlg> m_accountDlg;
    std::shared_ptr<CModifyPasswordDlg> m_pwdDlg;
    // The door-phone tab and the worker operations it drives, attached to the session's door-phone worker.
    std::shared_ptr<CVDPConfigTabEventImp> m_vdpTab;
    std::shared_ptr<CVDPOperations> m_vdpOps;
    std::weak_ptr<CLoginVDPLogic> m_vdpWorker;
    int m_vdpGroup = 0;
    // The controls by id, and each tab's controls: the period's with the
    // frame, the others in the order of SettingsTab.
    CDevConfigControls m_ui{this};
    std::unique_ptr<CDevConfigPeriodControls> m_periodControls;
    std::unique_ptr<CDevConfigTabControls> m_tabs[kSettingsTabs];
    CDevConfigImageControls* m_imageControls = nullptr; // m_tabs[kImageTab]
    void PlaceVDPTab();
    void BuildVDPTab();
public:
    CSFRangeSliderCtrl* GetPeriodSlider() const { return m_periodControls->Slider(); }
    CSFPictureCtrl* GetPeriodLegend(int i) const { return m_periodControls->Legend(i); }
    bool m_fullScreen = false;
    MainWindowHooks m_mainHooks;
    VDPResultDetailsFn m_vdpResultDetails;
    ResultDetailsFn m_resultDetails;
    RECT m_pageRect{0, 0, 0, 0};
    int m_width = 1000, m_height = 560;

    CSFTreeCtrl* m_devTree = nullptr;
    CSFTreeCtrl* m_multiTree = nullptr;
    PointerMap<void, std::pair<int, int>> m_devItems, m_multiItems; // group and place of each device item
    TreeShown m_devShown, m_multiShown;
    bool m_treesHeld = false;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    // The list index of every device the list handed over (kept for one that is initialised later).
    DeviceMap<int> m_listIndex;
};

// Makes the window and its hidden view under the main window; with
// deferContents the controls wait until the page is first shown.
std::shared_ptr<CDevConfigEventImp> CreateDevConfigEventImp(void* parentWindow,
                                                            const std::shared_ptr<CLoginUILogic>& session,
                                                            bool deferContents = false);
