#pragma once
// What the device list asks of the device configuration window.
#include "devicelist/DeviceInfo.h"
#include <string>

class IDevConfigPage
{
public:
    virtual ~IDevConfigPage() = default;
    // True when the page follows the device list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    virtual void ClearDeviceTrees() {}
    virtual void ClearDeviceTree() {}
    virtual void LogoutDevice() {}
    virtual void UpdateDevicesInTrees(const DeviceInfoPtr& device, bool conflict, int position)
    {
        (void)device; (void)conflict; (void)position;
    }
    virtual void AddDevicesToTrees(const SearchDeviceRecord& record, bool conflict, int position)
    {
        (void)record; (void)conflict; (void)position;
    }
    virtual bool MatchSearchFilter(const std::string& ip, int ipVersion, const std::string& type)
    {
        (void)ip; (void)ipVersion; (void)type;
        return true;
    }
    virtual void ExpandDeviceTree() {}
};
