#pragma once
// Codes and records shared by the door-phone worker and its tabs.
#include "devconfig/DevConfigRecords.h"

#include <cstdint>

enum ENUM_VDP_OPR {
    VDP_OPR_GET_ZDS_CONFIG = 0,
    VDP_OPR_SET_ZDS_CONFIG = 1,
    VDP_OPR_GET_ZDH_CONFIG = 2,
    VDP_OPR_SET_ZDH_CONFIG = 3,
    VDP_OPR_SET_ZDH_ZDO_INFO = 4,
    VDP_OPR_GET_ZDO_CONFIG = 5,
    VDP_OPR_SET_ZDO_CONFIG = 6,
    VDP_OPR_ARM = 7,
    VDP_OPR_DISARM = 8,
    VDP_OPR_SET_ALARM_MODE = 9,
    VDP_OPR_SET_ALARM_INFO = 10,
    VDP_OPR_GET_ALARM_INFO = 11,
    VDP_OPR_MODIFY_ZDH_PASSWORD = 12,
    VDP_OPR_GET_PWD_SPECIFICATION = 13,
    VDP_OPR_SET_ZDH_RESERVED_INFO = 14,
    VDP_OPR_SET_ZDH_IPC_INFO = 15,
};

enum ENUM_ZDH_TITLES {
    ZDH_TITLE_SINGLE_POINT = 0,
    ZDH_TITLE_NETWORK_TERMINAL = 1,
    ZDH_TITLE_USER_PASSWORD = 2,
    ZDH_TITLE_WIRE_ZONE = 3,
    ZDH_TITLE_ALARM_MODE = 4,
    ZDH_TITLE_ARM = 5,
    ZDH_TITLE_DISARM = 6,
    ZDH_TITLE_RESERVED_INFO = 7,
    ZDH_TITLE_IPC_INFO = 8,
};

enum ENUM_ZDO_TITLES { ZDO_TITLE_SIP_KEEPALIVE = 0, ZDO_TITLE_RING_TONES = 1 };

// Check results beside COMM_ERR_NONE (the session library names only that one).
constexpr ENUM_COMM_ERR COMM_ERR_ALLOC = static_cast<ENUM_COMM_ERR>(1);
constexpr ENUM_COMM_ERR COMM_ERR_CHECK = static_cast<ENUM_COMM_ERR>(2);
constexpr ENUM_COMM_ERR COMM_ERR_PASSWORD = static_cast<ENUM_COMM_ERR>(3);
constexpr ENUM_COMM_ERR COMM_ERR_FAILED = static_cast<ENUM_COMM_ERR>(4);
constexpr ENUM_COMM_ERR COMM_ERR_PARSE = static_cast<ENUM_COMM_ERR>(5);

// Section name of an indoor-monitor title (batch result list, tab captions);
// empty for a value outside the table.
const char* ZDHTitleText(int title);

// Command numbers of the door-phone records read and written by command.
constexpr uint32_t kCommandSSHSwitch = 1901;
constexpr uint32_t kCommandUserPassword = 2300;
constexpr uint32_t kCommandRegistrar = 2301;
constexpr uint32_t kCommandSipServer = 2302;

// Command 2300: the indoor monitor's short user password (arming, disarming).
struct tagNET_CFG_USER_PASSWORD {
    uint32_t dwSize; // 12
    char szPassword[8];
};
static_assert(sizeof(tagNET_CFG_USER_PASSWORD) == 12, "user password record");
// The device keeps 7 characters of the user password.
constexpr size_t kMaxZDHUserPassword = 7;

// Command 2301: the registrar; the server type is the int32 at byte 68.
constexpr size_t kRegistrarRecordSize = 272;
constexpr size_t kRegistrarTypeOffset = 68;
// Command 2302: the SIP server record and the fields the door-phone tabs own.
constexpr size_t kSipServerRecordSize = 3832;
struct SipServerOffsets {
    static constexpr size_t kAddress = 68, kAddressSize = 128;
    static constexpr size_t kPort = 196;
    static constexpr size_t kSecondAddress = 200;
    static constexpr size_t kSecondPort = 392;
    static constexpr size_t kNumber = 396, kNumberSize = 64;
    static constexpr size_t kServerKind = 460;
    static constexpr size_t kSecondNumber = 464;
    static constexpr size_t kRegisterPassword = 592, kTextSize = 64;
    static constexpr size_t kDomain = 848;
    static constexpr size_t kLocalAddress = 3316;
    static constexpr size_t kEnable = 3828;
};

// Custom ring tones: the device folder, the file name of each "Audio Type"
// entry and the largest file the device plays.
constexpr const char* kRingToneFolder = "/mnt/mtd/CustomSound/";
constexpr size_t kRingToneCount = 6;
extern const char* const kRingToneFiles[kRingToneCount];
constexpr long kMaxRingToneBytes = 20480;
constexpr size_t kMaxRingPathBytes = 259;
