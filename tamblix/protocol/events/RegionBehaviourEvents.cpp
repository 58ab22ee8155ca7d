/*
 * Fills fixed event records from the JSON of region behaviour events and later frees the heap
 * memory those records own. The region parsers run a common head step and, once it accepts the
 * record, a common object and scene image step, then add their own fields; the board parser reads
 * its few fields directly. Optional parts are written only when present, so a record should arrive
 * zeroed. The release functions at the end are tied to event codes and must match the members that
 * the parsers and the event-list frame fill.
 */
#include "protocol/events/RegionBehaviourEvents.h"

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// Works on any record that has the common region head members, which is why it is a template and
// not a function on a base type. False means a null record, and callers must stop there because
// the later steps use the pointer unchecked.
template <typename R>
bool RegionHead(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  // A null group leaves the record's own group value as it was.
  if (group != nullptr) r->stuGroupInfo = *group;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nDetectRegionNum = aek::PointsPacked(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  return true;
}

// Must follow RegionHead, which does the null check. The scene flag is only ever set to 1 here, so
// a missing image shows as 0 only if the record started as zero.
template <typename R>
void RegionObjects(const Json::Value& data, R* r, bool withScene) {
  // The limit is the length of stuObjects, and the release functions pass the same constant, so
  // parse and release stay within the same array.
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, kRegionBehaviourObjects);
  if (!withScene) return;
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (!Present(scene)) return;
  r->bSceneImage = 1;
  ParseImageInfo(scene, &r->stuSceneImage.stuImage);
}

// Serves both finance events. The cash record derives from the contraband record without adding
// members, so its pointer converts to this parameter type.
bool FinanceInfo(const Json::Value& data, DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO* r, EventGroupInfo* group,
                 const EventCommonHeader* header, const EventAction* action, bool withScene) {
  if (!RegionHead(data, r, group, header, action)) return false;
  r->nHumanDetectRegionNum = aek::PointsPacked(JsonMember(data, "HumanDetectRegion"), r->stuHumanDetectRegion);
  RegionObjects(data, r, withScene);
  return true;
}

}  // namespace

bool ParseSleepDetectInfo(const Json::Value& data, DEV_EVENT_SLEEP_DETECT_INFO* r, EventGroupInfo* group,
                          const EventCommonHeader* header, const EventAction* action) {
  if (!RegionHead(data, r, group, header, action)) return false;
  RegionObjects(data, r, true);
  const Json::Value& types = JsonMember(data, "RuleType");
  if (Present(types)) {
    // Both the stored count and the loop use the clamped number, as szRuleType has 16 rows: a list
    // of 20 types gives a count of 16 and the last four are dropped.
    uint32_t n = tamblix::ClampCount(ElementCount(types), 16);
    r->nRuleTypeNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i)
      GetJsonString(ElementAt(types, i), r->szRuleType[i], sizeof r->szRuleType[i], true);
  }
  return true;
}

bool ParseWalkAroundDetectInfo(const Json::Value& data, DEV_EVENT_WALK_AROUND_DETECT_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventAction* action) {
  if (!RegionHead(data, r, group, header, action)) return false;
  RegionObjects(data, r, true);
  return true;
}

bool ParsePlayMobilephoneInfo(const Json::Value& data, DEV_EVENT_PLAY_MOBILEPHONE_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction* action) {
  if (!RegionHead(data, r, group, header, action)) return false;
  RegionObjects(data, r, true);
  // Unlike the scene image, the position is handed on without a presence check, so ParseGpsInfo
  // also gets the value found when "Custom" or "GPS" is missing.
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  return true;
}

bool ParseFinanceContrabandDetectInfo(const Json::Value& data, DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventAction* action) {
  // False skips the scene image step, so bSceneImage and stuSceneImage keep what the record held
  // before.
  return FinanceInfo(data, r, group, header, action, false);
}

bool ParseFinanceCashTransactionInfo(const Json::Value& data, DEV_EVENT_FINANCE_CASH_TRANSACTION_INFO* r,
                                     EventGroupInfo* group, const EventCommonHeader* header,
                                     const EventAction* action) {
  return FinanceInfo(data, r, group, header, action, true);
}

// This record has neither objects nor a heap pointer, so no release function is registered for it
// below.
bool ParseWriteOnTheBoardDetectionInfo(const Json::Value& data, DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO* r,
                                       EventGroupInfo* /*group*/, const EventCommonHeader* header,
                                       const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = Int(JsonMember(data, "PresetID"));
  return true;
}

namespace {

// Frees the image paths of the objects and then the image array. The parser above never sets that
// array; the event-list frame does, yet it is freed here with the record.
void ReleaseSleep(DEV_EVENT_SLEEP_DETECT_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, kRegionBehaviourObjects);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
// This record has no image array, so the objects are all there is to free.
void ReleaseWalk(DEV_EVENT_WALK_AROUND_DETECT_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, kRegionBehaviourObjects);
}
void ReleasePhone(DEV_EVENT_PLAY_MOBILEPHONE_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, kRegionBehaviourObjects);
  tamblix::FreeAndClear(r->pstuImageInfo);
}
void ReleaseFinance(DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO* r) {
  ReleaseObjects(r->stuObjects, r->nObjectNum, kRegionBehaviourObjects);
}

}  // namespace

TAMBLIX_EVENT_RELEASE(SleepDetect, 0x29e, DEV_EVENT_SLEEP_DETECT_INFO, ReleaseSleep);
TAMBLIX_EVENT_RELEASE(WalkAroundDetect, 0x29f, DEV_EVENT_WALK_AROUND_DETECT_INFO, ReleaseWalk);
TAMBLIX_EVENT_RELEASE(PlayMobilephone, 0x300, DEV_EVENT_PLAY_MOBILEPHONE_INFO, ReleasePhone);
TAMBLIX_EVENT_RELEASE(FinanceContrabandDetect, 0x301, DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO, ReleaseFinance);
// Registered with the base record type so that ReleaseFinance fits both finance codes; this holds
// only while the cash record adds no members that need freeing.
TAMBLIX_EVENT_RELEASE(FinanceCashTransaction, 0x302, DEV_EVENT_FINANCE_CONTRABAND_DETECT_INFO, ReleaseFinance);
