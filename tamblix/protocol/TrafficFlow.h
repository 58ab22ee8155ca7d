// Traffic flow statistics of one lane and period.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/DateTimeText.h"

struct TrafficFlowRecord {
  char machineAddress[256];
  char machineName[256];
  char drivingDirection[3][32];
  int32_t lane;
  DateTimeEx time;  // "UTC", milliseconds from "UTCMS"
  int32_t period;
  int32_t vehicles;
  float averageSpeed;
  float averageLength;
  float timeOccupyRatio;
  float spaceOccupyRatio;
  float spaceHeadway;
  float timeHeadway;
  float density;
  int32_t overSpeedVehicles;
  int32_t underSpeedVehicles;
  int32_t largeVehicles;
  int32_t mediumVehicles;
  int32_t smallVehicles;
  int32_t motoVehicles;
  int32_t longVehicles;
};
static_assert(sizeof(TrafficFlowRecord) == 712, "TrafficFlowRecord layout");

// Reads only the members present; the record is not cleared. 0, or -1 for a
// null record.
int ParseTrafficFlowStat(const Json::Value& statistics, TrafficFlowRecord* record);
