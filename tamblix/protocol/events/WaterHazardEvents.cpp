#include "protocol/events/WaterHazardEvents.h"

#include "Utils/Log.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

const char* const kEventTypes[] = {"", "Real", "Alarm"};

// Point i from element i ([i][0], [i][1], asInt), count = min(size, 20).
int32_t PointsEachElement(const Json::Value& list, Point16* points, uint32_t max = aek::kRegionPoints) {
  uint32_t n = tamblix::ClampCount(ElementCount(list), max);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(list, i);
    points[i].x = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(e, 0))));
    points[i].y = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(e, 1))));
  }
  return static_cast<int32_t>(n);
}

// Header form B with the name from the common fields and action 0.
template <typename R>
void HeadNoAction(R* r, const EventCommonHeader* header) {
  aek::HeadB(r, header, 0);
}

void SegmentSlot(const Json::Value& data, const char* name, ImageSegmentSlot* slot) {
  ParseImageSegment(JsonMember(data, name), &slot->stuImage);
}

}  // namespace

bool ParseSpilledMaterialDetectionInfo(const Json::Value& data, DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO* r,
                                       EventGroupInfo* group, const EventCommonHeader* header,
                                       const EventTransferInfo* transfer, const uint32_t* snapFlags,
                                       const EventAction* action) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  if (header != nullptr) {
    r->stuHead.nChannelID = header->nChannelID;
    aek::CopyName(r->stuHead.szName, header);
    r->stuHead.PTS = header->PTS;
    r->stuHead.UTC = header->UTC;
    r->stuHead.nEventID = header->nEventID;
  }
  r->nObjectNum = aek::ParseObjectsSized(JsonMember(data, "Objects"), r->stuObjects, 100);
  r->nDetectLineNum = aek::PointsPacked(JsonMember(data, "DetectLine"), r->stuDetectLine);
  r->nTrackNum = aek::PointsPacked(JsonMember(data, "Track"), r->stuTrack);
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  static const char* const kDirections[] = {"", "LeftToRight", "RightToLeft", "Any"};
  r->emDirection = TextIndex(JsonMember(data, "Direction"), kDirections);
  if (transfer != nullptr) r->nRepeat = transfer->nRepeat;
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  return true;
}

void ParseFloatingObjectDetectionInfo(const Json::Value& data, DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header) {
  if (r == nullptr) return;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  HeadNoAction(r, header);
  r->nDetectRegionNum = PointsEachElement(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 200);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  r->bExistFloatingObject = Bool01(JsonMember(data, "ExistFloatingObject"));
  r->emEventType = TextIndex(JsonMember(data, "EventType"), kEventTypes);
  r->fCurrentRatio = static_cast<float>(Real(JsonMember(data, "CurrentRatio")));
  r->fAlarmThreshold = static_cast<float>(Real(JsonMember(data, "AlarmThreshold")));
  SegmentSlot(data, "OriginalImage", &r->stuOriginalImage);
  SegmentSlot(data, "SceneImage", &r->stuSceneImage);
  const Json::Value& mask = JsonMember(data, "Mask");
  if (Present(mask)) {
    r->nMaskColNum = UInt(JsonMember(mask, "ColNum"));
    r->nMaskOffset = UInt(JsonMember(mask, "Offset"));
    r->nMaskLength = UInt(JsonMember(mask, "Length"));
  }
}

void ParseShipDetectionInfo(const Json::Value& data, DEV_EVENT_SHIP_DETECTION_INFO* r, EventGroupInfo* group,
                            const EventCommonHeader* header) {
  if (r == nullptr) return;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  HeadNoAction(r, header);
  r->nDetectRegionNum = PointsEachElement(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  static const char* const kDirections[] = {"", "Enter", "Leave", "Appear", "Disappear"};
  static const char* const kActions[] = {"", "Inside", "Cross", "Appear", "Disappear"};
  r->emDirection = TextIndex(JsonMember(data, "Direction"), kDirections);
  r->emShipAction = TextIndex(JsonMember(data, "Action"), kActions);
  r->nTrackNum = PointsEachElement(JsonMember(data, "Track"), r->stuTrack);
  ParseEventObject(JsonMember(data, "Object"), &r->stuObject);
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 200);
  const Json::Value& tracks = JsonMember(data, "Tracks");
  uint32_t n = tamblix::ClampCount(ElementCount(tracks), 200);
  r->nTracksNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i)
    r->stuTracks[i].nPointNum = PointsEachElement(ElementAt(tracks, i), r->stuTracks[i].stuPoints);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  r->bExistShip = Bool01(JsonMember(data, "ExistShip"));
}

bool ParseAirplaneDetectInfo(const Json::Value& data, DEV_EVENT_AIRPLANE_DETECT_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                             const EventAction* /*action*/) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  HeadNoAction(r, header);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  const Json::Value& guide = JsonMember(data, "GuideLine");
  uint32_t n = tamblix::ClampCount(ElementCount(guide), 2);
  for (uint32_t i = 0; i < n; ++i) ParsePoint16(ElementAt(guide, i), &r->stuGuideLine[i]);
  const Json::Value& stop = JsonMember(data, "StopLine");
  uint32_t lines = tamblix::ClampCount(ElementCount(stop), 10);
  r->nStopLineNum = static_cast<int32_t>(lines);
  for (uint32_t l = 0; l < lines; ++l) {
    const Json::Value& line = ElementAt(stop, l);
    uint32_t points = tamblix::ClampCount(ElementCount(line), 2);
    for (uint32_t i = 0; i < points; ++i) ParsePoint16(ElementAt(line, i), &r->stuStopLine[l][i]);
  }
  r->nAirPlaneID = Int(JsonMember(data, "AirPlaneID"));
  const Json::Value& planeStop = JsonMember(data, "AirPlaneStopLine");
  n = tamblix::ClampCount(ElementCount(planeStop), 2);
  for (uint32_t i = 0; i < n; ++i) ParsePoint16(ElementAt(planeStop, i), &r->stuAirPlaneStopLine[i]);
  ParseBoundingBox(JsonMember(data, "Rect"), &r->stuRect);
  static const char* const kStates[] = {"",        "Enter",      "Leave",       "ChockOn",  "ChockOff",
                                        "NearBridge", "LeaveBridge", "OpenDoor", "CloseDoor"};
  r->emAirPlaneState = TextIndex(JsonMember(data, "AirPlaneState"), kStates);
  return true;
}

bool ParseWaterLevelDetectionInfo(const Json::Value& data, DEV_EVENT_WATER_LEVEL_DETECTION_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header,
                                  const EventTransferInfo* /*transfer*/, const EventAction* /*action*/) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  HeadNoAction(r, header);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  Text(data, "ObjectUUID", r->szObjectUUID);
  r->emEventType = TextIndex(JsonMember(data, "EventType"), kEventTypes);
  r->nStatus = Int(JsonMember(data, "Status"));
  const Json::Value& ruler = JsonMember(data, "WaterRuler");
  if (Present(ruler)) {
    static const char* const kRulerColors[] = {"Other", "Blue", "Red"};
    r->emRulerColor = TextIndex(JsonMember(ruler, "RulerColor"), kRulerColors);
    Text(ruler, "RulerNum", r->szRulerNum);
    r->fWaterLevel = static_cast<float>(Real(JsonMember(ruler, "WaterLevel")));
  }
  SegmentSlot(data, "OriginalImage", &r->stuOriginalImage);
  SegmentSlot(data, "SceneImage", &r->stuSceneImage);
  r->bManual = Bool01(JsonMember(data, "Manual"));
  return true;
}

bool ParseFireLineDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_LINE_DETECTION_INFO* r,
                                const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                                const EventAction* action) {
  if (r == nullptr) return false;
  r->nAction = aek::ActionOf(action);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  Text(data, "Name", r->szName);
  aek::ClassIfText(data, &r->emClass);
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 32);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
  return true;
}

bool ParseDistressDetectionInfo(const Json::Value& data, DEV_EVENT_DISTRESS_DETECTION_INFO* r, EventGroupInfo* group,
                                const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                                const EventAction* action) {
  if (r == nullptr) {
    LogSetSource("ReqRealPicture_EventParser", __LINE__, 0);
    LogPrintf("pInfo is null.");
    return false;
  }
  r->nAction = aek::ActionOf(action);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  Text(data, "Name", r->szName);
  aek::ClassIfText(data, &r->emClass);
  if (group != nullptr) r->stuGroupInfo = *group;
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  ParseEventObject(JsonMember(data, "Object"), &r->stuObject);
  const Json::Value& region = JsonMember(data, "DetectRegion");
  if (Present(region)) r->nDetectRegionNum = aek::PointsPacked(region, r->stuDetectRegion);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  return true;
}

namespace {

void ParseTossObject(const Json::Value& e, TossObject* o) {
  static const char* const kActions[] = {"",          "Appear", "Move",  "Stay",  "Remove",
                                         "Disappear", "Split",  "Merge", "Rename"};
  static const char* const kTypes[] = {"Unknown",      "Human",      "Vehicle",   "Fire",     "Smoke",
                                       "Plate",        "HumanFace",  "Container", "Animal",   "TrafficLight",
                                       "PastePaper",   "HumanHead",  "Entity",    "Package"};
  o->nObjectID = UInt(JsonMember(e, "ObjectID"));
  o->emAction = TextIndex(JsonMember(e, "Action"), kActions);
  ParseBoundingBox(JsonMember(e, "BoundingBox"), &o->stuBoundingBox);
  o->nConfidence = UInt(JsonMember(e, "Confidence"));
  o->emObjectType = TextIndex(JsonMember(e, "ObjectType"), kTypes);
  const Json::Value& center = JsonMember(e, "Center");
  if (Present(center) && ElementCount(center) >= 2) {
    o->stuCenter.x = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(center, 0))));
    o->stuCenter.y = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(center, 1))));
  }
  ParseImageInfo(JsonMember(e, "Image"), &o->stuImage);
  ParsePointInBox(JsonMember(e, "StartPoint"), &o->stuStartPoint);
}

}  // namespace

bool ParseHighTossDetectionInfo(const Json::Value& data, DEV_EVENT_HIGH_TOSS_DETECTION_INFO* r,
                                EventGroupInfo* /*group*/, const EventCommonHeader* header,
                                const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& objects = JsonMember(data, "Objects");
  uint32_t n = tamblix::ClampCount(ElementCount(objects), 50);
  r->nObjectNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) ParseTossObject(ElementAt(objects, i), &r->stuObjects[i]);
  ParseShortPointList(JsonMember(data, "DetectRegion"), aek::kRegionPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nGroupID = Int(JsonMember(data, "GroupID"));
  r->nIndexInGroup = Int(JsonMember(data, "IndexInGroup"));
  r->nCountInGroup = Int(JsonMember(data, "CountInGroup"));
  ParseImageWithPath2(JsonMember(data, "ImageInfo"), &r->stuImageInfo);
  r->bIsGlobalScene = Bool01(JsonMember(data, "IsGlobalScene"));
  r->nMark = Int(JsonMember(data, "Mark"));
  return true;
}

namespace {

void ReleaseSpilled(DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO* r) {
  ReleaseObjectsSized(r->stuObjects, r->nObjectNum, 100);
}
void ReleaseFloating(DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, 200);
}
void ReleaseShip(DEV_EVENT_SHIP_DETECTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseObjects(r->stuObjects, r->nObjectNum, 200);
}
void ReleaseFireLine(DEV_EVENT_FIRE_LINE_DETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 32); }
void ReleaseDistress(DEV_EVENT_DISTRESS_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }

}  // namespace

TAMBLIX_EVENT_RELEASE(SpilledMaterialDetection, 0x248, DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO, ReleaseSpilled);
TAMBLIX_EVENT_RELEASE(FloatingObjectDetection, 0x257, DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO, ReleaseFloating);
TAMBLIX_EVENT_RELEASE(ShipDetection, 0x258, DEV_EVENT_SHIP_DETECTION_INFO, ReleaseShip);
TAMBLIX_EVENT_RELEASE(FireLineDetection, 0x34a, DEV_EVENT_FIRE_LINE_DETECTION_INFO, ReleaseFireLine);
TAMBLIX_EVENT_RELEASE(DistressDetection, 0x34c, DEV_EVENT_DISTRESS_DETECTION_INFO, ReleaseDistress);
