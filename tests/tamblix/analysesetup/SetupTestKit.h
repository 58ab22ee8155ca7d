// Heap records for the analyse set-up tests (some records are megabytes).
#pragma once

#include <cstring>
#include <memory>

#include "ConverterKit.h"
#include "JsonHelpers.h"
#include "convert/analysesetup/AnalyseSetup.h"

namespace setuptest {

template <typename R>
std::unique_ptr<R> Zeroed(unsigned char fill = 0) {
  std::unique_ptr<R> r(new R);
  std::memset(static_cast<void*>(r.get()), fill, sizeof(R));
  return r;
}

// Offset of the first differing byte, or -1 when the blocks are equal.
inline long FirstDifference(const void* a, const void* b, size_t n) {
  const unsigned char* x = static_cast<const unsigned char*>(a);
  const unsigned char* y = static_cast<const unsigned char*>(b);
  for (size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return static_cast<long>(i);
  return -1;
}

}  // namespace setuptest
