#include "convert/device/SpecialDevices.h"

#include <cstring>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"
#include "convert/keys/EnumTextArrays.h"
#include "protocol/EnumText.h"

using namespace tamblix::frame;
using namespace tamblix::device;

namespace {

// The family's pack check, then the text buffer cleared.
bool UsableClearedPack(const void* in, uint32_t inSize, char* out, uint32_t outSize, uint32_t recordSize) {
  if (!UsablePack(in, inSize, out, outSize, recordSize)) return false;
  std::memset(out, 0, outSize);
  return true;
}
unsigned Limited(const Json::Value& v, unsigned max) {
  unsigned n = v.isArray() ? v.size() : 0;
  return n < max ? n : max;
}

// ---- AlarmBell ----

void ParseAlarmBell(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_ALARM_BELL_INFO*>(record);
  r->nDelay = DeviceInt(JsonMember(e, "Delay"));
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
}
void PackAlarmBell(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_ALARM_BELL_INFO*>(record);
  e["Delay"] = r->nDelay;
  e["Enable"] = r->bEnable == 1;
}

int Device_AlarmBell_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  const uint32_t size = sizeof(tagCFG_ALARM_BELL_INFO);
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, size, root)) return 0;
  const Json::Value& table = Params(root, "table");
  if (!table.isObject() && !table.isArray()) return 1;
  int n = FillRecords(table, static_cast<unsigned char*>(lpOutBuffer), dwOutBufferSize / size, size, ParseAlarmBell);
  // One object sets the length; the records of an array add to what the caller set.
  if (pRetLen) {
    if (table.isObject())
      *pRetLen = n * static_cast<int>(size);
    else
      *pRetLen += n * static_cast<int>(size);
  }
  return 1;
}
int Device_AlarmBell_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackRecords(i, n, o, m, sizeof(tagCFG_ALARM_BELL_INFO), PackAlarmBell);
}

// ---- EmergencyRecordForPull ----

int Device_EmergencyRecordForPull_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                        int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO), root))
    return 0;
  auto* r = static_cast<tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO*>(lpOutBuffer);
  std::memset(r, 0, sizeof *r);
  const Json::Value& table = Params(root, "table");
  if (table.isObject()) {
    for (const std::string& name : table.getMemberNames()) {
      if (r->nCount == 8) break;
      tagCFG_EMERGENCY_RECORD_ENTRY& e = r->stuEntries[r->nCount++];
      std::strncpy(e.szName, name.c_str(), sizeof e.szName - 1);
      e.bEnable = AsBool01(JsonMember(table[name], "Enable"));
      e.nMaxTime = DeviceInt(JsonMember(table[name], "MaxTime"));
    }
  }
  if (pRetLen) *pRetLen = sizeof *r;
  return 1;
}

int Device_EmergencyRecordForPull_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                         uint32_t dwOutBufferSize) {
  if (!UsableClearedPack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize,
                  sizeof(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO)))
    return 0;
  const auto* r = static_cast<const tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO*>(lpInBuffer);
  Json::Value root;
  for (uint32_t i = 0; i < tamblix::ClampCount(r->nCount, 8); ++i) {
    const tagCFG_EMERGENCY_RECORD_ENTRY& e = r->stuEntries[i];
    std::string name(e.szName, strnlen(e.szName, sizeof e.szName));
    if (name.empty()) return 0;
    root[name]["Enable"] = e.bEnable != 0;
    root[name]["MaxTime"] = e.nMaxTime;
  }
  return Write(root, szOutBuffer, dwOutBufferSize);
}

// ---- PhoneEventNotify ----

int Device_PhoneEventNotify_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                  int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_PHONE_EVENT_NOTIFY_INFO), root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  auto* r = static_cast<tagCFG_PHONE_EVENT_NOTIFY_INFO*>(lpOutBuffer);
  if (Has(t, "Enable")) r->bEnable = AsBool01(t["Enable"]);
  const Json::Value& contacts = JsonMember(t, "Contacts");
  if (contacts.isArray()) {
    r->nContactCount = static_cast<int32_t>(Limited(contacts, 100));
    for (int i = 0; i < r->nContactCount; ++i) GetText(contacts[i], r->szContacts[i], sizeof r->szContacts[i]);
  }
  if (pRetLen) *pRetLen = sizeof *r;
  return 1;
}

int Device_PhoneEventNotify_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                   uint32_t dwOutBufferSize) {
  if (!UsableClearedPack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize,
                         sizeof(tagCFG_PHONE_EVENT_NOTIFY_INFO)))
    return 0;
  const auto* r = static_cast<const tagCFG_PHONE_EVENT_NOTIFY_INFO*>(lpInBuffer);
  Json::Value v(Json::objectValue);
  v["Enable"] = r->bEnable != 0;
  Json::Value& contacts = v["Contacts"];
  contacts = Json::Value(Json::arrayValue);
  for (uint32_t i = 0; i < tamblix::ClampCount(r->nContactCount, 100); ++i)
    contacts.append(std::string(r->szContacts[i], strnlen(r->szContacts[i], sizeof r->szContacts[i])));
  return Write(v, szOutBuffer, dwOutBufferSize);
}

// ---- CommSubscribe ----

int Device_CommSubscribe_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_COMM_SUBSCRIBE_INFO), root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  auto* r = static_cast<tagCFG_COMM_SUBSCRIBE_INFO*>(lpOutBuffer);
  if (t.isArray()) {
    r->nCount = static_cast<int32_t>(Limited(t, 16));
    for (int i = 0; i < r->nCount; ++i)
      if (Has(t[i], "ReadCycle")) r->nReadCycle[i] = DeviceInt(t[i]["ReadCycle"]);
  }
  if (pRetLen) *pRetLen = sizeof *r;
  return 1;
}

int Device_CommSubscribe_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                uint32_t dwOutBufferSize) {
  if (!UsableClearedPack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, sizeof(tagCFG_COMM_SUBSCRIBE_INFO)))
    return 0;
  const auto* r = static_cast<const tagCFG_COMM_SUBSCRIBE_INFO*>(lpInBuffer);
  Json::Value root;
  for (uint32_t i = 0; i < tamblix::ClampCount(r->nCount, 16); ++i) root[i]["ReadCycle"] = r->nReadCycle[i];
  return Write(root, szOutBuffer, dwOutBufferSize);
}

// ---- OilMassInfo ----

const char* const kOilMembers[] = {"TankVolume", "NotifyInterval", "LowOil", "AlarmInterval"};

int Device_OilMassInfo_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int*) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_OIL_MASS_INFO), root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  auto* values = &static_cast<tagCFG_OIL_MASS_INFO*>(lpOutBuffer)->nTankVolume;
  for (int i = 0; i < 4; ++i)
    if (Has(t, kOilMembers[i])) values[i] = DeviceInt(t[kOilMembers[i]]);
  return 1;
}

int Device_OilMassInfo_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                              uint32_t dwOutBufferSize) {
  if (!UsableClearedPack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, sizeof(tagCFG_OIL_MASS_INFO)))
    return 0;
  const auto* values = &static_cast<const tagCFG_OIL_MASS_INFO*>(lpInBuffer)->nTankVolume;
  Json::Value v(Json::objectValue);
  for (int i = 0; i < 4; ++i) v[kOilMembers[i]] = values[i];
  return Write(v, szOutBuffer, dwOutBufferSize);
}

// ---- IoT family: "result" must be a JSON boolean, either value ----

void ParseInfraredDetect(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_IOT_INFRARED_DETECT_INFO*>(record);
  const Json::Value& zones = JsonMember(e, "Enable");
  for (unsigned i = 0; i < Limited(zones, 8); ++i) r->bEnable[i] = AsBool01(zones[i]);
  r->nDetectRadius = DeviceInt(JsonMember(e, "DetectRadius"));
}
void PackInfraredDetect(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_IOT_INFRARED_DETECT_INFO*>(record);
  for (int i = 0; i < 8; ++i) e["Enable"][i] = r->bEnable[i] != 0;
  e["DetectRadius"] = r->nDetectRadius;
}
void ParseRecordHandle(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_IOT_RECORD_HANDLE_INFO*>(record);
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->nRecordTime = DeviceInt(JsonMember(e, "RecordTime"));
}
void PackRecordHandle(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_IOT_RECORD_HANDLE_INFO*>(record);
  e["Enable"] = r->bEnable != 0;
  e["RecordTime"] = r->nRecordTime;
}
void ParseSnapHandle(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_IOT_SNAP_HANDLE_INFO*>(record);
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->nSnapNum = DeviceInt(JsonMember(e, "SnapNum"));
}
void PackSnapHandle(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_IOT_SNAP_HANDLE_INFO*>(record);
  e["Enable"] = r->bEnable != 0;
  e["SnapNum"] = r->nSnapNum;
}

int ParseIot(const char* text, void* out, uint32_t outSize, int* retLen, uint32_t size, ElementParser parse) {
  if (text == nullptr || *text == '\0' || out == nullptr || outSize < size) return 0;
  Json::Value root;
  if (!ReadReply(text, root) || !JsonMember(root, "result").isBool()) return 0;
  int n = FillRecords(Params(root, "table"), static_cast<unsigned char*>(out), outSize / size, size, parse);
  if (retLen) *retLen = n < 0 ? 0 : n * static_cast<int>(size);
  return 1;
}

int Device_IOT_InfraredDetect_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseIot(s, o, n, r, sizeof(tagCFG_IOT_INFRARED_DETECT_INFO), ParseInfraredDetect);
}
int Device_IOT_InfraredDetect_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackRecords(i, n, o, m, sizeof(tagCFG_IOT_INFRARED_DETECT_INFO), PackInfraredDetect);
}
int Device_IOT_RecordHandle_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseIot(s, o, n, r, sizeof(tagCFG_IOT_RECORD_HANDLE_INFO), ParseRecordHandle);
}
int Device_IOT_RecordHandle_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackRecords(i, n, o, m, sizeof(tagCFG_IOT_RECORD_HANDLE_INFO), PackRecordHandle);
}
int Device_IOT_SnapHandle_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseIot(s, o, n, r, sizeof(tagCFG_IOT_SNAP_HANDLE_INFO), ParseSnapHandle);
}
int Device_IOT_SnapHandle_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackRecords(i, n, o, m, sizeof(tagCFG_IOT_SNAP_HANDLE_INFO), PackSnapHandle);
}

// ---- AirCondition ----

const char* const kAirModes[] = {"", "Auto", "Hot", "Cold", "Wet", "Wind"};
const char* const kWindModes[] = {"", "Stop", "Auto", "High", "Middle", "Low"};
const char* const kOpenStates[] = {"Close", "Open"};

int32_t CaseIndex(const Json::Value& v, const char* const* table, int count) {
  int i = IndexOfText(AsText(v), table, count, true);
  return i < 0 ? 0 : i;
}

int Device_AirCondition_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_AIR_CONDITION_INFO), root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  auto* r = static_cast<tagCFG_AIR_CONDITION_INFO*>(lpOutBuffer);
  if (t.isArray()) {
    r->nCount = static_cast<int32_t>(Limited(t, 16));
    for (int i = 0; i < r->nCount; ++i) {
      const Json::Value& e = t[i];
      tagCFG_AIR_CONDITION_UNIT& u = r->stuUnits[i];
      if (Has(e, "DeviceID")) GetText(e["DeviceID"], u.szDeviceID, sizeof u.szDeviceID);
      if (Has(e, "Name")) GetText(e["Name"], u.szName, sizeof u.szName);
      if (Has(e, "Brand")) GetText(e["Brand"], u.szBrand, sizeof u.szBrand);
      const Json::Value& addresses = JsonMember(JsonMember(e, "Comm"), "Address");
      if (addresses.isArray()) {
        u.nAddressCount = static_cast<int32_t>(Limited(addresses, 16));
        for (int k = 0; k < u.nAddressCount; ++k) u.nAddresses[k] = DeviceInt(addresses[k]);
      }
      if (Has(e, "State")) u.emState = CaseIndex(e["State"], kOpenStates, 2);
      if (Has(e, "Range")) u.nRange = DeviceInt(e["Range"]);
      if (Has(e, "Mode")) u.emMode = CaseIndex(e["Mode"], kAirModes, 6);
      if (Has(e, "WindMode")) u.emWindMode = CaseIndex(e["WindMode"], kWindModes, 6);
    }
  }
  if (pRetLen) *pRetLen = sizeof *r;
  return 1;
}

int Device_AirCondition_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                               uint32_t dwOutBufferSize) {
  if (!UsableClearedPack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, sizeof(tagCFG_AIR_CONDITION_INFO)))
    return 0;
  const auto* r = static_cast<const tagCFG_AIR_CONDITION_INFO*>(lpInBuffer);
  Json::Value root;
  for (uint32_t i = 0; i < tamblix::ClampCount(r->nCount, 16); ++i) {
    const tagCFG_AIR_CONDITION_UNIT& u = r->stuUnits[i];
    Json::Value& e = root[i];
    SetText(e["DeviceID"], u.szDeviceID, sizeof u.szDeviceID);
    SetText(e["Name"], u.szName, sizeof u.szName);
    SetText(e["Brand"], u.szBrand, sizeof u.szBrand);
    for (uint32_t k = 0; k < tamblix::ClampCount(u.nAddressCount, 16); ++k) e["Comm"]["Address"][k] = u.nAddresses[k];
    e["State"] = EnumText(u.emState, kOpenStates, 2, "");
    e["Range"] = u.nRange;
    e["Mode"] = u.emMode > 0 ? EnumText(u.emMode, kAirModes, 6, "") : "";
    e["WindMode"] = u.emWindMode > 0 ? EnumText(u.emWindMode, kWindModes, 6, "") : "";
  }
  return Write(root, szOutBuffer, dwOutBufferSize);
}

// ---- Lighting ----

void ParseLamps(const Json::Value& v, int32_t* count, tagCFG_LIGHTING_LAMP* lamps) {
  if (Size(v) == 0 || !v.isArray()) return;
  *count = static_cast<int32_t>(Limited(v, 16));
  for (int k = 0; k < *count; ++k) {
    const Json::Value& e = v[k];
    if (JsonMember(e, "Enable").isBool()) lamps[k].bEnable = e["Enable"].asBool() ? 1 : 0;
    if (IsInteger(JsonMember(e, "Light"))) lamps[k].nLight = DeviceInt(e["Light"]);
    if (IsInteger(JsonMember(e, "Angle"))) lamps[k].nAngle = DeviceInt(e["Angle"]);
  }
}

bool ParseLightingElement(const Json::Value& lights, tagCFG_LIGHTING_INFO* r) {
  if (!lights.isArray() || lights.size() == 0) return false;
  r->nCount = static_cast<int32_t>(Limited(lights, 16));
  for (int i = 0; i < r->nCount; ++i) {
    const Json::Value& e = lights[i];
    tagCFG_LIGHTING_LIGHT& l = r->stuLights[i];
    if (IsInteger(JsonMember(e, "Correction"))) l.nCorrection = DeviceInt(e["Correction"]);
    if (IsInteger(JsonMember(e, "Sensitive"))) l.nSensitive = DeviceInt(e["Sensitive"]);
    if (JsonMember(e, "Mode").isString()) l.emMode = EnumIndexFromJsonStr(e["Mode"], tamblix::LightingModeNames, true);
    ParseLamps(JsonMember(e, "NearLight"), &l.nNearLightCount, l.stuNearLights);
    ParseLamps(JsonMember(e, "FarLight"), &l.nFarLightCount, l.stuFarLights);
  }
  return true;
}

Json::Value PackLamps(int32_t count, const tagCFG_LIGHTING_LAMP* lamps) {
  Json::Value v(Json::arrayValue);
  for (uint32_t k = 0; k < tamblix::ClampCount(count, 16); ++k) {
    Json::Value lamp(Json::objectValue);
    lamp["Enable"] = lamps[k].bEnable != 0;
    lamp["Light"] = lamps[k].nLight;
    lamp["Angle"] = lamps[k].nAngle;
    v.append(lamp);
  }
  return v;
}

Json::Value PackLightingElement(const tagCFG_LIGHTING_INFO* r) {
  Json::Value lights;
  for (uint32_t i = 0; i < tamblix::ClampCount(r->nCount, 16); ++i) {
    const tagCFG_LIGHTING_LIGHT& l = r->stuLights[i];
    Json::Value& e = lights[i];
    e["Correction"] = l.nCorrection;
    e["Sensitive"] = l.nSensitive;
    e["Mode"] = l.emMode >= 1 && l.emMode <= 8 ? tamblix::LightingModeNames[l.emMode] : std::string();
    if (l.nNearLightCount > 0) e["NearLight"] = PackLamps(l.nNearLightCount, l.stuNearLights);
    if (l.nFarLightCount > 0) e["FarLight"] = PackLamps(l.nFarLightCount, l.stuFarLights);
  }
  return lights;
}

int Device_Lighting_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  const uint32_t size = sizeof(tagCFG_LIGHTING_INFO);
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, size, root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (Size(t) == 0) return 0;
  auto* records = static_cast<tagCFG_LIGHTING_INFO*>(lpOutBuffer);
  uint32_t filled = 1;
  if (t.isArray() && t[0].isArray()) {
    // Only the records filled are reported.
    filled = 0;
    for (uint32_t k = 0; (k + 1) * static_cast<uint64_t>(size) <= dwOutBufferSize && k < t.size(); ++k)
      if (ParseLightingElement(t[k], &records[k])) filled = k + 1;
  } else {
    ParseLightingElement(t, &records[0]);
  }
  if (pRetLen) *pRetLen = static_cast<int>(filled * size);
  return 1;
}

int Device_Lighting_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                           uint32_t dwOutBufferSize) {
  const uint32_t size = sizeof(tagCFG_LIGHTING_INFO);
  if (!UsableClearedPack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, size)) return 0;
  const auto* records = static_cast<const tagCFG_LIGHTING_INFO*>(lpInBuffer);
  uint32_t n = dwInBufferSize / size;
  Json::Value root;
  if (n == 1) {
    root = PackLightingElement(&records[0]);
  } else {
    for (uint32_t i = 0; i < n; ++i) root[i] = PackLightingElement(&records[i]);
  }
  return Write(root, szOutBuffer, dwOutBufferSize);
}

const tamblix::ConverterEntry kEntries[] = {
    {"AlarmBell", Device_AlarmBell_Parse, Device_AlarmBell_Packet},
    {"EmergencyRecordForPull", Device_EmergencyRecordForPull_Parse, Device_EmergencyRecordForPull_Packet},
    {"PhoneEventNotify", Device_PhoneEventNotify_Parse, Device_PhoneEventNotify_Packet},
    {"CommSubscribe", Device_CommSubscribe_Parse, Device_CommSubscribe_Packet},
    {"OilMassInfo", Device_OilMassInfo_Parse, Device_OilMassInfo_Packet},
    {"IOT_InfraredDetect", Device_IOT_InfraredDetect_Parse, Device_IOT_InfraredDetect_Packet},
    {"IOT_RecordHandle", Device_IOT_RecordHandle_Parse, Device_IOT_RecordHandle_Packet},
    {"IOT_SnapHandle", Device_IOT_SnapHandle_Parse, Device_IOT_SnapHandle_Packet},
    {"AirCondition", Device_AirCondition_Parse, Device_AirCondition_Packet},
    {"Lighting", Device_Lighting_Parse, Device_Lighting_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
