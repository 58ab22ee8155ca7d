// Settings of special-purpose devices: "AlarmBell", "EmergencyRecordForPull",
// "PhoneEventNotify", "CommSubscribe", "OilMassInfo" and the room and
// building supervision family ("IOT_InfraredDetect", "IOT_RecordHandle",
// "IOT_SnapHandle", "AirCondition", "Lighting").
#pragma once

#include <cstdint>

struct tagCFG_ALARM_BELL_INFO {
  int32_t nDelay;
  int32_t bEnable;
};

struct tagCFG_EMERGENCY_RECORD_ENTRY {
  char szName[128];
  int32_t bEnable;
  int32_t nMaxTime;
};
struct tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO {
  int32_t nCount;
  tagCFG_EMERGENCY_RECORD_ENTRY stuEntries[8];
};
static_assert(sizeof(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO) == 1092, "EmergencyRecordForPull layout");

struct tagCFG_PHONE_EVENT_NOTIFY_INFO {
  int32_t bEnable;
  int32_t nContactCount;
  char szContacts[100][32];
};
static_assert(sizeof(tagCFG_PHONE_EVENT_NOTIFY_INFO) == 3208, "PhoneEventNotify layout");

struct tagCFG_COMM_SUBSCRIBE_INFO {
  int32_t nCount;
  int32_t nReadCycle[16];
};
static_assert(sizeof(tagCFG_COMM_SUBSCRIBE_INFO) == 68, "CommSubscribe layout");

struct tagCFG_OIL_MASS_INFO {
  int32_t nTankVolume, nNotifyInterval, nLowOil, nAlarmInterval;
};

struct tagCFG_IOT_INFRARED_DETECT_INFO {
  int32_t bEnable[8];
  int32_t nDetectRadius;
};
static_assert(sizeof(tagCFG_IOT_INFRARED_DETECT_INFO) == 36, "IOT_InfraredDetect layout");
struct tagCFG_IOT_RECORD_HANDLE_INFO {
  int32_t bEnable;
  int32_t nRecordTime;
};
struct tagCFG_IOT_SNAP_HANDLE_INFO {
  int32_t bEnable;
  int32_t nSnapNum;
};

struct tagCFG_AIR_CONDITION_UNIT {
  char szDeviceID[48];
  char szName[64];
  char szBrand[64];
  int32_t nAddressCount;
  int32_t nAddresses[16];
  int32_t emState;     // 0 "Close", 1 "Open"
  int32_t nRange;
  int32_t emMode;      // 1 Auto, 2 Hot, 3 Cold, 4 Wet, 5 Wind
  int32_t emWindMode;  // 1 Stop, 2 Auto, 3 High, 4 Middle, 5 Low
};
struct tagCFG_AIR_CONDITION_INFO {
  int32_t nCount;
  tagCFG_AIR_CONDITION_UNIT stuUnits[16];
};
static_assert(sizeof(tagCFG_AIR_CONDITION_UNIT) == 260, "AirCondition unit layout");
static_assert(sizeof(tagCFG_AIR_CONDITION_INFO) == 4164, "AirCondition layout");

struct tagCFG_LIGHTING_LAMP {
  int32_t bEnable;
  int32_t nLight;
  int32_t nAngle;
};
struct tagCFG_LIGHTING_LIGHT {
  int32_t nCorrection;
  int32_t nSensitive;
  int32_t emMode;  // LightingModeNames
  int32_t nNearLightCount;
  tagCFG_LIGHTING_LAMP stuNearLights[16];
  int32_t nFarLightCount;
  tagCFG_LIGHTING_LAMP stuFarLights[16];
};
struct tagCFG_LIGHTING_INFO {
  int32_t nCount;
  tagCFG_LIGHTING_LIGHT stuLights[16];
};
static_assert(sizeof(tagCFG_LIGHTING_LIGHT) == 404, "Lighting light layout");
static_assert(sizeof(tagCFG_LIGHTING_INFO) == 6468, "Lighting layout");
