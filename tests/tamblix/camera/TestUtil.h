// Helpers of the camera, PTZ and device converter tests: calls through the
// library's entry points and small reply builders.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "tamblix.h"

namespace camtest {

// A reply whose params.table is `table` (a JSON text).
inline std::string Reply(const std::string& table, const char* result = "true") {
  std::string r = "{";
  if (result) r += std::string("\"result\":") + result + ",";
  return r + "\"params\":{\"table\":" + table + "}}";
}

inline int Parse(const char* name, const std::string& text, void* out, uint32_t size, int* retLen) {
  return CORVA_ParseData(name, text.c_str(), out, size, retLen);
}

template <typename R>
int ParseOne(const char* name, const std::string& text, R* out, int* retLen = nullptr) {
  return CORVA_ParseData(name, text.c_str(), out, sizeof(R), retLen);
}

// Packs `size` bytes at `in`; returns the text, or "<fail>" when the call fails.
inline std::string Pack(const char* name, const void* in, uint32_t size, uint32_t outSize = 65536) {
  std::vector<char> out(outSize + 1, 'x');
  out[outSize] = '\0';
  if (!CORVA_PacketData(name, in, size, out.data(), outSize)) return "<fail>";
  return std::string(out.data(), strnlen(out.data(), outSize));
}

template <typename R>
std::string PackOne(const char* name, const R& r, uint32_t outSize = 65536) {
  return Pack(name, &r, sizeof(R), outSize);
}

}  // namespace camtest

#include <gtest/gtest.h>
#include <json/json.h>
namespace camtest {
// A packed text read back as JSON (the test fails when it does not parse).
inline Json::Value ParseJson(const std::string& text) {
  Json::Value v;
  EXPECT_TRUE(Json::Reader().parse(text, v)) << text;
  return v;
}

// The compact text of a value (for feeding packed JSON back as a reply table).
inline std::string JsonWriteText(const Json::Value& v) {
  Json::StreamWriterBuilder b;
  b["indentation"] = "";
  return Json::writeString(b, v);
}
}  // namespace camtest
