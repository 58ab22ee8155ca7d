/*
 * Builds button skins from four names, one name or a common stem, all ending in the four-name
 * overload.
 */
#include "widgets/SFSkinStyle.h"

#include <utility>

ImageButtonStyle ButtonSkin(SFWString normal, SFWString hover, SFWString pressed, SFWString disabled)
{
    ImageButtonStyle skin;
    skin.normalImage = std::move(normal);
    skin.hoverImage = std::move(hover);
    skin.pressedImage = std::move(pressed);
    skin.disabledImage = std::move(disabled);
    return skin;
}

ImageButtonStyle ButtonSkin(const SFWString& picture)
{
    return ButtonSkin(picture, picture, picture, picture);
}

ImageButtonStyle StemButtonSkin(const SFWString& stem)
{
    // The stem must bring its own separator: "open_" gives "open_normal.png", "open" gives
    // "opennormal.png".
    return ButtonSkin(stem + u"normal.png", stem + u"hover.png", stem + u"press.png", stem + u"disable.png");
}
