#include "convert/device/AudioSettings.h"

#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"

using namespace tamblix::frame;
using namespace tamblix::device;

namespace {

// ---- AudioDetect ----

bool ParseAudioDetectElement(const Json::Value& e, tagCFG_AUDIO_DETECT_INFO* r) {
  if (e.isNull()) return false;
  auto flag = [&](const char* name, int32_t* field) {
    if (JsonMember(e, name).isBool()) *field = e[name].asBool() ? 1 : 0;
  };
  auto integer = [&](const char* name, int32_t* field) {
    if (IsInteger(JsonMember(e, name))) *field = DeviceInt(e[name]);
  };
  flag("Enable", &r->bEnable);
  integer("MinVolume", &r->nMinVolume);
  integer("MaxVolume", &r->nMaxVolume);
  flag("AnomalyDetect", &r->bAnomalyDetect);
  integer("AnomalySensitive", &r->nAnomalySensitive);
  flag("MutationDetect", &r->bMutationDetect);
  integer("MutationThreold", &r->nMutationThreshold);
  if (!JsonMember(e, "EventHandler").isNull()) ParseEventHandler(e["EventHandler"], &r->stuEventHandler);
  flag("IntensityDetect", &r->bIntensityDetect);
  if (!JsonMember(e, "IntensityDecibelGate").isNull()) r->nIntensityDecibelGate = DeviceUInt(e["IntensityDecibelGate"]);
  return true;
}

void PackAudioDetectElement(const tagCFG_AUDIO_DETECT_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["MinVolume"] = r->nMinVolume;
  e["MaxVolume"] = r->nMaxVolume;
  e["AnomalyDetect"] = r->bAnomalyDetect != 0;
  e["AnomalySensitive"] = r->nAnomalySensitive;
  e["MutationDetect"] = r->bMutationDetect != 0;
  e["MutationThreold"] = r->nMutationThreshold;
  PackEventHandler(&r->stuEventHandler, e["EventHandler"]);
  e["IntensityDetect"] = r->bIntensityDetect != 0;
  e["IntensityDecibelGate"] = r->nIntensityDecibelGate;
}

int Device_AudioDetect_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  const uint32_t size = sizeof(tagCFG_AUDIO_DETECT_INFO);
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr || dwOutBufferSize < size) return 0;
  Json::Value root;
  if (!ReadDeviceReply(szInBuffer, root)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) return 0;
  auto* records = static_cast<tagCFG_AUDIO_DETECT_INFO*>(lpOutBuffer);
  uint32_t filled = 0;
  if (table.isArray()) {
    // Only the records filled are reported; the rest keep what they held.
    for (uint32_t k = 0; (k + 1) * static_cast<uint64_t>(size) <= dwOutBufferSize && k < table.size(); ++k)
      if (ParseAudioDetectElement(table[k], &records[k])) filled = k + 1;
  } else if (table.isObject()) {
    ParseAudioDetectElement(table, &records[0]);
    filled = 1;
  }
  if (pRetLen) *pRetLen = static_cast<int>(filled * size);
  return 1;
}

int Device_AudioDetect_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                              uint32_t dwOutBufferSize) {
  const uint32_t size = sizeof(tagCFG_AUDIO_DETECT_INFO);
  if (!UsablePack(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, size)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  const auto* records = static_cast<const tagCFG_AUDIO_DETECT_INFO*>(lpInBuffer);
  uint32_t n = dwInBufferSize / size;
  Json::Value root;
  if (n == 1)
    PackAudioDetectElement(&records[0], root);
  else
    for (uint32_t i = 0; i < n; ++i) PackAudioDetectElement(&records[i], root[i]);
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

// ---- channel lists: entries addressed by their index in the JSON array ----

template <typename Info, typename Entry, int Limit, Entry (Info::*Entries)[Limit],
          bool (*Qualifies)(const Json::Value&), void (*ParseEntry)(const Json::Value&, Entry*)>
int ParseChannelList(const char* text, void* out, uint32_t outSize, int* retLen) {
  if (text == nullptr || out == nullptr || outSize < sizeof(Info)) return 0;
  Json::Value root;
  if (!ReadDeviceReply(text, root)) return 0;
  const Json::Value& table = Params(root, "table");
  auto* info = static_cast<Info*>(out);
  unsigned n = table.isArray() ? table.size() : 0;
  if (n > Limit) n = Limit;
  int filled = 0;
  for (unsigned i = 0; i < n; ++i) {
    if (!Qualifies(table[i])) continue;
    Entry& entry = (info->*Entries)[filled++];
    entry.nChannel = static_cast<int32_t>(i);
    ParseEntry(table[i], &entry);
  }
  info->nChannelCount = filled;
  if (retLen) *retLen = sizeof(Info);
  return 1;
}

template <typename Info, typename Entry, int Limit, Entry (Info::*Entries)[Limit],
          void (*PackEntry)(const Entry*, Json::Value&)>
int PackChannelList(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (!UsablePack(in, inSize, out, outSize, sizeof(Info))) return 0;
  std::memset(out, 0, outSize);
  const auto* info = static_cast<const Info*>(in);
  int n = info->nChannelCount < Limit ? info->nChannelCount : Limit;
  Json::Value root;
  for (int i = 0; i < n; ++i) {
    const Entry& entry = (info->*Entries)[i];
    if (entry.nChannel < 0 || entry.nChannel > Limit) continue;
    PackEntry(&entry, root[entry.nChannel]);
  }
  return WriteText(root, out, outSize) ? 1 : 0;
}

bool NotNull(const Json::Value& v) { return !v.isNull(); }
bool HasStepList(const Json::Value& v) {
  const Json::Value& steps = JsonMember(v, "EqualizerStep");
  return steps.isNull() || steps.isArray();
}

void ParseEqualizer(const Json::Value& e, tagCFG_EQUALIZER_CHANNEL* c) {
  const Json::Value& steps = JsonMember(e, "EqualizerStep");
  unsigned n = steps.isArray() ? steps.size() : 0;
  c->nStepCount = static_cast<int32_t>(n < 16 ? n : 16);
  for (int i = 0; i < c->nStepCount; ++i) {
    c->stuSteps[i].nMinFrequency = DeviceInt(JsonMember(steps[i], "MinFrequency"));
    c->stuSteps[i].nMaxFrequency = DeviceInt(JsonMember(steps[i], "MaxFrequency"));
    c->stuSteps[i].nGain = DeviceInt(JsonMember(steps[i], "Gain"));
  }
}
void PackEqualizer(const tagCFG_EQUALIZER_CHANNEL* c, Json::Value& e) {
  Json::Value& steps = e["EqualizerStep"];
  int n = c->nStepCount < 16 ? c->nStepCount : 16;
  for (int i = 0; i < n; ++i) {
    steps[i]["MinFrequency"] = c->stuSteps[i].nMinFrequency;
    steps[i]["MaxFrequency"] = c->stuSteps[i].nMaxFrequency;
    steps[i]["Gain"] = c->stuSteps[i].nGain;
  }
}

void ParseSuppression(const Json::Value& e, tagCFG_SUPPRESSION_CHANNEL* c) {
  c->bAutoEchoCancellation = AsBool01(JsonMember(e, "AutoEchoCancellation"));
  c->bAutoFrequencyControl = AsBool01(JsonMember(e, "AutoFrequencyControl"));
}
void PackSuppression(const tagCFG_SUPPRESSION_CHANNEL* c, Json::Value& e) {
  e["AutoFrequencyControl"] = c->bAutoFrequencyControl != 0;
  e["AutoEchoCancellation"] = c->bAutoEchoCancellation != 0;
}

void ParseInControl(const Json::Value& e, tagCFG_AUDIO_IN_CONTROL_CHANNEL* c) {
  c->bPower = AsBool01(JsonMember(e, "Power"));
  c->bSquishSuppression = AsBool01(JsonMember(e, "SquishSuppression"));
}
void PackInControl(const tagCFG_AUDIO_IN_CONTROL_CHANNEL* c, Json::Value& e) {
  e["Power"] = c->bPower != 0;
  e["SquishSuppression"] = c->bSquishSuppression != 0;
}

using EqInfo = tagCFG_AUDIO_OUT_EQUALIZER_INFO;
using SupInfo = tagCFG_AUDIO_OUT_SUPPRESSION_INFO;
using InInfo = tagCFG_AUDIO_IN_CONTROL_INFO;

int Device_AudioOutEqualizer_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseChannelList<EqInfo, tagCFG_EQUALIZER_CHANNEL, 16, &EqInfo::stuChannels, HasStepList, ParseEqualizer>(
      s, o, n, r);
}
int Device_AudioOutEqualizer_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackChannelList<EqInfo, tagCFG_EQUALIZER_CHANNEL, 16, &EqInfo::stuChannels, PackEqualizer>(i, n, o, m);
}
int Device_AudioOutSuppression_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseChannelList<SupInfo, tagCFG_SUPPRESSION_CHANNEL, 16, &SupInfo::stuChannels, NotNull,
                          ParseSuppression>(s, o, n, r);
}
int Device_AudioOutSuppression_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackChannelList<SupInfo, tagCFG_SUPPRESSION_CHANNEL, 16, &SupInfo::stuChannels, PackSuppression>(i, n, o,
                                                                                                          m);
}
int Device_AudioInControl_Parse(const char* s, void* o, uint32_t n, int* r) {
  return ParseChannelList<InInfo, tagCFG_AUDIO_IN_CONTROL_CHANNEL, 32, &InInfo::stuChannels, NotNull,
                          ParseInControl>(s, o, n, r);
}
int Device_AudioInControl_Packet(const void* i, uint32_t n, char* o, uint32_t m) {
  return PackChannelList<InInfo, tagCFG_AUDIO_IN_CONTROL_CHANNEL, 32, &InInfo::stuChannels, PackInControl>(i, n, o,
                                                                                                          m);
}

const tamblix::ConverterEntry kEntries[] = {
    {"AudioDetect", Device_AudioDetect_Parse, Device_AudioDetect_Packet},
    {"AudioOutEqualizer", Device_AudioOutEqualizer_Parse, Device_AudioOutEqualizer_Packet},
    {"AudioOutSuppression", Device_AudioOutSuppression_Parse, Device_AudioOutSuppression_Packet},
    {"AudioInControl", Device_AudioInControl_Parse, Device_AudioInControl_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
