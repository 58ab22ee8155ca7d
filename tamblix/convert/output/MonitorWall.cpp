// "MonitorWall": walls of screens made of blocks, each shown by video
// outputs and switched by a daily power schedule. A wall record is over 7 MB,
// so every conversion works in one heap record at a time.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/output/OutputRecords.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Item;
using frame::Size;

#define INT_AT(o) TAMBLIX_SIZED_SCALAR(o, 4)
namespace {
const SizedMember kOutputMembers[] = {TAMBLIX_SIZED_TEXT(4, 64),  INT_AT(68), TAMBLIX_SIZED_TEXT(72, 64),
                                      INT_AT(136),                TAMBLIX_SIZED_TEXT(140, 40),
                                      TAMBLIX_SIZED_BLOCK(180, 264)};
const SizedLayout kOutput = TAMBLIX_SIZED_LAYOUT(444, kOutputMembers);
const SizedMember kBlockMembers[] = {INT_AT(4),
                                     INT_AT(8),
                                     TAMBLIX_SIZED_NESTED(12, tamblix::layouts::kRect),
                                     INT_AT(32),
                                     TAMBLIX_SIZED_ARRAY(36, 128, kOutput),
                                     TAMBLIX_SIZED_BLOCK(56868, 1176),
                                     TAMBLIX_SIZED_TEXT(58044, 64),
                                     TAMBLIX_SIZED_TEXT(58108, 64),
                                     TAMBLIX_SIZED_TEXT(58172, 32),
                                     INT_AT(58204)};
const SizedLayout kBlock = TAMBLIX_SIZED_LAYOUT(58208, kBlockMembers);
const SizedMember kWallMembers[] = {TAMBLIX_SIZED_TEXT(4, 64), INT_AT(68), INT_AT(72), INT_AT(76),
                                    TAMBLIX_SIZED_ARRAY(80, 128, kBlock), INT_AT(7450704),
                                    TAMBLIX_SIZED_TEXT(7450708, 256)};
const SizedLayout kWall = TAMBLIX_SIZED_LAYOUT(7450964, kWallMembers);
}  // namespace
#undef INT_AT

void SizedCopyMonitorWall(const void* source, void* destination) { SizedCopy(kWall, source, destination); }

namespace {
// Fills a wall whose head, tail and first `Blocks` blocks are cleared.
int FillMonitorWallElement(const Json::Value& v, tagCFG_MONITORWALL_INFO* wall) {
  wall->dwSize = sizeof *wall;
  rec::GetText(JsonMember(v, "Name"), wall->szName);
  wall->nGridLine = AsInt(JsonMember(v, "GridLine"));
  wall->nGridColumn = AsInt(JsonMember(v, "GridColumn"));
  wall->bDisable = AsTruth(JsonMember(v, "Enable")) ? 0 : 1;
  rec::GetText(JsonMember(v, "Desc"), wall->szDesc);
  const Json::Value& blocks = JsonMember(v, "Blocks");
  if (!blocks.isArray()) return 0;
  wall->nBlockNum = static_cast<int32_t>(std::min(blocks.size(), 128u));
  for (int32_t i = 0; i < wall->nBlockNum; ++i) {
    const Json::Value& b = blocks[i];
    tagCFG_MONITORWALL_BLOCK& block = wall->stuBlocks[i];
    block.dwSize = sizeof block;
    block.nLine = AsInt(JsonMember(b, "Line"));
    block.nColumn = AsInt(JsonMember(b, "Column"));
    block.stuRect.dwSize = sizeof block.stuRect;
    ParseSizedRect(JsonMember(b, "Rect"), &block.stuRect);
    rec::GetText(JsonMember(b, "Name"), block.szName);
    rec::GetText(JsonMember(b, "CompositeID"), block.szCompositeID);
    rec::GetText(JsonMember(b, "BlockType"), block.szBlockType);
    block.nDelay = AsInt(JsonMember(b, "Delay"));
    const Json::Value& outputs = JsonMember(b, "VideoOutputs");
    block.nVideoOutputNum = static_cast<int32_t>(std::min(Size(outputs), 128u));
    for (int32_t k = 0; k < block.nVideoOutputNum; ++k) {
      const Json::Value& o = Item(outputs, k);
      tagCFG_MONITORWALL_OUTPUT& out = block.stuVideoOutputs[k];
      out.dwSize = sizeof out;
      out.nChannel = AsInt(JsonMember(o, "Channel"));
      rec::GetText(JsonMember(o, "Name"), out.szName);
      rec::GetText(JsonMember(o, "Device"), out.szDevice);
      out.bVirtual = AsTruth(JsonMember(o, "Virtual")) ? 1 : 0;
      rec::GetText(JsonMember(o, "Address"), out.szAddress);
      out.nWidth = AsInt(JsonMember(JsonMember(o, "Mode"), "Width"));
      out.nHeight = AsInt(JsonMember(JsonMember(o, "Mode"), "Height"));
    }
    const Json::Value& schedule = JsonMember(b, "PowerSchedule");
    if (!schedule.isNull())
      for (unsigned d = 0; d < 7; ++d)
        for (unsigned s = 0; s < 6; ++s) {
          const Json::Value& t = Item(Item(schedule, d), s);
          if (!t.isNull()) ParseTimeSectionText(&block.stuPowerSchedule[d][s], frame::AsText(t).c_str());
        }
  }
  return 1;
}

uint32_t BlocksToFill(const Json::Value& v) {
  const Json::Value& blocks = JsonMember(v, "Blocks");
  return blocks.isArray() ? std::min(blocks.size(), 128u) : 0;
}
}  // namespace

int ParseMonitorWallElement(const Json::Value& v, tagCFG_MONITORWALL_INFO* wall) {
  std::memset(wall, 0, sizeof *wall);
  return FillMonitorWallElement(v, wall);
}

namespace {
// Member names are the converter's own lasting texts: the tree keeps them
// without a copy each.
Json::StaticString Key(const char* name) { return Json::StaticString(name); }
}  // namespace

int PackMonitorWallElement(const tagCFG_MONITORWALL_INFO* wall, Json::Value& v) {
  rec::SetText(v[Key("Name")], wall->szName);
  v[Key("GridLine")] = wall->nGridLine;
  v[Key("GridColumn")] = wall->nGridColumn;
  v[Key("Enable")] = wall->bDisable == 0;
  rec::SetText(v[Key("Desc")], wall->szDesc);
  // Counts past the arrays read the arrays only.
  for (uint32_t i = 0; i < ClampCount(wall->nBlockNum, 128); ++i) {
    const tagCFG_MONITORWALL_BLOCK& block = wall->stuBlocks[i];
    Json::Value& b = v[Key("Blocks")][i];
    Json::Value& outputs = b[Key("VideoOutputs")];
    b[Key("Line")] = block.nLine;
    b[Key("Column")] = block.nColumn;
    rec::SetText(b[Key("Name")], block.szName);
    tamblix::PackMember(b, "Rect", [&](Json::Value& x) { PackSizedRect(x, &block.stuRect); });
    rec::SetText(b[Key("CompositeID")], block.szCompositeID);
    rec::SetText(b[Key("BlockType")], block.szBlockType);
    b[Key("Delay")] = block.nDelay;
    for (uint32_t k = 0; k < ClampCount(block.nVideoOutputNum, 128); ++k) {
      const tagCFG_MONITORWALL_OUTPUT& out = block.stuVideoOutputs[k];
      Json::Value& o = outputs[k];
      rec::SetText(o[Key("Device")], out.szDevice);
      rec::SetText(o[Key("Name")], out.szName);
      o[Key("Channel")] = out.nChannel;
      o[Key("Virtual")] = out.bVirtual != 0;
      rec::SetText(o[Key("Address")], out.szAddress);
      Json::Value& mode = o[Key("Mode")];
      mode[Key("Width")] = out.nWidth;
      mode[Key("Height")] = out.nHeight;
    }
    // Each day's row is looked up once, not once per section.
    Json::Value& schedule = b[Key("PowerSchedule")];
    for (unsigned d = 0; d < 7; ++d) {
      Json::Value& day = schedule[d];
      for (unsigned s = 0; s < 6; ++s) PackTimeSection(day[s], &block.stuPowerSchedule[d][s]);
    }
  }
  return 1;
}

namespace {

std::unique_ptr<tagCFG_MONITORWALL_INFO> NewWall() {
  return std::unique_ptr<tagCFG_MONITORWALL_INFO>(new (std::nothrow) tagCFG_MONITORWALL_INFO);
}

void InitBlock(tagCFG_MONITORWALL_BLOCK& b) {
  std::memset(&b, 0, sizeof b);
  b.dwSize = sizeof b;
  b.stuRect.dwSize = sizeof b.stuRect;
  for (auto& o : b.stuVideoOutputs) o.dwSize = sizeof o;
}

// The pack reads the wall's head and tail and its first nBlockNum blocks. A
// cleared wall with every size set takes the caller's record; here only the
// parts the pack reads are prepared so: the head, the tail and the blocks
// the caller's record counts (as the versioned copy will leave nBlockNum).
// The other blocks get a size word of 0, so the copy passes them by.
void PrepareWallForPack(tagCFG_MONITORWALL_INFO* wall, const unsigned char* slot, uint32_t stride) {
  auto* bytes = reinterpret_cast<unsigned char*>(wall);
  std::memset(bytes, 0, offsetof(tagCFG_MONITORWALL_INFO, stuBlocks));
  std::memset(bytes + offsetof(tagCFG_MONITORWALL_INFO, bDisable), 0,
              sizeof *wall - offsetof(tagCFG_MONITORWALL_INFO, bDisable));
  wall->dwSize = sizeof *wall;
  // nBlockNum goes over when both records reach it (the copy's own rule).
  // A slot too short for its size word is an empty record.
  const uint32_t own = stride >= 4 ? rec::ReadU32(slot) : 0;
  const uint32_t reach = own < stride ? own : stride;
  constexpr uint32_t kCountEnd = offsetof(tagCFG_MONITORWALL_INFO, nBlockNum) + sizeof(int32_t);
  uint32_t blocks = 0;
  if (own != 0 && reach >= kCountEnd) blocks = ClampCount(static_cast<int32_t>(rec::ReadU32(slot + kCountEnd - 4)), 128);
  for (uint32_t k = 0; k < 128; ++k) {
    if (k < blocks || k == 0)
      InitBlock(wall->stuBlocks[k]);
    else
      wall->stuBlocks[k].dwSize = 0;
  }
}

const rec::SizedType kWallType = {sizeof(tagCFG_MONITORWALL_INFO), SizedCopyMonitorWall};

}  // namespace

// A wall is over 7 MB, most of it blocks a reply leaves out. The versioned
// copy only reads the wall's head and tail, the blocks filled and the size
// word of each other block (a block whose size word is 0 is not copied), so
// only those are cleared before each wall is read.
void ClearWallForCopy(tagCFG_MONITORWALL_INFO* wall, uint32_t blocks) {
  auto* bytes = reinterpret_cast<unsigned char*>(wall);
  std::memset(bytes, 0, offsetof(tagCFG_MONITORWALL_INFO, stuBlocks));
  std::memset(wall->stuBlocks, 0, blocks * sizeof wall->stuBlocks[0]);
  for (uint32_t k = blocks; k < 128; ++k) wall->stuBlocks[k].dwSize = 0;
  std::memset(bytes + offsetof(tagCFG_MONITORWALL_INFO, bDisable), 0,
              sizeof *wall - offsetof(tagCFG_MONITORWALL_INFO, bDisable));
}

int ParseWallForCopy(const Json::Value& v, tagCFG_MONITORWALL_INFO* wall) {
  ClearWallForCopy(wall, BlocksToFill(v));
  return FillMonitorWallElement(v, wall);
}

int Media_MonitorWall_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::SizedReply reply;
  if (!rec::ReadSizedReply(in, out, outSize, rec::Result::True, reply)) return 0;
  const uint32_t stride = reply.stride;
  const Json::Value& table = *reply.table;
  if (frame::NullTableAnswered(table, retLen)) return 1;
  auto* base = static_cast<unsigned char*>(out);
  auto wall = NewWall();
  if (!wall) return 0;
  if (table.isArray()) {
    const uint32_t n = std::min<uint32_t>(table.size(), outSize / stride);
    for (uint32_t i = 0; i < n; ++i)
      if (ParseWallForCopy(table[i], wall.get()))
        rec::BoundedCopy(kWallType, wall.get(), sizeof *wall, base + static_cast<size_t>(i) * stride, stride);
    if (retLen) *retLen = static_cast<int>(n * stride);
  } else {
    if (ParseWallForCopy(table, wall.get())) rec::BoundedCopy(kWallType, wall.get(), sizeof *wall, base, stride);
    if (retLen) *retLen = static_cast<int>(stride);
  }
  return 1;
}

int Media_MonitorWall_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (out == nullptr || outSize == 0) return 0;
  Json::Value root;
  const uint32_t stride = rec::PackStride(in, inSize);
  if (stride != 0) {
    auto wall = NewWall();
    if (!wall) return 0;
    const auto* base = static_cast<const unsigned char*>(in);
    for (uint32_t i = 0; i < inSize / stride; ++i) {
      PrepareWallForPack(wall.get(), base + static_cast<size_t>(i) * stride, stride);
      rec::BoundedCopy(kWallType, base + static_cast<size_t>(i) * stride, stride, wall.get(), sizeof *wall);
      PackMonitorWallElement(wall.get(), root[i]);
    }
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"MonitorWall", Media_MonitorWall_Parse, Media_MonitorWall_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
