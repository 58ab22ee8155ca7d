// In this file: CSlotPool.
// Objects of one size kept side by side in blocks of their own. A view that
// walks many small objects in order (a tree laying out its items) fetches
// each from memory anew when they lie spread over the heap among whatever
// was made between them; side by side, the processor reads them ahead. A
// block whose slots are all free again goes back to the heap (one is kept
// for the next objects).
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>

class CSlotPool
{
public:
    // slotSize: the size of the objects kept; any other size is left to the heap.
    explicit CSlotPool(std::size_t slotSize);
    ~CSlotPool();
    CSlotPool(const CSlotPool&) = delete;
    CSlotPool& operator=(const CSlotPool&) = delete;

    // Throws std::bad_alloc when the system has no memory left, as new does.
    void* Allocate(std::size_t size);
    // size: as given to Allocate.
    void Free(void* memory, std::size_t size) noexcept;

    // False where objects come from the heap whatever their size (under the
    // address sanitizer, so that a use after free still shows).
    static bool Pools();
    std::size_t SlotSize() const { return m_slotSize; }
    std::size_t SlotsPerBlock() const { return m_perBlock; }
    // Slots in use, and blocks held (the kept empty one counted).
    std::size_t SlotsInUse() const;
    std::size_t BlocksHeld() const;

    static constexpr std::size_t kBlockBytes = 64 * 1024;

private:
    struct Block;
    struct FreeSlot
    {
        FreeSlot* next;
    };
    void Link(Block* block);
    void Unlink(Block* block);
    Block* NewBlock();

    const std::size_t m_slotSize;
    std::size_t m_firstSlot = 0; // offset of the first slot in a block
    std::size_t m_perBlock = 0;
    mutable std::mutex m_mutex;
    Block* m_withRoom = nullptr; // blocks with a free slot, the one filled last first
    Block* m_spare = nullptr;    // an empty block kept
    std::size_t m_slots = 0;
    std::size_t m_blocks = 0;
};
