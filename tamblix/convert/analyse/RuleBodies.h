// Parse and pack functions of the rule types whose bodies are built.
#pragma once

#include "convert/analyse/AnalyseRule.h"

namespace tamblix {
namespace analyse {

// This count is part of the array's type below, so the table's definition must have exactly this
// bound or it will not compile against this header. An initialiser with fewer than 54 texts would
// still compile, with the remaining slots as null pointers, so change the number and the texts
// together.
constexpr int kVehicleTypeCount = 54;
// The declared bound lets the table be passed to templates that take an array by reference and
// deduce its size, such as EnumNoCaseIfPresent. Without extern, a const array at namespace scope
// would be private to each source file.
extern const char* const kVehicleTypes[kVehicleTypeCount];

// Pastes the name into two function names: CrossLineDetection gives ParseCrossLineDetectionConfig
// and PackCrossLineDetectionRule. The record travels as an untyped pointer, which gives every pair
// the same signatures, so the compiler cannot notice a record of the wrong type. The parse side
// takes the "Config" body plus the already read common part, while the pack side takes the whole
// rule object. TAMBLIX_TRAFFIC_BODY defines functions with these same signatures; change both
// macros together.
#define TAMBLIX_DECLARE_RULE(Name)                                                               \
  int Parse##Name##Config(const Json::Value& config, void* record, const RuleCommonInfo& common); \
  int Pack##Name##Rule(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const void* record, \
                       int32_t packLinkage);

// The macro ends in its own semicolon, so the entries carry none. The spelling here must match the
// definition letter for letter: a difference shows up only at link time, once something uses the
// function.
TAMBLIX_DECLARE_RULE(CrossLineDetection)
TAMBLIX_DECLARE_RULE(CrossRegionDetection)
TAMBLIX_DECLARE_RULE(CrossFenceDetection)
TAMBLIX_DECLARE_RULE(FireDetection)
TAMBLIX_DECLARE_RULE(PasteDetection)
TAMBLIX_DECLARE_RULE(Preservation)
TAMBLIX_DECLARE_RULE(TailDetection)
TAMBLIX_DECLARE_RULE(FightDetection)
TAMBLIX_DECLARE_RULE(MoveDetection)
TAMBLIX_DECLARE_RULE(StayDetection)
TAMBLIX_DECLARE_RULE(LeftDetection)
TAMBLIX_DECLARE_RULE(RioterDetection)
TAMBLIX_DECLARE_RULE(RetrogradeDetection)
TAMBLIX_DECLARE_RULE(RunDetection)
TAMBLIX_DECLARE_RULE(VideoAbnormalDetection)
TAMBLIX_DECLARE_RULE(PrisonerRiseDetection)
TAMBLIX_DECLARE_RULE(ClimbDetection)
TAMBLIX_DECLARE_RULE(LeaveDetection)
TAMBLIX_DECLARE_RULE(GetOutBedDetection)
TAMBLIX_DECLARE_RULE(PatrolDetection)
TAMBLIX_DECLARE_RULE(OnDutyDetection)
TAMBLIX_DECLARE_RULE(StandUpDetection)
TAMBLIX_DECLARE_RULE(ShootingScoreRecognition)
TAMBLIX_DECLARE_RULE(NormalFightDetection)
TAMBLIX_DECLARE_RULE(ElevatorAbnormal)
TAMBLIX_DECLARE_RULE(TumbleDetection)
TAMBLIX_DECLARE_RULE(PhoneCallDetect)
TAMBLIX_DECLARE_RULE(SmokingDetect)
TAMBLIX_DECLARE_RULE(HighTossDetection)
TAMBLIX_DECLARE_RULE(WalkDetection)
TAMBLIX_DECLARE_RULE(WriteOnTheBoardDetection)
TAMBLIX_DECLARE_RULE(SleepDetect)
TAMBLIX_DECLARE_RULE(WalkAroundDetect)
TAMBLIX_DECLARE_RULE(PlayMobilephone)
TAMBLIX_DECLARE_RULE(ViolentThrowDetection)
TAMBLIX_DECLARE_RULE(DistressDetection)
TAMBLIX_DECLARE_RULE(AudioAbnormalDetection)
TAMBLIX_DECLARE_RULE(RadarLineDetection)
TAMBLIX_DECLARE_RULE(RadarRegionDetection)
TAMBLIX_DECLARE_RULE(TrafficNonMotorInMotorRoute)
TAMBLIX_DECLARE_RULE(TrafficRunRedLight)
TAMBLIX_DECLARE_RULE(TrafficWrongRoute)
TAMBLIX_DECLARE_RULE(TrafficVehicleInBusRoute)
TAMBLIX_DECLARE_RULE(TrafficOverYellowLine)
TAMBLIX_DECLARE_RULE(TrafficUTurn)
TAMBLIX_DECLARE_RULE(TrafficOverSpeed)
TAMBLIX_DECLARE_RULE(TrafficTollGate)
TAMBLIX_DECLARE_RULE(TrafficRetrograde)
TAMBLIX_DECLARE_RULE(TrafficWithoutSafeBelt)
TAMBLIX_DECLARE_RULE(TrafficDriverSmoking)
TAMBLIX_DECLARE_RULE(TrafficNonMotorOverload)
TAMBLIX_DECLARE_RULE(TrafficPassNotInOrder)
TAMBLIX_DECLARE_RULE(TrafficNonMotorHoldUmbrella)
TAMBLIX_DECLARE_RULE(TrafficMotorOverload)
TAMBLIX_DECLARE_RULE(TrafficPlateOcclusion)
TAMBLIX_DECLARE_RULE(TrafficSpecialVehicleDetect)
TAMBLIX_DECLARE_RULE(TrafficSpeedChangeDetection)
TAMBLIX_DECLARE_RULE(TrafficControl)
TAMBLIX_DECLARE_RULE(TrafficJunction)
TAMBLIX_DECLARE_RULE(TrafficGate)
TAMBLIX_DECLARE_RULE(TrafficPedestrainPriority)
TAMBLIX_DECLARE_RULE(TrafficAccident)
TAMBLIX_DECLARE_RULE(TrafficJam)
TAMBLIX_DECLARE_RULE(TrafficParking)
TAMBLIX_DECLARE_RULE(TrafficParkingSpaceDetection)
TAMBLIX_DECLARE_RULE(TrafficParkingOnYellowBox)
TAMBLIX_DECLARE_RULE(TrafficParkingSpaceParking)
TAMBLIX_DECLARE_RULE(TrafficParkingSpaceNoParking)
TAMBLIX_DECLARE_RULE(TrafficParkingSpaceOverLine)
TAMBLIX_DECLARE_RULE(TrafficPedestrain)
TAMBLIX_DECLARE_RULE(RoadConstruction)
TAMBLIX_DECLARE_RULE(TrafficJamForbidInto)
TAMBLIX_DECLARE_RULE(TrafficJamStopOnZebraCrossing)
TAMBLIX_DECLARE_RULE(LeTrack)
TAMBLIX_DECLARE_RULE(CongestionDetection)
TAMBLIX_DECLARE_RULE(VehicleLimitDetection)
TAMBLIX_DECLARE_RULE(AirportVehicleDetect)
TAMBLIX_DECLARE_RULE(TrafficRoadBlock)
TAMBLIX_DECLARE_RULE(TrafficNonmotorDetect)
TAMBLIX_DECLARE_RULE(FireLaneDetection)
TAMBLIX_DECLARE_RULE(NonMotorEntrying)
TAMBLIX_DECLARE_RULE(CityMotorParking)
TAMBLIX_DECLARE_RULE(CityNonMotorParking)

#undef TAMBLIX_DECLARE_RULE

}  // namespace analyse
}  // namespace tamblix
