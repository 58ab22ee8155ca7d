/*
 * Fills event records for vehicle measurement, flow, road obstacles and several kinds of parking
 * from JSON plus the header, group and action that came with the reply. The parsers copy the
 * header data and then read the keys; local helpers hold the steps that several of them share.
 * They report failure only for a null record, by false or, in the void ones, by returning early.
 * Two conventions sit side by side: some keys are always assigned, with a fallback such as -1,
 * others only when present. The macros at the end link event codes to the functions that free what
 * a record owns.
 */
#include "protocol/events/TrafficMeasureEvents.h"

#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/Log.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using namespace traffic_kit;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// The first ten names stand in the same order as the junction event's table, so shared colours
// have equal numbers, such as "YellowGreen" at 9. The three extra ones take 10 to 12.
const char* const kPlateColors13[] = {"Unknown", "Other",  "Blue",        "Yellow",      "White",
                                      "Black",   "Red",    "Green",       "ShadowGreen", "YellowGreen",
                                      "YellowbottomBlackText", "BluebottomWhiteText", "BlackBottomWhiteText"};
// Position is the stored lane type, from "Unknown" at 0 to "TidalLane" at 7.
const char* const kLaneTypes[] = {"Unknown", "Normal", "NonMotor", "Light-duty", "Bus", "Emergency", "Dangerous",
                                  "TidalLane"};

// Header H: channel, action and the header's fields; the name from Data.
// The flow-over family: H, the reply's group copied, "Class" and "Sequence".
template <typename R>
void FlowOverHead(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
                  const EventAction* action) {
  HeadWithDataName(data, r, header, action);
  // The group is taken as the caller left it; no group keys are read from the JSON here.
  if (group != nullptr) r->stuGroupInfo = *group;
  r->emClass = EventClassIndex(JsonMember(data, "Class"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
}

// "DetectRegion": valid points packed from the first slot.
void PackedRegion(const Json::Value& data, Point16* points, int32_t* count) {
  const Json::Value& region = JsonMember(data, "DetectRegion");
  // The 20 is the limit on points handed to the parser. A missing or empty region leaves both
  // points and count untouched, so the count must start at zero.
  if (Present(region) && ElementCount(region) > 0) ParseShortPointList(region, 20, points, count);
}

// Reads the value as unsigned whole seconds and replaces the entire time struct; without the key
// the former time stays.
template <typename R>
void StartParkingIfPresent(const Json::Value& data, R* r) {
  const Json::Value& start = JsonMember(data, "StartParking");
  if (Present(start)) r->stuStartParking = UtcSecondsToTimeEx(UInt(start));
}

// "TrafficCar" with its plate and colours in the two objects (127 bytes of
// plate), its lane type of eight names; the group copy keeps the record's.
template <typename R>
void ParkingCar(const Json::Value& data, R* r, EventGroupInfo* recordGroup) {
  const Json::Value& car = JsonMember(data, "TrafficCar");
  if (!Present(car)) return;
  ParseTrafficCar(car, &r->stuTrafficCar);
  // Uses the car parsed on the line before and takes both objects, so callers must read "Object"
  // and "Vehicle" first. The group may be null, as the right-turn parser passes it.
  ApplyTrafficCarPlate(car, r->stuTrafficCar, &r->stuObject, &r->stuVehicle, recordGroup, 127,
                       traffic_kit::PlateTypeCopy::Converted);
  // Has to come after ParseTrafficCar, which works on the same struct, so that the number from
  // this eight-name table is the one that stays.
  r->stuTrafficCar.laneType = TextIndex(JsonMember(car, "LaneType"), kLaneTypes);
}

}  // namespace

// Nearly every plain key is assigned whether or not it is present, so a missing one replaces what
// the record held. The result is false only for a null record; bad or absent values do not fail
// the parse.
bool ParseTrafficCarMeasurementInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO* r,
                                    EventGroupInfo* group, const EventTransferInfo* transfer,
                                    const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadWithDataName(data, r, header, action);
  if (group != nullptr) {
    // The caller's group is changed as well as the record, and without a presence test: a missing
    // key overwrites the old value instead of keeping it. Count and index are cut to eight bits,
    // so 257 would be stored as 1.
    group->nGroupID = static_cast<uint32_t>(Int(JsonMember(data, "GroupID")));
    group->nCountInGroup = static_cast<uint8_t>(Int(JsonMember(data, "CountInGroup")));
    group->nIndexInGroup = static_cast<uint8_t>(Int(JsonMember(data, "IndexInGroup")));
    r->stuGroupInfo = *group;
  }
  r->nSpeed = UInt(JsonMember(data, "Speed"));
  // The fallback -1 lies outside the valid range, so an unusable trigger stays distinct from a
  // real 0.
  r->nTriggerType = ReadIntInRange(JsonMember(data, "TriggerType"), 0, 2, -1);
  r->nTriggerOccur = ReadIntInRange(JsonMember(data, "TriggerOccur"), 0, 1, -1);
  r->nMark = UInt(JsonMember(data, "Mark"));
  r->nSource = UInt(JsonMember(data, "Source"));
  r->nFrameSequence = UInt(JsonMember(data, "FrameSequence"));
  r->nLane = Int(JsonMember(data, "Lane"));
  r->stuRedLightUTC = UtcSecondsToTimeEx(UInt(JsonMember(data, "RedLightUTC")));
  // Only 0 and 1 are accepted here; a sequence of 2 is stored as -1.
  r->nSequence = ReadIntInRange(JsonMember(data, "Sequence"), 0, 1, -1);
  const Json::Value& card = JsonMember(data, "CardInfo");
  // "CardInfo" is read as one object with one number, not as the list that the junction event
  // takes.
  if (Present(card)) Text(card, "CardNumber", r->szCardNumber);
  // The empty first entry shifts the names up, so "Obverse" is 1 and "Reverse" is 2, the same
  // numbers as in the junction event.
  static const char* const kDirections[] = {"", "Obverse", "Reverse"};
  r->emJunctionDirection = TextIndex(JsonMember(data, "JunctionDirection"), kDirections);
  static const int32_t kLights[] = {0, 3, 1, 2};
  int32_t light = Int(JsonMember(data, "LightState"));
  // The sent number is translated through the table: 1 becomes 3, 2 becomes 1, 3 becomes 2 and 0
  // stays 0. The range test also guards the array index, so 5 or -1 leaves the field unchanged.
  if (light >= 0 && light <= 3) r->emLightState = kLights[light];
  static const char* const kStrobes[] = {"", "Close", "Auto", "Manual"};
  r->emOpenStrobeState = TextIndex(JsonMember(data, "OpenStrobeState"), kStrobes);
  static const char* const kVehicleDirections[] = {"", "Head", "Tail", "VehBodySide"};
  r->emVehicleDirection = TextIndex(JsonMember(data, "VehicleDirection"), kVehicleDirections);
  static const char* const kBelts[] = {"", "WithSafeBelt", "WithoutSafeBelt"};
  // Both seats share one table, so the belt numbers mean the same for each: 1 with a belt, 2
  // without.
  r->emMainSeat = TextIndex(JsonMember(data, "MainSeat"), kBelts);
  r->emSlaveSeat = TextIndex(JsonMember(data, "SlaveSeat"), kBelts);
  const Json::Value& plates = JsonMember(data, "PlateInfo");
  if (Present(plates)) {
    Text(plates, "FrontPlateNumber", r->szFrontPlateNumber);
    r->emFrontPlateColor = TextIndex(JsonMember(plates, "FrontPlateColor"), kPlateColors13);
    Text(plates, "BackPlateNumber", r->szBackPlateNumber);
    r->emBackPlateColor = TextIndex(JsonMember(plates, "BackPlateColor"), kPlateColors13);
  }
  const Json::Value& weight = JsonMember(data, "CarWeightInfo");
  if (Present(weight)) ParseAxleInfo(weight, &r->stuCarWeight);
  const Json::Value& radar = JsonMember(data, "RadarInfo");
  if (Present(radar)) ParseRadarVehicleInfo(radar, &r->stuRadar);
  CommInfoIfPresent(data, &r->stuCommInfo);
  // Works on the same block as the line before and runs even when the JSON has no communication
  // data.
  AllocEventFilePaths(&r->stuCommInfo, transfer);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  // Only the car struct is passed, so its plate and colours are not carried over to the two
  // objects as ParkingCar does.
  CarIfPresent(data, &r->stuTrafficCar);
  return true;
}

// Adds just the lane and the vehicle count to the shared head; both are read as signed numbers,
// while the head's sequence is unsigned.
bool ParseTrafficFlowOverInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_FLOW_OVER_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  FlowOverHead(data, r, group, header, action);
  r->nLane = Int(JsonMember(data, "Lane"));
  r->nVehicleNums = Int(JsonMember(data, "VehicleNums"));
  return true;
}

// The flow-over head plus an object and a scene picture. The object may own memory, which is why
// this record has a release function below.
bool ParseTruckNotCleanForPrmaInfo(const Json::Value& data, DEV_EVENT_TRUCK_NOT_CLEAN_FOR_PRMA_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action) {
  if (r == nullptr) return false;
  FlowOverHead(data, r, group, header, action);
  ObjectIfPresent(data, "Object", &r->stuObject);
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    // Set only when the key is present, so stuSceneImage has meaning only while this is 1.
    r->bSceneImage = 1;
    ParseImageInfo(scene, &r->stuSceneImage);
  }
  return true;
}

// Everything this event carries comes from the shared head, so a change to FlowOverHead changes
// this record too.
bool ParseRoadOccupationByForeignObjectInfo(const Json::Value& data,
                                            DEV_EVENT_ROAD_OCCUPATION_BY_FOREIGN_OBJECT_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventAction* action) {
  if (r == nullptr) return false;
  FlowOverHead(data, r, group, header, action);
  return true;
}

// There is no result, so a null record shows only in the log. The action comes by value and is
// stored even when the header is null.
void ParseRoadObstacleDetection(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO* r) {
  if (r == nullptr) {
    LogSetSource("ReqRealPicture_EventParser", __LINE__, 0);
    LogPrintf("ParseRoadObstacleDetection Inparam pInfo is NULL.");
    return;
  }
  r->nAction = action;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    // Copies the full array, last byte included, so the name ends properly only if the header's
    // name does. The header's array must be at least as long as this one.
    std::memcpy(r->szName, header->szName, sizeof r->szName);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  r->emClass = EventClassIndex(JsonMember(data, "Class"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
}

// Reads the area, space and update lists independently: "StatisticsMode" is stored but does not
// choose between them. The name comes from the JSON, not from the header. A list key that is
// absent leaves its count alone, so the record should start zeroed.
void ParseTrafficParkingStatisticsInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                       DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO* r) {
  if (r == nullptr) return;
  r->nAction = action;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  Text(data, "Name", r->szName);
  const Json::Value& areas = JsonMember(data, "AreaModeInfo");
  if (Present(areas)) {
    // At most five areas are kept, so eight sent gives 5. A present value that is not an array
    // gives 0.
    r->nAreaNum = static_cast<int32_t>(tamblix::ClampCount(areas.isArray() ? areas.size() : 0, 5));
    for (int32_t i = 0; i < r->nAreaNum; ++i) {
      const Json::Value& e = tamblix::JsonItem(areas, static_cast<unsigned>(i));
      Text(e, "Name", r->stuAreas[i].szName);
      r->stuAreas[i].nCount = UInt(JsonMember(e, "Count"));
      // Space types run from 0 to 5; anything else is stored as -1. The other two lists follow the
      // same rule.
      r->stuAreas[i].emSpaceType = ReadIntInRange(JsonMember(e, "SpaceType"), 0, 5, -1);
      r->stuAreas[i].nRemainCnt = Int(JsonMember(e, "RemainCnt"));
    }
  }
  const Json::Value& spaces = JsonMember(data, "SpaceModeInfo");
  if (Present(spaces)) {
    // The limit is 99, not 100, and entries beyond it are dropped without any sign in the record.
    r->nSpaceNum = static_cast<int32_t>(tamblix::ClampCount(spaces.isArray() ? spaces.size() : 0, 99));
    for (int32_t i = 0; i < r->nSpaceNum; ++i) {
      const Json::Value& e = tamblix::JsonItem(spaces, static_cast<unsigned>(i));
      Text(e, "ParkNo", r->stuSpaces[i].szParkNo);
      r->stuSpaces[i].emSpaceType = ReadIntInRange(JsonMember(e, "SpaceType"), 0, 5, -1);
      r->stuSpaces[i].bUsed = Bool01(JsonMember(e, "Used"));
    }
  }
  static const char* const kModes[] = {"", "AreaMode", "SpaceMode"};
  r->emStatisticsMode = TextIndex(JsonMember(data, "StatisticsMode"), kModes);
  const Json::Value& updates = JsonMember(data, "UpdateInfo");
  if (Present(updates)) {
    r->nUpdateNum = static_cast<int32_t>(tamblix::ClampCount(updates.isArray() ? updates.size() : 0, 99));
    for (int32_t i = 0; i < r->nUpdateNum; ++i) {
      const Json::Value& e = tamblix::JsonItem(updates, static_cast<unsigned>(i));
      VehicleLimitUpdate& u = r->stuUpdates[i];
      u.emType = ReadIntInRange(JsonMember(e, "Type"), 0, 1, -1);
      Text(e, "Name", u.szName);
      // Before and after are checked separately, so one can be -1 while the other is valid.
      u.emBeforeUpdateType = ReadIntInRange(JsonMember(e, "BeforeUpdateType"), 0, 5, -1);
      u.emAfterUpdateType = ReadIntInRange(JsonMember(e, "AfterUpdateType"), 0, 5, -1);
    }
  }
}

// The transfer argument has no name because it is not used. Keys are mostly written only when
// present, so values already in the record survive a sparse message. The snap flags come by value
// and are always stored.
bool ParseTrafficParkingOnRightTurnRouteInfo(const Json::Value& data,
                                             DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO* r,
                                             EventGroupInfo* group, const EventCommonHeader* header,
                                             const EventTransferInfo*, const EventAction* action,
                                             const EventImageSize* resolution, uint32_t snapFlags) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->PTS = header->PTS;
    CopyName(r->szName, header);
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  if (action != nullptr) r->nAction = *action;
  UIntIfPresent(data, "RuleID", r->nRuleID);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  IntIfPresent(data, "Lane", r->nLane);
  if (group != nullptr) {
    // The caller's group is updated first and then copied, so the record sees the new keys.
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  StartParkingIfPresent(data, r);
  IntIfPresent(data, "TriggerType", r->nTriggerType);
  IntIfPresent(data, "Mark", r->nMark);
  IntIfPresent(data, "Source", r->nSource);
  IntIfPresent(data, "FrameSequence", r->nFrameSequence);
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "AlarmInterval", r->nAlarmInterval);
  IntIfPresent(data, "ParkingAllowedTime", r->nParkingAllowedTime);
  PackedRegion(data, r->stuDetectRegion, &r->nDetectRegionNum);
  r->dwSnapFlags = snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  // No default is put in for a class of 0 here, unlike the junction event, which turns 0 into 6.
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  // The lookups are chained without a presence test, so the GPS parser is called even when
  // "Custom" is missing.
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  // Placed after both objects, which it works on. The null keeps the record's group out of the
  // plate step.
  ParkingCar(data, r, nullptr);
  CommInfoIfPresent(data, &r->stuCommInfo);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) {
    r->bNonMotor = 1;
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  }
  UIntIfPresent(data, "ParkingDuration", r->nParkingDuration);
  UIntIfPresent(data, "PreAlarm", r->nPreAlarm);
  return true;
}

// Stores the header as one struct instead of field by field, and takes no action argument. Group
// keys are read into the caller's group before the record copies it.
bool ParseTrafficParkingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header) {
  if (r == nullptr) return false;
  if (group != nullptr) ReadGroupKeys(data, group, true);
  if (header != nullptr) r->stuHead = *header;
  if (group != nullptr) r->stuGroupInfo = *group;
  // Has to follow the header copy: the JSON's rule number then replaces the header's, and the
  // header's stays when the key is absent. In the reverse order the header would win.
  UIntIfPresent(data, "RuleID", r->stuHead.nRuleID);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  IntIfPresent(data, "Lane", r->nLane);
  StartParkingIfPresent(data, r);
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "AlarmInterval", r->nAlarmInterval);
  IntIfPresent(data, "ParkingAllowedTime", r->nParkingAllowedTime);
  PackedRegion(data, r->stuDetectRegion, &r->nDetectRegionNum);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  IntIfPresent(data, "PreAlarm", r->byPreAlarm);
  ParseGpsInfo(JsonMember(JsonMember(data, "Custom"), "GPS"), &r->stuGPS);
  // Here the record's own group is passed on, so it must already have been copied from the
  // caller's.
  ParkingCar(data, r, &r->stuGroupInfo);
  CommInfoIfPresent(data, &r->stuCommInfo);
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) {
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
    r->bNonMotor = 1;
  }
  return true;
}

namespace {

// Shared body of the two parking detection parsers below; a change here reaches both events.
bool ParkingLimit(const Json::Value& data, DEV_EVENT_PARKING_LIMIT_DETECTION_INFO* r,
                  const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  CopyHeadB(header, action, r);
  r->nUTCMS = UInt(JsonMember(data, "UTCMS"));
  // This pair of events looks its class up with a different helper from the other parsers here, so
  // the two are not to be swapped freely.
  r->emClass = EventClassSecondaryIndex(JsonMember(data, "Class"));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  const Json::Value& statuses = JsonMember(data, "ParkingStatus");
  // Assigned without a presence test, so each call sets the count afresh. It is capped at 100: 130
  // entries sent means the first 100 are read.
  r->nParkingNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(statuses), 100));
  for (int32_t i = 0; i < r->nParkingNum; ++i) {
    const Json::Value& e = ElementAt(statuses, static_cast<unsigned>(i));
    ParkingLimitEntry& p = r->stuParkings[i];
    p.nID = Int(JsonMember(e, "ID"));
    Text(e, "Name", p.szName);
    p.nParkedNumber = UInt(JsonMember(e, "ParkedNumber"));
    // Valid changes are 0 to 2; -1 marks a missing or unknown one, so it is not mistaken for 0.
    p.emChangeStatus = ReadIntInRange(JsonMember(e, "ChangeStatus"), 0, 2, -1);
  }
  return true;
}

}  // namespace

// The group argument is accepted but unused, so nothing from it reaches the record.
bool ParseParkingLimitDetectionInfo(const Json::Value& data, DEV_EVENT_PARKING_LIMIT_DETECTION_INFO* r,
                                    const EventGroupInfo*, const EventCommonHeader* header,
                                    const EventAction* action) {
  return ParkingLimit(data, r, header, action);
}

// Passing this record to ParkingLimit compiles only while its pointer converts to the limit
// record's, so the two types have to stay tied together.
bool ParseParkingStatusChangeDetectionInfo(const Json::Value& data,
                                           DEV_EVENT_PARKING_STATUS_CHANGE_DETECTION_INFO* r,
                                           const EventGroupInfo*, const EventCommonHeader* header,
                                           const EventAction* action) {
  return ParkingLimit(data, r, header, action);
}

namespace {

void ReleaseTruckNotClean(DEV_EVENT_TRUCK_NOT_CLEAN_FOR_PRMA_INFO* r) { ReleaseEventObject(&r->stuObject); }
// The statistics parser above never sets this pointer, so it must hold null or a block allocated
// elsewhere by the time the record is released.
void ReleaseStatistics(DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO* r) { tamblix::FreeAndClear(r->pstuImageInfo); }
// Frees two separate things: what the car record's members own, and then the image block, which
// the parking parser above does not set itself.
void ReleaseTrafficParking(DEV_EVENT_TRAFFIC_PARKING_INFO* r) {
  ReleaseCarRecord(r);
  tamblix::FreeAndClear(r->pstuImageInfo);
}

}  // namespace

// Each entry pairs an event code with a record type and its release function. A wrong type would
// make the function read members at the wrong offsets.
TAMBLIX_EVENT_RELEASE(CarMeasurement, 800, DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO, ReleaseCarRecord);
TAMBLIX_EVENT_RELEASE(TruckNotClean, 826, DEV_EVENT_TRUCK_NOT_CLEAN_FOR_PRMA_INFO, ReleaseTruckNotClean);
TAMBLIX_EVENT_RELEASE(ParkingStatistics, 859, DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO, ReleaseStatistics);
// Uses the general car release directly, as the measurement event does, while the parking records
// below need the extra image step.
TAMBLIX_EVENT_RELEASE(ParkingOnRightTurnRoute, 906, DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO,
                      ReleaseCarRecord);
// The five codes 264, 576, 577, 578 and 613 share one record type and one release function, so a
// new owning member has to be freed only in ReleaseTrafficParking.
TAMBLIX_EVENT_RELEASE(TrafficParking, 264, DEV_EVENT_TRAFFIC_PARKING_INFO, ReleaseTrafficParking);
TAMBLIX_EVENT_RELEASE(TrafficParkingB, 576, DEV_EVENT_TRAFFIC_PARKING_INFO, ReleaseTrafficParking);
TAMBLIX_EVENT_RELEASE(TrafficParkingC, 577, DEV_EVENT_TRAFFIC_PARKING_INFO, ReleaseTrafficParking);
TAMBLIX_EVENT_RELEASE(TrafficParkingD, 578, DEV_EVENT_TRAFFIC_PARKING_INFO, ReleaseTrafficParking);
TAMBLIX_EVENT_RELEASE(TrafficParkingManual, 613, DEV_EVENT_TRAFFIC_PARKING_INFO, ReleaseTrafficParking);
