// Records that carry pointers into the caller's memory, described for the
// fuzz target: where each pointer and its capacity field lie and what the
// array holds. The target builds each record with caller arrays of fuzzed
// capacity (none included) placed right before an inaccessible page, so a
// converter that reads or writes one byte past the caller's storage faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

struct GraphShape;

// A pointer field and the field that states how many elements it holds.
struct GraphPointer {
  GraphPointer(size_t p, size_t c, int cb, const GraphShape* e, bool byDwSize = false)
      : pointer(p), capacity(c), capacityBytes(cb), element(e), strideFromDwSize(byDwSize) {}
  size_t pointer;
  size_t capacity;
  int capacityBytes;  // 1 or 4; 0: no count field, one element or none
  const GraphShape* element;
  bool strideFromDwSize;  // elements lie dwSize-of-element-0 bytes apart
  // A pack reads `count` elements (4 bytes at `countAt`) and bounds it by the
  // capacity only when that is set: a valid caller counts no more than its
  // array holds and may leave the capacity at 0.
  size_t countAt = 0;
  bool counted = false;
};

// A pointer whose elements the pack takes by a count field of its own.
inline GraphPointer CountedPointer(GraphPointer p, size_t countAt) {
  p.countAt = countAt;
  p.counted = true;
  return p;
}

// A fixed array of nested records that carry pointers themselves.
struct GraphRepeat {
  size_t offset;
  int count;
  size_t stride;
  const GraphShape* element;
};

struct GraphShape {
  GraphShape(size_t s, bool sz = false, std::vector<GraphPointer> p = {}, std::vector<GraphRepeat> r = {},
             int max = 3)
      : size(s), sized(sz), pointers(std::move(p)), repeats(std::move(r)), maxCapacity(max) {}
  size_t size;
  bool sized;  // begins with its own dwSize
  std::vector<GraphPointer> pointers;
  std::vector<GraphRepeat> repeats;
  int maxCapacity;  // elements per caller array at most
};

struct GraphRecord {
  const char* name;
  const GraphShape* shape;
  bool array = false;  // the caller passes several records (stride dwSize of element 0 when sized)
};

// Every record with caller pointers, once; the plain fuzzing leaves them out.
const std::vector<GraphRecord>& GraphRecords();
