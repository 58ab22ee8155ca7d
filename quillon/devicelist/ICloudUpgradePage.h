#pragma once
// What the device list asks of the cloud upgrade page.
#include "devicelist/DeviceInfo.h"

class ICloudUpgradePage
{
public:
    virtual ~ICloudUpgradePage() = default;
    // True when the page follows the device list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    virtual void ClearDeviceList() {}
    virtual void SetStopCheckFlag(int flag) { (void)flag; }
    virtual void ShowNoDeviceHint(bool show) { (void)show; }
    virtual void AddDevice(const DeviceInfoPtr& device) { (void)device; }
    virtual bool IsDeviceMatchFilter(const SearchDeviceRecord& record) { (void)record; return false; }
    virtual void InsertDeviceRow(const SearchDeviceRecord& record, bool conflict, int flag)
    {
        (void)record; (void)conflict; (void)flag;
    }
    virtual void InsertCheckingDeviceRow(const SearchDeviceRecord& record, int a, int b)
    {
        (void)record; (void)a; (void)b;
    }
    virtual void CheckDeviceVersion(const DeviceInfoPtr& device) { (void)device; }
    virtual void ClearListRows() {}
    virtual void RefreshDeviceList() {}
};
