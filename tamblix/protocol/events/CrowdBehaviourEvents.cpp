#include "protocol/events/CrowdBehaviourEvents.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

template <typename R>
void HeadDataName(const Json::Value& data, R* r, const EventCommonHeader* header, int32_t action) {
  aek::HeadB(r, header, action, false);
  Text(data, "Name", r->szName);
}

}  // namespace

void ParseBreakRuleBuildingDetectionInfo(const Json::Value& data, DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO* r,
                                         const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  const Json::Value& ptz = JsonMember(data, "CameraPtz");
  if (Present(ptz)) {
    ParseIntArray3(JsonMember(ptz, "Position"), r->nPtzPosition);
    r->nAngelH = UInt(JsonMember(ptz, "AngelH"));
    r->nAngelV = UInt(JsonMember(ptz, "AngelV"));
  }
  ParseBoundingBox(JsonMember(data, "BoundingBox"), &r->stuBoundingBox);
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 128);
}

bool ParseNonMotorEntryingInfo(const Json::Value& data, DEV_EVENT_NON_MOTOR_ENTRYING_INFO* r,
                               EventGroupInfo* /*group*/, const EventCommonHeader* header,
                               const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nRuleID = Int(JsonMember(data, "RuleID"));
  r->nSequence = Int(JsonMember(data, "Sequence"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& objects = JsonMember(data, "Objects");
  uint32_t n = tamblix::ClampCount(ElementCount(objects), 8);
  r->nNonMotorNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseNonMotorObject(ElementAt(objects, i), &r->stuNonMotors[i]);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage);
  return true;
}

void ParseScalperAlarmInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                           DEV_EVENT_SCALPER_ALARM_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->nEventID = header->nEventID;
    r->UTC = header->UTC;
  }
  r->nAction = action;
  UIntIfPresent(data, "Sequence", r->nSequence);
  UIntIfPresent(data, "RuleID", r->nRuleID);
  const Json::Value& global = JsonMember(data, "IsGlobalScene");
  if (global.isBool()) r->bIsGlobalScene = global.asBool() ? 1 : 0;
  ParseFaceImageInfoEx(JsonMember(data, "ImageInfo"), &r->stuImageInfo);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  const Json::Value& person = JsonMember(data, "Person");
  if (Present(person)) ParseFacePersonInfoEx(person, &r->stuPerson);
  UIntIfPresent(data, "Similarity", r->nSimilarity);
  aek::ClassIfText(data, &r->emClass);
  UIntIfPresent(data, "AppearTimes", r->nAppearTimes);
  TextIfPresent(data, "UID", r->szUID);
  TextIfPresent(data, "FeatureVersion", r->szFeatureVersion);
}

void ParseManLeavingDetectionInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                  DEV_EVENT_MAN_LEAVING_DETECTION_INFO* r) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, action);
  UIntIfPresent(data, "PresetID", r->nPresetID);
  aek::ClassIfText(data, &r->emClass);
  UIntIfPresent(data, "AreaID", r->nAreaID);
  IntIfPresent(data, "DetectType", r->nDetectType);
  UIntIfPresent(data, "PrevNumber", r->nPrevNumber);
  UIntIfPresent(data, "CurrentNumber", r->nCurrentNumber);
  const Json::Value& list = JsonMember(data, "ManList");
  if (Present(list)) {
    uint32_t n = tamblix::ClampCount(ElementCount(list), 10);
    r->nManListCount = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(list, i);
      const Json::Value& box = JsonMember(e, "BoundingBox");
      if (Present(box)) ParseIntArray4(box, r->stuManList[i].stuBoundingBox.v);
      r->stuManList[i].nStature = Int(JsonMember(e, "Stature"));
    }
  }
  TextIfPresent(data, "SourceID", r->szSourceID);
}

void ParseCrowdLevelDetectionInfo(const Json::Value& data, DEV_EVENT_CROWD_LEVEL_DETECTION_INFO* r,
                                  const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                  const EventAction* action) {
  if (r == nullptr) return;
  r->nAction = aek::ActionOf(action);
  Text(data, "Name", r->szName);
  Text(data, "Class", r->szClass);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  static const char* const kModes[] = {"", "Adaptive", "Custom"};
  r->emTriggerMode = TextIndex(JsonMember(data, "TriggerMode"), kModes);
  r->nCrowdDetectNum = UInt(JsonMember(data, "CrowdDetectNum"));
  r->nCrowdRankResult = UInt(JsonMember(data, "CrowdRankResult"));
  Text(data, "CrowdGroupName", r->szCrowdGroupName);
}

void ParseGenealAttitudeInfo(const Json::Value& data, DEV_EVENT_GENEAL_ATTITUDE_INFO* r,
                             const EventCommonHeader* header, EventAction action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, action);
  TextIfPresent(data, "Class", r->szClass);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 128);
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  static const char* const kAttitudes[] = {"", "OneHand", "Akimbo", "HandSonHead", "HandSonChest", "HitWall", "Bend"};
  r->emAttitudeType = TextIndex(JsonMember(data, "AttitudeType"), kAttitudes);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
}

void ParseHeadLiftDetectionInfo(const Json::Value& data, DEV_EVENT_HEAD_LIFT_DETECTION_INFO* r,
                                const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  aek::HeadB(r, header, aek::ActionOf(action));
  r->emClass = EventClassSecondaryIndex(JsonMember(data, "Class"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  r->nFaceCount = UInt(JsonMember(data, "FaceCount"));
  r->nHumanCount = UInt(JsonMember(data, "HumanCount"));
}

bool ParseVideoAbnormalDetectionInfo(const Json::Value& data, DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO* r,
                                     EventGroupInfo* group) {
  if (r == nullptr) return false;
  if (group != nullptr) {
    const Json::Value& id = JsonMember(data, "GroupID");
    if (Present(id)) group->nGroupID = UInt(id);
    IntIfPresent(data, "CountInGroup", group->nCountInGroup);
    IntIfPresent(data, "IndexInGroup", group->nIndexInGroup);
  }
  // "Cover" and "Blind" share one code, and a text not in the list reads as
  // "Loss"; readers of these records rely on both.
  static const char* const kTypes[] = {"Loss",       "Frozen",    "Blind",      "SceneChange", "Dark",
                                       "Light",      "Unbalance", "Noise",      "Striation",   "Blur",
                                       "Contrast",   "Motion",    "Filckering", "Color",       "UnFocus",
                                       "OverExposure", "DramaticChange", "SnowNoise", "NoVideoData"};
  const Json::Value& type = JsonMember(data, "Type");
  if (!Present(type))
    r->bType = 255;
  else if (type.isString() && type.asString() == "Cover")
    r->bType = 2;
  else
    r->bType = static_cast<uint8_t>(TextIndex(type, kTypes));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  return true;
}

bool ParseFightDetectionInfo(const Json::Value& data, DEV_EVENT_FIGHT_DETECTION_INFO* r,
                             const EventCommonHeader* header, const EventAction* action, int32_t count,
                             int32_t sourceIndex, const char* sourceDevice) {
  if (r == nullptr) return false;
  if (header != nullptr) r->stuHead = *header;
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, 16);
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  const Json::Value& region = JsonMember(data, "DetectRegion");
  if (Present(region)) r->nDetectRegionNum = aek::PointsPacked(region, r->stuDetectRegion);
  r->nSourceIndex = sourceIndex;
  if (sourceDevice != nullptr) CopyText(r->szSourceDevice, sourceDevice);
  r->nCount = count;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
  Text(data, "SourceID", r->szSourceID);
  static const char* const kActionTypes[] = {"", "DrasticMotion", "SingleFight", "MultiFight"};
  r->emActionType = TextIndex(JsonMember(data, "ActionType"), kActionTypes);
  return true;
}

bool ParseSmokingDetectInfo(const Json::Value& data, DEV_EVENT_SMOKING_DETECT_INFO* r,
                            const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadDataName(data, r, header, aek::ActionOf(action));
  aek::GroupIntsIfPresent(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  UIntIfPresent(data, "UTCMS", r->nUTCMS);
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) {
    ParseEventObject(object, &r->stuObject);
    Text(object, "SerialUUID", r->szSerialUUID);
  }
  r->nDetectRegionNum = aek::PointsPacked(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  UIntIfPresent(data, "PresetID", r->nPresetID);
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  TextIfPresent(data, "UserName", r->szUserName);
  ParseImageList(JsonMember(data, "Image"), r->stuImageInfo, kEventReplyImages, &r->nImageInfoNum);
  return true;
}

bool ParseTumbleDetectionInfo(const Json::Value& data, DEV_EVENT_TUMBLE_DETECTION_INFO* r,
                              const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  Text(data, "Name", r->szName);
  r->nAction = aek::ActionOf(action);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nObjectID = UInt(JsonMember(data, "ObjectID"));
  const Json::Value& object = JsonMember(data, "Object");
  Text(object, "ObjectType", r->szObjectType);
  ParseBoundingBox(JsonMember(object, "BoundingBox"), &r->stuBoundingBox);
  Text(object, "SerialUUID", r->szSerialUUID);
  return true;
}

namespace {

void ReleaseBreakRule(DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, 128);
}
void ReleaseScalper(DEV_EVENT_SCALPER_ALARM_INFO* r) {
  ReleaseFacePersonInfoEx(&r->stuPerson);
  ReleaseEventObject(&r->stuObject);
}
void ReleaseGeneal(DEV_EVENT_GENEAL_ATTITUDE_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 128); }
void ReleaseFight(DEV_EVENT_FIGHT_DETECTION_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, 16);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseSmoking(DEV_EVENT_SMOKING_DETECT_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseTumble(DEV_EVENT_TUMBLE_DETECTION_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }

}  // namespace

TAMBLIX_EVENT_RELEASE(BreakRuleBuildingDetection, 0x30f, DEV_EVENT_BREAK_RULE_BUILDING_DETECTION_INFO, ReleaseBreakRule);
TAMBLIX_EVENT_RELEASE(ScalperAlarm, 0x35d, DEV_EVENT_SCALPER_ALARM_INFO, ReleaseScalper);
TAMBLIX_EVENT_RELEASE(GenealAttitude, 0x38c, DEV_EVENT_GENEAL_ATTITUDE_INFO, ReleaseGeneal);
TAMBLIX_EVENT_RELEASE(FightDetection, 0xe, DEV_EVENT_FIGHT_DETECTION_INFO, ReleaseFight);
TAMBLIX_EVENT_RELEASE(SmokingDetect, 0x25b, DEV_EVENT_SMOKING_DETECT_INFO, ReleaseSmoking);
TAMBLIX_EVENT_RELEASE(TumbleDetection, 0x177, DEV_EVENT_TUMBLE_DETECTION_INFO, ReleaseTumble);
