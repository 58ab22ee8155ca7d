// The password reset of the system configuration on the interface side
// (loop 1): the description for the security-code dialog, the code check, the
// description collection of a request file and the reset runs of both ways.
#include "security/WipeSecret.h"
#include "configsession/SessionTasks.h"
#include "helper/TextConvert.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/ConfigReset.h"
#include "sysconfig/ConfigUILogic.h"

namespace {
const char* const kFile = "sysconfig/configuilogicreset";
}

void CConfigUILogic::SetResetCodeParam(const char* newPassword, const char* securityCode)
{
    m_pConfigLogic->SetResetCodeParam(newPassword, securityCode);
}

void CConfigUILogic::SetResetFileParam(const char* newPassword, const std::string& createTime,
                                       const std::map<std::string, std::vector<std::string>>& entries)
{
    m_pConfigLogic->SetResetPassword(newPassword);
    m_strResetAuthTime = createTime;
    for (auto& entry : m_mapResetAuth)
        for (auto& code : entry.second)
            WipeSecret(code);
    m_mapResetAuth = entries;
}

void CConfigUILogic::GetPwdDescription()
{
    if (m_vecConfigInfo.empty())
        return;
    const ConfigInfoPtr device = m_vecConfigInfo.front();
    auto worker = m_pConfigLogic;
    PostSessionTask(
        TrivaneBase::ML_SDK, worker,
        [worker, device]() {
            worker->Task_GetPwdDescription(device->strMac, device->strLocalIP, device->strIP, device->strUserName,
                                           device->strPassword, device->nPort);
        },
        kFile, "CConfigUILogic::GetPwdDescription", "&CConfigLogic::Task_GetPwdDescription");
}

void CConfigUILogic::CheckSecurityCode(const std::string& securityCode)
{
    if (m_vecConfigInfo.empty())
        return;
    const ConfigInfoPtr device = m_vecConfigInfo.front();
    auto worker = m_pConfigLogic;
    PostSessionTask(
        TrivaneBase::ML_SDK, worker,
        [worker, device, securityCode]() {
            worker->Task_CheckSecurityCode(device->strIP, device->strMac, device->strLocalIP, securityCode);
        },
        kFile, "CConfigUILogic::CheckSecurityCode", "&CConfigLogic::Task_CheckSecurityCode");
}

void CConfigUILogic::Task_GetPwdDescription_Ret(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record, const std::string& text,
                                                int ok, unsigned long error)
{
    if (auto page = m_pSysConfigPage.lock())
        page->ShowPwdDescription(record, text, ok, error);
}

void CConfigUILogic::Task_CheckSecurityCode_Ret(const std::string&, const std::string&, int ok, unsigned long error)
{
    if (auto page = m_pSysConfigPage.lock())
        page->ShowResetError(ok, error);
}

void CConfigUILogic::StartConfigReset()
{
    for (size_t i = 0; i < m_vecConfigInfo.size() && static_cast<int>(i) < kWindow; ++i) {
        ++m_nCurIndex;
        const ConfigInfoPtr& device = m_vecConfigInfo[i];
        if (m_nResetMode == 1)
            PostResetXml(device);
        else
            PostResetCode(device);
    }
}

void CConfigUILogic::PostResetCode(const ConfigInfoPtr& device)
{
    auto worker = m_pConfigLogic;
    PostSessionTask(
        TrivaneBase::ML_SDK, worker,
        [worker, device]() {
            worker->Task_StartConfigReset(device->strIP, device->strUserName, device->strMac, device->strLocalIP);
        },
        kFile, "CConfigUILogic::ConfigNextEx", "&CConfigLogic::Task_StartConfigReset");
}

ConfigInfoPtr CConfigUILogic::NextDevice()
{
    const int next = m_nCurIndex + 1;
    if (m_bStop != 0 || next >= static_cast<int>(m_vecConfigInfo.size()))
        return nullptr;
    m_nCurIndex = next;
    const ConfigInfoPtr device = m_vecConfigInfo[static_cast<size_t>(next)];
    if (device->strMac.empty()) {
        device->strMac = "NULL";
        MacChanged(static_cast<size_t>(next), "");
    }
    return device;
}

bool CConfigUILogic::AllFinished() const
{
    for (const auto& d : m_vecConfigInfo)
        if (!d->bFinished)
            return false;
    return true;
}

void CConfigUILogic::ConfigNextEx()
{
    if (const ConfigInfoPtr device = NextDevice())
        PostResetCode(device);
    else
        EndResetRun();
}

void CConfigUILogic::PostResetXml(const ConfigInfoPtr& device)
{
    // The file's age is a convenience; the device's own check of the code guards the reset.
    const int age = GetDateTimeAgeInDays(m_strResetAuthTime);
    std::string codes[3];
    auto entry = m_mapResetAuth.find(device->strSerialNo);
    if (entry != m_mapResetAuth.end()) {
        if (age > 0) {
            // An entry with fewer than three codes leaves the missing ones empty.
            for (size_t i = 0; i < 3 && i < entry->second.size(); ++i)
                codes[i] = entry->second[i];
        } else {
            codes[0] = "invalid";
        }
    }
    auto worker = m_pConfigLogic;
    PostSessionTask(
        TrivaneBase::ML_SDK, worker,
        [worker, device, codes]() { worker->Task_StartConfigResetXml(device, codes[0], codes[1], codes[2]); }, kFile,
        "CConfigUILogic::ConfigNextExXml", "&CConfigLogic::Task_StartConfigResetXml");
}

void CConfigUILogic::ConfigNextExXml()
{
    if (const ConfigInfoPtr device = NextDevice())
        PostResetXml(device);
    else
        EndResetRun();
}

void CConfigUILogic::EndResetRun()
{
    if (!AllFinished())
        return;
    m_nConfigStatus = 0;
    // The new password and the codes live no longer than their run.
    m_pConfigLogic->ClearResetParams();
    for (auto& entry : m_mapResetAuth)
        for (auto& code : entry.second)
            WipeSecret(code);
    m_mapResetAuth.clear();
}

void CConfigUILogic::FinishResetDevice(const std::string& ip, const std::string& mac, bool ok, int32_t code,
                                       bool fileWay)
{
    const int index = FindConfigDevice(ip, mac);
    if (index < 0)
        return;
    const ConfigInfoPtr device = m_vecConfigInfo[static_cast<size_t>(index)];
    device->bFinished = 1;
    if (fileWay)
        ConfigNextExXml();
    else
        ConfigNextEx();
    if (ok)
        device->nConfigResult = SYSCONFIG_ERR_SUCCESS;
    else if (m_nConfigType == SYSCONFIG_RESET_PASSWORD ||
             (fileWay && (code == SYSCONFIG_ERR_CODE_INVALID || code == SYSCONFIG_ERR_NO_SN)))
        device->nConfigResult = code;
    MarkTree(device);
}

void CConfigUILogic::Task_StartConfigReset_Ret(const std::string& ip, const std::string& mac, bool ok, int32_t code)
{
    FinishResetDevice(ip, mac, ok, code, false);
}

void CConfigUILogic::Task_StartConfigResetXml_Ret(const std::string& ip, const std::string& mac, bool ok,
                                                  int32_t code)
{
    FinishResetDevice(ip, mac, ok, code, true);
}

void CConfigUILogic::StartGet2CodeInfo()
{
    m_nConfigStatus = 1;
    m_bStop = 0;
    m_nCurIndex = -1;
    m_vecPwdDescription.clear();
    for (const auto& d : m_vecConfigInfo)
        d->bFinished = 0;
    if (m_vecConfigInfo.empty()) {
        GetInfoNext();
        return;
    }
    for (size_t i = 0; i < m_vecConfigInfo.size() && static_cast<int>(i) < kWindow; ++i) {
        ++m_nCurIndex;
        PostDescriptionXml(m_vecConfigInfo[i]);
    }
}

void CConfigUILogic::PostDescriptionXml(const ConfigInfoPtr& device)
{
    auto worker = m_pConfigLogic;
    PostSessionTask(
        TrivaneBase::ML_SDK, worker,
        [worker, device]() {
            worker->Task_GetPwdDescriptionXML(device->strIP, device->strMac, device->strLocalIP, device->strUserName,
                                              device->strPassword, device->nPort);
        },
        kFile, "CConfigUILogic::GetInfoNext", "&CConfigLogic::Task_GetPwdDescriptionXML");
}

void CConfigUILogic::Task_GetPwdDescriptionXML_Ret(const std::string& ip, const std::string& mac,
                                                   tagNET_OUT_DESCRIPTION_FOR_RESET_PWD, const std::string& text,
                                                   int ok, unsigned long)
{
    if (ok)
        m_vecPwdDescription.push_back(text);
    const int index = FindConfigDevice(ip, mac);
    if (index < 0)
        return;
    m_vecConfigInfo[static_cast<size_t>(index)]->bFinished = 1;
    GetInfoNext();
}

void CConfigUILogic::GetInfoNext()
{
    if (const ConfigInfoPtr device = NextDevice()) {
        PostDescriptionXml(device);
        return;
    }
    if (!AllFinished())
        return;
    m_nConfigStatus = 0;
    if (auto page = m_pSysConfigPage.lock())
        page->GetPwdDescriptionFinish(m_vecPwdDescription);
}
