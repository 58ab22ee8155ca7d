// Reading values out of outside JSON (device replies, files a user or a device
// gave). jsoncpp's accessors throw on a value of another type or range, and
// nothing on the worker threads catches: every value of such a text is read
// here, with the value to use when it is absent or of another type.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

namespace SF_SOFT_BASE {

// The member key of an object, the element index of an array; a null value
// when there is none or the value is of another kind.
const Json::Value &JsonMember(const Json::Value &value, const char *key);
const Json::Value &JsonElement(const Json::Value &value, Json::ArrayIndex index);

// A JSON true or false; fallback for anything else (a reply's "result").
bool JsonBool(const Json::Value &value, bool fallback);
// A switch of a setting as devices and the encode library send it: true or
// false, or a number (non-zero is on); fallback for anything else.
bool JsonFlag(const Json::Value &value, bool fallback);
// A whole number (an integral double too) within low..high; fallback for
// anything else, a number out of the range included.
int64_t JsonInt(const Json::Value &value, int64_t low, int64_t high, int64_t fallback);
// The same within the range of int.
int JsonInt(const Json::Value &value, int fallback);
// A JSON string; fallback for anything else.
std::string JsonString(const Json::Value &value, const std::string &fallback = std::string());

} // namespace SF_SOFT_BASE
