// Kept apart from the frame style so that code using only the style does not
// pull in the dialog factory.
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"

CSFDialog* CreateFramedDialog(ISFDialogEvent* sink, void* parent, const char16_t* title, int width, int height,
                              const FramedDialogOptions& options)
{
    DialogStyle style;
    SetDialogFrameStyle(&style);
    CSFDialog* dialog = CreateSFDialog(sink, parent, 0);
    if (!dialog)
        return nullptr;
    dialog->SetSkin(&style);
    if (options.made)
        options.made(dialog);
    dialog->Create(options.name ? options.name : title ? title : u"", parent);
    if (title)
        dialog->SetWindowTextW(GetLangText(title));
    if (width > 0)
        dialog->MoveWindow(0, 0, width, height);
    dialog->CenterWindow(nullptr);
    dialog->SetDrawBackGround(1);
    dialog->ShowWindow(0);
    return dialog;
}
