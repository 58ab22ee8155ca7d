#pragma once
// Codes and records shared by the door-phone worker and its tabs.
#include "configsession/DevConfigRecords.h"
#include "tamblix/DoorPhoneRecords.h"

#include <cstdint>
#include <vector>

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
    static constexpr size_t kUserName = 3056;
    static constexpr size_t kPassword = 3184;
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

// Door-station kinds (devType of the door-station settings).
enum VideoTalkDeviceType {
    VT_WALL_STATION = 0,
    VT_UNIT_STATION = 1,
    VT_INDOOR_MONITOR = 2,
    VT_CONFIRM_STATION = 3,
    VT_VILLA_STATION = 4,
    VT_SMALL_APARTMENT = 5,
    VT_OTHER = 6,
};
// The kind from "ZDOBasicInfo"'s "DeviceType" and "Type", and back.
int32_t DoorStationKind(int32_t deviceType, int32_t type);
void DoorStationCodes(int32_t kind, int32_t& type, int32_t& deviceType);

// One network-terminal (door-station) slot of an indoor monitor.
struct PointTerminalSlot {
    char name[64]; // local 8-bit encoding
    char ip[64];
    char user[64];
    char password[64];
    int32_t initMode;
};

// An indoor monitor's role (mainSubKind), as the device numbers it.
enum : int32_t
{
    VDP_MAIN_MONITOR = 1, // "Main ZDH"
    VDP_SUB_MONITOR = 2,  // "Sub ZDH"
};

// The indoor-monitor settings the door-phone tabs hand to the worker.
struct PROJECT_POINT_INFO_EX {
    char ipAddress[64];
    char subnetMask[64];
    char gateway[64];
    char roomNo[64];
    char reserved1[64];
    char mainIp[64];
    int32_t mainSubKind; // VDP_MAIN_MONITOR or VDP_SUB_MONITOR
    char mainUser[64];
    char mainPassword[64];
    int32_t sshEnable;
    char sipServerIp[64];
    int32_t sipServerPort;
    char sipRegisterPassword[64];
    char sipRealm[64];
    char loginUser[64];
    char loginPassword[64];
    int32_t initMode;
    PointTerminalSlot terminals[191];
    int32_t reserved2;
    char reservedContact[64];
};
// Door-station slots the indoor-monitor tab holds (slot 0 the main one); the
// write sends these only, so device entries after them stay as they are.
constexpr int kZDHTabSlots = 20;
// Remote cameras the indoor-monitor tab owns: entries 32 to 63.
constexpr int kZDHFirstTabIPC = 32;

// An alarm zone's contact and the row of its "NO/NC" list (the read turns
// the record's 0 "NC" / 1 "NO" into these).
enum : int32_t
{
    VDP_ZONE_NORMALLY_OPEN = 0,   // "NO"
    VDP_ZONE_NORMALLY_CLOSED = 1, // "NC"
};
// An alarm zone's "EnableControl" (emCtrl): the row of its text.
enum : int32_t
{
    VDP_ZONE_CONTROL_NORMAL = 0,
    VDP_ZONE_ENABLE_ALWAYS = 1,
    VDP_ZONE_DISABLE_ONCE = 2,
    VDP_ZONE_DISABLE_ALWAYS = 3,
};
// An alarm zone's "DefenceAreaType" (emDefenceAreaType): the one the read keeps.
enum : int32_t
{
    VDP_ZONE_AREA_OTHER = 0,
    VDP_ZONE_AREA_FULLDAY = 3,
};

// Sensor-type table: index -> "SenseMethod" text and code.
constexpr int kSensorTypeCount = 8;
extern const char* const kSenseMethodTexts[kSensorTypeCount];
extern const int32_t kSenseMethodCodes[kSensorTypeCount];
// Delay table: index -> seconds.
constexpr int kDelayCount = 6;
extern const int32_t kDelaySeconds[kDelayCount];
// Arming-mode table: index -> CurrentProfile scene.
constexpr int kArmingModeCount = 4;
extern const int32_t kArmingModeScenes[kArmingModeCount];

// The arming state ("CommGlobal") with its own channel lists; a pointer to the
// record that shares the holder keeps the lists alive.
struct VDPArmingState {
    tagCFG_COMMGLOBAL_INFO record;
    std::vector<int32_t> channels[8];
    // Gives every profile a list of capacity zones.
    explicit VDPArmingState(int capacity = 8);
    VDPArmingState(const VDPArmingState&) = delete;
    VDPArmingState& operator=(const VDPArmingState&) = delete;
};

// The text a door-phone tab shows for a section result: "Config successfully."
// for none and 0, the check's text, or "" when the library error's own text
// is to be shown. A check that has no text for the title reads
// "Config unsuccessfully.".
const char* VDPResultText(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code);
