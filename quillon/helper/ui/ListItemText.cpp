#include "helper/ui/ListItemText.h"

#include "base/SFStreamConvert.h"
#include "helper/TextConvert.h"

#include <cstring>

using SF_SOFT_BASE::CSFStreamConvert;

void SetListItemNumber(CSFListCtrl* list, int row, int column, int value)
{
    if (!list)
        return;
    char16_t buffer[64] = {0};
    IntToText(value, buffer);
    list->SetItemText(row, column, buffer);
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
    for (; s[n] != 0 && n + 1 < sizeof plain / sizeof plain[0] && static_cast<unsigned char>(s[n]) < 0x80; ++n)
        plain[n] = static_cast<char16_t>(s[n]);
    if (s[n] == 0) {
        plain[n] = 0;
        list->SetItemText(row, column, plain);
        if (alsoTip)
            list->SetToolTipText(row, column, plain);
        return;
    }
    CSFStreamConvert wide(s, 65001);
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
    if (!field || !text || std::strlen(text) > 64)
        return;
    CSFStreamConvert wide(text, 65001);
    field->SetWindowTextW(wide.GetWideChar());
}
