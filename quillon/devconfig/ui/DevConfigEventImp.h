#pragma once
// The device configuration window (page 2 of the main window): the device
// tree and the multi-system tree on the left, the configuration page with its
// frame, Encode and IMAGE tabs on the right. The widgets only draw the state
// of CDevConfigWindowLogic and hand user actions to it.
#include "devconfig/DevConfigWindowLogic.h"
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
        return reinterpret_cast<uintptr_t>(m_video.data());
    }
    QWidget* GetVideoPane()
    {
        BuildSettingsNow();
        return m_video.data();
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
    void OnBtnEasyFocus();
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
        return m_focusDlg.get();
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

private:
    CSFStatic* AddLabel(const char16_t* text, int id = 0);
    CSFComboBox* AddCombo(int id);
    CSFSliderCtrl* AddSlider(int id);
    CSFRadioBox* AddRadio(const char16_t* text, int id);
    CSFButton* AddButton(const char16_t* text, int id);
    CSFEditCtrl* AddEdit(int id);
    CSFRadioBox* AddCheck(const char16_t* text, int id);
    void FillCombo(int id, const ListModel& list, bool enabled);
    void SetSlider(int id, const SliderModel& slider, bool enabled);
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
    void AddEncodeTab();
    void AddImageTab();
    void AddAndroidTab();
    void AddAcsTab();
    void AddZalTab();
    void LayoutTab(SettingsTab tab);
    void LayoutEncodeTab();
    void LayoutImageTab();
    void LayoutAndroidTab();
    void LayoutAcsTab();
    void LayoutZalTab();
    // Builds every tab not built yet and draws the logic's state on it.
    void BuildSettingsNow();
    // Builds one tab now, laid out and drawn; true once it is there.
    bool BuildTab(SettingsTab tab);
    bool AllTabsBuilt() const;
    bool TabShown(SettingsTab tab) const;
    // True once the tab is there; builds it when the state shows it.
    bool TabReady(SettingsTab tab);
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
    QPointer<QWidget> m_video;
    std::unique_ptr<CVideoInfocus> m_focusDlg;
    std::unique_ptr<CAcountDlg> m_accountDlg;
    std::shared_ptr<CModifyPasswordDlg> m_pwdDlg;
    // The door-phone tab and the worker operations it drives, attached to the session's door-phone worker.
    std::shared_ptr<CVDPConfigTabEventImp> m_vdpTab;
    std::shared_ptr<CVDPOperations> m_vdpOps;
    std::weak_ptr<CLoginVDPLogic> m_vdpWorker;
    int m_vdpGroup = 0;
    void PlaceVDPTab();
    void BuildVDPTab();
    std::vector<CSFStatic*> m_androidLabels;
    std::vector<CSFStatic*> m_acsAccessLabels, m_acsNetworkLabels, m_acsReaderLabels;
    std::vector<CSFStatic*> m_zalInfoLabels, m_zalNetLabels;
    // A section title over its rows, with a line under it.
    struct Section {
        CSFStatic* title = nullptr;
        QFrame* line = nullptr;
        void Show(bool show);
        void Move(int x, int top);
    };
    Section AddSection(const char16_t* text);
    Section m_acsChannelSection, m_acsReaderSection, m_acsPortSection, m_acsAutoSection;
    Section m_zalCapsSection, m_zalVersionSection, m_zalNetSection;
    std::vector<CSFStatic*> m_periodLabels;
    CSFRangeSliderCtrl* m_period = nullptr;
    CSFPictureCtrl* m_periodLegend[2] = {nullptr, nullptr}; // beside "Day" and "Night"

public:
    CSFRangeSliderCtrl* GetPeriodSlider() const { return m_period; }
    CSFPictureCtrl* GetPeriodLegend(int i) const { return m_periodLegend[i]; }
    bool m_refreshing = false;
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
    std::map<int, CSFComboBox*> m_combos;
    std::map<int, CSFSliderCtrl*> m_sliders;
    std::map<int, CSFStatic*> m_labels;
    std::map<int, CSFButton*> m_buttons;
    std::map<int, CSFRadioBox*> m_radios;
    std::map<int, CSFEditCtrl*> m_edits;
    std::map<int, CSFRadioBox*> m_checks;
    std::vector<CSFStatic*> m_encodeLabels, m_imageLabels;
};

// Control ids of the window.
enum DEVCONFIG_IDS {
    DC_TAB_ENCODE = 1018,
    DC_TAB_IMAGE = 1019,
    DC_TAB_FILE = 1158,
    DC_PERIOD = 1516,
    DC_PERIOD_SAVE = 1165,
    DC_BTN_APPLY_TO = 1107,
    DC_BTN_CONFIG = 1316,
    DC_BTN_RETURN = 1317,
    DC_BTN_OK = 1037,
    DC_LBL_HINT = 2001,
    DC_LBL_LOADING = 2002,
    DC_LBL_ERROR = 2003,
    DC_LBL_CHOSEN = 2004,
    DC_ENC_CHANNEL = 1020,
    DC_MAIN_STREAMTYPE = 1021,
    DC_MAIN_COMPRESSION = 1022,
    DC_MAIN_RESOLUTION = 1023,
    DC_MAIN_FRAME = 1024,
    DC_MAIN_FRAME_VALUE = 1025,
    DC_MAIN_CBR = 1026,
    DC_MAIN_VBR = 1027,
    DC_MAIN_QUALITY = 1028,
    DC_MAIN_QUALITY_VALUE = 1029,
    DC_MAIN_BITRATE = 1030,
    DC_MAIN_CUSTOM = 1031,
    DC_MAIN_AUDIO = 1032,
    DC_MAIN_AUDIOENCODE = 1033,
    DC_SUB_COMPRESSION = 1122,
    DC_SUB_RESOLUTION = 1123,
    DC_SUB_FRAME = 1124,
    DC_SUB_FRAME_VALUE = 1125,
    DC_SUB_CBR = 1126,
    DC_SUB_VBR = 1127,
    DC_SUB_QUALITY = 1128,
    DC_SUB_QUALITY_VALUE = 1129,
    DC_SUB_BITRATE = 1130,
    DC_SUB_CUSTOM = 1131,
    DC_SUB_VIDEO = 1134,
    DC_SUB_AUDIO = 1132,
    DC_SUB_AUDIOENCODE = 1133,
    DC_MAIN_SAMPLING = 1223,
    DC_SUB_SAMPLING = 1224,
    DC_IMG_CHANNEL = 1060,
    DC_IMG_PROFILE = 1061,
    DC_IMG_BRIGHTNESS = 1053,
    DC_IMG_CONTRAST = 1052,
    DC_IMG_GAMMA = 1051,
    DC_IMG_SATURATION = 1050,
    DC_IMG_LEVEL = 1045,
    DC_IMG_BACKLIGHT = 1046,
    DC_IMG_COLOR = 1047,
    DC_IMG_AUTO = 1048,
    DC_IMG_BLACKWHITE = 1049,
    DC_IMG_NAME = 1062,
    DC_IMG_EASY_FOCUS = 1041,
    DC_IMG_DEFAULT = 1040,
    // Encode rows created but never shown.
    DC_MAIN_IFRAME = 1172,
    DC_MAIN_SVC = 1230,
    DC_SUB_IFRAME = 1175,
    DC_SUB_SVC = 1231,
    DC_WATERMARK_SWITCH = 1174,
    DC_WATERMARK_TEXT = 1173,
    DC_MAIN_IFRAME_RANGE = 21172,
    DC_SUB_IFRAME_RANGE = 21175,
    // The trees' search edits (their own views elsewhere; one sink here, so ids of their own).
    DC_DEV_SEARCH = 2059,
    DC_MULTI_SEARCH = 2062,
    DC_MULTI_SEARCH_BUTTON = 2063,
    DC_IMG_FULL_SCREEN = 1115,
    DC_IMG_STANDARD = 1056,
    DC_IMG_SOFT = 1055,
    DC_IMG_VIVID = 1054,
    DC_AND_TAB_APP = 1519,
    DC_AND_TAB_DEBUG = 1520,
    DC_AND_TAB_EXPORT = 1521,
    DC_AND_MODIFY = 1522,
    DC_AND_COMMISSION = 1523,
    DC_AND_EXPORT = 1524,
    DC_AND_ON = 1527,
    DC_AND_OFF = 1528,
    DC_AND_TIMEOUT = 1530,
    DC_AND_IP = 1531,
    DC_AND_SELECT_PATH = 1544,
    DC_AND_PATH = 1545,
    DC_AND_CANCEL = 506,
    DC_AND_STATE = 2101,
    DC_AND_STATUS = 2102,
    DC_AND_MAC = 2103,
    DC_ACS_TAB_CONFIG = 1290,
    DC_ACS_TAB_NETWORK = 1832,
    DC_ACS_CHANNEL = 1323,
    DC_ACS_CONVERSION = 1318,
    DC_ACS_EXPORT_PATH = 1296,
    DC_ACS_GET = 1295,
    DC_ACS_PORT = 1319,
    DC_ACS_BITRATE = 1320,
    DC_ACS_OSDP = 1322,
    DC_ACS_TCP_PORT = 1293,
    DC_ACS_SAVE_TCP = 1294,
    DC_ACS_HOST_IP = 1710,
    DC_ACS_HOST_PORT = 1711,
    DC_ACS_DEVICE_ID = 1712,
    DC_ACS_AUTO = 1713,
    DC_ACS_SAVE_AUTO = 1727,
    DC_ZAL_TAB_INFO = 1799,
    DC_ZAL_TAB_NET = 1800,
    DC_ZAL_ENABLE = 1806,
    DC_ZAL_DIAL = 1807,
    DC_ZAL_NET_TYPE = 1809,
    DC_ZAL_AUTH = 1810,
    DC_ZAL_APPLY = 1811,
    DC_ZAL_REFRESH = 1812,
    DC_ZAL_APN = 1813,
    DC_ZAL_DIAL_NUMBER = 1814,
    DC_ZAL_USER = 1815,
    DC_ZAL_PASSWORD = 1816,
    DC_ZAL_INPUTS = 2201,
    DC_ZAL_OUTPUTS = 2202,
    DC_ZAL_HARDWARE = 2203,
    DC_ZAL_MCU = 2204,
    DC_ZAL_WEB = 2205,
    DC_ZAL_SECURITY = 2206,
};

// Makes the window and its hidden view under the main window; with
// deferContents the controls wait until the page is first shown.
std::shared_ptr<CDevConfigEventImp> CreateDevConfigEventImp(void* parentWindow,
                                                            const std::shared_ptr<CLoginUILogic>& session,
                                                            bool deferContents = false);
