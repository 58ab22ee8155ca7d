// Vehicle measurement stations, traffic-flow overruns, dirty trucks, objects
// and obstacles on the road, parking-lot statistics, parking on a right-turn
// route, the traffic parking record and the parking limit and status-change
// records.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"
#include "protocol/events/VehicleSceneEvents.h"

// 800 "TrafficCarMeasurement".
struct DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];  // Data "Name"
  double PTS;
  DateTimeEx UTC;
  EventGroupInfo stuGroupInfo;
  int32_t nEventID;
  uint32_t nSpeed;
  int32_t nTriggerType;   // 0..2, else -1
  int32_t nTriggerOccur;  // 0..1, else -1
  uint32_t nMark;
  uint32_t nSource;
  uint32_t nFrameSequence;
  int32_t nLane;
  DateTimeEx stuRedLightUTC;
  int32_t nSequence;  // 0..1, else -1
  char szCardNumber[36];
  uint8_t reserved1[32];
  int32_t emJunctionDirection;  // "", "Obverse", "Reverse"
  int32_t emLightState;         // 0 -> 0, 1 -> 3, 2 -> 1, 3 -> 2
  int32_t emOpenStrobeState;    // "", "Close", "Auto", "Manual"
  int32_t emVehicleDirection;   // "", "Head", "Tail", "VehBodySide"
  int32_t emMainSeat;           // "", "WithSafeBelt", "WithoutSafeBelt"
  int32_t emSlaveSeat;
  char szFrontPlateNumber[64];
  int32_t emFrontPlateColor;
  char szBackPlateNumber[64];
  int32_t emBackPlateColor;
  uint8_t reserved2[128];
  AxleInfo stuCarWeight;
  uint8_t reserved3[500];
  RadarVehicleInfo stuRadar;
  uint8_t reserved4[260];
  TrafficCommInfo stuCommInfo;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  uint8_t reserved5[1024];
};

// 828 "TrafficFlowOver" and, as far as they go, the two siblings (no pointers).
struct DEV_EVENT_TRAFFIC_FLOW_OVER_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;  // the reply's, copied
  int32_t emClass;
  uint32_t nSequence;
  int32_t nLane;
  int32_t nVehicleNums;
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_FLOW_OVER_INFO) == 1272 &&
                  offsetof(DEV_EVENT_TRAFFIC_FLOW_OVER_INFO, emClass) == 228 &&
                  offsetof(DEV_EVENT_TRAFFIC_FLOW_OVER_INFO, nVehicleNums) == 240,
              "DEV_EVENT_TRAFFIC_FLOW_OVER_INFO layout");

// 826 "TruckNotCleanForPRMA".
struct DEV_EVENT_TRUCK_NOT_CLEAN_FOR_PRMA_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  uint32_t nSequence;
  EventObject stuObject;
  int32_t bSceneImage;
  ImagePathInfo stuSceneImage;
  uint8_t reserved[1532];
};

// 827 "RoadOccupationByForeignObject" (no pointers).
struct DEV_EVENT_ROAD_OCCUPATION_BY_FOREIGN_OBJECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  uint32_t nSequence;
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_ROAD_OCCUPATION_BY_FOREIGN_OBJECT_INFO) == 1264,
              "DEV_EVENT_ROAD_OCCUPATION_BY_FOREIGN_OBJECT_INFO layout");

// 862 "RoadObstacleDetection" (no pointers, no event ID).
struct DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO {
  int32_t nAction;
  int32_t nChannelID;
  char szName[128];
  double PTS;
  int32_t emClass;
  DateTimeEx UTC;
  uint32_t nRuleID;
  uint8_t reserved[1020];
};
static_assert(sizeof(DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO) == 1208 &&
                  offsetof(DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO, emClass) == 144 &&
                  offsetof(DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO, UTC) == 148 &&
                  offsetof(DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO, nRuleID) == 184,
              "DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO layout");

struct ParkingAreaMode {
  char szName[32];
  uint32_t nCount;
  int32_t emSpaceType;  // 0..5, else -1
  int32_t nRemainCnt;
  uint8_t reserved[252];
};
static_assert(sizeof(ParkingAreaMode) == 296, "ParkingAreaMode layout");

struct ParkingSpaceMode {
  char szParkNo[32];
  int32_t emSpaceType;
  int32_t bUsed;
  uint8_t reserved[256];
};
static_assert(sizeof(ParkingSpaceMode) == 296, "ParkingSpaceMode layout");

// 859 "TrafficParkingStatistics".
struct DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO {
  int32_t nAction;
  int32_t nChannelID;
  char szName[128];  // Data "Name"
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  ParkingAreaMode stuAreas[5];
  int32_t nAreaNum;
  ParkingSpaceMode stuSpaces[99];
  int32_t nSpaceNum;
  int32_t emStatisticsMode;  // "", "AreaMode", "SpaceMode"
  VehicleLimitUpdate stuUpdates[99];  // "Type" 0..1
  int32_t nUpdateNum;
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved[1012];
};

// 906 "TrafficParkingOnRightTurnRoute".
struct DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  double PTS;
  char szName[128];
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nRuleID;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  EventGroupInfo stuGroupInfo;
  DateTimeEx stuStartParking;
  int32_t nTriggerType;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nSequence;
  int32_t nAlarmInterval;
  int32_t nParkingAllowedTime;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  int32_t emClass;
  uint8_t reserved1[128];
  GpsInfo stuGPS;
  uint8_t reserved2[8];
  TrafficCar stuTrafficCar;  // its laneType from "LaneType" of eight names
  uint8_t reserved3[4];
  TrafficCommInfo stuCommInfo;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint32_t nParkingDuration;
  uint32_t nPreAlarm;
  uint8_t reserved4[1028];
};

// 264 "TrafficParking" (also 576, 577, 578, 613), filled by the event-list
// frame's own steps; ParseTrafficParkingInfo is reached by no dispatch case.
struct DEV_EVENT_TRAFFIC_PARKING_INFO {
  EventCommonHeader stuHead;  // nRuleID from "RuleID"
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  DateTimeEx stuStartParking;
  int32_t nSequence;
  int32_t nAlarmInterval;
  int32_t nParkingAllowedTime;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  int32_t bIsExistAlarmRecord;
  uint32_t nAlarmRecordSize;
  char szAlarmRecordPath[256];
  char szFTPPath[256];
  int32_t emClass;
  uint8_t reserved2[128];
  uint8_t byPreAlarm;
  uint8_t reserved3[3];
  GpsInfo stuGPS;
  uint8_t reserved4[8];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved5[220];
  TrafficCar stuTrafficCar;
  uint8_t reserved6[4];
  TrafficCommInfo stuCommInfo;
  NonMotorObject stuNonMotor;
  int32_t bNonMotor;
  uint32_t nParkingDuration;
};

struct ParkingLimitEntry {
  int32_t nID;
  char szName[32];
  uint32_t nParkedNumber;
  int32_t emChangeStatus;  // 0..2, else -1
};
static_assert(sizeof(ParkingLimitEntry) == 44, "ParkingLimitEntry layout");

// 879 "ParkingLimitDetection" and 880 "ParkingStatusChangeDetection" (no
// pointers).
struct DEV_EVENT_PARKING_LIMIT_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  int32_t emClass;  // secondary class table
  uint32_t nRuleID;
  uint32_t nSequence;
  ParkingLimitEntry stuParkings[100];
  int32_t nParkingNum;
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_PARKING_LIMIT_DETECTION_INFO) == 5632 &&
                  offsetof(DEV_EVENT_PARKING_LIMIT_DETECTION_INFO, stuParkings) == 200 &&
                  offsetof(DEV_EVENT_PARKING_LIMIT_DETECTION_INFO, nParkingNum) == 4600,
              "DEV_EVENT_PARKING_LIMIT_DETECTION_INFO layout");
using DEV_EVENT_PARKING_STATUS_CHANGE_DETECTION_INFO = DEV_EVENT_PARKING_LIMIT_DETECTION_INFO;

bool ParseTrafficCarMeasurementInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CAR_MEASUREMENT_INFO* r,
                                    EventGroupInfo* group, const EventTransferInfo* transfer,
                                    const EventCommonHeader* header, const EventAction* action);
bool ParseTrafficFlowOverInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_FLOW_OVER_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction* action);
bool ParseTruckNotCleanForPrmaInfo(const Json::Value& data, DEV_EVENT_TRUCK_NOT_CLEAN_FOR_PRMA_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action);
bool ParseRoadOccupationByForeignObjectInfo(const Json::Value& data,
                                            DEV_EVENT_ROAD_OCCUPATION_BY_FOREIGN_OBJECT_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventAction* action);
void ParseRoadObstacleDetection(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                DEV_EVENT_ROAD_OBSTACLE_DETECTION_INFO* r);
void ParseTrafficParkingStatisticsInfo(const Json::Value& data, EventAction action, const EventCommonHeader* header,
                                       DEV_EVENT_TRAFFIC_PARKING_STATISTICS_INFO* r);
bool ParseTrafficParkingOnRightTurnRouteInfo(const Json::Value& data,
                                             DEV_EVENT_TRAFFIC_PARKING_ON_RIGHT_TURN_ROUTE_INFO* r,
                                             EventGroupInfo* group, const EventCommonHeader* header,
                                             const EventTransferInfo* transfer, const EventAction* action,
                                             const EventImageSize* resolution, uint32_t snapFlags);
bool ParseTrafficParkingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header);
// Through the single-event entry; false for a null record.
bool ParseParkingLimitDetectionInfo(const Json::Value& data, DEV_EVENT_PARKING_LIMIT_DETECTION_INFO* r,
                                    const EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action);
bool ParseParkingStatusChangeDetectionInfo(const Json::Value& data,
                                           DEV_EVENT_PARKING_STATUS_CHANGE_DETECTION_INFO* r,
                                           const EventGroupInfo* group, const EventCommonHeader* header,
                                           const EventAction* action);
