// Traffic equipment: "TrafficIO", "ConstantLamp", "TrafficStrobe",
// "TrafficVoiceBroadcast", "ECKConfig", "GuideScreen" and "AutoStartupDelay".
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/SharedJson.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/traffic/TrafficRecords.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsUInt;
using frame::Item;
using rec::GetText;
using rec::SetText;

namespace {

// Converts traffic equipment settings between JSON replies and fixed-size records. Each Parse
// function checks its buffer, reads the reply, takes its "table" and fills the record, while each
// Packet function builds the JSON from the record and ends in rec::WriteReply. Only the
// AutoStartupDelay parser clears its output, so in the others a field that is not stored keeps the
// caller's value. Counts are clamped to the array sizes in both directions before they serve as
// loop limits. In the name tables the position is the stored number, except for kControlTypes and
// kBroadcast, whose numbers are one higher.
const char* const kAutoModes[] = {"", "Timing", "Brightness", "SpaceState", "ICRCut"};
const char* const kControlTypes[] = {"TrafficTrustList", "AllSnapCar", "Order"};
const char* const kSnapCars[] = {"", "Plate", "NoPlate"};
const char* const kBroadcast[] = {"Tips", "Plate"};
const char* const kWorkModes[] = {"", "Import", "Export"};
const char* const kStrobeModes[] = {"", "On", "Off", "Auto"};
const char* const kSpeeds[] = {"", "Slow", "Normal", "Fast"};
const char* const kDirections[] = {"", "Left", "UpLeft", "Up", "UpRight", "Right", "DownRight", "Down", "DownLeft"};
const char* const kPositions[] = {"", "Left", "Right"};
const char* const kRolls[] = {"", "Disable", "Enable"};

// N comes from the table itself, so the bound follows when a name is added. The sign is tested
// before the cast, and an index outside the table gives a literal, so the result is never null.
template <size_t N>
const char* TextAt(int32_t i, const char* const (&table)[N]) {
  return i >= 0 && static_cast<size_t>(i) < N ? table[i] : "";
}
// An integer member stored only when it lies within 0..max (compared
// unsigned); a missing one reads 0 and is stored.
void InRange(const Json::Value& obj, const char* name, int32_t& field, uint32_t max) {
  // The cast folds both bounds into one comparison: -1 turns into 4294967295, which is above any
  // max used here, and the field keeps its value.
  const uint32_t n = static_cast<uint32_t>(AsInt(JsonMember(obj, name)));
  if (n <= max) field = static_cast<int32_t>(n);
}
// The counterpart of InRange: a negative value or one above max leaves the member out instead of
// writing it. With max 1, a field of 2 writes nothing.
void PutInRange(Json::Value& obj, const char* name, int32_t field, uint32_t max) {
  if (static_cast<uint32_t>(field) <= max) obj[name] = field;
}

// ---- "TrafficIO" ----

void FillTrafficIO(const Json::Value& t, tagCFG_TRAFFICIO_INFO* r) {
  ReadIfPresent(t, "Enable", r->bEnable, AsBool01);
  const Json::Value& lanes = JsonMember(t, "Lanes");
  const uint32_t n = ClampCount(frame::Size(lanes), 16);
  // The clamped count is stored, so it never exceeds the 16 lanes that the loop fills; a 17th lane
  // in the reply is dropped.
  r->nLaneNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& l = ElementAt(lanes, i);
    tagCFG_TRAFFICIO_LANE& lane = r->stuLanes[i];
    lane.nLaneNumber = AsUInt(JsonMember(l, "LaneNumber"));
    lane.nCarScheme = AsUInt(JsonMember(l, "CarScheme"));
    const uint32_t mode = AsUInt(JsonMember(l, "WorkMode"));
    // A mode above 2 is not stored and the lane keeps the number it had. The coil fields below
    // follow the same rule through InRange, each with its own upper limit.
    if (mode <= 2) lane.emWorkMode = static_cast<int32_t>(mode);
    const Json::Value& coils = JsonMember(l, "Coils");
    const uint32_t m = ClampCount(frame::Size(coils), 32);
    lane.nCoilNum = static_cast<int32_t>(m);
    for (uint32_t j = 0; j < m; ++j) {
      const Json::Value& c = ElementAt(coils, j);
      tagCFG_TRAFFICIO_COIL& coil = lane.stuCoils[j];
      coil.nCoilID = AsUInt(JsonMember(c, "CoilID"));
      coil.nDelayFlashID = AsUInt(JsonMember(c, "DelayFlashID"));
      coil.nFlashSerialID = AsUInt(JsonMember(c, "FlashSerialID"));
      coil.nNextTriggerTime = AsUInt(JsonMember(c, "NextTriggerTime"));
      coil.nDelayTriggerTime = AsUInt(JsonMember(c, "DelayTriggerTime"));
      InRange(c, "TriggerMode", coil.emTriggerMode, 3);
      InRange(c, "Type", coil.emType, 1);
      InRange(c, "RedDirection", coil.emRedDirection, 7);
      InRange(c, "SnapTriggerMode", coil.emSnapTriggerMode, 3);
    }
  }
}

void WriteTrafficIO(const tagCFG_TRAFFICIO_INFO& r, Json::Value& t) {
  t["Enable"] = r.bEnable != 0;
  // The unsigned comparison keeps the limit at 16 for any stored count, negative ones included, so
  // the loop stays inside stuLanes.
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(r.nLaneNum), 16);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_TRAFFICIO_LANE& lane = r.stuLanes[i];
    // Indexing creates "Lanes" and the element on first use. With a count of 0 the member does not
    // appear at all, and the same goes for "Coils" below.
    Json::Value& l = t["Lanes"][i];
    l["LaneNumber"] = lane.nLaneNumber;
    l["CarScheme"] = lane.nCarScheme;
    PutInRange(l, "WorkMode", lane.emWorkMode, 2);
    const uint32_t m = ClampCount(lane.nCoilNum, 32);
    for (uint32_t j = 0; j < m; ++j) {
      const tagCFG_TRAFFICIO_COIL& coil = lane.stuCoils[j];
      Json::Value& c = l["Coils"][j];
      c["CoilID"] = coil.nCoilID;
      c["DelayFlashID"] = coil.nDelayFlashID;
      c["FlashSerialID"] = coil.nFlashSerialID;
      c["NextTriggerTime"] = coil.nNextTriggerTime;
      c["DelayTriggerTime"] = coil.nDelayTriggerTime;
      PutInRange(c, "TriggerMode", coil.emTriggerMode, 3);
      PutInRange(c, "Type", coil.emType, 1);
      PutInRange(c, "RedDirection", coil.emRedDirection, 7);
      PutInRange(c, "SnapTriggerMode", coil.emSnapTriggerMode, 3);
    }
  }
}

// ---- "ConstantLamp" ----

void FillLamp(const Json::Value& e, tagCFG_CONSTANTLAMP_ENTRY& l) {
  l.nBrightness = AsUInt(JsonMember(e, "Brightness"));
  l.nPreValue = AsUInt(JsonMember(e, "PreValue"));
  l.nLightMask = AsUInt(JsonMember(e, "LightMask"));
  l.nCarPassBrightness = AsUInt(JsonMember(e, "CarPassBrightness"));
  const Json::Value& mode = JsonMember(e, "Mode");
  // A missing mode leaves the field alone, while one that is present but not accepted as 0 to 2 is
  // stored as -1. WriteLamp then leaves "Mode" out, so a bad value is not sent back as a valid
  // one.
  if (!mode.isNull()) {
    int64_t v = -1;
    l.emMode = IntegerIn(mode, 0, 2, &v) ? static_cast<int32_t>(v) : -1;
  }
  const Json::Value& autoMode = JsonMember(e, "AutoMode");
  if (!autoMode.isNull()) l.emAutoMode = EnumIndexFromJson(autoMode, kAutoModes, true);
  const Json::Value& schedule = JsonMember(e, "TimeSchedule");
  // The schedule is parsed in place, and only when the reply has one, so a reply without it does
  // not disturb the stored schedule.
  if (!schedule.isNull()) ParseWeekHolidaySchedule(schedule, &l.stuTimeSchedule);
}

void WriteLamp(const tagCFG_CONSTANTLAMP_ENTRY& l, Json::Value& e) {
  e["Brightness"] = l.nBrightness;
  e["LightMask"] = l.nLightMask;
  e["PreValue"] = l.nPreValue;
  if (l.emMode >= 0 && l.emMode <= 2) e["Mode"] = l.emMode;
  e["AutoMode"] = EnumTextFromIndex(l.emAutoMode, kAutoModes, true);
  PackWeekHolidaySchedule(e["TimeSchedule"], &l.stuTimeSchedule);
  e["CarPassBrightness"] = l.nCarPassBrightness;
}

// ---- "TrafficStrobe" ----

void FillStrobe(const Json::Value& t, tagCFG_TRAFFICSTROBE_INFO* r) {
  ReadIfPresent(t, "Enable", r->bEnable, AsBool01);
  const Json::Value& types = JsonMember(t, "ControlType");
  if (types.isArray()) {
    const uint32_t n = ClampCount(types.size(), 16);
    r->nControlTypeNum = static_cast<int32_t>(n);
    // This table has no slot for "none", hence the plus one: "TrafficTrustList" is 1, "AllSnapCar"
    // 2 and "Order" 3. An element that is not a string gets 0 but still takes its place, which
    // keeps positions equal to those in the reply.
    for (uint32_t k = 0; k < n; ++k)
      r->emControlType[k] = types[k].isString() ? IndexOfNoCase(types[k].asString(), kControlTypes) + 1 : 0;
  }
  const Json::Value& open = JsonMember(t, "EventHandler");
  if (!open.isNull()) ParseEventHandler(open, &r->stuEventHandler);
  const Json::Value& close = JsonMember(t, "EventHandlerClose");
  if (!close.isNull()) ParseEventHandler(close, &r->stuEventHandlerClose);
  const Json::Value& cars = JsonMember(t, "AllSnapCar");
  if (!cars.isNull()) {
    const uint32_t n = ClampCount(frame::Size(cars), 32);
    r->nAllSnapCarNum = static_cast<int32_t>(n);
    // No plus one here: in kSnapCars "Plate" already stands at index 1 and "NoPlate" at 2.
    for (uint32_t k = 0; k < n; ++k) r->emAllSnapCar[k] = EnumIndexFromJson(ElementAt(cars, k), kSnapCars, true);
  }
  ReadIfPresent(t, "FlowCarEnable", r->bFlowCarEnable, AsBool01);
}

void WriteStrobe(const tagCFG_TRAFFICSTROBE_INFO& r, Json::Value& t) {
  // Only 1 counts as true for this flag and the next; any other number is written as false.
  t["Enable"] = r.bEnable == 1;
  t["FlowCarEnable"] = r.bFlowCarEnable == 1;
  const uint32_t n = ClampCount(r.nControlTypeNum, 16);
  for (uint32_t k = 0; k < n; ++k) {
    const int32_t v = r.emControlType[k];
    // Takes back the plus one of FillStrobe: 3 gives kControlTypes[2], "Order". A number outside 1
    // to 3 still writes an element, so later ones keep their positions.
    t["ControlType"][k] = v >= 1 && v <= 3 ? kControlTypes[v - 1] : "";
  }
  PackEventHandler(&r.stuEventHandler, t["EventHandler"]);
  PackEventHandler(&r.stuEventHandlerClose, t["EventHandlerClose"]);
  const uint32_t m = ClampCount(r.nAllSnapCarNum, 32);
  for (uint32_t k = 0; k < m; ++k) t["AllSnapCar"][k] = EnumTextFromIndex(r.emAllSnapCar[k], kSnapCars, true);
}

// ---- "ECKConfig" ----

// A text compared without regard to case; no match leaves the field.
template <size_t N>
void NamedIndex(const Json::Value& v, const char* const (&table)[N], int32_t& field) {
  if (v.isNull()) {
    field = 0;
    return;
  }
  char text[32];
  GetText(v, text);
  const int i = IndexOfNoCase(text, table);
  if (i >= 0) field = i;
}

// The reply of a one-object configuration: "result" true and an object
// table; a null table reports 0 bytes and fails.
bool ReadObjectTable(const char* in, const void* out, uint32_t outSize, uint32_t size, int* retLen, Json::Value& root) {
  // The caller passes its own root, because the values it reads afterwards live inside it. On
  // success the table is known to be an object, which lets the caller index it by name without a
  // further type check.
  if (in == nullptr || out == nullptr || outSize < size) return false;
  if (!rec::ReadReply(in, root, rec::Result::True)) return false;
  const Json::Value& t = frame::Params(root, "table");
  // Only a null table touches the length. When the table is an array, for instance, the function
  // fails and the length stays as it was.
  if (t.isNull() && retLen) *retLen = 0;
  return t.isObject();
}

}  // namespace

int Traffic_TrafficIO_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_TRAFFICIO_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (t.isNull()) return 0;
  FillTrafficIO(t, static_cast<tagCFG_TRAFFICIO_INFO*>(out));
  // The length reported is a fixed 4, whatever the number of lanes, so it does not tell how much
  // of the record was filled.
  if (retLen) *retLen = 4;
  return 1;
}
int Traffic_TrafficIO_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_TRAFFICIO_INFO) || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  WriteTrafficIO(*static_cast<const tagCFG_TRAFFICIO_INFO*>(in), root);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Traffic_ConstantLamp_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_CONSTANTLAMP_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (!t.isArray()) return 0;
  auto* r = static_cast<tagCFG_CONSTANTLAMP_INFO*>(out);
  // Lamps beyond the sixteenth are dropped, and records from n on are left as the caller passed
  // them; nLampNum says how many are valid.
  const uint32_t n = ClampCount(t.size(), 16);
  r->nLampNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) FillLamp(t[i], r->stuLamps[i]);
  if (retLen) *retLen = 4;
  return 1;
}
int Traffic_ConstantLamp_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_CONSTANTLAMP_INFO) || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_CONSTANTLAMP_INFO*>(in);
  // Starts as null and turns into an array with the first root[i]; with no lamps it is still null
  // when written.
  Json::Value root;
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(r->nLampNum), 16);
  for (uint32_t i = 0; i < n; ++i) WriteLamp(r->stuLamps[i], root[i]);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Traffic_TrafficStrobe_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_TRAFFICSTROBE_INFO);
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < R) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  // An object fills one record. An array fills as many records as it has elements or the buffer
  // has room for, whichever is less; an empty one succeeds with a length of 0.
  if (t.isObject()) {
    FillStrobe(t, static_cast<tagCFG_TRAFFICSTROBE_INFO*>(out));
    if (retLen) *retLen = static_cast<int>(R);
    return 1;
  }
  if (!t.isArray()) return 0;
  const uint32_t n = std::min<uint32_t>(t.size(), outSize / R);
  for (uint32_t i = 0; i < n; ++i) FillStrobe(t[i], frame::RecordAt<tagCFG_TRAFFICSTROBE_INFO>(out, i));
  if (retLen) *retLen = static_cast<int>(n * R);
  return 1;
}
int Traffic_TrafficStrobe_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_TRAFFICSTROBE_INFO);
  if (in == nullptr || out == nullptr || inSize < R || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  // Mirrors the two shapes of the parser: exactly one record becomes an object, anything larger an
  // array. Bytes behind the last whole record are ignored.
  if (inSize == R) {
    WriteStrobe(*static_cast<const tagCFG_TRAFFICSTROBE_INFO*>(in), root);
  } else {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < inSize / R; ++i) WriteStrobe(*frame::RecordAt<tagCFG_TRAFFICSTROBE_INFO>(in, i), root[i]);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Traffic_TrafficVoiceBroadcast_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_TRAFFICVOICEBROADCAST_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (!t.isArray()) return 0;
  auto* r = static_cast<tagCFG_TRAFFICVOICEBROADCAST_INFO*>(out);
  const uint32_t n = ClampCount(t.size(), 8);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    tagCFG_TRAFFICVOICEBROADCAST_ENTRY& e = r->stuEntries[i];
    const Json::Value& enable = JsonMember(t[i], "Enable");
    if (enable.isArray()) {
      const uint32_t m = ClampCount(enable.size(), 16);
      e.nEnableNum = static_cast<int32_t>(m);
      // One higher than the table index, so "Tips" is 1 and "Plate" is 2; an element that is not a
      // string is stored as 0 and still counted.
      for (uint32_t k = 0; k < m; ++k)
        e.emEnable[k] = enable[k].isString() ? IndexOfNoCase(enable[k].asString(), kBroadcast) + 1 : 0;
    }
    // This list and the next run in parallel, so a text added to one needs its field at the same
    // position in the other.
    const Json::Value* texts[] = {&JsonMember(t[i], "NormalCar"), &JsonMember(t[i], "TrustCar"), &JsonMember(t[i], "SuspiciousCar")};
    // As plain pointers the fields lose their array size, which is why 260 is passed by hand in
    // the loop. It must not exceed the size of any of the three arrays.
    char* fields[] = {e.szNormalCar, e.szTrustCar, e.szSuspiciousCar};
    for (int k = 0; k < 3; ++k)
      if (!texts[k]->isNull()) GetJsonString(*texts[k], fields[k], 260, true);
  }
  if (retLen) *retLen = sizeof *r;
  return 1;
}
int Traffic_TrafficVoiceBroadcast_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_TRAFFICVOICEBROADCAST_INFO) || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_TRAFFICVOICEBROADCAST_INFO*>(in);
  // Created as an array so that a count of 0 writes an empty array rather than null.
  Json::Value root(Json::arrayValue);
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(r->nCount), 8);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_TRAFFICVOICEBROADCAST_ENTRY& e = r->stuEntries[i];
    Json::Value& v = root[i];
    // Puts the member in place first: it stays null when there are no entries, and becomes an
    // array with the first element the loop writes.
    v["Enable"] = Json::Value();
    const uint32_t m = ClampCount(e.nEnableNum, 16);
    for (uint32_t k = 0; k < m; ++k) v["Enable"][k] = e.emEnable[k] >= 1 && e.emEnable[k] <= 2 ? kBroadcast[e.emEnable[k] - 1] : "";
    SetText(v["NormalCar"], e.szNormalCar);
    SetText(v["TrustCar"], e.szTrustCar);
    SetText(v["SuspiciousCar"], e.szSuspiciousCar);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Traffic_ECKConfig_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (!ReadObjectTable(in, out, outSize, sizeof(tagCFG_ECKCONFIG_INFO), retLen, root)) return 0;
  // Read through a const reference, so looking up a missing name gives null and does not insert a
  // member. ReadObjectTable has already made sure that this is an object.
  const Json::Value& t = root["params"]["table"];
  auto* r = static_cast<tagCFG_ECKCONFIG_INFO*>(out);
  NamedIndex(t["WorkMode"], kWorkModes, r->emWorkMode);
  NamedIndex(t["StrobeMode"], kStrobeModes, r->emStrobeMode);
  // Only a JSON boolean is accepted for these two flags; a number or a text leaves the field as it
  // was.
  if (t["ForceOffline"].isBool()) r->bForceOffline = t["ForceOffline"].asBool() ? 1 : 0;
  if (t["LoopSense"].isBool()) r->bLoopSense = t["LoopSense"].asBool() ? 1 : 0;
  const Json::Value& led = t["LED"];
  if (!led.isNull()) {
    NamedIndex(JsonMember(led, "Speed"), kSpeeds, r->emLEDSpeed);
    const Json::Value& data = JsonMember(led, "CustomData");
    if (!data.isNull()) GetText(data, r->szCustomData);
  }
  if (retLen) *retLen = sizeof *r;
  return 1;
}
int Traffic_ECKConfig_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_ECKCONFIG_INFO) || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_ECKCONFIG_INFO*>(in);
  Json::Value root(Json::objectValue);
  // The range tests here and below protect the table lookups; a number outside its table drops the
  // member.
  if (r->emWorkMode >= 0 && r->emWorkMode <= 2) root["WorkMode"] = kWorkModes[r->emWorkMode];
  if (r->emStrobeMode >= 0 && r->emStrobeMode <= 3) root["StrobeMode"] = kStrobeModes[r->emStrobeMode];
  root["ForceOffline"] = r->bForceOffline != 0;
  root["LoopSense"] = r->bLoopSense != 0;
  if (r->emLEDSpeed >= 0 && r->emLEDSpeed <= 3) root["LED"]["Speed"] = kSpeeds[r->emLEDSpeed];
  // Written without a condition, so "LED" is present even when the speed above was left out.
  root["LED"]["CustomData"] = FieldText(r->szCustomData);
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Traffic_GuideScreen_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  Json::Value root;
  if (!ReadObjectTable(in, out, outSize, sizeof(tagCFG_GUIDESCREEN_INFO), retLen, root)) return 0;
  const Json::Value& t = root["params"]["table"];
  auto* r = static_cast<tagCFG_GUIDESCREEN_INFO*>(out);
  GetJsonString(t["Text"], r->szText, sizeof r->szText, false);
  const Json::Value& arrows = t["Arrow"];
  const uint32_t n = ClampCount(frame::Size(arrows), 8);
  r->nArrowNum = static_cast<int32_t>(n);
  for (uint32_t k = 0; k < n; ++k) {
    const Json::Value& a = ElementAt(arrows, k);
    // The tables arrive as plain pointers, so the lambda cannot know their length. The counts 9, 3
    // and 3 in the calls must be changed together with the tables.
    auto index = [&](const char* name, const char* const* table, size_t count) {
      const int i = IndexOfNoCase(frame::AsText(JsonMember(a, name)), table, table + count);
      // An unknown name resets the field to 0, whereas NamedIndex would keep the old number.
      // "Down" gives 7, its position in kDirections.
      return i < 0 ? 0 : i;
    };
    r->stuArrows[k].emDirection = index("Direction", kDirections, 9);
    r->stuArrows[k].emPosition = index("Position", kPositions, 3);
    r->stuArrows[k].emRoll = index("Roll", kRolls, 3);
  }
  if (retLen) *retLen = sizeof *r;
  return 1;
}
int Traffic_GuideScreen_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_GUIDESCREEN_INFO) || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_GUIDESCREEN_INFO*>(in);
  Json::Value root(Json::objectValue);
  root["Text"] = FieldText(r->szText);
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(r->nArrowNum), 8);
  // An index outside its table writes the empty text.
  for (uint32_t k = 0; k < n; ++k) {
    // "Arrow" comes into being with its first element, so a record without arrows writes no such
    // member.
    Json::Value& a = root["Arrow"][k];
    SetJsonString(a["Direction"], TextAt(r->stuArrows[k].emDirection, kDirections), true);
    SetJsonString(a["Position"], TextAt(r->stuArrows[k].emPosition, kPositions), true);
    SetJsonString(a["Roll"], TextAt(r->stuArrows[k].emRoll, kRolls), true);
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Traffic_AutoStartupDelay_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_AUTOSTARTUPDELAY_INFO)) return 0;
  // Cleared before the reply is read, so a failed read leaves zeros and members missing from the
  // reply end up as 0.
  std::memset(out, 0, outSize);
  Json::Value root;
  // Uses the frame reader, which is given no rec::Result condition, unlike the other parsers here.
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  auto* r = static_cast<tagCFG_AUTOSTARTUPDELAY_INFO*>(out);
  ReadIfPresent(t, "Enable", r->bEnable, AsBool01);
  ReadIfPresent(t, "Delay", r->nDelay, AsInt);
  if (retLen) *retLen = 4;
  return 1;
}
int Traffic_AutoStartupDelay_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_AUTOSTARTUPDELAY_INFO)) return 0;
  const auto* r = static_cast<const tagCFG_AUTOSTARTUPDELAY_INFO*>(in);
  Json::Value root;
  root["Enable"] = r->bEnable != 0;
  root["Delay"] = r->nDelay;
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"TrafficIO", Traffic_TrafficIO_Parse, Traffic_TrafficIO_Packet},
    {"ConstantLamp", Traffic_ConstantLamp_Parse, Traffic_ConstantLamp_Packet},
    {"TrafficStrobe", Traffic_TrafficStrobe_Parse, Traffic_TrafficStrobe_Packet},
    {"TrafficVoiceBroadcast", Traffic_TrafficVoiceBroadcast_Parse, Traffic_TrafficVoiceBroadcast_Packet},
    {"ECKConfig", Traffic_ECKConfig_Parse, Traffic_ECKConfig_Packet},
    {"GuideScreen", Traffic_GuideScreen_Parse, Traffic_GuideScreen_Packet},
    {"AutoStartupDelay", Traffic_AutoStartupDelay_Parse, Traffic_AutoStartupDelay_Packet},
};
// Runs during static initialisation and is given the table above, so a new converter needs only
// its functions and one more row there.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
