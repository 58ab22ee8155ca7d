// "VideoAnalyseGlobal" and "RemoteVideoAnalyseGlobal": one channel's scene,
// day and night periods, calibration, numbered groups and scene elements.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/Base64.h"
#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {
namespace {

using analyse::kAnalyseClasses;

const char* const kSwitchModes[] = {"", "ByColor", "ByBrightness", "ByPos"};
const char* const kDepths[] = {"", "Normal", "Far", "Middle", "Near"};

std::string Numbered(const char* base, int k) {
  char name[64];
  std::snprintf(name, sizeof name, "%s%d", base, k);
  return name;
}

// The main period and the numbered ones share field names.
template <typename Period>
void ReadPeriod(const Json::Value& t, Period& p) {
  const Json::Value& day = JsonMember(t, "Day");
  if (Present(day)) {
    ParseTime(JsonItem(day, 0), &p.stuDayBegin);
    ParseTime(JsonItem(day, 1), &p.stuDayEnd);
  }
  const Json::Value& night = JsonMember(t, "Night");
  if (Present(night)) {
    ParseTime(JsonItem(night, 0), &p.stuNightBegin);
    ParseTime(JsonItem(night, 1), &p.stuNightEnd);
  }
  const Json::Value& mode = JsonMember(t, "SwitchMode");
  if (Present(mode)) {
    int i = IndexOfNoCase(LenientText(mode), kSwitchModes);
    if (i > 0) p.emSwitchMode = i;
  }
  ReadIfPresent(t, "Longitude", p.nLongitude, LenientInt);
  ReadIfPresent(t, "Latitude", p.nLatitude, LenientInt);
}

template <typename Period>
void WritePeriod(Json::Value& t, const Period& p) {
  PackTime(t["Day"][0], &p.stuDayBegin);
  PackTime(t["Day"][1], &p.stuDayEnd);
  PackTime(t["Night"][0], &p.stuNightBegin);
  PackTime(t["Night"][1], &p.stuNightEnd);
  if (p.emSwitchMode >= 1 && p.emSwitchMode <= 3) t["SwitchMode"] = kSwitchModes[p.emSwitchMode];
  // Signed, as read: west and south are negative.
  t["Longitude"] = p.nLongitude;
  t["Latitude"] = p.nLatitude;
}

// Numbered members 1..min(capacity, 32); the count is how many follow each
// other from number 1, while later ones are still read into their slots.
template <typename Read>
int32_t ReadNumbered(const Json::Value& c, const char* base, uint32_t capacity, Read read) {
  int32_t count = 0;
  int32_t firstMissing = -1;
  for (uint32_t k = 1; k <= capacity && k <= static_cast<uint32_t>(kMaxNumbered); ++k) {
    const Json::Value& v = JsonMember(c, Numbered(base, static_cast<int>(k)).c_str());
    if (Present(v)) {
      ++count;
      read(v, k - 1);
    } else if (firstMissing < 0) {
      firstMissing = static_cast<int32_t>(k - 1);
    }
  }
  return firstMissing >= 0 ? firstMissing : count;
}

void ReadCustomData(const Json::Value& v, AnalyseGlobalInfo* g) {
  std::string text = LenientText(v);
  std::vector<unsigned char> bytes(static_cast<size_t>(Base64DecodedSize(text.c_str())) + 1);
  int n = Base64Decode(bytes.data(), text.c_str());
  if (n < 0) n = 0;
  if (n > kMaxCustomData) n = kMaxCustomData;
  g->nCustomDataLen = n;
  std::memcpy(g->byCustomData, bytes.data(), static_cast<size_t>(n));
}

void ReadScene(const Json::Value& s, AnalyseGlobalInfo* g) {
  const Json::Value& type = JsonMember(s, "Type");
  if (Present(type)) {
    GetText(type, g->szSceneType);
    g->emSceneClass = EnumIndexFromJson(type, kAnalyseClasses, true);
  }
  const Json::Value& list = JsonMember(s, "TypeList");
  if (Present(list)) {
    g->nSceneTypeNum = static_cast<int32_t>(ClampCount(ElementCount(list), kMaxShortTypes));
    for (int32_t i = 0; i < g->nSceneTypeNum; ++i) {
      GetText(JsonItem(list, i), g->szSceneTypes[i]);
      g->emClassList[i] = EnumIndexFromJson(JsonItem(list, i), kAnalyseClasses, true);
    }
    g->nClassListNum = g->nSceneTypeNum;
    g->abSceneTypeListEx = 1;
    g->nSceneTypeListExNum = static_cast<int32_t>(ClampCount(ElementCount(list), kMaxLongTypes));
    for (int32_t i = 0; i < g->nSceneTypeListExNum; ++i) GetText(JsonItem(list, i), g->szSceneTypeListEx[i]);
  }
  ReadIfPresent(s, "PtzPresetId", g->nPtzPresetId, LenientInt);
  const Json::Value& jitter = JsonMember(s, "Jitter");
  if (Present(jitter)) {
    g->nJitter = LenientInt(jitter);
    g->abJitter = 1;
  }
  const Json::Value& dejitter = JsonMember(s, "Dejitter");
  if (Present(dejitter)) {
    g->bDejitter = LenientTruth(dejitter) ? 1 : 0;
    g->abDejitter = 1;
  }
  const Json::Value& depth = JsonMember(s, "Depth");
  if (Present(depth)) g->emDepth = EnumIndexFromJson(depth, kDepths, true);
  const Json::Value& custom = JsonMember(s, "CustomData");
  if (Present(custom)) ReadCustomData(custom, g);
  const Json::Value& detail = JsonMember(s, "Detail");
  ParseGlobalSceneDetail(detail, FieldText(g->szSceneType), g);
  const Json::Value& regions = JsonMember(detail, "DetectRegions");
  if (regions.isArray() && g->pDetectRegionEnables != nullptr) {
    g->nDetectRegionNum =
        static_cast<int32_t>(ClampCount(regions.size(), ClampCount(g->nDetectRegionCapacity, UINT32_MAX)));
    for (int32_t i = 0; i < g->nDetectRegionNum; ++i) ParseDetectRegionEnable(regions[i], &g->pDetectRegionEnables[i]);
  }
  uint32_t shortTypes = ClampCount(g->nSceneTypeNum, kMaxShortTypes);
  for (uint32_t i = 0; i < shortTypes; ++i) ParseGlobalSceneDetail(detail, FieldText(g->szSceneTypes[i]), g);
  const Json::Value& staffs = JsonMember(s, "Staffs");
  if (Present(staffs)) ReadGlobalStaffs(staffs, g->stuStaffs, &g->nStaffNum);
}

void WriteScene(Json::Value& s, const AnalyseGlobalInfo* g) {
  PutText(s["Type"], g->szSceneType);
  if (g->emSceneClass != 0) s["Type"] = EnumTextFromIndex(g->emSceneClass, kAnalyseClasses, true);
  Json::Value& list = s["TypeList"];
  list = Json::Value(Json::arrayValue);
  std::vector<std::string> listed;
  if (g->abSceneTypeListEx != 0) {
    uint32_t n = ClampCount(g->nSceneTypeListExNum, kMaxLongTypes);
    for (uint32_t i = 0; i < n; ++i) listed.push_back(FieldText(g->szSceneTypeListEx[i]));
    for (uint32_t i = 0; i < n; ++i) PutText(list[i], g->szSceneTypeListEx[i]);
  } else {
    uint32_t n = ClampCount(g->nSceneTypeNum, kMaxShortTypes);
    for (uint32_t i = 0; i < n; ++i) listed.push_back(FieldText(g->szSceneTypes[i]));
    for (uint32_t i = 0; i < n; ++i) PutText(list[i], g->szSceneTypes[i]);
  }
  uint32_t classes = ClampCount(g->nClassListNum, kMaxLongTypes);
  for (uint32_t i = 0; i < classes; ++i) list[i] = EnumTextFromIndex(g->emClassList[i], kAnalyseClasses, true);
  s["Jitter"] = g->nJitter;
  s["Dejitter"] = g->bDejitter != 0;
  s["Depth"] = EnumTextFromIndex(g->emDepth, kDepths, true);
  s["PtzPresetId"] = g->nPtzPresetId;
  if (g->nCustomDataLen > 0) {
    int n = g->nCustomDataLen > kMaxCustomData ? kMaxCustomData : g->nCustomDataLen;
    SetJsonBase64(s["CustomData"], g->byCustomData, n);
  }
  Json::Value& detail = s["Detail"];
  PackGlobalSceneDetail(detail, FieldText(g->szSceneType), g);
  if (g->pDetectRegionEnables != nullptr) {
    uint32_t n = ClampCount(g->nDetectRegionCapacity, UINT32_MAX);
    for (uint32_t i = 0; i < n; ++i)
      PackDetectRegionEnable(AsObject(detail)["DetectRegions"][i], &g->pDetectRegionEnables[i]);
  }
  for (const std::string& type : listed) PackGlobalSceneDetail(detail, type, g);
  WriteGlobalStaffs(s, g->stuStaffs, g->nStaffNum);
}

}  // namespace

bool ParseAnalyseGlobal(const Json::Value& c, AnalyseGlobalInfo* g) {
  if (g == nullptr) return true;
  ReadPeriod(JsonMember(c, "TimePeriod"), *g);
  if (g->nTimePeriodCapacity != 0) {
    g->nTimePeriodNum = 0;
    if (g->pTimePeriods != nullptr)
      g->nTimePeriodNum = ReadNumbered(c, "TimePeriod", g->nTimePeriodCapacity,
                                       [g](const Json::Value& v, uint32_t i) { ReadPeriod(v, g->pTimePeriods[i]); });
  }
  ReadScene(JsonMember(c, "Scene"), g);
  const Json::Value& areas = JsonMember(c, "CalibrateArea");
  if (Present(areas)) ParseCalibrateAreas(areas, g->stuCalibrateArea, kMaxCalibrateAreas, &g->nCalibrateAreaNum);
  if (g->nCalibrateGroupCapacity != 0) {
    g->nCalibrateGroupNum = 0;
    if (g->pCalibrateGroups != nullptr)
      g->nCalibrateGroupNum =
          ReadNumbered(c, "CalibrateArea", g->nCalibrateGroupCapacity, [g](const Json::Value& v, uint32_t i) {
            CalibrateAreaGroupInfo& group = g->pCalibrateGroups[i];
            ParseCalibrateAreas(v, group.stuAreas, kMaxCalibrateAreas, &group.nAreaNum);
          });
  }
  g->nSceneNum = 0;
  for (int k = 1; k <= kMaxScenes; ++k) {
    const Json::Value& scene = JsonMember(c, Numbered("Scene", k).c_str());
    if (!Present(scene)) break;
    ParseAnalyseScene(scene, &g->stuScenes[k - 1]);
    ++g->nSceneNum;
  }
  return true;
}

bool PackAnalyseGlobal(Json::Value& c, const AnalyseGlobalInfo* g) {
  if (g == nullptr) return true;
  AsObject(c);
  WritePeriod(c["TimePeriod"], *g);
  if (g->pTimePeriods != nullptr && g->nTimePeriodNum > 0 &&
      g->nTimePeriodCapacity >= static_cast<uint32_t>(g->nTimePeriodNum)) {
    for (int32_t k = 1; k <= g->nTimePeriodNum; ++k) WritePeriod(c[Numbered("TimePeriod", k)], g->pTimePeriods[k - 1]);
  }
  WriteScene(c["Scene"], g);
  PackCalibrateAreas(c, g->stuCalibrateArea, static_cast<int>(ClampCount(g->nCalibrateAreaNum, kMaxCalibrateAreas)), 0);
  if (g->pCalibrateGroups != nullptr && g->nCalibrateGroupNum > 0 &&
      g->nCalibrateGroupCapacity >= static_cast<uint32_t>(g->nCalibrateGroupNum)) {
    for (int32_t k = 1; k <= g->nCalibrateGroupNum; ++k) {
      const CalibrateAreaGroupInfo& group = g->pCalibrateGroups[k - 1];
      if (group.nAreaNum != 0)
        PackCalibrateAreas(c, group.stuAreas, group.nAreaNum, k);
      else
        c[Numbered("CalibrateArea", k)] = "null";
    }
  }
  uint32_t scenes = ClampCount(g->nSceneNum, kMaxScenes);
  for (uint32_t k = 1; k <= scenes; ++k)
    PackAnalyseScene(c[Numbered("Scene", static_cast<int>(k))], &g->stuScenes[k - 1]);
  return true;
}

}  // namespace analysesetup
}  // namespace tamblix

using namespace tamblix::analysesetup;

namespace {

constexpr uint32_t kGlobalSize = sizeof(AnalyseGlobalInfo);

int WriteOut(const Json::Value& root, char* out, uint32_t size) {
  std::string text = tamblix::JsonWriteCompact(root);
  if (text.size() >= size) return 0;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return 1;
}

int PackGlobals(const void* in, uint32_t inSize, char* out, uint32_t outSize, bool remote) {
  if (in == nullptr || out == nullptr || inSize < kGlobalSize) return 0;
  std::memset(out, 0, outSize);
  uint32_t n = remote ? inSize / kGlobalSize : 1;
  AlignedRecords<AnalyseGlobalInfo> records(const_cast<void*>(in), n, false);
  if (records.get() == nullptr) return 0;
  Json::Value root;
  if (n == 1) {
    PackAnalyseGlobal(root, records.get());
  } else {
    for (uint32_t i = 0; i < n; ++i) PackAnalyseGlobal(root[i], records.get() + i);
  }
  return WriteOut(root, out, outSize);
}

}  // namespace

int VideoAnalyse_VideoAnalyseGlobal_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < kGlobalSize) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& result = tamblix::JsonMember(root, "result");
  if (tamblix::Present(result) && !tamblix::LenientTruth(result)) return 0;
  AlignedRecords<AnalyseGlobalInfo> records(lpOutBuffer, 1, true);
  if (records.get() == nullptr) return 0;
  ParseAnalyseGlobal(tamblix::JsonParams(root, "table"), records.get());
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(kGlobalSize);
  return 1;
}

int VideoAnalyse_RemoteVideoAnalyseGlobal_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                                int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < kGlobalSize) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  if (!tamblix::JsonResultTrue(root)) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  uint32_t n = 0;
  if (table.isObject()) {
    n = 1;
  } else if (table.isArray()) {
    n = table.size() < dwOutBufferSize / kGlobalSize ? table.size() : dwOutBufferSize / kGlobalSize;
  }
  if (n != 0) {
    AlignedRecords<AnalyseGlobalInfo> records(lpOutBuffer, n, true);
    if (records.get() == nullptr) return 0;
    if (table.isObject()) {
      ParseAnalyseGlobal(table, records.get());
    } else {
      for (uint32_t i = 0; i < n; ++i) ParseAnalyseGlobal(table[i], records.get() + i);
    }
  }
  if (pRetLen != nullptr) *pRetLen = static_cast<int>(n * kGlobalSize);
  return 1;
}

int VideoAnalyse_VideoAnalyseGlobal_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                           uint32_t dwOutBufferSize) {
  return PackGlobals(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, false);
}

int VideoAnalyse_RemoteVideoAnalyseGlobal_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                                 uint32_t dwOutBufferSize) {
  return PackGlobals(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, true);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"VideoAnalyseGlobal", VideoAnalyse_VideoAnalyseGlobal_Parse, VideoAnalyse_VideoAnalyseGlobal_Packet},
    {"RemoteVideoAnalyseGlobal", VideoAnalyse_RemoteVideoAnalyseGlobal_Parse,
     VideoAnalyse_RemoteVideoAnalyseGlobal_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
