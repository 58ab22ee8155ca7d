// Conversions of addresses, code pages, hex and URL texts, paths and dates.
#include "helper/TextConvert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>

namespace {
// Pins down the text conversion helpers by exact results, including the odd ones for malformed or
// oversized input. Many tests fill the output with 'x' first, so that a byte written where none
// should be shows up. The helper Ip packs four octets with the first one highest, which is the
// number form the address tests compare against.
uint32_t Ip(unsigned a, unsigned b, unsigned c, unsigned d) { return a << 24 | b << 16 | c << 8 | d; }
}

TEST(TextConvert, IpStringToUInt)
{
    // Parts are added up as value * 256 + part with no limit of 255, so a large part carries: 3 *
    // 256 + 300 = 1068 = 4 * 256 + 44. Fewer than four parts are accepted as well.
    struct { const char* text; uint32_t value; } cases[] = {
        {"192.168.1.2", Ip(192, 168, 1, 2)},
        {"1.2.3.300", Ip(1, 2, 4, 44)},
        {"10", 10},
        {"192.168", 192 * 256 + 168},
        {".1.2.3", 0},
        {"1.2.3.1234567890", 0}, // a part that does not fit the work area is no address
    };
    for (auto& c : cases)
        EXPECT_EQ(c.value, IpStringToUInt(c.text)) << c.text;
}

TEST(TextConvert, IpStringToUIntStrict)
{
    // Four non-empty parts are required and anything after the fourth is ignored. Here 300 keeps
    // only its low eight bits, 44, and does not carry into the third part.
    struct { const char* text; bool ok; uint32_t value; } cases[] = {
        {"192.168.1.2", true, Ip(192, 168, 1, 2)},
        {"1.2.3", false, 0},
        {"1.2.3.", false, 0},
        {"1..3.4", false, 0},
        {".1.2.3", false, 0},
        {"1.2.3.4.5", true, Ip(1, 2, 3, 4)},
        {"1.2.3.300", true, Ip(1, 2, 3, 44)},
        {"255.255.255.255", true, 0xFFFFFFFFu},
        {"1.2.3.4444444444", false, 0},
    };
    for (auto& c : cases) {
        uint32_t v = 0;
        EXPECT_EQ(c.ok, IpStringToUIntStrict(c.text, v)) << c.text;
        if (c.ok) {
            EXPECT_EQ(c.value, v) << c.text;
        }
        EXPECT_EQ(c.ok ? c.value : 0xFFFFFFFFu, IpStringToUIntStrict(std::string(c.text))) << c.text;
    }
}

TEST(TextConvert, MakeIPRangeList)
{
    // Each address takes a slot of 64 bytes. Four are requested, so the fifth slot shows any write
    // past the end.
    char slots[5 * 64];
    std::memset(slots, 'x', sizeof(slots));
    EXPECT_EQ(1, MakeIPRangeList("192.168.1.254", 4, slots));
    EXPECT_STREQ("192.168.1.254", slots);
    EXPECT_STREQ("192.168.1.255", slots + 64);
    EXPECT_STREQ("192.168.2.0", slots + 128);
    EXPECT_STREQ("192.168.2.1", slots + 192);
    EXPECT_EQ('x', slots[256]);

    std::memset(slots, 'x', sizeof(slots));
    // There is no address after the highest one, so the list stops there and the remaining slots
    // stay untouched.
    MakeIPRangeList("255.255.255.255", 3, slots);
    EXPECT_STREQ("255.255.255.255", slots);
    EXPECT_EQ('x', slots[64]);
    EXPECT_EQ('x', slots[128]);

    // A fifth part is refused here, unlike in IpStringToUIntStrict, and bad input leaves the slots
    // unwritten.
    for (const char* bad : {"", "192.168.1", "192.168.1.256", "192.168.1.2.3", "192.168.1.x", "a.b.c.d"}) {
        std::memset(slots, 'x', sizeof(slots));
        MakeIPRangeList(bad, 2, slots);
        EXPECT_EQ('x', slots[0]) << bad;
        EXPECT_EQ('x', slots[64]) << bad;
    }
}

TEST(TextConvert, IncreaseIPAddress)
{
    char out[64];
    // 250 + 10 = 260, which is 4 in the last octet and 1 carried into the third.
    IncreaseIPAddress("192.168.1.250", 10, out, 0);
    EXPECT_STREQ("192.168.2.4", out);
    IncreaseIPAddress("10.0.0.1", 0, out, 0);
    EXPECT_STREQ("10.0.0.1", out);
    // With a last argument of 1 the text comes back as given. With 0, text that is no IPv4 address
    // gives an empty result, even for an increment of 0.
    IncreaseIPAddress("not an address", 5, out, 1);
    EXPECT_STREQ("not an address", out);
    // 250 + 600 = 850 = 3 * 256 + 82. The carry makes the third octet 258, so 2, and the second
    // 256, so 0; the first stays at 255.
    IncreaseIPAddress("255.255.255.250", 600, out, 0);
    EXPECT_STREQ("255.0.2.82", out); // the first octet is capped
    // 70000 = 65536 + 17 * 256 + 112, so the carry reaches the second octet.
    IncreaseIPAddress("10.0.0.0", 70000, out, 0);
    EXPECT_STREQ("10.1.17.112", out);

    for (const char* bad : {"", "10.0.0", "10.0.0.256", "10.0.0.1.2", "10.0.0.1x", "not an address"}) {
        std::memset(out, 'x', sizeof(out));
        IncreaseIPAddress(bad, 5, out, 0);
        EXPECT_STREQ("", out) << bad;
        std::memset(out, 'x', sizeof(out));
        IncreaseIPAddress(bad, 0, out, 0);
        EXPECT_STREQ("", out) << bad;
    }
}

TEST(TextConvert, CodePages)
{
    EXPECT_EQ(u"\u4e2d\u6587", MultiByteToWString("\xE4\xB8\xAD\xE6\x96\x87", 65001));
    // Code page 65001 is UTF-8, while 0 reads the same two characters from their GBK bytes.
    EXPECT_EQ(u"\u4e2d\u6587", MultiByteToWString("\xD6\xD0\xCE\xC4", 0));
    EXPECT_EQ("\xD6\xD0\xCE\xC4", WStringToMultiByte(u"\u4e2d\u6587", 0));
    EXPECT_EQ("", WStringToMultiByte(static_cast<const char16_t*>(nullptr), 0));
}

TEST(TextConvert, AnsiToUtf8)
{
    char out[16];
    EXPECT_EQ(6, AnsiToUtf8("\xD6\xD0\xCE\xC4", 4, out, sizeof(out)));
    EXPECT_STREQ("\xE4\xB8\xAD\xE6\x96\x87", out);
    // The length argument limits the input, so only two of the six letters are converted.
    EXPECT_EQ(2, AnsiToUtf8("abcdef", 2, out, sizeof(out)));
    EXPECT_STREQ("ab", out);
    // Exactly fits in 7, does not fit in 6: size - 1 comes back, with no split character.
    std::memset(out, 'x', sizeof(out));
    EXPECT_EQ(6, AnsiToUtf8("\xD6\xD0\xCE\xC4", 4, out, 7));
    EXPECT_STREQ("\xE4\xB8\xAD\xE6\x96\x87", out);
    std::memset(out, 'x', sizeof(out));
    // Five bytes are free for text, and the second character would need a sixth. Only the first is
    // kept and the rest is zeroed, yet 5 is returned, so the result is not always the text's
    // length.
    EXPECT_EQ(5, AnsiToUtf8("\xD6\xD0\xCE\xC4", 4, out, 6));
    EXPECT_STREQ("\xE4\xB8\xAD", out);
    EXPECT_EQ(std::string(3, '\0'), std::string(out + 3, 3));
    EXPECT_EQ('x', out[6]);
    EXPECT_EQ(0, AnsiToUtf8(nullptr, 4, out, 6));
    EXPECT_EQ(0, AnsiToUtf8("a", 0, out, 6));
    EXPECT_EQ(0, AnsiToUtf8("a", 1, out, 0));
}

TEST(TextConvert, HexAndUrlTexts)
{
    unsigned char bytes[8] = {0};
    HexTextToBytes("616263", bytes);
    EXPECT_EQ(0, std::memcmp(bytes, "abc", 3));
    HexTextToBytes("a0FF1", bytes);
    EXPECT_EQ(0xA0, bytes[0]);
    EXPECT_EQ(0xFF, bytes[1]);

    char hex[16];
    BytesToHexText("abc", hex);
    EXPECT_STREQ("616263", hex);
    BytesToHexText("\x05", hex);
    EXPECT_STREQ("05", hex);

    EXPECT_EQ("a%20b/c.d:e", UrlEncode("a b/c.d:e"));
    EXPECT_EQ("a%5Fb%2Dc", UrlEncode("a_b-c"));
    // A byte above 0x7F must give two digits, without sign extension.
    EXPECT_EQ("%E4", UrlEncode("\xE4"));
    EXPECT_EQ("", UrlEncode(""));
    EXPECT_EQ("getSystemInfo", GetCGIAction("http://x/cgi-bin/magicBox.cgi?action=getSystemInfo"));
    EXPECT_EQ("http://x/cgi-bin/a.cgi", GetCGIAction("http://x/cgi-bin/a.cgi"));
}

TEST(TextConvert, ReplaceAndCase)
{
    EXPECT_EQ(u"a%44b%44%44c", ReplaceAllW(u"a,b,,c", u",", u"%44"));
    // Replaced text is not searched again; otherwise this call would never end.
    EXPECT_EQ(u"aaaaaa", ReplaceAllW(u"aaa", u"a", u"aa"));
    EXPECT_EQ(u"abc", ReplaceAllW(u"abc", u"", u"x"));
    EXPECT_EQ("xbx", ReplaceAll("aba", "a", "x"));
    std::string s = "ab\xE4z1";
    // The return value is the length of the whole text, including characters that have no upper
    // case.
    EXPECT_EQ(5, ToUpperAscii(s));
    EXPECT_EQ("AB\xE4Z1", s);
}

TEST(TextConvert, SafeStrCopyAlwaysTerminates)
{
    char buf[5];
    std::memset(buf, 'x', sizeof(buf));
    SafeStrCopy(buf, sizeof(buf), "abcdefgh");
    EXPECT_STREQ("abcd", buf);
    SafeStrCopy(buf, sizeof(buf), "ab");
    // The rest of the buffer is filled with zeros, so nothing of the earlier "abcd" remains.
    EXPECT_EQ(0, std::memcmp(buf, "ab\0\0\0", 5));
    SafeStrCopy(buf, sizeof(buf), nullptr);
    EXPECT_STREQ("", buf);
    EXPECT_EQ(127, BoundedCopyLength(128, 300));
    EXPECT_EQ(5, BoundedCopyLength(128, 5));
}

TEST(TextConvert, ParseDecimalW)
{
    uint32_t v = 77;
    EXPECT_TRUE(ParseDecimalW(u"123abc", v, 3));
    EXPECT_EQ(123u, v);
    // All six characters have to be digits here, and on failure the earlier value stays.
    EXPECT_FALSE(ParseDecimalW(u"123abc", v, 6));
    EXPECT_EQ(123u, v);
    v = 77;
    EXPECT_FALSE(ParseDecimalW(u"abc", v, 3));
    EXPECT_EQ(77u, v);
    // A count beyond the end is fine, as reading stops at the terminator.
    EXPECT_TRUE(ParseDecimalW(u"42", v, 10));
    EXPECT_EQ(42u, v);

    char16_t buf[64];
    IntToText(-5, buf);
    EXPECT_EQ(u"-5", std::u16string(buf));
}

TEST(TextConvert, Paths)
{
    EXPECT_EQ("c.txt", GetFileNameFromPath("a/b/c.txt"));
    EXPECT_EQ("c.txt", GetFileNameFromPath("c.txt"));
    EXPECT_EQ(u"c.txt", GetFileNameFromPathW(u"a\\b\\c.txt"));
    // Only the last extension is removed.
    EXPECT_EQ("name.tar", GetFileBaseName("dir/name.tar.gz"));
    EXPECT_EQ("name", GetFileBaseName("name"));
    // The dot belongs to the directory, so it does not count as the start of an extension.
    EXPECT_EQ("c", GetFileBaseName("a.b/c"));
    int found = 0;
    EXPECT_EQ("x", GetFileBaseName("x.y", &found));
    EXPECT_EQ(1, found);
    EXPECT_EQ("/opt/app/Resources", GetSiblingResourcesPath(u"/opt/app/Quillon"));
    EXPECT_EQ("Resources", GetSiblingResourcesPath(u"Quillon"));
    EXPECT_FALSE(GetModuleFilePathA().empty());
}

TEST(TextConvert, DateTimeAgeInDays)
{
    // Writes local time, so the ages below hold only if the function reads the text as local time
    // too.
    auto text = [](long long secondsAgo) {
        time_t t = std::time(nullptr) - secondsAgo;
        std::tm tm{};
        localtime_r(&t, &tm);
        char buf[32];
        std::strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%S", &tm);
        return std::string(buf);
    };
    EXPECT_EQ(1, GetDateTimeAgeInDays(text(3600)));
    // A started day counts in full: 60 hours are two and a half days and give 3.
    EXPECT_EQ(3, GetDateTimeAgeInDays(text(60 * 3600)));
    // Four days back is too old, and a time in the future or unreadable text gives the same -1.
    EXPECT_EQ(-1, GetDateTimeAgeInDays(text(4 * 86400)));
    EXPECT_EQ(-1, GetDateTimeAgeInDays(text(-86400)));
    EXPECT_EQ(-1, GetDateTimeAgeInDays("garbage"));
}
