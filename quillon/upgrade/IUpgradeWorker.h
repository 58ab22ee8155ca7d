#pragma once
// One kind of device's upgrade worker, as the coordinator posts to it: the
// start of a device and its stop, each on the device's worker loop.
#include "upgrade/UpgradeTaskInfo.h"

#include <cstdint>

class IUpgradeWorker
{
public:
    virtual ~IUpgradeWorker() = default;
    virtual void Task_StartUpgrade(const UpgradeTaskPtr& task, bool bReLogin) = 0;
    // Always answers, so that a stop of the batch can count its answers down.
    virtual void Task_StopUpgrade(const UpgradeTaskPtr& task, int32_t loginHandle, int32_t upgradeHandle,
                                  bool flag) = 0;
};
