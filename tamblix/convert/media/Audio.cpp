// Audio configurations: audio-activated switching, audio matrices and their
// silenced inputs, volumes, the audio source and the speak capability reply.
#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Item;
using frame::Size;

namespace {

void ReadChannels(const Json::Value& v, int16_t* channels, int32_t& count) {
  count = static_cast<int32_t>(std::min(Size(v), 32u));
  for (int32_t k = 0; k < count; ++k) channels[k] = static_cast<int16_t>(AsInt(Item(v, k)));
}

void WriteChannels(const int16_t* channels, int32_t count, Json::Value& v) {
  v = Json::Value(Json::arrayValue);
  for (uint32_t k = 0; k < ClampCount(count, 32); ++k) v[k] = channels[k];
}

template <typename R, unsigned N>
int ParseVolume(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<R>(in, out, outSize, retLen, [](const Json::Value& table, R& r) {
    if (table.isNull()) return false;
    r.nCount = static_cast<int32_t>(std::min(Size(table), N));
    for (int32_t i = 0; i < r.nCount; ++i) r.nVolume[i] = static_cast<int8_t>(AsInt(Item(table, i)));
    return true;
  });
}

template <typename R, unsigned N>
int PackVolume(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // A part of a record holds no volumes to send: refused, never "null".
  if (in == nullptr || out == nullptr || inSize < sizeof(R) || outSize == 0) return 0;
  Json::Value root;
  // A count past the array reads only what is there.
  const auto* r = static_cast<const R*>(in);
  for (uint32_t i = 0; i < ClampCount(r->nCount, N); ++i) root[i] = static_cast<int>(r->nVolume[i]);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

const char* const kAudioFormat[] = {"PCM", "ADPCM", "G.711A", "G.711Mu", "G.726", "G.729", "MPEG2", "AMR", "AAC"};

}  // namespace

int Media_AudioSpirit_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_AUDIOSPIRIT_INFO>(in, out, outSize, retLen, [](const Json::Value& t, auto& r) {
    r.bEnable = AsInt(JsonMember(t, "Enable"));
    r.nAudioLimit = AsInt(JsonMember(t, "AudioLimit"));
    r.nDelayTime = AsInt(JsonMember(t, "DelayTime"));
    const Json::Value& props = JsonMember(t, "Property");
    if (!Present(props) || r.pstuProperty == nullptr) {
      r.nPropertyNum = 0;
    } else {
      r.nPropertyNum = static_cast<int32_t>(std::min<int64_t>(Size(props), std::max(r.nPropertyNum, 0)));
      for (int32_t i = 0; i < r.nPropertyNum; ++i) {
        const Json::Value& e = Item(props, i);
        if (e.isNull()) continue;
        r.pstuProperty[i].nChannel = AsInt(JsonMember(e, "Channel"));
        r.pstuProperty[i].nPriority = AsInt(JsonMember(e, "Priority"));
        r.pstuProperty[i].nPreset = AsInt(JsonMember(e, "Preset"));
      }
    }
    const Json::Value& outs = JsonMember(JsonMember(JsonMember(t, "Linkage"), "LowerMatrix"), "Out");
    r.nOutNum = Present(outs) ? static_cast<int32_t>(std::min(Size(outs), 32u)) : 0;
    for (int32_t i = 0; i < r.nOutNum; ++i) r.nOut[i] = AsInt(Item(outs, i));
    return true;
  });
}

int Media_AudioSpirit_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackTableRecord<tagCFG_AUDIOSPIRIT_INFO>(in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
    root["Enable"] = r.bEnable != 0;
    root["AudioLimit"] = r.nAudioLimit;
    root["DelayTime"] = r.nDelayTime;
    if (r.pstuProperty != nullptr && r.nPropertyNum > 0)
      for (int32_t i = 0; i < r.nPropertyNum; ++i) {
        Json::Value& e = root["Property"][i];
        e["Channel"] = r.pstuProperty[i].nChannel;
        e["Priority"] = r.pstuProperty[i].nPriority;
        e["Preset"] = r.pstuProperty[i].nPreset;
      }
    Json::Value& outs = root["Linkage"]["LowerMatrix"]["Out"];
    for (uint32_t i = 0; i < ClampCount(r.nOutNum, 32); ++i) outs[i] = r.nOut[i];
  });
}

int Media_AudioMatrixConfig_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  // The whole record is filled, so the buffer must hold it.
  Json::Value root;
  if (!rec::ReadRecordReply(in, out, outSize, sizeof(tagCFG_AUDIOMATRIXCONFIG_INFO), root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  auto* r = static_cast<tagCFG_AUDIOMATRIXCONFIG_INFO*>(out);
  if (!table.isNull()) {
    r->nMatrixNum = static_cast<int32_t>(std::min(Size(table), 4u));
    for (int32_t i = 0; i < r->nMatrixNum; ++i) {
      tagCFG_AUDIOMATRIX_MATRIX& m = r->stuMatrix[i];
      const Json::Value& mv = Item(table, i);
      if (mv.isNull()) {
        std::memset(&m, 0, sizeof m);
        continue;
      }
      m.bValid = 1;
      m.nOutputNum = static_cast<int32_t>(std::min(Size(mv), 8u));
      for (int32_t j = 0; j < m.nOutputNum; ++j) {
        tagCFG_AUDIOMATRIX_OUTPUT& o = m.stuOutputs[j];
        const Json::Value& ov = Item(mv, j);
        if (ov.isNull()) {
          std::memset(&o, 0, sizeof o);
          continue;
        }
        o.bValid = 1;
        ReadChannels(JsonMember(ov, "InputChannel"), o.nInputChannel, o.nInputNum);
      }
    }
  }
  if (retLen) *retLen = 12;
  return 1;
}

int Media_AudioMatrixConfig_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize < 12) return 0;
  // The caller passes the length the parse reported (12) with the whole
  // record; less than that is refused rather than sent as "null".
  if (in == nullptr || inSize < 12) return 0;
  Json::Value root;
  {
    const auto* r = static_cast<const tagCFG_AUDIOMATRIXCONFIG_INFO*>(in);
    for (uint32_t i = 0; i < ClampCount(r->nMatrixNum, 4); ++i) {
      const tagCFG_AUDIOMATRIX_MATRIX& m = r->stuMatrix[i];
      Json::Value& mv = root[i];
      if (m.bValid != 1) continue;
      for (uint32_t j = 0; j < ClampCount(m.nOutputNum, 8); ++j) {
        Json::Value& ov = mv[j];
        if (m.stuOutputs[j].bValid == 1)
          WriteChannels(m.stuOutputs[j].nInputChannel, m.stuOutputs[j].nInputNum, ov["InputChannel"]);
      }
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_AudioMatrixSilence_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < sizeof(tagCFG_AUDIOMATRIXSILENCE_INFO)) return 0;
  auto* r = static_cast<tagCFG_AUDIOMATRIXSILENCE_INFO*>(out);
  r->nEntryNum = 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (!table.isNull() && r->pstuEntries != nullptr) {
    const uint32_t outputs = ClampCount(r->nMaxEntries, 32);
    for (int i = 0; i < 4; ++i) {
      const Json::Value& mv = Item(table, i);
      if (mv.isNull()) continue;
      for (uint32_t j = 0; j < outputs && r->nEntryNum < r->nMaxEntries; ++j) {
        const Json::Value& ov = Item(mv, j);
        if (ov.isNull()) continue;
        tagCFG_AUDIOMATRIXSILENCE_ENTRY& e = r->pstuEntries[r->nEntryNum++];
        e.nMatrix = i;
        e.nOutput = static_cast<int32_t>(j);
        ReadChannels(JsonMember(ov, "InputChannel"), e.nInputChannel, e.nInputNum);
      }
    }
  }
  if (retLen) *retLen = 12;
  return 1;
}

int Media_AudioMatrixSilence_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize < 12) return 0;
  // An input that holds only part of the record (the entry pointer) is
  // refused rather than sent as "null".
  if (in != nullptr && inSize != 0 && inSize < sizeof(tagCFG_AUDIOMATRIXSILENCE_INFO)) return 0;
  Json::Value root;
  if (in != nullptr && inSize != 0) {
    const auto* r = static_cast<const tagCFG_AUDIOMATRIXSILENCE_INFO*>(in);
    if (r->nMaxEntries > 0 && r->pstuEntries != nullptr)
      for (int32_t i = 0; i < r->nMaxEntries; ++i) {
        const tagCFG_AUDIOMATRIXSILENCE_ENTRY& e = r->pstuEntries[i];
        if (e.nMatrix < 0 || e.nMatrix > 3 || e.nOutput < 0 || e.nOutput > 7) return 0;
        Json::Value& ch = root[e.nMatrix][e.nOutput]["InputChannel"];
        ch = Json::Value();
        if (e.nInputNum > 0) WriteChannels(e.nInputChannel, e.nInputNum, ch);
      }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_AudioInputVolume_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseVolume<tagCFG_AUDIOINPUTVOLUME_INFO, 32>(in, out, outSize, retLen);
}
int Media_AudioInputVolume_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackVolume<tagCFG_AUDIOINPUTVOLUME_INFO, 32>(in, inSize, out, outSize);
}
int Media_AudioOutputVolume_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseVolume<tagCFG_AUDIOOUTPUTVOLUME_INFO, 16>(in, out, outSize, retLen);
}
int Media_AudioOutputVolume_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackVolume<tagCFG_AUDIOOUTPUTVOLUME_INFO, 16>(in, inSize, out, outSize);
}
int Media_AudioMixVolume_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return ParseVolume<tagCFG_AUDIOMIXVOLUME_INFO, 16>(in, out, outSize, retLen);
}
int Media_AudioMixVolume_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackVolume<tagCFG_AUDIOMIXVOLUME_INFO, 16>(in, inSize, out, outSize);
}

int Media_AudioInput_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_AUDIOINPUT_INFO>(in, out, outSize, retLen, [](const Json::Value& table, auto& r) {
    rec::GetText(JsonMember(table, "AudioSource"), r.szAudioSource);
    return true;
  });
}
int Media_AudioInput_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackTableRecord<tagCFG_AUDIOINPUT_INFO>(in, inSize, out, outSize, [](const auto& r, Json::Value& root) {
    rec::SetText(root["AudioSource"], r.szAudioSource);
  });
}

int Media_speak_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_SPEAKGETCAPS_INFO)) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& caps = frame::Params(root, "caps");
  if (!caps.isNull()) {
    auto* r = static_cast<tagCFG_SPEAKGETCAPS_INFO*>(out);
    std::memset(r, 0, sizeof *r);
    const Json::Value& formats = JsonMember(caps, "SupportedAudioFormat");
    r->nAudioFormatNum = static_cast<int32_t>(std::min(Size(formats), 16u));
    for (int32_t i = 0; i < r->nAudioFormatNum; ++i) {
      const Json::Value& f = Item(formats, i);
      tagCFG_SPEAK_AUDIOFORMAT& x = r->stuAudioFormat[i];
      if (Present(JsonMember(f, "Format"))) x.emFormat = rec::TextIndex(JsonMember(f, "Format"), kAudioFormat, 9, 0);
      const Json::Value& props = JsonMember(f, "Property");
      if (props.isArray()) {
        x.nPropertyNum = static_cast<int32_t>(std::min(props.size(), 32u));
        for (int32_t k = 0; k < x.nPropertyNum; ++k) {
          const Json::Value& p = props[k];
          if (Present(JsonMember(p, "BitRate"))) x.stuProperty[k].nBitRate = AsInt(JsonMember(p, "BitRate"));
          if (Present(JsonMember(p, "SampleBit"))) x.stuProperty[k].nSampleBit = AsInt(JsonMember(p, "SampleBit"));
          if (Present(JsonMember(p, "SampleRate"))) x.stuProperty[k].nSampleRate = AsInt(JsonMember(p, "SampleRate"));
        }
      }
    }
    const Json::Value& paths = JsonMember(caps, "AudioPlayPath");
    r->nAudioPlayPathNum = static_cast<int32_t>(std::min(Size(paths), 8u));
    for (int32_t i = 0; i < r->nAudioPlayPathNum; ++i) {
      const Json::Value& p = Item(paths, i);
      tagCFG_SPEAK_PLAYPATH& x = r->stuAudioPlayPath[i];
      rec::GetText(JsonMember(p, "Path"), x.szPath);
      x.bSupportUpload = AsTruth(JsonMember(p, "SupportUpload")) ? 1 : 0;
      if (x.bSupportUpload == 1) {
        x.nMaxFileUploadNum = AsInt(JsonMember(p, "MaxFileUploadNum"));
        x.nMaxUploadFileSize = AsInt(JsonMember(p, "MaxUploadFileSize"));
      }
    }
    const Json::Value& plan = JsonMember(caps, "VoicePlayPlan");
    r->bVoicePlayPlanSupport = AsTruth(JsonMember(plan, "Support")) ? 1 : 0;
    r->nVoiceTaskNum = AsInt(JsonMember(plan, "VoiceTaskNum"));
  }
  if (retLen) *retLen = static_cast<int>(sizeof(tagCFG_SPEAKGETCAPS_INFO));
  return 1;
}

namespace {
const ConverterEntry kEntries[] = {
    {"AudioSpirit", Media_AudioSpirit_Parse, Media_AudioSpirit_Packet},
    {"AudioMatrixConfig", Media_AudioMatrixConfig_Parse, Media_AudioMatrixConfig_Packet},
    {"AudioMatrixSilence", Media_AudioMatrixSilence_Parse, Media_AudioMatrixSilence_Packet},
    {"AudioInputVolume", Media_AudioInputVolume_Parse, Media_AudioInputVolume_Packet},
    {"AudioOutputVolume", Media_AudioOutputVolume_Parse, Media_AudioOutputVolume_Packet},
    {"AudioMixVolume", Media_AudioMixVolume_Parse, Media_AudioMixVolume_Packet},
    {"AudioInput", Media_AudioInput_Parse, Media_AudioInput_Packet},
    {"speak.getCaps", Media_speak_getCaps_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
