#pragma once
// A main window that shows the device list nothing: no badge, no busy
// indicator, no messages (for tests of pages that follow the list).
#include "devicestore/IDeviceListHost.h"

struct SilentDeviceListHost : IDeviceListHost
{
    void SetCountBadge(int) override {}
    void ShowBusyIndicator(bool) override {}
    void NotifyModuleStopped(int) override {}
    void ShowMessageBox(const std::u16string&, const std::u16string&) override {}
    void PostMessageBox(const std::u16string&, const std::u16string&) override {}
};
