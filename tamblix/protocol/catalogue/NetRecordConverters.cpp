#include "protocol/catalogue/NetRecordConverters.h"

#include <cstring>

#include "protocol/EnumText.h"
#include "protocol/ParamConvert.h"
#include "protocol/catalogue/RequestText.h"

using namespace tamblix;
using namespace tamblix::req;

bool PackRegionMode(const NET_REGION_MODE* r, Json::Value& v) {
  static const char* const kModes[] = {"Global", "Auto", "InROIRegion", "OutROIRegion"};
  if (r == nullptr) return true;
  v["mode"] = EnumTextFromIndex(r->emMode, kModes, false);
  PackRectInts(v["rect"], r->anRect);
  return true;
}

bool PackWlanFilter(const NET_WLAN_FILTER* r, Json::Value& v) {
  if (r == nullptr) return true;
  if (r->szSSID[0] != '\0') SetText(v["SSID"], r->szSSID);
  if (r->szName[0] != '\0')
    SetText(v["Name"], r->szName);
  else
    v["Name"] = "eth2";
  return true;
}

bool ParseWlanDeviceList(const Json::Value& v, NET_WLAN_DEVICE_LIST* r) {
  if (r == nullptr) return true;
  const Json::Value& list = JsonMember(v, "wlanDevice");
  r->nDeviceNum = static_cast<int32_t>(ClampCount(ElementCount(list), 128));
  for (int32_t i = 0; i < r->nDeviceNum; ++i) {
    const Json::Value& e = ElementAt(list, i);
    NET_WLAN_DEVICE& d = r->stuDevices[i];
    GetText(JsonMember(e, "SSID"), d.szSSID);
    d.nStrength = ReadInt(JsonMember(e, "Strength"));
    d.nAuthMode = ReadInt(JsonMember(e, "AuthMode"));
    d.nEncrAlgr = ReadInt(JsonMember(e, "EncrAlgr"));
  }
  return true;
}

bool ParseNetworkAddressInfo(const Json::Value& v, NET_NETWORK_ADDRESS_INFO* r) {
  static const char* const kNetworks[] = {"",      "Normal", "Fiber",    "Wireless", "TD-SCDMA",
                                          "WCDMA", "CDMA1x", "CDMA2000", "GSM",      "GPRS",
                                          "EDGE",  "LTE",    "TD-LTE",   "FDD-LTE",  "EVDO"};
  if (r == nullptr) return true;
  GetText(JsonMember(v, "IPAddress"), r->szIPAddress);
  GetText(JsonMember(v, "SubnetMask"), r->szSubnetMask);
  GetText(JsonMember(v, "DefaultGateway"), r->szDefaultGateway);
  GetText(JsonItem(JsonMember(v, "DnsServers"), 0), r->szDnsServers[0]);
  GetText(JsonItem(JsonMember(v, "DnsServers"), 1), r->szDnsServers[1]);
  GetText(JsonMember(v, "IPv6Address"), r->szIPv6Address);
  GetText(JsonMember(v, "IPv6DefaultGateway"), r->szIPv6DefaultGateway);
  r->dwIPv6Prefix = ReadUInt(JsonMember(v, "IPv6Prefix"));
  GetText(JsonItem(JsonMember(v, "IPv6DnsServers"), 0), r->szIPv6DnsServers[0]);
  GetText(JsonItem(JsonMember(v, "IPv6DnsServers"), 1), r->szIPv6DnsServers[1]);
  GetText(JsonMember(v, "IPv6LinkLocalAddress"), r->szIPv6LinkLocalAddress);
  GetText(JsonMember(v, "Vendor"), r->szVendor);
  r->emNetwork = EnumIndexFromJson(JsonMember(v, "Network"), kNetworks, true);
  return true;
}

bool PackInterfaceName(const NET_INTERFACE_NAME* r, Json::Value& v) {
  static const char* const kNames[] = {"", "eth0", "eth2", "3G"};
  if (r != nullptr) v["Name"] = EnumTextFromIndex(r->emName, kNames, true);
  return true;
}

bool PackMessageContent(const NET_MESSAGE_CONTENT* r, Json::Value& v) {
  if (r == nullptr) return true;
  Json::Value& c = v["content"];
  c["Cmd"] = r->nCmd;
  c["MsgId"] = r->nMsgId;
  c["Effect"] = r->nEffect;
  c["Speed"] = r->nSpeed;
  c["Duration"] = r->nDuration;
  SetText(c["Text"], r->szText, false);
  return true;
}

bool ParseMessageContent(const Json::Value& v, NET_MESSAGE_CONTENT_INFO* r) {
  if (r == nullptr) return true;
  const Json::Value& c = JsonMember(v, "content");
  r->nMsgId = ReadInt(JsonMember(c, "MsgId"));
  r->nEffect = ReadInt(JsonMember(c, "Effect"));
  r->nSpeed = ReadInt(JsonMember(c, "Speed"));
  r->nDuration = ReadInt(JsonMember(c, "Duration"));
  const Json::Value& text = JsonMember(c, "Text");
  // At most 511 characters and always a terminator.
  if (text.isString()) {
    const std::string t = text.asString();
    CopyTextField(r->szText, sizeof r->szText, t.c_str(), t.size());
  }
  return true;
}

bool PackIndexTimeSections(const NET_INDEX_TIME_SECTIONS* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["index"] = r->nIndex;
  Json::ArrayIndex k = 0;
  for (const TimeSectionRecord& s : r->stuTimeSection)
    if (s.enable > 0) PackTimeSection(v["TimeSection"][k++], &s);
  return true;
}

bool PackIndex(const NET_INDEX* r, Json::Value& v) {
  if (r != nullptr) v["index"] = r->nIndex;
  return true;
}

bool PackMsgId(const NET_MESSAGE_ID* r, Json::Value& v) {
  if (r != nullptr) v["msgId"] = r->nMsgId;
  return true;
}

bool ParseCharacterEncoding(const Json::Value& v, NET_CHARACTER_ENCODING* r) {
  if (r != nullptr) r->nCharacterEncoding = ReadInt(JsonMember(v, "CharacterEncoding"));
  return true;
}

bool PackEncodeChannelConfig(const NET_ENCODE_CHANNEL_CONFIG* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["channel"] = r->nChannel;
  Json::Value& config = v["config"];
  config = Json::Value();
  const int32_t n = r->nConfigNum > 16 ? 16 : r->nConfigNum;
  for (int32_t i = 0; i < n; ++i) {
    const NET_ENCODE_CONFIG_ITEM& c = r->stuConfigs[i];
    Json::Value& e = config[i];
    SetText(e["Compression"], c.szCompression);
    e["Policy"] = c.nPolicy;
    e["Enable"] = c.bEnable != 0;
    e["Width"] = c.nWidth;
    e["Height"] = c.nHeight;
    e["FPS"] = static_cast<double>(c.fFPS);
  }
  return true;
}

bool ParseCapsList(const Json::Value& v, NET_CAPS_LIST* r) {
  const Json::Value& caps = JsonMember(v, "caps");
  if (r == nullptr || caps.isNull()) return false;
  r->nCount = static_cast<int32_t>(ClampCount(ElementCount(caps), 64));
  for (int32_t i = 0; i < r->nCount; ++i) r->stuCaps[i].nValue = ReadInt(ElementAt(caps, i));
  return true;
}

bool ParseNameList(const Json::Value& v, NET_NAME_LIST* r) {
  const Json::Value& list = JsonMember(v, "list");
  if (r == nullptr || !list.isArray()) return false;
  r->nCount = static_cast<int32_t>(ClampCount(list.size(), 64));
  for (int32_t i = 0; i < r->nCount; ++i) GetText(list[i], r->szNames[i]);
  return true;
}

bool PackOffsetCount(const NET_OFFSET_COUNT* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["offset"] = r->nOffset;
  v["count"] = r->nCount;
  return true;
}

bool ParseStateSnList(const Json::Value& v, NET_STATE_SN_LIST* r) {
  if (r == nullptr) return true;
  r->nTotal = ReadInt(JsonMember(v, "total"));
  const Json::Value& list = JsonMember(v, "list");
  r->nCount = static_cast<int32_t>(ClampCount(ElementCount(list), 64));
  for (int32_t i = 0; i < r->nCount; ++i) {
    const Json::Value& e = ElementAt(list, i);
    r->stuList[i].nState = ReadInt(JsonMember(e, "State"));
    GetText(JsonMember(e, "SN"), r->stuList[i].szSN);
  }
  return true;
}

bool PackSlotPoliceIdList(const NET_SLOT_POLICE_ID_LIST* r, Json::Value& v) {
  if (r == nullptr) return true;
  const uint32_t n = static_cast<uint32_t>(r->nCount) > 64 ? 64 : static_cast<uint32_t>(r->nCount);
  for (uint32_t i = 0; i < n; ++i) {
    const NET_SLOT_POLICE_ID& s = r->stuList[i];
    Json::Value& e = v["list"][i];
    e["Slot"] = s.nSlot;
    const uint32_t ids = static_cast<uint32_t>(s.nPoliceIdNum) > 32 ? 32 : static_cast<uint32_t>(s.nPoliceIdNum);
    for (uint32_t j = 0; j < ids; ++j) SetText(e["PoliceID"][j], s.szPoliceIds[j]);
  }
  return true;
}

bool ParseBoolList(const Json::Value& v, NET_BOOL_LIST* r) {
  if (r == nullptr) return true;
  const Json::Value& list = JsonMember(v, "list");
  r->nCount = static_cast<int32_t>(ClampCount(ElementCount(list), 64));
  for (int32_t i = 0; i < r->nCount; ++i) r->abValues[i] = ReadBool01(ElementAt(list, i));
  return true;
}

bool PackFileTimeRange(const NET_FILE_TIME_RANGE* r, Json::Value& v) {
  static const char* const kTypes[] = {"", "jpg", "kmt"};
  if (r == nullptr) return true;
  v["Channel"] = r->nChannel;
  PackPlainDateTime(v["StartTime"], &r->stuStartTime);
  PackPlainDateTime(v["EndTime"], &r->stuEndTime);
  const uint32_t n = static_cast<uint32_t>(r->nTypeNum) > 64 ? 64 : static_cast<uint32_t>(r->nTypeNum);
  for (uint32_t i = 0; i < n; ++i)
    if (r->emTypes[i] >= 0 && r->emTypes[i] <= 2) SetJsonString(v["Types"][i], kTypes[r->emTypes[i]], true);
  SetText(v["Comment"], r->szComment);
  v["Custom"]["CrimeType"] = r->nCrimeType;
  v["Custom"]["CrimeTag"] = r->nCrimeTag;
  return true;
}
