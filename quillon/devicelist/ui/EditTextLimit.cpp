#include "devicelist/ui/EditTextLimit.h"
#include "base/SFStreamConvert.h"
#include "helper/TextConvert.h"

void LimitEditUtf8(CSFEditCtrl* field, const char16_t* text, size_t maxBytes)
{
    if (!field || !text)
        return;
    std::string utf8 = SF_SOFT_BASE::WideToUtf8(text);
    if (utf8.size() <= maxBytes)
        return;
    utf8.resize(maxBytes);
    // Never leave half a character behind.
    while (!utf8.empty() && (static_cast<unsigned char>(utf8.back()) & 0xC0) == 0x80)
        utf8.pop_back();
    if (!utf8.empty() && (static_cast<unsigned char>(utf8.back()) & 0x80))
        utf8.pop_back();
    field->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(utf8).c_str());
}
