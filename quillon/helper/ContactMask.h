#pragma once
#include <string>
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

// A contact field's change handler: text is what the field now holds. It is
// taken in code page 936 (at most 64 characters and 32 bytes for a phone,
// 128 characters and 64 bytes for an e-mail address), masked against the
// field's shown and real buffers (33 and 65 bytes), and the text to put back
// into the field is returned.
std::u16string TypeMaskedPhone(const std::u16string& text, char (&shown)[33], char (&real)[33]);
std::u16string TypeMaskedEmail(const std::u16string& text, char (&shown)[65], char (&real)[65]);
