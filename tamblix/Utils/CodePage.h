// Code-page conversion between UTF-8 (what devices speak) and the system ANSI
// code page (what the records of the library's callers hold).
//
// The ANSI code page is CP936 (GBK), the code page the program's records use.
// Conversions go through iconv; descriptors are cached per thread.
#pragma once

#include <cstddef>

namespace tamblix {

enum class CodePage { Utf8, Ansi };

// Converts `len` bytes of `src` from one code page to the other into `out`,
// writing at most `cap` bytes and no terminator. Stops before a character that
// does not fit, so a cut text never ends in the middle of a character.
// A character the target page lacks becomes "?". Bytes the source page cannot
// read are copied as they are when converting the result back gives exactly
// the source again (so a device's bytes survive a read and a write), else
// they become "?" too. Returns the bytes written; `ok` is false only when the
// converter itself cannot be had.
size_t ConvertCodePage(CodePage from, CodePage to, const char* src, size_t len, char* out,
                       size_t cap, bool* ok = nullptr);

// The iconv name of the ANSI code page.
const char* AnsiCodePageName();

}  // namespace tamblix
