// Points, sizes, rectangles, colours and date-times that travel as short JSON
// arrays or one text. Parsers need an array of exactly the stated length and
// leave the record as it was otherwise; the sized records are handled only
// when their dwSize holds exactly their size.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "tamblix/PlaneRecords.h"

// Also every other record of four ints that travels as a 4-number array.
struct Rect {
  int32_t v[4];
};
struct SizedPoint {
  int32_t dwSize;  // 12
  int32_t x;
  int32_t y;
};
struct SizedSize {
  int32_t dwSize;  // 12
  uint32_t width;
  uint32_t height;
};
struct SizedColor {
  int32_t dwSize;  // 20
  int32_t c[4];
};
struct SizedDateTime {
  int32_t dwSize;  // 28
  int32_t year, month, day, hour, minute, second;
};
static_assert(sizeof(Point) == 8 && sizeof(SizeF) == 8 && sizeof(Rect) == 16, "small records");
static_assert(sizeof(SizedPoint) == 12 && sizeof(SizedSize) == 12, "sized pairs");
static_assert(sizeof(SizedColor) == 20 && sizeof(SizedDateTime) == 28, "sized records");

bool ParsePoint(const Json::Value& value, Point* point);
bool ParseSizeF(const Json::Value& value, SizeF* size);
// Four ints in field order; `v` points to any int32[4].
bool ParseRect(const Json::Value& value, int32_t* v);
inline bool ParseRect(const Json::Value& value, Rect* rect) { return rect && ParseRect(value, rect->v); }
bool ParseSizedPoint(const Json::Value& value, SizedPoint* point);
bool ParseSizedSize(const Json::Value& value, SizedSize* size);
bool ParseColor(const Json::Value& value, SizedColor* color);

bool PackPoint(Json::Value& value, const Point* point);
bool PackSizeF(Json::Value& value, const SizeF* size);
bool PackRect(Json::Value& value, const int32_t* v);
inline bool PackRect(Json::Value& value, const Rect* rect) { return rect && PackRect(value, rect->v); }
// The four ints of a rectangle given as a plain array, as [left, top, right, bottom].
inline bool PackRectInts(Json::Value& value, const int32_t* v) { return PackRect(value, v); }
bool PackSizedPoint(Json::Value& value, const SizedPoint* point);
bool PackSizedSize(Json::Value& value, const SizedSize* size);
bool PackColor(Json::Value& value, const SizedColor* color);

// "%04d-%02d-%02d %02d:%02d:%02d". The parser stores the numbers as it reads
// them and is true only when all six were read.
bool PackDateTime(Json::Value& value, const SizedDateTime* time);
bool ParseDateTime(const Json::Value& value, SizedDateTime* time);
