#include "Utils/WideFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/OSWrappers.h"

namespace {

// Appends to a fixed buffer, dropping what does not fit.
class Sink {
 public:
  Sink(char16_t* buffer, size_t capacity)
      : buffer_(capacity ? buffer : nullptr), room_(buffer_ ? capacity - 1 : 0) {}
  void Put(char16_t c) {
    if (length_ < room_) buffer_[length_++] = c;
  }
  void Put(const char16_t* text, size_t n) {
    for (size_t i = 0; i < n; ++i) Put(text[i]);
  }
  void PutAscii(const char* text, size_t n) {
    for (size_t i = 0; i < n; ++i) Put(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
  }
  void Pad(size_t n, char16_t c) {
    for (size_t i = 0; i < n; ++i) Put(c);
  }
  size_t Finish() {
    if (buffer_) buffer_[length_] = 0;
    return length_;
  }

 private:
  char16_t* buffer_;
  size_t room_;
  size_t length_ = 0;
};

// Widths and precisions beyond this are taken as this.
const int kMaxField = 1000000;

int ReadField(const char16_t*& p) {
  int v = 0;
  while (*p >= u'0' && *p <= u'9') {
    v = v * 10 + (*p++ - u'0');
    if (v > kMaxField) v = kMaxField;
  }
  return v;
}

void PutPadded(Sink& out, const char16_t* text, size_t n, bool left, int width) {
  size_t pad = width > 0 && static_cast<size_t>(width) > n ? static_cast<size_t>(width) - n : 0;
  if (!left) out.Pad(pad, u' ');
  out.Put(text, n);
  if (left) out.Pad(pad, u' ');
}

// Formats one number with the C library, given a narrow conversion.
// That conversion is built here from parsed flags, width, precision and a fixed
// conversion that matches the type of `value`, never taken from the caller.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
template <typename T>
void PutNumber(Sink& out, const std::string& spec, T value) {
  char small[128];
  int n = std::snprintf(small, sizeof small, spec.c_str(), value);
  if (n < 0) return;
  if (static_cast<size_t>(n) < sizeof small) {
    out.PutAscii(small, static_cast<size_t>(n));
    return;
  }
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(&big[0], big.size(), spec.c_str(), value);
  out.PutAscii(big.data(), static_cast<size_t>(n));
}
#pragma GCC diagnostic pop

}  // namespace

size_t FormatWideV(char16_t* buffer, size_t capacity, const char16_t* format, va_list args) {
  Sink out(buffer, capacity);
  if (format == nullptr) return out.Finish();
  va_list ap;
  va_copy(ap, args);
  for (const char16_t* p = format; *p;) {
    if (*p != u'%') {
      out.Put(*p++);
      continue;
    }
    const char16_t* start = p++;
    if (*p == u'%') {
      out.Put(u'%');
      ++p;
      continue;
    }
    std::string flags;
    while (*p && *p < 0x80 && std::strchr("-+ #0", static_cast<int>(*p))) flags += static_cast<char>(*p++);
    int width = -1;
    if (*p == u'*') {
      width = va_arg(ap, int);
      if (width < 0) {
        flags += '-';
        width = width < -kMaxField ? kMaxField : -width;
      }
      if (width > kMaxField) width = kMaxField;
      ++p;
    } else if (*p >= u'0' && *p <= u'9') {
      width = ReadField(p);
    }
    int precision = -1;
    if (*p == u'.') {
      ++p;
      precision = 0;
      if (*p == u'*') {
        precision = va_arg(ap, int);
        if (precision > kMaxField) precision = kMaxField;
        if (precision < 0) precision = -1;  // a negative precision counts as none
        ++p;
      } else {
        precision = ReadField(p);
      }
    }
    // Length: hh h l ll L j z t, and the I, I32, I64 forms of wide formats.
    enum { kInt, kChar, kShort, kLong, kLongLong, kIntMax, kSize, kPtrDiff, kLongDouble } len = kInt;
    bool narrow = false, wide = false;
    if (*p == u'h') {
      narrow = true;
      len = kShort;
      if (*++p == u'h') {
        len = kChar;
        ++p;
      }
    } else if (*p == u'l' || *p == u'w') {
      wide = true;
      len = kLong;
      if (*p++ == u'l' && *p == u'l') {
        len = kLongLong;
        ++p;
      }
    } else if (*p == u'L') {
      len = kLongDouble;
      ++p;
    } else if (*p == u'j') {
      len = kIntMax;
      ++p;
    } else if (*p == u'z') {
      len = kSize;
      ++p;
    } else if (*p == u't') {
      len = kPtrDiff;
      ++p;
    } else if (*p == u'I') {
      ++p;
      if (p[0] == u'6' && p[1] == u'4') {
        len = kLongLong;
        p += 2;
      } else if (p[0] == u'3' && p[1] == u'2') {
        p += 2;
      } else {
        len = kSize;
      }
    }
    char16_t conv = *p;
    if (conv == 0) break;  // a lone '%' at the end prints nothing
    ++p;
    std::string spec = "%" + flags;
    if (width >= 0) spec += std::to_string(width);
    if (precision >= 0) spec += "." + std::to_string(precision);
    bool left = flags.find('-') != std::string::npos;
    switch (conv) {
      case u'd':
      case u'i': {
        long long v;
        switch (len) {
          case kChar:
            v = static_cast<signed char>(va_arg(ap, int));
            break;
          case kShort:
            v = static_cast<short>(va_arg(ap, int));
            break;
          case kLong:
            v = va_arg(ap, long);
            break;
          case kLongLong:
            v = va_arg(ap, long long);
            break;
          case kIntMax:
            v = va_arg(ap, intmax_t);
            break;
          case kSize:
            v = static_cast<long long>(va_arg(ap, size_t));
            break;
          case kPtrDiff:
            v = va_arg(ap, ptrdiff_t);
            break;
          default:
            v = va_arg(ap, int);
            break;
        }
        PutNumber(out, spec + "lld", v);
        break;
      }
      case u'u':
      case u'o':
      case u'x':
      case u'X': {
        unsigned long long v;
        switch (len) {
          case kChar:
            v = static_cast<unsigned char>(va_arg(ap, unsigned));
            break;
          case kShort:
            v = static_cast<unsigned short>(va_arg(ap, unsigned));
            break;
          case kLong:
            v = va_arg(ap, unsigned long);
            break;
          case kLongLong:
            v = va_arg(ap, unsigned long long);
            break;
          case kIntMax:
            v = va_arg(ap, uintmax_t);
            break;
          case kSize:
            v = va_arg(ap, size_t);
            break;
          case kPtrDiff:
            v = static_cast<unsigned long long>(va_arg(ap, ptrdiff_t));
            break;
          default:
            v = va_arg(ap, unsigned);
            break;
        }
        PutNumber(out, spec + "ll" + static_cast<char>(conv), v);
        break;
      }
      case u'f':
      case u'F':
      case u'e':
      case u'E':
      case u'g':
      case u'G':
      case u'a':
      case u'A':
        if (len == kLongDouble)
          PutNumber(out, spec + "L" + static_cast<char>(conv), va_arg(ap, long double));
        else
          PutNumber(out, spec + static_cast<char>(conv), va_arg(ap, double));
        break;
      case u'p':
        // Pointers as the system shows them: 16 upper-case hexadecimal digits.
        PutNumber(out, "%016llX",
                  static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(ap, void*))));
        break;
      case u'c':
      case u'C': {
        int v = va_arg(ap, int);
        char16_t c;
        if ((conv == u'c' && !narrow) || (conv == u'C' && wide)) {
          c = static_cast<char16_t>(v);
        } else {
          char ch[2] = {static_cast<char>(v), 0};
          char16_t w[2] = {};
          int size = 1;
          AnsiToWide(ch, w, &size);
          c = size > 0 ? w[0] : u'?';
        }
        PutPadded(out, &c, 1, left, width);
        break;
      }
      case u's':
      case u'S': {
        bool narrowText = (conv == u's' && narrow) || (conv == u'S' && !wide);
        std::u16string converted;
        const char16_t* text;
        size_t n;
        if (narrowText) {
          const char* s = va_arg(ap, const char*);
          if (s == nullptr) s = "(null)";
          size_t bytes = precision >= 0 ? strnlen(s, static_cast<size_t>(precision)) : std::strlen(s);
          std::string part(s, bytes);
          int size = 0;
          AnsiToWide(part.c_str(), nullptr, &size);
          converted.assign(static_cast<size_t>(size), u'\0');
          if (size > 0) AnsiToWide(part.c_str(), &converted[0], &size);
          converted.resize(static_cast<size_t>(size > 0 ? size : 0));
          text = converted.c_str();
          n = converted.size();
        } else {
          text = va_arg(ap, const char16_t*);
          if (text == nullptr) text = u"(null)";
          n = 0;
          while (text[n] && (precision < 0 || n < static_cast<size_t>(precision))) ++n;
        }
        if (precision >= 0 && n > static_cast<size_t>(precision)) n = static_cast<size_t>(precision);
        PutPadded(out, text, n, left, width);
        break;
      }
      case u'n':
        (void)va_arg(ap, void*);  // never written through
        break;
      default:
        // Unknown conversion: shown as written, no argument taken.
        out.Put(start, static_cast<size_t>(p - start));
        break;
    }
  }
  va_end(ap);
  return out.Finish();
}

size_t FormatWide(char16_t* buffer, size_t capacity, const char16_t* format, ...) {
  va_list args;
  va_start(args, format);
  size_t n = FormatWideV(buffer, capacity, format, args);
  va_end(args);
  return n;
}
