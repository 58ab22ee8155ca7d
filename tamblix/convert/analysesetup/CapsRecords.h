// Analyse capability records ("devVideoAnalyse.getCaps" and ".getCapsEx"):
// pointer-free, with the caller's fixed sizes. Codes index small text tables
// whose entry 0 stands for absent or unknown.
#pragma once

#include <cstdint>

namespace tamblix {
namespace analysesetup {

// Three code lists, each followed by its count, make 83 four-byte fields or 332 bytes, and the 256
// reserved bytes bring the record to 588. A new field has to take its bytes out of reserved, or
// the assertion below stops the build.
struct FaceBodyFeatureCapsInfo {
  int32_t emFaceFeatures[32];
  int32_t nFaceFeatureNum;
  int32_t emBodyFeatures[32];
  int32_t nBodyFeatureNum;
  int32_t emSnapPolicies[16];
  int32_t nSnapPolicyNum;
  uint8_t reserved[256];
};
static_assert(sizeof(FaceBodyFeatureCapsInfo) == 588, "FaceBodyFeatureCapsInfo layout");

struct ActivityAnalyseCapsInfo {
  int32_t bSupportLocalDataStore;
  uint32_t nMaxRules;
  uint8_t reserved[256];
};

struct PortraitDetectionCapsInfo {
  int32_t nPolicyNum;
  int32_t emPolicies[8];
  int32_t bCompliantDetectSupport;
  uint8_t reserved[256];
};

struct LinkClassTypeInfo {
  int32_t nChannel;
  int32_t emClass;
  int32_t bSupportAllTimeWork;
  uint8_t reserved[252];
};

// Names are kept as text here, 128 bytes each, where RuleCapsExInfo holds four-byte codes. The
// object type list alone takes 16 * 128 = 2048 bytes against 64 there, and the four text lists
// account for most of the gap between 13616 and 5828 bytes.
struct RuleCapsInfo {
  int32_t dwRuleType;
  int32_t nObjectTypeNum;
  char szObjectTypes[16][128];
  int32_t nActionNum;
  char szActions[16][128];
  int32_t nDetectTypeNum;
  char szDetectTypes[16][128];
  int32_t nHumanFaceTypeNum;
  char szHumanFaceTypes[8][128];
  int32_t bTriggerPosition;
  int32_t bTriggerTrack;
  int32_t bFeatureSupport;
  int32_t nFeatureNum;
  int32_t emFeatures[32];
  uint32_t nMaxRules;
  FaceBodyFeatureCapsInfo stuFaceBodyDetectCaps;
  FaceBodyFeatureCapsInfo stuFaceBodyAnalyseCaps;
  uint32_t nFeatureSupport;
  int32_t bSupportMinRegion;
  int32_t nSupportCloseUp;
  int32_t nCloseUpTypeNum;
  int32_t emCloseUpTypes[32];
  int32_t emRuleFeatures[32];
  int32_t nRuleFeatureNum;
  int32_t emColors[8];
  int32_t nColorNum;
  int32_t bSupportPolygon;
  ActivityAnalyseCapsInfo stuActivityCaps;
  int32_t nLinkClassNum;
  LinkClassTypeInfo stuLinkClasses[16];
  PortraitDetectionCapsInfo stuPortraitCaps;
};
static_assert(sizeof(RuleCapsInfo) == 13616, "RuleCapsInfo layout");

// The order of fields differs from RuleCapsInfo as well as their width: bSupportPolygon is last
// here but comes before the activity block there. One form can't be block-copied into the other;
// it has to go member by member.
struct RuleCapsExInfo {
  int32_t dwRuleType;
  int32_t nObjectTypeNum;
  int32_t emObjectTypes[16];
  int32_t nActionNum;
  int32_t emActions[16];
  int32_t nDetectTypeNum;
  int32_t emDetectTypes[16];
  int32_t nHumanFaceTypeNum;
  int32_t emHumanFaceTypes[8];
  int32_t bTriggerPosition;
  int32_t bTriggerTrack;
  FaceBodyFeatureCapsInfo stuFaceBodyDetectCaps;
  FaceBodyFeatureCapsInfo stuFaceBodyAnalyseCaps;
  int32_t emRuleFeatures[32];
  int32_t nRuleFeatureNum;
  int32_t emColors[8];
  int32_t nColorNum;
  int32_t nLinkClassNum;
  LinkClassTypeInfo stuLinkClasses[16];
  int32_t bSupportPolygon;
};
// No member is wider than four bytes and the reserved arrays are multiples of four, so there is no
// padding and the size is the plain sum of the members.
static_assert(sizeof(RuleCapsExInfo) == 5828, "RuleCapsExInfo layout");

struct CalibrateParamCapsInfo {
  int32_t nSceneIndex;  // the scene's position, the same for every entry of a scene
  uint8_t byHorizontalSecond;
  uint8_t byHorizontalFirst;
  uint8_t byVerticalSecond;
  uint8_t byVerticalFirst;
};

struct FaceDetectCapsInfo {
  int32_t emFaceDetectTypes[32];  // 1 Visual, 2 Thermal, 3 SwitchByTime
  int32_t nFaceDetectTypeNum;
  int32_t bSupportFaceRight;
  int32_t bSupportFaceUp;
  int32_t bSupportFaceRoll;
};

struct StereoBehaviorCapsInfo {
  int32_t nEventNum;
  int32_t emEvents[32];
};

// 4 + 32 + 988 makes 1024 bytes, so the 128 entries inside SceneCapsInfo take 131072.
struct GeneralAttitudeCapsInfo {
  int32_t nMaxRules;
  char szShowType[32];
  uint8_t reserved[988];
};

// The 17 "SupportedModuleParams" flags, one byte each in this order.
constexpr int kModuleParamCount = 17;

// The part of a scene both forms share up to its rule list.
template <typename Rule>
struct SceneCapsHead {
  char szSceneName[260];
  int32_t nObjectTypeNum;
  char szObjectTypes[16][128];
  int32_t nRuleNum;
  Rule stuRules[128];
  // The 17 flags and the three single bytes after them fill exactly 20 bytes, which puts
  // nMaxCalibrateAreas on a four-byte boundary without padding. Another value of kModuleParamCount
  // moves what follows.
  uint8_t bModuleParams[kModuleParamCount];
  uint8_t bCameraAspect;
  uint8_t bJitter;
  uint8_t bDejitter;
  uint32_t nMaxCalibrateAreas;
  int32_t nCalibrateParamNum;
  CalibrateParamCapsInfo stuCalibrateParams[4];
  uint8_t bPixel;
  uint8_t bMetric;
  uint8_t bCalibratedPixel;
  char szSubTypes[32][64];
  // Three flag bytes and 2048 bytes of text end at an odd offset, so one padding byte sits before
  // this count.
  int32_t nSubTypeNum;
  int32_t nMaxRules;
  int32_t bSupportedSetModule;
  int32_t bSupportFightCalibrate;
};

// The shared head takes 4444 bytes plus its 128 rules, here 4444 + 128 * 13616 = 1747292. The
// fields below start right after it and add the remaining 134584.
struct SceneCapsInfo : SceneCapsHead<RuleCapsInfo> {
  int32_t nVehicleTypeSplitNum;
  int32_t emVehicleTypeSplits[16];  // 1 Func, 2 Standard
  int32_t bPrivacyMaskSupport;
  int32_t nPrivacyMaskTypeNum;
  int32_t emPrivacyMaskTypes[32];  // 1 HumanFace, 2 Human
  char szClassAlias[16];
  uint32_t nHorizontalLines;
  uint32_t nVerticalLines;
  FaceDetectCapsInfo stuFaceDetectCaps;
  uint8_t reserved1[1088];
  StereoBehaviorCapsInfo stuStereoBehaviorCaps;
  uint8_t reserved2[892];
  int32_t nGeneralAttitudeNum;
  GeneralAttitudeCapsInfo stuGeneralAttitudes[128];
  uint8_t reserved3[1024];
};
static_assert(sizeof(SceneCapsInfo) == 1881876, "SceneCapsInfo layout");

// With the smaller rule the head is 4444 + 128 * 5828 = 750428 bytes, and the fields below add
// 3304.
struct SceneCapsExInfo : SceneCapsHead<RuleCapsExInfo> {
  char szClassAlias[16];
  uint32_t nHorizontalLines;
  uint32_t nVerticalLines;
  FaceDetectCapsInfo stuFaceDetectCaps;
  uint8_t reserved[3136];
};
static_assert(sizeof(SceneCapsExInfo) == 753732, "SceneCapsExInfo layout");

struct SupportedCompInfo {
  int32_t nCompNum;
  char szComps[8][16];
};

struct NumberStatRuleCapsInfo {
  uint32_t nNumberStatMaxRules;
  uint32_t nQueueDetectionMaxRules;
  uint32_t nManNumDetectionMaxRules;
};

struct NumberStatMultCapsInfo {
  uint32_t nMaxRules;
  int32_t bHiddenDetail;
  uint32_t nCameraType;
  int32_t nRuleNum;
  NumberStatRuleCapsInfo stuRules[128];
};

struct SceneNameListInfo {
  char szScenes[32][128];
  int32_t nSceneNum;
};

// The device-wide part both records begin with.
template <typename Scene>
struct AnalyseCapsHead {
  int32_t nSupportedSceneNum;
  char szSupportedScenes[32][128];
  int32_t nMaxModules;
  int32_t nObjectTypeNum;
  char szObjectTypes[16][128];
  int32_t nMaxRules;
  int32_t nRuleTypeNum;
  int32_t dwRuleTypes[128];
  int32_t nMaxStaffs;
  int32_t nMaxPointOfLine;
  int32_t nMaxPointOfRegion;
  int32_t nMaxInternalOptions;
  // Two padding bytes follow this pair and three follow bSupportMultiSceneSwitch, because a
  // four-byte field comes next each time. They count towards the asserted sizes.
  uint8_t bComplexSizeFilter;
  uint8_t bSpecifiedObjectFilter;
  int32_t nMaxExcludeRegions;
  int32_t nMaxExcludeRegionsSecond;
  int32_t nMaxExcludeRegionsFirst;
  int32_t nMaxSpecialDetectRegions;
  int32_t nSupportedTimeSectionNum;
  int32_t nSpecialRegionPropertyNum;
  int32_t emSpecialRegionProperties[4];
  uint32_t dwVideoChannelTypes;  // 1 Digital, 2 Anolog, 4 Both
  uint8_t bSupportMultiSceneSwitch;
  int32_t nSceneNum;
  Scene stuScenes[32];
};

// At about 60 MB this is larger than a usual thread stack, so it belongs in heap or static memory
// and not in a local variable. The same goes for AnalyseCapsExInfo with its 24 MB.
struct AnalyseCapsInfo : AnalyseCapsHead<SceneCapsInfo> {
  uint32_t nNumberStatCameraType;
  int32_t bNumberStatScheduleReport;
  int32_t nReportPeriodNum;
  int32_t nReportPeriods[16];
  int32_t nCompGroupNum;
  SupportedCompInfo stuCompGroups[4];
  uint8_t byFilterMask;
  int32_t emDisplayCameraAngle;  // 1 Num, 2 Mode
  int32_t nNumberStatMultNum;
  NumberStatMultCapsInfo stuNumberStatMult[32];
  SceneNameListInfo stuFullScenes;
  uint8_t reserved1[4];
  int32_t emDynamicSceneClasses[32];
  int32_t nDynamicSceneClassNum;
  uint8_t reserved2[252];
};
static_assert(sizeof(AnalyseCapsInfo) == 60281552, "AnalyseCapsInfo layout");

// The number statistics and the full scene list are absent here, so the members after the scenes
// lie at other offsets than in AnalyseCapsInfo even where their names agree. Code meant for both
// records can share only what AnalyseCapsHead declares.
struct AnalyseCapsExInfo : AnalyseCapsHead<SceneCapsExInfo> {
  int32_t nCompGroupNum;
  SupportedCompInfo stuCompGroups[4];
  uint8_t byFilterMask;
  int32_t emDisplayCameraAngle;
  int32_t emDynamicSceneClasses[32];
  int32_t nDynamicSceneClassNum;
  uint8_t reserved[252];
};
static_assert(sizeof(AnalyseCapsExInfo) == 24127096, "AnalyseCapsExInfo layout");

}  // namespace analysesetup
}  // namespace tamblix
