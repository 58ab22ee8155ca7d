/*
 * Runs the settings tab for three kinds of station, chosen by m_nMode: 0 door station, 1
 * management station, 2 indoor monitor. Device results arrive through the Set... methods, are
 * stored in the tab's records and are shown by UpdateData(false). Save reads the inputs back into
 * the records, and Post hands these to CVDPOperations before it starts the run. Forms may be made
 * late, so a value or state meant for an unmade form is kept and applied once the form exists. The
 * indoor monitor also has a tab object of its own, m_zdhTab, which receives its results when it is
 * wanted.
 */
#include "vdpconfig/ui/VDPConfigTabEventImp.h"
#include "vdpconfig/ui/VDPTabShared.h"

#include "base/SFFixedText.h"
#include "base/SFLocalText.h"
#include "helper/LangText.h"
#include "helper/SlicedRun.h"
#include "helper/TextConvert.h"
#include "helper/ui/SkinnedControls.h"
#include "security/WipeSecret.h"
#include "configsession/LoginUILogic.h"
#include "vdpconfig/VDPOperations.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <cstring>

using namespace vdpform;
using namespace vdptab;

namespace vdptab {

const int kEditCapacity = 260;

// Empty text -1, else the decimal value (digits only reach here).
int32_t NumberOrMinusOne(CSFEditCtrl* edit)
{
    const std::u16string text = EditText(edit, kEditCapacity);
    if (text.empty())
        return -1;
    // toLongLong also clears ok when the text does not fit 64 bits, so such a number gives -1, the
    // same as an empty input.
    bool ok = false;
    long long value = QString::fromStdU16String(text).toLongLong(&ok);
    if (!ok)
        return -1;
    // Capped before the narrowing cast: 3000000000 becomes 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int32_t>(std::min<long long>(value, INT32_MAX));
}

// Reads a 32-bit value in the machine's byte order. An offset whose four bytes do not all lie in
// the record gives 0, which a caller cannot tell from a stored 0.
int32_t GetInt(const std::vector<uint8_t>& record, size_t offset)
{
    int32_t value = 0;
    // In a record of 8 bytes, offset 4 is still read and offset 5 is not. The copy by memcpy
    // allows offsets that are not aligned for an int32_t.
    if (offset + 4 <= record.size())
        std::memcpy(&value, record.data() + offset, 4);
    return value;
}

// Counterpart of GetInt. A value that would not fit whole is dropped without notice and the record
// keeps its size.
void PutInt(std::vector<uint8_t>& record, size_t offset, int32_t value)
{
    if (offset + 4 <= record.size())
        std::memcpy(record.data() + offset, &value, 4);
}

// The whole field of width bytes must lie in the record, otherwise the text is empty. The width
// also goes to BoundedText, so reading does not depend on a terminator inside the field.
std::string GetText(const std::vector<uint8_t>& record, size_t offset, size_t width)
{
    if (offset + width > record.size())
        return std::string();
    return BoundedText(reinterpret_cast<const char*>(record.data() + offset), width);
}

// The field is written only if its full width fits the record, even when the text itself is
// shorter. Otherwise the record stays as it was.
void PutText(std::vector<uint8_t>& record, size_t offset, size_t width, const std::string& text)
{
    if (offset + width <= record.size())
        CopyBoundedText(reinterpret_cast<char*>(record.data() + offset), width, text.c_str(), FieldCode::Utf8);
}
} // namespace vdptab

// The way to make a tab: the constructor only prepares records, and the window comes from Init.
std::shared_ptr<CVDPConfigTabEventImp> CVDPConfigTabEventImp::CreateInstance(const std::weak_ptr<IVDPTabHost>& host,
                                                                             int language, bool monitorLater,
                                                                             bool formsLater, bool hidden)
{
    auto tab = std::make_shared<CVDPConfigTabEventImp>(host, language);
    // The three flags must be set before Init. Init itself reads m_madeHidden, and OnCreate reads
    // the other two to decide what is built at once.
    tab->m_monitorLater = monitorLater;
    tab->m_formsLater = formsLater;
    tab->m_madeHidden = hidden;
    tab->Init();
    return tab;
}

CVDPConfigTabEventImp::CVDPConfigTabEventImp(const std::weak_ptr<IVDPTabHost>& host, int language)
    : m_host(host), m_nLanguage(language)
{
    // The records exist, zeroed, from the start, so results can be stored in them before any form
    // is made. They are wiped in place later on, never released while the tab lives.
    m_point = MakeZeroed<PROJECT_POINT_INFO_EX>();
    m_zdoList = MakeZeroed<tagCFG_ZDO_LIST>();
    m_zdsSip.assign(kSipServerRecordSize, 0);
    // Held as a function object, so the file choice can be replaced without touching its users. It
    // captures this and must not be called after the tab is gone. False means that no file was
    // chosen, and the path is then unchanged unless the dialog returned an empty one.
    m_chooseFile = [this](std::string* path) {
        SF_FOLDER_RESULT result{};
        char16_t buffer[260] = {};
        if (!ShowSFFileDialog(&result, buffer, 260, 1, nullptr, nullptr, nullptr, 0, u"(*.mp3)",
                              m_pView ? m_pView->GetUIWnd() : nullptr))
            return false;
        *path = QString::fromStdU16String(buffer).toStdString();
        return !path->empty();
    };
}

CVDPConfigTabEventImp::~CVDPConfigTabEventImp()
{
    // Outstanding build turns are cancelled first, as a step that ran later would work on members
    // already being taken down.
    if (m_monitorTurn)
        m_monitorTurn->Cancel();
    if (m_formTurn)
        m_formTurn->Cancel();
    // The indoor-monitor tab's view goes while this tab's window still lives.
    m_zdhTab.reset();
    // Passwords of the records do not outlive the tab.
    WipeSecret(m_point.get(), sizeof(*m_point));
    WipeSecret(m_zdoList.get(), sizeof(*m_zdoList));
    WipeSecret(m_zdsSip.data(), m_zdsSip.size());
    // This copy exists only if values were shown before the hidden inputs were made. It holds the
    // same passwords as m_point and is wiped for the same reason.
    if (m_hiddenShown)
        WipeSecret(m_hiddenShown.get(), sizeof(*m_hiddenShown));
}

// Needs a living host, because the host supplies the parent window. Returns -1 without a host or a
// view, and then no window is created.
int CVDPConfigTabEventImp::Init()
{
    auto host = Host();
    m_pView = CreateSFView(this);
    if (!m_pView || !host)
        return -1;
    CreateTabView(m_pView, u"DevVDPConfig", host->GetVDPTabParent(), 1544, !m_madeHidden);
    return 0;
}

void* CVDPConfigTabEventImp::Content() const
{
    // Valid only once the scroll area exists. With forms made late, MakeStationBase has to come
    // first, as in MakeIndoorMonitorInputs.
    return m_pScroll->GetUIWnd();
}

// ---------------------------------------------------------------------------
// Building

CSFStatic* CVDPConfigTabEventImp::MakeLabel(const char16_t* key, void* parent)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    label->Create(GetLangText(key), WS_VISIBLE, RectXYWH(0, 0, 100, 25), parent, kNoId);
    label->SetTextAlignFlag(36);
    label->SetTextColor(kTextGrey33);
    return label;
}

CVDPConfigTabEventImp::Title CVDPConfigTabEventImp::MakeTitle(const char16_t* key, void* parent)
{
    return MakeSectionTitle(key, parent);
}

CSFEditCtrl* CVDPConfigTabEventImp::MakeEdit(int id, int maxLength, const char* pattern, bool password, void* parent)
{
    CSFEditCtrl* edit = MakeFormEdit(this, parent, RectXYWH(0, 0, 150, 25), id, maxLength, pattern, password);
    // Each edit made here joins m_allEdits, and password edits also join m_passwordEdits. The
    // order of making is the order in these lists, which is why OnCreate notes positions for forms
    // that are made later.
    m_allEdits.push_back(edit);
    if (password)
        m_passwordEdits.push_back(edit);
    return edit;
}

CSFComboBox* CVDPConfigTabEventImp::MakeCombo(int id, int skin, void* parent)
{
    return MakeFormCombo(this, parent, RectXYWH(0, 0, 150, 25), id, skin);
}

CSFRadioBox* CVDPConfigTabEventImp::MakeRadio(const char16_t* key, int id, void* parent)
{
    CSFRadioBox* radio = CreateSFRadioBox(this);
    ImageRadioBox skin = TwoStateSkin<ImageRadioBox>(u"Select_Check.png", u"Select_unCheck.png",
                                                     u"Select_UnableCheck.png", u"Select_Unable.png");
    radio->SetSkin(&skin);
    radio->Create(GetLangText(key), WS_VISIBLE, RectXYWH(0, 0, 100, 25), parent, static_cast<unsigned int>(id));
    radio->SetTextAlign(0);
    radio->SetCheck(0);
    return radio;
}

CSFRadioBox* CVDPConfigTabEventImp::MakeCheck(int id, void* parent)
{
    // A negative id stands for a box without an id of its own. It is turned into kNoId, since a
    // plain cast would give a huge unsigned number.
    CSFRadioBox* box = CreateCheckBox(u"", id < 0 ? kNoId : static_cast<unsigned int>(id), parent, this, true);
    box->MoveWindow(0, 0, 16, 16);
    box->SetCheck(0);
    return box;
}

CSFIPAddressCtrl* CVDPConfigTabEventImp::MakeIp(void* parent)
{
    return CreateIPAddressCtrl(parent, this);
}

// Builds what is wanted at once and, for each part left for later, notes where it belongs: its
// position in the two edit lists and, for tab order, the control it follows. A late form can then
// take the place an immediate build would have given it, so the order of the steps here matters.
int CVDPConfigTabEventImp::OnCreate()
{
    m_created = true;
    void* view = m_pView->GetUIWnd();
    QWidget* window = static_cast<QWidget*>(view)->window();
    // The scroll area and the restart row: the stations' own, so made when
    // a station first needs them (an indoor monitor never shows them).
    m_baseTabAfter = LastFocusable(window);
    if (!m_formsLater)
        MakeScrollArea();

    // Door station: made when first shown or needed (the other stations
    // never show it), in the place a build at once gives it.
    m_dsEditsAt = m_allEdits.size();
    m_dsPasswordsAt = m_passwordEdits.size();
    if (!m_formsLater)
        MakeDoorStationForm();
    // Save belongs to no single form and is made even when the forms are not. It stays hidden
    // until ApplyDeviceGroup has recognised a device.
    m_save = CreateStyledButton(GetLangText(u"Save"), VDP_SAVE, view, this, 1);
    m_save->ShowWindow(0);

    // Management station: made when first shown or needed (door stations
    // never show it), in the place a build at once gives it.
    if (m_formsLater) {
        // These positions are taken before any late form is made, so they count only the edits
        // that an immediate build would also have placed earlier.
        m_zdsEditsAt = m_allEdits.size();
        m_zdsPasswordsAt = m_passwordEdits.size();
        m_zdsTabAfter = LastFocusable(window);
    } else {
        MakeManagementStationForm();
    }

    // Ring tones: made now in a build at once, else when a door station
    // first shows them (the other stations never do).
    m_audioEditsAt = m_allEdits.size();
    if (!m_formsLater) {
        MakeAudioRow();
        MakeRestartRow();
    }

    // Everything starts hidden because no device group is known yet. Hiding does not make the
    // indoor-monitor inputs if they are missing.
    ShowIndoorMonitorPanels(false, false);
    ShowDoorStationPanels(false);
    ShowManagementStationPanels(false);
    m_zdsLate = true;
    // The indoor-monitor tab is built either here in one go or in separate turns after this method
    // has returned. The destructor cancels turns that are still open.
    if (!m_monitorLater) {
        BuildIndoorMonitorTab();
        return 1;
    }
    StartIndoorMonitorTurns();
    return 1;
}

// Makes this tab's own indoor-monitor inputs once, hidden and disabled, then applies what was
// asked for while they were missing. It may be called any number of times, and methods that touch
// these inputs call it first or test m_hiddenMade.
void CVDPConfigTabEventImp::MakeIndoorMonitorInputs()
{
    if (m_hiddenMade)
        return;
    // The scroll area is the parent of all inputs below. If it could not be made, the method
    // leaves with m_hiddenMade still false, so a later call tries again.
    MakeStationBase();
    if (!m_pScroll)
        return;
    // Set before the inputs are built because DisableIndoorMonitorInputs below looks at it. With
    // the flag still false that call would disable nothing and would overwrite the kept
    // m_hiddenMainOn with 0.
    m_hiddenMade = true;
    void* s = Content();
    const bool chinese = m_nLanguage == 1;
    for (CSFIPAddressCtrl*& ip : m_hiddenIps) {
        ip = MakeIp(s);
        ip->ShowWindow(0);
    }
    m_tLocal = MakeTitle(u"Local Info", s);
    auto label = [&](const char16_t* key) {
        m_zdhLabels.push_back(MakeLabel(key, s));
        return m_zdhLabels.back();
    };
    label(u"Room");
    m_zdhRoom = chinese ? MakeEdit(-1, 6, "[0-9-]+$", false, s) : MakeEdit(-1, 9, "[0-9#a-zA-Z]+$", false, s);
    label(u"Main Room");
    m_zdhMainRoom = MakeEdit(-1, 15, nullptr, false, s);
    label(u"Main IP");
    m_zdhMainIp = MakeIp(s);
    m_zdhMainSub = MakeCombo(VDP_MAIN_SUB, 0, s);
    m_zdhMainSub->AddString(GetLangText(u"Main ZDH"));
    m_zdhMainSub->AddString(GetLangText(u"Sub ZDH"));
    label(u"Main User");
    m_zdhMainUser = MakeEdit(-1, 32, chinese ? "[A-Za-z0-9./]+$" : kNoSpaceNoCJK, false, s);
    label(u"Main Pwd");
    m_zdhMainPwd = MakeEdit(-1, 6, kDigits, true, s);
    label(u"SSH Enable");
    m_zdhSsh = MakeCheck(VDP_SSH, s);
    m_tSipServer = MakeTitle(u"SIP Server", s);
    label(u"Sip Server IP");
    m_zdhSipIp = MakeIp(s);
    label(u"Sip Server Port");
    m_zdhSipPort = MakeEdit(VDP_SIP_PORT, 5, kDigits, false, s);
    label(u"Sip Register Pwd");
    m_zdhSipPwd = MakeEdit(-1, 15, kNoSpaceNoCJK, true, s);
    label(u"Sip Realm:");
    m_zdhRealm = MakeEdit(-1, 20, kNoSpaceNoCJK, false, s);
    label(u"Login User");
    m_zdhLoginUser = MakeEdit(-1, chinese ? 20 : 32, kNoSpaceNoCJK, false, s);
    label(u"Login Pwd:");
    m_zdhLoginPwd = MakeEdit(-1, 32, kNoSpaceNoCJK, true, s);
    label(u"Initiale Mode");
    m_zdhInitMode = MakeCheck(VDP_ZDH_INIT_MODE, s);

    m_tTerminal = MakeTitle(u"NetWork Termi", s);
    label(u"MainZDO Name");
    m_zdhSlotName = MakeEdit(-1, 20, chinese ? nullptr : kNoCJK, false, s);
    label(u"MainZDO IP");
    m_zdhSlotIp = MakeIp(s);
    label(u"MainZDO User");
    m_zdhSlotUser = MakeEdit(-1, 32, kNoSpaceNoCJK, false, s);
    label(u"MainZDO Pwd");
    m_zdhSlotPwd = MakeEdit(-1, 32, kNoSpaceNoCJK, true, s);
    label(chinese ? u"MainZDO Initiale Mode" : u"ZDO Enable Status");
    m_zdhSlotInit = MakeCheck(VDP_ZDO_ENABLE_STATUS, s);
    m_zdhSlot = MakeCombo(VDP_TERMINAL_SLOT, 0, s);

    // The default state comes first. The kept selection, values and main-input state are applied
    // after it, otherwise this call would undo them.
    DisableIndoorMonitorInputs();
    m_zdhSsh->EnableWindow(0);
    ShowIndoorMonitorInputs(false);
    // What the tab was asked to show meanwhile.
    if (m_hiddenMainSub >= 0)
        m_zdhMainSub->SetCurSel(m_hiddenMainSub);
    // The kept copy is used once. It contains passwords, so it is wiped before its memory is given
    // back, and from then on UpdateData writes to the inputs directly.
    if (m_hiddenShown) {
        ShowIndoorMonitorInputs(*m_hiddenShown);
        WipeSecret(m_hiddenShown.get(), sizeof(*m_hiddenShown));
        m_hiddenShown.reset();
    }
    // A negative value means that nobody asked for a state. This runs after the disabling above,
    // so a kept 1 for a sub monitor switches the main IP, user and password on again.
    if (m_hiddenMainOn >= 0)
        EnableMainInputs(m_hiddenMainOn);
}

// Writes a record into the inputs without changing the record. The main/sub choice is not
// included: UpdateData and MakeIndoorMonitorInputs set that selection themselves. Of the
// terminals, only the first slot is shown.
void CVDPConfigTabEventImp::ShowIndoorMonitorInputs(const PROJECT_POINT_INFO_EX& p)
{
    SetIpText(m_hiddenIps[0], FixedText(p.ipAddress));
    SetIpText(m_hiddenIps[1], FixedText(p.subnetMask));
    SetIpText(m_hiddenIps[2], FixedText(p.gateway));
    SetEditUtf8(m_zdhRoom, FixedText(p.roomNo));
    SetIpText(m_zdhMainIp, FixedText(p.mainIp));
    SetEditUtf8(m_zdhMainUser, FixedText(p.mainUser));
    SetEditUtf8(m_zdhMainPwd, FixedText(p.mainPassword));
    SetIpText(m_zdhSipIp, FixedText(p.sipServerIp));
    m_zdhSipPort->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(p.sipServerPort)).c_str());
    SetEditUtf8(m_zdhSipPwd, FixedText(p.sipRegisterPassword));
    SetEditUtf8(m_zdhRealm, FixedText(p.sipRealm));
    SetEditUtf8(m_zdhLoginUser, FixedText(p.loginUser));
    SetEditUtf8(m_zdhLoginPwd, FixedText(p.loginPassword));
    m_zdhInitMode->SetCheck(p.initMode ? 1 : 0);
    ShowTerminalSlot(p.terminals[0]);
}

// ---------------------------------------------------------------------------
// Panels

void CVDPConfigTabEventImp::ShowModePanels(bool show)
{
    // Save is the one control that all three modes share. The forms have show methods of their
    // own.
    m_save->ShowWindow(show);
}

void CVDPConfigTabEventImp::ShowIndoorMonitorPanels(bool show, bool tabOnly)
{
    // The indoor-monitor tab itself is not part of this tab yet; its inputs here stay hidden.
    if (tabOnly)
        return;
    ResizeContent(0, 0);
    ShowRestartRow(show);
    // Hiding inputs that were never made needs no work, so only a request to show them causes them
    // to be built.
    if (!m_hiddenMade) {
        if (!show)
            return;
        MakeIndoorMonitorInputs();
    }
    ShowIndoorMonitorInputs(show);
}

// Requires the inputs to exist, as the pointers are used without a test. Both callers make sure of
// that. The main room edit and the SSH box stay hidden whatever show says.
void CVDPConfigTabEventImp::ShowIndoorMonitorInputs(bool show)
{
    m_tLocal.Show(show);
    m_tSipServer.Show(show);
    m_tTerminal.Show(show);
    for (size_t i = 0; i < m_zdhLabels.size(); ++i)
        m_zdhLabels[i]->ShowWindow(show && i != 1 && i != 6); // never "Main Room" or "SSH Enable"
    for (CSFEditCtrl* e : {m_zdhRoom, m_zdhMainUser, m_zdhMainPwd, m_zdhSipPort, m_zdhSipPwd, m_zdhRealm,
                           m_zdhLoginUser, m_zdhLoginPwd, m_zdhSlotName, m_zdhSlotUser, m_zdhSlotPwd})
        e->ShowWindow(show);
    m_zdhMainRoom->ShowWindow(0);
    m_zdhSsh->ShowWindow(0);
    for (CSFIPAddressCtrl* ip : {m_zdhMainIp, m_zdhSipIp, m_zdhSlotIp})
        ip->ShowWindow(show);
    m_zdhMainSub->ShowWindow(show);
    m_zdhSlot->ShowWindow(show);
    m_zdhInitMode->ShowWindow(show);
    m_zdhSlotInit->ShowWindow(show);
}

// Turns the device group into a mode and shows what belongs to it: 0x82 gives mode 0, 0x83 mode 1
// and 0x81 mode 2. Any other group returns early, leaving the former mode and panels as they were.
void CVDPConfigTabEventImp::ApplyDeviceGroup(int deviceGroup)
{
    switch (deviceGroup) {
    case 0x82:
        m_nMode = 0;
        break;
    case 0x83:
        m_nMode = 1;
        break;
    case 0x81:
        m_nMode = 2;
        // Marks the separate tab as needed. From here on EnableControls passes its state through
        // WithMonitor instead of just noting it.
        m_monitorWanted = true;
        break;
    default:
        return;
    }
    ShowDoorStationPanels(m_nMode == 0);
    ShowManagementStationPanels(m_nMode == 1);
    ShowIndoorMonitorPanels(m_nMode == 2, true);
    ShowModePanels(true);
    // The indoor-monitor tab covers this tab's own inputs in mode 2.
    if (m_nMode != 2 && !m_zdhTab) {
        ShowScroll(true);
        return;
    }
    // Reached in mode 2, or in another mode when a monitor tab already exists from an earlier
    // device. Opening a 0x82 device after a 0x81 one therefore hides the monitor's window here and
    // brings the scroll area back.
    if (Monitor() && m_zdhTab->GetWnd()) {
        PlaceIndoorMonitorTab();
        m_zdhTab->GetWnd()->ShowWindow(m_nMode == 2 ? 1 : 0);
        // The scroll area and the monitor's window share the same space, so one is shown exactly
        // when the other is hidden.
        ShowScroll(m_nMode != 2);
    }
}

void CVDPConfigTabEventImp::PlaceIndoorMonitorTab()
{
    // Does nothing until the tab has a real size, so the monitor's window is not squeezed to
    // nothing by an early call.
    if (m_zdhTab && m_zdhTab->GetWnd() && m_cx > 0 && m_cy > 0)
        m_zdhTab->GetWnd()->MoveWindow(0, 0, m_cx, m_cy);
}

void CVDPConfigTabEventImp::ResetIndoorMonitor(int kind)
{
    // The kind is captured by value because WithMonitor may run the call after this method has
    // returned. The inputs are cleared before the records.
    WithMonitor([kind](CZDHConfigTabEventImp& monitor) {
        monitor.ClearInputs(kind);
        monitor.ClearRecords();
    });
}

void CVDPConfigTabEventImp::ResetIndoorMonitorFields()
{
    WithMonitor([](CZDHConfigTabEventImp& monitor) { monitor.ResetFields(false); });
}

std::shared_ptr<CLoginUILogic> CVDPConfigTabEventImp::GetLoginUILogic()
{
    // The host is held weakly and may already be gone. Callers of this getter and the next must be
    // ready for null.
    auto host = Host();
    return host ? host->GetLoginUILogic() : nullptr;
}

std::shared_ptr<CVDPOperations> CVDPConfigTabEventImp::GetVDPOperations()
{
    auto host = Host();
    return host ? host->GetVDPOperations() : nullptr;
}

int CVDPConfigTabEventImp::ShowZDHMessage(const std::u16string& text, const std::u16string& title, bool question)
{
    auto host = Host();
    // Without a host nothing can be shown, so a fixed answer is returned at once: 2 for a
    // question, 1 for a plain message.
    if (!host)
        return question ? 2 : 1;
    return question ? host->ShowTabQuestion(text, title) : host->ShowTabMessage(text, title);
}

void CVDPConfigTabEventImp::ShowApplyButton(bool show)
{
    if (auto host = Host())
        host->ShowApplyButton(show);
}

void CVDPConfigTabEventImp::EnableControls(bool enable)
{
    // Noted even when the scroll area exists, so that one made later can start in the state last
    // asked for.
    m_baseAsked.scrollEnabled = enable;
    if (m_pScroll)
        m_pScroll->SetEnabled(enable);
    // While the monitor is neither made nor wanted and no calls wait for it, only the latest state
    // matters and one value is enough. Once calls are waiting, this one has to go the same way, or
    // it would be applied out of order with them.
    if (!m_zdhTab && !m_monitorWanted && m_monitorCalls.empty()) {
        m_monitorEnable = enable ? 1 : 0; // taken when the tab is made
    } else {
        WithMonitor([enable](CZDHConfigTabEventImp& monitor) {
            monitor.EnableControls(enable);
            // A busy page hides the monitor's local information until the run ends.
            monitor.SetLocalInfoHidden(!enable);
        });
    }
    if (m_audioMade)
        m_upload->EnableWindow(1); // made enabled
    // Save stays usable whatever enable says. Pressing it during a run is handled in Post, which
    // looks at the busy state for a door station.
    m_save->EnableWindow(1);
    if (auto host = Host())
        host->HideConfigButton();
}

// Empties the door-station settings and the indoor-monitor record, but keeps initMode. m_zdoList
// and m_zdsSip are left alone, so OnBtnSave can call this before it reads the management station's
// inputs.
void CVDPConfigTabEventImp::ClearRecords()
{
    const int32_t initMode = m_zdo.initMode;
    m_zdo = VDPSipSettings();
    m_zdo.initMode = initMode;
    m_serverKind = 0;
    m_roomRule = 0;
    m_maxExtensionIndex = 0;
    m_nCurSlot = 0;
    WipeSecret(m_point.get(), sizeof(*m_point));
    // The slot list is emptied only if it exists. m_nCurSlot has already gone back to 0 above, so
    // no old slot number outlives the list.
    if (m_hiddenMade)
        m_zdhSlot->ResetContent();
    DisableIndoorMonitorInputs();
}

void CVDPConfigTabEventImp::ClearDeviceValues()
{
    // A read posts only what the device has (no extension number on a unit
    // door station): nothing of the device opened before may stay behind.
    m_zdo = VDPSipSettings();
    // Goes further than ClearRecords: initMode is not kept, the camera and network lists are
    // dropped, and the inputs are refreshed too.
    m_serverKind = 0;
    m_roomRule = 0;
    m_maxExtensionIndex = 0;
    m_nCurSlot = 0;
    // The keep-alive time lives outside m_zdo and has to be reset separately. -1 is also what
    // NumberOrMinusOne gives for an empty input.
    SipKeepAlive().keepAliveTime = -1;
    WipeSecret(m_point.get(), sizeof(*m_point));
    m_netInfo.reset();
    m_ipcs.reset();
    // Comes last, because it copies the records just emptied into the inputs, or into the values
    // kept for inputs not yet made.
    UpdateData(false);
}

void CVDPConfigTabEventImp::DisableIndoorMonitorInputs()
{
    if (!m_hiddenMade) {
        m_hiddenMainOn = 0; // the others stay disabled from their making
        return;
    }
    // The SIP server and login inputs are not in this group and keep their state. The main inputs
    // can be switched on again by EnableMainInputs.
    for (CSFEditCtrl* e : {m_zdhRoom, m_zdhMainRoom, m_zdhMainUser, m_zdhMainPwd, m_zdhSlotName, m_zdhSlotUser,
                           m_zdhSlotPwd})
        e->EnableWindow(0);
    m_zdhMainIp->EnableWindow(0);
    m_zdhSlotIp->EnableWindow(0);
    m_zdhSlot->EnableWindow(0);
    m_zdhSlotInit->EnableWindow(0);
}

// ---------------------------------------------------------------------------
// Events

void CVDPConfigTabEventImp::BTN_OnLButtonUp(int id, unsigned int, POINT)
{
    switch (id) {
    case VDP_BROWSE:
        OnBtnBrowseRing();
        break;
    case VDP_UPLOAD:
        // The mode is the upload's before its checks: a refused upload still
        // leaves the door-station run a ring-tone run.
        if (auto ops = GetVDPOperations())
            ops->SetRingUploadMode(true);
        OnBtnUploadRing();
        break;
    case VDP_SAVE:
        // Takes back the mode a former upload may have set. Without this, a save after an upload
        // would still run as a ring-tone run.
        if (auto ops = GetVDPOperations())
            ops->SetRingUploadMode(false);
        OnBtnSave();
        break;
    case VDP_ADD_ZDO:
        OnBtnAddZdo();
        break;
    default:
        break;
    }
}

void CVDPConfigTabEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    // The form that owns the edit is made first. The pointer is picked only afterwards, as it
    // would not be valid before.
    if (id == VDP_SIP_PORT)
        MakeIndoorMonitorInputs();
    else if (id == VDP_ZDS_PORT)
        MakeManagementStationForm();
    else if (id == VDP_SERVER_PORT || id == VDP_REGISTER_TIME)
        MakeDoorStationForm();
    CSFEditCtrl* edit = id == VDP_SERVER_PORT ? m_serverPort
                        : id == VDP_ZDS_PORT  ? m_zdsPort
                        : id == VDP_SIP_PORT  ? m_zdhSipPort
                        : id == VDP_REGISTER_TIME ? m_regTime
                                                  : nullptr;
    if (!edit || !text)
        return;
    // Empty text converts to 0 but is not equal to "0", so an empty input is left alone. Only a
    // typed zero is replaced.
    const QString value = QString::fromStdU16String(text);
    const long long number = value.toLongLong();
    // Keeps the register time within its limits: "0" becomes 10 and 5000 becomes 3600, while 5 is
    // accepted as typed.
    if (id == VDP_REGISTER_TIME) {
        if (value == QStringLiteral("0"))
            edit->SetWindowTextW(u"10");
        else if (number > 3600)
            edit->SetWindowTextW(u"3600");
        return;
    }
    // The other ids are ports, held to 1 to 65535: 70000 becomes 65535 and "0" becomes 1.
    if (number > 65535)
        edit->SetWindowTextW(u"65535");
    else if (value == QStringLiteral("0"))
        edit->SetWindowTextW(u"1");
}

void CVDPConfigTabEventImp::SelectChanged(int id, int index)
{
    // The needed form is made before the switch below uses its controls. The management station's
    // form is made in its own case.
    if (id == VDP_MAIN_SUB || id == VDP_TERMINAL_SLOT)
        MakeIndoorMonitorInputs();
    if (id == VDP_DEV_TYPE || id == VDP_DEV_TYPE_AGAIN || id == VDP_SERVER_TYPE)
        MakeDoorStationForm();
    switch (id) {
    case VDP_DEV_TYPE:
        UpdateNumberInputs(ItemValue(m_devType), 0);
        break;
    case VDP_DEV_TYPE_AGAIN:
        UpdateNumberInputs(ItemValue(m_devType), 0);
        break;
    case VDP_SERVER_TYPE:
        ApplyServerType(index, true);
        break;
    case VDP_MAIN_SUB:
        // The index doubles as the enable flag. Item 0 is the main monitor and switches the main
        // IP, user and password off; item 1 is a sub monitor and switches them on.
        if (index == 0 || index == 1)
            EnableMainInputs(index);
        break;
    case VDP_ZDO_LIST:
        MakeManagementStationForm();
        // Bounded by the list's own count and by 128, so a count of 200 still lets no index above
        // 127 through.
        if (index < 0 || index >= std::min(m_zdoList->nCount, 128))
            break;
        // A refused entry stays shown, its inputs as typed.
        if (!StoreZdoEntry(m_nCurZdo)) {
            m_zdoSelector->SetCurSel(m_nCurZdo);
            break;
        }
        // All entries share one set of inputs. The entry being left was stored above under the old
        // m_nCurZdo, and only then may the new one overwrite the inputs and become current.
        ShowZdoEntry(index);
        m_nCurZdo = index;
        break;
    case VDP_TERMINAL_SLOT: {
        // Valid slots are 0 to 190. An index of -1, meaning no selection, is ignored and the
        // current slot stays.
        if (index < 0 || index >= 191)
            break;
        // A refused slot stays shown, its inputs as typed.
        if (!StoreTerminalSlot(m_point->terminals[m_nCurSlot])) {
            m_zdhSlot->SetCurSel(m_nCurSlot);
            break;
        }
        // The old slot is already stored at this point. Moving m_nCurSlot any earlier would put
        // its inputs into the wrong slot.
        m_nCurSlot = index;
        ShowTerminalSlot(m_point->terminals[index]);
        break;
    }
    default:
        break;
    }
}

void CVDPConfigTabEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    switch (id) {
    case VDP_ISSUE:
        // DoorWrite can hold the change back until the door-station form is made, so checked is
        // captured by value. The flag below is set at once and does not wait for the form.
        DoorWrite([this, checked] {
            m_issueNo->EnableWindow(checked);
            m_buildingNo->SetMaxLength(checked ? 3 : 2);
        });
        m_bIssue = checked != 0;
        break;
    case VDP_BUILDING: // also the management station's two "Enable" boxes
        DoorWrite([this, checked] { m_buildingNo->EnableWindow(checked); });
        m_bBuilding = checked != 0;
        break;
    case VDP_UNIT:
        DoorWrite([this, checked] { m_unitNo->EnableWindow(checked); });
        m_bUnit = checked != 0;
        break;
    case VDP_RESTART:
        // Post passes this flag on with the next run. Clearing the box brings up a notice, ticking
        // it does not.
        m_bRestart = checked != 0;
        if (!checked)
            Message(u"ZDORestartTip");
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Values

int CVDPConfigTabEventImp::ItemValue(CSFComboBox* combo) const
{
    // Gives the value attached to the selected item, not its position in the list. With no
    // selection it gives -1, so a caller must not take the result for an index.
    const int sel = combo->GetCurSel();
    return sel < 0 ? -1 : static_cast<int>(combo->GetItemData(sel));
}

// Copies the shared terminal inputs into the given slot. Callers treat false as a refusal and stay
// on the slot they were on.
bool CVDPConfigTabEventImp::StoreTerminalSlot(PointTerminalSlot& slot)
{
    CopyFixedUtf8(slot.name, EditUtf8(m_zdhSlotName, 64));
    CopyFixedUtf8(slot.ip, IpText(m_zdhSlotIp));
    CopyFixedUtf8(slot.user, EditUtf8(m_zdhSlotUser, 64));
    CopyFixedUtf8(slot.password, EditUtf8(m_zdhSlotPwd, 64));
    slot.initMode = m_zdhSlotInit->GetCheck() ? 1 : 0;
    return true;
}

void CVDPConfigTabEventImp::ShowTerminalSlot(const PointTerminalSlot& slot)
{
    SetEditUtf8(m_zdhSlotName, FixedText(slot.name));
    SetIpText(m_zdhSlotIp, FixedText(slot.ip));
    SetEditUtf8(m_zdhSlotUser, FixedText(slot.user));
    SetEditUtf8(m_zdhSlotPwd, FixedText(slot.password));
    m_zdhSlotInit->SetCheck(slot.initMode ? 1 : 0);
}

void CVDPConfigTabEventImp::EnableMainInputs(int enable)
{
    // Before the inputs exist only the last state asked for is remembered, and
    // MakeIndoorMonitorInputs applies it.
    if (!m_hiddenMade) {
        m_hiddenMainOn = enable;
        return;
    }
    m_zdhMainIp->EnableWindow(enable);
    m_zdhMainUser->EnableWindow(enable);
    m_zdhMainPwd->EnableWindow(enable);
}

// With read true the inputs go into the records, with read false the records go into the inputs.
// Reading makes both forms first, which also brings in values kept for them. The result is 0 only
// if the selected terminal slot is refused on reading; by then the other fields have already been
// stored.
int CVDPConfigTabEventImp::UpdateData(bool read)
{
    VDPSipSettings& r = m_zdo;
    PROJECT_POINT_INFO_EX& p = *m_point;
    if (read) {
        MakeIndoorMonitorInputs();
        MakeDoorStationForm();
        r.devType = ItemValue(m_devType);
        // Read before registarType is set below, as that field takes its value from here.
        m_serverKind = ItemValue(m_serverType);
        r.issueEnable = m_issue->GetCheck() ? 1 : 0;
        r.issueNo = EditUtf8(m_issueNo, 8);
        r.buildingEnable = m_building->GetCheck() ? 1 : 0;
        r.buildingNo = EditUtf8(m_buildingNo, 8);
        r.unitEnable = m_unit->GetCheck() ? 1 : 0;
        r.unitNo = EditUtf8(m_unitNo, 8);
        r.roomNo = EditUtf8(m_roomNo, 64);
        r.groupCall = m_groupCall->GetCheck() ? 1 : 0;
        r.extNumber = EditUtf8(m_extNumber, 64);
        r.centerNumber = EditUtf8(m_centerNumber, 32);
        r.registarType = m_serverKind;
        r.serverIp = EditUtf8(m_serverIp, 64);
        // An empty port is stored as -1 here, so it stays different from a typed 0.
        r.serverPort = NumberOrMinusOne(m_serverPort);
        r.domainName = EditUtf8(m_domain, 64);
        r.registerPassword = EditUtf8(m_regPwd, 64);
        SipKeepAlive().keepAliveTime = NumberOrMinusOne(m_regTime);
        // The box counts only while the second server type is selected. For other types initMode
        // keeps the value it had, which is why ClearRecords saves it.
        if (m_serverType->GetCurSel() == 1)
            r.initMode = m_initMode->GetCheck() ? 1 : 0;

        CopyFixedUtf8(p.ipAddress, IpText(m_hiddenIps[0]));
        CopyFixedUtf8(p.subnetMask, IpText(m_hiddenIps[1]));
        CopyFixedUtf8(p.gateway, IpText(m_hiddenIps[2]));
        CopyFixedUtf8(p.roomNo, EditUtf8(m_zdhRoom, 64));
        CopyFixedUtf8(p.mainIp, IpText(m_zdhMainIp));
        // Index 0 gives VDP_MAIN_MONITOR and index 1 the value after it. The way back, further
        // down, subtracts the same constant, so the order of the two items must match the values.
        // With no selection the kind stays unchanged.
        if (m_zdhMainSub->GetCurSel() == 0 || m_zdhMainSub->GetCurSel() == 1)
            p.mainSubKind = VDP_MAIN_MONITOR + m_zdhMainSub->GetCurSel();
        CopyFixedUtf8(p.mainUser, EditUtf8(m_zdhMainUser, 64));
        CopyFixedUtf8(p.mainPassword, EditUtf8(m_zdhMainPwd, 64));
        CopyFixedUtf8(p.sipServerIp, IpText(m_zdhSipIp));
        // Unlike the door station's port, an empty input ends up as 0 here: NumberOrMinusOne gives
        // -1 and max raises it.
        p.sipServerPort = std::max(0, NumberOrMinusOne(m_zdhSipPort));
        CopyFixedUtf8(p.sipRegisterPassword, EditUtf8(m_zdhSipPwd, 64));
        CopyFixedUtf8(p.sipRealm, EditUtf8(m_zdhRealm, 64));
        CopyFixedUtf8(p.loginUser, EditUtf8(m_zdhLoginUser, 64));
        CopyFixedUtf8(p.loginPassword, EditUtf8(m_zdhLoginPwd, 64));
        p.initMode = m_zdhInitMode->GetCheck() ? 1 : 0;
        // The terminal inputs hold just the selected slot. The others were stored when the
        // selection moved away from them.
        const int slot = m_zdhSlot->GetCurSel();
        if (slot >= 0 && slot < 191 && !StoreTerminalSlot(p.terminals[slot]))
            return 0;
        return 1;
    }

    m_bIssue = r.issueEnable != 0;
    m_bBuilding = r.buildingEnable != 0;
    m_bUnit = r.unitEnable != 0;
    // Loaded now and passed by value, so a delayed write shows the time that belonged to these
    // settings and not a later one.
    const int32_t keepAlive = SipKeepAlive().keepAliveTime.load();
    const bool initShown = m_nMode == 0 && r.registarType == 1;
    // Kept until the form is made; its register password is wiped when it goes.
    auto kept = std::make_shared<KeptSettings>(r);
    // Works on the copy in kept, because m_zdo may have changed by the time a delayed write runs.
    DoorWrite([this, kept, keepAlive, initShown] { WriteDoorStation(kept->settings, keepAlive, initShown); });

    // A kind that is neither main nor sub leaves both the selection and the enabled state as they
    // are. Only a sub monitor gets the main inputs enabled.
    if (p.mainSubKind == VDP_MAIN_MONITOR || p.mainSubKind == VDP_SUB_MONITOR) {
        if (m_hiddenMade)
            m_zdhMainSub->SetCurSel(p.mainSubKind - VDP_MAIN_MONITOR);
        else
            m_hiddenMainSub = p.mainSubKind - VDP_MAIN_MONITOR;
        EnableMainInputs(p.mainSubKind == VDP_SUB_MONITOR ? 1 : 0);
    }
    // Either the inputs are written now or the whole record is kept. A second call before they are
    // made overwrites the first, so only the latest values are shown.
    if (m_hiddenMade) {
        ShowIndoorMonitorInputs(p);
    } else {
        // Kept for the inputs when they are made: the values they would hold.
        if (!m_hiddenShown)
            m_hiddenShown = MakeZeroed<PROJECT_POINT_INFO_EX>();
        *m_hiddenShown = p;
    }

    if (m_restart)
        m_restart->SetCheck(1); // else made checked
    // Every refresh from the records turns the restart option on again, so clearing the box lasts
    // only until the next result is shown.
    m_bRestart = true;
    return 1;
}

// ---------------------------------------------------------------------------
// Saving

void CVDPConfigTabEventImp::Message(const char16_t* key, const char16_t* title)
{
    if (auto host = Host())
        host->ShowTabMessage(GetLangTextString(key), GetLangTextString(title));
}

// Hands the matching record to the operations object and starts the run. False means nothing was
// started: the host, session, operations or VDP logic is missing, or a door-station save found a
// run still going.
bool CVDPConfigTabEventImp::Post(int operation)
{
    auto host = Host();
    std::shared_ptr<CLoginUILogic> session = host ? host->GetLoginUILogic() : nullptr;
    std::shared_ptr<CVDPOperations> ops = host ? host->GetVDPOperations() : nullptr;
    if (!session || !ops || !session->GetVDPLogic())
        return false;
    if (operation == VDP_OPR_SET_ZDO_CONFIG && host->IsVDPBusy()) {
        // A save still runs: load the device again rather than stack a second one.
        m_save->ShowWindow(0);
        host->ReloadDevice();
        return false;
    }
    // The options and the record must be in place before SetVDPConfig starts the run at the end of
    // this method.
    ops->SetInterfaceLanguage(m_nLanguage);
    ops->SetRestartAfterConfig(m_bRestart);
    switch (operation) {
    case VDP_OPR_SET_ZDO_CONFIG:
        ops->SetSipSettings(m_zdo);
        break;
    case VDP_OPR_SET_ZDS_CONFIG:
        ops->SetVDPConfigData(m_zdsSip, *m_zdoList);
        break;
    case VDP_OPR_SET_ZDH_CONFIG:
        ops->SetPointInfo(*m_point);
        break;
    default:
        break;
    }
    // Raised before the run starts, so a second door-station save meets it in the check above.
    host->SetVDPBusy(true);
    session->SetVDPConfig(operation);
    return true;
}

void CVDPConfigTabEventImp::OnBtnSave()
{
    if (m_nMode == 0) {
        // Settings are posted only if ReadCheckedDoorStation accepts the inputs.
        if (ReadCheckedDoorStation())
            Post(VDP_OPR_SET_ZDO_CONFIG);
    } else if (m_nMode == 1) {
        // Empties the records of the other two station kinds before the management station's
        // inputs are read. Its own records are not affected.
        ClearRecords();
        if (!ReadZdsInputs())
            return;
        // The port is checked after reading, on the record that will be sent. Values such as 0 or
        // 70000 stop the save with a message, 5060 passes. A record too short for the field reads
        // as 0 and is refused as well.
        const int32_t port = GetInt(m_zdsSip, SipServerOffsets::kPort);
        if (port < 1 || port > 65535) {
            Message(u"Sip port between 1 and 65535");
            return;
        }
        Post(VDP_OPR_SET_ZDS_CONFIG);
    } else if (m_nMode == 2) {
        if (!UpdateData(true))
            return;
        Post(VDP_OPR_SET_ZDH_CONFIG);
    }
}

int CVDPConfigTabEventImp::CheckIndoorMonitorInput()
{
    // The condition covers both tests: 0 is returned outside mode 2 and also when no monitor tab
    // can be had. Otherwise the monitor's own check decides.
    return m_nMode == 2 && Monitor() ? m_zdhTab->CheckInput() : 0;
}

int CVDPConfigTabEventImp::RunSection(int kind)
{
    std::shared_ptr<CVDPOperations> ops = GetVDPOperations();
    if (!ops)
        return -1;
    // Kind 9 asks for the indoor monitor's current section, all other kinds for the door
    // station's. -1 above means that there is no operations object.
    return kind == 9 ? static_cast<int>(ops->GetZDHSection()) : ops->GetZDOSection();
}

// ---------------------------------------------------------------------------
// Results

void CVDPConfigTabEventImp::EndOperation()
{
    auto host = Host();
    if (!host)
        return;
    // Both the host and the session can be missing by the time a run ends, and then there are no
    // pages to update.
    if (auto session = host->GetLoginUILogic())
        session->UpdateConfigPages(1, 0);
}

void CVDPConfigTabEventImp::SetConfig_RetEx(ENUM_VDP_OPR operation, bool ok, unsigned long code, bool forIndoorMonitor)
{
    (void)code;
    // The flag given with the result decides, not the current mode. If there is no monitor tab to
    // finish the operation, it is ended here so that the pages are still updated.
    if (forIndoorMonitor) {
        // The indoor-monitor tab ends its own operations.
        if (Monitor())
            m_zdhTab->OnConfigResult(operation, ok, code);
        else
            EndOperation();
        return;
    }
    // The operation is ended before any message is shown.
    EndOperation();
    const bool read = operation == VDP_OPR_GET_ZDS_CONFIG || operation == VDP_OPR_GET_ZDO_CONFIG;
    if (ok) {
        // "Add ZDO" is never disabled: one made later is enabled as it is.
        if (read && m_zdsMade)
            m_addZdo->EnableWindow(1);
        // Successful reads stay silent, since the values appearing in the inputs are the answer.
        // Only a successful write is confirmed with a message.
        if (read || operation == VDP_OPR_GET_ZDH_CONFIG || operation == VDP_OPR_GET_ALARM_INFO ||
            operation == VDP_OPR_GET_PWD_SPECIFICATION)
            return;
        Message(u"Config successfully.");
        return;
    }
    Message(read ? u"Failed to get configuration." : u"Config unsuccessfully.");
}

void CVDPConfigTabEventImp::SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code)
{
    // In mode 2 the monitor tab reports its sections itself. Otherwise the result is turned into
    // text here and shown by the host.
    if (m_nMode == 2 && Monitor()) {
        m_zdhTab->SetZDHDevConfigExRet(title, check, code);
        return;
    }
    if (auto host = Host())
        host->ShowTabMessage(SectionResultText(title, check, code, kResultLineEnd), GetLangTextString(u"Attention"));
}

void CVDPConfigTabEventImp::SetVideoTalkInfo(VideoTalkDeviceType kind, std::string number, std::string deviceType)
{
    m_zdo.devType = kind;
    // The number of an indoor monitor is not a door station's room number, so the field keeps its
    // value. Texts in these setters are cut one short of the size UpdateData reads them with: 63
    // for 64, 31 for 32, 7 for 8.
    if (kind != VT_INDOOR_MONITOR)
        m_zdo.roomNo = CutUtf8(number, 63);
    // The type list is filled before the refresh, and the number inputs are adjusted after it.
    FillDevTypeList(kind, deviceType);
    UpdateData(false);
    UpdateNumberInputs(kind, m_serverKind);
}

void CVDPConfigTabEventImp::SetRegistarInfo(VideoTalkDeviceType kind, int32_t registrarType)
{
    m_zdo.registarType = registrarType;
    UpdateData(false);
    UpdateNumberInputs(kind, m_serverKind);
}

void CVDPConfigTabEventImp::SetBuildingInfo(int buildingEnable, std::string building, int unitEnable, std::string unit)
{
    m_zdo.buildingEnable = buildingEnable;
    m_zdo.buildingNo = CutUtf8(building, 7);
    m_zdo.unitEnable = unitEnable;
    m_zdo.unitNo = CutUtf8(unit, 7);
    UpdateData(false);
    // Comes after the refresh, so the enabled state set here is applied after the values, also
    // when both have to wait for the form.
    DoorWrite([this, buildingEnable, unitEnable] {
        m_buildingNo->EnableWindow(buildingEnable);
        m_unitNo->EnableWindow(unitEnable);
    });
}

void CVDPConfigTabEventImp::SetBuildingInfoChn(int issueEnable, std::string issue, int buildingEnable,
                                               std::string building, int unitEnable, std::string unit)
{
    // The issue fields are stored before SetBuildingInfo is called, because the refresh inside it
    // shows them together with building and unit.
    m_zdo.issueEnable = issueEnable;
    m_zdo.issueNo = CutUtf8(issue, 7);
    SetBuildingInfo(buildingEnable, building, unitEnable, unit);
    DoorWrite([this, issueEnable] { m_issueNo->EnableWindow(issueEnable); });
}

void CVDPConfigTabEventImp::SetZDOCallInfoEx(int32_t roomRule, std::string centerNumber, int groupCall,
                                             int maxExtensionIndex)
{
    m_roomRule = roomRule;
    m_zdo.centerNumber = CutUtf8(centerNumber, 31);
    m_zdo.groupCall = groupCall;
    m_maxExtensionIndex = static_cast<uint32_t>(maxExtensionIndex);
    UpdateData(false);
}

void CVDPConfigTabEventImp::SetZDOCallInfo(std::string extNumber)
{
    m_zdo.extNumber = CutUtf8(extNumber, 63);
    UpdateData(false);
}

void CVDPConfigTabEventImp::SetSipServerInfo(int serverKind, std::string address, int port, std::string domain,
                                             std::string registerPassword)
{
    m_zdo.serverIp = CutUtf8(address, 63);
    m_zdo.domainName = CutUtf8(domain, 63);
    m_zdo.registerPassword = CutUtf8(registerPassword, 63);
    m_zdo.serverPort = port;
    // Only server kind 2 turns the mode on; kinds 0 or 1 store 0. The kind itself is not stored
    // here.
    m_zdo.initMode = serverKind == 2 ? 1 : 0;
    UpdateData(false);
}

void CVDPConfigTabEventImp::SetSipSvrInfo(std::string address, int port, std::string registerPassword,
                                          std::string domain, std::string userName, std::string password, int enable)
{
    // Kept for the indoor-monitor inputs.
    PROJECT_POINT_INFO_EX& p = *m_point;
    // The values go into m_point without a refresh, so this tab's own inputs show them only after
    // the next UpdateData(false).
    CopyFixedUtf8(p.sipServerIp, address);
    p.sipServerPort = port;
    CopyFixedUtf8(p.sipRegisterPassword, registerPassword);
    CopyFixedUtf8(p.sipRealm, domain);
    CopyFixedUtf8(p.loginUser, userName);
    CopyFixedUtf8(p.loginPassword, password);
    p.initMode = enable;
    // Without a wanted monitor tab the call ends here, and the values stay in m_point.
    if (auto monitor = MonitorIfWanted())
        monitor->SetSipSvrInfo(address, port, registerPassword, domain, userName, password, enable);
}

void CVDPConfigTabEventImp::SetZDHNumberInfo(std::string shortNumber, std::string mainNumber, int32_t type,
                                             std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record)
{
    (void)mainNumber;
    (void)record;
    CopyFixedUtf8(m_point->roomNo, shortNumber);
    // An unknown type leaves the stored kind alone, so UpdateData finds either a main or sub
    // monitor or whatever was there before.
    if (type == VDP_MAIN_MONITOR || type == VDP_SUB_MONITOR)
        m_point->mainSubKind = type;
    if (auto monitor = MonitorIfWanted())
        monitor->SetZDHNumberInfo(shortNumber, mainNumber, type, record);
}

void CVDPConfigTabEventImp::SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record)
{
    // A null record keeps the cameras received earlier; only ClearDeviceValues drops them.
    if (!record)
        return;
    // The worker hands the cameras' texts over in UTF-8, as the tab edits them.
    auto copy = std::make_shared<tagCFG_ZDH_REMOTE_IPC_INFO>(*record);
    // Bounds a count that comes from the device: -3 gives 0 and 100 gives 64, so the loop stays
    // within 64 entries.
    const int count = std::min(std::max(copy->nRemoteIPCNum, 0), 64);
    for (int i = kZDHFirstTabIPC; i < count; ++i) {
        tagCFG_ZDH_REMOTE_IPC& e = copy->stuRemoteIPC[i];
        // 554 is the standard RTSP port, used when the device reports none. The change is made in
        // the copy, so the caller's record stays as it was.
        if (e.nPort < 1)
            e.nPort = 554;
    }
    m_ipcs = copy;
    if (auto monitor = MonitorIfWanted())
        monitor->SetZDHIpcInfo(copy);
}

void CVDPConfigTabEventImp::SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps)
{
    // Kept here as well, whether or not a monitor tab is there to take it now.
    m_pwdCaps = caps;
    if (auto monitor = MonitorIfWanted())
        monitor->SetPwdSpecification(caps);
}

void CVDPConfigTabEventImp::SetPwdSpecification_False()
{
    // Drops capabilities learned earlier, so a failed query does not leave those of another device
    // in force.
    m_pwdCaps.reset();
    if (auto monitor = MonitorIfWanted())
        monitor->SetPwdSpecification_False();
}

void CVDPConfigTabEventImp::SetNetInfo(std::shared_ptr<tagCFG_ZDO_LIST> list)
{
    m_netInfo = list;
    if (auto monitor = MonitorIfWanted())
        monitor->SetZDOList(list);
}

void CVDPConfigTabEventImp::ResetZDHSection(bool modelLimited)
{
    // Nothing is kept for this call: if no monitor tab is wanted, it has no effect.
    if (auto monitor = MonitorIfWanted())
        monitor->ResetZDHSection(modelLimited);
}

void CVDPConfigTabEventImp::SetSSHInfo(int enable)
{
    m_point->sshEnable = enable;
    if (auto monitor = MonitorIfWanted())
        monitor->SetSSHInfo(enable);
}

CSFEditCtrl* CVDPConfigTabEventImp::Edit(int id) const
{
    // Looking up an edit can build the form that owns it, although the method is const. The three
    // ids excluded here belong to other parts, which their own cases make, so the door-station
    // form is not built for them. An unknown id gives null.
    if (id != VDP_LOCAL_UPLOAD && id != VDP_ZDS_PORT && id != VDP_SIP_PORT)
        NeedDoorStationForm();
    switch (id) {
    case VDP_ISSUE_NO: return m_issueNo;
    case VDP_BUILDING_NO: return m_buildingNo;
    case VDP_UNIT_NO: return m_unitNo;
    case VDP_ROOM_NO: return m_roomNo;
    case VDP_EXT_NUMBER: return m_extNumber;
    case VDP_CENTER_NUMBER: return m_centerNumber;
    case VDP_SERVER_IP: return m_serverIp;
    case VDP_SERVER_PORT: return m_serverPort;
    case VDP_DOMAIN: return m_domain;
    case VDP_REGISTER_PWD: return m_regPwd;
    case VDP_REGISTER_TIME: return m_regTime;
    case VDP_LOCAL_UPLOAD:
        NeedAudioRow();
        return m_localUpload;
    case VDP_ZDS_PORT:
        NeedManagementStationForm();
        return m_zdsPort;
    case VDP_SIP_PORT:
        NeedIndoorMonitorInputs();
        return m_zdhSipPort;
    default: return nullptr;
    }
}

CSFComboBox* CVDPConfigTabEventImp::Combo(int id) const
{
    // Here only the two door-station lists cause that form to be made. The remaining ids make
    // their own part in the switch.
    if (id == VDP_DEV_TYPE || id == VDP_SERVER_TYPE)
        NeedDoorStationForm();
    switch (id) {
    case VDP_DEV_TYPE: return m_devType;
    case VDP_SERVER_TYPE: return m_serverType;
    case VDP_AUDIO_TYPE:
        NeedAudioRow();
        return m_audioType;
    case VDP_ZDO_LIST:
        NeedManagementStationForm();
        return m_zdoSelector;
    case VDP_MAIN_SUB:
        NeedIndoorMonitorInputs();
        return m_zdhMainSub;
    case VDP_TERMINAL_SLOT:
        NeedIndoorMonitorInputs();
        return m_zdhSlot;
    default: return nullptr;
    }
}

CSFRadioBox* CVDPConfigTabEventImp::Radio(int id) const
{
    // The restart box belongs to the base shared by the stations, not to the door-station form.
    // The const_cast is needed because making the base changes the tab, while this lookup is
    // const.
    if (id != VDP_RESTART)
        NeedDoorStationForm();
    else
        const_cast<CVDPConfigTabEventImp*>(this)->MakeStationBase();
    switch (id) {
    case VDP_ISSUE: return m_issue;
    case VDP_BUILDING: return m_building;
    case VDP_UNIT: return m_unit;
    case VDP_GROUP_CALL: return m_groupCall;
    case VDP_INIT_MODE: return m_initMode;
    case VDP_RESTART: return m_restart;
    default: return nullptr;
    }
}

CSFButton* CVDPConfigTabEventImp::Button(int id) const
{
    switch (id) {
    // Save is made in OnCreate itself, so unlike the other buttons it needs no part to be built
    // first.
    case VDP_SAVE: return m_save;
    case VDP_UPLOAD:
        NeedAudioRow();
        return m_upload;
    case VDP_BROWSE:
        NeedAudioRow();
        return m_browse;
    case VDP_ADD_ZDO:
        NeedManagementStationForm();
        return m_addZdo;
    default: return nullptr;
    }
}
