// Records of traffic violation and vehicle events that combine a detected
// object, the vehicle, its plate-and-vehicle block and the traffic common
// information: turns after going straight or after people, big bends, queue
// jumps, suspicious cars, high beams, forbidden trucks, short distances,
// pedestrians at junctions, waiting areas, bans, emergency lanes and guide
// lines. The event list fills them itself.
//
// Every record holds heap buffers (object image paths, vehicle address
// texts, common-information paths), so each takes this platform's layout,
// fields in their order; ranges without a field stay zero.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

#define TAMBLIX_VEHICLE_SNAPSHOT_HEAD \
  int32_t nChannelID;                 \
  char szName[128];                   \
  uint8_t reserved0[4];               \
  double dPTS;                        \
  DateTimeEx UTC;                     \
  int32_t nEventID;                   \
  EventGroupInfo stuGroupInfo;        \
  EventObject stuObject;              \
  EventObject stuVehicle;             \
  TrafficCar stuTrafficCar;           \
  int32_t nLane;                      \
  int32_t nSequence;                  \
  EventAction bEventAction;           \
  uint8_t byRepeat;                   \
  uint8_t reserved1[2];               \
  uint32_t dwSnapFlags;               \
  EventImageSize stuResolution

// 536 "TrafficTurnLeftAfterStraight".
struct DEV_EVENT_TRAFFIC_TURN_LEFT_AFTER_STRAIGHT_INFO {
  TAMBLIX_VEHICLE_SNAPSHOT_HEAD;
  GpsInfo stuGPS;  // "Custom"."GPS"
  uint8_t reserved2[992];
  TrafficCommInfo stuCommInfo;
};
// 537 "TrafficBigBendSmallTurn".
struct DEV_EVENT_TRAFFIC_BIG_BEND_SMALL_TURN_INFO {
  TAMBLIX_VEHICLE_SNAPSHOT_HEAD;
  uint8_t reserved2[1024];
  TrafficCommInfo stuCommInfo;
};
// 540 "TrafficQueueJump".
struct DEV_EVENT_TRAFFIC_QUEUE_JUMP_INFO {
  TAMBLIX_VEHICLE_SNAPSHOT_HEAD;
  TrafficCommInfo stuCommInfo;
  uint32_t nEventType;
  uint8_t reserved2[1020];
};
// 542 "TrafficTurnRightAfterStraight", 543 "TrafficTurnRightAfterPeople".
struct DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_STRAIGHT_INFO {
  TAMBLIX_VEHICLE_SNAPSHOT_HEAD;
  uint8_t reserved2[1016];
  TrafficCommInfo stuCommInfo;
};
struct DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_PEOPLE_INFO : DEV_EVENT_TRAFFIC_TURN_RIGHT_AFTER_STRAIGHT_INFO {};

// 552 "TrafficHighBeam" (no action).
struct DEV_EVENT_TRAFFIC_HIGH_BEAM_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved0[4];
  double dPTS;
  int32_t nEventID;
  DateTimeEx UTC;
  EventGroupInfo stuGroupInfo;
  uint8_t byRepeat;
  uint8_t reserved1[3];
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCommInfo stuCommInfo;
  uint8_t reserved2[1024];
};

// 553 "TrafficTruckforbid" (no action).
struct DEV_EVENT_TRAFFIC_TRUCKFORBID_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  double dPTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;  // with heap copies of the reply's paths
  EventGroupInfo stuGroupInfo;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved[1020];
};

#define TAMBLIX_VEHICLE_SNAPSHOT_HEAD_C \
  int32_t nChannelID;                   \
  uint8_t reserved0[4];                 \
  char szName[128];                     \
  double dPTS;                          \
  DateTimeEx UTC;                       \
  int32_t nEventID;                     \
  EventObject stuObject;                \
  EventObject stuVehicle;               \
  int32_t nLane;                        \
  int32_t nSequence;                    \
  TrafficCar stuTrafficCar;             \
  EventGroupInfo stuGroupInfo

// 557 "TrafficCarDistanceShort".
struct DEV_EVENT_TRAFFIC_CAR_DISTANCE_SHORT_INFO {
  TAMBLIX_VEHICLE_SNAPSHOT_HEAD_C;
  uint8_t reserved1[996];
  TrafficCommInfo stuCommInfo;
  int32_t bEventTypeBit0;
  int32_t bEventTypeBit1;
  uint8_t reserved2[24];
};
// 564 "TrafficWaitingArea".
struct DEV_EVENT_TRAFFIC_WAITING_AREA_INFO {
  TAMBLIX_VEHICLE_SNAPSHOT_HEAD_C;
  uint8_t reserved1[1028];
  TrafficCommInfo stuCommInfo;
};

// 541 "VehicleSuspiciousCar".
struct DEV_EVENT_VEHICLE_SUSPICIOUS_CAR_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved0[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t byRepeat;
  uint8_t reserved1[2];
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[4108];
};

// 560 "PedestrianJunction".
struct DEV_EVENT_PEDESTRIAN_JUNCTION_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  double dPTS;
  DateTimeEx UTC;
  int32_t nUTCMS;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  EventObject stuObject;
  int32_t nLane;
  int32_t nSequence;
  NonMotorObject stuNonMotor;
  int32_t bNonMotor;
  EventObject stuVehicle;
  uint8_t reserved[340];
};

// 565 "TrafficBan".
struct DEV_EVENT_TRAFFIC_BAN_INFO {
  int32_t nChannelID;
  int32_t nTriggerType;  // 0..2; else -1
  char szName[128];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  DateTime stuStartParking;
  int32_t nAlarmInterval;
  int32_t nParkingAllowedTime;
  TrafficCar stuTrafficCar;
  EventGroupInfo stuGroupInfo;
  uint8_t reserved1[4];
  double dLongitude;
  double dLatitude;
  double dAltitude;
  double dSpeed;
  double dBearing;
  uint8_t reserved2[1024];
  int32_t nPreAlarm;  // 0, 1; else -1
  int32_t nSequence;
  uint8_t reserved3[1024];
  TrafficCommInfo stuCommInfo;
};

// 785 "TrafficVehicleInEmergencyLane".
struct DEV_EVENT_TRAFFIC_VEHICLE_IN_EMERGENCY_LANE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];  // Data "Name"
  int32_t nPTS;      // the header's PTS, cut toward zero
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  NonMotorObject stuNonMotor;
  int32_t nSequence;
  EventGroupInfo stuGroupInfo;
  TrafficCommInfo stuCommInfo;  // with heap copies of the reply's paths
  uint8_t reserved[1024];
};

// 793 "TrafficOverGuideLine".
struct DEV_EVENT_TRAFFIC_OVER_GUIDE_LINE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];  // Data "Name"
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  uint32_t nTriggerType;  // "TriggerType" + 1; 0 when not given
  uint32_t nMark;
  uint32_t nSource;
  uint32_t nFrameSequence;
  uint32_t nSequence;
  uint32_t nSpeed;
  EventGroupInfo stuGroupInfo;
  TrafficCommInfo stuCommInfo;  // with heap copies of the reply's paths
  uint8_t reserved[1024];
};

#undef TAMBLIX_VEHICLE_SNAPSHOT_HEAD
#undef TAMBLIX_VEHICLE_SNAPSHOT_HEAD_C
