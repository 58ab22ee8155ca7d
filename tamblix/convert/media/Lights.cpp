// "MovedDetect" (camera moved alarm), "Floodlight", "AirFan" and "LightGlobal".
#include <algorithm>
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Item;
using frame::Size;

namespace {
const char* const kSwitchMode[] = {"", "Close", "Open", "Linkage"};
}  // namespace

int Media_MovedDetect_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_MOVEDDETECT_INFO)) return 0;
  auto* r = static_cast<tagCFG_MOVEDDETECT_INFO*>(out);
  std::memset(r, 0, sizeof *r);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  r->bEnable = AsTruth(JsonMember(t, "Enable")) ? 1 : 0;
  r->nSensitivity = AsInt(JsonMember(t, "Sensitivity"));
  if (!JsonMember(t, "EventHandler").isNull()) ParseEventHandler(JsonMember(t, "EventHandler"), &r->stuEventHandler);
  if (retLen) *retLen = static_cast<int>(sizeof *r);
  return 1;
}

int Media_MovedDetect_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // A partial record is not read past its end.
  return rec::PackTableRecord<tagCFG_MOVEDDETECT_INFO>(in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
    root["Enable"] = r.bEnable != 0;
    root["Sensitivity"] = r.nSensitivity;
    PackEventHandler(&r.stuEventHandler, root["EventHandler"]);
  });
}

// Floodlight and air fan: one switched device's mode.
int Media_Floodlight_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_FLOODLIGHT_INFO)) return 0;
  auto* r = static_cast<tagCFG_FLOODLIGHT_INFO*>(out);
  r->emMode = 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  r->emMode = rec::TextIndex(JsonMember(frame::Params(root, "table"), "Mode"), kSwitchMode + 1, 3, -1) + 1;
  if (retLen) *retLen = static_cast<int>(sizeof *r);
  return 1;
}

int Media_Floodlight_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackTableRecord<tagCFG_FLOODLIGHT_INFO>(in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
    if (r.emMode >= 1 && r.emMode <= 3) root["Mode"] = kSwitchMode[r.emMode];
  });
}

int Media_LightGlobal_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_LIGHTGLOBAL_INFO>(
      in, out, outSize, retLen, [](const Json::Value& table, auto& r) {
        if (table.isNull()) return false;
        r.nCount = static_cast<int32_t>(std::min(Size(table), 16u));
        for (int32_t i = 0; i < r.nCount; ++i) r.bEnable[i] = AsTruth(JsonMember(Item(table, i), "Enable")) ? 1 : 0;
        return true;
      });
}

int Media_LightGlobal_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackTableRecord<tagCFG_LIGHTGLOBAL_INFO>(in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
    for (uint32_t i = 0; i < ClampCount(r.nCount, 16); ++i) root[i]["Enable"] = r.bEnable[i] != 0;
  });
}

namespace {
const ConverterEntry kEntries[] = {
    {"MovedDetect", Media_MovedDetect_Parse, Media_MovedDetect_Packet},
    {"Floodlight", Media_Floodlight_Parse, Media_Floodlight_Packet},
    {"AirFan", Media_Floodlight_Parse, Media_Floodlight_Packet},
    {"LightGlobal", Media_LightGlobal_Parse, Media_LightGlobal_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
