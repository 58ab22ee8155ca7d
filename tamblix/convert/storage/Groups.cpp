// Storage groups: "StorageGroup", "RecordToGroup", "StorageDevGroup",
// "StoragePoolGroup" and "StoragePositionGroup".
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/storage/RootListKit.h"
#include "convert/storage/StorageRecords.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::Item;
using rec::GetText;
using rootlist::AnsiIfPresent;
using rec::SetText;

namespace {


uint32_t SizeOf(const unsigned char* p) { return rec::ReadU32(p); }

// One field of two versions of a record: copied when both sizes reach past
// it; a text of the destination is cleared first as far as its size reaches.
void CopyField(const unsigned char* s, uint32_t sSize, unsigned char* d, uint32_t dSize, uint32_t off, uint32_t len,
               bool text) {
  if (text && dSize > off) std::memset(d + off, 0, std::min(len, dSize - off));
  if (sSize < off + len || dSize < off + len) return;
  std::memcpy(d + off, s + off, len);
  if (text) d[off + len - 1] = '\0';
}

// The versioned copy of a storage group: the fields before the channel
// array, the array at each side's own entry size, then the fields behind it
// measured from the array's end on each side.
void SizedCopyStorageGroup(const void* source, void* destination) {
  const auto* s = static_cast<const unsigned char*>(source);
  auto* d = static_cast<unsigned char*>(destination);
  if (s == nullptr || d == nullptr) return;
  const uint32_t sSize = SizeOf(s), dSize = SizeOf(d);
  if (sSize == 0 || dSize == 0) return;
  using G = tagCFG_STORAGEGROUP_INFO;
  CopyField(s, sSize, d, dSize, offsetof(G, szName), 64, true);
  CopyField(s, sSize, d, dSize, offsetof(G, szMemo), 128, true);
  CopyField(s, sSize, d, dSize, offsetof(G, nFileHoldTime), 4, false);
  CopyField(s, sSize, d, dSize, offsetof(G, bOverWrite), 4, false);
  CopyField(s, sSize, d, dSize, offsetof(G, szRecordPathRule), 260, true);
  CopyField(s, sSize, d, dSize, offsetof(G, szPicturePathRule), 260, true);
  const uint32_t array = offsetof(G, stuChannels);
  if (sSize < array + 4 || dSize < array + 4) return;
  const uint64_t sStride = SizeOf(s + array), dStride = SizeOf(d + array);
  if (sStride == 0 || dStride == 0) return;
  const uint64_t sEnd = array + 1024 * sStride, dEnd = array + 1024 * dStride;
  if (sEnd > sSize || dEnd > dSize) return;
  for (uint32_t j = 0; j < 1024; ++j) {
    const unsigned char* se = s + array + j * sStride;
    unsigned char* de = d + array + j * dStride;
    const uint32_t seSize = std::min<uint64_t>(SizeOf(se), sStride), deSize = std::min<uint64_t>(SizeOf(de), dStride);
    CopyField(se, seSize, de, deSize, 4, 4, false);
    CopyField(se, seSize, de, deSize, 8, 32, true);
  }
  const unsigned char* sTail = s + sEnd;
  unsigned char* dTail = d + dEnd;
  const uint32_t sRest = sSize - static_cast<uint32_t>(sEnd), dRest = dSize - static_cast<uint32_t>(dEnd);
  CopyField(sTail, sRest, dTail, dRest, 0, 4, false);
  CopyField(sTail, sRest, dTail, dRest, 4, 64, true);
  for (uint32_t k = 0; k < 16; ++k) CopyField(sTail, sRest, dTail, dRest, 68 + k * 64, 64, true);
  CopyField(sTail, sRest, dTail, dRest, 68 + 16 * 64, 4, false);
}

void InitStorageGroup(void* local) {
  auto* g = static_cast<tagCFG_STORAGEGROUP_INFO*>(local);
  for (auto& c : g->stuChannels) c.dwSize = sizeof c;
}
const rec::SizedType kStorageGroup = {sizeof(tagCFG_STORAGEGROUP_INFO), SizedCopyStorageGroup, InitStorageGroup};

void FillStorageGroup(const Json::Value& e, tagCFG_STORAGEGROUP_INFO* g) {
  GetText(JsonMember(e, "Name"), g->szName);
  GetText(JsonMember(e, "Memo"), g->szMemo);
  GetText(JsonMember(e, "CustomName"), g->szCustomName);
  g->nFileHoldTime = AsInt(JsonMember(e, "FileHoldTime"));
  g->bOverWrite = AsBool01(JsonMember(e, "OverWrite"));
  GetText(JsonMember(e, "RecordPathRule"), g->szRecordPathRule);
  GetText(JsonMember(e, "PicturePathRule"), g->szPicturePathRule);
  const Json::Value& channels = JsonMember(e, "Channels");
  const uint32_t n = channels.isArray() ? ClampCount(channels.size(), 1024) : 0;
  g->nChannelCount = static_cast<int32_t>(n);
  for (uint32_t j = 0; j < n; ++j) {
    g->stuChannels[j].nMaxPictures = AsInt(JsonMember(channels[j], "MaxPictures"));
    GetText(JsonMember(channels[j], "Path"), g->stuChannels[j].szPath);
  }
  const Json::Value& subs = JsonMember(e, "SubDevices");
  const uint32_t m = subs.isArray() ? ClampCount(subs.size(), 16) : 0;
  g->nSubDeviceCount = static_cast<int32_t>(m);
  for (uint32_t j = 0; j < m; ++j) GetText(subs[j], g->szSubDevices[j]);
}

void WriteStorageGroup(const tagCFG_STORAGEGROUP_INFO& g, Json::Value& e) {
  SetText(e["Name"], g.szName);
  SetText(e["Memo"], g.szMemo);
  e["FileHoldTime"] = g.nFileHoldTime;
  e["OverWrite"] = g.bOverWrite == 1;
  SetText(e["RecordPathRule"], g.szRecordPathRule);
  SetText(e["PicturePathRule"], g.szPicturePathRule);
  SetText(e["CustomName"], g.szCustomName);
  const uint32_t n = ClampCount(g.nChannelCount, 1024);
  for (uint32_t j = 0; j < n; ++j) {
    e["Channels"][j]["MaxPictures"] = g.stuChannels[j].nMaxPictures;
    SetText(e["Channels"][j]["Path"], g.stuChannels[j].szPath);
  }
  const uint32_t m = ClampCount(g.nSubDeviceCount, 16);
  e["SubDevices"] = Json::Value();
  for (uint32_t j = 0; j < m; ++j) SetText(e["SubDevices"][j], g.szSubDevices[j]);
}


void FillPools(const Json::Value& root, tagCFG_STORAGEPOOLGROUP_INFO* r) {
  const Json::Value& list = JsonMember(root, "StoragePoolGroup");
  for (unsigned c = 0; c < 16; ++c) {
    const Json::Value& p = JsonMember(Item(list, c), "StoragePool");
    tagCFG_STORAGEPOOLGROUP_ENTRY& e = r->stuPools[c];
    if (AnsiIfPresent(p, "Name", e.szName)) ++r->nCount;
    const Json::Value& members = JsonMember(p, "Member");
    for (unsigned k = 0; k < 16; ++k) {
      const Json::Value& m = Item(members, k);
      if (m.isString()) {
        GetJsonStringAnsi(m, e.szMembers[k], 128);
      } else if (IsInteger(m) || m.isBool()) {  // a real (2.0 too) is no disk number
        std::snprintf(e.szMembers[k], sizeof e.szMembers[k], "%d", AsInt(m));
      } else {
        continue;
      }
      ++e.nMemberNum;
    }
    ReadIfPresent(p, "Used", e.nUsed, AsInt);
    ReadIfPresent(p, "Capacity", e.nCapacity, AsInt);
    ReadIfPresent(p, "Status", e.nStatus, AsInt);
    ReadIfPresent(p, "Tank", e.nTank, AsInt);
  }
}

void FillPositions(const Json::Value& root, tagCFG_STORAGEPOSITIONGROUP_INFO* r) {
  const Json::Value& list = JsonMember(root, "StoragePositionGroup");
  for (unsigned i = 0; i < 16; ++i) {
    const Json::Value& p = JsonMember(Item(list, i), "StoragePosition");
    tagCFG_STORAGEPOSITIONGROUP_ENTRY& e = r->stuPositions[i];
    if (AnsiIfPresent(p, "Name", e.szName)) ++r->nCount;
    AnsiIfPresent(p, "StoragePoolName", e.szStoragePoolName);
    ReadIfPresent(p, "Used", e.nUsed, AsInt);
    ReadIfPresent(p, "Capacity", e.nCapacity, AsInt);
    ReadIfPresent(p, "Status", e.byStatus, [](const Json::Value& v) { return static_cast<uint8_t>(AsInt(v)); });
  }
}

}  // namespace

int Storage_StorageGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t stride = reply.stride;
  const Json::Value& table = *reply.table;
  uint32_t n = 0;
  if (table.isArray()) {
    n = std::min<uint32_t>(table.size(), outSize / stride);
    for (uint32_t i = 0; i < n; ++i) {
      std::unique_ptr<tagCFG_STORAGEGROUP_INFO> local(new tagCFG_STORAGEGROUP_INFO());
      local->dwSize = sizeof *local;
      InitStorageGroup(local.get());
      FillStorageGroup(table[i], local.get());
      rec::BoundedCopy(kStorageGroup, local.get(), sizeof *local, static_cast<unsigned char*>(out) + size_t{i} * stride,
                       stride);
    }
  }
  if (retLen) *retLen = static_cast<int>(n * stride);
  return 1;
}

int Storage_StorageGroup_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t stride = rec::PackStride(in, inSize);
  if (stride == 0 || out == nullptr || outSize == 0) return 0;
  Json::Value root(Json::arrayValue);
  for (uint32_t i = 0; i < inSize / stride; ++i) {
    std::unique_ptr<tagCFG_STORAGEGROUP_INFO> local(new tagCFG_STORAGEGROUP_INFO());
    local->dwSize = sizeof *local;
    InitStorageGroup(local.get());
    rec::BoundedCopy(kStorageGroup, static_cast<const unsigned char*>(in) + size_t{i} * stride, stride, local.get(),
                     sizeof *local);
    WriteStorageGroup(*local, root[i]);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Storage_RecordToGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_RECORDTOGROUP_INFO);
  if (in == nullptr || out == nullptr || outSize < R) return 0;
  if (retLen) *retLen = 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (!table.isArray() || table.size() == 0) return 0;
  uint32_t filled = 0;
  for (unsigned i = 0; i < table.size() && filled < outSize / R; ++i) {
    const Json::Value& e = table[i];
    if (e.isNull()) continue;
    auto* r = frame::RecordAt<tagCFG_RECORDTOGROUP_INFO>(out, filled++);
    ReadIfPresent(e, "Channel", r->nChannel, [](const Json::Value& v) { return WrappingAdd(AsInt(v), -1); });
    ReadIfPresent(e, "Enable", r->bEnable, AsBool01);
    AnsiIfPresent(e, "GroupName", r->szGroupName);
    ReadIfPresent(e, "Index", r->nIndex, AsInt);
    if (retLen) *retLen += static_cast<int>(R);
  }
  return 1;
}

int Storage_RecordToGroup_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_RECORDTOGROUP_INFO);
  if (in == nullptr || out == nullptr || inSize < R || outSize == 0) return 0;
  Json::Value root(Json::arrayValue);
  for (uint32_t i = 0; i < inSize / R; ++i) {
    const auto* r = frame::RecordAt<tagCFG_RECORDTOGROUP_INFO>(in, i);
    Json::Value& e = root[i];
    e["Channel"] = r->nChannel;
    e["Enable"] = r->bEnable != 0;
    SetText(e["GroupName"], r->szGroupName);
    e["Index"] = r->nIndex;
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Storage_StorageDevGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_STORAGEDEVGROUP_INFO);
  if (in == nullptr || out == nullptr || outSize < R) return 0;
  if (retLen) *retLen = 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (!table.isArray() || table.size() == 0) return 0;
  uint32_t filled = 0;
  for (unsigned i = 0; i < table.size() && filled < outSize / R; ++i) {
    auto* r = frame::RecordAt<tagCFG_STORAGEDEVGROUP_INFO>(out, filled);
    const uint32_t room = r->pbyMembers != nullptr && r->nBufSize > 0 ? static_cast<uint32_t>(r->nBufSize) : 0;
    if (room != 0) std::memset(r->pbyMembers, 0xFF, room);
    r->nMemberNum = 0;
    const Json::Value& e = table[i];
    if (e.isNull()) continue;
    AnsiIfPresent(e, "Name", r->szName);
    ReadIfPresent(e, "Index", r->nIndex, AsInt);
    const Json::Value& members = JsonMember(e, "Members");
    if (members.isArray() && r->pbyMembers != nullptr) {
      r->nMemberNum = static_cast<int32_t>(members.size());
      const uint32_t n = std::min<uint32_t>(members.size(), room);
      for (uint32_t j = 0; j < n; ++j) r->pbyMembers[j] = static_cast<uint8_t>(AsInt(members[j]));
    }
    ++filled;
    if (retLen) *retLen += static_cast<int>(R);
  }
  return 1;
}

int Storage_StorageDevGroup_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_STORAGEDEVGROUP_INFO);
  if (in == nullptr || out == nullptr || inSize < R || outSize == 0) return 0;
  Json::Value root(Json::arrayValue);
  std::set<int> seen;  // a disk belongs to one device group only
  for (uint32_t i = 0; i < inSize / R; ++i) {
    const auto* r = frame::RecordAt<tagCFG_STORAGEDEVGROUP_INFO>(in, i);
    Json::Value& e = root[i];
    SetText(e["Name"], r->szName);
    e["Members"] = Json::Value();
    if (r->pbyMembers != nullptr && r->nMemberNum > 0 && r->nBufSize > 0) {
      const uint32_t n = std::min(ClampCount(r->nMemberNum, 0x7FFFFFFF), static_cast<uint32_t>(r->nBufSize));
      for (uint32_t j = 0; j < n; ++j) {
        if (!seen.insert(r->pbyMembers[j]).second) return 0;
        e["Members"][j] = r->pbyMembers[j];
      }
    }
    e["Index"] = r->nIndex;
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Storage_StoragePoolGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rootlist::Parse<tagCFG_STORAGEPOOLGROUP_INFO>(in, out, outSize, retLen, FillPools);
}
int Storage_StoragePositionGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rootlist::Parse<tagCFG_STORAGEPOSITIONGROUP_INFO>(in, out, outSize, retLen, FillPositions);
}

namespace {
const ConverterEntry kEntries[] = {
    {"StorageGroup", Storage_StorageGroup_Parse, Storage_StorageGroup_Packet},
    {"RecordToGroup", Storage_RecordToGroup_Parse, Storage_RecordToGroup_Packet},
    {"StorageDevGroup", Storage_StorageDevGroup_Parse, Storage_StorageDevGroup_Packet},
    {"StoragePoolGroup", Storage_StoragePoolGroup_Parse, nullptr},
    {"StoragePositionGroup", Storage_StoragePositionGroup_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
