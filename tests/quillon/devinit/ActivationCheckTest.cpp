// The activation dialog's checks: the devices' password rule variants
// and the typed password and contact.
#include "devinit/ActivationCheck.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

tagNET_OUT_PWD_SPECI Spec(int min, int max, const char* type)
{
    tagNET_OUT_PWD_SPECI s{};
    s.dwSize = sizeof(s);
    s.nMinPwdLen = min;
    s.nMaxPwdLen = max;
    std::strncpy(s.szCombine, type, 127);
    return s;
}

std::string Narrow(const std::u16string& t) { return std::string(t.begin(), t.end()); }

TEST(ActivationCheckTest, RuleVariantsFollowTheSpecification)
{
    const PwdRuleVariant base = DefaultPwdRules();
    PwdRuleVariant access = PwdRulesFromSpec(Spec(4, 8, "Number"), 3, base);
    EXPECT_TRUE(access.digitsOnly);
    EXPECT_EQ(access.maxLength, 8);
    EXPECT_EQ(Narrow(access.ruleText), "Please input 4~8 bytes from numbers.");
    PwdRuleVariant phone = PwdRulesFromSpec(Spec(0, 0, ""), 2, base);
    EXPECT_TRUE(phone.anyChars);
    EXPECT_EQ(phone.minLength, 1);
    PwdRuleVariant text = PwdRulesFromSpec(Spec(8, 16, "Lower Number"), 4, base);
    EXPECT_FALSE(text.digitsOnly); // "Lower" makes it a text rule whatever the maximum
    EXPECT_EQ(text.maxLength, 16);
    PwdRuleVariant monitor = PwdRulesFromSpec(Spec(6, 6, "Number"), 2, base);
    EXPECT_EQ(monitor.maxLength, 6);
    EXPECT_EQ(Narrow(monitor.ruleText), "Please input 6 bytes from numbers.");
}

TEST(ActivationCheckTest, TypedInputIsRefusedWithTheFirstBrokenRule)
{
    const PwdRuleVariant general = DefaultPwdRules();
    const PwdRuleVariant access = PwdRulesFromSpec(Spec(4, 8, "Number"), 3, general);
    const PwdRuleVariant any = PwdRulesFromSpec(Spec(0, 0, ""), 2, general);
    struct Case
    {
        std::u16string pwd, confirm;
        bool contact;
        std::string email;
        bool emailOk;
        const PwdRuleVariant* rules;
        int group;
        const char* message;
    } cases[] = {
        {u"Abc1234", u"Abc1234", false, "", true, &general, 1, "New Password length can't be less than 8 bytes."},
        {u"abcdefgh", u"abcdefgh", false, "", true, &general, 1, "Password input error."},
        {u"abcd 1234", u"abcd 1234", false, "", true, &general, 1, "Password input error."},
        {u"abcd;1234", u"abcd;1234", false, "", true, &general, 1, "Password input error."},
        {u"abcd1234", u"abcd1235", false, "", true, &general, 1, "New passwords do not match."},
        {u"abcd1234", u"abcd1234", true, "", true, &general, 1, "Email address can't be empty."},
        {u"abcd1234", u"abcd1234", true, "a@b", false, &general, 1, "Email address format error."},
        {u"abcd1234", u"abcd1234", true, "a@b.cn", true, &general, 1, ""},
        {u"abcd1234", u"abcd1234", false, "", true, &general, 1, ""},
        {u"123", u"123", false, "", true, &access, 3, "New Password length can't be less than 4 bytes."},
        {u"12a4", u"12a4", false, "", true, &access, 3, "Number only."},
        {u"1234", u"1234", false, "", true, &access, 3, ""},
        {u"x", u"x", false, "", true, &any, 2, ""},
        // Any characters, but only those the device's code page holds.
        {u"\u5bc6\u7801", u"\u5bc6\u7801", false, "", true, &any, 2, ""},
        {u"ab\U0001F600", u"ab\U0001F600", false, "", true, &any, 2, "Password input error."},
        // And only as many bytes of it as a login sends (63).
        {std::u16string(32, u'\u5bc6'), std::u16string(32, u'\u5bc6'), false, "", true, &any, 2, "Password input error."},
        {std::u16string(31, u'\u5bc6') + u"a", std::u16string(31, u'\u5bc6') + u"a", false, "", true, &any, 2, ""},
        {u"aaaaaaaa1", u"aaaaaaaa1", false, "", true, &general, 5, "Password strength is weak, please reset."},
    };
    for (const Case& c : cases) {
        ActivationInput in;
        in.password = c.pwd;
        in.confirmation = c.confirm;
        in.contactChecked = c.contact;
        in.email = c.email;
        in.emailFormatOk = c.emailOk;
        EXPECT_EQ(Narrow(CheckActivationInput(in, *c.rules, c.group)), c.message) << Narrow(c.pwd);
    }
    // A door phone whose rule read failed and was given digits only: an empty password is not digits.
    PwdRuleVariant digits = access;
    digits.minLength = 0;
    EXPECT_EQ(Narrow(CheckActivationInput(ActivationInput{}, digits, 2)), "Number only.");
    // Phone contacts take exactly eleven digits.
    ActivationInput phone;
    phone.password = phone.confirmation = u"abcd1234";
    phone.phoneMode = true;
    phone.phone = "1380000000";
    EXPECT_EQ(Narrow(CheckActivationInput(phone, general, 1)), "Phone number must be 11 numbers.");
    phone.phone += "1";
    EXPECT_EQ(Narrow(CheckActivationInput(phone, general, 1)), "");
}

} // namespace
