#pragma once
// One row of the GB28181 template workbook: the settings of up to two
// platform servers for one device, keyed by the device's IP address text.
#include <cstdint>
#include <map>
#include <string>

// A server block's access (Enable), as the workbook numbers it.
enum : int32_t
{
    GB_MODULE_OFF = 0,
    GB_ACCESS_GB28181 = 1,
    GB_ACCESS_GB35114 = 2,
};

struct GB28181_SERVER_TEMPLATE
{
    int32_t Enable; // GB_MODULE_OFF, GB_ACCESS_GB28181 or GB_ACCESS_GB35114
    char SipSvrId[24];
    char Domain[128];
    char SipSvrIp[16];
    char DeviceId[24];
    char Password[24];
    uint16_t LocalSipPort;
    uint16_t SipSvrPort;
    int32_t SipRegExpires;
    int32_t RegInterval;
    int32_t KeepAliveCircle;
    int32_t MaxTimeoutTimes;
    char CivilCode[24];
    char IntervideoID[24];
    char ChannelId[24];
    int32_t AlarmLevel;
    char AlarmChannelId[24];
    int32_t AlarmChannelLevel;
    char AudioOutPutChnId[24];
};

struct GB28181_TEMPLATE_INFO
{
    bool AllEnable;
    GB28181_SERVER_TEMPLATE Server[2];
};

typedef std::map<std::string, GB28181_TEMPLATE_INFO> Gb28181TemplateMap;
