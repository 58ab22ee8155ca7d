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
// Whether the rules' kind list allows digits only (neither "Lower" nor "Upper").
bool RulesAllowDigitsOnly(const tagNET_OUT_PWD_SPECI& rules);
extern const char16_t* const kHintDigits;
extern const char16_t* const kHintDefault;
// "New Password length can't be less than N bytes.", each piece translated.
std::u16string MinLengthMessage(int minimum);
// A label with the translation of key (null: empty) kept in rect.
CSFStatic* CreateTextLabel(void* window, const char16_t* key, RECT rect, unsigned int align);
// A single-line edit on "bg_edit.png".
CSFEditCtrl* CreatePasswordEdit(ISFEditCtrlEvent* sink, void* window, unsigned int id, RECT rect, bool password,
                                int maxLength);
// The hidden red "input error" label beside a password field.
CSFStatic* CreateInputErrorLabel(void* window, RECT rect);
class CMsgDlgEventImp;
// A hidden progress box (no buttons) under window; controller receives its owner.
CSFDialog* CreateWaitBox(const char16_t* key, void* window, CMsgDlgEventImp*& controller);

// A new password typed into edit: cut to 32 characters (written back when it
// was longer, with writing set meanwhile), its label shown when it holds a
// forbidden character, and meter (when given) lit by its strength. Returns
// whether a forbidden character was found.
bool OnPasswordTyped(const char16_t* text, CSFEditCtrl* edit, CSFStatic* errorLabel, bool strict, bool& writing,
                     StrengthMeter* meter);
// The checks of a new password against its confirmation and the old one, in
// order; the message key of the first that fails, or null.
const char16_t* CheckNewPassword(const std::u16string& old, const std::u16string& fresh,
                                 const std::u16string& confirm);

// The reset service's addresses named in the instructions.
extern const char* const kResetServiceEmail;
extern const char* const kResetServiceSms;
