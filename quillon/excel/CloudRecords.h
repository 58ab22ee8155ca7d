#pragma once
// The cloud upgrade's records that the device-record sheet carries: a
// device's version check, and a remote device behind another device.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct CLOUDCHECK
{
    int32_t nVendor;
    int32_t nVideoStandard;
    uint32_t nBuildTime[9]; // year, month, day, hour, minute, second, three more
    char szDevClass[64];
    char szSerial[256];
    char szLanguage[128];
    char szSN[64];
    char szSWVersion[64];
    int32_t nHasNewVersion; // 0 or 1
    char szNewVersion[64];
};

struct strudevice
{
    char szDeviceID[128];
    char szIP[16];
    char szMac[40];
    int32_t nPort;
    int32_t nRemoteNumber;
    int32_t nVendor;
    char szType[64];
    char szDetailType[64];
    char szLanguage[64];
    char szVideoStandard[64];
    char szSN[64];
    char szSWVersion[64];
    char szBuildTime[64];
    uint8_t bCheck;
    uint8_t bHasNewVersion;
    char szNewVersion[64];
    int32_t nDownLoadStatus;
    char szProgramName[1024];
    char szXml[1024];
};

// By MAC address text in upper case.
typedef std::map<std::string, CLOUDCHECK> CloudCheckMap;
typedef std::map<std::string, std::vector<strudevice>> RemoteDeviceMap;
