#include "sysconfig/SysConfigWorker.h"

#include "corvalink/corvalink.h"
#include "sysconfig/ConfigLogic.h"

CSysConfigWorker::CSysConfigWorker(const std::shared_ptr<CConfigUILogic>& uiLogic,
                                   const std::shared_ptr<CConfigLogic>& general)
    : m_pUILogic(uiLogic)
    , m_pConfigLogic(general)
{}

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
