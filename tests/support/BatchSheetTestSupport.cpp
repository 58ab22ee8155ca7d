#include "support/BatchSheetTestSupport.h"

#include "spreadsheet/Spreadsheet.h"

#include <gtest/gtest.h>

namespace batchtest {

void FillSheet(const std::string& path, int sheet, const std::vector<Row>& rows)
{
    spreadsheet::Workbook book;
    ASSERT_TRUE(book.OpenExisting(path));
    spreadsheet::Worksheet* ws = book.Sheet(sheet);
    ASSERT_NE(ws, nullptr);
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 2;
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& v = rows[r][c];
            if (v.empty())
                continue;
            if (v[0] == '#')
                ws->SetNumber(row, static_cast<int>(c) + 1, std::stod(v.substr(1)));
            else
                ws->SetText(row, static_cast<int>(c) + 1, v);
        }
        ws->SetText(row, 20, "note " + std::to_string(r));
    }
    ASSERT_TRUE(book.SaveAs(path));
}

std::string SheetCell(const std::string& path, int sheet, int row, int column)
{
    spreadsheet::Workbook book;
    EXPECT_TRUE(book.OpenExisting(path));
    spreadsheet::Worksheet* ws = book.Sheet(sheet);
    EXPECT_NE(ws, nullptr);
    return ws ? ws->CellText(row, column) : std::string();
}

} // namespace batchtest
