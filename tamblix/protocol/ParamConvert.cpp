#include "protocol/ParamConvert.h"

#include <cstdio>

#include "protocol/LenientJson.h"

using tamblix::IsArrayOf;
using tamblix::LenientInt;
using tamblix::LenientText;

namespace {
void SetInts(Json::Value& value, const int32_t* v, unsigned n) {
  if (!value.isArray()) value = Json::Value(Json::arrayValue);
  for (unsigned i = 0; i < n; ++i) value[i] = v[i];
}
}  // namespace

bool ParsePoint(const Json::Value& value, Point* point) {
  if (point == nullptr || !IsArrayOf(value, 2)) return false;
  point->x = LenientInt(value[0]);
  point->y = LenientInt(value[1]);
  return true;
}

bool ParseSizeF(const Json::Value& value, SizeF* size) {
  if (size == nullptr || !IsArrayOf(value, 2)) return false;
  size->width = static_cast<float>(LenientInt(value[0]));
  size->height = static_cast<float>(LenientInt(value[1]));
  return true;
}

bool ParseRect(const Json::Value& value, int32_t* v) {
  if (v == nullptr || !IsArrayOf(value, 4)) return false;
  for (unsigned i = 0; i < 4; ++i) v[i] = LenientInt(value[i]);
  return true;
}

bool ParseSizedPoint(const Json::Value& value, SizedPoint* point) {
  if (point == nullptr || point->dwSize != static_cast<int32_t>(sizeof(SizedPoint))) return false;
  if (!IsArrayOf(value, 2)) return false;
  point->x = LenientInt(value[0]);
  point->y = LenientInt(value[1]);
  return true;
}

bool ParseSizedSize(const Json::Value& value, SizedSize* size) {
  if (size == nullptr || size->dwSize != static_cast<int32_t>(sizeof(SizedSize))) return false;
  if (!IsArrayOf(value, 2)) return false;
  size->width = static_cast<uint32_t>(LenientInt(value[0]));
  size->height = static_cast<uint32_t>(LenientInt(value[1]));
  return true;
}

bool ParseColor(const Json::Value& value, SizedColor* color) {
  if (color == nullptr || color->dwSize != static_cast<int32_t>(sizeof(SizedColor))) return false;
  return ParseRect(value, color->c);
}

bool PackPoint(Json::Value& value, const Point* point) {
  if (point == nullptr) return false;
  const int32_t v[2] = {point->x, point->y};
  SetInts(value, v, 2);
  return true;
}

bool PackSizeF(Json::Value& value, const SizeF* size) {
  if (size == nullptr) return false;
  if (!value.isArray()) value = Json::Value(Json::arrayValue);
  value[0] = static_cast<double>(size->width);
  value[1] = static_cast<double>(size->height);
  return true;
}

bool PackRect(Json::Value& value, const int32_t* v) {
  if (v == nullptr) return false;
  SetInts(value, v, 4);
  return true;
}

bool PackSizedPoint(Json::Value& value, const SizedPoint* point) {
  if (point == nullptr || point->dwSize != static_cast<int32_t>(sizeof(SizedPoint))) return false;
  const int32_t v[2] = {point->x, point->y};
  SetInts(value, v, 2);
  return true;
}

bool PackSizedSize(Json::Value& value, const SizedSize* size) {
  if (size == nullptr || size->dwSize != static_cast<int32_t>(sizeof(SizedSize))) return false;
  if (!value.isArray()) value = Json::Value(Json::arrayValue);
  value[0] = size->width;
  value[1] = size->height;
  return true;
}

bool PackColor(Json::Value& value, const SizedColor* color) {
  if (color == nullptr || color->dwSize != static_cast<int32_t>(sizeof(SizedColor))) return false;
  SetInts(value, color->c, 4);
  return true;
}

bool PackDateTime(Json::Value& value, const SizedDateTime* t) {
  if (t == nullptr || t->dwSize != static_cast<int32_t>(sizeof(SizedDateTime))) return false;
  char text[256] = {};
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t->year, t->month, t->day, t->hour,
                t->minute, t->second);
  value = text;
  return true;
}

bool ParseDateTime(const Json::Value& value, SizedDateTime* t) {
  if (t == nullptr || t->dwSize != static_cast<int32_t>(sizeof(SizedDateTime))) return false;
  std::string text = LenientText(value);
  return std::sscanf(text.c_str(), "%04d-%02d-%02d %02d:%02d:%02d", &t->year, &t->month, &t->day, &t->hour,
                     &t->minute, &t->second) == 6;
}
