#include "convert/feature/ThermalReaders.h"

#include "convert/feature/FeatureKit.h"
#include "protocol/LenientJson.h"

using namespace tamblix::feature;

namespace {

const char* const kPresetModes[] = {"", "Default", "Indoor", "Outdoor"};
const char* const kMeterTypes[] = {"", "Spot", "Line", "Area"};
const char* const kMeterTypes2[] = {"", "Spot", "Area", "Line"};
const char* const kUnits[] = {"", "Centigrade", "Fahrenheit"};
const char* const kConditions[] = {"", "Below", "Match", "Above"};
const char* const kResults[] = {"", "Value", "Max", "Min", "Aver", "Std", "Mid", "ISO", "Diff", "Slope"};
const char* const kColorization[] = {"",        "White Hot", "Black Hot", "Ironbow2", "IceFire", "Fusion", "Rainbow",
                                     "Globow",  "Ironbow1",  "Sepia",     "Color1",   "Color2",  "Rain",   "Red Hot",
                                     "Green Hot", "Spring",  "Summer",    "Winter",   "Autumn",  "Alarm"};
const char* const kRegionTypes[] = {"",           "Full Screen", "Sky",        "Ground", "Horizontal",
                                    "Center 75%", "Center 50%",  "Center 25%", "Custom"};
const char* const kLockStates[] = {"", "LockRise", "LockDown", "LockError"};

float Real(const Json::Value& v) { return tamblix::LenientFloat(v); }

template <size_t N>
int Mask(const Json::Value& v, const char* const (&table)[N]) {
  return EnumMaskFromJson(v, table, table + N);
}

void ReadRegion(const Json::Value& r, int32_t& enable, int32_t& type, int32_t& count, int32_t (&regions)[80][4]) {
  enable = AsBool01(JsonMember(r, "Enable"));
  type = Enum(JsonMember(r, "Type"), kRegionTypes);
  const Json::Value& list = JsonMember(r, "Regions");
  const uint32_t n = ClampCount(Size(list), 80);
  count = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i)
    for (unsigned k = 0; k < 4; ++k) regions[i][k] = AsInt(Item(Item(list, i), k));
}

// Points from "Coordinate": `max` of them, each from an array of exactly two.
void ReadPoints(const Json::Value& v, Point16* points, uint32_t max, int32_t* count) {
  const uint32_t n = ClampCount(Size(v), max);
  if (count) *count = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParsePoint16(Item(v, i), &points[i]);
}

}  // namespace

int EnumMaskFromJson(const Json::Value& v, const char* const* first, const char* const* last) {
  if (!v.isArray()) return 0;
  int mask = 0;
  for (const Json::Value& e : v) {
    const int i = EnumIndexFromJson(e, first, last, true);
    if (i >= 0 && i < 31) mask |= 1 << i;
  }
  return mask;
}

bool ParseThermalSysInfo(const Json::Value& v, ThermalSysInfo* r) {
  const Json::Value& s = JsonMember(v, "sysInfo");
  Text(JsonMember(s, "SerialNumber"), r->szSerialNumber);
  Text(JsonMember(s, "SoftwareVersion"), r->szSoftwareVersion);
  Text(JsonMember(s, "FirmwareVersion"), r->szFirmwareVersion);
  Text(JsonMember(s, "LibVersion"), r->szLibVersion);
  return true;
}
bool ParseThermalOptimizedRegion(const Json::Value& v, ThermalOptimizedRegion* r) {
  const Json::Value& o = JsonMember(v, "optimizedRegion");
  if (!o.isNull()) ReadRegion(o, r->bEnable, r->emType, r->nRegionNum, r->nRegions);
  return true;
}
bool ParseThermographyCaps(const Json::Value& v, ThermographyCaps* r) {
  const Json::Value& c = JsonMember(v, "caps");
  r->nPresetModeMask = Mask(JsonMember(c, "PresetModes"), kPresetModes);
  r->nColorizationMask = Mask(JsonMember(c, "PresetColorization"), kColorization);
  r->nROIModeMask = Mask(JsonMember(c, "PresetROIModes"), kRegionTypes);
  ParseRangeCaps(JsonMember(c, "Brightness"), &r->stuBrightness);
  ParseRangeCaps(JsonMember(c, "Sharpness"), &r->stuSharpness);
  ParseRangeCaps(JsonMember(c, "EZoom"), &r->stuEZoom);
  ParseRangeCaps(JsonMember(c, "ThermographyGamma"), &r->stuThermographyGamma);
  ParseRangeCaps(JsonMember(c, "SmartOptimizer"), &r->stuSmartOptimizer);
  ParseFFCPeriodCaps(JsonMember(c, "FFCPeriod"), &r->stuFFCPeriod);
  return true;
}
bool ParseThermalPresetInfo(const Json::Value& v, ThermalPresetInfo* r) {
  const Json::Value& p = JsonMember(v, "presetInfo");
  ThermalPictureValues& x = r->stuValues;
  x.nBrightness = AsInt(JsonMember(p, "Brightness"));
  x.nSharpness = AsInt(JsonMember(p, "Sharpness"));
  x.nEZoom = AsInt(JsonMember(p, "EZoom"));
  x.nThermographyGamma = AsInt(JsonMember(p, "ThermographyGamma"));
  x.emColorization = Enum(JsonMember(p, "Colorization"), kColorization);
  x.nSmartOptimizer = AsInt(JsonMember(p, "SmartOptimizer"));
  const Json::Value& region = JsonMember(p, "OptimizedRegion");
  if (!region.isNull()) ReadRegion(region, x.bOptimizedRegion, x.emOptimizedRegionType, x.nRegionNum, x.nRegions);
  x.nAgc = AsInt(JsonMember(p, "Agc"));
  x.nAgcMaxGain = AsInt(JsonMember(p, "AgcMaxGain"));
  x.nAgcPlateau = AsInt(JsonMember(p, "AgcPlateau"));
  return true;
}
bool ParseFindToken(const Json::Value& v, FindTokenInfo* r) {
  r->nToken = AsInt(JsonMember(v, "token"));
  r->nTotalCount = AsInt(JsonMember(v, "totalCount"));
  return true;
}
bool ParsePointTemperInfo(const Json::Value& v, PointTemperInfo* r) {
  r->emMeterType = Enum(JsonMember(v, "Type"), kMeterTypes);
  r->emTemperatureUnit = Enum(JsonMember(v, "TemperatureUnit"), kUnits);
  r->fTemperAver = Real(JsonMember(v, "TemperAver"));
  r->fTemperMax = Real(JsonMember(v, "TemperMax"));
  r->fTemperMin = Real(JsonMember(v, "TemperMin"));
  r->fTemperMid = Real(JsonMember(v, "TemperMid"));
  r->fTemperStd = Real(JsonMember(v, "TemperStd"));
  return true;
}
bool ParsePointTemperReply(const Json::Value& v, PointTemperReply* r) {
  return ParsePointTemperInfo(JsonMember(v, "pointTempInfo"), &r->stuInfo);
}
bool ParseTempInfoReply(const Json::Value& v, PointTemperReply* r) {
  return ParsePointTemperInfo(JsonMember(v, "TempInfo"), &r->stuInfo);
}
bool ParseTemperFoundItem(const Json::Value& v, TemperFoundItem* r) {
  ParsePlainDateTime(JsonMember(v, "Time"), &r->stuTime);
  r->nPresetId = AsInt(JsonMember(v, "PresetId"));
  r->nRuleId = AsInt(JsonMember(v, "RuleId"));
  Text(JsonMember(v, "Name"), r->szName);
  const Json::Value& coordinate = JsonMember(v, "Coordinate");
  ParsePoint16(Item(coordinate, 0), &r->stuCoordinate);
  r->nChannel = AsInt(JsonMember(v, "channel"));
  r->emMeterType = Enum(JsonMember(v, "Type"), kMeterTypes);
  r->emTemperatureUnit = Enum(JsonMember(v, "TemperatureUnit"), kUnits);
  const Json::Value& q = JsonMember(v, "QueryTemperInfo");
  r->fTemperAve = Real(JsonMember(q, "TemperAve"));
  r->fTemperMax = Real(JsonMember(q, "TemperMax"));
  r->fTemperMin = Real(JsonMember(q, "TemperMin"));
  ReadPoints(coordinate, r->stuCoordinates, 8, &r->nCoordinateNum);
  return true;
}
bool ParseTemperFoundList(const Json::Value& v, TemperFoundList* r) {
  r->nFound = AsInt(JsonMember(v, "found"));
  const uint32_t n = ClampCount(r->nFound, 32);
  for (uint32_t i = 0; i < n; ++i) ParseTemperFoundItem(Item(JsonMember(v, "info"), i), &r->stuItems[i]);
  return true;
}
bool ParseTemperInfoItem(const Json::Value& v, TemperInfoItem* r) {
  ParsePlainDateTime(JsonMember(v, "Time"), &r->stuTime);
  r->nPresetId = AsInt(JsonMember(v, "PresetId"));
  r->nRuleId = AsInt(JsonMember(v, "RuleId"));
  r->emMeterType = Enum(JsonMember(v, "Type"), kMeterTypes2);
  Text(JsonMember(v, "Name"), r->szName);
  ReadPoints(JsonMember(v, "Coordinate"), r->stuCoordinates, 8, nullptr);
  r->nChannel = AsInt(JsonMember(v, "channel"));
  r->emTemperatureUnit = Enum(JsonMember(v, "TemperatureUnit"), kUnits);
  const Json::Value& q = JsonMember(v, "QueryTemperInfo");
  r->fTemperAve = Real(JsonMember(q, "TemperAve"));
  r->fTemperMax = Real(JsonMember(q, "TemperMax"));
  r->fTemperMin = Real(JsonMember(q, "TemperMin"));
  return true;
}
bool ParseTemperInfoList(const Json::Value& v, TemperInfoList* r) {
  const Json::Value& info = JsonMember(v, "info");
  const uint32_t n = ClampCount(Size(info), 32);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseTemperInfoItem(Item(info, i), &r->stuItems[i]);
  return true;
}
bool ParseThermometryCaps(const Json::Value& v, ThermometryCaps* r) {
  const Json::Value& total = JsonMember(v, "TotalNum");
  r->nMaxNum = AsUInt(JsonMember(total, "MaxNum"));
  r->nSpots = AsUInt(JsonMember(total, "Spots"));
  r->nLines = AsUInt(JsonMember(total, "Lines"));
  r->nMaxAreas = AsUInt(JsonMember(total, "MaxAreas"));
  r->nMaxPresets = AsUInt(JsonMember(JsonMember(v, "TemperPresets"), "MaxPresets"));
  const Json::Value& meter = JsonMember(v, "MeterInfo");
  r->nMeterTypeMask = Mask(JsonMember(meter, "Type"), kMeterTypes);
  ParseRangeCaps(JsonMember(meter, "ObjectEmissivity"), &r->stuObjectEmissivity);
  ParseRangeCaps(JsonMember(meter, "ObjectDistanceMeter"), &r->stuObjectDistance);
  ParseRangeCaps(JsonMember(meter, "ReflectedTemperature"), &r->stuReflectedTemperature);
  ParseRangeCaps(JsonMember(meter, "RelativeHumidity"), &r->stuRelativeHumidity);
  ParseRangeCaps(JsonMember(meter, "AtmosphericTemperature"), &r->stuAtmosphericTemperature);
  r->nMinPeriod = AsInt(JsonMember(JsonMember(v, "Statistics"), "MinPeriod"));
  r->fMaxTemp = Real(JsonMember(JsonMember(v, "Isotherm"), "MaxTemp"));
  r->fMinTemp = Real(JsonMember(JsonMember(v, "Isotherm"), "MinTemp"));
  return true;
}
bool ParseTemperAlarmInfo(const Json::Value& v, TemperAlarmInfo* r) {
  Text(JsonMember(v, "Name"), r->szName);
  r->nAlarmId = AsInt(JsonMember(v, "AlarmId"));
  r->emResult = Enum(JsonMember(v, "Result"), kResults);
  r->emAlarmCondition = Enum(JsonMember(v, "AlarmCondition"), kConditions);
  r->fValue = Real(JsonMember(v, "Value"));
  r->emTemperatureUnit = Enum(JsonMember(v, "TemperatureUnit"), kUnits);
  const Json::Value& coordinate = JsonMember(v, "Coordinate");
  ParsePoint16(coordinate, &r->stuCoordinate);
  r->nPresetID = AsInt(JsonMember(v, "PresetID"));
  r->nChannel = AsInt(JsonMember(v, "Channel"));
  const uint32_t n = ClampCount(Size(coordinate) / 2, 20);
  r->nPointNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    r->stuPoints[i].x = static_cast<int16_t>(AsInt(Item(coordinate, 2 * i)));
    r->stuPoints[i].y = static_cast<int16_t>(AsInt(Item(coordinate, 2 * i + 1)));
  }
  r->dbMaxValue = AsReal(JsonMember(v, "MaxValue"));
  r->dbMinValue = AsReal(JsonMember(v, "MinValue"));
  return true;
}
bool ParseFireDetectInfo(const Json::Value& v, FireDetectInfo* r) {
  r->nPresetId = AsInt(JsonMember(v, "PresetId"));
  ParseIntArray4(JsonMember(v, "BoundingBox"), r->nBoundingBox);
  r->emTemperatureUnit = Enum(JsonMember(v, "TemperatureUnit"), kUnits);
  r->fTemperature = Real(JsonMember(v, "Temperature"));
  r->nDistance = AsUInt(JsonMember(v, "Distance"));
  r->nLongitude = AsUInt(JsonMember(JsonMember(v, "GPS"), "Longitude"));
  r->nLatitude = AsUInt(JsonMember(JsonMember(v, "GPS"), "Latitude"));
  r->bIsLeaveFireDetect = AsBool01(JsonMember(v, "IsLeaveFireDetect"));
  return true;
}
bool ParseRegionTemperInfo(const Json::Value& v, RegionTemperInfo* r) {
  static const char* const kTwoUnits[] = {"Centigrade", "Fahrenheit"};
  const Json::Value& t = JsonMember(v, "RegionTempInfo");
  r->emTemperatureUnit = EnumIndexFromJsonOr(JsonMember(t, "TemperatureUnit"), kTwoUnits, kTwoUnits + 2, -1);
  r->nTemperAver = AsInt(JsonMember(t, "TemperAver"));
  r->nTemperMax = AsInt(JsonMember(t, "TemperMax"));
  r->nTemperMin = AsInt(JsonMember(t, "TemperMin"));
  for (unsigned k = 0; k < 2; ++k) {
    r->nTemperMaxPoint[k] = static_cast<uint16_t>(AsUInt(Item(JsonMember(t, "TemperMaxPoint"), k)));
    r->nTemperMinPoint[k] = static_cast<uint16_t>(AsUInt(Item(JsonMember(t, "TemperMinPoint"), k)));
  }
  return true;
}
bool ParseParkingLockStates(const Json::Value& v, ParkingLockStateList* r) {
  const Json::Value& list = JsonMember(v, "StateList");
  const uint32_t n = ClampCount(Size(list), 6);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    r->stuStates[i].nLane = AsUInt(JsonMember(Item(list, i), "Lane"));
    r->stuStates[i].emState = Enum(JsonMember(Item(list, i), "State"), kLockStates);
  }
  return true;
}

bool PackThermalEnable(const ThermalEnableParams* r, Json::Value& v) {
  v["enable"] = r->bEnable != 0;
  return true;
}
bool PackThermalChannel(const ThermalChannelParams* r, Json::Value& v) {
  v["channel"] = r->nChannel;
  return true;
}
bool PackLinkVideoChannel(const LinkVideoChannelParams* r, Json::Value& v) {
  for (unsigned k = 0; k < 2; ++k) v["linkVideoChannel"][k] = r->nLinkVideoChannel[k];
  v["speed"] = r->dbSpeed;
  return true;
}
bool PackAllName(const void*, Json::Value& v) {
  v["name"] = "All";
  return true;
}
bool PackThermalPresetMode(const ThermalPresetModeParams* r, Json::Value& v) {
  v["mode"] = EnumName(r->emMode, kPresetModes);
  return true;
}
bool PackThermalCoordinate(const ThermalCoordinateParams* r, Json::Value& v) {
  v["coordinate"][0] = r->stuCoordinate.x;
  v["coordinate"][1] = r->stuCoordinate.y;
  return true;
}
bool PackFindRange(const FindRangeParams* r, Json::Value& v) {
  v["token"] = r->nToken;
  v["beginNumber"] = r->nBeginNumber;
  v["count"] = r->nCount;
  return true;
}
bool PackFindToken(const FindTokenParams* r, Json::Value& v) {
  v["token"] = r->nToken;
  return true;
}
bool PackThermalPolygon(const ThermalPolygonParams* r, Json::Value& v) {
  v["Channel"] = r->nChannel;
  const uint32_t n = r->nPointNum < 8 ? r->nPointNum : 8;
  for (uint32_t i = 0; i < n; ++i) {
    v["Polygon"][i][0] = r->stuPoints[i].x;
    v["Polygon"][i][1] = r->stuPoints[i].y;
  }
  return true;
}
bool PackTemperRuleCondition(const TemperRuleCondition* r, Json::Value& v) {
  v["channel"] = r->nChannel;
  v["Type"] = EnumName(r->emMeterType, kMeterTypes);
  v["PresetId"] = r->nPresetId;
  v["RuleId"] = r->nRuleId;
  PutText(v["Name"], r->szName);
  return true;
}
bool PackTemperRuleConditionParams(const TemperRuleConditionParams* r, Json::Value& v) {
  return PackTemperRuleCondition(&r->stuCondition, v["condition"]);
}
bool PackTemperStatCondition(const TemperStatCondition* r, Json::Value& v) {
  Json::Value& c = v["condition"];
  PackPlainDateTime(c["StartTime"], &r->stuStartTime);
  PackPlainDateTime(c["EndTime"], &r->stuEndTime);
  c["channel"] = r->nChannel;
  c["Type"] = EnumName(r->emMeterType, kMeterTypes);
  c["Period"] = r->nPeriod;
  return true;
}
bool PackParkingLockStates(const ParkingLockStateList* r, Json::Value& v) {
  const uint32_t n = ClampCount(r->nCount, 6);
  for (uint32_t i = 0; i < n; ++i) {
    v["StateList"][i]["Lane"] = r->stuStates[i].nLane;
    v["StateList"][i]["State"] = EnumName(r->stuStates[i].emState, kLockStates);
  }
  return true;
}
