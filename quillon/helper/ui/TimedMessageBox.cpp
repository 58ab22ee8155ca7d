// Apart from ShowMessageBox, which tests replace by a recording stand-in.
#include "helper/ui/MessageBox.h"
#include "helper/ui/MsgDlgEventImp.h"

int ShowTimedMessageBox(const char16_t* text, const char16_t* title, void* parent, int closeAfterMs)
{
    return RunTimedMessageBox<CMsgDlgEventImp>(text, title, parent, closeAfterMs);
}
