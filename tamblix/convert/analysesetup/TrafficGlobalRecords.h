// Records of the traffic global configuration: violation codes, speeding
// ranges, lists, naming, calibration, analyse-mode masks and schedules.
#pragma once

#include <cstdint>

#include "convert/analysesetup/SetupRecords.h"
#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"

namespace tamblix {
namespace analysesetup {

constexpr int kSpeedingRanges = 5;
constexpr int kModeMaskCount = 69;
constexpr int kViolationScheduleCount = 70;
constexpr int kMaxPriorities = 256;

struct SpeedingRangeInfo {
  int32_t nLowerPercentage;
  int32_t nUpperPercentage;  // read only; the writer takes the next range's lower percentage
  char szCode[16];
  char szDescription[64];
};
static_assert(sizeof(SpeedingRangeInfo) == 88, "SpeedingRangeInfo layout");

// The violation entries come in four shapes; the table in TrafficGlobal.cpp
// says which shape each entry has.
struct ViolationCodeInfo {
  char szCode[16];
  char szDescription[64];
};
struct ViolationCodeShownInfo {
  char szCode[16];
  char szDescription[64];
  char szShowName[64];
};
struct ViolationCodeShownFirstInfo {
  char szCode[16];
  char szShowName[64];
  char szDescription[64];
};
struct ViolationCodeRangesInfo {
  char szCode[16];
  char szDescription[64];
  SpeedingRangeInfo stuRanges[kSpeedingRanges];
};

struct ViolationModeMaskEntry {
  int32_t bSet;
  int32_t nValue;
};
struct ViolationModeMaskInfo {
  ViolationModeMaskEntry stuEntries[kModeMaskCount];
};

struct ViolationScheduleInfo {
  int32_t bSet;
  int32_t bEnable;
  TimeSectionRecord stuTimeSections[7][6];
};
static_assert(sizeof(ViolationScheduleInfo) == 1184, "ViolationScheduleInfo layout");

struct TrafficGlobalInfo {
  ViolationCodeShownInfo stuRetrograde;
  ViolationCodeInfo stuRetrogradeHighway;
  ViolationCodeInfo stuRunRedLight;
  ViolationCodeShownInfo stuCrossLane;
  ViolationCodeInfo stuTurnLeft;
  ViolationCodeInfo stuTurnRight;
  ViolationCodeShownInfo stuUTurn;
  ViolationCodeInfo stuJam;
  ViolationCodeShownInfo stuParking;
  ViolationCodeRangesInfo stuOverSpeed;
  ViolationCodeRangesInfo stuOverSpeedHighway;
  ViolationCodeRangesInfo stuUnderSpeed;
  ViolationCodeShownInfo stuOverLine;
  ViolationCodeInfo stuOverYellowLine;
  ViolationCodeInfo stuYellowInRoute;
  ViolationCodeInfo stuWrongRoute;
  ViolationCodeInfo stuDrivingOnShoulder;
  ViolationCodeInfo stuPassing;
  ViolationCodeInfo stuNoPassing;
  ViolationCodeInfo stuFakePlate;
  ViolationCodeInfo stuParkingSpaceParking;
  ViolationCodeInfo stuParkingSpaceNoParking;
  ViolationCodeShownFirstInfo stuWithoutSafeBelt;
  ViolationCodeShownFirstInfo stuDriverSmoking;
  ViolationCodeShownFirstInfo stuDriverCalling;
  ViolationCodeShownFirstInfo stuBacking;
  ViolationCodeShownFirstInfo stuVehicleInBusRoute;
  ViolationCodeShownFirstInfo stuPedestrianRunRedLight;
  char reserved[144];
  ViolationCodeShownFirstInfo stuTrafficBan;
  ViolationCodeShownInfo stuParkingB;
  ViolationCodeShownInfo stuParkingC;
  ViolationCodeShownInfo stuParkingD;
  ViolationCodeShownInfo stuNonMotorHoldUmbrella;

  int32_t nBigCarOverSpeedRangeCount;
  SpeedingRangeInfo stuBigCarOverSpeedRanges[kSpeedingRanges];
  int32_t bEnableRedList;
  int32_t bViolationTimeScheduleSet;
  ViolationScheduleInfo stuViolationTimeSchedules[kViolationScheduleCount];
  int32_t bEnableBlackListSet;
  int32_t bEnableBlackList;
  int32_t bPrioritySet;
  int32_t nPriorityCount;
  char szPriorities[kMaxPriorities][256];
  int32_t bNamingFormatSet;
  char szNamingFormat[256];
  int32_t bVideoNamingFormatSet;
  char szVideoNamingFormat[256];
  int32_t bCalibrationSet;
  char szCalibrationUnit[256];
  char szCalibrationCertificate[256];
  SizedDateTime stuPeriodOfValidity[2];
  int32_t bAddressSet;
  char szAddress[256];
  int32_t bTransferPolicySet;
  int32_t emTransferPolicy;  // 1 "RealtimePriority", 2 "SequencePriority"
  int32_t bModeMaskSet;
  ViolationModeMaskInfo stuModeMask;
  int32_t bLightStateSet;
  int32_t bLightStateEnable;
  int32_t bMixModeSet;
  MixModeConfigInfo stuMixMode;
};
static_assert(sizeof(TrafficGlobalInfo) == 174428, "TrafficGlobalInfo layout");

}  // namespace analysesetup
}  // namespace tamblix
