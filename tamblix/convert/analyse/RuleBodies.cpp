// Body converters of the crossing, fence, fire, movement and object rules.
#include "convert/analyse/RuleBodies.h"

#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analyse {

const char* const kVehicleTypes[kVehicleTypeCount] = {
    "", "Unknown", "Motor", "Bus", "UnlicensedMotor", "LargeCar", "MicroCar", "EmbassyCar", "MarginalCar",
    "AreaoutCar", "ForeignCar", "FarmTransmitCar", "Tractor", "Trailer", "CoachCar", "TrialCar",
    "TemporaryEntryCar", "TemporaryEntryMotorcycle", "TemporarySteerCar", "LargeTruck", "MidTruck",
    "MicroTruck", "Microbus", "SaloonCar", "Carriage", "MiniCarriage", "SUV-MPV", "SUV", "MPV", "PassengerCar",
    "MotorBus", "MidPassengerCar", "MiniBus", "Pickup", "OilTankTruck", "TankCar", "SlotTankCar", "DregsCar",
    "ConcreteMixerTruck", "Taxi", "Police", "Ambulance", "General", "WateringCar", "FireEngine",
    "MachineshopTruck", "PowerLotVehicle", "SuctionSewageTruck", "NormalTankTrunk", "SchoolBus", "Excavator",
    "Bulldozer", "Crane", "PumpTruck"};

namespace {

const char* const kLineDirections[] = {"LeftToRight", "RightToLeft", "Both"};
const char* const kRegionDirections[] = {"Enter", "Leave", "Both"};
const char* const kActions[] = {"Appear", "Disappear", "Inside", "Cross"};
const char* const kAlarmTypes[] = {"", "Alarm", "Warning", "Shield"};
const char* const kFightModes[] = {"", "ByVideo", "ByAudio", "Both"};
const char* const kMoveTypes[] = {"FastMove", "AbruptSpeedup", "AbruptSlowdown"};

const Json::Value& M(const Json::Value& config, const char* name) { return JsonMember(config, name); }
int32_t Int(const Json::Value& config, const char* name) { return LenientInt(M(config, name)); }
uint32_t UInt(const Json::Value& config, const char* name) { return LenientUInt(M(config, name)); }
int32_t Flag(const Json::Value& config, const char* name) { return LenientTruth(M(config, name)) ? 1 : 0; }

template <typename T>
void IntIfPresent(const Json::Value& config, const char* name, T& field) {
  ReadIfPresent(config, name, field, LenientInt);
}
template <typename T>
void UIntIfPresent(const Json::Value& config, const char* name, T& field) {
  ReadIfPresent(config, name, field, LenientUInt);
}

void RegionAlways(const Json::Value& config, const char* name, RegionInfo& region) {
  region.nPointNum = 0;
  ParseRegion(&region, M(config, name));
}
void RegionIfPresent(const Json::Value& config, const char* name, RegionInfo& region) {
  const Json::Value& v = M(config, name);
  if (Present(v)) ParseRegion(&region, v);
}
// The enumeration position of a present member, compared without regard to case;
// unknown texts leave the field.
template <typename T, size_t N>
void EnumNoCaseIfPresent(const Json::Value& config, const char* name, const char* const (&table)[N], T& field) {
  const Json::Value& v = M(config, name);
  if (!Present(v)) return;
  int i = IndexOfNoCase(LenientText(v), table);
  if (i >= 0) field = static_cast<T>(i);
}
void SizeFilterIfPresent(const Json::Value& config, int32_t& enable, SizeFilterInfo& filter) {
  const Json::Value& v = M(config, "SizeFilter");
  if (!Present(v)) return;
  enable = 1;
  ParseSizeFilter(v, &filter);
}
// Skipped (null) elements close up; unknown texts leave their slot.
template <typename Count, size_t N>
void CodeListNoCase(const Json::Value& v, uint32_t capacity, const char* const (&table)[N], Count& count,
                    uint8_t* codes) {
  count = 0;
  uint32_t n = ElementCount(v);
  if (n > capacity) n = capacity;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(v, i);
    if (e.isNull()) continue;
    int code = IndexOfNoCase(LenientText(e), table);
    if (code >= 0) codes[count] = static_cast<uint8_t>(code);
    ++count;
  }
}
template <size_t N>
void PackCodeList(const uint8_t* codes, uint32_t count, const char* const (&table)[N], Json::Value& target) {
  for (uint32_t i = 0; i < count; ++i)
    if (codes[i] < N) AsArray(target)[i] = table[codes[i]];
}
uint32_t Clamp(int64_t count, uint32_t capacity) { return ClampCount(count, capacity); }

void SizeFilterMember(const SizeFilterInfo& filter, int32_t enable, Json::Value& config) {
  PackSizeFilter(&filter, AsObject(config)["SizeFilter"], enable);
}
void PointsMember(const RegionInfo& region, Json::Value& config, const char* name) {
  PackRegion(&region, AsObject(config)[name]);
}

void ReadVehicleTypes(const Json::Value& config, uint32_t& count, int32_t* types) {
  const Json::Value& v = M(config, "VehicleType");
  uint32_t n = ElementCount(v);
  if (n > kMaxVehicleTypes) n = kMaxVehicleTypes;
  count = n;
  for (uint32_t i = 0; i < n; ++i) types[i] = EnumIndexFromJson(JsonItem(v, i), kVehicleTypes, true);
}
void WriteVehicleTypes(uint32_t count, const int32_t* types, Json::Value& config) {
  uint32_t n = count > kMaxVehicleTypes ? kMaxVehicleTypes : count;
  for (uint32_t i = 0; i < n; ++i)
    AsArray(AsObject(config)["VehicleType"])[i] = EnumTextFromIndex(types[i], kVehicleTypes, true);
}

// ---- crossing rules: their own frame (remote linkage, schedule-off flags) ----

template <typename R>
void ReadCrossingTail(const Json::Value& config, R& r, const RuleCommonInfo& c) {
  r.bFeatureEnable = Flag(config, "FeatureEnable");
  CopyRuleCommonInfo(r, c);
  std::memcpy(&r.stuRemoteLinkage.stuEventHandler, &c.stuRemoteEventHandler, sizeof c.stuRemoteEventHandler);
  std::memcpy(r.stuRemoteLinkage.stuTimeSection, c.stuRemoteTimeSection, sizeof c.stuRemoteTimeSection);
  const Json::Value& filter = M(config, "ObjectFilter");
  if (Present(filter)) {
    r.bObjectFilter = 1;
    ParseObjectTypeList(filter, &r.stuObjectFilter);
  }
  ReadVehicleTypes(config, r.nVehicleTypeNum, r.emVehicleTypes);
}

template <typename R>
void PackCrossingFrame(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const R& r,
                       int32_t packLinkage) {
  AsObject(rule);
  rule["TrackEnable"] = r.bTrackEnable != 0;
  PackRuleCommon(code, classInfo, rule, r, packLinkage);
  if (packLinkage) {
    PackLinkage(r.stuRemoteLinkage, rule, "RemoteEventHandler");
    if (r.bDisableRemoteTimeSection) rule["RemoteEventHandler"]["TimeSection"] = Json::Value();
    if (r.bDisableTimeSection) rule["EventHandler"]["TimeSection"] = Json::Value();
  }
}

template <typename R>
void PackCrossingTail(const R& r, Json::Value& config) {
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, config);
  WriteVehicleTypes(r.nVehicleTypeNum, r.emVehicleTypes, config);
  if (r.bObjectFilter) {
    if (r.stuObjectFilter.nCount > 0) PackObjectTypeList(r.stuObjectFilter, config["ObjectFilter"]);
  }
  config["FeatureEnable"] = r.bFeatureEnable != 0;
}

}  // namespace

int ParseCrossLineDetectionConfig(const Json::Value& config, void* record, const RuleCommonInfo& common) {
  if (record == nullptr) return 0;
  auto& r = *static_cast<CrossLineDetectionRuleInfo*>(record);
  std::memset(&r, 0, sizeof r);
  RegionIfPresent(config, "DetectLine", r.stuDetectLine);
  EnumNoCaseIfPresent(config, "Direction", kLineDirections, r.emDirection);
  IntIfPresent(config, "TrackDuration", r.nTrackDuration);
  ReadTriggerPositions(config, r.stuTriggerPosition);
  SizeFilterIfPresent(config, r.bSizeFilter, r.stuSizeFilter);
  ReadCrossingTail(config, r, common);
  return 1;
}

int PackCrossLineDetectionRule(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule,
                               const void* record, int32_t packLinkage) {
  if (record == nullptr) return 0;
  const auto& r = *static_cast<const CrossLineDetectionRuleInfo*>(record);
  PackCrossingFrame(code, classInfo, rule, r, packLinkage);
  Json::Value& config = AsObject(rule["Config"]);
  PackRegionPoints(r.stuDetectLine, config, "DetectLine");
  if (r.emDirection >= 0 && r.emDirection < 3) config["Direction"] = kLineDirections[r.emDirection];
  config["TrackDuration"] = r.nTrackDuration;
  WriteTriggerPositions(r.stuTriggerPosition, config);
  PackCrossingTail(r, config);
  return 1;
}

int ParseCrossRegionDetectionConfig(const Json::Value& config, void* record, const RuleCommonInfo& common) {
  if (record == nullptr) return 0;
  auto& r = *static_cast<CrossRegionDetectionRuleInfo*>(record);
  std::memset(&r, 0, sizeof r);
  RegionAlways(config, "DetectRegion", r.stuDetectRegion);
  EnumNoCaseIfPresent(config, "Direction", kRegionDirections, r.emDirection);
  const Json::Value& actions = M(config, "Action");
  if (Present(actions)) CodeListNoCase(actions, 4, kActions, r.nActionNum, r.emActions);
  IntIfPresent(config, "MinTargets", r.nMinTargets);
  IntIfPresent(config, "MaxTargets", r.nMaxTargets);
  IntIfPresent(config, "MinDuration", r.nMinDuration);
  IntIfPresent(config, "ReportInterval", r.nReportInterval);
  SizeFilterIfPresent(config, r.bSizeFilter, r.stuSizeFilter);
  IntIfPresent(config, "TrackDuration", r.nTrackDuration);
  ReadCrossingTail(config, r, common);
  UIntIfPresent(config, "Sensitivity", r.nSensitivity);
  const Json::Value& alarm = M(config, "AlarmType");
  if (Present(alarm)) r.emAlarmType = EnumIndexFromJson(alarm, kAlarmTypes, true);
  return 1;
}

int PackCrossRegionDetectionRule(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule,
                                 const void* record, int32_t packLinkage) {
  if (record == nullptr) return 0;
  const auto& r = *static_cast<const CrossRegionDetectionRuleInfo*>(record);
  PackCrossingFrame(code, classInfo, rule, r, packLinkage);
  Json::Value& config = AsObject(rule["Config"]);
  PackRegionPoints(r.stuDetectRegion, config, "DetectRegion");
  if (r.emDirection >= 0 && r.emDirection < 3) config["Direction"] = kRegionDirections[r.emDirection];
  uint32_t actions = r.nActionNum > 4 ? 4 : r.nActionNum;
  if (actions > 0) PackCodeList(r.emActions, actions, kActions, config["Action"]);
  config["MinTargets"] = r.nMinTargets;
  config["MaxTargets"] = r.nMaxTargets;
  config["MinDuration"] = r.nMinDuration;
  config["ReportInterval"] = r.nReportInterval;
  config["TrackDuration"] = r.nTrackDuration;
  PackCrossingTail(r, config);
  config["Sensitivity"] = r.nSensitivity;
  config["AlarmType"] = EnumTextFromIndex(r.emAlarmType, kAlarmTypes, true);
  return 1;
}

// ---- fence, fire, movement and object rules ----

namespace {

void ReadCrossFence(const Json::Value& c, CrossFenceDetectionRuleInfo& r) {
  RegionIfPresent(c, "UpstairsLine", r.stuUpstairsLine);
  RegionIfPresent(c, "DownstairsLine", r.stuDownstairsLine);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  EnumNoCaseIfPresent(c, "Direction", kLineDirections, r.emDirection);
  IntIfPresent(c, "TrackDuration", r.nTrackDuration);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteCrossFence(Json::Value& c, const CrossFenceDetectionRuleInfo& r) {
  AsObject(c);
  if (r.emDirection >= 0 && r.emDirection < 3) c["Direction"] = kLineDirections[r.emDirection];
  PointsMember(r.stuUpstairsLine, c, "UpstairsLine");
  PointsMember(r.stuDownstairsLine, c, "DownstairsLine");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  WriteTriggerPositions(r.stuTriggerPosition, c);
  c["TrackDuration"] = r.nTrackDuration;
}

// MinDuration and DetectRegion of the fire family.
template <typename R>
void ReadRegionBase(const Json::Value& c, R& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
}
template <typename R>
void WriteRegionBase(Json::Value& c, const R& r) {
  AsObject(c);
  c["MinDuration"] = r.nMinDuration;
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
}

void ReadFire(const Json::Value& c, FireDetectionRuleInfo& r) {
  ReadRegionBase(c, r);
  r.nSensitivity = Int(c, "Sensitivity");
  r.nRepeatAlarmTime = UInt(c, "RepeatAlarmTime");
  r.bRepeatAlarmEnable = Flag(c, "RepeatAlarmEnable");
  r.nOverlapThreshold = UInt(c, "OverlapThreshold");
}
void WriteFire(Json::Value& c, const FireDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  c["Sensitivity"] = r.nSensitivity;
  c["RepeatAlarmTime"] = r.nRepeatAlarmTime;
  c["RepeatAlarmEnable"] = r.bRepeatAlarmEnable != 0;
  c["OverlapThreshold"] = r.nOverlapThreshold;
}

void ReadPaste(const Json::Value& c, PasteDetectionRuleInfo& r) {
  ReadRegionBase(c, r);
  r.nSensitivity = Int(c, "Sensitivity");
}
void WritePaste(Json::Value& c, const PasteDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  c["Sensitivity"] = r.nSensitivity;
}

void ReadPreservation(const Json::Value& c, PreservationRuleInfo& r) { ReadRegionBase(c, r); }
void WritePreservation(Json::Value& c, const PreservationRuleInfo& r) { WriteRegionBase(c, r); }

void ReadTail(const Json::Value& c, TailDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = Int(c, "MinDuration");
  r.nDistance = Int(c, "Distance");
  r.nSensitivity = Int(c, "Sensitivity");
}
void WriteTail(Json::Value& c, const TailDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  c["Distance"] = r.nDistance;
  c["Sensitivity"] = r.nSensitivity;
}

void ReadFight(const Json::Value& c, FightDetectionRuleInfo& r) {
  ReadRegionBase(c, r);
  IntIfPresent(c, "Sensitivity", r.nSensitivity);
  r.emDetectMode = 0;
  const Json::Value& mode = M(c, "DetectMode");
  if (Present(mode)) {
    int i = IndexOfNoCase(LenientText(mode), kFightModes);
    r.emDetectMode = i >= 0 ? i : 255;
  }
}
void WriteFight(Json::Value& c, const FightDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  c["Sensitivity"] = r.nSensitivity;
  if (r.emDetectMode >= 1 && r.emDetectMode <= 254) c["DetectMode"] = kFightModes[r.emDetectMode > 3 ? 3 : r.emDetectMode];
}

void ReadMove(const Json::Value& c, MoveDetectionRuleInfo& r) {
  ReadRegionBase(c, r);
  IntIfPresent(c, "TriggerSpeed", r.nTriggerSpeed);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  const Json::Value& types = M(c, "DetectType");
  if (Present(types)) CodeListNoCase(types, 4, kMoveTypes, r.nDetectTypeNum, r.emDetectTypes);
  IntIfPresent(c, "TrackDuration", r.nTrackDuration);
}
void WriteMove(Json::Value& c, const MoveDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  c["Sensitivity"] = r.bySensitivity;
  c["TriggerSpeed"] = r.nTriggerSpeed;
  WriteTriggerPositions(r.stuTriggerPosition, c);
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  uint32_t n = Clamp(r.nDetectTypeNum, 4);
  if (n > 0) PackCodeList(r.emDetectTypes, n, kMoveTypes, c["DetectType"]);
  c["TrackDuration"] = r.nTrackDuration;
}

void ReadStay(const Json::Value& c, StayDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  IntIfPresent(c, "TriggerTargetsNumber", r.nTriggerTargetsNumber);
  IntIfPresent(c, "ReportInterval", r.nReportInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  IntIfPresent(c, "TrackDuration", r.nTrackDuration);
}
void WriteStay(Json::Value& c, const StayDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  WriteTriggerPositions(r.stuTriggerPosition, c);
  c["TriggerTargetsNumber"] = r.nTriggerTargetsNumber;
  c["ReportInterval"] = r.nReportInterval;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  c["TrackDuration"] = r.nTrackDuration;
}

void ReadLeft(const Json::Value& c, LeftDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  IntIfPresent(c, "TrackDuration", r.nTrackDuration);
  UIntIfPresent(c, "ReportInterval", r.nReportInterval);
}
void WriteLeft(Json::Value& c, const LeftDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  WriteTriggerPositions(r.stuTriggerPosition, c);
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  c["TrackDuration"] = r.nTrackDuration;
  c["ReportInterval"] = r.nReportInterval;
}

void ReadRioter(const Json::Value& c, RioterDetectionRuleInfo& r) {
  ReadRegionBase(c, r);
  IntIfPresent(c, "AreaPercent", r.byAreaPercent);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  UIntIfPresent(c, "ReportInterval", r.nReportInterval);
  const Json::Value& rect = M(c, "MinDetectRect");
  if (IsArrayOf(rect, 2)) {
    for (unsigned i = 0; i < 2; ++i) {
      r.stuMinDetectRect[i].x = LenientUInt(JsonItem(JsonItem(rect, i), 0));
      r.stuMinDetectRect[i].y = LenientUInt(JsonItem(JsonItem(rect, i), 1));
    }
  }
  IntIfPresent(c, "TrackDuration", r.nTrackDuration);
  IntIfPresent(c, "RioterThreshold", r.nRioterThreshold);
}
void WriteRioter(Json::Value& c, const RioterDetectionRuleInfo& r) {
  WriteRegionBase(c, r);
  c["AreaPercent"] = r.byAreaPercent;
  c["Sensitivity"] = r.bySensitivity;
  c["ReportInterval"] = r.nReportInterval;
  Json::Value rect(Json::arrayValue);
  for (const PointU& p : r.stuMinDetectRect) {
    Json::Value point(Json::arrayValue);
    point.append(p.x);
    point.append(p.y);
    rect.append(point);
  }
  c["MinDetectRect"] = rect;
  c["TrackDuration"] = r.nTrackDuration;
  c["RioterThreshold"] = r.nRioterThreshold;
}

}  // namespace

#define TAMBLIX_RULE_BODY(Name, Record, Read, Write)                                        \
  int Parse##Name##Config(const Json::Value& config, void* record, const RuleCommonInfo& c) { \
    return ParseRule<Record, Read>(config, record, c);                                      \
  }                                                                                         \
  int Pack##Name##Rule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record, \
                       int32_t packLinkage) {                                               \
    return PackRule<Record, Write>(code, info, rule, record, packLinkage);                  \
  }

TAMBLIX_RULE_BODY(CrossFenceDetection, CrossFenceDetectionRuleInfo, ReadCrossFence, WriteCrossFence)
TAMBLIX_RULE_BODY(FireDetection, FireDetectionRuleInfo, ReadFire, WriteFire)
TAMBLIX_RULE_BODY(PasteDetection, PasteDetectionRuleInfo, ReadPaste, WritePaste)
TAMBLIX_RULE_BODY(Preservation, PreservationRuleInfo, ReadPreservation, WritePreservation)
TAMBLIX_RULE_BODY(TailDetection, TailDetectionRuleInfo, ReadTail, WriteTail)
TAMBLIX_RULE_BODY(FightDetection, FightDetectionRuleInfo, ReadFight, WriteFight)
TAMBLIX_RULE_BODY(MoveDetection, MoveDetectionRuleInfo, ReadMove, WriteMove)
TAMBLIX_RULE_BODY(StayDetection, StayDetectionRuleInfo, ReadStay, WriteStay)
TAMBLIX_RULE_BODY(LeftDetection, LeftDetectionRuleInfo, ReadLeft, WriteLeft)
TAMBLIX_RULE_BODY(RioterDetection, RioterDetectionRuleInfo, ReadRioter, WriteRioter)

}  // namespace analyse
}  // namespace tamblix
