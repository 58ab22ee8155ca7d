// The password reset of the system configuration page: the security-code
// dialog for one device, the request-file dialog for several, the request
// written from the collected descriptions, the authorisation file read back
// and its devices found in the tree by serial number.
#include "base/SFStreamConvert.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "helper/ProgramDir.h"
#include "helper/TextConvert.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "pwdreset/PwdResetRequest.h"
#include "pwdreset/ui/PwdResetDialogs.h"
#include "security/RstInfoRecord.h"
#include "security/WipeSecret.h"
#include "sysconfig/ConfigUILogic.h"
#include "sysconfig/SysConfigTypes.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "sysconfig/ui/SysTabEventImp.h"
#include "sysconfig/ui/SysTreeEventImp.h"
#include "widgets/SFDialog.h"
#include "widgets/SFTreeCtrl.h"

#include <QString>

#include <algorithm>

namespace {

bool IsRecorderGroup(const std::u16string& name) { return name == u"DVR" || name == u"NVR"; }

} // namespace

void CSysConfigEventImp::SetResetWays(const SearchDeviceRecord& r)
{
    const std::string vendor = FixedText(r.vendor);
    // An empty vendor text is the own protocol only when the device does not mark itself private.
    m_bOwnProtocol = vendor == "Private" || (vendor.empty() && r.privateMark == 0);
    m_bResetByPhone = IsPwdResetByPhoneSupported(r.pwdResetWay);
    m_bResetWay1 = IsPwdResetWayBit1Set(r.pwdResetWay);
    m_bResetWay2 = IsPwdResetWayBit2Set(r.pwdResetWay, r.pwdResetFlag);
}

std::shared_ptr<CFindPasswordDlg> CSysConfigEventImp::GetFindPasswordDlg()
{
    if (!m_pFindPwdDlg)
        m_pFindPwdDlg = CreateFindPasswordDlg(std::weak_ptr<IPwdResetDialogOwner>(shared_from_this()),
                                              m_host.parentWindow);
    return m_pFindPwdDlg;
}

std::shared_ptr<CFindPasswordXmlDlg> CSysConfigEventImp::GetFindPasswordXmlDlg()
{
    if (!m_pFindPwdXmlDlg)
        m_pFindPwdXmlDlg = CreateFindPasswordXmlDlg(std::weak_ptr<IPwdResetDialogOwner>(shared_from_this()),
                                                    m_host.parentWindow);
    return m_pFindPwdXmlDlg;
}

void CSysConfigEventImp::StartPasswordReset(bool importStep)
{
    // Recorders cannot be reset from here: their checks are taken back and
    // their groups disabled until the run's dialogs are done.
    CSFTreeCtrl* tree = m_pSysTree ? m_pSysTree->GetTreeCtrl() : nullptr;
    bool recorder = false;
    for (void* group = tree ? tree->GetChildItem(SFTREE_ROOT) : nullptr; group; group = tree->GetNextSiblingItem(group)) {
        if (!IsRecorderGroup(m_pSysTree->ItemText(group)))
            continue;
        if (tree->GetCheck(group))
            recorder = true;
        tree->SetCheck(group, 0);
        for (void* item = tree->GetChildItem(group); item; item = tree->GetNextSiblingItem(item)) {
            if (tree->GetCheck(item))
                recorder = true;
            tree->SetCheck(item, 0);
        }
    }
    if (recorder) {
        Message(u"NVR or DVR can't be reset password.", 0);
        m_pSysTree->OnItemCheckStateChanged(nullptr, 0);
    }
    if (m_pSysTree)
        m_pSysTree->SetRecorderGroupsEnabled(false);
    StartOperation(SYSCONFIG_RESET_PASSWORD, importStep);
    if (m_pSysTree)
        m_pSysTree->SetRecorderGroupsEnabled(true);
}

void CSysConfigEventImp::RunPasswordReset(int checked)
{
    if (checked != 1) {
        RunResetByFile(1);
        return;
    }
    if (m_host.notice && m_host.notice(GetLangText(u"FindPwdNotice"), 0) == 0)
        return;
    if (!m_bResetByPhone && !m_bResetWay1 && !m_bResetWay2) {
        Message(u"Password reset has been disabled.", 0);
        return;
    }
    auto dlg = GetFindPasswordDlg();
    dlg->PrepareQRMode(m_bOwnProtocol, m_bResetByPhone, m_bResetWay1, false);
    dlg->EnableInputs(false);
    dlg->ShowWaitMessage(true);
    m_pConfigUILogic->GetPwdDescription();
    CSFDialog* dialog = dlg->GetSFDialog();
    dialog->CenterWindow(nullptr);
    const int answer = dialog->DoModalDlg();
    dlg->ShowWaitMessage(false);
    if (answer == 2) {
        if (dlg->IsSwitchToXml()) {
            m_nSelectCount = 1;
            RunResetByFile(1);
        }
        return;
    }
    char password[33] = {0};
    char code[9] = {0};
    dlg->GetResetInput(password, code);
    dlg->ClearInput();
    m_pConfigUILogic->SetResetMode(0);
    m_pConfigUILogic->SetResetCodeParam(password, code);
    WipeSecret(password, sizeof password);
    WipeSecret(code, sizeof code);
    m_pConfigUILogic->StartConfig(1, SYSCONFIG_RESET_PASSWORD);
}

void CSysConfigEventImp::RunResetByFile(int startStep)
{
    auto dlg = GetFindPasswordXmlDlg();
    if (startStep == 2) {
        dlg->StartAtImportStep();
    } else {
        dlg->ShowExportStep(m_bOwnProtocol, m_bResetByPhone);
        dlg->SetDeviceCount(m_nSelectCount);
    }
    CSFDialog* dialog = dlg->GetDialog();
    dialog->CenterWindow(nullptr);
    const int answer = dialog->DoModalDlg();
    dlg->ShowWaiting(false);
    if (answer == 2)
        return;
    char password[33] = {0};
    std::string created;
    ResetCodeMap codes;
    dlg->GetResetInfo(password, created, codes);
    dlg->ClearInput();
    m_pConfigUILogic->SetResetMode(1);
    m_pConfigUILogic->SetResetFileParam(password, created, codes);
    WipeSecret(password, sizeof password);
    for (auto& entry : codes)
        for (auto& text : entry.second)
            WipeSecret(text);
    m_nConfigType = SYSCONFIG_RESET_PASSWORD;
    m_pConfigUILogic->SetConfigType(SYSCONFIG_RESET_PASSWORD);
    m_pConfigUILogic->StartConfig(1, SYSCONFIG_RESET_PASSWORD);
}

void CSysConfigEventImp::ShowPwdDescription(const tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& record, const std::string& text,
                                            int ok, unsigned long error)
{
    if (m_pFindPwdDlg)
        m_pFindPwdDlg->ShowPwdDescription(record, text, ok, error);
}

void CSysConfigEventImp::ShowResetError(int ok, unsigned long error)
{
    if (m_pFindPwdDlg)
        m_pFindPwdDlg->ShowResetError(ok, error);
}

void CSysConfigEventImp::CheckSecurityCode(const std::string& securityCode, const std::string&)
{
    if (m_pConfigUILogic)
        m_pConfigUILogic->CheckSecurityCode(securityCode);
}

void CSysConfigEventImp::StartGetPwdDescriptionXML()
{
    if (m_pConfigUILogic)
        m_pConfigUILogic->StartGet2CodeInfo();
}

void CSysConfigEventImp::GetPwdDescriptionFinish(std::vector<std::string> descriptions)
{
    auto dlg = GetFindPasswordXmlDlg();
    if (descriptions.empty()) {
        dlg->ResetToExportStep();
    } else {
        ExportPwdResetRequest(descriptions);
        dlg->ShowImportStep();
    }
    dlg->ShowWaiting(false);
    const std::u16string text = DescriptionSummaryText(m_nSelectCount, static_cast<int>(descriptions.size()));
    m_host.messageBox(text, GetLangTextString(u"Attention"), 0);
}

int CSysConfigEventImp::ExportPwdResetRequest(const std::vector<std::string>& descriptions)
{
    const std::string path = SF_SOFT_BASE::WideToUtf8(GetFindPasswordXmlDlg()->GetPath());
    std::string ip, mac;
    GetLocalAddresses(ip, mac);
    if (m_strPublicKeyPath.empty())
        m_strPublicKeyPath = GetProgramDirUtf8() + "/public.pem";
    const int result = ExportResetRequest(descriptions, path, m_strPublicKeyPath, ip, mac);
    if (result == kResetRequestTooMany) {
        // One request holds 256 descriptions; more are refused, never cut.
        const std::u16string text = QString::fromStdU16String(GetLangTextString(
                                                                   u"At most %1 devices can be reset with one request file."))
                                        .arg(RSTINFO_MAX_DEVICES)
                                        .toStdU16String();
        m_host.messageBox(text, GetLangTextString(u"Attention"), 0);
        return -1;
    }
    if (result != 0) {
        Message(u"Export File Failed.", 0);
        return -1;
    }
    m_strExportPath = path;
    return 0;
}

bool CSysConfigEventImp::ImportResetResult(ResetCodeMap& codes, std::string& createTime)
{
    const std::string path = SF_SOFT_BASE::WideToUtf8(GetFindPasswordXmlDlg()->GetPath());
    switch (::ImportResetResult(path, codes, createTime)) {
    case RESET_IMPORT_BAD_FORMAT: Message(u"XML file's format is error.", 0); return false;
    case RESET_IMPORT_READ_FAILED: Message(u"Import File Failed.", 0); return false;
    case RESET_IMPORT_TOO_LARGE: Message(u"The file is too large (at most 1 MB) or is not a file.", 0); return false;
    default: return true;
    }
}

bool CSysConfigEventImp::MatchSerialNumbers(const ResetCodeMap& codes)
{
    CSFTreeCtrl* tree = m_pSysTree->GetTreeCtrl();
    for (void* group = tree->GetChildItem(SFTREE_ROOT); group; group = tree->GetNextSiblingItem(group)) {
        tree->SetCheck(group, 0);
        for (void* item = tree->GetChildItem(group); item; item = tree->GetNextSiblingItem(item))
            tree->SetCheck(item, 0);
    }
    m_pConfigUILogic->ResetConfigList();
    m_bResetWay1 = m_bResetWay2 = m_bResetByPhone = m_bOwnProtocol = false;
    auto list = m_host.deviceList ? m_host.deviceList() : nullptr;
    int count = 0;
    for (const auto& entry : codes) {
        bool found = false;
        for (void* group = tree->GetChildItem(SFTREE_ROOT); group && !found; group = tree->GetNextSiblingItem(group)) {
            // Recorders are never reset from this page.
            if (IsRecorderGroup(m_pSysTree->ItemText(group)))
                continue;
            for (void* item = tree->GetChildItem(group); item && !found; item = tree->GetNextSiblingItem(item)) {
                const int id = m_pSysTree->IdOf(item);
                m_pSysTree->ClearResultIcon(id);
                if (!list)
                    continue;
                const auto& devices = list->GetDeviceList();
                const size_t index = tree->GetItemData(item);
                if (index >= devices.size())
                    continue;
                const DeviceInfoPtr& device = devices[index];
                const SearchDeviceRecord& r = device->searchRecord;
                const std::string text = QString::fromStdU16String(m_pSysTree->ItemText(item)).toStdString();
                if (text != FixedText(r.ip) || FixedText(r.serialNumber) != entry.first)
                    continue;
                found = true;
                tree->SetCheck(item, 1);
                if (count == 0)
                    SetResetWays(r);
                m_pConfigUILogic->AddConfigDevice(r.port, FixedText(r.ip).c_str(), device->userName, device->password,
                                                  FixedText(r.mac).c_str(), device->p2pLogin, FixedText(r.deviceType),
                                                  id, FixedText(r.localAddress), FixedText(r.serialNumber));
                ++count;
                tree->SetExpang(group, true);
            }
        }
    }
    GetFindPasswordXmlDlg()->SetDeviceCount(count);
    m_pSysTree->OnItemCheckStateChanged(nullptr, 1);
    m_nSelectCount = count;
    if (count == 0) {
        Message(u"Can't find devices of the same serial number.", 0);
        return false;
    }
    return true;
}
