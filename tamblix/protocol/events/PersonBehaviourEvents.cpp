#include "protocol/events/PersonBehaviourEvents.h"

#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

bool ParseManStandDetectionInfo(const Json::Value& data, DEV_EVENT_MANSTAND_DETECTION_INFO* r,
                                EventGroupInfo* /*group*/, const EventCommonHeader* header,
                                const EventAction* action) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->stuHead.nChannelID = header->nChannelID;
    aek::CopyName(r->stuHead.szName, header);
    r->stuHead.PTS = header->PTS;
    r->stuHead.UTC = header->UTC;
    r->stuHead.nEventID = header->nEventID;
  }
  r->nAction = aek::ActionOf(action);
  const Json::Value& list = JsonMember(data, "ManList");
  uint32_t n = tamblix::ClampCount(ElementCount(list), 64);
  r->nManListCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(list, i);
    ManStandPerson& p = r->stuManList[i];
    const Json::Value& center = JsonMember(e, "Center");
    p.stuCenter.x = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(center, 0))));
    p.stuCenter.y = static_cast<int16_t>(static_cast<uint16_t>(Int(ElementAt(center, 1))));
    Text(e, "SerialUUID", p.szSerialUUID);
    const Json::Value& box = JsonMember(e, "BoundingBox");
    if (Present(box)) ParseIntArray4(box, p.stuBoundingBox.v);
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  return true;
}

bool ParseViolentThrowDetectionInfo(const Json::Value& data, DEV_EVENT_VIOLENT_THROW_DETECTION_INFO* r,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  Text(data, "RegionName", r->szRegionName);
  ParseImageWithPath2(JsonMember(data, "SceneImage"), &r->stuSceneImage);
  return true;
}

namespace {

template <typename R>
void PersonObjectHead(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  if (header != nullptr) {
    r->stuHead.nChannelID = header->nChannelID;
    r->stuHead.PTS = header->PTS;
    r->stuHead.UTC = header->UTC;
    r->stuHead.nEventID = header->nEventID;
  }
  Text(data, "Name", r->stuHead.szName);
  r->nAction = aek::ActionOf(action);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageSegmentOpt(scene, &r->stuSceneImage.stuImage);
}

}  // namespace

void ParseTouchElectrostaticBallInfo(const Json::Value& data, DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO* r,
                                     const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                     const EventAction* action) {
  if (r == nullptr) return;
  PersonObjectHead(data, r, header, action);
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nUpstairsLineNum = aek::PointsCounted(JsonMember(data, "UpstairsLine"), r->stuUpstairsLine);
  r->nDownstairsLineNum = aek::PointsCounted(JsonMember(data, "DownstairsLine"), r->stuDownstairsLine);
}

void ParseOxygenCylinderDetectionInfo(const Json::Value& data, DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO* r,
                                      const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                      const EventAction* action) {
  if (r == nullptr) return;
  PersonObjectHead(data, r, header, action);
}

void ParseGeneralAttitudeDetectionInfo(const Json::Value& data, DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO* r,
                                       const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                       const EventAction* action) {
  if (r == nullptr) return;
  aek::HeadB(r, header, aek::ActionOf(action), false);
  Text(data, "Name", r->szName);
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) {
    r->nObjectID = Int(JsonMember(object, "ObjectID"));
    Text(object, "ObjectType", r->szObjectType);
    Text(object, "AttitudeType", r->szAttitudeType);
    const Json::Value& box = JsonMember(object, "BoundingBox");
    if (Present(box) && ElementCount(box) > 3)
      for (unsigned i = 0; i < 4; ++i) r->nBoundingBox[i] = Int(ElementAt(box, i));
    Text(object, "SerialUUID", r->szSerialUUID);
  }
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    r->nSceneImageOffset = UInt(JsonMember(scene, "Offset"));
    r->nSceneImageLength = UInt(JsonMember(scene, "Length"));
  }
}

namespace {

void ReleaseTouch(DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO* r) { ReleaseEventObject(&r->stuObject); }
void ReleaseOxygen(DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO* r) { ReleaseEventObject(&r->stuObject); }

}  // namespace

TAMBLIX_EVENT_RELEASE(TouchElectrostaticBall, 0x382, DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO, ReleaseTouch);
TAMBLIX_EVENT_RELEASE(OxygenCylinderDetection, 0x383, DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO, ReleaseOxygen);
