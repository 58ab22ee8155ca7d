#include "Utils/SizedCopy.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "Utils/Log.h"

namespace tamblix {

namespace {

uint32_t ReadU32(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

uint64_t EndOf(const SizedMember& m) {
  uint64_t items = (m.kind == SizedKind::Array || m.kind == SizedKind::TextArray) ? m.count : 1;
  return static_cast<uint64_t>(m.offset) + items * m.width;
}

void CopyText(const unsigned char* src, unsigned char* dst, uint32_t width) {
  if (width == 0) return;
  size_t n = strnlen(reinterpret_cast<const char*>(src), width - 1);
  std::memcpy(dst, src, n);
}

void CopyNested(const SizedLayout& layout, const unsigned char* s, uint32_t sRoom, unsigned char* d,
                uint32_t dRoom) {
  uint32_t sSize = ReadU32(s);
  uint32_t dSize = ReadU32(d);
  if (sSize == 0 || dSize == 0) return;
  // Never past what the outer record holds for this member.
  SizedCopyReach(layout, s, sSize < sRoom ? sSize : sRoom, d, dSize < dRoom ? dSize : dRoom);
}

}  // namespace

void SizedCopyReach(const SizedLayout& layout, const unsigned char* s, uint32_t sReach, unsigned char* d,
                    uint32_t dReach) {
  if (s == nullptr || d == nullptr || sReach == 0 || dReach == 0) return;
  // A member behind an array lies where that side's array ends: each side
  // moves from the full layout by what its arrays' strides differ.
  int64_t sMoved = 0, dMoved = 0;
  for (size_t i = 0; i < layout.memberCount; ++i) {
    const SizedMember& m = layout.members[i];
    if (sMoved < -static_cast<int64_t>(m.offset) || dMoved < -static_cast<int64_t>(m.offset)) return;
    const uint64_t sAt = static_cast<uint64_t>(m.offset + sMoved), dAt = static_cast<uint64_t>(m.offset + dMoved);
    const uint64_t span = EndOf(m) - m.offset;
    const bool sReaches = sAt + span <= sReach;
    const bool dReaches = dAt + span <= dReach;
    switch (m.kind) {
      case SizedKind::Scalar:
      case SizedKind::Block:
        if (sReaches && dReaches) std::memcpy(d + dAt, s + sAt, m.width);
        break;
      case SizedKind::Text:
      case SizedKind::TextArray:
        // Cleared as far as the destination reaches, so an older record
        // that holds only part of it keeps no stale text; filled only when
        // both records hold it whole.
        if (dAt < dReach) std::memset(d + dAt, 0, static_cast<size_t>(std::min<uint64_t>(span, dReach - dAt)));
        if (sReaches && dReaches)
          for (uint32_t k = 0; k < (m.kind == SizedKind::Text ? 1 : m.count); ++k)
            CopyText(s + sAt + static_cast<size_t>(k) * m.width, d + dAt + static_cast<size_t>(k) * m.width, m.width);
        break;
      case SizedKind::Nested:
        if (sReaches && dReaches)
          CopyNested(*m.layout, s + sAt, static_cast<uint32_t>(sReach - sAt), d + dAt, static_cast<uint32_t>(dReach - dAt));
        break;
      case SizedKind::NestedBySize:
        if (sAt + 4 <= sReach && dAt + 4 <= dReach)
          CopyNested(*m.layout, s + sAt, static_cast<uint32_t>(sReach - sAt), d + dAt, static_cast<uint32_t>(dReach - dAt));
        break;
      case SizedKind::Array: {
        // Each side's stride is the dwSize of its element 0, read only when
        // the record holds it. A side without a stride (not reached, or 0)
        // keeps the array at its full size for what follows.
        const bool sHolds = sAt + 4 <= sReach, dHolds = dAt + 4 <= dReach;
        const uint32_t sStride = sHolds ? ReadU32(s + sAt) : 0;
        const uint32_t dStride = dHolds ? ReadU32(d + dAt) : 0;
        const uint64_t full = static_cast<uint64_t>(m.count) * m.width;
        const uint64_t sBytes = sStride != 0 ? static_cast<uint64_t>(m.count) * sStride : full;
        const uint64_t dBytes = dStride != 0 ? static_cast<uint64_t>(m.count) * dStride : full;
        if (sStride >= 4 && dStride >= 4 && sAt + sBytes <= sReach && dAt + dBytes <= dReach)
          for (uint32_t k = 0; k < m.count; ++k)
            CopyNested(*m.layout, s + sAt + static_cast<size_t>(k) * sStride, sStride,
                       d + dAt + static_cast<size_t>(k) * dStride, dStride);
        sMoved += static_cast<int64_t>(sBytes) - static_cast<int64_t>(full);
        dMoved += static_cast<int64_t>(dBytes) - static_cast<int64_t>(full);
        break;
      }
    }
  }
}

bool ParamConvert(const void* source, void* destination) {
  uint32_t s = ReadU32(static_cast<const unsigned char*>(source));
  uint32_t d = ReadU32(static_cast<const unsigned char*>(destination));
  if (s <= 3 || d <= 3) {
    LogSetSource("ParamConvert", 101, 0);
    LogPrintf("_ParamConvert: invalid dwSize");
    return false;
  }
  std::memmove(static_cast<unsigned char*>(destination) + 4, static_cast<const unsigned char*>(source) + 4,
               std::min(s, d) - 4);
  return true;
}

namespace {

// Members in order from the size field on, each starting where the one before
// ends, the last ending at the full size.
bool Contiguous(const SizedLayout& layout) {
  uint64_t at = sizeof(uint32_t);
  for (size_t i = 0; i < layout.memberCount; ++i) {
    const SizedMember& m = layout.members[i];
    if (m.offset != at) return false;
    if ((m.kind == SizedKind::Nested || m.kind == SizedKind::NestedBySize || m.kind == SizedKind::Array) &&
        (m.layout->fullSize != m.width || !Contiguous(*m.layout)))
      return false;
    at = EndOf(m);
  }
  return at == layout.fullSize;
}

// A layout laid flat: the places of every size field and every text of a
// full record, found once.
struct Plan {
  struct Place {
    uint32_t offset;
    uint32_t value;  // size fields: the full size; texts: the width
  };
  bool contiguous = false;
  std::vector<Place> sizes, texts;

  explicit Plan(const SizedLayout& layout) : contiguous(Contiguous(layout)) { Flatten(layout, 0); }
  void Flatten(const SizedLayout& layout, uint32_t base) {
    sizes.push_back({base, layout.fullSize});
    for (size_t i = 0; i < layout.memberCount; ++i) {
      const SizedMember& m = layout.members[i];
      switch (m.kind) {
        case SizedKind::Text:
        case SizedKind::TextArray:
          for (uint32_t k = 0; k < m.count; ++k) texts.push_back({base + m.offset + k * m.width, m.width});
          break;
        case SizedKind::Nested:
        case SizedKind::NestedBySize:
        case SizedKind::Array:
          for (uint32_t k = 0; k < m.count; ++k) Flatten(*m.layout, base + m.offset + k * m.width);
          break;
        default:
          break;
      }
    }
  }
};

// The plans of the layouts asked about, kept for the life of the process
// (layouts are static tables, a handful of them use these calls).
const Plan& PlanOf(const SizedLayout& layout) {
  struct Slot {
    std::atomic<const SizedLayout*> layout{nullptr};
    std::atomic<const Plan*> plan{nullptr};
  };
  static Slot slots[32];
  for (Slot& slot : slots) {
    const SizedLayout* owner = slot.layout.load(std::memory_order_acquire);
    if (owner == nullptr) {
      // Planned before the slot is taken, so a failure leaves it free.
      std::unique_ptr<Plan> made(new Plan(layout));
      if (slot.layout.compare_exchange_strong(owner, &layout, std::memory_order_acq_rel))
        slot.plan.store(made.release(), std::memory_order_release);
      else if (owner != &layout)
        continue;  // another layout took the slot
      owner = &layout;
    }
    if (owner != &layout) continue;
    // The slot is this layout's: its plan is there or about to be.
    const Plan* plan;
    while ((plan = slot.plan.load(std::memory_order_acquire)) == nullptr) std::this_thread::yield();
    return *plan;
  }
  thread_local std::vector<std::unique_ptr<Plan>> extra;  // more layouts than slots: planned each time
  extra.clear();
  extra.emplace_back(new Plan(layout));
  return *extra.back();
}

}  // namespace

bool SizedHoldsFullRecord(const SizedLayout& layout, const unsigned char* record) {
  if (record == nullptr) return false;
  const Plan& plan = PlanOf(layout);
  if (!plan.contiguous) return false;
  for (const Plan::Place& p : plan.sizes)
    if (ReadU32(record + p.offset) != p.value) return false;
  return true;
}

bool SizedTextsEnded(const SizedLayout& layout, const unsigned char* record) {
  for (const Plan::Place& p : PlanOf(layout).texts)
    if (p.value == 0 || std::memchr(record + p.offset, 0, p.value - 1) == nullptr) return false;
  return true;
}

void SizedSetFullSizes(const SizedLayout& layout, unsigned char* record) {
  if (record == nullptr) return;
  for (const Plan::Place& p : PlanOf(layout).sizes) std::memcpy(record + p.offset, &p.value, sizeof p.value);
}

void SizedTidyTexts(const SizedLayout& layout, unsigned char* record) {
  if (record == nullptr) return;
  for (const Plan::Place& p : PlanOf(layout).texts) {
    if (p.value == 0) continue;
    char* text = reinterpret_cast<char*>(record + p.offset);
    const size_t n = strnlen(text, p.value - 1);
    std::memset(text + n, 0, p.value - n);
  }
}

void SizedCopy(const SizedLayout& layout, const void* source, void* destination) {
  if (source == nullptr || destination == nullptr) return;
  const auto* s = static_cast<const unsigned char*>(source);
  auto* d = static_cast<unsigned char*>(destination);
  SizedCopyReach(layout, s, ReadU32(s), d, ReadU32(d));
}

}  // namespace tamblix

// ---- layouts of the core's records ----

#define INT_AT(o) TAMBLIX_SIZED_SCALAR(o, 4)

namespace tamblix::layouts {

namespace {
const SizedMember kChannelTitleMembers[] = {INT_AT(4), TAMBLIX_SIZED_TEXT(8, 256)};
const SizedMember kRecordModeMembers[] = {INT_AT(4), INT_AT(8), INT_AT(12)};
const SizedMember kVideoOutMembers[] = {INT_AT(4),  INT_AT(8),  INT_AT(12), INT_AT(16), INT_AT(20),
                                        INT_AT(24), INT_AT(28), INT_AT(32), INT_AT(36), INT_AT(40),
                                        INT_AT(44), INT_AT(48), INT_AT(52), INT_AT(56), INT_AT(60)};
const SizedMember kTimeSectionMembers[] = {INT_AT(4),  INT_AT(8),  INT_AT(12), INT_AT(16),
                                           INT_AT(20), INT_AT(24), INT_AT(28)};
const SizedMember kRemoteChannelMembers[] = {INT_AT(4), TAMBLIX_SIZED_TEXT(8, 64), INT_AT(72)};
const SizedMember kDisplaySourceItemMembers[] = {INT_AT(4),  INT_AT(8),  TAMBLIX_SIZED_TEXT(12, 64),
                                                 INT_AT(76), INT_AT(80), INT_AT(84),
                                                 INT_AT(88), INT_AT(92)};
const SizedMember kRaidMembers[] = {TAMBLIX_SIZED_TEXT(4, 64), INT_AT(68), INT_AT(72),
                                    TAMBLIX_SIZED_TEXTS(76, 260, 32)};
const SizedMember kRecordSourceMembers[] = {INT_AT(4),  TAMBLIX_SIZED_TEXT(8, 64), INT_AT(72),
                                            INT_AT(76), INT_AT(80),                INT_AT(84)};
const SizedMember kTripleGroupItemMembers[] = {
    INT_AT(4),  INT_AT(8),  INT_AT(12), INT_AT(16), INT_AT(20), INT_AT(24), INT_AT(28), INT_AT(32), INT_AT(36),
    INT_AT(40), INT_AT(44), INT_AT(48), INT_AT(52), INT_AT(56), INT_AT(60), INT_AT(64), INT_AT(68)};
const SizedMember kFourInts[] = {INT_AT(4), INT_AT(8), INT_AT(12), INT_AT(16)};
const SizedMember kTwoInts[] = {INT_AT(4), INT_AT(8)};
const SizedMember kThreeInts[] = {INT_AT(4), INT_AT(8), INT_AT(12)};
const SizedMember kSixInts[] = {INT_AT(4), INT_AT(8), INT_AT(12), INT_AT(16), INT_AT(20), INT_AT(24)};
const SizedMember kLanguageMembers[] = {INT_AT(4)};
const SizedMember kAutoMaintainMembers[] = {INT_AT(4),  INT_AT(8),  INT_AT(12), INT_AT(16), INT_AT(20),
                                            INT_AT(24), INT_AT(28), INT_AT(32), INT_AT(36), INT_AT(40)};
const SizedMember kAccessFilterMembers[] = {
    INT_AT(4), INT_AT(8), INT_AT(12), TAMBLIX_SIZED_TEXTS(16, 96, 1024), INT_AT(98320),
    TAMBLIX_SIZED_TEXTS(98324, 96, 1024), TAMBLIX_SIZED_BLOCK(196628, 4096), TAMBLIX_SIZED_BLOCK(200724, 4096)};
const SizedMember kEventHandlerLinkItemMembers[] = {INT_AT(4), INT_AT(8), INT_AT(12), INT_AT(16), INT_AT(20)};
const SizedMember kMetaDataServerMembers[] = {INT_AT(4),   TAMBLIX_SIZED_TEXT(8, 256),  INT_AT(264),
                                              TAMBLIX_SIZED_TEXT(268, 64), TAMBLIX_SIZED_TEXT(332, 64),
                                              TAMBLIX_SIZED_TEXT(396, 32)};
const SizedMember kMasterSlaveTrackerChannelsMembers[] = {INT_AT(4)};
const SizedMember kMasterSlaveTrackerCapsMembers[] = {TAMBLIX_SIZED_BLOCK(4, 6), TAMBLIX_SIZED_BLOCK(12, 8196),
                                                      TAMBLIX_SIZED_BLOCK(8208, 8196)};
}  // namespace

const SizedLayout kChannelTitle = TAMBLIX_SIZED_LAYOUT(264, kChannelTitleMembers);
const SizedLayout kRecordMode = TAMBLIX_SIZED_LAYOUT(16, kRecordModeMembers);
const SizedLayout kVideoOut = TAMBLIX_SIZED_LAYOUT(64, kVideoOutMembers);
const SizedLayout kTimeSection = TAMBLIX_SIZED_LAYOUT(32, kTimeSectionMembers);
const SizedLayout kRemoteChannel = TAMBLIX_SIZED_LAYOUT(76, kRemoteChannelMembers);
const SizedLayout kDisplaySourceItem = TAMBLIX_SIZED_LAYOUT(96, kDisplaySourceItemMembers);
const SizedLayout kRaid = TAMBLIX_SIZED_LAYOUT(8396, kRaidMembers);
const SizedLayout kRecordSource = TAMBLIX_SIZED_LAYOUT(88, kRecordSourceMembers);
const SizedLayout kTripleGroupItem = TAMBLIX_SIZED_LAYOUT(72, kTripleGroupItemMembers);
const SizedLayout kColor = TAMBLIX_SIZED_LAYOUT(20, kFourInts);
const SizedLayout kRect = TAMBLIX_SIZED_LAYOUT(20, kFourInts);
const SizedLayout kPoint = TAMBLIX_SIZED_LAYOUT(12, kTwoInts);
const SizedLayout kSize = TAMBLIX_SIZED_LAYOUT(12, kTwoInts);
const SizedLayout kLocalesDstPoint = TAMBLIX_SIZED_LAYOUT(28, kSixInts);
const SizedLayout kLanguage = TAMBLIX_SIZED_LAYOUT(8, kLanguageMembers);
const SizedLayout kAccessFilter = TAMBLIX_SIZED_LAYOUT(204820, kAccessFilterMembers);
const SizedLayout kAutoMaintain = TAMBLIX_SIZED_LAYOUT(44, kAutoMaintainMembers);
const SizedLayout kEventHandlerLinkItem = TAMBLIX_SIZED_LAYOUT(24, kEventHandlerLinkItemMembers);
const SizedLayout kIntelliTrackSingleScene = TAMBLIX_SIZED_LAYOUT(12, kTwoInts);
const SizedLayout kIntelliTrackTourPoint = TAMBLIX_SIZED_LAYOUT(12, kTwoInts);
const SizedLayout kIntelliTrackFullScene = TAMBLIX_SIZED_LAYOUT(16, kThreeInts);
const SizedLayout kIntelliTrackPositionLimit = TAMBLIX_SIZED_LAYOUT(28, kSixInts);
const SizedLayout kMetaDataServer = TAMBLIX_SIZED_LAYOUT(428, kMetaDataServerMembers);
const SizedLayout kMasterSlaveTrackerChannels = TAMBLIX_SIZED_LAYOUT(8, kMasterSlaveTrackerChannelsMembers);
const SizedLayout kMasterSlaveTrackerCaps = TAMBLIX_SIZED_LAYOUT(16404, kMasterSlaveTrackerCapsMembers);

namespace {
const SizedMember kDisplaySourceMembers[] = {INT_AT(4), TAMBLIX_SIZED_ARRAY(8, 128, kDisplaySourceItem)};
const SizedMember kTripleGroupMembers[] = {TAMBLIX_SIZED_ARRAY(4, 3, kTripleGroupItem),
                                           TAMBLIX_SIZED_ARRAY(220, 3, kTripleGroupItem),
                                           TAMBLIX_SIZED_ARRAY(436, 3, kTripleGroupItem)};
const SizedMember kVideoColorItemMembers[] = {TAMBLIX_SIZED_NESTED(4, kTimeSection),
                                              INT_AT(36), INT_AT(40), INT_AT(44), INT_AT(48),
                                              INT_AT(52), INT_AT(56), INT_AT(60)};
const SizedMember kVideoOutputCompositeMembers[] = {TAMBLIX_SIZED_TEXT(4, 64), TAMBLIX_SIZED_TEXT(68, 64),
                                                    INT_AT(132), TAMBLIX_SIZED_NESTED(136, kRect)};
const SizedMember kIntelliTrackMultiSceneMembers[] = {INT_AT(4), INT_AT(8),
                                                      TAMBLIX_SIZED_ARRAY(12, 10, kIntelliTrackTourPoint),
                                                      INT_AT(132)};
const SizedMember kMonitorCollectionSplitMembers[] = {
    INT_AT(4),   TAMBLIX_SIZED_TEXT(8, 64), TAMBLIX_SIZED_TEXT(72, 260), INT_AT(332),
    INT_AT(336), TAMBLIX_SIZED_ARRAY(340, 64, kDisplaySourceItem)};
const SizedMember kVideoWidgetItemMembers[] = {
    INT_AT(4), INT_AT(8), INT_AT(12), INT_AT(16), INT_AT(20), TAMBLIX_SIZED_NESTED(24, kColor),
    TAMBLIX_SIZED_NESTED(44, kColor), TAMBLIX_SIZED_NESTED(64, kRect), INT_AT(84)};
}  // namespace

const SizedLayout kDisplaySource = TAMBLIX_SIZED_LAYOUT(12296, kDisplaySourceMembers);
const SizedLayout kTripleGroup = TAMBLIX_SIZED_LAYOUT(652, kTripleGroupMembers);
const SizedLayout kVideoColorItem = TAMBLIX_SIZED_LAYOUT(64, kVideoColorItemMembers);
const SizedLayout kVideoOutputComposite = TAMBLIX_SIZED_LAYOUT(156, kVideoOutputCompositeMembers);
const SizedLayout kIntelliTrackMultiScene = TAMBLIX_SIZED_LAYOUT(136, kIntelliTrackMultiSceneMembers);
const SizedLayout kMonitorCollectionSplit = TAMBLIX_SIZED_LAYOUT(6484, kMonitorCollectionSplitMembers);
const SizedLayout kVideoWidgetItem = TAMBLIX_SIZED_LAYOUT(88, kVideoWidgetItemMembers);

namespace {
const SizedMember kVideoColorMembers[] = {INT_AT(4), TAMBLIX_SIZED_ARRAY(8, 24, kVideoColorItem)};
// The time title is the item followed by one integer.
const SizedMember kVideoWidgetTimeTitleMembers[] = {
    INT_AT(4), INT_AT(8), INT_AT(12), INT_AT(16), INT_AT(20), TAMBLIX_SIZED_NESTED(24, kColor),
    TAMBLIX_SIZED_NESTED(44, kColor), TAMBLIX_SIZED_NESTED(64, kRect), INT_AT(84), INT_AT(88)};
}  // namespace

const SizedLayout kVideoColor = TAMBLIX_SIZED_LAYOUT(1544, kVideoColorMembers);
const SizedLayout kVideoWidgetTimeTitle = TAMBLIX_SIZED_LAYOUT(92, kVideoWidgetTimeTitleMembers);

}  // namespace tamblix::layouts

#undef INT_AT

namespace L = tamblix::layouts;
using tamblix::SizedCopy;

void SizedCopyChannelTitle(const void* s, void* d) { SizedCopy(L::kChannelTitle, s, d); }
void SizedCopyRecordMode(const void* s, void* d) { SizedCopy(L::kRecordMode, s, d); }
void SizedCopyVideoOut(const void* s, void* d) { SizedCopy(L::kVideoOut, s, d); }
void SizedCopyTimeSection(const void* s, void* d) { SizedCopy(L::kTimeSection, s, d); }
void SizedCopyRemoteChannel(const void* s, void* d) { SizedCopy(L::kRemoteChannel, s, d); }
void SizedCopyDisplaySourceItem(const void* s, void* d) { SizedCopy(L::kDisplaySourceItem, s, d); }
void SizedCopyDisplaySource(const void* s, void* d) { SizedCopy(L::kDisplaySource, s, d); }
void SizedCopyRaid(const void* s, void* d) { SizedCopy(L::kRaid, s, d); }
void SizedCopyRecordSource(const void* s, void* d) { SizedCopy(L::kRecordSource, s, d); }
void SizedCopyTripleGroupItem(const void* s, void* d) { SizedCopy(L::kTripleGroupItem, s, d); }
void SizedCopyTripleGroup(const void* s, void* d) { SizedCopy(L::kTripleGroup, s, d); }
void SizedCopyVideoColorItem(const void* s, void* d) { SizedCopy(L::kVideoColorItem, s, d); }
void SizedCopyVideoColor(const void* s, void* d) { SizedCopy(L::kVideoColor, s, d); }
void SizedCopyColor(const void* s, void* d) { SizedCopy(L::kColor, s, d); }
void SizedCopyRect(const void* s, void* d) { SizedCopy(L::kRect, s, d); }
void SizedCopyPoint(const void* s, void* d) { SizedCopy(L::kPoint, s, d); }
void SizedCopySize(const void* s, void* d) { SizedCopy(L::kSize, s, d); }
void SizedCopyLocalesDstPoint(const void* s, void* d) { SizedCopy(L::kLocalesDstPoint, s, d); }
void SizedCopyLanguage(const void* s, void* d) { SizedCopy(L::kLanguage, s, d); }
void SizedCopyAccessFilter(const void* s, void* d) { SizedCopy(L::kAccessFilter, s, d); }
void SizedCopyAutoMaintain(const void* s, void* d) { SizedCopy(L::kAutoMaintain, s, d); }
void SizedCopyVideoOutputComposite(const void* s, void* d) { SizedCopy(L::kVideoOutputComposite, s, d); }
void SizedCopyEventHandlerLinkItem(const void* s, void* d) { SizedCopy(L::kEventHandlerLinkItem, s, d); }
void SizedCopyIntelliTrackSingleScene(const void* s, void* d) { SizedCopy(L::kIntelliTrackSingleScene, s, d); }
void SizedCopyIntelliTrackTourPoint(const void* s, void* d) { SizedCopy(L::kIntelliTrackTourPoint, s, d); }
void SizedCopyIntelliTrackMultiScene(const void* s, void* d) { SizedCopy(L::kIntelliTrackMultiScene, s, d); }
void SizedCopyIntelliTrackFullScene(const void* s, void* d) { SizedCopy(L::kIntelliTrackFullScene, s, d); }
void SizedCopyIntelliTrackPositionLimit(const void* s, void* d) { SizedCopy(L::kIntelliTrackPositionLimit, s, d); }
void SizedCopyMetaDataServer(const void* s, void* d) { SizedCopy(L::kMetaDataServer, s, d); }
void SizedCopyMasterSlaveTrackerChannels(const void* s, void* d) { SizedCopy(L::kMasterSlaveTrackerChannels, s, d); }
void SizedCopyMasterSlaveTrackerCaps(const void* s, void* d) { SizedCopy(L::kMasterSlaveTrackerCaps, s, d); }
void SizedCopyMonitorCollectionSplit(const void* s, void* d) { SizedCopy(L::kMonitorCollectionSplit, s, d); }
void SizedCopyVideoWidgetItem(const void* s, void* d) { SizedCopy(L::kVideoWidgetItem, s, d); }
void SizedCopyVideoWidgetChannelTitle(const void* s, void* d) { SizedCopy(L::kVideoWidgetItem, s, d); }
void SizedCopyVideoWidgetTimeTitle(const void* s, void* d) { SizedCopy(L::kVideoWidgetTimeTitle, s, d); }
