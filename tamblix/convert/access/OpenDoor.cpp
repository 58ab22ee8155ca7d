// "OpenDoorGroup" and "OpenDoorRoute": multi-person and multi-door opening.
#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/access/AccessRecords.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/RecordFrame.h"
#include "convert/keys/EnumTextArrays.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsUInt;
using frame::Has;

namespace {

// The detail records keep the plain index into OpenMethodNames, unlike the door record of
// "AccessControl", which keeps the index plus one. Values must not be copied between the two
// without that shift.
int32_t MethodFrom(const Json::Value& v) {
  const int i = EnumIndexFromJsonStr(v, OpenMethodNames, true);
  return i;
}
// Counterpart of MethodFrom: it uses the same name table and the same flag, so both directions
// have to be changed together.
std::string MethodText(int32_t m) { return EnumTextFromIndexStr(m, OpenMethodNames, true); }

void ReadDetail(const Json::Value& e, tagCFG_OPENDOOR_DETAIL& d) {
  GetJsonString(JsonMember(e, "UserID"), d.szUserID, sizeof d.szUserID, true);
  d.emMethod = MethodFrom(JsonMember(e, "Method"));
  const Json::Value& ex = JsonMember(e, "MethodEx");
  // The count is cut to the four slots before the loop uses it as its bound, so six methods in the
  // reply store the first four. Slots behind the count keep what they held.
  d.nMethodExNum = static_cast<int32_t>(std::min(4u, frame::Size(ex)));
  for (int32_t i = 0; i < d.nMethodExNum; ++i) d.emMethodEx[i] = MethodFrom(frame::Item(ex, static_cast<unsigned>(i)));
}

void WriteDetail(const tagCFG_OPENDOOR_DETAIL& d, Json::Value& e) {
  frame::SetText(e["UserID"], d.szUserID, sizeof d.szUserID);
  e["Method"] = MethodText(d.emMethod);
  Json::Value& ex = e["MethodEx"];
  // Setting an array first makes a detail without extra methods write [] and not null, since a
  // member merely named through operator[] starts as null in jsoncpp.
  ex = Json::Value(Json::arrayValue);
  // The count comes from the caller's record, so it is bounded by the four slots before it is used
  // to index them.
  const uint32_t n = ClampCount(d.nMethodExNum, 4);
  for (uint32_t i = 0; i < n; ++i) ex.append(MethodText(d.emMethodEx[i]));
}

// Where a group's details live: the caller's array (a missing array holds
// none) or the record's own 64 slots.
tagCFG_OPENDOOR_DETAIL* Details(tagCFG_OPENDOORGROUP_GROUP& g, uint32_t& capacity) {
  // Exactly 1 is tested: another nonzero value still selects the record's own slots.
  if (g.bExternal == 1) {
    // Capacity 0 goes with the null pointer, so loops bounded by it never touch the array,
    // whatever nMaxExternal says.
    capacity = g.pstuExternal ? g.nMaxExternal : 0;
    return g.pstuExternal;
  }
  capacity = 64;
  return g.stuDetail;
}
const tagCFG_OPENDOOR_DETAIL* Details(const tagCFG_OPENDOORGROUP_GROUP& g, uint32_t& capacity) {
  // The cast only lets both versions share one rule. Nothing is written through the group, and the
  // result is returned as a pointer to const again.
  return Details(const_cast<tagCFG_OPENDOORGROUP_GROUP&>(g), capacity);
}

// Runs on the caller's output record and reads the storage choice of each group from it, so those
// fields must hold valid values before the parse.
void FillGroups(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_OPENDOORGROUP_INFO*>(record);
  const Json::Value& groups = JsonMember(e, "Group");
  // Without a "Group" array the record is left as it was, its group count included.
  if (!groups.isArray()) return;
  r.nGroup = static_cast<int32_t>(std::min(4u, groups.size()));
  for (int32_t i = 0; i < r.nGroup; ++i) {
    const Json::Value& ge = groups[i];
    tagCFG_OPENDOORGROUP_GROUP& g = r.stuGroup[i];
    if (Has(ge, "Count")) g.nCount = AsInt(JsonMember(ge, "Count"));
    const Json::Value& details = JsonMember(ge, "Detail");
    uint32_t capacity = 0;
    tagCFG_OPENDOOR_DETAIL* slots = Details(g, capacity);
    // The smaller of what was sent and what fits: 100 details give 64 in the record's own slots,
    // or 10 in a caller's array with nMaxExternal 10.
    const uint32_t n = std::min(frame::Size(details), capacity);
    // Holds the number stored, not the number sent, so a caller can loop up to it without checking
    // the capacity again.
    g.nDetailNum = static_cast<int32_t>(n);
    if (details.isArray())
      for (uint32_t j = 0; j < n; ++j) ReadDetail(details[j], slots[j]);
  }
}

void WriteGroups(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_OPENDOORGROUP_INFO*>(record);
  Json::Value& groups = e["Group"];
  groups = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r.nGroup, 4);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_OPENDOORGROUP_GROUP& g = r.stuGroup[i];
    Json::Value& ge = groups[i];
    ge["Count"] = g.nCount;
    uint32_t capacity = 0;
    const tagCFG_OPENDOOR_DETAIL* slots = Details(g, capacity);
    // Bounded by the storage really in use: a count of 5 with bExternal 1 and no array writes no
    // details.
    const uint32_t m = ClampCount(g.nDetailNum, capacity);
    // "Detail" comes into being with the first entry, so a group without details has no such
    // member.
    for (uint32_t j = 0; j < m; ++j) WriteDetail(slots[j], ge["Detail"][j]);
  }
}

void FillRoute(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_OPENDOORROUTE_INFO*>(record);
  const Json::Value& doors = JsonMember(e, "DoorList");
  if (doors.isArray()) {
    r.nDoorNum = static_cast<int32_t>(std::min(16u, doors.size()));
    for (int32_t i = 0; i < r.nDoorNum; ++i) {
      tagCFG_OPENDOORROUTE_DOOR& d = r.stuDoors[i];
      // The JSON names mislead here: "Doors" inside a door entry is the list of its readers,
      // stored in szReaderID.
      const Json::Value& readers = JsonMember(doors[i], "Doors");
      if (readers.isArray()) {
        d.nReaderNum = static_cast<int32_t>(std::min(8u, readers.size()));
        for (int32_t j = 0; j < d.nReaderNum; ++j) {
          const Json::Value& id = JsonMember(readers[j], "ReaderID");
          // A null ID skips the copy, so that slot keeps its text, yet it is still counted in
          // nReaderNum.
          if (!id.isNull()) GetJsonString(id, d.szReaderID[j], 32, true);
        }
      }
      d.nResetTime = AsUInt(JsonMember(doors[i], "ResetTime"));
    }
  }
  const Json::Value& sections = JsonMember(e, "TimeSections");
  if (IsInteger(sections)) r.nTimeSections = AsInt(sections);
  // Any non-negative integer is a reset time (not only those above 2^63); a
  // real is none, though jsoncpp calls 5.0 an unsigned 64-bit value.
  const Json::Value& reset = JsonMember(e, "ResetTime");
  // The unsigned type is tested first because asInt64 fails on values above the signed range. A
  // value of 0 is stored, while -5 leaves the field as it was.
  if (IsInteger(reset) && (reset.type() == Json::uintValue || reset.asInt64() >= 0)) r.nResetTime = AsUInt(reset);
}

void WriteRoute(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_OPENDOORROUTE_INFO*>(record);
  Json::Value& doors = e["DoorList"];
  doors = Json::Value(Json::arrayValue);
  const uint32_t n = ClampCount(r.nDoorNum, 16);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_OPENDOORROUTE_DOOR& d = r.stuDoors[i];
    Json::Value& de = doors[i];
    // Keeps "Doors" an empty array for a door without readers, which FillRoute reads back as a
    // count of 0.
    de["Doors"] = Json::Value(Json::arrayValue);
    const uint32_t m = ClampCount(d.nReaderNum, 8);
    for (uint32_t j = 0; j < m; ++j) frame::SetText(de["Doors"][j]["ReaderID"], d.szReaderID[j], 32);
    de["ResetTime"] = d.nResetTime;
  }
  e["TimeSections"] = r.nTimeSections;
  e["ResetTime"] = r.nResetTime;
}


}  // namespace

// The shared framing walks the reply and calls FillGroups for a record; the size given here must
// be that of the type FillGroups casts to, because the record travels as a void pointer.
int Access_OpenDoorGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, family::RecordsOrNothing(sizeof(tagCFG_OPENDOORGROUP_INFO)), FillGroups);
}
int Access_OpenDoorGroup_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, family::AnyInputKept(sizeof(tagCFG_OPENDOORGROUP_INFO)), WriteGroups);
}
int Access_OpenDoorRoute_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, family::RecordsOrNothing(sizeof(tagCFG_OPENDOORROUTE_INFO)), FillRoute);
}
int Access_OpenDoorRoute_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, family::AnyInputKept(sizeof(tagCFG_OPENDOORROUTE_INFO)), WriteRoute);
}

namespace {
// Ties a configuration name to its parse and packet functions. A new pair becomes known through a
// row here.
const ConverterEntry kEntries[] = {
    {"OpenDoorGroup", Access_OpenDoorGroup_Parse, Access_OpenDoorGroup_Packet},
    {"OpenDoorRoute", Access_OpenDoorRoute_Parse, Access_OpenDoorRoute_Packet},
};
// Built during static initialisation, so the table is handed over before main starts. It stands
// below kEntries because it takes that array.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
