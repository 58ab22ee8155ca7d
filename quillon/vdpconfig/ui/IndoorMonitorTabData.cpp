// In this file: CZDHConfigTabEventImp, continued.
// The indoor-monitor tab's records and inputs, checks, commands and results.
// Before any Qt object header: it names a variable "slots".
#include "helper/InputCheck.h"
#include "base/SFFixedText.h"
#include "base/SFLocalText.h"
#include "vdpconfig/ui/IndoorMonitorTab.h"

#include "security/WipeSecret.h"
#include "configsession/LoginUILogic.h"
#include "helper/ContactMask.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "vdpconfig/VDPOperations.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string.h>

using namespace vdpform;

namespace {

// Caption keys for the door-station inputs, in the order of the fields array in ShowSlotValues:
// name, address, user, password. Slot 0 takes this set and the other slots take the next one, so
// both must keep the same order.
const char* const kMainZdoLabels[4] = {"MainZDO Name", "MainZDO IP", "MainZDO User", "MainZDO Pwd"};
const char* const kSubZdoLabels[4] = {"SubZDO Name", "SubZDO IP", "SubZDO User", "SubZDO Pwd"};
const COLORREF kBarGrey = 0xBEBEBE;
const COLORREF kBarGreen = 0x41BE47;

// Turns the text of a number input into an int32 without ever failing. Text that is not a whole
// number gives 0, and a value out of range is held at the nearest limit: " 5060 " gives 5060, an
// empty box gives 0 and "3000000000" gives 2147483647. Port ranges are not checked here.
int32_t NumberOf(const std::u16string& text)
{
    bool ok = false;
    long long value = QString::fromStdU16String(text).trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    return static_cast<int32_t>(std::max<long long>(INT32_MIN, std::min<long long>(value, INT32_MAX)));
}

// Position of the first entry equal to value, or -1. SetAlarmZone turns device codes and seconds
// into drop-down indexes with it, and on -1 leaves the value already shown.
int IndexOf(const int32_t* table, int count, int32_t value)
{
    for (int i = 0; i < count; ++i)
        if (table[i] == value)
            return i;
    return -1;
}

} // namespace

// ---------------------------------------------------------------------------
// Inputs and records

int CZDHConfigTabEventImp::UpdateData(bool read, int section)
{
    // Works both ways: read true copies the inputs into the tab's records, false copies the record
    // into the inputs. Section 9 stands for all sections. Reading section 1 also collects the
    // inputs of section 0, since both live in the same record. The result is 0 when a camera name
    // is too long.
    PROJECT_POINT_INFO_EX& p = *m_point;
    const bool local = section == 0 || section == 1 || section == 9;
    const bool slot = section == 1 || section == 9;
    int result = 1;
    if (read) {
        if (local) {
            CopyFixedUtf8(p.roomNo, EditUtf8(m_room.edit));
            CopyFixedUtf8(p.mainIp, IpText(m_mainIp.ip));
            // The selector index is used as an offset from VDP_MAIN_MONITOR, and the loading
            // branch subtracts it again, so the two kinds must stay consecutive values. With
            // nothing selected, the record keeps the kind it had.
            const int role = m_mainSub->GetCurSel();
            if (role == 0 || role == 1)
                p.mainSubKind = VDP_MAIN_MONITOR + role;
            CopyFixedUtf8(p.mainUser, EditUtf8(m_mainUser.edit));
            // Passwords pass through one local string that is wiped after each copy, so the plain
            // text stays in the record only and not in a leftover buffer.
            std::string secret = EditUtf8(m_mainPwd.edit);
            CopyFixedUtf8(p.mainPassword, secret);
            WipeSecret(secret);
            p.sshEnable = m_ssh->GetCheck() ? 1 : 0;
            CopyFixedUtf8(p.sipServerIp, IpText(m_sipIp.ip));
            p.sipServerPort = NumberOf(EditText(m_sipPort.edit));
            secret = EditUtf8(m_sipPwd.edit);
            CopyFixedUtf8(p.sipRegisterPassword, secret);
            WipeSecret(secret);
            CopyFixedUtf8(p.sipRealm, EditUtf8(m_sipRealm.edit));
            CopyFixedUtf8(p.loginUser, EditUtf8(m_loginUser.edit));
            secret = EditUtf8(m_loginPwd.edit);
            CopyFixedUtf8(p.loginPassword, secret);
            WipeSecret(secret);
            p.initMode = m_initMode->GetCheck() ? 1 : 0;
        }
        // A slot name the device cannot hold stops the save (-1).
        if (slot)
            MakeSection(1);
        if (slot && m_zdoSlot->GetCurSel() >= 0 && !StoreSlot(m_nCurSlot))
            return -1;
        // The contact comes from the kept buffers, not from the input, because the input shows
        // masked text. Reading the box here would save the mask.
        if (section == 7 || section == 9) {
            if (m_nLanguage == 1)
                CopyFixedUtf8(p.reservedContact, FixedText(m_keptPhone), 31);
            else
                CopyFixedUtf8(p.reservedContact, FixedText(m_keptEmail), 63);
        }
        if (section == 8 || section == 9) {
            // The camera inputs do not exist until section 8 is made, and StoreIpc does not make
            // it. The length tested below is in UTF-8 bytes: 20 ASCII letters pass, while 7
            // characters of three bytes each make 21 and give 0.
            MakeSection(8);
            StoreIpc(m_nCurIpc);
            // A long name is kept; the caller asks whether to save it anyway.
            if (EditUtf8(m_ipcName.edit).size() > 20)
                result = 0;
        }
        return result;
    }
    // While this flag is set, the text and selection handlers return at once, so filling the
    // inputs is not taken for typing by the user.
    m_bFilling = true;
    // Loading covers section 0 and the door-station slot only. The cameras are shown by
    // ShowIPCInfo, and the contact and the passwords of the other sections are not loaded here.
    if (section == 0 || section == 9) {
        SetEditUtf8(m_room.edit, FixedText(p.roomNo));
        SetIpText(m_mainIp.ip, FixedText(p.mainIp));
        SetEditUtf8(m_mainUser.edit, FixedText(p.mainUser));
        SetEditUtf8(m_mainPwd.edit, FixedText(p.mainPassword));
        // A kind that is neither main nor sub leaves both the selector and the enabled state of
        // the main unit's inputs as they were.
        if (p.mainSubKind == VDP_MAIN_MONITOR || p.mainSubKind == VDP_SUB_MONITOR) {
            m_mainSub->SetCurSel(p.mainSubKind - VDP_MAIN_MONITOR);
            EnableMainInputs(p.mainSubKind == VDP_SUB_MONITOR ? 1 : 0);
        }
        m_ssh->SetCheck(p.sshEnable ? 1 : 0);
        SetIpText(m_sipIp.ip, FixedText(p.sipServerIp));
        m_sipPort.edit->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(p.sipServerPort)).c_str());
        SetEditUtf8(m_sipPwd.edit, FixedText(p.sipRegisterPassword));
        SetEditUtf8(m_sipRealm.edit, FixedText(p.sipRealm));
        SetEditUtf8(m_loginUser.edit, FixedText(p.loginUser));
        SetEditUtf8(m_loginPwd.edit, FixedText(p.loginPassword));
        m_initMode->SetCheck(p.initMode ? 1 : 0);
    }
    // The slot the selector shows, so a later switch never stores one slot's
    // values into another.
    if (section == 1 || section == 9)
        ShowSlot(m_nCurSlot);
    m_bFilling = false;
    return 1;
}

// Copies the door-station inputs into one slot of the record. A slot number outside the list
// stores nothing and still counts as success. Callers pass m_nCurSlot, the slot the inputs show,
// and must do so before they change it.
bool CZDHConfigTabEventImp::StoreSlot(int slot)
{
    if (slot < 0 || slot >= kZDHTabSlots)
        return true;
    // Needed before the inputs are touched. Making the section also fills it with the values kept
    // for it, so what is read back is the slot's own data and not empty boxes.
    MakeSection(1);
    PointTerminalSlot& s = m_point->terminals[slot];
    CopyFixedUtf8(s.name, EditUtf8(m_zdoName.edit));
    CopyFixedUtf8(s.ip, IpText(m_zdoIp.ip));
    CopyFixedUtf8(s.user, EditUtf8(m_zdoUser.edit));
    std::string secret = EditUtf8(m_zdoPwd.edit);
    CopyFixedUtf8(s.password, secret);
    WipeSecret(secret);
    s.initMode = m_zdoEnable->GetCheck() ? 1 : 0;
    return true;
}

void CZDHConfigTabEventImp::ShowSlot(int slot)
{
    if (slot < 0 || slot >= kZDHTabSlots)
        return;
    if (!m_made[1]) {
        // The values the inputs would hold, for the section made later.
        m_lateSlot.Wipe();
        // The captions depend on the slot, so the kept values bring new caption text that no
        // layout has taken into account yet.
        m_layoutAfterValues[1] = false;
        m_lateSlot.shown = slot;
        // A copy, not a reference: later changes to the record reach the section made later only
        // through another ShowSlot.
        m_lateSlot.values = m_point->terminals[slot];
        return;
    }
    ShowSlotValues(slot, m_point->terminals[slot]);
}

// The slot number picks the captions only; the values come from s, which lets a kept copy be shown
// as well as the live record. Section 1 must be made already.
void CZDHConfigTabEventImp::ShowSlotValues(int slot, const PointTerminalSlot& s)
{
    // UpdateData calls this with the flag already set. Restoring the earlier value, instead of
    // clearing it, keeps the caller's filling phase intact.
    const bool wasFilling = m_bFilling;
    m_bFilling = true;
    const char* const* labels = slot == 0 ? kMainZdoLabels : kSubZdoLabels;
    Field* fields[4] = {&m_zdoName, &m_zdoIp, &m_zdoUser, &m_zdoPwd};
    for (int i = 0; i < 4; ++i)
        fields[i]->label->SetStaticText(GetLangText(SF_SOFT_BASE::Utf8ToWide(labels[i]).c_str()));
    SetEditUtf8(m_zdoName.edit, FixedText(s.name));
    SetIpText(m_zdoIp.ip, FixedText(s.ip));
    SetEditUtf8(m_zdoUser.edit, FixedText(s.user));
    SetEditUtf8(m_zdoPwd.edit, FixedText(s.password));
    m_zdoEnable->SetCheck(s.initMode ? 1 : 0);
    m_bFilling = wasFilling;
}

// Copies the camera inputs into the tab's own record, where item 0 to 31 is shifted by
// kZDHFirstTabIPC. Section 8 must be made by the caller. The port is stored unchecked (an empty
// box gives 0) and is judged later by CheckIPCInfo or IpcComplete.
void CZDHConfigTabEventImp::StoreIpc(int item)
{
    if (item < 0 || item >= kIpcItems)
        return;
    tagCFG_ZDH_REMOTE_IPC& e = m_ipcs->stuRemoteIPC[item + kZDHFirstTabIPC];
    CopyFixedUtf8(e.szMachineAddress, EditUtf8(m_ipcName.edit));
    // Selector index 1 is stored as stream type 2; anything else, no selection included, as 1.
    // ShowIPCInfo does the reverse, so the two must change together.
    e.emStreamType = m_ipcStream->GetCurSel() == 1 ? 2 : 1;
    CopyFixedUtf8(e.szAddress, IpText(m_ipcIp.ip));
    e.nPort = NumberOf(EditText(m_ipcPort.edit));
    CopyFixedUtf8(e.szUserName, EditUtf8(m_ipcUser.edit));
    std::string secret = EditUtf8(m_ipcPwd.edit);
    CopyFixedUtf8(e.szPassword, secret);
    WipeSecret(secret);
}

bool CZDHConfigTabEventImp::IpcComplete(int item) const
{
    const tagCFG_ZDH_REMOTE_IPC& e = m_ipcs->stuRemoteIPC[item + kZDHFirstTabIPC];
    return e.szMachineAddress[0] != '\0' && FixedText(e.szAddress) != "0.0.0.0" && e.szAddress[0] != '\0' &&
           e.nPort >= 1 && e.nPort <= 65535;
}

// Shows the entry for m_nCurIpc, so that index has to be set before the call. An index out of
// range or no record leaves the inputs alone.
void CZDHConfigTabEventImp::ShowIPCInfo(const tagCFG_ZDH_REMOTE_IPC_INFO* record)
{
    if (!record || m_nCurIpc < 0 || m_nCurIpc >= kIpcItems)
        return;
    const tagCFG_ZDH_REMOTE_IPC& e = record->stuRemoteIPC[m_nCurIpc + kZDHFirstTabIPC];
    if (!m_made[8]) {
        LateIpcInputs& v = m_lateIpc;
        v.Wipe();
        // Both flags are set because a record supplies every input, port and stream included.
        // ClearInputs sets texts alone.
        v.texts = v.all = true;
        v.name = FixedText(e.szMachineAddress);
        v.user = FixedText(e.szUserName);
        v.password = FixedText(e.szPassword);
        v.ip = FixedText(e.szAddress);
        v.port = std::to_string(e.nPort);
        v.stream = e.emStreamType == 2 ? 1 : 0;
        return;
    }
    m_bFilling = true;
    SetEditUtf8(m_ipcName.edit, FixedText(e.szMachineAddress));
    SetEditUtf8(m_ipcUser.edit, FixedText(e.szUserName));
    SetEditUtf8(m_ipcPwd.edit, FixedText(e.szPassword));
    SetIpText(m_ipcIp.ip, FixedText(e.szAddress));
    m_ipcPort.edit->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(std::to_string(e.nPort)).c_str());
    m_ipcStream->SetCurSel(e.emStreamType == 2 ? 1 : 0);
    m_bFilling = false;
}

std::string CZDHConfigTabEventImp::KeptContact() const
{
    return m_nLanguage == 1 ? FixedText(m_keptPhone) : FixedText(m_keptEmail);
}

// ---------------------------------------------------------------------------
// Arrivals

void CZDHConfigTabEventImp::SetZDHNumberInfo(std::string, std::string, int32_t,
                                             std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record)
{
    if (!record)
        return;
    // Only the record is used; the two strings and the type passed beside it are ignored.
    CopyFixedUtf8(m_point->roomNo, FixedText(record->szShortNumber));
    CopyFixedUtf8(m_point->mainIp, FixedText(record->szMainDeviceIP));
    m_point->mainSubKind = record->emType;
    CopyFixedUtf8(m_point->mainUser, FixedText(record->szUsername));
    CopyFixedUtf8(m_point->mainPassword, FixedText(record->szPassword));
    // The record is shared with the caller, so whoever else holds it finds the password wiped
    // after this call.
    WipeSecret(record->szPassword, sizeof(record->szPassword));
    m_room.Enable(1);
    // Open, unless the values shown next close them again for a main monitor:
    // they switch once (each switch styles every input anew).
    EnableMainInputs(m_point->mainSubKind == VDP_MAIN_MONITOR ? 0 : 1);
    // Refreshes section 0 and the door-station inputs from the record, as the other arrivals in
    // this group do. Text typed there but not yet stored is replaced, so a new arrival handler
    // must put its values in m_point before this call.
    UpdateData(false, 9);
}

void CZDHConfigTabEventImp::SetSSHInfo(int on)
{
    m_point->sshEnable = on;
    m_ssh->SetCheck(on ? 1 : 0);
    UpdateData(false, 9);
}

void CZDHConfigTabEventImp::SetSipSvrInfo(std::string ip, int port, std::string registerPassword, std::string realm,
                                          std::string user, std::string password, int initMode)
{
    CopyFixedUtf8(m_point->sipServerIp, ip);
    m_point->sipServerPort = port;
    CopyFixedUtf8(m_point->sipRegisterPassword, registerPassword);
    CopyFixedUtf8(m_point->sipRealm, realm);
    CopyFixedUtf8(m_point->loginUser, user);
    CopyFixedUtf8(m_point->loginPassword, password);
    m_point->initMode = initMode;
    // The strings came by value, so this wipes the method's own copies; the caller still holds
    // whatever it passed.
    WipeSecret(registerPassword);
    WipeSecret(password);
    UpdateData(false, 9);
}

void CZDHConfigTabEventImp::SetZDOList(std::shared_ptr<tagCFG_ZDO_LIST> list)
{
    if (!list)
        return;
    for (int i = 0; i < kZDHTabSlots; ++i) {
        // Not const, because the loop marks each entry of the arriving list as using the long
        // credentials, the Ex fields read below. The list is shared, so its other holders see that
        // mark too.
        tagCFG_ZDO_INFO& e = list->stuZDOInfo[i];
        PointTerminalSlot& s = m_point->terminals[i];
        CopyFixedUtf8(s.name, FixedText(e.szMachineAddress));
        CopyFixedUtf8(s.ip, FixedText(e.szAddress));
        CopyFixedUtf8(s.user, FixedText(e.szUserNameEx));
        CopyFixedUtf8(s.password, FixedText(e.szPasswordEx));
        s.initMode = e.bEnable;
        e.bLongCredentials = 1;
    }
    m_bFilling = true;
    if (m_made[1])
        FillSlotList();
    else
        m_lateSlot.listFilled = true;
    // Back to slot 0, the one FillSlotList selects. This has to happen before UpdateData below,
    // which shows m_nCurSlot: with an old index the inputs would hold one slot while the selector
    // names another.
    m_nCurSlot = 0;
    m_bFilling = false;
    EnableSlotInputs(1);
    UpdateData(false, 9);
}

// Rebuilds the selector so that entry i stands for terminals[i], with the first entry selected.
// The caller sets m_bFilling around it, or a selection event could make SelectChanged store the
// inputs into a slot.
void CZDHConfigTabEventImp::FillSlotList()
{
    m_zdoSlot->ResetContent();
    m_zdoSlot->AddString(GetLangText(u"Main ZDO"));
    for (int i = 1; i < kZDHTabSlots; ++i) {
        char text[24];
        std::snprintf(text, sizeof(text), "Sub ZDO %d", i);
        m_zdoSlot->AddString(GetLangText(SF_SOFT_BASE::Utf8ToWide(text).c_str()));
    }
    m_zdoSlot->SetCurSel(0);
}

void CZDHConfigTabEventImp::SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record)
{
    if (!record)
        return;
    // A byte copy of the whole structure, which is only valid while it stays plain data. m_nCurIpc
    // is not changed, so the camera on display stays the same item with its new values.
    std::memcpy(m_ipcs.get(), record.get(), sizeof(*m_ipcs));
    ShowIPCInfo(m_ipcs.get());
}

// ---------------------------------------------------------------------------
// Resets

void CZDHConfigTabEventImp::ClearInputs(int kind)
{
    // Kind 2 is the only one that clears anything here. It empties inputs and the contact buffers;
    // the records are left to ClearRecords.
    if (kind != 2)
        return;
    m_bFilling = true;
    // A section not made yet has its inputs empty when it is made.
    const std::pair<int, CSFEditCtrl*> edits[] = {{5, m_armPwd.edit},  {6, m_disarmPwd.edit}, {7, m_reserved.edit},
                                                  {8, m_ipcName.edit}, {8, m_ipcUser.edit},   {8, m_ipcPwd.edit}};
    // The edit pointers of a section not made yet are null, so the m_made test has to come before
    // each use.
    for (const auto& [section, e] : edits)
        if (m_made[section])
            e->SetWindowTextW(u"");
    if (m_made[8]) {
        SetIpText(m_ipcIp.ip, "0.0.0.0");
    } else {
        LateIpcInputs& v = m_lateIpc;
        v.Wipe();
        // Marks texts but not all, to match the made section, where this reset leaves the port and
        // the stream alone.
        v.texts = true;
        v.name.clear();
        v.user.clear();
        v.ip = "0.0.0.0";
    }
    m_bFilling = false;
    // The next save and KeptContact read these buffers, not the input. Without clearing them, the
    // contact of the monitor shown before would be saved to the next one, even though the box
    // looks empty.
    std::memset(m_shownPhone, 0, sizeof(m_shownPhone));
    std::memset(m_keptPhone, 0, sizeof(m_keptPhone));
    std::memset(m_shownEmail, 0, sizeof(m_shownEmail));
    std::memset(m_keptEmail, 0, sizeof(m_keptEmail));
}

void CZDHConfigTabEventImp::ClearRecords()
{
    // Both indexes return to the first item together with their selectors, so the next store goes
    // to the item on display.
    m_nCurSlot = 0;
    m_nCurIpc = 0;
    m_bFilling = true;
    if (m_made[8]) {
        m_ipcIndex->SetCurSel(0);
    } else {
        m_lateIpc.index = true;
        m_lateIpc.indexValue = 0;
    }
    if (m_made[1])
        m_zdoSlot->ResetContent();
    else
        m_lateSlot.listFilled = false;
    m_bFilling = false;
    // The records are overwritten in place, not replaced, so references handed out by PointInfo
    // and RemoteIPCs stay valid. Both must remain plain data for this.
    WipeSecret(m_point.get(), sizeof(*m_point));
    WipeSecret(m_ipcs.get(), sizeof(*m_ipcs));
    m_room.Enable(0);
    EnableMainInputs(0);
    EnableSlotInputs(0);
}

void CZDHConfigTabEventImp::ResetFields(bool digitsOnly)
{
    // These two calls come before the test for the made section because they keep their values for
    // it themselves; the steps after the test touch widgets directly.
    SetHint(u"");
    SetPasswordBoxes(static_cast<int>(kMaxZDHUserPassword));
    m_bDigitsOnly = digitsOnly;
    if (!m_made[2])
        return; // made as these leave it
    m_bFilling = true;
    m_newPwd.edit->SetWindowTextW(u"");
    m_confirmPwd.edit->SetWindowTextW(u"");
    m_bFilling = false;
    m_pwdOk->SetWindowTextW(GetLangText(u"OK"));
    m_newError->ShowWindow(0);
    m_confirmError->ShowWindow(0);
    for (CSFStatic* bar : m_strength)
        bar->SetBgColor(kBarGrey, 1);
}

// ---------------------------------------------------------------------------
// User password

void CZDHConfigTabEventImp::SetPasswordBoxes(int maxLength)
{
    // The device's user-password record holds 7 characters whatever its rules say.
    const int length = std::max(1, std::min(maxLength, static_cast<int>(kMaxZDHUserPassword)));
    // The box and the limit differ at the low end: a box takes at least 1 character, while the
    // limit may fall to 0. With -1 the box length is 1 and m_nMaxPwd is 0, so CheckNewPassword
    // refuses whatever is typed. With 20 both become 7.
    m_nMaxPwd = std::max(0, std::min(maxLength, static_cast<int>(kMaxZDHUserPassword)));
    if (!m_made[2]) {
        m_latePassword.length = length;
        return;
    }
    m_newPwd.edit->SetMaxLength(length);
    m_confirmPwd.edit->SetMaxLength(length);
}

void CZDHConfigTabEventImp::SetHint(const std::u16string& text)
{
    if (!m_made[2]) {
        // New hint text has not been through a layout yet, which the section made later needs to
        // know.
        m_layoutAfterValues[2] = false;
        m_latePassword.hint = true;
        m_latePassword.hintText = text;
        return;
    }
    m_pwdHint->SetStaticText(text.c_str());
}

void CZDHConfigTabEventImp::EnablePasswordOk()
{
    if (m_made[2]) // a section made later has it enabled
        m_pwdOk->EnableWindow(1);
}

void CZDHConfigTabEventImp::SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps)
{
    if (!caps)
        return SetPwdSpecification_False();
    m_spec = *caps;
    const std::string kinds = FixedText(m_spec.szPwdCharType);
    const int maxLength = m_spec.nMaxPwdLen;
    const int minLength = m_spec.nMinPwdLen;
    EnablePasswordOk();
    // A maximum of 0 is treated as a device that gives no rules: any length from 1 to 7, and
    // m_bNoSpec makes CheckNewPassword skip IsValidPasswordChars.
    if (maxLength == 0) {
        m_bDigitsOnly = false;
        m_bNoSpec = true;
        m_nMinPwd = 1;
        SetPasswordBoxes(static_cast<int>(kMaxZDHUserPassword));
        SetHint(GetKey(u"Please input 1~7 bytes from letters or numbers or symbols."));
        return;
    }
    if (maxLength < minLength) {
        // The program's own text for the device's password rules; keep it word for word.
        Message(u"Device password specification error.");
        // No length meets both bounds: the boxes take the maximum, the minimum stays, nothing passes.
        m_nMinPwd = minLength;
        SetPasswordBoxes(maxLength);
        return;
    }
    m_bNoSpec = false;
    // Letters are allowed as soon as the device's list names lower or upper case; the search is
    // case-sensitive. A list with neither means digits only.
    m_bDigitsOnly = kinds.find("Lower") == std::string::npos && kinds.find("Upper") == std::string::npos;
    // The record holds at most 7 characters, so a longer minimum could never be met.
    m_nMinPwd = std::max(1, std::min(minLength, static_cast<int>(kMaxZDHUserPassword)));
    // With a device range of 6 to 16, the minimum stays 6, longest becomes 7 and the hint reads
    // 6~7. Hint, boxes and check all use these narrowed numbers.
    const int longest = std::min(maxLength, static_cast<int>(kMaxZDHUserPassword));
    SetPasswordBoxes(longest);
    char text[96];
    if (m_bDigitsOnly) {
        if (m_nMinPwd == longest)
            std::snprintf(text, sizeof(text), "Please input %d bytes from numbers.", longest);
        else
            std::snprintf(text, sizeof(text), "Please input %d~%d bytes from numbers.", m_nMinPwd, longest);
    } else {
        std::snprintf(text, sizeof(text), "Please input %d~%d bytes from letters or numbers or symbols.", m_nMinPwd,
                      longest);
    }
    // The finished English sentence, numbers included, is the key for the translation. Changing
    // the wording or the number format above therefore changes which text is looked up.
    SetHint(GetKey(SF_SOFT_BASE::Utf8ToWide(text).c_str()));
}

void CZDHConfigTabEventImp::SetPwdSpecification_False()
{
    // Used when the device reports no capabilities. Length 1 to 7 is accepted as with a maximum of
    // 0, but m_bNoSpec is false here, so the character check still applies.
    EnablePasswordOk();
    m_bDigitsOnly = false;
    m_bNoSpec = false;
    std::memset(&m_spec, 0, sizeof(m_spec));
    m_nMinPwd = 1;
    SetPasswordBoxes(static_cast<int>(kMaxZDHUserPassword));
    SetHint(GetKey(u"Please input 1~7 bytes from letters or numbers or symbols."));
}

void CZDHConfigTabEventImp::OnPasswordTyped(unsigned int id, const std::u16string& text)
{
    MakeSection(2);
    const int n = static_cast<int>(std::min<size_t>(text.size(), 32));
    CSFStatic* mark = id == ZDH_NEW_PASSWORD ? m_newError : m_confirmError;
    // The mark shows only for text that breaks the character rule; an empty box hides it again. It
    // is just a hint while typing, and CheckNewPassword decides.
    mark->ShowWindow(n > 0 && !HasNoIllegalChars(text.c_str(), n, m_bDigitsOnly) ? 1 : 0);
    if (id != ZDH_NEW_PASSWORD)
        return;
    const int level = n > 0 ? GetPasswordStrength(text.c_str(), n) : 0;
    // One bar at most is green: level 2 lights the middle bar and greys the other two, and level 0
    // greys all three. The confirmation input never gets this far.
    for (int i = 0; i < 3; ++i)
        m_strength[i]->SetBgColor(level == i + 1 ? kBarGreen : kBarGrey, 1);
}

bool CZDHConfigTabEventImp::CheckNewPassword()
{
    MakeSection(2);
    // Both inputs are cut to 32 units for the checks. The cut cannot let a long password through,
    // because 32 is still above the limit of at most 7 and is refused below.
    std::u16string typed = EditText(m_newPwd.edit, 33).substr(0, 32);
    std::u16string confirmed = EditText(m_confirmPwd.edit, 33).substr(0, 32);
    const int n = static_cast<int>(typed.size());
    // Every refusal goes through here, so both plain texts are wiped before the message is shown
    // and the user is waited for.
    auto fail = [&](const std::u16string& text) {
        WipeSecret(typed);
        WipeSecret(confirmed);
        Message(text);
        return false;
    };
    if (n < m_nMinPwd)
        return fail(GetKey(u"New Password length can't be less than ") +
                    SF_SOFT_BASE::Utf8ToWide(std::to_string(m_nMinPwd)) + GetKey(u" bytes."));
    // Refused, never cut: the device keeps 7 characters, or fewer by its rule.
    if (n > m_nMaxPwd)
        return fail(GetKey(u"Password input error."));
    // Skipped for digits-only devices, whose rule is covered by HasNoIllegalChars below, and for
    // devices that gave no rules.
    if (!m_bDigitsOnly && !m_bNoSpec && !IsValidPasswordChars(typed.c_str(), n))
        return fail(GetKey(u"Password input error."));
    if (typed != confirmed)
        return fail(GetKey(u"New passwords do not match."));
    if (!HasNoIllegalChars(typed.c_str(), n, m_bDigitsOnly))
        return fail(GetKey(u"New password illegal."));
    // Refuses a password made of one repeated character: 1111111 fails, 1111112 passes this step.
    if (std::all_of(typed.begin(), typed.end(), [&](char16_t c) { return c == typed[0]; }))
        return fail(GetKey(u"The new password cannot be consecutive characters."));
    // Kept in the device's code page: a character it lacks would set '?'.
    std::string narrow;
    if (!WideToLocalExact(typed, narrow))
        return fail(GetKey(u"Password input error."));
    // Success leaves the password in m_acceptedPassword, where HandUserPassword picks it up and
    // wipes it. That is the only way it travels from here to the worker.
    WipeSecret(m_acceptedPassword, sizeof(m_acceptedPassword));
    CopyFixedLocal(m_acceptedPassword, narrow);
    WipeSecret(narrow);
    WipeSecret(typed);
    WipeSecret(confirmed);
    return true;
}

// ---------------------------------------------------------------------------
// Remote cameras

int CZDHConfigTabEventImp::CheckIPCInfo()
{
    // Judges the record, not the inputs, so UpdateData has to store the inputs first. The result
    // is 1 to go on and 0 after a message.
    MakeSection(8);
    bool allEmpty = true;
    for (int i = 0; i < kIpcItems; ++i)
        allEmpty = allEmpty && FixedText(m_ipcs->stuRemoteIPC[i + kZDHFirstTabIPC].szAddress) == "0.0.0.0";
    if (allEmpty) {
        for (int i = 0; i < kIpcItems; ++i)
            std::memset(m_ipcs->stuRemoteIPC[i + kZDHFirstTabIPC].szMachineAddress, 0,
                        sizeof(m_ipcs->stuRemoteIPC[0].szMachineAddress));
        return 1;
    }
    // Only the selected camera is checked from here on; no selection counts as the first. The
    // other entries pass without a look.
    const int item = std::max(0, m_ipcIndex->GetCurSel());
    const tagCFG_ZDH_REMOTE_IPC& e = m_ipcs->stuRemoteIPC[item + kZDHFirstTabIPC];
    if (e.szMachineAddress[0] == '\0') {
        Message(u"IPC Name can't be empty.");
        return 0;
    }
    if (e.nPort < 1 || e.nPort > 65535) {
        Message(u"Ipc port between 1 and 65535.");
        return 0;
    }
    if (FixedText(e.szAddress) == "0.0.0.0" || e.szAddress[0] == '\0') {
        Message(u"Please check IPC Ip Address.");
        return 0;
    }
    return 1;
}

void CZDHConfigTabEventImp::ClearIPCInfo()
{
    // Message also answers 2 when the owner is gone, so nothing is cleared without a real
    // confirmation. Even then only the tab's own list changes; the worker gets it with the next
    // save.
    if (Message(u"All IPC Information will be cleared, need to click save to take effect!", true) == 2)
        return;
    for (int i = 0; i < kIpcItems; ++i) {
        tagCFG_ZDH_REMOTE_IPC& e = m_ipcs->stuRemoteIPC[i + kZDHFirstTabIPC];
        std::memset(e.szMachineAddress, 0, sizeof(e.szMachineAddress));
        // This exact text is what CheckIPCInfo takes for an empty entry, so the cleared list can
        // be saved at once.
        CopyFixedUtf8(e.szAddress, "0.0.0.0");
        e.nPort = 554;
        e.emIpcRely = 1;
        // No built-in account: the cleared entries carry no credentials.
        WipeSecret(e.szUserName, sizeof(e.szUserName));
        WipeSecret(e.szPassword, sizeof(e.szPassword));
        e.emStreamType = 2;
    }
    // More than a refresh: the next save stores the inputs into the current item first, so old
    // text left in them would bring the cleared camera back.
    ShowIPCInfo(m_ipcs.get());
}

// ---------------------------------------------------------------------------
// Reserved contact

void CZDHConfigTabEventImp::OnReservedTyped(const std::u16string& text)
{
    // Writing the masked text below can raise another text change. Without this guard the mask
    // itself would be handled as typed input and spoil the kept contact.
    if (m_bMasking)
        return;
    m_bMasking = true;
    const std::u16string shown = m_nLanguage == 1 ? TypeMaskedPhone(text, m_shownPhone, m_keptPhone)
                                                   : TypeMaskedEmail(text, m_shownEmail, m_keptEmail);
    m_reserved.edit->SetWindowTextW(shown.c_str());
    m_bMasking = false;
}

bool CZDHConfigTabEventImp::CheckContact()
{
    // Checks m_point, so UpdateData must have copied the kept contact there first. For a phone
    // number only the length of 11 is tested here, and any other language setting than 1 expects
    // an email address.
    MakeSection(7);
    if (m_nLanguage == 1) {
        if (std::strlen(m_point->reservedContact) != 11) {
            Message(u"Phone number must be 11 numbers.");
            return false;
        }
        return true;
    }
    if (m_point->reservedContact[0] == '\0') {
        Message(u"Email address can't be empty.");
        return false;
    }
    char text[64];
    // The format check gets a copy, so the record stays as it is whatever the check does with its
    // buffer. reservedContact must be at least 64 bytes for this.
    std::memcpy(text, m_point->reservedContact, sizeof(text));
    if (!m_reserved.edit->CheckEmailMatch(text)) {
        Message(u"Email address format error.");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Zones and modes

void CZDHConfigTabEventImp::SetAlarmZone(std::shared_ptr<tagCFG_ALARMIN_INFO> record, int zone, int last)
{
    if (!record)
        return;
    // Each value is taken over only when the list has an entry for it; an unknown code leaves what
    // was shown for that zone before.
    if (zone >= 0 && zone < kZones) {
        const tagCFG_ALARMIN_INFO& r = *record;
        const int32_t linkageDelay = r.stuEventHandler.linkage.delay;
        const int type = IndexOf(kSenseMethodCodes, kSensorTypeCount, r.emSense);
        if (type >= 0)
            m_shown[0][zone] = type;
        // The read has turned the record's contact into the list's index.
        if (r.nAlarmType == VDP_ZONE_NORMALLY_OPEN || r.nAlarmType == VDP_ZONE_NORMALLY_CLOSED)
            m_shown[1][zone] = r.nAlarmType;
        int status = -1;
        if (m_bLimited) {
            // The control code is the index into the table, hence the range test before it. On the
            // limited list code 1 shows entry 3, and code 2 shows entry 1.
            static const int kBasic[4] = {0, 3, 1, 2};
            if (r.emCtrl >= VDP_ZONE_CONTROL_NORMAL && r.emCtrl <= VDP_ZONE_DISABLE_ALWAYS)
                status = kBasic[r.emCtrl];
        } else {
            static const int kFull[4] = {0, 4, 2, 3};
            if (r.emCtrl == VDP_ZONE_CONTROL_NORMAL)
                status = r.nDisDelay == 0 && linkageDelay == 0 ? 0 : 1;
            else if (r.emCtrl > VDP_ZONE_CONTROL_NORMAL && r.emCtrl <= VDP_ZONE_DISABLE_ALWAYS)
                status = kFull[r.emCtrl];
        }
        if (status >= 0)
            m_shown[2][zone] = status;
        // Delays are shown by position in kDelaySeconds, so a number of seconds that is not in the
        // table keeps the earlier entry.
        const int entry = IndexOf(kDelaySeconds, kDelayCount, r.nDisDelay);
        if (entry >= 0)
            m_shown[3][zone] = entry;
        const int exit = IndexOf(kDelaySeconds, kDelayCount, linkageDelay);
        if (exit >= 0)
            m_shown[4][zone] = exit;
    }
    // Zones arrive one call at a time, and the list is filled once, at the last. An out-of-range
    // zone stores nothing but can still be that last call.
    if (!last)
        return;
    // A list without its rows yet takes the values when they are made.
    m_zoneValuesFor = ZoneListOf(m_bLimited);
    if (m_zoneRowsBuilt[m_zoneValuesFor])
        ShowZoneValues(m_bLimited);
}

void CZDHConfigTabEventImp::ZoneValues(int out[5][8])
{
    // GetAlarmInfo has the list report its columns through SetAlarmInfo, which fills m_collected.
    // Both this method and HandZones count on that being done when the call returns.
    ZoneRows(m_bLimited)->GetAlarmInfo();
    std::memcpy(out, m_collected, sizeof(m_collected));
}

void CZDHConfigTabEventImp::SetAlarmInfo(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays)
{
    int* columns[5] = {types, contacts, modes, entryDelays, exitDelays};
    // Each column given must hold 8 values. A null column is skipped and keeps what was collected
    // before.
    for (int k = 0; k < 5; ++k)
        if (columns[k])
            std::memcpy(m_collected[k], columns[k], sizeof(m_collected[k]));
}

void CZDHConfigTabEventImp::SetCommGlobal(std::shared_ptr<tagCFG_COMMGLOBAL_INFO> record)
{
    if (!record)
        return;
    const int current = record->emCurrentProfile;
    // Kept for the section when it is made later.
    m_modeCurrent = current;
    m_modeCurrentRead = true;
    const bool made = m_made[4];
    if (made) {
        for (int i = 0; i < kModes; ++i)
            m_modeTabs[i]->SetCheck(i == current - 1 ? 1 : 0);
        if (m_nCurTab == 4)
            ShowAlarmModeRow(current);
    }
    const int count = std::max(0, std::min(record->nProfileCount, 8));
    for (int p = 0; p < count; ++p) {
        const tagCFG_ALARMIN_PROFILE& profile = record->stuProfiles[p];
        const int scene = profile.emName;
        if (scene < 1 || scene > kModes)
            continue;
        m_modeRead[scene - 1] = true;
        // The profile names only the zones that are on, so all eight are switched off first. The
        // toggle index is 8 x (scene - 1) + zone: scene 3, zone 5 is toggle 21. Modes missing from
        // the record keep their state.
        for (int z = 0; z < kZones; ++z) {
            m_modeOn[scene - 1][z] = false;
            if (made) {
                m_modeToggles[8 * (scene - 1) + z]->SetCheck(0);
                m_modeToggles[8 * (scene - 1) + z]->SetWindowTextW(GetLangText(u"OFF"));
            }
        }
        // The read copied at most its lists' capacity and left that count here.
        const int channels = profile.pnAlarmInChannels ? std::max(0, profile.nAlarmInChannels) : 0;
        for (int c = 0; c < channels; ++c) {
            const int zone = profile.pnAlarmInChannels[c];
            if (zone < 0 || zone >= kZones)
                continue;
            m_modeOn[scene - 1][zone] = true;
            if (made) {
                m_modeToggles[8 * (scene - 1) + zone]->SetCheck(1);
                m_modeToggles[8 * (scene - 1) + zone]->SetWindowTextW(GetLangText(u"ON"));
            }
        }
    }
}

void CZDHConfigTabEventImp::ShowAlarmModeRow(int mode)
{
    if (!m_made[4])
        return;
    // Toggles lie in rows of eight, one row per mode: mode 2 shows 8 to 15. A mode outside 1 to 8
    // hides them all.
    for (int i = 0; i < kModes * kZones; ++i)
        m_modeToggles[i]->ShowWindow(i / kZones == mode - 1 ? 1 : 0);
}

void CZDHConfigTabEventImp::CollectModeZones(int scene)
{
    MakeSection(4);
    m_modeScene = scene;
    for (int z = 0; z < kZones; ++z) {
        const bool on = m_modeToggles[8 * (scene - 1) + z]->GetCheck() != 0;
        m_modeFlags[z] = on ? 1 : 0;
        // Adds to the count without resetting it, so the caller must set it to 0 first, as
        // HandModes does. scene counts from 1.
        m_modeCount += on ? 1 : 0;
    }
}

void CZDHConfigTabEventImp::EnableAlarmTabs(bool enable)
{
    // With nine tabs this covers 4 to 7, from alarm modes to the reserved contact. The last tab,
    // the cameras, is left out.
    for (int i = 4; i <= m_nTabCount - 2; ++i) {
        m_tabs[i]->SetEnabled(enable ? 1 : 0);
        m_tabs[i]->EnableWindow(enable ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------
// Commands

int CZDHConfigTabEventImp::Message(const std::u16string& text, bool question)
{
    // Without an owner nothing can be asked, and the answer is Cancel, so questions end in the
    // option that changes nothing.
    auto owner = Owner();
    if (!owner)
        return 2;
    return owner->ShowZDHMessage(text, GetKey(u"Attention"), question);
}

std::shared_ptr<CVDPOperations> CZDHConfigTabEventImp::Worker(std::shared_ptr<CLoginUILogic>* session) const
{
    auto owner = Owner();
    std::shared_ptr<CLoginUILogic> s = owner ? owner->GetLoginUILogic() : nullptr;
    std::shared_ptr<CVDPOperations> ops = owner ? owner->GetVDPOperations() : nullptr;
    if (!s || !ops || !s->GetVDPLogic())
        return nullptr;
    if (session)
        *session = s;
    // Set on every access, so the worker has the tab's language before any data or operation
    // reaches it.
    ops->SetInterfaceLanguage(m_nLanguage);
    return ops;
}

void CZDHConfigTabEventImp::Post(int operation)
{
    std::shared_ptr<CLoginUILogic> session;
    // The worker serves only as a test here; the operation goes through the session. When either
    // is gone, nothing is posted and no message appears. Data has to be handed over before this
    // call.
    if (Worker(&session))
        session->SetVDPConfig(operation);
}

void CZDHConfigTabEventImp::HandPointInfo()
{
    if (auto ops = Worker(nullptr)) {
        ops->SetPointInfo(*m_point);
        // The worker writes its own copy of the camera list, never the tab's.
        ops->SetRemoteIPCs(*m_ipcs);
    }
}

void CZDHConfigTabEventImp::HandUserPassword()
{
    if (auto ops = Worker(nullptr))
        ops->SetUserPassword(FixedText(m_acceptedPassword));
    // Wiped even when no worker took it, so each accepted password is used once and the next
    // attempt needs a new CheckNewPassword.
    WipeSecret(m_acceptedPassword, sizeof(m_acceptedPassword));
}

void CZDHConfigTabEventImp::HandZones()
{
    ZoneRows(m_bLimited)->GetAlarmInfo();
    auto ops = Worker(nullptr);
    if (!ops)
        return;
    // The limited model has no delay columns to hand over, so only types, contacts and states go
    // to the worker.
    if (m_bLimited)
        ops->SetAlarmZonesBasic(m_collected[0], m_collected[1], m_collected[2]);
    else
        ops->SetAlarmZones(m_collected[0], m_collected[1], m_collected[2], m_collected[3], m_collected[4]);
}

void CZDHConfigTabEventImp::HandModes()
{
    MakeSection(4);
    // CollectModeZones only adds to this count, so without the reset a second save would include
    // the zones of the first. Only the first checked mode tab is collected.
    m_modeCount = 0;
    for (int i = 0; i < kModes; ++i)
        if (m_modeTabs[i]->GetCheck()) {
            CollectModeZones(i + 1);
            break;
        }
    if (auto ops = Worker(nullptr))
        ops->SetArmingModeZones(m_modeCount, m_modeFlags, m_modeScene);
}

bool CZDHConfigTabEventImp::HandAlarmPassword(bool arm)
{
    MakeSection(arm ? 5 : 6);
    std::u16string typed = EditText((arm ? m_armPwd : m_disarmPwd).edit, 7);
    if (typed.empty()) {
        Message(arm ? u"Arming password can't be empty." : u"Disarm password can't be empty.");
        return false;
    }
    std::string password = SF_SOFT_BASE::WideToUtf8(typed.substr(0, 6));
    WipeSecret(typed);
    // A missing worker is not a failure: the method still answers true, and the Post that follows
    // finds no worker either and does nothing.
    if (auto ops = Worker(nullptr)) {
        if (arm)
            ops->SetArmInfo(password, m_armMode->GetCurSel());
        else
            ops->SetDisarmPassword(password);
    }
    WipeSecret(password);
    return true;
}

bool CZDHConfigTabEventImp::LongNameAccepted(int updated)
{
    // updated is the result of UpdateData: 1 passes without a question, anything else needs OK
    // from the user.
    return updated == 1 ||
           Message(u"The character length exceeds the limit, the device may display incompletely, whether to continue to save?",
                   true) == 1;
}

int CZDHConfigTabEventImp::SaveSection(int operation, int section)
{
    int r = UpdateData(true, section);
    if (r < 0)
        return 0;
    if (section == ZDH_TITLE_IPC_INFO) {
        if (!LongNameAccepted(r))
            return 0;
        // Replaces the result of UpdateData. Otherwise a long name the user has just accepted,
        // which gave 0, would stop at the test below.
        r = CheckIPCInfo();
    }
    if (r != 1)
        return 0;
    // The worker takes the record before the contact is checked: a refused
    // contact still leaves it the values the tab holds.
    HandPointInfo();
    if (operation == VDP_OPR_SET_ZDH_RESERVED_INFO && !CheckContact())
        return 0;
    Post(operation);
    return 1;
}

void CZDHConfigTabEventImp::BTN_OnLButtonUp(int id, unsigned int, POINT)
{
    MakeSection(SectionOfButton(id));
    switch (id) {
    case ZDH_PASSWORD_OK:
        // The check fills m_acceptedPassword, so handing over makes sense only after it succeeds.
        // In all cases here the data goes to the worker before the operation is posted.
        if (!CheckNewPassword())
            return;
        HandUserPassword();
        Post(VDP_OPR_MODIFY_ZDH_PASSWORD);
        break;
    case ZDH_ZDO_SAVE:
        SaveSection(VDP_OPR_SET_ZDH_ZDO_INFO, ZDH_TITLE_NETWORK_TERMINAL);
        break;
    case ZDH_DISARM_OK:
        if (HandAlarmPassword(false))
            Post(VDP_OPR_DISARM);
        break;
    case ZDH_ARM_OK:
        if (HandAlarmPassword(true))
            Post(VDP_OPR_ARM);
        break;
    case ZDH_ZONE_OK:
        HandZones();
        Post(VDP_OPR_SET_ALARM_INFO);
        break;
    case ZDH_MODE_OK:
        HandModes();
        Post(VDP_OPR_SET_ALARM_MODE);
        break;
    case ZDH_RESERVED_SAVE:
        SaveSection(VDP_OPR_SET_ZDH_RESERVED_INFO, ZDH_TITLE_RESERVED_INFO);
        break;
    case ZDH_IPC_SAVE:
        SaveSection(VDP_OPR_SET_ZDH_IPC_INFO, ZDH_TITLE_IPC_INFO);
        break;
    case ZDH_PREVIOUS:
        LayoutTabBar(0);
        break;
    case ZDH_NEXT:
        LayoutTabBar(2);
        break;
    case ZDH_LOCAL_OK:
        SaveSection(VDP_OPR_SET_ZDH_CONFIG, ZDH_TITLE_SINGLE_POINT);
        break;
    case ZDH_IPC_CLEAR:
        ClearIPCInfo();
        break;
    default:
        break;
    }
}

int CZDHConfigTabEventImp::CheckInput()
{
    // Runs the checks and the handover of the section whose tab is checked, like its own button,
    // but posts no operation. The result is 1 when the worker has the values and 0 when something
    // was refused.
    int section = -1;
    for (int i = 0; i < m_nTabCount && section < 0; ++i)
        if (m_tabs[i]->GetCheck())
            section = i;
    if (section < 0)
        return 0;
    switch (section) {
    case ZDH_TITLE_SINGLE_POINT:
    case ZDH_TITLE_NETWORK_TERMINAL:
        if (UpdateData(true, section) < 0)
            return 0;
        HandPointInfo();
        break;
    case ZDH_TITLE_USER_PASSWORD:
        if (!CheckNewPassword())
            return 0;
        HandUserPassword();
        break;
    case ZDH_TITLE_WIRE_ZONE:
        HandZones();
        break;
    case ZDH_TITLE_ALARM_MODE:
        HandModes();
        break;
    case ZDH_TITLE_ARM:
        if (!HandAlarmPassword(true))
            return 0;
        break;
    case ZDH_TITLE_DISARM:
        if (!HandAlarmPassword(false))
            return 0;
        break;
    case ZDH_TITLE_RESERVED_INFO:
        // The contact is checked before the handover here, unlike in SaveSection, so a refused one
        // leaves the worker's record untouched.
        if (UpdateData(true, section) < 0 || !CheckContact())
            return 0;
        HandPointInfo();
        break;
    case ZDH_TITLE_IPC_INFO: {
        const int updated = UpdateData(true, section);
        if (updated < 0 || !LongNameAccepted(updated))
            return 0;
        if (CheckIPCInfo() != 1)
            return 0;
        HandPointInfo();
        break;
    }
    default:
        return 0;
    }
    // Comes last, so the worker is told of a section only after its checks have passed and its
    // values are handed over.
    if (auto ops = Worker(nullptr))
        ops->SetZDHSection(static_cast<ENUM_ZDH_TITLES>(section));
    return 1;
}

// ---------------------------------------------------------------------------
// Widget events

void CZDHConfigTabEventImp::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_bFilling || !text)
        return;
    if (id == ZDH_RESERVED)
        MakeSection(7);
    else if (id == ZDH_IPC_PORT)
        MakeSection(8);
    // A copy, because the handlers rewrite the input the text came from. It may be a password and
    // is wiped at the end.
    std::u16string typed(text);
    switch (id) {
    case ZDH_NEW_PASSWORD:
    case ZDH_CONFIRM_PASSWORD:
        OnPasswordTyped(id, typed);
        break;
    case ZDH_RESERVED:
        OnReservedTyped(typed);
        break;
    case ZDH_IPC_PORT: {
        uint32_t value = 0;
        // Typing 70000 turns into 65535. The change this raises stops here, as 65535 is no longer
        // too large. A port of 0 is left for CheckIPCInfo, so the user can still edit the number.
        if (ParseDecimalW(typed.c_str(), value, 9) && value >= 1 && value > 65535)
            m_ipcPort.edit->SetWindowTextW(u"65535");
        break;
    }
    default:
        break;
    }
    WipeSecret(typed);
}

void CZDHConfigTabEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    if (id != ZDH_SIP_PORT || !text)
        return;
    const std::u16string typed(text);
    // The SIP port is corrected on Enter and not while typing: 0 becomes 1 and 70000 becomes
    // 65535.
    if (typed == u"0") {
        m_sipPort.edit->SetWindowTextW(u"1");
        return;
    }
    uint32_t value = 0;
    if (ParseDecimalW(typed.c_str(), value, 9) && value >= 65536)
        m_sipPort.edit->SetWindowTextW(u"65535");
}

void CZDHConfigTabEventImp::SelectChanged(int id, int index)
{
    if (m_bFilling)
        return;
    if (id == ZDH_MAIN_SUB) {
        if (index == 0 || index == 1)
            EnableMainInputs(index);
    } else if (id == ZDH_ZDO_SLOT) {
        if (index < 0 || index >= kZDHTabSlots)
            return;
        // A refused slot stays shown, its inputs as typed.
        if (!StoreSlot(m_nCurSlot)) {
            m_zdoSlot->SetCurSel(m_nCurSlot);
            return;
        }
        // The order matters: store the inputs under the old index, move the index, then show the
        // new slot. Changed earlier, the index would send the old slot's text into the new one.
        m_nCurSlot = index;
        ShowSlot(index);
    } else if (id == ZDH_IPC_INDEX) {
        if (index < 0 || index >= kIpcItems)
            return;
        MakeSection(8);
        // Stored first, so that what was just typed counts when the cameras are tested for
        // completeness below.
        StoreIpc(m_nCurIpc);
        int chosen = index;
        if (!IpcComplete(index)) {
            int firstIncomplete = kIpcItems;
            for (int i = 0; i < kIpcItems && firstIncomplete == kIpcItems; ++i)
                if (!IpcComplete(i))
                    firstIncomplete = i;
            // New cameras are entered without gaps: with 0 and 1 complete, choosing an empty 5
            // leads to 2. A complete camera can be chosen anywhere, and so can an incomplete one
            // at or before the first gap.
            if (index > firstIncomplete) {
                chosen = firstIncomplete;
                m_bFilling = true;
                m_ipcIndex->SetCurSel(chosen);
                m_bFilling = false;
            }
        }
        m_nCurIpc = chosen;
        ShowIPCInfo(m_ipcs.get());
    }
}

void CZDHConfigTabEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if ((id >= ZDH_MODE_TAB && id < ZDH_MODE_TAB + kModes) ||
        (id >= ZDH_MODE_TOGGLE && id < ZDH_MODE_TOGGLE + kModes * kZones))
        MakeSection(4);
    if (id >= ZDH_MODE_TAB && id < ZDH_MODE_TAB + kModes) {
        // The mode tabs exclude one another by hand here: the clicked one is checked and the rest
        // unchecked. HandModes relies on it when it takes the first checked tab.
        for (int i = 0; i < kModes; ++i)
            m_modeTabs[i]->SetCheck(i == id - ZDH_MODE_TAB ? 1 : 0);
        if (checked == 1)
            ShowAlarmModeRow(id - ZDH_MODE_TAB + 1);
    } else if (id >= ZDH_MODE_TOGGLE && id < ZDH_MODE_TOGGLE + kModes * kZones) {
        // Only the caption follows the click. The device hears of it when HandModes collects the
        // toggles.
        m_modeToggles[id - ZDH_MODE_TOGGLE]->SetWindowTextW(GetLangText(checked ? u"ON" : u"OFF"));
    } else if (id >= ZDH_SECTION_TAB && id < ZDH_SECTION_TAB + 16) {
        SwitchSection(checked, id - ZDH_SECTION_TAB);
    }
}

void CZDHConfigTabEventImp::SwitchSection(int checked, int n)
{
    if (n >= m_nTabCount)
        return;
    // Comes first because showing a section may make it, and its position is read from
    // m_sectionTop further down.
    ShowOnlySection(n);
    auto owner = Owner();
    const bool alarmSection = n >= 4 && n <= 7;
    // On the limited model these sections lock the alarm tabs and the scroll area and hide the
    // Apply button. Every other choice unlocks scrolling and shows the button again.
    if (m_bLimited && alarmSection) {
        EnableAlarmTabs(false);
        m_pScroll->SetEnabled(0);
        if (owner)
            owner->ShowApplyButton(false);
    } else {
        m_pScroll->SetEnabled(1);
        if (owner)
            owner->ShowApplyButton(true);
    }
    (void)checked;
    // A tab cannot be unchecked: the clicked one is always the checked one.
    for (int i = 0; i < m_nTabCount; ++i)
        m_tabs[i]->SetCheck(i == n ? 1 : 0);
    m_nCurTab = n;
    m_pScroll->SetValue(m_sectionTop[n] - 5, false);
}

void CZDHConfigTabEventImp::ApplyModelLimit(bool limited)
{
    int current = 0;
    for (int i = 0; i < m_nTabCount; ++i)
        if (m_tabs[i]->GetCheck()) {
            current = i;
            break;
        }
    // Goes back a page of the tab bar when the checked tab lies past the fifth, before the switch
    // to the first tab.
    if (current > 4)
        LayoutTabBar(0);
    // Must be set before the simulated click below, since SwitchSection decides by it what to
    // lock.
    m_bLimited = limited;
    if (current != 0 || m_nCurTab != 0) {
        m_tabs[current]->SetCheck(0);
        m_tabs[0]->SetCheck(1);
        RADIO_OnClicked(1, ZDH_SECTION_TAB, POINT{0, 0});
    }
    if (limited) {
        LayoutTabBar(3);
        if (m_made[3])
            m_zoneList->ShowWindow(0);
    } else {
        EnableAlarmTabs(true);
        ShowWiredZoneSection(m_nCurTab == 3);
        LayoutTabBar(1);
    }
}

void CZDHConfigTabEventImp::EnableControls(bool enable)
{
    const int on = enable ? 1 : 0;
    for (int i = 0; i < m_nTabCount; ++i)
        m_tabs[i]->EnableWindow(on);
    // Kept for the mode tabs of a section made later, which could not be switched here.
    m_controlsOn = on;
    if (m_made[4])
        for (CSFRadioBox* tab : m_modeTabs)
            tab->EnableWindow(on);
    m_ssh->EnableWindow(on);
    m_initMode->EnableWindow(on);
    if (m_made[1])
        m_zdoEnable->EnableWindow(on);
    else
        m_lateSlot.enableOn = on;
    if (m_made[3])
        m_zoneList->EnableWindow(on);
    m_pScroll->SetEnabled(on);
    // The limited model's alarm tabs stay as the model allows.
    if (enable && m_bLimited && m_nCurTab >= 4 && m_nCurTab <= 7)
        EnableAlarmTabs(false);
}

void CZDHConfigTabEventImp::SetLocalInfoHidden(bool hide)
{
    // Showing again takes effect only while section 0 is current; otherwise its widgets would
    // appear over another section. The SIP title is not touched here.
    const bool show = !hide && m_nCurTab == 0;
    m_hLocal.Show(show);
    for (Field* f : LocalFields())
        f->Show(show);
    m_mainSub->ShowWindow(show);
    m_ssh->ShowWindow(show);
    m_localOk->ShowWindow(show);
    if (m_nCurTab >= 0 && m_nCurTab < m_nTabCount)
        m_pScroll->SetValue(m_sectionTop[m_nCurTab] - 5 + (hide ? m_sectionOffset[m_nCurTab] : 0), false);
}

// ---------------------------------------------------------------------------
// Results

void CZDHConfigTabEventImp::OnConfigResult(ENUM_VDP_OPR operation, bool ok, unsigned long)
{
    auto owner = Owner();
    // The pages are updated whatever the outcome, before any message appears.
    if (auto session = owner ? owner->GetLoginUILogic() : nullptr)
        session->UpdateConfigPages(1, 0);
    const bool read = operation == VDP_OPR_GET_ZDH_CONFIG || operation == VDP_OPR_GET_ALARM_INFO ||
                      operation == VDP_OPR_GET_PWD_SPECIFICATION;
    if (ok) {
        // Successful reads stay silent, as the new values are the answer. Successful writes are
        // confirmed, and failures are always reported.
        if (read || operation == VDP_OPR_GET_ZDS_CONFIG || operation == VDP_OPR_GET_ZDO_CONFIG)
            return;
        Message(u"Config successfully.");
        return;
    }
    Message(read ? u"Failed to get configuration." : u"Config unsuccessfully.");
}

void CZDHConfigTabEventImp::SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code)
{
    Message(SectionResultText(title, check, code, kResultLineEnd));
}
