#include "Utils/HeapBlock.h"

#include <atomic>
#include <cstdlib>

namespace tamblix {

namespace {

std::atomic<int64_t> gLive{0};
std::atomic<int64_t> gAllocations{0};
std::atomic<int64_t> gFailures{0};
// Test hook: the allocation number that fails (0 none) and the size limit.
std::atomic<int64_t> gFailAt{0};
std::atomic<size_t> gFailAbove{0};

bool HookRefuses(size_t size) {
  int64_t n = gAllocations.fetch_add(1, std::memory_order_relaxed) + 1;
  int64_t failAt = gFailAt.load(std::memory_order_relaxed);
  size_t above = gFailAbove.load(std::memory_order_relaxed);
  if ((failAt != 0 && n == failAt) || (above != 0 && size > above)) {
    gFailures.fetch_add(1, std::memory_order_relaxed);
    return true;
  }
  return false;
}

}  // namespace

void* AllocZeroed(size_t size) {
  if (HookRefuses(size)) return nullptr;
  void* block = std::calloc(1, size == 0 ? 1 : size);
  if (block != nullptr) gLive.fetch_add(1, std::memory_order_relaxed);
  return block;
}

void* AllocArray(size_t count, size_t elementSize) {
  if (elementSize != 0 && count > SIZE_MAX / elementSize) {
    HookRefuses(SIZE_MAX);  // counted as an asked-for allocation that failed
    return nullptr;
  }
  return AllocZeroed(count * elementSize);
}

void FreeBlock(void* block) {
  if (block == nullptr) return;
  gLive.fetch_sub(1, std::memory_order_relaxed);
  std::free(block);
}

int64_t LiveHeapBlocks() { return gLive.load(std::memory_order_relaxed); }

HeapBlockHook::HeapBlockHook()
    : liveAtStart_(gLive.load(std::memory_order_relaxed)),
      allocationsAtStart_(gAllocations.load(std::memory_order_relaxed)) {
  gFailAt.store(0);
  gFailAbove.store(0);
  gFailures.store(0);
}

HeapBlockHook::~HeapBlockHook() {
  gFailAt.store(0);
  gFailAbove.store(0);
}

void HeapBlockHook::FailNth(int64_t n) {
  gFailAt.store(n <= 0 ? 0 : gAllocations.load(std::memory_order_relaxed) + n);
}

void HeapBlockHook::FailAbove(size_t bytes) { gFailAbove.store(bytes); }

int64_t HeapBlockHook::LiveBlocks() const { return gLive.load(std::memory_order_relaxed) - liveAtStart_; }

int64_t HeapBlockHook::Allocations() const {
  return gAllocations.load(std::memory_order_relaxed) - allocationsAtStart_;
}

int64_t HeapBlockHook::Failures() const { return gFailures.load(std::memory_order_relaxed); }

}  // namespace tamblix
