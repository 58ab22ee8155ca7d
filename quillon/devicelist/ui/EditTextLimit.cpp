#include "devicelist/ui/EditTextLimit.h"
#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"
#include "helper/TextConvert.h"

void LimitEditUtf8(CSFEditCtrl* field, const char16_t* text, size_t maxBytes)
{
    if (!field || !text)
        return;
    std::string utf8 = SF_SOFT_BASE::WideToUtf8(text);
    if (utf8.size() <= maxBytes)
        return;
    // Never half a character, and no whole one more than must go.
    field->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(CutUtf8(utf8, maxBytes)).c_str());
}
