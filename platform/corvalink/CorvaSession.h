// corvalink: the records and entry points of a logged-in session beyond the
// named configurations: typed reads by number, users, the device log, device
// files, capabilities, alarm-controller queries and the live preview.
// Included by corvalink.h.
#ifndef CORVALINK_CORVASESSION_H
#define CORVALINK_CORVASESSION_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// State types of NetQueryDevState served by the library itself.
#define CORVA_STATE_DSP_ENCODECAP         17 // NETDEV_DSP_ENCODECAP (280 bytes)
#define CORVA_STATE_DEVICE_TYPE           20 // device type text (64 bytes)
// Commands of NetGetDevConfig / NetSetDevConfig.
#define CORVA_DEVCONFIG_TIME              8  // NET_DEVICE_TIME (24 bytes)
#define CORVA_DEVCONFIG_WATERMARK         20 // NETDEV_WATERMARK_CFG (4752 bytes)
// Picture and title-overlay records of NetGetConfigByCommand / NetSetConfigByCommand.
#define CORVA_COMMAND_OSD_CHANNEL_TITLE   1000 // tagNET_OSD_CHANNEL_TITLE (60 bytes)
#define CORVA_COMMAND_OSD_TIME_TITLE      1001 // tagNET_OSD_TIME_TITLE (64 bytes)
#define CORVA_COMMAND_OSD_GPS_TITLE       1006 // tagNET_OSD_GPS_TITLE (8 bytes)
#define CORVA_COMMAND_VIDEOIN_SWITCH_MODE 1300 // tagNET_VIDEOIN_SWITCH_MODE_INFO (32 bytes)
#define CORVA_COMMAND_VIDEOIN_COLOR       1301 // tagNET_VIDEOIN_COLOR_INFO (64 bytes)
#define CORVA_COMMAND_VIDEOIN_BACKLIGHT   1309 // tagNET_VIDEOIN_BACKLIGHT_INFO (40 bytes)
#define CORVA_COMMAND_VIDEOIN_DAYNIGHT    1316 // tagNET_VIDEOIN_DAYNIGHT_INFO (20 bytes)
// System information types (NetQuerySystemInfo).
#define CORVA_SYSINFO_FUNCTION_LIST       26 // NET_DEV_ENABLE_INFO (2048 bytes)
// Record types (NetQueryRecordByType).
#define CORVA_RECORD_SYSTEM_INFO          7  // tagNET_OUT_SYSTEM_INFO
#define CORVA_RECORD_CAMERA_STATE         14 // tagNET_OUT_GET_CAMERA_STATEINFO
#define CORVA_RECORD_AUDIO_ENCODE         15 // tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO
#define CORVA_RECORD_VIDEO_ENCODE_CAPS    30 // tagNET_OUT_VIDEO_ENCODE_CAPS
// Password change (NetOperateUserInfo).
#define CORVA_USER_OP_MODIFY_PASSWORD     6

// ---------------------------------------------------------------------------
// Records without pointers
// ---------------------------------------------------------------------------
typedef struct NETDEV_DSP_ENCODECAP {
  uint32_t dwVideoStandardMask;   // 0
  uint32_t dwImageSizeMask;       // 4
  uint32_t dwEncodeModeMask;      // 8
  uint32_t dwStreamCap;           // 12
  uint32_t dwImageSizeMask_Assi[32]; // 16
  uint32_t dwMaxEncodePower;      // 144
  uint16_t wMaxSupportChannel;    // 148
  uint16_t wChannelMaxSetSync;    // 150
  uint8_t reserved[128];          // 152
} NETDEV_DSP_ENCODECAP;

typedef struct NET_DEV_ENABLE_INFO {
  uint32_t IsFucEnable[512];
} NET_DEV_ENABLE_INFO;

typedef struct tagNET_IN_GET_CAMERA_STATEINFO {
  uint32_t dwSize;                // 4108
  int32_t bGetAllFlag;
  int32_t nChannels[1025];
} tagNET_IN_GET_CAMERA_STATEINFO;

typedef struct tagNET_CAMERA_STATE_INFO {
  int32_t nChannel;               // counted from 0
  int32_t emConnectionState;      // 0 unknown, 1 Connecting, 2 Connected, 3 Unconnect, 4 Empty, 5 Disable
  uint8_t reserved[1024];
} tagNET_CAMERA_STATE_INFO;

typedef struct NET_DEVICE_TIME {
  int32_t year, month, day, hour, minute, second;
} NET_DEVICE_TIME;

typedef struct NETDEV_WATERMARK_CFG {
  uint32_t dwSize;                // 4752
  int32_t nEnable;
  int32_t nStream;
  int32_t nKey;                   // data type: 1 text, else data
  char szLetterData[128];
  char szData[4096];
  uint8_t reserved[512];
} NETDEV_WATERMARK_CFG;

// One user of the device (512 bytes).
typedef struct NET_USER_INFO_ENTRY {
  uint32_t dwID;
  uint32_t dwGroupID;
  char name[16];
  char passWord[16];
  uint32_t dwRightNum;
  uint8_t reserved[468];
} NET_USER_INFO_ENTRY;

#define CORVA_MAX_USERS 64
// The device's groups and users (NetQueryUserInfo).
typedef struct NET_USER_MANAGE_INFO {
  uint8_t groupsAndRights[15928];
  uint32_t dwUserNum;             // 15928
  NET_USER_INFO_ENTRY userList[CORVA_MAX_USERS]; // 15932
} NET_USER_MANAGE_INFO;

// One user of the device in the long form (4436 bytes): the password field
// takes up to 63 characters.
typedef struct NET_USER_INFO_EX {
  uint32_t dwSize;                // 4436
  uint32_t dwID;
  uint32_t dwGroupID;
  char name[128];                 // 12
  char passWord[64];              // 140
  uint8_t reserved[4232];
} NET_USER_INFO_EX;

// One right of the device (72 bytes).
typedef struct NET_OPR_RIGHT_EX {
  uint32_t dwSize;                // 72
  uint32_t dwID;
  char name[32];
  char memo[32];
} NET_OPR_RIGHT_EX;

// One user group (4156 bytes).
typedef struct NET_USER_GROUP_INFO_EX {
  uint32_t dwSize;                // 4156
  uint32_t dwID;
  char name[128];
  uint32_t dwRightNum;
  uint32_t rights[1000];
  char memo[16];
} NET_USER_GROUP_INFO_EX;

// One user group in the later form (4268 bytes).
typedef struct NET_USER_GROUP_INFO_EX2 {
  uint32_t dwSize;                // 4268
  uint32_t dwID;
  char name[128];
  uint32_t dwRightNum;
  uint32_t rights[1000];
  char memo[128];
} NET_USER_GROUP_INFO_EX2;

#define CORVA_MAX_RIGHTS_EX 1024
#define CORVA_MAX_GROUPS_EX 20
#define CORVA_MAX_USERS_EX 200
// The device's groups and users in the long form (NetQueryUserInfoEx; 1129684 bytes).
// The caller sets the size word of the record and of every entry of its four tables.
typedef struct NET_USER_MANAGE_INFO_EX {
  uint32_t dwSize;                // 1129684
  uint32_t dwRightNum;
  NET_OPR_RIGHT_EX rightList[CORVA_MAX_RIGHTS_EX]; // 8
  uint32_t dwGroupNum;            // 73736
  NET_USER_GROUP_INFO_EX groupList[CORVA_MAX_GROUPS_EX]; // 73740
  uint32_t dwUserNum;             // 156860
  NET_USER_INFO_EX userList[CORVA_MAX_USERS_EX]; // 156864
  uint8_t reserved[256];          // 1044064
  uint32_t dwGroupNumEx;          // 1044320
  NET_USER_GROUP_INFO_EX2 groupListEx[CORVA_MAX_GROUPS_EX]; // 1044324
} NET_USER_MANAGE_INFO_EX;

// Log count (NetGetLogCount).
typedef struct NET_IN_GETCOUNT_LOG_PARAM {
  uint32_t dwSize;                // 112
  uint8_t condition[108];
} NET_IN_GETCOUNT_LOG_PARAM;
typedef struct NET_OUT_GETCOUNT_LOG_PARAM {
  uint32_t dwSize;                // 8
  int32_t nLogCount;
} NET_OUT_GETCOUNT_LOG_PARAM;
typedef struct NET_IN_START_QUERYLOG {
  uint32_t dwSize;                // 56
  uint8_t condition[52];
} NET_IN_START_QUERYLOG;
typedef struct NET_OUT_START_QUERYLOG {
  uint32_t dwSize;                // 4
} NET_OUT_START_QUERYLOG;
typedef struct NET_IN_QUERYNEXTLOG {
  uint32_t dwSize;                // 8
  int32_t nGetCount;
} NET_IN_QUERYNEXTLOG;
// One log entry (1216 bytes).
typedef struct NET_LOG_INFO {
  uint32_t dwSize;                // 1216
  int32_t year, month, day, hour, minute, second;
  char szUserName[32];
  char szLogType[128];
  uint32_t dwMessageSize;         // 1028
  char szLogMessage[1024];
} NET_LOG_INFO;

// Access-control capabilities (NetQueryDevInfo type 32).
#define CORVA_DEVINFO_AC_CAPS 32
typedef struct tagNET_IN_AC_CAPS {
  uint32_t dwSize;                // 4
} tagNET_IN_AC_CAPS;
typedef struct tagNET_OUT_AC_CAPS {
  uint32_t dwSize;                // 3076
  int32_t nChannels;              // doors
  uint8_t reserved[3068];
} tagNET_OUT_AC_CAPS;

// Alarm controller (NetGetAlarmControllerInfo): type 1 capabilities, 5 input
// slots, 6 output slots.
typedef struct tagNET_IN_ALARMCTRL {
  uint32_t dwSize;                // 4
} tagNET_IN_ALARMCTRL;
typedef struct tagNET_OUT_GET_ALARMCAPS {
  uint32_t dwSize;                // 1532
  int32_t nAlarmZones;
  int32_t nMaxAlarmIn;            // 8
  int32_t nMaxAlarmOut;           // 12
  uint8_t reserved[1516];
} tagNET_OUT_GET_ALARMCAPS;
typedef struct tagNET_OUT_GET_SLOTS {
  uint32_t dwSize;                // 16
  int32_t nInUse;
  int32_t reserved[2];
} tagNET_OUT_GET_SLOTS;
typedef struct tagNET_OUT_SYSTEM_INFO {
  uint32_t dwSize;                // 332
  int32_t nReserved;
  int32_t nCount;
  char szMCUVersion[10][32];
} tagNET_OUT_SYSTEM_INFO;
typedef struct tagNET_OUT_GET_SOFTWAREVERSION_INFO {
  uint32_t dwSize;                // 9456
  uint8_t reserved1[88];
  char szWebVersion[16];          // 92
  char szSecurityBaseLineVersion[64]; // 108
  uint8_t reserved2[9284];
} tagNET_OUT_GET_SOFTWAREVERSION_INFO;

// Audio encodings of a channel (NetQueryRecordByType type 15).
typedef struct tagNET_IN_AUDIO_ENCODEINFO {
  uint32_t dwSize;                // 12
  int32_t nChannel;
  int32_t nReserved;
} tagNET_IN_AUDIO_ENCODEINFO;
typedef struct tagNET_AUDIO_ENCODE_ENTRY {
  int32_t emCompression;
  int32_t nDepth;
  int32_t nFrequency;
  uint8_t reserved[64];
} tagNET_AUDIO_ENCODE_ENTRY;
typedef struct tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO {
  uint32_t dwSize;                // 4872
  int32_t nValidNum;
  tagNET_AUDIO_ENCODE_ENTRY stuEncode[64];
} tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO;

// Stream encoding capabilities (NetQueryRecordByType type 30).
typedef struct tagNET_IN_VIDEO_ENCODE_CAPS {
  uint32_t dwSize;                // 16
  int32_t nChannel;
  int32_t nReserved;
  int32_t nStream;                // 1 main, 2 sub
} tagNET_IN_VIDEO_ENCODE_CAPS;
typedef struct tagNET_OUT_VIDEO_ENCODE_CAPS {
  uint32_t dwSize;                // 2064
  uint8_t reserved[2056];
  int32_t nMaxSVCTLayer;          // 2060
} tagNET_OUT_VIDEO_ENCODE_CAPS;

// Device capabilities (NetGetDeviceCaps): type 1 the 2G/4G module, type 2
// the network-type lists.
typedef struct tagNET_IN_MODULE_CAPS {
  uint32_t dwSize;                // 8
  int32_t nReserved;
} tagNET_IN_MODULE_CAPS;
typedef struct tagNET_OUT_MODULE_CAPS {
  uint32_t dwSize;                // 40
  uint8_t reserved[36];
} tagNET_OUT_MODULE_CAPS;
typedef struct tagNET_IN_NETTYPE_CAPS {
  uint32_t dwSize;                // 4
} tagNET_IN_NETTYPE_CAPS;
typedef struct tagNET_NETTYPE_ENTRY {
  int32_t nNameCount;
  char szNames[79][64];
} tagNET_NETTYPE_ENTRY;
typedef struct tagNET_OUT_NETTYPE_CAPS {
  uint32_t dwSize;                // 323848
  int32_t nEntries;
  uint8_t reserved[876];
  tagNET_NETTYPE_ENTRY stuEntries[63]; // 884
  uint8_t reserved2[4184];
} tagNET_OUT_NETTYPE_CAPS;

// Cellular settings, command 1604 (1528 bytes).
typedef struct NET_CELLULAR_CFG {
  uint32_t dwSize;                // 1528
  int32_t bEnable;                // 4
  uint8_t reserved1[8];
  int32_t nReserved16;            // 16
  char szAPN[32];                 // 20
  int32_t emAuthMode;             // 52
  char szUserName[64];            // 56
  char szPassword[64];            // 120
  uint8_t reserved2[1208];
  int32_t emNetType;              // 1392
  char szDialNumber[32];          // 1396
  int32_t bDial;                  // 1428
  uint8_t reserved3[96];
} NET_CELLULAR_CFG;

// Application debug mode (NetSetAppDebugMode).
typedef struct NET_IN_APP_DEBUG_MODE {
  uint32_t dwSize;                // 8
  int32_t bDebug;
} NET_IN_APP_DEBUG_MODE;
typedef struct NET_OUT_APP_DEBUG_MODE {
  uint32_t dwSize;                // 4
} NET_OUT_APP_DEBUG_MODE;

// Device file read (NetReadDeviceFile) input (272 bytes).
typedef struct NET_IN_READ_DEVICE_FILE {
  uint32_t dwSize;                // 272
  char szFileName[260];
  int32_t nOffset;
  int32_t nLength;
} NET_IN_READ_DEVICE_FILE;

// Channel stream information (NetGetChannelStreamInfo).
typedef struct NET_IN_CHANNEL_STREAM_INFO {
  uint32_t dwSize;                // 8
  int32_t nChannel;
} NET_IN_CHANNEL_STREAM_INFO;
typedef struct NET_OUT_CHANNEL_STREAM_INFO {
  uint32_t dwSize;                // 1544
  uint8_t byHeader[16];           // 4
  uint8_t reserved1[112];
  uint8_t byExtra[32];            // 132
  uint8_t reserved2[1380];
} NET_OUT_CHANNEL_STREAM_INFO;

// ---------------------------------------------------------------------------
// Records with pointers (natural x86-64 layout, dwSize = sizeof)
// ---------------------------------------------------------------------------
typedef struct tagNET_OUT_GET_CAMERA_STATEINFO {
  uint32_t dwSize;
  int32_t nValidNum;              // entries written
  int32_t nMaxNum;                // capacity of pCameraStateInfo
  tagNET_CAMERA_STATE_INFO* pCameraStateInfo;
} tagNET_OUT_GET_CAMERA_STATEINFO;

typedef struct NET_OUT_QUERYNEXTLOG {
  uint32_t dwSize;
  int32_t nMaxCount;              // capacity of pstuLogInfo
  NET_LOG_INFO* pstuLogInfo;
  int32_t nRetCount;
} NET_OUT_QUERYNEXTLOG;

typedef struct NET_OUT_READ_DEVICE_FILE {
  uint32_t dwSize;
  int32_t nFileSize;              // total size of the device file
  int32_t nRetLength;             // bytes written into pBuffer
  char* pBuffer;
  int32_t nBufferSize;
} NET_OUT_READ_DEVICE_FILE;

// ---------------------------------------------------------------------------
// Entry points
// ---------------------------------------------------------------------------
// Who receives what a preview produces (the player library registers here):
// about ten frames a second, each described by the channel's name and a frame
// number for the receiver to paint with the time, and the focus reports of a
// channel in focus mode ({"FocusStatus":{"AutofocusPeak":n}}). Both are called
// on the preview's own thread.
typedef void (*CorvaPreviewFrameSink)(int32_t previewHandle, uintptr_t window, int32_t channel,
                                      const char* channelName, uint32_t frameNumber, void* user);
typedef void (*CorvaPreviewInfoSink)(int32_t previewHandle, const char* report, void* user);
CORVA_API void CorvaSetPreviewSinks(CorvaPreviewFrameSink frames, void* frameUser, CorvaPreviewInfoSink info,
                                    void* infoUser);
// Live preview: the library draws a test picture of the channel; see
// CorvaSetPreviewSink in CorvaControl.h for who receives its frames.
CORVA_API int32_t NetStartRealPlay(int32_t loginHandle, int32_t channel, uintptr_t window);
CORVA_API int32_t NetStopRealPlay(int32_t previewHandle);
typedef void (*CorvaRealDataCallback)(int32_t previewHandle, uint32_t dataType, const uint8_t* data, uint32_t size,
                                      int32_t param, void* user);
CORVA_API int32_t NetSetRealDataCallBack(int32_t previewHandle, CorvaRealDataCallback callback, void* user,
                                         uint32_t flags);
CORVA_API int32_t NetGetChannelStreamInfo(int32_t loginHandle, const NET_IN_CHANNEL_STREAM_INFO* in,
                                          NET_OUT_CHANNEL_STREAM_INFO* out, int32_t waitMs);

CORVA_API int32_t NetQuerySystemInfo(int32_t loginHandle, int32_t type, void* buffer, uint32_t bufferSize,
                                     int32_t* lengthOut, int32_t waitMs);
CORVA_API int32_t NetQueryRecordByType(int32_t loginHandle, int32_t type, void* in, void* out, int32_t* reserved,
                                       int32_t waitMs);
CORVA_API int32_t NetQueryDevInfo(int32_t loginHandle, int32_t type, void* in, void* out, int32_t waitMs);
CORVA_API int32_t NetGetDeviceCaps(int32_t loginHandle, int32_t type, void* in, void* out, int32_t waitMs);
CORVA_API int32_t NetGetAlarmControllerInfo(int32_t loginHandle, int32_t type, void* in, void* out, int32_t waitMs);
CORVA_API int32_t NetGetSoftwareVersionInfo(int32_t loginHandle, const tagNET_IN_ALARMCTRL* in,
                                            tagNET_OUT_GET_SOFTWAREVERSION_INFO* out, int32_t waitMs);

// Users. The query fills the record's count and at most CORVA_MAX_USERS
// entries; passwords are never sent back (the fields are zero).
CORVA_API int32_t NetQueryUserInfo(int32_t loginHandle, NET_USER_MANAGE_INFO* info, int32_t waitMs);
// Operation 6: the first entry carries the name and the new password, the
// second the old password.
CORVA_API int32_t NetOperateUserInfo(int32_t loginHandle, int32_t operation, const void* first, const void* second,
                                     int32_t waitMs);

// The long forms: the record and every entry begin with their size. Passwords
// are never sent back.
CORVA_API int32_t NetQueryUserInfoEx(int32_t loginHandle, NET_USER_MANAGE_INFO_EX* info, int32_t reserved,
                                     int32_t waitMs);
CORVA_API int32_t NetOperateUserInfoEx(int32_t loginHandle, int32_t operation, const NET_USER_INFO_EX* first,
                                       const NET_USER_INFO_EX* second, int32_t reserved, int32_t waitMs);

// The device log.
CORVA_API int32_t NetGetLogCount(int32_t loginHandle, const NET_IN_GETCOUNT_LOG_PARAM* in,
                                 NET_OUT_GETCOUNT_LOG_PARAM* out, int32_t waitMs);
CORVA_API int32_t NetStartLogQuery(int32_t loginHandle, const NET_IN_START_QUERYLOG* in, NET_OUT_START_QUERYLOG* out,
                                   int32_t waitMs);
CORVA_API int32_t NetGetNextLogs(int32_t queryHandle, const NET_IN_QUERYNEXTLOG* in, NET_OUT_QUERYNEXTLOG* out,
                                 int32_t waitMs);
CORVA_API int32_t NetStopLogQuery(int32_t queryHandle);

// Android panels.
CORVA_API int32_t NetSetAppDebugMode(int32_t loginHandle, const NET_IN_APP_DEBUG_MODE* in, NET_OUT_APP_DEBUG_MODE* out,
                                     int32_t waitMs);
CORVA_API int32_t NetReadDeviceFile(int32_t loginHandle, const NET_IN_READ_DEVICE_FILE* in,
                                    NET_OUT_READ_DEVICE_FILE* out, int32_t waitMs);

#ifdef __cplusplus
}

static_assert(sizeof(NETDEV_DSP_ENCODECAP) == 280, "NETDEV_DSP_ENCODECAP size");
static_assert(sizeof(NET_DEV_ENABLE_INFO) == 2048, "NET_DEV_ENABLE_INFO size");
static_assert(sizeof(tagNET_IN_GET_CAMERA_STATEINFO) == 4108, "camera state input size");
static_assert(sizeof(tagNET_CAMERA_STATE_INFO) == 1032, "camera state entry size");
static_assert(sizeof(NET_DEVICE_TIME) == 24, "device time size");
static_assert(sizeof(NETDEV_WATERMARK_CFG) == 4752, "watermark size");
static_assert(sizeof(NET_USER_INFO_EX) == 4436 && offsetof(NET_USER_INFO_EX, passWord) == 140, "long user entry");
static_assert(sizeof(NET_OPR_RIGHT_EX) == 72 && sizeof(NET_USER_GROUP_INFO_EX) == 4156 &&
                  sizeof(NET_USER_GROUP_INFO_EX2) == 4268,
              "user record entries");
static_assert(sizeof(NET_USER_MANAGE_INFO_EX) == 1129684 && offsetof(NET_USER_MANAGE_INFO_EX, rightList) == 8 &&
                  offsetof(NET_USER_MANAGE_INFO_EX, groupList) == 73740 &&
                  offsetof(NET_USER_MANAGE_INFO_EX, dwUserNum) == 156860 &&
                  offsetof(NET_USER_MANAGE_INFO_EX, userList) == 156864 &&
                  offsetof(NET_USER_MANAGE_INFO_EX, groupListEx) == 1044324,
              "long user record");
static_assert(sizeof(NET_USER_INFO_ENTRY) == 512, "user entry size");
static_assert(offsetof(NET_USER_INFO_ENTRY, name) == 8 && offsetof(NET_USER_INFO_ENTRY, passWord) == 24, "user entry");
static_assert(offsetof(NET_USER_MANAGE_INFO, dwUserNum) == 15928, "user count offset");
static_assert(offsetof(NET_USER_MANAGE_INFO, userList) == 15932, "user list offset");
static_assert(sizeof(NET_IN_GETCOUNT_LOG_PARAM) == 112 && sizeof(NET_OUT_GETCOUNT_LOG_PARAM) == 8, "log count");
static_assert(sizeof(NET_IN_START_QUERYLOG) == 56 && sizeof(NET_IN_QUERYNEXTLOG) == 8, "log query");
static_assert(sizeof(NET_LOG_INFO) == 1216 && offsetof(NET_LOG_INFO, dwMessageSize) == 188, "log entry");
static_assert(sizeof(tagNET_OUT_AC_CAPS) == 3076, "access-control caps size");
static_assert(sizeof(tagNET_OUT_GET_ALARMCAPS) == 1532, "alarm caps size");
static_assert(sizeof(tagNET_OUT_GET_SLOTS) == 16, "slots size");
static_assert(sizeof(tagNET_OUT_SYSTEM_INFO) == 332, "system info size");
static_assert(sizeof(tagNET_OUT_GET_SOFTWAREVERSION_INFO) == 9456, "software version size");
static_assert(offsetof(tagNET_OUT_GET_SOFTWAREVERSION_INFO, szWebVersion) == 92, "web version");
static_assert(offsetof(tagNET_OUT_GET_SOFTWAREVERSION_INFO, szSecurityBaseLineVersion) == 108, "baseline");
static_assert(sizeof(tagNET_AUDIO_ENCODE_ENTRY) == 76, "audio entry size");
static_assert(sizeof(tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO) == 4872, "audio encode size");
static_assert(sizeof(tagNET_OUT_VIDEO_ENCODE_CAPS) == 2064, "encode caps size");
static_assert(sizeof(tagNET_NETTYPE_ENTRY) == 5060, "net type entry size");
static_assert(offsetof(tagNET_OUT_NETTYPE_CAPS, stuEntries) == 884, "net type entries");
static_assert(sizeof(tagNET_OUT_NETTYPE_CAPS) == 323848, "net type caps size");
static_assert(sizeof(NET_CELLULAR_CFG) == 1528, "cellular size");
static_assert(offsetof(NET_CELLULAR_CFG, emNetType) == 1392 && offsetof(NET_CELLULAR_CFG, bDial) == 1428, "cellular");
static_assert(offsetof(NET_CELLULAR_CFG, szPassword) == 120 && offsetof(NET_CELLULAR_CFG, szAPN) == 20, "cellular");
static_assert(sizeof(NET_IN_READ_DEVICE_FILE) == 272, "device file input size");
static_assert(sizeof(NET_OUT_CHANNEL_STREAM_INFO) == 1544, "stream info size");
#endif

#endif // CORVALINK_CORVASESSION_H
