#pragma once
// What the device list asks of the password-reset page: its rebuild (page 6).
// The rows follow the password-reset list through its notice (DeviceListFollow.h).
#include "devicelist/DeviceInfo.h"

class IPwdResetPage
{
public:
    virtual ~IPwdResetPage() = default;
    // Empties the rows and resets the selection label.
    virtual void UpdateSelectCount() {}
    virtual bool FilterDevice(const SearchDeviceRecord& record) { (void)record; return true; }
    // 1 when the page takes the device.
    virtual int AddDevice(const DeviceInfoPtr& device) { (void)device; return 1; }
    virtual void SetDeviceRow(const SearchDeviceRecord& record, bool conflict, int flag)
    {
        (void)record; (void)conflict; (void)flag;
    }
};
