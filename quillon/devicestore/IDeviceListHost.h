#pragma once
// The main window as the device list sees it: its count badge, busy indicator
// and messages. The pages hear of the list through its notice
// (DeviceListNotice.h, DeviceListFollow.h); the list names none of them.
#include <string>

class IDeviceListHost
{
public:
    virtual ~IDeviceListHost() = default;
    // The tool bar's count of found devices.
    virtual void SetCountBadge(int count) = 0;
    virtual void ShowBusyIndicator(bool show) = 0;
    // A module of the orderly exit has stopped (key 0: device search).
    virtual void NotifyModuleStopped(int moduleKey) = 0;
    // A modal message box over the main window, shown now (texts translated by the caller).
    virtual void ShowMessageBox(const std::u16string& text, const std::u16string& title) = 0;
    // A message box shown later by the main window (UI message 1117).
    virtual void PostMessageBox(const std::u16string& text, const std::u16string& title) = 0;
};
