#include "protocol/events/TrafficStandaloneEvents.h"

#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;

namespace {

// The car texts that these records keep, read through a temporary vehicle
// record (its own buffers are freed again). A failed allocation copies none.
struct CarTexts {
  char* machineName;
  size_t machineNameSize;
  char* roadwayNo;
  size_t roadwayNoSize;
  char* plateNumber = nullptr;
  size_t plateNumberSize = 0;
  char* category = nullptr;
  size_t categorySize = 0;
};

void CopyCarTexts(const Json::Value& data, const CarTexts& out) {
  const Json::Value& car = JsonMember(data, "TrafficCar");
  if (!Present(car)) return;
  TrafficCar* temp = tamblix::AllocRecord<TrafficCar>();
  if (temp == nullptr) return;
  ParseTrafficCar(car, temp);
  CopyText(out.machineName, out.machineNameSize, temp->machineName);
  CopyText(out.roadwayNo, out.roadwayNoSize, temp->roadwayNo);
  if (out.plateNumber != nullptr) CopyText(out.plateNumber, out.plateNumberSize, temp->plateNumber);
  if (out.category != nullptr) CopyText(out.category, out.categorySize, temp->category);
  ReleaseEventBuffers(temp);
  tamblix::FreeBlock(temp);
}

template <typename R>
void HeaderWithDataName(const Json::Value& data, R* r, const EventCommonHeader* header) {
  if (header != nullptr) {
    r->stuHead.nChannelID = header->nChannelID;
    r->stuHead.PTS = header->PTS;
    r->stuHead.UTC = header->UTC;
    r->stuHead.nEventID = header->nEventID;
  }
  Text(data, "Name", r->stuHead.szName);
}

}  // namespace

bool ParseTrafficAccidentInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ACCIDENT_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return false;
  HeaderWithDataName(data, r, header);
  const Json::Value& objects = JsonMember(data, "Objects");
  if (Present(objects)) r->nObjectNum = aek::ParseObjects(objects, r->stuObjects, 16);
  if (group != nullptr) {
    ReadGroupKeys(data, group, true);
    r->stuGroupInfo = *group;
  }
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  r->byRepeat = 0;
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  CopyCarTexts(data, CarTexts{r->szMachineName, sizeof r->szMachineName, r->szRoadwayNo, sizeof r->szRoadwayNo,
                              r->szPlateNumber, sizeof r->szPlateNumber, r->szCategory, sizeof r->szCategory});
  r->nLane = Int(JsonMember(data, "Lane"));
  return true;
}

bool ParseTrafficBackingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_BACKING_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventImageSize* size, const uint32_t* snapFlags,
                             const EventAction* action) {
  if (r == nullptr) return false;
  HeaderWithDataName(data, r, header);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  aek::ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  if (group != nullptr) {
    ReadGroupKeys(data, group, true);
    r->stuGroupInfo = *group;
  }
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  r->nSpeed = UInt(JsonMember(data, "Speed"));
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  r->byRepeat = 0;
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  traffic_kit::CarIfPresent(data, &r->stuTrafficCar);
  if (size != nullptr) r->stuResolution = *size;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& gps = JsonMember(JsonMember(data, "Custom"), "GPS");
  if (Present(gps)) ParseGpsInfo(gps, &r->stuGPS);
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

bool ParseTrafficCrossLaneInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CROSS_LANE_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventAction* action,
                               const uint32_t* snapFlags) {
  if (r == nullptr) return false;
  if (group != nullptr) ReadGroupKeys(data, group, true);
  if (header != nullptr) r->stuHead = *header;
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  aek::ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  IntIfPresent(data, "Lane", r->nLane);
  if (group != nullptr) r->stuGroupInfo = *group;
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  IntIfPresent(data, "Speed", r->nSpeed);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  traffic_kit::CarIfPresent(data, &r->stuTrafficCar);
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

bool ParseTrafficJamInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_JAM_INFO* r, EventGroupInfo* group,
                         const EventCommonHeader* header, const EventAction* action, const uint32_t* snapFlags) {
  if (r == nullptr) return false;
  if (group != nullptr) ReadGroupKeys(data, group, true);
  if (header != nullptr) r->stuHead = *header;
  IntIfPresent(data, "Lane", r->nLane);
  if (group != nullptr) r->stuGroupInfo = *group;
  r->bEventAction = static_cast<EventAction>(aek::ActionOf(action));
  IntIfPresent(data, "JamLenght", r->byJamLength);
  const Json::Value& start = JsonMember(data, "StartJaming");
  if (Present(start)) r->stuStartJamingTime = UtcSecondsToTimeEx(tamblix::LenientSeconds(start));
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "AlarmInterval", r->nAlarmInterval);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  IntIfPresent(data, "JamRealLength", r->nJamRealLength);
  const Json::Value& extension = JsonMember(data, "Extension");
  if (Present(extension)) ParseEventLongId(extension, r->szEventLongID);
  const Json::Value& car = JsonMember(data, "TrafficCar");
  if (Present(car)) {
    ParseTrafficCar(car, &r->stuTrafficCar);
    // The car's own group keys go into the record's group copy only.
    r->stuGroupInfo.nCountInGroup = static_cast<uint8_t>(Int(JsonMember(car, "CountInGroup")));
    r->stuGroupInfo.nIndexInGroup = static_cast<uint8_t>(Int(JsonMember(car, "IndexInGroup")));
    r->stuGroupInfo.nGroupID = UInt(JsonMember(car, "GroupID"));
  }
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

bool ParseTrafficPedestrainInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO* r) {
  if (r == nullptr) return false;
  IntIfPresent(data, "Lane", r->nLane);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  CopyCarTexts(data, CarTexts{r->szMachineName, sizeof r->szMachineName, r->szRoadwayNo, sizeof r->szRoadwayNo});
  const Json::Value& vehicle = JsonMember(data, "Vehicle");
  if (Present(vehicle)) ParseCategory(vehicle, r->szVehicleCategory);
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

bool ParseTrafficThrowInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_THROW_INFO* r) {
  if (r == nullptr) return false;
  IntIfPresent(data, "Lane", r->nLane);
  aek::ObjectIfPresent(data, "Object", &r->stuObject);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  CopyCarTexts(data, CarTexts{r->szMachineName, sizeof r->szMachineName, r->szRoadwayNo, sizeof r->szRoadwayNo,
                              r->szPlateNumber, sizeof r->szPlateNumber, r->szCategory, sizeof r->szCategory});
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  traffic_kit::CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

namespace {

void ReleaseAccident(DEV_EVENT_TRAFFIC_ACCIDENT_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 16); }
template <typename R>
void ReleaseWithCar(R* r) {
  traffic_kit::ReleaseCarRecord(r);
}
void ReleaseJam(DEV_EVENT_TRAFFIC_JAM_INFO* r) {
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
}
template <typename R>
void ReleasePedestrian(R* r) {
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseEventObject(&r->stuObject);
}

}  // namespace

TAMBLIX_EVENT_RELEASE(TrafficAccident, 0x16, DEV_EVENT_TRAFFIC_ACCIDENT_INFO, ReleaseAccident);
TAMBLIX_EVENT_RELEASE(TrafficBacking, 0x125, DEV_EVENT_TRAFFIC_BACKING_INFO,
                      ReleaseWithCar<DEV_EVENT_TRAFFIC_BACKING_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficCrossLane, 0x10a, DEV_EVENT_TRAFFIC_CROSS_LANE_INFO,
                      ReleaseWithCar<DEV_EVENT_TRAFFIC_CROSS_LANE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficJam, 0x1b, DEV_EVENT_TRAFFIC_JAM_INFO, ReleaseJam);
TAMBLIX_EVENT_RELEASE(TrafficPedestrain, 0x12d, DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO,
                      ReleasePedestrian<DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficThrow, 0x12e, DEV_EVENT_TRAFFIC_THROW_INFO, ReleasePedestrian<DEV_EVENT_TRAFFIC_THROW_INFO>);
