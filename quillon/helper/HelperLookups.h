#pragma once
// Small lookups of the helper module: template result masks, door-phone number
// separator and SIP server kinds, batch login result codes, JSON key search.
#include <json/value.h>

#include <cstdint>
#include <list>
#include <string>

// Template result mask: 128 bytes seen as 32 words; flag i is bit i % 4 of word i / 4.
void ClearMask(void* mask);
void SetMaskBit(void* mask, const unsigned int& index);
void ClearMaskBit(void* mask, const unsigned int& index);
bool TestMaskBit(const void* mask, const unsigned int& index);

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

// A failed batch login's error number as the row's result code.
int LoginErrorToResultCode(int error);

// Depth-first search for a member named key; path receives the key first and
// the outermost member last ("name[i]" for array elements); kind is 2 for a
// boolean, 1 for an integer, 0 otherwise.
bool FindJsonKeyPath(const std::string& key, const std::string& nodeName, const Json::Value& node,
                     std::list<std::string>& path, int& kind);
