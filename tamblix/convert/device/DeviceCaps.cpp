#include "convert/device/DeviceCaps.h"

#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"
#include "protocol/EnumText.h"

using namespace tamblix::frame;
using namespace tamblix::device;

namespace {

// ---- trafficSnap.getDeviceStatus ----

int Device_trafficSnap_getDeviceStatus_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                             int* pRetLen) {
  // The buffer must hold the whole record before it is written.
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagNET_TRAFFIC_SNAP_DEVICE_STATUS), root))
    return 0;
  const Json::Value& status = Params(root, "status");
  if (!status.isArray()) {
    if (pRetLen) *pRetLen = 0;
    return 1;
  }
  auto* r = static_cast<tagNET_TRAFFIC_SNAP_DEVICE_STATUS*>(lpOutBuffer);
  r->nCount = static_cast<int32_t>(status.size() < 16 ? status.size() : 16);
  for (int i = 0; i < r->nCount; ++i) {
    const Json::Value& e = status[i];
    tagNET_TRAFFIC_SNAP_DEVICE_ENTRY& d = r->stuDevices[i];
    if (Has(e, "WokingState")) d.nWokingState = DeviceInt(e["WokingState"]);
    if (Has(e, "SerialNo")) GetText(e["SerialNo"], d.szSerialNo, sizeof d.szSerialNo);
    if (Has(e, "Vendor")) GetText(e["Vendor"], d.szVendor, sizeof d.szVendor);
    if (Has(e, "Type")) GetText(e["Type"], d.szType, sizeof d.szType);
    // The lamp state keeps the low 8 bits of whatever number it is.
    const Json::Value& light = JsonMember(e, "LightState");
    d.byLightState = static_cast<uint8_t>(light.isBool() ? 0 : AsInt(light));
  }
  if (pRetLen) *pRetLen = sizeof(tagNET_TRAFFIC_SNAP_DEVICE_STATUS);
  return 1;
}

// ---- netApp.getCaps ----

int Device_netApp_getCaps_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  // Checked before the record is cleared: the caller's buffer must hold it.
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagNET_NETAPP_CAPS))
    return 0;
  std::memset(lpOutBuffer, 0, sizeof(tagNET_NETAPP_CAPS));
  Json::Value root;
  if (!ReadDeviceReply(szInBuffer, root)) return 0;
  const Json::Value& caps = Params(root, "caps");
  if (caps.isNull()) {
    if (pRetLen) *pRetLen = 0;
    return 1;
  }
  auto* r = static_cast<tagNET_NETAPP_CAPS*>(lpOutBuffer);
  const Json::Value& access = JsonMember(caps, "NetAccessPriority");
  if (!access.isNull()) {
    if (Has(access, "NetCardCount")) r->nNetCardCount = DeviceInt(access["NetCardCount"]);
    const Json::Value& types = JsonMember(access, "NetTypes");
    if (types.isArray()) {
      for (unsigned i = 0; i < types.size() && i < 8; ++i) {
        if (types[i].isNull()) continue;
        GetText(types[i], r->szNetTypes[r->nNetTypeCount], sizeof r->szNetTypes[0]);
        ++r->nNetTypeCount;
      }
    }
  }
  if (pRetLen) *pRetLen = sizeof(tagNET_NETAPP_CAPS);
  return 1;
}

// ---- eventManager.getCaps, RemoteEventManager.getCaps ----

const char* const kSwitches[] = {"TimeSectionEnable",      "RecordEnable",         "AlarmOutEnable",
                                 "PtzLinkEnable",          "SnapshotEnable",       "MailEnable",
                                 "BeepEnable",             "DejitterEnable",       "TipEnable",
                                 "MonitorTourEnable",      "MMSEnable",            "SupportAlarmBell",
                                 "SupportAccessControl",   "SupportAlarmServer",   "SupportPtzLinkDelay",
                                 "SupportPSTNAlarmServer", "VoiceEnable",          "LogEnable"};

void ReadRange(const Json::Value& v, int32_t* flag, int32_t* min, int32_t* max, const char* minName,
               const char* maxName) {
  if (v.isNull()) {
    *flag = 0;
    *min = 1;
    *max = 300;
    return;
  }
  *flag = 1;
  *min = DeviceInt(minName ? JsonMember(v, minName) : Item(v, 0));
  *max = DeviceInt(maxName ? JsonMember(v, maxName) : Item(v, 1));
}

uint32_t Mask(const Json::Value& v) {
  uint32_t mask = 0;
  if (!v.isArray()) return 0;
  for (unsigned i = 0; i < v.size() && i < 32; ++i) {
    int32_t bit = DeviceInt(v[i]);
    if (bit >= 0 && bit <= 31) mask |= 1u << bit;
  }
  return mask;
}

bool ParseEventManagerCaps(const Json::Value& c, tagNET_EVENT_MANAGER_CAPS* r) {
  if (c.isNull()) return false;
  int32_t* switches = &r->bTimeSectionEnable;
  for (int i = 0; i < 18; ++i) switches[i] = AsBool01(JsonMember(c, kSwitches[i]));
  ReadRange(JsonMember(c, "RecordLatch"), &r->bRecordLatch, &r->nRecordLatchMin, &r->nRecordLatchMax, nullptr, nullptr);
  ReadRange(JsonMember(c, "AlarmOutLatch"), &r->bAlarmOutLatch, &r->nAlarmOutLatchMin, &r->nAlarmOutLatchMax, nullptr,
            nullptr);
  ReadRange(JsonMember(c, "DejitterRange"), &r->bDejitterRange, &r->nDejitterMin, &r->nDejitterMax, "Min", "Max");
  r->nSupportDisableLinkage = Mask(JsonMember(c, "SupportDisableLinkage"));
  r->nSupportDisableLinkageTimeSection = Mask(JsonMember(c, "SupportDisableLinkageTimeSection"));
  return true;
}

int ParseManagerCaps(const char* text, void* out, uint32_t outSize, int* retLen, bool remote) {
  Json::Value root;
  if (!ReadFixed(text, out, outSize, sizeof(tagNET_EVENT_MANAGER_CAPS), root)) return 0;
  if (retLen) *retLen = sizeof(tagNET_EVENT_MANAGER_CAPS);
  const Json::Value& caps = remote ? Item(Params(root, "Caps"), 0) : Params(root, "caps");
  return ParseEventManagerCaps(caps, static_cast<tagNET_EVENT_MANAGER_CAPS*>(out)) ? 1 : 0;
}

int Device_eventManager_getCaps_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseManagerCaps(s, o, n, r, false);
}
int Device_RemoteEventManager_getCaps_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseManagerCaps(s, o, n, r, true);
}

// ---- magicBox ----

const char* const kDeviceClassNames[] = {
    "",        "Camera",    "Dome",      "Matrix",   "IPC",      "NVS",          "SD",        "Tarquo",
    "ITC",     "Korrit",    "DVR",       "Morbix",   "Vantrel",  "NVR",          "Ostrel",    "NVD",
    "SNVD",    "UDS",       "SVR",       "M",        "IVS",      "VNCServer",    "VNCClient", "DSCON",
    "PC",      "Orsk",      "VCS",       "A",        "ZAL",      "Velmar",       "BSC",       "BSR",
    "MGateway", "ZDO",      "ZDH",       "ZDT",      "ZDS",      "ZDNC",         "CE",        "MPT",
    "ATM",     "Pomel",     "ARM",       "ASM",      "ZDA",      "UAV-GA",       "UAV-R",     "UAV-Aircraft",
    "UAV-S",   "Korrit-SD", "Korrit-BF", "Radar",    "Radar-PTZ", "Radar-CAM",   "KVM-IN",    "KVM-OUT"};
const char* const kCoaxialAlarmNames[] = {"",         "ExtAlarm",         "MotionAlarm",  "VoltageAlarm",
                                          "AlarmLocal", "AlarmBel",       "TemperatureAlarm", "HumidityAlarm"};

int Device_magicBox_getDeviceClass_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                         int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagNET_DEVICE_CLASS_INFO)) return 0;
  auto* r = static_cast<tagNET_DEVICE_CLASS_INFO*>(lpOutBuffer);
  r->reserved = 0;
  r->emDeviceClass = 0;
  Json::Value root;
  if (!ReadDeviceReply(szInBuffer, root)) return 0;
  const Json::Value& params = JsonMember(root, "params");
  if (params.isNull()) return 0;
  r->emDeviceClass = EnumIndexFromJson(JsonMember(params, "type"), kDeviceClassNames, true);
  if (pRetLen) *pRetLen = sizeof(tagNET_DEVICE_CLASS_INFO);
  return 1;
}

int Device_magicBox_getProductDefinition_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                               int* pRetLen) {
  Json::Value root;
  if (!ReadFixed(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagNET_COAXIAL_ALARM_DEFINITION), root)) return 0;
  const Json::Value& alarms = JsonMember(Params(root, "definition"), "CoaxialAlarm");
  if (!alarms.isArray()) return 0;
  auto* r = static_cast<tagNET_COAXIAL_ALARM_DEFINITION*>(lpOutBuffer);
  r->nCount = static_cast<int32_t>(alarms.size() < 64 ? alarms.size() : 64);
  for (int i = 0; i < r->nCount; ++i) r->emAlarmKinds[i] = EnumIndexFromJson(alarms[i], kCoaxialAlarmNames, true);
  if (pRetLen) *pRetLen = sizeof(tagNET_COAXIAL_ALARM_DEFINITION);
  return 1;
}

const tamblix::ConverterEntry kEntries[] = {
    {"trafficSnap.getDeviceStatus", Device_trafficSnap_getDeviceStatus_Parse, nullptr},
    {"netApp.getCaps", Device_netApp_getCaps_Parse, nullptr},
    {"eventManager.getCaps", Device_eventManager_getCaps_Parse, nullptr},
    {"RemoteEventManager.getCaps", Device_RemoteEventManager_getCaps_Parse, nullptr},
    {"magicBox.getDeviceClass", Device_magicBox_getDeviceClass_Parse, nullptr},
    {"magicBox.getProductDefinition", Device_magicBox_getProductDefinition_Parse, nullptr},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
