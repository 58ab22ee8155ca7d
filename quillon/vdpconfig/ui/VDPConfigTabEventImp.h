#pragma once
// The door-phone tab of the device configuration page: one tab for door
// stations (mode 0), management stations (mode 1) and indoor monitors
// (mode 2). It shows what the door-phone worker reads, checks its inputs and
// hands a save or a ring-tone upload to the worker. Loop 1 only.
#include "security/WipeSecret.h"
#include "vdpconfig/IVDPConfigTab.h"
#include "vdpconfig/ui/IndoorMonitorTab.h"
#include "vdpconfig/ui/VDPFormParts.h"
#include "vdpconfig/SipSettings.h"
#include "vdpconfig/VDPTypes.h"
#include "widgets/SFButton.h"
#include "widgets/SFCheckBox.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFIPAddressCtrl.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFRadioBox.h"
#include "widgets/SFScrollArea.h"
#include "widgets/SFStatic.h"
#include "widgets/SFView.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CLoginUILogic;
class CSlicedRun;
class CVDPOperations;

// What the tab needs of the page that hosts it.
class IVDPTabHost {
public:
    virtual ~IVDPTabHost() = default;
    virtual void* GetVDPTabParent() = 0;
    virtual std::shared_ptr<CLoginUILogic> GetLoginUILogic() = 0;
    virtual std::shared_ptr<CVDPOperations> GetVDPOperations() = 0;
    // Busy while a save runs; the page disables the tab until the result.
    virtual bool IsVDPBusy() = 0;
    virtual void SetVDPBusy(bool busy) = 0;
    virtual void ReloadDevice() = 0;
    virtual void HideConfigButton() = 0;
    // Modal message over the page (texts translated); 1 confirmed.
    virtual int ShowTabMessage(const std::u16string& text, const std::u16string& title) = 0;
    // A question with OK and Cancel: 1 OK, 2 Cancel.
    virtual int ShowTabQuestion(const std::u16string& text, const std::u16string& title)
    {
        return ShowTabMessage(text, title);
    }
    // The page's "Apply to..." button.
    virtual void ShowApplyButton(bool show) { (void)show; }
};

// Control numbers the tab dispatches on (several are shared on purpose).
enum VDPTabControl {
    VDP_DEV_TYPE = 1545,
    VDP_BUILDING = 1546, // also both "Enable" boxes of the management station
    VDP_BUILDING_NO = 1547,
    VDP_UNIT = 1548,
    VDP_UNIT_NO = 1549,
    VDP_ROOM_NO = 1550,
    VDP_EXT_NUMBER = 1551,
    VDP_CENTER_NUMBER = 1552,
    VDP_SERVER_IP = 1553,
    VDP_SERVER_PORT = 1554,
    VDP_DOMAIN = 1555,
    VDP_SERVER_TYPE = 1556,
    VDP_REGISTER_PWD = 1557,
    VDP_ZDS_PORT = 1558,
    VDP_ZDO_LIST = 1559,
    VDP_AUDIO_TYPE = 1560, // also the management station's door-station kind
    VDP_ADD_ZDO = 1561,
    VDP_MAIN_SUB = 1562,
    VDP_SSH = 1563,
    VDP_SIP_PORT = 1564,
    VDP_INIT_MODE = 1565,
    VDP_ZDO_ENABLE_STATUS = 1566,
    VDP_TERMINAL_SLOT = 1567,
    VDP_DEV_TYPE_AGAIN = 1568,
    VDP_GROUP_CALL = 1569,
    VDP_SAVE = 1181,
    VDP_ISSUE = 1695,
    VDP_ISSUE_NO = 1696,
    VDP_LOCAL_UPLOAD = 1697,
    VDP_BROWSE = 1698,
    VDP_UPLOAD = 1699,
    VDP_REGISTER_TIME = 1710,
    VDP_ZDH_INIT_MODE = 1722,
    VDP_RESTART = 1725,
};

class CVDPConfigTabEventImp : public ISFViewEvent,
                              public ISFEditCtrlEvent,
                              public ISFComboBoxEvent,
                              public ISFCheckBoxEvent,
                              public ISFRadioBoxEvent,
                              public ISFButtonEvent,
                              public ISFIPAddressCtrlEvent,
                              public IVDPConfigTab,
                              public IZDHTabOwner,
                              public std::enable_shared_from_this<CVDPConfigTabEventImp> {
public:
    // Makes the tab and its view (hidden) in the host's window; language 1
    // builds the Chinese numbering and hides the ring tones. With
    // monitorLater the indoor-monitor tab is made in the interface loop's next
    // turn (or when first needed), so that no turn builds both.
    // With formsLater (tests compare a build at once) the door station's and
    // the management station's forms are made when first shown or needed.
    // Made hidden, its controls are styled when it first shows, and those the
    // station hides by then never are.
    static std::shared_ptr<CVDPConfigTabEventImp> CreateInstance(const std::weak_ptr<IVDPTabHost>& host,
                                                                 int language, bool monitorLater = false,
                                                                 bool formsLater = true, bool hidden = false);
    CVDPConfigTabEventImp(const std::weak_ptr<IVDPTabHost>& host, int language);
    ~CVDPConfigTabEventImp() override;
    CVDPConfigTabEventImp(const CVDPConfigTabEventImp&) = delete;
    CVDPConfigTabEventImp& operator=(const CVDPConfigTabEventImp&) = delete;

    int Init();
    CSFView* GetWnd() const { return m_pView; }
    int GetMode() const { return m_nMode; }
    // The page's mode switch by device group (0x82, 0x83, 0x81); other groups change nothing.
    void ApplyDeviceGroup(int deviceGroup);
    void SetMode(int mode) { m_nMode = mode; }
    // Before a device of the group (0x82, 0x83, 0x81) is read: the
    // indoor-monitor tab is made over the next turns for an indoor monitor
    // only, else when first needed; a station's own form likewise.
    void PrepareFor(int deviceGroup);

    void EnableControls(bool enable);
    void ShowModePanels(bool show);
    void ShowDoorStationPanels(bool show);
    void ShowManagementStationPanels(bool show);
    void ShowIndoorMonitorPanels(bool show, bool tabOnly);
    void ApplyServerType(int index, bool writeDefaultPort);
    void ClearRecords();
    // Before a device is read: its page starts from nothing.
    void ClearDeviceValues();
    int UpdateData(bool read);
    void UpdateNumberInputs(int kind, int serverFlag);
    void FillDevTypeList(int kind, const std::string& deviceType);
    // The file the "Browse" button offers (tests replace the dialog); false when cancelled.
    void SetChooseFile(std::function<bool(std::string*)> choose) { m_chooseFile = std::move(choose); }

    // Buttons.
    void OnBtnSave();
    void OnBtnUploadRing();
    void OnBtnBrowseRing();
    void OnBtnAddZdo();
    // False, with its message shown, when the shown station entry is refused.
    bool ReadZdsInputs();
    // The door station's inputs read into the record as a save sends them;
    // false (with its message shown) when a check refuses them.
    bool ReadCheckedDoorStation();
    // The ring tone file of "Local Upload" when it opens and fits; else the message.
    bool CheckRingToneFile(std::string* path);

    // The indoor-monitor tab shown in mode 2, and the page's hooks for it.
    CZDHConfigTabEventImp* IndoorMonitorTab() const { return Monitor(); }
    // The indoor-monitor tab is made (it may still wait for its turn).
    bool IndoorMonitorTabBuilt() const { return m_zdhTab != nullptr; }
    void ResetIndoorMonitor(int kind);
    void ResetIndoorMonitorFields();

    // Before a configuration run over other door phones. The indoor monitor's
    // shown section is checked and handed to the worker (0 stops the run); a
    // door station hands what its last action would send again: the upload
    // of the chosen ring tone, else the checked settings of the inputs.
    int CheckIndoorMonitorInput();
    bool PrepareDoorStationRun();
    // The worker's section of the last run of kind 9 (indoor monitor) or 8.
    int RunSection(int kind);

    // IZDHTabOwner
    void* GetZDHTabParent() override { return m_pView ? m_pView->GetUIWnd() : nullptr; }
    std::shared_ptr<CLoginUILogic> GetLoginUILogic() override;
    std::shared_ptr<CVDPOperations> GetVDPOperations() override;
    int ShowZDHMessage(const std::u16string& text, const std::u16string& title, bool question) override;
    void ShowApplyButton(bool show) override;

    // Records, as the next save would send them.
    const VDPSipSettings& DoorStation() const { return m_zdo; }
    const PROJECT_POINT_INFO_EX& PointInfo() const { return *m_point; }
    const tagCFG_ZDO_LIST& ZdoList() const { return *m_zdoList; }
    const std::vector<uint8_t>& SipServerRecord() const { return m_zdsSip; }
    bool RestartFlag() const { return m_bRestart; }

    // Widgets by role (tests drive them).
    CSFEditCtrl* Edit(int id) const;
    CSFComboBox* Combo(int id) const;
    CSFRadioBox* Radio(int id) const;
    CSFButton* Button(int id) const;
    // Management-station inputs without a number of their own.
    CSFIPAddressCtrl* ZdsServerIp() const
    {
        NeedManagementStationForm();
        return m_zdsServerIp;
    }
    CSFIPAddressCtrl* ZdoIp() const
    {
        NeedManagementStationForm();
        return m_zdoIp;
    }
    CSFEditCtrl* ZdsDomain() const
    {
        NeedManagementStationForm();
        return m_zdsDomain;
    }
    CSFEditCtrl* ZdoName() const
    {
        NeedManagementStationForm();
        return m_zdoName;
    }
    CSFEditCtrl* ZdoMiddle() const
    {
        NeedManagementStationForm();
        return m_zdoMiddle;
    }
    CSFEditCtrl* ZdoUser() const
    {
        NeedManagementStationForm();
        return m_zdoUser;
    }
    CSFEditCtrl* ZdoPassword() const
    {
        NeedManagementStationForm();
        return m_zdoPassword;
    }
    CSFEditCtrl* ZdoPort() const
    {
        NeedManagementStationForm();
        return m_zdoPort;
    }
    CSFRadioBox* ZdsEnable() const
    {
        NeedManagementStationForm();
        return m_zdsEnable;
    }
    CSFRadioBox* ZdoEnable() const
    {
        NeedManagementStationForm();
        return m_zdoEnable;
    }
    CSFComboBox* ZdoKind() const
    {
        NeedManagementStationForm();
        return m_zdoKind;
    }
    // Every edit the tab made, the hidden indoor-monitor ones included.
    const std::vector<CSFEditCtrl*>& AllEdits() const
    {
        NeedDoorStationForm();
        NeedManagementStationForm();
        NeedIndoorMonitorInputs();
        return m_allEdits;
    }
    const std::vector<CSFEditCtrl*>& PasswordEdits() const
    {
        NeedDoorStationForm();
        NeedManagementStationForm();
        NeedIndoorMonitorInputs();
        return m_passwordEdits;
    }
    bool ManagementStationFormMade() const { return m_zdsMade; }
    bool DoorStationFormMade() const { return m_dsMade; }
    // Writes kept for the door station's form at most; the next one makes it.
    static constexpr size_t kDoorWritesKept = 256;
    size_t KeptDoorStationWrites() const { return m_dsWrites.size(); }
    // The widgets the door station's form put on the scroll area (none before it is made).
    std::vector<QWidget*> DoorStationWidgets() const { return Alive(m_dsWidgets); }
    // The widgets the management station's form put on the view and the scroll area (none before it is made).
    std::vector<QWidget*> ManagementStationWidgets() const { return Alive(m_zdsWidgets); }
    // The ring-tone row is made (with the tab, or when a door station first shows it).
    bool AudioRowMade() const { return m_audioMade; }
    // Its widgets on the scroll area and "Upload" on the view (none before it is made).
    std::vector<QWidget*> AudioRowWidgets() const { return Alive(m_audioWidgets); }
    // The hidden indoor-monitor inputs are made (on first need).
    bool IndoorMonitorInputsMade() const { return m_hiddenMade; }
    // The stations' scroll area with its restart row is made (with the tab,
    // or when a station first needs it); its widget (none before).
    bool StationBaseMade() const { return m_pScroll != nullptr; }
    QWidget* StationBaseWidget() const { return m_pScroll ? dynamic_cast<QWidget*>(m_pScroll) : nullptr; }

    // ISFViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    // Controls.
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void SelectChanged(int id, int index) override;
    void Check_OnCheckStateChanged(int check, int id, POINT point) override { (void)check; (void)id; (void)point; }
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void BTN_OnLButtonUp(int id, unsigned int flags, POINT point) override;

    // IVDPConfigTab (worker results).
    void SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code) override;
    void SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps) override;
    void SetPwdSpecification_False() override;
    void SetConfig_RetEx(ENUM_VDP_OPR operation, bool ok, unsigned long code, bool forIndoorMonitor) override;
    void SetVideoTalkInfo(VideoTalkDeviceType kind, std::string number, std::string deviceType) override;
    void SetRegistarInfo(VideoTalkDeviceType kind, int32_t registrarType) override;
    void SetBuildingInfo(int buildingEnable, std::string building, int unitEnable, std::string unit) override;
    void SetBuildingInfoChn(int issueEnable, std::string issue, int buildingEnable, std::string building,
                            int unitEnable, std::string unit) override;
    void SetZDOCallInfoEx(int32_t roomRule, std::string centerNumber, int groupCall, int maxExtensionIndex) override;
    void SetZDOCallInfo(std::string extNumber) override;
    void SetNetInfo(std::shared_ptr<tagCFG_ZDO_LIST> list) override;
    void SetSipServerInfo(int serverKind, std::string address, int port, std::string domain,
                          std::string registerPassword) override;
    void SetSipSvrInfo(std::string address, int port, std::string registerPassword, std::string domain,
                       std::string userName, std::string password, int enable) override;
    void ResetZDHSection(bool modelLimited) override;
    void SetZDHNumberInfo(std::string shortNumber, std::string mainNumber, int32_t type,
                          std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record) override;
    void SetSSHInfo(int enable) override;
    void SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record) override;
    void SetZdsInfo(std::shared_ptr<std::vector<uint8_t>> sipServer, std::shared_ptr<tagCFG_ZDO_LIST> list) override;
    // The remote cameras as the last indoor-monitor read gave them (ports mended).
    std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> RemoteIPCs() const { return m_ipcs; }

private:
    using Title = vdpform::SectionTitle;
    std::shared_ptr<IVDPTabHost> Host() const { return m_host.lock(); }
    void* Content() const;
    // The stations' scroll area and, last in it, the restart box and its
    // hint; on their own when a station first needs them, in the place,
    // stacking and tab order of a build at once and with what was asked of
    // them meanwhile.
    void MakeScrollArea();
    void MakeRestartRow();
    void MakeStationBase();
    void ShowScroll(bool show);
    void ShowRestartRow(bool show);
    void ResizeContent(unsigned int width, unsigned int height);
    void PlaceRestartRow();
    CSFStatic* MakeLabel(const char16_t* key, void* parent);
    Title MakeTitle(const char16_t* key, void* parent);
    CSFEditCtrl* MakeEdit(int id, int maxLength, const char* pattern, bool password, void* parent);
    CSFComboBox* MakeCombo(int id, int skin, void* parent);
    CSFRadioBox* MakeRadio(const char16_t* key, int id, void* parent);
    CSFRadioBox* MakeCheck(int id, void* parent);
    CSFIPAddressCtrl* MakeIp(void* parent);
    void Message(const char16_t* key, const char16_t* title = u"Attention");
    int ItemValue(CSFComboBox* combo) const;
    // The indoor-monitor slot inputs to and from one slot of the point record.
    bool StoreTerminalSlot(PointTerminalSlot& slot);
    void ShowTerminalSlot(const PointTerminalSlot& slot);
    // The main unit's address and account inputs, open on a sub unit.
    void EnableMainInputs(int enable);
    // The hidden indoor-monitor inputs carry the point record's values between
    // UpdateData's write and read, through their own limits. They are made
    // when first needed (a read of the inputs, an accessor), with the values
    // the writes since the start gave them.
    void MakeIndoorMonitorInputs();
    void NeedIndoorMonitorInputs() const { const_cast<CVDPConfigTabEventImp*>(this)->MakeIndoorMonitorInputs(); }
    void ShowIndoorMonitorInputs(const PROJECT_POINT_INFO_EX& p);
    // The door station's form, made when first shown or needed (a read of
    // its inputs, an accessor, one of its own events). Until then what is
    // written to it is kept and written when it is made, in the same order,
    // so it ends as a form made at once; it takes that form's place, stacking
    // and tab order and leaves the focus where it was.
    void MakeDoorStationForm();
    void NeedDoorStationForm() const { const_cast<CVDPConfigTabEventImp*>(this)->MakeDoorStationForm(); }
    // A write to the door station's form: now, or kept until it is made.
    void DoorWrite(std::function<void()> write);
    struct KeptSettings {
        explicit KeptSettings(const VDPSipSettings& s) : settings(s) {}
        ~KeptSettings() { WipeSecret(settings.registerPassword); }
        KeptSettings(const KeptSettings&) = delete;
        KeptSettings& operator=(const KeptSettings&) = delete;
        VDPSipSettings settings;
    };
    struct ServerTypeState {
        bool issue, building, unit, initMode;
    };
    void ApplyServerTypeNow(int index, bool writeDefaultPort, const ServerTypeState& state);
    void ApplyShownServerType();
    void UpdateNumberInputsNow(int kind, int serverFlag, int server, const ServerTypeState& state);
    void FillDevTypeListNow(int kind, const std::string& deviceType);
    void WriteDoorStation(const VDPSipSettings& r, int32_t keepAlive, bool initShown);
    // The form's columns and spacing at a width, and where its rows go.
    struct FormPlacer {
        int width = 600, col2 = 300, g = 6;
        bool move = true;
        int PlaceTitle(vdpform::SectionTitle& t, int y) const;
        int PlaceRow(CSFStatic* l, int column, int y) const;
        void PlaceRadio(CSFRadioBox* r, int column, int y) const;
        template <class Control>
        void Place(Control* c, int x, int y, int w, int h) const
        {
            if (move)
                PlaceXYWH(c, x, y, w, h);
        }
    };
    FormPlacer DoorStationGeometry(int cx) const;
    int LayoutDoorStation(FormPlacer at);
    // The management station's form, made when first shown or needed; a form
    // made late takes the place, stacking and tab order of one made at once
    // and leaves the focus where it was.
    void MakeManagementStationForm();
    // The moment before a part made late: its parents and their children so
    // far, the end of the tab chain, the focus and the edit lists' sizes.
    struct LatePart {
        QWidget* view = nullptr;
        QWidget* scroll = nullptr;
        QWidget* window = nullptr;
        QWidget* chainEnd = nullptr;
        int viewBefore = 0, scrollBefore = 0;
        QPointer<QWidget> focused;
        size_t editsBefore = 0, passwordsBefore = 0;
        // The widgets made on parent since (before: its children then).
        static std::vector<QWidget*> Made(QWidget* parent, int before);
    };
    LatePart StartLatePart() const;
    // The widgets of a list that still live.
    static std::vector<QWidget*> Alive(const std::vector<QPointer<QWidget>>& widgets);
    void MakeAudioRow();
    void NeedAudioRow() const { const_cast<CVDPConfigTabEventImp*>(this)->MakeAudioRow(); }
    void PlaceAudioRow();
    void ShowAudioRow(bool show);
    // What the management station's form goes under on the view: "Upload", or
    // without it what a build at once puts above "Upload".
    QWidget* ZdsUnderInView() const;
    void NeedManagementStationForm() const { const_cast<CVDPConfigTabEventImp*>(this)->MakeManagementStationForm(); }
    void ShowManagementStationInputs(bool show);
    // Places the forms (the management station's alone for one made late).
    void Layout(int cx, int cy, bool managementOnly);
    void ShowIndoorMonitorInputs(bool show);
    // The indoor-monitor inputs (all but the SSH box) until a read opens them.
    void DisableIndoorMonitorInputs();
    // False, with its message shown, when a text of the entry is refused.
    bool StoreZdoEntry(int index);
    void ShowZdoEntry(int index);
    void ClearZdoInputs();
    void FillZdoSelector();
    void EndOperation();
    // Hands the tab's values to the worker and posts the operation; false
    // when the session or its worker is gone.
    bool Post(int operation);

    // Where indoor-monitor reads go (they may arrive before the mode switch).
    // Makes the indoor-monitor tab first when it waits for its turn.
    CZDHConfigTabEventImp* Monitor() const;
    void PlaceIndoorMonitorTab();
    // Makes the indoor-monitor tab, placed, with what was asked of it while it waited.
    void BuildIndoorMonitorTab();
    void StartIndoorMonitorTurns();
    // A door or management station's form (and the door station's ring-tone
    // row) made over the next turns, hidden, while the station is read.
    void StartStationFormTurns(int deviceGroup);
    // The indoor-monitor tab for a read's values: made if an indoor monitor
    // is being opened, else only when it is there already.
    CZDHConfigTabEventImp* MonitorIfWanted() const;
    // What is asked of the indoor-monitor tab: now, or once it is made.
    void WithMonitor(std::function<void(CZDHConfigTabEventImp&)> call);

    std::weak_ptr<IVDPTabHost> m_host;
    std::shared_ptr<CZDHConfigTabEventImp> m_zdhTab;
    bool m_monitorLater = false;
    bool m_madeHidden = false;
    bool m_monitorWanted = true;
    // The last EnableControls while the tab was not wanted (-1: none).
    int m_monitorEnable = -1;
    std::shared_ptr<CSlicedRun> m_monitorTurn;
    int m_formGroup = 0; // the station whose form StartStationFormTurns makes
    std::shared_ptr<CSlicedRun> m_formTurn;
    std::vector<std::function<void(CZDHConfigTabEventImp&)>> m_monitorCalls;
    int m_nLanguage = 0;
    CSFView* m_pView = nullptr;
    CSFScrollArea* m_pScroll = nullptr;
    int m_nMode = 0;
    int m_nCurZdo = 0;
    int m_nCurSlot = 0;
    bool m_bIssue = false, m_bBuilding = false, m_bUnit = false;
    bool m_bRestart = true;
    int m_cx = 0, m_cy = 0;
    bool m_created = false, m_sized = false;
    // What was asked of the scroll area and the restart row, for them made late.
    struct BaseAsked {
        bool scrollShown = true, scrollEnabled = true, restartShown = false;
        unsigned int contentWidth = 670, contentHeight = 400;
    } m_baseAsked;
    struct RestartRowPlace {
        bool placed = false;
        int saveLeft = 0, top = 0, step = 0;
    } m_restartRow;
    QPointer<QWidget> m_baseTabAfter; // what precedes the scroll area in the tab order
    // Where "Save" goes for a door or a management station.
    RECT m_saveZdo{0, 0, 0, 0}, m_saveZds{0, 0, 0, 0};
    std::function<bool(std::string*)> m_chooseFile;

    // Records.
    VDPSipSettings m_zdo;
    int32_t m_serverKind = 0;
    int32_t m_roomRule = 0;
    uint32_t m_maxExtensionIndex = 0;
    std::shared_ptr<PROJECT_POINT_INFO_EX> m_point;
    bool m_hiddenMade = false;
    // While the hidden inputs are not made: the last values written to them
    // (null: none), the main unit's role and the main inputs' enabling (-1: none).
    std::shared_ptr<PROJECT_POINT_INFO_EX> m_hiddenShown;
    int m_hiddenMainSub = -1;
    int m_hiddenMainOn = -1;
    std::shared_ptr<tagCFG_ZDO_LIST> m_zdoList;
    std::vector<uint8_t> m_zdsSip;
    std::shared_ptr<tagCFG_ZDO_LIST> m_netInfo;
    std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> m_ipcs;
    std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> m_pwdCaps;

    // Door station.
    Title m_tDevInfo, m_tPhysics, m_tSip, m_tAudio;
    CSFStatic *m_lDevType = nullptr, *m_lRoom = nullptr, *m_lExt = nullptr, *m_lCenter = nullptr;
    CSFStatic *m_lServerIp = nullptr, *m_lServerPort = nullptr, *m_lDomain = nullptr, *m_lServerType = nullptr;
    CSFStatic *m_lRegTime = nullptr, *m_lRegPwd = nullptr, *m_lInitMode = nullptr;
    CSFStatic *m_lAudioType = nullptr, *m_lLocalUpload = nullptr, *m_lHint = nullptr;
    CSFComboBox *m_devType = nullptr, *m_serverType = nullptr, *m_audioType = nullptr;
    CSFRadioBox *m_issue = nullptr, *m_building = nullptr, *m_unit = nullptr, *m_groupCall = nullptr;
    CSFRadioBox *m_initMode = nullptr, *m_restart = nullptr;
    CSFEditCtrl *m_issueNo = nullptr, *m_buildingNo = nullptr, *m_unitNo = nullptr, *m_roomNo = nullptr;
    CSFEditCtrl *m_extNumber = nullptr, *m_centerNumber = nullptr, *m_serverIp = nullptr, *m_serverPort = nullptr;
    CSFEditCtrl *m_domain = nullptr, *m_regTime = nullptr, *m_regPwd = nullptr, *m_localUpload = nullptr;
    CSFButton *m_browse = nullptr, *m_upload = nullptr, *m_save = nullptr;
    CSFIPAddressCtrl* m_hiddenIps[3] = {nullptr, nullptr, nullptr};

    bool m_formsLater = true;
    bool m_dsMade = false;
    std::vector<std::function<void()>> m_dsWrites; // kept until the door station's form is made
    size_t m_dsEditsAt = 0, m_dsPasswordsAt = 0;
    QPointer<QWidget> m_dsTabAfter;
    std::vector<QPointer<QWidget>> m_dsWidgets;

    // Management station.
    bool m_zdsMade = false;
    bool m_zdsLate = false; // OnCreate is over: a form made now is made late
    // Where its edits go in the edit lists.
    size_t m_zdsEditsAt = 0, m_zdsPasswordsAt = 0;
    std::vector<QPointer<QWidget>> m_zdsWidgets;
    // Where a form made late goes: after this widget in the tab order, under these.
    QPointer<QWidget> m_zdsTabAfter, m_zdsUnderInView, m_zdsUnderInScroll;
    // The ring-tone row (title, type, path, "Browse", "Upload"): only a door
    // station shows it, so it is made when first shown or needed, in the
    // place, stacking and tab order of a build at once.
    bool m_audioMade = false;
    std::vector<QPointer<QWidget>> m_audioWidgets;
    size_t m_audioEditsAt = 0;
    // Where the last layout put it: the row made later takes that place.
    bool m_audioPlaced = false;
    FormPlacer m_audioAt;
    int m_audioTop = 0, m_audioUploadTop = 0, m_audioBrowseLeft = 0;
    Title m_tZdsSip, m_tAddZdo;
    CSFStatic *m_lZdsIp = nullptr, *m_lZdsPort = nullptr, *m_lZdsDomain = nullptr, *m_lZdoName = nullptr;
    CSFStatic *m_lZdoIp = nullptr, *m_lZdoMiddle = nullptr, *m_lZdoPort = nullptr, *m_lZdoUser = nullptr,
              *m_lZdoPassword = nullptr;
    CSFIPAddressCtrl *m_zdsServerIp = nullptr, *m_zdoIp = nullptr;
    CSFEditCtrl *m_zdsPort = nullptr, *m_zdsDomain = nullptr, *m_zdoName = nullptr, *m_zdoMiddle = nullptr;
    CSFEditCtrl *m_zdoPort = nullptr, *m_zdoUser = nullptr, *m_zdoPassword = nullptr;
    CSFRadioBox *m_zdsEnable = nullptr, *m_zdoEnable = nullptr;
    CSFComboBox *m_zdoSelector = nullptr, *m_zdoKind = nullptr;
    CSFButton* m_addZdo = nullptr;

    // Indoor-monitor inputs of this tab (never shown; the indoor-monitor tab edits them).
    Title m_tLocal, m_tSipServer, m_tTerminal;
    std::vector<CSFStatic*> m_zdhLabels;
    CSFEditCtrl *m_zdhRoom = nullptr, *m_zdhMainRoom = nullptr, *m_zdhMainUser = nullptr, *m_zdhMainPwd = nullptr;
    CSFEditCtrl *m_zdhSipPort = nullptr, *m_zdhSipPwd = nullptr, *m_zdhRealm = nullptr, *m_zdhLoginUser = nullptr,
                *m_zdhLoginPwd = nullptr;
    CSFEditCtrl *m_zdhSlotName = nullptr, *m_zdhSlotUser = nullptr, *m_zdhSlotPwd = nullptr;
    CSFIPAddressCtrl *m_zdhMainIp = nullptr, *m_zdhSipIp = nullptr, *m_zdhSlotIp = nullptr;
    CSFComboBox *m_zdhMainSub = nullptr, *m_zdhSlot = nullptr;
    CSFRadioBox *m_zdhSsh = nullptr, *m_zdhInitMode = nullptr, *m_zdhSlotInit = nullptr;

    std::vector<CSFEditCtrl*> m_allEdits;
    std::vector<CSFEditCtrl*> m_passwordEdits;
};
