// Scene details by scene type (scene elements and the channel's global
// record) and whole scene elements.
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "Utils/Log.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {
namespace {

const char* const kFaceDetectTypes[] = {"", "SmallFace", "LargeFace", "Both"};
const char* const kAnatomyDetectTypes[] = {"", "Visual", "Thermal", "SwitchByTime"};
const char* const kDepths[] = {"", "Normal", "Far", "Middle", "Near"};

bool IsTraffic(const std::string& t) { return t == "Traffic" || t == "Highway" || t == "City" || t == "ParkingSpace"; }
bool IsFace(const std::string& t) { return t == "FaceDetection" || t == "FaceRecognition"; }
bool IsCrowd(const std::string& t) { return t == "CrowdDistriMap" || t == "CrowdPosture"; }
bool IsNormalLike(const std::string& t) {
  return t == "Normal" || t == "NumberStat" || t == "OperateMonitor" || t == "FaceAnalysis" || t == "HeatMap";
}

int8_t LowByte(const Json::Value& v) { return static_cast<int8_t>(static_cast<uint8_t>(LenientInt(v) & 0xff)); }

void ReadFaceAngles(const Json::Value& d, FaceSceneInfo& f) {
  ReadIfPresent(d, "FaceAngleDown", f.nFaceAngleDown, LowByte);
  ReadIfPresent(d, "FaceAngleUp", f.nFaceAngleUp, LowByte);
  ReadIfPresent(d, "FaceAngleLeft", f.nFaceAngleLeft, LowByte);
  ReadIfPresent(d, "FaceAngleRight", f.nFaceAngleRight, LowByte);
}

// Scene element: null directions close up.
void ReadFaceScene(const Json::Value& d, FaceSceneInfo& f) {
  f.dCameraHeight = LenientDouble(JsonMember(d, "CameraHeight"));
  f.dCameraDistance = LenientDouble(JsonMember(d, "CameraDistance"));
  const Json::Value& main = JsonMember(d, "MainDirection");
  if (main.isArray()) {
    f.nMainDirection = 0;
    uint32_t n = ClampCount(main.size(), kMaxMainDirections);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = main[i];
      if (e.isNull()) continue;
      if (ElementCount(e) >= 2) {
        f.stuMainDirection[f.nMainDirection].x = LenientInt(JsonItem(e, 0));
        f.stuMainDirection[f.nMainDirection].y = LenientInt(JsonItem(e, 1));
      }
      ++f.nMainDirection;
    }
  }
  ReadFaceAngles(d, f);
  const Json::Value& type = JsonMember(d, "DetectType");
  if (Present(type)) {
    int i = EnumIndexFromJsonOr(type, std::begin(kFaceDetectTypes), std::end(kFaceDetectTypes), -1);
    if (i > 0) f.emDetectType = i;
  }
}

// Global record: directions keep their index; the type ignores case.
void ReadGlobalFaceScene(const Json::Value& d, int32_t& parsed, FaceSceneInfo& f) {
  parsed = 1;
  ReadIfPresent(d, "CameraHeight", f.dCameraHeight, LenientDouble);
  ReadIfPresent(d, "CameraDistance", f.dCameraDistance, LenientDouble);
  const Json::Value& main = JsonMember(d, "MainDirection");
  if (Present(main)) {
    f.nMainDirection = static_cast<int32_t>(ClampCount(ElementCount(main), kMaxMainDirections));
    for (int32_t i = 0; i < f.nMainDirection; ++i) {
      const Json::Value& e = JsonItem(main, i);
      if (ElementCount(e) < 2) continue;
      f.stuMainDirection[i].x = LenientInt(JsonItem(e, 0));
      f.stuMainDirection[i].y = LenientInt(JsonItem(e, 1));
    }
  }
  ReadFaceAngles(d, f);
  const Json::Value& type = JsonMember(d, "DetectType");
  if (Present(type)) {
    int i = IndexOfNoCase(LenientText(type), kFaceDetectTypes);
    if (i > 0) f.emDetectType = i;
  }
}

void WriteFaceScene(Json::Value& d, const FaceSceneInfo& f) {
  d["CameraHeight"] = f.dCameraHeight;
  d["CameraDistance"] = f.dCameraDistance;
  uint32_t n = ClampCount(f.nMainDirection, kMaxMainDirections);
  for (uint32_t i = 0; i < n; ++i) d["MainDirection"][i] = Pair(f.stuMainDirection[i]);
  d["FaceAngleDown"] = f.nFaceAngleDown;
  d["FaceAngleUp"] = f.nFaceAngleUp;
  d["FaceAngleLeft"] = f.nFaceAngleLeft;
  d["FaceAngleRight"] = f.nFaceAngleRight;
  if (f.emDetectType >= 1 && f.emDetectType <= 3) d["DetectType"] = kFaceDetectTypes[f.emDetectType];
}

bool ReadExactPair(const Json::Value& v, PointInfo& p) {
  if (!IsArrayOf(v, 2)) return false;
  p.x = LenientInt(v[0]);
  p.y = LenientInt(v[1]);
  return true;
}

void ReadLandline(const Json::Value& d, PointInfo& start, PointInfo& end) {
  const Json::Value& line = JsonMember(d, "Landline");
  if (!IsArrayOf(line, 2)) return;
  ReadExactPair(line[0], start);
  ReadExactPair(line[1], end);
}

Json::Value Landline(const PointInfo& start, const PointInfo& end) {
  Json::Value v(Json::arrayValue);
  v.append(Pair(start));
  v.append(Pair(end));
  return v;
}

float ReadFloat(const Json::Value& v) { return tamblix::LenientFloat(v); }

}  // namespace

void ParseAnatomyTempScene(const Json::Value& d, AnatomyTempSceneInfo* info) {
  if (info == nullptr) return;
  info->emFaceDetectType = EnumIndexFromJson(JsonMember(d, "FaceDetectType"), kAnatomyDetectTypes, true);
  const Json::Value& section = JsonMember(d, "TimeSection");
  if (Present(section)) ParseTimeSection(section, &info->stuTimeSection);
  const Json::Value& visual = JsonMember(d, "Visual");
  if (visual.isNull()) return;
  info->nFaceAngleUp = LenientUInt(JsonMember(visual, "FaceAngleUp"));
  info->nFaceAngleRight = LenientUInt(JsonMember(visual, "FaceAngleRight"));
  info->nFaceRollRight = LenientUInt(JsonMember(visual, "FaceRollRight"));
  info->bTempOptimization = LenientInt(JsonMember(visual, "TempOptimization")) == 1 ? 1 : 0;
  info->bEyesWidthDetection = LenientInt(JsonMember(visual, "EyesWidthDetection")) == 1 ? 1 : 0;
}

void PackAnatomyTempScene(Json::Value& d, const AnatomyTempSceneInfo* info) {
  if (info == nullptr) return;
  AsObject(d);
  d["FaceDetectType"] = EnumTextFromIndex(info->emFaceDetectType, kAnatomyDetectTypes, true);
  PackTimeSection(d["TimeSection"], &info->stuTimeSection);
  Json::Value& visual = d["Visual"];
  visual["FaceAngleUp"] = info->nFaceAngleUp;
  visual["FaceAngleRight"] = info->nFaceAngleRight;
  visual["FaceRollRight"] = info->nFaceRollRight;
  visual["TempOptimization"] = info->bTempOptimization == 1 ? 1 : 0;
  visual["EyesWidthDetection"] = info->bEyesWidthDetection == 1 ? 1 : 0;
}

void ParseVehicleCamera(const Json::Value& d, VehicleCameraInfo* info) {
  if (info == nullptr) return;
  const Json::Value& width = JsonMember(d, "VehicleWidth");
  const Json::Value& height = JsonMember(d, "CamHeight");
  const Json::Value& head = JsonMember(d, "CamToCarhead");
  if (Present(width) && Present(height) && Present(head)) {
    info->bValid = 1;
    info->nVehicleWidth = LenientUInt(width);
    info->nCamHeight = LenientUInt(height);
    info->nCamToCarhead = LenientUInt(head);
  }
  const Json::Value& center = JsonMember(d, "CenterPoint");
  if (Present(center)) {
    info->nCenterPointX = LenientUInt(JsonItem(center, 0));
    info->nCenterPointY = LenientUInt(JsonItem(center, 1));
  }
}

void PackVehicleCamera(Json::Value& d, const VehicleCameraInfo* info) {
  if (info == nullptr) return;
  AsObject(d);
  d["VehicleWidth"] = info->nVehicleWidth;
  d["CamHeight"] = info->nCamHeight;
  d["CamToCarhead"] = info->nCamToCarhead;
  d["CenterPoint"][0] = info->nCenterPointX;
  d["CenterPoint"][1] = info->nCenterPointY;
}

void ParseSceneDetail(const Json::Value& d, const std::string& type, AnalyseSceneInfo* scene) {
  if (scene == nullptr) return;
  SceneDetailInfo& detail = scene->stuDetail;
  if (IsFace(type)) {
    ReadFaceScene(d, detail.stuFace);
  } else if (type == "TrafficPatrol") {
    ReadPlateHints(JsonMember(d, "PlateHints"), detail.stuPatrol.nPlateHintsNum, detail.stuPatrol.szPlateHints);
  } else if (type == "Normal" || type == "NumberStat") {
    NormalSceneInfo& n = detail.stuNormal;
    ReadIfPresent(d, "CameraHeight", n.fCameraHeight, ReadFloat);
    ReadIfPresent(d, "CameraDistance", n.fCameraDistance, ReadFloat);
    ReadIfPresent(d, "CameraAngle", n.fCameraAngle, ReadFloat);
    ReadLandline(d, n.stuLandLineStart, n.stuLandLineEnd);
  } else if (IsTraffic(type)) {
    ParseTrafficScene(d, &detail.stuTraffic);
    detail.stuTraffic.fCameraHeight = ReadFloat(JsonMember(d, "CameraHeight"));
    detail.stuTraffic.fCameraDistance = ReadFloat(JsonMember(d, "CameraDistance"));
  } else if (IsCrowd(type)) {
    detail.fCrowdCameraHeight = ReadFloat(JsonMember(d, "CameraHeight"));
  } else if (type == "AnatomyTempDetect") {
    ParseAnatomyTempScene(d, &detail.stuAnatomyTemp);
  }
}

void PackSceneDetail(const std::string& type, Json::Value& d, const AnalyseSceneInfo* scene) {
  if (scene == nullptr) return;
  const SceneDetailInfo& detail = scene->stuDetail;
  if (IsTraffic(type)) {
    PackTrafficScene(&detail.stuTraffic, d);
    d["CameraHeight"] = static_cast<double>(detail.stuTraffic.fCameraHeight);
    d["CameraDistance"] = static_cast<double>(detail.stuTraffic.fCameraDistance);
  } else if (IsFace(type)) {
    WriteFaceScene(AsObject(d), detail.stuFace);
  } else if (type == "TrafficPatrol") {
    // Without plate hints nothing is written: "Detail" stays null.
    if (detail.stuPatrol.nPlateHintsNum > 0)
      WritePlateHints(AsObject(d), detail.stuPatrol.nPlateHintsNum, detail.stuPatrol.szPlateHints);
  } else if (type == "Normal" || type == "NumberStat") {
    const NormalSceneInfo& n = detail.stuNormal;
    AsObject(d);
    d["CameraHeight"] = static_cast<double>(n.fCameraHeight);
    d["CameraDistance"] = static_cast<double>(n.fCameraDistance);
    d["CameraAngle"] = static_cast<double>(n.fCameraAngle);
    d["Landline"] = Landline(n.stuLandLineStart, n.stuLandLineEnd);
  } else if (IsCrowd(type)) {
    AsObject(d)["CameraHeight"] = static_cast<double>(detail.fCrowdCameraHeight);
  } else if (type == "AnatomyTempDetect") {
    PackAnatomyTempScene(d, &detail.stuAnatomyTemp);
  } else {
    d = Json::Value();
  }
}

void ParseGlobalSceneDetail(const Json::Value& d, const std::string& type, AnalyseGlobalInfo* g) {
  if (g == nullptr) return;
  if (IsTraffic(type)) {
    ParseGlobalTrafficScene(d, g);
    g->dCameraHeight = LenientDouble(JsonMember(d, "CameraHeight"));
    g->dCameraDistance = LenientDouble(JsonMember(d, "CameraDistance"));
    g->bParkingSpaceChangeEnable = LenientTruth(JsonMember(d, "ParkingSpaceChangeEnable")) ? 1 : 0;
  } else if (type == "FaceRecognition") {
    ReadGlobalFaceScene(d, g->bFaceRecognition, g->stuFaceRecognitionScene);
  } else if (type == "FaceDetection") {
    ReadGlobalFaceScene(d, g->bFaceDetection, g->stuFaceDetectionScene);
  } else if (type == "TrafficPatrol") {
    ReadPlateHints(JsonMember(d, "PlateHints"), g->nPlateHintsNum, g->szPlateHints);
  } else if (IsNormalLike(type)) {
    ReadIfPresent(d, "CameraHeight", g->dCameraHeight, LenientDouble);
    ReadIfPresent(d, "CameraDistance", g->dCameraDistance, LenientDouble);
    ReadIfPresent(d, "CameraAngle", g->dCameraAngle, LenientDouble);
    ReadLandline(d, g->stuLandLineStart, g->stuLandLineEnd);
  } else if (IsCrowd(type)) {
    g->dCameraHeight = LenientDouble(JsonMember(d, "CameraHeight"));
  } else if (type == "AnatomyTempDetect") {
    ParseAnatomyTempScene(d, &g->stuAnatomyTemp);
  } else {
    ParseVehicleCamera(d, &g->stuVehicleCamera);
  }
}

void PackGlobalSceneDetail(Json::Value& d, const std::string& type, const AnalyseGlobalInfo* g) {
  if (g == nullptr) return;
  if (g->stuVehicleCamera.bValid != 0) PackVehicleCamera(d, &g->stuVehicleCamera);
  if (IsTraffic(type)) {
    PackGlobalTrafficScene(g, d);
    d["CameraHeight"] = g->dCameraHeight;
    d["CameraDistance"] = g->dCameraDistance;
    d["ParkingSpaceChangeEnable"] = g->bParkingSpaceChangeEnable != 0;
  } else if (type == "FaceRecognition") {
    WriteFaceScene(AsObject(d), g->stuFaceRecognitionScene);
  } else if (type == "FaceDetection") {
    WriteFaceScene(AsObject(d), g->stuFaceDetectionScene);
  } else if (type == "TrafficPatrol") {
    if (g->nPlateHintsNum > 0) WritePlateHints(AsObject(d), g->nPlateHintsNum, g->szPlateHints);
  } else if (IsNormalLike(type)) {
    AsObject(d);
    d["CameraHeight"] = g->dCameraHeight;
    d["CameraDistance"] = g->dCameraDistance;
    d["CameraAngle"] = g->dCameraAngle;
    d["Landline"] = Landline(g->stuLandLineStart, g->stuLandLineEnd);
  } else if (IsCrowd(type)) {
    AsObject(d)["CameraHeight"] = g->dCameraHeight;
  } else if (type == "AnatomyTempDetect") {
    PackAnatomyTempScene(d, &g->stuAnatomyTemp);
  } else {
    LogSetSource("VideoAnalyseConfig", __LINE__, 2);
    LogPrintf("There is no configuration about this scene type.");
  }
}

void ParseDetectRegionEnable(const Json::Value& region, int32_t* enable) {
  if (enable != nullptr) *enable = LenientTruth(JsonMember(region, "Enable")) ? 1 : 0;
}

void PackDetectRegionEnable(Json::Value& region, const int32_t* enable) {
  if (enable != nullptr) AsObject(region)["Enable"] = *enable != 0;
}

bool ParseAnalyseScene(const Json::Value& s, AnalyseSceneInfo* info) {
  if (info == nullptr) return true;
  const Json::Value& depth = JsonMember(s, "Depth");
  if (Present(depth)) info->emDepth = EnumIndexFromJson(depth, kDepths, true);
  ReadIfPresent(s, "PtzPresetId", info->nPtzPresetId, LenientInt);
  const Json::Value& type = JsonMember(s, "Type");
  GetText(type, info->szSceneType);
  const Json::Value& detail = JsonMember(s, "Detail");
  ParseSceneDetail(detail, LenientText(type), info);
  const Json::Value& list = JsonMember(s, "TypeList");
  if (Present(list)) {
    info->nSceneTypeNum = static_cast<int32_t>(ClampCount(ElementCount(list), kMaxShortTypes));
    for (int32_t i = 0; i < info->nSceneTypeNum; ++i) GetText(JsonItem(list, i), info->szSceneTypes[i]);
    if (info->nSceneTypeNum != 0) ParseTrafficLaneList(detail, &info->stuLaneList);
    info->abSceneTypeListEx = 1;
    info->nSceneTypeListExNum = static_cast<int32_t>(ClampCount(ElementCount(list), kMaxLongTypes));
    for (int32_t i = 0; i < info->nSceneTypeListExNum; ++i) GetText(JsonItem(list, i), info->szSceneTypeListEx[i]);
  }
  const Json::Value& regions = JsonMember(detail, "DetectRegions");
  if (regions.isArray() && info->pDetectRegionEnables != nullptr) {
    info->nDetectRegionNum =
        static_cast<int32_t>(ClampCount(regions.size(), ClampCount(info->nDetectRegionCapacity, UINT32_MAX)));
    for (int32_t i = 0; i < info->nDetectRegionNum; ++i)
      ParseDetectRegionEnable(regions[i], &info->pDetectRegionEnables[i]);
  }
  return true;
}

void PackAnalyseScene(Json::Value& s, const AnalyseSceneInfo* info) {
  if (info == nullptr) return;
  AsObject(s);
  s["Depth"] = EnumTextFromIndex(info->emDepth, kDepths, true);
  PutText(s["Type"], info->szSceneType);
  s["PtzPresetId"] = info->nPtzPresetId;
  Json::Value& detail = s["Detail"];
  PackSceneDetail(FieldText(info->szSceneType), detail, info);
  Json::Value& list = s["TypeList"];
  list = Json::Value(Json::arrayValue);
  uint32_t written = 0;
  if (info->abSceneTypeListEx != 0) {
    written = ClampCount(info->nSceneTypeListExNum, kMaxLongTypes);
    for (uint32_t i = 0; i < written; ++i) PutText(list[i], info->szSceneTypeListEx[i]);
  } else {
    written = ClampCount(info->nSceneTypeNum, kMaxShortTypes);
    for (uint32_t i = 0; i < written; ++i) PutText(list[i], info->szSceneTypes[i]);
  }
  if (info->pDetectRegionEnables != nullptr) {
    uint32_t n = ClampCount(info->nDetectRegionCapacity, UINT32_MAX);
    for (uint32_t i = 0; i < n; ++i)
      PackDetectRegionEnable(AsObject(detail)["DetectRegions"][i], &info->pDetectRegionEnables[i]);
  }
  if (written != 0) PackTrafficLaneList(detail, &info->stuLaneList);
}

}  // namespace analysesetup
}  // namespace tamblix
