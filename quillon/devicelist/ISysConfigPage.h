#pragma once
// What the device list asks of the system configuration page.
#include "devicelist/DeviceInfo.h"
#include <string>

class ISysConfigPage
{
public:
    virtual ~ISysConfigPage() = default;
    // True when the page follows the device list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    virtual void ResetDeviceTree() {}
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
