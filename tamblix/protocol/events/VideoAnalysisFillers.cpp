// The event list's fillers of the intelligent video analysis events: a
// detected object, a region or lines of points, the class, the list's group
// and the entry's values; the climb, leave and tumble records have parsers of
// their own that these fillers wrap.
#include <strings.h>

#include <algorithm>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/VideoAnalysisRecords.h"
#include "protocol/events/ViolationFillKit.h"

using namespace evk;
using violation_kit::CutText;
using violation_kit::RepeatOf;

namespace {

// The point rule: a present, non-empty list gives its valid points, packed,
// at most `capacity` of them.
void PointList(const Json::Value& data, const char* name, uint32_t capacity, Point16* points, int32_t* count) {
  const Json::Value& list = JsonMember(data, name);
  if (Present(list) && tamblix::ElementCount(list) != 0) ParseShortPointList(list, capacity, points, count);
}

void ClassOf(const Json::Value& data, int32_t* emClass) {
  const Json::Value& c = JsonMember(data, "Class");
  if (Present(c)) EventClassFromJson(c, emClass);
}

// Each group key only when it is an integer number.
void ReadIntegerGroupKeys(const Json::Value& data, EventGroupInfo* group) {
  const Json::Value& id = JsonMember(data, "GroupID");
  if (IsIntegral(id)) group->nGroupID = static_cast<uint32_t>(Int(id));
  const Json::Value& count = JsonMember(data, "CountInGroup");
  if (IsIntegral(count)) group->nCountInGroup = static_cast<uint8_t>(Int(count));
  const Json::Value& index = JsonMember(data, "IndexInGroup");
  if (IsIntegral(index)) group->nIndexInGroup = static_cast<uint8_t>(Int(index));
}

bool FillPrisonerRise(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_PRISONER_RISE_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadGroupKeys(d, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& object = JsonMember(d, "Object");
  if (Present(object)) {
    ParseEventObject(object, &r->stuObject);
    Text(object, "SerialUUID", r->szSerialUUID);
  }
  PointList(d, "DetectRegion", 20, r->stuDetectRegion, &r->nDetectRegionNum);
  ClassOf(d, &r->emClass);
  r->byRepeat = RepeatOf(v);
  CopyText(r->szSourceDevice, v.sourceDevice);
  r->nSourceIndex = v.sourceIndex;
  r->dwSnapFlags = v.snapFlags;
  r->dInitialUTC = v.initialUtc;
  r->bEventAction = v.action;
  r->nCount = v.count;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillCrossFence(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_CROSS_FENCE_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadGroupKeys(d, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& object = JsonMember(d, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  const Json::Value& direction = JsonMember(d, "Direction");
  if (Present(direction)) {
    char text[128] = {};
    CutText(direction, 128, text);
    if (strcasecmp(text, "RightToLeft") == 0) r->emDirection = 1;
  }
  PointList(d, "Track", 20, r->stuTrackLine, &r->nTrackLineNum);
  PointList(d, "UpstairsLine", 20, r->stuUpstairsLine, &r->nUpstairsLineNum);
  PointList(d, "DownstairsLine", 20, r->stuDownstairsLine, &r->nDownstairsLineNum);
  ClassOf(d, &r->emClass);
  IntIfPresent(d, "PresetID", r->nPresetID);
  CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum);
  r->byRepeat = RepeatOf(v);
  CopyText(r->szSourceDevice, v.sourceDevice);
  r->nSourceIndex = v.sourceIndex;
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  r->nCount = v.count;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillDensity(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_DENSITYDETECTION_INFO>();
  if (r == nullptr) {
    LogSetSource("ReqRealPicture", 12992, 1);  // the line the log's readers know it by
    LogPrintf("New DEV_EVENT_DENSITYDETECTION_INFO struct failed.");
    return false;
  }
  const Json::Value& d = *v.data;
  r->stuHead = v.header;
  const Json::Value& objects = JsonMember(d, "Objects");
  if (Present(objects)) {
    unsigned n = std::min(tamblix::ElementCount(objects), 16u);
    r->nObjectNum = static_cast<int32_t>(n);
    for (unsigned i = 0; i < n; ++i) ParseEventObject(tamblix::JsonItem(objects, i), &r->stuObjects[i]);
  }
  // The region is bounded by its room in the record.
  PointList(d, "DetectRegion", kDensityRegionPoints, r->stuDetectRegion, &r->nDetectRegionNum);
  ClassOf(d, &r->emClass);
  IntIfPresent(d, "Unit", r->nUnit);
  IntIfPresent(d, "Value", r->nValue);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillQueue(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_QUEUE_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadGroupKeys(d, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& line = JsonMember(d, "DetectLine");
  if (line.isArray() && line.size() == 2)
    for (unsigned i = 0; i < 2; ++i) {
      r->stuDetectLine[i].x = static_cast<int16_t>(Int(tamblix::JsonItem(line[i], 0)));
      r->stuDetectLine[i].y = static_cast<int16_t>(Int(tamblix::JsonItem(line[i], 1)));
    }
  r->byRepeat = RepeatOf(v);
  r->bEventAction = v.action;
  r->nCount = v.count;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillAudioAbnormal(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_AUDIO_ABNORMAL_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadGroupKeys(d, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  IntIfPresent(d, "Decibel", r->nDecibel);
  IntIfPresent(d, "Frequency", r->nFrequency);
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  r->stuResolution = v.size;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillObjectDetection(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_OBJECT_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& objects = JsonMember(d, "Objects");
  if (objects.isArray() && objects.size() > 0) {
    // The device's count sizes a heap array: bounded, overflow-checked.
    r->pstuObjects = AllocList<EventObjectSized>(objects, kEventHeapListLimit, &r->nObjectNum);
    if (r->pstuObjects == nullptr) {
      LogSetSource("ReqRealPicture", 8329, 1);
      LogPrintf("New pstObjectInfo Failed");
    }
    for (int32_t i = 0; i < r->nObjectNum; ++i)
      ParseEventObjectSized(objects[static_cast<unsigned>(i)], &r->pstuObjects[i]);
  }
  ClassOf(d, &r->emClass);
  r->byRepeat = RepeatOf(v);
  CopyText(r->szSourceDevice, v.sourceDevice);
  r->nSourceIndex = v.sourceIndex;
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  r->nCount = v.count;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillBedPatrolDuty(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_GET_OUT_BED_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadIntegerGroupKeys(d, v.group);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& object = JsonMember(d, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  PointList(d, "DetectRegion", 20, r->stuDetectRegion, &r->nDetectRegionNum);
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillNearDistance(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_NEAR_DISTANCE_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  const Json::Value& name = JsonMember(d, "Name");
  if (Present(name)) GetJsonString(name, r->szName, sizeof r->szName, true);
  r->PTS = v.header.PTS;
  r->nEventID = v.header.nEventID;
  r->UTC = v.header.UTC;
  r->nAction = v.action;
  ClassOf(d, &r->emClass);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

template <typename R>
void ReleaseObject(R* r) {
  ReleaseEventObject(&r->stuObject);
}
void ReleaseDensity(DEV_EVENT_DENSITYDETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 16); }
void ReleaseObjectDetection(DEV_EVENT_OBJECT_DETECTION_INFO* r) {
  if (r->pstuObjects != nullptr) ReleaseObjectsSized(r->pstuObjects, r->nObjectNum, r->nObjectNum);
  tamblix::FreeAndClear(r->pstuObjects);
}

using Bed = DEV_EVENT_GET_OUT_BED_DETECTION_INFO;

// clang-format off
TAMBLIX_EVENT_FILLER(PrisonerRiseDetection, 286, FillPrisonerRise);
TAMBLIX_EVENT_FILLER(CrossFenceDetection, 287, FillCrossFence);
TAMBLIX_EVENT_FILLER(DensityDetection, 289, FillDensity);
TAMBLIX_EVENT_FILLER(QueueDetection, 291, FillQueue);
TAMBLIX_EVENT_FILLER(AudioAbnormalDetection, 294, FillAudioAbnormal);
TAMBLIX_FRAMED_EVENT(296, DEV_EVENT_CLIMB_DETECTION_INFO, r->stuHead = v.header, ParseClimbDetectionInfo(*v.data, r, v.group), r->bEventAction = v.action; r->stuResolution = v.size; r->nCount = v.count; r->byRepeat = RepeatOf(v));  // "ClimbDetection"
TAMBLIX_FRAMED_EVENT(297, DEV_EVENT_LEAVE_DETECTION_INFO, r->stuHead = v.header, ParseLeaveDetectionInfo(*v.data, r, v.group), r->bEventAction = v.action; r->stuResolution = v.size; AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum); r->byRepeat = RepeatOf(v));  // "LeaveDetection"
TAMBLIX_EVENT_FILLER(ObjectDetection, 321, FillObjectDetection);
TAMBLIX_EVENT_FILLER(GetOutBedDetection, 341, FillBedPatrolDuty);
TAMBLIX_EVENT_FILLER(PatrolDetection, 342, FillBedPatrolDuty);
TAMBLIX_EVENT_FILLER(OnDutyDetection, 343, FillBedPatrolDuty);
TAMBLIX_EVENT_FILLER(NearDistanceDetection, 372, FillNearDistance);
TAMBLIX_FRAMED_EVENT(375, DEV_EVENT_TUMBLE_DETECTION_INFO, NOTHING, ParseTumbleDetectionInfo(*v.data, r, &v.header, &v.action), if (Has(*v.data, "SceneImage")) ParseImageSegmentOpt(JsonMember(*v.data, "SceneImage"), &r->stuSceneImage); AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum));  // "TumbleDetection"
// clang-format on

TAMBLIX_EVENT_RELEASE(PrisonerRiseDetection, 286, DEV_EVENT_PRISONER_RISE_DETECTION_INFO,
                      ReleaseObject<DEV_EVENT_PRISONER_RISE_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(CrossFenceDetection, 287, DEV_EVENT_CROSS_FENCE_DETECTION_INFO,
                      ReleaseObject<DEV_EVENT_CROSS_FENCE_DETECTION_INFO>);
TAMBLIX_EVENT_RELEASE(DensityDetection, 289, DEV_EVENT_DENSITYDETECTION_INFO, ReleaseDensity);
TAMBLIX_EVENT_RELEASE(ObjectDetection, 321, DEV_EVENT_OBJECT_DETECTION_INFO, ReleaseObjectDetection);
TAMBLIX_EVENT_RELEASE(GetOutBedDetection, 341, Bed, ReleaseObject<Bed>);
TAMBLIX_EVENT_RELEASE(PatrolDetection, 342, Bed, ReleaseObject<Bed>);
TAMBLIX_EVENT_RELEASE(OnDutyDetection, 343, Bed, ReleaseObject<Bed>);

}  // namespace
