#pragma once
// What the files of the configuration window's logic share: text conversions
// and the device-list key of the trees. Only those files include it.
#include "base/SFStreamConvert.h"
#include "helper/LangText.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdint>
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

} // namespace devconfigwindow
