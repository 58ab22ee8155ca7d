// Reading rules that the face, person, vehicle and recognition converters
// share: present members, value-plus-one fields, ranges, lists and
// enumeration tables.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "Utils/JsonString.h"
#include "protocol/LenientJson.h"

namespace tamblix {

// Present gives the signed value plus 1 (0 stays for "not given"), absent 0.
inline int32_t PlusOneIfPresent(const Json::Value& v) {
  return Present(v) ? static_cast<int32_t>(static_cast<uint32_t>(LenientInt(v)) + 1u) : 0;
}
// Present gives the signed value, absent 0.
inline int32_t IntIfPresent(const Json::Value& v) { return Present(v) ? LenientInt(v) : 0; }
// A JSON integer from a to b, else d. The one range helper of the library:
// converters, analyse rules and request classes all read ranges with it.
inline int32_t IntInRange(const Json::Value& v, int32_t a, int32_t b, int32_t d) {
  int64_t i = 0;
  return IntegerIn(v, a, b, &i) ? static_cast<int32_t>(i) : d;
}
// The signed value when it is one of 0..n, else 0.
inline int32_t IntInList(const Json::Value& v, int32_t n) {
  int32_t i = LenientInt(v);
  return (i >= 0 && i <= n) ? i : 0;
}
// Position of the exact text in the table; 0 when none matches (non-texts read
// as the empty text).
template <size_t N>
int32_t TextIndex(const Json::Value& v, const char* const (&table)[N]) {
  std::string text = v.isString() ? LenientText(v) : std::string();
  for (size_t i = 0; i < N; ++i)
    if (text == table[i]) return static_cast<int32_t>(i);
  return 0;
}
// A present member's text into the field, converted to the records' code page;
// an absent or null member leaves the field as it is.
template <size_t N>
void TextIfPresent(const Json::Value& obj, const char* name, char (&field)[N]) {
  const Json::Value& v = JsonMember(obj, name);
  if (Present(v)) GetJsonString(v, field, static_cast<int>(N), true);
}

}  // namespace tamblix
