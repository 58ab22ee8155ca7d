#include "protocol/events/TrafficPlateEvents.h"

#include <cstring>

#include "protocol/PointArrays.h"
#include "protocol/SmallEnums.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using namespace traffic_kit;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// The parts the three non-motor offence records share, in their order.
template <typename R>
void NonMotorOffenceHead(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                         const EventImageSize* resolution, const uint32_t* snapFlags, const EventAction* action) {
  CopyHeadB(header, action, r);
  if (group != nullptr) {
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  if (resolution != nullptr) r->stuResolution = *resolution;
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
}

bool NonMotorOverload(const Json::Value& data, DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO* r, EventGroupInfo* group,
                      const EventCommonHeader* header, const EventTransferInfo* transfer,
                      const EventImageSize* resolution, const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return false;
  NonMotorOffenceHead(data, r, group, header, resolution, snapFlags, action);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = Int(JsonMember(data, "Sequence"));
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  CarIfPresent(data, &r->stuTrafficCar);
  return true;
}

}  // namespace

bool ParseTrafficNonMotorOverloadInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventTransferInfo* transfer, const EventImageSize* resolution,
                                      const uint32_t* snapFlags, const EventAction* action) {
  return NonMotorOverload(data, r, group, header, transfer, resolution, snapFlags, action);
}

bool ParseTrafficNonMotorWithoutSafehatInfo(const Json::Value& data,
                                            DEV_EVENT_TRAFFIC_NON_MOTOR_WITHOUT_SAFEHAT_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventTransferInfo* transfer, const EventImageSize* resolution,
                                            const uint32_t* snapFlags, const EventAction* action) {
  return NonMotorOverload(data, r, group, header, transfer, resolution, snapFlags, action);
}

bool ParseTrafficNonMotorHoldUmbrellaInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NON_MOTOR_HOLD_UMBRELLA_INFO* r,
                                          EventGroupInfo* group, const EventCommonHeader* header,
                                          const EventTransferInfo* transfer, const EventImageSize* resolution,
                                          const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return false;
  NonMotorOffenceHead(data, r, group, header, resolution, snapFlags, action);
  ParseEventObject(JsonMember(data, "Object"), &r->stuObject);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = Int(JsonMember(data, "Sequence"));
  ParseTrafficCarInfo(JsonMember(data, "CommInfo"), &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  CarIfPresent(data, &r->stuTrafficCar);
  return true;
}

bool ParseTrafficNonMotorRunRedLightInfo(const Json::Value& data,
                                         DEV_EVENT_TRAFFIC_NON_MOTOR_RUN_RED_LIGHT_INFO* r, EventGroupInfo* group,
                                         const EventImageSize* resolution, const EventCommonHeader* header,
                                         const EventAction* action) {
  if (r == nullptr) return false;
  CopyHeadB(header, action, r);
  r->nSequence = Int(JsonMember(data, "Sequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  ParseNonMotorObject(JsonMember(data, "NonMotor"), &r->stuNonMotor);
  ParseTrafficCarInfo(JsonMember(data, "CommInfo"), &r->stuCommInfo);
  if (group != nullptr) {
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  if (resolution != nullptr) r->stuResolution = *resolution;
  return true;
}

void ParseTrafficMotorcycleForbidInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_MOTORCYCLE_FORBID_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventAction* action) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  Text(data, "Name", r->szName);
  IntIfPresent(data, "GroupID", r->nGroupID);
  IntIfPresent(data, "CountInGroup", r->nCountInGroup);
  IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  UIntIfPresent(data, "EventID", r->nEventID);
  RealIfPresent(data, "PTS", r->PTS);
  UIntIfPresent(data, "UTCMS", r->nUTCMS);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  if (group != nullptr) r->stuGroupInfo = *group;
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) {
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
    r->bNonMotor = 1;
  }
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Sequence", r->nSequence);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
}

void ParseTrafficVehicleDriveOnLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO* r,
                                        const EventCommonHeader* header, const uint32_t*,
                                        const EventAction* action) {
  if (r == nullptr) return;
  Text(data, "Name", r->szName);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    if (Has(data, "UTC")) r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  IntIfPresent(data, "GroupID", r->nGroupID);
  IntIfPresent(data, "CountInGroup", r->nCountInGroup);
  IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  RealIfPresent(data, "PTS", r->PTS);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  ObjectIfPresent(data, "Object", &r->stuObject);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  UIntIfPresent(data, "EventID", r->nEventID);
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = Int(JsonMember(data, "Sequence"));
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
}

bool ParseTrafficManualParkingSpaceSnapInfo(const Json::Value& data,
                                            DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventAction*) {
  if (r == nullptr) return false;
  if (header != nullptr) CopyHeaderFields(header, r->stuHead);
  if (group != nullptr) r->stuGroupInfo = *group;
  const Json::Value& car = JsonMember(data, "TrafficCar");
  if (Present(car)) {
    ParseTrafficCar(car, &r->stuTrafficCar);
    // The car's group keys mark this record only, not the reply's group.
    IntIfPresent(car, "CountInGroup", r->stuGroupInfo.nCountInGroup);
    IntIfPresent(car, "IndexInGroup", r->stuGroupInfo.nIndexInGroup);
    UIntIfPresent(car, "GroupID", r->stuGroupInfo.nGroupID);
  }
  Text(data, "SerialNo", r->szSerialNo);
  const Json::Value& parkings = JsonMember(data, "ParkingInfo");
  if (parkings.isArray() && parkings.size() > 0) {
    r->nParkingNum = static_cast<int32_t>(tamblix::ClampCount(parkings.size(), 32));
    for (int32_t i = 0; i < r->nParkingNum; ++i)
      ParseManualParkingSpaceEntry(tamblix::JsonItem(parkings, static_cast<unsigned>(i)), &r->stuParkings[i]);
  }
  return true;
}

bool ParseParkingFeatureArea(const Json::Value& parkingInfo, ParkingFeatureArea* area) {
  if (area == nullptr) return true;
  const Json::Value& points = JsonMember(parkingInfo, "FeaturePicArea");
  area->nPointNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(points), 16));
  for (int32_t i = 0; i < area->nPointNum; ++i)
    ParsePoint16(ElementAt(points, static_cast<unsigned>(i)), &area->stuPoints[i]);
  return true;
}

void ParseManualParkingSpaceEntry(const Json::Value& entry, ManualParkingSpaceEntry* r) {
  if (r == nullptr) return;
  r->nStatus = Int(JsonMember(entry, "Status"));
  Text(entry, "PlateNumber", r->szPlateNumber);
  Text(entry, "ParkingNo", r->szParkingNo);
}

void ParsePlateObject(const Json::Value& plate, PlateObject* r) {
  if (r == nullptr) return;
  r->nObjectID = UInt(JsonMember(plate, "ObjectID"));
  r->nRelativeID = UInt(JsonMember(plate, "RelativeID"));
  const Json::Value& image = JsonMember(plate, "Image");
  r->nImageOffset = UInt(JsonMember(image, "Offset"));
  r->nImageLength = UInt(JsonMember(image, "Length"));
  int category = 0;
  ParsePlateType(JsonMember(plate, "Category"), &category);
  r->emCategory = category;
  int color = 0;
  ParsePlateColor(JsonMember(plate, "Color"), &color);
  r->emColor = color;
  r->nConfidence = UInt(JsonMember(plate, "Confidence"));
  Text(plate, "Country", r->szCountry);
  Text(plate, "Text", r->szText);
}

namespace {

void ReleaseOverload(DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO* r) {
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseTrafficCar(&r->stuTrafficCar);
}
void ReleaseUmbrella(DEV_EVENT_TRAFFIC_NON_MOTOR_HOLD_UMBRELLA_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseTrafficCar(&r->stuTrafficCar);
}
// Its CommInfo holds a driver array too, though no release was listed for it.
void ReleaseRunRedLight(DEV_EVENT_TRAFFIC_NON_MOTOR_RUN_RED_LIGHT_INFO* r) { ReleaseTrafficCommInfo(&r->stuCommInfo); }
void ReleaseManualSnap(DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO* r) { ReleaseTrafficCar(&r->stuTrafficCar); }

}  // namespace

TAMBLIX_EVENT_RELEASE(NonMotorOverload, 587, DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO, ReleaseOverload);
TAMBLIX_EVENT_RELEASE(NonMotorWithoutSafehat, 588, DEV_EVENT_TRAFFIC_NON_MOTOR_WITHOUT_SAFEHAT_INFO, ReleaseOverload);
TAMBLIX_EVENT_RELEASE(NonMotorHoldUmbrella, 596, DEV_EVENT_TRAFFIC_NON_MOTOR_HOLD_UMBRELLA_INFO, ReleaseUmbrella);
TAMBLIX_EVENT_RELEASE(NonMotorRunRedLight, 784, DEV_EVENT_TRAFFIC_NON_MOTOR_RUN_RED_LIGHT_INFO, ReleaseRunRedLight);
TAMBLIX_EVENT_RELEASE(MotorcycleForbid, 868, DEV_EVENT_TRAFFIC_MOTORCYCLE_FORBID_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(VehicleDriveOnLine, 872, DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(ManualParkingSpaceSnap, 838, DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO,
                      ReleaseManualSnap);
