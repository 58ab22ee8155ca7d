#pragma once
// What the device list asks of the device list page: its rebuild (page 0),
// its no-device picture and the details dialog. The rows follow the list
// through its notice (DeviceListFollow.h).
#include "devicelist/DeviceInfo.h"

class ISearchDevPage
{
public:
    virtual ~ISearchDevPage() = default;
    // Empties the rows before a filter pass re-inserts the matching devices.
    virtual void ResetRows() {}
    virtual bool IsDeviceMatchFilter(const SearchDeviceRecord* record) { return record != nullptr; }
    virtual void InsertDeviceRow(const SearchDeviceRecord* record, bool highlight) { (void)record; (void)highlight; }
    virtual void ShowNoDevicePicture(bool noDevice) { (void)noDevice; }
    // Shows the details dialog of device (after its details read, if any).
    virtual void ShowDeviceDetails(const DEVICE_INFO& device) { (void)device; }
};
