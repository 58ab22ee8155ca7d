#include "base/SFFixedText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

extern const char kDeclaredWithoutSize[];

namespace {

// A field of eight bytes, each write over a field of 'x's so that bytes left
// unwritten show.
struct Field
{
    char bytes[8];
    Field() { std::memset(bytes, 'x', sizeof bytes); }
};

TEST(SFFixedText, WritesCutZeroFillAndTerminate)
{
    struct Case
    {
        const char *text;
        size_t max;
        const char *field; // the eight bytes written
    } const cases[] = {
        {"", 7, "\0\0\0\0\0\0\0\0"},
        {"abc", 7, "abc\0\0\0\0\0"},
        {"abcdefg", 7, "abcdefg\0"},   // fits whole: seven bytes and the terminator
        {"abcdefgh", 7, "abcdefg\0"},  // one byte more is cut
        {"abcdefghij", 99, "abcdefg\0"}, // a max past the field stops at the field
        {"abcdef", 3, "abc\0\0\0\0\0"},
        {"abcdef", 0, "\0\0\0\0\0\0\0\0"},
    };
    for (const Case &c : cases) {
        Field fromChars, fromString;
        CopyFixedUtf8(fromChars.bytes, c.text, c.max);
        CopyFixedUtf8(fromString.bytes, std::string(c.text), c.max);
        EXPECT_EQ(0, std::memcmp(fromChars.bytes, c.field, 8)) << c.text << " max " << c.max;
        EXPECT_EQ(0, std::memcmp(fromString.bytes, c.field, 8)) << c.text << " max " << c.max;
    }

    Field none;
    CopyFixedUtf8(none.bytes, static_cast<const char*>(nullptr));
    EXPECT_EQ(0, std::memcmp(none.bytes, "\0\0\0\0\0\0\0\0", 8));
}

TEST(SFFixedText, ReadsNoFurtherThanTheField)
{
    struct
    {
        char field[8];
        char after[4];
    } record;
    std::memcpy(record.field, "abcdefgh", 8); // full width, no terminator
    std::memcpy(record.after, "XYZ", 4);
    EXPECT_EQ("abcdefgh", FixedText(record.field));
    EXPECT_EQ("abcdef", BoundedText(record.field, 6));

    // Copied into a wider field, a full field is read to its end, not into
    // the next one.
    char wider[16];
    CopyFixedUtf8(wider, record.field);
    EXPECT_EQ("abcdefgh", FixedText(wider));
    const auto &kept = record;
    CopyFixedLocal(wider, kept.field);
    EXPECT_EQ("abcdefgh", FixedText(wider));
    CopyFixedUtf8(wider, record.field, 5);
    EXPECT_EQ("abcde", FixedText(wider));
    CopyFixedUtf8(wider, kDeclaredWithoutSize);
    EXPECT_EQ("known", FixedText(wider));

    std::memcpy(record.field, "ab\0defgh", 8);
    EXPECT_EQ("ab", FixedText(record.field));

    // A round trip keeps every text that fits and cuts a longer one to the field.
    for (const std::string text : {"", "a", "abcdefg", "abcdefgh"}) {
        char field[8];
        CopyFixedUtf8(field, text);
        EXPECT_EQ(text.substr(0, 7), FixedText(field)) << text;
    }
}

TEST(SFFixedText, Utf8IsCutBeforeACharacterThatDoesNotFit)
{
    const std::string text = "ab\xC3\xA9\xE2\x82\xAC"; // "ab", e acute (2 bytes), euro sign (3 bytes)
    const std::pair<size_t, std::string> cuts[] = {{0, ""},
                                                   {2, "ab"},
                                                   {3, "ab"},
                                                   {4, "ab\xC3\xA9"},
                                                   {6, "ab\xC3\xA9"},
                                                   {7, text},
                                                   {99, text}};
    for (const auto &c : cuts) {
        EXPECT_EQ(c.second, CutUtf8(text, c.first)) << c.first;
        char field[8];
        std::memset(field, 'x', sizeof field);
        CopyFixedUtf8(field, text, c.first);
        EXPECT_EQ(c.second.substr(0, 7), FixedText(field)) << c.first;
    }
    char small[5]; // four bytes: the euro sign does not fit after "ab"
    CopyFixedUtf8(small, text);
    EXPECT_EQ("ab\xC3\xA9", FixedText(small));
    char tiny[4];
    CopyFixedUtf8(tiny, text);
    EXPECT_EQ("ab", FixedText(tiny));
    EXPECT_EQ('\0', tiny[2]);
}

TEST(SFFixedText, AFourByteCharacterIsKeptWholeOrNotAtAll)
{
    const std::string text = "a\xF0\x9F\x98\x80" "b"; // "a", a four-byte emoji, "b"
    const std::pair<size_t, std::string> cuts[] = {
        {1, "a"}, {2, "a"}, {3, "a"}, {4, "a"}, {5, "a\xF0\x9F\x98\x80"}, {6, text}};
    for (const auto &c : cuts) {
        EXPECT_EQ(c.second, CutUtf8(text, c.first)) << c.first;
        char field[16];
        std::memset(field, 'x', sizeof field);
        CopyBoundedText(field, sizeof field, text.c_str(), FieldCode::Utf8, c.first);
        EXPECT_EQ(c.second, FixedText(field)) << c.first;
        EXPECT_EQ(std::string(sizeof field - c.second.size(), '\0'),
                  std::string(field + c.second.size(), sizeof field - c.second.size()))
            << c.first;
    }
    // Bytes that start no UTF-8 character are cut where the limit falls.
    EXPECT_EQ("a\xF8\xF8", CutUtf8("a\xF8\xF8\xF8", 3));
}

} // namespace

namespace {

TEST(SFFixedText, WideTextGoesIntoAUtf8FieldOnCharacterBoundaries)
{
    // "ab", e acute (2 bytes in UTF-8), euro sign (3 bytes)
    const std::u16string text = u"ab\u00E9\u20AC";
    struct Case
    {
        size_t maxChars;
        std::string stored;
    } const cases[] = {
        {0, ""}, {1, "a"}, {3, "ab\xC3\xA9"}, {4, "ab\xC3\xA9"}, {99, "ab\xC3\xA9"}, // the euro sign never fits in 6
    };
    for (const Case &c : cases) {
        char field[7];
        std::memset(field, 'x', sizeof field);
        CopyFixedWide(field, text, c.maxChars);
        EXPECT_EQ(c.stored, FixedText(field)) << c.maxChars;
        EXPECT_EQ('\0', field[6]);
    }
    char whole[8]; // seven bytes hold it all
    CopyFixedWide(whole, text);
    EXPECT_EQ("ab\xC3\xA9\xE2\x82\xAC", FixedText(whole));
    char wide[12];
    CopyFixedWide(wide, text);
    EXPECT_EQ(text, FixedTextWide(wide));
    std::memcpy(wide, "abcdefghijkl", 12); // unterminated: read to the field's end
    EXPECT_EQ(u"abcdefghijkl", FixedTextWide(wide));
}

TEST(SFFixedText, Utf16FieldsAreCutTerminatedAndReadToTheirEnd)
{
    char16_t field[4];
    for (const std::u16string text : {u"", u"a", u"abc", u"abcd", u"abcdef"}) {
        std::fill(field, field + 4, u'x');
        CopyFixedUtf16(field, text);
        EXPECT_EQ(text.substr(0, 3), FixedText(field));
        EXPECT_EQ(u'\0', field[3]);
    }
    CopyFixedUtf16(field, std::u16string(u"a"));
    EXPECT_EQ(u'\0', field[2]); // zero-filled behind the text
    const char16_t full[4] = {u'w', u'x', u'y', u'z'};
    EXPECT_EQ(u"wxyz", FixedText(full));
    EXPECT_EQ(u"wx", BoundedText(full, 2));
    // A character of two units is kept whole or not at all.
    for (const auto& c : {std::make_pair(std::u16string(u"a\U0001F600"), std::u16string(u"a\U0001F600")),
                          std::make_pair(std::u16string(u"ab\U0001F600"), std::u16string(u"ab"))}) {
        CopyFixedUtf16(field, c.first);
        EXPECT_EQ(c.second, FixedText(field));
    }
}

TEST(SFFixedText, Utf8ConversionIsNamedOnce)
{
    EXPECT_EQ(u"\u00E9\u20AC", SF_SOFT_BASE::Utf8ToWide("\xC3\xA9\xE2\x82\xAC"));
    EXPECT_EQ("\xC3\xA9\xE2\x82\xAC", SF_SOFT_BASE::WideToUtf8(u"\u00E9\u20AC"));
    EXPECT_EQ(u"", SF_SOFT_BASE::Utf8ToWide(static_cast<const char *>(nullptr)));
    EXPECT_EQ("", SF_SOFT_BASE::WideToUtf8(static_cast<const char16_t *>(nullptr)));
}

} // namespace

// "大门" is B4 F3 C3 C5 in code page 936.
TEST(SFFixedText, LocalCodePageFieldsCutOnWholeCharacters)
{
    struct Case { size_t max; const char *local; };
    for (const Case &c : {Case{5, "a\xB4\xF3\xC3\xC5"}, Case{4, "a\xB4\xF3"}, Case{3, "a\xB4\xF3"}, Case{2, "a"}})
        EXPECT_EQ(c.local, WideToLocal(u"a\u5927\u95e8", c.max)) << c.max;
    char field[5];
    CopyFixedLocal(field, u"a\u5927\u95e8");
    EXPECT_STREQ("a\xB4\xF3", field);
    EXPECT_EQ(u"a\u5927", FixedTextLocal(field));
    EXPECT_EQ("Caf\xC3\xA9 \xE5\xA4\xA7\xE9\x97\xA8", LocalToUtf8("Caf\xA8\xA6 \xB4\xF3\xC3\xC5"));
    EXPECT_EQ("Caf\xA8\xA6 \xB4\xF3\xC3\xC5", Utf8ToLocal("Caf\xC3\xA9 \xE5\xA4\xA7\xE9\x97\xA8"));
}

// A name or a secret goes to the device in its code page only when every
// character has a form there: never with '?' for what did not convert.
TEST(SFFixedText, ExactLocalConversionRefusesWhatTheCodePageCannotHold)
{
    struct Case { const char *name; std::string utf8; bool kept; std::string local; };
    const Case cases[] = {
        {"ascii", "Admin#1?", true, "Admin#1?"},
        {"empty", "", true, ""},
        {"Chinese and Latin", "Caf\xC3\xA9 \xE5\xA4\xA7\xE9\x97\xA8", true, "Caf\xA8\xA6 \xB4\xF3\xC3\xC5"},
        {"emoji", "ab\xF0\x9F\x98\x80", false, ""},
        {"character outside 936", "\xE2\x82\xA9", false, ""},  // the won sign
        {"raw 936 bytes", "\xD5\xC5", false, ""},
        {"lone lead byte", "a\x81", false, ""},
        {"cut UTF-8", "a\xE5\xA4", false, ""},
        {"replacement character", "\xEF\xBF\xBD", false, ""},
    };
    for (const Case &c : cases) {
        std::string local = "stale";
        EXPECT_EQ(c.kept, Utf8ToLocalExact(c.utf8, local)) << c.name;
        EXPECT_EQ(c.local, local) << c.name;
    }
    std::string local;
    EXPECT_TRUE(WideToLocalExact(u"\u5bc6\u7801Ab12", local));
    EXPECT_EQ("\xC3\xDC\xC2\xEB" "Ab12", local);
    EXPECT_FALSE(WideToLocalExact(u"ab\xD800", local)); // a lone surrogate
    EXPECT_EQ("", local);
}

// Every copy names its field's code page. A text that fits its field is copied
// whole in either; a longer one is cut before the first character of that code
// page that would not fit ("门" is C3 C5 in 936: a UTF-8 reading would take its
// trail byte for the start of a character).
TEST(SFFixedText, EachCodePageCutsOnlyATextThatDoesNotFit)
{
    const std::string men = "\xC3\xC5", emoji = "\xF0\x9F\x98\x80";
    struct Case
    {
        const char* name;
        FieldCode code;
        size_t max; // the field has eight bytes
        std::string text;
        std::string stored;
    } const cases[] = {
        {"UTF-8, exactly full", FieldCode::Utf8, 7, "abcdefg", "abcdefg"},
        {"UTF-8, one over", FieldCode::Utf8, 7, "abcdefgh", "abcdefg"},
        {"UTF-8, four bytes end it exactly", FieldCode::Utf8, 7, "abc" + emoji, "abc" + emoji},
        {"UTF-8, four bytes one over", FieldCode::Utf8, 7, "abcd" + emoji, "abcd"},
        {"UTF-8, two bytes one over", FieldCode::Utf8, 7, "abcdef\xC3\xA9", "abcdef"},
        {"UTF-8, under a max that it fills", FieldCode::Utf8, 5, "a" + emoji, "a" + emoji},
        {"UTF-8, over a max", FieldCode::Utf8, 4, "a" + emoji, "a"},
        {"UTF-8 field, other bytes that fit", FieldCode::Utf8, 7, "a" + men + men + men, "a" + men + men + men},
        {"936, exactly full", FieldCode::Local, 7, "a" + men + men + men, "a" + men + men + men},
        {"936, one over", FieldCode::Local, 7, "ab" + men + men + men, "ab" + men + men},
        {"936, one over after a whole character", FieldCode::Local, 7, "a" + men + men + men + "x",
         "a" + men + men + men},
        {"936, ASCII exactly full", FieldCode::Local, 7, "abcdefg", "abcdefg"},
        {"936, ASCII one over", FieldCode::Local, 7, "abcdefgh", "abcdefg"},
        {"936, a character one over", FieldCode::Local, 7, "abcdef" + men, "abcdef"},
        {"936, under a max that it fills", FieldCode::Local, 5, "a" + men + men, "a" + men + men},
        {"936, over a max", FieldCode::Local, 4, "a" + men + men, "a" + men},
        // Four UTF-8 bytes read as 936 are two characters: a cut keeps whole ones.
        {"936, four bytes one over", FieldCode::Local, 7, "abcd" + emoji, "abcd\xF0\x9F"},
    };
    for (const Case& c : cases) {
        char field[8];
        std::memset(field, 'x', sizeof field);
        CopyBoundedText(field, sizeof field, c.text.c_str(), c.code, c.max);
        EXPECT_EQ(c.stored, FixedText(field)) << c.name;
        EXPECT_EQ(std::string(8 - c.stored.size(), '\0'), std::string(field + c.stored.size(), 8 - c.stored.size()))
            << c.name;
        // The named helpers say the same.
        char named[8];
        if (c.code == FieldCode::Local)
            CopyFixedLocal(named, c.text, c.max);
        else
            CopyFixedUtf8(named, c.text, c.max);
        EXPECT_EQ(c.stored, FixedText(named)) << c.name;
    }
    // From UTF-16 into a 936 field: "a门门门" fills seven bytes, "ab门门门" is one over.
    char local[8];
    CopyFixedLocal(local, u"a\u95e8\u95e8\u95e8");
    EXPECT_EQ("a" + men + men + men, FixedText(local));
    CopyFixedLocal(local, u"ab\u95e8\u95e8\u95e8");
    EXPECT_EQ("ab" + men + men, FixedText(local));
    EXPECT_EQ("a" + men + men + men, CutLocal("a" + men + men + men, 7));
    EXPECT_EQ("ab" + men + men, CutLocal("ab" + men + men + men, 7));
}

const char kDeclaredWithoutSize[] = "known";
