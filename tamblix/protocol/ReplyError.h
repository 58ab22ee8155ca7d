// A device reply's error number -> the library's error code.
#pragma once

#include <json/json.h>

#include <cstdint>

// The library's code for an unusable reply: missing, unknown or zero codes.
constexpr int32_t kReplyErrorUnusable = static_cast<int32_t>(0x80000015u);

// reply["error"]["code"] (read without adding members) through the table;
// kReplyErrorUnusable when it is absent, null or unknown. Never 0.
int ErrorCodeFromReply(const Json::Value& reply);
// True when the table holds the device code; then `result` is its library
// code (kReplyErrorUnusable for a pair that holds 0). False leaves it.
bool ErrorCodeLookup(int32_t deviceCode, int32_t* result);
