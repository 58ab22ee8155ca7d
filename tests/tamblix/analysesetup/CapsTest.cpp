// Analyse capability replies: the record frame (sizes, "result", scratch),
// the device-wide lists and the per-scene and per-rule entries of both forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SetupTestKit.h"
#include "convert/analyse/AnalyseRule.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

namespace {

std::string CapsReply(const std::string& caps, const char* result = "true", const std::string& extra = "") {
  std::string r = "{";
  if (result) r += std::string("\"result\":") + result + ",";
  return r + "\"params\":{\"caps\":" + caps + extra + "}}";
}

const char* kCaps = R"({"SupportedScene":["Normal","Traffic"],"MaxModules":4,"SupportedObjectType":["Human"],
 "MaxRules":10,"SupportedRules":["CrossLineDetection","NoSuch",null],"MaxExcludeRegions":[8,2],
 "SupportedVideoChannelType":["digital","Both"],"DisplayCameraAngle":"Num","FilterMask":258,
 "SupportedSpecialDetectRegionProperty":["RegularBlink"],"SupportedComp":[["a","b"],null],
 "SupportedSceneSubType":{"Traffic":["Gate","Road"]},
 "SupportedScenes":{
  "Traffic":{"SupportedObjectTypes":["Vehicle"],"MaxRules":5,"SupportedSetModule":true,
   "SupportedCalibrateParams":{"Vertical":{"VerticalStaffs":[3,4]},"Any":{},"MaxCelibateAreas":2},
   "SupportedSceneParams":{"Jitter":true,"PrivacyMaskSupport":true,"PrivacyMaskTypes":["Human","x"]},
   "SupportedModuleParams":{"Shadow":true,"SizeFilter":{"MeasureMode":{"Metric":true}}},
   "VehicleTypeSplit":["Standard"],"Calibration":{"HorizontalLines":3},
   "SupportedRules":{
    "CrossLineDetection":{"SupportedObjectTypes":["Human","Vehicle"],"SupportedActions":["Cross"],
      "FeatureSupport":2,"FeatureList":["Sex","HasMask"],"MaxRules":3,"TriggerPosition":true,
      "SupportedColorList":["Red"],"LinkClassType":[{"Channel":1,"Type":"Traffic","SupportAllTimeWork":true}]},
    "facebodydetect":{"SupportedObjectTypes":["Human"],"FaceFeatureList":["Age"],"SnapPolicy":["TripLine"],
      "SupportMinRegion":false},
    "PortraitDetection":{"SnapPolicy":["TripLine"],"CompliantDetectSupport":true},
    "ActivityAnalyse":{"SupportLocalDataStore":true,"MaxRules":9}}},
  "NumberStat":{"CameraType":2,"SupportScheduleReport":{"Enable":true,"SupportPeriod":[5,10]}},
  "StereoBehavior":{"OnlyFindLastEvtList":["CrossLineDetection","Unknown",7,"CrossRegionDetection"]},
  "AnatomyTempDetect":{"SupportedFaceDetectParams":{"FaceDetectTypes":["Thermal"],"Visual":{"SupportFaceUp":true}}}},
 "NumberStatMult":[{"MaxRules":4,"HiddenDetail":true,"SupportedRules":[{"QueueDetection":{"MaxRules":6}}]}]})";

}  // namespace

TEST(AnalyseCaps, FrameSizesAndResult) {
  auto caps = Zeroed<AnalyseCapsInfo>(0x5a);
  const std::string good = CapsReply("{}");
  EXPECT_FALSE(Parse("devVideoAnalyse.getCaps", good, caps.get(), sizeof(AnalyseCapsInfo) - 1));
  EXPECT_EQ(caps->nSupportedSceneNum, 0x5a5a5a5a);  // nothing written
  int len = 0;
  EXPECT_TRUE(ParseOne("devRemoteVideoAnalyse.getCaps", good, caps.get(), &len));
  EXPECT_EQ(len, static_cast<int>(sizeof(AnalyseCapsInfo)));
  EXPECT_EQ(caps->nSupportedTimeSectionNum, 6);
  EXPECT_EQ(caps->nSupportedSceneNum, 0);
  EXPECT_FALSE(ParseOne("devVideoAnalyse.getCaps", CapsReply("{}", nullptr), caps.get()));
  EXPECT_FALSE(ParseOne("devVideoAnalyse.getCaps", CapsReply("{}", "false"), caps.get()));
  EXPECT_FALSE(ParseOne("devVideoAnalyse.getCaps", "{", caps.get()));
  // 1 reads true: the record is filled, and the call still says no.
  EXPECT_FALSE(ParseOne("devVideoAnalyse.getCaps", CapsReply(R"({"SupportedTimeSectionNum":4})", "1"), caps.get()));
  EXPECT_EQ(caps->nSupportedTimeSectionNum, 4);
  std::memset(static_cast<void*>(caps.get()), 0x5a, 64);
  tamblix::analyse::FailNextScratchAllocation();
  EXPECT_FALSE(ParseOne("devVideoAnalyse.getCaps", good, caps.get()));
  EXPECT_EQ(caps->nSupportedSceneNum, 0x5a5a5a5a);
}

TEST(AnalyseCaps, DeviceWideAndScenes) {
  auto caps = Zeroed<AnalyseCapsInfo>();
  ASSERT_TRUE(
      ParseOne("devVideoAnalyse.getCaps",
               CapsReply(kCaps, "true",
                         R"(,"full":{"SupportedScene":["A"]},"dynamicCaps":{"SupportedScene":["Traffic","Zzz"]})"),
               caps.get()));
  EXPECT_EQ(caps->nSupportedSceneNum, 2);
  EXPECT_STREQ(caps->szSupportedScenes[1], "Traffic");
  EXPECT_EQ(caps->nRuleTypeNum, 3);
  EXPECT_EQ(caps->dwRuleTypes[0], 2);
  EXPECT_EQ(caps->dwRuleTypes[1], 0);
  EXPECT_EQ(caps->nMaxExcludeRegions, 0);
  EXPECT_EQ(caps->nMaxExcludeRegionsFirst, 8);
  EXPECT_EQ(caps->nMaxExcludeRegionsSecond, 2);
  EXPECT_EQ(caps->dwVideoChannelTypes, 5u);
  EXPECT_EQ(caps->emDisplayCameraAngle, 1);
  EXPECT_EQ(caps->byFilterMask, 2);
  EXPECT_EQ(caps->emSpecialRegionProperties[0], 2);
  EXPECT_EQ(caps->nCompGroupNum, 2);
  EXPECT_STREQ(caps->stuCompGroups[0].szComps[1], "b");
  EXPECT_EQ(caps->nNumberStatCameraType, 2u);
  EXPECT_EQ(caps->nReportPeriodNum, 2);
  EXPECT_EQ(caps->stuNumberStatMult[0].stuRules[0].nQueueDetectionMaxRules, 6u);
  EXPECT_EQ(caps->stuFullScenes.nSceneNum, 1);
  EXPECT_EQ(caps->nDynamicSceneClassNum, 2);
  EXPECT_EQ(caps->emDynamicSceneClasses[0], 2);
  EXPECT_EQ(caps->emDynamicSceneClasses[1], 0);

  // Scenes in member-name order.
  ASSERT_EQ(caps->nSceneNum, 4);
  EXPECT_STREQ(caps->stuScenes[0].szSceneName, "AnatomyTempDetect");
  EXPECT_EQ(caps->stuScenes[0].stuFaceDetectCaps.emFaceDetectTypes[0], 2);
  EXPECT_EQ(caps->stuScenes[0].stuFaceDetectCaps.bSupportFaceUp, 1);
  const SceneCapsInfo& stereo = caps->stuScenes[2];
  EXPECT_EQ(stereo.stuStereoBehaviorCaps.nEventNum, 2);
  EXPECT_EQ(stereo.stuStereoBehaviorCaps.emEvents[1], 3);
  const SceneCapsInfo& t = caps->stuScenes[3];
  EXPECT_STREQ(t.szSceneName, "Traffic");
  EXPECT_EQ(t.nMaxRules, 5);
  EXPECT_EQ(t.bSupportedSetModule, 1);
  ASSERT_EQ(t.nCalibrateParamNum, 2);
  EXPECT_EQ(t.stuCalibrateParams[0].byVerticalFirst, 3);
  EXPECT_EQ(t.stuCalibrateParams[0].nSceneIndex, 3);
  EXPECT_EQ(t.nMaxCalibrateAreas, 2u);
  EXPECT_EQ(t.bJitter, 1);
  EXPECT_EQ(t.bPrivacyMaskSupport, 1);
  EXPECT_EQ(t.emPrivacyMaskTypes[0], 2);
  EXPECT_EQ(t.emPrivacyMaskTypes[1], 0);
  EXPECT_EQ(t.bModuleParams[3], 1);  // Shadow
  EXPECT_EQ(t.bMetric, 1);
  EXPECT_EQ(t.emVehicleTypeSplits[0], 2);
  EXPECT_EQ(t.nHorizontalLines, 3u);
  EXPECT_EQ(t.nSubTypeNum, 2);
  EXPECT_STREQ(t.szSubTypes[1], "Road");

  ASSERT_EQ(t.nRuleNum, 4);  // byte order: upper case first
  const RuleCapsInfo& activity = t.stuRules[0];
  EXPECT_EQ(activity.stuActivityCaps.nMaxRules, 9u);
  const RuleCapsInfo& line = t.stuRules[1];
  EXPECT_EQ(line.dwRuleType, 2);
  EXPECT_EQ(line.nObjectTypeNum, 2);
  EXPECT_EQ(line.bFeatureSupport, 0);
  EXPECT_EQ(line.nFeatureSupport, 2u);
  EXPECT_EQ(line.emFeatures[0], 1);
  EXPECT_EQ(line.emFeatures[1], 0);
  EXPECT_EQ(line.emRuleFeatures[0], 0);
  EXPECT_EQ(line.emRuleFeatures[1], 1);
  EXPECT_EQ(line.bSupportMinRegion, 1);
  EXPECT_EQ(line.bTriggerPosition, 1);
  EXPECT_EQ(line.emColors[0], 3);
  EXPECT_EQ(line.stuLinkClasses[0].emClass, 2);
  const RuleCapsInfo& portrait = t.stuRules[2];
  EXPECT_EQ(portrait.stuPortraitCaps.emPolicies[0], 4);
  const RuleCapsInfo& faceBody = t.stuRules[3];
  EXPECT_EQ(faceBody.nObjectTypeNum, 0);  // special rules read no default lists
  EXPECT_EQ(faceBody.stuFaceBodyDetectCaps.emFaceFeatures[0], 2);
  EXPECT_EQ(faceBody.stuFaceBodyDetectCaps.emSnapPolicies[0], 0);
  EXPECT_EQ(faceBody.bSupportMinRegion, 0);
}

TEST(AnalyseCaps, ListBoundsAndTexts) {
  Json::Value rule(Json::objectValue);
  for (int i = 0; i < 20; ++i) rule["SupportedObjectTypes"].append(std::string(i == 0 ? 300 : 3, 'x'));
  for (int i = 0; i < 20; ++i) rule["LinkClassType"].append(J(R"({"Type":"NotAClass"})"));
  auto e = Zeroed<RuleCapsInfo>();
  ParseRuleCapsEntry("CrossLineDetection", rule, e.get());
  EXPECT_EQ(e->nObjectTypeNum, 16);
  EXPECT_EQ(std::string(e->szObjectTypes[0]).size(), 127u);
  EXPECT_EQ(e->nLinkClassNum, 16);
  EXPECT_EQ(e->stuLinkClasses[0].emClass, 0);

  auto ex = Zeroed<RuleCapsExInfo>();
  Json::Value exRule = J(R"({"SupportedObjectTypes":["Human","Bogus","Fire"],"SupportedHumanFaceTypes":["HideNose"]})");
  ParseRuleCapsEntry("CrossLineDetection", exRule, ex.get());
  EXPECT_EQ(ex->nObjectTypeNum, 3);
  EXPECT_EQ(ex->emObjectTypes[0], 2);
  EXPECT_EQ(ex->emObjectTypes[1], 0);
  EXPECT_EQ(ex->emObjectTypes[2], 4);
  EXPECT_EQ(ex->emHumanFaceTypes[0], 3);

  // An object where "FaceBodyAnalyse" expects a list: its member count, codes 0.
  auto analyse = Zeroed<RuleCapsInfo>();
  ParseRuleCapsEntry("FaceBodyAnalyse", J(R"({"BodyFeatureList":{"a":1,"b":2},"FaceFeatureList":{"a":1}})"),
                     analyse.get());
  EXPECT_EQ(analyse->stuFaceBodyAnalyseCaps.nBodyFeatureNum, 2);
  auto detect = Zeroed<RuleCapsInfo>();
  ParseRuleCapsEntry("FaceBodyDetect", J(R"({"FaceFeatureList":{"a":1}})"), detect.get());
  EXPECT_EQ(detect->stuFaceBodyDetectCaps.nFaceFeatureNum, 0);

  // 130 rule types in a scene keep the first 128.
  Json::Value rules(Json::objectValue);
  for (int i = 0; i < 130; ++i) rules["R" + std::to_string(1000 + i)] = Json::Value(Json::objectValue);
  Json::Value caps = J(R"({"SupportedScenes":{"Normal":{}}})");
  caps["SupportedScenes"]["Normal"]["SupportedRules"] = rules;
  auto record = Zeroed<AnalyseCapsInfo>();
  ASSERT_TRUE(ParseOne("devVideoAnalyse.getCaps", CapsReply(Text(caps)), record.get()));
  EXPECT_EQ(record->stuScenes[0].nRuleNum, 128);
  EXPECT_EQ(record->stuScenes[0].stuRules[127].bSupportMinRegion, 1);
}

TEST(AnalyseCaps, ExtendedForm) {
  auto caps = Zeroed<AnalyseCapsExInfo>();
  int len = 0;
  EXPECT_FALSE(Parse("devVideoAnalyse.getCapsEx", CapsReply("{}"), caps.get(), sizeof(AnalyseCapsExInfo) - 1));
  ASSERT_TRUE(
      ParseOne("devVideoAnalyse.getCapsEx", CapsReply(kCaps, "true", R"(,"dynamicCaps":null)"), caps.get(), &len));
  EXPECT_EQ(len, static_cast<int>(sizeof(AnalyseCapsExInfo)));
  EXPECT_EQ(caps->nDynamicSceneClassNum, 0);
  EXPECT_EQ(caps->nSceneNum, 4);
  const SceneCapsExInfo& t = caps->stuScenes[3];
  EXPECT_EQ(t.nSubTypeNum, 2);
  ASSERT_EQ(t.nRuleNum, 4);
  EXPECT_EQ(t.stuRules[1].nObjectTypeNum, 2);
  EXPECT_EQ(t.stuRules[1].emObjectTypes[1], 3);
  EXPECT_EQ(t.stuRules[1].emActions[0], 4);
  EXPECT_EQ(t.stuRules[3].stuFaceBodyDetectCaps.emFaceFeatures[0], 2);
  EXPECT_EQ(caps->emDisplayCameraAngle, 1);
}

// Whatever the caller's buffer held, both forms leave the bytes a cleared
// buffer gets, on success and on every refusal after the size checks, also
// when the buffer is larger than the record.
TEST(AnalyseCaps, SameBytesWhateverTheBufferHeld) {
  const std::string texts[] = {
      "{not json",
      "",
      CapsReply(kCaps, "false"),
      CapsReply(kCaps, nullptr),
      CapsReply(kCaps, "1"),
      CapsReply("{}"),
      CapsReply(kCaps, "true", R"(,"full":{"SupportedScene":["A"]},"dynamicCaps":{"SupportedScene":["Traffic"]})"),
  };
  struct Form {
    const char* name;
    size_t size;
  };
  for (const Form& form : {Form{"devVideoAnalyse.getCaps", sizeof(AnalyseCapsInfo)},
                           Form{"devVideoAnalyse.getCapsEx", sizeof(AnalyseCapsExInfo)}}) {
    for (const size_t size : {form.size, form.size + 4099}) {
      std::vector<unsigned char> cleared(size), dirty(size);
      for (const std::string& text : texts) {
        std::fill(cleared.begin(), cleared.end(), 0);
        std::fill(dirty.begin(), dirty.end(), 0xA5);
        int clearedLen = 0, dirtyLen = 0;
        const int clearedResult = Parse(form.name, text, cleared.data(), static_cast<uint32_t>(size), &clearedLen);
        const int dirtyResult = Parse(form.name, text, dirty.data(), static_cast<uint32_t>(size), &dirtyLen);
        EXPECT_EQ(dirtyResult, clearedResult) << form.name << " " << text;
        EXPECT_EQ(dirtyLen, clearedLen) << form.name << " " << text;
        EXPECT_TRUE(dirty == cleared) << form.name << " (" << size << " bytes) " << text;
      }
    }
  }
}

namespace {

// One name list of a rule's capabilities: the rule, its member, the table's
// names from code 1 on, and where the codes land.
template <typename Entry>
struct NameListCase {
  const char* rule;
  const char* member;
  std::vector<const char*> names;
  const int32_t* (*codes)(const Entry&);
  const int32_t* (*count)(const Entry&);
};

// Each list holds every name of its table, last first, so no position holds
// its own code; a list of one unknown name reads code 0.
template <typename Entry>
void ExpectEveryNameAtItsCode(const NameListCase<Entry>& c) {
  SCOPED_TRACE(std::string(c.rule) + " " + c.member);
  const int n = static_cast<int>(c.names.size());
  Json::Value rule(Json::objectValue);
  for (int p = 0; p < n; ++p) rule[c.member].append(c.names[n - 1 - p]);
  auto e = Zeroed<Entry>();
  ParseRuleCapsEntry(c.rule, rule, e.get());
  ASSERT_EQ(*c.count(*e), n);
  for (int p = 0; p < n; ++p) EXPECT_EQ(c.codes(*e)[p], n - p) << c.names[n - 1 - p];

  rule[c.member] = Json::Value(Json::arrayValue);
  rule[c.member].append("NoSuchName");
  auto unknown = Zeroed<Entry>(0x5a);
  ParseRuleCapsEntry(c.rule, rule, unknown.get());
  ASSERT_EQ(*c.count(*unknown), 1);
  EXPECT_EQ(c.codes(*unknown)[0], 0);
}

}  // namespace

TEST(AnalyseCaps, EveryNameListAtEveryIndex) {
  using Ex = RuleCapsExInfo;
  const NameListCase<Ex> exCases[] = {
      {"CrossLineDetection", "SupportedObjectTypes",
       {"Unknown", "Human", "Vehicle", "Fire", "Smoke", "Plate", "HumanFace", "Container", "Animal", "TrafficLight",
        "PastePaper", "HumanHead", "Entity"},
       [](const Ex& e) { return e.emObjectTypes; }, [](const Ex& e) { return &e.nObjectTypeNum; }},
      {"CrossLineDetection", "SupportedActions", {"Appear", "Disappear", "Inside", "Cross"},
       [](const Ex& e) { return e.emActions; }, [](const Ex& e) { return &e.nActionNum; }},
      {"CrossLineDetection", "SupportedDetectTypes",
       {"Loss", "Cover", "Frozen", "Light", "Dark", "SceneChange", "Striation", "Noise", "Unbalance", "Blur",
        "Contrast", "Motion", "Filckering", "Color", "UnFocus", "OverExposure"},
       [](const Ex& e) { return e.emDetectTypes; }, [](const Ex& e) { return &e.nDetectTypeNum; }},
      {"CrossLineDetection", "SupportedHumanFaceTypes",
       {"Normal", "HideEye", "HideNose", "HideMouth", "AdjacentFace", "AbnormalFace", "HelmetFace"},
       [](const Ex& e) { return e.emHumanFaceTypes; }, [](const Ex& e) { return &e.nHumanFaceTypeNum; }},
      {"CrossLineDetection", "FeatureList", {"HasMask", "HasChefHat", "HasChefClothes", "ChefClothesColor"},
       [](const Ex& e) { return e.emRuleFeatures; }, [](const Ex& e) { return &e.nRuleFeatureNum; }},
      {"CrossLineDetection", "SupportedColorList", {"Black", "White", "Red"},
       [](const Ex& e) { return e.emColors; }, [](const Ex& e) { return &e.nColorNum; }},
      {"FaceBodyDetect", "FaceFeatureList", {"Sex", "Age", "Glasses", "Beard", "Mask", "Emotion"},
       [](const Ex& e) { return e.stuFaceBodyDetectCaps.emFaceFeatures; },
       [](const Ex& e) { return &e.stuFaceBodyDetectCaps.nFaceFeatureNum; }},
      {"FaceBodyAnalyse", "BodyFeatureList",
       {"Sex", "AgeGroup", "CoatType", "TrousersType", "Angle", "UpperPattern", "TrousersColor", "Umbrella",
        "UmbrellaColor", "Hold", "TrousersPattern", "HatType", "HatColor", "UpperType", "CoatColor", "HairStyle",
        "HairColor", "ShoesType", "ShoesColor", "Bag", "BagColor", "Mask", "MaskColor"},
       [](const Ex& e) { return e.stuFaceBodyAnalyseCaps.emBodyFeatures; },
       [](const Ex& e) { return &e.stuFaceBodyAnalyseCaps.nBodyFeatureNum; }},
      {"FaceBodyDetect", "SnapPolicy",
       {"Realtime", "Optimal", "Quality", "Recognition", "Quick", "FullTrack", "Interval", "Single", "Precision"},
       [](const Ex& e) { return e.stuFaceBodyDetectCaps.emSnapPolicies; },
       [](const Ex& e) { return &e.stuFaceBodyDetectCaps.nSnapPolicyNum; }},
  };
  for (const auto& c : exCases) ExpectEveryNameAtItsCode(c);

  using Rule = RuleCapsInfo;
  const NameListCase<Rule> cases[] = {
      {"CrossLineDetection", "FeatureList",
       {"Sex", "Age", "Emotion", "Glasses", "Eye", "Mouth", "Mask", "Beard", "Attractive"},
       [](const Rule& e) { return e.emFeatures; }, [](const Rule& e) { return &e.nFeatureNum; }},
      {"CrossLineDetection", "SupportCloseUpType", {"TrackMode", "FixedMode", "DesignedRegionMode"},
       [](const Rule& e) { return e.emCloseUpTypes; }, [](const Rule& e) { return &e.nCloseUpTypeNum; }},
      {"PortraitDetection", "SnapPolicy", {"Realtime", "Optimal", "Quality", "TripLine"},
       [](const Rule& e) { return e.stuPortraitCaps.emPolicies; },
       [](const Rule& e) { return &e.stuPortraitCaps.nPolicyNum; }},
  };
  for (const auto& c : cases) ExpectEveryNameAtItsCode(c);
}
