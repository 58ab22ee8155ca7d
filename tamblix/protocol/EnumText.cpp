#include "protocol/EnumText.h"

#include <strings.h>

#include <cstring>

#include "protocol/LenientJson.h"

namespace {

bool Equal(const std::string& text, const char* entry) {
  return entry != nullptr && text.size() == std::strlen(entry) &&
         std::memcmp(text.data(), entry, text.size()) == 0;
}
bool Equal(const std::string& text, const std::string& entry) { return text == entry; }

template <typename T>
int IndexOf(const Json::Value& value, const T* first, const T* last, int missing) {
  if (first == nullptr || last == nullptr || last < first) return missing;
  std::string text = tamblix::LenientText(value);
  for (const T* p = first; p != last; ++p)
    if (Equal(text, *p)) return static_cast<int>(p - first);
  return missing;
}

std::string Copy(const char* entry) { return entry ? std::string(entry) : std::string(); }
const std::string& Copy(const std::string& entry) { return entry; }

template <typename T>
std::string TextAt(int index, const T* first, const T* last, bool zeroIsEmpty) {
  if (first == nullptr || last == nullptr || index < 0 || index >= last - first) return std::string();
  if (zeroIsEmpty && index == 0) return std::string();
  return Copy(first[index]);
}

}  // namespace

bool EqualNoCase(const std::string& text, const char* word) {
  return text.size() == std::strlen(word) && strcasecmp(text.c_str(), word) == 0;
}

int IndexOfNoCase(const std::string& text, const char* const* first, const char* const* last) {
  for (const char* const* p = first; p != last; ++p)
    if (EqualNoCase(text, *p)) return static_cast<int>(p - first);
  return -1;
}

int EnumIndexFromJson(const Json::Value& value, const char* const* first, const char* const* last,
                      bool zeroIfAbsent) {
  int size = (first && last && last >= first) ? static_cast<int>(last - first) : 0;
  return IndexOf(value, first, last, zeroIfAbsent ? 0 : size);
}

int EnumIndexFromJsonStr(const Json::Value& value, const std::string* first, const std::string* last,
                         bool zeroIfAbsent) {
  int size = (first && last && last >= first) ? static_cast<int>(last - first) : 0;
  return IndexOf(value, first, last, zeroIfAbsent ? 0 : size);
}

int EnumIndexFromJsonOr(const Json::Value& value, const char* const* first, const char* const* last,
                        int fallback) {
  return IndexOf(value, first, last, fallback);
}

std::string EnumTextFromIndex(int index, const char* const* first, const char* const* last,
                              bool zeroIsEmpty) {
  return TextAt(index, first, last, zeroIsEmpty);
}

std::string EnumTextFromIndexStr(int index, const std::string* first, const std::string* last,
                                 bool zeroIsEmpty) {
  return TextAt(index, first, last, zeroIsEmpty);
}
