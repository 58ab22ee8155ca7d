// Small analyse settings: "RainBrush", "General", "IntelliTrackScene",
// "ParkingSpaceLightState", "netApp.getRemoteDeviceStatus",
// "devVideoAnalyse.factory.getCollect" and "VideoAnalyseWhole".
#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"
#include "protocol/TimeSchedule.h"

using namespace tamblix::analysesetup;
using tamblix::ClampCount;
using tamblix::ElementCount;
using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientText;
using tamblix::LenientTruth;
using tamblix::LenientUInt;
using tamblix::Present;
using tamblix::ReadIfPresent;

namespace {

// Converters between JSON text and the small fixed records, reached by name through the table at
// the end. A Parse checks its buffers, reads the JSON leniently, usually into a zeroed local
// record, and copies that to the caller; it returns 1 on success and 0 on failure. A Packet copies
// the caller's record to a local one, builds a JSON tree and returns what WriteOut reports. The
// tracking scene differs: its records carry their own sizes and pass through a table-driven sized
// copy, so the caller's dwSize has to be set beforehand. The helpers for lights and text tables
// are shared by both directions.
int32_t Truth(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }

// Writes the text into a zeroed buffer.
int WriteOut(const Json::Value& root, char* out, uint32_t size) {
  // Clears all size bytes first, so whatever follows the text is zero. Earlier contents are lost
  // even if the copy then fails. The Packet functions test the pointer for null before they come
  // here.
  std::memset(out, 0, size);
  return CopyOutText(root, out, size);
}

// ---- tracking scene ----
const char* const kTrackModes[] = {"", "InDoor", "OutDoor", "Classroom"};
// The position in the table is the number stored in the record, and the empty entry keeps 0 for
// "not set". New names go at the end; inserting one would renumber stored values.
const char* const kPriorModes[] = {"", "Detect", "Switch"};
const char* const kTrackDirections[] = {"",           "Approach",     "Leave",        "Both", "EastToWest",
                                        "WestToEast", "SouthToNorth", "NorthToSouth", "Other"};

// A four-byte field at the given byte offset. The macro is undefined again after the two tables
// that use it.
#define INT_AT(o) TAMBLIX_SIZED_SCALAR(o, 4)
// Byte offsets of the fields of TrackSceneInfo, without the leading dwSize. They follow the
// compiled layout, gaps included: the duration at 136 ends at 140, but the double after it sits at
// 144. A field moved in the struct has to be moved here too.
const tamblix::SizedMember kTrackSceneMembers[] = {
    INT_AT(4),
    TAMBLIX_SIZED_TEXT(8, 128),
    INT_AT(136),
    TAMBLIX_SIZED_SCALAR(144, 8),
    TAMBLIX_SIZED_NESTED(152, tamblix::layouts::kIntelliTrackPositionLimit),
    INT_AT(180),
    INT_AT(184)};
const tamblix::SizedLayout kTrackScene = TAMBLIX_SIZED_LAYOUT(192, kTrackSceneMembers);
// Offsets of IntelliTrackSceneInfo. The nested records follow each other by size: 152 + 12 = 164,
// 164 + 136 = 300, 300 + 16 = 316. Ten scenes of 192 bytes from 320 end at 2240, where the camera
// height starts.
const tamblix::SizedMember kIntelliTrackSceneMembers[] = {
    INT_AT(4),
    INT_AT(8),
    TAMBLIX_SIZED_SCALAR(16, 8),
    TAMBLIX_SIZED_TEXT(24, 128),
    TAMBLIX_SIZED_NESTED(152, tamblix::layouts::kIntelliTrackSingleScene),
    TAMBLIX_SIZED_NESTED(164, tamblix::layouts::kIntelliTrackMultiScene),
    TAMBLIX_SIZED_NESTED(300, tamblix::layouts::kIntelliTrackFullScene),
    INT_AT(316),
    TAMBLIX_SIZED_ARRAY(320, 10, kTrackScene),
    TAMBLIX_SIZED_SCALAR(2240, 8),
    INT_AT(2248),
    INT_AT(2252)};
#undef INT_AT
const tamblix::SizedLayout kIntelliTrackScene = TAMBLIX_SIZED_LAYOUT(2256, kIntelliTrackSceneMembers);

// Prepares an empty record that the sized copy accepts. Zeroing alone is not enough:
// SizedCopyIntelliTrackScene returns without copying when either size is 0. The sizes are
// therefore stamped at each level, down to the tour points and the position limit inside each
// scene.
void FreshTrackScene(IntelliTrackSceneInfo& r) {
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  r.dwSize = sizeof r;
  r.stuSingleScene.dwSize = sizeof r.stuSingleScene;
  r.stuMultiScene.dwSize = sizeof r.stuMultiScene;
  for (TrackTourPointInfo& p : r.stuMultiScene.stuTourPath) p.dwSize = sizeof p;
  r.stuFullScene.dwSize = sizeof r.stuFullScene;
  for (TrackSceneInfo& s : r.stuScenes) {
    s.dwSize = sizeof s;
    s.stuPositionLimit.dwSize = sizeof s.stuPositionLimit;
  }
}

// ---- parking lights ----
const char* const kLightColours[] = {"Red", "Yellow", "Blue", "Green", "Purple", "White", "Pink"};

// Writes the seven named colours, zeros included, so a reader gets a complete object. The eighth
// byte has no name and is left out. The parameter is a reference to an array of eight, so a
// shorter array does not compile.
void WriteLightState(Json::Value& target, const uint8_t (&state)[8]) {
  for (int c = 0; c < 7; ++c) target[kLightColours[c]] = state[c];
}

// Used for reading and writing, with the index as the stored value. The spelling is part of the
// exchanged text and has to stay as it is.
const char* const kChannelTypes[] = {"Digital", "Anolog", "Both"};

}  // namespace

namespace tamblix {
namespace analysesetup {

void SizedCopyIntelliTrackScene(const void* source, void* destination) {
  if (source == nullptr || destination == nullptr) return;
  // The sizes are read with memcpy because neither buffer is known to be aligned for a uint32_t.
  uint32_t s, d;
  std::memcpy(&s, source, 4);
  std::memcpy(&d, destination, 4);
  // A size of 0 on either side means the record was not prepared, and nothing is copied. The
  // destination stays as it was and the caller gets no signal, so dwSize has to be set in both
  // records before the call.
  if (s == 0 || d == 0) return;
  SizedCopy(kIntelliTrackScene, source, destination);
}

// Ignores case and returns the index into the colour table, so "yellow" gives 1. An unknown name
// gives a negative number, which callers must test before indexing.
int LightColourFromName(const std::string& name) { return IndexOfNoCase(name, kLightColours); }

void ParseLightState(const Json::Value& value, uint8_t (&state)[8]) {
  // Anything but an object leaves the state untouched, so callers pass in a zeroed array.
  if (!value.isObject()) return;
  // The limit counts non-null members, known or not, and the names come from jsoncpp in sorted
  // order. Of ten non-null members the first eight by name are looked at; a null member does not
  // use up a place.
  uint32_t m = ClampCount(value.size(), 8);
  uint32_t seen = 0;
  for (const std::string& name : value.getMemberNames()) {
    if (seen >= m) break;
    const Json::Value& v = value[name];
    if (v.isNull()) continue;
    ++seen;
    int colour = LightColourFromName(name);
    // An unknown name gives a negative colour and is skipped, which keeps the index within 0 to 6.
    // The value is cut to its low byte: 255 stays 255, 300 becomes 44.
    if (colour >= 0) state[colour] = static_cast<uint8_t>(LenientInt(v) & 0xff);
  }
}

}  // namespace analysesetup
}  // namespace tamblix

// ---- "RainBrush" ----
int VideoAnalyse_RainBrush_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int*) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(RainBrushInfo)) return 0;
  // Clears the whole buffer, not just the record, before the JSON is looked at. A failure further
  // down therefore leaves zeros and not old data.
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  const Json::Value* table = ReplyTable(szInBuffer, root);
  if (table == nullptr) return 0;
  RainBrushInfo info{};
  const Json::Value& t = *table;
  ReadIfPresent(t, "Enable", info.bEnable, Truth);
  // Cut to the low byte to fit the uint8_t field, so 257 is stored as 1.
  ReadIfPresent(t, "SpeedRate", info.bySpeedRate, [](const Json::Value& v) { return LenientUInt(v) & 0xff; });
  ReadIfPresent(t, "Interval", info.nInterval, LenientUInt);
  ReadIfPresent(t, "ProtectEnable", info.bProtectEnable, Truth);
  ReadIfPresent(t, "ProtectTime", info.nProtectTime, LenientUInt);
  const Json::Value& tour = JsonMember(t, "RainBrushTour");
  if (Present(tour)) {
    info.nTourTimes = LenientInt(JsonMember(tour, "Times"));
    info.nTourPeriod = LenientInt(JsonMember(tour, "Period"));
  }
  const Json::Value& schedule = JsonMember(t, "TimeSchedule");
  // Seven days and six sections are the array bounds. Longer JSON arrays are cut there: a day with
  // eight sections gives its first six.
  uint32_t days = ClampCount(ElementCount(schedule), 7);
  for (uint32_t i = 0; i < days; ++i) {
    const Json::Value& day = JsonItem(schedule, i);
    uint32_t sections = ClampCount(ElementCount(day), 6);
    for (uint32_t j = 0; j < sections; ++j) {
      const Json::Value& e = JsonItem(day, j);
      // An entry that is not a string is passed over but keeps its index, so later sections do not
      // move up and its own slot stays zero.
      if (e.isString()) ParseTimeSectionText(&info.stuTimeSchedule[i][j], e.asCString());
    }
  }
  // Filled in a local record and copied at the end, so lpOutBuffer needs no particular alignment.
  std::memcpy(lpOutBuffer, &info, sizeof info);
  return 1;
}

int VideoAnalyse_RainBrush_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                  uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(RainBrushInfo)) return 0;
  RainBrushInfo info;
  std::memcpy(&info, lpInBuffer, sizeof info);
  Json::Value root(Json::objectValue);
  root["Enable"] = info.bEnable != 0;
  // The uint8_t is promoted to int, so the JSON holds a number and not a character.
  root["SpeedRate"] = info.bySpeedRate;
  // Passes through a signed 32-bit number; values up to 2147483647 come out unchanged. The protect
  // time is handled the same way.
  root["Interval"] = static_cast<int32_t>(info.nInterval);
  root["ProtectEnable"] = info.bProtectEnable != 0;
  root["ProtectTime"] = static_cast<int32_t>(info.nProtectTime);
  root["RainBrushTour"]["Times"] = info.nTourTimes;
  root["RainBrushTour"]["Period"] = info.nTourPeriod;
  // Writes all 42 sections, used or not, so the array always has seven days of six texts and the
  // indices match those of the record.
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 6; ++j) root["TimeSchedule"][i][j] = SectionText(info.stuTimeSchedule[i][j]);
  return WriteOut(root, szOutBuffer, dwOutBufferSize);
}

// ---- "General" ----
int VideoAnalyse_General_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int*) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(GeneralInfo)) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& t = tamblix::JsonParams(root, "table");
  // Without a table there is nothing to read; the call fails and the buffer stays zeroed.
  if (t.isNull()) return 0;
  GeneralInfo info{};
  ReadIfPresent(t, "LocalNo", info.nLocalNo, LenientInt);
  ReadIfPresent(t, "LockLoginEnable", info.bLockLoginEnable, Truth);
  ReadIfPresent(t, "LockLoginTimes", info.nLockLoginTimes, LenientInt);
  ReadIfPresent(t, "LoginFailLockTime", info.nLoginFailLockTime, LenientInt);
  const Json::Value& name = JsonMember(t, "MachineName");
  if (Present(name)) GetText(name, info.szMachineName);
  const Json::Value& address = JsonMember(t, "MachineAddress");
  if (Present(address)) GetText(address, info.szMachineAddress);
  const Json::Value& group = JsonMember(t, "MachineGroup");
  if (Present(group)) GetText(group, info.szMachineGroup);
  // The isObject test comes first because jsoncpp does not accept isMember on a value such as a
  // number or a string. isMember also finds a member that is null, so GetText can be handed a null
  // here, unlike with the names above.
  if (t.isObject() && t.isMember("MachineID")) GetText(t["MachineID"], info.szMachineID);
  tamblix::analyse::ParseDateTimeText(JsonMember(t, "ActivationTime"), &info.stuActivationTime);
  std::memcpy(lpOutBuffer, &info, sizeof info);
  return 1;
}

int VideoAnalyse_General_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(GeneralInfo)) return 0;
  GeneralInfo info;
  // Works on a copy, so the caller's buffer needs no alignment and is not changed.
  std::memcpy(&info, lpInBuffer, sizeof info);
  Json::Value root(Json::objectValue);
  root["LocalNo"] = info.nLocalNo;
  root["LockLoginEnable"] = info.bLockLoginEnable;
  root["LockLoginTimes"] = info.nLockLoginTimes;
  root["LoginFailLockTime"] = info.nLoginFailLockTime;
  PutText(root["MachineName"], info.szMachineName);
  PutText(root["MachineAddress"], info.szMachineAddress);
  PutText(root["MachineGroup"], info.szMachineGroup);
  tamblix::analyse::PackDateTimeText(root["ActivationTime"], &info.stuActivationTime);
  return WriteOut(root, szOutBuffer, dwOutBufferSize);
}

// ---- "IntelliTrackScene" ----
int VideoAnalyse_IntelliTrackScene_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                         int* pRetLen) {
  // The output buffer is not cleared here, unlike in the other parsers: its first four bytes hold
  // the caller's dwSize, which the copy at the end needs.
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(IntelliTrackSceneInfo)) return 0;
  Json::Value root;
  const Json::Value* table = ReplyTable(szInBuffer, root);
  if (table == nullptr) return 0;
  IntelliTrackSceneInfo r;
  // Must come before the fields are read, since it zeroes the record. Keys missing from the JSON
  // then keep 0 or an empty text.
  FreshTrackScene(r);
  const Json::Value& t = *table;
  ReadIfPresent(t, "Enable", r.bEnable, Truth);
  ReadIfPresent(t, "Type", r.nType, LenientInt);
  ReadIfPresent(t, "MaxZoom", r.dMaxZoom, tamblix::LenientDouble);
  const Json::Value& category = JsonMember(t, "Category");
  if (Present(category)) GetText(category, r.szCategory);
  r.dCameraHeight = tamblix::LenientDouble(JsonMember(t, "CameraHeight"));
  r.nIdleDelay = LenientInt(JsonMember(t, "IdleDelay"));
  // The index in the name table becomes the stored mode, so "OutDoor" is stored as 2.
  r.emTrackMode = EnumIndexFromJson(JsonMember(t, "TrackMode"), kTrackModes, true);
  const Json::Value& single = JsonMember(t, "SingleScene");
  ReadIfPresent(single, "AlarmDelay", r.stuSingleScene.nAlarmDelay, LenientInt);
  ReadIfPresent(single, "PresetID", r.stuSingleScene.nPresetID, LenientInt);
  const Json::Value& multi = JsonMember(t, "MultiScene");
  if (Present(multi)) {
    r.stuMultiScene.emPriorMode = EnumIndexFromJson(JsonMember(multi, "PriorMode"), kPriorModes, true);
    ReadIfPresent(multi, "AlarmDelay", r.stuMultiScene.nAlarmDelay, LenientInt);
    const Json::Value& path = JsonMember(multi, "TourPath");
    if (Present(path)) {
      // The count is cut to the ten places of the array: twelve points in the JSON give a count of
      // 10, and the last two are not read.
      r.stuMultiScene.nTourPathNum = static_cast<int32_t>(ClampCount(ElementCount(path), 10));
      for (int32_t i = 0; i < r.stuMultiScene.nTourPathNum; ++i) {
        const Json::Value& p = JsonItem(path, i);
        // A null point keeps its place and is still counted. Its slot holds zeros and the stamped
        // size, so the points after it keep their index.
        if (p.isNull()) continue;
        ReadIfPresent(p, "PresetID", r.stuMultiScene.stuTourPath[i].nPresetID, LenientInt);
        ReadIfPresent(p, "Duration", r.stuMultiScene.stuTourPath[i].nDuration, LenientInt);
      }
    }
  }
  const Json::Value& full = JsonMember(t, "FullScene");
  ReadIfPresent(full, "PresetID", r.stuFullScene.nPresetID, LenientInt);
  ReadIfPresent(full, "AlarmDelay", r.stuFullScene.nAlarmDelay, LenientInt);
  ReadIfPresent(full, "Duration", r.stuFullScene.nDuration, LenientInt);
  const Json::Value& scenes = JsonMember(t, "Scene");
  if (Present(scenes)) {
    // Same rule as for the tour path: at most ten scenes, with null entries counted but left
    // empty.
    r.nSceneNum = static_cast<int32_t>(ClampCount(ElementCount(scenes), 10));
    for (int32_t i = 0; i < r.nSceneNum; ++i) {
      const Json::Value& e = JsonItem(scenes, i);
      if (e.isNull()) continue;
      TrackSceneInfo& s = r.stuScenes[i];
      s.emDirection = EnumIndexFromJson(JsonMember(e, "Direction"), kTrackDirections, true);
      ReadIfPresent(e, "PresetID", s.nPresetID, LenientInt);
      const Json::Value& name = JsonMember(e, "Name");
      if (Present(name)) GetText(name, s.szName);
      ReadIfPresent(e, "Duration", s.nDuration, LenientInt);
      ReadIfPresent(e, "MaxZoom", s.dMaxZoom, tamblix::LenientDouble);
      const Json::Value& limit = JsonMember(e, "PositionLimit");
      ReadIfPresent(limit, "Enable", s.stuPositionLimit.bEnable, Truth);
      ReadIfPresent(limit, "Type", s.stuPositionLimit.nType, LenientInt);
      ReadIfPresent(limit, "Top", s.stuPositionLimit.nTop, LenientInt);
      ReadIfPresent(limit, "Bottom", s.stuPositionLimit.nBottom, LenientInt);
      ReadIfPresent(limit, "Left", s.stuPositionLimit.nLeft, LenientInt);
      ReadIfPresent(limit, "Right", s.stuPositionLimit.nRight, LenientInt);
      ReadIfPresent(e, "Regression", s.nRegression, LenientInt);
    }
  }
  // Reports the full record size, 2256, and not the dwSize the caller set.
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(sizeof(IntelliTrackSceneInfo));
  // Both sizes matter here: r has its own from FreshTrackScene, and the caller's buffer must have
  // its dwSize set before the call.
  SizedCopyIntelliTrackScene(&r, lpOutBuffer);
  return 1;
}

int VideoAnalyse_IntelliTrackScene_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                          uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(IntelliTrackSceneInfo)) return 0;
  IntelliTrackSceneInfo r;
  // The copy on the next line needs a size in its destination too, so r cannot be left
  // uninitialised or merely zeroed.
  FreshTrackScene(r);
  SizedCopyIntelliTrackScene(lpInBuffer, &r);
  Json::Value root(Json::objectValue);
  // Exactly 1 counts as enabled, so a 2 is written as false. RainBrush, by contrast, takes any
  // nonzero value as true. The position limit below follows the rule used here.
  root["Enable"] = r.bEnable == 1;
  root["Type"] = r.nType;
  root["MaxZoom"] = r.dMaxZoom;
  root["CameraHeight"] = r.dCameraHeight;
  root["IdleDelay"] = r.nIdleDelay;
  // Mode 0 and values outside the table add no key. The range test also protects the table index.
  if (r.emTrackMode >= 1 && r.emTrackMode <= 3) root["TrackMode"] = kTrackModes[r.emTrackMode];
  PutText(root["Category"], r.szCategory);
  root["SingleScene"]["AlarmDelay"] = r.stuSingleScene.nAlarmDelay;
  root["SingleScene"]["PresetID"] = r.stuSingleScene.nPresetID;
  Json::Value& multi = root["MultiScene"];
  multi["AlarmDelay"] = r.stuMultiScene.nAlarmDelay;
  if (r.stuMultiScene.emPriorMode == 1 || r.stuMultiScene.emPriorMode == 2)
    multi["PriorMode"] = kPriorModes[r.stuMultiScene.emPriorMode];
  // Counts past the ten entries the record holds write ten.
  if (r.stuMultiScene.nTourPathNum >= 0) {
    // Creates the array even for a count of 0, so the JSON then holds an empty list. A negative
    // count leaves the key out altogether.
    multi["TourPath"] = Json::Value(Json::arrayValue);
    uint32_t n = ClampCount(r.stuMultiScene.nTourPathNum, 10);
    for (uint32_t i = 0; i < n; ++i) {
      multi["TourPath"][i]["PresetID"] = r.stuMultiScene.stuTourPath[i].nPresetID;
      multi["TourPath"][i]["Duration"] = r.stuMultiScene.stuTourPath[i].nDuration;
    }
  }
  root["FullScene"]["PresetID"] = r.stuFullScene.nPresetID;
  root["FullScene"]["AlarmDelay"] = r.stuFullScene.nAlarmDelay;
  root["FullScene"]["Duration"] = r.stuFullScene.nDuration;
  if (r.nSceneNum >= 0) {
    root["Scene"] = Json::Value(Json::arrayValue);
    // The count comes from the caller, so it is cut to the ten scenes the record holds: 15 writes
    // ten.
    uint32_t n = ClampCount(r.nSceneNum, 10);
    for (uint32_t i = 0; i < n; ++i) {
      const TrackSceneInfo& s = r.stuScenes[i];
      Json::Value& e = root["Scene"][i];
      // Index 0 is the empty name and is not written; a 4 is written as "EastToWest".
      if (s.emDirection >= 1 && s.emDirection <= 8) e["Direction"] = kTrackDirections[s.emDirection];
      e["PresetID"] = s.nPresetID;
      PutText(e["Name"], s.szName);
      e["Duration"] = s.nDuration;
      e["MaxZoom"] = s.dMaxZoom;
      // A reference into e. It stays valid while further members are added to e, because jsoncpp
      // keeps object members in a map.
      Json::Value& limit = e["PositionLimit"];
      limit["Enable"] = s.stuPositionLimit.bEnable == 1;
      limit["Type"] = s.stuPositionLimit.nType;
      limit["Top"] = s.stuPositionLimit.nTop;
      limit["Bottom"] = s.stuPositionLimit.nBottom;
      limit["Left"] = s.stuPositionLimit.nLeft;
      limit["Right"] = s.stuPositionLimit.nRight;
      e["Regression"] = s.nRegression;
    }
  }
  return WriteOut(root, szOutBuffer, dwOutBufferSize);
}

// ---- "ParkingSpaceLightState" ----
int VideoAnalyse_ParkingSpaceLightState_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                              int*) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(ParkingSpaceLightStateInfo)) return 0;
  // Clears just the 76 bytes of the record; bytes beyond it in a larger buffer stay as they were.
  std::memset(lpOutBuffer, 0, sizeof(ParkingSpaceLightStateInfo));
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& t = tamblix::JsonParams(root, "table");
  if (t.isNull()) return 0;
  ParkingSpaceLightStateInfo info{};
  ParseLightState(JsonMember(t, "SpaceFree"), info.bySpaceFree);
  ParseLightState(JsonMember(t, "SpaceFull"), info.bySpaceFull);
  ParseLightState(JsonMember(t, "SpaceOverLine"), info.bySpaceOverLine);
  ParseLightState(JsonMember(t, "SpaceOrder"), info.bySpaceOrder);
  const Json::Value& ports = JsonMember(JsonMember(t, "NetworkException"), "NetPortAbort");
  // At most four ports are kept. An entry that is not an object is still counted, and its colours
  // stay zero.
  info.nNetPortAbortNum = static_cast<int32_t>(ClampCount(ElementCount(ports), 4));
  for (int32_t i = 0; i < info.nNetPortAbortNum; ++i) ParseLightState(JsonItem(ports, i), info.byNetPortAbort[i]);
  ParseLightState(JsonMember(t, "SpaceSpecial"), info.bySpaceSpecial);
  std::memcpy(lpOutBuffer, &info, sizeof info);
  return 1;
}

int VideoAnalyse_ParkingSpaceLightState_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                               uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(ParkingSpaceLightStateInfo)) return 0;
  ParkingSpaceLightStateInfo info;
  std::memcpy(&info, lpInBuffer, sizeof info);
  // The caller's count is clamped in place, as callers of this record expect.
  if (info.nNetPortAbortNum > 4) {
    info.nNetPortAbortNum = 4;
    // Writes through a pointer declared const, so the input must lie in writable memory when its
    // count is above 4. A count of 6 becomes 4 in the caller's record as well as in the local
    // copy; smaller counts leave the input alone.
    std::memcpy(
        static_cast<char*>(const_cast<void*>(lpInBuffer)) + offsetof(ParkingSpaceLightStateInfo, nNetPortAbortNum),
        &info.nNetPortAbortNum, sizeof info.nNetPortAbortNum);
  }
  Json::Value root(Json::objectValue);
  WriteLightState(root["SpaceFree"], info.bySpaceFree);
  WriteLightState(root["SpaceFull"], info.bySpaceFull);
  WriteLightState(root["SpaceOverLine"], info.bySpaceOverLine);
  WriteLightState(root["SpaceOrder"], info.bySpaceOrder);
  WriteLightState(root["SpaceSpecial"], info.bySpaceSpecial);
  // With no ports the loop does not run, and "NetworkException" does not appear in the JSON at
  // all.
  uint32_t ports = ClampCount(info.nNetPortAbortNum, 4);
  for (uint32_t i = 0; i < ports; ++i)
    WriteLightState(root["NetworkException"]["NetPortAbort"][i], info.byNetPortAbort[i]);
  return WriteOut(root, szOutBuffer, dwOutBufferSize);
}

// ---- "netApp.getRemoteDeviceStatus" ----
int VideoAnalyse_netApp_getRemoteDeviceStatus_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                                    int*) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(RemoteDeviceStatusInfo)) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& result = JsonMember(root, "result");
  // Three answers are told apart: no result, or a true result without a status list, gives success
  // with an empty record, while a false result is a failure.
  if (result.isNull()) return 1;
  if (!LenientTruth(result)) return 0;
  const Json::Value& status = JsonMember(JsonMember(root, "params"), "status");
  if (!Present(status)) return 1;
  auto* info = static_cast<RemoteDeviceStatusInfo*>(lpOutBuffer);
  // The record holds 256 entries: later ones are not read, and the count says
  // how many were.
  const int32_t count = static_cast<int32_t>(ClampCount(ElementCount(status), 256));
  // Stored before the entries are read. When an entry makes the function return 0, the record
  // already holds the full count and the devices read so far, so its contents count only after a
  // return of 1.
  std::memcpy(reinterpret_cast<char*>(info) + offsetof(RemoteDeviceStatusInfo, nCount), &count, sizeof count);
  for (int32_t i = 0; i < count; ++i) {
    const Json::Value& e = JsonItem(status, i);
    RemoteDeviceStateInfo& d = info->stuDevices[i];
    const Json::Value& online = JsonMember(e, "Online");
    // An entry without "Online" fails the entire reply and is not skipped; a missing "Device" does
    // the same.
    if (online.isNull()) return 0;
    d.bOnline = LenientTruth(online) ? 1 : 0;
    const Json::Value& device = JsonMember(e, "Device");
    if (device.isNull()) return 0;
    std::string text = LenientText(device);
    std::memset(d.szDevice, 0, sizeof d.szDevice);
    // Copies at most 31 characters, so the zeroed last byte ends the text: a 40-character name
    // keeps its first 31.
    std::memcpy(d.szDevice, text.data(), text.size() < sizeof d.szDevice ? text.size() : sizeof d.szDevice - 1);
  }
  return 1;
}

// ---- "devVideoAnalyse.factory.getCollect" ----
int VideoAnalyse_devVideoAnalyse_factory_getCollect_Parse(const char* szInBuffer, void* lpOutBuffer,
                                                          uint32_t dwOutBufferSize, int*) {
  // The output is a single int32_t, hence the minimum of 4 bytes.
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < 4) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  int32_t value = 0;
  const Json::Value& result = JsonMember(root, "result");
  if (tamblix::IsInteger(result)) value = LenientInt(result);
  const Json::Value& channels = JsonMember(JsonMember(root, "params"), "channels");
  // Takes precedence over the number in "result": a result of 4 with 8 channels gives 8. With
  // neither present the value stays 0 and the call still succeeds.
  if (Present(channels)) value = LenientInt(channels);
  std::memcpy(lpOutBuffer, &value, sizeof value);
  return 1;
}

// ---- "VideoAnalyseWhole" ----
int VideoAnalyse_VideoAnalyseWhole_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                         int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < 4) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  // The result is tested only once the text has parsed; a missing or false result is a failure,
  // and the buffer stays zeroed.
  if (!tamblix::JsonParseText(szInBuffer, root) || !LenientTruth(JsonMember(root, "result"))) return 0;
  int32_t value = 0;
  const Json::Value& type = JsonMember(tamblix::JsonParams(root, "table"), "VideoChannelType");
  if (Present(type)) {
    int i = IndexOfNoCase(LenientText(type), kChannelTypes);
    // An unknown name is stored as 0, the same as "Digital" and the same as a missing key, so the
    // caller cannot tell these cases apart. "both" in any case gives 2.
    value = i < 0 ? 0 : i;
  }
  if (pRetLen != nullptr) *pRetLen = 4;
  std::memcpy(lpOutBuffer, &value, sizeof value);
  return 1;
}

int VideoAnalyse_VideoAnalyseWhole_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                          uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < 4) return 0;
  int32_t value;
  std::memcpy(&value, lpInBuffer, sizeof value);
  Json::Value root;
  // The range test guards the table index. For other values no member is added, and root stays a
  // JSON null, since it was not created as an object.
  if (value >= 0 && value <= 2) root["VideoChannelType"] = kChannelTypes[value];
  return WriteOut(root, szOutBuffer, dwOutBufferSize);
}

namespace {
// Each entry gives the name, the Parse and the Packet. A null Packet marks names that can be read
// here but not written, so code using the table has to test for it. Two names may share a
// function, as the channel count does.
const tamblix::ConverterEntry kEntries[] = {
    {"RainBrush", VideoAnalyse_RainBrush_Parse, VideoAnalyse_RainBrush_Packet},
    {"General", VideoAnalyse_General_Parse, VideoAnalyse_General_Packet},
    {"IntelliTrackScene", VideoAnalyse_IntelliTrackScene_Parse, VideoAnalyse_IntelliTrackScene_Packet},
    {"ParkingSpaceLightState", VideoAnalyse_ParkingSpaceLightState_Parse, VideoAnalyse_ParkingSpaceLightState_Packet},
    {"netApp.getRemoteDeviceStatus", VideoAnalyse_netApp_getRemoteDeviceStatus_Parse, nullptr},
    {"devVideoAnalyse.factory.getCollect", VideoAnalyse_devVideoAnalyse_factory_getCollect_Parse, nullptr},
    // The same channel count, asked for under the intelligence service's name.
    {"intelli.getVideoAnalyseDeviceChannels", VideoAnalyse_devVideoAnalyse_factory_getCollect_Parse, nullptr},
    {"VideoAnalyseWhole", VideoAnalyse_VideoAnalyseWhole_Parse, VideoAnalyse_VideoAnalyseWhole_Packet},
};
// Constructed during static initialisation with the table above; no function in this file calls
// it. A new converter needs its line in kEntries to be handed over here.
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
