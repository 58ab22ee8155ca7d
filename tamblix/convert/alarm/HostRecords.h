// Records of the alarm-host configurations: alarm receivers, outputs,
// keyboards and extension boxes, analog inputs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/alarm/SectionedLinkage.h"
#include "convert/alarm/SizedEventHandler.h"
#include "protocol/RulePack.h"
#include "protocol/TimeSchedule.h"

// "AlarmServer".
struct tagCFG_ALARMSERVER_ENTRY {
  int32_t bEnable;
  char szProtocol[32];
  char szConnection[32];
  char szAddress[256];
  int32_t nPort;
  char szUserName[64];
  char szPassword[64];
  int32_t nReportWeekDay;
  int32_t nHour, nMinute, nSecond;  // "ReportTime"
  int32_t abMaxBufferSize;
  uint32_t nMaxBufferSize;
};
struct tagCFG_MULTISERVER_ENTRY {
  char szAddress[128];
  uint32_t nPort;
  uint8_t abMaxBufferSize;
  uint32_t nMaxBufferSize;
};
struct tagCFG_ALARMSERVER_INFO {
  tagCFG_ALARMSERVER_ENTRY stuMainServer;
  int32_t nBackupAlarmServerNum;  // 0..8
  tagCFG_ALARMSERVER_ENTRY stuBackupAlarmServer[8];
  int32_t nMultiServerNum;  // 0..3
  tagCFG_MULTISERVER_ENTRY stuMultiServer[3];
};
static_assert(sizeof(tagCFG_ALARMSERVER_ENTRY) == 480 && sizeof(tagCFG_MULTISERVER_ENTRY) == 140, "alarm server layout");
static_assert(sizeof(tagCFG_ALARMSERVER_INFO) == 4748, "alarm server layout");

// "PSTNAlarmServer".
struct tagCFG_PSTNALARMSERVER_ENTRY {
  char szName[128];
  char szNumber[32];
  int32_t emProtocol;  // 1 CID
  int32_t emMode;      // 1 "DTMF 5/S", 2 "DTMF 10/S"
  int32_t nTryCount;
  int32_t nDelay;
  char szAccount[32];
};
struct tagCFG_PSTNALARMSERVER_INFO {
  int32_t bEnable;
  int32_t nServerCount;  // 0..8
  tagCFG_PSTNALARMSERVER_ENTRY stuServer[8];
  int32_t emRule;
};
static_assert(sizeof(tagCFG_PSTNALARMSERVER_ENTRY) == 208 && sizeof(tagCFG_PSTNALARMSERVER_INFO) == 1676,
              "telephone alarm server layout");

// "AlarmOut" and "ExAlarmOut".
struct tagCFG_ALARMOUT_INFO {
  int32_t nReserved;
  char szChnName[64];
  char szOutputType[128];
  int32_t nOutputMode;
  int32_t nPulseDelay;
  int32_t nSlot;    // -1 none
  int32_t nLevel1;  // -1 none
  uint8_t abLevel2;
  int32_t nLevel2;  // -1 none
  int32_t emPole;   // 1 Low, 2 High
};
struct tagCFG_EXALARMOUT_INFO {
  char szChnName[64];
  int32_t nOutputMode;
};
static_assert(sizeof(tagCFG_ALARMOUT_INFO) == 224 && sizeof(tagCFG_EXALARMOUT_INFO) == 68, "alarm output layouts");

// "AlarmKeyboard" and "ExAlarmBox": serial bus devices.
struct tagCFG_ALARMKEYBOARD_INFO {
  int32_t bEnable;
  char szProtocolName[32];
  int32_t nPort;
  int32_t nAddress;
  uint8_t byDataBit;   // index of 5, 6, 7, 8
  uint8_t byStopBit;   // index of "1", "1.5", "2"
  uint8_t byParity;    // index of "None", "Odd", "Even"
  uint8_t byBaudRate;  // index of 300 .. 115200
};
using tagCFG_EXALARMBOX_INFO = tagCFG_ALARMKEYBOARD_INFO;
static_assert(sizeof(tagCFG_ALARMKEYBOARD_INFO) == 48, "keyboard layout");

// "AnalogAlarm".
struct tagCFG_ANALOGALARM_INFO {
  int32_t bEnable;
  char szChnName[64];
  float fUpperLimit;
  float fLowerLimit;
  int32_t nSensitivity;
  float fCompensation;
  float fFirstAlarmLimits[4];
  uint8_t byMode;  // one bit per alarm limit
  SectionedLinkage stuEventHandler;
  int32_t emSense;  // sensor-type index, -1 none
  char szSensorType[64];
  int32_t nSlot;
  int32_t nLevel1;
  uint8_t abLevel2;
  int32_t nLevel2;
  int32_t nAlarmLimitCount;  // 0..8
  float fAlarmLimits[8];
  int32_t nNotifyInterval;
  int32_t nAlarmInterval;
};
static_assert(offsetof(tagCFG_ANALOGALARM_INFO, stuEventHandler) == 104, "analog alarm layout");
static_assert(offsetof(tagCFG_ANALOGALARM_INFO, emSense) == 338432, "analog alarm layout");
static_assert(sizeof(tagCFG_ANALOGALARM_INFO) == 338560, "analog alarm layout");

// "Wireless": the mobile data link ("3G").
struct tagCFG_WIRELESS_INFO {
  int32_t bEnable;
  int32_t nKeepAlive;
  int32_t emAPN;  // 0 CTNET, 1 CMNET, 2 UNINET
  char szUseName[64];
  char szPassword[64];
  int32_t emDay3GFluxTactic;  // 0 ByFlux, 1 ByTime
  uint32_t nDay3GFluxUp;
  uint32_t nDay3GFluxUse;
  int32_t emDay3GFluxAction;  // 0 Nothing, 1 3GNetDown
  TimeSectionRecord stuTimeSection[7][6];
  int32_t emAuthMode;  // 0 No, 1 PAP, 2 CHAP
  char szAPN[32];
  uint32_t n3GFlux;
  int32_t em3GFluxTactic;  // 0, 1; -1 other
  uint32_t n3GFluxUp;
  int32_t emWorkMode;
  char szDailNumber[32];
  int32_t bActivate;
};
static_assert(offsetof(tagCFG_WIRELESS_INFO, emAuthMode) == 1332, "wireless layout");
static_assert(sizeof(tagCFG_WIRELESS_INFO) == 1420, "wireless layout");

// "AlarmSubSystem".
struct tagCFG_ALARMSUBSYSTEM_INFO {
  char szName[128];
  int32_t nZoneNum;  // 0..256
  int32_t anZone[256];
  int32_t nExZoneNum;
  int32_t anExZone[256];
  int32_t nDisableDelay;
  int32_t nEnableDelay;
  int32_t bIsPublic;
  int32_t nPublicSubSystemNum;
  int32_t anPublicSubSystem[256];
  AlarmOutLink stuEventHandler;
  int32_t bEnable;
};
static_assert(offsetof(tagCFG_ALARMSUBSYSTEM_INFO, stuEventHandler) == 3224, "alarm subsystem layout");
static_assert(sizeof(tagCFG_ALARMSUBSYSTEM_INFO) == 4264, "alarm subsystem layout");

// Small alarm-host settings.
struct tagCFG_SENSORSAMPLING_INFO {
  int32_t nDetectionPeriod;
  int32_t nStorageItem;
};
struct tagCFG_DEFENCEAREADELAY_INFO {
  int32_t nEnterDelay1;
  int32_t nEnterDelay2;
  int32_t nExitDelay;
};
struct tagCFG_ALARMSHIELDRULE_INFO {
  int32_t nPeriod;
  int32_t nMaxCount;
};

// Alarm capability replies.
struct tagCFG_SENSE_METHOD_SET {
  int32_t nCount;  // 0..16
  int32_t anSense[16];  // sensor-type index, -1 unknown
};
struct tagCFG_ALARMGETALARMCAPS_INFO {
  int32_t bAlarmPir;
  int32_t bFlash;
  int32_t nDefenceAreaTypeNum;
  int32_t anDefenceAreaType[8];
  int32_t nMaxDelay;
  int32_t nSupportSenseMethodNum;  // 0..32
  tagCFG_SENSE_METHOD_SET stuSupportSenseMethod[32];
  int32_t nAlarmBellCount;
  int32_t nMaxBackupAlarmServer;
  int32_t nMaxPSTNAlarmServer;
  int32_t bSupportAlarmRegion;
};
struct tagCFG_ALARMGETEXALARMCAPS_INFO {
  int32_t nAlarmIn;
  int32_t nAlarmOut;
  int32_t nMaxDelay;
  int32_t nDefenceAreaTypeNum;
  int32_t anDefenceAreaType[8];
  int32_t nSupportSenseMethodNum;  // 0..256
  tagCFG_SENSE_METHOD_SET stuSupportSenseMethod[256];
  int32_t nProtocolNum;
  int32_t anProtocol[8];  // 1 "NET_AlarmBox"
};
struct tagCFG_ALARMGETEXALARMBOXCAPS_INFO {
  int32_t nAlarmIn;
  int32_t nAlarmOut;
};
struct tagCFG_ANALOGALARMGETCAPS_INFO {
  int32_t nLocalAnalogs;
  int32_t nExAnalogs;
  int32_t nSupportSenseMethodNum;
  tagCFG_SENSE_METHOD_SET stuSupportSenseMethod[256];
};
static_assert(sizeof(tagCFG_ALARMGETALARMCAPS_INFO) == 2244 && sizeof(tagCFG_ALARMGETEXALARMCAPS_INFO) == 17496 &&
                  sizeof(tagCFG_ANALOGALARMGETCAPS_INFO) == 17420,
              "alarm capability layouts");

// "TemperatureAlarm" and "FanSpeedAlarm": size-prefixed, with the
// size-prefixed linkage.
struct tagCFG_TEMPERATUREALARM_INFO {
  uint32_t dwSize;
  int32_t bEnable;
  char szSensorName[128];
  float fNormalTempMin;
  float fNormalTempMax;
  SizedEventHandlerConfig stuEventHandler;
};
struct tagCFG_FANSPEEDALARM_INFO {
  uint32_t dwSize;
  int32_t bEnable;
  char szName[128];
  uint32_t nNormalSpeedMin;
  uint32_t nNormalSpeedMax;
  SizedEventHandlerConfig stuEventHandler;
};
static_assert(sizeof(tagCFG_TEMPERATUREALARM_INFO) == 580436 && sizeof(tagCFG_FANSPEEDALARM_INFO) == 580436,
              "temperature and fan alarm layouts");
void SizedCopyTemperatureAlarm(const void* source, void* destination);
void SizedCopyFanSpeedAlarm(const void* source, void* destination);
