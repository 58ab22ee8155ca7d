// The heap blocks that records hand to their owners: event records and the
// arrays and texts they hold, text buffers of request replies.
//
// Every such block is taken with AllocZeroed / AllocArray and given back with
// FreeBlock. Nothing here throws. A block comes zero-filled (calloc-style), so
// a parser writes only what it fills and never clears a block it just got.
// AllocArray refuses a count whose byte size overflows.
//
// Test hook. Records own blocks on many failure paths that real memory never
// reaches, so tests (and only tests) steer the allocator through HeapBlockHook:
//
//   tamblix::HeapBlockHook hook;          // counters start here
//   hook.FailNth(3);                      // the 3rd allocation from now fails
//   hook.FailAbove(64 * 1024);            // and any block above 64 KiB fails
//   ... parse, check the record is consistent, release it ...
//   EXPECT_EQ(hook.LiveBlocks(), 0);      // everything taken was given back
//
// The hook is process-wide; one hook object at a time, on one thread. Its
// destructor switches the failures off again. Without a hook the allocator
// only keeps the live-block count (one atomic add per block).
#pragma once

#include <cstddef>
#include <cstdint>

namespace tamblix {

// A zero-filled block of `size` bytes (a block of size 0 is a valid 1-byte
// block), or null when memory or the test hook refuses it.
void* AllocZeroed(size_t size);
// A zero-filled block of count * elementSize bytes; null when the product
// overflows, and as AllocZeroed otherwise.
void* AllocArray(size_t count, size_t elementSize);
// Gives a block back; null does nothing.
void FreeBlock(void* block);

// A request text of `size` chars that its receiver releases with delete[];
// null when memory or the test hook refuses it (the hook counts it as one
// allocation).
char* NewTextArray(size_t size);

// Typed forms of the above for plain records.
template <typename T>
T* AllocRecord() {
  return static_cast<T*>(AllocZeroed(sizeof(T)));
}
template <typename T>
T* AllocRecords(size_t count) {
  return static_cast<T*>(AllocArray(count, sizeof(T)));
}
// Frees a block held in a record's pointer field and clears the field.
template <typename T>
void FreeAndClear(T*& block) {
  FreeBlock(block);
  block = nullptr;
}

// The size a block was asked for with; 0 for null.
size_t HeapBlockSize(const void* block);

// Blocks taken and not yet given back, process-wide.
int64_t LiveHeapBlocks();
// Their bytes.
int64_t LiveHeapBytes();

// Test-only control of the allocator (see the top of this file).
class HeapBlockHook {
 public:
  HeapBlockHook();
  ~HeapBlockHook();
  HeapBlockHook(const HeapBlockHook&) = delete;
  HeapBlockHook& operator=(const HeapBlockHook&) = delete;

  // The n-th allocation from now fails (1 = the next one); 0 switches it off.
  void FailNth(int64_t n);
  // Every allocation of more than `bytes` fails; 0 switches it off.
  void FailAbove(size_t bytes);
  // Blocks live now minus those live when the hook was made.
  int64_t LiveBlocks() const;
  // Allocations asked for since the hook was made (failed ones included).
  int64_t Allocations() const;
  // Allocations refused so far.
  int64_t Failures() const;
  // The most bytes live at once since the hook was made, counted from the
  // bytes live when it was made.
  int64_t PeakBytes() const;

 private:
  int64_t liveAtStart_;
  int64_t bytesAtStart_;
  int64_t allocationsAtStart_;
};

}  // namespace tamblix
