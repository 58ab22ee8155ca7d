#pragma once
// The worker's access-controller and alarm-controller jobs (loop 3):
// access-control parameters, the system-log export, auto-registration, the
// port and registration writes, and the alarm controller's cellular network
// and modules.
#include "configsession/DevConfigRecords.h"
#include "configsession/SessionWorkerCore.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

// Access-control values of the session as a save task sees them.
struct ACS_PARAM_VALUES {
    bool bHaveAccessEvent = false; // a good "AccessControl" read is kept
    int32_t nCardNoConvert = 0;
    bool bHaveDVRIP = false;       // a good "DVRIP" read is kept
    int32_t nTcpPort = 0;
    int32_t nPortIndex = 0;
    bool bOSDP = false;
    uint8_t byBaudIndex = 0;
    int32_t nDoor = -1;
};

class CSessionAccess
{
public:
    explicit CSessionAccess(ISessionWorkerCore& core) : m_core(core) {}

    // Access controller.
    void SaveACSIntParam(int kind, ACS_PARAM_VALUES values);
    void SaveACSStrParam(int kind, std::string exportPath);
    int Task_ACSRegInfoConfig(std::shared_ptr<AUTO_REGISTER_INFO> info);
    int Task_GetACSAutoRegCaps();
    bool WriteCardNoConvert(int32_t handle, int door, int value);
    bool WriteCommParams(int32_t handle, int port, bool osdpOn, int baudIndex, int kind);
    bool ExportSystemLog(int32_t handle, const std::string& exportPath);
    bool CheckAutoRegisterSupport(int32_t handle);
    bool WriteAutoRegisterConfig(int32_t handle, const AUTO_REGISTER_INFO& info, int& error);
    bool WriteDVRIPTcpPort(int32_t handle, int port);

    // Alarm controller.
    void Task_GetZALNetWorkInfo();
    void Task_NetWorkInfoConfig(std::shared_ptr<ZAL_NETWORK_INFO> info);
    void Task_GetZALMoudleInfo(int type) { (void)type; }
    void Task_InsertMoudle(std::list<std::shared_ptr<ZAL_MOUDLE_INFO>> modules, int value);

private:
    ISessionWorkerCore& m_core;
};
