// "HardDiskTank", "RaidGroup" and "Raid": a recorder's disks and arrays.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/storage/RootListKit.h"
#include "convert/storage/StorageRecords.h"

using namespace tamblix;
using frame::AsInt;
using frame::Item;
using rootlist::AnsiIfPresent;

namespace {

uint8_t Byte(const Json::Value& v) { return static_cast<uint8_t>(AsInt(v)); }


// ---- "HardDiskTank" ----

// Items past an array's end read as null and fill nothing: loops stop there.
unsigned Items(const Json::Value& v, unsigned capacity) { return v.isArray() ? std::min(v.size(), capacity) : 0; }

void FillHardDiskTank(const Json::Value& root, tagCFG_HARDDISKTANK_INFO* r) {
  const Json::Value& tanks = JsonMember(root, "HardDiskTank");
  for (unsigned c = 0; c < Items(tanks, 16); ++c) {
    const Json::Value& t = Item(tanks, c);
    tagCFG_HARDDISKTANK_ENTRY& tank = r->stuTanks[c];
    if (AnsiIfPresent(t, "Name", tank.szName)) ++r->nTankNum;
    const Json::Value& group = JsonMember(t, "HardDiskGroup");
    for (unsigned j = 0; j < Items(group, 32); ++j) {
      const Json::Value& element = Item(group, j);
      const Json::Value& d = element.isObject() && element.isMember("HardDisk") ? element["HardDisk"] : element;
      tagCFG_HARDDISK_ENTRY& disk = tank.stuHardDisks[j];
      if (!JsonMember(d, "Chan").isNull()) {
        disk.nChannel = AsInt(JsonMember(d, "Chan"));
        ++tank.nHardDiskNum;
      }
      ReadIfPresent(d, "Capacity", disk.nCapacity, AsInt);
      ReadIfPresent(d, "Status", disk.byStatus, Byte);
      ReadIfPresent(d, "UsedSatus", disk.byUsedStatus, Byte);
      ReadIfPresent(d, "HotBack", disk.byHotBack, Byte);
      AnsiIfPresent(d, "RaidName", disk.szRaidName);
      AnsiIfPresent(d, "Type", disk.szType);
      ReadIfPresent(d, "Tank", disk.nTank, AsInt);
      ReadIfPresent(d, "RemainSpace", disk.nRemainSpace, AsInt);
    }
  }
}

// ---- "RaidGroup" ----

void FillRaidGroup(const Json::Value& root, tagCFG_RAIDGROUP_INFO* r) {
  const Json::Value& list = JsonMember(root, "RaidGroup");
  for (unsigned i = 0; i < Items(list, 16); ++i) {
    const Json::Value& element = Item(list, i);
    const Json::Value& g = element.isObject() && element.isMember("Raid") ? element["Raid"] : element;
    tagCFG_RAIDGROUP_ENTRY& e = r->stuRaids[i];
    if (AnsiIfPresent(g, "Name", e.szName)) ++r->nRaidNum;
    ReadIfPresent(g, "Type", e.byType, Byte);
    const Json::Value& status = JsonMember(g, "Status");
    if (!status.isNull()) {
      e.byStatusNum = 1;
      if (status.isArray() && status.size() > 0) {
        const unsigned n = std::min(status.size(), 16u);
        e.byStatusNum = static_cast<uint8_t>(n);
        e.byStatus = Byte(status[0]);
        for (unsigned k = 0; k < n; ++k) e.byStatusList[k] = Byte(status[k]);
      }
    }
    const Json::Value& members = JsonMember(g, "Member");
    int32_t count = 0;
    for (unsigned k = 0; k < Items(members, 16); ++k) {
      const Json::Value& m = Item(members, k);
      if (m.isNull()) continue;
      e.nMember[k] = AsInt(m);
      ++count;
    }
    e.nMemberNum = count;
    ReadIfPresent(g, "Capacity", e.nCapacity, AsInt);
    ReadIfPresent(g, "Tank", e.nTank, AsInt);
    ReadIfPresent(g, "RemainSpace", e.nRemainSpace, AsInt);
  }
}

void SetUtf8(Json::Value& target, const char* field, size_t width) {
  std::string s(field, strnlen(field, width));
  SetJsonStringUtf8(target, s.c_str());
}

const rec::SizedType kRaid = {sizeof(tagCFG_RAID_INFO), SizedCopyRaid};

}  // namespace

int Storage_HardDiskTank_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rootlist::Parse<tagCFG_HARDDISKTANK_INFO>(in, out, outSize, retLen, FillHardDiskTank);
}

// Writes the shape the parse reads: {"HardDiskTank":[{"Name","HardDiskGroup":[{"HardDisk":{...}}]}]}.
int Storage_HardDiskTank_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_HARDDISKTANK_INFO)) return 0;
  if (outSize != 0) std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_HARDDISKTANK_INFO*>(in);
  Json::Value root;
  const uint32_t tanks = ClampCount(r->nTankNum, 16);
  for (uint32_t c = 0; c < tanks; ++c) {
    const tagCFG_HARDDISKTANK_ENTRY& tank = r->stuTanks[c];
    Json::Value& t = root["HardDiskTank"][c];
    SetUtf8(t["Name"], tank.szName, sizeof tank.szName);
    const uint32_t disks = ClampCount(tank.nHardDiskNum, 32);
    for (uint32_t j = 0; j < disks; ++j) {
      const tagCFG_HARDDISK_ENTRY& disk = tank.stuHardDisks[j];
      Json::Value& d = t["HardDiskGroup"][j]["HardDisk"];
      d["Chan"] = disk.nChannel;
      d["Capacity"] = disk.nCapacity;
      d["RemainSpace"] = disk.nRemainSpace;
      d["Status"] = disk.byStatus;
      d["UsedSatus"] = disk.byUsedStatus;
      d["HotBack"] = disk.byHotBack;
      d["Tank"] = disk.nTank;
      SetUtf8(d["RaidName"], disk.szRaidName, sizeof disk.szRaidName);
      SetUtf8(d["Type"], disk.szType, sizeof disk.szType);
    }
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Storage_RaidGroup_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rootlist::Parse<tagCFG_RAIDGROUP_INFO>(in, out, outSize, retLen, FillRaidGroup);
}

int Storage_RaidGroup_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize < sizeof(tagCFG_RAIDGROUP_INFO)) return 0;
  if (outSize != 0) std::memset(out, 0, outSize);
  const auto* r = static_cast<const tagCFG_RAIDGROUP_INFO*>(in);
  Json::Value root;
  const uint32_t n = ClampCount(r->nRaidNum, 16);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_RAIDGROUP_ENTRY& e = r->stuRaids[i];
    Json::Value& g = root["RaidGroup"][i]["Raid"];
    SetUtf8(g["Name"], e.szName, sizeof e.szName);
    g["Type"] = e.byType;
    Json::Value& status = g["Status"] = Json::Value(Json::arrayValue);
    if (e.byStatusNum > 0) {
      const unsigned states = std::min<unsigned>(e.byStatusNum, 16);
      for (unsigned k = 0; k < states; ++k) status.append(e.byStatusList[k]);
    } else {
      status.append(e.byStatus);
    }
    const uint32_t members = ClampCount(e.nMemberNum, 256);
    for (uint32_t k = 0; k < members; ++k) g["Member"][k] = e.nMember[k];
    g["Capacity"] = e.nCapacity;
    g["Tank"] = e.nTank;
    g["RemainSpace"] = e.nRemainSpace;
  }
  return rec::WriteReply(root, out, outSize, true, false) ? 1 : 0;
}

int Storage_Raid_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t stride = reply.stride;
  const uint32_t capacity = outSize / stride;
  const Json::Value& table = *reply.table;
  uint32_t filled = 0;
  if (table.isObject()) {
    for (const std::string& key : table.getMemberNames()) {
      if (filled >= capacity) break;
      tagCFG_RAID_INFO local{};
      local.dwSize = sizeof local;
      Utf8ToAnsiN(key.c_str(), static_cast<int>(key.size()) + 1, local.szName, sizeof local.szName);
      const Json::Value& e = table[key];
      local.nLevel = AsInt(JsonMember(e, "Level"));
      const Json::Value& members = JsonMember(e, "Members");
      if (members.isArray() && members.size() > 0) {
        const uint32_t n = ClampCount(members.size(), 32);
        for (uint32_t j = 0; j < n; ++j) GetJsonString(members[j], local.szMembers[j], 260, true);
        local.nMemberNum = static_cast<int32_t>(n);
      }
      rec::BoundedCopy(kRaid, &local, sizeof local, static_cast<unsigned char*>(out) + size_t{filled} * stride, stride);
      ++filled;
    }
  }
  if (retLen) *retLen = static_cast<int>(filled * stride);
  return 1;
}

// The line the name block's failure is logged under, as the log readers know it.
const int kRaidNameBlockLine = 1045;

int Storage_Raid_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  const uint32_t stride = rec::PackStride(in, inSize);
  if (stride != 0) {
    for (uint32_t i = 0; i < inSize / stride; ++i) {
      tagCFG_RAID_INFO local{};
      local.dwSize = sizeof local;
      rec::BoundedCopy(kRaid, static_cast<const unsigned char*>(in) + size_t{i} * stride, stride, &local, sizeof local);
      const std::string ansi = FieldText(local.szName);
      // The name converted into a block of its own, twice its length and a
      // terminator, as the device's UTF-8 needs at most that.
      char* name = static_cast<char*>(AllocArray(2 * ansi.size() + 1, 1));
      if (name == nullptr) {
        LogSetSource("StorageConfig", kRaidNameBlockLine, 0);
        LogPrintf("Storage_Raid_Packet: malloc pszName failed");
        return 0;
      }
      AnsiToUtf8N(ansi.c_str(), static_cast<int>(ansi.size()), name, static_cast<int>(2 * ansi.size() + 1));
      Json::Value& e = root[std::string(name)];
      FreeBlock(name);
      e["Level"] = local.nLevel;
      const uint32_t n = ClampCount(local.nMemberNum, 32);
      for (uint32_t k = 0; k < n; ++k) SetUtf8(e["Members"][k], local.szMembers[k], 260);
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"HardDiskTank", Storage_HardDiskTank_Parse, Storage_HardDiskTank_Packet},
    {"RaidGroup", Storage_RaidGroup_Parse, Storage_RaidGroup_Packet},
    {"Raid", Storage_Raid_Parse, Storage_Raid_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
