// The allocator of records handed to owners, its test hook, and the reply
// text buffers built on it.
#include <gtest/gtest.h>

#include <cstdint>

#include "Utils/HeapBlock.h"
#include "protocol/TextBuffer.h"

namespace {

using tamblix::HeapBlockHook;

TEST(HeapBlock, ZeroedBlocksAndTheLiveCount) {
  // The hook comes before the first allocation, so its counts cover every block of the test.
  HeapBlockHook hook;
  auto* block = static_cast<unsigned char*>(tamblix::AllocZeroed(300));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(block[i], 0);
  // A request for 0 bytes still returns a block of its own, which counts as live and has to be
  // freed.
  void* empty = tamblix::AllocZeroed(0);
  EXPECT_NE(empty, nullptr);
  EXPECT_EQ(hook.LiveBlocks(), 2);
  tamblix::FreeBlock(block);
  tamblix::FreeBlock(empty);
  // Freeing null does nothing; the live count below would otherwise not be 0.
  tamblix::FreeBlock(nullptr);
  EXPECT_EQ(hook.LiveBlocks(), 0);
  // Allocations adds up over the hook's life and is not lowered by frees, unlike the live count.
  EXPECT_EQ(hook.Allocations(), 2);
  EXPECT_EQ(hook.PeakBytes(), 300);  // a size-0 block counts no bytes
}

TEST(HeapBlock, BlocksKnowTheSizeTheyWereAskedFor) {
  for (size_t size : {size_t{0}, size_t{1}, size_t{37}, size_t{4096}}) {
    void* block = tamblix::AllocZeroed(size);
    ASSERT_NE(block, nullptr);
    // The size reported is the one asked for, with no rounding: 37 stays 37, and 0 stays 0.
    EXPECT_EQ(tamblix::HeapBlockSize(block), size);
    tamblix::FreeBlock(block);
  }
  void* array = tamblix::AllocArray(3, 12);
  EXPECT_EQ(tamblix::HeapBlockSize(array), 36u);
  tamblix::FreeBlock(array);
  EXPECT_EQ(tamblix::HeapBlockSize(nullptr), 0u);
}

TEST(HeapBlock, ArraySizesThatOverflowAreRefused) {
  HeapBlockHook hook;
  // The product wraps round to exactly 0. Without the overflow check this would be a size-0
  // request, which succeeds, and the caller would write past the block.
  EXPECT_EQ(tamblix::AllocArray(SIZE_MAX / 2 + 1, 2), nullptr);
  EXPECT_EQ(tamblix::AllocRecords<uint64_t>(SIZE_MAX / 4), nullptr);
  uint32_t* four = tamblix::AllocRecords<uint32_t>(4);
  ASSERT_NE(four, nullptr);
  EXPECT_EQ(four[3], 0u);
  // Clears the caller's pointer as well as freeing, so a later free of it does nothing.
  tamblix::FreeAndClear(four);
  EXPECT_EQ(four, nullptr);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(HeapBlock, HookFailsTheNthAllocationAndLargeOnes) {
  {
    HeapBlockHook hook;
    // Only the second allocation from here on fails; the third succeeds again.
    hook.FailNth(2);
    void* first = tamblix::AllocZeroed(8);
    void* second = tamblix::AllocZeroed(8);
    void* third = tamblix::AllocZeroed(8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(second, nullptr);
    EXPECT_NE(third, nullptr);
    hook.FailAbove(100);
    // The limit itself is still allowed: 101 bytes are refused, 100 are given.
    EXPECT_EQ(tamblix::AllocZeroed(101), nullptr);
    void* small = tamblix::AllocZeroed(100);
    EXPECT_NE(small, nullptr);
    // The second allocation and the one of 101 bytes.
    EXPECT_EQ(hook.Failures(), 2);
    tamblix::FreeBlock(first);
    tamblix::FreeBlock(third);
    tamblix::FreeBlock(small);
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  // A finished hook fails nothing any more.
  void* big = tamblix::AllocZeroed(1 << 20);
  EXPECT_NE(big, nullptr);
  tamblix::FreeBlock(big);
}

TEST(TextBuffer, AllocGivesAZeroedBufferAndFreeKeepsKindAndSize) {
  HeapBlockHook hook;
  TEXT_BUFFER_INFO text{};
  AllocTextBuffer(&text, 260);
  ASSERT_NE(text.pszText, nullptr);
  EXPECT_EQ(text.dwSize, sizeof(TEXT_BUFFER_INFO));
  EXPECT_EQ(text.nTextSize, 260);
  for (int i = 0; i < 260; ++i) ASSERT_EQ(text.pszText[i], 0);
  // Only the text goes; the kind and the size stay, so the record still tells what it held.
  // Freeing again finds a null pointer.
  FreeTextBuffer(&text);
  EXPECT_EQ(text.pszText, nullptr);
  EXPECT_EQ(text.dwSize, sizeof(TEXT_BUFFER_INFO));
  EXPECT_EQ(text.nTextSize, 260);
  FreeTextBuffer(&text);
  FreeTextBuffer(nullptr);
  AllocTextBuffer(nullptr, 4);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(TextBuffer, FailedAllocationLeavesKindAndSize) {
  HeapBlockHook hook;
  // 7 and 33 differ from what a successful call writes, so a field set before the allocation
  // succeeded would show.
  TEXT_BUFFER_INFO text{7, nullptr, 33};
  hook.FailNth(1);
  AllocTextBuffer(&text, 260);
  EXPECT_EQ(text.pszText, nullptr);
  EXPECT_EQ(text.dwSize, 7u);
  EXPECT_EQ(text.nTextSize, 33);
  // The planned failure was used up by the first call, so the null text here comes from the
  // negative size.
  AllocTextBuffer(&text, -1);
  EXPECT_EQ(text.pszText, nullptr);
  EXPECT_EQ(text.nTextSize, 33);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

}  // namespace
