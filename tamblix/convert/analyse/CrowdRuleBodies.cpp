// Body converters of the counting, flow, crowd, stereo and people-height rules.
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

// ---- counting, flow and crowd rules ----

namespace {

// The position in this table is the code held in emType, so 0 is "Region", 1 is "Entrance" and 2
// is the empty text. Reordering the entries would change the meaning of stored records, and new
// texts have to go in without moving the existing ones.
const char* const kNumberStatTypes[] = {"Region", "Entrance", ""};

// The line's point count is set to 0 on every read before parsing, while a null Period or
// UpperLimit leaves the record's value as it was. On writing, PointByPoint leaves DetectLine out
// when it has no points, where the default Member mode would put a null there.
const FieldOf<FlowStatRuleInfo> kFlowStatFields[] = {
    RegionField("DetectLine", &FlowStatRuleInfo::stuDetectLine, When::Always, Writes::PointByPoint),
    IntField("Period", &FlowStatRuleInfo::nPeriod, When::Present),
    IntField("UpperLimit", &FlowStatRuleInfo::nUpperLimit, When::Present),
};

// Takes the common part as a third argument, unlike the other body readers here, because the
// record holds a second linkage that comes from the rule and not from its config. Most scalars
// keep the record's value when their member is null; PlanId is assigned regardless.
void ReadNumberStat(const Json::Value& c, NumberStatRuleInfo& r, const RuleCommonInfo& common) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "ReportInterval", r.nReportInterval);
  IntIfPresent(c, "UpperLimit", r.nUpperLimit);
  IntIfPresent(c, "RecordInterval", r.nRecordInterval);
  EnumNoCaseIfPresent(c, "Type", kNumberStatTypes, r.emType);
  // Direction is a pair of points here, [[x1, y1], [x2, y2]], and ReadLine always assigns both.
  // The presence test keeps a null member from overwriting the two points already in the record.
  if (Present(JsonMember(c, "Direction"))) ReadLine(JsonMember(c, "Direction"), r.stuDirection);
  IntIfPresent(c, "EnterThreshold", r.nEnterThreshold);
  IntIfPresent(c, "ExitThreshold", r.nExitThreshold);
  IntIfPresent(c, "InsideThreshold", r.nInsideThreshold);
  // Copied from a parsed common part or, in a rule-list parse, read straight from the rule that
  // common points to, so that rule must still be alive at this point.
  ReadRemoteRuleLinkage(r.stuRemoteLinkage, common);
  r.nPlanId = UInt(c, "PlanId");
  UIntIfPresent(c, "StayMinDuration", r.nStayMinDuration);
  UIntIfPresent(c, "AreaID", r.nAreaID);
  // Unlike DetectRegion above, the point count is not reset first, so a null DetectLine leaves the
  // region that the record came with.
  RegionIfPresent(c, "DetectLine", r.stuDetectLine);
}
// Empty regions come out in two ways: DetectRegion is left out, while DetectLine is addressed
// first and so stays as a null member. ReadNumberStat copes with both, since it resets the first
// region itself and skips a null second one.
void WriteNumberStat(Json::Value& c, const NumberStatRuleInfo& r) {
  AsObject(c);
  c["UpperLimit"] = r.nUpperLimit;
  c["ReportInterval"] = r.nReportInterval;
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["Type"] = EnumTextFromIndex(r.emType, kNumberStatTypes, false);
  // Both points are written even when unset, so a cleared record gives [[0,0],[0,0]] and not a
  // missing member.
  c["Direction"] = Line(r.stuDirection);
  c["RecordInterval"] = r.nRecordInterval;
  c["EnterThreshold"] = r.nEnterThreshold;
  c["ExitThreshold"] = r.nExitThreshold;
  c["InsideThreshold"] = r.nInsideThreshold;
  // A plan id of 0 is expressed by leaving the member out; AreaID just below is written even when
  // it is 0.
  if (r.nPlanId != 0) c["PlanId"] = r.nPlanId;
  c["AreaID"] = r.nAreaID;
  PointsMember(r.stuDetectLine, c, "DetectLine");
  // Only 1 to 1800 is written: 1800 appears, 0 and 1801 leave the member out. ReadNumberStat has
  // no such range, so a value outside it can be held in the record and still not reach the JSON.
  if (r.nStayMinDuration >= 1 && r.nStayMinDuration <= 1800) c["StayMinDuration"] = r.nStayMinDuration;
}

// Nothing is reset here: a null member leaves its field, the region included, so the values left
// by a partial config are those the record held before the call.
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

// Mixes three rules for bad input: scalars are skipped when null, the line is taken only when
// complete, and the region is replaced by an array or a null but kept for other JSON types.
void ReadQueue(const Json::Value& c, QueueDetectionRuleInfo& r) {
  IntIfPresent(c, "OccupyLineMargin", r.nOccupyLineMargin);
  IntIfPresent(c, "TriggerTime", r.nTriggerTime);
  const Json::Value& line = JsonMember(c, "DetectLine");
  // A line with one or three points is ignored as a whole, so stuDetectLine never ends up with one
  // new and one old point.
  if (ElementCount(line) == 2) ReadLine(line, r.stuDetectLine);
  const Json::Value& region = JsonMember(c, "DetectRegion");
  // Null is let in on purpose of the count: a missing region goes through the assignment below and
  // replaces the old count, whereas a string or an object leaves the region untouched.
  if (region.isArray() || region.isNull()) {
    // Bounded by the 20 points the loop may store; a list of 25 keeps its first 20 and drops the
    // rest.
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
  // Flag() would assign the field even for a null member, so the truth conversion is passed to
  // ReadIfPresent, which leaves the field alone in that case. The lambda also fixes the stored
  // value to 1 or 0.
  ReadIfPresent(c, "StayDetectEnable", r.bStayDetectEnable, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
  IntIfPresent(c, "StayMinDuration", r.nStayMinDuration);
  ReadIfPresent(c, "ManNumAlarmEnable", r.bManNumAlarmEnable, [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; });
}
// Flags are written as booleans for any non-zero word, so a record holding 2 writes true and comes
// back as 1. PlanId is written even when 0, unlike in the number-stat and heat-map bodies.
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
  // Sets the enable word to 1 when the member is present but never to 0 when it is null, so a
  // disabled filter depends on the record having been cleared beforehand.
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  r.nPlanId = UInt(c, "PlanId");
}
void WriteHeatMap(Json::Value& c, const HeatMapRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  // With an enable word of 0 this leaves "SizeFilter": null, which ReadHeatMap treats as not
  // given, so the disabled state survives a write and a read into a cleared record.
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  if (r.nPlanId != 0) c["PlanId"] = r.nPlanId;
}

// Apart from the region slots past the count, the fields are assigned whether or not their members
// are given, so a partial config does not keep earlier values here as it does in ReadQueue.
void ReadCrowd(const Json::Value& c, CrowdDetectionRuleInfo& r) {
  r.bGeneralAlarmEnable = Flag(c, "GeneralAlarmEnable");
  r.nCrowdDensity = UInt(c, "CrowdDensity");
  r.bRegionAlarmEnable = Flag(c, "RegionAlarmEnable");
  const Json::Value& regions = JsonMember(c, "PeopleStatRegions");
  // At most 8 regions are stored; with 10 in the list the last two are dropped. The count is set
  // before the loop and is its bound, so slots past it are not touched.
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
    // The final true converts the UTF-8 text to the record's code page, and the size passed is
    // that of szName itself, so resizing the field needs no change here.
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
// The region list and the points inside it are created only when there is something to put in
// them: a region count of 0 leaves out PeopleStatRegions, and a region without points leaves out
// its Region member.
void WriteCrowd(Json::Value& c, const CrowdDetectionRuleInfo& r) {
  AsObject(c);
  c["GeneralAlarmEnable"] = r.bGeneralAlarmEnable != 0;
  c["CrowdDensity"] = r.nCrowdDensity;
  c["RegionAlarmEnable"] = r.bRegionAlarmEnable != 0;
  uint32_t n = Clamp(r.nPeopleStatRegionCount, 8);
  for (uint32_t i = 0; i < n; ++i) {
    const CrowdStatRegionInfo& region = r.stuPeopleStatRegions[i];
    Json::Value& e = AsArray(c["PeopleStatRegions"])[i];
    // The cast makes a negative count huge before it is bounded: -1 becomes 4294967295 and gives
    // 20, the same reading that Bound applies to record counts.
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

// The shop record is passed to the reader shared with the FlowBusiness rule, so it must have the
// members that template uses; only the address is added here.
void ReadShopPresence(const Json::Value& c, ShopPresenceRuleInfo& r) {
  ReadFlowBusiness(c, r);
  GetJsonString(JsonMember(c, "ShopAddress"), r.szShopAddress, sizeof r.szShopAddress, true);
}
// Adds the address to the object that the shared writer has just filled, so a change to
// WriteFlowBusiness changes both rule types.
void WriteShopPresence(Json::Value& c, const ShopPresenceRuleInfo& r) {
  WriteFlowBusiness(c, r);
  SetJsonString(c["ShopAddress"], FieldText(r.szShopAddress).c_str(), true);
}

// The two durations are overwritten on every read, but SizeFilterField reads only when present. A
// null filter therefore leaves the enable word alone, and an enable word of 0 is written back as a
// null filter.
const FieldOf<StayAloneDetectionRuleInfo> kStayAloneFields[] = {
    RegionField("DetectRegion", &StayAloneDetectionRuleInfo::stuDetectRegion),
    UIntField("MinDuration", &StayAloneDetectionRuleInfo::nMinDuration),
    UIntField("ReportInterval", &StayAloneDetectionRuleInfo::nReportInterval),
    SizeFilterField(&StayAloneDetectionRuleInfo::bSizeFilter,
                                                &StayAloneDetectionRuleInfo::stuSizeFilter),
};

// One row is enough for a full converter: the region is reset and parsed on reading, and an empty
// one is written as null.
const FieldOf<ActivityAnalyseRuleInfo> kActivityFields[] = {
    RegionField("DetectRegion", &ActivityAnalyseRuleInfo::stuDetectRegion),
};

}  // namespace

// Each line defines a Parse...Config and a Pack...Rule function, here ParseFlowStatConfig and
// PackFlowStatRule. A converter whose template arguments contain a comma must be put in
// parentheses, as TAMBLIX_TABLE_BODY does, or the preprocessor splits it into two macro arguments.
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
  // Written out by hand because the macro uses ParseRule, whose body readers take no common part,
  // and ReadNumberStat needs it for the remote linkage.
  return ParseRuleWithCommon<NumberStatRuleInfo, ReadNumberStat>(config, record, c);
}
// Counting rules also carry the remote linkage.
int PackNumberStatRule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record,
                       int32_t packLinkage) {
  // A failed pack ends here, before the remote linkage is added. That linkage goes into the rule,
  // beside the config and not inside it, which is why WriteNumberStat cannot write it.
  if (PackRule<NumberStatRuleInfo, WriteNumberStat>(code, info, rule, record, packLinkage) == 0) return 0;
  if (packLinkage)
    PackLinkage(static_cast<const NumberStatRuleInfo*>(record)->stuRemoteLinkage, rule, "RemoteEventHandler");
  // The record pointer is cast and read where it lies, so the type may need no more than 4-byte
  // alignment. Adding a member with 8-byte alignment would stop the build here.
  static_assert(alignof(NumberStatRuleInfo) <= alignof(int32_t), "used in place in a rule buffer");
  return 1;
}

// ---- stereo and people-height rules ----

namespace {

// Positions are the codes in emActionType. Code 0 stands for no action: texts not in the table
// read as 0, and WriteStereoFight leaves the member out for it.
const char* const kStereoFightActions[] = {"", "DrasticMotion", "SingleFight", "MultiFight"};
const char* const kTicketEvadeActions[] = {"", "Follow", "Squat", "Climb"};

// Accepts only JSON true and false. A number such as 1, a string or a missing member leaves the
// field unchanged, which is stricter than Flag, where any value goes through the lenient truth
// test and the field is always assigned.
template <typename T>
void IntIfBool(const Json::Value& config, const char* name, T& field) {
  const Json::Value& v = JsonMember(config, name);
  if (v.isBool()) field = v.asBool() ? 1 : 0;
}

// DetectLine keeps the record's points when the member is null, while DetectRegion is reset first.
// The last two rows read a signed value but write its bits as unsigned, so -1 in the record is
// written as 4294967295.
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

// The two switches change only for real JSON booleans, while AreaID and PlanId are assigned even
// when their members are null.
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
  // The minimum stay goes out only for an enable word of exactly 1, whereas the switch above is
  // true for any non-zero word: a value of 2 writes the switch but not the duration.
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
  // Direction is a text in this rule, not the pair of points that the number-stat body uses under
  // the same key. A null one leaves szDirection as it was.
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
  // Code 2 gives "SingleFight"; code 0 writes no member, and ReadStereoFight turns a missing one
  // back into 0.
  if (r.emActionType != 0) c["ActionType"] = EnumTextFromIndex(r.emActionType, kStereoFightActions, true);
}

// Only the region waits for its member to be present; the five numbers are overwritten on every
// read.
const FieldOf<StereoFallDetectionRuleInfo> kStereoFallFields[] = {
    RegionField("DetectRegion", &StereoFallDetectionRuleInfo::stuDetectRegion,
                                             When::Present),
    IntField("MinDuration", &StereoFallDetectionRuleInfo::nMinDuration),
    IntField("ReportInterval", &StereoFallDetectionRuleInfo::nReportInterval),
    IntField("Sensitivity", &StereoFallDetectionRuleInfo::nSensitivity),
    IntField("MaxHeight", &StereoFallDetectionRuleInfo::nMaxHeight),
    IntField("MinHeight", &StereoFallDetectionRuleInfo::nMinHeight),
};

// One reader serves two rule types whose bodies differ in a single key. Key is the address of a
// named constant because a string literal cannot be a template argument.
template <const char* const* Key>
void ReadStereoDistance(const Json::Value& c, StereoDistanceDetectionRuleInfo& r) {
  RegionIfPresent(c, "DetectRegion", r.stuDetectRegion);
  r.nMinDuration = Int(c, "MinDuration");
  r.nReportInterval = Int(c, "ReportInterval");
  r.nSensitivity = Int(c, "Sensitivity");
  r.nMinHeight = Int(c, "MinHeight");
  r.nMaxHeight = Int(c, "MaxHeight");
  r.nDetectType = Int(c, "DetectType");
  // The last field is shared: it holds "Distance" for one rule type and "Threshold" for the other,
  // so code using the record has to know the rule type to interpret it.
  r.nDistanceOrThreshold = Int(c, *Key);
}
// Must be instantiated with the same key as the reader of its rule type, or a packed value would
// not be found again when parsed.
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
// These stay at namespace scope because their addresses are template arguments, which requires
// static storage duration; a local variable would not compile.
const char* const kDistanceKey = "Distance";
const char* const kThresholdKey = "Threshold";

// Works for any record with these member names; the pram rule uses it directly and ReadTicketEvade
// calls it for its shared part. The region's point count is reset before parsing.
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
  // At most 8 actions are kept. An unknown text still takes its slot, with code 0, so ["Squat",
  // "Run", "Climb"] gives a count of 3 and the codes 2, 0, 3.
  r.nActionTypeCount = static_cast<int32_t>(Clamp(ElementCount(actions), 8));
  for (int32_t i = 0; i < r.nActionTypeCount; ++i)
    r.emActionTypes[i] = EnumIndexFromJson(JsonItem(actions, i), kTicketEvadeActions, true);
}
void WriteTicketEvade(Json::Value& c, const StereoTicketEvadeDetectionRuleInfo& r) {
  WriteStereoPram(c, r);
  uint32_t n = Clamp(r.nActionTypeCount, 8);
  // The array is created by the first pass of the loop, so a count of 0 writes no ActionType
  // member. A code of 0 is written as an empty text, which keeps the later actions at their
  // positions.
  for (uint32_t i = 0; i < n; ++i)
    AsArray(c["ActionType"])[i] = EnumTextFromIndex(r.emActionTypes[i], kTicketEvadeActions, true);
}

}  // namespace

// StereoDistanceDetection and StereoManNumDetection below share one record type and one pair of
// templates, and differ only in the key passed, so a new field in that record affects both.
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

}  // namespace analyse
}  // namespace tamblix
