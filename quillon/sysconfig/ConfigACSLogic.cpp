// In this file: CACSConfigLogic.
#include "sysconfig/ConfigACSLogic.h"

#include "corvalink/corvalink.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/SysConfigTypes.h"

#include <algorithm>
#include <cstring>

void CACSConfigLogic::Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue)
{
    auto general = m_pConfigLogic.lock();
    if (!device || !general)
        return;
    const std::string password =
        m_nConfigType == SYSCONFIG_MODIFY_PASSWORD ? std::string(general->GetOldPassword()) : device->strPassword;
    general->RunDevice(*this, m_nConfigType, "CACSConfigLogic::Task_StartConfig", *device, password, p2p, runValue,
                       [&](int32_t h, const std::string& ip, const std::string& mac) {
                           switch (m_nConfigType) {
                           case SYSCONFIG_DEFAULT_DEVICE:
                               general->SetRestoreMode(1);
                               Restore(h, ip, mac);
                               break;
                           case SYSCONFIG_DEFAULT_EXCEPT:
                               general->SetRestoreMode(2);
                               Restore(h, ip, mac);
                               break;
                           case SYSCONFIG_NTP_SAVE:
                               general->Config_NTP(h, ip, mac);
                               break;
                           case SYSCONFIG_MODIFY_PASSWORD:
                               ModifyPassword(h, ip, mac, device->strUserName);
                               break;
                           case SYSCONFIG_CGI_COMMAND:
                               // Over HTTP with the device's account; the login only frames it.
                               general->Task_StartCGIConfig(*device, 1);
                               break;
                           default:
                               // The identification certificate is not one of an access controller's.
                               if (m_nConfigType != SYSCONFIG_IMPORT_IDENTIFICATION)
                                   general->RunCertificateOperation(h, *device);
                               break;
                           }
                       });
}

void CACSConfigLogic::PcSync_Config(int32_t login, const std::string& ip, const std::string& mac)
{
    NET_DEVICE_TIME time = DeviceTimeNow();
    const int32_t result = NetSetDeviceTime(login, &time);
    const uint32_t detail = result ? 0 : NetGetLastError();
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet("CACSConfigLogic::PcSync_Config", ip, mac, result, 1, detail);
}

void CACSConfigLogic::ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue)
{
    auto general = m_pConfigLogic.lock();
    if (!general)
        return;
    int32_t result = 0;
    uint32_t detail = 0;
    if (runValue != 0) {
        NET_DEVICE_TIME time = DeviceTimeOf(general->GetManualTime());
        result = NetSetDeviceTime(login, &time);
        if (!result)
            detail = NetGetLastError();
    }
    general->PostConfigRet("CACSConfigLogic::ManualSync_Config", ip, mac, result, 1, detail);
}

void CACSConfigLogic::AutoReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet("CACSConfigLogic::AutoReboot", ip, mac,
                               WriteAutoMaintain(login, general->GetAutoRebootParams()), 1, 0);
}

void CACSConfigLogic::ManualReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    const int32_t result = NetControlDevice(login, CORVA_CONTROL_REBOOT, nullptr, 3000);
    const uint32_t detail = result ? 0 : NetGetLastError();
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet("CACSConfigLogic::ManualReboot", ip, mac, result, 1, detail);
}

void CACSConfigLogic::Restore(int32_t login, const std::string& ip, const std::string& mac)
{
    // A restored access controller is rebooted.
    RestoreByMode("CACSConfigLogic::Restore", login, ip, mac, [login](int32_t result) {
        if (!result)
            NetGetLastError();
        else if (!NetControlDevice(login, CORVA_CONTROL_REBOOT, nullptr, 3000))
            NetGetLastError();
        return result;
    });
}

void CACSConfigLogic::ModifyPassword(int32_t login, const std::string& ip, const std::string& mac,
                                     const std::string& user)
{
    auto general = m_pConfigLogic.lock();
    if (!general)
        return;
    NET_USER_INFO_EX newRecord, oldRecord;
    std::memset(&newRecord, 0, sizeof newRecord);
    std::memset(&oldRecord, 0, sizeof oldRecord);
    newRecord.dwSize = oldRecord.dwSize = sizeof newRecord;
    std::memcpy(newRecord.passWord, general->GetNewPassword(), strnlen(general->GetNewPassword(), 63));
    std::memcpy(oldRecord.passWord, general->GetOldPassword(), strnlen(general->GetOldPassword(), 63));
    std::memcpy(oldRecord.name, user.data(), std::min<size_t>(user.size(), 32));
    const int32_t result = NetOperateUserInfoEx(login, 6, &newRecord, &oldRecord, 0, 3000);
    if (!result)
        NetGetLastError();
    general->PostConfigRet("CACSConfigLogic::ModifyPassword", ip, mac, result, 1, 0);
}
