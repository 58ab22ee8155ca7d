// Body converters of the crossing, fence, fire, movement, custody, fight, radar and sound rules.
#include "convert/analyse/RuleBodies.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleBodyShared.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analyse {

using namespace body;

// Moves analysis rules between JSON and fixed record structs: parsing fills a record by member
// name, and packing writes the record back under the same names. Most rules supply only their
// "Config" body, as a field table or a Read and Write pair, bound by the macros that close each
// section. The two crossing rules and the sound rule are complete functions that also deal with
// the common part and the linkage. Many texts are stored as their position in a string table, so
// the order of the entries is part of the record format. List counts are capped to the record's
// arrays when reading and again when writing.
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

// The position of a text is the code held in the record, so entries may not be reordered. Both is
// 2 here, whereas kRadarLineDirections starts with a blank entry and puts Both at 3; the two
// codings must not be mixed.
const char* const kLineDirections[] = {"LeftToRight", "RightToLeft", "Both"};
const char* const kRegionDirections[] = {"Enter", "Leave", "Both"};
// There is no blank entry, so code 0 means Appear. The radar rules use kRadarActions instead,
// where Appear is 1.
const char* const kActions[] = {"Appear", "Disappear", "Inside", "Cross"};
// Shared by the crossing-region and the radar-region rule. The blank first entry makes 0 the unset
// code, which WriteRadarRegion leaves out, while the crossing packer writes the member in any
// case.
const char* const kAlarmTypes[] = {"", "Alarm", "Warning", "Shield"};
// Used by both fight rules. Their writers cap the index at 3, the last entry, so that cap has to
// move if the table grows.
const char* const kFightModes[] = {"", "ByVideo", "ByAudio", "Both"};
const char* const kMoveTypes[] = {"FastMove", "AbruptSpeedup", "AbruptSlowdown"};

// Skipped (null) elements close up; unknown texts leave their slot.
template <typename Count, size_t N>
void CodeListNoCase(const Json::Value& v, uint32_t capacity, const char* const (&table)[N], Count& count,
                    uint8_t* codes) {
  count = 0;
  uint32_t n = ElementCount(v);
  // The cap counts list positions, not stored codes: with a capacity of 4 and a null among the
  // first four elements, three codes are stored even when a fifth element follows.
  if (n > capacity) n = capacity;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(v, i);
    if (e.isNull()) continue;
    int code = IndexOfNoCase(LenientText(e), table);
    // Traced with kActions and the list ["Leave", null, "cross"]: "Leave" is not in the table, so
    // codes[0] stays as it was and count becomes 1; the null is passed over; "cross" puts 3 into
    // codes[1] and count ends at 2.
    if (code >= 0) codes[count] = static_cast<uint8_t>(code);
    ++count;
  }
}
template <size_t N>
void PackCodeList(const uint8_t* codes, uint32_t count, const char* const (&table)[N], Json::Value& target) {
  // A code outside the table is skipped, but its position is not closed up. Codes 0, 9, 3 with
  // kActions set items 0 and 2, and JsonCpp reads the gap between them as null, which
  // CodeListNoCase would drop on the way back. The caller must have capped count to its array.
  for (uint32_t i = 0; i < count; ++i)
    if (codes[i] < N) AsArray(target)[i] = table[codes[i]];
}

// Gives each of the first n elements its own slot, nulls included, where CodeListNoCase would
// close up. The count is assigned on each call, so an earlier count is not kept.
void ReadVehicleTypes(const Json::Value& config, uint32_t& count, int32_t* types) {
  const Json::Value& v = JsonMember(config, "VehicleType");
  uint32_t n = ElementCount(v);
  if (n > kMaxVehicleTypes) n = kMaxVehicleTypes;
  count = n;
  // The stored number is a position in kVehicleTypes, so Motor is 2 and Bus is 3. That table has a
  // fixed declared size; with fewer texts than that, C++ would fill the rest with null pointers,
  // so size and texts must change together.
  for (uint32_t i = 0; i < n; ++i) types[i] = EnumIndexFromJson(JsonItem(v, i), kVehicleTypes, true);
}
void WriteVehicleTypes(uint32_t count, const int32_t* types, Json::Value& config) {
  uint32_t n = count > kMaxVehicleTypes ? kMaxVehicleTypes : count;
  // AsObject and AsArray run in each pass and keep what is already there. Because they sit inside
  // the loop, a count of 0 creates no VehicleType member at all.
  for (uint32_t i = 0; i < n; ++i)
    AsArray(AsObject(config)["VehicleType"])[i] = EnumTextFromIndex(types[i], kVehicleTypes, true);
}

// ---- crossing rules: their own frame (remote linkage, schedule-off flags) ----

template <typename R>
void ReadCrossingTail(const Json::Value& config, R& r, const RuleCommonInfo& c) {
  r.bFeatureEnable = Flag(config, "FeatureEnable");
  // The crossing parsers are not bound by a macro, so the common data and the second, remote
  // linkage are brought into the record here.
  CopyRuleCommonInfo(r, c);
  ReadRemoteRuleLinkage(r.stuRemoteLinkage, c);
  const Json::Value& filter = JsonMember(config, "ObjectFilter");
  // Without a filter the flag stays as ClearRule left it. PackCrossingTail tests the same flag
  // before it writes ObjectFilter.
  if (Present(filter)) {
    r.bObjectFilter = 1;
    ParseObjectTypeList(filter, &r.stuObjectFilter);
  }
  ReadVehicleTypes(config, r.nVehicleTypeNum, r.emVehicleTypes);
}

// Writes the part of a crossing rule that lies outside "Config"; both packers call it before they
// fill the body. The linkages are fetched through source, which was built with pointers to both
// linkage members, and not taken from r directly.
template <typename R>
void PackCrossingFrame(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const RuleSource<R>& source,
                       int32_t packLinkage) {
  const R& r = *source.get();
  AsObject(rule);
  rule["TrackEnable"] = r.bTrackEnable != 0;
  PackRuleCommon(code, classInfo, rule, r, packLinkage, source.Linkage(&R::stuLinkage));
  // Without packLinkage the remote handler is not written here and the two schedule flags have no
  // effect.
  if (packLinkage) {
    PackLinkage(source.Linkage(&R::stuRemoteLinkage), rule, "RemoteEventHandler");
    // A disabled schedule is sent as a null TimeSection. These two assignments have to come after
    // the packing calls, as they replace whatever section was put there.
    if (r.bDisableRemoteTimeSection) rule["RemoteEventHandler"]["TimeSection"] = Json::Value();
    if (r.bDisableTimeSection) rule["EventHandler"]["TimeSection"] = Json::Value();
  }
}

template <typename R>
void PackCrossingTail(const R& r, Json::Value& config) {
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, config);
  WriteVehicleTypes(r.nVehicleTypeNum, r.emVehicleTypes, config);
  if (r.bObjectFilter) {
    // An enabled filter with an empty type list is left out as well, and testing first also avoids
    // creating a null ObjectFilter member.
    if (r.stuObjectFilter.nCount > 0) PackObjectTypeList(r.stuObjectFilter, config["ObjectFilter"]);
  }
  config["FeatureEnable"] = r.bFeatureEnable != 0;
}

}  // namespace

// Returns 1 when the record was filled and 0 when there was no record to fill; a missing or odd
// JSON member does not make the parse fail.
int ParseCrossLineDetectionConfig(const Json::Value& config, void* record, const RuleCommonInfo& common) {
  if (record == nullptr) return 0;
  RuleTarget<CrossLineDetectionRuleInfo> target(record, common);  // wider fields than the rule buffer aligns
  // RuleTarget can come back without a usable record even for a non-null pointer, so this second
  // check is needed besides the first.
  if (target.get() == nullptr) return 0;
  auto& r = *target.get();
  // Clearing has to come before the reads: the IfPresent helpers leave a field alone when its
  // member is missing, so starting values must already be in place, and a later clear would undo
  // the reads.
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
  // The source is checked separately from the raw pointer, because r below is a reference and
  // needs a real object behind it.
  if (source.get() == nullptr) return 0;
  const auto& r = *source.get();
  PackCrossingFrame(code, classInfo, rule, source, packLinkage);
  Json::Value& config = AsObject(rule["Config"]);
  PackRegionPoints(r.stuDetectLine, config, "DetectLine");
  // A direction outside the table is left out instead of being used as an index: 1 gives
  // RightToLeft, while 3 gives no member.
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
  // The region is read unconditionally, whereas the line of the cross-line rule is read only when
  // present.
  RegionAlways(config, "DetectRegion", r.stuDetectRegion);
  EnumNoCaseIfPresent(config, "Direction", kRegionDirections, r.emDirection);
  const Json::Value& actions = JsonMember(config, "Action");
  // The capacity of 4 must match the room in emActions, and the pack function applies the same
  // limit. With no Action member the count and the codes stay as cleared.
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
  // A record filled by a caller can hold any count, so 9 is cut to 4 before the codes are walked.
  uint32_t actions = r.nActionNum > 4 ? 4 : r.nActionNum;
  // Indexing config["Action"] creates the member, so an empty list is tested for first to keep a
  // null out of the output.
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

// The rule has two lines but a single direction, which uses the same coding as the cross-line
// rule. Being bound by a macro, the function deals with the "Config" body alone.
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
// Has more users than its reading counterpart: the stay and left rules write through it but read
// their region and duration themselves. It also brings c to object form, which is why the writers
// that start with it do not call AsObject.
template <typename R>
void WriteRegionBase(Json::Value& c, const R& r) {
  AsObject(c);
  c["MinDuration"] = r.nMinDuration;
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
}

// MinDuration is marked When::Present, as in ReadRegionBase; the scalar rows below it carry no
// mark and follow the defaults of their helpers.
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

// Holds the same two members as ReadRegionBase and WriteRegionBase, in table form.
const FieldOf<PreservationRuleInfo> kPreservationFields[] = {
    RegionField("DetectRegion", &PreservationRuleInfo::stuDetectRegion, When::Always,
                                      Writes::PointByPoint),
    IntField("MinDuration", &PreservationRuleInfo::nMinDuration, When::Present),
};

// MinDuration lacks the When::Present mark that the fire, paste and preservation tables give it,
// so it follows the default of IntField instead.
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
  // Three outcomes are kept apart: 0 when the member is absent, the table position for a listed
  // text, so ByAudio gives 2, and 255 for a text the table does not have.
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
  // Neither 0 nor 255 is sent, so an absent mode and an unlisted one both come out as no member. A
  // code from 4 to 254 is written as the last entry, Both, since the cap keeps the index inside
  // the table.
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
  // The count is capped to the four slots before use, and the test that follows keeps an empty
  // list from creating a null DetectType member.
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

// Reads the region only when it is present, while WriteLeft passes it to WriteRegionBase in any
// case.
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
  // The rectangle is read only when the JSON holds a two-element array; otherwise the record keeps
  // its corners. [[10,20],[300,400]] gives corner 0 the point 10,20 and corner 1 the point
  // 300,400.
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
  // The nested list is built apart and assigned once complete. It is written on each call, even
  // when both corners are zero.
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

// A table drives both directions from one list, while a rule bound by functions needs its Read and
// Write edited together. Each record type must be the one its table or functions were written for,
// and the compiler checks that through the member pointers and parameters.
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

// The last two texts and the coding match kMoveTypes; only code 0 differs, FastRun here and
// FastMove there.
const char* const kRunTypes[] = {"FastRun", "AbruptSpeedup", "AbruptSlowdown"};
// Texts are matched against incoming JSON without regard to case and sent out as they stand, so
// both their spelling and their order belong to the data format.
const char* const kAbnormalTypes[] = {"Loss",       "Cover",  "Frozen",      "Light",          "Dark",
                                      "SceneChange", "Striation", "Noise",    "Unbalance",      "Blur",
                                      "Contrast",   "Motion", "Filckering",  "Color",          "UnFocus",
                                      "OverExposure", "DramaticChange", "SnowNoise", "NoVideoData"};
const char* const kLeaveModes[] = {"", "ByPatrol", "BySentry"};
// Has no blank entry, so ReadLeave stores the position plus one to keep 0 free for an unlisted
// mode.
const char* const kTriggerModes[] = {"NoPerson", "Leave", "Static", "OutPersonLimit"};


void ReadRetrograde(const Json::Value& c, RetrogradeDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  ReadTriggerPositions(c, r.stuTriggerPosition);
  // Direction is a list of points in this rule, not one of the direction texts used by the
  // crossing and radar rules.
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
  // Codes are turned back into text with kRunTypes, the same table ReadRun used; taking the
  // similar move table would change the text of code 0.
  if (n > 0) PackCodeList(r.emDetectTypes, n, kRunTypes, c["DetectType"]);
  c["TriggerSpeed"] = r.nTriggerSpeed;
  c["MinDuration"] = r.nMinDuration;
}

void ReadVideoAbnormal(const Json::Value& c, VideoAbnormalDetectionRuleInfo& r) {
  const Json::Value& types = JsonMember(c, "DetectType");
  // The record has 32 slots though the table has 19 texts, so the limit belongs to the array and
  // not to the table.
  if (Present(types)) CodeListNoCase(types, 32, kAbnormalTypes, r.nDetectTypeNum, r.emDetectTypes);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "Sensitivity", r.bySensitivity);
  const Json::Value& thresholds = JsonMember(c, "Threshold");
  if (Present(thresholds)) {
    r.nThresholdNum = static_cast<int32_t>(Clamp(ElementCount(thresholds), 32));
    // Each threshold keeps its list position, a null element included, unlike the type list above,
    // where nulls are closed up.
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
  // The member is indexed only inside the loop, so a record without thresholds produces no
  // Threshold member.
  for (uint32_t i = 0; i < t; ++i) AsArray(c["Threshold"])[i] = r.nThresholds[i];
}

void ReadPrisonerRise(const Json::Value& c, PrisonerRiseDetectionRuleInfo& r) {
  const Json::Value& region = JsonMember(c, "DetectRegion");
  // This region is a plain array of points with a separate count and room for 10, so the general
  // region helpers do not apply and the limit is given here.
  ParsePointList(region, Clamp(ElementCount(region), 10), r.stuDetectRegion, &r.nDetectRegionPoint);
  // ReadLine is called only for a member that is there, so a missing line leaves the cleared one
  // in place. The writer sends both lines in any case.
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
  // A count of 12 is cut to 10, the size the reader also uses, so the packing stays within the
  // array.
  if (n > 10) n = 10;
  if (n > 0) PackPointList(r.stuDetectRegion, n, c["DetectRegion"]);
  c["Direction"] = Line(r.stuDirection);
  c["BedMiddleLine"] = Line(r.stuBedMiddleLine);
  c["BedSide"] = r.nBedSide;
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

// SizeFilterField takes no JSON name; it is given two members instead, the flag that says whether
// a filter is set and the filter itself.
const FieldOf<ClimbDetectionRuleInfo> kClimbFields[] = {
    RegionField("DetectLine", &ClimbDetectionRuleInfo::stuDetectLine, When::Present),
    SizeFilterField(&ClimbDetectionRuleInfo::bSizeFilter,
                                            &ClimbDetectionRuleInfo::stuSizeFilter),
    UIntField("MinDuration", &ClimbDetectionRuleInfo::nMinDuration),
};

void ReadLeave(const Json::Value& c, LeaveDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  // Uses the same scheme as the fight mode: 0 for an absent member, 1 or 2 for a listed text and
  // 255 for one that is not in kLeaveModes.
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
    // A non-string element counts as unlisted and is not converted to text first.
    int code = e.isString() ? IndexOfNoCase(e.asString(), kTriggerModes) : -1;
    // The shift by one turns the not-found result -1 into 0. "Static" is at position 2 and is
    // stored as 3; WriteLeave takes the one off again and finds the same text.
    r.emTriggerModes[i] = code + 1;
  }
  UIntIfPresent(c, "MinDuration", r.nMinDuration);
  UIntIfPresent(c, "ReportInterval", r.nReportInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  // Both limits are assigned on each call, so PersonLimit has no state for "not given", and
  // WriteLeave always sends a pair.
  r.nPersonLimit[0] = LenientInt(JsonItem(JsonMember(c, "PersonLimit"), 0));
  r.nPersonLimit[1] = LenientInt(JsonItem(JsonMember(c, "PersonLimit"), 1));
}
void WriteLeave(Json::Value& c, const LeaveDetectionRuleInfo& r) {
  AsObject(c);
  // Codes 0 and 255 are left out; 1 gives ByPatrol and any other code up to 254 gives BySentry.
  if (r.emMode >= 1 && r.emMode <= 254) c["Mode"] = r.emMode == 1 ? "ByPatrol" : "BySentry";
  c["MinDuration"] = r.nMinDuration;
  c["ReportInterval"] = r.nReportInterval;
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  uint32_t n = Clamp(r.nTriggerModeCount, 64);
  for (uint32_t i = 0; i < n; ++i) {
    int32_t code = r.emTriggerModes[i];
    // Only 1 to 4 can be used as an index after the shift. Other codes go out as "Unknown", which
    // keeps the list length, and since that text is not in kTriggerModes it reads back as 0.
    AsArray(c["TriggerMode"])[i] = code >= 1 && code <= 4 ? kTriggerModes[code - 1] : "Unknown";
  }
  Json::Value limit(Json::arrayValue);
  limit.append(r.nPersonLimit[0]);
  limit.append(r.nPersonLimit[1]);
  c["PersonLimit"] = limit;
}

// The marks match the hand-written duty rule below: When::Integer corresponds to IntIfInteger, and
// Writes::UInt to the unsigned casts in WriteOnDuty.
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
  // Nothing follows the template regions, so a config without them can end here. A new member read
  // after this point would be skipped for such configs.
  if (!Present(regions)) return;
  uint32_t n = Clamp(ElementCount(regions), 32);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(regions, i);
    if (ElementCount(e) < 2) continue;
    // The slot is taken only after the size check, so a rejected element leaves no gap. The count
    // is added to and not set, so it must be zero on entry; starting there, at most 32 passes keep
    // it within 32.
    PointU* rect = r.stuTemplateRegion[r.nTemplateRegionNum++];
    for (unsigned j = 0; j < 2 && j < ElementCount(e); ++j) {
      const Json::Value& point = JsonItem(e, j);
      // A corner with fewer than two coordinates is passed over on its own: the slot stays counted
      // and that corner keeps its earlier value.
      if (ElementCount(point) <= 1) continue;
      rect[j].x = LenientUInt(JsonItem(point, 0));
      rect[j].y = LenientUInt(JsonItem(point, 1));
    }
  }
}
void WriteOnDuty(Json::Value& c, const OnDutyDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  // The signed field is sent as an unsigned number, so 30 stays 30 and -1 would go out as
  // 4294967295.
  c["MinDuration"] = static_cast<uint32_t>(r.nMinDuration);
  c["ReportInterval"] = static_cast<uint32_t>(r.nReportInterval);
  uint32_t n = Clamp(r.nTemplateRegionNum, 32);
  for (uint32_t i = 0; i < n; ++i)
    for (unsigned j = 0; j < 2; ++j) {
      // Each region is written as two corners of two coordinates, for example [[1,2],[3,4]]. The
      // nested arrays come into being on first use, so no member is created when the count is 0.
      Json::Value& point = AsArray(AsArray(c["TemplateRegion"])[i])[j];
      point[0] = r.stuTemplateRegion[i][j].x;
      point[1] = r.stuTemplateRegion[i][j].y;
    }
}

void ReadStandUp(const Json::Value& c, StandUpDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  RegionIfPresent(c, "Direction", r.stuDirection);
  const Json::Value& region = JsonMember(c, "Region");
  // Both size limits sit under one Region object, and without it neither is touched. The writer
  // creates Region, Max and Min in any case.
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

// Rules whose members need codes, nested lists or several steps are bound to functions here; those
// made only of regions, numbers and size filters use a table.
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

// The blank first entry makes 0 the unset colour, and Red is 1. WriteHighToss writes the Color
// member in any case, also for code 0.
const char* const kTossColors[] = {"", "Red", "Yellow", "Blue", "Green", "Black", "White"};
const char* const kStreamTypes[] = {"", "Main", "Extra1", "Extra2", "Extra3"};

void ReadNormalFight(const Json::Value& c, NormalFightDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "Sensitivity", r.nSensitivity);
  IntIfPresent(c, "TrackDuration", r.nTrackDuration);
  // Repeats the mode coding of ReadFight with its own copy of the steps, so a change to the codes
  // or to kFightModes must be made in both fight rules.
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
  // Read without a presence check, unlike the lines of the PrisonerRise rule.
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

// Same rows as the phone-call table without the size filter, and a separate table because its rows
// point into another record type.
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
  // The TrackEnable inside "Config" goes to bConfigTrackEnable, a different field from the
  // bTrackEnable that the crossing rules write at rule level.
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
  // The stored mode is the JSON number plus one, which frees 0 to mean that no mode is sent: 0 is
  // kept as 1 and 2 as 3. The sum is done unsigned because signed overflow is undefined in C++.
  r.nCloseUpMode = static_cast<int32_t>(static_cast<uint32_t>(Int(c, "CloseUpMode")) + 1u);
  const Json::Value& param = JsonMember(c, "CloseUpParam");
  r.nCloseUpChannel = LenientInt(JsonMember(param, "Channel"));
  r.emCloseUpStreamType = EnumIndexFromJson(JsonMember(param, "StreamType"), kStreamTypes, true);
  const Json::Value& designed = JsonMember(param, "DesignedRegion");
  // At most two points are taken, and the count is stored before the loop that relies on it.
  // Unlike the detect region, they are read here element by element as signed x and y.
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
  // Takes the one off again, so a stored 3 goes out as 2 and a stored 0 leaves the member out.
  if (r.nCloseUpMode != 0) c["CloseUpMode"] = static_cast<int32_t>(static_cast<uint32_t>(r.nCloseUpMode) - 1u);
  // The reference creates CloseUpParam at once, so the object is present even when the mode is
  // left out.
  Json::Value& param = c["CloseUpParam"];
  param["Channel"] = r.nCloseUpChannel;
  param["StreamType"] = EnumTextFromIndex(r.emCloseUpStreamType, kStreamTypes, true);
  uint32_t n = Bound(r.nDesignedRegionNum, 2);
  for (uint32_t i = 0; i < n; ++i) {
    param["DesignedRegion"][i][0] = r.stuDesignedRegion[i].x;
    param["DesignedRegion"][i][1] = r.stuDesignedRegion[i].y;
  }
}

// Row order differs between the tables without changing the result, since members are found by
// name and JsonCpp keeps an object's members sorted by name.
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
  // The limit of 4 regions matches the writer. The count is stored before the loop, and each
  // region then fills its own point count and name.
  r.nRegionNum = static_cast<int32_t>(Clamp(ElementCount(regions), 4));
  for (int32_t i = 0; i < r.nRegionNum; ++i) {
    const Json::Value& e = JsonItem(regions, i);
    ViolentThrowRegionInfo& region = r.stuRegions[i];
    const Json::Value& points = JsonMember(e, "DetectRegion");
    ParsePointList(points, Clamp(ElementCount(points), 4), region.stuDetectRegion, &region.nDetectRegionNum);
    // The size of the destination is passed along with it, so the name has to fit szRegionName.
    GetJsonString(JsonMember(e, "RegionName"), region.szRegionName, sizeof region.szRegionName, true);
  }
  r.nSensitivity = Int(c, "Sensitivity");
}
void WriteViolentThrow(Json::Value& c, const ViolentThrowDetectionRuleInfo& r) {
  AsObject(c);
  uint32_t n = Clamp(r.nRegionNum, 4);
  // Nothing under Regions is created when the count is 0. The index i is the same in record and
  // JSON, so the regions keep their order.
  for (uint32_t i = 0; i < n; ++i) {
    const ViolentThrowRegionInfo& region = r.stuRegions[i];
    Json::Value& e = AsArray(c["Regions"])[i];
    uint32_t points = static_cast<uint32_t>(region.nDetectRegionNum);
    // The cap repeats the four-point limit of the reader, so a stored count of 7 packs four
    // points.
    PackPointList(region.stuDetectRegion, points > 4 ? 4 : points, e["DetectRegion"]);
    SetJsonString(e["RegionName"], FieldText(region.szRegionName).c_str(), true);
  }
  c["Sensitivity"] = r.nSensitivity;
}

// The filter row asks for Writes::WhenEnabled, the table counterpart of the bSizeFilter test in
// WriteEntrying.
const FieldOf<DistressDetectionRuleInfo> kDistressFields[] = {
    RegionField("DetectRegion", &DistressDetectionRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &DistressDetectionRuleInfo::nMinDuration),
    SizeFilterField(&DistressDetectionRuleInfo::bSizeFilter,
                                               &DistressDetectionRuleInfo::stuSizeFilter, Writes::WhenEnabled),
    UIntField("ReportInterval", &DistressDetectionRuleInfo::nReportInterval),
    IntField("Sensitivity", &DistressDetectionRuleInfo::nSensitivity),
};

}  // namespace

// HighToss, Board and ViolentThrow need functions because of their codes and nested objects; the
// fight and elevator bodies also have functions, and the rest are tables.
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

// These tables start with a blank entry, so 0 is free to mean unset and LeftToRight is 1. In the
// crossing tables the same text is 0, so a code may not be carried over from one kind of rule to
// the other.
const char* const kRadarLineDirections[] = {"", "LeftToRight", "RightToLeft", "Both"};
const char* const kRadarRegionDirections[] = {"", "Enter", "Leave", "Both"};
const char* const kRadarActions[] = {"", "Appear", "Disappear", "Inside", "Cross"};
const char* const kSpeedLimits[] = {"", "SpeedBelow", "SpeedAbove", "SpeedEqual"};
const char* const kObjectKinds[] = {"", "Human", "Vehicle"};

void WriteObjectFilter(const ObjectFilterInfo& f, Json::Value& target) {
  AsObject(target);
  uint32_t n = Clamp(static_cast<uint32_t>(f.nObjectTypeNum), kMaxObjectFilterTypes);
  // Type 0 is skipped without closing the gap: types 1, 0, 2 give "Human", a null and "Vehicle".
  // Numbers other than 1 and 2 are sent as an empty text, which also keeps the index inside
  // kObjectKinds.
  for (uint32_t i = 0; i < n; ++i)
    if (f.emObjectTypes[i] != 0)
      target["Type"][i] = f.emObjectTypes[i] == 1 || f.emObjectTypes[i] == 2 ? kObjectKinds[f.emObjectTypes[i]] : "";
  Json::Value& speed = target["MoveSpeedFilter"];
  // Exactly 1 means enabled; any other number goes out as false. The speed filter is written on
  // each call, whether enabled or not.
  speed["Enable"] = f.stuMoveSpeedFilter.bEnable == 1;
  speed["SpeedValue"] = f.stuMoveSpeedFilter.nSpeedValue;
  speed["SpeedLimitType"] = EnumTextFromIndex(f.stuMoveSpeedFilter.emSpeedLimitType, kSpeedLimits, true);
}

void ReadRadarLine(const Json::Value& c, RadarLineDetectionRuleInfo& r) {
  RegionAlways(c, "DetectLine", r.stuDetectLine);
  ParseObjectFilter(JsonMember(c, "ObjectFilter"), &r.stuObjectFilter);
  SizeFilterAlways(c, r.bSizeFilter, r.stuSizeFilter);
  // Looked up without a presence check, so the field is assigned anew on each call, unlike the
  // direction of the crossing rules, which is read only when present.
  r.emDirection = EnumIndexFromJson(JsonMember(c, "Direction"), kRadarLineDirections, true);
}
void WriteRadarLine(Json::Value& c, const RadarLineDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectLine, c, "DetectLine");
  WriteObjectFilter(r.stuObjectFilter, c["ObjectFilter"]);
  // Code 0 is the unset direction and is left out. Other codes are turned into text by the helper
  // and not by direct indexing, so there is no range test here.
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
    // Each action keeps its list position, a null element included. The codes are positions in
    // kRadarActions, one higher than those of the crossing-region rule for the same texts.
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
  // The count is capped to the 16 slots, and the Action member exists only if there is at least
  // one action.
  for (uint32_t i = 0; i < n; ++i) AsArray(c["Action"])[i] = EnumTextFromIndex(r.emActions[i], kRadarActions, true);
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
}

}  // namespace

// Both radar rules are function-bound because the object filter and the codes have no row in the
// field tables used here.
TAMBLIX_RULE_BODY(RadarLineDetection, RadarLineDetectionRuleInfo, ReadRadarLine, WriteRadarLine)
TAMBLIX_RULE_BODY(RadarRegionDetection, RadarRegionDetectionRuleInfo, ReadRadarRegion, WriteRadarRegion)

// The sound rule has its own short common part: no object types, preset or "Id".
int ParseAudioAbnormalDetectionConfig(const Json::Value& config, void* record, const RuleCommonInfo& common) {
  if (record == nullptr) return 0;
  // The record is used in place through a cast, without the RuleTarget helper of the crossing
  // rules, so its alignment has to suit a buffer of int32_t. A wider member would break the build
  // here.
  static_assert(alignof(AudioAbnormalDetectionRuleInfo) <= alignof(int32_t), "used in place in a rule buffer");
  auto& r = *static_cast<AudioAbnormalDetectionRuleInfo*>(record);
  // Has to come before the other steps, since the three settings below are stored only when their
  // member is present and otherwise keep their cleared values.
  ClearRule(r, common);
  IntIfPresent(config, "Decibel", r.nDecibel);
  IntIfPresent(config, "Frequency", r.nFrequency);
  IntIfPresent(config, "MinDuration", r.nMinDuration);
  // Copies as many bytes as the record's own name field holds, so the name in the common data must
  // be at least that large.
  std::memcpy(r.szName, common.szName, sizeof r.szName);
  r.bEnable = common.bEnable;
  ReadRuleLinkage(r.stuLinkage, common);
  return 1;
}

// Builds the whole rule itself without PackRuleCommon, so a member added to that common part does
// not appear here unless it is added by hand.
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
  // Without class info the class falls back to entry 0 of kAnalyseClasses, so a null classInfo is
  // accepted and not treated as an error.
  SetJsonString(rule["Class"],
                EnumTextFromIndex(classInfo ? classInfo->nClass : 0, kAnalyseClasses, true).c_str(), true);
  // The buffer starts zeroed, so it holds a terminated, empty text before EventTypeName writes the
  // name for the code into it. The size is passed to keep the name within 128 bytes.
  char typeName[128] = {};
  EventTypeName(code, typeName, sizeof typeName, true);
  SetJsonString(rule["Type"], typeName, true);
  PackLinkage(r.stuLinkage, rule, "EventHandler");  // whatever the linkage flag
  return 1;
}

}  // namespace analyse
}  // namespace tamblix
