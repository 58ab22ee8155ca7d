#include "base/SlotPool.h"

#include <cstdlib>
#include <new>

// Under the address sanitizer every object comes from the heap, so that a
// use after free still shows.
#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_SLOT_POOL_OFF 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_SLOT_POOL_OFF 1
#endif
#endif

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
constexpr std::size_t RoundUp(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }
} // namespace

// A block starts with this; its slots follow. Slots never handed out yet
// are taken in order (bumped), freed ones from the block's own list.
struct CSlotPool::Block
{
    Block* prev = nullptr;
    Block* next = nullptr;
    FreeSlot* free = nullptr;
    std::uint32_t live = 0;
    std::uint32_t bumped = 0;
};

bool CSlotPool::Pools()
{
#ifdef QUILLON_SLOT_POOL_OFF
    return false;
#else
    return true;
#endif
}

CSlotPool::CSlotPool(std::size_t slotSize) : m_slotSize(RoundUp(slotSize < sizeof(FreeSlot) ? sizeof(FreeSlot) : slotSize))
{
    m_firstSlot = RoundUp(sizeof(Block));
    m_perBlock = m_slotSize + m_firstSlot <= kBlockBytes ? (kBlockBytes - m_firstSlot) / m_slotSize : 0;
}

// A block that is wholly free is the spare or gone already; objects still
// alive keep theirs.
CSlotPool::~CSlotPool() { std::free(m_spare); }

void CSlotPool::Link(Block* block)
{
    block->prev = nullptr;
    block->next = m_withRoom;
    if (m_withRoom)
        m_withRoom->prev = block;
    m_withRoom = block;
}

void CSlotPool::Unlink(Block* block)
{
    if (block->prev)
        block->prev->next = block->next;
    else
        m_withRoom = block->next;
    if (block->next)
        block->next->prev = block->prev;
    block->prev = block->next = nullptr;
}

CSlotPool::Block* CSlotPool::NewBlock()
{
    if (Block* spare = m_spare) {
        m_spare = nullptr;
        return spare;
    }
    void* memory = nullptr;
    // Aligned to its size, so that a slot's block is found from its address.
    if (posix_memalign(&memory, kBlockBytes, kBlockBytes) != 0)
        throw std::bad_alloc();
    ++m_blocks;
    return new (memory) Block;
}

void* CSlotPool::Allocate(std::size_t size)
{
#ifndef QUILLON_SLOT_POOL_OFF
    if (RoundUp(size) == m_slotSize && m_perBlock > 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        Block* block = m_withRoom;
        if (!block) {
            block = NewBlock();
            Link(block);
        }
        void* slot;
        if (block->free) {
            slot = block->free;
            block->free = block->free->next;
        } else {
            slot = reinterpret_cast<char*>(block) + m_firstSlot + block->bumped * m_slotSize;
            ++block->bumped;
        }
        ++block->live;
        ++m_slots;
        if (!block->free && block->bumped == m_perBlock)
            Unlink(block);
        return slot;
    }
#endif
    return ::operator new(size);
}

void CSlotPool::Free(void* memory, std::size_t size) noexcept
{
    if (!memory)
        return;
#ifndef QUILLON_SLOT_POOL_OFF
    if (RoundUp(size) == m_slotSize && m_perBlock > 0) {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto* block = reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(memory) & ~(kBlockBytes - 1));
        // Blocks with room are the ones in m_withRoom.
        const bool wasFull = !block->free && block->bumped == m_perBlock;
        auto* slot = static_cast<FreeSlot*>(memory);
        slot->next = block->free;
        block->free = slot;
        --block->live;
        --m_slots;
        if (block->live == 0) {
            // Wholly free: kept as the spare, or given back.
            if (!wasFull)
                Unlink(block);
            block->free = nullptr;
            block->bumped = 0;
            if (m_spare) {
                block->~Block();
                std::free(block);
                --m_blocks;
            } else {
                m_spare = block;
            }
        } else if (wasFull) {
            Link(block);
        }
        return;
    }
#endif
    ::operator delete(memory);
}

std::size_t CSlotPool::SlotsInUse() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_slots;
}

std::size_t CSlotPool::BlocksHeld() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks;
}
