// Traffic offences of non-motor vehicles (overload, no helmet, umbrella, red
// light), motorcycles where forbidden, vehicles on a lane line and manual
// snapshots of parking spaces; with the readers of the parking feature area,
// the manual parking-space entry and the plate object.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 587 "TrafficNonMotorOverload" and 588 "TrafficNonMotorWithoutSafehat".
struct DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nAction;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  EventImageSize stuResolution;
  uint32_t dwSnapFlags;
  NonMotorObject stuNonMotor;
  int32_t nLane;
  int32_t nSequence;
  TrafficCommInfo stuCommInfo;
  TrafficCar stuTrafficCar;
  uint8_t reserved2[2048];
};
using DEV_EVENT_TRAFFIC_NON_MOTOR_WITHOUT_SAFEHAT_INFO = DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO;

// 596 "TrafficNonMotorHoldUmbrella".
struct DEV_EVENT_TRAFFIC_NON_MOTOR_HOLD_UMBRELLA_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  EventImageSize stuResolution;
  uint32_t dwSnapFlags;
  EventObject stuObject;
  NonMotorObject stuNonMotor;
  int32_t nLane;
  int32_t nSequence;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
  TrafficCar stuTrafficCar;
  uint8_t reserved3[1368];
};

// 784 "TrafficNonMotorRunRedLight".
struct DEV_EVENT_TRAFFIC_NON_MOTOR_RUN_RED_LIGHT_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nSequence;
  int32_t nLane;
  NonMotorObject stuNonMotor;
  TrafficCommInfo stuCommInfo;
  EventGroupInfo stuGroupInfo;
  EventImageSize stuResolution;
  uint8_t reserved[1016];
};

// 868 "TrafficMotorcycleForbid".
struct DEV_EVENT_TRAFFIC_MOTORCYCLE_FORBID_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];  // Data "Name"
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nEventID;
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;  // the reply's, as received
  NonMotorObject stuNonMotor;
  int32_t bNonMotor;
  int32_t nLane;
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  uint8_t reserved[1024];
};

// 872 "TrafficVehicleDriveOnLine".
struct DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO {
  char szName[128];  // Data "Name"
  int32_t nChannelID;
  int32_t nAction;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  DateTimeEx UTC;  // only when Data has "UTC"
  double PTS;
  EventObject stuVehicle;
  EventObject stuObject;
  NonMotorObject stuNonMotor;
  uint32_t nEventID;
  int32_t nLane;
  int32_t nSequence;
  uint32_t dwSnapFlags;  // event-list frame
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  uint8_t reserved[1024];
};

struct ManualParkingSpaceEntry {
  int32_t nStatus;
  char szPlateNumber[64];
  char szParkingNo[32];
  uint8_t reserved[412];
};
static_assert(sizeof(ManualParkingSpaceEntry) == 512, "ManualParkingSpaceEntry layout");

// 838 "TrafficManualParkingSpaceSnap".
struct DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;  // the reply's, then the car's group keys
  TrafficCar stuTrafficCar;
  char szSerialNo[128];
  int32_t nParkingNum;
  ManualParkingSpaceEntry stuParkings[32];
  uint8_t reserved[520];
};

// The feature area of parking-space events (68 bytes).
struct ParkingFeatureArea {
  int32_t nPointNum;
  Point16 stuPoints[16];
};
static_assert(sizeof(ParkingFeatureArea) == 68, "ParkingFeatureArea layout");

// The plate object of the gas-station vehicle event (164 bytes of a slot).
struct PlateObject {
  uint32_t nObjectID;
  uint32_t nRelativeID;
  uint32_t nImageOffset;
  uint32_t nImageLength;
  uint8_t reserved1[4];
  int32_t emCategory;  // plate-type index
  int32_t emColor;     // plate-colour index
  uint32_t nConfidence;
  char szCountry[3];
  uint8_t reserved2;
  char szText[128];
};
static_assert(sizeof(PlateObject) == 164 && offsetof(PlateObject, szText) == 36, "PlateObject layout");

// The event's group keys go unsigned into `group` (absent 0) and are copied;
// then the record is filled. False for a null record.
bool ParseTrafficNonMotorOverloadInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NON_MOTOR_OVERLOAD_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventTransferInfo* transfer, const EventImageSize* resolution,
                                      const uint32_t* snapFlags, const EventAction* action);
bool ParseTrafficNonMotorWithoutSafehatInfo(const Json::Value& data,
                                            DEV_EVENT_TRAFFIC_NON_MOTOR_WITHOUT_SAFEHAT_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventTransferInfo* transfer, const EventImageSize* resolution,
                                            const uint32_t* snapFlags, const EventAction* action);
bool ParseTrafficNonMotorHoldUmbrellaInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_NON_MOTOR_HOLD_UMBRELLA_INFO* r,
                                          EventGroupInfo* group, const EventCommonHeader* header,
                                          const EventTransferInfo* transfer, const EventImageSize* resolution,
                                          const uint32_t* snapFlags, const EventAction* action);
bool ParseTrafficNonMotorRunRedLightInfo(const Json::Value& data,
                                         DEV_EVENT_TRAFFIC_NON_MOTOR_RUN_RED_LIGHT_INFO* r, EventGroupInfo* group,
                                         const EventImageSize* resolution, const EventCommonHeader* header,
                                         const EventAction* action);
void ParseTrafficMotorcycleForbidInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_MOTORCYCLE_FORBID_INFO* r,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventAction* action);
void ParseTrafficVehicleDriveOnLineInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VEHICLE_DRIVE_ON_LINE_INFO* r,
                                        const EventCommonHeader* header, const uint32_t* snapFlags,
                                        const EventAction* action);
bool ParseTrafficManualParkingSpaceSnapInfo(const Json::Value& data,
                                            DEV_EVENT_TRAFFIC_MANUAL_PARKING_SPACE_SNAP_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventAction* action);
// count = min(elements of "FeaturePicArea", 16); each point at its position
// (exactly two numbers), an invalid one left zero but counted. True.
bool ParseParkingFeatureArea(const Json::Value& parkingInfo, ParkingFeatureArea* area);
void ParseManualParkingSpaceEntry(const Json::Value& entry, ManualParkingSpaceEntry* record);
void ParsePlateObject(const Json::Value& plate, PlateObject* record);
