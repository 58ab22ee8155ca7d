#include "sysconfig/SysConfigWorker.h"

CSysConfigWorker::CSysConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic,
                                   const std::shared_ptr<CConfigLogic>& general)
    : m_pUILogic(uiLogic)
    , m_pConfigLogic(general)
{}
