// "Wireless", "AlarmSubSystem", "SensorSampling", "DefenceAreaDelay",
// "AlarmShieldRule" and the alarm capability replies.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/AlarmTables.h"
#include "convert/alarm/HostRecords.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/AlignedRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using namespace tamblix::family;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;
using frame::Item;

namespace {


// Index of the exact text in a table, or `keep` when absent from it.
int32_t ExactIndex(const Json::Value& v, const char* const* table, int n, int32_t keep) {
  const int i = frame::IndexOfText(frame::AsText(v), table, n, false);
  return i < 0 ? keep : i;
}

// ---- Wireless ----

const char* const kApns[] = {"CTNET", "CMNET", "UNINET"};
const char* const kFluxTactics[] = {"ByFlux", "ByTime"};
const char* const kFluxActions[] = {"Nothing", "3GNetDown"};
const char* const kAuthModes[] = {"No", "PAP", "CHAP"};
const char* const kWorkModes[] = {"", "CDMA1x", "EVDO", "TD-SCDMA", "WCDMA", "EDGE", "TDD-LTE", "FDD-LTE"};

void FillWireless(const Json::Value& table, void* record) {
  auto& r = *static_cast<tagCFG_WIRELESS_INFO*>(record);
  const Json::Value& g = JsonMember(table, "3G");
  if (Has(g, "Enable")) r.bEnable = Truth(JsonMember(g, "Enable"));
  if (Has(g, "KeepAlive")) r.nKeepAlive = AsInt(JsonMember(g, "KeepAlive"));
  if (Has(g, "APN")) {
    ReadText(JsonMember(g, "APN"), r.szAPN);
    const int i = frame::IndexOfText(r.szAPN, kApns, 3, false);
    if (i >= 0) r.emAPN = i;
  }
  if (Has(g, "UserName")) ReadText(JsonMember(g, "UserName"), r.szUseName);
  if (Has(g, "Password")) ReadText(JsonMember(g, "Password"), r.szPassword);
  if (Has(g, "Day3GFluxTactic")) r.emDay3GFluxTactic = ExactIndex(JsonMember(g, "Day3GFluxTactic"), kFluxTactics, 2, r.emDay3GFluxTactic);
  if (Has(g, "Day3GFluxUp")) r.nDay3GFluxUp = AsUInt(JsonMember(g, "Day3GFluxUp"));
  if (Has(g, "Day3GFluxUse")) r.nDay3GFluxUse = AsUInt(JsonMember(g, "Day3GFluxUse"));
  if (Has(g, "Day3GFluxAction")) r.emDay3GFluxAction = ExactIndex(JsonMember(g, "Day3GFluxAction"), kFluxActions, 2, r.emDay3GFluxAction);
  int rows = 0;
  ParseTimeSchedule(JsonMember(g, "TimeSection"), &r.stuTimeSection[0][0], 7, 6, &rows);
  if (Has(g, "AuthMode")) r.emAuthMode = ExactIndex(JsonMember(g, "AuthMode"), kAuthModes, 3, r.emAuthMode);
  if (Has(g, "3GFlux")) r.n3GFlux = AsUInt(JsonMember(g, "3GFlux"));
  if (Has(g, "3GFluxTactic")) {
    const int32_t t = AsInt(JsonMember(g, "3GFluxTactic"));
    r.em3GFluxTactic = (t == 0 || t == 1) ? t : -1;
  }
  if (Has(g, "3GFluxUp")) r.n3GFluxUp = AsUInt(JsonMember(g, "3GFluxUp"));
  if (Has(g, "WorkMode")) r.emWorkMode = EnumIndexFromJson(JsonMember(g, "WorkMode"), kWorkModes, true);
  if (Has(g, "Activate")) r.bActivate = Truth(JsonMember(g, "Activate"));
  ReadText(JsonMember(g, "DailNumber"), r.szDailNumber);
}

void WriteWireless(const void* record, Json::Value& root) {
  const auto& r = *static_cast<const tagCFG_WIRELESS_INFO*>(record);
  Json::Value& e = root["3G"];
  e["Enable"] = r.bEnable != 0;
  e["KeepAlive"] = r.nKeepAlive;
  Text(e["APN"], r.szAPN);
  Text(e["UserName"], r.szUseName);
  Text(e["Password"], r.szPassword);
  if (r.emDay3GFluxTactic == 0 || r.emDay3GFluxTactic == 1) e["Day3GFluxTactic"] = kFluxTactics[r.emDay3GFluxTactic];
  e["Day3GFluxUp"] = r.nDay3GFluxUp;
  e["Day3GFluxUse"] = r.nDay3GFluxUse;
  if (r.emDay3GFluxAction == 0 || r.emDay3GFluxAction == 1) e["Day3GFluxAction"] = kFluxActions[r.emDay3GFluxAction];
  PackTimeSchedule(e["TimeSection"], &r.stuTimeSection[0][0], 7, 6);
  if (r.emAuthMode >= 0 && r.emAuthMode <= 2) e["AuthMode"] = kAuthModes[r.emAuthMode];
  e["3GFlux"] = r.n3GFlux;
  if (r.em3GFluxTactic == 0 || r.em3GFluxTactic == 1) e["3GFluxTactic"] = r.em3GFluxTactic;
  e["Activate"] = r.bActivate != 0;
  e["3GFluxUp"] = r.n3GFluxUp;
  Text(e["DailNumber"], r.szDailNumber);
  e["WorkMode"] = EnumTextFromIndex(r.emWorkMode, kWorkModes, true);
}

// ---- AlarmSubSystem ----

void ReadInts(const Json::Value& v, int32_t& count, int32_t* out) {
  count = v.isArray() ? static_cast<int32_t>(std::min(256u, v.size())) : 0;
  for (int32_t i = 0; i < count; ++i) out[i] = AsInt(v[i]);
}
void WriteInts(Json::Value& target, int32_t count, const int32_t* in) {
  const uint32_t n = ClampCount(count, 256);
  for (uint32_t i = 0; i < n; ++i) target[i] = in[i];
}

void ParseAlarmOutLink(const Json::Value& v, AlarmOutLink* link) {
  if (link == nullptr) return;
  if (Has(v, "AlarmOutEnable")) link->alarmOutEnable = Truth(JsonMember(v, "AlarmOutEnable"));
  if (Has(v, "AlarmBellEnable")) link->alarmBellEnable = Truth(JsonMember(v, "AlarmBellEnable"));
  const Json::Value& channels = JsonMember(v, "AlarmOutChannels");
  if (channels.isArray()) ReadInts(channels, link->channelCount, link->channels);
}

void FillSubSystem(const Json::Value& e, tagCFG_ALARMSUBSYSTEM_INFO& r) {
  ParseAlarmOutLink(JsonMember(e, "EventHandler"), &r.stuEventHandler);
  if (Has(e, "Name")) ReadText(JsonMember(e, "Name"), r.szName);
  if (Has(e, "Enable")) r.bEnable = Truth(JsonMember(e, "Enable"));
  ReadInts(JsonMember(e, "Zone"), r.nZoneNum, r.anZone);
  ReadInts(JsonMember(e, "ExZone"), r.nExZoneNum, r.anExZone);
  if (Has(e, "DisableDelay")) r.nDisableDelay = AsInt(JsonMember(e, "DisableDelay"));
  if (Has(e, "EnableDelay")) r.nEnableDelay = AsInt(JsonMember(e, "EnableDelay"));
  if (Has(e, "IsPublic")) r.bIsPublic = Truth(JsonMember(e, "IsPublic"));
  ReadInts(JsonMember(e, "PublicSubSystem"), r.nPublicSubSystemNum, r.anPublicSubSystem);
}

// ---- capability replies ----

enum class CapsResult { TextTrue, BoolOrText, Truth };

bool CapsResultPasses(const Json::Value& root, CapsResult check) {
  const Json::Value& r = JsonMember(root, "result");
  if (r.isNull()) return true;
  switch (check) {
    case CapsResult::TextTrue: return strcasecmp(frame::AsText(r).c_str(), "true") == 0;
    case CapsResult::BoolOrText: return r.isBool() ? r.asBool() : strcasecmp(frame::AsText(r).c_str(), "true") == 0;
    case CapsResult::Truth: return AsTruth(r);
  }
  return false;
}

int ZoneType(const Json::Value& v) {
  static const char* const kZones[] = {"", "Intime", "Delay", "Fullday", "Follow", "Medical", "Panic"};
  char text[32] = {};
  GetJsonString(v, text, sizeof text, true);
  const int i = frame::IndexOfText(text, kZones, 7, false);
  return i < 0 ? 0 : i;
}

void ReadZoneTypes(const Json::Value& v, int32_t& count, int32_t* out) {
  count = v.isArray() ? static_cast<int32_t>(std::min(8u, v.size())) : 0;
  for (int32_t i = 0; i < count; ++i) out[i] = ZoneType(v[i]);
}

void ReadSenseSets(const Json::Value& v, uint32_t bound, int32_t& count, tagCFG_SENSE_METHOD_SET* sets) {
  count = v.isArray() ? static_cast<int32_t>(std::min(bound, v.size())) : 0;
  for (int32_t i = 0; i < count; ++i) {
    const Json::Value& set = v[i];
    tagCFG_SENSE_METHOD_SET& out = sets[i];
    out.nCount = set.isArray() ? static_cast<int32_t>(std::min(16u, set.size())) : 0;
    for (int32_t k = 0; k < out.nCount; ++k)
      out.anSense[k] = set[k].isString() ? SensorTypeFromName(set[k].asCString()) : -1;
  }
}

template <typename R>
int ParseCaps(const char* in, void* out, uint32_t outSize, int* retLen, CapsResult check,
              void (*fill)(const Json::Value& caps, R& r)) {
  if (in == nullptr || out == nullptr || outSize < sizeof(R)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!frame::ReadReply(in, root) || !CapsResultPasses(root, check)) return 0;
  // The record is filled where the caller keeps it, cleared above.
  frame::AlignedRecords<R> record(out, 1, true);
  if (record.get() == nullptr) return 0;
  const Json::Value& caps = frame::Params(root, "caps");
  if (!caps.isNull()) fill(caps, *record.get());
  if (retLen) *retLen = sizeof(R);
  return 1;
}

void FillAlarmCaps(const Json::Value& c, tagCFG_ALARMGETALARMCAPS_INFO& r) {
  if (Has(c, "AlarmPir")) r.bAlarmPir = Truth(JsonMember(c, "AlarmPir"));
  if (Has(c, "Flash")) r.bFlash = Truth(JsonMember(c, "Flash"));
  ReadZoneTypes(JsonMember(c, "DefenceAreaTypes"), r.nDefenceAreaTypeNum, r.anDefenceAreaType);
  if (Has(c, "MaxDelay")) r.nMaxDelay = AsInt(JsonMember(c, "MaxDelay"));
  ReadSenseSets(JsonMember(c, "SupportSenseMethod"), 32, r.nSupportSenseMethodNum, r.stuSupportSenseMethod);
  if (Has(c, "AlarmBellCount")) r.nAlarmBellCount = AsInt(JsonMember(c, "AlarmBellCount"));
  if (Has(c, "MaxBackupAlarmServer")) r.nMaxBackupAlarmServer = AsInt(JsonMember(c, "MaxBackupAlarmServer"));
  r.nMaxPSTNAlarmServer = AsInt(JsonMember(c, "MaxPSTNAlarmServer"));
  if (Has(c, "SupportAlarmRegion")) r.bSupportAlarmRegion = Truth(JsonMember(c, "SupportAlarmRegion"));
}

void FillExAlarmCaps(const Json::Value& c, tagCFG_ALARMGETEXALARMCAPS_INFO& r) {
  if (Has(c, "AlarmIn")) r.nAlarmIn = AsInt(JsonMember(c, "AlarmIn"));
  if (Has(c, "AlarmOut")) r.nAlarmOut = AsInt(JsonMember(c, "AlarmOut"));
  if (Has(c, "MaxDelay")) r.nMaxDelay = AsInt(JsonMember(c, "MaxDelay"));
  ReadZoneTypes(JsonMember(c, "DefenceAreaTypes"), r.nDefenceAreaTypeNum, r.anDefenceAreaType);
  ReadSenseSets(JsonMember(c, "SupportSenseMethod"), 256, r.nSupportSenseMethodNum, r.stuSupportSenseMethod);
  const Json::Value& protocols = JsonMember(c, "ProtocolList");
  r.nProtocolNum = protocols.isArray() ? static_cast<int32_t>(std::min(8u, protocols.size())) : 0;
  for (int32_t i = 0; i < r.nProtocolNum; ++i) {
    char text[32] = {};
    GetJsonString(protocols[i], text, sizeof text, true);
    r.anProtocol[i] = std::strcmp(text, "NET_AlarmBox") == 0 ? 1 : 0;
  }
}

void FillBoxCaps(const Json::Value& c, tagCFG_ALARMGETEXALARMBOXCAPS_INFO& r) {
  if (Has(c, "AlarmIn")) r.nAlarmIn = AsInt(JsonMember(c, "AlarmIn"));
  if (Has(c, "AlarmOut")) r.nAlarmOut = AsInt(JsonMember(c, "AlarmOut"));
}

void FillAnalogCaps(const Json::Value& c, tagCFG_ANALOGALARMGETCAPS_INFO& r) {
  if (Has(c, "LocalAnalogs")) r.nLocalAnalogs = AsInt(JsonMember(c, "LocalAnalogs"));
  if (Has(c, "ExAnalogs")) r.nExAnalogs = AsInt(JsonMember(c, "ExAnalogs"));
  ReadSenseSets(JsonMember(c, "SupportSenseMethod"), 256, r.nSupportSenseMethodNum, r.stuSupportSenseMethod);
}


// "DefenceAreaDelay" and "AlarmShieldRule": the buffer is cleared, "result"
// is not read, a null table fails and no length is reported.
template <typename R>
int ParseClearedSetting(const char* in, void* out, uint32_t outSize, void (*fill)(const Json::Value&, R&)) {
  if (in == nullptr || out == nullptr || outSize < sizeof(R)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (t.isNull()) return 0;
  fill(t, *static_cast<R*>(out));
  return 1;
}

}  // namespace

int Alarm_Wireless_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_WIRELESS_INFO>(in, out, outSize, retLen, [](const Json::Value& t, auto& r) {
    if (!t.isNull()) FillWireless(t, &r);
    return true;
  });
}
int Alarm_Wireless_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_WIRELESS_INFO), false), WriteWireless);
}

int Alarm_AlarmSubSystem_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_ALARMSUBSYSTEM_INFO);
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, size, root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  auto* records = static_cast<tagCFG_ALARMSUBSYSTEM_INFO*>(out);
  if (table.isObject()) {
    FillSubSystem(table, records[0]);
    if (retLen) *retLen = static_cast<int>(size);
  } else if (table.isArray()) {
    // The length reported is that of the records filled, also when the
    // buffer holds fewer than the reply lists.
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / size);
    for (uint32_t i = 0; i < n; ++i) FillSubSystem(table[i], records[i]);
    if (retLen) *retLen = static_cast<int>(n * size);
  }
  return 1;
}
int Alarm_AlarmSubSystem_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_ALARMSUBSYSTEM_INFO), false),
                          [](const void* record, Json::Value& e) {
                            const auto& r = *static_cast<const tagCFG_ALARMSUBSYSTEM_INFO*>(record);
                            Text(e["Name"], r.szName);
                            e["Enable"] = r.bEnable != 0;
                            WriteInts(e["Zone"], r.nZoneNum, r.anZone);
                            WriteInts(e["ExZone"], r.nExZoneNum, r.anExZone);
                            if (e["Zone"].isNull()) e.removeMember("Zone");
                            if (e["ExZone"].isNull()) e.removeMember("ExZone");
                            e["DisableDelay"] = r.nDisableDelay;
                            e["EnableDelay"] = r.nEnableDelay;
                            e["IsPublic"] = r.bIsPublic != 0;
                            if (r.bIsPublic && r.nPublicSubSystemNum > 0)
                              WriteInts(e["PublicSubSystem"], r.nPublicSubSystemNum, r.anPublicSubSystem);
                            PackAlarmOutLink(&r.stuEventHandler, e["EventHandler"]);
                          });
}

int Alarm_SensorSampling_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_SENSORSAMPLING_INFO>(in, out, outSize, retLen, [](const Json::Value& t, auto& r) {
    if (Has(t, "DetectionPeriod")) r.nDetectionPeriod = AsInt(JsonMember(t, "DetectionPeriod"));
    if (Has(t, "StorageItem")) r.nStorageItem = AsInt(JsonMember(t, "StorageItem"));
    return true;
  });
}
int Alarm_SensorSampling_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_SENSORSAMPLING_INFO), false),
                          [](const void* record, Json::Value& e) {
                            const auto& r = *static_cast<const tagCFG_SENSORSAMPLING_INFO*>(record);
                            e["DetectionPeriod"] = r.nDetectionPeriod;
                            e["StorageItem"] = r.nStorageItem;
                          });
}

int Alarm_DefenceAreaDelay_Parse(const char* in, void* out, uint32_t outSize, int*) {
  return ParseClearedSetting<tagCFG_DEFENCEAREADELAY_INFO>(in, out, outSize, [](const Json::Value& t, auto& r) {
    r.nEnterDelay1 = AsInt(JsonMember(t, "EnterDelay1"));
    r.nEnterDelay2 = AsInt(JsonMember(t, "EnterDelay2"));
    r.nExitDelay = AsInt(JsonMember(t, "ExitDelay"));
  });
}
int Alarm_DefenceAreaDelay_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_DEFENCEAREADELAY_INFO), true),
                          [](const void* record, Json::Value& e) {
                            const auto& r = *static_cast<const tagCFG_DEFENCEAREADELAY_INFO*>(record);
                            e["EnterDelay1"] = r.nEnterDelay1;
                            e["EnterDelay2"] = r.nEnterDelay2;
                            e["ExitDelay"] = r.nExitDelay;
                          });
}

int Alarm_AlarmShieldRule_Parse(const char* in, void* out, uint32_t outSize, int*) {
  return ParseClearedSetting<tagCFG_ALARMSHIELDRULE_INFO>(in, out, outSize, [](const Json::Value& t, auto& r) {
    const Json::Value& h = JsonMember(t, "HighFrequency");
    if (h.isNull()) return;
    r.nPeriod = AsInt(JsonMember(h, "Period"));
    r.nMaxCount = AsInt(JsonMember(h, "MaxCount"));
  });
}
int Alarm_AlarmShieldRule_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_ALARMSHIELDRULE_INFO), true),
                          [](const void* record, Json::Value& e) {
                            const auto& r = *static_cast<const tagCFG_ALARMSHIELDRULE_INFO*>(record);
                            e["HighFrequency"]["Period"] = r.nPeriod;
                            e["HighFrequency"]["MaxCount"] = r.nMaxCount;
                          });
}

int Alarm_alarm_getAlarmCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseCaps<tagCFG_ALARMGETALARMCAPS_INFO>(in, out, outSize, retLen, CapsResult::TextTrue, FillAlarmCaps);
}
int Alarm_alarm_getExAlarmCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseCaps<tagCFG_ALARMGETEXALARMCAPS_INFO>(in, out, outSize, retLen, CapsResult::TextTrue, FillExAlarmCaps);
}
int Alarm_alarm_getExAlarmBoxCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseCaps<tagCFG_ALARMGETEXALARMBOXCAPS_INFO>(in, out, outSize, retLen, CapsResult::BoolOrText, FillBoxCaps);
}
int Alarm_AnalogAlarm_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseCaps<tagCFG_ANALOGALARMGETCAPS_INFO>(in, out, outSize, retLen, CapsResult::Truth, FillAnalogCaps);
}

namespace {
const ConverterEntry kEntries[] = {
    {"Wireless", Alarm_Wireless_Parse, Alarm_Wireless_Packet},
    {"AlarmSubSystem", Alarm_AlarmSubSystem_Parse, Alarm_AlarmSubSystem_Packet},
    {"SensorSampling", Alarm_SensorSampling_Parse, Alarm_SensorSampling_Packet},
    {"DefenceAreaDelay", Alarm_DefenceAreaDelay_Parse, Alarm_DefenceAreaDelay_Packet},
    {"AlarmShieldRule", Alarm_AlarmShieldRule_Parse, Alarm_AlarmShieldRule_Packet},
    {"alarm.getAlarmCaps", Alarm_alarm_getAlarmCaps_Parse, nullptr},
    {"alarm.getExAlarmCaps", Alarm_alarm_getExAlarmCaps_Parse, nullptr},
    {"alarm.getExAlarmBoxCaps", Alarm_alarm_getExAlarmBoxCaps_Parse, nullptr},
    {"AnalogAlarm.getCaps", Alarm_AnalogAlarm_getCaps_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
