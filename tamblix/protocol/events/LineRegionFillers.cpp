// The event list's fillers of the line and region rules whose records the
// behaviour parsers lay out (cross line and region, left, stay, wander, move,
// rioter, parking): the frame prepares the record (header, group, the
// reply's images) and adds the entry's values around the parser's work.
#include "Utils/HeapBlock.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"

using namespace evk;

namespace {

constexpr int32_t kCrossLineExCode = 337;

uint8_t Repeat(const EventFrameValues& v) {
  return v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
}

// The entry's own values, where a record keeps them under these names.
template <typename R>
void EntryValues(R* r, const EventFrameValues& v) {
  r->bEventAction = v.action;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->nSourceIndex = v.sourceIndex;
  CopyText(r->szSourceDevice, v.sourceDevice);
  r->nCount = v.count;
}

bool FillCrossLineEx(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  entry->nEventCode = kCrossLineExCode;
  auto* r = tamblix::AllocRecord<DEV_EVENT_CROSSLINE_EX_INFO>();
  if (r == nullptr) return false;
  r->dwSize = sizeof *r;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->stuGroupInfo = *v.group;
  if (!ParseCrossLineDetectionExInfo(*v.data, v.action, v.sourceIndex, v.count, v.sourceDevice, &v.header, r)) {
    ReleaseCrossLineExInfo(r);
    tamblix::FreeBlock(r);
    return false;
  }
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// A line crossed by objects, or by a person, takes the extended record under
// its own code; a single object the plain one.
bool FillCrossLine(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  const Json::Value& object = M(*v.data, "Object");
  if (Present(M(*v.data, "Objects")) || (Present(object) && Present(M(object, "Person"))))
    return FillCrossLineEx(reply, entry, v);
  auto* r = tamblix::AllocRecord<DEV_EVENT_CROSSLINE_INFO>();
  if (r == nullptr) return false;
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  r->stuGroupInfo = *v.group;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  ParseCrossLineDetectionInfo(*v.data, v.action, v.sourceIndex, v.count, v.sourceDevice, &v.header, r);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillCrossRegion(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_CROSSREGION_INFO>();
  if (r == nullptr) return false;
  r->stuGroupInfo = *v.group;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  ParseCrossRegionInfo(*v.data, v.action, v.sourceIndex, v.count, v.sourceDevice, &v.header, r);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillLeft(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_LEFT_DETECTION_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  ParseLeftDetectionInfo(*v.data, r);
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  EntryValues(r, v);
  if (v.transfer != nullptr) CopyText(r->szVideoPath, v.transfer->szVideoPath);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillWander(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_WANDER_DETECTION_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  ParseWanderDetectionInfo(*v.data, r);
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillMove(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_MOVE_DETECTION_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  ParseMoveDetectionInfo(*v.data, r);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillRioter(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_RIOTER_DETECTION_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  ParseRioterDetectionInfo(*v.data, r);
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillParking(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_PARKING_DETECTION_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  // The parser updates the record's own group copy, not the list's.
  ParseParkingDetectionInfo(*v.data, r, &r->stuGroupInfo);
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// People staying in a region: filled here in full.
bool FillStay(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_STAY_INFO>();
  if (r == nullptr) return false;
  const Json::Value& data = *v.data;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& object = M(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  const Json::Value& objects = M(data, "Objects");
  if (Present(objects)) {
    uint32_t n = tamblix::ClampCount(tamblix::ElementCount(objects), 32);
    for (uint32_t i = 0; i < n; ++i) ParseEventObject(tamblix::ElementAt(objects, i), &r->stuObjects[i]);
    r->nObjectNum = static_cast<int32_t>(n);
  }
  ParseShortPointList(M(data, "DetectRegion"), kEventPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(M(data, "Class"), &r->emClass);
  r->nAreaID = UInt(M(data, "AreaID"));
  const Json::Value& compliant = M(data, "IsCompliant");
  if (Present(compliant)) r->bIsCompliant = Bool01(compliant);
  const Json::Value& position = M(data, "Position");
  if (Present(position))
    for (unsigned i = 0; i < 3; ++i) r->nPosition[i] = Int(tamblix::JsonItem(position, i));
  UIntIfPresent(data, "CurChannelHFOV", r->nCurChannelHFOV);
  UIntIfPresent(data, "CurChannelVFOV", r->nCurChannelVFOV);
  const Json::Value& scene = M(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  EntryValues(r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

TAMBLIX_EVENT_FILLER(CrossLine, 2, FillCrossLine);
TAMBLIX_EVENT_FILLER(CrossRegion, 3, FillCrossRegion);
TAMBLIX_EVENT_FILLER(Left, 5, FillLeft);
TAMBLIX_EVENT_FILLER(Stay, 6, FillStay);
TAMBLIX_EVENT_FILLER(Wander, 7, FillWander);
TAMBLIX_EVENT_FILLER(Move, 9, FillMove);
TAMBLIX_EVENT_FILLER(Rioter, 11, FillRioter);
TAMBLIX_EVENT_FILLER(Parking, 278, FillParking);

}  // namespace
