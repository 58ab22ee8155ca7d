// Records of the alarms made of a switch, a few settings of their own and an
// alarm linkage ("EventHandler"), some with a weekly schedule beside it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "convert/alarm/SectionedLinkage.h"

// A switch and the linkage.
struct tagCFG_LINKAGE_ALARM_L1 {
  int32_t bEnable;
  EventHandlerConfig stuEventHandler;
};
// A switch, one setting of its own and the linkage.
struct tagCFG_LINKAGE_ALARM_L2 {
  int32_t bEnable;
  int32_t nValue;
  EventHandlerConfig stuEventHandler;
};
static_assert(sizeof(tagCFG_LINKAGE_ALARM_L1) == 337156 && sizeof(tagCFG_LINKAGE_ALARM_L2) == 337160,
              "linkage alarm layouts");

using tagCFG_IPCONFLICT_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_NETABORT_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_STORAGENOTEXIST_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_STORAGEFAILURE_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_STORAGELOWSPACE_INFO = tagCFG_LINKAGE_ALARM_L2;  // "LowerLimit"
using tagCFG_MACCONFLICT_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_PSTNBREAKLINE_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_PARKINGCARD_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_USERLOCKALARM_INFO = EventHandlerConfig;
using tagCFG_CHASSISINTRUSION_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_EMERGENCY_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_NETMONITORABORT_INFO = tagCFG_LINKAGE_ALARM_L1;
// Storage-cluster alarms.
using tagCFG_MCSGENERALCAPACITYLOW_INFO = tagCFG_LINKAGE_ALARM_L1;
// Door and access alarms.
using tagCFG_DOORNOTCLOSED_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_BREAKIN_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_ANTIPASSBACK_INFO = tagCFG_LINKAGE_ALARM_L1;
using tagCFG_DURESS_INFO = tagCFG_LINKAGE_ALARM_L2;                  // "DelayLinkTime"
using tagCFG_MALICIOUSACCESSCONTROL_INFO = tagCFG_LINKAGE_ALARM_L2;  // "LimitedTimes"
using tagCFG_REGULATORDETECT_INFO = tagCFG_LINKAGE_ALARM_L2;         // "Senstivity"
using tagCFG_LOGINFAILUREALARM_INFO = tagCFG_LINKAGE_ALARM_L2;       // "TryLoginTimes"
using tagCFG_GPSNOTALIGNED_INFO = tagCFG_LINKAGE_ALARM_L2;           // "NotifyTimes"
using tagCFG_WIRELESSNOTCONNECTED_INFO = tagCFG_LINKAGE_ALARM_L2;    // "NotifyTimes"

struct tagCFG_RCEMERGENCYCALL_INFO {
  int32_t bEnable;
  int32_t emMode;       // 1 Keyboard, 2 WirelessControl
  int32_t emAlarmType;  // 1 Fire, 2 Duress, 3 Robber, 4 Medical
  EventHandlerConfig stuEventHandler;
};
static_assert(sizeof(tagCFG_RCEMERGENCYCALL_INFO) == 337164, "emergency call layout");

struct tagCFG_BATTERYLOWPOWERALARM_INFO {
  int32_t bEnable;
  EventHandlerConfig stuEventHandler;
  int32_t nMode;  // -1 not carried
  int32_t nPressure;
  int32_t nPercent;
  int32_t nLowSetCount;  // 0..8
  int32_t anLowSet[8];
  int32_t nNotifyTimes;
};
static_assert(sizeof(tagCFG_BATTERYLOWPOWERALARM_INFO) == 337208, "battery alarm layout");

struct tagCFG_HIGHSPEED_INFO {
  int32_t bEnable;
  int32_t nSpeedHighLine;
  int32_t nTime;
  int32_t nAlertSpeed;
  int32_t nInstantSpeed;
  EventHandlerConfig stuEventHandler;
};
struct tagCFG_LOWSPEED_INFO {
  int32_t bEnable;
  int32_t nSpeedLowLine;
  int32_t nTime;
  int32_t nSpeedMotion;
  EventHandlerConfig stuEventHandler;
};
struct tagCFG_OIL4GFLOW_INFO {
  int32_t nFlowRateMode;
  int32_t nFlowRateMax;
};
struct tagCFG_VIDEOWIDGET4GFLOW_INFO {
  int32_t bEncodeBlend;
  int32_t anRect[4];
};
static_assert(sizeof(tagCFG_HIGHSPEED_INFO) == 337172 && sizeof(tagCFG_LOWSPEED_INFO) == 337168 &&
                  sizeof(tagCFG_VIDEOWIDGET4GFLOW_INFO) == 20,
              "vehicle alarm layouts");

// Alarms with a weekly schedule beside the linkage.
struct tagCFG_NETALARM_INFO {
  int32_t nReserved;
  int32_t bEnable;
  char szName[64];
  int32_t nSensorType;  // 0 NC, other NO
  SectionedLinkage stuEventHandler;
};
struct tagCFG_LOSSDETECT_INFO {
  int32_t nReserved;
  int32_t bEnable;
  SectionedLinkage stuEventHandler;
};
struct tagCFG_BLINDDETECT_INFO {
  int32_t nReserved;
  int32_t bEnable;
  int32_t nLevel;
  SectionedLinkage stuEventHandler;
};
struct tagCFG_UNFOCUSDETECT_INFO {
  int32_t bEnable;
  int32_t nSensitivity;
  SectionedLinkage stuEventHandler;
};
struct tagCFG_DISKFLUXALARM_INFO {
  int32_t bEnable;
  uint32_t anNormal[2];
  SectionedLinkage stuEventHandler;
  uint8_t byReserved[784];
};
using tagCFG_NETFLUXALARM_INFO = tagCFG_DISKFLUXALARM_INFO;
static_assert(sizeof(tagCFG_NETALARM_INFO) == 338404 && sizeof(tagCFG_LOSSDETECT_INFO) == 338336 &&
                  sizeof(tagCFG_BLINDDETECT_INFO) == 338340 && sizeof(tagCFG_UNFOCUSDETECT_INFO) == 338336 &&
                  sizeof(tagCFG_DISKFLUXALARM_INFO) == 339124,
              "detection alarm layouts");

// Lists of their own.
struct tagCFG_KBUSERPASSWORD_SERVER {
  int32_t nUserCode;
  char szPassword[264];
};
struct tagCFG_KBUSERPASSWORD_INFO {
  int32_t nReserved;
  int32_t nServerCount;  // 0..100
  tagCFG_KBUSERPASSWORD_SERVER stuServers[100];
};
static_assert(sizeof(tagCFG_KBUSERPASSWORD_INFO) == 26808, "keyboard user layout");

struct tagCFG_TIMESPEEDLIMIT_ENTRY {
  int32_t bEnable;
  int32_t nBeginMonth, nBeginDay, nEndMonth, nEndDay;
  int32_t nDaySpeedLimit;
  int32_t nNightSpeedLimit;
  TimeSectionRecord stuDayTime;
};
struct tagCFG_TIMESPEEDLIMIT_INFO {
  int32_t nCount;  // 0..16
  tagCFG_TIMESPEEDLIMIT_ENTRY stuEntries[16];
};
struct tagCFG_VOICEALERT_ENTRY {
  int32_t nHour, nMinute;
  int32_t nInterval;
  char szText[256];
};
struct tagCFG_VOICEALERT_INFO {
  int32_t nCount;  // 0..64
  tagCFG_VOICEALERT_ENTRY stuEntries[64];
};
struct tagCFG_POWERFAULT_ENTRY {
  int32_t bEnable;
  EventHandlerConfig stuEventHandler;
  int32_t nCheckInterval;
  int32_t bEncodeBlend;
  int32_t anRect[4];
};
struct tagCFG_POWERFAULT_INFO {
  int32_t nCount;  // 0..8
  tagCFG_POWERFAULT_ENTRY stuEntries[8];
};
static_assert(sizeof(tagCFG_TIMESPEEDLIMIT_INFO) == 900 && sizeof(tagCFG_VOICEALERT_INFO) == 17156 &&
                  sizeof(tagCFG_POWERFAULT_INFO) == 2697444,
              "vehicle list layouts");

// "BurnFull".
struct tagCFG_BURNFULL_ENTRY {
  char szBurnDisk[128];  // bytes as the device sent them
  int32_t bEnable;
  uint32_t nLowerLimit;
  int32_t bBurnStop;
  SectionedLinkage stuEventHandler;
  int32_t bChangeDisk;
};
struct tagCFG_BURNFULL_INFO {
  int32_t nCount;  // 0..32
  tagCFG_BURNFULL_ENTRY stuEntries[32];
};
static_assert(sizeof(tagCFG_BURNFULL_ENTRY) == 338472 && sizeof(tagCFG_BURNFULL_INFO) == 10831108, "burn full layout");

// "FlashLight".
struct tagCFG_FLASHLIGHT_INFO {
  int32_t bEnable;
  int32_t nBrightness;
  TimeSectionRecord stuTimeSection[7][6];
};
static_assert(sizeof(tagCFG_FLASHLIGHT_INFO) == 1184, "flash light layout");

// "SnapLinkage".
struct tagCFG_SNAPLINKAGE_INFO {
  int32_t nCount;  // 0..256
  int32_t anAnalogAlarm[256];
};
static_assert(sizeof(tagCFG_SNAPLINKAGE_INFO) == 1028, "snapshot linkage layout");

// "SCADADev".
struct tagCFG_SCADADEV_INFO {
  int32_t bEnable;
  char szDevType[64];
  char szDevName[64];
  int32_t nSlot;
  int32_t nLevel;
  EventHandlerConfig stuEventHandler;
};
static_assert(sizeof(tagCFG_SCADADEV_INFO) == 337292, "SCADA device layout");

// "FetchMoneyOverTime" and "CQDTSet".
struct tagCFG_FETCHMONEYOVERTIME_INFO {
  int32_t nTimeLimit;
};
struct tagCFG_CQDTSET_INFO {
  uint32_t nMaxGoodsWeight, nMinGoodsWeight, nSelfWeight, nStandardWeight, nAlarmWeight;
  int32_t nCheckTime;
};
static_assert(sizeof(tagCFG_CQDTSET_INFO) == 24, "goods weight layout");
