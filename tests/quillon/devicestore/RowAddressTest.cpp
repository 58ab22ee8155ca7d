// The address a page keeps per row gives back exactly the text it was made
// from, whether it was kept as a number or as a text, through copies, moves
// and a table's growth.
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// Usual IPv4 texts and texts that only look like one (they must not come back
// as their number's usual text).
const std::vector<std::string> kTexts = {
    "",          "0.0.0.0",   "192.168.1.64", "255.255.255.255", "10.0.0.1", "010.0.0.1", "1.2.3",
    "1.2.3.4.5", "256.1.1.1", "1.2.3.4 ",     "fe80::1",         "1.2.3.04", "a.b.c.d",   "1..2.3",
};

} // namespace

TEST(RowAddressTest, GivesBackItsTextThroughCopiesMovesAndATable)
{
    for (const std::string& text : kTexts) {
        SCOPED_TRACE(text);
        const RowAddress made(text);
        EXPECT_EQ(made.Text(), text);
        RowAddress copy(made);
        EXPECT_EQ(copy.Text(), text);
        RowAddress assigned(std::string("9.9.9.9"));
        assigned = copy;
        EXPECT_EQ(assigned.Text(), text);
        assigned = assigned; // self-assignment keeps it
        EXPECT_EQ(assigned.Text(), text);
        RowAddress moved(std::move(copy));
        EXPECT_EQ(moved.Text(), text);
        EXPECT_EQ(copy.Text(), "");
        RowAddress other(std::string("some.host"));
        other = std::move(moved);
        EXPECT_EQ(other.Text(), text);
        EXPECT_EQ(made.Text(), text); // the source of every copy is untouched
    }

    // Values move within the table as it grows and as entries are removed.
    DeviceMap<RowAddress> rows;
    std::vector<DEVICE_INFO> records(2000);
    for (size_t i = 0; i < records.size(); ++i)
        rows[&records[i]] = RowAddress(kTexts[i % kTexts.size()]);
    for (size_t i = 0; i < records.size(); i += 3)
        rows.Erase(&records[i]);
    for (size_t i = 0; i < records.size(); ++i) {
        const RowAddress* kept = rows.Find(&records[i]);
        ASSERT_EQ(kept != nullptr, i % 3 != 0) << i;
        if (kept) {
            ASSERT_EQ(kept->Text(), kTexts[i % kTexts.size()]) << i;
        }
    }
}

// Equal exactly when their texts are: a page looks its records up by the
// address, so a text that only looks like an IPv4 one never meets the number.
TEST(RowAddressTest, EqualAndHashedAsTheirTexts)
{
    for (const std::string& a : kTexts)
        for (const std::string& b : kTexts) {
            SCOPED_TRACE(a + " | " + b);
            const RowAddress left(a);
            const RowAddress right(b);
            EXPECT_EQ(left == right, a == b);
            if (a == b) {
                EXPECT_EQ(left.Hash(), right.Hash());
            }
        }
    // A text kept in a block of its own against a copy of it (two blocks).
    const RowAddress host(std::string("camera.local"));
    EXPECT_TRUE(host == RowAddress(host));
    EXPECT_EQ(host.Hash(), RowAddress(host).Hash());
}
