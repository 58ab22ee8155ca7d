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
  b->nObjectID = UInt(M(e, "ObjectID"));
  const Json::Value& boat = M(e, "Boat");
  b->nDistance = Int(M(boat, "Distance"));
  b->nHeight = UInt(M(boat, "Height"));
  b->nWidth = UInt(M(boat, "Width"));
  b->nSpeed = UInt(M(boat, "Speed"));
  b->emAction = TextIndex(M(e, "Action"), kObjectActions);
  ParseBoundingBox(M(e, "BoundingBox"), &b->stuBoundingBox);
  ParseBoundingBox(M(e, "OriginalBoundingBox"), &b->stuOriginalBoundingBox);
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
  const Json::Value& object = M(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  PackedPoints(M(data, "Track"), r->stuTrack, &r->nTrackNum);
  PackedPoints(M(data, "DetectRegion"), r->stuDetectRegion, &r->nDetectRegionNum);
  const Json::Value& direction = M(data, "Direction");
  if (Present(direction)) r->bDirection = NamedByte(direction, kDirections, 4);
  const Json::Value& actionType = M(data, "Action");
  if (Present(actionType)) r->bActionType = NamedByte(actionType, kActionTypes, 4);

  const Json::Value& objects = M(data, "Objects");
  if (Present(objects)) {
    r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), 16));
    for (int32_t i = 0; i < r->nObjectNum; ++i)
      ParseEventObject(ElementAt(objects, static_cast<unsigned>(i)), &r->stuObjects[i]);
  }
  const Json::Value& tracks = M(data, "Tracks");
  for (uint32_t i = 0, n = tamblix::ClampCount(ElementCount(tracks), 16); i < n; ++i) {
    const Json::Value& track = ElementAt(tracks, i);
    if (!Present(track)) continue;
    EventTrack& t = r->stuTracks[r->nTrackListNum++];
    PackedPoints(track, t.stuPoints, &t.nPointNum);
  }
  EventClassFromJson(M(data, "Class"), &r->emClass);
  IntIfPresent(data, "PresetID", r->nPresetID);
  const Json::Value& cargo = M(M(data, "Custom"), "CargoChannelInfo");
  if (Present(cargo)) {
    r->nCargoChannelNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(cargo), 8));
    for (int32_t i = 0; i < r->nCargoChannelNum; ++i)
      r->fCargoChannelInfo[i] = static_cast<float>(Real(ElementAt(cargo, static_cast<unsigned>(i))));
  }
  const Json::Value& scene = M(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  const Json::Value& extension = M(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
  const Json::Value& humans = M(data, "Humans");
  r->nHumanNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(humans), 100));
  for (int32_t i = 0; i < r->nHumanNum; ++i) {
    const Json::Value& e = ElementAt(humans, static_cast<unsigned>(i));
    if (!Present(e)) continue;
    CrossLineHuman& h = r->stuHumans[i];
    h.nObjectID = UInt(M(e, "ObjectID"));
    h.emUniformStyle = Int(M(e, "UniformStyle")) == 1 ? 1 : 0;
    ParseBoundingBox(M(e, "BoundingBox"), &h.stuBoundingBox);
    ParseBoundingBox(M(e, "OriginalBoundingBox"), &h.stuOriginalBoundingBox);
  }
  if (sourceDevice != nullptr) CopyText(r->szSourceDevice, sourceDevice);
  r->nCount = count;
  r->nSourceIndex = sourceIndex;
  r->bEventAction = static_cast<EventAction>(action);

  const Json::Value& vehicle = M(data, "Vehicle");
  if (Present(vehicle)) ParseEventObject(vehicle, &r->stuVehicle);
  r->nTriggerType = ReadIntInRange(M(data, "TriggerType"), 0, 2, -1);
  r->nMark = Int(M(data, "Mark"));
  r->nSource = Int(M(data, "Source"));
  r->nFrameSequence = Int(M(data, "FrameSequence"));
  r->nSequence = ReadIntInRange(M(data, "Sequence"), 0, 1, -1);
  const Json::Value& comm = M(data, "CommInfo");
  if (Present(comm)) ParseTrafficCarInfo(comm, &r->stuCommInfo);
  const Json::Value& car = M(data, "TrafficCar");
  if (Present(car)) ParseTrafficCar(car, &r->stuTrafficCar);
  PositionAndViews(data, r);
  r->dFocusPosition = Real(M(data, "FocusPosition"));
  r->nHFovValue = Int(M(data, "HFovValue"));
  const Json::Value& absolute = M(data, "AbsPosition");
  for (unsigned i = 0; i < 3; ++i) r->nAbsPosition[i] = Int(tamblix::JsonItem(absolute, i));
  Text(data, "RealEventType", r->szRealEventType);
  const Json::Value& boats = M(data, "BoatObjects");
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
  const Json::Value& count = M(open, "Count");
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
    entries[i].nObjectID = UInt(M(e, "ObjectID"));
    entries[i].emObjectType = TextIndex(M(e, "ObjectType"), kTypes);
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
  EventClassFromJson(M(data, "Class"), &r->emClass);
  UIntIfPresent(data, "PresetID", r->nPresetID);
  UIntIfPresent(data, "RuleID", r->nRuleID);
  ParseImageInfo(M(data, "SceneImage"), &scene->stuImage);
  const Json::Value& extra = M(data, "SceneImageEx");
  if (extra.isArray()) {
    *sceneExCount = static_cast<int32_t>(std::min<unsigned>(10, extra.size()));
    for (int32_t i = 0; i < *sceneExCount; ++i) ParseImageInfo(tamblix::JsonItem(extra, static_cast<unsigned>(i)), &sceneEx[i].stuImage);
  }
  ParseShortPointList(M(data, "DetectRegion"), 20, r->stuDetectRegion, &r->nDetectRegionNum);
  ParseRadarObjectList(100, r->stuObjects, M(data, "Objects"), &r->nObjectNum);
}

}  // namespace

bool ParseRadarLineDetectionInfo(const Json::Value& data, DEV_EVENT_RADAR_LINE_DETECTION_INFO* r,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  ParseRadarHead(data, &r->stuHead, &r->stuSceneImage, r->stuSceneImageEx, &r->nSceneImageExNum, group, header,
                 action);
  Text(data, "AlarmLevel", r->szAlarmLevel);
  r->nAlarmChannel = Int(M(data, "AlarmChannel"));
  r->emAlarmType = TextIndex(M(data, "AlarmType"), kAlarmTypes);
  return true;
}

bool ParseRadarRegionDetectionInfo(const Json::Value& data, DEV_EVENT_RADAR_REGION_DETECTION_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  ParseRadarHead(data, &r->stuHead, &r->stuSceneImage, r->stuSceneImageEx, &r->nSceneImageExNum, group, header,
                 action);
  r->emAlarmType = TextIndex(M(data, "AlarmType"), kAlarmTypes);
  Text(data, "AlarmLevel", r->szAlarmLevel);
  r->nAlarmChannel = Int(M(data, "AlarmChannel"));
  const Json::Value& cards = M(data, "RFIDCardInfo");
  r->nRFIDCardNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(cards), 256));
  for (int32_t i = 0; i < r->nRFIDCardNum; ++i)
    Text(ElementAt(cards, static_cast<unsigned>(i)), "CardId", r->stuRFIDCards[i].szCardId);
  r->nSpeed = Int(M(data, "Speed"));
  r->nTrackID = Int(M(data, "TrackID"));
  r->nObjectType = Int(M(data, "ObjectType"));
  r->nAlarmFlag = Int(M(data, "AlarmFlag"));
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
  const Json::Value& cls = M(data, "Class");
  if (cls.isString()) r->emClass = EventClassIndex(cls);
  const Json::Value& countInGroup = M(data, "CountInGroup");
  r->nCountInGroup = Present(countInGroup) ? static_cast<uint8_t>(Int(countInGroup)) : 1;
  IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  IntIfPresent(data, "PictureType", r->nPictureType);
  UIntIfPresent(data, "GroupID", r->nGroupID);
  const Json::Value& objects = M(data, "Objects");
  if (Present(objects)) {
    r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), 32));
    for (int32_t i = 0; i < r->nObjectNum; ++i)
      ParseEventObject(ElementAt(objects, static_cast<unsigned>(i)), &r->stuObjects[i]);
  }
  const Json::Value& region = M(data, "DetectRegion");
  if (Present(region) && ElementCount(region) > 0) {
    r->nDetectRegionNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(region), 20));
    for (int32_t i = 0; i < r->nDetectRegionNum; ++i)
      ParsePoint16(ElementAt(region, static_cast<unsigned>(i)), &r->stuDetectRegion[i]);
  }
  const Json::Value& count = M(data, "Count");
  if (IsIntegral(count)) r->nCount = Int(count);
  const Json::Value& preset = M(data, "PresetID");
  if (IsIntegral(preset)) r->nPresetID = Int(preset);
  const Json::Value& extension = M(data, "Extension");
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
  const Json::Value& cls = M(data, "Class");
  if (cls.isString()) r->emClass = EventClassIndex(cls);
  r->emSceneType = ReadIntInRange(M(data, "SceneType"), 0, 4, 0);
  r->dMark = Real(M(data, "Mark"));
  ParsePoint16(M(data, "CrossPoint"), &r->stuCrossPoint);
  const Json::Value& mask = M(data, "Mask");
  if (Present(mask)) {
    r->nColNum = Int(M(mask, "ColNum"));
    r->nOffset = Int(M(mask, "Offset"));
    r->nLength = Int(M(mask, "Length"));
  }
}

void ReleaseRegionObjectsInfo(DEV_EVENT_REGION_OBJECTS_INFO* r) {
  if (r != nullptr) ReleaseObjects(r->stuObjects, r->nObjectNum, 32);
}

TAMBLIX_EVENT_RELEASE(CrossRegion, 3, DEV_EVENT_CROSSREGION_INFO, ReleaseCrossRegionInfo);
