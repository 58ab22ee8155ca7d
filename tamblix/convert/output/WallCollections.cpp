// "MonitorWallCollection" (saved wall layouts in the caller's arrays) and
// "MonitorWallCollectionMap" (collection names to their video and
// additional parts).
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/output/OutputRecords.h"
#include "protocol/EnumText.h"
#include "protocol/SplitStreamNames.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Item;
using frame::Size;

namespace {

// Converts saved wall layouts, and maps from collection names to their parts, between JSON text
// and C records. A layout is a tree of headers, entries, blocks and windows held in arrays that
// the caller allocates, so the pointers and nMax counts must be set before parsing, which then
// reports through the nRet counts. Packing walks the same tree but takes the nMax counts as the
// number of items to write. The maps need no such preparation, because their records hold fixed
// arrays with a count.
const char* const kCollectionType[] = {"", "Video", "Additional"};

// A value that is not a string leaves the field as it was in the caller's record.
void StreamFrom(const Json::Value& v, int32_t& field) {
  if (v.isString()) StreamTypeFromName(v.asCString(), &field);
}

void FillWindow(const Json::Value& w, tagCFG_SCENE_WINDOW_INFO& x) {
  x.bEnable = AsInt(JsonMember(w, "Enable"));
  x.nWindowID = AsInt(JsonMember(w, "WindowID"));
  rec::GetText(JsonMember(w, "ControlID"), x.szControlID);
  const Json::Value& pos = JsonMember(w, "FreePosition");
  ParseRect(JsonMember(pos, "Rect"), x.nRect);
  x.bDirectable = AsInt(JsonMember(pos, "Directable"));
  x.nZorder = AsInt(JsonMember(pos, "Zorder"));
  const Json::Value& src = JsonMember(w, "Source");
  tagCFG_SCENE_SOURCE_INFO& s = x.stuSource;
  s.bEnable = AsInt(JsonMember(src, "Enable"));
  rec::GetText(JsonMember(src, "Device"), s.szDevice);
  rec::GetText(JsonMember(src, "ControlID"), s.szControlID);
  s.nVideoChannel = AsInt(JsonMember(src, "VideoChannel"));
  s.nAudioChannel = AsInt(JsonMember(src, "AudioChannel"));
  StreamFrom(JsonMember(src, "VideoStream"), s.nVideoStream);
  StreamFrom(JsonMember(src, "AudioStream"), s.nAudioStream);
  // Present when the member exists, a null one included.
  const Json::Value& info = JsonMember(src, "DeviceInfo");
  // Remembers whether the member was there, which decides on packing whether "DeviceInfo" is
  // written. The test uses isMember because a null from JsonMember would not tell a missing member
  // from a null one.
  s.abDeviceInfo = src.isObject() && src.isMember("DeviceInfo") ? 1 : 0;
  if (s.abDeviceInfo) ParseRemoteDeviceInfo(info, &s.stuDeviceInfo);
}

void FillEntry(const Json::Value& v, const std::string& name, tagCFG_MONITORWALLCOLLECTION_ENTRY& e) {
  // The entry's name is its key in the JSON object, not a member of the value, so it is passed in
  // separately.
  Utf8ToAnsiBuffer(name, e.szName, sizeof e.szName);
  rec::GetText(JsonMember(v, "ControlID"), e.szControlID);
  const int type = frame::IndexOfText(frame::AsText(JsonMember(v, "Type")), kCollectionType, 3, false);
  // A type outside the table has a negative index and is stored as 0.
  e.emType = type < 0 ? 0 : type;
  const Json::Value& blocks = JsonMember(v, "Blocks");
  const Json::Value::Members names = blocks.isObject() ? blocks.getMemberNames() : Json::Value::Members();
  // A negative capacity is treated as 0 so that the count cannot go below zero. Five blocks with
  // nMaxBlocks 3 give 3, and with nMaxBlocks -1 give 0.
  e.nRetBlocks = static_cast<int32_t>(std::min<int64_t>(names.size(), std::max(e.nMaxBlocks, 0)));
  for (int32_t j = 0; j < e.nRetBlocks; ++j) {
    const Json::Value& scene = JsonMember(blocks[names[j]], "CompositeScene");
    // A block without a scene is skipped but still counted, and its slot is left untouched, so
    // slot j always belongs to the name at j. With no block array, only the count is reported.
    if (scene.isNull() || e.pstuBlocks == nullptr) continue;
    tagCFG_COMPOSITE_SCENE_INFO& c = e.pstuBlocks[j];
    Utf8ToAnsiBuffer(names[j], c.szName, sizeof c.szName);
    rec::GetText(JsonMember(scene, "ControlID"), c.szControlID);
    // Mode 1 is put in place before the lookup, which receives a pointer to it, so the field does
    // not enter with the caller's old value.
    c.nSplitMode = 1;
    SplitModeFromName(frame::AsText(JsonMember(scene, "Mode")).c_str(), &c.nSplitMode);
    const Json::Value& windows = JsonMember(scene, "Windows");
    c.nRetWindows = static_cast<int32_t>(std::min<int64_t>(Size(windows), std::max(c.nMaxWindows, 0)));
    // Windows land in the scene's own array; without one they are counted only.
    if (c.pstuWindows != nullptr)
      for (int32_t w = 0; w < c.nRetWindows; ++w) FillWindow(Item(windows, w), c.pstuWindows[w]);
  }
  ParseMonitorWallElement(JsonMember(v, "MonitorWall"), &e.stuMonitorWall);
}

// Makes one entry from each member of the JSON object. JsonCpp returns member names sorted by key,
// so entries follow that order and not the order in the text; when the capacity is too small, the
// last names in that order are dropped.
void FillHeader(const Json::Value& v, tagCFG_MONITORWALLCOLLECTION_INFO& h) {
  // Without an entry array nothing is touched, not even nRetEntries.
  if (h.pstuEntries == nullptr || h.nMaxEntries < 1) return;
  const Json::Value::Members names = v.isObject() ? v.getMemberNames() : Json::Value::Members();
  h.nRetEntries = static_cast<int32_t>(std::min<int64_t>(names.size(), h.nMaxEntries));
  for (int32_t i = 0; i < h.nRetEntries; ++i) FillEntry(v[names[i]], names[i], h.pstuEntries[i]);
}

void WriteScene(const tagCFG_COMPOSITE_SCENE_INFO& c, Json::Value& scene) {
  rec::SetText(scene["ControlID"], c.szControlID);
  std::string mode;
  SplitModeToName(c.nSplitMode, mode);
  scene["Mode"] = mode;
  // With no window array the scene gets no "Windows" member at all.
  if (c.pstuWindows == nullptr) return;
  // nMaxWindows is the number of windows written and nRetWindows is not read, so the caller must
  // set it to the number of valid elements.
  for (int32_t w = 0; w < c.nMaxWindows; ++w) {
    const tagCFG_SCENE_WINDOW_INFO& x = c.pstuWindows[w];
    Json::Value& win = scene["Windows"][w];
    win["Enable"] = x.bEnable != 0;
    win["WindowID"] = x.nWindowID;
    rec::SetText(win["ControlID"], x.szControlID);
    win["FreePosition"]["Directable"] = x.bDirectable != 0;
    win["FreePosition"]["Zorder"] = x.nZorder;
    PackRect(win["FreePosition"]["Rect"], x.nRect);
    // A disabled window keeps its identifiers and position but is written without "Source".
    if (x.bEnable == 0) continue;
    const tagCFG_SCENE_SOURCE_INFO& s = x.stuSource;
    Json::Value& src = win["Source"];
    src["Enable"] = s.bEnable != 0;
    rec::SetText(src["Device"], s.szDevice);
    rec::SetText(src["ControlID"], s.szControlID);
    src["VideoChannel"] = s.nVideoChannel;
    src["VideoStream"] = StreamTypeName(s.nVideoStream);
    src["AudioChannel"] = s.nAudioChannel;
    src["AudioStream"] = StreamTypeName(s.nAudioStream);
    if (s.abDeviceInfo) PackRemoteDeviceInfo(&s.stuDeviceInfo, src["DeviceInfo"]);
  }
}

void WriteHeader(const tagCFG_MONITORWALLCOLLECTION_INFO& h, Json::Value& v) {
  // The element for such a header already exists in the output array and stays null, so later
  // headers keep their index.
  if (h.pstuEntries == nullptr || h.nMaxEntries < 1) return;
  for (int32_t i = 0; i < h.nMaxEntries; ++i) {
    const tagCFG_MONITORWALLCOLLECTION_ENTRY& e = h.pstuEntries[i];
    // Entries are keyed by name, so two with the same name write into one object and the later
    // values win.
    Json::Value& c = v[frame::FieldUtf8(e.szName)];
    rec::SetText(c["ControlID"], e.szControlID);
    c["Type"] = EnumTextFromIndex(e.emType, kCollectionType, kCollectionType + 3, true);
    PackMonitorWallElement(&e.stuMonitorWall, c["MonitorWall"]);
    // Taking the reference creates the "Blocks" member, so it appears as null when there are no
    // blocks to write.
    Json::Value& blocks = c["Blocks"];
    if (e.pstuBlocks != nullptr)
      for (int32_t j = 0; j < e.nMaxBlocks; ++j)
        WriteScene(e.pstuBlocks[j], blocks[frame::FieldUtf8(e.pstuBlocks[j].szName)]["CompositeScene"]);
  }
}

// ---- map ----

void FillMap(const Json::Value& v, tagCFG_COLLECTION_MAP& m) {
  const Json::Value::Members names = v.isObject() ? v.getMemberNames() : Json::Value::Members();
  // At most 32 names fit in a map. A value that is not an object has no names and gives a count of
  // 0.
  m.nEntryNum = static_cast<int32_t>(std::min<size_t>(names.size(), 32));
  for (int32_t e = 0; e < m.nEntryNum; ++e) {
    tagCFG_COLLECTION_MAP_ENTRY& x = m.stuEntries[e];
    const Json::Value& item = v[names[e]];
    Utf8ToAnsiBuffer(names[e], x.szName, sizeof x.szName);
    rec::GetText(JsonMember(item, "VideoName"), x.szVideoName);
    rec::GetText(JsonMember(item, "AdditionalName"), x.szAdditionalName);
    rec::GetText(JsonMember(item, "ControlID"), x.szControlID);
  }
}

void WriteMap(const tagCFG_COLLECTION_MAP& m, Json::Value& v) {
  // Clamping the caller's count keeps the loop inside the 32 entries. An empty map leaves v as it
  // was passed in.
  for (uint32_t e = 0; e < ClampCount(m.nEntryNum, 32); ++e) {
    const tagCFG_COLLECTION_MAP_ENTRY& x = m.stuEntries[e];
    Json::Value& item = v[frame::FieldUtf8(x.szName)];
    rec::SetText(item["VideoName"], x.szVideoName);
    rec::SetText(item["AdditionalName"], x.szAdditionalName);
    rec::SetText(item["ControlID"], x.szControlID);
  }
}

}  // namespace

int Media_MonitorWallCollection_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_MONITORWALLCOLLECTION_INFO);
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, size, root, rec::Result::True, retLen)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  // A table that is not an array still counts as success, with no header filled.
  if (!table.isArray()) return 1;
  const uint32_t n = std::min<uint32_t>(table.size(), outSize / size);
  // The headers are filled in place, not through a cleared local copy, because they already hold
  // the caller's pointers and capacities.
  auto* headers = static_cast<tagCFG_MONITORWALLCOLLECTION_INFO*>(out);
  for (uint32_t i = 0; i < n; ++i) FillHeader(table[i], headers[i]);
  if (retLen) *retLen = static_cast<int>(n * size);
  return 1;
}

int Media_MonitorWallCollection_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  // Null input counts as no records and still produces a null document. A partial record at the
  // end is ignored.
  const uint32_t n = in != nullptr ? inSize / sizeof(tagCFG_MONITORWALLCOLLECTION_INFO) : 0;
  for (uint32_t i = 0; i < n; ++i) WriteHeader(static_cast<const tagCFG_MONITORWALLCOLLECTION_INFO*>(in)[i], root[i]);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_MonitorWallCollectionMap_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_MONITORWALLCOLLECTIONMAP_INFO>(
      in, out, outSize, retLen, [](const Json::Value& table, auto& r) {
        if (table.isNull()) return false;
        r.nMapNum = static_cast<int32_t>(std::min(Size(table), 16u));
        if (table.isObject()) {
          // An object is itself the single map, so the count taken from Size is replaced by 1.
          r.nMapNum = 1;
          FillMap(table, r.stuMaps[0]);
        } else {
          for (int32_t m = 0; m < r.nMapNum; ++m) FillMap(Item(table, m), r.stuMaps[m]);
        }
        return true;
      });
}

int Media_MonitorWallCollectionMap_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // The input must be exactly one record; a larger buffer is refused too.
  if (out == nullptr || outSize == 0 || in == nullptr || inSize != sizeof(tagCFG_MONITORWALLCOLLECTIONMAP_INFO))
    return 0;
  const auto* r = static_cast<const tagCFG_MONITORWALLCOLLECTIONMAP_INFO*>(in);
  const uint32_t count = ClampCount(r->nMapNum, 16);
  Json::Value root;
  // bArray picks the shape, not the count: one map with bArray set goes out as an array of one.
  if (r->bArray) {
    for (uint32_t m = 0; m < count; ++m) {
      // Every map gets an element, null if it has no entries, so the positions of the maps are
      // kept.
      Json::Value& v = root[m];
      v = Json::Value();
      WriteMap(r->stuMaps[m], v);
    }
  } else if (count >= 1) {
    // Without bArray only the first map is written, even when nMapNum is larger. A count of 0
    // leaves the document null.
    WriteMap(r->stuMaps[0], root);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"MonitorWallCollection", Media_MonitorWallCollection_Parse, Media_MonitorWallCollection_Packet},
    {"MonitorWallCollectionMap", Media_MonitorWallCollectionMap_Parse, Media_MonitorWallCollectionMap_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
