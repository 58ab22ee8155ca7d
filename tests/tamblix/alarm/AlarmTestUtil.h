// Helpers of the alarm, access-control and video-talk converter tests.
#pragma once

#include <json/json.h>

#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"

namespace alarmtest {
using namespace tamblixtest;

// A zeroed record on the heap (several are too large for the stack).
template <typename R>
std::unique_ptr<R> Zeroed() {
  auto r = std::make_unique<R>();
  std::memset(r.get(), 0, sizeof(R));
  return r;
}

// Parses `table` into a zeroed record; the test fails when the parse does.
template <typename R>
std::unique_ptr<R> ParsedAs(const char* name, const std::string& table) {
  auto r = Zeroed<R>();
  EXPECT_EQ(ParseOne(name, Reply(table), r.get()), 1) << name << ": " << table;
  return r;
}

// A JSON array of `n` copies of `item`.
inline std::string Repeat(const std::string& item, int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
  return s + "]";
}

}  // namespace alarmtest
