// Body converters of the in-vehicle rules. Their driver-behaviour and
// driver-assistance items are runs of 32-bit words, each described once by
// its keys and kinds and read and written by one pair of routines.
#include <cstddef>
#include <cstring>

#include "convert/analyse/BodyFields.h"
#include "convert/analyse/RuleBodies.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleRecords.h"

namespace tamblix {
namespace analyse {

using namespace body;

namespace {

enum class Word : uint8_t { Flag, Int, UInt, Float, Unnamed };
struct ItemWord {
  const char* key;
  Word kind;
};
struct ItemShape {
  const ItemWord* words;
  size_t count;
};
template <size_t N>
constexpr ItemShape Shape(const ItemWord (&words)[N]) {
  return {words, N};
}

// Every keyed word is overwritten; a missing member reads as 0.
void ReadItem(const Json::Value& v, char* item, const ItemShape& shape) {
  for (size_t i = 0; i < shape.count; ++i) {
    const ItemWord& w = shape.words[i];
    const Json::Value& m = JsonMember(v, w.key ? w.key : "");
    uint32_t bits = 0;
    switch (w.kind) {
      case Word::Flag: bits = LenientTruth(m) ? 1u : 0u; break;
      case Word::Int: bits = static_cast<uint32_t>(LenientInt(m)); break;
      case Word::UInt: bits = LenientUInt(m); break;
      case Word::Float: {
        float f = LenientFloat(m);
        std::memcpy(&bits, &f, sizeof bits);
        break;
      }
      case Word::Unnamed: continue;  // neither direction touches it
    }
    std::memcpy(item + 4 * i, &bits, sizeof bits);
  }
}
// Flags are true only for the word 1.
void WriteItem(Json::Value& v, const char* item, const ItemShape& shape) {
  AsObject(v);
  for (size_t i = 0; i < shape.count; ++i) {
    const ItemWord& w = shape.words[i];
    uint32_t bits;
    std::memcpy(&bits, item + 4 * i, sizeof bits);
    switch (w.kind) {
      case Word::Flag: v[w.key] = bits == 1; break;
      case Word::Int: v[w.key] = static_cast<int32_t>(bits); break;
      case Word::UInt: v[w.key] = bits; break;
      case Word::Float: {
        float f;
        std::memcpy(&f, &bits, sizeof f);
        v[w.key] = FloatReal(f);
        break;
      }
      case Word::Unnamed: break;
    }
  }
}

const ItemWord kAlarm[] = {{"Enable", Word::Flag},     {"VoiceBroadcastEnable", Word::Flag},
                           {"Sensitivity", Word::Int}, {"AlarmInterval", Word::Int},
                           {"AlarmSpeed", Word::Int},  {"AlarmReportSpeed", Word::Int}};
const ItemWord kCollide[] = {{"Enable", Word::Flag},       {"VoiceBroadcastEnable", Word::Flag},
                             {"Sensitivity", Word::Float}, {"AlarmInterval", Word::Int},
                             {"AlarmSpeed", Word::Int},    {"AlarmReportSpeed", Word::Int}};
const ItemWord kScene[] = {{"Enable", Word::Flag}, {"Sensitivity", Word::Float}, {"AlarmInterval", Word::UInt}};
const ItemWord kFatigue[] = {{"Enable", Word::Flag},         {"VoiceBroadcastEnable", Word::Flag},
                             {"EyesClosedTime", Word::Int},  {"YawningTime", Word::Int},
                             {"AlarmInterval", Word::Int},   {"AlarmSpeed", Word::Int},
                             {"AlarmReportSpeed", Word::Int}};
const ItemWord kDistract[] = {{"Enable", Word::Flag},         {"VoiceBroadcastEnable", Word::Flag},
                              {"BowDownTime", Word::Int},     {"GlanceRightAndLeftTime", Word::Int},
                              {"AlarmInterval", Word::Int},   {"AlarmSpeed", Word::Int},
                              {"AlarmReportSpeed", Word::Int}};
const ItemWord kCalling[] = {{"Enable", Word::Flag},         {"VoiceBroadcastEnable", Word::Flag},
                             {nullptr, Word::Unnamed},       {"CallingTime", Word::Int},
                             {"AlarmInterval", Word::Int},   {"AlarmSpeed", Word::Int},
                             {"AlarmReportSpeed", Word::Int}};
#define TAMBLIX_TIMED_ITEM(TimeKey)                                                                                   \
  {                                                                                                                   \
    {"Enable", Word::Flag}, {"VoiceBroadcastEnable", Word::Flag}, {TimeKey, Word::Int}, {"AlarmInterval", Word::Int}, \
        {"AlarmSpeed", Word::Int}, {                                                                                  \
      "AlarmReportSpeed", Word::Int                                                                                   \
    }                                                                                                                 \
  }
const ItemWord kLeave[] = TAMBLIX_TIMED_ITEM("LeaveTime");
const ItemWord kInfraredBlocking[] = TAMBLIX_TIMED_ITEM("InfraredBlockingTime");
const ItemWord kSmoking[] = TAMBLIX_TIMED_ITEM("SmokingTime");
const ItemWord kCameraOcclusion[] = TAMBLIX_TIMED_ITEM("CameraOcclusionTime");
#undef TAMBLIX_TIMED_ITEM
const ItemWord kSwitch[] = {{"Enable", Word::Flag}, {"VoiceBroadcastEnable", Word::Flag}};
const ItemWord kNobelt[] = {{"Enable", Word::Flag},
                            {"NobeltTime", Word::Int},
                            {"AlarmInterval", Word::Int},
                            {"AlarmSpeed", Word::Int},
                            {"AlarmReportSpeed", Word::Int}};

// An item of a rule: its member under "Config", its shape and where it lies.
struct ItemAt {
  const char* key;
  ItemShape shape;
  size_t offset;
};

template <typename R, size_t N>
void ReadItems(const Json::Value& c, R& r, const ItemAt (&items)[N]) {
  for (const ItemAt& item : items) ReadItem(JsonMember(c, item.key), reinterpret_cast<char*>(&r) + item.offset, item.shape);
}
template <typename R, size_t N>
void WriteItems(Json::Value& c, const R& r, const ItemAt (&items)[N]) {
  for (const ItemAt& item : items)
    WriteItem(AsObject(c)[item.key], reinterpret_cast<const char*>(&r) + item.offset, item.shape);
}

using Assistant = DriveAssistantRuleInfo;
const ItemAt kAssistantItems[] = {
    {"PressLineCfg", Shape(kAlarm), offsetof(Assistant, stuPressLine)},
    {"ForwardCollideCfg", Shape(kCollide), offsetof(Assistant, stuForwardCollide)},
    {"TooCloseCfg", Shape(kCollide), offsetof(Assistant, stuTooClose)},
    {"PedestrianOnZebraCfg", Shape(kScene), offsetof(Assistant, stuScenes[0])},
    {"TrafficLightStateCfg", Shape(kScene), offsetof(Assistant, stuScenes[1])},
    {"FrontCarGoCfg", Shape(kScene), offsetof(Assistant, stuScenes[2])},
    {"PedestrianOnZebraDiscourtesyCfg", Shape(kScene), offsetof(Assistant, stuScenes[3])},
    {"SpeedLimitPlateCfg", Shape(kScene), offsetof(Assistant, stuScenes[4])},
};
const FieldOf<Assistant> kAssistantFields[] = {
    IntField("WorkMode", &Assistant::nWorkMode),
    IntField("PicNums", &Assistant::nPicNums),
    IntField("PicInterval", &Assistant::nPicInterval),
};

using Action = DriveActionAnalyseRuleInfo;
const ItemAt kActionItems[] = {
    {"FatigueCfg", Shape(kFatigue), offsetof(Action, stuFatigue)},
    {"DistractCfg", Shape(kDistract), offsetof(Action, stuDistract)},
    {"CallingCfg", Shape(kCalling), offsetof(Action, stuCalling)},
    {"LeaveCfg", Shape(kLeave), offsetof(Action, stuTimed[0])},
    {"InfraredBlockingCfg", Shape(kInfraredBlocking), offsetof(Action, stuTimed[1])},
    {"SmokingCfg", Shape(kSmoking), offsetof(Action, stuTimed[2])},
    {"CameraOcclusionCfg", Shape(kCameraOcclusion), offsetof(Action, stuTimed[3])},
    {"IdentityAnomalyCfg", Shape(kSwitch), offsetof(Action, stuIdentityAnomaly)},
    {"SubstitutionDrivingCfg", Shape(kSwitch), offsetof(Action, stuSubstitutionDriving)},
    {"NobeltCfg", Shape(kNobelt), offsetof(Action, stuNobelt)},
};
const FieldOf<Action> kActionFields[] = {
    IntField("Sensitivity", &Action::nSensitivity), IntField("WorkMode", &Action::nWorkMode),
    IntField("AlarmSpeed", &Action::nAlarmSpeed),   IntField("GradeSpeed", &Action::nGradeSpeed),
    IntField("PicNums", &Action::nPicNums),         IntField("PicInterval", &Action::nPicInterval),
};

using HandsOff = HandsOffSteeringWheelDetectionRuleInfo;
const FieldOf<HandsOff> kHandsOffFields[] = {
    IntField("Sensitivity", &HandsOff::nSensitivity),
    IntField("WorkMode", &HandsOff::nWorkMode),
    IntField("Postion", &HandsOff::nPostion),
    IntField("AlarmSpeed", &HandsOff::nAlarmSpeed),
    IntField("AlarmReportSpeed", &HandsOff::nAlarmReportSpeed),
    IntField("MinDuration", &HandsOff::nMinDuration),
    IntField("ReportInterval", &HandsOff::nReportInterval),
    IntField("PicNums", &HandsOff::nPicNums),
    IntField("PicInterval", &HandsOff::nPicInterval),
};

using BlindSpot = BlindSpotDetectionRuleInfo;
const FieldOf<BlindSpot> kBlindSpotFields[] = {
    IntField("Sensitivity", &BlindSpot::nSensitivity),
    IntField("WorkMode", &BlindSpot::nWorkMode),
    IntField("Postion", &BlindSpot::nPostion),
};

void ReadAssistant(const Json::Value& c, Assistant& r) {
  ReadFields(c, r, kAssistantFields);
  ReadItems(c, r, kAssistantItems);
}
void WriteAssistant(Json::Value& c, const Assistant& r) {
  WriteFields(c, r, kAssistantFields);
  WriteItems(c, r, kAssistantItems);
}

void ReadAction(const Json::Value& c, Action& r) {
  ReadFields(c, r, kActionFields);
  ReadItems(c, r, kActionItems);
}
void WriteAction(Json::Value& c, const Action& r) {
  WriteFields(c, r, kActionFields);
  WriteItems(c, r, kActionItems);
}

void ReadHandsOff(const Json::Value& c, HandsOff& r) {
  ReadFields(c, r, kHandsOffFields);
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
}
void WriteHandsOff(Json::Value& c, const HandsOff& r) {
  WriteFields(c, r, kHandsOffFields);
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
}

void ReadBlindSpot(const Json::Value& c, BlindSpot& r) {
  ReadFields(c, r, kBlindSpotFields);
  const Json::Value& lines = JsonMember(c, "AlarmLines");
  r.nAlarmLineCount = static_cast<int32_t>(Clamp(ElementCount(lines), 5));
  for (int32_t i = 0; i < r.nAlarmLineCount; ++i) RegionAlways(JsonItem(lines, i), "Line", r.stuAlarmLines[i]);
  RegionAlways(c, "DetectRegion", r.stuDetectRegion);
}
// "AlarmLines" is addressed before its count is looked at: null for none.
void WriteBlindSpot(Json::Value& c, const BlindSpot& r) {
  WriteFields(c, r, kBlindSpotFields);
  Json::Value& lines = c["AlarmLines"];
  uint32_t n = Bound(r.nAlarmLineCount, 5);
  for (uint32_t i = 0; i < n; ++i) PointsMember(r.stuAlarmLines[i], AsArray(lines)[i], "Line");
  PointsMember(r.stuDetectRegion, c, "DetectRegion");
}

}  // namespace

TAMBLIX_RULE_BODY(DriveAssistant, Assistant, ReadAssistant, WriteAssistant)
TAMBLIX_RULE_BODY(DriveActionAnalyse, Action, ReadAction, WriteAction)
TAMBLIX_RULE_BODY(HandsOffSteeringWheelDetection, HandsOff, ReadHandsOff, WriteHandsOff)
TAMBLIX_RULE_BODY(BlindSpotDetection, BlindSpot, ReadBlindSpot, WriteBlindSpot)

}  // namespace analyse
}  // namespace tamblix
