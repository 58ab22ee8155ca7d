// Small helpers for the converter tests: JSON from text and back.
#pragma once

#include <json/json.h>

#include <string>

#include "Utils/JsonValue.h"

inline Json::Value J(const std::string& text) {
  Json::Value v;
  tamblix::JsonParseText(text.c_str(), v);
  return v;
}

// Compact text without the line feed.
inline std::string Text(const Json::Value& v) {
  std::string s = tamblix::JsonWriteCompact(v);
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}
