#include "Utils/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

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
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(src);
  size_t inLeft = len;
  char* dst = out;
  size_t outLeft = cap;
  while (inLeft > 0) {
    size_t r = iconv(cd, &in, &inLeft, &dst, &outLeft);
    if (r != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) break;  // the next character does not fit
    if (errno != EILSEQ && errno != EINVAL) break;
    // An invalid or unrepresentable character: skip it whole and mark it.
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    size_t k = from == CodePage::Utf8 ? Utf8SequenceLength(p, inLeft) : AnsiSequenceLength(p, inLeft);
    if (k == 0) k = 1;
    if (outLeft == 0) break;
    *dst++ = '?';
    --outLeft;
    in += k;
    inLeft -= k;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return cap - outLeft;
}

}  // namespace tamblix
