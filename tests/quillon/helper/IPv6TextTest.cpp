// IPv6 address texts to addresses and back.
#include "helper/IPv6Text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {
std::string Hex(const uint8_t* b, int n)
{
    std::string s;
    char part[4];
    for (int i = 0; i < n; ++i) {
        std::snprintf(part, sizeof(part), "%02x", b[i]);
        s += part;
    }
    return s;
}
} // namespace

TEST(IPv6Text, Parse)
{
    uint8_t a[16];
    ASSERT_TRUE(ParseIPv6("::1", a));
    EXPECT_EQ("00000000000000000000000000000001", Hex(a, 16));
    ASSERT_TRUE(ParseIPv6("1::", a));
    EXPECT_EQ("00010000000000000000000000000000", Hex(a, 16));
    ASSERT_TRUE(ParseIPv6("fe80::202:B3FF:fe1e:8329", a));
    EXPECT_EQ("fe800000000000000202b3fffe1e8329", Hex(a, 16));
    // A mapped address comes back as it was written.
    ASSERT_TRUE(ParseIPv6("::ffff:192.0.2.1", a));
    EXPECT_EQ("00000000000000000000ffffc0000201", Hex(a, 16));
    EXPECT_TRUE(IsIPv4Mapped(a));
    uint32_t v4 = 0;
    EXPECT_TRUE(GetMappedIPv4(a, v4));
    EXPECT_EQ(0, std::memcmp(&v4, a + 12, 4));

    for (const char* bad : {"1:2:3:4:5:6:7", "1::2::3", "12345::", ":1", "1:", "1:2:3:4:5:6:7:8::", "x::"})
        EXPECT_FALSE(ParseIPv6(bad, a)) << bad;
    std::string longText(300, 'a');
    EXPECT_FALSE(ParseIPv6(longText.c_str(), a));
}

TEST(IPv6Text, ParseWithPrefix)
{
    uint8_t a[16], m[16];
    ASSERT_TRUE(ParseIPv6WithPrefix("FE80::1/64", a, m));
    EXPECT_EQ("fe800000000000000000000000000001", Hex(a, 16));
    EXPECT_EQ("ffffffffffffffff0000000000000000", Hex(m, 16));
    ASSERT_TRUE(ParseIPv6WithPrefix("::/65", a, m));
    EXPECT_EQ(0x80, m[8]);
    EXPECT_FALSE(ParseIPv6WithPrefix("::/129", a, m));
    // The prefix is the number the text after "/" starts with.
    const struct {
        const char* text;
        bool ok;
        const char* mask;
    } prefixes[] = {
        {"::/0064", true, "ffffffffffffffff0000000000000000"},
        {"::/64x", true, "ffffffffffffffff0000000000000000"},
        {"::/00000000000000000063", true, "fffffffffffffffe0000000000000000"},
        {"::/128", true, "ffffffffffffffffffffffffffffffff"},
        {"::/0128 ", true, "ffffffffffffffffffffffffffffffff"},
        {"::/7/8", true, "fe000000000000000000000000000000"},
        {"::/", true, "00000000000000000000000000000000"},
        {"::/0129", false, ""},
        {"::/1290", false, ""},
        {"::/99999999999999999999", false, ""},
    };
    for (const auto& p : prefixes) {
        std::memset(m, 0x5a, sizeof(m));
        EXPECT_EQ(p.ok, ParseIPv6WithPrefix(p.text, a, m)) << p.text;
        if (p.ok) {
            EXPECT_EQ(p.mask, Hex(m, 16)) << p.text;
        }
    }
    EXPECT_TRUE(ParseIPv6WithPrefix("1:2:3:4:5:6:7:8/129", a, nullptr)); // no mask asked for
    EXPECT_FALSE(ParseIPv6WithPrefix("1:2:3:4:5:6:7", a, m));
    EXPECT_FALSE(ParseIPv6WithPrefix("1::2::3", a, m));
    EXPECT_FALSE(ParseIPv6WithPrefix("12345::", a, m));
    EXPECT_FALSE(ParseIPv6WithPrefix(nullptr, a, m));
}

TEST(IPv6Text, Format)
{
    auto fmt = [](std::initializer_list<unsigned> groups, const uint8_t* mask = nullptr) {
        uint8_t a[16];
        int i = 0;
        for (unsigned g : groups) {
            a[i++] = static_cast<uint8_t>(g >> 8);
            a[i++] = static_cast<uint8_t>(g);
        }
        char buf[64];
        EXPECT_TRUE(FormatIPv6(a, mask, buf, sizeof(buf)));
        return std::string(buf);
    };
    EXPECT_EQ("fe80::0202:b3ff:fe1e:8329", fmt({0xfe80, 0, 0, 0, 0x202, 0xb3ff, 0xfe1e, 0x8329}));
    EXPECT_EQ("fe80::1234:0001:0001:0001:0001:0001", fmt({0xfe80, 0, 0x1234, 1, 1, 1, 1, 1}));
    EXPECT_EQ("::", fmt({0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ("0001:0002:0003:0004:0005:0006:0007:0000", fmt({1, 2, 3, 4, 5, 6, 7, 0}));
    uint8_t mask[16];
    uint8_t dummy[16];
    ASSERT_TRUE(ParseIPv6WithPrefix("::/65", dummy, mask));
    EXPECT_EQ("::0001/65", fmt({0, 0, 0, 0, 0, 0, 0, 1}, mask));

    uint8_t a[16] = {0};
    char small[3] = {'x', 'x', 'x'};
    EXPECT_TRUE(FormatIPv6(a, nullptr, small, 3));
    EXPECT_FALSE(FormatIPv6(a, nullptr, small, 2));
    EXPECT_EQ('\0', small[0]);
}

TEST(IPv6Text, DottedAndDigits)
{
    uint8_t v[4];
    EXPECT_TRUE(ParseIPv4Dotted("0001.2.3.4", v));
    EXPECT_EQ(1, v[0]);
    EXPECT_FALSE(ParseIPv4Dotted("256.1.1.1", v));
    EXPECT_FALSE(ParseIPv4Dotted("1.2.3.4.5", v));
    EXPECT_FALSE(ParseIPv4Dotted("1.2.3", v));
    EXPECT_FALSE(ParseIPv4Dotted("", v));
    EXPECT_EQ(11, HexDigitValue('B'));
    EXPECT_EQ(-1, HexDigitValue('g'));
    EXPECT_EQ(-1, DecimalDigitValue('a'));
    EXPECT_TRUE(IsHexDigit('f'));
    EXPECT_FALSE(IsDecimalDigit('f'));
}
