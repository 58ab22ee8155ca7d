// Traffic records that carry the plate twice (in "TrafficCar" and in the plate
// and vehicle objects): yellow light, parking-space parking, no-parking and
// over-line, non-motor vehicles in the motor route, and the over-speed,
// under-speed, over-yellow-line and retrograde records.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"
#include "protocol/events/TrafficPlateEvents.h"

// 295 "TrafficRunYellowLight".
struct DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nLightState;
  int32_t nSpeed;
  int32_t nSequence;
  EventAction bEventAction;  // event-list frame
  uint8_t reserved1[2];
  uint8_t byRepeat;      // event-list frame
  uint32_t dwSnapFlags;  // event-list frame
  DateTimeEx stuRedLightUTC;  // its millisecond from "RedLightUTCMS"
  int32_t nYellowLightPeriod;
  EventImageSize stuResolution;  // event-list frame
  uint8_t byRedLightMargin;
  char szSourceDevice[260];  // event-list frame
  uint8_t reserved2[3];
  TrafficCar stuTrafficCar;
  uint8_t reserved3[1024];
  TrafficCommInfo stuCommInfo;  // event-list frame
};

struct ParkingFeatureAreaSlot {
  ParkingFeatureArea stuArea;
  uint8_t reserved[572];
};
static_assert(sizeof(ParkingFeatureAreaSlot) == 640, "ParkingFeatureAreaSlot layout");

// 299 "TrafficParkingSpaceParking".
struct DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO {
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
  int32_t nParkingSpaceStatus;
  ParkingFeatureAreaSlot stuFeatureArea;  // event-list frame
  uint8_t byTextSource;
  uint8_t reserved2[3];
  char szParkingNum[32];
  uint32_t nPresetNum;
  int32_t bParkingFault;
  uint8_t reserved3[368];
  TrafficCommInfo stuCommInfo;  // event-list frame
  ImageInfo stuParkingImage;
  uint8_t reserved4[44];
  uint32_t nConfidence;
  // Of "Vehicle": 1..2, else 0.
  int32_t emAcrossParking, emParkingDirection, emForbidParkingStatus, emSmallOccupyLarge, emNonAllowListCar,
      emNonNewEnergyCar;
  uint8_t reserved5[992];
  int32_t nTriggerType;  // event-list frame
  char szOccupiedParkingNo[32];
  char szOccupiedPlateNumber[5][64];
  int32_t nOccupiedPlateNum;
  uint8_t reserved6[508];
  char szAllParkingNo[12][32];
  int32_t nAllParkingNoNum;
  int32_t emParkingSpaceType;  // 0..1, else -1
  char szPreParkingNo[32];
  char szAfterParkingNo[32];
  uint32_t nStrandTime;
  uint8_t reserved7[252];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved8[8];
};


struct MatchParkingInfo {
  char szParkingNo[32];
  char szPlateNum[64];
  uint32_t nSimilarity;
  uint8_t reserved[508];
};
static_assert(sizeof(MatchParkingInfo) == 608, "MatchParkingInfo layout");

// 300 "TrafficParkingSpaceNoParking".
struct DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO {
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
  ParkingFeatureAreaSlot stuFeatureArea;  // event-list frame
  uint8_t byTextSource;
  uint8_t reserved2[3];
  char szParkingNum[32];
  uint32_t nPresetNum;
  int32_t bParkingFault;
  uint8_t reserved3[372];
  TrafficCommInfo stuCommInfo;  // event-list frame
  ImageSegmentSlot stuGlobalScene;
  ImageSegmentSlot stuParkingImage;
  uint32_t nConfidence;
  uint8_t reserved4[1016];
  int32_t nTriggerType;  // event-list frame
  MatchParkingInfo stuMatches[5];
  int32_t nMatchNum;
  char szAllParkingNo[12][32];
  int32_t nAllParkingNoNum;
};

// 308 "TrafficParkingSpaceOverLine" (the PTS as a whole number).
struct DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO {
  int32_t nChannelID;  // event-list frame, as the header, PTS, UTC and event ID
  char szName[128];
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;  // event-list frame
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t byRepeat;
  uint8_t reserved1[2];
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCar stuTrafficCar;
  ParkingFeatureArea stuFeatureArea;  // event-list frame
  uint8_t reserved2[956];
  TrafficCommInfo stuCommInfo;  // event-list frame
};

// 28 "TrafficNonMotorInMotorRoute".
struct DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO {
  int32_t nChannelID;
  char szName[128];
  EventAction bEventAction;
  uint8_t reserved1[3];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  TrafficCar stuTrafficCar;
  EventObject stuObject;
  EventObject stuVehicle;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  char szRecordFile[128];
  int32_t nLane;
  int32_t nSequence;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint8_t reserved3[4100];
};

// 262 "TrafficOverSpeed".
struct DEV_EVENT_TRAFFIC_OVER_SPEED_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nSpeed;
  int32_t nSpeedUpperLimit;  // "SpeedLimit"[1]
  int32_t nSpeedLowerLimit;  // "SpeedLimit"[0]
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[260];
  int32_t emClass;
  uint8_t reserved3[128];
  GpsInfo stuGPS;
  uint8_t reserved4[8];
  int32_t nSpeedingPercentage;
  uint8_t reserved5[572];
  TrafficCar stuTrafficCar;
  uint8_t reserved6[4];
  TrafficCommInfo stuCommInfo;
  DateTime stuDriveInTime;
  DateTime stuDriveOutTime;
  uint8_t reserved7[1024];
};

// 263 "TrafficUnderSpeed".
struct DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nSpeed;
  int32_t nSpeedUpperLimit;
  int32_t nSpeedLowerLimit;
  int32_t nSequence;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nUnderSpeedingPercentage;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  int32_t emClass;
  uint8_t reserved2[128];
  GpsInfo stuGPS;
  uint8_t reserved3[840];
  TrafficCar stuTrafficCar;
  uint8_t reserved4[4];
  TrafficCommInfo stuCommInfo;
};

// 267 "TrafficOverYellowLine".
struct DEV_EVENT_TRAFFIC_OVER_YELLOW_LINE_INFO {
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
  int32_t bIsExistAlarmRecord;
  uint32_t nAlarmRecordSize;
  char szAlarmRecordPath[256];
  int32_t emClass;
  uint8_t reserved2[660];
  TrafficCar stuTrafficCar;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint8_t reserved3[4];
  TrafficCommInfo stuCommInfo;
};

// 258 "TrafficRetrograde".
struct DEV_EVENT_TRAFFIC_RETROGRADE_INFO {
  EventCommonHeader stuHead;  // nRuleID from "RuleID"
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
  int32_t bIsExistAlarmRecord;
  uint32_t nAlarmRecordSize;
  char szAlarmRecordPath[256];
  int32_t emClass;
  uint8_t reserved2[128];
  GpsInfo stuGPS;
  uint8_t reserved3[492];
  TrafficCar stuTrafficCar;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  TrafficCommInfo stuCommInfo;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  uint8_t reserved4[4];
};

// The group keys go into `group` (each when present) and are copied; the
// event-list frame stores the fields marked as its own. True.
bool ParseTrafficRunYellowLightInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_RUN_YELLOW_LIGHT_INFO* r,
                                    EventGroupInfo* group);
bool ParseTrafficParkingSpaceParkingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_SPACE_PARKING_INFO* r,
                                         EventGroupInfo* group);
bool ParseTrafficParkingSpaceNoParkingInfo(const Json::Value& data,
                                           DEV_EVENT_TRAFFIC_PARKING_SPACE_NO_PARKING_INFO* r,
                                           EventGroupInfo* group);
// Its group copy is the event-list frame's; false for a null record.
bool ParseTrafficParkingSpaceOverLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PARKING_SPACE_OVER_LINE_INFO* r,
                                          EventGroupInfo* group);
bool ParseTrafficNonMotorInMotorRouteInfo(const Json::Value& data,
                                          DEV_EVENT_TRAFFIC_NON_MOTOR_IN_MOTOR_ROUTE_INFO* r, EventGroupInfo* group,
                                          const EventCommonHeader* header, const EventTransferInfo* transfer,
                                          const EventImageSize* resolution, const uint32_t* snapFlags,
                                          EventAction action);
// Reached by no dispatch case (the event-list frame fills these codes).
bool ParseTrafficOverSpeedInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_OVER_SPEED_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventTransferInfo* transfer,
                               const EventAction* action, uint32_t snapFlags);
bool ParseTrafficUnderSpeedInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO* r,
                                EventGroupInfo* group, const EventCommonHeader* header,
                                const EventTransferInfo* transfer, const EventAction* action, uint32_t snapFlags);
bool ParseTrafficOverYellowLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_OVER_YELLOW_LINE_INFO* r,
                                    const EventTransferInfo* transfer);
bool ParseTrafficRetrogradeInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_RETROGRADE_INFO* r, EventGroupInfo* group,
                                const EventCommonHeader* header);
