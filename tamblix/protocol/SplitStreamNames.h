// Screen layouts ("Split4", "PIP1", "Free3", "CompositeSplit2") and video
// streams ("Auto" -1 ... "Multiplay" 6) between names and numbers.
#pragma once

#include <string>

// False, number untouched, for a null name. Unknown prefixes give 1.
bool SplitModeFromName(const char* name, int* number);
// True when the name is not empty (3000 and negative numbers give none).
bool SplitModeToName(int number, std::string& name);
// False for a null name; an unknown name gives 0 ("Main").
bool StreamTypeFromName(const char* name, int* number);
// Numbers outside -1..6 give "Auto". Always true.
bool StreamTypeToName(int number, std::string& name);

// The names alone (a split number without a name gives the empty text).
std::string SplitModeName(int number);
std::string StreamTypeName(int number);
