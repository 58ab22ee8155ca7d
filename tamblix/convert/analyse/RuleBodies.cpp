// Body converters of the crossing, fence, fire, movement and object rules.
#include "convert/analyse/RuleBodies.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analyse {

using namespace body;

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

// The enumeration position of a present member, compared without regard to case;
// unknown texts leave the field.
template <typename T, size_t N>
void EnumNoCaseIfPresent(const Json::Value& config, const char* name, const char* const (&table)[N], T& field) {
  const Json::Value& v = JsonMember(config, name);
  if (!Present(v)) return;
  int i = IndexOfNoCase(LenientText(v), table);
  if (i >= 0) field = static_cast<T>(i);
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

void ReadVehicleTypes(const Json::Value& config, uint32_t& count, int32_t* types) {
  const Json::Value& v = JsonMember(config, "VehicleType");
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
  ReadRemoteRuleLinkage(r.stuRemoteLinkage, c);
  const Json::Value& filter = JsonMember(config, "ObjectFilter");
  if (Present(filter)) {
    r.bObjectFilter = 1;
    ParseObjectTypeList(filter, &r.stuObjectFilter);
  }
  ReadVehicleTypes(config, r.nVehicleTypeNum, r.emVehicleTypes);
}

template <typename R>
void PackCrossingFrame(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const RuleSource<R>& source,
                       int32_t packLinkage) {
  const R& r = *source.get();
  AsObject(rule);
  rule["TrackEnable"] = r.bTrackEnable != 0;
  PackRuleCommon(code, classInfo, rule, r, packLinkage, source.Linkage(&R::stuLinkage));
  if (packLinkage) {
    PackLinkage(source.Linkage(&R::stuRemoteLinkage), rule, "RemoteEventHandler");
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
  RuleTarget<CrossLineDetectionRuleInfo> target(record, common);  // wider fields than the rule buffer aligns
  if (target.get() == nullptr) return 0;
  auto& r = *target.get();
  ClearRule(r, common);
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
  RuleSource<CrossLineDetectionRuleInfo> source(record, &CrossLineDetectionRuleInfo::stuLinkage, &CrossLineDetectionRuleInfo::stuRemoteLinkage);
  if (source.get() == nullptr) return 0;
  const auto& r = *source.get();
  PackCrossingFrame(code, classInfo, rule, source, packLinkage);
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
  RuleTarget<CrossRegionDetectionRuleInfo> target(record, common);  // wider fields than the rule buffer aligns
  if (target.get() == nullptr) return 0;
  auto& r = *target.get();
  ClearRule(r, common);
  RegionAlways(config, "DetectRegion", r.stuDetectRegion);
  EnumNoCaseIfPresent(config, "Direction", kRegionDirections, r.emDirection);
  const Json::Value& actions = JsonMember(config, "Action");
  if (Present(actions)) CodeListNoCase(actions, 4, kActions, r.nActionNum, r.emActions);
  IntIfPresent(config, "MinTargets", r.nMinTargets);
  IntIfPresent(config, "MaxTargets", r.nMaxTargets);
  IntIfPresent(config, "MinDuration", r.nMinDuration);
  IntIfPresent(config, "ReportInterval", r.nReportInterval);
  SizeFilterIfPresent(config, r.bSizeFilter, r.stuSizeFilter);
  IntIfPresent(config, "TrackDuration", r.nTrackDuration);
  ReadCrossingTail(config, r, common);
  UIntIfPresent(config, "Sensitivity", r.nSensitivity);
  const Json::Value& alarm = JsonMember(config, "AlarmType");
  if (Present(alarm)) r.emAlarmType = EnumIndexFromJson(alarm, kAlarmTypes, true);
  return 1;
}

int PackCrossRegionDetectionRule(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule,
                                 const void* record, int32_t packLinkage) {
  if (record == nullptr) return 0;
  RuleSource<CrossRegionDetectionRuleInfo> source(record, &CrossRegionDetectionRuleInfo::stuLinkage, &CrossRegionDetectionRuleInfo::stuRemoteLinkage);
  if (source.get() == nullptr) return 0;
  const auto& r = *source.get();
  PackCrossingFrame(code, classInfo, rule, source, packLinkage);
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

const FieldOf<FireDetectionRuleInfo> kFireFields[] = {
    RegionField("DetectRegion", &FireDetectionRuleInfo::stuDetectRegion, When::Always,
                                       Writes::PointByPoint),
    IntField("MinDuration", &FireDetectionRuleInfo::nMinDuration, When::Present),
    IntField("Sensitivity", &FireDetectionRuleInfo::nSensitivity),
    UIntField("RepeatAlarmTime", &FireDetectionRuleInfo::nRepeatAlarmTime),
    FlagField("RepeatAlarmEnable", &FireDetectionRuleInfo::bRepeatAlarmEnable),
    UIntField("OverlapThreshold", &FireDetectionRuleInfo::nOverlapThreshold),
};

const FieldOf<PasteDetectionRuleInfo> kPasteFields[] = {
    RegionField("DetectRegion", &PasteDetectionRuleInfo::stuDetectRegion, When::Always,
                                        Writes::PointByPoint),
    IntField("MinDuration", &PasteDetectionRuleInfo::nMinDuration, When::Present),
    IntField("Sensitivity", &PasteDetectionRuleInfo::nSensitivity),
};

const FieldOf<PreservationRuleInfo> kPreservationFields[] = {
    RegionField("DetectRegion", &PreservationRuleInfo::stuDetectRegion, When::Always,
                                      Writes::PointByPoint),
    IntField("MinDuration", &PreservationRuleInfo::nMinDuration, When::Present),
};

const FieldOf<TailDetectionRuleInfo> kTailFields[] = {
    RegionField("DetectRegion", &TailDetectionRuleInfo::stuDetectRegion, When::Always,
                                       Writes::PointByPoint),
    IntField("MinDuration", &TailDetectionRuleInfo::nMinDuration),
    IntField("Distance", &TailDetectionRuleInfo::nDistance),
    IntField("Sensitivity", &TailDetectionRuleInfo::nSensitivity),
};

void ReadFight(const Json::Value& c, FightDetectionRuleInfo& r) {
  ReadRegionBase(c, r);
  IntIfPresent(c, "Sensitivity", r.nSensitivity);
  r.emDetectMode = 0;
  const Json::Value& mode = JsonMember(c, "DetectMode");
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
  const Json::Value& types = JsonMember(c, "DetectType");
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
  const Json::Value& rect = JsonMember(c, "MinDetectRect");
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

TAMBLIX_RULE_BODY(CrossFenceDetection, CrossFenceDetectionRuleInfo, ReadCrossFence, WriteCrossFence)
TAMBLIX_TABLE_BODY(FireDetection, FireDetectionRuleInfo, kFireFields)
TAMBLIX_TABLE_BODY(PasteDetection, PasteDetectionRuleInfo, kPasteFields)
TAMBLIX_TABLE_BODY(Preservation, PreservationRuleInfo, kPreservationFields)
TAMBLIX_TABLE_BODY(TailDetection, TailDetectionRuleInfo, kTailFields)
TAMBLIX_RULE_BODY(FightDetection, FightDetectionRuleInfo, ReadFight, WriteFight)
TAMBLIX_RULE_BODY(MoveDetection, MoveDetectionRuleInfo, ReadMove, WriteMove)
TAMBLIX_RULE_BODY(StayDetection, StayDetectionRuleInfo, ReadStay, WriteStay)
TAMBLIX_RULE_BODY(LeftDetection, LeftDetectionRuleInfo, ReadLeft, WriteLeft)
TAMBLIX_RULE_BODY(RioterDetection, RioterDetectionRuleInfo, ReadRioter, WriteRioter)

// ---- retrograde, running, abnormality, custody and duty rules ----

namespace {

const char* const kRunTypes[] = {"FastRun", "AbruptSpeedup", "AbruptSlowdown"};
const char* const kAbnormalTypes[] = {"Loss",       "Cover",  "Frozen",      "Light",          "Dark",
                                      "SceneChange", "Striation", "Noise",    "Unbalance",      "Blur",
                                      "Contrast",   "Motion", "Filckering",  "Color",          "UnFocus",
                                      "OverExposure", "DramaticChange", "SnowNoise", "NoVideoData"};
const char* const kLeaveModes[] = {"", "ByPatrol", "BySentry"};
const char* const kTriggerModes[] = {"NoPerson", "Leave", "Static", "OutPersonLimit"};

// Fields read only when the member is a JSON integer.
template <typename T>
void IntIfInteger(const Json::Value& config, const char* name, T& field) {
  const Json::Value& v = JsonMember(config, name);
  if (IsInteger(v)) field = static_cast<T>(LenientInt(v));
}

void ReadRetrograde(const Json::Value& c, RetrogradeDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  RegionIfPresent(c, "Direction", r.stuDirection);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
}
void WriteRetrograde(Json::Value& c, const RetrogradeDetectionRuleInfo& r) {
  AsObject(c);
  c["Sensitivity"] = r.bySensitivity;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  PointsMember(r.stuDirection, c, "Direction");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  WriteTriggerPositions(r.stuTriggerPosition, c);
}

void ReadRun(const Json::Value& c, RunDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  IntIfPresent(c, "TriggerSpeed", r.nTriggerSpeed);
  const Json::Value& types = JsonMember(c, "DetectType");
  if (Present(types)) CodeListNoCase(types, 4, kRunTypes, r.nDetectTypeNum, r.emDetectTypes);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteRun(Json::Value& c, const RunDetectionRuleInfo& r) {
  AsObject(c);
  c["Sensitivity"] = r.bySensitivity;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  WriteTriggerPositions(r.stuTriggerPosition, c);
  uint32_t n = Clamp(r.nDetectTypeNum, 4);
  if (n > 0) PackCodeList(r.emDetectTypes, n, kRunTypes, c["DetectType"]);
  c["TriggerSpeed"] = r.nTriggerSpeed;
  c["MinDuration"] = r.nMinDuration;
}

void ReadVideoAbnormal(const Json::Value& c, VideoAbnormalDetectionRuleInfo& r) {
  const Json::Value& types = JsonMember(c, "DetectType");
  if (Present(types)) CodeListNoCase(types, 32, kAbnormalTypes, r.nDetectTypeNum, r.emDetectTypes);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  const Json::Value& thresholds = JsonMember(c, "Threshold");
  if (Present(thresholds)) {
    r.nThresholdNum = static_cast<int32_t>(Clamp(ElementCount(thresholds), 32));
    for (int32_t i = 0; i < r.nThresholdNum; ++i) r.nThresholds[i] = LenientInt(JsonItem(thresholds, i));
  }
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
}
void WriteVideoAbnormal(Json::Value& c, const VideoAbnormalDetectionRuleInfo& r) {
  AsObject(c);
  c["Sensitivity"] = r.bySensitivity;
  uint32_t n = Clamp(r.nDetectTypeNum, 32);
  if (n > 0) PackCodeList(r.emDetectTypes, n, kAbnormalTypes, c["DetectType"]);
  c["MinDuration"] = r.nMinDuration;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  uint32_t t = Clamp(r.nThresholdNum, 32);
  for (uint32_t i = 0; i < t; ++i) AsArray(c["Threshold"])[i] = r.nThresholds[i];
}

void ReadPrisonerRise(const Json::Value& c, PrisonerRiseDetectionRuleInfo& r) {
  const Json::Value& region = JsonMember(c, "DetectRegion");
  ParsePointList(region, Clamp(ElementCount(region), 10), r.stuDetectRegion, &r.nDetectRegionPoint);
  if (Present(JsonMember(c, "Direction"))) ReadLine(JsonMember(c, "Direction"), r.stuDirection);
  if (Present(JsonMember(c, "BedMiddleLine"))) ReadLine(JsonMember(c, "BedMiddleLine"), r.stuBedMiddleLine);
  IntIfPresent(c, "BedSide", r.nBedSide);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "ReportInterval", r.nReportInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WritePrisonerRise(Json::Value& c, const PrisonerRiseDetectionRuleInfo& r) {
  AsObject(c);
  uint32_t n = static_cast<uint32_t>(r.nDetectRegionPoint);
  if (n > 10) n = 10;
  if (n > 0) PackPointList(r.stuDetectRegion, n, c["DetectRegion"]);
  c["Direction"] = Line(r.stuDirection);
  c["BedMiddleLine"] = Line(r.stuBedMiddleLine);
  c["BedSide"] = r.nBedSide;
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

const FieldOf<ClimbDetectionRuleInfo> kClimbFields[] = {
    RegionField("DetectLine", &ClimbDetectionRuleInfo::stuDetectLine, When::Present),
    SizeFilterField(&ClimbDetectionRuleInfo::bSizeFilter,
                                            &ClimbDetectionRuleInfo::stuSizeFilter),
    UIntField("MinDuration", &ClimbDetectionRuleInfo::nMinDuration),
};

void ReadLeave(const Json::Value& c, LeaveDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  r.emMode = 0;
  const Json::Value& mode = JsonMember(c, "Mode");
  if (Present(mode)) {
    int i = IndexOfNoCase(LenientText(mode), kLeaveModes);
    r.emMode = i >= 0 ? i : 255;
  }
  const Json::Value& modes = JsonMember(c, "TriggerMode");
  r.nTriggerModeCount = static_cast<int32_t>(Clamp(ElementCount(modes), 64));
  for (int32_t i = 0; i < r.nTriggerModeCount; ++i) {
    const Json::Value& e = JsonItem(modes, i);
    int code = e.isString() ? IndexOfNoCase(e.asString(), kTriggerModes) : -1;
    r.emTriggerModes[i] = code + 1;
  }
  UIntIfPresent(c, "MinDuration", r.nMinDuration);
  UIntIfPresent(c, "ReportInterval", r.nReportInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  r.nPersonLimit[0] = LenientInt(JsonItem(JsonMember(c, "PersonLimit"), 0));
  r.nPersonLimit[1] = LenientInt(JsonItem(JsonMember(c, "PersonLimit"), 1));
}
void WriteLeave(Json::Value& c, const LeaveDetectionRuleInfo& r) {
  AsObject(c);
  if (r.emMode >= 1 && r.emMode <= 254) c["Mode"] = r.emMode == 1 ? "ByPatrol" : "BySentry";
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  uint32_t n = Clamp(r.nTriggerModeCount, 64);
  for (uint32_t i = 0; i < n; ++i) {
    int32_t code = r.emTriggerModes[i];
    AsArray(c["TriggerMode"])[i] = code >= 1 && code <= 4 ? kTriggerModes[code - 1] : "Unknown";
  }
  Json::Value limit(Json::arrayValue);
  limit.append(r.nPersonLimit[0]);
  limit.append(r.nPersonLimit[1]);
  c["PersonLimit"] = limit;
}

const FieldOf<GetOutBedDetectionRuleInfo> kGetOutBedFields[] = {
    RegionField("DetectRegion", &GetOutBedDetectionRuleInfo::stuDetectRegion, When::Present),
    IntField("MinDuration", &GetOutBedDetectionRuleInfo::nMinDuration, When::Integer, Writes::UInt),
    IntField("ReportInterval", &GetOutBedDetectionRuleInfo::nReportInterval, When::Integer, Writes::UInt),
    RegionField("AssisDectLine", &GetOutBedDetectionRuleInfo::stuAssisDectLine, When::Present),
};

const FieldOf<PatrolDetectionRuleInfo> kPatrolFields[] = {
    RegionField("DetectRegion", &PatrolDetectionRuleInfo::stuDetectRegion, When::Present),
    IntField("MinDuration", &PatrolDetectionRuleInfo::nMinDuration, When::Integer, Writes::UInt),
    IntField("ReportInterval", &PatrolDetectionRuleInfo::nReportInterval, When::Integer, Writes::UInt),
    IntField("PatrolTime", &PatrolDetectionRuleInfo::nPatrolTime, When::Integer, Writes::UInt),
    SizeFilterField(&PatrolDetectionRuleInfo::bSizeFilter, &PatrolDetectionRuleInfo::stuSizeFilter),
};

void ReadOnDuty(const Json::Value& c, OnDutyDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  IntIfInteger(c, "MinDuration", r.nMinDuration);
  IntIfInteger(c, "ReportInterval", r.nReportInterval);
  const Json::Value& regions = JsonMember(c, "TemplateRegion");
  if (!Present(regions)) return;
  uint32_t n = Clamp(ElementCount(regions), 32);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(regions, i);
    if (ElementCount(e) < 2) continue;
    PointU* rect = r.stuTemplateRegion[r.nTemplateRegionNum++];
    for (unsigned j = 0; j < 2 && j < ElementCount(e); ++j) {
      const Json::Value& point = JsonItem(e, j);
      if (ElementCount(point) <= 1) continue;
      rect[j].x = LenientUInt(JsonItem(point, 0));
      rect[j].y = LenientUInt(JsonItem(point, 1));
    }
  }
}
void WriteOnDuty(Json::Value& c, const OnDutyDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = static_cast<uint32_t>(r.nMinDuration);
  c["ReportInterval"] = static_cast<uint32_t>(r.nReportInterval);
  uint32_t n = Clamp(r.nTemplateRegionNum, 32);
  for (uint32_t i = 0; i < n; ++i)
    for (unsigned j = 0; j < 2; ++j) {
      Json::Value& point = AsArray(AsArray(c["TemplateRegion"])[i])[j];
      point[0] = r.stuTemplateRegion[i][j].x;
      point[1] = r.stuTemplateRegion[i][j].y;
    }
}

void ReadStandUp(const Json::Value& c, StandUpDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  RegionIfPresent(c, "Direction", r.stuDirection);
  const Json::Value& region = JsonMember(c, "Region");
  if (Present(region)) {
    ParseRect(JsonMember(region, "Max"), &r.stuRegionMax);
    ParseRect(JsonMember(region, "Min"), &r.stuRegionMin);
  }
}
void WriteStandUp(Json::Value& c, const StandUpDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  PointsMember(r.stuDirection, c, "Direction");
  PackRect(c["Region"]["Max"], &r.stuRegionMax);
  PackRect(c["Region"]["Min"], &r.stuRegionMin);
}

const FieldOf<ShootingScoreRecognitionRuleInfo> kShootingScoreFields[] = {
    RegionField("DetectRegion", &ShootingScoreRecognitionRuleInfo::stuDetectRegion, When::Present),
    IntField("Round", &ShootingScoreRecognitionRuleInfo::nRound, When::Integer),
    IntField("Sensitivity", &ShootingScoreRecognitionRuleInfo::nSensitivity, When::Integer),
    IntField("Caliber", &ShootingScoreRecognitionRuleInfo::nCaliber, When::Integer),
};

}  // namespace

TAMBLIX_RULE_BODY(RetrogradeDetection, RetrogradeDetectionRuleInfo, ReadRetrograde, WriteRetrograde)
TAMBLIX_RULE_BODY(RunDetection, RunDetectionRuleInfo, ReadRun, WriteRun)
TAMBLIX_RULE_BODY(VideoAbnormalDetection, VideoAbnormalDetectionRuleInfo, ReadVideoAbnormal, WriteVideoAbnormal)
TAMBLIX_RULE_BODY(PrisonerRiseDetection, PrisonerRiseDetectionRuleInfo, ReadPrisonerRise, WritePrisonerRise)
TAMBLIX_TABLE_BODY(ClimbDetection, ClimbDetectionRuleInfo, kClimbFields)
TAMBLIX_RULE_BODY(LeaveDetection, LeaveDetectionRuleInfo, ReadLeave, WriteLeave)
TAMBLIX_TABLE_BODY(GetOutBedDetection, GetOutBedDetectionRuleInfo, kGetOutBedFields)
TAMBLIX_TABLE_BODY(PatrolDetection, PatrolDetectionRuleInfo, kPatrolFields)
TAMBLIX_RULE_BODY(OnDutyDetection, OnDutyDetectionRuleInfo, ReadOnDuty, WriteOnDuty)
TAMBLIX_RULE_BODY(StandUpDetection, StandUpDetectionRuleInfo, ReadStandUp, WriteStandUp)
TAMBLIX_TABLE_BODY(ShootingScoreRecognition, ShootingScoreRecognitionRuleInfo, kShootingScoreFields)

// ---- fight, fall, phone, toss, walking, board, sleep and distress rules ----

namespace {

const char* const kTossColors[] = {"", "Red", "Yellow", "Blue", "Green", "Black", "White"};
const char* const kStreamTypes[] = {"", "Main", "Extra1", "Extra2", "Extra3"};

void ReadNormalFight(const Json::Value& c, NormalFightDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "Sensitivity", r.nSensitivity);
  IntIfPresent(c, "TrackDuration", r.nTrackDuration);
  r.emDetectMode = 0;
  const Json::Value& mode = JsonMember(c, "DetectMode");
  if (Present(mode)) {
    int i = IndexOfNoCase(LenientText(mode), kFightModes);
    r.emDetectMode = i >= 0 ? i : 255;
  }
}
void WriteNormalFight(Json::Value& c, const NormalFightDetectionRuleInfo& r) {
  AsObject(c);
  c["MinDuration"] = r.nMinDuration;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["TrackDuration"] = r.nTrackDuration;
  c["Sensitivity"] = r.nSensitivity;
  if (r.emDetectMode >= 1 && r.emDetectMode <= 254) c["DetectMode"] = kFightModes[r.emDetectMode > 3 ? 3 : r.emDetectMode];
}

void ReadElevator(const Json::Value& c, ElevatorAbnormalRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = Int(c, "MinDuration");
  r.nReportInterval = Int(c, "ReportInterval");
  r.nSensitivity = Int(c, "Sensitivity");
  ReadLine(JsonMember(c, "Direction"), r.stuDirection);
}
void WriteElevator(Json::Value& c, const ElevatorAbnormalRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
  c["Direction"] = Line(r.stuDirection);
}

const FieldOf<TumbleDetectionRuleInfo> kTumbleFields[] = {
    RegionField("DetectRegion", &TumbleDetectionRuleInfo::stuDetectRegion, When::Always,
                                         Writes::PointByPoint),
    IntField("MinDuration", &TumbleDetectionRuleInfo::nMinDuration),
    IntField("ReportInterval", &TumbleDetectionRuleInfo::nReportInterval),
    IntField("MinHeight", &TumbleDetectionRuleInfo::nMinHeight),
    IntField("MaxHeight", &TumbleDetectionRuleInfo::nMaxHeight),
    IntField("Sensitivity", &TumbleDetectionRuleInfo::nSensitivity),
};

const FieldOf<PhoneCallDetectRuleInfo> kPhoneCallFields[] = {
    RegionField("DetectRegion", &PhoneCallDetectRuleInfo::stuDetectRegion),
    IntField("MinDuration", &PhoneCallDetectRuleInfo::nMinDuration, When::Present),
    IntField("Sensitivity", &PhoneCallDetectRuleInfo::nSensitivity, When::Present),
    IntField("ReportInterval", &PhoneCallDetectRuleInfo::nReportInterval, When::Present),
    SizeFilterField(&PhoneCallDetectRuleInfo::bSizeFilter,
                                             &PhoneCallDetectRuleInfo::stuSizeFilter),
};

const FieldOf<SmokingDetectRuleInfo> kSmokingFields[] = {
    RegionField("DetectRegion", &SmokingDetectRuleInfo::stuDetectRegion),
    IntField("MinDuration", &SmokingDetectRuleInfo::nMinDuration, When::Present),
    IntField("Sensitivity", &SmokingDetectRuleInfo::nSensitivity, When::Present),
    IntField("ReportInterval", &SmokingDetectRuleInfo::nReportInterval, When::Present),
};

void ReadHighToss(const Json::Value& c, HighTossDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  SizeFilterAlways(c, r.bSizeFilter, r.stuSizeFilter);
  r.nSensitivity = UInt(c, "Sensitivity");
  r.bConfigTrackEnable = Flag(c, "TrackEnable");
  r.nTrackPointNum = UInt(c, "TrackPointNum");
  r.nTrackLineLevel = UInt(c, "TrackLineLevel");
  r.emColor = EnumIndexFromJson(JsonMember(c, "Color"), kTossColors, true);
}
void WriteHighToss(Json::Value& c, const HighTossDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  c["Sensitivity"] = r.nSensitivity;
  c["TrackEnable"] = r.bConfigTrackEnable != 0;
  c["TrackPointNum"] = r.nTrackPointNum;
  c["TrackLineLevel"] = r.nTrackLineLevel;
  c["Color"] = EnumTextFromIndex(r.emColor, kTossColors, true);
}

const FieldOf<WalkDetectionRuleInfo> kWalkFields[] = {
    RegionField("DetectRegion", &WalkDetectionRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &WalkDetectionRuleInfo::nMinDuration),
    UIntField("ReportInterval", &WalkDetectionRuleInfo::nReportInterval),
    UIntField("Sensitivity", &WalkDetectionRuleInfo::nSensitivity),
    IntField("MaxHeight", &WalkDetectionRuleInfo::nMaxHeight),
    IntField("MinHeight", &WalkDetectionRuleInfo::nMinHeight),
};

void ReadBoard(const Json::Value& c, WriteOnTheBoardDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = UInt(c, "MinDuration");
  r.nSensitivity = UInt(c, "Sensitivity");
  r.nMaxHeight = Int(c, "MaxHeight");
  r.nMinHeight = Int(c, "MinHeight");
  r.nCloseUpMode = static_cast<int32_t>(static_cast<uint32_t>(Int(c, "CloseUpMode")) + 1u);
  const Json::Value& param = JsonMember(c, "CloseUpParam");
  r.nCloseUpChannel = LenientInt(JsonMember(param, "Channel"));
  r.emCloseUpStreamType = EnumIndexFromJson(JsonMember(param, "StreamType"), kStreamTypes, true);
  const Json::Value& designed = JsonMember(param, "DesignedRegion");
  r.nDesignedRegionNum = static_cast<int32_t>(Clamp(ElementCount(designed), 2));
  for (int32_t i = 0; i < r.nDesignedRegionNum; ++i) {
    r.stuDesignedRegion[i].x = LenientInt(JsonItem(JsonItem(designed, i), 0));
    r.stuDesignedRegion[i].y = LenientInt(JsonItem(JsonItem(designed, i), 1));
  }
}
void WriteBoard(Json::Value& c, const WriteOnTheBoardDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["Sensitivity"] = r.nSensitivity;
  c["MaxHeight"] = r.nMaxHeight;
  c["MinHeight"] = r.nMinHeight;
  if (r.nCloseUpMode != 0) c["CloseUpMode"] = static_cast<int32_t>(static_cast<uint32_t>(r.nCloseUpMode) - 1u);
  Json::Value& param = c["CloseUpParam"];
  param["Channel"] = r.nCloseUpChannel;
  param["StreamType"] = EnumTextFromIndex(r.emCloseUpStreamType, kStreamTypes, true);
  uint32_t n = Bound(r.nDesignedRegionNum, 2);
  for (uint32_t i = 0; i < n; ++i) {
    param["DesignedRegion"][i][0] = r.stuDesignedRegion[i].x;
    param["DesignedRegion"][i][1] = r.stuDesignedRegion[i].y;
  }
}

const FieldOf<SleepDetectRuleInfo> kSleepFields[] = {
    UIntField("MinDuration", &SleepDetectRuleInfo::nMinDuration),
    UIntField("ReportInterval", &SleepDetectRuleInfo::nReportInterval),
    RegionField("DetectRegion", &SleepDetectRuleInfo::stuDetectRegion),
};

const FieldOf<WalkAroundDetectRuleInfo> kWalkAroundFields[] = {
    UIntField("MinDuration", &WalkAroundDetectRuleInfo::nMinDuration),
    UIntField("ReportInterval", &WalkAroundDetectRuleInfo::nReportInterval),
    UIntField("Sensitivity", &WalkAroundDetectRuleInfo::nSensitivity),
    RegionField("DetectRegion", &WalkAroundDetectRuleInfo::stuDetectRegion),
};

const FieldOf<PlayMobilephoneRuleInfo> kPlayPhoneFields[] = {
    RegionField("DetectRegion", &PlayMobilephoneRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &PlayMobilephoneRuleInfo::nMinDuration),
    UIntField("ReportInterval", &PlayMobilephoneRuleInfo::nReportInterval),
    UIntField("Sensitivity", &PlayMobilephoneRuleInfo::nSensitivity),
    SizeFilterField(&PlayMobilephoneRuleInfo::bSizeFilter,
                                             &PlayMobilephoneRuleInfo::stuSizeFilter),
};

void ReadViolentThrow(const Json::Value& c, ViolentThrowDetectionRuleInfo& r) {
  const Json::Value& regions = JsonMember(c, "Regions");
  r.nRegionNum = static_cast<int32_t>(Clamp(ElementCount(regions), 4));
  for (int32_t i = 0; i < r.nRegionNum; ++i) {
    const Json::Value& e = JsonItem(regions, i);
    ViolentThrowRegionInfo& region = r.stuRegions[i];
    const Json::Value& points = JsonMember(e, "DetectRegion");
    ParsePointList(points, Clamp(ElementCount(points), 4), region.stuDetectRegion, &region.nDetectRegionNum);
    GetJsonString(JsonMember(e, "RegionName"), region.szRegionName, sizeof region.szRegionName, true);
  }
  r.nSensitivity = Int(c, "Sensitivity");
}
void WriteViolentThrow(Json::Value& c, const ViolentThrowDetectionRuleInfo& r) {
  AsObject(c);
  uint32_t n = Clamp(r.nRegionNum, 4);
  for (uint32_t i = 0; i < n; ++i) {
    const ViolentThrowRegionInfo& region = r.stuRegions[i];
    Json::Value& e = AsArray(c["Regions"])[i];
    uint32_t points = static_cast<uint32_t>(region.nDetectRegionNum);
    PackPointList(region.stuDetectRegion, points > 4 ? 4 : points, e["DetectRegion"]);
    SetJsonString(e["RegionName"], FieldText(region.szRegionName).c_str(), true);
  }
  c["Sensitivity"] = r.nSensitivity;
}

const FieldOf<DistressDetectionRuleInfo> kDistressFields[] = {
    RegionField("DetectRegion", &DistressDetectionRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &DistressDetectionRuleInfo::nMinDuration),
    SizeFilterField(&DistressDetectionRuleInfo::bSizeFilter,
                                               &DistressDetectionRuleInfo::stuSizeFilter, Writes::WhenEnabled),
    UIntField("ReportInterval", &DistressDetectionRuleInfo::nReportInterval),
    IntField("Sensitivity", &DistressDetectionRuleInfo::nSensitivity),
};

}  // namespace

TAMBLIX_RULE_BODY(NormalFightDetection, NormalFightDetectionRuleInfo, ReadNormalFight, WriteNormalFight)
TAMBLIX_RULE_BODY(ElevatorAbnormal, ElevatorAbnormalRuleInfo, ReadElevator, WriteElevator)
TAMBLIX_TABLE_BODY(TumbleDetection, TumbleDetectionRuleInfo, kTumbleFields)
TAMBLIX_TABLE_BODY(PhoneCallDetect, PhoneCallDetectRuleInfo, kPhoneCallFields)
TAMBLIX_TABLE_BODY(SmokingDetect, SmokingDetectRuleInfo, kSmokingFields)
TAMBLIX_RULE_BODY(HighTossDetection, HighTossDetectionRuleInfo, ReadHighToss, WriteHighToss)
TAMBLIX_TABLE_BODY(WalkDetection, WalkDetectionRuleInfo, kWalkFields)
TAMBLIX_RULE_BODY(WriteOnTheBoardDetection, WriteOnTheBoardDetectionRuleInfo, ReadBoard, WriteBoard)
TAMBLIX_TABLE_BODY(SleepDetect, SleepDetectRuleInfo, kSleepFields)
TAMBLIX_TABLE_BODY(WalkAroundDetect, WalkAroundDetectRuleInfo, kWalkAroundFields)
TAMBLIX_TABLE_BODY(PlayMobilephone, PlayMobilephoneRuleInfo, kPlayPhoneFields)
TAMBLIX_RULE_BODY(ViolentThrowDetection, ViolentThrowDetectionRuleInfo, ReadViolentThrow, WriteViolentThrow)
TAMBLIX_TABLE_BODY(DistressDetection, DistressDetectionRuleInfo, kDistressFields)

// ---- radar and sound rules ----

namespace {

const char* const kRadarLineDirections[] = {"", "LeftToRight", "RightToLeft", "Both"};
const char* const kRadarRegionDirections[] = {"", "Enter", "Leave", "Both"};
const char* const kRadarActions[] = {"", "Appear", "Disappear", "Inside", "Cross"};
const char* const kSpeedLimits[] = {"", "SpeedBelow", "SpeedAbove", "SpeedEqual"};
const char* const kObjectKinds[] = {"", "Human", "Vehicle"};

void WriteObjectFilter(const ObjectFilterInfo& f, Json::Value& target) {
  AsObject(target);
  uint32_t n = Clamp(static_cast<uint32_t>(f.nObjectTypeNum), kMaxObjectFilterTypes);
  for (uint32_t i = 0; i < n; ++i)
    if (f.emObjectTypes[i] != 0)
      target["Type"][i] = f.emObjectTypes[i] == 1 || f.emObjectTypes[i] == 2 ? kObjectKinds[f.emObjectTypes[i]] : "";
  Json::Value& speed = target["MoveSpeedFilter"];
  speed["Enable"] = f.stuMoveSpeedFilter.bEnable == 1;
  speed["SpeedValue"] = f.stuMoveSpeedFilter.nSpeedValue;
  speed["SpeedLimitType"] = EnumTextFromIndex(f.stuMoveSpeedFilter.emSpeedLimitType, kSpeedLimits, true);
}

void ReadRadarLine(const Json::Value& c, RadarLineDetectionRuleInfo& r) {
  RegionAlways(c, "DetectLine", r.stuDetectLine);
  ParseObjectFilter(JsonMember(c, "ObjectFilter"), &r.stuObjectFilter);
  SizeFilterAlways(c, r.bSizeFilter, r.stuSizeFilter);
  r.emDirection = EnumIndexFromJson(JsonMember(c, "Direction"), kRadarLineDirections, true);
}
void WriteRadarLine(Json::Value& c, const RadarLineDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectLine, c, "DetectLine");
  WriteObjectFilter(r.stuObjectFilter, c["ObjectFilter"]);
  if (r.emDirection != 0) c["Direction"] = EnumTextFromIndex(r.emDirection, kRadarLineDirections, true);
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

void ReadRadarRegion(const Json::Value& c, RadarRegionDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  ParseObjectFilter(JsonMember(c, "ObjectFilter"), &r.stuObjectFilter);
  SizeFilterAlways(c, r.bSizeFilter, r.stuSizeFilter);
  r.emDirection = EnumIndexFromJson(JsonMember(c, "Direction"), kRadarRegionDirections, true);
  r.emAlarmType = EnumIndexFromJson(JsonMember(c, "AlarmType"), kAlarmTypes, true);
  const Json::Value& actions = JsonMember(c, "Action");
  if (Present(actions)) {
    r.nActionNum = static_cast<int32_t>(Clamp(ElementCount(actions), 16));
    for (int32_t i = 0; i < r.nActionNum; ++i)
      r.emActions[i] = EnumIndexFromJson(JsonItem(actions, i), kRadarActions, true);
  }
}
void WriteRadarRegion(Json::Value& c, const RadarRegionDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  WriteObjectFilter(r.stuObjectFilter, c["ObjectFilter"]);
  if (r.emDirection != 0) c["Direction"] = EnumTextFromIndex(r.emDirection, kRadarRegionDirections, true);
  if (r.emAlarmType != 0) c["AlarmType"] = EnumTextFromIndex(r.emAlarmType, kAlarmTypes, true);
  uint32_t n = Clamp(static_cast<uint32_t>(r.nActionNum), 16);
  for (uint32_t i = 0; i < n; ++i) AsArray(c["Action"])[i] = EnumTextFromIndex(r.emActions[i], kRadarActions, true);
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

}  // namespace

TAMBLIX_RULE_BODY(RadarLineDetection, RadarLineDetectionRuleInfo, ReadRadarLine, WriteRadarLine)
TAMBLIX_RULE_BODY(RadarRegionDetection, RadarRegionDetectionRuleInfo, ReadRadarRegion, WriteRadarRegion)

// The sound rule has its own short common part: no object types, preset or "Id".
int ParseAudioAbnormalDetectionConfig(const Json::Value& config, void* record, const RuleCommonInfo& common) {
  if (record == nullptr) return 0;
  static_assert(alignof(AudioAbnormalDetectionRuleInfo) <= alignof(int32_t), "used in place in a rule buffer");
  auto& r = *static_cast<AudioAbnormalDetectionRuleInfo*>(record);
  ClearRule(r, common);
  IntIfPresent(config, "Decibel", r.nDecibel);
  IntIfPresent(config, "Frequency", r.nFrequency);
  IntIfPresent(config, "MinDuration", r.nMinDuration);
  std::memcpy(r.szName, common.szName, sizeof r.szName);
  r.bEnable = common.bEnable;
  ReadRuleLinkage(r.stuLinkage, common);
  return 1;
}

int PackAudioAbnormalDetectionRule(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule,
                                   const void* record, int32_t packLinkage) {
  if (record == nullptr) return 0;
  const auto& r = *static_cast<const AudioAbnormalDetectionRuleInfo*>(record);
  AsObject(rule);
  Json::Value& config = AsObject(rule["Config"]);
  config["Decibel"] = r.nDecibel;
  config["Frequency"] = r.nFrequency;
  config["MinDuration"] = r.nMinDuration;
  SetJsonString(rule["Name"], FieldText(r.szName).c_str(), true);
  rule["Enable"] = r.bEnable != 0;
  SetJsonString(rule["Class"],
                EnumTextFromIndex(classInfo ? classInfo->nClass : 0, kAnalyseClasses, true).c_str(), true);
  char typeName[128] = {};
  EventTypeName(code, typeName, sizeof typeName, true);
  SetJsonString(rule["Type"], typeName, true);
  PackLinkage(r.stuLinkage, rule, "EventHandler");  // whatever the linkage flag
  return 1;
}

// ---- junction, gate and lane-violation rules ----

namespace {

const char* const kSeats[] = {"", "MainSeat", "SlaveSeat"};

// "Config"."TrackEnable" where the packers write it, else the rule's own.
uint8_t TrafficTrack(const Json::Value& c, const RuleCommonInfo& common) {
  const Json::Value& v = JsonMember(c, "TrackEnable");
  return Present(v) ? (LenientTruth(v) ? 1 : 0) : common.bTrackEnable;
}
void VehicleCodes(const Json::Value& v, uint32_t capacity, int32_t* codes, int32_t& count) {
  count = static_cast<int32_t>(Clamp(ElementCount(v), capacity));
  for (int32_t i = 0; i < count; ++i) codes[i] = EnumIndexFromJson(JsonItem(v, i), kVehicleTypes, true);
}
void VehicleTexts(const int32_t* codes, int32_t count, uint32_t capacity, Json::Value& target) {
  uint32_t n = Clamp(static_cast<uint32_t>(count), capacity);
  for (uint32_t i = 0; i < n; ++i) AsArray(target)[i] = EnumTextFromIndex(codes[i], kVehicleTypes, true);
}

void ReadNonMotorInMotor(const Json::Value& c, TrafficNonMotorInMotorRouteRuleInfo& r) {
  // A flag: any true value (256, 0.5, "x") is 1, not its low byte.
  const Json::Value& snap = JsonMember(c, "SnapMotorcycle");
  if (Present(snap)) r.bSnapMotorcycle = LenientTruth(snap) ? 1 : 0;
  r.bSnapMotorcycle = r.bSnapMotorcycle ? 1 : 0;
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& direction = JsonMember(c, "Direction");
  if (IsArrayOf(direction, 2)) ReadLine(direction, r.stuDirection);
}
void WriteNonMotorInMotor(Json::Value& c, const TrafficNonMotorInMotorRouteRuleInfo& r) {
  AsObject(c);
  c["SnapMotorcycle"] = r.bSnapMotorcycle != 0;
  c["LaneNumber"] = r.nLaneNumber;
  c["Direction"] = Line(r.stuDirection);
}

const FieldOf<TrafficRunRedLightRuleInfo> kRunRedLightFields[] = {
    IntField("LaneNumber", &TrafficRunRedLightRuleInfo::nLaneNumber, When::Present),
    IntField("Direction", &TrafficRunRedLightRuleInfo::nDirection, When::Present),
    RegionField("PreLine", &TrafficRunRedLightRuleInfo::stuPreLine, When::Present),
    RegionField("MiddleLine", &TrafficRunRedLightRuleInfo::stuMiddleLine, When::Present),
    RegionField("PostLine", &TrafficRunRedLightRuleInfo::stuPostLine, When::Present),
};

void ReadWrongRoute(const Json::Value& c, TrafficWrongRouteRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  RegionIfPresent(c, "Direction", r.stuDirection);
  r.nDelayTime = UInt(c, "DelayTime");
  r.nSnapWhiteSolidLine = UInt(c, "SnapWhiteSolidLine");
  r.nBackCarDisplacement = UInt(c, "BackCarDisplacement");
}
void WriteWrongRoute(Json::Value& c, const TrafficWrongRouteRuleInfo& r) {
  AsObject(c);
  c["Sensitivity"] = r.bySensitivity;
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = r.nLaneNumber;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  PointsMember(r.stuDirection, c, "Direction");
  c["DelayTime"] = r.nDelayTime;
  c["SnapWhiteSolidLine"] = r.nSnapWhiteSolidLine;
  c["BackCarDisplacement"] = r.nBackCarDisplacement;
}

void ReadBusRoute(const Json::Value& c, TrafficVehicleInBusRouteRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  IntIfPresent(c, "CarTypeInBusLane", r.byCarTypeInBusLane);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  IntIfPresent(c, "Enclosure", r.byEnclosure);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
}
void WriteBusRoute(Json::Value& c, const TrafficVehicleInBusRouteRuleInfo& r) {
  AsObject(c);
  c["CarTypeInBusLane"] = r.byCarTypeInBusLane;
  c["Sensitivity"] = r.bySensitivity;
  c["Enclosure"] = r.byEnclosure;
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = r.nLaneNumber;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
}

const FieldOf<TrafficOverYellowLineRuleInfo> kOverYellowFields[] = {
    IntField("LaneNumber", &TrafficOverYellowLineRuleInfo::nLaneNumber, When::Present),
    RegionField("DetectRegion", &TrafficOverYellowLineRuleInfo::stuDetectRegion,
                                               When::Present),
    UIntField("Sensitivity", &TrafficOverYellowLineRuleInfo::nSensitivity,
                                             When::Present),
    FlagField("OverWhiteLine", &TrafficOverYellowLineRuleInfo::bOverWhiteLine,
                                             When::Present),
    UIntField("DelayTime", &TrafficOverYellowLineRuleInfo::nDelayTime, When::Present),
};

void ReadUTurn(const Json::Value& c, TrafficUTurnRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "TriggerAngle", r.nTriggerAngle);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteUTurn(Json::Value& c, const TrafficUTurnRuleInfo& r) {
  AsObject(c);
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = r.nLaneNumber;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["TriggerAngle"] = r.nTriggerAngle;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

void ReadOverSpeed(const Json::Value& c, TrafficOverSpeedRuleInfo& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& limit = JsonMember(c, "SpeedLimit");
  if (Present(limit) && ElementCount(limit) >= 2) {
    r.nSpeedLimit[0] = LenientUInt(JsonItem(limit, 1));
    r.nSpeedLimit[1] = LenientUInt(JsonItem(limit, 0));
  }
  IntIfPresent(c, "MinDuration", r.nMinDuration);
}
void WriteOverSpeed(Json::Value& c, const TrafficOverSpeedRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  Json::Value limit(Json::arrayValue);
  limit.append(static_cast<int32_t>(r.nSpeedLimit[1]));
  limit.append(static_cast<int32_t>(r.nSpeedLimit[0]));
  c["SpeedLimit"] = limit;
  c["MinDuration"] = r.nMinDuration;
}

const FieldOf<TrafficTollGateRuleInfo> kTollGateFields[] = {
    UIntField("LaneNumber", &TrafficTollGateRuleInfo::nLaneNumber, When::Present, Writes::Int),
    RegionField("DetectLine", &TrafficTollGateRuleInfo::stuDetectLine, When::Present,
                                         Writes::PointByPoint),
};

void ReadTrafficRetrograde(const Json::Value& c, TrafficRetrogradeRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  UIntIfPresent(c, "LaneNumber", r.nLaneNumber);
  ReadIfPresent(c, "Legal", r.bLegal, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  RegionIfPresent(c, "Direction", r.stuDirection);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  r.nReverseDisplacement = UInt(c, "ReverseDisplacement");
}
void WriteTrafficRetrograde(Json::Value& c, const TrafficRetrogradeRuleInfo& r) {
  AsObject(c);
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["LaneNumber"] = static_cast<int32_t>(r.nLaneNumber);
  c["Legal"] = r.bLegal != 0;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  PointsMember(r.stuDirection, c, "Direction");
  c["MinDuration"] = r.nMinDuration;
  c["ReverseDisplacement"] = r.nReverseDisplacement;
}

void ReadSafeBelt(const Json::Value& c, TrafficWithoutSafeBeltRuleInfo& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& seats = JsonMember(c, "Seats");
  if (!seats.isArray()) return;
  r.nSeatNum = static_cast<int32_t>(Clamp(seats.size(), 8));
  for (int32_t i = 0; i < r.nSeatNum; ++i) {
    const Json::Value& e = JsonItem(seats, i);
    int code = e.isString() ? IndexOfNoCase(e.asString(), kSeats) : -1;
    r.emSeats[i] = code > 0 ? code : 0;
  }
}
void WriteSafeBelt(Json::Value& c, const TrafficWithoutSafeBeltRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  uint32_t n = Clamp(r.nSeatNum, 8);
  for (uint32_t i = 0; i < n; ++i)
    if (r.emSeats[i] == 1 || r.emSeats[i] == 2) AsArray(c["Seats"])[i] = kSeats[r.emSeats[i]];
}

void ReadDriverSmoking(const Json::Value& c, TrafficDriverSmokingRuleInfo& r) {
  IntIfInteger(c, "LaneNumber", r.nLaneNumber);
}
void ReadLaneAlways(const Json::Value& c, TrafficDriverSmokingRuleInfo& r) { r.nLaneNumber = Int(c, "LaneNumber"); }
void WriteLane(Json::Value& c, const TrafficDriverSmokingRuleInfo& r) { AsObject(c)["LaneNumber"] = r.nLaneNumber; }

const FieldOf<TrafficPassNotInOrderRuleInfo> kPassNotInOrderFields[] = {
    IntField("LaneNumber", &TrafficPassNotInOrderRuleInfo::nLaneNumber, When::Present),
    IntField("FollowTime", &TrafficPassNotInOrderRuleInfo::nFollowTime, When::Present),
};

const FieldOf<TrafficNonMotorHoldUmbrellaRuleInfo> kUmbrellaFields[] = {
    IntField("LaneNumber", &TrafficNonMotorHoldUmbrellaRuleInfo::nLaneNumber),
    IntField("SnapInterval", &TrafficNonMotorHoldUmbrellaRuleInfo::nSnapInterval),
    FlagField(
        "SnapMotorcycle", &TrafficNonMotorHoldUmbrellaRuleInfo::bSnapMotorcycle, When::Always, Writes::BoolIs1),
};

void ReadMotorOverload(const Json::Value& c, TrafficMotorOverloadRuleInfo& r) {
  r.nLaneNumber = Int(c, "LaneNumber");
  r.nSnapTruckByPlateColor = Int(c, "SnapTruckByPlateColor");
  r.nSnapNoPlateMotor = Int(c, "SnapNoPlateMotor");
  VehicleCodes(JsonMember(c, "TruckType"), 32, r.emTruckTypes, r.nTruckTypeNum);
}
void WriteMotorOverload(Json::Value& c, const TrafficMotorOverloadRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  c["SnapTruckByPlateColor"] = r.nSnapTruckByPlateColor;
  c["SnapNoPlateMotor"] = r.nSnapNoPlateMotor;
  if (r.nTruckTypeNum != 0) VehicleTexts(r.emTruckTypes, r.nTruckTypeNum, 32, c["TruckType"]);
}

const FieldOf<TrafficPlateOcclusionRuleInfo> kPlateOcclusionFields[] = {
    IntField("LaneNumber", &TrafficPlateOcclusionRuleInfo::nLaneNumber),
    FlagField("SnapMotorcycle", &TrafficPlateOcclusionRuleInfo::bSnapMotorcycle,
                                             When::Always, Writes::BoolIs1),
};

void ReadSpecialVehicle(const Json::Value& c, TrafficSpecialVehicleDetectRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = UInt(c, "MinDuration");
  r.nSensitivity = UInt(c, "Sensitivity");
  const Json::Value& types = JsonMember(c, "VehicleType");
  if (types.isArray()) VehicleCodes(types, 64, r.emVehicleTypes, r.nVehicleTypeNum);
}
void WriteSpecialVehicle(Json::Value& c, const TrafficSpecialVehicleDetectRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["Sensitivity"] = r.nSensitivity;
  if (r.nVehicleTypeNum != 0) VehicleTexts(r.emVehicleTypes, r.nVehicleTypeNum, 64, c["VehicleType"]);
}

const FieldOf<TrafficSpeedChangeDetectionRuleInfo> kSpeedChangeFields[] = {
    IntField("LaneNumber", &TrafficSpeedChangeDetectionRuleInfo::nLaneNumber),
    IntField("MinDuration", &TrafficSpeedChangeDetectionRuleInfo::nMinDuration),
    IntField("SpeedThreshold",
                                                  &TrafficSpeedChangeDetectionRuleInfo::nSpeedThreshold),
};

}  // namespace

#define TAMBLIX_TRAFFIC_BODY(Name, Record, Read, Write)                                       \
  int Parse##Name##Config(const Json::Value& config, void* record, const RuleCommonInfo& c) { \
    return ParseRuleWithCommon<Record, Read>(config, record, c);                            \
  }                                                                                         \
  int Pack##Name##Rule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record, \
                       int32_t packLinkage) {                                               \
    return PackRule<Record, Write>(code, info, rule, record, packLinkage);                  \
  }

TAMBLIX_RULE_BODY(TrafficNonMotorInMotorRoute, TrafficNonMotorInMotorRouteRuleInfo, ReadNonMotorInMotor,
                  WriteNonMotorInMotor)
TAMBLIX_TABLE_BODY(TrafficRunRedLight, TrafficRunRedLightRuleInfo, kRunRedLightFields)
TAMBLIX_TRAFFIC_BODY(TrafficWrongRoute, TrafficWrongRouteRuleInfo, ReadWrongRoute, WriteWrongRoute)
TAMBLIX_TRAFFIC_BODY(TrafficVehicleInBusRoute, TrafficVehicleInBusRouteRuleInfo, ReadBusRoute, WriteBusRoute)
TAMBLIX_TABLE_BODY(TrafficOverYellowLine, TrafficOverYellowLineRuleInfo, kOverYellowFields)
TAMBLIX_TRAFFIC_BODY(TrafficUTurn, TrafficUTurnRuleInfo, ReadUTurn, WriteUTurn)
TAMBLIX_RULE_BODY(TrafficOverSpeed, TrafficOverSpeedRuleInfo, ReadOverSpeed, WriteOverSpeed)
TAMBLIX_TABLE_BODY(TrafficTollGate, TrafficTollGateRuleInfo, kTollGateFields)
TAMBLIX_TRAFFIC_BODY(TrafficRetrograde, TrafficRetrogradeRuleInfo, ReadTrafficRetrograde, WriteTrafficRetrograde)
TAMBLIX_RULE_BODY(TrafficWithoutSafeBelt, TrafficWithoutSafeBeltRuleInfo, ReadSafeBelt, WriteSafeBelt)
TAMBLIX_RULE_BODY(TrafficDriverSmoking, TrafficDriverSmokingRuleInfo, ReadDriverSmoking, WriteLane)
TAMBLIX_RULE_BODY(TrafficNonMotorOverload, TrafficDriverSmokingRuleInfo, ReadLaneAlways, WriteLane)
TAMBLIX_TABLE_BODY(TrafficPassNotInOrder, TrafficPassNotInOrderRuleInfo, kPassNotInOrderFields)
TAMBLIX_TABLE_BODY(TrafficNonMotorHoldUmbrella, TrafficNonMotorHoldUmbrellaRuleInfo, kUmbrellaFields)
TAMBLIX_RULE_BODY(TrafficMotorOverload, TrafficMotorOverloadRuleInfo, ReadMotorOverload, WriteMotorOverload)
TAMBLIX_TABLE_BODY(TrafficPlateOcclusion, TrafficPlateOcclusionRuleInfo, kPlateOcclusionFields)
TAMBLIX_RULE_BODY(TrafficSpecialVehicleDetect, TrafficSpecialVehicleDetectRuleInfo, ReadSpecialVehicle,
                  WriteSpecialVehicle)
TAMBLIX_TABLE_BODY(TrafficSpeedChangeDetection, TrafficSpeedChangeDetectionRuleInfo, kSpeedChangeFields)

// ---- traffic control, junction, gate and pedestrian-priority rules ----

namespace {

const char* const kPlateNumbers[] = {"Odd", "Even", "Both"};

enum class TextCopy { Converted, Unchanged };

// Non-null elements into the next free slots: converted to the records' code
// page (at most 192 bytes of the text), or byte for byte.
void ReadTexts(const Json::Value& v, uint32_t capacity, char (*slots)[128], int32_t& count,
               TextCopy copy = TextCopy::Converted) {
  count = 0;
  uint32_t n = Clamp(ElementCount(v), capacity);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(v, i);
    if (e.isNull()) continue;
    char* slot = slots[count++];
    if (copy == TextCopy::Converted) {
      CutTextToAnsi(e, 192, slot, 128);
      continue;
    }
    const std::string text = LenientText(e);
    const size_t length = std::min<size_t>(std::strlen(text.c_str()), 127);
    std::memcpy(slot, text.data(), length);
    slot[length] = '\0';
  }
}
void WriteTexts(const char (*slots)[128], int32_t count, uint32_t capacity, Json::Value& parent, const char* member,
                TextCopy copy = TextCopy::Converted) {
  uint32_t n = Clamp(count, capacity);
  for (uint32_t i = 0; i < n; ++i)
    SetJsonString(AsArray(parent[member])[i], FieldText(slots[i]).c_str(), copy == TextCopy::Converted);
}

void ReadControl(const Json::Value& c, TrafficControlRuleInfo& r) {
  RegionAlways(c, "DetectLine", r.stuDetectLine);
  const Json::Value& schedule = JsonMember(c, "TimeSchedule");
  uint32_t days = Clamp(ElementCount(schedule), 7);
  for (uint32_t d = 0; d < days; ++d) {
    const Json::Value& row = JsonItem(schedule, d);
    uint32_t sections = Clamp(ElementCount(row), 6);
    for (uint32_t k = 0; k < sections; ++k) {
      const Json::Value& text = JsonItem(row, k);
      if (text.isString()) ParseTimeSectionText(&r.stuTimeSchedule[d][k], text.asCString());
    }
  }
  ReadTexts(JsonMember(c, "VehicleSizes"), 4, r.szVehicleSizes, r.nVehicleSizeNum);
  ReadTexts(JsonMember(c, "PlateTypes"), 32, r.szPlateTypes, r.nPlateTypeNum);
  EnumNoCaseIfPresent(c, "PlateNumber", kPlateNumbers, r.emPlateNumber);
}
void WriteControl(Json::Value& c, const TrafficControlRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectLine, c, "DetectLine");
  PackTimeSchedule(c["TimeSchedule"], &r.stuTimeSchedule[0][0], 7, 6);
  WriteTexts(r.szVehicleSizes, r.nVehicleSizeNum, 4, c, "VehicleSizes");
  WriteTexts(r.szPlateTypes, r.nPlateTypeNum, 32, c, "PlateTypes");
  if (r.emPlateNumber >= 0 && r.emPlateNumber < 3) c["PlateNumber"] = kPlateNumbers[r.emPlateNumber];
}

void ReadJunction(const Json::Value& c, TrafficJunctionRuleInfo& r) {
  IntIfPresent(c, "Lane", r.nLane);
  IntIfPresent(c, "Direction", r.nDirection);
  RegionAlways(c, "PreLine", r.stuPreLine);
  RegionAlways(c, "MiddleLine", r.stuMiddleLine);
  RegionAlways(c, "PostLine", r.stuPostLine);
  IntIfPresent(c, "FlowLimit", r.nFlowLimit);
  const Json::Value& limit = JsonMember(c, "SpeedLimit");
  if (ElementCount(limit) >= 2) {
    r.nSpeedLimit[0] = LenientInt(JsonItem(limit, 0));
    r.nSpeedLimit[1] = LenientInt(JsonItem(limit, 1));
  }
  const Json::Value& modes = JsonMember(c, "TriggerMode");
  if (Present(modes)) ReadTexts(modes, 32, r.szTriggerModes, r.nTriggerModeNum);
}
void WriteJunction(Json::Value& c, const TrafficJunctionRuleInfo& r) {
  AsObject(c);
  c["Lane"] = r.nLane;
  c["Direction"] = r.nDirection;
  PackRegionPoints(r.stuPreLine, c, "PreLine");
  PackRegionPoints(r.stuMiddleLine, c, "MiddleLine");
  PackRegionPoints(r.stuPostLine, c, "PostLine");
  c["FlowLimit"] = r.nFlowLimit;
  c["SpeedLimit"][0] = r.nSpeedLimit[0];
  c["SpeedLimit"][1] = r.nSpeedLimit[1];
  WriteTexts(r.szTriggerModes, r.nTriggerModeNum, 32, c, "TriggerMode");
}

void ReadGate(const Json::Value& c, TrafficGateRuleInfo& r) {
  IntIfPresent(c, "Lane", r.nLane);
  RegionAlways(c, "DetectLine1", r.stuDetectLine1);
  RegionAlways(c, "DetectLine2", r.stuDetectLine2);
  RegionAlways(c, "LeftLine", r.stuLeftLine);
  RegionAlways(c, "RightLine", r.stuRightLine);
  IntIfPresent(c, "SpeedWeight", r.nSpeedWeight);
  ReadIfPresent(c, "MetricDistance", r.dMetricDistance, LenientDouble);
  const Json::Value& limit = JsonMember(c, "SpeedLimit");
  if (ElementCount(limit) >= 2) {
    r.nSpeedLimit[0] = LenientInt(JsonItem(limit, 1));
    r.nSpeedLimit[1] = LenientInt(JsonItem(limit, 0));
  }
  IntIfPresent(c, "Direction", r.nDirection);
  const Json::Value& modes = JsonMember(c, "TriggerMode");
  if (Present(modes)) ReadTexts(modes, 32, r.szTriggerModes, r.nTriggerModeNum, TextCopy::Unchanged);
}
void WriteGate(Json::Value& c, const TrafficGateRuleInfo& r) {
  AsObject(c);
  c["Lane"] = r.nLane;
  PackRegionPoints(r.stuDetectLine1, c, "DetectLine1");
  PackRegionPoints(r.stuDetectLine2, c, "DetectLine2");
  PackRegionPoints(r.stuLeftLine, c, "LeftLine");
  PackRegionPoints(r.stuRightLine, c, "RightLine");
  c["SpeedWeight"] = r.nSpeedWeight;
  c["MetricDistance"] = r.dMetricDistance;
  c["SpeedLimit"][0] = r.nSpeedLimit[1];
  c["SpeedLimit"][1] = r.nSpeedLimit[0];
  c["Direction"] = r.nDirection;
  // Read unchanged, so written unchanged: a read-then-write keeps the text.
  WriteTexts(r.szTriggerModes, r.nTriggerModeNum, 32, c, "TriggerMode", TextCopy::Unchanged);
}

void ReadPedestrainPriority(const Json::Value& c, TrafficPedestrainPriorityRuleInfo& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  const Json::Value& areas = JsonMember(c, "AreaConfig");
  r.nAreaConfigNum = static_cast<int32_t>(Clamp(ElementCount(areas), 8));
  for (int32_t i = 0; i < r.nAreaConfigNum; ++i) {
    const Json::Value& e = JsonItem(areas, i);
    PedestrianAreaInfo& area = r.stuAreaConfig[i];
    area.nPeopleDirectionMask = 0;
    const Json::Value& directions = JsonMember(e, "PeopleDirection");
    for (unsigned k = 0; k < ElementCount(directions); ++k) {
      char text[32] = {};
      CutTextToAnsi(JsonItem(directions, k), 31, text, sizeof text);
      if (std::strcmp(text, "Left") == 0) area.nPeopleDirectionMask |= 1u;
      if (std::strcmp(text, "Right") == 0) area.nPeopleDirectionMask |= 2u;
    }
    area.nPeopleTargets = LenientInt(JsonMember(e, "PeopleTargets"));
  }
  r.nSpeedLimit = Int(c, "SpeedLimit");
  r.nFollowTime = Int(c, "FollowTime");
  r.bSnapMotorcycle = Flag(c, "SnapMotorcycle");
  r.nAlarmDistanceRate = Int(c, "AlarmDistanceRate");
  r.nSnapPicHavePriCategory = UInt(c, "SnapPicHavePriCategory");
  r.nMinDuration = Int(c, "MinDuration");
  r.nSensitivity = UInt(c, "Sensitivity");
}
void WritePedestrainPriority(Json::Value& c, const TrafficPedestrainPriorityRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  uint32_t n = Clamp(r.nAreaConfigNum, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const PedestrianAreaInfo& area = r.stuAreaConfig[i];
    Json::Value& e = AsArray(c["AreaConfig"])[i];
    Json::Value& directions = e["PeopleDirection"];
    directions[0] = Json::Value();
    bool left = (area.nPeopleDirectionMask & 1u) != 0;
    if (left) directions[0] = "Left";
    if (area.nPeopleDirectionMask & 2u) directions[left ? 1 : 0] = "Right";
    e["PeopleTargets"] = area.nPeopleTargets;
  }
  c["SpeedLimit"] = r.nSpeedLimit;
  c["FollowTime"] = r.nFollowTime;
  c["SnapMotorcycle"] = r.bSnapMotorcycle == 1;
  c["AlarmDistanceRate"] = r.nAlarmDistanceRate;
  c["SnapPicHavePriCategory"] = static_cast<int32_t>(r.nSnapPicHavePriCategory);
  c["MinDuration"] = r.nMinDuration;
  c["Sensitivity"] = static_cast<int32_t>(r.nSensitivity);
}

}  // namespace

TAMBLIX_RULE_BODY(TrafficControl, TrafficControlRuleInfo, ReadControl, WriteControl)
TAMBLIX_RULE_BODY(TrafficJunction, TrafficJunctionRuleInfo, ReadJunction, WriteJunction)
TAMBLIX_RULE_BODY(TrafficGate, TrafficGateRuleInfo, ReadGate, WriteGate)
TAMBLIX_RULE_BODY(TrafficPedestrainPriority, TrafficPedestrainPriorityRuleInfo, ReadPedestrainPriority,
                  WritePedestrainPriority)

// ---- parking, jam and road-event rules ----

namespace {

const FieldOf<TrafficAccidentRuleInfo> kAccidentFields[] = {
    RegionField("DetectRegion", &TrafficAccidentRuleInfo::stuDetectRegion, When::Always,
                                         Writes::PointByPoint),
    UIntField("MinDuration", &TrafficAccidentRuleInfo::nMinDuration, When::Present,
                                       Writes::Int),
    IntField("LaneNumber", &TrafficAccidentRuleInfo::nLaneNumber, When::Present),
    FlagField("ZoomEnable", &TrafficAccidentRuleInfo::bZoomEnable, When::Present),
    UIntField("ZoomStayTime", &TrafficAccidentRuleInfo::nZoomStayTime, When::Present,
                                       Writes::Int),
    UIntField("VehicleDelayTime", &TrafficAccidentRuleInfo::nVehicleDelayTime, When::Present,
                                       Writes::Int),
    UIntField("PersonDelayTime", &TrafficAccidentRuleInfo::nPersonDelayTime, When::Present,
                                       Writes::Int),
    UIntField("MaxDelayTime", &TrafficAccidentRuleInfo::nMaxDelayTime, When::Present,
                                       Writes::Int),
    UIntField("VehicleNumberThreshold", &TrafficAccidentRuleInfo::nVehicleNumberThreshold,
                                       When::Present, Writes::Int),
};

void ReadJam(const Json::Value& c, TrafficJamRuleInfo& r) {
  IntIfPresent(c, "JamLineMargin", r.byJamLineMargin);
  UIntIfPresent(c, "Sensitivity", r.bySensitivity);
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  IntIfPresent(c, "Delay", r.nDelay);
  IntIfPresent(c, "Interval", r.nInterval);
  IntIfPresent(c, "ReportTimes", r.nReportTimes);
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  UIntIfPresent(c, "DiscontinuousTimeThreshold", r.nDiscontinuousTimeThreshold);
}
void WriteJam(Json::Value& c, const TrafficJamRuleInfo& r) {
  AsObject(c);
  c["JamLineMargin"] = r.byJamLineMargin;
  c["Sensitivity"] = r.bySensitivity;
  c["LaneNumber"] = r.nLaneNumber;
  c["Delay"] = r.nDelay;
  c["Interval"] = r.nInterval;
  c["ReportTimes"] = r.nReportTimes;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["DiscontinuousTimeThreshold"] = r.nDiscontinuousTimeThreshold;
}

// Lane, delay, allowed time and report count of the parking rules.
template <typename R>
void ReadParkingTimes(const Json::Value& c, R& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  IntIfPresent(c, "Delay", r.nDelay);
  IntIfPresent(c, "ParkingAllowedTime", r.nParkingAllowedTime);
  IntIfPresent(c, "ReportTimes", r.nReportTimes);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
}
template <typename R>
void WriteParkingTimes(Json::Value& c, const R& r) {
  c["TrackEnable"] = r.bTrafficTrackEnable != 0;
  c["Sensitivity"] = r.bySensitivity;
  c["LaneNumber"] = r.nLaneNumber;
  c["Delay"] = r.nDelay;
  c["ParkingAllowedTime"] = r.nParkingAllowedTime;
  c["ReportTimes"] = r.nReportTimes;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
}

void ReadParking(const Json::Value& c, TrafficParkingRuleInfo& r, const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  r.bySensitivity = static_cast<uint8_t>(Int(c, "Sensitivity"));
  UIntIfPresent(c, "ParkingNumThreshold", r.byParkingNumThreshold);
  ReadParkingTimes(c, r);
  r.nControlMoreAlerts = UInt(c, "ControlMoreAlerts");
  r.nReduceUnderreporting = UInt(c, "ReduceUnderreporting");
}
void WriteParking(Json::Value& c, const TrafficParkingRuleInfo& r) {
  AsObject(c);
  WriteParkingTimes(c, r);
  c["ParkingNumThreshold"] = r.byParkingNumThreshold;
  c["ControlMoreAlerts"] = r.nControlMoreAlerts;
  c["ReduceUnderreporting"] = r.nReduceUnderreporting;
}

void ReadParkingSpaceDetection(const Json::Value& c, TrafficParkingSpaceDetectionRuleInfo& r,
                               const RuleCommonInfo& common) {
  r.bTrafficTrackEnable = TrafficTrack(c, common);
  r.bySensitivity = static_cast<uint8_t>(Int(c, "Sensitivity"));
  ReadParkingTimes(c, r);
}
void WriteParkingSpaceDetection(Json::Value& c, const TrafficParkingSpaceDetectionRuleInfo& r) {
  AsObject(c);
  WriteParkingTimes(c, r);
}

const FieldOf<TrafficParkingOnYellowBoxRuleInfo> kYellowBoxFields[] = {
    IntField("LaneNumber", &TrafficParkingOnYellowBoxRuleInfo::nLaneNumber,
                                                When::Present),
    IntField("Interval1", &TrafficParkingOnYellowBoxRuleInfo::nInterval1,
                                                When::Present),
    IntField("Interval2", &TrafficParkingOnYellowBoxRuleInfo::nInterval2,
                                                When::Present),
    IntField("FollowTime", &TrafficParkingOnYellowBoxRuleInfo::nFollowTime,
                                                When::Present),
};

template <typename R>
void ReadSpaceParking(const Json::Value& c, R& r) {
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
  IntIfPresent(c, "Delay", r.nDelay);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  r.nPlateSensitivity = Int(c, "PlateSensitivity");
  r.nNoPlateSensitivity = Int(c, "NoPlateSensitivity");
  r.nLightPlateSensitivity = Int(c, "LightPlateSensitivity");
  r.nLightNoPlateSensitivity = Int(c, "LightNoPlateSensitivity");
}
template <typename R>
void WriteSpaceParking(Json::Value& c, const R& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  c["Delay"] = r.nDelay;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["PlateSensitivity"] = r.nPlateSensitivity;
  c["NoPlateSensitivity"] = r.nNoPlateSensitivity;
  c["LightPlateSensitivity"] = r.nLightPlateSensitivity;
  c["LightNoPlateSensitivity"] = r.nLightNoPlateSensitivity;
}
void ReadSpaceParkingForbid(const Json::Value& c, TrafficParkingSpaceParkingRuleInfo& r) {
  ReadSpaceParking(c, r);
  r.bForbidParkingEnable = Flag(c, "ForbidParkingEnable");
}
void WriteSpaceParkingForbid(Json::Value& c, const TrafficParkingSpaceParkingRuleInfo& r) {
  WriteSpaceParking(c, r);
  c["ForbidParkingEnable"] = r.bForbidParkingEnable != 0;
}

void ReadSpaceOverLine(const Json::Value& c, TrafficParkingSpaceOverLineRuleInfo& r) {
  ReadIfPresent(c, "AllowParkingSpaceParkingSnap", r.bAllowParkingSpaceParkingSnap,
                [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  IntIfPresent(c, "LaneNumber", r.nLaneNumber);
}
void WriteSpaceOverLine(Json::Value& c, const TrafficParkingSpaceOverLineRuleInfo& r) {
  AsObject(c);
  c["AllowParkingSpaceParkingSnap"] = r.bAllowParkingSpaceParkingSnap != 0;
  c["LaneNumber"] = r.nLaneNumber;
}

const FieldOf<TrafficPedestrainRuleInfo> kPedestrainFields[] = {
    IntField("LaneNumber", &TrafficPedestrainRuleInfo::nLaneNumber, When::Present),
    RegionField("DetectRegion", &TrafficPedestrainRuleInfo::stuDetectRegion, When::Always,
                                           Writes::PointByPoint),
    IntField("MinDuration", &TrafficPedestrainRuleInfo::nMinDuration, When::Present),
    UIntField("RepeatAlarmTime", &TrafficPedestrainRuleInfo::nRepeatAlarmTime),
};

const FieldOf<RoadConstructionRuleInfo> kRoadWorkFields[] = {
    RegionField("DetectRegion", &RoadConstructionRuleInfo::stuDetectRegion, When::Always,
                                          Writes::PointByPoint),
    IntField("MinDuration", &RoadConstructionRuleInfo::nMinDuration, When::Present),
    IntField("Sensitivity", &RoadConstructionRuleInfo::nSensitivity, When::Present),
};

void ReadJamForbidInto(const Json::Value& c, TrafficJamForbidIntoRuleInfo& r) {
  r.nLaneNumber = Int(c, "LaneNumber");
  r.nTriggerTime = Int(c, "TriggerTime");
  r.nFollowTime = Int(c, "FollowTime");
  r.nDelayTime = Int(c, "DelayTime");
  int32_t origin = Int(c, "EventOrigin");
  r.emEventOrigin = origin == 0 || origin == 1 ? origin : -1;
  RegionAlways(c, "JamForbidIntoLine", r.stuJamForbidIntoLine);
}
void WriteJamForbidInto(Json::Value& c, const TrafficJamForbidIntoRuleInfo& r) {
  AsObject(c);
  c["LaneNumber"] = r.nLaneNumber;
  c["TriggerTime"] = r.nTriggerTime;
  c["FollowTime"] = r.nFollowTime;
  c["DelayTime"] = r.nDelayTime;
  if (r.emEventOrigin != -1) {
    c["EventOrigin"] = r.emEventOrigin;
  } else {
    LogSetSource("VideoAnalyseConfig", __LINE__, 0);
    LogPrintf("emEventOrigin is unknown!");
  }
  PointsMember(r.stuJamForbidIntoLine, c, "JamForbidIntoLine");
}

const FieldOf<TrafficJamStopOnZebraCrossingRuleInfo> kStopOnZebraFields[] = {
    IntField("LaneNumber", &TrafficJamStopOnZebraCrossingRuleInfo::nLaneNumber),
    IntField("JamStopDelay",
                                                    &TrafficJamStopOnZebraCrossingRuleInfo::nJamStopDelay),
    IntField("SnapInterval",
                                                    &TrafficJamStopOnZebraCrossingRuleInfo::nSnapInterval),
    FlagField(
        "SnapMotorcycle", &TrafficJamStopOnZebraCrossingRuleInfo::bSnapMotorcycle, When::Always, Writes::BoolIs1),
    RegionField("DetectRegion",
                                                       &TrafficJamStopOnZebraCrossingRuleInfo::stuDetectRegion),
};

void ReadNothing(const Json::Value&, LeTrackRuleInfo&) {}

}  // namespace

TAMBLIX_TABLE_BODY(TrafficAccident, TrafficAccidentRuleInfo, kAccidentFields)
TAMBLIX_RULE_BODY(TrafficJam, TrafficJamRuleInfo, ReadJam, WriteJam)
TAMBLIX_TRAFFIC_BODY(TrafficParking, TrafficParkingRuleInfo, ReadParking, WriteParking)
TAMBLIX_TRAFFIC_BODY(TrafficParkingSpaceDetection, TrafficParkingSpaceDetectionRuleInfo, ReadParkingSpaceDetection,
                     WriteParkingSpaceDetection)
TAMBLIX_TABLE_BODY(TrafficParkingOnYellowBox, TrafficParkingOnYellowBoxRuleInfo, kYellowBoxFields)
TAMBLIX_RULE_BODY(TrafficParkingSpaceParking, TrafficParkingSpaceParkingRuleInfo, ReadSpaceParkingForbid,
                  WriteSpaceParkingForbid)
TAMBLIX_RULE_BODY(TrafficParkingSpaceNoParking, TrafficParkingSpaceNoParkingRuleInfo, ReadSpaceParking,
                  WriteSpaceParking)
TAMBLIX_RULE_BODY(TrafficParkingSpaceOverLine, TrafficParkingSpaceOverLineRuleInfo, ReadSpaceOverLine,
                  WriteSpaceOverLine)
TAMBLIX_TABLE_BODY(TrafficPedestrain, TrafficPedestrainRuleInfo, kPedestrainFields)
TAMBLIX_TABLE_BODY(RoadConstruction, RoadConstructionRuleInfo, kRoadWorkFields)
TAMBLIX_RULE_BODY(TrafficJamForbidInto, TrafficJamForbidIntoRuleInfo, ReadJamForbidInto, WriteJamForbidInto)
TAMBLIX_TABLE_BODY(TrafficJamStopOnZebraCrossing, TrafficJamStopOnZebraCrossingRuleInfo, kStopOnZebraFields)

// A tracking rule carries only the common part and writes no "Config".
int ParseLeTrackConfig(const Json::Value& config, void* record, const RuleCommonInfo& c) {
  return ParseRule<LeTrackRuleInfo, ReadNothing>(config, record, c);
}
int PackLeTrackRule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record,
                    int32_t packLinkage) {
  if (record == nullptr) return 0;
  static_assert(alignof(LeTrackRuleInfo) <= alignof(int32_t), "used in place in a rule buffer");
  PackRuleCommon(code, info, AsObject(rule), *static_cast<const LeTrackRuleInfo*>(record), packLinkage);
  return 1;
}

// ---- city parking, congestion and road-event detection rules ----

namespace {

void ReadRegion32(const Json::Value& c, Region32Info& region) {
  const Json::Value& v = JsonMember(c, "DetectRegion");
  ParsePointList(v, Clamp(ElementCount(v), 32), region.stuPoints, &region.nPointNum);
}
// The whole region the record holds goes back out, so a reply reads back as it came.
void WriteRegion32(const Region32Info& region, Json::Value& c) {
  PackPointList(region.stuPoints, Clamp(static_cast<uint32_t>(region.nPointNum), 32), c["DetectRegion"]);
}

void ReadCongestion(const Json::Value& c, CongestionDetectionRuleInfo& r) {
  ReadRegion32(c, r.stuDetectRegion);
  r.bCongestionAlarmEnable = Flag(c, "CongestionAlarmEnable");
  r.bQueueAlarmEnable = Flag(c, "QueueAlarmEnable");
  r.nCongestionThreshold = UInt(c, "CongestionThreshold");
  r.nQueueLengthThreshold = UInt(c, "QueueLengthThreshold");
  r.nCongestionDuration = UInt(c, "CongestionDuration");
  r.nAlarmInterval = UInt(c, "AlarmInterval");
}
void WriteCongestion(Json::Value& c, const CongestionDetectionRuleInfo& r) {
  AsObject(c);
  WriteRegion32(r.stuDetectRegion, c);
  c["CongestionAlarmEnable"] = r.bCongestionAlarmEnable == 1;
  c["QueueAlarmEnable"] = r.bQueueAlarmEnable == 1;
  c["CongestionThreshold"] = r.nCongestionThreshold;
  c["QueueLengthThreshold"] = r.nQueueLengthThreshold;
  c["CongestionDuration"] = r.nCongestionDuration;
  c["AlarmInterval"] = r.nAlarmInterval;
}

void ReadVehicleLimit(const Json::Value& c, VehicleLimitDetectionRuleInfo& r) {
  ReadRegion32(c, r.stuDetectRegion);
  r.bLimitAlarmEnable = Flag(c, "LimitAlarmEnable");
  r.nVehicleThreshold = UInt(c, "VehicleThreshold");
  r.nAlarmInterval = UInt(c, "AlarmInterval");
}
void WriteVehicleLimit(Json::Value& c, const VehicleLimitDetectionRuleInfo& r) {
  AsObject(c);
  WriteRegion32(r.stuDetectRegion, c);
  c["LimitAlarmEnable"] = r.bLimitAlarmEnable == 1;
  c["VehicleThreshold"] = r.nVehicleThreshold;
  c["AlarmInterval"] = r.nAlarmInterval;
}

const FieldOf<AirportVehicleDetectRuleInfo> kAirportFields[] = {
    RegionField("DetectRegion", &AirportVehicleDetectRuleInfo::stuDetectRegion),
};

const FieldOf<TrafficRoadBlockRuleInfo> kRoadBlockFields[] = {
    RegionField("DetectRegion", &TrafficRoadBlockRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &TrafficRoadBlockRuleInfo::nMinDuration, When::Always,
                                        Writes::Int),
    IntField("Sensitivity", &TrafficRoadBlockRuleInfo::nSensitivity),
    UIntField("LaneNumber", &TrafficRoadBlockRuleInfo::nLaneNumber),
    FlagField("ZoomEnable", &TrafficRoadBlockRuleInfo::bZoomEnable),
    UIntField("RepeatAlarmTime", &TrafficRoadBlockRuleInfo::nRepeatAlarmTime),
};

const FieldOf<TrafficNonmotorDetectRuleInfo> kNonmotorDetectFields[] = {
    RegionField("DetectRegion", &TrafficNonmotorDetectRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &TrafficNonmotorDetectRuleInfo::nMinDuration,
                                             When::Present),
    UIntField("Sensitivity", &TrafficNonmotorDetectRuleInfo::nSensitivity, When::Present,
                                             Writes::Int),
};

template <typename R>
void ReadEntrying(const Json::Value& c, R& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = UInt(c, "MinDuration");
  r.nReportInterval = UInt(c, "ReportInterval");
  r.nSensitivity = Int(c, "Sensitivity");
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
template <typename R>
void WriteEntrying(Json::Value& c, const R& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
  if (r.bSizeFilter) PackSizeFilter(&r.stuSizeFilter, c["SizeFilter"], 1);
}

const FieldOf<CityMotorParkingRuleInfo> kCityMotorFields[] = {
    RegionField("DetectRegion", &CityMotorParkingRuleInfo::stuDetectRegion),
    IntField("MinDuration", &CityMotorParkingRuleInfo::nMinDuration),
    IntField("TrackDuration", &CityMotorParkingRuleInfo::nTrackDuration),
    UIntField("Sensitivity", &CityMotorParkingRuleInfo::nSensitivity, When::Always,
                                        Writes::Int),
};
const FieldOf<CityNonMotorParkingRuleInfo> kCityNonMotorFields[] = {
    RegionField("DetectRegion", &CityNonMotorParkingRuleInfo::stuDetectRegion),
    IntField("AlarmNum", &CityNonMotorParkingRuleInfo::nAlarmNum),
    IntField("MinDuration", &CityNonMotorParkingRuleInfo::nMinDuration),
    IntField("TrackDuration", &CityNonMotorParkingRuleInfo::nTrackDuration),
    UIntField("Sensitivity", &CityNonMotorParkingRuleInfo::nSensitivity, When::Always,
                                           Writes::Int),
};

}  // namespace

TAMBLIX_RULE_BODY(CongestionDetection, CongestionDetectionRuleInfo, ReadCongestion, WriteCongestion)
TAMBLIX_RULE_BODY(VehicleLimitDetection, VehicleLimitDetectionRuleInfo, ReadVehicleLimit, WriteVehicleLimit)
TAMBLIX_TABLE_BODY(AirportVehicleDetect, AirportVehicleDetectRuleInfo, kAirportFields)
TAMBLIX_TABLE_BODY(TrafficRoadBlock, TrafficRoadBlockRuleInfo, kRoadBlockFields)
TAMBLIX_TABLE_BODY(TrafficNonmotorDetect, TrafficNonmotorDetectRuleInfo, kNonmotorDetectFields)
TAMBLIX_RULE_BODY(FireLaneDetection, FireLaneDetectionRuleInfo, ReadEntrying<FireLaneDetectionRuleInfo>,
                  WriteEntrying<FireLaneDetectionRuleInfo>)
TAMBLIX_RULE_BODY(NonMotorEntrying, NonMotorEntryingRuleInfo, ReadEntrying<NonMotorEntryingRuleInfo>,
                  WriteEntrying<NonMotorEntryingRuleInfo>)
TAMBLIX_TABLE_BODY(CityMotorParking, CityMotorParkingRuleInfo, kCityMotorFields)
TAMBLIX_TABLE_BODY(CityNonMotorParking, CityNonMotorParkingRuleInfo, kCityNonMotorFields)

// ---- counting, flow and crowd rules ----

namespace {

const char* const kNumberStatTypes[] = {"Region", "Entrance", ""};

const FieldOf<FlowStatRuleInfo> kFlowStatFields[] = {
    RegionField("DetectLine", &FlowStatRuleInfo::stuDetectLine, When::Always, Writes::PointByPoint),
    IntField("Period", &FlowStatRuleInfo::nPeriod, When::Present),
    IntField("UpperLimit", &FlowStatRuleInfo::nUpperLimit, When::Present),
};

void ReadNumberStat(const Json::Value& c, NumberStatRuleInfo& r, const RuleCommonInfo& common) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "ReportInterval", r.nReportInterval);
  IntIfPresent(c, "UpperLimit", r.nUpperLimit);
  IntIfPresent(c, "RecordInterval", r.nRecordInterval);
  EnumNoCaseIfPresent(c, "Type", kNumberStatTypes, r.emType);
  if (Present(JsonMember(c, "Direction"))) ReadLine(JsonMember(c, "Direction"), r.stuDirection);
  IntIfPresent(c, "EnterThreshold", r.nEnterThreshold);
  IntIfPresent(c, "ExitThreshold", r.nExitThreshold);
  IntIfPresent(c, "InsideThreshold", r.nInsideThreshold);
  ReadRemoteRuleLinkage(r.stuRemoteLinkage, common);
  r.nPlanId = UInt(c, "PlanId");
  UIntIfPresent(c, "StayMinDuration", r.nStayMinDuration);
  UIntIfPresent(c, "AreaID", r.nAreaID);
  RegionIfPresent(c, "DetectLine", r.stuDetectLine);
}
void WriteNumberStat(Json::Value& c, const NumberStatRuleInfo& r) {
  AsObject(c);
  c["UpperLimit"] = r.nUpperLimit;
  c["ReportInterval"] = r.nReportInterval;
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["Type"] = EnumTextFromIndex(r.emType, kNumberStatTypes, false);
  c["Direction"] = Line(r.stuDirection);
  c["RecordInterval"] = r.nRecordInterval;
  c["EnterThreshold"] = r.nEnterThreshold;
  c["ExitThreshold"] = r.nExitThreshold;
  c["InsideThreshold"] = r.nInsideThreshold;
  if (r.nPlanId != 0) c["PlanId"] = r.nPlanId;
  c["AreaID"] = r.nAreaID;
  PointsMember(r.stuDetectLine, c, "DetectLine");
  if (r.nStayMinDuration >= 1 && r.nStayMinDuration <= 1800) c["StayMinDuration"] = r.nStayMinDuration;
}

void ReadDensity(const Json::Value& c, DensityDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  IntIfPresent(c, "Unit", r.byUnit);
  IntIfPresent(c, "MinAlarmDensity", r.byMinAlarmDensity);
  IntIfPresent(c, "MinDuration", r.nMinDuration);  // written by the packer, so read back too
}
void WriteDensity(Json::Value& c, const DensityDetectionRuleInfo& r) {
  AsObject(c);
  c["Unit"] = r.byUnit;
  c["Sensitivity"] = r.bySensitivity;
  c["MinAlarmDensity"] = r.byMinAlarmDensity;
  c["MinDuration"] = r.nMinDuration;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
}

void ReadQueue(const Json::Value& c, QueueDetectionRuleInfo& r) {
  IntIfPresent(c, "OccupyLineMargin", r.nOccupyLineMargin);
  IntIfPresent(c, "TriggerTime", r.nTriggerTime);
  const Json::Value& line = JsonMember(c, "DetectLine");
  if (ElementCount(line) == 2) ReadLine(line, r.stuDetectLine);
  const Json::Value& region = JsonMember(c, "DetectRegion");
  if (region.isArray() || region.isNull()) {
    r.stuDetectRegion.nPointNum = static_cast<int32_t>(Clamp(ElementCount(region), 20));
    for (int32_t i = 0; i < r.stuDetectRegion.nPointNum; ++i) {
      r.stuDetectRegion.stuPoints[i].x = LenientInt(JsonItem(JsonItem(region, i), 0));
      r.stuDetectRegion.stuPoints[i].y = LenientInt(JsonItem(JsonItem(region, i), 1));
    }
  }
  IntIfPresent(c, "Threshold", r.nThreshold);
  IntIfPresent(c, "DetectType", r.nDetectType);
  IntIfPresent(c, "PlanId", r.nPlanId);
  IntIfPresent(c, "AreaID", r.nAreaID);
  ReadIfPresent(c, "StayDetectEnable", r.bStayDetectEnable, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  IntIfPresent(c, "StayMinDuration", r.nStayMinDuration);
  ReadIfPresent(c, "ManNumAlarmEnable", r.bManNumAlarmEnable, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
}
void WriteQueue(Json::Value& c, const QueueDetectionRuleInfo& r) {
  AsObject(c);
  c["DetectLine"] = Line(r.stuDetectLine);
  c["OccupyLineMargin"] = r.nOccupyLineMargin;
  c["TriggerTime"] = r.nTriggerTime;
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["Threshold"] = r.nThreshold;
  c["DetectType"] = r.nDetectType;
  c["PlanId"] = r.nPlanId;
  c["AreaID"] = r.nAreaID;
  c["StayDetectEnable"] = r.bStayDetectEnable != 0;
  c["StayMinDuration"] = r.nStayMinDuration;
  c["ManNumAlarmEnable"] = r.bManNumAlarmEnable != 0;
}

void ReadHeatMap(const Json::Value& c, HeatMapRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  r.nPlanId = UInt(c, "PlanId");
}
void WriteHeatMap(Json::Value& c, const HeatMapRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  if (r.nPlanId != 0) c["PlanId"] = r.nPlanId;
}

void ReadCrowd(const Json::Value& c, CrowdDetectionRuleInfo& r) {
  r.bGeneralAlarmEnable = Flag(c, "GeneralAlarmEnable");
  r.nCrowdDensity = UInt(c, "CrowdDensity");
  r.bRegionAlarmEnable = Flag(c, "RegionAlarmEnable");
  const Json::Value& regions = JsonMember(c, "PeopleStatRegions");
  r.nPeopleStatRegionCount = static_cast<int32_t>(Clamp(ElementCount(regions), 8));
  for (int32_t i = 0; i < r.nPeopleStatRegionCount; ++i) {
    const Json::Value& e = JsonItem(regions, i);
    CrowdStatRegionInfo& region = r.stuPeopleStatRegions[i];
    const Json::Value& points = JsonMember(e, "Region");
    region.nPointCount = static_cast<int32_t>(Clamp(ElementCount(points), 20));
    for (int32_t j = 0; j < region.nPointCount; ++j) {
      region.stuPoints[j].x = LenientInt(JsonItem(JsonItem(points, j), 0));
      region.stuPoints[j].y = LenientInt(JsonItem(JsonItem(points, j), 1));
    }
    region.nPeopleNumLimit = LenientUInt(JsonMember(e, "PeopleNumLimit"));
    GetJsonString(JsonMember(e, "Name"), region.szName, sizeof region.szName, true);
    region.nMinDuration = LenientUInt(JsonMember(e, "MinDuration"));
    region.nReportInterval = LenientUInt(JsonMember(e, "ReportInterval"));
    region.nSensitivity = LenientUInt(JsonMember(e, "Sensitivity"));
  }
  r.bSlaveTrackEnable = Flag(c, "SlaveTrackEnable");
  r.nMinDuration = UInt(c, "MinDuration");
  r.nReportInterval = UInt(c, "ReportInterval");
  r.nSensitivity = UInt(c, "Sensitivity");
}
void WriteCrowd(Json::Value& c, const CrowdDetectionRuleInfo& r) {
  AsObject(c);
  c["GeneralAlarmEnable"] = r.bGeneralAlarmEnable != 0;
  c["CrowdDensity"] = r.nCrowdDensity;
  c["RegionAlarmEnable"] = r.bRegionAlarmEnable != 0;
  uint32_t n = Clamp(r.nPeopleStatRegionCount, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const CrowdStatRegionInfo& region = r.stuPeopleStatRegions[i];
    Json::Value& e = AsArray(c["PeopleStatRegions"])[i];
    uint32_t points = Clamp(static_cast<uint32_t>(region.nPointCount), 20);
    if (points > 0) PackPointList(region.stuPoints, points, e["Region"]);
    e["PeopleNumLimit"] = region.nPeopleNumLimit;
    SetJsonString(e["Name"], FieldText(region.szName).c_str(), true);
    e["MinDuration"] = region.nMinDuration;
    e["ReportInterval"] = region.nReportInterval;
    e["Sensitivity"] = region.nSensitivity;
  }
  c["SlaveTrackEnable"] = r.bSlaveTrackEnable != 0;
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
}

template <typename R>
void ReadFlowBusiness(const Json::Value& c, R& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = Int(c, "MinDuration");
  r.nTrackDuration = Int(c, "TrackDuration");
  r.nSensitivity = Int(c, "Sensitivity");
}
template <typename R>
void WriteFlowBusiness(Json::Value& c, const R& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["Sensitivity"] = r.nSensitivity;
  c["MinDuration"] = r.nMinDuration;
  c["TrackDuration"] = r.nTrackDuration;
}
void ReadShopPresence(const Json::Value& c, ShopPresenceRuleInfo& r) {
  ReadFlowBusiness(c, r);
  GetJsonString(JsonMember(c, "ShopAddress"), r.szShopAddress, sizeof r.szShopAddress, true);
}
void WriteShopPresence(Json::Value& c, const ShopPresenceRuleInfo& r) {
  WriteFlowBusiness(c, r);
  SetJsonString(c["ShopAddress"], FieldText(r.szShopAddress).c_str(), true);
}

const FieldOf<StayAloneDetectionRuleInfo> kStayAloneFields[] = {
    RegionField("DetectRegion", &StayAloneDetectionRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &StayAloneDetectionRuleInfo::nMinDuration),
    UIntField("ReportInterval", &StayAloneDetectionRuleInfo::nReportInterval),
    SizeFilterField(&StayAloneDetectionRuleInfo::bSizeFilter,
                                                &StayAloneDetectionRuleInfo::stuSizeFilter),
};

const FieldOf<ActivityAnalyseRuleInfo> kActivityFields[] = {
    RegionField("DetectRegion", &ActivityAnalyseRuleInfo::stuDetectRegion),
};

}  // namespace

TAMBLIX_TABLE_BODY(FlowStat, FlowStatRuleInfo, kFlowStatFields)
TAMBLIX_RULE_BODY(DensityDetection, DensityDetectionRuleInfo, ReadDensity, WriteDensity)
TAMBLIX_RULE_BODY(QueueDetection, QueueDetectionRuleInfo, ReadQueue, WriteQueue)
TAMBLIX_RULE_BODY(HeatMap, HeatMapRuleInfo, ReadHeatMap, WriteHeatMap)
TAMBLIX_RULE_BODY(CrowdDetection, CrowdDetectionRuleInfo, ReadCrowd, WriteCrowd)
TAMBLIX_RULE_BODY(FlowBusiness, FlowBusinessRuleInfo, ReadFlowBusiness<FlowBusinessRuleInfo>,
                  WriteFlowBusiness<FlowBusinessRuleInfo>)
TAMBLIX_RULE_BODY(ShopPresence, ShopPresenceRuleInfo, ReadShopPresence, WriteShopPresence)
TAMBLIX_TABLE_BODY(StayAloneDetection, StayAloneDetectionRuleInfo, kStayAloneFields)
TAMBLIX_TABLE_BODY(ActivityAnalyse, ActivityAnalyseRuleInfo, kActivityFields)

int ParseNumberStatConfig(const Json::Value& config, void* record, const RuleCommonInfo& c) {
  return ParseRuleWithCommon<NumberStatRuleInfo, ReadNumberStat>(config, record, c);
}
// Counting rules also carry the remote linkage.
int PackNumberStatRule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record,
                       int32_t packLinkage) {
  if (PackRule<NumberStatRuleInfo, WriteNumberStat>(code, info, rule, record, packLinkage) == 0) return 0;
  if (packLinkage)
    PackLinkage(static_cast<const NumberStatRuleInfo*>(record)->stuRemoteLinkage, rule, "RemoteEventHandler");
  static_assert(alignof(NumberStatRuleInfo) <= alignof(int32_t), "used in place in a rule buffer");
  return 1;
}

// ---- stereo and people-height rules ----

namespace {

const char* const kStereoFightActions[] = {"", "DrasticMotion", "SingleFight", "MultiFight"};
const char* const kTicketEvadeActions[] = {"", "Follow", "Squat", "Climb"};

template <typename T>
void IntIfBool(const Json::Value& config, const char* name, T& field) {
  const Json::Value& v = JsonMember(config, name);
  if (v.isBool()) field = v.asBool() ? 1 : 0;
}

const FieldOf<ManStandDetectionRuleInfo> kManStandFields[] = {
    RegionField("DetectLine", &ManStandDetectionRuleInfo::stuDetectLine, When::Present, Writes::PointByPoint),
    RegionField("DetectRegion", &ManStandDetectionRuleInfo::stuDetectRegion, When::Always, Writes::PointByPoint),
    IntField("Threshold", &ManStandDetectionRuleInfo::nThreshold, When::Present),
    IntField("DetectType", &ManStandDetectionRuleInfo::nDetectType, When::Present),
    IntField("Sensitivity", &ManStandDetectionRuleInfo::nSensitivity, When::Present),
    IntField("MaxHeight", &ManStandDetectionRuleInfo::nMaxHeight, When::Present),
    IntField("MinHeight", &ManStandDetectionRuleInfo::nMinHeight, When::Present),
    IntField("MinDuration", &ManStandDetectionRuleInfo::nMinDuration, When::Present, Writes::UInt),
    IntField("ReportInterval", &ManStandDetectionRuleInfo::nReportInterval, When::Present, Writes::UInt),
};

void ReadManNum(const Json::Value& c, ManNumDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  IntIfInteger(c, "Threshold", r.nThreshold);
  IntIfInteger(c, "DetectType", r.nDetectType);
  IntIfInteger(c, "Sensitivity", r.nSensitivity);
  IntIfInteger(c, "MaxHeight", r.nMaxHeight);
  IntIfInteger(c, "MinHeight", r.nMinHeight);
  IntIfBool(c, "StayDetectEnable", r.bStayDetectEnable);
  IntIfInteger(c, "StayMinDuration", r.nStayMinDuration);
  IntIfBool(c, "ManNumAlarmEnable", r.bManNumAlarmEnable);
  r.nAreaID = UInt(c, "AreaID");
  r.nPlanId = UInt(c, "PlanId");
}
void WriteManNum(Json::Value& c, const ManNumDetectionRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["Threshold"] = r.nThreshold;
  c["DetectType"] = r.nDetectType;
  c["Sensitivity"] = r.nSensitivity;
  c["MaxHeight"] = r.nMaxHeight;
  c["MinHeight"] = r.nMinHeight;
  c["StayDetectEnable"] = r.bStayDetectEnable != 0;
  if (r.bStayDetectEnable == 1) c["StayMinDuration"] = r.nStayMinDuration;
  c["ManNumAlarmEnable"] = r.bManNumAlarmEnable != 0;
  c["AreaID"] = r.nAreaID;
  c["PlanId"] = r.nPlanId;
}

void ReadStereoNumber(const Json::Value& c, StereoNumberStatRuleInfo& r) {
  RegionIfPresent(c, "DetectLine", r.stuDetectLine);
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  r.nSensitivity = Int(c, "Sensitivity");
  r.nMaxHeight = Int(c, "MaxHeight");
  r.nMinHeight = Int(c, "MinHeight");
  r.nEnterThreshold = Int(c, "EnterThreshold");
  r.nExitThreshold = Int(c, "ExitThreshold");
  r.nInsideThreshold = Int(c, "InsideThreshold");
  const Json::Value& direction = JsonMember(c, "Direction");
  if (Present(direction)) GetJsonString(direction, r.szDirection, sizeof r.szDirection, true);
}
void WriteStereoNumber(Json::Value& c, const StereoNumberStatRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectLine, c, "DetectLine");
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["Sensitivity"] = r.nSensitivity;
  c["MaxHeight"] = r.nMaxHeight;
  c["MinHeight"] = r.nMinHeight;
  c["EnterThreshold"] = r.nEnterThreshold;
  c["ExitThreshold"] = r.nExitThreshold;
  c["InsideThreshold"] = r.nInsideThreshold;
  SetJsonString(c["Direction"], FieldText(r.szDirection).c_str(), true);
}

void ReadStereoFight(const Json::Value& c, StereoFightDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  r.nSensitivity = Int(c, "Sensitivity");
  r.nMaxHeight = Int(c, "MaxHeight");
  r.nMinHeight = Int(c, "MinHeight");
  r.emActionType = EnumIndexFromJson(JsonMember(c, "ActionType"), kStereoFightActions, true);
}
void WriteStereoFight(Json::Value& c, const StereoFightDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["Sensitivity"] = r.nSensitivity;
  c["MaxHeight"] = r.nMaxHeight;
  c["MinHeight"] = r.nMinHeight;
  if (r.emActionType != 0) c["ActionType"] = EnumTextFromIndex(r.emActionType, kStereoFightActions, true);
}

const FieldOf<StereoFallDetectionRuleInfo> kStereoFallFields[] = {
    RegionField("DetectRegion", &StereoFallDetectionRuleInfo::stuDetectRegion,
                                             When::Present),
    IntField("MinDuration", &StereoFallDetectionRuleInfo::nMinDuration),
    IntField("ReportInterval", &StereoFallDetectionRuleInfo::nReportInterval),
    IntField("Sensitivity", &StereoFallDetectionRuleInfo::nSensitivity),
    IntField("MaxHeight", &StereoFallDetectionRuleInfo::nMaxHeight),
    IntField("MinHeight", &StereoFallDetectionRuleInfo::nMinHeight),
};

template <const char* const* Key>
void ReadStereoDistance(const Json::Value& c, StereoDistanceDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = Int(c, "MinDuration");
  r.nReportInterval = Int(c, "ReportInterval");
  r.nSensitivity = Int(c, "Sensitivity");
  r.nMinHeight = Int(c, "MinHeight");
  r.nMaxHeight = Int(c, "MaxHeight");
  r.nDetectType = Int(c, "DetectType");
  r.nDistanceOrThreshold = Int(c, *Key);
}
template <const char* const* Key>
void WriteStereoDistance(Json::Value& c, const StereoDistanceDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
  c["MinHeight"] = r.nMinHeight;
  c["MaxHeight"] = r.nMaxHeight;
  c["DetectType"] = r.nDetectType;
  c[*Key] = r.nDistanceOrThreshold;
}
const char* const kDistanceKey = "Distance";
const char* const kThresholdKey = "Threshold";

template <typename R>
void ReadStereoPram(const Json::Value& c, R& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMaxHeight = Int(c, "MaxHeight");
  r.nMinHeight = Int(c, "MinHeight");
  r.nMinDuration = UInt(c, "MinDuration");
  r.nReportInterval = UInt(c, "ReportInterval");
  r.nSensitivity = UInt(c, "Sensitivity");
}
template <typename R>
void WriteStereoPram(Json::Value& c, const R& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MaxHeight"] = r.nMaxHeight;
  c["MinHeight"] = r.nMinHeight;
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
}
void ReadTicketEvade(const Json::Value& c, StereoTicketEvadeDetectionRuleInfo& r) {
  ReadStereoPram(c, r);
  const Json::Value& actions = JsonMember(c, "ActionType");
  r.nActionTypeCount = static_cast<int32_t>(Clamp(ElementCount(actions), 8));
  for (int32_t i = 0; i < r.nActionTypeCount; ++i)
    r.emActionTypes[i] = EnumIndexFromJson(JsonItem(actions, i), kTicketEvadeActions, true);
}
void WriteTicketEvade(Json::Value& c, const StereoTicketEvadeDetectionRuleInfo& r) {
  WriteStereoPram(c, r);
  uint32_t n = Clamp(r.nActionTypeCount, 8);
  for (uint32_t i = 0; i < n; ++i)
    AsArray(c["ActionType"])[i] = EnumTextFromIndex(r.emActionTypes[i], kTicketEvadeActions, true);
}

}  // namespace

TAMBLIX_TABLE_BODY(ManStandDetection, ManStandDetectionRuleInfo, kManStandFields)
TAMBLIX_RULE_BODY(ManNumDetection, ManNumDetectionRuleInfo, ReadManNum, WriteManNum)
TAMBLIX_RULE_BODY(StereoNumberStat, StereoNumberStatRuleInfo, ReadStereoNumber, WriteStereoNumber)
TAMBLIX_RULE_BODY(StereoFightDetection, StereoFightDetectionRuleInfo, ReadStereoFight, WriteStereoFight)
TAMBLIX_TABLE_BODY(StereoFallDetection, StereoFallDetectionRuleInfo, kStereoFallFields)
TAMBLIX_RULE_BODY(StereoDistanceDetection, StereoDistanceDetectionRuleInfo, ReadStereoDistance<&kDistanceKey>,
                  WriteStereoDistance<&kDistanceKey>)
TAMBLIX_RULE_BODY(StereoManNumDetection, StereoDistanceDetectionRuleInfo, ReadStereoDistance<&kThresholdKey>,
                  WriteStereoDistance<&kThresholdKey>)
TAMBLIX_RULE_BODY(StereoPramDetection, StereoPramDetectionRuleInfo, ReadStereoPram<StereoPramDetectionRuleInfo>,
                  WriteStereoPram<StereoPramDetectionRuleInfo>)
TAMBLIX_RULE_BODY(StereoTicketEvadeDetection, StereoTicketEvadeDetectionRuleInfo, ReadTicketEvade, WriteTicketEvade)

// ---- vehicle, non-motor and object rules ----

namespace {

const char* const kNonMotorFeatures[] = {"Helmet",   "NumOfCycling",   "NonMotorColor",  "Sex",        "Age",
                                         "Hat",      "Bag",            "CarrierBag",     "Umbrella",   "UpperBodyColor",
                                         "LowerBodyColor", "UpClothes", "DownClothes",   "Category"};

const FieldOf<VehicleAnalyseRuleInfo> kVehicleAnalyseFields[] = {
    RegionField("DetectRegion", &VehicleAnalyseRuleInfo::stuDetectRegion, When::Present),
    SizeFilterField(&VehicleAnalyseRuleInfo::bSizeFilter,
                                            &VehicleAnalyseRuleInfo::stuSizeFilter),
};

void ReadNonMotor(const Json::Value& c, NonMotorDetectRuleInfo& r) {
  const Json::Value& list = JsonMember(c, "FeatureList");
  if (!Present(list)) return;
  r.nFeatureListCount = static_cast<int32_t>(Clamp(ElementCount(list), 32));
  for (int32_t i = 0; i < r.nFeatureListCount; ++i) {
    int code = EnumIndexFromJson(JsonItem(list, i), kNonMotorFeatures, false);
    r.emFeatureList[i] = code < 14 ? code : 0;
  }
}
void WriteNonMotor(Json::Value& c, const NonMotorDetectRuleInfo& r) {
  AsObject(c);
  uint32_t n = Clamp(r.nFeatureListCount, 32);
  for (uint32_t i = 0; i < n; ++i)
    if (r.emFeatureList[i] >= 0 && r.emFeatureList[i] <= 13)
      AsArray(c["FeatureList"])[i] = kNonMotorFeatures[r.emFeatureList[i]];
}

const FieldOf<VehicleDetectRuleInfo> kVehicleDetectFields[] = {
    UIntField("SnapThreshold", &VehicleDetectRuleInfo::nSnapThreshold, When::Present,
                                     Writes::Int),
};

void ReadAnything(const Json::Value& c, AnythingDetectRuleInfo& r) {
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  r.nSensitivity = Int(c, "Sensitivity");
  r.bSnapObjRectEnable = Int(c, "snapObjRectEnable") != 0 ? 1 : 0;
}
void WriteAnything(Json::Value& c, const AnythingDetectRuleInfo& r) {
  AsObject(c);
  if (r.bSizeFilter) PackSizeFilter(&r.stuSizeFilter, c["SizeFilter"], 1);
  c["Sensitivity"] = r.nSensitivity;
  c["snapObjRectEnable"] = r.bSnapObjRectEnable == 1 ? 1 : 0;
}

}  // namespace

TAMBLIX_TABLE_BODY(VehicleAnalyse, VehicleAnalyseRuleInfo, kVehicleAnalyseFields)
TAMBLIX_RULE_BODY(NonMotorDetect, NonMotorDetectRuleInfo, ReadNonMotor, WriteNonMotor)
TAMBLIX_TABLE_BODY(VehicleDetect, VehicleDetectRuleInfo, kVehicleDetectFields)
TAMBLIX_RULE_BODY(AnythingDetect, AnythingDetectRuleInfo, ReadAnything, WriteAnything)

// ---- spill, animal, breeding and temperature rules ----

namespace {

const char* const kSpillDirections[] = {"", "LeftToRight", "RightToLeft", "Both"};
const char* const kAnimalScenes[] = {"", "AnimalScene", "BirdScene"};

void ReadSpill(const Json::Value& c, SpilledMaterialDetectionRuleInfo& r) {
  RegionAlways(c, "DetectLine", r.stuDetectLine);
  r.emDirection = EnumIndexFromJson(JsonMember(c, "Direction"), kSpillDirections, true);
  ParseSizeFilter(JsonMember(c, "SizeFilter"), &r.stuSizeFilter);
}
// A direction of 0 leaves "Direction" out; the rule is still written.
void WriteSpill(Json::Value& c, const SpilledMaterialDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectLine, c, "DetectLine");
  if (r.emDirection != 0) c["Direction"] = EnumTextFromIndex(r.emDirection, kSpillDirections, true);
  PackSizeFilter(&r.stuSizeFilter, c["SizeFilter"], 1);
}

void ReadAnimal(const Json::Value& c, AnimalDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nReportInterval = UInt(c, "ReportInterval");
  r.emDetectionSceneType = EnumIndexFromJson(JsonMember(c, "DetectionSceneType"), kAnimalScenes, true);
}
void WriteAnimal(Json::Value& c, const AnimalDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["ReportInterval"] = static_cast<int32_t>(r.nReportInterval);
  c["DetectionSceneType"] = EnumTextFromIndex(r.emDetectionSceneType, kAnimalScenes, true);
}

void ReadBreed(const Json::Value& c, BreedDetectionRuleInfo& r) {
  const Json::Value& regions = JsonMember(c, "DetectRegion");
  r.nDetectRegionCount = static_cast<int32_t>(Clamp(ElementCount(regions), 8));
  for (int32_t i = 0; i < r.nDetectRegionCount; ++i) {
    const Json::Value& points = JsonItem(regions, i);
    ParsePointList(points, Clamp(ElementCount(points), 20), r.stuDetectRegions[i].stuPoints,
                   &r.stuDetectRegions[i].nPointNum);
  }
  r.nSensitivity = UInt(c, "Sensitivity");
  r.nMinDuration = UInt(c, "MinDuration");
  r.fCameraHeight = static_cast<float>(LenientDouble(JsonMember(c, "CameraHeight")));
  r.fHeightMultiple = static_cast<float>(LenientDouble(JsonMember(c, "HeightMultiple")));
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteBreed(Json::Value& c, const BreedDetectionRuleInfo& r) {
  AsObject(c);
  c["Sensitivity"] = r.nSensitivity;
  c["MinDuration"] = r.nMinDuration;
  c["CameraHeight"] = static_cast<double>(r.fCameraHeight);
  c["HeightMultiple"] = static_cast<double>(r.fHeightMultiple);
  uint32_t n = Clamp(r.nDetectRegionCount, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const BreedRegionInfo& region = r.stuDetectRegions[i];
    PackPointList(region.stuPoints, Clamp(static_cast<uint32_t>(region.nPointNum), 20), AsArray(c["DetectRegion"])[i]);
  }
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

const FieldOf<PigTempDetectionRuleInfo> kPigTempFields[] = {
    UIntField("Sensitivity", &PigTempDetectionRuleInfo::nSensitivity),
    UIntField("MaxTempNum", &PigTempDetectionRuleInfo::nMaxTempNum),
    RegionField("DetectRegion", &PigTempDetectionRuleInfo::stuDetectRegion, When::Present),
    SizeFilterField(&PigTempDetectionRuleInfo::bSizeFilter,
                                              &PigTempDetectionRuleInfo::stuSizeFilter),
};

void ReadAnatomyTemp(const Json::Value& c, AnatomyTempDetectRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.bHighEnable = Flag(c, "HighEnable");
  r.bLowEnable = Flag(c, "LowEnable");
  r.nHighThresholdTemp = Int(c, "HighThresholdTemp");
  r.nLowThresholdTemp = Int(c, "LowThresholdTemp");
  r.bIsAutoStudy = Flag(c, "IsAutoStudy");
  r.nHighAutoOffset = Int(c, "HighAutoOffset");
  r.nLowAutoOffset = Int(c, "LowAutoOffset");
  r.nSensitivity = Int(c, "Sensitivity");
  r.bSizeFilter = 0;
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  r.bIsCaptureNormal = Flag(c, "IsCaptureNormal");
  r.nTempPickTime = LenientInt(JsonMember(JsonMember(c, "HumanTempParam"), "TempPickTime"));
}
void WriteAnatomyTemp(Json::Value& c, const AnatomyTempDetectRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["HighEnable"] = r.bHighEnable != 0;
  c["LowEnable"] = r.bLowEnable != 0;
  c["HighThresholdTemp"] = r.nHighThresholdTemp;
  c["LowThresholdTemp"] = r.nLowThresholdTemp;
  c["IsAutoStudy"] = r.bIsAutoStudy != 0;
  c["HighAutoOffset"] = r.nHighAutoOffset;
  c["LowAutoOffset"] = r.nLowAutoOffset;
  c["Sensitivity"] = r.nSensitivity;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  c["IsCaptureNormal"] = r.bIsCaptureNormal != 0;
  c["HumanTempParam"]["TempPickTime"] = r.nTempPickTime;
}

}  // namespace

TAMBLIX_RULE_BODY(SpilledMaterialDetection, SpilledMaterialDetectionRuleInfo, ReadSpill, WriteSpill)
TAMBLIX_RULE_BODY(AnimalDetection, AnimalDetectionRuleInfo, ReadAnimal, WriteAnimal)
TAMBLIX_RULE_BODY(BreedDetection, BreedDetectionRuleInfo, ReadBreed, WriteBreed)
TAMBLIX_TABLE_BODY(PigTempDetection, PigTempDetectionRuleInfo, kPigTempFields)
TAMBLIX_RULE_BODY(AnatomyTempDetect, AnatomyTempDetectRuleInfo, ReadAnatomyTemp, WriteAnatomyTemp)

// ---- city, retail, airport and finance rules ----

namespace {

// The first two usable points of a two-point line.
void ReadTwoPoints(const Json::Value& v, PointInfo* points) {
  int32_t count = 0;
  ParsePointList(v, Clamp(ElementCount(v), 2), points, &count);
}
Json::Value LineOf(const PointInfo* p) { return Line(p); }

const FieldOf<BannerDetectionRuleInfo> kBannerFields[] = {
    RegionField("DetectRegion", &BannerDetectionRuleInfo::stuDetectRegion, When::Present),
    IntField("MinDuration", &BannerDetectionRuleInfo::nMinDuration, When::Present),
    IntField("ReportInterval", &BannerDetectionRuleInfo::nReportInterval, When::Present),
    IntField("Sensitivity", &BannerDetectionRuleInfo::nSensitivity, When::Present),
};

void ReadAirplane(const Json::Value& c, AirplaneDetectRuleInfo& r) {
  ReadTwoPoints(JsonMember(c, "GuideLine"), r.stuGuideLine);
  const Json::Value& stops = JsonMember(c, "StopLine");
  r.nStopLineCount = static_cast<int32_t>(Clamp(ElementCount(stops), 10));
  for (int32_t i = 0; i < r.nStopLineCount; ++i) ReadTwoPoints(JsonItem(stops, i), r.stuStopLines[i]);
}
void WriteAirplane(Json::Value& c, const AirplaneDetectRuleInfo& r) {
  AsObject(c);
  c["GuideLine"] = LineOf(r.stuGuideLine);
  uint32_t n = Clamp(r.nStopLineCount, 10);
  for (uint32_t i = 0; i < n; ++i) AsArray(c["StopLine"])[i] = LineOf(r.stuStopLines[i]);
}

void ReadFloating(const Json::Value& c, FloatingObjectDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.fAlarmThreshold = static_cast<float>(LenientDouble(JsonMember(c, "AlarmThreshold")));
  r.nAlarmInterval = UInt(c, "AlarmInterval");
  r.bDataUpload = Flag(c, "DataUpload");
  r.nUpdateInterval = UInt(c, "UpdateInterval");
}
void WriteFloating(Json::Value& c, const FloatingObjectDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["AlarmThreshold"] = static_cast<double>(r.fAlarmThreshold);
  c["AlarmInterval"] = r.nAlarmInterval;
  c["DataUpload"] = r.bDataUpload != 0;
  c["UpdateInterval"] = r.nUpdateInterval;
}

void ReadWaterLevel(const Json::Value& c, WaterLevelDetectionRuleInfo& r) {
  const Json::Value& base = JsonMember(c, "BaseLine");
  ParsePointList(base, Clamp(ElementCount(base), 16), r.stuBaseLine, &r.nBaseLinePointNum);
  r.fBaseLevel = static_cast<float>(LenientDouble(JsonMember(c, "BaseLevel")));
  r.fHighLevel = static_cast<float>(LenientDouble(JsonMember(c, "HighLevel")));
  r.fLowLevel = static_cast<float>(LenientDouble(JsonMember(c, "LowLevel")));
  r.nAlarmInterval = UInt(c, "AlarmInterval");
  r.bDataUpload = Flag(c, "DataUpload");
  r.nUploadInterval = UInt(c, "UploadInterval");
}
void WriteWaterLevel(Json::Value& c, const WaterLevelDetectionRuleInfo& r) {
  AsObject(c);
  PackPointList(r.stuBaseLine, Clamp(static_cast<uint32_t>(r.nBaseLinePointNum), 16), c["BaseLine"]);
  c["BaseLevel"] = static_cast<double>(r.fBaseLevel);
  c["HighLevel"] = static_cast<double>(r.fHighLevel);
  c["LowLevel"] = static_cast<double>(r.fLowLevel);
  c["AlarmInterval"] = r.nAlarmInterval;
  c["DataUpload"] = r.bDataUpload == 1;
  c["UploadInterval"] = r.nUploadInterval;
}

void ReadGenerateGraph(const Json::Value& c, GenerateGraphDetectionRuleInfo& r) { UIntIfPresent(c, "PlanId", r.nPlanId); }
void WriteGenerateGraph(Json::Value& c, const GenerateGraphDetectionRuleInfo& r) { AsObject(c)["PlanId"] = r.nPlanId; }

const FieldOf<HelmetDetectionRuleInfo> kHelmetFields[] = {
    RegionField("DetectRegion", &HelmetDetectionRuleInfo::stuDetectRegion),
    IntField("DectRegionNumber", &HelmetDetectionRuleInfo::nDectRegionNumber, When::Present),
};

// Region, sensitivity and durations as the business-flow rules hold them, then the region number.
template <typename R>
void ReadSceneDuration(const Json::Value& c, R& r) {
  ReadFlowBusiness(c, r);
  r.nDetectRegionNumber = UInt(c, "DetectRegionNumber");
}
template <typename R>
void WriteSceneDurationHead(Json::Value& c, const R& r) {
  WriteFlowBusiness(c, r);
}
void WriteSceneDuration(Json::Value& c, const SceneRegionDurationRuleInfo& r) {
  WriteSceneDurationHead(c, r);
  c["DetectRegionNumber"] = r.nDetectRegionNumber;
}
void ReadDoorFront(const Json::Value& c, DoorFrontDirtyRuleInfo& r) {
  ReadSceneDuration(c, r);
  GetJsonString(JsonMember(c, "ShopAddress"), r.szShopAddress, sizeof r.szShopAddress, true);
}
void WriteDoorFront(Json::Value& c, const DoorFrontDirtyRuleInfo& r) {
  WriteSceneDurationHead(c, r);
  SetJsonString(c["ShopAddress"], FieldText(r.szShopAddress).c_str(), true);
  c["DetectRegionNumber"] = r.nDetectRegionNumber;
}

void ReadShelf(const Json::Value& c, IntelliShelfRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nThreshold = static_cast<uint16_t>(UInt(c, "Threshold"));
  r.nAreaID = static_cast<uint16_t>(UInt(c, "AreaID"));
}
void WriteShelf(Json::Value& c, const IntelliShelfRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["Threshold"] = r.nThreshold;
  c["AreaID"] = r.nAreaID;
}

void ReadShopSign(const Json::Value& c, ShopSignRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = static_cast<uint16_t>(UInt(c, "MinDuration"));
  r.nTrackDuration = static_cast<uint16_t>(UInt(c, "TrackDuration"));
  r.nSensitivity = Int(c, "Sensitivity");
  r.nDetectRegionNumber = UInt(c, "DetectRegionNumber");
  GetJsonString(JsonMember(c, "ShopAddress"), r.szShopAddress, sizeof r.szShopAddress, true);
}
void WriteShopSign(Json::Value& c, const ShopSignRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["TrackDuration"] = r.nTrackDuration;
  c["Sensitivity"] = r.nSensitivity;
  c["DetectRegionNumber"] = r.nDetectRegionNumber;
  SetJsonString(c["ShopAddress"], FieldText(r.szShopAddress).c_str(), true);
}

const FieldOf<DregsUncoveredDetectionRuleInfo> kDregsFields[] = {
    RegionField("DetectRegion", &DregsUncoveredDetectionRuleInfo::stuDetectRegion),
};

const FieldOf<FinanceRuleInfo> kFinanceFields[] = {
    UIntField("MinDuration", &FinanceRuleInfo::nMinDuration),
    UIntField("ReportInterval", &FinanceRuleInfo::nReportInterval),
    RegionField("DetectRegion", &FinanceRuleInfo::stuDetectRegion),
    RegionField("HumanDetectRegion", &FinanceRuleInfo::stuHumanDetectRegion),
};

const FieldOf<StreetSceneRuleInfo> kStreetFields[] = {
    RegionField("DetectRegion", &StreetSceneRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &StreetSceneRuleInfo::nMinDuration),
    UIntField("TrackDuration", &StreetSceneRuleInfo::nTrackDuration),
    UIntField("DetectRegionNumber", &StreetSceneRuleInfo::nDetectRegionNumber),
    UIntField("Sensitivity", &StreetSceneRuleInfo::nSensitivity),
    UIntField("ReportInterval", &StreetSceneRuleInfo::nReportInterval),
};

}  // namespace

TAMBLIX_TABLE_BODY(BannerDetection, BannerDetectionRuleInfo, kBannerFields)
TAMBLIX_RULE_BODY(AirplaneDetect, AirplaneDetectRuleInfo, ReadAirplane, WriteAirplane)
TAMBLIX_RULE_BODY(FloatingObjectDetection, FloatingObjectDetectionRuleInfo, ReadFloating, WriteFloating)
TAMBLIX_RULE_BODY(WaterLevelDetection, WaterLevelDetectionRuleInfo, ReadWaterLevel, WriteWaterLevel)
TAMBLIX_RULE_BODY(GenerateGraphDetection, GenerateGraphDetectionRuleInfo, ReadGenerateGraph, WriteGenerateGraph)
TAMBLIX_TABLE_BODY(HelmetDetection, HelmetDetectionRuleInfo, kHelmetFields)
TAMBLIX_RULE_BODY(HoldUmbrella, SceneRegionDurationRuleInfo, ReadSceneDuration<SceneRegionDurationRuleInfo>,
                  WriteSceneDuration)
TAMBLIX_RULE_BODY(DoorFrontDirty, DoorFrontDirtyRuleInfo, ReadDoorFront, WriteDoorFront)
TAMBLIX_RULE_BODY(IntelliShelf, IntelliShelfRuleInfo, ReadShelf, WriteShelf)
TAMBLIX_RULE_BODY(ShopWindowPost, ShopSignRuleInfo, ReadShopSign, WriteShopSign)
TAMBLIX_TABLE_BODY(DregsUncoveredDetection, DregsUncoveredDetectionRuleInfo, kDregsFields)
TAMBLIX_TABLE_BODY(FinanceContrabandDetect, FinanceRuleInfo, kFinanceFields)
TAMBLIX_TABLE_BODY(StreetSuncure, StreetSceneRuleInfo, kStreetFields)

// ---- kitchen, article and belt rules ----

namespace {

const char* const kChefColors[] = {"", "Black", "White", "Red"};
const char* const kArticleActions[] = {"", "Left", "TakenAway"};
const char* const kWearTypes[] = {"", "Normal", "MissMain", "MissBackup", "LowHanging"};
const char* const kBeltRuleTypes[] = {"", "FullLoad", "NonLoad", "RunOff", "Block", "Bulk", "CoalRatio"};

void ReadCodes(const Json::Value& v, uint32_t capacity, const char* const* first, const char* const* last,
               int32_t* codes, int32_t& count) {
  count = static_cast<int32_t>(Clamp(ElementCount(v), capacity));
  for (int32_t i = 0; i < count; ++i) codes[i] = EnumIndexFromJson(JsonItem(v, i), first, last, true);
}
// The count read as unsigned: a negative one writes the whole array.
void WriteCodes(const int32_t* codes, int32_t count, uint32_t capacity, const char* const* first,
                const char* const* last, Json::Value& parent, const char* member) {
  uint32_t n = Bound(count, capacity);
  for (uint32_t i = 0; i < n; ++i) AsArray(parent[member])[i] = EnumTextFromIndex(codes[i], first, last, true);
}

void ReadKitchen(const Json::Value& c, SmartKitchenClothesDetectionRuleInfo& r) {
  auto flag = [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; };
  ReadIfPresent(c, "MaskEnable", r.bMaskEnable, flag);
  ReadIfPresent(c, "ChefHatEnable", r.bChefHatEnable, flag);
  ReadIfPresent(c, "ChefClothesEnable", r.bChefClothesEnable, flag);
  const Json::Value& colors = JsonMember(c, "ChefClothesColors");
  if (Present(colors))
    ReadCodes(colors, 8, std::begin(kChefColors), std::end(kChefColors), r.emChefClothesColors,
              r.nChefClothesColorCount);
  UIntIfPresent(c, "ReportInterval", r.nReportInterval);
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  SizeFilterAlways(c, r.bSizeFilter, r.stuSizeFilter);
  r.nSensitivity = Int(c, "Sensitivity");
  r.nMinDuration = Int(c, "MinDuration");
}
void WriteKitchen(Json::Value& c, const SmartKitchenClothesDetectionRuleInfo& r) {
  AsObject(c);
  c["MaskEnable"] = r.bMaskEnable != 0;
  c["ChefHatEnable"] = r.bChefHatEnable != 0;
  c["ChefClothesEnable"] = r.bChefClothesEnable != 0;
  WriteCodes(r.emChefClothesColors, r.nChefClothesColorCount, 8, std::begin(kChefColors), std::end(kChefColors), c,
             "ChefClothesColors");
  c["ReportInterval"] = r.nReportInterval;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  c["Sensitivity"] = static_cast<uint32_t>(r.nSensitivity);
  c["MinDuration"] = static_cast<uint32_t>(r.nMinDuration);
}

void ReadArticle(const Json::Value& c, ArticleDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  ReadCodes(JsonMember(c, "Action"), 8, std::begin(kArticleActions), std::end(kArticleActions), r.emActions, r.nActionCount);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  r.nMinDuration = UInt(c, "MinDuration");
  r.nTrackDuration = UInt(c, "TrackDuration");
  SizeFilterAlways(c, r.bSizeFilter, r.stuSizeFilter);
  r.nReportInterval = UInt(c, "ReportInterval");
  r.nSensitivity = Int(c, "Sensitivity");
}
void WriteArticle(Json::Value& c, const ArticleDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  WriteCodes(r.emActions, r.nActionCount, 8, std::begin(kArticleActions), std::end(kArticleActions), c, "Action");
  WriteTriggerPositions(r.stuTriggerPosition, c);
  c["MinDuration"] = r.nMinDuration;
  c["TrackDuration"] = r.nTrackDuration;
  if (r.bSizeFilter) PackSizeFilter(&r.stuSizeFilter, c["SizeFilter"], 1);
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
}

void ReadElectricBelt(const Json::Value& c, ElectricBeltDetectionRuleInfo& r) {
  const Json::Value& conds = JsonMember(c, "DetectCond");
  if (Present(conds)) {
    r.nDetectCondCount = static_cast<int32_t>(Clamp(ElementCount(conds), 32));
    for (int32_t i = 0; i < r.nDetectCondCount; ++i) {
      const Json::Value& e = JsonItem(conds, i);
      r.stuDetectConds[i].bExist = LenientTruth(JsonMember(e, "Exist")) ? 1 : 0;
      r.stuDetectConds[i].emWearType =
          EnumIndexFromJson(JsonMember(JsonMember(e, "Description"), "WearType"), kWearTypes, true);
    }
  }
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteElectricBelt(Json::Value& c, const ElectricBeltDetectionRuleInfo& r) {
  AsObject(c);
  uint32_t n = Clamp(r.nDetectCondCount, 32);
  for (uint32_t i = 0; i < n; ++i) {
    Json::Value& e = AsArray(c["DetectCond"])[i];
    e["Exist"] = r.stuDetectConds[i].bExist != 0;
    e["Description"]["WearType"] = EnumTextFromIndex(r.stuDetectConds[i].emWearType, kWearTypes, true);
  }
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

void ReadConveyer(const Json::Value& c, ConveyerBeltDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  const Json::Value& line = JsonMember(c, "ComparetLine");
  for (unsigned i = 0; i < 2 && Present(line); ++i) {
    const Json::Value& p = JsonItem(line, i);
    if (IsArrayOf(p, 2) && JsonItem(p, 0).isNumeric() && JsonItem(p, 1).isNumeric()) {
      r.stuComparetLine[i].x = LenientInt(JsonItem(p, 0));
      r.stuComparetLine[i].y = LenientInt(JsonItem(p, 1));
    }
  }
  r.emRuleType = EnumIndexFromJson(JsonMember(c, "RuleType"), kBeltRuleTypes, true);
  r.nMinDuration = UInt(c, "MinDuration");
  r.nReportInterval = UInt(c, "ReportInterval");
  r.nSensitivity = UInt(c, "Sensitivity");
  r.nSizeFilterThreshold = UInt(c, "SizeFilterThreshold");
  r.nWarningThreshold = UInt(c, "WarningThreshold");
  r.nDowntimeThreshold = UInt(c, "DowntimeThreshold");
  const Json::Value& levels = JsonMember(c, "CoalRatioLevel");
  r.nCoalRatioLevelCount = static_cast<int32_t>(Clamp(ElementCount(levels), 3));
  for (int32_t i = 0; i < r.nCoalRatioLevelCount; ++i) {
    const Json::Value& e = JsonItem(levels, i);
    CoalRatioLevelInfo& level = r.stuCoalRatioLevels[i];
    level.fCoalLevelMin = static_cast<float>(LenientDouble(JsonMember(e, "CoalLevelMin")));
    level.fCoalLevelMax = static_cast<float>(LenientDouble(JsonMember(e, "CoalLevelMax")));
    level.emAlarmOutMode = IntInRange(JsonMember(e, "AlarmOutMode"), 0, 2, -1);
  }
  r.nClogThreshold = UInt(c, "ClogThreshold");
  r.nIsMoveAlarm = UInt(c, "IsMoveAlarm");
}
void WriteConveyer(Json::Value& c, const ConveyerBeltDetectionRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["RuleType"] = EnumTextFromIndex(r.emRuleType, kBeltRuleTypes, true);
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  c["Sensitivity"] = r.nSensitivity;
  c["ComparetLine"] = Line(r.stuComparetLine);
  c["SizeFilterThreshold"] = r.nSizeFilterThreshold;
  c["WarningThreshold"] = r.nWarningThreshold;
  c["DowntimeThreshold"] = r.nDowntimeThreshold;
  uint32_t n = Clamp(r.nCoalRatioLevelCount, 3);
  for (uint32_t i = 0; i < n; ++i) {
    Json::Value& e = AsArray(c["CoalRatioLevel"])[i];
    e["CoalLevelMin"] = static_cast<double>(r.stuCoalRatioLevels[i].fCoalLevelMin);
    e["CoalLevelMax"] = static_cast<double>(r.stuCoalRatioLevels[i].fCoalLevelMax);
    e["AlarmOutMode"] = r.stuCoalRatioLevels[i].emAlarmOutMode;
  }
  c["ClogThreshold"] = r.nClogThreshold;
  c["IsMoveAlarm"] = r.nIsMoveAlarm;
}

}  // namespace

TAMBLIX_RULE_BODY(SmartKitchenClothesDetection, SmartKitchenClothesDetectionRuleInfo, ReadKitchen, WriteKitchen)
TAMBLIX_RULE_BODY(ArticleDetection, ArticleDetectionRuleInfo, ReadArticle, WriteArticle)
TAMBLIX_RULE_BODY(ElectricBeltDetection, ElectricBeltDetectionRuleInfo, ReadElectricBelt, WriteElectricBelt)
TAMBLIX_RULE_BODY(ConveyerBeltDetection, ConveyerBeltDetectionRuleInfo, ReadConveyer, WriteConveyer)

}  // namespace analyse
}  // namespace tamblix
