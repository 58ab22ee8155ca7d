// "SmartEncode", "EncodeAdapt", "CompressPlay" and "EncodePlan".
#include <strings.h>

#include "convert/ConverterRegistry.h"
#include "convert/encode/EncodeRecords.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix;
using frame::AsTruth;
using frame::AsUInt;

namespace {

// Resolution names of compressed playback and encode plans; the second name
// is also accepted when parsing.
struct ResolutionName {
  const char* name;
  const char* alias;
};
const ResolutionName kResolutions[] = {
    {"D1", nullptr},         {"HD1", nullptr},       {"BCIF", "2CIF"},       {"CIF", nullptr},
    {"QCIF", nullptr},       {"VGA", nullptr},       {"QVGA", nullptr},      {"SVCD", nullptr},
    {"QQVGA", nullptr},      {"SVGA", nullptr},      {"XVGA", nullptr},      {"WXGA", nullptr},
    {"SXGA", nullptr},       {"WSXGA", nullptr},     {"UXGA", nullptr},      {"WUXGA", nullptr},
    {"ND1", nullptr},        {"720", nullptr},       {"1080", nullptr},      {"1_3M", "1280x960"},
    {"2_5M", "1872x1408"},   {"5M", "3744x1408"},    {"3M", "2048x1536"},    {"5_0M", "2432x2048"},
    {"1_2M", "1216x1024"},   {"1408x1024", nullptr}, {"3296x2472", nullptr}, {"5_1M", "2560x1920"},
    {"960H", nullptr},       {"DV720P", nullptr},    {"2560x1600", nullptr}, {"2336x1752", nullptr},
    {"2592x2048", nullptr}};
constexpr int kResolutionCount = sizeof(kResolutions) / sizeof(kResolutions[0]);

int ResolutionIndex(const Json::Value& v) {
  if (!v.isString()) return kResolutionCount;
  const std::string s = v.asString();
  for (int i = 0; i < kResolutionCount; ++i) {
    if (strcasecmp(s.c_str(), kResolutions[i].name) == 0) return i;
    if (kResolutions[i].alias && strcasecmp(s.c_str(), kResolutions[i].alias) == 0) return i;
  }
  return kResolutionCount;
}

const char* ResolutionText(int index) {
  return (index >= 0 && index < kResolutionCount) ? kResolutions[index].name : "";
}

// ---- SmartEncode ----

void FillSmartEncode(const Json::Value& e, void* r, const Json::Value&, int) {
  static_cast<tagCFG_SMARTENCODE_INFO*>(r)->bSmartEncode = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
}
void WriteSmartEncode(const void* r, Json::Value& e) {
  e["Enable"] = static_cast<const tagCFG_SMARTENCODE_INFO*>(r)->bSmartEncode != 0;
}

// ---- EncodeAdapt ----

const char* const kPolicy[] = {"", "None", "Quality", "Fluency"};
const char* const kFluencyMode[] = {"", "Fast", "Slow", "Sync", "Slowsync"};

int KnownIndex(const Json::Value& v, const char* const* table, int count) {
  int i = rec::TextIndex(v, table + 1, count - 1, -1);
  return i < 0 ? 0 : i + 1;
}

void FillEncodeAdapt(const Json::Value& e, void* rec, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_ENCODEADAPT_INFO*>(rec);
  if (!JsonMember(e, "Policy").isNull()) r->emPolicy = KnownIndex(JsonMember(e, "Policy"), kPolicy, 4);
  if (!JsonMember(e, "FluencyMode").isNull()) r->emFluencyMode = KnownIndex(JsonMember(e, "FluencyMode"), kFluencyMode, 5);
}
void WriteEncodeAdapt(const void* rec, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_ENCODEADAPT_INFO*>(rec);
  if (r->emPolicy >= 1 && r->emPolicy <= 3) e["Policy"] = kPolicy[r->emPolicy];
  if (r->emFluencyMode >= 1 && r->emFluencyMode <= 4) e["FluencyMode"] = kFluencyMode[r->emFluencyMode];
}

// ---- CompressPlay ----

void FillCompressPlay(const Json::Value& e, void* rec, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_COMPRESSPLAY_INFO*>(rec);
  if (!JsonMember(e, "Enable").isNull()) r->bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  if (!JsonMember(e, "Resolution").isNull()) r->emResolution = ResolutionIndex(JsonMember(e, "Resolution"));
  if (!JsonMember(e, "BitRate").isNull()) r->nBitRate = AsUInt(JsonMember(e, "BitRate"));
}
void WriteCompressPlay(const void* rec, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_COMPRESSPLAY_INFO*>(rec);
  e["Enable"] = r->bEnable != 0;
  e["Resolution"] = ResolutionText(r->emResolution);
  e["BitRate"] = r->nBitRate;
}

// ---- EncodePlan ----

void FillEncodePlan(const Json::Value& e, tagCFG_ENCODEPLAN_INFO* r) {
  if (e.isNull()) {
    r->bValid = 0;
    return;
  }
  r->bValid = 1;
  if (!JsonMember(e, "ExpectTime").isNull()) r->nExpectTime = AsUInt(JsonMember(e, "ExpectTime"));
  if (!JsonMember(e, "Resolution").isNull()) r->emResolution = ResolutionIndex(JsonMember(e, "Resolution"));
  if (!JsonMember(e, "BitRate").isNull()) r->nBitRate = AsUInt(JsonMember(e, "BitRate"));
}

}  // namespace

int Encode_SmartEncode_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_SMARTENCODE_INFO);
  // Anything but an array (or null) is read as the one record.
  if (in != nullptr && out != nullptr && outSize >= p.size) {
    Json::Value root;
    if (!rec::ReadReply(in, root, p.result)) return 0;
    const Json::Value& table = frame::Params(root, "table");
    if (!table.isNull() && !table.isArray()) {
      FillSmartEncode(table, out, root, -1);
      if (retLen) *retLen = static_cast<int>(p.size);
      return 1;
    }
  }
  return rec::ParseRecords(in, out, outSize, retLen, p, FillSmartEncode);
}

int Encode_SmartEncode_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_SMARTENCODE_INFO);
  p.lenient = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteSmartEncode);
}

int Encode_EncodeAdapt_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_ENCODEADAPT_INFO);
  p.nonEmptyText = true;
  p.nullTable = rec::NullTable::Fails;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillEncodeAdapt);
}

int Encode_EncodeAdapt_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_ENCODEADAPT_INFO);
  p.anyInput = true;
  p.outputKept = true;
  p.lenient = true;
  p.elementsStartNull = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteEncodeAdapt);
}

int Encode_CompressPlay_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_COMPRESSPLAY_INFO);
  p.nonEmptyText = true;
  p.nullTable = rec::NullTable::Fails;
  p.otherTypesSucceed = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillCompressPlay);
}

int Encode_CompressPlay_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_COMPRESSPLAY_INFO);
  p.inputChecked = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteCompressPlay);
}

int Encode_EncodePlan_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t size = sizeof(tagCFG_ENCODEPLAN_INFO);
  if (in == nullptr || out == nullptr || outSize < size) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  uint32_t n = 0;
  if (table.isArray()) {
    n = table.size() < outSize / size ? table.size() : outSize / size;
    auto* recs = static_cast<tagCFG_ENCODEPLAN_INFO*>(out);
    for (uint32_t i = 0; i < n; ++i) FillEncodePlan(table[i], &recs[i]);
  }
  if (retLen) *retLen = static_cast<int>(n * size);
  return 1;
}

int Encode_EncodePlan_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t size = sizeof(tagCFG_ENCODEPLAN_INFO);
  if (in == nullptr || out == nullptr || outSize == 0 || inSize < size) return 0;
  std::memset(out, 0, outSize);
  const auto* recs = static_cast<const tagCFG_ENCODEPLAN_INFO*>(in);
  Json::Value root;
  for (uint32_t i = 0; i < inSize / size; ++i) {
    if (recs[i].bValid == 0) continue;
    Json::Value& e = root[i];
    e["ExpectTime"] = recs[i].nExpectTime;
    e["BitRate"] = recs[i].nBitRate;
    e["Resolution"] = ResolutionText(recs[i].emResolution);
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"SmartEncode", Encode_SmartEncode_Parse, Encode_SmartEncode_Packet},
    {"EncodeAdapt", Encode_EncodeAdapt_Parse, Encode_EncodeAdapt_Packet},
    {"CompressPlay", Encode_CompressPlay_Parse, Encode_CompressPlay_Packet},
    {"EncodePlan", Encode_EncodePlan_Parse, Encode_EncodePlan_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
