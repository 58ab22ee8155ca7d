#pragma once
// A page's value for each device it lists, keyed by the device record's
// address. Pages keep one entry for every device of a site, so the entries
// sit in one open-addressed table (linear probing, removal by shifting back)
// instead of a node and a bucket each: an entry costs its key and its value.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

struct DEVICE_INFO;

template <class V>
class DeviceMap
{
public:
    DeviceMap() = default;
    DeviceMap(const DeviceMap&) = delete;
    DeviceMap& operator=(const DeviceMap&) = delete;
    DeviceMap(DeviceMap&& other) noexcept { Swap(other); }
    DeviceMap& operator=(DeviceMap&& other) noexcept
    {
        DeviceMap moved(std::move(other));
        Swap(moved);
        return *this;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    bool Contains(const DEVICE_INFO* key) const { return Find(key) != nullptr; }

    // The device's value, or null when it has none.
    V* Find(const DEVICE_INFO* key)
    {
        const std::size_t at = Locate(key);
        return at == kNone ? nullptr : &m_slots[at].value;
    }
    const V* Find(const DEVICE_INFO* key) const { return const_cast<DeviceMap*>(this)->Find(key); }

    // The device's value, made (value-initialised) when it has none.
    V& operator[](const DEVICE_INFO* key)
    {
        std::size_t at = Locate(key);
        if (at != kNone)
            return m_slots[at].value;
        if ((m_size + 1) * 4 > m_capacity * 3)
            Grow();
        at = Home(key);
        while (m_slots[at].key != Empty())
            at = (at + 1) & (m_capacity - 1);
        m_slots[at].key = key;
        m_slots[at].value = V();
        ++m_size;
        return m_slots[at].value;
    }

    // False when the device had no value.
    bool Erase(const DEVICE_INFO* key)
    {
        std::size_t hole = Locate(key);
        if (hole == kNone)
            return false;
        // Entries after the hole that may sit there move back into it, so
        // that every entry stays reachable from its home without markers.
        const std::size_t mask = m_capacity - 1;
        for (std::size_t next = (hole + 1) & mask; m_slots[next].key != Empty(); next = (next + 1) & mask) {
            const std::size_t home = Home(m_slots[next].key);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                m_slots[hole].key = m_slots[next].key;
                m_slots[hole].value = std::move(m_slots[next].value);
                hole = next;
            }
        }
        m_slots[hole].key = Empty();
        m_slots[hole].value = V();
        --m_size;
        return true;
    }

    // Empties the map and gives its room back.
    void clear()
    {
        m_slots.reset();
        m_capacity = 0;
        m_size = 0;
    }

private:
    struct Slot
    {
        const DEVICE_INFO* key = Empty();
        V value{};
    };
    static constexpr std::size_t kNone = ~std::size_t(0);

    // Never a record's address (records are aligned), so null is a key like any other.
    static const DEVICE_INFO* Empty() { return reinterpret_cast<const DEVICE_INFO*>(std::uintptr_t(1)); }

    std::size_t Home(const DEVICE_INFO* key) const
    {
        // Fibonacci hashing: the high bits of the product spread aligned addresses.
        const std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h >> 32) & (m_capacity - 1);
    }

    std::size_t Locate(const DEVICE_INFO* key) const
    {
        if (m_size == 0)
            return kNone;
        for (std::size_t at = Home(key);; at = (at + 1) & (m_capacity - 1)) {
            if (m_slots[at].key == key)
                return at;
            if (m_slots[at].key == Empty())
                return kNone;
        }
    }

    void Grow()
    {
        const std::size_t capacity = m_capacity ? m_capacity * 2 : 8;
        std::unique_ptr<Slot[]> old(new Slot[capacity]);
        old.swap(m_slots);
        const std::size_t oldCapacity = m_capacity;
        m_capacity = capacity;
        for (std::size_t i = 0; i < oldCapacity; ++i) {
            if (old[i].key == Empty())
                continue;
            std::size_t at = Home(old[i].key);
            while (m_slots[at].key != Empty())
                at = (at + 1) & (m_capacity - 1);
            m_slots[at].key = old[i].key;
            m_slots[at].value = std::move(old[i].value);
        }
    }

    void Swap(DeviceMap& other) noexcept
    {
        m_slots.swap(other.m_slots);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_size, other.m_size);
    }

    std::unique_ptr<Slot[]> m_slots;
    std::size_t m_capacity = 0; // a power of two, or 0
    std::size_t m_size = 0;
};
