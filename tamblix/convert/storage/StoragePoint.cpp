// "RecordStoragePoint": where each kind of recording of a channel goes. A
// buffer of exactly one list header selects the list form, whose channel
// records lie in an array the caller owns.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/storage/StorageRecords.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;

namespace {

const char* const kKinds[] = {"TimingRecord",   "ManualRecord",        "VideoDetectRecord", "AlarmRecord",
                              "CardRecord",     "EventRecord",         "TimingSnapShot",    "ManualSnapShot",
                              "VideoDetectSnapShot", "AlarmSnapShot",  "CardSnapShot",      "EventSnapShot",
                              "TimingExtra1Record"};
constexpr int kKindCount = sizeof kKinds / sizeof kKinds[0];
constexpr uint32_t kEntrySize = sizeof(tagCFG_RECORDSTORAGEPOINT_ENTRY);

int KindOf(const std::string& name) {
  for (int i = 0; i < kKindCount; ++i)
    if (name == kKinds[i]) return i;
  return 0;
}

void FillEntry(const std::string& key, const Json::Value& v, tagCFG_RECORDSTORAGEPOINT_ENTRY& e) {
  e.emStoragePointType = KindOf(key);
  ReadIfPresent(v, "Local", e.nLocal, [](const Json::Value& x) { return static_cast<int8_t>(AsInt(x)); });
  const Json::Value* texts[] = {&JsonMember(v, "RealtimeCompress"), &JsonMember(v, "Redundant"), &JsonMember(v, "Remote")};
  char* fields[] = {e.szRealtimeCompress, e.szRedundant, e.szRemote};
  for (int k = 0; k < 3; ++k)
    if (!texts[k]->isNull()) GetJsonStringAnsi(*texts[k], fields[k], 256);
  ReadIfPresent(v, "AutoSync", e.bAutoSync, [](const Json::Value& x) { return AsTruth(x) ? 1 : 0; });
  ReadIfPresent(v, "AutoSyncRange", e.nAutoSyncRange, AsInt);
  ReadIfPresent(v, "LocalForEmergency", e.bLocalForEmergency, AsInt);
  ReadIfPresent(v, "CompressBefore", e.nCompressBefore, AsInt);
  e.dwSize = kEntrySize;
}

void WriteEntry(const tagCFG_RECORDSTORAGEPOINT_ENTRY& e, Json::Value& v) {
  v["Local"] = e.nLocal;
  SetJsonStringUtf8(v["RealtimeCompress"], std::string(e.szRealtimeCompress, strnlen(e.szRealtimeCompress, 256)).c_str());
  SetJsonStringUtf8(v["Redundant"], std::string(e.szRedundant, strnlen(e.szRedundant, 256)).c_str());
  SetJsonStringUtf8(v["Remote"], std::string(e.szRemote, strnlen(e.szRemote, 256)).c_str());
  v["AutoSync"] = e.bAutoSync != 0;
  v["AutoSyncRange"] = e.nAutoSyncRange;
  v["LocalForEmergency"] = e.bLocalForEmergency != 0;
  v["CompressBefore"] = e.nCompressBefore;
}

// Fields of an entry and the end of each, for the versioned copy.
struct EntryField {
  uint32_t offset, size;
};
const EntryField kEntryFields[] = {{4, 4}, {8, 1}, {9, 256}, {265, 256}, {521, 256}, {780, 4}, {784, 4}, {788, 4}, {792, 4}};

// The versioned copy of one channel record (the source holding `sourceBytes`).
// The source's entries lie at the stride of its entry 0's dwSize, so an older
// caller's shorter entries are read where they are; a stride of 0 (entry 0 a
// null member) stands for the full entry size rather than laying every entry
// onto the first. The destination's entries lie at the full size (its entry 0
// is set to it before its stride is read).
void SizedCopyRecordStoragePoint(const tagCFG_RECORDSTORAGEPOINT_INFO* s, size_t sourceBytes,
                                 tagCFG_RECORDSTORAGEPOINT_INFO* d) {
  if (s == nullptr || d == nullptr) return;
  const auto* sb = reinterpret_cast<const unsigned char*>(s);
  const uint32_t stride = s->stuEntries[0].dwSize != 0 ? s->stuEntries[0].dwSize : kEntrySize;
  uint32_t n = ClampCount(s->nCount, 32);
  // Never past what the caller's record holds at its stride; the count is
  // the entries copied, so none cut off packs as a blank one.
  const uint64_t entriesHeld = (sourceBytes - offsetof(tagCFG_RECORDSTORAGEPOINT_INFO, stuEntries)) / stride;
  if (n > entriesHeld) n = static_cast<uint32_t>(entriesHeld);
  d->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const unsigned char* se = sb + offsetof(tagCFG_RECORDSTORAGEPOINT_INFO, stuEntries) + static_cast<size_t>(i) * stride;
    auto* de = reinterpret_cast<unsigned char*>(&d->stuEntries[i]);
    uint32_t size;
    std::memcpy(&size, se, sizeof size);
    const uint32_t reach = std::min(size, std::min(stride, kEntrySize));
    d->stuEntries[i].dwSize = kEntrySize;
    for (const EntryField& f : kEntryFields)
      if (reach >= f.offset + f.size) std::memcpy(de + f.offset, se + f.offset, f.size);
  }
}


// A header whose dwSize claims more than the header itself reaches no further.
tagCFG_RECORDSTORAGEPOINT_LIST ReadHeader(const void* caller) {
  tagCFG_RECORDSTORAGEPOINT_LIST local{};
  local.dwSize = sizeof local;
  tagCFG_RECORDSTORAGEPOINT_LIST copy;
  std::memcpy(&copy, caller, sizeof copy);
  if (copy.dwSize > sizeof copy) copy.dwSize = sizeof copy;
  ParamConvert(&copy, &local);
  // A size word that ends inside the pointer would leave part of an address.
  if (copy.dwSize < offsetof(tagCFG_RECORDSTORAGEPOINT_LIST, pInfos) + sizeof copy.pInfos) local.pInfos = nullptr;
  return local;
}

void FillChannel(const Json::Value& table, tagCFG_RECORDSTORAGEPOINT_INFO* r) {
  const std::vector<std::string> keys = table.isObject() ? table.getMemberNames() : std::vector<std::string>{};
  const uint32_t n = ClampCount(keys.size(), 32);
  r->nCount = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& v = table[keys[i]];
    if (v.isNull()) continue;  // the entry stays cleared
    FillEntry(keys[i], v, r->stuEntries[i]);
  }
}

void WriteChannel(const tagCFG_RECORDSTORAGEPOINT_INFO& r, Json::Value& v) {
  const uint32_t n = ClampCount(r.nCount, 32);
  for (uint32_t i = 0; i < n; ++i) {
    const int kind = r.stuEntries[i].emStoragePointType;
    if (kind < 0 || kind >= kKindCount) continue;
    WriteEntry(r.stuEntries[i], v[kKinds[kind]]);
  }
}

}  // namespace

int Storage_RecordStoragePoint_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr) return 0;
  if (outSize == sizeof(tagCFG_RECORDSTORAGEPOINT_LIST)) {
    tagCFG_RECORDSTORAGEPOINT_LIST header = ReadHeader(out);
    Json::Value root;
    if (!frame::ReadReply(in, root)) return 0;
    const Json::Value& table = frame::Params(root, "table");
    if (table.isNull()) return 0;
    const uint32_t capacity = ClampCount(header.nMaxChannel, 0x7FFFFFFF);
    if (capacity > 0 && header.pInfos == nullptr) return 0;
    const uint32_t n = std::min<uint32_t>(frame::Size(table), capacity);
    header.nRetChannel = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      tagCFG_RECORDSTORAGEPOINT_INFO& channel = header.pInfos[i];
      const Json::Value& element = ElementAt(table, i);
      const std::vector<std::string> keys = element.isObject() ? element.getMemberNames() : std::vector<std::string>{};
      const uint32_t m = ClampCount(keys.size(), 32);
      channel.nCount = static_cast<int32_t>(m);
      for (uint32_t j = 0; j < m; ++j) FillEntry(keys[j], element[keys[j]], channel.stuEntries[j]);
    }
    tagCFG_RECORDSTORAGEPOINT_LIST back;
    std::memcpy(&back, out, sizeof back);
    if (back.dwSize > sizeof back) back.dwSize = sizeof back;
    ParamConvert(&header, &back);
    std::memcpy(static_cast<unsigned char*>(out) + 4, reinterpret_cast<unsigned char*>(&back) + 4, sizeof back - 4);
    if (retLen) *retLen = sizeof(tagCFG_RECORDSTORAGEPOINT_LIST);
    return 1;
  }
  if (outSize < sizeof(tagCFG_RECORDSTORAGEPOINT_INFO)) return 0;
  Json::Value root;
  // A text that is not JSON leaves the caller's record as it was.
  if (!frame::ReadReply(in, root)) return 0;
  std::unique_ptr<tagCFG_RECORDSTORAGEPOINT_INFO> local(new tagCFG_RECORDSTORAGEPOINT_INFO());
  const Json::Value& table = frame::Params(root, "table");
  if (!table.isNull()) FillChannel(table, local.get());
  SizedCopyRecordStoragePoint(local.get(), sizeof *local, static_cast<tagCFG_RECORDSTORAGEPOINT_INFO*>(out));
  if (retLen) *retLen = sizeof(tagCFG_RECORDSTORAGEPOINT_INFO);
  return 1;
}

int Storage_RecordStoragePoint_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || outSize == 0) return 0;
  Json::Value root;
  if (inSize == sizeof(tagCFG_RECORDSTORAGEPOINT_LIST)) {
    const tagCFG_RECORDSTORAGEPOINT_LIST header = ReadHeader(in);
    if (header.pInfos == nullptr || header.nMaxChannel <= 0) return 0;
    for (int32_t i = 0; i < header.nMaxChannel; ++i) {
      const tagCFG_RECORDSTORAGEPOINT_INFO& channel = header.pInfos[i];
      const uint32_t n = ClampCount(channel.nCount, 32);
      for (uint32_t j = 0; j < n; ++j) {
        const int kind = channel.stuEntries[j].emStoragePointType;
        if (kind < 0 || kind >= kKindCount) continue;
        WriteEntry(channel.stuEntries[j], root[static_cast<unsigned>(i)][kKinds[kind]]);
      }
    }
  } else {
    if (inSize < sizeof(tagCFG_RECORDSTORAGEPOINT_INFO)) return 0;
    std::unique_ptr<tagCFG_RECORDSTORAGEPOINT_INFO> local(new tagCFG_RECORDSTORAGEPOINT_INFO());
    SizedCopyRecordStoragePoint(static_cast<const tagCFG_RECORDSTORAGEPOINT_INFO*>(in), inSize, local.get());
    WriteChannel(*local, root);
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"RecordStoragePoint", Storage_RecordStoragePoint_Parse, Storage_RecordStoragePoint_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
