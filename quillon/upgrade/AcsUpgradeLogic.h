#pragma once
// The upgrade worker of access controllers: the steps of the camera worker,
// always started with the 32-bit progress, its trace line naming the login,
// and a stop that keeps a login waiting for a retry unless the device or the
// batch ends. Its members run on the worker loops the coordinator posts them to.
#include "upgrade/IUpgradeHost.h"
#include "upgrade/IUpgradeWorker.h"

#include <memory>

class CACSUpgradeLogic : public IUpgradeWorker
{
public:
    explicit CACSUpgradeLogic(std::weak_ptr<IUpgradeHost> host);

    void Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin) override;
    void Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t upgradeHandle, bool flag) override;

    // The device library's progress callback; the user value is the worker.
    static void BatchUpgradeCallBackFunc(int32_t loginHandle, int32_t upgradeHandle, int32_t total, int32_t sent,
                                         void* user);

private:
    std::weak_ptr<IUpgradeHost> m_host;
};
