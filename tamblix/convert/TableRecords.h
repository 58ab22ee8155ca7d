// Records of the table-driven configurations whose element converters live in
// the core. Integers are 32-bit little-endian, a BOOL is a 32-bit integer and
// texts are zero-terminated ANSI arrays; sizes and offsets are fixed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/DoorPhoneRecords.h"

#include "protocol/SharedJson.h"

// "LightingSchedule": the week-and-holiday schedule.
using tagCFG_LIGHTING_SCHEDULE_INFO = WeekHolidaySchedule;


// "GPSLocationVersion"
struct tagCFG_GPS_LOCATION_VERSION {
  uint32_t nVersion;
};
static_assert(sizeof(tagCFG_GPS_LOCATION_VERSION) == 4, "GPSLocationVersion layout");

// "WorkTime"
struct tagCFG_WORKTIME_INFO {
  int32_t bEnable;
  int32_t stuWorkTimeStart[3];  // hour, minute, second
  int32_t stuWorkTimeEnd[3];
  uint32_t nOutTimeStart;
  uint32_t nOutTimeEnd;
};
static_assert(sizeof(tagCFG_WORKTIME_INFO) == 36, "WorkTime layout");

// "AroudWifiSearch"
struct tagCFG_AROUDWIFISEARCH_INFO {
  int32_t bEnable;
  int32_t nPeriod;
  int32_t bOptimizNotification;
};
static_assert(sizeof(tagCFG_AROUDWIFISEARCH_INFO) == 12, "AroudWifiSearch layout");

// "GPS": up to 16 entries.
enum { GPS_MAX_ENTRIES = 16, GPS_MAX_SUPPORT_MODES = 5, GPS_MAX_PLATFORMS = 3 };
struct tagCFG_GPS_ENTRY {
  int32_t bEnable;
  int32_t nSampleInterval;
  int32_t nNotifyInterval;
  int32_t bSyncTime;
  int32_t emCurMode;  // index in the positioning-mode table
  int32_t nSupportModes;
  int32_t emSupportModes[GPS_MAX_SUPPORT_MODES];
  char szCurModule[64];
  int32_t bShowLocation;
  int32_t nSaveDays;
  int32_t nTransferPlatform;
  int32_t emTransferPlatform[GPS_MAX_PLATFORMS];  // index in the platform table
};
struct tagCFG_GPS_INFO {
  int32_t nCount;
  tagCFG_GPS_ENTRY stuGps[GPS_MAX_ENTRIES];
};
static_assert(sizeof(tagCFG_GPS_ENTRY) == 132, "GPS entry layout");
static_assert(sizeof(tagCFG_GPS_INFO) == 2116, "GPS layout");
static_assert(offsetof(tagCFG_GPS_ENTRY, szCurModule) == 44, "GPS entry layout");

bool ParseLightingScheduleElement(const Json::Value& element, tagCFG_LIGHTING_SCHEDULE_INFO* record);
bool PackLightingScheduleElement(const tagCFG_LIGHTING_SCHEDULE_INFO* record, Json::Value& element);
bool ParseZDOBasicInfoElement(const Json::Value& element, tagCFG_ZDO_BASIC_INFO* record);
bool PackZDOBasicInfoElement(const tagCFG_ZDO_BASIC_INFO* record, Json::Value& element);
bool ParseGpsLocationVersionElement(const Json::Value& element, tagCFG_GPS_LOCATION_VERSION* record);
bool PackGpsLocationVersionElement(const tagCFG_GPS_LOCATION_VERSION* record, Json::Value& element);
bool ParseWorkTimeElement(const Json::Value& element, tagCFG_WORKTIME_INFO* record);
bool PackWorkTimeElement(const tagCFG_WORKTIME_INFO* record, Json::Value& element);
bool ParseAroudWifiSearchElement(const Json::Value& element, tagCFG_AROUDWIFISEARCH_INFO* record);
bool PackAroudWifiSearchElement(const tagCFG_AROUDWIFISEARCH_INFO* record, Json::Value& element);
bool ParseGpsElement(const Json::Value& element, tagCFG_GPS_INFO* record);
bool PackGpsElement(const tagCFG_GPS_INFO* record, Json::Value& element);
