#pragma once
// Records and codes of the door-phone project page: the result of configuring
// one device, the network part of a searched device, the fast-add plan, the
// global door-phone parameters, the levels of the building tree (its node
// kinds are the door-phone service's), and the page's two workbook exports.
#include "corvalink/corvalink.h"
#include "doorphone/DoorPhoneLookups.h"
#include "excel/ProjectRecords.h"

#include <QString>

#include <cstdint>

// Result of configuring one device (a project device's nConfigResult).
enum PROJECTT_CONFIG_RESULT : int32_t {
    PROJECT_CONFIG_SUCCESS = 0,
    PROJECT_CONFIG_IP_FAILED = 1,
    PROJECT_CONFIG_IP_TIMEOUT = 2,
    PROJECT_CONFIG_IP_AUTH_FAILED = 3,
    PROJECT_CONFIG_OFFLINE = 4,
    PROJECT_CONFIG_LOGIN_FAILED = 5,
    PROJECT_CONFIG_LOGIN_TIMEOUT = 6,
    PROJECT_CONFIG_LOGIN_AUTH_FAILED = 7,
    PROJECT_CONFIG_TYPE_FAILED = 8,
    PROJECT_CONFIG_ROOM_RULE_FAILED = 9,
    PROJECT_CONFIG_SIP_TYPE_FAILED = 11,
    PROJECT_CONFIG_BUILDING_FAILED = 12,
    PROJECT_CONFIG_ROOM_NUMBER_FAILED = 13,
    PROJECT_CONFIG_RELATION_FAILED = 14,
    PROJECT_CONFIG_REBOOT_FAILED = 15,
    PROJECT_CONFIG_DEVICE_KIND_FAILED = 16,
    // A door station acting as SIP server whose server steps failed (its
    // registrar record, its local number or the management-centre contact).
    PROJECT_CONFIG_SIP_SERVER_FAILED = 17,
};

// The network part of a searched device: the first 1120 bytes of the device
// network library's search record, with the same layout and field names
// (ipVersion, ip, port, subnetMask, gateway, mac, deviceType, dhcpEnabled,
// searchMethod, serialNumber, devPasswordLongValid and devPasswordLong (the
// password the device is given), detailTypeLong, devUserLongValid and
// devUserLong (the user name)).
typedef IpSearchDeviceRecord DEVICE_NET_INFO_EX;
static_assert(sizeof(DEVICE_NET_INFO_EX) == 1120, "network part of a search record");
static_assert(offsetof(DEVICE_NET_INFO_EX, devPasswordLong) == 812, "password of the network part");
static_assert(offsetof(DEVICE_NET_INFO_EX, detailTypeLong) == 879, "detail type of the network part");
static_assert(offsetof(DEVICE_NET_INFO_EX, devUserLong) == 948, "user name of the network part");

// Device type of a project device (nDevType).
enum : int32_t {
    PROJECT_DEVICE_FENCE = 0,
    PROJECT_DEVICE_UNIT = 1,
    PROJECT_DEVICE_MONITOR = 2,
    PROJECT_DEVICE_CONFIRM = 3,
    PROJECT_DEVICE_VILLA = 4,
    PROJECT_DEVICE_NONE = 6,
};
inline bool IsProjectDoorStation(int32_t type)
{
    return type == PROJECT_DEVICE_FENCE || type == PROJECT_DEVICE_UNIT || type == PROJECT_DEVICE_CONFIRM ||
           type == PROJECT_DEVICE_VILLA;
}

// Levels of the building tree.
enum VDP_NODE_LEVEL {
    VDP_LEVEL_ROOT = 0,
    VDP_LEVEL_AREA = 1,
    VDP_LEVEL_BUILDING = 2,
    VDP_LEVEL_UNIT = 3,
    VDP_LEVEL_FLOOR = 4,
    VDP_LEVEL_ROOM = 5,
    VDP_LEVEL_ROOM_EX = 6,
    VDP_LEVEL_DEVICE = 7,
};

// Nodes able to take a device that a tree may hold.
constexpr int kVdpNodeLimit = 10000;

// The fast-add plan.
struct VDP_FAST_NODE_INFO {
    bool bAreaEnable = true;
    bool bAreaCheck = true;
    bool bBuildingEnable = true;
    bool bBuildingCheck = true;
    bool bUnitEnable = true;
    bool bUnitCheck = true;
    QString strAreaStart = QStringLiteral("1");
    int nAreaNum = 1;
    bool bZdoWall = false;
    QString strBuildingStart = QStringLiteral("1");
    int nBuildingNum = 1;
    QString strUnitStart = QStringLiteral("1");
    int nUnitNum = 1;
    bool bUnitDoorMain = false;
    bool bUnitDoorForm = false;
    bool bUnitConfirm = false;
    bool bUnitVilla = false;
    QString strFloorStart = QStringLiteral("1");
    int nFloorNum = 1;
    QString strRoomStart = QStringLiteral("1");
    int nRoomNum = 1;
    QString strRoomExStart = QStringLiteral("0");
    int nRoomExNum = 0;
};

// The global door-phone parameters. A new record is empty; the parameters
// dialog gives it its defaults (the passwords among them come from the
// settings, never from the program).
struct VDP_GLOBAL_PARAM {
    QString centerNumber;
    int32_t sipServerKind = SIP_SERVER_NONE; // SIP_SERVER_KIND, the kind list's index
    QString sipServerAddress;
    int32_t sipPort = 0;
    QString sipUser;
    QString sipPassword;
    QString sipRealName;
    QString registerPassword;
    QString zdoUser;
    QString zdoPassword;
    QString zdhUser;
    QString zdhPassword;
};

// Which export a workbook result belongs to.
enum ENUM_XLSX_OP_ITEM { XLSX_ITEM_DEVICE_LIST = 0, XLSX_ITEM_BIND_TEMPLATE = 1 };
// Outcome of one workbook export.
enum ENUM_XLSX_OPSTATE {
    XLSX_OP_SUCCESS = 0,
    XLSX_OP_OPEN_FAILED = 2,
    XLSX_OP_NO_PROGRAM = 3,
    XLSX_OP_BAD_NAME = 4,
    XLSX_OP_WRITE_FAILED = 9,
};

// Device group codes (GetDeviceGroupType) of the two kinds the page takes.
constexpr int kVdpGroupMonitor = 0x81;
constexpr int kVdpGroupStation = 0x82;
