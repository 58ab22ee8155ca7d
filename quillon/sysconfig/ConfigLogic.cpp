#include "sysconfig/ConfigLogic.h"
#include "base/SFJsonText.h"

#include "base/SFFixedText.h"
#include "base/SFTime.h"
#include "batchmode/BatchModeLogic.h"
#include "security/WipeSecret.h"
#include "corvalink/corvalink.h"
#include "configsession/SessionTasks.h"
#include "session/DeviceText.h"
#include "sysconfig/ConfigLogin.h"
#include "sysconfig/ConfigUILogic.h"
#include "tamblix/tamblix.h"
#include "session/DeviceLogin.h"

#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>

namespace {

const uint32_t kConfigBuffer = 32768;

// A zeroed heap buffer, or none when it cannot be had.
std::unique_ptr<char[]> NewBuffer(size_t size)
{
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (buffer)
        std::memset(buffer.get(), 0, size);
    return buffer;
}

// A named-configuration reply that carries a configuration table.
bool HasTable(const char* reply)
{
    Json::Value root;
    if (!SF_SOFT_BASE::ParseJsonObject(reply, kConfigBuffer, root))
        return false;
    const Json::Value& params = root["params"];
    if (!params.isObject())
        return false;
    const Json::Value& table = params["table"];
    return table.isObject();
}

// Reads a named configuration into a record (size word set by the caller).
bool ReadNamed(int32_t login, const char* name, void* record, uint32_t size)
{
    auto buffer = NewBuffer(kConfigBuffer);
    if (!buffer)
        return false;
    int32_t error = 0;
    if (!NetGetNamedConfig(login, name, -1, buffer.get(), kConfigBuffer, &error, 5000))
        return false;
    if (!HasTable(buffer.get()))
        return false;
    return ParseDeviceText(name, buffer.get(), kConfigBuffer, record, size, nullptr) != 0;
}

int32_t WriteNamed(int32_t login, const char* name, void* record, uint32_t size, int32_t waitMs)
{
    auto buffer = NewBuffer(kConfigBuffer);
    if (!buffer)
        return 0;
    if (!CORVA_PacketData(name, record, size, buffer.get(), kConfigBuffer))
        return 0;
    int32_t restart = 0, error = 0;
    return NetSetNamedConfig(login, name, -1, buffer.get(), kConfigBuffer, &error, &restart, waitMs);
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Names a restore with exceptions keeps, by the exact device type.
const char* KeepList(const std::string& type)
{
    if (type == "SD")
        return "Network&&IPv6&&VideoInSensor&&Multicast&&Web&&Https&&DVRIP&&VideoStandard&&VSP_GAYS&&"
               "VSP_GAYS_SERVER&&AccessPoint&&DeviceInfo&&Telnet&&WLan&&PtzDevice&&MasterSlaveGroup&&"
               "MasterSlaveGlobal&&CalibrateMatrix&&RemoteDevice&&NetAccessPriority&&NetAccessPriorityIPv6&&"
               "_LoraConnectInfo_&&LoginRestriction&&__DigCertManager&&GeneralCertInfo&&FocusDebugParam&&"
               "DevPlaceMode&&CoordinatesSwitch";
    if (type == "Korrit-SD" || type == "Korrit-BF")
        return "Network&&IPv6&&VideoInSensor&&Multicast&&Web&&Https&&DVRIP&&VideoStandard&&VSP_GAYS&&"
               "DeviceInfo&&Telnet&&WLan&&PtzDevice&&MasterSlaveGroup&&MasterSlaveGlobal&&CalibrateMatrix&&"
               "RemoteDevice&&NetAccessPriority&&NetAccessPriorityIPv6&&_LoraConnectInfo_&&CalibratePoints&&"
               "ThermographyVideoMode&&ThermoAlgo&&VideoInFocusOptions";
    if (type == "IPC")
        return "Network&&IPv6&&VideoInSensor&&Multicast&&Web&&Https&&DVRIP&&VideoStandard&&VSP_GAYS&&"
               "DeviceInfo&&Telnet&&WLan&&PtzDevice&&MasterSlaveGroup&&MasterSlaveGlobal&&CalibrateMatrix&&"
               "RemoteDevice";
    return nullptr;
}

int32_t SendRequest(int32_t login, const Json::Value& request, int32_t waitMs)
{
    const std::string text = request.toStyledString();
    auto reply = NewBuffer(10240);
    if (!reply)
        return 0;
    return NetSendJsonRequest(login, text.c_str(), static_cast<uint32_t>(text.size()), reply.get(), 10240, 0, waitMs);
}

} // namespace

int32_t WriteAutoMaintain(int32_t login, const AUTO_REBOOT_PARAM& plan)
{
    CFG_AUTOMAINTAIN_RECORD record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    if (!ReadNamed(login, "AutoMaintain", &record, sizeof record))
        return 0;
    record.bAutoRebootEnable = plan.nEnable;
    record.nAutoRebootDay = plan.nEnable != 0 ? plan.nDay : -1;
    record.nAutoRebootHour = plan.nHour;
    record.nAutoRebootMinute = plan.nMinute;
    return WriteNamed(login, "AutoMaintain", &record, sizeof record, 3000);
}

NET_DEVICE_TIME DeviceTimeNow()
{
    const SF_SOFT_BASE::CSFTime now = SF_SOFT_BASE::CSFTime::Now();
    return NET_DEVICE_TIME{now.year, now.month, now.day, now.hour, now.minute, now.second};
}

NET_DEVICE_TIME DeviceTimeOf(const MANUAL_TIME_PARAM& t)
{
    return NET_DEVICE_TIME{t.nYear, t.nMonth, t.nDay, t.nHour, t.nMinute, t.nSecond};
}

int32_t RestoreAllDefaults(int32_t login, int32_t waitMs)
{
    NET_IN_RESTORE_DEFAULT in = {sizeof(NET_IN_RESTORE_DEFAULT)};
    NET_OUT_RESTORE_DEFAULT out = {sizeof(NET_OUT_RESTORE_DEFAULT)};
    return NetRestoreDefaultsEx(login, &in, &out, waitMs);
}

int32_t RestoreKeepingNetwork(int32_t login, int32_t waitMs)
{
    NET_IN_RESET_SYSTEM in = {sizeof(NET_IN_RESET_SYSTEM), 1};
    NET_OUT_RESET_SYSTEM out = {sizeof(NET_OUT_RESET_SYSTEM)};
    return NetResetDevice(login, &in, &out, waitMs);
}

CConfigLogic::CConfigLogic(const std::shared_ptr<CConfigUILogic>& uiLogic) : m_pUILogic(uiLogic) {}

bool CConfigLogic::Task_GetModifyPwdSpe(int32_t login)
{
    if (m_nPwdRuleQueries.fetch_add(1) > 0)
        return false;
    tagNET_IN_USER_MNG_GETCAPS in{sizeof(tagNET_IN_USER_MNG_GETCAPS)};
    tagNET_OUT_USER_MNG_GETCAPS rules;
    std::memset(&rules, 0, sizeof(rules));
    rules.dwSize = sizeof(rules);
    if (!NetQueryByCommand(login, CORVA_QUERY_USER_MNG_CAPS, &in, &rules, 5000)) {
        NetGetLastError();
        return false;
    }
    std::lock_guard<std::mutex> lock(m_pwdRulesMutex);
    m_pwdRules = rules;
    return true;
}

void CConfigLogic::Task_StartCGIConfig(const _CONFIG_INFO& device, int32_t)
{
    DEVICE_CFG_CGICMD_TEMPLATE row;
    std::memset(&row, 0, sizeof(row));
    row.nPort = device.nPort;
    CopyFixedUtf8(row.szIP, device.strIP);
    CopyFixedUtf8(row.szUserName, device.strUserName);
    CopyFixedUtf8(row.szPassword, device.strPassword);
    CopyFixedUtf8(row.szCgiCommand, m_strCgiCommand);
    std::string why;
    const int32_t sent = CBatchModeLogic::SendCgiCommand(&row, &why);
    WipeSecret(&row, sizeof(row));
    PostConfigRet("CConfigLogic::Task_StartCGIConfig", device.strIP, device.strMac, sent == 0 ? 1 : 0, 1,
                  why.empty() ? 0 : SYSCONFIG_DETAIL_PASSWORD_WITHHELD);
}

tagNET_OUT_USER_MNG_GETCAPS CConfigLogic::GetPwdRules() const
{
    std::lock_guard<std::mutex> lock(m_pwdRulesMutex);
    return m_pwdRules;
}

int32_t CConfigLogic::LoginForRun(const char* origin, const _CONFIG_INFO& device, const std::string& password,
                                  int32_t p2p)
{
    const ConfigLoginResult login = LoginConfigDevice(device, password, p2p);
    SetLoginValues(login.handle ? login.channels : 0);
    PostLoginRet(origin, device.strIP, device.strMac, login.handle, login.handle ? 0 : login.error);
    return login.handle;
}

int CConfigLogic::SetTimeParams(const MANUAL_TIME_PARAM& time)
{
    if (time.nYear < 2000 || time.nYear > 2099)
        return 0;
    m_manualTime = time;
    return 1;
}

void CConfigLogic::SetAutoRebootParams(int32_t enable, int32_t day, int32_t hour, int32_t minute)
{
    m_autoReboot.nEnable = enable;
    m_autoReboot.nDay = day;
    m_autoReboot.nHour = hour;
    m_autoReboot.nMinute = minute;
}

void CConfigLogic::SetPasswordParams(const std::string& oldPassword, const std::string& newPassword)
{
    CopyBoundedText(m_szOldPassword, sizeof m_szOldPassword, oldPassword.c_str(), FieldCode::Local, 32);
    CopyBoundedText(m_szNewPassword, sizeof m_szNewPassword, newPassword.c_str(), FieldCode::Local, 32);
}

void CConfigLogic::SetServerInfoParam(const std::string& address, int32_t port)
{
    m_strServerAddress = address;
    m_nServerPort = port;
}

const char* ResultPostSource(const char* origin)
{
    // The poster's own source: the origin names the worker that posts.
    const std::string poster(origin ? origin : "");
    if (poster.rfind("CACSConfigLogic::", 0) == 0)
        return "configacslogic";
    if (poster.rfind("CVDPConfigLogic::", 0) == 0)
        return "configvdplogic";
    return "configlogic";
}

void CConfigLogic::PostLoginRet(const char* origin, const std::string& ip, const std::string& mac, int32_t handle,
                                int32_t error)
{
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui, [ui, ip, mac, handle, error]() { ui->Task_Login_Ret(ip, mac, handle, error); },
        ResultPostSource(origin), origin, "&CConfigUILogic::Task_Login_Ret");
}

void CConfigLogic::PostConfigRet(const char* origin, const std::string& ip, const std::string& mac, int32_t success,
                                 int32_t proposed, uint32_t detail)
{
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui,
        [ui, ip, mac, success, proposed, detail]() { ui->Task_Config_Ret(ip, mac, success, proposed, detail); },
        ResultPostSource(origin), origin, "&CConfigUILogic::Task_Config_Ret");
}

void CConfigLogic::PostStartConfigRet(const char* origin, const std::string& ip, const std::string& mac,
                                      int32_t runValue)
{
    auto ui = GetUILogic();
    if (!ui)
        return;
    PostSessionTask(
        TrivaneBase::ML_MAIN, ui, [ui, ip, mac, runValue]() { ui->Task_StartConfig_Ret(ip, mac, runValue, 1); },
        ResultPostSource(origin), origin, "&CConfigUILogic::Task_StartConfig_Ret");
}

void CConfigLogic::Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue)
{
    if (!device)
        return;
    RunDevice(*this, m_nConfigType, "CConfigLogic::Task_StartConfig", *device, device->strPassword, p2p, runValue,
              [&](int32_t h, const std::string& ip, const std::string& mac) {
                  switch (m_nConfigType) {
                  case SYSCONFIG_DEFAULT_DEVICE:
                      Restore(h, ip, mac, device->strDevType);
                      break;
                  case SYSCONFIG_DEFAULT_EXCEPT:
                      Restore_Except(h, ip, mac, device->strDevType);
                      break;
                  case SYSCONFIG_NTP_SAVE:
                      Config_NTP(h, ip, mac);
                      break;
                  case SYSCONFIG_FACE_OPERATOR:
                      ConfigFacePics(h, ip, mac);
                      break;
                  default:
                      RunCertificateOperation(h, *device);
                      break;
                  }
              });
}

void CConfigLogic::PcSync_Config(int32_t login, const std::string& ip, const std::string& mac)
{
    NET_DEVICE_TIME time = DeviceTimeNow();
    const int32_t result = NetSetDevConfig(login, 8, -1, &time, sizeof time, 6000);
    if (!result)
        NetGetLastError();
    PostConfigRet("CConfigLogic::PcSync_Config", ip, mac, result, 1, 0);
}

void CConfigLogic::ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue)
{
    int32_t result = 0;
    if (runValue != 0) {
        NET_DEVICE_TIME time = DeviceTimeOf(m_manualTime);
        result = NetSetDevConfig(login, 8, -1, &time, sizeof time, 6000);
        if (!result)
            NetGetLastError();
    }
    PostConfigRet("CConfigLogic::ManualSync_Config", ip, mac, result, 1, 0);
}

void CConfigLogic::AutoReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    PostConfigRet("CConfigLogic::AutoReboot", ip, mac, WriteAutoMaintain(login, m_autoReboot), 1, 0);
}

void CConfigLogic::ManualReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    const int32_t result = NetReboot(login);
    const uint32_t error = result ? 0 : NetGetLastError();
    PostConfigRet("CConfigLogic::ManualReboot", ip, mac, result, 1, error);
}

void CConfigLogic::Restore(int32_t login, const std::string& ip, const std::string& mac, const std::string& type)
{
    bool ok = RestoreAllDefaults(login, 15000) != 0;
    if (!ok) {
        const uint32_t error = NetGetLastError();
        if (error == 0x80000002u) {
            // The device dropped its link while it restored: counted as done.
            ok = true;
        } else if (error != 0x80000019u) {
            const std::string upper = Upper(type);
            const bool recorder = upper.find("DVR") != std::string::npos || upper.find("NVR") != std::string::npos ||
                                  upper.find("VANTREL") != std::string::npos || upper.find("XVR") != std::string::npos;
            if (recorder) {
                uint32_t mask = 0xFFFFFFFFu;
                ok = NetControlDevice(login, CORVA_CONTROL_RESTORE_DEFAULT, &mask, 15000) != 0;
                if (!ok && NetGetLastError() == 0x80000002u)
                    ok = true;
            }
        }
    }
    if (ok)
        NetReboot(login);
    LogoutDevice(login);
    PostConfigRet("CConfigLogic::Restore", ip, mac, ok ? 1 : 0, 1, 0);
}

void CConfigLogic::Restore_Except(int32_t login, const std::string& ip, const std::string& mac, const std::string& type)
{
    int32_t result = 0;
    if (type.find("ZAL") != std::string::npos) {
        uint32_t mask = 0;
        result = NetControlDevice(login, CORVA_CONTROL_RESTORE_DEFAULT, &mask, 15000) == 1 ? 1 : 0;
    } else {
        result = RestoreKeepingNetwork(login, 10000);
        if (!result && type == "Ormac") {
            Json::Value request;
            request["method"] = "TrafficDeviceFunc.resetSystem";
            request["params"]["type"] = 1;
            request["object"] = 0;
            result = SendRequest(login, request, 7000);
        } else if (!result) {
            NetGetLastError();
            if (const char* list = KeepList(type)) {
                Json::Value request;
                request["method"] = "configManager.restoreExcept";
                Json::Value& names = request["params"]["names"];
                names = Json::Value(Json::arrayValue);
                const std::string text = list;
                size_t start = 0;
                for (;;) {
                    const size_t at = text.find("&&", start);
                    names.append(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
                    if (at == std::string::npos)
                        break;
                    start = at + 2;
                }
                result = SendRequest(login, request, 5000);
            }
        }
    }
    PostConfigRet("CConfigLogic::Restore_Except", ip, mac, result, 1, 0);
}

bool CConfigLogic::WriteLocalesDst(int32_t login, const std::string&, const std::string&)
{
    CFG_LOCALES_RECORD record;
    std::memset(&record, 0, sizeof record);
    record.dwSize = sizeof record;
    record.stuDstStart.dwSize = record.stuDstEnd.dwSize = sizeof(CFG_DST_POINT_RECORD);
    if (!ReadNamed(login, "Locales", &record, sizeof record))
        return false;
    record.bDSTEnable = m_dst.bDSTEnable;
    for (auto pair : {std::make_pair(&record.stuDstStart, &m_dst.stuDstStart),
                      std::make_pair(&record.stuDstEnd, &m_dst.stuDstEnd)}) {
        pair.first->nMonth = pair.second->nMonth;
        pair.first->nWeek = pair.second->nWeek;
        pair.first->nDay = pair.second->nDay;
        pair.first->nHour = pair.second->nHour;
        pair.first->nMinute = pair.second->nMinute;
    }
    return WriteNamed(login, "Locales", &record, sizeof record, 5000) != 0;
}

void CConfigLogic::Config_DST(int32_t login, const std::string& ip, const std::string& mac)
{
    PostConfigRet("CConfigLogic::Config_DST", ip, mac, WriteLocalesDst(login, ip, mac) ? 1 : 0, 1, 0);
}

bool CConfigLogic::SaveNTP(int32_t login, const std::string&, const std::string&)
{
    CFG_NTP_RECORD record;
    std::memset(&record, 0, sizeof record);
    if (!ReadNamed(login, "NTP", &record, sizeof record))
        return false;
    record = m_ntp;
    return WriteNamed(login, "NTP", &record, sizeof record, 5000) != 0;
}

void CConfigLogic::Config_NTP(int32_t login, const std::string& ip, const std::string& mac)
{
    PostConfigRet("CConfigLogic::Config_NTP", ip, mac, SaveNTP(login, ip, mac) ? 1 : 0, 1, 0);
}

void CConfigLogic::SaveServerInfo(int32_t login, const std::string& ip, const std::string& mac, const std::string&,
                                  const std::string&)
{
    NET_SERVER_INFO_CFG info;
    std::memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    if (!NetGetConfigByCommand(login, CORVA_COMMAND_SERVER_INFO, -1, &info, sizeof info, 5000, nullptr)) {
        PostConfigRet("CConfigLogic::SaveServerInfo", ip, mac, 0, SYSCONFIG_ERR_READ, 0);
        return;
    }
    CopyBoundedText(info.szAddress, sizeof info.szAddress, m_strServerAddress.c_str(), FieldCode::Utf8, 63);
    info.nPort = m_nServerPort;
    const int32_t result =
        NetSetConfigByCommand(login, CORVA_COMMAND_SERVER_INFO, -1, &info, sizeof info, 5000, nullptr, nullptr);
    PostConfigRet("CConfigLogic::SaveServerInfo", ip, mac, result, result ? 1 : SYSCONFIG_ERR_WRITE, 0);
}

void CConfigLogic::SaveVideoPN(int32_t login, const std::string& ip, const std::string& mac)
{
    const char* origin = "CConfigLogic::SaveVideoPN";
    std::unique_ptr<tagNET_PRODUCTION_DEFNITION> definition(new (std::nothrow) tagNET_PRODUCTION_DEFNITION());
    if (!definition) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_READ, 0);
        return;
    }
    definition->dwSize = sizeof *definition;
    if (!NetGetProductionDefinition(login, definition.get(), 5000)) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_READ, 0);
        return;
    }
    const int32_t wanted = m_bVideoStandard ? 1 : 2;
    const uint8_t bit = m_bVideoStandard ? 0x01 : 0x02;
    if (!(definition->byVideoStandards & bit)) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_NO_PN, 0);
        return;
    }
    NET_VIDEO_STANDARD_CFG standard = {sizeof(NET_VIDEO_STANDARD_CFG), 0};
    const int32_t read =
        NetGetConfigByCommand(login, CORVA_COMMAND_VIDEO_STANDARD, -1, &standard, sizeof standard, 5000, nullptr);
    if (!read) {
        PostConfigRet(origin, ip, mac, 0, SYSCONFIG_ERR_READ, 0);
        return;
    }
    if (standard.nStandard == wanted || (standard.nStandard != 1 && standard.nStandard != 2)) {
        PostConfigRet(origin, ip, mac, read, 1, 0);
        return;
    }
    standard.nStandard = wanted;
    const int32_t result = NetSetConfigByCommand(login, CORVA_COMMAND_VIDEO_STANDARD, -1, &standard, sizeof standard,
                                                 5000, nullptr, nullptr);
    PostConfigRet(origin, ip, mac, result, result ? 1 : SYSCONFIG_ERR_WRITE, 0);
}
