#pragma once
// The upgrade worker of cameras, recorders and alarm controllers: logs in,
// starts and sends the package, carries the progress callbacks, stops one
// device's upgrade and probes waiting devices. Its members run on the worker
// loops the coordinator posts them to; it keeps no state of its own.
#include "upgrade/IUpgradeHost.h"
#include "upgrade/IUpgradeWorker.h"

#include <memory>

class CUpgradeLogic : public IUpgradeWorker
{
public:
    explicit CUpgradeLogic(std::weak_ptr<IUpgradeHost> host);

    void Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin) override;
    void DetectOnline(const UpgradeTaskPtr& task);
    void Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t upgradeHandle,
                          bool flag) override;

    // The device library's progress callbacks; the user value is the worker.
    static void BatchUpgradeCallBackFuncEx(int32_t loginHandle, int32_t upgradeHandle, int32_t total, int32_t sent,
                                           void* user);
    static void BatchUpgradeCallBackFuncEx2(int32_t loginHandle, int32_t upgradeHandle, int64_t total, int64_t sent,
                                            void* user);

private:
    void Progress(int32_t loginHandle, int64_t total, int64_t sent, bool wide);

    std::weak_ptr<IUpgradeHost> m_host;
};
