#pragma once
// One row of the GB28181 template workbook: the settings of up to two
// platform servers for one device, keyed by the device's IP address text.
#include <cstdint>
#include <map>
#include <string>

struct GB28181_SERVER_TEMPLATE
{
    int32_t Enable; // 0 module off, 1 GB28181 access, 2 GB35114 access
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
