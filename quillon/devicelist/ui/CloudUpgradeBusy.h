#pragma once
// What the device list page asks of the cloud upgrade page before it starts a
// search or changes the list: whether a check, download, upgrade or stop runs.
#include "devicelist/ui/ISearchDevHost.h"

class ICloudUpgradeBusy
{
public:
    virtual ~ICloudUpgradeBusy() = default;
    virtual bool IsCloudBusy(BusyQuestion question) const = 0;
};
