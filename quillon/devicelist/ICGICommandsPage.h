#pragma once
// What the device list asks of the CGI command page: its rebuild (page 9).
// The rows themselves follow the list through its notice (DeviceListFollow.h).

class ICGICommandsPage
{
public:
    virtual ~ICGICommandsPage() = default;
    virtual void ClearListRows() {}
    virtual void RefreshDeviceList() {}
};
