// The picture styles a template can hold, numbered as the device numbers them.
// Every page that shows a template's colour mode (editor, summary, result
// dialog) names it from this one table.
#pragma once

#include "template/TemplateInfo.h"

struct TemplateColourStyle
{
    int32_t mode;          // the device's number (tagTEMPLATEINFO VideoColor.ColorMode)
    const char16_t* name;  // untranslated key
};

// In the order of the editor's "Color Mode" list.
constexpr TemplateColourStyle kTemplateColourStyles[] = {
    {TEMPLATE_COLOR_STANDARD, u"Standard"},
    {TEMPLATE_COLOR_SOFT, u"Soft"},
    {TEMPLATE_COLOR_BRIGHT, u"Bright"},
};
constexpr int kTemplateColourStyleCount = sizeof(kTemplateColourStyles) / sizeof(kTemplateColourStyles[0]);

// List index of a device number; an unknown number (a hand-edited file) selects "Standard".
inline int TemplateColourStyleIndex(int32_t mode)
{
    for (int i = 0; i < kTemplateColourStyleCount; ++i)
        if (kTemplateColourStyles[i].mode == mode)
            return i;
    return 0;
}

// The untranslated name of a colour mode; null for a value outside the table.
inline const char16_t* TemplateColourStyleName(int32_t mode)
{
    for (const TemplateColourStyle& s : kTemplateColourStyles)
        if (s.mode == mode)
            return s.name;
    return nullptr;
}
