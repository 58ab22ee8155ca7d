// "VideoOut", "DisplaySource", "VideoOutputComposite" and "VideoOutputTitle":
// the outputs of a decoding or display device.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/output/OutputRecords.h"
#include "protocol/SplitStreamNames.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Item;

namespace {

// Converts four display-output configurations between JSON text and C records, with one Parse and
// one Packet function for each, which the table at the end hands to the converter registry. Three
// of them work on records that carry their own size: parsing fills a full-size local record and
// then copies it into the caller's buffer at the caller's stride, and packing makes the same
// bounded copy in the other direction before writing JSON. The title records use a fixed size
// instead and go through the shared record helpers. No state is kept between calls.
constexpr int32_t kMaxWindowIndex = 4096;
const char* const kOutputFormat[] = {"Auto", "TV", "VGA", "DVI", "HDMI", "SPOT"};

// A value that is not a string gives back current, so the caller chooses the fallback by what it
// passes in.
int StreamFromMember(const Json::Value& v, int current) {
  int n = current;
  if (v.isString()) StreamTypeFromName(v.asCString(), &n);
  return n;
}

// ---- VideoOut ----

void FillVideoOut(const Json::Value& e, void* local) {
  auto* r = static_cast<tagCFG_VIDEOOUT_INFO*>(local);
  const Json::Value& margin = JsonMember(e, "Margin");
  // The margins are taken as a set: an array with fewer than four elements leaves all four as they
  // were.
  if (margin.isArray() && margin.size() >= 4)
    for (unsigned i = 0; i < 4; ++i) r->nMargin[i] = AsInt(margin[i]);
  const Json::Value& color = JsonMember(e, "Color");
  r->nBrightness = AsInt(JsonMember(color, "Brightness"));
  r->nContrast = AsInt(JsonMember(color, "Contrast"));
  r->nSaturation = AsInt(JsonMember(color, "Saturation"));
  r->nHue = AsInt(JsonMember(color, "Hue"));
  const Json::Value& mode = JsonMember(e, "Mode");
  r->nWidth = AsInt(JsonMember(mode, "Width"));
  r->nHeight = AsInt(JsonMember(mode, "Height"));
  r->nBPP = AsInt(JsonMember(mode, "BPP"));
  // The position in kOutputFormat is what gets stored, so "HDMI" becomes 4. A name outside the
  // table gives a negative index, which is kept as it is; WriteVideoOut later turns it into
  // "Auto".
  r->emFormat = frame::IndexOfText(frame::AsText(JsonMember(mode, "Format")), kOutputFormat, 6, false);
  r->nRefreshRate = AsInt(JsonMember(mode, "RefreshRate"));
  const std::string scan = frame::AsText(JsonMember(mode, "ScanFormat"));
  // Only the exact text "INTERLACE" gives 1. Every other text counts as progressive.
  r->emScanFormat = scan == "INTERLACE" ? 1 : 0;
  r->bIQIMode = AsTruth(JsonMember(e, "IQIMode")) ? 1 : 0;
}

void WriteVideoOut(const tagCFG_VIDEOOUT_INFO& r, Json::Value& e) {
  for (unsigned i = 0; i < 4; ++i) e["Margin"][i] = r.nMargin[i];
  e["Color"]["Brightness"] = r.nBrightness;
  e["Color"]["Contrast"] = r.nContrast;
  e["Color"]["Saturation"] = r.nSaturation;
  e["Color"]["Hue"] = r.nHue;
  e["Mode"]["Width"] = r.nWidth;
  e["Mode"]["Height"] = r.nHeight;
  e["Mode"]["BPP"] = r.nBPP;
  // The range test keeps a stray value from indexing past kOutputFormat. Index 0 can be left out
  // of it because the fallback is the same "Auto".
  e["Mode"]["Format"] = (r.emFormat >= 1 && r.emFormat <= 5) ? kOutputFormat[r.emFormat] : "Auto";
  e["Mode"]["RefreshRate"] = r.nRefreshRate;
  e["Mode"]["ScanFormat"] = r.emScanFormat == 1 ? "INTERLACE" : "PROGRESSIVE";
  e["IQIMode"] = r.bIQIMode != 0;
}

// Pairs the full record size with the copy routine for this record type. The parser and the packer
// must both use it, so that caller and local sizes may differ.
const rec::SizedType kVideoOut = {sizeof(tagCFG_VIDEOOUT_INFO), SizedCopyVideoOut};

// ---- DisplaySource ----

void ReadWindowSource(const Json::Value& e, tagCFG_WINDOW_SOURCE_INFO& s, int position) {
  s.dwSize = sizeof s;
  s.nWindow = position;
  s.bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  rec::GetText(JsonMember(e, "Device"), s.szDevice);
  s.nVideoChannel = AsInt(JsonMember(e, "VideoChannel"));
  s.nAudioChannel = AsInt(JsonMember(e, "AudioChannel"));
  // Stream 0 stands when the member is missing or is not a string.
  s.nVideoStream = StreamFromMember(JsonMember(e, "VideoStream"), 0);
  s.nAudioStream = StreamFromMember(JsonMember(e, "AudioStream"), 0);
}

void WriteWindowSource(const tagCFG_WINDOW_SOURCE_INFO& s, Json::Value& e) {
  e["Enable"] = s.bEnable != 0;
  rec::SetText(e["Device"], s.szDevice);
  e["VideoChannel"] = s.nVideoChannel;
  e["VideoStream"] = StreamTypeName(s.nVideoStream);
  e["AudioChannel"] = s.nAudioChannel;
  e["AudioStream"] = StreamTypeName(s.nAudioStream);
}

// One output's array of sources into a cleared local record; false when the
// value is not an array.
bool ParseDisplaySourceElement(const Json::Value& v, tagCFG_DISPLAYSOURCE_INFO* r) {
  // Callers reuse one local record for several outputs, so it is cleared here; otherwise sources
  // of the previous output would remain behind the new count.
  std::memset(r, 0, sizeof *r);
  r->dwSize = sizeof *r;
  if (!v.isArray()) return false;
  // The limit of 128 applies to stored sources, not to positions. For [null, A, B] the loop stores
  // A with nWindow 1 and B with nWindow 2, and nSourceNum ends at 2.
  for (unsigned p = 0; p < v.size() && r->nSourceNum < 128; ++p) {
    if (v[p].isNull()) continue;
    ReadWindowSource(v[p], r->stuSources[r->nSourceNum], static_cast<int>(p));
    ++r->nSourceNum;
  }
  return true;
}

const rec::SizedType kDisplaySource = {sizeof(tagCFG_DISPLAYSOURCE_INFO), SizedCopyDisplaySource};

// The rectangle is a sized structure of its own, so its dwSize is set as well as the outer one.
// Both must be set after the memset, which would wipe them.
void InitCompositeSizes(tagCFG_VIDEOOUTPUTCOMPOSITE_INFO* r) {
  std::memset(r, 0, sizeof *r);
  r->dwSize = sizeof *r;
  r->stuRect.dwSize = sizeof r->stuRect;
}
const rec::SizedType kComposite = {sizeof(tagCFG_VIDEOOUTPUTCOMPOSITE_INFO), SizedCopyVideoOutputComposite};

void FillTitle(const Json::Value& e, void* record, const Json::Value&, int) {
  rec::GetText(JsonMember(e, "Name"), static_cast<tagCFG_VIDEOOUTPUTTITLE_INFO*>(record)->szName);
}
void WriteTitle(const void* record, Json::Value& e) {
  rec::SetText(e["Name"], static_cast<const tagCFG_VIDEOOUTPUTTITLE_INFO*>(record)->szName);
}

}  // namespace

int Media_VideoOut_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedParse p;
  // Asks the shared parser to fail on a null table, whereas the DisplaySource and composite
  // parsers can answer one with success.
  p.nullFails = true;
  return rec::ParseSized(in, out, outSize, retLen, kVideoOut, p, FillVideoOut);
}

// Packs as many whole records as the input holds, stepping by the size the first record states.
// With a stated size of 100 and 350 bytes of input, three records go out and the last 50 bytes are
// ignored.
int Media_VideoOut_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0 || in == nullptr) return 0;
  // The first four bytes are the record's own size, so fewer than four cannot be read. The signed
  // cast makes a value with the top bit set negative, and the next test rejects it.
  const int32_t stride = inSize >= 4 ? static_cast<int32_t>(rec::ReadU32(in)) : 0;
  if (stride <= 0) return 0;  // no record size to step by
  Json::Value root;
  // A stated size larger than the input packs no record; root stays null and is still written as
  // the reply.
  if (static_cast<uint32_t>(stride) <= inSize) {
    const uint32_t count = inSize / static_cast<uint32_t>(stride);
    const auto* base = static_cast<const unsigned char*>(in);
    for (uint32_t i = 0; i < count; ++i) {
      // Starting from zeros means that fields beyond the end of a shorter caller record go out as
      // zero.
      tagCFG_VIDEOOUT_INFO local{};
      local.dwSize = sizeof local;
      rec::BoundedCopy(kVideoOut, base + static_cast<size_t>(i) * stride, static_cast<uint32_t>(stride), &local,
                       sizeof local);
      Json::Value e(Json::objectValue);
      WriteVideoOut(local, e);
      // One record becomes a bare object and several become an array, so the shape of the text
      // depends on the count.
      if (count == 1)
        root = e;
      else
        root[i] = e;
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_DisplaySource_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t stride = reply.stride;
  const Json::Value& table = *reply.table;
  if (frame::NullTableAnswered(table, retLen)) return 1;
  // The record has room for 128 sources, so it is kept on the heap instead of the stack.
  auto local = std::make_unique<tagCFG_DISPLAYSOURCE_INFO>();
  auto* base = static_cast<unsigned char*>(out);
  const Json::Value& first = Item(table, 0);
  // The first element decides how the whole table is read: an array means one element per output,
  // an object means that the table itself is the source list of a single output.
  if (table.isArray() && first.isArray()) {
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / stride);
    // An element that is not an array leaves the caller's record at that index untouched, but its
    // stride still counts in *retLen.
    for (uint32_t i = 0; i < n; ++i)
      if (ParseDisplaySourceElement(table[i], local.get()))
        rec::BoundedCopy(kDisplaySource, local.get(), sizeof *local, base + static_cast<size_t>(i) * stride, stride);
    if (retLen) *retLen = static_cast<int>(n * stride);
    return 1;
  }
  if (table.isArray() && first.isObject()) {
    ParseDisplaySourceElement(table, local.get());
    rec::BoundedCopy(kDisplaySource, local.get(), sizeof *local, base, stride);
    if (retLen) *retLen = static_cast<int>(stride);
    return 1;
  }
  return 0;
}

int Media_DisplaySource_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  // A stride of 0 means there is no usable record. The call then still writes a reply, with a null
  // root.
  const uint32_t size0 = rec::PackStride(in, inSize);
  if (size0 != 0) {
    auto local = std::make_unique<tagCFG_DISPLAYSOURCE_INFO>();
    std::memset(local.get(), 0, sizeof *local);
    local->dwSize = sizeof *local;
    // Every source has its own dwSize. These are set after the memset and before the copy, which
    // works on sized records.
    for (auto& s : local->stuSources) s.dwSize = sizeof s;
    rec::BoundedCopy(kDisplaySource, in, size0, local.get(), sizeof *local);
    // The count comes from the caller, so it is clamped to keep the loop inside stuSources.
    for (uint32_t k = 0; k < ClampCount(local->nSourceNum, 128); ++k) {
      const tagCFG_WINDOW_SOURCE_INFO& s = local->stuSources[k];
      // Window indexes come from array positions; one far past any real
      // output would make the text huge.
      if (s.nWindow < 0 || s.nWindow >= kMaxWindowIndex) continue;
      // The array index is nWindow, not k, which restores the positions that parsing recorded.
      // Sources for windows 1 and 3 give [null, {...}, null, {...}]. If two sources name the same
      // window, the later one overwrites the earlier.
      WriteWindowSource(s, root[static_cast<Json::ArrayIndex>(s.nWindow)]);
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_VideoOutputComposite_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t stride = reply.stride;
  const Json::Value& table = *reply.table;
  if (frame::NullTableAnswered(table, retLen)) return 1;
  if (!table.isArray()) return 0;
  auto* base = static_cast<unsigned char*>(out);
  // Only records that fit whole are written: five elements with room for three strides give n = 3.
  const uint32_t n = std::min<uint32_t>(table.size(), outSize / stride);
  for (uint32_t i = 0; i < n; ++i) {
    // A new local record for each element keeps values of the previous output from carrying over.
    tagCFG_VIDEOOUTPUTCOMPOSITE_INFO local;
    InitCompositeSizes(&local);
    const Json::Value& e = table[i];
    rec::GetText(JsonMember(e, "Name"), local.szName);
    rec::GetText(JsonMember(e, "MonitorWallName"), local.szMonitorWallName);
    local.nBlockIndex = AsInt(JsonMember(e, "BlockIndex"));
    ParseSizedRect(JsonMember(e, "Rect"), &local.stuRect);
    rec::BoundedCopy(kComposite, &local, sizeof local, base + static_cast<size_t>(i) * stride, stride);
  }
  if (retLen) *retLen = static_cast<int>(n * stride);
  return 1;
}

int Media_VideoOutputComposite_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  const uint32_t stride = rec::PackStride(in, inSize);
  if (stride != 0) {
    const auto* base = static_cast<const unsigned char*>(in);
    for (uint32_t i = 0; i < inSize / stride; ++i) {
      tagCFG_VIDEOOUTPUTCOMPOSITE_INFO local;
      InitCompositeSizes(&local);
      rec::BoundedCopy(kComposite, base + static_cast<size_t>(i) * stride, stride, &local, sizeof local);
      // Even a single record goes out inside an array, which is the only non-null shape the
      // composite parser accepts.
      Json::Value& e = root[i];
      e["BlockIndex"] = local.nBlockIndex;
      rec::SetText(e["Name"], local.szName);
      rec::SetText(e["MonitorWallName"], local.szMonitorWallName);
      tamblix::PackMember(e, "Rect", [&](Json::Value& x) { PackSizedRect(x, &local.stuRect); });
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Media_VideoOutputTitle_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  // The step between records is the compile-time size, not one read from the caller's buffer.
  p.size = sizeof(tagCFG_VIDEOOUTPUTTITLE_INFO);
  p.nonEmptyText = true;
  p.otherTypesSucceed = true;
  p.otherTypesReportZero = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillTitle);
}

int Media_VideoOutputTitle_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_VIDEOOUTPUTTITLE_INFO);
  p.anyInput = true;
  p.outputKept = true;
  // Null input with a usable output buffer is answered here with a null document, before
  // PackRecords sees it.
  if (in == nullptr && out != nullptr && outSize != 0) return rec::WriteReply(Json::Value(), out, outSize, false, false);
  return rec::PackRecords(in, inSize, out, outSize, p, WriteTitle);
}

namespace {
const ConverterEntry kEntries[] = {
    {"VideoOut", Media_VideoOut_Parse, Media_VideoOut_Packet},
    {"DisplaySource", Media_DisplaySource_Parse, Media_DisplaySource_Packet},
    {"VideoOutputComposite", Media_VideoOutputComposite_Parse, Media_VideoOutputComposite_Packet},
    {"VideoOutputTitle", Media_VideoOutputTitle_Parse, Media_VideoOutputTitle_Packet},
};
// The registrar receives the table while static objects are initialised, so nothing here needs an
// explicit set-up call.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
