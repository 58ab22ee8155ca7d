// Body converters of the face, human-trait, portrait and vehicle-comparison
// rules, with the face-library link groups and stranger mode they share.
#include "Utils/JsonString.h"
#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleBodies.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/EventHandler.h"

namespace tamblix {
namespace analyse {

using namespace body;

namespace {

const char* const kFaceFeatures[] = {"",    "Sex",   "Age",  "Emotion", "Glasses",
                                     "Eye", "Mouth", "Mask", "Beard",   "Attractive"};
const char* const kHumanFaceTypes[] = {"",          "Normal",       "HideEye",      "HideNose",
                                       "HideMouth", "AdjacentFace", "AbnormalFace", "HelmetFace"};
const char* const kRecognitionModes[] = {"Normal", "Area", "Auto"};
const char* const kFaceAreas[] = {"Eyebrow", "Eye", "Nose", "Mouth", "Cheek"};

uint8_t LowByte(const Json::Value& v) { return static_cast<uint8_t>(LenientInt(v)); }
int32_t Truth(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }

// A face feature list when present: at most 32 codes by exact text.
void ReadFeatures(const Json::Value& c, int32_t& count, int32_t* codes) {
  const Json::Value& list = JsonMember(c, "FeatureList");
  if (Present(list)) ReadCodeList(list, kMaxFaceFeatures, kFaceFeatures, codes, count);
}
// No member for a count of 0 or below.
void WriteFeatures(Json::Value& c, int32_t count, const int32_t* codes) {
  if (count > 0) WriteCodeList(codes, count, kMaxFaceFeatures, kFaceFeatures, c, "FeatureList");
}

// ---- link groups and stranger mode: each key read only when present ----

template <typename Entry>
void ReadLinkEntry(const Json::Value& e, Entry& entry) {
  ReadIfPresent(e, "Enable", entry.bEnable, Truth);
  ReadIfPresent(e, "ShowTitle", entry.bShowTitle, Truth);
  ReadIfPresent(e, "ShowPlate", entry.bShowPlate, Truth);
  if (Present(JsonMember(e, "Color"))) ReadText(JsonMember(e, "Color"), entry.szColor);
  const Json::Value& handler = JsonMember(e, "EventHandler");
  if (Present(handler)) ParseEventHandler(handler, &entry.stuEventHandler);
}
template <typename Entry>
void WriteLinkEntry(Json::Value& e, const Entry& entry) {
  AsObject(e);
  e["Enable"] = entry.bEnable != 0;
  WriteText(e["Color"], entry.szColor);
  e["ShowTitle"] = entry.bShowTitle != 0;
  e["ShowPlate"] = entry.bShowPlate != 0;
  PackEventHandler(&entry.stuEventHandler, e["EventHandler"]);  // whatever the rule's linkage flag
}

void ReadLinkGroups(const Json::Value& c, int32_t& count, FaceLinkGroupInfo* groups) {
  const Json::Value& list = JsonMember(c, "LinkGroup");
  count = static_cast<int32_t>(Clamp(ElementCount(list), kMaxFaceLinkGroups));
  for (int32_t i = 0; i < count; ++i) {
    const Json::Value& e = JsonItem(list, i);
    ReadLinkEntry(e, groups[i]);
    if (Present(JsonMember(e, "GroupID"))) ReadText(JsonMember(e, "GroupID"), groups[i].szGroupID);
    ReadIfPresent(e, "Similarity", groups[i].bySimilarity, LowByte);
  }
}
// Negative counts read as unsigned give all 20.
void WriteLinkGroups(Json::Value& c, int32_t count, const FaceLinkGroupInfo* groups) {
  uint32_t n = Bound(count, kMaxFaceLinkGroups);
  for (uint32_t i = 0; i < n; ++i) {
    Json::Value& e = AsArray(AsObject(c)["LinkGroup"])[i];
    WriteLinkEntry(e, groups[i]);
    WriteText(e["GroupID"], groups[i].szGroupID);
    e["Similarity"] = groups[i].bySimilarity;
  }
}
void ReadStranger(const Json::Value& c, FaceStrangerModeInfo& mode) { ReadLinkEntry(JsonMember(c, "StrangerMode"), mode); }
void WriteStranger(Json::Value& c, const FaceStrangerModeInfo& mode) {
  WriteLinkEntry(AsObject(c)["StrangerMode"], mode);
}

// ---- face recognition ----

void ReadRecognition(const Json::Value& c, FaceRecognitionRuleInfo& r) {
  const Json::Value& mode = JsonMember(c, "Mode");
  if (Present(mode)) {
    int i = IndexOfNoCase(LenientText(mode), kRecognitionModes);
    if (i >= 0) r.byMode = static_cast<uint8_t>(i);
  }
  const Json::Value& areas = JsonMember(c, "Areas");
  if (Present(areas)) {
    uint32_t n = Clamp(ElementCount(areas), 8);
    r.nAreaNum = 0;
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = JsonItem(areas, i);
      if (e.isNull()) continue;  // skipped elements close up
      int code = IndexOfNoCase(LenientText(e), kFaceAreas);
      r.byAreas[r.nAreaNum++] = static_cast<uint8_t>(code >= 0 ? code : 0);
    }
  }
  ReadIfPresent(c, "Accuracy", r.byAccuracy, LowByte);
  ReadIfPresent(c, "Similarity", r.bySimilarity, LowByte);
  IntIfPresent(c, "MaxCandidate", r.nMaxCandidate);
  ReadIfPresent(c, "Important", r.byImportant,
                [](const Json::Value& v) { return static_cast<uint8_t>(LenientUInt(v)); });
}
void WriteRecognition(Json::Value& c, const FaceRecognitionRuleInfo& r) {
  AsObject(c);
  c["Similarity"] = r.bySimilarity;
  c["Accuracy"] = r.byAccuracy;
  if (r.byMode < 3) c["Mode"] = kRecognitionModes[r.byMode];
  c["Important"] = r.byImportant;
  uint32_t n = Bound(r.nAreaNum, 8);
  for (uint32_t i = 0; i < n; ++i)
    if (r.byAreas[i] < 5) AsArray(c["Areas"])[i] = kFaceAreas[r.byAreas[i]];
  c["MaxCandidate"] = r.nMaxCandidate;
}

// ---- face detection ----

void ReadDetection(const Json::Value& c, FaceDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  const Json::Value& types = JsonMember(c, "HumanFaceTypes");
  if (Present(types)) {
    r.nHumanFaceTypeCount = 0;
    for (unsigned i = 0; i < ElementCount(types) && r.nHumanFaceTypeCount < 8; ++i) {
      const Json::Value& e = JsonItem(types, i);
      if (!e.isNull()) CutTextToAnsi(e, 192, r.szHumanFaceTypes[r.nHumanFaceTypeCount++], 128);
    }
  }
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  ReadIfPresent(c, "FeatureEnable", r.bFeatureEnable, Truth);
  ReadFeatures(c, r.nFeatureListCount, r.emFeatureList);
  r.nSensitivity = Int(c, "Sensitivity");
  r.nReportInterval = Int(c, "ReportInterval");
}
void WriteDetection(Json::Value& c, const FaceDetectionRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  uint32_t n = Bound(r.nHumanFaceTypeCount, 8);
  for (uint32_t i = 0; i < n; ++i) WriteText(AsArray(c["HumanFaceTypes"])[i], r.szHumanFaceTypes[i]);
  c["MinDuration"] = r.nMinDuration;
  c["Sensitivity"] = r.nSensitivity;
  c["ReportInterval"] = r.nReportInterval;
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 1, c);
  c["FeatureEnable"] = r.bFeatureEnable != 0;
  WriteFeatures(c, r.nFeatureListCount, r.emFeatureList);
}

// ---- face analysis ----

void ReadAnalysis(const Json::Value& c, FaceAnalysisRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  IntIfPresent(c, "Sensitivity", r.nSensitivity);
  ReadIfPresent(c, "FeatureEnable", r.bFeatureEnable, Truth);
  ReadFeatures(c, r.nFeatureListCount, r.emFeatureList);
  ReadIfPresent(c, "FeatureFilter", r.bFeatureFilter, Truth);
  UIntIfPresent(c, "MinQuality", r.nMinQuality);
  ReadLinkGroups(c, r.nLinkGroupCount, r.stuLinkGroups);
  ReadStranger(c, r.stuStrangerMode);
}
void WriteAnalysis(Json::Value& c, const FaceAnalysisRuleInfo& r) { PackFaceAnalysisConfig(c, &r); }

// ---- face attribute and comparison ----

void ReadAttribute(const Json::Value& c, FaceAttributeRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "TriggerTargets", r.nTriggerTargets);
  IntIfPresent(c, "Sensitivity", r.nSensitivity);
  UIntIfPresent(c, "ReportInterval", r.nReportInterval);
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
  ReadFeatures(c, r.nFeatureListCount, r.emFeatureList);
}
void WriteAttribute(Json::Value& c, const FaceAttributeRuleInfo& r) {
  AsObject(c);
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["MinDuration"] = r.nMinDuration;
  c["TriggerTargets"] = r.nTriggerTargets;
  c["Sensitivity"] = r.nSensitivity;
  c["ReportInterval"] = static_cast<int32_t>(r.nReportInterval);
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 1, c);
  WriteFeatures(c, r.nFeatureListCount, r.emFeatureList);
}

void ReadCompare(const Json::Value& c, FaceCompareRuleInfo& r) {
  ReadLinkGroups(c, r.nLinkGroupCount, r.stuLinkGroups);
  ReadStranger(c, r.stuStrangerMode);
}
void WriteCompare(Json::Value& c, const FaceCompareRuleInfo& r) {
  WriteLinkGroups(c, r.nLinkGroupCount, r.stuLinkGroups);
  WriteStranger(c, r.stuStrangerMode);
}

void ReadVehicleCompare(const Json::Value& c, VehicleCompareRuleInfo& r) {
  ReadLinkGroups(c, r.nLinkGroupCount, r.stuLinkGroups);
}
void WriteVehicleCompare(Json::Value& c, const VehicleCompareRuleInfo& r) {
  WriteLinkGroups(AsObject(c), r.nLinkGroupCount, r.stuLinkGroups);
}

// ---- human trait ----

void ReadHumanTrait(const Json::Value& c, HumanTraitRuleInfo& r) {
  IntIfPresent(c, "MinDuration", r.nMinDuration);
  IntIfPresent(c, "TriggerTargets", r.nTriggerTargets);
  UIntIfPresent(c, "Sensitivity", r.nSensitivity);
  SizeFilterAlways(c, r.bSizeFilter, r.stuSizeFilter);
  ReadIfPresent(c, "FeatureEnable", r.bFeatureEnable, Truth);
  const Json::Value& filter = JsonMember(c, "FeatureFilter");
  if (Present(filter)) r.bFeatureFilter = r.bFeatureEnable == 1 && LenientTruth(filter) ? 1 : 0;
  UIntIfPresent(c, "MinQuality", r.nMinQuality);
  const Json::Value& types = JsonMember(c, "HumanFaceTypes");
  if (Present(types)) ReadCodeList(types, 8, kHumanFaceTypes, r.emHumanFaceTypes, r.nHumanFaceTypeCount);
  ReadFeatures(c, r.nFeatureListCount, r.emFeatureList);
}
void WriteHumanTrait(Json::Value& c, const HumanTraitRuleInfo& r) { PackHumanTraitConfig(c, &r); }

// ---- portrait ----

using Target = PortraitTargetInfo;
const FieldOf<Target> kTargetFields[] = {
    FlagField("SnapEnable", &Target::bSnapEnable),
    UIntField("Sensitivity", &Target::nSensitivity),
    UIntField("MinQuality", &Target::nMinQuality),
    FlagField("FeatureEnable", &Target::bFeatureEnable),
    FlagField("FeatureFilter", &Target::bFeatureFilter),
};
using Portrait = PortraitDetectionRuleInfo;
const FieldOf<Portrait> kPortraitFields[] = {
    IntField("MinDuration", &Portrait::nMinDuration),
    IntField("TriggerTargets", &Portrait::nTriggerTargets),
    UIntField("ReportInterval", &Portrait::nReportInterval),
    FlagField("FilterUnAliveEnable", &Portrait::bFilterUnAliveEnable),
    UIntField("SnapThreshold", &Portrait::nSnapThreshold),
    UIntField("LiveSensitivity", &Portrait::nLiveSensitivity),
};

void ReadTarget(const Json::Value& v, const char* enableKey, Target& t) {
  ReadFields(v, t, kTargetFields);
  SizeFilterIfPresent(v, t.bSizeFilter, t.stuSizeFilter);
  ReadCodeList(JsonMember(v, "FeatureList"), kMaxFaceFeatures, kFaceFeatures, t.emFeatureList, t.nFeatureListCount);
  t.bTargetEnable = Flag(v, enableKey);
}
void WriteTarget(Json::Value& v, const char* enableKey, const Target& t) {
  WriteFields(v, t, kTargetFields);
  SizeFilterMember(t.stuSizeFilter, t.bSizeFilter, v);
  WriteCodeList(t.emFeatureList, t.nFeatureListCount, kMaxFaceFeatures, kFaceFeatures, v, "FeatureList");
  v[enableKey] = t.bTargetEnable != 0;
}

void ReadPortrait(const Json::Value& c, Portrait& r) {
  ReadTarget(JsonMember(c, "Face"), "FaceEnable", r.stuFace);
  ReadTarget(JsonMember(c, "Body"), "BodyEnable", r.stuBody);
  ReadFields(c, r, kPortraitFields);
}
void WritePortrait(Json::Value& c, const Portrait& r) {
  WriteFields(c, r, kPortraitFields);
  WriteTarget(c["Face"], "FaceEnable", r.stuFace);
  WriteTarget(c["Body"], "BodyEnable", r.stuBody);
}

}  // namespace

void PackFaceAnalysisConfig(Json::Value& config, const FaceAnalysisRuleInfo* record) {
  if (record == nullptr) return;
  const FaceAnalysisRuleInfo& r = *record;
  Json::Value& c = AsObject(config);
  PackRegionPoints(r.stuDetectRegion, c, "DetectRegion");
  c["Sensitivity"] = r.nSensitivity;
  c["FeatureEnable"] = r.bFeatureEnable != 0;
  WriteFeatures(c, r.nFeatureListCount, r.emFeatureList);
  c["FeatureFilter"] = r.bFeatureFilter == 1 && r.bFeatureEnable == 1;
  c["MinQuality"] = static_cast<int32_t>(r.nMinQuality);
  WriteLinkGroups(c, r.nLinkGroupCount, r.stuLinkGroups);
  WriteStranger(c, r.stuStrangerMode);
  SizeFilterWhen(r.stuSizeFilter, r.bSizeFilter, 1, c);
}

void PackHumanTraitConfig(Json::Value& config, const HumanTraitRuleInfo* record) {
  if (record == nullptr) return;
  const HumanTraitRuleInfo& r = *record;
  Json::Value& c = AsObject(config);
  c["MinDuration"] = r.nMinDuration;
  c["TriggerTargets"] = r.nTriggerTargets;
  c["Sensitivity"] = static_cast<int32_t>(r.nSensitivity);
  c["FeatureEnable"] = r.bFeatureEnable == 1;
  c["FeatureFilter"] = r.bFeatureEnable == 1 && r.bFeatureFilter == 1;
  c["MinQuality"] = static_cast<int32_t>(r.nMinQuality);
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  WriteCodeList(r.emHumanFaceTypes, r.nHumanFaceTypeCount, 8, kHumanFaceTypes, c, "HumanFaceTypes");
  WriteCodeList(r.emFeatureList, r.nFeatureListCount, kMaxFaceFeatures, kFaceFeatures, c, "FeatureList");
}

TAMBLIX_RULE_BODY(FaceRecognition, FaceRecognitionRuleInfo, ReadRecognition, WriteRecognition)
TAMBLIX_RULE_BODY(FaceDetection, FaceDetectionRuleInfo, ReadDetection, WriteDetection)
TAMBLIX_RULE_BODY(FaceAnalysis, FaceAnalysisRuleInfo, ReadAnalysis, WriteAnalysis)
TAMBLIX_RULE_BODY(FaceAttribute, FaceAttributeRuleInfo, ReadAttribute, WriteAttribute)
TAMBLIX_RULE_BODY(FaceCompare, FaceCompareRuleInfo, ReadCompare, WriteCompare)
TAMBLIX_RULE_BODY(HumanTrait, HumanTraitRuleInfo, ReadHumanTrait, WriteHumanTrait)
TAMBLIX_RULE_BODY(PortraitDetection, Portrait, ReadPortrait, WritePortrait)
TAMBLIX_RULE_BODY(VehicleCompare, VehicleCompareRuleInfo, ReadVehicleCompare, WriteVehicleCompare)

}  // namespace analyse
}  // namespace tamblix
