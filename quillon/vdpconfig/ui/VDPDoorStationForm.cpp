#include "vdpconfig/ui/VDPConfigTabEventImp.h"
#include "vdpconfig/ui/VDPTabShared.h"

#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "safefile/SFBoundedRead.h"
#include "vdpconfig/VDPOperations.h"

#include <QFile>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>

using namespace vdpform;
using namespace vdptab;

// The door station's form: its inputs, the ring-tone row, their layout and
// their writes and reads.

namespace {
// The two model names whose door stations offer the longer kind lists.
const char kConfirmModel[] = "ZDO-O62S";
const char kVillaModel[] = "ZDO-V12S";
} // namespace

void CVDPConfigTabEventImp::MakeDoorStationForm()
{
    if (m_dsMade)
        return;
    MakeStationBase();
    if (!m_pScroll)
        return;
    m_dsMade = true;
    const LatePart late = StartLatePart();
    void* s = late.scroll;
    const bool chinese = m_nLanguage == 1;
    QWidget* lowest = nullptr;
    for (QObject* child : late.scroll->children())
        if ((lowest = qobject_cast<QWidget*>(child)))
            break;

    m_tDevInfo = MakeTitle(u"DevInfo", s);
    m_tPhysics = MakeTitle(u"PhysicsInfo", s);
    m_lDevType = MakeLabel(u"DevType", s);
    m_devType = MakeCombo(VDP_DEV_TYPE, 0, s);
    FillDevTypeListNow(-1, std::string());
    m_issue = MakeRadio(u"Issue", VDP_ISSUE, s);
    if (!chinese)
        m_issue->ShowWindow(0);
    m_issueNo = MakeEdit(VDP_ISSUE_NO, 2, kDigits, false, s);
    m_issueNo->EnableWindow(0);
    m_building = MakeRadio(u"Building", VDP_BUILDING, s);
    m_buildingNo = MakeEdit(VDP_BUILDING_NO, 2, kDigits, false, s);
    m_buildingNo->EnableWindow(0);
    m_unit = MakeRadio(u"Unit", VDP_UNIT, s);
    // Unit numbers start at 1.
    m_unitNo = MakeEdit(VDP_UNIT_NO, 2, "^[1-9][0-9]*$", false, s);
    m_unitNo->EnableWindow(0);
    m_lRoom = MakeLabel(u"Room No.", s);
    m_roomNo = MakeEdit(VDP_ROOM_NO, 15, "[0-9]+[^&~!@$^%*\"]+", false, s);
    m_lExt = MakeLabel(u"ExtNumber", s);
    m_extNumber = MakeEdit(VDP_EXT_NUMBER, 15, kDigits, false, s);
    m_groupCall = MakeRadio(u"GroupCall", VDP_GROUP_CALL, s);
    m_tSip = MakeTitle(u"SIP Info", s);
    m_lCenter = MakeLabel(u"Center Number", s);
    m_centerNumber = MakeEdit(VDP_CENTER_NUMBER, 9, kDigits, false, s);
    m_lServerIp = MakeLabel(u"Server IP", s);
    m_serverIp = MakeEdit(VDP_SERVER_IP, 15, "[0-9.]+$", false, s);
    m_lServerPort = MakeLabel(u"Server Port", s);
    m_serverPort = MakeEdit(VDP_SERVER_PORT, 5, kDigits, false, s);
    m_lDomain = MakeLabel(u"Domain Name", s);
    m_domain = MakeEdit(VDP_DOMAIN, 15, nullptr, false, s);
    m_lServerType = MakeLabel(u"ServerType", s);
    m_serverType = MakeCombo(VDP_SERVER_TYPE, 1, s);
    {
        static const char16_t* const kEnglish[] = {u"/",          u"ZDO",        u"Express/Zemlo", u"ZDNC",
                                                   u"ZYCOO",      u"Third Party", u"3CX System",   u"Asterisk"};
        static const char16_t* const kChinese[] = {u"/", u"ZDO", u"PrivateSIP", u"ZDNS"};
        const int rows = chinese ? 4 : 8;
        for (int i = 0; i < rows; ++i) {
            m_serverType->AddString(GetLangText(chinese ? kChinese[i] : kEnglish[i]));
            m_serverType->SetItemData(i, static_cast<unsigned int>(i));
        }
    }
    m_lRegTime = MakeLabel(u"Register Time", s);
    m_regTime = MakeEdit(VDP_REGISTER_TIME, 8, kDigits, false, s);
    m_lRegPwd = MakeLabel(u"Register PWD", s);
    m_regPwd = MakeEdit(VDP_REGISTER_PWD, 15, kNoSpaceNoCJK, true, s);
    m_lInitMode = MakeLabel(u"Initiale Mode", s);
    m_initMode = MakeCheck(VDP_INIT_MODE, s);

    const std::vector<QWidget*> made = late.Made(late.scroll, late.scrollBefore);
    m_dsWidgets.insert(m_dsWidgets.end(), made.begin(), made.end());
    if (!m_zdsLate)
        return;
    // Made late: the edits' lists, the stacking and the tab order of a build
    // at once (first in the scroll area, before "Save"), then what was
    // written to the form meanwhile, in the order it was written.
    const size_t doorEdits = m_allEdits.size() - late.editsBefore;
    const size_t doorPasswords = m_passwordEdits.size() - late.passwordsBefore;
    MoveToPlace(m_allEdits, m_dsEditsAt, late.editsBefore);
    MoveToPlace(m_passwordEdits, m_dsPasswordsAt, late.passwordsBefore);
    if (!m_zdsMade) {
        m_zdsEditsAt += doorEdits;
        m_zdsPasswordsAt += doorPasswords;
    }
    if (!m_audioMade)
        m_audioEditsAt += doorEdits;
    if (lowest)
        for (QWidget* w : made)
            w->stackUnder(lowest);
    ChainAfter(late.chainEnd, late.window, m_dsTabAfter.data());
    std::vector<std::function<void()>> writes;
    writes.swap(m_dsWrites);
    for (const auto& write : writes)
        write();
    GiveFocusBack(late.focused, late.view);
}

void CVDPConfigTabEventImp::MakeAudioRow()
{
    if (m_audioMade)
        return;
    MakeStationBase();
    if (!m_pScroll)
        return;
    m_audioMade = true;
    const LatePart late = StartLatePart();
    void* view = late.view;
    void* s = late.scroll;
    // Above the view's other parts, under what a build at once makes after it.
    QWidget* aboveUpload = ZdsUnderInView();

    m_tAudio = MakeTitle(u"Audio Info", s);
    m_zdsUnderInScroll = dynamic_cast<QWidget*>(m_tAudio.label);
    m_lAudioType = MakeLabel(u"Audio Type", s);
    m_audioType = MakeCombo(VDP_AUDIO_TYPE, 2, s);
    for (const char16_t* key : {u"Calling", u"Unlocked", u"The line is busy", u"No answer", u"Call ended",
                                u"The number does not exist"})
        m_audioType->AddString(GetLangText(key));
    m_audioType->SetCurSel(0);
    m_lLocalUpload = MakeLabel(u"Local Upload", s);
    m_localUpload = MakeEdit(VDP_LOCAL_UPLOAD, 255, nullptr, false, s);
    m_localUpload->SetReadOnly(1);
    m_browse = CreateStyledButton(GetLangText(u"Browse"), VDP_BROWSE, s, this, 1);
    // On the view, as "Save" is: it keeps its place whatever the scroll position.
    m_upload = CreateStyledButton(GetLangText(u"Upload"), VDP_UPLOAD, view, this, 1);
    m_zdsUnderInView = dynamic_cast<QWidget*>(m_upload);
    const std::vector<QWidget*> made = late.Made(late.scroll, late.scrollBefore);
    m_audioWidgets.assign(made.begin(), made.end());
    m_audioWidgets.push_back(m_zdsUnderInView);
    if (!m_zdsLate) {
        // Made with the tab: OnCreate hides it with the door station's panels.
        if (m_nLanguage == 1)
            ShowAudioRow(false);
        return;
    }
    // Made late: the edit list, the stacking and the tab order of a build at
    // once (after the management station's form, before the restart box),
    // then the place and the look of the last layout.
    MoveToPlace(m_allEdits, m_audioEditsAt, late.editsBefore);
    if (auto* restart = dynamic_cast<QWidget*>(m_restart))
        for (QWidget* w : made)
            w->stackUnder(restart);
    if (aboveUpload)
        static_cast<QWidget*>(m_zdsUnderInView.data())->stackUnder(aboveUpload);
    QWidget* after = nullptr;
    if (auto* restart = dynamic_cast<QWidget*>(m_restart))
        for (QWidget* w = restart->previousInFocusChain(); w && w != late.window; w = w->previousInFocusChain())
            if (w->focusPolicy() != Qt::NoFocus) {
                after = w;
                break;
            }
    ChainAfter(late.chainEnd, late.window, after);
    if (m_audioPlaced)
        PlaceAudioRow();
    ShowAudioRow(false);
    GiveFocusBack(late.focused, late.view);
}

void CVDPConfigTabEventImp::ShowAudioRow(bool show)
{
    m_tAudio.Show(show);
    m_lAudioType->ShowWindow(show);
    m_lLocalUpload->ShowWindow(show);
    m_audioType->ShowWindow(show);
    m_localUpload->ShowWindow(show);
    m_browse->ShowWindow(show);
    m_upload->ShowWindow(show);
}

void CVDPConfigTabEventImp::PlaceAudioRow()
{
    // Its rows are laid out in English only (the Chinese tab never shows them).
    if (m_nLanguage == 0) {
        const FormPlacer& at = m_audioAt;
        const int y = at.PlaceTitle(m_tAudio, m_audioTop);
        m_audioType->MoveWindow(at.PlaceRow(m_lAudioType, 0, y), y, 200, 24);
        const int next = y + 24 + at.g;
        m_localUpload->MoveWindow(at.PlaceRow(m_lLocalUpload, 0, next), next, 300, 24);
    }
    m_browse->MoveWindow(m_audioBrowseLeft, m_audioUploadTop, 78, 34);
    m_upload->MoveWindow(m_audioBrowseLeft + 78 + 10, m_audioUploadTop, 78, 34);
}

void CVDPConfigTabEventImp::ShowDoorStationPanels(bool show)
{
    if (show) {
        PlaceLTRB(m_save, m_saveZdo);
        MakeDoorStationForm();
    }
    const bool chinese = m_nLanguage == 1;
    const bool init = show && m_zdo.registarType == 1;
    DoorWrite([this, show, chinese, init] {
        m_issue->ShowWindow(show && chinese);
        m_issueNo->ShowWindow(show && chinese);
        for (CSFStatic* l : {m_lDevType, m_lRoom, m_lExt, m_lCenter, m_lServerIp, m_lServerPort, m_lDomain,
                             m_lServerType, m_lRegPwd, m_lRegTime})
            l->ShowWindow(show);
        m_devType->ShowWindow(show);
        m_serverType->ShowWindow(show);
        for (CSFRadioBox* r : {m_building, m_unit, m_groupCall})
            r->ShowWindow(show);
        for (CSFEditCtrl* e : {m_buildingNo, m_unitNo, m_roomNo, m_extNumber, m_centerNumber, m_serverIp,
                               m_serverPort, m_domain, m_regPwd, m_regTime})
            e->ShowWindow(show);
        m_lInitMode->ShowWindow(init);
        m_initMode->ShowWindow(init);
        m_tDevInfo.Show(show);
        m_tPhysics.Show(show);
        m_tSip.Show(show);
    });
    const bool audio = show && !chinese;
    if (audio)
        MakeAudioRow();
    if (m_audioMade)
        ShowAudioRow(audio);
    ShowRestartRow(show);
}

void CVDPConfigTabEventImp::ApplyServerType(int index, bool writeDefaultPort)
{
    const ServerTypeState state{m_bIssue, m_bBuilding, m_bUnit, m_zdo.initMode != 0};
    DoorWrite([this, index, writeDefaultPort, state] { ApplyServerTypeNow(index, writeDefaultPort, state); });
}

void CVDPConfigTabEventImp::ApplyShownServerType()
{
    // The server type shown when the write is made (a form made late reaches
    // it through the writes before).
    const ServerTypeState state{m_bIssue, m_bBuilding, m_bUnit, m_zdo.initMode != 0};
    DoorWrite([this, state] { ApplyServerTypeNow(m_serverType->GetCurSel(), false, state); });
}

void CVDPConfigTabEventImp::ApplyServerTypeNow(int index, bool writeDefaultPort, const ServerTypeState& state)
{
    const int kind = ItemValue(m_devType);
    CSFEditCtrl* server[] = {m_serverIp, m_serverPort, m_domain, m_regPwd};
    m_initMode->ShowWindow(0);
    m_lInitMode->ShowWindow(0);
    if (index < 1) {
        for (CSFEditCtrl* e : server)
            e->EnableWindow(0);
    } else {
        for (CSFEditCtrl* e : server)
            e->EnableWindow(1);
        if (index == 1) {
            for (CSFRadioBox* r : {m_issue, m_building, m_unit}) {
                r->EnableWindow(0);
                r->SetCheck(0);
            }
            for (CSFEditCtrl* e : {m_issueNo, m_buildingNo, m_unitNo})
                e->EnableWindow(0);
            if (writeDefaultPort) {
                m_serverPort->SetWindowTextW(u"5060");
                m_serverPort->SetBgTip(u"");
            }
            m_initMode->SetCheck(state.initMode ? 1 : 0);
            m_initMode->ShowWindow(1);
            m_lInitMode->ShowWindow(1);
        } else {
            const bool numbered = kind != VT_INDOOR_MONITOR;
            const std::pair<CSFRadioBox*, CSFEditCtrl*> rows[] = {
                {m_issue, m_issueNo}, {m_building, m_buildingNo}, {m_unit, m_unitNo}};
            const bool flags[] = {state.issue, state.building, state.unit};
            for (int i = 0; i < 3; ++i) {
                rows[i].first->EnableWindow(numbered);
                rows[i].first->SetCheck(flags[i] ? 1 : 0);
                rows[i].second->EnableWindow(numbered && flags[i]);
            }
            if (writeDefaultPort) {
                m_serverPort->SetWindowTextW(index == 2 ? u"5080" : u"");
                m_serverPort->SetBgTip(index == 2 ? u"" : u"1~65535");
            }
            m_initMode->SetCheck(0);
        }
    }
    if (kind == VT_INDOOR_MONITOR) {
        for (CSFEditCtrl* e : server)
            e->EnableWindow(1);
        m_serverType->EnableWindow(0);
    } else {
        m_serverType->EnableWindow(1);
    }
}

CVDPConfigTabEventImp::FormPlacer CVDPConfigTabEventImp::DoorStationGeometry(int cx) const
{
    FormPlacer at;
    at.g = m_nLanguage == 0 ? 6 : 10;
    at.width = std::max(cx - 20, 600);
    at.col2 = at.width / 2;
    return at;
}

int CVDPConfigTabEventImp::FormPlacer::PlaceTitle(vdpform::SectionTitle& t, int y) const
{
    if (move) {
        t.label->MoveWindow(20, y, 200, 24);
        t.rule->MoveWindow(20, y + 26, width - 40, 1);
    }
    return y + 28 + g;
}

int CVDPConfigTabEventImp::FormPlacer::PlaceRow(CSFStatic* l, int column, int y) const
{
    const int x = column == 0 ? 40 : col2;
    if (move)
        l->MoveWindow(x, y, 110, 24);
    return x + 120;
}

void CVDPConfigTabEventImp::FormPlacer::PlaceRadio(CSFRadioBox* r, int column, int y) const
{
    if (move)
        r->MoveWindow(column == 0 ? 40 : col2, y, 110, 24);
}

// The door station's rows (only measured without at.move); returns the top of
// what follows them.
int CVDPConfigTabEventImp::LayoutDoorStation(FormPlacer at)
{
    const int g = at.g;
    const int col2 = at.col2;
    const int step = 24 + g;
    auto input = [&](CSFStatic* l, auto* c, int column, int y, int w = 160) {
        const int x = at.PlaceRow(l, column, y);
        if (at.move)
            c->MoveWindow(x, y, w, 24);
    };
    int y = at.PlaceTitle(m_tDevInfo, g);
    input(m_lDevType, m_devType, 0, y);
    y += step + g;
    y = at.PlaceTitle(m_tPhysics, y);
    at.PlaceRadio(m_building, 0, y);
    at.Place(m_buildingNo, 160, y, 160, 24);
    at.PlaceRadio(m_unit, 1, y);
    at.Place(m_unitNo, col2 + 120, y, 160, 24);
    y += step;
    if (m_nLanguage == 1) {
        at.PlaceRadio(m_issue, 0, y);
        at.Place(m_issueNo, 160, y, 160, 24);
        y += step;
    }
    input(m_lRoom, m_roomNo, 0, y);
    input(m_lExt, m_extNumber, 1, y);
    y += step;
    input(m_lCenter, m_centerNumber, 0, y);
    at.PlaceRadio(m_groupCall, 1, y);
    y += step + g;
    y = at.PlaceTitle(m_tSip, y);
    input(m_lServerIp, m_serverIp, 0, y);
    input(m_lServerPort, m_serverPort, 1, y);
    y += step;
    input(m_lDomain, m_domain, 0, y);
    input(m_lServerType, m_serverType, 1, y);
    y += step;
    input(m_lRegTime, m_regTime, 0, y);
    input(m_lRegPwd, m_regPwd, 1, y);
    y += step;
    at.Place(m_initMode, 40, y + 4, 15, 15);
    at.Place(m_lInitMode, 57, y, 150, 24);
    return y + step + g;
}

void CVDPConfigTabEventImp::UpdateNumberInputs(int kind, int serverFlag)
{
    const int server = m_zdo.registarType;
    const ServerTypeState state{m_bIssue, m_bBuilding, m_bUnit, m_zdo.initMode != 0};
    DoorWrite([this, kind, serverFlag, server, state] { UpdateNumberInputsNow(kind, serverFlag, server, state); });
}

void CVDPConfigTabEventImp::UpdateNumberInputsNow(int kind, int serverFlag, int server, const ServerTypeState& state)
{
    const bool room = kind == VT_INDOOR_MONITOR;
    m_extNumber->EnableWindow(kind == 2 || kind == 3 || kind == 4);
    m_centerNumber->EnableWindow(kind == 0 || kind == 1 || kind == 3 || kind == 4 || kind == 5);
    const bool boxes = !room && server != 1;
    for (CSFRadioBox* r : {m_issue, m_building, m_unit})
        r->EnableWindow(boxes);
    m_buildingNo->EnableWindow(boxes && m_building->GetCheck());
    m_unitNo->EnableWindow(boxes && m_unit->GetCheck());
    m_issueNo->EnableWindow(!room && server == 1 && m_issue->GetCheck());
    m_lRoom->SetStaticText(GetLangText(room ? u"Room No." : u"ZDO No."));
    m_lExt->SetStaticText(GetLangText(room || (kind != 3 && kind != 4) ? u"ExtNumber" : u"CallRoom"));
    if (serverFlag == 0)
        ApplyServerTypeNow(m_serverType->GetCurSel(), false, state);
}

void CVDPConfigTabEventImp::FillDevTypeList(int kind, const std::string& deviceType)
{
    DoorWrite([this, kind, deviceType] { FillDevTypeListNow(kind, deviceType); });
}

void CVDPConfigTabEventImp::FillDevTypeListNow(int kind, const std::string& deviceType)
{
    m_devType->ResetContent();
    std::vector<std::pair<const char16_t*, int>> items;
    if (kind == 0 || kind == 1) {
        items = {{u"ZDO_WALL", 0}, {u"ZDO_DOOR", 1}};
    } else if (kind == 3 || kind == 4 || kind == 5) {
        if (deviceType.find(kConfirmModel) != std::string::npos)
            items = {{u"ZDO_Second", 3}, {u"ZDO_Villa", 4}, {u"Small Apartment", 5}};
        else if (deviceType.find(kVillaModel) != std::string::npos)
            items = {{u"ZDO_Villa", 4}, {u"Small Apartment", 5}};
        else
            items = {{u"ZDO_Second", 3}, {u"ZDO_Villa", 4}};
    } else if (kind < 0) {
        items = {{u"ZDO_DOOR", 1}, {u"ZDO_WALL", 0}, {u"ZDO_Second", 3}, {u"ZDO_Villa", 4}, {u"Small Apartment", 5}};
    } else {
        items = {{u"ZDO_WALL", 0}, {u"ZDO_DOOR", 1}, {u"ZDO_Second", 3}, {u"ZDO_Villa", 4}};
    }
    for (size_t i = 0; i < items.size(); ++i) {
        m_devType->AddString(GetLangText(items[i].first));
        m_devType->SetItemData(static_cast<int>(i), static_cast<unsigned int>(items[i].second));
    }
}

// The record into the door station's inputs.
void CVDPConfigTabEventImp::WriteDoorStation(const VDPSipSettings& r, int32_t keepAlive, bool initShown)
{
    m_devType->SetCurSel(-1);
    for (int i = 0; i < m_devType->GetCount(); ++i)
        if (static_cast<int>(m_devType->GetItemData(i)) == r.devType)
            m_devType->SetCurSel(i);
    m_issue->SetCheck(r.issueEnable ? 1 : 0);
    SetEditUtf8(m_issueNo, r.issueNo);
    m_buildingNo->SetMaxLength(r.issueEnable ? 3 : 2);
    m_building->SetCheck(r.buildingEnable ? 1 : 0);
    SetEditUtf8(m_buildingNo, r.buildingNo);
    m_unit->SetCheck(r.unitEnable ? 1 : 0);
    SetEditUtf8(m_unitNo, r.unitNo);
    SetEditUtf8(m_roomNo, r.roomNo);
    m_groupCall->EnableWindow(r.initMode != 0);
    const bool callKind = r.devType == 0 || r.devType == 1 || r.devType == 3 || r.devType == 4 || r.devType == 5;
    m_groupCall->SetCheck(callKind && r.groupCall ? 1 : 0);
    SetEditUtf8(m_extNumber, r.extNumber);
    SetEditUtf8(m_centerNumber, r.centerNumber);
    m_serverType->SetCurSel(r.registarType >= 0 && r.registarType < m_serverType->GetCount() ? r.registarType : -1);
    SetEditUtf8(m_serverIp, r.serverIp);
    m_serverPort->SetWindowTextW(r.serverPort < 0 ? u""
                                                  : SF_SOFT_BASE::Utf8ToWide(std::to_string(r.serverPort)).c_str());
    SetEditUtf8(m_domain, r.domainName);
    SetEditUtf8(m_regPwd, r.registerPassword);
    m_regTime->SetWindowTextW(keepAlive < 0 ? u"" : SF_SOFT_BASE::Utf8ToWide(std::to_string(keepAlive)).c_str());
    m_initMode->SetCheck(r.initMode ? 1 : 0);
    m_initMode->ShowWindow(initShown);
    m_lInitMode->ShowWindow(initShown);
}

bool CVDPConfigTabEventImp::ReadCheckedDoorStation()
{
    ClearRecords();
    UpdateData(true);
    const VDPSipSettings& r = m_zdo;
    const char16_t* refusal = nullptr;
    if (r.roomNo.empty())
        refusal = u"ZDO No. can't be null.";
    else if (r.issueEnable && r.issueNo.empty())
        refusal = u"Issue No. can't be null.";
    else if (r.buildingEnable && r.buildingNo.empty())
        refusal = u"Building No. can't be null.";
    else if (r.unitEnable && r.unitNo.empty())
        refusal = u"Unit No. can't be null.";
    else if (!IsValidIPv4(r.serverIp.c_str()))
        refusal = u"Invalid IP address.";
    else if (SipKeepAlive().keepAliveTime.load() < 0)
        refusal = u"Please input register time.";
    else if (r.serverPort < 0)
        refusal = u"Server Port can't be empty.";
    if (refusal) {
        Message(refusal);
        return false;
    }
    // What the inputs hold now, nothing left over from the read.
    const int32_t initMode = m_zdo.initMode;
    m_zdo = VDPSipSettings();
    m_zdo.initMode = initMode;
    UpdateData(true);
    if (m_serverType->GetCurSel() != 1)
        m_zdo.initMode = 0;
    return true;
}

void CVDPConfigTabEventImp::OnBtnBrowseRing()
{
    std::string path;
    if (!m_chooseFile || !m_chooseFile(&path))
        return;
    // The path check tells the user itself what it refuses.
    if (!CheckExportPath(QString::fromStdString(path), m_pView ? m_pView->GetUIWnd() : nullptr, false))
        return;
    QFile file(QString::fromStdString(path));
    if (SF_SOFT_BASE::RegularFileFault(path) != SF_SOFT_BASE::ReadFault::None || !file.open(QIODevice::ReadOnly)) {
        Message(u"Failed to open file.", u"Error");
        return;
    }
    NeedAudioRow();
    SetEditUtf8(m_localUpload, path);
}

bool CVDPConfigTabEventImp::CheckRingToneFile(std::string* path)
{
    NeedAudioRow();
    *path = EditUtf8(m_localUpload, 256);
    QFile file(QString::fromStdString(*path));
    if (path->empty() || SF_SOFT_BASE::RegularFileFault(*path) != SF_SOFT_BASE::ReadFault::None ||
        !file.open(QIODevice::ReadOnly)) {
        Message(u"Please select upload path.");
        return false;
    }
    if (file.size() > kMaxRingToneBytes) {
        Message(u"Upload File must less 20 Kb.");
        return false;
    }
    return true;
}

void CVDPConfigTabEventImp::OnBtnUploadRing()
{
    std::shared_ptr<CVDPOperations> ops = GetVDPOperations();
    std::string path;
    if (!CheckRingToneFile(&path) || !ops)
        return;
    // The worker gets the path and the prompt now; it never reads the widgets.
    ops->SetRingTone(path, m_audioType->GetCurSel());
    Post(VDP_OPR_SET_ZDO_CONFIG);
}

bool CVDPConfigTabEventImp::PrepareDoorStationRun()
{
    std::shared_ptr<CVDPOperations> ops = GetVDPOperations();
    if (m_nMode != 0 || !ops)
        return false;
    // The run repeats the last action with what the inputs hold now, checked
    // as that action checks them, so no device gets values left from a read.
    const bool upload = ops->RingUploadMode();
    if (upload) {
        std::string path;
        if (!CheckRingToneFile(&path))
            return false;
        ops->SetRingTone(path, m_audioType->GetCurSel());
    } else {
        if (!ReadCheckedDoorStation())
            return false;
        ops->SetSipSettings(m_zdo);
    }
    ops->SetInterfaceLanguage(m_nLanguage);
    ops->SetRestartAfterConfig(m_bRestart);
    ops->SetZDOSection(upload ? ZDO_TITLE_RING_TONES : ZDO_TITLE_SIP_KEEPALIVE);
    return true;
}
