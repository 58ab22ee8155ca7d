// Readers that the traffic event parse functions repeat: objects, vehicle and
// CommInfo when present, header copies of the several header forms.
#pragma once

#include <json/json.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "protocol/EventObject.h"
#include "protocol/NonMotor.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/TrafficCommInfo.h"

namespace traffic_kit {

inline void ObjectIfPresent(const Json::Value& data, const char* name, EventObject* object) {
  const Json::Value& v = tamblix::JsonMember(data, name);
  if (evk::Present(v)) ParseEventObject(v, object);
}
inline void CarIfPresent(const Json::Value& data, TrafficCar* car) {
  const Json::Value& v = tamblix::JsonMember(data, "TrafficCar");
  if (evk::Present(v)) ParseTrafficCar(v, car);
}
inline void CommInfoIfPresent(const Json::Value& data, TrafficCommInfo* info) {
  const Json::Value& v = tamblix::JsonMember(data, "CommInfo");
  if (evk::Present(v)) ParseTrafficCarInfo(v, info);
}
// The value when it is a signed 32-bit integer number.
template <typename T>
void IntIfSignedInteger(const Json::Value& data, const char* name, T& field) {
  int64_t v = 0;
  if (tamblix::IntegerIn(tamblix::JsonMember(data, name), INT32_MIN, INT32_MAX, &v)) field = static_cast<T>(v);
}
// The member's low 32 bits, only when it is an integer number (any of 64 bits).
template <typename T>
void IntIfInteger(const Json::Value& data, const char* name, T& field) {
  int64_t v = 0;
  if (tamblix::IntegerIn(tamblix::JsonMember(data, name), INT64_MIN, INT64_MAX, &v))
    field = static_cast<T>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
// The header's name, at most 127 characters.
template <size_t N>
void CopyName(char (&field)[N], const EventCommonHeader* header) {
  std::memcpy(field, header->szName, (N < sizeof header->szName ? N : sizeof header->szName) - 1);
}
// The header copied field by field into a standard header, its rule word left.
inline void CopyHeaderFields(const EventCommonHeader* header, EventCommonHeader& head) {
  if (header == nullptr) return;
  head.nChannelID = header->nChannelID;
  CopyName(head.szName, header);
  head.PTS = header->PTS;
  head.UTC = header->UTC;
  head.nEventID = header->nEventID;
}
// Header form B: channel, action, name, PTS, UTC, event ID.
template <typename R>
void CopyHeadB(const EventCommonHeader* header, const EventAction* action, R* r) {
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    CopyName(r->szName, header);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  if (action != nullptr) r->nAction = *action;
}
// Header form B with the name read from Data "Name" instead.
template <typename R>
void HeadWithDataName(const Json::Value& data, R* r, const EventCommonHeader* header, const EventAction* action) {
  CopyHeadB(header, action, r);
  evk::Text(data, "Name", r->szName);
}
// The reply's group from the three keys (asInt, absent 0), copied whole.
template <typename R>
void SharedGroupAlways(const Json::Value& data, R* r, EventGroupInfo* group) {
  if (group == nullptr) return;
  group->nGroupID = static_cast<uint32_t>(evk::Int(tamblix::JsonMember(data, "GroupID")));
  group->nCountInGroup = static_cast<uint8_t>(evk::Int(tamblix::JsonMember(data, "CountInGroup")));
  group->nIndexInGroup = static_cast<uint8_t>(evk::Int(tamblix::JsonMember(data, "IndexInGroup")));
  r->stuGroupInfo = *group;
}
// "TriggerType" 0..2 and "Sequence" 0..1, -1 otherwise.
inline int32_t Trig3(const Json::Value& data) { return ReadIntInRange(tamblix::JsonMember(data, "TriggerType"), 0, 2, -1); }
inline int32_t Seq2(const Json::Value& data) { return ReadIntInRange(tamblix::JsonMember(data, "Sequence"), 0, 1, -1); }
// "NonMotor" when present, with its present flag.
inline void NonMotorIfPresent(const Json::Value& data, int32_t* present, NonMotorObject* object) {
  const Json::Value& v = tamblix::JsonMember(data, "NonMotor");
  if (!evk::Present(v)) return;
  *present = 1;
  ParseNonMotorObject(v, object);
}

// The capture members the belt, right-turn and guard-rail records share: the
// group keys (each when present) into the reply's group and the record,
// "Lane", "Mark", "FrameSequence", "Source", the two objects and the car
// (each when present), "Speed".
template <typename R>
void BeltCaptureMembers(const Json::Value& data, R* r, EventGroupInfo* group) {
  if (group != nullptr) {
    evk::ReadGroupKeys(data, group, true);
    r->stuGroupInfo = *group;
  }
  evk::IntIfPresent(data, "Lane", r->nLane);
  evk::IntIfPresent(data, "Mark", r->nMark);
  evk::IntIfPresent(data, "FrameSequence", r->nFrameSequence);
  evk::IntIfPresent(data, "Source", r->nSource);
  ObjectIfPresent(data, "Object", &r->stuObject);
  ObjectIfPresent(data, "Vehicle", &r->stuVehicle);
  CarIfPresent(data, &r->stuTrafficCar);
  evk::IntIfPresent(data, "Speed", r->nSpeed);
}

// The PTS as a whole number: cut toward zero, its low 32 bits.
inline int32_t WholePts(double pts) {
  if (!std::isfinite(pts) || pts <= -9.2e18 || pts >= 9.2e18) return 0;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(pts))));
}

// After "TrafficCar" was converted: its plate number (the first `plateBound`
// bytes of the object's text, zero-filled after the text), plate colour and
// type into the plate object, its vehicle colour into the vehicle object,
// and its group keys into the record's group copy (the reply's group stays).
// Each only when the car member is present. The plate type is copied byte
// for byte or converted to the records' code page, as each event has it.
enum class PlateTypeCopy { Unchanged, Converted };
void ApplyTrafficCarPlate(const Json::Value& car, const TrafficCar& parsed, EventObject* plate, EventObject* vehicle,
                          EventGroupInfo* recordGroup, size_t plateBound, PlateTypeCopy typeCopy);

// What a vehicle record owns: the car's texts, the CommInfo paths and
// drivers, and the image paths of its plate object and vehicle object.
template <typename R>
void ReleaseCarRecord(R* r) {
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
}

}  // namespace traffic_kit
