#include "Utils/HeapBlock.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tamblix {

namespace {

std::atomic<int64_t> gLive{0};
std::atomic<int64_t> gLiveBytes{0};
std::atomic<int64_t> gPeakBytes{0};

// Each block carries its size in front, so the byte count can be kept; the
// prefix keeps the caller's part aligned as calloc aligns.
constexpr size_t kPrefix = alignof(std::max_align_t);

void CountBytes(int64_t delta) {
  int64_t live = gLiveBytes.fetch_add(delta, std::memory_order_relaxed) + delta;
  int64_t peak = gPeakBytes.load(std::memory_order_relaxed);
  while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
}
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
  if (HookRefuses(size) || size > SIZE_MAX - kPrefix) return nullptr;
  auto* raw = static_cast<unsigned char*>(std::calloc(1, kPrefix + (size == 0 ? 1 : size)));
  if (raw == nullptr) return nullptr;
  std::memcpy(raw, &size, sizeof size);
  gLive.fetch_add(1, std::memory_order_relaxed);
  CountBytes(static_cast<int64_t>(size));
  return raw + kPrefix;
}

void* AllocArray(size_t count, size_t elementSize) {
  if (elementSize != 0 && count > SIZE_MAX / elementSize) {
    HookRefuses(SIZE_MAX);  // counted as an asked-for allocation that failed
    return nullptr;
  }
  return AllocZeroed(count * elementSize);
}

char* NewTextArray(size_t size) {
  if (HookRefuses(size)) return nullptr;
  return new (std::nothrow) char[size];
}

void FreeBlock(void* block) {
  if (block == nullptr) return;
  unsigned char* raw = static_cast<unsigned char*>(block) - kPrefix;
  size_t size = 0;
  std::memcpy(&size, raw, sizeof size);
  gLive.fetch_sub(1, std::memory_order_relaxed);
  CountBytes(-static_cast<int64_t>(size));
  std::free(raw);
}

size_t HeapBlockSize(const void* block) {
  if (block == nullptr) return 0;
  size_t size = 0;
  std::memcpy(&size, static_cast<const unsigned char*>(block) - kPrefix, sizeof size);
  return size;
}

int64_t LiveHeapBlocks() { return gLive.load(std::memory_order_relaxed); }
int64_t LiveHeapBytes() { return gLiveBytes.load(std::memory_order_relaxed); }

HeapBlockHook::HeapBlockHook()
    : liveAtStart_(gLive.load(std::memory_order_relaxed)),
      bytesAtStart_(gLiveBytes.load(std::memory_order_relaxed)),
      allocationsAtStart_(gAllocations.load(std::memory_order_relaxed)) {
  gPeakBytes.store(bytesAtStart_);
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

int64_t HeapBlockHook::PeakBytes() const { return gPeakBytes.load(std::memory_order_relaxed) - bytesAtStart_; }

}  // namespace tamblix
