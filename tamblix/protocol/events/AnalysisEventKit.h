// Readers that the analysis event families (device and alarm, city, scene,
// water, inspection, attire, behaviour, facility, fire, industry, goods,
// accessories, crowd) repeat on top of EventParseKit.h: the header forms of
// their records, the four ways their region lists are read, object lists cut
// to their arrays, and the "Class" forms.
//
// Records of these families arrive zeroed (AllocZeroed); where a parse
// function is said to zero its record, the zeroed allocation stands for it.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstring>

#include "protocol/EventObject.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventParseKit.h"

namespace aek {

constexpr uint32_t kRegionPoints = 20;

// The common header's name, at most 127 characters (the rest of the field
// stays as it is, zero in a fresh record).
template <size_t N>
void CopyName(char (&field)[N], const EventCommonHeader* header) {
  if (header != nullptr) std::memcpy(field, header->szName, (N < sizeof header->szName ? N : sizeof header->szName) - 1);
}

// Header form B (channel, action, name, PTS, UTC, event ID) from the common
// fields; the name from them as well unless the caller reads "Name" itself.
template <typename R>
void HeadB(R* r, const EventCommonHeader* header, int32_t action, bool nameFromHeader = true) {
  r->nAction = action;
  if (header == nullptr) return;
  r->nChannelID = header->nChannelID;
  if (nameFromHeader) CopyName(r->szName, header);
  r->PTS = header->PTS;
  r->UTC = header->UTC;
  r->nEventID = header->nEventID;
}
inline int32_t ActionOf(const EventAction* action) { return action == nullptr ? 0 : *action; }

// "Class" in the analysis class table, only when it is a text (a number or
// any other kind leaves the field as it is).
void ClassIfText(const Json::Value& data, int32_t* field);
// The same over the secondary class table.
void SecondaryClassIfText(const Json::Value& data, int32_t* field);

// Region lists (at most kRegionPoints elements examined):
//  - Counted: count = min(size, 20); each element through ParsePoint16 into
//    its own slot; an element that is not a pair leaves its slot zero and is
//    still counted.
int32_t PointsCounted(const Json::Value& list, Point16* points);
//  - ValidPairs: each element that is a pair (ParsePoint16) fills its own
//    slot and is counted; others leave a zero slot uncounted. Nothing for an
//    absent or empty list.
int32_t PointsValidPairs(const Json::Value& list, Point16* points);
//  - Packed: each element with at least two members is the next point.
int32_t PointsPacked(const Json::Value& list, Point16* points);
//  - Position: each present element with at least two members fills its own
//    slot and is counted; others leave a zero slot uncounted.
int32_t PointsByPosition(const Json::Value& list, Point16* points);

// "Objects"-style lists: min(size, max) elements in order; the count.
int32_t ParseObjects(const Json::Value& list, EventObject* objects, uint32_t max);
int32_t ParseObjectsSized(const Json::Value& list, EventObjectSized* objects, uint32_t max);
int32_t ParseObjectsEx(const Json::Value& list, EventObjectEx* objects, uint32_t max);

// A member through ParseEventObject when it is present.
void ObjectIfPresent(const Json::Value& data, const char* name, EventObject* object);

// Group keys kept as plain int32 fields of a record (asInt, absent 0).
template <typename T>
void GroupInts(const Json::Value& data, T* groupId, T* countInGroup, T* indexInGroup) {
  *groupId = static_cast<T>(evk::Int(tamblix::JsonMember(data, "GroupID")));
  *countInGroup = static_cast<T>(evk::Int(tamblix::JsonMember(data, "CountInGroup")));
  *indexInGroup = static_cast<T>(evk::Int(tamblix::JsonMember(data, "IndexInGroup")));
}
// The same, each only when present.
template <typename T>
void GroupIntsIfPresent(const Json::Value& data, T* groupId, T* countInGroup, T* indexInGroup) {
  evk::IntIfPresent(data, "GroupID", *groupId);
  evk::IntIfPresent(data, "CountInGroup", *countInGroup);
  evk::IntIfPresent(data, "IndexInGroup", *indexInGroup);
}

// The reply's group after "GroupID", "CountInGroup" and "IndexInGroup" were
// read into it unconditionally as asUInt (absent 0), copied into `copy`.
void GroupUnsignedInto(const Json::Value& data, EventGroupInfo* group, EventGroupInfo* copy);
// The same with asInt reads.
void GroupSignedInto(const Json::Value& data, EventGroupInfo* group, EventGroupInfo* copy);

// A member's number when present, else `fallback`.
inline int32_t IntOr(const Json::Value& data, const char* name, int32_t fallback) {
  const Json::Value& v = tamblix::JsonMember(data, name);
  return evk::Present(v) ? evk::Int(v) : fallback;
}
// 1 for a true Boolean member, else 0 (numbers are no Booleans).
inline int32_t TrueFlag(const Json::Value& data, const char* name) {
  const Json::Value& v = tamblix::JsonMember(data, name);
  return v.isBool() && v.asBool() ? 1 : 0;
}

// The member spelled with a trailing blank as devices send it, else the
// member without the blank.
const Json::Value& MemberWithBlank(const Json::Value& data, const char* nameWithBlank);

}  // namespace aek
