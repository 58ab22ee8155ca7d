// Records of the access-control and door-phone configurations. Their layout
// is the byte-level interface with the program: natural 32-bit alignment,
// fields named after their JSON members.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/TimeSchedule.h"

// One section of a door's weekly schedule; `method` is the open method + 1.
struct tagCFG_ACCESS_TIMESECTION {
  // Seven 32-bit integers make 28 bytes, so the door record's 7 x 4 grid takes 784 bytes. A member
  // added here would shift the fields behind that grid and stop the build at the layout checks.
  int32_t nBeginHour, nBeginMin, nBeginSec;
  int32_t nEndHour, nEndMin, nEndSec;
  int32_t nMethod;
};

// "AccessControl": one door.
struct tagCFG_ACCESS_EVENT_INFO {
  // The text buffers in these records are fixed arrays inside the record, so their lengths are
  // part of the layout: a longer name would move emState and what follows it.
  char szName[128];
  int32_t emState;  // index of the door-state names; 5 for an unknown text
  int32_t emMode;   // 0 HandProtected, 1 SafeRoom, 2 Other, -1 unknown
  uint32_t nEnableMode;
  int32_t bSnapshotEnable;
  // Presence marks (0 or 1), in the order of the members they belong to.
  uint8_t abMethod, abUnlockHoldInterval, abCloseTimeout, abOpenAlwaysTime, abCloseAlwaysTime, abHolidayTime,
      abBreakInAlarmEnable, abRepeatEnterAlarm, abDoorNotClosedAlarmEnable, abDuressAlarmEnable, abTimeSchedule,
      abSensorEnable, abFirstEnter, abRemoteCheck, abRemoteDetail, abHandicap, abCloseCheckSensor,
      abAutoRemoteCheck;
  // The 18 one-byte marks start at offset 144 and end at 162; alignment adds two bytes, which puts
  // this field at 164. Up to two more marks would fit in that gap without moving it, a third would
  // not.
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
  // Indexed by day, then by section. It runs from offset 204 to 988, where bSensorEnable begins.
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
  // Here 0 is a real value, so -1 is what tells an unset field from the first choice; a zeroed
  // record does not mean unset. emReadCardState follows the same rule.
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
// These checks pin one field behind each stretch where a slip is likely: the byte marks, the
// section grid and the serial number text. The size check then covers the tail, so a changed
// member fails the build instead of shifting data silently.
static_assert(offsetof(tagCFG_ACCESS_EVENT_INFO, emDoorOpenMethod) == 164, "access door layout");
static_assert(offsetof(tagCFG_ACCESS_EVENT_INFO, bSensorEnable) == 988, "access door layout");
static_assert(offsetof(tagCFG_ACCESS_EVENT_INFO, szUDPAddress) == 1120, "access door layout");
static_assert(sizeof(tagCFG_ACCESS_EVENT_INFO) == 1228, "access door layout");

// "AccessControlGeneral".
struct tagCFG_ABLOCK_GROUP {
  // With the eight door numbers a group takes 36 bytes, and the eight groups of the general record
  // take 288, from offset 1624 to 1912.
  int32_t nDoor;  // 0..8
  int32_t anDoor[8];
};
struct tagCFG_ACCESS_VOICE {
  // The field is unsigned, so the -1 is held as 4294967295; compare it with that value or cast it
  // first, since a test for less than zero never holds.
  uint32_t nVoiceID;  // -1 when the reply lacks it
  char szVoiceName[128];
  char szFileName[128];
  int32_t emAsgSetVoiceDirection;  // JSON value + 1, 0 not set
  // The reserve brings one voice to 1284 bytes. A new member has to be taken out of it, because
  // sixteen voices lie in a row in the general record and growth would count sixteen times.
  uint8_t byReserved[1020];
};
static_assert(sizeof(tagCFG_ACCESS_VOICE) == 1284, "access voice layout");
struct tagCFG_ACCESSCONTROLGENERAL_INFO {
  char szOpenDoorAudioPath[256];
  char szCloseDoorAudioPath[256];
  char szInUsedAuidoPath[256];
  char szNotInUsedAuidoPath[256];
  char szNotClosedAuidoPath[256];
  char szWaitingAudioPath[256];
  int32_t nUnlockReloadTime;
  int32_t nUnlockHoldTime;
  // Three marks and byPadding fill exactly four bytes, from 1544 to 1548. The password text behind
  // them has no alignment of its own, so the padding byte is what keeps it at 1548.
  uint8_t abProjectPassword, abAccessProperty, abABLock;
  uint8_t byPadding;
  char szProjectPassword[64];
  int32_t emAccessProperty;  // 1 bidirect, 2 unidirect
  int32_t bABLockEnable;
  int32_t nABLockGroups;  // 0..8
  tagCFG_ABLOCK_GROUP stuABLockGroups[8];
  char szDuressPassword[64];
  int32_t bDuressEnable;
  int32_t bCustomPasswordEnable;
  char szCommonPassword[64];
  uint32_t nPeakTimeSection;
  int32_t bPeakState;
  uint32_t nRemoteAuthTimeOut;
  // One byte per entry, 64 in all, so the count behind it stays on a 32-bit boundary at offset
  // 2124.
  uint8_t byPublicFloor[64];
  int32_t nPublicFloorCount;  // 0..64
  // "AccessControlASG"; -1 marks a ranged value as not set.
  int32_t emPassMode;
  uint32_t nOpenDoorSpeed, nPassTimeOut, nCloseDelayTime, nSecurityLevel;
  int32_t bSecondOpenEnable, bMemoryModeEnable;
  int32_t emCollisionMode;
  uint32_t nVolumeLevel;
  int32_t emDirectionAfterPowerOff, emWorkMode, emStartUpMode;
  int32_t nMasterWingAngleAdjust, nSlaveWingAngleAdjust;
  int32_t emGateType, emChannelWidth;
  uint32_t nSecondOpenTimeSec, nMemoryModeTimeSec, nWorkModeTimeSec;
  int32_t bClearPassNum;
  // The 112 reserved bytes lie between bClearPassNum and the voice fields, so a new gate setting
  // can take space here without moving nCurrentVoiceID from offset 2320.
  uint8_t byReservedASG[112];
  uint32_t nCurrentVoiceID;
  tagCFG_ACCESS_VOICE stuVoiceList[16];
  int32_t nVoiceCount;  // 0..16
  uint8_t byReservedVoice[1024];
  int32_t emSensorType;  // 0 or 1, -1 not set
  uint8_t byReserved[1024];
};
static_assert(offsetof(tagCFG_ACCESSCONTROLGENERAL_INFO, szProjectPassword) == 1548, "access general layout");
static_assert(offsetof(tagCFG_ACCESSCONTROLGENERAL_INFO, szDuressPassword) == 1912, "access general layout");
static_assert(offsetof(tagCFG_ACCESSCONTROLGENERAL_INFO, emPassMode) == 2128, "access general layout");
static_assert(offsetof(tagCFG_ACCESSCONTROLGENERAL_INFO, bClearPassNum) == 2204, "access general layout");
static_assert(offsetof(tagCFG_ACCESSCONTROLGENERAL_INFO, nVoiceCount) == 22868, "access general layout");
static_assert(offsetof(tagCFG_ACCESSCONTROLGENERAL_INFO, emSensorType) == 23896, "access general layout");
static_assert(sizeof(tagCFG_ACCESSCONTROLGENERAL_INFO) == 24924, "access general layout");

// "AccessTimeSchedule" and "AccessDoorStatus": weekly grids of 7 days x 4 sections.
struct tagCFG_ACCESSTIMESCHEDULE_INFO {
  // The check on nConsumptionStrategyNums also fixes the size of TimeSectionRecord, which is
  // declared elsewhere: 1028 less 4, 128 and 112 leaves 784 bytes for 28 sections, or 28 bytes
  // each.
  TimeSectionRecord stuTime[7][4];
  int32_t bEnable;
  char szName[128];
  int32_t nConsumptionTimes[7][4];
  int32_t nConsumptionStrategyNums;  // 0..42
  // Each strategy has a slot of 34 bytes, the same bound the reader and writer in Schedules.cpp
  // pass, so a change here has to be made there too.
  char szConsumptionStrategy[42][34];
};
static_assert(offsetof(tagCFG_ACCESSTIMESCHEDULE_INFO, nConsumptionStrategyNums) == 1028, "time schedule layout");
static_assert(sizeof(tagCFG_ACCESSTIMESCHEDULE_INFO) == 2460, "time schedule layout");
struct tagCFG_ACCESSDOORSTATUS_INFO {
  uint32_t nDoorStatus[7][4];
};
static_assert(sizeof(tagCFG_ACCESSDOORSTATUS_INFO) == 112, "door status layout");

// "OpenDoorGroup": details are kept in the record or, with bExternal set, in
// the caller's array.
struct tagCFG_OPENDOOR_DETAIL {
  char szUserID[32];
  int32_t emMethod;  // open-method index
  // Number of entries in use in emMethodEx; slots behind it are not touched by the parser and may
  // hold older values.
  int32_t nMethodExNum;  // 0..4
  int32_t emMethodEx[4];
};
static_assert(sizeof(tagCFG_OPENDOOR_DETAIL) == 56, "open-door detail layout");
struct tagCFG_OPENDOORGROUP_GROUP {
  int32_t nCount;
  int32_t nDetailNum;
  tagCFG_OPENDOOR_DETAIL stuDetail[64];
  // The caller sets this, nMaxExternal and pstuExternal before parsing too, because the parser
  // reads them to choose where the details go. Only the value 1 selects the caller's array.
  int32_t bExternal;
  uint32_t nMaxExternal;
  // The caller owns this array; the converter neither allocates nor frees it. nMaxExternal counts
  // details, not bytes.
  tagCFG_OPENDOOR_DETAIL* pstuExternal;
};
struct tagCFG_OPENDOORGROUP_INFO {
  int32_t nGroup;  // 0..4
  tagCFG_OPENDOORGROUP_GROUP stuGroup[4];
};
static_assert(offsetof(tagCFG_OPENDOORGROUP_GROUP, bExternal) == 3592, "open-door group layout");
// The pointer makes the size depend on the platform, so the total is checked only where pointers
// have 4 bytes: 4 + 4 x 3604 = 14420. With 8-byte pointers and alignment it is 14440, while the
// offset of bExternal stays 3592.
static_assert(sizeof(void*) != 4 || sizeof(tagCFG_OPENDOORGROUP_INFO) == 14420, "open-door group layout");

// "OpenDoorRoute".
struct tagCFG_OPENDOORROUTE_DOOR {
  int32_t nReaderNum;  // 0..8
  char szReaderID[8][32];
  uint32_t nResetTime;
};
struct tagCFG_OPENDOORROUTE_INFO {
  int32_t nDoorNum;  // 0..16
  tagCFG_OPENDOORROUTE_DOOR stuDoors[16];
  int32_t nTimeSections;
  uint32_t nResetTime;
};
static_assert(sizeof(tagCFG_OPENDOORROUTE_DOOR) == 264, "route door layout");
static_assert(sizeof(tagCFG_OPENDOORROUTE_INFO) == 4236, "open-door route layout");

// "AccessControlTextDisplay".
struct tagCFG_ACCESSCONTROLTEXTDISPLAY_INFO {
  char szOpenSucceed[32];
  char szOpenFailed[32];
};
static_assert(sizeof(tagCFG_ACCESSCONTROLTEXTDISPLAY_INFO) == 64, "text display layout");

// "SmartHomeSceneList".
struct tagCFG_SMARTHOMESCENE_INFO {
  uint32_t dwReserved;
  char szSceneID[32];
  char szName[128];
};
static_assert(sizeof(tagCFG_SMARTHOMESCENE_INFO) == 164, "smart-home scene layout");

// "AccessOEMSettings": the integrator block keeps its device's own packing.
struct tagCFG_ACCESSOEMSETTINGS_INFO {
  char szCorporation[32];
  uint32_t nSuiteNumber;
  char szZoneNo[8];  // read with a bound of 6
  char szBrNo[8];    // bound 6
  int32_t emGuardArea;  // 0 none, 1..16
  uint8_t byReserved1[4];
  int32_t emGuardType;  // 0 none, 1..2
  // This single byte starts the texts at the odd offset 65. Together with them it takes 1 + 12 + 8
  // + 20 + 15 = 56 bytes, so nGoldService lands on 120, a multiple of four, with no hidden
  // padding.
  uint8_t byReserved2;
  char szCorpId[12];      // bound 11
  char szDeviceType[8];   // bound 6
  char szLstModTime[20];  // bound 20
  char szLstModUser[15];  // bound 11
  int32_t nGoldService;   // -1 not written
  uint8_t byReserved[1152];
};
static_assert(offsetof(tagCFG_ACCESSOEMSETTINGS_INFO, szCorpId) == 65, "OEM settings layout");
static_assert(offsetof(tagCFG_ACCESSOEMSETTINGS_INFO, nGoldService) == 120, "OEM settings layout");
static_assert(sizeof(tagCFG_ACCESSOEMSETTINGS_INFO) == 1276, "OEM settings layout");
