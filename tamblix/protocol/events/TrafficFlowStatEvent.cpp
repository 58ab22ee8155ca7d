/*
 * Turns the JSON of a traffic flow report into a fixed record with at most eight lanes.
 * ParseTrafficFlowStatInfo reads the event members and passes each lane element that is present to
 * ParseLane, which in turn hands "DetailInfo" to ParseDetail and "DrivingDirection" to its own
 * reader. Many members are written only when their key is present, so the caller has to supply a
 * zeroed record, or old values show through.
 */
#include "protocol/events/TrafficFlowStatEvent.h"

#include <strings.h>

#include "Utils/JsonString.h"
#include "convert/feature/AccessSynopsis.h"
#include "protocol/events/EventParseKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// 1 when the integer read is not 0, else 0.
template <typename T>
void NonZeroIfPresent(const Json::Value& obj, const char* name, T& field) {
  const Json::Value& v = JsonMember(obj, name);
  if (Present(v)) field = Int(v) != 0 ? 1 : 0;
}

// Also runs when the lane has no "DetailInfo": the reads then find nothing and the state keeps its
// values.
void ParseDetail(const Json::Value& d, TRAFFIC_FLOW_LANE_STATE* s) {
  IntIfPresent(d, "Vehicles", s->nVehicles);
  RealIfPresent(d, "AverageSpeed", s->fAverageSpeed);
  RealIfPresent(d, "AverageLength", s->fAverageLength);
  RealIfPresent(d, "TimeOccupyRatio", s->fTimeOccupyRatio);
  RealIfPresent(d, "SpaceOccupyRatio", s->fSpaceOccupyRatio);
  RealIfPresent(d, "SpaceHeadway", s->fSpaceHeadway);
  RealIfPresent(d, "TimeHeadway", s->fTimeHeadway);
  RealIfPresent(d, "Density", s->fDensity);
  IntIfPresent(d, "OverSpeedVehicles", s->nOverSpeedVehicles);
  IntIfPresent(d, "UnderSpeedVehicles", s->nUnderSpeedVehicles);
  IntIfPresent(d, "LargeVehicles", s->nLargeVehicles);
  IntIfPresent(d, "MediumVehicles", s->nMediumVehicles);
  IntIfPresent(d, "SmallVehicles", s->nSmallVehicles);
  IntIfPresent(d, "MotoVehicles", s->nMotoVehicles);
  IntIfPresent(d, "LongVehicles", s->nLongVehicles);
  IntIfPresent(d, "Volume", s->nVolume);
  IntIfPresent(d, "FlowRate", s->nFlowRate);
  IntIfPresent(d, "BackOfQueue", s->nBackOfQueue);
  // The same key is read a second time so that a fraction, as in 12.5, survives in the real field.
  RealIfPresent(d, "BackOfQueue", s->dBackOfQueue);
  IntIfPresent(d, "TravelTime", s->nTravelTime);
  IntIfPresent(d, "Delay", s->nDelay);
  const Json::Value& directions = JsonMember(d, "Direction");
  if (Present(directions)) {
    static const char* const kTurns[] = {"TurnLeft", "TurnRight", "Straight", "U-Turn"};
    // The cap of 16 also bounds the writes to byDirection in the loop below, and keeps the count
    // within a byte.
    s->byDirectionNum = static_cast<uint8_t>(tamblix::ClampCount(ElementCount(directions), 16));
    for (unsigned i = 0; i < s->byDirectionNum; ++i)
      s->byDirection[i] = static_cast<uint8_t>(IndexNoCase(ElementAt(directions, i), kTurns) + 1);
  }
  const Json::Value& types = JsonMember(d, "VehicleTypeFlow");
  // Once this object is present all its counters are written, so a missing key gives 0 here,
  // whereas the reads above leave the field alone.
  if (Present(types)) {
    s->nPassengerCarVehicles = Int(JsonMember(types, "PassengerCarVehicles"));
    s->nLargeTruckVehicles = Int(JsonMember(types, "LargeTruckVehicles"));
    s->nMidTruckVehicles = Int(JsonMember(types, "MidTruckVehicles"));
    s->nSaloonCarVehicles = Int(JsonMember(types, "SaloonCarVehicles"));
    s->nMicrobusVehicles = Int(JsonMember(types, "MicrobusVehicles"));
    s->nMicroTruckVehicles = Int(JsonMember(types, "MicroTruckVehicles"));
    s->nTricycleVehicles = Int(JsonMember(types, "TricycleVehicles"));
    s->nMotorcycleVehicles = Int(JsonMember(types, "MotorcycleVehicles"));
    s->nPasserbyVehicles = Int(JsonMember(types, "PasserbyVehicles"));
    s->nBusVehicles = Int(JsonMember(types, "BusVehicles"));
    s->nMPVVehicles = Int(JsonMember(types, "MPVVehicles"));
    s->nMidPassengerCarVehicles = Int(JsonMember(types, "MidPassengerCarVehicles"));
    s->nMiniCarriageVehicles = Int(JsonMember(types, "MiniCarriageVehicles"));
    s->nOilTankTruckVehicles = Int(JsonMember(types, "OilTankTruckVehicles"));
    s->nPickupVehicles = Int(JsonMember(types, "PickupVehicles"));
    s->nSUVVehicles = Int(JsonMember(types, "SUVVehicles"));
    s->nSuvMpvVehicles = Int(JsonMember(types, "SuvMpvVehicles"));
    s->nTankCarVehicles = Int(JsonMember(types, "TankCarVehicles"));
    s->nUnknownVehicles = Int(JsonMember(types, "UnknownVehicles"));
  }
}

// "DrivingDirection": the code of element 0, then the texts of 1 and 2, up to
// the first null element.
void ParseDrivingDirection(const Json::Value& direction, TRAFFIC_FLOW_LANE_STATE* s) {
  const Json::Value& first = tamblix::JsonItem(direction, 0);
  // Without a first element the two texts are not looked at either.
  if (first.isNull()) return;
  std::string code = tamblix::LenientText(first);
  // An unknown word gives 0 but does not stop the reading of the texts.
  s->emDrivingDirection = code == "Approach" ? 1 : code == "Leave" ? 2 : 0;
  for (unsigned i = 1; i < 3; ++i) {
    const Json::Value& text = tamblix::JsonItem(direction, i);
    if (text.isNull()) return;
    // Elements 1 and 2 go to slots 0 and 1: "Leave", "A", "B" gives code 2 and the texts "A" and
    // "B".
    GetJsonString(text, s->szDrivingDirection[i - 1], 16, true);
  }
}

void ParseLane(const Json::Value& lane, TRAFFIC_FLOW_LANE_STATE* s) {
  s->nLane = Int(JsonMember(lane, "Lane"));
  s->nState = Int(JsonMember(lane, "State"));
  s->nFlow = Int(JsonMember(lane, "Flow"));
  s->nPeriod = Int(JsonMember(lane, "Period"));
  // Anything outside 0..2 becomes 0, so a 5 cannot be told from a real 0.
  s->emCustomFlowAttribute = ReadIntInRange(JsonMember(lane, "CustomFlowAttribute"), 0, 2, 0);
  s->nRoadFreeLength = Int(JsonMember(lane, "RoadFreeLength"));
  const Json::Value& overflow = JsonMember(lane, "OverflowState");
  // Stored one higher so that 0 can mean an absent key: state 0 becomes 1 and state 1 becomes 2.
  // The sum is done unsigned because adding 1 to the largest int would be undefined.
  if (Present(overflow)) s->nOverflowState = static_cast<int32_t>(static_cast<uint32_t>(Int(overflow)) + 1u);
  s->nPeriodByMili = Int(JsonMember(lane, "PeriodByMili"));
  const Json::Value& jam = JsonMember(lane, "JamState");
  // Only a text is accepted; a number leaves the field as it was.
  if (jam.isString()) s->emJamState = TrafficJamStateFromName(tamblix::LenientText(jam).c_str());
  const Json::Value& detail = JsonMember(lane, "DetailInfo");
  ParseDetail(detail, s);
  const Json::Value& direction = JsonMember(lane, "DrivingDirection");
  if (Present(direction)) ParseDrivingDirection(direction, s);
  static const char* const kRanks[] = {"", "Rapid", "Trunk", "SubTrunk", "Branch"};
  const Json::Value& rank = JsonMember(detail, "Rank");
  // The position in kRanks is the stored code, from "Rapid" as 1 to "Branch" as 4, so reordering
  // the list changes the record's values.
  if (Present(rank)) s->emRank = TextIndex(rank, kRanks);
  // Separate from the lane's own "State", which went into nState above.
  IntIfPresent(detail, "State", s->nDetailState);
  NonZeroIfPresent(detail, "Occupyheadcoil", s->bOccupyHeadCoil);
  NonZeroIfPresent(detail, "OccupyTailcoil", s->bOccupyTailCoil);
  NonZeroIfPresent(detail, "Statistics", s->bStatistics);
  IntIfPresent(detail, "LeftVehicles", s->nLeftVehicles);
  IntIfPresent(detail, "RightVehicles", s->nRightVehicles);
  IntIfPresent(detail, "StraightVehicles", s->nStraightVehicles);
  IntIfPresent(detail, "UTurnVehicles", s->nUTurnVehicles);
  const Json::Value& queueEnd = JsonMember(detail, "QueueEnd");
  // Both coordinates are needed; a shorter array leaves the pair untouched.
  if (queueEnd.isArray() && queueEnd.size() >= 2) {
    // Keeps the low 16 bits and reads them as signed: 300 stays 300, while 40000 becomes -25536.
    s->nQueueEndX = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(queueEnd, 0))));
    s->nQueueEndY = static_cast<int16_t>(static_cast<uint16_t>(Int(tamblix::JsonItem(queueEnd, 1))));
  }
}

}  // namespace

void ParseTrafficFlowStatInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_FLOW_STAT_INFO* r) {
  if (r == nullptr) return;
  r->nSequence = Int(JsonMember(data, "Sequence"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  UIntIfPresent(data, "RuleID", r->nRuleID);
  IntIfPresent(data, "StopVehiclenum", r->nStopVehiclenum);
  IntIfPresent(data, "DetectionAreaVehicleNum", r->nDetectionAreaVehicleNum);
  const Json::Value& lanes = JsonMember(data, "FlowStates");
  // Lanes past the eighth are dropped: ten elements give a count of 8, which also bounds the index
  // into stuStates.
  r->nLaneCnt = static_cast<int32_t>(tamblix::ClampCount(ElementCount(lanes), 8));
  for (int32_t i = 0; i < r->nLaneCnt; ++i) {
    const Json::Value& lane = ElementAt(lanes, static_cast<unsigned>(i));
    // A null element still counts and keeps its slot, so stuStates[i] always belongs to element i
    // of "FlowStates".
    if (Present(lane)) ParseLane(lane, &r->stuStates[i]);
  }
}
