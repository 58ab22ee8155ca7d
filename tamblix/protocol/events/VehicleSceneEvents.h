// Vehicle, parking and traffic-scene records: non-motor vehicles, tram car
// sections, gas stations, congestion, vehicle limits, airport aprons, people
// beside cars and parking lots; with the car-candidate entry of vehicle
// recognition.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/ImageInfo.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/TrafficPlateEvents.h"


// 574 "NonMotorDetect" (no pointers).
struct DEV_EVENT_NON_MOTOR_DETECT_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  uint8_t reserved1[4];
  int32_t emClass;
  uint8_t reserved2[128];
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  int32_t nImageOffset;
  int32_t nImageLength;
  int32_t nNumOfCycling;
  int32_t emNonMotorColor;  // 30-colour table
  uint8_t reserved3[16];
  int32_t emSex;  // "", "Male", "Female"
  int32_t nAge;
  int32_t nHelmet;
  int32_t nCall;
  int32_t nHat;
  int32_t nBag;
  int32_t nCarrierBag;
  int32_t nUmbrella;
  int32_t nGlasses;
  int32_t emMask;     // "", "Unwear", "Wear"
  int32_t emEmotion;  // emotion table
  int32_t nUpClothes;
  int32_t nDownClothes;
  int32_t emUpperBodyColor;
  int32_t emLowerBodyColor;
  int32_t emCategory;  // "", "Tricycle", "Motorcycle"
  uint8_t reserved4[1028];
};
static_assert(sizeof(DEV_EVENT_NON_MOTOR_DETECT_INFO) == 1448 &&
                  offsetof(DEV_EVENT_NON_MOTOR_DETECT_INFO, emClass) == 184 &&
                  offsetof(DEV_EVENT_NON_MOTOR_DETECT_INFO, dwSnapFlags) == 316 &&
                  offsetof(DEV_EVENT_NON_MOTOR_DETECT_INFO, emSex) == 356 &&
                  offsetof(DEV_EVENT_NON_MOTOR_DETECT_INFO, emCategory) == 416,
              "DEV_EVENT_NON_MOTOR_DETECT_INFO layout");

// 638 "TramCarSectionsDetection" (no pointers).
struct DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  int32_t emClass;
  int32_t nSequence;
  uint32_t nCarSections;
  ImageSegmentSlot stuSceneImage;
  uint8_t reserved[512];
};
static_assert(sizeof(DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO) == 776 &&
                  offsetof(DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO, stuSceneImage) == 200,
              "DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO layout");


// 652 "ManCarCoexistence" (no pointers).
struct DEV_EVENT_MAN_CAR_COEXISTENCE_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  uint32_t nSequence;
  int32_t emClass;
  uint32_t dwSnapFlags;
  ImageSegmentSlot72 stuSceneImage;
  uint8_t reserved[512];
};
static_assert(sizeof(DEV_EVENT_MAN_CAR_COEXISTENCE_INFO) == 784 &&
                  offsetof(DEV_EVENT_MAN_CAR_COEXISTENCE_INFO, stuSceneImage) == 200,
              "DEV_EVENT_MAN_CAR_COEXISTENCE_INFO layout");

// 644 "CongestionDetection" (no pointers).
struct DEV_EVENT_CONGESTION_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  int32_t nEventID;
  uint32_t nRuleID;
  uint32_t nPresetID;
  char szPresetName[64];
  uint32_t nAlarmMask;
  uint32_t nVehicleQuantity;
  uint32_t nQueueLength;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[32];
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_CONGESTION_DETECTION_INFO) == 1472 &&
                  offsetof(DEV_EVENT_CONGESTION_DETECTION_INFO, stuGroupInfo) == 180 &&
                  offsetof(DEV_EVENT_CONGESTION_DETECTION_INFO, nAlarmMask) == 304 &&
                  offsetof(DEV_EVENT_CONGESTION_DETECTION_INFO, stuDetectRegion) == 320,
              "DEV_EVENT_CONGESTION_DETECTION_INFO layout");

struct VehicleLimitUpdate {
  int32_t emType;  // 0..2, else -1
  char szName[32];
  int32_t emBeforeUpdateType;  // 0..5, else -1
  int32_t emAfterUpdateType;
  uint8_t reserved[256];
};
static_assert(sizeof(VehicleLimitUpdate) == 300, "VehicleLimitUpdate layout");

// 645 "VehicleLimitDetection" (no pointers).
struct DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  int32_t nEventID;
  uint32_t nRuleID;
  uint32_t nPresetID;
  char szPresetName[64];
  uint32_t nVehicleQuantity;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[32];
  int32_t emSpaceType;  // 0..5, else -1
  int32_t nUpdateNum;
  VehicleLimitUpdate stuUpdates[20];
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO) == 7472 &&
                  offsetof(DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO, nVehicleQuantity) == 304 &&
                  offsetof(DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO, emSpaceType) == 440 &&
                  offsetof(DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO, stuUpdates) == 448,
              "DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO layout");

struct AirportVehicle {
  uint32_t nObjectID;
  int32_t emVehicleType;  // "", "Tanker", "ConveyorCar", "TrailerCar"
  Rect stuRect;
  int32_t emAction;  // "", "EnterRegion", ... "OverRefuel"
  uint8_t reserved[1020];
};
static_assert(sizeof(AirportVehicle) == 1048, "AirportVehicle layout");

// 650 "AirportVehicleDetect" (no pointers).
struct DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  uint32_t nSequence;
  int32_t emClass;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  ImagePathSlot stuSceneImage;
  int32_t nVehicleNum;
  AirportVehicle stuVehicles[16];
  uint8_t reserved[504];
};
static_assert(sizeof(DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO) == 18344 &&
                  offsetof(DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO, stuSceneImage) == 280 &&
                  offsetof(DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO, nVehicleNum) == 1068 &&
                  offsetof(DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO, stuVehicles) == 1072,
              "DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO layout");

struct ParkingStatusEntry {
  char szName[32];
  int32_t nID;
  uint32_t nParkedNumber;
  int32_t emChangeStatus;  // 0..2, else -1
  uint8_t reserved[252];
};
static_assert(sizeof(ParkingStatusEntry) == 296, "ParkingStatusEntry layout");

// 663 "ParkingLotStatusDetection" (no pointers).
struct DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t emClass;
  DateTimeEx UTC;
  double PTS;
  int32_t nEventID;
  uint32_t nRuleID;
  uint32_t nSequence;
  int32_t nParkingStatusNum;
  ParkingStatusEntry stuParkingStatus[100];
  ImagePathSlot stuSceneImage;
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO) == 40320 &&
                  offsetof(DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO, PTS) == 176 &&
                  offsetof(DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO, stuParkingStatus) == 200 &&
                  offsetof(DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO, stuSceneImage) == 29800 &&
                  offsetof(DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO, nImageInfoNum) == 39292,
              "DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO layout");

struct GasStationVehicle {
  int32_t emAction;  // "", "Appear", "Disappear", "Stay"
  uint32_t nObjectID;
  uint32_t nImageOffset;
  uint32_t nImageLength;
  uint8_t reserved1[4];
  int32_t nMainColor[4];
  int32_t emCategory;  // vehicle-category table
  uint32_t nFrameSequence;
  uint32_t nCarLogoIndex;
  uint32_t nSubBrand;
  uint32_t nBrandYear;
  uint32_t nConfidence;
  Rect stuBoundingBox;
  char szText[128];
  uint32_t nSpeed;
  int32_t nDirection;
  char szRegionName[64];
  uint8_t reserved2[448];
};
static_assert(sizeof(GasStationVehicle) == 724, "GasStationVehicle layout");

struct PlateObjectSlot {
  PlateObject stuPlate;
  uint8_t reserved[512];
};
static_assert(sizeof(PlateObjectSlot) == 676, "PlateObjectSlot layout");

struct CarCandidate {
  uint32_t nUID;
  char szGroupID[64];
  char szGroupName[128];
  char szPlateNumber[64];
  char szPlateCountry[4];
  uint32_t nPlateType;
  uint32_t nType;
  uint32_t nBrand;
  uint32_t nSerie;
  uint32_t nCarSeriesModelYearIndex;
  int32_t nVehicleColor[4];
  int32_t nPlateColor[4];
  char szName[64];
  int32_t emSex;              // "Unknown", "Male", "Female"; another text 3
  int32_t emCertificateType;  // "Unknown", "IC", "Passport"; another text 3
  char szID[32];
  char szCountry[4];
  char szProvince[64];
  char szCity[64];
  char szHomeAddress[128];
  char szEmail[32];
  char szPhoneNo[128];
  uint8_t reserved1[512];
  int32_t nDifferentAttributeNum;
  int32_t emDifferentAttributes[16];  // "", "Country", "Brand", "Type", "VehicleColor", "PlateColor"
  uint8_t reserved2[512];
};
static_assert(sizeof(CarCandidate) == 1932 && offsetof(CarCandidate, emSex) == 380 &&
                  offsetof(CarCandidate, szPhoneNo) == 712 && offsetof(CarCandidate, nDifferentAttributeNum) == 1352,
              "CarCandidate layout");

// 643 "GasStationVehicleDetection".
struct DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  int32_t emClass;
  GasStationVehicle stuVehicle;
  PlateObjectSlot stuPlate;
  int32_t bIsGlobalScene;
  uint32_t nGlobalSceneOffset;
  uint32_t nGlobalSceneLength;
  uint8_t reserved1[4];
  int32_t nCarCandidateNum;
  CarCandidate stuCarCandidates[50];
  uint32_t nFuelingStartTime;
  uint32_t nFuelingEndTime;
  uint32_t nMoney;
  uint32_t nLitre;
  char szOilType[8];
  uint8_t reserved2[128];
  TrafficCar stuTrafficCar;
  uint8_t reserved3[876];
};

bool ParseNonMotorDetectInfo(const Json::Value& data, DEV_EVENT_NON_MOTOR_DETECT_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventTransferInfo* transfer,
                             const EventImageSize* resolution, const uint32_t* snapFlags, EventAction action);
bool ParseTramCarSectionsDetectionInfo(const Json::Value& data, DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO* r,
                                       EventGroupInfo* group, const EventCommonHeader* header,
                                       const EventAction* action);
bool ParseGasStationVehicleDetectionInfo(const Json::Value& data, DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO* r,
                                         EventGroupInfo* group, const EventCommonHeader* header,
                                         const EventAction* action);
// The group keys go unsigned into `group` (absent 0) and are copied.
bool ParseCongestionDetectionInfo(const Json::Value& data, DEV_EVENT_CONGESTION_DETECTION_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
bool ParseVehicleLimitDetectionInfo(const Json::Value& data, DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO* r,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action);
bool ParseAirportVehicleDetectInfo(const Json::Value& data, DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO* r,
                                   EventGroupInfo* group, const EventCommonHeader* header,
                                   const EventAction* action);
bool ParseManCarCoexistenceInfo(const Json::Value& data, DEV_EVENT_MAN_CAR_COEXISTENCE_INFO* r,
                                EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action,
                                const uint32_t* snapFlags);
// The reply's images in the record (the event-list frame's) are kept.
bool ParseParkingLotStatusDetectionInfo(const Json::Value& data, DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO* r,
                                        EventGroupInfo* group, const EventCommonHeader* header,
                                        const EventAction* action);
void ParseGasStationVehicle(const Json::Value& vehicle, GasStationVehicle* record);
void ParseCarCandidate(const Json::Value& candidate, CarCandidate* record);
void ParseAirportVehicle(AirportVehicle* record, const Json::Value& vehicle);
