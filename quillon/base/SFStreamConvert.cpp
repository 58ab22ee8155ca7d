/*
 * Converts text between UTF-16 and a code page. UTF-8 is coded by hand here; other code pages go
 * through iconv, with descriptors cached for each thread, and RunIconv drives the conversion while
 * its callers supply the replacement for what does not convert. The static ToWide and ToMultiByte
 * do the work on strings. A CSFStreamConvert object calls them and owns both forms of its last
 * text, so the pointers it returns end with its next conversion or its destruction.
 */
#include "base/SFStreamConvert.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <iconv.h>

namespace SF_SOFT_BASE {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

unsigned int ResolveCodePage(unsigned int codePage)
{
    // Zero stands for the local code page; LocalToWide and WideToLocal pass it.
    return codePage == 0 ? 936 : codePage;
}

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// The name states the byte order, since with plain UTF-16 iconv may write a byte order mark in
// front of the text.
const char *const kUtf16Name = "UTF-16LE";
#else
const char *const kUtf16Name = "UTF-16BE";
#endif

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Above U+FFFF a character takes two units. U+1F600 less 0x10000 is 0xF600: the upper ten bits,
// 0x3D, give D83D, and the lower ten, 0x200, give DE00.
void AppendUtf16(std::u16string &out, char32_t cp)
{
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
    } else {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
}

// UTF-8 is decoded here rather than through iconv: it is the most used code
// page, and each ill-formed part becomes exactly one U+FFFD.
std::u16string DecodeUtf8(const unsigned char *s, size_t n)
{
    std::u16string out;
    out.reserve(n);
    size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int need;
        char32_t cp;
        // lo and hi bound the next byte. The narrower first bounds for E0, ED, F0 and F4 refuse
        // overlong forms, surrogates and values past U+10FFFF, so no check of cp is needed at the
        // end.
        unsigned char lo = 0x80, hi = 0xBF;
        // C0 and C1 could only begin overlong forms of ASCII, so they fall through to the
        // replacement.
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            cp = b & 0x0F;
            if (b == 0xE0)
                lo = 0xA0;
            else if (b == 0xED)
                hi = 0x9F; // no encoded surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            cp = b & 0x07;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            if (j >= n || s[j] < lo || s[j] > hi) {
                ok = false;
                break;
            }
            // Each further byte adds six bits: E4 B8 AD runs 0x4, 0x138, 0x4E2D.
            cp = (cp << 6) | (s[j] & 0x3F);
            lo = 0x80;
            hi = 0xBF;
        }
        if (!ok) {
            // E4 B8 41 gives one U+FFFD and then A, because j stays on the byte that did not fit.
            out.push_back(kReplacement);
            i = j; // skip the well-formed start of the broken sequence
            continue;
        }
        AppendUtf16(out, cp);
        i = j;
    }
    return out;
}

// EncodeUtf8 passes no surrogate here, which the three-byte branch would encode like any other
// value. U+4E2D gives E4 B8 AD.
void AppendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string EncodeUtf8(const char16_t *s, size_t n)
{
    std::string out;
    // Three bytes is the most one unit needs; a pair needs four for its two.
    out.reserve(n * 3);
    for (size_t i = 0; i < n; ++i) {
        const char16_t c = s[i];
        if (IsHighSurrogate(c) && i + 1 < n && IsLowSurrogate(s[i + 1])) {
            // Undoes AppendUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200, that is U+1F600.
            AppendUtf8(out, 0x10000 + ((char32_t(c) - 0xD800) << 10) + (s[i + 1] - 0xDC00));
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            AppendUtf8(out, kReplacement); // a lone surrogate has no UTF-8 form
        } else {
            AppendUtf8(out, c);
        }
    }
    return out;
}

// iconv descriptors are costly to open and not shareable between threads:
// each thread keeps its own, one per code page and direction.
class IconvCache {
public:
    // Runs when the thread ends, as the cache is thread_local; entries of unknown code pages hold
    // no descriptor to close.
    ~IconvCache()
    {
        for (auto &e : m_entries)
            if (e.cd != reinterpret_cast<iconv_t>(-1))
                iconv_close(e.cd);
    }

    // Returns (iconv_t)-1 when iconv does not know the code page.
    iconv_t Get(unsigned int codePage, bool toWide)
    {
        for (auto &e : m_entries) {
            if (e.codePage == codePage && e.toWide == toWide) {
                if (e.cd != reinterpret_cast<iconv_t>(-1))
                    iconv(e.cd, nullptr, nullptr, nullptr, nullptr); // reset shift state
                return e.cd;
            }
        }
        const std::string name = "CP" + std::to_string(codePage);
        iconv_t cd = toWide ? iconv_open(kUtf16Name, name.c_str()) : iconv_open(name.c_str(), kUtf16Name);
        // A failed open is stored as well, so an unknown code page is tried with iconv once per
        // thread and direction.
        m_entries.push_back({codePage, toWide, cd});
        return cd;
    }

private:
    struct Entry {
        unsigned int codePage;
        bool toWide;
        iconv_t cd;
    };
    std::vector<Entry> m_entries;
};

iconv_t CachedIconv(unsigned int codePage, bool toWide)
{
    thread_local IconvCache cache;
    return cache.Get(codePage, toWide);
}

// Runs iconv over the whole input. On a sequence it cannot convert it calls
// skip(in, left, out) which consumes some input and appends a replacement.
template <typename Skip>
bool RunIconv(iconv_t cd, const char *in, size_t inLeft, std::string &out, Skip skip)
{
    // A first guess at the size, not a bound: on E2BIG the buffer grows and the conversion goes
    // on.
    out.resize(inLeft * 2 + 16);
    size_t used = 0;
    char *inPtr = const_cast<char *>(in);
    while (inLeft > 0) {
        char *outPtr = &out[used];
        size_t outLeft = out.size() - used;
        // iconv moves inPtr and inLeft past what it converted, even when it stops with an error,
        // so each round goes on from there.
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        used = out.size() - outLeft;
        if (rc != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2 + 16);
        } else if (errno == EILSEQ || errno == EINVAL) {
            // The unused tail is cut off first, so that skip appends right after the converted
            // text. skip must consume at least one byte, or the loop would stop at the same place
            // forever.
            out.resize(used);
            skip(inPtr, inLeft, out);
            used = out.size();
            out.resize(used + inLeft * 2 + 16);
        } else {
            // Any other error gives up; both callers then return an empty text.
            return false;
        }
    }
    out.resize(used);
    return true;
}

} // namespace

std::u16string CSFStreamConvert::ToWide(const std::string &text, unsigned int codePage)
{
    codePage = ResolveCodePage(codePage);
    if (text.empty())
        return {};
    if (codePage == kCodePageUtf8)
        return DecodeUtf8(reinterpret_cast<const unsigned char *>(text.data()), text.size());

    iconv_t cd = CachedIconv(codePage, true);
    // An unknown code page gives an empty text, the same result as empty input.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string bytes;
    // A lead byte of 936 at the very end, such as 81, stops iconv with EINVAL and comes out as one
    // U+FFFD.
    const bool ok = RunIconv(cd, text.data(), text.size(), bytes, [](char *&in, size_t &left, std::string &out) {
        // An invalid or cut-off byte becomes U+FFFD; the next byte starts afresh.
        const char16_t r = kReplacement;
        out.append(reinterpret_cast<const char *>(&r), sizeof r);
        ++in;
        --left;
    });
    if (!ok)
        return {};
    std::u16string result(bytes.size() / 2, u'\0');
    std::memcpy(&result[0], bytes.data(), result.size() * 2);
    return result;
}

std::string CSFStreamConvert::ToMultiByte(const std::u16string &text, unsigned int codePage)
{
    codePage = ResolveCodePage(codePage);
    if (text.empty())
        return {};
    if (codePage == kCodePageUtf8)
        return EncodeUtf8(text.data(), text.size());

    iconv_t cd = CachedIconv(codePage, false);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::string result;
    const bool ok = RunIconv(cd, reinterpret_cast<const char *>(text.data()), text.size() * 2, result,
                             [](char *&in, size_t &left, std::string &out) {
                                 // A character the code page lacks becomes '?', a pair counted once.
                                 size_t units = 1;
                                 if (left >= 4) {
                                     char16_t a, b;
                                     std::memcpy(&a, in, 2);
                                     std::memcpy(&b, in + 2, 2);
                                     if (IsHighSurrogate(a) && IsLowSurrogate(b))
                                         units = 2;
                                 }
                                 // U+1F600 has no form in 936: its four bytes are skipped together
                                 // and one ? comes out. WideToLocalExact relies on this
                                 // replacement, as the text then differs when converted back.
                                 const size_t bytes = left < units * 2 ? left : units * 2;
                                 in += bytes;
                                 left -= bytes;
                                 out.push_back('?');
                             });
    return ok ? result : std::string();
}

// Two empty texts, so that a caller may read either form before a conversion.
CSFStreamConvert::CSFStreamConvert()
{
    m_multiByte = new char[1]{0};
    m_wideChar = new char16_t[1]{0};
}

CSFStreamConvert::CSFStreamConvert(const char *text, unsigned int codePage)
{
    FromMultiByte(text, codePage);
}

CSFStreamConvert::CSFStreamConvert(const char16_t *text, unsigned int codePage)
{
    FromWideChar(text, codePage);
}

CSFStreamConvert::~CSFStreamConvert()
{
    Free();
}

void CSFStreamConvert::Free()
{
    delete[] m_multiByte;
    delete[] m_wideChar;
    // A second Free then deletes null pointers, which does nothing.
    m_multiByte = nullptr;
    m_wideChar = nullptr;
}

const char16_t *CSFStreamConvert::FromMultiByte(const char *text, unsigned int codePage)
{
    Free();
    // A null text is taken as empty rather than crashing the caller.
    const std::string input = text ? std::string(text) : std::string();
    const std::u16string wide = ToWide(input, codePage);

    m_multiByte = new char[input.size() + 1];
    std::memcpy(m_multiByte, input.c_str(), input.size() + 1);
    m_wideChar = new char16_t[wide.size() + 1];
    std::memcpy(m_wideChar, wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
    return m_wideChar;
}

const char *CSFStreamConvert::FromWideChar(const char16_t *text, unsigned int codePage)
{
    Free();
    const std::u16string input = text ? std::u16string(text) : std::u16string();
    const std::string narrow = ToMultiByte(input, codePage);

    m_wideChar = new char16_t[input.size() + 1];
    std::memcpy(m_wideChar, input.c_str(), (input.size() + 1) * sizeof(char16_t));
    m_multiByte = new char[narrow.size() + 1];
    std::memcpy(m_multiByte, narrow.c_str(), narrow.size() + 1);
    return m_multiByte;
}

std::string CSFStreamConvert::GetStdString() const
{
    // The copy lasts beyond the object's buffers; after Free the text is empty.
    return m_multiByte ? std::string(m_multiByte) : std::string();
}

std::u16string CSFStreamConvert::GetStdWString() const
{
    return m_wideChar ? std::u16string(m_wideChar) : std::u16string();
}

std::u16string Utf8ToWide(const std::string &utf8) { return CSFStreamConvert::ToWide(utf8, kCodePageUtf8); }

// Reads up to the first zero, while the string form converts zeros inside the text too.
std::u16string Utf8ToWide(const char *utf8) { return utf8 ? Utf8ToWide(std::string(utf8)) : std::u16string(); }

std::string WideToUtf8(const std::u16string &text) { return CSFStreamConvert::ToMultiByte(text, kCodePageUtf8); }

std::string WideToUtf8(const char16_t *text) { return text ? WideToUtf8(std::u16string(text)) : std::string(); }

} // namespace SF_SOFT_BASE
