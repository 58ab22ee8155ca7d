#include "protocol/events/CrossRegionEvents.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

const char* const kDirections[] = {"Enter", "Leave", "Appear", "Disappear"};
const char* const kActionTypes[] = {"Appear", "Disappear", "Inside", "Cross"};
const char* const kObjectActions[] = {"", "Appear", "Move", "Stay", "Remove", "Disappear", "Split", "Merge", "Rename"};

// The text cut to 128 bytes in the records' code page, compared without
// regard to case; no match gives 0.
uint8_t NamedByte(const Json::Value& v, const char* const* names, int count) {
  char text[128] = {};
  tamblix::CutTextToAnsi(v, 128, text, sizeof text);
  for (int i = 0; i < count; ++i)
    if (strcasecmp(text, names[i]) == 0) return static_cast<uint8_t>(i);
  return 0;
}

void ParseBoat(const Json::Value& e, CrossRegionBoat* b) {
  b->nObjectID = UInt(JsonMember(e, "ObjectID"));
  const Json::Value& boat = JsonMember(e, "Boat");
  b->nDistance = Int(JsonMember(boat, "Distance"));
  b->nHeight = UInt(JsonMember(boat, "Height"));
  b->nWidth = UInt(JsonMember(boat, "Width"));
  b->nSpeed = UInt(JsonMember(boat, "Speed"));
  b->emAction = TextIndex(JsonMember(e, "Action"), kObjectActions);
  ParseBoundingBox(JsonMember(e, "BoundingBox"), &b->stuBoundingBox);
  ParseBoundingBox(JsonMember(e, "OriginalBoundingBox"), &b->stuOriginalBoundingBox);
}

// Packed points of a present, non-empty list.
void PackedPoints(const Json::Value& list, Point16* points, int32_t* count) {
  if (Present(list) && ElementCount(list) > 0) ParseShortPointList(list, 20, points, count);
}

}  // namespace

void ParseCrossRegionInfo(const Json::Value& data, int32_t action, int32_t sourceIndex, uint32_t count,
                          const char* sourceDevice, const EventCommonHeader* header, DEV_EVENT_CROSSREGION_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) r->stuHead = *header;
  UIntIfPresent(data, "RuleID", r->nRuleID);
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  PackedPoints(JsonMember(data, "Track"), r->stuTrack, &r->nTrackNum);
  PackedPoints(JsonMember(data, "DetectRegion"), r->stuDetectRegion, &r->nDetectRegionNum);
  const Json::Value& direction = JsonMember(data, "Direction");
  if (Present(direction)) r->bDirection = NamedByte(direction, kDirections, 4);
  const Json::Value& actionType = JsonMember(data, "Action");
  if (Present(actionType)) r->bActionType = NamedByte(actionType, kActionTypes, 4);

  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) {
    r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), 16));
    for (int32_t i = 0; i < r->nObjectNum; ++i)
      ParseEventObject(ElementAt(objects, static_cast<unsigned>(i)), &r->stuObjects[i]);
  }
  const Json::Value& tracks = JsonMember(data, "Tracks");
  for (uint32_t i = 0, n = tamblix::ClampCount(ElementCount(tracks), 16); i < n; ++i) {
    const Json::Value& track = ElementAt(tracks, i);
    if (!Present(track)) continue;
    EventTrack& t = r->stuTracks[r->nTrackListNum++];
    PackedPoints(track, t.stuPoints, &t.nPointNum);
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  IntIfPresent(data, "PresetID", r->nPresetID);
  const Json::Value& cargo = JsonMember(JsonMember(data, "Custom"), "CargoChannelInfo");
  if (Present(cargo)) {
    r->nCargoChannelNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(cargo), 8));
    for (int32_t i = 0; i < r->nCargoChannelNum; ++i)
      r->fCargoChannelInfo[i] = static_cast<float>(Real(ElementAt(cargo, static_cast<unsigned>(i))));
  }
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
  const Json::Value& humans = JsonMember(data, "Humans");
  r->nHumanNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(humans), 100));
  for (int32_t i = 0; i < r->nHumanNum; ++i) {
    const Json::Value& e = ElementAt(humans, static_cast<unsigned>(i));
    if (!Present(e)) continue;
    CrossLineHuman& h = r->stuHumans[i];
    h.nObjectID = UInt(JsonMember(e, "ObjectID"));
    h.emUniformStyle = Int(JsonMember(e, "UniformStyle")) == 1 ? 1 : 0;
    ParseBoundingBox(JsonMember(e, "BoundingBox"), &h.stuBoundingBox);
    ParseBoundingBox(JsonMember(e, "OriginalBoundingBox"), &h.stuOriginalBoundingBox);
  }
  if (sourceDevice != nullptr) CopyText(r->szSourceDevice, sourceDevice);
  r->nCount = count;
  r->nSourceIndex = sourceIndex;
  r->bEventAction = static_cast<EventAction>(action);

  const Json::Value& vehicle = JsonMember(data, "Vehicle");
  if (Present(vehicle)) ParseEventObject(vehicle, &r->stuVehicle);
  r->nTriggerType = ReadIntInRange(JsonMember(data, "TriggerType"), 0, 2, -1);
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nSequence = ReadIntInRange(JsonMember(data, "Sequence"), 0, 1, -1);
  const Json::Value& comm = JsonMember(data, "CommInfo");
  if (Present(comm)) ParseTrafficCarInfo(comm, &r->stuCommInfo);
  const Json::Value& car = JsonMember(data, "TrafficCar");
  if (Present(car)) ParseTrafficCar(car, &r->stuTrafficCar);
  PositionAndViews(data, r);
  r->dFocusPosition = Real(JsonMember(data, "FocusPosition"));
  r->nHFovValue = Int(JsonMember(data, "HFovValue"));
  const Json::Value& absolute = JsonMember(data, "AbsPosition");
  for (unsigned i = 0; i < 3; ++i) r->nAbsPosition[i] = Int(tamblix::JsonItem(absolute, i));
  Text(data, "RealEventType", r->szRealEventType);
  const Json::Value& boats = JsonMember(data, "BoatObjects");
  if (Present(boats)) {
    r->nBoatNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(boats), 100));
    for (int32_t i = 0; i < r->nBoatNum; ++i) ParseBoat(ElementAt(boats, static_cast<unsigned>(i)), &r->stuBoats[i]);
  }
}

void ParseOpenCrossRegionInfo(const Json::Value& open, DEV_EVENT_CROSSREGION_INFO* r,
                              const EventTransferInfo* transfer, const uint32_t* snapFlags) {
  if (r == nullptr) return;
  r->stuGroupInfo = GroupFromKeys(open);
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  EventCommonHeader head{};
  ParseEventHeaderFromData(open, &head);
  char sourceDevice[260] = {};
  TextIfPresent(open, "SourceDevice", sourceDevice);
  const Json::Value& count = JsonMember(open, "Count");
  uint32_t events = IsIntegral(count) || count.isBool() ? UInt(count) : 0;
  ParseCrossRegionInfo(open, 0, SourceIndexOf(open), events, sourceDevice, &head, r);
  AllocReplyImages(transfer, &r->pstuImageInfo, &r->nImageInfoNum);
}

void ReleaseCrossRegionInfo(DEV_EVENT_CROSSREGION_INFO* r) {
  tamblix::FreeAndClear(r->pstuImageInfo);
  ReleaseEventObject(&r->stuObject);
  ReleaseObjects(r->stuObjects, r->nObjectNum, 16);
  ReleaseEventObject(&r->stuVehicle);
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
}

void ParseRadarObjectList(int32_t max, RadarObject* entries, const Json::Value& objects, int32_t* count) {
  if (entries == nullptr || count == nullptr) return;
  static const char* const kTypes[] = {"", "Human", "Vehicle"};
  *count = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), static_cast<uint32_t>(std::max(0, max))));
  for (int32_t i = 0; i < *count; ++i) {
    const Json::Value& e = ElementAt(objects, static_cast<unsigned>(i));
    entries[i].nObjectID = UInt(JsonMember(e, "ObjectID"));
    entries[i].emObjectType = TextIndex(JsonMember(e, "ObjectType"), kTypes);
  }
}

namespace {

const char* const kAlarmTypes[] = {"", "Alarm", "Warning"};

// The parts both radar records share, in their order.
void ParseRadarHead(const Json::Value& data, RadarEventHead* r, ImagePathSlot* scene, ImagePathSlot* sceneEx,
                    int32_t* sceneExCount, EventGroupInfo* group, const EventCommonHeader* header,
                    const EventAction* action) {
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  if (action != nullptr) r->nAction = *action;
  if (group != nullptr) {
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  UIntIfPresent(data, "PresetID", r->nPresetID);
  UIntIfPresent(data, "RuleID", r->nRuleID);
  ParseImageInfo(JsonMember(data, "SceneImage"), &scene->stuImage);
  const Json::Value& extra = JsonMember(data, "SceneImageEx");
  if (extra.isArray()) {
    *sceneExCount = static_cast<int32_t>(std::min<unsigned>(10, extra.size()));
    for (int32_t i = 0; i < *sceneExCount; ++i) ParseImageInfo(tamblix::JsonItem(extra, static_cast<unsigned>(i)), &sceneEx[i].stuImage);
  }
  ParseShortPointList(JsonMember(data, "DetectRegion"), 20, r->stuDetectRegion, &r->nDetectRegionNum);
  ParseRadarObjectList(100, r->stuObjects, JsonMember(data, "Objects"), &r->nObjectNum);
}

}  // namespace

bool ParseRadarLineDetectionInfo(const Json::Value& data, DEV_EVENT_RADAR_LINE_DETECTION_INFO* r,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  ParseRadarHead(data, &r->stuHead, &r->stuSceneImage, r->stuSceneImageEx, &r->nSceneImageExNum, group, header,
                 action);
  Text(data, "AlarmLevel", r->szAlarmLevel);
  r->nAlarmChannel = Int(JsonMember(data, "AlarmChannel"));
  r->emAlarmType = TextIndex(JsonMember(data, "AlarmType"), kAlarmTypes);
  return true;
}

bool ParseRadarRegionDetectionInfo(const Json::Value& data, DEV_EVENT_RADAR_REGION_DETECTION_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  ParseRadarHead(data, &r->stuHead, &r->stuSceneImage, r->stuSceneImageEx, &r->nSceneImageExNum, group, header,
                 action);
  r->emAlarmType = TextIndex(JsonMember(data, "AlarmType"), kAlarmTypes);
  Text(data, "AlarmLevel", r->szAlarmLevel);
  r->nAlarmChannel = Int(JsonMember(data, "AlarmChannel"));
  const Json::Value& cards = JsonMember(data, "RFIDCardInfo");
  r->nRFIDCardNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(cards), 256));
  for (int32_t i = 0; i < r->nRFIDCardNum; ++i)
    Text(ElementAt(cards, static_cast<unsigned>(i)), "CardId", r->stuRFIDCards[i].szCardId);
  r->nSpeed = Int(JsonMember(data, "Speed"));
  r->nTrackID = Int(JsonMember(data, "TrackID"));
  r->nObjectType = Int(JsonMember(data, "ObjectType"));
  r->nAlarmFlag = Int(JsonMember(data, "AlarmFlag"));
  return true;
}

void ParseRegionObjectsInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                            DEV_EVENT_REGION_OBJECTS_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->nEventID = header->nEventID;
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  r->nAction = action;
  const Json::Value& cls = JsonMember(data, "Class");
  if (cls.isString()) r->emClass = EventClassIndex(cls);
  const Json::Value& countInGroup = JsonMember(data, "CountInGroup");
  r->nCountInGroup = Present(countInGroup) ? static_cast<uint8_t>(Int(countInGroup)) : 1;
  IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  IntIfPresent(data, "PictureType", r->nPictureType);
  UIntIfPresent(data, "GroupID", r->nGroupID);
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) {
    r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), 32));
    for (int32_t i = 0; i < r->nObjectNum; ++i)
      ParseEventObject(ElementAt(objects, static_cast<unsigned>(i)), &r->stuObjects[i]);
  }
  const Json::Value& region = JsonMember(data, "DetectRegion");
  if (Present(region) && ElementCount(region) > 0) {
    r->nDetectRegionNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(region), 20));
    for (int32_t i = 0; i < r->nDetectRegionNum; ++i)
      ParsePoint16(ElementAt(region, static_cast<unsigned>(i)), &r->stuDetectRegion[i]);
  }
  const Json::Value& count = JsonMember(data, "Count");
  if (IsIntegral(count)) r->nCount = Int(count);
  const Json::Value& preset = JsonMember(data, "PresetID");
  if (IsIntegral(preset)) r->nPresetID = Int(preset);
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
}

void ParseSceneMarkInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                        DEV_EVENT_SCENE_MARK_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  r->nAction = action;
  Text(data, "Name", r->szName);
  UIntIfPresent(data, "RuleID", r->nRuleID);
  const Json::Value& cls = JsonMember(data, "Class");
  if (cls.isString()) r->emClass = EventClassIndex(cls);
  r->emSceneType = ReadIntInRange(JsonMember(data, "SceneType"), 0, 4, 0);
  r->dMark = Real(JsonMember(data, "Mark"));
  ParsePoint16(JsonMember(data, "CrossPoint"), &r->stuCrossPoint);
  const Json::Value& mask = JsonMember(data, "Mask");
  if (Present(mask)) {
    r->nColNum = Int(JsonMember(mask, "ColNum"));
    r->nOffset = Int(JsonMember(mask, "Offset"));
    r->nLength = Int(JsonMember(mask, "Length"));
  }
}

void ReleaseRegionObjectsInfo(DEV_EVENT_REGION_OBJECTS_INFO* r) {
  if (r != nullptr) ReleaseObjects(r->stuObjects, r->nObjectNum, 32);
}

TAMBLIX_EVENT_RELEASE(CrossRegion, 3, DEV_EVENT_CROSSREGION_INFO, ReleaseCrossRegionInfo);
