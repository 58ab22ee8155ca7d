#pragma once
// What the access-control and door-phone workers of the system configuration
// share (loop 3): the general worker, whose parameters they read and whose
// operations they borrow, and the run's operation.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CConfigUILogic;
class CConfigLogic;

class CSysConfigWorker
{
public:
    CSysConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic, const std::shared_ptr<CConfigLogic>& general);
    void SetConfigType(int32_t type) { m_nConfigType = type; }

protected:
    // The restore by the general worker's mode: every configuration (bit 0,
    // its result passed through `afterAll`), then all but the network (bit 1);
    // the last result is posted under the origin.
    void RestoreByMode(const char* origin, int32_t login, const std::string& ip, const std::string& mac,
                       const std::function<int32_t(int32_t result)>& afterAll);

    std::weak_ptr<CConfigUILogic> m_pUILogic;
    std::weak_ptr<CConfigLogic> m_pConfigLogic;
    int32_t m_nConfigType = 0;
};
