#include "base/SFStreamConvert.h"

#include <gtest/gtest.h>

#include <string>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {

const char16_t kChinese[] = u"\u4E2D\u6587\u6D4B\u8BD5"; // four Han characters
const char kChineseUtf8[] = "\xE4\xB8\xAD\xE6\x96\x87\xE6\xB5\x8B\xE8\xAF\x95";
const char kChineseGbk[] = "\xD6\xD0\xCE\xC4\xB2\xE2\xCA\xD4";

TEST(SFStreamConvert, ChineseRoundTripsInEveryCodePage)
{
    struct Case {
        unsigned int codePage;
        const char *narrow;
    } cases[] = {{65001, kChineseUtf8}, {936, kChineseGbk}, {0, kChineseGbk}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codePage);
        CSFStreamConvert toNarrow(kChinese, c.codePage);
        EXPECT_STREQ(c.narrow, toNarrow.GetMultiByte());
        EXPECT_EQ(std::u16string(kChinese), toNarrow.GetWideChar()); // the input copy

        CSFStreamConvert toWide(toNarrow.GetMultiByte(), c.codePage);
        EXPECT_EQ(std::u16string(kChinese), toWide.GetStdWString());
        EXPECT_EQ(std::string(c.narrow), toWide.GetStdString());
    }
}

TEST(SFStreamConvert, SupplementaryCharacterRoundTripsThroughUtf8)
{
    const char16_t smile[] = u"a\U0001F600b";
    CSFStreamConvert narrow(smile, 65001);
    EXPECT_STREQ("a\xF0\x9F\x98\x80" "b", narrow.GetMultiByte());
    CSFStreamConvert wide(narrow.GetMultiByte(), 65001);
    EXPECT_EQ(std::u16string(smile), wide.GetWideChar());
}

TEST(SFStreamConvert, InvalidNarrowInputBecomesReplacementCharacters)
{
    struct Case {
        const char *name;
        unsigned int codePage;
        const char *input;
        std::u16string expected;
    } cases[] = {
        {"stray byte", 65001, "a\xFF" "b", u"a\uFFFDb"},
        {"cut-off sequence at end", 65001, "a\xE4\xB8", u"a\uFFFD"},
        {"cut-off sequence before ASCII", 65001, "\xE4\xB8" "z", u"\uFFFDz"},
        {"overlong form", 65001, "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", 65001, "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"lone lead byte at end", 936, "\xD6\xD0\xD6", u"\u4E2D\uFFFD"},
        {"lead byte before a space", 0, "\x81 A", u"\uFFFD A"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CSFStreamConvert conv(c.input, c.codePage);
        EXPECT_EQ(c.expected, conv.GetWideChar());
        EXPECT_STREQ(c.input, conv.GetMultiByte());
    }
}

TEST(SFStreamConvert, UnrepresentableWideCharactersBecomeSubstitutes)
{
    struct Case {
        const char *name;
        unsigned int codePage;
        std::u16string input;
        std::string expected;
    } cases[] = {
        {"Thai letter in GBK", 936, u"x\u0E01y", "x?y"},
        {"surrogate pair in GBK counts once", 0, u"\U0001F600", "?"},
        {"lone high surrogate at end in GBK", 936, u"a\xD800", "a?"},
        {"lone low surrogate in UTF-8", 65001, u"a\xDC00" "b", "a\xEF\xBF\xBD" "b"},
        {"lone high surrogate at end in UTF-8", 65001, u"\xD800", "\xEF\xBF\xBD"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CSFStreamConvert conv(c.input.c_str(), c.codePage);
        EXPECT_EQ(c.expected, conv.GetStdString());
    }
}

TEST(SFStreamConvert, EmptyAndNullInputsGiveEmptyTextsNotNull)
{
    CSFStreamConvert fromEmpty("", 65001);
    ASSERT_NE(nullptr, fromEmpty.GetWideChar());
    EXPECT_EQ(u'\0', fromEmpty.GetWideChar()[0]);

    CSFStreamConvert fromEmptyWide(u"", 0);
    ASSERT_NE(nullptr, fromEmptyWide.GetMultiByte());
    EXPECT_STREQ("", fromEmptyWide.GetMultiByte());

    CSFStreamConvert fromNull(static_cast<const char *>(nullptr), 0);
    ASSERT_NE(nullptr, fromNull.GetWideChar());
    EXPECT_STREQ("", fromNull.GetMultiByte());

    CSFStreamConvert empty;
    ASSERT_NE(nullptr, empty.GetMultiByte());
    ASSERT_NE(nullptr, empty.GetWideChar());
    EXPECT_STREQ("", empty.GetMultiByte());
    EXPECT_EQ(u'\0', empty.GetWideChar()[0]);
    EXPECT_EQ("", empty.GetStdString());
}

TEST(SFStreamConvert, UnknownCodePageKeepsInputAndGivesEmptyConversion)
{
    CSFStreamConvert conv("abc", 12345);
    EXPECT_STREQ("abc", conv.GetMultiByte());
    ASSERT_NE(nullptr, conv.GetWideChar());
    EXPECT_EQ(u'\0', conv.GetWideChar()[0]);
}

TEST(SFStreamConvert, ConvertingAgainReplacesBothTexts)
{
    CSFStreamConvert conv;
    EXPECT_EQ(std::u16string(kChinese), conv.FromMultiByte(kChineseUtf8, 65001));
    EXPECT_STREQ(kChineseGbk, conv.FromWideChar(kChinese, 0));
    EXPECT_EQ(std::u16string(kChinese), conv.GetWideChar());
    EXPECT_STREQ(kChineseGbk, conv.GetMultiByte());
}

TEST(SFStreamConvert, LongTextCrossesInternalBufferGrowth)
{
    std::u16string longText;
    for (int i = 0; i < 5000; ++i)
        longText += kChinese;
    longText += u"\u0E01end";
    const std::string gbk = CSFStreamConvert::ToMultiByte(longText, 0);
    ASSERT_EQ(5000u * 8 + 4, gbk.size());
    EXPECT_EQ("?end", gbk.substr(gbk.size() - 4));
    const std::u16string back = CSFStreamConvert::ToWide(gbk, 936);
    EXPECT_EQ(longText.substr(0, 20000), back.substr(0, 20000));
}

} // namespace
