#pragma once
// Null-safe setters that put numbers and UTF-8 texts into list cells and edits.
#include "widgets/SFEditCtrl.h"
#include "widgets/SFListCtrl.h"

#include <initializer_list>

void SetListItemNumber(CSFListCtrl* list, int row, int column, int value);
void SetListItemUtf8Text(CSFListCtrl* list, int row, int column, const char* text, bool alsoTip);
void SetListItemText(CSFListCtrl* list, int row, int column, const char16_t* text);
void SetListItemTextColor(CSFListCtrl* list, int row, int column, const char16_t* text, int marked);
void SetEditNumber(CSFEditCtrl* field, int value);
// Texts longer than 64 bytes leave the field unchanged.
void SetEditUtf8Text(CSFEditCtrl* field, const char* text);
// The width a column needs to show a device version whole, as an upgrade
// lengthens it ("V0.000.0000000.00.R.0"), in the list's font; 0 for no list.
int VersionColumnWidth(CSFListCtrl* list);
// Widens the version column to VersionColumnWidth with width taken from the
// donor columns in their order, each giving at most a third of its own.
void WidenVersionColumn(CSFListCtrl* list, int* widths, int versionColumn, std::initializer_list<int> donors);
