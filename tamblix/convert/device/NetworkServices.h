// Network service configurations: "AccessFilter", "RTMP", "Telnet",
// "DeviceKeepAlive" and "ClientCustomData".
#pragma once

#include <cstdint>

struct tagCFG_ACCESS_FILTER_INFO {
  int32_t dwSize;
  int32_t bEnable;
  int32_t nType;  // 1 trusted list, 0 banned list
  int32_t nTrustListCount;
  char szTrustList[1024][96];
  int32_t nBannedListCount;
  char szBannedList[1024][96];
  int32_t bTrustEnable[1024];
  int32_t bBannedEnable[1024];
};
static_assert(sizeof(tagCFG_ACCESS_FILTER_INFO) == 204820, "AccessFilter layout");

struct tagCFG_RTMP_INFO {
  int32_t bEnable;
  char szAddress[256];
  int32_t nPort;
  int32_t nMainChannelCount;
  int32_t nMainChannels[1024];
  int32_t nExtraChannelCount;
  int32_t nExtraChannels[1024];
  char szCustomPath[256];
  char szStreamPath[256];
};
static_assert(sizeof(tagCFG_RTMP_INFO) == 8976, "RTMP layout");

struct tagCFG_TELNET_INFO {
  int32_t bEnable;
};

struct tagCFG_DEVICE_KEEPALIVE_INFO {
  int32_t bEnable;
  int32_t nInterval;
  int32_t nFailTimes;
  int32_t nWaitBootTime;
};

struct tagCFG_CLIENT_CUSTOM_DATA {
  char szDescription[260];
  char* pData;        // caller-owned text buffer
  int32_t nDataSize;  // bytes at pData
  int32_t bBinary;
  int32_t nBinaryCount;
  uint32_t nBinary[128];
};
