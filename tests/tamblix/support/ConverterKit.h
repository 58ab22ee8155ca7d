// The converter test kit of every tamblix family: calls through the library's
// two conversion entry points, reply builders and JSON comparisons.
#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tamblix/tamblix.h"

namespace tamblixtest {

// A reply whose params.table is `table` (a JSON text); no "result" when null.
inline std::string Reply(const std::string& table, const char* result = "true") {
  std::string r = "{";
  if (result) r += std::string("\"result\":") + result + ",";
  return r + "\"params\":{\"table\":" + table + "}}";
}

inline int Parse(const char* name, const std::string& text, void* out, uint32_t size, int* retLen = nullptr) {
  return CORVA_ParseData(name, text.c_str(), out, size, retLen);
}

template <typename R>
int ParseOne(const char* name, const std::string& text, R* out, int* retLen = nullptr) {
  return CORVA_ParseData(name, text.c_str(), out, sizeof(R), retLen);
}

// Packs `size` bytes at `in`; the text, or "<fail>" when the call fails.
inline std::string Pack(const char* name, const void* in, uint32_t size, uint32_t outSize = 1 << 20) {
  std::vector<char> out(outSize + 1, 'x');
  out[outSize] = '\0';
  if (!CORVA_PacketData(name, in, size, out.data(), outSize)) return "<fail>";
  return std::string(out.data(), strnlen(out.data(), outSize));
}

template <typename R>
std::string PackOne(const char* name, const R& r, uint32_t outSize = 1 << 20) {
  return Pack(name, &r, sizeof(R), outSize);
}

// A record on the heap with every byte set to `fill` (records can be large).
template <typename R>
std::unique_ptr<R> Filled(unsigned char fill = 0) {
  std::unique_ptr<R> r(new R);
  std::memset(static_cast<void*>(r.get()), fill, sizeof(R));
  return r;
}

// A zero-filled record whose dwSize holds `size` (its own size by default).
template <typename R>
R Sized(uint32_t size = sizeof(R)) {
  R r{};
  r.dwSize = size;
  return r;
}

// A text as JSON; null when it does not parse.
inline Json::Value ToJson(const std::string& text) {
  Json::Value v;
  Json::Reader().parse(text, v, false);
  return v;
}

// A packed text read back as JSON (the test fails when it does not parse).
inline Json::Value ParseJson(const std::string& text) {
  Json::Value v;
  EXPECT_TRUE(Json::Reader().parse(text, v)) << text;
  return v;
}

// The compact text of a value (for feeding packed JSON back as a reply table).
inline std::string JsonWriteText(const Json::Value& v) {
  Json::StreamWriterBuilder b;
  b["indentation"] = "";
  return Json::writeString(b, v);
}

// The paths of the object members that hold null ("a.b", "a[2].c"): a
// converter that refuses a value must leave no member behind.
inline void CollectNullMembers(const Json::Value& v, const std::string& at, std::vector<std::string>& out) {
  if (v.isObject()) {
    for (const std::string& name : v.getMemberNames()) {
      const Json::Value& m = v[name];
      const std::string path = at.empty() ? name : at + "." + name;
      if (m.isNull()) out.push_back(path);
      CollectNullMembers(m, path, out);
    }
  } else if (v.isArray()) {
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) CollectNullMembers(v[i], at + "[" + std::to_string(i) + "]", out);
  }
}
inline std::vector<std::string> NullMembers(const Json::Value& v) {
  std::vector<std::string> out;
  CollectNullMembers(v, "", out);
  return out;
}

// The packed text as the table of a good reply.
inline std::string AsReply(const std::string& packed) {
  std::string t = packed;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  return Reply(t);
}

// Equal trees, numbers compared by value (an integer and the same real match).
inline bool SameJson(const Json::Value& a, const Json::Value& b) {
  if (a.isNumeric() && b.isNumeric() && !a.isBool() && !b.isBool()) return a.asDouble() == b.asDouble();
  if (a.type() != b.type()) return false;
  if (a.isArray()) {
    if (a.size() != b.size()) return false;
    for (Json::ArrayIndex i = 0; i < a.size(); ++i)
      if (!SameJson(a[i], b[i])) return false;
    return true;
  }
  if (a.isObject()) {
    if (a.getMemberNames() != b.getMemberNames()) return false;
    for (const std::string& k : a.getMemberNames())
      if (!SameJson(a[k], b[k])) return false;
    return true;
  }
  return a == b;
}

}  // namespace tamblixtest
