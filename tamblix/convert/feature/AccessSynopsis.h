// The access-control manager's capability record, the video-synopsis rule
// and the traffic-jam state names.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

struct tagCFG_ACCESSCONTROL_CAPS {
  int32_t nAccessControlChannels;
  int32_t bAccessControlAlarmRecord;
  int32_t emCustomPasswordEncryption;  // 1: device 0, 2: device 1
  int32_t emSupportFingerPrint;        // 1 or 2
  int32_t bOnlySingleDoorAuth;
  int32_t bAsynAuth;
  int32_t bSpecialDaysSchedule;
  uint32_t nMaxSpecialDaysSchedules;
  uint32_t nMaxTimePeriodsPerDay;
  uint32_t nMaxSpecialDayGroups;
  uint32_t nMaxDaysInSpecialDayGroup;
  uint8_t reserved[128];
  int32_t bSupportMultiUserMultiTypeAuth;
  int32_t nSupportFastImport;  // 0, 1; -1 unknown
  int32_t nSupportFastCheck;   // 0, 1; -1 unknown
  int32_t bSupportCallLift;
  int32_t emSupportLiftControlTypes[32];  // 1 "Local485", 2 "LinkMainZDO", 3 "LinkLiftControlHost"
  int32_t nLiftControlTypeNum;
};
static_assert(sizeof(tagCFG_ACCESSCONTROL_CAPS) == 320, "access-control caps layout");

struct tagCFG_SYNOPSIS_TIME {
  int32_t nYear, nMonth, nDay, nHour, nMinute, nSecond;
};
struct tagCFG_SYNOPSIS_FILTER {
  uint8_t reserved[4];
  tagCFG_SYNOPSIS_TIME stuBeginTime;
  tagCFG_SYNOPSIS_TIME stuEndTime;
  char szObjectType[16];
  char szCategory[64];
  uint32_t nMainColor[16];
  uint32_t nLowerBodyColor[16];
  uint32_t nMinSizeClass;
  uint32_t nMaxSizeClass;
  uint32_t nMinSpeed;
  uint32_t nMaxSpeed;
  int32_t nMainColorNum;
  int32_t nLowerBodyColorNum;
  int32_t bPartitionLowerUpperBodyColor;
};
struct tagCFG_VIDEOSYNOPSIS_RULE {
  uint32_t dwSize;
  uint8_t byOutputType;  // 1 "VideoSummary", 2 "SynopsisVideo", 3 both
  uint8_t byDensity;
  uint8_t byEnableShowTime;
  uint8_t byEnableShowBox;
  uint8_t byEnableRecordResult;
  uint8_t byTime;
  tagCFG_SYNOPSIS_FILTER stuFilters[16];
  int32_t nFilterNum;
  char* pszDetailRule;  // caller-owned, receives the rule details as text
  int32_t nDetailRuleSize;
  int32_t bResolution;
  int32_t nResolution;
  int32_t nEnableMaximizeUsedCPU;
  int32_t nEnableSmoothBorder;
};

void ParseVideoSynopsisRule(const Json::Value& rule, tagCFG_VIDEOSYNOPSIS_RULE* record);
// "Clear" 1, "Jammed" 2, "Slowed" 3, anything else 0.
int TrafficJamStateFromName(const char* text);
