#pragma once
// The skin both trees of the door-phone project page share.
#include "widgets/SFSkinStyle.h"

inline void FillVdpTreeSkin(UITreeCtrlStyle& skin)
{
    skin.treeHeadValue1 = 24;
    skin.treeHeadValue2 = skin.treeHeadValue3 = skin.treeHeadValue4 = skin.treeHeadValue5 = 14;
    skin.treeHeadValue6 = 40;
    skin.treeScrollBarImage = u"scrollbar.png";
    skin.treeCheckBoxImage = u"treeCheckbox.png";
    skin.treeStateImage = u"treeState.png";
    skin.treeColor1 = u"FFFFFF";
    skin.treeColor2 = u"5c6576";
    // The items' text: dark on the white panel.
    skin.treeTextColor = u"1F2733";
    skin.treeHilightColor = u"00FF00";
    skin.treeOnIcon = u"mac_close_nor.png";
    skin.treeOffIcon = u"mac_close_nor.png";
}
