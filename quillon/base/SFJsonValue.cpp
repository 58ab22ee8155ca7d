/*
 * Reads parsed JSON without letting jsoncpp throw: a type test comes before the accessor, and a
 * mismatch yields a shared null or the caller's fallback. The lookups return references, so they
 * nest: a missing member passes as null through further lookups to the reader, which gives its
 * fallback.
 */
#include "base/SFJsonValue.h"

#include <climits>

namespace SF_SOFT_BASE {

namespace {

const Json::Value &Null()
{
    static const Json::Value null;
    return null;
}

} // namespace

const Json::Value &JsonMember(const Json::Value &value, const char *key)
{
    if (!key || !value.isObject())
        return Null();
    // The const find adds no member, and gives a null pointer for an absent key.
    const Json::Value *found = value.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : Null();
}

const Json::Value &JsonElement(const Json::Value &value, Json::ArrayIndex index)
{
    if (!value.isArray() || index >= value.size())
        return Null();
    return value[index];
}

bool JsonBool(const Json::Value &value, bool fallback)
{
    return value.isBool() ? value.asBool() : fallback;
}

bool JsonFlag(const Json::Value &value, bool fallback)
{
    if (value.isBool())
        return value.asBool();
    // isNumeric leaves booleans out; a parsed text holds no NaN.
    if (value.isNumeric())
        return value.asDouble() != 0.0;
    return fallback;
}

int64_t JsonInt(const Json::Value &value, int64_t low, int64_t high, int64_t fallback)
{
    // isInt64 holds only for whole numbers that fit, doubles included.
    if (!value.isInt64())
        return fallback;
    const int64_t v = value.asInt64();
    // An out-of-range number is not clamped: 300 within 0..255 with fallback 7 gives 7.
    return v < low || v > high ? fallback : v;
}

int JsonInt(const Json::Value &value, int fallback)
{
    return static_cast<int>(JsonInt(value, INT_MIN, INT_MAX, fallback));
}

std::string JsonString(const Json::Value &value, const std::string &fallback)
{
    return value.isString() ? value.asString() : fallback;
}

} // namespace SF_SOFT_BASE
