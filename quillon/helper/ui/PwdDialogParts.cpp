// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "helper/ui/PwdDialogParts.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "security/WipeSecret.h"
#include "widgets/SFTextColours.h"
#include <QString>
#include <algorithm>
#include <cstring>

const char16_t* const kHintDigits = u"Please input 6 bytes from numbers.";
const char16_t* const kHintDefault = u"Please input 8~32 bytes from letters or numbers or symbols.";
const char* const kResetServiceEmail = "support.reset@quillon.invalid";
const char* const kResetServiceSms = "10690000";

namespace {
const unsigned int kGrey = 0xbebebe;
const unsigned int kGreen = 0x41be47;
} // namespace

void StrengthMeter::Create(void* window, int x, int barTop)
{
    const char16_t* names[3] = {u"Weak", u"Middle", u"Strong"};
    for (int i = 0; i < 3; ++i) {
        const int left = x + 62 * i;
        bars[i] = CreateSFStatic(nullptr);
        bars[i]->Create(u"", WS_VISIBLE, RECT{left, barTop, left + 60, barTop + 8}, window, 0);
        bars[i]->SetBgColor(kGrey, 1);
        labels[i] = CreateSFStatic(nullptr);
        labels[i]->Create(GetLangText(names[i]), WS_VISIBLE, RECT{left, barTop - 7, left + 60, barTop + 9}, window, 0);
        labels[i]->SetTextAlignFlag(5);
    }
}

void StrengthMeter::Show(int show)
{
    for (int i = 0; i < 3; ++i) {
        if (bars[i])
            bars[i]->ShowWindow(show);
        if (labels[i])
            labels[i]->ShowWindow(show);
    }
}

void StrengthMeter::Light(int strength)
{
    if (strength < 0 || strength > 3)
        return;
    m_lit = strength;
    for (int i = 0; i < 3; ++i)
        if (bars[i])
            bars[i]->SetBgColor(strength == i + 1 ? kGreen : kGrey, 1);
}

std::u16string FieldText(CSFEditCtrl* edit, int max)
{
    if (!edit)
        return std::u16string();
    std::u16string buffer(static_cast<size_t>(max) + 2, u'\0');
    edit->GetWindowTextW(&buffer[0], max + 1);
    buffer.resize(std::min<size_t>(std::char_traits<char16_t>::length(buffer.c_str()), max));
    return buffer;
}

bool RulesAllowDigitsOnly(const tagNET_OUT_PWD_SPECI& rules)
{
    char kinds[sizeof(rules.szCombine) + 1] = {0};
    std::memcpy(kinds, rules.szCombine, sizeof(rules.szCombine));
    return !std::strstr(kinds, "Lower") && !std::strstr(kinds, "Upper");
}

std::u16string MinLengthMessage(int minimum)
{
    return GetLangTextString(u"New Password length can't be less than ") +
           QString::number(minimum).toStdU16String() + GetLangTextString(u" bytes.");
}

CSFStatic* CreateTextLabel(void* window, const char16_t* key, RECT rect, unsigned int align)
{
    CSFStatic* l = CreateSFStatic(nullptr);
    l->Create(key ? GetLangText(key) : u"", WS_VISIBLE, rect, window, 0);
    l->SetTextAlignFlag(align);
    // Created to fit its text; it keeps the box it is given.
    l->MoveWindow(&rect);
    return l;
}

CSFEditCtrl* CreatePasswordEdit(ISFEditCtrlEvent* sink, void* window, unsigned int id, RECT rect, bool password,
                                int maxLength)
{
    CSFEditCtrl* e = CreateSFEditCtrl(sink, 1);
    e->SetSkin(u"bg_edit.png");
    e->Create(WS_VISIBLE, rect, window, id, password, 0);
    e->SetMaxLength(maxLength);
    return e;
}

CSFStatic* CreateInputErrorLabel(void* window, RECT rect)
{
    CSFStatic* l = CreateTextLabel(window, u"input error", rect, 4);
    l->SetTextColor(kTextRed);
    l->ShowWindow(0);
    return l;
}

CSFDialog* CreateWaitBox(const char16_t* key, void* window, CMsgDlgEventImp*& controller)
{
    controller = new CMsgDlgEventImp(GetLangText(key), GetLangText(u"Attention"), 5, 0);
    CMsgDlgEventImp* made = controller;
    FramedDialogOptions options;
    options.made = [made](CSFDialog* dialog) { made->SetSFDialog(dialog); };
    return CreateFramedDialog(controller, window, nullptr, 0, 0, options);
}

bool OnPasswordTyped(const char16_t* text, CSFEditCtrl* edit, CSFStatic* errorLabel, bool strict, bool& writing,
                     StrengthMeter* meter)
{
    std::u16string whole(text ? text : u"");
    std::u16string cut = whole.substr(0, 32);
    const bool bad = !HasNoIllegalChars(cut.c_str(), static_cast<int>(cut.size()), strict);
    if (errorLabel)
        errorLabel->ShowWindow(bad ? 1 : 0);
    if (whole.size() > 32 && edit) {
        writing = true;
        edit->SetWindowTextW(cut.c_str());
        writing = false;
    }
    if (meter)
        meter->Light(GetPasswordStrength(cut.c_str(), static_cast<int>(cut.size())));
    WipeSecret(cut);
    WipeSecret(whole);
    return bad;
}

const char16_t* CheckNewPassword(const std::u16string& old, const std::u16string& fresh,
                                 const std::u16string& confirm)
{
    if (fresh.size() < 8)
        return u"New Password length can't be less than 8 bytes.";
    if (!IsValidPasswordChars(fresh.c_str(), static_cast<int>(fresh.size())))
        return u"Password input error.";
    if (fresh != confirm)
        return u"New passwords do not match.";
    if (fresh == old)
        return u"The new password is not allowed to be the same as the old password.";
    return nullptr;
}
