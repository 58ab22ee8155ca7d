// The alarms made of a switch "Enable", a few settings of their own and an
// alarm linkage "EventHandler" (some with a weekly schedule beside it): one
// description per configuration and one parse and one pack routine for all.
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/LinkageRecords.h"
#include "convert/frame/AlignedRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;

namespace {

enum class Form {
  Scratch,         // cleared scratch record, "result" not read, whole buffer cleared
  FirstCleared,    // first record cleared, "result" true
  FirstClearedNE,  // as above, a non-empty text, a null table reports 0
  Kept,            // nothing cleared; a missing "Enable" writes false
  KeptEnable,      // nothing cleared; a missing "Enable" keeps the caller's value
};
enum class Kind { Int, UInt, Bool };
enum class EnableOut { NonZero, ExactlyOne };

struct Own {
  const char* key;
  uint32_t offset;
  Kind kind;
};

using Hook = void (*)(const Json::Value& table, unsigned char* record);
using PackHook = void (*)(const unsigned char* record, Json::Value& e);

constexpr int32_t kNone = -1;

struct Alarm {
  const char* name;
  uint32_t size;
  int32_t enable;    // offset of "Enable", kNone
  int32_t linkage;   // offset of the linkage, kNone
  bool sectioned;    // a weekly schedule follows the linkage
  Form form;
  EnableOut enableOut;
  Own own[5];
  Hook parseExtra;
  PackHook packExtra;
};

int32_t& IntAt(unsigned char* r, uint32_t offset) { return *reinterpret_cast<int32_t*>(r + offset); }
int32_t IntAt(const unsigned char* r, uint32_t offset) {
  int32_t v;
  std::memcpy(&v, r + offset, sizeof v);
  return v;
}

// ---- members of a few configurations ----

const char* const kRcModes[] = {"", "Keyboard", "WirelessControl"};
const char* const kRcTypes[] = {"", "Fire", "Duress", "Robber", "Medical"};

int RcIndex(const Json::Value& v, const char* const* table, int n) {
  if (v.isNull()) return 0;
  char text[64] = {};
  GetJsonString(v, text, sizeof text, true);
  const int i = IndexOfNoCase(text, table, table + n);
  return i < 0 ? 0 : i;
}

void ParseRcEmergency(const Json::Value& t, unsigned char* record) {
  auto& r = *reinterpret_cast<tagCFG_RCEMERGENCYCALL_INFO*>(record);
  r.emMode = RcIndex(JsonMember(t, "Mode"), kRcModes, 3);
  r.emAlarmType = RcIndex(JsonMember(t, "AlarmType"), kRcTypes, 5);
}
void PackRcEmergency(const unsigned char* record, Json::Value& e) {
  const auto& r = *reinterpret_cast<const tagCFG_RCEMERGENCYCALL_INFO*>(record);
  if (r.emMode >= 1 && r.emMode <= 2) SetJsonString(e["Mode"], kRcModes[r.emMode], true);
  else e["Mode"] = Json::Value();
  if (r.emAlarmType >= 1 && r.emAlarmType <= 4) SetJsonString(e["AlarmType"], kRcTypes[r.emAlarmType], true);
  else e["AlarmType"] = Json::Value();
}

void ParseBattery(const Json::Value& t, unsigned char* record) {
  auto& r = *reinterpret_cast<tagCFG_BATTERYLOWPOWERALARM_INFO*>(record);
  r.nMode = AsInt(JsonMember(t, "Mode"));  // a missing one reads 0, not "not carried"
  const Json::Value& low = JsonMember(t, "LowSet");
  r.nLowSetCount = static_cast<int32_t>(std::min(8u, frame::Size(low)));
  for (int32_t i = 0; i < r.nLowSetCount; ++i) r.anLowSet[i] = AsInt(frame::Item(low, static_cast<unsigned>(i)));
}
void PackBattery(const unsigned char* record, Json::Value& e) {
  const auto& r = *reinterpret_cast<const tagCFG_BATTERYLOWPOWERALARM_INFO*>(record);
  if (r.nMode != -1) e["Mode"] = r.nMode;
  // A count the array cannot hold (or a negative one) writes the whole array;
  // the caller's record is not changed.
  const int32_t n = (r.nLowSetCount >= 8 || r.nLowSetCount < 0) ? 8 : r.nLowSetCount;
  Json::Value& low = e["LowSet"];
  low = Json::Value(Json::arrayValue);
  for (int32_t i = 0; i < n; ++i) low.append(r.anLowSet[i]);
}

void ParseRect4G(const Json::Value& t, unsigned char* record) {
  auto& r = *reinterpret_cast<tagCFG_VIDEOWIDGET4GFLOW_INFO*>(record);
  for (unsigned i = 0; i < 4; ++i) r.anRect[i] = AsInt(frame::Item(JsonMember(t, "Rect"), i));
}
void PackRect4G(const unsigned char* record, Json::Value& e) {
  const auto& r = *reinterpret_cast<const tagCFG_VIDEOWIDGET4GFLOW_INFO*>(record);
  e["Rect"] = frame::Region4(r.anRect);
}

void ParseNetAlarm(const Json::Value& t, unsigned char* record) {
  auto& r = *reinterpret_cast<tagCFG_NETALARM_INFO*>(record);
  if (Has(t, "Name")) GetJsonStringAnsi(JsonMember(t, "Name"), r.szName, sizeof r.szName);
  if (Has(t, "SensorType")) r.nSensorType = EqualNoCase(frame::AsText(JsonMember(t, "SensorType")), "NC") ? 0 : 1;
}
void PackNetAlarm(const unsigned char* record, Json::Value& e) {
  const auto& r = *reinterpret_cast<const tagCFG_NETALARM_INFO*>(record);
  e["SensorType"] = r.nSensorType != 0 ? "NO" : "NC";
  SetJsonStringUtf8(e["Name"], std::string(r.szName, strnlen(r.szName, sizeof r.szName)).c_str());
}

// ---- the table ----

#define L1(name, form) {name, 337156, 0, 4, false, form, EnableOut::NonZero, {}, nullptr, nullptr}
#define L2(name, key, kind, form) \
  {name, 337160, 0, 8, false, form, EnableOut::NonZero, {{key, 4, kind}}, nullptr, nullptr}

const Alarm kAlarms[] = {
    L1("IPConflict", Form::Scratch),
    L1("NetAbort", Form::Scratch),
    L1("StorageNotExist", Form::Scratch),
    L1("StorageFailure", Form::Scratch),
    L2("StorageLowSpace", "LowerLimit", Kind::Int, Form::Scratch),
    L1("MacConflict", Form::Scratch),
    L1("PSTNBreakLine", Form::Scratch),
    L1("ParkingCard", Form::Scratch),
    {"UserLockAlarm", 337152, kNone, 0, false, Form::Scratch, EnableOut::NonZero, {}, nullptr, nullptr},
    L1("ChassisIntrusion", Form::Kept),
    L1("Emergency", Form::Kept),
    {"RCEmergencyCall", 337164, 0, 12, false, Form::Scratch, EnableOut::NonZero, {}, ParseRcEmergency, PackRcEmergency},
    {"BatteryLowPowerAlarm", 337208, 0, 4, false, Form::KeptEnable, EnableOut::NonZero,
     {{"Pressure", 337160, Kind::Int}, {"Percent", 337164, Kind::Int},
      {"NotifyTimes", 337204, Kind::Int}},
     ParseBattery, PackBattery},
    // Storage cluster.
    L1("MCSGeneralCapacityLow", Form::FirstCleared),
    L1("MCSDataNodeOffline", Form::FirstCleared),
    L1("MCSDiskOffline", Form::FirstCleared),
    L1("MCSDiskSlow", Form::FirstCleared),
    L1("MCSDiskBroken", Form::FirstCleared),
    L1("MCSDiskUnknowError", Form::FirstCleared),
    L1("MCSMetadataServerAbnormal", Form::FirstCleared),
    L1("MCSCatalogServerAbnormal", Form::FirstCleared),
    L1("MCSGeneralCapacityResume", Form::FirstCleared),
    L1("MCSDataNodeOnline", Form::FirstCleared),
    L1("MCSDiskOnline", Form::FirstCleared),
    L1("MCSMetadataSlaveOnline", Form::FirstCleared),
    L1("MCSCatalogServerOnline", Form::FirstCleared),
    // Doors and access.
    L1("DoorNotClosed", Form::FirstClearedNE),
    L1("BreakIn", Form::FirstClearedNE),
    L1("AntiPassback", Form::FirstClearedNE),
    L2("Duress", "DelayLinkTime", Kind::Int, Form::FirstClearedNE),
    L2("MaliciousAccessControl", "LimitedTimes", Kind::Int, Form::FirstClearedNE),
    L2("RegulatorDetect", "Senstivity", Kind::Int, Form::FirstClearedNE),
    L2("LoginFailureAlarm", "TryLoginTimes", Kind::Int, Form::FirstCleared),
    // Vehicles.
    {"HighSpeed", 337172, 0, 20, false, Form::Scratch, EnableOut::NonZero,
     {{"SpeedHighLine", 4, Kind::Int}, {"Time", 8, Kind::Int}, {"AlertSpeed", 12, Kind::Int},
      {"InstantSpeed", 16, Kind::Int}},
     nullptr, nullptr},
    {"LowSpeed", 337168, 0, 16, false, Form::Scratch, EnableOut::NonZero,
     {{"SpeedLowLine", 4, Kind::Int}, {"Time", 8, Kind::Int}, {"SpeedMotion", 12, Kind::Int}}, nullptr, nullptr},
    L2("GpsNotAligned", "NotifyTimes", Kind::UInt, Form::FirstCleared),
    L2("WireLessNotConnected", "NotifyTimes", Kind::UInt, Form::FirstCleared),
    {"Oil4GFlow", 8, kNone, kNone, false, Form::Scratch, EnableOut::NonZero,
     {{"FlowRateMode", 0, Kind::Int}, {"FlowRateMax", 4, Kind::Int}}, nullptr, nullptr},
    {"VideoWidget4GFlow", 20, kNone, kNone, false, Form::Scratch, EnableOut::NonZero, {{"EncodeBlend", 0, Kind::Bool}},
     ParseRect4G, PackRect4G},
    // With a weekly schedule beside the linkage.
    {"NetAlarm", 338404, 4, 76, true, Form::Scratch, EnableOut::NonZero, {}, ParseNetAlarm, PackNetAlarm},
    {"LossDetect", 338336, 4, 8, true, Form::Scratch, EnableOut::ExactlyOne, {}, nullptr, nullptr},
    {"BlindDetect", 338340, 4, 12, true, Form::Scratch, EnableOut::ExactlyOne, {{"Level", 8, Kind::Int}}, nullptr,
     nullptr},
    {"UnFocusDetect", 338336, 0, 8, true, Form::Scratch, EnableOut::ExactlyOne, {{"Sensitivity", 4, Kind::Int}},
     nullptr, nullptr},
};
#undef L1
#undef L2

// Fills `r` (a whole record of a.size bytes) from the table; the linkage's
// result. `cleared` says the record holds zeros (else the caller's bytes).
int Fill(const Alarm& a, const Json::Value& t, unsigned char* r, bool cleared) {
  if (a.enable != kNone) {
    const Json::Value& e = JsonMember(t, "Enable");
    if (!e.isNull()) IntAt(r, static_cast<uint32_t>(a.enable)) = AsTruth(e) ? 1 : 0;
    else if (a.form == Form::Kept) IntAt(r, static_cast<uint32_t>(a.enable)) = 0;
  }
  for (const Own& o : a.own) {
    if (o.key == nullptr) break;
    const Json::Value& v = JsonMember(t, o.key);
    int32_t& field = IntAt(r, o.offset);
    switch (o.kind) {
      case Kind::Int: field = AsInt(v); break;
      case Kind::UInt: field = static_cast<int32_t>(AsUInt(v)); break;
      case Kind::Bool: field = AsTruth(v) ? 1 : 0; break;
    }
  }
  if (a.parseExtra) a.parseExtra(t, r);
  if (a.linkage == kNone) return 1;
  unsigned char* at = r + a.linkage;
  if (!a.sectioned) return ParseEventHandler(JsonMember(t, "EventHandler"), reinterpret_cast<EventHandlerConfig*>(at)) ? 1 : 0;
  // The linkage and its schedule are read afresh, whatever the record held.
  auto* block = reinterpret_cast<SectionedLinkage*>(at);
  const Json::Value& handler = JsonMember(t, "EventHandler");
  return (cleared ? FillEventHandlerWithSections(handler, block) : ParseEventHandlerWithSections(handler, block)) ? 1
                                                                                                                : 0;
}

void Write(const Alarm& a, const unsigned char* r, Json::Value& e) {
  if (a.enable != kNone) {
    const int32_t v = IntAt(r, static_cast<uint32_t>(a.enable));
    e["Enable"] = a.enableOut == EnableOut::ExactlyOne ? v == 1 : v != 0;
  }
  for (const Own& o : a.own) {
    if (o.key == nullptr) break;
    const int32_t v = IntAt(r, o.offset);
    switch (o.kind) {
      case Kind::Int: e[o.key] = v; break;
      case Kind::UInt: e[o.key] = static_cast<uint32_t>(v); break;
      case Kind::Bool: e[o.key] = v != 0; break;
    }
  }
  if (a.packExtra) a.packExtra(r, e);
  if (a.linkage == kNone) return;
  if (!a.sectioned) {
    PackEventHandler(reinterpret_cast<const EventHandlerConfig*>(r + a.linkage), e["EventHandler"]);
    return;
  }
  PackEventHandlerWithSections(reinterpret_cast<const SectionedLinkage*>(r + a.linkage), e["EventHandler"]);
}

// The records' fields are 32-bit: the caller's record is used in place when
// it is aligned for them.
struct Word {
  int32_t value;
};

int ParseAlarm(const Alarm& a, const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < a.size) return 0;
  if (a.form == Form::FirstClearedNE && *in == '\0') return 0;
  const bool kept = a.form == Form::Kept || a.form == Form::KeptEnable;
  if (a.form == Form::Scratch) std::memset(out, 0, outSize);
  if (a.form == Form::FirstCleared || a.form == Form::FirstClearedNE) std::memset(out, 0, a.size);
  Json::Value root;
  const rec::Result result = a.form == Form::Scratch ? rec::Result::Ignored : rec::Result::True;
  if (!rec::ReadReply(in, root, result)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) {
    if (retLen && (kept || a.form == Form::FirstClearedNE)) *retLen = 0;
    return 0;
  }
  // Record 0 is filled where the caller keeps it: cleared above, or (kept
  // forms) holding the caller's bytes for the members the table lacks.
  frame::AlignedRecords<Word> record(out, a.size / sizeof(Word), true);
  if (record.get() == nullptr) return 0;
  const int ok = Fill(a, table, reinterpret_cast<unsigned char*>(record.get()), !kept);
  if (retLen) *retLen = static_cast<int>(a.size);
  return a.form == Form::Scratch ? ok : 1;
}

int PackAlarm(const Alarm& a, const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || inSize < a.size || out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  frame::AlignedRecords<Word> record(const_cast<void*>(in), a.size / sizeof(Word), false);
  if (record.get() == nullptr) return 0;
  Json::Value e(Json::objectValue);
  Write(a, reinterpret_cast<const unsigned char*>(record.get()), e);
  return rec::WriteReply(e, out, outSize, true, false) ? 1 : 0;
}

constexpr size_t kCount = sizeof kAlarms / sizeof kAlarms[0];

template <size_t I>
int ParseAt(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseAlarm(kAlarms[I], in, out, outSize, retLen);
}
template <size_t I>
int PackAt(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackAlarm(kAlarms[I], in, inSize, out, outSize);
}
template <size_t... I>
constexpr std::array<ConverterEntry, sizeof...(I)> Entries(std::index_sequence<I...>) {
  return {{{kAlarms[I].name, ParseAt<I>, PackAt<I>}...}};
}

const std::array<ConverterEntry, kCount> kEntries = Entries(std::make_index_sequence<kCount>());
const ConverterRegistrar kRegistrar(kEntries.data(), kEntries.size());

}  // namespace
