/*
 * Builds a bar's view in two steps, first the widget and then its place as a visible child, so a
 * failed first step returns before anything is placed or coloured.
 */
#include "main/BarView.h"

#include "widgets/SFWindowStyles.h"

CSFView* CreateBarView(ISFViewEvent* events, const char16_t* name, int height, void* parent, unsigned int id)
{
    CSFView* view = CreateSFView(events);
    if (!view)
        return nullptr;
    RECT rc;
    rc.left = 0;
    rc.top = 0;
    rc.right = 1099;
    rc.bottom = height;
    view->Create(u"", name, kStyleChildVisible, rc, parent, id);
    view->SetBGClr(kBarColour);
    return view;
}

void DeleteBarView(CSFView*& view)
{
    CSFView* gone = view;
    view = nullptr;
    delete gone;
}
