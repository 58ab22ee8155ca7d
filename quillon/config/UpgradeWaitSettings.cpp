#include "config/UpgradeWaitSettings.h"

#include "config/UIConfigStore.h"

UpgradeWaitSettings StoredUpgradeWaitSettings()
{
    const UIConfigValues values = CUIConfigStore::Instance().GetValues();
    UpgradeWaitSettings s;
    s.timeoutMinutes = values.nUpdateTimeout_Minute;
    s.networkWaitSec = values.nUpdateWaittime_Sec;
    return s;
}
