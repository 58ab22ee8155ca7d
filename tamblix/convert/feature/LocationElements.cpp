// Element converters of the location, PTZ, radar, tracking and alarm
// feature configurations.
#include "convert/feature/FeatureKit.h"
#include "convert/feature/FeatureRecords.h"
#include "protocol/CommAttribute.h"
#include "protocol/PointArrays.h"
#include "protocol/LenientJson.h"

using namespace tamblix::feature;

namespace {
const char* const kFunctions[] = {"", "Scan", "Preset", "Pattern", "Tour"};
const char* const kCurrentModes[] = {"software", "hardware"};
const char* const kMasterTypes[] = {"", "FishEye", "Camera"};
const char* const kSensorModes[] = {"", "TwoState", "FourState"};

float Real(const Json::Value& v) { return tamblix::LenientFloat(v); }

void ReadCalibratePoint(const Json::Value& v, tagCFG_CALIBRATE_POINT& p) {
  p.nHeight = AsUInt(JsonMember(v, "Height"));
  p.nWidth = AsUInt(JsonMember(v, "Width"));
  for (unsigned k = 0; k < 3; ++k) p.fPosition[k] = Real(Item(JsonMember(v, "Position"), k));
  for (unsigned k = 0; k < 2; ++k) p.nLocation[k] = AsUInt(Item(JsonMember(v, "Location"), k));
  p.nHFOV = AsUInt(JsonMember(v, "HFOV"));
  p.nVFOV = AsUInt(JsonMember(v, "VFOV"));
}
void WriteCalibratePoint(const tagCFG_CALIBRATE_POINT& p, Json::Value& v) {
  v["Height"] = p.nHeight;
  v["Width"] = p.nWidth;
  for (unsigned k = 0; k < 3; ++k) v["Position"][k] = p.fPosition[k];
  for (unsigned k = 0; k < 2; ++k) v["Location"][k] = p.nLocation[k];
  v["HFOV"] = p.nHFOV;
  v["VFOV"] = p.nVFOV;
}
}  // namespace

bool ParseDevLocationElement(const Json::Value& e, tagCFG_DEVLOCATION_INFO* r) {
  r->nLongitude = AsUInt(JsonMember(e, "Longitude"));
  r->nLatitude = AsUInt(JsonMember(e, "Latitude"));
  r->dbAltitude = AsReal(JsonMember(e, "Altitude"));
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->fSurfaceHeight = Real(JsonMember(e, "SurfaceHeight"));
  return true;
}
bool PackDevLocationElement(const tagCFG_DEVLOCATION_INFO* r, Json::Value& e) {
  e["Longitude"] = r->nLongitude;
  e["Latitude"] = r->nLatitude;
  e["Altitude"] = r->dbAltitude;
  e["Enable"] = r->bEnable != 0;
  e["SurfaceHeight"] = r->fSurfaceHeight;
  return true;
}

bool ParseLocationCalibrateElement(const Json::Value& e, tagCFG_LOCATION_CALIBRATE_INFO* r) {
  r->nVisualMaxHFOV = AsUInt(JsonMember(e, "VisualMaxHFOV"));
  r->nVisualMaxVFOV = AsUInt(JsonMember(e, "VisualMaxVFOV"));
  r->nThermoMaxHFOV = AsUInt(JsonMember(e, "ThermoMaxHFOV"));
  r->nThermoMaxVFOV = AsUInt(JsonMember(e, "ThermoMaxVFOV"));
  const Json::Value& info = JsonMember(e, "Info");
  const uint32_t n = ClampCount(Size(info), 64);
  r->nInfoNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& x = Item(info, i);
    tagCFG_LOCATION_CALIBRATE_ENTRY& c = r->stuInfo[i];
    c.nID = AsUInt(JsonMember(x, "ID"));
    Text(JsonMember(x, "Name"), c.szName);
    c.bEnable = AsBool01(JsonMember(x, "Enable"));
    c.nLongitude = AsUInt(JsonMember(x, "Longitude"));
    c.nLatitude = AsUInt(JsonMember(x, "Latitude"));
    c.dbAltitude = AsReal(JsonMember(x, "Altitude"));
    const Json::Value& pairs = JsonMember(x, "CalibrateInfo");
    const uint32_t m = ClampCount(Size(pairs), 5);
    c.nPairNum = static_cast<int32_t>(m);
    for (uint32_t j = 0; j < m; ++j)
      for (unsigned k = 0; k < 2; ++k) ReadCalibratePoint(Item(Item(pairs, j), k), c.stuPairs[j][k]);
  }
  return true;
}
bool PackLocationCalibrateElement(const tagCFG_LOCATION_CALIBRATE_INFO* r, Json::Value& e) {
  e["VisualMaxHFOV"] = r->nVisualMaxHFOV;
  e["VisualMaxVFOV"] = r->nVisualMaxVFOV;
  e["ThermoMaxHFOV"] = r->nThermoMaxHFOV;
  e["ThermoMaxVFOV"] = r->nThermoMaxVFOV;
  const uint32_t n = ClampCount(r->nInfoNum, 64);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_LOCATION_CALIBRATE_ENTRY& c = r->stuInfo[i];
    Json::Value& x = e["Info"][i];
    x["ID"] = c.nID;
    PutText(x["Name"], c.szName);
    x["Enable"] = c.bEnable != 0;
    x["Longitude"] = c.nLongitude;
    x["Latitude"] = c.nLatitude;
    x["Altitude"] = c.dbAltitude;
    const uint32_t m = ClampCount(c.nPairNum, 5);
    for (uint32_t j = 0; j < m; ++j)
      for (unsigned k = 0; k < 2; ++k) WriteCalibratePoint(c.stuPairs[j][k], x["CalibrateInfo"][j][k]);
  }
  return true;
}

bool ParseFireWarningExtElement(const Json::Value& e, tagCFG_FIRE_WARNING_EXT_INFO* r) {
  r->bVisualOverviewEnable = AsBool01(JsonMember(e, "VisualOverviewEnable"));
  // Any number but 0 enables, a negative one too.
  r->bVisualDetailEnable = AsInt(JsonMember(e, "VisualDetailEnable")) != 0 ? 1 : 0;
  r->nThermoSnapTimes = AsUInt(JsonMember(e, "ThermoSnapTimes"));
  return true;
}
bool PackFireWarningExtElement(const tagCFG_FIRE_WARNING_EXT_INFO* r, Json::Value& e) {
  e["VisualOverviewEnable"] = r->bVisualOverviewEnable != 0;
  e["VisualDetailEnable"] = r->bVisualDetailEnable != 0;
  e["ThermoSnapTimes"] = r->nThermoSnapTimes;
  return true;
}

bool ParsePowerUpElement(const Json::Value& e, tagCFG_POWERUP_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  const Json::Value& f = JsonMember(e, "Function");
  r->emFunction = f.isString() && f.asString() == "Auto" ? -1 : Enum(f, kFunctions);
  r->nScanId = AsInt(JsonMember(e, "ScanId"));
  r->nPresetId = AsInt(JsonMember(e, "PresetId"));
  r->nPatternId = AsInt(JsonMember(e, "PatternId"));
  r->nTourId = AsInt(JsonMember(e, "TourId"));
  return true;
}
bool PackPowerUpElement(const tagCFG_POWERUP_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["Function"] = r->emFunction == -1 ? std::string("Auto") : EnumName(r->emFunction, kFunctions);
  e["ScanId"] = r->nScanId;
  e["PresetId"] = r->nPresetId;
  e["PatternId"] = r->nPatternId;
  e["TourId"] = r->nTourId;
  return true;
}

bool ParsePtzDeviceElement(const Json::Value& e, tagCFG_PTZDEVICE_INFO* r) {
  ParseCommAttribute(JsonMember(e, "Attribute"), &r->stuAttribute);
  r->nAddress = AsUInt(JsonMember(e, "Address"));
  r->nPort = AsUInt(JsonMember(e, "Port"));
  r->emCurrentMode = Enum(JsonMember(e, "CurrentMode"), kCurrentModes);
  Text(JsonMember(e, "ProtocolName"), r->szProtocolName);
  return true;
}
bool PackPtzDeviceElement(const tagCFG_PTZDEVICE_INFO* r, Json::Value& e) {
  PackCommAttribute(&r->stuAttribute, e["Attribute"]);
  e["Address"] = r->nAddress;
  e["Port"] = r->nPort;
  e["CurrentMode"] = EnumName(r->emCurrentMode, kCurrentModes);
  PutText(e["ProtocolName"], r->szProtocolName);
  return true;
}

namespace {
// The pairs converted under the flags of a radar record, in both directions.
template <typename Visit>
void RadarPairs(int32_t lowSpeed, int32_t forSize, Visit visit) {
  visit("SmallCarTriggerSpeed", &tagCFG_PRIVATE_RADAR_INFO::nSmallCarTriggerSpeed, lowSpeed != 0);
  visit("SmallCarSpeedLimit", &tagCFG_PRIVATE_RADAR_INFO::nSmallCarSpeedLimit, lowSpeed != 0);
  if (forSize == 0) return;
  visit("MediumCarTriggerSpeed", &tagCFG_PRIVATE_RADAR_INFO::nMediumCarTriggerSpeed, false);
  visit("MediumCarSpeedLimit", &tagCFG_PRIVATE_RADAR_INFO::nMediumCarSpeedLimit, lowSpeed != 0);
  visit("BigCarTriggerSpeed", &tagCFG_PRIVATE_RADAR_INFO::nBigCarTriggerSpeed, false);
  visit("BigCarSpeedLimit", &tagCFG_PRIVATE_RADAR_INFO::nBigCarSpeedLimit, lowSpeed != 0);
}
}  // namespace

bool ParsePrivateRadarElement(const Json::Value& e, tagCFG_PRIVATE_RADAR_INFO* r) {
  r->nAngle = AsInt(JsonMember(e, "Angle"));
  const Json::Value& mode = JsonMember(e, "DetectMode");
  r->nDetectMode = mode.isNull() ? -1 : AsInt(mode);
  r->nSensitivity = AsInt(JsonMember(e, "Sensitivity"));
  Text(JsonMember(e, "Name"), r->szName);
  r->bLowSpeedTrigger = AsBool01(JsonMember(e, "LowSpeedTrigger"));
  r->bSpeedLimitForSize = AsBool01(JsonMember(e, "SpeedLimitForSize"));
  RadarPairs(r->bLowSpeedTrigger, r->bSpeedLimitForSize,
             [&](const char* name, int32_t (tagCFG_PRIVATE_RADAR_INFO::*pair)[2], bool lower) {
               const Json::Value& v = JsonMember(e, name);
               (r->*pair)[1] = AsInt(Item(v, 1));
               if (lower) (r->*pair)[0] = AsInt(Item(v, 0));
             });
  return true;
}
bool PackPrivateRadarElement(const tagCFG_PRIVATE_RADAR_INFO* r, Json::Value& e) {
  e["Angle"] = r->nAngle;
  e["DetectMode"] = r->nDetectMode;
  e["Sensitivity"] = r->nSensitivity;
  PutText(e["Name"], r->szName);
  e["LowSpeedTrigger"] = r->bLowSpeedTrigger != 0;
  e["SpeedLimitForSize"] = r->bSpeedLimitForSize != 0;
  RadarPairs(r->bLowSpeedTrigger, r->bSpeedLimitForSize,
             [&](const char* name, const int32_t (tagCFG_PRIVATE_RADAR_INFO::*pair)[2], bool lower) {
               e[name][1] = (r->*pair)[1];
               if (lower) e[name][0] = (r->*pair)[0];
             });
  return true;
}

bool ParseRadarSpeedMeasureElement(const Json::Value& e, tagCFG_RADAR_SPEED_MEASURE_INFO* r) {
  r->fSpeedMeasureLimit = Real(JsonMember(e, "SpeedMeasureLimit"));
  r->fSpeedUpperLimit = Real(JsonMember(e, "SpeedUpperLimit"));
  return true;
}
bool PackRadarSpeedMeasureElement(const tagCFG_RADAR_SPEED_MEASURE_INFO* r, Json::Value& e) {
  e["SpeedMeasureLimit"] = r->fSpeedMeasureLimit;
  e["SpeedUpperLimit"] = r->fSpeedUpperLimit;
  return true;
}

bool ParseLaserDistMeasureElement(const Json::Value& e, tagCFG_LASER_DIST_MEASURE_INFO* r) {
  r->bEncodeBlend = AsBool01(JsonMember(e, "EncodeBlend"));
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  return true;
}
bool PackLaserDistMeasureElement(const tagCFG_LASER_DIST_MEASURE_INFO* r, Json::Value& e) {
  e["EncodeBlend"] = r->bEncodeBlend != 0;
  e["Enable"] = r->bEnable != 0;
  return true;
}

bool ParseMasterSlaveGroupElement(const Json::Value& e, tagCFG_MASTERSLAVE_GROUP_INFO* r) {
  Text(JsonMember(e, "Name"), r->szName);
  r->nGroup = AsInt(JsonMember(e, "Group"));
  r->emMasterType = Enum(JsonMember(e, "MasterType"), kMasterTypes);
  const int32_t type = AsInt(JsonMember(e, "Type"));
  r->nMasterNum = std::min(type / 10, 5);
  r->nSlaveNum = std::min(type % 10, 5);
  if (r->nMasterNum < 0) r->nMasterNum = 0;
  if (r->nSlaveNum < 0) r->nSlaveNum = 0;
  const Json::Value& masters = JsonMember(e, "Master");
  if (masters.isArray())
    for (unsigned i = 0; i < std::min<unsigned>(r->nMasterNum, masters.size()); ++i) {
      r->stuMasters[i].nChannel = AsInt(JsonMember(masters[i], "Channel"));
      Text(JsonMember(masters[i], "Serial"), r->stuMasters[i].szSerial);
    }
  const Json::Value& slaves = JsonMember(e, "Slaver");
  if (slaves.isArray())
    for (unsigned i = 0; i < std::min<unsigned>(r->nSlaveNum, slaves.size()); ++i) {
      auto& s = r->stuSlaves[i];
      s.nChannel = AsInt(JsonMember(slaves[i], "Channel"));
      Text(JsonMember(slaves[i], "Serial"), s.szSerial);
      const Json::Value& region = JsonMember(slaves[i], "Region");
      const uint32_t m = ClampCount(Size(region), 20);
      s.nRegionNum = static_cast<int32_t>(m);
      for (uint32_t k = 0; k < m; ++k) ParsePoint(Item(region, k), &s.stuRegion[k]);
    }
  return true;
}
bool PackMasterSlaveGroupElement(const tagCFG_MASTERSLAVE_GROUP_INFO* r, Json::Value& e) {
  PutText(e["Name"], r->szName);
  e["Group"] = r->nGroup;
  e["MasterType"] = EnumName(r->emMasterType, kMasterTypes);
  const uint32_t masters = ClampCount(r->nMasterNum, 5), slaves = ClampCount(r->nSlaveNum, 5);
  e["Type"] = masters * 10 + slaves;
  for (uint32_t i = 0; i < masters; ++i) {
    e["Master"][i]["Channel"] = r->stuMasters[i].nChannel;
    PutText(e["Master"][i]["Serial"], r->stuMasters[i].szSerial);
  }
  for (uint32_t i = 0; i < slaves; ++i) {
    const auto& s = r->stuSlaves[i];
    Json::Value& x = e["Slaver"][i];
    x["Channel"] = s.nChannel;
    PutText(x["Serial"], s.szSerial);
    const uint32_t m = ClampCount(s.nRegionNum, 20);
    for (uint32_t k = 0; k < m; ++k) PackPoint(x["Region"][k], &s.stuRegion[k]);
  }
  return true;
}

bool ParseMasterSlaveGlobalElement(const Json::Value& e, tagCFG_MASTERSLAVE_GLOBAL_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->bAutoTrack = AsBool01(JsonMember(e, "AutoTrack"));
  for (unsigned k = 0; k < 2; ++k) r->nAutoTrackTime[k] = AsInt(Item(JsonMember(e, "AutoTrackTime"), k));
  r->nLocateUnlockTime = AsInt(JsonMember(e, "LocateUnlockTime"));
  const Json::Value& areas = JsonMember(e, "PriorityArea");
  if (areas.isArray()) {
    const uint32_t n = ClampCount(areas.size(), 8);
    r->nPriorityAreaNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) ParseRect(areas[i], r->nPriorityArea[i]);
  }
  r->nTrackZoomScale = AsUInt(JsonMember(e, "TrackZoomScale"));
  return true;
}
bool PackMasterSlaveGlobalElement(const tagCFG_MASTERSLAVE_GLOBAL_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["AutoTrack"] = r->bAutoTrack != 0;
  for (unsigned k = 0; k < 2; ++k) e["AutoTrackTime"][k] = r->nAutoTrackTime[k];
  e["LocateUnlockTime"] = r->nLocateUnlockTime;
  const uint32_t n = ClampCount(r->nPriorityAreaNum, 8);
  for (uint32_t i = 0; i < n; ++i) PackRect(e["PriorityArea"][i], r->nPriorityArea[i]);
  e["TrackZoomScale"] = r->nTrackZoomScale;
  return true;
}

bool ParseSensorModeElement(const Json::Value& e, tagCFG_SENSORMODE_INFO* r) {
  r->emSensorMode = Enum(JsonMember(e, "SensorMode"), kSensorModes);
  return true;
}
bool PackSensorModeElement(const tagCFG_SENSORMODE_INFO* r, Json::Value& e) {
  e["SensorMode"] = EnumName(r->emSensorMode, kSensorModes);
  return true;
}
bool ParseDefenceArmModeElement(const Json::Value& e, tagCFG_DEFENCEARMMODE_INFO* r) {
  r->bEnableDefenceArm = AsBool01(JsonMember(e, "EnableDefenceArm"));
  return true;
}
bool PackDefenceArmModeElement(const tagCFG_DEFENCEARMMODE_INFO* r, Json::Value& e) {
  e["EnableDefenceArm"] = r->bEnableDefenceArm != 0;
  return true;
}

bool ParseArmLinkElement(const Json::Value& e, tagCFG_ARMLINK_INFO* r) {
  const Json::Value& link = JsonMember(e, "EventLink");
  r->bMMSEnable = AsBool01(JsonMember(link, "MMSEnable"));
  const Json::Value& pstn = JsonMember(link, "PSTNAlarmServer");
  r->bNeedReport = AsBool01(JsonMember(pstn, "NeedReport"));
  const Json::Value& destinations = JsonMember(pstn, "Destination");
  if (destinations.isArray()) {
    const uint32_t n = ClampCount(destinations.size(), 8);
    r->nDestinationNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) r->byDestination[i] = static_cast<uint8_t>(AsUInt(destinations[i]));
  }
  r->bPersonAlarmEnable = AsBool01(JsonMember(link, "PersonAlarmEnable"));
  r->bVoiceEnable = AsBool01(JsonMember(link, "VoiceEnable"));
  const Json::Value& outs = JsonMember(link, "AlarmOutChannels");
  const uint32_t m = ClampCount(Size(outs), 256);
  r->nAlarmOutChannelNum = static_cast<int32_t>(m);
  for (uint32_t i = 0; i < m; ++i) r->nAlarmOutChannels[i] = AsInt(Item(outs, i));
  return true;
}
bool PackArmLinkElement(const tagCFG_ARMLINK_INFO* r, Json::Value& e) {
  Json::Value& link = e["EventLink"];
  link["MMSEnable"] = r->bMMSEnable != 0;
  link["PSTNAlarmServer"]["NeedReport"] = r->bNeedReport != 0;
  const uint32_t n = ClampCount(r->nDestinationNum, 8);
  for (uint32_t i = 0; i < n; ++i) link["PSTNAlarmServer"]["Destination"][i] = r->byDestination[i];
  link["PersonAlarmEnable"] = r->bPersonAlarmEnable != 0;
  link["VoiceEnable"] = r->bVoiceEnable != 0;
  WriteIntsMember(link, "AlarmOutChannels", r->nAlarmOutChannels, r->nAlarmOutChannelNum, 256);
  return true;
}

bool ParseAlarmLampElement(const Json::Value& e, tagCFG_ALARMLAMP_INFO* r) {
  r->emMode = -1;
  if (e.isObject() && e.isMember("Mode")) {
    // Read signed: a negative mode is out of range, not mode 0.
    const int32_t v = AsInt(e["Mode"]);
    r->emMode = v >= 0 && v <= 2 ? v : -1;
  }
  return true;
}
bool PackAlarmLampElement(const tagCFG_ALARMLAMP_INFO* r, Json::Value& e) {
  if (r->emMode >= 0 && r->emMode <= 2) e["Mode"] = r->emMode;
  return true;
}

bool ParseSecurityAlarmsPrivacyElement(const Json::Value& e, tagCFG_SECURITY_ALARMS_PRIVACY* r) {
  Text(JsonMember(e, "Code"), r->szCode);
  r->bAction = AsBool01(JsonMember(e, "Action"));
  return true;
}
bool PackSecurityAlarmsPrivacyElement(const tagCFG_SECURITY_ALARMS_PRIVACY* r, Json::Value& e) {
  PutText(e["Code"], r->szCode);
  e["Action"] = r->bAction != 0;
  return true;
}

namespace {
FEATURE_TABLE(kDevLocation, "DevLocation", tagCFG_DEVLOCATION_INFO, ParseDevLocationElement, PackDevLocationElement);
FEATURE_TABLE(kCalibrate, "LocationCalibrate", tagCFG_LOCATION_CALIBRATE_INFO, ParseLocationCalibrateElement,
              PackLocationCalibrateElement);
FEATURE_TABLE(kFire, "FireWarningExt", tagCFG_FIRE_WARNING_EXT_INFO, ParseFireWarningExtElement,
              PackFireWarningExtElement);
FEATURE_TABLE(kPowerUp, "PowerUp", tagCFG_POWERUP_INFO, ParsePowerUpElement, PackPowerUpElement);
FEATURE_TABLE(kPtz, "PtzDevice", tagCFG_PTZDEVICE_INFO, ParsePtzDeviceElement, PackPtzDeviceElement);
FEATURE_TABLE(kRadar, "PrivateRadar", tagCFG_PRIVATE_RADAR_INFO, ParsePrivateRadarElement, PackPrivateRadarElement);
FEATURE_TABLE(kSpeed, "RadarSpeedMeasure", tagCFG_RADAR_SPEED_MEASURE_INFO, ParseRadarSpeedMeasureElement,
              PackRadarSpeedMeasureElement);
FEATURE_TABLE(kLaser, "LaserDistMeasure", tagCFG_LASER_DIST_MEASURE_INFO, ParseLaserDistMeasureElement,
              PackLaserDistMeasureElement);
FEATURE_TABLE(kGroup, "MasterSlaveGroup", tagCFG_MASTERSLAVE_GROUP_INFO, ParseMasterSlaveGroupElement,
              PackMasterSlaveGroupElement);
FEATURE_TABLE(kGlobal, "MasterSlaveGlobal", tagCFG_MASTERSLAVE_GLOBAL_INFO, ParseMasterSlaveGlobalElement,
              PackMasterSlaveGlobalElement);
FEATURE_TABLE(kSensor, "SensorMode", tagCFG_SENSORMODE_INFO, ParseSensorModeElement, PackSensorModeElement);
FEATURE_TABLE(kArm, "DefenceArmMode", tagCFG_DEFENCEARMMODE_INFO, ParseDefenceArmModeElement,
              PackDefenceArmModeElement);
FEATURE_TABLE(kArmLink, "ArmLink", tagCFG_ARMLINK_INFO, ParseArmLinkElement, PackArmLinkElement);
FEATURE_TABLE(kLamp, "AlarmLamp", tagCFG_ALARMLAMP_INFO, ParseAlarmLampElement, PackAlarmLampElement);
FEATURE_TABLE(kPrivacy, "SecurityAlarmsPrivacy", tagCFG_SECURITY_ALARMS_PRIVACY, ParseSecurityAlarmsPrivacyElement,
              PackSecurityAlarmsPrivacyElement);
const tamblix::ConverterEntry kEntries[] = {
    {"DevLocation", nullptr, nullptr, &kDevLocation},   {"LocationCalibrate", nullptr, nullptr, &kCalibrate},
    {"FireWarningExt", nullptr, nullptr, &kFire},       {"PowerUp", nullptr, nullptr, &kPowerUp},
    {"PtzDevice", nullptr, nullptr, &kPtz},             {"PrivateRadar", nullptr, nullptr, &kRadar},
    {"RadarSpeedMeasure", nullptr, nullptr, &kSpeed},   {"LaserDistMeasure", nullptr, nullptr, &kLaser},
    {"MasterSlaveGroup", nullptr, nullptr, &kGroup},    {"MasterSlaveGlobal", nullptr, nullptr, &kGlobal},
    {"SensorMode", nullptr, nullptr, &kSensor},         {"DefenceArmMode", nullptr, nullptr, &kArm},
    {"ArmLink", nullptr, nullptr, &kArmLink},           {"AlarmLamp", nullptr, nullptr, &kLamp},
    {"SecurityAlarmsPrivacy", nullptr, nullptr, &kPrivacy},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
