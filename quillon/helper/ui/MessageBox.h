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

#include <QObject>
#include <QTimer>

int ShowMessageBox(const char16_t* text, const char16_t* title, void* parent, int type, int reserved);
// The message with "OK" alone that closes itself, as cancelled, after closeAfterMs
// unless the user closes it first. Returns as ShowMessageBox.
int ShowTimedMessageBox(const char16_t* text, const char16_t* title, void* parent, int closeAfterMs);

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

// RunMessageBox whose dialog closes itself, as cancelled, after closeAfterMs;
// its timer is the dialog's child "CloseTimer".
template <class Controller>
int RunTimedMessageBox(const char16_t* text, const char16_t* title, void* parent, int closeAfterMs)
{
    Controller controller(text, title, 0, 0);
    FramedDialogOptions options;
    options.made = [&controller](CSFDialog* made) { controller.SetSFDialog(made); };
    CSFDialog* dialog = CreateFramedDialog(&controller, parent, nullptr, 0, 0, options);
    if (!dialog)
        return 2;
    auto* timer = new QTimer(dynamic_cast<QObject*>(dialog));
    timer->setObjectName(QStringLiteral("CloseTimer"));
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, [dialog] { dialog->MFCCancel(); });
    timer->start(closeAfterMs);
    int result = dialog->DoModalDlg();
    DestroySFDialog(dialog);
    return result;
}
