#pragma once
// The address range of a search of other network segments as both search
// settings dialogs read, check and keep it.
#include "widgets/SFWidgetFacade.h"

struct SearchRangeFields {
    DWORD start = 0;
    DWORD end = 0;
    char startText[32] = {0};
    char endText[32] = {0};
};

SearchRangeFields ReadSearchRange(CSFIPAddressCtrl* startField, CSFIPAddressCtrl* endField);

// The error text key for a range that is not searched (ends out of order, or
// more than 1000 addresses), else nullptr. Any four octets may be its ends.
const char16_t* SearchRangeError(const SearchRangeFields& range);

// Keeps the search kinds in the settings, and the range with other segments.
void StoreSearchKinds(bool current, bool other, const SearchRangeFields& range);
