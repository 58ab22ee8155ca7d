#pragma once
// Recording stand-ins: each call a helper makes on a control is appended to
// the log as one line.
#include <string>
#include <vector>

extern std::vector<std::string> g_calls;
// Message boxes shown (text|title|type) and the answer the next one gives.
extern std::vector<std::string> g_boxes;
extern int g_boxAnswer;

std::string Narrow(const char16_t* text);
