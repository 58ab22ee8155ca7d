#include "protocol/LenientJson.h"

#include <cmath>
#include <limits>

#include "Utils/JsonString.h"

namespace tamblix {

int32_t LenientInt(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue: return static_cast<int32_t>(static_cast<uint32_t>(v.asInt64()));
    case Json::uintValue: return static_cast<int32_t>(JsonUInt(v));  // nothing of one above 2^63 - 1
    case Json::realValue: {
      double d = v.asDouble();
      if (!(d > -2147483649.0 && d < 2147483648.0)) return 0;
      return static_cast<int32_t>(std::trunc(d));
    }
    case Json::booleanValue: return v.asBool() ? 1 : 0;
    default: return 0;
  }
}

int32_t RangedInt(const Json::Value& v, bool booleans) {
  switch (v.type()) {
    case Json::intValue: {
      const int64_t i = v.asInt64();
      return i >= INT32_MIN && i <= INT32_MAX ? static_cast<int32_t>(i) : 0;
    }
    case Json::uintValue: {
      const uint64_t u = v.asUInt64();
      return u <= static_cast<uint64_t>(INT32_MAX) ? static_cast<int32_t>(u) : 0;
    }
    case Json::realValue: return LenientInt(v);
    case Json::booleanValue: return booleans && v.asBool() ? 1 : 0;
    default: return 0;
  }
}

uint32_t RangedUInt(const Json::Value& v, bool booleans) {
  switch (v.type()) {
    case Json::intValue: {
      const int64_t i = v.asInt64();
      return i >= 0 && i <= static_cast<int64_t>(UINT32_MAX) ? static_cast<uint32_t>(i) : 0u;
    }
    case Json::uintValue: {
      const uint64_t u = v.asUInt64();
      return u <= UINT32_MAX ? static_cast<uint32_t>(u) : 0u;
    }
    case Json::realValue: return LenientUInt(v);
    case Json::booleanValue: return booleans && v.asBool() ? 1u : 0u;
    default: return 0;
  }
}

uint32_t LenientUInt(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue: {
      int64_t i = v.asInt64();
      return i < 0 ? 0u : static_cast<uint32_t>(i);
    }
    case Json::uintValue: return JsonUInt(v);
    case Json::realValue: {
      double d = v.asDouble();
      if (!(d >= 0.0 && d < 4294967296.0)) return 0;
      return static_cast<uint32_t>(d);
    }
    case Json::booleanValue: return v.asBool() ? 1u : 0u;
    default: return 0;
  }
}

float LenientFloat(const Json::Value& v) {
  const double d = LenientDouble(v);
  const double most = std::numeric_limits<float>::max();
  if (d > most) return std::numeric_limits<float>::max();
  if (d < -most) return -std::numeric_limits<float>::max();
  return static_cast<float>(d);
}

Json::Value FloatReal(float f) {
  if (std::isinf(f)) f = std::copysign(std::numeric_limits<float>::max(), f);
  return Json::Value(static_cast<double>(f));
}

bool LenientTruth(const Json::Value& v) {
  switch (v.type()) {
    case Json::intValue: return v.asInt64() != 0;
    case Json::uintValue: return v.asUInt64() != 0;
    case Json::realValue: return v.asDouble() != 0.0;
    case Json::booleanValue: return v.asBool();
    case Json::stringValue: {
      const char* b = nullptr;
      const char* e = nullptr;
      return v.getString(&b, &e) && e != b;
    }
    case Json::arrayValue:
    case Json::objectValue: return v.size() != 0;
    default: return false;
  }
}

std::string LenientText(const Json::Value& v) {
  switch (v.type()) {
    case Json::stringValue: {
      const char* b = nullptr;
      const char* e = nullptr;
      if (!v.getString(&b, &e) || b == nullptr) return std::string();
      return std::string(b, static_cast<size_t>(e - b));
    }
    case Json::booleanValue: return v.asBool() ? "true" : "false";
    default: return std::string();
  }
}

const char* LenientCText(const Json::Value& v) {
  switch (v.type()) {
    case Json::stringValue: {
      // jsoncpp keeps a zero after every string's characters.
      const char* b = nullptr;
      const char* e = nullptr;
      return v.getString(&b, &e) && b != nullptr ? b : "";
    }
    case Json::booleanValue: return v.asBool() ? "true" : "false";
    default: return "";
  }
}

int64_t LenientSeconds(const Json::Value& v) {
  if (v.type() == Json::intValue) return v.asInt64();
  if (v.type() == Json::uintValue) return static_cast<int64_t>(v.asUInt64() & 0x7FFFFFFFFFFFFFFFull);
  return LenientInt(v);
}

void CutTextToAnsi(const Json::Value& v, size_t limit, char* field, int size) {
  std::string text = LenientText(v);
  if (text.size() > limit) text.resize(limit);
  Utf8ToAnsi(text.c_str(), field, size);
}

const Json::Value& ElementAt(const Json::Value& v, unsigned i) {
  static const Json::Value kNull;
  // Only an array has elements: a list that arrives as an object (or
  // anything else) reads as null elements.
  if (v.isArray()) return i < v.size() ? v[i] : kNull;
  return kNull;
}

}  // namespace tamblix
