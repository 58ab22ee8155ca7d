#pragma once
// Null-safe setters that put numbers and UTF-8 texts into list cells and edits.
#include "widgets/SFEditCtrl.h"
#include "widgets/SFListCtrl.h"

void SetListItemNumber(CSFListCtrl* list, int row, int column, int value);
void SetListItemUtf8Text(CSFListCtrl* list, int row, int column, const char* text, bool alsoTip);
void SetListItemText(CSFListCtrl* list, int row, int column, const char16_t* text);
void SetListItemTextColor(CSFListCtrl* list, int row, int column, const char16_t* text, int marked);
void SetEditNumber(CSFEditCtrl* field, int value);
// Texts longer than 64 bytes leave the field unchanged.
void SetEditUtf8Text(CSFEditCtrl* field, const char* text);
