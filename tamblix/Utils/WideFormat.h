// printf-style formatting of UTF-16 texts. wchar_t is four bytes here, so the
// C library's wide printing cannot take a char16_t format; this one follows
// the conventions of wide formats on the system the library comes from:
// "%s" and "%ls" take a char16_t text, "%hs" and "%S" a narrow (ANSI) text,
// "%c" a UTF-16 unit, "%hc" and "%C" a narrow character. Numbers take the
// C library's own forms. "%n" is refused (it writes no memory and prints
// nothing), so a format can never store through an argument.
#pragma once

#include <cstdarg>
#include <cstddef>

// Formats into at most capacity - 1 units and terminates the text (when the
// capacity is above 0). Returns the units written without the terminator.
size_t FormatWideV(char16_t* buffer, size_t capacity, const char16_t* format, va_list args);
size_t FormatWide(char16_t* buffer, size_t capacity, const char16_t* format, ...);
