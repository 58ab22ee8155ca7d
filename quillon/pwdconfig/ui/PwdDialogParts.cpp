#include "pwdconfig/ui/PwdDialogParts.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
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

void WipeU16(std::u16string& text)
{
    volatile char16_t* p = text.empty() ? nullptr : &text[0];
    for (size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}

std::string Utf8Of(const std::u16string& text) { return WStringToMultiByte(text, 65001); }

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
