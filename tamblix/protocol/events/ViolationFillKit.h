// The shared steps of the traffic event fillers that fill their records key
// by key (violations, scene and vehicle events): which steps a record takes
// follows from the fields it has.
#pragma once

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventList.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/TrafficEventKit.h"

namespace violation_kit {

#define TAMBLIX_RECORD_HAS(field)                                                                \
  template <typename T, typename = void>                                                         \
  struct Has_##field : std::false_type {};                                                       \
  template <typename T>                                                                          \
  struct Has_##field<T, std::void_t<decltype(&T::field)>> : std::true_type {};                   \
  template <typename T>                                                                          \
  constexpr bool kHas_##field = Has_##field<T>::value;

TAMBLIX_RECORD_HAS(nLane)
TAMBLIX_RECORD_HAS(nSequence)
TAMBLIX_RECORD_HAS(nSpeed)
TAMBLIX_RECORD_HAS(stuObject)
TAMBLIX_RECORD_HAS(stuVehicle)
TAMBLIX_RECORD_HAS(stuTrafficCar)
TAMBLIX_RECORD_HAS(stuCommInfo)
TAMBLIX_RECORD_HAS(emClass)
TAMBLIX_RECORD_HAS(stuGPS)
TAMBLIX_RECORD_HAS(bNonMotor)
TAMBLIX_RECORD_HAS(stuNonMotor)
TAMBLIX_RECORD_HAS(bIsExistAlarmRecord)
TAMBLIX_RECORD_HAS(nDetectRegionNum)
TAMBLIX_RECORD_HAS(stuResolution)
TAMBLIX_RECORD_HAS(dInitialUTC)
TAMBLIX_RECORD_HAS(dwSnapFlags)
TAMBLIX_RECORD_HAS(bEventAction)
TAMBLIX_RECORD_HAS(byRepeat)
TAMBLIX_RECORD_HAS(stuHead)
TAMBLIX_RECORD_HAS(nPTS)
TAMBLIX_RECORD_HAS(nTriggerType)
TAMBLIX_RECORD_HAS(nMark)
TAMBLIX_RECORD_HAS(nSource)
TAMBLIX_RECORD_HAS(nFrameSequence)
TAMBLIX_RECORD_HAS(nInterval1)
TAMBLIX_RECORD_HAS(szDriverID)

// The low byte of the reply's repeat count.
inline uint8_t RepeatOf(const EventFrameValues& v) {
  return v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
}

// A text member cut to `cut` bytes, then converted into the field (at most
// N - 1 bytes); the field is cleared first, and stays empty for a non-text.
template <size_t N>
void CutText(const Json::Value& value, size_t cut, char (&field)[N]) {
  std::fill(field, field + N, '\0');
  if (!value.isString()) return;
  std::string text = value.asString().substr(0, cut);
  Utf8ToAnsi(text.c_str(), field, static_cast<int>(N));
}

enum class GroupKeys {
  kIfPresent,  // each key only when present
  kAlways,     // absent keys write 0
  kNone,       // the list's group is copied as it is
};

struct ViolationRules {
  bool plateCopy;  // the car's plate, colours and group keys into the objects
  bool ruleId;     // "RuleID" into the header's rule word
  GroupKeys group = GroupKeys::kIfPresent;
  bool replyPaths = true;  // the reply's file paths into CommInfo
  traffic_kit::PlateTypeCopy plateType = traffic_kit::PlateTypeCopy::Converted;
};

// A head of its own, field by field: channel, the name, the PTS (a whole
// number where the record keeps it so), time and event ID.
template <typename R>
void CopyHeadFields(R* r, const EventCommonHeader& h) {
  r->nChannelID = h.nChannelID;
  std::memcpy(r->szName, h.szName, sizeof r->szName);
  r->szName[sizeof r->szName - 1] = '\0';
  if constexpr (kHas_nPTS<R>) r->nPTS = traffic_kit::WholePts(h.PTS);
  else r->PTS = h.PTS;
  r->UTC = h.UTC;
  r->nEventID = h.nEventID;
}

// The common steps: group keys into the list's group (each when present),
// head and group copies, objects, lane, sequence and speed, the car (with its
// plate when asked), CommInfo with the reply's paths, class, rule, the
// entry's values, alarm record, initial time, GPS, non-motor vehicle and
// detect region, each where the record has the field; then the code's own
// keys, and the append.
template <typename R>
bool FillViolation(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v, ViolationRules rules,
                   void (*extras)(const Json::Value&, R*, EventFrameValues&)) {
  R* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  if (rules.group != GroupKeys::kNone) evk::ReadGroupKeys(d, v.group, rules.group == GroupKeys::kIfPresent);
  if constexpr (kHas_stuHead<R>) r->stuHead = v.header;
  else CopyHeadFields(r, v.header);
  r->stuGroupInfo = *v.group;
  if constexpr (kHas_nTriggerType<R>) evk::IntIfPresent(d, "TriggerType", r->nTriggerType);
  if constexpr (kHas_nMark<R>) evk::IntIfPresent(d, "Mark", r->nMark);
  if constexpr (kHas_nSource<R>) evk::IntIfPresent(d, "Source", r->nSource);
  if constexpr (kHas_nFrameSequence<R>) evk::IntIfPresent(d, "FrameSequence", r->nFrameSequence);
  if constexpr (kHas_nInterval1<R>) {
    evk::IntIfPresent(d, "Interval1", r->nInterval1);
    evk::IntIfPresent(d, "Interval2", r->nInterval2);
    evk::IntIfPresent(d, "FollowTime", r->nFollowTime);
  }
  if constexpr (kHas_stuObject<R>) traffic_kit::ObjectIfPresent(d, "Object", &r->stuObject);
  if constexpr (kHas_stuVehicle<R>) traffic_kit::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  if constexpr (kHas_nLane<R>) evk::IntIfPresent(d, "Lane", r->nLane);
  if constexpr (kHas_nSequence<R>) evk::IntIfPresent(d, "Sequence", r->nSequence);
  if constexpr (kHas_nSpeed<R>) evk::IntIfPresent(d, "Speed", r->nSpeed);
  if constexpr (kHas_stuTrafficCar<R>) {
    const Json::Value& car = tamblix::JsonMember(d, "TrafficCar");
    if (evk::Present(car)) {
      ParseTrafficCar(car, &r->stuTrafficCar);
      if (rules.plateCopy) {
        EventObject* vehicle = nullptr;
        if constexpr (kHas_stuVehicle<R>) vehicle = &r->stuVehicle;
        traffic_kit::ApplyTrafficCarPlate(car, r->stuTrafficCar, &r->stuObject, vehicle, &r->stuGroupInfo, 128,
                                          rules.plateType);
      }
    }
  }
  if constexpr (kHas_stuCommInfo<R>) {
    traffic_kit::CommInfoIfPresent(d, &r->stuCommInfo);
    if (rules.replyPaths) AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  }
  if constexpr (kHas_emClass<R>) {
    const Json::Value& c = tamblix::JsonMember(d, "Class");
    if (evk::Present(c)) EventClassFromJson(c, &r->emClass);
  }
  if constexpr (kHas_stuHead<R>)
    if (rules.ruleId) evk::UIntIfPresent(d, "RuleID", r->stuHead.nRuleID);
  if constexpr (kHas_bEventAction<R>) r->bEventAction = v.action;
  if constexpr (kHas_byRepeat<R>) r->byRepeat = RepeatOf(v);
  if constexpr (kHas_dwSnapFlags<R>) r->dwSnapFlags = v.snapFlags;
  if constexpr (kHas_stuResolution<R>) r->stuResolution = v.size;
  if constexpr (kHas_bIsExistAlarmRecord<R>) {
    r->bIsExistAlarmRecord = v.hasAlarmRecord ? 1 : 0;
    r->nAlarmRecordSize = v.alarmRecordSize;
    evk::CopyText(r->szAlarmRecordPath, v.alarmRecordPath);
  }
  if constexpr (kHas_dInitialUTC<R>) r->dInitialUTC = v.initialUtc;
  if constexpr (kHas_stuGPS<R>) ParseGpsInfo(tamblix::JsonMember(tamblix::JsonMember(d, "Custom"), "GPS"), &r->stuGPS);
  if constexpr (kHas_stuNonMotor<R>) {
    const Json::Value& nonMotor = tamblix::JsonMember(d, "NonMotor");
    if constexpr (kHas_bNonMotor<R>) r->bNonMotor = 0;
    if (evk::Present(nonMotor)) {
      if constexpr (kHas_bNonMotor<R>) r->bNonMotor = 1;
      ParseNonMotorObject(nonMotor, &r->stuNonMotor);
    }
  }
  if constexpr (kHas_nDetectRegionNum<R>) {
    const Json::Value& region = tamblix::JsonMember(d, "DetectRegion");
    if (evk::Present(region) && tamblix::ElementCount(region) != 0)
      ParseShortPointList(region, 20, r->stuDetectRegion, &r->nDetectRegionNum);
  }
  if constexpr (kHas_szDriverID<R>) {
    const Json::Value& driver = tamblix::JsonMember(d, "DriverID");
    if (evk::Present(driver)) GetJsonString(driver, r->szDriverID, sizeof r->szDriverID, true);
  }
  if (extras != nullptr) extras(d, r, v);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

}  // namespace violation_kit
