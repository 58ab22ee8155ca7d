#pragma once
// What the files of the configuration window's logic share: text conversions
// and the device-list key of the trees. Only those files include it.
#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigTabCore.h"
#include "helper/LangText.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace devconfigwindow {

// A device-list index as a table key: even, so never the tables' free mark.
inline uint64_t IndexKey(int index) { return static_cast<uint64_t>(static_cast<uint32_t>(index)) << 1; }

inline std::u16string Tr(const char16_t* key)
{
    return GetLangTextString(key);
}

inline std::u16string Decimal(int value) { return SF_SOFT_BASE::Utf8ToWide(std::to_string(value)); }

// The number formed by the leading decimal digits (0 when there are none).
inline int LeadingNumber(const std::u16string& text, size_t maxChars = std::u16string::npos)
{
    long long value = 0;
    for (size_t i = 0; i < text.size() && i < maxChars; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            break;
        value = value * 10 + (text[i] - u'0');
        if (value > 0x7fffffff)
            return 0x7fffffff;
    }
    return static_cast<int>(value);
}

inline std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

inline int PositionIn(const std::vector<int>& keys, int key)
{
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? -1 : static_cast<int>(it - keys.begin());
}

// The characters of a typed text that the local code page (936) has no code
// for, each once and in their order; empty when a device can keep the whole
// text. The conversion would turn them into '?' without a word.
inline std::u16string MissingFromLocalCodePage(const std::u16string& text)
{
    if (LocalToWide(WideToLocal(text)) == text)
        return {};
    std::u16string missing;
    for (size_t i = 0; i < text.size();) {
        const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] <= 0xDFFF;
        const std::u16string one = text.substr(i, pair ? 2 : 1);
        if (LocalToWide(WideToLocal(one)) != one && missing.find(one) == std::u16string::npos)
            missing += one;
        i += one.size();
    }
    return missing;
}

// Refuses a typed text the device keeps in the local code page when that page
// lacks some of its characters: the message names the field (and the
// characters, but never those of a secret). True when refused.
inline bool RefuseNonLocalText(IDevConfigTabCore& core, const char16_t* fieldKey, const std::u16string& text,
                               bool secret = false)
{
    const std::u16string missing = MissingFromLocalCodePage(text);
    if (missing.empty())
        return false;
    std::u16string message = Tr(secret ? u"%1 holds characters that the device cannot store."
                                       : u"%1 holds characters that the device cannot store: %2");
    const std::u16string values[] = {Tr(fieldKey), missing};
    const char16_t* marks[] = {u"%1", u"%2"};
    for (int i = 0; i < 2; ++i) {
        const size_t at = message.find(marks[i]);
        if (at != std::u16string::npos)
            message.replace(at, 2, values[i]);
    }
    core.MessageText(message, u"Attention");
    return true;
}

// The text of a device field in the local code page, its bytes kept beside it.
template <size_t N>
std::u16string TakeLocalText(SentText& sent, const char (&field)[N])
{
    sent.bytes = FixedText(field);
    sent.shown = LocalToWide(sent.bytes);
    return sent.shown;
}

// A field left as the device sent it goes back as its bytes; a typed one in
// the local code page.
template <size_t N>
void PutLocalText(char (&field)[N], const SentText& sent, const std::u16string& text, size_t max = N - 1)
{
    if (text == sent.shown && sent.bytes.size() <= max) {
        std::memset(field, 0, N);
        std::memcpy(field, sent.bytes.data(), sent.bytes.size());
        return;
    }
    CopyFixedLocal(field, text, max);
}

// Refuses only a typed text: one left as the device sent it goes back as its bytes.
inline bool RefuseTypedNonLocalText(IDevConfigTabCore& core, const char16_t* fieldKey, const SentText& sent,
                                    const std::u16string& text, bool secret = false)
{
    return text != sent.shown && RefuseNonLocalText(core, fieldKey, text, secret);
}

} // namespace devconfigwindow
