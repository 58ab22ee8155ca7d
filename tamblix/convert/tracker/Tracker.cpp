// Master-slave tracker: "MasterSlaveTrackerGlobal", "CalibrateMatrix",
// "capsManager.get&MasterSlaveTracker" and
// "masterSlaveTracker.factory.getCollect".
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/tracker/TrackerNames.h"
#include "convert/tracker/TrackerRecords.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsReal;
using frame::AsUInt;
using rec::GetText;
using rec::SetText;

namespace {

// The position of a name is the number kept in emZoomType, and TrackerModeFromName addresses the
// entries by position, so the order must not change.
const char* const kZoomTypes[] = {"StationaryExpectMultiple", "IVSAdaptive", "ExpectMultipleAdaptive"};
const char* const kTrackingModes[] = {"AlarmTrack",       "ManualSelectObjectTrack", "AutomaticSelectObjectTrack",
                                      "SelectPointTrack", "MixTrack",                "SlaveCameraSelfControl"};

// Shared by both name lookups. A name too long for the buffer is cut and still counts as success:
// index 1 of the zoom types with size 4 gives "IVS".
int NameOf(const char* const* names, int count, int index, char* buffer, int size) {
  // Without a buffer to take the name nothing was written: no success.
  if (index < 0 || index >= count || buffer == nullptr || size < 1) return 0;
  // strncpy adds no terminator when the name fills the space, so the last byte is set separately.
  std::strncpy(buffer, names[index], static_cast<size_t>(size - 1));
  buffer[size - 1] = '\0';
  return 1;
}

}  // namespace

// Looks up the zoom types. TrackModeToName, one syllable apart in name, looks up the tracking
// modes, and the two number ranges overlap, so a mix-up would give a valid but unrelated name.
int TrackerModeToName(int index, char* buffer, int size) { return NameOf(kZoomTypes, 3, index, buffer, size); }

// The first zoom type returns 0 and leaves *mode alone, so the caller must start from 0, as
// FillGlobal's cleared record does. The second and third names give 1 and 2, and any other text
// gives -1 with a return of 1. The return value therefore does not tell known names from unknown
// ones.
int TrackerModeFromName(const char* name, int32_t* mode) {
  if (name == nullptr || mode == nullptr) return 0;
  if (std::strcmp(name, kZoomTypes[0]) == 0) return 0;
  *mode = std::strcmp(name, kZoomTypes[1]) == 0 ? 1 : std::strcmp(name, kZoomTypes[2]) == 0 ? 2 : -1;
  return 1;
}

int TrackModeToName(int index, char* buffer, int size) { return NameOf(kTrackingModes, 6, index, buffer, size); }

// Needs an exact match, case included. Unlike TrackerModeFromName, an unknown name returns 0 and
// leaves *mode unchanged, so here a return of 1 guarantees an index from 0 to 5.
int ParseTrackingMode(const char* name, int32_t* mode) {
  if (name == nullptr || mode == nullptr) return 0;
  for (int i = 0; i < 6; ++i)
    if (std::strcmp(name, kTrackingModes[i]) == 0) {
      *mode = i;
      return 1;
    }
  return 0;
}

// Expects one scene per array element and overwrites the list from slot 0, keeping at most 64.
// Anything but an array leaves the list as it was, count included.
void ParseScenePairList(const Json::Value& v, tagCFG_MASTERSLAVE_SCENE_LIST* list) {
  if (list == nullptr || !v.isArray()) return;
  const uint32_t n = ClampCount(v.size(), 64);
  list->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    GetText(JsonMember(v[i], "Type"), list->stuScenes[i].szType);
    GetText(JsonMember(v[i], "SceneType"), list->stuScenes[i].szSceneType);
  }
}

// Flattens the capability form, where one type carries several scene types, into one row per pair.
// [{"Type":"A","SceneType":["x","y"]},{"Type":"B"}] becomes (A,x), (A,y) and (B, no scene type),
// three rows in all. Returns 0 only for a null list or a value that is not an array.
int ParseSceneTypeList(const Json::Value& v, tagCFG_MASTERSLAVE_SCENE_LIST* list) {
  if (list == nullptr || !v.isArray()) return 0;
  // Rows are added after those already counted, so the list must come in with a meaningful nCount;
  // the caps parser passes a cleared one.
  uint32_t n = ClampCount(list->nCount, 64);
  for (unsigned i = 0; i < v.size() && n < 64; ++i) {
    const Json::Value& scenes = JsonMember(v[i], "SceneType");
    if (scenes.isNull()) {
      GetText(JsonMember(v[i], "Type"), list->stuScenes[n].szType);
      ++n;
      continue;
    }
    // The limit is tested here as well as in the outer loop, because a single element can add many
    // rows and would otherwise run past slot 63.
    for (unsigned k = 0; k < frame::Size(scenes) && n < 64; ++k, ++n) {
      GetText(JsonMember(v[i], "Type"), list->stuScenes[n].szType);
      GetText(ElementAt(scenes, k), list->stuScenes[n].szSceneType);
    }
  }
  list->nCount = static_cast<int32_t>(n);
  return 1;
}

// A count outside 1 to 64 is not clamped: nothing is written and v stays null, which WriteGlobal
// tests for afterwards.
void PackScenePairList(Json::Value& v, const tagCFG_MASTERSLAVE_SCENE_LIST* list) {
  if (list == nullptr || list->nCount < 1 || list->nCount > 64) return;
  for (int32_t i = 0; i < list->nCount; ++i) {
    SetText(v[i]["Type"], list->stuScenes[i].szType);
    SetText(v[i]["SceneType"], list->stuScenes[i].szSceneType);
  }
}

// Fills one entry of the list form. Members that are absent or of the wrong type leave their
// fields untouched, and nothing is cleared here, so the values the caller put in the entry
// beforehand show through.
void ParseCalibrateMatrix(const Json::Value& e, tagCFG_CALIBRATEMATRIX_ENTRY_INFO* record) {
  if (record == nullptr) return;
  tagCFG_CALIBRATEMATRIX_ENTRY_INFO& r = *record;
  const Json::Value& matrix = JsonMember(e, "Matrix");
  if (matrix.isArray()) {
    const uint32_t n = ClampCount(matrix.size(), 32);
    r.nMatrixNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) r.nMatrix[i] = AsUInt(matrix[i]);
  }
  // The type test comes first so that a null or a number does not overwrite the serial already in
  // the field.
  if (JsonMember(e, "SlaveSN").isString()) GetText(e["SlaveSN"], r.szSlaveSN);
  if (JsonMember(e, "MasterSN").isString()) GetText(e["MasterSN"], r.szMasterSN);
  const Json::Value& pairs = JsonMember(e, "pointPair");
  if (pairs.isArray()) {
    const uint32_t n = ClampCount(pairs.size(), 10);
    r.nPointPairNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      // A null pair keeps its slot and stays in the count, so the pairs after it keep the index
      // they have in the JSON.
      if (pairs[i].isNull()) continue;
      const Json::Value& main = JsonMember(pairs[i], "mainPoint");
      if (!main.isNull())
        for (unsigned k = 0; k < 2; ++k) r.stuPointPairs[i].nMainPoint[k] = AsInt(frame::Item(main, k));
      const Json::Value& slave = JsonMember(pairs[i], "slavePoint");
      if (!slave.isNull())
        for (unsigned k = 0; k < 3; ++k) r.stuPointPairs[i].fSlavePoint[k] = tamblix::LenientFloat(frame::Item(slave, k));
    }
  }
  // The flag is raised only when an array is found and is never lowered here. PackCalibrateMatrix
  // writes the ratio back only when the flag is exactly 1.
  const Json::Value& ratio = JsonMember(e, "ExpectRatio");
  if (ratio.isArray()) {
    r.bExpectRatio = 1;
    for (unsigned k = 0; k < 2; ++k) r.fExpectRatio[k] = tamblix::LenientFloat(ratio[k]);
  }
}

// Counterpart of ParseCalibrateMatrix. Indexing a Json::Value creates the member, so with a count
// of 0 the loops never run and "Matrix" or "pointPair" is left out instead of being written as an
// empty array.
void PackCalibrateMatrix(Json::Value& e, const tagCFG_CALIBRATEMATRIX_ENTRY_INFO* record) {
  if (record == nullptr) return;
  const tagCFG_CALIBRATEMATRIX_ENTRY_INFO& r = *record;
  SetText(e["MasterSN"], r.szMasterSN);
  SetText(e["SlaveSN"], r.szSlaveSN);
  const uint32_t n = ClampCount(r.nMatrixNum, 32);
  for (uint32_t i = 0; i < n; ++i) e["Matrix"][i] = r.nMatrix[i];
  const uint32_t m = ClampCount(r.nPointPairNum, 10);
  for (uint32_t i = 0; i < m; ++i) {
    Json::Value& p = e["pointPair"][i];
    for (unsigned k = 0; k < 2; ++k) p["mainPoint"][k] = r.stuPointPairs[i].nMainPoint[k];
    for (unsigned k = 0; k < 3; ++k) p["slavePoint"][k] = r.stuPointPairs[i].fSlavePoint[k];
  }
  if (r.bExpectRatio == 1)
    for (unsigned k = 0; k < 2; ++k) e["ExpectRatio"][k] = r.fExpectRatio[k];
}

// Reads the flat record form, which keeps 8 matrix values against 32 in the list form and takes
// neither the master's serial nor point pairs from the JSON.
void ParseSlaveMatrix(const Json::Value& e, tagCFG_CALIBRATEMATRIX_INFO* record) {
  if (record == nullptr) return;
  const Json::Value& matrix = JsonMember(e, "Matrix");
  if (matrix.isArray()) {
    const uint32_t n = ClampCount(matrix.size(), 8);
    record->nMatrixNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) record->nMatrix[i] = AsUInt(matrix[i]);
  }
  if (JsonMember(e, "SlaveSN").isString()) GetText(e["SlaveSN"], record->szSlaveSN);
}

// Takes the record first and the JSON second, the reverse of PackCalibrateMatrix.
void PackSlaveMatrix(const tagCFG_CALIBRATEMATRIX_INFO* record, Json::Value& e) {
  if (record == nullptr) return;
  const uint32_t n = ClampCount(record->nMatrixNum, 8);
  for (uint32_t i = 0; i < n; ++i) e["Matrix"][i] = record->nMatrix[i];
  SetText(e["SlaveSN"], record->szSlaveSN);
}

namespace {

// Versioned copy of the tracker's global record: every field both sides reach.
const SizedMember kGlobalMembers[] = {
    TAMBLIX_SIZED_SCALAR(4, 4),      TAMBLIX_SIZED_SCALAR(8, 4),    TAMBLIX_SIZED_SCALAR(12, 4),
    TAMBLIX_SIZED_SCALAR(16, 4),     TAMBLIX_SIZED_SCALAR(20, 4),   TAMBLIX_SIZED_SCALAR(24, 4),
    TAMBLIX_SIZED_SCALAR(28, 4),     TAMBLIX_SIZED_SCALAR(32, 4),   TAMBLIX_SIZED_SCALAR(36, 4),
    TAMBLIX_SIZED_SCALAR(40, 4),     TAMBLIX_SIZED_SCALAR(44, 4),   TAMBLIX_SIZED_SCALAR(48, 4),
    TAMBLIX_SIZED_SCALAR(52, 4),     TAMBLIX_SIZED_SCALAR(56, 4),   TAMBLIX_SIZED_BLOCK(60, 8196),
    TAMBLIX_SIZED_BLOCK(8256, 8196), TAMBLIX_SIZED_SCALAR(16452, 4), TAMBLIX_SIZED_SCALAR(16456, 4)};
// The offsets are plain numbers that must follow the record by hand. Each block begins where the
// previous member ends (60 + 8196 = 8256, 8256 + 8196 = 16452), and the last scalar ends at 16460,
// the full size. The size word at offset 0 is not listed as a member.
const SizedLayout kGlobal = TAMBLIX_SIZED_LAYOUT(16460, kGlobalMembers);
void SizedCopyMasterSlaveTrackerGlobal(const void* s, void* d) { SizedCopy(kGlobal, s, d); }

// Expects a cleared record, since absent optional members and the first zoom type rely on the
// zeros already there. Whole-number settings go through `i` and are stored as floats; the three
// track times go through `f` and can keep a fraction.
void FillGlobal(const Json::Value& t, tagCFG_MASTERSLAVETRACKERGLOBAL_INFO& r) {
  auto i = [&](const char* name) { return static_cast<float>(AsInt(JsonMember(t, name))); };
  auto f = [&](const char* name) { return tamblix::LenientFloat(JsonMember(t, name)); };
  r.fMaxZoom = i("MaxZoom");
  r.fMinZoom = i("MinZoom");
  r.fExpectMultiple = i("ExpectMultiple");
  r.fPollTrackTime = f("PollTrackTime");
  r.fSelectPointTrackTime = f("SelectPointTrackTime");
  r.fManualSelectObjectTrackTime = f("ManualSelectObjectTrackTime");
  r.fExpectMultipleEngleX = i("ExpectMultipleEngleX");
  r.fExpectMultipleEngleY = i("ExpectMultipleEngleY");
  r.fMinFocus = i("MinFocus");
  r.fMaxFocus = i("MaxFocus");
  for (unsigned k = 0; k < 2; ++k) r.fTargetFaceSize[k] = static_cast<float>(AsInt(frame::Item(JsonMember(t, "TargetFaceSize"), k)));
  const Json::Value& zoom = JsonMember(t, "ZoomType");
  // The result is ignored on purpose of the values alone: the first type leaves the cleared 0,
  // which is its index, and an unknown name stores -1, which WriteGlobal leaves out.
  if (!zoom.isNull()) TrackerModeFromName(frame::AsText(zoom).c_str(), &r.emZoomType);
  const Json::Value& mode = JsonMember(t, "TrackingMode");
  if (!mode.isNull()) ParseTrackingMode(frame::AsText(mode).c_str(), &r.emTrackingMode);
  const Json::Value& camera = JsonMember(t, "CameraInfo");
  if (!camera.isNull()) {
    ParseScenePairList(JsonMember(camera, "Camera"), &r.stuCamera);
    ParseScenePairList(JsonMember(camera, "Dome"), &r.stuDome);
  }
  // Absent members are skipped, so these two stay 0 when the reply does not carry them.
  ReadIfPresent(t, "TrackZoomLevel", r.nTrackZoomLevel, AsInt);
  ReadIfPresent(t, "ReturnPtzPreset", r.bReturnPtzPreset, AsBool01);
}

// A float written as an integer is truncated toward zero; one outside the
// integer range (or not a number) writes 0.
Json::Value Truncated(float v) {
  // Every comparison with NaN is false, so the negated test catches NaN together with values too
  // large to convert, for which the cast would be undefined. 2.9 passes and becomes 2, -2.9
  // becomes -2, and 3e9 gives 0.
  if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
  return static_cast<int32_t>(v);
}

// Mirrors FillGlobal: settings read as integers are written as integers through Truncated, while
// the track times are written as floats.
void WriteGlobal(const tagCFG_MASTERSLAVETRACKERGLOBAL_INFO& r, Json::Value& t) {
  t["MaxZoom"] = Truncated(r.fMaxZoom);
  t["MinZoom"] = Truncated(r.fMinZoom);
  t["ExpectMultiple"] = Truncated(r.fExpectMultiple);
  t["PollTrackTime"] = r.fPollTrackTime;
  t["SelectPointTrackTime"] = r.fSelectPointTrackTime;
  t["ManualSelectObjectTrackTime"] = r.fManualSelectObjectTrackTime;
  t["ExpectMultipleEngleX"] = Truncated(r.fExpectMultipleEngleX);
  t["ExpectMultipleEngleY"] = Truncated(r.fExpectMultipleEngleY);
  t["MinFocus"] = Truncated(r.fMinFocus);
  t["MaxFocus"] = Truncated(r.fMaxFocus);
  t["TargetFaceSize"][0] = Truncated(r.fTargetFaceSize[0]);
  t["TargetFaceSize"][1] = Truncated(r.fTargetFaceSize[1]);
  t["TrackZoomLevel"] = r.nTrackZoomLevel;
  t["ReturnPtzPreset"] = r.bReturnPtzPreset != 0;
  // Lists that write nothing (a count of 0 or above 64) leave no member.
  Json::Value cameras;
  // Merely naming cameras["Camera"] creates a null member, even if the list then writes nothing.
  // That is why the null members are removed below before testing whether anything is left for
  // "CameraInfo".
  PackScenePairList(cameras["Camera"], &r.stuCamera);
  PackScenePairList(cameras["Dome"], &r.stuDome);
  if (cameras["Camera"].isNull()) cameras.removeMember("Camera");
  if (cameras["Dome"].isNull()) cameras.removeMember("Dome");
  if (!cameras.empty()) t["CameraInfo"] = std::move(cameras);
  // The range test guards the table index and also drops the -1 stored for an unknown zoom type,
  // so the member is absent in that case.
  if (r.emZoomType >= 0 && r.emZoomType <= 2) t["ZoomType"] = kZoomTypes[r.emZoomType];
  if (r.emTrackingMode >= 0 && r.emTrackingMode <= 5) t["TrackingMode"] = kTrackingModes[r.emTrackingMode];
}

// Each of these pairs a record's full size with its versioned copy, and BoundedCopy takes both
// from here. A parser must pass the pair that belongs to its own record type.
const rec::SizedType kGlobalType = {sizeof(tagCFG_MASTERSLAVETRACKERGLOBAL_INFO), SizedCopyMasterSlaveTrackerGlobal};
const rec::SizedType kCapsType = {sizeof(tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO), SizedCopyMasterSlaveTrackerCaps};
const rec::SizedType kCollectType = {sizeof(tagCFG_MASTERSLAVETRACKERFACTORYGETCOLLECT_INFO),
                                     SizedCopyMasterSlaveTrackerChannels};

}  // namespace

// Builds the whole record in a cleared local and copies it out last, so a reply that fails to
// parse or has no "table" leaves the caller's buffer as it was.
int Tracker_MasterSlaveTrackerGlobal_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_MASTERSLAVETRACKERGLOBAL_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (t.isNull()) return 0;
  std::unique_ptr<tagCFG_MASTERSLAVETRACKERGLOBAL_INFO> local(new tagCFG_MASTERSLAVETRACKERGLOBAL_INFO());
  // Must be set before the copy, because the versioned copy carries over only the fields that the
  // size words of both sides reach; a size of 0 would reach none.
  local->dwSize = sizeof *local;
  FillGlobal(t, *local);
  rec::BoundedCopy(kGlobalType, local.get(), sizeof *local, out, outSize);
  // Reports the size word at the start of the caller's record rather than the full size, so a
  // caller using a shorter record gets its own length back.
  if (retLen) *retLen = static_cast<int>(rec::ReadU32(out));
  return 1;
}

int Tracker_MasterSlaveTrackerGlobal_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < 4) return 0;
  // A record of size 0 is no error here: nothing of it is copied and the
  // cleared record is packed.
  const uint32_t own = rec::ReadU32(in);
  // The record may not claim more bytes than were passed in: a size word of 200 with inSize 100
  // returns 0 before anything is copied.
  if (inSize < own) return 0;
  std::unique_ptr<tagCFG_MASTERSLAVETRACKERGLOBAL_INFO> local(new tagCFG_MASTERSLAVETRACKERGLOBAL_INFO());
  local->dwSize = sizeof *local;
  if (own > 0) rec::BoundedCopy(kGlobalType, in, own, local.get(), sizeof *local);
  Json::Value root(Json::objectValue);
  WriteGlobal(*local, root);
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

// The size of the output chooses the form. Exactly the size of the list header means entries in
// the caller's array; any other size is taken as one or more flat records back to back. The exact
// match has to be tested first.
int Tracker_CalibrateMatrix_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr) return 0;
  Json::Value root;
  if (outSize == sizeof(tagCFG_CALIBRATEMATRIX_LIST)) {
    if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
    // The caller's header is used in place, because its capacity and pointer are inputs. It must
    // be filled in before the call, and the output must not be cleared here.
    auto* list = static_cast<tagCFG_CALIBRATEMATRIX_LIST*>(out);
    const Json::Value& t = frame::Params(root, "table");
    if (t.isArray()) {
      const uint32_t capacity = ClampCount(list->nMaxCount, 0x7FFFFFFF);
      if (capacity > 0 && list->pEntries == nullptr) return 0;  // nowhere to write
      // With 6 entries in the reply and room for 4, the first 4 are parsed and nRetCount becomes
      // 4.
      const uint32_t n = std::min<uint32_t>(t.size(), capacity);
      list->nRetCount = static_cast<int32_t>(n);
      for (uint32_t i = 0; i < n; ++i) ParseCalibrateMatrix(t[i], &list->pEntries[i]);
    }
    if (retLen) *retLen = sizeof *list;
    return 1;
  }
  const uint32_t R = sizeof(tagCFG_CALIBRATEMATRIX_INFO);
  if (outSize < R) return 0;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (t.isNull()) return 0;
  if (t.isArray()) {
    // The division rounds down, so a partial record at the end of the buffer is never written:
    // room for three and a half records holds at most 3.
    const uint32_t n = std::min<uint32_t>(t.size(), outSize / R);
    for (uint32_t i = 0; i < n; ++i) ParseSlaveMatrix(t[i], frame::RecordAt<tagCFG_CALIBRATEMATRIX_INFO>(out, i));
    // Counts the bytes of the records filled, not the buffer size, so the caller can divide by the
    // record size to get their number.
    if (retLen) *retLen = static_cast<int>(n * R);
  } else if (t.isObject()) {
    ParseSlaveMatrix(t, static_cast<tagCFG_CALIBRATEMATRIX_INFO*>(out));
    if (retLen) *retLen = static_cast<int>(R);
  }
  return 1;
}

// Chooses the form by inSize with the same exact match as the parser, so the two must stay in
// step.
int Tracker_CalibrateMatrix_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || outSize == 0) return 0;
  Json::Value root;
  if (inSize == sizeof(tagCFG_CALIBRATEMATRIX_LIST)) {
    const auto* list = static_cast<const tagCFG_CALIBRATEMATRIX_LIST*>(in);
    // The smaller count wins: capacity 10 with 3 entries returned packs 3. A caller that builds
    // the list itself has to set both counts, or nothing is packed.
    const uint32_t n = std::min(ClampCount(list->nMaxCount, 0x7FFFFFFF), ClampCount(list->nRetCount, 0x7FFFFFFF));
    if (n > 0 && list->pEntries == nullptr) return 0;
    for (uint32_t i = 0; i < n; ++i) PackCalibrateMatrix(root[i], &list->pEntries[i]);
  } else {
    const uint32_t R = sizeof(tagCFG_CALIBRATEMATRIX_INFO);
    // One record becomes the root object itself, while two or more become an array with one
    // element each. The parser accepts both shapes under "table".
    if (inSize == R) {
      PackSlaveMatrix(static_cast<const tagCFG_CALIBRATEMATRIX_INFO*>(in), root);
    } else if (inSize > R) {
      for (uint32_t i = 0; i < inSize / R; ++i) PackSlaveMatrix(frame::RecordAt<tagCFG_CALIBRATEMATRIX_INFO>(in, i), root[i]);
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

// Collects the capabilities in a cleared local record, so modes that are not listed read as 0, and
// copies it out at the end.
int Tracker_capsManager_get_MasterSlaveTracker_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::FalseFails)) return 0;
  std::unique_ptr<tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO> local(new tagCFG_CAPSMANAGERGETMASTERSLAVETRACKER_INFO());
  local->dwSize = sizeof *local;
  const Json::Value& caps = frame::Params(root, "caps");
  const Json::Value& modes = JsonMember(caps, "SupportedTrackingMode");
  if (modes.isArray())
    for (const Json::Value& m : modes) {
      int32_t i = -1;
      // The index is used only after a successful match, which has replaced -1 with a value from 0
      // to 5. "MixTrack", for example, sets flag 4; unknown names and non-text elements are
      // skipped, and repeats change nothing.
      if (m.isString() && ParseTrackingMode(m.asCString(), &i)) local->bySupportedMode[i] = 1;
    }
  const Json::Value& info = JsonMember(caps, "SupportedCameraInfo");
  if (!info.isNull()) {
    ParseSceneTypeList(JsonMember(info, "Camera"), &local->stuCamera);
    ParseSceneTypeList(JsonMember(info, "Dome"), &local->stuDome);
  }
  rec::BoundedCopy(kCapsType, local.get(), sizeof *local, out, outSize);
  // Reports the full record size, unlike the global and collect parsers, which report the caller's
  // own size word.
  if (retLen) *retLen = static_cast<int>(sizeof *local);
  return 1;
}

int Tracker_masterSlaveTracker_factory_getCollect_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_MASTERSLAVETRACKERFACTORYGETCOLLECT_INFO)) return 0;
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  const Json::Value& result = JsonMember(root, "result");
  // Only an explicit false fails. A reply without "result", or with one that is not a bool, is
  // still read.
  if (result.isBool() && !result.asBool()) return 0;
  // The size word comes first, as the versioned copy needs it, and the channel count starts at 0,
  // which is what the caller gets when "channels" is absent.
  tagCFG_MASTERSLAVETRACKERFACTORYGETCOLLECT_INFO local{sizeof local, 0};
  ReadIfPresent(JsonMember(root, "params"), "channels", local.nChannels, AsInt);
  rec::BoundedCopy(kCollectType, &local, sizeof local, out, outSize);
  if (retLen) *retLen = static_cast<int>(rec::ReadU32(out));
  return 1;
}

namespace {
// Each row ties a configuration name to its parser and packer. The last two are queries that are
// only read, so their packer is null and whoever uses the table must allow for that.
const ConverterEntry kEntries[] = {
    {"MasterSlaveTrackerGlobal", Tracker_MasterSlaveTrackerGlobal_Parse, Tracker_MasterSlaveTrackerGlobal_Packet},
    {"CalibrateMatrix", Tracker_CalibrateMatrix_Parse, Tracker_CalibrateMatrix_Packet},
    {"capsManager.get&MasterSlaveTracker", Tracker_capsManager_get_MasterSlaveTracker_Parse, nullptr},
    {"masterSlaveTracker.factory.getCollect", Tracker_masterSlaveTracker_factory_getCollect_Parse, nullptr},
};
// Nothing here calls the converters directly; the table is handed over when this static object is
// constructed.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
