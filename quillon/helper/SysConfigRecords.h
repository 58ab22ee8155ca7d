#pragma once
// Records of the configurations the system configuration writes, laid out as
// the configuration library converts them.
#include <cstddef>
#include <cstdint>

struct CFG_AUTOMAINTAIN_RECORD
{
    int32_t dwSize; // 44
    int32_t nAutoRebootDay, nAutoRebootHour, nAutoRebootMinute;
    int32_t nAutoShutdownDay, nAutoShutdownHour, nAutoShutdownMinute;
    int32_t nAutoStartupDay, nAutoStartupHour, nAutoStartupMinute;
    int32_t bAutoRebootEnable;
};
static_assert(sizeof(CFG_AUTOMAINTAIN_RECORD) == 44, "AutoMaintain record");

struct CFG_DST_POINT_RECORD
{
    int32_t dwSize; // 28
    int32_t nYear, nMonth, nWeek, nDay, nHour, nMinute;
};

struct CFG_LOCALES_RECORD
{
    int32_t dwSize; // 104
    char szTimeFormat[32];
    int32_t bDSTEnable;
    CFG_DST_POINT_RECORD stuDstStart;
    CFG_DST_POINT_RECORD stuDstEnd;
    int32_t bWeekEnable;
    uint8_t ucWorkDay;
    uint8_t reserved[3];
};
static_assert(sizeof(CFG_LOCALES_RECORD) == 104, "Locales record");
static_assert(offsetof(CFG_LOCALES_RECORD, stuDstEnd) == 68, "Locales record");

struct CFG_NTP_SERVER_RECORD
{
    int32_t bEnable;
    char szAddress[256];
    int32_t nPort;
};

struct CFG_NTP_RECORD
{
    int32_t bEnable;
    char szAddress[256];
    int32_t nPort;
    int32_t nUpdatePeriod;
    uint32_t nTimeZone;
    char szTimeZoneDesc[128];
    int32_t nServerCount;
    CFG_NTP_SERVER_RECORD stuServers[4];
    int32_t nTolerance;
};
static_assert(sizeof(CFG_NTP_RECORD) == 1464, "NTP record");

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
