// Parameter documents of the common F6 batch configuration: the template parser and the
// path-based value substitution in JSON trees.
#pragma once

#include <string>
#include <vector>

#include <json/json.h>

// Type codes between the parser and ReplaceValeErr.
enum { F6_TYPE_TEXT = 0, F6_TYPE_INT = 1, F6_TYPE_BOOL = 2 };

// Whether an element of "keyArray" is a parameter: an object whose "key" is a
// text. The count of the description and its parser take the same ones, so
// that the sheet's columns meet the keys they belong to.
bool IsF6ParamKey(const Json::Value& item);

// Takes the document apart. Takes ownership of text (allocated with new[]) and frees it in
// every case. True when a method, the name or at least one key was found.
bool ParseF6RequestTemplate(char* text, std::string& methodGet, std::string& methodSet, std::string& name,
                            bool& applyMode, std::vector<std::string>& keys, std::vector<int>& types,
                            std::vector<int>& emptyFlags);

// One step of a path walk: member name, or element index of that member when index >= 0;
// the node itself when the step does not exist.
Json::Value& GetJsonChild(Json::Value& node, const std::string& name, int index);

// Walks the "#"-separated path (segments may be name[n]); reads the value there as text
// into oldValue and, unless keep is set, replaces it with newValue converted by type.
bool ReplaceValeErr(Json::Value& root, const std::string& path, const std::string& newValue, int type, bool keep,
                    std::string& oldValue);
