#pragma once
// The reader throws instead of failing on some texts, such as too deep a
// nesting: every text from outside is read through here, which never throws.
#include <json/json.h>

#include <exception>
#include <memory>
#include <string>

namespace corvalink {

inline bool ParseJsonText(const char* begin, const char* end, Json::Value& value, std::string* errors = nullptr) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string found;
  bool parsed = false;
  try {
    parsed = reader->parse(begin, end, &value, &found);
  } catch (const std::exception& e) {
    found = e.what();
  }
  if (errors) *errors = found;
  return parsed;
}

inline bool ParseJsonText(const std::string& text, Json::Value& value, std::string* errors = nullptr) {
  return ParseJsonText(text.data(), text.data() + text.size(), value, errors);
}

} // namespace corvalink
