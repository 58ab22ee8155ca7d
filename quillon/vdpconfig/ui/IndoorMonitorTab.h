// In this file: CZDHConfigTabEventImp (the indoor-monitor tab) and IZDHTabOwner.
#pragma once
// The indoor-monitor tab of the door-phone tab: nine sections (local and SIP
// settings, door stations, user password, wired zones, alarm modes, arming,
// disarming, reserved contact, remote cameras) under a paged tab bar. It shows
// what the door-phone worker reads, checks the inputs and hands copies of them
// to the worker before it posts an operation. Loop 1 only.
#include "tamblix/AlarmInputRecords.h"
#include "vdpconfig/VDPTypes.h"
#include "vdpconfig/ui/VDPFormParts.h"
#include "widgets/SFButton.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFIPAddressCtrl.h"
#include "widgets/SFListCtrl.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFRadioBox.h"
#include "widgets/SFScrollArea.h"
#include "widgets/SFStatic.h"
#include "widgets/SFView.h"
#include "widgets/SFWindowStyles.h"

#include <memory>
#include <string>
#include <vector>

class CLoginUILogic;
class QWidget;
class CVDPOperations;

// What the indoor-monitor tab needs of the tab that owns it.
class IZDHTabOwner {
public:
    virtual ~IZDHTabOwner() = default;
    // The window the tab's view is created in.
    virtual void* GetZDHTabParent() = 0;
    virtual std::shared_ptr<CLoginUILogic> GetLoginUILogic() = 0;
    virtual std::shared_ptr<CVDPOperations> GetVDPOperations() = 0;
    // A message over the page (texts translated); a question offers OK and
    // Cancel. 1 is OK, 2 Cancel.
    virtual int ShowZDHMessage(const std::u16string& text, const std::u16string& title, bool question) = 0;
    // The page's "Apply to..." button.
    virtual void ShowApplyButton(bool show) = 0;
};

// Control numbers of the tab.
enum ZDHTabControl {
    ZDH_PASSWORD_OK = 505,
    ZDH_ZONE_LIST = 1020,
    ZDH_NEW_PASSWORD = 1151,
    ZDH_CONFIRM_PASSWORD = 1152,
    ZDH_ZDO_SAVE = 1181,
    ZDH_VIEW = 1544,
    ZDH_MAIN_SUB = 1562,
    ZDH_SSH = 1563,
    ZDH_SIP_PORT = 1564,
    ZDH_INIT_MODE = 1565,
    ZDH_ZDO_ENABLE = 1566,
    ZDH_ZDO_SLOT = 1567,
    ZDH_MODE_TAB = 1573,    // + row of the alarm-mode tabs (8)
    ZDH_MODE_TOGGLE = 1582, // + 8 x mode + zone (64)
    ZDH_DISARM_PASSWORD = 1647,
    ZDH_DISARM_OK = 1648,
    ZDH_ARM_OK = 1649,
    ZDH_ARM_PASSWORD = 1650,
    ZDH_ZONE_OK = 1652,
    ZDH_MODE_OK = 1653,
    ZDH_SECTION_TAB = 1657, // + section (9)
    ZDH_RESERVED_SAVE = 1700,
    ZDH_IPC_INDEX = 1701,
    ZDH_IPC_NAME = 1702,
    ZDH_IPC_SAVE = 1703,
    ZDH_PREVIOUS = 1718,
    ZDH_NEXT = 1719,
    ZDH_RESERVED = 1720,
    ZDH_LOCAL_OK = 1721,
    ZDH_IPC_STREAM = 1723,
    ZDH_IPC_PORT = 1724,
    ZDH_IPC_CLEAR = 1726,
};

class CZDHConfigTabEventImp : public ISFViewEvent,
                              public ISFEditCtrlEvent,
                              public ISFPictureCtrlEvent,
                              public ISFListCtrlEvent,
                              public ISFComboBoxEvent,
                              public ISFRadioBoxEvent,
                              public ISFButtonEvent,
                              public ISFIPAddressCtrlEvent,
                              public std::enable_shared_from_this<CZDHConfigTabEventImp> {
public:
    static constexpr int kSections = 9;
    static constexpr int kModes = 8;
    static constexpr int kZones = 8;
    static constexpr int kIpcItems = 32;

    // Makes the tab and its view in the owner's window. language is the
    // interface language setting (0 English, 1 Chinese).
    // The sections after the wired zones are made when first needed (shown,
    // checked, saved or asked for by an accessor); with allSections at once.
    // Made hidden, its controls are styled when it first shows.
    static std::shared_ptr<CZDHConfigTabEventImp> CreateInstance(const std::weak_ptr<IZDHTabOwner>& owner, int language,
                                                                 bool allSections = false, bool hidden = false);
    // Makes a section not made yet, in its place among the others, with what
    // the reads gave it meanwhile.
    void MakeSection(int section);
    void MakeAllSections();
    bool SectionMade(int section) const { return section >= 0 && section < kSections && m_made[section]; }
    CZDHConfigTabEventImp(const std::weak_ptr<IZDHTabOwner>& owner, int language);
    ~CZDHConfigTabEventImp() override;
    CZDHConfigTabEventImp(const CZDHConfigTabEventImp&) = delete;
    CZDHConfigTabEventImp& operator=(const CZDHConfigTabEventImp&) = delete;

    int Init();
    CSFView* GetWnd() const { return m_pView; }

    // Sections.
    void ShowLocalSection(bool show);
    void ShowDoorStationSection(bool show);
    void ShowPasswordSection(bool show);
    void ShowWiredZoneSection(bool show);
    void ShowAlarmModeSection(bool show);
    void ShowArmSection(bool show);
    void ShowDisarmSection(bool show);
    void ShowReservedSection(bool show);
    void ShowIPCSection(bool show);
    // The one section shown, every other hidden.
    void ShowOnlySection(int section);
    // 0 previous page, 1 full bar and arrows, 2 next page, 3 the limited model's five tabs.
    void LayoutTabBar(int action);
    int CurrentSection() const { return m_nCurTab; }
    int FirstVisibleTab() const { return m_nFirstTab; }
    int SectionTop(int section) const { return section >= 0 && section < kSections ? m_sectionTop[section] : 0; }

    // Page hooks.
    int CheckInput();
    void EnableControls(bool enable);
    void SetLocalInfoHidden(bool hide);
    void ApplyModelLimit(bool limited);
    bool ModelLimited() const { return m_bLimited; }
    void EnableAlarmTabs(bool enable);
    void ShowAlarmModeRow(int mode);

    // Loading a monitor.
    void ClearInputs(int kind);
    void ClearRecords();
    void ResetFields(bool digitsOnly);

    // Arrivals from the worker (through the door-phone tab).
    void ResetZDHSection(bool modelLimited) { ApplyModelLimit(modelLimited); }
    void SetZDHNumberInfo(std::string shortNumber, std::string mainNumber, int32_t type,
                          std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record);
    void SetSSHInfo(int on);
    void SetSipSvrInfo(std::string ip, int port, std::string registerPassword, std::string realm, std::string user,
                       std::string password, int initMode);
    void SetZDOList(std::shared_ptr<tagCFG_ZDO_LIST> list);
    void SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record);
    void ShowIPCInfo(const tagCFG_ZDH_REMOTE_IPC_INFO* record);
    void SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps);
    void SetPwdSpecification_False();
    // The alarm read's arming state and zones (through the session logic).
    void SetCommGlobal(std::shared_ptr<tagCFG_COMMGLOBAL_INFO> record);
    void SetAlarmZone(std::shared_ptr<tagCFG_ALARMIN_INFO> record, int zone, int last);
    // End of the indoor-monitor read (and of any whole operation marked for this tab).
    void OnConfigResult(ENUM_VDP_OPR operation, bool ok, unsigned long code);
    // End of one section write.
    void SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code);

    // Data and checks.
    int UpdateData(bool read, int section);
    int CheckIPCInfo();
    bool CheckNewPassword();
    void ClearIPCInfo();
    int SaveSection(int operation, int section);

    // Records, as the next save would hand them over.
    const PROJECT_POINT_INFO_EX& PointInfo() const { return *m_point; }
    const tagCFG_ZDH_REMOTE_IPC_INFO& RemoteIPCs() const { return *m_ipcs; }
    int CurrentIPCItem() const { return m_nCurIpc; }
    int CurrentSlot() const { return m_nCurSlot; }
    bool DigitsOnly() const { return m_bDigitsOnly; }
    std::string KeptContact() const;
    // The visible zone list's entries, as its "OK" would collect them.
    void ZoneValues(int out[5][8]);

    // Widgets by control number (tests drive them); null for another number.
    CSFEditCtrl* Edit(int id) const;
    CSFComboBox* Combo(int id) const;
    CSFRadioBox* Radio(int id) const;
    CSFButton* Button(int id) const;
    CSFListCtrl* ZoneList(bool limited) { return ZoneRows(limited); }
    CSFScrollArea* ScrollArea() const { return m_pScroll; }
    CSFComboBox* ArmModeCombo() const
    {
        Need(5);
        return m_armMode;
    }
    CSFStatic* PasswordHint() const
    {
        Need(2);
        return m_pwdHint;
    }
    CSFStatic* StrengthBar(int level) const
    {
        Need(2);
        return level >= 0 && level < 3 ? m_strength[level] : nullptr;
    }
    CSFStatic* InputErrorMark(int which) const
    {
        Need(2);
        return which == 0 ? m_newError : m_confirmError;
    }
    // Inputs without a number of their own, by the key of their label.
    CSFEditCtrl* EditByLabel(const std::u16string& key) const;
    CSFIPAddressCtrl* IpByLabel(const std::u16string& key) const;
    const std::vector<CSFEditCtrl*>& PasswordEdits() const
    {
        const_cast<CZDHConfigTabEventImp*>(this)->MakeAllSections();
        return m_passwordEdits;
    }

    // ISFViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    // Widgets.
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void SetAlarmInfo(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays) override;
    void SelectChanged(int id, int index) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void BTN_OnLButtonUp(int id, unsigned int flags, POINT point) override;

private:
    // The sections made with the tab, and those made on first use.
    static constexpr int kFirstLateSection = 1;
    void BuildDoorStationSection();
    void BuildPasswordSection();
    void BuildWiredZoneSection();
    void BuildAlarmModeSection();
    void BuildArmSection();
    void BuildDisarmSection();
    void BuildReservedSection();
    void BuildIpcSection();
    // The section a button belongs to when it is made late, else -1.
    static int SectionOfButton(int id);
    void Need(int section) const { const_cast<CZDHConfigTabEventImp*>(this)->MakeSection(section); }
    // A section made late goes under the widgets of the sections after it
    // and, in the tab order, after those before it, as if made with the tab.
    void PlaceLateSection(int section, int childrenBefore, QWidget* chainEnd);
    // The last focusable widget of the window's chain from after chainEnd.
    QWidget* LastFocusableAfter(QWidget* chainEnd) const;
    // What reads and resets left for a section not made yet.
    void ApplyLateValues(int section);
    // Moves the made sections' widgets (only: one section, -1 every one).
    void LayoutSections(int only);
    using Header = vdpform::SectionTitle;
    struct Field {
        CSFStatic* label = nullptr;
        CSFEditCtrl* edit = nullptr;
        CSFIPAddressCtrl* ip = nullptr;
        std::u16string key;
        void Show(bool show) const;
        void Enable(int enable) const;
    };
    std::shared_ptr<IZDHTabOwner> Owner() const { return m_owner.lock(); }
    void* Content() const;
    Header MakeHeader(const char16_t* key);
    CSFStatic* MakeLabel(const char16_t* key, unsigned long style = kStyleChildVisible);
    Field MakeEditField(const char16_t* key, int id, int maxLength, const char* pattern, bool password,
                        unsigned long labelStyle = kStyleChildVisible, bool skinned = true, bool enabled = true);
    // A red note beside an input.
    CSFStatic* MakeWarning(const char16_t* key, unsigned long style);
    Field MakeIpField(const char16_t* key, bool enabled = true);
    CSFEditCtrl* MakeEdit(int id, int maxLength, const char* pattern, bool password, bool skinned = true,
                          bool enabled = true);
    CSFComboBox* MakeCombo(int id, bool small);
    CSFButton* MakeButton(const char16_t* key, int id);
    CSFListCtrl* MakeZoneList(bool basic);
    void AddZoneRowEx();
    void AddZoneRow();
    // A zone list with its rows: they are made when the list is first shown,
    // filled or read (a device uses one of the two lists, and the rows' many
    // drop-down boxes are the bulk of the tab).
    CSFListCtrl* ZoneRows(bool limited);
    // The two zone lists, by their index in m_zoneRowsBuilt.
    enum ZoneListIndex : int
    {
        ZONES_NONE = -1,
        ZONES_FULL = 0,
        ZONES_LIMITED = 1
    };
    static ZoneListIndex ZoneListOf(bool limited) { return limited ? ZONES_LIMITED : ZONES_FULL; }
    bool m_zoneRowsBuilt[2] = {false, false};
    // The list the device's zone values last arrived for; they are in m_shown.
    ZoneListIndex m_zoneValuesFor = ZONES_NONE;
    void ShowZoneValues(bool limited);
    void SkinWiredZoneList();
    int Message(const std::u16string& text, bool question = false);
    int Message(const char16_t* key, bool question = false) { return Message(std::u16string(GetKey(key)), question); }
    static std::u16string GetKey(const char16_t* key);
    // Locks the session; null when it or its worker is gone.
    std::shared_ptr<CVDPOperations> Worker(std::shared_ptr<CLoginUILogic>* session) const;
    void Post(int operation);
    void HandPointInfo();
    void HandUserPassword();
    void HandZones();
    void HandModes();
    // Hands the arming (or disarming) password, its first 6 characters, to
    // the worker; false, with the message shown, when it is empty.
    bool HandAlarmPassword(bool arm);
    // A camera name over the device's length is kept when the user agrees.
    bool LongNameAccepted(int updated);
    bool CheckContact();
    bool StoreSlot(int slot);
    void ShowSlot(int slot);
    void ShowSlotValues(int slot, const PointTerminalSlot& values);
    void FillSlotList();
    void StoreIpc(int item);
    bool IpcComplete(int item) const;
    void OnReservedTyped(const std::u16string& text);
    void OnPasswordTyped(unsigned int id, const std::u16string& text);
    void SetPasswordBoxes(int maxLength);
    void SetHint(const std::u16string& text);
    void EnablePasswordOk();
    void SwitchSection(int checked, int section);
    void CollectModeZones(int scene);
    std::vector<Field*> LocalFields();
    // The main unit's address and account, open on a sub unit.
    void EnableMainInputs(int enable);
    // The door-station slot selector and its inputs.
    void EnableSlotInputs(int enable);

    std::weak_ptr<IZDHTabOwner> m_owner;
    int m_nLanguage = 0;
    bool m_bLimited = false;
    bool m_bFilling = false;
    CSFView* m_pView = nullptr;
    CSFScrollArea* m_pScroll = nullptr;
    CSFRadioBox* m_tabs[16] = {};
    CSFView* m_tabRule = nullptr;
    CSFButton *m_prev = nullptr, *m_next = nullptr;
    int m_nTabCount = 0;
    int m_nFirstTab = 0;
    int m_nCurTab = 0;
    int m_sectionTop[16] = {};
    int m_sectionOffset[16] = {};
    int m_cx = 0, m_cy = 0;
    bool m_laidOut = false;
    // For a section not made yet: whether the tab was laid out after the
    // last caption text kept for it.
    bool m_layoutAfterValues[kSections] = {true, true, true, true, true, true, true, true, true};
    bool m_allSections = false;
    bool m_madeHidden = false;
    bool m_made[kSections] = {};
    QWidget* m_firstWidget[kSections] = {};
    QWidget* m_lastFocus[kSections] = {};
    // The last EnableControls (-1: none), for the alarm-mode tabs made later.
    int m_controlsOn = -1;
    // The alarm-mode state the reads gave, for the section made later.
    int m_modeCurrent = 0;
    bool m_modeCurrentRead = false;
    bool m_modeRead[kModes] = {};
    bool m_modeOn[kModes][kZones] = {};
    // The camera inputs as the reads and resets set them, for the section made later.
    struct LateIpcInputs
    {
        bool index = false, texts = false, all = false;
        int indexValue = 0, stream = 0;
        std::string name, user, password, ip, port;
        void Wipe();
    };
    LateIpcInputs m_lateIpc;
    // The password section's hint and box length as the reads set them, for
    // the section made later (-1: not set).
    struct LatePassword
    {
        bool hint = false;
        std::u16string hintText;
        int length = -1;
    };
    LatePassword m_latePassword;
    // The door-station slot list, its inputs' enabling and the values shown in
    // them as the reads and resets set them, for the section made later.
    struct LateSlot
    {
        bool listFilled = false;
        int inputsOn = -1, enableOn = -1;
        int shown = -1;
        PointTerminalSlot values{};
        void Wipe();
    };
    LateSlot m_lateSlot;

    // Section 0.
    Header m_hLocal, m_hSip;
    Field m_room, m_mainIp, m_mainUser, m_mainPwd;
    CSFComboBox* m_mainSub = nullptr;
    CSFRadioBox* m_ssh = nullptr;
    Field m_sipIp, m_sipPort, m_sipPwd, m_sipRealm, m_loginUser, m_loginPwd;
    CSFRadioBox* m_initMode = nullptr;
    CSFButton* m_localOk = nullptr;
    // Section 1.
    Header m_hZdo;
    Field m_zdoName, m_zdoIp, m_zdoUser, m_zdoPwd;
    CSFRadioBox* m_zdoEnable = nullptr;
    CSFComboBox* m_zdoSlot = nullptr;
    CSFButton* m_zdoSave = nullptr;
    // Section 2.
    Header m_hPwd;
    Field m_newPwd, m_confirmPwd;
    CSFStatic *m_newError = nullptr, *m_confirmError = nullptr, *m_pwdHint = nullptr;
    CSFStatic* m_strength[3] = {};
    CSFStatic* m_strengthText[3] = {};
    CSFButton* m_pwdOk = nullptr;
    // Section 3.
    Header m_hZone;
    CSFListCtrl *m_zoneList = nullptr, *m_zoneListBasic = nullptr;
    CSFButton* m_zoneOk = nullptr;
    std::u16string m_typeTexts[8], m_contactTexts[2], m_statusTexts[5], m_delayTexts[6];
    std::vector<std::u16string> m_typeList, m_contactList, m_statusList;
    // Section 4.
    Header m_hMode;
    CSFPictureCtrl* m_modeDivider = nullptr;
    CSFRadioBox* m_modeTabs[kModes] = {};
    CSFStatic* m_zoneCaptions[kZones] = {};
    CSFRadioBox* m_modeToggles[kModes * kZones] = {};
    CSFButton* m_modeOk = nullptr;
    // Section 5 and 6.
    Header m_hArm, m_hDisarm;
    CSFStatic* m_lArmMode = nullptr;
    CSFComboBox* m_armMode = nullptr;
    Field m_armPwd, m_disarmPwd;
    CSFStatic *m_armHint = nullptr, *m_disarmHint = nullptr;
    CSFButton *m_armOk = nullptr, *m_disarmOk = nullptr;
    // Section 7.
    Header m_hReserved;
    Field m_reserved;
    CSFButton* m_reservedSave = nullptr;
    // Section 8.
    Header m_hIpc;
    CSFComboBox *m_ipcIndex = nullptr, *m_ipcStream = nullptr;
    Field m_ipcName, m_ipcIp, m_ipcUser, m_ipcPwd, m_ipcPort;
    CSFStatic* m_lIpcStream = nullptr;
    CSFButton *m_ipcSave = nullptr, *m_ipcClear = nullptr;

    std::vector<CSFEditCtrl*> m_passwordEdits;

    // Records.
    std::shared_ptr<PROJECT_POINT_INFO_EX> m_point;
    std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> m_ipcs;
    int m_nCurSlot = 0;
    int m_nCurIpc = 0;
    tagNET_OUT_USER_MNG_GETCAPS m_spec{};
    bool m_bDigitsOnly = false;
    bool m_bNoSpec = false;
    int m_nMinPwd = 8;
    int m_nMaxPwd = static_cast<int>(kMaxZDHUserPassword);
    char m_acceptedPassword[33] = {};
    char m_shownPhone[33] = {}, m_keptPhone[33] = {};
    char m_shownEmail[65] = {}, m_keptEmail[65] = {};
    bool m_bMasking = false;
    // Zones: shown (device) and collected (list) values; modes.
    int32_t m_shown[5][kZones] = {};
    int32_t m_collected[5][kZones] = {};
    int32_t m_modeScene = 0, m_modeCount = 0, m_modeFlags[kZones] = {};
};

// The factory the door-phone tab calls.
inline std::shared_ptr<CZDHConfigTabEventImp> CreateIndoorMonitorTab(const std::weak_ptr<IZDHTabOwner>& owner,
                                                                     int language, bool allSections = false,
                                                                     bool hidden = false)
{
    return CZDHConfigTabEventImp::CreateInstance(owner, language, allSections, hidden);
}
