// Reading device texts without trusting their shape: members of non-objects,
// elements beyond an array and numbers of the wrong kind read as null or 0.
#ifndef QUENDREL_JSONACCESS_H
#define QUENDREL_JSONACCESS_H

#include <json/value.h>

#include <string>

namespace quendrel {

const Json::Value& Member(const Json::Value& v, const char* key);
// Element i of an array; null for a negative or too large index.
const Json::Value& Element(const Json::Value& v, int i);
// An integer member; a real number is cut toward zero; anything else is 0.
int IntOf(const Json::Value& v);
// A boolean member; integers count as their truth; anything else is false.
bool BoolOf(const Json::Value& v);
// A string member, else empty.
std::string TextOf(const Json::Value& v);
// Element i of an array of a value that the caller edits; null when the
// element does not exist (the array is never grown).
Json::Value* MutableElement(Json::Value& array, int i);

bool ParseJson(const std::string& text, Json::Value& value);
std::string CompactText(const Json::Value& value);
std::string StyledText(const Json::Value& value);

} // namespace quendrel

#endif // QUENDREL_JSONACCESS_H
