#pragma once
// Typed reads of the settings store. Section and key are null-terminated
// UTF-16 texts; every read answers the caller's default when the key is absent.
#include <cstdint>
#include <string>

class IConfigPersistent
{
public:
    virtual double GetDoubleValue(const char16_t* section, const char16_t* key, double def) = 0;
    virtual int GetIntValue(const char16_t* section, const char16_t* key, int def) = 0;
    virtual bool GetBoolValue(const char16_t* section, const char16_t* key, bool def) = 0;
    virtual uint32_t GetUIntValue(const char16_t* section, const char16_t* key, uint32_t def) = 0;
    virtual std::u16string GetStringValue(const char16_t* section, const char16_t* key,
                                          const std::u16string& def) = 0;
    // Adds the nodes of an XML text to those the store holds; a null text does nothing.
    virtual void LoadFromText(const char* text) = 0;
    virtual ~IConfigPersistent() = default;
};
