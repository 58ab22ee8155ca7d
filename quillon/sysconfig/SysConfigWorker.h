#pragma once
// What the access-control and door-phone workers of the system configuration
// share (loop 3): the general worker, whose parameters they read and whose
// operations they borrow, and the run's operation.
#include <cstdint>
#include <memory>

class CConfigUILogic;
class CConfigLogic;

class CSysConfigWorker
{
public:
    CSysConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic, const std::shared_ptr<CConfigLogic>& general);
    void SetConfigType(int32_t type) { m_nConfigType = type; }

protected:
    std::weak_ptr<CConfigUILogic> m_pUILogic;
    std::weak_ptr<CConfigLogic> m_pConfigLogic;
    int32_t m_nConfigType = 0;
};
