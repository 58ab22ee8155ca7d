// Remote channels and remote devices ("RemoteChannel", "RemoteDevice") and the
// video input groups that pull from them ("VideoInputGroup"). The remote
// device record holds a pointer and so takes the natural 64-bit layout.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

struct tagCFG_REMOTE_CHANNEL_INFO {
  int32_t dwSize;
  int32_t bEnable;
  char szDevice[64];
  int32_t nChannel;
};
static_assert(sizeof(tagCFG_REMOTE_CHANNEL_INFO) == 76, "RemoteChannel layout");

struct tagCFG_REMOTE_DEVICE_VIDEO_INPUT {
  int32_t bEnable;
  char szName[64];
  char szControlID[128];
  char szMainStreamUrl[260];
  char szExtraStreamUrl[260];
  int32_t nServiceType;  // -1 AUTO, 0 TCP, 1 UDP, 2 MCAST
};
static_assert(sizeof(tagCFG_REMOTE_DEVICE_VIDEO_INPUT) == 720, "remote video input layout");

struct tagCFG_REMOTE_DEVICE_INFO {
  int32_t dwSize;
  int32_t bEnable;
  char szID[64];
  char szIP[32];
  int32_t nPort;
  char szProtocol[32];
  char szUser[64];
  char szPassword[64];
  char szSerial[32];
  char szDevClass[16];
  char szDevType[32];
  char szName[128];
  char szAddress[128];
  char szGroup[64];
  int32_t nDefinition;  // 0 standard, 1 high
  int32_t nVideoChannel;
  int32_t nAudioChannel;
  int32_t nRtspPort;
  char szVendor[260];
  tagCFG_REMOTE_DEVICE_VIDEO_INPUT* pVideoInputs;  // caller-owned
  int32_t nMaxVideoInputs;
  int32_t nRetVideoInputs;
  int32_t nHttpPort;
  int32_t bGB28181;
  int32_t nGB28181Port;
  char szGB28181DeviceNo[32];
  int32_t nLoginType;
  char szVersion[32];
  int32_t bPoE;
  uint32_t nPoEPort;
  char szMac[18];
};
static_assert(offsetof(tagCFG_REMOTE_DEVICE_INFO, szVendor) == 684, "remote device layout");

struct tagCFG_VIDEO_INPUT_GROUP_INPUT {
  char szDevice[32];
  uint32_t nChannel;
  uint32_t nInterval;
  int32_t emStream;            // 1 Main, 2..4 Extra1..3
  int32_t emConnectingMethod;  // 1 Direct, 2 ViaZemlo
  char szCascadeUserName[128];
  char szCascadePassword[128];
  char szCascadeSerialNo[64];
  uint8_t reserved1[128];
  tagCFG_REMOTE_DEVICE_INFO stuDeviceInfo;
  uint8_t reserved2[256];
};
static_assert(offsetof(tagCFG_VIDEO_INPUT_GROUP_INPUT, stuDeviceInfo) == 496, "group input layout");

struct tagCFG_VIDEO_INPUT_GROUP {
  char szName[32];
  char szControlID[32];
  uint8_t reserved1[4];
  int32_t nInputCount;
  tagCFG_VIDEO_INPUT_GROUP_INPUT stuInputs[64];
  uint8_t reserved2[256];
};

struct tagCFG_VIDEO_INPUT_GROUP_LIST {
  int32_t reserved1;
  int32_t reserved2;
  int32_t nMaxGroups;
  int32_t nRetGroups;
  tagCFG_VIDEO_INPUT_GROUP* pGroups;  // caller-owned
};

// Neither touches the identifier; the caller handles the key.
bool ParseRemoteDeviceInfo(const Json::Value& v, tagCFG_REMOTE_DEVICE_INFO* info);
bool PackRemoteDeviceInfo(const tagCFG_REMOTE_DEVICE_INFO* info, Json::Value& v);

void SizedCopyRemoteDevice(const void* source, void* destination);
