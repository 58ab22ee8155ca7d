// "VideoInExposure" and "VideoInMetering".
#include <strings.h>

#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/camera/CameraRecords.h"
#include "convert/frame/HandlerFrame.h"
#include "protocol/LenientJson.h"

using namespace tamblix::frame;

namespace {

// ---- exposure ----

struct ByteMember {
  const char* name;
  size_t offset;
};
const ByteMember kExposureBytes[] = {
    {"Mode", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byMode)},
    {"AntiFlicker", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byAntiFlicker)},
    {"Compensation", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byCompensation)},
    {"AutoGainMax", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byAutoGainMax)},
    {"Gain", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byGain)},
    {"SlowAutoExposure", offsetof(tagCFG_VIDEO_IN_EXPOSURE, bySlowAutoExposure)},
    {"SlowSpeed", offsetof(tagCFG_VIDEO_IN_EXPOSURE, bySlowSpeed)},
    {"Iris", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byIris)},
    {"Backlight", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byBacklight)},
    {"WideDynamicRange", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byWideDynamicRange)},
    {"WideDynamicRangeMode", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byWideDynamicRangeMode)},
    {"GlareInhibition", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byGlareInhibition)},
    {"DoubleExposure", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byDoubleExposure)},
    {"IrisMin", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byIrisMin)},
    {"IrisMax", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byIrisMax)},
    {"GainMin", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byGainMin)},
    {"GainMax", offsetof(tagCFG_VIDEO_IN_EXPOSURE, byGainMax)},
};

void ParseExposure(const Json::Value& e, tagCFG_VIDEO_IN_EXPOSURE* r) {
  auto* bytes = reinterpret_cast<uint8_t*>(r);
  auto has = [&](const char* name) { return !JsonMember(e, name).isNull(); };
  if (has("SlowShutter")) r->bSlowShutter = AsBool01(e["SlowShutter"]);
  for (const ByteMember& m : kExposureBytes)
    if (has(m.name)) bytes[m.offset] = static_cast<uint8_t>(AsInt(e[m.name]));
  if (has("Speed")) r->nSpeed = AsInt(e["Speed"]);
  if (has("RecoveryTime")) r->nRecoveryTime = AsInt(e["RecoveryTime"]);
  if (has("Value1")) r->fValue1 = tamblix::LenientFloat(e["Value1"]);
  if (has("Value2")) r->fValue2 = tamblix::LenientFloat(e["Value2"]);
  ReadRegion4(JsonMember(e, "BacklightRegion"), r->nBacklightRegion);
}

void PackExposure(const tagCFG_VIDEO_IN_EXPOSURE* r, Json::Value& e) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(r);
  e["SlowShutter"] = r->bSlowShutter == 1;
  for (const ByteMember& m : kExposureBytes) e[m.name] = bytes[m.offset];
  e["Speed"] = r->nSpeed;
  e["RecoveryTime"] = r->nRecoveryTime;
  e["Value1"] = r->fValue1;
  e["Value2"] = r->fValue2;
  e["BacklightRegion"] = Region4(r->nBacklightRegion);
}

int VideoIn_VideoInExposure_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                  int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagCFG_VIDEO_IN_EXPOSURE_TABLE))
    return 0;
  auto* t = static_cast<tagCFG_VIDEO_IN_EXPOSURE_TABLE*>(lpOutBuffer);
  if (t->nMaxCount == 0 || t->pExposures == nullptr) return 0;
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isArray()) {
    t->nCount = table.size() < t->nMaxCount ? table.size() : t->nMaxCount;
    for (uint32_t i = 0; i < t->nCount; ++i) ParseExposure(table[i], &t->pExposures[i]);
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_VIDEO_IN_EXPOSURE_TABLE);
  return 1;
}

int VideoIn_VideoInExposure_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                   uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(tagCFG_VIDEO_IN_EXPOSURE_TABLE) ||
      dwOutBufferSize == 0)
    return 0;
  const auto* t = static_cast<const tagCFG_VIDEO_IN_EXPOSURE_TABLE*>(lpInBuffer);
  if (t->nCount == 0 || t->nMaxCount == 0 || t->nCount > t->nMaxCount || t->pExposures == nullptr) return 0;
  Json::Value root(Json::arrayValue);
  for (uint32_t i = 0; i < t->nCount; ++i) PackExposure(&t->pExposures[i], root[i]);
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

// ---- metering ----

constexpr int kMaxMetering = 256;

int VideoIn_VideoInMetering_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                  int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagCFG_VIDEO_IN_METERING_TABLE))
    return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  const Json::Value& table = Params(root, "table");
  auto* t = static_cast<tagCFG_VIDEO_IN_METERING_TABLE*>(lpOutBuffer);
  unsigned count = Size(table) < kMaxMetering ? Size(table) : kMaxMetering;
  t->nCount = static_cast<int32_t>(count);
  for (unsigned i = 0; i < count; ++i) {
    const Json::Value& e = Item(table, i);
    tagCFG_VIDEO_IN_METERING& m = t->stuMetering[i];
    const Json::Value& mode = JsonMember(e, "Mode");
    if (!mode.isNull()) {
      m.bModeValid = 1;
      m.byMode = strcasecmp(AsText(mode).c_str(), "Average") == 0 ? 0 : 1;
    }
    const Json::Value& regions = JsonMember(e, "Regions");
    unsigned n = regions.isArray() ? (regions.size() < 8 ? regions.size() : 8) : 0;
    if (n > 0) {
      m.bRegionsValid = 1;
      m.nRegionCount = static_cast<int32_t>(n);
      for (unsigned j = 0; j < n; ++j)
        for (unsigned k = 0; k < 4; ++k) m.nRegions[j][k] = AsUInt(Item(regions[j], k));
    }
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_VIDEO_IN_METERING_TABLE);
  return 1;
}

int VideoIn_VideoInMetering_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                   uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(tagCFG_VIDEO_IN_METERING_TABLE) ||
      dwOutBufferSize == 0)
    return 0;
  const auto* t = static_cast<const tagCFG_VIDEO_IN_METERING_TABLE*>(lpInBuffer);
  int count = t->nCount < kMaxMetering ? t->nCount : kMaxMetering;
  // Entries without a flag only become null placeholders before a later
  // entry that has one; the array ends with the last such entry.
  Json::Value root;
  for (int i = 0; i < count; ++i) {
    const tagCFG_VIDEO_IN_METERING& m = t->stuMetering[i];
    if (m.bModeValid) root[i]["Mode"] = m.byMode == 0 ? "Average" : "Partial";
    if (m.bRegionsValid) {
      int n = m.nRegionCount < 8 ? m.nRegionCount : 8;
      Json::Value& regions = root[i]["Regions"];
      regions = Json::Value(Json::arrayValue);
      for (int j = 0; j < n; ++j) {
        Json::Value region(Json::arrayValue);
        for (int k = 0; k < 4; ++k) region.append(static_cast<int32_t>(m.nRegions[j][k]));
        regions.append(region);
      }
    }
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"VideoInExposure", VideoIn_VideoInExposure_Parse, VideoIn_VideoInExposure_Packet},
    {"VideoInMetering", VideoIn_VideoInMetering_Parse, VideoIn_VideoInMetering_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
