// The program's message box: one controller and one framed dialog per message.
#include "helper/ui/MessageBox.h"
#include "helper/ui/MsgDlgEventImp.h"

int ShowMessageBox(const char16_t* text, const char16_t* title, void* parent, int type, int reserved)
{
    return RunMessageBox<CMsgDlgEventImp>(text, title, parent, type, reserved);
}
