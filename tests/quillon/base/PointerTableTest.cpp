// The address set answers as a standard set does, through growth, removals
// in any order and clearing (the map form is driven by the device map's test).
#include "base/PointerTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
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
