// In this file: CVDPConfigLogic.
#include "sysconfig/ConfigVDPLogic.h"

#include "corvalink/corvalink.h"
#include "sysconfig/ConfigLogic.h"
#include "sysconfig/SysConfigTypes.h"

void CVDPConfigLogic::Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue)
{
    auto general = m_pConfigLogic.lock();
    if (!device || !general)
        return;
    general->RunDevice(*this, m_nConfigType, "CVDPConfigLogic::Task_StartConfig", *device, device->strPassword, p2p,
                       runValue, [&](int32_t h, const std::string& ip, const std::string& mac) {
                           if (m_nConfigType == SYSCONFIG_DEFAULT_DEVICE) {
                               general->SetRestoreMode(1);
                               Restore(h, ip, mac);
                           } else if (m_nConfigType == SYSCONFIG_FACE_OPERATOR) {
                               general->ConfigFacePics(h, ip, mac);
                           } else if (m_nConfigType != SYSCONFIG_IMPORT_IDENTIFICATION) {
                               // Codes 14 to 18, 20 and 22 (the version query first where the
                               // general worker asks it); the page refuses them for door phones.
                               general->RunCertificateOperation(h, *device);
                           }
                       });
}

void CVDPConfigLogic::PcSync_Config(int32_t login, const std::string& ip, const std::string& mac)
{
    NET_DEVICE_TIME time = DeviceTimeNow();
    const int32_t result = NetSetDeviceTime(login, &time);
    if (!result)
        NetGetLastError();
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet("CVDPConfigLogic::PcSync_Config", ip, mac, result, 1, 0);
}

void CVDPConfigLogic::ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue)
{
    auto general = m_pConfigLogic.lock();
    if (!general)
        return;
    int32_t result = 0;
    if (runValue != 0) {
        NET_DEVICE_TIME time = DeviceTimeOf(general->GetManualTime());
        result = NetSetDeviceTime(login, &time);
        if (!result)
            NetGetLastError();
    }
    general->PostConfigRet("CVDPConfigLogic::ManualSync_Config", ip, mac, result, 1, 0);
}

void CVDPConfigLogic::AutoReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet("CVDPConfigLogic::AutoReboot", ip, mac,
                               WriteAutoMaintain(login, general->GetAutoRebootParams()), 1, 0);
}

void CVDPConfigLogic::ManualReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    const int32_t result = NetReboot(login);
    if (!result)
        NetGetLastError();
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet("CVDPConfigLogic::ManualReboot", ip, mac, result, 1, 0);
}

void CVDPConfigLogic::Restore(int32_t login, const std::string& ip, const std::string& mac)
{
    // A door station that drops its link while it restores has restored.
    RestoreByMode("CVDPConfigLogic::Restore", login, ip, mac, [](int32_t result) -> int32_t {
        if (!result && NetGetLastError() == 0x80000002u)
            return 1;
        return result;
    });
}
