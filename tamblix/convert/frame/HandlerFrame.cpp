#include "convert/frame/HandlerFrame.h"

#include <cmath>
#include <strings.h>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"

namespace tamblix::frame {

const Json::Value& Member(const Json::Value& v, const char* name) { return JsonMember(v, name); }
const Json::Value& Item(const Json::Value& v, unsigned i) { return JsonItem(v, i); }
unsigned Size(const Json::Value& v) { return JsonSize(v); }

int32_t AsInt(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue: return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v.asInt64())));
    case Json::uintValue: return static_cast<int32_t>(static_cast<uint32_t>(v.asUInt64()));
    case Json::realValue: {
      double d = v.asDouble();
      if (std::isnan(d) || d <= -2147483649.0 || d >= 2147483648.0) return 0;
      return static_cast<int32_t>(d);
    }
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

uint32_t AsUInt(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue: {
      int64_t i = v.asInt64();
      return i < 0 ? 0 : static_cast<uint32_t>(static_cast<uint64_t>(i));
    }
    case Json::uintValue: return static_cast<uint32_t>(v.asUInt64());
    case Json::realValue: {
      double d = v.asDouble();
      if (std::isnan(d) || d < 0.0 || d >= 4294967296.0) return 0;
      return static_cast<uint32_t>(d);
    }
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

double AsReal(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue: return v.asDouble();
    case Json::booleanValue: return v.asBool() ? 1.0 : 0.0;
    default: return 0.0;
  }
}

bool AsTruth(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue: return v.asInt64() != 0;
    case Json::uintValue: return v.asUInt64() != 0;
    case Json::realValue: return v.asDouble() != 0.0;
    case Json::booleanValue: return v.asBool();
    case Json::stringValue: return !v.asString().empty();
    case Json::arrayValue:
    case Json::objectValue: return v.size() != 0;
    default: return false;
  }
}

std::string AsText(const Json::Value& v) {
  if (v.isString()) return v.asString();
  if (v.isBool()) return v.asBool() ? "true" : "false";
  return std::string();
}

bool IsInteger(const Json::Value& v) { return v.type() == Json::intValue || v.type() == Json::uintValue; }

int IndexOfText(const std::string& text, const char* const* table, int count, bool ignoreCase) {
  for (int i = 0; i < count; ++i) {
    if (table[i] == nullptr) continue;
    if (ignoreCase ? strcasecmp(text.c_str(), table[i]) == 0 : text == table[i]) return i;
  }
  return -1;
}

uint8_t EnumIndex(const Json::Value& v, const char* const* table, int count) {
  if (!v.isString()) return 0;
  int i = IndexOfText(v.asString(), table, count, false);
  return i < 0 ? 0 : static_cast<uint8_t>(i);
}

const char* EnumText(int index, const char* const* table, int count, const char* fallback) {
  return (index >= 0 && index < count) ? table[index] : fallback;
}

void ReadRegion4(const Json::Value& v, int32_t* out) {
  if (!v.isArray() || v.size() < 4) return;
  for (unsigned i = 0; i < 4; ++i) out[i] = AsInt(v[i]);
}

Json::Value Region4(const int32_t* values) {
  Json::Value a(Json::arrayValue);
  for (unsigned i = 0; i < 4; ++i) a.append(values[i]);
  return a;
}

bool ReadReply(const char* text, Json::Value& root) {
  if (text == nullptr || *text == '\0') return false;
  return JsonParseText(text, root);
}

bool ResultOk(const Json::Value& root, ResultCheck check) {
  const Json::Value& r = Member(root, "result");
  switch (check) {
    case ResultCheck::None: return true;
    case ResultCheck::IfPresent: return r.isNull() || AsTruth(r);
    case ResultCheck::Required: return AsTruth(r);
  }
  return false;
}

const Json::Value& Params(const Json::Value& root, const char* member) { return JsonParams(root, member); }

int FillRecords(const Json::Value& table, unsigned char* out, uint32_t capacity, uint32_t recordSize,
                ElementParser parse) {
  if (table.isObject()) {
    if (capacity == 0) return 0;
    parse(table, out);
    return 1;
  }
  if (!table.isArray()) return -1;
  uint32_t n = table.size() < capacity ? table.size() : capacity;
  for (uint32_t i = 0; i < n; ++i) parse(table[i], out + static_cast<size_t>(i) * recordSize);
  return static_cast<int>(n);
}

int ParseTableFrame(const char* text, void* out, uint32_t outSize, int* retLen, const ParseOptions& o,
                    ElementParser parse) {
  if (text == nullptr || out == nullptr || outSize < o.recordSize || o.recordSize == 0) return 0;
  if (o.clear) std::memset(out, 0, outSize);
  Json::Value root;
  if (!ReadReply(text, root)) return 0;
  if (!ResultOk(root, o.result)) return 0;
  const Json::Value& table = Params(root, "table");
  if (table.isNull()) {
    if (o.nullWritesRetLen && retLen) *retLen = 0;
    return 1;
  }
  int n = FillRecords(table, static_cast<unsigned char*>(out), outSize / o.recordSize, o.recordSize, parse);
  if (n < 0) return 0;
  if (retLen) *retLen = n * static_cast<int>(o.recordSize);
  return 1;
}

int PackTableFrame(const void* in, uint32_t inSize, char* out, uint32_t outSize, const PackOptions& o,
                   ElementPacker pack) {
  if (in == nullptr || out == nullptr || outSize == 0 || o.recordSize == 0) return 0;
  if (inSize < o.recordSize && !o.shortIsNull) return 0;
  if (o.clear) std::memset(out, 0, outSize);
  uint32_t n = inSize / o.recordSize;
  Json::Value root;
  const auto* base = static_cast<const unsigned char*>(in);
  if (n == 1 && !o.arrayWhenSingle) {
    root = Json::Value(Json::objectValue);
    pack(base, root);
  } else if (n >= 1) {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < n; ++i) {
      Json::Value e(Json::objectValue);
      pack(base + static_cast<size_t>(i) * o.recordSize, e);
      root.append(e);
    }
  }
  return WriteText(root, out, outSize) ? 1 : 0;
}

bool WriteText(const Json::Value& v, char* out, uint32_t outSize, OutputTest test) {
  if (out == nullptr || outSize == 0) return false;
  std::string text = JsonWriteCompact(v);
  size_t room = test == OutputTest::WithRoom ? text.size() + 2 : text.size() + 1;
  if (room > outSize) return false;
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return true;
}

void SetText(Json::Value& target, const char* field, size_t width) {
  std::string s(field, strnlen(field, width));
  SetJsonString(target, s.c_str(), true);
}

bool GetText(const Json::Value& v, char* field, size_t width) {
  return GetJsonString(v, field, static_cast<int>(width), true);
}

}  // namespace tamblix::frame
