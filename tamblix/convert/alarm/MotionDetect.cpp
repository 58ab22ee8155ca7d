// "MotionDetect": a channel's motion detection with its area, thresholds and
// the local and remote alarm linkages.
#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;

namespace {

uint32_t Clamp(int32_t n, uint32_t max) { return ClampCount(n, max); }

// Version 3: the first of `cols` columns is the highest bit in use.
uint32_t MaskV3(const uint8_t* row, uint32_t cols) {
  uint32_t m = 0;
  for (uint32_t c = 0; c < cols; ++c)
    if (row[c] == 1) m |= 1u << (cols - 1 - c);
  return m;
}
// Version 1: the first column is bit 0.
uint32_t MaskV1(const uint8_t* row, uint32_t cols) {
  uint32_t m = 0;
  for (uint32_t c = 0; c < cols; ++c)
    if (row[c] == 1) m |= 1u << c;
  return m;
}

}  // namespace

void PackMotionDetectRecord(const tagCFG_MOTIONDETECT_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  if (r->abVolumeRatio) e["VolumeRatio"] = r->nVolumeRatio;
  if (r->abSubRatio) e["SubRatio"] = r->nSubRatio;
  if (r->abWindow) {
    const uint32_t n = Clamp(r->nWindowCount, 10);
    for (uint32_t i = 0; i < n; ++i) {
      Json::Value& w = e["MotionDetectWindow"][i];
      w["Threshold"] = r->stuWindows[i].nThreshold;
      w["Sensitive"] = r->stuWindows[i].nSensitive;
      w["Window"] = frame::Region4(r->stuWindows[i].anWindow);
    }
    if (r->nWindowCount <= 0 && r->nRegionCount <= 0) e["MotionDetectWindow"] = Json::Value(Json::arrayValue);
  }
  if (r->abDetectRegion) {
    e["DetectVersion"] = "V3.0";
    const uint32_t n = Clamp(r->nRegionCount, 10);
    for (uint32_t k = 0; k < n; ++k) {
      const tagCFG_MOTIONDETECT_REGION& g = r->stuRegion[k];
      Json::Value& w = e["MotionDetectWindow"][k];
      w["Id"] = g.nRegionID;
      frame::SetText(w["Name"], g.szRegionName, sizeof g.szRegionName);
      w["Threshold"] = g.nThreshold;
      w["Sensitive"] = g.nSensitive;
      Json::Value& rows = w["Region"];
      rows = Json::Value(Json::arrayValue);
      const uint32_t cols = Clamp(g.nMotionCol, 32);
      for (uint32_t row = 0; row < Clamp(g.nMotionRow, 32); ++row) rows.append(MaskV3(g.byRegion[row], cols));
    }
  } else {
    e["DetectVersion"] = "V1.0";
    if (r->abLevel) e["Level"] = r->nLevel;
    const uint32_t rows = Clamp(r->nMotionRow, 32);
    const uint32_t cols = Clamp(r->nMotionCol, 32);
    for (uint32_t row = 0; row < rows; ++row) e["Region"][row] = MaskV1(r->byRegion[row], cols);
    e["Row"] = rows;
    e["Col"] = cols;
  }
  PackEventHandlerWithSections(&r->stuEventHandler, e["EventHandler"]);
  PackEventHandlerWithSections(&r->stuRemoteEventHandler, e["RemoteEventHandler"]);
}

// Fills a record of a cleared buffer.
void ParseMotionDetectRecord(const Json::Value& e, tagCFG_MOTIONDETECT_INFO* r) {
  if (e.isNull()) return;
  if (Has(e, "Enable")) r->bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  if (Has(e, "VolumeRatio")) {
    r->abVolumeRatio = 1;
    r->nVolumeRatio = AsInt(JsonMember(e, "VolumeRatio"));
  }
  if (Has(e, "SubRatio")) {
    r->abSubRatio = 1;
    r->nSubRatio = AsInt(JsonMember(e, "SubRatio"));
  }
  const Json::Value& windows = JsonMember(e, "MotionDetectWindow");
  if (windows.isArray()) {
    const int32_t n = static_cast<int32_t>(std::min(10u, windows.size()));
    for (int32_t i = 0; i < n; ++i) {
      const Json::Value& w = windows[i];
      const Json::Value& region = JsonMember(w, "Region");
      if (region.isArray()) {
        r->abDetectRegion = 1;
        r->nRegionCount = n;
        tagCFG_MOTIONDETECT_REGION& g = r->stuRegion[i];
        g.nRegionID = AsInt(JsonMember(w, "Id"));
        g.nThreshold = AsInt(JsonMember(w, "Threshold"));
        g.nSensitive = AsInt(JsonMember(w, "Sensitive"));
        GetJsonString(JsonMember(w, "Name"), g.szRegionName, sizeof g.szRegionName, true);
        g.nMotionRow = static_cast<int32_t>(std::min(32u, region.size()));
        g.nMotionCol = 22;
        for (int32_t row = 0; row < g.nMotionRow; ++row) {
          const uint32_t m = AsUInt(region[row]);
          for (int c = 0; c < 22; ++c)
            if ((m >> (21 - c)) & 1u) g.byRegion[row][c] = 1;
        }
      }
      if (Has(w, "Window")) {
        r->abWindow = 1;
        r->nWindowCount = n;
        tagCFG_MOTIONDETECT_WINDOW& out = r->stuWindows[i];
        out.nThreshold = AsInt(JsonMember(w, "Threshold"));
        out.nSensitive = AsInt(JsonMember(w, "Sensitive"));
        for (unsigned k = 0; k < 4; ++k) out.anWindow[k] = AsInt(frame::Item(JsonMember(w, "Window"), k));
      }
    }
  }
  if (Has(e, "Level")) {
    r->abLevel = 1;
    r->nLevel = AsInt(JsonMember(e, "Level"));
  }
  const Json::Value& region = JsonMember(e, "Region");
  if (region.isArray()) {
    r->nMotionRow = static_cast<int32_t>(std::min(32u, region.size()));
    r->nMotionCol = 22;
    for (int32_t row = 0; row < r->nMotionRow; ++row) {
      const uint32_t m = AsUInt(region[row]);
      for (int c = 0; c < 32; ++c)
        if ((m >> c) & 1u) r->byRegion[row][c] = 1;
    }
  }
  if (Has(e, "Row")) r->nMotionRow = AsInt(JsonMember(e, "Row"));
  if (Has(e, "Col")) r->nMotionCol = AsInt(JsonMember(e, "Col"));
  if (Has(e, "EventHandler")) FillEventHandlerWithSections(JsonMember(e, "EventHandler"), &r->stuEventHandler);
  if (Has(e, "RemoteEventHandler"))
    FillEventHandlerWithSections(JsonMember(e, "RemoteEventHandler"), &r->stuRemoteEventHandler);
}

int Alarm_MotionDetect_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_MOTIONDETECT_INFO)) {
    LogSetSource("AlarmConfig", __LINE__, 0);
    LogPrintf("szInBuffer or lpOutBuffer is invalid,dwOutBufferSize is err");
    return 0;
  }
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!frame::ReadReply(in, root)) return 0;
  auto* records = static_cast<tagCFG_MOTIONDETECT_INFO*>(out);
  records[0].bReplyValid = 1;
  if (!frame::ResultOk(root, frame::ResultCheck::Required)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isObject()) {
    ParseMotionDetectRecord(table, &records[0]);
    if (retLen) *retLen = sizeof(tagCFG_MOTIONDETECT_INFO);
  } else if (table.isArray()) {
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / sizeof(tagCFG_MOTIONDETECT_INFO));
    for (uint32_t i = 0; i < n; ++i) ParseMotionDetectRecord(table[i], &records[i]);
    if (retLen) *retLen = static_cast<int>(n * sizeof(tagCFG_MOTIONDETECT_INFO));
  }
  return 1;
}

int Alarm_MotionDetect_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_MOTIONDETECT_INFO) || outSize == 0) {
    LogSetSource("AlarmConfig", __LINE__, 0);
    LogPrintf("lpInBuffer or szOutBuffer is invalid,dwInBufferSize is err");
    return 0;
  }
  rec::RecordPack p;
  p.size = sizeof(tagCFG_MOTIONDETECT_INFO);
  p.inputChecked = true;
  p.objectWhenOne = true;
  p.lenient = true;
  const int ok = rec::PackRecords(in, inSize, out, outSize, p, [](const void* record, Json::Value& e) {
    PackMotionDetectRecord(static_cast<const tagCFG_MOTIONDETECT_INFO*>(record), e);
  });
  if (!ok) {
    LogSetSource("AlarmConfig", __LINE__, 0);
    LogPrintf("dwOutBufferSize < str.length()");
  }
  return ok;
}

namespace {
const ConverterEntry kEntries[] = {
    {"MotionDetect", Alarm_MotionDetect_Parse, Alarm_MotionDetect_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
