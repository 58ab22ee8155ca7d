#include "othertool/ToolVersion.h"

bool CToolVersion::Parse(const std::u16string& text, CToolVersion* version)
{
    if (text.size() < 8 || (text[0] != u'T' && text[0] != u'R'))
        return false;
    CToolVersion parsed;
    parsed.m_letter = text[0] == u'R' ? Letter::Release : Letter::Test;
    size_t part = 0;
    size_t digits = 0;
    uint64_t value = 0;
    for (size_t i = 1; i <= text.size(); ++i) {
        const char16_t c = i < text.size() ? text[i] : u'.';
        if (c >= u'0' && c <= u'9') {
            // Nine digits always fit the 32-bit part.
            if (++digits > 9)
                return false;
            value = value * 10 + static_cast<uint64_t>(c - u'0');
            continue;
        }
        if (c != u'.' || digits == 0 || part >= 4)
            return false;
        parsed.m_numbers[part++] = static_cast<uint32_t>(value);
        value = 0;
        digits = 0;
    }
    if (part != 4)
        return false;
    if (version)
        *version = parsed;
    return true;
}

int CToolVersion::Compare(const CToolVersion& other) const
{
    if (m_letter != other.m_letter)
        return m_letter < other.m_letter ? -1 : 1;
    for (size_t i = 0; i < m_numbers.size(); ++i) {
        if (m_numbers[i] != other.m_numbers[i])
            return m_numbers[i] < other.m_numbers[i] ? -1 : 1;
    }
    return 0;
}
