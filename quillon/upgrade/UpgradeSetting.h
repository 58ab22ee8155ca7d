#pragma once
// The door-phone upgrade options the file and type dialogs fill.
#include "helper/DevTypeHelper.h"

#include <cstdint>

struct UpgradeSetting {
    int32_t deviceKind = 0; // the device group (DEV_PAGE_VDP: door phones)
    bool clearConfig = false;
    int32_t upgradeType = -1; // 0 "Main Program", 1 "SCM Program"
};

enum { VDP_UPGRADE_MAIN_PROGRAM = 0, VDP_UPGRADE_SCM_PROGRAM = 1 };
