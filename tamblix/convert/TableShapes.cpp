/*
 * Holds one constant row per table-driven name and turns a row into the TableConfig that the
 * engine runs with. MakeTableConfig finds the row, copies its size and flags and adds the caller's
 * element converters. Nothing changes the rows, so the pointers handed out stay valid for the life
 * of the library. A row's size has to equal the size of the record struct it describes: for GPS
 * that is 4 bytes of count plus 16 entries of 132 bytes, 2116 in all.
 */
#include "convert/TableShapes.h"

#include <cstring>

namespace tamblix {

namespace {
// name, record bytes, several records, element depth, cleared before parsing,
// packed as an array also when single, has a pack entry
const TableShape kShapes[] = {
    {"ThermographyOptions", 22020, true, 1, true, false, true},
    {"ThermometryRule", 1269764, true, 1, true, false, true},
    {"TemperatureStatistics", 8964, true, 1, true, false, true},
    {"HeatImagingThermometry", 104, false, 0, true, false, true},
    {"FlatFieldCorrection", 8, true, 0, true, false, true},
    {"ThermographyFusion", 8, true, 0, true, false, true},
    {"LCEState", 8, true, 0, true, false, true},
    {"TrafficSnapMosaic", 12, true, 0, true, false, true},
    {"SceneSnapShotWithRule", 41220, false, 0, true, false, true},
    {"TSPoint", 48, false, 0, true, false, true},
    {"ZDHNumberInfo", 364, false, 0, true, false, true},
    {"GPS", 2116, false, 0, true, false, true},
    {"ZDOBasicInfo", 112, false, 0, true, false, true},
    // Holds a pointer to the caller's entries: 12 bytes on 32-bit builds.
    {"ShortcutCall", 8 + sizeof(void*) * 2, false, 0, false, false, true},
    {"GPSLocationVersion", 4, false, 0, true, false, true},
    {"ParkingSpaceAccessFilter", 98312, false, 0, true, false, true},
    {"WorkTime", 36, false, 0, true, false, true},
    {"ParkingSpaceLightGroup", 2148, false, 0, true, false, true},
    {"CustomAudio", 260, false, 0, false, false, true},
    {"PrivateRadar", 324, true, 0, true, false, true},
    {"LightingSchedule", 1348, true, 0, true, false, true},
    {"AroudWifiSearch", 12, true, 0, true, false, true},
    {"G3G4AutoChange", 4, false, 0, true, false, true},
    {"CheckCode", 328, false, 0, true, false, true},
    {"VSP_SCYDKD", 200, false, 0, true, false, true},
    {"PowerUp", 24, true, 0, true, false, true},
    {"VideoInDayNight", 48, true, 1, true, false, true},
    {"AudioMixChannel", 2116, false, 0, true, false, true},
    {"AudioTouch", 264, false, 0, true, false, true},
    {"VideoMosaic", 76, true, 0, true, false, true},
    {"ZDHRemoteIPCInfo", 29956, false, 0, true, false, true},
    {"WLan", 16388, false, 0, true, false, true},
    {"PSTNPersonServer", 1288, false, 0, true, false, true},
    {"ArmLink", 1056, false, 0, true, false, true},
    {"CabinLedTimeSchedule", 4, false, 0, true, false, true},
    {"PSTNTestPlan", 44, false, 0, true, false, true},
    {"DefenceArmMode", 4, false, 0, true, false, true},
    {"SensorMode", 4, false, 0, true, false, true},
    {"MasterSlaveGroup", 1420, true, 0, true, true, true},
    {"MasterSlaveGlobal", 156, true, 0, true, false, true},
    {"AlarmLamp", 4, false, 0, true, false, true},
    {"RadarSpeedMeasure", 8, false, 0, true, false, true},
    {"LaserDistMeasure", 8, true, 0, true, false, true},
    {"AtmosphereOSD", 8, true, 0, true, false, true},
    {"ParkSpaceOutLight", 192, false, 0, true, false, true},
    {"ZDOCallInfo", 364, false, 0, true, false, true},
    {"Light", 268, true, 0, true, true, true},
    {"Curtain", 260, true, 0, true, true, true},
    {"FreshAir", 256, true, 0, true, true, true},
    {"GroundHeat", 252, true, 0, true, true, true},
    {"SceneMode", 7568, true, 0, true, false, true},
    {"Https", 916, false, 0, true, false, true},
    {"NetAutoAdaptEncode", 64, true, 0, true, false, true},
    // A mode capacity, a count and the pointer to the caller's modes.
    {"FreeCombination", static_cast<uint32_t>(8 + sizeof(void*)), true, 0, false, false, true},
    {"PlatformMonitorIPC", 276, true, 0, true, false, true},
    {"CallForward", 108, true, 0, true, false, true},
    {"DoorBellSound", 72, true, 0, true, false, true},
    {"OSDSysAbnormal", 104, true, 0, false, false, true},
    {"VideoWidget2", 4, true, 0, true, false, true},
    {"VideoWidgetNumberStat", 76, true, 0, true, false, true},
    {"PrivacyMasking", 16904, true, 1, true, false, true},
    {"DeviceInfo", 160, true, 0, true, false, false},
    {"PoliceMap", 2052, false, 0, true, false, true},
    {"SecurityAlarmsPrivacy", 68, false, 0, true, false, true},
    {"NoFlyTime", 337156, false, 0, true, false, true},
    {"PwdReset", 4, false, 0, true, false, true},
    {"LocalExtAlarm", 337224, true, 0, true, true, true},
    {"DelayStrategy", 12, true, 0, true, false, true},
    {"DropBoxToken", 132, true, 0, true, false, true},
    {"IdlingTime", 8, true, 0, true, false, true},
    {"CarDiverState", 8, true, 0, true, false, true},
    {"Vehicle", 32, true, 0, true, false, true},
    {"PtzDevice", 144, true, 0, true, false, true},
    {"DevLocation", 24, true, 0, true, false, true},
    {"FireWarningExt", 12, true, 0, true, false, true},
    {"LocationCalibrate", 33304, true, 0, true, false, true},
    {"InfraredSet", 1032, true, 0, true, false, true},
};
}  // namespace

// Walks the rows and compares with strcmp, so case matters here although it does not in
// FindConverter: "gps" finds the GPS converter but no shape. If a name stood in two rows, the
// first would win.
const TableShape* FindTableShape(const char* name) {
  if (name == nullptr) return nullptr;
  for (const TableShape& s : kShapes)
    if (std::strcmp(s.name, name) == 0) return &s;
  return nullptr;
}

const TableShape* TableShapes(unsigned* count) {
  // The count is optional, but the array has no end marker, so a caller that walks it needs this
  // number.
  if (count) *count = sizeof kShapes / sizeof kShapes[0];
  // The caller gets the array itself, not a copy, and must not free it.
  return kShapes;
}

// Runs during static initialization for configs defined at namespace scope, so it may rely only on
// constant data such as the rows above.
TableConfig MakeTableConfig(const char* name, ElementParser parser, ElementPacker packer) {
  const TableShape* s = FindTableShape(name);
  // Both converters are null here as well, so an entry that has only this table is put in neither
  // list by the registrar. A misspelled name therefore shows up as a configuration that
  // FindConverter does not know, not as an error at load time.
  if (s == nullptr) return TableConfig{0, false, 0, false, false, nullptr, nullptr};
  // The values are matched to the TableConfig members by position. Several of them are
  // neighbouring bools, so swapping two would still compile; keep this order in step with the
  // struct. DeviceInfo has packs set to false, so its packer becomes null and the registrar lists
  // it for parsing only, unless the entry brings its own pack converter.
  return TableConfig{s->recordSize, s->several, s->elementDepth, s->clear, s->arrayWhenSingle, parser,
                     s->packs ? packer : nullptr};
}

}  // namespace tamblix
