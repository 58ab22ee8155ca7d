// "PtzAutoMovement", "IdleMotion", "StandingTime" and "EnclosureTimeSchedule".
#include <strings.h>

#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "convert/ptz/PtzRecords.h"

using namespace tamblix::frame;

namespace {

// Converts four PTZ configurations between JSON text and C records. PtzAutoMovement has its own
// parse and pack code because its moves go into a channel array that the caller supplies by
// pointer. The other three provide one function per direction for a single record, and
// ParseRecords and PackExact run these through the shared table frame. Those records are not
// cleared before parsing, so plain members missing from the JSON keep the caller's values, whereas
// each move is cleared first.
int IndexIgnoringCase(const Json::Value& v, const char* const* table, int count, int missing) {
  int i = IndexOfText(AsText(v), table, count, true);
  return i < 0 ? missing : i;
}

// ---- PtzAutoMovement ----

const char* const kAutoFunctions[] = {"Tour", "Pattern", "Preset", "Scan"};
// One past the last index of kAutoFunctions. It is stored for a name that is not in the table, and
// PackMove writes it back as "None".
constexpr int kNoFunction = 4;
// Both the parser and the packer hold a channel's move count to this limit.
constexpr int kMaxMoves = 32;

void ParseMove(const Json::Value& e, tagCFG_PTZ_AUTO_MOVE* m) {
  // Clearing first makes every member missing from the JSON read as zero and removes what the
  // caller's slot held before.
  std::memset(m, 0, sizeof *m);
  if (Has(e, "Enable")) m->bEnable = AsBool01(e["Enable"]);
  if (Has(e, "SnapshotEnable")) m->bSnapshotEnable = AsBool01(e["SnapshotEnable"]);
  const Json::Value& homing = JsonMember(e, "AutoHoming");
  if (Has(homing, "Enable")) m->bAutoHomingEnable = AsBool01(homing["Enable"]);
  if (Has(homing, "Time")) m->nAutoHomingTime = AsInt(homing["Time"]);
  if (Has(e, "TourId")) m->nTourId = AsInt(e["TourId"]);
  if (Has(e, "PatternId")) m->nPatternId = AsInt(e["PatternId"]);
  if (Has(e, "PresetId")) m->nPresetId = AsInt(e["PresetId"]);
  if (Has(e, "ScanId")) m->nScanId = AsInt(e["ScanId"]);
  if (Has(e, "SnapshotDelayTime")) m->nSnapshotDelayTime = AsInt(e["SnapshotDelayTime"]);
  // The schedule is parsed only when present; otherwise it keeps the zeros from the memset.
  if (Has(e, "TimeSection")) ParseWeekHolidaySchedule(e["TimeSection"], &m->stuTimeSection);
  // "Scan" is stored as 3, while a name outside the table is stored as 4.
  if (Has(e, "Function")) m->emFunction = IndexIgnoringCase(e["Function"], kAutoFunctions, 4, kNoFunction);
}

Json::Value PackMove(const tagCFG_PTZ_AUTO_MOVE* m) {
  Json::Value e(Json::objectValue);
  e["Enable"] = m->bEnable;
  e["SnapshotEnable"] = m->bSnapshotEnable;
  e["AutoHoming"]["Enable"] = m->bAutoHomingEnable;
  e["AutoHoming"]["Time"] = m->nAutoHomingTime;
  e["TourId"] = m->nTourId;
  e["PatternId"] = m->nPatternId;
  e["PresetId"] = m->nPresetId;
  e["ScanId"] = m->nScanId;
  e["SnapshotDelayTime"] = m->nSnapshotDelayTime;
  PackWeekHolidaySchedule(e["TimeSection"], &m->stuTimeSection);
  // The range test protects the table lookup and also turns the value 4 into "None".
  e["Function"] = (m->emFunction >= 0 && m->emFunction < 4) ? kAutoFunctions[m->emFunction] : "None";
  return e;
}

void ParseChannel(const Json::Value& moves, tagCFG_PTZ_AUTO_MOVE_CHANNEL* c) {
  // Moves beyond the limit are dropped, so a channel with 40 moves ends with nCount 32.
  c->nCount = static_cast<int32_t>(moves.size() < kMaxMoves ? moves.size() : kMaxMoves);
  for (int j = 0; j < c->nCount; ++j) ParseMove(moves[j], &c->stuMoves[j]);
}

// The length argument is left unnamed and is never written; callers learn the number of channels
// from nRetChannels.
int Ptz_PtzAutoMovement_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int*) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagCFG_PTZ_AUTO_MOVE_LIST))
    return 0;
  auto* list = static_cast<tagCFG_PTZ_AUTO_MOVE_LIST*>(lpOutBuffer);
  // pChannels and nMaxChannels are inputs that the caller sets beforehand, so the list must not be
  // cleared here.
  if (list->pChannels == nullptr) return 0;
  Json::Value root;
  // "result" is checked only if present, which is looser than the Required check in ParseRecords.
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::IfPresent)) return 0;
  const Json::Value& table = Params(root, "table");
  if (!table.isArray() || table.size() == 0) return 0;
  // The first element decides the layout: an array means one list of moves per channel, anything
  // else means that the table is the list of a single channel.
  if (table[0].isArray()) {
    // The full number of channels is reported even when fewer fit. With eight in the reply and
    // nMaxChannels 4, four are filled and nRetChannels is 8, which tells the caller how much room
    // is needed.
    list->nRetChannels = static_cast<int32_t>(table.size());
    int n = list->nMaxChannels < list->nRetChannels ? list->nMaxChannels : list->nRetChannels;
    for (int i = 0; i < n; ++i) {
      if (table[i].isArray())
        ParseChannel(table[i], &list->pChannels[i]);
      else
        list->pChannels[i].nCount = 0;
    }
  } else {
    list->nRetChannels = 1;
    // The reply's count is reported even when the caller holds no channel.
    if (list->nMaxChannels >= 1) ParseChannel(table, &list->pChannels[0]);
  }
  return 1;
}

int Ptz_PtzAutoMovement_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                               uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwOutBufferSize == 0 ||
      dwInBufferSize < sizeof(tagCFG_PTZ_AUTO_MOVE_LIST))
    return 0;
  const auto* list = static_cast<const tagCFG_PTZ_AUTO_MOVE_LIST*>(lpInBuffer);
  // nRetChannels is the number of channels to pack and must lie within the capacity. A list whose
  // parse reported more channels than fitted is therefore refused until the caller corrects it.
  if (list->pChannels == nullptr || list->nRetChannels <= 0 || list->nRetChannels > list->nMaxChannels) return 0;
  // This loop trusts nCount and has no limit of its own, so a channel must pass valid before it
  // gets here.
  auto channelArray = [&](const tagCFG_PTZ_AUTO_MOVE_CHANNEL& c) {
    Json::Value moves(Json::arrayValue);
    for (int j = 0; j < c.nCount; ++j) moves.append(PackMove(&c.stuMoves[j]));
    return moves;
  };
  // Accepts 1 to 32 moves, so an empty channel is invalid as well.
  auto valid = [](const tagCFG_PTZ_AUTO_MOVE_CHANNEL& c) { return c.nCount >= 1 && c.nCount <= kMaxMoves; };
  Json::Value root;
  // A single channel goes out as a flat array of moves, the layout that the parser reads as one
  // channel. A bad count fails the whole call here because no other channel is left to send.
  if (list->nRetChannels == 1) {
    if (!valid(list->pChannels[0])) return 0;
    root = channelArray(list->pChannels[0]);
  } else {
    root = Json::Value(Json::arrayValue);
    // With several channels, one with a bad count does not fail the call. The text "none" takes
    // its place, so the channels after it keep their index.
    for (int i = 0; i < list->nRetChannels; ++i)
      root.append(valid(list->pChannels[i]) ? channelArray(list->pChannels[i]) : Json::Value("none"));
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

// ---- IdleMotion, StandingTime, EnclosureTimeSchedule ----

const char* const kIdleFunctions[] = {"None", "Preset", "Scan", "Tour", "Pattern"};

// Only members present in the JSON are written, so the caller's record acts as the set of
// defaults.
void ParseIdle(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_IDLE_MOTION_INFO*>(record);
  if (Has(e, "Enable")) r->bEnable = AsBool01(e["Enable"]);
  if (Has(e, "Timer")) r->nTimer = AsInt(e["Timer"]);
  if (Has(e, "PresetId")) r->nPresetId = AsInt(e["PresetId"]);
  if (Has(e, "ScanId")) r->nScanId = AsInt(e["ScanId"]);
  if (Has(e, "TourId")) r->nTourId = AsInt(e["TourId"]);
  if (Has(e, "PatternId")) r->nPatternId = AsInt(e["PatternId"]);
  if (Has(e, "Second")) r->nSecond = AsInt(e["Second"]);
  // The order differs from kAutoFunctions: "Tour" is 3 here but 0 there, so the values of the two
  // fields cannot be exchanged. An unknown name becomes 0, "None".
  if (Has(e, "Function")) r->emFunction = IndexIgnoringCase(e["Function"], kIdleFunctions, 5, 0);
}

void PackIdle(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_IDLE_MOTION_INFO*>(record);
  // Only the value 1 counts as enabled; any other nonzero value goes out as false.
  e["Enable"] = r->bEnable == 1;
  e["Timer"] = r->nTimer;
  e["PresetId"] = r->nPresetId;
  e["ScanId"] = r->nScanId;
  e["TourId"] = r->nTourId;
  e["PatternId"] = r->nPatternId;
  e["Second"] = r->nSecond;
  e["Function"] = EnumText(r->emFunction, kIdleFunctions, 5, "");
}

// Follows the same rule as ParseIdle: a missing member leaves its field alone.
void ParseStanding(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_STANDING_TIME_INFO*>(record);
  if (Has(e, "Enable")) r->bEnable = AsBool01(e["Enable"]);
  if (Has(e, "Upperlimit")) r->nUpperlimit = AsInt(e["Upperlimit"]);
  if (Has(e, "Interval")) r->nInterval = AsInt(e["Interval"]);
}

void PackStanding(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_STANDING_TIME_INFO*>(record);
  e["Enable"] = r->bEnable == 1;
  e["Upperlimit"] = r->nUpperlimit;
  e["Interval"] = r->nInterval;
}

constexpr int kMaxEnclosures = 128;

void ParseEnclosure(const Json::Value& e, tagCFG_ENCLOSURE_SCHEDULE* s) {
  if (Has(e, "EnclosureID")) s->nEnclosureID = AsInt(e["EnclosureID"]);
  if (Has(e, "TimeSchedule")) {
    int rows = 0;
    // The schedule is passed as a pointer to its first cell together with the dimensions 8 and 6.
    // PackEnclosures passes the same pair, so both calls must change if the array does. The row
    // count is needed only as an argument.
    ParseTimeSchedule(e["TimeSchedule"], &s->stuSchedule[0][0], 8, 6, &rows);
  }
}

// Accepts "Enclosure" as an array or as a single object, which is treated as a list of one.
// Anything else sets the count to 0, so an old count never survives, although the old enclosures
// stay in memory behind it.
void ParseEnclosures(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_ENCLOSURE_SCHEDULE_LIST*>(record);
  const Json::Value& list = JsonMember(e, "Enclosure");
  if (list.isArray()) {
    r->nCount = static_cast<int32_t>(list.size() < kMaxEnclosures ? list.size() : kMaxEnclosures);
    for (int i = 0; i < r->nCount; ++i) ParseEnclosure(list[i], &r->stuEnclosures[i]);
  } else if (list.isObject()) {
    r->nCount = 1;
    ParseEnclosure(list, &r->stuEnclosures[0]);
  } else {
    r->nCount = 0;
  }
  // The version is read whatever form the enclosures have, and a missing one keeps the caller's
  // text.
  if (Has(e, "Version")) GetText(e["Version"], r->szVersion, sizeof r->szVersion);
}

void PackEnclosures(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_ENCLOSURE_SCHEDULE_LIST*>(record);
  // Without enclosures the whole element becomes null, and the version is not written either.
  if (r->nCount < 1) {
    e = Json::Value();
    return;
  }
  int n = r->nCount < kMaxEnclosures ? r->nCount : kMaxEnclosures;
  for (int i = 0; i < n; ++i) {
    // The output is always an array, even for a single enclosure that was read from a plain
    // object.
    Json::Value& item = e["Enclosure"][i];
    item["EnclosureID"] = r->stuEnclosures[i].nEnclosureID;
    PackTimeSchedule(item["TimeSchedule"], &r->stuEnclosures[i].stuSchedule[0][0], 8, 6);
  }
  SetText(e["Version"], r->szVersion, sizeof r->szVersion);
}

// The three record configurations share the table frame: no clearing,
// "result" required, a null table fails, an array fills what fits.
int ParseRecords(const char* text, void* out, uint32_t outSize, int* retLen, uint32_t size, ElementParser parse) {
  ParseOptions o{size, /*clear=*/false, ResultCheck::Required, /*nullWritesRetLen=*/false};
  // Set by name because the initialiser above does not cover it.
  o.nullFails = true;
  return ParseTableFrame(text, out, outSize, retLen, o, parse);
}

// Their packs: one object only for an input of exactly one record, an array
// of the whole records for anything larger.
int PackExact(const void* in, uint32_t inSize, char* out, uint32_t outSize, uint32_t size, ElementPacker pack) {
  PackOptions o{size, /*clear=*/true, /*arrayWhenSingle=*/false, /*shortIsNull=*/false};
  // The exact-size rule shows in the shape: one record gives an object, one and a half records
  // give an array of one, and two records give an array of two.
  o.objectOnlyWhenExact = true;
  return PackTableFrame(in, inSize, out, outSize, o, pack);
}

int Ptz_IdleMotion_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseRecords(s, o, n, r, sizeof(tagCFG_IDLE_MOTION_INFO), ParseIdle);
}
int Ptz_IdleMotion_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackExact(i, n, o, m, sizeof(tagCFG_IDLE_MOTION_INFO), PackIdle);
}
int Ptz_StandingTime_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseRecords(s, o, n, r, sizeof(tagCFG_STANDING_TIME_INFO), ParseStanding);
}
int Ptz_StandingTime_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackExact(i, n, o, m, sizeof(tagCFG_STANDING_TIME_INFO), PackStanding);
}
// One record here is a whole list with its version text, so the record size is that of the list
// and not of one enclosure.
int Ptz_EnclosureTimeSchedule_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseRecords(s, o, n, r, sizeof(tagCFG_ENCLOSURE_SCHEDULE_LIST), ParseEnclosures);
}
int Ptz_EnclosureTimeSchedule_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackExact(i, n, o, m, sizeof(tagCFG_ENCLOSURE_SCHEDULE_LIST), PackEnclosures);
}

const tamblix::ConverterEntry kEntries[] = {
    {"PtzAutoMovement", Ptz_PtzAutoMovement_Parse, Ptz_PtzAutoMovement_Packet},
    {"IdleMotion", Ptz_IdleMotion_Parse, Ptz_IdleMotion_Packet},
    {"StandingTime", Ptz_StandingTime_Parse, Ptz_StandingTime_Packet},
    {"EnclosureTimeSchedule", Ptz_EnclosureTimeSchedule_Parse, Ptz_EnclosureTimeSchedule_Packet},
};
// Hands all four pairs to the registry during static initialisation, under the names in the table.
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
