// Records and standalone parse functions of six traffic events whose records
// the event-list frame fills with steps of its own: accidents, backing,
// crossing lanes, jams, pedestrians and throwing. The functions fill the same
// places as those steps, so the frame may call them instead.
//
// The records hold objects, vehicle records and CommInfo with heap buffers;
// they take this platform's natural layout. Fields the frame stores are
// named and left to it.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 0x16 "TrafficAccident".
struct DEV_EVENT_TRAFFIC_ACCIDENT_INFO {
  EventCommonHeader stuHead;  // "Name" from Data
  int32_t nObjectNum;
  EventObject stuObjects[16];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  char szMachineName[128];  // of "TrafficCar"
  char szRoadwayNo[32];
  char szPlateNumber[32];
  char szCategory[32];
  uint8_t reserved2[288];
  int32_t nLane;
  uint8_t reserved3[460];
};

// 0x125 "TrafficBacking".
struct DEV_EVENT_TRAFFIC_BACKING_INFO {
  EventCommonHeader stuHead;  // "Name" from Data
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nLane;
  uint32_t nSequence;
  uint32_t nSpeed;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  TrafficCar stuTrafficCar;
  EventImageSize stuResolution;
  int32_t emClass;
  uint8_t reserved2[128];
  GpsInfo stuGPS;  // "Custom"."GPS"
  uint8_t reserved3[856];
  TrafficCommInfo stuCommInfo;
};

// 0x10a "TrafficCrossLane".
struct DEV_EVENT_TRAFFIC_CROSS_LANE_INFO {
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
  int32_t emClass;
  uint8_t reserved3[128];
  GpsInfo stuGPS;  // "Custom"."GPS"
  uint8_t reserved4[844];
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
};

// 0x1b "TrafficJam".
struct DEV_EVENT_TRAFFIC_JAM_INFO {
  EventCommonHeader stuHead;
  int32_t nLane;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t byJamLength;  // "JamLenght"
  uint8_t reserved1[1];
  uint8_t byRepeat;
  DateTimeEx stuStartJamingTime;
  int32_t nSequence;
  int32_t nAlarmInterval;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  int32_t nJamRealLength;
  char szEventLongID[52];
  uint8_t reserved3[956];
  TrafficCar stuTrafficCar;
  uint8_t reserved4[4];
  TrafficCommInfo stuCommInfo;
};

// 0x12d "TrafficPedestrain" and 0x12e "TrafficThrow" (the frame fills the
// header and the fields before the lane).
struct DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventImageSize stuResolution;
  uint32_t dwSnapFlags;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nLane;
  EventObject stuObject;
  int32_t emClass;
  uint8_t reserved2[128];
  char szMachineName[128];  // of "TrafficCar"
  char szRoadwayNo[32];
  char szPlateNumber[32];  // throwing only
  char szCategory[32];     // throwing only
  uint8_t reserved3[288];
  char szVehicleCategory[64];  // pedestrian: "Vehicle"."Category"
  uint8_t reserved4[316];
  TrafficCommInfo stuCommInfo;
};
struct DEV_EVENT_TRAFFIC_THROW_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventImageSize stuResolution;
  uint32_t dwSnapFlags;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nLane;
  EventObject stuObject;
  int32_t emClass;
  uint8_t reserved2[128];
  char szMachineName[128];
  char szRoadwayNo[32];
  char szPlateNumber[32];
  char szCategory[32];
  uint8_t reserved3[288];
  GpsInfo stuGPS;  // "Custom"."GPS"
  uint8_t reserved4[348];
  TrafficCommInfo stuCommInfo;
};

// The group keys (each when present) go into `group` and its copy into the
// record. True (false for a null record).
bool ParseTrafficAccidentInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ACCIDENT_INFO* record, EventGroupInfo* group,
                              const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
bool ParseTrafficBackingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_BACKING_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventImageSize* size, const uint32_t* snapFlags,
                             const EventAction* action);
bool ParseTrafficCrossLaneInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CROSS_LANE_INFO* record,
                               EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action,
                               const uint32_t* snapFlags);
bool ParseTrafficJamInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_JAM_INFO* record, EventGroupInfo* group,
                         const EventCommonHeader* header, const EventAction* action, const uint32_t* snapFlags);
bool ParseTrafficPedestrainInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PEDESTRAIN_INFO* record);
bool ParseTrafficThrowInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_THROW_INFO* record);
