#pragma once
// JSON requests of the session's worker: written with the styled writer, the
// reply parsed into a value.
#include <json/json.h>

#include <cstdint>
#include <vector>

// Sends the request; the reply buffer is zeroed first. False when the call
// fails (the library's error is fetched and dropped).
bool SendSessionJson(int32_t handle, const Json::Value& request, std::vector<char>& reply, uint32_t replySize,
                     int waitMs);
// Parses the reply up to its first zero byte with the bounded reader
// (base/SFJsonText.h); an unreadable reply (broken, too large, nested too
// deep) leaves a null root. Comments are read either way.
bool ParseSessionReply(const std::vector<char>& reply, Json::Value& root, bool allowComments);
// Sends and parses; false on either failure.
bool RequestSessionJson(int32_t handle, const Json::Value& request, std::vector<char>& reply, uint32_t replySize,
                        int waitMs, Json::Value& root, bool allowComments);
// Whether "params"."list" of a protocol-list reply holds "OSDP" (exact).
bool ProtocolListHasOSDP(const Json::Value& root);
