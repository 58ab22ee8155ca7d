// Body converters of the vehicle, object, spill, animal, city, retail, kitchen and belt rules.
#include "convert/analyse/RuleBodies.h"

#include <algorithm>
#include <cstring>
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
  r.fCameraHeight = LenientFloat(JsonMember(c, "CameraHeight"));
  r.fHeightMultiple = LenientFloat(JsonMember(c, "HeightMultiple"));
  SizeFilterIfPresent(c, r.bSizeFilter, r.stuSizeFilter);
}
void WriteBreed(Json::Value& c, const BreedDetectionRuleInfo& r) {
  AsObject(c);
  c["Sensitivity"] = r.nSensitivity;
  c["MinDuration"] = r.nMinDuration;
  c["CameraHeight"] = FloatReal(r.fCameraHeight);
  c["HeightMultiple"] = FloatReal(r.fHeightMultiple);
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
  c["GuideLine"] = Line(r.stuGuideLine);
  uint32_t n = Clamp(r.nStopLineCount, 10);
  for (uint32_t i = 0; i < n; ++i) AsArray(c["StopLine"])[i] = Line(r.stuStopLines[i]);
}

void ReadFloating(const Json::Value& c, FloatingObjectDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  r.fAlarmThreshold = LenientFloat(JsonMember(c, "AlarmThreshold"));
  r.nAlarmInterval = UInt(c, "AlarmInterval");
  r.bDataUpload = Flag(c, "DataUpload");
  r.nUpdateInterval = UInt(c, "UpdateInterval");
}
void WriteFloating(Json::Value& c, const FloatingObjectDetectionRuleInfo& r) {
  AsObject(c);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  c["AlarmThreshold"] = FloatReal(r.fAlarmThreshold);
  c["AlarmInterval"] = r.nAlarmInterval;
  c["DataUpload"] = r.bDataUpload != 0;
  c["UpdateInterval"] = r.nUpdateInterval;
}

void ReadWaterLevel(const Json::Value& c, WaterLevelDetectionRuleInfo& r) {
  const Json::Value& base = JsonMember(c, "BaseLine");
  ParsePointList(base, Clamp(ElementCount(base), 16), r.stuBaseLine, &r.nBaseLinePointNum);
  r.fBaseLevel = LenientFloat(JsonMember(c, "BaseLevel"));
  r.fHighLevel = LenientFloat(JsonMember(c, "HighLevel"));
  r.fLowLevel = LenientFloat(JsonMember(c, "LowLevel"));
  r.nAlarmInterval = UInt(c, "AlarmInterval");
  r.bDataUpload = Flag(c, "DataUpload");
  r.nUploadInterval = UInt(c, "UploadInterval");
}
void WriteWaterLevel(Json::Value& c, const WaterLevelDetectionRuleInfo& r) {
  AsObject(c);
  PackPointList(r.stuBaseLine, Clamp(static_cast<uint32_t>(r.nBaseLinePointNum), 16), c["BaseLine"]);
  c["BaseLevel"] = FloatReal(r.fBaseLevel);
  c["HighLevel"] = FloatReal(r.fHighLevel);
  c["LowLevel"] = FloatReal(r.fLowLevel);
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

void ReadKitchen(const Json::Value& c, SmartKitchenClothesDetectionRuleInfo& r) {
  auto flag = [](const Json::Value& v) { return LenientTruth(v) ? 1 : 0; };
  ReadIfPresent(c, "MaskEnable", r.bMaskEnable, flag);
  ReadIfPresent(c, "ChefHatEnable", r.bChefHatEnable, flag);
  ReadIfPresent(c, "ChefClothesEnable", r.bChefClothesEnable, flag);
  const Json::Value& colors = JsonMember(c, "ChefClothesColors");
  if (Present(colors))
    ReadCodeList(colors, 8, kChefColors, r.emChefClothesColors, r.nChefClothesColorCount);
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
  WriteCodeList(r.emChefClothesColors, r.nChefClothesColorCount, 8, kChefColors, c, "ChefClothesColors");
  c["ReportInterval"] = r.nReportInterval;
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
  SizeFilterMember(r.stuSizeFilter, r.bSizeFilter, c);
  c["Sensitivity"] = static_cast<uint32_t>(r.nSensitivity);
  c["MinDuration"] = static_cast<uint32_t>(r.nMinDuration);
}

void ReadArticle(const Json::Value& c, ArticleDetectionRuleInfo& r) {
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
  ReadCodeList(JsonMember(c, "Action"), 8, kArticleActions, r.emActions, r.nActionCount);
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
  WriteCodeList(r.emActions, r.nActionCount, 8, kArticleActions, c, "Action");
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
    level.fCoalLevelMin = LenientFloat(JsonMember(e, "CoalLevelMin"));
    level.fCoalLevelMax = LenientFloat(JsonMember(e, "CoalLevelMax"));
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
    e["CoalLevelMin"] = FloatReal(r.stuCoalRatioLevels[i].fCoalLevelMin);
    e["CoalLevelMax"] = FloatReal(r.stuCoalRatioLevels[i].fCoalLevelMax);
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
