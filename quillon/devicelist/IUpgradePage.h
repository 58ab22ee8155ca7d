#pragma once
// What the device list asks of the firmware upgrade page.
#include "devicelist/DeviceInfo.h"
#include <string>

class IUpgradePage
{
public:
    virtual ~IUpgradePage() = default;
    // True when the page follows the device list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    virtual void ClearDeviceList() {}
    virtual void AddDeviceRecord(const DeviceInfoPtr& device) { (void)device; }
    virtual void MarkDeviceRow(const std::string& ip) { (void)ip; }
    // The page's type filter accepts the device.
    virtual bool InsertDevice(const SearchDeviceRecord& record) { (void)record; return false; }
    virtual void InsertDeviceRow(const SearchDeviceRecord& record, bool conflict, int flag)
    {
        (void)record; (void)conflict; (void)flag;
    }
    virtual void UpdateDeviceRow(const std::string& ip, const std::string& mac, const SearchDeviceRecord& record)
    {
        (void)ip; (void)mac; (void)record;
    }
    virtual void ClearListRows() {}
    // A new search drops the upgrade's records (nothing is logged out).
    virtual void ClearUpgradeTasks() {}
    virtual void RefreshDeviceList() {}
};
