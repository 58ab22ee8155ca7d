// The address set answers as a standard set does, through growth, removals
// in any order and clearing (the map form is driven by the device map's test).
#include "base/PointerTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct Item
{
};

const Item* Key(std::uintptr_t address) { return reinterpret_cast<const Item*>(address); }

// Keys as trees see them: items side by side, items far apart, and null.
std::vector<const Item*> Keys(const std::string& kind, int n)
{
    std::vector<const Item*> keys;
    for (int i = 0; i < n; ++i) {
        if (kind == "adjacent")
            keys.push_back(Key(0x10000 + 96u * static_cast<unsigned>(i)));
        else // "strided": the same low bits, as pages of 64 KB would give
            keys.push_back(Key(0x550000000000ull + (std::uintptr_t(i) << 16)));
    }
    keys.push_back(nullptr);
    return keys;
}

void ExpectSame(const PointerSet<Item>& set, const std::unordered_set<const Item*>& model,
                const std::vector<const Item*>& keys)
{
    ASSERT_EQ(set.size(), model.size());
    ASSERT_EQ(set.empty(), model.empty());
    for (const Item* key : keys)
        ASSERT_EQ(set.Contains(key), model.count(key) == 1) << key;
}

} // namespace

TEST(PointerTableTest, SetAnswersAsAStandardSetThroughGrowthRemovalAndClearing)
{
    for (const char* kind : {"adjacent", "strided"}) {
        SCOPED_TRACE(kind);
        const std::vector<const Item*> keys = Keys(kind, 3000);
        std::mt19937 random(11);
        PointerSet<Item> set;
        std::unordered_set<const Item*> model;
        for (int round = 0; round < 3; ++round) {
            for (int step = 0; step < 12000; ++step) {
                const Item* key = keys[random() % keys.size()];
                if (random() % 10 < 6)
                    ASSERT_EQ(set.Insert(key), model.insert(key).second) << key;
                else
                    ASSERT_EQ(set.Erase(key), model.erase(key) == 1) << key;
                if (step % 1000 == 0)
                    ExpectSame(set, model, keys);
            }
            ExpectSame(set, model, keys);
            if (round == 1) {
                // Removed one by one in key order: each removal leaves the others reachable.
                for (const Item* key : keys) {
                    ASSERT_EQ(set.Erase(key), model.erase(key) == 1);
                    if (key == keys[keys.size() / 2])
                        ExpectSame(set, model, keys);
                }
                ExpectSame(set, model, keys);
            }
        }
        set.clear();
        model.clear();
        ExpectSame(set, model, keys);
        EXPECT_TRUE(set.Insert(keys[1]));
        EXPECT_FALSE(set.Insert(keys[1]));
        model.insert(keys[1]);
        ExpectSame(set, model, keys);

        PointerSet<Item> moved(std::move(set));
        ExpectSame(moved, model, keys);
        EXPECT_TRUE(set.empty());
        EXPECT_FALSE(set.Contains(keys[1]));
    }
}

// A table of a site's size moves its entries to the grown array a few at a
// time: while it does, every entry is found with its value, values set on
// entries not moved yet stay, and removals (of moved entries and of entries
// still waiting) leave the others reachable. Values own memory of their own,
// so that one moved twice, lost or left alive shows (under the sanitizers).
TEST(PointerTableTest, LargeMapAnswersAsAStandardMapWhileItGrowsInSteps)
{
    // Longer than a string keeps in place.
    auto Text = [](size_t n) { return "value number " + std::to_string(n) + " of the table"; };
    for (const char* kind : {"adjacent", "strided"}) {
        SCOPED_TRACE(kind);
        const std::vector<const Item*> keys = Keys(kind, 30000); // two growths in steps
        std::mt19937 random(7);
        PointerMap<Item, std::string> map;
        std::unordered_map<const Item*, std::string> model;
        auto expectSame = [&](size_t upTo) {
            ASSERT_EQ(map.size(), model.size());
            for (size_t i = 0; i < upTo; ++i) {
                const auto it = model.find(keys[i]);
                const std::string* value = map.Find(keys[i]);
                ASSERT_EQ(value != nullptr, it != model.end()) << i;
                if (value) {
                    ASSERT_EQ(*value, it->second) << i;
                }
            }
        };
        for (size_t i = 0; i < keys.size(); ++i) {
            map[keys[i]] = Text(3 * i + 1);
            model[keys[i]] = Text(3 * i + 1);
            const Item* earlier = keys[random() % (i + 1)];
            const unsigned step = random() % 256;
            if (step == 0) {
                ASSERT_EQ(map.Erase(earlier), model.erase(earlier) == 1);
            } else if (step < 32) {
                map[earlier] = Text(3 * i + 2);
                model[earlier] = Text(3 * i + 2);
            }
            for (int probe = 0; probe < 8; ++probe) {
                const Item* key = keys[random() % keys.size()];
                const auto it = model.find(key);
                const std::string* value = map.Find(key);
                ASSERT_EQ(value != nullptr, it != model.end()) << i;
                if (value) {
                    ASSERT_EQ(*value, it->second) << i;
                }
            }
            if (i % 9999 == 0 || i + 1 == keys.size())
                expectSame(keys.size());
        }
        // Emptied one by one while the last growth may still be moving.
        for (size_t i = 0; i < keys.size(); i += 2) {
            ASSERT_EQ(map.Erase(keys[i]), model.erase(keys[i]) == 1);
            if (i % 20000 == 0)
                expectSame(keys.size());
        }
        expectSame(keys.size());
        PointerMap<Item, std::string> moved(std::move(map));
        EXPECT_EQ(moved.size(), model.size());
        EXPECT_TRUE(map.empty());
        for (const auto& entry : model)
            ASSERT_EQ(*moved.Find(entry.first), entry.second);
    }
}

// Right after a large table grew, while its entries move a few per addition:
// after each addition every entry is still found with its value, and an entry
// removed then (whichever array holds it) is gone while the others stay.
TEST(PointerTableTest, EveryEntryStaysReachableWhileAGrownTableMoves)
{
    // 13,107 entries fill 16,384 slots to 4/5: the next addition grows the table.
    const size_t full = 13107, added = 300;
    for (const char* kind : {"adjacent", "strided"}) {
        SCOPED_TRACE(kind);
        const std::vector<const Item*> keys = Keys(kind, static_cast<int>(full + added));
        auto build = [&](PointerMap<Item, int>& map, size_t n) {
            for (size_t i = 0; i < n; ++i)
                map[keys[i]] = static_cast<int>(5 * i + 2);
        };
        auto expectAll = [&](const PointerMap<Item, int>& map, size_t n, const Item* gone) {
            ASSERT_EQ(map.size(), gone ? n - 1 : n);
            for (size_t i = 0; i < n; ++i) {
                const int* value = map.Find(keys[i]);
                if (keys[i] == gone) {
                    ASSERT_EQ(value, nullptr) << i;
                    continue;
                }
                ASSERT_NE(value, nullptr) << i;
                ASSERT_EQ(*value, static_cast<int>(5 * i + 2)) << i;
            }
        };
        PointerMap<Item, int> map;
        build(map, full);
        for (size_t n = full + 1; n <= full + added; ++n) {
            map[keys[n - 1]] = static_cast<int>(5 * (n - 1) + 2);
            expectAll(map, n, nullptr);
        }
        // Entries spread over the table, each removed from a table built anew to the same point.
        for (size_t pick = 0; pick < full; pick += full / 40) {
            PointerMap<Item, int> fresh;
            build(fresh, full + added);
            ASSERT_TRUE(fresh.Erase(keys[pick]));
            ASSERT_FALSE(fresh.Contains(keys[pick]));
            ASSERT_FALSE(fresh.Erase(keys[pick]));
            expectAll(fresh, full + added, keys[pick]);
        }
    }
}

// A table's large array is mapped beside the allocator's heap: the figure that
// counts such arrays grows with it and is given back when the table goes.
TEST(PointerTableTest, ALargeArrayCountsAsMappedUntilTheTableGoes)
{
    const size_t before = PointerTablesMappedBytes();
    {
        NumberMap<std::uint64_t> map;
        for (std::uint64_t n = 2; n < 70000; ++n)
            map[n] = n * 3;
        EXPECT_GE(PointerTablesMappedBytes(), before + (size_t(1) << 20));
        ASSERT_TRUE(map.Find(69999));
        EXPECT_EQ(69999u * 3, *map.Find(69999));
    }
    EXPECT_EQ(before, PointerTablesMappedBytes());
    // A small table stays in the heap.
    NumberMap<std::uint64_t> small;
    for (std::uint64_t n = 2; n < 1000; ++n)
        small[n] = n;
    EXPECT_EQ(before, PointerTablesMappedBytes());
}
