#include "sysconfig/SysConfigWorker.h"

#include "corvalink/corvalink.h"
#include "sysconfig/ConfigLogic.h"

CSysConfigWorker::CSysConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic,
                                   const std::shared_ptr<CConfigLogic>& general, const SysConfigWorkerKind& kind)
    : m_pUILogic(uiLogic)
    , m_pConfigLogic(general)
    , m_kind(kind)
{}

std::string CSysConfigWorker::Origin(const char* operation) const
{
    return std::string(m_kind.name) + "::" + operation;
}

void CSysConfigWorker::PcSync_Config(int32_t login, const std::string& ip, const std::string& mac)
{
    NET_DEVICE_TIME time = DeviceTimeNow();
    const int32_t result = NetSetDeviceTime(login, &time);
    const uint32_t error = result ? 0 : NetGetLastError();
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet(Origin("PcSync_Config").c_str(), ip, mac, result, 1, m_kind.postsErrors ? error : 0);
}

void CSysConfigWorker::ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue)
{
    auto general = m_pConfigLogic.lock();
    if (!general)
        return;
    int32_t result = 0;
    uint32_t error = 0;
    if (runValue != 0) {
        NET_DEVICE_TIME time = DeviceTimeOf(general->GetManualTime());
        result = NetSetDeviceTime(login, &time);
        if (!result)
            error = NetGetLastError();
    }
    general->PostConfigRet(Origin("ManualSync_Config").c_str(), ip, mac, result, 1, m_kind.postsErrors ? error : 0);
}

void CSysConfigWorker::AutoReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet(Origin("AutoReboot").c_str(), ip, mac,
                               WriteAutoMaintain(login, general->GetAutoRebootParams()), 1, 0);
}

void CSysConfigWorker::ManualReboot(int32_t login, const std::string& ip, const std::string& mac)
{
    const int32_t result = m_kind.reboot(login);
    const uint32_t error = result ? 0 : NetGetLastError();
    if (auto general = m_pConfigLogic.lock())
        general->PostConfigRet(Origin("ManualReboot").c_str(), ip, mac, result, 1, m_kind.postsErrors ? error : 0);
}

void CSysConfigWorker::RestoreByMode(const char* origin, int32_t login, const std::string& ip, const std::string& mac,
                                     const std::function<int32_t(int32_t result)>& afterAll)
{
    auto general = m_pConfigLogic.lock();
    if (!general)
        return;
    const int32_t mode = general->GetRestoreMode();
    int32_t result = 0;
    if (mode & 1)
        result = afterAll(RestoreAllDefaults(login, 15000));
    if (mode & 2) {
        result = RestoreKeepingNetwork(login, 10000);
        if (!result)
            NetGetLastError();
    }
    general->PostConfigRet(origin, ip, mac, result, 1, 0);
}
