// The fixed number formats of device texts ("1 08:00:00-18:30:00",
// "2024-01-02 03:04:05") read and written without the C library's stdio,
// which costs more than the rest of a schedule's conversion.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tamblix/TimeSection.h"

namespace tamblix {

// Reads `text` as sscanf reads it with a format of these directives only:
// "%d" and "%u" with an optional width ("%02d"), a white-space character (any
// white space, none included) and any other character (must match). Fields
// are stored as sscanf stores them (each as soon as it is read, the value of
// strtol / strtoul cut to 32 bits), and the result is sscanf's: the number of
// fields stored, or -1 when the text ends before the first one.
// `fields` holds one int32_t* or uint32_t* per directive, in order.
int ScanFields(const char* text, const char* format, void* const* fields);

template <typename... T>
int ScanText(const char* text, const char* format, T*... fields) {
  static_assert(sizeof...(T) > 0, "fields");
  void* const list[] = {static_cast<void*>(fields)...};
  return ScanFields(text, format, list);
}

// A time section "%d %02d:%02d:%02d-%02d:%02d:%02d" (strict widths) or with
// "%d" throughout (loose): ScanText of that format, without reading the format.
int ScanSection(const char* text, bool strict, TimeSectionRecord* section);

// Appends `value` as printf's "%d" (width 0) or "%0Nd" (width N) writes it.
void AppendInt(std::string& out, int32_t value, int width = 0);
// The same into `out`, which has room for 12 bytes; returns the length.
size_t FormatInt(char* out, int32_t value, int width = 0);

}  // namespace tamblix
