// Fixed char fields that hold text in the local code page (936), as device
// records keep some of their texts. The program's texts are UTF-16 or UTF-8;
// these convert where the two meet, both ways, and cut a text to its field
// only between characters.
#pragma once

#include <cstddef>
#include <string>

#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"

namespace SF_SOFT_BASE {

// The code-page number that stands for 936 in the conversions.
constexpr unsigned int kCodePageLocal = 0;

// At most max bytes of a 936 text, cut before a character that would not
// fit whole (a byte from 0x81 on leads a two-byte character).
inline std::string CutLocal(const std::string &text, size_t max)
{
    if (text.size() <= max)
        return text;
    size_t n = 0;
    while (n < max) {
        const size_t width = static_cast<unsigned char>(text[n]) >= 0x81 ? 2 : 1;
        if (n + width > max)
            break;
        n += width;
    }
    return text.substr(0, n);
}

inline std::string WideToLocal(const std::u16string &text)
{
    return CSFStreamConvert::ToMultiByte(text, kCodePageLocal);
}
inline std::u16string LocalToWide(const std::string &text) { return CSFStreamConvert::ToWide(text, kCodePageLocal); }
inline std::string LocalToUtf8(const std::string &text) { return WideToUtf8(LocalToWide(text)); }
inline std::string Utf8ToLocal(const std::string &text) { return WideToLocal(Utf8ToWide(text)); }

} // namespace SF_SOFT_BASE

// A 936 field as UTF-16 text, and a UTF-16 text into a 936 field.
template<size_t N> std::u16string FixedTextLocal(const char (&field)[N])
{
    return SF_SOFT_BASE::LocalToWide(FixedText(field));
}
template<size_t N> void CopyFixedLocal(char (&field)[N], const std::u16string &text, size_t max = N - 1)
{
    CopyBoundedText(field, N, SF_SOFT_BASE::CutLocal(SF_SOFT_BASE::WideToLocal(text), max < N - 1 ? max : N - 1).c_str());
}
// The same for a text the program holds as UTF-8.
template<size_t N> void CopyFixedLocalFromUtf8(char (&field)[N], const std::string &utf8, size_t max = N - 1)
{
    CopyFixedLocal(field, SF_SOFT_BASE::Utf8ToWide(utf8), max);
}
template<size_t N> std::string FixedTextLocalAsUtf8(const char (&field)[N])
{
    return SF_SOFT_BASE::LocalToUtf8(FixedText(field));
}
