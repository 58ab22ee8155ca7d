#include "protocol/catalogue/TrafficFluxStat.h"

#include "protocol/catalogue/RequestText.h"

using namespace tamblix;
using namespace tamblix::req;

CReqTrafficFluxStat::CReqTrafficFluxStat() = default;

CReqTrafficFluxStat::~CReqTrafficFluxStat() { ReleaseFlowStatResults(); }

char* CReqTrafficFluxStat::Serialize(int*) { return nullptr; }

void CReqTrafficFluxStat::ReleaseFlowStatResults() {
  RequestFree(pstuFoundInfo);
  pstuFoundInfo = nullptr;
}

int CReqTrafficFluxStat::Deserialize(const char* text, int) {
  Json::Value root;
  if (!tamblix::req::ReadReply(text, root)) return 0;
  const Json::Value& r = JsonMember(root, "result");
  const bool hasResult = Has(r);
  switch (operationCode) {
    case TRAFFIC_FLUX_ATTACH:
      if (hasResult) {
        messageKind = 0;
        result = ReadBool01(r);
      } else {
        messageKind = 1;
        ParseFlowStatNotify(root);
      }
      return 1;
    case TRAFFIC_FLUX_START_FIND:
      if (hasResult) {
        messageKind = 0;
        result = ReadBool01(r);
        const Json::Value& token = JsonParams(root, "token");
        if (Has(token)) nToken = ReadUInt(token);
      }
      return 1;
    case TRAFFIC_FLUX_DO_FIND:
      if (hasResult) {
        messageKind = 1;
        result = ReadBool01(r);
        ParseFlowStatFoundInfo(root);
      }
      return 1;
    case TRAFFIC_FLUX_PLAIN:
      if (hasResult) {
        messageKind = 0;
        result = ReadBool01(r);
      }
      return 1;
    default: return 0;
  }
}

int CReqTrafficFluxStat::ParseFlowStatNotify(const Json::Value& root) {
  auto* event = RequestAllocOf<EVENT_DATA>();
  if (event == nullptr) return -1;
  auto* notify = RequestAllocOf<NET_TRAFFIC_FLOWSTAT_NOTIFY>();
  if (notify == nullptr) {
    RequestFree(event);
    return -1;
  }
  const Json::Value& info = JsonParams(root, "info");
  notify->nStateNum = static_cast<int32_t>(ClampCount(ElementCount(info), 8));
  for (int32_t i = 0; i < notify->nStateNum; ++i) ParseTrafficFlowStat(ElementAt(info, i), &notify->stuStates[i]);
  // The event names its payload (281, flow statistics) so that ReleaseEventData
  // and the object's end free it; a type of 0 would leave every payload behind.
  event->nEventType = TRAFFIC_FLUX_EVENT;
  event->pData = notify;
  event->nDataSize = sizeof *notify;
  AppendEvent(event);
  return 0;
}

int CReqTrafficFluxStat::ParseFlowStatFoundInfo(const Json::Value& root) {
  // "found" counts only what the reply lists: a larger number names records
  // that are not there, and the array costs what the reply holds.
  const Json::Value& info = JsonParams(root, "info");
  const int32_t found = ReadInt(JsonParams(root, "found"));
  nFoundNum = found < 1 ? found : static_cast<int32_t>(ClampCount(ElementCount(info), static_cast<uint32_t>(found)));
  if (nFoundNum < 1) return 0;
  // A new reply replaces the array of the last one.
  ReleaseFlowStatResults();
  pstuFoundInfo = RequestAllocOf<NET_TRAFFIC_FLOW_STATE>(static_cast<size_t>(nFoundNum));
  if (pstuFoundInfo == nullptr) {
    nFoundNum = 0;
    return -1;
  }
  for (int32_t i = 0; i < nFoundNum; ++i)
    ParseTrafficFlowStat(ElementAt(info, static_cast<uint32_t>(i)), &pstuFoundInfo[i]);
  return 1;
}
