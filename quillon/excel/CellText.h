#pragma once
// Cell values into fixed record fields, shared by the workbook sessions.
#include "base/SFFixedText.h"
#include "devicerecord/DeviceInfo.h"
#include "spreadsheet/Spreadsheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace excel_text {

template <size_t N>
void PutText(char (&field)[N], const std::string& text, size_t limit = N - 1)
{
    CopyFixedUtf8(field, text, limit);
}
template <size_t N>
void PutText(LazyFixedText<N>& field, const std::string& text, size_t limit = N - 1)
{
    CopyFixedUtf8(field, CutUtf8(text, std::min(limit, N - 1)));
}

// Whether a text holds a control character (C0, DEL or C1; a NUL too).
inline bool HoldsControlCharacter(const std::string& utf8)
{
    for (size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0)
            return true;
    }
    return false;
}

// A credential or name cell in the device's code page, as typed or not at
// all: false (local empty) when the code page cannot hold it or it holds a
// control character, which no password dialog takes and at which a device
// record's copy would stop.
inline bool LocalCellText(const std::string& utf8, std::string& local)
{
    if (HoldsControlCharacter(utf8)) {
        local.clear();
        return false;
    }
    return Utf8ToLocalExact(utf8, local);
}

// An empty cell, or one holding an empty text (other tools and formulas such
// as =IF(...,"",...) write them), which reads as an empty cell.
inline bool BlankCell(const spreadsheet::CellValue& v)
{
    return v.type == spreadsheet::CellType::Empty || (v.type == spreadsheet::CellType::Text && v.text.empty());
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

// A port typed as text: digits only, from 1 to 65535.
inline bool PortText(const std::string& t, int& port)
{
    if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos)
        return false;
    port = std::atoi(t.c_str());
    return port >= 1 && port <= 65535;
}

// A port cell: a whole number from 1 to 65535 that is no date, or such digits
// as text; false for anything else (an empty cell too).
inline bool CellPort(const spreadsheet::CellValue& v, bool date, int& port)
{
    if (v.type == spreadsheet::CellType::Text)
        return PortText(v.text, port);
    if (v.type != spreadsheet::CellType::Number || date || v.number != std::floor(v.number) || v.number < 1 ||
        v.number > 65535)
        return false;
    port = static_cast<int>(v.number);
    return true;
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
