// Runs a Python script with openpyxl, the other implementation the workbook
// tests check against.
#pragma once

#include <string>

namespace sheettest {

// Runs script (Python source) in dir with /usr/bin/python3; returns what it
// printed, or "ERROR: ..." when it failed.
std::string RunOpenpyxl(const std::string& dir, const std::string& script);

} // namespace sheettest
