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
  if (count <= 9) {  // no overflow on any path below: the common case, short
    uint32_t magnitude = 0;
    for (size_t i = 0; i < count; ++i) magnitude = magnitude * 10 + static_cast<uint32_t>(digits[i] - '0');
    return negative ? 0u - magnitude : magnitude;
  }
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

// sscanf's steps over one text: each directive reports whether the scan
// goes on; `done` is what sscanf returns once it stops.
class Scanner {
 public:
  explicit Scanner(const char* text) : in_(reinterpret_cast<const unsigned char*>(text)) {}
  int done = 0;

  // A white-space character of the format.
  void Space() { skipSpace_ = true; }

  // Any other character of the format.
  bool Literal(unsigned char c) {
    if (*in_ == '\0') return End();
    if (skipSpace_) {
      while (IsSpace(*in_)) ++in_;
      if (*in_ == '\0') return End();
      skipSpace_ = false;
    }
    if (*in_ != c) return false;
    ++in_;
    return true;
  }

  // "%d" / "%u" with a width (-1: none).
  bool Number(int width, bool isSigned, void* field) {
    skipSpace_ = false;
    while (IsSpace(*in_)) ++in_;  // every numeric directive skips white space first
    if (*in_ == '\0') return End();
    bool negative = false;
    if (*in_ == '-' || *in_ == '+') {
      negative = *in_ == '-';
      ++in_;
      if (width > 0) --width;
    }
    const char* digits = reinterpret_cast<const char*>(in_);
    size_t count = 0;
    while (width != 0 && IsDigit(*in_)) {
      ++in_;
      ++count;
      if (width > 0) --width;
    }
    if (count == 0) return false;  // no number (nothing, or a sign alone)
    const uint32_t value = Convert(negative, digits, count, isSigned);
    std::memcpy(field, &value, sizeof value);
    ++done;
    return true;
  }

 private:
  // The text ended before a directive: sscanf's EOF when nothing was stored.
  bool End() {
    if (done == 0) done = -1;
    return false;
  }

  const unsigned char* in_;
  bool skipSpace_ = false;
};

}  // namespace

int ScanFields(const char* text, const char* format, void* const* fields) {
  if (text == nullptr || format == nullptr) return -1;
  Scanner scan(text);
  const auto* f = reinterpret_cast<const unsigned char*>(format);
  size_t next = 0;
  while (*f != '\0') {
    if (*f != '%') {
      if (IsSpace(*f))
        scan.Space();
      else if (!scan.Literal(*f))
        return scan.done;
      ++f;
      continue;
    }
    ++f;
    int width = -1;
    if (IsDigit(*f)) {
      width = 0;
      while (IsDigit(*f)) width = width * 10 + (*f++ - '0');
    }
    if (*f != 'd' && *f != 'u') return scan.done;  // not a directive of this subset
    const bool isSigned = *f++ == 'd';
    if (!scan.Number(width, isSigned, fields[next++])) return scan.done;
  }
  return scan.done;
}

namespace {

int32_t TwoDigits(const unsigned char* p) { return (p[0] - '0') * 10 + (p[1] - '0'); }

// The form devices send: a one-digit flag, one blank, then two digits a field
// and no digit after the last. Both the strict and the loose reading take
// exactly these digits, so it is read without the general steps.
bool ReadPlainSection(const unsigned char* t, TimeSectionRecord* section) {
  static const char kShape[] = "0 00:00:00-00:00:00";
  for (size_t i = 0; i + 1 < sizeof kShape; ++i)  // stops at the first mismatch, the terminator included
    if (kShape[i] == '0' ? !IsDigit(t[i]) : t[i] != static_cast<unsigned char>(kShape[i])) return false;
  if (IsDigit(t[sizeof kShape - 1])) return false;
  section->enable = t[0] - '0';
  section->beginHour = TwoDigits(t + 2);
  section->beginMinute = TwoDigits(t + 5);
  section->beginSecond = TwoDigits(t + 8);
  section->endHour = TwoDigits(t + 11);
  section->endMinute = TwoDigits(t + 14);
  section->endSecond = TwoDigits(t + 17);
  return true;
}

}  // namespace

int ScanSection(const char* text, bool strict, TimeSectionRecord* section) {
  if (text == nullptr) return -1;
  if (ReadPlainSection(reinterpret_cast<const unsigned char*>(text), section)) return 7;
  Scanner scan(text);
  const int width = strict ? 2 : -1;
  int32_t* const fields[7] = {&section->enable,  &section->beginHour, &section->beginMinute, &section->beginSecond,
                              &section->endHour, &section->endMinute, &section->endSecond};
  static const char kSeparators[6] = {' ', ':', ':', '-', ':', ':'};
  if (!scan.Number(-1, true, fields[0])) return scan.done;
  for (int i = 0; i < 6; ++i) {
    if (kSeparators[i] == ' ')
      scan.Space();
    else if (!scan.Literal(static_cast<unsigned char>(kSeparators[i])))
      return scan.done;
    if (!scan.Number(width, true, fields[i + 1])) return scan.done;
  }
  return scan.done;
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
