#include "protocol/catalogue/Encode.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "Utils/NameTables.h"
#include "Utils/StrParse.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- capability readers ----

void AudioFormatFromText(const Json::Value& v, int32_t* format) {
  static const struct {
    const char* name;
    int32_t code;
  } kFormats[] = {{"PCM", 1}, {"ADPCM", 21}, {"G.711A", 2}, {"G.711Mu", 4}, {"G.726", 5}, {"AMR", 3}, {"AAC", 8}};
  if (format == nullptr) return;
  const std::string text = ReadText(v);
  for (const auto& f : kFormats)
    if (strcasecmp(text.c_str(), f.name) == 0) *format = f.code;
}

void H264ProfileFromText(const Json::Value& v, uint8_t* profile) {
  static const char* const kProfiles[] = {"Baseline", "Main", "Extended", "High"};
  if (profile == nullptr) return;
  const std::string text = ReadText(v);
  for (uint8_t i = 0; i < 4; ++i)
    if (strcasecmp(text.c_str(), kProfiles[i]) == 0) *profile = static_cast<uint8_t>(i + 1);
}

namespace {
struct SizeName {
  const char* name;
  uint16_t width, height;
};
const SizeName kSizes[] = {
    {"NHD", 640, 360},         {"VGA", 640, 480},         {"QVGA", 320, 240},    {"SVCD", 480, 480},
    {"QQVGA", 160, 128},       {"SVGA", 800, 592},        {"SVGA1", 800, 600},   {"WVGA", 800, 480},
    {"FWVGA", 854, 480},       {"DVGA", 960, 640},        {"XVGA", 1024, 768},   {"WXGA", 1280, 800},
    {"WXGA2", 1280, 768},      {"WXGA3", 1280, 854},      {"WXGA4", 1366, 768},  {"SXGA", 1280, 1024},
    {"SXGA+", 1400, 1050},     {"WSXGA", 1600, 1024},     {"UXGA", 1600, 1200},  {"WUXGA", 1920, 1200},
    {"ND1", 240, 192},         {"720P", 1280, 720},       {"1080P", 1920, 1080}, {"QFHD", 3840, 2160},
    {"1_3M", 1280, 960},       {"1280x960", 1280, 960},   {"2_5M", 1872, 1408},  {"1872x1408", 1872, 1408},
    {"5M", 3744, 1408},        {"3744x1408", 3744, 1408}, {"3M", 2048, 1536},    {"2048x1536", 2048, 1536},
    {"5_0M", 2432, 2048},      {"2432x2048", 2432, 2048}, {"1_2M", 1216, 1024},  {"1216x1024", 1216, 1024},
    {"1408x1024", 1408, 1024}, {"3296x2472", 3296, 2472}, {"5_1M", 2560, 1920},  {"2560x1920", 2560, 1920},
    {"DV720P", 960, 720},      {"640x512", 640, 512},     {"HVGAW", 640, 360},   {"1080N", 960, 1080},
    {"720", 1280, 720},        {"1080", 1920, 1080},
};
struct StandardSize {
  const char* name;
  uint16_t width, height576, height480;
};
const StandardSize kStandardSizes[] = {{"D1", 704, 576, 480},   {"HD1", 352, 576, 480}, {"BCIF", 704, 288, 240},
                                       {"2CIF", 704, 288, 240}, {"CIF", 352, 288, 240}, {"QCIF", 176, 144, 120},
                                       {"960H", 960, 576, 480}};
const char* const kCompressions[] = {"MPEG4", "MS-MPEG4",  "MPEG2", "MPEG1", "H.263",
                                     "MJPG",  "FCC-MPEG4", "H.264", "H.265", "SVAC"};
}  // namespace

bool ResolutionSizeFromText(const Json::Value& v, NET_RESOLUTION_SIZE* size, int32_t videoStandard) {
  if (size == nullptr) return false;
  *size = NET_RESOLUTION_SIZE{0, 0};
  const std::string text = ReadText(v);
  for (const SizeName& s : kSizes)
    if (strcasecmp(text.c_str(), s.name) == 0) *size = NET_RESOLUTION_SIZE{s.width, s.height};
  for (const StandardSize& s : kStandardSizes)
    if (strcasecmp(text.c_str(), s.name) == 0)
      *size = NET_RESOLUTION_SIZE{s.width, videoStandard == 1 ? s.height480 : s.height576};
  CStrParse parse;
  parse.SetSeparator("x");
  if (parse.Parse(text) && parse.Size() == 2) {
    size->wWidth = static_cast<uint16_t>(parse.GetInt(0));
    size->wHeight = static_cast<uint16_t>(parse.GetInt(1));
  }
  return size->wWidth != 0 && size->wHeight != 0;
}

void FillStreamCaps(const Json::Value& f, NET_STREAM_CFG_CAPS* c, int32_t videoStandard) {
  if (c == nullptr) return;
  c->dwSize = sizeof *c;
  const Json::Value& audio = JsonMember(JsonMember(f, "Audio"), "CompressionTypes");
  if (audio.isArray() || audio.isNull()) {
    const uint32_t n = ClampCount(ElementCount(audio), 64);
    for (uint32_t i = 0; i < n; ++i) AudioFormatFromText(audio[i], &c->anAudioCompressionTypes[i]);
    c->nAudioCompressionTypeNum = static_cast<int32_t>(n);
  }
  const Json::Value& video = JsonMember(f, "Video");
  if (video.isNull()) return;
  const Json::Value& individual = JsonMember(video, "IndividualResolution");
  c->bIndividualResolution = Has(individual) ? 1 : 0;
  if (c->bIndividualResolution == 0) {
    c->nResolutionTypeNum = 0;
    const Json::Value& types = JsonMember(video, "ResolutionTypes");
    const uint32_t n = ClampCount(ElementCount(types), 64);
    for (uint32_t i = 0; i < n; ++i)
      if (ResolutionSizeFromText(ElementAt(types, i), &c->stuResolutionTypes[c->nResolutionTypeNum], videoStandard))
        ++c->nResolutionTypeNum;
  }
  const Json::Value& compressions = JsonMember(video, "CompressionTypes");
  if (Has(compressions)) {
    for (unsigned i = 0; i < ElementCount(compressions); ++i) {
      const std::string text = ReadText(ElementAt(compressions, i));
      for (int k = 0; k < 10; ++k) {
        if (text != kCompressions[k]) continue;
        c->dwEncodeModeMask |= 1u << k;
        if (c->bIndividualResolution != 1) continue;
        const Json::Value& list = JsonMember(individual, kCompressions[k]);
        c->anIndividualResolutionNum[k] = 0;
        c->nResolutionTypeNum = 0;
        const uint32_t n = ClampCount(ElementCount(list), 64);
        for (uint32_t j = 0; j < n; ++j) {
          if (!ResolutionSizeFromText(ElementAt(list, j),
                                      &c->stuIndividualResolutionTypes[k][c->anIndividualResolutionNum[k]],
                                      videoStandard))
            continue;
          ++c->anIndividualResolutionNum[k];
          ++c->nResolutionTypeNum;
        }
      }
    }
  }
  const Json::Value& fpsMax = JsonMember(video, "FPSMax");
  if (Has(fpsMax)) c->nFPSMax = ReadInt(fpsMax);
  const Json::Value& fps = JsonMember(video, "ResolutionFPSMax");
  if (Has(fps)) {
    c->nFPSMax = 0;
    const uint32_t n = ClampCount(ElementCount(fps), 64);
    for (uint32_t i = 0; i < n; ++i) c->anResolutionFPSMax[i] = ReadInt(ElementAt(fps, i));
  }
  const Json::Value& bitRate = JsonMember(video, "BitRateOptions");
  if (Has(bitRate) && ElementCount(bitRate) >= 2) {
    c->nMinBitRate = ReadInt(ElementAt(bitRate, 0));
    c->nMaxBitRate = ReadInt(ElementAt(bitRate, 1));
  }
  const Json::Value& profiles = JsonMember(video, "H264Profile");
  if (Has(profiles)) {
    const uint32_t n = ClampCount(ElementCount(profiles), 4);
    for (uint32_t i = 0; i < n; ++i) H264ProfileFromText(ElementAt(profiles, i), &c->abyH264Profiles[i]);
    c->nH264ProfileNum = static_cast<int32_t>(n);
  }
  const Json::Value& frame = JsonMember(video, "CifPFrameSize");
  if (Has(frame) && ElementCount(frame) >= 2) {
    c->nMinCifPFrameSize = ReadInt(ElementAt(frame, 0));
    c->nMaxCifPFrameSize = ReadInt(ElementAt(frame, 1));
  }
}

void FillStreamCapsList(const Json::Value& caps, NET_OUT_ENCODE_CFG_CAPS* r, int32_t videoStandard) {
  if (r == nullptr) return;
  r->dwSize = sizeof *r;
  auto fill = [&](const char* name, NET_STREAM_CFG_CAPS* formats, uint32_t bound, int32_t& count) {
    const Json::Value& list = JsonMember(caps, name);
    count = static_cast<int32_t>(ClampCount(ElementCount(list), bound));
    for (int32_t i = 0; i < count; ++i) FillStreamCaps(ElementAt(list, i), &formats[i], videoStandard);
  };
  fill("MainFormat", r->stuMainFormat, 3, r->nMainFormatNum);
  fill("ExtraFormat", r->stuExtraFormat, 3, r->nExtraFormatNum);
  fill("SnapFormat", r->stuSnapFormat, 2, r->nSnapFormatNum);
}

// ---- versioned copies ----

namespace {
using CapsIn = NET_IN_ENCODE_GET_CFG_CAPS;
using SC = NET_STREAM_CFG_CAPS;
using Caps = NET_OUT_ENCODE_CFG_CAPS;
const VMember kCapsIn[] = {V_INT(CapsIn, nChannel), V_INT(CapsIn, emStream), V_INT(CapsIn, pszConfig)};
const VMember kSC[] = {V_BLOCK(SC, anAudioCompressionTypes),
                       V_INT(SC, nAudioCompressionTypeNum),
                       V_INT(SC, dwEncodeModeMask),
                       V_BLOCK(SC, stuResolutionTypes),
                       V_BLOCK(SC, anResolutionFPSMax),
                       V_INT(SC, nResolutionTypeNum),
                       V_INT(SC, nMaxBitRate),
                       V_INT(SC, nMinBitRate),
                       V_BLOCK(SC, abyH264Profiles),
                       V_INT(SC, nH264ProfileNum),
                       V_INT(SC, nMaxCifPFrameSize),
                       V_INT(SC, nMinCifPFrameSize),
                       V_INT(SC, nFPSMax),
                       V_BLOCK(SC, stuIndividualResolutionTypes),
                       V_INT(SC, bIndividualResolution),
                       V_BLOCK(SC, anIndividualResolutionNum)};
const VLayout kSCLayout = VLAYOUT(SC, kSC);
const VMember kCaps[] = {V_ARRAY(VKind::ArrayZero, Caps, stuMainFormat, kSCLayout),
                         V_ARRAY(VKind::ArrayZero, Caps, stuExtraFormat, kSCLayout),
                         V_ARRAY(VKind::ArrayZero, Caps, stuSnapFormat, kSCLayout),
                         V_INT(Caps, nMainFormatNum),
                         V_INT(Caps, nExtraFormatNum),
                         V_INT(Caps, nSnapFormatNum)};
const VLayout kCapsInLayout = VLAYOUT(CapsIn, kCapsIn);
const VLayout kCapsLayout = VLAYOUT(Caps, kCaps);
}  // namespace

void SizedCopyEncodeCfgCapsIn(const CapsIn* s, CapsIn* d) { VersionedCopy(kCapsInLayout, s, d); }
void SizedCopyStreamCfgCaps(const SC* s, SC* d) { VersionedCopy(kSCLayout, s, d); }
void SizedCopyEncodeCfgCaps(const Caps* s, Caps* d) { VersionedCopy(kCapsLayout, s, d); }

// ---- requests ----

CReqEncodeGetCfgCaps::CReqEncodeGetCfgCaps() : IREQ("encode.getConfigCaps"), stuIn{}, stuOut{} {}

void CReqEncodeGetCfgCaps::SetRequestInput(const REQ_HEADER* header, const NET_IN_ENCODE_GET_CFG_CAPS* in,
                                           int32_t videoStandard) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
  nVideoStandard = videoStandard;
}

bool CReqEncodeGetCfgCaps::PackParams(Json::Value& root) {
  static const char* const kStreams[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot"};
  Json::Value& p = root["params"];
  p["channel"] = stuIn.nChannel;
  if (stuIn.emStream >= 0 && stuIn.emStream < 5) p["stream"] = kStreams[stuIn.emStream];
  if (stuIn.pszConfig != nullptr) {
    Json::Value config;
    if (JsonParseText(stuIn.pszConfig, config)) {
      if (config.isObject() || config.isNull())
        p["config"][0] = config;
      else if (config.isArray())
        p["config"] = config;
    }
  }
  return true;
}

bool CReqEncodeGetCfgCaps::ParseParams(Json::Value& reply) {
  if (!ResultTrue(reply)) return false;
  const Json::Value& c = JsonParams(reply, "caps");
  const Json::Value* source = nullptr;
  if (c.isObject() || c.isNull())
    source = &c;
  else if (c.isArray())
    source = c.size() == 1 ? &c[0] : &JsonItem(c, static_cast<unsigned>(stuIn.nChannel));
  if (source == nullptr) return true;
  // A reply replaces the whole record: nothing of an earlier reply stays.
  const uint32_t size = stuOut.dwSize;
  std::memset(static_cast<void*>(&stuOut), 0, sizeof stuOut);
  stuOut.dwSize = size;
  FillStreamCapsList(*source, &stuOut, nVideoStandard);
  return true;
}

bool CReqEncodeGetWholeState::ParseParams(Json::Value& reply) {
  nState = ReadInt(JsonParams(reply, "state"));
  return true;
}

namespace {
Json::Value PlanRoot(const HeaderIds& ids, const char* method) {
  Json::Value root;
  root["method"] = method;
  root["session"] = ids.nSessionId;
  root["id"] = ids.nRequestId;
  return root;
}
}  // namespace

void CReqEncodePlan::SetRequestInput(const REQ_HEADER* header, const NET_IN_ENCODE_GET_PLAN* in,
                                     NET_OUT_ENCODE_GET_PLAN* out) {
  ids.Set(header);
  pstuIn = in;
  pstuOut = out;
}

char* CReqEncodePlan::Serialize(int* length) {
  Json::Value root = PlanRoot(ids, GetMethodName());
  if (pstuIn != nullptr) {
    Json::Value& p = root["params"];
    p["Channel"] = static_cast<uint32_t>(pstuIn->nChannel);
    p["ExpectTime"] = pstuIn->nExpectTime;
    p["Capacity"] = pstuIn->nCapacity;
  }
  return NewRequestText(root, length);
}

int CReqEncodePlan::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  if (!ResultTrue(root) || pstuOut == nullptr) return ErrorCodeFromReply(root);
  const Json::Value& bitRate = JsonParams(root, "BitRate");
  if (Has(bitRate)) pstuOut->nBitRate = ReadUInt(bitRate);
  const Json::Value& resolution = JsonParams(root, "Resolution");
  if (Has(resolution)) pstuOut->emResolution = ResolutionFromName(ReadText(resolution).c_str());
  const Json::Value& types = JsonParams(root, "ResolutionTypes");
  if (types.isArray()) {
    pstuOut->nResolutionTypeNum = static_cast<int32_t>(ClampCount(types.size(), 64));
    for (int32_t i = 0; i < pstuOut->nResolutionTypeNum; ++i)
      pstuOut->anResolutionTypes[i] = ResolutionFromName(ReadText(types[i]).c_str());
  }
  return 0;
}

void CReqEncodePlanByResolution::SetRequestInput(const REQ_HEADER* header,
                                                 const NET_IN_ENCODE_GET_PLAN_BY_RESOLUTION* in,
                                                 NET_OUT_ENCODE_GET_PLAN_BY_RESOLUTION* out) {
  ids.Set(header);
  pstuIn = in;
  pstuOut = out;
}

char* CReqEncodePlanByResolution::Serialize(int* length) {
  Json::Value root = PlanRoot(ids, GetMethodName());
  if (pstuIn != nullptr) {
    Json::Value& p = root["params"];
    p["Channel"] = static_cast<uint32_t>(pstuIn->nChannel);
    p["BitRate"] = pstuIn->nBitRate;
    p["Capacity"] = pstuIn->nCapacity;
    p["Resolution"] = ResolutionToName(pstuIn->emResolution);
  }
  return NewRequestText(root, length);
}

int CReqEncodePlanByResolution::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return static_cast<int>(TAMBLIX_ERROR_DATA);
  if (!ResultTrue(root) || pstuOut == nullptr) return ErrorCodeFromReply(root);
  const Json::Value& expect = JsonParams(root, "ExpectTime");
  if (Has(expect)) pstuOut->nExpectTime = ReadUInt(expect);
  return 0;
}

void CReqSetContactForResetPasswd::SetRequestInput(const REQ_HEADER* header,
                                                   const NET_IN_SET_CONTACT_FOR_RESET_PASSWD* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqSetContactForResetPasswd::PackParams(Json::Value& root) {
  Json::Value& p = root["params"];
  p["mode"] = stuIn.nMode;
  SetText(p["contact"], stuIn.szContact);
  return true;
}

bool CReqSetContactForResetPasswd::ParseParams(Json::Value& reply) { return ResultTrue(reply); }
