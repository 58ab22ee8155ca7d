// Calibration areas and "VideoAnalyseCalibrate": reference lines, areas and
// measuring staffs per scene and PTZ preset.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {
namespace {

// Converts calibration settings between JSON text and fixed-size records, in both directions. The
// parse handler finds the table, writes the entry count into the caller's list header and fills
// the caller's entry array, with areas passing through ParseCalibrateAreas to ReadArea, ReadStaff
// and ReadLine. The packet handler walks the same records the other way through
// PackCalibrateAreas. List lengths are clamped to the records' capacities, and the string tables
// serve both directions, so reading and writing share one numbering.
const char* const kStaffTypes[] = {"", "Horizontal", "Vertical", "Any", "Cross"};
// Slot 0 is a blank placeholder, so names count from 1 and the position is the code kept in
// emType: "Vertical" is 3 here but 2 in kStaffTypes. PackCalibrateAreas checks for 1 to 4 before
// indexing, so a new name goes at the end and widens that check.
const char* const kAreaTypes[] = {"", "Groud", "Horizontal", "Vertical", "Any"};
const char* const kMethods[] = {"", "Scene", "Lane", "Plate", "Stereo"};

// Every non-null element takes a slot; its coordinates only when it has two.
void ReadLine(const Json::Value& list, PointInfo* points, int32_t* count) {
  *count = 0;
  // The cap limits elements looked at, while points are stored at *count, so nulls leave no gap.
  // [[1,2],null,[3]] gives a count of 2, and the second slot keeps its old coordinates.
  uint32_t n = ClampCount(ElementCount(list), kMaxLinePoints);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(list, i);
    if (e.isNull()) continue;
    PointInfo& p = points[*count];
    if (ElementCount(e) >= 2) {
      p.x = LenientInt(JsonItem(e, 0));
      p.y = LenientInt(JsonItem(e, 1));
    }
    ++*count;
  }
}

// With fewer than two elements p stays untouched; elements after the second are ignored.
bool ReadPair(const Json::Value& v, PointInfo& p) {
  if (ElementCount(v) < 2) return false;
  p.x = LenientInt(JsonItem(v, 0));
  p.y = LenientInt(JsonItem(v, 1));
  return true;
}

// Writes just the members it finds. ParseCalibrateAreas hands in a zeroed slot, so gaps read as
// zero there; ReadGlobalStaffs does not clear, so its slots keep their earlier values.
void ReadStaff(const Json::Value& e, CalibrateStaffInfo& staff, bool withType) {
  ReadPair(JsonMember(e, "Start"), staff.stuStartPoint);
  ReadPair(JsonMember(e, "End"), staff.stuEndPoint);
  const Json::Value& length = JsonMember(e, "Length");
  if (Present(length)) staff.fLength = tamblix::LenientFloat(length);
  const Json::Value& type = JsonMember(e, "Type");
  if (withType && Present(type)) {
    int i = IndexOfNoCase(LenientText(type), kStaffTypes);
    // An unmatched name leaves emType as it was instead of storing a negative index.
    if (i >= 0) staff.emType = i;
  }
}

void ReadArea(const Json::Value& e, CalibrateAreaInfo& area) {
  const Json::Value& line = JsonMember(e, "Line");
  if (Present(line)) ReadLine(line, area.stuLine, &area.nLinePoint);
  const Json::Value& length = JsonMember(e, "Length");
  if (Present(length)) area.fLength = tamblix::LenientFloat(length);
  const Json::Value& method = JsonMember(e, "Method");
  if (Present(method)) area.emMethod = EnumIndexFromJson(method, kMethods, true);
  const Json::Value& points = JsonMember(e, "Area");
  if (Present(points)) ReadLine(points, area.stuArea, &area.nAreaPoint);
  const Json::Value& staffs = JsonMember(e, "Staffs");
  if (Present(staffs)) {
    area.nStaffNum = static_cast<int32_t>(ClampCount(ElementCount(staffs), kMaxStaffs));
    for (int32_t j = 0; j < area.nStaffNum; ++j) {
      const Json::Value& s = JsonItem(staffs, j);
      // A null staff still counts in nStaffNum and keeps its position j, unlike in
      // ReadGlobalStaffs, which closes the gap.
      if (!s.isNull()) ReadStaff(s, area.stuStaffs[j], true);
    }
  }
  const Json::Value& type = JsonMember(e, "Type");
  if (Present(type)) {
    int i = IndexOfNoCase(LenientText(type), kAreaTypes);
    if (i >= 0) area.emType = i;
  }
}

// Pan, tilt and zoom travel as fractions of their range.
int32_t PanFromReal(double p) {
  if (p >= 0 && p <= 1) return static_cast<int32_t>(p * 1800 + 0.5);
  // Negative fractions land in the upper half of the turn: -0.5 gives 2700, while 0.5 gives 900
  // above. Both 1 and -1 end at 1800.
  if (p >= -1 && p < 0) return static_cast<int32_t>(p * 1800 + 3600);
  return 0;
}
int32_t TiltFromReal(double t) {
  if (t < -1 || t > 1) return 0;
  // The sign flips, so 0.5 becomes -900. The cast drops fractions, hence half a unit is added away
  // from zero on either side.
  double m = t * -1800;
  return static_cast<int32_t>(m >= 0 ? m + 0.5 : m - 0.5);
}
// 0.5 gives 64; a value outside 0 to 1 gives 0.
int32_t ZoomFromReal(double z) { return z >= 0 && z <= 1 ? static_cast<int32_t>(z * 128 + 0.5) : 0; }

Json::Value PanToJson(int32_t pan) {
  if (pan >= 0 && pan <= 1799) return pan / 1800.0;
  // Undoes the upper half: 2700 becomes -0.5. 1800 belongs to this branch and is written as -1,
  // even if it was read from 1.
  if (pan >= 1800 && pan <= 3600) return (pan - 3600) / 1800.0;
  return 0;
}
Json::Value TiltToJson(int32_t tilt) { return tilt >= -1800 && tilt <= 1800 ? Json::Value(tilt / -1800.0) : 0; }
Json::Value ZoomToJson(int32_t zoom) { return zoom >= 1 && zoom <= 128 ? Json::Value(zoom / 128.0) : 0; }

}  // namespace

// The field may be full with no terminator, so the scan stops at size, and the std::string copy
// supplies the terminator that SetJsonString needs.
void PutTextN(Json::Value& target, const char* field, size_t size) {
  size_t n = 0;
  while (n < size && field[n] != '\0') ++n;
  std::string text(field, n);
  SetJsonString(target, text.c_str(), true);
}

// The result points at a value reached through root, so root must outlive it and stay unchanged.
// Null stands for unreadable text, a false "result" or no table alike.
const Json::Value* ReplyTable(const char* text, Json::Value& root) {
  if (!JsonParseText(text, root)) return nullptr;
  const Json::Value& result = JsonMember(root, "result");
  if (Present(result) && !LenientTruth(result)) return nullptr;
  const Json::Value& table = JsonParams(root, "table");
  return table.isNull() ? nullptr : &table;
}

int CopyOutText(const Json::Value& root, char* out, uint32_t size) {
  std::string text = JsonWriteCompact(root);
  if (size == 0 || text.size() > size) return 0;
  // n is at most size - 1, which keeps the terminator inside out.
  const size_t n = text.size() < size ? text.size() : size - 1;
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return 1;
}

void GetTextN(const Json::Value& value, char* field, size_t size) {
  GetJsonString(value, field, static_cast<int>(size), true);
}

void ParseCalibrateAreas(const Json::Value& list, CalibrateAreaInfo* areas, int maxAreas, int* count) {
  // Refused arguments return before *count is reset, so the caller's count survives.
  if (areas == nullptr || count == nullptr || maxAreas <= 0 || !list.isArray()) return;
  *count = 0;
  uint32_t n = ClampCount(list.size(), static_cast<uint32_t>(maxAreas));
  for (uint32_t i = 0; i < n; ++i) {
    // Counted before the null check, so a null element yields a zeroed area and later areas keep
    // their index.
    ++*count;
    // A slot never keeps what a previous reading left in it.
    std::memset(&areas[i], 0, sizeof areas[i]);
    const Json::Value& e = list[i];
    if (!e.isNull()) ReadArea(e, areas[i]);
  }
}

void PackCalibrateAreas(Json::Value& target, const CalibrateAreaInfo* areas, int count, int keyIndex) {
  // With nothing to pack, target gets no key at all.
  if (areas == nullptr || count <= 0) return;
  char name[64];
  // Index 0 gives the bare name, 2 gives "CalibrateArea2".
  if (keyIndex == 0)
    std::snprintf(name, sizeof name, "CalibrateArea");
  else
    std::snprintf(name, sizeof name, "CalibrateArea%d", keyIndex);
  Json::Value& list = AsArray(AsObject(target)[name]);
  uint32_t n = ClampCount(count, kMaxCalibrateAreas);
  for (uint32_t i = 0; i < n; ++i) {
    const CalibrateAreaInfo& a = areas[i];
    Json::Value& e = list[i];
    uint32_t lines = ClampCount(a.nLinePoint, kMaxLinePoints);
    for (uint32_t j = 0; j < lines; ++j) e["Line"][j] = Pair(a.stuLine[j]);
    e["Length"] = static_cast<double>(a.fLength);
    e["Method"] = EnumTextFromIndex(a.emMethod, kMethods, false);
    // "Area" is created even when it has no points; "Line" and "Staffs" appear only once an
    // element is written.
    e["Area"] = Json::Value(Json::arrayValue);
    uint32_t points = ClampCount(a.nAreaPoint, kMaxLinePoints);
    for (uint32_t j = 0; j < points; ++j) e["Area"][j] = Pair(a.stuArea[j]);
    uint32_t staffs = ClampCount(a.nStaffNum, kMaxStaffs);
    for (uint32_t j = 0; j < staffs; ++j) {
      const CalibrateStaffInfo& s = a.stuStaffs[j];
      Json::Value& se = e["Staffs"][j];
      se["Start"] = Pair(s.stuStartPoint);
      se["End"] = Pair(s.stuEndPoint);
      se["Length"] = static_cast<double>(s.fLength);
      // The range check guards the table index; code 0 simply omits "Type".
      if (s.emType >= 1 && s.emType <= 4) se["Type"] = kStaffTypes[s.emType];
    }
    if (a.emType >= 1 && a.emType <= 4) e["Type"] = kAreaTypes[a.emType];
  }
}

// Staffs of the global record: the same element reader, without the type.
void ReadGlobalStaffs(const Json::Value& staffs, CalibrateStaffInfo* slots, int32_t* count) {
  *count = 0;
  uint32_t n = ClampCount(ElementCount(staffs), kMaxStaffs);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = JsonItem(staffs, i);
    if (e.isNull()) continue;
    // Slots are filled at *count, so nulls are skipped and the rest stay contiguous.
    ReadStaff(e, slots[*count], false);
    ++*count;
  }
}

void WriteGlobalStaffs(Json::Value& scene, const CalibrateStaffInfo* slots, int32_t count) {
  uint32_t n = ClampCount(count, kMaxStaffs);
  for (uint32_t i = 0; i < n; ++i) {
    Json::Value& se = scene["Staffs"][i];
    se["Start"] = Pair(slots[i].stuStartPoint);
    se["End"] = Pair(slots[i].stuEndPoint);
    se["Length"] = static_cast<double>(slots[i].fLength);
  }
}

}  // namespace analysesetup
}  // namespace tamblix

using namespace tamblix::analysesetup;

int VideoAnalyse_VideoAnalyseCalibrate_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                             int* /*pRetLen*/) {
  // The output buffer is also input: pEntries and nMaxEntries must be set by the caller before the
  // call.
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(AnalyseCalibrateListInfo)) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  if (!table.isArray()) return 0;
  if (table.size() == 0) return 1;
  AnalyseCalibrateListInfo list;
  // Copying the header to a local and back avoids relying on the alignment of lpOutBuffer.
  std::memcpy(&list, lpOutBuffer, sizeof list);
  // Capacity 4 and a table of 6 give 4 entries; the surplus is dropped without an error.
  uint32_t g = list.nMaxEntries < table.size() ? list.nMaxEntries : table.size();
  list.nEntryNum = static_cast<int32_t>(g);
  std::memcpy(lpOutBuffer, &list, sizeof list);
  for (uint32_t i = 0; i < g; ++i) {
    const Json::Value& e = table[i];
    // Checked per element, so a zero capacity succeeds with a null pEntries. A failure here leaves
    // the header count and earlier entries already written.
    if (e.isArray() || list.pEntries == nullptr) return 0;
    AnalyseCalibrateInfo& entry = list.pEntries[i];
    tamblix::ReadIfPresent(e, "SceneID", entry.nSceneID, tamblix::LenientInt);
    tamblix::ReadIfPresent(e, "PtzPresetID", entry.nPtzPresetID, tamblix::LenientInt);
    const Json::Value& areas = tamblix::JsonMember(e, "CalibrateArea");
    if (tamblix::Present(areas)) {
      entry.bCalibrateAreaPresent = 1;
      if (areas.isArray() && areas.size() > 0) {
        int count = entry.nCalibrateAreaNum;
        ParseCalibrateAreas(areas, entry.stuCalibrateArea, kMaxCalibrateAreas, &count);
        entry.nCalibrateAreaNum = count;
      }
    } else {
      entry.bCalibrateAreaPresent = 0;
      entry.nCalibrateAreaNum = 0;
    }
    const Json::Value& position = tamblix::JsonMember(e, "Position");
    // [0.5, 0.5, 0.5] is stored as pan 900, tilt -900 and zoom 64; without such an array the three
    // fields stay as they were.
    if (tamblix::IsArrayOf(position, 3)) {
      entry.nPan = PanFromReal(tamblix::LenientDouble(position[0]));
      entry.nTilt = TiltFromReal(tamblix::LenientDouble(position[1]));
      entry.nZoom = ZoomFromReal(tamblix::LenientDouble(position[2]));
    }
  }
  return 1;
}

int VideoAnalyse_VideoAnalyseCalibrate_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                              uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(AnalyseCalibrateListInfo)) return 0;
  AnalyseCalibrateListInfo list;
  std::memcpy(&list, lpInBuffer, sizeof list);
  if (list.nEntryNum != 0 && list.pEntries == nullptr) return 0;
  Json::Value root;
  // A caller may set the count alone; a capacity, where set, bounds it.
  const uint32_t entries = tamblix::ClampCount(list.nEntryNum, list.nMaxEntries != 0 ? list.nMaxEntries : UINT32_MAX);
  for (uint32_t i = 0; i < entries; ++i) {
    const AnalyseCalibrateInfo& entry = list.pEntries[i];
    // The first root[i] turns the null root into an array.
    Json::Value& e = root[i];
    e["SceneID"] = entry.nSceneID;
    e["PtzPresetID"] = entry.nPtzPresetID;
    PackCalibrateAreas(e, entry.stuCalibrateArea, entry.nCalibrateAreaNum, 0);
    Json::Value& position = e["Position"];
    position.append(PanToJson(entry.nPan));
    position.append(TiltToJson(entry.nTilt));
    position.append(ZoomToJson(entry.nZoom));
  }
  std::string text = tamblix::JsonWriteCompact(root);
  // Equality fails too, because the terminator needs a byte: 99 characters need a buffer of 100.
  if (text.size() >= dwOutBufferSize) return 0;
  std::memcpy(szOutBuffer, text.c_str(), text.size() + 1);
  return 1;
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"VideoAnalyseCalibrate", VideoAnalyse_VideoAnalyseCalibrate_Parse, VideoAnalyse_VideoAnalyseCalibrate_Packet},
};
// The registrar's constructor runs during static initialisation; kEntries stands above it in the
// same file and is ready by then.
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
