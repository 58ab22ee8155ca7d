// The activation check's messages as the user reads them, with a translation
// table whose texts differ from their keys.
#include "devinit/ActivationCheck.h"
#include <QString>
#include <cstdio>
#include <gtest/gtest.h>

namespace {
tagNET_OUT_PWD_SPECI Spec(int minimum, int maximum, const char* kinds)
{
    tagNET_OUT_PWD_SPECI spec{};
    spec.nMinPwdLen = minimum;
    spec.nMaxPwdLen = maximum;
    std::snprintf(spec.szCombine, sizeof(spec.szCombine), "%s", kinds);
    return spec;
}
std::string Narrow(const std::u16string& text) { return QString::fromStdU16String(text).toStdString(); }
} // namespace

TEST(TranslatedActivationMessages, TheMinimumIsSetBetweenTranslatedPieces)
{
    const PwdRuleVariant general = DefaultPwdRules();
    const PwdRuleVariant access = PwdRulesFromSpec(Spec(4, 8, "Number"), 3, general);
    struct Case { const char16_t* pwd; const PwdRuleVariant* rules; int group; const char* shown; };
    const Case cases[] = {
        {u"123", &access, 3, "Au moins 4 octets, mot de passe."},
        {u"Abc1234", &general, 1, "Huit octets au moins."}, // one text of its own
        {u"12a4", &access, 3, "Chiffres seulement."},
        {u"1234", &access, 3, ""},
    };
    for (const Case& c : cases) {
        ActivationInput in;
        in.password = in.confirmation = c.pwd;
        in.contactChecked = false;
        EXPECT_EQ(c.shown, Narrow(CheckActivationInput(in, *c.rules, c.group))) << Narrow(c.pwd);
    }
}
