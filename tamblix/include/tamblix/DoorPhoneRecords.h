// Records of the door-phone configurations that the program reads and writes
// by name: door-station basics, numbering, calling, door-station lists, the
// indoor monitor's numbers and remote cameras, and the arming state. Fixed
// sizes and offsets (32-bit x86 alignment); "CommGlobal" carries the caller's
// channel arrays as native pointers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/TimeSection.h"

// "ZDOBasicInfo"
struct tagCFG_ZDO_BASIC_INFO {
  char szNumber[32];
  int32_t emDeviceType;  // 1..7, else 0
  int32_t emType;        // 1 or 2, else 0
  char szAnalogVersion[64];
  int32_t bFaceDetect;
  int32_t nPosition;
};
static_assert(sizeof(tagCFG_ZDO_BASIC_INFO) == 112, "ZDOBasicInfo layout");
static_assert(offsetof(tagCFG_ZDO_BASIC_INFO, szAnalogVersion) == 40, "ZDOBasicInfo layout");

// "Building".
struct tagCFG_BUILDING_INFO {
  char szIssueNumber[16];
  char szSectionNumber[16];
  char szBuildingNumber[16];
  char szBuildingUnitNumber[16];
  char szSectionUnitNumber[16];
  int32_t nUnitFloorNumber;
  int32_t nFloorPerRoomNumber;
  int32_t bCreateRoom;
  int32_t emSystemType;  // 1 or 2; 0 not set
  int32_t bEnableSection;
  int32_t nBuildingNumBit;
  int32_t nTotalRoomNumber;
  char szBuildingName[64];
};
static_assert(sizeof(tagCFG_BUILDING_INFO) == 172, "building layout");

// "DialRule".
struct tagCFG_DIALRULE_INFO {
  int32_t bBuildingModeEnable;
  int32_t bUnitModeEnable;
  int32_t bExtentionModeEnable;
  char cSeperator;  // 0 none
};
static_assert(sizeof(tagCFG_DIALRULE_INFO) == 16, "dial rule layout");

// "ZDOCall".
struct tagCFG_ZDOCALL_INFO {
  int32_t bAreaEnable;
  char szAreaNumber[32];
  int32_t bMiddleNumberCallEnable;
  char szZDHMiddleNumberPrefix[16];
  char szZDHLongNumberPrefix[32];
  char szZDOShortNumber[16];
  char szZDOMiddleNumberPrefix[16];
  char szZDOLongNumbrPrefix[32];
  char szZDSLongNumber[32];
  char szVillaCallZDHNum[32];
};
static_assert(sizeof(tagCFG_ZDOCALL_INFO) == 216, "door-station call layout");

// "ZDOInfo": up to 128 door stations.
struct tagCFG_ZDO_INFO {
  int32_t bEnable;
  char szName[64];
  char szAddress[64];
  int32_t nPort;
  int32_t emType;  // 0 none, 1 "Zdo", 2 "Wall"
  char szMiddleNumber[32];
  char szMachineAddress[128];
  char szUserName[32];
  char szPassword[32];
  char szRingFile[256];
  int32_t nRingVolume;
  uint8_t reserved[4];
  int32_t bLongCredentials;  // the two long fields hold the credentials
  char szUserNameEx[128];
  char szPasswordEx[128];
};
struct tagCFG_ZDO_LIST {
  int32_t nCount;
  tagCFG_ZDO_INFO stuZDOInfo[128];
};
static_assert(sizeof(tagCFG_ZDO_INFO) == 888, "ZDO entry layout");
static_assert(offsetof(tagCFG_ZDO_INFO, nRingVolume) == 620, "ZDO entry layout");
static_assert(offsetof(tagCFG_ZDO_INFO, szUserNameEx) == 632, "ZDO entry layout");
static_assert(sizeof(tagCFG_ZDO_LIST) == 113668, "ZDO list layout");

// "ZDHNumberInfo": the indoor monitor's numbers.
struct tagCFG_ZDH_NUMBER_INFO {
  char szShortNumber[32];
  char szMiddleNumber[32];
  char szVirtualNumber[32];
  int32_t emType;  // 1 "Main", 2 "Sub"
  char szMainNumber[32];
  char szSubNumber[32];
  char szMainDeviceIP[64];
  int32_t emAppType;  // 1 "Common", 2 "Manager"
  int32_t nLockState;
  char szUsername[64];
  char szPassword[64];
};
static_assert(sizeof(tagCFG_ZDH_NUMBER_INFO) == 364, "ZDHNumberInfo layout");

// "ZDHRemoteIPCInfo": the indoor monitor's remote cameras.
struct tagCFG_ZDH_REMOTE_IPC {
  char szAddress[128];
  char szMachineAddress[64];
  char szUserName[128];
  char szPassword[128];
  int32_t nPort;
  int32_t emProtocolType;  // 1, 2: the two protocol names
  int32_t emStreamType;    // 1 "Main", 2 "Extra1"
  int32_t nChannel;
  int32_t emIpcRely;  // 1 "IPC", 2 "NVR"
};
struct tagCFG_ZDH_REMOTE_IPC_INFO {
  int32_t nRemoteIPCNum;
  tagCFG_ZDH_REMOTE_IPC stuRemoteIPC[64];
};
static_assert(sizeof(tagCFG_ZDH_REMOTE_IPC_INFO) == 29956, "ZDHRemoteIPCInfo layout");

// "ZDOCallInfo".
struct tagCFG_ZDO_CALL_INFO {
  char szMainZdoIP[256];
  int32_t bGroupCallEnable;
  char szManagerNumber[32];
  char szUrgentNumber[32];
  TimeSectionRecord stuCallZDSTimeSection;
  int32_t nMaxExtensionIndex;
  int32_t emRoomRule;  // 1 "Serial", 2 "Noserial"
  int32_t bMulticastEnable;
};
static_assert(sizeof(tagCFG_ZDO_CALL_INFO) == 364, "ZDOCallInfo layout");

// "CommGlobal": arming profiles, each with the caller's array of channels.
struct tagCFG_ALARMIN_PROFILE {
  int32_t emName;           // profile index
  int32_t nAlarmInChannels;  // capacity before a parse, channels copied after it, channels to pack
  int32_t nRetAlarmInChannels;  // channels in the reply
  int32_t* pnAlarmInChannels;   // the caller's array
};
struct tagCFG_COMMGLOBAL_INFO {
  int32_t bAlarmEnable;
  int32_t bProfileEnable;
  int32_t emCurrentProfile;
  int32_t nProfileCount;  // 0..8
  tagCFG_ALARMIN_PROFILE stuProfiles[8];
};
static_assert(sizeof(void*) != 4 || sizeof(tagCFG_COMMGLOBAL_INFO) == 144, "common arming layout");
