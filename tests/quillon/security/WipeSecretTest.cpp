// The one wipe of a secret: exactly the bytes asked for become zero, and a
// wiped text is zeroed in its storage before it is emptied.
#include "security/WipeSecret.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(WipeSecret, ZerosExactlyTheBytesAskedFor)
{
    const struct
    {
        size_t from, count;
    } cases[] = {{0, 16}, {3, 8}, {15, 1}, {5, 0}};
    for (const auto& c : cases) {
        std::vector<char> buffer(16, 'x');
        WipeSecret(buffer.data() + c.from, c.count);
        for (size_t i = 0; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], i >= c.from && i < c.from + c.count ? '\0' : 'x')
                << c.from << "+" << c.count << " @" << i;
    }
    WipeSecret(nullptr, 4); // nothing to wipe
}

TEST(WipeSecret, TextsAreZeroedThenEmptied)
{
    // Long enough to live on the heap, whose bytes stay the string's after clear().
    std::string narrow(40, 's');
    const char* bytes = narrow.data();
    WipeSecret(narrow);
    EXPECT_TRUE(narrow.empty());
    EXPECT_EQ(narrow.data(), bytes);
    for (size_t i = 0; i < 40; ++i)
        EXPECT_EQ(bytes[i], '\0') << i;

    std::u16string wide(40, u'w');
    const char16_t* units = wide.data();
    WipeSecret(wide);
    EXPECT_TRUE(wide.empty());
    EXPECT_EQ(wide.data(), units);
    for (size_t i = 0; i < 40; ++i)
        EXPECT_EQ(units[i], u'\0') << i;

    std::string empty;
    WipeSecret(empty);
    EXPECT_TRUE(empty.empty());
}
