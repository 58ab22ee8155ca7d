#pragma once
// What the device list asks of the system configuration page: its rebuild
// (page 2). The tree follows the list through its notice (DeviceListFollow.h).
#include "devicelist/DeviceInfo.h"
#include <string>

class ISysConfigPage
{
public:
    virtual ~ISysConfigPage() = default;
    virtual void ClearDeviceTree() {}
    virtual void InsertDevice(const SearchDeviceRecord& record, bool conflict, int position)
    {
        (void)record; (void)conflict; (void)position;
    }
    virtual bool IsDeviceInFilter(const std::string& ip, int ipVersion, const std::string& type)
    {
        (void)ip; (void)ipVersion; (void)type;
        return true;
    }
    virtual void ExpandDeviceTree() {}
};
