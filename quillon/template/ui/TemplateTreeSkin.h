#pragma once
// The skin of the templates page's device trees: white ground, grey-blue item
// texts; the pages differ only in the colour that marks the current item.
#include "widgets/SFSkinStyle.h"

inline void FillTemplateTreeSkin(UITreeCtrlStyle& skin, const char16_t* highlightColour)
{
    skin.treeHeadValue1 = 24;
    skin.treeHeadValue2 = 14;
    skin.treeHeadValue3 = 14;
    skin.treeHeadValue4 = 14;
    skin.treeHeadValue5 = 14;
    skin.treeHeadValue6 = 24;
    skin.treeScrollBarImage = u"scrollbar.png";
    skin.treeCheckBoxImage = u"treeCheckbox.png";
    skin.treeStateImage = u"treeState.png";
    // The tree control draws its texts in treeTextColor.
    skin.treeColor1 = u"FFFFFF";
    skin.treeColor2 = u"FFFFFF";
    skin.treeTextColor = u"5c6576";
    skin.treeHilightColor = highlightColour;
    skin.treeOnIcon = u"mac_close_nor.png";
    skin.treeOffIcon = u"mac_close_nor.png";
}
