#pragma once
// What the device list asks of the firmware upgrade page: its rebuild (page 3)
// and, at a new search, the end of its records. The rows follow the list
// through its notice (DeviceListFollow.h).

class IUpgradePage
{
public:
    virtual ~IUpgradePage() = default;
    virtual void ClearListRows() {}
    // A new search drops the upgrade's records (nothing is logged out).
    virtual void ClearUpgradeTasks() {}
    virtual void RefreshDeviceList() {}
};
