#pragma once
// Records of the certificate and GB28181 operations: the "VSP_GAYS"
// configuration as the configuration library converts it, and the
// operations' inputs stored before a run.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct CFG_GB_ITEM_RECORD
{
    char szID[64];
    int32_t nAlarmLevel;
};

struct CFG_VSP_GAYS_RECORD
{
    int32_t bEnable;
    char szSipSvrId[64];
    char szDomain[256];
    char szSipSvrIp[32];
    char szDeviceId[64];
    char szPassword[64];
    uint16_t nLocalSipPort;
    uint16_t nSipSvrPort;
    int32_t nSipRegExpires;
    int32_t nKeepAliveCircle;
    int32_t nMaxTimeoutTimes;
    char szCivilCode[64];
    char szIntervideoID[64];
    uint16_t nChannelSum;
    uint16_t nAlarmInSum;
    CFG_GB_ITEM_RECORD stuChannels[256];
    CFG_GB_ITEM_RECORD stuAlarms[32];
};
static_assert(sizeof(CFG_VSP_GAYS_RECORD) == 20216, "VSP_GAYS record");
static_assert(offsetof(CFG_VSP_GAYS_RECORD, szDeviceId) == 356, "VSP_GAYS record");
static_assert(offsetof(CFG_VSP_GAYS_RECORD, stuChannels) == 632, "VSP_GAYS record");
static_assert(offsetof(CFG_VSP_GAYS_RECORD, stuAlarms) == 18040, "VSP_GAYS record");

// What the page stores for the certificate operations. Paths are UTF-8.
struct SYSCERT_PARAMS
{
    int32_t nRequestChoice = 0;  // stored, not read
    int32_t nRequestPrivate = 0; // 0 public, other private
    std::string strRequestFolder;
    bool bReplaceRequests = false; // the user agreed that existing request files be replaced
    std::string strCACertPath;
    std::string strCRLPath;
    std::string strUserCertPath;
    std::map<std::string, std::string> mapDeviceCerts; // device ID -> certificate file
    std::vector<std::string> vecRemoteCerts;
    int32_t nRemoteOperation = 0;
};

// Largest certificate or revocation list sent to a device.
const size_t kMaxCertificateFile = 1048576;
