// Body converters of the work-clothes and work-station rules and of the
// work-clothes description both share.
#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleBodies.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"

namespace tamblix {
namespace analyse {

using namespace body;

namespace {

const char* const kWearColors[] = {"",       "White", "Orange", "Pink",  "Black",  "Red",
                                   "Yellow", "Gray",  "Blue",   "Green", "Purple", "Brown"};
const char* const kWearParts[] = {"Helmet", "WorkClothes", "WorkVest", "WorkPants"};
const char* const kWorkStatRuleTypes[] = {"", "NoWorker", "SingleWorker", "NoWorkLeader"};

using Description = WorkClothesDescriptionInfo;
const FieldOf<Description> kDescriptionFields[] = {
    UIntField("AlarmTime", &Description::nAlarmTime, When::Always, Writes::Int),
    UIntField("AlarmRepeatTime", &Description::nAlarmRepeatTime, When::Always, Writes::Int),
    UIntField("Sensitivity", &Description::nSensitivity),
};
using Item = WorkWearItemInfo;
const FieldOf<Item> kItemFields[] = {
    FlagField("Enable", &Item::bEnable),
    FlagField("Weared", &Item::bWeared),
    FlagField("DetectColor", &Item::bDetectColor),
};

// Every field is overwritten; a missing part reads as all zero.
void ParseWorkClothesDescription(Description& d, const Json::Value& v) {
  for (int i = 0; i < 4; ++i) {
    const Json::Value& part = JsonMember(v, kWearParts[i]);
    ReadFields(part, d.stuItems[i], kItemFields);
    d.stuItems[i].emColor = EnumIndexFromJson(JsonMember(part, "Color"), kWearColors, true);
  }
  ReadFields(v, d, kDescriptionFields);
}
void PackWorkClothesDescription(const Description& d, Json::Value& v) {
  for (int i = 0; i < 4; ++i) {
    Json::Value& part = AsObject(v)[kWearParts[i]];
    WriteFields(part, d.stuItems[i], kItemFields);
    part["Color"] = EnumTextFromIndex(d.stuItems[i].emColor, kWearColors, true);
  }
  WriteFields(v, d, kDescriptionFields);
}

void ReadWorkClothes(const Json::Value& c, WorkClothesDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  const Json::Value& list = JsonMember(c, "WorkClothesDescription");
  r.nWorkClothesCount = static_cast<int32_t>(Clamp(ElementCount(list), 64));
  for (int32_t i = 0; i < r.nWorkClothesCount; ++i) ParseWorkClothesDescription(r.stuWorkClothes[i], JsonItem(list, i));
}
void WriteWorkClothes(Json::Value& c, const WorkClothesDetectionRuleInfo& r) {
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  uint32_t n = Bound(r.nWorkClothesCount, 64);
  for (uint32_t i = 0; i < n; ++i)
    PackWorkClothesDescription(r.stuWorkClothes[i], AsArray(c["WorkClothesDescription"])[i]);
}

using Stat = WorkStatDescriptionInfo;
const FieldOf<Stat> kStatFields[] = {
    UIntField("TriggerNum", &Stat::nTriggerNum),   UIntField("StatInterval", &Stat::nStatInterval),
    UIntField("AlarmTime", &Stat::nAlarmTime),     UIntField("AlarmRepeatTime", &Stat::nAlarmRepeatTime),
    UIntField("Sensitivity", &Stat::nSensitivity),
};

void ReadWorkStat(const Json::Value& c, WorkStatDetectionRuleInfo& r) {
  const Json::Value& region = JsonMember(c, "DetectRegion");
  ParsePointList(region, Clamp(ElementCount(region), 20), r.stuDetectRegion, &r.nDetectRegionPointNum);
  r.nDectRegionNumber = UInt(c, "DectRegionNumber");
  ReadCodeList(JsonMember(c, "RuleType"), 32, kWorkStatRuleTypes, r.emRuleTypes, r.nRuleTypeCount);
  const Json::Value& stats = JsonMember(c, "WorkStatDescription");
  r.nWorkStatCount = static_cast<int32_t>(Clamp(ElementCount(stats), 64));
  for (int32_t i = 0; i < r.nWorkStatCount; ++i) {
    const Json::Value& e = JsonItem(stats, i);
    Stat& stat = r.stuWorkStats[i];
    ParseWorkClothesDescription(stat.stuWorkClothes, JsonMember(e, "WorkClothesDescription"));
    ReadFields(e, stat, kStatFields);
    stat.nConditionExpr = IntInRange(JsonMember(e, "ConditionExpr"), 1, 3, 0);
  }
}
void WriteWorkStat(Json::Value& c, const WorkStatDetectionRuleInfo& r) {
  AsObject(c);
  c["DectRegionNumber"] = r.nDectRegionNumber;
  PackPointList(r.stuDetectRegion, Bound(r.nDetectRegionPointNum, 20), c["DetectRegion"]);
  WriteCodeList(r.emRuleTypes, r.nRuleTypeCount, 32, kWorkStatRuleTypes, c, "RuleType");
  uint32_t n = Bound(r.nWorkStatCount, 64);
  for (uint32_t i = 0; i < n; ++i) {
    const Stat& stat = r.stuWorkStats[i];
    Json::Value& e = AsArray(c["WorkStatDescription"])[i];
    PackWorkClothesDescription(stat.stuWorkClothes, AsObject(e)["WorkClothesDescription"]);
    WriteFields(e, stat, kStatFields);
    if (stat.nConditionExpr != 0) e["ConditionExpr"] = stat.nConditionExpr;
  }
}

}  // namespace

TAMBLIX_RULE_BODY(WorkClothesDetection, WorkClothesDetectionRuleInfo, ReadWorkClothes, WriteWorkClothes)
TAMBLIX_RULE_BODY(WorkStatDetection, WorkStatDetectionRuleInfo, ReadWorkStat, WriteWorkStat)

}  // namespace analyse
}  // namespace tamblix
