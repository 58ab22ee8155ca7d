#pragma once
// The skin of the device trees beside a page's contents (door-phone project,
// CGI configuration, system configuration): white ground, dark item texts.
#include "widgets/SFSkinStyle.h"

inline void FillDeviceTreeSkin(UITreeCtrlStyle& skin, int headValue6 = 40)
{
    skin.treeHeadValue1 = 24;
    skin.treeHeadValue2 = skin.treeHeadValue3 = skin.treeHeadValue4 = skin.treeHeadValue5 = 14;
    skin.treeHeadValue6 = headValue6;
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
