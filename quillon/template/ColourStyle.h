// The picture styles a template can hold, numbered as the device numbers them.
// Every page that shows a template's colour mode (editor, summary, result
// dialog) names it from this one table.
#pragma once

#include "template/TemplateInfo.h"

struct TemplateColourStyle
{
    int32_t value;
    const char16_t* name; // untranslated key
};

constexpr TemplateColourStyle kTemplateColourStyles[] = {
    {TEMPLATE_COLOR_SOFT, u"Soft"},
    {TEMPLATE_COLOR_STANDARD, u"Standard"},
    {TEMPLATE_COLOR_BRIGHT, u"Bright"},
};

// The untranslated name of a colour mode; null for a value outside the table
// (a hand-edited file).
inline const char16_t* TemplateColourStyleName(int32_t value)
{
    for (const TemplateColourStyle& s : kTemplateColourStyles)
        if (s.value == value)
            return s.name;
    return nullptr;
}
