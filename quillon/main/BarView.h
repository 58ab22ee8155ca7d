#pragma once
// The two bars above the pages (the title bar and the page navigation bar)
// make and let go of their view alike.
#include "widgets/SFWidgetFacade.h"

constexpr int kBarColour = 0xA26912; // #1269A2

// The bar's view across the window, `height` high, in the bar colour; null when
// none could be made.
CSFView* CreateBarView(ISFViewEvent* events, const char16_t* name, int height, void* parent, unsigned int id);

// The facade is the widget: deleting it deletes the view. `view` is cleared
// first, since the view's going reaches the bar again.
void DeleteBarView(CSFView*& view);
