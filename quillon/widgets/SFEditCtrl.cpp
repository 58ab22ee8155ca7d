/*
 * Lets an edit return the exact bytes it was filled with for as long as its text is unchanged.
 * SetWindowBytes records the bytes, the code page and the text then shown; GetWindowBytes compares
 * against that record and encodes afresh on a difference.
 */
#include "widgets/SFEditCtrl.h"

#include "base/SFStreamConvert.h"

#include <vector>

namespace {

const int kUtf8 = 65001;

std::u16string Decoded(const std::string& bytes, int codePage)
{
    return codePage == kUtf8 ? SF_SOFT_BASE::Utf8ToWide(bytes)
                             : SF_SOFT_BASE::CSFStreamConvert::ToWide(bytes, static_cast<unsigned int>(codePage));
}

std::string Encoded(const std::u16string& text, int codePage)
{
    return codePage == kUtf8 ? SF_SOFT_BASE::WideToUtf8(text)
                             : SF_SOFT_BASE::CSFStreamConvert::ToMultiByte(text, static_cast<unsigned int>(codePage));
}

// Account names and passwords pass through here: nothing of them is left behind.
template <class Text>
void Wipe(Text& text)
{
    // Writing through volatile keeps the compiler from dropping the zeroing as dead stores.
    volatile auto* p = text.data();
    for (size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}

} // namespace

CSFEditCtrl::~CSFEditCtrl()
{
    ForgetWindowBytes();
}

void CSFEditCtrl::SetWindowBytes(const std::string& bytes, int codePage)
{
    std::u16string shown = Decoded(bytes, codePage);
    SetWindowTextW(shown.c_str());
    // The record is renewed after the text is set, because putting a text into the edit ends the
    // previous record.
    ForgetWindowBytes();
    m_filledBytes = bytes;
    // Read back rather than taken from shown, so later comparisons use what the edit really holds.
    m_filledText = WholeText();
    m_filledCodePage = codePage;
    m_filled = true;
    Wipe(shown);
}

std::string CSFEditCtrl::GetWindowBytes(int codePage)
{
    std::u16string shown = WholeText();
    std::string bytes =
        m_filled && codePage == m_filledCodePage && shown == m_filledText ? m_filledBytes : Encoded(shown, codePage);
    Wipe(shown);
    return bytes;
}

void CSFEditCtrl::ForgetWindowBytes()
{
    Wipe(m_filledBytes);
    Wipe(m_filledText);
    m_filled = false;
}

std::u16string CSFEditCtrl::WholeText()
{
    char16_t none[1] = {u'\0'};
    // Relies on the full length being returned even for a one-unit buffer: "abc" gives 3, then a
    // buffer of 4 with the terminator.
    const int length = GetWindowTextW(none, 1);
    if (length <= 0)
        return std::u16string();
    std::vector<char16_t> buffer(static_cast<size_t>(length) + 1, u'\0');
    GetWindowTextW(buffer.data(), length + 1);
    std::u16string text(buffer.data(), static_cast<size_t>(length));
    Wipe(buffer);
    return text;
}
