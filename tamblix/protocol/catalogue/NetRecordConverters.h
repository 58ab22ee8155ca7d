// Network and encode record converters of the request sources that no
// request class, configuration name or other converter uses: a wireless
// filter and list, address information, names, message contents, time
// sections, an encode channel configuration, capability, name, state, slot
// and boolean lists, and a file time range. Pack converters take (record,
// value to fill), parse converters (value to read, record); each returns
// true unless said otherwise.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/TimeSchedule.h"

struct NET_REGION_MODE {
  int32_t nReserved;
  int32_t emMode;  // "Global", "Auto", "InROIRegion", "OutROIRegion"
  int32_t anRect[4];
};
struct NET_WLAN_FILTER {
  int32_t nReserved;
  char szSSID[36];
  char szName[64];  // "eth2" when empty
};
struct NET_WLAN_DEVICE {
  char szSSID[36];
  int32_t nStrength;
  int32_t nAuthMode;
  int32_t nEncrAlgr;
  uint8_t byReserved[1016];
};
struct NET_WLAN_DEVICE_LIST {
  int32_t nReserved;
  int32_t nDeviceNum;  // at most 128
  NET_WLAN_DEVICE stuDevices[128];
};
struct NET_NETWORK_ADDRESS_INFO {
  int32_t nReserved;
  char szIPAddress[48];
  char szSubnetMask[40];
  char szDefaultGateway[40];
  char szDnsServers[2][40];
  char szIPv6Address[48];
  char szIPv6DefaultGateway[40];
  uint32_t dwIPv6Prefix;
  char szIPv6DnsServers[2][40];
  char szIPv6LinkLocalAddress[48];
  char szVendor[64];
  int32_t emNetwork;  // "" 0, "Normal" ... "EVDO" 14
};
struct NET_INTERFACE_NAME {
  int32_t nReserved;
  int32_t emName;  // "" 0, "eth0", "eth2", "3G"
};
struct NET_MESSAGE_CONTENT {
  int32_t nReserved;
  int32_t nCmd;
  int32_t nMsgId;
  int32_t nEffect;
  int32_t nSpeed;
  int32_t nDuration;
  char szText[512];
};
// The message text is always terminated.
struct NET_MESSAGE_CONTENT_INFO {
  int32_t nReserved;
  int32_t nMsgId;
  int32_t nEffect;
  int32_t nSpeed;
  int32_t nDuration;
  char szText[512];
};
struct NET_INDEX_TIME_SECTIONS {
  int32_t nReserved;
  int32_t nIndex;
  TimeSectionRecord stuTimeSection[8];
};
struct NET_INDEX {
  int32_t nReserved;
  int32_t nIndex;
};
struct NET_MESSAGE_ID {
  int32_t nReserved;
  int32_t nMsgId;
};
struct NET_CHARACTER_ENCODING {
  int32_t nReserved;
  int32_t nCharacterEncoding;
};
struct NET_ENCODE_CONFIG_ITEM {
  char szCompression[8];
  int32_t nPolicy;
  uint8_t bEnable;
  int32_t nWidth;
  int32_t nHeight;
  float fFPS;
  uint8_t byReserved[4];
};
struct NET_ENCODE_CHANNEL_CONFIG {
  int32_t nReserved;
  int32_t nChannel;
  int32_t nConfigNum;  // at most 16 are read
  int32_t nReserved2;
  NET_ENCODE_CONFIG_ITEM stuConfigs[16];
};
struct NET_CAPS_ENTRY {
  int32_t nReserved;
  int32_t nValue;
};
// At most 64 entries are stored; the count says how many.
struct NET_CAPS_LIST {
  int32_t nReserved;
  int32_t nCount;
  NET_CAPS_ENTRY stuCaps[64];
};
struct NET_NAME_LIST {
  int32_t nReserved;
  int32_t nCount;
  char szNames[64][64];
};
struct NET_OFFSET_COUNT {
  int32_t nReserved;
  uint32_t nOffset;
  uint32_t nCount;
};
struct NET_STATE_SN {
  int32_t nState;
  char szSN[32];
  uint8_t byReserved[256];
};
struct NET_STATE_SN_LIST {
  int32_t nReserved;
  int32_t nTotal;
  int32_t nCount;
  NET_STATE_SN stuList[64];
};
struct NET_SLOT_POLICE_ID {
  int32_t nSlot;
  int32_t nPoliceIdNum;
  char szPoliceIds[32][32];
  uint8_t byReserved[512];
};
struct NET_SLOT_POLICE_ID_LIST {
  int32_t nReserved;
  int32_t nCount;
  NET_SLOT_POLICE_ID stuList[64];
};
struct NET_BOOL_LIST {
  int32_t nReserved;
  int32_t nCount;
  int32_t abValues[64];
};
struct NET_FILE_TIME_RANGE {
  int32_t nReserved;
  int32_t nChannel;
  DateTime stuStartTime;
  DateTime stuEndTime;
  int32_t nTypeNum;
  int32_t emTypes[64];  // "" 0, "jpg" 1, "kmt" 2
  int32_t nCrimeType;
  int32_t nCrimeTag;
  char szComment[256];
};
static_assert(sizeof(NET_WLAN_DEVICE) == 1064 && sizeof(NET_ENCODE_CONFIG_ITEM) == 32, "wlan and encode entries");
static_assert(sizeof(NET_STATE_SN) == 292 && sizeof(NET_SLOT_POLICE_ID) == 1544, "list entries");

bool PackRegionMode(const NET_REGION_MODE* record, Json::Value& value);
bool PackWlanFilter(const NET_WLAN_FILTER* record, Json::Value& value);
bool ParseWlanDeviceList(const Json::Value& value, NET_WLAN_DEVICE_LIST* record);
bool ParseNetworkAddressInfo(const Json::Value& value, NET_NETWORK_ADDRESS_INFO* record);
bool PackInterfaceName(const NET_INTERFACE_NAME* record, Json::Value& value);
bool PackMessageContent(const NET_MESSAGE_CONTENT* record, Json::Value& value);
bool ParseMessageContent(const Json::Value& value, NET_MESSAGE_CONTENT_INFO* record);
bool PackIndexTimeSections(const NET_INDEX_TIME_SECTIONS* record, Json::Value& value);
bool PackIndex(const NET_INDEX* record, Json::Value& value);
bool PackMsgId(const NET_MESSAGE_ID* record, Json::Value& value);
bool ParseCharacterEncoding(const Json::Value& value, NET_CHARACTER_ENCODING* record);
bool PackEncodeChannelConfig(const NET_ENCODE_CHANNEL_CONFIG* record, Json::Value& value);
// False without "caps"; at most 64 entries.
bool ParseCapsList(const Json::Value& value, NET_CAPS_LIST* record);
// False without a "list" array.
bool ParseNameList(const Json::Value& value, NET_NAME_LIST* record);
bool PackOffsetCount(const NET_OFFSET_COUNT* record, Json::Value& value);
bool ParseStateSnList(const Json::Value& value, NET_STATE_SN_LIST* record);
bool PackSlotPoliceIdList(const NET_SLOT_POLICE_ID_LIST* record, Json::Value& value);
bool ParseBoolList(const Json::Value& value, NET_BOOL_LIST* record);
bool PackFileTimeRange(const NET_FILE_TIME_RANGE* record, Json::Value& value);
