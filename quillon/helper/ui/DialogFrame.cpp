/*
 * Fills the skin that CreateFramedDialog passes to SetSkin before it calls Create. It keeps no
 * state of its own, and a null style is left alone.
 */
#include "helper/ui/DialogFrame.h"

void SetDialogFrameStyle(DialogStyle* style)
{
    if (!style)
        return;
    DialogStyle& s = *style;
    s.frameImage = u"Frame.png";
    s.backgroundImage = u"bgColorWhite.png";
    s.backgroundMode = u"tile";
    s.backgroundColor = u"012F57";
    // Each slice reads as x, y, width and height in the frame image: "46,0,1,46" below is a strip
    // one pixel wide and 46 high, starting at x 46, which "stretch" can spread along the top edge.
    s.frameTopLeft = u"0,0,10,46";
    s.frameTopLeftMode = u"tile";
    s.frameTop = u"46,0,1,46";
    s.frameTopMode = u"stretch";
    s.frameTopRight = u"138,0,10,46";
    s.frameTopRightMode = u"";
    s.frameLeftTop = u"0,46,1,80";
    s.frameLeftTopMode = u"";
    s.frameLeft = u"0,110,1,20";
    s.frameLeftMode = u"";
    s.frameLeftBottom = u"0,110,1,46";
    s.frameLeftBottomMode = u"";
    s.frameBottomLeft = u"0,156,10,1";
    s.frameBottomLeftMode = u"";
    s.frameBottom = u"10,156,1,1";
    s.frameBottomMode = u"";
    s.frameBottomRight = u"155,156,10,1";
    s.frameBottomRightMode = u"";
    s.frameRightBottom = u"147,110,1,46";
    s.frameRightBottomMode = u"";
    s.frameRight = u"147,110,1,46";
    s.frameRightMode = u"";
    s.frameRightTop = u"147,46,1,100";
    s.frameRightTopMode = u"";
    // Fields 29 to 37 are written empty; 38 to 40 and 45 are left as they are.
    s.extraButtonNormal = u"";
    s.extraButtonHover = u"";
    s.extraButtonPressed = u"";
    s.minimizeButtonNormal = u"";
    s.minimizeButtonHover = u"";
    s.minimizeButtonPressed = u"";
    s.maximizeButtonNormal = u"";
    s.maximizeButtonHover = u"";
    s.maximizeButtonPressed = u"";
    s.spareText1 = u"";
    s.extraButtonRect = u"";
    s.minimizeButtonRect = u"";
    s.maximizeButtonRect = u"";
    s.titleFontFace = u"Tahoma";
    s.titleFontSize = u"11";
    s.titleFontWeight = u"normal";
    s.titleColor = u"FFFFFF";
    s.titleColor2 = u"999999";
    s.spareText2 = u"";
    s.spareText3 = u"";
    s.spareText4 = u"";
    s.titleAlign = u"left";
    // The title's 46 is the height of the three top slices; change the two together, or the title
    // is no longer laid out over the full band.
    s.titleRect = u"10,0,1000,46";
    s.dialogFrame = true;
    s.spareRect = u"0,0,-1,-1";
}
