#include "JsonAccess.h"

#include <json/reader.h>
#include <json/writer.h>

#include <cmath>
#include <climits>
#include <memory>

namespace quendrel {
namespace {
const Json::Value kNull;
} // namespace

const Json::Value& Member(const Json::Value& v, const char* key) {
  if (!v.isObject()) return kNull;
  const Json::Value* found = v.find(key, key + std::char_traits<char>::length(key));
  return found ? *found : kNull;
}

const Json::Value& Element(const Json::Value& v, int i) {
  if (!v.isArray() || i < 0 || static_cast<Json::ArrayIndex>(i) >= v.size()) return kNull;
  return v[static_cast<Json::ArrayIndex>(i)];
}

int IntOf(const Json::Value& v) {
  if (v.isInt()) return v.asInt();
  if (v.isDouble()) {
    double d = std::trunc(v.asDouble());
    return d >= INT_MIN && d <= INT_MAX ? static_cast<int>(d) : 0;
  }
  if (v.isBool()) return v.asBool() ? 1 : 0;
  return 0;
}

bool BoolOf(const Json::Value& v) {
  if (v.isBool()) return v.asBool();
  // A whole number that is not zero (asLargestInt throws above 2^63 - 1).
  if (v.isIntegral()) return v.asDouble() != 0.0;
  return false;
}

std::string TextOf(const Json::Value& v) { return v.isString() ? v.asString() : std::string(); }

Json::Value* MutableElement(Json::Value& array, int i) {
  if (!array.isArray() || i < 0 || static_cast<Json::ArrayIndex>(i) >= array.size()) return nullptr;
  return &array[static_cast<Json::ArrayIndex>(i)];
}

bool ParseJson(const std::string& text, Json::Value& value) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  try {
    return reader->parse(text.data(), text.data() + text.size(), &value, &errors);
  } catch (const std::exception&) {
    // Too deep a nesting makes the reader throw instead of fail.
    return false;
  }
}

std::string CompactText(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

std::string StyledText(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "   ";
  return Json::writeString(builder, value);
}

} // namespace quendrel
