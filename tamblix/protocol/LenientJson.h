// Readings of JSON values that never throw, with the results the shared
// converters are written against: a value of another kind reads as 0, false
// or the empty text instead of failing. These differ from the core's
// JsonValue.h readings on purpose: a real outside the 32-bit range reads as 0
// here (device codes such as 4026990595.0 must not clamp onto a valid code).
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "Utils/JsonValue.h"

namespace tamblix {

// Integers keep their low 32 bits, except those above 2^63 - 1, which read
// 0; reals inside the signed range are cut toward zero; true reads 1;
// everything else (reals out of range included) 0.
int32_t LenientInt(const Json::Value& v);
// Negative numbers and integers above 2^63 - 1 read 0; other integers keep
// their low 32 bits; reals inside 0..4294967295 are cut; true reads 1.
uint32_t LenientUInt(const Json::Value& v);
// The readings of members whose converters give 0 for what does not fit: an
// integer or a real outside the 32-bit range reads 0, not its low 32 bits;
// reals inside it are cut toward zero; true reads 1 only when `booleans` is
// set; every other kind 0. The unsigned one also reads 0 for negatives.
int32_t RangedInt(const Json::Value& v, bool booleans);
uint32_t RangedUInt(const Json::Value& v, bool booleans);
// Numbers as they are, booleans 1.0/0.0, else 0.0: the core's reading.
inline double LenientDouble(const Json::Value& v) { return JsonDouble(v); }
// True for a non-zero number, true, a non-empty text, array or object.
bool LenientTruth(const Json::Value& v);
// A string's text, "true"/"false" for booleans, else the empty text.
std::string LenientText(const Json::Value& v);
// The same as a C text, without a copy: a string's own characters (up to a
// zero byte), "true" or "false", else "".
const char* LenientCText(const Json::Value& v);
// v + d in 32-bit two's complement: a channel counted from 1 on one side
// and from 0 on the other wraps at the ends instead of overflowing.
inline int32_t WrappingAdd(int32_t v, int32_t d) {
  return static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d));
}
// A real read into a 32-bit float member: what no float holds keeps the
// float's largest of its sign, so that the member packs back as a number.
float LenientFloat(const Json::Value& v);
// A float member as a JSON real: an infinity goes out as the float's largest
// of its sign, never as a text no JSON reader takes.
Json::Value FloatReal(float f);
// A JSON integer (not a real, not a boolean) that lies in [lo, hi].
inline bool IntegerIn(const Json::Value& v, int64_t lo, int64_t hi, int64_t* out) {
  int64_t i;
  if (v.type() == Json::intValue)
    i = v.asInt64();
  else if (v.type() == Json::uintValue && v.asUInt64() <= static_cast<uint64_t>(INT64_MAX))
    i = static_cast<int64_t>(v.asUInt64());
  else
    return false;
  if (i < lo || i > hi) return false;
  if (out != nullptr) *out = i;
  return true;
}
inline bool IsInteger(const Json::Value& v) {
  return v.type() == Json::intValue || v.type() == Json::uintValue;
}
// A count of seconds read 64 bits wide, so unsigned counts from 2038 on keep
// their dates; other kinds read as LenientInt.
int64_t LenientSeconds(const Json::Value& v);
// The value's text (LenientText) cut to `limit` UTF-8 bytes, converted to the
// records' code page into `size` bytes (at most size - 1 and a terminator).
void CutTextToAnsi(const Json::Value& v, size_t limit, char* field, int size);
// Present: exists and is not JSON null.
inline bool Present(const Json::Value& v) { return !v.isNull(); }
// Array of exactly n elements.
inline bool IsArrayOf(const Json::Value& v, unsigned n) { return v.isArray() && v.size() == n; }
// Number of elements of an array or members of an object, else 0.
inline unsigned ElementCount(const Json::Value& v) { return (v.isArray() || v.isObject()) ? v.size() : 0; }
// Element i of an array, else null (an object has members, not elements).
const Json::Value& ElementAt(const Json::Value& v, unsigned i);

// Writing helpers: a value of another kind (a text where an array belongs)
// is replaced, so that indexing it never throws.
inline Json::Value& AsArray(Json::Value& v) {
  if (!v.isArray()) v = Json::Value(Json::arrayValue);
  return v;
}
inline Json::Value& AsObject(Json::Value& v) {
  if (!v.isObject()) v = Json::Value(Json::objectValue);
  return v;
}

// Runs a member's writer on a value of its own and adds the member only when
// the writer put something there: a record the writer refuses (a size word it
// does not take, no points) must not leave "member": null in the text.
template <typename Write>
bool PackMember(Json::Value& parent, const char* name, Write write) {
  Json::Value v;
  write(v);
  if (v.isNull()) return false;
  AsObject(parent)[name] = std::move(v);
  return true;
}

// Stores read(member) into the field only when the member is present.
template <typename T, typename Read>
void ReadIfPresent(const Json::Value& obj, const char* name, T& field, Read read) {
  const Json::Value& v = JsonMember(obj, name);
  if (Present(v)) field = static_cast<T>(read(v));
}

// The smaller of a count and an array's capacity; negative counts give 0.
inline uint32_t ClampCount(int64_t count, uint32_t capacity) {
  if (count <= 0) return 0;
  return count > static_cast<int64_t>(capacity) ? capacity : static_cast<uint32_t>(count);
}

// Copies a fixed field into a terminated text (fields may fill all their bytes).
template <size_t N>
std::string FieldText(const char (&field)[N]) {
  size_t n = 0;
  while (n < N && field[n] != '\0') ++n;
  return std::string(field, n);
}

}  // namespace tamblix
