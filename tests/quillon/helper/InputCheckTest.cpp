// Checks of typed and imported texts, with the examples the program relies on.
#include "helper/InputCheck.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <cstring>
#include <string>

namespace {
int Len(const char16_t* s) { return static_cast<int>(std::u16string(s).size()); }
}

TEST(InputCheck, IllegalCharacters)
{
    EXPECT_TRUE(HasNoIllegalChars(u"", 0, true));
    EXPECT_TRUE(HasNoIllegalChars(u"abc", 3, false));
    EXPECT_FALSE(HasNoIllegalChars(u"abc", 3, true));
    EXPECT_TRUE(HasNoIllegalChars(u"12=3", 4, true));
    EXPECT_TRUE(HasNoIllegalChars(u"1\\|\u4e2d", 4, true));
    for (const char16_t* bad : {u"a'b", u"a\"b", u"a;b", u"a:b", u"a&b", u"a b"})
        EXPECT_FALSE(HasNoIllegalChars(bad, Len(bad), false));
    for (const char16_t* bad : {u"1@", u"1#", u"1.", u"1`", u"1_", u"1Z"})
        EXPECT_FALSE(HasNoIllegalChars(bad, Len(bad), true));
}

TEST(InputCheck, PasswordCharactersAndStrength)
{
    struct { const char16_t* text; bool valid; } chars[] = {
        {u"abcdef", false}, {u"abc123", true}, {u"123!", true}, {u"ab!", true},
        {u"ab 12", false}, {u"ab\u4e2d12", false}, {u"", false},
    };
    for (auto& c : chars)
        EXPECT_EQ(c.valid, IsValidPasswordChars(c.text, Len(c.text)));

    struct { const char16_t* text; int level; } strength[] = {
        {u"", 0}, {u"abc", 1}, {u"Abcdefgh1!", 3}, {u"abcdefg1", 1}, {u"Abcdefg12", 2},
    };
    for (auto& c : strength)
        EXPECT_EQ(c.level, GetPasswordStrength(c.text, Len(c.text)));
}

TEST(InputCheck, NamesAndDigits)
{
    EXPECT_TRUE(IsValidUserName("admin@x.y_z1", 12));
    EXPECT_FALSE(IsValidUserName("ad min", 6));
    EXPECT_TRUE(IsValidUserName("", 0));
    EXPECT_TRUE(IsAlphaNumericW(u"ab12", 4));
    EXPECT_FALSE(IsAlphaNumericW(u"ab-2", 4));
    EXPECT_TRUE(IsDigitText(""));
    EXPECT_TRUE(IsDigitText("0123"));
    EXPECT_FALSE(IsDigitText("01a"));
    EXPECT_TRUE(IsLetterText("abZ"));
    EXPECT_FALSE(IsLetterText("ab1"));
    EXPECT_FALSE(IsAllDigitsW(nullptr, 3));
    EXPECT_FALSE(IsAllDigitsW(u"123", 0));
    EXPECT_TRUE(IsAllDigitsW(u"123x", 3));
}

TEST(InputCheck, IPv4Texts)
{
    struct { const char* text; int valid; } cases[] = {
        {"192.168.1.1", 1}, {"0.0.0.0", 1}, {"010.1.1.1", 1},
        {"192.168.1", 0}, {"1.2.3.4.", 0}, {"256.1.1.1", 0}, {"1.2.3.4.5", 0},
        {"-1.2.3.4", 0}, {"1.2.3.4x", 0}, {" 1.2.3.4", 0}, {"1. 2.3.4", 0}, {"1..3.4", 0},
        {"1.2.3.4444", 0}, {"", 0}, {"1.2.3.00000000000", 0},
    };
    for (auto& c : cases)
        EXPECT_EQ(c.valid, IsValidIPv4(c.text)) << c.text;
    EXPECT_EQ(0, IsValidIPv4(nullptr));

    EXPECT_TRUE(IsIPv4WithSuffix("10.0.0.1"));
    EXPECT_FALSE(IsIPv4WithSuffix("10.0.0.1/24"));
    EXPECT_FALSE(IsIPv4WithSuffix("1000.1.1.1"));
    EXPECT_FALSE(IsIPv4WithSuffix("10.0.0.-1"));
    EXPECT_TRUE(IsValidHostIPv4("10.0.0.1"));
    EXPECT_FALSE(IsValidHostIPv4("10.0.0.0"));
    EXPECT_FALSE(IsValidHostIPv4("10.0.0.255"));
}

TEST(InputCheck, IPv6Texts)
{
    for (const char* ok : {"::", "::1", "1::", "1:2:3:4:5:6:7:8", "::ffff:192.168.1.1", "00001::", "fe80::1:2"})
        EXPECT_TRUE(IsValidIPv6(ok)) << ok;
    for (const char* bad : {"", "1:", ":1", "1:2:3:4:5:6:7", "1::2::3", "1:2:3:4:5:6:7:8::", "10000::",
                            "::ffff:1.2.3", "::ffff:1.2.3.256", "g::", "1:2:3:4:5:6:7:1.2.3.4"})
        EXPECT_FALSE(IsValidIPv6(bad)) << bad;
    std::string longText(300, '1');
    EXPECT_FALSE(IsValidIPv6(longText.c_str()));
    EXPECT_TRUE(IsValidIPv4Tail("001.2.3.4"));
    EXPECT_FALSE(IsValidIPv4Tail("1.2.3.4."));
}

TEST(InputCheck, MacAddresses)
{
    EXPECT_EQ(1, IsValidMacAddress("00:1a:2B:3c:4D:5e"));
    EXPECT_EQ(0, IsValidMacAddress("zz:zz:zz:zz:zz:zz"));
    EXPECT_EQ(0, IsValidMacAddress("00-1a-2B-3c-4D-5e"));
    EXPECT_EQ(0, IsValidMacAddress("00:1a:2B:3c:4D:5e0"));
    EXPECT_EQ(0, IsValidMacAddress("00:1a:2B:3c:4D:5"));
    std::string upper = std::string(kMakerMacPrefix) + ":01:02:03";
    std::string lower = upper;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(1, IsMakerMacPrefix(upper.c_str()));
    EXPECT_EQ(1, IsMakerMacPrefix(lower.c_str()));
    EXPECT_EQ(0, IsMakerMacPrefix("00:11:22:33:44:55"));
}

TEST(InputCheck, SameSegment)
{
    EXPECT_TRUE(IsSameNetSegment("192.168.1.5", "255.255.255.0", "192.168.1.200"));
    EXPECT_FALSE(IsSameNetSegment("192.168.1.5", "255.255.255.0", "192.168.2.200"));
    // A host mask is a mask, not a failure: only the same address matches.
    EXPECT_FALSE(IsSameNetSegment("192.168.1.5", "255.255.255.255", "192.168.1.200"));
    EXPECT_TRUE(IsSameNetSegment("192.168.1.5", "255.255.255.255", "192.168.1.5"));
    EXPECT_FALSE(IsSameNetSegment("fe80::1", "255.255.255.0", "192.168.1.5"));
    EXPECT_FALSE(IsIPInSameSegment("192.168.1", "255.255.255.0", "192.168.1.5"));
}

namespace {
struct Row
{
    char szParamValue[8][64];
    int nParamCount;
    int bResultOk;
    uint32_t nResultCode;
};

bool Breaks(std::vector<std::string> values, std::vector<std::string> rules)
{
    Row row{};
    for (size_t i = 0; i < values.size(); ++i)
        std::strncpy(row.szParamValue[i], values[i].c_str(), 63);
    row.nParamCount = static_cast<int>(values.size());
    row.bResultOk = 1;
    CheckParamRule(row, rules);
    EXPECT_EQ(row.bResultOk == 0, row.nResultCode == ParamRuleError);
    return row.bResultOk == 0;
}
} // namespace

TEST(InputCheck, ParamRules)
{
    EXPECT_FALSE(Breaks({"1234"}, {"digitalnum", "length4"}));
    EXPECT_TRUE(Breaks({"1234", "12a4"}, {"digitalnum", "length4"}));
    EXPECT_TRUE(Breaks({"123"}, {"length4"}));
    EXPECT_FALSE(Breaks({"", ""}, {"except_empty", "diff_each_other"}));
    EXPECT_FALSE(Breaks({"a", "a"}, {"diff_each_other", "except_index1"}));
    EXPECT_TRUE(Breaks({"a", "b", "a"}, {"diff_each_other"}));
    EXPECT_FALSE(Breaks({"123"}, {"length:4"}));
    // A signed number is read with its sign: no value is -1 bytes long, only
    // an exempt one passes.
    EXPECT_TRUE(Breaks({"ab"}, {"length-1"}));
    EXPECT_FALSE(Breaks({""}, {"except_empty", "length-1"}));
    EXPECT_FALSE(Breaks({"ab"}, {"length+2"}));
    EXPECT_FALSE(Breaks({"ab"}, {"length"}));
    EXPECT_TRUE(Breaks({"", ""}, {"diff_each_other"}));
    EXPECT_FALSE(Breaks({"x"}, {"unknown_word"}));

    // More values than slots: only the slots are looked at, nothing is read beyond them.
    Row row{};
    row.nParamCount = 40;
    row.bResultOk = 1;
    for (int i = 0; i < 8; ++i)
        row.szParamValue[i][0] = static_cast<char>('a' + i);
    CheckParamRule(row, {"diff_each_other"});
    EXPECT_EQ(1, row.bResultOk);

    EXPECT_TRUE(IsAllowedEmptyValue("", 1));
    EXPECT_FALSE(IsAllowedEmptyValue("", 0));
    EXPECT_FALSE(IsAllowedEmptyValue("x", 1));
}

TEST(InputCheck, Dates)
{
    auto valid = [](int y, int m, int d) {
        SFDate date{static_cast<uint16_t>(y), static_cast<uint16_t>(m), 0, static_cast<uint16_t>(d)};
        return IsValidDate(date);
    };
    EXPECT_TRUE(valid(2024, 2, 29));
    EXPECT_TRUE(valid(2000, 2, 29));
    EXPECT_FALSE(valid(2023, 2, 29));
    EXPECT_FALSE(valid(1900, 2, 29));
    EXPECT_FALSE(valid(2024, 13, 1));
    EXPECT_FALSE(valid(2024, 4, 31));
    EXPECT_FALSE(valid(0, 1, 1));
}

TEST(InputCheck, DirWritable)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_TRUE(IsDirWritable(dir.path(), true));
    EXPECT_TRUE(IsDirWritable(dir.path() + QStringLiteral("/file.xlsx"), false));
    EXPECT_FALSE(IsDirWritable(dir.path() + QStringLiteral("/missing/sub"), true));
    EXPECT_FALSE(IsDirWritable(QString(), true));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(InputCheck, OfficeRegistration)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    EXPECT_EQ(-1, CheckOfficeExist());
    {
        QSettings reg(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HKEY_CLASSES_ROOT"));
        reg.setValue(QStringLiteral("Excel.Application/CLSID/Default"), QStringLiteral("{x}"));
    }
    EXPECT_EQ(-2, CheckOfficeExist());
    struct { const char* value; int result; } versions[] = {
        {"Excel.Application.16", 0}, {"Excel.Application.12", 0}, {"Excel.Application.7", 0},
        {"Excel.Application.11", -3}, {"Excel.Application.5", -3},
    };
    for (auto& v : versions) {
        {
            QSettings reg(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("HKEY_CLASSES_ROOT"));
            reg.setValue(QStringLiteral("Excel.Application/CurVer/Default"), QString::fromLatin1(v.value));
        }
        EXPECT_EQ(v.result, CheckOfficeExist()) << v.value;
    }
}
