#pragma once
// What the device list asks of the door-phone configuration page: its rebuild
// (pages 10 to 14). The page follows the list through its notice (VDPDeviceIntake.h).
#include "devicelist/DeviceInfo.h"

class IVDPConfigPage
{
public:
    virtual ~IVDPConfigPage() = default;
    virtual void ResetSearchedList(int page) { (void)page; }
    virtual bool IsDeviceInFilter(const DeviceInfoPtr& device, int page) { (void)device; (void)page; return false; }
    virtual void InsertSearchedDevice(const DeviceInfoPtr& device, bool conflict, int page)
    {
        (void)device; (void)conflict; (void)page;
    }
};
