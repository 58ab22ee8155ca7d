// "TrafficSnapshot" and "TrafficSnapshotNew": how a traffic camera takes its
// pictures (snap counts per violation, radar, lane detectors with coils,
// title masks, overlay settings, length classes and alarm linkage).
#include <strings.h>

#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analyse/RuleElements.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {

const char* const kBreakingSnapNames[kBreakingSnapTimesCount] = {
    "Normal",           "RunRedLight",         "OverLine",          "OverYellowLine",
    "Retrograde",       "UnderSpeed",          "OverSpeed",         "WrongRunningRoute",
    "YellowInRoute",    "SpecialRetrograde",   "TurnLeft",          "TurnRight",
    "CrossLane",        "U-Turn",              "Parking",           "WaitingArea",
    "WrongRoute",       "ParkingSpaceParking", "ParkingSpaceNoParking", "RunYellowLight",
    "Stay",             "PedestrainPriority",  "VehicleInBusRoute", "Backing",
    "OverStopLine",     "ParkingOnYellowBox",  "RestrictedPlate",   "NoPassing",
    "WithoutSafeBelt",  "DriverSmoking",       "DriverCalling",     "PedestrianRunRedLight",
    "PassNotInOrder"};

namespace {

constexpr int kDriverSmoking = 29;
constexpr int kPedestrianRunRedLight = 31;
constexpr int kPassNotInOrder = 32;
constexpr int kRadarDetectBreaking = 5;

const char* const kRadarNames[kRadarValueCount] = {
    "Angle",     "AntiJammingValue",  "ComeInValue",  "ComeOutValue", "DelayTime",   "DetectBreaking", "DetectMode",
    "InstallMode", "Level", "MultiTargetFilter", "WentEndValue", "WentInValue", "WentOutValue"};

int32_t Truth01(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }

// The title masks read as signed numbers: anything beyond the signed range is 0.
uint32_t SignedMask(const Json::Value& v) {
  if (IsInteger(v) && !IntegerIn(v, INT32_MIN, INT32_MAX, nullptr)) return 0;
  return static_cast<uint32_t>(LenientInt(v));
}

// Elements 0..n-1 of a fixed array, each only when present.
template <typename T, typename Read>
void ReadElements(const Json::Value& list, T* fields, int n, Read read) {
  for (int i = 0; i < n; ++i) {
    const Json::Value& v = JsonItem(list, static_cast<unsigned>(i));
    if (Present(v)) fields[i] = static_cast<T>(read(v));
  }
}

template <typename T>
Json::Value IntArray(const T* values, int n) {
  Json::Value a(Json::arrayValue);
  for (int i = 0; i < n; ++i) a[i] = values[i];
  return a;
}

void ParseDetector(const Json::Value& d, TrafficDetectorInfo& det, int32_t& schemesGlobal) {
  ReadIfPresent(d, "Enable", det.bEnable, Truth01);
  ReadIfPresent(d, "DetectBreaking", det.nDetectBreaking, LenientInt);
  ReadIfPresent(d, "MaskRetrograde", det.bMaskRetrograde, Truth01);
  const Json::Value& coils = JsonMember(d, "CoilConfig");
  if (Present(coils)) {
    uint32_t n = ClampCount(ElementCount(coils), kDetectorCoils);
    for (uint32_t j = 0; j < n; ++j) {
      const Json::Value& c = JsonItem(coils, j);
      TrafficCoilInfo& coil = det.stuCoils[j];
      ReadIfPresent(c, "DelayFlashID", coil.nDelayFlashID, LenientInt);
      ReadIfPresent(c, "FlashSerialNum", coil.nFlashSerialNum, LenientInt);
      ReadIfPresent(c, "RedDirection", coil.nRedDirection, LenientInt);
      ReadIfPresent(c, "TriggerMode", coil.nTriggerMode, LenientInt);
      ReadIfPresent(c, "FlashSerialNum2", coil.nFlashSerialNum2, LenientInt);
      ReadIfPresent(c, "FlashSerialNum3", coil.nFlashSerialNum3, LenientInt);
    }
  }
  ReadIfPresent(d, "RoadType", det.nRoadType, LenientInt);
  ReadIfPresent(d, "SnapMode", det.nSnapMode, LenientInt);
  ReadIfPresent(d, "DelayMode", det.nDelayMode, LenientInt);
  ReadIfPresent(d, "DelayTime", det.nDelayTime, LenientInt);
  ReadIfPresent(d, "TriggerMode", det.nTriggerMode, LenientInt);
  ReadIfPresent(d, "ErrorRange", det.nErrorRange, LenientInt);
  ReadIfPresent(d, "SpeedCorrection", det.dSpeedCorrection, LenientDouble);
  const Json::Value& yellow = JsonMember(d, "YellowSpeedLimit");
  if (IsArrayOf(yellow, 2)) ReadElements(yellow, det.nYellowSpeedLimit, 2, LenientInt);
  const Json::Value& direction = JsonMember(d, "Direction");
  if (IsArrayOf(direction, 2)) {
    auto is = [](const Json::Value& v, const char* text) {
      return v.isString() && strcasecmp(v.asCString(), text) == 0;
    };
    det.nDirection[0] = is(JsonItem(direction, 0), "Obverse") ? 1 : 0;
    det.nDirection[1] = is(JsonItem(direction, 1), "Reverse") ? 1 : 0;
  }
  ReadIfPresent(d, "RoadwayNumber", det.nRoadwayNumber, LenientInt);
  GetPresentText(JsonMember(d, "CustomParkNo"), det.szCustomParkNo);
  const Json::Value& driving = JsonMember(d, "DrivingDirection");
  if (Present(driving)) std::strcpy(det.szDrivingDirection[0], LenientInt(driving) != 0 ? "Leave" : "Approach");
  const Json::Value& driving1 = JsonMember(d, "DrivingDirection1");
  if (Present(driving1)) {
    uint32_t n = ClampCount(ElementCount(driving1), 3);
    // Element 0 travels as the device has it; the others are converted.
    const Json::Value& first = JsonItem(driving1, 0);
    if (n > 0 && Present(first))
      GetJsonString(first, det.szDrivingDirection[0], sizeof det.szDrivingDirection[0], false);
    for (uint32_t i = 1; i < n; ++i) GetPresentText(JsonItem(driving1, i), det.szDrivingDirection[i]);
  }
  ReadIfPresent(d, "RoadwayDirection", det.nRoadwayDirection, LenientInt);
  ReadIfPresent(d, "RedLightCardNum", det.nRedLightCardNum, LenientInt);
  ReadIfPresent(d, "CoilsNumber", det.nCoilsNumber, LenientInt);
  ReadIfPresent(d, "OperationType", det.nOperationType, LenientInt);
  ReadElements(JsonMember(d, "CoilsDistance"), det.nCoilsDistance, 3, LenientInt);
  ReadIfPresent(d, "CoilsWidth", det.nCoilsWidth, LenientInt);
  ReadIfPresent(d, "SpeedLimitForSize", det.bSpeedLimitForSize, Truth01);
  ReadElements(JsonMember(d, "SmallCarSpeedLimit"), det.nSmallCarSpeedLimit, 2, LenientInt);
  ReadElements(JsonMember(d, "BigCarSpeedLimit"), det.nBigCarSpeedLimit, 2, LenientInt);
  ReadIfPresent(d, "OverPercentage", det.nOverPercentage, LenientInt);
  const Json::Value& car = JsonMember(d, "CarScheme");
  if (Present(car)) {
    schemesGlobal = 0;
    det.nCarScheme = LenientInt(car);
  }
  const Json::Value& sig = JsonMember(d, "SigScheme");
  if (Present(sig)) {
    schemesGlobal = 0;
    det.nSigScheme = LenientInt(sig);
  }
  ReadIfPresent(d, "OverSpeedMargin", det.nOverSpeedMargin, LenientInt);
  ReadIfPresent(d, "BigCarOverSpeedMargin", det.nBigCarOverSpeedMargin, LenientInt);
  ReadIfPresent(d, "UnderSpeedMargin", det.nUnderSpeedMargin, LenientInt);
  ReadIfPresent(d, "BigCarUnderSpeedMargin", det.nBigCarUnderSpeedMargin, LenientInt);
  const Json::Value& maps = JsonMember(d, "CoilsMap");
  if (Present(maps)) {
    det.nCoilMapCount = static_cast<int32_t>(ClampCount(ElementCount(maps), kMaxCoilMaps));
    for (int32_t k = 0; k < det.nCoilMapCount; ++k) {
      const Json::Value& m = ElementAt(maps, static_cast<unsigned>(k));
      det.stuCoilMap[k].nPhyCoilID = LenientUInt(JsonMember(m, "PhyCoilID"));
      det.stuCoilMap[k].nLogicCoilID = LenientUInt(JsonMember(m, "LogicCoilID"));
    }
  }
}

}  // namespace

bool ParseBreakingSnapTimes(const Json::Value& value, BreakingSnapTimesInfo* info) {
  if (info == nullptr) return false;
  for (int i = 0; i < kDriverSmoking; ++i) ReadIfPresent(value, kBreakingSnapNames[i], info->nTimes[i], LenientInt);
  for (int i : {kDriverSmoking, kDriverSmoking + 1, kPassNotInOrder}) {
    const Json::Value& v = JsonMember(value, kBreakingSnapNames[i]);
    if (IsInteger(v)) info->nTimes[i] = LenientInt(v);
  }
  info->nTimes[kPedestrianRunRedLight] = LenientInt(JsonMember(value, kBreakingSnapNames[kPedestrianRunRedLight]));
  return true;
}

bool PackBreakingSnapTimes(Json::Value& value, const BreakingSnapTimesInfo* info) {
  if (info == nullptr) return false;
  for (int i = 0; i < kBreakingSnapTimesCount; ++i) AsObject(value)[kBreakingSnapNames[i]] = info->nTimes[i];
  return true;
}

bool ParseTrafficRadar(const Json::Value& value, TrafficRadarInfo* info) {
  if (info == nullptr) return false;
  for (int i = 0; i < kRadarValueCount; ++i) {
    const Json::Value& v = JsonMember(value, kRadarNames[i]);
    if (!Present(v)) continue;
    info->nValues[i] = i == kRadarDetectBreaking ? static_cast<int32_t>(LenientUInt(v)) : LenientInt(v);
  }
  return true;
}

bool PackTrafficRadar(Json::Value& value, const TrafficRadarInfo* info) {
  if (info == nullptr) return false;
  for (int i = 0; i < kRadarValueCount; ++i) {
    if (i == kRadarDetectBreaking)
      AsObject(value)[kRadarNames[i]] = static_cast<uint32_t>(info->nValues[i]);
    else
      AsObject(value)[kRadarNames[i]] = info->nValues[i];
  }
  return true;
}

bool ParseTrafficDetectors(const Json::Value& value, TrafficSnapshotInfo* info) {
  if (info == nullptr) return false;
  uint32_t n = ClampCount(ElementCount(value), kSnapshotDetectors);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& d = JsonItem(value, i);
    if (Present(d)) ParseDetector(d, info->stuDetectors[i], info->bSchemesGlobal);
  }
  return true;
}

bool PackTrafficDetector(const TrafficDetectorInfo* det, const TrafficDetectorInfo* first, Json::Value& d,
                         int32_t schemesGlobal) {
  if (det == nullptr || first == nullptr) return false;
  AsObject(d);
  d["Enable"] = det->bEnable == 1;
  d["DetectBreaking"] = det->nDetectBreaking;
  d["MaskRetrograde"] = det->bMaskRetrograde != 0;
  d["SpeedLimitForSize"] = det->bSpeedLimitForSize != 0;
  for (int j = 0; j < kDetectorCoils; ++j) {
    const TrafficCoilInfo& coil = det->stuCoils[j];
    Json::Value& c = d["CoilConfig"][j];
    c["DelayFlashID"] = coil.nDelayFlashID;
    c["FlashSerialNum"] = coil.nFlashSerialNum;
    c["RedDirection"] = coil.nRedDirection;
    c["TriggerMode"] = coil.nTriggerMode;
    c["FlashSerialNum2"] = coil.nFlashSerialNum2;
    c["FlashSerialNum3"] = coil.nFlashSerialNum3;
  }
  d["RoadwayNumber"] = det->nRoadwayNumber;
  d["RoadwayDirection"] = det->nRoadwayDirection;
  d["RedLightCardNum"] = det->nRedLightCardNum;
  d["TriggerMode"] = det->nTriggerMode;
  d["CoilsNumber"] = det->nCoilsNumber;
  d["OperationType"] = det->nOperationType;
  d["CoilsWidth"] = det->nCoilsWidth;
  d["OverSpeedMargin"] = det->nOverSpeedMargin;
  d["BigCarOverSpeedMargin"] = det->nBigCarOverSpeedMargin;
  d["UnderSpeedMargin"] = det->nUnderSpeedMargin;
  d["BigCarUnderSpeedMargin"] = det->nBigCarUnderSpeedMargin;
  d["OverPercentage"] = det->nOverPercentage;
  d["RoadType"] = det->nRoadType;
  d["SnapMode"] = det->nSnapMode;
  d["DelayMode"] = det->nDelayMode;
  d["DelayTime"] = det->nDelayTime;
  d["ErrorRange"] = det->nErrorRange;
  d["CoilsDistance"] = IntArray(det->nCoilsDistance, 3);
  d["SmallCarSpeedLimit"] = IntArray(det->nSmallCarSpeedLimit, 2);
  d["BigCarSpeedLimit"] = IntArray(det->nBigCarSpeedLimit, 2);
  d["YellowSpeedLimit"] = IntArray(det->nYellowSpeedLimit, 2);
  d["SpeedCorrection"] = det->dSpeedCorrection;
  PutText(d["CustomParkNo"], det->szCustomParkNo);
  const std::string first0 = FieldText(det->szDrivingDirection[0]);
  d["DrivingDirection"] = strcasecmp(first0.c_str(), "Approach") == 0 ? 0 : 1;
  d["DrivingDirection1"][0] = first0;
  PutText(d["DrivingDirection1"][1], det->szDrivingDirection[1]);
  PutText(d["DrivingDirection1"][2], det->szDrivingDirection[2]);
  d["Direction"][0] = det->nDirection[0] == 1 ? "Obverse" : "";
  d["Direction"][1] = det->nDirection[1] == 1 ? "Reverse" : "";
  const TrafficDetectorInfo* schemes = schemesGlobal != 0 ? first : det;
  d["SigScheme"] = schemes->nSigScheme;
  d["CarScheme"] = schemes->nCarScheme;
  uint32_t maps = ClampCount(static_cast<uint32_t>(det->nCoilMapCount), kMaxCoilMaps);
  for (uint32_t k = 0; k < maps; ++k) {
    d["CoilsMap"][k]["PhyCoilID"] = det->stuCoilMap[k].nPhyCoilID;
    d["CoilsMap"][k]["LogicCoilID"] = det->stuCoilMap[k].nLogicCoilID;
  }
  return true;
}

bool ParseTrafficSnapshot(TrafficSnapshotInfo* info, const Json::Value& t) {
  if (info == nullptr) return false;
  // The detectors come first: one that carries its own schemes makes the
  // configuration-wide ones void.
  info->bSchemesGlobal = 1;
  ParseBreakingSnapTimes(JsonMember(t, "BreakingSnapTimes"), &info->stuBreakingSnapTimes);
  ParseTrafficRadar(JsonMember(t, "Radar"), &info->stuRadar);
  ParseTrafficDetectors(JsonMember(t, "Detector"), info);

  const Json::Value& address = JsonMember(t, "DeviceAddress");
  if (Present(address)) {
    std::string text = address.isString() ? address.asString() : std::string();
    if (text.size() > 384) text.resize(384);
    Utf8ToAnsiN(text.c_str(), static_cast<int>(text.size()), info->szDeviceAddress, sizeof info->szDeviceAddress);
  }
  ReadIfPresent(t, "VideoTitleMask", info->nVideoTitleMask, SignedMask);
  ReadIfPresent(t, "RedLightMargin", info->nRedLightMargin, LenientInt);
  ReadIfPresent(t, "LongVehicleLengthLevel", info->fLongVehicleLengthLevel, tamblix::LenientFloat);
  ReadIfPresent(t, "MotoVehicleLengthLevel", info->fMotoVehicleLengthLevel, tamblix::LenientFloat);
  ReadElements(JsonMember(t, "LargeVehicleLengthLevel"), info->arfLargeVehicleLengthLevel, 2, LenientDouble);
  ReadElements(JsonMember(t, "MediumVehicleLengthLevel"), info->arfMediumVehicleLengthLevel, 2, LenientDouble);
  ReadElements(JsonMember(t, "SmallVehicleLengthLevel"), info->arfSmallVehicleLengthLevel, 2, LenientDouble);
  if (info->bSchemesGlobal == 1) {
    ReadIfPresent(t, "CarScheme", info->stuDetectors[0].nCarScheme, LenientInt);
    ReadIfPresent(t, "SigScheme", info->stuDetectors[0].nSigScheme, LenientInt);
  }
  ReadIfPresent(t, "CarType", info->nCarType, LenientInt);
  ReadIfPresent(t, "MaxSpeed", info->nMaxSpeed, LenientInt);
  ReadIfPresent(t, "FrameMode", info->nFrameMode, LenientInt);
  ReadElements(JsonMember(t, "AdaptiveSpeed"), info->arnAdaptiveSpeed, 2, LenientInt);
  ReadIfPresent(t, "VideoTitleMask1", info->nVideoTitleMask1, SignedMask);
  ReadIfPresent(t, "MergeVideoTitleMask", info->nMergeVideoTitleMask, SignedMask);
  ReadIfPresent(t, "MergeVideoTitleMask1", info->nMergeVideoTitleMask1, SignedMask);
  ReadIfPresent(t, "TriggerSource", info->nTriggerSource, LenientInt);
  ReadIfPresent(t, "SnapMode", info->nSnapMode, LenientInt);
  ReadIfPresent(t, "WorkMode", info->nWorkMode, LenientInt);
  ReadIfPresent(t, "CarThreShold", info->nCarThreShold, LenientInt);
  ReadIfPresent(t, "SnapType", info->nSnapType, LenientInt);
  ReadIfPresent(t, "VideoTitleMask2", info->nVideoTitleMask2, LenientUInt);
  ReadIfPresent(t, "MergeVideoTitleMask2", info->nMergeVideoTitleMask2, LenientUInt);
  const Json::Value& frames = JsonMember(t, "CustomFrameInterval");
  if (frames.isArray())
    for (unsigned i = 0; i < 3; ++i) info->nCustomFrameInterval[i] = LenientInt(JsonItem(frames, i));
  ReadIfPresent(t, "KeepAlive", info->nKeepAlive, LenientInt);
  const Json::Value& valid = JsonMember(t, "ValidUntilTime");
  if (Present(valid)) {
    info->stuValidUntilTime.dwSize = sizeof(SizedDateTime);
    ParseDateTime(valid, &info->stuValidUntilTime);
  }
  const Json::Value& osd = JsonMember(t, "OSD");
  if (Present(osd)) ParseTrafficOSD(osd, &info->stuOSD);
  const Json::Value& mergeOsd = JsonMember(t, "MergeOSD");
  if (Present(mergeOsd)) ParseTrafficOSD(mergeOsd, &info->stuMergeOSD);
  ReadIfPresent(t, "ParkType", info->nParkType, LenientInt);
  GetText(JsonMember(t, "RoadwayCode"), info->szRoadwayCode);
  ParseEventHandler(JsonMember(t, "EventHandler"), &info->stuEventHandler);
  info->nCoilSpeedAdjustDelayFrameTime = LenientUInt(JsonMember(t, "CoilSpeedAdjustDelayFrameTime"));
  info->nSnapSigMinConfidence = LenientUInt(JsonMember(t, "SnapSigMinConfidence"));
  info->bCoilSpeedAdjustEnable = Truth01(JsonMember(t, "CoilSpeedAdjustEnable"));
  info->nMixSnapSpeedSource = IntInRange(JsonMember(t, "MixSnapSpeedSource"), 1, 2, 0);
  return true;
}

bool PackTrafficSnapshot(const TrafficSnapshotInfo* info, Json::Value& v) {
  if (info == nullptr) return false;
  AsObject(v);
  PackBreakingSnapTimes(v["BreakingSnapTimes"], &info->stuBreakingSnapTimes);
  PackTrafficRadar(v["Radar"], &info->stuRadar);
  for (int i = 0; i < kSnapshotDetectors; ++i)
    PackTrafficDetector(&info->stuDetectors[i], &info->stuDetectors[0], v["Detector"][i], info->bSchemesGlobal);
  PutText(v["DeviceAddress"], info->szDeviceAddress);
  v["VideoTitleMask"] = info->nVideoTitleMask;
  v["VideoTitleMask1"] = info->nVideoTitleMask1;
  v["VideoTitleMask2"] = info->nVideoTitleMask2;
  v["MergeVideoTitleMask"] = info->nMergeVideoTitleMask;
  v["MergeVideoTitleMask1"] = info->nMergeVideoTitleMask1;
  v["MergeVideoTitleMask2"] = info->nMergeVideoTitleMask2;
  v["RedLightMargin"] = info->nRedLightMargin;
  v["CarType"] = info->nCarType;
  v["MaxSpeed"] = info->nMaxSpeed;
  v["FrameMode"] = info->nFrameMode;
  v["TriggerSource"] = info->nTriggerSource;
  v["SnapMode"] = info->nSnapMode;
  v["WorkMode"] = info->nWorkMode;
  v["CarThreShold"] = info->nCarThreShold;
  v["SnapType"] = info->nSnapType;
  v["KeepAlive"] = info->nKeepAlive;
  v["ParkType"] = info->nParkType;
  v["AdaptiveSpeed"] = IntArray(info->arnAdaptiveSpeed, 2);
  v["CustomFrameInterval"] = IntArray(info->nCustomFrameInterval, 3);
  v["LongVehicleLengthLevel"] = static_cast<double>(info->fLongVehicleLengthLevel);
  v["MotoVehicleLengthLevel"] = static_cast<double>(info->fMotoVehicleLengthLevel);
  auto levels = [](const float* f) {
    Json::Value a(Json::arrayValue);
    a.append(static_cast<double>(f[0]));
    a.append(static_cast<double>(f[1]));
    return a;
  };
  v["LargeVehicleLengthLevel"] = levels(info->arfLargeVehicleLengthLevel);
  v["MediumVehicleLengthLevel"] = levels(info->arfMediumVehicleLengthLevel);
  v["SmallVehicleLengthLevel"] = levels(info->arfSmallVehicleLengthLevel);
  v["CarScheme"] = info->stuDetectors[0].nCarScheme;
  v["SigScheme"] = info->stuDetectors[0].nSigScheme;
  PackDateTime(v["ValidUntilTime"], &info->stuValidUntilTime);
  PutText(v["RoadwayCode"], info->szRoadwayCode);
  PackTrafficOSD(&info->stuOSD, v["OSD"]);
  PackTrafficOSD(&info->stuMergeOSD, v["MergeOSD"]);
  PackEventHandler(&info->stuEventHandler, v["EventHandler"]);
  v["CoilSpeedAdjustDelayFrameTime"] = info->nCoilSpeedAdjustDelayFrameTime;
  v["SnapSigMinConfidence"] = info->nSnapSigMinConfidence;
  v["CoilSpeedAdjustEnable"] = info->bCoilSpeedAdjustEnable != 0;
  v["MixSnapSpeedSource"] = info->nMixSnapSpeedSource;
  return true;
}

}  // namespace analysesetup
}  // namespace tamblix

using namespace tamblix::analysesetup;

namespace {

// The text when it is strictly shorter than the buffer; 0 otherwise.
int CopyOutTextStrict(const Json::Value& root, char* out, uint32_t size) {
  std::string text = tamblix::JsonWriteCompact(root);
  if (text.size() >= size) return 0;
  std::memcpy(out, text.data(), text.size());
  return 1;
}

int ParseTrafficSnapshotList(const char* text, TrafficSnapshotListInfo* list, int* retLen) {
  if (text == nullptr || list == nullptr) return 0;
  // A caller that names records but hands no array gets a refusal, not a crash.
  if (list->pstuSnapshots == nullptr && list->nCapacity > 0) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(text, root)) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  if (table.isNull()) return 0;
  const uint32_t capacity = tamblix::ClampCount(list->nCapacity, INT32_MAX);
  if (table.isArray()) {
    list->nCount = static_cast<int32_t>(tamblix::ClampCount(table.size(), capacity));
    for (int32_t i = 0; i < list->nCount; ++i) ParseTrafficSnapshot(&list->pstuSnapshots[i], table[i]);
  } else if (table.isObject() && capacity >= 1) {
    ParseTrafficSnapshot(&list->pstuSnapshots[0], table);
    list->nCount = 1;
  }
  if (retLen != nullptr) *retLen = sizeof(TrafficSnapshotListInfo);
  return 1;
}

int PackTrafficSnapshotList(const TrafficSnapshotListInfo* list, char* out, uint32_t outSize) {
  if (list == nullptr || out == nullptr) return 0;
  if (list->pstuSnapshots == nullptr && list->nCapacity > 0) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  const uint32_t n = tamblix::ClampCount(list->nCapacity, INT32_MAX);
  for (uint32_t i = 0; i < n; ++i) PackTrafficSnapshot(&list->pstuSnapshots[i], root[i]);
  return CopyOutTextStrict(root, out, outSize);
}

}  // namespace

int VideoAnalyse_TrafficSnapshot_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                       int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(TrafficSnapshotInfo)) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  if (table.isNull()) return 0;
  AlignedRecords<TrafficSnapshotInfo> record(lpOutBuffer, 1, true);
  if (record.get() == nullptr) return 0;
  ParseTrafficSnapshot(record.get(), table);
  if (pRetLen != nullptr) *pRetLen = sizeof(TrafficSnapshotInfo);
  return 1;
}

int VideoAnalyse_TrafficSnapshot_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                        uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(TrafficSnapshotInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  AlignedRecords<TrafficSnapshotInfo> record(const_cast<void*>(lpInBuffer), 1, false);
  if (record.get() == nullptr) return 0;
  Json::Value root(Json::objectValue);
  PackTrafficSnapshot(record.get(), root);
  return CopyOutText(root, szOutBuffer, dwOutBufferSize);
}

int VideoAnalyse_TrafficSnapshotNew_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen) {
  if (dwOutBufferSize == sizeof(TrafficSnapshotListInfo)) {
    if (lpOutBuffer == nullptr) return 0;
    TrafficSnapshotListInfo list;
    std::memcpy(&list, lpOutBuffer, sizeof list);
    int ok = ParseTrafficSnapshotList(szInBuffer, &list, pRetLen);
    std::memcpy(lpOutBuffer, &list, sizeof list);
    return ok;
  }
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(TrafficSnapshotNewInfo)) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  if (table.isNull()) return 0;
  AlignedRecords<TrafficSnapshotNewInfo> record(lpOutBuffer, 1, true);
  TrafficSnapshotNewInfo* info = record.get();
  if (info == nullptr) return 0;
  if (table.isArray()) {
    info->nCount = static_cast<int32_t>(tamblix::ClampCount(table.size(), kMaxSnapshots));
    for (int32_t i = 0; i < info->nCount; ++i) ParseTrafficSnapshot(&info->stuSnapshots[i], table[i]);
  } else if (table.isObject()) {
    // An object is one configuration, as in the list form.
    info->nCount = 1;
    ParseTrafficSnapshot(&info->stuSnapshots[0], table);
  }
  if (pRetLen != nullptr) *pRetLen = sizeof(TrafficSnapshotNewInfo);
  return 1;
}

int VideoAnalyse_TrafficSnapshotNew_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize) {
  if (dwInBufferSize == sizeof(TrafficSnapshotListInfo)) {
    if (lpInBuffer == nullptr) return 0;
    TrafficSnapshotListInfo list;
    std::memcpy(&list, lpInBuffer, sizeof list);
    return PackTrafficSnapshotList(&list, szOutBuffer, dwOutBufferSize);
  }
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(TrafficSnapshotNewInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  AlignedRecords<TrafficSnapshotNewInfo> record(const_cast<void*>(lpInBuffer), 1, false);
  const TrafficSnapshotNewInfo* info = record.get();
  if (info == nullptr) return 0;
  Json::Value root;
  // The record holds eight configurations, whatever its count says.
  const uint32_t n = tamblix::ClampCount(info->nCount, kMaxSnapshots);
  for (uint32_t i = 0; i < n; ++i) PackTrafficSnapshot(&info->stuSnapshots[i], root[i]);
  return CopyOutTextStrict(root, szOutBuffer, dwOutBufferSize);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"TrafficSnapshot", VideoAnalyse_TrafficSnapshot_Parse, VideoAnalyse_TrafficSnapshot_Packet},
    {"TrafficSnapshotNew", VideoAnalyse_TrafficSnapshotNew_Parse, VideoAnalyse_TrafficSnapshotNew_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
