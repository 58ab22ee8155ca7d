#pragma once
// Cell values into fixed record fields, shared by the workbook sessions.
#include "devicelist/DeviceInfo.h"
#include "spreadsheet/Spreadsheet.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace excel_text {

// Cuts a UTF-8 text to at most limit bytes without splitting a character.
inline std::string CutUtf8(const std::string& text, size_t limit)
{
    if (text.size() <= limit)
        return text;
    size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return text.substr(0, n);
}

template <size_t N>
void PutText(char (&field)[N], const std::string& text, size_t limit = N - 1)
{
    CopyFixedText(field, CutUtf8(text, std::min(limit, N - 1)));
}
template <size_t N>
void PutText(LazyFixedText<N>& field, const std::string& text, size_t limit = N - 1)
{
    CopyFixedText(field, CutUtf8(text, std::min(limit, N - 1)));
}

// A cell as an integer: numbers within range, booleans 0/1, texts by their
// leading digits; anything else 0.
inline int CellInt(const spreadsheet::CellValue& v)
{
    if (v.type == spreadsheet::CellType::Number)
        return (v.number >= -2147483648.0 && v.number <= 2147483647.0) ? static_cast<int>(v.number) : 0;
    if (v.type == spreadsheet::CellType::Bool)
        return v.boolean ? 1 : 0;
    return std::atoi(v.text.c_str());
}

// A cell as a truth value: a number unless 0, a text unless empty, "0" or
// "false" in any case.
inline bool CellFlag(const spreadsheet::CellValue& v)
{
    switch (v.type) {
    case spreadsheet::CellType::Bool:
        return v.boolean;
    case spreadsheet::CellType::Number:
        return v.number != 0;
    case spreadsheet::CellType::Text: {
        std::string lower = LowerAscii(v.text);
        return !(lower.empty() || lower == "0" || lower == "false");
    }
    default:
        return false;
    }
}

} // namespace excel_text
