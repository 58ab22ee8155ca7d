// Versioned copies of the request catalogue's records.
//
// A record of the catalogue begins with dwSize, the size of the version its
// owner built. A copy moves a member only when the dwSize of both records
// reaches the member's end; it never writes dwSize. Unlike the core's engine
// (Utils/SizedCopy.h), a nested record or an array of records here occupies
// what its own dwSize says, separately on each side, and the members behind
// it move with it: an older caller's shorter inner record shifts the rest of
// its record.
//
// A record's copy is a table of its members, offsets taken from the full
// layout of this build:
//
//   const VMember kMembers[] = {VInt(offsetof(R, nCount)), VChars(offsetof(R, szName), 64)};
//   const VLayout kR = VLAYOUT(R, kMembers);
//   void SizedCopyR(const R* s, R* d) { VersionedCopy(kR, s, d); }
//
// Rules:
//   - nothing is copied when either record is null or either dwSize is 0;
//   - a text (Chars) is copied when both reach its end: at most width - 1
//     characters, terminated, the rest of the destination field cleared; a
//     list of texts likewise, each text on its own;
//   - a nested record counts with its own dwSize on each side (its full size
//     when that is 0); it is copied by its own layout when both records hold
//     it whole;
//   - an array of records steps on each side by the dwSize of that side's
//     first element; it is copied element by element when both strides are
//     non-zero and both records hold every element. When a stride is 0 the
//     array counts as its full size (ArrayFull) or as no bytes (ArrayZero);
//     ArrayZeroUnlessCopied also counts no bytes when it is not copied;
//   - an array behind a pointer, with its capacity and count beside it, is
//     copied into the destination's own array when both records hold the
//     pointer, capacity and count: PointerArray takes the smaller of the two
//     capacities (the split screen's records), PointerArrayByCount the
//     smaller of the destination's capacity and the source's count (the video
//     wall's). The destination's count becomes what was copied, 0 without an
//     array on either side. Records step by their first element's dwSize (its
//     full size when 0), plain elements by their width.
// Every access stays inside both records' reach and the arrays' elements.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tamblix {
namespace req {

struct VLayout;

enum class VKind : uint8_t {
  Scalar,
  Chars,
  CharsArray,
  Nested,
  ArrayFull,
  ArrayZero,
  ArrayZeroUnlessCopied,
  PointerArray,
  PointerArrayByCount
};

struct VMember {
  VKind kind;
  uint32_t offset;  // in the full layout (pointer arrays: of the pointer)
  uint32_t width;   // bytes of one item (records: their full size)
  uint32_t count;   // CharsArray and arrays
  const VLayout* layout;  // records; null for plain elements of a pointer array
  uint32_t capacityAt = 0;  // pointer arrays: their int32 capacity and count
  uint32_t countAt = 0;
};

struct VLayout {
  uint32_t fullSize;
  const VMember* members;
  size_t memberCount;
};

// How far each side's members after a layout's last one lie from their
// full-layout places (an older side's shorter inner records move them).
struct VMoved {
  int64_t source = 0;
  int64_t destination = 0;
};

void VersionedCopy(const VLayout& layout, const void* source, void* destination);
// The same with each side's reach given (the bytes each record holds).
VMoved VersionedCopyReach(const VLayout& layout, const unsigned char* source, uint32_t sourceReach,
                        unsigned char* destination, uint32_t destinationReach);

constexpr VMember VScalar(uint32_t offset, uint32_t width) { return {VKind::Scalar, offset, width, 1, nullptr}; }
constexpr VMember VInt(uint32_t offset) { return VScalar(offset, 4); }
constexpr VMember VPtr(uint32_t offset) { return VScalar(offset, sizeof(void*)); }
constexpr VMember VChars(uint32_t offset, uint32_t width) { return {VKind::Chars, offset, width, 1, nullptr}; }
constexpr VMember VCharsArray(uint32_t offset, uint32_t width, uint32_t count) {
  return {VKind::CharsArray, offset, width, count, nullptr};
}
constexpr VMember VNested(uint32_t offset, const VLayout& layout) {
  return {VKind::Nested, offset, layout.fullSize, 1, &layout};
}
constexpr VMember VArray(VKind kind, uint32_t offset, uint32_t count, const VLayout& layout) {
  return {kind, offset, layout.fullSize, count, &layout};
}
// A caller's array behind a pointer (kind PointerArray or PointerArrayByCount).
constexpr VMember VPointerArray(VKind kind, uint32_t pointerAt, uint32_t capacityAt, uint32_t countAt,
                                const VLayout& layout) {
  return {kind, pointerAt, layout.fullSize, 0, &layout, capacityAt, countAt};
}
constexpr VMember VPointerArrayPlain(VKind kind, uint32_t pointerAt, uint32_t capacityAt, uint32_t countAt,
                                     uint32_t width) {
  return {kind, pointerAt, width, 0, nullptr, capacityAt, countAt};
}

}  // namespace req
}  // namespace tamblix

#define VLAYOUT(Record, members) \
  ::tamblix::req::VLayout { static_cast<uint32_t>(sizeof(Record)), members, sizeof(members) / sizeof((members)[0]) }
// Members by name, their widths from the record.
#define V_INT(R, f) ::tamblix::req::VScalar(offsetof(R, f), sizeof(R::f))
#define V_BLOCK(R, f) ::tamblix::req::VScalar(offsetof(R, f), sizeof(R::f))
#define V_CHARS(R, f) ::tamblix::req::VChars(offsetof(R, f), sizeof(R::f))
#define V_CHARS_ARRAY(R, f) ::tamblix::req::VCharsArray(offsetof(R, f), sizeof(R::f[0]), sizeof(R::f) / sizeof(R::f[0]))
#define V_NESTED(R, f, layout) ::tamblix::req::VNested(offsetof(R, f), layout)
#define V_ARRAY(kind, R, f, layout) ::tamblix::req::VArray(kind, offsetof(R, f), sizeof(R::f) / sizeof(R::f[0]), layout)
// Pointer, capacity and count by name; records of `layout`, or plain elements.
#define V_POINTER_ARRAY(kind, R, p, capacity, count, layout) \
  ::tamblix::req::VPointerArray(kind, offsetof(R, p), offsetof(R, capacity), offsetof(R, count), layout)
#define V_POINTER_ARRAY_PLAIN(kind, R, p, capacity, count)                                              \
  ::tamblix::req::VPointerArrayPlain(kind, offsetof(R, p), offsetof(R, capacity), offsetof(R, count), \
                                     static_cast<uint32_t>(sizeof(R::p[0])))
