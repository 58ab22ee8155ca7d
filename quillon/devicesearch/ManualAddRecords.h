#pragma once
// Records of the manual add's configuration reads, as the configuration
// library fills them. Only the fields the program reads are named; the rest
// is carried as bytes.
#include <cstdint>

struct CFG_NETWORK_INTERFACE
{
    char szName[128];
    char szIP[256];         // "IPAddress"
    char szSubnetMask[256];
    char szDefGateway[256];
    int32_t bDhcpEnable;
    uint8_t reserved[796];
};
static_assert(sizeof(CFG_NETWORK_INTERFACE) == 1696, "network interface entry size");

struct tagCFG_NETWORK_INFO
{
    char szHostName[128];
    char szDomain[128];
    char szDefInterface[128];
    int32_t nInterfaceNum;
    CFG_NETWORK_INTERFACE stuInterfaces[32];
    uint8_t reserved[174732 - 388 - 32 * 1696];
};
static_assert(sizeof(tagCFG_NETWORK_INFO) == 174732, "network record size");

struct tagCFG_DVRIP_INFO
{
    int32_t nTcpPort; // "TCPPort"
    uint8_t reserved[30740];
};
static_assert(sizeof(tagCFG_DVRIP_INFO) == 30744, "DVRIP record size");

struct tagCFG_HTTPS_INFO
{
    uint8_t data[916];
};
static_assert(sizeof(tagCFG_HTTPS_INFO) == 916, "HTTPS record size");
