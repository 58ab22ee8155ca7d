// The event list's fillers of the traffic events whose payload a parser of
// its own reads: the list supplies the head, the group, the entry's values,
// the parking area, CommInfo with the reply's paths and the reply's images
// around the parser. Also the fuel-dispenser and over-limit records, which
// the list reads key by key.
#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/TrafficEventKit.h"
#include "protocol/events/TrafficFlowStatEvent.h"
#include "protocol/events/TrafficJunctionEvent.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"
#include "protocol/events/TrafficPayloadRecords.h"
#include "protocol/events/TrafficPlateEvents.h"
#include "protocol/events/TrafficViolationEvents.h"
#include "protocol/events/TrafficViolationParsers.h"
#include "protocol/events/ViolationFillKit.h"

using namespace evk;
using namespace violation_kit;

namespace {

// The parking area, CommInfo with the reply's paths and the entry's values of
// the parking-space records.
template <typename R>
void ParkingSpaceFrame(const EventFrameValues& v, R* r) {
  const Json::Value& parking = JsonMember(*v.data, "ParkingInfo");
  if (Present(parking)) ParseParkingFeatureArea(parking, &r->stuFeatureArea.stuArea);
  traffic_kit::CommInfoIfPresent(*v.data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  r->bEventAction = v.action;
  r->dwSnapFlags = v.snapFlags;
  r->nTriggerType = -1;
  IntIfPresent(*v.data, "TriggerType", r->nTriggerType);
  r->stuResolution = v.size;
  r->byRepeat = RepeatOf(v);
}

const char* const kOilTypes[] = {"98#", "97#", "95#", "93#", "90#", "10#", "5#", "0#", "-10#", "-20#", "-35#", "-50#"};

bool FillFcc(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_FCC_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  CopyHeadFields(r, v.header);
  IntIfPresent(d, "TriggerID", r->nTriggerID);
  IntIfPresent(d, "Num", r->nNum);
  IntIfPresent(d, "Litre", r->nLitre);
  const Json::Value& type = JsonMember(d, "Type");
  if (Present(type)) r->emOilType = IndexNoCase(type, kOilTypes) + 1;  // -1 + 1: not a fuel type
  IntIfPresent(d, "Money", r->nMoney);
  const Json::Value& text = JsonMember(d, "Text");
  if (Present(text)) CutText(text, 128, r->szText);
  const Json::Value& time = JsonMember(d, "Time");
  if (Present(time)) CutText(time, 128, r->szTime);
  const Json::Value& object = JsonMember(d, "Object");
  if (Present(object)) {
    const Json::Value& image = JsonMember(object, "Image");
    r->nImageOffset = Int(JsonMember(image, "Offset"));
    r->nImageLength = Int(JsonMember(image, "Length"));
    r->wImageWidth = static_cast<uint16_t>(Int(JsonMember(image, "Width")));
    r->wImageHeight = static_cast<uint16_t>(Int(JsonMember(image, "Height")));
  }
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

bool FillTransfinite(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRANSFINITE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  r->bEventAction = v.action;
  r->dwSnapFlags = v.snapFlags;
  r->byRepeat = RepeatOf(v);
  Text(d, "Text", r->szText);
  Text(d, "Time", r->szTime);
  r->dLong = Real(JsonMember(d, "Long"));
  r->dWidth = Real(JsonMember(d, "Width"));
  r->dHeight = Real(JsonMember(d, "Height"));
  Text(d, "ViolationCode", r->szViolationCode);
  Text(d, "Describe", r->szDescribe);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// clang-format off
TAMBLIX_FRAMED_EVENT(281, DEV_EVENT_TRAFFIC_FLOW_STAT_INFO, CopyHeadFields(r, v.header), ParseTrafficFlowStatInfo(*v.data, r), NOTHING);  // "TrafficFlowStat"
TAMBLIX_FRAMED_EVENT(295, DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO, r->stuHead = v.header, ParseTrafficRunYellowLightInfo(*v.data, r, v.group), traffic_kit::CommInfoIfPresent(*v.data, &r->stuCommInfo); AllocEventFilePaths(&r->stuCommInfo, v.transfer); r->byRepeat = RepeatOf(v); CopyText(r->szSourceDevice, v.sourceDevice); r->dwSnapFlags = v.snapFlags; r->bEventAction = v.action; r->stuResolution = v.size);  // "TrafficRunYellowLight"
TAMBLIX_FRAMED_EVENT(299, DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO, r->stuHead = v.header, ParseTrafficParkingSpaceParkingInfo(*v.data, r, v.group), AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum, true); ParkingSpaceFrame(v, r));  // "TrafficParkingSpaceParking"; no images give a null list; a refused array leaves no count behind a null pointer.
TAMBLIX_FRAMED_EVENT(300, DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO, r->stuHead = v.header, ParseTrafficParkingSpaceNoParkingInfo(*v.data, r, v.group), ParkingSpaceFrame(v, r));  // "TrafficParkingSpaceNoParking"
TAMBLIX_FRAMED_EVENT(308, DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO, CopyHeadFields(r, v.header); r->stuGroupInfo = *v.group, ParseTrafficParkingSpaceOverLineInfo(*v.data, r, v.group), if (Has(*v.data, "ParkingInfo")) ParseParkingFeatureArea(JsonMember(*v.data, "ParkingInfo"), &r->stuFeatureArea); traffic_kit::CommInfoIfPresent(*v.data, &r->stuCommInfo); AllocEventFilePaths(&r->stuCommInfo, v.transfer); r->bEventAction = v.action; r->dwSnapFlags = v.snapFlags; r->stuResolution = v.size; r->byRepeat = RepeatOf(v));  // "TrafficParkingSpaceOverLine"
TAMBLIX_FRAMED_EVENT(312, DEV_EVENT_TRAFFIC_WITHOUT_SAFE_BELT_INFO, NOTHING, ParseTrafficWithoutSafeBeltInfo(*v.data, r, v.group, &v.header, v.transfer, &v.action, &v.size, v.snapFlags), NOTHING);  // "TrafficWithoutSafeBelt"
TAMBLIX_FRAMED_EVENT(360, DEV_EVENT_ZEZ_TRAFFIC_CAR_WEIGHT_INFO, NOTHING, ParseTrafficJunctionInfo(*v.data, &r->stuJunction, v.group, &v.header, v.transfer, &v.size, &v.snapFlags, &v.action), if (Has(*v.data, "CarWeightInfo")) ParseAxleInfo(JsonMember(*v.data, "CarWeightInfo"), &r->stuWeight));  // "ZEZTrafficCarWeight"
TAMBLIX_EVENT_FILLER(TrafficFcc, 363, FillFcc);
TAMBLIX_EVENT_FILLER(Transfinite, 364, FillTransfinite);
TAMBLIX_FRAMED_EVENT(368, DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO, NOTHING, ParseTrafficVideoAnalysePreSnapInfo(*v.data, r, &v.header, &v.size), NOTHING);  // "TrafficVideoAnalysePreSnap"
// clang-format on

}  // namespace
