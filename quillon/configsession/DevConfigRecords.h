#pragma once
// Records of the device session: the configuration records that the
// conversion library fills by name (only the members the session touches are
// named; sizes and offsets are the converters'), the picture records by
// command number, and the program's own records.
#include "base/SFFixedText.h"
#include "corvalink/corvalink.h"
#include "tamblix/NetworkRecords.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Device kind of the session, from the device-type table's group.
enum ENUM_DEVSGROUP_TYPE {
    DEVSGROUP_NONE = 0,
    DEVSGROUP_CONFIG = 1,
    DEVSGROUP_VDP = 2,
    DEVSGROUP_ACS = 3,
    DEVSGROUP_ZAL = 4,
    DEVSGROUP_ANDROID = 5,
};

enum ENUM_ACS_EVENTS {
    ACS_CARDNO_CONVERT = 0,
    ACS_TCP_PORT = 1,
    ACS_EXPORT_SYSLOG = 2,
    ACS_OSDP = 3,
    ACS_COMM_BITRATE = 4,
    ACS_COMM_PORT = 5,
    ACS_DOOR = 6,
};

// Check result of a worker step, passed beside the library error code. Any
// 32-bit value may be stored and passed on, so the type is fixed.
enum ENUM_COMM_ERR : int32_t {
    COMM_ERR_NONE = 0,
    COMM_ERR_ALLOC = 1,
    COMM_ERR_CHECK = 2,
    COMM_ERR_PASSWORD = 3,
    COMM_ERR_FAILED = 4,
    COMM_ERR_PARSE = 5,
};
enum BATCH_DEVCONF_ERROR { BATCH_DEVCONF_FAILED = 1 };
enum ENUM_ZAL_MOUDLE_TYPE { ZAL_MOUDLE_MBUS = 0, ZAL_MOUDLE_485 = 1, ZAL_MOUDLE_KEYBOARD = 2 };

// "DVRIP" (30744 bytes): the conversion library's own record.

// "AccessControl" of one door (1228 bytes); the session touches "CardNoConvert".
struct tagCFG_ACCESS_EVENT_INFO {
    uint8_t before[1208];
    int32_t nCardNoConvert;
    uint8_t after[16];
};
static_assert(sizeof(tagCFG_ACCESS_EVENT_INFO) == 1228, "access event size");

// "ChannelTitle" (264 bytes).
struct AV_CFG_ChannelName {
    uint32_t nStructSize;
    int32_t nSerial;
    char szName[256];
};
static_assert(sizeof(AV_CFG_ChannelName) == 264, "channel name size");

// "VideoInOptions" of one channel (652 bytes); the session touches "FocusMode".
struct tagCFG_VIDEO_IN_OPTIONS {
    uint8_t before[476];
    uint8_t byFocusMode;
    uint8_t after[175];
};
static_assert(sizeof(tagCFG_VIDEO_IN_OPTIONS) == 652, "video-in options size");

// "AIOAppConfig" (16 bytes).
struct tagCFG_AIO_APP_CONFIG {
    char szAppAddress[16];
};

// Encode information of a channel (2832 bytes), carried whole.
struct tagCFG_ENCODE_INFO {
    uint8_t bytes[2832];
};

// Picture records by command number; each begins with its size.
struct tagNET_VIDEOIN_SWITCH_MODE_INFO { // CORVA_COMMAND_VIDEOIN_SWITCH_MODE
    uint32_t dwSize;
    int32_t emSwitchMode; // 2 by time, 3 night, 4 normal, else day
    int32_t nDayStartHour, nDayStartMinute, nDayStartSecond;
    int32_t nDayEndHour, nDayEndMinute, nDayEndSecond;
};
struct tagNET_VIDEOIN_COLOR_INFO { // CORVA_COMMAND_VIDEOIN_COLOR
    uint32_t dwSize;
    int32_t emCfgType; // profile: 0 day, 1 night, 2 normal
    int32_t nBrightness, nContrast, nSaturation, nGamma;
    uint8_t reserved[40];
};
struct tagNET_VIDEOIN_BACKLIGHT_INFO { // CORVA_COMMAND_VIDEOIN_BACKLIGHT
    uint32_t dwSize;
    int32_t emCfgType;
    int32_t emBlackMode, emBlackLightMode;
    uint8_t reserved[16];
    int32_t nWideDynamicRange; // WDR level
    int32_t nGlareInhibition;  // HLC level
};
struct tagNET_VIDEOIN_DAYNIGHT_INFO { // CORVA_COMMAND_VIDEOIN_DAYNIGHT
    uint32_t dwSize;
    int32_t emCfgType;
    int32_t emDayNightType, emDayNightSwitch, nDayNightSensitivity;
};
struct tagNET_OSD_CHANNEL_TITLE { // CORVA_COMMAND_OSD_CHANNEL_TITLE
    uint32_t dwSize;
    int32_t emOsdBlendType;
    uint8_t reserved[52];
};
struct tagNET_OSD_TIME_TITLE { // CORVA_COMMAND_OSD_TIME_TITLE
    uint32_t dwSize;
    int32_t emOsdBlendType;
    uint8_t reserved[56];
};
struct tagNET_OSD_GPS_TITLE { // CORVA_COMMAND_OSD_GPS_TITLE
    uint32_t dwSize;
    int32_t bEncodeBlend;
};
static_assert(sizeof(tagNET_VIDEOIN_SWITCH_MODE_INFO) == 32, "switch mode size");
static_assert(sizeof(tagNET_VIDEOIN_COLOR_INFO) == 64, "colour size");
static_assert(sizeof(tagNET_VIDEOIN_BACKLIGHT_INFO) == 40, "backlight size");
static_assert(offsetof(tagNET_VIDEOIN_BACKLIGHT_INFO, nWideDynamicRange) == 32 &&
                  offsetof(tagNET_VIDEOIN_BACKLIGHT_INFO, nGlareInhibition) == 36,
              "backlight levels");
static_assert(sizeof(tagNET_VIDEOIN_DAYNIGHT_INFO) == 20, "day/night size");
static_assert(sizeof(tagNET_OSD_CHANNEL_TITLE) == 60 && sizeof(tagNET_OSD_TIME_TITLE) == 64, "overlay sizes");
static_assert(sizeof(tagNET_OSD_GPS_TITLE) == 8, "position overlay size");

typedef NETDEV_WATERMARK_CFG __NETDEV_WATERMAKE_CFG;

// Auto-registration settings, from register-server entry 0 of "DVRIP".
struct AUTO_REGISTER_INFO {
    char szServerAddr[256];
    char szDeviceID[256];
    int32_t nServerPort;
    int32_t bEnable;
};

// One serial port of an access controller.
struct TAG_COM_PARAMS {
    int32_t nBaudIndex = 0;
    bool bOSDP = false;
};

// Alarm controller.
struct ZAL_ACTUALCAPS_INFO {
    int32_t values[10]; // 1 inputs in use, 2 outputs in use
};
struct ZAL_VERSION_INFO {
    char szHardwareVer[128];
    char szMCUVer[128];
    char szMBusVer[128];
    char szWebVer[16];
    char szSecurityBaseLineVer[64];
};
#define ZAL_MAX_NET_TYPES 79
struct ZAL_NETWORK_INFO {
    int32_t reserved[4];
    int32_t nNetTypeCount;
    char szNetTypes[ZAL_MAX_NET_TYPES][64];
    NET_CELLULAR_CFG stuCellular;
};
struct ZAL_MOUDLE_INFO {
    int32_t nType;
    int32_t nIndex;
    char szName[64];
};

// Encode query as it travels to the worker.
struct QUERYCONFIG {
    int32_t nMainFormat;
    int32_t nMainReserved;
    char szMainCompression[20];
    int32_t nExtraFormat;
    int32_t nExtraReserved;
    char szExtraCompression[20];
    int32_t nVideoStandard;
};

// Channel connection states (tagEM_CAMERA_STATE_TYPE).
enum tagEM_CAMERA_STATE_TYPE {
    CAMERA_STATE_UNKNOWN = 0,
    CAMERA_STATE_CONNECTING = 1,
    CAMERA_STATE_CONNECTED = 2,
    CAMERA_STATE_UNCONNECT = 3,
    CAMERA_STATE_EMPTY = 4,
    CAMERA_STATE_DISABLE = 5,
};

// The baud rates of a serial port, by index.
extern const int kBaudRates[10];
// Index of a baud rate in kBaudRates; 0 when it is not there.
int BaudRateIndex(int rate);

