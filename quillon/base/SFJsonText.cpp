#include "base/SFJsonText.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>

namespace SF_SOFT_BASE {

namespace {

// How deep arrays and objects nest, counted without building anything: string
// contents and comments do not count. Stops once past limit.
int NestingDepth(const char *text, size_t length, int limit)
{
    int depth = 0;
    int deepest = 0;
    size_t i = 0;
    while (i < length) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < length && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < length && text[i + 1] == '/') {
            while (i < length && text[i] != '\n' && text[i] != '\r')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < length && text[i + 1] == '*') {
            const char *end = nullptr;
            for (size_t j = i + 2; j + 1 < length; ++j)
                if (text[j] == '*' && text[j + 1] == '/') {
                    end = text + j;
                    break;
                }
            if (!end)
                return deepest;
            i = static_cast<size_t>(end - text) + 2;
            continue;
        }
        if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
        ++i;
    }
    return deepest;
}

} // namespace

JsonFault ParseJsonText(const char *text, size_t length, Json::Value &root, const JsonBounds &bounds)
{
    root = Json::Value();
    if (!text)
        return JsonFault::Broken;
    if (length > bounds.maxBytes)
        return JsonFault::TooLarge;
    if (NestingDepth(text, length, bounds.maxDepth) > bounds.maxDepth)
        return JsonFault::TooDeep;
    try {
        Json::CharReaderBuilder builder;
        // Past the depth checked above: the reader's own limit never throws.
        builder["stackLimit"] = bounds.maxDepth + 2;
        std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        std::string errors;
        if (reader->parse(text, text + length, &root, &errors))
            return JsonFault::None;
    } catch (const std::exception &) {
        // Memory, or a limit of the reader's; the text is no use either way.
    }
    root = Json::Value();
    return JsonFault::Broken;
}

JsonFault ParseJsonText(const std::string &text, Json::Value &root, const JsonBounds &bounds)
{
    return ParseJsonText(text.data(), text.size(), root, bounds);
}

JsonFault ParseJsonReply(const char *buffer, size_t capacity, Json::Value &root, const JsonBounds &bounds)
{
    if (!buffer) {
        root = Json::Value();
        return JsonFault::Broken;
    }
    JsonBounds reply = bounds;
    reply.maxBytes = std::min(bounds.maxBytes, kJsonReplyBytes);
    // One byte past the bound is enough to refuse it: never scan further.
    return ParseJsonText(buffer, strnlen(buffer, std::min(capacity, reply.maxBytes + 1)), root, reply);
}

bool ParseJsonObject(const char *buffer, size_t capacity, Json::Value &root)
{
    if (ParseJsonReply(buffer, capacity, root) == JsonFault::None && root.isObject())
        return true;
    root = Json::Value();
    return false;
}

const char *JsonFaultText(JsonFault fault)
{
    switch (fault) {
    case JsonFault::None: return "read";
    case JsonFault::TooLarge: return "too large";
    case JsonFault::TooDeep: return "nested too deep";
    default: return "no JSON text";
    }
}

} // namespace SF_SOFT_BASE
