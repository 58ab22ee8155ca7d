// Records of the traffic vehicle events that the event list fills key by key:
// staying, restricted and bus lanes, yellow boxes, pedestrians on red, passing
// out of order, entering a jammed junction, idling, restricted plates, the
// stop line, smoking or calling drivers and compared plates.
//
// They hold objects, vehicle records and CommInfo with heap buffers, so they
// take this platform's natural layout; fields keep their order and reserved
// ranges their widths. What they own is released with
// traffic_kit::ReleaseCarRecord (or the parts they have).
#pragma once

#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/TrafficCommInfo.h"

// 282 "TrafficStay".
struct DEV_EVENT_TRAFFIC_STAY_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[1016];
  TrafficCommInfo stuCommInfo;
};

// 283 "TrafficVehicleInRoute".
struct DEV_EVENT_TRAFFIC_VEHICLE_IN_ROUTE_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  TrafficCar stuTrafficCar;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  int32_t emClass;
  uint8_t reserved2[1016];
  TrafficCommInfo stuCommInfo;
};

// 292 "TrafficVehicleInBusRoute".
struct DEV_EVENT_TRAFFIC_VEHICLE_IN_BUS_ROUTE_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nLane;
  int32_t nSequence;
  int32_t nSpeed;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  TrafficCar stuTrafficCar;
  EventImageSize stuResolution;
  GpsInfo stuGPS;
  uint8_t reserved2[988];
  TrafficCommInfo stuCommInfo;
};

// 298 "TrafficParkingOnYellowBox".
struct DEV_EVENT_TRAFFIC_PARKING_ON_YELLOW_BOX_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nInterval1;
  int32_t nInterval2;
  int32_t nFollowTime;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCar stuTrafficCar;
  GpsInfo stuGPS;
  uint8_t reserved2[992];
  TrafficCommInfo stuCommInfo;
};

// 315 "TrafficPedestrianRunRedLight".
struct DEV_EVENT_TRAFFIC_PEDESTRIAN_RUN_RED_LIGHT_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[1028];
  TrafficCommInfo stuCommInfo;
};

// 316 "TrafficPassNotInOrder".
struct DEV_EVENT_TRAFFIC_PASS_NOT_IN_ORDER_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  GpsInfo stuGPS;
  uint8_t reserved2[992];
};

// 355 "TrafficJamForbidInto" (a head of its own; no action, no snapshot flags).
struct DEV_EVENT_TRAFFIC_JAM_FORBID_INTO_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  int32_t nMark;
  int32_t nSource;
  int32_t nSequence;
  int32_t nFrameSequence;
  int32_t nLane;
  uint8_t byRepeat;
  uint8_t reserved2[3];
  EventObject stuObject;
  GpsInfo stuGPS;
  uint8_t reserved3[992];
  TrafficCar stuTrafficCar;
  uint8_t reserved4[4];
  TrafficCommInfo stuCommInfo;
  EventObject stuVehicle;
  EventImageSize stuResolution;
};

// 303 "TrafficIdle".
struct DEV_EVENT_TRAFFIC_IDLE_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventImageSize stuResolution;
  uint32_t dwSnapFlags;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nLane;
  uint8_t reserved2[1028];
  TrafficCommInfo stuCommInfo;
};

// 310 "TrafficRestrictedPlate" (a head of its own; the PTS as a whole number).
struct DEV_EVENT_TRAFFIC_RESTRICTED_PLATE_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nTriggerType;
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t byRepeat;
  uint8_t reserved1[2];
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nMark;
  int32_t nFrameSequence;
  int32_t nSource;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCar stuTrafficCar;
  GpsInfo stuGPS;
  uint8_t reserved2[992];
  TrafficCommInfo stuCommInfo;
};

// 311 "TrafficOverStopLine": the restricted-plate record up to the car.
struct DEV_EVENT_TRAFFIC_OVER_STOP_LINE_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nTriggerType;
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t byRepeat;
  uint8_t reserved1[2];
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nMark;
  int32_t nFrameSequence;
  int32_t nSource;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCar stuTrafficCar;
  int32_t nSpeed;
  GpsInfo stuGPS;
  uint8_t reserved2[996];
  TrafficCommInfo stuCommInfo;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint8_t reserved3[4];
};

// 313 "TrafficDriverSmoking" and 314 "TrafficDriverCalling".
struct DEV_EVENT_TRAFFIC_DRIVER_SMOKING_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nTriggerType;
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t byRepeat;
  uint8_t reserved1[2];
  EventGroupInfo stuGroupInfo;
  int32_t nLane;
  int32_t nMark;
  int32_t nFrameSequence;
  int32_t nSource;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  int32_t nSpeed;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
  GpsInfo stuGPS;
  uint8_t reserved3[8];
  char szDriverID[32];
  uint8_t reserved4[952];
};
using DEV_EVENT_TRAFFIC_DRIVER_CALLING_INFO = DEV_EVENT_TRAFFIC_DRIVER_SMOKING_INFO;

// 361 "TrafficComparePlate" (no action, no repeat, no resolution).
struct DEV_EVENT_TRAFFIC_COMPARE_PLATE_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nTriggerType;  // in the header's rule word
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nSpeed;
  int32_t nLane;
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  PlatePair stuPlateInfo;
  uint8_t reserved1[1028];
  TrafficCommInfo stuCommInfo;
  uint32_t dwSnapFlags;
  DateTimeEx stuFrontSnapUTC;
  DateTimeEx stuBackSnapUTC;
  uint8_t reserved2[948];
};
