// Alarm configurations beside the linkage-alarm family that have shapes of
// their own: "NetMonitorAbort", the data-flow alarms, keyboard user codes, and
// the speed-limit, voice-alert and power-fault lists of vehicle devices.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/LinkageRecords.h"
#include "convert/frame/AlignedRecords.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;
using frame::Item;

namespace {

// ---- NetMonitorAbort ----

void FillMonitorAbort(const Json::Value& e, tagCFG_NETMONITORABORT_INFO& r) {
  if (Has(e, "Enable")) r.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  ParseEventHandler(JsonMember(e, "EventHandler"), &r.stuEventHandler);
}

// ---- data-flow alarms ----

void WriteFlux(const tagCFG_DISKFLUXALARM_INFO& r, Json::Value& e) {
  e["Enable"] = r.bEnable != 0;
  e["Normal"][0] = r.anNormal[0];
  e["Normal"][1] = r.anNormal[1];
  PackEventHandlerWithSections(&r.stuEventHandler, e["EventHandler"]);
}

void FillFlux(const Json::Value& t, tagCFG_DISKFLUXALARM_INFO& r) {
  r.bEnable = AsInt(JsonMember(t, "Enable"));
  const Json::Value& normal = JsonMember(t, "Normal");
  if (normal.isArray() && normal.size() == 2) {
    r.anNormal[0] = AsUInt(normal[0]);
    r.anNormal[1] = AsUInt(normal[1]);
  }
  const Json::Value& handler = JsonMember(t, "EventHandler");
  ParseEventHandler(handler, &r.stuEventHandler.linkage);
  int rows = 0;
  ParseTimeSchedule(JsonMember(handler, "TimeSection"), &r.stuEventHandler.sections[0][0], 7, 6, &rows);
}

}  // namespace

int Alarm_NetMonitorAbort_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_NETMONITORABORT_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  auto* records = static_cast<unsigned char*>(out);
  const uint32_t size = sizeof(tagCFG_NETMONITORABORT_INFO);
  const uint32_t n = table.isArray() ? std::min<uint32_t>(table.size(), outSize / size) : 1;
  for (uint32_t i = 0; i < n; ++i) {
    frame::AlignedRecords<tagCFG_NETMONITORABORT_INFO> r(records + i * size, 1, true);
    if (r.get() == nullptr) return 0;
    FillMonitorAbort(table.isArray() ? table[i] : table, *r.get());
  }
  if (retLen) *retLen = static_cast<int>(n * size);
  return 1;
}

int Alarm_NetMonitorAbort_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_NETMONITORABORT_INFO);
  p.inputChecked = true;
  p.objectWhenOne = true;
  p.lenient = true;
  const uint32_t count = inSize / p.size;
  if (count >= 2)
    return rec::PackRecords(in, inSize, out, outSize, p, [](const void* record, Json::Value& e) {
      const auto& r = *static_cast<const tagCFG_NETMONITORABORT_INFO*>(record);
      e["Enable"] = r.bEnable == 1;
      PackEventHandler(&r.stuEventHandler, e["EventHandler"]);
    });
  return rec::PackRecords(in, inSize, out, outSize, p, [](const void* record, Json::Value& e) {
    const auto& r = *static_cast<const tagCFG_NETMONITORABORT_INFO*>(record);
    e["Enable"] = r.bEnable != 0;
    PackEventHandler(&r.stuEventHandler, e["EventHandler"]);
  });
}

int Alarm_DiskFluxAlarm_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, sizeof(tagCFG_DISKFLUXALARM_INFO), root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (frame::NullTableAnswered(table, retLen)) return 1;
  frame::AlignedRecords<tagCFG_DISKFLUXALARM_INFO> r(out, 1, true);
  if (r.get() == nullptr) return 0;
  FillFlux(table, *r.get());
  if (retLen) *retLen = sizeof(tagCFG_DISKFLUXALARM_INFO);
  return 1;
}

int Alarm_DiskFluxAlarm_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  Json::Value e;
  if (in != nullptr && inSize >= sizeof(tagCFG_DISKFLUXALARM_INFO)) {
    frame::AlignedInput<tagCFG_DISKFLUXALARM_INFO> r(in);
    if (r.get() == nullptr) return 0;
    WriteFlux(*r.get(), e);
  }
  return rec::WriteReply(e, out, outSize, false, false) ? 1 : 0;
}

int Alarm_KbuserPassword_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_KBUSERPASSWORD_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  auto& r = *static_cast<tagCFG_KBUSERPASSWORD_INFO*>(out);
  const Json::Value& servers = JsonMember(table, "Servers");
  if (servers.isArray()) {
    r.nServerCount = static_cast<int32_t>(std::min(100u, servers.size()));
    for (int32_t i = 0; i < r.nServerCount; ++i) {
      tagCFG_KBUSERPASSWORD_SERVER& s = r.stuServers[i];
      s.nUserCode = AsInt(JsonMember(servers[i], "UserCode"));
      // The whole password, up to the field's size (not just six characters).
      GetJsonString(JsonMember(servers[i], "Password"), s.szPassword, sizeof s.szPassword, true);
    }
  }
  if (retLen) *retLen = sizeof r;
  return 1;
}

int Alarm_KbuserPassword_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < sizeof(tagCFG_KBUSERPASSWORD_INFO) || out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto& r = *static_cast<const tagCFG_KBUSERPASSWORD_INFO*>(in);
  const int32_t n = (r.nServerCount < 0 || r.nServerCount > 100) ? 100 : r.nServerCount;
  Json::Value e;
  for (int32_t i = 0; i < n; ++i) {
    const tagCFG_KBUSERPASSWORD_SERVER& s = r.stuServers[i];
    Json::Value& se = e["Servers"][i];
    se["UserCode"] = static_cast<uint32_t>(s.nUserCode);
    SetJsonStringUtf8(se["Password"], std::string(s.szPassword, strnlen(s.szPassword, sizeof s.szPassword)).c_str());
  }
  return rec::WriteReply(e, out, outSize, true, false) ? 1 : 0;
}

// A list record: count at offset 0, then entries. The parse sets the count to
// 0 first and reads an array table; anything else leaves it empty.
template <typename R, typename Entry, uint32_t Max>
int ParseList(const char* in, void* out, uint32_t outSize, int* retLen,
              void (*fill)(const Json::Value& e, Entry& entry)) {
  return rec::ParseTableRecord<R>(in, out, outSize, retLen, [fill](const Json::Value& table, R& r) {
    r.nCount = 0;
    if (table.isArray()) {
      r.nCount = static_cast<int32_t>(std::min(Max, table.size()));
      for (int32_t i = 0; i < r.nCount; ++i) fill(table[i], r.stuEntries[i]);
    }
    return true;
  });
}

template <typename R, typename Entry, uint32_t Max>
int PackList(const void* in, uint32_t inSize, char* out, uint32_t outSize,
             void (*write)(const Entry& entry, Json::Value& e)) {
  if (out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (in != nullptr && inSize >= sizeof(R)) {
    const auto& r = *static_cast<const R*>(in);
    const uint32_t n = ClampCount(r.nCount, Max);
    for (uint32_t i = 0; i < n; ++i) write(r.stuEntries[i], root[i]);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {

void FillSpeedLimit(const Json::Value& e, tagCFG_TIMESPEEDLIMIT_ENTRY& s) {
  if (Has(e, "Enable")) s.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  if (Has(e, "DaySpeedLimit")) s.nDaySpeedLimit = AsInt(JsonMember(e, "DaySpeedLimit"));
  if (Has(e, "NightSpeedLimit")) s.nNightSpeedLimit = AsInt(JsonMember(e, "NightSpeedLimit"));
  const Json::Value& begin = JsonMember(e, "BeginDay");
  if (Has(begin, "Month")) s.nBeginMonth = AsInt(JsonMember(begin, "Month"));
  if (Has(begin, "Day")) s.nBeginDay = AsInt(JsonMember(begin, "Day"));
  const Json::Value& end = JsonMember(e, "EndDay");
  if (Has(end, "Month")) s.nEndMonth = AsInt(JsonMember(end, "Month"));
  if (Has(end, "Day")) s.nEndDay = AsInt(JsonMember(end, "Day"));
  if (Has(e, "DayTime")) ParseTimeSection(JsonMember(e, "DayTime"), &s.stuDayTime);
}
void WriteSpeedLimit(const tagCFG_TIMESPEEDLIMIT_ENTRY& s, Json::Value& e) {
  e["Enable"] = s.bEnable != 0;
  e["DaySpeedLimit"] = s.nDaySpeedLimit;
  e["NightSpeedLimit"] = s.nNightSpeedLimit;
  e["BeginDay"]["Month"] = s.nBeginMonth;
  e["BeginDay"]["Day"] = s.nBeginDay;
  e["EndDay"]["Month"] = s.nEndMonth;
  e["EndDay"]["Day"] = s.nEndDay;
  PackTimeSection(e["DayTime"], &s.stuDayTime);
}

void FillVoiceAlert(const Json::Value& e, tagCFG_VOICEALERT_ENTRY& v) {
  if (Has(e, "Interval")) v.nInterval = AsInt(JsonMember(e, "Interval"));
  if (Has(e, "Text")) GetJsonString(JsonMember(e, "Text"), v.szText, sizeof v.szText, true);
  if (Has(e, "Time")) std::sscanf(frame::AsText(JsonMember(e, "Time")).c_str(), "%d:%d", &v.nHour, &v.nMinute);
}
void WriteVoiceAlert(const tagCFG_VOICEALERT_ENTRY& v, Json::Value& e) {
  e["Interval"] = v.nInterval;
  frame::SetText(e["Text"], v.szText, sizeof v.szText);
  char time[32];
  std::snprintf(time, sizeof time, "%02d:%02d", v.nHour, v.nMinute);
  e["Time"] = time;
}

}  // namespace

int Alarm_TimeSpeedLimit_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseList<tagCFG_TIMESPEEDLIMIT_INFO, tagCFG_TIMESPEEDLIMIT_ENTRY, 16>(in, out, outSize, retLen, FillSpeedLimit);
}
int Alarm_TimeSpeedLimit_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackList<tagCFG_TIMESPEEDLIMIT_INFO, tagCFG_TIMESPEEDLIMIT_ENTRY, 16>(in, inSize, out, outSize, WriteSpeedLimit);
}
int Alarm_VoiceAlert_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseList<tagCFG_VOICEALERT_INFO, tagCFG_VOICEALERT_ENTRY, 64>(in, out, outSize, retLen, FillVoiceAlert);
}
int Alarm_VoiceAlert_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackList<tagCFG_VOICEALERT_INFO, tagCFG_VOICEALERT_ENTRY, 64>(in, inSize, out, outSize, WriteVoiceAlert);
}

int Alarm_PowerFault_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, sizeof(tagCFG_POWERFAULT_INFO), root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (frame::NullTableAnswered(table, retLen)) return 1;
  if (!table.isArray() && !table.isObject()) return 0;
  auto& r = *static_cast<tagCFG_POWERFAULT_INFO*>(out);
  r.nCount = table.isArray() ? static_cast<int32_t>(std::min(8u, table.size())) : 1;
  for (int32_t i = 0; i < r.nCount; ++i) {
    const Json::Value& e = table.isArray() ? table[i] : table;
    tagCFG_POWERFAULT_ENTRY& p = r.stuEntries[i];
    p.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
    p.nCheckInterval = AsInt(JsonMember(e, "CheckInterval"));
    p.bEncodeBlend = AsTruth(JsonMember(e, "EncodeBlend")) ? 1 : 0;
    ParseRect(JsonMember(e, "Rect"), p.anRect);
    ParseEventHandler(JsonMember(e, "EventHandler"), &p.stuEventHandler);
  }
  if (retLen) *retLen = sizeof r;
  return 1;
}

int Alarm_PowerFault_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < sizeof(tagCFG_POWERFAULT_INFO) || out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto& r = *static_cast<const tagCFG_POWERFAULT_INFO*>(in);
  Json::Value root;
  const uint32_t n = ClampCount(r.nCount, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_POWERFAULT_ENTRY& p = r.stuEntries[i];
    Json::Value& e = root[i];
    e["Enable"] = p.bEnable != 0;
    e["CheckInterval"] = p.nCheckInterval;
    e["EncodeBlend"] = p.bEncodeBlend != 0;
    PackRect(e["Rect"], p.anRect);
    PackEventHandler(&p.stuEventHandler, e["EventHandler"]);
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"NetMonitorAbort", Alarm_NetMonitorAbort_Parse, Alarm_NetMonitorAbort_Packet},
    {"DiskFluxAlarm", Alarm_DiskFluxAlarm_Parse, Alarm_DiskFluxAlarm_Packet},
    {"NetFluxAlarm", Alarm_DiskFluxAlarm_Parse, Alarm_DiskFluxAlarm_Packet},
    {"KbuserPassword", Alarm_KbuserPassword_Parse, Alarm_KbuserPassword_Packet},
    {"TimeSpeedLimit", Alarm_TimeSpeedLimit_Parse, Alarm_TimeSpeedLimit_Packet},
    {"VoiceAlert", Alarm_VoiceAlert_Parse, Alarm_VoiceAlert_Packet},
    {"PowerFault", Alarm_PowerFault_Parse, Alarm_PowerFault_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
