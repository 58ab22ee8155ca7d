#pragma once
// The program's message box replaced: a box is recorded ("title: text") and
// answered with g_messageAnswer instead of shown.
#include <string>
#include <vector>

extern std::vector<std::string> g_messages;
extern int g_messageAnswer;
