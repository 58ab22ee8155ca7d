// Batch workbooks as a user fills them: rows from row 2 and a note of the
// user's beside each row, which the write-back must leave alone.
#pragma once

#include <string>
#include <vector>

namespace batchtest {

// One sheet row: texts by column (from 1); "#n" is the number n.
using Row = std::vector<std::string>;

// Fills sheet `sheet` of the workbook at path from row 2, with "note i" in column 20 of row i + 2.
void FillSheet(const std::string& path, int sheet, const std::vector<Row>& rows);
// A cell's text; empty when the workbook or sheet is missing (a test failure).
std::string SheetCell(const std::string& path, int sheet, int row, int column);

} // namespace batchtest
