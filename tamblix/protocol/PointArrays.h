// Short integer arrays of event payloads (16-bit and unsigned points, boxes,
// three-integer positions) and the array depth with which the table engine
// tells a list of elements from one element.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/ParamConvert.h"

struct Point16 {
  int16_t x;
  int16_t y;
};
struct PointU {
  uint32_t x;
  uint32_t y;
};
static_assert(sizeof(Point16) == 4 && sizeof(PointU) == 8, "point records");

// Clears the four ints first, then needs an array of exactly 4.
bool ParseIntArray4(const Json::Value& value, int32_t* v);
// ParseRect: the box is not cleared.
bool ParseBoundingBox(const Json::Value& value, int32_t* v);
inline bool ParseBoundingBox(const Json::Value& value, Rect* box) { return box && ParseBoundingBox(value, box->v); }
bool ParsePoint16(const Json::Value& value, Point16* point);  // keeps the low 16 bits
bool ParsePointU(const Json::Value& value, PointU* point);
bool ParseIntArray3(const Json::Value& value, int32_t* v);
// The value becomes an array of exactly two numbers.
bool PackPoint16(Json::Value& value, const Point16* point);
bool PackIntArray4(Json::Value& value, const int32_t* v);

// Nesting depth of arrays: 0 for a scalar or object, -1 for null, and for an
// array one more than the smallest depth among sampled elements (element 0,
// then every ((n >> shift) + 1)-th); a scalar at a sampled position after
// element 0 gives 1 at once. A negative shift gives -1.
struct JsonArrayDepthWalker {
  int32_t shift = 4;
  int Depth(const Json::Value& value) const;
};
// The table engine's form: the walker with shift 4 (null -1, so an empty
// array or a null table is one element, not an empty list).
int JsonArrayDepth(const Json::Value& value);
