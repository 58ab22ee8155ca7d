#pragma once
// What the device list asks of the CGI command page.
#include "devicelist/DeviceInfo.h"
#include <string>

class ICGICommandsPage
{
public:
    virtual ~ICGICommandsPage() = default;
    // True when the page follows the device list through its notice (DeviceListNotice.h):
    // the list then makes none of the per-device calls that add, change or clear rows.
    virtual bool MirrorsDeviceList() const { return false; }
    virtual void ClearDeviceList() {}
    virtual void AddDevice(const DeviceInfoPtr& device) { (void)device; }
    virtual void MarkConflictRow(const std::string& ip) { (void)ip; }
    virtual bool IsDeviceMatchFilter(const SearchDeviceRecord& record) { (void)record; return false; }
    virtual void InsertDeviceRow(const SearchDeviceRecord& record, bool conflict, int flag)
    {
        (void)record; (void)conflict; (void)flag;
    }
    virtual void ClearListRows() {}
    virtual void RefreshDeviceList() {}
};
