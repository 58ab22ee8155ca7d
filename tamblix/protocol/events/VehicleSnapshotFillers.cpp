// The event list's fillers of the traffic vehicle-snapshot events: object,
// vehicle, plate block and common information of each event, with the group
// keys that most of them read into the list's group first.
#include <cmath>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/DateTimeText.h"
#include "protocol/EventAttributes.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/VehicleSnapshotEvents.h"

using namespace evk;

namespace {

uint8_t Repeat(const EventFrameValues& v) {
  return v.transfer == nullptr ? 0 : static_cast<uint8_t>(v.transfer->nRepeat);
}

void CarIfPresent(const Json::Value& d, TrafficCar* car) {
  const Json::Value& c = JsonMember(d, "TrafficCar");
  if (Present(c)) ParseTrafficCar(c, car);
}
void CommInfoIfPresent(const Json::Value& d, TrafficCommInfo* info) {
  const Json::Value& c = JsonMember(d, "CommInfo");
  if (Present(c)) ParseTrafficCarInfo(c, info);
}
void Gps(const Json::Value& d, GpsInfo* gps) { ParseGpsInfo(JsonMember(JsonMember(d, "Custom"), "GPS"), gps); }

// Records A and B: header, group (keys read when present), the reads in the
// given order, then the entry's picture values.
template <typename R>
R* SnapshotHead(const EventFrameValues& v, bool carFirst) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return nullptr;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  ReadGroupKeys(d, v.group, true);
  r->stuGroupInfo = *v.group;
  if (carFirst) CarIfPresent(d, &r->stuTrafficCar);
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  if (!carFirst) CarIfPresent(d, &r->stuTrafficCar);
  IntIfPresent(d, "Lane", r->nLane);
  IntIfPresent(d, "Sequence", r->nSequence);
  r->bEventAction = v.action;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->stuResolution = v.size;
  return r;
}

bool FillTurnLeftAfterStraight(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = SnapshotHead<DEV_EVENT_TRAFFIC_TURN_LEFT_AFTER_STRAIGHT_INFO>(v, true);
  if (r == nullptr) return false;
  CommInfoIfPresent(*v.data, &r->stuCommInfo);
  Gps(*v.data, &r->stuGPS);
  return AppendEventRecord(reply, entry, r);
}
bool FillBigBend(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = SnapshotHead<DEV_EVENT_TRAFFIC_BIG_BEND_SMALL_TURN_INFO>(v, true);
  if (r == nullptr) return false;
  CommInfoIfPresent(*v.data, &r->stuCommInfo);
  return AppendEventRecord(reply, entry, r);
}
bool FillQueueJump(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = SnapshotHead<DEV_EVENT_TRAFFIC_QUEUE_JUMP_INFO>(v, true);
  if (r == nullptr) return false;
  CommInfoIfPresent(*v.data, &r->stuCommInfo);
  r->nEventType = UInt(JsonMember(*v.data, "EventType"));
  return AppendEventRecord(reply, entry, r);
}
// Record B reads every group key (absent ones 0).
template <typename R>
bool FillTurnRightAfter(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  ReadGroupKeys(*v.data, v.group, false);
  auto* r = SnapshotHead<R>(v, false);
  if (r == nullptr) return false;
  CommInfoIfPresent(*v.data, &r->stuCommInfo);
  return AppendEventRecord(reply, entry, r);
}

bool FillHighBeam(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_HIGH_BEAM_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  r->dPTS = v.header.PTS;
  r->nEventID = v.header.nEventID;
  r->UTC = v.header.UTC;
  ReadGroupKeys(d, v.group, false);
  r->stuGroupInfo = *v.group;
  r->byRepeat = Repeat(v);
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  r->nLane = Int(JsonMember(d, "Lane"));
  r->nSequence = Int(JsonMember(d, "Sequence"));
  CarIfPresent(d, &r->stuTrafficCar);
  r->dwSnapFlags = v.snapFlags;
  r->stuResolution = v.size;
  CommInfoIfPresent(d, &r->stuCommInfo);
  return AppendEventRecord(reply, entry, r);
}

template <typename T>
void IntIfIntegral(const Json::Value& d, const char* name, T& field) {
  const Json::Value& value = JsonMember(d, name);
  if (IsIntegral(value)) field = static_cast<T>(Int(value));
}

bool FillTruckForbid(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_TRUCKFORBID_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  std::memcpy(r->szName, v.header.szName, sizeof r->szName);
  IntIfIntegral(d, "GroupID", r->nGroupID);
  IntIfIntegral(d, "CountInGroup", r->nCountInGroup);
  IntIfIntegral(d, "IndexInGroup", r->nIndexInGroup);
  v.group->nGroupID = static_cast<uint32_t>(r->nGroupID);
  v.group->nCountInGroup = static_cast<uint8_t>(r->nCountInGroup);
  v.group->nIndexInGroup = static_cast<uint8_t>(r->nIndexInGroup);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  UIntIfPresent(d, "UTCMS", r->nUTCMS);
  r->nEventID = v.header.nEventID;
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  IntIfIntegral(d, "Lane", r->nLane);
  IntIfIntegral(d, "Sequence", r->nSequence);
  CarIfPresent(d, &r->stuTrafficCar);
  CommInfoIfPresent(d, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  r->stuGroupInfo = *v.group;
  r->dwSnapFlags = v.snapFlags;
  r->stuResolution = v.size;
  return AppendEventRecord(reply, entry, r);
}

// Record C: object, vehicle, lane, sequence, every group key, plate block,
// common information.
template <typename R>
R* SnapshotC(const EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<R>();
  if (r == nullptr) return nullptr;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  std::memcpy(r->szName, v.header.szName, sizeof r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  IntIfIntegral(d, "Lane", r->nLane);
  IntIfIntegral(d, "Sequence", r->nSequence);
  ReadGroupKeys(d, v.group, false);
  r->stuGroupInfo = *v.group;
  CarIfPresent(d, &r->stuTrafficCar);
  CommInfoIfPresent(d, &r->stuCommInfo);
  return r;
}

bool FillCarDistanceShort(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = SnapshotC<DEV_EVENT_TRAFFIC_CAR_DISTANCE_SHORT_INFO>(v);
  if (r == nullptr) return false;
  const Json::Value& type = JsonMember(*v.data, "EventType");
  if (Present(type)) {
    uint32_t bits = UInt(type);
    r->bEventTypeBit0 = static_cast<int32_t>(bits & 1u);
    r->bEventTypeBit1 = static_cast<int32_t>((bits >> 1) & 1u);
  }
  return AppendEventRecord(reply, entry, r);
}
bool FillWaitingArea(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = SnapshotC<DEV_EVENT_TRAFFIC_WAITING_AREA_INFO>(v);
  if (r == nullptr) return false;
  return AppendEventRecord(reply, entry, r);
}

bool FillSuspiciousCar(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_VEHICLE_SUSPICIOUS_CAR_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  ReadGroupKeys(d, v.group, false);
  r->stuGroupInfo = *v.group;
  ParseEventObject(JsonMember(d, "Object"), &r->stuObject);
  ParseEventObject(JsonMember(d, "Vehicle"), &r->stuVehicle);
  r->nSequence = Int(JsonMember(d, "Sequence"));
  r->bEventAction = v.action;
  r->byRepeat = Repeat(v);
  r->dwSnapFlags = v.snapFlags;
  r->stuResolution = v.size;
  Gps(d, &r->stuGPS);
  return AppendEventRecord(reply, entry, r);
}

bool FillPedestrianJunction(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_PEDESTRIAN_JUNCTION_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  ReadGroupKeys(d, v.group, true);
  r->nGroupID = static_cast<int32_t>(v.group->nGroupID);
  r->nCountInGroup = v.group->nCountInGroup;
  r->nIndexInGroup = v.group->nIndexInGroup;
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  IntIfIntegral(d, "UTCMS", r->nUTCMS);
  r->nEventID = v.header.nEventID;
  r->stuGroupInfo = *v.group;
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  IntIfIntegral(d, "Lane", r->nLane);
  IntIfIntegral(d, "Sequence", r->nSequence);
  const Json::Value& nonMotor = JsonMember(d, "NonMotor");
  if (Present(nonMotor)) {
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
    r->bNonMotor = 1;
  }
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  return AppendEventRecord(reply, entry, r);
}

bool FillTrafficBan(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_BAN_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  aek::CopyName(r->szName, &v.header);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  const Json::Value& trigger = JsonMember(d, "TriggerType");
  r->nTriggerType = Present(trigger) && UInt(trigger) < 3 ? static_cast<int32_t>(UInt(trigger)) : -1;
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  r->nMark = Int(JsonMember(d, "Mark"));
  r->nSource = Int(JsonMember(d, "Source"));
  r->nFrameSequence = Int(JsonMember(d, "FrameSequence"));
  r->nLane = Int(JsonMember(d, "Lane"));
  r->nSequence = Int(JsonMember(d, "Sequence"));
  r->stuStartParking = UtcSecondsToTime(UInt(JsonMember(d, "StartParking")));
  r->nAlarmInterval = Int(JsonMember(d, "AlarmInterval"));
  r->nParkingAllowedTime = Int(JsonMember(d, "ParkingAllowedTime"));
  CarIfPresent(d, &r->stuTrafficCar);
  ReadGroupKeys(d, v.group, false);
  r->stuGroupInfo = *v.group;
  const Json::Value& preAlarm = JsonMember(d, "PreAlarm");
  r->nPreAlarm = Present(preAlarm) && UInt(preAlarm) < 2 ? static_cast<int32_t>(UInt(preAlarm)) : -1;
  const Json::Value& gps = JsonMember(JsonMember(d, "Custom"), "GPS");
  if (Present(gps)) {
    const Json::Value& longitude = JsonMember(gps, "Longitude");
    if (Present(longitude)) r->dLongitude = ParseGpsDegreeReal(longitude);
    const Json::Value& latitude = JsonMember(gps, "Latitude");
    if (Present(latitude)) r->dLatitude = ParseGpsDegreeReal(latitude);
    r->dAltitude = Real(JsonMember(gps, "Altitude"));
    r->dSpeed = Real(JsonMember(gps, "Speed"));
    r->dBearing = Real(JsonMember(gps, "Bearing"));
  }
  CommInfoIfPresent(d, &r->stuCommInfo);
  return AppendEventRecord(reply, entry, r);
}

bool FillEmergencyLane(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_VEHICLE_IN_EMERGENCY_LANE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Text(d, "Name", r->szName);
  double pts = std::trunc(v.header.PTS);
  r->nPTS = std::isfinite(pts) && std::fabs(pts) < 2147483648.0 ? static_cast<int32_t>(pts) : 0;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->nLane = Int(JsonMember(d, "Lane"));
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  CarIfPresent(d, &r->stuTrafficCar);
  const Json::Value& nonMotor = JsonMember(d, "NonMotor");
  if (Present(nonMotor)) ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  r->nSequence = Int(JsonMember(d, "Sequence"));
  ReadGroupKeys(d, v.group, false);
  r->stuGroupInfo = *v.group;
  CommInfoIfPresent(d, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  return AppendEventRecord(reply, entry, r);
}

bool FillOverGuideLine(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_OVER_GUIDE_LINE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  r->nAction = v.action;
  Text(d, "Name", r->szName);
  r->dPTS = v.header.PTS;
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  r->nLane = Int(JsonMember(d, "Lane"));
  aek::ObjectIfPresent(d, "Object", &r->stuObject);
  aek::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  CarIfPresent(d, &r->stuTrafficCar);
  const Json::Value& trigger = JsonMember(d, "TriggerType");
  if (Present(trigger)) r->nTriggerType = UInt(trigger) + 1u;
  r->nMark = UInt(JsonMember(d, "Mark"));
  r->nSource = UInt(JsonMember(d, "Source"));
  r->nFrameSequence = UInt(JsonMember(d, "FrameSequence"));
  r->nSequence = UInt(JsonMember(d, "Sequence"));
  r->nSpeed = UInt(JsonMember(d, "Speed"));
  ReadGroupKeys(d, v.group, false);
  r->stuGroupInfo = *v.group;
  CommInfoIfPresent(d, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  return AppendEventRecord(reply, entry, r);
}

// What the records own: objects' image paths, the plate block's texts, the
// common information's paths and drivers.
template <typename R>
void ReleaseSnapshot(R* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
}
void ReleaseSuspicious(DEV_EVENT_VEHICLE_SUSPICIOUS_CAR_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
}
void ReleasePedestrian(DEV_EVENT_PEDESTRIAN_JUNCTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
}

TAMBLIX_EVENT_FILLER(TurnLeftAfterStraight, 536, FillTurnLeftAfterStraight);
TAMBLIX_EVENT_FILLER(BigBendSmallTurn, 537, FillBigBend);
TAMBLIX_EVENT_FILLER(QueueJump, 540, FillQueueJump);
TAMBLIX_EVENT_FILLER(SuspiciousCar, 541, FillSuspiciousCar);
TAMBLIX_EVENT_FILLER(TurnRightAfterStraight, 542, FillTurnRightAfter<DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_STRAIGHT_INFO>);
TAMBLIX_EVENT_FILLER(TurnRightAfterPeople, 543, FillTurnRightAfter<DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_PEOPLE_INFO>);
TAMBLIX_EVENT_FILLER(HighBeam, 552, FillHighBeam);
TAMBLIX_EVENT_FILLER(TruckForbid, 553, FillTruckForbid);
TAMBLIX_EVENT_FILLER(CarDistanceShort, 557, FillCarDistanceShort);
TAMBLIX_EVENT_FILLER(PedestrianJunction, 560, FillPedestrianJunction);
TAMBLIX_EVENT_FILLER(WaitingArea, 564, FillWaitingArea);
TAMBLIX_EVENT_FILLER(TrafficBan, 565, FillTrafficBan);
TAMBLIX_EVENT_FILLER(EmergencyLane, 785, FillEmergencyLane);
TAMBLIX_EVENT_FILLER(OverGuideLine, 793, FillOverGuideLine);

TAMBLIX_EVENT_RELEASE(TurnLeftAfterStraight, 536, DEV_EVENT_TRAFFIC_TURN_LEFT_AFTER_STRAIGHT_INFO,
                      ReleaseSnapshot<DEV_EVENT_TRAFFIC_TURN_LEFT_AFTER_STRAIGHT_INFO>);
TAMBLIX_EVENT_RELEASE(BigBendSmallTurn, 537, DEV_EVENT_TRAFFIC_BIG_BEND_SMALL_TURN_INFO,
                      ReleaseSnapshot<DEV_EVENT_TRAFFIC_BIG_BEND_SMALL_TURN_INFO>);
TAMBLIX_EVENT_RELEASE(QueueJump, 540, DEV_EVENT_TRAFFIC_QUEUE_JUMP_INFO, ReleaseSnapshot<DEV_EVENT_TRAFFIC_QUEUE_JUMP_INFO>);
TAMBLIX_EVENT_RELEASE(SuspiciousCar, 541, DEV_EVENT_VEHICLE_SUSPICIOUS_CAR_INFO, ReleaseSuspicious);
TAMBLIX_EVENT_RELEASE(TurnRightAfterStraight, 542, DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_STRAIGHT_INFO,
                      ReleaseSnapshot<DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_STRAIGHT_INFO>);
TAMBLIX_EVENT_RELEASE(TurnRightAfterPeople, 543, DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_STRAIGHT_INFO,
                      ReleaseSnapshot<DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_STRAIGHT_INFO>);
TAMBLIX_EVENT_RELEASE(HighBeam, 552, DEV_EVENT_TRAFFIC_HIGH_BEAM_INFO, ReleaseSnapshot<DEV_EVENT_TRAFFIC_HIGH_BEAM_INFO>);
TAMBLIX_EVENT_RELEASE(TruckForbid, 553, DEV_EVENT_TRAFFIC_TRUCKFORBID_INFO, ReleaseSnapshot<DEV_EVENT_TRAFFIC_TRUCKFORBID_INFO>);
TAMBLIX_EVENT_RELEASE(CarDistanceShort, 557, DEV_EVENT_TRAFFIC_CAR_DISTANCE_SHORT_INFO,
                      ReleaseSnapshot<DEV_EVENT_TRAFFIC_CAR_DISTANCE_SHORT_INFO>);
TAMBLIX_EVENT_RELEASE(PedestrianJunction, 560, DEV_EVENT_PEDESTRIAN_JUNCTION_INFO, ReleasePedestrian);
TAMBLIX_EVENT_RELEASE(WaitingArea, 564, DEV_EVENT_TRAFFIC_WAITING_AREA_INFO, ReleaseSnapshot<DEV_EVENT_TRAFFIC_WAITING_AREA_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficBan, 565, DEV_EVENT_TRAFFIC_BAN_INFO, ReleaseSnapshot<DEV_EVENT_TRAFFIC_BAN_INFO>);
TAMBLIX_EVENT_RELEASE(EmergencyLane, 785, DEV_EVENT_TRAFFIC_VEHICLE_IN_EMERGENCY_LANE_INFO,
                      ReleaseSnapshot<DEV_EVENT_TRAFFIC_VEHICLE_IN_EMERGENCY_LANE_INFO>);
TAMBLIX_EVENT_RELEASE(OverGuideLine, 793, DEV_EVENT_TRAFFIC_OVER_GUIDE_LINE_INFO, ReleaseSnapshot<DEV_EVENT_TRAFFIC_OVER_GUIDE_LINE_INFO>);

}  // namespace
