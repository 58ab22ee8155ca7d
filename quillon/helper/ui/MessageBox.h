#pragma once
// The program's modal message dialog in the standard frame. Interface thread
// only. type 0: "OK" alone; 1: "OK" and "Cancel". Returns 1 when confirmed, 2
// when cancelled or closed. The texts come translated from the caller.
//
// The dialog's controller is the application shell's message dialog
// controller, so ShowMessageBox is defined beside it, as
//     return RunMessageBox<CMsgDlgEventImp>(text, title, parent, type, reserved);
#include "helper/ui/DialogFrame.h"
#include "widgets/SFDialog.h"

int ShowMessageBox(const char16_t* text, const char16_t* title, void* parent, int type, int reserved);

// Runs a message dialog whose controller is made from (text, title, type,
// reserved) and is handed the dialog with SetSFDialog; the dialog, controller
// and skin live only for the call.
template <class Controller>
int RunMessageBox(const char16_t* text, const char16_t* title, void* parent, int type, int reserved)
{
    Controller controller(text, title, type, reserved);
    // The controller sizes and titles the dialog itself, from its texts.
    FramedDialogOptions options;
    options.made = [&controller](CSFDialog* made) { controller.SetSFDialog(made); };
    CSFDialog* dialog = CreateFramedDialog(&controller, parent, nullptr, 0, 0, options);
    if (!dialog)
        return 2;
    int result = dialog->DoModalDlg();
    DestroySFDialog(dialog);
    return result;
}
