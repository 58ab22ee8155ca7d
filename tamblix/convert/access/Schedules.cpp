// "AccessTimeSchedule" and "AccessDoorStatus": weekly grids of 7 days with 4
// time sections each.
#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/access/AccessRecords.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;
using frame::Item;

namespace {

// Goes through Item at both levels because the callers ask for 7 x 4 cells whatever the size of
// the array. The result is a reference, so the grid must outlive it.
const Json::Value& Cell(const Json::Value& grid, unsigned day, unsigned section) {
  return Item(Item(grid, day), section);
}

void FillSchedule(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_ACCESSTIMESCHEDULE_INFO*>(record);
  const Json::Value& week = JsonMember(e, "TimeSchedule");
  // Only an array replaces the times; with another type, or no member, the 28 sections of the
  // record stay as they were. The consumption times below follow the same rule.
  if (week.isArray())
    for (unsigned d = 0; d < 7; ++d)
      for (unsigned s = 0; s < 4; ++s) ParseTimeSection(Cell(week, d, s), &r.stuTime[d][s]);
  const Json::Value& times = JsonMember(e, "TimeScheduleConsumptionTimes");
  if (times.isArray())
    for (unsigned d = 0; d < 7; ++d)
      for (unsigned s = 0; s < 4; ++s) r.nConsumptionTimes[d][s] = AsInt(Cell(times, d, s));
  // A missing member keeps the caller's value, so a partial reply updates only what it names.
  if (Has(e, "Enable")) r.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  if (Has(e, "Name")) GetJsonString(JsonMember(e, "Name"), r.szName, sizeof r.szName, true);
  const Json::Value& strategies = JsonMember(e, "ConsumptionStrategy");
  if (strategies.isArray()) {
    // At most 42 strategies are kept: a list of 50 sets the count to 42 and drops the last eight.
    r.nConsumptionStrategyNums = static_cast<int32_t>(std::min(42u, strategies.size()));
    for (int32_t i = 0; i < r.nConsumptionStrategyNums; ++i)
      GetJsonString(strategies[i], r.szConsumptionStrategy[i], 34, true);
  }
}

void WriteSchedule(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ACCESSTIMESCHEDULE_INFO*>(record);
  for (unsigned d = 0; d < 7; ++d)
    for (unsigned s = 0; s < 4; ++s) {
      // The indexes are unsigned, which selects jsoncpp's array access; the nested arrays grow as
      // cells are named, and day 0 section 0 comes first, so no gaps arise.
      PackTimeSection(e["TimeSchedule"][d][s], &r.stuTime[d][s]);
      e["TimeScheduleConsumptionTimes"][d][s] = r.nConsumptionTimes[d][s];
    }
  e["Enable"] = r.bEnable != 0;
  frame::SetText(e["Name"], r.szName, sizeof r.szName);
  // Bounds the caller's count before it indexes the slots. With no strategies the loop does not
  // run and the member is left out.
  const uint32_t n = ClampCount(r.nConsumptionStrategyNums, 42);
  for (uint32_t i = 0; i < n; ++i) frame::SetText(e["ConsumptionStrategy"][i], r.szConsumptionStrategy[i], 34);
}

void FillDoorStatus(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_ACCESSDOORSTATUS_INFO*>(record);
  const Json::Value& grid = JsonMember(e, "DoorStatus");
  // Without a grid the record keeps its former states.
  if (!grid.isArray()) return;
  for (unsigned d = 0; d < 7; ++d)
    for (unsigned s = 0; s < 4; ++s) r.nDoorStatus[d][s] = AsUInt(Cell(grid, d, s));
}

void WriteDoorStatus(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ACCESSDOORSTATUS_INFO*>(record);
  // The cast writes the status as a signed number, so a stored 4294967295 appears as -1 in the
  // JSON.
  for (unsigned d = 0; d < 7; ++d)
    for (unsigned s = 0; s < 4; ++s) e["DoorStatus"][d][s] = static_cast<int32_t>(r.nDoorStatus[d][s]);
}

// A reply that is not JSON or whose "result" is false fails (the caller used
// to be told success with a length of 0 and could not tell an empty grid).
rec::RecordParse Grid(uint32_t size) {
  // Both grid configurations parse with these options and differ only in the record size, so a
  // change here alters how both treat odd replies.
  rec::RecordParse p;
  p.size = size;
  p.nonEmptyText = true;
  p.nullTable = rec::NullTable::KeepRetLen;
  p.otherTypesSucceed = true;
  return p;
}

}  // namespace

// FillSchedule casts the record to the type whose size is given here; the two must be changed
// together.
int Access_AccessTimeSchedule_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, Grid(sizeof(tagCFG_ACCESSTIMESCHEDULE_INFO)), FillSchedule);
}
int Access_AccessTimeSchedule_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // Packs with WriteSchedule, which writes the whole grid even where sections are unused.
  return rec::PackRecords(in, inSize, out, outSize, family::AnyInputKept(sizeof(tagCFG_ACCESSTIMESCHEDULE_INFO)), WriteSchedule);
}
int Access_AccessDoorStatus_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  // Uses the same framing as the schedule, with the smaller 112-byte record.
  return rec::ParseRecords(in, out, outSize, retLen, Grid(sizeof(tagCFG_ACCESSDOORSTATUS_INFO)), FillDoorStatus);
}
int Access_AccessDoorStatus_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, family::AnyInputKept(sizeof(tagCFG_ACCESSDOORSTATUS_INFO)), WriteDoorStatus);
}

namespace {
// The names are the configuration names under which the pairs are looked up, so they must match
// the callers' spelling.
const ConverterEntry kEntries[] = {
    {"AccessTimeSchedule", Access_AccessTimeSchedule_Parse, Access_AccessTimeSchedule_Packet},
    {"AccessDoorStatus", Access_AccessDoorStatus_Parse, Access_AccessDoorStatus_Packet},
};
// The unnamed namespace gives this object internal linkage, which is why other converter files can
// use the same names for theirs.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
