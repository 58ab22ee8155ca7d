// Type-checked access to jsoncpp values.
//
// jsoncpp throws when a value is read as the wrong type (a member of an array,
// asInt of a text, an out-of-range number). Converters read device replies
// through these helpers instead: a value of the wrong type reads as absent.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tamblix {

// The member of an object, or a null value when `v` is not an object or lacks it.
const Json::Value& JsonMember(const Json::Value& v, const char* name);
// Item i of an array, or a null value when `v` is not an array or is too short.
const Json::Value& JsonItem(const Json::Value& v, unsigned i);
// The value at root["params"][member]; null when any step is missing.
const Json::Value& JsonParams(const Json::Value& root, const char* member);

// Number of items of an array or members of an object, else 0.
unsigned JsonSize(const Json::Value& v);

// Numbers: integers, reals and booleans convert (reals are truncated and
// clamped); any other type reads as 0.
int32_t JsonInt(const Json::Value& v);
uint32_t JsonUInt(const Json::Value& v);
int64_t JsonInt64(const Json::Value& v);
double JsonDouble(const Json::Value& v);
// Booleans and numbers (non-zero is true); any other type is false.
bool JsonBool(const Json::Value& v);
// 1 or 0, as a BOOL member of a record holds it.
inline int32_t JsonBool01(const Json::Value& v) { return JsonBool(v) ? 1 : 0; }

// Whether root["result"] reads as true (true or a non-zero number).
bool JsonResultTrue(const Json::Value& root);

// A fixed set of member names (any order) prepared for JsonMembers.
class JsonKeySet {
 public:
  JsonKeySet(const char* const* names, size_t count);
  size_t size() const { return names_.size(); }

 private:
  friend void FindJsonMembers(const Json::Value& object, const JsonKeySet& keys, const Json::Value** found);
  struct Key {
    const char* name;
    size_t length;
    size_t index;  // position in the caller's list
  };
  std::vector<Key> names_;  // in the byte order objects keep their keys
};

// The members of `object` named in a key set, found in one walk over its keys
// instead of one search each; found[i] (keys.size() of them) is
// &JsonMember(object, names[i]).
void FindJsonMembers(const Json::Value& object, const JsonKeySet& keys, const Json::Value** found);

// The same, kept; [i] is JsonMember(object, names[i]).
class JsonMembers {
 public:
  JsonMembers(const Json::Value& object, const JsonKeySet& keys);
  const Json::Value& operator[](size_t i) const { return *found_[i]; }

 private:
  std::vector<const Json::Value*> found_;
};

// Calls f(i, item) for items 0..limit-1 of an array (fewer when it is
// shorter) in one walk, where a look-up per index searches the array's tree
// each time; an index the array lacks passes a null value, as v[i] reads it.
// Stops at the first call that returns false, and returns false then.
template <typename F>
bool ForEachItem(const Json::Value& v, unsigned limit, F&& f) {
  if (!v.isArray()) return true;
  static const Json::Value kMissing;
  unsigned i = 0;
  for (auto it = v.begin(); it != v.end() && i < limit; ++it) {
    const unsigned at = it.index();
    for (; i < at && i < limit; ++i)
      if (!f(i, kMissing)) return false;
    if (i == limit) break;
    if (!f(i++, *it)) return false;
  }
  return true;
}

// Reads a whole text (comments not kept). False when it does not parse.
bool JsonParseText(const char* text, Json::Value& root);
// jsoncpp's reader's formatted error messages for a text that does not parse
// (for the logs that quote them); empty when it parses.
std::string JsonReaderErrors(const char* text);
bool JsonParseText(const char* begin, const char* end, Json::Value& root);
// The compact form with one line feed at the end (members in byte order).
std::string JsonWriteCompact(const Json::Value& v);

// Fills `out` (size bytes, cleared first) with the compact text of `v` when it
// fits with its terminator; otherwise leaves it cleared and returns false.
bool JsonWriteToBuffer(const Json::Value& v, char* out, uint32_t size);

}  // namespace tamblix
