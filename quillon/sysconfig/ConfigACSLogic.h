#pragma once
// The worker of the system configuration for access controllers (loop 3).
// Parameters come from the general worker, which it also borrows for the
// operations the two share.
#include "devconfig/ConfigInfo.h"

#include <cstdint>
#include <memory>
#include <string>

class CConfigUILogic;
class CConfigLogic;

class CACSConfigLogic
{
public:
    CACSConfigLogic(const std::shared_ptr<CConfigUILogic>& uiLogic, const std::shared_ptr<CConfigLogic>& general);
    void SetConfigType(int32_t type) { m_nConfigType = type; }
    void Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue);

    void PcSync_Config(int32_t login, const std::string& ip, const std::string& mac);
    void ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue);
    void AutoReboot(int32_t login, const std::string& ip, const std::string& mac);
    void ManualReboot(int32_t login, const std::string& ip, const std::string& mac);
    void Restore(int32_t login, const std::string& ip, const std::string& mac);
    void ModifyPassword(int32_t login, const std::string& ip, const std::string& mac, const std::string& user);

private:
    std::weak_ptr<CConfigUILogic> m_pUILogic;
    std::weak_ptr<CConfigLogic> m_pConfigLogic;
    int32_t m_nConfigType = 0;
};
