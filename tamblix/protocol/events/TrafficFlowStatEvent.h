// The per-lane traffic flow statistics event (281 "TrafficFlowStat").
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/events/EventFrame.h"

// Fixed-layout records for traffic flow statistics: one block of figures per lane, and an event
// record that holds a header, a lane count and eight such blocks. The parser declared at the end
// takes the event's JSON and fills a record supplied by the caller. Both layouts are pinned by
// compile-time checks, so a member can change only if sizes and offsets stay put; the reserved
// arrays take up the remaining space.
struct TRAFFIC_FLOW_LANE_STATE {
  int32_t nLane;
  int32_t nState;
  int32_t nFlow;
  int32_t nPeriod;
  int32_t emDrivingDirection;  // "Approach" 1, "Leave" 2
  char szDrivingDirection[2][16];
  uint8_t reserved1[32];
  int32_t nVehicles;
  float fAverageSpeed;
  float fAverageLength;
  float fTimeOccupyRatio;
  float fSpaceOccupyRatio;
  float fSpaceHeadway;
  float fTimeHeadway;
  float fDensity;
  int32_t nOverSpeedVehicles;
  int32_t nUnderSpeedVehicles;
  int32_t nLargeVehicles;
  int32_t nMediumVehicles;
  int32_t nSmallVehicles;
  int32_t nMotoVehicles;
  int32_t nLongVehicles;
  int32_t nVolume;
  int32_t nFlowRate;
  int32_t nBackOfQueue;
  int32_t nTravelTime;
  int32_t nDelay;
  uint8_t byDirection[16];  // "TurnLeft" 1, "TurnRight" 2, "Straight" 3, "U-Turn" 4
  uint8_t byDirectionNum;
  uint8_t reserved2[3];
  int32_t emJamState;  // "Clear" 1, "Jammed" 2, "Slowed" 3
  int32_t nPassengerCarVehicles, nLargeTruckVehicles, nMidTruckVehicles, nSaloonCarVehicles, nMicrobusVehicles,
      nMicroTruckVehicles, nTricycleVehicles, nMotorcycleVehicles, nPasserbyVehicles;
  int32_t emRank;  // "", "Rapid", "Trunk", "SubTrunk", "Branch"
  int32_t nDetailState;
  int32_t bOccupyHeadCoil;
  int32_t bOccupyTailCoil;
  int32_t bStatistics;
  int32_t nLeftVehicles;
  int32_t nRightVehicles;
  int32_t nStraightVehicles;
  int32_t nUTurnVehicles;
  int16_t nQueueEndX;
  int16_t nQueueEndY;
  // Offset 264 is a multiple of 8, so the double needs no padding before it. One more 4-byte
  // member above would shift it to 272.
  double dBackOfQueue;
  int32_t nPeriodByMili;
  int32_t nBusVehicles, nMPVVehicles, nMidPassengerCarVehicles, nMiniCarriageVehicles, nOilTankTruckVehicles,
      nPickupVehicles, nSUVVehicles, nSuvMpvVehicles, nTankCarVehicles, nUnknownVehicles;
  int32_t emCustomFlowAttribute;  // 0..2, else 0
  int32_t nRoadFreeLength;
  // Adding 1 keeps a sent 0 apart from a missing key: 0 is stored as 1, while absent stays 0.
  int32_t nOverflowState;  // "OverflowState" + 1, 0 when absent
  uint8_t reserved3[712];
};
// Moving or resizing a member stops the build here. The tail adds up as 324 + 4 + 712 = 1040.
static_assert(sizeof(TRAFFIC_FLOW_LANE_STATE) == 1040 && offsetof(TRAFFIC_FLOW_LANE_STATE, nVehicles) == 84 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, byDirection) == 164 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, emJamState) == 184 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, emRank) == 224 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, nQueueEndX) == 260 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, dBackOfQueue) == 264 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, nPeriodByMili) == 272 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, emCustomFlowAttribute) == 316 &&
                  offsetof(TRAFFIC_FLOW_LANE_STATE, nOverflowState) == 324,
              "TRAFFIC_FLOW_LANE_STATE layout");

// No pointers; the event-list frame fills the header (the PTS as a whole
// number at 140).
struct DEV_EVENT_TRAFFIC_FLOW_STAT_INFO {
  int32_t nChannelID;
  char szName[128];
  uint32_t nRuleID;
  uint8_t reserved1[4];
  // Offset 140 suits a 4-byte integer; a double here would be aligned to 144 and push the time
  // along.
  int32_t nPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nSequence;
  // Must stay within 0 to 8, the length of stuStates.
  int32_t nLaneCnt;
  // Eight lanes of 1040 bytes take 8320, which puts emClass at 192 + 8320 = 8512.
  TRAFFIC_FLOW_LANE_STATE stuStates[8];
  int32_t emClass;
  uint8_t reserved2[128];
  int32_t nStopVehiclenum;
  int32_t nDetectionAreaVehicleNum;
  uint8_t reserved3[884];
};
static_assert(sizeof(DEV_EVENT_TRAFFIC_FLOW_STAT_INFO) == 9536 &&
                  offsetof(DEV_EVENT_TRAFFIC_FLOW_STAT_INFO, nPTS) == 140 &&
                  offsetof(DEV_EVENT_TRAFFIC_FLOW_STAT_INFO, stuStates) == 192 &&
                  offsetof(DEV_EVENT_TRAFFIC_FLOW_STAT_INFO, emClass) == 8512 &&
                  offsetof(DEV_EVENT_TRAFFIC_FLOW_STAT_INFO, nStopVehiclenum) == 8644,
              "DEV_EVENT_TRAFFIC_FLOW_STAT_INFO layout");

// Every lane is read whole, whatever its "DrivingDirection" holds.
void ParseTrafficFlowStatInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_FLOW_STAT_INFO* record);
