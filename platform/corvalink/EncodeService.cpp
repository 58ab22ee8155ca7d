#include "corvalink/EncodeService.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace corvalink {
namespace {

const Json::Value kNull;

const Json::Value& Member(const Json::Value& v, const char* key) {
  return v.isObject() && v.isMember(key) ? v[key] : kNull;
}

const Json::Value& Element(const Json::Value& v, Json::ArrayIndex i) {
  return v.isArray() && i < v.size() ? v[i] : kNull;
}

const Json::Value* CapsOfChannel(const VirtualDevice& dev, int channel) {
  if (dev.encodeCaps->empty() || channel < 0) return nullptr;
  // One entry serves every channel.
  if (dev.encodeCaps->size() == 1) return channel < dev.videoInputs || dev.videoInputs == 0 ? &(*dev.encodeCaps)[0] : nullptr;
  if (static_cast<size_t>(channel) >= dev.encodeCaps->size()) return nullptr;
  return &(*dev.encodeCaps)[static_cast<size_t>(channel)];
}

bool ListHas(const Json::Value& list, const std::string& text) {
  if (!list.isArray()) return true; // nothing listed: anything goes
  for (const Json::Value& e : list)
    if (e.isString() && e.asString() == text) return true;
  return false;
}

// Sizes of the resolution names that the fleet's capabilities use.
bool SizeOfName(const std::string& name, bool ntsc, int& w, int& h) {
  struct Size { int w, h, hNtsc; };
  static const std::map<std::string, Size> sizes = {
      {"D1", {704, 576, 480}},     {"HD1", {352, 576, 480}},    {"BCIF", {704, 288, 240}},
      {"2CIF", {704, 288, 240}},   {"CIF", {352, 288, 240}},    {"QCIF", {176, 144, 120}},
      {"960H", {960, 576, 480}},   {"VGA", {640, 480, 480}},    {"QVGA", {320, 240, 240}},
      {"NHD", {640, 360, 360}},    {"720P", {1280, 720, 720}},  {"1080P", {1920, 1080, 1080}},
      {"1_3M", {1280, 960, 960}},  {"3M", {2048, 1536, 1536}},  {"5_1M", {2560, 1920, 1920}},
      {"QFHD", {3840, 2160, 2160}}, {"1080N", {960, 1080, 1080}}, {"SXGA", {1280, 1024, 1024}}, {"UXGA", {1600, 1200, 1200}}};
  auto it = sizes.find(name);
  if (it != sizes.end()) {
    w = it->second.w;
    h = ntsc ? it->second.hNtsc : it->second.h;
    return true;
  }
  size_t x = name.find('x');
  if (x == std::string::npos) return false;
  w = std::atoi(name.c_str());
  h = std::atoi(name.c_str() + x + 1);
  return true;
}

bool ResolutionAllowed(const Json::Value& videoCaps, const Json::Value& video, bool ntsc) {
  const Json::Value* list = &Member(videoCaps, "ResolutionTypes");
  const Json::Value& individual = Member(videoCaps, "IndividualResolution");
  if (individual.isObject() && Member(video, "Compression").isString()) {
    const Json::Value& own = Member(individual, Member(video, "Compression").asString().c_str());
    if (own.isArray()) list = &own;
  }
  if (!list->isArray()) return true;
  int width = Member(video, "Width").isInt() ? Member(video, "Width").asInt() : 0;
  int height = Member(video, "Height").isInt() ? Member(video, "Height").asInt() : 0;
  for (const Json::Value& e : *list) {
    int w = 0, h = 0;
    // A name this table does not know matches no size.
    if (e.isString() && SizeOfName(e.asString(), ntsc, w, h) && w == width && h == height) return true;
  }
  return false;
}

std::string CheckFormat(const Json::Value& caps, const Json::Value& format, bool ntsc) {
  const Json::Value& video = Member(format, "Video");
  const Json::Value& videoCaps = Member(caps, "Video");
  if (video.isObject() && videoCaps.isObject()) {
    const Json::Value& compression = Member(video, "Compression");
    if (compression.isString() && !ListHas(Member(videoCaps, "CompressionTypes"), compression.asString()))
      return "Video.Compression";
    if (compression.isString() && compression.asString() == "H.264" && Member(video, "Profile").isString() &&
        !ListHas(Member(videoCaps, "H264Profile"), Member(video, "Profile").asString()))
      return "Video.Profile";
    if (video.isMember("Width") && !ResolutionAllowed(videoCaps, video, ntsc)) return "Video.Width";
    const Json::Value& fps = Member(video, "FPS");
    const Json::Value& fpsMax = Member(videoCaps, "FPSMax");
    if (fps.isNumeric() && fpsMax.isInt() && (fps.asDouble() <= 0 || fps.asDouble() > fpsMax.asInt()))
      return "Video.FPS";
    const Json::Value& bitRate = Member(video, "BitRate");
    const Json::Value& range = Member(videoCaps, "BitRateOptions");
    if (bitRate.isInt() && Element(range, 0).isInt() && Element(range, 1).isInt() &&
        (bitRate.asInt() < Element(range, 0).asInt() || bitRate.asInt() > Element(range, 1).asInt()))
      return "Video.BitRate";
  }
  const Json::Value& audio = Member(format, "Audio");
  const Json::Value& audioCaps = Member(caps, "Audio");
  if (Member(audio, "Compression").isString() &&
      !ListHas(Member(audioCaps, "CompressionTypes"), Member(audio, "Compression").asString()))
    return "Audio.Compression";
  return std::string();
}

} // namespace

bool DeviceKnowsMethod(const VirtualDevice& dev, const std::string& method) {
  if (method == "configManager.getConfig" || method == "configManager.setConfig" ||
      method == "magicBox.getDeviceClass")
    return true;
  if (method == "encode.getConfigCaps") return !dev.encodeCaps->empty();
  return dev.methods->count(method) != 0;
}

Json::Value EncodeCapsReply(const VirtualDevice& dev, const Json::Value& params) {
  Json::Value reply(Json::objectValue);
  const Json::Value& channel = Member(params, "channel");
  const Json::Value* caps = channel.isInt() ? CapsOfChannel(dev, channel.asInt()) : nullptr;
  if (!caps) {
    reply["result"] = false;
    reply["error"]["code"] = -32602;
    reply["error"]["message"] = "no such channel";
    return reply;
  }
  reply["result"] = true;
  reply["params"]["caps"].append(*caps);
  return reply;
}

std::string EncodeOutOfRange(const VirtualDevice& dev, int channel, const Json::Value& table) {
  const Json::Value* caps = CapsOfChannel(dev, channel);
  if (!caps) return std::string();
  for (const char* stream : {"MainFormat", "ExtraFormat"}) {
    const Json::Value& formats = Member(table, stream);
    if (!formats.isArray()) continue;
    for (Json::ArrayIndex i = 0; i < formats.size(); ++i) {
      std::string bad = CheckFormat(Element(Member(*caps, stream), i), formats[i], dev.videoStandard != 0);
      if (!bad.empty()) return std::string(stream) + "[" + std::to_string(i) + "]." + bad;
    }
  }
  return std::string();
}

} // namespace corvalink
