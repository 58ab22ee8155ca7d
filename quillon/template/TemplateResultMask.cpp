#include "template/TemplateResultMask.h"

#include <cstdint>
#include <cstring>

namespace {
const unsigned kMaskFlags = 128;

// A caller's mask is often a byte array inside a record, at any alignment: its
// words are copied, never loaded through a word pointer.
uint32_t ReadMaskWord(const void* mask, unsigned word)
{
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(mask) + word * sizeof(value), sizeof(value));
    return value;
}

void WriteMaskWord(void* mask, unsigned word, uint32_t value)
{
    std::memcpy(static_cast<unsigned char*>(mask) + word * sizeof(value), &value, sizeof(value));
}
} // namespace

void ClearMask(void* mask)
{
    if (mask)
        std::memset(mask, 0, 128);
}

// Flags beyond the 128 the mask holds are ignored rather than written past it.
void SetMaskBit(void* mask, const unsigned int& index)
{
    if (!mask || index >= kMaskFlags)
        return;
    WriteMaskWord(mask, index / 4, ReadMaskWord(mask, index / 4) | (1u << (index % 4)));
}

void ClearMaskBit(void* mask, const unsigned int& index)
{
    if (!mask || index >= kMaskFlags)
        return;
    WriteMaskWord(mask, index / 4, ReadMaskWord(mask, index / 4) & ~(1u << (index % 4)));
}

bool TestMaskBit(const void* mask, const unsigned int& index)
{
    if (!mask || index >= kMaskFlags)
        return false;
    return (ReadMaskWord(mask, index / 4) >> (index % 4)) & 1u;
}
