// The program's message box: one controller and one framed dialog per message.
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "main/MsgDlgEventImp.h"

#include <memory>

// Blocks until the box closes. Only a modal result of 1 returns 1; 0 or 3, for example, becomes 2,
// as does a dialog that could not be made.
int ShowMessageBox(const char16_t* text, const char16_t* title, void* parent, int type, int reserved)
{
    CMsgDlgEventImp sink(text, title, type, reserved);
    DialogStyle style;
    SetDialogFrameStyle(&style);
    // Declared after the sink, so the sink outlives it.
    std::unique_ptr<CSFDialog> dialog(CreateSFDialog(&sink, parent, 0));
    if (!dialog)
        return 2;
    sink.SetSFDialog(dialog.get());
    dialog->SetSkin(&style);
    dialog->Create(title ? title : u"", parent);
    const int result = dialog->DoModalDlg();
    dialog.reset();
    return result == 1 ? 1 : 2;
}
