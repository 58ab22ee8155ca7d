// Picture styles as the device numbers them, and the names every template page
// shows for them. Shared by the editor, the summary and the result dialog.
#pragma once

#include <cstdint>

struct TemplateColourStyle {
    int32_t mode;          // the device's number (tagTEMPLATEINFO VideoColor.ColorMode)
    const char16_t* name;  // untranslated name shown by the pages
};

// In the order of the editor's "Color Mode" list.
constexpr TemplateColourStyle kTemplateColourStyles[] = {{2, u"Standard"}, {1, u"Soft"}, {3, u"Bright"}};
constexpr int kTemplateColourStyleCount = 3;

// List index of a device number; any unknown number shows as "Standard".
inline int TemplateColourStyleIndex(int32_t mode)
{
    for (int i = 0; i < kTemplateColourStyleCount; ++i)
        if (kTemplateColourStyles[i].mode == mode) return i;
    return 0;
}

inline const char16_t* TemplateColourStyleName(int32_t mode)
{
    return kTemplateColourStyles[TemplateColourStyleIndex(mode)].name;
}
