// Fixed char fields in the local code page (936) that the program holds as
// UTF-8: the conversions over the ones in SFFixedText.h.
#pragma once

#include <cstddef>
#include <string>

#include "base/SFFixedText.h"

template<size_t N> void CopyFixedLocalFromUtf8(char (&field)[N], const std::string &utf8, size_t max = N - 1)
{
    CopyFixedLocal(field, SF_SOFT_BASE::Utf8ToWide(utf8), max);
}
template<size_t N> std::string FixedTextLocalAsUtf8(const char (&field)[N])
{
    return LocalToUtf8(FixedText(field));
}
