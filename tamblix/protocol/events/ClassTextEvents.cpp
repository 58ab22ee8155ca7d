#include "protocol/events/ClassTextEvents.h"

#include <algorithm>

#include "Utils/JsonString.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// Channel and action from the frame, "Name" and "Class" from Data.
template <typename R>
void ClassHead(const Json::Value& data, R* r, const EventCommonHeader* header, int32_t action) {
  r->nAction = action;
  if (header != nullptr) r->nChannelID = header->nChannelID;
  Text(data, "Name", r->szName);
  Text(data, "Class", r->szClass);
}

// The class header: the above, the group numbers, "UTCMS" and the times.
template <typename R>
void ClassHeadFull(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  ClassHead(data, r, header, aek::ActionOf(action));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  if (header != nullptr) {
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
}

// Header form B from the frame with "Name" from Data.
template <typename R>
void HeadDataName(const Json::Value& data, R* r, const EventCommonHeader* header, int32_t action) {
  aek::HeadB(r, header, action, false);
  Text(data, "Name", r->szName);
}

}  // namespace

void ParseSprayDetectInfo(const Json::Value& data, DEV_EVENT_SPRAY_DETECT_INFO* r, const EventCommonHeader* header,
                          EventAction action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, action);
  TextIfPresent(data, "Class", r->szClass);
  r->nRuleId = UInt(JsonMember(data, "RuleId"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nEventType = Int(JsonMember(data, "EventType"));
  r->nFluidType = Int(JsonMember(data, "FluidType"));
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
}

void ParsePersonnelCoexistenceInfo(const Json::Value& data, DEV_EVENT_PERSONNEL_COEXISTENCE_INFO* r,
                                   const EventCommonHeader* header, EventAction action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, action);
  TextIfPresent(data, "Class", r->szClass);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 128);
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
}

void ParseCashBoxStateInfo(const Json::Value& data, DEV_EVENT_CASH_BOX_STATE_INFO* r, const EventCommonHeader* header,
                           EventAction action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, action);
  TextIfPresent(data, "Class", r->szClass);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nState = UInt(JsonMember(data, "State"));
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 128);
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
}

void ParseRegionDefenseDetectionInfo(const Json::Value& data, DEV_EVENT_REGION_DEFENSE_DETECTION_INFO* r,
                                     const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                     const EventAction* action) {
  if (r == nullptr) return;
  ClassHead(data, r, header, aek::ActionOf(action));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  if (header != nullptr) {
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
}

void ParseDustbinDetectionInfo(const Json::Value& data, DEV_EVENT_DUSTBIN_DETECTION_INFO* r,
                               const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                               const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
  r->nObjectNum = aek::ParseObjectsEx(JsonMember(data, "Objects"), r->stuObjects, 64);
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  r->nViolationDuration = UInt(JsonMember(data, "ViolationDuration"));
  Text(data, "SourceID", r->szSourceID);
}

void ParseRidingMotorCycleInfo(const Json::Value& data, DEV_EVENT_RIDING_MOTOR_CYCLE_INFO* r,
                               const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                               const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
  r->nObjectNum = aek::ParseObjectsEx(JsonMember(data, "Objects"), r->stuObjects, 64);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) r->nSceneImageIndexInData = UInt(JsonMember(scene, "IndexInData"));
}

void ParseSiliconFireDetectionInfo(const Json::Value& data, DEV_EVENT_SILICON_FIRE_DETECTION_INFO* r,
                                   const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                   const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectNum = aek::ParseObjectsEx(JsonMember(data, "Object"), r->stuObjects, 128);
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  const Json::Value& region = JsonMember(data, "DetectRegion");
  if (!Present(region)) return;
  r->nDetectRegionNum = aek::PointsCounted(region, r->stuDetectRegion);
  // A second, unsigned reading replaces each element with at least two
  // members (a negative coordinate reads 0).
  for (int32_t i = 0; i < r->nDetectRegionNum; ++i) {
    const Json::Value& e = ElementAt(region, static_cast<unsigned>(i));
    if (!Present(e) || ElementCount(e) < 2) continue;
    r->stuDetectRegion[i].x = static_cast<int16_t>(static_cast<uint16_t>(UInt(ElementAt(e, 0))));
    r->stuDetectRegion[i].y = static_cast<int16_t>(static_cast<uint16_t>(UInt(ElementAt(e, 1))));
  }
}

void ParseLadleNoDetectionInfo(const Json::Value& data, DEV_EVENT_LADLE_NO_DETECTION_INFO* r,
                               const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                               const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nObjectNum = aek::ParseObjectsEx(JsonMember(data, "Objects"), r->stuObjects, 128);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
}

void ParseBarelandDetectionInfo(const Json::Value& data, DEV_EVENT_BARELAND_DETECTION_INFO* r,
                                const EventCommonHeader* header, const uint32_t* /*snapFlags*/,
                                const EventAction* action) {
  if (r == nullptr) return;
  aek::CopyName(r->szName, header);
  TextIfPresent(data, "Class", r->szClass);
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nUTC = UInt(JsonMember(data, "UTC"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nRatio = UInt(JsonMember(data, "Ratio"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    r->nSceneImageOffset = UInt(JsonMember(scene, "Offset"));
    r->nSceneImageLength = UInt(JsonMember(scene, "Length"));
  }
  r->nAction = aek::ActionOf(action);
  if (header != nullptr) {
    r->PTS = header->PTS;
    r->nEventID = header->nEventID;
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
  }
}

void ParseFishingDetectionInfo(const Json::Value& data, DEV_EVENT_FISHING_DETECTION_INFO* r,
                               const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  HeadDataName(data, r, header, aek::ActionOf(action));
  Text(data, "Class", r->szClass);
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nObjectNum = aek::ParseObjectsEx(JsonMember(data, "Objects"), r->stuObjects, 100);
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
}

void ParseBlindAlarmInfo(const Json::Value& data, DEV_EVENT_BLIND_ALARM_INFO* r, const EventCommonHeader* header,
                         const EventTransferInfo* transfer, const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  ClassHead(data, r, header, aek::ActionOf(action));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  if (header != nullptr) {
    r->nEventID = header->nEventID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  const Json::Value& gps = JsonMember(data, "GPS");
  if (Present(gps)) ParseGpsStatus(gps, &r->stuGPS);
  if (transfer != nullptr) CopyText(r->szVideoPath, transfer->szVideoPath);
}

void ParseGestureDetectionInfo(const Json::Value& data, DEV_EVENT_GESTURE_DETECTION_INFO* r,
                               const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                               const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  ClassHead(data, r, header, aek::ActionOf(action));
  if (header != nullptr) {
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  const Json::Value& gesture = JsonMember(data, "GestureInfo");
  Text(gesture, "Type", r->szGestureType);
  r->nGestureCount = UInt(JsonMember(gesture, "Count"));
  aek::GroupInts(data, &r->nGroupID, &r->nCountInGroup, &r->nIndexInGroup);
}

void ParseGreenBeltInfo(const Json::Value& data, DEV_EVENT_GREEN_BELT_INFO* r, const EventCommonHeader* header,
                        const EventTransferInfo* /*transfer*/, const uint32_t* /*snapFlags*/,
                        const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
  r->nRatio = UInt(JsonMember(data, "Ratio"));
}

void ParseRoadDamageInfo(const Json::Value& data, DEV_EVENT_ROAD_DAMAGE_INFO* r, const EventCommonHeader* header,
                         const EventTransferInfo* /*transfer*/, const uint32_t* /*snapFlags*/,
                         const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
}

void ParseDrainingDetectionInfo(const Json::Value& data, DEV_EVENT_DRAINING_DETECTION_INFO* r,
                                const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                                const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
  r->nDetectRegionNum = aek::PointsByPosition(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  r->nObjectNum = aek::ParseObjectsEx(JsonMember(data, "Objects"), r->stuObjects, 100);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
}

void ParsePersonTransDetectionInfo(const Json::Value& data, DEV_EVENT_PERSON_TRANS_DETECTION_INFO* r,
                                   const EventCommonHeader* header, const EventTransferInfo* /*transfer*/,
                                   const uint32_t* /*snapFlags*/, const EventAction* action) {
  if (r == nullptr) return;
  ClassHeadFull(data, r, header, action);
  const Json::Value& list = JsonMember(data, "Violation");
  uint32_t n = tamblix::ClampCount(ElementCount(list), 10);
  r->nViolationNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i)
    GetJsonString(ElementAt(list, i), r->szViolation[i], sizeof r->szViolation[i], true);
}

namespace {

void ReleasePersonnel(DEV_EVENT_PERSONNEL_COEXISTENCE_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 128); }
void ReleaseCashBox(DEV_EVENT_CASH_BOX_STATE_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 128); }
void ReleaseDustbin(DEV_EVENT_DUSTBIN_DETECTION_INFO* r) { ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 64); }
void ReleaseRiding(DEV_EVENT_RIDING_MOTOR_CYCLE_INFO* r) { ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 64); }
void ReleaseSilicon(DEV_EVENT_SILICON_FIRE_DETECTION_INFO* r) {
  ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 128);
}
void ReleaseLadle(DEV_EVENT_LADLE_NO_DETECTION_INFO* r) { ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 128); }
void ReleaseFishing(DEV_EVENT_FISHING_DETECTION_INFO* r) { ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 100); }
void ReleaseDraining(DEV_EVENT_DRAINING_DETECTION_INFO* r) { ReleaseObjectsEx(r->stuObjects, r->nObjectNum, 100); }

}  // namespace

TAMBLIX_EVENT_RELEASE(PersonnelCoexistence, 0x38b, DEV_EVENT_PERSONNEL_COEXISTENCE_INFO, ReleasePersonnel);
TAMBLIX_EVENT_RELEASE(CashBoxState, 0x38d, DEV_EVENT_CASH_BOX_STATE_INFO, ReleaseCashBox);
TAMBLIX_EVENT_RELEASE(DustbinDetection, 0x397, DEV_EVENT_DUSTBIN_DETECTION_INFO, ReleaseDustbin);
TAMBLIX_EVENT_RELEASE(RidingMotorCycle, 0x401, DEV_EVENT_RIDING_MOTOR_CYCLE_INFO, ReleaseRiding);
TAMBLIX_EVENT_RELEASE(SiliconFireDetection, 0x389, DEV_EVENT_SILICON_FIRE_DETECTION_INFO, ReleaseSilicon);
TAMBLIX_EVENT_RELEASE(LadleNoDetection, 0x38f, DEV_EVENT_LADLE_NO_DETECTION_INFO, ReleaseLadle);
TAMBLIX_EVENT_RELEASE(FishingDetection, 0x390, DEV_EVENT_FISHING_DETECTION_INFO, ReleaseFishing);
TAMBLIX_EVENT_RELEASE(DrainingDetection, 0x407, DEV_EVENT_DRAINING_DETECTION_INFO, ReleaseDraining);
