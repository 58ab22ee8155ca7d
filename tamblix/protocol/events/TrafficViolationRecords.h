// Records of the traffic violation and scene events that the event list fills
// key by key (red light, lines, turns, wrong route, shoulder, plates in lanes,
// pedestrian priority, no passing, manual snapshots; traffic control, gates
// and periodic snapshots).
//
// They hold objects, vehicle records and CommInfo with heap buffers, so they
// take this platform's natural layout; the fields keep their order and the
// reserved ranges their widths. Each record owns what its objects, vehicle
// and CommInfo hold (traffic_kit::ReleaseCarRecord) and, for the gate, its
// device address text.
#pragma once

#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 256 "TrafficRunRedLight".
struct DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nLightState;
  int32_t nSpeed;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  DateTimeEx stuRedLightUTC;
  EventImageSize stuResolution;
  uint8_t byRedLightMargin;
  uint8_t reserved2[3];
  int32_t nRedLightPeriod;
  GpsInfo stuGPS;
  uint8_t reserved3[936];
  TrafficCar stuTrafficCar;
  uint8_t reserved4[4];
  TrafficCommInfo stuCommInfo;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint8_t reserved5[4];
};

// 257 "TrafficOverLine".
struct DEV_EVENT_TRAFFIC_OVERLINE_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  int32_t nSpeed;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[976];
  TrafficCar stuTrafficCar;
  uint8_t reserved3[4];
  TrafficCommInfo stuCommInfo;
};

// 259 "TrafficTurnLeft".
struct DEV_EVENT_TRAFFIC_TURN_LEFT_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  int32_t nSpeed;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[976];
  TrafficCar stuTrafficCar;
  uint8_t reserved3[4];
  TrafficCommInfo stuCommInfo;
  NonMotorObject stuNonMotor;
  int32_t bNonMotor;
  uint8_t reserved4[4];
};

// 260 "TrafficTurnRight" and 261 "TrafficU-Turn": the turn-left record up to
// the non-motor vehicle, without its flag.
struct DEV_EVENT_TRAFFIC_TURN_RIGHT_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  int32_t nSpeed;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[976];
  TrafficCar stuTrafficCar;
  uint8_t reserved3[4];
  TrafficCommInfo stuCommInfo;
  NonMotorObject stuNonMotor;
};
using DEV_EVENT_TRAFFIC_U_TURN_INFO = DEV_EVENT_TRAFFIC_TURN_RIGHT_INFO;

// 265 "TrafficWrongRoute".
struct DEV_EVENT_TRAFFIC_WRONG_ROUTE_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nSpeed;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[980];
  TrafficCar stuTrafficCar;
  uint8_t reserved3[4];
  TrafficCommInfo stuCommInfo;
};

// 268 "TrafficDrivingOnShoulder".
struct DEV_EVENT_TRAFFIC_DRIVING_ON_SHOULDER_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nSpeed;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
};

// 270 "TrafficYellowPlateInLane".
struct DEV_EVENT_TRAFFIC_YELLOW_PLATE_IN_LANE_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nSpeed;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[1016];
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
};

// 271 "TrafficPedestrainPriority".
struct DEV_EVENT_TRAFFIC_PEDESTRAIN_PRIORITY_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nLane;
  double dInitialUTC;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  TrafficCar stuTrafficCar;
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[996];
  TrafficCommInfo stuCommInfo;
};

// 273 "TrafficNoPassing" (a head of its own; the PTS as a whole number).
struct DEV_EVENT_TRAFFIC_NO_PASSING_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nTriggerType;
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nUTCMS;
  int32_t nMark;
  int32_t nSequence;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[3];
  TrafficCar stuTrafficCar;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t byRepeat;
  uint8_t reserved2[3];
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nFrameSequence;
  int32_t nSource;
  GpsInfo stuGPS;
  uint8_t reserved3[992];
  TrafficCommInfo stuCommInfo;
};

// 280 "TrafficManualSnap".
struct DEV_EVENT_TRAFFIC_MANUAL_SNAP_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  char szSerialNo[64];
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t byOpenStrobeState;  // "Close" 1, "Auto" 2, "Manual" 3
  uint8_t reserved1[1];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[504];
  uint32_t nRough;
  uint32_t nTare;
  uint32_t nNet;
  uint8_t reserved3[504];
  TrafficCommInfo stuCommInfo;
};

// 21 "TrafficControl".
struct DEV_EVENT_TRAFFIC_CONTROL_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  GpsInfo stuGPS;
  uint8_t reserved2[944];
};

// One card of a gate passage (68 bytes).
struct GateCardInfo {
  char szCardNumber[36];
  uint8_t reserved[32];
};
static_assert(sizeof(GateCardInfo) == 68, "GateCardInfo layout");

// 24 "TrafficGate" (stuHead.nRuleID's first byte holds byOpenStrobeState).
struct DEV_EVENT_TRAFFIC_GATE_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  int32_t nLane;
  int32_t nSpeed;
  int32_t nSpeedUpperLimit;
  int32_t nSpeedLowerLimit;
  uint32_t dwBreakingRule;  // bits of the "Breaking" names
  EventGroupInfo stuGroupInfo;
  EventObject stuVehicle;
  char szManualSnapNo[64];
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t reserved1[3];
  char szSnapFlag[16];
  uint8_t bySnapshotMode;
  uint8_t bySpeedingPercentage;
  uint8_t byUnderSpeedingPercentage;
  uint8_t byRedLightMargin;
  uint8_t reserved2[1];
  char szRoadwayNo[32];
  char szViolationCode[16];
  char szViolationDesc[128];
  uint8_t reserved3[1];
  EventImageSize stuResolution;
  char szVehicleSize[32];
  uint8_t byVehicleLength;
  uint8_t byLightState;
  uint8_t reserved4[1];
  uint8_t byRepeat;
  uint8_t reserved5[2];
  int32_t nOverSpeedMargin;
  int32_t nUnderSpeedMargin;
  char szDrivingDirection[3][256];
  char szMachineName[256];
  char szMachineAddress[256];
  char szMachineGroup[256];
  uint32_t dwSnapFlags;
  uint8_t byRedundance[8];
  uint8_t reserved6[120];
  char szFilePath[260];
  DateTimeEx stuRedLightUTC;
  char* pszDeviceAddress;  // owned text
  float fActualShutter;
  uint8_t byActualGain;
  uint8_t byDirection;  // 8 when absent
  uint8_t reserved7[1];
  uint8_t byCardNum;
  GateCardInfo stuCardInfo[16];
  char szDefendCode[64];
  int32_t nTrafficBlockListID;
  uint8_t reserved8[4];
  TrafficCommInfo stuCommInfo;
  int32_t emVehicleDirection;  // "", "Head", "Tail", "VehBodySide"
  uint8_t reserved9[452];
};

// A signal of a car way (32 bytes) and a car way (112 bytes).
struct SnapshotSignal {
  int16_t nSpeed;
  int16_t nCarLength;
  float fRedTime;
  float fCapTime;
  uint8_t bySigSequence;
  uint8_t byType;
  uint8_t byDirection;
  uint8_t byLightColor;
  char szSnapFlag[16];
};
static_assert(sizeof(SnapshotSignal) == 32, "SnapshotSignal layout");
struct SnapshotCarWay {
  uint8_t byCarWayID;
  uint8_t reserved1[2];
  uint8_t bySigNum;
  SnapshotSignal stuSigInfo[3];
  uint8_t reserved2[12];
};
static_assert(sizeof(SnapshotCarWay) == 112, "SnapshotCarWay layout");

// 25 "TrafficSnapshot".
struct DEV_EVENT_TRAFFIC_SNAPSHOT_INFO {
  EventCommonHeader stuHead;
  uint8_t reserved1[3];
  uint8_t byCarWayNum;
  SnapshotCarWay stuCarWayInfo[8];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved2[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  uint8_t reserved3[344];
  TrafficCommInfo stuCommInfo;
};
