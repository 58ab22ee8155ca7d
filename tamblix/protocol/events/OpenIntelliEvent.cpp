#include "protocol/events/OpenIntelliEvent.h"

#include "Utils/EventTypeRegistry.h"
#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/PointArrays.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/CrossRegionEvents.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ObjectBehaviourEvents.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

enum : int32_t { kRuleCrossLine = 2, kRuleCrossRegion = 3, kRuleStay = 6, kRuleObjectNum = 924 };

int32_t RuleCode(const char* ruleType) {
  EventTypeRegistry* registry = EventTypeRegistry::GetInstance();
  return registry == nullptr ? 0 : registry->GetEventCode(ruleType);
}

template <typename T>
T* NewOpenData(const char* name, DEV_EVENT_OPEN_INTELLI_INFO* r) {
  T* data = tamblix::AllocRecord<T>();
  r->pstuOpenData = data;
  if (data == nullptr) {
    LogSetSource("ReqRealPicture_EventParser", __LINE__, 0);
    LogPrintf("Failed to malloc memory for pInfo->pstuOpenData(%s), size:%zu", name, sizeof(T));
  }
  return data;
}

}  // namespace

void ParseOpenIntelliInfo(const Json::Value& data, DEV_EVENT_OPEN_INTELLI_INFO* r, const EventCommonHeader* header,
                          const EventTransferInfo* transfer, const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return;
  if (header != nullptr) r->nChannelID = header->nChannelID;
  if (action != nullptr) r->nAction = *action;
  Text(data, "OpenCode", r->szOpenCode);
  Text(data, "OpenName", r->szOpenName);
  Text(data, "RuleType", r->szRuleType);
  const Json::Value& open = JsonMember(data, "OpenData");
  int32_t code = RuleCode(r->szRuleType);
  switch (code) {
    case kRuleCrossLine:
      if (auto* d = NewOpenData<DEV_EVENT_CROSSLINE_INFO>("DEV_EVENT_CROSSLINE_INFO", r))
        ParseOpenCrossLineInfo(open, d, transfer, snapFlags);
      break;
    case kRuleCrossRegion:
      if (auto* d = NewOpenData<DEV_EVENT_CROSSREGION_INFO>("DEV_EVENT_CROSSREGION_INFO", r))
        ParseOpenCrossRegionInfo(open, d, transfer, snapFlags);
      break;
    case kRuleStay:
      if (auto* d = NewOpenData<DEV_EVENT_STAY_INFO>("DEV_EVENT_STAY_INFO", r))
        ParseOpenStayInfo(open, d, transfer, snapFlags);
      break;
    case kRuleObjectNum:
      if (auto* d = NewOpenData<DEV_EVENT_OBJECT_NUM_DETECTION_INFO>("DEV_EVENT_OBJECT_NUM_DETECTION_INFO", r))
        ParseOpenObjectNumInfo(open, d);
      break;
    default:
      LogSetSource("ReqRealPicture_EventParser", __LINE__, 1);
      LogPrintf("OpenIntelli(EVENT_IVS_OPEN_INTELLI) do not support the rule type :%s, EventCode is %x",
                r->szRuleType, static_cast<unsigned>(code));
      break;
  }
  const Json::Value& objects = JsonMember(data, "Objects");
  r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), 100));
  for (int32_t i = 0; i < r->nObjectNum; ++i) {
    const Json::Value& e = ElementAt(objects, static_cast<unsigned>(i));
    OPEN_INTELLI_OBJECT& o = r->stuObjects[i];
    o.nObjectId = Int(JsonMember(e, "ObjectId"));
    ParseBoundingBox(JsonMember(e, "BoundingBox"), &o.stuBoundingBox);
    Text(e, "ObjectTypeName", o.szObjectTypeName);
    const Json::Value& attributes = JsonMember(e, "ObjectAttribute");
    o.nAttributeNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(attributes), 128));
    for (int32_t j = 0; j < o.nAttributeNum; ++j) {
      const Json::Value& a = ElementAt(attributes, static_cast<unsigned>(j));
      Text(a, "AttrTypeName", o.stuAttributes[j].szTypeName);
      Text(a, "AttrTypeName", o.stuAttributes[j].szValueName);
    }
  }
  const Json::Value& user = JsonMember(data, "UserData");
  if (Present(user)) r->nAlarmId = Int(JsonMember(user, "AlarmId"));
}

void ReleaseOpenIntelliInfo(DEV_EVENT_OPEN_INTELLI_INFO* r) {
  if (r == nullptr || r->pstuOpenData == nullptr) return;
  int32_t code = RuleCode(r->szRuleType);
  // Only the three nested kinds own buffers; the object count owns none.
  if (code == kRuleCrossLine) ReleaseCrossLineInfo(static_cast<DEV_EVENT_CROSSLINE_INFO*>(r->pstuOpenData));
  if (code == kRuleCrossRegion) ReleaseCrossRegionInfo(static_cast<DEV_EVENT_CROSSREGION_INFO*>(r->pstuOpenData));
  if (code == kRuleStay) ReleaseStayInfo(static_cast<DEV_EVENT_STAY_INFO*>(r->pstuOpenData));
  tamblix::FreeAndClear(r->pstuOpenData);
}

TAMBLIX_EVENT_RELEASE(OpenIntelli, 925, DEV_EVENT_OPEN_INTELLI_INFO, ReleaseOpenIntelliInfo);
