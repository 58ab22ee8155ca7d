#pragma once
// What the device list asks of the device configuration window: its logout
// when the list is rebuilt, and its rebuild (page 8). The trees follow the
// list through its notice (DeviceListFollow.h).
#include "devicelist/DeviceInfo.h"
#include <string>

class IDevConfigPage
{
public:
    virtual ~IDevConfigPage() = default;
    virtual void ClearDeviceTree() {}
    virtual void LogoutDevice() {}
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
