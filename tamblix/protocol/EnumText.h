// Enumerations that travel as texts and sit in records as table positions.
// A table is a half-open range [first, last). Texts compare exactly (same
// bytes, same length, case significant); the first equal entry wins.
#pragma once

#include <json/json.h>

#include <string>

// Same length and the same letters without regard to case.
bool EqualNoCase(const std::string& text, const char* word);
// Position of the first entry equal to the text without regard to case, or -1.
int IndexOfNoCase(const std::string& text, const char* const* first, const char* const* last);
template <size_t N>
int IndexOfNoCase(const std::string& text, const char* const (&table)[N]) {
  return IndexOfNoCase(text, table, table + N);
}

// The position of the value's text (booleans read "true"/"false", any other
// non-text the empty text). No match: 0 when `zeroIfAbsent`, else the table size.
int EnumIndexFromJson(const Json::Value& value, const char* const* first, const char* const* last,
                      bool zeroIfAbsent);
int EnumIndexFromJsonStr(const Json::Value& value, const std::string* first, const std::string* last,
                         bool zeroIfAbsent);
// The position of the value's text, or `fallback` when the table lacks it.
int EnumIndexFromJsonOr(const Json::Value& value, const char* const* first, const char* const* last,
                        int fallback);

// The entry at `index`; the empty text outside the table, or for index 0 when
// `zeroIsEmpty` (entry 0 is then the unset slot in both directions).
std::string EnumTextFromIndex(int index, const char* const* first, const char* const* last,
                              bool zeroIsEmpty);
std::string EnumTextFromIndexStr(int index, const std::string* first, const std::string* last,
                                 bool zeroIsEmpty);

// Convenience forms for arrays with a known size.
template <size_t N>
int EnumIndexFromJson(const Json::Value& value, const char* const (&table)[N], bool zeroIfAbsent) {
  return EnumIndexFromJson(value, table, table + N, zeroIfAbsent);
}
template <size_t N>
std::string EnumTextFromIndex(int index, const char* const (&table)[N], bool zeroIsEmpty) {
  return EnumTextFromIndex(index, table, table + N, zeroIsEmpty);
}
template <size_t N>
int EnumIndexFromJsonStr(const Json::Value& value, const std::string (&table)[N], bool zeroIfAbsent) {
  return EnumIndexFromJsonStr(value, table, table + N, zeroIfAbsent);
}
template <size_t N>
std::string EnumTextFromIndexStr(int index, const std::string (&table)[N], bool zeroIsEmpty) {
  return EnumTextFromIndexStr(index, table, table + N, zeroIsEmpty);
}
