#pragma once
// Pieces the password dialogs build the same way: the strength meter, reading a
// field, the rules hint and the wiping of typed secrets.
#include "corvalink/CorvaReset.h"
#include "widgets/SFWidgetFacade.h"
#include <string>

struct StrengthMeter
{
    CSFStatic* bars[3] = {nullptr, nullptr, nullptr};
    CSFStatic* labels[3] = {nullptr, nullptr, nullptr};
    // Bars at x, x+62, x+124 (60 x 8) with their labels 7 pixels higher.
    void Create(void* window, int x, int barTop);
    void Show(int show);
    // 0 all grey; 1 to 3 light that bar green; anything else leaves them.
    void Light(int strength);
    int Lit() const { return m_lit; }

private:
    int m_lit = 0;
};

// The field's text, at most max characters.
std::u16string FieldText(CSFEditCtrl* edit, int max);
void WipeU16(std::u16string& text);
std::string Utf8Of(const std::u16string& text);
// Whether the rules' kind list allows digits only (neither "Lower" nor "Upper").
bool RulesAllowDigitsOnly(const tagNET_OUT_PWD_SPECI& rules);
extern const char16_t* const kHintDigits;
extern const char16_t* const kHintDefault;
// "New Password length can't be less than N bytes.", each piece translated.
std::u16string MinLengthMessage(int minimum);
// The reset service's addresses named in the instructions.
extern const char* const kResetServiceEmail;
extern const char* const kResetServiceSms;
