// Per-lane blocks of the traffic configurations: the violation switches of
// "MixModeConfig" and the lanes of the flow statistics.
#include <cstdio>
#include <cstring>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {

const char* const kMixModeNames[kMixModeSwitchCount] = {"TrafficGate",
                                                        "TrafficJunction",
                                                        "TrafficTollGate",
                                                        "TrafficRunRedLight",
                                                        "TrafficRunYellowLight",
                                                        "TrafficOverLine",
                                                        "TrafficOverYellowLine",
                                                        "TrafficRetrograde",
                                                        "TrafficTurnLeft",
                                                        "TrafficTurnRight",
                                                        "TrafficU_Turn",
                                                        "TrafficCrossLane",
                                                        "TrafficParking",
                                                        "TrafficJam",
                                                        "TrafficIdle",
                                                        "TrafficWaitingArea",
                                                        "TrafficUnderSpeed",
                                                        "TrafficOverSpeed",
                                                        "TrafficWrongRoute",
                                                        "TrafficYellowInRoute",
                                                        "TrafficVehicleInRoute",
                                                        "TrafficControl",
                                                        "TrafficObjectAlarm",
                                                        "TrafficAccident",
                                                        "TrafficStay",
                                                        "TrafficPedestrainPriority",
                                                        "TrafficPedestrain",
                                                        "TrafficThrow",
                                                        "TrafficVehicleInBusRoute",
                                                        "TrafficBacking",
                                                        "TrafficOverStopLine",
                                                        "TrafficParkingOnYellowBox",
                                                        "TrafficParkingSpaceParking",
                                                        "TrafficParkingSpaceNoParking",
                                                        "TrafficParkingSpaceOverLine",
                                                        "ParkingSpaceDetection",
                                                        "TrafficRestrictedPlate",
                                                        "TrafficWithoutSafeBelt",
                                                        "TrafficNoPassing",
                                                        "VehicleAnalyse",
                                                        "CrossLineDetection",
                                                        "CrossFenceDetection",
                                                        "CrossRegionDetection",
                                                        "PasteDetection",
                                                        "LeftDetection",
                                                        "Preservation",
                                                        "TakenAwayDetection",
                                                        "StayDetection",
                                                        "ParkingDetection",
                                                        "WanderDetection",
                                                        "MoveDetection",
                                                        "TailDetection",
                                                        "RioterDetection",
                                                        "FightDetection",
                                                        "RetrogradeDetection",
                                                        "FireDetection",
                                                        "SmokeDetection",
                                                        "NumberStat",
                                                        "VideoAbnormalDetection",
                                                        "PrisonerRiseDetection",
                                                        "FaceDetection",
                                                        "FaceRecognition",
                                                        "DensityDetection",
                                                        "QueueDetection",
                                                        "ClimbDetection",
                                                        "LeaveDetection",
                                                        "VehicleOnPoliceCar",
                                                        "VehicleOnBus",
                                                        "VehicleOnSchoolBus",
                                                        "StandUpDetection"};

namespace {

void WriteAlarm(Json::Value& a, const TrafficFlowAlarmInfo& alarm) {
  a["Enable"] = alarm.bEnable != 0;
  a["Delay"] = alarm.nDelay;
  a["Period"] = alarm.nPeriod;
  a["Limit"] = alarm.nLimit;
  a["Restore"] = alarm.nRestore;
  a["Interval"] = alarm.nInterval;
  a["ReportTimes"] = alarm.nReportTimes;
  PackEventHandler(&alarm.stuEventHandler, a["EventHandler"]);
  for (int d = 0; d < 7; ++d)
    for (int s = 0; s < 10; ++s) a["EventHandler"]["TimeSection"][d][s] = SectionText(alarm.stuTimeSection[d][s]);
}

}  // namespace

std::string SectionText(const TimeSectionRecord& t) {
  char text[128];
  std::snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", t.enable, t.beginHour, t.beginMinute,
                t.beginSecond, t.endHour, t.endMinute, t.endSecond);
  return text;
}

bool ParseMixModeLane(const Json::Value& value, MixModeLaneInfo* lane) {
  if (lane == nullptr) return false;
  if (value.isNull()) return true;
  for (int i = 0; i < kMixModeSwitchCount; ++i) {
    const Json::Value& v = JsonMember(value, kMixModeNames[i]);
    if (!Present(v)) continue;
    int32_t n = LenientInt(v);
    lane->stuSwitches[i].bSet = 1;
    lane->stuSwitches[i].emMode = n == 0 ? 1 : n == 1 ? 2 : 0;
  }
  return true;
}

bool PackMixModeLane(Json::Value& target, const MixModeLaneInfo* lane) {
  if (lane == nullptr) return false;
  for (int i = 0; i < kMixModeSwitchCount; ++i) {
    const MixModeSwitch& s = lane->stuSwitches[i];
    if (s.bSet != 1 || (s.emMode != 1 && s.emMode != 2)) continue;
    AsObject(target)[kMixModeNames[i]] = s.emMode == 1 ? 0 : 1;
  }
  return true;
}

bool ParseMixModeConfig(const Json::Value& value, MixModeConfigInfo* config) {
  if (config == nullptr || value.isNull()) return false;
  const Json::Value& diff = JsonMember(value, "LaneDiffEnable");
  if (Present(diff)) config->bLaneDiffEnable = LenientTruth(diff) ? 1 : 0;
  const Json::Value& lanes = JsonMember(value, "Lane");
  if (lanes.isArray()) {
    config->nLaneNum = static_cast<int32_t>(ClampCount(lanes.size(), kMaxMixModeLanes));
    for (int32_t i = 0; i < config->nLaneNum; ++i) ParseMixModeLane(lanes[i], &config->stuLanes[i]);
  }
  ParseMixModeLane(value, &config->stuWhole);
  return true;
}

bool PackMixModeConfig(Json::Value& target, const MixModeConfigInfo* config) {
  if (config == nullptr) return false;
  AsObject(target)["LaneDiffEnable"] = config->bLaneDiffEnable == 1;
  uint32_t lanes = ClampCount(config->nLaneNum, kMaxMixModeLanes);
  for (uint32_t i = 0; i < lanes; ++i) PackMixModeLane(target["Lane"][i], &config->stuLanes[i]);
  PackMixModeLane(target, &config->stuWhole);
  return true;
}

void PackTrafficFlowStatLane(Json::Value& root, const TrafficFlowStatLaneInfo* lane, uint32_t index) {
  if (lane == nullptr) return;
  Json::Value& l = AsObject(root)["Config"][index];
  l["Enable"] = lane->bEnable != 0;
  l["PresetID"] = lane->nPresetID;
  WriteAlarm(l["FlowUpperAlarm"], lane->stuUpperAlarm);
  WriteAlarm(l["FlowLowerAlarm"], lane->stuLowerAlarm);
  PutText(l["StatName"], lane->szStatName);
  Json::Value& region = l["DetectRegion"];
  analyse::PackPointList(lane->stuDetectRegion.stuPoints, ClampCount(lane->stuDetectRegion.nPointNum, kMaxLinePoints),
                         region);
  if (lane->bDetectLine == 1) {
    l["DetectLine"][0] = Pair(lane->stuDetectLine[0]);
    l["DetectLine"][1] = Pair(lane->stuDetectLine[1]);
  }
}

}  // namespace analysesetup
}  // namespace tamblix
