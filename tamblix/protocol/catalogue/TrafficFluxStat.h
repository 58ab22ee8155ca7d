// Traffic flow statistics: the replies and notifications of the service. A
// notification becomes an EVENT_DATA (code 281, the event "TrafficFlowStat")
// queued under the request's lock; found statistics are kept in an array.
#pragma once

#include <cstdint>

#include "protocol/RequestBase.h"
#include "protocol/TrafficFlow.h"

using NET_TRAFFIC_FLOW_STATE = TrafficFlowRecord;

// Payload of a flow statistics event.
struct NET_TRAFFIC_FLOWSTAT_NOTIFY {
  uint8_t byReserved1[176];
  int32_t nStateNum;  // at most 8
  NET_TRAFFIC_FLOW_STATE stuStates[8];
  uint8_t byReserved2[4];
};
static_assert(sizeof(NET_TRAFFIC_FLOWSTAT_NOTIFY) == 5880, "NET_TRAFFIC_FLOWSTAT_NOTIFY layout");

enum : int32_t {
  TRAFFIC_FLUX_CLASS = 0xc0001,
  TRAFFIC_FLUX_ATTACH = 0xc0002,      // attach reply, or a notification
  TRAFFIC_FLUX_START_FIND = 0xc0004,  // reply with the query token
  TRAFFIC_FLUX_DO_FIND = 0xc0006,     // reply with found statistics
  TRAFFIC_FLUX_PLAIN = 0xc0009,       // a plain reply
  TRAFFIC_FLUX_EVENT = 281,           // event code of a notification
};

// The owner sets classCode and operationCode (how a text is read), feeds it
// the texts of one operation and takes events out with TakeEvents.
class CReqTrafficFluxStat : public CRequest {
 public:
  CReqTrafficFluxStat();
  // Frees the found array; the base frees queued events.
  ~CReqTrafficFluxStat() override;
  CReqTrafficFluxStat(const CReqTrafficFluxStat&) = delete;
  CReqTrafficFluxStat& operator=(const CReqTrafficFluxStat&) = delete;
  // The class writes no request: null, the length untouched.
  char* Serialize(int* length) override;
  // 1 for a JSON text of a known type, else 0.
  int Deserialize(const char* text, int length) override;
  void ReleaseFlowStatResults();

  // The first word of the request's own: the owning operation's fourth code.
  int32_t fourthCode = -1;
  int32_t nFoundNum = 0;
  NET_TRAFFIC_FLOW_STATE* pstuFoundInfo = nullptr;  // nFoundNum records while set

 private:
  int ParseFlowStatNotify(const Json::Value& root);
  int ParseFlowStatFoundInfo(const Json::Value& root);
};
