#include "protocol/catalogue/FaceBoard.h"

#include <cstring>

#include "protocol/EnumText.h"
#include "protocol/catalogue/VersionedCopy.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- versioned copies ----

namespace {
using Fan = NET_FACEBOARD_FAN_SPEED;
using Temp = NET_FACEBOARD_TEMPERATURE;
using Power = NET_FACEBOARD_POWER_STATE;
using Battery = NET_FACEBOARD_BATTERY_STATE;
using FanOut = NET_OUT_FACEBOARD_GET_FAN_SPEED;
using TempOut = NET_OUT_FACEBOARD_GET_TEMPERATURE;
using PowerOut = NET_OUT_FACEBOARD_GET_POWER_STATE;
const VMember kFan[] = {V_CHARS(Fan, szName), V_INT(Fan, nSpeed)};
const VMember kTemp[] = {V_CHARS(Temp, szName), V_INT(Temp, fTemperature)};
const VMember kPower[] = {V_INT(Power, emSwitch), V_INT(Power, emCurrentState), V_INT(Power, emVoltageState)};
const VMember kBattery[] = {V_INT(Battery, nPercent), V_INT(Battery, bCharging), V_INT(Battery, emBatExist),
                            V_INT(Battery, emState),  V_INT(Battery, fVoltage),  V_INT(Battery, emTemperState)};
const VLayout kFanLayout = VLAYOUT(Fan, kFan);
const VLayout kTempLayout = VLAYOUT(Temp, kTemp);
const VLayout kPowerLayout = VLAYOUT(Power, kPower);
const VLayout kBatteryLayout = VLAYOUT(Battery, kBattery);
const VMember kFanOut[] = {V_INT(FanOut, nReserved1), V_INT(FanOut, nReserved2),
                           V_ARRAY(VKind::ArrayZero, FanOut, stuFanSpeeds, kFanLayout)};
const VMember kTempOut[] = {V_INT(TempOut, nReserved1), V_INT(TempOut, nReserved2),
                            V_ARRAY(VKind::ArrayZero, TempOut, stuTemperatures, kTempLayout)};
const VMember kPowerOut[] = {V_INT(PowerOut, nReserved1), V_INT(PowerOut, nReserved2),
                             V_ARRAY(VKind::ArrayZero, PowerOut, stuPowerStates, kPowerLayout),
                             V_INT(PowerOut, nReserved3),
                             V_ARRAY(VKind::ArrayZero, PowerOut, stuBatteryStates, kBatteryLayout)};
const VLayout kFanOutLayout = VLAYOUT(FanOut, kFanOut);
const VLayout kTempOutLayout = VLAYOUT(TempOut, kTempOut);
const VLayout kPowerOutLayout = VLAYOUT(PowerOut, kPowerOut);
}  // namespace

void CopyFanSpeedOut(const FanOut* s, FanOut* d) { VersionedCopy(kFanOutLayout, s, d); }
void CopyTemperatureOut(const TempOut* s, TempOut* d) { VersionedCopy(kTempOutLayout, s, d); }
void CopyPowerStateOut(const PowerOut* s, PowerOut* d) { VersionedCopy(kPowerOutLayout, s, d); }

// ---- laser distance and LED mode ----

CReqGetDistanceRes::CReqGetDistanceRes()
    : IREQ("LaserDistMeasure.getDistanceRes"),
      stuIn{sizeof(NET_IN_GET_DISTANCE_RES), 0},
      stuOut{sizeof(NET_OUT_GET_DISTANCE_RES), 0, 0, 0} {}

void CReqGetDistanceRes::SetRequestInput(const REQ_HEADER* header, const NET_IN_GET_DISTANCE_RES* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqGetDistanceRes::PackParams(Json::Value& root) {
  root["params"]["Channel"] = static_cast<uint32_t>(stuIn.nChannel);
  return true;
}

bool CReqGetDistanceRes::ParseParams(Json::Value& reply) {
  const Json::Value& p = JsonMember(reply, "params");
  if (!ResultTrue(reply) || p.isNull()) return false;
  stuOut.nDistance = ReadUInt(JsonMember(p, "Distance"));
  stuOut.nOverTimeStatus = ReadInt(JsonMember(p, "OverTimeStatus"));
  stuOut.nStatus = IntInRange(JsonMember(p, "Status"), 0, 7, -1);
  return true;
}

void CReqSetLedMode::SetRequestInput(const REQ_HEADER* header, const NET_IN_SET_LED_MODE* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqSetLedMode::PackParams(Json::Value& root) {
  static const char* const kLeds[] = {"", "Net", "Power", "Info", "Alarm"};
  root["params"]["LedType"] = EnumTextFromIndex(stuIn.emLedType, kLeds, true);
  if (stuIn.nMode != -1) root["params"]["Mode"] = stuIn.nMode;
  return true;
}

bool CReqSetLedMode::ParseParams(Json::Value& reply) { return ResultTrue(reply); }

// ---- requests written whole ----

char* FaceBoardRequest::Serialize(int* length) {
  Json::Value root;
  root["method"] = Method();
  root["session"] = ids.nSessionId;
  root["id"] = ids.nRequestId;
  root["object"] = ids.nObjectId;
  root["params"] = Json::Value();
  return NewRequestText(root, length);
}

int CReqFaceBoradInstance::Deserialize(const char* text, int) { return ReadInstanceReply(text, &ids.nObjectId, false); }

int CReqFaceBoardDestroy::Deserialize(const char* text, int) { return ReadInstanceReply(text, &ids.nObjectId, false); }

namespace {

// The object under "params" that a reading class lists from, read after the
// lists were emptied: null when the reply names none (the result is then 0)
// or refuses (the reply's error code).
const Json::Value* ListMember(const Json::Value& root, const char* member, int* code) {
  *code = 0;
  if (!ResultTrue(root)) {
    *code = ErrorCodeFromReply(root);
    return nullptr;
  }
  const Json::Value& m = JsonParams(root, member);
  return m.isObject() ? &m : nullptr;
}

// Appends a zeroed entry with its dwSize; false when it cannot be had.
template <typename T>
T* Append(std::list<Owned<T>>& list) {
  Owned<T> entry(RequestAllocOf<T>());
  if (!entry) return nullptr;
  entry->dwSize = sizeof(T);
  T* raw = entry.get();
  try {
    list.push_back(std::move(entry));
  } catch (...) {
    return nullptr;
  }
  return raw;
}

template <typename T>
int ReadNamedValues(const char* text, const char* member, std::list<Owned<T>>& list,
                    void (*fill)(T&, const Json::Value&)) {
  Json::Value root;
  // A garbled reply keeps the list.
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  list.clear();
  int code;
  const Json::Value* values = ListMember(root, member, &code);
  if (values == nullptr) return code;
  for (auto it = values->begin(); it != values->end(); ++it) {
    T* entry = Append(list);
    if (entry == nullptr) return static_cast<int>(TAMBLIX_ERROR_ALLOCATION);
    const std::string name = it.name();
    Utf8ToAnsiN(name.c_str(), static_cast<int>(name.size()), entry->szName, sizeof entry->szName);
    fill(*entry, *it);
  }
  return 0;
}

}  // namespace

int CReqGetFanSpeed::Deserialize(const char* text, int) {
  return ReadNamedValues<NET_FACEBOARD_FAN_SPEED>(
      text, "speed", lstFanSpeeds, [](NET_FACEBOARD_FAN_SPEED& e, const Json::Value& v) { e.nSpeed = ReadInt(v); });
}

int CReqGetTemperature::Deserialize(const char* text, int) {
  return ReadNamedValues<NET_FACEBOARD_TEMPERATURE>(text, "temperature", lstTemperatures,
                                                    [](NET_FACEBOARD_TEMPERATURE& e, const Json::Value& v) {
                                                      e.fTemperature = tamblix::LenientFloat(v);
                                                    });
}

int CReqGetPowerState::Deserialize(const char* text, int) {
  static const char* const kCurrent[] = {"", "OverCurrent", "Normal", "UnderCurrent"};
  static const char* const kVoltage[] = {"", "OverVoltage", "Normal", "UnderVoltage"};
  static const char* const kExist[] = {"", "Exist", "Missing"};
  static const char* const kState[] = {"", "Normal", "Low"};
  static const char* const kTemper[] = {"", "LowTemper", "NormalTemper", "HighTemper", "OverTemper", "AbnormalTemper"};
  static const char* const kSwitch[] = {"Off", "On", "OnFault"};
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  lstPowerStates.clear();
  lstBatteryStates.clear();
  int code;
  const Json::Value* state = ListMember(root, "state", &code);
  if (state == nullptr) return code;
  const Json::Value& power = JsonMember(*state, "Power");
  if (power.isArray())
    for (const Json::Value& e : power) {
      NET_FACEBOARD_POWER_STATE* p = Append(lstPowerStates);
      if (p == nullptr) return static_cast<int>(TAMBLIX_ERROR_ALLOCATION);
      p->emSwitch = EnumIndexFromJson(JsonMember(e, "Switch"), kSwitch, true);
      p->emCurrentState = EnumIndexFromJson(JsonMember(e, "CurrentState"), kCurrent, true);
      p->emVoltageState = EnumIndexFromJson(JsonMember(e, "VoltageState"), kVoltage, true);
    }
  const Json::Value& battery = JsonMember(*state, "Battery");
  if (battery.isArray())
    for (const Json::Value& e : battery) {
      NET_FACEBOARD_BATTERY_STATE* b = Append(lstBatteryStates);
      if (b == nullptr) return static_cast<int>(TAMBLIX_ERROR_ALLOCATION);
      b->nPercent = ReadInt(JsonMember(e, "Percent"));
      b->bCharging = ReadBool01(JsonMember(e, "Charging"));
      b->emBatExist = EnumIndexFromJson(JsonMember(e, "BatExist"), kExist, true);
      b->emState = EnumIndexFromJson(JsonMember(e, "State"), kState, true);
      b->fVoltage = tamblix::LenientFloat(JsonMember(e, "Voltage"));
      b->emTemperState = EnumIndexFromJson(JsonMember(e, "TemperState"), kTemper, true);
    }
  return 0;
}

// ---- record converters ----

bool PackDistanceChannel(const NET_DISTANCE_CHANNEL* r, Json::Value& v) {
  if (r != nullptr) v["channel"] = r->nChannel;
  return true;
}

bool ParseDistanceValue(const Json::Value& v, NET_DISTANCE_VALUE* r) {
  if (r != nullptr) r->nDistance = ReadUInt(JsonMember(v, "distance"));
  return true;
}

bool ParseCabinetInfo(const Json::Value& v, NET_CABINET_INFO* r) {
  static const struct {
    const char* name;
    int32_t kind;
  } kKinds[] = {{"Power", 2}, {"Cabinet", 3},   {"Global", 4}, {"Mainboard", 5},
                {"Card", 6},  {"Backboard", 7}, {"CPU", 8}};
  if (r == nullptr) return true;
  const Json::Value& info = JsonMember(v, "info");
  r->nEntryNum = 0;
  for (const auto& k : kKinds) {
    const Json::Value& m = JsonMember(info, k.name);
    if (m.isNull()) continue;
    NET_CABINET_ENTRY& e = r->stuEntries[r->nEntryNum++];
    e.nKind = k.kind;
    e.nValueNum = static_cast<int32_t>(ClampCount(ElementCount(m), 64));
    for (int32_t i = 0; i < e.nValueNum; ++i) e.afValues[i] = tamblix::LenientFloat(ElementAt(m, i));
  }
  return true;
}

bool ParseInfoValueGroups(const Json::Value& v, NET_INFO_VALUE_GROUPS* r) {
  if (r == nullptr) return true;
  const Json::Value& groups = JsonMember(JsonMember(v, "info"), "Value");
  r->nGroupNum = static_cast<int32_t>(ClampCount(ElementCount(groups), 8));
  for (int32_t i = 0; i < r->nGroupNum; ++i) {
    const Json::Value& g = ElementAt(groups, i);
    NET_INFO_VALUE_GROUP& out = r->stuGroups[i];
    out.nValueNum = static_cast<int32_t>(ClampCount(ElementCount(g), 64));
    for (int32_t k = 0; k < out.nValueNum; ++k) out.adValues[k] = LenientDouble(ElementAt(g, k));
  }
  return true;
}

bool ParseWeatherInfo(const Json::Value& v, NET_WEATHER_INFO* r) {
  if (r == nullptr) return true;
  const Json::Value& info = JsonMember(v, "info");
  r->fWindSpeed = tamblix::LenientFloat(JsonMember(info, "WindSpeed"));
  r->fWindDirection = tamblix::LenientFloat(JsonMember(info, "WindDirection"));
  r->fHumidity = tamblix::LenientFloat(JsonMember(info, "Humidity"));
  r->fTemperature = tamblix::LenientFloat(JsonMember(info, "Temperture"));
  r->fAirPressure = tamblix::LenientFloat(JsonMember(info, "AirPressure"));
  r->fSunshine = tamblix::LenientFloat(JsonMember(info, "SunBathe"));
  return true;
}

bool ParseFaceBoardCaps(const Json::Value& v, NET_FACEBOARD_CAPS* r) {
  static const char* const kUnits[] = {"Centigrade", "Fahrenheit", "Kelvin"};
  if (r == nullptr) return true;
  const Json::Value& caps = JsonMember(v, "caps");
  r->bHasBattery = ReadBool01(JsonMember(caps, "HasBattery"));
  r->bPowerVoltageDetect = ReadBool01(JsonMember(caps, "PowerVoltageDetect"));
  r->bTemperatures = Has(JsonMember(caps, "Temperatures")) ? 1 : 0;
  const Json::Value& units = JsonMember(caps, "OSDTemperatureUnit");
  r->bTemperatureUnits = Has(units) ? 1 : 0;
  if (r->bTemperatureUnits != 0) {
    r->nUnitNum = static_cast<int32_t>(ClampCount(ElementCount(units), 8));
    for (int32_t i = 0; i < r->nUnitNum; ++i)
      r->emUnits[i] = EnumIndexFromJsonOr(ElementAt(units, i), kUnits, kUnits + 3, 0);
  }
  return true;
}

bool PackInfoType(const NET_INFO_TYPE* r, Json::Value& v) {
  static const char* const kTypes[] = {"",          "All",  "Power",     "Cabinet", "Global",
                                       "Mainboard", "Card", "Backboard", "CPU"};
  if (r != nullptr) v["type"] = EnumTextFromIndex(r->emType, kTypes, true);
  return true;
}

bool PackCpuInfoType(const NET_INFO_TYPE* r, Json::Value& v) {
  if (r != nullptr) v["type"] = r->emType == 0 ? "CPU" : "";
  return true;
}
