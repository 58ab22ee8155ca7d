#include "Utils/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "Utils/ScratchText.h"

namespace tamblix {

namespace {

// Length of the UTF-8 sequence that starts at p (at most `left` bytes), or 0
// when it is not a well-formed sequence.
size_t Utf8SequenceLength(const unsigned char* p, size_t left) {
  if (left == 0) return 0;
  unsigned char c = p[0];
  size_t k = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (k == 0 || k > left) return 0;
  for (size_t i = 1; i < k; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return k;
}

// GBK: a lead byte 0x81..0xFE takes one trail byte.
size_t AnsiSequenceLength(const unsigned char* p, size_t left) {
  if (left == 0) return 0;
  if (p[0] >= 0x81 && p[0] <= 0xFE) return left >= 2 ? 2 : 0;
  return 1;
}

// Length of a well-formed UTF-8 character at p, or 0.
size_t Utf8CharacterLength(const unsigned char* p, size_t left) {
  if (left == 0) return 0;
  const unsigned char c = p[0];
  if (c < 0x80) return 1;
  if (c < 0xC2 || c > 0xF4) return 0;
  const size_t k = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
  // The second byte's range rules out overlong forms, surrogates and what lies past U+10FFFF.
  const unsigned char low = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
  if (k > left || p[1] < low || p[1] > high) return 0;
  for (size_t i = 2; i < k; ++i)
    if ((p[i] & 0xC0) != 0x80) return 0;
  return k;
}

bool GbkTrail(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

struct Descriptor {
  iconv_t cd = reinterpret_cast<iconv_t>(-1);
  Descriptor(const char* to, const char* from) { cd = iconv_open(to, from); }
  ~Descriptor() {
    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

iconv_t Get(CodePage from, CodePage to) {
  thread_local Descriptor toAnsi(AnsiCodePageName(), "UTF-8");
  thread_local Descriptor toUtf8("UTF-8", AnsiCodePageName());
  if (from == CodePage::Utf8 && to == CodePage::Ansi) return toAnsi.cd;
  if (from == CodePage::Ansi && to == CodePage::Utf8) return toUtf8.cd;
  return reinterpret_cast<iconv_t>(-1);
}

struct Pass {
  size_t written = 0;
  size_t read = 0;
  bool carried = false;  // a byte the source page cannot read was copied as it is
};

// One conversion through iconv. A character the target page lacks becomes
// "?"; so does a byte the source page cannot read, unless `carry`, which
// copies it as it is (a GBK lead byte with its trail byte).
Pass Run(iconv_t cd, CodePage from, const char* src, size_t len, char* out, size_t cap, bool carry) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(src);
  size_t inLeft = len;
  char* dst = out;
  size_t outLeft = cap;
  Pass pass;
  while (inLeft > 0) {
    size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) break;  // the next character does not fit
    if (errno != EILSEQ && errno != EINVAL) break;
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    const bool unreadable = from == CodePage::Ansi || Utf8CharacterLength(p, inLeft) == 0;
    if (carry && unreadable) {
      const size_t k = from == CodePage::Ansi && inLeft >= 2 && p[0] >= 0x81 && p[0] <= 0xFE && GbkTrail(p[1]) ? 2 : 1;
      if (outLeft < k) break;
      std::memcpy(dst, in, k);
      dst += k;
      outLeft -= k;
      in += k;
      inLeft -= k;
      pass.carried = true;
    } else {
      // Skipped whole and marked.
      size_t k = from == CodePage::Utf8 ? Utf8SequenceLength(p, inLeft) : AnsiSequenceLength(p, inLeft);
      if (k == 0) k = 1;
      if (outLeft == 0) break;
      *dst++ = '?';
      --outLeft;
      in += k;
      inLeft -= k;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  pass.written = cap - outLeft;
  pass.read = len - inLeft;
  return pass;
}

// Whether `text` converted back (carrying what it carries) gives exactly the
// first `sourceLen` bytes of the source.
bool GivesBack(CodePage from, CodePage to, const char* text, size_t len, const char* source, size_t sourceLen) {
  iconv_t cd = Get(from, to);
  if (cd == reinterpret_cast<iconv_t>(-1) || sourceLen == 0) return false;
  tamblix::ScratchText scratch(sourceLen);
  char* work = scratch.data();
  if (work == nullptr) return false;
  const Pass back = Run(cd, from, text, len, work, sourceLen, true);
  return back.read == len && back.written == sourceLen && std::memcmp(work, source, sourceLen) == 0;
}

}  // namespace

const char* AnsiCodePageName() { return "CP936"; }

size_t ConvertCodePage(CodePage from, CodePage to, const char* src, size_t len, char* out,
                       size_t cap, bool* ok) {
  if (ok) *ok = true;
  if (src == nullptr || out == nullptr || cap == 0 || len == 0) return 0;
  if (from == to) {
    // Same page: copy whole characters only.
    size_t n = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(src);
    while (n < len) {
      size_t k = from == CodePage::Utf8 ? Utf8SequenceLength(p + n, len - n)
                                        : AnsiSequenceLength(p + n, len - n);
      if (k == 0) k = 1;
      if (n + k > cap) break;
      n += k;
    }
    std::memcpy(out, src, n);
    return n;
  }
  // Both pages keep ASCII as it is: a text of ASCII alone is copied.
  bool ascii = true;
  for (size_t i = 0; i < len && ascii; ++i) ascii = static_cast<unsigned char>(src[i]) < 0x80;
  if (ascii) {
    const size_t n = len < cap ? len : cap;
    std::memcpy(out, src, n);
    return n;
  }
  iconv_t cd = Get(from, to);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    if (ok) *ok = false;
    return 0;
  }
  const Pass carried = Run(cd, from, src, len, out, cap, true);
  if (!carried.carried || GivesBack(to, from, out, carried.written, src, carried.read)) return carried.written;
  return Run(cd, from, src, len, out, cap, false).written;
}

}  // namespace tamblix
