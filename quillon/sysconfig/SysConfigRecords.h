#pragma once
// Records of the configurations the system configuration writes, laid out as
// the configuration library converts them.
#include "tamblix/TimeRecords.h"

#include <cstdint>

// Automatic reboot plan of the page: switch, day (0 Sunday .. 6, 7 every day), hour, minute.
struct AUTO_REBOOT_PARAM
{
    int32_t nEnable = 0, nDay = 0, nHour = 0, nMinute = 0;
};

// Time of a "Manual Sync" run.
struct MANUAL_TIME_PARAM
{
    int32_t nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
};
