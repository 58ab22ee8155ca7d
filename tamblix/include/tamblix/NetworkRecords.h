// Records of "Network" (host identity and every network interface) and
// "DVRIP" (private-protocol ports and active registration). The program reads
// both after a login, so their layouts are the byte-level interface between
// the library and its callers: fixed sizes, 32-bit x86 alignment, no pointers.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- "Network" ----

// One ethernet interface, member "table".<name>.
struct tagCFG_NETWORK_INTERFACE_INFO
{
    char szName[128];           // the member's key
    char szIP[256];             // "IPAddress"
    char szSubnetMask[256];     // "SubnetMask"
    char szDefGateway[256];     // "DefaultGateway"
    int32_t bDhcpEnable;        // "DhcpEnable"
    int32_t bDnsAutoGet;        // "DnsAutoGet"
    char szDnsServers[2][256];  // "DnsServers"
    int32_t nMTU;               // "MTU"
    char szMacAddress[256];     // "PhysicalAddress"
    int32_t bInterfaceEnable;   // "Enable"
    int32_t bReservedIPEnable;  // "EnableDhcpReservedIP"
    int32_t emNetMode;          // "NetMode": adapt, half10M, full10M, half100M, full100M
    int32_t emType;             // "Type": "", Standard, Manager, Extend
    int32_t nBonding;           // "Bonding": -1 absent, else 0 or 1
};
// The name the program's pages use for the entry.
typedef tagCFG_NETWORK_INTERFACE_INFO CFG_NETWORK_INTERFACE;

// One bonded interface (its key contains "bond").
struct tagCFG_NETWORK_BOND_INFO
{
    int32_t nBonding;           // "Bonding": -1 absent, else 0 or 1
    int32_t emMode;             // "Mode"
    int32_t emLACP;             // "Params"."LACP"
    int32_t nMTU;               // "MTU"
    char szMembers[16][16];     // "Members"
    char szIP[256];             // "IPAddress"
    char szName[128];           // the member's key
    char szDisplayName[128];    // "Name"
    char szDnsServers[2][256];  // "DnsServers"
    char szMacAddress[256];     // "PhysicalAddress"
    char szSubnetMask[256];     // "SubnetMask"
    char szDefGateway[256];     // "DefaultGateway"
    int32_t bDhcpEnable;        // "DhcpEnable"
};

// One bridge (its key contains "br").
struct tagCFG_NETWORK_BRIDGE_INFO
{
    char szName[128];           // the member's key
    int32_t bEnable;            // "Enable"
    int32_t nMTU;               // "MTU"
    char szMembers[16][16];     // "Members"
    char szIP[256];             // "IPAddress"
    char szSubnetMask[256];     // "SubnetMask"
    char szDefGateway[256];     // "DefaultGateway"
    char szDnsServers[2][256];  // "DnsServers"
    int32_t bDhcpEnable;        // "DhcpEnable"
    int32_t bReservedIPEnable;  // "EnableDhcpReservedIP"
    int32_t bDnsAutoGet;        // "DnsAutoGet"
};

constexpr int kMaxNetworkInterfaces = 32;

struct tagCFG_NETWORK_INFO
{
    char szHostName[128];      // "Hostname"
    char szDomain[128];        // "Domain"
    char szDefInterface[128];  // "DefaultInterface"
    int32_t nInterfaceNum;
    tagCFG_NETWORK_INTERFACE_INFO stuInterfaces[kMaxNetworkInterfaces];
    int32_t nBondNum;
    tagCFG_NETWORK_BOND_INFO stuBonds[kMaxNetworkInterfaces];
    int32_t nBridgeNum;
    tagCFG_NETWORK_BRIDGE_INFO stuBridges[kMaxNetworkInterfaces];
};

static_assert(sizeof(tagCFG_NETWORK_INTERFACE_INFO) == 1696, "network interface layout");
static_assert(offsetof(tagCFG_NETWORK_INTERFACE_INFO, nMTU) == 1416, "network interface layout");
static_assert(offsetof(tagCFG_NETWORK_INTERFACE_INFO, nBonding) == 1692, "network interface layout");
static_assert(sizeof(tagCFG_NETWORK_BOND_INFO) == 2068, "bond layout");
static_assert(offsetof(tagCFG_NETWORK_BOND_INFO, szName) == 528, "bond layout");
static_assert(offsetof(tagCFG_NETWORK_BOND_INFO, bDhcpEnable) == 2064, "bond layout");
static_assert(sizeof(tagCFG_NETWORK_BRIDGE_INFO) == 1684, "bridge layout");
static_assert(offsetof(tagCFG_NETWORK_BRIDGE_INFO, szDnsServers) == 1160, "bridge layout");
static_assert(offsetof(tagCFG_NETWORK_INFO, nBondNum) == 54660, "network layout");
static_assert(offsetof(tagCFG_NETWORK_INFO, nBridgeNum) == 120840, "network layout");
static_assert(sizeof(tagCFG_NETWORK_INFO) == 174732, "network layout");

// ---- "DVRIP" ----

struct tagCFG_REGISTER_SERVER_ADDR
{
    int32_t nPort;       // "Port"
    char szAddress[256]; // "Address"
};

// One registration entry ("RegisterServer" or an element of "RegisterServerEx").
struct tagCFG_REGISTER_SERVER_INFO
{
    int32_t bEnable;       // "Enable"
    char szDeviceID[256];  // "DeviceID"
    int32_t nServersNum;
    tagCFG_REGISTER_SERVER_ADDR stuServers[10];  // "Servers"
};

struct tagCFG_REGISTER_SERVER_VEHICLE_INFO
{
    int32_t bEnable;           // "Enable"
    int32_t bRepeatEnable;     // "RepeatEnable"
    char szDeviceID[256];      // "DeviceID"
    int32_t nSendInterval;     // "SendInterval"
    char szAddress[256];       // "Address"
    int32_t nPort;             // "Port"
    int32_t emSendPolicy;      // "SendPolicy": 0 Timing, 1 Event, -1 other
    char szTestAddress[256];   // "TestAddress"
    int32_t nTestPort;         // "TestPort"
};

constexpr int kMaxRegisterServers = 10;

struct tagCFG_DVRIP_INFO
{
    int32_t nTcpPort;          // "TCPPort"
    int32_t nSSLPort;          // "SSLPort"
    int32_t nUDPPort;          // "UDPPort"
    int32_t nMaxConnections;   // "MaxConnections"
    int32_t bMCASTEnable;      // "MCASTEnable"
    int32_t nMCASTPort;        // "MCASTPort"
    char szMCASTAddress[256];  // "MCASTAddress"
    int32_t nRegistersNum;
    tagCFG_REGISTER_SERVER_INFO stuRegisters[kMaxRegisterServers];
    int32_t emStreamPolicy;    // "StreamPolicy": 1 None, 2 Quality, 3 Fluency, 4 AutoAdapt, 0 other
    tagCFG_REGISTER_SERVER_VEHICLE_INFO stuRegisterServerVehicle;  // "RegisterServerVehicle"
    uint8_t reserved[1024];
};

static_assert(sizeof(tagCFG_REGISTER_SERVER_ADDR) == 260, "register server address layout");
static_assert(sizeof(tagCFG_REGISTER_SERVER_INFO) == 2864, "register server layout");
static_assert(sizeof(tagCFG_REGISTER_SERVER_VEHICLE_INFO) == 792, "vehicle registration layout");
static_assert(offsetof(tagCFG_REGISTER_SERVER_VEHICLE_INFO, emSendPolicy) == 528, "vehicle registration layout");
static_assert(offsetof(tagCFG_DVRIP_INFO, nRegistersNum) == 280, "DVRIP layout");
static_assert(offsetof(tagCFG_DVRIP_INFO, emStreamPolicy) == 28924, "DVRIP layout");
static_assert(offsetof(tagCFG_DVRIP_INFO, stuRegisterServerVehicle) == 28928, "DVRIP layout");
static_assert(sizeof(tagCFG_DVRIP_INFO) == 30744, "DVRIP layout");
