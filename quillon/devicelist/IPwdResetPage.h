#pragma once
// What the device list asks of the password-reset page.
#include "devicelist/DeviceInfo.h"
#include <string>

class IPwdResetPage
{
public:
    virtual ~IPwdResetPage() = default;
    // True when the page follows the password-reset list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    virtual void ClearDevices() {}
    // Empties the rows and resets the selection label.
    virtual void UpdateSelectCount() {}
    virtual void MarkConflictRow(const std::string& ip, const std::string& mac) { (void)ip; (void)mac; }
    virtual bool FilterDevice(const SearchDeviceRecord& record) { (void)record; return true; }
    // 1 when the page takes the device.
    virtual int AddDevice(const DeviceInfoPtr& device) { (void)device; return 1; }
    virtual void SetDeviceRow(const SearchDeviceRecord& record, bool conflict, int flag)
    {
        (void)record; (void)conflict; (void)flag;
    }
};
