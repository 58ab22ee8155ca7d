#include "protocol/catalogue/VersionedCopy.h"

#include <cstring>
#include <initializer_list>

namespace tamblix {
namespace req {

namespace {

uint32_t ReadSize(const unsigned char* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void CopyChars(const unsigned char* s, unsigned char* d, uint32_t width) {
  if (width == 0) return;
  size_t n = strnlen(reinterpret_cast<const char*>(s), width - 1);
  std::memmove(d, s, n);
  std::memset(d + n, 0, width - n);
}

// The bytes a nested record or array element occupies on one side: its own
// dwSize, or the full size when that is 0 or the record cannot hold the field.
uint64_t OwnSize(const unsigned char* p, uint64_t at, uint32_t reach, uint32_t full) {
  if (at + 4 > reach) return full;
  uint32_t size = ReadSize(p + at);
  return size == 0 ? full : size;
}

int32_t ReadInt32(const unsigned char* p) {
  int32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// A pointer array whose pointer, capacity and count both records hold (at
// sAt / dAt, the member's place on each side).
void CopyPointerArray(const VMember& m, const unsigned char* s, uint64_t sAt, unsigned char* d, uint64_t dAt) {
  // The capacity and count may lie before the pointer: each side's place of
  // them, from the member's.
  const auto place = [&m](uint64_t at, uint32_t field) { return at + field - m.offset; };
  const unsigned char* sp = nullptr;
  unsigned char* dp = nullptr;
  std::memcpy(&sp, s + sAt, sizeof sp);
  std::memcpy(&dp, d + dAt, sizeof dp);
  const int32_t sCapacity = ReadInt32(s + place(sAt, m.capacityAt));
  const int32_t sCount = ReadInt32(s + place(sAt, m.countAt));
  const int32_t dCapacity = ReadInt32(d + place(dAt, m.capacityAt));
  const int32_t sHas = m.kind == VKind::PointerArray ? sCapacity : sCount;
  int32_t n = 0;
  if (sp != nullptr && dp != nullptr && sHas > 0 && dCapacity > 0) n = sHas < dCapacity ? sHas : dCapacity;
  uint64_t sStride = m.width;
  uint64_t dStride = m.width;
  if (n > 0 && m.layout != nullptr) {
    sStride = ReadSize(sp) != 0 ? ReadSize(sp) : m.width;
    dStride = ReadSize(dp) != 0 ? ReadSize(dp) : m.width;
    if (sStride < 4 || dStride < 4) n = 0;  // no room for an element's own size
  }
  for (int32_t i = 0; i < n; ++i) {
    const unsigned char* se = sp + static_cast<uint64_t>(i) * sStride;
    unsigned char* de = dp + static_cast<uint64_t>(i) * dStride;
    if (m.layout == nullptr) {
      std::memmove(de, se, m.width);
      continue;
    }
    // Each element by its own size, within its stride.
    const uint32_t sr = ReadSize(se), dr = ReadSize(de);
    VersionedCopyReach(*m.layout, se, sr < sStride ? sr : static_cast<uint32_t>(sStride), de,
                       dr < dStride ? dr : static_cast<uint32_t>(dStride));
  }
  std::memcpy(d + place(dAt, m.countAt), &n, sizeof n);
}

}  // namespace

VMoved VersionedCopyReach(const VLayout& layout, const unsigned char* s, uint32_t sReach, unsigned char* d,
                          uint32_t dReach) {
  if (s == nullptr || d == nullptr || sReach == 0 || dReach == 0) return {};
  // How far each side has moved from the full layout so far.
  int64_t sShift = 0;
  int64_t dShift = 0;
  for (size_t i = 0; i < layout.memberCount; ++i) {
    const VMember& m = layout.members[i];
    const int64_t sAt64 = static_cast<int64_t>(m.offset) + sShift;
    const int64_t dAt64 = static_cast<int64_t>(m.offset) + dShift;
    if (sAt64 < 0 || dAt64 < 0) return {sShift, dShift};
    const uint64_t sAt = static_cast<uint64_t>(sAt64);
    const uint64_t dAt = static_cast<uint64_t>(dAt64);
    switch (m.kind) {
      case VKind::Scalar:
        if (sAt + m.width <= sReach && dAt + m.width <= dReach) std::memmove(d + dAt, s + sAt, m.width);
        break;
      case VKind::Chars:
        if (sAt + m.width <= sReach && dAt + m.width <= dReach) CopyChars(s + sAt, d + dAt, m.width);
        break;
      case VKind::CharsArray: {
        const uint64_t bytes = static_cast<uint64_t>(m.width) * m.count;
        if (sAt + bytes <= sReach && dAt + bytes <= dReach)
          for (uint32_t k = 0; k < m.count; ++k)
            CopyChars(s + sAt + static_cast<uint64_t>(k) * m.width, d + dAt + static_cast<uint64_t>(k) * m.width,
                      m.width);
        break;
      }
      case VKind::Nested: {
        const uint64_t sSize = OwnSize(s, sAt, sReach, m.width);
        const uint64_t dSize = OwnSize(d, dAt, dReach, m.width);
        // A nested record whose own dwSize is 0 counts as full size but, like
        // any record, takes nothing.
        const bool sized = sAt + 4 <= sReach && dAt + 4 <= dReach && ReadSize(s + sAt) != 0 && ReadSize(d + dAt) != 0;
        if (sized && sAt + sSize <= sReach && dAt + dSize <= dReach)
          VersionedCopyReach(*m.layout, s + sAt, static_cast<uint32_t>(sSize), d + dAt, static_cast<uint32_t>(dSize));
        sShift += static_cast<int64_t>(sSize) - m.width;
        dShift += static_cast<int64_t>(dSize) - m.width;
        break;
      }
      case VKind::ArrayFull:
      case VKind::ArrayZero:
      case VKind::ArrayZeroUnlessCopied: {
        const uint64_t sStride = sAt + 4 <= sReach ? ReadSize(s + sAt) : 0;
        const uint64_t dStride = dAt + 4 <= dReach ? ReadSize(d + dAt) : 0;
        const uint64_t full = static_cast<uint64_t>(m.width) * m.count;
        uint64_t sBytes = full;
        uint64_t dBytes = full;
        bool copied = false;
        if (sStride != 0 && dStride != 0) {
          sBytes = sStride * m.count;
          dBytes = dStride * m.count;
          if (sAt + sBytes <= sReach && dAt + dBytes <= dReach) {
            copied = true;
            for (uint32_t k = 0; k < m.count; ++k) {
              const unsigned char* se = s + sAt + k * sStride;
              unsigned char* de = d + dAt + k * dStride;
              // Each element within its own stride.
              uint32_t sr = ReadSize(se), dr = ReadSize(de);
              VersionedCopyReach(*m.layout, se, sr < sStride ? sr : static_cast<uint32_t>(sStride), de,
                                 dr < dStride ? dr : static_cast<uint32_t>(dStride));
            }
          }
        } else if (m.kind != VKind::ArrayFull) {
          sBytes = dBytes = 0;
        }
        if (!copied && m.kind == VKind::ArrayZeroUnlessCopied) sBytes = dBytes = 0;
        sShift += static_cast<int64_t>(sBytes) - static_cast<int64_t>(full);
        dShift += static_cast<int64_t>(dBytes) - static_cast<int64_t>(full);
        break;
      }
      case VKind::PointerArray:
      case VKind::PointerArrayByCount: {
        // The group from its first to the end of its last field, pointer included.
        uint32_t first = m.offset, last = m.offset + static_cast<uint32_t>(sizeof(void*));
        for (uint32_t at : {m.capacityAt, m.countAt}) {
          if (at < first) first = at;
          if (at + 4 > last) last = at + 4;
        }
        if (sAt + first < m.offset || dAt + first < m.offset) return {sShift, dShift};
        if (sAt - m.offset + last <= sReach && dAt - m.offset + last <= dReach) CopyPointerArray(m, s, sAt, d, dAt);
        break;
      }
    }
  }
  return {sShift, dShift};
}

void VersionedCopy(const VLayout& layout, const void* source, void* destination) {
  if (source == nullptr || destination == nullptr) return;
  const auto* s = static_cast<const unsigned char*>(source);
  auto* d = static_cast<unsigned char*>(destination);
  VersionedCopyReach(layout, s, ReadSize(s), d, ReadSize(d));
}

}  // namespace req
}  // namespace tamblix
