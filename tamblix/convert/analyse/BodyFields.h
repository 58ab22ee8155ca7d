// Readers and writers the rule body converters share, and field tables for
// the scalar members most bodies are made of: one row says where a member
// lies, how it is read and how it is written back.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/analyse/RuleCommon.h"
#include "convert/analyse/RuleElements.h"
#include "convert/analyse/RuleRecords.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analyse {
namespace body {

inline int32_t Int(const Json::Value& config, const char* name) { return LenientInt(JsonMember(config, name)); }
inline uint32_t UInt(const Json::Value& config, const char* name) { return LenientUInt(JsonMember(config, name)); }
inline int32_t Flag(const Json::Value& config, const char* name) { return LenientTruth(JsonMember(config, name)) ? 1 : 0; }
inline uint32_t Clamp(int64_t count, uint32_t capacity) { return ClampCount(count, capacity); }
// A record's count bounded by its array, read as unsigned: a negative one gives the capacity.
inline uint32_t Bound(int32_t count, uint32_t capacity) { return Clamp(static_cast<uint32_t>(count), capacity); }

template <typename T>
void IntIfPresent(const Json::Value& config, const char* name, T& field) {
  ReadIfPresent(config, name, field, LenientInt);
}
template <typename T>
void UIntIfPresent(const Json::Value& config, const char* name, T& field) {
  ReadIfPresent(config, name, field, LenientUInt);
}

inline void RegionAlways(const Json::Value& config, const char* name, RegionInfo& region) {
  region.nPointNum = 0;
  ParseRegion(&region, JsonMember(config, name));
}
inline void RegionIfPresent(const Json::Value& config, const char* name, RegionInfo& region) {
  const Json::Value& v = JsonMember(config, name);
  if (Present(v)) ParseRegion(&region, v);
}
inline void SizeFilterIfPresent(const Json::Value& config, int32_t& enable, SizeFilterInfo& filter) {
  const Json::Value& v = JsonMember(config, "SizeFilter");
  if (!Present(v)) return;
  enable = 1;
  ParseSizeFilter(v, &filter);
}
inline void SizeFilterAlways(const Json::Value& c, int32_t& enable, SizeFilterInfo& filter) {
  enable = 0;
  SizeFilterIfPresent(c, enable, filter);
}
// The filter with its enable word, so an enable of 0 leaves "SizeFilter": null.
inline void SizeFilterMember(const SizeFilterInfo& filter, int32_t enable, Json::Value& config) {
  PackSizeFilter(&filter, AsObject(config)["SizeFilter"], enable);
}
// Written, switched on, only when the enable word holds `when` (any non-zero when 0).
inline void SizeFilterWhen(const SizeFilterInfo& filter, int32_t enable, int32_t when, Json::Value& config) {
  if (when == 0 ? enable != 0 : enable == when) PackSizeFilter(&filter, AsObject(config)["SizeFilter"], 1);
}
// The member is addressed first, so an empty region leaves it null.
inline void PointsMember(const RegionInfo& region, Json::Value& config, const char* name) {
  PackRegion(&region, AsObject(config)[name]);
}

// Texts of fixed fields, converted between UTF-8 and the records' code page.
template <size_t N>
void ReadText(const Json::Value& v, char (&field)[N]) {
  GetJsonString(v, field, static_cast<int>(N), true);
}
template <size_t N>
void WriteText(Json::Value& target, const char (&field)[N]) {
  SetJsonString(target, FieldText(field).c_str(), true);
}

// Two points, always written whole.
inline Json::Value Line(const PointInfo* p) {
  Json::Value line(Json::arrayValue);
  for (int i = 0; i < 2; ++i) {
    Json::Value point(Json::arrayValue);
    point.append(p[i].x);
    point.append(p[i].y);
    line.append(point);
  }
  return line;
}
inline void ReadLine(const Json::Value& v, PointInfo* p) {
  for (unsigned i = 0; i < 2; ++i) {
    p[i].x = LenientInt(JsonItem(JsonItem(v, i), 0));
    p[i].y = LenientInt(JsonItem(JsonItem(v, i), 1));
  }
}

// Codes of a list by exact text; unknown texts give 0. The count is the list's
// size, at most `capacity`.
template <size_t N>
void ReadCodeList(const Json::Value& v, uint32_t capacity, const char* const (&table)[N], int32_t* codes,
                  int32_t& count) {
  count = static_cast<int32_t>(Clamp(ElementCount(v), capacity));
  for (int32_t i = 0; i < count; ++i) codes[i] = EnumIndexFromJson(JsonItem(v, i), table, true);
}
// Every element of the first count codes (the count read as unsigned), the
// empty text for codes outside the table; no member for a count of 0.
template <size_t N>
void WriteCodeList(const int32_t* codes, int32_t count, uint32_t capacity, const char* const (&table)[N],
                   Json::Value& parent, const char* member) {
  uint32_t n = Bound(count, capacity);
  for (uint32_t i = 0; i < n; ++i) AsArray(AsObject(parent)[member])[i] = EnumTextFromIndex(codes[i], table, true);
}

// ---- field tables ----

enum class Reads : uint8_t { Int, UInt, Flag };  // LenientInt, LenientUInt, truth as 1 or 0
// Present: a null member leaves the field; Integer: anything but a JSON integer does.
enum class When : uint8_t { Always, Present, Integer };
enum class Writes : uint8_t {
  Int,
  UInt,
  Bool,
  BoolIs1,       // true only for the value 1
  Member,        // a region: the member is addressed, so an empty one is null
  PointByPoint,  // a region: an empty one leaves the member out
  WithEnable,    // a size filter: with its enable word ("SizeFilter": null for 0)
  WhenEnabled,   // a size filter: only when its enable word is not 0, switched on
};

// One member of a body: a scalar (s or u), a region, or a size filter with its
// enable word (s). Regions and filters read "when present" only where a row says so.
template <typename R>
struct Field {
  const char* key;
  int32_t R::*s;
  uint32_t R::*u;
  RegionInfo R::*region;
  SizeFilterInfo R::*filter;
  Reads reads;
  When when;
  Writes writes;
};

// A table's rows name members where they are declared: in the body of a
// record that ends in reserved bytes.
template <typename R>
struct BodyOf {
  using type = R;
};
template <typename B, size_t S>
struct BodyOf<Padded<B, S>> {
  using type = B;
};
template <typename R>
using FieldOf = Field<typename BodyOf<R>::type>;

template <typename R>
constexpr Field<R> IntField(const char* key, int32_t R::*m, When when = When::Always, Writes w = Writes::Int) {
  return {key, m, nullptr, nullptr, nullptr, Reads::Int, when, w};
}
template <typename R>
constexpr Field<R> UIntField(const char* key, uint32_t R::*m, When when = When::Always, Writes w = Writes::UInt) {
  return {key, nullptr, m, nullptr, nullptr, Reads::UInt, when, w};
}
template <typename R>
constexpr Field<R> FlagField(const char* key, int32_t R::*m, When when = When::Always, Writes w = Writes::Bool) {
  return {key, m, nullptr, nullptr, nullptr, Reads::Flag, when, w};
}
template <typename R>
constexpr Field<R> RegionField(const char* key, RegionInfo R::*m, When when = When::Always, Writes w = Writes::Member) {
  return {key, nullptr, nullptr, m, nullptr, Reads::Int, when, w};
}
// "SizeFilter" when present: enable word 1 and the filter.
template <typename R>
constexpr Field<R> SizeFilterField(int32_t R::*enable, SizeFilterInfo R::*filter, Writes w = Writes::WithEnable) {
  return {"SizeFilter", enable, nullptr, nullptr, filter, Reads::Int, When::Present, w};
}

template <typename Record, typename R, size_t N>
void ReadFields(const Json::Value& c, Record& record, const Field<R> (&fields)[N]) {
  R& r = record;
  for (const Field<R>& f : fields) {
    const Json::Value& v = JsonMember(c, f.key);
    if ((f.when == When::Present && !Present(v)) || (f.when == When::Integer && !IsInteger(v))) continue;
    if (f.region) {
      (r.*f.region).nPointNum = 0;
      ParseRegion(&(r.*f.region), v);
      continue;
    }
    if (f.filter) {
      r.*f.s = 1;
      ParseSizeFilter(v, &(r.*f.filter));
      continue;
    }
    uint32_t bits = f.reads == Reads::Int    ? static_cast<uint32_t>(LenientInt(v))
                    : f.reads == Reads::UInt ? LenientUInt(v)
                                             : (LenientTruth(v) ? 1u : 0u);
    if (f.s)
      r.*f.s = static_cast<int32_t>(bits);
    else
      r.*f.u = bits;
  }
}

template <typename Record, typename R, size_t N>
void WriteFields(Json::Value& c, const Record& record, const Field<R> (&fields)[N]) {
  const R& r = record;
  AsObject(c);
  for (const Field<R>& f : fields) {
    if (f.region) {
      if (f.writes == Writes::PointByPoint)
        PackRegionPoints(r.*f.region, c, f.key);
      else
        PointsMember(r.*f.region, c, f.key);
      continue;
    }
    if (f.filter) {
      if (f.writes == Writes::WithEnable)
        SizeFilterMember(r.*f.filter, r.*f.s, c);
      else
        SizeFilterWhen(r.*f.filter, r.*f.s, 0, c);
      continue;
    }
    uint32_t bits = f.s ? static_cast<uint32_t>(r.*f.s) : r.*f.u;
    Json::Value& out = c[f.key];
    switch (f.writes) {
      case Writes::Int: out = static_cast<int32_t>(bits); break;
      case Writes::UInt: out = bits; break;
      case Writes::Bool: out = bits != 0; break;
      case Writes::BoolIs1: out = bits == 1; break;
      default: break;
    }
  }
}

// Bodies that are one table, read and written by it alone.
template <typename R, const auto& Table>
void ReadTable(const Json::Value& c, R& r) {
  ReadFields(c, r, Table);
}
template <typename R, const auto& Table>
void WriteTable(Json::Value& c, const R& r) {
  WriteFields(c, r, Table);
}

}  // namespace body
}  // namespace analyse
}  // namespace tamblix

// The parse and pack functions of a rule type from its record and body converters.
#define TAMBLIX_RULE_BODY(Name, Record, Read, Write)                                                   \
  int Parse##Name##Config(const Json::Value& config, void* record, const RuleCommonInfo& c) {          \
    return ParseRule<Record, Read>(config, record, c);                                                 \
  }                                                                                                    \
  int Pack##Name##Rule(int32_t code, const RuleClassInfo* info, Json::Value& rule, const void* record, \
                       int32_t packLinkage) {                                                          \
    return PackRule<Record, Write>(code, info, rule, record, packLinkage);                             \
  }
#define TAMBLIX_TABLE_BODY(Name, Record, Table) \
  TAMBLIX_RULE_BODY(Name, Record, (ReadTable<Record, Table>), (WriteTable<Record, Table>))
