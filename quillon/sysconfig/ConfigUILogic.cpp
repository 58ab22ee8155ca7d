#include "sysconfig/ConfigUILogic.h"

#include "base/SFStreamConvert.h"
#include "configsession/SessionTasks.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "httpclient/HttpClient.h"
#include "session/LoginAccount.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/SysConfigWorker.h"

#include <algorithm>

namespace {
const char* const kFile = "sysconfig/configuilogic";

// One device of a run to the worker of its group, on loop 3.
template <class Worker>
void PostStartConfig(const std::shared_ptr<Worker>& worker, const ConfigInfoPtr& device, int32_t p2p, int32_t param,
                     const std::string& origin, const char* target)
{
    PostSessionTask(
        TrivaneBase::ML_SDK, worker, [worker, device, p2p, param]() { worker->Task_StartConfig(device, p2p, param); },
        kFile, origin, target);
}

// Every device of a pack-configuration run, with its place in the run, to the
// general worker on loop 3 while the run is not stopped.
void PostPackConfigRun(const std::shared_ptr<CConfigLogic>& worker, const std::vector<ConfigInfoPtr>& devices,
                       const int32_t& stop, void (CConfigLogic::*task)(ConfigInfoPtr, int32_t, int32_t, int32_t),
                       const char* origin, const char* target)
{
    const int count = static_cast<int>(devices.size());
    for (int i = 0; i < count && stop == 0; ++i) {
        auto device = devices[static_cast<size_t>(i)];
        const int32_t p2p = device->bBySerialNo;
        PostSessionTask(
            TrivaneBase::ML_SDK, worker,
            [worker, task, device, p2p, i, count]() { (worker.get()->*task)(device, p2p, i, count); }, kFile, origin,
            target);
    }
}
} // namespace

std::shared_ptr<CConfigUILogic> CreateConfigUILogic(const std::weak_ptr<ISysConfigView>& page)
{
    auto logic = std::make_shared<CConfigUILogic>(page);
    logic->Init();
    return logic;
}

CConfigUILogic::CConfigUILogic(const std::weak_ptr<ISysConfigView>& page) : m_pSysConfigPage(page) {}

int CConfigUILogic::Init()
{
    auto self = shared_from_this();
    m_pConfigLogic = std::make_shared<CConfigLogic>(self);
    m_pACSConfigLogic = CreateACSConfigWorker(self, m_pConfigLogic);
    m_pVDPConfigLogic = CreateVDPConfigWorker(self, m_pConfigLogic);
    return 1;
}

void CConfigUILogic::ResetConfigList()
{
    m_vecLastConfigInfo = m_vecConfigInfo;
    m_vecConfigInfo.clear();
    m_configAt.clear();
}

void CConfigUILogic::AddConfigDevice(int32_t port, const char* ip, const std::string& user, const std::string& password,
                                     const char* mac, int32_t p2p, const std::string& type, int32_t treeItem,
                                     const std::string& localIp, const std::string& serial)
{
    auto device = MakeConfigInfo(port, ip, user, password, mac, p2p, type, treeItem, localIp, serial);
    m_configAt.emplace(device->strIP + '\n' + device->strMac, m_vecConfigInfo.size());
    m_vecConfigInfo.push_back(device);
}

void CConfigUILogic::MacChanged(size_t i, const std::string& oldMac)
{
    const std::string& ip = m_vecConfigInfo[i]->strIP;
    auto old = m_configAt.find(ip + '\n' + oldMac);
    if (old != m_configAt.end() && old->second == i) {
        // The next device still known by the former text takes its place.
        m_configAt.erase(old);
        for (size_t j = i + 1; j < m_vecConfigInfo.size(); ++j)
            if (m_vecConfigInfo[j]->strIP == ip && m_vecConfigInfo[j]->strMac == oldMac) {
                m_configAt.emplace(ip + '\n' + oldMac, j);
                break;
            }
    }
    auto [now, added] = m_configAt.emplace(ip + '\n' + m_vecConfigInfo[i]->strMac, i);
    if (!added && now->second > i)
        now->second = i;
}

int CConfigUILogic::FindConfigDevice(const std::string& ip, const std::string& mac) const
{
    const auto it = m_configAt.find(ip + '\n' + mac);
    return it == m_configAt.end() ? -1 : static_cast<int>(it->second);
}

int32_t CConfigUILogic::GetDeviceResult(int32_t treeItem) const
{
    for (const auto& d : m_vecConfigInfo)
        if (d->hTreeItem == treeItem && d->bFinished)
            return d->nConfigResult;
    return 0;
}

std::vector<int32_t> CConfigUILogic::GetDeviceErrors(int32_t treeItem) const
{
    for (const auto& d : m_vecConfigInfo)
        if (d->hTreeItem == treeItem && d->bFinished)
            return std::vector<int32_t>(d->firstValues.begin(), d->firstValues.end());
    return {};
}

// The result of a login refused for an unknown user (LoginErrorResult: 51 + its error 2).
constexpr int32_t kUserNotExist = 53;

std::u16string CConfigUILogic::GetDeviceAccountNote(int32_t treeItem) const
{
    for (const auto& d : m_vecConfigInfo)
        if (d->hTreeItem == treeItem && d->bFinished) {
            if (m_nConfigType == SYSCONFIG_CGI_COMMAND && d->nConfigResult != 1 &&
                static_cast<uint32_t>(d->nErrorCode) == SYSCONFIG_DETAIL_PASSWORD_WITHHELD)
                return SF_SOFT_BASE::Utf8ToWide(HTTP_BASIC_OVER_HTTP_REFUSED);
            if (d->nConfigResult != SYSCONFIG_ERR_PASSWORD && d->nConfigResult != kUserNotExist)
                return std::u16string();
            // A password change logs in with the old password typed for it, not the list's.
            return m_nConfigType == SYSCONFIG_MODIFY_PASSWORD ? TriedAccountNote(d->strUserName)
                                                              : RefusedAccountNote(d->strUserName, d->strPassword);
        }
    return std::u16string();
}

void CConfigUILogic::SetConfigType(int32_t type)
{
    m_nConfigType = type;
    m_pConfigLogic->SetConfigType(type);
    m_pACSConfigLogic->SetConfigType(type);
    m_pVDPConfigLogic->SetConfigType(type);
}

int CConfigUILogic::SetManualTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                  int32_t second)
{
    MANUAL_TIME_PARAM time;
    time.nYear = year;
    time.nMonth = month;
    time.nDay = day;
    time.nHour = hour;
    time.nMinute = minute;
    time.nSecond = second;
    return m_pConfigLogic->SetTimeParams(time);
}

void CConfigUILogic::SetAutoRebootParam(int32_t enable, int32_t day, int32_t hour, int32_t minute)
{
    m_pConfigLogic->SetAutoRebootParams(enable, day, hour, minute);
}

void CConfigUILogic::SetDSTParam(const CFG_LOCALES_RECORD& record) { m_pConfigLogic->SetDSTParams(record); }
void CConfigUILogic::SetNTPParam(const CFG_NTP_RECORD& record) { m_pConfigLogic->SetNTPParams(record); }
void CConfigUILogic::SetPasswordParams(const std::string& oldPassword, const std::string& newPassword)
{
    m_pConfigLogic->SetPasswordParams(oldPassword, newPassword);
}
void CConfigUILogic::SetServerInfoParam(const std::string& address, int32_t port)
{
    m_pConfigLogic->SetServerInfoParam(address, port);
}
void CConfigUILogic::SetVideoStandard(uint8_t standard) { m_pConfigLogic->SetVideoStandard(standard); }
void CConfigUILogic::SetPackConfigExportPath(const std::string& path) { m_pConfigLogic->SetPackConfigExportPath(path); }
void CConfigUILogic::SetPackConfigImportList(const std::vector<PackConfigItemPtr>& items)
{
    m_pConfigLogic->SetPackConfigImportList(items);
}

int CConfigUILogic::StartConfigLogin(int32_t param, int32_t type)
{
    if (m_pConfigLogic)
        m_pConfigLogic->ResetPwdRuleQuery();
    return StartConfig(param, type);
}

int CConfigUILogic::StartConfig(int32_t param, int32_t type)
{
    // Without devices nothing would ever end the run: refused, the page stays idle.
    if (m_vecConfigInfo.empty())
        return 0;
    m_nConfigStatus = 1;
    m_bStop = 0;
    m_nCurIndex = -1;
    if (type == SYSCONFIG_EXPORT_PACKCONFIG) {
        ExportPackConfig();
        return 1;
    }
    if (type == SYSCONFIG_IMPORT_PACKCONFIG) {
        ImportPackConfig();
        return 1;
    }
    if (type == SYSCONFIG_RESET_PASSWORD) {
        StartConfigReset();
        return 1;
    }
    for (size_t i = 0; i < m_vecConfigInfo.size() && static_cast<int>(i) < kWindow; ++i) {
        ++m_nCurIndex;
        const auto& device = m_vecConfigInfo[i];
        StartConfigByGroup(device, device->bBySerialNo, param, device->strDevType);
    }
    return 1;
}

void CConfigUILogic::StartConfigByGroup(const ConfigInfoPtr& device, int32_t p2p, int32_t param,
                                        const std::string& type)
{
    const int group = GetDevTypeGroup(type);
    const std::string origin = "CConfigUILogic::StartConfigByGroup";
    if (group == DEV_PAGE_GENERAL || group == DEV_PAGE_ZAL || group == DEV_PAGE_ANDROID)
        PostStartConfig(m_pConfigLogic, device, p2p, param, origin, "&CConfigLogic::Task_StartConfig");
    else if (group == DEV_PAGE_VDP)
        PostStartConfig(m_pVDPConfigLogic, device, p2p, param, origin, "&CVDPConfigLogic::Task_StartConfig");
    else if (group == DEV_PAGE_ACS)
        PostStartConfig(m_pACSConfigLogic, device, p2p, param, origin, "&CACSConfigLogic::Task_StartConfig");
}

void CConfigUILogic::ConfigNext(int32_t param)
{
    if (const ConfigInfoPtr device = NextDevice()) {
        StartConfigByGroup(device, device->bBySerialNo, param, device->strDevType);
        return;
    }
    if (!AllFinished())
        return;
    FinishConfig();
    m_nConfigStatus = 0;
}

void CConfigUILogic::ExportPackConfig()
{
    PostPackConfigRun(m_pConfigLogic, m_vecConfigInfo, m_bStop, &CConfigLogic::Task_ExportPackConfig,
                      "CConfigUILogic::ExportPackConfig", "&CConfigLogic::Task_ExportPackConfig");
}

void CConfigUILogic::ImportPackConfig()
{
    PostPackConfigRun(m_pConfigLogic, m_vecConfigInfo, m_bStop, &CConfigLogic::Task_ImportPackConfig,
                      "CConfigUILogic::ImportPackConfig", "&CConfigLogic::Task_ImportPackConfig");
}

void CConfigUILogic::MarkTree(const ConfigInfoPtr& device)
{
    if (auto page = m_pSysConfigPage.lock())
        page->SetItemResultIcon(device->hTreeItem, device->nConfigResult);
}

void CConfigUILogic::Task_Login_Ret(const std::string& ip, const std::string& mac, int32_t handle, int32_t error)
{
    const int index = FindConfigDevice(ip, mac);
    if (index < 0)
        return;
    auto& device = m_vecConfigInfo[static_cast<size_t>(index)];
    device->nLoginHandle = handle;
    if (handle > 0) {
        if (m_nConfigType == SYSCONFIG_FACE_OPERATOR)
            if (auto page = m_pSysConfigPage.lock())
                page->SetFaceImportTip(GetLangTextString(u"Start Importing, Please Wait!"));
        return;
    }
    device->bFinished = 1;
    int32_t code = 0;
    if (LoginErrorResult(error, &code)) {
        device->nConfigResult = code;
        device->firstValues.push_back(code);
    }
    MarkTree(device);
}

void CConfigUILogic::Task_Config_Ret(const std::string& ip, const std::string& mac, int32_t success, int32_t error,
                                     uint32_t detail)
{
    const int index = FindConfigDevice(ip, mac);
    if (index < 0)
        return;
    auto& device = m_vecConfigInfo[static_cast<size_t>(index)];
    // Kept for the device's details: the library's error of a worker that
    // reports it, or why a CGI command was not sent.
    device->nErrorCode = success > 0 ? 0 : static_cast<int32_t>(detail);
    if (success > 0) {
        device->nConfigResult = 1;
        device->firstValues.clear();
    } else {
        int32_t code = 0;
        if (ConfigFailureResult(m_nConfigType, error, &code))
            device->nConfigResult = code;
    }
    MarkTree(device);
}

void CConfigUILogic::Task_StartConfig_Ret(const std::string& ip, const std::string& mac, int32_t param, int32_t)
{
    const int index = FindConfigDevice(ip, mac);
    if (index < 0)
        return;
    m_vecConfigInfo[static_cast<size_t>(index)]->bFinished = 1;
    ConfigNext(param);
}

void CConfigUILogic::FinishConfig()
{
    int notOk = 0;
    for (const auto& d : m_vecConfigInfo) {
        if (!d->bFinished)
            return;
        if (d->nConfigResult != 1)
            ++notOk;
    }
    const bool allSucceeded = notOk == 0;
    const bool allFailed = notOk == static_cast<int>(m_vecConfigInfo.size());
    if (auto page = m_pSysConfigPage.lock())
        page->ShowImportResult(m_pConfigLogic->GetConfigType(), allSucceeded, allFailed);
    m_pConfigLogic->ClearFaceErrors();
    ClearGB28181Settings();
}

void CConfigUILogic::Task_PackConfig_Ret(const std::string& ip, const std::string& mac, int32_t index, int32_t count,
                                         bool listWritten)
{
    const int found = FindConfigDevice(ip, mac);
    if (found < 0)
        return;
    m_vecConfigInfo[static_cast<size_t>(found)]->bFinished = 1;
    if (index != count - 1)
        return;
    for (const auto& d : m_vecConfigInfo)
        d->bFinished = 1;
    m_nConfigStatus = 0;
    if (!listWritten)
        if (auto page = m_pSysConfigPage.lock())
            page->ShowMessage(GetLangTextString(u"Write Pack Config To Xlsx Failed."), GetLangTextString(u"Attention"));
}
