#include "upgrade/UpgradeWorkerSteps.h"

#include "base/SFTraceLog.h"
#include "corvalink/CorvaUpgrade.h"
#include "session/DeviceLogin.h"
#include "helper/TextConvert.h"

#include <cstring>

void SetUpgradeNetworkParams(const IUpgradeHost& host)
{
    NetNetworkParam param{};
    param.waitTime = host.NetworkWaitMs();
    param.connectTime = 7000;
    NetSetNetworkParams(&param);
}

int32_t LoginUpgradeDevice(const CUpgradeTaskInfo& task, int32_t port, bool p2p, int32_t& error)
{
    const DeviceAccount account{task.ip, port, task.userName, task.password, task.mac, task.deviceType};
    const DeviceLoginReply reply = LoginAccount(account, p2p);
    error = reply.error;
    return reply.handle;
}

bool IsAccountRefusal(int32_t error)
{
    return error == CORVA_LOGIN_ERR_PASSWORD || error == CORVA_LOGIN_ERR_LOCKED;
}

UpgradePorts UpgradePortsOf(const CUpgradeTaskInfo& task)
{
    UpgradePorts p = task.level == 1 ? UpgradePorts{task.aolPort, task.port} : UpgradePorts{task.port, task.aolPort};
    if (p.first == 0)
        p.first = 80;
    return p;
}

int32_t LoginOnUpgradePorts(const CUpgradeTaskInfo& task, const UpgradePorts& ports, bool bReLogin, bool p2p,
                            int32_t& error, bool& retried)
{
    int32_t login = LoginUpgradeDevice(task, ports.first, p2p, error);
    retried = !login && bReLogin && !IsAccountRefusal(error);
    if (retried)
        login = LoginUpgradeDevice(task, ports.second, p2p, error);
    return login;
}

bool ReportUpgradeLogin(IUpgradeHost& host, const UpgradeTaskPtr& task, int32_t login, int32_t error,
                        LastErrorRead lastError, const char* traceFile, int traceLine)
{
    if (login) {
        host.OnLoginRet(task, login, error);
        return true;
    }
    // The library's last error is read, not kept: a camera's worker before it
    // sorts the failure, an access controller's after, a door phone's not.
    if (lastError == LastErrorRead::Before)
        NetGetLastError();
    host.LoginChangeFailMode(0, error, FAIL_STEP_NONE, task);
    if (lastError == LastErrorRead::After)
        NetGetLastError();
    if (task->failMode == FAIL_MODE_GIVE_UP) {
        TraceLogLocation(traceFile, traceLine, 2);
        TraceLogPrint(0, "Task_Login_Ret Failed:%d", task->failMode.load());
        host.OnLoginRet(task, 0, error);
    }
    return false;
}

void SendStartedUpgrade(IUpgradeHost& host, const UpgradeTaskPtr& task, int32_t login, int32_t error,
                        int32_t upgrade)
{
    if (!upgrade) {
        host.LoginChangeFailMode(login, error, FAIL_STEP_START, task);
        if (task->failMode == FAIL_MODE_GIVE_UP) {
            host.OnStartUpgradeRet(task, 0);
            NetGetLastError();
            // A device that ended keeps no login.
            LogoutDevice(login);
        }
        return;
    }
    host.OnStartUpgradeRet(task, upgrade);

    if (!NetSendUpgradeFile(upgrade)) {
        host.LoginChangeFailMode(login, error, FAIL_STEP_SEND, task);
        if (task->failMode == FAIL_MODE_GIVE_UP) {
            host.OnSendFileRet(task, false);
            NetStopUpgrade(upgrade);
            LogoutDevice(login);
        }
        return;
    }
    host.LoginChangeFailMode(login, error, FAIL_STEP_NONE, task);
    host.OnSendFileRet(task, true);
}
