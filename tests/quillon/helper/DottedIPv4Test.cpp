#include "helper/DottedIPv4.h"
#include "helper/IPv6Text.h"
#include "helper/InputCheck.h"

#include <QHostAddress>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// What each set of rules accepts: P plain, C canonical, A any digits, S "%3d",
// H "%3d" with a host's last number.
struct Acceptance {
    std::string text;
    bool plain, canonical, anyDigits, scanf, scanfHost;
};

const Acceptance kTable[] = {
    //  text                 P      C      A      S      H
    {"192.168.1.2",          true,  true,  true,  true,  true},
    {"0.0.0.0",              true,  true,  true,  true,  false},
    {"255.255.255.255",      true,  true,  true,  true,  false},
    {"10.0.0.254",           true,  true,  true,  true,  true},
    {"10.0.0.1",             true,  true,  true,  true,  true},
    {"010.0.0.1",            true,  false, true,  true,  true},
    {"1.2.3.00",             true,  false, true,  true,  false},
    {"0001.2.3.4",           false, false, true,  false, false},
    {"1.2.3.0000009",        false, false, true,  false, false},
    {"256.1.1.1",            false, false, false, false, false},
    {"1.2.3.2555",           false, false, false, false, false},
    {"1000.1.1.1",           false, false, false, false, false},
    {"1.2.3",                false, false, false, false, false},
    {"1.2.3.4.5",            false, false, false, false, false},
    {"1..2.3",               false, false, false, false, false},
    {".1.2.3.4",             false, false, false, false, false},
    {"1.2.3.4.",             false, false, false, false, false},
    {"",                     false, false, false, false, false},
    {"10.0.0.1/24",          false, false, false, false, false},
    {" 1.2.3.4",             false, false, false, true,  true},
    {"1. 2.\t3.4",           false, false, false, true,  true},
    {"1.2.3.4 ",             false, false, false, false, false},
    {"+1.2.3.4",             false, false, false, true,  true},
    {"+12.2.3.4",            false, false, false, true,  true},
    {"+123.2.3.4",           false, false, false, false, false},
    {"-0.2.3.4",             false, false, false, true,  true},
    {"-1.2.3.4",             false, false, false, false, false},
    {"1.2.3.+",              false, false, false, false, false},
    {"a.b.c.d",              false, false, false, false, false},
};

TEST(DottedIPv4, EveryRuleAcceptsItsTexts)
{
    for (const Acceptance& row : kTable) {
        SCOPED_TRACE("\"" + row.text + "\"");
        EXPECT_EQ(ParseDottedIPv4(row.text, dottedipv4::kPlain), row.plain);
        EXPECT_EQ(ParseDottedIPv4(row.text, dottedipv4::kCanonical), row.canonical);
        EXPECT_EQ(ParseDottedIPv4(row.text, dottedipv4::kAnyDigits), row.anyDigits);
        EXPECT_EQ(ParseDottedIPv4(row.text, dottedipv4::kScanf), row.scanf);
        EXPECT_EQ(ParseDottedIPv4(row.text, dottedipv4::kScanfHost), row.scanfHost);
        // The input checks keep the acceptance of their rules.
        const char* text = row.text.c_str();
        EXPECT_EQ(IsValidIPv4(text) != 0, row.plain);
        EXPECT_EQ(IsValidIPv4Tail(text), row.anyDigits);
        EXPECT_EQ(IsIPv4WithSuffix(text), row.scanf);
        EXPECT_EQ(IsValidHostIPv4(text), row.scanfHost);
        uint8_t address[4];
        EXPECT_EQ(ParseIPv4Dotted(text, address), row.anyDigits);
    }
}

TEST(DottedIPv4, CanonicalAcceptsWhatTheAddressRoundTripAccepted)
{
    // The configuration window took an address when Qt read it as IPv4 and
    // wrote it back unchanged; kCanonical stands in for that.
    std::vector<std::string> texts = {"127.1", "0x7f.0.0.1", "4294967295", "::1", "::ffff:1.2.3.4", "1.2.3.4%eth0"};
    for (const Acceptance& row : kTable)
        texts.push_back(row.text);
    for (const std::string& text : texts) {
        SCOPED_TRACE("\"" + text + "\"");
        QHostAddress parsed;
        const bool roundTrip = parsed.setAddress(QString::fromStdString(text)) &&
                               parsed.protocol() == QAbstractSocket::IPv4Protocol &&
                               parsed.toString().toStdString() == text;
        EXPECT_EQ(ParseDottedIPv4(text, dottedipv4::kCanonical), roundTrip);
    }
}

TEST(DottedIPv4, ReadsTheFourNumbersAndTheLastNumbersRange)
{
    uint8_t address[4] = {9, 9, 9, 9};
    ASSERT_TRUE(ParseDottedIPv4("192.168.001.0000254", dottedipv4::kAnyDigits, address));
    EXPECT_EQ(address[0], 192);
    EXPECT_EQ(address[1], 168);
    EXPECT_EQ(address[2], 1);
    EXPECT_EQ(address[3], 254);

    uint8_t untouched[4] = {7, 7, 7, 7};
    EXPECT_FALSE(ParseDottedIPv4("1.2.3.256", dottedipv4::kPlain, untouched));
    EXPECT_EQ(untouched[0], 7);

    DottedIPv4Rules rangeEnd = dottedipv4::kPlain;
    rangeEnd.lastMax = 254;
    EXPECT_TRUE(ParseDottedIPv4("10.0.0.254", rangeEnd));
    EXPECT_FALSE(ParseDottedIPv4("10.0.0.255", rangeEnd));

    // A NUL inside the text is not its end.
    EXPECT_FALSE(ParseDottedIPv4(std::string("1.2.3.4\0", 8), dottedipv4::kPlain));
}

TEST(ScanDottedNumbers, ReadsAsSscanfDoes)
{
    // sscanf itself is the reference: the sort that uses this read it so.
    const char* const texts[] = {"192.168.1.2", "10.0.2.300", "-7.+8.9.10", " 1. 2.\t3. 4", "192.168.1",
                                 "1.2.x.4",     "1..2.3",     "2001:db8::1", "fe80::1",      "",
                                 "1.2.3.4.5",   "1.2.3.4 x",  "1 .2.3.4",   "007.08.9.0010", "+-1.2.3.4"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        int want[4] = {-11, -12, -13, -14};
        int got[4] = {-11, -12, -13, -14};
        const int read = std::sscanf(text, "%d.%d.%d.%d", &want[0], &want[1], &want[2], &want[3]);
        EXPECT_EQ(ScanDottedNumbers(text, got), read < 0 ? 0 : read);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(got[i], want[i]) << "number " << i;
    }
    int big[4] = {0, 0, 0, 0};
    EXPECT_EQ(ScanDottedNumbers("99999999999.1.2.3", big), 4);
    EXPECT_EQ(big[0], INT32_MAX);
    EXPECT_EQ(big[3], 3);
}

TEST(Ipv4SortKey, PadsEveryPartSoKeysOrderAsNumbers)
{
    const std::pair<const char*, const char*> keys[] = {{"10.2.33.4", "010002033004"},
                                                        {"10.1..5", "010001000005"},
                                                        {"192.168.1.100", "192168001100"},
                                                        {"1.2.", "001002000"},
                                                        {"", "000"},
                                                        {"1234.1", "1234001"}};
    for (const auto& c : keys)
        EXPECT_EQ(Ipv4SortKey(c.first), c.second) << c.first;

    const std::pair<const char*, const char*> ordered[] = {{"10.0.0.9", "10.0.0.10"},
                                                           {"10.0.0.10", "10.0.0.100"},
                                                           {"9.255.255.255", "10.0.0.0"},
                                                           {"192.168.2.1", "192.168.10.1"}};
    for (const auto& c : ordered)
        EXPECT_LT(Ipv4SortKey(c.first), Ipv4SortKey(c.second)) << c.first << " < " << c.second;
}

} // namespace
