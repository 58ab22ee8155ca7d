#pragma once
// The workers of the system configuration for access controllers and door
// phones (loop 3), over what they share: the general worker, whose parameters
// they read and whose operations they borrow, the run's operation, and the
// clock and reboot operations that the general worker's RunDevice hands them.
#include "configsession/ConfigInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CConfigUILogic;
class CConfigLogic;

// What sets a group's worker apart in the operations every worker serves.
struct SysConfigWorkerKind
{
    const char* name;                 // heads the origins of the worker's results
    bool postsErrors; // a failed clock write or reboot hands the library's error along (kept with the result)
    int32_t (*reboot)(int32_t login); // the reboot of a logged-in device; the library's result
};

class CSysConfigWorker
{
public:
    CSysConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic, const std::shared_ptr<CConfigLogic>& general,
                     const SysConfigWorkerKind& kind);
    virtual ~CSysConfigWorker() = default;
    void SetConfigType(int32_t type) { m_nConfigType = type; }
    // One device of a run: logs in, runs the operation, logs out.
    virtual void Task_StartConfig(ConfigInfoPtr device, int32_t p2p, int32_t runValue) = 0;

    // Operations on a logged-in device; each posts one result.
    void PcSync_Config(int32_t login, const std::string& ip, const std::string& mac);
    void ManualSync_Config(int32_t login, const std::string& ip, const std::string& mac, int32_t runValue);
    void AutoReboot(int32_t login, const std::string& ip, const std::string& mac);
    void ManualReboot(int32_t login, const std::string& ip, const std::string& mac);

protected:
    // "<name>::<operation>".
    std::string Origin(const char* operation) const;
    // The restore by the general worker's mode: every configuration (bit 0,
    // its result passed through `afterAll`), then all but the network (bit 1);
    // the last result is posted under the origin.
    void RestoreByMode(const char* origin, int32_t login, const std::string& ip, const std::string& mac,
                       const std::function<int32_t(int32_t result)>& afterAll);

    std::weak_ptr<CConfigUILogic> m_pUILogic;
    std::weak_ptr<CConfigLogic> m_pConfigLogic;
    int32_t m_nConfigType = 0;

private:
    const SysConfigWorkerKind m_kind;
};

// The workers for access controllers (ConfigACSLogic.cpp) and door phones (ConfigVDPLogic.cpp).
std::shared_ptr<CSysConfigWorker> CreateACSConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic,
                                                        const std::shared_ptr<CConfigLogic>& general);
std::shared_ptr<CSysConfigWorker> CreateVDPConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic,
                                                        const std::shared_ptr<CConfigLogic>& general);
