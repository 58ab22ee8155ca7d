#include "protocol/events/SingleEventParser.h"

#include <algorithm>
#include <cstring>

#include "Utils/EventTypeRegistry.h"
#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "protocol/EnumText.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/PersonBehaviourEvents.h"
#include "protocol/events/RegionBehaviourEvents.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/SceneSensorEvents.h"
#include "protocol/events/TrafficMeasureEvents.h"

using tamblix::JsonMember;
using tamblix::Present;

namespace {

void Log(const char* message) {
  LogSetSource("ReqRealPicture", __LINE__, 0);
  LogPrintf("%s", message);
}

struct Frame {
  const Json::Value& data;
  EventGroupInfo group;
  EventCommonHeader header;
  EventAction action;
};

// A temporary record of the type, parsed, copied into the caller's buffer
// and freed. None of the five records owns a buffer after its parse, so the
// copy holds no pointer into freed memory.
template <typename R, typename Parse>
uint32_t ParseInto(Frame& frame, int32_t code, const char* failure, void* info, uint32_t infoSize, uint32_t* length,
                   Parse parse) {
  R* record = tamblix::AllocRecord<R>();
  if (record == nullptr) {
    Log(failure);
    return kSingleEventNoMemory;
  }
  uint32_t result = parse(record) ? kSingleEventParsed : kSingleEventMismatch;
  uint32_t n = std::min<uint32_t>(infoSize, sizeof(R));
  std::memcpy(info, record, n);
  if (length != nullptr) *length = n;
  ReleaseEventRecordOfCode(code, record);
  return result;
}

}  // namespace

uint32_t CReqRealPicture::ParseSingleEvent(const Json::Value& event, uint32_t expectedCode, void* info,
                                           uint32_t infoSize, uint32_t* length) {
  if (info == nullptr || infoSize == 0) {
    Log("lpInfo is NULL or dwInfoSize is 0!\n");
    return kSingleEventNoBuffer;
  }
  char type[128] = {};
  GetJsonString(JsonMember(event, "Code"), type, sizeof type, true);
  uint32_t code = static_cast<uint32_t>(EventTypeFromName(type));
  if (code != expectedCode) {
    LogSetSource("ReqRealPicture", __LINE__, 0);
    LogPrintf("szAlarmType(%s) is not requested type!\n", type);
    return kSingleEventMismatch;
  }
  const Json::Value& data = JsonMember(event, "Data");
  if (!Present(data) && !IsEventWithoutData(code)) {
    LogSetSource("ReqRealPicture", __LINE__, 0);
    LogPrintf("The Data is nullValue of 0x%x, %s", code, type);
    return kSingleEventMismatch;
  }
  // An absent action is a pulse; a text outside the three (case included)
  // reads as 3.
  static const char* const kActions[] = {"Pulse", "Start", "Stop"};
  const Json::Value& action = JsonMember(event, "Action");
  int actionIndex = Present(action) ? EnumIndexFromJson(action, kActions, false) : 0;

  Frame frame{data, EventGroupInfo{}, EventCommonHeader{}, static_cast<EventAction>(actionIndex)};
  frame.header.nChannelID = static_cast<int32_t>(tamblix::LenientUInt(JsonMember(event, "Index")));
  if (Present(data)) ParseEventHeaderFromData(data, &frame.header);

  switch (expectedCode) {
    case 525:
      return ParseInto<DEV_EVENT_MANSTAND_DETECTION_INFO>(
          frame, 525, "NEW DEV_EVENT_MANSTAND_DETECTION_INFO Failed!\n", info, infoSize, length,
          [&](DEV_EVENT_MANSTAND_DETECTION_INFO* r) {
            return ParseManStandDetectionInfo(frame.data, r, &frame.group, &frame.header, &frame.action);
          });
    case 526:
      return ParseInto<DEV_EVENT_MANNUM_DETECTION_INFO>(
          frame, 526, "NEW DEV_EVENT_MANNUM_DETECTION_INFO Failed!\n", info, infoSize, length,
          [&](DEV_EVENT_MANNUM_DETECTION_INFO* r) {
            return ParseManNumDetectionInfo(frame.data, r, &frame.group, &frame.header, &frame.action);
          });
    case 668:
      return ParseInto<DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO>(
          frame, 668, "NEW DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO Failed!\n", info, infoSize, length,
          [&](DEV_EVENT_WRITE_ON_THE_BOARD_DETECTION_INFO* r) {
            return ParseWriteOnTheBoardDetectionInfo(frame.data, r, &frame.group, &frame.header, &frame.action);
          });
    case 879:
      return ParseInto<DEV_EVENT_PARKING_LIMIT_DETECTION_INFO>(
          frame, 879, "NEW DEV_EVENT_PARKING_LIMIT_DETECTION_INFO Failed!\n", info, infoSize, length,
          [&](DEV_EVENT_PARKING_LIMIT_DETECTION_INFO* r) {
            return ParseParkingLimitDetectionInfo(frame.data, r, &frame.group, &frame.header, &frame.action);
          });
    case 880:
      return ParseInto<DEV_EVENT_PARKING_STATUS_CHANGE_DETECTION_INFO>(
          frame, 880, "NEW DEV_EVENT_PARKING_STATUS_CHANGE_DETECTION_INFO Failed!\n", info, infoSize, length,
          [&](DEV_EVENT_PARKING_STATUS_CHANGE_DETECTION_INFO* r) {
            return ParseParkingStatusChangeDetectionInfo(frame.data, r, &frame.group, &frame.header, &frame.action);
          });
    default:
      Log("SDK is not supported!\n");
      return kSingleEventUnsupported;
  }
}
