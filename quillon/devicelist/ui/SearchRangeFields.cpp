#include "devicelist/ui/SearchRangeFields.h"

#include "base/SFStreamConvert.h"
#include "config/UIConfigStore.h"

#include <cstdint>
#include <cstdio>

SearchRangeFields ReadSearchRange(CSFIPAddressCtrl* startField, CSFIPAddressCtrl* endField)
{
    SearchRangeFields range;
    startField->GetAddress(range.start);
    endField->GetAddress(range.end);
    BYTE s[4] = {0, 0, 0, 0}, e[4] = {0, 0, 0, 0};
    startField->GetAddress(s[0], s[1], s[2], s[3]);
    endField->GetAddress(e[0], e[1], e[2], e[3]);
    std::snprintf(range.startText, sizeof(range.startText), "%d.%d.%d.%d", s[0], s[1], s[2], s[3]);
    std::snprintf(range.endText, sizeof(range.endText), "%d.%d.%d.%d", e[0], e[1], e[2], e[3]);
    return range;
}

const char16_t* SearchRangeError(const SearchRangeFields& range)
{
    const DWORD start = range.start, end = range.end;
    if (end < start)
        return u"IP Range is not valid!";
    if (static_cast<uint64_t>(end) - start + 1 > 1000)
        return u"IP Range is too large!";
    return nullptr;
}

void StoreSearchKinds(bool current, bool other, const SearchRangeFields& range)
{
    CUIConfigStore::Instance().Update([&](UIConfigValues& v) {
        if (other) {
            v.UnicastAddS = SF_SOFT_BASE::Utf8ToWide(range.startText);
            v.UnicastAddE = SF_SOFT_BASE::Utf8ToWide(range.endText);
        }
        v.Boadcast = current;
        v.Unicast = other;
    });
}
