// GPS status reports, vehicle measurements of traffic events and the lane
// queue behind traffic flow statistics. None clears its record.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/TrafficFlow.h"

#pragma pack(push, 4)
struct GpsStatusInfo {
  int32_t time[6];  // year, month, day, hour, minute, second
  uint8_t reserved1[56];
  double longitude;  // degrees x 1,000,000
  double latitude;
  double altitude;
  double bearing;
  double speed;
  uint16_t satelliteCount;
  uint8_t padding1[2];
  int32_t antennaState;       // 2 when not given
  int32_t positioningResult;  // 2 when not given
  int32_t workState;
  int32_t alarmPointCount;
  int32_t alarmCodes[128];
  uint8_t reserved2;
  uint8_t snr;
  uint8_t padding2[2];
  int32_t source;  // 0 "GPS", 1 "InertialNavigation"
  uint32_t signalStrength;
  float hdop;
  float pdop;
  uint8_t reserved3[104];
};

struct VehicleMeasureInfo {
  uint32_t grossWeight, tareWeight, netWeight;
  uint8_t reserved1[40];
  uint32_t freeParkingSpaces;
  int64_t absoluteTime;
  uint32_t vehicleId;
  uint32_t onBoardUnitMac;
  float leftTemperature, rightTemperature, headTemperature;
  int32_t temperatureUnit;  // 0 centigrade, 1 fahrenheit, -1 other
  uint8_t reserved2[16];
};

struct TrafficFlowQueueRecord {
  TrafficFlowRecord flow;
  double backOfQueue;
  int32_t rank;  // "", "Rapid", "Trunk", "SubTrunk", "Branch"
  int32_t state;
  uint8_t reserved[1024];
};
#pragma pack(pop)
static_assert(sizeof(GpsStatusInfo) == 776, "GpsStatusInfo layout");
static_assert(sizeof(VehicleMeasureInfo) == 104, "VehicleMeasureInfo layout");
static_assert(sizeof(TrafficFlowQueueRecord) == 1752, "TrafficFlowQueueRecord layout");

// At most 128 alarm codes.
void ParseGpsStatus(const Json::Value& object, GpsStatusInfo* record);
// "Custom" of a traffic event; returns 1.
int ParseVehicleMeasures(const Json::Value& object, VehicleMeasureInfo* record);
// 0, or -1 for a null record.
int ParseTrafficFlowQueue(const Json::Value& object, TrafficFlowQueueRecord* record);
