#pragma once
// Hash tables filled side by side (the indexes, the notices of every page)
// reach their size limit with the same entry, so all of them would rehash in
// one turn of the interface. Each grows ahead of its limit instead, at a share
// of it given by its slot, so that they grow a few turns apart.
#include <atomic>
#include <cstddef>

namespace TableGrowth {
constexpr unsigned kSlots = 11;

// A slot for a table of an object made at run time, taken in turn.
inline unsigned NextSlot()
{
    static std::atomic<unsigned> next{0};
    return next.fetch_add(1, std::memory_order_relaxed) % kSlots;
}

// Call before an insert: doubles the buckets once the table is filled to its
// slot's share (55% to 95%), before the table would do it by itself.
template <class Table>
void Ahead(Table& table, unsigned slot)
{
    const double share = 0.55 + 0.04 * static_cast<double>(slot % kSlots);
    const std::size_t buckets = table.bucket_count();
    if (static_cast<double>(table.size() + 1) > static_cast<double>(buckets) * table.max_load_factor() * share)
        table.rehash(buckets * 2);
}
} // namespace TableGrowth
