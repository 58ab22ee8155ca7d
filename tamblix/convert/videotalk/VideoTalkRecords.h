// Records of the door-phone numbering, calling and phone configurations. The
// layout is the byte-level interface with the program (natural 32-bit
// alignment); records that describe a caller's array hold a native pointer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/DoorPhoneRecords.h"

#include "protocol/ParamConvert.h"


// "BuildingExternal": the counts travel as decimal texts.
struct tagCFG_BUILDINGEXTERNAL_INFO {
  int32_t nFloorCount;
  int32_t nRoomCount;
  int32_t nBeginNumberCount;  // 0..128
  char szBeginNumber[128][16];
  int32_t nTotalBuildingNumber;
  int32_t nBuildingPerUintNumber;
};
static_assert(sizeof(tagCFG_BUILDINGEXTERNAL_INFO) == 2068, "building external layout");



// "VTNoAnswerForward".
struct tagCFG_NOANSWERFORWARD_GROUP {
  char szRoomNumber[32];
  int32_t nForwardNumbersCount;  // 0..8
  char szForwardNumbers[32][64];  // only the first 8 are used
};
struct tagCFG_VTNOANSWERFORWARD_INFO {
  int32_t bEnable;
  int32_t nGroupsCount;  // as the device reported it; may exceed 32
  tagCFG_NOANSWERFORWARD_GROUP stuGroups[32];
};
static_assert(sizeof(tagCFG_NOANSWERFORWARD_GROUP) == 2084, "forward group layout");
static_assert(sizeof(tagCFG_VTNOANSWERFORWARD_INFO) == 66696, "no-answer forward layout");

// "DevList": a descriptor of the caller's entry array.
struct tagCFG_DEVLIST_ENTRY {
  char szDevType[128];
  char szDevName[128];
  char szIP[256];
  int32_t nPort;
  char szUserName[64];
  char szPassWord[64];
  char szDevID[128];
  char szParentID[128];
};
static_assert(sizeof(tagCFG_DEVLIST_ENTRY) == 900, "device list entry layout");
struct tagCFG_DEVLIST_INFO {
  tagCFG_DEVLIST_ENTRY* pstuDevList;
  uint32_t nMaxCount;  // capacity (parse); entries to write (pack)
  int32_t nRetCount;   // entries the device listed; may exceed the capacity
};
static_assert(sizeof(void*) != 4 || sizeof(tagCFG_DEVLIST_INFO) == 12, "device list layout");

// "ShortcutCall": a descriptor of the caller's entry array.
struct tagCFG_SHORTCUTCALL_ENTRY {
  char szCallNumber[64];
  int32_t emPositionType;  // index of the place names
};
static_assert(sizeof(tagCFG_SHORTCUTCALL_ENTRY) == 68, "shortcut entry layout");
struct tagCFG_SHORTCUTCALL_INFO {
  int32_t nMaxNum;  // capacity (parse); bound of the count (pack)
  tagCFG_SHORTCUTCALL_ENTRY* pShortcutCallInfo;
  int32_t nRetNum;
};
static_assert(sizeof(void*) != 4 || sizeof(tagCFG_SHORTCUTCALL_INFO) == 12, "shortcut list layout");


// "VideoTalkPhoneGeneral".
struct tagCFG_VT_TIMELIMIT {
  int32_t nMaxRingingTime;
  int32_t nMaxConnectingTime;
  uint32_t nMaxLeaveWordTime;
};
struct tagCFG_VIDEOTALKPHONEGENERAL_INFO {
  char szRingFile[260];
  int32_t nRingVolume;
  int32_t nTalkVolume;
  SizedDateTime stuDisableRingStartTime;
  SizedDateTime stuDisableRingEndTime;
  tagCFG_VT_TIMELIMIT stuTimeLimit[3];
  int32_t nMaxMonitorTime;
  int32_t nMaxRecordTime;
  int32_t bSnapEnable;
  int32_t bRingSoundEnable;
  char szZdhRingFile[128];
  uint32_t nZdhRingVolume;
  int32_t bLeaveMsgSoundEnable;
  int32_t bSilenceEnable;
  uint32_t nMaxMonitorIPCTime;
  uint32_t nReviseTime;
  int32_t bTalkRecordUpload;
  uint32_t nSnapShotCount;
  int32_t bRemoteControl;
  int32_t bLeaveMessageEnable;
  int32_t bLeaveMessageUpload;
  int32_t bLocalVideoEnable;
  int32_t bPublishInfoOverlayingEnable;
};
static_assert(offsetof(tagCFG_VIDEOTALKPHONEGENERAL_INFO, stuTimeLimit) == 324, "phone general layout");
static_assert(sizeof(tagCFG_VIDEOTALKPHONEGENERAL_INFO) == 552, "phone general layout");

// "VideoTalkPhoneBasic".
struct tagCFG_VIDEOTALKPHONEBASIC_INFO {
  int32_t bAlarmOutputEnable;
  int32_t bNoAnswerTransferPlatformEnable;
  int32_t bEachCallEnable;
  int32_t bAutoAnswerEnable;
  int32_t nInviteNumberCount;  // 0..16
  char szInviteNumberList[16][16];
  int32_t bZDOCallSoundEnable;
  char szZDOCallSound[128];
  int32_t bEnableCall;
};
static_assert(sizeof(tagCFG_VIDEOTALKPHONEBASIC_INFO) == 412, "phone basic layout");
