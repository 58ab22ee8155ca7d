// Records of the alarm-host configurations: alarm receivers, outputs,
// keyboards and extension boxes, analog inputs.
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/alarm/SectionedLinkage.h"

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
  bool abMaxBufferSize;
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
  bool abLevel2;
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
  bool abLevel2;
  int32_t nLevel2;
  int32_t nAlarmLimitCount;  // 0..8
  float fAlarmLimits[8];
  int32_t nNotifyInterval;
  int32_t nAlarmInterval;
};
static_assert(offsetof(tagCFG_ANALOGALARM_INFO, stuEventHandler) == 104, "analog alarm layout");
static_assert(offsetof(tagCFG_ANALOGALARM_INFO, emSense) == 338432, "analog alarm layout");
static_assert(sizeof(tagCFG_ANALOGALARM_INFO) == 338560, "analog alarm layout");
