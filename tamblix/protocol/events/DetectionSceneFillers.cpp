// The event list's fillers of the crowd, region and object detection events
// whose records it fills itself (and of phone-call and smoking detection,
// whose parsers lay out the record while the list adds the reply's images).
#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/PointArrays.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/DetectionSceneEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/SceneSensorEvents.h"

using namespace evk;

namespace {

// Channel, name (the header's), PTS, UTC and event ID.
template <typename R>
void Head(R* r, const EventFrameValues& v) {
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
}

// "DetectRegion" through the short point list reader, at most 20 points.
int32_t RegionB(const Json::Value& list, Point16* points) {
  int32_t count = 0;
  ParseShortPointList(list, tamblix::ClampCount(tamblix::ElementCount(list), aek::kRegionPoints), points, &count);
  return count;
}
// The first 20 elements by position; `skipShort` leaves an element that is
// null or not a pair zero, else every element is read (unsigned).
int32_t RegionC(const Json::Value& list, Point16* points, bool skipShort) {
  uint32_t n = tamblix::ClampCount(tamblix::ElementCount(list), aek::kRegionPoints);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& p = tamblix::JsonItem(list, i);
    if (skipShort) {
      if (!Present(p) || tamblix::ElementCount(p) < 2) continue;
      points[i].x = static_cast<int16_t>(Int(tamblix::JsonItem(p, 0)));
      points[i].y = static_cast<int16_t>(Int(tamblix::JsonItem(p, 1)));
    } else {
      points[i].x = static_cast<int16_t>(UInt(tamblix::JsonItem(p, 0)));
      points[i].y = static_cast<int16_t>(UInt(tamblix::JsonItem(p, 1)));
    }
  }
  return static_cast<int32_t>(n);
}

template <typename R>
bool FillRoadWorks(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  if (JsonMember(d, "Name").isString()) Text(d, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->nAction = v.action;
  aek::ClassIfText(d, &r->emClass);
  const Json::Value& box = JsonMember(d, "BoundingBox");
  if (Present(box))
    for (unsigned i = 0; i < 4; ++i) r->stuBoundingBox.v[i] = Int(tamblix::JsonItem(box, i));
  return AppendEventRecord(reply, entry, r);
}

bool FillCrowd(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_CROWD_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nEventID = v.header.nEventID;
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nAction = v.action;
  r->nAlarmMask = static_cast<int32_t>(UInt(JsonMember(d, "AlarmMask")) & 3u);
  Text(d, "Name", r->szName);
  const Json::Value& crowds = JsonMember(d, "CrowdList");
  if (crowds.isArray()) {
    r->nCrowdListCount = static_cast<int32_t>(tamblix::ClampCount(crowds.size(), kCrowdCircles));
    for (int32_t i = 0; i < r->nCrowdListCount; ++i) {
      const Json::Value& c = tamblix::JsonItem(crowds, static_cast<unsigned>(i));
      ParsePoint16(JsonMember(c, "Center"), &r->stuCrowdList[i].stuCenter);
      r->stuCrowdList[i].nRadius = UInt(JsonMember(c, "Radius"));
    }
  }
  const Json::Value& regions = JsonMember(d, "RegionList");
  if (regions.isArray()) {
    r->nRegionListCount = static_cast<int32_t>(tamblix::ClampCount(regions.size(), kCrowdRegions));
    for (int32_t i = 0; i < r->nRegionListCount; ++i) {
      const Json::Value& g = tamblix::JsonItem(regions, static_cast<unsigned>(i));
      CrowdRegion& region = r->stuRegionList[i];
      region.nRegionID = UInt(JsonMember(g, "RegionID"));
      region.nPeopleNum = UInt(JsonMember(g, "PeopleNum"));
      Text(g, "Name", region.szName);
      region.nPointNum = RegionB(JsonMember(g, "DetectRegion"), region.stuRegion);
    }
  }
  const Json::Value& extension = JsonMember(d, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szExtension);
  const Json::Value& rects = JsonMember(d, "CrowdRectList");
  if (Present(rects)) {
    r->nCrowdRectCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(rects), kCrowdRects));
    for (int32_t i = 0; i < r->nCrowdRectCount; ++i) {
      const Json::Value& rect = JsonMember(tamblix::JsonItem(rects, static_cast<unsigned>(i)), "Rect");
      ParsePoint16(tamblix::JsonItem(rect, 0), &r->stuCrowdRectList[i].stuPoints[0]);
      ParsePoint16(tamblix::JsonItem(rect, 1), &r->stuCrowdRectList[i].stuPoints[1]);
    }
  }
  r->nGlobalPeopleNum = UInt(JsonMember(d, "GlobalPeopleNum"));
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return AppendEventRecord(reply, entry, r);
}

bool FillBanner(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_BANNER_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  Head(r, v);
  r->nAction = v.action;
  aek::ClassIfText(d, &r->emClass);
  aek::GroupSignedInto(d, v.group, &r->stuGroupInfo);
  r->nObjectNum = aek::ParseObjects(JsonMember(d, "Objects"), r->stuObjects, 32);
  r->nDetectRegionNum = aek::PointsPacked(JsonMember(d, "DetectRegion"), r->stuDetectRegion);
  if (IsIntegral(JsonMember(d, "Count"))) r->nCount = Int(JsonMember(d, "Count"));
  if (IsIntegral(JsonMember(d, "PresetID"))) r->nPresetID = Int(JsonMember(d, "PresetID"));
  const Json::Value& extension = JsonMember(d, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szExtension);
  return AppendEventRecord(reply, entry, r);
}

bool FillElevator(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_ELEVATOR_ABNORMAL_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  Head(r, v);
  r->nAction = v.action;
  aek::ClassIfText(d, &r->emClass);
  r->nDetectRegionNum = RegionB(JsonMember(d, "DetectRegion"), r->stuDetectRegion);
  const Json::Value& direction = JsonMember(d, "Direction");
  ParsePoint16(tamblix::JsonItem(direction, 0), &r->stuDirection[0]);
  ParsePoint16(tamblix::JsonItem(direction, 1), &r->stuDirection[1]);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return AppendEventRecord(reply, entry, r);
}

bool FillFireWarning(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kPicTypes[] = {"", "None", "Overview", "Detail"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_FIRE_WARNING_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  r->stuGroupInfo = *v.group;
  r->nAction = v.action;
  r->nFSID = UInt(JsonMember(d, "FSID"));
  r->nPicType = TextIndex(JsonMember(d, "PicType"), kPicTypes);
  r->bIsLeaveFireDetect = Bool01(JsonMember(d, "IsLeaveFireDetect"));
  return AppendEventRecord(reply, entry, r);
}

bool FillDistance(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_DISTANCE_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  Head(r, v);
  r->nAction = v.action;
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  r->nDetectRegionNum = aek::PointsPacked(JsonMember(d, "DetectRegion"), r->stuDetectRegion);
  EventClassFromJson(JsonMember(d, "Class"), &r->emClass);
  IntIfPresent(d, "PresetID", r->nPresetID);
  Text(d, "SourceID", r->szSourceID);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return AppendEventRecord(reply, entry, r);
}

bool FillQueueStay(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_QUEUE_STAY_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  Head(r, v);
  UIntIfPresent(d, "UTCMS", r->UTC.millisecond);
  r->nAction = v.action;
  aek::GroupIntsIfPresent(d, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  r->nObjectNum = aek::ParseObjects(JsonMember(d, "Objects"), r->stuObjects, 32);
  r->nDetectRegionNum = RegionC(JsonMember(d, "DetectRegion"), r->stuDetectRegion, false);
  UIntIfPresent(d, "AreaID", r->nAreaID);
  IntIfPresent(d, "Count", r->nCount);
  EventClassFromJson(JsonMember(d, "Class"), &r->emClass);
  UIntIfPresent(d, "PresetID", r->nPresetID);
  r->stuGroupInfo = *v.group;
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return AppendEventRecord(reply, entry, r);
}

bool FillQueueNum(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_QUEUE_NUM_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  Head(r, v);
  UIntIfPresent(d, "UTCMS", r->UTC.millisecond);
  r->nAction = v.action;
  UIntIfPresent(d, "AreaID", r->nAreaID);
  const Json::Value& men = JsonMember(d, "ManList");
  r->nManCount = static_cast<int32_t>(tamblix::ClampCount(tamblix::ElementCount(men), 64));
  for (int32_t i = 0; i < r->nManCount; ++i) {
    const Json::Value& man = tamblix::JsonItem(men, static_cast<unsigned>(i));
    ParseIntArray4(JsonMember(man, "BoudingBox"), r->stuManList[i].stuBoundingBox.v);
    IntIfPresent(man, "Stature", r->stuManList[i].nStature);
  }
  EventClassFromJson(JsonMember(d, "Class"), &r->emClass);
  r->stuGroupInfo = *v.group;
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  return AppendEventRecord(reply, entry, r);
}

bool FillGenerateGraph(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_GENERATE_GRAPH_DETECTION_INFO>();
  if (r == nullptr) return false;
  Head(r, v);
  r->nAction = v.action;
  EventClassFromJson(JsonMember(*v.data, "Class"), &r->emClass);
  r->stuGroupInfo = *v.group;
  return AppendEventRecord(reply, entry, r);
}

bool FillHotSpot(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  static const char* const kUnits[] = {"", "Centigrade", "Fahrenheit"};
  auto* r = tamblix::AllocRecord<DEV_EVENT_HOT_SPOT_WARNING_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Text(d, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->stuGroupInfo = *v.group;
  r->nEventID = v.header.nEventID;
  ParsePoint16(JsonMember(d, "Point"), &r->stuPoint);
  r->fHotSpotValue = static_cast<float>(Real(JsonMember(d, "HotSpotValue")));
  r->nTemperatureUnit = TextIndex(JsonMember(d, "TemperatureUnit"), kUnits);
  return AppendEventRecord(reply, entry, r);
}

template <typename R>
bool FillWalk(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  aek::CopyName(r->szName, &v.header);
  r->emClass = EventClassIndex(JsonMember(*v.data, "Class"));
  r->UTC = v.header.UTC;
  r->dPTS = v.header.PTS;
  r->nEventID = v.header.nEventID;
  r->nPresetID = Int(JsonMember(*v.data, "PresetID"));
  return AppendEventRecord(reply, entry, r);
}

template <typename R>
bool FillPram(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Text(d, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->emClass = EventClassIndex(JsonMember(d, "Class"));
  r->nRuleID = UInt(JsonMember(d, "RuleID"));
  aek::GroupInts(d, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nPresetID = UInt(JsonMember(d, "PresetID"));
  r->nObjectNum = aek::ParseObjects(JsonMember(d, "Objects"), r->stuObjects, 128);
  r->nDetectRegionNum = RegionC(JsonMember(d, "DetectRegion"), r->stuDetectRegion, true);
  return AppendEventRecord(reply, entry, r);
}

void ReleaseCrowd(DEV_EVENT_CROWD_DETECTION_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }
void ReleaseBanner(DEV_EVENT_BANNER_DETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 32); }
void ReleaseElevator(DEV_EVENT_ELEVATOR_ABNORMAL_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }
void ReleaseDistance(DEV_EVENT_DISTANCE_DETECTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseQueueStay(DEV_EVENT_QUEUE_STAY_DETECTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseObjects(r->stuObjects, r->nObjectNum, 32);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseQueueNum(DEV_EVENT_QUEUE_NUM_DETECTION_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }
void ReleasePram(DEV_EVENT_PRAM_DETECTION_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 128); }

// clang-format off
TAMBLIX_EVENT_FILLER(RoadConstruction, 538, FillRoadWorks<DEV_EVENT_ROAD_CONSTRUCTION_INFO>);
TAMBLIX_EVENT_FILLER(RoadBlock, 539, FillRoadWorks<DEV_EVENT_ROAD_BLOCK_INFO>);
TAMBLIX_EVENT_FILLER(CrowdDetection, 556, FillCrowd);
TAMBLIX_EVENT_FILLER(BannerDetection, 571, FillBanner);
TAMBLIX_EVENT_FILLER(ElevatorAbnormal, 573, FillElevator);
TAMBLIX_EVENT_FILLER(FireWarning, 581, FillFireWarning);
TAMBLIX_EVENT_FILLER(DistanceDetection, 586, FillDistance);
TAMBLIX_FRAMED_EVENT(602, DEV_EVENT_PHONE_CALL_DETECT_INFO, NOTHING, ParsePhoneCallDetectInfo(*v.data, r, &v.header, &v.action), AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum));  // "PhoneCallDetect"
TAMBLIX_FRAMED_EVENT(603, DEV_EVENT_SMOKING_DETECT_INFO, NOTHING, ParseSmokingDetectInfo(*v.data, r, &v.header, &v.action), CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum));  // "SmokingDetect"
TAMBLIX_EVENT_FILLER(QueueStayDetection, 610, FillQueueStay);
TAMBLIX_EVENT_FILLER(QueueNumDetection, 611, FillQueueNum);
TAMBLIX_EVENT_FILLER(GenerateGraphDetection, 612, FillGenerateGraph);
TAMBLIX_EVENT_FILLER(HotSpotWarning, 616, FillHotSpot);
TAMBLIX_EVENT_FILLER(WalkDetection, 666, FillWalk<DEV_EVENT_WALK_DETECTION_INFO>);
TAMBLIX_EVENT_FILLER(BackToDetection, 667, FillWalk<DEV_EVENT_BACK_TO_DETECTION_INFO>);
TAMBLIX_EVENT_FILLER(PramDetection, 786, FillPram<DEV_EVENT_PRAM_DETECTION_INFO>);
TAMBLIX_EVENT_FILLER(BigBaggageDetection, 788, FillPram<DEV_EVENT_BIG_BAGGAGE_DETECTION_INFO>);
TAMBLIX_EVENT_FILLER(TicketEvadeDetection, 790, FillPram<DEV_EVENT_TICKET_EVADE_DETECTION_INFO>);
// clang-format on

TAMBLIX_EVENT_RELEASE(CrowdDetection, 556, DEV_EVENT_CROWD_DETECTION_INFO, ReleaseCrowd);
TAMBLIX_EVENT_RELEASE(BannerDetection, 571, DEV_EVENT_BANNER_DETECTION_INFO, ReleaseBanner);
TAMBLIX_EVENT_RELEASE(ElevatorAbnormal, 573, DEV_EVENT_ELEVATOR_ABNORMAL_INFO, ReleaseElevator);
TAMBLIX_EVENT_RELEASE(DistanceDetection, 586, DEV_EVENT_DISTANCE_DETECTION_INFO, ReleaseDistance);
TAMBLIX_EVENT_RELEASE(QueueStayDetection, 610, DEV_EVENT_QUEUE_STAY_DETECTION_INFO, ReleaseQueueStay);
TAMBLIX_EVENT_RELEASE(QueueNumDetection, 611, DEV_EVENT_QUEUE_NUM_DETECTION_INFO, ReleaseQueueNum);
TAMBLIX_EVENT_RELEASE(PramDetection, 786, DEV_EVENT_PRAM_DETECTION_INFO, ReleasePram);
TAMBLIX_EVENT_RELEASE(BigBaggageDetection, 788, DEV_EVENT_PRAM_DETECTION_INFO, ReleasePram);
TAMBLIX_EVENT_RELEASE(TicketEvadeDetection, 790, DEV_EVENT_PRAM_DETECTION_INFO, ReleasePram);

}  // namespace
