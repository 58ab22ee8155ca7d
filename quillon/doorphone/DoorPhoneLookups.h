#pragma once
// Door-phone lookups: the number separator and the SIP server kinds.
#include <cstdint>

// '-' for language 1, '#' otherwise.
char GetNumberSeparator(int language);
inline char GetRoomSeparator(int language) { return GetNumberSeparator(language); }

struct TextValueRow
{
    const char16_t* text;
    int32_t value;
};
// SIP server kinds: eight rows for language 0, four rows for any other language.
const TextValueRow* GetTextValueTable(int language);
int GetTextValueTableSize(int language);
