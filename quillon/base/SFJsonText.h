// The one reader of JSON that comes from outside the program: device replies,
// files a user or a device gave. jsoncpp throws past its nesting limit and
// builds a value of any size, so every such text goes through here: bounded in
// size and depth, and it never throws.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <string>

namespace SF_SOFT_BASE {

enum class JsonFault {
    None = 0,
    TooLarge = 1, // longer than the bound
    TooDeep = 2,  // arrays and objects nested past the bound
    Broken = 3,   // no JSON text (or memory ran out on it)
    TooMany = 4,  // more values than the bound
};

struct JsonBounds {
    // Larger than any reply buffer and any JSON file the program reads.
    size_t maxBytes = size_t(16) << 20;
    // Device tables and our own files nest a handful deep.
    int maxDepth = 64;
    // Values (arrays, objects, texts, numbers, booleans, nulls; not the
    // members' names) the text may hold: each takes jsoncpp a hundred bytes
    // or so, a few more than it takes in the text.
    size_t maxValues = static_cast<size_t>(-1);
};

// Parses length bytes into root (null on any fault). Comments are allowed, as
// in every reader this replaces; text after the first value is ignored.
JsonFault ParseJsonText(const char *text, size_t length, Json::Value &root, const JsonBounds &bounds = JsonBounds());
JsonFault ParseJsonText(const std::string &text, Json::Value &root, const JsonBounds &bounds = JsonBounds());
// No reply buffer of the program holds more: a longer reply is refused
// before it is parsed, whatever the caller's buffer or bounds.
constexpr size_t kJsonReplyBytes = size_t(1) << 20;

// A reply in a buffer: the text ends at its first zero byte or at capacity,
// and holds at most kJsonReplyBytes.
JsonFault ParseJsonReply(const char *buffer, size_t capacity, Json::Value &root,
                         const JsonBounds &bounds = JsonBounds());
// The reply parsed and an object; a false keeps root null.
bool ParseJsonObject(const char *buffer, size_t capacity, Json::Value &root);

// For the log.
const char *JsonFaultText(JsonFault fault);

} // namespace SF_SOFT_BASE
