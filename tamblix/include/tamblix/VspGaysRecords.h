// Record of "VSP_GAYS", a device's registration with a GB28181 video
// surveillance platform, as the program reads and writes it by name. Fixed
// size and offsets (32-bit x86 alignment), no size word.
#pragma once

#include <cstddef>
#include <cstdint>

struct tagCFG_GB_ITEM_ID {
  char szID[64];
  int32_t nAlarmLevel;
};
static_assert(sizeof(tagCFG_GB_ITEM_ID) == 68, "GB item layout");

struct tagCFG_VSP_GAYS_PLATFORM {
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
  tagCFG_GB_ITEM_ID stuChannels[256];
  tagCFG_GB_ITEM_ID stuAlarms[32];
};
static_assert(sizeof(tagCFG_VSP_GAYS_PLATFORM) == 20216, "VSP_GAYS layout");
static_assert(offsetof(tagCFG_VSP_GAYS_PLATFORM, szDeviceId) == 356 &&
                  offsetof(tagCFG_VSP_GAYS_PLATFORM, nLocalSipPort) == 484,
              "VSP_GAYS layout");
static_assert(offsetof(tagCFG_VSP_GAYS_PLATFORM, stuChannels) == 632, "VSP_GAYS layout");
static_assert(offsetof(tagCFG_VSP_GAYS_PLATFORM, stuAlarms) == 18040, "VSP_GAYS layout");
