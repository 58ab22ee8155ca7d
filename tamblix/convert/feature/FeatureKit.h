// Small readers and writers the feature element converters share: texts in
// the local code page, exact-match enumerations and bounded integer lists.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/frame/ConfigTable.h"
#include "convert/ConverterRegistry.h"
#include "convert/TableShapes.h"
#include "convert/frame/HandlerFrame.h"
#include "protocol/EnumText.h"

namespace tamblix::feature {

using frame::AsBool01;
using frame::AsInt;
using frame::AsReal;
using frame::AsUInt;
using frame::AsText;
using frame::Item;
using tamblix::JsonMember;
using frame::Size;
using tamblix::ClampCount;
using tamblix::FieldText;

// A converted text member into a field (cleared first).
template <size_t N>
inline void Text(const Json::Value& v, char (&field)[N]) {
  GetJsonString(v, field, static_cast<int>(N), true);
}
// A text field (which may fill all its bytes) into JSON, converted.
template <size_t N>
inline void PutText(Json::Value& target, const char (&field)[N]) {
  frame::SetText(target, field, N);
}
// Unconverted, byte for byte.
template <size_t N>
inline void RawText(const Json::Value& v, char (&field)[N]) {
  GetJsonString(v, field, static_cast<int>(N), false);
}
template <size_t N>
inline void PutRawText(Json::Value& target, const char (&field)[N]) {
  target = FieldText(field);
}

// Exact, case-sensitive index; 0 when absent or unknown.
template <size_t N>
inline int32_t Enum(const Json::Value& v, const char* const (&table)[N]) {
  return EnumIndexFromJson(v, table, true);
}
// The text of an index; the empty text for 0 or outside the table.
template <size_t N>
inline std::string EnumName(int32_t index, const char* const (&table)[N]) {
  return EnumTextFromIndex(index, table, true);
}

// Up to `max` integers of an array; the count read.
inline int32_t ReadInts(const Json::Value& v, int32_t* out, uint32_t max) {
  if (!v.isArray()) return 0;
  const uint32_t n = ClampCount(v.size(), max);
  for (uint32_t i = 0; i < n; ++i) out[i] = AsInt(v[i]);
  return static_cast<int32_t>(n);
}
inline void WriteInts(Json::Value& v, const int32_t* values, int32_t count, uint32_t max) {
  const uint32_t n = ClampCount(count, max);
  for (uint32_t i = 0; i < n; ++i) v[i] = values[i];
}
// The member `name` of `parent` with the first values, or no member at all
// when there are none (a count of 0 must not leave "name": null).
inline bool WriteIntsMember(Json::Value& parent, const char* name, const int32_t* values, int32_t count,
                            uint32_t max) {
  if (ClampCount(count, max) == 0) return false;
  WriteInts(parent[name], values, count, max);
  return true;
}
// "Comm"."Address" of a smart-home head or scene profile, only when it holds
// an address.
inline void WriteCommAddress(Json::Value& parent, const int32_t* values, int32_t count) {
  if (ClampCount(count, 16) == 0) return;
  WriteInts(parent["Comm"]["Address"], values, count, 16);
}

}  // namespace tamblix::feature

// Declares the TableConfig of a name from its shape and two typed element converters.
#define FEATURE_TABLE(var, name, Record, parse, pack)                                              \
  const ::tamblix::TableConfig var = ::tamblix::MakeTableConfig(name, TAMBLIX_PARSE_ADAPTER(Record, parse), \
                                                                TAMBLIX_PACK_ADAPTER(Record, pack))
