// In this file: CVDPConfigLogic.
#pragma once
// The worker of the system configuration for door-phone devices (loop 3).
// Parameters come from the general worker, which it also borrows for the
// operations the two share.
#include "configsession/ConfigInfo.h"
#include "sysconfig/SysConfigWorker.h"

#include <cstdint>
#include <string>

class CVDPConfigLogic : public CSysConfigWorker
{
public:
    using CSysConfigWorker::CSysConfigWorker;
    void Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue);

    void PcSync_Config(int32_t login, const std::string& ip, const std::string& mac);
    void ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue);
    void AutoReboot(int32_t login, const std::string& ip, const std::string& mac);
    void ManualReboot(int32_t login, const std::string& ip, const std::string& mac);
    void Restore(int32_t login, const std::string& ip, const std::string& mac);
};
