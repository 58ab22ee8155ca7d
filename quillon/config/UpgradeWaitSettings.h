#pragma once
// What the firmware upgrade and the cloud upgrade read of the user settings:
// the time-out of a device and the network wait of a device call, both from
// the "UIConfig" section of the settings file (CUIConfigStore).
#include <functional>

struct UpgradeWaitSettings
{
    int timeoutMinutes = 20; // "nUpdateTimeout_Minute"
    int networkWaitSec = 30; // "nUpdateWaittime_Sec"
};

// The values the settings registry holds now (CUIConfigStore::Instance).
UpgradeWaitSettings StoredUpgradeWaitSettings();

// The settings an upgrade runs with (S is UpgradeWaitSettings or grows it):
// source's when there is one, else the stored values. A network wait that is
// not positive (the settings not read yet) is the default one.
template <class S>
S CurrentUpgradeSettings(const std::function<S()>& source)
{
    S s;
    if (source)
        s = source();
    else
        static_cast<UpgradeWaitSettings&>(s) = StoredUpgradeWaitSettings();
    if (s.networkWaitSec <= 0)
        s.networkWaitSec = UpgradeWaitSettings().networkWaitSec;
    return s;
}
