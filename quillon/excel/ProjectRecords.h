#pragma once
// Records of a door-phone project: one device with the peers it has to know
// (its unit's monitors and door stations, the door stations serving a monitor,
// the master monitor of an extension's room), and one device-to-node binding
// of the batch-bind sheet.
#include "doorphone/DoorPhoneKey.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

// Device types of a project row.
enum : int32_t
{
    PROJECT_FENCE_STATION = 0,
    PROJECT_UNIT_ZDO = 1,
    PROJECT_INDOOR_MONITOR = 2,
    PROJECT_VILLA_ZDO = 3,
    PROJECT_ROOM_ZDO = 4,
};

// What a unit peer is (PROJECT_UNITPEER_INFO nKind).
enum : int32_t
{
    UNIT_PEER_MONITOR = 1,      // an indoor monitor of the unit
    UNIT_PEER_DOOR_STATION = 2, // another door station
};

struct PROJECT_UNITPEER_INFO
{
    int32_t nKind; // UNIT_PEER_MONITOR or UNIT_PEER_DOOR_STATION
    char szRelationA[32];
    char szRelationB[32];
    char szNumber[16];
    char szIP[40];
    char szSecondNumber[16];
    char szSipTextA[16];
    char szUserName[32]; // door stations only
    char szPassword[32]; // door stations only
};

// What a door station serving a monitor is (PROJECT_ROOMZDO_INFO nKind); the
// monitor's door-station list carries the number as its type.
enum : int32_t
{
    ROOM_ZDO_UNIT_STATION = 1, // a unit, villa or room-bound door station
    ROOM_ZDO_FENCE_STATION = 2,
};

struct PROJECT_ROOMZDO_INFO
{
    int32_t bMain;
    int32_t nReserved1;
    char szNumber[64];
    char szIP[64];
    int32_t nReserved2;
    int32_t nKind;           // ROOM_ZDO_UNIT_STATION or ROOM_ZDO_FENCE_STATION
    char szMiddleNumber[32]; // the door station's full number
    char szMachineAddr[128];
    char szShortUserName[32];
    char szShortPassword[32];
    int32_t bEnable; // the long user name and password hold the credentials
    char szUserName[128];
    char szPassword[128];
};

struct PROJECT_MASTZDHINFO
{
    int32_t bFound;
    char szIP[64];
    char szNumber[64];
    char szUserName[64];
    char szPassword[64];
};

// The fixed-size head of a project device.
struct PROJECT_DEVICE_HEAD
{
    int32_t nDevType;
    char szDevName[64];
    char szMachineAddr[64];
    char szSN[64];
    char szIP[64];
    char szNetMask[64];
    char szGateway[64];
    int32_t nPort;
    char szUserName[33];
    char szPassword[33];
    int32_t bAreaEnable;
    char szAreaNum[8];
    int32_t bBuildingEnable;
    char szBuildingNum[8];
    int32_t bUnitEnable;
    char szUnitNum[8];
    int32_t nConfigState;
    int32_t nReserved1;
    char szNumber[64];       // room number of a monitor, own number of a door station
    char szSecondNumber[64]; // extension number ("/" or empty: none)
    char szCallText[32];     // management centre number
    int32_t bExtNumPresent;  // room numbers carry the extension
    int32_t nExtensionCount;
    int32_t bMainZDO;
    int32_t bSipServer;
    char szSipSvrIP[64];
    char szSipTextA[64]; // SIP register password
    char szSipTextB[64]; // SIP display name
    char szSipTextC[64]; // SIP user
    char szSipTextD[64]; // SIP password
    int32_t nSipSvrPort;
    int32_t nSipSvrKind;
    char szRelationA[64];
    char szRelationB[64];
    int32_t bChecked;
    int32_t bSearched;
    int32_t nMergeState; // 0 after a merge; the door-phone page's done flag
    int32_t nTreeNode;
    int32_t nConfigResult; // PROJECTT_CONFIG_RESULT of the last configuration
    char szProjectName[256];
};

struct PROJECT_DEVICE_INFO_EX : PROJECT_DEVICE_HEAD
{
    std::list<PROJECT_UNITPEER_INFO> lstUnitPeer;
    std::list<PROJECT_ROOMZDO_INFO> lstRoomZDO;
    std::shared_ptr<PROJECT_MASTZDHINFO> pMasterZDH;

    // Zeroes the head, empties the lists and gives a fresh master object.
    void Clear();
};

typedef std::vector<PROJECT_DEVICE_INFO_EX> ProjectDeviceList;

// What a door-phone device holds: an indoor monitor's list of door stations,
// and a door station's call list of the other door stations of its unit.
constexpr size_t kMaxZdoStations = 128;
constexpr size_t kMaxCallAddresses = 32;

// One device-to-node binding: the node's levels, the device's serial number
// (szDevice) and the node kind (nNodeKind VDP_NODE_PLAIN: an indoor monitor's node). The
// same record is a node of the door-phone project page's building tree.
typedef DoorPhoneLocation _VDP_NODE_DEVINFO;

typedef std::vector<_VDP_NODE_DEVINFO> VdpNodeList;
