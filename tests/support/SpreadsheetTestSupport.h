// Runs a Python script with openpyxl, the other implementation the workbook
// tests check against.
#pragma once

#include <cstddef>
#include <string>

namespace sheettest {

// Runs script (Python source) in dir with /usr/bin/python3; returns what it
// printed, or "ERROR: ..." when it failed.
std::string RunOpenpyxl(const std::string& dir, const std::string& script);

// Python (for RunOpenpyxl) that writes at path a workbook of one sheet whose
// first row has `cells` cells naming one shared text of textBytes bytes (a
// few KB packed; openpyxl itself writes no such file).
std::string SharedTextWorkbookScript(const std::string& path, size_t textBytes, int cells);

} // namespace sheettest
