// The traffic junction event (23 "TrafficJunction") and the vehicle weight
// event that wraps it (360 "VNQTrafficCarWeight"); with the "Custom" block of
// traffic events.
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

// "Custom" of traffic events (104 bytes).
struct TrafficCustomInfo {
  uint32_t nRough, nTare, nNet;  // "WeighInfo"
  uint8_t reserved1[28];
  uint32_t nCbirFeatureOffset;  // "CbirFeature" of Data
  uint32_t nCbirFeatureLength;
  uint32_t nVehicleHeadDirection;  // "VehicleHeadDirection" of Data
  uint32_t nAvailableSpaceNum;
  int64_t nABSTime;  // "RadarFreeStream"
  uint32_t nVehicleID;
  uint32_t nOBUMAC;
  float fLeftTemperature;  // "MeasureTemper"
  float fRightTemperature;
  float fHeadTemperature;
  int32_t emTemperatureUnit;  // "Centigrade" 0, "Fahrenheit" 1, else -1
  uint8_t reserved2[16];
};
static_assert(sizeof(TrafficCustomInfo) == 104 && offsetof(TrafficCustomInfo, nABSTime) == 56 &&
                  offsetof(TrafficCustomInfo, emTemperatureUnit) == 84,
              "TrafficCustomInfo layout");
// Each group only when its member is present; returns 1.
int ParseTrafficCustomInfo(const Json::Value& custom, TrafficCustomInfo* info);

struct TrafficCardEntry {
  char szCardNumber[36];
  uint8_t reserved[32];
};

constexpr uint32_t kJunctionObjectLimit = 1024;

// Rules broken ("Breaking").
enum : uint32_t {
  TRAFFIC_BREAK_RUN_RED_LIGHT = 0x01,
  TRAFFIC_BREAK_WRONG_LANE = 0x02,
  TRAFFIC_BREAK_RETROGRADE = 0x04,
  TRAFFIC_BREAK_U_TURN = 0x08,  // sent as "U-Trun"
  TRAFFIC_BREAK_TRAFFIC_JAM = 0x10,
  TRAFFIC_BREAK_TRAFFIC_IDLE = 0x20,
  TRAFFIC_BREAK_OVERLINE = 0x40,
};

struct DEV_EVENT_TRAFFIC_JUNCTION_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t byMainSeatBelt;  // "WithSafeBelt" 1, "WithoutSafeBelt" 2
  uint8_t bySlaveSeatBelt;
  uint8_t byVehicleDirection;  // "Head" 1, "Tail" 2
  uint8_t byOpenStrobeState;   // "Close" 1, "Auto" 2, "Manual" 3
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventObject stuObject;
  int32_t nLane;
  uint32_t dwBreakingRule;
  DateTimeEx RedLightUTC;
  EventGroupInfo stuGroupInfo;
  int32_t nSequence;
  int32_t nSpeed;
  EventAction bEventAction;
  uint8_t byDirection;  // "Obverse" 1, "Reverse" 2
  uint8_t byLightState;
  uint8_t reserved1;
  uint8_t byRepeat;
  uint8_t reserved2[3];
  EventObject stuVehicle;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  char szRecordFile[128];
  TrafficCustomInfo stuCustomInfo;
  uint8_t byTextSource;
  uint8_t reserved3[3];
  GpsInfo stuGPS;
  uint8_t reserved4[8];
  uint8_t bNonMotorFeature;
  uint8_t byBag, byUmbrella, byCarrierBag, byHat, byHelmet;
  uint8_t bySex;  // "", "Male", "Female"
  uint8_t byAge;
  int32_t nUpperBodyColor[4];
  int32_t nLowerBodyColor[4];
  uint8_t byUpClothes;
  uint8_t byDownClothes;
  char szEventLongID[52];  // set by the event-list frame for code 23
  uint8_t reserved5[102];
  int32_t nTriggerType;
  TrafficCar stuTrafficCar;
  int32_t nCardNum;
  TrafficCardEntry stuCards[16];
  TrafficCommInfo stuCommInfo;
  int32_t bNonMotor;
  NonMotorObject stuNonMotor;
  int32_t emClass;  // 6 "Traffic" when absent or unknown
  uint8_t reserved6[128];
  char szFrontPlateNumber[64];
  int32_t emFrontPlateColor;
  char szBackPlateNumber[64];
  int32_t emBackPlateColor;
  uint8_t reserved7[128];
  int32_t bSceneImage;
  ImagePathInfo stuSceneImage;
  uint8_t reserved8[508];
  EventObject* pstObjects;
  int32_t nObjectNum;
  int32_t emVehiclePosture;  // 0..3
  uint32_t nVehicleSignConfidence;
  uint32_t nCategoryConfidence;
  int32_t emCarDrivingDirection;  // 0..2
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  char szSerialNo[128];
  uint8_t reserved9[900];
};

// 360: the weight block ("CarWeightInfo", filled by the event-list frame),
// then a whole junction record.
struct DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO {
  AxleInfo stuWeight;
  uint8_t reserved[500];
  DEV_EVENT_TRAFFIC_JUNCTION_INFO stuJunction;
};
using DEV_EVENT_ZEZ_TRAFFIC_CAR_WEIGHT_INFO = DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO;

// Updates the group keys in `group` (each when present) and fills the record,
// which arrives zeroed (AllocZeroed). 1, or 0 when the "Objects" array (at most kJunctionObjectLimit)
// cannot be had: count 0, and the later members stay unread.
int ParseTrafficJunctionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_JUNCTION_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventTransferInfo* transfer,
                             const EventImageSize* resolution, const uint32_t* snapFlags, const EventAction* action);

void ReleaseTrafficJunctionInfo(DEV_EVENT_TRAFFIC_JUNCTION_INFO* record);
