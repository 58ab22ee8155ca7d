// Parking and lane replies: "ParkingSpaceScreen", "ParkingSpaceCellStatus",
// "WorkState", "LanesStateReport" and "RainBrushMode".
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/traffic/TrafficRecords.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsUInt;
using rec::GetText;

namespace {

// Converts parking, lane and rain-brush settings between JSON replies and fixed-size records, in
// both directions. Four of the five parsers go through ParseCells, which checks and clears the
// buffer, finds the table and calls a Fill function for each record; the lane report has a parser
// of its own that takes one record and does not clear. The packers build a JSON value, through
// PackArray where an array is wanted, and end in rec::WriteReply. The registrar at the end
// receives the table that ties each configuration name to its two functions.
const char* const kBrushModes[] = {"Manual", "Timing", "Auto", "Tour"};

// The parse shape of these replies: a cleared buffer, an object for one
// record, a non-empty array for several; anything else fails.
int ParseCells(const char* in, void* out, uint32_t outSize, int* retLen, uint32_t R, bool skipNull,
               void (*fill)(const Json::Value&, void*)) {
  // These checks come before the clearing, so a call refused here leaves the buffer and the
  // returned length as they were. A failure further down leaves a zeroed buffer and a length of 0.
  if (in == nullptr || out == nullptr || outSize < R) return 0;
  std::memset(out, 0, outSize);
  if (retLen) *retLen = 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  auto* base = static_cast<unsigned char*>(out);
  if (table.isObject()) {
    fill(table, base);
    if (retLen) *retLen = static_cast<int>(R);
    return 1;
  }
  if (!table.isArray() || table.size() == 0) return 0;
  // Whole records that fit: with records of 8 bytes and a buffer of 100, 100 / 8 gives 12, so a
  // table of 20 elements is cut to its first 12. The check on entry makes sure that at least one
  // fits.
  const uint32_t n = std::min<uint32_t>(table.size(), outSize / R);
  // Counts stored records apart from the source index, so that skipped nulls leave no gap. With
  // skipNull, [null, a, b] puts a in record 0 and b in record 1 and reports two records; without
  // it, the null takes record 0.
  uint32_t used = 0;
  for (uint32_t i = 0; i < n; ++i) {
    if (skipNull && table[i].isNull()) continue;
    fill(table[i], base + size_t{used} * R);
    ++used;
    // The length grows with each stored record, so it matches what was filled. An array of nulls
    // alone, read with skipNull, succeeds with a length of 0.
    if (retLen) *retLen += static_cast<int>(R);
  }
  return 1;
}

// Each text is taken only from a JSON string and the flag only from a JSON boolean. A member of
// another type is passed over and its field stays at the zero that ParseCells put there.
void FillScreen(const Json::Value& e, void* out) {
  auto* r = static_cast<tagCFG_PARKINGSPACESCREEN_INFO*>(out);
  if (JsonMember(e, "ipAddr").isString()) GetText(e["ipAddr"], r->szIPAddr);
  ReadIfPresent(e, "port", r->nPort, AsInt);
  if (JsonMember(e, "authorization").isString()) GetText(e["authorization"], r->szAuthorization);
  if (JsonMember(e, "deviceNo").isString()) GetText(e["deviceNo"], r->szDeviceNo);
  if (JsonMember(e, "enable").isBool()) r->bEnable = e["enable"].asBool() ? 1 : 0;
}
void FillCell(const Json::Value& e, void* out) {
  auto* r = static_cast<tagCFG_PARKINGSPACECELLSTATUS_INFO*>(out);
  ReadIfPresent(e, "cellNumber", r->nCellNumber, AsInt);
  ReadIfPresent(e, "cellType", r->nCellType, AsInt);
}
void FillWorkState(const Json::Value& e, void* out) {
  auto* r = static_cast<tagCFG_WORKSTATE_INFO*>(out);
  ReadIfPresent(e, "State", r->nState, AsInt);
  ReadIfPresent(e, "MatchMode", r->nMatchMode, AsInt);
}
void FillRainBrush(const Json::Value& e, void* out) {
  auto* r = static_cast<tagCFG_RAINBRUSHMODE_INFO*>(out);
  const Json::Value& mode = JsonMember(e, "Mode");
  // The stored number is the table index plus one: "Manual" is 1 and "Tour" is 4, which keeps 0
  // apart from every named mode. The packer takes the one off again.
  if (mode.isString()) r->emMode = IndexOfNoCase(mode.asString(), kBrushModes) + 1;
  const Json::Value& enable = JsonMember(e, "EnableMode");
  if (IsInteger(enable)) {  // integers only: 1.0 is not one
    int64_t v = -1;  // above the signed 64-bit range: neither 0 nor 1
    IntegerIn(enable, 0, 1, &v);
    // Shifted by one like the mode: 0 in the JSON is stored as 1 and 1 as 2. The 0 that remains
    // stands for a missing or other value, and the packer then writes no "EnableMode".
    r->emEnableMode = v == 0 ? 1 : v == 1 ? 2 : 0;
  }
  // Marks the port as not given. It must be set before the member is read, because the cleared
  // buffer holds 0 and that could not be told from a port of 0 in the reply. The packer leaves
  // "Port" out when it finds -2.
  r->nPort = -2;
  const Json::Value& port = JsonMember(e, "Port");
  if (IsInteger(port)) r->nPort = AsInt(port);
  const uint32_t sensitivity = AsUInt(JsonMember(e, "Sensitivity"));
  if (sensitivity != 0) r->nSensitivity = sensitivity;
}

// Packs of a whole number of records, always as an array.
template <typename R, typename W>
int PackArray(const void* in, uint32_t inSize, char* out, uint32_t outSize, W write) {
  // The size has to be an exact multiple of the record: with 8-byte records, 16 is accepted as
  // two, while 20 is refused as a whole rather than cut down.
  if (in == nullptr || out == nullptr || inSize == 0 || inSize % sizeof(R) != 0 || outSize == 0) return 0;
  Json::Value root(Json::arrayValue);
  // Indexing the array with i creates the element that write then fills in. A single record
  // therefore still gives an array of one.
  for (uint32_t i = 0; i < inSize / sizeof(R); ++i) write(*frame::RecordAt<R>(in, i), root[i]);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

}  // namespace

int Traffic_ParkingSpaceScreen_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseCells(in, out, outSize, retLen, sizeof(tagCFG_PARKINGSPACESCREEN_INFO), false, FillScreen);
}
int Traffic_ParkingSpaceScreen_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackArray<tagCFG_PARKINGSPACESCREEN_INFO>(in, inSize, out, outSize,
                                                   [](const tagCFG_PARKINGSPACESCREEN_INFO& r, Json::Value& e) {
                                                     e["ipAddr"] = FieldText(r.szIPAddr);
                                                     e["port"] = r.nPort;
                                                     e["authorization"] = FieldText(r.szAuthorization);
                                                     e["deviceNo"] = FieldText(r.szDeviceNo);
                                                     e["enable"] = r.bEnable != 0;
                                                   });
}

int Traffic_ParkingSpaceCellStatus_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseCells(in, out, outSize, retLen, sizeof(tagCFG_PARKINGSPACECELLSTATUS_INFO), false, FillCell);
}
int Traffic_ParkingSpaceCellStatus_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackArray<tagCFG_PARKINGSPACECELLSTATUS_INFO>(
      in, inSize, out, outSize, [](const tagCFG_PARKINGSPACECELLSTATUS_INFO& r, Json::Value& e) {
        e["cellNumber"] = r.nCellNumber;
        e["cellType"] = r.nCellType;
      });
}

int Traffic_WorkState_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  // The only user of skipNull: null elements of the array are dropped and the records behind them
  // move up.
  return ParseCells(in, out, outSize, retLen, sizeof(tagCFG_WORKSTATE_INFO), true, FillWorkState);
}
int Traffic_WorkState_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // Takes exactly one record and writes it as a bare object, although the parser above may have
  // filled several. A caller with more has to pack them one at a time.
  if (in == nullptr || out == nullptr || inSize != sizeof(tagCFG_WORKSTATE_INFO) || outSize == 0) return 0;
  const auto* r = static_cast<const tagCFG_WORKSTATE_INFO*>(in);
  Json::Value root;
  root["State"] = r->nState;
  root["MatchMode"] = r->nMatchMode;
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Traffic_LanesStateReport_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_LANESSTATEREPORT_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (t.isNull()) return 0;
  // The buffer is not cleared on this path, so a field that the reply does not supply keeps what
  // the caller had in it. Callers that want defaults must set them before the call.
  auto* r = static_cast<tagCFG_LANESSTATEREPORT_INFO*>(out);
  ReadIfPresent(t, "Enable", r->bEnable, AsInt);
  ReadIfPresent(t, "Period", r->nPeriod, AsInt);
  if (retLen) *retLen = sizeof *r;
  return 1;
}
int Traffic_LanesStateReport_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_LANESSTATEREPORT_INFO) || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_LANESSTATEREPORT_INFO*>(in);
  Json::Value root;
  // Only the value 1 gives true; any other number in the field is written as false.
  root["Enable"] = r->bEnable == 1;
  root["Period"] = r->nPeriod;
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Traffic_RainBrushMode_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseCells(in, out, outSize, retLen, sizeof(tagCFG_RAINBRUSHMODE_INFO), false, FillRainBrush);
}
int Traffic_RainBrushMode_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_RAINBRUSHMODE_INFO);
  if (in == nullptr || out == nullptr || inSize < R || outSize == 0) return 0;
  // The output is cleared before the records are read, so the two buffers must not overlap.
  std::memset(out, 0, outSize);
  auto write = [](const tagCFG_RAINBRUSHMODE_INFO& r, Json::Value& e) {
    // The range test guards the index into the four names: 1 gives kBrushModes[0], 4 gives
    // kBrushModes[3], and anything else, 0 included, is written as "Unknown".
    e["Mode"] = r.emMode >= 1 && r.emMode <= 4 ? kBrushModes[r.emMode - 1] : "Unknown";
    if (r.emEnableMode == 1) e["EnableMode"] = 0;
    if (r.emEnableMode == 2) e["EnableMode"] = 1;
    if (r.nPort != -2) e["Port"] = r.nPort;
    e["Sensitivity"] = r.nSensitivity;
  };
  Json::Value root;
  // One record is written as a bare object and several as an array, the two shapes that ParseCells
  // accepts. The division drops an incomplete record at the end, so a size between R and 2R still
  // takes the array branch and gives an array of one.
  if (inSize == R) {
    write(*static_cast<const tagCFG_RAINBRUSHMODE_INFO*>(in), root);
  } else {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < inSize / R; ++i) write(*frame::RecordAt<tagCFG_RAINBRUSHMODE_INFO>(in, i), root[i]);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"ParkingSpaceScreen", Traffic_ParkingSpaceScreen_Parse, Traffic_ParkingSpaceScreen_Packet},
    {"ParkingSpaceCellStatus", Traffic_ParkingSpaceCellStatus_Parse, Traffic_ParkingSpaceCellStatus_Packet},
    {"WorkState", Traffic_WorkState_Parse, Traffic_WorkState_Packet},
    {"LanesStateReport", Traffic_LanesStateReport_Parse, Traffic_LanesStateReport_Packet},
    {"RainBrushMode", Traffic_RainBrushMode_Parse, Traffic_RainBrushMode_Packet},
};
// Constructed during static initialisation, which hands over the table without a call from
// elsewhere. The table has to stand above it.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
