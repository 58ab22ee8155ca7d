// Readers: one setting of a channel's main or sub stream, with the options
// that the device's capabilities allow, in the shape the encoding page shows.
#include "ConfigDeviceImpl.h"
#include "JsonAccess.h"
#include "NameTables.h"

#include <vector>

using namespace quendrel;

namespace {

const char* StreamMember(bool extra) { return extra ? "ExtraFormat" : "MainFormat"; }

std::string Key(int n) { return std::to_string(n); }

// Entries of a list of texts, up to the first missing or empty one.
std::vector<std::string> TextList(const Json::Value& list) {
  std::vector<std::string> texts;
  for (int i = 0;; ++i) {
    std::string t = TextOf(Element(list, i));
    if (t.empty()) break;
    texts.push_back(t);
  }
  return texts;
}

// The capability element of a stream format in a capability reply.
const Json::Value& CapsElement(const Json::Value& capsRoot, bool extra, int format) {
  const Json::Value& caps = Element(Member(Member(capsRoot, "params"), "caps"), 0);
  return Element(Member(caps, StreamMember(extra)), format);
}

} // namespace

const std::string* CConfigDeviceImpl::PendingText(int channel) const {
  auto it = m_pending.find(channel);
  return it == m_pending.end() ? nullptr : &it->second;
}

const std::string* CConfigDeviceImpl::ObtainText(int channel, bool reload) {
  if (!reload) {
    auto it = m_pending.find(channel);
    if (it != m_pending.end()) return &it->second;
  }
  std::vector<char> reply(kConfigReplySize, '\0');
  if (!FetchEncodeConfig(channel, reply.data())) return nullptr;
  std::string& text = m_pending[channel];
  text = reply.data();
  return &text;
}

bool CConfigDeviceImpl::ReadFormat(int channel, bool reload, Stream stream, int format, Json::Value& root,
                                   const Json::Value*& element, std::string& text, Json::Value& out) {
  out = Json::Value(Json::objectValue);
  const std::string* pending = ObtainText(channel, reload);
  if (!pending) return false;
  text = *pending;
  if (!ParseJson(text, root)) return false;
  // Only a format that the device reported is read.
  const Json::Value& formats = Member(Member(Member(root, "params"), "table"), StreamMember(stream == Stream::Extra));
  element = &Element(formats, format);
  return element->isObject();
}

bool CConfigDeviceImpl::ReadCaps(int channel, const std::string& configText, Json::Value& caps, bool& parsed) {
  std::vector<char> reply(kCapsReplySize, '\0');
  if (!FetchEncodeCaps(channel, reply.data(), configText.c_str())) return false;
  parsed = ParseJson(reply.data(), caps);
  if (!parsed) caps = Json::Value();
  return true;
}

bool CConfigDeviceImpl::QueryCompression(int channel, int format, Stream stream, bool reload, const char* outName,
                                         Json::Value& out) {
  Json::Value root;
  const Json::Value* element = nullptr;
  std::string text;
  if (!ReadFormat(channel, reload, stream, format, root, element, text, out)) return false;
  const Json::Value& video = Member(*element, "Video");
  std::string current = TextOf(Member(video, "Compression"));
  if (current == "H.264") {
    std::string profile = TextOf(Member(video, "Profile"));
    if (profile == "Baseline") current = "H.264B";
    else if (profile == "High") current = "H.264H";
  }
  Json::Value& o = out[outName];
  o["Select"]["value"] = current;
  o["Enable"] = 1;
  int key = VideoCompressionIndex(current);
  if (key >= 0) o["Select"]["key"] = key;

  Json::Value caps;
  bool parsed = false;
  if (!ReadCaps(channel, text, caps, parsed) || !parsed) return true;
  const Json::Value& capsVideo = Member(CapsElement(caps, stream == Stream::Extra, format), "Video");
  int n = 0;
  for (const std::string& type : TextList(Member(capsVideo, "CompressionTypes"))) {
    o[Key(n)]["value"] = type;
    if (type == "H.264") {
      // One option per profile the device offers.
      for (const std::string& profile : TextList(Member(capsVideo, "H264Profile"))) {
        const char* name = profile == "Baseline" ? "H.264B" : profile == "High" ? "H.264H"
                         : profile == "Main"     ? "H.264"  : nullptr;
        if (!name) continue;
        o[Key(n)]["value"] = name;
        o[Key(n)]["key"] = VideoCompressionIndex(name);
        ++n;
      }
    } else if ((key = VideoCompressionIndex(type)) >= 0) {
      o[Key(n)]["key"] = key;
      ++n;
    }
  }
  o["Size"] = n;
  return true;
}

bool CConfigDeviceImpl::QueryResolutionOf(int channel, int format, Stream stream, const std::string& compression,
                                          int ntsc, const char* outName, Json::Value& out) {
  Json::Value root;
  const Json::Value* element = nullptr;
  std::string text;
  if (!ReadFormat(channel, false, stream, format, root, element, text, out)) return false;
  const Json::Value& video = Member(*element, "Video");
  int width = IntOf(Member(video, "Width"));
  int height = IntOf(Member(video, "Height"));
  int index = ResolutionIndexFromSize(width, height, ntsc);
  Json::Value& o = out[outName];
  o["Select"]["value"] = index >= 0 ? std::string(ResolutionNames[index])
                                    : std::to_string(width) + "x" + std::to_string(height);
  o["Select"]["key"] = index;
  o["Enable"] = 1;

  Json::Value caps;
  bool parsed = false;
  if (!ReadCaps(channel, text, caps, parsed)) return true;
  const Json::Value& capsVideo = Member(CapsElement(caps, stream == Stream::Extra, format), "Video");
  const Json::Value& individual = Member(capsVideo, "IndividualResolution");
  std::string listName = compression.find("H.264") != std::string::npos ? "H.264" : compression;
  const Json::Value& list =
      individual.isNull() ? Member(capsVideo, "ResolutionTypes") : Member(individual, listName.c_str());
  const char* const* sizes = ntsc ? ResolutionSizesNtsc : ResolutionSizesPal;
  int n = 0;
  for (const std::string& entry : TextList(list)) {
    int key = -1;
    for (int i = 0; i < kResolutionCount && key < 0; ++i)
      if (entry == ResolutionNames[i] || entry == sizes[i]) key = i;
    Json::Value& option = o[Key(n++)];
    if (key >= 0) {
      option["key"] = key;
      option["value"] = ResolutionNames[key];
    } else if (entry == "2CIF") {
      option["key"] = 2;
      option["value"] = "BCIF";
    } else {
      option["key"] = -1;
      option["value"] = entry;
    }
  }
  o["Size"] = n;
  return true;
}

bool CConfigDeviceImpl::QueryFrameOf(int channel, int format, Stream stream, const char* outName, Json::Value& out) {
  Json::Value root;
  const Json::Value* element = nullptr;
  std::string text;
  if (!ReadFormat(channel, false, stream, format, root, element, text, out)) return false;
  const Json::Value& fps = Member(Member(*element, "Video"), "FPS");
  Json::Value& o = out[outName];
  o["nFrameRate"] = fps.isNumeric() && !fps.isBool() ? IntOf(fps) : 0;
  o["abFrameRate"] = 1;
  Json::Value caps;
  bool parsed = false;
  if (!ReadCaps(channel, text, caps, parsed)) return true;
  const Json::Value& max = Member(Member(CapsElement(caps, stream == Stream::Extra, format), "Video"), "FPSMax");
  o["Max"] = max.isInt() ? max.asInt() : 0;
  return true;
}

bool CConfigDeviceImpl::QueryBitRateOf(int channel, int format, Stream stream, const char* outName,
                                       Json::Value& out) {
  Json::Value root;
  const Json::Value* element = nullptr;
  std::string text;
  if (!ReadFormat(channel, false, stream, format, root, element, text, out)) return false;
  const Json::Value& bitRate = Member(Member(*element, "Video"), "BitRate");
  Json::Value& o = out[outName];
  o["nBitRate"] = bitRate.isInt() ? bitRate.asInt() : 0;
  o["abBitRate"] = 1;
  Json::Value caps;
  bool parsed = false;
  if (!ReadCaps(channel, text, caps, parsed)) return true;
  const Json::Value& range =
      Member(Member(CapsElement(caps, stream == Stream::Extra, format), "Video"), "BitRateOptions");
  o["nMinBitRate"] = IntOf(Element(range, 0));
  o["nMaxBitRate"] = IntOf(Element(range, 1));
  return true;
}

bool CConfigDeviceImpl::QueryAudioEncodeOf(int channel, int format, Stream stream, const char* outName,
                                           const char* frequencyName, Json::Value& out) {
  Json::Value root;
  const Json::Value* element = nullptr;
  std::string text;
  if (!ReadFormat(channel, true, stream, format, root, element, text, out)) return false;
  const Json::Value& audio = Member(*element, "Audio");
  std::string current = TextOf(Member(audio, "Compression"));
  Json::Value& o = out[outName];
  o["Select"]["value"] = current;
  out[frequencyName]["Select"]["value"] = IntOf(Member(audio, "Frequency"));
  int key = AudioCompressionIndex(current);
  if (key >= 0) o["Select"]["key"] = key;

  Json::Value caps;
  bool parsed = false;
  if (!ReadCaps(channel, text, caps, parsed) || !parsed) return true;
  const Json::Value& capsAudio = Member(CapsElement(caps, stream == Stream::Extra, format), "Audio");
  int n = 0;
  for (const std::string& type : TextList(Member(capsAudio, "CompressionTypes"))) {
    if ((key = AudioCompressionIndex(type)) < 0) continue;
    o[Key(n)]["key"] = key;
    o[Key(n)]["value"] = type;
    ++n;
  }
  o["Size"] = n;
  return true;
}

template <class Write>
bool CConfigDeviceImpl::QueryPlain(int channel, int format, Stream stream, Write&& write, Json::Value& out) {
  Json::Value root;
  const Json::Value* element = nullptr;
  std::string text;
  if (!ReadFormat(channel, false, stream, format, root, element, text, out)) return false;
  write(*element, Member(*element, "Video"), out);
  return true;
}

bool CConfigDeviceImpl::QueryEncodeMode(int channel, int format, Json::Value& out) {
  return QueryCompression(channel, format, Stream::Main, true, "EncodeMode", out);
}
bool CConfigDeviceImpl::QuerySub1EncodeMode(int channel, int format, Json::Value& out) {
  return QueryCompression(channel, format, Stream::Extra, false, "Sub1EncodeMode", out);
}
bool CConfigDeviceImpl::QueryResolution(int channel, int format, const std::string& compression, int ntsc,
                                        Json::Value& out) {
  return QueryResolutionOf(channel, format, Stream::Main, compression, ntsc, "Resolution", out);
}
bool CConfigDeviceImpl::QuerySub1Resolution(int channel, const std::string& compression, int format, int ntsc,
                                            Json::Value& out) {
  return QueryResolutionOf(channel, format, Stream::Extra, compression, ntsc, "Sub1Resolution", out);
}
bool CConfigDeviceImpl::QueryFrame(int channel, int format, Json::Value& out) {
  return QueryFrameOf(channel, format, Stream::Main, "Frame", out);
}
bool CConfigDeviceImpl::QuerySub1Frame(int channel, int format, Json::Value& out) {
  return QueryFrameOf(channel, format, Stream::Extra, "Sub1Frame", out);
}
bool CConfigDeviceImpl::QueryBitRate(int channel, int format, Json::Value& out) {
  return QueryBitRateOf(channel, format, Stream::Main, "BitRate", out);
}
bool CConfigDeviceImpl::QuerySub1BitRate(int channel, int format, Json::Value& out) {
  return QueryBitRateOf(channel, format, Stream::Extra, "Sub1BitRate", out);
}
bool CConfigDeviceImpl::QueryAudioEncode(int channel, int format, Json::Value& out) {
  return QueryAudioEncodeOf(channel, format, Stream::Main, "AudioEncode", "AudioFrequency", out);
}
bool CConfigDeviceImpl::QuerySub1AudioEncode(int channel, int format, Json::Value& out) {
  return QueryAudioEncodeOf(channel, format, Stream::Extra, "Sub1AudioEncode", "Sub1AudioFrequency", out);
}

namespace {
void WriteBitRateControl(const Json::Value& video, Json::Value& o) {
  o["emBitRateControl"] = TextOf(Member(video, "BitRateControl")) == "CBR" ? 0 : 1;
  o["abBitRateControl"] = 1;
}
void WriteImageQuality(const Json::Value& video, Json::Value& o) {
  o["emImageQuality"] = IntOf(Member(video, "Quality"));
  o["abImageQuality"] = 1;
  o["nQualityRange"] = IntOf(Member(video, "QualityRange"));
}
} // namespace

bool CConfigDeviceImpl::QueryBitRateControl(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Main,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      WriteBitRateControl(video, o["BitRateControl"]);
                    },
                    out);
}
bool CConfigDeviceImpl::QuerySub1BitRateControl(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Extra,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      WriteBitRateControl(video, o["Sub1BitRateControl"]);
                    },
                    out);
}
bool CConfigDeviceImpl::QueryImageQuality(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Main,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      WriteImageQuality(video, o["ImageQuality"]);
                    },
                    out);
}
bool CConfigDeviceImpl::QuerySub1ImageQuality(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Extra,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      WriteImageQuality(video, o["Sub1ImageQuality"]);
                    },
                    out);
}
bool CConfigDeviceImpl::QueryGOP(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Main,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      o["IFrameInterval"]["nIFrameInterval"] = IntOf(Member(video, "GOP"));
                    },
                    out);
}
bool CConfigDeviceImpl::QuerySub1GOP(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Extra,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      o["Sub1IFrameInterval"]["nSub1IFrameInterval"] = IntOf(Member(video, "GOP"));
                    },
                    out);
}
bool CConfigDeviceImpl::QuerySVCTLayer(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Main,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      o["SVCTLayer"]["nSVCTLayer"] = IntOf(Member(video, "SVCTLayer"));
                    },
                    out);
}
bool CConfigDeviceImpl::QuerySub1SVCTLayer(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Extra,
                    [](const Json::Value&, const Json::Value& video, Json::Value& o) {
                      o["Sub1SVCTLayer"]["nSub1SVCTLayer"] = IntOf(Member(video, "SVCTLayer"));
                    },
                    out);
}
bool CConfigDeviceImpl::QuerySub1VideoEnable(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Extra,
                    [](const Json::Value& element, const Json::Value&, Json::Value& o) {
                      o["Sub1Stream"]["bVideoEnable"] = BoolOf(Member(element, "VideoEnable"));
                    },
                    out);
}
bool CConfigDeviceImpl::QuerySub1AudioEnable(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Extra,
                    [](const Json::Value& element, const Json::Value&, Json::Value& o) {
                      o["Sub1Stream"]["Sub1AudioEnable"] = BoolOf(Member(element, "AudioEnable"));
                    },
                    out);
}
bool CConfigDeviceImpl::QueryAudioEnable(int channel, int format, Json::Value& out) {
  return QueryPlain(channel, format, Stream::Main,
                    [](const Json::Value& element, const Json::Value&, Json::Value& o) {
                      o["MainStream"]["AudioEnable"] = BoolOf(Member(element, "AudioEnable"));
                    },
                    out);
}

bool CConfigDeviceImpl::QuerySub1Ability(Json::Value& out) {
  if (!out.isObject()) out = Json::Value(Json::objectValue);
  out["Sub1Ability"]["ability"] = 1;
  return true;
}
