#include "base/SlotPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

struct Item
{
    std::uint64_t id;
    char text[72];
};

// Each live slot holds its own id and text: overlapping or reused live slots show.
void Fill(Item* item, std::uint64_t id)
{
    item->id = id;
    std::memset(item->text, static_cast<int>(id % 251), sizeof item->text);
}
bool Holds(const Item* item, std::uint64_t id)
{
    if (item->id != id)
        return false;
    for (char c : item->text)
        if (c != static_cast<char>(id % 251))
            return false;
    return true;
}

TEST(SlotPoolTest, ObjectsMadeOneAfterAnotherLieSideBySide)
{
    if (!CSlotPool::Pools())
        GTEST_SKIP() << "objects come from the heap in this build";
    CSlotPool pool(sizeof(Item));
    ASSERT_GE(pool.SlotSize(), sizeof(Item));
    ASSERT_GT(pool.SlotsPerBlock(), 100u);
    std::vector<char*> made;
    for (size_t i = 0; i < pool.SlotsPerBlock(); ++i)
        made.push_back(static_cast<char*>(pool.Allocate(sizeof(Item))));
    for (size_t i = 1; i < made.size(); ++i)
        ASSERT_EQ(made[i] - made[i - 1], static_cast<std::ptrdiff_t>(pool.SlotSize())) << "slot " << i;
    EXPECT_EQ(pool.BlocksHeld(), 1u);
    // The next one starts a block of its own.
    void* next = pool.Allocate(sizeof(Item));
    EXPECT_EQ(pool.BlocksHeld(), 2u);
    EXPECT_EQ(pool.SlotsInUse(), made.size() + 1);
    // A freed slot is the next one handed out.
    pool.Free(made[7], sizeof(Item));
    EXPECT_EQ(pool.Allocate(sizeof(Item)), static_cast<void*>(made[7]));
    pool.Free(next, sizeof(Item));
    for (char* p : made)
        pool.Free(p, sizeof(Item));
    EXPECT_EQ(pool.SlotsInUse(), 0u);
}

TEST(SlotPoolTest, ObjectsOfAnotherSizeComeFromTheHeap)
{
    CSlotPool pool(sizeof(Item));
    void* other = pool.Allocate(sizeof(Item) + 64);
    ASSERT_NE(other, nullptr);
    std::memset(other, 1, sizeof(Item) + 64);
    EXPECT_EQ(pool.SlotsInUse(), 0u);
    EXPECT_EQ(pool.BlocksHeld(), 0u);
    pool.Free(other, sizeof(Item) + 64);
    pool.Free(nullptr, sizeof(Item));
}

// Many objects made and freed in a random order over several blocks: every
// live object keeps what was written in it, and once all are freed only the
// one kept block is held.
TEST(SlotPoolTest, LiveObjectsKeepTheirValuesAndFreeBlocksGoBack)
{
    CSlotPool pool(sizeof(Item));
    std::mt19937 random(11);
    std::map<Item*, std::uint64_t> live;
    std::uint64_t next = 1;
    const size_t most = CSlotPool::Pools() ? pool.SlotsPerBlock() * 5 + 3 : 3000;
    for (int round = 0; round < 6; ++round) {
        while (live.size() < most) {
            auto* item = static_cast<Item*>(pool.Allocate(sizeof(Item)));
            ASSERT_EQ(live.count(item), 0u) << "a live slot handed out again";
            Fill(item, next);
            live[item] = next++;
        }
        // Free about two thirds, spread over every block.
        std::vector<Item*> items;
        for (const auto& entry : live)
            items.push_back(entry.first);
        std::shuffle(items.begin(), items.end(), random);
        for (size_t i = 0; i < items.size() * 2 / 3; ++i) {
            ASSERT_TRUE(Holds(items[i], live[items[i]]));
            live.erase(items[i]);
            pool.Free(items[i], sizeof(Item));
        }
        for (const auto& entry : live)
            ASSERT_TRUE(Holds(entry.first, entry.second)) << "round " << round;
        EXPECT_EQ(pool.SlotsInUse(), CSlotPool::Pools() ? live.size() : 0u);
    }
    for (const auto& entry : live)
        pool.Free(entry.first, sizeof(Item));
    EXPECT_EQ(pool.SlotsInUse(), 0u);
    EXPECT_LE(pool.BlocksHeld(), 1u);
}

} // namespace
