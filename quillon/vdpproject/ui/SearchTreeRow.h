#pragma once
// The search row above the project page's device trees: a title strip, the
// search edit and the search button to its right.
#include "widgets/SFWidgetFacade.h"

struct SearchTreeRow {
    CSFPictureCtrl* title = nullptr;
    CSFEditCtrl* search = nullptr;
    CSFButton* button = nullptr;
};

// The edit reports to editSink; the panels differ in their ids and the button's style.
SearchTreeRow CreateSearchTreeRow(ISFEditCtrlEvent* editSink, void* wnd, unsigned int editId,
                                  unsigned long buttonStyle, unsigned int buttonId);

// The row across width, its edit and button from top, the edit from searchLeft.
void LayoutSearchTreeRow(const SearchTreeRow& row, int width, int top, int searchLeft);
