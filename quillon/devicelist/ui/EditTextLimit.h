#pragma once
// Keeps a typed text within a byte budget of its UTF-8 form, as the device
// records and the settings store hold it.
#include "widgets/SFEditCtrl.h"
#include <cstddef>

// When text is longer than maxBytes in UTF-8, writes its first whole characters
// that fit back into field; otherwise leaves the field alone.
void LimitEditUtf8(CSFEditCtrl* field, const char16_t* text, size_t maxBytes);
