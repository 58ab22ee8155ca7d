// The vehicle and violation record of traffic events ("TrafficCar").
//
// Three texts (device, machine and detailed address) are heap texts that the
// parser allocates and hands over inside the record; ReleaseTrafficCar frees
// them. The parser frees any still held from an earlier parse of the same
// record before it clears it, so records must start cleared (or released).
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/ParamConvert.h"

struct TrafficCar {
  char plateNumber[32];
  char plateType[32];
  char plateColor[32];
  char vehicleColor[32];
  int32_t speed;
  char event[64];
  char violationCode[32];
  char violationDesc[64];
  int32_t lowerSpeedLimit;
  int32_t upperSpeedLimit;
  int32_t overSpeedMargin;
  int32_t underSpeedMargin;
  int32_t lane;
  int32_t vehicleSize;  // bits; -1 when unknown
  float vehicleLength;
  int32_t snapshotMode;
  char channelName[32];
  char machineName[256];
  char machineGroup[256];
  char roadwayNo[64];
  char drivingDirection[3][256];
  char* deviceAddress;  // heap text or null
  char vehicleSign[32];
  uint8_t redundance[8];
  uint8_t reserved1[120];
  char* machineAddress;  // heap text or null
  float actualShutter;
  uint8_t actualGain;
  uint8_t direction;  // 8 when absent
  uint8_t reserved2[2];
  char* detailedAddress;  // heap text or null
  char defendCode[64];
  int32_t trafficBlockListId;
  uint32_t vehicleColorRgba[4];
  DateTime snapshotTime;
  int32_t recordNumber;
  char customParkNo[33];
  uint8_t reserved3[3];
  int32_t deckNo;
  int32_t freeDeckCount;
  int32_t fullDeckCount;
  int32_t totalDeckCount;
  char violationName[64];
  int32_t weight;
  char customRoadwayDirection[32];
  uint8_t physicalLane;
  uint8_t reserved4[3];
  uint32_t movingDirection;
  DateTime electronicTagTime;
  Rect carWindowBox;
  int32_t trustCar;
  DateTime whiteListBeginTime;
  DateTime whiteListCancelTime;
  int32_t gateMayOpen;
  uint8_t reserved5[48];
  int32_t carType;   // "", "TrustCar", "SuspiciousCar", "NormalCar"
  int32_t laneType;  // "Unknown", "Normal", "NonMotor", "Light-duty", "Bus", "Emergency", "Dangerous"
  char vehicleBrandYearText[64];
  char category[32];
  int32_t blackListEnable;
  int32_t blackCar;
  DateTime blackListBeginTime;
  DateTime blackListCancelTime;
  int32_t controlledType;
  uint8_t reserved6[28];
  int32_t flowDirection;     // 1..3, else 0
  int32_t tollVehicleType;   // 1..26, else 0
  uint8_t reserved7[232];
};

// Clears the record and fills it; 0, or -1 for a null record.
int ParseTrafficCar(const Json::Value& vehicle, TrafficCar* record);
// Frees the three heap texts and sets their pointers to null.
void ReleaseTrafficCar(TrafficCar* record);
