// Records of the access-control and door-phone configurations. Their layout
// is the byte-level interface with the program: natural 32-bit alignment,
// fields named after their JSON members.
#pragma once

#include <cstddef>
#include <cstdint>

// One section of a door's weekly schedule; `method` is the open method + 1.
struct tagCFG_ACCESS_TIMESECTION {
  int32_t nBeginHour, nBeginMin, nBeginSec;
  int32_t nEndHour, nEndMin, nEndSec;
  int32_t nMethod;
};

// "AccessControl": one door.
struct tagCFG_ACCESS_EVENT_INFO {
  char szName[128];
  int32_t emState;  // index of the door-state names; 5 for an unknown text
  int32_t emMode;   // 0 HandProtected, 1 SafeRoom, 2 Other, -1 unknown
  uint32_t nEnableMode;
  int32_t bSnapshotEnable;
  // Presence marks, in the order of the members they belong to.
  bool abMethod, abUnlockHoldInterval, abCloseTimeout, abOpenAlwaysTime, abCloseAlwaysTime, abHolidayTime,
      abBreakInAlarmEnable, abRepeatEnterAlarm, abDoorNotClosedAlarmEnable, abDuressAlarmEnable, abTimeSchedule,
      abSensorEnable, abFirstEnter, abRemoteCheck, abRemoteDetail, abHandicap, abCloseCheckSensor,
      abAutoRemoteCheck;
  int32_t emDoorOpenMethod;  // open method + 1, 0 none
  int32_t nUnlockHoldInterval;
  int32_t nCloseTimeout;
  int32_t nOpenAlwaysTimeIndex;
  int32_t nCloseAlwaysTimeIndex;
  int32_t nHolidayTimeIndex;
  int32_t bBreakInAlarmEnable;
  int32_t bRepeatEnterAlarm;
  int32_t bDoorNotClosedAlarmEnable;
  int32_t bDuressAlarmEnable;
  tagCFG_ACCESS_TIMESECTION stuDoorTimeSection[7][4];
  int32_t bSensorEnable;
  int32_t bFirstEnterEnable;
  int32_t emFirstEnterStatus;  // 1 KeepOpen, 2 Normal
  int32_t nFirstEnterTimeIndex;
  int32_t bRemoteCheck;
  int32_t nRemoteTimeOut;
  int32_t bRemoteTimeOutDoorOpen;  // 1 Open, 0 Close
  int32_t nHandicapUnlockHoldInterval;
  int32_t nHandicapCloseTimeout;
  int32_t bCloseCheckSensor;
  int32_t bAutoRemoteCheckEnable;
  int32_t nAutoRemoteCheckTime;
  int32_t bLocalControlEnable;
  int32_t bRemoteControlEnable;
  int32_t nSensorDelay;
  int32_t nHumanStatusSensitivity;
  int32_t nDetectSensitivity;
  int32_t bLockTongueEnable;
  int32_t nABLockRoute;
  int32_t nDoorNotClosedReaderAlarmTime;
  int32_t bEnable;
  char szSN[32];
  int32_t nCloseDuration;
  int32_t nUnlockReloadInterval;
  int32_t emAccessProtocol;  // 0 none, 1 Local, 2 Private, 3 Remote
  int32_t emProtocolType;    // 0..3, -1 not set
  char szUDPAddress[64];
  int32_t nUDPPort;
  uint32_t nEntranceLockChannel;
  int32_t bSnapshotUpload;
  uint32_t nSnapUploadPos;
  int32_t bCustomPasswordEnable;
  int32_t nRepeatEnterTime;
  int32_t nCardNoConvert;
  int32_t bMaliciousAccessControlEnable;
  int32_t bFakeLockedAlarmEnable;
  int32_t emReadCardState;  // 0 or 1, -1 not set
  int32_t bHelmetEnable;
};
static_assert(offsetof(tagCFG_ACCESS_EVENT_INFO, emDoorOpenMethod) == 164, "access door layout");
static_assert(offsetof(tagCFG_ACCESS_EVENT_INFO, bSensorEnable) == 988, "access door layout");
static_assert(offsetof(tagCFG_ACCESS_EVENT_INFO, szUDPAddress) == 1120, "access door layout");
static_assert(sizeof(tagCFG_ACCESS_EVENT_INFO) == 1228, "access door layout");
