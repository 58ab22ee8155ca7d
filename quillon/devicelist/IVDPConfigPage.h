#pragma once
// What the device list asks of the door-phone configuration page.
#include "devicelist/DeviceInfo.h"

class IVDPConfigPage
{
public:
    virtual ~IVDPConfigPage() = default;
    // True when the page follows the device list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    virtual void ClearSearchResult() {}
    virtual void ResetSearchedList(int page) { (void)page; }
    virtual bool IsDeviceInFilter(const DeviceInfoPtr& device, int page) { (void)device; (void)page; return false; }
    virtual void InsertSearchedDevice(const DeviceInfoPtr& device, bool conflict, int page)
    {
        (void)device; (void)conflict; (void)page;
    }
};
