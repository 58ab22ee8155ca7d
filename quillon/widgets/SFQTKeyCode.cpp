/*
 * Translates Qt keys through one switch; keys it doesn't list, and those meant for the other
 * window kind, fall to the last return.
 */
#include "widgets/SFQTKeyCode.h"

#include <Qt>

unsigned int SFWindowKeyCode(int qtKey, SFKeyWindow window)
{
    const bool dialog = window == SFKeyWindow::Dialog;
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In the main window, Return and Enter go out as their own Qt codes.
        if (dialog)
            return 13;
        break;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_F1:
        return 112;
    case Qt::Key_F4:
        if (!dialog)
            return 115;
        break;
    default:
        break;
    }
    return dialog ? 0 : static_cast<unsigned int>(qtKey);
}
