#pragma once
// What the activation dialog checks before a run: the password rules a
// device reports, and the typed password and reset contact against them.
#include "corvalink/CorvaReset.h"
#include "corvalink/corvalink.h"

#include <string>

// How the password fields behave for the rules in force.
struct PwdRuleVariant
{
    bool digitsOnly = false;
    bool anyChars = false;
    int maxLength = 32; // limit of both password fields
    int minLength = 8;
    std::u16string ruleText = u"Please input 8~32 bytes from letters or numbers or symbols.";
};

// The default rules (general devices, or no rules read from the device).
PwdRuleVariant DefaultPwdRules();
// The password rules a device reported, for device group group (1 to 5);
// previous supplies the rule text kept by groups without their own.
PwdRuleVariant PwdRulesFromSpec(const tagNET_OUT_PWD_SPECI& spec, int group, const PwdRuleVariant& previous);

struct ActivationInput
{
    std::u16string password;
    std::u16string confirmation;
    bool contactChecked = true;
    bool phoneMode = false; // the contact is a cell phone number, else an e-mail address
    std::string email;      // typed address (code page 936)
    bool emailFormatOk = true;
    std::string phone; // typed digits
};

// The message of the first broken rule as shown (translated), or an empty
// text when the input may start the run. group is the device group of the run.
std::u16string CheckActivationInput(const ActivationInput& input, const PwdRuleVariant& rules, int group);
