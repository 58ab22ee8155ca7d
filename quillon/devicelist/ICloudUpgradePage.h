#pragma once
// What the device list asks of the cloud upgrade page: the devices of an
// imported list, its version checks, its hint and its rebuild (page 15). The
// found devices follow the list through its notice (DeviceListFollow.h).
#include "devicelist/DeviceInfo.h"

class ICloudUpgradePage
{
public:
    virtual ~ICloudUpgradePage() = default;
    virtual void SetStopCheckFlag(int flag) { (void)flag; }
    virtual void ShowNoDeviceHint(bool show) { (void)show; }
    virtual void AddDevice(const DeviceInfoPtr& device) { (void)device; }
    virtual bool IsDeviceMatchFilter(const SearchDeviceRecord& record) { (void)record; return false; }
    virtual void InsertCheckingDeviceRow(const SearchDeviceRecord& record, int a, int b)
    {
        (void)record; (void)a; (void)b;
    }
    virtual void CheckDeviceVersion(const DeviceInfoPtr& device) { (void)device; }
    virtual void ClearListRows() {}
    virtual void RefreshDeviceList() {}
};
