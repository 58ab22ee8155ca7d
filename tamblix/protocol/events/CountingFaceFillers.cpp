// The event list's fillers of fire, fight, flow and people counting, video
// abnormality and face detection and recognition: the behaviour parsers lay
// out these records; the frame adds the group, the entry's values and the
// reply's images around them.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/EnumText.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/CountingFaceEvents.h"
#include "protocol/events/CrowdBehaviourEvents.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/FaceEvents.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/SceneSensorEvents.h"

using namespace evk;

static_assert(offsetof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, byRepeat) == 231 &&
                  offsetof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, nSourceIndex) == 236 &&
                  offsetof(DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, nCount) == 500,
              "video abnormality: the frame's fields");

namespace {

uint8_t Repeat(const EventFrameValues& v) {
  return v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
}

// The list's point rule for fire, as for fights: each present pair at the
// next free slot (the fire parser of its own keeps pairs at their positions).
void FireRegionPacked(const Json::Value& data, DEV_EVENT_FIRE_DETECTION_INFO* r) {
  std::memset(r->stuDetectRegion, 0, sizeof r->stuDetectRegion);
  r->nDetectRegionNum = 0;
  const Json::Value& region = JsonMember(data, "DetectRegion");
  if (Present(region) && tamblix::ElementCount(region) > 0)
    r->nDetectRegionNum = aek::PointsPacked(region, r->stuDetectRegion);
}

const char* const kSmokeColors[] = {"", "White", "Black", "Red", "Yellow"};

bool FillSmoke(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_SMOKE_DETECTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->stuGroupInfo = *v.group;
  ParseSmokeDetectionInfo(d, r, &v.header, &v.action, v.count);
  // Some devices spell the position "Postion"; it counts only without "Position".
  const Json::Value& misspelt = JsonMember(d, "Postion");
  if (!Present(JsonMember(d, "Position")) && tamblix::IsArrayOf(misspelt, 3))
    for (unsigned i = 0; i < 3; ++i) r->nPosition[i] = Int(misspelt[i]);
  r->nCurChannelHFOV = UInt(JsonMember(d, "CurChannelHFOV"));
  r->nCurChannelVFOV = UInt(JsonMember(d, "CurChannelVFOV"));
  ParseGpsPoint(JsonMember(d, "GPS"), &r->stuGPSPosition);
  const Json::Value& objects = JsonMember(d, "Objects");
  if (Present(objects)) {
    unsigned n = std::min(tamblix::ElementCount(objects), 16u);
    r->nObjectNum = static_cast<int32_t>(n);
    for (unsigned i = 0; i < n; ++i) ParseEventObjectEx(tamblix::JsonItem(objects, i), &r->stuObjects[i]);
  }
  const Json::Value& colors = JsonMember(d, "SmokeColor");
  unsigned colorCount = std::min(tamblix::ElementCount(colors), 16u);
  r->nSmokeColorNum = static_cast<int32_t>(colorCount);
  for (unsigned i = 0; i < colorCount; ++i)
    r->emSmokeColor[i] = EnumIndexFromJson(tamblix::JsonItem(colors, i), kSmokeColors, true);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillFlowStat(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_FLOW_STAT_INFO>();
  if (r == nullptr) return false;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  IntIfPresent(*v.data, "Left", r->nNumberLeft);
  IntIfPresent(*v.data, "Right", r->nNumberRight);
  IntIfPresent(*v.data, "UpperLimit", r->nUpperLimit);
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  r->nCount = v.count;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillNumberStat(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_NUMBER_STAT_INFO>();
  if (r == nullptr) return false;
  r->stuGroupInfo = *v.group;
  ParseNumberStatInfo(*v.data, r, &v.header, &v.action, v.snapFlags, v.count, v.transfer);
  const Json::Value& type = JsonMember(*v.data, "Type");
  static const char* const kTypes[] = {"", "EnterOver", "ExitOver", "InsideOver"};
  if (Present(type)) r->emType = EnumIndexFromJson(type, kTypes, true);
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// clang-format off
TAMBLIX_FRAMED_EVENT(12, DEV_EVENT_FIRE_DETECTION_INFO, r->stuGroupInfo = *v.group, ParseFireDetectionInfo(*v.data, r, &v.header, &v.action, v.count, v.sourceIndex, v.sourceDevice), FireRegionPacked(*v.data, r); AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum); r->byRepeat = Repeat(v); r->dwSnapFlags = v.snapFlags);  // "FireDetection"
TAMBLIX_EVENT_FILLER(Smoke, 13, FillSmoke);
TAMBLIX_FRAMED_EVENT(14, DEV_EVENT_FIGHT_DETECTION_INFO, r->stuGroupInfo = *v.group, ParseFightDetectionInfo(*v.data, r, &v.header, &v.action, static_cast<int32_t>(v.count), v.sourceIndex, v.sourceDevice), r->byRepeat = Repeat(v); r->dwSnapFlags = v.snapFlags; if (Has(*v.data, "SceneImage")) ParseImageSegmentOpt(JsonMember(*v.data, "SceneImage"), &r->stuSceneImage); AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum));  // "FightDetection"
TAMBLIX_EVENT_FILLER(FlowStat, 15, FillFlowStat);
TAMBLIX_EVENT_FILLER(NumberStat, 16, FillNumberStat);
TAMBLIX_FRAMED_EVENT(19, DEV_EVENT_VIDEO_ABNORMAL_DETECTION_INFO, r->stuHead = v.header; r->stuGroupInfo = *v.group; CopyReplyImages(v.transfer, r->stuImageInfo, &r->nImageInfoNum), ParseVideoAbnormalDetectionInfo(*v.data, r, &r->stuGroupInfo), r->byRepeat = Repeat(v); CopyText(r->szSourceDevice, v.sourceDevice); r->nSourceIndex = v.sourceIndex; r->dwSnapFlags = v.snapFlags; r->bEventAction = v.action; r->nCount = v.count);  // "VideoAbnormalDetection"; The grouping keys go to the record's own copy; the list's stays.
TAMBLIX_FRAMED_EVENT(26, DEV_EVENT_FACE_DETECTION_INFO, NOTHING, ParseFaceDetectionInfo(*v.data, v.group, &v.header, r, &v.size), r->byRepeat = Repeat(v); if (v.transfer != nullptr) CopyText(r->szCameraID, v.transfer->szCameraID); r->dwSnapFlags = v.snapFlags; r->bEventAction = v.action; r->nCount = v.count);  // "FaceDetection"
TAMBLIX_FRAMED_EVENT(279, DEV_EVENT_FACE_RECOGNITION_INFO, NOTHING, ParseFaceRecognitionInfo(*v.data, &v.header, r, &v.size), CopyReplyImages(v.transfer, r->stuImages, &r->nImageInfoNum); if (v.transfer != nullptr) { CopyText(r->szVideoPath, v.transfer->szVideoPath); CopyText(r->szCameraID, v.transfer->szCameraID); } r->byRepeat = Repeat(v); r->bEventAction = v.action; r->nCount = v.count);  // "FaceRecognition"
// clang-format on

}  // namespace
