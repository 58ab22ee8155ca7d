// "BurnFull", "FlashLight", "SnapLinkage", "SCADADev", "FetchMoneyOverTime"
// and "CQDTSet": configurations beside the alarms with records of their own.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/LinkageRecords.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;
using frame::Item;

namespace {

int WriteLenient(const Json::Value& v, char* out, uint32_t outSize) {
  return rec::WriteReply(v, out, outSize, true, false) ? 1 : 0;
}
int WriteStrict(const Json::Value& v, char* out, uint32_t outSize) {
  return rec::WriteReply(v, out, outSize, false, false) ? 1 : 0;
}

void WriteWeek(Json::Value& week, const TimeSectionRecord (&sections)[7][6]) {
  for (unsigned d = 0; d < 7; ++d)
    for (unsigned s = 0; s < 6; ++s) PackTimeSection(week[d][s], &sections[d][s]);
}
void ReadWeek(const Json::Value& week, TimeSectionRecord (&sections)[7][6]) {
  for (unsigned d = 0; d < 7; ++d)
    for (unsigned s = 0; s < 6; ++s) {
      const Json::Value& v = Item(Item(week, d), s);
      if (v.isString()) ParseTimeSectionText(&sections[d][s], v.asCString());
    }
}

void LogAlarm(int line, const char* text) {
  LogSetSource("AlarmConfig", line, 0);
  LogPrintf("%s", text);
}

// ---- SCADADev ----

void FillScada(const Json::Value& e, tagCFG_SCADADEV_INFO& r) {
  if (Has(e, "Enable")) r.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  if (Has(e, "DevType")) GetJsonStringAnsi(JsonMember(e, "DevType"), r.szDevType, sizeof r.szDevType);
  if (Has(e, "DevName")) GetJsonStringAnsi(JsonMember(e, "DevName"), r.szDevName, sizeof r.szDevName);
  if (Has(e, "Slot")) r.nSlot = AsInt(JsonMember(e, "Slot"));
  if (Has(e, "Level")) r.nLevel = AsInt(JsonMember(e, "Level"));
  if (Has(e, "EventHandler")) ParseEventHandler(JsonMember(e, "EventHandler"), &r.stuEventHandler);
}

}  // namespace

void ParseSCADADevRecord(const Json::Value& e, tagCFG_SCADADEV_INFO* r) { FillScada(e, *r); }

void PackSCADADevRecord(const tagCFG_SCADADEV_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  frame::SetText(e["DevType"], r->szDevType, sizeof r->szDevType);
  frame::SetText(e["DevName"], r->szDevName, sizeof r->szDevName);
  e["Slot"] = r->nSlot;
  e["Level"] = r->nLevel;
  PackEventHandler(&r->stuEventHandler, e["EventHandler"]);
}

int Alarm_BurnFull_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < sizeof(tagCFG_BURNFULL_INFO) || out == nullptr || outSize == 0) return 0;
  const auto& r = *static_cast<const tagCFG_BURNFULL_INFO*>(in);
  const int32_t n = (r.nCount < 0 || r.nCount > 32) ? 32 : r.nCount;
  Json::Value root;
  for (int32_t i = 0; i < n; ++i) {
    const tagCFG_BURNFULL_ENTRY& b = r.stuEntries[i];
    Json::Value& e = root[i];
    e["ChangeDisk"] = b.bChangeDisk == 1;
    e["Enable"] = b.bEnable == 1;
    e["BurnStop"] = b.bChangeDisk == 1 ? false : b.bBurnStop == 1;
    e["lowerLimit"] = b.nLowerLimit;
    SetJsonString(e["BurnDisk"], std::string(b.szBurnDisk, strnlen(b.szBurnDisk, sizeof b.szBurnDisk)).c_str(), false);
    PackEventHandler(&b.stuEventHandler.linkage, e["EventHandler"]);
    Json::Value& week = e["EventHandler"]["TimeSection"];
    for (unsigned d = 0; d < 7; ++d)
      for (unsigned s = 0; s < 6; ++s) PackTimeSection(week[d][s], &b.stuEventHandler.sections[d][s]);
  }
  return WriteLenient(root, out, outSize);
}

int Alarm_BurnFull_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_BURNFULL_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (!table.isArray()) {
    if (retLen) *retLen = 0;
    return 0;
  }
  auto& r = *static_cast<tagCFG_BURNFULL_INFO*>(out);
  r.nCount = static_cast<int32_t>(std::min(32u, table.size()));
  for (int32_t i = 0; i < r.nCount; ++i) {
    const Json::Value& e = table[i];
    tagCFG_BURNFULL_ENTRY& b = r.stuEntries[i];
    b.bChangeDisk = AsTruth(JsonMember(e, "ChangeDisk")) ? 1 : 0;
    b.bBurnStop = AsTruth(JsonMember(e, "BurnStop")) ? 1 : 0;
    b.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
    b.nLowerLimit = AsUInt(JsonMember(e, "lowerLimit"));
    GetJsonString(JsonMember(e, "BurnDisk"), b.szBurnDisk, sizeof b.szBurnDisk, false);
    ParseEventHandler(JsonMember(e, "EventHandler"), &b.stuEventHandler.linkage);
    ReadWeek(JsonMember(JsonMember(e, "EventHandler"), "TimeSection"), b.stuEventHandler.sections);
  }
  if (retLen) *retLen = sizeof r;
  return 1;
}

int Alarm_FlashLight_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < sizeof(tagCFG_FLASHLIGHT_INFO) || out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto& r = *static_cast<const tagCFG_FLASHLIGHT_INFO*>(in);
  Json::Value e;
  e["Enable"] = r.bEnable == 1;
  e["Brightness"] = r.nBrightness;
  WriteWeek(e["TimeSection"], r.stuTimeSection);
  return WriteLenient(e, out, outSize);
}

int Alarm_FlashLight_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_FLASHLIGHT_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (frame::NullTableAnswered(t, retLen)) return 1;
  auto& r = *static_cast<tagCFG_FLASHLIGHT_INFO*>(out);
  if (Has(t, "Enable")) r.bEnable = AsInt(JsonMember(t, "Enable"));
  if (Has(t, "Brightness")) r.nBrightness = AsInt(JsonMember(t, "Brightness"));
  ReadWeek(JsonMember(t, "TimeSection"), r.stuTimeSection);
  if (retLen) *retLen = sizeof r;
  return 1;
}

int Alarm_SnapLinkage_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t size = sizeof(tagCFG_SNAPLINKAGE_INFO);
  if (in == nullptr || inSize < size || out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto* records = static_cast<const tagCFG_SNAPLINKAGE_INFO*>(in);
  auto write = [](const tagCFG_SNAPLINKAGE_INFO& r) {
    Json::Value e;
    Json::Value& alarms = e["AnalogAlarm"];
    alarms = Json::Value(Json::arrayValue);
    const uint32_t n = ClampCount(r.nCount, 256);
    for (uint32_t i = 0; i < n; ++i) alarms.append(r.anAnalogAlarm[i]);
    return e;
  };
  Json::Value root;
  if (inSize == size) {
    root = write(records[0]);
  } else {
    for (uint32_t i = 0; i < inSize / size; ++i) root[i] = write(records[i]);
  }
  return WriteLenient(root, out, outSize);
}

int Alarm_SnapLinkage_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_SNAPLINKAGE_INFO);
  if (in == nullptr || out == nullptr || outSize < size) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  auto* records = static_cast<tagCFG_SNAPLINKAGE_INFO*>(out);
  auto fill = [](const Json::Value& alarms, tagCFG_SNAPLINKAGE_INFO& r) {
    r.nCount = static_cast<int32_t>(std::min(256u, alarms.size()));
    for (int32_t i = 0; i < r.nCount; ++i) r.anAnalogAlarm[i] = AsInt(alarms[i]);
  };
  if (table.isNull()) {
    if (retLen) *retLen = 0;
    return 0;
  }
  if (table.isArray()) {
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / size);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& alarms = JsonMember(table[i], "AnalogAlarm");
      if (!alarms.isArray()) return 0;
      fill(alarms, records[i]);
    }
    if (retLen) *retLen = static_cast<int>(n * size);
    return 1;
  }
  if (table.isObject()) {
    const Json::Value& alarms = JsonMember(table, "AnalogAlarm");
    if (alarms.isArray()) {
      fill(alarms, records[0]);
      if (retLen) *retLen = static_cast<int>(size);
    }
    return 1;
  }
  return 0;
}

int Alarm_SCADADev_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t size = sizeof(tagCFG_SCADADEV_INFO);
  if (in == nullptr || inSize < size || out == nullptr || outSize == 0) {
    LogAlarm(__LINE__, "Parameters invalid");
    return 0;
  }
  rec::RecordPack p;
  p.size = size;
  p.inputChecked = true;
  p.objectWhenOne = true;
  return rec::PackRecords(in, inSize, out, outSize, p, [](const void* record, Json::Value& e) {
    PackSCADADevRecord(static_cast<const tagCFG_SCADADEV_INFO*>(record), e);
  });
}

int Alarm_SCADADev_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_SCADADEV_INFO);
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < size) {
    LogAlarm(__LINE__, "Parameters invalid");
    return 0;
  }
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  auto* records = static_cast<tagCFG_SCADADEV_INFO*>(out);
  if (table.isArray()) {
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / size);
    for (uint32_t i = 0; i < n; ++i) ParseSCADADevRecord(table[i], &records[i]);
    if (retLen) *retLen = static_cast<int>(n * size);
    return 1;
  }
  if (table.isObject()) {
    ParseSCADADevRecord(table, &records[0]);
    if (retLen) *retLen = static_cast<int>(size);
    return 1;
  }
  LogAlarm(__LINE__, "Table in not array and object");
  return 0;
}

int Alarm_FetchMoneyOverTime_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < sizeof(int32_t) || out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  Json::Value e;
  e["FetchMoneyOverTime"]["TimeLimit"] = static_cast<const tagCFG_FETCHMONEYOVERTIME_INFO*>(in)->nTimeLimit;
  return WriteLenient(e, out, outSize);
}

// The whole text is the object; a text that is not JSON is a failure (it
// used to read as a time limit of 0).
int Alarm_FetchMoneyOverTime_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(int32_t)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& limit = JsonMember(JsonMember(root, "FetchMoneyOverTime"), "TimeLimit");
  if (!limit.isNull()) static_cast<tagCFG_FETCHMONEYOVERTIME_INFO*>(out)->nTimeLimit = AsInt(limit);
  if (retLen) *retLen = sizeof(int32_t);
  return 1;
}

int Alarm_CQDTSet_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < sizeof(tagCFG_CQDTSET_INFO) || out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto& r = *static_cast<const tagCFG_CQDTSET_INFO*>(in);
  Json::Value e;
  e["MaxGoodsWeight"] = r.nMaxGoodsWeight;
  e["MinGoodsWeight"] = r.nMinGoodsWeight;
  e["SelfWeight"] = r.nSelfWeight;
  e["StandardWeight"] = r.nStandardWeight;
  e["AlarmWeight"] = r.nAlarmWeight;
  e["CheckTime"] = r.nCheckTime;
  return WriteStrict(e, out, outSize);
}

int Alarm_CQDTSet_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_CQDTSET_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (frame::NullTableAnswered(t, retLen)) return 1;
  auto& r = *static_cast<tagCFG_CQDTSET_INFO*>(out);
  r.nMaxGoodsWeight = static_cast<uint32_t>(AsInt(JsonMember(t, "MaxGoodsWeight")));
  r.nMinGoodsWeight = static_cast<uint32_t>(AsInt(JsonMember(t, "MinGoodsWeight")));
  r.nSelfWeight = static_cast<uint32_t>(AsInt(JsonMember(t, "SelfWeight")));
  r.nStandardWeight = static_cast<uint32_t>(AsInt(JsonMember(t, "StandardWeight")));
  r.nAlarmWeight = static_cast<uint32_t>(AsInt(JsonMember(t, "AlarmWeight")));
  r.nCheckTime = AsInt(JsonMember(t, "CheckTime"));
  if (retLen) *retLen = sizeof r;
  return 1;
}

namespace {
const ConverterEntry kEntries[] = {
    {"BurnFull", Alarm_BurnFull_Parse, Alarm_BurnFull_Packet},
    {"FlashLight", Alarm_FlashLight_Parse, Alarm_FlashLight_Packet},
    {"SnapLinkage", Alarm_SnapLinkage_Parse, Alarm_SnapLinkage_Packet},
    {"SCADADev", Alarm_SCADADev_Parse, Alarm_SCADADev_Packet},
    {"FetchMoneyOverTime", Alarm_FetchMoneyOverTime_Parse, Alarm_FetchMoneyOverTime_Packet},
    {"CQDTSet", Alarm_CQDTSet_Parse, Alarm_CQDTSet_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
