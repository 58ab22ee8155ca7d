#include "Utils/ScanText.h"

#include <climits>
#include <cstring>

namespace tamblix {

namespace {

// White space of the C locale, as the scanf of the C library sees it.
bool IsSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// strtol / strtoul of a sign and decimal digits, cut to 32 bits as sscanf
// stores them into an int or an unsigned int.
uint32_t Convert(bool negative, const char* digits, size_t count, bool isSigned) {
  unsigned long long magnitude = 0;
  bool overflow = false;
  for (size_t i = 0; i < count; ++i) {
    const unsigned d = static_cast<unsigned>(digits[i] - '0');
    if (magnitude > (ULLONG_MAX - d) / 10) {
      overflow = true;
      break;
    }
    magnitude = magnitude * 10 + d;
  }
  if (isSigned) {
    long value;
    if (negative)
      value = overflow || magnitude > static_cast<unsigned long long>(LONG_MAX) + 1
                  ? LONG_MIN
                  : static_cast<long>(0 - magnitude);
    else
      value = overflow || magnitude > static_cast<unsigned long long>(LONG_MAX) ? LONG_MAX : static_cast<long>(magnitude);
    return static_cast<uint32_t>(static_cast<unsigned long>(value));
  }
  unsigned long value = overflow || magnitude > ULONG_MAX ? ULONG_MAX : static_cast<unsigned long>(magnitude);
  if (negative && !overflow) value = 0 - value;
  return static_cast<uint32_t>(value);
}

}  // namespace

int ScanFields(const char* text, const char* format, void* const* fields) {
  if (text == nullptr || format == nullptr) return -1;
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  const auto* f = reinterpret_cast<const unsigned char*>(format);
  int done = 0;
  size_t next = 0;
  bool skipSpace = false;
  const int endOfInput = -1;
  while (*f != '\0') {
    if (*f != '%') {
      if (IsSpace(*f)) {
        skipSpace = true;
        ++f;
        continue;
      }
      if (*in == '\0') return done == 0 ? endOfInput : done;
      if (skipSpace) {
        while (IsSpace(*in)) ++in;
        if (*in == '\0') return done == 0 ? endOfInput : done;
        skipSpace = false;
      }
      if (*in != *f) return done;
      ++in;
      ++f;
      continue;
    }
    ++f;
    int width = -1;
    if (IsDigit(*f)) {
      width = 0;
      while (IsDigit(*f)) width = width * 10 + (*f++ - '0');
    }
    const bool isSigned = *f == 'd';
    if (*f != 'd' && *f != 'u') return done;  // not a directive of this subset
    ++f;
    skipSpace = false;
    // Every numeric directive skips white space first.
    while (IsSpace(*in)) ++in;
    if (*in == '\0') return done == 0 ? endOfInput : done;
    bool negative = false;
    bool sign = false;
    if (*in == '-' || *in == '+') {
      negative = *in == '-';
      sign = true;
      ++in;
      if (width > 0) --width;
    }
    const char* digits = reinterpret_cast<const char*>(in);
    size_t count = 0;
    while (width != 0 && IsDigit(*in)) {
      ++in;
      ++count;
      if (width > 0) --width;
    }
    (void)sign;
    if (count == 0) return done;  // no number (nothing, or a sign alone)
    const uint32_t value = Convert(negative, digits, count, isSigned);
    std::memcpy(fields[next++], &value, sizeof value);
    ++done;
  }
  return done;
}

size_t FormatInt(char* out, int32_t value, int width) {
  char digits[12];
  size_t n = 0;
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    digits[n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  size_t length = 0;
  if (value < 0) out[length++] = '-';
  // Zeros pad the digits to the width, the sign counted in it.
  for (size_t pad = length + n; pad < static_cast<size_t>(width > 0 ? width : 0); ++pad) out[length++] = '0';
  while (n > 0) out[length++] = digits[--n];
  return length;
}

void AppendInt(std::string& out, int32_t value, int width) {
  char text[16];
  out.append(text, FormatInt(text, value, width));
}

}  // namespace tamblix
