#pragma once
// Cell values into fixed record fields, shared by the workbook sessions.
#include "devicerecord/DeviceInfo.h"
#include "spreadsheet/Spreadsheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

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

// A cell's name as a spreadsheet program shows it ("E5").
inline std::string CellName(int row, int column) { return spreadsheet::ColumnName(column) + std::to_string(row); }

// A cell as the text the user typed. A number stands for the digits typed
// only when it is whole and of at most 15 digits, which an office suite keeps
// exactly; any other number (1.5, 1e+20) may no longer be what was typed and
// gives false with an empty text.
inline bool TypedText(const spreadsheet::CellValue& v, std::string& text)
{
    if (v.type != spreadsheet::CellType::Number) {
        text = v.ToString();
        return true;
    }
    if (v.number == std::floor(v.number) && std::fabs(v.number) < 1e15) {
        text = v.number == 0 ? std::string("0") : v.ToString();
        return true;
    }
    text.clear();
    return false;
}

// Gives the listed columns of a sheet the text style, so that what a user
// types there stays as typed ("0012" is no number 12); returns the style, -1
// when the workbook has no style sheet.
inline int TextColumns(spreadsheet::Workbook& book, spreadsheet::Worksheet& sheet, std::vector<int> columns)
{
    const int style = book.TextStyle();
    if (style < 0)
        return style;
    std::sort(columns.begin(), columns.end());
    for (size_t i = 0; i < columns.size();) {
        size_t j = i;
        while (j + 1 < columns.size() && columns[j + 1] <= columns[j] + 1)
            ++j;
        sheet.SetColumnStyle(columns[i], columns[j], style);
        i = j + 1;
    }
    return style;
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
