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
// The SIP server kinds the program acts on; a kind is its row in the table below.
enum SIP_SERVER_KIND : int32_t
{
    SIP_SERVER_NONE = 0,
    SIP_SERVER_DOOR_STATION = 1, // "ZDO": a door station of the installation
    SIP_SERVER_PRIVATE = 2,
};
// SIP server kinds: eight rows for language 0, four rows for any other language.
const TextValueRow* GetTextValueTable(int language);
int GetTextValueTableSize(int language);
