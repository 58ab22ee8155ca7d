/*
 * Puts numbers and texts into list cells and edits, and works out how wide a version column must
 * be. The setters do nothing without a control. UTF-8 cell texts take a short way when plain and
 * the converter otherwise, with the same result for the cell.
 */
#include "helper/ui/ListItemText.h"

#include "base/SFStreamConvert.h"
#include "helper/TextConvert.h"
#include "widgets/SFQTControlHelper.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <cstring>

using SF_SOFT_BASE::CSFStreamConvert;

void SetListItemNumber(CSFListCtrl* list, int row, int column, int value)
{
    if (list)
        list->SetItemText(row, column, SFNumberText(value));
}

void SetListItemUtf8Text(CSFListCtrl* list, int row, int column, const char* text, bool alsoTip)
{
    if (!list)
        return;
    // Most cell texts (addresses, models, versions) are short and plain: each
    // byte is its character, widened here without the converter's copies.
    const char* s = text ? text : "";
    char16_t plain[128];
    size_t n = 0;
    // One place is kept for the terminator, so 127 plain characters still fit. A longer text, or
    // one with a byte from 0x80 up, stops the loop before its end and is converted whole below.
    for (; s[n] != 0 && n + 1 < sizeof plain / sizeof plain[0] && static_cast<unsigned char>(s[n]) < 0x80; ++n)
        plain[n] = static_cast<char16_t>(s[n]);
    if (s[n] == 0) {
        plain[n] = 0;
        list->SetItemText(row, column, plain);
        if (alsoTip)
            list->SetToolTipText(row, column, plain);
        return;
    }
    CSFStreamConvert wide(s, SF_SOFT_BASE::kCodePageUtf8);
    list->SetItemText(row, column, wide.GetWideChar());
    if (alsoTip)
        list->SetToolTipText(row, column, wide.GetWideChar());
}

void SetListItemText(CSFListCtrl* list, int row, int column, const char16_t* text)
{
    if (list)
        list->SetItemText(row, column, text);
}

void SetListItemTextColor(CSFListCtrl* list, int row, int column, const char16_t* text, int marked)
{
    if (list)
        list->SetItemTextColor(row, column, text, marked);
}

void SetEditNumber(CSFEditCtrl* field, int value)
{
    if (!field)
        return;
    char16_t buffer[64] = {0};
    IntToText(value, buffer);
    field->SetWindowTextW(buffer);
}

void SetEditUtf8Text(CSFEditCtrl* field, const char* text)
{
    // The limit counts bytes, not characters: 22 characters of three bytes each make 66 and are
    // refused.
    if (!field || !text || std::strlen(text) > 64)
        return;
    CSFStreamConvert wide(text, SF_SOFT_BASE::kCodePageUtf8);
    field->SetWindowTextW(wide.GetWideChar());
}

int VersionColumnWidth(CSFListCtrl* list)
{
    // A null list, or one that is no widget, ends here with 0, and WidenVersionColumn then moves
    // nothing.
    auto* table = dynamic_cast<QWidget*>(list);
    if (!table)
        return 0;
    table->ensurePolished(); // the style sheet's font
    return QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("V0.000.0000000.00.R.0")) + 24;
}

void WidenVersionColumn(CSFListCtrl* list, int* widths, int versionColumn, std::initializer_list<int> donors)
{
    const int needed = VersionColumnWidth(list);
    for (int donor : donors) {
        // What is still missing is worked out anew for each donor. With 150 needed, a version
        // column of 100 and donors of 90 and 120, the first gives 30 and the second the last 20;
        // the sum of the widths stays the same.
        const int taken = std::min(std::max(0, needed - widths[versionColumn]), widths[donor] / 3);
        widths[versionColumn] += taken;
        widths[donor] -= taken;
    }
}
