// Texts in the fixed char fields of device and file records. A write
// zero-fills the field and cuts the text to it, so the field always ends in a
// terminator; a read stops at the terminator or at the field's end, whichever
// comes first, so a field filled to its last byte reads whole.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "base/SFStreamConvert.h"

// The code page a field holds; a copy into a field names it, since a cut
// must fall between whole characters of that code page.
enum class FieldCode { Utf8, Local };

// Where a text cut to its first n bytes keeps them: before a UTF-8 character
// that the n bytes hold only the start of. Bytes that are no such character
// are cut where they fall. Reads the n bytes only.
inline size_t Utf8CutPoint(const char *text, size_t n)
{
    for (size_t k = n; k > 0 && n - k < 4;) {
        const unsigned char c = static_cast<unsigned char>(text[--k]);
        if ((c & 0xC0) == 0x80)
            continue;
        const size_t length = c >= 0xF0 && c <= 0xF7 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return c >= 0xC0 && c <= 0xF7 && k + length > n ? k : n;
    }
    return n;
}

// The same for a text in the local code page (936), where a byte from 0x81 on
// leads a two-byte character: only a walk from the start tells a lead byte
// from a trail byte. Reads the n bytes only.
inline size_t LocalCutPoint(const char *text, size_t n)
{
    size_t k = 0;
    while (k < n) {
        const size_t step = static_cast<unsigned char>(text[k]) >= 0x81 ? 2 : 1;
        if (k + step > n)
            break;
        k += step;
    }
    return k;
}

// A text to copy and how far it may be read: a char array (another record's
// field, full to its last byte or not) is read no further than its end.
struct SourceText
{
    const char *text;
    size_t bound;
};
template<typename T> SourceText Source(const T &text)
{
    if constexpr (std::is_array_v<T>) {
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>, "a char text");
        // An array declared without its size (extern const char k[]) is a terminated text.
        return {text, std::extent_v<T> ? std::extent_v<T> : SIZE_MAX};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {text.c_str(), text.size() + 1};
    } else {
        const char *pointer = text;
        return {pointer, SIZE_MAX};
    }
}

// Zero-fills size bytes and copies text up to its terminator or its bound, at
// most max and size - 1 bytes of it. A text that fits is copied whole; a
// longer one is cut before the first character of its code page that would
// not fit whole. A null text leaves the field empty.
inline void CopyBoundedText(char *field, size_t size, SourceText source, FieldCode code, size_t max = SIZE_MAX)
{
    if (!field || size == 0)
        return;
    std::memset(field, 0, size);
    if (!source.text)
        return;
    const size_t limit = max < size - 1 ? max : size - 1;
    // One byte past the limit tells a text that fits from a longer one.
    const size_t length = strnlen(source.text, std::min(limit + 1, source.bound));
    const size_t n = length < limit ? length : limit;
    std::memcpy(field, source.text, n);
    if (length > limit) {
        const size_t whole = code == FieldCode::Local ? LocalCutPoint(field, n) : Utf8CutPoint(field, n);
        std::memset(field + whole, 0, n - whole);
    }
}
inline void CopyBoundedText(char *field, size_t size, const char *text, FieldCode code, size_t max = SIZE_MAX)
{
    CopyBoundedText(field, size, SourceText{text, SIZE_MAX}, code, max);
}

// The text of a field of size bytes, terminated or not.
inline std::string BoundedText(const char *field, size_t size) { return std::string(field, strnlen(field, size)); }

// At most max bytes of a UTF-8 text, cut before a character that would not
// fit whole.
inline std::string CutUtf8(const std::string &text, size_t max)
{
    if (text.size() <= max)
        return text;
    return text.substr(0, Utf8CutPoint(text.c_str(), max));
}

// A UTF-8 field (ASCII texts such as addresses too).
template<size_t N, typename T> void CopyFixedUtf8(char (&field)[N], const T &text, size_t max = N - 1)
{
    CopyBoundedText(field, N, Source(text), FieldCode::Utf8, max);
}
template<size_t N> std::string FixedText(const char (&field)[N]) { return BoundedText(field, N); }

// A UTF-8 field as UTF-16 text, and a UTF-16 text into a UTF-8 field: at most
// maxChars UTF-16 units of it, cut again to the field on a character boundary.
template<size_t N> std::u16string FixedTextWide(const char (&field)[N])
{
    return SF_SOFT_BASE::Utf8ToWide(FixedText(field));
}
template<size_t N> void CopyFixedWide(char (&field)[N], const std::u16string &text, size_t maxChars = N - 1)
{
    CopyFixedUtf8(field, SF_SOFT_BASE::WideToUtf8(text.substr(0, maxChars)));
}

// UTF-16 fields: the same rules in units of char16_t.
inline void CopyBoundedText(char16_t *field, size_t size, const std::u16string &text)
{
    if (!field || size == 0)
        return;
    std::fill(field, field + size, u'\0');
    size_t n = std::min(text.size(), size - 1);
    // A cut never keeps the first half of a surrogate pair.
    if (n < text.size() && n > 0 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF)
        --n;
    std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n), field);
}
inline std::u16string BoundedText(const char16_t *field, size_t size)
{
    return std::u16string(field, static_cast<size_t>(std::find(field, field + size, u'\0') - field));
}
template<size_t N> void CopyFixedUtf16(char16_t (&field)[N], const std::u16string &text)
{
    CopyBoundedText(field, N, text);
}
template<size_t N> std::u16string FixedText(const char16_t (&field)[N]) { return BoundedText(field, N); }

// Texts a device or a file keeps in the local code page (936). A cut falls
// before a character that would not fit whole (a byte from 0x81 on leads a
// two-byte character).
inline std::string CutLocal(const std::string &text, size_t max)
{
    if (text.size() <= max)
        return text;
    return text.substr(0, LocalCutPoint(text.c_str(), max));
}
inline std::string WideToLocal(const std::u16string &text, size_t max = SIZE_MAX)
{
    return CutLocal(SF_SOFT_BASE::CSFStreamConvert::ToMultiByte(text, 0), max);
}
inline std::u16string LocalToWide(const std::string &text) { return SF_SOFT_BASE::CSFStreamConvert::ToWide(text, 0); }
inline std::string Utf8ToLocal(const std::string &utf8, size_t max = SIZE_MAX)
{
    return WideToLocal(SF_SOFT_BASE::Utf8ToWide(utf8), max);
}
inline std::string LocalToUtf8(const std::string &text) { return SF_SOFT_BASE::WideToUtf8(LocalToWide(text)); }
// The local code page form of a text only when every character of it has one
// (and a UTF-8 text is valid UTF-8): a name or a secret must reach the device
// as typed, never with '?' in place of what did not convert. False leaves
// local empty.
inline bool WideToLocalExact(const std::u16string &text, std::string &local)
{
    local = SF_SOFT_BASE::CSFStreamConvert::ToMultiByte(text, 0);
    if (LocalToWide(local) == text)
        return true;
    local.clear();
    return false;
}
inline bool Utf8ToLocalExact(const std::string &utf8, std::string &local)
{
    const std::u16string wide = SF_SOFT_BASE::Utf8ToWide(utf8);
    if (SF_SOFT_BASE::WideToUtf8(wide) != utf8) {
        local.clear();
        return false;
    }
    return WideToLocalExact(wide, local);
}
template<size_t N> std::u16string FixedTextLocal(const char (&field)[N]) { return LocalToWide(FixedText(field)); }
// A field in the local code page: from UTF-16, or from a text already in it.
template<size_t N> void CopyFixedLocal(char (&field)[N], const std::u16string &text, size_t max = N - 1)
{
    CopyBoundedText(field, N, WideToLocal(text).c_str(), FieldCode::Local, max);
}
template<size_t N, typename T, typename = std::enable_if_t<!std::is_convertible_v<const T &, std::u16string>>>
void CopyFixedLocal(char (&field)[N], const T &local, size_t max = N - 1)
{
    CopyBoundedText(field, N, Source(local), FieldCode::Local, max);
}
