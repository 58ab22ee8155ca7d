#include "base/SFJsonText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>
#include <memory>

namespace SF_SOFT_BASE {

namespace {

struct Shape {
    int deepest = 0;
    size_t values = 0;
};

// How deep arrays and objects nest and how many values the text holds,
// counted without building anything: string contents and comments do not
// count, nor do the members' names. Stops once past either limit.
Shape Measure(const char *text, size_t length, int depthLimit, size_t valueLimit)
{
    Shape shape;
    // Whether each open container is an object, up to the depth limit.
    std::unique_ptr<bool[]> object(new bool[static_cast<size_t>(std::max(depthLimit, 0)) + 2]());
    int depth = 0;
    bool name = false; // the next text is a member's name
    size_t i = 0;
    auto inObject = [&] { return depth > 0 && depth <= depthLimit + 1 && object[depth]; };
    while (i < length) {
        const char c = text[i];
        if (c == '"') {
            if (!name && ++shape.values > valueLimit)
                return shape;
            name = false;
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
                return shape;
            i = static_cast<size_t>(end - text) + 2;
            continue;
        }
        if (c == '[' || c == '{') {
            if (++shape.values > valueLimit)
                return shape;
            if (++depth > shape.deepest) {
                shape.deepest = depth;
                if (shape.deepest > depthLimit)
                    return shape;
            }
            object[depth] = c == '{';
            name = c == '{';
        } else if (c == ']' || c == '}') {
            if (depth > 0)
                --depth;
            name = false;
        } else if (c == ',') {
            name = inObject();
        } else if (c == ':') {
            name = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
            // A number or a word (true, false, null) is one value, however long.
            if (++shape.values > valueLimit)
                return shape;
            while (i + 1 < length && (std::isalnum(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '-' ||
                                      text[i + 1] == '+' || text[i + 1] == '.'))
                ++i;
            name = false;
        }
        ++i;
    }
    return shape;
}

} // namespace

JsonFault ParseJsonText(const char *text, size_t length, Json::Value &root, const JsonBounds &bounds)
{
    root = Json::Value();
    if (!text)
        return JsonFault::Broken;
    if (length > bounds.maxBytes)
        return JsonFault::TooLarge;
    const Shape shape = Measure(text, length, bounds.maxDepth, bounds.maxValues);
    if (shape.deepest > bounds.maxDepth)
        return JsonFault::TooDeep;
    if (shape.values > bounds.maxValues)
        return JsonFault::TooMany;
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
    case JsonFault::TooMany: return "holds too many values";
    default: return "no JSON text";
    }
}

} // namespace SF_SOFT_BASE
