// Traffic events that are not plate-centred violations: detections of
// special vehicles, boards, non-motor vehicles, visibility, cleanliness and
// speed changes; non-motor retrograde and stop-line events; bus-lane and
// car-following alarms; faults of traffic lights and lane indicators; road
// conditions; road blocks and road works.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/NonMotor.h"
#include "protocol/ParamConvert.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// The head of the detection family.
struct TrafficDetectHead {
  // The head has by name all the members that traffic_kit::CopyHeadB writes, so that template fits
  // any record derived from it. Renaming one of them stops the template from compiling for those
  // records.
  int32_t nChannelID;
  int32_t nAction;
  // CopyName fills at most the first 127 bytes and leaves the last one alone, so the text is sure
  // to end in a zero only if the record was zeroed beforehand. HeadWithDataName reads Data "Name"
  // into the same field after the header copy, so the order decides which name stays.
  char szName[128];  // Data "Name"
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nRuleID;
  // A copy by value of the reply's group. SharedGroupAlways fills the reply's group first and then
  // assigns it here whole, so a later change to one does not reach the other.
  EventGroupInfo stuGroupInfo;
  // Holds image paths that ReleaseEventObject gives back. A plain copy of the record shares them,
  // so just one of the copies may be released.
  EventObject stuObject;
};

// 819 "TrafficSpecialVehicleDetect" and 822 "TrafficBoardDetect".
struct DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO : TrafficDetectHead {
  // A second object with image paths of its own, released apart from stuObject. ReleaseCarRecord
  // does not fit this record, because there is no stuTrafficCar in it.
  EventObject stuVehicle;
  // Zero is a real trigger type here, hence the -1 for the rest: 2 stays 2 and 3 becomes -1. A
  // zeroed record that was never parsed therefore reads as type 0.
  int32_t nTriggerType;  // 0..2, else -1
  uint8_t reserved1[4];
  // Owns paths and drivers, which ReleaseTrafficCommInfo gives back.
  TrafficCommInfo stuCommInfo;
  uint8_t reserved2[1024];
};
using DEV_EVENT_TRAFFIC_BOARD_DETECT_INFO = DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO;

// 824 "TrafficVehicleCleanlinessDetect".
struct DEV_EVENT_TRAFFIC_VEHICLE_CLEANLINESS_DETECT_INFO : TrafficDetectHead {
  EventObject stuVehicle;
  int32_t nTriggerType;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  // Up to this member the layout equals that of the special-vehicle record; the value sits where
  // that record has reserved bytes.
  int32_t nCleanValue;
  uint8_t reserved2[1028];
};

// 846 "TrafficSpeedChangeDetection".
struct DEV_EVENT_TRAFFIC_SPEED_CHANGE_DETECTION_INFO : TrafficDetectHead {
  EventObject stuVehicle;
  int32_t nTriggerType;
  // The lane stands in the record itself. With no CommInfo and no TrafficCar here, the two event
  // objects are the parts that have a release function.
  int32_t nLane;
  // The new speed is stored ahead of the old one: a change from 60 to 40 is held as 40, 60.
  int32_t nSpeedNew;
  int32_t nSpeedOld;
  uint8_t reserved[1024];
};

// 821 "TrafficNonmotorDetect".
struct DEV_EVENT_TRAFFIC_NONMOTOR_DETECT_INFO : TrafficDetectHead {
  int32_t nTriggerType;
  TrafficCommInfo stuCommInfo;
  // Test this before reading stuNonMotor. NonMotorIfPresent sets such a flag to 1 when "NonMotor"
  // is there and otherwise writes nothing, so a 0 has to come from zeroing the record first.
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint8_t reserved[1028];
};

// 823 "TrafficVisibilityDetect".
struct DEV_EVENT_TRAFFIC_VISIBILITY_DETECT_INFO : TrafficDetectHead {
  int32_t nTriggerType;
  TrafficCommInfo stuCommInfo;
  int32_t nVisibility;
  uint8_t reserved[1020];
};

// The head of the two non-motor violations.
struct TrafficNonMotorHead {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  EventGroupInfo stuGroupInfo;
  // The group comes before the times here and after them in TrafficDetectHead. The two heads share
  // member names but not offsets, so code may be shared through templates and not through casts.
  uint8_t reserved1[4];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
};

// 808 "TrafficNonMotorRetrograde".
struct DEV_EVENT_TRAFFIC_NON_MOTOR_RETROGRADE_INFO : TrafficNonMotorHead {
  uint32_t nRuleID;
  // The shift keeps 0 free for absent or out-of-range input: 1 is stored as 2, 3 as 4, while 0 and
  // 4 both give 0. The value 1 never results, and the numbers do not compare with the unshifted
  // 0..2 of the detection records.
  int32_t nTriggerType;  // "TriggerType" + 1 when that is 1..3, else 0
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSpeed;
  int32_t nSequence;  // 0..1, else -1
  TrafficCommInfo stuCommInfo;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[1012];
};

// 809 "TrafficNonMotorOverStopLine".
struct DEV_EVENT_TRAFFIC_NON_MOTOR_OVER_STOP_LINE_INFO : TrafficNonMotorHead {
  // This record has no rule ID, trigger type, mark or source, and its non-motor object precedes
  // the CommInfo, the reverse of the retrograde record. Neither can be read through the other's
  // type.
  int32_t nLane;
  int32_t nSequence;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved3[1016];
};

// Three 4-byte members and 124 reserved bytes make 136. A new 4-byte member has to come out of the
// reserve, leaving 120, or the entries after the first would shift.
struct BusLanePicture {
  uint32_t nOffset;
  uint32_t nLength;
  int32_t emType;  // 0..1, else -1
  uint8_t reserved[124];
};
static_assert(sizeof(BusLanePicture) == 136, "BusLanePicture layout");

// 843 "OccupyBusLane".
struct DEV_EVENT_OCCUPY_BUS_LANE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  GpsStatusInfo stuGPS;
  uint8_t reserved1[256];
  TrafficCar stuTrafficCar;
  // Eight slots are all there is, so a loop up to nPictureNum must also stop at 8.
  BusLanePicture stuPictures[8];
  int32_t nPictureNum;
  DateTimeEx UTC;
  uint8_t reserved2[1024];
};

// The group and type come first and the offset and length last, unlike in BusLanePicture, so the
// two entry types are not interchangeable: 16 bytes of members plus 256 reserved give 272.
struct FollowCarPicture {
  uint32_t nGroupID;
  int32_t emType;  // 0..1, else -1
  uint32_t nOffset;
  uint32_t nLength;
  uint8_t reserved[256];
};
static_assert(sizeof(FollowCarPicture) == 272, "FollowCarPicture layout");

// 847 "FollowCarAlarm".
struct DEV_EVENT_FOLLOW_CAR_ALARM_INFO {
  int32_t nChannelID;
  int32_t nAction;
  DateTimeEx UTC;
  // The count stands before the array here, whereas the bus-lane record has it after; the limit of
  // 8 entries is the same.
  int32_t nPictureNum;
  FollowCarPicture stuPictures[8];
  GpsStatusInfo stuGPS;
  uint8_t reserved1[256];
  TrafficCar stuTrafficCar;
  uint8_t reserved2[1024];
};

// 889 "TrafficLightFault" (no pointers).
struct DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  // Straight, turn left, turn right, U-turn: one flag per mask bit.
  int32_t bLightStates[4][3];
  // The 48 bytes of flags from offset 184 and these 512 bring bFaultTypes to 744, the offset
  // asserted below.
  uint8_t reserved1[512];
  // Four flags to a row against three in bLightStates, so one column bound does not serve both
  // arrays.
  int32_t bFaultTypes[4][4];
  uint8_t reserved2[512];
  // Real sources start at 1, so a zeroed record and an out-of-range source look alike.
  int32_t emDetectSource;  // 1..2, else 0
  uint8_t reserved3[1028];
};
// Pins the binary layout: inserting a member without taking its size from a reserved array fails
// here at compile time and does not silently move the later members.
static_assert(sizeof(DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO) == 2352 &&
                  offsetof(DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO, bLightStates) == 184 &&
                  offsetof(DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO, bFaultTypes) == 744 &&
                  offsetof(DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO, emDetectSource) == 1320,
              "DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO layout");

struct LaneIndicatorInfo {
  // In all three codes 0 is the value for anything out of range, so a direction of 6 is stored as
  // 0.
  int32_t emLightDirection;  // 1..5, else 0
  int32_t emLightState;      // 1..2, else 0
  int32_t emFaultType;       // 1..4, else 0
  uint8_t reserved[512];
};
static_assert(sizeof(LaneIndicatorInfo) == 524, "LaneIndicatorInfo layout");

// 890 "TrafficLaneIndicatorFault" (no pointers).
struct DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  LaneIndicatorInfo stuLanes[5];
  // Five lanes of 524 bytes from offset 184 put this at 2804. A loop over the lanes must not go
  // past 5, whatever the count says.
  int32_t nLaneNum;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO) == 3832 &&
                  offsetof(DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO, nLaneNum) == 2804,
              "DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO layout");

// 922 "RoadConditionsDetection" (no pointers).
struct DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  // Room for 15 characters and the zero. These 16 bytes move PTS from offset 136, where the
  // light-fault record has it, to 152.
  char szClass[16];
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  // Level 0 is a real level and -1 marks the rest, so a zeroed record reads as level 0 until it is
  // parsed.
  int32_t emRoadLevel;  // 0..6, else -1
  // Brings stuGPS from 204 to the asserted offset 208.
  uint8_t reserved1[4];
  GpsStatusInfo stuGPS;
  char szVideoPath[256];  // event-list frame
  uint8_t reserved2[768];
};
// The offsets 208 and 984 also fix GpsStatusInfo at 776 bytes, so a change of size in that type
// shows up here.
static_assert(sizeof(DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO) == 2008 &&
                  offsetof(DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO, PTS) == 152 &&
                  offsetof(DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO, emRoadLevel) == 200 &&
                  offsetof(DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO, stuGPS) == 208 &&
                  offsetof(DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO, szVideoPath) == 984,
              "DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO layout");

// 625 "TrafficRoadBlock" and 626 "TrafficRoadConstruction".
struct DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  // Just the rectangle is kept and not a whole EventObject, so there is no object image path to
  // release; stuCommInfo still has its own.
  Rect stuBoundingBox;  // "Object"."BoundingBox"
  int32_t nLane;
  TrafficCommInfo stuCommInfo;
  uint32_t dwSnapFlags;
  uint8_t reserved[4092];
};
using DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO = DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO;

bool ParseTrafficSpecialVehicleDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SPECIAL_VEHICLE_DETECT_INFO* r,
                                          EventGroupInfo* group, const EventCommonHeader* header,
                                          const EventAction* action);
// The record type is an alias of the special-vehicle one, so the compiler cannot tell a record of
// event 819 from one of event 822. The caller has to pick the parser by event code.
bool ParseTrafficBoardDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_BOARD_DETECT_INFO* r,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
bool ParseTrafficVehicleCleanlinessDetectInfo(const Json::Value& data,
                                              DEV_EVENT_TRAFFIC_VEHICLE_CLEANLINESS_DETECT_INFO* r,
                                              EventGroupInfo* group, const EventCommonHeader* header,
                                              const EventAction* action);
bool ParseTrafficSpeedChangeDetectionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SPEED_CHANGE_DETECTION_INFO* r,
                                          EventGroupInfo* group, const EventCommonHeader* header,
                                          const EventAction* action);
bool ParseTrafficNonmotorDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NONMOTOR_DETECT_INFO* r,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action);
bool ParseTrafficVisibilityDetectInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VISIBILITY_DETECT_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventAction* action);
// Here transfer comes before header, while ParseOccupyBusLaneInfo takes header first. The types
// differ, so swapped pointers do not compile, but a literal nullptr in the wrong place does.
bool ParseTrafficNonMotorRetrogradeInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NON_MOTOR_RETROGRADE_INFO* r,
                                        EventGroupInfo* group, const EventTransferInfo* transfer,
                                        const EventCommonHeader* header, const EventImageSize* resolution,
                                        const uint32_t* snapFlags, const EventAction* action);
bool ParseTrafficNonMotorOverStopLineInfo(const Json::Value& data,
                                          DEV_EVENT_TRAFFIC_NON_MOTOR_OVER_STOP_LINE_INFO* r, EventGroupInfo* group,
                                          const EventTransferInfo* transfer, const EventCommonHeader* header,
                                          const EventImageSize* resolution, const uint32_t* snapFlags,
                                          const EventAction* action);
bool ParseOccupyBusLaneInfo(const Json::Value& data, DEV_EVENT_OCCUPY_BUS_LANE_INFO* r,
                            const EventCommonHeader* header, const EventTransferInfo* transfer,
                            const EventAction* action);
// There is no group argument, in keeping with a record that has no EventGroupInfo.
bool ParseFollowCarAlarmInfo(const Json::Value& data, DEV_EVENT_FOLLOW_CAR_ALARM_INFO* r,
                             const EventCommonHeader* header, const EventAction* action);
bool ParseTrafficLightFaultInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_LIGHT_FAULT_INFO* r,
                                const EventCommonHeader* header, const uint32_t* snapFlags,
                                const EventAction* action);
bool ParseTrafficLaneIndicatorFaultInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_LANE_INDICATOR_FAULT_INFO* r,
                                        const EventCommonHeader* header, const uint32_t* snapFlags,
                                        const EventAction* action);
bool ParseRoadConditionsDetectionInfo(const Json::Value& data, DEV_EVENT_ROAD_CONDITIONS_DETECTION_INFO* r,
                                      const EventCommonHeader* header, const uint32_t* snapFlags,
                                      const EventAction* action);
// False for a null record.
bool ParseTrafficRoadBlockInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const uint32_t* snapFlags,
                               const EventAction* action);
bool ParseTrafficRoadConstructionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const uint32_t* snapFlags, const EventAction* action);
// The same steps, reached by no dispatch case.
bool ParseTrafficRoadBlockAltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_BLOCK_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header, const uint32_t* snapFlags,
                                  const EventAction* action);
// Since the two record names are one type, this has the same function type as the three road
// parsers above, and one function pointer type can hold any of them.
bool ParseTrafficRoadConstructionAltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_CONSTRUCTION_INFO* r,
                                         EventGroupInfo* group, const EventCommonHeader* header,
                                         const uint32_t* snapFlags, const EventAction* action);
