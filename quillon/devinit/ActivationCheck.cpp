#include "devinit/ActivationCheck.h"

#include "base/SFFixedText.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "security/WipeSecret.h"

#include <cstring>

PwdRuleVariant DefaultPwdRules() { return PwdRuleVariant(); }

PwdRuleVariant PwdRulesFromSpec(const tagNET_OUT_PWD_SPECI& spec, int group, const PwdRuleVariant& previous)
{
    PwdRuleVariant v = previous;
    const std::string kind = FixedText(spec.szCombine);
    const bool letters = kind.find("Lower") != std::string::npos || kind.find("Upper") != std::string::npos;
    v.minLength = spec.nMinPwdLen;
    v.anyChars = false;
    if (!letters && spec.nMaxPwdLen != 32) {
        v.digitsOnly = true;
        v.maxLength = spec.nMaxPwdLen;
        if (group == 3) {
            v.ruleText = u"Please input 4~8 bytes from numbers.";
        } else if (group == 2) {
            v.ruleText = u"Please input 6 bytes from numbers.";
            v.maxLength = 6;
        }
    } else {
        v.digitsOnly = false;
        v.ruleText = u"Please input 8~32 bytes from letters or numbers or symbols.";
        v.maxLength = (group == 1 || group == 2) ? 32 : spec.nMaxPwdLen;
    }
    if (spec.nMaxPwdLen == 0) {
        v.minLength = 1;
        v.maxLength = 32;
        v.digitsOnly = false;
        v.anyChars = true;
        v.ruleText = u"Please input 1~32 bytes from letters or numbers or symbols.";
    }
    return v;
}

std::u16string CheckActivationInput(const ActivationInput& in, const PwdRuleVariant& rules, int group)
{
    const std::u16string pwd = in.password.substr(0, 32);
    const int n = static_cast<int>(pwd.size());
    if (group == 1) {
        if (n < 8)
            return GetLangTextString(u"New Password length can't be less than 8 bytes.");
    } else if (n < rules.minLength) {
        // Made of the translated pieces around the device's minimum.
        const std::string digits = std::to_string(rules.minLength);
        return GetLangTextString(u"New Password length can't be less than ") +
               std::u16string(digits.begin(), digits.end()) + GetLangTextString(u" bytes.");
    }
    if (group == 5 && GetPasswordStrength(pwd.c_str(), n) == 1)
        return GetLangTextString(u"Password strength is weak, please reset.");
    if (!rules.anyChars) {
        if (!rules.digitsOnly && !IsValidPasswordChars(pwd.c_str(), n))
            return GetLangTextString(u"Password input error.");
        // An empty password is not all digits either.
        if (rules.digitsOnly && (n == 0 || !IsAllDigitsW(pwd.c_str(), static_cast<unsigned>(n))))
            return GetLangTextString(u"Number only.");
    }
    // The device keeps it in the local code page: a character that page lacks
    // would become '?' and set a password nobody typed. Longer than a login
    // sends, it would lock the account out.
    std::string local;
    const bool kept = WideToLocalExact(pwd, local) && local.size() < sizeof(DevLoginParam::password);
    WipeSecret(local);
    if (!kept)
        return GetLangTextString(u"Password input error.");
    if (in.confirmation.substr(0, 32) != pwd)
        return GetLangTextString(u"New passwords do not match.");
    if (in.contactChecked && in.phoneMode) {
        if (in.phone.size() != 11)
            return GetLangTextString(u"Phone number must be 11 numbers.");
    } else if (in.contactChecked) {
        if (in.email.empty())
            return GetLangTextString(u"Email address can't be empty.");
        if (!in.emailFormatOk)
            return GetLangTextString(u"Email address format error.");
    }
    return std::u16string();
}
