#pragma once
// Masked entry of contact phone numbers and e-mail addresses: part of the text
// is shown as '*' while the real characters are kept beside the field.
// Buffers are code page 936 texts of `size` bytes (33 for phones, 65 for e-mail).

// 0 masked, -1 refused (previous text restored), -2 shortened at its end.
int MaskPhoneInput(char* typed, int length, char* shown, int shownLength, char* real, int size);
// 0 masked (or nothing to mask), -1 refused and the text cut.
int MaskEmailInput(char* typed, int length, char* shown, char* real, int size);
// A line on the debug output (not the trace log).
void DebugPrint(const char* text);

// Names other parts of the program use for the same helpers.
inline int MatchMaskedContact(char* typed, int length, char* shown, int shownLength, char* real, int size)
{
    return MaskPhoneInput(typed, length, shown, shownLength, real, size);
}
inline int SplitMaskedContact(char* typed, int length, char* shown, char* real, int size)
{
    return MaskEmailInput(typed, length, shown, real, size);
}
