#pragma once
// What the device list asks of the device list page. Rows and devices belong
// together by the ip text (exact) and the MAC text (letter case ignored).
#include "devicelist/DeviceInfo.h"
#include <string>

class ISearchDevPage
{
public:
    virtual ~ISearchDevPage() = default;
    // True when the page follows the device list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    // Empties the rows, the search text and the sort state (search start, rebuild).
    virtual void ClearDeviceRows() {}
    // Empties the rows before a filter pass re-inserts the matching devices.
    virtual void ResetRows() {}
    virtual bool IsDeviceMatchFilter(const SearchDeviceRecord* record) { return record != nullptr; }
    virtual void InsertDeviceRow(const SearchDeviceRecord* record, bool highlight) { (void)record; (void)highlight; }
    // Rewrites the row that shows mac and ip from the new record.
    virtual void RefreshDeviceRow(std::string mac, std::string ip, const SearchDeviceRecord* record)
    {
        (void)mac; (void)ip; (void)record;
    }
    virtual void SetRowInitialized(const SearchDeviceRecord* record, bool highlight) { (void)record; (void)highlight; }
    // Colours the row that shows mac and ip (address conflicts).
    virtual void HighlightDeviceRow(std::string mac, std::string ip) { (void)mac; (void)ip; }
    virtual void ShowNoDevicePicture(bool noDevice) { (void)noDevice; }
    // Shows the details dialog of device (after its details read, if any).
    virtual void ShowDeviceDetails(const DEVICE_INFO& device) { (void)device; }
};
