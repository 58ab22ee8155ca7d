#include "protocol/events/ObjectBehaviourEvents.h"

#include <algorithm>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementCount;
using tamblix::ElementAt;

namespace {

void ObjectIfPresent(const Json::Value& data, EventObject* object) {
  const Json::Value& v = JsonMember(data, "Object");
  if (Present(v)) ParseEventObject(v, object);
}

void ClassIfPresent(const Json::Value& data, int32_t* index) { EventClassFromJson(JsonMember(data, "Class"), index); }

template <size_t N>
void LongIdIfExtension(const Json::Value& data, char (&id)[N]) {
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, id);
}

// "Objects" in element order, at most `max`; the count is what was parsed.
int32_t ParseObjectList(const Json::Value& data, EventObject* objects, uint32_t max) {
  const Json::Value& list = JsonMember(data, "Objects");
  if (!Present(list)) return 0;
  uint32_t n = tamblix::ClampCount(ElementCount(list), max);
  for (uint32_t i = 0; i < n; ++i) ParseEventObject(ElementAt(list, i), &objects[i]);
  return static_cast<int32_t>(n);
}

// A member as it is spelled on the wire, else its usual spelling.
const Json::Value& MemberOrUsual(const Json::Value& data, const char* asSent, const char* usual) {
  const Json::Value& v = JsonMember(data, asSent);
  return Present(v) ? v : JsonMember(data, usual);
}

void ThreeInts(const Json::Value& array, int32_t* out) {
  for (unsigned i = 0; i < 3; ++i) out[i] = Int(tamblix::JsonItem(array, i));
}

}  // namespace

bool ParseClimbDetectionInfo(const Json::Value& data, DEV_EVENT_CLIMB_DETECTION_INFO* r, EventGroupInfo* group) {
  if (r == nullptr) return false;
  if (group != nullptr) {
    ReadGroupKeys(data, group, true);
    r->stuGroupInfo = *group;
  }
  ObjectIfPresent(data, &r->stuObject);
  ParsePointsByPosition(JsonMember(data, "DetectLine"), kEventPoints, r->stuDetectLine, &r->nDetectLineNum);
  ClassIfPresent(data, &r->emClass);
  return true;
}

bool ParseLeftDetectionInfo(const Json::Value& data, DEV_EVENT_LEFT_DETECTION_INFO* r) {
  if (r == nullptr) return false;
  ObjectIfPresent(data, &r->stuObject);
  ParsePointsByPosition(JsonMember(data, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  ClassIfPresent(data, &r->emClass);
  IntIfPresent(data, "PresetID", r->nPresetID);
  TextIfPresent(data, "PresetName", r->szPresetName);
  LongIdIfExtension(data, r->szEventLongID);
  const Json::Value& gps = JsonMember(data, "GPS");
  if (Present(gps)) ParseGpsInfo(gps, &r->stuGPS);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  return true;
}

bool ParseParkingDetectionInfo(const Json::Value& data, DEV_EVENT_PARKING_DETECTION_INFO* r, EventGroupInfo* group) {
  if (r == nullptr) return false;
  if (group != nullptr) ReadGroupKeys(data, group, true);
  ObjectIfPresent(data, &r->stuObject);
  ParsePointsByPosition(JsonMember(data, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  ClassIfPresent(data, &r->emClass);
  LongIdIfExtension(data, r->szEventLongID);
  TextIfPresent(data, "CustomParkNo", r->szCustomParkNo);
  ThreeInts(JsonMember(data, "Position"), r->nPosition);
  UIntIfPresent(data, "CurChannelHFOV", r->nCurChannelHFOV);
  UIntIfPresent(data, "CurChannelVFOV", r->nCurChannelVFOV);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  return true;
}

bool ParseRioterDetectionInfo(const Json::Value& data, DEV_EVENT_RIOTER_DETECTION_INFO* r) {
  if (r == nullptr) return false;
  r->nObjectNum = ParseObjectList(data, r->stuObjects, 16);
  ParsePointsByPosition(JsonMember(data, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  ClassIfPresent(data, &r->emClass);
  LongIdIfExtension(data, r->szEventLongID);
  TextIfPresent(data, "SourceID", r->szSourceID);
  return true;
}

bool ParseWanderDetectionInfo(const Json::Value& data, DEV_EVENT_WANDER_DETECTION_INFO* r) {
  if (r == nullptr) return false;
  r->nObjectNum = ParseObjectList(data, r->stuObjects, 16);
  // Each track keeps its position; the count reaches the last filled one, so
  // a reader that walks nTrackNum tracks sees every track that was sent.
  const Json::Value& tracks = JsonMember(data, "Tracks");
  uint32_t n = tamblix::ClampCount(ElementCount(tracks), kEventTracks);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& track = ElementAt(tracks, i);
    if (!Present(track)) continue;
    r->nTrackNum = static_cast<int32_t>(i) + 1;
    ParsePointsByPosition(track, kEventPoints, r->stuTracks[i].stuPoints, &r->stuTracks[i].nPointNum);
  }
  ParsePointsByPosition(JsonMember(data, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  ClassIfPresent(data, &r->emClass);
  IntIfPresent(data, "PresetID", r->nPresetID);
  TextIfPresent(data, "PresetName", r->szPresetName);
  LongIdIfExtension(data, r->szEventLongID);
  const Json::Value& position = MemberOrUsual(data, "Postion", "Position");
  if (tamblix::IsArrayOf(position, 3)) ThreeInts(position, r->nPosition);
  UIntIfPresent(data, "CurChannelHFOV", r->nCurChannelHFOV);
  UIntIfPresent(data, "CurChannelVFOV", r->nCurChannelVFOV);
  return true;
}

bool ParseMoveDetectionInfo(const Json::Value& data, DEV_EVENT_MOVE_DETECTION_INFO* r) {
  if (r == nullptr) return false;
  ObjectIfPresent(data, &r->stuObject);
  ParsePointsByPosition(JsonMember(data, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  const Json::Value& track = JsonMember(data, "Track");
  if (track.isArray() && track.size() > 1) {
    r->nTrackNum = static_cast<int32_t>(std::min<unsigned>(kEventPoints, track.size()));
    for (int32_t i = 0; i < r->nTrackNum; ++i) {
      const Json::Value& p = tamblix::JsonItem(track, static_cast<unsigned>(i));
      if (!p.isArray() || p.size() < 2) continue;
      r->stuTrack[i].x = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(p, 0))));
      r->stuTrack[i].y = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(p, 1))));
    }
  }
  ClassIfPresent(data, &r->emClass);
  LongIdIfExtension(data, r->szEventLongID);

  const Json::Value& animals = JsonMember(data, "Animals");
  if (animals.isArray() && animals.size() > 0) {
    r->pstuAnimals = AllocList<AnimalObject>(animals, kMoveObjectLimit, &r->nAnimalNum);
    for (int32_t i = 0; i < r->nAnimalNum; ++i) ParseAnimalObject(tamblix::JsonItem(animals, static_cast<unsigned>(i)), &r->pstuAnimals[i]);
  }
  const Json::Value& objects = JsonMember(data, "Objects");
  if (objects.isArray()) {
    r->pstuObjects = AllocList<EventObjectSized>(objects, kMoveObjectLimit, &r->nObjectNum);
    for (int32_t i = 0; i < r->nObjectNum; ++i)
      ParseEventObjectSized(tamblix::JsonItem(objects, static_cast<unsigned>(i)), &r->pstuObjects[i]);
  }
  return true;
}

void ParseOpenStayInfo(const Json::Value& open, DEV_EVENT_STAY_INFO* r, const EventTransferInfo* transfer,
                       const uint32_t* snapFlags) {
  if (r == nullptr) return;
  EventCommonHeader head{};
  ParseEventHeaderFromData(open, &head);
  r->stuHead = head;
  ObjectIfPresent(open, &r->stuObject);
  r->stuGroupInfo = GroupFromKeys(open);
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
  ParsePointsByPosition(JsonMember(open, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  r->nSourceIndex = SourceIndexOf(open);
  TextIfPresent(open, "SourceDevice", r->szSourceDevice);
  r->nCount = EventCountOf(open);
  ClassIfPresent(open, &r->emClass);
  r->nObjectNum = ParseObjectList(open, r->stuObjects, 32);
  UIntIfPresent(open, "AreaID", r->nAreaID);
  const Json::Value& compliant = JsonMember(open, "IsCompliant");
  if (Present(compliant)) r->bIsCompliant = Bool01(compliant);
  const Json::Value& position = JsonMember(open, "Position");
  if (Present(position)) ThreeInts(position, r->nPosition);
  UIntIfPresent(open, "CurChannelHFOV", r->nCurChannelHFOV);
  UIntIfPresent(open, "CurChannelVFOV", r->nCurChannelVFOV);
}

void ParseOpenObjectNumInfo(const Json::Value& open, DEV_EVENT_OBJECT_NUM_DETECTION_INFO* r) {
  if (r == nullptr) return;
  EventCommonHeader head{};
  ParseEventHeaderFromData(open, &head);
  std::memcpy(r->szName, head.szName, sizeof r->szName);
  r->PTS = head.PTS;
  r->UTC = head.UTC;
  Text(open, "Class", r->szClass);
  UIntIfPresent(open, "UTCMS", r->nUTCMS);
  UIntIfPresent(open, "EventID", r->nEventID);
  UIntIfPresent(open, "AreaID", r->nAreaID);
  UIntIfPresent(open, "PresetID", r->nPresetID);
  IntIfPresent(open, "Number", r->nNumber);
  ParseImageInfo(JsonMember(open, "Image"), &r->stuImage);
}

bool ParseNumberStatInfo(const Json::Value& data, DEV_EVENT_NUMBER_STAT_INFO* r, const EventCommonHeader* header,
                         const EventAction* action, uint32_t snapFlags, uint32_t count,
                         const EventTransferInfo* transfer) {
  if (r == nullptr) return false;
  if (header != nullptr) r->stuHead = *header;
  IntIfPresent(data, "Number", r->nNumber);
  IntIfPresent(data, "UpperLimit", r->nUpperLimit);
  if (action != nullptr) r->bEventAction = *action;
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
  IntIfPresent(data, "EnteredNumber", r->nEnteredNumber);
  IntIfPresent(data, "ExitedNumber", r->nExitedNumber);
  r->dwSnapFlags = snapFlags;
  r->nCount = count;
  ClassIfPresent(data, &r->emClass);
  UIntIfPresent(data, "AreaID", r->nAreaID);
  const Json::Value& compliant = JsonMember(data, "IsCompliant");
  if (Present(compliant)) r->bIsCompliant = Bool01(compliant);
  return true;
}

void ReleaseStayInfo(DEV_EVENT_STAY_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseObjects(r->stuObjects, r->nObjectNum, 32);
  tamblix::FreeAndClear(r->pstuImageInfo);
}

namespace {

void ReleaseWithObject(DEV_EVENT_CLIMB_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseLeft(DEV_EVENT_LEFT_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseParking(DEV_EVENT_PARKING_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseRioter(DEV_EVENT_RIOTER_DETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 16); }
void ReleaseWander(DEV_EVENT_WANDER_DETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 16); }
void ReleaseMove(DEV_EVENT_MOVE_DETECTION_INFO* r) {
  tamblix::FreeAndClear(r->pstuImageInfo);
  ReleaseObjectsSized(r->pstuObjects, r->nObjectNum, static_cast<int32_t>(kMoveObjectLimit));
  tamblix::FreeAndClear(r->pstuObjects);
  ReleaseEventObject(&r->stuObject);
  tamblix::FreeAndClear(r->pstuAnimals);
}
void ReleaseNumberStat(DEV_EVENT_NUMBER_STAT_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }

}  // namespace

TAMBLIX_EVENT_RELEASE(Climb, 296, DEV_EVENT_CLIMB_DETECTION_INFO, ReleaseWithObject);
TAMBLIX_EVENT_RELEASE(Left, 5, DEV_EVENT_LEFT_DETECTION_INFO, ReleaseLeft);
TAMBLIX_EVENT_RELEASE(Parking, 278, DEV_EVENT_PARKING_DETECTION_INFO, ReleaseParking);
TAMBLIX_EVENT_RELEASE(Rioter, 11, DEV_EVENT_RIOTER_DETECTION_INFO, ReleaseRioter);
TAMBLIX_EVENT_RELEASE(Wander, 7, DEV_EVENT_WANDER_DETECTION_INFO, ReleaseWander);
TAMBLIX_EVENT_RELEASE(Move, 9, DEV_EVENT_MOVE_DETECTION_INFO, ReleaseMove);
TAMBLIX_EVENT_RELEASE(Stay, 6, DEV_EVENT_STAY_INFO, ReleaseStayInfo);
TAMBLIX_EVENT_RELEASE(NumberStat, 16, DEV_EVENT_NUMBER_STAT_INFO, ReleaseNumberStat);
