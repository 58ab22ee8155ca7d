// "VideoInFocus", "VideoInZoom" and "Lighting_V2".
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "convert/ptz/PtzRecords.h"
#include "protocol/EnumText.h"

using namespace tamblix::frame;

namespace {

const char* const kZoomScenes[] = {"", "Day", "Night", "Normal", "FrontLight", "BackLight", "StrongLight",
                                   "LowLight", "Custom"};
const char* const kLightTypes[] = {"", "InfraredLight", "WhiteLight", "LaserLight", "AIMixLight", "PilotLight"};
const char* const kLightModes[] = {"", "Manual", "ZoomPrio", "Timing", "Auto", "Off", "ExclusiveManual",
                                   "SmartLight", "Linking", "DuskToDawn", "ForceOn"};

constexpr int kMaxUnits = 32;


// ---- focus and zoom ----

void ParseFocusUnit(const Json::Value& e, tagCFG_VIDEOIN_FOCUS_UNIT* u) {
  if (Has(e, "Mode")) u->nMode = AsInt(e["Mode"]);
  if (Has(e, "Sensitivity")) u->nSensitivity = AsInt(e["Sensitivity"]);
  if (Has(e, "IRCorrection")) u->nIRCorrection = AsInt(e["IRCorrection"]);
  if (Has(e, "FocusLimitSelectMode")) {
    std::string mode = AsText(e["FocusLimitSelectMode"]);
    u->emFocusLimitSelectMode = mode == "Manual" ? 0 : mode == "Auto" ? 1 : 2;
  }
  if (Has(e, "FocusLimit")) u->nFocusLimit = AsInt(e["FocusLimit"]);
}

void PackFocusUnit(const tagCFG_VIDEOIN_FOCUS_UNIT* u, Json::Value& e) {
  e["Mode"] = u->nMode;
  e["Sensitivity"] = u->nSensitivity;
  e["IRCorrection"] = u->nIRCorrection;
  if (u->emFocusLimitSelectMode == 0) e["FocusLimitSelectMode"] = "Manual";
  if (u->emFocusLimitSelectMode == 1) e["FocusLimitSelectMode"] = "Auto";
  e["FocusLimit"] = u->nFocusLimit;
}

void ParseZoomUnit(const Json::Value& e, tagCFG_VIDEOIN_ZOOM_UNIT* u) {
  if (Has(e, "Speed")) u->nSpeed = AsInt(e["Speed"]);
  if (Has(e, "DigitalZoom")) u->bDigitalZoom = AsBool01(e["DigitalZoom"]);
  if (Has(e, "ZoomLimit")) u->nZoomLimit = AsInt(e["ZoomLimit"]);
  u->emName = EnumIndexFromJson(JsonMember(e, "Name"), kZoomScenes, true);
}

void PackZoomUnit(const tagCFG_VIDEOIN_ZOOM_UNIT* u, Json::Value& e) {
  if (u->nSpeed >= 0) e["Speed"] = u->nSpeed;
  e["DigitalZoom"] = u->bDigitalZoom == 1;
  if (u->nZoomLimit >= 0) e["ZoomLimit"] = u->nZoomLimit;
  e["Name"] = EnumTextFromIndex(u->emName, kZoomScenes, true);
}

// Focus and zoom share their table layout: channel, count, 32 units.
template <typename Table, typename Unit, void (*ParseUnit)(const Json::Value&, Unit*)>
int ParseUnits(const char* text, void* out, uint32_t outSize, int* retLen) {
  if (text == nullptr || out == nullptr || outSize < sizeof(Table)) return 0;
  std::memset(out, 0, sizeof(Table));
  Json::Value root;
  if (!ReadReply(text, root) || AsInt(JsonMember(root, "result")) == 0) return 0;
  auto* t = static_cast<Table*>(out);
  if (Has(root, "channel")) t->nChannel = AsInt(root["channel"]);
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) return 1;
  if (!table.isArray()) return 0;
  t->nCount = static_cast<int32_t>(table.size() < kMaxUnits ? table.size() : kMaxUnits);
  for (int i = 0; i < t->nCount; ++i) ParseUnit(table[i], &t->stuUnits[i]);
  if (retLen) *retLen = sizeof(Table);
  return 1;
}

template <typename Table, typename Unit, void (*PackUnit)(const Unit*, Json::Value&)>
int PackUnits(const void* in, uint32_t inSize, char* out, uint32_t outSize, bool emptyInputFails) {
  if (out == nullptr || outSize == 0 || in == nullptr || (emptyInputFails && inSize == 0)) return 0;
  Json::Value root;
  if (inSize >= sizeof(Table)) {
    const auto* t = static_cast<const Table*>(in);
    if (t->nCount > kMaxUnits) return 0;
    for (int i = 0; i < t->nCount; ++i) PackUnit(&t->stuUnits[i], root[i]);
  }
  return WriteText(root, out, outSize, OutputTest::WithRoom) ? 1 : 0;
}

int Ptz_VideoInFocus_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseUnits<tagCFG_VIDEOIN_FOCUS_TABLE, tagCFG_VIDEOIN_FOCUS_UNIT, ParseFocusUnit>(s, o, n, r);
}
int Ptz_VideoInFocus_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackUnits<tagCFG_VIDEOIN_FOCUS_TABLE, tagCFG_VIDEOIN_FOCUS_UNIT, PackFocusUnit>(i, n, o, m, true);
}
int Ptz_VideoInZoom_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseUnits<tagCFG_VIDEOIN_ZOOM_TABLE, tagCFG_VIDEOIN_ZOOM_UNIT, ParseZoomUnit>(s, o, n, r);
}
int Ptz_VideoInZoom_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackUnits<tagCFG_VIDEOIN_ZOOM_TABLE, tagCFG_VIDEOIN_ZOOM_UNIT, PackZoomUnit>(i, n, o, m, false);
}

// ---- lighting ----

unsigned Limit(const Json::Value& v, unsigned max) {
  unsigned n = v.isArray() ? v.size() : 0;
  return n < max ? n : max;
}

void ParseGroups(const Json::Value& v, tagCFG_LIGHT_GROUP* groups, int32_t* count) {
  *count = static_cast<int32_t>(Limit(v, 4));
  for (int k = 0; k < *count; ++k) {
    groups[k].nLight = AsInt(JsonMember(v[k], "Light"));
    groups[k].nAngle = AsInt(JsonMember(v[k], "Angle"));
  }
}

Json::Value PackGroups(const tagCFG_LIGHT_GROUP* groups, int32_t count) {
  Json::Value v(Json::arrayValue);
  for (int k = 0; k < count && k < 4; ++k) {
    Json::Value g(Json::objectValue);
    g["Light"] = groups[k].nLight;
    g["Angle"] = groups[k].nAngle;
    v.append(g);
  }
  return v;
}

void ParseLight(const Json::Value& e, tagCFG_LIGHTING_V2_LIGHT* l) {
  l->emLightType = EnumIndexFromJson(JsonMember(e, "LightType"), kLightTypes, true);
  l->emMode = EnumIndexFromJson(JsonMember(e, "Mode"), kLightModes, true);
  l->nCorrection = AsInt(JsonMember(e, "Correction"));
  l->nSensitive = AsInt(JsonMember(e, "Sensitive"));
  l->nLightSwitchDelay = AsInt(JsonMember(e, "LightSwitchDelay"));
  ParseGroups(JsonMember(e, "NearLight"), l->stuNearLights, &l->nNearLightCount);
  ParseGroups(JsonMember(e, "MiddleLight"), l->stuMiddleLights, &l->nMiddleLightCount);
  ParseGroups(JsonMember(e, "FarLight"), l->stuFarLights, &l->nFarLightCount);
}

void ParseRows(const Json::Value& rows, tagCFG_LIGHTING_V2_TABLE* t) {
  t->nRowCount = static_cast<int32_t>(Limit(rows, 8));
  for (int i = 0; i < t->nRowCount; ++i) {
    tagCFG_LIGHTING_V2_ROW& row = t->stuRows[i];
    row.nLightCount = static_cast<int32_t>(Limit(rows[i], 3));
    for (int j = 0; j < row.nLightCount; ++j) ParseLight(rows[i][j], &row.stuLights[j]);
  }
}

Json::Value PackRows(const tagCFG_LIGHTING_V2_TABLE* t) {
  Json::Value rows;
  int n = t->nRowCount < 8 ? t->nRowCount : 8;
  for (int i = 0; i < n; ++i) {
    const tagCFG_LIGHTING_V2_ROW& row = t->stuRows[i];
    int lights = row.nLightCount < 3 ? row.nLightCount : 3;
    for (int j = 0; j < lights; ++j) {
      const tagCFG_LIGHTING_V2_LIGHT& l = row.stuLights[j];
      Json::Value& e = rows[i][j];
      e["LightType"] = EnumTextFromIndex(l.emLightType, kLightTypes, true);
      e["Mode"] = EnumTextFromIndex(l.emMode, kLightModes, true);
      e["Correction"] = l.nCorrection;
      e["Sensitive"] = l.nSensitive;
      e["LightSwitchDelay"] = l.nLightSwitchDelay;
      e["NearLight"] = PackGroups(l.stuNearLights, l.nNearLightCount);
      e["MiddleLight"] = PackGroups(l.stuMiddleLights, l.nMiddleLightCount);
      e["FarLight"] = PackGroups(l.stuFarLights, l.nFarLightCount);
    }
  }
  return rows;
}

int Ptz_Lighting_V2_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  const uint32_t size = sizeof(tagCFG_LIGHTING_V2_TABLE);
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || pRetLen == nullptr || dwOutBufferSize < size) return 0;
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) {
    *pRetLen = 0;
    return 1;
  }
  auto* records = static_cast<tagCFG_LIGHTING_V2_TABLE*>(lpOutBuffer);
  int channel = AsInt(JsonMember(root, "channel"));
  if (channel >= 0) {
    records[0].nChannel = channel;
    ParseRows(table, &records[0]);
    *pRetLen = static_cast<int>(size);
  } else if (table.isArray()) {
    uint32_t n = table.size() < dwOutBufferSize / size ? table.size() : dwOutBufferSize / size;
    for (uint32_t i = 0; i < n; ++i) {
      records[i].nChannel = static_cast<int32_t>(i);
      ParseRows(table[i], &records[i]);
    }
    *pRetLen = static_cast<int>(n * size);
  } else {
    ParseRows(table, &records[0]);
    *pRetLen = static_cast<int>(size);
  }
  return 1;
}

int Ptz_Lighting_V2_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                           uint32_t dwOutBufferSize) {
  const uint32_t size = sizeof(tagCFG_LIGHTING_V2_TABLE);
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwOutBufferSize == 0 || dwInBufferSize < size) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  const auto* records = static_cast<const tagCFG_LIGHTING_V2_TABLE*>(lpInBuffer);
  Json::Value root;
  if (dwInBufferSize == size) {
    root = PackRows(&records[0]);
  } else {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < dwInBufferSize / size; ++i) root.append(PackRows(&records[i]));
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize, OutputTest::Lenient) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"VideoInFocus", Ptz_VideoInFocus_Parse, Ptz_VideoInFocus_Packet},
    {"VideoInZoom", Ptz_VideoInZoom_Parse, Ptz_VideoInZoom_Packet},
    {"Lighting_V2", Ptz_Lighting_V2_Parse, Ptz_Lighting_V2_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
