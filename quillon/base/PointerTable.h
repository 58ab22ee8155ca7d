#pragma once
// Tables keyed by an object's address (or by a number), for the many small
// entries kept per listed device or per tree item: one open-addressed array
// (linear probing, removal by shifting back, growth at 4/5 load) instead of
// a node and a bucket each, so an entry costs its key and its value. A large
// table grows a little at a time: its entries move to the doubled array a few
// with each addition, so no one addition rehashes a whole site's devices.
//   PointerMap<K, V>  a value per address
//   PointerSet<K>     addresses only
//   NumberMap<V>      a value per 64-bit number other than 1
//   NumberSet         such numbers only
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include <sys/mman.h>

namespace PointerTableDetail
{
// A slot's key is kept as its bits with the lowest one flipped, so that zeroed
// memory is an array of free slots: a grown array needs no pass of its own
// (the system hands a large one out zeroed, a page at a time as it is first
// touched, where a pass over it faulted in every page in one go: about ten
// milliseconds for each array of a site of 100,000 devices). A value is made
// when its key is placed.
template <class V>
struct Slot
{
    std::uint64_t key;
    alignas(V) unsigned char raw[sizeof(V)];
    V& value() { return *std::launder(reinterpret_cast<V*>(raw)); }
    const V& value() const { return *std::launder(reinterpret_cast<const V*>(raw)); }
};
template <>
struct Slot<void>
{
    std::uint64_t key;
};
// A large array is mapped from the system directly, and its pages are made
// present by a thread of their own: calloc clears a block that the heap hands
// back with memset, every page in one go (the heap takes blocks of this size
// once the allocator has raised its threshold for mapped ones, as it does
// after a mapped block is freed), and a page's first write costs the writer
// about a microsecond per kilobyte here; the two tables of a list of 52,428
// devices grew together and held the interface 7-8 ms.
constexpr std::size_t kMappedFrom = std::size_t(1) << 20;
// The bytes of every table's mapped arrays, which the allocator's figures leave out.
inline std::atomic<std::size_t>& Mapped()
{
    static std::atomic<std::size_t> bytes{0};
    return bytes;
}
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
// Makes the pages present without changing what they hold (zero, or what the
// table wrote meanwhile); where the system can't, the writes fault them in.
inline void PopulateAside(void* memory, std::size_t bytes)
{
    try {
        std::thread([memory, bytes] { madvise(memory, bytes, MADV_POPULATE_WRITE); }).detach();
    } catch (const std::system_error&) {
    }
}
struct Free
{
    std::size_t mapped = 0; // the bytes of a mapped array, or 0 for one from calloc
    void operator()(void* memory) const
    {
        if (mapped) {
            munmap(memory, mapped);
            Mapped() -= mapped;
        } else
            std::free(memory);
    }
};
} // namespace PointerTableDetail

// Key: a pointer or an unsigned number.
template <class Key, class V>
class PointerTable
{
    static_assert(std::is_pointer<Key>::value || std::is_unsigned<Key>::value, "keyed by an address or a number");
    static constexpr bool kHasValue = !std::is_void<V>::value;
    using Slot = PointerTableDetail::Slot<V>;
    using Array = std::unique_ptr<Slot[], PointerTableDetail::Free>;
    static_assert(alignof(Slot) <= alignof(std::max_align_t), "slots in memory from calloc");

public:
    PointerTable() = default;
    ~PointerTable() { clear(); }
    PointerTable(const PointerTable&) = delete;
    PointerTable& operator=(const PointerTable&) = delete;
    PointerTable(PointerTable&& other) noexcept { Swap(other); }
    PointerTable& operator=(PointerTable&& other) noexcept
    {
        PointerTable moved(std::move(other));
        Swap(moved);
        return *this;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    bool Contains(Key key) const { return FindSlot(key) != nullptr; }

    // The key's value, or null when it has none (until the next addition or removal).
    template <class W = V, class = std::enable_if_t<!std::is_void<W>::value>>
    W* Find(Key key)
    {
        Slot* slot = FindSlot(key);
        return slot ? &slot->value() : nullptr;
    }
    template <class W = V, class = std::enable_if_t<!std::is_void<W>::value>>
    const W* Find(Key key) const
    {
        const Slot* slot = FindSlot(key);
        return slot ? &slot->value() : nullptr;
    }

    // The key's value, made (value-initialised) when it has none.
    template <class W = V, class = std::enable_if_t<!std::is_void<W>::value>>
    W& operator[](Key key)
    {
        return Place(key).value();
    }

    // Adds the key; false when it was there already.
    bool Insert(Key key)
    {
        const std::size_t size = m_size;
        Place(key);
        return m_size != size;
    }

    // False when the key was not there.
    bool Erase(Key key)
    {
        if (LocateOld(key) != kNone)
            MoveAll(); // an entry still in the old array goes from the new one
        std::size_t hole = Locate(key);
        if (hole == kNone)
            return false;
        Destroy(m_slots[hole]);
        // Entries after the hole that may sit there move back into it, so
        // that every entry stays reachable from its home without markers.
        const std::size_t mask = m_capacity - 1;
        for (std::size_t next = (hole + 1) & mask; m_slots[next].key != kFree; next = (next + 1) & mask) {
            const std::size_t home = Home(m_slots[next].key, m_capacity);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                Move(m_slots[hole], m_slots[next]);
                hole = next;
            }
        }
        m_slots[hole].key = kFree;
        --m_size;
        return true;
    }

    // Empties the table and gives its room back.
    void clear()
    {
        DestroyFrom(m_slots, m_capacity, 0);
        DestroyFrom(m_old, m_oldCapacity, m_moved);
        m_slots.reset();
        m_capacity = 0;
        m_size = 0;
        m_old.reset();
        m_oldCapacity = 0;
        m_moved = 0;
    }

private:
    static constexpr std::size_t kNone = ~std::size_t(0);
    // Smaller tables grow in one go (a fraction of a millisecond).
    static constexpr std::size_t kGrowInStepsFrom = std::size_t(1) << 14;
    // Old slots moved with each addition: the old array (at 4/5 load) is
    // empty long before the new one (at 2/5) reaches 4/5.
    static constexpr std::size_t kMovedPerAddition = 8;

    static constexpr std::uint64_t kFree = 0;

    static std::uint64_t Bits(Key key)
    {
        if constexpr (std::is_pointer<Key>::value)
            return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        else
            return static_cast<std::uint64_t>(key);
    }
    // Free is the key 1: never an object's address (objects here are
    // aligned), so null is a key like any other.
    static std::uint64_t Stored(Key key) { return Bits(key) ^ 1; }

    // Takes from's entry into the free slot to; from's value is gone (its key stays).
    static void Move(Slot& to, Slot& from)
    {
        to.key = from.key;
        if constexpr (kHasValue) {
            ::new (static_cast<void*>(to.raw)) V(std::move(from.value()));
            from.value().~V();
        }
    }
    static void Destroy(Slot& slot)
    {
        if constexpr (kHasValue)
            slot.value().~V();
    }
    static void DestroyFrom(const Array& array, std::size_t capacity, std::size_t from)
    {
        if constexpr (kHasValue && !std::is_trivially_destructible<V>::value) {
            for (std::size_t i = from; array && i < capacity; ++i)
                if (array[i].key != kFree)
                    Destroy(array[i]);
        }
    }
    static Array Allocate(std::size_t capacity)
    {
        if (capacity > SIZE_MAX / sizeof(Slot))
            throw std::bad_alloc();
        const std::size_t bytes = capacity * sizeof(Slot);
        if (bytes >= PointerTableDetail::kMappedFrom) {
            void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (memory == MAP_FAILED)
                throw std::bad_alloc();
            PointerTableDetail::Mapped() += bytes;
            PointerTableDetail::PopulateAside(memory, bytes);
            return Array(static_cast<Slot*>(memory), PointerTableDetail::Free{bytes});
        }
        Array array(static_cast<Slot*>(std::calloc(capacity, sizeof(Slot))));
        if (!array)
            throw std::bad_alloc();
        return array;
    }

    static std::size_t Home(std::uint64_t stored, std::size_t capacity)
    {
        // Fibonacci hashing: the high bits of the product spread aligned
        // addresses; the high half is folded in first for numbers that differ there only.
        const std::uint64_t bits = stored ^ 1;
        const std::uint64_t h = (bits ^ (bits >> 32)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (capacity - 1);
    }

    // In the current array.
    std::size_t Locate(Key key) const
    {
        if (m_size == 0)
            return kNone;
        const std::uint64_t stored = Stored(key);
        for (std::size_t at = Home(stored, m_capacity);; at = (at + 1) & (m_capacity - 1)) {
            if (m_slots[at].key == stored)
                return at;
            if (m_slots[at].key == kFree)
                return kNone;
        }
    }

    // In the old array while it empties, among the entries not moved yet. A
    // moved entry keeps its key there, so that the others stay reachable.
    std::size_t LocateOld(Key key) const
    {
        if (!m_old)
            return kNone;
        const std::uint64_t stored = Stored(key);
        for (std::size_t at = Home(stored, m_oldCapacity);; at = (at + 1) & (m_oldCapacity - 1)) {
            if (m_old[at].key == stored)
                return at >= m_moved ? at : kNone;
            if (m_old[at].key == kFree)
                return kNone;
        }
    }

    Slot* FindSlot(Key key) const
    {
        std::size_t at = Locate(key);
        if (at != kNone)
            return &m_slots[at];
        at = LocateOld(key);
        return at == kNone ? nullptr : &m_old[at];
    }

    // The key's slot, taken (with a value-initialised value) when it had none.
    Slot& Place(Key key)
    {
        if (Slot* slot = FindSlot(key))
            return *slot;
        if ((m_size + 1) * 5 > m_capacity * 4)
            Grow();
        MoveSome(kMovedPerAddition);
        const std::uint64_t stored = Stored(key);
        std::size_t at = Home(stored, m_capacity);
        while (m_slots[at].key != kFree)
            at = (at + 1) & (m_capacity - 1);
        if constexpr (kHasValue)
            ::new (static_cast<void*>(m_slots[at].raw)) V();
        m_slots[at].key = stored;
        ++m_size;
        return m_slots[at];
    }

    void Grow()
    {
        MoveAll();
        const std::size_t capacity = m_capacity ? m_capacity * 2 : 8;
        Array fresh = Allocate(capacity);
        m_old = std::move(m_slots);
        m_slots = std::move(fresh);
        m_oldCapacity = m_capacity;
        m_moved = 0;
        m_capacity = capacity;
        if (m_oldCapacity < kGrowInStepsFrom)
            MoveAll();
    }

    // The next count slots of the old array to the current one; the old
    // array goes once every slot is moved.
    void MoveSome(std::size_t count)
    {
        if (!m_old)
            return;
        const std::size_t end = count < m_oldCapacity - m_moved ? m_moved + count : m_oldCapacity;
        for (; m_moved < end; ++m_moved) {
            Slot& from = m_old[m_moved];
            if (from.key == kFree)
                continue;
            // Never in the current array: an entry not moved yet is found in the old one.
            std::size_t at = Home(from.key, m_capacity);
            while (m_slots[at].key != kFree)
                at = (at + 1) & (m_capacity - 1);
            Move(m_slots[at], from);
        }
        if (m_moved == m_oldCapacity) {
            m_old.reset();
            m_oldCapacity = 0;
            m_moved = 0;
        }
    }
    void MoveAll() { MoveSome(m_oldCapacity); }

    void Swap(PointerTable& other) noexcept
    {
        m_slots.swap(other.m_slots);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_size, other.m_size);
        m_old.swap(other.m_old);
        std::swap(m_oldCapacity, other.m_oldCapacity);
        std::swap(m_moved, other.m_moved);
    }

    Array m_slots;
    std::size_t m_capacity = 0; // a power of two, or 0
    std::size_t m_size = 0;
    // The array before the last growth while its entries move (from m_moved on).
    Array m_old;
    std::size_t m_oldCapacity = 0;
    std::size_t m_moved = 0;
};

// The memory the tables hold beside the allocator's heap.
inline std::size_t PointerTablesMappedBytes() { return PointerTableDetail::Mapped(); }

template <class K, class V>
using PointerMap = PointerTable<const K*, V>;
template <class K>
using PointerSet = PointerTable<const K*, void>;
template <class V>
using NumberMap = PointerTable<std::uint64_t, V>;
using NumberSet = PointerTable<std::uint64_t, void>;
