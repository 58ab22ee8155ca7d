/*
 * Turns the JSON of single traffic events into records that the caller provides, and registers for
 * many of them the function that later frees their buffers. A parser first copies the common
 * header values, then lays the event's own keys over them, and last attaches the CommInfo or file
 * paths where the record has them. With a null record nothing is written, and the parsers that
 * return a bool report false. Families with the same layout go through shared helpers in the
 * unnamed namespaces, so a change there reaches several event codes. Where a group pointer is
 * taken, the caller's group values are updated along with the record.
 */
#include "protocol/events/TrafficViolationParsers.h"

#include <cmath>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "protocol/EventAttributes.h"
#include "protocol/LenientJson.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using namespace traffic_kit;
using tamblix::ElementAt;
using tamblix::ElementCount;
using tamblix::WrappingAdd;

// Header and resolution are optional and are skipped when null. The group keys go straight into
// fields of this record, as no shared group is passed in.
bool ParseTrafficVideoAnalysePreSnapInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO* r,
                                         const EventCommonHeader* header, const EventImageSize* resolution) {
  if (r == nullptr) return false;
  if (header != nullptr) r->stuHead = *header;
  const Json::Value& groupId = JsonMember(data, "GroupID");
  // The number is read as unsigned or signed and then stored in a signed field, so a group number
  // above 2147483647 shows up there as negative.
  if (Present(groupId)) r->nGroupID = static_cast<int32_t>(UIntOrInt(groupId));
  IntIfPresent(data, "CountInGroup", r->nCountInGroup);
  IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  IntIfPresent(data, "Mark", r->nMark);
  IntIfPresent(data, "Source", r->nSource);
  IntIfPresent(data, "FrameSequence", r->nFrameSequence);
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Sequence", r->nSequence);
  CarIfPresent(data, &r->stuTrafficCar);
  // The stored status is the device's number plus one: -1 becomes 0, 0 becomes 1 and 1 becomes 2.
  // Anyone comparing the field with the raw JSON must allow for this shift. WrappingAdd is used
  // since a plain signed addition of 1 to the largest integer would be undefined in C++.
  r->emParkingSpaceStatus = WrappingAdd(Int(JsonMember(data, "ParkingSpaceStatus")), 1);
  CommInfoIfPresent(data, &r->stuCommInfo);
  r->emCurrentParkingSpaceStatus = WrappingAdd(Int(JsonMember(data, "CurrentParkingSpaceStatus")), 1);
  const Json::Value& parking = JsonMember(data, "ParkingInfo");
  if (Present(parking)) {
    const Json::Value& area = JsonMember(parking, "FeaturePicArea");
    // The count is limited before it is stored, and the loop runs on the stored value, so count
    // and parsed points agree: 12 points in the JSON leave 10 in both. Without ParkingInfo neither
    // is touched.
    r->nFeaturePicAreaPointNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(area), 10));
    for (int32_t i = 0; i < r->nFeaturePicAreaPointNum; ++i)
      ParsePoint16(ElementAt(area, static_cast<unsigned>(i)), &r->stuFeaturePicArea[i]);
  }
  if (resolution != nullptr) r->stuResolution = *resolution;
  return true;
}

// Here the nested parsers are called directly, without the presence tests of the IfPresent
// helpers, so a missing key hands them whatever JsonMember gives for it. The event action is
// accepted but not used.
bool ParseTrafficJamStopOnZebraCrossingInfo(const Json::Value& data,
                                            DEV_EVENT_TRAFFIC_JAM_STOP_ON_ZEBRA_CROSSING_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventTransferInfo* transfer, const EventImageSize* resolution,
                                            const uint32_t* snapFlags, const EventAction*) {
  if (r == nullptr) return false;
  CopyHeaderFields(header, r->stuHead);
  if (group != nullptr) {
    // Updates the caller's group first and then copies it, so that both hold the same values. With
    // a null group the record's group part stays as it was.
    ReadGroupKeys(data, group, false);
    r->stuGroupInfo = *group;
  }
  r->nSequence = Int(JsonMember(data, "Sequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  // The repeat value is narrowed to one byte: 3 stays 3, but 256 would become 0.
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
  ParseEventObject(JsonMember(data, "Object"), &r->stuObject);
  ParseTrafficCar(JsonMember(data, "TrafficCar"), &r->stuTrafficCar);
  ParseTrafficCarInfo(JsonMember(data, "CommInfo"), &r->stuCommInfo);
  // Placed after the CommInfo parse, because the paths go into that same structure.
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  ParseEventObject(JsonMember(data, "Vehicle"), &r->stuVehicle);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  return true;
}

// This record has the header values as separate fields, so they are copied one by one, the PTS
// without the conversion to a whole number that WholePtsHead makes. The action is not used.
bool ParseCarDrivingInOutInfo(const Json::Value& data, DEV_EVENT_CAR_DRIVING_IN_OUT_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction*) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->nEventID = header->nEventID;
    CopyName(r->szName, header);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  if (group != nullptr) {
    // Uses the unsigned reader of the group keys, not the ReadGroupKeys of the zebra-crossing
    // parser; the updated group is then copied into the record in the same way.
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  // These three are assigned whether or not the key is there, unlike the objects above, which are
  // parsed only when present.
  r->nSequence = Int(JsonMember(data, "Sequence"));
  r->nFrameSequence = Int(JsonMember(data, "FrameSequence"));
  r->nDrivingDirection = Int(JsonMember(data, "DrivingDirection"));
  ParseImageWithPath2(JsonMember(data, "GlobalScene"), &r->stuGlobalScene.stuImage);
  ParseImageWithPath2(JsonMember(data, "ParkingImage"), &r->stuParkingImage.stuImage);
  Text(data, "ParkingNum", r->szParkingNum);
  return true;
}

namespace {

// Racing and road alert: their own three int32 keys, then the reply's group
// from them.
template <typename R>
void OwnGroupKeys(const Json::Value& data, R* r, EventGroupInfo* group) {
  // Here the record is the source and the shared group the target, the reverse of MotorOverload. A
  // key that is missing, or is no signed integer, leaves the record's field, and that value then
  // goes into the group.
  IntIfSignedInteger(data, "GroupID", r->nGroupID);
  IntIfSignedInteger(data, "CountInGroup", r->nCountInGroup);
  IntIfSignedInteger(data, "IndexInGroup", r->nIndexInGroup);
  if (group == nullptr) return;
  group->nGroupID = static_cast<uint32_t>(r->nGroupID);
  // The group holds these two as bytes while the record keeps the full numbers: a CountInGroup of
  // 300 stays 300 in nCountInGroup but becomes 44 in the group.
  group->nCountInGroup = static_cast<uint8_t>(r->nCountInGroup);
  group->nIndexInGroup = static_cast<uint8_t>(r->nIndexInGroup);
  r->stuGroupInfo = *group;
}

// Fills the part that racing, overload, plate occlusion and road alert have in common. It takes
// the shared head type, so the longer records can be passed directly; their callers test for null
// before the call.
void OffenceHead(const Json::Value& data, TrafficOffenceHead* r, const EventCommonHeader* header,
                 const EventAction* action) {
  CopyHeadB(header, action, r);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  CarIfPresent(data, &r->stuTrafficCar);
}

// Does the work for both the overload and the plate occlusion events. Here the group keys are read
// into the caller's group, which is then copied to the record, whereas OwnGroupKeys starts from
// fields of the record.
bool MotorOverload(const Json::Value& data, DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO* r, EventGroupInfo* group,
                   const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  OffenceHead(data, r, header, action);
  if (group != nullptr) {
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  IntIfSignedInteger(data, "Lane", r->nLane);
  IntIfSignedInteger(data, "Sequence", r->nSequence);
  CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

}  // namespace

// Head first, then the record's own group fields, then lane and sequence. The file paths of a
// reply are not attached here, since no transfer data is passed in.
bool ParseTrafficVehicleRacingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action) {
  if (r == nullptr) return false;
  OffenceHead(data, r, header, action);
  OwnGroupKeys(data, r, group);
  IntIfSignedInteger(data, "Lane", r->nLane);
  IntIfSignedInteger(data, "Sequence", r->nSequence);
  CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

bool ParseTrafficMotorOverloadInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action) {
  return MotorOverload(data, r, group, header, action);
}

// The record type is accepted where an overload record is expected, so one helper serves both. A
// key read for just one of the two events must be added here or in ParseTrafficMotorOverloadInfo
// and not in MotorOverload.
bool ParseTrafficPlateOcclusionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PLATE_OCCLUSION_INFO* r,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action) {
  return MotorOverload(data, r, group, header, action);
}

// Takes the same steps as the racing parser on a record of its own type. The null test must come
// first, as the helpers write through r at once.
bool ParseTrafficRoadAlertInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  OffenceHead(data, r, header, action);
  OwnGroupKeys(data, r, group);
  IntIfSignedInteger(data, "Lane", r->nLane);
  IntIfSignedInteger(data, "Sequence", r->nSequence);
  CommInfoIfPresent(data, &r->stuCommInfo);
  return true;
}

namespace {

// The whole-number PTS header of the belt, right-turn and guard-rail records.
template <typename R>
void WholePtsHead(const Json::Value& data, R* r, const EventCommonHeader* header, const EventTransferInfo* transfer,
                  const EventAction* action) {
  // The members used here are found by name through the template, so a record needs these exact
  // fields but no common base type. Without a header they stay as they were, while the JSON keys
  // below are still read.
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    // The record's array sets the length of the copy, so the header's name array must be at least
    // as long.
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->nPTS = WholePts(header->PTS);
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  IntIfPresent(data, "TriggerType", r->nTriggerType);
  IntIfPresent(data, "Sequence", r->nSequence);
  if (action != nullptr) r->bEventAction = *action;
  if (transfer != nullptr) r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
}

// The common body of the right-turn and guard-rail events. CommInfo is parsed before the file
// paths are allocated into it, and the caller has already ruled out a null record.
void RightTurnHead(const Json::Value& data, TrafficRightTurnHead* r, EventGroupInfo* group,
                   const EventTransferInfo* transfer, const EventImageSize* resolution,
                   const EventCommonHeader* header, const EventAction* action, const uint32_t* snapFlags) {
  WholePtsHead(data, r, header, transfer, action);
  BeltCaptureMembers(data, r, group);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
}

}  // namespace

// Runs the same steps as RightTurnHead on a different record type, with two differences: the snap
// flags arrive by value and are stored without a test, and the image size is ignored.
bool ParseTrafficAssistantWithoutSafeBeltInfo(const Json::Value& data,
                                              DEV_EVENT_TRAFFIC_ASSISTANT_WITHOUT_SAFE_BELT_INFO* r,
                                              EventGroupInfo* group, const EventCommonHeader* header,
                                              const EventTransferInfo* transfer, const EventAction* action,
                                              const EventImageSize*, uint32_t snapFlags) {
  if (r == nullptr) return false;
  WholePtsHead(data, r, header, transfer, action);
  BeltCaptureMembers(data, r, group);
  r->dwSnapFlags = snapFlags;
  CommInfoIfPresent(data, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  return true;
}

void ParseTrafficTurnRightNoStopInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_TURN_RIGHT_NO_STOP_INFO* r,
                                     EventGroupInfo* group, const EventTransferInfo* transfer,
                                     const EventImageSize* resolution, const EventCommonHeader* header,
                                     const EventAction* action, const uint32_t* snapFlags) {
  if (r == nullptr) return;
  RightTurnHead(data, r, group, transfer, resolution, header, action, snapFlags);
  const Json::Value& violation = JsonMember(data, "ViolationType");
  // The type is a bit field: bit 0 sets bViolationStop and bit 1 sets bViolationPerson. A value of
  // 1 sets the first, 2 the second and 3 both; 0 writes 0 to both. A missing key leaves the two
  // fields untouched.
  if (Present(violation)) {
    uint32_t bits = UInt(violation);
    r->bViolationStop = (bits & 1u) ? 1 : 0;
    r->bViolationPerson = (bits & 2u) ? 1 : 0;
  }
  ParseGpsStatus(JsonMember(data, "GPS"), &r->stuGPS);
  // Both times arrive as seconds and pass through a signed 32-bit number, so the largest second
  // count that fits is 2147483647.
  r->stuStartTime = UtcSecondsToTime(static_cast<int32_t>(Int(JsonMember(data, "StartTime"))));
  r->stuStopTime = UtcSecondsToTime(static_cast<int32_t>(Int(JsonMember(data, "StopTime"))));
  r->nMaximumSpeed = Int(JsonMember(data, "MaximumSpeed"));
  r->nAverageSpeed = Int(JsonMember(data, "AverageSpeed"));
}

// Everything this event carries is covered by the shared head; the function adds the null test
// that RightTurnHead leaves to its callers.
void ParseTrafficCrossingGuardrailInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CROSSING_GUARDRAIL_INFO* r,
                                       EventGroupInfo* group, const EventTransferInfo* transfer,
                                       const EventImageSize* resolution, const EventCommonHeader* header,
                                       const EventAction* action, const uint32_t* snapFlags) {
  if (r == nullptr) return;
  RightTurnHead(data, r, group, transfer, resolution, header, action, snapFlags);
}

// The three group keys go straight into the record, since this parser is given no shared group.
// The unnamed flags pointer is not used.
void ParseTrafficMotorStrictlyProhibitMannedInfo(const Json::Value& data,
                                                 DEV_EVENT_TRAFFIC_MOTOR_STRICTLY_PROHIBIT_MANNED_INFO* r,
                                                 const EventCommonHeader* header, const uint32_t*,
                                                 const EventAction* action) {
  if (r == nullptr) return;
  CopyHeadB(header, action, r);
  IntIfPresent(data, "GroupID", r->nGroupID);
  IntIfPresent(data, "CountInGroup", r->nCountInGroup);
  IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "HumanNum", r->nHumanNum);
  IntIfPresent(data, "Speed", r->nSpeed);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
}

void ParseBlindSpotDetectionInfo(const Json::Value& data, DEV_EVENT_BLIND_SPOT_DETECTION_INFO* r,
                                 const EventCommonHeader* header, const uint32_t*, const EventAction* action) {
  if (r == nullptr) return;
  CopyHeadB(header, action, r);
  // Read after the common head, so the event's own Name is the last to write szName. The same
  // holds for other parsers here that call Text for "Name".
  Text(data, "Name", r->szName);
  r->nAlarmLevel = UInt(JsonMember(data, "AlarmLevel"));
  const Json::Value& objects = JsonMember(data, "ObjectInfo");
  // An event without the object list ends here with head, name and level already filled. A further
  // key that is not about objects has to be read above this line.
  if (!Present(objects)) return;
  // The record holds 32 objects. A list of 40 stores 32 and parses the first 32, and
  // ReleaseBlindSpot later walks by the same count.
  r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), 32));
  for (int32_t i = 0; i < r->nObjectNum; ++i) {
    const Json::Value& e = ElementAt(objects, static_cast<unsigned>(i));
    // The distance is read as a wider real number and narrowed, so it keeps just the precision of
    // a float.
    r->stuObjects[i].fLateralDistance = static_cast<float>(Real(JsonMember(e, "LateralDistance")));
    ParseEventObject(JsonMember(e, "Object"), &r->stuObjects[i].stuObject);
  }
}

// Takes the channel, PTS and UTC from the header and leaves out its event number and name; szName
// is read from the JSON instead.
void ParseTrafficDriverNobeltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO* r,
                                  const EventCommonHeader* header, const uint32_t*, const EventAction* action) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  if (action != nullptr) r->nAction = *action;
  Text(data, "Name", r->szName);
  Text(data, "DriverID", r->szDriverID);
  ParseGpsStatus(JsonMember(data, "GPS"), &r->stuGPS);
}

// The transfer data and flags are accepted without being used, so no reply paths are attached. The
// group number goes through the unsigned reader while its two companions use the signed one.
void ParseTrafficSpeedDropSharplyInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SPEED_DROP_SHARPLY_INFO* r,
                                      const EventCommonHeader* header, const EventTransferInfo*, const uint32_t*,
                                      const EventAction* action) {
  if (r == nullptr) return;
  HeadWithDataName(data, r, header, action);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  UIntIfPresent(data, "GroupID", r->nGroupID);
  IntIfPresent(data, "CountInGroup", r->nCountInGroup);
  IntIfPresent(data, "IndexInGroup", r->nIndexInGroup);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  // Unlike the Object and Vehicle helpers, ParseNonMotorObject is called behind a presence test
  // written out here, so an event without the key leaves stuNonMotor unchanged.
  if (Present(nonMotor)) ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Sequence", r->nSequence);
  CommInfoIfPresent(data, &r->stuCommInfo);
  CarIfPresent(data, &r->stuTrafficCar);
}

namespace {

// One body for two public parsers, including their null test. The plain numbers are assigned even
// when their keys are missing, whereas the objects, the car and CommInfo are parsed only if
// present.
void OvertakeOrTruck(const Json::Value& data, DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO* r,
                     const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  if (action != nullptr) r->nAction = *action;
  Text(data, "Name", r->szName);
  Text(data, "Class", r->szClass);
  r->nGroupID = Int(JsonMember(data, "GroupID"));
  r->nCountInGroup = Int(JsonMember(data, "CountInGroup"));
  r->nIndexInGroup = Int(JsonMember(data, "IndexInGroup"));
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nSequence = Int(JsonMember(data, "Sequence"));
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  CarIfPresent(data, &r->stuTrafficCar);
  CommInfoIfPresent(data, &r->stuCommInfo);
}

}  // namespace

void ParseTrafficOvertakeOnTheRightInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO* r,
                                        const EventCommonHeader* header, const EventTransferInfo*, const uint32_t*,
                                        const EventAction* action) {
  OvertakeOrTruck(data, r, header, action);
}

// The truck record is accepted where the overtake record is expected, so both events are filled
// alike and a change in OvertakeOrTruck affects codes 1034 and 1035.
void ParseTrafficTruckOccupiedInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_TRUCK_OCCUPIED_INFO* r,
                                   const EventCommonHeader* header, const EventTransferInfo*, const uint32_t*,
                                   const EventAction* action) {
  OvertakeOrTruck(data, r, header, action);
}

namespace {

void ReleaseBlindSpot(DEV_EVENT_BLIND_SPOT_DETECTION_INFO* r) {
  // The count is limited again and not taken on trust from the record, as it also bounds the array
  // access: -1 gives no pass and 40 gives 32, so the loop stays inside the 32 slots.
  for (int32_t k = 0; k < std::min(std::max(r->nObjectNum, 0), 32); ++k) ReleaseEventObject(&r->stuObjects[k].stuObject);
}
// This record gets no car or CommInfo from its parser, so it has its own function that releases
// the two objects, in place of ReleaseCarRecord.
void ReleaseCarInOut(DEV_EVENT_CAR_DRIVING_IN_OUT_INFO* r) {
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
}

}  // namespace

// Ties an event code to its record type and the function that frees the buffers inside. A parser
// that starts to fill a new member owning a buffer needs a release function that covers that
// member as well.
TAMBLIX_EVENT_RELEASE(PreSnap, 368, DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(JamZebra, 589, DEV_EVENT_TRAFFIC_JAM_STOP_ON_ZEBRA_CROSSING_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(CarInOut, 635, DEV_EVENT_CAR_DRIVING_IN_OUT_INFO, ReleaseCarInOut);
TAMBLIX_EVENT_RELEASE(Racing, 777, DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(MotorOverload, 778, DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(PlateOcclusion, 779, DEV_EVENT_TRAFFIC_PLATE_OCCLUSION_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(RoadAlert, 782, DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO, ReleaseCarRecord);
// The objects here lie in an array with a count, which the car-record release is not written for,
// hence the loop of ReleaseBlindSpot.
TAMBLIX_EVENT_RELEASE(BlindSpot, 836, DEV_EVENT_BLIND_SPOT_DETECTION_INFO, ReleaseBlindSpot);
TAMBLIX_EVENT_RELEASE(AssistantBelt, 845, DEV_EVENT_TRAFFIC_ASSISTANT_WITHOUT_SAFE_BELT_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(TurnRightNoStop, 856, DEV_EVENT_TRAFFIC_TURN_RIGHT_NO_STOP_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(CrossingGuardrail, 857, DEV_EVENT_TRAFFIC_CROSSING_GUARDRAIL_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(ProhibitManned, 895, DEV_EVENT_TRAFFIC_MOTOR_STRICTLY_PROHIBIT_MANNED_INFO, ReleaseCarRecord);
// Its objects, car and CommInfo own buffers too, which the release of the
// other car records frees.
TAMBLIX_EVENT_RELEASE(SpeedDropSharply, 1028, DEV_EVENT_TRAFFIC_SPEED_DROP_SHARPLY_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(OvertakeOnTheRight, 1034, DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(TruckOccupied, 1035, DEV_EVENT_TRAFFIC_TRUCK_OCCUPIED_INFO, ReleaseCarRecord);
