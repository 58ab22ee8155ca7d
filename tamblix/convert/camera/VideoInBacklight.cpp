// "VideoInBacklight" and "VideoInDefog": per channel a short list of mode
// entries; the table is one channel's array or an array of such arrays.
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/camera/CameraRecords.h"
#include "convert/frame/HandlerFrame.h"

using namespace tamblix::frame;

namespace {

const char* const kBacklightModes[] = {"", "Off", "Backlight", "GlareInhibition", "WideDynamic", "SSA"};
const char* const kBacklightRegionModes[] = {"", "Default", "Region"};
const char* const kIntensityModes[] = {"", "Disable", "AutoIntensity", "ManualIntensity"};
// The device spells the manual modes this way.
const char* const kDefogModes[] = {"", "Off", "Auto", "Manul"};
const char* const kLightIntensityModes[] = {"", "Auto", "Manul"};

template <size_t N>
int32_t Lookup(const Json::Value& v, const char* const (&table)[N]) {
  return EnumIndex(v, table, static_cast<int>(N));
}
template <size_t N>
const char* Text(int32_t i, const char* const (&table)[N]) {
  return i > 0 ? EnumText(i, table, static_cast<int>(N), "") : "";
}

constexpr int kModesPerChannel = 3;

unsigned ModeCount(const Json::Value& channel) {
  if (!channel.isArray()) return 0;
  return channel.size() < kModesPerChannel ? channel.size() : kModesPerChannel;
}

void ParseBacklightChannel(const Json::Value& channel, void* record) {
  auto* r = static_cast<tagCFG_VIDEO_IN_BACKLIGHT*>(record);
  std::memset(r, 0, sizeof *r);
  unsigned m = ModeCount(channel);
  for (unsigned i = 0; i < m; ++i) {
    const Json::Value& e = channel[i];
    tagCFG_VIDEO_IN_BACKLIGHT_MODE& mode = r->stuModes[i];
    auto has = [&](const char* name) { return !JsonMember(e, name).isNull(); };
    if (has("Mode")) mode.emMode = Lookup(e["Mode"], kBacklightModes);
    if (has("BacklightMode")) mode.emBacklightMode = Lookup(e["BacklightMode"], kBacklightRegionModes);
    if (has("BacklightRegion"))
      for (unsigned k = 0; k < 4; ++k) mode.nBacklightRegion[k] = AsInt(Item(e["BacklightRegion"], k));
    if (has("WideDynamicRange")) mode.nWideDynamicRange = AsInt(e["WideDynamicRange"]);
    if (has("GlareInhibition")) mode.nGlareInhibition = AsInt(e["GlareInhibition"]);
    if (has("IntensityMode")) mode.emIntensityMode = Lookup(e["IntensityMode"], kIntensityModes);
    if (has("Intensity")) mode.nIntensity = AsInt(e["Intensity"]);
  }
}

Json::Value PackBacklightChannel(const void* record) {
  const auto* r = static_cast<const tagCFG_VIDEO_IN_BACKLIGHT*>(record);
  Json::Value channel(Json::arrayValue);
  for (const tagCFG_VIDEO_IN_BACKLIGHT_MODE& mode : r->stuModes) {
    Json::Value e(Json::objectValue);
    e["Mode"] = Text(mode.emMode, kBacklightModes);
    switch (mode.emMode) {
      case 2:
        e["BacklightMode"] = Text(mode.emBacklightMode, kBacklightRegionModes);
        if (mode.emBacklightMode == 2) e["BacklightRegion"] = Region4(mode.nBacklightRegion);
        break;
      case 3: e["GlareInhibition"] = mode.nGlareInhibition; break;
      case 4: e["WideDynamicRange"] = mode.nWideDynamicRange; break;
      case 5:
        e["IntensityMode"] = Text(mode.emIntensityMode, kIntensityModes);
        if (mode.emIntensityMode == 3) e["Intensity"] = mode.nIntensity;
        break;
      default: break;
    }
    channel.append(e);
  }
  return channel;
}

void ParseDefogChannel(const Json::Value& channel, void* record) {
  auto* r = static_cast<tagCFG_VIDEO_IN_DEFOG*>(record);
  std::memset(r, 0, sizeof *r);
  unsigned m = ModeCount(channel);
  r->nCount = static_cast<int32_t>(m);
  for (unsigned i = 0; i < m; ++i) {
    const Json::Value& e = channel[i];
    tagCFG_VIDEO_IN_DEFOG_MODE& mode = r->stuModes[i];
    auto has = [&](const char* name) { return !JsonMember(e, name).isNull(); };
    if (has("Mode")) mode.emMode = Lookup(e["Mode"], kDefogModes);
    if (has("Intensity")) mode.nIntensity = AsInt(e["Intensity"]);
    if (has("LightIntensityMode")) mode.emLightIntensityMode = Lookup(e["LightIntensityMode"], kLightIntensityModes);
    if (has("LightIntensityLevel")) mode.nLightIntensityLevel = AsInt(e["LightIntensityLevel"]);
    if (has("CamDefogEnable")) mode.bCamDefogEnable = AsBool01(e["CamDefogEnable"]);
  }
}

Json::Value PackDefogChannel(const void* record) {
  const auto* r = static_cast<const tagCFG_VIDEO_IN_DEFOG*>(record);
  Json::Value channel;
  int count = r->nCount < kModesPerChannel ? r->nCount : kModesPerChannel;
  for (int i = 0; i < count; ++i) {
    const tagCFG_VIDEO_IN_DEFOG_MODE& mode = r->stuModes[i];
    Json::Value& e = channel[i];
    e["Mode"] = Text(mode.emMode, kDefogModes);
    e["Intensity"] = mode.nIntensity;
    e["LightIntensityMode"] = Text(mode.emLightIntensityMode, kLightIntensityModes);
    e["LightIntensityLevel"] = mode.nLightIntensityLevel;
    e["CamDefogEnable"] = mode.bCamDefogEnable;
  }
  return channel;
}

struct ChannelFamily {
  uint32_t recordSize;
  bool shortBufferFails;  // a table with more channels than records fails
  ElementParser parse;
  Json::Value (*pack)(const void* record);
};

const ChannelFamily kBacklight = {sizeof(tagCFG_VIDEO_IN_BACKLIGHT), false, ParseBacklightChannel,
                                  PackBacklightChannel};
const ChannelFamily kDefog = {sizeof(tagCFG_VIDEO_IN_DEFOG), true, ParseDefogChannel, PackDefogChannel};

int ParseChannels(const char* text, void* out, uint32_t outSize, int* retLen, const ChannelFamily& f) {
  if (text == nullptr || out == nullptr || outSize < f.recordSize) return 0;
  Json::Value root;
  if (!ReadReply(text, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) return 1;
  auto* base = static_cast<unsigned char*>(out);
  uint32_t filled = 0;
  if (table.isArray() && table.size() > 0 && table[0].isArray()) {
    uint32_t capacity = outSize / f.recordSize;
    if (f.shortBufferFails && capacity < table.size()) return 0;
    filled = table.size() < capacity ? table.size() : capacity;
    for (uint32_t i = 0; i < filled; ++i) f.parse(table[i], base + static_cast<size_t>(i) * f.recordSize);
  } else if (table.isArray() && table.size() > 0 && table[0].isObject()) {
    f.parse(table, base);
    filled = 1;
  }
  if (retLen) *retLen = static_cast<int>(filled * f.recordSize);
  return 1;
}

int PackChannels(const void* in, uint32_t inSize, char* out, uint32_t outSize, const ChannelFamily& f) {
  if (in == nullptr || out == nullptr || inSize < f.recordSize || outSize == 0) return 0;
  uint32_t n = inSize / f.recordSize;
  const auto* base = static_cast<const unsigned char*>(in);
  Json::Value root;
  if (n == 1) {
    root = f.pack(base);
  } else {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < n; ++i) root.append(f.pack(base + static_cast<size_t>(i) * f.recordSize));
  }
  return WriteText(root, out, outSize) ? 1 : 0;
}

int VideoIn_VideoInBacklight_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                   int* pRetLen) {
  return ParseChannels(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, kBacklight);
}
int VideoIn_VideoInBacklight_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                    uint32_t dwOutBufferSize) {
  return PackChannels(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, kBacklight);
}
int VideoIn_VideoInDefog_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  return ParseChannels(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, kDefog);
}
int VideoIn_VideoInDefog_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                uint32_t dwOutBufferSize) {
  return PackChannels(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, kDefog);
}

const tamblix::ConverterEntry kEntries[] = {
    {"VideoInBacklight", VideoIn_VideoInBacklight_Parse, VideoIn_VideoInBacklight_Packet},
    {"VideoInDefog", VideoIn_VideoInDefog_Parse, VideoIn_VideoInDefog_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
