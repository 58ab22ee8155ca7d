#include "upgrade/VdpUpgradeLogic.h"

#include "base/SFTraceLog.h"
#include "corvalink/CorvaUpgrade.h"
#include "upgrade/UpgradeWorkerSteps.h"
#include "session/DeviceLogin.h"

#include <json/json.h>

#include <cstring>
#include <vector>


CVDPUpgradeLogic::CVDPUpgradeLogic(std::weak_ptr<IUpgradeHost> host) : m_host(std::move(host)) {}

void CVDPUpgradeLogic::SetUpgradeSetting(const UpgradeSetting& setting)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setting = setting;
}

UpgradeSetting CVDPUpgradeLogic::GetUpgradeSetting() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_setting;
}

// Deletes the device's configuration on a login of its own; a refusal does
// not stop the upgrade.
void CVDPUpgradeLogic::ClearConfig(const CUpgradeTaskInfo& task, int32_t port) const
{
    int32_t error = 0;
    const int32_t login = LoginUpgradeDevice(task, port, false, error);
    if (!login)
        return;
    Json::Value request;
    request["method"] = "configManager.deleteFile";
    request["params"] = 0;
    request["object"] = 0;
    const std::string text = request.toStyledString();
    std::vector<char> reply(10240, 0);
    if (!NetSendJsonRequest(login, text.data(), uint32_t(text.size()), reply.data(), uint32_t(reply.size()), 0,
                            7000))
        NetGetLastError();
    LogoutDevice(login);
}

void CVDPUpgradeLogic::Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin)
{
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (!host)
        return;
    const UpgradeSetting setting = GetUpgradeSetting();
    const std::string filePath = task->filePath;
    int32_t first = task->port;
    int32_t second = task->aolPort;
    if (task->level == 1)
        std::swap(first, second);
    SetUpgradeNetworkParams(*host);
    if (first == 0)
        first = 80;

    const bool mainProgram = setting.upgradeType == VDP_UPGRADE_MAIN_PROGRAM;
    // The configuration is only ever deleted along with a main program, as
    // the dialogs offer it.
    if (setting.clearConfig && mainProgram)
        ClearConfig(*task, first);

    int32_t error = 0;
    int32_t login = 0;
    if (mainProgram)
        login = LoginUpgradeDevice(*task, kMainProgramPort, false, error);
    if (!login && !IsAccountRefusal(error))
        login = LoginUpgradeDevice(*task, first, false, error);
    if (!login && bReLogin && !IsAccountRefusal(error)) {
        login = LoginUpgradeDevice(*task, second, false, error);
    } else {
        SF_TRACE_LOG(2, "VDP_StartUpgrade  bReLogin %d, port %d, aolPort %d", bReLogin ? 1 : 0, first, second);
    }

    if (!ReportUpgradeLogin(*host, task, login, error, LastErrorRead::None, __FILE__, __LINE__)) {
        SetUpgradeNetworkParams(*host);
        return;
    }

    const int32_t upgrade =
        NetStartUpgrade(login, 1, filePath.c_str(), &CVDPUpgradeLogic::BatchVDPUpgradeCallBackFunc, this);
    SendStartedUpgrade(*host, task, login, error, upgrade);
    SetUpgradeNetworkParams(*host);
}

void CVDPUpgradeLogic::Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t upgradeHandle,
                                        bool flag)
{
    const int32_t result = NetStopUpgrade(upgradeHandle);
    std::shared_ptr<IUpgradeHost> host = m_host.lock();
    if (loginHandle != 0 && (flag || task->portSwitch == 1 || (host && host->IsStopping())))
        LogoutDevice(loginHandle);
    if (host)
        host->OnStopUpgradeRet(task, upgradeHandle, result, flag);
}

void CVDPUpgradeLogic::BatchVDPUpgradeCallBackFunc(int32_t loginHandle, int32_t, int32_t total, int32_t sent,
                                                   void* user)
{
    auto* self = static_cast<CVDPUpgradeLogic*>(user);
    if (!self)
        return;
    std::shared_ptr<IUpgradeHost> host = self->m_host.lock();
    if (!host)
        return;
    UpgradeTaskPtr task;
    if (host->CheckUpgradeProgress(loginHandle, total, sent, false, task) && task)
        host->OnProgress(task, total, sent, false);
}
