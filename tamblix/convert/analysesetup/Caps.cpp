// Analyse capability replies: "devVideoAnalyse.getCaps" (also for remote
// channels) and "devVideoAnalyse.getCapsEx", parse only. The records are tens
// of megabytes: they are built in a heap scratch record and copied out once.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "Utils/Log.h"
#include "convert/ConverterRegistry.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "convert/analysesetup/CapsRecords.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {
namespace {

using analyse::kAnalyseClasses;

// Turns capability replies into large fixed-size records, one layout for getCaps and another for
// getCapsEx. ParseCapsReply is the shared frame: it parses the text, clears the output and runs a
// fill function, which hands the "caps" object to ReadCapsHead. From there control goes down
// through ReadScene and ReadSceneHead to ParseRuleCapsEntry, where overloads and templates choose
// the code for each record type. Many fields are written only when their key is present, and some
// counters are only added to, so the readers depend on the record starting out zeroed.
const char* const kFaceFeatures[] = {"", "Sex", "Age", "Glasses", "Beard", "Mask", "Emotion"};
// The position in the table is the stored code, with 0 for the blank slot: "Sex" is 1, "MaskColor"
// is 23. Inserting a name in the middle would renumber those after it, so additions belong at the
// end.
const char* const kBodyFeatures[] = {"",
                                     "Sex",
                                     "AgeGroup",
                                     "CoatType",
                                     "TrousersType",
                                     "Angle",
                                     "UpperPattern",
                                     "TrousersColor",
                                     "Umbrella",
                                     "UmbrellaColor",
                                     "Hold",
                                     "TrousersPattern",
                                     "HatType",
                                     "HatColor",
                                     "UpperType",
                                     "CoatColor",
                                     "HairStyle",
                                     "HairColor",
                                     "ShoesType",
                                     "ShoesColor",
                                     "Bag",
                                     "BagColor",
                                     "Mask",
                                     "MaskColor"};
const char* const kSnapPolicies[] = {"",      "Realtime",  "Optimal",  "Quality", "Recognition",
                                     "Quick", "FullTrack", "Interval", "Single",  "Precision"};
// Shares codes 1 to 3 with kSnapPolicies, but 4 is "TripLine" here and "Recognition" there, so the
// two tables cannot be merged.
const char* const kPortraitPolicies[] = {"", "Realtime", "Optimal", "Quality", "TripLine"};
// The same word has a different code from the one in kFaceFeatures: "Glasses" is 4 here and 3
// there, "Mask" is 7 here and 5 there. A code makes sense only together with the field it was
// stored in.
const char* const kDefaultRuleFeatures[] = {"",    "Sex",   "Age",  "Emotion", "Glasses",
                                            "Eye", "Mouth", "Mask", "Beard",   "Attractive"};
// Applied to the same "FeatureList" key as kDefaultRuleFeatures, but through ReadCommonRuleCaps
// and into a separate field.
const char* const kAllRuleFeatures[] = {"", "HasMask", "HasChefHat", "HasChefClothes", "ChefClothesColor"};
const char* const kColors[] = {"", "Black", "White", "Red"};
const char* const kCloseUpTypes[] = {"", "TrackMode", "FixedMode", "DesignedRegionMode"};
const char* const kExObjectTypes[] = {"",          "Unknown",   "Human",     "Vehicle", "Fire",         "Smoke",
                                      "Plate",     "HumanFace", "Container", "Animal",  "TrafficLight", "PastePaper",
                                      "HumanHead", "Entity"};
const char* const kExActions[] = {"", "Appear", "Disappear", "Inside", "Cross"};
// Names are compared as spelled here, so altering a letter changes which reply values are
// recognised.
const char* const kExDetectTypes[] = {
    "",          "Loss", "Cover",    "Frozen", "Light",      "Dark",  "SceneChange", "Striation",   "Noise",
    "Unbalance", "Blur", "Contrast", "Motion", "Filckering", "Color", "UnFocus",     "OverExposure"};
const char* const kExHumanFaceTypes[] = {"",          "Normal",       "HideEye",      "HideNose",
                                         "HideMouth", "AdjacentFace", "AbnormalFace", "HelmetFace"};
const char* const kFaceDetectTypes[] = {"", "Visual", "Thermal", "SwitchByTime"};
// No blank slot this time: entry k is the key whose flag goes to bModuleParams[k], so the order
// must follow the record. If kModuleParamCount grew without a new name, the last entry would be a
// null pointer handed on as a key.
const char* const kModuleParams[kModuleParamCount] = {
    "Disturbance",   "AntiDisturbance",      "Backlight",  "Shadow",      "Accuracy",
    "MovingStep",    "ScalingFactor",        "ThresholdY", "ThresholdUV", "ThresholdEdge",
    "DetectBalance", "AlgorithmIndex",       "Highlight",  "Snapshot",    "DetectRegion",
    "ExcludeRegion", "ContourAssistantTrack"};
// These are member names looked up in turn, not a code table. Their order decides which kind takes
// the first free calibration slot.
const char* const kCalibrateKinds[] = {"Groud", "Horizontal", "Vertical", "Any"};

// Narrows a lenient truth value to exactly 1 or 0, in the form ReadIfPresent takes as its reader
// argument.
int32_t Truth(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }

// The UTF-8 text cut to `limit` bytes, converted into the slot.
void CutText(const Json::Value& v, size_t limit, char* slot, int size) {
  // The limit counts UTF-8 bytes before conversion and size counts slot bytes after it, so the two
  // need not agree: callers pass 192 for a slot of 128.
  std::string text = LenientText(v);
  if (text.size() > limit) text.resize(limit);
  Utf8ToAnsi(text.c_str(), slot, size);
}

// N is deduced from the array, so a table can grow without a length being updated at the calls.
template <size_t N>
int32_t Code(const Json::Value& v, const char* const (&table)[N]) {
  return EnumIndexFromJson(v, table, true);
}

// A list of codes from one table: count = min(elements, capacity).
template <size_t N>
void ReadCodes(const Json::Value& list, int capacity, const char* const (&table)[N], int32_t* codes, int32_t* count) {
  *count = static_cast<int32_t>(ClampCount(ElementCount(list), static_cast<uint32_t>(capacity)));
  for (int32_t i = 0; i < *count; ++i) codes[i] = Code(JsonItem(list, i), table);
}

// Takes a begin and end pair and maps a null element to 0, so the element keeps its position in
// the list.
int32_t FeatureFrom(const Json::Value& v, const char* const* first, const char* const* last) {
  return v.isNull() ? 0 : EnumIndexFromJson(v, first, last, true);
}

// "FaceBodyDetect" reads a list that is an array or null; "FaceBodyAnalyse"
// reads any list that is not null.
void ParseFaceBodyFeatureCaps(const Json::Value& rule, FaceBodyFeatureCapsInfo& caps, bool listVariant) {
  if (rule.isNull()) return;
  // The two variants differ at the edges. With listVariant a null list is accepted and its count
  // written, while a scalar is skipped; without it a scalar is accepted, and a null leaves count
  // and codes alone.
  auto wanted = [listVariant](const Json::Value& v) { return listVariant ? (v.isArray() || v.isNull()) : !v.isNull(); };
  const Json::Value& face = JsonMember(rule, "FaceFeatureList");
  if (wanted(face)) {
    caps.nFaceFeatureNum = static_cast<int32_t>(ClampCount(ElementCount(face), 32));
    for (int32_t i = 0; i < caps.nFaceFeatureNum; ++i)
      caps.emFaceFeatures[i] = FeatureFrom(JsonItem(face, i), std::begin(kFaceFeatures), std::end(kFaceFeatures));
  }
  const Json::Value& body = JsonMember(rule, "BodyFeatureList");
  if (wanted(body)) {
    caps.nBodyFeatureNum = static_cast<int32_t>(ClampCount(ElementCount(body), 32));
    for (int32_t i = 0; i < caps.nBodyFeatureNum; ++i)
      caps.emBodyFeatures[i] = FeatureFrom(JsonItem(body, i), std::begin(kBodyFeatures), std::end(kBodyFeatures));
  }
  const Json::Value& policy = JsonMember(rule, "SnapPolicy");
  if (wanted(policy)) {
    // Policies hold 16 entries, against 32 for the face and body features above. Each literal
    // matches its own array, so a change to a record's size has to be repeated here.
    caps.nSnapPolicyNum = static_cast<int32_t>(ClampCount(ElementCount(policy), 16));
    for (int32_t i = 0; i < caps.nSnapPolicyNum; ++i)
      caps.emSnapPolicies[i] = FeatureFrom(JsonItem(policy, i), std::begin(kSnapPolicies), std::end(kSnapPolicies));
  }
}

void ReadLinkClasses(const Json::Value& rule, int32_t& count, LinkClassTypeInfo* links) {
  const Json::Value& list = JsonMember(rule, "LinkClassType");
  if (!Present(list)) return;
  // The count changes only if the key is present. The three members of a link are then assigned
  // unconditionally, from whatever the lookups return for absent ones.
  count = static_cast<int32_t>(ClampCount(ElementCount(list), 16));
  for (int32_t i = 0; i < count; ++i) {
    const Json::Value& e = JsonItem(list, i);
    links[i].nChannel = LenientInt(JsonMember(e, "Channel"));
    links[i].emClass = EnumIndexFromJson(JsonMember(e, "Type"), kAnalyseClasses, true);
    links[i].bSupportAllTimeWork = Truth(JsonMember(e, "SupportAllTimeWork"));
  }
}

// The steps both entry forms share.
template <typename Entry>
void ReadCommonRuleCaps(const Json::Value& rule, Entry& entry) {
  // Position, track and polygon flags keep their old value when the key is missing, whereas the
  // two ReadCodes calls below rewrite their counts each time.
  const Json::Value& position = JsonMember(rule, "TriggerPosition");
  if (Present(position)) entry.bTriggerPosition = Truth(position);
  const Json::Value& track = JsonMember(rule, "TriggerTrack");
  if (Present(track)) entry.bTriggerTrack = Truth(track);
  // ParseRuleCaps reads this same key with kDefaultRuleFeatures into emFeatures. Here the words
  // are looked up in kAllRuleFeatures and go to emRuleFeatures, so one list can fill both fields
  // with different codes.
  ReadCodes(JsonMember(rule, "FeatureList"), 32, kAllRuleFeatures, entry.emRuleFeatures, &entry.nRuleFeatureNum);
  ReadCodes(JsonMember(rule, "SupportedColorList"), 8, kColors, entry.emColors, &entry.nColorNum);
  ReadLinkClasses(rule, entry.nLinkClassNum, entry.stuLinkClasses);
  const Json::Value& polygon = JsonMember(rule, "SupportPolygon");
  if (Present(polygon)) entry.bSupportPolygon = Truth(polygon);
}

void ReadNumberStat(const Json::Value& scenes, AnalyseCapsInfo& caps) {
  const Json::Value& stat = JsonMember(scenes, "NumberStat");
  ReadIfPresent(stat, "CameraType", caps.nNumberStatCameraType, LenientUInt);
  const Json::Value& report = JsonMember(stat, "SupportScheduleReport");
  ReadIfPresent(report, "Enable", caps.bNumberStatScheduleReport, Truth);
  const Json::Value& periods = JsonMember(report, "SupportPeriod");
  // Only a real array is accepted; otherwise the period count stays as it was. A list of 20
  // periods is cut to its first 16.
  if (periods.isArray()) {
    caps.nReportPeriodNum = static_cast<int32_t>(ClampCount(periods.size(), 16));
    for (int32_t i = 0; i < caps.nReportPeriodNum; ++i) caps.nReportPeriods[i] = LenientInt(periods[i]);
  }
}

void ReadNumberStatMult(const Json::Value& list, AnalyseCapsInfo& caps) {
  if (!list.isArray()) return;
  // The count is stored before the elements are read, so an element with no usable members still
  // takes its slot.
  caps.nNumberStatMultNum = static_cast<int32_t>(ClampCount(list.size(), 32));
  for (int32_t i = 0; i < caps.nNumberStatMultNum; ++i) {
    const Json::Value& e = list[i];
    NumberStatMultCapsInfo& m = caps.stuNumberStatMult[i];
    ReadIfPresent(e, "MaxRules", m.nMaxRules, LenientUInt);
    ReadIfPresent(e, "HiddenDetail", m.bHiddenDetail, Truth);
    ReadIfPresent(e, "CameraType", m.nCameraType, LenientUInt);
    const Json::Value& rules = JsonMember(e, "SupportedRules");
    // Skips only the rule part: the limits read above stay in the slot, and the next element is
    // still processed.
    if (!rules.isArray()) continue;
    m.nRuleNum = static_cast<int32_t>(ClampCount(rules.size(), 128));
    for (int32_t k = 0; k < m.nRuleNum; ++k) {
      const Json::Value& r = rules[k];
      // Each rule element nests its limit one level down, as in {"NumberStat":{"MaxRules":4}}. The
      // three limits are independent, and one element may carry several of them.
      ReadIfPresent(JsonMember(r, "NumberStat"), "MaxRules", m.stuRules[k].nNumberStatMaxRules, LenientUInt);
      ReadIfPresent(JsonMember(r, "QueueDetection"), "MaxRules", m.stuRules[k].nQueueDetectionMaxRules, LenientUInt);
      ReadIfPresent(JsonMember(r, "ManNumDetection"), "MaxRules", m.stuRules[k].nManNumDetectionMaxRules, LenientUInt);
    }
  }
}

void ReadDynamicClasses(const Json::Value& params, int32_t* classes, int32_t* count) {
  // Looked up directly in params, beside "caps" rather than inside it. A null "dynamicCaps" leaves
  // count and classes unchanged.
  const Json::Value& dynamic = JsonMember(params, "dynamicCaps");
  if (dynamic.isNull()) return;
  const Json::Value& scenes = JsonMember(dynamic, "SupportedScene");
  *count = static_cast<int32_t>(ClampCount(ElementCount(scenes), 32));
  for (int32_t i = 0; i < *count; ++i) classes[i] = EnumIndexFromJson(JsonItem(scenes, i), kAnalyseClasses, true);
}

void ParseFaceDetectCaps(const Json::Value& scene, FaceDetectCapsInfo& caps) {
  const Json::Value& params = JsonMember(scene, "SupportedFaceDetectParams");
  ReadCodes(JsonMember(params, "FaceDetectTypes"), 32, kFaceDetectTypes, caps.emFaceDetectTypes,
            &caps.nFaceDetectTypeNum);
  const Json::Value& visual = JsonMember(params, "Visual");
  // The three angle flags are written as a group: once "Visual" is present, each takes the
  // lookup's result, even for a member that is not there.
  if (Present(visual)) {
    caps.bSupportFaceRight = Truth(JsonMember(visual, "SupportFaceRight"));
    caps.bSupportFaceRoll = Truth(JsonMember(visual, "SupportFaceRoll"));
    caps.bSupportFaceUp = Truth(JsonMember(visual, "SupportFaceUp"));
  }
}

void ParseStereoBehaviorCaps(const Json::Value& scene, StereoBehaviorCapsInfo& caps) {
  const Json::Value& list = JsonMember(scene, "OnlyFindLastEvtList");
  caps.nEventNum = 0;
  // The cap applies to elements examined, before any is dropped. Entries after the 32nd are not
  // looked at even if earlier ones were rejected, and nEventNum cannot pass 32.
  uint32_t n = ClampCount(ElementCount(list), 32);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(list, i);
    if (!e.isString()) continue;
    int32_t code = EventTypeFromName(e.asCString());
    // Code 0 is treated as an unknown event and takes no slot, so the stored events are
    // contiguous: one known name, one number and one unknown name give a count of 1.
    if (code != 0) caps.emEvents[caps.nEventNum++] = code;
  }
}

// The scene steps both forms share; `index` is the scene's position.
template <typename Scene, typename ReadRule>
void ReadSceneHead(const Json::Value& caps, const std::string& name, const Json::Value& scene, int index, Scene& s,
                   ReadRule readRule) {
  CutText(JsonMember(JsonMember(caps, "SupportedScenes"), "ClassAlias"), 15, s.szClassAlias, sizeof s.szClassAlias);
  std::memset(s.szSceneName, 0, sizeof s.szSceneName);
  // Copies at most one byte less than the field after clearing it, so a terminator remains. The
  // scene name comparisons further down read this field and must come after the copy.
  std::memcpy(s.szSceneName, name.data(), std::min<size_t>(name.size(), sizeof s.szSceneName - 1));
  const Json::Value& objects = JsonMember(scene, "SupportedObjectTypes");
  if (Present(objects)) ParseNameList(objects, s.szObjectTypes, &s.nObjectTypeNum);
  const Json::Value& rules = JsonMember(scene, "SupportedRules");
  if (Present(rules)) {
    // getMemberNames is meant for objects, so any other type is turned into an empty list here.
    // Slot order follows the order of the returned names.
    std::vector<std::string> names = rules.isObject() ? rules.getMemberNames() : std::vector<std::string>();
    s.nRuleNum = static_cast<int32_t>(ClampCount(names.size(), 128));
    // The callback gets the name cut to 259 characters, but the lookup uses the full one; looking
    // up the cut name would miss a longer key.
    for (int32_t k = 0; k < s.nRuleNum; ++k) readRule(names[k].substr(0, 259), rules[names[k]], s.stuRules[k]);
  }
  const Json::Value& calibrate = JsonMember(scene, "SupportedCalibrateParams");
  if (Present(calibrate)) {
    for (const char* kind : kCalibrateKinds) {
      const Json::Value& v = JsonMember(calibrate, kind);
      // Absent kinds take no slot, so the array is filled without gaps. The count is not reset
      // here and relies on the cleared record; the test against 4 keeps the increment below inside
      // the array.
      if (!Present(v) || s.nCalibrateParamNum >= 4) continue;
      CalibrateParamCapsInfo& p = s.stuCalibrateParams[s.nCalibrateParamNum++];
      // Stores the scene's position as handed down from ReadCapsHead, which equals its index in
      // stuScenes.
      p.nSceneIndex = index;
      const Json::Value& h = JsonMember(v, "HorizontalStaffs");
      if (ElementCount(h) > 1) {
        // Needs at least two elements, otherwise both bytes stay as they are. The mask keeps the
        // low eight bits, so 300 would be stored as 44.
        p.byHorizontalFirst = static_cast<uint8_t>(LenientInt(JsonItem(h, 0)) & 0xff);
        p.byHorizontalSecond = static_cast<uint8_t>(LenientInt(JsonItem(h, 1)) & 0xff);
      }
      const Json::Value& vs = JsonMember(v, "VerticalStaffs");
      if (ElementCount(vs) > 1) {
        p.byVerticalFirst = static_cast<uint8_t>(LenientInt(JsonItem(vs, 0)) & 0xff);
        p.byVerticalSecond = static_cast<uint8_t>(LenientInt(JsonItem(vs, 1)) & 0xff);
      }
    }
    ReadIfPresent(calibrate, "MaxCelibateAreas", s.nMaxCalibrateAreas, LenientUInt);
  }
  const Json::Value& sceneParams = JsonMember(scene, "SupportedSceneParams");
  ReadIfPresent(sceneParams, "CameraAspect", s.bCameraAspect, Truth);
  ReadIfPresent(sceneParams, "Jitter", s.bJitter, Truth);
  ReadIfPresent(sceneParams, "Dejitter", s.bDejitter, Truth);
  ReadIfPresent(sceneParams, "SupportFightCalibrate", s.bSupportFightCalibrate, Truth);
  const Json::Value& moduleParams = JsonMember(scene, "SupportedModuleParams");
  // Walks the name table and the flag array in step; a key that is absent leaves its flag alone.
  for (int k = 0; k < kModuleParamCount; ++k) ReadIfPresent(moduleParams, kModuleParams[k], s.bModuleParams[k], Truth);
  const Json::Value& measure = JsonMember(JsonMember(moduleParams, "SizeFilter"), "MeasureMode");
  ReadIfPresent(measure, "Pixel", s.bPixel, Truth);
  ReadIfPresent(measure, "Metric", s.bMetric, Truth);
  ReadIfPresent(measure, "CalibratedPixel", s.bCalibratedPixel, Truth);
  ReadIfPresent(scene, "MaxRules", s.nMaxRules, LenientInt);
  const Json::Value& calibration = JsonMember(scene, "Calibration");
  // Both line counts are set together once "Calibration" is present, so a missing one does not
  // keep an earlier value.
  if (Present(calibration)) {
    s.nHorizontalLines = LenientUInt(JsonMember(calibration, "HorizontalLines"));
    s.nVerticalLines = LenientUInt(JsonMember(calibration, "VerticalLines"));
  }
  s.bSupportedSetModule = 0;
  ReadIfPresent(scene, "SupportedSetModule", s.bSupportedSetModule, Truth);
  // Subtypes are not inside the scene object: they sit in a separate member of caps, keyed by the
  // scene's name. That is why both caps and name are passed down to this function.
  const Json::Value& subTypes = JsonMember(JsonMember(caps, "SupportedSceneSubType"), name.c_str());
  if (subTypes.isArray()) {
    s.nSubTypeNum = static_cast<int32_t>(ClampCount(subTypes.size(), 32));
    for (int32_t k = 0; k < s.nSubTypeNum; ++k) GetText(subTypes[k], s.szSubTypes[k]);
  }
  // Exact and case-sensitive, bounded by the field size, unlike the rule names in
  // ParseRuleCapsEntry, which are compared without regard to case.
  if (std::strncmp(s.szSceneName, "AnatomyTempDetect", sizeof s.szSceneName) == 0)
    ParseFaceDetectCaps(scene, s.stuFaceDetectCaps);
}

void ReadScene(const Json::Value& caps, const std::string& name, const Json::Value& scene, int index,
               SceneCapsInfo& s) {
  // The lambda's parameter type picks the ParseRuleCapsEntry overload, which lets ReadSceneHead
  // stay the same for both record layouts.
  ReadSceneHead(caps, name, scene, index, s,
                [](const std::string& n, const Json::Value& r, RuleCapsInfo& e) { ParseRuleCapsEntry(n, r, &e); });
  const Json::Value& sceneParams = JsonMember(scene, "SupportedSceneParams");
  s.bPrivacyMaskSupport = 0;
  ReadIfPresent(sceneParams, "PrivacyMaskSupport", s.bPrivacyMaskSupport, Truth);
  const Json::Value& masks = JsonMember(sceneParams, "PrivacyMaskTypes");
  s.nPrivacyMaskTypeNum = static_cast<int32_t>(ClampCount(ElementCount(masks), 32));
  for (int32_t k = 0; k < s.nPrivacyMaskTypeNum; ++k) {
    std::string t = LenientText(JsonItem(masks, k));
    // "HumanFace" gives 1 and "Human" gives 2. Other text gives 0 but still occupies its slot, so
    // the count is that of the list elements, not of recognised names.
    s.emPrivacyMaskTypes[k] = t == "HumanFace" ? 1 : t == "Human" ? 2 : 0;
  }
  const Json::Value& splits = JsonMember(scene, "VehicleTypeSplit");
  // A value that is not an array counts as empty, and the count is then overwritten with 0 rather
  // than kept.
  s.nVehicleTypeSplitNum = static_cast<int32_t>(ClampCount(splits.isArray() ? splits.size() : 0, 16));
  for (int32_t k = 0; k < s.nVehicleTypeSplitNum; ++k) {
    std::string t = LenientText(splits[k]);
    s.emVehicleTypeSplits[k] = t == "Func" ? 1 : t == "Standard" ? 2 : 0;
  }
  if (std::strncmp(s.szSceneName, "StereoBehavior", sizeof s.szSceneName) == 0)
    ParseStereoBehaviorCaps(scene, s.stuStereoBehaviorCaps);
  if (std::strncmp(s.szSceneName, "GenealAttitude", sizeof s.szSceneName) == 0) {
    s.nGeneralAttitudeNum = static_cast<int32_t>(ClampCount(ElementCount(scene), 128));
    for (int32_t k = 0; k < s.nGeneralAttitudeNum; ++k) {
      const Json::Value& e = JsonItem(scene, k);
      s.stuGeneralAttitudes[k].nMaxRules = LenientInt(JsonMember(e, "MaxRules"));
      CutText(JsonMember(e, "ShowType"), 31, s.stuGeneralAttitudes[k].szShowType,
              sizeof s.stuGeneralAttitudes[k].szShowType);
    }
  }
}

void ReadScene(const Json::Value& caps, const std::string& name, const Json::Value& scene, int index,
               SceneCapsExInfo& s) {
  // This form reads only the shared steps; the privacy mask, vehicle split and attitude fields
  // belong to the other overload.
  ReadSceneHead(caps, name, scene, index, s,
                [](const std::string& n, const Json::Value& r, RuleCapsExInfo& e) { ParseRuleCapsEntry(n, r, &e); });
}

void ReadTextList(const Json::Value& list, int capacity, char (*slots)[128], int32_t* count) {
  *count = static_cast<int32_t>(ClampCount(ElementCount(list), static_cast<uint32_t>(capacity)));
  for (int32_t i = 0; i < *count; ++i) {
    const Json::Value& e = JsonItem(list, i);
    // A null element is counted but its slot is not written, so it stays empty only because the
    // record was cleared first.
    if (!e.isNull()) CutText(e, 192, slots[i], 128);
  }
}

template <typename Caps>
void ReadCapsHead(const Json::Value& c, Caps& caps) {
  // Two keys differ by one letter: "SupportedScene" is a plain list of names kept as text, while
  // "SupportedScenes", read at the end of this function, is an object holding the details of each
  // scene.
  const Json::Value& scenesNamed = JsonMember(c, "SupportedScene");
  if (Present(scenesNamed)) ReadTextList(scenesNamed, 32, caps.szSupportedScenes, &caps.nSupportedSceneNum);
  const Json::Value& comps = JsonMember(c, "SupportedComp");
  if (Present(comps)) {
    caps.nCompGroupNum = static_cast<int32_t>(ClampCount(ElementCount(comps), 4));
    for (int32_t i = 0; i < caps.nCompGroupNum; ++i) {
      const Json::Value& g = JsonItem(comps, i);
      // A null group keeps its place in stuCompGroups with its own count unwritten, so later
      // groups do not move up.
      if (g.isNull()) continue;
      SupportedCompInfo& info = caps.stuCompGroups[i];
      info.nCompNum = static_cast<int32_t>(ClampCount(ElementCount(g), 8));
      for (int32_t k = 0; k < info.nCompNum; ++k) {
        const Json::Value& e = JsonItem(g, k);
        if (!e.isNull()) CutText(e, 16, info.szComps[k], sizeof info.szComps[k]);
      }
    }
  }
  const Json::Value& objects = JsonMember(c, "SupportedObjectType");
  if (Present(objects)) ReadTextList(objects, 16, caps.szObjectTypes, &caps.nObjectTypeNum);
  const Json::Value& rules = JsonMember(c, "SupportedRules");
  if (Present(rules)) {
    caps.nRuleTypeNum = static_cast<int32_t>(ClampCount(ElementCount(rules), 128));
    for (int32_t i = 0; i < caps.nRuleTypeNum; ++i) {
      const Json::Value& e = JsonItem(rules, i);
      if (e.isNull()) continue;
      // Event names are cut to 127 characters before the lookup. Unlike in
      // ParseStereoBehaviorCaps, a result of 0 is stored and keeps its position.
      std::string name = LenientText(e).substr(0, 127);
      caps.dwRuleTypes[i] = EventTypeFromName(name.c_str());
    }
  }
  ReadIfPresent(c, "MaxModules", caps.nMaxModules, LenientInt);
  ReadIfPresent(c, "MaxRules", caps.nMaxRules, LenientInt);
  ReadIfPresent(c, "MaxStaffs", caps.nMaxStaffs, LenientInt);
  ReadIfPresent(c, "MaxPointOfLine", caps.nMaxPointOfLine, LenientInt);
  ReadIfPresent(c, "MaxPointOfRegion", caps.nMaxPointOfRegion, LenientInt);
  ReadIfPresent(c, "MaxInternalOptions", caps.nMaxInternalOptions, LenientInt);
  ReadIfPresent(c, "ComplexSizeFilter", caps.bComplexSizeFilter, Truth);
  // Only the low eight bits fit the byte field; 257 would be stored as 1.
  ReadIfPresent(c, "FilterMask", caps.byFilterMask, [](const Json::Value& v) { return LenientInt(v) & 0xff; });
  ReadIfPresent(c, "SpecifiedObjectFilter", caps.bSpecifiedObjectFilter, Truth);
  const Json::Value& excludes = JsonMember(c, "MaxExcludeRegions");
  // The key can hold one number or a list. The plain conversion always runs, and a list of two or
  // more also fills the First and Second fields.
  if (Present(excludes)) {
    caps.nMaxExcludeRegions = LenientInt(excludes);
    if (ElementCount(excludes) > 1) {
      caps.nMaxExcludeRegionsFirst = LenientInt(JsonItem(excludes, 0));
      caps.nMaxExcludeRegionsSecond = LenientInt(JsonItem(excludes, 1));
    }
  }
  ReadIfPresent(c, "MaxSpecialDetectRegions", caps.nMaxSpecialDetectRegions, LenientInt);
  const Json::Value& sections = JsonMember(c, "SupportedTimeSectionNum");
  // A missing value means 6, not 0, so this field is assigned on each call instead of through
  // ReadIfPresent.
  caps.nSupportedTimeSectionNum = sections.isNull() ? 6 : LenientInt(sections);
  const Json::Value& properties = JsonMember(c, "SupportedSpecialDetectRegionProperty");
  if (Present(properties))
    ParseRegionPropertyList(properties, ClampCount(ElementCount(properties), 4), caps.emSpecialRegionProperties,
                            &caps.nSpecialRegionPropertyNum);
  const Json::Value& channels = JsonMember(c, "SupportedVideoChannelType");
  for (unsigned i = 0; i < ElementCount(channels); ++i) {
    std::string t = LenientText(JsonItem(channels, i));
    // Each word sets its own bit, so a list with "Digital" and "Both" gives 1 | 4 = 5; "Both" is
    // not expanded to the other two. The bits are added to the present value, which must therefore
    // start at 0.
    if (EqualNoCase(t, "Digital")) caps.dwVideoChannelTypes |= 1;
    if (EqualNoCase(t, "Anolog")) caps.dwVideoChannelTypes |= 2;
    if (EqualNoCase(t, "Both")) caps.dwVideoChannelTypes |= 4;
  }
  const Json::Value& angle = JsonMember(c, "DisplayCameraAngle");
  if (Present(angle)) {
    std::string t = LenientText(angle);
    // The comparison is case-sensitive. Any other text gives 0, which is logged below but does not
    // stop the parsing.
    caps.emDisplayCameraAngle = t == "Num" ? 1 : t == "Mode" ? 2 : 0;
    if (caps.emDisplayCameraAngle == 0) {
      LogSetSource("VideoAnalyseConfig", __LINE__, 2);
      LogPrintf("This display type of the camera angle is unknoen.");
    }
  }
  ReadIfPresent(c, "SupportMultiSceneSwitch", caps.bSupportMultiSceneSwitch, Truth);
  const Json::Value& scenes = JsonMember(c, "SupportedScenes");
  if (Present(scenes)) {
    std::vector<std::string> names = scenes.isObject() ? scenes.getMemberNames() : std::vector<std::string>();
    // Scenes past the 32nd are dropped. Names are cut to 259 characters for ReadScene, while the
    // lookup into scenes uses the full name.
    caps.nSceneNum = static_cast<int32_t>(ClampCount(names.size(), 32));
    for (int32_t i = 0; i < caps.nSceneNum; ++i)
      ReadScene(c, names[i].substr(0, 259), scenes[names[i]], i, caps.stuScenes[i]);
  }
}

// Frame of both handlers: sizes, work record, result. The record is filled in
// the caller's cleared buffer (a scratch copy only for an unaligned one):
// clearing tens of megabytes once is the whole cost of its empty parts.
template <typename Caps, typename Fill>
int ParseCapsReply(const char* text, void* out, uint32_t outSize, int* retLen, Fill fill) {
  // Arguments refused here, or a missing work record just below, leave the caller's buffer
  // untouched; failures after the clearing leave it zeroed.
  if (text == nullptr || out == nullptr || outSize < sizeof(Caps)) return 0;
  analyse::WorkRecord<Caps> caps(out);
  if (caps.get() == nullptr) return 0;
  // The text is read before the buffer is cleared: clearing tens of
  // megabytes first would leave the reader working in a cold cache.
  Json::Value root;
  const bool parsed = JsonParseText(text, root);
  // Clears the full outSize, not just sizeof(Caps), so bytes after the record are zeroed too. It
  // must come before fill, whose readers skip absent keys and count up from the existing values.
  std::memset(out, 0, outSize);
  if (!parsed || !LenientTruth(JsonMember(root, "result"))) return 0;
  fill(JsonMember(root, "params"), *caps.get());
  // Reports the fixed record size, independent of outSize and of how many slots were filled.
  if (retLen != nullptr) *retLen = static_cast<int>(sizeof(Caps));
  caps.CopyOut();
  // Stricter than the truth test above: a result that is merely truthy still fills the record and
  // sets retLen, but only the text "true", in any letter case, makes the call return 1.
  return EqualNoCase(LenientText(JsonMember(root, "result")), "true") ? 1 : 0;
}

}  // namespace

// The capacity of 16 is built in rather than passed, so the caller's array needs at least 16 slots
// of 128 bytes. Returns 1 only if something was listed; the callers here ignore that and use the
// count.
int ParseNameList(const Json::Value& list, char (*slots)[128], int32_t* count) {
  if (slots == nullptr || count == nullptr) return 0;
  *count = static_cast<int32_t>(ClampCount(ElementCount(list), 16));
  for (int32_t i = 0; i < *count; ++i) CutText(JsonItem(list, i), 192, slots[i], 128);
  return *count > 0 ? 1 : 0;
}

int ParseRuleCaps(const Json::Value& rule, RuleCapsInfo* e) {
  // A null record is accepted as nothing to do and reported as success.
  if (e == nullptr) return 1;
  const Json::Value& objects = JsonMember(rule, "SupportedObjectTypes");
  if (Present(objects)) ParseNameList(objects, e->szObjectTypes, &e->nObjectTypeNum);
  const Json::Value& actions = JsonMember(rule, "SupportedActions");
  if (Present(actions)) ParseNameList(actions, e->szActions, &e->nActionNum);
  const Json::Value& detects = JsonMember(rule, "SupportedDetectTypes");
  if (Present(detects)) ParseNameList(detects, e->szDetectTypes, &e->nDetectTypeNum);
  const Json::Value& faces = JsonMember(rule, "SupportedHumanFaceTypes");
  if (Present(faces)) {
    // Has its own loop because this array holds 8 names, and ParseNameList would write up to 16.
    e->nHumanFaceTypeNum = static_cast<int32_t>(ClampCount(ElementCount(faces), 8));
    for (int32_t i = 0; i < e->nHumanFaceTypeNum; ++i) CutText(JsonItem(faces, i), 192, e->szHumanFaceTypes[i], 128);
  }
  const Json::Value& support = JsonMember(rule, "FeatureSupport");
  // The same member feeds two fields: this flag is 1 only for exactly 1, while nFeatureSupport
  // below keeps the number. A value of 3 gives a flag of 0 and a number of 3.
  if (Present(support)) e->bFeatureSupport = LenientInt(support) == 1 ? 1 : 0;
  const Json::Value& features = JsonMember(rule, "FeatureList");
  if (Present(features)) ReadCodes(features, 32, kDefaultRuleFeatures, e->emFeatures, &e->nFeatureNum);
  ReadIfPresent(rule, "MaxRules", e->nMaxRules, LenientUInt);
  if (Present(support)) e->nFeatureSupport = LenientUInt(support);
  return 1;
}

// Looks up the same four type lists as ParseRuleCaps but stores table codes instead of text, so a
// name's spelling is not kept in this record.
int ParseRuleCapsEx(const Json::Value& rule, RuleCapsExInfo* e) {
  if (e == nullptr) return 1;
  const Json::Value& objects = JsonMember(rule, "SupportedObjectTypes");
  if (Present(objects)) ReadCodes(objects, 16, kExObjectTypes, e->emObjectTypes, &e->nObjectTypeNum);
  const Json::Value& actions = JsonMember(rule, "SupportedActions");
  if (Present(actions)) ReadCodes(actions, 16, kExActions, e->emActions, &e->nActionNum);
  const Json::Value& detects = JsonMember(rule, "SupportedDetectTypes");
  if (Present(detects)) ReadCodes(detects, 16, kExDetectTypes, e->emDetectTypes, &e->nDetectTypeNum);
  const Json::Value& faces = JsonMember(rule, "SupportedHumanFaceTypes");
  if (Present(faces)) ReadCodes(faces, 8, kExHumanFaceTypes, e->emHumanFaceTypes, &e->nHumanFaceTypeNum);
  return 1;
}

void ParseRuleCapsEntry(const std::string& name, const Json::Value& rule, RuleCapsInfo* e) {
  if (e == nullptr) return;
  e->dwRuleType = EventTypeFromName(name.c_str());
  // The named rules bypass ParseRuleCaps, so their object types, actions and general nMaxRules are
  // not filled. The steps after the chain apply to every rule.
  if (EqualNoCase(name, "FaceBodyDetect")) {
    ParseFaceBodyFeatureCaps(rule, e->stuFaceBodyDetectCaps, true);
  } else if (EqualNoCase(name, "FaceBodyAnalyse")) {
    ParseFaceBodyFeatureCaps(rule, e->stuFaceBodyAnalyseCaps, false);
  } else if (EqualNoCase(name, "ActivityAnalyse")) {
    e->stuActivityCaps.bSupportLocalDataStore = Truth(JsonMember(rule, "SupportLocalDataStore"));
    e->stuActivityCaps.nMaxRules = LenientUInt(JsonMember(rule, "MaxRules"));
  } else if (EqualNoCase(name, "PortraitDetection")) {
    PortraitDetectionCapsInfo& p = e->stuPortraitCaps;
    // "SnapPolicy" is read here with kPortraitPolicies and room for 8, whereas the face and body
    // rules read the same key with kSnapPolicies and room for 16.
    ReadCodes(JsonMember(rule, "SnapPolicy"), 8, kPortraitPolicies, p.emPolicies, &p.nPolicyNum);
    p.bCompliantDetectSupport = Truth(JsonMember(rule, "CompliantDetectSupport"));
  } else {
    ParseRuleCaps(rule, e);
  }
  // Defaults to supported: the flag is 0 only if the reply carries the key with a false value.
  e->bSupportMinRegion = 1;
  ReadIfPresent(rule, "SupportMinRegion", e->bSupportMinRegion, Truth);
  ReadIfPresent(rule, "SupportCloseUp", e->nSupportCloseUp, LenientInt);
  const Json::Value& closeUp = JsonMember(rule, "SupportCloseUpType");
  if (Present(closeUp)) ReadCodes(closeUp, 32, kCloseUpTypes, e->emCloseUpTypes, &e->nCloseUpTypeNum);
  ReadCommonRuleCaps(rule, *e);
}

void ParseRuleCapsEntry(const std::string& name, const Json::Value& rule, RuleCapsExInfo* e) {
  if (e == nullptr) return;
  e->dwRuleType = EventTypeFromName(name.c_str());
  // Only two names are special in this layout; "ActivityAnalyse" and "PortraitDetection" take the
  // general path to ParseRuleCapsEx.
  if (EqualNoCase(name, "FaceBodyDetect"))
    ParseFaceBodyFeatureCaps(rule, e->stuFaceBodyDetectCaps, true);
  else if (EqualNoCase(name, "FaceBodyAnalyse"))
    ParseFaceBodyFeatureCaps(rule, e->stuFaceBodyAnalyseCaps, false);
  else
    ParseRuleCapsEx(rule, e);
  ReadCommonRuleCaps(rule, *e);
}

int ParseAnalyseCaps(const char* text, void* out, uint32_t outSize, int* retLen) {
  return ParseCapsReply<AnalyseCapsInfo>(
      text, out, outSize, retLen, [](const Json::Value& params, AnalyseCapsInfo& caps) {
        // The fill step gets "params" and goes one level down for the main part. "full" and
        // "dynamicCaps" are siblings of "caps", so they are read from params.
        const Json::Value& c = JsonMember(params, "caps");
        ReadCapsHead(c, caps);
        const Json::Value& scenes = JsonMember(c, "SupportedScenes");
        if (Present(scenes)) ReadNumberStat(scenes, caps);
        ReadNumberStatMult(JsonMember(c, "NumberStatMult"), caps);
        const Json::Value& full = JsonMember(params, "full");
        const Json::Value& fullScenes = JsonMember(full, "SupportedScene");
        // Both levels must be present before the count is set; otherwise stuFullScenes stays as
        // cleared.
        if (Present(full) && Present(fullScenes)) {
          caps.stuFullScenes.nSceneNum = static_cast<int32_t>(ClampCount(ElementCount(fullScenes), 32));
          for (int32_t i = 0; i < caps.stuFullScenes.nSceneNum; ++i)
            GetText(JsonItem(fullScenes, i), caps.stuFullScenes.szScenes[i]);
        }
        ReadDynamicClasses(params, caps.emDynamicSceneClasses, &caps.nDynamicSceneClassNum);
      });
}

int ParseAnalyseCapsEx(const char* text, void* out, uint32_t outSize, int* retLen) {
  return ParseCapsReply<AnalyseCapsExInfo>(
      text, out, outSize, retLen, [](const Json::Value& params, AnalyseCapsExInfo& caps) {
        // The two steps write separate fields, so their order does not matter. The number
        // statistics and full scene list are read only by ParseAnalyseCaps.
        ReadDynamicClasses(params, caps.emDynamicSceneClasses, &caps.nDynamicSceneClassNum);
        ReadCapsHead(JsonMember(params, "caps"), caps);
      });
}

}  // namespace analysesetup
}  // namespace tamblix

int VideoAnalyse_devVideoAnalyse_getCaps_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                               int* pRetLen) {
  return tamblix::analysesetup::ParseAnalyseCaps(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen);
}

int VideoAnalyse_devVideoAnalyse_getCapsEx_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                                 int* pRetLen) {
  return tamblix::analysesetup::ParseAnalyseCapsEx(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen);
}

namespace {
// The null third member marks replies that can be parsed but not packed. The remote name shares
// the getCaps handler, so a change there affects both.
const tamblix::ConverterEntry kEntries[] = {
    {"devVideoAnalyse.getCaps", VideoAnalyse_devVideoAnalyse_getCaps_Parse, nullptr},
    {"devRemoteVideoAnalyse.getCaps", VideoAnalyse_devVideoAnalyse_getCaps_Parse, nullptr},
    {"devVideoAnalyse.getCapsEx", VideoAnalyse_devVideoAnalyse_getCapsEx_Parse, nullptr},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
