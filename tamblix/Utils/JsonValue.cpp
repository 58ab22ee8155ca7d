#include "Utils/JsonValue.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <sstream>

// jsoncpp marks Reader deprecated; it reads whole texts without comments the
// way device replies are read.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace tamblix {

namespace {
const Json::Value& NullValue() {
  static const Json::Value kNull;
  return kNull;
}

template <typename T>
T ClampReal(double d) {
  if (std::isnan(d)) return 0;
  if (d <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (d >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(d);
}
}  // namespace

const Json::Value& JsonMember(const Json::Value& v, const char* name) {
  if (!v.isObject() || name == nullptr) return NullValue();
  const Json::Value* found = v.find(name, name + std::strlen(name));
  return found ? *found : NullValue();
}

const Json::Value& JsonItem(const Json::Value& v, unsigned i) {
  if (!v.isArray() || i >= v.size()) return NullValue();
  return v[i];
}

const Json::Value& JsonParams(const Json::Value& root, const char* member) {
  return JsonMember(JsonMember(root, "params"), member);
}

unsigned JsonSize(const Json::Value& v) {
  return (v.isArray() || v.isObject()) ? v.size() : 0;
}

int64_t JsonInt64(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue: return v.asInt64();
    case Json::uintValue: {
      uint64_t u = v.asUInt64();
      return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                 ? std::numeric_limits<int64_t>::max()
                 : static_cast<int64_t>(u);
    }
    case Json::realValue: return ClampReal<int64_t>(v.asDouble());
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

int32_t JsonInt(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue:
    case Json::uintValue:
      // Values outside 32 bits wrap as the device's 32-bit field would.
      return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(JsonInt64(v))));
    case Json::realValue: return ClampReal<int32_t>(v.asDouble());
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

uint32_t JsonUInt(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue:
      return static_cast<uint32_t>(static_cast<uint64_t>(v.asInt64()));
    case Json::uintValue: return static_cast<uint32_t>(v.asUInt64());
    case Json::realValue: return ClampReal<uint32_t>(v.asDouble());
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

double JsonDouble(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return v.asDouble();
    case Json::booleanValue: return v.asBool() ? 1.0 : 0.0;
    default: return 0.0;
  }
}

bool JsonBool(const Json::Value& v) {
  switch (v.type()) {
    case Json::booleanValue: return v.asBool();
    case Json::intValue: return v.asInt64() != 0;
    case Json::uintValue: return v.asUInt64() != 0;
    case Json::realValue: return v.asDouble() != 0.0;
    default: return false;
  }
}

bool JsonResultTrue(const Json::Value& root) { return JsonBool(JsonMember(root, "result")); }

bool JsonParseText(const char* begin, const char* end, Json::Value& root) {
  if (begin == nullptr || end == nullptr || end < begin) return false;
  try {
    Json::Reader reader;
    return reader.parse(begin, end, root, false);
  } catch (...) {
    return false;
  }
}

bool JsonParseText(const char* text, Json::Value& root) {
  if (text == nullptr) return false;
  return JsonParseText(text, text + std::strlen(text), root);
}

std::string JsonWriteCompact(const Json::Value& v) {
  // The compact form of FastWriter (no blanks, members in byte order, one line
  // feed), but with texts kept as UTF-8 rather than \u escapes.
  thread_local std::unique_ptr<Json::StreamWriter> writer = [] {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return std::unique_ptr<Json::StreamWriter>(builder.newStreamWriter());
  }();
  std::ostringstream out;
  writer->write(v, &out);
  out << '\n';
  return out.str();
}

bool JsonWriteToBuffer(const Json::Value& v, char* out, uint32_t size) {
  if (out == nullptr || size == 0) return false;
  std::memset(out, 0, size);
  std::string text = JsonWriteCompact(v);
  if (text.size() >= size) return false;
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace tamblix
