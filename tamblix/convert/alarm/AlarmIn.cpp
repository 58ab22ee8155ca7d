// "Alarm" and "ExAlarm": local and extension alarm inputs (zones), with the
// sensor-type and enable-control tables other alarm configurations share.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/alarm/AlarmTables.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/AlignedRecords.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Has;

namespace {

const char* const kSensorTypes[] = {
    "DoorMagnetism", "PassiveInfrared", "GasSensor",     "SmokingSensor", "WaterSensor",    "ActiveInfrared",
    "GlassSensor",   "EmergencySwitch", "ShockSensor",   "DoubleMethod",  "ThreeMethod",    "TempSensor",
    "HumiditySensor", "WindSensor",     "CallButton",    "GasPressure",   "GasConcentration", "GasFlow",
    "Oil",           "MileageSensor",   "OtherSensor",   "CO2",           "Sound",          "PM25",
    "SF6",           "O3",              "AmbientLight",  "Infrared",      "Temp1500",       "TempDS18B20",
    "Humidity1500",  "UrgencyButton",   "Steal",         "Perimeter",     "PreventRemove",  "DoorBell",
    "AlterVolt",     "DirectVolt",      "AlterCur",      "DirectCur",     "RSUGeneral",     "RSUDoor",
    "RSUPowerOff",   "CurtainSensor",   "MobileSensor",  "FireAlarm",     "LockTongue"};
static_assert(sizeof kSensorTypes / sizeof kSensorTypes[0] == 47, "sensor types");
const char* const kEnableControls[] = {"Normal", "EnableAlways", "DisableOnce", "DisableAlways"};
// Zone types; "ExAlarm" knows rows 0..14 only.
const char* const kZoneTypes[] = {"",          "Intime",        "Delay",     "Fullday",   "Follow",
                                  "Medical",   "Panic",         "Fire",      "FulldaySound", "FulldaySlient",
                                  "Entrance1", "Entrance2",     "Inside",    "Outside",   "PeopleDetect",
                                  "Robbery"};
constexpr int kExZoneRows = 15;
// Rows up to this one must match case included; the later ones match in any case.
constexpr int kLastExactZone = 6;

int CopyRow(const char* row, char* buffer, int length) {
  std::memset(buffer, 0, static_cast<size_t>(length));
  std::strncpy(buffer, row, static_cast<size_t>(length - 1));
  return 1;
}

int ZoneTypeFromText(const Json::Value& v) {
  char text[32] = {};
  GetJsonString(v, text, sizeof text, true);
  for (int i = 1; i <= 15; ++i) {
    const bool same = i <= kLastExactZone ? std::strcmp(text, kZoneTypes[i]) == 0 : strcasecmp(text, kZoneTypes[i]) == 0;
    if (same) return i;
  }
  return 0;
}

int SenseFrom(const Json::Value& v) { return v.isString() ? SensorTypeFromName(v.asCString()) : -1; }
int ControlFrom(const Json::Value& v) { return v.isString() ? EnableControlFromName(v.asCString()) : 0; }

// The members both configurations read.
void FillCommon(const Json::Value& e, tagCFG_ALARMIN_INFO& r) {
  if (Has(e, "Enable")) r.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  if (Has(e, "Name")) GetJsonStringAnsi(JsonMember(e, "Name"), r.szChnName, sizeof r.szChnName);
  if (Has(e, "SensorType")) r.nAlarmType = EqualNoCase(frame::AsText(JsonMember(e, "SensorType")), "NC") ? 0 : 1;
  if (Has(e, "ID")) {
    r.abDevID = 1;
    GetJsonStringAnsi(JsonMember(e, "ID"), r.szDevID, sizeof r.szDevID);
  }
  if (Has(e, "EnableControl")) r.emCtrl = ControlFrom(JsonMember(e, "EnableControl"));
  if (Has(e, "DisableDelay")) r.nDisDelay = AsInt(JsonMember(e, "DisableDelay"));
  if (Has(e, "Pole")) r.nPole = AsInt(JsonMember(e, "Pole"));
  if (Has(e, "EnableDelay")) r.nEnableDelay = AsInt(JsonMember(e, "EnableDelay"));
  if (Has(e, "SenseMethod")) r.emSense = SenseFrom(JsonMember(e, "SenseMethod"));
}

// Fills a cleared record.
void FillAlarm(const Json::Value& e, tagCFG_ALARMIN_INFO& r) {
  FillCommon(e, r);
  r.emDefenceAreaType = Has(e, "DefenceAreaType") ? ZoneTypeFromText(JsonMember(e, "DefenceAreaType")) : 0;
  r.nSlot = Has(e, "Slot") ? AsInt(JsonMember(e, "Slot")) : -1;
  r.nLevel1 = Has(e, "Level1") ? AsInt(JsonMember(e, "Level1")) : -1;
  r.abLevel2 = Has(e, "Level2");
  r.nLevel2 = r.abLevel2 ? AsInt(JsonMember(e, "Level2")) : -1;
  r.nDoorNotClosedTimeout = AsInt(JsonMember(e, "DoorNotClosedTimeout"));
  FillEventHandlerWithSections(JsonMember(e, "EventHandler"), &r.stuEventHandler);
}

void FillExAlarm(const Json::Value& e, tagCFG_ALARMIN_INFO& r) {
  FillCommon(e, r);
  if (Has(e, "DefenceAreaType"))
    r.emDefenceAreaType = EnumIndexFromJson(JsonMember(e, "DefenceAreaType"), kZoneTypes, kZoneTypes + kExZoneRows, true);
  ParseEventHandler(JsonMember(e, "EventHandler"), &r.stuEventHandler.linkage);
}

void WriteCommon(const tagCFG_ALARMIN_INFO& r, Json::Value& e) {
  e["Enable"] = r.bEnable != 0;
  e["SensorType"] = r.nAlarmType != 0 ? "NO" : "NC";
  SetJsonStringUtf8(e["Name"], std::string(r.szChnName, strnlen(r.szChnName, sizeof r.szChnName)).c_str());
  SetJsonStringUtf8(e["ID"], std::string(r.szDevID, strnlen(r.szDevID, sizeof r.szDevID)).c_str());
  if (r.emCtrl >= 0 && r.emCtrl <= 3) e["EnableControl"] = kEnableControls[r.emCtrl];
  e["DisableDelay"] = r.nDisDelay;
  if (r.emSense >= 0 && r.emSense <= 46) e["SenseMethod"] = kSensorTypes[r.emSense];
  e["EnableDelay"] = r.nEnableDelay;
  e["Pole"] = r.nPole;
}

void WriteAlarm(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ALARMIN_INFO*>(record);
  WriteCommon(r, e);
  if (r.emDefenceAreaType >= 1 && r.emDefenceAreaType <= 15)
    SetJsonStringUtf8(e["DefenceAreaType"], kZoneTypes[r.emDefenceAreaType]);
  if (r.nSlot != -1) e["Slot"] = r.nSlot;
  if (r.nLevel1 != -1) e["Level1"] = r.nLevel1;
  if (r.abLevel2) e["Level2"] = r.nLevel2;
  e["DoorNotClosedTimeout"] = r.nDoorNotClosedTimeout;
  PackEventHandlerWithSections(&r.stuEventHandler, e["EventHandler"]);
}

void WriteExAlarm(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ALARMIN_INFO*>(record);
  WriteCommon(r, e);
  e["DefenceAreaType"] = EnumTextFromIndex(r.emDefenceAreaType, kZoneTypes, kZoneTypes + kExZoneRows, true);
  PackEventHandler(&r.stuEventHandler.linkage, e["EventHandler"]);
}

}  // namespace

int SensorTypeFromName(const char* text) {
  if (text == nullptr) return -1;
  return IndexOfNoCase(text, kSensorTypes);
}

int SensorTypeName(int index, char* buffer, int length) {
  if (static_cast<unsigned>(index) > 46 || buffer == nullptr || length < 1) return 0;
  return CopyRow(kSensorTypes[index], buffer, length);
}

int EnableControlFromName(const char* text) {
  if (text == nullptr) return 0;
  const int i = IndexOfNoCase(text, kEnableControls);
  return i < 0 ? 0 : i;
}

int EnableControlName(int index, char* buffer, int length) {
  if (static_cast<unsigned>(index) > 3 || buffer == nullptr || length < 1) return 0;
  std::strncpy(buffer, kEnableControls[index], static_cast<size_t>(length - 1));
  return 1;
}

// Record 0 is filled where the caller keeps it, once the reply proved good:
// until then the cleared buffer is all a failure leaves.
int Alarm_Alarm_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_ALARMIN_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  frame::AlignedRecords<tagCFG_ALARMIN_INFO> record(out, 1, true);
  if (record.get() == nullptr) return 0;
  tagCFG_ALARMIN_INFO& r = *record.get();
  r.emSense = -1;
  const Json::Value& channel = frame::Params(root, "channel");
  if (!channel.isNull()) r.nChannelID = AsInt(channel);
  FillAlarm(table, r);
  if (retLen) *retLen = sizeof(tagCFG_ALARMIN_INFO);
  return 1;
}

int Alarm_Alarm_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, family::FirstRecord(sizeof(tagCFG_ALARMIN_INFO), true), WriteAlarm);
}

int Alarm_ExAlarm_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_ALARMIN_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  const Json::Value& channel = frame::Params(root, "channel");
  auto fill = [&](const Json::Value& e, tagCFG_ALARMIN_INFO& r) {
    if (!channel.isNull()) r.nChannelID = AsInt(channel);
    FillExAlarm(e, r);
  };
  auto* base = static_cast<tagCFG_ALARMIN_INFO*>(out);
  if (table.isArray()) {
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / sizeof(tagCFG_ALARMIN_INFO));
    for (uint32_t i = 0; i < n; ++i) fill(table[i], base[i]);
    if (retLen) *retLen = static_cast<int>(n * sizeof(tagCFG_ALARMIN_INFO));
  } else {
    fill(table, base[0]);
    if (retLen) *retLen = sizeof(tagCFG_ALARMIN_INFO);
  }
  return 1;
}

int Alarm_ExAlarm_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_ALARMIN_INFO);
  p.inputChecked = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteExAlarm);
}

namespace {
const ConverterEntry kEntries[] = {
    {"Alarm", Alarm_Alarm_Parse, Alarm_Alarm_Packet},
    {"ExAlarm", Alarm_ExAlarm_Parse, Alarm_ExAlarm_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
