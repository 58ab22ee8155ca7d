// Text conversion between UTF-16 and an 8-bit code page, keeping both forms.
#pragma once

#include <string>

namespace SF_SOFT_BASE {

// The code page number of UTF-8, for the calls that take any code page.
constexpr unsigned int kCodePageUtf8 = 65001;

// Code page numbers as the program passes them: 0 stands for 936 (GBK),
// 65001 is UTF-8. Any other number n is looked up as iconv's "CPn".
class CSFStreamConvert {
public:
    CSFStreamConvert();
    CSFStreamConvert(const char *text, unsigned int codePage);
    CSFStreamConvert(const char16_t *text, unsigned int codePage);
    virtual ~CSFStreamConvert();

    CSFStreamConvert(const CSFStreamConvert &) = delete;
    CSFStreamConvert &operator=(const CSFStreamConvert &) = delete;

    // Replace both forms; return the converted one.
    const char16_t *FromMultiByte(const char *text, unsigned int codePage);
    const char *FromWideChar(const char16_t *text, unsigned int codePage);

    // Valid until the object converts again or is destroyed; a default
    // object holds two empty texts.
    const char *GetMultiByte() const { return m_multiByte; }
    const char16_t *GetWideChar() const { return m_wideChar; }

    std::string GetStdString() const;
    std::u16string GetStdWString() const;

    // Whole conversions for callers that hold standard strings. Characters
    // the target cannot hold become '?' (U+FFFD for UTF-8); invalid input
    // bytes become U+FFFD.
    static std::u16string ToWide(const std::string &text, unsigned int codePage);
    static std::string ToMultiByte(const std::u16string &text, unsigned int codePage);

private:
    void Free();

    char *m_multiByte = nullptr;
    char16_t *m_wideChar = nullptr;
};

// The one UTF-8 conversion: the program's own texts, files, settings and
// device texts are UTF-8. A null text converts to an empty one.
std::u16string Utf8ToWide(const std::string &utf8);
std::u16string Utf8ToWide(const char *utf8);
std::string WideToUtf8(const std::u16string &text);
std::string WideToUtf8(const char16_t *text);

} // namespace SF_SOFT_BASE
