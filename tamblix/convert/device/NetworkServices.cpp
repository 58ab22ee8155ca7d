#include "convert/device/NetworkServices.h"

#include <cstring>

#include "Utils/JsonString.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"

using namespace tamblix::frame;
using namespace tamblix::device;

namespace {

unsigned Limited(const Json::Value& v, unsigned max) {
  unsigned n = v.isArray() ? v.size() : 0;
  return n < max ? n : max;
}

// Reads a whole reply for the handlers of this file that take a fixed record:
// text and buffer usable and large enough, "result" true.
// ---- AccessFilter ----

constexpr int kMaxAddresses = 1024;

void ParseAddressList(const Json::Value& list, int32_t* count, char (*texts)[96]) {
  if (!list.isArray() && !list.isNull()) return;
  *count = static_cast<int32_t>(Limited(list, kMaxAddresses));
  for (int i = 0; i < *count; ++i) GetJsonString(list[i], texts[i], 96, false);
}

void ParseSwitches(const Json::Value& list, int32_t* switches) {
  for (unsigned i = 0; i < Limited(list, kMaxAddresses); ++i) switches[i] = AsBool01(list[i]);
}

void ParseAccessFilter(const Json::Value& t, void* local) {
  auto* r = static_cast<tagCFG_ACCESS_FILTER_INFO*>(local);
  r->bEnable = AsBool01(JsonMember(t, "Enable"));
  const Json::Value& type = JsonMember(t, "Type");
  r->nType = type.isString() && type.asString() == "TrustList" ? 1 : 0;
  ParseAddressList(JsonMember(t, "TrustList"), &r->nTrustListCount, r->szTrustList);
  ParseAddressList(JsonMember(t, "BannedList"), &r->nBannedListCount, r->szBannedList);
  if (Has(t, "TrustEnable")) ParseSwitches(t["TrustEnable"], r->bTrustEnable);
  if (Has(t, "BannedEnable")) ParseSwitches(t["BannedEnable"], r->bBannedEnable);
}

void PackAddresses(Json::Value& v, const char* listName, const char* switchName, int32_t count,
                   const char (*texts)[96], const int32_t* switches) {
  if (count < 0) count = 0;
  if (count > kMaxAddresses) count = kMaxAddresses;
  Json::Value& list = v[listName];
  list = Json::Value(Json::arrayValue);
  for (int i = 0; i < count; ++i) list.append(std::string(texts[i], strnlen(texts[i], 96)));
  for (int i = 0; i < count; ++i) v[switchName][i] = switches[i] != 0;
}

void PackAccessFilter(const void* local, Json::Value& v) {
  const auto* r = static_cast<const tagCFG_ACCESS_FILTER_INFO*>(local);
  v["Enable"] = r->bEnable != 0;
  v["Type"] = r->nType != 0 ? "TrustList" : "BannedList";
  PackAddresses(v, "TrustList", "TrustEnable", r->nTrustListCount, r->szTrustList, r->bTrustEnable);
  PackAddresses(v, "BannedList", "BannedEnable", r->nBannedListCount, r->szBannedList, r->bBannedEnable);
}

const SizedRecordType kAccessFilter = {sizeof(tagCFG_ACCESS_FILTER_INFO), nullptr, IsObject, ParseAccessFilter,
                                       PackAccessFilter, SizedCopyAccessFilter};

int Device_AccessFilter_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseSizedObject(s, o, n, r, kAccessFilter);
}
int Device_AccessFilter_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackSizedSingle(i, n, o, m, kAccessFilter);
}

// ---- RTMP ----

void ParseChannels(const Json::Value& list, int32_t* count, int32_t* channels) {
  *count = static_cast<int32_t>(Limited(list, 1024));
  for (int i = 0; i < *count; ++i) channels[i] = DeviceInt(list[i]);
}

void ParseRtmpElement(const Json::Value& t, tagCFG_RTMP_INFO* r) {
  if (JsonMember(t, "Enable").isBool()) r->bEnable = t["Enable"].asBool() ? 1 : 0;
  if (JsonMember(t, "Address").isString()) GetText(t["Address"], r->szAddress, sizeof r->szAddress);
  if (JsonMember(t, "CustomPath").isString()) GetText(t["CustomPath"], r->szCustomPath, sizeof r->szCustomPath);
  if (JsonMember(t, "StreamPath").isString()) GetText(t["StreamPath"], r->szStreamPath, sizeof r->szStreamPath);
  if (IsInteger(JsonMember(t, "Port"))) r->nPort = DeviceInt(t["Port"]);
  ParseChannels(JsonMember(t, "MainChannels"), &r->nMainChannelCount, r->nMainChannels);
  ParseChannels(JsonMember(t, "ExtraChannels"), &r->nExtraChannelCount, r->nExtraChannels);
}

void PackChannels(Json::Value& v, const char* name, int32_t count, const int32_t* channels) {
  int n = count < 1024 ? count : 1024;
  for (int i = 0; i < n; ++i) v[name][i] = channels[i];
}

void PackRtmpElement(const tagCFG_RTMP_INFO* r, Json::Value& v) {
  v["Enable"] = r->bEnable != 0;
  SetText(v["Address"], r->szAddress, sizeof r->szAddress);
  v["Port"] = r->nPort;
  PackChannels(v, "MainChannels", r->nMainChannelCount, r->nMainChannels);
  PackChannels(v, "ExtraChannels", r->nExtraChannelCount, r->nExtraChannels);
  SetText(v["CustomPath"], r->szCustomPath, sizeof r->szCustomPath);
  SetText(v["StreamPath"], r->szStreamPath, sizeof r->szStreamPath);
}

int Device_RTMP_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_RTMP_INFO), root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (Size(t) == 0) return 0;
  ParseRtmpElement(t, static_cast<tagCFG_RTMP_INFO*>(lpOutBuffer));
  if (pRetLen) *pRetLen = sizeof(tagCFG_RTMP_INFO);
  return 1;
}

int Device_RTMP_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer, uint32_t dwOutBufferSize) {
  if (!UsablePack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, sizeof(tagCFG_RTMP_INFO))) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  Json::Value v(Json::objectValue);
  PackRtmpElement(static_cast<const tagCFG_RTMP_INFO*>(lpInBuffer), v);
  return Write(v, szOutBuffer, dwOutBufferSize);
}

// ---- Telnet ----

int Device_Telnet_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_TELNET_INFO), root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  static_cast<tagCFG_TELNET_INFO*>(lpOutBuffer)->bEnable = AsBool01(JsonMember(t, "Enable"));
  if (pRetLen) *pRetLen = sizeof(tagCFG_TELNET_INFO);
  return 1;
}

int Device_Telnet_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                         uint32_t dwOutBufferSize) {
  if (!UsablePack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, sizeof(tagCFG_TELNET_INFO))) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  Json::Value v(Json::objectValue);
  v["Enable"] = static_cast<const tagCFG_TELNET_INFO*>(lpInBuffer)->bEnable != 0;
  return Write(v, szOutBuffer, dwOutBufferSize);
}

// ---- DeviceKeepAlive ----

int Device_DeviceKeepAlive_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                 int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_DEVICE_KEEPALIVE_INFO), root)) return 0;
  const Json::Value& t = Params(root, "table");
  auto* r = static_cast<tagCFG_DEVICE_KEEPALIVE_INFO*>(lpOutBuffer);
  if (t.isObject()) {
    if (Has(t, "Enable")) r->bEnable = AsBool01(t["Enable"]);
    if (Has(t, "Interval")) r->nInterval = DeviceInt(t["Interval"]);
    if (Has(t, "FailTimes")) r->nFailTimes = DeviceInt(t["FailTimes"]);
    if (Has(t, "WaitBootTime")) r->nWaitBootTime = DeviceInt(t["WaitBootTime"]);
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_DEVICE_KEEPALIVE_INFO);
  return 1;
}

int Device_DeviceKeepAlive_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                  uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || dwInBufferSize == 0 || szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  Json::Value v;
  if (dwInBufferSize >= sizeof(tagCFG_DEVICE_KEEPALIVE_INFO)) {
    const auto* r = static_cast<const tagCFG_DEVICE_KEEPALIVE_INFO*>(lpInBuffer);
    // Devices refuse supervision intervals below ten seconds.
    if (r->nInterval < 10) return 0;
    v["Enable"] = r->bEnable != 0;
    v["Interval"] = r->nInterval;
    v["FailTimes"] = r->nFailTimes;
    v["WaitBootTime"] = r->nWaitBootTime;
  }
  return Write(v, szOutBuffer, dwOutBufferSize);
}

// ---- ClientCustomData ----

void ParseClientCustomData(const Json::Value& t, tagCFG_CLIENT_CUSTOM_DATA* r) {
  GetText(JsonMember(t, "Description"), r->szDescription, sizeof r->szDescription);
  if (r->pData != nullptr && r->nDataSize > 0) GetJsonString(JsonMember(t, "Data"), r->pData, r->nDataSize, true);
  const Json::Value& binary = JsonMember(t, "Binary");
  if (!binary.isArray()) {
    r->bBinary = 0;
    return;
  }
  r->bBinary = 1;
  r->nBinaryCount = static_cast<int32_t>(Limited(binary, 128));
  for (int i = 0; i < r->nBinaryCount; ++i) r->nBinary[i] = DeviceUInt(binary[i]);
}

int Device_ClientCustomData_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                  int* pRetLen) {
  // The record must fit in the caller's buffer before anything is written.
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_CLIENT_CUSTOM_DATA), root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (!t.isObject()) return 0;
  ParseClientCustomData(t, static_cast<tagCFG_CLIENT_CUSTOM_DATA*>(lpOutBuffer));
  if (pRetLen) *pRetLen = sizeof(tagCFG_CLIENT_CUSTOM_DATA);
  return 1;
}

int Device_ClientCustomData_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                   uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || dwInBufferSize != sizeof(tagCFG_CLIENT_CUSTOM_DATA) || szOutBuffer == nullptr ||
      dwOutBufferSize == 0)
    return 0;
  const auto* r = static_cast<const tagCFG_CLIENT_CUSTOM_DATA*>(lpInBuffer);
  Json::Value v(Json::objectValue);
  v["Description"] = std::string(r->szDescription, strnlen(r->szDescription, sizeof r->szDescription));
  if (r->pData != nullptr) {
    // Only the caller's buffer is read, terminated or not.
    size_t n = r->nDataSize > 0 ? strnlen(r->pData, static_cast<size_t>(r->nDataSize)) : 0;
    SetJsonString(v["Data"], std::string(r->pData, n).c_str(), true);
  }
  if (r->bBinary & 0xFF) {
    int n = r->nBinaryCount < 128 ? r->nBinaryCount : 128;
    Json::Value& binary = v["Binary"];
    binary = Json::Value(Json::arrayValue);
    for (int i = 0; i < n; ++i) binary.append(r->nBinary[i]);
  }
  return Write(v, szOutBuffer, dwOutBufferSize);
}

const tamblix::ConverterEntry kEntries[] = {
    {"AccessFilter", Device_AccessFilter_Parse, Device_AccessFilter_Packet},
    {"RTMP", Device_RTMP_Parse, Device_RTMP_Packet},
    {"Telnet", Device_Telnet_Parse, Device_Telnet_Packet},
    {"DeviceKeepAlive", Device_DeviceKeepAlive_Parse, Device_DeviceKeepAlive_Packet},
    {"ClientCustomData", Device_ClientCustomData_Parse, Device_ClientCustomData_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
