// The catalogue's versioned copies as one list, by family: each record's
// copy, its full size, two plain fields to look at (the first after dwSize
// and the last) and what a record must hold before its copy may run (nested
// sizes pinned to their full size, the caller's array behind a pointer). The
// table tests and the fuzz target walk it.
//
// Sizes and offsets are written as the records' descriptions give them: the
// 32-bit layout byte for byte for a record without pointers, this platform's
// natural layout of the same fields in the same order for one with pointers.
// Beside each, `code…` is where the compiled record puts it, so that a field
// the code moved shows apart from a copy that breaks its rule.
#pragma once

#include <cstddef>
#include <cstdint>

namespace copylist {

// A field of the full layout; a text compares as a terminated copy. A field
// inside a nested record or an array is copied only when both records hold
// the whole record or array: `whole` is where that ends (0: the field's end).
struct Field {
  uint32_t at = 0;
  uint32_t width = 0;  // 0: no such field
  bool text = false;
  uint32_t whole = 0;
  uint32_t codeAt = 0;
  uint32_t codeWhole = 0;
};

// A nested record's (or first array element's) dwSize, held at `value`.
struct Pin {
  uint32_t at = 0;
  uint32_t value = 0;  // 0: no pin
  uint32_t codeAt = 0;
  uint32_t codeValue = 0;
};

// An array the copy follows: pointer, int32 capacity and count, elements of
// `elementSize` bytes, beginning with their own dwSize when `sized`.
struct PointerGroup {
  uint32_t pointerAt = 0;
  uint32_t capacityAt = 0;
  uint32_t countAt = 0;
  uint32_t elementSize = 0;  // 0: no array
  bool sized = false;
  uint32_t codePointerAt = 0;
  uint32_t codeCapacityAt = 0;
  uint32_t codeCountAt = 0;
  uint32_t codeElementSize = 0;
};

struct Entry {
  const char* name;
  uint32_t size;
  uint32_t codeSize;
  void (*copy)(const void* source, void* destination);
  Field first;
  Field last;
  Pin pins[3];
  PointerGroup array;
};

struct Family {
  const char* name;
  const Entry* entries;
  size_t count;
};

extern const Family kFamilies[];
extern const size_t kFamilyCount;

}  // namespace copylist
