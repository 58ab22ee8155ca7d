// The event list's fillers of the traffic violations and traffic scenes that
// it fills key by key. The violations share one way of working (group keys,
// objects, lane, the car with its plate, CommInfo with the reply's paths, the
// entry's values, GPS, the non-motor vehicle); which of these a record takes
// follows from its fields, and each code adds a few keys of its own.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "protocol/EnumText.h"
#include "protocol/SmallEnums.h"
#include "protocol/events/EventList.h"
#include "protocol/events/FramedEvent.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/ReqRealPicture.h"
#include "protocol/events/TrafficEventKit.h"
#include "protocol/events/TrafficMeasureEvents.h"
#include "protocol/events/TrafficParkingSpeedEvents.h"
#include "protocol/events/TrafficStandaloneEvents.h"
#include "protocol/events/TrafficViolationRecords.h"
#include "protocol/events/ViolationFillKit.h"

using namespace evk;
using namespace violation_kit;

namespace {

// "SpeedLimit" with at least two elements: [0] lower, [1] upper.
template <typename R>
void SpeedLimits(const Json::Value& d, R* r) {
  // Shared by the over-speed, under-speed and gate records, which name the two limit fields alike.
  // An element is read only after the count check, so a SpeedLimit of [40, 80] stores 40 and 80,
  // while [60] or a missing key leaves both fields as they were.
  const Json::Value& limit = JsonMember(d, "SpeedLimit");
  if (!Present(limit) || tamblix::ElementCount(limit) < 2) return;
  r->nSpeedLowerLimit = Int(tamblix::JsonItem(limit, 0));
  r->nSpeedUpperLimit = Int(tamblix::JsonItem(limit, 1));
}

// Passed to FillPlate as the Extras of code 256. Keys missing from the event leave their fields
// untouched, so the record's earlier values stand for them.
void RunRedLightKeys(const Json::Value& d, DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO* r, EventFrameValues&) {
  IntIfPresent(d, "LightState", r->nLightState);
  const Json::Value& utc = JsonMember(d, "RedLightUTC");
  // The seconds must be converted before the milliseconds are read: this assignment replaces the
  // whole time structure, so a millisecond value stored earlier would be lost. With RedLightUTCMS
  // alone, just the millisecond field is written.
  if (Present(utc)) r->stuRedLightUTC = UtcSecondsToTimeEx(UInt(utc));
  UIntIfPresent(d, "RedLightUTCMS", r->stuRedLightUTC.millisecond);
  IntIfPresent(d, "RedLightMargin", r->byRedLightMargin);
  IntIfPresent(d, "RedLightPeriod", r->nRedLightPeriod);
}

// Extras of code 262: the limits and the percentage come from the event itself, the two times from
// the nested Custom.RegionInfo.
void OverSpeedKeys(const Json::Value& d, DEV_EVENT_TRAFFIC_OVER_SPEED_INFO* r, EventFrameValues&) {
  SpeedLimits(d, r);
  IntIfPresent(d, "SpeedingPercentage", r->nSpeedingPercentage);
  const Json::Value& region = JsonMember(JsonMember(d, "Custom"), "RegionInfo");
  // Leaves the function when there is no region, so a key that does not belong to RegionInfo has
  // to be read above this line. The two times below are tested separately, and one may arrive
  // without the other.
  if (!Present(region)) return;
  const Json::Value& in = JsonMember(region, "DriveInTime");
  if (Present(in)) ParsePlainDateTime(in, &r->stuDriveInTime);
  const Json::Value& out = JsonMember(region, "DriveOutTime");
  if (Present(out)) ParsePlainDateTime(out, &r->stuDriveOutTime);
}

// Extras of code 263, the counterpart of OverSpeedKeys without the region times. The percentage
// has its own JSON key, UnderSpeedingPercentage, and its own field.
void UnderSpeedKeys(const Json::Value& d, DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO* r, EventFrameValues&) {
  SpeedLimits(d, r);
  IntIfPresent(d, "UnderSpeedingPercentage", r->nUnderSpeedingPercentage);
}

// The place in this table is what counts, because the lookup in ParkingKeys turns the name into a
// number for laneType: "Normal" stands at index 1 and "Bus" at 4. A new name belongs at the end,
// since one put in the middle would shift the numbers of those behind it.
const char* const kLaneTypes[] = {"Unknown", "Normal", "NonMotor", "Light-duty", "Bus", "Emergency", "Dangerous",
                                  "TidalLane"};

// Extras of the five parking codes, which share one record type. Besides the event's JSON it draws
// on v.transfer, the reply's side data, for the FTP path and the images.
void ParkingKeys(const Json::Value& d, DEV_EVENT_TRAFFIC_PARKING_INFO* r, EventFrameValues& v) {
  const Json::Value& start = JsonMember(d, "StartParking");
  if (Present(start)) r->stuStartParking = UtcSecondsToTimeEx(UInt(start));
  IntIfPresent(d, "AlarmInterval", r->nAlarmInterval);
  IntIfPresent(d, "ParkingAllowedTime", r->nParkingAllowedTime);
  // The path comes from the reply's transfer data and not from the JSON. A reply may carry no such
  // data, hence the null test before the member is read.
  if (v.transfer != nullptr) CopyText(r->szFTPPath, v.transfer->szFTPPath);
  const Json::Value& laneType = JsonMember(JsonMember(d, "TrafficCar"), "LaneType");
  // LaneType sits inside TrafficCar but is translated here, for the parking record alone, and goes
  // into the car structure embedded in that record.
  if (Present(laneType)) r->stuTrafficCar.laneType = EnumIndexFromJson(laneType, kLaneTypes, true);
  IntIfPresent(d, "PreAlarm", r->byPreAlarm);
  UIntIfPresent(d, "ParkingDuration", r->nParkingDuration);
  // A refused array leaves no count behind a null pointer.
  AllocReplyImages(v.transfer, &r->pstuImageInfo, &r->nImageInfoNum);
}

// Extras of code 280: the serial number, the strobe state and, when Custom.WeighInfo exists, three
// weights.
void ManualSnapKeys(const Json::Value& d, DEV_EVENT_TRAFFIC_MANUAL_SNAP_INFO* r, EventFrameValues&) {
  CutText(JsonMember(d, "SerialNo"), 64, r->szSerialNo);
  const Json::Value& strobe = JsonMember(d, "OpenStrobeState");
  if (Present(strobe)) ParseCloseAutoManual(strobe, &r->byOpenStrobeState);
  const Json::Value& weigh = JsonMember(JsonMember(d, "Custom"), "WeighInfo");
  // The group is tested as a whole: once WeighInfo is there, the three weights are assigned
  // together without a test for each key. Without it they stay as they were.
  if (Present(weigh)) {
    r->nRough = UInt(JsonMember(weigh, "Rough"));
    r->nTare = UInt(JsonMember(weigh, "Tare"));
    r->nNet = UInt(JsonMember(weigh, "Net"));
  }
}

// Gives FillViolation the plain three-argument form that the registrations below use. The rules
// are fixed here to {true, false}; Extras is the hook for the keys of one code, and its null
// default means that the code has none.
template <typename R, void (*Extras)(const Json::Value&, R*, EventFrameValues&) = nullptr>
bool FillPlate(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  return FillViolation<R>(reply, entry, v, ViolationRules{true, false}, Extras);
}
// The same adapter with both rules off. Codes 266, 271 and 280 use it, the last with
// ManualSnapKeys as its hook.
template <typename R, void (*Extras)(const Json::Value&, R*, EventFrameValues&) = nullptr>
bool FillNoPlate(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  return FillViolation<R>(reply, entry, v, ViolationRules{false, false}, Extras);
}
// The same adapter with both rules on, for the retrograde code 258 and the five parking codes.
template <typename R, void (*Extras)(const Json::Value&, R*, EventFrameValues&) = nullptr>
bool FillPlateRule(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  return FillViolation<R>(reply, entry, v, ViolationRules{true, true}, Extras);
}

// 273: a head of its own, filled field by field.
bool FillNoPassing(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  // The record is allocated before anything else is touched. If that fails, the function returns
  // false with the group values and the list entry unchanged.
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_NO_PASSING_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  r->nChannelID = v.header.nChannelID;
  // The copy takes as many bytes as the record's own name array holds, so the header's array must
  // be at least that long. The last byte is then forced to zero, which ends a name that fills the
  // array.
  std::memcpy(r->szName, v.header.szName, sizeof r->szName);
  r->szName[sizeof r->szName - 1] = '\0';
  // This record stores the time stamp as a whole number, so the header's PTS goes through WholePts
  // instead of being assigned directly.
  r->nPTS = traffic_kit::WholePts(v.header.PTS);
  r->UTC = v.header.UTC;
  r->nEventID = v.header.nEventID;
  // The JSON keys go into the shared group values first, and the record then takes its copy. In
  // the reverse order the record would hold the group as it was before this event's keys.
  ReadGroupKeys(d, v.group, true);
  r->stuGroupInfo = *v.group;
  IntIfPresent(d, "Lane", r->nLane);
  IntIfPresent(d, "TriggerType", r->nTriggerType);
  IntIfPresent(d, "Mark", r->nMark);
  IntIfPresent(d, "FrameSequence", r->nFrameSequence);
  IntIfPresent(d, "Source", r->nSource);
  IntIfPresent(d, "UTCMS", r->nUTCMS);
  traffic_kit::ObjectIfPresent(d, "Object", &r->stuObject);
  traffic_kit::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  traffic_kit::CarIfPresent(d, &r->stuTrafficCar);
  IntIfPresent(d, "Sequence", r->nSequence);
  traffic_kit::CommInfoIfPresent(d, &r->stuCommInfo);
  // The reply's file paths go into the CommInfo parsed just above, and so they follow it. The call
  // stands outside the presence test: an event without a CommInfo key still reaches it.
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  ParseGpsInfo(JsonMember(JsonMember(d, "Custom"), "GPS"), &r->stuGPS);
  r->bEventAction = v.action;
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->stuResolution = v.size;
  // AddEvent comes last, when the record is complete. It gets the record with its exact size, and
  // this function neither frees nor changes the record afterwards.
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// 21: the object, the entry's values and the GPS.
bool FillControl(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  // Works like the other fillers but keeps a smaller record: the common header is copied whole,
  // and no car or CommInfo is read. That is why ReleaseControl has one object to release.
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_CONTROL_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadGroupKeys(d, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  traffic_kit::ObjectIfPresent(d, "Object", &r->stuObject);
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  ParseGpsInfo(JsonMember(JsonMember(d, "Custom"), "GPS"), &r->stuGPS);
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// 22: up to 16 objects, two texts of the vehicle.
bool FillAccident(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  // Unlike the violations with a single Object, this one reads an Objects array and fills a fixed
  // array in the record.
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_ACCIDENT_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  ReadGroupKeys(d, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& objects = JsonMember(d, "Objects");
  if (Present(objects)) {
    // The cap is the size of the record's array. An event with 20 objects keeps the first 16; the
    // other four are dropped without an error.
    unsigned n = std::min(tamblix::ElementCount(objects), 16u);
    for (unsigned i = 0; i < n; ++i) {
      // The count grows with the loop and is set before the element is parsed, so after the last
      // pass it equals the slots filled: three objects leave 3. An empty array leaves the field
      // untouched.
      r->nObjectNum = static_cast<int32_t>(i + 1);
      ParseEventObject(tamblix::JsonItem(objects, i), &r->stuObjects[i]);
    }
  }
  const Json::Value& car = JsonMember(d, "TrafficCar");
  if (Present(car)) {
    // The record has no room for a whole car, so the car is parsed into a temporary one and two
    // texts are copied out. If the temporary cannot be allocated, those texts are skipped and the
    // event is still delivered.
    auto* scratch = tamblix::AllocRecord<TrafficCar>();
    if (scratch != nullptr) {
      ParseTrafficCar(car, scratch);
      CopyText(r->szMachineName, scratch->machineName);
      CopyText(r->szRoadwayNo, scratch->roadwayNo);
      // The order matters: the buffers that hang on the temporary car are released through its
      // pointers, so the block holding those pointers has to be freed last.
      ReleaseEventBuffers(scratch);
      tamblix::FreeBlock(scratch);
    }
  }
  // Lane is assigned without a presence test here, unlike in the other fillers, so a missing key
  // also writes the field.
  r->nLane = static_cast<int32_t>(UInt(JsonMember(d, "Lane")));
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// The "Breaking" names of a gate passage and their bits (first match wins).
struct BreakingRule {
  const char* name;
  uint32_t bit;
};
// Both "Underpeed" and "UnderSpeed" map to 0x8, so either spelling from a device sets the same
// bit. The names are compared without regard to case, and the bits are part of the record's
// dwBreakingRule value, so they must not be renumbered.
const BreakingRule kBreakingRules[] = {
    {"Retrograde", 0x1},      {"Overline", 0x2},       {"Overspeed", 0x4},          {"Underpeed", 0x8},
    {"UnderSpeed", 0x8},      {"RunRedLight", 0x10},   {"Passing", 0x20},           {"OverYellowLine", 0x40},
    {"WrongRunningRoute", 0x80}, {"YellowVehicleInRoute", 0x100}};

// Combines the names of the array into one mask by OR. ["Overline", "RunRedLight"] gives 0x2 |
// 0x10 = 0x12; a repeated name changes nothing, and a name outside the table adds no bit.
uint32_t BreakingMask(const Json::Value& breaking) {
  uint32_t mask = 0;
  unsigned n = tamblix::ElementCount(breaking);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& item = tamblix::JsonItem(breaking, i);
    if (!Present(item)) continue;
    // The buffer is cleared for each element, so the text of the previous one cannot be compared
    // again.
    char text[128] = {};
    CutText(item, 128, text);
    for (const BreakingRule& rule : kBreakingRules)
      if (strcasecmp(text, rule.name) == 0) {
        mask |= rule.bit;
        // Leaves the inner loop over the rules only; the next element of the array is still
        // examined.
        break;
      }
  }
  return mask;
}

// The index is the stored value again: "Head" is at 1, "Tail" at 2. The empty string holds index
// 0, so the real directions start at 1.
const char* const kVehicleDirections[] = {"", "Head", "Tail", "VehBodySide"};

// Lays the TrafficCar keys over a gate record that FillGate has already filled from the event.
// Object, Vehicle, group, limits and lane must be in place before the call: where the car has a
// key for the same field its value wins, and where it has none the event's value stays.
void GateCarKeys(const Json::Value& car, DEV_EVENT_TRAFFIC_GATE_INFO* r) {
  Text(car, "RoadwayNo", r->szRoadwayNo);
  Text(car, "ViolationDesc", r->szViolationDesc);
  Text(car, "ViolationCode", r->szViolationCode);
  const Json::Value& directions = JsonMember(car, "DrivingDirection");
  if (Present(directions)) {
    // The record has three direction slots; further elements are ignored. The first element is
    // read through LenientText after a presence test, the others through GetJsonString with the
    // slot size of 256.
    unsigned n = std::min(tamblix::ElementCount(directions), 3u);
    if (n > 0) {
      const Json::Value& first = tamblix::JsonItem(directions, 0);
      if (Present(first)) CopyText(r->szDrivingDirection[0], tamblix::LenientText(first).c_str());
    }
    for (unsigned i = 1; i < n; ++i)
      GetJsonString(tamblix::JsonItem(directions, i), r->szDrivingDirection[i], 256, true);
  }
  IntIfPresent(car, "SnapshotMode", r->bySnapshotMode);
  IntIfPresent(car, "VehicleLength", r->byVehicleLength);
  const Json::Value& size = JsonMember(car, "VehicleSize");
  // Without a VehicleSize key the size text is taken from the category of the Vehicle object,
  // which therefore has to be parsed before this function runs. One byte less than the array is
  // copied, which leaves its last byte alone.
  if (Present(size)) Text(car, "VehicleSize", r->szVehicleSize);
  else std::memcpy(r->szVehicleSize, r->stuVehicle.category, sizeof r->szVehicleSize - 1);
  const Json::Value& color = JsonMember(car, "PlateColor");
  if (Present(color))
    ColorFromName(&r->stuObject.mainColor, tamblix::LenientText(color).c_str(), &r->stuObject.mainColorValid);
  // Plate number, colour and type are kept in the Object structure: the number as its text, the
  // type as its category.
  TextIfPresent(car, "PlateNumber", r->stuObject.text);
  const Json::Value& type = JsonMember(car, "PlateType");
  if (Present(type)) {
    // The category may already hold text from the Object key. Clearing it first keeps the tail of
    // a longer old text from staying behind a shorter plate type.
    std::memset(r->stuObject.category, 0, sizeof r->stuObject.category);
    GetJsonString(type, r->stuObject.category, sizeof r->stuObject.category, true);
  }
  const Json::Value& group = JsonMember(car, "GroupID");
  // The car's group keys change the record's own copy of the group, not the shared values behind
  // v.group.
  if (Present(group)) r->stuGroupInfo.nGroupID = UIntOrInt(group);
  IntIfPresent(car, "CountInGroup", r->stuGroupInfo.nCountInGroup);
  IntIfPresent(car, "IndexInGroup", r->stuGroupInfo.nIndexInGroup);
  IntIfPresent(car, "LowerSpeedLimit", r->nSpeedLowerLimit);
  IntIfPresent(car, "UpperSpeedLimit", r->nSpeedUpperLimit);
  IntIfPresent(car, "Lane", r->nLane);
  IntIfPresent(car, "OverSpeedMargin", r->nOverSpeedMargin);
  IntIfPresent(car, "UnderSpeedMargin", r->nUnderSpeedMargin);
  TextIfPresent(car, "MachineName", r->szMachineName);
  TextIfPresent(car, "MachineAddress", r->szMachineAddress);
  TextIfPresent(car, "MachineGroup", r->szMachineGroup);
  const Json::Value& vehicleColor = JsonMember(car, "VehicleColor");
  if (Present(vehicleColor))
    ColorFromName(&r->stuVehicle.mainColor, tamblix::LenientText(vehicleColor).c_str(),
                  &r->stuVehicle.mainColorValid);
  const Json::Value& redundance = JsonMember(car, "Redundance");
  // The record has eight byRedundance slots. Values are narrowed to a byte, so 256 would be stored
  // as 0.
  unsigned n = std::min(tamblix::ElementCount(redundance), 8u);
  for (unsigned i = 0; i < n; ++i) r->byRedundance[i] = static_cast<uint8_t>(UInt(tamblix::JsonItem(redundance, i)));
  const Json::Value& address = JsonMember(car, "DeviceAddress");
  // JsonCpp's asCString needs a string value, so the type is tested and not just the presence. The
  // null test keeps an address that is already allocated from being overwritten and lost.
  if (address.isString() && r->pszDeviceAddress == nullptr) {
    // The text's own length bounds the copy; a device cannot make it larger.
    size_t length = std::strlen(address.asCString());
    // Texts of 1048576 characters or more are not stored, and the pointer stays null. Below that,
    // the block is one byte longer than the text for its terminating zero: an address of 12
    // characters takes 13 bytes. ReleaseGate frees it.
    if (length < (1u << 20)) {
      r->pszDeviceAddress = static_cast<char*>(tamblix::AllocZeroed(length + 1));
      if (r->pszDeviceAddress != nullptr)
        GetJsonString(address, r->pszDeviceAddress, static_cast<int>(length + 1), true);
    }
  }
  RealIfPresent(car, "ActualShutter", r->fActualShutter);
  IntIfPresent(car, "ActualGain", r->byActualGain);
  const Json::Value& direction = JsonMember(car, "Direction");
  // 8 stands for an absent direction here, the same value FillGate sets when the whole car is
  // missing. A plain 0 would look like a direction the device had sent.
  r->byDirection = Present(direction) ? static_cast<uint8_t>(Int(direction)) : 8;
  GetJsonStringAnsi(JsonMember(car, "DefendCode"), r->szDefendCode, sizeof r->szDefendCode);
  IntIfPresent(car, "TrafficBlockListID", r->nTrafficBlockListID);
}

// 24: a checkpoint passage.
bool FillGate(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_GATE_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  // Reads the group keys into the shared values before the record copies them. SnapTimes and
  // IndexInGroup further down then change the record's copy.
  ReadGroupKeys(d, v.group, true);
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& strobe = JsonMember(d, "OpenStrobeState");
  uint8_t strobeState = 0;
  if (Present(strobe)) ParseCloseAutoManual(strobe, &strobeState);
  // Must follow the copy of the header, which would otherwise overwrite it. The local starts at 0,
  // so an event without OpenStrobeState replaces the header's rule number by 0.
  r->stuHead.nRuleID = strobeState;  // its first byte, little-endian
  IntIfPresent(d, "LightState", r->byLightState);
  traffic_kit::ObjectIfPresent(d, "Object", &r->stuObject);
  traffic_kit::ObjectIfPresent(d, "Vehicle", &r->stuVehicle);
  IntIfPresent(d, "Lane", r->nLane);
  IntIfPresent(d, "Speed", r->nSpeed);
  IntIfPresent(d, "Sequence", r->nSequence);
  SpeedLimits(d, r);
  r->dwBreakingRule = BreakingMask(JsonMember(d, "Breaking"));
  const Json::Value& manual = JsonMember(d, "ManualSnap");
  if (Present(manual)) CutText(JsonMember(manual, "SerialNo"), 64, r->szManualSnapNo);
  // SnapTimes supplies the group's count here. A CountInGroup inside TrafficCar replaces it later,
  // because GateCarKeys runs after this.
  IntIfPresent(d, "SnapTimes", r->stuGroupInfo.nCountInGroup);
  IntIfPresent(d, "IndexInGroup", r->stuGroupInfo.nIndexInGroup);
  const Json::Value& snapFlag = JsonMember(d, "SnapFlag");
  if (Present(snapFlag)) CutText(snapFlag, 16, r->szSnapFlag);
  IntIfPresent(d, "RedLightMargin", r->byRedLightMargin);
  IntIfPresent(d, "SpeedingPercentage", r->bySpeedingPercentage);
  IntIfPresent(d, "UnderSpeedingPercentage", r->byUnderSpeedingPercentage);
  const Json::Value& red = JsonMember(d, "RedLightUTC");
  // Seconds first, milliseconds after, as in RunRedLightKeys: the assignment replaces the whole
  // structure.
  if (Present(red)) r->stuRedLightUTC = UtcSecondsToTimeEx(UInt(red));
  UIntIfPresent(d, "RedLightUTCMS", r->stuRedLightUTC.millisecond);
  const Json::Value& car = JsonMember(d, "TrafficCar");
  // The default for an event without TrafficCar. GateCarKeys sets the field itself, so this line
  // has to stay ahead of the call.
  r->byDirection = 8;
  if (Present(car)) GateCarKeys(car, r);
  const Json::Value& cards = JsonMember(d, "CardInfo");
  // Only a real JSON array is accepted, because the elements are fetched by index below. The 16
  // slots limit both the loop and the count; a card without CardNumber keeps its slot and is
  // counted.
  if (cards.isArray()) {
    unsigned n = std::min(cards.size(), 16u);
    r->byCardNum = static_cast<uint8_t>(n);
    for (unsigned i = 0; i < n; ++i) TextIfPresent(cards[i], "CardNumber", r->stuCardInfo[i].szCardNumber);
    UIntIfPresent(d, "RedLightUTCMS", r->stuRedLightUTC.millisecond);
  }
  traffic_kit::CommInfoIfPresent(d, &r->stuCommInfo);
  const Json::Value& direction = JsonMember(d, "VehicleDirection");
  if (Present(direction)) r->emVehicleDirection = EnumIndexFromJson(direction, kVehicleDirections, true);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  r->byRepeat = RepeatOf(v);
  if (v.transfer != nullptr) CopyText(r->szFilePath, v.transfer->szFilePath);
  r->dwSnapFlags = v.snapFlags;
  r->stuResolution = v.size;
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// 25: the signals of up to eight car ways; a way without signals is left out.
bool FillSnapshot(CReqRealPicture& reply, EventListEntry* entry, EventFrameValues& v) {
  auto* r = tamblix::AllocRecord<DEV_EVENT_TRAFFIC_SNAPSHOT_INFO>();
  if (r == nullptr) return false;
  const Json::Value& d = *v.data;
  // The group is copied as it stands, without reading group keys from this event's JSON, which the
  // control, accident and gate fillers do first.
  r->stuHead = v.header;
  r->stuGroupInfo = *v.group;
  const Json::Value& ways = JsonMember(d, "CarWayInfo");
  unsigned n = std::min(tamblix::ElementCount(ways), 8u);
  for (unsigned i = 0; i < n; ++i) {
    const Json::Value& way = tamblix::JsonItem(ways, i);
    if (!Present(way)) continue;
    // Each way is built in a zeroed local and copied into the record only when it has a signal, so
    // a rejected way leaves no partial data there.
    SnapshotCarWay built{};
    const Json::Value& signals = JsonMember(way, "SigInfo");
    unsigned m = std::min(tamblix::ElementCount(signals), 3u);
    for (unsigned j = 0; j < m; ++j) {
      const Json::Value& s = tamblix::JsonItem(signals, j);
      if (!Present(s)) continue;
      ++built.bySigNum;
      SnapshotSignal& slot = built.stuSigInfo[j];
      IntIfPresent(s, "Speed", slot.nSpeed);
      IntIfPresent(s, "Type", slot.byType);
      RealIfPresent(s, "RedTime", slot.fRedTime);
      RealIfPresent(s, "CapTime", slot.fCapTime);
      IntIfPresent(s, "CarLength", slot.nCarLength);
      IntIfPresent(s, "SigSequence", slot.bySigSequence);
      IntIfPresent(s, "Direction", slot.byDirection);
      IntIfPresent(s, "LightColor", slot.byLightColor);
      const Json::Value& flag = JsonMember(s, "SnapFlag");
      if (Present(flag)) CutText(flag, 16, slot.szSnapFlag);
    }
    if (built.bySigNum == 0) continue;
    // The ID is the position in the JSON array, while the record's array is packed. If the second
    // of three ways has no signals, the record holds two entries with IDs 0 and 2. As i stays
    // below 8, the packed index does too.
    built.byCarWayID = static_cast<uint8_t>(i);
    r->stuCarWayInfo[r->byCarWayNum++] = built;
  }
  traffic_kit::CommInfoIfPresent(d, &r->stuCommInfo);
  AllocEventFilePaths(&r->stuCommInfo, v.transfer);
  r->byRepeat = RepeatOf(v);
  r->dwSnapFlags = v.snapFlags;
  r->bEventAction = v.action;
  reply.AddEvent(r, entry, sizeof *r);
  return true;
}

// 27: the jam's own parse, then the reply's paths and the entry's values.
void ReleaseGate(DEV_EVENT_TRAFFIC_GATE_INFO* r) {
  // Releases what a gate record may own: the CommInfo buffers, those of the two objects and the
  // device address that GateCarKeys allocated.
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
  tamblix::FreeAndClear(r->pszDeviceAddress);
}
void ReleaseControl(DEV_EVENT_TRAFFIC_CONTROL_INFO* r) { ReleaseEventObject(&r->stuObject); }
// A snapshot record has no object or car, so its CommInfo is the one part to release.
void ReleaseSnapshot(DEV_EVENT_TRAFFIC_SNAPSHOT_INFO* r) { ReleaseTrafficCommInfo(&r->stuCommInfo); }
template <typename R>
void ReleaseCar(R* r) {
  traffic_kit::ReleaseCarRecord(r);
}

using namespace traffic_kit;

// clang-format off
TAMBLIX_EVENT_FILLER(TrafficRunRedLight, 256, (FillPlate<DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO, RunRedLightKeys>));
TAMBLIX_EVENT_FILLER(TrafficOverLine, 257, FillPlate<DEV_EVENT_TRAFFIC_OVERLINE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficRetrograde, 258, FillPlateRule<DEV_EVENT_TRAFFIC_RETROGRADE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficTurnLeft, 259, FillPlate<DEV_EVENT_TRAFFIC_TURN_LEFT_INFO>);
TAMBLIX_EVENT_FILLER(TrafficTurnRight, 260, FillPlate<DEV_EVENT_TRAFFIC_TURN_RIGHT_INFO>);
TAMBLIX_EVENT_FILLER(TrafficUTurn, 261, FillPlate<DEV_EVENT_TRAFFIC_U_TURN_INFO>);
// The extra parentheses belong to the macro call: without them the preprocessor would split the
// argument at the comma between the two template arguments.
TAMBLIX_EVENT_FILLER(TrafficOverSpeed, 262, (FillPlate<DEV_EVENT_TRAFFIC_OVER_SPEED_INFO, OverSpeedKeys>));
TAMBLIX_EVENT_FILLER(TrafficUnderSpeed, 263, (FillPlate<DEV_EVENT_TRAFFIC_UNDER_SPEED_INFO, UnderSpeedKeys>));
// This code and the four below it use the same record type and the same hook, so a change to
// ParkingKeys reaches all five.
TAMBLIX_EVENT_FILLER(TrafficParking, 264, (FillPlateRule<DEV_EVENT_TRAFFIC_PARKING_INFO, ParkingKeys>));
TAMBLIX_EVENT_FILLER(TrafficParkingB, 576, (FillPlateRule<DEV_EVENT_TRAFFIC_PARKING_INFO, ParkingKeys>));
TAMBLIX_EVENT_FILLER(TrafficParkingC, 577, (FillPlateRule<DEV_EVENT_TRAFFIC_PARKING_INFO, ParkingKeys>));
TAMBLIX_EVENT_FILLER(TrafficParkingD, 578, (FillPlateRule<DEV_EVENT_TRAFFIC_PARKING_INFO, ParkingKeys>));
TAMBLIX_EVENT_FILLER(TrafficParkingManual, 613, (FillPlateRule<DEV_EVENT_TRAFFIC_PARKING_INFO, ParkingKeys>));
TAMBLIX_EVENT_FILLER(TrafficWrongRoute, 265, FillPlate<DEV_EVENT_TRAFFIC_WRONG_ROUTE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficCrossLane, 266, FillNoPlate<DEV_EVENT_TRAFFIC_CROSS_LANE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficOverYellowLine, 267, FillPlate<DEV_EVENT_TRAFFIC_OVER_YELLOW_LINE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficDrivingOnShoulder, 268, FillPlate<DEV_EVENT_TRAFFIC_DRIVING_ON_SHOULDER_INFO>);
TAMBLIX_EVENT_FILLER(TrafficYellowPlateInLane, 270, FillPlate<DEV_EVENT_TRAFFIC_YELLOW_PLATE_IN_LANE_INFO>);
TAMBLIX_EVENT_FILLER(TrafficPedestrainPriority, 271, FillNoPlate<DEV_EVENT_TRAFFIC_PEDESTRAIN_PRIORITY_INFO>);
TAMBLIX_EVENT_FILLER(TrafficNoPassing, 273, FillNoPassing);
TAMBLIX_EVENT_FILLER(TrafficManualSnap, 280, (FillNoPlate<DEV_EVENT_TRAFFIC_MANUAL_SNAP_INFO, ManualSnapKeys>));
TAMBLIX_EVENT_FILLER(TrafficControl, 21, FillControl);
TAMBLIX_EVENT_FILLER(TrafficAccident, 22, FillAccident);
TAMBLIX_EVENT_FILLER(TrafficGate, 24, FillGate);
TAMBLIX_EVENT_FILLER(TrafficSnapshot, 25, FillSnapshot);
// The jam parser writes the header, group, action and flags into the record through the pointers
// it gets. The statements after it add what it is not given: the reply's paths, the repeat value
// and the image size.
TAMBLIX_FRAMED_EVENT(27, DEV_EVENT_TRAFFIC_JAM_INFO, NOTHING, ParseTrafficJamInfo(*v.data, r, v.group, &v.header, &v.action, &v.snapFlags), AllocEventFilePaths(&r->stuCommInfo, v.transfer); r->byRepeat = RepeatOf(v); r->stuResolution = v.size);  // "TrafficJam"
// clang-format on

TAMBLIX_EVENT_RELEASE(TrafficRunRedLight, 256, DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_RUN_RED_LIGHT_INFO>);
// The record type named here must be the one the filler of the same code allocates, because the
// release function reaches the buffers through that type's members.
TAMBLIX_EVENT_RELEASE(TrafficOverLine, 257, DEV_EVENT_TRAFFIC_OVERLINE_INFO, ReleaseCar<DEV_EVENT_TRAFFIC_OVERLINE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficTurnLeft, 259, DEV_EVENT_TRAFFIC_TURN_LEFT_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_TURN_LEFT_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficTurnRight, 260, DEV_EVENT_TRAFFIC_TURN_RIGHT_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_TURN_RIGHT_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficUTurn, 261, DEV_EVENT_TRAFFIC_U_TURN_INFO, ReleaseCar<DEV_EVENT_TRAFFIC_U_TURN_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficWrongRoute, 265, DEV_EVENT_TRAFFIC_WRONG_ROUTE_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_WRONG_ROUTE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficDrivingOnShoulder, 268, DEV_EVENT_TRAFFIC_DRIVING_ON_SHOULDER_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_DRIVING_ON_SHOULDER_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficYellowPlateInLane, 270, DEV_EVENT_TRAFFIC_YELLOW_PLATE_IN_LANE_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_YELLOW_PLATE_IN_LANE_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficPedestrainPriority, 271, DEV_EVENT_TRAFFIC_PEDESTRAIN_PRIORITY_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_PEDESTRAIN_PRIORITY_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficNoPassing, 273, DEV_EVENT_TRAFFIC_NO_PASSING_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_NO_PASSING_INFO>);
TAMBLIX_EVENT_RELEASE(TrafficManualSnap, 280, DEV_EVENT_TRAFFIC_MANUAL_SNAP_INFO,
                      ReleaseCar<DEV_EVENT_TRAFFIC_MANUAL_SNAP_INFO>);
// These last three records are built differently from the car records, so they have release
// functions of their own in place of ReleaseCar.
TAMBLIX_EVENT_RELEASE(TrafficControl, 21, DEV_EVENT_TRAFFIC_CONTROL_INFO, ReleaseControl);
TAMBLIX_EVENT_RELEASE(TrafficGate, 24, DEV_EVENT_TRAFFIC_GATE_INFO, ReleaseGate);
TAMBLIX_EVENT_RELEASE(TrafficSnapshot, 25, DEV_EVENT_TRAFFIC_SNAPSHOT_INFO, ReleaseSnapshot);

}  // namespace
