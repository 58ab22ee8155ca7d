// A point and a size of the records that carry titles or shapes. Part of the
// byte-level interface of those records.
#pragma once

#include <cstdint>

struct Point {
  int32_t x;
  int32_t y;
};
struct SizeF {
  float width;
  float height;
};
