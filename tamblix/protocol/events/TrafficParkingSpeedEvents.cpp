#include "protocol/events/TrafficParkingSpeedEvents.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using namespace traffic_kit;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

constexpr size_t kShortPlateBound = 32;
constexpr size_t kLongPlateBound = 127;

// Object, vehicle and car (each when present), then the car's plate facts.
template <typename R>
void PlateVehicles(const Json::Value& data, R* r, size_t plateBound) {
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  const Json::Value& car = JsonMember(data, "TrafficCar");
  if (!Present(car)) return;
  ParseTrafficCar(car, &r->stuTrafficCar);
  ApplyTrafficCarPlate(car, r->stuTrafficCar, &r->stuObject, &r->stuVehicle, &r->stuGroupInfo, plateBound,
                       traffic_kit::PlateTypeCopy::Unchanged);
}

template <typename R>
void GroupKeysIntoRecord(const Json::Value& data, R* r, EventGroupInfo* group) {
  if (group == nullptr) return;
  ReadGroupKeys(data, group, true);
  r->stuGroupInfo = *group;
}

// "TextSource" to "ParkingFault" and "Confidence" of the two parking records.
template <typename R>
void ParkingKeys(const Json::Value& data, R* r) {
  r->byTextSource = static_cast<uint8_t>(UInt(JsonMember(data, "TextSource")));
  Text(data, "ParkingNum", r->szParkingNum);
  r->nPresetNum = UInt(JsonMember(data, "PresetNum"));
  const Json::Value& fault = JsonMember(data, "ParkingFault");
  if (fault.isBool()) r->bParkingFault = fault.asBool() ? 1 : 0;
  r->nConfidence = UInt(JsonMember(data, "Confidence"));
}

template <typename R>
void AllParkingNumbers(const Json::Value& data, R* r) {
  const Json::Value& all = JsonMember(data, "AllParkingNo");
  r->nAllParkingNoNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(all), 12));
  for (int32_t i = 0; i < r->nAllParkingNoNum; ++i)
    GetJsonString(ElementAt(all, static_cast<unsigned>(i)), r->szAllParkingNo[i], 32, true);
}

// The points of "DetectRegion", each at its position.
template <typename R>
void RegionByPosition(const Json::Value& data, R* r) {
  ParsePointsByPosition(JsonMember(data, "DetectRegion"), 20, r->stuDetectRegion, &r->nDetectRegionNum);
}

}  // namespace

bool ParseTrafficRunYellowLightInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO* r,
                                    EventGroupInfo* group) {
  if (r == nullptr) return false;
  GroupKeysIntoRecord(data, r, group);
  IntIfPresent(data, "Lane", r->nLane);
  PlateVehicles(data, r, kShortPlateBound);
  IntIfPresent(data, "LightState", r->nLightState);
  IntIfPresent(data, "Speed", r->nSpeed);
  IntIfPresent(data, "Sequence", r->nSequence);
  const Json::Value& redLight = JsonMember(data, "RedLightUTC");
  if (Present(redLight)) r->stuRedLightUTC = UtcSecondsToTimeEx(UInt(redLight));
  UIntIfPresent(data, "RedLightUTCMS", r->stuRedLightUTC.millisecond);
  IntIfPresent(data, "YellowLightPeriod", r->nYellowLightPeriod);
  IntIfPresent(data, "RedLightMargin", r->byRedLightMargin);
  return true;
}

bool ParseTrafficParkingSpaceParkingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO* r,
                                         EventGroupInfo* group) {
  if (r == nullptr) return false;
  GroupKeysIntoRecord(data, r, group);
  IntIfPresent(data, "Lane", r->nLane);
  PlateVehicles(data, r, kShortPlateBound);
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "ParkingSpaceStatus", r->nParkingSpaceStatus);
  ParkingKeys(data, r);
  const Json::Value& image = JsonMember(data, "ParkingImage");
  if (Present(image)) ParseImageSegment(image, &r->stuParkingImage);
  const Json::Value& vehicle = JsonMember(data, "Vehicle");
  if (Present(vehicle)) {
    r->emAcrossParking = ReadIntInRange(JsonMember(vehicle, "AcrossParking"), 1, 2, 0);
    r->emParkingDirection = ReadIntInRange(JsonMember(vehicle, "ParkingDirection"), 1, 2, 0);
    r->emForbidParkingStatus = ReadIntInRange(JsonMember(vehicle, "ForbidParkingStatus"), 1, 2, 0);
    r->emSmallOccupyLarge = ReadIntInRange(JsonMember(vehicle, "SmallOccupyLarge"), 1, 2, 0);
    r->emNonAllowListCar = ReadIntInRange(JsonMember(vehicle, "NonAllowListCar"), 1, 2, 0);
    r->emNonNewEnergyCar = ReadIntInRange(JsonMember(vehicle, "NonNewEnergyCar"), 1, 2, 0);
  }
  const Json::Value& warning = JsonMember(data, "OccupiedWarning");
  if (Present(warning)) {
    Text(warning, "ParkingNo", r->szOccupiedParkingNo);
    const Json::Value& plates = JsonMember(warning, "PlateNumber");
    if (plates.isArray()) {
      r->nOccupiedPlateNum = static_cast<int32_t>(tamblix::ClampCount(plates.size(), 5));
      for (int32_t i = 0; i < r->nOccupiedPlateNum; ++i)
        GetJsonString(tamblix::JsonItem(plates, static_cast<unsigned>(i)), r->szOccupiedPlateNumber[i], 64, true);
    }
  }
  AllParkingNumbers(data, r);
  r->emParkingSpaceType = ReadIntInRange(JsonMember(data, "ParkingSpaceType"), 0, 1, -1);
  const Json::Value& change = JsonMember(data, "ParkingChangeInfo");
  if (Present(change)) {
    Text(change, "PreParkingNo", r->szPreParkingNo);
    Text(change, "AfterParkingNo", r->szAfterParkingNo);
    r->nStrandTime = UInt(JsonMember(change, "StrandTime"));
  }
  return true;
}

bool ParseTrafficParkingSpaceNoParkingInfo(const Json::Value& data,
                                           DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO* r,
                                           EventGroupInfo* group) {
  if (r == nullptr) return false;
  GroupKeysIntoRecord(data, r, group);
  IntIfPresent(data, "Lane", r->nLane);
  PlateVehicles(data, r, kShortPlateBound);
  IntIfPresent(data, "Sequence", r->nSequence);
  ParkingKeys(data, r);
  const Json::Value& scene = JsonMember(data, "GlobalScene");
  if (Present(scene)) ParseImageSegment(scene, &r->stuGlobalScene.stuImage);
  const Json::Value& image = JsonMember(data, "ParkingImage");
  if (Present(image)) ParseImageSegment(image, &r->stuParkingImage.stuImage);
  const Json::Value& matches = JsonMember(data, "MatchParkingInfo");
  if (matches.isArray()) {
    r->nMatchNum = static_cast<int32_t>(tamblix::ClampCount(matches.size(), 5));
    for (int32_t i = 0; i < r->nMatchNum; ++i) {
      const Json::Value& e = tamblix::JsonItem(matches, static_cast<unsigned>(i));
      Text(e, "ParkingNo", r->stuMatches[i].szParkingNo);
      Text(e, "PlateNum", r->stuMatches[i].szPlateNum);
      r->stuMatches[i].nSimilarity = UInt(JsonMember(e, "Similarity"));
    }
  }
  AllParkingNumbers(data, r);
  return true;
}

bool ParseTrafficParkingSpaceOverLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO* r,
                                          EventGroupInfo* group) {
  if (r == nullptr) return false;
  // The record's group copy is the frame's, taken before these keys.
  if (group != nullptr) ReadGroupKeys(data, group, true);
  IntIfPresent(data, "Lane", r->nLane);
  PlateVehicles(data, r, kShortPlateBound);
  IntIfPresent(data, "Sequence", r->nSequence);
  return true;
}

bool ParseTrafficNonMotorInMotorRouteInfo(const Json::Value& data,
                                          DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO* r, EventGroupInfo* group,
                                          const EventCommonHeader* header, const EventTransferInfo* transfer,
                                          const EventImageSize* resolution, const uint32_t* snapFlags,
                                          EventAction action) {
  if (r == nullptr) return false;
  if (group != nullptr) ReadGroupKeys(data, group, true);
  // The record arrives zeroed from the allocator.
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    CopyName(r->szName, header);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  r->bEventAction = action;
  if (group != nullptr) r->stuGroupInfo = *group;
  PlateVehicles(data, r, kShortPlateBound);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  if (transfer != nullptr) CopyText(r->szRecordFile, transfer->szRecordFile);
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Sequence", r->nSequence);
  CommInfoIfPresent(data, &r->stuCommInfo);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) {
    r->bNonMotor = 1;
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  }
  return true;
}

namespace {

template <typename R>
void SpeedHead(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
               const EventAction* action) {
  if (header != nullptr) r->stuHead = *header;
  GroupKeysIntoRecord(data, r, group);
  IntIfPresent(data, "Lane", r->nLane);
  PlateVehicles(data, r, kLongPlateBound);
  IntIfPresent(data, "Speed", r->nSpeed);
  const Json::Value& limits = JsonMember(data, "SpeedLimit");
  if (ElementCount(limits) >= 2 && limits.isArray()) {
    r->nSpeedUpperLimit = Int(tamblix::JsonItem(limits, 1));
    r->nSpeedLowerLimit = Int(tamblix::JsonItem(limits, 0));
  }
  IntIfPresent(data, "Sequence", r->nSequence);
  if (action != nullptr) r->bEventAction = *action;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
}

}  // namespace

bool ParseTrafficOverSpeedInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_OVER_SPEED_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventTransferInfo* transfer,
                               const EventAction* action, uint32_t snapFlags) {
  if (r == nullptr) return false;
  SpeedHead(data, r, group, header, action);
  r->dwSnapFlags = snapFlags;
  IntIfPresent(data, "SpeedingPercentage", r->nSpeedingPercentage);
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  return true;
}

bool ParseTrafficUnderSpeedInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO* r,
                                EventGroupInfo* group, const EventCommonHeader* header,
                                const EventTransferInfo* transfer, const EventAction* action, uint32_t snapFlags) {
  if (r == nullptr) return false;
  SpeedHead(data, r, group, header, action);
  r->dwSnapFlags = snapFlags;
  IntIfPresent(data, "UnderSpeedingPercentage", r->nUnderSpeedingPercentage);
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  return true;
}

bool ParseTrafficOverYellowLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_OVER_YELLOW_LINE_INFO* r,
                                    const EventTransferInfo* transfer) {
  if (r == nullptr) return false;
  PlateVehicles(data, r, kLongPlateBound);
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Speed", r->nSpeed);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  RegionByPosition(data, r);
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  return true;
}

bool ParseTrafficRetrogradeInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_RETROGRADE_INFO* r, EventGroupInfo* group,
                                const EventCommonHeader* header) {
  if (r == nullptr) return false;
  if (header != nullptr) r->stuHead = *header;
  UIntIfPresent(data, "RuleID", r->stuHead.nRuleID);
  GroupKeysIntoRecord(data, r, group);
  IntIfPresent(data, "Lane", r->nLane);
  PlateVehicles(data, r, kLongPlateBound);
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "Speed", r->nSpeed);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  RegionByPosition(data, r);
  CommInfoIfPresent(data, &r->stuCommInfo);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) {
    r->bNonMotor = 1;
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  }
  return true;
}

namespace {

void ReleaseParking(DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO* r) {
  ReleaseCarRecord(r);
  tamblix::FreeAndClear(r->pstuImageInfo);
}

}  // namespace

TAMBLIX_EVENT_RELEASE(RunYellowLight, 295, DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(ParkingSpaceParking, 299, DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO, ReleaseParking);
TAMBLIX_EVENT_RELEASE(ParkingSpaceNoParking, 300, DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(ParkingSpaceOverLine, 308, DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(NonMotorInMotorRoute, 28, DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(OverSpeed, 262, DEV_EVENT_TRAFFIC_OVER_SPEED_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(UnderSpeed, 263, DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(OverYellowLine, 267, DEV_EVENT_TRAFFIC_OVER_YELLOW_LINE_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(Retrograde, 258, DEV_EVENT_TRAFFIC_RETROGRADE_INFO, ReleaseCarRecord);
