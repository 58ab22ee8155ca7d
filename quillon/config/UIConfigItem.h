#pragma once
// One registered setting: a section and key of the settings file bound to one
// field of the interface settings record, with its default and limits.
#include <cstdint>
#include <string>

namespace tinyxml2 { class XMLElement; }
class IConfigPersistent;

class CUIConfigItem
{
public:
    enum Kind { KindBool, KindInt, KindDouble, KindString };

    static CUIConfigItem MakeBool(const char16_t* section, const std::u16string& key, bool* target, bool def);
    static CUIConfigItem MakeInt(const char16_t* section, const std::u16string& key, int* target, int def,
                                 uint32_t scale, uint32_t minimum, uint32_t maximum);
    // An integer whose value is used only within [lowest, highest]; any other
    // value in the file (or none) reads as the default. Written as MakeInt's
    // with the given limits.
    static CUIConfigItem MakeBoundedInt(const char16_t* section, const std::u16string& key, int* target, int def,
                                        int lowest, int highest);
    static CUIConfigItem MakeDouble(const char16_t* section, const std::u16string& key, double* target,
                                    double def);
    static CUIConfigItem MakeString(const char16_t* section, const std::u16string& key,
                                    std::u16string* target, const std::u16string& def);

    // Sets the target field from the store (the default when the key is absent).
    void ReadFrom(IConfigPersistent* store) const;
    // Appends the item's key element, with its value and limits, to a section element.
    void WriteTo(tinyxml2::XMLElement* section) const;

    Kind GetKind() const { return m_kind; }
    const char16_t* GetSection() const { return m_section; }
    const std::u16string& GetKey() const { return m_key; }

private:
    CUIConfigItem(const char16_t* section, const std::u16string& key, Kind kind)
        : m_section(section), m_key(key), m_kind(kind)
    {
    }
    void SetLimits(uint32_t scale, uint32_t minimum, uint32_t maximum);

    const char16_t* m_section = nullptr;
    std::u16string m_key;
    Kind m_kind = KindInt;
    bool* m_bool = nullptr;
    int* m_int = nullptr;
    double* m_double = nullptr;
    std::u16string* m_string = nullptr;
    bool m_defBool = false;
    int m_defInt = 0;
    double m_defDouble = 0.0;
    std::u16string m_defString;
    uint32_t m_scale = 0;
    uint32_t m_min = 0;
    uint32_t m_max = 0;
    bool m_bounded = false;
    long long m_lowest = 0;
    long long m_highest = 0;
};
