#include "protocol/PointArrays.h"

#include <cstring>

#include "protocol/LenientJson.h"

using tamblix::IsArrayOf;
using tamblix::LenientInt;

bool ParseIntArray4(const Json::Value& value, int32_t* v) {
  if (v == nullptr) return false;
  std::memset(v, 0, 4 * sizeof(int32_t));
  return ParseRect(value, v);
}

bool ParseBoundingBox(const Json::Value& value, int32_t* v) { return ParseRect(value, v); }

bool ParsePoint16(const Json::Value& value, Point16* point) {
  if (point == nullptr || !IsArrayOf(value, 2)) return false;
  point->x = static_cast<int16_t>(static_cast<uint16_t>(LenientInt(value[0])));
  point->y = static_cast<int16_t>(static_cast<uint16_t>(LenientInt(value[1])));
  return true;
}

bool ParsePointU(const Json::Value& value, PointU* point) {
  if (point == nullptr || !IsArrayOf(value, 2)) return false;
  point->x = tamblix::LenientUInt(value[0]);
  point->y = tamblix::LenientUInt(value[1]);
  return true;
}

bool ParseIntArray3(const Json::Value& value, int32_t* v) {
  if (v == nullptr || !IsArrayOf(value, 3)) return false;
  for (unsigned i = 0; i < 3; ++i) v[i] = LenientInt(value[i]);
  return true;
}

bool PackPoint16(Json::Value& value, const Point16* point) {
  if (point == nullptr) return false;
  if (!value.isArray()) value = Json::Value(Json::arrayValue);
  value.resize(2);
  value[0] = static_cast<int>(point->x);
  value[1] = static_cast<int>(point->y);
  return true;
}

bool PackIntArray4(Json::Value& value, const int32_t* v) { return PackRect(value, v); }

namespace {
int Walk(const Json::Value& v, int shift, int nullDepth) {
  if (v.isNull()) return nullDepth;
  if (!v.isArray()) return 0;
  unsigned n = v.size();
  unsigned stride = (n >> shift) + 1;
  int m = n == 0 ? nullDepth : Walk(v[0], shift, nullDepth);
  for (unsigned i = stride; i < n; i += stride) {
    int d = Walk(v[i], shift, nullDepth);
    if (d == 0) return 1;
    if (d < m) m = d;
  }
  return m + 1;
}
}  // namespace

int JsonArrayDepthWalker::Depth(const Json::Value& value) const {
  if (shift < 0) return -1;
  return Walk(value, shift > 31 ? 31 : shift, -1);
}

int JsonArrayDepth(const Json::Value& value) { return JsonArrayDepthWalker{}.Depth(value); }
