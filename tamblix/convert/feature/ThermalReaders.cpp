#include "convert/feature/ThermalReaders.h"

#include "convert/feature/FeatureKit.h"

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

float Real(const Json::Value& v) { return static_cast<float>(AsReal(v)); }

template <size_t N>
int Mask(const Json::Value& v, const char* const (&table)[N]) {
  return EnumMaskFromJson(v, table, table + N);
}

void ReadRegion(const Json::Value& r, int32_t& enable, int32_t& type, int32_t& count, int32_t (&regions)[80][4]) {
  enable = AsBool01(Member(r, "Enable"));
  type = Enum(Member(r, "Type"), kRegionTypes);
  const Json::Value& list = Member(r, "Regions");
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
  const Json::Value& s = Member(v, "sysInfo");
  Text(Member(s, "SerialNumber"), r->szSerialNumber);
  Text(Member(s, "SoftwareVersion"), r->szSoftwareVersion);
  Text(Member(s, "FirmwareVersion"), r->szFirmwareVersion);
  Text(Member(s, "LibVersion"), r->szLibVersion);
  return true;
}
bool ParseThermalOptimizedRegion(const Json::Value& v, ThermalOptimizedRegion* r) {
  const Json::Value& o = Member(v, "optimizedRegion");
  if (!o.isNull()) ReadRegion(o, r->bEnable, r->emType, r->nRegionNum, r->nRegions);
  return true;
}
bool ParseThermographyCaps(const Json::Value& v, ThermographyCaps* r) {
  const Json::Value& c = Member(v, "caps");
  r->nPresetModeMask = Mask(Member(c, "PresetModes"), kPresetModes);
  r->nColorizationMask = Mask(Member(c, "PresetColorization"), kColorization);
  r->nROIModeMask = Mask(Member(c, "PresetROIModes"), kRegionTypes);
  ParseRangeCaps(Member(c, "Brightness"), &r->stuBrightness);
  ParseRangeCaps(Member(c, "Sharpness"), &r->stuSharpness);
  ParseRangeCaps(Member(c, "EZoom"), &r->stuEZoom);
  ParseRangeCaps(Member(c, "ThermographyGamma"), &r->stuThermographyGamma);
  ParseRangeCaps(Member(c, "SmartOptimizer"), &r->stuSmartOptimizer);
  ParseFFCPeriodCaps(Member(c, "FFCPeriod"), &r->stuFFCPeriod);
  return true;
}
bool ParseThermalPresetInfo(const Json::Value& v, ThermalPresetInfo* r) {
  const Json::Value& p = Member(v, "presetInfo");
  ThermalPictureValues& x = r->stuValues;
  x.nBrightness = AsInt(Member(p, "Brightness"));
  x.nSharpness = AsInt(Member(p, "Sharpness"));
  x.nEZoom = AsInt(Member(p, "EZoom"));
  x.nThermographyGamma = AsInt(Member(p, "ThermographyGamma"));
  x.emColorization = Enum(Member(p, "Colorization"), kColorization);
  x.nSmartOptimizer = AsInt(Member(p, "SmartOptimizer"));
  const Json::Value& region = Member(p, "OptimizedRegion");
  if (!region.isNull()) ReadRegion(region, x.bOptimizedRegion, x.emOptimizedRegionType, x.nRegionNum, x.nRegions);
  x.nAgc = AsInt(Member(p, "Agc"));
  x.nAgcMaxGain = AsInt(Member(p, "AgcMaxGain"));
  x.nAgcPlateau = AsInt(Member(p, "AgcPlateau"));
  return true;
}
bool ParseFindToken(const Json::Value& v, FindTokenInfo* r) {
  r->nToken = AsInt(Member(v, "token"));
  r->nTotalCount = AsInt(Member(v, "totalCount"));
  return true;
}
bool ParsePointTemperInfo(const Json::Value& v, PointTemperInfo* r) {
  r->emMeterType = Enum(Member(v, "Type"), kMeterTypes);
  r->emTemperatureUnit = Enum(Member(v, "TemperatureUnit"), kUnits);
  r->fTemperAver = Real(Member(v, "TemperAver"));
  r->fTemperMax = Real(Member(v, "TemperMax"));
  r->fTemperMin = Real(Member(v, "TemperMin"));
  r->fTemperMid = Real(Member(v, "TemperMid"));
  r->fTemperStd = Real(Member(v, "TemperStd"));
  return true;
}
bool ParsePointTemperReply(const Json::Value& v, PointTemperReply* r) {
  return ParsePointTemperInfo(Member(v, "pointTempInfo"), &r->stuInfo);
}
bool ParseTempInfoReply(const Json::Value& v, PointTemperReply* r) {
  return ParsePointTemperInfo(Member(v, "TempInfo"), &r->stuInfo);
}
bool ParseTemperFoundItem(const Json::Value& v, TemperFoundItem* r) {
  ParsePlainDateTime(Member(v, "Time"), &r->stuTime);
  r->nPresetId = AsInt(Member(v, "PresetId"));
  r->nRuleId = AsInt(Member(v, "RuleId"));
  Text(Member(v, "Name"), r->szName);
  const Json::Value& coordinate = Member(v, "Coordinate");
  ParsePoint16(Item(coordinate, 0), &r->stuCoordinate);
  r->nChannel = AsInt(Member(v, "channel"));
  r->emMeterType = Enum(Member(v, "Type"), kMeterTypes);
  r->emTemperatureUnit = Enum(Member(v, "TemperatureUnit"), kUnits);
  const Json::Value& q = Member(v, "QueryTemperInfo");
  r->fTemperAve = Real(Member(q, "TemperAve"));
  r->fTemperMax = Real(Member(q, "TemperMax"));
  r->fTemperMin = Real(Member(q, "TemperMin"));
  ReadPoints(coordinate, r->stuCoordinates, 8, &r->nCoordinateNum);
  return true;
}
bool ParseTemperFoundList(const Json::Value& v, TemperFoundList* r) {
  r->nFound = AsInt(Member(v, "found"));
  const uint32_t n = ClampCount(r->nFound, 32);
  for (uint32_t i = 0; i < n; ++i) ParseTemperFoundItem(Item(Member(v, "info"), i), &r->stuItems[i]);
  return true;
}
bool ParseTemperInfoItem(const Json::Value& v, TemperInfoItem* r) {
  ParsePlainDateTime(Member(v, "Time"), &r->stuTime);
  r->nPresetId = AsInt(Member(v, "PresetId"));
  r->nRuleId = AsInt(Member(v, "RuleId"));
  r->emMeterType = Enum(Member(v, "Type"), kMeterTypes2);
  Text(Member(v, "Name"), r->szName);
  ReadPoints(Member(v, "Coordinate"), r->stuCoordinates, 8, nullptr);
  r->nChannel = AsInt(Member(v, "channel"));
  r->emTemperatureUnit = Enum(Member(v, "TemperatureUnit"), kUnits);
  const Json::Value& q = Member(v, "QueryTemperInfo");
  r->fTemperAve = Real(Member(q, "TemperAve"));
  r->fTemperMax = Real(Member(q, "TemperMax"));
  r->fTemperMin = Real(Member(q, "TemperMin"));
  return true;
}
bool ParseTemperInfoList(const Json::Value& v, TemperInfoList* r) {
  const Json::Value& info = Member(v, "info");
  const uint32_t n = ClampCount(Size(info), 32);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseTemperInfoItem(Item(info, i), &r->stuItems[i]);
  return true;
}
bool ParseThermometryCaps(const Json::Value& v, ThermometryCaps* r) {
  const Json::Value& total = Member(v, "TotalNum");
  r->nMaxNum = AsUInt(Member(total, "MaxNum"));
  r->nSpots = AsUInt(Member(total, "Spots"));
  r->nLines = AsUInt(Member(total, "Lines"));
  r->nMaxAreas = AsUInt(Member(total, "MaxAreas"));
  r->nMaxPresets = AsUInt(Member(Member(v, "TemperPresets"), "MaxPresets"));
  const Json::Value& meter = Member(v, "MeterInfo");
  r->nMeterTypeMask = Mask(Member(meter, "Type"), kMeterTypes);
  ParseRangeCaps(Member(meter, "ObjectEmissivity"), &r->stuObjectEmissivity);
  ParseRangeCaps(Member(meter, "ObjectDistanceMeter"), &r->stuObjectDistance);
  ParseRangeCaps(Member(meter, "ReflectedTemperature"), &r->stuReflectedTemperature);
  ParseRangeCaps(Member(meter, "RelativeHumidity"), &r->stuRelativeHumidity);
  ParseRangeCaps(Member(meter, "AtmosphericTemperature"), &r->stuAtmosphericTemperature);
  r->nMinPeriod = AsInt(Member(Member(v, "Statistics"), "MinPeriod"));
  r->fMaxTemp = Real(Member(Member(v, "Isotherm"), "MaxTemp"));
  r->fMinTemp = Real(Member(Member(v, "Isotherm"), "MinTemp"));
  return true;
}
bool ParseTemperAlarmInfo(const Json::Value& v, TemperAlarmInfo* r) {
  Text(Member(v, "Name"), r->szName);
  r->nAlarmId = AsInt(Member(v, "AlarmId"));
  r->emResult = Enum(Member(v, "Result"), kResults);
  r->emAlarmCondition = Enum(Member(v, "AlarmCondition"), kConditions);
  r->fValue = Real(Member(v, "Value"));
  r->emTemperatureUnit = Enum(Member(v, "TemperatureUnit"), kUnits);
  const Json::Value& coordinate = Member(v, "Coordinate");
  ParsePoint16(coordinate, &r->stuCoordinate);
  r->nPresetID = AsInt(Member(v, "PresetID"));
  r->nChannel = AsInt(Member(v, "Channel"));
  const uint32_t n = ClampCount(Size(coordinate) / 2, 20);
  r->nPointNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    r->stuPoints[i].x = static_cast<int16_t>(AsInt(Item(coordinate, 2 * i)));
    r->stuPoints[i].y = static_cast<int16_t>(AsInt(Item(coordinate, 2 * i + 1)));
  }
  r->dbMaxValue = AsReal(Member(v, "MaxValue"));
  r->dbMinValue = AsReal(Member(v, "MinValue"));
  return true;
}
bool ParseFireDetectInfo(const Json::Value& v, FireDetectInfo* r) {
  r->nPresetId = AsInt(Member(v, "PresetId"));
  ParseIntArray4(Member(v, "BoundingBox"), r->nBoundingBox);
  r->emTemperatureUnit = Enum(Member(v, "TemperatureUnit"), kUnits);
  r->fTemperature = Real(Member(v, "Temperature"));
  r->nDistance = AsUInt(Member(v, "Distance"));
  r->nLongitude = AsUInt(Member(Member(v, "GPS"), "Longitude"));
  r->nLatitude = AsUInt(Member(Member(v, "GPS"), "Latitude"));
  r->bIsLeaveFireDetect = AsBool01(Member(v, "IsLeaveFireDetect"));
  return true;
}
bool ParseRegionTemperInfo(const Json::Value& v, RegionTemperInfo* r) {
  static const char* const kTwoUnits[] = {"Centigrade", "Fahrenheit"};
  const Json::Value& t = Member(v, "RegionTempInfo");
  r->emTemperatureUnit = EnumIndexFromJsonOr(Member(t, "TemperatureUnit"), kTwoUnits, kTwoUnits + 2, -1);
  r->nTemperAver = AsInt(Member(t, "TemperAver"));
  r->nTemperMax = AsInt(Member(t, "TemperMax"));
  r->nTemperMin = AsInt(Member(t, "TemperMin"));
  for (unsigned k = 0; k < 2; ++k) {
    r->nTemperMaxPoint[k] = static_cast<uint16_t>(AsUInt(Item(Member(t, "TemperMaxPoint"), k)));
    r->nTemperMinPoint[k] = static_cast<uint16_t>(AsUInt(Item(Member(t, "TemperMinPoint"), k)));
  }
  return true;
}
bool ParseParkingLockStates(const Json::Value& v, ParkingLockStateList* r) {
  const Json::Value& list = Member(v, "StateList");
  const uint32_t n = ClampCount(Size(list), 6);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    r->stuStates[i].nLane = AsUInt(Member(Item(list, i), "Lane"));
    r->stuStates[i].emState = Enum(Member(Item(list, i), "State"), kLockStates);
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
