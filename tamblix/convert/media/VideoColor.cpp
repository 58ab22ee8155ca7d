// "VideoColor": a channel's picture colour for up to 24 time sections.
#include <algorithm>
#include <vector>

#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/media/MediaRecords.h"

using namespace tamblix;
using frame::AsInt;

namespace {

// The index is the value of emStyle, so the order is part of the record's meaning. Slot 0 is the
// empty text for no style.
const char* const kStyle[] = {"", "Gentle", "Standard", "Flamboyant"};
// Must equal the length of stuColor, since both directions use it as the bound for that array.
constexpr uint32_t kSections = 24;

// Gives all 24 sections and their nested time sections their own size words, because each is a
// size-prefixed record itself and a zeroed local holds 0 there. It leaves the outer dwSize alone.
void InitVideoColorSizes(void* local) {
  auto* r = static_cast<AV_CFG_ChannelVideoColor*>(local);
  for (auto& s : r->stuColor) {
    s.dwSize = sizeof(AV_CFG_VideoColorSection);
    s.stuTimeSection.dwSize = sizeof(SizedTimeSection);
  }
}

// One channel's array of sections into a cleared full record; 0 when the
// value is not an array.
int ParseVideoColorChannel(const Json::Value& v, AV_CFG_ChannelVideoColor* r) {
  // The caller uses one buffer for all channels. Without the clearing, a channel with 2 sections
  // would keep sections 3 and up of a longer one before it.
  std::memset(r, 0, sizeof *r);
  r->dwSize = sizeof *r;
  if (!v.isArray()) return 0;
  // Sections past the 24th are dropped: a reply with 30 gives a count of 24.
  r->nColorNum = static_cast<int32_t>(std::min(v.size(), kSections));
  for (int32_t i = 0; i < r->nColorNum; ++i) {
    const Json::Value& e = v[i];
    AV_CFG_VideoColorSection& s = r->stuColor[i];
    s.dwSize = sizeof s;
    s.nBrightness = AsInt(JsonMember(e, "Brightness"));
    s.nContrast = AsInt(JsonMember(e, "Contrast"));
    s.nSaturation = AsInt(JsonMember(e, "Saturation"));
    s.nHue = AsInt(JsonMember(e, "Hue"));
    s.nGamma = AsInt(JsonMember(e, "Gamma"));
    s.nChromaSuppress = AsInt(JsonMember(e, "ChromaSuppress"));
    s.emStyle = rec::TextIndex(JsonMember(e, "Style"), kStyle, 4, 0);
    s.stuTimeSection.dwSize = sizeof(SizedTimeSection);
    ParseSizedTimeSection(JsonMember(e, "TimeSection"), &s.stuTimeSection);
  }
  return 1;
}

// Writes one array element for each section in use. With no sections the loop does not touch v,
// which keeps the value it came with.
void PackVideoColorChannel(const void* local, Json::Value& v) {
  const auto* r = static_cast<const AV_CFG_ChannelVideoColor*>(local);
  const uint32_t n = ClampCount(r->nColorNum, kSections);
  for (uint32_t i = 0; i < n; ++i) {
    const AV_CFG_VideoColorSection& s = r->stuColor[i];
    Json::Value& e = v[i];
    e["Brightness"] = s.nBrightness;
    e["Contrast"] = s.nContrast;
    e["Saturation"] = s.nSaturation;
    e["Hue"] = s.nHue;
    e["Gamma"] = s.nGamma;
    e["ChromaSuppress"] = s.nChromaSuppress;
    // The range check keeps the index inside kStyle; a value such as 7 is written as an empty
    // text.
    e["Style"] = (s.emStyle >= 1 && s.emStyle <= 3) ? kStyle[s.emStyle] : "";
    // Passes the inner section, without the size word that wraps it in the record.
    PackTimeSection(e["TimeSection"], &s.stuTimeSection.section);
  }
}

const rec::SizedType kVideoColor = {sizeof(AV_CFG_ChannelVideoColor), SizedCopyVideoColor, InitVideoColorSizes};

}  // namespace

// Tells the two forms of the table apart by its first element: an array means one array per
// channel, an object means the table itself is the section list of a single channel.
int Media_VideoColor_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t stride = reply.stride;
  const Json::Value& table = *reply.table;
  if (table.isNull()) return 1;
  auto* base = static_cast<unsigned char*>(out);
  // One zeroed, full-size record on the heap, reused for each channel and copied out at the
  // caller's stride.
  std::vector<unsigned char> buffer(sizeof(AV_CFG_ChannelVideoColor));
  auto* local = reinterpret_cast<AV_CFG_ChannelVideoColor*>(buffer.data());
  // An empty array, or a table that is no array, gives null here. Both tests below then fail, and
  // the call succeeds with a length of 0.
  const Json::Value& first = (table.isArray() && table.size() > 0) ? table[0u] : Json::Value::nullSingleton();
  if (first.isArray()) {  // one array per channel
    // The buffer's whole records bound the channels: 4000 bytes at a stride of 1544 take 2.
    const uint32_t n = std::min<uint32_t>(outSize / stride, table.size());
    for (uint32_t i = 0; i < n; ++i)
      if (ParseVideoColorChannel(table[i], local))
        rec::BoundedCopy(kVideoColor, local, sizeof *local, base + static_cast<size_t>(i) * stride, stride);
    // A channel that was not an array leaves its record untouched, yet its position is part of
    // this length.
    if (retLen) *retLen = static_cast<int>(n * stride);
  } else if (first.isObject()) {  // one channel
    // The whole table is passed, not its first element, because here the table is the channel.
    ParseVideoColorChannel(table, local);
    rec::BoundedCopy(kVideoColor, local, sizeof *local, base, stride);
    if (retLen) *retLen = static_cast<int>(stride);
  } else if (retLen) {
    *retLen = 0;
  }
  return 1;
}

int Media_VideoColor_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::SizedPack p;
  // PackVideoColorChannel indexes its value by number. jsoncpp allows that on a null value, which
  // becomes an array, but not on an object.
  p.elementsStartNull = true;
  return rec::PackSized(in, inSize, out, outSize, kVideoColor, PackVideoColorChannel, p);
}

namespace {
const ConverterEntry kEntries[] = {
    {"VideoColor", Media_VideoColor_Parse, Media_VideoColor_Packet},
};
// Defined after kEntries because static objects of one file are initialised in order of
// definition.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
