#pragma once

#include <QString>
#include <string>

// Text helpers shared by the tree, list and image panel: facade texts are
// null-terminated UTF-16, and a null pointer stands for an empty text.
inline QString SFListsQString(const char16_t* text)
{
    return text != nullptr ? QString::fromUtf16(text) : QString();
}

inline std::u16string SFListsU16(const QString& text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
}
