// Road scenes: lanes with their lines, light groups, plate options, division
// lines and parking spaces. A scene element and a channel's global record hold
// the same members under the same field names, so one template serves both.
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {
namespace {

using analyse::PackPointList;
using analyse::ParseRegion;
using analyse::RegionCount;

const char* const kLineTypes[] = {"", "WhiteSolid", "WhiteDotted", "Yellow"};
const char* const kRanks[] = {"", "Rapid", "Trunk", "SubTrunk", "Branch"};
const char* const kLightDirections[] = {"", "Horizontal", "Vertical"};
const char* const kJudgments[] = {"", "Lane", "Direction", "Both"};
const char* const kReportModes[] = {"", "all", "plate"};
const char* const kDrivingDirections[] = {"Approach", "Leave"};

// Elements with two members close up from slot 0.
void ReadLinePoints(const Json::Value& list, PointInfo* points, int32_t* count) {
  *count = 0;
  uint32_t n = ClampCount(ElementCount(list), kMaxLinePoints);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(list, i);
    if (ElementCount(e) < 2) continue;
    points[*count].x = LenientInt(JsonItem(e, 0));
    points[*count].y = LenientInt(JsonItem(e, 1));
    ++*count;
  }
}

// Sets the field only for a known text.
void ReadKnown(const Json::Value& v, const char* const* first, const char* const* last, int32_t& field) {
  if (!Present(v)) return;
  int i = EnumIndexFromJsonOr(v, first, last, -1);
  if (i > 0) field = i;
}

void ReadLane(const Json::Value& e, TrafficLaneInfo& lane, bool withRoadway) {
  const Json::Value& driving = JsonMember(e, "DrivingDirection");
  if (Present(driving)) {
    const Json::Value& d0 = JsonItem(driving, 0);
    if (d0.isNull()) return;
    int i = EnumIndexFromJsonOr(d0, std::begin(kDrivingDirections), std::end(kDrivingDirections), -1);
    if (i >= 0) lane.emDrivingDirection = i;
    const Json::Value& d1 = JsonItem(driving, 1);
    if (d1.isNull()) return;
    GetText(d1, lane.szDrivingDirection1);
    const Json::Value& d2 = JsonItem(driving, 2);
    if (d2.isNull()) return;
    GetText(d2, lane.szDrivingDirection2);
  }
  ReadIfPresent(e, "Number", lane.nNumber, LenientInt);
  if (withRoadway) ReadIfPresent(e, "RoadwayNumber", lane.nRoadwayNumber, LenientUInt);
  const Json::Value& direction = JsonMember(e, "Direction");
  if (IsInteger(direction)) {
    lane.nDirection = LenientInt(direction);
  } else if (Present(direction) && ElementCount(direction) != 0) {
    lane.bDirectionList = 1;
    lane.nDirectionNum = 0;
    uint32_t n = ClampCount(ElementCount(direction), kMaxLaneDirections);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& t = JsonItem(direction, i);
      if (t.isNull()) continue;
      GetText(t, lane.szDirections[lane.nDirectionNum]);
      ++lane.nDirectionNum;
    }
  }
  const Json::Value& left = JsonMember(e, "LeftLine");
  if (Present(left)) ReadLinePoints(left, lane.stuLeftLine, &lane.nLeftLinePoint);
  ReadKnown(JsonMember(e, "LeftLineType"), std::begin(kLineTypes), std::end(kLineTypes), lane.emLeftLineType);
  const Json::Value& right = JsonMember(e, "RightLine");
  if (Present(right)) ReadLinePoints(right, lane.stuRightLine, &lane.nRightLinePoint);
  ReadKnown(JsonMember(e, "RightLineType"), std::begin(kLineTypes), std::end(kLineTypes), lane.emRightLineType);
  const Json::Value& stop = JsonMember(e, "StopLine");
  if (Present(stop)) ReadLinePoints(stop, lane.stuStopLine, &lane.nStopLinePoint);
  ReadIfPresent(e, "TrafficLightNumber", lane.nTrafficLightNumber, LenientInt);
  struct {
    const char* name;
    uint8_t& present;
    RegionInfo& region;
  } lines[] = {{"DetectLine", lane.abDetectLine, lane.stuDetectLine},
               {"PreLine", lane.abPreLine, lane.stuPreLine},
               {"PostLine", lane.abPostLine, lane.stuPostLine}};
  for (auto& l : lines) {
    const Json::Value& v = JsonMember(e, l.name);
    l.present = Present(v) ? 1 : 0;
    if (l.present) ParseRegion(&l.region, v);
  }
  const Json::Value& rank = JsonMember(e, "Rank");
  if (Present(rank)) lane.emRank = EnumIndexFromJson(rank, kRanks, true);
}

void ReadLanes(const Json::Value& lanes, int32_t& count, TrafficLaneInfo* slots, bool withRoadway) {
  if (!lanes.isArray()) return;
  count = static_cast<int32_t>(ClampCount(lanes.size(), kMaxLanes));
  for (int32_t i = 0; i < count; ++i) ReadLane(lanes[i], slots[i], withRoadway);
}

// Counts start at 0 for each list, so reading one scene twice (its type and
// the same type again in its type list) does not pile texts up.
void ReadLightTexts(const Json::Value& list, int32_t& count, char (&slots)[kMaxLightTexts][128]) {
  count = static_cast<int32_t>(ClampCount(ElementCount(list), kMaxLightTexts));
  for (int32_t i = 0; i < count; ++i) GetText(JsonItem(list, i), slots[i]);
}

void ReadLightGroup(const Json::Value& e, TrafficLightGroupInfo& g) {
  ReadIfPresent(e, "Number", g.nGroupNum, LenientInt);
  const Json::Value& area = JsonMember(e, "Area");
  if (ElementCount(area) >= 4)
    for (unsigned k = 0; k < 4; ++k) g.nArea[k] = LenientInt(JsonItem(area, k));
  ReadKnown(JsonMember(e, "Direction"), std::begin(kLightDirections), std::end(kLightDirections), g.emDirection);
  ReadIfPresent(e, "ExternalDetection", g.bExternalDetection, [](const Json::Value& v) { return LenientTruth(v); });
  ReadIfPresent(e, "SwingDetection", g.bSwingDetection, [](const Json::Value& v) { return LenientTruth(v); });
  const Json::Value& lights = JsonMember(e, "LightAttribute");
  if (!Present(lights)) return;
  g.nLightNum = static_cast<int32_t>(ClampCount(ElementCount(lights), kMaxLights));
  for (int32_t k = 0; k < g.nLightNum; ++k) {
    const Json::Value& l = JsonItem(lights, k);
    TrafficLightInfo& light = g.stuLights[k];
    ReadIfPresent(l, "Enable", light.bEnable, [](const Json::Value& v) { return LenientTruth(v); });
    ReadIfPresent(l, "YellowTime", light.nYellowTime, LenientInt);
    const Json::Value& types = JsonMember(l, "Types");
    if (Present(types)) ReadLightTexts(types, light.nTypeNum, light.szTypes);
    const Json::Value& directions = JsonMember(l, "Direction");
    if (Present(directions)) ReadLightTexts(directions, light.nDirectionNum, light.szDirections);
  }
}

void ReadParkingSpace(const Json::Value& e, TrafficParkingSpaceInfo& p) {
  p.nNumber = LenientInt(JsonMember(e, "Number"));
  ParseRegion(&p.stuArea, JsonMember(e, "Area"));
  const Json::Value& shields = JsonMember(e, "ShieldArea");
  p.nShieldAreaNum = static_cast<int32_t>(ClampCount(ElementCount(shields), kMaxShieldAreas));
  for (int32_t k = 0; k < p.nShieldAreaNum; ++k) ParseRegion(&p.stuShieldArea[k], JsonItem(shields, k));
  GetText(JsonMember(e, "CustomParkNo"), p.szCustomParkNo);
}

template <typename Scene>
void ReadScene(const Json::Value& d, Scene& s) {
  const Json::Value& mode = JsonMember(d, "CompatibleModeOfTrafficRule");
  if (Present(mode)) {
    s.abCompatibleMode = 1;
    std::string text = LenientText(mode);
    s.nCompatibleMode = text == "NewTrafficRule" ? 1 : text == "OldTrafficRule" ? 0 : -1;
  }
  const Json::Value& nearPoint = JsonMember(d, "NearDetectPoint");
  if (ElementCount(nearPoint) >= 2) {
    s.stuNearDetectPoint.x = LenientInt(JsonItem(nearPoint, 0));
    s.stuNearDetectPoint.y = LenientInt(JsonItem(nearPoint, 1));
  }
  const Json::Value& farPoint = JsonMember(d, "FarDetectPoint");
  if (ElementCount(farPoint) >= 2) {
    s.stuFarDetectPoint.x = LenientInt(JsonItem(farPoint, 0));
    s.stuFarDetectPoint.y = LenientInt(JsonItem(farPoint, 1));
  }
  ReadIfPresent(d, "NearDistance", s.nNearDistance, LenientInt);
  ReadIfPresent(d, "FarDistance", s.nFarDistance, LenientInt);
  const Json::Value& type = JsonMember(d, "Type");
  if (Present(type)) GetText(type, s.szSubType);
  ReadPlateHints(JsonMember(d, "PlateHints"), s.nPlateHintsNum, s.szPlateHints);
  ReadLanes(JsonMember(d, "Lanes"), s.nLaneNum, s.stuLanes, true);
  const Json::Value& groups = JsonMember(d, "LightGroups");
  if (Present(groups)) {
    s.nLightGroupNum = static_cast<int32_t>(ClampCount(ElementCount(groups), kMaxLightGroups));
    for (int32_t i = 0; i < s.nLightGroupNum; ++i) ReadLightGroup(JsonItem(groups, i), s.stuLightGroups[i]);
  }
  s.bYellowPlateLetter = LenientTruth(JsonMember(d, "YellowPlateLetter")) ? 1 : 0;
  s.bHangingWordPlate = LenientTruth(JsonMember(d, "HangingWordPlate")) ? 1 : 0;
  s.bNonStdPolicePlate = LenientTruth(JsonMember(d, "NonStdPolicePlate")) ? 1 : 0;
  s.emJudgment = EnumIndexFromJson(JsonMember(d, "Judgment"), kJudgments, true);
  s.emReportMode = EnumIndexFromJson(JsonMember(d, "ReportMode"), kReportModes, true);
  s.nPlateMatch = LenientInt(JsonMember(d, "PlateMatch"));
  ParseRegion(&s.stuLeftDivisionLine, JsonMember(d, "LeftDivisionLine"));
  ParseRegion(&s.stuRightDivisionLine, JsonMember(d, "RightDivisionLine"));
  ParseLevelSeparateConfig(JsonMember(d, "AdjustLightColor"), &s.stuAdjustLightColor);
  const Json::Value& spaces = JsonMember(d, "ParkingSpace");
  s.nParkingSpaceNum = static_cast<int32_t>(ClampCount(ElementCount(spaces), kMaxParkingSpaces));
  for (int32_t i = 0; i < s.nParkingSpaceNum; ++i) ReadParkingSpace(JsonItem(spaces, i), s.stuParkingSpaces[i]);
}

void WriteLinePoints(Json::Value& lane, const char* name, const PointInfo* points, int32_t count) {
  uint32_t n = ClampCount(count, kMaxLinePoints);
  for (uint32_t j = 0; j < n; ++j) lane[name][j] = Pair(points[j]);
}

void WriteRegion(Json::Value& target, const RegionInfo& region) {
  target = Json::Value();
  PackPointList(region.stuPoints, RegionCount(region), target);
}

void WriteLane(Json::Value& l, const TrafficLaneInfo& lane, bool withRoadway) {
  l["Number"] = lane.nNumber;
  if (withRoadway) l["RoadwayNumber"] = lane.nRoadwayNumber;
  if (lane.emDrivingDirection == 0 || lane.emDrivingDirection == 1)
    l["DrivingDirection"][0] = kDrivingDirections[lane.emDrivingDirection];
  PutText(l["DrivingDirection"][1], lane.szDrivingDirection1);
  PutText(l["DrivingDirection"][2], lane.szDrivingDirection2);
  WriteLinePoints(l, "LeftLine", lane.stuLeftLine, lane.nLeftLinePoint);
  if (lane.emLeftLineType >= 1 && lane.emLeftLineType <= 3) l["LeftLineType"] = kLineTypes[lane.emLeftLineType];
  WriteLinePoints(l, "RightLine", lane.stuRightLine, lane.nRightLinePoint);
  if (lane.emRightLineType >= 1 && lane.emRightLineType <= 3) l["RightLineType"] = kLineTypes[lane.emRightLineType];
  if (lane.bDirectionList == 0) {
    l["Direction"] = lane.nDirection;
  } else {
    uint32_t n = ClampCount(lane.nDirectionNum, kMaxLaneDirections);
    for (uint32_t j = 0; j < n; ++j) PutText(l["Direction"][j], lane.szDirections[j]);
  }
  WriteLinePoints(l, "StopLine", lane.stuStopLine, lane.nStopLinePoint);
  l["TrafficLightNumber"] = lane.nTrafficLightNumber;
  if (lane.abDetectLine) WriteRegion(l["DetectLine"], lane.stuDetectLine);
  if (lane.abPreLine) WriteRegion(l["PreLine"], lane.stuPreLine);
  if (lane.abPostLine) WriteRegion(l["PostLine"], lane.stuPostLine);
  l["Rank"] = EnumTextFromIndex(lane.emRank, kRanks, true);
}

void WriteLightTexts(Json::Value& target, const char (&slots)[kMaxLightTexts][128], int32_t count) {
  uint32_t n = ClampCount(count, kMaxLightTexts);
  for (uint32_t j = 0; j < n; ++j) PutText(target[j], slots[j]);
}

template <typename Scene>
void WriteScene(const Scene& s, Json::Value& d) {
  AsObject(d);
  d["NearDetectPoint"] = Pair(s.stuNearDetectPoint);
  d["FarDetectPoint"] = Pair(s.stuFarDetectPoint);
  d["NearDistance"] = s.nNearDistance;
  d["FarDistance"] = s.nFarDistance;
  PutText(d["Type"], s.szSubType);
  WritePlateHints(d, s.nPlateHintsNum, s.szPlateHints);
  uint32_t lanes = ClampCount(s.nLaneNum, kMaxLanes);
  for (uint32_t i = 0; i < lanes; ++i) WriteLane(d["Lanes"][i], s.stuLanes[i], true);
  uint32_t groups = ClampCount(s.nLightGroupNum, kMaxLightGroups);
  for (uint32_t i = 0; i < groups; ++i) {
    const TrafficLightGroupInfo& g = s.stuLightGroups[i];
    Json::Value& ge = d["LightGroups"][i];
    ge["Number"] = g.nGroupNum;
    for (unsigned k = 0; k < 4; ++k) ge["Area"][k] = g.nArea[k];
    if (g.emDirection == 1 || g.emDirection == 2) ge["Direction"] = kLightDirections[g.emDirection];
    ge["ExternalDetection"] = g.bExternalDetection != 0;
    ge["SwingDetection"] = g.bSwingDetection != 0;
    uint32_t lights = ClampCount(g.nLightNum, kMaxLights);
    for (uint32_t k = 0; k < lights; ++k) {
      const TrafficLightInfo& light = g.stuLights[k];
      Json::Value& le = ge["LightAttribute"][k];
      le["Enable"] = light.bEnable != 0;
      le["YellowTime"] = light.nYellowTime;
      WriteLightTexts(le["Direction"], light.szDirections, light.nDirectionNum);
      WriteLightTexts(le["Types"], light.szTypes, light.nTypeNum);
      if (le["Direction"].isNull()) le.removeMember("Direction");
      if (le["Types"].isNull()) le.removeMember("Types");
    }
  }
  d["YellowPlateLetter"] = s.bYellowPlateLetter != 0;
  d["HangingWordPlate"] = s.bHangingWordPlate != 0;
  d["NonStdPolicePlate"] = s.bNonStdPolicePlate != 0;
  d["Judgment"] = EnumTextFromIndex(s.emJudgment, kJudgments, true);
  d["ReportMode"] = EnumTextFromIndex(s.emReportMode, kReportModes, true);
  d["PlateMatch"] = s.nPlateMatch;
  WriteRegion(d["LeftDivisionLine"], s.stuLeftDivisionLine);
  WriteRegion(d["RightDivisionLine"], s.stuRightDivisionLine);
  PackLevelSeparateConfig(&s.stuAdjustLightColor, d["AdjustLightColor"]);
  uint32_t spaces = ClampCount(s.nParkingSpaceNum, kMaxParkingSpaces);
  for (uint32_t i = 0; i < spaces; ++i) {
    const TrafficParkingSpaceInfo& p = s.stuParkingSpaces[i];
    Json::Value& pe = d["ParkingSpace"][i];
    pe["Number"] = p.nNumber;
    WriteRegion(pe["Area"], p.stuArea);
    uint32_t shields = ClampCount(p.nShieldAreaNum, kMaxShieldAreas);
    for (uint32_t k = 0; k < shields; ++k) WriteRegion(pe["ShieldArea"][k], p.stuShieldArea[k]);
    PutText(pe["CustomParkNo"], p.szCustomParkNo);
  }
}

}  // namespace

void ReadPlateHints(const Json::Value& hints, int32_t& count, char (&slots)[kMaxPlateHints][128]) {
  if (!hints.isArray()) return;
  count = static_cast<int32_t>(ClampCount(hints.size(), kMaxPlateHints));
  for (int32_t i = 0; i < count; ++i) GetText(hints[i], slots[i]);
}

void WritePlateHints(Json::Value& detail, int32_t count, const char (&slots)[kMaxPlateHints][128]) {
  uint32_t n = ClampCount(count, kMaxPlateHints);
  for (uint32_t i = 0; i < n; ++i) PutText(detail["PlateHints"][i], slots[i]);
}

Json::Value Pair(const PointInfo& p) {
  Json::Value v(Json::arrayValue);
  v.append(p.x);
  v.append(p.y);
  return v;
}

bool ParseTrafficScene(const Json::Value& detail, TrafficSceneInfo* scene) {
  if (scene != nullptr) ReadScene(detail, *scene);
  return true;
}

bool ParseGlobalTrafficScene(const Json::Value& detail, AnalyseGlobalInfo* global) {
  if (global != nullptr) ReadScene(detail, *global);
  return true;
}

bool PackTrafficScene(const TrafficSceneInfo* scene, Json::Value& detail) {
  if (scene != nullptr) WriteScene(*scene, detail);
  return true;
}

bool PackGlobalTrafficScene(const AnalyseGlobalInfo* global, Json::Value& detail) {
  if (global != nullptr) WriteScene(*global, detail);
  return true;
}

void ParseTrafficLaneList(const Json::Value& detail, TrafficLaneListInfo* list) {
  if (list == nullptr) return;
  const Json::Value& type = JsonMember(detail, "Type");
  if (Present(type)) GetText(type, list->szSubType);
  ReadPlateHints(JsonMember(detail, "PlateHints"), list->nPlateHintsNum, list->szPlateHints);
  ReadLanes(JsonMember(detail, "Lanes"), list->nLaneNum, list->stuLanes, false);
}

void PackTrafficLaneList(Json::Value& detail, const TrafficLaneListInfo* list) {
  if (list == nullptr) return;
  AsObject(detail);
  PutText(detail["Type"], list->szSubType);
  WritePlateHints(detail, list->nPlateHintsNum, list->szPlateHints);
  uint32_t lanes = ClampCount(list->nLaneNum, kMaxLanes);
  for (uint32_t i = 0; i < lanes; ++i) WriteLane(detail["Lanes"][i], list->stuLanes[i], false);
}

}  // namespace analysesetup
}  // namespace tamblix
