// Element converters of the thermal picture and measurement configurations.
#include "convert/feature/FeatureKit.h"
#include "convert/feature/FeatureRecords.h"
#include "protocol/PointArrays.h"
#include "protocol/LenientJson.h"

using namespace tamblix::feature;

namespace {

const char* const kColorization[] = {"",        "White Hot", "Black Hot", "Ironbow2", "IceFire", "Fusion", "Rainbow",
                                     "Globow",  "Ironbow1",  "Sepia",     "Color1",   "Color2",  "Rain",   "Red Hot",
                                     "Green Hot", "Spring",  "Summer",    "Winter",   "Autumn",  "Alarm"};
const char* const kRegionTypes[] = {"",           "Full Screen", "Sky",        "Ground", "Horizontal",
                                    "Center 75%", "Center 50%",  "Center 25%", "Custom"};
const char* const kPictureModes[] = {"", "HighTemperature", "LowTemperature", "Auto"};
const char* const kFfcModes[] = {"", "Auto", "Manual"};
const char* const kMeasureTypes[] = {"", "Spot", "Line", "Area"};
const char* const kAreaSubTypes[] = {"", "Rect", "Ellipse", "Polygon"};
const char* const kConditions[] = {"", "Below", "Match", "Above"};
const char* const kResults[] = {"", "Value", "Max", "Min", "Aver", "Std", "Mid", "ISO", "Diff", "Slope"};
const char* const kUnits[] = {"", "Centigrade", "Fahrenheit"};

float Real(const Json::Value& v) { return tamblix::LenientFloat(v); }

// An array of exactly four integers, else nothing is written.
void ReadFour(const Json::Value& v, int32_t* out) {
  if (!v.isArray() || v.size() != 4) return;
  for (unsigned i = 0; i < 4; ++i) out[i] = AsInt(v[i]);
}

}  // namespace

bool ParseThermographyOptionsElement(const Json::Value& e, tagCFG_THERMOGRAPHY_INFO* r) {
  if (!e.isArray()) return false;
  const uint32_t n = ClampCount(e.size(), 16);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& o = e[i];
    tagCFG_THERMO_OPTION& t = r->stuOptions[i];
    t.nEZoom = AsInt(JsonMember(o, "EZoom"));
    t.nThermographyGamma = AsInt(JsonMember(o, "ThermographyGamma"));
    t.emColorization = Enum(JsonMember(o, "Colorization"), kColorization);
    t.nSmartOptimizer = AsInt(JsonMember(o, "SmartOptimizer"));
    t.nAgc = AsInt(JsonMember(o, "Agc"));
    t.nAgcMaxGain = AsInt(JsonMember(o, "AgcMaxGain"));
    t.nAgcPlateau = AsInt(JsonMember(o, "AgcPlateau"));
    const Json::Value& region = JsonMember(o, "OptimizedRegion");
    if (!region.isNull()) {
      t.bOptimizedRegion = AsBool01(JsonMember(region, "Enable"));
      t.emOptimizedRegionType = Enum(JsonMember(region, "Type"), kRegionTypes);
      const Json::Value& regions = JsonMember(region, "Regions");
      // Only as many regions as the record holds.
      const uint32_t m = ClampCount(Size(regions), 80);
      t.nRegionNum = static_cast<int32_t>(m);
      for (uint32_t k = 0; k < m; ++k)
        for (unsigned j = 0; j < 4; ++j) t.nRegions[k][j] = AsInt(Item(Item(regions, k), j));
    }
    t.emMode = Enum(JsonMember(o, "Mode"), kPictureModes);
    const Json::Value& autoMode = JsonMember(o, "Auto");
    t.nAutoLowToHigh = AsInt(JsonMember(autoMode, "LowToHigh"));
    t.nAutoLHROI = AsInt(JsonMember(autoMode, "LHROI"));
    t.nAutoHighToLow = AsInt(JsonMember(autoMode, "HighToLow"));
    t.nAutoHLROI = AsInt(JsonMember(autoMode, "HLROI"));
    const Json::Value& high = JsonMember(o, "HighTempGainMode");
    t.nHighTempAgc = AsInt(JsonMember(high, "Agc"));
    t.nHighTempAgcMaxGain = AsInt(JsonMember(high, "AgcMaxGain"));
    t.nHighTempAgcPlateau = AsInt(JsonMember(high, "AgcPlateau"));
    t.nBaseBrightness = AsInt(JsonMember(o, "BaseBrightness"));
    t.nStretchIntensity = AsInt(JsonMember(o, "StretchIntensity"));
    for (unsigned j = 0; j < 4; ++j) t.nContrastRect[j] = AsUInt(Item(JsonMember(o, "ContrastRect"), j));
  }
  return true;
}

bool PackThermographyOptionsElement(const tagCFG_THERMOGRAPHY_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nCount, 16);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_THERMO_OPTION& t = r->stuOptions[i];
    Json::Value& o = e[i];
    o["Colorization"] = EnumName(t.emColorization, kColorization);
    o["EZoom"] = t.nEZoom;
    o["SmartOptimizer"] = t.nSmartOptimizer;
    o["ThermographyGamma"] = t.nThermographyGamma;
    o["Agc"] = t.nAgc;
    o["AgcMaxGain"] = t.nAgcMaxGain;
    o["AgcPlateau"] = t.nAgcPlateau;
    Json::Value& region = o["OptimizedRegion"];
    region["Type"] = EnumName(t.emOptimizedRegionType, kRegionTypes);
    region["Enable"] = t.bOptimizedRegion != 0;
    const uint32_t m = ClampCount(t.nRegionNum, 80);
    for (uint32_t k = 0; k < m; ++k)
      for (unsigned j = 0; j < 4; ++j) region["Regions"][k][j] = t.nRegions[k][j];
    o["Mode"] = EnumName(t.emMode, kPictureModes);
    o["Auto"]["LowToHigh"] = t.nAutoLowToHigh;
    o["Auto"]["LHROI"] = t.nAutoLHROI;
    o["Auto"]["HighToLow"] = t.nAutoHighToLow;
    o["Auto"]["HLROI"] = t.nAutoHLROI;
    o["HighTempGainMode"]["Agc"] = t.nHighTempAgc;
    o["HighTempGainMode"]["AgcMaxGain"] = t.nHighTempAgcMaxGain;
    o["HighTempGainMode"]["AgcPlateau"] = t.nHighTempAgcPlateau;
    o["BaseBrightness"] = t.nBaseBrightness;
    o["StretchIntensity"] = t.nStretchIntensity;
    for (unsigned j = 0; j < 4; ++j) o["ContrastRect"][j] = t.nContrastRect[j];
  }
  return true;
}

namespace {

// The members of a rule, of one alarm setting and of the local parameters,
// each found in one walk over the object's keys: a rule list may hold 512.
enum RuleKey { kRuleEnable, kRuleRegion, kRuleAlarms, kRuleType, kRuleSubType, kRulePreset, kRuleId, kRuleT,
               kRuleName, kRuleLocal, kRuleKeys };
const char* const kRuleKeyNames[kRuleKeys] = {"Enable",  "MeterRegion", "AlarmSetting", "Type", "AreaSubType",
                                              "PresetId", "RuleId",     "T",            "Name", "LocalParameters"};
enum AlarmKey { kAlarmEnable, kAlarmHysteresis, kAlarmThreshold, kAlarmCondition, kAlarmResult, kAlarmDuration,
                kAlarmId, kAlarmKeys };
const char* const kAlarmKeyNames[kAlarmKeys] = {"Enable", "Hysteresis", "Threshold", "AlarmCondition",
                                                "Result", "Duration",   "Id"};
enum LocalKey { kLocalEnable, kLocalDistance, kLocalReflected, kLocalEmissivity, kLocalKeys };
const char* const kLocalKeyNames[kLocalKeys] = {"Enable", "ObjectDistance", "ReflectedTemp", "ObjectEmissivity"};

// f(k, item) for k below count, in one walk over an array; an object's
// members count but it has no items, so each reads as null (as Item reads it).
template <typename F>
void EachItem(const Json::Value& v, uint32_t count, F&& f) {
  if (v.isArray()) {
    tamblix::ForEachItem(v, count, f);
    return;
  }
  static const Json::Value kNull;
  for (uint32_t k = 0; k < count; ++k) f(k, kNull);
}

void ParseThermometryRule(const Json::Value& o, tagCFG_THERMOMETRY_RULE& t) {
  static const tamblix::JsonKeySet kRule(kRuleKeyNames, kRuleKeys);
  static const tamblix::JsonKeySet kAlarm(kAlarmKeyNames, kAlarmKeys);
  static const tamblix::JsonKeySet kLocal(kLocalKeyNames, kLocalKeys);
  const Json::Value* m[kRuleKeys];
  tamblix::FindJsonMembers(o, kRule, m);
  t.bEnable = AsBool01(*m[kRuleEnable]);
  const Json::Value& points = JsonMember(*m[kRuleRegion], "Coordinates");
  const uint32_t n = ClampCount(Size(points), 64);
  t.nCoordinateCnt = static_cast<int32_t>(n);
  EachItem(points, n, [&](unsigned k, const Json::Value& point) {
    for (unsigned j = 0; j < 2; ++j) t.nCoordinates[k][j] = AsUInt(Item(point, j));
    return true;
  });
  const Json::Value& alarms = *m[kRuleAlarms];
  const uint32_t a = ClampCount(Size(alarms), 64);
  t.nAlarmSettingCnt = static_cast<int32_t>(a);
  EachItem(alarms, a, [&](unsigned k, const Json::Value& s) {
    const Json::Value* x[kAlarmKeys];
    tamblix::FindJsonMembers(s, kAlarm, x);
    tagCFG_RULE_ALARM_SETTING& alarm = t.stuAlarmSetting[k];
    alarm.bEnable = AsBool01(*x[kAlarmEnable]);
    alarm.fHysteresis = Real(*x[kAlarmHysteresis]);
    alarm.fThreshold = Real(*x[kAlarmThreshold]);
    alarm.emAlarmCondition = Enum(*x[kAlarmCondition], kConditions);
    alarm.emResult = Enum(*x[kAlarmResult], kResults);
    alarm.nDuration = AsInt(*x[kAlarmDuration]);
    alarm.nId = AsInt(*x[kAlarmId]);
    return true;
  });
  t.emType = Enum(*m[kRuleType], kMeasureTypes);
  t.emAreaSubType = Enum(*m[kRuleSubType], kAreaSubTypes);
  t.nPresetId = AsInt(*m[kRulePreset]);
  t.nRuleId = AsInt(*m[kRuleId]);
  t.nT = AsInt(*m[kRuleT]);
  Text(*m[kRuleName], t.szName);
  const Json::Value* l[kLocalKeys];
  tamblix::FindJsonMembers(*m[kRuleLocal], kLocal, l);
  t.bLocalEnable = AsBool01(*l[kLocalEnable]);
  t.nObjectDistance = AsInt(*l[kLocalDistance]);
  t.nReflectedTemp = AsInt(*l[kLocalReflected]);
  t.fObjectEmissivity = Real(*l[kLocalEmissivity]);
}

}  // namespace

bool ParseThermometryRuleElement(const Json::Value& e, tagCFG_THERMOMETRY_RULE_INFO* r) {
  if (!e.isArray()) return false;
  const uint32_t n = ClampCount(e.size(), 512);
  r->nCount = static_cast<int32_t>(n);
  // The rules in one walk over the array, not a search per index.
  tamblix::ForEachItem(e, n, [&](unsigned i, const Json::Value& o) {
    ParseThermometryRule(o, r->stuRules[i]);
    return true;
  });
  return true;
}

bool PackThermometryRuleElement(const tagCFG_THERMOMETRY_RULE_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nCount, 512);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_THERMOMETRY_RULE& t = r->stuRules[i];
    Json::Value& o = e[i];
    o["Enable"] = t.bEnable != 0;
    const uint32_t m = ClampCount(t.nCoordinateCnt, 64);
    for (uint32_t k = 0; k < m; ++k)
      for (unsigned j = 0; j < 2; ++j) o["MeterRegion"]["Coordinates"][k][j] = t.nCoordinates[k][j];
    const uint32_t a = ClampCount(t.nAlarmSettingCnt, 64);
    for (uint32_t k = 0; k < a; ++k) {
      const tagCFG_RULE_ALARM_SETTING& x = t.stuAlarmSetting[k];
      Json::Value& s = o["AlarmSetting"][k];
      s["Enable"] = x.bEnable != 0;
      s["Hysteresis"] = x.fHysteresis;
      s["Threshold"] = x.fThreshold;
      s["AlarmCondition"] = EnumName(x.emAlarmCondition, kConditions);
      s["Result"] = EnumName(x.emResult, kResults);
      s["Duration"] = x.nDuration;
      s["Id"] = x.nId;
    }
    o["Type"] = EnumName(t.emType, kMeasureTypes);
    o["AreaSubType"] = EnumName(t.emAreaSubType, kAreaSubTypes);
    o["PresetId"] = t.nPresetId;
    o["RuleId"] = t.nRuleId;
    o["T"] = t.nT;
    PutText(o["Name"], t.szName);
    Json::Value& local = o["LocalParameters"];
    local["Enable"] = t.bLocalEnable != 0;
    local["ObjectDistance"] = t.nObjectDistance;
    local["ReflectedTemp"] = t.nReflectedTemp;
    local["ObjectEmissivity"] = t.fObjectEmissivity;
  }
  return true;
}

bool ParseTemperatureStatisticsElement(const Json::Value& e, tagCFG_TEMP_STATISTICS_INFO* r) {
  if (!e.isArray()) return false;
  // Only as many statistics as the record holds.
  const uint32_t n = ClampCount(e.size(), 64);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    tagCFG_TEMP_STATISTICS& s = r->stuStatistics[i];
    s.bEnable = AsBool01(JsonMember(e[i], "Enable"));
    s.emType = Enum(JsonMember(e[i], "Type"), kMeasureTypes);
    s.nPeriod = AsInt(JsonMember(e[i], "Period"));
    Text(JsonMember(e[i], "Name"), s.szName);
  }
  return true;
}

bool PackTemperatureStatisticsElement(const tagCFG_TEMP_STATISTICS_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nCount, 64);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_TEMP_STATISTICS& s = r->stuStatistics[i];
    e[i]["Enable"] = s.bEnable != 0;
    e[i]["Type"] = EnumName(s.emType, kMeasureTypes);
    e[i]["Period"] = s.nPeriod;
    PutText(e[i]["Name"], s.szName);
  }
  return true;
}

bool ParseHeatImagingThermometryElement(const Json::Value& e, tagCFG_THERMOMETRY_INFO* r) {
  r->nRelativeHumidity = AsInt(JsonMember(e, "RelativeHumidity"));
  r->fAtmosphericTemperature = Real(JsonMember(e, "AtmosphericTemperature"));
  r->fObjectEmissivity = Real(JsonMember(e, "ObjectEmissivity"));
  r->nObjectDistance = AsInt(JsonMember(e, "ObjectDistance"));
  r->fReflectedTemperature = Real(JsonMember(e, "ReflectedTemperature"));
  r->emTemperatureUnit = Enum(JsonMember(e, "TemperatureUnit"), kUnits);
  const Json::Value& iso = JsonMember(e, "Isotherm");
  r->bIsothermEnable = AsBool01(JsonMember(iso, "Enable"));
  r->nMinLimitTemp = AsInt(JsonMember(iso, "MinLimitTemp"));
  r->nMediumTemp = AsInt(JsonMember(iso, "MediumTemp"));
  r->nMaxLimitTemp = AsInt(JsonMember(iso, "MaxLimitTemp"));
  r->nSaturationTemp = AsInt(JsonMember(iso, "SaturationTemp"));
  ParseRect(JsonMember(iso, "Rect"), r->nIsothermRect);
  r->bColorBarDisplay = AsBool01(JsonMember(iso, "ColorBarDisplay"));
  r->bHotSpotFollow = AsBool01(JsonMember(e, "HotSpotFollow"));
  r->bTemperEnable = AsBool01(JsonMember(e, "TemperEnable"));
  ReadFour(JsonMember(e, "HighCTMakerColor"), r->nHighCTMakerColor);
  ReadFour(JsonMember(e, "LowCTMakerColor"), r->nLowCTMakerColor);
  return true;
}

// The rectangle goes inside "Isotherm", where the parse reads it.
bool PackHeatImagingThermometryElement(const tagCFG_THERMOMETRY_INFO* r, Json::Value& e) {
  Json::Value& iso = e["Isotherm"];
  iso["Enable"] = r->bIsothermEnable != 0;
  iso["ColorBarDisplay"] = r->bColorBarDisplay != 0;
  iso["MaxLimitTemp"] = r->nMaxLimitTemp;
  iso["MinLimitTemp"] = r->nMinLimitTemp;
  iso["MediumTemp"] = r->nMediumTemp;
  iso["SaturationTemp"] = r->nSaturationTemp;
  PackRect(iso["Rect"], r->nIsothermRect);
  e["HotSpotFollow"] = r->bHotSpotFollow != 0;
  e["TemperEnable"] = r->bTemperEnable != 0;
  PackRect(e["HighCTMakerColor"], r->nHighCTMakerColor);
  PackRect(e["LowCTMakerColor"], r->nLowCTMakerColor);
  e["AtmosphericTemperature"] = r->fAtmosphericTemperature;
  e["ObjectEmissivity"] = r->fObjectEmissivity;
  e["ReflectedTemperature"] = r->fReflectedTemperature;
  e["ObjectDistance"] = r->nObjectDistance;
  e["RelativeHumidity"] = r->nRelativeHumidity;
  e["TemperatureUnit"] = EnumName(r->emTemperatureUnit, kUnits);
  return true;
}

bool ParseFlatFieldCorrectionElement(const Json::Value& e, tagCFG_FLAT_FIELD_CORRECTION_INFO* r) {
  r->emMode = Enum(JsonMember(e, "Mode"), kFfcModes);
  r->nPeriod = AsInt(JsonMember(e, "Period"));
  return true;
}
bool PackFlatFieldCorrectionElement(const tagCFG_FLAT_FIELD_CORRECTION_INFO* r, Json::Value& e) {
  e["Mode"] = EnumName(r->emMode, kFfcModes);
  e["Period"] = r->nPeriod;
  return true;
}
bool ParseThermographyFusionElement(const Json::Value& e, tagCFG_THERMO_FUSION_INFO* r) {
  r->nMode = AsUInt(JsonMember(e, "Mode"));
  r->nRate = AsUInt(JsonMember(e, "Rate"));
  return true;
}
bool PackThermographyFusionElement(const tagCFG_THERMO_FUSION_INFO* r, Json::Value& e) {
  e["Mode"] = r->nMode;
  e["Rate"] = r->nRate;
  return true;
}
bool ParseLCEStateElement(const Json::Value& e, tagCFG_LCE_STATE_INFO* r) {
  r->nLCEValue = AsUInt(JsonMember(e, "LCEValue"));
  r->nHistGramValue = AsUInt(JsonMember(e, "HistGramValue"));
  return true;
}
bool PackLCEStateElement(const tagCFG_LCE_STATE_INFO* r, Json::Value& e) {
  e["LCEValue"] = r->nLCEValue;
  e["HistGramValue"] = r->nHistGramValue;
  return true;
}

namespace {
FEATURE_TABLE(kOptions, "ThermographyOptions", tagCFG_THERMOGRAPHY_INFO, ParseThermographyOptionsElement,
              PackThermographyOptionsElement);
FEATURE_TABLE(kRules, "ThermometryRule", tagCFG_THERMOMETRY_RULE_INFO, ParseThermometryRuleElement,
              PackThermometryRuleElement);
FEATURE_TABLE(kStatistics, "TemperatureStatistics", tagCFG_TEMP_STATISTICS_INFO, ParseTemperatureStatisticsElement,
              PackTemperatureStatisticsElement);
FEATURE_TABLE(kHeat, "HeatImagingThermometry", tagCFG_THERMOMETRY_INFO, ParseHeatImagingThermometryElement,
              PackHeatImagingThermometryElement);
FEATURE_TABLE(kFfc, "FlatFieldCorrection", tagCFG_FLAT_FIELD_CORRECTION_INFO, ParseFlatFieldCorrectionElement,
              PackFlatFieldCorrectionElement);
FEATURE_TABLE(kFusion, "ThermographyFusion", tagCFG_THERMO_FUSION_INFO, ParseThermographyFusionElement,
              PackThermographyFusionElement);
FEATURE_TABLE(kLce, "LCEState", tagCFG_LCE_STATE_INFO, ParseLCEStateElement, PackLCEStateElement);
const tamblix::ConverterEntry kEntries[] = {
    {"ThermographyOptions", nullptr, nullptr, &kOptions}, {"ThermometryRule", nullptr, nullptr, &kRules},
    {"TemperatureStatistics", nullptr, nullptr, &kStatistics}, {"HeatImagingThermometry", nullptr, nullptr, &kHeat},
    {"FlatFieldCorrection", nullptr, nullptr, &kFfc}, {"ThermographyFusion", nullptr, nullptr, &kFusion},
    {"LCEState", nullptr, nullptr, &kLce},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
