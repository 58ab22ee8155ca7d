#pragma once
// Search of a JSON value for a member by name.
#include <json/value.h>

#include <list>
#include <string>

// Depth-first search for a member named key; path receives the key first and
// the outermost member last ("name[i]" for array elements); kind is 2 for a
// boolean, 1 for an integer, 0 otherwise.
bool FindJsonKeyPath(const std::string& key, const std::string& nodeName, const Json::Value& node,
                     std::list<std::string>& path, int& kind);
