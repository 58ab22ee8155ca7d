#pragma once
// The program's folder without a trailing slash, UTF-8: the application
// object's folder when one exists, else the folder of the running executable.
#include <string>

std::string GetProgramDirUtf8();
