#include "Utils/JsonString.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Utils/CodePage.h"
#include "Utils/HeapBlock.h"
#include "Utils/JsonValue.h"
#include "Utils/ScratchText.h"

using tamblix::CodePage;
using tamblix::ConvertCodePage;

bool GetJsonString(const Json::Value& value, char* buffer, int size, bool toAnsi) {
  if (buffer == nullptr || size < 1) return false;
  std::memset(buffer, 0, static_cast<size_t>(size));
  if (!value.isString()) return false;
  const char* begin = nullptr;
  const char* end = nullptr;
  if (!value.getString(&begin, &end) || begin == nullptr) return true;
  size_t len = static_cast<size_t>(end - begin);
  if (toAnsi) {
    // The text may hold a zero before its end: convert up to it, as a C text.
    bool ok = true;
    size_t n = ConvertCodePage(CodePage::Utf8, CodePage::Ansi, begin, strnlen(begin, len), buffer,
                               static_cast<size_t>(size - 1), &ok);
    buffer[ok ? n : 0] = '\0';
  } else {
    size_t n = len < static_cast<size_t>(size - 1) ? len : static_cast<size_t>(size - 1);
    std::memcpy(buffer, begin, n);
  }
  // The buffer was cleared first, so the last byte is always the terminator.
  buffer[size - 1] = '\0';
  return true;
}

void GetJsonStringAnsi(const Json::Value& value, char* buffer, int size) {
  if (buffer == nullptr || value.isNull()) return;
  GetJsonString(value, buffer, size, true);
}

bool SetJsonString(Json::Value& target, const char* text, bool toUtf8) {
  if (text == nullptr) return false;
  if (!toUtf8) {
    target = Json::Value(text);
    return true;
  }
  size_t len = std::strlen(text);
  size_t n = len * 3 / 2 + 1;
  tamblix::ScratchText scratch(n);
  char* work = scratch.data();
  if (work == nullptr) return false;
  AnsiToUtf8N(text, static_cast<int>(len), work, static_cast<int>(n));
  target = Json::Value(work);
  return true;
}

bool SetJsonStringUtf8(Json::Value& target, const char* text) { return SetJsonString(target, text, true); }

void SetJsonStringFromAnsi(Json::Value& target, const char* text, int length) {
  if (text == nullptr || length < 0) return;
  size_t size = 2 * static_cast<size_t>(length) + 2;
  char* work = static_cast<char*>(tamblix::AllocZeroed(size));
  if (work == nullptr) return;
  AnsiToUtf8Raw(text, length, work, static_cast<int>(std::min<size_t>(size - 1, INT32_MAX)));
  target = Json::Value(work);
  tamblix::FreeBlock(work);
}

void Utf8ToAnsi(const char* utf8, char* out, int size) {
  if (utf8 == nullptr || out == nullptr || size <= 0) return;
  std::memset(out, 0, static_cast<size_t>(size));
  ConvertCodePage(CodePage::Utf8, CodePage::Ansi, utf8, std::strlen(utf8), out,
                  static_cast<size_t>(size - 1));
}

void AnsiToUtf8Raw(const char* ansi, int len, char* out, int outSize) {
  if (ansi == nullptr || out == nullptr || len < 1 || outSize < 1) return;
  ConvertCodePage(CodePage::Ansi, CodePage::Utf8, ansi, static_cast<size_t>(len), out,
                  static_cast<size_t>(outSize));
}

namespace {
int ConvertN(CodePage from, CodePage to, const char* src, size_t srcLen, char* out, int size) {
  bool ok = true;
  size_t r = ConvertCodePage(from, to, src, srcLen, out, static_cast<size_t>(size - 1), &ok);
  if (!ok) r = 0;
  out[r] = '\0';
  return static_cast<int>(r);
}
}  // namespace

int Utf8ToAnsiN(const char* utf8, int len, char* out, int size) {
  if (utf8 == nullptr || out == nullptr || len < 1 || size < 1) return 0;
  return ConvertN(CodePage::Utf8, CodePage::Ansi, utf8, std::strlen(utf8), out, size);
}

int AnsiToUtf8N(const char* ansi, int len, char* out, int size) {
  if (out == nullptr || ansi == nullptr || size < 1) return 0;
  if (len < 1) {
    out[0] = '\0';
    return 0;
  }
  return ConvertN(CodePage::Ansi, CodePage::Utf8, ansi, static_cast<size_t>(len), out, size);
}

void Utf8ToAnsiBuffer(const std::string& utf8, char* out, int size) {
  Utf8ToAnsiN(utf8.c_str(), static_cast<int>(utf8.size()), out, size);
}

std::string Utf8ToAnsiString(const std::string& utf8) {
  if (utf8.empty()) return std::string();
  std::vector<char> work(utf8.size() + 1, '\0');
  Utf8ToAnsiN(utf8.c_str(), static_cast<int>(utf8.size()), work.data(), static_cast<int>(work.size()));
  return std::string(work.data());
}

std::string AnsiToUtf8String(const std::string& ansi) {
  if (ansi.empty()) return std::string();
  std::vector<char> work(2 * ansi.size() + 1, '\0');
  AnsiToUtf8N(ansi.c_str(), static_cast<int>(ansi.size()), work.data(), static_cast<int>(work.size()));
  return std::string(work.data());
}

std::string NormalizeJsonText(const std::string& text) {
  Json::Value root;
  if (!tamblix::JsonParseText(text.data(), text.data() + text.size(), root)) return std::string();
  const Json::Value& v = root.isArray() ? tamblix::JsonItem(root, 0) : root;
  return tamblix::JsonWriteCompact(v);
}

// Looks at most at the last eight bytes for a lead byte (0xC0 or above); when
// the bytes after it are fewer than it announces, the sequence is cut. Returns
// the number of bytes after the lead byte, 8 when there is none, -1 for bad
// arguments and 0 when `len` is longer than the text.
int TrimUtf8Tail(char* text, int len) {
  if (text == nullptr || len < 0) return -1;
  int textLen = static_cast<int>(std::strlen(text));
  int n = len == 0 ? textLen : len;
  if (len > 0 && textLen < len) return 0;
  auto* p = reinterpret_cast<unsigned char*>(text);
  for (int i = 0; i < 8 && i < n; ++i) {
    unsigned char c = p[n - 1 - i];
    if (c >= 0xC0) {
      int k = 0;
      while (k < 8 && (c & (0x80 >> k))) ++k;
      if (i < k - 1) std::memset(p + n - 1 - i, 0, static_cast<size_t>(i) + 1);
      return i;
    }
  }
  return 8;
}
