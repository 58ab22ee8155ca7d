#pragma once
// The program's message box replaced: a box is recorded ("title: text", and
// its type: 0 OK only, 1 OK and Cancel) and answered with g_messageAnswer
// instead of shown.
#include <string>
#include <vector>

extern std::vector<std::string> g_messages;
extern std::vector<int> g_messageTypes;
extern int g_messageAnswer;
