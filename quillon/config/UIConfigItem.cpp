#include "config/UIConfigItem.h"

#include "base/SFStreamConvert.h"
#include "config/IConfigPersistent.h"

#include <tinyxml2.h>

#include <climits>

using SF_SOFT_BASE::CSFStreamConvert;

namespace {

// A decimal number with an optional sign and trailing blanks, as the store
// reads numbers; LLONG_MIN for anything else.
long long ParseDecimal(const std::u16string& text)
{
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    at = negative || (!text.empty() && text[0] == u'+') ? 1 : 0;
    const size_t digits = at;
    long long value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        if (value > 100000000000LL)
            return LLONG_MIN;
        value = value * 10 + (text[at] - u'0');
    }
    if (at == digits)
        return LLONG_MIN;
    for (; at < text.size(); ++at)
        if (text[at] != u' ' && text[at] != u'\t')
            return LLONG_MIN;
    return negative ? -value : value;
}

} // namespace

CUIConfigItem CUIConfigItem::MakeBool(const char16_t* section, const std::u16string& key, bool* target,
                                      bool def)
{
    CUIConfigItem item(section, key, KindBool);
    item.m_bool = target;
    item.m_defBool = def;
    item.SetLimits(1, 0, 1);
    return item;
}

CUIConfigItem CUIConfigItem::MakeInt(const char16_t* section, const std::u16string& key, int* target,
                                     int def, uint32_t scale, uint32_t minimum, uint32_t maximum)
{
    CUIConfigItem item(section, key, KindInt);
    item.m_int = target;
    item.m_defInt = def;
    item.SetLimits(scale, minimum, maximum);
    return item;
}

CUIConfigItem CUIConfigItem::MakeBoundedInt(const char16_t* section, const std::u16string& key, int* target, int def,
                                            int lowest, int highest)
{
    CUIConfigItem item = MakeInt(section, key, target, def, 0, 0, 0);
    item.m_bounded = true;
    item.m_lowest = lowest;
    item.m_highest = highest;
    return item;
}

CUIConfigItem CUIConfigItem::MakeDouble(const char16_t* section, const std::u16string& key,
                                        double* target, double def)
{
    CUIConfigItem item(section, key, KindDouble);
    item.m_double = target;
    item.m_defDouble = def;
    return item;
}

CUIConfigItem CUIConfigItem::MakeString(const char16_t* section, const std::u16string& key,
                                        std::u16string* target, const std::u16string& def)
{
    CUIConfigItem item(section, key, KindString);
    item.m_string = target;
    item.m_defString = def;
    return item;
}

void CUIConfigItem::SetLimits(uint32_t scale, uint32_t minimum, uint32_t maximum)
{
    m_scale = scale;
    m_min = minimum;
    m_max = maximum;
}

void CUIConfigItem::ReadFrom(IConfigPersistent* store) const
{
    if (!store)
        return;
    const char16_t* key = m_key.c_str();
    switch (m_kind) {
    case KindBool:
        *m_bool = store->GetBoolValue(m_section, key, m_defBool);
        break;
    case KindInt: {
        if (m_bounded) {
            // Read whole: a narrowing read would let 4294967300 pass as 4.
            const long long v = ParseDecimal(store->GetStringValue(m_section, key, std::u16string()));
            *m_int = v >= m_lowest && v <= m_highest ? static_cast<int>(v) : m_defInt;
            break;
        }
        uint32_t v = store->GetUIntValue(m_section, key, static_cast<uint32_t>(m_defInt));
        if (m_scale != 0 && m_min < m_max) {
            uint32_t lo = m_min * m_scale;
            uint32_t hi = m_max * m_scale;
            if (v > hi)
                v = hi;
            else if (v <= lo)
                v = lo;
        }
        *m_int = static_cast<int>(v);
        break;
    }
    case KindDouble:
        *m_double = store->GetDoubleValue(m_section, key, m_defDouble);
        break;
    case KindString: {
        std::u16string v = store->GetStringValue(m_section, key, m_defString);
        *m_string = (v.empty() && !m_defString.empty()) ? m_defString : v;
        break;
    }
    }
}

void CUIConfigItem::WriteTo(tinyxml2::XMLElement* section) const
{
    if (!section)
        return;
    CSFStreamConvert keyName(m_key.c_str(), 0);
    tinyxml2::XMLElement* el = section->InsertNewChildElement(keyName.GetMultiByte());
    switch (m_kind) {
    case KindBool:
        el->SetAttribute("value", *m_bool ? 1 : 0);
        el->SetAttribute("Default", m_defBool ? 1 : 0);
        el->SetAttribute("Min", 0);
        el->SetAttribute("Max", 1);
        break;
    case KindInt:
        el->SetAttribute("value", *m_int);
        el->SetAttribute("Default", m_defInt);
        el->SetAttribute("Min", m_min);
        el->SetAttribute("Max", m_max);
        el->SetAttribute("Scale", m_scale);
        break;
    case KindDouble:
        el->SetAttribute("value", *m_double);
        el->SetAttribute("Default", m_defDouble);
        break;
    case KindString: {
        CSFStreamConvert value(m_string->c_str(), SF_SOFT_BASE::kCodePageUtf8);
        // The default goes out as UTF-8 too, so the file stays one valid encoding.
        CSFStreamConvert def(m_defString.c_str(), SF_SOFT_BASE::kCodePageUtf8);
        el->SetAttribute("value", value.GetMultiByte());
        el->SetAttribute("Default", def.GetMultiByte());
        break;
    }
    }
}
