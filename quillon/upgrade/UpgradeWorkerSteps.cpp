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
    DevLoginParam record{};
    record.dwSize = sizeof(record);
    SafeStrCopy(record.ip, sizeof(record.ip), task.ip);
    record.port = port;
    SafeStrCopy(record.userName, sizeof(record.userName), task.userName);
    SafeStrCopy(record.password, sizeof(record.password), task.password);
    int32_t result[3] = {0, 0, 0};
    const int32_t handle = LoginDeviceHighSecurity(&record, result, 0, p2p);
    std::memset(record.password, 0, sizeof(record.password));
    error = handle ? 0 : result[0];
    return handle;
}

bool IsAccountRefusal(int32_t error)
{
    return error == CORVA_LOGIN_ERR_PASSWORD || error == CORVA_LOGIN_ERR_LOCKED;
}

bool ReportUpgradeLogin(IUpgradeHost& host, const UpgradeTaskPtr& task, int32_t login, int32_t error)
{
    if (login) {
        host.OnLoginRet(task, login, error);
        return true;
    }
    host.LoginChangeFailMode(0, error, FAIL_STEP_NONE, task);
    if (task->failMode == FAIL_MODE_GIVE_UP) {
        SF_TRACE_LOG(2, "Task_Login_Ret Failed:%d", task->failMode.load());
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
            NetLogout(login);
        }
        return;
    }
    host.OnStartUpgradeRet(task, upgrade);

    if (!NetSendUpgradeFile(upgrade)) {
        host.LoginChangeFailMode(login, error, FAIL_STEP_SEND, task);
        if (task->failMode == FAIL_MODE_GIVE_UP) {
            host.OnSendFileRet(task, false);
            NetStopUpgrade(upgrade);
            NetLogout(login);
        }
        return;
    }
    host.LoginChangeFailMode(login, error, FAIL_STEP_NONE, task);
    host.OnSendFileRet(task, true);
}
