// Element converters of the snapshot, display-point, indoor-monitor number
// and parking-space configurations, and the level-separate converters the
// traffic rules share.
#include "Utils/EventTypeRegistry.h"
#include "convert/feature/FeatureKit.h"
#include "convert/feature/FeatureRecords.h"

using namespace tamblix::feature;

namespace {
const char* const kDistances[] = {"", "Near", "Far"};
const char* const kNumberTypes[] = {"", "Main", "Sub"};
const char* const kAppTypes[] = {"", "Common", "Manager"};
const char* const kSeparateTypes[] = {"", "Video", "Picture"};
const char* const kSeparateTimes[] = {"", "Day", "Night"};
}  // namespace

bool ParseTrafficSnapMosaicElement(const Json::Value& e, tagCFG_TRAFFIC_SNAP_MOSAIC_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->nPicCompressRate = AsInt(JsonMember(e, "PicCompressRate"));
  r->bUploadNormalSnap = AsBool01(JsonMember(e, "UploadNormalSnap"));
  return true;
}
bool PackTrafficSnapMosaicElement(const tagCFG_TRAFFIC_SNAP_MOSAIC_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["PicCompressRate"] = r->nPicCompressRate;
  e["UploadNormalSnap"] = r->bUploadNormalSnap != 0;
  return true;
}

bool ParseSceneSnapShotWithRuleElement(const Json::Value& e, tagCFG_SCENE_SNAPSHOT_RULE_INFO* r) {
  if (!e.isArray()) return false;
  const uint32_t n = ClampCount(e.size(), 32);
  r->nPresetNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    tagCFG_SCENE_SNAPSHOT_PRESET& p = r->stuPresets[i];
    p.nPresetID = AsInt(JsonMember(e[i], "PresetID"));
    const Json::Value& rules = JsonMember(e[i], "SnapShotWithRule");
    const uint32_t m = ClampCount(Size(rules), 32);
    p.nRuleNum = static_cast<int32_t>(m);
    for (uint32_t k = 0; k < m; ++k) {
      const Json::Value& rule = Item(rules, k);
      tagCFG_SNAPSHOT_RULE& x = p.stuRules[k];
      const Json::Value& type = JsonMember(rule, "RuleType");
      x.nRuleType = type.isString() ? EventTypeFromName(type.asCString()) : 0;
      x.nRepeatInterval = AsInt(JsonMember(rule, "RepeatInterval"));
      const Json::Value& kinds = JsonMember(rule, "SnapShotType");
      const Json::Value& intervals = JsonMember(rule, "SingleInterval");
      if (!kinds.isArray() || kinds.size() != 4 || !intervals.isArray() || intervals.size() != 4) return false;
      for (unsigned j = 0; j < 4; ++j) {
        x.emSnapShotType[j] = Enum(kinds[j], kDistances);
        x.nSingleInterval[j] = AsInt(intervals[j]);
      }
    }
  }
  return true;
}
bool PackSceneSnapShotWithRuleElement(const tagCFG_SCENE_SNAPSHOT_RULE_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const EventTypeRegistry* registry = EventTypeRegistry::GetInstance();
  const uint32_t n = ClampCount(r->nPresetNum, 32);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_SCENE_SNAPSHOT_PRESET& p = r->stuPresets[i];
    e[i]["PresetID"] = p.nPresetID;
    const uint32_t m = ClampCount(p.nRuleNum, 32);
    for (uint32_t k = 0; k < m; ++k) {
      const tagCFG_SNAPSHOT_RULE& x = p.stuRules[k];
      Json::Value& rule = e[i]["SnapShotWithRule"][k];
      char name[64] = "All";
      if (registry) registry->LookupName(x.nRuleType, name, sizeof name);
      rule["RuleType"] = name;
      rule["RepeatInterval"] = x.nRepeatInterval;
      for (unsigned j = 0; j < 4; ++j) {
        rule["SnapShotType"][j] = EnumName(x.emSnapShotType[j], kDistances);
        rule["SingleInterval"][j] = x.nSingleInterval[j];
      }
    }
  }
  return true;
}

bool ParseTSPointElement(const Json::Value& e, tagCFG_TSPOINT_INFO* r) {
  auto six = [](const Json::Value& v, uint32_t (&points)[3][2]) {
    if (!v.isArray() || v.size() != 6) return;
    for (unsigned i = 0; i < 6; ++i) points[i / 2][i % 2] = AsUInt(v[i]);
  };
  six(JsonMember(e, "Display"), r->nDisplay);
  six(JsonMember(e, "Screen"), r->nScreen);
  return true;
}
bool PackTSPointElement(const tagCFG_TSPOINT_INFO* r, Json::Value& e) {
  for (unsigned i = 0; i < 6; ++i) {
    e["Display"][i] = r->nDisplay[i / 2][i % 2];
    e["Screen"][i] = r->nScreen[i / 2][i % 2];
  }
  return true;
}

bool ParseZDHNumberInfoElement(const Json::Value& e, tagCFG_ZDH_NUMBER_INFO* r) {
  Text(JsonMember(e, "ShortNumber"), r->szShortNumber);
  Text(JsonMember(e, "MiddleNumber"), r->szMiddleNumber);
  Text(JsonMember(e, "VirtualNumber"), r->szVirtualNumber);
  r->emType = Enum(JsonMember(e, "Type"), kNumberTypes);
  Text(JsonMember(e, "MainNumber"), r->szMainNumber);
  Text(JsonMember(e, "SubNumber"), r->szSubNumber);
  Text(JsonMember(e, "MainDeviceIP"), r->szMainDeviceIP);
  r->emAppType = Enum(JsonMember(e, "AppType"), kAppTypes);
  r->nLockState = AsInt(JsonMember(e, "LockState"));
  Text(JsonMember(e, "Username"), r->szUsername);
  Text(JsonMember(e, "Password"), r->szPassword);
  return true;
}
bool PackZDHNumberInfoElement(const tagCFG_ZDH_NUMBER_INFO* r, Json::Value& e) {
  PutText(e["ShortNumber"], r->szShortNumber);
  PutText(e["MiddleNumber"], r->szMiddleNumber);
  PutText(e["VirtualNumber"], r->szVirtualNumber);
  e["Type"] = EnumName(r->emType, kNumberTypes);
  PutText(e["MainNumber"], r->szMainNumber);
  PutText(e["SubNumber"], r->szSubNumber);
  PutText(e["MainDeviceIP"], r->szMainDeviceIP);
  e["AppType"] = EnumName(r->emAppType, kAppTypes);
  e["LockState"] = r->nLockState;
  PutText(e["Username"], r->szUsername);
  PutText(e["Password"], r->szPassword);
  return true;
}

bool ParseParkingSpaceAccessFilterElement(const Json::Value& e, tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  const Json::Value& list = JsonMember(e, "TrustList");
  if (list.isArray()) {
    const uint32_t n = ClampCount(list.size(), 1024);
    r->nTrustListNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) RawText(list[i], r->szTrustList[i]);
  }
  return true;
}
bool PackParkingSpaceAccessFilterElement(const tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["Type"] = "TrustList";
  Json::Value& list = e["TrustList"] = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nTrustListNum, 1024);
  for (uint32_t i = 0; i < n; ++i) PutRawText(list[i], r->szTrustList[i]);
  return true;
}

bool ParseParkingSpaceLightGroupElement(const Json::Value& e, tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO* r) {
  if (!e.isArray()) return false;
  const uint32_t n = ClampCount(e.size(), 8);
  r->nGroupNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    tagCFG_PARKING_LIGHT_GROUP& g = r->stuGroups[i];
    g.bEnable = AsBool01(JsonMember(e[i], "Enable"));
    g.bAcceptNetCtrl = AsBool01(JsonMember(e[i], "AcceptNetCtrl"));
    const Json::Value& lanes = JsonMember(e[i], "Lanes");
    const uint32_t m = ClampCount(Size(lanes), 64);
    g.nLaneNum = static_cast<int32_t>(m);
    for (uint32_t k = 0; k < m; ++k) {
      const int32_t v = AsInt(Item(lanes, k));
      g.nLanes[k] = v == 0 || v == 1 ? v : -1;
    }
  }
  return true;
}
bool PackParkingSpaceLightGroupElement(const tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO* r, Json::Value& e) {
  e = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r->nGroupNum, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_PARKING_LIGHT_GROUP& g = r->stuGroups[i];
    e[i]["Enable"] = g.bEnable;
    e[i]["AcceptNetCtrl"] = g.bAcceptNetCtrl;
    const uint32_t m = ClampCount(g.nLaneNum, 64);
    for (uint32_t k = 0; k < m; ++k) e[i]["Lanes"][k] = g.nLanes[k] == 1 ? 1 : 0;
  }
  return true;
}

bool ParseLevelSeparateConfig(const Json::Value& v, LevelSeparateConfig* r) {
  if (r == nullptr) return false;
  r->bEnable = AsBool01(JsonMember(v, "Enable"));
  r->bVideoEnable = AsBool01(JsonMember(v, "VideoEnable"));
  r->nLevel = AsInt(JsonMember(v, "Level"));
  r->nMode = AsInt(JsonMember(v, "Mode"));
  const Json::Value& list = JsonMember(v, "LevelSeparate");
  if (!list.isArray() || list.size() != 4) return false;
  for (unsigned i = 0; i < 4; ++i) {
    r->stuLevelSeparate[i].emType = Enum(JsonMember(list[i], "Type"), kSeparateTypes);
    r->stuLevelSeparate[i].emTime = Enum(JsonMember(list[i], "Time"), kSeparateTimes);
    r->stuLevelSeparate[i].nLevel = AsInt(JsonMember(list[i], "Level"));
  }
  return true;
}
// The second reader of the record, kept beside the first: the same members
// into the same fields, with the same result.
bool ParseLevelSeparateInfo(const Json::Value& v, LevelSeparateConfig* r) {
  if (r == nullptr) return false;
  r->nMode = AsInt(JsonMember(v, "Mode"));
  r->bEnable = AsBool01(JsonMember(v, "Enable"));
  r->nLevel = AsInt(JsonMember(v, "Level"));
  r->bVideoEnable = AsBool01(JsonMember(v, "VideoEnable"));
  const Json::Value& list = JsonMember(v, "LevelSeparate");
  if (!tamblix::IsArrayOf(list, 4)) return false;
  for (unsigned i = 0; i < 4; ++i) {
    const Json::Value& e = tamblix::ElementAt(list, i);
    auto& entry = r->stuLevelSeparate[i];
    entry.emType = Enum(JsonMember(e, "Type"), kSeparateTypes);
    entry.emTime = Enum(JsonMember(e, "Time"), kSeparateTimes);
    entry.nLevel = AsInt(JsonMember(e, "Level"));
  }
  return true;
}
bool PackLevelSeparateConfig(const LevelSeparateConfig* r, Json::Value& v) {
  if (r == nullptr) return false;
  v["Enable"] = r->bEnable != 0;
  v["VideoEnable"] = r->bVideoEnable != 0;
  v["Level"] = r->nLevel;
  v["Mode"] = r->nMode;
  for (unsigned i = 0; i < 4; ++i) {
    Json::Value& s = v["LevelSeparate"][i];
    s["Type"] = EnumName(r->stuLevelSeparate[i].emType, kSeparateTypes);
    s["Time"] = EnumName(r->stuLevelSeparate[i].emTime, kSeparateTimes);
    s["Level"] = r->stuLevelSeparate[i].nLevel;
  }
  return true;
}

namespace {
FEATURE_TABLE(kMosaic, "TrafficSnapMosaic", tagCFG_TRAFFIC_SNAP_MOSAIC_INFO, ParseTrafficSnapMosaicElement,
              PackTrafficSnapMosaicElement);
FEATURE_TABLE(kScene, "SceneSnapShotWithRule", tagCFG_SCENE_SNAPSHOT_RULE_INFO, ParseSceneSnapShotWithRuleElement,
              PackSceneSnapShotWithRuleElement);
FEATURE_TABLE(kTsPoint, "TSPoint", tagCFG_TSPOINT_INFO, ParseTSPointElement, PackTSPointElement);
FEATURE_TABLE(kZdh, "ZDHNumberInfo", tagCFG_ZDH_NUMBER_INFO, ParseZDHNumberInfoElement, PackZDHNumberInfoElement);
FEATURE_TABLE(kFilter, "ParkingSpaceAccessFilter", tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO,
              ParseParkingSpaceAccessFilterElement, PackParkingSpaceAccessFilterElement);
FEATURE_TABLE(kLightGroup, "ParkingSpaceLightGroup", tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO,
              ParseParkingSpaceLightGroupElement, PackParkingSpaceLightGroupElement);
const tamblix::ConverterEntry kEntries[] = {
    {"TrafficSnapMosaic", nullptr, nullptr, &kMosaic},
    {"SceneSnapShotWithRule", nullptr, nullptr, &kScene},
    {"TSPoint", nullptr, nullptr, &kTsPoint},
    {"ZDHNumberInfo", nullptr, nullptr, &kZdh},
    {"ParkingSpaceAccessFilter", nullptr, nullptr, &kFilter},
    {"ParkingSpaceLightGroup", nullptr, nullptr, &kLightGroup},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
