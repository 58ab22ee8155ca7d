#include "upgrade/AcsUpgradeLogic.h"

#include "base/SFTraceLog.h"
#include "corvalink/CorvaUpgrade.h"
#include "session/DeviceLogin.h"
#include "upgrade/UpgradeWorkerSteps.h"

CACSUpgradeLogic::CACSUpgradeLogic(std::weak_ptr<IUpgradeHost> host) : m_host(std::move(host)) {}

void CACSUpgradeLogic::Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    const std::string filePath = task->filePath;
    SetUpgradeNetworkParams(*host);

    const UpgradePorts ports = UpgradePortsOf(*task);
    int32_t error = 0;
    bool retried = false;
    const int32_t login = LoginOnUpgradePorts(*task, ports, bReLogin, task->isP2P != 0, error, retried);
    if (!retried)
        SF_TRACE_LOG(2, "StartUpgrade  bReLogin %d, port %d, aolPort %d,loginID: %d", bReLogin ? 1 : 0, ports.first,
                     ports.second, login);

    if (!ReportUpgradeLogin(*host, task, login, error, LastErrorRead::After, __FILE__, __LINE__)) {
        SetUpgradeNetworkParams(*host);
        return;
    }
    // A package of any size: the controllers report in 32 bits.
    const int32_t upgrade =
        NetStartUpgrade(login, 1, filePath.c_str(), &CACSUpgradeLogic::BatchUpgradeCallBackFunc, this);
    SendStartedUpgrade(*host, task, login, error, upgrade);
    SetUpgradeNetworkParams(*host);
}

void CACSUpgradeLogic::Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t upgradeHandle,
                                        bool flag)
{
    const int32_t result = NetStopUpgrade(upgradeHandle);
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    // A login waiting for a retry is kept unless the device or the batch ends.
    const bool ended = flag || task->portSwitch == 1;
    if (loginHandle != 0 && (ended || (host && host->IsStopping())))
        LogoutDevice(loginHandle);
    if (host)
        host->OnStopUpgradeRet(task, upgradeHandle, result, flag);
}

void CACSUpgradeLogic::BatchUpgradeCallBackFunc(int32_t loginHandle, int32_t, int32_t total, int32_t sent, void* user)
{
    auto* self = static_cast<CACSUpgradeLogic*>(user);
    std::shared_ptr<IUpgradeHost> host = self ? self->m_host.lock() : nullptr;
    if (!host)
        return;
    UpgradeTaskPtr task;
    if (host->CheckUpgradeProgress(loginHandle, total, sent, false, task) && task)
        host->OnProgress(task, total, sent, false);
}
