#include "protocol/events/CrossLineEvents.h"

#include <strings.h>

#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

void ParseHuman(const Json::Value& e, CrossLineHuman* h) {
  h->nObjectID = UInt(JsonMember(e, "ObjectID"));
  int32_t style = Int(JsonMember(e, "UniformStyle"));
  h->emUniformStyle = style == 1 ? 1 : 0;
  ParseBoundingBox(JsonMember(e, "BoundingBox"), &h->stuBoundingBox);
  ParseBoundingBox(JsonMember(e, "OriginalBoundingBox"), &h->stuOriginalBoundingBox);
}

// The fields both layouts share, by name.
template <typename R>
void ParseBody(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
               const char* sourceDevice, R* r) {
  ParsePointsByPosition(JsonMember(data, "DetectLine"), 20, r->stuDetectLine, &r->nDetectLineNum);
  ParsePointsByPosition(JsonMember(data, "Track"), 20, r->stuTrack, &r->nTrackNum);
  const Json::Value& direction = JsonMember(data, "Direction");
  if (Present(direction)) {
    char text[128] = {};
    tamblix::CutTextToAnsi(direction, 128, text, sizeof text);
    if (strcasecmp(text, "LeftToRight") == 0) r->bDirection = 0;
    if (strcasecmp(text, "RightToLeft") == 0) r->bDirection = 1;
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  UIntIfPresent(data, "RuleID", r->nRuleID);
  r->bEventAction = action;
  r->nSourceIndex = sourceIndex;
  r->nCount = count;
  if (sourceDevice != nullptr) CopyText(r->szSourceDevice, sourceDevice);
  const Json::Value& humans = JsonMember(data, "Humans");
  r->nHumanNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(humans), kCrossLineHumans));
  for (int32_t i = 0; i < r->nHumanNum; ++i) {
    const Json::Value& e = ElementAt(humans, static_cast<unsigned>(i));
    if (Present(e)) ParseHuman(e, &r->stuHumans[i]);
  }
  const Json::Value& level = JsonMember(data, "Level");
  r->nLevel = Present(level) ? UInt(level) : 0xFFFFFFFFu;
  PositionAndViews(data, r);
}

}  // namespace

void ParseCrossLineInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                        const char* sourceDevice, const EventCommonHeader* header, DEV_EVENT_CROSSLINE_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->stuHead.nChannelID = header->nChannelID;
    std::memcpy(r->stuHead.szName, header->szName, sizeof r->stuHead.szName - 1);
    r->stuHead.PTS = header->PTS;
    r->stuHead.UTC = header->UTC;
    r->stuHead.nEventID = header->nEventID;
  }
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  ParseBody(data, action, sourceIndex, count, sourceDevice, r);
}

void ParseCrossLineExInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                          const char* sourceDevice, const EventCommonHeader* header, DEV_EVENT_CROSSLINE_EX_INFO* r) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    std::memcpy(r->szName, header->szName, sizeof r->szName - 1);
    r->fPTS = static_cast<float>(header->PTS);
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) ParseEventObjectSized(object, &r->stuObject);
  ParseBody(data, action, sourceIndex, count, sourceDevice, r);
}

void ParseCrossLineDetectionInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                                 const char* sourceDevice, const EventCommonHeader* header,
                                 DEV_EVENT_CROSSLINE_INFO* r) {
  if (r == nullptr) return;
  ParseCrossLineInfo(data, action, sourceIndex, count, sourceDevice, header, r);
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
}

bool ParseCrossLineDetectionExInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                                   const char* sourceDevice, const EventCommonHeader* header,
                                   DEV_EVENT_CROSSLINE_EX_INFO* r) {
  if (r == nullptr) return false;
  ParseCrossLineExInfo(data, action, sourceIndex, count, sourceDevice, header, r);
  const Json::Value& objects = JsonMember(data, "Objects");
  if (!objects.isArray() || objects.size() == 0) return true;
  r->pstuObjects = AllocList<EventObjectSized>(objects, kCrossLineObjectLimit, &r->nObjectNum);
  if (r->pstuObjects == nullptr) return false;
  for (int32_t i = 0; i < r->nObjectNum; ++i) ParseEventObjectSized(tamblix::JsonItem(objects, static_cast<unsigned>(i)), &r->pstuObjects[i]);
  return true;
}

void ParseOpenCrossLineInfo(const Json::Value& open, DEV_EVENT_CROSSLINE_INFO* r, const EventTransferInfo* transfer,
                            const uint32_t* snapFlags) {
  if (r == nullptr) return;
  EventCommonHeader head{};
  ParseEventHeaderFromData(open, &head);
  AllocReplyImages(transfer, &r->pstuImageInfo, &r->nImageInfoNum);
  r->stuGroupInfo = GroupFromKeys(open);
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  char sourceDevice[260] = {};
  TextIfPresent(open, "SourceDevice", sourceDevice);
  ParseCrossLineDetectionInfo(open, 0, SourceIndexOf(open), EventCountOf(open), sourceDevice, &head, r);
}

void ReleaseCrossLineInfo(DEV_EVENT_CROSSLINE_INFO* r) {
  tamblix::FreeAndClear(r->pstuImageInfo);
  ReleaseEventObject(&r->stuObject);
}

void ReleaseCrossLineExInfo(DEV_EVENT_CROSSLINE_EX_INFO* r) {
  ReleaseEventObjectSized(&r->stuObject);
  tamblix::FreeAndClear(r->pstuImageInfo);
  ReleaseObjectsSized(r->pstuObjects, r->nObjectNum, static_cast<int32_t>(kCrossLineObjectLimit));
  tamblix::FreeAndClear(r->pstuObjects);
}

TAMBLIX_EVENT_RELEASE(CrossLine, 2, DEV_EVENT_CROSSLINE_INFO, ReleaseCrossLineInfo);
TAMBLIX_EVENT_RELEASE(CrossLineEx, 337, DEV_EVENT_CROSSLINE_EX_INFO, ReleaseCrossLineExInfo);
