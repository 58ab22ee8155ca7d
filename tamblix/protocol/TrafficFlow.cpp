#include "protocol/TrafficFlow.h"

#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/LenientJson.h"

using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::Present;

int ParseTrafficFlowStat(const Json::Value& o, TrafficFlowRecord* r) {
  if (r == nullptr) return -1;
  const Json::Value& directions = JsonMember(o, "DrivingDirection");
  if (Present(directions)) {
    // The first text is raw: at most 31 bytes, always terminated.
    std::string first = tamblix::LenientText(JsonItem(directions, 0));
    if (first.size() > 31) first.resize(31);
    std::memset(r->drivingDirection[0], 0, sizeof r->drivingDirection[0]);
    std::memcpy(r->drivingDirection[0], first.data(), first.size());
    GetJsonString(JsonItem(directions, 1), r->drivingDirection[1], sizeof r->drivingDirection[1], true);
    GetJsonString(JsonItem(directions, 2), r->drivingDirection[2], sizeof r->drivingDirection[2], true);
  }
  auto readInt = [&o](const char* name, int32_t& field) {
    const Json::Value& v = JsonMember(o, name);
    if (Present(v)) field = LenientInt(v);
  };
  auto readReal = [&o](const char* name, float& field) {
    const Json::Value& v = JsonMember(o, name);
    if (Present(v)) field = tamblix::LenientFloat(v);
  };
  readInt("Lane", r->lane);
  const Json::Value& address = JsonMember(o, "MachineAddress");
  if (Present(address)) GetJsonString(address, r->machineAddress, sizeof r->machineAddress, true);
  const Json::Value& name = JsonMember(o, "MachineName");
  if (Present(name)) GetJsonString(name, r->machineName, sizeof r->machineName, true);
  readInt("Period", r->period);
  const Json::Value& utc = JsonMember(o, "UTC");
  if (Present(utc)) r->time = UtcSecondsToTimeEx(tamblix::LenientUInt(utc));
  const Json::Value& ms = JsonMember(o, "UTCMS");
  if (Present(ms)) r->time.millisecond = static_cast<int32_t>(tamblix::LenientUInt(ms));
  readInt("Vehicles", r->vehicles);
  readReal("AverageSpeed", r->averageSpeed);
  readReal("AverageLength", r->averageLength);
  readReal("TimeOccupyRatio", r->timeOccupyRatio);
  readReal("SpaceOccupyRatio", r->spaceOccupyRatio);
  readReal("SpaceHeadway", r->spaceHeadway);
  readReal("TimeHeadway", r->timeHeadway);
  readReal("Density", r->density);
  readInt("OverSpeedVehicles", r->overSpeedVehicles);
  readInt("UnderSpeedVehicles", r->underSpeedVehicles);
  readInt("LargeVehicles", r->largeVehicles);
  readInt("MediumVehicles", r->mediumVehicles);
  readInt("SmallVehicles", r->smallVehicles);
  readInt("MotoVehicles", r->motoVehicles);
  readInt("LongVehicles", r->longVehicles);
  return 0;
}
