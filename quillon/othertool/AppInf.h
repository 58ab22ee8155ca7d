#pragma once
// One installed tool: its name (also the stem of every file it owns), its
// version text and the four pictures of its tile. Copied by value.
#include <string>

struct AppInf {
    std::u16string normalImage;
    std::u16string hoverImage;
    std::u16string pressedImage;
    std::u16string disabledImage;
    std::u16string name;
    std::u16string version;
};

inline bool operator==(const AppInf& a, const AppInf& b)
{
    return a.normalImage == b.normalImage && a.hoverImage == b.hoverImage && a.pressedImage == b.pressedImage &&
           a.disabledImage == b.disabledImage && a.name == b.name && a.version == b.version;
}
