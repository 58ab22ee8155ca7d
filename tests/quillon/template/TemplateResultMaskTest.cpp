// The template apply result mask.
#include "template/TemplateResultMask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

TEST(TemplateResultMask, AtAnyAlignment)
{
    // A record's byte mask need not start on a word: the same flags land in the
    // same bytes at every offset.
    for (size_t offset : {0, 1, 2, 3}) {
        SCOPED_TRACE(offset);
        alignas(uint32_t) unsigned char storage[128 + 4];
        unsigned char* mask = storage + offset;
        std::memset(storage, 0xFF, sizeof(storage));
        ClearMask(mask);
        unsigned five = 5, four = 4, last = 127, beyond = 128;
        SetMaskBit(mask, five);
        uint32_t word = 0;
        std::memcpy(&word, mask + 4, 4);
        EXPECT_EQ(2u, word);
        EXPECT_FALSE(TestMaskBit(mask, four));
        EXPECT_TRUE(TestMaskBit(mask, five));
        ClearMaskBit(mask, five);
        EXPECT_FALSE(TestMaskBit(mask, five));
        SetMaskBit(mask, last);
        std::memcpy(&word, mask + 124, 4);
        EXPECT_EQ(8u, word);
        SetMaskBit(mask, beyond);
        EXPECT_FALSE(TestMaskBit(mask, beyond));
        // Nothing outside the 128 bytes is touched.
        for (size_t i = 0; i < offset; ++i)
            EXPECT_EQ(0xFF, storage[i]);
        for (size_t i = offset + 128; i < sizeof(storage); ++i)
            EXPECT_EQ(0xFF, storage[i]);
    }
}
