#include "Utils/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

#include "Utils/JsonReader.h"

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

namespace {
// Json::Value's key order: bytes compared over the shorter length, then the
// shorter key first.
int CompareKeys(const char* a, size_t aLength, const char* b, size_t bLength) {
  const int c = std::memcmp(a, b, aLength < bLength ? aLength : bLength);
  if (c != 0) return c;
  return aLength < bLength ? -1 : aLength > bLength ? 1 : 0;
}
}  // namespace

JsonKeySet::JsonKeySet(const char* const* names, size_t count) {
  for (size_t i = 0; i < count; ++i) names_.push_back({names[i], std::strlen(names[i]), i});
  std::sort(names_.begin(), names_.end(), [](const Key& a, const Key& b) {
    return CompareKeys(a.name, a.length, b.name, b.length) < 0;
  });
}

void FindJsonMembers(const Json::Value& object, const JsonKeySet& keys, const Json::Value** found) {
  const size_t n = keys.names_.size();
  std::fill(found, found + n, &NullValue());
  if (!object.isObject()) return;
  size_t k = 0;
  const auto last = object.end();
  for (auto it = object.begin(); it != last && k < n; ++it) {
    const char* end = nullptr;
    const char* key = it.memberName(&end);
    const size_t length = static_cast<size_t>(end - key);
    int c = -1;
    while (k < n && (c = CompareKeys(keys.names_[k].name, keys.names_[k].length, key, length)) < 0) ++k;
    if (k < n && c == 0) found[keys.names_[k++].index] = &*it;
  }
}

JsonMembers::JsonMembers(const Json::Value& object, const JsonKeySet& keys) : found_(keys.size()) {
  FindJsonMembers(object, keys, found_.data());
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
      // Values outside 32 bits wrap as the device's 32-bit field would.
      return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v.asInt64())));
    case Json::uintValue: return static_cast<int32_t>(JsonUInt(v));
    case Json::realValue: return ClampReal<int32_t>(v.asDouble());
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

uint32_t JsonUInt(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue:
      return static_cast<uint32_t>(static_cast<uint64_t>(v.asInt64()));
    case Json::uintValue: {
      // Above 2^63 - 1 nothing of the number fits a 32-bit field.
      const uint64_t u = v.asUInt64();
      return u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? 0u : static_cast<uint32_t>(u);
    }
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
    return ReadJsonText(begin, end, root);
  } catch (...) {
    return false;
  }
}

bool JsonParseText(const char* text, Json::Value& root) {
  if (text == nullptr) return false;
  return JsonParseText(text, text + std::strlen(text), root);
}

std::string JsonReaderErrors(const char* text) {
  if (text == nullptr) return std::string();
  try {
    Json::Reader reader;
    Json::Value root;
    if (reader.parse(text, text + std::strlen(text), root, false)) return std::string();
    return reader.getFormattedErrorMessages();
  } catch (...) {
    return std::string();
  }
}

namespace {

// The compact text of jsoncpp's stream writer (no blanks, members in key
// order, reals as "%.17g" with ".0" added to whole numbers, texts as UTF-8
// with only quotes, backslashes and control characters escaped), written
// straight into one string instead of through a stream.
void AppendUnsigned(std::string& out, unsigned long long v) {
  char digits[24];
  char* p = digits + sizeof digits;
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  out.append(p, static_cast<size_t>(digits + sizeof digits - p));
}

void AppendReal(std::string& out, double d) {
  if (!std::isfinite(d)) {
    out += std::isnan(d) ? "null" : d < 0 ? "-1e+9999" : "1e+9999";
    return;
  }
  char text[40];
  int n = std::snprintf(text, sizeof text, "%.17g", d);
  if (n < 0) return;
  std::string buffer(text, static_cast<size_t>(n) < sizeof text ? static_cast<size_t>(n) : sizeof text - 1);
  if (static_cast<size_t>(n) >= sizeof text) {
    buffer.assign(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(&buffer[0], buffer.size(), "%.17g", d);
    buffer.resize(static_cast<size_t>(n));
  }
  for (char& c : buffer)
    if (c == ',') c = '.';  // a locale's decimal comma
  if (buffer.find('.') == std::string::npos && buffer.find('e') == std::string::npos) buffer += ".0";
  out += buffer;
}

void AppendQuoted(std::string& out, const char* s, size_t n) {
  static const char kHex[] = "0123456789abcdef";
  out += '"';
  const char* run = s;  // start of the characters copied as they are
  for (const char* c = s; c != s + n; ++c) {
    const unsigned char u = static_cast<unsigned char>(*c);
    if (u >= 0x20 && u != '"' && u != '\\') continue;
    out.append(run, static_cast<size_t>(c - run));
    run = c + 1;
    switch (u) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        const char code[6] = {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 0xF]};
        out.append(code, sizeof code);
      }
    }
  }
  out.append(run, static_cast<size_t>(s + n - run));
  out += '"';
}

void AppendValue(std::string& out, const Json::Value& v) {
  switch (v.type()) {
    case Json::nullValue: out += "null"; break;
    case Json::intValue: {
      const Json::LargestInt i = v.asLargestInt();
      if (i < 0) out += '-';
      AppendUnsigned(out, i < 0 ? 0ULL - static_cast<unsigned long long>(i) : static_cast<unsigned long long>(i));
      break;
    }
    case Json::uintValue: AppendUnsigned(out, v.asLargestUInt()); break;
    case Json::realValue: AppendReal(out, v.asDouble()); break;
    case Json::stringValue: {
      const char* b = nullptr;
      const char* e = nullptr;
      if (v.getString(&b, &e)) AppendQuoted(out, b, static_cast<size_t>(e - b));
      break;
    }
    case Json::booleanValue: out += v.asBool() ? "true" : "false"; break;
    case Json::arrayValue: {
      out += '[';
      // One walk over the items, not a search per index; elements never set
      // read as null, as the stream writer writes them.
      Json::ArrayIndex i = 0;
      for (auto it = v.begin(); it != v.end(); ++it, ++i) {
        for (const Json::ArrayIndex at = it.index(); i < at; ++i) out += i ? ",null" : "null";
        if (i) out += ',';
        AppendValue(out, *it);
      }
      out += ']';
      break;
    }
    case Json::objectValue: {
      out += '{';
      bool first = true;
      for (auto it = v.begin(); it != v.end(); ++it) {
        if (!first) out += ',';
        first = false;
        const char* end = nullptr;
        const char* name = it.memberName(&end);
        AppendQuoted(out, name, static_cast<size_t>(end - name));
        out += ':';
        AppendValue(out, *it);
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

std::string JsonWriteCompact(const Json::Value& v) {
  std::string out;
  out.reserve(256);
  AppendValue(out, v);
  out += '\n';
  return out;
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
