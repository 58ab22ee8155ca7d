#pragma once
// The door-phone upgrade options the file and type dialogs fill.
#include "helper/DevTypeHelper.h"

#include <cstdint>

// The door-phone upgrade types ("Upgrade Type:"), by their index in the list.
enum { VDP_UPGRADE_MAIN_PROGRAM = 0, VDP_UPGRADE_SCM_PROGRAM = 1 };

struct UpgradeSetting {
    int32_t deviceKind = 0; // the device group (DEV_PAGE_VDP: door phones)
    bool clearConfig = false;
    int32_t upgradeType = -1; // VDP_UPGRADE_MAIN_PROGRAM or _SCM_PROGRAM; -1 none
};
