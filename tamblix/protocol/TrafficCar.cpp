#include "protocol/TrafficCar.h"

#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/EventObject.h"
#include "protocol/EventReadRules.h"
#include "protocol/LenientJson.h"
#include "protocol/PointArrays.h"

using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientText;
using tamblix::LenientTruth;
using tamblix::LenientUInt;
using tamblix::Present;
using tamblix::TextIfPresent;
using tamblix::TextIndex;

namespace {

struct SizeBit {
  const char* text;
  int32_t bit;
};
const SizeBit kVehicleSizes[] = {
    {"Light-duty", 1}, {"Medium", 2}, {"Oversize", 4}, {"Minisize", 8}, {"Largesize", 16}};
const char* const kCarTypes[] = {"", "TrustCar", "SuspiciousCar", "NormalCar"};
const char* const kLaneTypes[] = {"Unknown", "Normal", "NonMotor", "Light-duty", "Bus", "Emergency", "Dangerous"};
const char* const kControlledTypes[] = {"Other",         "OverdueNoCheck",      "BrigandageCar", "Breaking",
                                        "CausetroubleEscape", "OverdueParking", "CounterfeitPlateCar",
                                        "FakePlateCar",  "FocalCar",            "GuaranteeCar",  "FollowCar"};

// Byte for byte, at most N - 1 bytes; booleans give "true"/"false".
template <size_t N>
void Raw(const Json::Value& v, char (&field)[N]) {
  if (!Present(v)) return;
  std::string text = LenientText(v);
  size_t n = text.size() < N - 1 ? text.size() : N - 1;
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), n);
}

bool Exists(const Json::Value& o, const char* name) { return o.isObject() && o.isMember(name); }

void HeapText(const Json::Value& o, const char* name, char*& field) {
  ReleaseHeapText(field);
  field = NewHeapText(JsonMember(o, name));
}

void ListTimes(const Json::Value& list, DateTime* begin, DateTime* cancel) {
  ParsePlainDateTime(JsonMember(list, "BeginTime"), begin);
  ParsePlainDateTime(JsonMember(list, "CancelTime"), cancel);
}

}  // namespace

void ReleaseTrafficCar(TrafficCar* r) {
  if (r == nullptr) return;
  ReleaseHeapText(r->deviceAddress);
  ReleaseHeapText(r->machineAddress);
  ReleaseHeapText(r->detailedAddress);
}

int ParseTrafficCar(const Json::Value& o, TrafficCar* r) {
  if (r == nullptr) return -1;
  ReleaseTrafficCar(r);
  std::memset(r, 0, sizeof *r);

  TextIfPresent(o, "PlateNumber", r->plateNumber);
  Raw(JsonMember(o, "PlateType"), r->plateType);
  TextIfPresent(o, "PlateColor", r->plateColor);
  TextIfPresent(o, "VehicleColor", r->vehicleColor);
  r->speed = LenientInt(JsonMember(o, "Speed"));
  Raw(JsonMember(o, "Event"), r->event);
  Raw(JsonMember(o, "ViolationCode"), r->violationCode);
  TextIfPresent(o, "ViolationDesc", r->violationDesc);
  r->lowerSpeedLimit = LenientInt(JsonMember(o, "LowerSpeedLimit"));
  r->upperSpeedLimit = LenientInt(JsonMember(o, "UpperSpeedLimit"));
  r->overSpeedMargin = LenientInt(JsonMember(o, "OverSpeedMargin"));
  r->underSpeedMargin = LenientInt(JsonMember(o, "UnderSpeedMargin"));
  r->lane = LenientInt(JsonMember(o, "Lane"));
  r->vehicleSize = -1;
  const Json::Value& size = JsonMember(o, "VehicleSize");
  if (Present(size)) {
    std::string text = LenientText(size);
    for (const SizeBit& s : kVehicleSizes) {
      if (text == s.text) {
        r->vehicleSize = s.bit;
        break;
      }
    }
  }
  r->vehicleLength = tamblix::LenientFloat(JsonMember(o, "VehicleLength"));
  r->snapshotMode = LenientInt(JsonMember(o, "SnapshotMode"));
  TextIfPresent(o, "ChannelName", r->channelName);
  TextIfPresent(o, "MachineName", r->machineName);
  TextIfPresent(o, "MachineGroup", r->machineGroup);
  TextIfPresent(o, "RoadwayNo", r->roadwayNo);
  const Json::Value& directions = JsonMember(o, "DrivingDirection");
  if (Present(directions)) {
    uint32_t count = tamblix::ClampCount(tamblix::ElementCount(directions), 3);
    if (count > 0) Raw(JsonItem(directions, 0), r->drivingDirection[0]);
    for (uint32_t i = 1; i < count; ++i)
      GetJsonString(JsonItem(directions, i), r->drivingDirection[i], sizeof r->drivingDirection[i], true);
  }
  if (Present(JsonMember(o, "DeviceAddress"))) HeapText(o, "DeviceAddress", r->deviceAddress);
  if (Exists(o, "DetailedAddress")) HeapText(o, "DetailedAddress", r->detailedAddress);
  if (Exists(o, "MachineAddress")) HeapText(o, "MachineAddress", r->machineAddress);
  if (Exists(o, "VehicleSign")) GetJsonString(JsonMember(o, "VehicleSign"), r->vehicleSign, sizeof r->vehicleSign, true);
  const Json::Value& redundance = JsonMember(o, "Redundance");
  if (Present(redundance)) {
    uint32_t count = tamblix::ClampCount(tamblix::ElementCount(redundance), 8);
    for (uint32_t i = 0; i < count; ++i) r->redundance[i] = static_cast<uint8_t>(LenientUInt(JsonItem(redundance, i)));
  }
  const Json::Value& shutter = JsonMember(o, "ActualShutter");
  if (Present(shutter)) r->actualShutter = tamblix::LenientFloat(shutter);
  const Json::Value& gain = JsonMember(o, "ActualGain");
  if (Present(gain)) r->actualGain = static_cast<uint8_t>(LenientInt(gain));
  const Json::Value& direction = JsonMember(o, "Direction");
  r->direction = Present(direction) ? static_cast<uint8_t>(LenientInt(direction)) : 8;
  TextIfPresent(o, "DefendCode", r->defendCode);
  const Json::Value& block = JsonMember(o, "TrafficBlockListID");
  if (Present(block)) r->trafficBlockListId = LenientInt(block);
  const Json::Value& rgba = JsonMember(o, "VehicleColorRGB");
  if (tamblix::IsArrayOf(rgba, 4))
    for (unsigned i = 0; i < 4; ++i) r->vehicleColorRgba[i] = LenientUInt(rgba[i]);
  const Json::Value& utc = JsonMember(o, "UTC");
  if (tamblix::IsInteger(utc)) r->snapshotTime = UtcSecondsToTime(tamblix::LenientSeconds(utc));
  r->recordNumber = LenientInt(JsonMember(o, "RecNo"));
  TextIfPresent(o, "CustomParkNo", r->customParkNo);
  const Json::Value& garage = JsonMember(o, "StereoGarage");
  if (Present(garage)) {
    const std::pair<const char*, int32_t*> decks[] = {{"DeckNo", &r->deckNo},
                                                      {"FreeDeckCount", &r->freeDeckCount},
                                                      {"FullDeckCount", &r->fullDeckCount},
                                                      {"TotalDeckCount", &r->totalDeckCount}};
    for (const auto& d : decks) {
      const Json::Value& v = JsonMember(garage, d.first);
      if (Present(v)) *d.second = LenientInt(v);
    }
  }
  GetJsonString(JsonMember(o, "ViolationName"), r->violationName, sizeof r->violationName, true);
  const Json::Value& weight = JsonMember(o, "Weight");
  if (tamblix::IsInteger(weight)) r->weight = LenientInt(weight);
  TextIfPresent(o, "CustomRoadwayDirection", r->customRoadwayDirection);
  const Json::Value& physical = JsonMember(o, "PhysicalLane");
  if (tamblix::IsInteger(physical)) r->physicalLane = static_cast<uint8_t>(LenientInt(physical));
  const Json::Value& moving = JsonMember(o, "MovingDirection");
  if (Present(moving)) r->movingDirection = LenientUInt(moving);
  const Json::Value& tag = JsonMember(o, "EleTagInfoUTC");
  if (Present(tag)) r->electronicTagTime = UtcSecondsToTime(tamblix::LenientSeconds(tag));
  const Json::Value& window = JsonMember(o, "CarWindow");
  if (Present(window)) ParseBoundingBox(JsonMember(window, "BoundingBox"), &r->carWindowBox);
  const Json::Value& white = JsonMember(o, "WhiteList");
  r->trustCar = LenientTruth(JsonMember(white, "TrustCar")) ? 1 : 0;
  ListTimes(white, &r->whiteListBeginTime, &r->whiteListCancelTime);
  r->gateMayOpen = LenientTruth(JsonMember(JsonMember(white, "AuthorityList"), "OpenGate")) ? 1 : 0;
  r->carType = TextIndex(JsonMember(o, "CarType"), kCarTypes);
  r->laneType = TextIndex(JsonMember(o, "LaneType"), kLaneTypes);
  TextIfPresent(o, "VehicleBrandYearText", r->vehicleBrandYearText);
  TextIfPresent(o, "Category", r->category);
  const Json::Value& black = JsonMember(o, "BlackList");
  r->blackListEnable = LenientTruth(JsonMember(black, "Enable")) ? 1 : 0;
  r->blackCar = LenientTruth(JsonMember(black, "IsBlackCar")) ? 1 : 0;
  ListTimes(black, &r->blackListBeginTime, &r->blackListCancelTime);
  r->controlledType = TextIndex(JsonMember(black, "ControlledType"), kControlledTypes);
  const Json::Value& flow = JsonMember(o, "FlowDirection");
  int64_t value = 0;
  if (tamblix::IntegerIn(flow, 1, 3, &value)) r->flowDirection = static_cast<int32_t>(value);
  const Json::Value& toll = JsonMember(o, "TollsVehicleType");
  if (tamblix::IntegerIn(toll, 1, 26, &value)) r->tollVehicleType = static_cast<int32_t>(value);
  return 0;
}
