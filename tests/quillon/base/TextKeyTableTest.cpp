// The text-keyed table answers as a standard map does, with a real hash and
// with one under which many keys share a hash (those wait aside).
#include "base/TextKeyTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <unordered_map>

namespace {

struct StrongHash
{
    std::uint64_t operator()(const std::string& text) const { return std::hash<std::string>{}(text); }
};
// Every key of one length shares a hash; length 1 gives the number the table can't take.
struct LengthHash
{
    std::uint64_t operator()(const std::string& text) const { return text.size(); }
};

template <class Hash>
void RunAgainstStandardMap(int keys, int steps)
{
    TextKeyTable<std::string, int, Hash> table;
    std::unordered_map<std::string, int> model;
    std::mt19937 random(11);
    auto key = [&] { return std::string(random() % 3, 'k') + std::to_string(random() % keys); };
    for (int step = 0; step < steps; ++step) {
        const std::string k = key();
        if (random() % 4 == 0) {
            ASSERT_EQ(table.Erase(k), model.erase(k) == 1) << step;
        } else {
            const int value = step * 7 + 3;
            table.Put(k, value);
            model[k] = value;
        }
        const std::string probe = key();
        const int* found = table.Find(probe);
        const auto it = model.find(probe);
        ASSERT_EQ(found != nullptr, it != model.end()) << step << " " << probe;
        if (found) {
            ASSERT_EQ(it->second, *found) << step;
        }
        ASSERT_EQ(model.size(), table.size());
    }
    for (const auto& [k, value] : model) {
        const int* found = table.Find(k);
        ASSERT_TRUE(found) << k;
        EXPECT_EQ(value, *found);
    }
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(nullptr, table.Find(model.begin()->first));
}

} // namespace

TEST(TextKeyTableTest, AnswersAsAStandardMapThroughGrowthAndRemovals)
{
    RunAgainstStandardMap<StrongHash>(40000, 120000); // past the size from which it grows in steps
}

TEST(TextKeyTableTest, KeysSharingAHashAreKeptApartAndFoundAfterTheHolderGoes)
{
    RunAgainstStandardMap<LengthHash>(300, 6000);

    // The key in the table goes: the one aside is still found, replaced, then removed.
    TextKeyTable<std::string, int, LengthHash> table;
    table.Put("ab", 1);
    table.Put("cd", 2); // aside
    table.Put("ef", 3); // aside
    ASSERT_TRUE(table.Erase("ab"));
    ASSERT_TRUE(table.Find("cd"));
    EXPECT_EQ(2, *table.Find("cd"));
    table.Put("cd", 4); // into the freed slot: the aside value goes
    EXPECT_EQ(4, *table.Find("cd"));
    ASSERT_TRUE(table.Erase("cd"));
    EXPECT_EQ(nullptr, table.Find("cd"));
    EXPECT_EQ(3, *table.Find("ef"));
    EXPECT_EQ(1u, table.size());
    EXPECT_FALSE(table.Erase("gh"));
}
