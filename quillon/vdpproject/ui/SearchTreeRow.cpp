#include "vdpproject/ui/SearchTreeRow.h"

#include "widgets/SFWindowStyles.h"

SearchTreeRow CreateSearchTreeRow(ISFEditCtrlEvent* editSink, void* wnd, unsigned int editId,
                                  unsigned long buttonStyle, unsigned int buttonId)
{
    SearchTreeRow row;
    row.title = CreateSFPictureCtrl(nullptr);
    row.title->Create(u"", kStyleHidden, RECT{0, 0, 1, 34}, wnd, static_cast<unsigned int>(-1));
    row.title->SetImage(u"tittle.png", false);
    row.search = CreateSFEditCtrl(editSink, 1);
    row.search->SetSkin(u"bg_edit.png");
    row.search->Create(kStyleVisibleBorderTabStop, RECT{0, 0, 150, 24}, wnd, editId, false, 0);
    row.search->SetWindowTextW(u"");
    row.button = CreateSFButton(nullptr);
    ImageButtonStyle skin = ButtonSkin(u"icon_search.png");
    row.button->SetSkin(&skin);
    row.button->Create(u"", buttonStyle, RECT{0, 0, 80, 28}, wnd, buttonId);
    return row;
}

void LayoutSearchTreeRow(const SearchTreeRow& row, int width, int top, int searchLeft)
{
    row.title->MoveWindow(1, 1, width - 3, 33);
    row.button->MoveWindow(width - 22, top, 20, 20);
    // Ends where the button starts.
    row.search->MoveWindow(searchLeft, top, width - 22 - searchLeft, 20);
}
