#pragma once
// The upgrade worker of door phones: the camera worker's steps without P2P
// and with 32-bit progress only, the main program tried on its own port
// first, and the device's configuration optionally cleared before.
#include "upgrade/IUpgradeHost.h"
#include "upgrade/IUpgradeWorker.h"
#include "upgrade/UpgradeSetting.h"

#include <memory>
#include <mutex>

class CVDPUpgradeLogic : public IUpgradeWorker
{
public:
    // The port on which door phones take their main program.
    static constexpr int32_t kMainProgramPort = 3800;

    explicit CVDPUpgradeLogic(std::weak_ptr<IUpgradeHost> host);

    // Loop 1; the start tasks read it on the worker loops.
    void SetUpgradeSetting(const UpgradeSetting& setting);
    UpgradeSetting GetUpgradeSetting() const;

    void Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin) override;
    void Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t upgradeHandle,
                          bool flag) override;

    static void BatchVDPUpgradeCallBackFunc(int32_t loginHandle, int32_t upgradeHandle, int32_t total, int32_t sent,
                                            void* user);

private:
    void ClearConfig(const CUpgradeTaskInfo& task, int32_t port) const;

    std::weak_ptr<IUpgradeHost> m_host;
    mutable std::mutex m_mutex;
    UpgradeSetting m_setting;
};
