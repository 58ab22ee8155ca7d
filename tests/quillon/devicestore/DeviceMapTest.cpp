// The pages' map from device records to their values answers as a standard
// map does, through growth, removals in any order and clearing.
#include "devicestore/DeviceMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const DEVICE_INFO* Key(std::uintptr_t address) { return reinterpret_cast<const DEVICE_INFO*>(address); }

// Keys as pages see them: records side by side, records far apart, and null.
std::vector<const DEVICE_INFO*> Keys(const std::string& kind, int n)
{
    std::vector<const DEVICE_INFO*> keys;
    for (int i = 0; i < n; ++i) {
        if (kind == "adjacent")
            keys.push_back(Key(0x10000 + 16u * static_cast<unsigned>(i)));
        else if (kind == "records")
            keys.push_back(Key(0x7f0000000000ull + 4352ull * static_cast<unsigned>(i)));
        else // "strided": the same low bits, as pages of 64 KB would give
            keys.push_back(Key(0x550000000000ull + (std::uintptr_t(i) << 16)));
    }
    keys.push_back(nullptr);
    return keys;
}

template <class V>
void ExpectSame(const DeviceMap<V>& map, const std::unordered_map<const DEVICE_INFO*, V>& model,
                const std::vector<const DEVICE_INFO*>& keys)
{
    ASSERT_EQ(map.size(), model.size());
    ASSERT_EQ(map.empty(), model.empty());
    for (const DEVICE_INFO* key : keys) {
        auto it = model.find(key);
        const V* found = map.Find(key);
        ASSERT_EQ(found != nullptr, it != model.end()) << key;
        ASSERT_EQ(map.Contains(key), it != model.end()) << key;
        if (found) {
            ASSERT_EQ(*found, it->second) << key;
        }
    }
}

} // namespace

TEST(DeviceMapTest, AnswersAsAStandardMapThroughGrowthRemovalAndClearing)
{
    for (const char* kind : {"adjacent", "records", "strided"}) {
        SCOPED_TRACE(kind);
        const std::vector<const DEVICE_INFO*> keys = Keys(kind, 3000);
        std::mt19937 random(7);
        DeviceMap<std::string> map;
        std::unordered_map<const DEVICE_INFO*, std::string> model;
        // Rounds fill, thin out by turns and refill, then clear.
        for (int round = 0; round < 3; ++round) {
            for (int step = 0; step < 12000; ++step) {
                const DEVICE_INFO* key = keys[random() % keys.size()];
                const unsigned op = random() % 10;
                if (op < 6) {
                    const std::string value = std::to_string(step) + "/" + std::to_string(round);
                    map[key] = value;
                    model[key] = value;
                } else if (op < 9) {
                    ASSERT_EQ(map.Erase(key), model.erase(key) == 1);
                } else {
                    // A lookup through [] makes an empty value, as a standard map does.
                    ASSERT_EQ(map[key], model[key]);
                }
                if (step % 1000 == 0)
                    ExpectSame(map, model, keys);
            }
            ExpectSame(map, model, keys);
            // Removed one by one, in the order of the keys: every removal
            // leaves the others reachable.
            if (round == 1) {
                for (const DEVICE_INFO* key : keys) {
                    ASSERT_EQ(map.Erase(key), model.erase(key) == 1);
                    if (key == keys[keys.size() / 2])
                        ExpectSame(map, model, keys);
                }
                ExpectSame(map, model, keys);
            }
        }
        map.clear();
        model.clear();
        ExpectSame(map, model, keys);
        map[keys[0]] = "again";
        model[keys[0]] = "again";
        ExpectSame(map, model, keys);

        // A moved map keeps the entries; the one moved from is empty.
        DeviceMap<std::string> moved(std::move(map));
        ExpectSame(moved, model, keys);
        EXPECT_TRUE(map.empty());
        EXPECT_EQ(map.Find(keys[0]), nullptr);
    }
}
