// Records of "AutoMaintain", "Locales" and "NTP". The program's system
// configuration writes them, so their layouts are the byte-level interface
// between the library and its callers: fixed sizes, no pointers.
#pragma once

#include <cstddef>
#include <cstdint>

struct tagCFG_AUTOMAINTAIN_INFO {
  int32_t dwSize;
  int32_t nAutoRebootDay, nAutoRebootHour, nAutoRebootMinute;
  int32_t nAutoShutdownDay, nAutoShutdownHour, nAutoShutdownMinute;
  int32_t nAutoStartupDay, nAutoStartupHour, nAutoStartupMinute;
  int32_t bAutoRebootEnable;
};
static_assert(sizeof(tagCFG_AUTOMAINTAIN_INFO) == 44, "AutoMaintain layout");

struct tagCFG_DST_POINT {
  int32_t dwSize;
  int32_t nYear, nMonth, nWeek, nDay, nHour, nMinute;
};
static_assert(sizeof(tagCFG_DST_POINT) == 28, "DST point layout");

struct tagCFG_LOCALES_INFO {
  int32_t dwSize;
  char szTimeFormat[32];
  int32_t bDSTEnable;
  tagCFG_DST_POINT stuDstStart;
  tagCFG_DST_POINT stuDstEnd;
  int32_t bWeekEnable;
  uint8_t ucWorkDay;
  uint8_t reserved[3];
};
static_assert(sizeof(tagCFG_LOCALES_INFO) == 104, "Locales layout");
static_assert(offsetof(tagCFG_LOCALES_INFO, stuDstEnd) == 68, "Locales layout");
static_assert(offsetof(tagCFG_LOCALES_INFO, ucWorkDay) == 100, "Locales layout");

struct tagCFG_NTP_SERVER {
  int32_t bEnable;
  char szAddress[256];
  int32_t nPort;
};
static_assert(sizeof(tagCFG_NTP_SERVER) == 264, "NTP server layout");

struct tagCFG_NTP_INFO {
  int32_t bEnable;
  char szAddress[256];
  int32_t nPort;
  int32_t nUpdatePeriod;
  uint32_t nTimeZone;
  char szTimeZoneDesc[128];
  int32_t nServerCount;
  tagCFG_NTP_SERVER stuServers[4];
  int32_t nTolerance;
};
static_assert(sizeof(tagCFG_NTP_INFO) == 1464, "NTP layout");
static_assert(offsetof(tagCFG_NTP_INFO, nTolerance) == 1460, "NTP layout");

// The names the program's pages use for them.
typedef tagCFG_AUTOMAINTAIN_INFO CFG_AUTOMAINTAIN_RECORD;
typedef tagCFG_DST_POINT CFG_DST_POINT_RECORD;
typedef tagCFG_LOCALES_INFO CFG_LOCALES_RECORD;
typedef tagCFG_NTP_SERVER CFG_NTP_SERVER_RECORD;
typedef tagCFG_NTP_INFO CFG_NTP_RECORD;
