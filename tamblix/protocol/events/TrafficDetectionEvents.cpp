/*
 * Parses the JSON of traffic detection, fault and road events into caller-supplied records and
 * registers how those records are released. Each parser refuses a null record by returning false;
 * otherwise it fills the shared head through a helper, adds the fields of its own event and
 * returns true. Missing optional parts do not make it fail. Nested parts such as the comm info,
 * the objects and the traffic car can own heap memory, so the registrations at the end tie an
 * event code to a release function matching what its parser fills.
 */
#include "protocol/events/TrafficDetectionEvents.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using namespace traffic_kit;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// Common start of the detection events that carry a rule ID, a group and an "Object". It writes
// through the TrafficDetectHead pointer, so a record used with it must convert to that type. It
// does not check r; the callers do that first.
void DetectHead(const Json::Value& data, TrafficDetectHead* r, EventGroupInfo* group,
                const EventCommonHeader* header, const EventAction* action) {
  HeadWithDataName(data, r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  SharedGroupAlways(data, r, group);
  ObjectIfPresent(data, "Object", &r->stuObject);
}

// Whole parser for two events and the first part of a third. R needs the members stuVehicle,
// nTriggerType and stuCommInfo on top of the common head. The objects and comm info filled here
// are what ReleaseDetection frees.
template <typename R>
bool VehicleDetection(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                      const EventAction* action) {
  if (r == nullptr) return false;
  DetectHead(data, r, group, header, action);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  r->nTriggerType = Trig3(data);
  CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

// Shorter than DetectHead: the non-motor violation events have no "Object" read into them, and the
// rule ID is left to the parser that wants it.
void NonMotorHead(const Json::Value& data, TrafficNonMotorHead* r, EventGroupInfo* group,
                  const EventCommonHeader* header, const EventAction* action) {
  HeadWithDataName(data, r, header, action);
  SharedGroupAlways(data, r, group);
}

}  // namespace

// The event adds no field of its own, so the shared template does all the work, including the null
// check.
bool ParseTrafficSpecialVehicleDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO* r,
                                          EventGroupInfo* group, const EventCommonHeader* header,
                                          const EventAction* action) {
  return VehicleDetection(data, r, group, header, action);
}

bool ParseTrafficBoardDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_BOARD_DETECT_INFO* r,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action) {
  return VehicleDetection(data, r, group, header, action);
}

bool ParseTrafficVehicleCleanlinessDetectInfo(const Json::Value& data,
                                              DEV_EVENT_TRAFFIC_VEHICLE_CLEANLINESS_DETECT_INFO* r,
                                              EventGroupInfo* group, const EventCommonHeader* header,
                                              const EventAction* action) {
  // The shared part also checks r for null, so its result has to be tested before r is used below.
  if (!VehicleDetection(data, r, group, header, action)) return false;
  r->nCleanValue = Int(JsonMember(data, "CleanValue"));
  return true;
}

// Spelled out instead of using VehicleDetection because no "CommInfo" is read for this event.
// ReleaseSpeedChange accordingly frees the two objects only.
bool ParseTrafficSpeedChangeDetectionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SPEED_CHANGE_DETECTION_INFO* r,
                                          EventGroupInfo* group, const EventCommonHeader* header,
                                          const EventAction* action) {
  if (r == nullptr) return false;
  DetectHead(data, r, group, header, action);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  r->nTriggerType = Trig3(data);
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSpeedNew = Int(JsonMember(data, "SpeedNew"));
  r->nSpeedOld = Int(JsonMember(data, "SpeedOld"));
  return true;
}

// No "Vehicle" is read here; the non-motor object takes its place, with bNonMotor passed along to
// be set together with it.
bool ParseTrafficNonmotorDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NONMOTOR_DETECT_INFO* r,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action) {
  if (r == nullptr) return false;
  DetectHead(data, r, group, header, action);
  r->nTriggerType = Trig3(data);
  CommInfoIfPresent(data, &r->stuCommInfo);
  NonMotorIfPresent(data, &r->bNonMotor, &r->stuNonMotor);
  return true;
}

// Reads neither "Vehicle" nor a non-motor object, so the comm info and "Object" are the parts that
// its release function handles.
bool ParseTrafficVisibilityDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VISIBILITY_DETECT_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventAction* action) {
  if (r == nullptr) return false;
  DetectHead(data, r, group, header, action);
  r->nTriggerType = Trig3(data);
  CommInfoIfPresent(data, &r->stuCommInfo);
  r->nVisibility = Int(JsonMember(data, "Visibility"));
  return true;
}

bool ParseTrafficNonMotorRetrogradeInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NON_MOTOR_RETROGRADE_INFO* r,
                                        EventGroupInfo* group, const EventTransferInfo* transfer,
                                        const EventCommonHeader* header, const EventImageSize* resolution,
                                        const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return false;
  NonMotorHead(data, r, group, header, action);
  // The snapshot flags and the resolution come from the caller, not from the JSON. Both pointers
  // are optional, and null leaves the field as it was.
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  // Shifts the device's 0 to 2 up to 1 to 3, which leaves 0 for anything else: 2 is stored as 3,
  // while 3 and -1 are stored as 0. The sum is made in 64 bits because adding 1 to the largest int
  // would overflow.
  int64_t trigger = static_cast<int64_t>(Int(JsonMember(data, "TriggerType"))) + 1;
  r->nTriggerType = trigger >= 1 && trigger <= 3 ? static_cast<int32_t>(trigger) : 0;
  r->nMark = Int(JsonMember(data, "Mark"));
  r->nSource = Int(JsonMember(data, "Source"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSpeed = Int(JsonMember(data, "Speed"));
  r->nSequence = Seq2(data);
  CommInfoIfPresent(data, &r->stuCommInfo);
  NonMotorIfPresent(data, &r->bNonMotor, &r->stuNonMotor);
  // Runs whether or not "CommInfo" was present, so the record can own path copies in either case
  // and has to go through ReleaseComm.
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  return true;
}

// Same frame as the retrograde parser with fewer fields: rule ID, trigger type, mark, source,
// frame sequence and speed are not read for this event.
bool ParseTrafficNonMotorOverStopLineInfo(const Json::Value& data,
                                          DEV_EVENT_TRAFFIC_NON_MOTOR_OVER_STOP_LINE_INFO* r, EventGroupInfo* group,
                                          const EventTransferInfo* transfer, const EventCommonHeader* header,
                                          const EventImageSize* resolution, const uint32_t* snapFlags,
                                          const EventAction* action) {
  if (r == nullptr) return false;
  NonMotorHead(data, r, group, header, action);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = Seq2(data);
  NonMotorIfPresent(data, &r->bNonMotor, &r->stuNonMotor);
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  return true;
}

bool ParseOccupyBusLaneInfo(const Json::Value& data, DEV_EVENT_OCCUPY_BUS_LANE_INFO* r,
                            const EventCommonHeader* header, const EventTransferInfo*, const EventAction* action) {
  if (r == nullptr) return false;
  // The record arrives zeroed from the allocator; nothing to clear again.
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  ParseGpsStatus(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  CarIfPresent(data, &r->stuTrafficCar);
  const Json::Value& images = JsonMember(data, "Image");
  // An event without pictures is still a valid one: the count keeps its value from the zeroed
  // record and the parse succeeds.
  if (!Present(images)) return true;
  // The count is limited to 8 before the loop, so it bounds the writes into stuPictures: twelve
  // images are stored as the first eight.
  r->nPictureNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(images), 8));
  for (int32_t i = 0; i < r->nPictureNum; ++i) {
    const Json::Value& e = ElementAt(images, static_cast<unsigned>(i));
    r->stuPictures[i].nOffset = UInt(JsonMember(e, "Offset"));
    r->stuPictures[i].nLength = UInt(JsonMember(e, "Length"));
    // 0 is a real type here, so the fallback for a number outside 0 to 1 is -1.
    r->stuPictures[i].emType = ReadIntInRange(JsonMember(e, "Type"), 0, 1, -1);
  }
  return true;
}

// Close to ParseOccupyBusLaneInfo, but the pictures come from "ImageInfo" instead of "Image", and
// each one also has a group ID.
bool ParseFollowCarAlarmInfo(const Json::Value& data, DEV_EVENT_FOLLOW_CAR_ALARM_INFO* r,
                             const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  const Json::Value& custom = JsonMember(data, "Custom");
  if (Present(custom)) ParseGpsStatus(JsonMember(custom, "GPS"), &r->stuGPS);
  CarIfPresent(data, &r->stuTrafficCar);
  const Json::Value& images = JsonMember(data, "ImageInfo");
  // The limit of 8 again bounds the loop, and nPictureNum holds the number of entries stored, not
  // the number sent.
  r->nPictureNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(images), 8));
  for (int32_t i = 0; i < r->nPictureNum; ++i) {
    const Json::Value& e = ElementAt(images, static_cast<unsigned>(i));
    r->stuPictures[i].nGroupID = UInt(JsonMember(e, "GroupID"));
    r->stuPictures[i].emType = ReadIntInRange(JsonMember(e, "Type"), 0, 1, -1);
    r->stuPictures[i].nOffset = UInt(JsonMember(e, "Offset"));
    r->stuPictures[i].nLength = UInt(JsonMember(e, "Length"));
  }
  return true;
}

namespace {

// Head for the two fault events below, which take no group argument.
template <typename R>
void HeadB(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  HeadWithDataName(data, r, header, action);
}

// Spreads the low bits of a mask over separate flags, bit 0 first. With count 3, a mask of 5 gives
// 1, 0, 1; 13 gives the same, because bit 3 lies beyond the count. Each flag is written, so a
// clear bit overwrites an old 1.
void MaskFlags(const Json::Value& mask, int32_t* flags, int count) {
  uint32_t bits = UInt(mask);
  for (int k = 0; k < count; ++k) flags[k] = (bits >> k) & 1u ? 1 : 0;
}

}  // namespace

bool ParseTrafficLightFaultInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO* r,
                                const EventCommonHeader* header, const uint32_t*, const EventAction* action) {
  if (r == nullptr) return false;
  HeadB(data, r, header, action);
  // The position in this table and in kFaults is the row in the record: 0 straight, 1 left, 2
  // right, 3 U-turn. Both tables have to keep the same order, since one index serves both.
  static const char* const kStates[] = {"StraightLightMask", "TurnLeftLightMask", "TurnRightLightMask",
                                        "U-TurnLightMask"};
  static const char* const kFaults[] = {"StraightLightFaultType", "TurnLeftLightFaultType",
                                        "TurnRightLightFaultType", "U-TurnLightFaultType"};
  const Json::Value& states = JsonMember(data, "FaultStates");
  const Json::Value& faults = JsonMember(data, "FaultType");
  for (int g = 0; g < 4; ++g) {
    // Each light has three state flags and four fault flags. A "TurnLeftLightFaultType" of 9, for
    // example, sets bFaultTypes[1] to 1, 0, 0, 1.
    MaskFlags(JsonMember(states, kStates[g]), r->bLightStates[g], 3);
    MaskFlags(JsonMember(faults, kFaults[g]), r->bFaultTypes[g], 4);
  }
  // Known values start at 1, so 0 can stand for anything outside the range. The lane fields of the
  // next parser follow the same rule.
  r->emDetectSource = ReadIntInRange(JsonMember(data, "DetectSource"), 1, 2, 0);
  return true;
}

bool ParseTrafficLaneIndicatorFaultInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO* r,
                                        const EventCommonHeader* header, const uint32_t*,
                                        const EventAction* action) {
  if (r == nullptr) return false;
  HeadB(data, r, header, action);
  const Json::Value& lanes = JsonMember(data, "LaneIndicatorInfo");
  // At most five lanes are kept, and the loop relies on this limit to stay inside stuLanes.
  r->nLaneNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(lanes), 5));
  for (int32_t i = 0; i < r->nLaneNum; ++i) {
    const Json::Value& e = ElementAt(lanes, static_cast<unsigned>(i));
    // A direction of 5 is kept and 6 becomes 0. The three fields have different upper limits: 5, 2
    // and 4.
    r->stuLanes[i].emLightDirection = ReadIntInRange(JsonMember(e, "LightDirection"), 1, 5, 0);
    r->stuLanes[i].emLightState = ReadIntInRange(JsonMember(e, "LightState"), 1, 2, 0);
    r->stuLanes[i].emFaultType = ReadIntInRange(JsonMember(e, "FaultType"), 1, 4, 0);
  }
  return true;
}

bool ParseRoadConditionsDetectionInfo(const Json::Value& data, DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO* r,
                                      const EventCommonHeader* header, const uint32_t*, const EventAction* action) {
  if (r == nullptr) return false;
  // The head is copied field by field here instead of through HeadB, and the name and class are
  // read from the event data.
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  Text(data, "Name", r->szName);
  Text(data, "Class", r->szClass);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  // Level 0 is valid, so a number outside 0 to 6 becomes -1 rather than 0.
  r->emRoadLevel = ReadIntInRange(JsonMember(data, "RoadLevel"), 0, 6, -1);
  ParseGpsStatus(JsonMember(data, "GPS"), &r->stuGPS);
  return true;
}

namespace {

// Shared body of the four road-block and road-construction parsers. A construction record is
// passed through a road-block pointer, so its type must stay convertible to that one.
bool RoadBlock(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO* r, EventGroupInfo* group,
               const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return false;
  if (group != nullptr) {
    // The keys are read into the caller's group first and then copied, so the caller sees the
    // updated group as well. With a null group, the record's stuGroupInfo stays as it was.
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  CopyHeadB(header, action, r);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  // Only the box of "Object" is taken, not the object itself. That is why the comm info is the one
  // part ReleaseComm has to free for these events.
  ParseBoundingBox(JsonMember(JsonMember(data, "Object"), "BoundingBox"), &r->stuBoundingBox);
  r->nLane = Int(JsonMember(data, "Lane"));
  CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

}  // namespace

bool ParseTrafficRoadBlockInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const uint32_t* snapFlags,
                               const EventAction* action) {
  return RoadBlock(data, r, group, header, snapFlags, action);
}

bool ParseTrafficRoadConstructionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const uint32_t* snapFlags, const EventAction* action) {
  return RoadBlock(data, r, group, header, snapFlags, action);
}

// Gives the same result as ParseTrafficRoadBlockInfo for the same arguments, since both pass them
// unchanged to RoadBlock. A change there reaches both.
bool ParseTrafficRoadBlockAltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header, const uint32_t* snapFlags,
                                  const EventAction* action) {
  return RoadBlock(data, r, group, header, snapFlags, action);
}

// Counterpart of ParseTrafficRoadConstructionInfo, with the same body behind it.
bool ParseTrafficRoadConstructionAltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO* r,
                                         EventGroupInfo* group, const EventCommonHeader* header,
                                         const uint32_t* snapFlags, const EventAction* action) {
  return RoadBlock(data, r, group, header, snapFlags, action);
}

namespace {

// Counterpart of VehicleDetection: frees what the comm info and the two objects hold, but not the
// record r itself. The other release functions here also stop at nested parts.
template <typename R>
void ReleaseDetection(R* r) {
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
}
// For the detection records without a vehicle object, filled by the non-motor and visibility
// parsers.
template <typename R>
void ReleaseCommAndObject(R* r) {
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseEventObject(&r->stuObject);
}
void ReleaseSpeedChange(DEV_EVENT_TRAFFIC_SPEED_CHANGE_DETECTION_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
}
// For records whose comm info is the part to free, which includes the path copies made by
// AllocEventFilePaths.
template <typename R>
void ReleaseComm(R* r) {
  ReleaseTrafficCommInfo(&r->stuCommInfo);
}
// For the two events with a traffic car and no comm info, bus-lane occupation and the follow-car
// alarm.
template <typename R>
void ReleaseCar(R* r) {
  ReleaseTrafficCar(&r->stuTrafficCar);
}

}  // namespace

// Code, record type and release function have to agree with the parser of the event. If a parser
// starts to fill another part that owns memory, the function named here must free that part too.
TAMBLIX_EVENT_RELEASE(SpecialVehicleDetect, 819, DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO, ReleaseDetection);
TAMBLIX_EVENT_RELEASE(BoardDetect, 822, DEV_EVENT_TRAFFIC_BOARD_DETECT_INFO, ReleaseDetection);
TAMBLIX_EVENT_RELEASE(CleanlinessDetect, 824, DEV_EVENT_TRAFFIC_VEHICLE_CLEANLINESS_DETECT_INFO, ReleaseDetection);
TAMBLIX_EVENT_RELEASE(NonmotorDetect, 821, DEV_EVENT_TRAFFIC_NONMOTOR_DETECT_INFO, ReleaseCommAndObject);
TAMBLIX_EVENT_RELEASE(VisibilityDetect, 823, DEV_EVENT_TRAFFIC_VISIBILITY_DETECT_INFO, ReleaseCommAndObject);
TAMBLIX_EVENT_RELEASE(SpeedChange, 846, DEV_EVENT_TRAFFIC_SPEED_CHANGE_DETECTION_INFO, ReleaseSpeedChange);
TAMBLIX_EVENT_RELEASE(NonMotorRetrograde, 808, DEV_EVENT_TRAFFIC_NON_MOTOR_RETROGRADE_INFO, ReleaseComm);
TAMBLIX_EVENT_RELEASE(NonMotorOverStopLine, 809, DEV_EVENT_TRAFFIC_NON_MOTOR_OVER_STOP_LINE_INFO, ReleaseComm);
TAMBLIX_EVENT_RELEASE(OccupyBusLane, 843, DEV_EVENT_OCCUPY_BUS_LANE_INFO, ReleaseCar);
TAMBLIX_EVENT_RELEASE(FollowCarAlarm, 847, DEV_EVENT_FOLLOW_CAR_ALARM_INFO, ReleaseCar);
// The two road events share one release template, just as their parsers share RoadBlock.
TAMBLIX_EVENT_RELEASE(RoadBlock, 625, DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO, ReleaseComm);
TAMBLIX_EVENT_RELEASE(RoadConstruction, 626, DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO, ReleaseComm);
