#pragma once
// Pieces every initialisation dialog builds with: the hidden framed window,
// plain labels, the check-box skin, decimal texts and the "Attention" box.
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "widgets/SFWidgetFacade.h"
#include "widgets/SFWindowStyles.h"

#include <cstddef>
#include <initializer_list>

#include <string>

namespace devinit_ui {

inline CSFDialog* MakeDialog(ISFDialogEvent* sink, void* parent, const char16_t* name, const std::u16string& title,
                             int w, int h)
{
    DialogStyle style;
    SetDialogFrameStyle(&style);
    CSFDialog* dialog = CreateSFDialog(sink, parent, 0);
    dialog->SetSkin(&style);
    dialog->MoveWindow(0, 0, w, h);
    dialog->Create(name, parent);
    dialog->SetWindowTextW(title.c_str());
    dialog->CenterWindow(nullptr);
    dialog->SetDrawBackGround(1);
    dialog->ShowWindow(0);
    return dialog;
}

inline CSFStatic* Label(void* wnd, const char16_t* text, RECT r, unsigned int align = 2)
{
    CSFStatic* s = CreateSFStatic(nullptr);
    s->Create(GetLangText(text), WS_VISIBLE, r, wnd, 0);
    s->SetTextAlignFlag(align);
    return s;
}

// A label whose text wraps inside the rectangle (wrapping is set before the label sizes itself).
inline CSFStatic* WrappedLabel(void* wnd, const char16_t* text, RECT r, unsigned int align = 0)
{
    CSFStatic* s = CreateSFStatic(nullptr);
    s->SetWordWrap(1);
    s->Create(GetLangText(text), WS_VISIBLE, r, wnd, 0);
    s->SetTextAlignFlag(align);
    return s;
}

inline ImageCheckBox CheckSkin()
{
    ImageCheckBox skin = TwoStateSkin<ImageCheckBox>(u"Select_Check.png", u"Select_unCheck.png", u"Select_Check.png",
                                                     u"Select_unCheck.png");
    return skin;
}

inline std::u16string Decimal(int n)
{
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

inline void Attention(const std::u16string& text, void* parent)
{
    ShowMessageBox(GetLangText(text.c_str()), GetLangText(u"Attention"), parent, 0, 0);
}

// A device list of these dialogs on its light panel: rows 30 pixels high, no grid.
inline CSFListCtrl* MakeDeviceList(ISFListCtrlEvent* sink, void* wnd, RECT r, bool checkColumn, CSFView** panel)
{
    *panel = CreateSFView(nullptr);
    (*panel)->SetBGClr(0xF5EFED);
    (*panel)->Create(nullptr, u"", WS_VISIBLE, RECT{r.left - 2, r.top, r.right + 2, r.bottom + 3}, wnd, 0);
    CSFListCtrl* list = CreateSFListCtrl(sink);
    ListCtrlStyle style = PageListSkin(40, 30);
    list->SetSkin(&style);
    list->Create(kStyleVisibleReportList, r, wnd, 1020, checkColumn);
    list->SetShowGrid(0);
    list->SetExtendedStyle(kListExFullRowSelect);
    return list;
}

// Column widths as percentages of the list's inner width; the last column,
// the version, takes the rest and what it lacks to show a whole version from
// the donor columns in their order.
template <size_t N>
void SetColumnShares(CSFListCtrl* list, int innerWidth, const int (&shares)[N], std::initializer_list<int> donors)
{
    int widths[N + 1] = {};
    int used = 0;
    for (size_t i = 0; i < N; ++i) {
        widths[i] = innerWidth * shares[i] / 100;
        used += widths[i];
    }
    widths[N] = innerWidth - used;
    WidenVersionColumn(list, widths, static_cast<int>(N), donors);
    for (size_t i = 0; i <= N; ++i)
        list->SetColumnWidth(static_cast<int>(i), widths[i]);
}

// A version text as the lists show it: a leading "V" unless it has one.
inline std::string VersionText(const std::string& version)
{
    if (version.empty() || version[0] == 'V' || version[0] == 'v')
        return version.substr(0, 128);
    return ("V" + version).substr(0, 128);
}

// The title text with %1 replaced by the count.
inline std::u16string CountTitle(int count)
{
    std::u16string title = GetLangTextString(u"Device Activate  ( Number of selected devices:%1 )");
    const size_t at = title.find(u"%1");
    if (at != std::u16string::npos)
        title.replace(at, 2, Decimal(count));
    return title;
}

} // namespace devinit_ui
