// "MonitorWallCollectionTour", "MonitorTour" and "MonitorCollection": what
// the outputs cycle through and the saved layouts they can show.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Utils/JsonString.h"
#include "Utils/SizedCopy.h"
#include "Utils/StrParse.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/output/OutputRecords.h"
#include "protocol/SplitStreamNames.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Item;
using frame::Size;

#define INT_AT(o) TAMBLIX_SIZED_SCALAR(o, 4)
namespace {
const SizedMember kMaskMembers[] = {INT_AT(4), INT_AT(8), TAMBLIX_SIZED_BLOCK(12, 256)};
const SizedLayout kMask = TAMBLIX_SIZED_LAYOUT(268, kMaskMembers);
const SizedMember kTourMembers[] = {INT_AT(4), INT_AT(8), INT_AT(12), TAMBLIX_SIZED_ARRAY(16, 32, kMask), INT_AT(8592),
                                    TAMBLIX_SIZED_TEXTS(8596, 64, 64)};
const SizedLayout kTour = TAMBLIX_SIZED_LAYOUT(12692, kTourMembers);
const SizedMember kCollectionMembers[] = {
    TAMBLIX_SIZED_BLOCK(offsetof(tagCFG_MONITORCOLLECTION_INFO, pstuEntries), sizeof(void*)),
    INT_AT(offsetof(tagCFG_MONITORCOLLECTION_INFO, nMaxEntries)),
    INT_AT(offsetof(tagCFG_MONITORCOLLECTION_INFO, nRetEntries))};
const SizedLayout kCollection = TAMBLIX_SIZED_LAYOUT(sizeof(tagCFG_MONITORCOLLECTION_INFO), kCollectionMembers);
}  // namespace
#undef INT_AT

void SizedCopyMonitorTour(const void* s, void* d) { SizedCopy(kTour, s, d); }
void SizedCopyMonitorCollection(const void* s, void* d) { SizedCopy(kCollection, s, d); }

namespace {

constexpr int kWindowSlots = 64;

int StreamFrom(const Json::Value& v) {
  int n = 0;
  if (v.isString()) StreamTypeFromName(v.asCString(), &n);
  return n;
}

// ---- MonitorWallCollectionTour ----

void FillCollectionTour(const Json::Value& e, void* record, const Json::Value&, int) {
  auto* r = static_cast<tagCFG_MONITORWALLCOLLECTIONTOUR_INFO*>(record);
  r->nInterval = AsInt(JsonMember(e, "Interval"));
  const Json::Value& group = JsonMember(e, "Group");
  r->nGroupNum = static_cast<int32_t>(std::min(Size(group), 64u));
  for (int32_t i = 0; i < r->nGroupNum; ++i) rec::GetText(Item(group, i), r->szGroup[i]);
}
void WriteCollectionTour(const void* record, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_MONITORWALLCOLLECTIONTOUR_INFO*>(record);
  e["Interval"] = r->nInterval;
  Json::Value& group = e["Group"];
  for (uint32_t i = 0; i < ClampCount(r->nGroupNum, 64); ++i) rec::SetText(group[i], r->szGroup[i]);
}

// ---- MonitorTour ----

void FillTour(const Json::Value& e, void* local) {
  auto* r = static_cast<tagCFG_MONITORTOUR_INFO*>(local);
  r->bEnable = AsTruth(JsonMember(e, "Enable")) ? 1 : 0;
  r->nInterval = AsInt(JsonMember(e, "Interval"));
  const Json::Value& masks = JsonMember(e, "Mask");
  if (masks.isObject())
    for (const std::string& name : masks.getMemberNames()) {
      if (r->nMaskNum >= 32) break;
      tagCFG_MONITORTOUR_MASK& m = r->stuMask[r->nMaskNum++];
      m.dwSize = sizeof m;
      SplitModeFromName(name.c_str(), &m.nSplitMode);
      const Json::Value& windows = masks[name];
      if (windows.isArray()) {
        m.nWindowNum = static_cast<int32_t>(std::min(windows.size(), 64u));
        for (int32_t k = 0; k < m.nWindowNum; ++k) m.nWindows[k] = AsInt(windows[k]);
      }
    }
  const Json::Value& collections = JsonMember(e, "Collections");
  if (collections.isArray()) {
    r->nCollectionNum = static_cast<int32_t>(std::min(collections.size(), 64u));
    for (int32_t i = 0; i < r->nCollectionNum; ++i) rec::GetText(collections[i], r->szCollections[i]);
  }
}

void InitTourSizes(void* local) {
  for (auto& m : static_cast<tagCFG_MONITORTOUR_INFO*>(local)->stuMask) m.dwSize = sizeof m;
}

void WriteTour(const void* local, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_MONITORTOUR_INFO*>(local);
  e["Enable"] = r->bEnable != 0;
  e["Interval"] = r->nInterval;
  for (uint32_t i = 0; i < ClampCount(r->nMaskNum, 32); ++i) {
    const tagCFG_MONITORTOUR_MASK& m = r->stuMask[i];
    const std::string name = SplitModeName(m.nSplitMode);
    if (name.empty()) continue;
    Json::Value& windows = e["Mask"][name];
    windows = Json::Value();
    for (uint32_t k = 0; k < ClampCount(m.nWindowNum, 64); ++k) windows[k] = m.nWindows[k];
  }
  for (uint32_t i = 0; i < ClampCount(r->nCollectionNum, 64); ++i)
    rec::SetText(e["Collections"][i], r->szCollections[i]);
}

const rec::SizedType kTourType = {sizeof(tagCFG_MONITORTOUR_INFO), SizedCopyMonitorTour, InitTourSizes};

// ---- MonitorCollection ----

const rec::SizedType kCollectionType = {sizeof(tagCFG_MONITORCOLLECTION_INFO), SizedCopyMonitorCollection};
const rec::SizedType kEntryType = {sizeof(tagCFG_MONITORCOLLECTION_ENTRY), SizedCopyMonitorCollectionEntry};

// Flattens the tree depth first, a directory before its contents, writing
// each entry straight into the caller's array.
class CollectionWalk {
 public:
  CollectionWalk(tagCFG_MONITORCOLLECTION_ENTRY* array, int32_t capacity)
      : array_(array), capacity_(std::max(capacity, 0)), entry_(new tagCFG_MONITORCOLLECTION_ENTRY) {}

  void Walk(const Json::Value& v, const std::string& name, const std::string& path) {
    if (count_ >= capacity_) return;
    tagCFG_MONITORCOLLECTION_ENTRY& e = *entry_;
    std::memset(&e, 0, sizeof e);
    e.dwSize = sizeof e;
    e.bDirectory = AsInt(JsonMember(v, "Directory"));
    Utf8ToAnsiBuffer(name, e.szName, sizeof e.szName);
    std::strncpy(e.szPath, path.c_str(), sizeof e.szPath - 1);
    if (e.bDirectory != 0) {
      const std::string child = (path.empty() || path.back() == '.' ? path : path + ".") + e.szName;
      Append();
      for (const std::string& member : v.getMemberNames()) {
        if (member == "Directory") continue;
        if (count_ >= capacity_) return;
        Walk(v[member], member, child);
      }
      return;
    }
    const Json::Value& mode = JsonMember(v, "Mode");
    if (mode.isString()) SplitModeFromName(mode.asCString(), &e.nSplitMode);
    // Every slot carries its size; slots without a window are marked with a
    // negative index so that a pack skips them.
    for (auto& s : e.stuWindows) {
      s.dwSize = sizeof s;
      s.nWindow = -1;
    }
    const Json::Value& windows = JsonMember(v, "Windows");
    // Window positions are the slots; positions past the 64 slots are not kept.
    for (unsigned p = 0; p < Size(windows) && p < kWindowSlots && e.nWindowNum < kWindowSlots; ++p) {
      const Json::Value& w = Item(windows, p);
      if (w.isNull()) continue;
      const Json::Value& source = JsonMember(w, "Source");
      tagCFG_WINDOW_SOURCE_INFO& s = e.stuWindows[p];
      s.dwSize = sizeof s;
      s.nWindow = static_cast<int32_t>(p);
      s.bEnable = AsInt(JsonMember(source, "Enable"));
      s.bWindowEnable = AsInt(JsonMember(w, "Enable"));
      rec::GetText(JsonMember(source, "Device"), s.szDevice);
      s.nVideoChannel = AsInt(JsonMember(source, "VideoChannel"));
      s.nAudioChannel = AsInt(JsonMember(source, "AudioChannel"));
      s.nVideoStream = StreamFrom(JsonMember(source, "VideoStream"));
      s.nAudioStream = StreamFrom(JsonMember(source, "AudioStream"));
      ++e.nWindowNum;
    }
    Append();
  }

  int32_t Count() const { return count_; }

 private:
  void Append() {
    // Elements the caller built for another layout are left alone but counted.
    if (array_ != nullptr && array_[count_].dwSize == sizeof(tagCFG_MONITORCOLLECTION_ENTRY))
      std::memcpy(&array_[count_], entry_.get(), sizeof *entry_);
    ++count_;
  }

  tagCFG_MONITORCOLLECTION_ENTRY* array_;
  int32_t capacity_;
  int32_t count_ = 0;
  std::unique_ptr<tagCFG_MONITORCOLLECTION_ENTRY> entry_;
};

void WriteCollectionEntry(const tagCFG_MONITORCOLLECTION_ENTRY& e, Json::Value& root) {
  Json::Value* place = &root;
  const std::string path(e.szPath, strnlen(e.szPath, sizeof e.szPath));
  if (!path.empty() && path != ".") {
    CStrParse parts;
    parts.SetSeparator(".");
    if (parts.Parse(path))
      for (int i = 0; i < parts.Size(); ++i) {
        const std::string& part = parts.GetWord(i);
        // A member on the way that holds another kind of value becomes an
        // object, as any write by name into it does.
        if (!part.empty()) place = &AsObject(*place)[AnsiToUtf8String(part)];
      }
  }
  Json::Value& item = AsObject(AsObject(*place)[frame::FieldUtf8(e.szName)]);
  if (e.bDirectory != 0) {
    item["Directory"] = true;
    return;
  }
  const std::string mode = SplitModeName(e.nSplitMode);
  if (mode.empty()) return;
  item["Mode"] = mode;
  Json::Value& windows = item["Windows"];
  // Windows sit in the slots of their positions: the count says how many to
  // write, the slots without a window (negative index) are passed over.
  const uint32_t count = ClampCount(e.nWindowNum, kWindowSlots);
  uint32_t written = 0;
  for (uint32_t k = 0; k < kWindowSlots && written < count; ++k) {
    const tagCFG_WINDOW_SOURCE_INFO& s = e.stuWindows[k];
    if (s.nWindow < 0 || s.nWindow >= kWindowSlots) continue;
    ++written;
    Json::Value& w = AsArray(windows)[static_cast<Json::ArrayIndex>(s.nWindow)];
    w["Enable"] = s.bWindowEnable != 0;
    Json::Value& src = w["Source"];
    src["Enable"] = s.bEnable != 0;
    rec::SetText(src["Device"], s.szDevice);
    src["VideoChannel"] = s.nVideoChannel;
    src["VideoStream"] = StreamTypeName(s.nVideoStream);
    src["AudioChannel"] = s.nAudioChannel;
    src["AudioStream"] = StreamTypeName(s.nAudioStream);
  }
}

}  // namespace

int Media_MonitorWallCollectionTour_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_MONITORWALLCOLLECTIONTOUR_INFO);
  p.nonEmptyText = true;
  p.nullTable = rec::NullTable::Fails;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillCollectionTour);
}
int Media_MonitorWallCollectionTour_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr && out != nullptr && outSize != 0) return rec::WriteReply(Json::Value(), out, outSize, false, false);
  rec::RecordPack p;
  p.size = sizeof(tagCFG_MONITORWALLCOLLECTIONTOUR_INFO);
  p.anyInput = true;
  p.outputKept = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteCollectionTour);
}

int Media_MonitorTour_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedParse p;
  p.callerSizeRetLen = true;
  return rec::ParseSized(in, out, outSize, retLen, kTourType, p, FillTour);
}
int Media_MonitorTour_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  const uint32_t size0 = in != nullptr && inSize >= 4 ? rec::ReadU32(in) : 0;
  // A text buffer smaller than one record gets "null", as the device expects.
  if (static_cast<int32_t>(size0) <= 0 || outSize < size0) return rec::WriteReply(Json::Value(), out, outSize, false, false);
  return rec::PackSized(in, inSize, out, outSize, kTourType, WriteTour);
}

int Media_MonitorCollection_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t callerSize = reply.stride;
  const Json::Value& table = *reply.table;
  tagCFG_MONITORCOLLECTION_INFO header{};
  header.dwSize = sizeof header;
  rec::BoundedCopy(kCollectionType, out, callerSize, &header, sizeof header);
  int reported = 0;
  if (table.isNull()) {
    header.nRetEntries = 0;
  } else {
    CollectionWalk walk(header.pstuEntries, header.nMaxEntries);
    // A table of another kind has no members: nothing is filled.
    const std::vector<std::string> names = table.isObject() ? table.getMemberNames() : std::vector<std::string>{};
    for (const std::string& name : names) {
      if (walk.Count() >= header.nMaxEntries) break;
      walk.Walk(table[name], name, "");
    }
    header.nRetEntries = std::min(walk.Count(), std::max(header.nMaxEntries, 0));
    reported = static_cast<int>(sizeof header);
  }
  rec::BoundedCopy(kCollectionType, &header, sizeof header, out, callerSize);
  if (!table.isNull() && outSize >= sizeof header) static_cast<tagCFG_MONITORCOLLECTION_INFO*>(out)->dwSize = sizeof header;
  if (retLen) *retLen = reported;
  return 1;
}

int Media_MonitorCollection_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  if (rec::SizeWordShort(in, inSize)) return 0;
  Json::Value root;
  const uint32_t size0 = in != nullptr ? rec::ReadU32(in) : 0;
  if (static_cast<int32_t>(size0) > 0 && outSize >= size0) {
    tagCFG_MONITORCOLLECTION_INFO header{};
    header.dwSize = sizeof header;
    rec::BoundedCopy(kCollectionType, in, size0, &header, sizeof header);
    if (header.pstuEntries != nullptr && header.nMaxEntries > 0) {
      const uint32_t stride = header.pstuEntries[0].dwSize;
      auto entry = std::make_unique<tagCFG_MONITORCOLLECTION_ENTRY>();
      const auto* base = reinterpret_cast<const unsigned char*>(header.pstuEntries);
      for (int32_t i = 0; i < header.nMaxEntries && stride >= 4; ++i) {
        std::memset(entry.get(), 0, sizeof *entry);
        entry->dwSize = sizeof *entry;
        for (auto& w : entry->stuWindows) w.dwSize = sizeof w;
        rec::BoundedCopy(kEntryType, base + static_cast<size_t>(i) * stride, stride, entry.get(), sizeof *entry);
        WriteCollectionEntry(*entry, root);
      }
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"MonitorWallCollectionTour", Media_MonitorWallCollectionTour_Parse, Media_MonitorWallCollectionTour_Packet},
    {"MonitorTour", Media_MonitorTour_Parse, Media_MonitorTour_Packet},
    {"MonitorCollection", Media_MonitorCollection_Parse, Media_MonitorCollection_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
