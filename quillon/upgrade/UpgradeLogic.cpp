#include "upgrade/UpgradeLogic.h"

#include "base/SFTraceLog.h"
#include "corvalink/CorvaUpgrade.h"
#include "upgrade/UpgradeWorkerSteps.h"
#include "session/DeviceLogin.h"

#include <cstring>

CUpgradeLogic::CUpgradeLogic(std::weak_ptr<IUpgradeHost> host) : m_host(std::move(host)) {}

void CUpgradeLogic::Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    const std::string filePath = task->filePath;
    const bool largeFile = task->largeFile != 0;
    SetUpgradeNetworkParams(*host);

    const UpgradePorts ports = UpgradePortsOf(*task);
    int32_t error = 0;
    bool retried = false;
    const int32_t login = LoginOnUpgradePorts(*task, ports, bReLogin, task->isP2P != 0, error, retried);
    if (!retried)
        SF_TRACE_LOG(2, "StartUpgrade  bReLogin %d, port %d, aolPort %d", bReLogin ? 1 : 0, ports.first, ports.second);

    if (!ReportUpgradeLogin(*host, task, login, error, LastErrorRead::Before, __FILE__, __LINE__)) {
        SetUpgradeNetworkParams(*host);
        return;
    }

    const int32_t upgrade = largeFile
        ? NetStartUpgradeEx(login, 1, filePath.c_str(), &CUpgradeLogic::BatchUpgradeCallBackFuncEx2, this)
        : NetStartUpgrade(login, 1, filePath.c_str(), &CUpgradeLogic::BatchUpgradeCallBackFuncEx, this);
    SendStartedUpgrade(*host, task, login, error, upgrade);
    SetUpgradeNetworkParams(*host);
}

void CUpgradeLogic::DetectOnline(const UpgradeTaskPtr& task)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    const UpgradePorts ports = UpgradePortsOf(*task);
    int32_t error = 0;
    int32_t port = ports.first;
    int32_t login = LoginUpgradeDevice(*task, port, task->isP2P != 0, error);
    if (!login && !IsAccountRefusal(error) && ports.second != 0 && ports.second != ports.first) {
        port = ports.second;
        login = LoginUpgradeDevice(*task, port, task->isP2P != 0, error);
    }
    if (!login) {
        task->onlineCount = 0;
        // The device answers but refuses the account: no wait makes it take
        // it, and more tries would lock it. The device ends with that refusal.
        if (IsAccountRefusal(error) || error == CORVA_LOGIN_ERR_USER) {
            task->failMode = FAIL_MODE_GIVE_UP;
            host->OnProbeRefused(task, error);
        }
        return;
    }
    LogoutDevice(login);
    if (++task->onlineCount < host->OnlineConfirmCount())
        return;
    SF_TRACE_LOG(2, "RetryUpgrade login_port %d, mode %d, login_id %d ", port, task->failMode.load(),
                 task->loginHandle.load());
    task->onlineCount = 0;
    host->OnRetryUpgrade(task);
}

void CUpgradeLogic::Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t upgradeHandle,
                                     bool flag)
{
    const int32_t result = NetStopUpgrade(upgradeHandle);
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    // flag: a result or a time-out has ended the device, which keeps no login
    // whatever its fields say by the time this runs.
    const bool ended = flag || task->portSwitch == 1 || task->failMode == FAIL_MODE_GIVE_UP;
    if (loginHandle != 0 && (ended || (host && host->IsStopping())))
        LogoutDevice(loginHandle);
    // Every stop is answered: the batch's stop counts its answers down.
    if (host)
        host->OnStopUpgradeRet(task, upgradeHandle, result, flag);
}

void CUpgradeLogic::Progress(int32_t loginHandle, int64_t total, int64_t sent, bool wide)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    UpgradeTaskPtr task;
    if (host->CheckUpgradeProgress(loginHandle, total, sent, wide, task) && task)
        host->OnProgress(task, total, sent, wide);
}

void CUpgradeLogic::BatchUpgradeCallBackFuncEx(int32_t loginHandle, int32_t, int32_t total, int32_t sent, void* user)
{
    if (user)
        static_cast<CUpgradeLogic*>(user)->Progress(loginHandle, total, sent, false);
}

void CUpgradeLogic::BatchUpgradeCallBackFuncEx2(int32_t loginHandle, int32_t, int64_t total, int64_t sent, void* user)
{
    if (user)
        static_cast<CUpgradeLogic*>(user)->Progress(loginHandle, total, sent, true);
}
