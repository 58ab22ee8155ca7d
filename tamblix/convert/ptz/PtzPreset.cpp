// "PtzPreset", "PtzTour", "SplitTour" and "SpotMatrix".
#include <cmath>
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "convert/ptz/PtzRecords.h"

using namespace tamblix::frame;

namespace {

// ---- preset positions: pan 0..3600, tilt -1800..1800, zoom 0..128 ----

int32_t PanFrom(double x) {
  if (x >= 0 && x <= 1) return static_cast<int32_t>(std::floor(x * 1800 + 0.5));
  if (x >= -1 && x < 0) return static_cast<int32_t>(x * 1800 + 3600);
  return 0;
}
int32_t TiltFrom(double y) {
  if (y >= -1 && y <= 1) return static_cast<int32_t>(std::round(-1800 * y));
  return 0;
}
int32_t ZoomFrom(double z) {
  if (z >= 0 && z <= 1) return static_cast<int32_t>(std::floor(z * 128 + 0.5));
  return 0;
}
Json::Value PanTo(int32_t pan) {
  if (pan >= 0 && pan < 1800) return pan / 1800.0;
  if (pan >= 1800 && pan <= 3600) return (pan - 3600) / 1800.0;
  return 0;
}
Json::Value TiltTo(int32_t tilt) {
  if (tilt >= -1800 && tilt <= 1800) return tilt / -1800.0;
  return 0;
}
Json::Value ZoomTo(int32_t zoom) {
  if (zoom >= 1 && zoom <= 128) return zoom / 128.0;
  return 0;
}

void ParsePreset(const Json::Value& e, tagCFG_PTZ_PRESET* p) {
  std::memset(p, 0, sizeof *p);
  if (Has(e, "Enable")) p->bEnable = AsBool01(e["Enable"]);
  if (Has(e, "Name")) GetText(e["Name"], p->szName, sizeof p->szName);
  const Json::Value& pos = JsonMember(e, "Position");
  if (pos.isArray() && pos.size() == 3) {
    p->nPan = PanFrom(AsReal(pos[0]));
    p->nTilt = TiltFrom(AsReal(pos[1]));
    p->nZoom = ZoomFrom(AsReal(pos[2]));
  }
}

int Ptz_PtzPreset_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int*) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagCFG_PTZ_PRESET_LIST)) return 0;
  auto* list = static_cast<tagCFG_PTZ_PRESET_LIST*>(lpOutBuffer);
  if (list->pPresets == nullptr) return 0;
  Json::Value root;
  // A syntax error or a table of the wrong kind fails rather than passing an
  // untouched list off as the device's presets.
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) {
    list->nRetCount = 0;
    return 1;
  }
  if (!table.isArray()) return 0;
  int n = static_cast<int>(table.size());
  if (list->nMaxCount < n) n = list->nMaxCount < 0 ? 0 : list->nMaxCount;
  list->nRetCount = n;
  for (int i = 0; i < n; ++i) ParsePreset(table[i], &list->pPresets[i]);
  return 1;
}

int Ptz_PtzPreset_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                         uint32_t dwOutBufferSize) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0 || lpInBuffer == nullptr || dwInBufferSize == 0) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  if (dwInBufferSize < sizeof(tagCFG_PTZ_PRESET_LIST)) return 0;
  const auto* list = static_cast<const tagCFG_PTZ_PRESET_LIST*>(lpInBuffer);
  if (list->nMaxCount == 0 || list->pPresets == nullptr) return 1;
  if (list->nRetCount > list->nMaxCount) return 0;
  Json::Value root;
  for (int i = 0; i < list->nRetCount; ++i) {
    const tagCFG_PTZ_PRESET& p = list->pPresets[i];
    Json::Value& e = root[i];
    e["Enable"] = p.bEnable == 1;
    SetText(e["Name"], p.szName, sizeof p.szName);
    e["Position"][0] = PanTo(p.nPan);
    e["Position"][1] = TiltTo(p.nTilt);
    e["Position"][2] = ZoomTo(p.nZoom);
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize, OutputTest::WithRoom) ? 1 : 0;
}

// ---- tours ----

constexpr int kMaxTours = 64;
constexpr int kMaxTourPoints = 64;

int Ptz_PtzTour_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_PTZ_TOUR_LIST))
    return 0;
  std::memset(lpOutBuffer, 0, sizeof(tagCFG_PTZ_TOUR_LIST));
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  auto* list = static_cast<tagCFG_PTZ_TOUR_LIST*>(lpOutBuffer);
  unsigned count = table.isArray() ? table.size() : 0;
  list->nCount = static_cast<int32_t>(count < kMaxTours ? count : kMaxTours);
  for (int i = 0; i < list->nCount; ++i) {
    const Json::Value& e = table[i];
    tagCFG_PTZ_TOUR& t = list->stuTours[i];
    t.bEnable = AsBool01(JsonMember(e, "Enable"));
    GetText(JsonMember(e, "Name"), t.szName, sizeof t.szName);
    const Json::Value& points = JsonMember(e, "Presets");
    unsigned n = points.isArray() ? points.size() : 0;
    t.nPresetCount = static_cast<int32_t>(n < kMaxTourPoints ? n : kMaxTourPoints);
    for (int k = 0; k < t.nPresetCount; ++k) {
      for (unsigned j = 0; j < 3; ++j) t.stuPresets[k].nValue[j] = AsInt(Item(points[k], j));
      t.stuPresets[k].bFlag = AsBool01(Item(points[k], 3));
    }
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_PTZ_TOUR_LIST);
  return 1;
}

int Ptz_PtzTour_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                       uint32_t dwOutBufferSize) {
  if (szOutBuffer == nullptr || dwOutBufferSize == 0) return 0;
  Json::Value root;
  // The record must be whole before its tours are read.
  if (lpInBuffer != nullptr && dwInBufferSize >= sizeof(tagCFG_PTZ_TOUR_LIST)) {
    const auto* list = static_cast<const tagCFG_PTZ_TOUR_LIST*>(lpInBuffer);
    int count = list->nCount < kMaxTours ? list->nCount : kMaxTours;
    for (int i = 0; i < count; ++i) {
      const tagCFG_PTZ_TOUR& t = list->stuTours[i];
      Json::Value& e = root[i];
      // Member names kept without a copy each; the preset list looked up once.
      e[Json::StaticString("Enable")] = t.bEnable != 0;
      SetText(e[Json::StaticString("Name")], t.szName, sizeof t.szName);
      int n = t.nPresetCount < kMaxTourPoints ? t.nPresetCount : kMaxTourPoints;
      if (n <= 0) continue;
      Json::Value& presets = e[Json::StaticString("Presets")];
      for (int k = 0; k < n; ++k) {
        Json::Value& point = presets[k];
        for (int j = 0; j < 3; ++j) point[j] = t.stuPresets[k].nValue[j];
        point[3] = t.stuPresets[k].bFlag != 0;
      }
    }
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

// ---- split and spot tours ----

struct TourNames {
  const char* root;
  const char* support;
  const char* groups;
  const char* queue;
};
const TourNames kSplitTour = {"SplitTour", "SupportSplit", "SplitTourInfo", "SplitTourQueue"};
const TourNames kSpotMatrix = {"SpotMatrix", "SpotSupportMatrix", "SpotMatrixInfo", "TourQueue"};

unsigned Positions(const Json::Value& v, unsigned max) {
  unsigned n = v.isArray() ? v.size() : 0;
  return n < max ? n : max;
}

int ParseTour(const char* text, void* out, uint32_t outSize, int* retLen, const TourNames& names) {
  if (text == nullptr || out == nullptr || outSize < sizeof(tagCFG_SPLIT_TOUR_INFO)) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!ReadReply(text, root)) return 0;
  tagCFG_SPLIT_TOUR_INFO r{};
  const Json::Value& body = JsonMember(root, names.root);
  const Json::Value& support = JsonMember(body, names.support);
  for (unsigned i = 0; i < Positions(support, 16); ++i) {
    if (support[i].isNull()) continue;
    r.bySupport[i] = static_cast<uint8_t>(AsInt(support[i]));
    ++r.nSupportCount;
  }
  const Json::Value& groups = JsonMember(body, names.groups);
  for (unsigned i = 0; i < Positions(groups, 4); ++i) {
    const Json::Value& g = groups[i];
    if (g.isNull()) continue;
    ++r.nGroupCount;
    tagCFG_SPLIT_TOUR_GROUP& group = r.stuGroups[i];
    if (Has(g, "Enable")) group.bEnable = AsBool01(g["Enable"]);
    if (Has(g, "TourPeriod"))
      group.nTourPeriod = AsInt(g["TourPeriod"]);
    else if (Has(g, "TourPeriod "))
      group.nTourPeriod = AsInt(g["TourPeriod "]);
    const Json::Value& queue = JsonMember(g, names.queue);
    for (unsigned k = 0; k < Positions(queue, 16); ++k) {
      if (queue[k].isNull()) continue;
      ++group.nViewCount;
      if (Has(queue[k], "ViewMode")) group.stuViews[k].nViewMode = AsInt(queue[k]["ViewMode"]);
      if (Has(queue[k], "ViewParam")) group.stuViews[k].nViewParam = AsUInt(queue[k]["ViewParam"]);
    }
  }
  std::memcpy(out, &r, sizeof r);
  if (retLen) *retLen = sizeof r;
  return 1;
}

// Entries are stored by position and null entries are not counted, so the
// stored count can be below the last used position. `used(i)` tells whether
// position i holds anything: the packed list runs to the last position that
// does (or to the count, whichever is further) and writes null for the gaps
// that the count says were null, so a round trip loses no later entry.
template <typename Used, typename Write>
void PackPositions(Json::Value& list, int count, int capacity, Used used, Write write) {
  if (count < 0) count = 0;
  if (count > capacity) count = capacity;
  int span = count;
  for (int i = 0; i < capacity; ++i)
    if (used(i) && i + 1 > span) span = i + 1;
  int gaps = span - count;
  for (int i = 0; i < span; ++i) {
    if (!used(i) && gaps > 0) {
      list[i] = Json::Value();
      --gaps;
    } else {
      write(list[i], i);
    }
  }
}

int PackTour(const void* in, uint32_t inSize, char* out, uint32_t outSize, const TourNames& names) {
  if (in == nullptr || out == nullptr || outSize == 0 || inSize < sizeof(tagCFG_SPLIT_TOUR_INFO)) return 0;
  std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_SPLIT_TOUR_INFO*>(in);
  Json::Value root;
  if (r->nSupportCount > 0 || r->nGroupCount > 0) {
    Json::Value& body = root[names.root];
    if (r->nSupportCount > 0)
      PackPositions(
          body[names.support], r->nSupportCount, 16, [&](int i) { return r->bySupport[i] != 0; },
          [&](Json::Value& v, int i) { v = r->bySupport[i]; });
    if (r->nGroupCount > 0)
      PackPositions(
          body[names.groups], r->nGroupCount, 4,
          [&](int i) {
            const tagCFG_SPLIT_TOUR_GROUP& g = r->stuGroups[i];
            return g.bEnable != 0 || g.nTourPeriod != 0 || g.nViewCount != 0;
          },
          [&](Json::Value& v, int i) {
            const tagCFG_SPLIT_TOUR_GROUP& g = r->stuGroups[i];
            v["Enable"] = g.bEnable;
            v["TourPeriod"] = g.nTourPeriod;
            v["TourPeriod "] = g.nTourPeriod;
            // A group without views gets no queue member at all.
            tamblix::PackMember(v, names.queue, [&](Json::Value& queue) {
              PackPositions(
                  queue, g.nViewCount, 16,
                  [&](int k) { return g.stuViews[k].nViewMode != 0 || g.stuViews[k].nViewParam != 0; },
                  [&](Json::Value& view, int k) {
                    view["ViewMode"] = g.stuViews[k].nViewMode;
                    view["ViewParam"] = g.stuViews[k].nViewParam;
                  });
            });
          });
  }
  return WriteText(root, out, outSize, OutputTest::Lenient) ? 1 : 0;
}

int Ptz_SplitTour_Parse(const char* s, void* o, uint32_t n, int* r) { return ParseTour(s, o, n, r, kSplitTour); }
int Ptz_SplitTour_Packet(const void* i, uint32_t n, char* o, uint32_t m) { return PackTour(i, n, o, m, kSplitTour); }
int Ptz_SpotMatrix_Parse(const char* s, void* o, uint32_t n, int* r) { return ParseTour(s, o, n, r, kSpotMatrix); }
int Ptz_SpotMatrix_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackTour(i, n, o, m, kSpotMatrix);
}

const tamblix::ConverterEntry kEntries[] = {
    {"PtzPreset", Ptz_PtzPreset_Parse, Ptz_PtzPreset_Packet},
    {"PtzTour", Ptz_PtzTour_Parse, Ptz_PtzTour_Packet},
    {"SplitTour", Ptz_SplitTour_Parse, Ptz_SplitTour_Packet},
    {"SpotMatrix", Ptz_SpotMatrix_Parse, Ptz_SpotMatrix_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
