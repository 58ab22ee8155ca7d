// The library's JSON reader: the text jsoncpp's Json::Reader accepts (with
// its default features: comments allowed, any root, trailing text ignored,
// at most 1000 levels) and the tree it builds, the same values of the same
// types, built without its token copies, so reading a reply costs less.
#pragma once

#include <json/json.h>

namespace tamblix {

// False where Json::Reader::parse fails (or throws); `root` is then undefined.
bool ReadJsonText(const char* begin, const char* end, Json::Value& root);

}  // namespace tamblix
