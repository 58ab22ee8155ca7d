#include "upgrade/UpgradeLogic.h"

#include "base/SFTraceLog.h"
#include "corvalink/CorvaUpgrade.h"
#include "helper/DeviceLogin.h"
#include "helper/TextConvert.h"

#include <cstring>

namespace {
// Answers after which another port or another probe cannot help: a wrong
// password, and a locked account (further tries would keep it locked).
bool IsAccountRefusal(int32_t error)
{
    return error == CORVA_LOGIN_ERR_PASSWORD || error == CORVA_LOGIN_ERR_LOCKED;
}
} // namespace

CUpgradeLogic::CUpgradeLogic(std::weak_ptr<IUpgradeHost> host, UpgradeWorkerKind kind)
    : m_host(std::move(host)), m_kind(kind)
{
}

CUpgradeLogic::Ports CUpgradeLogic::PortsOf(const CUpgradeTaskInfo& task)
{
    Ports p = task.level == 1 ? Ports{task.aolPort, task.port} : Ports{task.port, task.aolPort};
    if (p.first == 0)
        p.first = 80;
    return p;
}

int32_t CUpgradeLogic::Login(const CUpgradeTaskInfo& task, int32_t port, int32_t& error)
{
    DevLoginParam record{};
    record.dwSize = sizeof(record);
    SafeStrCopy(record.ip, sizeof(record.ip), task.ip);
    record.port = port;
    SafeStrCopy(record.userName, sizeof(record.userName), task.userName);
    SafeStrCopy(record.password, sizeof(record.password), task.password);
    int32_t result[3] = {0, 0, 0};
    int32_t handle = LoginDeviceHighSecurity(&record, result, 0, task.isP2P != 0);
    std::memset(record.password, 0, sizeof(record.password));
    error = result[0];
    return handle;
}

void CUpgradeLogic::SetNetworkParams(const IUpgradeHost& host) const
{
    NetNetworkParam param{};
    param.waitTime = host.NetworkWaitMs();
    param.connectTime = 7000;
    NetSetNetworkParams(&param);
}

void CUpgradeLogic::Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    const std::string filePath = task->filePath;
    const bool largeFile = task->largeFile != 0 && m_kind == UpgradeWorkerKind::Camera;
    SetNetworkParams(*host);

    const Ports ports = PortsOf(*task);
    int32_t error = 0;
    int32_t login = Login(*task, ports.first, error);
    if (!login && bReLogin && !IsAccountRefusal(error)) {
        login = Login(*task, ports.second, error);
    } else if (m_kind == UpgradeWorkerKind::AccessControl) {
        SF_TRACE_LOG(2, "StartUpgrade  bReLogin %d, port %d, aolPort %d,loginID: %d", bReLogin ? 1 : 0, ports.first,
                     ports.second, login);
    } else {
        SF_TRACE_LOG(2, "StartUpgrade  bReLogin %d, port %d, aolPort %d", bReLogin ? 1 : 0, ports.first,
                     ports.second);
    }

    if (!login) {
        host->LoginChangeFailMode(0, error, FAIL_STEP_NONE, task);
        if (task->failMode == FAIL_MODE_GIVE_UP) {
            SF_TRACE_LOG(2, "Task_Login_Ret Failed:%d", task->failMode.load());
            host->OnLoginRet(task, 0, error);
        }
        SetNetworkParams(*host);
        return;
    }
    host->OnLoginRet(task, login, error);

    const int32_t upgrade = largeFile
        ? NetStartUpgradeEx(login, 1, filePath.c_str(), &CUpgradeLogic::BatchUpgradeCallBackFuncEx2, this)
        : NetStartUpgrade(login, 1, filePath.c_str(), &CUpgradeLogic::BatchUpgradeCallBackFuncEx, this);
    if (!upgrade) {
        host->LoginChangeFailMode(login, error, FAIL_STEP_START, task);
        if (task->failMode == FAIL_MODE_GIVE_UP) {
            host->OnStartUpgradeRet(task, 0);
            NetGetLastError();
            NetLogout(login);
        }
        SetNetworkParams(*host);
        return;
    }
    host->OnStartUpgradeRet(task, upgrade);

    if (!NetSendUpgradeFile(upgrade)) {
        host->LoginChangeFailMode(login, error, FAIL_STEP_SEND, task);
        if (task->failMode == FAIL_MODE_GIVE_UP) {
            host->OnSendFileRet(task, false);
            NetStopUpgrade(upgrade);
            // A device that ended must not keep its login.
            NetLogout(login);
        }
        SetNetworkParams(*host);
        return;
    }
    host->LoginChangeFailMode(login, error, FAIL_STEP_NONE, task);
    host->OnSendFileRet(task, true);
    SetNetworkParams(*host);
}

void CUpgradeLogic::DetectOnline(const UpgradeTaskPtr& task)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    const Ports ports = PortsOf(*task);
    int32_t error = 0;
    int32_t port = ports.first;
    int32_t login = Login(*task, port, error);
    if (!login && !IsAccountRefusal(error) && ports.second != 0 && ports.second != ports.first) {
        port = ports.second;
        login = Login(*task, port, error);
    }
    if (!login) {
        task->onlineCount = 0;
        // A locked account stays locked while we keep probing: stop here and
        // let the time-out end the device.
        if (error == CORVA_LOGIN_ERR_LOCKED)
            task->failMode = FAIL_MODE_GIVE_UP;
        return;
    }
    NetLogout(login);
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
    const bool ended = flag || task->portSwitch == 1 ||
                       (m_kind == UpgradeWorkerKind::Camera && task->failMode == FAIL_MODE_GIVE_UP);
    if (loginHandle != 0 && (ended || (host && host->IsStopping())))
        NetLogout(loginHandle);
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
