// Template masks, small lookups, JSON key search and masked contact entry.
#include "helper/ContactMask.h"
#include "helper/HelperLookups.h"

#include <json/reader.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(Lookups, TemplateMaskAtAnyAlignment)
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

TEST(Lookups, TablesAndCodes)
{
    EXPECT_EQ('-', GetNumberSeparator(1));
    EXPECT_EQ('#', GetNumberSeparator(0));
    EXPECT_EQ('#', GetNumberSeparator(2));
    const TextValueRow* eight = GetTextValueTable(0);
    EXPECT_EQ(std::u16string(u"/"), eight[0].text);
    EXPECT_EQ(std::u16string(u"Asterisk"), eight[7].text);
    EXPECT_EQ(7, eight[7].value);
    const TextValueRow* four = GetTextValueTable(1);
    EXPECT_EQ(std::u16string(u"ZDNS"), four[3].text);
    EXPECT_EQ(4, GetTextValueTableSize(1));
    EXPECT_EQ(3, LoginErrorToResultCode(1));
    EXPECT_EQ(11, LoginErrorToResultCode(9));
}

TEST(Lookups, FindJsonKeyPath)
{
    auto parse = [](const char* text) {
        Json::Value v;
        Json::Reader().parse(text, v);
        return v;
    };
    std::list<std::string> path;
    int kind = -1;
    EXPECT_TRUE(FindJsonKeyPath("b", "", parse(R"({"a":{"b":true}})"), path, kind));
    EXPECT_EQ((std::list<std::string>{"b", "a"}), path);
    EXPECT_EQ(2, kind);
    path.clear();
    EXPECT_TRUE(FindJsonKeyPath("c", "", parse(R"({"a":[{"x":1},{"c":5}]})"), path, kind));
    EXPECT_EQ((std::list<std::string>{"c", "a[1]"}), path);
    EXPECT_EQ(1, kind);
    path.clear();
    EXPECT_TRUE(FindJsonKeyPath("d", "", parse(R"({"d":5.5})"), path, kind));
    EXPECT_EQ(0, kind);
    path = {"keep"};
    EXPECT_FALSE(FindJsonKeyPath("z", "", parse(R"({"a":[1,2]})"), path, kind));
    EXPECT_EQ((std::list<std::string>{"keep"}), path);
}

namespace {
// Types a text one character at a time through the phone mask, as the dialog does.
struct PhoneField
{
    char typed[33] = {0}, shown[33] = {0}, real[33] = {0};
    int Type(const std::string& text)
    {
        std::memset(typed, 0, sizeof(typed));
        std::strncpy(typed, text.c_str(), 32);
        return MaskPhoneInput(typed, static_cast<int>(std::strlen(typed)), shown,
                              static_cast<int>(std::strlen(shown)), real, 33);
    }
};
struct MailField
{
    char typed[65] = {0}, shown[65] = {0}, real[65] = {0};
    int Type(const std::string& text)
    {
        std::memset(typed, 0, sizeof(typed));
        std::strncpy(typed, text.c_str(), 64);
        return MaskEmailInput(typed, static_cast<int>(std::strlen(typed)), shown, real, 65);
    }
};
} // namespace

TEST(ContactMask, PhoneTypedDigitByDigit)
{
    PhoneField f;
    const std::string number = "13812345678";
    std::string field;
    for (char c : number) {
        EXPECT_EQ(0, f.Type(field + c));
        field = f.typed;
    }
    EXPECT_STREQ("138******78", f.typed);
    EXPECT_STREQ("13812345678", f.real);

    // Backspace at the end cuts the real number too.
    EXPECT_EQ(-2, f.Type("138******7"));
    EXPECT_STREQ("1381234567", f.real);

    // A '*' typed behind the masked part restores the previous text.
    EXPECT_EQ(-1, f.Type("138******7*"));
    EXPECT_STREQ("138******7", f.typed);

    // Editing one of the first three digits changes the real number there.
    EXPECT_EQ(0, f.Type("198******7"));
    EXPECT_STREQ("1981234567", f.real);
}

TEST(ContactMask, Email)
{
    MailField f;
    EXPECT_EQ(0, f.Type("abcdefgh@x.com"));
    EXPECT_STREQ("ab****gh@x.com", f.typed);
    EXPECT_STREQ("abcdefgh@x.com", f.real);
    EXPECT_STREQ("ab****gh@x.com", f.shown);

    // The next change arrives with the shown text: the real characters come back.
    EXPECT_EQ(0, f.Type(std::string(f.typed) + "m"));
    EXPECT_STREQ("abcdefgh@x.comm", f.real);

    MailField four;
    EXPECT_EQ(0, four.Type("abcd@x"));
    EXPECT_STREQ("****@x", four.typed);
    MailField three;
    EXPECT_EQ(0, three.Type("abc@x"));
    EXPECT_STREQ("abc@x", three.typed);
    MailField none;
    EXPECT_EQ(0, none.Type("plain"));
    EXPECT_STREQ("plain", none.real);
    EXPECT_STREQ("plain", none.shown);
}
