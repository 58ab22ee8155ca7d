#include "Utils/StrParse.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

int SplitFirst(const char* text, char* head, char* rest, const char* separator, unsigned maxLen,
               int headSize) {
  if (text == nullptr || *text == '\0' || head == nullptr || rest == nullptr) return -1000;
  size_t n = std::strlen(text);
  if (maxLen != 0 && n > maxLen) n = maxLen;
  if (rest != text) {
    std::memmove(rest, text, n);
    rest[n] = '\0';
  }
  const char* found = (separator && *separator) ? std::strstr(rest, separator) : nullptr;
  if (found != nullptr) {
    size_t headLen = static_cast<size_t>(found - rest);
    std::memmove(head, rest, headLen);
    head[headLen] = '\0';
    const char* after = found + std::strlen(separator);
    std::memmove(rest, after, std::strlen(after) + 1);
  } else {
    size_t cap = headSize > 0 ? static_cast<size_t>(headSize - 1) : 0;
    size_t len = std::strlen(rest);
    size_t take = len < cap ? len : cap;
    std::memmove(head, rest, take);
    head[take] = '\0';
    if (headSize > 0) head[headSize - 1] = '\0';
    rest[0] = '\0';
  }
  return 0;
}

int TrimBlanks(char* text, unsigned maxLen) {
  if (text == nullptr || *text == '\0') return 0;
  size_t n = std::strlen(text);
  if (maxLen != 0 && n > maxLen) n = maxLen;
  size_t begin = 0;
  while (begin < n && IsBlank(text[begin])) ++begin;
  size_t end = n;
  while (end > begin && IsBlank(text[end - 1])) --end;
  size_t keep = end - begin;
  std::memmove(text, text + begin, keep);
  // Characters beyond maxLen, if any, follow the kept part.
  std::memmove(text + keep, text + n, std::strlen(text + n) + 1);
  return static_cast<int>(n - keep);
}

CStrParse::CStrParse()
    : separator(":"),
      trimItems(true),
      cursor(0),
      outOfRangeText("Access Violation! Possibly a fatal error, check your code.") {}

CStrParse::CStrParse(const std::string& text, const std::string& sep) : CStrParse() {
  separator = sep;
  Parse(text);
}

CStrParse::~CStrParse() = default;

bool CStrParse::Parse(const std::string& text) {
  Clear();
  source = text;
  return Split();
}

bool CStrParse::Split() {
  if (source.empty() || separator.empty()) return false;
  size_t size = source.size() + 1;
  char* remaining = new (std::nothrow) char[size]();
  char* item = new (std::nothrow) char[size]();
  if (remaining == nullptr || item == nullptr) {
    delete[] remaining;
    delete[] item;
    return false;
  }
  // A text with embedded zeros splits up to its first zero, as a C text.
  std::strncpy(remaining, source.c_str(), size - 1);
  items.clear();
  while (SplitFirst(remaining, item, remaining, separator.c_str(), 0, static_cast<int>(size)) == 0) {
    if (trimItems) TrimBlanks(item, 0);
    items.emplace_back(item);
  }
  if (source.size() >= separator.size() &&
      strncasecmp(source.c_str() + source.size() - separator.size(), separator.c_str(),
                  separator.size()) == 0)
    items.emplace_back();
  delete[] remaining;
  delete[] item;
  return true;
}

void CStrParse::Clear() {
  cursor = 0;
  items.clear();
}

int CStrParse::Size() const { return static_cast<int>(items.size()); }

const std::string& CStrParse::GetWord(int i) {
  if (i >= 0)
    cursor = i + 1;
  else
    ++cursor;
  if (cursor < 1 || cursor > static_cast<int>(items.size())) return outOfRangeText;
  return items[static_cast<size_t>(cursor - 1)];
}

long CStrParse::GetInt(int i) { return std::atol(GetWord(i).c_str()); }

void CStrParse::SetSeparator(const std::string& sep) { separator = sep; }

std::string CStrParse::GetSeparator() const { return separator; }

void CStrParse::SetTrim(bool trim) { trimItems = trim; }
