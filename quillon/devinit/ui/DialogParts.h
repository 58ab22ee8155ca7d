#pragma once
// Pieces every initialisation dialog builds with: the hidden framed window,
// plain labels, the check-box skin, decimal texts and the "Attention" box.
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "widgets/SFWidgetFacade.h"

#include <string>

namespace devinit_ui {

inline CSFDialog* MakeDialog(ISFDialogEvent* sink, void* parent, const char16_t* name, const std::u16string& title, int w,
                      int h)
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
    s->Create(GetLangText(text), 0x10000000, r, wnd, 0);
    s->SetTextAlignFlag(align);
    return s;
}

// A label whose text wraps inside the rectangle (wrapping is set before the label sizes itself).
inline CSFStatic* WrappedLabel(void* wnd, const char16_t* text, RECT r, unsigned int align = 0)
{
    CSFStatic* s = CreateSFStatic(nullptr);
    s->SetWordWrap(1);
    s->Create(GetLangText(text), 0x10000000, r, wnd, 0);
    s->SetTextAlignFlag(align);
    return s;
}

inline ImageCheckBox CheckSkin()
{
    ImageCheckBox skin;
    skin.checkedNormalImage = skin.checkedHoverImage = skin.checkedPressedImage = u"Select_Check.png";
    skin.uncheckedNormalImage = skin.uncheckedHoverImage = skin.uncheckedPressedImage = u"Select_unCheck.png";
    skin.checkedDisabledImage = u"Select_Check.png";
    skin.uncheckedDisabledImage = u"Select_unCheck.png";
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
