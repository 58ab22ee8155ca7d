// Traffic offence and scene records with parse functions of their own: the
// pre-snapshot of video analysis, jams on a zebra crossing, cars driving in
// and out, racing, overloaded motorcycles, covered plates, road alerts, a
// front passenger without belt, right turns without stop, guard-rail
// crossing, carrying people where forbidden, the blind spot, drivers without
// belt, sudden speed drops, overtaking on the right and trucks occupying
// lanes.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/ImageInfo.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 368 "TrafficVideoAnalysePreSnap".
struct DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO {
  EventCommonHeader stuHead;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nLane;
  int32_t nSequence;
  TrafficCar stuTrafficCar;
  int32_t emParkingSpaceStatus;  // "ParkingSpaceStatus" + 1
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  int32_t emCurrentParkingSpaceStatus;  // "CurrentParkingSpaceStatus" + 1
  int32_t nFeaturePicAreaPointNum;
  Point16 stuFeaturePicArea[10];
  uint8_t reserved2[256];
  EventImageSize stuResolution;
  uint8_t reserved3[716];
};

// 589 "TrafficJamStopOnZebraCrossing".
struct DEV_EVENT_TRAFFIC_JAM_STOP_ON_ZEBRA_CROSSING_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  int32_t nLane;
  uint8_t byRepeat;
  uint8_t reserved1[3];
  EventObject stuObject;
  TrafficCar stuTrafficCar;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
  EventObject stuVehicle;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved3[2052];
};

struct ImageWithPathSlot {
  ImagePathInfo stuImage;
  uint8_t reserved[248];
};
static_assert(sizeof(ImageWithPathSlot) == 528, "ImageWithPathSlot layout");

// 635 "CarDrivingInOut".
struct DEV_EVENT_CAR_DRIVING_IN_OUT_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  EventObject stuObject;
  EventObject stuVehicle;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  int32_t nFrameSequence;
  int32_t nDrivingDirection;
  ImageWithPathSlot stuGlobalScene;
  ImageWithPathSlot stuParkingImage;
  char szParkingNum[32];
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame, before the parse
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved[1024];
};

// The head of racing, overload, occlusion and road alert (header form B).
struct TrafficOffenceHead {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
};

// 777 "TrafficVehicleRacing".
struct DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO : TrafficOffenceHead {
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  int32_t nLane;
  int32_t nSequence;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  EventGroupInfo stuGroupInfo;
  uint8_t reserved2[1028];
};

// 778 "TrafficMotorOverload" and 779 "TrafficPlateOcclusion".
struct DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO : TrafficOffenceHead {
  EventGroupInfo stuGroupInfo;
  int32_t nLane;
  int32_t nSequence;
  uint8_t reserved1[4];
  TrafficCommInfo stuCommInfo;
  uint8_t reserved2[1024];
};
using DEV_EVENT_TRAFFIC_PLATE_OCCLUSION_INFO = DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO;

// 782 "TrafficRoadAlert".
struct DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO : TrafficOffenceHead {
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  int32_t nLane;
  TrafficCommInfo stuCommInfo;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  uint8_t reserved[1024];
};

// 845 "TrafficAssistantWithoutSafeBelt" (the PTS as a whole number).
struct DEV_EVENT_TRAFFIC_ASSISTANT_WITHOUT_SAFE_BELT_INFO {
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
  TrafficCommInfo stuCommInfo;
};

// The part that the right-turn and guard-rail records share.
struct TrafficRightTurnHead {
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
  int32_t nSpeed;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  TrafficCar stuTrafficCar;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
};

// 856 "TrafficTurnRightNoStop".
struct DEV_EVENT_TRAFFIC_TURN_RIGHT_NO_STOP_INFO : TrafficRightTurnHead {
  int32_t bViolationStop;     // "ViolationType" bit 0
  int32_t bViolationPerson;   // "ViolationType" bit 1
  uint8_t reserved3[24];
  GpsStatusInfo stuGPS;
  DateTime stuStartTime;
  DateTime stuStopTime;
  int32_t nMaximumSpeed;
  int32_t nAverageSpeed;
  uint8_t reserved4[680];
};

// 857 "TrafficCrossingGuardrail".
struct DEV_EVENT_TRAFFIC_CROSSING_GUARDRAIL_INFO : TrafficRightTurnHead {
  uint8_t reserved3[712];
};

// 895 "TrafficMotorStrictlyProhibitManned".
struct DEV_EVENT_TRAFFIC_MOTOR_STRICTLY_PROHIBIT_MANNED_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  EventObject stuObject;
  EventObject stuVehicle;
  int32_t nLane;
  int32_t nSequence;
  int32_t nHumanNum;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  int32_t nSpeed;
  uint8_t reserved[1020];
};

struct BlindSpotObject {
  float fLateralDistance;
  EventObject stuObject;
  uint8_t reserved[256];
};

// 836 "BlindSpotDetection".
struct DEV_EVENT_BLIND_SPOT_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nAlarmLevel;
  int32_t nObjectNum;
  BlindSpotObject stuObjects[32];
  uint8_t reserved[1024];
};

// 1024 "TrafficDriverNobelt" (no pointers, no event ID).
struct DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  char szDriverID[32];
  uint8_t reserved1[4];
  GpsStatusInfo stuGPS;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO) == 2016 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO, szDriverID) == 180 &&
                  offsetof(DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO, stuGPS) == 216,
              "DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO layout");

// 1028 "TrafficSpeedDropSharply".
struct DEV_EVENT_TRAFFIC_SPEED_DROP_SHARPLY_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  uint32_t nUTCMS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t reserved1[4];
  double PTS;
  uint32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  EventObject stuObject;
  EventObject stuVehicle;
  NonMotorObject stuNonMotor;
  int32_t nLane;
  int32_t nSequence;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
  TrafficCar stuTrafficCar;
  uint8_t reserved3[1024];
};

// 1034 "TrafficOvertakeOnTheRight" and 1035 "TrafficTruckOccupied".
struct DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTCMS;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nLane;
  int32_t nSequence;
  uint8_t reserved1[4];
  EventObject stuObject;
  EventObject stuVehicle;
  TrafficCar stuTrafficCar;
  uint8_t reserved2[4];
  TrafficCommInfo stuCommInfo;
  EventGroupInfo stuGroupInfo;  // event-list frame
  uint32_t dwSnapFlags;         // event-list frame
  uint8_t reserved4[1024];
};
using DEV_EVENT_TRAFFIC_TRUCK_OCCUPIED_INFO = DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO;

bool ParseTrafficVideoAnalysePreSnapInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VIDEO_ANALYSE_PRE_SNAP_INFO* r,
                                         const EventCommonHeader* header, const EventImageSize* resolution);
bool ParseTrafficJamStopOnZebraCrossingInfo(const Json::Value& data,
                                            DEV_EVENT_TRAFFIC_JAM_STOP_ON_ZEBRA_CROSSING_INFO* r,
                                            EventGroupInfo* group, const EventCommonHeader* header,
                                            const EventTransferInfo* transfer, const EventImageSize* resolution,
                                            const uint32_t* snapFlags, const EventAction* action);
bool ParseCarDrivingInOutInfo(const Json::Value& data, DEV_EVENT_CAR_DRIVING_IN_OUT_INFO* r, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction* action);
bool ParseTrafficVehicleRacingInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_VEHICLE_RACING_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action);
bool ParseTrafficMotorOverloadInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_MOTOR_OVERLOAD_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action);
bool ParseTrafficPlateOcclusionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_PLATE_OCCLUSION_INFO* r,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action);
bool ParseTrafficRoadAlertInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_ROAD_ALERT_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventAction* action);
bool ParseTrafficAssistantWithoutSafeBeltInfo(const Json::Value& data,
                                              DEV_EVENT_TRAFFIC_ASSISTANT_WITHOUT_SAFE_BELT_INFO* r,
                                              EventGroupInfo* group, const EventCommonHeader* header,
                                              const EventTransferInfo* transfer, const EventAction* action,
                                              const EventImageSize* resolution, uint32_t snapFlags);
void ParseTrafficTurnRightNoStopInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_TURN_RIGHT_NO_STOP_INFO* r,
                                     EventGroupInfo* group, const EventTransferInfo* transfer,
                                     const EventImageSize* resolution, const EventCommonHeader* header,
                                     const EventAction* action, const uint32_t* snapFlags);
void ParseTrafficCrossingGuardrailInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_CROSSING_GUARDRAIL_INFO* r,
                                       EventGroupInfo* group, const EventTransferInfo* transfer,
                                       const EventImageSize* resolution, const EventCommonHeader* header,
                                       const EventAction* action, const uint32_t* snapFlags);
void ParseTrafficMotorStrictlyProhibitMannedInfo(const Json::Value& data,
                                                 DEV_EVENT_TRAFFIC_MOTOR_STRICTLY_PROHIBIT_MANNED_INFO* r,
                                                 const EventCommonHeader* header, const uint32_t* snapFlags,
                                                 const EventAction* action);
void ParseBlindSpotDetectionInfo(const Json::Value& data, DEV_EVENT_BLIND_SPOT_DETECTION_INFO* r,
                                 const EventCommonHeader* header, const uint32_t* snapFlags,
                                 const EventAction* action);
void ParseTrafficDriverNobeltInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_DRIVER_NOBELT_INFO* r,
                                  const EventCommonHeader* header, const uint32_t* snapFlags,
                                  const EventAction* action);
void ParseTrafficSpeedDropSharplyInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_SPEED_DROP_SHARPLY_INFO* r,
                                      const EventCommonHeader* header, const EventTransferInfo* transfer,
                                      const uint32_t* snapFlags, const EventAction* action);
void ParseTrafficOvertakeOnTheRightInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_OVERTAKE_ON_THE_RIGHT_INFO* r,
                                        const EventCommonHeader* header, const EventTransferInfo* transfer,
                                        const uint32_t* snapFlags, const EventAction* action);
void ParseTrafficTruckOccupiedInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_TRUCK_OCCUPIED_INFO* r,
                                   const EventCommonHeader* header, const EventTransferInfo* transfer,
                                   const uint32_t* snapFlags, const EventAction* action);
